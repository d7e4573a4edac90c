// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDevGridEntity.h"

#include "Convert.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "FilterCriteriaObject.h"
#include "FilterSql.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridLayoutFile.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynDbTable.h"
#include "uvynDevDbTreeListEntity.h"
#include "uvynDevGridViews.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <exception>
#include <map>
#include <vector>

using namespace vyn::widgets;

namespace {

const QString kEdycja = QStringLiteral("EDYCJA");
const QString kUkryteDevGridEntity = QStringLiteral("UKRYTE");
const QString kNiedostepneDevGridEntity = QStringLiteral("NIEDOSTEPNE");
const QString kRepository = QStringLiteral("REPOSITORY");
const QString kOpis = QStringLiteral("OPIS");
const QString kAlias = QStringLiteral("ALIAS");
const QString kGrupa = QStringLiteral("GRUPA");
// The item that edits an EDYCJA column without a repository item of its own.
const QString kTekstEdycji = QStringLiteral("_EDYCJA");

// The logic object registered in AppIF whose table record is the table named; nullptr when none.
TLog *logikaTabeli(const QString &tabela)
{
    if (!AppIF || tabela.isEmpty())
        return nullptr;
    for (int i = 0; i < AppIF->Logs.Size(); ++i)
        if (TLog *log = AppIF->Logs.Exs(i) ? AppIF->Logs.Val(i) : nullptr;
            log && log->Tabela() && log->Tabela()->getName().compare(tabela, Qt::CaseInsensitive) == 0)
            return log;
    return nullptr;
}

// One field of record pk as an edit form saves it (TLog::ZapiszPola). Positive when written.
int zapiszPole(TLog &log, const QString &pk, const QString &pole, const QString &wartosc)
{
    TAppMapa wartosci{{pole, wartosc}};
    return log.ZapiszPola(pk, wartosci);
}

QString tekstDevGridEntity(TvynParametry *params, const QString &klucz, const QString &domyslny = QString())
{
    return params->Exs(klucz) ? vyn::rtl::VarToStr(params->Val(klucz)) : domyslny;
}

// What each kind of view reads of the presentation-set vocabulary.
struct Slownik
{
    QString prefiks;       // of column names
    bool edycja;           // EDYCJA
    bool repozytorium;     // REPOSITORY
    bool sumy;             // SUM
    bool stopkiZZestawu;   // COUNT and AVG also from the set
};

constexpr bool kTabela = true;

Slownik slownik(bool tabela)
{
    if (tabela)
        return {QStringLiteral("T_"), true, true, true, true};
    return {QStringLiteral("B_"), false, false, false, false};
}

// A prefix put in front of every section of a FormatFloat format ("" gives the prefix alone).
QString przedKazdaSekcja(const QString &prefiks, const QString &format)
{
    QStringList sekcje;
    QString biezaca;
    QChar cudzyslow;
    for (const QChar c : format) {
        if (!cudzyslow.isNull()) {
            if (c == cudzyslow)
                cudzyslow = QChar();
        } else if (c == u'"' || c == u'\'') {
            cudzyslow = c;
        } else if (c == u';') {
            sekcje << biezaca;
            biezaca.clear();
            continue;
        }
        biezaca += c;
    }
    sekcje << biezaca;
    for (QString &s : sekcje)
        s.prepend(prefiks);
    return sekcje.join(u';');
}

// Field-type names of the data layer's types, in the order the dictionary search tests them.
QString typSlownikowy(const TvynView &widok, const QString &pole)
{
    using namespace vynSqlGlobal;
    static const std::pair<vynDbFieldTypes, const char *> typy[] = {
        {dbfInteger, "FT_INT"},   {dbfDate, "FT_DATE"}, {dbfDateTime, "FT_DATETIME"},
        {dbfDecimal, "FT_FLOAT"}, {dbfText, "FT_STR"},  {dbfTime, "FT_TIME"}};
    for (const auto &[typ, nazwa] : typy)
        if (widok.IsType(pole, typ))
            return QString::fromLatin1(nazwa);
    return QStringLiteral("FT_UNKNOWN");
}

QString typZMTabel(const QString &tabela, const QString &pole, bool *znaleziona = nullptr)
{
    TvynDbTable *opis = vynJakoTabela(MTabel ? MTabel->get(tabela) : nullptr);
    if (znaleziona)
        *znaleziona = opis != nullptr;
    TvynDbTableField *p = opis ? opis->pole(pole) : nullptr;
    return p ? p->getParam(QStringLiteral("TYP")) : QString();
}

bool tekstowy(const QString &typ)
{
    return typ == u"FT_STR";
}

// Texts of a condition's values, as the walker reads them.
QStringList tekstyWartosci(const FilterCondition &c)
{
    QStringList wynik;
    const QVariantList lista = c.value.typeId() == QMetaType::QVariantList ? c.value.toList() : QVariantList{c.value};
    for (const QVariant &v : lista)
        wynik << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : vyn::rtl::VarToStr(v));
    return wynik;
}

GridTableView *pierwszyWidok(GridControl *grid)
{
    return grid && grid->levelCount() > 0 ? qobject_cast<GridTableView *>(grid->levelView(0)) : nullptr;
}

// The data-set field type of the column a condition names, when the view shows one.
bool poleNieTekstowe(const GridTableView *widok, const FilterCondition &c)
{
    const DataSetModel *model = widok ? widok->dataSetModel() : nullptr;
    const int kolumna = model ? model->fieldIndex(c.field) : -1;
    return kolumna >= 0 && model->fieldType(kolumna) != vyn::rtl::FieldType::String;
}

// Footer summaries of a column: count, average, sum; a later one wins. The formats of the
// average and the sum are their labels here; the display format follows once the column exists.
void stopka(TvynPresentationSet &zestaw, TvynDbTableField &pole, const Slownik &s, const GridColumnSpec &kolumna,
            std::map<QString, SummaryItem> &stopki)
{
    const auto ma = [&](const char *nazwa) {
        const QString a = QString::fromLatin1(nazwa);
        return (s.stopkiZZestawu && zestaw.hasAttr(a)) || pole.hasAttr(a);
    };
    if (ma("COUNT"))
        stopki[kolumna.name] =
            SummaryItem{kolumna.name, SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()};
    if (ma("AVG"))
        stopki[kolumna.name] = SummaryItem{kolumna.name, SummaryKind::Average, QStringLiteral("Średnia: "), QString()};
    if (s.sumy && ma("SUM"))
        stopki[kolumna.name] = SummaryItem{kolumna.name, SummaryKind::Sum, QStringLiteral("Suma: "), QString()};
}

}   // namespace

struct TvynDevGridEntity::Private
{
    EditRepository edycja;   // items of the columns (shared with the program's repository)
    std::map<GridTableView *, std::vector<bool>> edytowalne;
    std::map<QObject *, GridTableView *> filtrWidoku;   // filter row -> its view
};

// --- construction ---

TvynDevGridEntity::TvynDevGridEntity(TvynInterface *registry, TvynParametry *params)
    : TvynPresentationEntity(registry, params),
      d(std::make_unique<Private>())
{
    auto *wlasciciel = qobject_cast<QWidget *>(params->Obiekty.Val(QStringLiteral("OWNER")));
    grid = new GridControl(wlasciciel);   // owned by the owner widget
    pointer = grid;
    grid->setObjectName(tekstDevGridEntity(params, QStringLiteral("FRAME_NAME")));
    QFont czcionka = grid->font();
    czcionka.setFamily(QStringLiteral("Tahoma"));
    grid->setFont(czcionka);
    if (wlasciciel) {
        QLayout *uklad = wlasciciel->layout();
        if (!uklad) {
            uklad = new QVBoxLayout(wlasciciel);
            uklad->setContentsMargins(0, 0, 0, 0);
        }
        uklad->addWidget(grid);
    }

    gridMode = params->Exs(QStringLiteral("GRID_MODE"));
    const QString sciezka = tekstDevGridEntity(params, QStringLiteral("INI_PATH"));
    if (!sciezka.isEmpty())
        iniPath = sciezka + presentationSetList.getName();

    const QString poziomy = tekstDevGridEntity(params, QStringLiteral("POZIOMY"), QStringLiteral("T")).toUpper();
    for (int i = 0; i < poziomy.size(); ++i)
        dodajPoziom(params, poziomy[i], QStringLiteral("level") + QString::number(i));
    if (poziomy.size() > 1)
        grid->setTabsVisible(true);
    wczytajUklad();
}

TvynDevGridEntity::~TvynDevGridEntity() = default;

void TvynDevGridEntity::dodajPoziom(TvynParametry *params, QChar litera, const QString &nazwa)
{
    TvynPresentationSetList &lista = presentationSetList;
    if (litera == u'C') {
        GridChartView *wykres = TvynDevGridViews::chartGrid(registry, lista, params, dataSource, grid);
        grid->addLevel(nazwa, QStringLiteral("Wykres"), wykres);
        wykres->setCustomizeButtonVisible(true);
        wykres->setDiagramSelectorVisible(true);
        return;
    }
    if (litera == u'K') {
        grid->addLevel(nazwa, QStringLiteral("Karta"),
                       TvynDevGridViews::cardGrid(registry, lista, params, dataSource, grid));
        return;
    }
    GridTableView *widok = nullptr;
    if (litera == u'T')
        widok = stdGrid(params);
    else if (litera == u'B')
        widok = bandedGrid(params);
    else
        return;   // no view for other letters
    grid->addLevel(nazwa, QStringLiteral("Tabela"), widok);
    ustawStyle(params, widok);
    widok->setKeyHook([this, widok](QKeyEvent *e) {
        return e->type() == QEvent::KeyRelease && onKeyUp(widok, e->key(), e->modifiers());
    });
    widok->setWheelHook([this, widok](QWheelEvent *e) {
        bool obsluzone = false;
        rolkaMyszy(widok, e->angleDelta().y(), obsluzone);
        return obsluzone;
    });
    przechwycKlawiszeFiltru(widok);
    if (wiecejRekordowNiz(filterRowThreshold))
        widok->setFilterRowVisible(true);
    if (tekstDevGridEntity(params, QStringLiteral("MULTI_SELECT"), QStringLiteral("0")) == u"1")
        widok->setMultiSelect(true);
}

bool TvynDevGridEntity::wiecejRekordowNiz(int ile) const
{
    vyn::rtl::DataSet *dane = dataSource ? dataSource->dataSet() : nullptr;
    if (!dane || !dane->isActive())
        return false;
    while (dane->recordCount() <= ile && !dane->isFullyFetched() && dane->fetchMore()) {}
    return dane->recordCount() > ile;
}

// The keys of the view also work while its filter row has the focus.
void TvynDevGridEntity::przechwycKlawiszeFiltru(GridTableView *widok)
{
    if (QWidget *wiersz = widok->filterRowWidget())
        for (QWidget *edytor : wiersz->findChildren<QWidget *>())
            edytor->installEventFilter(this);
    d->filtrWidoku[widok->filterRowWidget()] = widok;
}

bool TvynDevGridEntity::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    for (QObject *o = watched; o; o = o->parent()) {
        const auto it = d->filtrWidoku.find(o);
        if (it != d->filtrWidoku.end()) {
            auto *e = static_cast<QKeyEvent *>(event);
            return onKeyUp(it->second, e->key(), e->modifiers());
        }
    }
    return false;
}

GridTableView *TvynDevGridEntity::stdGrid(TvynParametry *params)
{
    auto *widok = new GridTableView(grid);
    widok->setObjectName(presentationSetList.getName() + QStringLiteral("_T"));
    zbudujKolumny(widok, kTabela);
    setDefaultPropertiesStd(widok);
    const std::vector<bool> &edytowalne = d->edytowalne[widok];
    if (std::find(edytowalne.begin(), edytowalne.end(), true) != edytowalne.end())
        widok->setCellSelect(true);
    if (gridMode)
        wlaczTrybSiatki(widok);
    sortowanieIFiltr(widok, params);
    return widok;
}

GridBandedTableView *TvynDevGridEntity::bandedGrid(TvynParametry *params)
{
    auto *widok = new GridBandedTableView(grid);
    widok->setObjectName(presentationSetList.getName() + QStringLiteral("_B"));
    zbudujKolumny(widok, !kTabela);
    setDefaultPropertiesBanded(widok);
    if (gridMode)
        wlaczTrybSiatki(widok);
    sortowanieIFiltr(widok, params);
    return widok;
}

void TvynDevGridEntity::zbudujKolumny(GridTableView *widok, bool tabela)
{
    const Slownik s = slownik(tabela);
    std::vector<GridColumnSpec> kolumny;
    std::vector<bool> edytowalne;
    std::vector<int> pasma;
    std::map<QString, SummaryItem> stopki;
    std::map<QString, int> numeryPasm;
    auto *pasmowy = qobject_cast<GridBandedTableView *>(widok);
    EditRepository *repozytorium = TvynEditRepository::repository();

    for (TvynPresentationSet &zestaw : presentationSetList.zestawy) {
        TvynDbTableField pole = TvynDevGridViews::opisPola(zestaw);
        const QString nazwa = s.prefiks + zestaw.tabela + u'_' + zestaw.pole;
        auto it =
            std::find_if(kolumny.begin(), kolumny.end(), [&](const GridColumnSpec &k) { return k.name == nazwa; });
        if (it == kolumny.end()) {
            GridColumnSpec nowa;
            nowa.name = nazwa;
            nowa.width = TvynDevDbTreeListEntity::szerokoscKolumny(zestaw, pole);
            kolumny.push_back(nowa);
            edytowalne.push_back(s.edycja && zestaw.hasAttr(kEdycja));
            pasma.push_back(0);
            it = kolumny.end() - 1;
        }
        GridColumnSpec &k = *it;
        const size_t indeks = size_t(it - kolumny.begin());
        if (TvynDevGridViews::atrybut(zestaw, pole, kUkryteDevGridEntity))
            k.visible = false;
        if (s.repozytorium) {
            const QString element = TvynDevGridViews::parametr(zestaw, pole, kRepository);
            if (!element.isEmpty() && repozytorium && repozytorium->item(element)) {
                k.repositoryItem = element;
                d->edycja.add(repozytorium->item(element));
            }
        }
        if (pole.hasAttr(kNiedostepneDevGridEntity)) {
            k.visible = false;
            k.customizable = false;
        }
        k.caption = TvynDevGridViews::parametr(zestaw, pole, kOpis);
        const QString alias = zestaw.getParam(kAlias);
        k.field = alias.isEmpty() ? zestaw.pole : alias;
        stopka(zestaw, pole, s, k, stopki);
        if (pasmowy) {
            const QString grupa = zestaw.getParam(kGrupa);
            if (!grupa.isEmpty()) {
                if (!numeryPasm.count(grupa))
                    numeryPasm[grupa] = pasmowy->addBand(GridBand{grupa});
                pasma[indeks] = numeryPasm[grupa];
            }
        }
    }

    // Editable columns without an item of their own edit as plain text.
    for (size_t i = 0; i < kolumny.size(); ++i)
        if (edytowalne[i] && kolumny[i].repositoryItem.isEmpty()) {
            if (!d->edycja.item(kTekstEdycji))
                d->edycja.createItem(kTekstEdycji, EditKind::Text);
            kolumny[i].repositoryItem = kTekstEdycji;
        }

    if (pasmowy)
        for (size_t i = 0; i < kolumny.size(); ++i)
            pasmowy->addColumn(kolumny[i], pasma[i]);
    else
        widok->setColumns(kolumny);
    if (dataSource)   // after the columns, so that the view makes none of its own
        widok->setModel(new DataSetModel(dataSource, widok));
    for (const auto &[nazwa, element] : stopki) {
        SummaryItem pozycja = element;
        if (pozycja.kind != SummaryKind::Count)
            pozycja.format = przedKazdaSekcja(pozycja.format, getDisplayFormat(*widok, widok->columnIndex(nazwa)));
        widok->setFooterSummary(pozycja);
    }
    d->edytowalne[widok] = edytowalne;
    applyRepository(*widok, d->edycja, [this, widok](const QModelIndex &indeks, const QVariant &wartosc) {
        return zmienKomorke(widok, indeks.row(), indeks.column(), wartosc);
    });
    widok->setCellDoubleClickHook([this, widok](int wiersz, int kolumna) {
        const std::vector<bool> &e = d->edytowalne[widok];
        return kolumna >= 0 && size_t(kolumna) < e.size() && e[size_t(kolumna)]
            && zapisKomorekObslugiwany(*widok, kolumna) && editCell(*widok, wiersz, kolumna);
    });
}

bool TvynDevGridEntity::zapisKomorekObslugiwany(const GridTableView &widok, int kolumna)
{
    return isSignalConnected(QMetaMethod::fromSignal(&TvynDevGridEntity::komorkaZmieniona))
        || logikaKolumny(widok, kolumna);
}

// The general writer: the logic object of the column's table, when its key is in the data set.
TLog *TvynDevGridEntity::logikaKolumny(const GridTableView &widok, int kolumna)
{
    TLog *log = logikaTabeli(getTableFromColumnName(widok.column(kolumna).name));
    const DataSetModel *model = widok.dataSetModel();
    return log && model && model->fieldIndex(log->Tabela()->getPrimaryKey()) >= 0 ? log : nullptr;
}

bool TvynDevGridEntity::zmienKomorke(GridTableView *widok, int wiersz, int kolumna, const QVariant &wartosc)
{
    const std::vector<bool> &e = d->edytowalne[widok];
    DataSetModel *model = widok->dataSetModel();
    if (kolumna < 0 || size_t(kolumna) >= e.size() || !e[size_t(kolumna)] || !model
        || !zapisKomorekObslugiwany(*widok, kolumna))
        return false;
    const QString pole = widok->column(kolumna).field;
    const int zrodlo = widok->sourceRow(wiersz);
    if (isSignalConnected(QMetaMethod::fromSignal(&TvynDevGridEntity::komorkaZmieniona))) {
        model->setRowValue(zrodlo, model->fieldIndex(pole), wartosc);
        Q_EMIT komorkaZmieniona(pole, zrodlo, wartosc);
        return true;
    }
    // Written through the record's logic object (its rights and validation); a refused value is
    // not kept in the view.
    TLog *log = logikaKolumny(*widok, kolumna);
    const QVariant klucz = model->value(zrodlo, model->fieldIndex(log->Tabela()->getPrimaryKey()));
    const QString tekst = vyn::rtl::VarIsNull(wartosc) ? QStringLiteral("_@NULL") : vyn::rtl::VarToStr(wartosc);
    if (zapiszPole(*log, vyn::rtl::VarToStr(klucz), pole, tekst) < 1)
        return false;
    model->setRowValue(zrodlo, model->fieldIndex(pole), wartosc);
    return true;
}

void TvynDevGridEntity::sortowanieIFiltr(GridTableView *widok, TvynParametry *params)
{
    if (params->Exs(QStringLiteral("GRID_ORDER_BY"))) {
        std::vector<SortKey> klucze;
        const QStringList pozycje = tekstDevGridEntity(params, QStringLiteral("GRID_ORDER_BY"))
                                        .split(QRegularExpression(QStringLiteral("[:\\s]")), Qt::SkipEmptyParts);
        for (const QString &pozycja : pozycje) {
            const QStringList czesci = pozycja.split(u'=');
            const int kolumna = czesci.size() == 2 ? kolumnaPola(*widok, czesci[0]) : -1;
            if (kolumna >= 0)
                klucze.push_back({kolumna, czesci[1] == u"DESC" ? Qt::DescendingOrder : Qt::AscendingOrder});
        }
        widok->setSortKeys(klucze);
    }
    if (params->Exs(QStringLiteral("GRID_FILTER"))) {
        FilterItemList filtr;
        const int kolumna = kolumnaPola(*widok, tekstDevGridEntity(params, QStringLiteral("GRID_FILTER")));
        if (kolumna >= 0) {
            FilterCondition c;
            c.column = widok->column(kolumna).name;
            c.field = widok->column(kolumna).field;
            c.op = FilterOperator::Equal;
            c.value = tekstDevGridEntity(params, QStringLiteral("GRID_FILTER_VALUE"));
            c.displayText = tekstDevGridEntity(params, QStringLiteral("GRID_FILTER_OPIS"));
            filtr.addCondition(c);
        }
        widok->setFilterBoxMode(FilterBoxMode::Always);
        widok->setFilter(filtr);
        widok->setFilterActive(true);
    }
}

int TvynDevGridEntity::kolumnaPola(const GridTableView &widok, const QString &pole)
{
    for (int i = 0; i < widok.columnCount(); ++i)
        if (widok.column(i).field == pole)
            return i;
    return -1;
}

void TvynDevGridEntity::wlaczTrybSiatki(GridTableView *widok)
{
    widok->setGridMode(true);
    connect(widok, &GridTableView::filterChanging, this,
            [this](const FilterItemList &kryteria) { DataControllerFilterBeforeChange(kryteria); });
    connect(widok, &GridTableView::sortingChanged, this, [this, widok] { sortujZapytanie(widok); });
}

// Grid mode: the view's sort keys become the query's ORDER BY (by column position), and the
// query runs again.
void TvynDevGridEntity::sortujZapytanie(GridTableView *widok)
{
    const DataSetModel *model = widok->dataSetModel();
    QStringList pozycje;
    for (const SortKey &klucz : widok->sortKeys()) {
        const int pole = model ? model->fieldIndex(widok->column(klucz.column).field) : -1;
        if (pole >= 0)
            pozycje << QString::number(pole + 1)
                    + (klucz.order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString());
    }
    orderByClause = pozycje.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + pozycje.join(QStringLiteral(", "));
    doRefresh();
}

// --- defaults ---

namespace {

void domyslneSiatki(GridControl *grid)
{
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setFocusPolicy(Qt::StrongFocus);
}

void domyslneWidoku(GridTableView *widok, bool gridMode)
{
    widok->setCellSelect(false);
    widok->setEndEllipsis(true);
    widok->setFooterVisible(true);
    widok->setGridLines(GridLines::Vertical);
    widok->setGroupByBoxVisible(false);
    widok->setIndicatorVisible(true);
    if (gridMode) {
        widok->setFooterVisible(false);
        widok->setGroupingAllowed(false);
        widok->setFilterBoxMode(FilterBoxMode::Always);
    }
}

}   // namespace

void TvynDevGridEntity::setDefaultPropertiesStd(GridTableView *view)
{
    domyslneSiatki(grid);
    setDefaultViewPropertiesStd(view);
}

void TvynDevGridEntity::setDefaultViewPropertiesStd(GridTableView *view)
{
    view->setPercentWildcard(u'*');
    view->setUnderscoreWildcard(u'?');
    view->setGroupFooterMode(GroupFooterMode::AlwaysVisible);
    domyslneWidoku(view, gridMode);
}

void TvynDevGridEntity::setDefaultPropertiesBanded(GridBandedTableView *view)
{
    domyslneSiatki(grid);
    setDefaultViewPropertiesBanded(view);
}

void TvynDevGridEntity::setDefaultViewPropertiesBanded(GridBandedTableView *view)
{
    domyslneWidoku(view, gridMode);
}

void TvynDevGridEntity::ustawStyle(TvynParametry *, GridTableView *)
{}

// --- layouts, display format, keys ---

GridControl *TvynDevGridEntity::getGrid()
{
    return grid;
}

QString TvynDevGridEntity::getDisplayFormat(const GridTableView &view, int column)
{
    if (column < 0 || column >= view.columnCount())
        return QString();
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("EDIT_STYLE"), TvynEditRepository::get(view.column(column).repositoryItem));
    registry->Exe(QStringLiteral("GET_EDIT_DISPLAY_FORMAT"), &p);
    return vyn::rtl::VarToStr(p.Val(QStringLiteral("_DISPLAY_FORMAT")));
}

namespace {

// The file suffix of a view kind; "" for views not saved.
QString przyrostek(QWidget *widok)
{
    if (qobject_cast<GridBandedTableView *>(widok))
        return QStringLiteral("_B");
    if (qobject_cast<GridTableView *>(widok))
        return QStringLiteral("_T");
    if (qobject_cast<GridChartView *>(widok))
        return QStringLiteral("_C");
    return QString();
}

}   // namespace

void TvynDevGridEntity::zapiszUklad()
{
    if (iniPath.isEmpty())
        return;
    for (int i = 0; i < grid->levelCount(); ++i) {
        QWidget *widok = grid->levelView(i);
        const QString p = przyrostek(widok);
        if (!grid->isLevelVisible(i) || p.isEmpty())
            continue;
        const QString plik = iniPath + p + QStringLiteral(".ini");
        if (auto *b = qobject_cast<GridBandedTableView *>(widok))
            storeBandedLayoutToFile(*b, plik);
        else if (auto *t = qobject_cast<GridTableView *>(widok))
            storeGridLayoutToFile(*t, plik);
        else if (auto *c = qobject_cast<GridChartView *>(widok))
            c->saveLayoutToFile(plik);
    }
}

void TvynDevGridEntity::wczytajUklad()
{
    if (iniPath.isEmpty())
        return;
    const LayoutOptions opcje = LayoutOption::Filter | LayoutOption::Summaries;
    for (int i = 0; i < grid->levelCount(); ++i) {
        QWidget *widok = grid->levelView(i);
        const QString p = przyrostek(widok);
        const QString plik = iniPath + p + QStringLiteral(".ini");
        if (p.isEmpty() || !QFile::exists(plik))
            continue;
        if (auto *b = qobject_cast<GridBandedTableView *>(widok))
            restoreBandedLayoutFromFile(*b, plik, opcje);
        else if (auto *t = qobject_cast<GridTableView *>(widok))
            restoreGridLayoutFromFile(*t, plik, opcje);
        else if (auto *c = qobject_cast<GridChartView *>(widok))
            c->restoreLayoutFromFile(plik);
    }
}

int TvynDevGridEntity::getId(TvynMap<QString> &values)
{
    QString klucz = presentationSetList.getPrimaryKey();
    if (klucz.isEmpty())
        klucz = QStringLiteral("ID");
    GridTableView *widok = nullptr;
    for (int i = 0; i < grid->levelCount() && !widok; ++i)
        if (grid->isLevelVisible(i))
            widok = qobject_cast<GridTableView *>(grid->levelView(i));
    if (!widok)
        return 0;

    if (grid->isVisible() && widok->multiSelect()) {
        const int kolumna = kolumnaKlucza(*widok, klucz);
        QStringList klucze;
        if (kolumna >= 0)
            for (int wiersz : widok->selectedRows())
                if (widok->isDataRow(wiersz))
                    klucze << vyn::rtl::VarToStr(widok->value(wiersz, kolumna));
        if (!klucze.isEmpty())
            values.Ins(QStringLiteral("_PK_LIST"), commaText(klucze));
    }

    const DataSetModel *model = widok->dataSetModel();
    const int pole = model ? model->fieldIndex(klucz) : -1;
    const auto kluczWiersza = [&](int wiersz) {
        return pole >= 0 && wiersz >= 0 ? model->value(widok->sourceRow(wiersz), pole).toInt() : 0;
    };
    if (values.Val(QStringLiteral("POPRZEDNI"), QStringLiteral("0")) == u"1") {
        const int wiersze = widok->rowCount();
        if (wiersze <= 1)
            return 0;
        const int biezacy = widok->focusedRow();
        return kluczWiersza(biezacy >= wiersze - 1 ? biezacy - 1 : biezacy + 1);
    }
    if (pole >= 0 && widok->focusedRow() >= 0 && widok->isDataRow(widok->focusedRow()))
        return kluczWiersza(widok->focusedRow());
    TvynMap<QVariant> puste;
    return TvynPresentationEntity::getId(puste);
}

// The view column of the key: the first set whose ALIAS or field is the key names it.
int TvynDevGridEntity::kolumnaKlucza(const GridTableView &widok, const QString &klucz)
{
    const QString prefiks =
        qobject_cast<const GridBandedTableView *>(&widok) ? QStringLiteral("B_") : QStringLiteral("T_");
    for (TvynPresentationSet &zestaw : presentationSetList.zestawy)
        if (zestaw.getParam(kAlias) == klucz || zestaw.pole == klucz)
            return widok.columnIndex(prefiks + zestaw.tabela + u'_' + zestaw.pole);
    return -1;
}

// --- filter to SQL ---

QString TvynDevGridEntity::getTableFromColumnName(const QString &columnName)
{
    QString wynik;
    for (const TvynPresentationSet &zestaw : presentationSetList.zestawy) {
        const QString nazwa = zestaw.tabela + u'_' + zestaw.pole;
        if (columnName == QStringLiteral("T_") + nazwa || columnName == QStringLiteral("B_") + nazwa
            || columnName == nazwa)
            wynik = zestaw.tabela;
    }
    return wynik;
}

// A column bound through ALIAS is filtered on the table column the alias stands for: the
// server does not know select-list aliases in a where clause.
QString TvynDevGridEntity::kolumnaZrodlowa(const FilterCondition &c)
{
    for (TvynPresentationSet &zestaw : presentationSetList.zestawy) {
        const QString nazwa = zestaw.tabela + u'_' + zestaw.pole;
        if (zestaw.getParam(kAlias) != c.field || !c.column.endsWith(nazwa))
            continue;
        if (TvynDbTable *tabela = vynJakoTabela(MTabel ? MTabel->get(zestaw.tabela) : nullptr))
            return (tabela->getAlias().isEmpty() ? tabela->getName() : tabela->getAlias()) + u'.' + zestaw.pole;
    }
    return c.field;
}

void TvynDevGridEntity::opcjeLiteralow(FilterSqlOptions &opcje, TvynInterface *registry,
                                       std::function<QString(const FilterCondition &)> typ, const GridTableView *widok)
{
    const auto literal = [registry](const QString &text, const QString &typeName) {
        TvynParametry p;
        p.Ins(QStringLiteral("VALUE"), text);
        p.Ins(QStringLiteral("TYPE"), typeName);
        if (registry)
            registry->Exe(QStringLiteral("PREAPARE_DB_VALUE"), &p);
        // Without a known type, or without the action, the value is quoted text.
        return p.Exs(QStringLiteral("_DB_VALUE")) && !typeName.isEmpty() && typeName != u"FT_UNKNOWN"
            ? vyn::rtl::VarToStr(p.Val(QStringLiteral("_DB_VALUE")))
            : defaultSqlLiteral(text, QString());
    };
    opcje.literal = literal;
    opcje.typeName = typ;
    // A quoted value against a field that is no text (a text that is no number of a number
    // column): compared as text, so that it matches nothing instead of failing the statement.
    const auto pole = opcje.fieldExpression;
    opcje.fieldExpression = [pole, typ, literal, widok](const FilterCondition &c) -> QString {
        const QString f = pole ? pole(c) : c.field;
        if (!poleNieTekstowe(widok, c) || c.op == FilterOperator::IsNull || c.op == FilterOperator::IsNotNull)
            return f;
        const QString t = typ(c);
        const bool liczbowy = t.isEmpty() || t == u"FT_INT" || t == u"FT_FLOAT" || t == u"FT_UNKNOWN";
        for (const QString &w : tekstyWartosci(c))
            if (!w.isEmpty()
                && (liczbowy ? literal(w, t).startsWith(u'\'') : literal(w, t) == defaultSqlLiteral(w, QString())))
                return QString(QStringLiteral("CAST(") + f + QStringLiteral(" AS VARCHAR(100))"));
        return f;
    };
}

QString TvynDevGridEntity::MakeWhereFromFilter(const FilterItemList &criteria)
{
    GridTableView *widok = pierwszyWidok(grid);
    FilterSqlOptions opcje;
    opcje.percentWildcard = widok ? widok->percentWildcard() : QChar();
    opcje.underscoreWildcard = widok ? widok->underscoreWildcard() : QChar();
    opcje.fieldExpression = [this](const FilterCondition &c) { return kolumnaZrodlowa(c); };
    opcjeLiteralow(
        opcje, registry,
        [this](const FilterCondition &c) { return typZMTabel(getTableFromColumnName(c.column), c.field); }, widok);
    return filterToSql(criteria, opcje);
}

void TvynDevGridEntity::DataControllerFilterBeforeChange(const FilterItemList &criteria)
{
    warunek = MakeWhereFromFilter(criteria);
    doRefresh();
}

// --- keys, wheel, panels ---

bool TvynDevGridEntity::onKeyUp(GridTableView *, int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_F5: refresh(); return true;
    case Qt::Key_F3: panelWyszukiwanie(); return true;
    case Qt::Key_F4: panelFiltr(); return true;
    case Qt::Key_G:
        if (!modifiers.testFlag(Qt::ControlModifier))
            return false;
        panelGrupowanie();
        return true;
    default: return false;
    }
}

void TvynDevGridEntity::rolkaMyszy(GridTableView *view, int delta, bool &handled)
{
    if (delta > 0)
        view->prior();
    else
        view->next();
    handled = true;
}

void TvynDevGridEntity::panelWyszukiwanie()
{
    GridTableView *widok = pierwszyWidok(grid);
    if (!widok)
        return;
    if (!widok->isFilterRowVisible())
        widok->focusFilterRow();
    else if (widok->filterRowHasFocus())
        widok->setFilterRowVisible(false);
    else
        widok->focusFilterRow();
}

void TvynDevGridEntity::panelFiltr()
{
    GridTableView *widok = pierwszyWidok(grid);
    if (!widok)
        return;
    if (widok->filterBoxMode() == FilterBoxMode::Always)
        widok->setFilterBoxMode(FilterBoxMode::NonEmpty);
    else if (widok->filterBoxMode() == FilterBoxMode::NonEmpty)
        widok->setFilterBoxMode(FilterBoxMode::Always);
}

void TvynDevGridEntity::panelGrupowanie()
{
    if (GridTableView *widok = pierwszyWidok(grid))
        widok->toggleGroupByBox();
}

void TvynDevGridEntity::dostosujSzerokoscKolumn()
{
    if (GridTableView *widok = pierwszyWidok(grid))
        widok->setColumnAutoWidth(true);
}

void TvynDevGridEntity::wczytajFiltr(const QString &plik, QChar rodzaj)
{
    GridTableView *znaleziony = nullptr;
    for (int i = 0; i < grid->levelCount(); ++i) {
        QWidget *widok = grid->levelView(i);
        const bool pasmowy = qobject_cast<GridBandedTableView *>(widok) != nullptr;
        auto *tabela = qobject_cast<GridTableView *>(widok);
        if ((rodzaj == u'T' && tabela && !pasmowy) || (rodzaj == u'B' && pasmowy))
            znaleziony = tabela;
    }
    QFile f(plik);
    FilterItemList kryteria;
    if (!znaleziony || !f.open(QIODevice::ReadOnly) || !loadFilterCriteria(QString::fromUtf8(f.readAll()), &kryteria)
        || !restrictFilterToView(*znaleziony, kryteria))
        return;
    znaleziony->setFilter(kryteria);
    znaleziony->setFilterActive(true);
}

// --- the action ---

TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter()
    : TvynAction(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"))
{}

QString TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::typPola(const QString &tabela, const QString &pole)
{
    bool opisana = false;
    const QString typ = typZMTabel(tabela, pole, &opisana);
    if (opisana)
        return typ;
    if (!AppIF)
        return QString();
    const bool widok = tabela.startsWith(QStringLiteral("V_"));
    for (int i = 0; i < TAppInterface::TSize(); ++i) {
        const TvynView *rekord = widok
            ? static_cast<const TvynView *>(AppIF->Views.Exs(i) ? AppIF->Views.Val(i) : nullptr)
            : (AppIF->Tables.Exs(i) ? AppIF->Tables.Val(i) : nullptr);
        if (rekord && rekord->getName() == tabela)
            return typSlownikowy(*rekord, pole);
    }
    return QString();
}

QVariant TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::Action(TvynParametry *p)
{
    try {
        return warunek(p);
    } catch (const std::exception &e) {
        if (getIF())
            getIF()->Log->Error(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER: ") + QString::fromUtf8(e.what()));
        return 0;
    }
}

QVariant TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::warunek(TvynParametry *p)
{
    const QString zrodlo = QStringLiteral(" w funkcji TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::Action");
    TvynInterface *rejestr = getIF();
    const auto blad = [&](int kod, const QString &tekstBledu) {
        if (rejestr)
            rejestr->Log->Error(tekstBledu + zrodlo);
        return QVariant(kod);
    };
    auto *kryteria =
        p ? qobject_cast<FilterCriteriaObject *>(p->Obiekty.Val(QStringLiteral("FILTER_CRITERIA_ITEM_LIST"))) : nullptr;
    if (!kryteria)
        return blad(-1, QStringLiteral("Brak TcxFilterCriteriaItemList"));
    auto *siatka = qobject_cast<GridControl *>(p->Obiekty.Val(QStringLiteral("GRID")));
    if (!siatka)
        return blad(-2, QStringLiteral("Brak TcxGrid"));
    const QString tabela = tekstDevGridEntity(p, QStringLiteral("TABELA"));
    if (tabela.isEmpty())
        return blad(-3, QStringLiteral("Brak w params TABELA"));

    // Text fields compare in upper case, bounds of a range included.
    p->Ins(QStringLiteral("_WHERE"), warunekListy(kryteria->criteria, pierwszyWidok(siatka), tabela, rejestr, true));
    return 1;
}

QString TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::warunekListy(const FilterItemList &kryteria,
                                                                              const GridTableView *widok,
                                                                              const QString &tabela,
                                                                              TvynInterface *registry,
                                                                              bool graniceWielkimi)
{
    FilterSqlOptions opcje;
    opcje.percentWildcard = widok ? widok->percentWildcard() : QChar();
    opcje.underscoreWildcard = widok ? widok->underscoreWildcard() : QChar();
    const auto typ = [tabela](const FilterCondition &c) { return typPola(tabela, c.field); };
    opcje.fieldExpression = [typ](const FilterCondition &c) {
        return tekstowy(typ(c)) ? QString(QStringLiteral("UPPER(") + c.field + u')') : c.field;
    };
    opcje.valueText = [](const QString &v) { return QLocale().toUpper(v); };
    TvynDevGridEntity::opcjeLiteralow(opcje, registry, typ, widok);
    if (graniceWielkimi) {
        const auto literal = opcje.literal;
        opcje.literal = [literal](const QString &text, const QString &typeName) {
            return literal(tekstowy(typeName) ? QLocale().toUpper(text) : text, typeName);
        };
    }
    return filterToSql(kryteria, opcje);
}
