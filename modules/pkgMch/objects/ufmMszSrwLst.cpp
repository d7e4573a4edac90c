// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszSrwLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uMchListy.h"
#include "uMchRejestracja.h"
#include "uvynDbControls2.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

namespace {

using mch::TZakladka;

// The columns of V_MASZYNY_SERWIS in the grid's order: the shown ones first.
const std::vector<mch::TKolumna> kKolumnyMszSrwLst = {
    {"ID", 60, false, false},
    {"KOD", 100},
    {"NAZWA", 200},
    {"NUMER_FABRYCZNY", 100},
    {"KNT_KOD", 100},
    {"ZPR_KOD", 100},
    {"TPR_KOD", 100},
    {"DEW_KOD", 100},
    {"DEW_KNT_KOD", 100},
    {"PRD_OPIS", 200},
    {"ZM1_WARTOSC", 100},
    {"ZM2_WARTOSC", 100},
    {"ZM3_WARTOSC", 100},
    {"ZM4_WARTOSC", 100},
    {"ZM5_WARTOSC", 100},
    {"ZM6_WARTOSC", 100},
    {"ZM7_WARTOSC", 100},
    {"ZM8_WARTOSC", 100},
    {"ZM9_WARTOSC", 100},
    {"ZM10_WARTOSC", 100},
    {"RODZAJ_TXT", 80, false},
    {"TMS_NAZWA", 150, false},
    {"GMS_NAZWA", 150, false},
    {"LMS_KOD", 100, false},
    {"KOD_KRESKOWY", 100, false},
    {"DATA_ZAKUPU", 80, false},
    {"DATA_ODBIORU", 80, false},
    {"NUMER_DEKLARACJI_ZGODNOSCI", 150, false},
    {"NUMER_UDT", 150, false},
    {"DATA_DOPUSZCZENIA", 80, false},
    {"NUMER_INW", 100, false},
    {"ROK_PRODUKCJI", 80, false},
    {"KNT_NAZWA", 200, false},
    {"DATA_GWARANCJI", 80, false},
    {"DATA_WYCOFANIA", 80, false},
    {"PRIORYTET", 60, false},
    {"OPIS", 250, false},
    {"ZPRPZ_DATA_ROZPOCZECIA", 80, false},
    {"ZPRPZ_DATA_ZAKONCZENIA", 80, false},
    {"ZPR_DATA_WYSTAWIENIA", 80, false},
    {"ZPR_SERIA", 100, false},
    {"ZPR_UWAGI", 200, false},
    {"ZPR_NUMER_WEWNETRZNY", 100, false},
    {"TPR_NAZWA", 200, false},
    {"DEW_DATA_WYSTAWIENIA", 80, false},
    {"DEW_KNT_NAZWA", 200, false},
    {"PRT_NUMER_PARTII", 100, false},
    {"PRD_KOD", 100, false},
    {"PRD_NAZWA", 200, false},
};

// The object's tabs in page order; those of the maintenance side only stay hidden and empty. The
// activities are the object's own (MI_MDZ by FK_MDZ_MSZ), as the object form shows them.
const std::vector<TZakladka> kZakladkiMszSrwLst = {
    {"ts1", "Specyfikacja", "", "", "", "", {}, TZakladka::Nigdy},
    {"ts2", "Części", "MI_M2P", "MI_M2P", "MI_M2P", "FK_M2P_MSZ", {}},
    {"ts3", "Pracownicy", "MI_MPR", "MI_MPR", "MI_MPR", "FK_MPR_MSZ", {}},
    {"ts4",
     "Wydania",
     "MI_DPZMSZ",
     "-1",
     "MI_DPZMSZ",
     "FK_DPZ_MSZ",
     {{"_@TITLE", " · Wydane materiały eksploatacyjne · "}, {"_@DISABLE_EDITING", "1"}}},
    {"tsSzg", "Zgłoszenia", "MI_SZGZAL", "MI_SZG", "MI_SZG", "FK_SZG_MSZ", {{"_@TITLE", " · Zgłoszenia · "}}},
    {"tsSrw", "Zlecenia", "MI_SRWZAL", "MI_SRW", "MI_SRW", "FK_SRW_MSZ", {{"_@TITLE", " · Zlecenia · "}}},
    {"tsLcz", "Liczniki", "", "", "", "", {}, TZakladka::Nigdy},
    {"tsLwp", "Odczyty liczników", "", "", "", "", {}, TZakladka::Nigdy},
    {"tsMzm", "Zamienniki", "", "", "", "", {}, TZakladka::Nigdy},
    {"tsUslugi", "Usługi", "", "", "", "", {}, TZakladka::Nigdy},
    {"tsPowiazania", "Komponenty", "", "", "", "", {}, TZakladka::Nigdy},
    {"tsDzialania", "Czynności", "MI_DZLMSZ", "MI_MDZ", "MI_MDZ", "FK_MDZ_MSZ", {{"_@TITLE", " · Czynności · "}}},
    {"tsWydaniaZwroty",
     "Wydania/Zwroty",
     "MI_MSZDMP",
     "-2",
     "MI_MSZDMP",
     "FK_DMP_MSZ",
     {{"_@TITLE", " · Wydania/zwroty · "}, {"_@HIDE_BUTTONS", "1"}}},
};

}   // namespace

// Both constructors differ only in how the base receives its parameters; the columns, tabs and
// buttons come from zbuduj in either case.
TfmMszSrwLst::TfmMszSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMszSrwLst::TfmMszSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMszSrwLst::~TfmMszSrwLst() = default;

// Builds the fixed parts of the form. Nothing here depends on the opener's parameters; those are
// first handled in AfterCreate.
void TfmMszSrwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMszSrwLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, kKolumnyMszSrwLst);
    // kZakladkiMszSrwLst is used three times: here to make the pages, in AfterCreate to decide
    // which are shown, and in RamkiZalezne to attach their lists. A tab added to the table is
    // therefore picked up by all three steps.
    mch::DodajZakladki(*this, kZakladkiMszSrwLst);
    // Adding and cloning are taken away in both places that offer them. The buttons and the menu
    // actions are separate objects, so hiding only one pair would leave the other usable.
    for (QToolButton *b : {sbDodaj, sbKlonuj})
        b->hide();
    for (QAction *a : {miDodajRekord, miKlonujRekord})
        a->setVisible(false);
    // The print button is shown explicitly and connected here to the print of this list.
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

// Prepares the title and the tabs before the base's own AfterCreate, which runs last.
void TfmMszSrwLst::AfterCreate()
{
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · PRODUKTY · "));
    mch::PokazZakladki(*this, kZakladkiMszSrwLst);
    // The first page in the table, ts1, is marked Nigdy and stays hidden, so the first page with a
    // list behind it, ts2, is made current. It is looked up by object name, so renaming ts2 in the
    // table means changing it here as well.
    pcDetails->setCurrentWidget(pcDetails->findChild<QWidget *>(QStringLiteral("ts2")));
    TxfmLista::AfterCreate();
}

// The base runs first, then the variable columns get their captions. The columns themselves exist
// since zbuduj, so only their captions and visibility are still open at this point.
void TfmMszSrwLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    UstawCaptionyDlaKolumnZmiennych();
}

// Uses the same table that made the pages, so each list is matched to its page through the same
// row.
void TfmMszSrwLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, kZakladkiMszSrwLst);
}

void TfmMszSrwLst::RejestrujKontrolkiWarunkowe()
{
    // The map is empty, yet a set is still created and bound to View, so WhereControls is not null
    // even though it holds no control.
    WhereControls = std::make_unique<TvynDbWhereControls2>(TvynDbWhereControlMap2{}, View);
}

void TfmMszSrwLst::sbDrukujClick()
{
    const int id = BiezaceId();
    // An id below 1 means that there is no current object, so the print is not started. With the
    // focus on object 25, the card is printed for id 25.
    if (id < 1)
        return;
    TAppMapa parametry;
    // The parameter map is passed empty; the card is chosen by the print's name and the object by
    // its id.
    MchDrukuj("PI_MSZPRN", id, this, &parametry);
}

void TfmMszSrwLst::UstawCaptionyDlaKolumnZmiennych()
{
    // The work is done by the inherited method; this one gives BeforeShow and outside callers a
    // name for it.
    UstawKolumnyZmiennych();
}

#include "moc_ufmMszSrwLst.cpp"
