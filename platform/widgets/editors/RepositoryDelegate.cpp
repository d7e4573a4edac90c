// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepositoryDelegate.h"
#include "Picture.h"

#include "Convert.h"
#include "DataSet.h"

#include "Editors.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "Style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <utility>

namespace vyn::widgets {

namespace {

// Set on an editor once it has been committed or closed.
constexpr char kFinished[] = "vynEditorFinished";

// Whether the widget is the editor or lies in it, its pop-ups (a drop-down, a calendar) included.
bool inEditor(const QWidget *editor, const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget == editor)
            return true;
    return false;
}

const Style *cellStyle(const StyleSheet *sheet, bool selected, bool active, int row)
{
    if (!sheet)
        return nullptr;
    if (selected) {
        const Style *s = active ? sheet->style(StyleSlot::Selection) : sheet->style(StyleSlot::Inactive);
        return s ? s : sheet->style(StyleSlot::Selection);
    }
    const Style *s = sheet->style(row % 2 == 0 ? StyleSlot::ContentEven : StyleSlot::ContentOdd);
    return s ? s : sheet->style(StyleSlot::Content);
}

bool painted(EditKind kind)
{
    return kind == EditKind::CheckBox || kind == EditKind::ProgressBar || kind == EditKind::Image;
}

// Items whose cells show a number as it is: a column's display format replaces theirs.
bool showsNumber(EditKind kind)
{
    return kind == EditKind::Calc || kind == EditKind::Currency || kind == EditKind::Text;
}

}   // namespace

RepositoryDelegate::RepositoryDelegate(EditItemPtr item, QObject *parent)
    : QStyledItemDelegate(parent),
      m_item(std::move(item))
{}

RepositoryDelegate::~RepositoryDelegate() = default;

void RepositoryDelegate::setRepaintTarget(QWidget *widget)
{
    QObject::disconnect(m_repaint);
    if (widget)
        m_repaint = connect(m_item.get(), &EditItem::changed, widget, [widget] { widget->update(); });
}

QImage RepositoryDelegate::picture(const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (vyn::rtl::VarIsNull(value) || !value.isValid())
        return QImage();
    return decodePicture(value.toByteArray(), m_item->onPictureFormat ? m_item->onPictureFormat(index) : QByteArray());
}

QString RepositoryDelegate::text(const QVariant &value) const
{
    if (!m_displayFormat.isEmpty() && showsNumber(m_item->kind()) && !vyn::rtl::VarIsNull(value)) {
        bool ok = vyn::rtl::isNumericValue(value);
        const double v = ok ? value.toDouble() : vyn::rtl::StrToFloat(value.toString(), &ok);
        if (ok)
            return vyn::rtl::FormatFloat(m_displayFormat, v);
    }
    return m_item->displayText(value);
}

QString RepositoryDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return text(value);
}

void RepositoryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QVariant value = index.data(Qt::EditRole);
    const EditProperties &p = m_item->properties();
    const bool selected = opt.state & QStyle::State_Selected;
    const QAbstractItemView *view = qobject_cast<const QAbstractItemView *>(opt.widget);
    const bool active = view && (view->hasFocus() || view->viewport()->hasFocus());
    if (const Style *style = cellStyle(m_sheet, selected, active, index.row()))
        style->applyTo(opt);
    opt.text = painted(m_item->kind()) ? QString() : text(value);
    opt.displayAlignment = p.alignment;
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    const QIcon icon = m_item->icon(value);
    const bool iconOnly = !icon.isNull() && opt.text.isEmpty();
    if (!icon.isNull() && !iconOnly) {
        opt.icon = icon;
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = m_item->images()->iconSize();
    }
    if (m_item->kind() == EditKind::HyperLink) {
        opt.palette.setColor(QPalette::Text, p.linkColor);
        opt.font.setUnderline(true);
    }
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect r = opt.rect;
    switch (m_item->kind()) {
    case EditKind::CheckBox:
        if (!vyn::rtl::VarIsNull(value) || p.allowGrayed || !m_item->checkNullStyle().isEmpty()) {
            const bool inactive = vyn::rtl::VarIsNull(value) && m_item->checkNullStyle() == QLatin1String("INACTIVE");
            paintCheckMark(painter, r, m_item->checkState(value), p.alignment, !p.readOnly && !inactive);
        }
        break;
    case EditKind::ProgressBar:
        if (!vyn::rtl::VarIsNull(value))
            paintProgress(painter, r, p, value.toDouble());
        break;
    case EditKind::Image: paintPicture(painter, r.adjusted(1, 1, -1, -1), picture(index), p.stretch); break;
    default:
        if (iconOnly) {
            const QSize s = m_item->images()->iconSize();
            const QRect target = QStyle::alignedRect(Qt::LeftToRight, p.alignment, s, r.adjusted(2, 0, -2, 0));
            icon.paint(painter, target);
        }
        break;
    }
}

QWidget *RepositoryDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    if (m_item->properties().readOnly)
        return nullptr;
    EditorWidget *editor = vyn::widgets::createEditor(m_item, parent);
    editor->setAutoFillBackground(true);
    auto *self = const_cast<RepositoryDelegate *>(this);
    // Closing the editor takes its focus away, which finishes it a second time; the view's own key
    // handling (Tab, Escape) may have closed it already.
    connect(self, &QAbstractItemDelegate::closeEditor, editor, [editor](QWidget *closed) {
        if (closed == editor)
            editor->setProperty(kFinished, true);
    });
    connect(editor, &EditorWidget::editingFinished, self, [self, editor] { self->finish(editor, NoHint); });
    // The focus leaving the editor for another widget commits it, whatever its kind (a radio
    // group or a check box finish no text): a click elsewhere or a form's confirmation keeps
    // the value chosen in the cell.
    connect(qApp, &QApplication::focusChanged, editor, [self, editor](QWidget *old, QWidget *now) {
        if (now && inEditor(editor, old) && !inEditor(editor, now))
            self->finish(editor, NoHint);
    });
    return editor;
}

void RepositoryDelegate::finish(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor->property(kFinished).toBool())
        return;
    editor->setProperty(kFinished, true);
    // The owner may reload the rows on the commit; the view then lets the editor go itself (it
    // hides it and deletes it later).
    const QPointer<QWidget> guard(editor);
    Q_EMIT commitData(editor);
    if (guard && !guard->isHidden())
        Q_EMIT closeEditor(editor, hint);
}

bool RepositoryDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    // Return and Escape end the editor here, once: the view's handling of a closed editor moves the
    // focus, and the focus leaving a line editor would finish it again (Escape then committed).
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The editor's input saw the key first (a line editor finishes itself on it), the commit
        // follows; the editor may be gone by then. The key stops here: it ends the edit, never
        // reaching the window's default button.
        QMetaObject::invokeMethod(
            this,
            [this, guard = QPointer<QWidget>(editor)] {
                if (guard)
                    finish(guard, SubmitModelCache);
            },
            Qt::QueuedConnection);
        return true;
    case Qt::Key_Escape:
        editor->setProperty(kFinished, true);
        Q_EMIT closeEditor(editor, RevertModelCache);
        return true;
    default: return QStyledItemDelegate::eventFilter(object, event);
    }
}

void RepositoryDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *e = qobject_cast<EditorWidget *>(editor))
        e->setValue(index.data(Qt::EditRole));
}

void RepositoryDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *e = qobject_cast<EditorWidget *>(editor);
    if (!e || !e->post())
        return;
    if (m_commit)
        m_commit(index, e->value());
    else
        model->setData(index, e->value(), Qt::EditRole);
}

bool RepositoryDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (m_item->kind() == EditKind::HyperLink && m_item->properties().singleClick
        && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QString text = m_item->displayText(index.data(Qt::EditRole));
        if (!text.isEmpty()) {
            openHyperlink(*m_item, text);
            return true;
        }
    }
    // Check marks change with a click, without an editor.
    if (m_item->kind() == EditKind::CheckBox && !m_item->properties().readOnly
        && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const EditProperties &p = m_item->properties();
        const QVariant value =
            m_item->checkState(index.data(Qt::EditRole)) == CheckState::Checked ? p.valueUnchecked : p.valueChecked;
        if (m_commit)
            m_commit(index, value);
        else
            model->setData(index, value, Qt::EditRole);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void applyRepository(GridTableView &view, const EditRepository &repository, CommitFunction commit)
{
    auto *table = qobject_cast<QTableView *>(view.tableWidget());
    if (!table)
        return;
    for (int c = 0; c < view.columnCount(); ++c) {
        QAbstractItemDelegate *old = table->itemDelegateForColumn(c);
        const EditItemPtr item = repository.item(view.column(c).repositoryItem);
        if (!item) {
            table->setItemDelegateForColumn(c, nullptr);
        } else {
            auto *delegate = new RepositoryDelegate(item, table);
            delegate->setCommit(commit);
            delegate->setStyleSheetOf(view.styleSheetOf());
            delegate->setRepaintTarget(table->viewport());
            delegate->setDisplayFormat(view.column(c).displayFormat);
            table->setItemDelegateForColumn(c, delegate);
        }
        if (qobject_cast<RepositoryDelegate *>(old))
            old->deleteLater();
        view.setFilterRowItem(c, item);
    }
}

bool editCell(GridTableView &view, int row, int column)
{
    auto *table = qobject_cast<QTableView *>(view.tableWidget());
    if (!table)
        return false;
    auto *delegate = qobject_cast<RepositoryDelegate *>(table->itemDelegateForColumn(column));
    if (!delegate || delegate->item()->properties().readOnly)
        return false;
    const QModelIndex index = table->model()->index(row, column);
    if (!index.isValid())
        return false;
    table->setCurrentIndex(index);
    // The grid's rows are read-only to the view: the editor is opened here and closed when the
    // delegate asks for it.
    table->openPersistentEditor(index);
    QWidget *editor = table->indexWidget(index);
    if (!editor)
        return false;
    const QPersistentModelIndex persistent(index);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Tied to the editor: one the view lets go by itself (rows reloaded) takes the connection along.
    *connection = QObject::connect(delegate, &QAbstractItemDelegate::closeEditor, editor,
                                   [table, persistent, editor, connection](QWidget *closed) {
                                       if (closed != editor)
                                           return;
                                       QObject::disconnect(*connection);
                                       table->closePersistentEditor(persistent);
                                       table->setFocus();
                                   });
    editor->setFocus();
    return true;
}

}   // namespace vyn::widgets
