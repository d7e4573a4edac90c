// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMRPPv.h"

#include "uDmdSloty.h"
#include "EditItem.h"
#include "Identifiers.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppData.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxPolaPivota.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QToolButton>

namespace w = vyn::widgets;
using w::PivotArea;

namespace {

using namespace pv;
using enum w::PivotArea;

constexpr auto Il = pv::obDane;   // a quantity: only the filter and data areas

// In the order of the default layout's area indexes; first the days across the columns, after the
// base's date fields there.
const TxPolePivota kPola[] = {
    {.nazwa = "", .kolumna = "", .obszar = Column, .indeks = 2, .data = &TxfmPivot::pvMainFieldData_Dzien},
    {"pvfKOD", "KOD", Row, 0},
    {"pvfPB", "PB", Data, 0, Il},
    {"pvfILOSC", "ILOSC", Data, 1, Il},
    {"pvfNAZWA", "NAZWA", Filter, 2},
    {"pvfJM", "JM", Filter, 3},
    {"pvfKOD_U_DOSTAWCY", "KOD_U_DOSTAWCY", Filter, 4},
    {"pvfGPRUZ_KOD", "GPRUZ_KOD", Filter, 5},
    {"pvfKPR_SYMBOL", "KPR_SYMBOL", Filter, 6},
    {"pvfKNT_KOD", "KNT_KOD", Filter, 7},
    {"pvfKNT_NAZWA", "KNT_NAZWA", Filter, 8},
    {"pvfPD", "PD", Filter, 9, Il},
    {"pvfPP", "PP", Filter, 10, Il},
    {"pvfSTAN_MIN", "STAN_MIN", Filter, 11},
    {"pvfSZ", "SZ", Filter, 12, Il},
    {"pvfOPIS", "OPIS", Filter, 13},
    {"pvfZAMAWIAC_PO", "PRD_ZAMAWIAC_PO", Filter, 14},
};

// The sort candidates in their order (after the base's date fields).
const char *const kSortowane[] = {"pvfKOD",     "pvfNAZWA",     "pvfJM",   "pvfKOD_U_DOSTAWCY",
                                  "pvfKNT_KOD", "pvfKNT_NAZWA", "pvfPB",   "pvfPD",
                                  "pvfPP",      "pvfSZ",        "pvfOPIS", "pvfSTAN_MIN"};
// The drill-down columns shown with the quantity editor.
const char *const kIlosci[] = {"pvfILOSC", "pvfPB", "pvfPD", "pvfPP", "pvfSZ", "pvfSTAN_MIN"};

}   // namespace

TfmMRPPv::TfmMRPPv(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner)
{
    setObjectName(QStringLiteral("fmMRPPv"));
    // Needs the button panel and the date controls of the base form, so it runs after the base
    // constructor; the other constructor does the same.
    zbudujPrzycisk();
}

TfmMRPPv::TfmMRPPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmMRPPv"));
    zbudujPrzycisk();
}

TfmMRPPv::~TfmMRPPv() = default;

void TfmMRPPv::zbudujPrzycisk()
{
    // The panel is the button's parent and deletes it, so the destructor has nothing to free.
    sbEdytujParametry = new QToolButton(paButtons);
    sbEdytujParametry->setObjectName(QStringLiteral("sbEdytujParametry"));
    sbEdytujParametry->setText(QStringLiteral("Parametry"));
    sbEdytujParametry->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Position 0 puts the button ahead of the base's own; with a layout of another kind it stays a
    // child of the panel without being placed.
    if (auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout()))
        uklad->insertWidget(0, sbEdytujParametry);
    connect(sbEdytujParametry, &QToolButton::clicked, this, &TfmMRPPv::sbEdytujParametryClick);
    // The period comes only from the parameters.
    for (QWidget *k : std::initializer_list<QWidget *>{ckOd, ckDo, dtOd, dtDo})
        if (k)
            k->setVisible(false);
}

// The base goes first, and the fields, filters and sort lists are added on top of what it has set
// up.
void TfmMRPPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · MRP · "));
    DateField = QStringLiteral("DATA");
    const QString login = AppData ? AppData->Wartosci()[QStringLiteral("ID")] : QString();
    // Limits the pivot to the current login's rows. Without a login the key becomes -1 instead of
    // the condition being left out, which would show the results of all logins.
    rdMain->Conditions.insert(
        {QStringLiteral("FK_MWN_LGW"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, login.isEmpty() ? QStringLiteral("-1") : login, QString(), false,
                               false)});
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    // Maps each field name to its index. The at() calls below throw for a name that is not in
    // kPola, so a field renamed there has to be renamed in kSortowane as well.
    const std::map<QString, int> pola = DodajPolaTabeli(kPola);
    for (const char *nazwa : kSortowane)
        SortFields.push_back(pola.at(QLatin1String(nazwa)));
    SortByFields.push_back(pola.at(QStringLiteral("pvfILOSC")));
    // These names are not looked up in the map, so one that is missing from kPola would go
    // unnoticed here.
    for (const char *nazwa : kIlosci)
        FieldSettings[QLatin1String(nazwa)] = edytory.get(QStringLiteral("cxerIlosc"));
    CountField = QStringLiteral("pvfKOD");
    SumFields = {QStringLiteral("pvfILOSC")};
}

// Starts a complete new run through LogMRP::MRP, which opens the parameter dialog itself; the
// empty map only fills the argument. This pivot is normally open at that point, so ShowResults can
// activate it instead of creating another.
void TfmMRPPv::sbEdytujParametryClick()
{
    TAppMapa puste;
    TLog::OperacjaObiektu(IDX("MI_MRP"), sloty::mrp::kMRP, &puste, this, 0, nullptr);
}
