// SPDX-License-Identifier: GPL-3.0-or-later
// The pivot frame: the form built in code, the two constructors, the lifecycle, periods and dates.
#include "uxfmPivot.h"

#include "Convert.h"
#include "DataSet.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "GridChartView.h"
#include "GridTableView.h"
#include "PivotChartLink.h"
#include "PivotGrid.h"
#include "PivotLayoutFile.h"
#include "WrappingRowLayout.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPodpisyKolumn.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxPolaPivota.h"
#include "uxDateTimeManager.h"
#include "uxfmTreeWspolne.h"
#include "uxUkladyAnaliz.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QLocale>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vyn::widgets;

namespace {

// Used by DateFromParams when PCZ_NUMER is missing, negative or not a number.
const int kDomyslnyOkres = 2;   // the period row the pivots start on

bool trybDebugPivot()
{
    return AppDebug && AppDebug->IsDebug();
}

// The five date fields: component name, grouping, place in the form, caption suffix.
struct PoleDaty
{
    // A pointer to the frame's member that keeps the field's number, so one table serves creation,
    // captions and dateFields.
    int TxfmPivot::*pole;
    const char *nazwa;
    PivotGroupInterval grupowanie;
    PivotArea obszar;
    int indeks;
    const char *dopisek;   // UTF-8
};

// The order of the rows is the order in which the fields are created and in which dateFields
// returns them. An index of -1 sets no particular place within the area. The week uses Custom
// grouping, and zbudujPolaDat supplies its function.
const PoleDaty kPolaDat[] = {
    {&TxfmPivot::pvMainFieldData_Rok, "pvMainFieldData_Rok", PivotGroupInterval::DateYear, PivotArea::Column, 0,
     " (Rok)"},
    {&TxfmPivot::pvMainFieldData_Kwartal, "pvMainFieldData_Kwartal", PivotGroupInterval::DateQuarter, PivotArea::Filter,
     -1, " (Kwartał)"},
    {&TxfmPivot::pvMainFieldData_Miesiac, "pvMainFieldData_Miesiac", PivotGroupInterval::DateMonth, PivotArea::Column,
     1, " (Miesiąc)"},
    {&TxfmPivot::pvMainFieldData_Tydzien, "pvMainFieldData_Tydzien", PivotGroupInterval::Custom, PivotArea::Filter, -1,
     " (Tydzień)"},
    {&TxfmPivot::pvMainFieldData_Dzien, "pvMainFieldData_Dzien", PivotGroupInterval::DateDay, PivotArea::Filter, -1,
     " (Dzień)"},
};

// A date-time is cut to its day. A value that cannot be read as a date gives an invalid QDate,
// which the caller has to test.
QDate dataWartosci(const QVariant &v)
{
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// A date parameter in the short date format; absent when empty or unreadable.
std::optional<QDate> dataParametru(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QDate d;
    if (!vyn::rtl::TryStrToDate(text, d) || !d.isValid())
        return std::nullopt;
    return d;
}

}   // namespace

// ---- construction ----

TxfmPivot::TxfmPivot(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner, true)
{}

// The map is not copied: Params points at the caller's map, which must live as long as the frame
// reads it or until ChangeParams takes a copy. The _@SQL_INDEX entry wins over the sqlIndex
// argument, which serves as the default.
TxfmPivot::TxfmPivot(int sqlIndex, int, TAppMapa *params, QWidget *owner, bool designedGrid)
    : TvynFrame(owner),
      Params(params)
{
    zbuduj(designedGrid);
    SqlIndex = AppLog::vynIntValue(Params, QStringLiteral("_@SQL_INDEX"), sqlIndex);
}

TxfmPivot::TxfmPivot(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(params, std::move(objects), owner, true)
{}

// The parameters arrive by value here, so the frame keeps them itself. They are first gathered in
// a plain map to read the SQL index, then ChangeParams points Params at OwnParams, and then
// OwnParams is filled. Without the redirect parametr would not see them.
TxfmPivot::TxfmPivot(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, bool designedGrid)
    : TvynFrame(params, std::move(objects), owner)
{
    zbuduj(designedGrid);
    TAppMapa kopia;
    for (auto it = params.begin(); it != params.end(); ++it)
        kopia.emplace(it->first, it->second);
    SqlIndex = AppLog::vynIntValue(&kopia, QStringLiteral("_@SQL_INDEX"), 0);
    ChangeParams();
    for (const auto &[klucz, wartosc] : kopia)
        OwnParams.emplace(klucz, wartosc);
}

// The order of destruction is set by hand, because the automatic one would drop the members before
// the child widgets. The helpers bound to the filter controls go first, then the details, then the
// grid panel together with the grid inside it. The pointers are cleared so that later code does
// not meet a deleted widget.
TxfmPivot::~TxfmPivot()
{
    WhereControls.reset();
    PeriodCombo.reset();
    // The grids read the query's rows: they go before the query.
    delete paDetails;
    paDetails = nullptr;
    mdDetails.reset();
    delete paGrid;
    paGrid = nullptr;
    pvMain = nullptr;
}

// ---- the form ----

void TxfmPivot::zbuduj(bool designedGrid)
{
    // AfterCreate looks for exactly this name to tell whether a derived analysis has set its own.
    setObjectName(QStringLiteral("xfmPivot"));
    resize(956, 670);
    QVBoxLayout *uklad = vyn::views::tree::panelRamki(this, paMain, QStringLiteral("paMain"));

    paTitle = new QWidget(paMain);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    paTitle->hide();
    // The filter lets eventFilter centre the title whenever the panel changes its size.
    paTitle->installEventFilter(this);
    stxTytul = new QLabel(paTitle);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    QFont czcionka(QStringLiteral("Tahoma"), 8);
    czcionka.setBold(true);
    stxTytul->setFont(czcionka);
    stxTytul->installEventFilter(this);
    paTitle->setFixedHeight(20);
    uklad->addWidget(paTitle);

    paButtons = new QWidget(paMain);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedHeight(44);
    auto *przyciski = new QHBoxLayout(paButtons);
    przyciski->setContentsMargins(4, 2, 4, 2);
    przyciski->addStretch(1);
    using vyn::views::tree::przycisk;
    // Placed right to left: help, layout, view, export, print.
    sbDrukujGrid = przycisk(paButtons, przyciski, {"sbDrukujGrid", "Drukuj", "Drukuj listę", false});
    sbEksportujGrid = przycisk(paButtons, przyciski, {"sbEksportujGrid", "Eksport", "Eksportuj dane", false});
    sbKolumny = przycisk(paButtons, przyciski, {"sbKolumny", "Widok", "Pokaż/ukryj kolumny", false});
    sbUklad = przycisk(paButtons, przyciski, {"sbUklad", "Układ", "", false});
    sbPomoc = przycisk(paButtons, przyciski, {"sbPomoc", "Pomoc", "", false});
    uklad->addWidget(paButtons);
    pmEksport = new QMenu(this);
    pmEksport->setObjectName(QStringLiteral("pmEksport"));
    const char *const eksport[] = {"Eksportuj do TXT", "Eksportuj do HTML", "Eksportuj do XLS", "Eksportuj do XML"};
    for (int tag = 1; tag <= 4; ++tag)
        connect(pmEksport->addAction(QString::fromLatin1(eksport[tag - 1])), &QAction::triggered, this, [this, tag] {
            // The menu entries hand their number, 1 to 4 in the order of the captions, to
            // Eksportuj. Without source rows the click does nothing.
            if (SaRekordy())
                Eksportuj(tag);
        });
    sbEksportujGrid->setMenu(pmEksport);
    sbEksportujGrid->setPopupMode(QToolButton::InstantPopup);

    auto *pasek = new QWidget(paMain);
    auto *ukladPaska = new WrappingRowLayout(pasek);   // the period, trend and sorting on more lines when narrow
    ukladPaska->setContentsMargins(4, 2, 4, 2);
    zbudujFiltry(pasek);
    ukladPaska->addWidget(paFilters);
    zbudujTrendISortowanie(pasek);
    ukladPaska->addWidget(paTrend);
    ukladPaska->addWidget(paSort);
    ukladPaska->addStretch(1);
    uklad->addWidget(pasek);

    pcMain = new QTabWidget(paMain);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsDane = new QWidget(pcMain);
    tsDane->setObjectName(QStringLiteral("tsDane"));
    auto *ukladDanych = new QVBoxLayout(tsDane);
    ukladDanych->setContentsMargins(0, 0, 0, 0);
    paGrid = new QWidget(tsDane);
    paGrid->setObjectName(QStringLiteral("paGrid"));
    ukladDanych->addWidget(paGrid);
    pcMain->addTab(tsDane, QStringLiteral("Dane"));
    tsWykres = new QWidget(pcMain);
    tsWykres->setObjectName(QStringLiteral("tsWykres"));
    zbudujWykres();
    pcMain->addTab(tsWykres, QStringLiteral("Wykres"));
    uklad->addWidget(pcMain, 1);
    zbudujSzczegoly(uklad);

    // The query and its transaction are made before the data source and the refresher, which both
    // take the query's pointer.
    vyn::views::tree::zapytanieListy(iqMainTransaction, iqMain);
    iqMain->setObjectName(QStringLiteral("iqMain"));
    dsMain = std::make_unique<vyn::rtl::DataSource>(iqMain.get());
    dsMain->setObjectName(QStringLiteral("dsMain"));
    rdMain = vyn::views::tree::odswiezanieListy(iqMain.get());
    // The key is asked for when a layout operation runs, after construction, so the virtual call
    // reaches the derived frame's KluczUkladow.
    Uklady = new TxUkladyAnaliz(this, stxTytul, [this] { return KluczUkladow(); });
    // Both operations test pvMain when they are called, because a frame without a designed grid
    // gets its grid later or not at all. A missing grid counts as a failed store or restore.
    Uklady->ZapiszWidok = [this](const QString &plik) { return pvMain && storePivotLayoutToFile(*pvMain, plik); };
    Uklady->PrzywrocWidok = [this](const QString &plik) { return pvMain && restorePivotLayoutFromFile(*pvMain, plik); };
    Uklady->PoWczytaniu = [this] { SetFilterWarning(); };
    Uklady->podepnij(sbUklad);
    // The signals are connected after the controls have been given their first values, so building
    // the form starts no refresh.
    podepnij();
    // A derived frame that brings its own grid stops here. It gets neither the date fields nor the
    // drill-down connections below, and has to call PodepnijSiatke itself.
    if (!designedGrid)
        return;
    auto *siatka = new PivotGrid(paGrid);
    siatka->setObjectName(QStringLiteral("pvMain"));
    siatka->setMultiSelect(true);
    siatka->setHeaderMenuBuiltIn(false);
    siatka->engine()->setLocaleSort(false);   // ANSI order
    (new QVBoxLayout(paGrid))->setContentsMargins(0, 0, 0, 0);
    paGrid->layout()->addWidget(siatka);
    // The grid is attached before the fields are added, because zbudujPolaDat works through
    // pvMain. The data source comes last, when the date fields are in place.
    PodepnijSiatke(siatka);
    zbudujPolaDat();
    pvMain->setDataSource(dsMain.get());
    connect(pvMain, &PivotGrid::cellDoubleClicked, this, [this](PivotCell c) { DrillData(c); });
    // Pressing a cell reloads the details just while they are open, so moving around in the pivot
    // costs no work when they are closed.
    connect(pvMain, &PivotGrid::cellPressed, this, [this](PivotCell c) {
        if (DetailsShown)
            RefreshDetail(c);
    });
}

// The common part for the designed and the generated grid: chart link, filter menus, style hooks
// and engine signals. An earlier chart link is deleted so that the chart follows one grid. The
// signals are connected without a check for an earlier connection, so the same grid should be
// attached once.
void TxfmPivot::PodepnijSiatke(PivotGrid *grid)
{
    pvMain = grid;
    delete cxpvChartConnection;
    cxpvChartConnection = new PivotChartLink(pvMain, cxgrChart, this);
    pvMain->setFieldFilterMenus(true);
    pvMain->setCellStyleHook([this](const PivotCell &c) { return ContentStyle(c); });
    pvMain->setFieldHeaderStyleHook([this](int f) { return FieldHeaderStyle(f); });
    connect(pvMain->engine(), &PivotEngine::layoutChanged, this, [this] { PrepareSortFields(); });
    // Any change of a filter, from the user or from a restored layout, updates the warning.
    connect(pvMain->engine(), &PivotEngine::filterChanged, this, [this] { SetFilterWarning(); });
}

// The check boxes carry no caption, since they stand directly before their dates. Both dates start
// as today and unticked, which means no limit until a period or a parameter sets them.
void TxfmPivot::zbudujFiltry(QWidget *parent)
{
    paFilters = new QWidget(parent);
    paFilters->setObjectName(QStringLiteral("paFilters"));
    auto *u = new QHBoxLayout(paFilters);
    u->setContentsMargins(0, 0, 0, 0);
    u->addWidget(new QLabel(QStringLiteral("Za okres"), paFilters));
    auto item = std::make_shared<EditItem>(QStringLiteral("cbPcz"), EditKind::ComboBox);
    cbPcz = static_cast<ComboBoxEdit *>(createEditor(item, paFilters));
    cbPcz->setObjectName(QStringLiteral("cbPcz"));
    cbPcz->setMinimumWidth(200);
    u->addWidget(cbPcz);
    // The pointers are taken by reference, so the lambda fills the frame's own members with the
    // widgets it makes.
    const auto data = [this, u](QCheckBox *&ck, QDateEdit *&dt, const char *ckName, const char *dtName) {
        ck = new QCheckBox(paFilters);
        ck->setObjectName(QString::fromLatin1(ckName));
        dt = new QDateEdit(paFilters);
        dt->setObjectName(QString::fromLatin1(dtName));
        dt->setCalendarPopup(true);
        dt->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        dt->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        dt->setDate(QDate::currentDate());
        u->addWidget(ck);
        u->addWidget(dt);
    };
    data(ckOd, dtOd, "ckOd", "dtOd");
    data(ckDo, dtDo, "ckDo", "dtDo");
    sbFilters = vyn::views::tree::przycisk(paFilters, u, {"sbFilters", "Wyczyść filtry", "", false});
}

// Fills just the fixed texts. The lists cbSort and cbSortBy stay empty here, because their content
// depends on fields that are added later.
void TxfmPivot::zbudujTrendISortowanie(QWidget *parent)
{
    paTrend = new QWidget(parent);
    paTrend->setObjectName(QStringLiteral("paTrend"));
    auto *t = new QHBoxLayout(paTrend);
    t->setContentsMargins(8, 0, 0, 0);
    t->addWidget(new QLabel(QStringLiteral("Trend"), paTrend));
    clbTrend = new QCheckBox(QStringLiteral("Pokaż zmiany"), paTrend);
    clbTrend->setObjectName(QStringLiteral("clbTrend"));
    t->addWidget(clbTrend);
    cbTrend = new QComboBox(paTrend);
    cbTrend->setObjectName(QStringLiteral("cbTrend"));
    cbTrend->addItems({QStringLiteral("Procentowo"), QStringLiteral("Ilościowo")});
    t->addWidget(cbTrend);

    paSort = new QWidget(parent);
    paSort->setObjectName(QStringLiteral("paSort"));
    auto *s = new QHBoxLayout(paSort);
    s->setContentsMargins(8, 0, 0, 0);
    s->addWidget(new QLabel(QStringLiteral("Sortuj"), paSort));
    cbSort = new QComboBox(paSort);
    cbSort->setObjectName(QStringLiteral("cbSort"));
    cbSort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    s->addWidget(cbSort);
    s->addWidget(new QLabel(QStringLiteral("wg"), paSort));
    cbSortBy = new QComboBox(paSort);
    cbSortBy->setObjectName(QStringLiteral("cbSortBy"));
    cbSortBy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    s->addWidget(cbSortBy);
    s->addWidget(new QLabel(QStringLiteral("Ogranicz do"), paSort));
    sedTopValues = new QSpinBox(paSort);
    sedTopValues->setObjectName(QStringLiteral("sedTopValues"));
    // The lower bound of 0 keeps a negative number of top values from being entered.
    sedTopValues->setRange(0, 100000);
    s->addWidget(sedTopValues);
    s->addWidget(new QLabel(QStringLiteral("pierwszych wartości"), paSort));
    clbTopValues = new QCheckBox(QStringLiteral("Pokaż pozostałe"), paSort);
    clbTopValues->setObjectName(QStringLiteral("clbTopValues"));
    s->addWidget(clbTopValues);
}

// Builds the details area closed: the tab is hidden and the panel is fixed to the height of its
// button bar. The whole panel is hidden too, so something else has to show it before the button
// can be used. The button and F8 run the same method.
void TxfmPivot::zbudujSzczegoly(QVBoxLayout *layout)
{
    paDetails = new QWidget(paMain);
    paDetails->setObjectName(QStringLiteral("paDetails"));
    auto *u = new QVBoxLayout(paDetails);
    u->setContentsMargins(0, 0, 0, 0);
    u->setSpacing(0);
    paShowDetails = new QWidget(paDetails);
    paShowDetails->setObjectName(QStringLiteral("paShowDetails"));
    auto *pasek = new QHBoxLayout(paShowDetails);
    pasek->setContentsMargins(0, 0, 0, 0);
    sbPokaz = new QToolButton(paShowDetails);
    sbPokaz->setObjectName(QStringLiteral("sbPokaz"));
    sbPokaz->setText(QStringLiteral("P O K A Ż   S Z C Z E G Ó Ł Y   [ F8 ]"));
    sbPokaz->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pasek->addWidget(sbPokaz);
    paShowDetails->setFixedHeight(24);
    u->addWidget(paShowDetails);
    pcDetails = new QTabWidget(paDetails);
    pcDetails->setObjectName(QStringLiteral("pcDetails"));
    tsSzczegoly = new QWidget(pcDetails);
    tsSzczegoly->setObjectName(QStringLiteral("tsSzczegoly"));
    auto *strona = new QHBoxLayout(tsSzczegoly);
    strona->setContentsMargins(0, 0, 0, 0);
    tvMain = new GridTableView(tsSzczegoly);
    tvMain->setObjectName(QStringLiteral("tvMain"));
    tvMain->setMultiSelect(true);
    tvMain->setGroupByBoxVisible(false);
    strona->addWidget(tvMain, 1);
    auto *przyciski = new QVBoxLayout;
    using vyn::views::tree::przycisk;
    sbDodaj = przycisk(tsSzczegoly, przyciski, {"sbDodaj", "Dodaj", "Dodaj", false});
    sbEdytuj = przycisk(tsSzczegoly, przyciski, {"sbEdytuj", "Edytuj", "Edytuj", false});
    sbUsun = przycisk(tsSzczegoly, przyciski, {"sbUsun", "Usuń", "Usuń", false});
    sbDrukuj = przycisk(tsSzczegoly, przyciski, {"sbDrukuj", "Drukuj", "Drukuj", false});
    przyciski->addStretch(1);
    strona->addLayout(przyciski);
    pcDetails->addTab(tsSzczegoly, QStringLiteral("Szczegóły"));
    pcDetails->hide();
    u->addWidget(pcDetails, 1);
    paDetails->setFixedHeight(paShowDetails->height());   // collapsed to its button bar
    paDetails->hide();
    layout->addWidget(paDetails);
    connect(sbPokaz, &QToolButton::clicked, this, [this] { Szczegoly(); });
    auto *f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    // This context makes F8 work when the focus is in the frame or in one of its children, so two
    // frames open side by side do not answer the same key press.
    f8->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f8, &QShortcut::activated, this, [this] { Szczegoly(); });
}

// The order of the entries in both lists matters: the code works with their indexes, and in
// cbUklad index 1 stands for rows.
void TxfmPivot::zbudujWykres()
{
    auto *u = new QVBoxLayout(tsWykres);
    u->setContentsMargins(0, 0, 0, 0);
    auto *pasek = new QHBoxLayout;
    pasek->setContentsMargins(4, 2, 4, 2);
    cbRodzajWykresu = new QComboBox(tsWykres);
    cbRodzajWykresu->setObjectName(QStringLiteral("cbRodzajWykresu"));
    cbRodzajWykresu->addItems({QStringLiteral("Warstwowy"), QStringLiteral("Słupkowy"), QStringLiteral("Kolumnowy"),
                               QStringLiteral("Liniowy"), QStringLiteral("Kołowy")});
    cbUklad = new QComboBox(tsWykres);
    cbUklad->setObjectName(QStringLiteral("cbUklad"));
    cbUklad->addItems({QStringLiteral("kolumny"), QStringLiteral("wiersze")});
    ckZaznaczone = new QCheckBox(QStringLiteral("Tylko zaznaczone komórki"), tsWykres);
    ckZaznaczone->setObjectName(QStringLiteral("ckZaznaczone"));
    pasek->addWidget(cbRodzajWykresu);
    pasek->addWidget(cbUklad);
    pasek->addWidget(ckZaznaczone);
    pasek->addStretch(1);
    sbPrintChart = vyn::views::tree::przycisk(tsWykres, pasek, {"sbPrintChart", "Drukuj", "", true});
    u->addLayout(pasek);
    cxgrChart = new GridChartView(tsWykres);
    cxgrChart->setObjectName(QStringLiteral("cxgrChart"));
    cxgrChart->setToolboxVisible(false);
    u->addWidget(cxgrChart, 1);
    // Called directly because the combo's signal is not connected yet. It gives the new chart the
    // kind that the first entry names.
    cbRodzajWykresuPropertiesChange();
}

// Adds the five date fields on the placeholder column DATA and stores their numbers in the frame's
// members. PrepareView replaces the column with DateField when one is set. The update bracket
// makes the engine handle the five additions as one change.
void TxfmPivot::zbudujPolaDat()
{
    PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    for (const PoleDaty &p : kPolaDat) {
        PivotField f;
        f.name = QString::fromLatin1(p.nazwa);
        f.fieldName = QStringLiteral("DATA");
        f.area = p.obszar;
        f.areaIndex = p.indeks;
        // The data area is left out: a date can group the rows but is not offered as a measure.
        f.allowedAreas = PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter;
        f.groupInterval = p.grupowanie;
        if (p.grupowanie == PivotGroupInterval::Custom)
            f.groupValue = [](int, const QVariant &v) -> QVariant {
                const QDate d = dataWartosci(v);
                // An unreadable date is grouped under a null value instead of a week number.
                return d.isValid() ? QVariant(WeekGroupValue(d)) : QVariant::fromValue(nullptr);
            };
        this->*p.pole = e->addField(f);
    }
    e->endUpdate();
}

// Connects the controls to the frame's methods. Some signals are chosen to separate the user from
// the code: activated and clicked come from user actions, while currentIndexChanged and toggled
// also come when the program sets a value. SortSettingsWrite hangs on the first kind, so filling
// the lists does not write settings back.
void TxfmPivot::podepnij()
{
    for (QCheckBox *ck : {ckOd, ckDo})
        connect(ck, &QCheckBox::toggled, this, [this] { dtOdCloseUp(); });
    for (QDateEdit *dt : {dtOd, dtDo}) {
        // The pop-up calendar's signals are used instead of the editor's dateChanged, so setting a
        // date in code, as the period does, starts no refresh.
        connect(dt->calendarWidget(), &QCalendarWidget::clicked, this, [this] { dtOdCloseUp(); });
        connect(dt->calendarWidget(), &QCalendarWidget::activated, this, [this] { dtOdCloseUp(); });
    }
    connect(cbPcz, &EditorWidget::valueChanged, this, [this] { cbPczPropertiesChange(); });
    // The trend is applied first, then ControlsDep updates the controls that depend on it.
    connect(clbTrend, &QCheckBox::toggled, this, [this] {
        Trend();
        ControlsDep(0);
    });
    connect(cbTrend, &QComboBox::currentIndexChanged, this, [this] { Trend(); });
    connect(cbSort, &QComboBox::currentIndexChanged, this, [this] { SortSettingsRead(); });
    connect(cbSortBy, &QComboBox::activated, this, [this] { SortSettingsWrite(); });
    connect(clbTopValues, &QCheckBox::clicked, this, [this] { SortSettingsWrite(); });
    connect(sedTopValues, &QSpinBox::valueChanged, this, [this] {
        if (!sedTopValues->signalsBlocked())
            SortSettingsWrite();
    });
    connect(sbFilters, &QToolButton::clicked, this, [this] {
        ClearFilters();
        SetFilterWarning();
    });
    connect(sbDrukujGrid, &QToolButton::clicked, this, [this] {
        if (SaRekordy())
            DrukujGrid();
    });
    connect(sbPomoc, &QToolButton::clicked, this, [this] { sbPomocClick(); });
    connect(sbKolumny, &QToolButton::clicked, this, [this] { ShowCustomizationForm(); });
    connect(pcMain, &QTabWidget::currentChanged, this, [this] { pcMainChange(); });
    connect(cbRodzajWykresu, &QComboBox::currentIndexChanged, this, [this] { cbRodzajWykresuPropertiesChange(); });
    connect(cbUklad, &QComboBox::currentIndexChanged, this, [this] {
        // Index 0 takes the chart's categories from the columns and index 1 from the rows. The
        // link is missing until a grid is attached, hence the test.
        if (cxpvChartConnection)
            cxpvChartConnection->setCategoriesFromColumns(cbUklad->currentIndex() != 1);
    });
    connect(ckZaznaczone, &QCheckBox::toggled, this, [this](bool on) {
        if (cxpvChartConnection)
            cxpvChartConnection->setSelectedOnly(on);
    });
    connect(sbPrintChart, &QToolButton::clicked, this, [this] {
        if (SaRekordy())
            PrintChart();
    });
}

// It watches without consuming: the event always goes on to the base class, so the title still
// gets its normal handling.
bool TxfmPivot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == paTitle && event->type() == QEvent::Resize)
        CentrujTytul();
    else if (watched == stxTytul && event->type() == QEvent::MouseButtonDblClick)
        stxTytulDblClick();
    return TvynFrame::eventFilter(watched, event);
}

// A debugging aid: shows the SQL index, the parameters and the query's text. Outside debug mode
// the double click has no effect.
void TxfmPivot::stxTytulDblClick() const
{
    if (!trybDebugPivot())
        return;
    QString t = QStringLiteral("iSql:") + QString::number(SqlIndex) + QStringLiteral("\nAddParams:\n");
    if (Params)
        for (const auto &[klucz, wartosc] : *Params)
            t += klucz + QStringLiteral(" = ") + wartosc + u'\n';
    t += QStringLiteral("iqMain->SQL->Text:\n\n") + iqMain->sql();
    vyn::rtl::showMessage(t);
}

QString TxfmPivot::parametr(const QString &key, const QString &def) const
{
    return AppLog::vynValue(Params, key, def);
}

// ---- lifecycle ----

void TxfmPivot::ChangeParams()
{
    // Copies the caller's map into the frame and from then on reads the copy, so later changes in
    // the caller's map are not seen and its lifetime no longer matters. When Params already points
    // at the copy nothing is assigned, so the call may be repeated.
    if (Params && Params != &OwnParams)
        OwnParams = *Params;
    Params = &OwnParams;
}

void TxfmPivot::AfterCreate()
{
    // An analysis that keeps the base's name takes its class's: "fmZmwPv" of TfmZmwPv.
    if (objectName() == QLatin1String("xfmPivot"))
        setObjectName(QString::fromLatin1(metaObject()->className()).mid(1));
    // The refresher stays inactive until BeforeShow has set up the view, the periods and the
    // dates. Refresh tests this flag, so control changes before that point load nothing.
    CustomizationSized = false;
    rdMain->Active = false;
    PeriodCombo = std::make_unique<TvynComboBoxId2>(cbPcz, QStringLiteral("0"), false);
    if (trybDebugPivot())
        AppDebug->MapD(QString::fromLatin1(metaObject()->className()) + QStringLiteral("->AddParams"), Params);
    Uprawnienia();
    // The date fields head the list of sortable fields. They exist just in the designed form, so a
    // frame with its own grid needs its own version of this step.
    for (int f : dateFields())
        SortFields.push_back(f);
}

// The order is the point here: the view before the captions are used, the period list before the
// dates, the sort lists after the fields. The refresher is switched on after all of them, so the
// many control changes end in the single load below.
void TxfmPivot::BeforeShow()
{
    clbTrend->setChecked(true);
    // This goes into Conditions, which Refresh leaves alone. FilterConditions is emptied by each
    // refresh and would lose it.
    if (!parametr(QStringLiteral("_@NO_SYS_RECORDS")).isEmpty())
        rdMain->Conditions.insert(
            {QStringLiteral("SYSTEMOWY"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    PrepareView();
    PowiazOkresy();
    DateFromParams();
    if (TrendFields.empty())
        paTrend->hide();
    Trend();
    PrepareSortFields();
    ustawPrzyciski();
    rdMain->Active = true;
    Refresh(0);
    HideFilterItems();
    // The details grid shows the fields of the pivot's source rows.
    const PivotEngine *e = pvMain->engine();
    // Runs after PrepareView, so the columns get the final captions, and after HideFilterItems, so
    // a field hidden there is hidden in the details too.
    for (int i = 0; i < e->fieldCount(); ++i) {
        GridColumnSpec k;
        k.name = e->field(i).name;
        k.field = e->field(i).fieldName;
        k.caption = e->field(i).caption;
        k.visible = e->field(i).visible;
        tvMain->addColumn(k);
    }
}

// Needs PeriodCombo to exist. The combo's signals are blocked while the list is bound, so filling
// it does not count as a change of period and leaves the dates alone.
void TxfmPivot::PowiazOkresy()
{
    if (TvynView *okresy = AppIF ? AppIF->Tables.Val(IDX("MI_PCZ")) : nullptr) {
        const QSignalBlocker cicho(cbPcz);
        PeriodCombo->SetView(okresy, QStringLiteral("OPIS"), QString(), QStringLiteral("NUMER"));
    }
}

void TxfmPivot::ustawPrzyciski()
{
    const QString link = LinkPomocy();
    // A link of 0 is treated like an empty one, and the help button is hidden for both.
    sbPomoc->setVisible(!link.isEmpty() && link != u"0");
    sbUklad->setVisible(true);
    sbKolumny->setVisible(true);
    // One right governs both export and print, since each of them takes the data out of the frame.
    const bool lista = LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_LST"), QStringLiteral("UPRAWNIENIA_MODULY"));
    sbEksportujGrid->setVisible(lista);
    sbDrukujGrid->setVisible(lista);
}

// The default layout is loaded after the title is set, because its name is added to the title
// text. Centring comes next, when the text has its final length.
void TxfmPivot::OnShow()
{
    ShowTitle();
    Uklady->WczytajUkladDomyslny();
    CentrujTytul();
    pcMain->setCurrentWidget(tsDane);
}

void TxfmPivot::BeforeDestroy()
{}

// The caller gets the plain title, so a layout's name does not spread beyond the label.
QString TxfmPivot::getTitle()
{
    return TytulBezUkladu();
}

// Finds the SQL object for SqlIndex, points the refresher at it and gives the fields their columns
// and captions. With no object the user sees an error and the fields stay as they were. The date
// columns are set before the captions, because a caption is looked up by the field's column.
void TxfmPivot::PrepareView()
{
    View = AppIF ? AppIF->Views.Val(SqlIndex) : nullptr;
    // A table replaces the view when the view is missing or _@FORCE_TABLE is 1. If no table is
    // found either, an existing view is kept.
    if (!View || parametr(QStringLiteral("_@FORCE_TABLE")) == AppLog::kJeden) {
        if (TvynView *tabela = AppIF ? AppIF->Tables.Val(SqlIndex) : nullptr)
            View = tabela;
    }
    if (!View) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie znaleziono obiektu sql [ ") + QString::number(SqlIndex)
                           + QStringLiteral(" ] dla interfejsu '") + objectName() + QStringLiteral("' !"),
                       vynKmn::kmnBlad);
        return;
    }
    // With this switch the frame reads inside the view's own transaction, so it also sees changes
    // that are not committed there. A view on another database layer fails the cast and leaves the
    // query's transaction unchanged.
    if (parametr(QStringLiteral("_@TRANSACTION")) == AppLog::kJeden)
        if (auto *wlasna = dynamic_cast<TvynDbTechIBC *>(View->getDbT()))
            iqMain->setTransaction(wlasna->getTransaction());
    rdMain->SetView(View);
    PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    if (!DateField.isEmpty())
        for (int f : dateFields())
            e->changeField(f, [this](PivotField &p) { p.fieldName = DateField; });
    for (int i = 0; i < e->fieldCount(); ++i)
        e->changeField(i, [this, i](PivotField &p) {
            // A caption given in DodajPolaTabeli has priority over the one looked up from the
            // view. Both are assigned afresh, so running the method again does not pile up the
            // trend suffix.
            const auto wlasny = m_podpisy.find(i);
            p.caption = wlasny != m_podpisy.end() ? wlasny->second : vyn::views::PodpisKolumny(*View, p.fieldName);
            if (p.variation != PivotVariation::None)
                p.caption += QStringLiteral(" - trend");
        });
    // Has to follow the loop above, which would overwrite the suffix. It tells apart five fields
    // that share one column and so one base caption: "Data" becomes "Data (Rok)", "Data (Kwartał)"
    // and so on.
    for (const PoleDaty &p : kPolaDat)
        e->changeField(this->*p.pole, [&p](PivotField &f) { f.caption += QString::fromUtf8(p.dopisek); });
    e->endUpdate();
}

// Builds the period conditions from nothing each time, so an unticked date leaves no trace of the
// previous load. The mode is passed on to the refresher. The pivot is recalculated at the end,
// once the query holds the new rows.
void TxfmPivot::Refresh(int mode)
{
    if (!rdMain->Active)
        return;
    rdMain->FilterConditions.clear();
    DodajWarunki();
    Trend();
    const QString klasa = QString::fromLatin1(metaObject()->className());
    if (trybDebugPivot())
        AppDebug->SqlD(QStringLiteral("iqMain->Active"),
                       iqMain->isActive() ? QStringLiteral("true") : QStringLiteral("false"));
    if (trybDebugPivot())
        AppDebug->SqlD(QStringLiteral("befor refresh time"), QTime::currentTime().toString());
    rdMain->DoRefresh(mode);
    if (trybDebugPivot()) {
        AppDebug->SqlD(QStringLiteral("after refresh time"), QTime::currentTime().toString());
        AppDebug->SqlD(klasa + QStringLiteral("->rdMain"), rdMain->ShowSql());
    }
    pvMain->engine()->recalculate();
}

// Without a DateField the dates on the form limit nothing. A ticked date is inclusive at its end,
// and with both ticked the two conditions enclose the period.
void TxfmPivot::DodajWarunki()
{
    if (DateField.isEmpty())
        return;
    using namespace vynSqlGlobal;
    if (ckOd->isChecked())
        rdMain->FilterConditions.insert(
            {DateField,
             TvynDbWhereConditions(woGreaterOrEqual, vyn::rtl::DateToStr(dtOd->date()), QString(), false, false)});
    if (ckDo->isChecked())
        rdMain->FilterConditions.insert(
            {DateField,
             TvynDbWhereConditions(woLessOrEqual, vyn::rtl::DateToStr(dtDo->date()), QString(), false, false)});
}

// The interval itself is not used: the result just tells whether a field reads the given column.
bool TxfmPivot::SetInterval(const QString &field, int)
{
    return GetPvFieldByName(field) >= 0;
}

void TxfmPivot::Uprawnienia()
{}

void TxfmPivot::HideFilterItems()
{
    PivotEngine *e = pvMain->engine();
    // The list is taken before the changes, so hiding fields cannot disturb the loop. An empty
    // filter area returns early and spares the engine an update.
    const std::vector<int> filtr = e->areaFields(PivotArea::Filter);
    if (filtr.empty())
        return;
    e->beginUpdate();
    for (int f : filtr)
        e->changeField(f, [](PivotField &p) { p.visible = false; });
    e->endUpdate();
}

void TxfmPivot::Drukuj()
{}

// ---- fields ----

int TxfmPivot::GetPvFieldByName(const QString &column) const
{
    const PivotEngine *e = pvMain->engine();
    for (int i = 0; i < e->fieldCount(); ++i)
        if (e->field(i).fieldName.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The column name serves as the caption until PrepareView replaces it. The returned number is the
// engine's, the one used by SortFields and TrendFields.
int TxfmPivot::pole(const QString &name, const QString &column, PivotArea area, int areaIndex)
{
    PivotField f;
    f.name = name;
    f.fieldName = column;
    f.caption = column;
    f.area = area;
    f.areaIndex = areaIndex;
    return pvMain->engine()->addField(f);
}

// Creates or adjusts fields from a table of rows. A row with a member pointer changes an existing
// date field, so those must have been created before; other rows add a new field. The result maps
// names to field numbers: new fields are in it, while a date field appears just when its row has a
// name.
std::map<QString, int> TxfmPivot::DodajPolaTabeli(std::span<const pv::TxPolePivota> pola)
{
    const vyn::widgets::EditRepository &edytory = TAppRepozytoria::cxerMain();
    PivotEngine *e = pvMain->engine();
    std::map<QString, int> numery;
    e->beginUpdate();
    for (const pv::TxPolePivota &p : pola) {
        const QString kolumna = QString::fromLatin1(p.kolumna);
        // An empty name is built from the column: ILOSC gives pvMainILOSC. The texts of a row are
        // tested by their first character, so they must be empty strings and not null.
        const QString nazwa = *p.nazwa ? QString::fromLatin1(p.nazwa) : QStringLiteral("pvMain") + kolumna;
        const int f = p.data ? this->*p.data : pole(nazwa, kolumna, p.obszar, p.indeks);
        if (!p.data || *p.nazwa)
            numery[nazwa] = f;
        e->changeField(f, [&](PivotField &pf) {
            pf.area = p.obszar;
            pf.areaIndex = p.indeks;
            // Zero means that the row says nothing about the allowed areas, and the field keeps
            // the ones it has.
            if (p.dozwolone)
                pf.allowedAreas = PivotAreas::fromInt(int(p.dozwolone));
            if (*p.format)
                pf.displayFormat = QLatin1String(p.format);
            // The caption is also remembered by field number, because PrepareView sets the
            // captions again and would lose it otherwise.
            if (*p.podpis)
                pf.caption = m_podpisy[f] = QString::fromUtf8(p.podpis);
            if (*p.edytor)
                pf.repositoryItem = edytory.get(QLatin1String(p.edytor));
            if (p.suma != SummaryKind::Sum)
                pf.summary = p.suma;
            pf.totalsVisible = !(p.cechy & pv::cpBezSum);
            // Both flags turn on the percent variation, but cpTrend alone also puts the field
            // among the TrendFields below.
            if (p.cechy & (pv::cpZmiana | pv::cpTrend))
                pf.variation = vyn::widgets::PivotVariation::Percent;
            if (p.cechy & (pv::cpUkryte | pv::cpNaLiscie))
                pf.visible = false;
            // Comes after the allowed areas were set, so it overrides them: a cpUkryte field is
            // hidden and cannot be placed anywhere, whereas a cpNaLiscie field is hidden but keeps
            // its areas.
            if (p.cechy & pv::cpUkryte)
                pf.allowedAreas = {};
        });
        if (p.cechy & pv::cpTrend)
            TrendFields.push_back(f);
        if (p.cechy & pv::cpSortowane)
            SortFields.push_back(f);
    }
    e->endUpdate();
    return numery;
}

// weekNumber follows ISO 8601, where the last days of December can belong to week 1 of the next
// year. Grouped under the old year they would land at its start, so they become 53: 30 December
// 2024 is ISO week 1 and gives 53, while 6 January 2025 stays week 2.
int TxfmPivot::WeekGroupValue(const QDate &date)
{
    const int week = date.weekNumber();
    return week == 1 && date.month() == 12 ? 53 : week;
}

std::vector<int> TxfmPivot::dateFields() const
{
    std::vector<int> list;
    for (const PoleDaty &p : kPolaDat)
        list.push_back(this->*p.pole);
    // Year, quarter, month, week, day.
    return list;
}

// ---- periods and dates ----

void TxfmPivot::DzisWPustychDatach()
{
    // A ticked date is a limit in use and is left alone; just the unticked editors go back to
    // today.
    for (const auto &[ck, dt] : {std::pair{ckOd, dtOd}, std::pair{ckDo, dtDo}})
        if (!ck->isChecked())
            dt->setDate(QDate::currentDate());
}

// Chooses the period first and the explicit dates second, so DATE_FROM and DATE_TO override the
// period's dates. PeriodCombo must exist and be bound. The number 0 is valid and means no period,
// which is why the text is checked with a flag and not by its value.
void TxfmPivot::DateFromParams()
{
    bool liczba = false;
    int klucz = parametr(QStringLiteral("PCZ_NUMER")).trimmed().toInt(&liczba);
    if (!liczba || klucz < 0)
        klucz = kDomyslnyOkres;
    PeriodCombo->ChangeId(klucz);
    cbPczPropertiesChange();
    // An unreadable date counts as absent.
    const auto ustaw = [](QCheckBox *ck, QDateEdit *dt, const std::optional<QDate> &d) {
        // Ticking the box would call dtOdCloseUp and start a refresh for each date, so its signal
        // is blocked.
        const QSignalBlocker cicho(ck);
        if (d)
            dt->setDate(*d);
        ck->setChecked(d.has_value());
    };
    ustaw(ckOd, dtOd, dataParametru(parametr(QStringLiteral("DATE_FROM"))));
    ustaw(ckDo, dtDo, dataParametru(parametr(QStringLiteral("DATE_TO"))));
}

void TxfmPivot::cbPczPropertiesChange()
{
    // Ticking the boxes below raises their signals, and the lock keeps each of them from starting
    // a load. One refresh follows at the end, when both dates are consistent.
    RefreshLock = true;
    bool liczba = false;
    int numer = PeriodCombo ? PeriodCombo->GetValue(QStringLiteral("NUMER")).toInt(&liczba) : 0;
    if (!liczba)
        numer = 0;
    // Period 0, or a value that is no number, unticks both dates. A positive number ticks them and
    // fills in its range. A negative number matches neither branch and leaves the dates as the
    // user set them.
    if (numer == 0) {
        ckOd->setChecked(false);
        ckDo->setChecked(false);
    } else if (numer > 0) {
        ckOd->setChecked(true);
        ckDo->setChecked(true);
        QDate od, do_;
        DatyOkresu(numer, od, do_);
        dtOd->setDate(od);
        dtDo->setDate(do_);
    }
    RefreshLock = false;
    // A hidden frame does not load here, so preparing the period before the first show costs no
    // query.
    if (isVisible())
        Refresh(0);
}

// The range is counted from the current moment, so the same number gives other dates on another
// day. The times are dropped, since the filter works with whole days.
void TxfmPivot::DatyOkresu(int numer, QDate &od, QDate &do_) const
{
    QDateTime poczatek, koniec;
    TxDateTimeManager(numer, QString(), QString(), false, true, QDateTime::currentDateTime())
        .GetDates(poczatek, koniec);
    od = poczatek.date();
    do_ = koniec.date();
}

// The shared end of the check boxes and both calendars. While cbPczPropertiesChange holds the lock
// the call is dropped, because that method refreshes by itself.
void TxfmPivot::dtOdCloseUp()
{
    if (!RefreshLock)
        Refresh(0);
}
