// SPDX-License-Identifier: GPL-3.0-or-later
// LogDew::ZatwierdzDokument: the approval of a draft document, its checks, questions, the approval
// dialog, the header update and the status change as one unit, and the follow-up by kind.

#include "uLogDew.h"

#include "Convert.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uOdpowiedzi.h"
#include "uOrdSloty.h"
#include "uPrlSloty.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <optional>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kZeroDewZatwierdz = QStringLiteral("0");
const QString kPiDewId = QStringLiteral("PI_DEW_ID");
const QString kPiKljId = QStringLiteral("PI_KLJ_ID");
const QString kFkDew = QStringLiteral("FK_DEW");
const QString kZaliczka = QStringLiteral("ZALICZKA");
const QString kDataWyst = QStringLiteral("DATA_WYSTAWIENIA");
// A key of the dialog's values. NaglowekZatwierdzenia stores what stands under it in the header's
// DATA_EWIDENCJI, so the two names are not interchangeable.
const QString kDataZatw = QStringLiteral("DATA_ZATWIERDZENIA");
const QString kDataEwid = QStringLiteral("DATA_EWIDENCJI");
const QString kTermin = QStringLiteral("TERMIN_ZAPLATY");
const QString kFkSzp = QStringLiteral("FK_SZP");

const char *const kPytanieSprzedazy =
    "UWAGA! Na dokumencie znajdują się pozycje z zerową ceną sprzedaży. Czy kontynuować?";
const char *const kPytanieZakupu = "UWAGA! Na dokumencie znajdują się pozycje z zerową ceną zakupu. Czy kontynuować?";
const char *const kZatwierdzenieZajete =
    "Nie zatwierdzono dokumentu, ponieważ inny użytkownik programu TARVO pracuje teraz na tym samym asortymencie "
    "lub dokumencie. Niczego nie zmieniono, proszę spróbować ponownie później.";
// The database's answer for a row another transaction holds: the header's (P_DEW_ZABLOKUJ) or the
// stock's (the ledger's postings).
constexpr int kZajete = odpowiedz::kRekordZablokowany;

const char *const kPytanieNumeru = "Pole 'Dokument obcy' jest puste. Czy mimo to zatwierdzić dokument?";

// Without the application interface nobody can be asked, and that counts as a no.
bool tak(const char *pytanie)
{
    return AppIF && AppIF->Kom(QString::fromUtf8(pytanie), vynKmn::kmnOstrzezenie, 0) == vynKmn::odpTak;
}

// A purchase invoice of a kind that records the supplier's number, without it: the purchase register
// lists that number. A kind that requires the number refuses the save without it already.
bool bezNumeruDostawcy(const TvynRecord &d)
{
    // The fields already read are tested before the table lookup, so the query is made just for
    // group 1, direction 1 and a blank number. A lookup that finds nothing, or a status that is
    // not a number above 0, raises no question.
    TvynTable *rodzaje = AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr;
    QString status;
    return rodzaje && vynIntValue(&d, QStringLiteral("DKM_GRUPA"), 0) == 1
        && vynValue(&d, QStringLiteral("DKM_KIERUNEK")) == AppLog::kJeden
        && vynValue(&d, QStringLiteral("DOKUMENT_KOD")).trimmed().isEmpty()
        && rodzaje->SelectFieldPk(status, QStringLiteral("DOKUMENT_OBCY_STATUS"),
                                  vynValue(&d, QStringLiteral("FK_DKM")))
        > 0
        && vyn::rtl::StrToIntDef(status.trimmed(), 0) > 0;
}

// Whether the dictionary lacks the procedure: a missing one is a WARNING line, and its step is not run.
bool brakProcedury(int numer, const char *nazwa)
{
    // The sense is inverted: true means the step must be skipped. Callers put the test in front of
    // the call, so that short-circuiting keeps an unknown procedure from being run.
    if (AppIF && AppIF->Procs.Val(numer))
        return false;
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogDew] Zatwierdzenie: brak procedury %1").arg(QLatin1String(nazwa)));
    return true;
}

// The parameters come by value because OperacjaObiektu wants the address of a map it may write to.
// The result map is dropped here, so a caller that needs it, as kartaLojalnosciowa does, calls
// OperacjaObiektu itself.
int operacja(int identyfikator, int slot, TAppMapa params, QWidget *owner, int id)
{
    TAppMapa wynik;
    return TLog::OperacjaObiektu(identyfikator, slot, &params, owner, id, &wynik);
}

}   // namespace

// What the approval carries from one step to the next.
struct LogDew::Zatwierdzenie
{
    // The document as it stood before the approval. It is not read again, so the follow-up steps
    // also decide by these values.
    TvynRecord dokument;
    // Groups 0 and 1 go through the questions, the dialog and the header update; the others go
    // straight to the status change.
    int grupa = 0;
    QString karta;   // the loyalty card's key, empty when none
    // Set with the card, but acted on only after the status has changed.
    bool nalicz = false;
    TAppMapa wartosci;   // the dialog's values
    // Filled by zmienStatus when there is a payment to record; an empty value means that
    // poZatwierdzeniu skips the payment.
    std::optional<TAppMapa> wplata;
};

// Works as a chain in which a result of 0 or less ends the approval and is returned: the right,
// the document's state, the preparation, the status change. Zatwierdzenie carries the data between
// the steps. The follow-up comes last and cannot alter the result.
int LogDew::ZatwierdzDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Zatwierdz, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa pusta;
    // Later steps dereference the map, so a null one is replaced by a local empty one. A map the
    // caller did give is rewritten by zmienStatus.
    if (!params)
        params = &pusta;
    Zatwierdzenie z;
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr)
        widok->SelectRecordPk(&z.dokument, QString::number(id), true);
    // One test covers a missing interface, a missing view and a missing row, since in each case
    // the record stays empty.
    if (z.dokument.empty())
        return odpowiedz::kBrakRekordu;
    const TvynRecord &d = z.dokument;
    // Only a document in status 1 can be approved, which also stops a second approval of the same
    // document.
    if (vynValue(&d, QStringLiteral("STATUS")) != AppLog::kJeden)
        return Blad(-205, QString(), vynKmn::kmnInformacja);
    // A value below zero is accepted on a correction only. The fallback of -1 makes an amount that
    // does not convert count as negative, so it is refused as well.
    if (vynIntValue(&d, QStringLiteral("KOREKTA"), 0) == 0
        && AppLog::vynStrToDouble(vynValue(&d, QStringLiteral("WARTOSC")), -1) < 0)
        return Blad(-208, QString(), vynKmn::kmnInformacja);
    z.grupa = vynIntValue(&d, QStringLiteral("DKM_GRUPA"), 0);
    const bool handlowy = z.grupa == 0 || z.grupa == 1;
    // The warehouse is asked about a stocktaking for every group, but the answer blocks groups 0
    // and 1 alone.
    if (operacja(IDX("MI_MGZ"), sloty::mgz::kJestInwentaryzacja, {}, owner,
                 vynIntValue(&d, QStringLiteral("FK_MGZ"), 0))
            > 0
        && handlowy)
        return Blad(-204, QString(), vynKmn::kmnInformacja);
    if (handlowy) {
        const int przygotowanie = przygotujZatwierdzenie(z, *params, owner, id);
        if (przygotowanie <= 0)
            return przygotowanie;
    }
    const int wynik = zmienStatus(z, *params, id);
    if (wynik <= 0)
        return wynik;
    poZatwierdzeniu(z, owner, id);
    return wynik;
}

// Puts the questions first and the dialog last, so that a user who declines a question is not
// asked for dates and payment. A declined question gives 0, which the caller treats as a quiet
// stop.
int LogDew::przygotujZatwierdzenie(Zatwierdzenie &z, const TAppMapa &params, QWidget *owner, int id)
{
    const TvynRecord &d = z.dokument;
    const QString klucz = QString::number(id);
    // The question on zero sale prices concerns group 1 with FK_CNN_ set. The FZA kind and a call
    // with KOREKTA_ZALICZKI are exempt; when the parameter is absent it reads as 0 and the check
    // is made.
    if (z.grupa == 1 && vynIntValue(&d, QStringLiteral("FK_CNN_"), 0) != 0
        && vynIntValue(&d, QStringLiteral("FK_DKM"), 0) != LogCommon::DokumentSystemowy(QStringLiteral("FZA"))
        && vynIntValue(&params, QStringLiteral("KOREKTA_ZALICZKI"), 0) == 0) {
        TvynTable *pozycje = AppIF->Tables.Val(IDX("MI_DPZ"));
        // Both fields must match, so the count covers this document's items with a price of 0; one
        // such item is enough to ask.
        const TvynRecord warunek{{kFkDew, klucz}, {QStringLiteral("CENA_WALUTA"), kZeroDewZatwierdz}};
        if (pozycje && pozycje->RecordCount(pozycje->MakeWhere(&warunek, QString())) > 0 && !tak(kPytanieSprzedazy))
            return 0;
    }
    const QString kierunek = vynValue(&d, QStringLiteral("DKM_KIERUNEK"));
    if (kierunek == AppLog::kJeden) {
        if (bezNumeruDostawcy(d)
            && (!AppIF || AppIF->Kom(QString::fromUtf8(kPytanieNumeru), vynKmn::kmnZapytanie) != vynKmn::odpTak))
            return 0;
        TAppMapa wy;
        // The price check is required here: if its procedure is missing or fails, the approval
        // stops with 0 instead of going on unchecked.
        if (brakProcedury(IDX("SPI_P_DEW_ZEROWE_CENY_ZAKUPU"), "SPI_P_DEW_ZEROWE_CENY_ZAKUPU")
            || LogDew::Procedura(IDX("SPI_P_DEW_ZEROWE_CENY_ZAKUPU"), {{kPiDewId, klucz}}, &wy, Tabela()->getDbT())
                <= 0)
            return 0;
        if (vynValue(&wy, QStringLiteral("PO_DEW_CENY_ZEROWE")) == AppLog::kJeden && !tak(kPytanieZakupu))
            return 0;
    }
    // The card's step returns nothing, so closing its window without a card does not stop the
    // approval.
    if (z.grupa == 1 && vynIntValue(&d, QStringLiteral("DKM_KIERUNEK"), 0) == -1
        && AppLog::Konfiguracja(QStringLiteral("PLJ_AKTYWNY")) == AppLog::kJeden)
        kartaLojalnosciowa(z, owner, id);
    return dialogZatwierdzenia(z, params, owner, id);
}

// Asks for the card and splits its effects in time: the discount is applied at once, before the
// approval dialog opens, while the NALICZ choice waits in the state for poZatwierdzeniu.
void LogDew::kartaLojalnosciowa(Zatwierdzenie &z, QWidget *owner, int id)
{
    const TvynRecord &d = z.dokument;
    const bool brutto = AppLog::Konfiguracja(QStringLiteral("PLJ_BRUTTO")) == AppLog::kJeden;
    TAppMapa params{
        {QStringLiteral("DEW_KOD"), vynValue(&d, QStringLiteral("KOD"))},
        {QStringLiteral("DEW_WARTOSC"),
         vynValue(&d, brutto ? QStringLiteral("WARTOSC_BRUTTO_PLN") : QStringLiteral("WATROSC_NETTO_PLN"))},
        {QStringLiteral("DEW_BRUTTO"), brutto ? QStringLiteral("PLN brutto") : QStringLiteral("PLN netto")}};
    TAppMapa wynik;
    // Leaving here keeps the card's key empty and nalicz false, so neither of the card's
    // procedures runs.
    if (TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kPobierzNumerKlj, &params, owner, 0, &wynik) <= 0)
        return;
    z.karta = vynValue(&wynik, QStringLiteral("ID"));
    // A missing answer reads as 0, so only an explicit 1 switches on this step or the discount
    // below.
    z.nalicz = vynValue(&wynik, QStringLiteral("NALICZ"), kZeroDewZatwierdz) == AppLog::kJeden;
    if (vynValue(&wynik, QStringLiteral("UZYJ"), kZeroDewZatwierdz) == AppLog::kJeden
        && !brakProcedury(IDX("SPI_P_PLJ_RABAT"), "SPI_P_PLJ_RABAT"))
        LogDew::Procedura(IDX("SPI_P_PLJ_RABAT"), {{kPiKljId, z.karta}, {kPiDewId, QString::number(id)}}, nullptr,
                          Tabela()->getDbT());
}

// Fills the values from which the header is later built, either from the document itself or from
// the dialog. AppIF needs no test here, because the document's record was read through it.
int LogDew::dialogZatwierdzenia(Zatwierdzenie &z, const TAppMapa &params, QWidget *owner, int id)
{
    const TvynRecord &d = z.dokument;
    z.wartosci = {{kFkDew, QString::number(id)}};
    // The silent path keeps the document's dates: DATA_EWIDENCJI goes in under the dialog's key
    // and NaglowekZatwierdzenia puts it back in the same column. No method or cash report is set,
    // so the due date is left alone and no payment is recorded.
    if (vynValue(&params, QStringLiteral("BEZ_POTWIERDZENIA"), kZeroDewZatwierdz) == AppLog::kJeden) {
        z.wartosci[kDataWyst] = vynValue(&d, kDataWyst);
        z.wartosci[kDataZatw] = vynValue(&d, kDataEwid);
        return 1;
    }
    z.wartosci[kZaliczka] = vynValue(&d, kZaliczka);
    TAppMapa dialogParams;
    // The dialog's answer is narrowed to 1 or 0, so a negative code from it ends the approval as a
    // plain cancel.
    return AppIF->Dialog(IDX("DI_DEW_ZATWIERDZ"), &z.wartosci, &dialogParams, owner) > 0 ? 1 : 0;
}

// Translates the dialog's keys into header columns. A missing ZALICZKA becomes 0 and is written as
// such.
TAppMapa LogDew::NaglowekZatwierdzenia(const TAppMapa &wartosci)
{
    TAppMapa naglowek{
        {kZaliczka, vyn::rtl::FloatToStr(AppLog::vynStrToDouble(vynValue(&wartosci, kZaliczka, kZeroDewZatwierdz), 0))},
        {kDataEwid, vynValue(&wartosci, kDataZatw)},
        {kDataWyst, vynValue(&wartosci, kDataWyst)}};
    // With no method chosen the dialog removes FK_SZP from its values, which reads as 0 here. The
    // method and the due date then stay out of the map instead of being overwritten.
    const QString sposob = vynValue(&wartosci, kFkSzp, kZeroDewZatwierdz);
    if (sposob != kZeroDewZatwierdz) {
        naglowek[kFkSzp] = sposob;
        // A method without a due date is due on the issue date.
        naglowek[kTermin] = vynValue(&wartosci, kTermin, vynValue(&wartosci, kDataWyst));
    }
    return naglowek;
}

// Locks the header, saves it and runs the status procedure as one unit that may be attempted
// several times. Messages wait until the attempts are over, otherwise the user would get a box for
// each of them. The caller's params must have been read by now, because the unit clears them.
int LogDew::zmienStatus(Zatwierdzenie &z, TAppMapa &params, int id)
{
    const bool handlowy = z.grupa == 0 || z.grupa == 1;
    int odmowa = 0;                             // the procedures' refusal, told once after the last attempt
    std::optional<vyn::fb::FbError> bladBazy;   // the database's own refusal, told so
    const auto jednostka = [&] {
        // Reset for each attempt; a refusal left from an earlier one would otherwise be reported
        // after a later one had succeeded.
        odmowa = 0;
        if (const int blokada = zablokujNaglowek(id); blokada <= 0) {
            // Only a held row is kept for the message. Other lock failures have already been
            // logged by zablokujNaglowek.
            odmowa = blokada == kZajete ? kZajete : 0;
            return blokada;
        }
        if (handlowy) {
            // Built anew in each attempt, since the save receives a pointer through which it could
            // change the map.
            TAppMapa naglowek = NaglowekZatwierdzenia(z.wartosci);
            QString pole;
            if (Zapisz(true, QString::number(id), pole, &naglowek, false, false) < 0)
                return -1;   // told by the save
        }
        params.clear();
        params[kPiDewId] = QString::number(id);
        params[QStringLiteral("PI_DATA_ZATWIERDZENIA")] = QStringLiteral("_@NULL");
        // The refusal stays 0 on this path, so the log's warning is the only trace and no box is
        // shown.
        if (brakProcedury(IDX("SPI_P_DEW_1TO2"), "SPI_P_DEW_1TO2"))
            return -1;
        // The switch that silences messages goes into a copy, so the caller's map does not carry
        // it.
        TAppMapa we = params;
        we[QStringLiteral("_@NO_MESSAGES")] = AppLog::kJeden;
        const int wynik = LogDew::Procedura(IDX("SPI_P_DEW_1TO2"), std::move(we), nullptr, Tabela()->getDbT());
        // The translated code is what the unit returns, since the waiting loop recognises a held
        // row only by kZajete. A conflict reported by the procedure as, say, -1 is therefore
        // attempted again.
        if (wynik < 0)
            odmowa = odmowaBazy(wynik, bladBazy);
        return wynik < 0 ? odmowa : wynik;
    };
    if (handlowy) {
        const double kwota = AppLog::vynStrToDouble(vynValue(&z.wartosci, kZaliczka, kZeroDewZatwierdz), 0);
        const int raport = vynIntValue(&z.wartosci, QStringLiteral("FK_RKB"), 0);
        // Both an open cash report and an amount are needed: report 12 with 100 gives a payment,
        // report 0 with 100 or report 12 with 0 gives none. It is only prepared here and is run
        // after the approval has succeeded.
        if (raport > 0 && kwota > 0)
            z.wplata =
                TAppMapa{{kPiDewId, QString::number(id)},
                         {QStringLiteral("PI_RKB_ID"), QString::number(raport)},
                         {QStringLiteral("PI_DATA_WPLATY"), vynValue(&z.wartosci, QStringLiteral("DATA_WPLATY"))},
                         {QStringLiteral("PI_UZT_ID"),
                          AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString()}};
    }
    // Rows another workstation holds (the document, its goods' stock) are waited for with the wait
    // window, the approval made again each time, not by the server, which would freeze the window.
    const int wynik = !AppDM || Tabela()->getDbT() != AppDM->DbT
        ? jednostka()
        : WTransakcjiCzekajacNaBlokady(*this, jednostka, [](int w) { return w == kZajete; });
    // The order of the tests matters: a database error also leaves a negative code in odmowa, so
    // testing the code earlier would hide the database's own text.
    if (odmowa == kZajete && AppIF)
        AppIF->Kom(QString::fromUtf8(kZatwierdzenieZajete), vynKmn::kmnInformacja, 0);
    else if (bladBazy && AppDM)
        AppDM->AppDbError(*bladBazy);
    else if (odmowa < 0 && AppIF)
        AppIF->SPBlad(odmowa, QString(), vynKmn::kmnInformacja, 0);
    return wynik;
}

int LogDew::odmowaBazy(int wynik, std::optional<vyn::fb::FbError> &blad) const
{
    // A row the approval's procedure met held elsewhere (the engine's conflict, not its -110) is
    // waited for as every held row; any other refusal of the database itself is kept to be told.
    blad.reset();
    // The cast is null for another kind of back-end, and the procedure's code is then passed on
    // unchanged.
    auto *dbt = dynamic_cast<TvynDbTechIBC *>(Tabela()->getDbT());
    const vyn::fb::FbError *odmowa = dbt ? dbt->LastProcFailure() : nullptr;
    // No recorded failure means that the procedure itself refused, so its code is the answer.
    if (!odmowa)
        return wynik;
    if (odmowa->kind == vyn::fb::FbErrorKind::LockConflict || odmowa->kind == vyn::fb::FbErrorKind::UpdateConflict)
        return kZajete;
    // Copied by value, because the pointer leads to the back-end's own record of its last failure
    // while the message is shown only after the unit has ended.
    blad = *odmowa;
    return wynik;
}

// Gives 1 when the approval may go on, kZajete when another transaction holds the row and -1 for
// any other error.
int LogDew::zablokujNaglowek(int id) const
{
    // Before the header is written, so that a header another workstation holds fails the attempt
    // quietly rather than with the save's box.
    auto *dbt = dynamic_cast<TvynDbTechIBC *>(Tabela()->getDbT());
    if (!dbt || !dbt->MainConnection())
        return 1;   // a back-end of another kind: the approval's procedure locks the header itself
    vyn::fb::FbStatement st(*dbt->MainConnection());
    // The lock is taken in the back-end's own transaction and lasts until that transaction ends,
    // so it also covers the save and the procedure that follow in it.
    vyn::fb::FbTransaction &tr = dbt->getTransaction();
    // The lock is taken, or refused, at the fetch.
    if (st.prepare(tr, QStringLiteral("SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID = ? WITH LOCK")) && st.bindAll({id})
        && st.execute(tr) && (st.fetch() || !st.lastError())) {
        // Closing the cursor does not release the row lock. A fetch without a row and without an
        // error also arrives here and counts as no obstacle.
        st.closeCursor();
        return 1;
    }
    const vyn::fb::FbError &blad = st.lastError();
    if (blad.kind == vyn::fb::FbErrorKind::LockConflict || blad.kind == vyn::fb::FbErrorKind::UpdateConflict)
        return kZajete;
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[LogDew] Zatwierdzenie: ") + blad.toString());
    if (blad.isConnectionLost() && dbt->OnError)
        dbt->OnError(blad);
    return -1;
}

// Runs once the status has changed. The results of its steps are not passed on, so a failed
// follow-up leaves the document approved.
void LogDew::poZatwierdzeniu(Zatwierdzenie &z, QWidget *owner, int id)
{
    const TvynRecord &d = z.dokument;
    const QString klucz = QString::number(id);
    int kierunek = vynIntValue(&d, QStringLiteral("DKM_KIERUNEK"), 0);
    // A correction moves the other way: a correction of a sale, direction -1, is handled below as
    // direction 1.
    if (vynValue(&d, QStringLiteral("KOREKTA"), kZeroDewZatwierdz) == AppLog::kJeden)
        kierunek = -kierunek;
    if (kierunek == 1 && vynValue(&d, QStringLiteral("REJESTR_VAT"), kZeroDewZatwierdz) != kZeroDewZatwierdz
        && vynValue(&d, QStringLiteral("CENY_ZEROWE")) == kZeroDewZatwierdz) {
        TAppMapa vat{{kFkDew, klucz}};
        AppIF->fmLista(IDX("MI_DVT"), false, IDX("MI_DVT"), IDX("MI_DVT"), &vat, owner);
    }
    // The payment map exists only if zmienStatus found a cash report and an amount above 0.
    if (z.wplata && !brakProcedury(IDX("SPI_P_FNN_FROM_DEW"), "SPI_P_FNN_FROM_DEW"))
        LogDew::Procedura(IDX("SPI_P_FNN_FROM_DEW"), *z.wplata);   // a refused payment is told
    if (kierunek == 1 && LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_ECNSP"), QString()))
        operacja(IDX("MI_ACS"), sloty::acs::kPokazCenyDoZatwierdzenia, {}, owner, 0);
    // The flag and the card's key were set together in kartaLojalnosciowa, before the approval.
    if (z.nalicz && !brakProcedury(IDX("SPI_P_PLJ_WARTOSC"), "SPI_P_PLJ_WARTOSC"))
        LogDew::Procedura(IDX("SPI_P_PLJ_WARTOSC"), {{kPiKljId, z.karta}, {kPiDewId, klucz}});
    DodajHistorie(&z.dokument, 3, Tabela(), id);
    // The direction is the one after the reversal, so a correction of direction 1 in group 3
    // qualifies too.
    if (z.grupa == 3 && kierunek == -1)
        operacja(IDX("MI_ZSZ"), sloty::zsz::kAktualizujZuzycieZeWzoru, {{kFkDew, klucz}}, owner, 0);
}
