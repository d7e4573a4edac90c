// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmDynPivot.h"

#include "Convert.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "PivotGrid.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynRefreshData.h"
#include "uvynSingletonManager.h"
#include "uvynDbTable.h"
#include "uvynTable.h"
#include "uxUkladyAnaliz.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QToolButton>

using namespace vyn::widgets;

namespace {


QString tekstDynPivot(const TvynParametry &p, const QString &klucz)
{
    return vyn::rtl::VarToStr(const_cast<TvynParametry &>(p).Val(klucz));
}

}   // namespace

// The last argument tells the base not to build its own grid, so pvMain is not set by this
// constructor.
TxfmDynPivot::TxfmDynPivot(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner, false)
{}

// The order matters: the period list has to be bound before DateFromParams picks a row in it, and
// the presentation has to run before przejmijSiatke can ask for its grid. The base is told to
// build no grid, which leaves paGrid empty for the generated one.
TxfmDynPivot::TxfmDynPivot(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(params, std::move(objects), owner, false)
{
    setObjectName(QStringLiteral("xfmDynPivot"));
    PeriodCombo = std::make_unique<TvynComboBoxId2>(cbPcz, QStringLiteral("0"), false);
    PowiazOkresy();
    PresentationName = parametr(QStringLiteral("PREZENTACJA"));
    ConditionTable = parametr(QStringLiteral("TABELA"));
    ConditionDateColumn = parametr(QStringLiteral("DATA_FILTR"));
    DateFromParams();   // nothing loads: RefreshAllowed is still false
    // The set is both input and output: after Exe the frame name is read back from it.
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("OWNER"), paGrid);
    p.Ins(QStringLiteral("FRAME_NAME"), parametr(QStringLiteral("FRAME_NAME")));
    p.Ins(QStringLiteral("DONT_OPEN_QUERY"), AppLog::kJeden);
    if (IF && !PresentationName.isEmpty())
        IF->Exe(PresentationName, &p);
    // The entity this action registered: the generator writes a changed name back.
    FrameName = tekstDynPivot(p, QStringLiteral("FRAME_NAME"));
    if (FrameName.isEmpty())
        FrameName = parametr(QStringLiteral("FRAME_NAME"));
    przejmijSiatke();
    // Without a grid there are no fields to classify, and the PoWczytaniu hook set by the base
    // stays in force.
    if (!pvMain)
        return;
    if (parametr(QStringLiteral("DONT_MOVE")) == AppLog::kJeden) {
        pvMain->setFieldsMovable(false);
        pvMain->setHeaderMenuBuiltIn(false);
        sbKolumny->hide();
    }
    if (parametr(QStringLiteral("PARAM_SET")).isEmpty())
        vyn::rtl::showMessage(QStringLiteral("Nie przekazano parametru PARAM_SET do uxfmDynPivot"));
    klasyfikujPola();
    // Replaces the hook that the base installed, so the filter warning has to be repeated here
    // next to the expansion.
    Uklady->PoWczytaniu = [this] {
        ExpandPivot();
        SetFilterWarning();
    };
}

TxfmDynPivot::~TxfmDynPivot() = default;

// Asks for the entity by FrameName, so it must run after the name has been settled. A pointer that
// is missing or is not a PivotGrid leaves pvMain unset, and the other methods test for that.
void TxfmDynPivot::przejmijSiatke()
{
    if (!IF)
        return;
    TvynParametry p;
    p.Ins(QStringLiteral("FRAME_NAME"), FrameName);
    IF->Exe(QStringLiteral("GET_PRESENTATION_ENTITY_POIONTER"), &p);
    if (auto *siatka = qobject_cast<PivotGrid *>(p.Obiekty.Val(QStringLiteral("_PRESENTATION_ENTITY_POINTER"))))
        PodepnijSiatke(siatka);
}

// Needs pvMain. A set item finds its field by ALIAS, or by its own column when the alias is empty,
// and items without a matching field are passed over. AREA D makes a field a measure to sort by;
// F, C, R or an empty area makes it a field to be sorted. Other areas go to neither list.
void TxfmDynPivot::klasyfikujPola()
{
    const PivotEngine *e = pvMain->engine();
    if (TvynPresentationSetList *lista =
            MPrezentacji ? MPrezentacji->get(parametr(QStringLiteral("PARAM_SET"))) : nullptr)
        for (TvynPresentationSet &z : lista->zestawy) {
            const QString alias = z.getParam(QStringLiteral("ALIAS"));
            const int pole = GetPvFieldByName(alias.isEmpty() ? z.pole : alias);
            if (pole < 0)
                continue;
            const QString obszar = z.getParam(QStringLiteral("AREA"));
            if (obszar == u"D")
                SortByFields.push_back(pole);
            else if (obszar.isEmpty() || obszar == u"F" || obszar == u"C" || obszar == u"R")
                SortFields.push_back(pole);
        }
    // Trend fields are recognised by their percent variation alone, independent of the
    // presentation set.
    for (int i = 0; i < e->fieldCount(); ++i)
        if (e->field(i).variation == PivotVariation::Percent)
            TrendFields.push_back(i);
}

// Replaces the base's version and opens RefreshAllowed, which kept the constructor's date changes
// from loading anything. The first load follows at once, and the expansion comes after it so that
// it works on the loaded rows. rdMain stays inactive because the data comes from the presentation.
void TxfmDynPivot::AfterCreate()
{
    CustomizationSized = false;
    rdMain->Active = false;
    if (AppDebug && AppDebug->IsDebug())
        AppDebug->MapD(QString::fromLatin1(metaObject()->className()) + QStringLiteral("->AddParams"), Params);
    Uprawnienia();
    RefreshAllowed = true;
    Refresh(0);
    ExpandPivot();
    paFilters->setVisible(AppLog::vynIntValue(Params, QStringLiteral("_@HIDE_FILTERS"), 0) == 0);
}

// The base's BeforeShow is not called: its PrepareView and its query refresh belong to the frame's
// own SQL. The period list and the dates were already set in the constructor.
void TxfmDynPivot::BeforeShow()
{
    clbTrend->setChecked(true);
    if (TrendFields.empty())
        paTrend->hide();
    Trend();
    PrepareSortFields();
    ustawPrzyciski();
    // ustawPrzyciski shows sbKolumny again, so the hiding done in the constructor has to be
    // repeated after it.
    if (parametr(QStringLiteral("DONT_MOVE")) == AppLog::kJeden)
        sbKolumny->hide();
}

void TxfmDynPivot::OnShow()
{
    TxfmPivot::OnShow();
}

// Builds the text as items of the form operator:column:value::table:: placed one after another
// without a separator. With column DATA and table ZMW the lower limit starts with WO_GE:DATA: and
// ends with ::ZMW::. An unticked date adds no item, so an empty text means no limit.
QString TxfmDynPivot::TekstWarunku() const
{
    QString warunek;
    const auto pozycja = [this](const char *op, const QString &kolumna, const QString &wartosc) -> QString {
        return QString::fromLatin1(op) + u':' + kolumna + u':' + wartosc + QStringLiteral("::") + ConditionTable
            + QStringLiteral("::");
    };
    if (ckOd->isChecked())
        warunek += pozycja("WO_GE", ConditionDateColumn, vyn::rtl::DateToStr(dtOd->date()));
    if (ckDo->isChecked())
        warunek += pozycja("WO_LE", ConditionDateColumn, vyn::rtl::DateToStr(dtDo->date()));
    // The settlement batch: the key the settlement procedure prepared the rows with, the login
    // record's id the launcher passes as PI_SESJA.
    if (AppLog::vynIntValue(Params, QStringLiteral("WARUNEK_ROZLICZENIE"), 0) == 1)
        warunek += pozycja("WO_IN", QStringLiteral("SESJA_ROZLICZENIE"),
                           QStringLiteral("0,") + parametr(QStringLiteral("PI_SESJA")));
    // A caller's own condition items join the period's.
    warunek += parametr(QStringLiteral("WARUNEK"));
    return warunek;
}

// The mode is ignored. The entity is addressed by FrameName, reloads its rows under the condition
// text, and then the engine has to recalculate for the grid to show them.
void TxfmDynPivot::Refresh(int)
{
    if (!RefreshAllowed || !IF)
        return;
    TvynParametry p;
    p.Ins(QStringLiteral("FRAME_NAME"), FrameName);
    p.Ins(QStringLiteral("WARUNEK"), TekstWarunku());
    IF->Exe(QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"), &p);
    if (pvMain)
        pvMain->engine()->recalculate();
}

// Left empty on purpose of the override: the base would hide the fields of the filter area, here
// they stay visible.
void TxfmDynPivot::HideFilterItems()
{}

bool TxfmDynPivot::SaRekordy() const
{
    return pvMain && pvMain->engine()->sourceRowCount() > 0;
}

// For user 7 and presentation ABC the file name starts with user_7_qpvABC_, followed by the
// extension. The presentation's name is also a column of the key, because all these analyses share
// one Mi.
TxUkladyAnalizKlucz TxfmDynPivot::KluczUkladow() const
{
    TxUkladyAnalizKlucz k;
    const TConst *stale = AppIF ? AppIF->AppConst : nullptr;
    k.Mi = stale ? stale->Const(QStringLiteral("MAIN_INDEX_PIVOT_INI")) : QString();
    const QString uzytkownik = AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
    k.Plik = QStringLiteral("user_") + uzytkownik + QStringLiteral("_qpv") + PresentationName + u'_'
        + (stale ? stale->Const(QStringLiteral("ROZSZERZENIE_PLIKOW_USTAWIEN")) : QString());
    k.Dodatkowe = {{QStringLiteral("PREZENTACJA"), PresentationName}};
    k.MenuWszystkich = true;
    k.DomyslnyInnych = true;
    return k;
}

QString TxfmDynPivot::LinkPomocy() const
{
    return parametr(QStringLiteral("HELP_LINK"));
}

// Compares the component name, whereas GetPvFieldByName compares the column a field reads.
int TxfmDynPivot::PvFieldByName(const QString &name) const
{
    if (!pvMain)
        return -1;
    const PivotEngine *e = pvMain->engine();
    for (int i = 0; i < e->fieldCount(); ++i)
        if (e->field(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TxfmDynPivot::ExpandPivot()
{
    if (pvMain)
        pvMain->expandAll();
}
