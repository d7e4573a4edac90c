// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZsr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uDocSloty.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// Edits and extends an item's production components and keeps their stock reservations in step.
// The constructor binds the slot methods, which callers reach by slot number. They and the edit
// read the component by key, check the state of its item where that matters, and then hand over to
// a picker list, a stored procedure or TLog::Edytuj. An edit first passes the rights and status
// checks, then opens the form; only after it succeeds are the line's reservations released or
// requested, from the values left in the parameter map. SprawdzPoprawnosc compares a new
// consumption with what is already reserved.
constexpr vyn::views::TKomunikat kBledy[] = {
    {LogZsr::iPRODUKCJA_ZAKONCZONA, "Produkcja zakończona - nie można dodać składnika."},
    {LogZsr::iPONIZEJ_REZERWACJI,
     "Korekta faktycznego zużycia surowca poniżej ilości zarezerwowanej wymaga "
     "wcześniejszego zwolnienia rezerwacji."},
};

const QString kZwolnijRezerwacje = QStringLiteral("Dpz_Zwolnij_Rezerwacje");

// A missing column and a blank one are treated alike: both give domyslna, so callers need only one
// fallback.
QString pole(const TvynRecord &wiersz, const char *kolumna, const QString &domyslna = QString())
{
    const auto it = wiersz.find(QLatin1String(kolumna));
    return it == wiersz.end() || it->second.trimmed().isEmpty() ? domyslna : it->second.trimmed();
}

// One column of the record's row by key; empty when it cannot be read.
QString wartoscPola(int identyfikator, bool tabela, const QString &kolumna, const QString &klucz)
{
    TvynView *rekord = !AppIF ? nullptr
        : tabela              ? static_cast<TvynView *>(AppIF->Tables.Val(identyfikator))
                              : AppIF->Views.Val(identyfikator);
    QString wartosc;
    // No such view, no such row and a failed read all end as an empty string; a caller cannot tell
    // them apart from a blank column.
    if (!rekord || rekord->SelectFieldPk(wartosc, kolumna, klucz) <= 0)
        return {};
    return wartosc.trimmed();
}

}   // namespace

LogZsr::LogZsr() : TLog(IDX("MI_ZSR"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    UstawOperacje(sloty::zsr::kZamiennik, &LogZsr::Zamiennik, Polecenie::Edytuj);
    UstawOperacje(sloty::zsr::kDodajSurowiecDoProdukcji, &LogZsr::DodajSurowiecDoProdukcji, Polecenie::Dodaj);
    UstawOperacje(sloty::zsr::kPrzeliczIlosc, &LogZsr::PrzeliczIlosc, Polecenie::Edytuj);
}

QString LogZsr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZSR_ID"));
}

QString LogZsr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledy);
}

int LogZsr::statusPozycji(const QString &pozycja) const
{
    // An item whose status cannot be read counts as finished, so Edytuj and Zamiennik stop with 0
    // instead of changing it.
    bool liczba = false;
    const int status = wartoscPola(IDX("MI_ZPRPZ"), true, QStringLiteral("STATUS"), pozycja).toInt(&liczba);
    return liczba ? status : 4;
}

int LogZsr::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    // Only a changed record is checked; an insert or a delete is accepted with 1 and its map stays
    // untouched.
    if (!edycja || usuwanie || !wartosci)
        return 1;
    // FK_PRD has to be read before it is erased below, because the product's REZERWACJA_PARTII is
    // looked up by it.
    const int produkt = AppLog::vynIntValue(wartosci, QStringLiteral("FK_PRD"), 0);
    const QString partiami =
        wartoscPola(IDX("MI_PRD"), true, QStringLiteral("REZERWACJA_PARTII"), QString::number(produkt));
    // FK_PRD is the view's, never the table's.
    wartosci->erase(QStringLiteral("FK_PRD"));
    const double zuzycie =
        AppLog::vynStrToDouble(AppLog::vynValue(wartosci, QStringLiteral("ILOSC_ZUZYTA"), QStringLiteral("0")), 0);
    // A consumption of 0 passes whatever is reserved, since Edytuj releases the line's
    // reservations after such an edit. Only the exact value "0" exempts the material; when the
    // product's setting cannot be read, the check still runs.
    if (zuzycie <= 0 || partiami == u"0")
        return 1;
    const int linia = AppLog::vynIntValue(wartosci, QStringLiteral("FK_DPZ"), 0);
    QString zarezerwowano;
    TvynView *sumy = AppIF ? AppIF->Views.Val(IDX("MI_RDPSM")) : nullptr;
    if (!sumy
        || sumy->SelectFieldWhere(zarezerwowano, QStringLiteral("RZW_ILOSC"),
                                  QStringLiteral(" WHERE FK_RZW_DPZ = ") + QString::number(linia))
            <= 0)
        zarezerwowano.clear();
    // With 5 reserved, a consumption of 4.5 is refused and one of exactly 5 is accepted. A line
    // without a readable sum counts as having nothing reserved.
    if (AppLog::vynStrToDouble(zarezerwowano.trimmed(), 0) > zuzycie)
        return Blad(iPONIZEJ_REZERWACJI, QString());
    return 1;
}

int LogZsr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString pk = QString::number(id);
    // Rights come before any reading, and the refusing code goes back to the caller unchanged.
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    TvynRecord skladnik;
    if (!Tabela() || Tabela()->SelectRecordPk(&skladnik, pk, true) <= 0)
        return 0;
    // The status is looked up through the stored row's item key, not through anything the caller
    // passed in.
    if (statusPozycji(pole(skladnik, "FK_ZSR_ZPRPZ")) == 4)
        return 0;
    TAppMapa puste;
    // The local map stands in when the caller passes no parameters, so the consumption and the
    // reservation box can be read from p after the form closes.
    TAppMapa &p = params ? *params : puste;
    p[QStringLiteral("TYP_REZERWACJI")] = wartoscPola(IDX("MI_DPZRPR"), false, QStringLiteral("TYP_REZERWACJI"), pk);
    const int wynik = TLog::Edytuj(id, &p, wartosci, owner);
    // A cancelled or failed edit leaves the reservations as they were.
    if (wynik <= 0)
        return wynik;
    const int linia = pole(skladnik, "FK_DPZ", QStringLiteral("0")).toInt();
    // The consumption is taken from p, not from wartosci. A missing key reads as 0 and leads to
    // the release branch, so the form has to leave ILOSC_ZUZYTA there.
    const double zuzycie =
        AppLog::vynStrToDouble(AppLog::vynValue(&p, QStringLiteral("ILOSC_ZUZYTA"), QStringLiteral("0")), 0);
    // What the reservation steps answer does not change the saved edit's result.
    if (zuzycie == 0) {
        // The release is called by name through IF; when no such function is registered, the step
        // is skipped and the edit still counts as done.
        if (IF && IF->Funkcje.Exs(kZwolnijRezerwacje)) {
            TvynParametry linie(QStringLiteral("DPZ.ID"), linia);
            IF->F(kZwolnijRezerwacje, &linie);
        }
    } else if (AppLog::vynValue(&p, QStringLiteral("_REZERWUJ_AUTOMATYCZNIE")) == u"1") {
        TAppMapa rezerwacja{{QStringLiteral("PI_MAX"), QStringLiteral("1")},
                            {QStringLiteral("PI_ILOSC"), QStringLiteral("1")}};
        TAppMapa wynikRezerwacji;
        OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kRezerwacjaAsortymentu, &rezerwacja, owner, linia, &wynikRezerwacji);
    }
    return wynik;
}

int LogZsr::Zamiennik(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    TvynRecord skladnik;
    // The view is read here instead of the table, because FK_PRD, needed for the substitute list
    // below, is a column of the view only.
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_ZSR")) : nullptr;
    if (!widok || widok->SelectRecordPk(&skladnik, QString::number(id), true) <= 0)
        return 0;
    if (statusPozycji(pole(skladnik, "FK_ZSR_ZPRPZ")) == 4)
        return 0;
    TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ZAMIENNIK · ")},
                   {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                   {QStringLiteral("_@FK_VALUE"), pole(skladnik, "FK_PRD")},
                   {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                   {QStringLiteral("MGZ_PRODUKCJA"), QStringLiteral("1")}};
    const int zamiennik = AppIF->fmLista(IDX("MI_ZMNSTN"), true, IDX("MI_ZMN"), IDX("MI_ZMNSTN"), &wybor, owner);
    // The procedure runs only after a real choice; closing the list changes nothing.
    if (zamiennik <= 0)
        return 0;
    return AppLog::Procedura(IDX("SPI_P_DPZ_ZAMIENNIK"),
                             {{QStringLiteral("PI_ID_ZSR"), QString::number(id)},
                              {QStringLiteral("PI_ID_ZMN"), QString::number(zamiennik)}});
}

int LogZsr::DodajSurowiecDoProdukcji(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    constexpr int kBrak = -105;
    TvynRecord skladnik;
    if (!AppIF || !Tabela() || Tabela()->SelectRecordPk(&skladnik, QString::number(id), true) <= 0)
        return kBrak;
    // The item's row is read directly and not through statusPozycji, which would report a missing
    // item as finished. Here a missing item gives -105 and only status 4 gives -201.
    TvynRecord pozycja;
    TvynTable *pozycje = AppIF->Tables.Val(IDX("MI_ZPRPZ"));
    if (!pozycje || pozycje->SelectRecordPk(&pozycja, pole(skladnik, "FK_ZSR_ZPRPZ", QStringLiteral("0")), true) <= 0)
        return kBrak;
    if (pole(pozycja, "STATUS") == u"4")
        return Blad(iPRODUKCJA_ZAKONCZONA, QString());
    TAppMapa wybor{
        {QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ SKŁADNIK, KTÓRY ZOSTANIE WYKORZYSTANY DO PRODUKCJI · ")},
        {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
        {QStringLiteral("FK_MGZ"), QString::number(AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY")))},
        {QStringLiteral("WYDAJ"), QStringLiteral("0")}};
    const int produkt = AppIF->fmLista(IDX("MI_SMG"), true, IDX("MI_PRD"), IDX("MI_SMG"), &wybor, owner);
    if (produkt <= 0)
        return 0;
    // TfmDpzRprLst::DodajRekord takes a positive result as the new component's key and opens its
    // form.
    return AppLog::Procedura(
        IDX("SPI_P_DPZ_RPR_DODAJ"),
        {{QStringLiteral("PI_ZSR_ID"), QString::number(id)}, {QStringLiteral("PI_PRD_ID"), QString::number(produkt)}});
}

int LogZsr::PrzeliczIlosc(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QStringList klucze = vyn::views::KluczeCalkowite(AppLog::vynValue(params, QStringLiteral("ID_LIST")));
    // An empty key list has to stop here, because the query below would otherwise contain IN (),
    // which is not valid SQL.
    if (klucze.isEmpty() || !Tabela())
        return 0;
    const double wyprodukowano = AppLog::vynStrToDouble(
        AppLog::vynValue(params, QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA"), QStringLiteral("0")), 0);
    TvynRecordSet skladniki;
    Tabela()->SelectRecordSet(&skladniki, QStringLiteral(" WHERE ID IN (") + klucze.join(u',') + u')',
                              QStringLiteral("ID"), true);
    for (const TvynRecord &s : skladniki) {
        const double receptura = AppLog::vynStrToDouble(pole(s, "RECEPTURA_ILOSC_SUROWCA", QStringLiteral("0")), 0);
        const double dlaIlosci = AppLog::vynStrToDouble(pole(s, "RECEPTURA_DLA_ILOSCI", QStringLiteral("1")), 1);
        // The recipe gives an amount of material for a number of pieces: 2.5 for 10 with 40
        // produced gives 40 * (2.5 / 10) = 10. A blank RECEPTURA_DLA_ILOSCI counts as 1, and zero
        // or less gives a consumption of 0 instead of a division by zero.
        const double zuzycie = dlaIlosci > 0 ? wyprodukowano * (receptura / dlaIlosci) : 0;
        // QString::number writes a decimal point whatever the user's locale, here with four
        // decimals: 3.33333 is stored as 3.3333.
        TvynRecord zmiana{{QStringLiteral("ILOSC_ZUZYTA"), QString::number(zuzycie, 'f', 4)}};
        QString blad;
        Tabela()->UpdatePk(&zmiana, blad, pole(s, "ID"), false, false);
    }
    return 0;
}
