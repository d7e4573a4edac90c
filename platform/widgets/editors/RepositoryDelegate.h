// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells of grid columns, card rows and pivot fields shown through an editor item: pictures,
// check marks, progress bars and links are painted without an editor widget per cell; the
// item's editor opens for in-place editing and the new value goes to the model's owner.

#include "EditItem.h"
#include "vynwidgets_export.h"

#include <QImage>
#include <QStyledItemDelegate>
#include <functional>

namespace vyn::widgets {

class EditRepository;
class GridTableView;
class StyleSheet;

// Hands an edited value to whoever owns the rows; false refuses it (the editor stays open).
using CommitFunction = std::function<bool(const QModelIndex &index, const QVariant &value)>;

class VYNWIDGETS_EXPORT RepositoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RepositoryDelegate(EditItemPtr item, QObject *parent = nullptr);
    ~RepositoryDelegate() override;

    EditItem *item() const { return m_item.get(); }
    void setCommit(CommitFunction commit) { m_commit = std::move(commit); }
    void setStyleSheetOf(const StyleSheet *sheet) { m_sheet = sheet; }
    // The widget to repaint when the item changes.
    void setRepaintTarget(QWidget *widget);
    // A FormatFloat text for numeric cells in place of the item's own (the column's); "": the item's.
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    // A value as the cell shows it.
    QString text(const QVariant &value) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // The picture of an image item's cell, by the item's reader for the cell (null for no bytes).
    QImage picture(const QModelIndex &index) const;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Commits and closes the editor once, whichever of its ways to finish comes first.
    void finish(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);

    EditItemPtr m_item;
    CommitFunction m_commit;
    const StyleSheet *m_sheet = nullptr;
    QMetaObject::Connection m_repaint;
    QString m_displayFormat;
};

// Gives every column of the view whose column description names an item of the repository a delegate of that
// item; the view's style sheet stays in force. Columns naming no known item keep the plain cells.
VYNWIDGETS_EXPORT void applyRepository(GridTableView &view, const EditRepository &repository,
                                       CommitFunction commit = {});
// Opens the in-place editor of a view cell; false when the column has no editable item.
VYNWIDGETS_EXPORT bool editCell(GridTableView &view, int row, int column);

}   // namespace vyn::widgets
