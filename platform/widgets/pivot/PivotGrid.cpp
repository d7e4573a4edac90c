// SPDX-License-Identifier: GPL-3.0-or-later
#include "PivotGrid.h"

#include "WidgetTexts.h"
#include "WrappingRowLayout.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QToolButton>

namespace vyn::widgets {

namespace {

// Shows the engine's result as one flat table, headers included as cells, below bars of draggable
// field buttons. A change of fields or of open groups leads to rebuild(), through the engine's
// calculated signal or directly. It refills the bars, flattens the open groups of both axes into
// the Layout, resets the model and merges equal header cells. Model, spans and cell lookups all
// read that one Layout, so it has to match the engine's groups. Which groups are closed is kept
// here and not in the engine, as path keys. A drag carries just a field index under the mime type
// below.
const QString kMime = QStringLiteral("application/x-vyn-pivot-field");

// Both strings are read as Latin-1, so a fallback with characters beyond it would come out
// garbled.
QString textPivotGrid(const char *id, const char *fallback)
{
    return widgetText(QString::fromLatin1(id), QString::fromLatin1(fallback));
}

// One table row, or one block of data columns. With total set it is the line that closes an
// expanded group; without it, the group's own line while it is collapsed or has no children.
struct AxisItem
{
    int group = 0;
    bool total = false;
};

// What a header cell shows; equal keys side by side make one merged cell.
struct HeaderKey
{
    enum class Kind { Corner, RowGroup, RowTotal, ColumnGroup, ColumnTotal, DataCaption };
    Kind kind = Kind::Corner;
    // A group id for the group and total kinds, but the table column for DataCaption, so that two
    // captions side by side never compare equal and merge. Corner cells all use 0 and become one
    // cell.
    int id = 0;
    bool operator==(const HeaderKey &) const = default;
};

// rows and columns are sizes, not end positions, in the order setSpan() takes them.
struct Span
{
    int row, column, rows, columns;
};

// The shown layout: the items of both axes in table order and the size of the header region.
struct Layout
{
    std::vector<AxisItem> rows, columns;
    int headerRows = 1;
    int headerColumns = 1;
    int dataCount = 0;
    int rowCount() const { return headerRows + int(rows.size()); }
    // Each column item takes one table column per data field, or a single one when there are none,
    // so the headers still show. With 2 header columns, 4 column items and 2 data fields this is 2
    // + 4 * 2 = 10.
    int columnCount() const { return headerColumns + int(columns.size()) * std::max(1, dataCount); }
};

// Keeps no cell data: every answer is worked out from the engine and the Layout, which are held by
// pointer and must outlive the model. The headers are the first headerRows rows and headerColumns
// columns of the table itself.
class PivotTableModel : public QAbstractTableModel
{
public:
    PivotTableModel(const PivotEngine *engine, const Layout *layout, std::function<bool(PivotAxis, int)> expanded)
        : m_engine(engine),
          m_layout(layout),
          m_expanded(std::move(expanded))
    {}

    // The layout changes behind the pointer without a signal, so rebuild() calls this after
    // refilling it to make the view ask for sizes and cells again.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

    // Asked for data cells, totals among them, and not for headers. An empty result leaves the
    // built-in look.
    std::function<std::optional<PivotStyle>(const PivotCell &)> cellStyle;
    // An empty optional falls back to the engine's text, while an empty string counts as an answer
    // and blanks the cell.
    std::function<std::optional<QString>(const PivotCell &)> cellTextHook;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_layout->rowCount();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_layout->columnCount();
    }

    bool isHeader(int row, int column) const { return row < m_layout->headerRows || column < m_layout->headerColumns; }

    // In the header rows the row number serves as the level on the column axis; below them the
    // column number serves as the level on the row axis. Both indexes must lie inside the table,
    // as they are used to index the item lists.
    HeaderKey key(int row, int column) const
    {
        const Layout &l = *m_layout;
        if (row < l.headerRows && column < l.headerColumns)
            return {HeaderKey::Kind::Corner, 0};
        if (row < l.headerRows) {
            const int c = column - l.headerColumns;
            // With several data fields the last header row names them, and the levels of the
            // column axis end one row earlier.
            if (l.dataCount > 1 && row == l.headerRows - 1)
                return {HeaderKey::Kind::DataCaption, column};
            // The division finds the item a table column belongs to: with 2 data fields, c = 0 and
            // 1 give item 0, c = 2 and 3 give item 1.
            return axisKey(m_engine->columnGroups(), l.columns[size_t(c / std::max(1, l.dataCount))], row,
                           HeaderKey::Kind::ColumnGroup, HeaderKey::Kind::ColumnTotal);
        }
        return axisKey(m_engine->rowGroups(), l.rows[size_t(row - l.headerRows)], column, HeaderKey::Kind::RowGroup,
                       HeaderKey::Kind::RowTotal);
    }

    // True along the whole line of a total, its header cells included: a cell in the headers of
    // one axis is still tested on the other.
    bool isTotal(int row, int column) const
    {
        const Layout &l = *m_layout;
        const bool totalRow = row >= l.headerRows && l.rows[size_t(row - l.headerRows)].total;
        const bool totalColumn =
            column >= l.headerColumns && l.columns[size_t((column - l.headerColumns) / std::max(1, l.dataCount))].total;
        return totalRow || totalColumn;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        const int r = index.row(), c = index.column();
        const bool header = isHeader(r, c);
        // The hook goes first, but a colour or font it leaves unset falls through to the defaults
        // below. A hook that sets only a background thus keeps the bold face of a total.
        if (!header && cellStyle
            && (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole)) {
            if (const std::optional<PivotStyle> style = styleOf(r, c)) {
                if (role == Qt::BackgroundRole && style->background.isValid())
                    return style->background;
                if (role == Qt::ForegroundRole && style->foreground.isValid())
                    return style->foreground;
                if (role == Qt::FontRole && style->font)
                    return *style->font;
            }
        }
        switch (role) {
        case Qt::DisplayRole: return header ? headerText(key(r, c)) : cellText(r, c);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(header ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (header)
                return QColor(0xEC, 0xEC, 0xEC);
            return isTotal(r, c) ? QVariant(QColor(0xF6, 0xF6, 0xF6)) : QVariant();
        case Qt::FontRole:
            if (isTotal(r, c)
                || (header
                    && (key(r, c).kind == HeaderKey::Kind::RowTotal
                        || key(r, c).kind == HeaderKey::Kind::ColumnTotal))) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return QVariant();
        default: return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // Headers stay enabled so that they can be clicked, but not being selectable keeps them
        // out of the selection.
        return isHeader(index.row(), index.column()) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // From table position to engine cell, the reverse of tablePosition(). Headers, positions
    // outside the table and a grid with no data field give an empty result; the last test also
    // keeps the divisions below from dividing by zero.
    std::optional<PivotCell> cell(int row, int column) const
    {
        const Layout &l = *m_layout;
        if (row < l.headerRows || column < l.headerColumns || row >= l.rowCount() || column >= l.columnCount()
            || l.dataCount == 0)
            return std::nullopt;
        const int c = column - l.headerColumns;
        // With 2 header columns and 2 data fields, table column 5 gives c = 3, so column item 3 /
        // 2 = 1 and data index 3 % 2 = 1.
        return PivotCell{l.rows[size_t(row - l.headerRows)].group, l.columns[size_t(c / l.dataCount)].group,
                         c % l.dataCount};
    }

    // Merged header cells: each run of equal keys grown right, then down.
    std::vector<Span> spans() const
    {
        std::vector<Span> list;
        const int rows = rowCount(), columns = columnCount();
        // One mark per table cell, row by row. A cell taken into one merge can neither start nor
        // join another, so the spans never overlap.
        std::vector<char> covered(size_t(rows) * size_t(columns), 0);
        auto at = [&](int r, int c) -> char & { return covered[size_t(r) * size_t(columns) + size_t(c)]; };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (!isHeader(r, c) || at(r, c))
                    continue;
                const HeaderKey k = key(r, c);
                int w = 1;
                // The width is settled on the first row alone; the rows below have to fit it.
                while (c + w < columns && isHeader(r, c + w) && !at(r, c + w) && key(r, c + w) == k)
                    ++w;
                int h = 1;
                // A further row joins only when it matches over the full width, which keeps the
                // merge a rectangle. An open row group with two leaf children has the same key in
                // column 0 of both their rows, so h becomes 2; the total row after them has
                // another key and stays apart.
                auto rowMatches = [&](int rr) {
                    for (int cc = c; cc < c + w; ++cc)
                        if (!isHeader(rr, cc) || at(rr, cc) || !(key(rr, cc) == k))
                            return false;
                    return true;
                };
                while (r + h < rows && rowMatches(r + h))
                    ++h;
                for (int rr = r; rr < r + h; ++rr)
                    for (int cc = c; cc < c + w; ++cc)
                        at(rr, cc) = 1;
                // A cell that merged with nothing needs no span, and setSpan() would warn about
                // one of 1 by 1.
                if (w > 1 || h > 1)
                    list.push_back({r, c, h, w});
            }
        return list;
    }

    // The group a header cell opens and closes; -1 when it is none.
    std::pair<PivotAxis, int> toggleTarget(int row, int column) const
    {
        const HeaderKey k = key(row, column);
        const bool rows = k.kind == HeaderKey::Kind::RowGroup;
        if (!rows && k.kind != HeaderKey::Kind::ColumnGroup)
            return {PivotAxis::Rows, -1};
        const auto &groups = rows ? m_engine->rowGroups() : m_engine->columnGroups();
        // A group without children has nothing to open, so it gives -1 as totals, captions and the
        // corner do above.
        return {rows ? PivotAxis::Rows : PivotAxis::Columns, groups[size_t(k.id)].children.empty() ? -1 : k.id};
    }

private:
    // Climbs until the group is at the wanted level or above it. For levels from 0 up this ends at
    // the root at the latest, whose level is -1, so the root's parent of -1 is never used as an
    // index.
    static int ancestor(const std::vector<PivotGroup> &groups, int group, int level)
    {
        while (groups[size_t(group)].level > level)
            group = groups[size_t(group)].parent;
        return group;
    }

    // The key of an item's header cell at one level. Take group 1 at level 0 with child 2 at level
    // 1: the child's item gives group 1 at level 0 and group 2 at level 1, so the cell of group 1
    // merges along all its children. The total item of group 1 gives the same total key at both
    // levels and becomes one wide cell.
    static HeaderKey axisKey(const std::vector<PivotGroup> &groups, const AxisItem &item, int level,
                             HeaderKey::Kind groupKind, HeaderKey::Kind totalKind)
    {
        const int own = groups[size_t(item.group)].level;
        // At levels above its own, a total still shows its ancestors, so it stays inside their
        // merged cells. The root's level is -1, so the grand total takes every level.
        if (item.total && (own < 0 || level >= own))
            return {totalKind, item.group};
        if (level <= own)
            return {groupKind, ancestor(groups, item.group, level)};
        // A collapsed or childless group repeats its key at the deeper levels and so fills the
        // rest of the header.
        return {groupKind, item.group};
    }

    QString headerText(const HeaderKey &k) const
    {
        switch (k.kind) {
        case HeaderKey::Kind::Corner: return QString();
        case HeaderKey::Kind::DataCaption: {
            // The id is a table column here: column 5 with 2 header columns and 2 data fields
            // gives 3 % 2 = 1, the second data field.
            const int c = k.id - m_layout->headerColumns;
            const std::vector<int> data = m_engine->dataFields();
            return m_engine->field(data[size_t(c % m_layout->dataCount)]).caption;
        }
        case HeaderKey::Kind::RowTotal:
        case HeaderKey::Kind::ColumnTotal: {
            const auto &groups = k.kind == HeaderKey::Kind::RowTotal ? m_engine->rowGroups() : m_engine->columnGroups();
            // Group 0 is the root on both axes.
            if (k.id == 0)
                return textPivotGrid("scxGrandTotal", "Grand Total");
            // The group's text goes in wherever the text has its %s, so a translation can put the
            // name in another place.
            return textPivotGrid("scxGroupTotal", "%s Total").replace(QStringLiteral("%s"), groups[size_t(k.id)].text);
        }
        case HeaderKey::Kind::RowGroup:
        case HeaderKey::Kind::ColumnGroup: {
            const bool rows = k.kind == HeaderKey::Kind::RowGroup;
            const PivotGroup &g = (rows ? m_engine->rowGroups() : m_engine->columnGroups())[size_t(k.id)];
            if (g.children.empty())
                return g.text;
            // The mark is part of the cell's text, one symbol and one space. shownText() takes
            // exactly these two characters off again, so the two places have to change together.
            return (m_expanded(rows ? PivotAxis::Rows : PivotAxis::Columns, k.id) ? QStringLiteral("⊟ ")
                                                                                  : QStringLiteral("⊞ "))
                + g.text;
        }
        }
        return QString();
    }

    // Only to be called with cellStyle set, which data() checks first: calling an empty
    // std::function throws.
    std::optional<PivotStyle> styleOf(int row, int column) const
    {
        const std::optional<PivotCell> c = cell(row, column);
        return c ? cellStyle(*c) : std::nullopt;
    }

    QString cellText(int row, int column) const
    {
        const std::optional<PivotCell> c = cell(row, column);
        if (!c)
            return QString();
        if (cellTextHook)
            if (std::optional<QString> t = cellTextHook(*c))
                return *t;
        return m_engine->cellText(c->rowGroup, c->columnGroup, c->dataIndex);
    }

    const PivotEngine *m_engine;
    const Layout *m_layout;
    std::function<bool(PivotAxis, int)> m_expanded;
};

// A field's header button, known by the field's index in the engine. The bars and the field list
// both use it. The list sets no onMenu and leaves draggable on, so its buttons have no context
// menu and can be dragged even when fields are not movable; dropField() then refuses the drop on a
// bar.
class FieldButton : public QToolButton
{
public:
    FieldButton(int field, QWidget *parent) : QToolButton(parent), m_field(field) {}
    int field() const { return m_field; }
    std::function<void(int, const QPoint &)> onMenu;
    bool draggable = true;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        m_press = e->position().toPoint();
        QToolButton::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // Until the pointer has gone the platform's drag distance, the move may still be part of a
        // click and goes to the base class.
        if (!draggable || !(e->buttons() & Qt::LeftButton)
            || (e->position().toPoint() - m_press).manhattanLength() < QApplication::startDragDistance()) {
            QToolButton::mouseMoveEvent(e);
            return;
        }
        // The drag swallows the mouse release, so without this the button would stay drawn as
        // pressed.
        setDown(false);
        auto *mime = new QMimeData;   // the drag owns it
        mime->setData(kMime, QByteArray::number(m_field));
        auto *drag = new QDrag(this);   // owned by the button
        drag->setMimeData(mime);
        drag->setPixmap(grab());
        // Runs an event loop of its own until the drop. The drop can lead to rebuild(), which
        // hides this button and marks it for deletion while this call is still on the stack.
        drag->exec(Qt::MoveAction);
    }
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        if (onMenu)
            onMenu(m_field, e->globalPos());
    }

private:
    int m_field;
    QPoint m_press;
};

// The headers of one area; takes the fields the area allows.
class FieldBar : public QWidget
{
public:
    FieldBar(PivotArea area, PivotGrid *grid, QWidget *parent) : QWidget(parent), m_area(area), m_grid(grid)
    {
        setAcceptDrops(true);
        m_layout = new WrappingRowLayout(this);   // many fields go on more lines, none is cut
        m_layout->setContentsMargins(2, 2, 2, 2);
        m_layout->setSpacing(2);
        m_hint = new QLabel(this);
        m_hint->setForegroundRole(QPalette::PlaceholderText);
        m_layout->addWidget(m_hint);
        // The stretch has to stay the last item: fill() inserts each button at count() - 1, just
        // before it.
        m_layout->addStretch(1);
    }

    // Passed by rebuild() to all four bars. A function left empty turns its feature off.
    struct Options
    {
        bool flat = false;
        bool movable = true;
        std::function<void(int, const QPoint &)> onMenu;
        std::function<void(int)> onClick;
        std::function<std::optional<PivotStyle>(int)> headerStyle;
        std::function<std::unique_ptr<QMenu>(int)> filterMenu;   // null: no filter lists
    };

    FieldButton *button(int field) const
    {
        for (FieldButton *b : m_buttons)
            if (b->field() == field)
                return b;
        return nullptr;
    }

    // Makes the buttons anew instead of updating them. The engine lists only the visible fields of
    // the area, so a field that was hidden loses its button here and gets one in the field list.
    void fill(const PivotEngine *engine, const Options &options)
    {
        for (FieldButton *b : std::as_const(m_buttons)) {
            b->hide();
            b->deleteLater();   // a dragged one is still running its drag
        }
        m_buttons.clear();
        for (int f : engine->areaFields(m_area)) {
            auto *b = new FieldButton(f, this);
            b->setObjectName(engine->field(f).name);
            b->setText(engine->field(f).caption.isEmpty() ? engine->field(f).fieldName : engine->field(f).caption);
            b->setAutoRaise(options.flat);
            b->onMenu = options.onMenu;
            b->draggable = options.movable;
            // The function is copied into the lambda, because the options last only as long as the
            // rebuild() that made them.
            if (options.onClick)
                QObject::connect(b, &QToolButton::clicked, b, [f, click = options.onClick] { click(f); });
            if (const std::optional<PivotStyle> style = options.headerStyle ? options.headerStyle(f) : std::nullopt)
                styleButton(b, *style);
            if (options.filterMenu && engine->field(f).allowFilter)
                addFilterMenu(b, f, options.filterMenu, engine);
            m_layout->insertWidget(m_layout->count() - 1, b);
            // A child added to a widget already on screen starts out hidden.
            b->show();
            m_buttons.push_back(b);
        }
        m_hint->setText(hintText());
        m_hint->setVisible(m_buttons.isEmpty());
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override { accept(e); }
    void dragMoveEvent(QDragMoveEvent *e) override { accept(e); }
    void dropEvent(QDropEvent *e) override
    {
        const int f = fieldOf(e->mimeData());
        if (f < 0)
            return;
        // Counts the buttons whose centre is left of the pointer, without the dragged one, since
        // it gives up its place. With centres at 50, 150 and 250, dropping the first at x = 200
        // counts only the one at 150 and gives index 1.
        int index = 0;
        for (FieldButton *b : std::as_const(m_buttons))
            if (b->field() != f && b->geometry().center().x() < e->position().toPoint().x())
                ++index;
        // The drop is accepted only when the field could be moved.
        if (m_grid->dropField(f, m_area, index))
            e->acceptProposedAction();
    }

private:
    // Colours and font the style leaves unset keep what the button already has.
    static void styleButton(FieldButton *b, const PivotStyle &style)
    {
        QPalette palette = b->palette();
        if (style.background.isValid())
            palette.setColor(QPalette::Button, style.background);
        if (style.foreground.isValid())
            palette.setColor(QPalette::ButtonText, style.foreground);
        b->setPalette(palette);
        if (style.font)
            b->setFont(*style.font);
    }

    // The drop-down of the field's values; a filtered field shows a mark.
    static void addFilterMenu(FieldButton *b, int field, const std::function<std::unique_ptr<QMenu>(int)> &make,
                              const PivotEngine *engine)
    {
        // The menu belongs to the button and is filled each time it opens, so its entries show the
        // values and filters of that moment.
        auto *menu = new QMenu(b);
        b->setMenu(menu);
        // This mode keeps the arrow apart, so a click on the rest of the button still turns the
        // sort order round.
        b->setPopupMode(QToolButton::MenuButtonPopup);
        if (!engine->field(field).filterValues.isEmpty())
            b->setText(b->text() + QStringLiteral(" ▼"));
        QObject::connect(menu, &QMenu::aboutToShow, b, [menu, field, make] {
            menu->clear();
            // The filled menu is deleted at the end of this block. Making the lasting menu the
            // parent of its actions keeps them alive, and clear() deletes them at the next
            // opening.
            if (std::unique_ptr<QMenu> filled = make(field))
                for (QAction *a : filled->actions()) {
                    a->setParent(menu);
                    menu->addAction(a);
                }
        });
    }

    // The index of the dragged field, or -1 when the format is absent, the data is no number or
    // the number is out of range.
    int fieldOf(const QMimeData *mime) const
    {
        if (!mime || !mime->hasFormat(kMime))
            return -1;
        bool ok = false;
        const int f = mime->data(kMime).toInt(&ok);
        return ok && f >= 0 && f < m_grid->engine()->fieldCount() ? f : -1;
    }
    // Answers while the drag is still moving, from the allowed areas alone. dropField() decides at
    // the drop and also asks whether fields may be moved at all.
    void accept(QDropEvent *e)
    {
        const int f = fieldOf(e->mimeData());
        if (f >= 0 && m_grid->engine()->field(f).allowedAreas.testFlag(m_area))
            e->acceptProposedAction();
        else
            e->ignore();
    }
    QString hintText() const
    {
        switch (m_area) {
        case PivotArea::Filter: return textPivotGrid("scxDropFilterFields", "Drop Filter Fields Here");
        case PivotArea::Data: return textPivotGrid("scxDropDataItems", "Drop Data Items Here");
        case PivotArea::Column: return textPivotGrid("scxDropColumnFields", "Drop Column Fields Here");
        case PivotArea::Row: return textPivotGrid("scxDropRowFields", "Drop Row Fields Here");
        }
        return QString();
    }

    PivotArea m_area;
    PivotGrid *m_grid;
    QHBoxLayout *m_layout;
    QLabel *m_hint;
    QList<FieldButton *> m_buttons;
};

// The field list window: the hidden fields, dragged from here into an area; a header dropped here
// is hidden.
class FieldList : public QWidget
{
public:
    // Qt::Tool makes this child a window of its own, while the grid remains its parent and deletes
    // it.
    FieldList(PivotGrid *grid) : QWidget(grid, Qt::Tool), m_grid(grid)
    {
        setObjectName(QStringLiteral("pivotFieldList"));
        setWindowTitle(textPivotGrid("scxFieldListCaption", "PivotGrid Field List"));
        setAcceptDrops(true);
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(4, 4, 4, 4);
        m_layout->setSpacing(2);
        m_layout->addStretch(1);
        resize(200, 300);
    }

    FieldButton *button(int field) const
    {
        for (FieldButton *b : m_buttons)
            if (b->field() == field)
                return b;
        return nullptr;
    }

    void fill()
    {
        for (FieldButton *b : std::as_const(m_buttons)) {
            b->hide();
            b->deleteLater();
        }
        m_buttons.clear();
        const PivotEngine *e = m_grid->engine();
        for (int f = 0; f < e->fieldCount(); ++f) {
            // A field allowed in no area is not offered.
            if (e->field(f).visible || !e->field(f).allowedAreas)
                continue;
            auto *b = new FieldButton(f, this);
            b->setObjectName(e->field(f).name);
            b->setText(e->field(f).caption.isEmpty() ? e->field(f).fieldName : e->field(f).caption);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            m_layout->insertWidget(m_layout->count() - 1, b);
            b->show();
            m_buttons.push_back(b);
        }
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        if (e->mimeData()->hasFormat(kMime))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override
    {
        // Absent data reads as an empty array, which is no number, so ok also covers a drag of
        // another kind.
        bool ok = false;
        const int f = e->mimeData()->data(kMime).toInt(&ok);
        if (!ok || f < 0 || f >= m_grid->engine()->fieldCount())
            return;
        // Only the visible flag changes here. The engine then computes again, and the rebuild that
        // follows takes the button out of its bar and puts one in this list.
        m_grid->engine()->changeField(f, [](PivotField &p) { p.visible = false; });
        e->acceptProposedAction();
    }

private:
    PivotGrid *m_grid;
    QVBoxLayout *m_layout;
    QList<FieldButton *> m_buttons;
};

// The group values from the top down to the group, each followed by a separator: child 5 of group
// A gives "A", separator, "5", separator. The separator keeps the paths a, bc and ab, c apart.
// Collapsed groups are stored by this key because ids are only indexes into a table that each
// calculation may number differently. The loop stops at id 0, so the root's key is empty.
QString pathKeyPivotGrid(const std::vector<PivotGroup> &groups, int group)
{
    QString key;
    for (int g = group; g > 0; g = groups[size_t(g)].parent)
        key.prepend(groups[size_t(g)].value.toString() + QChar(0x1f));
    return key;
}

// totals: per level of the axis, whether an expanded group of that level is followed by its total.
void addItems(const std::vector<PivotGroup> &groups, int group, const std::function<bool(int)> &expanded,
              const std::vector<bool> &totals, std::vector<AxisItem> &out)
{
    const PivotGroup &g = groups[size_t(group)];
    // A collapsed group stands for everything below it with one line, so its children are not
    // visited.
    if (g.children.empty() || !expanded(group)) {
        out.push_back({group, false});
        return;
    }
    for (int c : g.children)
        addItems(groups, c, expanded, totals, out);
    // The total comes after all the children. A level that totals does not cover counts as having
    // one.
    if (g.level < 0 || size_t(g.level) >= totals.size() || totals[size_t(g.level)])
        out.push_back({group, true});
}

// Starts at the root's children and adds the root itself as the last item, so it cannot be
// collapsed and an axis has at least one line even without data. With group A open over x and y,
// and B collapsed, the items are x, y, total of A, B, grand total.
std::vector<AxisItem> axisItems(const PivotEngine &engine, PivotAxis axis, const std::function<bool(int)> &expanded)
{
    const bool rows = axis == PivotAxis::Rows;
    const std::vector<PivotGroup> &groups = rows ? engine.rowGroups() : engine.columnGroups();
    std::vector<bool> totals;
    for (int f : rows ? engine.rowFields() : engine.columnFields())
        totals.push_back(engine.field(f).totalsVisible);
    std::vector<AxisItem> items;
    for (int c : groups.front().children)
        addItems(groups, c, expanded, totals, items);
    items.push_back({0, true});
    return items;
}

}   // namespace

struct PivotGrid::Private
{
    PivotEngine *engine = nullptr;
    Layout layout;
    std::unique_ptr<PivotTableModel> model;
    QTableView *table = nullptr;
    FieldBar *bars[4] = {};
    // Path keys of the closed groups, one set per axis, indexed by the PivotAxis value. A key
    // stays when its group vanishes, so the group is closed again if it comes back.
    QSet<QString> collapsed[2];
    bool flat = false;
    bool builtInMenu = true;
    bool filterMenus = false;
    bool movable = true;
    QSet<quint64> covered;   // table cells inside a merged cell, its first one aside
    std::function<std::optional<PivotStyle>(int)> headerStyle;
    // Null until fieldList() is first called.
    FieldList *fieldList = nullptr;

    FieldBar *bar(PivotArea area) const
    {
        switch (area) {
        case PivotArea::Filter: return bars[0];
        case PivotArea::Data: return bars[1];
        case PivotArea::Column: return bars[2];
        case PivotArea::Row: return bars[3];
        }
        return nullptr;
    }
    const std::vector<PivotGroup> &groups(PivotAxis axis) const
    {
        return axis == PivotAxis::Rows ? engine->rowGroups() : engine->columnGroups();
    }
    // A group is open unless its key is stored, so groups that appear with new data start open. An
    // id outside the table counts as not expanded.
    bool expanded(PivotAxis axis, int group) const
    {
        const auto &g = groups(axis);
        return group >= 0 && size_t(group) < g.size() && !collapsed[int(axis)].contains(pathKeyPivotGrid(g, group));
    }
};

PivotGrid::PivotGrid(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->engine = new PivotEngine(this);
    // The model keeps the address of d->layout, so the layout is refilled in place and never
    // replaced by another object.
    d->model = std::make_unique<PivotTableModel>(d->engine, &d->layout,
                                                 [this](PivotAxis a, int g) { return d->expanded(a, g); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->bars[0] = new FieldBar(PivotArea::Filter, this, this);
    layout->addWidget(d->bars[0]);
    auto *middle = new QHBoxLayout;
    d->bars[1] = new FieldBar(PivotArea::Data, this, this);
    d->bars[2] = new FieldBar(PivotArea::Column, this, this);
    middle->addWidget(d->bars[1]);
    middle->addWidget(d->bars[2], 1);
    layout->addLayout(middle);
    d->bars[3] = new FieldBar(PivotArea::Row, this, this);
    layout->addWidget(d->bars[3]);
    d->table = new QTableView(this);
    d->table->setModel(d->model.get());
    d->table->horizontalHeader()->hide();
    d->table->verticalHeader()->hide();
    d->table->setSelectionBehavior(QAbstractItemView::SelectItems);
    d->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->table->setWordWrap(false);
    layout->addWidget(d->table, 1);
    // Acts on the table, so it can only come after the table has been made.
    setMultiSelect(false);
    connect(d->table, &QTableView::clicked, this, [this](const QModelIndex &i) { clicked(i.row(), i.column()); });
    // Header cells give no PivotCell, so the two cell signals are sent for data cells only.
    connect(d->table, &QTableView::pressed, this, [this](const QModelIndex &i) {
        if (const std::optional<PivotCell> c = cellAt(i.row(), i.column()))
            Q_EMIT cellPressed(*c);
    });
    connect(d->table, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (const std::optional<PivotCell> c = cellAt(i.row(), i.column()))
            Q_EMIT cellDoubleClicked(*c);
    });
    connect(d->engine, &PivotEngine::calculated, this, &PivotGrid::rebuild);
    // Fills the layout before the first paint. With only the root group on each axis this is one
    // header row and column plus the two grand total lines, a table of 2 by 2.
    rebuild();
}

PivotGrid::~PivotGrid()
{
    // The model goes with d, before the base class deletes the table as a child widget, so the
    // view lets go of it first.
    d->table->setModel(nullptr);
}

PivotEngine *PivotGrid::engine() const
{
    return d->engine;
}

void PivotGrid::setDataSource(vyn::rtl::DataSource *source)
{
    d->engine->setDataSource(source);
}

void PivotGrid::setModel(QAbstractItemModel *model)
{
    d->engine->setModel(model);
}

void PivotGrid::setFlat(bool on)
{
    d->flat = on;
    d->table->setFrameShape(on ? QFrame::NoFrame : QFrame::StyledPanel);
    d->table->setShowGrid(true);
    d->table->setStyleSheet(on ? QStringLiteral("QTableView { gridline-color: #d8d8d8; }") : QString());
    // The buttons take the flat look only when they are made, so the bars have to be filled again.
    rebuild();
}

bool PivotGrid::isFlat() const
{
    return d->flat;
}

void PivotGrid::setMultiSelect(bool on)
{
    d->table->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool PivotGrid::multiSelect() const
{
    return d->table->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void PivotGrid::setHeaderMenuBuiltIn(bool on)
{
    d->builtInMenu = on;
}

bool PivotGrid::headerMenuBuiltIn() const
{
    return d->builtInMenu;
}

// Null when the built-in menu is off or the index is no field. The entries keep the area and
// position of the moment the menu was made, so it should be shown right away and not stored.
std::unique_ptr<QMenu> PivotGrid::headerMenu(int field)
{
    if (!d->builtInMenu || field < 0 || field >= d->engine->fieldCount())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(textPivotGrid("scxHide", "&Hide"), this,
                    [this, field] { d->engine->changeField(field, [](PivotField &f) { f.visible = false; }); });
    const PivotArea area = d->engine->field(field).area;
    const std::vector<int> fields = d->engine->areaFields(area);
    const int position = int(std::find(fields.begin(), fields.end(), field) - fields.begin());
    // Held at 0 for the first field, because -1 would mean the end of the area to moveField().
    menu->addAction(textPivotGrid("scxMoveToLeft", "Move to &Left"), this,
                    [this, field, area, position] { dropField(field, area, std::max(0, position - 1)); });
    menu->addAction(textPivotGrid("scxMoveToRight", "Move to &Right"), this,
                    [this, field, area, position] { dropField(field, area, position + 1); });
    menu->addSeparator();
    menu->addAction(textPivotGrid("scxExpandAll", "Expand &All"), this, [this] { expandAll(); });
    menu->addAction(textPivotGrid("scxCollapseAll", "&Collapse All"), this, [this] { collapseAll(); });
    return menu;
}

bool PivotGrid::isExpanded(PivotAxis axis, int group) const
{
    return d->expanded(axis, group);
}

void PivotGrid::setExpanded(PivotAxis axis, int group, bool expanded)
{
    const auto &groups = d->groups(axis);
    // The root is turned away along with ids outside the table, as the grand total cannot be
    // closed.
    if (group <= 0 || size_t(group) >= groups.size())
        return;
    const QString key = pathKeyPivotGrid(groups, group);
    if (expanded)
        d->collapsed[int(axis)].remove(key);
    else
        d->collapsed[int(axis)].insert(key);
    rebuild();
}

void PivotGrid::expandAll()
{
    d->collapsed[0].clear();
    d->collapsed[1].clear();
    rebuild();
}

void PivotGrid::collapseAll()
{
    for (PivotAxis axis : {PivotAxis::Rows, PivotAxis::Columns}) {
        const auto &groups = d->groups(axis);
        // Starts at 1 to pass over the root. Childless groups are left out, since a stored key
        // would close them as soon as a further field gave them children.
        for (size_t g = 1; g < groups.size(); ++g)
            if (!groups[g].children.empty())
                d->collapsed[int(axis)].insert(pathKeyPivotGrid(groups, int(g)));
    }
    rebuild();
}

QStringList PivotGrid::collapsedGroups(PivotAxis axis) const
{
    QStringList list(d->collapsed[int(axis)].begin(), d->collapsed[int(axis)].end());
    // A QSet has no fixed order, so the list is sorted to come out the same for the same state.
    list.sort();
    return list;
}

void PivotGrid::setCollapsedGroups(PivotAxis axis, const QStringList &paths)
{
    // Replaces the whole set for this axis. A path that matches no present group is kept and takes
    // effect once such a group turns up.
    d->collapsed[int(axis)] = QSet<QString>(paths.begin(), paths.end());
    rebuild();
}

void PivotGrid::setCellStyleHook(std::function<std::optional<PivotStyle>(const PivotCell &)> hook)
{
    d->model->cellStyle = std::move(hook);
    // The hook changes only how cells are painted, so a repaint will do and the layout and spans
    // stay. Column widths are not measured again until the next rebuild().
    d->table->viewport()->update();
}

void PivotGrid::setCellTextHook(std::function<std::optional<QString>(const PivotCell &)> hook)
{
    d->model->cellTextHook = std::move(hook);
    d->table->viewport()->update();
}

void PivotGrid::setFieldHeaderStyleHook(std::function<std::optional<PivotStyle>(int)> hook)
{
    d->headerStyle = std::move(hook);
    rebuild();
}

void PivotGrid::setFieldFilterMenus(bool on)
{
    d->filterMenus = on;
    rebuild();
}

std::unique_ptr<QMenu> PivotGrid::filterMenu(int field)
{
    if (field < 0 || field >= d->engine->fieldCount())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    // filterValues holds what is left out, so a checked entry is a value that is not in it. Both
    // sides are compared by filterKey(), the form in which equal values have equal keys.
    QSet<QString> hidden;
    for (const QVariant &v : d->engine->field(field).filterValues)
        hidden.insert(PivotEngine::filterKey(v));
    // These values come from all source rows whatever the filters, so a value already left out
    // still has an entry and can be checked again.
    for (const QVariant &value : d->engine->fieldValues(field)) {
        QString caption = d->engine->groupValueText(field, value);
        QAction *a = menu->addAction(caption.isEmpty() ? textPivotGrid("scxPivotBlank", "(Blank)") : caption);
        a->setCheckable(true);
        a->setChecked(!hidden.contains(PivotEngine::filterKey(value)));
        connect(a, &QAction::toggled, this, [this, field, value](bool shown) {
            // Queued: the change rebuilds the headers that own the open menu.
            QMetaObject::invokeMethod(
                this,
                [this, field, value, shown] {
                    d->engine->changeField(field, [&](PivotField &f) {
                        const QString key = PivotEngine::filterKey(value);
                        // Taking out every equal value first means that checking an entry clears
                        // it fully and unchecking it leaves it listed once.
                        f.filterValues.removeIf([&](const QVariant &v) { return PivotEngine::filterKey(v) == key; });
                        if (!shown)
                            f.filterValues.push_back(value);
                    });
                },
                Qt::QueuedConnection);
        });
    }
    return menu;
}

QString PivotGrid::shownText(int row, int column) const
{
    // Row in the upper 32 bits, column in the lower, packed as rebuild() does it: row 1, column 2
    // is 4294967296 + 2. A merged header thus gives its text once, at its first cell.
    if (d->covered.contains((quint64(quint32(row)) << 32) | quint32(column)))
        return QString();
    QString t = d->model->index(row, column).data().toString();
    if (t.startsWith(QStringLiteral("⊟ ")) || t.startsWith(QStringLiteral("⊞ ")))
        t.remove(0, 2);
    return t;
}

// Made at the first call and kept; from then on rebuild() refills it. Showing the window is left
// to the caller.
QWidget *PivotGrid::fieldList()
{
    if (!d->fieldList) {
        d->fieldList = new FieldList(this);
        d->fieldList->fill();
    }
    return d->fieldList;
}

// Looks through the bars, then the field list if there is one. The next rebuild() replaces the
// buttons, so the pointer should not be kept.
QWidget *PivotGrid::fieldHeader(int field) const
{
    for (FieldBar *b : d->bars)
        if (QWidget *w = b->button(field))
            return w;
    return d->fieldList ? d->fieldList->button(field) : nullptr;
}

QTableView *PivotGrid::tableView() const
{
    return d->table;
}

QWidget *PivotGrid::areaWidget(PivotArea area) const
{
    return d->bar(area);
}

std::optional<PivotCell> PivotGrid::cellAt(int row, int column) const
{
    return d->model->cell(row, column);
}

// The column is x and the row is y. With 2 header columns and 2 data fields, column item 1 and
// data index 1 give x = 2 + 1 * 2 + 1 = 5. A cell in a closed group has no position and gives (-1,
// -1), as does an expanded group whose total is switched off.
QPoint PivotGrid::tablePosition(const PivotCell &cell) const
{
    const Layout &l = d->layout;
    for (size_t r = 0; r < l.rows.size(); ++r)
        for (size_t c = 0; c < l.columns.size(); ++c)
            if (l.rows[r].group == cell.rowGroup && l.columns[c].group == cell.columnGroup && cell.dataIndex >= 0
                && cell.dataIndex < l.dataCount)
                return QPoint(l.headerColumns + int(c) * l.dataCount + cell.dataIndex, l.headerRows + int(r));
    return QPoint(-1, -1);
}

std::vector<PivotCell> PivotGrid::selectedCells() const
{
    std::vector<PivotCell> cells;
    for (const QModelIndex &i : d->table->selectionModel()->selectedIndexes())
        if (const std::optional<PivotCell> c = cellAt(i.row(), i.column()))
            cells.push_back(*c);
    return cells;
}

void PivotGrid::selectCell(const PivotCell &cell, bool add)
{
    const QPoint p = tablePosition(cell);
    if (p.x() < 0)
        return;
    const QModelIndex i = d->model->index(p.y(), p.x());
    // A selection model does not heed the view's single selection mode, so multiSelect() is asked
    // here; without it the new cell replaces the old selection.
    d->table->selectionModel()->select(
        i, add && multiSelect() ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

std::unique_ptr<QAbstractItemModel> PivotGrid::drillDown(const PivotCell &cell) const
{
    return d->engine->drillDown(cell.rowGroup, cell.columnGroup);
}

// Drops on the bars and the menu's moves both come through here, so fieldsMovable() holds for
// both. A direct call to the engine's moveField() is not held back by it.
bool PivotGrid::dropField(int field, PivotArea area, int index)
{
    return d->movable && d->engine->moveField(field, area, index);
}

void PivotGrid::setFieldsMovable(bool on)
{
    d->movable = on;
    rebuild();
}

bool PivotGrid::fieldsMovable() const
{
    return d->movable;
}

// Brings everything shown in line with the engine and the collapsed sets. The order matters: the
// layout is filled first, then the model is reset, and only then are the spans worked out from
// both, after the old ones are cleared.
void PivotGrid::rebuild()
{
    FieldBar::Options options;
    options.flat = d->flat;
    options.movable = d->movable;
    options.onMenu = [this](int field, const QPoint &pos) {
        // Sent before the built-in menu is made, so a handler can still switch that menu off for
        // this very click.
        Q_EMIT headerContextMenuRequested(field, pos);
        if (std::unique_ptr<QMenu> menu = headerMenu(field))
            menu->exec(pos);
    };
    options.headerStyle = d->headerStyle;
    // A click on a row or column field's header turns its order round.
    options.onClick = [this](int field) {
        const PivotArea area = d->engine->field(field).area;
        if (area != PivotArea::Row && area != PivotArea::Column)
            return;
        d->engine->changeField(field, [](PivotField &f) {
            f.sortOrder = f.sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        });
    };
    if (d->filterMenus)
        options.filterMenu = [this](int field) { return filterMenu(field); };
    for (FieldBar *b : d->bars)
        b->fill(d->engine, options);
    if (d->fieldList)
        d->fieldList->fill();
    Layout &l = d->layout;
    l.dataCount = int(d->engine->dataFields().size());
    // Without fields one header column and one header row remain, to hold the grand total's text.
    // Two row fields, one column field and two data fields give 2 header columns and 1 + 1 = 2
    // header rows, the second for the data captions.
    l.headerColumns = std::max<int>(1, int(d->engine->rowFields().size()));
    l.headerRows = std::max<int>(1, int(d->engine->columnFields().size())) + (l.dataCount > 1 ? 1 : 0);
    l.rows = axisItems(*d->engine, PivotAxis::Rows, [this](int g) { return d->expanded(PivotAxis::Rows, g); });
    l.columns = axisItems(*d->engine, PivotAxis::Columns, [this](int g) { return d->expanded(PivotAxis::Columns, g); });
    d->model->reset();
    d->table->selectionModel()->clearCurrentIndex();
    d->table->clearSpans();
    d->covered.clear();
    for (const Span &s : d->model->spans()) {
        d->table->setSpan(s.row, s.column, s.rows, s.columns);
        // Notes every cell of the merge except the first, which carries the text.
        for (int r = s.row; r < s.row + s.rows; ++r)
            for (int c = s.column; c < s.column + s.columns; ++c)
                if (r != s.row || c != s.column)
                    d->covered.insert((quint64(quint32(r)) << 32) | quint32(c));
    }
    // Measured last, with the new texts in place. Widths dragged by hand are lost at each rebuild.
    d->table->resizeColumnsToContents();
}

void PivotGrid::clicked(int row, int column)
{
    const auto [axis, group] = d->model->toggleTarget(row, column);
    // Without a group to open the target is -1. setExpanded() rebuilds the table, so row and
    // column may mean another cell afterwards.
    if (group > 0)
        setExpanded(axis, group, !isExpanded(axis, group));
}

}   // namespace vyn::widgets
