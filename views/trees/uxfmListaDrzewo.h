// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmListaDrzewo: a dictionary list shown as a tree in place of its grid. The tree tlGpu (on paGpu)
// is bound to the list's own query, keyed by ID and nested by the parent column the derived list
// names; an empty parent, a missing one or a loop written by SQL shows at the top. Cells are not
// edited and rows are not deleted in the tree; it uses the list's pop-up menu. A new record starts
// under the focused one; edit always takes the one focused record. In a choice window a double click
// picks the row, otherwise it edits, as Ctrl+Enter does. The wheel moves the focus one node without
// scrolling. The refresh is the base list's, without the wait window.

#include "pkgXViews_export.h"
#include "uxfmLista.h"

#include <span>

namespace vyn::widgets {
class TreeList;
class TreeListNode;
struct TreeListColumn;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TxfmListaDrzewo : public TxfmLista
{
    Q_OBJECT
public:
    // The tree's description: its parent column, its columns, the list's default title and the
    // field of the column typing searches ("" none).
    struct Opis
    {
        QString rodzic;
        std::span<const vyn::widgets::TreeListColumn> kolumny;   // kept by the caller
        QString tytul;
        QString szukanie = QString();
    };

    TxfmListaDrzewo(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const Opis &opis);
    TxfmListaDrzewo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const Opis &opis);
    ~TxfmListaDrzewo() override;

    // The title unless the caller gave one, then the base's.
    void AfterCreate() override;
    void OnShow() override;
    void Refresh(int id) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

    void tlGpuDblClick();
    // Ctrl+Enter edits.
    void tlGpuKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // A step of 0 or less focuses the next node, a positive one the previous.
    void tlGpuMouseWheel(int delta);

    QWidget *paGpu = nullptr;
    vyn::widgets::TreeList *tlGpu = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    const QString &KolumnaRodzica() const { return m_rodzic; }

private:
    void zbuduj(const Opis &opis);
    // The hidden grid's model keeps a focused row of its own, which it gives the query back when
    // events are processed: it is kept on the tree's node.
    void sledzDrzewo(vyn::widgets::TreeListNode *wezel);

    QString m_rodzic;
    QString m_tytul;
};
