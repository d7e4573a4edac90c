// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDevGridViews.h"

#include "DataSetModel.h"
#include "EditItem.h"
#include "FilterSql.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "uvynDbTable.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynSystemLog.h"

#include <QStringList>
#include <exception>
#include <functional>
#include <map>
#include <utility>

using namespace vyn::widgets;

namespace {

// Builds the chart and card views of a generated grid from a presentation-set list, a parameter
// map and a data source. Both builders pair a set with a copy of its field description and read
// the pair through shared helpers in which the set comes first. The chart builder fills series and
// data groups in list order, then reorders the groups and picks the diagram. The card builder
// keeps its working state in one structure and runs a table of steps over it; later steps read
// what earlier ones left there, so the order of the table matters.
QString parametrWidoku(TvynParametry *params, const QString &klucz, const QString &domyslny = QString())
{
    return params && params->Exs(klucz) ? params->Val(klucz).toString() : domyslny;
}

// Without a data source the result is null, and both builders pass that null to setModel as it is.
DataSetModel *modelWidoku(vyn::rtl::DataSource *source, QObject *widok)
{
    return source ? new DataSetModel(source, widok) : nullptr;
}

// Names must match exactly, upper case included. Column has no entry because chartGrid starts from
// it, so an unlisted name ends up as a column diagram.
constexpr std::pair<const char *, ChartDiagram> Diagramy[] = {
    {"BAR", ChartDiagram::Bar}, {"LINE", ChartDiagram::Line}, {"AREA", ChartDiagram::Area}, {"PIE", ChartDiagram::Pie}};

// A name that is not listed leaves the series with the summary kind it was constructed with.
constexpr std::pair<const char *, SummaryKind> Podsumowania[] = {
    {"AVERAGE", SummaryKind::Average}, {"COUNT", SummaryKind::Count}, {"MAX", SummaryKind::Max},
    {"MIN", SummaryKind::Min},         {"NONE", SummaryKind::None},   {"SUM", SummaryKind::Sum}};

const QString KomunikatKolejnosci =
    QStringLiteral("Nie zmieniono kolejności grup w funkcji TvynDevGridEntity::cardGrid");

}   // namespace

// The metadata, the table and the field are tested in turn; a miss at any point yields a
// default-constructed description, so the readers can query the result without a null test.
TvynDbTableField TvynDevGridViews::opisPola(const TvynPresentationSet &zestaw)
{
    TvynDbParent *tabela = MTabel ? MTabel->get(zestaw.tabela) : nullptr;
    TvynDbTableField *pole = tabela ? tabela->pole(zestaw.pole) : nullptr;
    return pole ? *pole : TvynDbTableField();
}

// Either source is enough, so a set can add an attribute but cannot switch off one that the field
// description carries.
bool TvynDevGridViews::atrybut(TvynPresentationSet &zestaw, TvynDbTableField &pole, const QString &nazwa)
{
    return zestaw.hasAttr(nazwa) || pole.hasAttr(nazwa);
}

// An empty value counts as not given: a set with an empty OPIS shows the OPIS of the field
// description, and so cannot blank it.
QString TvynDevGridViews::parametr(TvynPresentationSet &zestaw, TvynDbTableField &pole, const QString &nazwa)
{
    const QString wartosc = zestaw.getParam(nazwa);
    return wartosc.isEmpty() ? pole.getParam(nazwa) : wartosc;
}

// Common part of series and data groups. The sort order and the customisation flag are read from
// the set alone, while OPIS and UKRYTE may also come from the field description. Apart from the
// display text, a setting that is not given keeps the item's default.
void TvynDevGridViews::ustawGridChartItem(GridChartItem &item, TvynPresentationSet &zestaw, TvynDbTableField &pole)
{
    item.displayText = TvynDevGridViews::parametr(zestaw, pole, QStringLiteral("OPIS"));
    const QString kolejnosc = zestaw.getParam(QStringLiteral("CHART_SORT_ORDER"));
    if (kolejnosc == QLatin1String("ASCENDING"))
        item.sortOrder = ChartSortOrder::Ascending;
    else if (kolejnosc == QLatin1String("DESCENDING"))
        item.sortOrder = ChartSortOrder::Descending;
    if (TvynDevGridViews::atrybut(zestaw, pole, QStringLiteral("UKRYTE")))
        item.visible = false;
    if (zestaw.hasAttr(QStringLiteral("CHART_VISIBLE_FOR_CUSTOMIZATION")))
        item.visibleForCustomization = true;
}

void TvynDevGridViews::ustawGridDbChartSeries(GridChartSeries &seria, TvynPresentationSet &zestaw,
                                              TvynDbTableField &pole)
{
    ustawGridChartItem(seria, zestaw, pole);
    seria.field = zestaw.aliasLubPole();
    const QString rodzaj = zestaw.getParam(QStringLiteral("CHART_GROUP_SUMMARY_KIND"));
    for (const auto &[nazwa, kind] : Podsumowania) {
        if (rodzaj == QLatin1String(nazwa))
            seria.summaryKind = kind;
    }
    // ALIAS is read directly here, since aliasLubPole falls back to the field name and would give
    // a format to series without an alias as well.
    const QString alias = zestaw.getParam(QStringLiteral("ALIAS"));
    if (!alias.isEmpty())
        seria.valueCaptionFormat = alias;
}

void TvynDevGridViews::ustawGridDbChartDataGroup(GridChartDataGroup &grupa, TvynPresentationSet &zestaw,
                                                 TvynDbTableField &pole)
{
    ustawGridChartItem(grupa, zestaw, pole);
    grupa.field = zestaw.aliasLubPole();
}

GridChartView *TvynDevGridViews::chartGrid(TvynInterface *, TvynPresentationSetList &lista, TvynParametry *params,
                                           vyn::rtl::DataSource *source, GridControl *grid)
{
    auto *widok = new GridChartView(grid);
    widok->setObjectName(lista.getName() + QStringLiteral("_C"));
    // Start from empty lists, so that the view holds just what the sets below ask for.
    widok->clearDataGroups();
    widok->clearSeries();
    for (TvynPresentationSet &zestaw : lista.zestawy) {
        TvynDbTableField pole = TvynDevGridViews::opisPola(zestaw);
        // The two attributes are tested independently: a set carrying both yields a series and a
        // data group over the same field.
        if (TvynDevGridViews::atrybut(zestaw, pole, QStringLiteral("WYKRES_SERIA"))) {
            GridChartSeries seria;
            ustawGridDbChartSeries(seria, zestaw, pole);
            widok->addSeries(seria);
        }
        if (TvynDevGridViews::atrybut(zestaw, pole, QStringLiteral("WYKRES_GRUPA"))) {
            GridChartDataGroup grupa;
            ustawGridDbChartDataGroup(grupa, zestaw, pole);
            widok->addDataGroup(grupa);
        }
    }
    // Listed groups move to the front in the order given, the others follow. With groups A, B, C
    // and the list "C,X,A", C goes to position 0, X is not found and uses up no position, and A
    // goes to position 1, which gives C, A, B. The index is looked up anew for each name because
    // earlier moves shift the groups.
    if (params && params->Exs(QStringLiteral("WYKRES_GRUPY_KOLEJNOSC"))) {
        int pozycja = 0;
        for (const QString &nazwa : splitCommaText(parametrWidoku(params, QStringLiteral("WYKRES_GRUPY_KOLEJNOSC")))) {
            const int indeks = widok->dataGroupIndex(nazwa);
            if (indeks >= 0)
                widok->moveDataGroup(indeks, pozycja++);
        }
    }
    // Without the parameter the view keeps its own active diagram; with an unknown name it is set
    // to Column.
    if (params && params->Exs(QStringLiteral("WYKRES_DIAGRAM"))) {
        const QString nazwa = parametrWidoku(params, QStringLiteral("WYKRES_DIAGRAM"));
        ChartDiagram diagram = ChartDiagram::Column;
        for (const auto &[klucz, rodzaj] : Diagramy) {
            if (nazwa == QLatin1String(klucz))
                diagram = rodzaj;
        }
        widok->setActiveDiagram(diagram);
    }
    widok->setModel(modelWidoku(source, widok));
    return widok;
}

namespace {

// The card build: its working data and its steps, run in order until one fails.
struct BudowaKarty
{
    TvynPresentationSetList &lista;
    TvynParametry *params;
    GridCardView *widok;
    QString domyslnaGrupa;
    QStringList grupy;
    // Points into lista.zestawy, so that container must not change between zbierzGrupy and
    // wierszTytulu.
    TvynPresentationSet *zestawTytulu = nullptr;
    // Row number of each group's category row, filled by wiersze and read by rozwin.
    std::map<QString, int> kategorie;

    // NIEDOSTEPNE drops a set in every step that asks. Caption sets are dropped just on request:
    // zbierzGrupy has to see them to find the title, while wiersze leaves them out so that the
    // title is not repeated as a data row.
    bool pomin(TvynPresentationSet &zestaw, TvynDbTableField &pole, bool teTytulowe) const
    {
        return TvynDevGridViews::atrybut(zestaw, pole, QStringLiteral("NIEDOSTEPNE"))
            || (teTytulowe && TvynDevGridViews::atrybut(zestaw, pole, QStringLiteral("CARD_CAPTION")));
    }

    // Relies on domyslnaGrupa, which zbierzGrupy fills before its loop, so it must not be called
    // earlier.
    QString grupa(TvynPresentationSet &zestaw, TvynDbTableField &pole) const
    {
        const QString g = TvynDevGridViews::parametr(zestaw, pole, QStringLiteral("GRUPA"));
        return g.isEmpty() ? domyslnaGrupa : g;
    }

    // Another value, or none, leaves the view's direction alone and does not count as a failure.
    bool kierunek()
    {
        const QString k = parametrWidoku(params, QStringLiteral("CARD_LAYOUT_DIRECTION"));
        if (k == QLatin1String("HORIZONTAL"))
            widok->setCardLayoutDirection(CardLayoutDirection::Horizontal);
        else if (k == QLatin1String("VERTICAL"))
            widok->setCardLayoutDirection(CardLayoutDirection::Vertical);
        return true;
    }

    // Collects each group name once, in order of first appearance; this is the category order
    // unless uporzadkujGrupy replaces it.
    bool zbierzGrupy()
    {
        domyslnaGrupa =
            parametrWidoku(params, QStringLiteral("CARD_DOMYSLNA_GRUPA_CAPTION"), QStringLiteral("Inne informacje"));
        for (TvynPresentationSet &zestaw : lista.zestawy) {
            TvynDbTableField pole = TvynDevGridViews::opisPola(zestaw);
            if (pomin(zestaw, pole, false))
                continue;
            // With several caption sets the last one supplies the title.
            if (TvynDevGridViews::atrybut(zestaw, pole, QStringLiteral("CARD_CAPTION")))
                zestawTytulu = &zestaw;
            const QString g = grupa(zestaw, pole);
            if (!grupy.contains(g))
                grupy << g;
        }
        return true;
    }

    // The given order is used only if it accounts for all groups. For groups A, B, C the text
    // "C,A,B" replaces the order, while "C,A" gives two names against three, so the old order
    // stays and an error is logged. The build goes on in both cases. Names are compared without
    // trimming, so a space after a comma makes a name unknown.
    bool uporzadkujGrupy(TvynInterface *registry)
    {
        const QString kolejnosc = parametrWidoku(params, QStringLiteral("CARD_GRUPY_KOLEJNOSC"));
        if (kolejnosc.isEmpty())
            return true;
        QStringList nowe;
        for (const QString &nazwa : kolejnosc.split(QLatin1Char(','))) {
            if (grupy.contains(nazwa))
                nowe << nazwa;
        }
        if (nowe.size() == grupy.size())
            grupy = nowe;
        else if (registry && registry->Log)
            registry->Log->Error(KomunikatKolejnosci);
        return true;
    }

    // A caption set binds the title to a field of the record; otherwise the CARD_CAPTION parameter
    // gives a fixed text. With neither, no title row is added and the step still succeeds.
    bool wierszTytulu()
    {
        GridCardRow wiersz;
        wiersz.kind = CardRowKind::Caption;
        if (zestawTytulu) {
            wiersz.field = zestawTytulu->aliasLubPole();
            wiersz.captionVisible = false;
        } else {
            wiersz.caption = parametrWidoku(params, QStringLiteral("CARD_CAPTION"));
            if (wiersz.caption.isEmpty())
                return true;
        }
        widok->addRow(wiersz);
        return true;
    }

    // Scans the whole list once per group, so data rows keep the list order inside their category.
    // The category row is added first because its number is what the data rows refer to.
    bool wiersze()
    {
        for (const QString &g : grupy) {
            GridCardRow kategoria;
            kategoria.kind = CardRowKind::Category;
            kategoria.caption = g;
            kategorie[g] = widok->addRow(kategoria);
            for (TvynPresentationSet &zestaw : lista.zestawy) {
                TvynDbTableField pole = TvynDevGridViews::opisPola(zestaw);
                if (pomin(zestaw, pole, true) || grupa(zestaw, pole) != g)
                    continue;
                GridCardRow wiersz;
                wiersz.category = kategorie[g];
                wiersz.field = zestaw.aliasLubPole();
                wiersz.caption = TvynDevGridViews::parametr(zestaw, pole, QStringLiteral("OPIS"));
                const QString repozytorium = TvynDevGridViews::parametr(zestaw, pole, QStringLiteral("REPOSITORY"));
                if (!repozytorium.isEmpty() && TvynEditRepository::repository())
                    wiersz.item = TvynEditRepository::repository()->item(repozytorium);
                widok->addRow(wiersz);
            }
        }
        return true;
    }

    bool rozwin()
    {
        for (const auto &[g, wiersz] : kategorie)
            widok->setRowExpanded(wiersz, true);
        return true;
    }

    // The one step that reports failure by its result. A missing CARD_WIDTH means 350 and " 400 "
    // is trimmed to 400, but a present yet empty or non-numeric value stops the build. As the last
    // step, it fails when the rows are already in place.
    bool szerokosc()
    {
        bool ok = false;
        const int w = parametrWidoku(params, QStringLiteral("CARD_WIDTH"), QStringLiteral("350")).trimmed().toInt(&ok);
        if (ok)
            widok->setCardWidth(w);
        return ok;
    }
};

}   // namespace

GridCardView *TvynDevGridViews::cardGrid(TvynInterface *registry, TvynPresentationSetList &lista, TvynParametry *params,
                                         vyn::rtl::DataSource *source, GridControl *grid)
{
    auto *widok = new GridCardView(grid);
    widok->setObjectName(lista.getName() + QStringLiteral("_K"));
    widok->setModel(modelWidoku(source, widok));
    // Aggregate initialisation: the values follow the declaration order of the members, so moving
    // a member means changing this line too.
    BudowaKarty budowa{lista, params, widok, QString(), {}, nullptr, {}};
    // The texts serve the log message alone. The steps capture budowa by reference and therefore
    // share one state.
    const std::pair<const char *, std::function<bool()>> kroki[] = {
        {"kierunek układu kart (CARD_LAYOUT_DIRECTION)", [&] { return budowa.kierunek(); }},
        {"grupy wierszy", [&] { return budowa.zbierzGrupy(); }},
        {"kolejność grup (CARD_GRUPY_KOLEJNOSC)", [&] { return budowa.uporzadkujGrupy(registry); }},
        {"wiersz tytułu (CARD_CAPTION)", [&] { return budowa.wierszTytulu(); }},
        {"wiersze kategorii i danych", [&] { return budowa.wiersze(); }},
        {"rozwinięcie kategorii", [&] { return budowa.rozwin(); }},
        {"szerokość karty (CARD_WIDTH)", [&] { return budowa.szerokosc(); }},
    };
    // Every way out must close this update: cancelUpdate on a failed step, endUpdate after the
    // last one.
    widok->beginUpdate();
    for (const auto &[nazwa, krok] : kroki) {
        bool udany = false;
        // An exception derived from std::exception is treated like a step that returned false, so
        // it is logged with the step's name and does not leave this function.
        try {
            udany = krok();
        } catch (const std::exception &) {
            udany = false;
        }
        if (!udany) {
            widok->cancelUpdate();
            if (registry && registry->Log)
                registry->Log->Error(
                    QStringLiteral("Przerwano budowę widoku kart %1 w funkcji TvynDevGridEntity::cardGrid na kroku: %2")
                        .arg(widok->objectName(), QString::fromUtf8(nazwa)));
            // The caller gets the partly built view, not null.
            return widok;
        }
    }
    widok->endUpdate();
    return widok;
}
