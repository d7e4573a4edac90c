// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrwWykEdc.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uMchPomoc.h"

#include <QLabel>

namespace {

using K_SRWWYKEDC = TfrSrwBaza::Kontrolka;
using M_SRWWYKEDC = TfrSrwBaza::Miejsce;

// The first item of each row is the order's column and also the key of its value. WczytajWartosci,
// ParametryWyboru and Wybierz below compare with the same names, so a column renamed here has to
// be renamed there as well.
const TfrSrwBaza::Pole kPolaSrwWykEdc[] = {
    {"FK_SRW_MSZ", K_SRWWYKEDC::WyborBezPrzyciskow, M_SRWWYKEDC::Naglowek, "Obiekt", "Obiekt", IDX("MI_MSZ"), true,
     "KOD_NAZWA"},
    {"DATA_WYKONANIA", K_SRWWYKEDC::DataCzas, M_SRWWYKEDC::Kolumna1, "DataWykonania", "Data wykonania"},
    {"STATUS", K_SRWWYKEDC::Status, M_SRWWYKEDC::Kolumna1, "Status", "Status"},
    {"FK_SRW_PRC_ODEBRAL", K_SRWWYKEDC::Wybor, M_SRWWYKEDC::Kolumna1, "Odebral", "Odebrał", IDX("MI_PRC"), false,
     "KOD"},
    {"PRIORYTET", K_SRWWYKEDC::TekstDoOdczytu, M_SRWWYKEDC::Kolumna2, "Priorytet", "Priorytet"},
    {"FK_SRW_KNT", K_SRWWYKEDC::Wybor, M_SRWWYKEDC::Kolumna2, "Wykonawca", "Wykonawca", IDX("MI_KNT"), false, "KOD"},
    {"FK_SRW_SZG", K_SRWWYKEDC::WyborBezPrzyciskow, M_SRWWYKEDC::Awaria, "Numer", "Numer", IDX("MI_SZG"), false,
     "NUMER"},
    {"FK_SRW_DZL_AWARIA", K_SRWWYKEDC::WyborBezPrzyciskow, M_SRWWYKEDC::Awaria, "Awaria", "Awaria", IDX("MI_DZL"),
     false, "OPIS"},
    {"FK_SRW_SAW", K_SRWWYKEDC::Wybor, M_SRWWYKEDC::Awaria, "Skutek", "Skutek", IDX("MI_SAW"), false, "NAZWA",
     " WYBIERZ SKUTEK AWARII "},
    {"FK_SRW_PAW", K_SRWWYKEDC::Wybor, M_SRWWYKEDC::Awaria, "Przyczyna", "Przyczyna", IDX("MI_PAW"), false, "NAZWA",
     " WYBIERZ PRZYCZYNĘ AWARII "},
    {"UWAGI", K_SRWWYKEDC::Memo, M_SRWWYKEDC::Uwagi, "Uwagi", "Uwagi"},
};

// The tab "Wykonawcy" is never shown and has no list.
const TfrSrwBaza::Zakladka kZakladkiSrwWykEdc[] = {
    {"Czynnosci",
     "Czynności",
     "lciCzynnosciDoWykonania",
     IDX("MI_SRWDZLZAL"),
     IDX("MI_SRWDZL"),
     IDX("MI_SRWDZL"),
     "FK_SDZ_SRW",
     {{"_@TITLE", "Czynności do wykonania"}, {"_NO_EDIT_FORM", "1"}}},
    {"Czynnosci",
     "Czynności",
     "lciCzynnosciZalecane",
     IDX("MI_DZCSRW"),
     IDX("MI_SRWDZL"),
     IDX("MI_DZCSRW"),
     "FK_SZD_SRW",
     {{"_@TITLE", "Czynności zalecane po wykonaniu zlecenia"}, {"_NO_EDIT_FORM", "1"}, {"_@MULTISELECT", "1"}}},
    {"Realizacja",
     "Realizacja",
     "lciRealizacja",
     IDX("MI_SCS"),
     IDX("MI_SCS"),
     IDX("MI_SCS"),
     "FK_SCS_SRW",
     {{"_@TITLE", " · Czas realizacji · "}, {"_@HIDE_TITLE", "1"}},
     true},
    {"Czesci",
     "Części",
     "lciCzesci",
     IDX("MI_SCZ"),
     IDX("MI_SCZ"),
     IDX("MI_SCZ"),
     "FK_SCZ_SRW",
     {{"_@TITLE", "Części do wykonania zlecenia"}, {"AKCJA_WYKONAJ", "1"}},
     true},
    {"Koszty",
     "Koszty",
     "lciKoszty",
     IDX("MI_SSZ"),
     IDX("MI_SSZ"),
     IDX("MI_SSZ"),
     "FK_SSZ_SRW",
     {{"_@HIDE_TITLE", "1"}, {"AKCJA_WYKONAJ", "1"}},
     true,
     true},
    {"Przestoje",
     "Przestoje",
     "lciPrzestoje",
     IDX("MI_SPS"),
     IDX("MI_SPS"),
     IDX("MI_SPS"),
     "FK_SPS_SRW",
     {{"_@TITLE", " · Przestoje · "}, {"_@HIDE_TITLE", "1"}, {"RZECZYWISTY", "1"}},
     true},
};

// In the order of the kinds' numbers: 0 "Naprawa", 1 "Przegląd", 2 "Remont", 3 "Konserwacja". An
// order with TYP 2 therefore belongs to the REMONTU text, and the rows must not be sorted in
// another way.
const char *const kTytulySrwWykEdc[4] = {"Wykonanie zlecenia NAPRAWY Nr ", "Wykonanie zlecenia PRZEGLĄDU Nr ",
                                         "Wykonanie zlecenia REMONTU Nr ", "Wykonanie zlecenia KONSERWACJI Nr "};

const QString kOdebral = QStringLiteral("FK_SRW_PRC_ODEBRAL");

}   // namespace

TfrSrwWykEdc::TfrSrwWykEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSrwBaza(indeks, edycja, id, wartosci, params, owner, kPolaSrwWykEdc, kZakladkiSrwWykEdc,
                 QStringLiteral("Na podstawie awarii"))
{
    stxTytul->setText(QStringLiteral(" · WYKONAJ ZLECENIE· "));
}

TfrSrwWykEdc::~TfrSrwWykEdc() = default;

// The base method runs first, since the title, the status and the failure group all work on the
// order and the controls it leaves ready.
void TfrSrwWykEdc::BeforeShow()
{
    TfrSrwBaza::BeforeShow();
    UstawTytulZlecenia(kTytulySrwWykEdc);
    // The status the order had when its execution began: the execution's own transaction has moved
    // a planned order on already, the view on the main connection still shows it planned.
    QString status = AppLog::vynValue(&Zlecenie, QStringLiteral("STATUS"));
    // Overwrites the status taken from Zlecenie with the one the view shows for this key. Without
    // the interface or the view, the value from Zlecenie stands.
    if (TvynView *widok = AppIF ? AppIF->Views.Val(LogicIndex) : nullptr)
        widok->SelectFieldPk(status, QStringLiteral("STATUS"), PkValue);
    // An order that was still planned (0) opens with the status preset to 2, executed, which the
    // user may change back. An empty or unreadable status becomes -1 through the default, so it is
    // not mistaken for planned, and an order with status 1 keeps what it has.
    if (vyn::rtl::StrToIntDef(status, -1) == 0 && Kontrolki)
        Kontrolki->SetValueToControl(QStringLiteral("STATUS"), QStringLiteral("2"));
    PokazAwarie();
    SetFormWeightAndHeight();
    // Comes after SetFormWeightAndHeight so that the height of 700 prevails; the width computed
    // there is kept.
    resize(width(), 700);
}

// The base method collects the controls' values into the map; the steps after it correct that map
// before the order is saved. Run in the opposite order, the base could write the controls' values
// over the corrections.
void TfrSrwWykEdc::WczytajWartosci(TMapa *wartosci)
{
    TfrSrwBaza::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // The date of execution goes only with status 2. If the user enters a date and then sets the
    // status to 1, the date is saved as null.
    if (AppLog::vynValue(wartosci, QStringLiteral("STATUS")) != QLatin1String("2"))
        (*wartosci)[QStringLiteral("DATA_WYKONANIA")] = AppLog::kNull;
    // Both columns are references to other rows. An absent value reads as 0 here, and anything
    // below 1 is turned into null, since 0 or -1 would name no employee or contractor.
    for (const QString &klucz : {kOdebral, QStringLiteral("FK_SRW_KNT")})
        if (AppLog::vynIntValue(wartosci, klucz, 0) < 1)
            (*wartosci)[klucz] = AppLog::kNull;
    static const char *const opcjonalne[] = {"FK_SRW_DZL_AWARIA", "FK_SRW_SAW", "FK_SRW_PAW", "FK_SRW_SZG"};
    // The failure's references may be left empty, for instance on an order without a failure
    // report; empty text becomes null so that it is not saved as a key.
    mch::PusteNaNull(wartosci, opcjonalne);
    // Neither column has a control in kPolaSrwWykEdc, so their values are carried over from the
    // loaded order.
    for (const QString &klucz : {QStringLiteral("TYP"), QStringLiteral("UZT_ID")})
        (*wartosci)[klucz] = AppLog::vynValue(&Zlecenie, klucz);
}

// Fills in the restrictions for the list window of one field. Fields other than these two get no
// extra parameter here, and the base version is not called.
void TfrSrwWykEdc::ParametryWyboru(const QString &pole, TMapa &params) const
{
    if (pole == kOdebral) {
        for (const char *klucz : {"TYLKO_AKTYWNI", "NIE_SYSTEMOWY", "PRACOWNICY_UR"})
            params[QString::fromLatin1(klucz)] = QStringLiteral("1");
    } else if (pole == QLatin1String("FK_SRW_KNT")) {
        params[QStringLiteral("_@NO_SYS_RECORDS")] = QStringLiteral("1");
    }
}

// Lets the base method do the choosing, then checks the employee who took the work over. With 5 in
// the field and an inactive 9 chosen, the field goes back to 5. Other fields and other buttons
// pass straight through.
void TfrSrwWykEdc::Wybierz(const QString &pole, int przycisk)
{
    TvynEditId2 *odebral = Wybor(kOdebral);
    // Button 0 is the one whose result is checked; the rest go to the base unchanged, as does a
    // call made when the binding or the interface is missing.
    if (pole != kOdebral || przycisk != 0 || !odebral || !AppIF) {
        TfrSrwBaza::Wybierz(pole, przycisk);
        return;
    }
    const int przed = odebral->GetId();
    TfrSrwBaza::Wybierz(pole, przycisk);
    const int wybrany = odebral->GetId();
    // Nothing new was chosen, so there is nothing to check: an employee already on the order stays
    // even if no longer active.
    if (wybrany == przed)
        return;
    if (!mch::PracownikAktywny(wybrany)) {
        // The earlier value is put back only if it was a real key; otherwise the field returns to
        // null with an empty text, because ChangeId needs a row to show.
        if (przed > 0)
            odebral->ChangeId(przed);
        else
            odebral->SetNullId(QString());
    }
}

#include "moc_ufrSrwWykEdc.cpp"
