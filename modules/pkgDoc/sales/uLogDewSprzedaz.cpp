// SPDX-License-Identifier: GPL-3.0-or-later
// Sale-side documents made from documents: the purchase prices of a receipt (slot 4), the invoice
// of a sales receipt (slot 7, in a transaction of its own that the approval joins), the pro-forma
// invoice of a customer order (slot 8) and its print (slot 9), the sale document of an approved
// warehouse issue (slot 1; its link 1 keeps it from moving stock again). Until the database holds
// the procedures of customer orders (their records come first), slot 1 and the issue of an order's
// reservations (slot 3) answer -1 with a log line after their checks, before any window; both make
// nothing then.

#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWidoki.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uOdpowiedzi.h"
#include "uvynInterface.h"
#include "uvynSql.h"
#include "uvynStoredProc.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kSprZero = QStringLiteral("0");
const QString kSprUzytkownik = QStringLiteral("PI_UZT_ID");

QString uzytkownikSprzedazy()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
}

TAppMapa wierszWidoku(int numer, int klucz)
{
    TAppMapa wiersz;
    if (TvynView *v = AppIF ? AppIF->Views.Val(numer) : nullptr; v && klucz > 0)
        v->SelectRecordPk(&wiersz, QString::number(klucz), true);
    return wiersz;
}

TAppMapa wierszTabeli(int numer, int klucz)
{
    TAppMapa wiersz;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(numer) : nullptr; t && klucz > 0)
        t->SelectRecordPk(&wiersz, QString::number(klucz), true);
    return wiersz;
}

int czekaNaZamowienia(const char *operacja)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("LogDew::%1: the database holds no procedures of customer orders yet; "
                                        "nothing made")
                             .arg(QLatin1String(operacja)));
    return -1;
}

// The caller's keys the procedure declares as inputs, and the given ones where the caller has none.
TAppMapa zadeklarowaneWejscia(int procedura, const TAppMapa *params, const TAppMapa &wlasne)
{
    TAppMapa we;
    const TvynStoredProc *p = AppIF ? AppIF->Procs.Val(procedura) : nullptr;
    if (p && params)
        for (const auto &[klucz, wartosc] : *params) {
            const auto opis = p->getParams().find(klucz);
            if (opis != p->getParams().end() && opis->second.Direction == vynSqlGlobal::dbpInput)
                we[klucz] = wartosc;
        }
    for (const auto &[klucz, wartosc] : wlasne)
        we.try_emplace(klucz, wartosc);
    return we;
}

}   // namespace

// ---- DokumentSprzedazy ----------------------------------------------------------------------------

namespace {

// The header columns of a new sale document taken from its issue when they hold a value, as
// (target, source); the two
// contractors swap places for a kind whose group reverses its parties.
constexpr std::pair<const char *, const char *> kZWydania[] = {
    {"DATA_EWIDENCJI", "DATA_EWIDENCJI"}, {"SERIA", "SERIA"},
    {"DATA_WYWOZU", "DATA_EWIDENCJI"},    {"TRANSAKCJA_TROJSTRONNA", "TRANSAKCJA_TROJSTRONNA"},
    {"KOD_TRANSAKCJI", "KOD_TRANSAKCJI"}, {"KRAJ_WYSYLKI", "KRAJ_WYSYLKI"},
    {"KURS_EURO", "KURS_EURO"},
};
// Taken only when above 0.
constexpr const char *kZWydaniaDodatnie[] = {"FK_CNN_", "FK_DEW_ADR"};

bool istniejeWiersz(int tabela, const TAppMapa &warunki)
{
    TvynTable *t = AppIF ? AppIF->Tables.Val(tabela) : nullptr;
    return t && t->RecExists(t->MakeWhere(&warunki, QString()));
}

int listaSprzedazy(int numer, int logika, TAppMapa params, QWidget *owner)
{
    return AppIF ? AppIF->fmLista(numer, true, logika, numer, &params, owner) : -1;
}

// The keys of the kinds a sale document of an issue may be of, as comma text.
QString rodzajeSprzedazy()
{
    vyn::data::StringList klucze;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr) {
        const TAppMapa warunki{{QStringLiteral("GRUPA"), AppLog::kJeden},
                               {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
                               {QStringLiteral("KOREKTA"), kSprZero},
                               {QStringLiteral("TYLKO_AUTOMAT"), kSprZero},
                               {QStringLiteral("CENY_SPRZEDAZY"), AppLog::kJeden}};
        t->SelectListWhere(&klucze, QStringLiteral("ID"), t->MakeWhere(&warunki, QString()), false, false, false);
    }
    QStringList tekst;
    for (const QString &k : klucze.texts())
        tekst << k.trimmed();
    return tekst.join(u',');
}

// The header of a new sale document of the kind, preset from the issue and saved by the edit form:
// its key, 0 or below when not saved.
int nowyZWydania(const LogDew &log, const TAppMapa &wydanie, int rodzaj, QWidget *owner)
{
    const TAppMapa kind = wierszTabeli(IDX("MI_DKM"), rodzaj);
    const TAppMapa grupa = wierszTabeli(IDX("MI_DGR"), vynIntValue(&kind, QStringLiteral("FK_DKM_DGR"), 0));
    const bool odwrotnie = vynValue(&grupa, QStringLiteral("ODWROTNIE"), kSprZero) != kSprZero;
    TAppMapa wartosci{{QStringLiteral("FK_DKM"), QString::number(rodzaj)}};
    for (const auto &[cel, kolumna] : kZWydania)
        if (const QString v = vynValue(&wydanie, QString::fromLatin1(kolumna)); !v.isEmpty())
            wartosci[QString::fromLatin1(cel)] = v;
    const QString knt = vynValue(&wydanie, QStringLiteral("FK_KNT"));
    const QString knt2 = vynValue(&wydanie, QStringLiteral("FK_KNT2_"));
    wartosci[QStringLiteral("FK_KNT")] = odwrotnie ? knt2 : knt;
    wartosci[QStringLiteral("FK_KNT2_")] = odwrotnie ? knt : knt2;
    for (const char *kolumna : kZWydaniaDodatnie)
        if (const QString k = QString::fromLatin1(kolumna); vynIntValue(&wydanie, k, 0) > 0)
            wartosci[k] = vynValue(&wydanie, k);
    TAppMapa params;
    if (vynIntValue(&wydanie, QStringLiteral("FK_CNN_"), 0) > 0)
        params[QStringLiteral("DOKUMENT_WYDANIA_FK_CNN_")] = vynValue(&wydanie, QStringLiteral("FK_CNN_"));
    return log.NowySzkic(params, wartosci, owner);
}

// The item review of the sale document through the transaction: 1 approve, 2 draft, 0 closed.
int przegladPozycji(int cel, QWidget *owner)
{
    constexpr int pozycje = IDX("MI_DPZSPR");
    return listaSprzedazy(pozycje, pozycje,
                          {{QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden},
                           {QStringLiteral("_@BUTTON_CAPTION"), QStringLiteral("Zapisz i zatwierdź dokument")},
                           {QStringLiteral("_@BUTTON_IMG"), QStringLiteral("3")},
                           {QStringLiteral("_@SECOND_BUTTON"), QStringLiteral("Zapisz do brudnopisu")},
                           {QStringLiteral("_@SECOND_BUTTON_IMG"), QStringLiteral("2")},
                           {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
                           {QStringLiteral("_@FK_VALUE"), QString::number(cel)},
                           {QStringLiteral("_@TRANSACTION"), AppLog::kJeden}},
                          owner);
}

}   // namespace

int LogDew::NowySzkic(TAppMapa &params, TAppMapa &wartosci, QWidget *owner) const
{
    constexpr int dew = IDX("MI_DEW");
    const TEditFormOpener otworz = AppIF ? AppIF->Edits.Val(dew) : nullptr;
    const int cel = otworz ? otworz(dew, false, kSprZero, &params, &wartosci, owner) : -1;
    if (cel <= 0 || !Tabela())
        return cel;
    TAppMapa we{{QStringLiteral("PI_DEW_ID"), QString::number(cel)}};
    TAppMapa wy;
    const int szkic = LogDew::Procedura(IDX("SPI_P_DEW_0TO1"), we, &wy, Tabela()->getDbT());
    return szkic > 0 ? cel : szkic;
}

int LogDew::DokumentSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa wydanie = wierszTabeli(IDX("MI_DEW"), id);
    if (wydanie.empty())
        return -1;
    const TAppMapa rodzaj = wierszTabeli(IDX("MI_DKM"), vynIntValue(&wydanie, QStringLiteral("FK_DKM"), 0));
    if (rodzaj.empty())
        return -1;
    if (vynValue(&rodzaj, QStringLiteral("KOD")) != QLatin1String("WZ")
        || vynValue(&wydanie, QStringLiteral("STATUS")) != QLatin1String("2"))
        return Blad(-211, QString(), vynKmn::kmnInformacja);
    const QString klucz = QString::number(id);
    if (istniejeWiersz(IDX("MI_DPW"),
                       {{QStringLiteral("FK_DEW"), klucz}, {QStringLiteral("RODZAJ_POWIAZANIA"), AppLog::kJeden}}))
        return Blad(-215, QString(), vynKmn::kmnInformacja);
    if (vynIntValue(&wydanie, QStringLiteral("FK_CNN_"), 0) > 0
        && istniejeWiersz(IDX("MI_DPZ"), {{QStringLiteral("FK_DEW"), klucz}, {QStringLiteral("CENA_WALUTA"), kSprZero}})
        && AppIF->Kom(QStringLiteral("Uwaga! Na dokumencie wydania istnieją pozycje z zerową ceną sprzedaży. Czy "
                                     "kontynuować?"),
                      vynKmn::kmnOstrzezenie, 0)
            != vynKmn::odpTak)
        return 0;
    if (!SaProcedury({IDX("SPI_P_DPW_DOKUMENT_SPRZEDAZY")}))
        return czekaNaZamowienia("DokumentSprzedazy");
    const bool dodaj = params && vynIntValue(params, QStringLiteral("DODAJ_DO_ISTNIEJACEGO_DOKUMENTU"), 0) == 1;
    int cel = 0;
    int rodzajSprzedazy = 0;
    if (dodaj) {
        cel = listaSprzedazy(IDX("MI_DEWSPR"), -1,
                             {{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                              {QStringLiteral("_@HIDE_BUTTONS"), AppLog::kJeden},
                              {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                              {QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ DOKUMENT SPRZEDAŻY · ")},
                              {QStringLiteral("TYLKO_BRUDNOPIS"), AppLog::kJeden},
                              {QStringLiteral("FK_DKM"), rodzajeSprzedazy()}},
                             owner);
        if (cel <= 0)
            return cel;
    } else {
        constexpr int dkm = IDX("MI_DKM");
        rodzajSprzedazy = listaSprzedazy(
            dkm, dkm,
            {{QStringLiteral("_@SIZE"), QStringLiteral("M")},
             {QStringLiteral("_@DISABLE_LOGIC"), AppLog::kJeden},
             {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU SPRZEDAŻY · ")},
             {QStringLiteral("_@LOCATE"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FA")))},
             {QStringLiteral("GRUPA"), AppLog::kJeden},
             {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
             {QStringLiteral("KOREKTA"), kSprZero},
             {QStringLiteral("WYBOR"), AppLog::kJeden},
             {QStringLiteral("CENY_SPRZEDAZY"), AppLog::kJeden}},
            owner);
        if (rodzajSprzedazy <= 0)
            return 0;
    }
    int przycisk = 0;
    // Committed only when the lines went over, the review was closed with a button and the link
    // is written: a header saved meanwhile goes with a rollback, its number too.
    const int wynik = WTransakcji(*this, [&] {
        if (!dodaj)
            cel = nowyZWydania(*this, wydanie, rodzajSprzedazy, owner);
        if (cel <= 0)
            return cel;
        TAppMapa we{{QStringLiteral("PI_DEW_ZRODLO"), klucz}, {QStringLiteral("PI_DEW_CEL"), QString::number(cel)}};
        TAppMapa wy;
        if (const int linie = LogDew::Procedura(IDX("SPI_P_DPW_DOKUMENT_SPRZEDAZY"), we, &wy); linie <= 0)
            return linie;
        przycisk = przegladPozycji(cel, owner);
        if (przycisk == 0)
            return 0;
        TLog *linki = AppIF->Logs.Val(IDX("MI_DPW"));
        TAppMapa link{{QStringLiteral("FK_DEW"), klucz},
                      {QStringLiteral("FK_DEW_POWIAZANY"), QString::number(cel)},
                      {QStringLiteral("RODZAJ_POWIAZANIA"), AppLog::kJeden}};
        QString pole;
        if (const int zapis = linki ? linki->Zapisz(false, kSprZero, pole, &link, false, true) : -1; zapis <= 0)
            return zapis;
        TAppMapa wartosc{{QStringLiteral("PI_DEW_ID"), QString::number(cel)}};
        AppLog::SPExecute(IDX("SPI_P_DEW_WARTOSC"), &wartosc, &wy);
        return cel;
    });
    if (wynik > 0 && przycisk == 1) {
        TAppMapa p;
        TAppMapa w;
        ZatwierdzDokument(&p, owner, wynik, &w);
    }
    return wynik;
}

// ---- WydanieZRezerwacji ----------------------------------------------------------------------------

namespace {

// The order's columns a document issued from it takes when they hold a value; and those taken only
// above 0.
constexpr const char *kZZamowienia[] = {"PRZESYLKA_PRIORYTET", "PRZESYLKA_MASA", "PRZESYLKA_POBRANIE"};
constexpr const char *kZZamowieniaDodatnie[] = {"FK_CNN_", "FK_DEW_ADR"};

// The presets of the document of kind `rodzaj` issued from the order: its contractors from
// P_DEW_KONTRAHENCI, else the order's.
TAppMapa naglowekZZamowienia(const TAppMapa &zamowienie, int rodzaj, int id)
{
    TAppMapa we{{QStringLiteral("PI_DKM_CEL"), QString::number(rodzaj)},
                {QStringLiteral("PI_DEW_ZRODLO"), QString::number(id)},
                {QStringLiteral("PI_ZPRPZ_ID"), kSprZero}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_DEW_KONTRAHENCI"), &we, &wy);
    const int nieokreslony = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));
    const auto okreslony = [nieokreslony](const TAppMapa &m, const QString &k, int zastepczy) {
        const int v = vynIntValue(&m, k, nieokreslony);
        return v == nieokreslony ? zastepczy : v;
    };
    const int knt =
        okreslony(wy, QStringLiteral("PO_FK_KNT"), vynIntValue(&zamowienie, QStringLiteral("FK_KNT"), nieokreslony));
    TAppMapa wartosci{{QStringLiteral("FK_KNT"), QString::number(knt)},
                      {QStringLiteral("FK_KNT2_"), QString::number(okreslony(wy, QStringLiteral("PO_FK_KNT2"), knt))},
                      {QStringLiteral("FK_DKM"), QString::number(rodzaj)}};
    for (const char *kolumna : kZZamowienia)
        if (const QString k = QString::fromLatin1(kolumna); !vynValue(&zamowienie, k).isEmpty())
            wartosci[k] = vynValue(&zamowienie, k);
    for (const char *kolumna : kZZamowieniaDodatnie)
        if (const QString k = QString::fromLatin1(kolumna); vynIntValue(&zamowienie, k, 0) > 0)
            wartosci[k] = vynValue(&zamowienie, k);
    return wartosci;
}

// Whether a line of order id holds a reservation: only those go onto a document made from it.
bool zarezerwowane(int id)
{
    TvynView *rezerwacje = AppIF ? AppIF->Views.Val(IDX("MI_DPZRZR")) : nullptr;
    return rezerwacje && rezerwacje->RecExists(QStringLiteral(" WHERE FK_DEW = %1 AND ZAREZERWOWANO > 0").arg(id));
}

}   // namespace

int LogDew::WydanieZRezerwacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa zamowienie = wierszTabeli(IDX("MI_DEW"), id);
    if (zamowienie.empty())
        return odpowiedz::kBrakRekordu;
    if (vynValue(&zamowienie, QStringLiteral("FK_MGZ"))
        != (AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString())) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Magazyn bieżący jest niezgodny z magazynem wystawienia zamówienia."),
                       vynKmn::kmnInformacja, 0);
        return 0;
    }
    if (!SaProcedury({IDX("SPI_P_DEW_ZO_STATUS"), IDX("SPI_P_DPZ_WYDANIE_Z_ZAMOWIENIA")}))
        return czekaNaZamowienia("WydanieZRezerwacji");
    const QString klucz = QString::number(id);
    {
        TAppMapa we{{QStringLiteral("PI_ID_DEW_ZAMOWIENIE"), klucz}};
        TAppMapa wy;
        if (const int status = LogDew::Procedura(IDX("SPI_P_DEW_ZO_STATUS"), we, &wy); status <= 0)
            return status;
    }
    if (!zarezerwowane(id)) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Zamówienie nie ma zarezerwowanego asortymentu, więc nie można wystawić z niego "
                                      "dokumentu. Zarezerwuj asortyment (Rezerwacje ▸ Zarezerwuj brakujące ilości "
                                      "asortymentu) i wystaw dokument ponownie."),
                       vynKmn::kmnInformacja, 0);
        return 0;
    }
    TAppMapa p = params ? *params : TAppMapa();
    int rodzaj = vynIntValue(&p, QStringLiteral("ID_DKM"), 0);
    if (rodzaj == 0) {
        const QString grupa = vynValue(&p, QStringLiteral("DKM_GRUPA"), kSprZero);
        constexpr int dkm = IDX("MI_DKM");
        rodzaj = listaSprzedazy(dkm, dkm,
                                {{QStringLiteral("_@SIZE"), QStringLiteral("M")},
                                 {QStringLiteral("_@DISABLE_LOGIC"), AppLog::kJeden},
                                 {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
                                 {QStringLiteral("_@LOCATE"),
                                  QString::number(LogCommon::DokumentSystemowy(
                                      grupa == kSprZero ? QStringLiteral("WZ") : QStringLiteral("FA")))},
                                 {QStringLiteral("GRUPA"), grupa},
                                 {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
                                 {QStringLiteral("KOREKTA"), kSprZero},
                                 {QStringLiteral("WYBOR"), AppLog::kJeden}},
                                owner);
        if (rodzaj < 1)
            return 0;
    }
    TAppMapa wartosci = naglowekZZamowienia(zamowienie, rodzaj, id);
    const bool sprzedaz = vynValue(&p, QStringLiteral("DKM_GRUPA"), kSprZero) != kSprZero;
    int nowy = 0;
    // The new draft and the order's reserved goods on it are one unit; leaving the form makes nothing
    // and answers 0 (the orders list refreshes on a positive result only).
    const int wynik = WTransakcji(*this, [&] {
        nowy = NowySzkic(p, wartosci, owner);
        if (nowy <= 0)
            return 0;
        TAppMapa we{{QStringLiteral("PI_ID_DEW_ZAMOWIENIE"), klucz},
                    {QStringLiteral("PI_ID_DEW_WYDANIE"), QString::number(nowy)},
                    {kSprUzytkownik, uzytkownikSprzedazy()},
                    {QStringLiteral("PI_ILOSC"), kSprZero},
                    {QStringLiteral("PI_DPZ_ID"), kSprZero}};
        TAppMapa wy;
        if (const int linie = LogDew::Procedura(IDX("SPI_P_DPZ_WYDANIE_Z_ZAMOWIENIA"), we, &wy); linie <= 0)
            return linie;
        return id;
    });
    // A sale document is completed in its lines as an edited draft is (lines added, approved or kept a
    // draft); given up there, it goes as a new document given up in its lines does.
    if (wynik > 0 && sprzedaz) {
        TAppMapa pozycje{{QStringLiteral("TYLKO_POZYCJE"), AppLog::kJeden}};
        TAppMapa w;
        if (Edytuj(nowy, &pozycje, &w, owner) <= 0) {
            LogDew::Procedura(IDX("SPI_P_DEW_USUN"), {{QStringLiteral("PI_DEW_ID"), QString::number(nowy)}});
            return 0;
        }
    }
    return wynik;
}

// ---- WprowadzCeny ----------------------------------------------------------------------------------

int LogDew::WprowadzCeny(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa przyjecie = wierszWidoku(IDX("MI_DEWMGZDS"), id);
    if (vynIntValue(&przyjecie, QStringLiteral("STATUS"), 1) != 2)
        return Blad(-218, QString(), vynKmn::kmnInformacja);
    if (vynIntValue(&przyjecie, QStringLiteral("ZAKSIEGOWANY"), 1) == 1)
        return Blad(-219, QString(), vynKmn::kmnInformacja);
    constexpr int ceny = IDX("MI_DEWCEN");
    const TEditFormOpener otworz = AppIF ? AppIF->Edits.Val(ceny) : nullptr;
    if (!otworz)
        return -1;
    TAppMapa puste;
    TAppMapa p = params ? *params : TAppMapa();
    const int wynik = otworz(ceny, true, QString::number(id), &p, &puste, owner);
    if (wynik <= 0)
        return wynik;
    const TAppMapa rodzaj = wierszTabeli(IDX("MI_DKM"), vynIntValue(&przyjecie, QStringLiteral("FK_DKM"), 0));
    if (vynValue(&przyjecie, QStringLiteral("WLT_PODSTAWOWA")) == AppLog::kJeden
        && vynValue(&rodzaj, QStringLiteral("FK_RVT"), kSprZero) != kSprZero
        && vynValue(&przyjecie, QStringLiteral("CENY_ZEROWE")) == kSprZero) {
        constexpr int vat = IDX("MI_DVT");
        TAppMapa linie{{QStringLiteral("FK_DEW"), QString::number(id)}};
        AppIF->fmLista(vat, false, vat, vat, &linie, owner);
    }
    return wynik;
}

// ---- Paragon2Faktury -------------------------------------------------------------------------------

int LogDew::Paragon2Faktury(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    TAppMapa wybor{{QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FAP")))}};
    TAppMapa brak;
    if (const int wybrany = WyborKontrahenta(&wybor, owner, 0, &brak); wybrany <= 0)
        return wybrany;
    // The invoice, its lines and link and what its approval writes (a payment too) are one unit:
    // committed only after a positive approval.
    return WTransakcji(*this, [&] {
        TAppMapa we{{QStringLiteral("PI_DEW_ID_PARAGON"), QString::number(id)},
                    {QStringLiteral("PI_KNT_ID"), vynValue(&wybor, QStringLiteral("FK_KNT"))},
                    {kSprUzytkownik, uzytkownikSprzedazy()}};
        TAppMapa wy;
        const int wynik = LogDew::Procedura(IDX("SPI_P_DEW_PARAGON_DO_FAKTURY"), we, &wy);
        if (wynik <= 0)
            return wynik;
        const int faktura = vynIntValue(&wy, QStringLiteral("PO_DEW_ID"), 0);
        if (faktura <= 0)
            return 0;
        TAppMapa p;
        TAppMapa w;
        const int zatwierdzenie = ZatwierdzDokument(&p, owner, faktura, &w);
        return zatwierdzenie > 0 ? faktura : zatwierdzenie;
    });
}

// ---- FakturaProForma, DrukujProFormeZZamowienia -----------------------------------------------------

int LogDew::FakturaProForma(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    QString brak;
    if (TvynView *pozycje = AppIF ? AppIF->Views.Val(IDX("MI_DPZ")) : nullptr) {
        const TAppMapa warunki{{QStringLiteral("FK_DEW"), QString::number(id)}};
        pozycje->SelectFieldWhere(brak, QStringLiteral(" SUM( ILOSC_BRAK ) AS ILE "),
                                  pozycje->MakeWhere(&warunki, QString()));
    }
    if (vyn::rtl::StrToFloatDef(brak, 0.0) > 0.0 && AppIF
        && AppIF->Kom(QStringLiteral("Asortyment nie został jeszcze zarezerwowany. Czy kontynuować?"),
                      vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return 0;
    constexpr int procedura = IDX("SPI_P_DEW_FAK_PROFORMA");
    TAppMapa we = zadeklarowaneWejscia(
        procedura, params,
        {{QStringLiteral("PI_DEW_ID_ZAM"), QString::number(id)}, {kSprUzytkownik, uzytkownikSprzedazy()}});
    TAppMapa wy;
    const int proforma = AppLog::SPExecute(procedura, &we, wynik ? wynik : &wy);
    if (proforma <= 0)
        return proforma;
    TAppMapa naglowek{{QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden}};
    TAppMapa wartosci;
    const int edycja = Edytuj(proforma, &naglowek, &wartosci, owner);
    if (edycja > 0) {
        // Approved at once, without the approval dialog; its result does not change the outcome.
        TAppMapa zatwierdz{{QStringLiteral("PI_DEW_ID"), QString::number(edycja)},
                           {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}};
        TAppMapa zwy;
        AppLog::SPExecute(IDX("SPI_P_DEW_1TO2"), &zatwierdz, &zwy);
        return edycja;
    }
    // Left unconfirmed, the pro-forma goes again. A refused deletion answers its refusal (shown by
    // it); one that answers nothing yet leaves the pro-forma is no success either.
    TAppMapa usun;
    const int usuniety = Usun(QString::number(proforma), &usun);
    if (usuniety != 0)
        return usuniety > 0 ? 0 : usuniety;
    if (wierszTabeli(IDX("MI_DEW"), proforma).empty())
        return 0;
    if (IF && IF->Log)
        IF->Log->Warning(
            QStringLiteral("LogDew::FakturaProForma: the unconfirmed pro-forma %1 was not deleted").arg(proforma));
    // The person is told that the draft stays, so that it is not mistaken for one never made.
    if (AppIF)
        AppIF->Kom(QStringLiteral("Nie udało się usunąć niezatwierdzonej faktury pro forma; pozostaje ona w buforze."),
                   vynKmn::kmnInformacja, 0);
    return -1;
}

int LogDew::DrukujProFormeZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    if (id < 1)
        return -1;
    QString istniejaca;
    if (TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr) {
        const TAppMapa warunki{{QStringLiteral("FK_DEW"), QString::number(id)},
                               {QStringLiteral("RODZAJ_POWIAZANIA"), QStringLiteral("9")}};
        linki->SelectFieldWhere(istniejaca, QStringLiteral("FK_DEW_POWIAZANY"), linki->MakeWhere(&warunki, QString()));
    }
    int proforma = vyn::rtl::StrToIntDef(istniejaca, 0);
    if (proforma == 0)
        proforma = FakturaProForma(params, owner, id, wynik);
    // The print is the register's slot, wherever its operation lives.
    if (proforma > 0)
        OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kDrukujDokument, params, owner, proforma, wynik);
    return proforma;
}
