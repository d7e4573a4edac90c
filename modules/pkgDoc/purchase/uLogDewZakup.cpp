// SPDX-License-Identifier: GPL-3.0-or-later
// Purchase invoices and warehouse receipts made from each other (LogDew::FakturaZakupu, slot 21;
// LogDew::FakturaZakupuZWieluPrzyjec, slot 22) and the internal invoice of a foreign purchase (the
// named function "Dew_Dokument_Wewnetrzny" and the queries about kinds, contractors and links it
// shares with the corrections). The lines and the link are moved over by P_DEW_FAKTURA_ZAKUPU; a
// purchase invoice tied to its receipt moves no stock again.

#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "PluralForms.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSql.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QApplication>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kZakupZero = QStringLiteral("0");
const QString kZakupDkm = QStringLiteral("FK_DKM");
const QString kZakupDew = QStringLiteral("PI_DEW_ID");
const QString kZakupBezSzczegolow = QStringLiteral("_@NO_DETAILS");
const QString kZakupTytul = QStringLiteral("_@TITLE");

// The columns of a new target header taken from the source header, in this order: (target, source).
constexpr std::pair<const char *, const char *> kKopiowane[] = {
    {"DATA_EWIDENCJI", "DATA_EWIDENCJI"},
    {"SERIA", "SERIA"},
    {"FK_KNT", "FK_KNT"},
    {"FK_KNT2_", "FK_KNT"},
    {"FK_WLT", "FK_WLT"},
    {"KWL_KURS", "KWL_KURS"},
    {"KWL_Z_DNIA", "KWL_Z_DNIA"},
    {"FK_TKR", "FK_TKR"},
    {"DOKUMENT_KOD", "DOKUMENT_KOD"},
    {"DOKUMENT_DATA_WYSTAWIENIA", "DOKUMENT_DATA_WYSTAWIENIA"},
    {"DOKUMENT_DATA_WPLYWU", "DOKUMENT_DATA_WPLYWU"},
    {"UWAGI", "UWAGI"},
    {"KWL_NUMER_TABELI", "KWL_NUMER_TABELI"},
    {"DATA_WYWOZU", "DATA_EWIDENCJI"},
    {"TRANSAKCJA_TROJSTRONNA", "TRANSAKCJA_TROJSTRONNA"},
    {"KOD_TRANSAKCJI", "KOD_TRANSAKCJI"},
    {"KRAJ_WYSYLKI", "KRAJ_WYSYLKI"},
    {"KURS_EURO", "KURS_EURO"},
    {"NIP_KRAJ", "NIP_KRAJ"},
};

// Answers null without the application interface, so each caller tests the pointer before use.
TvynTable *tabelaZakupu(int numer)
{
    return AppIF ? AppIF->Tables.Val(numer) : nullptr;
}

// The map stays empty for a key of 0 or below and when the table is not there. FakturaZakupu takes
// an empty map as a missing record and answers -1.
TAppMapa rekordZakupu(int numer, int klucz)
{
    TAppMapa wiersz;
    if (TvynTable *t = tabelaZakupu(numer); t && klucz > 0)
        t->SelectRecordPk(&wiersz, QString::number(klucz), true);
    return wiersz;
}

QString uzytkownikZakupu()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
}

// A positive answer is the key of the row chosen; 0 or below means that nothing was chosen.
// Without AppIF it is -1, so a positive answer also proves that AppIF exists.
int listaZakupu(int numer, int logika, TAppMapa &params, QWidget *owner)
{
    return AppIF ? AppIF->fmLista(numer, true, logika, numer, &params, owner) : -1;
}

// One procedure serves both directions and the flag tells it which: 1 for a receipt going into an
// invoice, 0 for an invoice going into a receipt. Both callers count an answer above 0 as success.
int przeniesLinie(int zrodlo, int cel, bool przyjecieDoFaktury)
{
    return LogDew::Procedura(
        IDX("SPI_P_DEW_FAKTURA_ZAKUPU"),
        {{QStringLiteral("PI_DEW_ZRODLO"), QString::number(zrodlo)},
         {QStringLiteral("PI_DEW_CEL"), QString::number(cel)},
         {QStringLiteral("PI_PRZYJECIE_DO_FAKTURY"), przyjecieDoFaktury ? AppLog::kJeden : kZakupZero}});
}

}   // namespace

// ---- FakturaZakupu ---------------------------------------------------------------------------------

namespace {

// What one FakturaZakupu works with once its checks have passed.
struct Zakup
{
    TAppMapa zrodlo;
    int rodzajPz = 0;
    bool doFaktury = false;   // receipt to invoice, else invoice to receipt
    bool dodaj = false;       // to an existing draft
    // Stays 0 when an existing draft is added to, because that draft already has its kind.
    int nowyRodzaj = 0;
};

// An existing draft chosen from the list for the source; a refusal of the choice shown.
int istniejacyCel(LogDew &log, bool doFaktury, int rodzajPz, QWidget *owner)
{
    // The keys narrow the list to drafts, without editing or buttons. They only limit what is
    // offered, so the chosen row is checked again below.
    TAppMapa p{{kZakupBezSzczegolow, AppLog::kJeden},
               {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
               {QStringLiteral("_@HIDE_BUTTONS"), AppLog::kJeden},
               {QStringLiteral("TYLKO_BRUDNOPIS"), AppLog::kJeden}};
    if (doFaktury)
        p[QStringLiteral("KOREKTA")] = kZakupZero;
    else
        p[QStringLiteral("DOKUMENT_FILTER")] = QStringLiteral("PZ");
    const int cel = listaZakupu(doFaktury ? IDX("MI_DEWZK") : IDX("MI_DEWMGZDS"), IDX("MI_DEW"), p, owner);
    if (cel <= 0)
        return cel;
    TAppMapa wybrany;
    // AppIF needs no test here: listaZakupu answers -1 without it, and the function has then
    // returned. The view's row brings the kind's DKM_KIERUNEK and DKM_GRUPA along with the header,
    // so the kind is not read separately.
    if (TvynView *widok = AppIF->Views.Val(IDX("MI_DEW")))
        widok->SelectRecordPk(&wybrany, QString::number(cel), true);
    if (vynIntValue(&wybrany, QStringLiteral("KOREKTA"), 0) > 0)
        return log.Blad(-233, QString(), vynKmn::kmnInformacja);
    // An invoice may be of any kind with direction 1 and group 1, while a receipt has to be
    // exactly of the PZ kind. If the row could not be read, the invoice test fails on its empty
    // values and the choice is refused.
    const bool pasuje = doFaktury ? vynValue(&wybrany, QStringLiteral("DKM_KIERUNEK")) == AppLog::kJeden
            && vynValue(&wybrany, QStringLiteral("DKM_GRUPA")) == AppLog::kJeden
                                  : vynIntValue(&wybrany, kZakupDkm, 0) == rodzajPz;
    return pasuje ? cel : log.Blad(-230, QString(), vynKmn::kmnInformacja);
}

// A new header of the kind with the source's columns, saved by the header form and made a draft; 0
// when no warehouse was chosen for a receipt.
int nowyCel(LogDew &log, const TAppMapa &zrodlo, int rodzaj, bool doFaktury, QWidget *owner)
{
    TAppMapa wartosci{{kZakupDkm, QString::number(rodzaj)}};
    // Two targets take a column of another name: the source's FK_KNT fills both FK_KNT and
    // FK_KNT2_, and DATA_EWIDENCJI also fills DATA_WYWOZU. A source with contractor 7 gives a
    // header with 7 in both places. Empty values are passed on too.
    for (const auto &[cel, kolumna] : kKopiowane)
        wartosci[QString::fromLatin1(cel)] = vynValue(&zrodlo, QString::fromLatin1(kolumna));
    // Only a receipt needs a warehouse. The list opens at the current one, and closing it returns
    // before the header form, so nothing has been saved yet.
    if (!doFaktury) {
        constexpr int mgz = IDX("MI_MGZ");
        TAppMapa p{
            {QStringLiteral("_@SIZE"), QStringLiteral("M")},
            {kZakupBezSzczegolow, AppLog::kJeden},
            {QStringLiteral("_@LOCATE"), AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString()},
            {kZakupTytul, QStringLiteral(" · WSKAŻ MAGAZYN PRZYJĘCIA · ")}};
        const int magazyn = listaZakupu(mgz, mgz, p, owner);
        if (magazyn <= 0)
            return 0;
        wartosci[QStringLiteral("FK_MGZ")] = QString::number(magazyn);
    }
    // A draft, so that the lines may go over into it.
    TAppMapa puste;
    // NowySzkic opens the header form and then runs SPI_P_DEW_0TO1. It answers the new key only
    // when both succeed, otherwise the answer of the step that failed.
    return log.NowySzkic(puste, wartosci, owner);
}

}   // namespace

// Works in both directions: a PZ receipt gives a purchase invoice, a purchase invoice gives a PZ
// receipt. The checks on the source and the choice of a new kind come before the transaction. The
// answer is the key of the target document, 0 when a window was closed without a choice, or the
// answer of the refusal.
int LogDew::FakturaZakupu(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    Zakup z;
    z.zrodlo = rekordZakupu(IDX("MI_DEW"), id);
    if (z.zrodlo.empty())
        return -1;
    const TAppMapa rodzaj = rekordZakupu(IDX("MI_DKM"), vynIntValue(&z.zrodlo, kZakupDkm, 0));
    if (rodzaj.empty())
        return -1;
    // Has to be tested separately, because the check of the kind below looks at group and
    // direction only and would not tell an internal invoice or a correction from an ordinary
    // purchase invoice.
    if (CzyFakturaWewnetrzna(id) || vynIntValue(&rodzaj, QStringLiteral("KOREKTA"), 0) == 1)
        return Blad(-237, QString(), vynKmn::kmnInformacja);
    z.rodzajPz = LogCommon::DokumentSystemowy(QStringLiteral("PZ"));
    // The direction comes from the source's kind alone. If PZ has key 5, a source of kind 5 goes
    // to an invoice; any other source is taken for an invoice and must pass the group and
    // direction test.
    z.doFaktury = vynIntValue(&rodzaj, QStringLiteral("ID"), 0) == z.rodzajPz;
    if (!z.doFaktury
        && (vynValue(&rodzaj, QStringLiteral("GRUPA")) != AppLog::kJeden
            || vynValue(&rodzaj, QStringLiteral("KIERUNEK")) != AppLog::kJeden))
        return Blad(-229, QString(), vynKmn::kmnInformacja);
    if (vynValue(&z.zrodlo, QStringLiteral("STATUS")) != QLatin1String("2"))
        return Blad(-228, QString(), vynKmn::kmnInformacja);
    // The caller may pass no map at all; that, like any value but 1, means a new document.
    z.dodaj =
        params && vynValue(params, QStringLiteral("DODAJ_DO_ISTNIEJACEGO_DOKUMENTU"), kZakupZero) == AppLog::kJeden;
    if (!z.dodaj) {
        // A new invoice needs the user's right and a kind picked from the list. A new receipt can
        // only be of the PZ kind, so nothing is asked.
        if (z.doFaktury) {
            if (!LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_ZKP_DDW"), QStringLiteral("UPRAWNIENIA_MODULY")))
                return Blad(-220, QString(), vynKmn::kmnInformacja);
            TAppMapa wybor{{QStringLiteral("DKM_ID"), vynValue(&rodzaj, QStringLiteral("ID"), kZakupZero)},
                           {QStringLiteral("KIERUNEK"), AppLog::kJeden},
                           {QStringLiteral("GRUPA"), AppLog::kJeden}};
            z.nowyRodzaj = WybierzTypDokumentu(&wybor, owner);
            if (z.nowyRodzaj < 1)
                return 0;
        } else {
            z.nowyRodzaj = z.rodzajPz;
        }
    }
    // The header, its lines and the step on an existing draft form one unit. An answer of 0 or
    // below from any of the checked steps makes the whole fail, and a header saved meanwhile goes
    // with the rollback.
    return WTransakcji(*this, [&] {
        const int cel = z.dodaj ? istniejacyCel(*this, z.doFaktury, z.rodzajPz, owner)
                                : nowyCel(*this, z.zrodlo, z.nowyRodzaj, z.doFaktury, owner);
        if (cel <= 0)
            return cel;
        const int przeniesione = przeniesLinie(vynIntValue(&z.zrodlo, QStringLiteral("ID"), id), cel, z.doFaktury);
        if (przeniesione <= 0)
            return przeniesione;
        // Only a draft that was there before can already hold lines of its own, so a new header
        // skips this. The procedure's answer is not read and does not change the result.
        if (z.dodaj)
            LogDew::Procedura(IDX("SPI_P_DPZ_USTAW_LP2"),
                              {{kZakupDew, QString::number(cel)}, {QStringLiteral("PI_OD_LP"), AppLog::kJeden}});
        return cel;
    });
}

// ---- FakturaZakupuZWieluPrzyjec ------------------------------------------------------------------

int LogDew::FakturaZakupuZWieluPrzyjec(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    // The source id and the caller's map are not used: the kind is asked for first, then the
    // receipts one by one. Unlike FakturaZakupu, this method opens no transaction, so an invoice
    // that ends up without receipts has to be deleted explicitly.
    TAppMapa wybor{{QStringLiteral("KIERUNEK"), AppLog::kJeden}, {QStringLiteral("GRUPA"), AppLog::kJeden}};
    const int rodzaj = WybierzTypDokumentu(&wybor, owner);
    if (rodzaj < 1)
        return 0;
    // The kind is already known, so Dodaj is told not to ask for it and to take the header only;
    // the lines come from the receipts.
    TAppMapa params{{QStringLiteral("WYBOR_DOKUMENTU"), kZakupZero},
                    {QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden}};
    TAppMapa wartosci{{kZakupDkm, QString::number(rodzaj)}};
    const int faktura = Dodaj(&params, &wartosci, owner);
    if (faktura <= 0)
        return 0;
    // The map is replaced as a whole, so that the keys meant for Dodaj do not reach the list of
    // receipts.
    params = {{kZakupBezSzczegolow, AppLog::kJeden},
              {kZakupTytul, QStringLiteral(" · WSKAŻ DOKUMENTY PRZYJĘĆ MAGAZYNOWYCH · ")},
              {QStringLiteral("_@CANCEL_BUTTON_CAPTION"), QStringLiteral("Zakończ")}};
    int dolaczone = 0;
    // The list opens again after each choice until it is closed with "Zakończ" or answers 0 or
    // below for another reason.
    for (;;) {
        const int przyjecie = listaZakupu(IDX("MI_DEWMGZDS"), -1, params, owner);
        if (przyjecie <= 0)
            break;
        // A receipt whose lines did not go over is left out of the count, and the choosing goes
        // on. Of three receipts chosen with one refused, the count is 2 and the invoice stays.
        if (przeniesLinie(przyjecie, faktura, true) > 0)
            ++dolaczone;
    }
    if (dolaczone <= 0) {
        // Nothing attached: the header made for it goes again.
        LogDew::Procedura(IDX("SPI_P_DEW_USUN"), {{kZakupDew, QString::number(faktura)}});
        return 0;
    }
    // The noun is in the genitive after "na podstawie", so the last two forms are the same: 1
    // gives "1 dokumentu przyjęcia magazynowego", while 3 and 5 both give "dokumentów przyjęć
    // magazynowych".
    if (AppIF)
        AppIF->Kom(QStringLiteral("Utworzono fakturę zakupu na podstawie %1 %2.")
                       .arg(dolaczone)
                       .arg(vyn::rtl::pluralForm(dolaczone, QStringLiteral("dokumentu przyjęcia magazynowego"),
                                                 QStringLiteral("dokumentów przyjęć magazynowych"),
                                                 QStringLiteral("dokumentów przyjęć magazynowych"))),
                   vynKmn::kmnInformacja, 0);
    return faktura;
}

// ---- kinds, contractors and internal invoices ---------------------------------------------------

QString LogDew::KodDokumentu(const int &id)
{
    // Goes in two steps, from the document to its FK_DKM and from there to the kind's KOD. A miss
    // at either step leaves the code empty, and the comparisons with FWZ and WNT then answer
    // false.
    QString rodzaj;
    if (Tabela() && id > 0)
        Tabela()->SelectFieldPk(rodzaj, kZakupDkm, QString::number(id));
    QString kod;
    if (TvynTable *rodzaje = tabelaZakupu(IDX("MI_DKM")); rodzaje && vyn::rtl::StrToIntDef(rodzaj, 0) > 0)
        rodzaje->SelectFieldPk(kod, QStringLiteral("KOD"), rodzaj);
    return kod;
}

bool LogDew::CzyFakturaWewnetrzna(const int &id)
{
    return KodDokumentu(id) == QLatin1String("FWZ");
}

bool LogDew::CzyWewnatrzWspolnotoweNabycieTowarow(const int &id)
{
    return KodDokumentu(id) == QLatin1String("WNT");
}

bool LogDew::KontrahentUnijny(const int &id)
{
    QString kontrahent;
    if (Tabela() && id > 0)
        Tabela()->SelectFieldPk(kontrahent, QStringLiteral("FK_KNT"), QString::number(id));
    QString status;
    if (TvynTable *k = tabelaZakupu(IDX("MI_KNT")); k && vyn::rtl::StrToIntDef(kontrahent, 0) > 0)
        k->SelectFieldPk(status, QStringLiteral("KRAJ_STATUS"), QString::number(vyn::rtl::StrToIntDef(kontrahent, 0)));
    // Requires exactly 1, with padding removed first. CzyMozliweWystawienieFakturyWew is wider and
    // accepts any status above 0.
    return status.trimmed() == AppLog::kJeden;
}

namespace {

// Shared by the two queries below so that they look for the same link: FK_DEW is the purchase
// document, relation 21 marks its internal invoice, and FK_DEW_POWIAZANY holds the key of that
// invoice.
TAppMapa linkFaktury(int id)
{
    return {{QStringLiteral("FK_DEW"), QString::number(id)},
            {QStringLiteral("RODZAJ_POWIAZANIA"), QStringLiteral("21")}};
}

}   // namespace

bool LogDew::DokumentPosiadaFaktureWewnetrzna(const int &id)
{
    TvynTable *t = tabelaZakupu(IDX("MI_DPW"));
    const TAppMapa warunki = linkFaktury(id);
    return t && t->RecExists(t->MakeWhere(&warunki, QString()));
}

// Answers 0 both when there is no such link and when the table is not available.
int LogDew::IdFakturaWewnetrzna(const int &id)
{
    TvynTable *t = tabelaZakupu(IDX("MI_DPW"));
    if (!t)
        return 0;
    const TAppMapa warunki = linkFaktury(id);
    QString faktura;
    t->SelectFieldWhere(faktura, QStringLiteral("FK_DEW_POWIAZANY"), t->MakeWhere(&warunki, QString()));
    return vyn::rtl::StrToIntDef(faktura, 0);
}

// Shows the reason for a refusal itself, so a caller only has to stop. An id without a record
// gives an empty STATUS and is refused like a document that is not approved.
bool LogDew::CzyMozliweWystawienieFakturyWew(const int &id)
{
    const TAppMapa dokument = rekordZakupu(IDX("MI_DEW"), id);
    if (vynValue(&dokument, QStringLiteral("STATUS")) != QLatin1String("2")) {
        Blad(-228, QString(), vynKmn::kmnInformacja);
        return false;
    }
    // Builds one condition on a value, equality unless another operator is given; only the
    // exclusion of FWZ passes one.
    const auto rowne = [](const QString &wartosc, int op = vynSqlGlobal::woEqual) {
        return TvynDbWhereConditions(static_cast<vynSqlGlobal::vynWhereOperators>(op), wartosc, QString(), false,
                                     false);
    };
    bool mozliwe = false;
    // The kind is tested by one query: the row with the document's FK_DKM must also have direction
    // 1, group 1, no correction and a code other than FWZ. Without the table the answer stays
    // false and ends in the same refusal.
    if (TvynTable *rodzaje = tabelaZakupu(IDX("MI_DKM"))) {
        TvynConditions warunki;
        warunki.emplace(QStringLiteral("ID"), rowne(QString::number(vynIntValue(&dokument, kZakupDkm, 0))));
        warunki.emplace(QStringLiteral("KIERUNEK"), rowne(AppLog::kJeden));
        warunki.emplace(QStringLiteral("GRUPA"), rowne(AppLog::kJeden));
        warunki.emplace(QStringLiteral("KOREKTA"), rowne(kZakupZero));
        warunki.emplace(QStringLiteral("KOD"), rowne(QStringLiteral("FWZ"), vynSqlGlobal::woNotEqual));
        mozliwe = rodzaje->RecExists(rodzaje->MakeWhere(&warunki, QString()));
    }
    // The contractor is read only when the kind has passed. A document without a contractor gives
    // an empty row, which counts as status 0 and is refused.
    if (mozliwe) {
        const TAppMapa kontrahent = rekordZakupu(IDX("MI_KNT"), vynIntValue(&dokument, QStringLiteral("FK_KNT"), 0));
        mozliwe = vynIntValue(&kontrahent, QStringLiteral("KRAJ_STATUS"), 0) > 0;
    }
    if (!mozliwe)
        Blad(-235, QString(), vynKmn::kmnInformacja);
    return mozliwe;
}

// The steps build on each other: the checks, the invoice made by the procedure, its header
// confirmed in the form, the approval, and last the corrections. The first step that fails ends
// the function with its answer.
QVariant LogDew::Dew_Dokument_Wewnetrzny(TvynParametry *parametry)
{
    const int id = parametry ? parametry->iVal(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), 0) : 0;
    if (id <= 0)
        return 0;
    // The refusal has already been shown, so only -1 is passed on.
    if (!CzyMozliweWystawienieFakturyWew(id))
        return -1;
    if (DokumentPosiadaFaktureWewnetrzna(id))
        return Blad(-236, QString(), vynKmn::kmnInformacja);
    const int faktura = LogDew::Procedura(IDX("SPI_P_DEW_DOKUMENT_WEWNETRZNY"),
                                          {{QStringLiteral("PI_DEW_ID_ZRODLO"), QString::number(id)}});
    if (faktura <= 0)
        return faktura;
    TAppMapa params{{QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden}};
    TAppMapa wartosci;
    // The function gets only parameters and no owner window, so the form is attached to the window
    // active at the moment.
    const int edycja = Edytuj(faktura, &params, &wartosci, QApplication::activeWindow());
    // The invoice already exists when the form opens, so leaving the form unconfirmed has to
    // delete it. After a confirmed form the function no longer deletes it, even when the approval
    // fails.
    if (edycja < 1) {
        LogDew::Procedura(IDX("SPI_P_DEW_USUN"), {{kZakupDew, QString::number(faktura)}});
        return edycja;
    }
    const int zatwierdzenie = LogDew::Procedura(
        IDX("SPI_P_DEW_1TO2"),
        {{kZakupDew, QString::number(faktura)}, {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}});
    if (zatwierdzenie <= 0)
        return zatwierdzenie;
    // PI_FWZ_ID is the new internal invoice and PI_FWN_ID the purchase document it was made for;
    // swapping them would reverse the roles. The function answers with this procedure's result,
    // not with the key of the invoice.
    return LogDew::Procedura(IDX("SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ"),
                             {{QStringLiteral("PI_FWZ_ID"), QString::number(faktura)},
                              {QStringLiteral("PI_FWN_ID"), QString::number(id)},
                              {QStringLiteral("PI_UZT_ID"), uzytkownikZakupu()}});
}
