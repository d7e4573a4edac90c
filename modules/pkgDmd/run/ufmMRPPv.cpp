// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMRPPv.h"

#include "EditItem.h"
#include "Identifiers.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppData.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynRefreshData.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QToolButton>

namespace w = vyn::widgets;
using w::PivotArea;

namespace {

struct PoleMrp
{
    const char *nazwa;
    const char *kolumna;
    PivotArea obszar;
    int indeks;
    bool ilosc;       // a quantity: only the filter and data areas, the quantity editor in the drill-down
    bool sortowane;   // a sort candidate
};

// In the order of the default layout's area indexes.
const PoleMrp kPola[] = {
    {"pvfKOD", "KOD", PivotArea::Row, 0, false, true},
    {"pvfPB", "PB", PivotArea::Data, 0, true, true},
    {"pvfILOSC", "ILOSC", PivotArea::Data, 1, true, false},
    {"pvfNAZWA", "NAZWA", PivotArea::Filter, 2, false, true},
    {"pvfJM", "JM", PivotArea::Filter, 3, false, true},
    {"pvfKOD_U_DOSTAWCY", "KOD_U_DOSTAWCY", PivotArea::Filter, 4, false, true},
    {"pvfGPRUZ_KOD", "GPRUZ_KOD", PivotArea::Filter, 5, false, false},
    {"pvfKPR_SYMBOL", "KPR_SYMBOL", PivotArea::Filter, 6, false, false},
    {"pvfKNT_KOD", "KNT_KOD", PivotArea::Filter, 7, false, true},
    {"pvfKNT_NAZWA", "KNT_NAZWA", PivotArea::Filter, 8, false, true},
    {"pvfPD", "PD", PivotArea::Filter, 9, true, true},
    {"pvfPP", "PP", PivotArea::Filter, 10, true, true},
    {"pvfSTAN_MIN", "STAN_MIN", PivotArea::Filter, 11, false, true},
    {"pvfSZ", "SZ", PivotArea::Filter, 12, true, true},
    {"pvfOPIS", "OPIS", PivotArea::Filter, 13, false, true},
    {"pvfZAMAWIAC_PO", "PRD_ZAMAWIAC_PO", PivotArea::Filter, 14, false, false},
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
    sbEdytujParametry = new QToolButton(paButtons);
    sbEdytujParametry->setObjectName(QStringLiteral("sbEdytujParametry"));
    sbEdytujParametry->setText(QStringLiteral("Parametry"));
    sbEdytujParametry->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout()))
        uklad->insertWidget(0, sbEdytujParametry);
    connect(sbEdytujParametry, &QToolButton::clicked, this, &TfmMRPPv::sbEdytujParametryClick);
    // The period comes only from the parameters.
    for (QWidget *k : std::initializer_list<QWidget *>{ckOd, ckDo, dtOd, dtDo})
        if (k)
            k->setVisible(false);
}

void TfmMRPPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · MRP · "));
    DateField = QStringLiteral("DATA");
    const QString login = AppData ? AppData->Wartosci()[QStringLiteral("ID")] : QString();
    rdMain->Conditions.insert(
        {QStringLiteral("FK_MWN_LGW"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, login.isEmpty() ? QStringLiteral("-1") : login, QString(), false,
                               false)});
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    w::PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    // The days across the columns, after the base's date fields there.
    e->changeField(pvMainFieldData_Dzien, [](w::PivotField &pf) {
        pf.area = PivotArea::Column;
        pf.areaIndex = 2;
    });
    std::map<QString, int> pola;
    for (const PoleMrp &p : kPola) {
        const int f = pole(QLatin1String(p.nazwa), QLatin1String(p.kolumna), p.obszar, p.indeks);
        pola[QLatin1String(p.nazwa)] = f;
        if (p.ilosc)
            e->changeField(
                f, [](w::PivotField &pf) { pf.allowedAreas = w::PivotAreas(PivotArea::Data) | PivotArea::Filter; });
    }
    e->endUpdate();
    for (const char *nazwa : kSortowane)
        SortFields.push_back(pola.at(QLatin1String(nazwa)));
    SortByFields.push_back(pola.at(QStringLiteral("pvfILOSC")));
    for (const char *nazwa : kIlosci)
        FieldSettings[QLatin1String(nazwa)] = edytory.get(QStringLiteral("cxerIlosc"));
    CountField = QStringLiteral("pvfKOD");
    SumFields = {QStringLiteral("pvfILOSC")};
}

void TfmMRPPv::sbEdytujParametryClick()
{
    TAppMapa puste;
    TLog::OperacjaObiektu(IDX("MI_MRP"), 0, &puste, this, 0, nullptr);
}
