// SPDX-License-Identifier: GPL-3.0-or-later
// The documents drawn from an order: a goods receipt of a supplier order, an advance or the final
// invoice of a customer order. Each is stored by the document register's logic and filled by its
// procedure in a transaction of its own (the object's records moved onto it, ZmienDbTech); what the
// user leaves after the commit is removed again.
#include "uLogZew.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uDocSloty.h"
#include "uLogCommon.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uZewPomoc.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kZero = QStringLiteral("0");
const QString kZamowienie = QStringLiteral("PI_DEW_ID_ZAMOWIENIE");

// The document register's logic; null (with its message) when it is not registered.
TLog *dokumenty()
{
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
    if (!log)
        FunkcjaNiedostepna(QStringLiteral("[LogZew] logika dokumentów"));
    return log;
}

// The row of the record by key; empty when there is none.
TAppMapa wiersz(TvynView *rekord, const QString &klucz)
{
    return vyn::views::RekordKlucza(rekord, klucz);
}

// A column of the order's contractor named by the order's column (`domyslna` when it is not there).
QString kontrahenta(const TAppMapa &zamowienie, const char *fk, const char *kolumna,
                    const QString &domyslna = QString())
{
    const TAppMapa knt =
        wiersz(AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr, vynValue(&zamowienie, QLatin1String(fk)));
    return vynValue(&knt, QLatin1String(kolumna), domyslna);
}

// The document made, its items checked by the user in the document register's edit (items only)
// and removed again when the user leaves them (`usuniety` whether that removal succeeded). The
// edit's result.
int sprawdzPozycje(TLog &dew, int id, QWidget *owner, bool &usuniety)
{
    TAppMapa p{{QStringLiteral("TYLKO_POZYCJE"), AppLog::kJeden}};
    TAppMapa puste;
    const int wynik = dew.Edytuj(id, &p, &puste, owner);
    TAppMapa usun;
    usuniety = wynik < 1 && dew.Usun(QString::number(id), &usun) > 0;
    return wynik;
}

// The proposed kind of a final invoice by the recipient's KRAJ_STATUS: "1" EU, "2" outside the EU.
QString kodFinalnej(const QString &krajStatus)
{
    if (krajStatus == QLatin1String("1"))
        return QStringLiteral("WDT");
    if (krajStatus == QLatin1String("2"))
        return QStringLiteral("FE");
    return QStringLiteral("FA");
}

// The kinds list in choose mode, positioned on the proposed kind: the chosen kind's key.
int wybierzRodzaj(int proponowany, QWidget *owner)
{
    TAppMapa p{
        {QStringLiteral("_@SIZE"), QStringLiteral("M")},
        {QStringLiteral("_@DISABLE_LOGIC"), AppLog::kJeden},
        {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
        {QStringLiteral("_@LOCATE"), QString::number(proponowany)},
        {QStringLiteral("GRUPA"), AppLog::kJeden},
        {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
        {QStringLiteral("KOREKTA"), kZero},
        {QStringLiteral("WYBOR"), AppLog::kJeden},
        {QStringLiteral("CENY_SPRZEDAZY"), AppLog::kJeden},
    };
    constexpr int kDkm = IDX("MI_DKM");
    return AppIF ? AppIF->fmLista(kDkm, true, kDkm, kDkm, &p, owner) : -1;
}

// The advance items window of invoice f with "Zapisz i zatwierdź dokument": positive when confirmed.
int oknoZaliczek(int f, QWidget *owner)
{
    TAppMapa p{
        {QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden},
        {QStringLiteral("_@BUTTON_CAPTION"), QStringLiteral("Zapisz i zatwierdź dokument")},
        {QStringLiteral("_@BUTTON_IMG"), QStringLiteral("3")},
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
        {QStringLiteral("_@FK_VALUE"), QString::number(f)},
        {QStringLiteral("_@TRANSACTION"), AppLog::kJeden},
    };
    constexpr int kZal = IDX("MI_DPZZAL");
    return AppIF ? AppIF->fmLista(kZal, true, kZal, kZal, &p, owner) : -1;
}

// The values of a new invoice of the kind from the order.
TAppMapa wartosciFaktury(const TAppMapa &zamowienie, int rodzaj)
{
    TAppMapa w{{QStringLiteral("FK_DKM"), QString::number(rodzaj)},
               {QStringLiteral("FK_SZP"), kontrahenta(zamowienie, "FK_KNT", "FK_SZP")}};
    for (const char *kolumna : {"FK_KNT", "FK_KNT2_", "FK_CNN_", "FK_MGZ", "FK_WLT", "FK_TKR"})
        w[QLatin1String(kolumna)] = vynValue(&zamowienie, QLatin1String(kolumna));
    return w;
}

}   // namespace

int LogZew::DostawaZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    TAppMapa zamowienie;
    if (const int odczyt = Tabela() ? Tabela()->SelectRecordPk(&zamowienie, QString::number(id), true) : -1;
        odczyt <= 0)
        return odczyt;
    if (vynIntValue(&zamowienie, QStringLiteral("STATUS"), 0) < 2)
        return Blad(iDOSTAWA_NIEZATWIERDZONEGO, QString(), vynKmn::kmnInformacja);
    TLog *dew = dokumenty();
    if (!dew)
        return -1;
    const QString dostawca = vynValue(&zamowienie, QStringLiteral("FK_KNT"));
    TAppMapa wartosci{{QStringLiteral("FK_KNT"), dostawca},
                      {QStringLiteral("FK_KNT2_"), dostawca},
                      {QStringLiteral("FK_WLT"), vynValue(&zamowienie, QStringLiteral("FK_WLT"))},
                      {QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PZ")))}};
    TAppMapa lokalne;
    int g = 0;
    const int wynik = vyn::views::WTransakcji(*this, [&] {
        g = zew::formularzNaglowka(false, kZero, params ? params : &lokalne, &wartosci, owner);
        if (g <= 0)
            return g;
        return AppLog::Procedura(
            IDX("SPI_P_DPZ_DOSTAWA_Z_ZAMOWIENIA"),
            {{kZamowienie, QString::number(id)}, {QStringLiteral("PI_DEW_ID_DOSTAWA"), QString::number(g)}});
    });
    if (g <= 0)
        return g == 0 && wynik < 0 ? wynik : g;
    // Rolled back: the receipt is gone, the procedure's refusal (or the failed commit) is the answer.
    if (wynik <= 0)
        return wynik;
    bool usuniety = false;
    sprawdzPozycje(*dew, g, owner, usuniety);
    return usuniety ? 0 : g;
}

int LogZew::ZaliczkaZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPRAWNIENIA_MODULY")))
        return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
    const bool finalna = vynIntValue(params, QStringLiteral("FAKTURA_FINALNA"), 0) == 1;
    const QString klucz = QString::number(id);
    if (finalna) {
        if (const int stan =
                AppLog::Procedura(IDX("SPI_P_DEW_ZO_STATUS"), {{QStringLiteral("PI_ID_DEW_ZAMOWIENIE"), klucz}});
            stan <= 0)
            return stan;
    }
    const TAppMapa widok = wiersz(AppIF ? AppIF->Views.Val(IDX("MI_DEWZO")) : nullptr, klucz);
    if (vynValue(&widok, QStringLiteral("ZREALIZOWANO")) == AppLog::kJeden)
        return Blad(iZREALIZOWANE, QString(), vynKmn::kmnInformacja);
    if (finalna && vynValue(&widok, QStringLiteral("REZERWACJA_PROCENT")) != QLatin1String("100"))
        return Blad(iREZERWACJA_FINALNA, QString(), vynKmn::kmnInformacja);
    TLog *dew = dokumenty();
    if (!dew)
        return -1;

    int f = 0;
    const int wynik = vyn::views::WTransakcji(*this, [&] {
        const TAppMapa zamowienie = naglowek(id);
        int rodzaj = LogCommon::DokumentSystemowy(QStringLiteral("FZA"));
        if (finalna) {
            const QString kraj = kontrahenta(zamowienie, "FK_KNT2_", "KRAJ_STATUS", kZero);
            rodzaj = wybierzRodzaj(LogCommon::DokumentSystemowy(kodFinalnej(kraj)), owner);
        }
        if (rodzaj < 1)
            return 0;
        TAppMapa w = wartosciFaktury(zamowienie, rodzaj);
        TAppMapa p{{QStringLiteral("WYBOR_DOKUMENTU"), kZero},
                   {QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden},
                   {QStringLiteral("FAKTURA_FINALNA"), finalna ? AppLog::kJeden : kZero}};
        f = dew->Dodaj(&p, &w, owner);
        if (f <= 0)
            return f;
        const QString faktura = QString::number(f);
        int r = AppLog::Procedura(
            finalna ? IDX("SPI_P_DEW_FAK_FINALNA") : IDX("SPI_P_DEW_FAK_ZALICZKA"),
            {{kZamowienie, klucz},
             {QStringLiteral("PI_DEW_ID_FAKTURA"), faktura},
             {QStringLiteral("PI_UZT_ID"), AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : kZero}});
        if (finalna || r <= 0)
            return r;
        r = oknoZaliczek(f, owner);
        if (r <= 0)
            return r;
        AppLog::Procedura(IDX("SPI_P_DEW_WARTOSC"), {{QStringLiteral("PI_DEW_ID"), faktura}});
        TAppMapa pz, wz;
        return TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kZatwierdzDokument, &pz, owner, f, &wz);
    });
    if (wynik <= 0 || f <= 0)
        return wynik;
    if (finalna) {
        bool usuniety = false;
        const int pozycje = sprawdzPozycje(*dew, f, owner, usuniety);
        return pozycje >= 1 ? f : pozycje;
    }
    TAppMapa pa, wa;
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kAkcjaPoZatwierdzeniu, &pa, owner, f, &wa);
    return wynik;
}
