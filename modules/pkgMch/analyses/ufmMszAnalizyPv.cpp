// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszAnalizyPv.h"

#include "PivotGrid.h"
#include "uMchPivot.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vyn::widgets;

namespace {

// The measures: the three sums and the four ratios, with their trend companions.
const char *const kMiary[] = {"CZAS_PRACY", "CZAS_PRZESTOJU", "ILOSC_ZDARZEN", "WSP_AWARYJNOSCI",
                              "MTTF",       "MTTR",           "MTBF"};
// Must repeat the spelling used in kMiary, since polePodzialu finds a ratio by its column name. A
// ratio missing here would lose its two-decimal format and show totals. Ratios don't add up: 10/2
// = 5 and 30/3 = 10 give 15, while 40/5 is 8.
const char *const kIlorazy[] = {"WSP_AWARYJNOSCI", "MTTF", "MTTR", "MTBF"};

// Below the deepest level of its axis: a total, a grand total or a collapsed group.
bool suma(const std::vector<PivotGroup> &grupy, int grupa, size_t pola)
{
    // With year and week on the axis the bound is 1: a week group (level 1) is a value, a year
    // group (level 0) a total. The count is cast before the subtraction, so an empty axis gives -1
    // and not a huge unsigned number.
    return grupy[size_t(grupa)].level < int(pola) - 1;
}

}   // namespace

TfmMszAnalizyPv::TfmMszAnalizyPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMszPv(logIndex, sqlIndex, params, owner)
{
    // Run by both constructors, so paFiltry and its layout exist by the time AfterCreate moves
    // sbFilters into them.
    zbuduj();
}

TfmMszAnalizyPv::TfmMszAnalizyPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMszPv(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmMszAnalizyPv::zbuduj()
{
    setObjectName(QStringLiteral("fmMszAnalizyPv"));
    paFiltry = new QWidget(paMain);
    paFiltry->setObjectName(QStringLiteral("paFiltry"));
    auto *uklad = new QHBoxLayout(paFiltry);
    uklad->setContentsMargins(4, 2, 4, 2);
    // The stretch goes in first; AfterCreate later inserts the button at position 0, in front of
    // it, which keeps the button on the left.
    uklad->addStretch(1);
    // The cast relies on paMain having a vertical box layout; position 0 puts the panel above the
    // rest.
    static_cast<QVBoxLayout *>(paMain->layout())->insertWidget(0, paFiltry);
    pvMain->setCellTextHook([this](const PivotCell &c) { return pvMainWSP_AWARYJNOSCIGetDisplayText(c); });
}

void TfmMszAnalizyPv::AfterCreate()
{
    using namespace mch;
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA OBIEKTÓW · "));
    DateField.clear();
    // UlozPola only places the date fields and leaves their column alone, so they are bound to
    // DATA_OKRES here.
    PolaDatDla(*this, "DATA_OKRES");
    UlozPola(*this,
             {
                 {"", &TxfmPivot::pvMainFieldData_Rok, PivotArea::Column, 0, obK | obD, cpBezSum},
                 {"", &TxfmPivot::pvMainFieldData_Tydzien, PivotArea::Column, 1, obK | obD},
                 {"", &TxfmPivot::pvMainFieldData_Kwartal, PivotArea::Filter, -1, 0, cpUkryte},
                 {"", &TxfmPivot::pvMainFieldData_Miesiac, PivotArea::Filter, -1, 0, cpUkryte},
                 {"", &TxfmPivot::pvMainFieldData_Dzien, PivotArea::Filter, -1, 0, cpUkryte},
                 {"MSZ_KOD", nullptr, PivotArea::Row, 0, obW},
                 {"LNE_KOD", nullptr, PivotArea::Filter, 0, obW | obF, cpBezSum},
                 {"MSZ_NAZWA", nullptr, PivotArea::Filter, 1, obW | obF},
                 {"DOD_MSZ_1", nullptr, PivotArea::Filter, 12, obW | obF},
                 {"DOD_MSZ_2", nullptr, PivotArea::Filter, 13, obW | obF},
                 {"DOD_MSZ_3", nullptr, PivotArea::Filter, 14, obW | obF},
                 {"DOD_MSZ_4", nullptr, PivotArea::Filter, 15, obW | obF},
                 {"DOD_MSZ_5", nullptr, PivotArea::Filter, 16, obW | obF},
             });
    PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    for (int i = 0; i < int(std::size(kMiary)); ++i) {
        const QString kolumna = QString::fromLatin1(kMiary[i]);
        const int miara = pole(QStringLiteral("pvMain") + kolumna, kolumna, PivotArea::Data, i);
        // Read back from the field just created, so the test depends on its column and not on its
        // object name.
        const bool iloraz = polePodzialu(miara);
        e->changeField(miara, [iloraz](PivotField &f) {
            f.allowedAreas = PivotArea::Data;
            f.allowFilter = false;
            if (iloraz)
                f.displayFormat = QStringLiteral("0.##");   // ratios: two decimals at most
        });
        // The trend field has the same column as its measure, so polePodzialu matches it too and
        // the blank-total rule covers both.
        const int trend =
            pole(QStringLiteral("pvMain") + kolumna + QStringLiteral("_TREND"), kolumna, PivotArea::Data, i);
        e->changeField(trend, [](PivotField &f) {
            f.variation = PivotVariation::Percent;
            f.visible = false;
            f.allowedAreas = {};
        });
    }
    e->endUpdate();
    // Qt hides children together with their parent, so the button is moved to paFiltry before
    // paFilters is hidden.
    sbFilters->setParent(paFiltry);
    static_cast<QHBoxLayout *>(paFiltry->layout())->insertWidget(0, sbFilters);
    paFilters->hide();
}

void TfmMszAnalizyPv::DatyOkresu(int numer, QDate &od, QDate &do_) const
{
    TxfmPivot::DatyOkresu(numer, od, do_);   // NOLINT(bugprone-parent-virtual-call): the base's period rule on purpose
}

// Doesn't call the base's version, so no period condition is added and the view comes in whole.
void TfmMszAnalizyPv::DodajWarunki()
{}

bool TfmMszAnalizyPv::polePodzialu(int pole) const
{
    const QString &kolumna = pvMain->engine()->field(pole).fieldName;
    for (const char *iloraz : kIlorazy)
        if (kolumna.compare(QLatin1String(iloraz), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QString> TfmMszAnalizyPv::pvMainWSP_AWARYJNOSCIGetDisplayText(const PivotCell &cell) const
{
    const PivotEngine *e = pvMain->engine();
    const std::vector<int> dane = e->dataFields();
    // dataIndex is a position among the data fields, not a field number, so it is translated
    // through dane after the range check. Cells outside the range and plain measures keep their
    // own text.
    if (cell.dataIndex < 0 || size_t(cell.dataIndex) >= dane.size() || !polePodzialu(dane[size_t(cell.dataIndex)]))
        return std::nullopt;
    // One axis at a total is enough to blank the cell. The years open collapsed, so ratios appear
    // only once a year is expanded to its weeks.
    if (suma(e->rowGroups(), cell.rowGroup, e->rowFields().size())
        || suma(e->columnGroups(), cell.columnGroup, e->columnFields().size()))
        return QString();
    return std::nullopt;
}

#include "moc_ufmMszAnalizyPv.cpp"
