// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDevPivotEntity.h"

#include "Convert.h"
#include "EditItem.h"
#include "PivotGrid.h"
#include "uvynDbTable.h"
#include "uvynEditRepository.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QWidget>

using vyn::widgets::PivotArea;
using vyn::widgets::PivotAreas;
using vyn::widgets::PivotField;
using vyn::widgets::PivotGroupInterval;

namespace {

// Builds a pivot grid inside the owner widget from the entity's presentation sets. The constructor
// creates the grid, then adds the fields, sets the defaults and attaches the data source within
// one engine update. Each set becomes one field, whose index is then used to set its allowed areas
// and its area; a set may also add a group of date fields or a percentage trend field over the
// same source field. Texts and repository names missing in a set are taken from the table
// metadata.
const QString kOpisDevPivotEntity = QStringLiteral("OPIS");
const QString kRepositoryDevPivotEntity = QStringLiteral("REPOSITORY");

// One accepted spelling of AREA, the area it selects and whether a field placed there is shown.
struct Obszar
{
    const char *nazwa;
    PivotArea obszar;
    bool widoczne;
};

// "AREA": anything not listed is the filter area, hidden.
const Obszar kObszary[] = {
    {"COLUMN", PivotArea::Column, true}, {"C", PivotArea::Column, true},       {"ROW", PivotArea::Row, true},
    {"R", PivotArea::Row, true},         {"FILTER", PivotArea::Filter, false}, {"F", PivotArea::Filter, false},
    {"DATA", PivotArea::Data, true},     {"D", PivotArea::Data, true},
};

// Letters of ALLOWED_AREAS; unlike AREA, that text can name several areas at once.
struct Litera
{
    QChar litera;
    PivotArea obszar;
};

const Litera kLitery[] = {
    {u'C', PivotArea::Column}, {u'R', PivotArea::Row}, {u'F', PivotArea::Filter}, {u'D', PivotArea::Data}};

// One derived date field: its object name, caption suffix, placement and grouping.
struct PoleDaty
{
    const char *nazwa;
    const char *przyrostek;
    bool kolumna;   // the column area; else the area stays unset
    int indeks;
    PivotGroupInterval grupowanie;
};

// The date hierarchy of the designed pivot frame.
const PoleDaty kPolaDat[] = {
    {"pvMainFieldData_Rok", " (Rok)", true, 0, PivotGroupInterval::DateYear},
    {"pvMainFieldData_Kwartal", " (Kwartał)", false, 0, PivotGroupInterval::DateQuarter},
    {"pvMainFieldData_Miesiac", " (Miesiąc)", true, 1, PivotGroupInterval::DateMonth},
    {"pvMainFieldData_Tydzien", " (Tydzień)", false, 1, PivotGroupInterval::Custom},
    {"pvMainFieldData_Dzien", " (Dzień)", false, 2, PivotGroupInterval::DateDay},
};

// A copy of the table field; empty unless the entry's table is table metadata holding the field.
TvynDbTableField poleTabeli(const TvynPresentationSet &wpis)
{
    // The cast of a null pointer is null again, so missing metadata, an unknown table and a table
    // of another type all end in the empty field below.
    auto *tabela = dynamic_cast<TvynDbTable *>(MTabel ? MTabel->get(wpis.tabela) : nullptr);
    // Val() without a key reads the entry that Exs has just found, so the two calls belong
    // together.
    if (tabela && tabela->pola.Exs(wpis.pole))
        return tabela->pola.Val();
    return TvynDbTableField();
}

}   // namespace

// params is used without a test and must not be null. An OWNER that is absent or no widget gives a
// null owner, and the grid is then created without a parent.
TvynDevPivotEntity::TvynDevPivotEntity(TvynInterface *registry, TvynParametry *params)
    : TvynPresentationEntity(registry, params)
{
    auto *wlasciciel = qobject_cast<QWidget *>(params->Obiekty.Val(QStringLiteral("OWNER")));
    grid = new vyn::widgets::PivotGrid(wlasciciel);   // owned by the owner widget
    pointer = grid;
    grid->setObjectName(vyn::rtl::VarToStr(params->Val(QStringLiteral("FRAME_NAME"))));
    QFont czcionka = grid->font();
    czcionka.setFamily(QStringLiteral("Tahoma"));
    grid->setFont(czcionka);
    wstawDoWlasciciela(wlasciciel, grid);
    // Holds the engine back until fields, defaults and data source are all in place.
    grid->engine()->beginUpdate();
    dodajPola();
    setDefaultProperties();
    grid->setDataSource(getDataSource());
    grid->engine()->endUpdate();
}

TvynDevPivotEntity::~TvynDevPivotEntity() = default;

void TvynDevPivotEntity::dodajPola()
{
    vyn::widgets::PivotEngine *silnik = grid->engine();
    for (TvynPresentationSet &wpis : presentationSetList.zestawy) {
        TvynDbTableField poleOpisu = poleTabeli(wpis);
        PivotField pole;
        pole.caption = wpis.getParam(kOpisDevPivotEntity).isEmpty() ? poleOpisu.getParam(kOpisDevPivotEntity)
                                                                    : wpis.getParam(kOpisDevPivotEntity);
        pole.visible = true;
        pole.fieldName = wpis.aliasLubPole();
        QString repozytorium = wpis.getParam(kRepositoryDevPivotEntity);
        if (repozytorium.isEmpty())
            repozytorium = poleOpisu.getParam(kRepositoryDevPivotEntity);
        if (!repozytorium.isEmpty())
            pole.repositoryItem = TvynEditRepository::get(repozytorium);
        // The field must be in the engine first, as the two calls below change it through the
        // returned index.
        const int indeks = silnik->addField(pole);
        setAllowedAreas(indeks, wpis.getParam(QStringLiteral("ALLOWED_AREAS")));
        setArea(indeks, wpis.getParam(QStringLiteral("AREA")));
        // The date fields come in addition to the plain field. Their captions use the set's own
        // OPIS, without the fallback to the table metadata applied above.
        if (wpis.hasAttr(QStringLiteral("GROUP_INTERVAL")))
            dodajPolaDat(pole.fieldName, wpis.getParam(kOpisDevPivotEntity));
        if (wpis.hasAttr(QStringLiteral("TREND")) && wpis.getParam(QStringLiteral("AREA")) == u"D")
            dodajTrend(pole.fieldName, wpis.getParam(kOpisDevPivotEntity));
    }
}

// Adds the date fields over one source field; with the description "Data" the first is captioned
// "Data (Rok)". Year and month start in the column area at positions 0 and 1, the others get no
// area here, and the data area is closed to all of them.
void TvynDevPivotEntity::dodajPolaDat(const QString &pole, const QString &opis)
{
    for (const PoleDaty &p : kPolaDat) {
        PivotField f;
        f.allowedAreas = PivotAreas(PivotArea::Column) | PivotArea::Row | PivotArea::Filter;
        f.fieldName = pole;
        f.visible = true;
        f.caption = opis + QString::fromUtf8(p.przyrostek);
        f.areaIndex = p.indeks;
        f.groupInterval = p.grupowanie;
        // The week has no interval of its own in this table, so a function computes its group
        // value.
        if (p.grupowanie == PivotGroupInterval::Custom)
            f.groupValue = [](int, const QVariant &v) { return fieldData_TydzienGetGroupValue(v); };
        f.name = QString::fromLatin1(p.nazwa);
        if (p.kolumna)
            f.area = PivotArea::Column;
        grid->engine()->addField(f);
    }
}

// A second field over the same source column, shown as a percentage variation and confined to the
// data area.
void TvynDevPivotEntity::dodajTrend(const QString &pole, const QString &opis)
{
    PivotField f;
    f.fieldName = pole;
    f.allowedAreas = PivotArea::Data;
    f.caption = opis + QStringLiteral("-trend");
    f.variation = vyn::widgets::PivotVariation::Percent;
    f.visible = true;
    grid->engine()->addField(f);
}

// Letters are looked for anywhere in the text, so "CR", "RC" and "C,R" all allow columns and rows.
// Lower-case letters do not count, and a text without a known letter allows the column area alone.
void TvynDevPivotEntity::setAllowedAreas(int pole, const QString &obszary)
{
    PivotAreas dozwolone;
    for (const Litera &l : kLitery)
        if (obszary.contains(l.litera))
            dozwolone |= l.obszar;
    if (!dozwolone)
        dozwolone = PivotArea::Column;
    grid->engine()->changeField(pole, [dozwolone](PivotField &f) { f.allowedAreas = dozwolone; });
}

void TvynDevPivotEntity::setArea(int pole, const QString &obszar)
{
    // Stays in force when no name matches exactly, so an empty or unknown AREA hides the field in
    // the filter area.
    Obszar wybrany{"", PivotArea::Filter, false};
    for (const Obszar &o : kObszary)
        if (obszar == QLatin1StringView(o.nazwa))
            wybrany = o;
    grid->engine()->changeField(pole, [&wybrany](PivotField &f) {
        f.area = wybrany.obszar;
        // Can hide a field but never shows one that was already hidden.
        f.visible = f.visible && wybrany.widoczne;
    });
}

void TvynDevPivotEntity::setDefaultProperties()
{
    grid->setFlat(true);
    grid->engine()->setLocaleSort(true);
    grid->setMultiSelect(true);
    grid->setHeaderMenuBuiltIn(false);
}

// Groups by ISO 8601 week number, without the year: 1 January 2021 gives 53, as it belongs to the
// last week of 2020. Values that hold no valid date share one null group.
QVariant TvynDevPivotEntity::fieldData_TydzienGetGroupValue(const QVariant &wartosc)
{
    const QDate data = wartosc.typeId() == QMetaType::QDateTime ? wartosc.toDateTime().date() : wartosc.toDate();
    if (!data.isValid())
        return QVariant::fromValue(nullptr);
    return data.weekNumber();
}
