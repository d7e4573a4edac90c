// SPDX-License-Identifier: GPL-3.0-or-later
// The life of a document beyond entering it: LogDew::Klonuj (a copy edited in a transaction of its
// own), LogDew::Usun (the deletion with its checks), LogDew::Brudnopis (an approved document back to
// draft) and LogDew::DokumentKasjeraWBrudnospisie (the cashier's open draft of a kind).
//
// The return to draft writes as one unit: the packaging issue a WZ takes with it, the status step and
// its history row, only after every check and question. Usun of an approved document makes the
// return to draft and the deletion one unit, which the return to draft joins, so a refused deletion
// leaves the document approved.

#include "uDewWprowadzanie.h"
#include "uAppLogProcedura.h"
#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uWhsSloty.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Compared as text, since the maps carry column values and parameters as strings.
const QString kZeroDewCykl = QStringLiteral("0");
const QString kPiDewIdDewCykl = QStringLiteral("PI_DEW_ID");
// Switches that a caller passes in the params map. The first three count as on only when they hold
// AppLog::kJeden, so a missing one is off. NIE_SPRAWDZAJ_POWIAZAN is read the other way round: the
// check of links runs only while the value is "0", which is also the default.
const QString kBezPytan = QStringLiteral("_NO_QUESTION");
const QString kBezHistorii = QStringLiteral("_NO_HISTORY");
const QString kUsuwanie = QStringLiteral("DELETE");
const QString kBezPowiazan = QStringLiteral("NIE_SPRAWDZAJ_POWIAZAN");
const QString kRodzaj = QStringLiteral("RODZAJ_POWIAZANIA");
const QString kModuly = QStringLiteral("UPRAWNIENIA_MODULY");

// The history's change kind of a return to draft.
constexpr int kHistoriaBrudnopisu = 4;

// Without an interface the answer counts as "no", so a step that needs consent stops instead of
// going ahead unasked.
bool takDewCykl(const QString &pytanie)
{
    return AppIF && AppIF->Kom(pytanie, vynKmn::kmnOstrzezenie, 0) == vynKmn::odpTak;
}

void informacja(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 0);
}

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QString::fromLatin1(kod), kModuly);
}

// The rows of the table of the identifier that match all the column values.
int ileWierszyDewCykl(int numer, const TAppMapa &warunki)
{
    // A missing interface or table gives 0, which callers read as "no such rows", so the warning
    // tied to them does not appear.
    TvynTable *t = AppIF ? AppIF->Tables.Val(numer) : nullptr;
    return t ? t->RecordCount(t->MakeWhere(&warunki, QString())) : 0;
}

// The links of the kind whose column holds the document.
TAppMapa powiazanie(const char *kolumna, int id, int rodzaj)
{
    // For example, powiazanie("FK_DEW", 7, 10) asks for rows with FK_DEW = "7" and
    // RODZAJ_POWIAZANIA = "10". The column decides from which side of the link the document is
    // seen.
    return {{QString::fromLatin1(kolumna), QString::number(id)}, {kRodzaj, QString::number(rodzaj)}};
}

// The input of the procedures that take one document.
TAppMapa dokumentu(int id)
{
    return {{kPiDewIdDewCykl, QString::number(id)}};
}

}   // namespace

// ---- Klonuj ----------------------------------------------------------------------------------------

int LogDew::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A refusal goes back unchanged (0 or a negative code) before any transaction is opened.
    if (const int p = Prawo(Polecenie::Dodaj, QString::number(id)); p <= 0)
        return p;
    // The procedure creates the copy first and the form then edits that stored row, so both belong
    // to one unit. The form's result becomes the unit's result, and a copy that could not be made
    // ends it before a form opens.
    return WTransakcji(*this, [&] {
        // The copy is issued under the current user and today's date, not those of the source
        // document.
        TAppMapa we{
            {kPiDewIdDewCykl, QString::number(id)},
            {QStringLiteral("PI_ZRODLO_CEN"), AppLog::kJeden},
            {QStringLiteral("PI_UZT_ID"), AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString()},
            {QStringLiteral("PI_DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(LogCommon::CurrentDate().date())}};
        TAppMapa wy;
        const int kopia = AppLog::SPExecute(IDX("SPI_P_DEW_KLONUJ"), &we, &wy);
        if (kopia <= 0)
            return kopia;
        return OtworzFormularzEdycji(*this, kopia, params, wartosci, owner);
    });
}

// ---- Usun ------------------------------------------------------------------------------------------

int LogDew::Usun(const QString &pk, TAppMapa *)
{
    if (const int p = Prawo(Polecenie::Usun, pk); p <= 0)
        return p;
    // A key that is not a number becomes 0; a document without a header ends the deletion with 0,
    // before any question is asked.
    const int id = vyn::rtl::StrToIntDef(pk, 0);
    const TAppMapa naglowek = dew_wprowadzanie::Naglowek(id);
    if (naglowek.empty())
        return 0;
    // Read with defaults: a header without these columns is treated as group 0, direction 1. In
    // group 1, direction 1 needs the right UPR_MGZ_ZKP_USW, while direction -1 is a sale and goes
    // on to the search for its warehouse issue below.
    const int kierunek = vynIntValue(&naglowek, QStringLiteral("DKM_KIERUNEK"), 1);
    const int grupa = vynIntValue(&naglowek, QStringLiteral("DKM_GRUPA"), 0);
    if (grupa == 1 && kierunek == 1 && !prawo("UPR_MGZ_ZKP_USW"))
        return Blad(-220, QString(), vynKmn::kmnInformacja);
    // Asked here, before anything is written. The return to draft further down is told not to ask
    // about the same link again.
    if (grupa == 0) {
        QString kod;
        QString rodzaj;
        if (DokumentyKompletacjaDekompletacja(kod, rodzaj, naglowek) > 0
            && !takDewCykl(QStringLiteral("Usunięcie dokumentu spowoduje usunięcie również dokumentu ") + kod
                           + QStringLiteral(", który jest z nim powiązany. Czy chcesz kontynuować?")))
            return 0;
    }
    if (vynValue(&naglowek, QStringLiteral("DEW_KOLEKTOR_STATUS")) == AppLog::kJeden) {
        informacja(QStringLiteral("Usunięcie dokument nie jest możliwe, ponieważ został on wysłany na kolektor. "
                                  "Przed usunięciem należy wycofać dokument z kolektora."));
        return 0;
    }

    // The warehouse issue a sale document was made into (the link seen from the sale's side).
    TAppMapa wydanie;
    // Read before the deletion, so that the follow-up question does not depend on the link row
    // still being there. For other documents the map stays empty, its ID reads as 0 and the
    // follow-up is skipped.
    if (grupa == 1 && kierunek == -1) {
        if (TvynView *linki = AppIF->Views.Val(IDX("MI_DPW"))) {
            const TAppMapa warunki{{QStringLiteral("FK_DEW_ZRODLOWY"), QString::number(id)}, {kRodzaj, "101"}};
            linki->SelectRecordWhere(&wydanie, linki->MakeWhere(&warunki, QString()), true);
        }
    }

    int wynik = 0;
    // Status 2 is an approved document, which has to pass through Brudnopis first. Any other
    // status goes straight to the deleting procedure.
    if (vynIntValue(&naglowek, QStringLiteral("STATUS"), 0) == 2) {
        const auto jednostka = [&] {
            // The four switches fit the return to draft to a deletion: no closing question, no
            // history row, no refusal of a document that is only generated automatically, and no
            // second question about assembly links. The remaining checks of Brudnopis still apply
            // and can stop the deletion.
            TAppMapa p{{kBezPytan, AppLog::kJeden},
                       {kBezHistorii, AppLog::kJeden},
                       {kUsuwanie, AppLog::kJeden},
                       {kBezPowiazan, AppLog::kJeden}};
            // Any refusal or error of the return to draft becomes 0 here, and the deleting
            // procedure is not called.
            if (Brudnopis(&p, nullptr, id, nullptr) <= 0)
                return 0;
            return LogDew::Procedura(IDX("SPI_P_DEW_USUN"), dokumentu(id), nullptr, Tabela()->getDbT());
        };
        // A transaction is opened only while the table uses the application's main connection. If
        // it already uses another one, the unit runs directly on that. The same test in Brudnopis
        // is what lets the nested call join this unit instead of opening its own.
        wynik = AppDM && Tabela()->getDbT() == AppDM->DbT ? WTransakcji(*this, jednostka) : jednostka();
    } else {
        wynik = LogDew::Procedura(IDX("SPI_P_DEW_USUN"), dokumentu(id), nullptr, Tabela()->getDbT());
    }

    const int wydanieId = vynIntValue(&wydanie, QStringLiteral("ID"), 0);
    // This comes after the sale is gone and outside its unit. Declining the question, or a failed
    // deletion of the warehouse issue, therefore leaves the sale deleted and the returned result
    // unchanged.
    if (wynik > 0 && wydanieId > 0) {
        const QString kod = vynValue(&wydanie, QStringLiteral("KOD"));
        if (prawo("UPR_MGZ_WDN")) {
            if (takDewCykl(
                    QStringLiteral("Z usuniętym dokumentem sprzedaży był powiązany dokument wydania magazynowego nr ")
                    + kod + QStringLiteral(". Czy chcesz usunąć również ten dokument?"))) {
                TAppMapa puste;
                // A full Usun and not the bare procedure, so the warehouse issue goes through its
                // own rights, collector and status checks.
                Usun(QString::number(wydanieId), &puste);
            }
        } else {
            informacja(
                QStringLiteral("Z usuniętym dokumentem sprzedaży jest powiązany dokument wydania magazynowego nr ")
                + kod
                + QStringLiteral(". Może on zostać usunięty tylko przez użytkownika z odpowiednimi "
                                 "uprawnieniami."));
        }
    }
    return wynik;
}

// ---- Brudnopis -------------------------------------------------------------------------------------

namespace {

// The checks of a warehouse issue: 1 to go on (with the packaging issue to delete, 0 for none), 0
// stopped.
int sprawdzWydanie(int id, const TAppMapa &naglowek, TAppMapa &params, int &opakowania)
{
    // A missing status reads as 1 and is refused like a draft; only status 2 can go back.
    if (vynIntValue(&naglowek, QStringLiteral("STATUS"), 1) != 2) {
        informacja(QStringLiteral("Nie można przywrócić do brudnopisu tego dokumentu - nieodpowiedni status."));
        return 0;
    }
    // Governs the table of warnings and the packaging question below. The question about a linked
    // sale document does not look at it and is asked even when a deletion has switched questions
    // off.
    const bool pytaj = vynValue(&params, kBezPytan, kZeroDewCykl) != AppLog::kJeden;
    const TAppMapa rozchod{{QStringLiteral("FK_DEW_ROZCHOD"), QString::number(id)}};
    struct Ostrzezenie
    {
        int tabela;
        TAppMapa warunki;
        const char *tekst;
    };
    // Each entry pairs a table and a condition with the question to ask when rows match. For
    // example, an MM- with a link of kind 10 in FK_DEW gets the third question. The first "no"
    // stops the whole operation.
    const Ostrzezenie ostrzezenia[] = {
        {IDX("MI_INW"), rozchod,
         "Uwaga! Dokument został wygenerowany automatycznie po zakończeniu inwentaryzacji. Czy kontynuować?"},
        {IDX("MI_DPR"), rozchod,
         "Uwaga! Dokument został wygenerowany automatycznie po zakończeniu produkcji. Czy kontynuować?"},
        {IDX("MI_DPW"), powiazanie("FK_DEW", id, 10),
         "Wydanie (MM-) ma dokument powiązany MM+ przeniesienie do brudnopisu spowoduje jego usunięcie. Czy "
         "kontynuować?"},
    };
    for (const Ostrzezenie &o : ostrzezenia)
        if (ileWierszyDewCykl(o.tabela, o.warunki) > 0 && pytaj && !takDewCykl(QString::fromUtf8(o.tekst)))
            return 0;
    // A link of kind 1 means a related sale document, so the right is tested first and a user
    // without it gets a message rather than a question.
    if (ileWierszyDewCykl(IDX("MI_DPW"), powiazanie("FK_DEW", id, 1)) > 0) {
        if (!prawo("UPR_SPR_UDK")) {
            informacja(QStringLiteral(
                "Operacja wymaga usunięcia powiązanego dokumentu sprzedaży, a do tego nie masz uprawnień."));
            return 0;
        }
        if (!takDewCykl(QStringLiteral(
                "UWAGA! Operacja spowoduje usunięcie powiązanego dokumentu sprzedaży. Czy kontynuować?")))
            return 0;
    }
    TvynTable *linki = AppIF->Tables.Val(IDX("MI_DPW"));
    // Here the document stands in FK_DEW_POWIAZANY, the opposite side from the links above, so
    // FK_DEW of the row found is the packaging issue. Its id is only handed back; the deletion
    // waits for the unit in Brudnopis.
    const TAppMapa opakowanie = powiazanie("FK_DEW_POWIAZANY", id, 16);
    if (linki && linki->RecordCount(linki->MakeWhere(&opakowanie, QString())) > 0) {
        if (pytaj
            && !takDewCykl(
                QStringLiteral("Do dokumentu WZ wystawiono dokument wydania opakowań, przeniesienie do brudnopisu "
                               "spowoduje jego usunięcie. Czy kontynuować?")))
            return 0;
        TAppMapa link;
        linki->SelectRecordWhere(&link, linki->MakeWhere(&opakowanie, QString()), true);
        opakowania = vynIntValue(&link, QStringLiteral("FK_DEW"), 0);
    }
    // params is the very map Brudnopis reads afterwards, so the value set here spares the user its
    // closing question after the specific ones above.
    AppLog::AddIf(&params, kBezPytan, AppLog::kJeden);
    return 1;
}

}   // namespace

// Runs the checks from hard refusals to questions and then writes in one unit. Returns the
// document's id on success, and 0 or a negative code when it is refused, declined or failed. A
// null params is replaced by a local empty map, which means all switches are off.
int LogDew::Brudnopis(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    if (!AppIF)
        return 0;
    if (const int prawo = Prawo(Polecenie::Brudnopis, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    TAppMapa &p = params ? *params : lokalne;
    if (TvynView *reklamacje = AppIF->Views.Val(IDX("MI_RSP"))) {
        const TAppMapa warunki{{QStringLiteral("FK_DEW"), QString::number(id)}};
        if (reklamacje->RecordCount(reklamacje->MakeWhere(&warunki, QString())) > 0)
            return Blad(-232, QString(), vynKmn::kmnInformacja);
    }
    const TAppMapa naglowek = dew_wprowadzanie::Naglowek(id);
    if (naglowek.empty())
        return 0;
    if (vynValue(&naglowek, QStringLiteral("DEW_EXPORT"), kZeroDewCykl) == AppLog::kJeden)
        return Blad(-231, QString(), vynKmn::kmnInformacja);
    const QString grupa = vynValue(&naglowek, QStringLiteral("DKM_GRUPA"));
    const QString kierunek = vynValue(&naglowek, QStringLiteral("DKM_KIERUNEK"));
    int opakowania = 0;
    // Group 0 with direction -1 is a warehouse issue. Other documents skip these checks and keep
    // opakowania at 0, so no packaging issue is deleted for them.
    if (grupa == kZeroDewCykl && kierunek == QLatin1String("-1") && sprawdzWydanie(id, naglowek, p, opakowania) <= 0)
        return 0;
    // A started stocktaking blocks groups 0 and 1, and also an empty group, which converts to 0. A
    // document of group 9, for instance, passes.
    TAppMapa brak;
    if (TLog::OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kJestInwentaryzacja, &brak, owner,
                              vynIntValue(&naglowek, QStringLiteral("FK_MGZ"), 0), &brak)
            > 0
        && vyn::rtl::StrToIntDef(grupa, 0) <= 1) {
        informacja(QStringLiteral("Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację."));
        return 0;
    }
    // A missing flag reads as 1, so the document counts as derived and is refused unless the call
    // comes from a deletion.
    if (vynIntValue(&naglowek, QStringLiteral("DKM_TYLKO_AUTOMAT"), 1) == 1
        && vynValue(&p, kUsuwanie, kZeroDewCykl) != AppLog::kJeden) {
        informacja(QStringLiteral("Nie można przywrócić do brudnopisu dokumentu pochodnego. Należy go usunąć, poddać "
                                  "edycji dokument źródłowy, a następnie ponownie wygenerować."));
        return 0;
    }
    if (grupa == AppLog::kJeden && !prawo(kierunek == AppLog::kJeden ? "UPR_MGZ_ZKP_BRD" : "UPR_SPR_DKM_BRD"))
        return Blad(-220, QString(), vynKmn::kmnInformacja);
    // Usun has already asked about this link, so it switches the check off. Kind "15" is worded as
    // assembly and any other kind as disassembly.
    if (vynValue(&p, kBezPowiazan, kZeroDewCykl) == kZeroDewCykl && grupa == kZeroDewCykl) {
        QString kod;
        QString rodzaj;
        if (DokumentyKompletacjaDekompletacja(kod, rodzaj, naglowek) > 0
            && !takDewCykl(
                QStringLiteral("Dokument został wygenerowany automatycznie w wyniku ")
                + (rodzaj == QLatin1String("15") ? QStringLiteral("kompletacji") : QStringLiteral("dekompletacji"))
                + QStringLiteral(" i jest powiązany z dokumentem ") + kod + QStringLiteral(". Czy kontynuować ? ")))
            return 0;
    }
    if (vynValue(&p, kBezPytan, kZeroDewCykl) != AppLog::kJeden
        && !takDewCykl(QStringLiteral("Czy na pewno przywrócić wskazany dokument do brudnopisu?")))
        return 0;

    const bool historia = vynValue(&p, kBezHistorii, kZeroDewCykl) != AppLog::kJeden;
    const auto jednostka = [&] {
        // Taken inside the unit, because opening a transaction can move the table to another
        // connection; both procedures must run on the one in use now.
        TvynDbTech *dbt = Tabela()->getDbT();
        // The packaging issue goes first, and its failure ends the unit before the status step.
        // The procedure is called directly, without the rights check and questions of Usun.
        if (opakowania > 0) {
            if (const int usuniete = LogDew::Procedura(IDX("SPI_P_DEW_USUN"), dokumentu(opakowania), nullptr, dbt);
                usuniete <= 0)
                return usuniete;
        }
        const int wynik = LogDew::Procedura(IDX("SPI_P_DEW_2TO1"), dokumentu(id), nullptr, dbt);
        if (wynik <= 0)
            return wynik;
        if (historia) {
            // A copy of the header read before the status step, so the history row receives the
            // document as it was while approved.
            TAppMapa wiersz = naglowek;
            DodajHistorie(&wiersz, kHistoriaBrudnopisu, Tabela(), id);
        }
        return id;
    };
    return AppDM && Tabela()->getDbT() == AppDM->DbT ? WTransakcji(*this, jednostka) : jednostka();
}

// ---- the cashier's draft -----------------------------------------------------------------------------

int LogDew::DokumentKasjeraWBrudnospisie(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // Returns 0 unless the user is marked as a cashier, a cashier id is set and the caller names a
    // document kind in _FK_DKM.
    if (!AppData || !AppIF || vynIntValue(AppData->Mapa(mapy::kUzytkownik), QStringLiteral("KASJER"), 0) == 0)
        return 0;
    const QString kasjer = AppData->Val(mapy::kWartosci, QStringLiteral("KSJ_ID"));
    const QString rodzaj = vynValue(params, QStringLiteral("_FK_DKM"));
    if (kasjer.isEmpty() || kasjer == kZeroDewCykl || rodzaj.isEmpty() || !Tabela())
        return 0;
    // All four must match: the kind, the cashier, the current user and status 1, a draft. Another
    // user's draft for the same cashier is therefore not offered.
    const TAppMapa warunki{{QStringLiteral("FK_DKM"), rodzaj},
                           {QStringLiteral("FK_KSJ"), kasjer},
                           {QStringLiteral("UZT_ID"), AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"))},
                           {QStringLiteral("STATUS"), AppLog::kJeden}};
    return Tabela()->SelectPkValue(Tabela()->MakeWhere(&warunki, QString()));
}
