// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynCreateRepositoryItem: edit repository items whose choices come from data: lookup combos
// over the rows of a query (key field, list fields as drop-down columns with captions and
// widths), combos over a list of texts, hyperlinks with suggestions; and pointing a lookup combo
// at a new query. A lookup item owns its rows: building it again under its name, or refreshing
// it, releases the data source and data set it had. Short-lived; main thread only.

#include "pkgTarvo_export.h"
#include "uvynMap.h"

#include <QPointer>
#include <QString>
#include <memory>

class QObject;
class TvynInterface;

namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class EditItem;
class EditRepository;
}   // namespace vyn::widgets

class PKGTARVO_EXPORT TvynCreateRepositoryItem
{
public:
    // "REPOSITORY" (an EditRepository) and "OWNER" from the objects, "CONNECT_NAME" from the texts.
    TvynCreateRepositoryItem(TvynInterface *registry, TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty);
    ~TvynCreateRepositoryItem();

    // NAME, QUERY (or the object DATA_SOURCE), KEY_FIELD_NAMES, LIST_FIELD_NAMES, LIST_FIELD_INDEX,
    // PRESENTATION, <field>_CAPTION, <field> (width); the item goes under the object RESULT.
    void LookupComboBoxItem(TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty);
    // NAME; the texts of the object ITEMS (a QStringListModel).
    void ComboBox(TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty);
    // NAME; ITEMS: suggestions, comma-separated.
    void HyperLink(TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty);
    // TYPE exactly "LookupComboBox", ITEM_NAME, QUERY.
    void RefreshItem(TvynMap<QString> *parametry, TvynMap<QObject *> *obiekty);
    // A new data source over the rows of the query, owning its data set; its data set is null
    // when GET_DATASET gave none.
    std::unique_ptr<vyn::rtl::DataSource> DataSourceFromQuery(const QString &sql);
    vyn::widgets::EditItem *znajdzItem(const QString &nazwa);

private:
    TvynInterface *m_rejestr;
    QPointer<vyn::widgets::EditRepository> m_repozytorium;
    QPointer<QObject> m_wlasciciel;
    QString m_polaczenie;
};
