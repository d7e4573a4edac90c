// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPdkLst.h"

#include "Convert.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Lists batches that can be reserved and turns the focused one into a reservation for a document
// line or an issue line. Both constructors build the grid and the button through zbuduj;
// AfterCreate then reads the host's parameters, fixes the reservation mode and narrows the query.
// The button and the double click both end in Rezerwuj, which differs only by one entry in the
// values map. It reads the quantities from the views, fills in the missing values and hands them
// to the reservation logic.
const QString kKorekta = QStringLiteral("KOREKTA");
// Carries the KOREKTA text on to the reservation logic: among the values when the operation is
// run, in a separate map when Dodaj is called.
const QString kIloscZablokowana = QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA");
// Chooses the path inside Rezerwuj: "1" runs the operation of the reservation logic, anything
// else, an absent key included, calls its Dodaj.
const QString kFormatka = QStringLiteral("REZERWUJ_FORMATKA");

// A quantity as a number; empty or non-numeric text counts as 0.
double liczba(const QString &tekst)
{
    return vyn::rtl::StrToFloatDef(tekst.trimmed(), 0.0);
}

// One field of row id of the view of identifier n; "0" when nothing is read.
QString wartoscWidoku(int n, const QString &pole, const QString &id)
{
    // Stays empty when there is no application interface, no such view or no value; the return
    // below turns that into "0", so callers can always parse the result. An id that is not a
    // number is looked up as 0.
    QString wartosc;
    if (TvynView *widok = AppIF ? AppIF->Views.Val(n) : nullptr)
        widok->SelectFieldPk(wartosc, pole, QString::number(vyn::rtl::StrToIntDef(id, 0)));
    wartosc = wartosc.trimmed();
    return wartosc.isEmpty() ? QStringLiteral("0") : wartosc;
}

void dodajJesliBrak(TAppMapa *mapa, const QString &klucz, const QString &wartosc)
{
    // try_emplace leaves an existing entry alone, so a value the caller of Rezerwuj has already
    // set wins over the computed one.
    mapa->try_emplace(klucz, wartosc);
}

}   // namespace

TfmPdkLst::TfmPdkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPdkLst::TfmPdkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPdkLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPdkLst"));
    cxgrMain->show();
    stxTytul->setText(QStringLiteral(" · LISTA PARTII W MAGAZYNIE · "));
    // The columns have to exist before the sort keys below are set, as those find their columns by
    // name.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"MATERIAL_POWIERZONY", 30, false, false},
                  {"WYPRODUKOWANO", 30, false, false},
                  {"NUMER_PARTII", 100},
                  {"NUMER_PARTII_DOSTAWCY", 100, false},
                  {"TERMIN_WAZNOSCI", 80},
                  {"PRT_ILOSC", 70, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_DYSPOZYCYJNA", 70, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_ZABLOKOWANA", 70, true, true, "cxerIlosc"},
                  {"PRT_BLOKADA", 30, true, true, "erPrtBlokada"},
                  {"SPR_KOD", 100},
                  {"KOD", 100, false},
                  {"SERIA", 64, false},
                  {"DATA_WYSTAWIENIA", 80, false},
                  {"DATA_EWIDENCJI", 80, false},
                  {"KNT_KOD", 150, false},
                  {"KNT_NAZWA", 200, false},
                  {"DEW_SRC_KOD", 100},
                  {"DEW_SRC_DATA_WYSTAWIENIA", 80},
                  {"DEW_SRC_DATA_EWIDENCJI", 80},
                  {"KNT_SRC_KOD", 150},
                  {"KNT_SRC_NAZWA", 200},
                  {"DEW_SRC_DEW_STATUS", 100, true, true, "imDewEtykieta"},
                  {"PRT_KONTROLA_JAKOSCI", 30, true, true, "erPrdKontrolaJakosci"},
                  {"KJK_KOD", 100, false},
                  {"KJK_STATUS", 100, false, true, "erKjkStatus"}});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The batch to issue first comes first: the earliest expiry, then the lowest number.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("TERMIN_WAZNOSCI")), Qt::AscendingOrder},
                         {ZnajdzKolumne(QStringLiteral("NUMER_PARTII")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "NUMER_PARTII", {}, {true, false});
    // The cast is unchecked: paButtons must already have a box layout when this runs.
    sbRezerwuj = vyn::views::przycisk(paButtons, static_cast<QBoxLayout *>(paButtons->layout()),
                                      {"sbRezerwuj", "Rezerwuj", "Rezerwuj asortyment z wybranej partii", true});
    connect(sbRezerwuj, &QToolButton::clicked, this, [this] { sbRezerwujClick(); });
}

void TfmPdkLst::AfterCreate()
{
    TxfmLista::AfterCreate();
    OnRecordDblClick = [this](QObject *) { Dwuklik(); };
    m_trybRozchodu = vyn::rtl::StrToIntDef(parametr(QStringLiteral("DPZ_ID_REZERWUJACY"), QStringLiteral("0")), 0) < 1;
    const auto rowne = [](const QString &wartosc) {
        return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
    };
    // A caller leaving out the product or the warehouse means all of them.
    for (const char *klucz : {"FK_PRD", "FK_MGZ"})
        if (const QString wartosc = ustawKluczParametru(QLatin1String(klucz)); !wartosc.isEmpty())
            rdMain->Conditions.insert({QLatin1String(klucz), rowne(wartosc)});
    // The stock on hand is compared here, not the quantity still free, so a fully reserved batch
    // stays listed and is turned down only in Rezerwuj.
    rdMain->Conditions.insert(
        {QStringLiteral("PRT_ILOSC"),
         TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    rdMain->Conditions.insert({QStringLiteral("STATUS"), rowne(QStringLiteral("2"))});
    rdMain->Conditions.insert(
        {QStringLiteral("KJK_STATUS"),
         TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("-2,1"), QString(), false, false)});
    // The comparison is on the text: only "0", also the default for an absent parameter, keeps the
    // button visible.
    sbRezerwuj->setVisible(parametr(QStringLiteral("TRANSPORT"), QStringLiteral("0")) == u"0");
}

QString TfmPdkLst::propozycja(const QString &brak, const QString &dostepne)
{
    // With 5 missing and 3 available the proposal is "3"; with 2 missing and 3 available it is
    // "2"; with 0 missing it is "3". The original text is returned, so the number is never
    // reformatted.
    const double b = liczba(brak);
    if (b == 0)
        return dostepne;
    return liczba(dostepne) < b ? dostepne : brak;
}

int TfmPdkLst::Rezerwuj(TAppMapa *wartosci)
{
    int wynik = 0;
    const int id = BiezaceId();
    // Kept as text because it is passed on unchanged; the flag below is the parsed form used for
    // decisions here.
    const QString korekta = parametr(kKorekta, QStringLiteral("0"));
    const bool koryguje = vyn::rtl::StrToIntDef(korekta, 0) == 1;
    // Without a focused row nothing is reserved and the result stays 0, yet the refreshes at the
    // end still run.
    if (id >= 1) {
        // The text is passed as the field to read, so a correction asks the view for a sum: with 4
        // free and 3 blocked it gets 7, otherwise 4.
        QString wyrazenie = QStringLiteral("PRT_ILOSC_DYSPOZYCYJNA");
        if (koryguje)
            wyrazenie += QStringLiteral("+PRT_ILOSC_ZABLOKOWANA");
        const QString dostepne = wartoscWidoku(IDX("MI_PDK"), wyrazenie, QString::number(id));
        // A correction skips this check. The refusal returns at once, before the refreshes, since
        // nothing has changed.
        if (liczba(dostepne) <= 0 && !koryguje) {
            if (AppIF)
                AppIF->Kom(QStringLiteral("Wybrana partia nie jest dostępna do rezerwacji."), vynKmn::kmnInformacja, 0);
            return 0;
        }
        dodajJesliBrak(wartosci, QStringLiteral("FK_RZW_PRT"), QString::number(id));
        // The shortage of the line being served, read from the view matching the mode; it caps the
        // proposed quantity below.
        QString brak;
        if (m_trybRozchodu) {
            const QString rbf = parametr(QStringLiteral("RBF_ID_REZERWUJACY"));
            dodajJesliBrak(wartosci, QStringLiteral("FK_RZW_RBF"), rbf);
            brak = wartoscWidoku(IDX("MI_RBF"), QStringLiteral("ILOSC_BRAK"), rbf);
        } else {
            const QString dpz = parametr(QStringLiteral("DPZ_ID_REZERWUJACY"), QStringLiteral("0"));
            dodajJesliBrak(wartosci, QStringLiteral("FK_RZW_DPZ"), dpz);
            brak = wartoscWidoku(IDX("MI_DPZ"), QStringLiteral("ILOSC_BRAK"), dpz);
        }
        dodajJesliBrak(wartosci, QStringLiteral("RZW_ILOSC"), propozycja(brak, dostepne));
        dodajJesliBrak(wartosci, QStringLiteral("DODAJ_ILOSC"), QStringLiteral("1"));
        const int rzw = IDX("MI_RZW");
        if (AppLog::vynValue(wartosci, kFormatka) == u"1") {
            dodajJesliBrak(wartosci, kIloscZablokowana, korekta);
            TAppMapa wynikOperacji;
            // The object id is 0 because the batch travels in the values as FK_RZW_PRT. The
            // operation's own results are not used, only its return value.
            wynik = TLog::OperacjaObiektu(rzw, sloty::rzw::kZarezerwujZPartii, wartosci, this, 0, &wynikOperacji);
        } else {
            TAppMapa dodatkowe{{kIloscZablokowana, korekta}};
            TLog *logika = AppIF ? AppIF->Logs.Val(rzw) : nullptr;
            // -1 marks a reservation logic that could not be found, as distinct from the 0 of
            // nothing done.
            wynik = logika ? logika->Dodaj(&dodatkowe, wartosci, this) : -1;
        }
    }
    // Runs whatever the result was, so the quantities shown match the stock after the attempt. The
    // list of reservations is refreshed only if it is open.
    Refresh(0);
    if (TxfmListaBazowa *rezerwacje = AppIF ? AppIF->OpenLists.Val(IDX("MI_RZW")) : nullptr)
        rezerwacje->Refresh(0);
    return wynik;
}

int TfmPdkLst::RezerwujButton()
{
    TAppMapa wartosci;
    return Rezerwuj(&wartosci);
}

int TfmPdkLst::RezerwujDbClick()
{
    // This single entry is what separates the double click from the button, which passes an empty
    // map.
    TAppMapa wartosci{{kFormatka, QStringLiteral("1")}};
    return Rezerwuj(&wartosci);
}

void TfmPdkLst::Dwuklik()
{
    RezerwujDbClick();
}

void TfmPdkLst::sbRezerwujClick()
{
    RezerwujButton();
}
