// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMgzLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogMgz.h"
#include "uWhsSloty.h"
#include "uvynInterface.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Both constructors differ only in how the base list is made; the controls come from the shared
// zbuduj, so a change there reaches both ways of opening the list.
TfmMgzLst::TfmMgzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMgzLst::TfmMgzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMgzLst::~TfmMgzLst() = default;

// Builds what does not depend on the parameters: columns, sorting, the collector button and an
// empty tab for locations. Conditions and the title wait for AfterCreate, the contents of the tab
// for RamkiZalezne.
void TfmMgzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMgzLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"KOD", 150},
                     {"SYGNATURA", 70},
                     {"RODZAJ_TEXT", 120},
                     {"CENY_SPRZEDAZY_ALGORYTM_TEXT", 250},
                     {"OPIS", 200, false},
                     {"MAGAZYN_ZAMOWIEN", 80, true, true, "erNieTak"},
                     {"MAGAZYN_CZESCI", 80, true, true, "erNieTak"},
                 });
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "KOD", {}, {true, false});
    // The sort key is looked up by name among the columns, so it has to come after DodajKolumny
    // and "KOD" has to stay in the list above.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});

    sbKolektor = vyn::views::przycisk(paButtons, static_cast<QBoxLayout *>(paButtons->layout()),
                                      {"sbKolektor", "Kolektor", "Eksport listy magazynów na kolektor", false});
    // The form is the context object of the connection, so Qt drops the connection when the form
    // is destroyed and the lambda cannot run on a dead one.
    connect(sbKolektor, &QToolButton::clicked, this, [this] { sbKolektorClick(); });

    tsLokalizacje = new QWidget(pcDetails);
    tsLokalizacje->setObjectName(QStringLiteral("tsLokalizacje"));
    auto *uklad = new QVBoxLayout(tsLokalizacje);
    uklad->setContentsMargins(0, 0, 0, 0);
    // Inserted in front of the tabs already there and made current, so the locations are what the
    // user sees first.
    pcDetails->insertTab(0, tsLokalizacje, QStringLiteral("Lokalizacje"));
    pcDetails->setCurrentIndex(0);
}

// Adds a condition to the main list's data that comes from the program, not from a filter set by
// the user.
void TfmMgzLst::warunekStaly(const QString &pole, int op, const QString &wartosc)
{
    rdMain->Conditions.insert(
        {pole, TvynDbWhereConditions(vynSqlGlobal::vynWhereOperators(op), wartosc, QString(), false, false)});
}

// Parameters and rights become conditions here, before the base's AfterCreate, so that the base
// already finds them, the title and the refresh setting in place.
void TfmMgzLst::AfterCreate()
{
    const QString bez = parametr(QStringLiteral("BEZ_MGZ_ID")).trimmed();
    // BEZ_MGZ_ID leaves one warehouse out: "12" gives ID not equal to 12. The text must parse as a
    // whole number before it may enter the condition; anything else is logged and ignored, and the
    // list then shows that warehouse too.
    if (!bez.isEmpty()) {
        bool liczba = false;
        bez.toLongLong(&liczba);
        if (liczba)
            warunekStaly(QStringLiteral("ID"), vynSqlGlobal::woNotEqual, bez);
        else
            IF->Log->Warning(QStringLiteral("TfmMgzLst: BEZ_MGZ_ID '") + bez
                             + QStringLiteral("' nie jest liczbą - pominięty"));
    }
    // Without the right, only warehouses with MAGAZYN_CZESCI 0 are listed, in line with
    // LogMgz::Mgz_Lista_Magazynow_Where.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_MCZ"), QString()))
        warunekStaly(QStringLiteral("MAGAZYN_CZESCI"), vynSqlGlobal::woEqual, QStringLiteral("0"));
    sbKolektor->show();
    SetParam(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), QStringLiteral("1"));
    // A title given by the caller is kept.
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA MAGAZYNÓW · "));
    TxfmLista::AfterCreate();
}

// Ties the locations list to the selected warehouse. The tab manager is created on the first call
// and kept for later ones; a hidden tab gets no frame.
void TfmMgzLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int zakladka = LogCommon::GetTabIndex(pcDetails, tsLokalizacje);
    if (!AppIF || !pcDetails->isTabVisible(zakladka))
        return;
    const int n = AppIF->IConst(QStringLiteral("MI_LKL"));
    if (!AppIF->ListFrames.Val(n))
        return;   // the locations list is not registered yet
    // The detail list is joined to the main one by this pair: its field FK_LKL_MGZ against the ID
    // of the current row of dsMain.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LKL_MGZ")},
                             {QStringLiteral("_@TITLE"), QStringLiteral(" · LOKALIZACJE· ")}};
    Zakladki->RejestrujRamke(dsMain.get(), n, n, n, parametry, tsLokalizacje, zakladka, QStringLiteral("ID"));
}

void TfmMgzLst::sbKolektorClick()
{
    if (!LogicObject)
        return;
    TAppMapa parametry;
    TAppMapa wynik;
    // The id is 0 because the export covers the whole warehouse list, not the selected row. The
    // outcome is not examined here, since the operation tells the user itself.
    LogicObject->Operacja(sloty::mgz::kEksportMagazynyKolektor, &parametry, this, 0, &wynik);
}
