// SPDX-License-Identifier: GPL-3.0-or-later
// The inner parts of GridTableView shared by its units (GridTableView.cpp and its Footer, Grouping,
// FilterBox and Drag units): the table widget, its fixed columns, indicator, delegate, filter row
// and the view's private state.
#pragma once

#include "GridTableView.h"
#include "Figures.h"

#include "Convert.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "Editors.h"
#include "FilterBuilder.h"
#include "FilterEvaluator.h"
#include "FilterSql.h"
#include "GridPanels.h"
#include "GridRowModel.h"
#include "RepositoryDelegate.h"
#include "Style.h"
#include "WidgetTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QDate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace vyn::widgets {

namespace {

inline bool isNullValue(const QVariant &v)
{
    // A typed but empty value, such as an empty string, counts as a value here; only an invalid
    // variant or one holding a null pointer is null.
    return !v.isValid() || v.typeId() == QMetaType::Nullptr;
}

inline QString cssColor(const QColor &c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

inline QString sectionCss(const char *selector, const Style *style)
{
    // Empty text leaves the header drawn by the platform style. Once a colour is set the section
    // is drawn from the sheet, so its right and bottom lines and padding are given too.
    if (!style)
        return QString();
    QString css;
    if (style->color)
        css += QStringLiteral("background-color:%1;").arg(cssColor(style->background()));
    const QColor fg = style->foreground();
    if (fg.isValid())
        css += QStringLiteral("color:%1;").arg(cssColor(fg));
    if (css.isEmpty())
        return QString();
    return QString::fromLatin1(selector) + QStringLiteral("{") + css
        + QStringLiteral("border:0px;border-right:1px solid gray;border-bottom:1px solid gray;padding:2px;}");
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// The inner table: room for the filter row under the header, the empty-grid text, hooks.

class GridTable : public QTableView
{
public:
    explicit GridTable(QWidget *parent) : QTableView(parent) {}

    // These widgets may be null or hidden; updateGeometries() then gives them no room.
    QWidget *filterRow = nullptr;
    QWidget *footer = nullptr;
    QToolButton *corner = nullptr;
    // Paints the group and group-footer rows among the view rows [top, bottom].
    std::function<void(QPainter &, int top, int bottom)> paintSpecialRows;
    QString emptyText;
    std::vector<bool> merged;   // per view column: equal neighbouring cells drawn as one

    // The rows [first, last] within [low, high] whose cells equal the row's cell in a merged
    // column; the row alone in any other column.
    std::pair<int, int> mergedRun(int row, int column, int low, int high) const
    {
        // A row outside the model, or a column not marked as merged, is its own run, so callers
        // can ask about any cell.
        if (column < 0 || size_t(column) >= merged.size() || !merged[size_t(column)] || !model() || row < 0
            || row >= model()->rowCount())
            return {row, row};
        // Cells are compared by their display data. The search stops at the bounds: with A, A, B
        // in rows 4 to 6, row 5 gives {4, 5} for a lower bound of 4 but {5, 5} for a lower bound
        // of 5.
        const QVariant value = model()->index(row, column).data();
        const auto same = [&](int r) { return model()->index(r, column).data() == value; };
        int first = row;
        while (first > low && same(first - 1))
            --first;
        int last = row;
        while (last < high && same(last + 1))
            ++last;
        return {first, last};
    }
    // Called for key presses and releases alike, so it has to look at the event's type. Returning
    // true keeps the event from the table.
    std::function<bool(QKeyEvent *)> keyHook;
    std::function<bool(QWheelEvent *)> wheelHook;
    // The fixed columns' own step to the left and horizontal wheel; no value / false: the table's.
    std::function<std::optional<QModelIndex>()> fixedLeft;
    std::function<bool(QWheelEvent *)> fixedWheel;
    std::function<void()> painted;
    std::function<void()> geometriesUpdated;

    void updateGeometries() override
    {
        // The base class makes room for its headers alone, so it runs first and the margins are
        // set again below with the filter row and footer added.
        QTableView::updateGeometries();
        if (geometriesUpdated)
            geometriesUpdated();
        // Visibility is asked relative to the table, so the room is right even before the window
        // is shown.
        const bool filterShown = filterRow && filterRow->isVisibleTo(this);
        const int filterHeight = filterShown ? filterRow->sizeHint().height() : 0;
        const int headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
        const int left = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
        const bool footerShown = footer && footer->isVisibleTo(this);
        const int footerHeight = footerShown ? footer->sizeHint().height() : 0;
        // With a header of 24, a filter row of 22 and a footer of 20, the viewport starts 46 below
        // the top and ends 20 above the bottom. The header then sits 46 above the viewport and the
        // filter row 22 above it.
        setViewportMargins(left, headerHeight + filterHeight, 0, footerHeight);
        // Read after the margins are set, because setting them moves the viewport and everything
        // below is placed against it.
        const QRect vg = viewport()->geometry();
        if (footerShown)
            footer->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), footerHeight);
        if (!horizontalHeader()->isHidden())
            horizontalHeader()->setGeometry(vg.left(), vg.top() - headerHeight - filterHeight, vg.width(),
                                            headerHeight);
        if (filterShown)
            filterRow->setGeometry(vg.left(), vg.top() - filterHeight, vg.width(), filterHeight);
        if (!verticalHeader()->isHidden())
            verticalHeader()->setGeometry(vg.left() - left, vg.top(), left, vg.height());
        // The corner button keeps a width of at least 14 even when the indicator is hidden.
        if (corner)
            corner->setGeometry(vg.left() - left, vg.top() - headerHeight - filterHeight, qMax(left, 14), headerHeight);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The order is that of layers: ordinary cells, merged cells over them, then group rows
        // over the whole width. The painted hook comes last, when the picture is complete; the
        // view uses it to release held reading.
        QTableView::paintEvent(event);
        paintMergedCells();
        if (paintSpecialRows && model() && model()->rowCount() > 0) {
            QPainter p(viewport());
            // rowAt() gives -1 where no row lies. At the top that becomes row 0; at the bottom it
            // means the rows end above the edge, so the last row is taken.
            const int top = qMax(0, rowAt(0));
            int bottom = rowAt(viewport()->height() - 1);
            if (bottom < 0)
                bottom = model()->rowCount() - 1;
            paintSpecialRows(p, top, bottom);
        }
        if (model() && model()->rowCount() == 0 && !emptyText.isEmpty()) {
            QPainter p(viewport());
            p.setPen(palette().color(QPalette::PlaceholderText));
            p.drawText(viewport()->rect().adjusted(4, 4, -4, -4), Qt::AlignHCenter | Qt::AlignTop, emptyText);
        }
        if (painted)
            painted();
    }

    // Paints each run of equal cells of a merged column over the rows on screen as one cell:
    // one background over the lines between them and the text once.
    void paintMergedCells()
    {
        if (!model() || model()->rowCount() == 0)
            return;
        const int top = qMax(0, rowAt(0));
        int bottom = rowAt(viewport()->height() - 1);
        if (bottom < 0)
            bottom = model()->rowCount() - 1;
        // This painter ends with the method, before paintEvent() opens another on the same
        // viewport.
        QPainter painter(viewport());
        for (size_t c = 0; c < merged.size(); ++c) {
            const int column = int(c);
            if (!merged[c] || isColumnHidden(column))
                continue;
            for (int row = top; row <= bottom;) {
                // The run is limited to the rows on screen, so a value that began far above still
                // has its text drawn within view.
                const auto [first, last] = mergedRun(row, column, top, bottom);
                // A run of one row was already drawn properly by the table. For a longer one the
                // first cell's index supplies text and selection, while the rectangle spans from
                // the first to the last row.
                if (last > first) {
                    const QModelIndex index = model()->index(first, column);
                    QStyleOptionViewItem opt;
                    initViewItemOption(&opt);
                    opt.rect = visualRect(index).united(visualRect(model()->index(last, column)));
                    if (selectionModel() && selectionModel()->isSelected(index))
                        opt.state |= QStyle::State_Selected;
                    // Covers the lines and repeated texts the table has just painted, before the
                    // cell is drawn once over the whole run.
                    painter.fillRect(opt.rect, palette().color(QPalette::Base));
                    itemDelegateForIndex(index)->paint(&painter, opt, index);
                }
                // Goes on after the run, so each run is painted once.
                row = last + 1;
            }
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (keyHook && keyHook(event))
            return;
        QTableView::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (keyHook && keyHook(event))
            return;
        QTableView::keyReleaseEvent(event);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        // The view's own hook is asked first; the fixed columns get the event only when it was not
        // used. An event neither takes scrolls the table as usual.
        if ((wheelHook && wheelHook(event)) || (fixedWheel && fixedWheel(event))) {
            event->accept();
            return;
        }
        QTableView::wheelEvent(event);
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // An empty answer falls through to the table's own step, which is the case for most
        // positions of the cursor.
        if (action == MoveLeft && fixedLeft)
            if (const std::optional<QModelIndex> to = fixedLeft())
                return *to;
        return QTableView::moveCursor(action, modifiers);
    }
};

// Columns fixed at the left: the table scrolls no pixels; its own bar gives way to one (shown
// with the fixed columns, enabled when some are out of view) that hides, column by column, the
// visible unfixed columns that have scrolled past the fixed ones.
// Header, filter row, footer and bands then follow the sections as they are.
class FixedColumns
{
public:
    // The bar's value is a count of columns, not pixels: it tells how many unfixed visible columns
    // are hidden from the left. The m_away map holds just those columns with their widths, so that
    // hiding by scrolling is not confused with columns hidden for other reasons. Neither the table
    // nor the bar is deleted here.
    FixedColumns(GridTable *table, QScrollBar *bar) : m_table(table), m_bar(bar) {}

    bool active() const { return std::find(m_fixed.begin(), m_fixed.end(), true) != m_fixed.end(); }
    // The flags grow only as far as the highest column ever fixed; any column beyond them counts
    // as unfixed.
    bool isFixed(int column) const { return column >= 0 && size_t(column) < m_fixed.size() && m_fixed[size_t(column)]; }
    void setFixed(int column, bool on)
    {
        if (column < 0 || isFixed(column) == on)
            return;
        if (m_fixed.size() <= size_t(column))
            m_fixed.resize(size_t(column) + 1, false);
        // Done with nothing scrolled away. A column fixed while hidden by scrolling would
        // otherwise drop out of the scrolled set yet stay hidden.
        unscrolled([&] { m_fixed[size_t(column)] = on; });
        m_bar->setVisible(active());
    }
    bool isAway(int column) const { return m_away.count(column) != 0; }
    // Valid only for a column that isAway() confirms; any other throws.
    int awayWidth(int column) const { return m_away.at(column); }

    // Runs `change` with every column that scrolled away shown again, then scrolls as before.
    template <class F>
    void unscrolled(F change)
    {
        // The position is taken first and passed on. relayout() clamps it, since the change may
        // leave fewer columns to scroll.
        const int value = m_bar->value();
        restore();
        change();
        relayout(value);
    }

    // The bar's range for the table's width now, and the columns scrolled past hidden; sections
    // change only where the hidden set does, so that no further layout follows.
    void relayout(int value)
    {
        const bool on = active();
        // Changing the bar and hiding sections can set off another layout, and the busy flag stops
        // that from coming back in here. With no fixed column and the table's bar already given
        // back there is nothing to do; the first call after the last column is unfixed still runs,
        // to give the bar back.
        if (m_busy || (!on && !m_taken))
            return;
        m_busy = true;
        // The table's own bar is given back as it was once no column is fixed.
        if (on != m_taken) {
            // The policy is saved only at the moment of taking over. Saved on each call, it would
            // record the "off" set here and the old one would be lost.
            if (on)
                m_policy = m_table->horizontalScrollBarPolicy();
            m_table->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : m_policy);
            m_taken = on;
        }
        // With an empty range the table cannot scroll by itself, so fixed columns stay put.
        if (on)
            m_table->horizontalScrollBar()->setRange(0, 0);
        QHeaderView *h = m_table->horizontalHeader();
        const std::vector<int> moving = scrollable();
        // A hidden section reports size 0, so columns scrolled away are measured by their
        // remembered width.
        const auto width = [&](int column) { return isAway(column) ? m_away.at(column) : h->sectionSize(column); };
        // The room left for scrolling columns once the visible fixed ones have taken theirs.
        int room = m_table->viewport()->width();
        for (int visual = 0; visual < h->count(); ++visual) {
            const int logical = h->logicalIndex(visual);
            if (isFixed(logical) && !h->isSectionHidden(logical))
                room -= h->sectionSize(logical);
        }
        // The last value that still leaves the rightmost column whole in view.
        int last = int(moving.size());
        // Counts back from the right while whole columns fit. With 250 of room and widths 100,
        // 100, 100, 80, the last two take 180 and a third would make 280, so the count stops at 2:
        // at most two columns can be hidden. When all fit it reaches 0 and the bar is disabled.
        for (int used = 0; last > 0 && used + width(moving[size_t(last - 1)]) <= room; --last)
            used += width(moving[size_t(last - 1)]);
        // If even the rightmost column is wider than the room, the loop leaves the full count,
        // which would hide every column. One fewer keeps it in view, and 0 covers the case of no
        // scrolling columns at all.
        last = std::max(0, std::min(last, int(moving.size()) - 1));   // a column too wide still shows
        m_bar->setRange(0, on ? last : 0);
        m_bar->setPageStep(1);
        m_bar->setVisible(on);   // shown with the fixed columns: never while a layout runs
        m_bar->setEnabled(last > 0);
        // Setting the range may already have moved the bar, so the wanted position is set once
        // more within the new limits.
        m_bar->setValue(std::clamp(value, 0, m_bar->maximum()));
        std::map<int, int> away;
        // The bar's value now says how many leading columns go. Widths are noted before any
        // section is hidden, as they could not be read afterwards.
        for (int i = 0; i < m_bar->value(); ++i)
            away[moving[size_t(i)]] = width(moving[size_t(i)]);
        // Columns coming back are shown and given their remembered width before others are hidden.
        for (const auto &[column, w] : m_away)
            if (!away.count(column)) {
                h->setSectionHidden(column, false);
                h->resizeSection(column, w);
            }
        for (const auto &[column, w] : away)
            if (!h->isSectionHidden(column))
                h->setSectionHidden(column, true);
        // Replaced only at the end: the loops above compare the new set with the old one, and the
        // width helper reads the old one too.
        m_away = std::move(away);
        m_busy = false;
    }

    // Scrolls so that the focused column shows whole (as far as the room allows).
    void follow(int column)
    {
        if (!active() || column < 0 || isFixed(column))
            return;
        const std::vector<int> moving = scrollable();
        const auto at = std::find(moving.begin(), moving.end(), column);
        // A column hidden for another reason is not among the scrolling ones, so it is not brought
        // into view.
        if (at == moving.end())
            return;
        const int index = int(at - moving.begin());
        // The bar may not stand past the focused column, or that column would be hidden. If it has
        // been scrolled away, this alone moves back to it.
        int value = std::min(m_bar->value(), index);
        const QHeaderView *h = m_table->horizontalHeader();
        const auto width = [&](int c) { return isAway(c) ? m_away.at(c) : h->sectionSize(c); };
        // Adds up the right edge of the focused column: the fixed columns plus the unfixed ones
        // from the first in view up to it.
        int right = 0;
        for (int visual = 0; visual < h->count(); ++visual) {
            const int logical = h->logicalIndex(visual);
            if (isFixed(logical) && !h->isSectionHidden(logical))
                right += h->sectionSize(logical);
        }
        for (int i = value; i <= index; ++i)
            right += width(moving[size_t(i)]);
        // Drops columns from the left until that edge fits. With a view of 300, fixed columns of
        // 100 and scrolling ones of 100, 100, 100, 80, reaching the last gives 480, then 380, then
        // 280, so the bar goes to 2. It stops at the focused column itself even when that one is
        // too wide.
        for (; value < index && right > m_table->viewport()->width(); ++value)
            right -= width(moving[size_t(value)]);
        m_bar->setValue(value);
    }

    // Left from the first column in view while some have scrolled past: the one before it, scrolled
    // back into view, instead of a jump into the fixed columns (reached from the scroll's start).
    std::optional<QModelIndex> left() const
    {
        const QModelIndex current = m_table->currentIndex();
        if (!active() || !current.isValid() || m_bar->value() <= 0)
            return std::nullopt;
        const std::vector<int> moving = scrollable();
        // The bar's value doubles as the position of the first column in view, since exactly that
        // many before it are hidden.
        const int first = m_bar->value();
        if (size_t(first) >= moving.size() || moving[size_t(first)] != current.column())
            return std::nullopt;
        // This cell's column is still hidden at this point; follow() is what scrolls back to a
        // focused column.
        return current.siblingAtColumn(moving[size_t(first - 1)]);
    }

    // A horizontal wheel (or Shift with the wheel) moves the bar a column a notch.
    bool wheel(const QWheelEvent *event)
    {
        if (!active())
            return false;
        const QPoint delta = event->angleDelta();
        // A sideways movement counts first; a vertical one only with Shift. A plain vertical wheel
        // gives 0 and is left to scroll the rows.
        const int along = delta.x() != 0 ? delta.x() : (event->modifiers() & Qt::ShiftModifier ? delta.y() : 0);
        if (along == 0)
            return false;
        // One notch of an ordinary wheel is 120. Smaller steps, as touchpads send, still move one
        // column, and 240 moves two. A negative delta scrolls to the right.
        const int notches = std::max(1, std::abs(along) / 120);
        m_bar->setValue(m_bar->value() + (along < 0 ? notches : -notches));
        return true;
    }

private:
    // The visible columns that are not fixed, in visual order (those scrolled away included).
    std::vector<int> scrollable() const
    {
        std::vector<int> out;
        const QHeaderView *h = m_table->horizontalHeader();
        for (int visual = 0; visual < h->count(); ++visual) {
            const int logical = h->logicalIndex(visual);
            // A column hidden by scrolling still counts, or the list would shrink with each step
            // and the bar's value would no longer point at the same columns.
            if (!isFixed(logical) && (!h->isSectionHidden(logical) || isAway(logical)))
                out.push_back(logical);
        }
        return out;
    }

    void restore()
    {
        // Shows the sections without moving the bar, so bar and columns disagree until relayout()
        // has run. unscrolled() keeps the two calls together.
        QHeaderView *h = m_table->horizontalHeader();
        for (const auto &[column, width] : m_away) {
            h->setSectionHidden(column, false);
            h->resizeSection(column, width);
        }
        m_away.clear();
    }

    GridTable *m_table;
    QScrollBar *m_bar;
    std::vector<bool> m_fixed;   // by column
    std::map<int, int> m_away;   // column -> width, hidden by scrolling
    // Set for the length of relayout() to refuse nested calls.
    bool m_busy = false;
    bool m_taken = false;   // the table's own bar is off
    // The table's own policy from before the first column was fixed; meaningful only while its bar
    // is taken.
    Qt::ScrollBarPolicy m_policy = Qt::ScrollBarAsNeeded;
};

// The row indicator: a narrow vertical header with the focus mark on the current row.
class IndicatorHeader : public QHeaderView
{
public:
    explicit IndicatorHeader(QWidget *parent) : QHeaderView(Qt::Vertical, parent) {}

    // -1 marks no row. The view sets it when the current row changes and repaints the header
    // itself.
    int focusRow = -1;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        // The base paints every section; the focused one gets a small triangle on top, pointing
        // right from its centre.
        if (logicalIndex != focusRow)
            return;
        painter->save();
        painter->setClipRect(rect);   // the base leaves an empty clip behind
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().color(QPalette::WindowText));
        const QPoint c = rect.center();
        QPolygon mark;
        mark << QPoint(c.x() - 2, c.y() - 4) << QPoint(c.x() + 3, c.y()) << QPoint(c.x() - 2, c.y() + 4);
        painter->drawPolygon(mark);
        painter->restore();
    }

    // The narrow width is fixed, whatever the header's own contents would ask for. It matches the
    // least width of the corner button.
    QSize sizeHint() const override { return QSize(14, QHeaderView::sizeHint().height()); }
};

// Cells in the style sheet's colours and fonts; end ellipsis.
class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(QTableView *view) : QStyledItemDelegate(view), m_view(view) {}

    // Not owned and read at each paint, so it has to stay alive while the view uses it. Null
    // leaves cells in the palette's colours.
    const StyleSheet *sheet = nullptr;
    bool endEllipsis = true;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        // Fills in the cell's text, font and state. It comes first because the style applied below
        // would otherwise be overwritten by it.
        initStyleOption(&opt, index);
        opt.textElideMode = endEllipsis ? Qt::ElideRight : Qt::ElideNone;
        const bool selected = opt.state & QStyle::State_Selected;
        const Style *style = nullptr;
        if (sheet) {
            if (selected) {
                // The focus may rest on the view or on its viewport; either counts as active. An
                // unfocused view uses the Inactive style, or the Selection one when the sheet has
                // none.
                const bool active = m_view->hasFocus() || m_view->viewport()->hasFocus();
                style = active ? sheet->style(StyleSlot::Selection) : sheet->style(StyleSlot::Inactive);
                if (!style)
                    style = sheet->style(StyleSlot::Selection);
            } else {
                // Bands follow the row's place in the view, so they stay regular after sorting;
                // row 0 is even. Where the sheet has no style for the band, the general content
                // style is used.
                style = sheet->style(index.row() % 2 == 0 ? StyleSlot::ContentEven : StyleSlot::ContentOdd);
                if (!style || !style->color)
                    style = style ? style : sheet->style(StyleSlot::Content);
            }
        }
        if (style)
            style->applyTo(opt);
        const QWidget *widget = opt.widget;
        QStyle *qstyle = widget ? widget->style() : QApplication::style();
        // Drawn by the widget's own style from the adjusted option, not through the base class,
        // which would fill the option afresh and lose the style.
        qstyle->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (verticalLines) {
            painter->save();
            painter->setPen(opt.palette.color(QPalette::Mid));
            // Drawn after the cell, which would otherwise paint over it, along the cell's right
            // edge.
            painter->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
            painter->restore();
        }
    }

    bool verticalLines = false;

private:
    QTableView *m_view;
};

// The filter row: one editor per column, kept under its header section. The editors are made on
// first need (the row shown, an editor reached or focused): a grid whose filter row stays hidden,
// as most lists open, makes none, and a change of its columns only notes them.
class FilterRow : public QWidget
{
public:
    FilterRow(QHeaderView *header, QWidget *parent) : QWidget(parent), m_header(header)
    {
        setAutoFillBackground(true);
        // The row holds no positions of its own: each time the header resizes, moves or lays out
        // sections, all editors are placed again from the header's figures.
        connect(header, &QHeaderView::sectionResized, this, [this] { place(); });
        connect(header, &QHeaderView::sectionMoved, this, [this] { place(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this] { place(); });
    }

    // Empty until made (ensureEditors).
    std::vector<QLineEdit *> editors;
    // A column's repository item editor, shown instead of its line edit; null: none.
    std::vector<EditorWidget *> itemEditors;
    std::function<void(int columnGridTableView, const QString &text)> changed;
    std::function<void(int columnGridTableView, const QVariant &value)> valueChanged;

    int columnCount() const { return int(m_columns.size()); }

    // The widget shown in a column: the item's editor, else the line edit.
    QWidget *editorAt(size_t column) const
    {
        // Both lists have one entry per column once the editors are made. Before that they are
        // empty, so ensureEditors() has to come first.
        if (itemEditors[column])
            return itemEditors[column];
        return editors[column];
    }

    // A column's repository item, its editor made with the others.
    void setItem(int column, EditItemPtr item)
    {
        const auto i = size_t(column);
        // The item is remembered in any case. Before the editors exist that is all; makeEditors()
        // later passes it through here again. The column must be one from the last setColumns().
        m_items[i] = item;
        if (!m_made)
            return;
        // Each call replaces the former item editor. The line edit is only hidden, because it
        // still supplies the object name and enabled state and comes back when the item is null.
        delete itemEditors[i];
        itemEditors[i] = nullptr;
        editors[i]->setVisible(!item);
        if (item) {
            EditorWidget *e = createEditor(std::move(item), this);
            e->setObjectName(editors[i]->objectName());
            e->setEnabled(editors[i]->isEnabled());
            // Connected after the name and state are set. The callback is looked up when a value
            // changes, so it may be assigned later than the editors are made.
            connect(e, &EditorWidget::valueChanged, this, [this, column, e] {
                if (valueChanged)
                    valueChanged(column, e->value());
            });
            itemEditors[i] = e;
        }
        place();
    }

    // The columns anew; their items dropped (editors already made are made again).
    void setColumns(const std::vector<GridColumnSpec> &columns)
    {
        m_columns.clear();
        m_columns.reserve(columns.size());
        for (const GridColumnSpec &column : columns)
            m_columns.push_back({column.name.isEmpty() ? column.field : column.name, column.filtering});
        // Emptied before any rebuild, so that an item of a former column does not land on a new
        // one with the same number. The caller sets the items again.
        m_items.assign(columns.size(), nullptr);
        if (m_made)
            makeEditors();
    }

    void ensureEditors()
    {
        if (m_made)
            return;
        // Set before the editors are built, because setItem(), called during the build, returns
        // early while it is false.
        m_made = true;
        makeEditors();
    }

    void updateInfoText()
    {
        const QString info =
            widgetText(QStringLiteral("scxGridFilterRowInfoText"), QStringLiteral("Click here to define a filter"));
        // Only the first visible column, in the order on screen, carries the hint; the others are
        // cleared, so the hint does not appear twice after columns are moved.
        bool first = true;
        for (int visual = 0; visual < m_header->count(); ++visual) {
            const int logical = m_header->logicalIndex(visual);
            if (logical < 0 || logical >= int(editors.size()) || m_header->isSectionHidden(logical))
                continue;
            editors[size_t(logical)]->setPlaceholderText(first ? info : QString());
            first = false;
        }
    }

    // While set, the editors are not placed (a caller that resizes many sections places once after).
    bool held = false;

    void place()
    {
        if (held)
            return;
        for (size_t i = 0; i < editors.size(); ++i) {
            const int logical = int(i);
            QWidget *e = editorAt(i);
            // An editor follows its section: hidden with it, whether the column was switched off
            // or scrolled away, and shown again with it.
            if (m_header->isSectionHidden(logical)) {
                e->hide();
                continue;
            }
            // One pixel less each way leaves a gap between editors and keeps the line at the row's
            // bottom visible.
            e->setGeometry(m_header->sectionViewportPosition(logical), 0, m_header->sectionSize(logical) - 1,
                           height() - 1);
            e->show();
        }
    }

    // Measured on a temporary line edit, so the height is known and the same before any editor
    // exists.
    QSize sizeHint() const override { return QSize(100, QLineEdit().sizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *) override { place(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    struct Column
    {
        QString name;
        bool filtering = true;
    };

    void makeEditors()
    {
        // Editors are children of this row and would otherwise live on, still visible, until the
        // row itself is destroyed. Both lists are emptied before new ones are added.
        for (QLineEdit *e : editors)
            delete e;
        for (EditorWidget *e : itemEditors)
            delete e;
        editors.clear();
        itemEditors.clear();
        for (size_t i = 0; i < m_columns.size(); ++i) {
            auto *e = new QLineEdit(this);
            e->setFrame(false);
            e->setObjectName(QStringLiteral("filterRow_") + m_columns[i].name);
            e->setEnabled(m_columns[i].filtering);
            // Captured by value, so each editor reports its own column.
            const int column = int(i);
            connect(e, &QLineEdit::textChanged, this, [this, column](const QString &text) {
                if (changed)
                    changed(column, text);
            });
            editors.push_back(e);
            itemEditors.push_back(nullptr);
        }
        // Each setItem() ends by placing all editors, so placing is held for the loop and done
        // once at the end. The former state is put back, not simply cleared, so that a caller's
        // own hold survives. Items come after all line edits exist because they read them.
        const bool wasHeld = held;
        held = true;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i])
                setItem(int(i), m_items[i]);
        }
        held = wasHeld;
        updateInfoText();
        place();
    }

    QHeaderView *m_header;
    std::vector<Column> m_columns;
    std::vector<EditItemPtr> m_items;
    bool m_made = false;
};

// ---------------------------------------------------------------------------------------------

struct GridTableView::Private
{
    // One object holds the whole state of the view. Rows come from the source model, are ordered,
    // filtered and grouped in applyRows(), and reach the table through rowModel. Numbers need
    // care: a view row differs from a source row once a row map is set, and a view column from a
    // source column; rowModel translates both.
    GridTableView *q = nullptr;
    GridTable *table = nullptr;
    IndicatorHeader *indicator = nullptr;
    GridDelegate *delegate = nullptr;
    FilterRow *filterRow = nullptr;
    QScrollBar *fixedBar = nullptr;
    std::unique_ptr<FixedColumns> fixedColumns;
    QToolButton *corner = nullptr;
    QPointer<QMenu> customization;
    GridRowModel rowModel;
    // Both pointers turn null when their model is destroyed, so they are tested before use. A
    // source without a dataSetModel is handled as a plain item model: no field types, and rows
    // fetched at once rather than in slices.
    QPointer<QAbstractItemModel> source;
    QPointer<DataSetModel> dataSetModel;
    QList<QMetaObject::Connection> sourceConnections;
    std::vector<GridColumnSpec> specs;
    // The columns here are view columns; applyRows() turns them into source columns before
    // sorting.
    std::vector<SortKey> sortKeys;
    // The criteria as set, kept even while the filter is switched off. Use activeFilter() for what
    // really applies.
    FilterItemList filter;
    GridSorter sorter;
    std::function<bool(const std::vector<SortKey> &)> serverSortHook;
    bool sortedOnServer = false;
    bool sortChosen = false;          // the keys set since the columns were (not the columns' own)
    bool releaseAfterPaint = false;   // the slices held for the footer start after the next paint
    bool repaintsHeld = false;        // while the rows of a client reorder are read (holdRepaints)
    bool gridMode = false;
    // Notes that applyRows() was asked for while updateLock was above zero, so the work is owed.
    bool pendingApply = false;
    // True while the focus is being taken over from the data set, so that it is not written back
    // there.
    bool syncingFocus = false;
    int updateLock = 0;
    bool columnAutoWidth = false;
    bool cellAutoHeight = false;

    // Auto height measures the rows on screen only: measuring every row of a long list would
    // read and lay out all of them.
    void fitVisibleRows()
    {
        if (!cellAutoHeight || rowModel.rowCount() == 0)
            return;
        // rowAt() gives -1 past the last row. The end then falls back to the last row or a hundred
        // past the first, whichever comes sooner: with 500 rows and row 0 on top, row 100.
        const int first = table->rowAt(0);
        int last = table->rowAt(table->viewport()->height() - 1);
        if (last < 0)
            last = qMin(rowModel.rowCount() - 1, first + 100);
        for (int row = qMax(0, first); row <= last; ++row) {
            table->resizeRowToContents(row);
            // Remembers which rows have a fitted height.
            fittedRows.insert(row);
        }
    }

    QSet<int> fittedRows;
    QChar percent = QLatin1Char('*');
    QChar underscore = QLatin1Char('?');
    QString filterDateFormat;
    Qt::KeyboardModifiers clickModifiers;
    // View rows in the order they were selected. The numbers lose their meaning when rows are
    // reordered, so the list is cleared then.
    QList<int> selectionOrder;
    std::function<bool(int, int)> doubleClickHook;
    const StyleSheet *sheet = nullptr;

    // Footer and group summaries
    FooterStrip *footer = nullptr;
    bool footerVisible = false;
    std::vector<SummaryItem> footerItems;
    // Matched to footerItems by position; may be shorter or empty until computed, so readers check
    // the size.
    std::vector<QVariant> footerValues;
    std::function<void()> afterSummary;
    std::vector<GroupSummaryItem> groupItems;
    GroupFooterMode groupFooterMode = GroupFooterMode::Hidden;
    // The items as shown, each in its column's cells' format: read again after columns or rows
    // change, not at every paint.
    mutable std::vector<SummaryItem> footerShown;
    mutable std::vector<SummaryItem> groupShown;
    mutable bool summaryFormatsRead = false;
    // Grouping
    GridGrouping grouping;
    // These are source rows. The list is empty when nothing sorts, filters or groups on the
    // client, and then computeFooter() goes over all rows instead.
    std::vector<int> dataRows;   // the rows that pass the filter, in view order
    bool groupingAllowed = true;
    bool groupDateTimesByDay = false;
    GroupByBox *groupBox = nullptr;
    int headerPressColumn = -1;
    // Filter box
    FilterBox *filterBox = nullptr;
    FilterBoxMode filterBoxMode = FilterBoxMode::NonEmpty;
    // Off means the criteria stay stored and shown but do not filter.
    bool filterActive = true;
    std::vector<FilterItemList> recentFilters;
    std::function<void(QWidget *)> builderHook;
    // Drag and drop
    bool autoDrag = false;
    QPointer<QObject> dragOwner;
    QString keyColumn = QStringLiteral("ID");
    QStringList tieColumns;
    QPoint pressPos;
    bool pressOnSelected = false;
    std::function<bool(const GridDragPayload &, const QPoint &)> dragOverHook;
    std::function<void(const GridDragPayload &, int)> dropHook;

    // Handles the drag events sent to the rows' viewport; true when consumed.
    bool dragEvent(QEvent *event)
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // A drag-enter event is a kind of drag-move event, so one cast serves both.
            auto *e = static_cast<QDragMoveEvent *>(event);
            // Null for data that did not come from such a grid; it is then refused without asking
            // the hook.
            const GridDragPayload *payload = GridDragPayload::of(e->mimeData());
            // The event reports viewport coordinates, while the hook and keyAt() expect those of
            // the view.
            const QPoint pos = table->viewport()->mapTo(q, e->position().toPoint());
            const bool ok = payload && dragOverHook && dragOverHook(*payload, pos);
            if (ok)
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(event);
            const GridDragPayload *payload = GridDragPayload::of(e->mimeData());
            const QPoint pos = table->viewport()->mapTo(q, e->position().toPoint());
            // The hook is asked again at the drop itself, so a drop is taken only where it agrees
            // for that very position. Refused drops still count as handled and do not reach the
            // table.
            if (!payload || !dragOverHook || !dragOverHook(*payload, pos)) {
                e->ignore();
                return true;
            }
            e->acceptProposedAction();
            if (dropHook)
                dropHook(*payload, q->keyAt(pos));
            // The key given to the drop hook is 0 when the drop lies on no data row.
            return true;
        }
        default: return false;
        }
    }

    // Starts the drag of the selected rows once the mouse moved far enough from a selected row.
    bool mouseForDrag(QEvent *event)
    {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            // A press is only noted and goes on to the table, which still selects and focuses as
            // usual. Whether the row was selected is asked here, before the table acts on the
            // press, so only a press on an existing selection can lead to a drag.
            pressPos = mouse->position().toPoint();
            const int row = table->rowAt(pressPos.y());
            pressOnSelected = mouse->button() == Qt::LeftButton && row >= 0
                && rowModel.rowKind(row) == GridRowKind::Data
                && table->selectionModel()->isRowSelected(row, QModelIndex());
            return false;
        }
        if (event->type() != QEvent::MouseMove || !pressOnSelected || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // The horizontal and vertical distance are added: with a threshold of 10, a move of 6 and
        // 3 is still a click, and one of 6 and 4 starts the drag.
        if ((mouse->position().toPoint() - pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Cleared before the drag runs, since exec() spins its own event loop. One press starts
        // one drag at most, even if there turns out to be nothing to carry.
        pressOnSelected = false;
        const QString ids = q->selectedIdList();
        if (ids.isEmpty())
            return false;
        auto *drag = new QDrag(q);
        // The drag takes ownership of the payload, which carries the keys as text together with
        // the drag owner.
        drag->setMimeData(new GridDragPayload(q, dragOwner, ids));
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        return true;
    }

    int sourceColumnOfName(const QString &name) const
    {
        // View columns go first; a name that is no column may still be a field of the data set, so
        // sums, ties and the key can use fields not shown. -1 means neither.
        const int view = q->columnIndex(name);
        if (view >= 0)
            return rowModel.sourceColumn(view);
        return dataSetModel ? dataSetModel->fieldIndex(name) : -1;
    }

    int summaryColumn(const SummaryItem &item) const
    {
        // An item may sum a field other than that of the column it stands under; the field wins
        // when given.
        return sourceColumnOfName(item.field.isEmpty() ? item.column : item.field);
    }

    std::vector<int> groupColumns() const
    {
        // Pairs sort by group index and then by column, so equal indexes still give a fixed order.
        // Column 4 at index 0 and column 1 at index 1 give {4, 1}.
        std::vector<std::pair<int, int>> grouped;
        for (size_t i = 0; i < specs.size(); ++i) {
            if (specs[i].groupIndex >= 0)
                grouped.push_back({specs[i].groupIndex, int(i)});
        }
        std::sort(grouped.begin(), grouped.end());
        std::vector<int> out;
        out.reserve(grouped.size());
        for (const auto &g : grouped)
            out.push_back(g.second);
        return out;
    }

    bool summariesWanted() const
    {
        // An item of kind None needs no values, so a footer made of such items does not force
        // every row to be read.
        return footerVisible && std::any_of(footerItems.begin(), footerItems.end(), [](const SummaryItem &i) {
                   return i.kind != SummaryKind::None;
               });
    }

    FilterItemList activeFilter() const { return filterActive ? filter : FilterItemList(); }

    // The format the cells of the column an item sums show numbers in ("" plain); none where the
    // cells' model is no model of fields and the column has no format.
    std::optional<QString> cellFormatOf(const SummaryItem &item) const
    {
        const int sourceColumn = summaryColumn(item);
        const int view = q->columnIndex(item.field.isEmpty() ? item.column : item.field);
        // The column's format is taken only when it shows the same source column the item sums.
        // Its own format comes first, then that of its calculator or currency editor, and last the
        // data set's.
        if (view >= 0 && rowModel.sourceColumn(view) == sourceColumn) {
            const GridColumnSpec &s = specs[size_t(view)];
            if (!s.displayFormat.isEmpty())
                return s.displayFormat;
            const auto *cell = qobject_cast<const RepositoryDelegate *>(table->itemDelegateForColumn(view));
            if (cell && (cell->item()->kind() == EditKind::Calc || cell->item()->kind() == EditKind::Currency)
                && !cell->item()->properties().displayFormat.isEmpty())
                return cell->item()->properties().displayFormat;
        }
        if (!dataSetModel)
            return std::nullopt;
        // Empty text asks for plain numbers, while no value at all leaves the item's format
        // untouched in shownItems().
        return sourceColumn >= 0 ? dataSetModel->numberFormat(sourceColumn) : QString();
    }

    template <typename Item>
    std::vector<SummaryItem> shownItems(const std::vector<Item> &items) const
    {
        // Group items are copied as their plain summary part; their place is not needed for the
        // format. The order is kept, so positions still match the original items.
        std::vector<SummaryItem> shown(items.begin(), items.end());
        for (SummaryItem &item : shown) {
            if (const std::optional<QString> number = numberFormatOf(item))
                item.format = columnSummaryFormat(item, *number);
        }
        return shown;
    }

    // A count is a whole number; an average of prices, no stored price, shows the price precision.
    std::optional<QString> numberFormatOf(const SummaryItem &item) const
    {
        // Otherwise a count under a price column would take on that column's decimals.
        if (item.kind == SummaryKind::Count)
            return QString();
        if (item.kind == SummaryKind::Average) {
            const QString name = item.field.isEmpty() ? item.column : item.field;
            const int view = q->columnIndex(name);
            // The kind of price is told from the field's name, so the view column is resolved to
            // its field first.
            const vyn::rtl::Figure kind = vyn::rtl::figureOfField(view >= 0 ? specs[size_t(view)].field : name);
            if (kind == vyn::rtl::Figure::SalePrice || kind == vyn::rtl::Figure::PurchasePrice)
                return vyn::rtl::figureFormat(kind, 0);
        }
        return cellFormatOf(item);
    }

    void readSummaryFormats() const
    {
        // The lists are filled on first use after a change. Whatever alters items, columns or rows
        // has to clear the flag, or texts keep an old format and the positions may no longer
        // match.
        if (summaryFormatsRead)
            return;
        footerShown = shownItems(footerItems);
        groupShown = shownItems(groupItems);
        summaryFormatsRead = true;
    }

    QString footerSummaryText(size_t item, const QVariant &value) const
    {
        // Called before indexing, as it is what fills the list. The item's number has to be
        // checked by the caller.
        readSummaryFormats();
        return summaryText(footerShown[item], value);
    }

    QString groupSummaryText(size_t item, const QVariant &value) const
    {
        readSummaryFormats();
        return summaryText(groupShown[item], value);
    }

    std::vector<SummaryItem> groupItemsAsPlain() const
    {
        return std::vector<SummaryItem>(groupItems.begin(), groupItems.end());
    }

    // Footer values over the rows that pass the filter; in grid mode the owner's.
    void computeFooter()
    {
        if (gridMode) {
            // Only the owner knows the sums here: the values are emptied, one per item, and the
            // after-summary hook below is the moment for setFooterValue().
            footerValues.assign(footerItems.size(), QVariant());
        } else if (!footerVisible) {
            // A hidden footer keeps no values, and the hook is not called either.
            footerValues.clear();   // computed once shown
            return;
        } else {
            std::vector<int> rows;
            const std::vector<int> *over = &dataRows;
            // Without a row map the view shows the source rows as they stand, and dataRows is
            // empty. A plain list is made instead: three rows give 0, 1, 2.
            if (!rowModel.isMapped()) {
                rows.resize(size_t(rowModel.rowCount()));
                for (size_t i = 0; i < rows.size(); ++i)
                    rows[i] = int(i);
                over = &rows;
            }
            footerValues = computeSummaries(
                footerItems, *over, [this](const SummaryItem &i) { return summaryColumn(i); },
                [this](int row, int column) { return rowModel.sourceValue(row, column); });
        }
        // Called before the repaint, so values changed by the hook appear in the same paint.
        if (afterSummary)
            afterSummary();
        footer->update();
    }

    QString footerTextOf(size_t item) const
    {
        if (item >= footerItems.size() || item >= footerValues.size())
            return QString();
        const QVariant &v = footerValues[item];
        // An owner may supply a number as text, which the item's format could not use directly.
        if (gridMode && !vyn::rtl::isNumericValue(v)) {
            // The owner's value as given, in the item's form when it is a number (a server's count).
            bool liczba = false;
            const double x = v.toString().toDouble(&liczba);
            if (!liczba)
                return isNullValue(v) ? QString() : v.toString();
            // A whole number is passed on as an integer, so "12" shows as 12 without decimals,
            // while "12.5" stays a fraction. Text that is no number is shown as it is.
            return footerSummaryText(item, x == double(qint64(x)) ? QVariant(qint64(x)) : QVariant(x));
        }
        return footerSummaryText(item, v);
    }

    std::vector<std::pair<QString, bool>> footerTexts(int column) const
    {
        std::vector<std::pair<QString, bool>> out;
        for (size_t i = 0; i < footerItems.size(); ++i) {
            // One entry per item of the column, in item order, which becomes its lines in the
            // footer. An item without a value still gives an entry, so later ones keep their line.
            if (q->columnIndex(footerItems[i].column) != column)
                continue;
            const QVariant &v = i < footerValues.size() ? footerValues[i] : QVariant();
            // The flag marks a number. A count sets it even before its value is there.
            out.push_back({footerTextOf(i), vyn::rtl::isNumericValue(v) || footerItems[i].kind == SummaryKind::Count});
        }
        return out;
    }

    void updateFooterLines()
    {
        // The footer is as tall as its fullest column: three sums under one column and one under
        // another give three lines. It keeps one line even without items.
        int lines = 1;
        for (size_t c = 0; c < specs.size(); ++c) {
            int n = 0;
            for (const SummaryItem &i : footerItems)
                n += q->columnIndex(i.column) == int(c) ? 1 : 0;
            lines = qMax(lines, n);
        }
        footer->lineCount = lines;
        // The footer's height comes from its size hint, so the table has to make room again after
        // the line count changed.
        table->updateGeometries();
    }

    // Lays the grouped rows out again after an expansion changed.
    void relayout()
    {
        // The focus is noted before the new layout, because view row numbers change with it. Both
        // forms are kept: a source row for a data row, the layout for a group row.
        const int focusedSource = rowModel.sourceRow(table->currentIndex().row());
        const GridLayoutRow focusedLayout = rowModel.layoutRow(table->currentIndex().row());
        rowModel.setGroupedRows(grouping.rows(), grouping.layout(groupFooterMode));
        int row = rowModel.viewRow(focusedSource);
        // A group row has no source row, so it is searched for by its group number, which an
        // expansion does not change.
        if (row < 0 && focusedLayout.kind == GridRowKind::Group) {
            for (int r = 0; r < rowModel.rowCount(); ++r) {
                const GridLayoutRow l = rowModel.layoutRow(r);
                if (l.kind == GridRowKind::Group && l.index == focusedLayout.index) {
                    row = r;
                    break;
                }
            }
        }
        selectionOrder.clear();
        // A focused data row that has just been hidden by collapsing its group falls back to the
        // first row.
        if (row < 0 && rowModel.rowCount() > 0)
            row = 0;
        if (row >= 0)
            setCurrentRow(row);
    }

    // A cell as shown: through the column's repository item when it has one.
    QString displayOfSource(int sourceRowIndex, int viewColumn) const
    {
        const int src = rowModel.sourceColumn(viewColumn);
        if (!source || src < 0)
            return QString();
        // The item's text is made from the raw value; without an item the source's own display
        // text is used.
        if (const auto *item = qobject_cast<const RepositoryDelegate *>(table->itemDelegateForColumn(viewColumn)))
            return item->text(rowModel.sourceValue(sourceRowIndex, src));
        return source->index(sourceRowIndex, src).data(Qt::DisplayRole).toString();
    }

    QString captionOf(int column) const
    {
        const GridColumnSpec &s = specs[size_t(column)];
        return s.caption.isEmpty() ? s.field : s.caption;
    }

    // The value a source cell groups by: a date-time's day when date-times group by day.
    QVariant groupValue(int sourceRowIndex, int sourceColumn) const
    {
        const QVariant v = rowModel.sourceValue(sourceRowIndex, sourceColumn);
        // 5 March 14:30 and 5 March 16:00 both become 5 March. Other values, and date-times while
        // the option is off, pass unchanged.
        if (groupDateTimesByDay && v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        return v;
    }

    QString groupValueText(int sourceRowIndex, int viewColumn) const
    {
        const QVariant v = groupValue(sourceRowIndex, rowModel.sourceColumn(viewColumn));
        // Only a date-time shortened to its day goes on below. In every other case the cell's
        // ordinary text fits, and for a date-time that text would wrongly show the hour of the
        // group's first row.
        if (v.typeId() != QMetaType::QDate
            || rowModel.sourceValue(sourceRowIndex, rowModel.sourceColumn(viewColumn)).typeId() == QMetaType::QDate)
            return displayOfSource(sourceRowIndex, viewColumn);
        if (const auto *item = qobject_cast<const RepositoryDelegate *>(table->itemDelegateForColumn(viewColumn)))
            return item->text(v);
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    }

    QString groupText(int group) const
    {
        const GridGroup &g = grouping.groups()[size_t(group)];
        const std::vector<int> columns = groupColumns();
        // The grouping columns may have changed while applyRows() is still held back, so the old
        // groups can be deeper than the columns there are now.
        if (size_t(g.level) >= columns.size())
            return QString();
        const int column = columns[size_t(g.level)];
        QString text =
            captionOf(column) + QStringLiteral(" : ") + groupValueText(grouping.rows()[size_t(g.first)], column);
        QStringList sums;
        // Items for group footers are skipped, but the position still counts, since the group's
        // sums follow all items. The result reads like "City : Oslo (3, 120)".
        for (size_t i = 0; i < groupItems.size(); ++i) {
            if (groupItems[i].place == GroupSummaryPlace::GroupRow && i < g.summaries.size())
                sums << groupSummaryText(i, g.summaries[i]);
        }
        if (!sums.isEmpty())
            text += QStringLiteral(" (") + sums.join(QStringLiteral(", ")) + QLatin1Char(')');
        return text;
    }

    static constexpr int kIndent = 16;

    QRect expandBox(int row, int level) const
    {
        const int y = table->rowViewportPosition(row);
        const int h = table->rowHeight(row);
        // Each level moves the box 16 pixels to the right: level 2 puts it at 35. In a row 21 high
        // it starts 6 below the row's top, which centres it.
        return QRect(level * kIndent + 3, y + (h - 9) / 2, 9, 9);
    }

    void paintSpecialRows(QPainter &p, int top, int bottom) const
    {
        if (!rowModel.isGrouped())
            return;
        const int width = table->viewport()->width();
        for (int row = top; row <= bottom; ++row) {
            // The table has already drawn these rows as cells; here they are covered over the full
            // width. Data rows are left alone.
            const GridLayoutRow l = rowModel.layoutRow(row);
            if (l.kind == GridRowKind::Data)
                continue;
            const QRect rowRect(0, table->rowViewportPosition(row), width, table->rowHeight(row));
            const bool current = table->currentIndex().row() == row;
            // Group rows and group footer rows both refer to their group by this index.
            const GridGroup &g = grouping.groups()[size_t(l.index)];
            if (l.kind == GridRowKind::Group) {
                p.fillRect(rowRect,
                           current ? table->palette().color(QPalette::Highlight)
                                   : table->palette().color(QPalette::AlternateBase));
                p.setPen(table->palette().color(QPalette::Mid));
                p.drawLine(rowRect.bottomLeft(), rowRect.bottomRight());
                const QRect box = expandBox(row, l.level);
                p.setPen(table->palette().color(QPalette::Text));
                p.fillRect(box, table->palette().color(QPalette::Base));
                p.drawRect(box);
                // The bar alone is a minus for an expanded group; the upright stroke makes it a
                // plus when collapsed.
                p.drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
                if (!g.expanded)
                    p.drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
                p.setPen(table->palette().color(current ? QPalette::HighlightedText : QPalette::Text));
                QFont bold = table->font();
                bold.setBold(true);
                p.setFont(bold);
                p.drawText(rowRect.adjusted(box.right() + 6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           groupText(l.index));
                // The same painter goes on to the next rows, whose footers must not come out bold.
                p.setFont(table->font());
                continue;
            }
            // Group footer: the group's footer summaries under their columns.
            p.fillRect(rowRect, table->palette().color(QPalette::Button));
            p.setPen(table->palette().color(QPalette::Mid));
            p.drawLine(rowRect.bottomLeft(), rowRect.bottomRight());
            QHeaderView *header = table->horizontalHeader();
            for (size_t i = 0; i < groupItems.size(); ++i) {
                if (groupItems[i].place != GroupSummaryPlace::GroupFooter || i >= g.summaries.size())
                    continue;
                const int column = q->columnIndex(groupItems[i].column);
                // A sum whose column is unknown, switched off or scrolled away has no place to
                // stand.
                if (column < 0 || header->isSectionHidden(column))
                    continue;
                // Taken from the header's present positions, so sums follow when columns are
                // moved, resized or scrolled.
                const QRect cell(header->sectionViewportPosition(column) + 2, rowRect.top() + 1,
                                 header->sectionSize(column) - 4, rowRect.height() - 2);
                const bool right = vyn::rtl::isNumericValue(g.summaries[i]);
                p.setPen(table->palette().color(QPalette::ButtonText));
                p.drawText(cell.adjusted(2, 0, -2, 0), (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           groupSummaryText(i, g.summaries[i]));
            }
        }
    }

    void updateFilterBox()
    {
        const QString text = q->filterText();
        filterBox->setFilterText(text, filterActive);
        // Looks at the stored criteria, not the active ones. A filter that is switched off keeps
        // the box on screen, where it can be switched on again.
        const bool shown =
            filterBoxMode == FilterBoxMode::Always || (filterBoxMode == FilterBoxMode::NonEmpty && !filter.isEmpty());
        filterBox->setVisible(shown);
        auto *menu = filterBox->text->menu();
        // The menu is made once and refilled each time; its entries name columns by caption, or by
        // the given name when the column is unknown.
        if (!menu) {
            menu = new QMenu(filterBox->text);
            menu->setObjectName(QStringLiteral("filterBoxRecent"));
            filterBox->text->setMenu(menu);
        }
        menu->clear();
        for (const FilterItemList &f : recentFilters) {
            QAction *a = menu->addAction(filterCriteriaText(f, [this](const QString &column) {
                const int i = q->columnIndex(column);
                return i >= 0 ? captionOf(i) : column;
            }));
            // The filter is copied into the action, because the list it comes from is reordered
            // when a filter is used again.
            QObject::connect(a, &QAction::triggered, q, [this, f] {
                filterActive = true;
                q->setFilter(f);
            });
        }
    }

    void onGroupingChanged()
    {
        groupBox->update();
        applyRows();
        // Grouping columns lead the sort, so a change of groups is also announced as a change of
        // sorting.
        Q_EMIT q->sortingChanged();
    }

    int sourceColumnOf(const GridColumnSpec &columnSpec, int position) const
    {
        // Check columns keep their own values and have no source column.
        if (!source || columnSpec.checkBox)
            return -1;
        // With a data set the field decides alone. Otherwise the source's header texts are
        // compared with the field or caption, ignoring case. Only a column with neither is matched
        // by its position.
        const QString key = columnSpec.field.isEmpty() ? columnSpec.caption : columnSpec.field;
        if (dataSetModel && !columnSpec.field.isEmpty())
            return dataSetModel->fieldIndex(columnSpec.field);
        for (int c = 0; c < source->columnCount(); ++c) {
            if (source->headerData(c, Qt::Horizontal).toString().compare(key, Qt::CaseInsensitive) == 0)
                return c;
        }
        return key.isEmpty() && position < source->columnCount() ? position : -1;
    }

    void rebuildColumns()
    {
        summaryFormatsRead = false;
        // This fills the specs for good, so later calls find columns declared and keep them.
        if (specs.empty() && source) {
            // No declared columns: one per source column.
            for (int c = 0; c < source->columnCount(); ++c) {
                GridColumnSpec s;
                s.field = source->headerData(c, Qt::Horizontal).toString();
                s.name = s.field;
                s.caption = s.field;
                specs.push_back(s);
            }
        }
        std::vector<RowModelColumn> columns;
        for (size_t i = 0; i < specs.size(); ++i) {
            const GridColumnSpec &s = specs[i];
            columns.push_back({sourceColumnOf(s, int(i)), s.caption.isEmpty() ? s.field : s.caption, s.alignment,
                               s.checkBox, s.displayFormat});
        }
        // The row model learns the columns before the header is touched, since the header has
        // sections only for the columns the model reports.
        rowModel.setColumns(columns);
        QHeaderView *header = table->horizontalHeader();
        // One placing of the filter editors after all sections, not one per section.
        filterRow->held = true;
        for (size_t i = 0; i < specs.size(); ++i) {
            // The header would not go below its minimum, so that is lowered first: with a minimum
            // of 20 and a width of 12 it becomes 12. It stays at 1 or more.
            if (specs[i].width < header->minimumSectionSize())
                header->setMinimumSectionSize(qMax(1, specs[i].width));
            if (specs[i].checkBox)
                header->setSectionResizeMode(int(i), QHeaderView::Fixed);
            else if (header->sectionResizeMode(int(i)) == QHeaderView::Fixed)
                header->setSectionResizeMode(int(i), columnAutoWidth ? QHeaderView::Stretch : QHeaderView::Interactive);
            header->resizeSection(int(i), specs[i].width);
            header->setSectionHidden(int(i), !specs[i].visible);
        }
        // Released before the filter row takes the columns, whose editors, if already made, are
        // placed at the end of that call.
        filterRow->held = false;
        table->merged.clear();
        for (const GridColumnSpec &s : specs)
            table->merged.push_back(s.mergeCells);
        filterRow->setColumns(specs);
        // Sort keys declared by the specs.
        std::vector<std::pair<int, SortKey>> declared;
        // Keys are ordered by their declared index, and equal indexes keep column order. Column 0
        // at index 1 and column 3 at index 0 sort by 3 first, then 0.
        for (size_t i = 0; i < specs.size(); ++i) {
            if (specs[i].sortIndex >= 0)
                declared.push_back({specs[i].sortIndex, SortKey{int(i), specs[i].sortOrder}});
        }
        std::stable_sort(declared.begin(), declared.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        sortKeys.clear();
        for (const auto &k : declared)
            sortKeys.push_back(k.second);
        sortChosen = false;   // a list's own order sorts on the client, as rows arrive
        updateSortIndicator();
        applyRows();
    }

    void updateSortIndicator()
    {
        QHeaderView *header = table->horizontalHeader();
        header->setSortIndicatorShown(!sortKeys.empty());
        // The header can mark one column, so it shows the leading key.
        if (!sortKeys.empty())
            header->setSortIndicator(sortKeys.front().column, sortKeys.front().order);
    }

    int sourceColumnOfCondition(const FilterCondition &c) const
    {
        // A condition names its column, or else its field. A field that is no view column is still
        // found in the data set; -1 means no source column.
        const int view = q->columnIndex(c.column.isEmpty() ? c.field : c.column);
        if (view >= 0)
            return rowModel.sourceColumn(view);
        if (dataSetModel && !c.field.isEmpty())
            return dataSetModel->fieldIndex(c.field);
        return -1;
    }

    // No filter or grouping needs every row, rows remain to be read, and the owner sorts by the keys
    // (a footer's summaries wait for every row, read in the server's order).
    bool leftToServer() const
    {
        // The order matters: the owner's hook stands last and is reached only when all other
        // conditions hold. It gets the keys and answers whether it sorts by them.
        return serverSortHook && sortChosen && !sortKeys.empty() && activeFilter().isEmpty() && groupColumns().empty()
            && dataSetModel && !dataSetModel->isFullyFetched() && serverSortHook(sortKeys);
    }

    bool needsAllRows() const
    {
        // In grid mode the owner orders and sums, so nothing here calls for reading the rest.
        return !gridMode
            && (!sortKeys.empty() || !activeFilter().isEmpty() || !groupColumns().empty() || summariesWanted());
    }

    // A view on screen paints the rows it holds before the first slice is read (released from the
    // event loop's turn after its next paint): the first screen and a sort's first rows do not wait.
    void readOnInSlices()
    {
        // applyRows() may run again while reading goes on; it must not be started twice.
        if (dataSetModel->isFetchingAll())
            return;
        const QWidget *viewport = table->viewport();
        // A view that is not on screen gets no paint, so its reading could never be released; it
        // starts without waiting.
        const bool onScreen = viewport->isVisible() && !viewport->size().isEmpty();
        dataSetModel->fetchAllInSlices(4096, onScreen);
        if (onScreen) {
            // The update below makes sure that a paint does come, which painted() then answers by
            // releasing the slices.
            releaseAfterPaint = true;
            table->viewport()->update();
        }
    }

    void painted()
    {
        // Updates are turned off only after a paint, so the picture that stays is a finished one.
        if (repaintsHeld)
            table->setUpdatesEnabled(false);
        if (!releaseAfterPaint || !dataSetModel)
            return;
        releaseAfterPaint = false;
        // Queued, so that reading starts after the paint event has returned rather than inside it.
        QMetaObject::invokeMethod(dataSetModel, &DataSetModel::releaseSlices, Qt::QueuedConnection);
    }

    // While every row is read for a client sort, filter or grouping, the rows on screen stay those
    // of the next paint: the slices' inserts repaint nothing (the table, its headers and its scroll
    // bars keep their picture) until the reordered rows are applied, or the model changes.
    void holdRepaints()
    {
        // The flag alone stops nothing yet. The requested paint shows the present rows once, and
        // painted() then turns updates off.
        repaintsHeld = true;
        table->viewport()->update();
    }

    void resumeRepaints()
    {
        // Reads and clears the flag in one step, so calling this when nothing is held does no
        // harm.
        if (!std::exchange(repaintsHeld, false))
            return;
        table->setUpdatesEnabled(true);
    }

    // Reorders and filters in client mode, once every row is there.
    void applyRows()
    {
        // Several changes made under the lock end in one pass instead of one each.
        if (updateLock > 0) {
            pendingApply = true;
            return;
        }
        pendingApply = false;
        summaryFormatsRead = false;
        // Done on every way through, so no early return below leaves the table frozen. If rows
        // still have to be read, the hold is set again.
        resumeRepaints();
        // Taken before any row map changes, so that the focus can stay on the same record.
        const int focusedSource = rowModel.sourceRow(table->currentIndex().row());
        // The hook behind leftToServer() is asked once here and the answer kept for the branches
        // below.
        sortedOnServer = needsAllRows() && source && leftToServer();
        if (!needsAllRows() || sortedOnServer) {
            grouping.clear();
            dataRows.clear();
            // Only a view that had a row map changes its order here. Otherwise the focus and
            // selection are left alone and no reorder is announced.
            if (rowModel.isMapped()) {
                rowModel.clearRowMap();
                afterReorder(focusedSource);
            }
            if (sortedOnServer && summariesWanted()) {
                // The footer still sums every row: read on in slices, in the server's order.
                readOnInSlices();
                return;   // fetchAllFinished applies
            }
            computeFooter();
            return;
        }
        if (!source)
            return;
        if (dataSetModel && !dataSetModel->isFullyFetched()) {
            readOnInSlices();
            // Asked after the call, since reading may be over at once; repaints are held only
            // while rows are still to come.
            if (dataSetModel->isFetchingAll())
                holdRepaints();
            return;   // fetchAllFinished applies
        }
        // A plain model has no reading in slices, so it is asked for more until it has no more.
        // The row count below is taken after that.
        while (!dataSetModel && source->canFetchMore(QModelIndex()))
            source->fetchMore(QModelIndex());
        const int n = source->rowCount();
        auto value = [this](int row, int column) { return rowModel.sourceValue(row, column); };
        // Grouping columns sort first, in group order, then the sort keys.
        const std::vector<int> grouped = groupColumns();
        // From here columns are source columns. Grouped by City and sorted by City and Date, the
        // keys are City, in the order of its column, and Date: a sort key that also groups is left
        // out, having been placed already.
        std::vector<SortKey> keys;
        keys.reserve(grouped.size() + sortKeys.size());
        for (int c : grouped)
            keys.push_back({rowModel.sourceColumn(c), specs[size_t(c)].sortOrder});
        for (const SortKey &k : sortKeys) {
            if (std::find(grouped.begin(), grouped.end(), k.column) == grouped.end())
                keys.push_back({rowModel.sourceColumn(k.column), k.order});
        }
        // Ties by the key in the last key's direction, as the server's ORDER BY breaks them: the same
        // order either way, a descending sort the exact reverse of the ascending one, and one index
        // on (column, key) gives both.
        if (!keys.empty()) {
            // Taken before ties are added. Sorting by Date descending with the key column ID thus
            // becomes Date descending, ID descending. Names without a source column, and columns
            // already among the keys, add nothing.
            const Qt::SortOrder order = keys.back().order;
            QStringList ties{keyColumn};
            ties += tieColumns;
            for (const QString &name : std::as_const(ties)) {
                const int key = sourceColumnOfName(name);
                if (key >= 0
                    && std::none_of(keys.begin(), keys.end(), [key](const SortKey &k) { return k.column == key; }))
                    keys.push_back({key, order});
            }
        }
        // The result is a list of source rows in display order.
        std::vector<int> rows = sorter.sort(n, keys, value);
        const FilterItemList criteria = activeFilter();
        if (!criteria.isEmpty()) {
            FilterSubject subject;
            subject.rowCount = n;
            subject.column = [this](const FilterCondition &c) { return sourceColumnOfCondition(c); };
            subject.value = value;
            subject.percentWildcard = percent;
            subject.underscoreWildcard = underscore;
            const std::vector<bool> pass = evaluateFilter(criteria, subject);
            // The answers are indexed by source row, not by position, and erasing keeps the order:
            // sorted rows 2, 0, 1 of which row 1 fails leave 2, 0.
            std::erase_if(rows, [&pass](int r) { return !pass[size_t(r)]; });
        }
        // Copied before the list is moved away below; the footer sums over this copy, including
        // rows inside collapsed groups.
        dataRows = rows;
        if (grouped.empty()) {
            grouping.clear();
            rowModel.setRowMap(std::move(rows));
        } else {
            std::vector<int> sourceColumns;
            sourceColumns.reserve(grouped.size());
            for (int c : grouped)
                sourceColumns.push_back(rowModel.sourceColumn(c));
            grouping.build(
                std::move(rows), int(grouped.size()),
                [this, &sourceColumns](int level, int a, int b) {
                    // Two rows belong to one group when this holds on its level. Neighbours are
                    // compared in sorted order, which is why the grouping columns had to lead the
                    // keys. By day the shortened values are compared; otherwise the ranks from the
                    // sort just done.
                    const int c = sourceColumns[size_t(level)];
                    if (groupDateTimesByDay)
                        return groupValue(a, c) == groupValue(b, c);
                    return sorter.rank(c, a) == sorter.rank(c, b);
                },
                [this, &sourceColumns](int level, int row) { return groupValue(row, sourceColumns[size_t(level)]); });
            // Group sums are computed before the layout is handed over, so the rows are painted
            // with them.
            const std::vector<SummaryItem> items = groupItemsAsPlain();
            grouping.computeSummaries(
                items, [this](const SummaryItem &i) { return summaryColumn(i); }, value);
            rowModel.setGroupedRows(grouping.rows(), grouping.layout(groupFooterMode));
        }
        afterReorder(focusedSource);
        // After the rows are in place, as it depends on whether the row model is mapped and on
        // dataRows.
        computeFooter();
    }

    void afterReorder(int focusedSource)
    {
        // The old row numbers no longer match; setting the current row below makes a new selection
        // of one row.
        selectionOrder.clear();
        int row = rowModel.viewRow(focusedSource);
        // The focused record may have been filtered out or lie in a collapsed group; the first row
        // then takes the focus. An empty view gets none.
        if (row < 0 && rowModel.rowCount() > 0)
            row = 0;
        if (row >= 0)
            setCurrentRow(row);
        // Sent even when no rows are left.
        Q_EMIT q->rowsReordered();
    }

    void setCurrentRow(int row)
    {
        // Keeps the focused column; -1, when there was no current cell, becomes the first. The
        // whole row replaces any earlier selection.
        const int column = qMax(0, table->currentIndex().column());
        const QModelIndex index = rowModel.index(row, column);
        table->selectionModel()->setCurrentIndex(index,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void onCurrentChanged(const QModelIndex &current)
    {
        indicator->focusRow = current.row();
        indicator->viewport()->update();
        // The data set follows the view's focus, except when the change came from it. A group row
        // has no source row, so the data set stays on its last record.
        if (!syncingFocus && dataSetModel) {
            const int src = rowModel.sourceRow(current.row());
            if (src >= 0)
                dataSetModel->setFocusedRow(src);
        }
        Q_EMIT q->focusedRowChanged(current.row());
    }

    void onSourceFocus(int sourceRow)
    {
        const int row = rowModel.viewRow(sourceRow);
        // A record that is filtered out or in a collapsed group leaves the view's focus as it is.
        // The second test ends the exchange when both sides already agree.
        if (row < 0 || row == table->currentIndex().row())
            return;
        // Set around both calls, so that onCurrentChanged() does not send the focus back to the
        // data set.
        syncingFocus = true;
        setCurrentRow(row);
        table->scrollTo(rowModel.index(row, qMax(0, table->currentIndex().column())));
        syncingFocus = false;
    }

    void onHeaderClicked(int column)
    {
        if (column < 0 || column >= int(specs.size()))
            return;
        // A click on A sorts it ascending, a second one descending. Shift with a click on B then
        // adds B ascending behind it, and a plain click on B leaves B alone, now descending.
        const bool add = clickModifiers & Qt::ShiftModifier;
        auto it =
            std::find_if(sortKeys.begin(), sortKeys.end(), [column](const SortKey &k) { return k.column == column; });
        if (add) {
            if (it != sortKeys.end())
                it->order = it->order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            else
                sortKeys.push_back({column, Qt::AscendingOrder});
        } else {
            const Qt::SortOrder order =
                it != sortKeys.end() && it->order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            sortKeys = {{column, order}};
        }
        sortChanged();
    }

    void sortChanged()
    {
        // Set before applyRows(), which may leave the order to the server only for keys chosen
        // this way.
        sortChosen = true;
        // The specs are brought in line with the keys, so that rebuildColumns(), which reads the
        // keys from the specs, arrives at the same order.
        for (GridColumnSpec &s : specs)
            s.sortIndex = -1;
        for (size_t i = 0; i < sortKeys.size(); ++i) {
            GridColumnSpec &s = specs[size_t(sortKeys[i].column)];
            s.sortIndex = int(i);
            s.sortOrder = sortKeys[i].order;
        }
        updateSortIndicator();
        applyRows();
        Q_EMIT q->sortingChanged();
    }

    void onFilterRowEdited(int column, const QString &text)
    {
        const GridColumnSpec &columnSpec = specs[size_t(column)];
        const QString key = columnSpec.name.isEmpty() ? columnSpec.field : columnSpec.name;
        // The edit starts from the stored criteria and replaces only this column's conditions; the
        // others stay. Blank text just removes them.
        FilterItemList criteria = filter;
        criteria.removeConditions(key);
        const QString typed = text.trimmed();
        if (!typed.isEmpty()) {
            FilterCondition c;
            c.column = key;
            c.field = columnSpec.field;
            // Keeps what the user typed, since the value below may be converted or wrapped in
            // wildcards.
            c.displayText = typed;
            const int src = rowModel.sourceColumn(column);
            const vyn::rtl::FieldType type =
                dataSetModel && src >= 0 ? dataSetModel->fieldType(src) : vyn::rtl::FieldType::String;
            if (vyn::rtl::isNumericField(type)) {
                QString number = typed;
                // A decimal comma is accepted, so "12,5" looks for 12.5. Text that is no number
                // stays in the condition as text.
                number.replace(QLatin1Char(','), QLatin1Char('.'));
                bool ok = false;
                const double v = number.toDouble(&ok);
                c.op = FilterOperator::Equal;
                c.value = ok ? QVariant(v) : QVariant(typed);
            } else if (type == vyn::rtl::FieldType::Date || type == vyn::rtl::FieldType::DateTime) {
                c.op = FilterOperator::Equal;
                const QDate date = QDate::fromString(typed, QStringLiteral("yyyy-MM-dd"));
                c.value = date.isValid() ? QVariant(date) : QVariant(typed);
            } else {
                // Text: contains, unless the user typed wildcards of his own.
                const bool wild = typed.contains(percent) || typed.contains(underscore);
                c.op = FilterOperator::Like;
                c.value = wild ? typed : percent + typed + percent;
            }
            criteria.addCondition(c);
        }
        q->setFilter(criteria);
    }

    // A value from a repository item's editor: text kinds filter as typed text, any other
    // kind by equality with the value.
    void onFilterRowValue(int column, const QVariant &value)
    {
        // Only an item editor reports values here, so the column has one.
        const EditorWidget *e = filterRow->itemEditors[size_t(column)];
        const EditKind kind = e->item()->kind();
        // A null value takes this way for every kind, because empty text removes the column's
        // condition.
        if (isNullValue(value) || kind == EditKind::Text || kind == EditKind::Memo || kind == EditKind::HyperLink
            || kind == EditKind::ButtonEdit) {
            onFilterRowEdited(column, isNullValue(value) ? QString() : value.toString());
            return;
        }
        const GridColumnSpec &columnSpec = specs[size_t(column)];
        FilterCondition c;
        c.column = columnSpec.name.isEmpty() ? columnSpec.field : columnSpec.name;
        c.field = columnSpec.field;
        c.op = FilterOperator::Equal;
        c.value = value;
        // The item turns the stored value into the words shown in its editor, for use in the
        // filter's text.
        c.displayText = e->item()->displayText(value);
        FilterItemList criteria = filter;
        criteria.removeConditions(c.column);
        criteria.addCondition(c);
        q->setFilter(criteria);
    }

    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
    {
        QItemSelectionModel *sm = table->selectionModel();
        for (const QItemSelectionRange &range : deselected) {
            for (int r = range.top(); r <= range.bottom(); ++r) {
                // A row leaves the list only when none of its cells is selected any more; losing
                // part of its cells is not enough.
                if (!sm->isRowSelected(r, QModelIndex()) && !sm->rowIntersectsSelection(r, QModelIndex()))
                    selectionOrder.removeAll(r);
            }
        }
        for (const QItemSelectionRange &range : selected) {
            for (int r = range.top(); r <= range.bottom(); ++r) {
                // A row already listed keeps its place. Selecting row 5 and then row 2 gives 5, 2,
                // not the order on screen.
                if (!selectionOrder.contains(r))
                    selectionOrder << r;
            }
        }
        Q_EMIT q->selectionChanged();
    }

    void applyHeaderStyle()
    {
        const Style *header = sheet ? sheet->style(StyleSlot::Header) : nullptr;
        // Without a style the text is empty, which also takes off one set earlier and returns the
        // header to the platform's look.
        table->horizontalHeader()->setStyleSheet(sectionCss("QHeaderView::section", header));
        if (header)
            table->horizontalHeader()->setFont(header->font);
        const Style *ind = sheet ? sheet->style(StyleSlot::Indicator) : nullptr;
        indicator->setStyleSheet(sectionCss("QHeaderView::section", ind));
    }
};

}   // namespace vyn::widgets
