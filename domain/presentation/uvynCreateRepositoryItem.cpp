// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynCreateRepositoryItem.h"

#include "DataSet.h"
#include "EditItem.h"
#include "LookupSource.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"

#include <QStringListModel>

namespace {

using vyn::widgets::EditItem;
using vyn::widgets::EditKind;
using vyn::widgets::EditProperties;
using vyn::widgets::LookupColumn;

// Builds and refreshes edit repository items from two maps, one of texts and one of objects, which
// carry the arguments in and the result out. A lookup combo is filled from a data source, either
// the caller's own or one made by running a query through the registry's GET_DATASET. The source
// is wrapped in a LookupSource and handed to the item after its columns are settled. Text helpers
// turn a missing key into an empty string, so the item methods need few checks of their own.
// Throughout, Exs() finds an entry and the Val() after it reads that entry, so the two must stay
// together.
QString tekstCreateRepositoryItem(TvynMap<QString> *p, const char *klucz)
{
    return p && p->Exs(QString::fromLatin1(klucz)) ? p->Val() : QString();
}

// Width or index texts that are no integers leave the value as it was.
void liczbaCreateRepositoryItem(const QString &t, int &wartosc)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (ok)
        wartosc = v;
}

// Null when no name is given or the presentation sets do not exist yet; the caller then falls back
// to the _CAPTION texts.
TvynPresentationSetList *prezentacja(const QString &nazwa)
{
    return nazwa.isEmpty() || !MPrezentacji ? nullptr : MPrezentacji->get(nazwa);
}

}   // namespace

// A missing or wrongly typed REPOSITORY leaves the pointer null, and the item methods then return
// without doing anything. The pointer also turns null by itself if the repository is destroyed
// first.
TvynCreateRepositoryItem::TvynCreateRepositoryItem(TvynInterface *registry, TvynMap<QString> *parametry,
                                                   TvynMap<QObject *> *obiekty)
    : m_rejestr(registry),
      m_polaczenie(tekstCreateRepositoryItem(parametry, "CONNECT_NAME"))
{
    if (obiekty && obiekty->Exs(QStringLiteral("REPOSITORY")))
        m_repozytorium = qobject_cast<vyn::widgets::EditRepository *>(obiekty->Val());
    if (obiekty && obiekty->Exs(QStringLiteral("OWNER")))
        m_wlasciciel = obiekty->Val();
}

TvynCreateRepositoryItem::~TvynCreateRepositoryItem() = default;

// The result is never null: without a registry, or when the query gives no data set, the caller
// gets an empty source.
std::unique_ptr<vyn::rtl::DataSource> TvynCreateRepositoryItem::DataSourceFromQuery(const QString &sql)
{
    auto zrodlo = std::make_unique<vyn::rtl::DataSource>();
    if (!m_rejestr)
        return zrodlo;
    // The same parameter object serves both ways: the query goes in as a value, the data set comes
    // back among its objects.
    TvynParametry p(QStringLiteral("CONNECT_NAME"), m_polaczenie);
    p.Ins(QStringLiteral("QUERY"), sql);
    m_rejestr->Exe(QStringLiteral("GET_DATASET"), &p);
    auto *zbior =
        p.Obiekty.Exs(QStringLiteral("DATASET")) ? qobject_cast<vyn::rtl::DataSet *>(p.Obiekty.Val()) : nullptr;
    if (zbior) {
        zbior->setParent(zrodlo.get());   // released with the source
        zrodlo->setDataSet(zbior);
    }
    return zrodlo;
}

void TvynCreateRepositoryItem::LookupComboBoxItem(TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty)
{
    if (!m_repozytorium || !parametry)
        return;
    const QString klucze = tekstCreateRepositoryItem(parametry, "KEY_FIELD_NAMES");
    // Only the first key field drives the lookup, while keyFields below keeps them all: "ID;KOD"
    // looks up by "ID" and lists both. An empty text gives an empty key.
    const QString klucz = klucze.split(QLatin1Char(';')).value(0).trimmed();
    std::shared_ptr<vyn::widgets::LookupSource> wiersze;
    auto *dane = obiekty && obiekty->Exs(QStringLiteral("DATA_SOURCE"))
        ? qobject_cast<vyn::rtl::DataSource *>(obiekty->Val())
        : nullptr;
    // A source handed in by the caller is passed as a plain pointer and stays the caller's; one
    // made from QUERY is moved in and belongs to the rows.
    if (dane)
        wiersze = std::make_shared<vyn::widgets::LookupSource>(dane, klucz);
    else
        wiersze = std::make_shared<vyn::widgets::LookupSource>(
            DataSourceFromQuery(tekstCreateRepositoryItem(parametry, "QUERY")), klucz);

    const QString nazwa = tekstCreateRepositoryItem(parametry, "NAME");
    m_repozytorium->remove(nazwa);   // the old item, and the rows it owned, go
    const vyn::widgets::EditItemPtr item = m_repozytorium->createItem(nazwa, EditKind::LookupComboBox);
    TvynPresentationSetList *lista = prezentacja(tekstCreateRepositoryItem(parametry, "PRESENTATION"));
    item->changeProperties([&](EditProperties &p) {
        p.keyFields = klucze.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        p.listColumns.clear();
        for (const QString &pole :
             tekstCreateRepositoryItem(parametry, "LIST_FIELD_NAMES").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The field name serves as caption and 80 as width until something below replaces
            // them.
            LookupColumn kolumna{pole, pole, 80};
            // A presentation set list shuts out the _CAPTION texts altogether, even for a field it
            // does not describe. If several sets describe the field, the last one wins.
            if (lista) {
                for (TvynPresentationSet &zestaw : lista->zestawy) {
                    if (zestaw.pole != pole)
                        continue;
                    kolumna.caption = zestaw.getParam(QStringLiteral("opis"));
                    liczbaCreateRepositoryItem(zestaw.getParam(QStringLiteral("WIDTH")), kolumna.width);
                }
            } else if (parametry->Exs(pole + QStringLiteral("_CAPTION"))) {
                kolumna.caption = parametry->Val();
            }
            p.listColumns.push_back(kolumna);
        }
        // A list field the rows lack is left out; an index past the last column shows the last one.
        const vyn::rtl::DataSet *dane = wiersze->dataSet();
        // Columns can be checked only against an open data set; otherwise all of them stay. This
        // comes before the index is limited, because it can shorten the list: "KOD;OPIS" over rows
        // with ID and KOD leaves one column, and index 1 becomes 0.
        if (dane && dane->isActive())
            std::erase_if(p.listColumns, [dane](const LookupColumn &k) { return dane->fieldIndex(k.field) < 0; });
        p.listFieldIndex = 0;
        liczbaCreateRepositoryItem(tekstCreateRepositoryItem(parametry, "LIST_FIELD_INDEX"), p.listFieldIndex);
        if (!p.listColumns.empty() && p.listFieldIndex >= int(p.listColumns.size()))
            p.listFieldIndex = int(p.listColumns.size()) - 1;
        p.dropDownAutoWidth = true;
        // A width given under the bare field name is applied last, so it overrides the WIDTH of
        // the presentation.
        for (LookupColumn &kolumna : p.listColumns)
            if (parametry->Exs(kolumna.field))
                liczbaCreateRepositoryItem(parametry->Val(), kolumna.width);
    });
    // The rows are moved away here, so the settings above, which read their data set, have to come
    // first.
    item->setLookup(std::move(wiersze));
    // RESULT is a bare pointer and gives the caller no share in the item.
    if (obiekty)
        obiekty->Ins(QStringLiteral("RESULT"), item.get());
}

void TvynCreateRepositoryItem::ComboBox(TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty)
{
    if (!m_repozytorium)
        return;
    const vyn::widgets::EditItemPtr item =
        m_repozytorium->createItem(tekstCreateRepositoryItem(parametry, "NAME"), EditKind::ComboBox);
    auto *teksty =
        obiekty && obiekty->Exs(QStringLiteral("ITEMS")) ? qobject_cast<QStringListModel *>(obiekty->Val()) : nullptr;
    // Without a text list the item still exists under its name, but no choices are added.
    if (!teksty)
        return;
    item->changeProperties([teksty](EditProperties &p) {
        for (const QString &t : teksty->stringList())
            p.choices.push_back({t, t, -1});
    });
}

void TvynCreateRepositoryItem::HyperLink(TvynMap<QString> *parametry, TvynMap<QObject *> *)
{
    if (!m_repozytorium)
        return;
    const vyn::widgets::EditItemPtr item =
        m_repozytorium->createItem(tekstCreateRepositoryItem(parametry, "NAME"), EditKind::HyperLink);
    const QString podpowiedzi = tekstCreateRepositoryItem(parametry, "ITEMS");
    item->changeProperties([&podpowiedzi](EditProperties &p) {
        // Empty pieces are dropped but blanks are kept: "a,, b" gives "a" and " b".
        p.suggestions = podpowiedzi.split(QLatin1Char(','), Qt::SkipEmptyParts);
        p.linkColor = QColor(0x80, 0x80, 0x80);
    });
}

// Replaces only the rows; the item, its columns and its other settings stay.
void TvynCreateRepositoryItem::RefreshItem(TvynMap<QString> *parametry, TvynMap<QObject *> *)
{
    if (tekstCreateRepositoryItem(parametry, "TYPE") != QLatin1String("LookupComboBox"))
        return;
    std::unique_ptr<vyn::rtl::DataSource> zrodlo = DataSourceFromQuery(tekstCreateRepositoryItem(parametry, "QUERY"));
    // The query has already run by now; if the item is missing or of another kind, the new source
    // is released on return.
    EditItem *item = znajdzItem(tekstCreateRepositoryItem(parametry, "ITEM_NAME"));
    if (!item || item->kind() != EditKind::LookupComboBox)
        return;
    // The new rows keep the key of the old ones; an item that had no rows yet uses its first key
    // field.
    const QString klucz = item->lookup() ? item->lookup()->keyField() : item->properties().keyFields.value(0);
    item->setLookup(std::make_shared<vyn::widgets::LookupSource>(std::move(zrodlo), klucz));   // the old rows go
}

EditItem *TvynCreateRepositoryItem::znajdzItem(const QString &nazwa)
{
    return m_repozytorium ? m_repozytorium->get(nazwa) : nullptr;
}
