// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridBandedTableView.h"

#include "IniFile.h"
#include "WidgetTexts.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

namespace vyn::widgets {

namespace {

// The upper header tier: one section per band over the sections of its columns.
class BandHeader : public QWidget
{
public:
    // The corner button is placed in resizeEvent() and in the view's place(); its click and the
    // sections callback are connected by the view.
    BandHeader(QTableView *table, QWidget *parent)
        : QWidget(parent)
        , m_table(table)
    {
        setObjectName(QStringLiteral("bandHeader"));
        setFixedHeight(fontMetrics().height() + 8);
        corner = new QToolButton(this);
        corner->setObjectName(QStringLiteral("bandCustomizationButton"));
        corner->setAutoRaise(true);
        corner->setToolTip(widgetText(QStringLiteral("scxGridBandsQuickCustomizationHint"), QStringLiteral("Click here to show/hide/move bands")));
    }

    // Gives each band's rectangle, in the coordinates of the column header's viewport, with its
    // caption. Set by the view; nothing is painted while it is empty.
    std::function<std::vector<std::pair<QRect, QString>>()> sections;
    QToolButton *corner = nullptr;

    // Where the header's viewport starts in this widget.
    int offset() const
    {
        // mapTo() needs the column header to be a descendant of this widget's parent. With the
        // column header 31 pixels into the parent and this widget at 0, the offset is 31.
        const QHeaderView *header = m_table->horizontalHeader();
        return header->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // The button fills the space left of the first column, and keeps 14 pixels when there is
        // less, so that it can still be clicked.
        corner->setGeometry(0, 0, std::max(offset(), 14), height());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int left = offset();
        // A band scrolled partly out has a negative left edge; without the clip it would be
        // painted into the corner.
        p.setClipRect(QRect(left, 0, width() - left, height()));
        for (const auto &[rect, caption] : sections ? sections() : std::vector<std::pair<QRect, QString>>()) {
            QStyleOptionHeader option;
            option.initFrom(this);
            option.rect = rect.translated(left, 0);
            option.text = caption;
            option.textAlignment = Qt::AlignCenter;
            option.position = QStyleOptionHeader::Middle;
            option.orientation = Qt::Horizontal;
            style()->drawControl(QStyle::CE_Header, &option, &p, this);
        }
    }

private:
    QTableView *m_table;
};

} // namespace

// The bands and their link to the table's columns. A band's index in bands never changes, as bands
// are only appended; moving a band changes order alone. The columns' visual order lives in the
// table's header and is brought in line by arrange().
struct GridBandedTableView::Private
{
    GridBandedTableView *q = nullptr;
    QTableView *table = nullptr;
    BandHeader *header = nullptr;
    std::vector<GridBand> bands;
    std::vector<int> order;               // band indexes in visual order
    std::vector<int> columnBands;         // by column
    // Filled when a band is hidden and erased when it is shown again, so an entry means that the
    // table's own visibility flags do not tell the user's choice for these columns.
    std::map<int, std::vector<std::pair<int, bool>>> hiddenWith;   // band -> columns' own visibility
    QPointer<QMenu> customization;
    // Set while sections are being moved by code: each move emits sectionMoved, which would call
    // arrange() again in the middle of the work.
    bool arranging = false;

    // A column's visibility of its own, whatever its band's.
    bool ownVisible(int column) const
    {
        // While the band is hidden all its columns are hidden in the table, so the answer comes
        // from the record made at hiding. A column without a record is asked of the table.
        const auto band = hiddenWith.find(bandOf(column));
        if (band != hiddenWith.end()) {
            for (const auto &[c, shown] : band->second) {
                if (c == column)
                    return shown;
            }
        }
        return q->isColumnVisible(column);
    }

    int bandOf(int column) const
    {
        // columnBands grows only when a band is assigned, so it may be shorter than the table; a
        // column past its end has no band, -1.
        return column >= 0 && size_t(column) < columnBands.size() ? columnBands[size_t(column)] : -1;
    }

    // Position of a column's band in the visual order; columns without a band come last.
    int rank(int column) const
    {
        const int band = bandOf(column);
        const auto it = std::find(order.begin(), order.end(), band);
        // A band index that is not in order, -1 included, ranks after every band.
        return it == order.end() ? int(order.size()) : int(it - order.begin());
    }

    // Keeps every band's columns together, in band order, each column as close as it can to
    // where it stands.
    void arrange()
    {
        if (arranging)
            return;
        arranging = true;
        QHeaderView *h = table->horizontalHeader();
        std::vector<int> logical;
        for (int visual = 0; visual < h->count(); ++visual)
            logical.push_back(h->logicalIndex(visual));
        // The sort must be stable: columns of one band keep their present left-to-right order.
        // With bands A, B and the columns A1 B1 A2 on screen, the ranks 0 1 0 give A1 A2 B1.
        std::stable_sort(logical.begin(), logical.end(), [this](int a, int b) { return rank(a) < rank(b); });
        // Places are filled from the left. Those before visual are final already, so the wanted
        // section stands at visual or to the right of it, and moving it shifts only sections not
        // yet placed.
        for (int visual = 0; visual < int(logical.size()); ++visual) {
            const int from = h->visualIndex(logical[size_t(visual)]);
            if (from != visual)
                h->moveSection(from, visual);
        }
        arranging = false;
        header->update();
    }

    std::vector<std::pair<QRect, QString>> sections() const
    {
        std::vector<std::pair<QRect, QString>> out;
        for (int band : order) {
            const QRect r = q->bandRect(band);
            // A band without a shown column has an empty rectangle and gets no section.
            if (!r.isEmpty())
                out.push_back({r, bands[size_t(band)].caption});
        }
        return out;
    }

    void place()
    {
        // Without bands the upper tier takes no room and the grid looks like a plain one.
        header->setVisible(!bands.empty());
        header->corner->setGeometry(0, 0, std::max(header->offset(), 14), header->height());
        header->update();
    }
};

GridBandedTableView::GridBandedTableView(QWidget *parent)
    : GridTableView(parent)
    , b(std::make_unique<Private>())
{
    b->q = this;
    b->table = qobject_cast<QTableView *>(tableWidget());
    b->header = new BandHeader(b->table, this);
    b->header->sections = [this] { return b->sections(); };
    // The band header goes in at the table's own place in the layout, which puts it directly above
    // the table; without spacing the two tiers touch.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout())) {
        box->setSpacing(0);
        box->insertWidget(box->indexOf(b->table), b->header);
    }
    b->header->hide();
    QHeaderView *h = b->table->horizontalHeader();
    // Resizing and scrolling change only where the bands are drawn, so a repaint is enough: the
    // rectangles are computed anew at each paint.
    const auto repaint = [this] { b->header->update(); };
    connect(h, &QHeaderView::sectionResized, b->header, repaint);
    connect(h, &QHeaderView::geometriesChanged, this, [this] { b->place(); });
    // A column dragged out of its band is brought back at once; within its band it stays where it
    // was dropped.
    connect(h, &QHeaderView::sectionMoved, this, [this] { b->arrange(); });
    connect(b->table->horizontalScrollBar(), &QScrollBar::valueChanged, b->header, repaint);
    connect(b->header->corner, &QToolButton::clicked, this, &GridBandedTableView::showBandCustomization);
}

GridBandedTableView::~GridBandedTableView() = default;

// The returned index stays good for the view's life. A new band comes last in the visual order.
int GridBandedTableView::addBand(const GridBand &band)
{
    b->bands.push_back(band);
    const int index = int(b->bands.size()) - 1;
    b->order.push_back(index);
    // setColumnBand() accepts an index before its band exists; such columns ranked last until now
    // and have to move to their band.
    b->arrange();
    b->place();
    return index;
}

int GridBandedTableView::bandCount() const
{
    return int(b->bands.size());
}

GridBand GridBandedTableView::band(int index) const
{
    return index >= 0 && index < bandCount() ? b->bands[size_t(index)] : GridBand();
}

void GridBandedTableView::setBandCaption(int index, const QString &caption)
{
    if (index < 0 || index >= bandCount())
        return;
    b->bands[size_t(index)].caption = caption;
    b->header->update();
}

void GridBandedTableView::setBandVisible(int index, bool visible)
{
    // The test for an unchanged state matters: hiding a hidden band again would record all its
    // columns as hidden and lose their own visibility.
    if (index < 0 || index >= bandCount() || b->bands[size_t(index)].visible == visible)
        return;
    b->bands[size_t(index)].visible = visible;
    if (!visible) {
        // Each column's own visibility is noted before it is hidden. With A shown and B hidden by
        // the user, the record is (A, true), (B, false), and showing the band later brings back A
        // alone.
        auto &own = b->hiddenWith[index];
        own.clear();
        for (int column : bandColumns(index)) {
            own.push_back({column, isColumnVisible(column)});
            setColumnVisible(column, false);
        }
    } else {
        for (const auto &[column, shown] : b->hiddenWith[index]) {
            // A column given to another band in the meantime is no longer this band's to show or
            // hide.
            if (columnBand(column) == index)
                setColumnVisible(column, shown);
        }
        b->hiddenWith.erase(index);
    }
    b->header->update();
}

bool GridBandedTableView::isBandVisible(int index) const
{
    return index >= 0 && index < bandCount() && b->bands[size_t(index)].visible;
}

void GridBandedTableView::moveBand(int from, int to)
{
    // from and to are positions in the visual order, not band indexes, and to is the place in the
    // result: with the order 0 1 2, moving 0 to 2 leaves 1 2 after the erase and gives 1 2 0.
    const int n = int(b->order.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const int band = b->order[size_t(from)];
    b->order.erase(b->order.begin() + from);
    b->order.insert(b->order.begin() + to, band);
    b->arrange();
}

int GridBandedTableView::bandIndex(const QString &caption) const
{
    // With equal captions the band added first is found.
    for (size_t i = 0; i < b->bands.size(); ++i) {
        if (b->bands[i].caption == caption)
            return int(i);
    }
    return -1;
}

void GridBandedTableView::addColumn(const GridColumnSpec &columnSpec, int band)
{
    GridTableView::addColumn(columnSpec);
    // Relies on the base class appending the column, so that the new one is the last.
    setColumnBand(columnCount() - 1, band);
}

void GridBandedTableView::setColumnBand(int column, int band)
{
    if (column < 0 || column >= columnCount())
        return;
    // Columns added without a band are filled in as -1. The band number itself is not checked; one
    // without a band ranks its column last.
    if (b->columnBands.size() < size_t(columnCount()))
        b->columnBands.resize(size_t(columnCount()), -1);
    b->columnBands[size_t(column)] = band;
    b->arrange();
}

int GridBandedTableView::columnBand(int column) const
{
    return b->bandOf(column);
}

QList<int> GridBandedTableView::bandColumns(int band) const
{
    QList<int> out;
    const QHeaderView *h = b->table->horizontalHeader();
    // Left to right as on screen, hidden columns included, which setBandVisible() needs to find
    // them again; -1 gives the columns without a band.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (b->bandOf(logical) == band)
            out << logical;
    }
    return out;
}

QRect GridBandedTableView::bandRect(int band) const
{
    const QHeaderView *h = b->table->horizontalHeader();
    // The starting values are crossed, so left stays above right when no column is shown and the
    // result is empty.
    int left = INT_MAX;
    int right = INT_MIN;
    for (int column : bandColumns(band)) {
        if (h->isSectionHidden(column))
            continue;
        // In viewport coordinates, so it follows the scrolling. Columns at 100 (80 wide) and 180
        // (60 wide) give left 100, right 240 and a band 140 wide.
        const int x = h->sectionViewportPosition(column);
        left = std::min(left, x);
        right = std::max(right, x + h->sectionSize(column));
    }
    if (left >= right)
        return QRect();
    return QRect(left, 0, right - left, b->header->height());
}

void GridBandedTableView::showBandCustomization()
{
    // A menu still open from an earlier click is dropped; one that was closed has deleted itself,
    // and the QPointer is null by then.
    if (b->customization)
        b->customization->deleteLater();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("bandCustomization"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSection(widgetText(QStringLiteral("scxGridBandsQuickCustomizationHint"), QStringLiteral("Customize")));
    for (int position = 0; position < int(b->order.size()); ++position) {
        const int index = b->order[size_t(position)];
        const GridBand &band = b->bands[size_t(index)];
        if (!band.customizable)
            continue;
        QAction *a = menu->addAction(band.caption);
        a->setCheckable(true);
        a->setChecked(band.visible);
        // Connected after setChecked(), so filling the menu changes no band. The band is caught by
        // its index, which a later move does not alter.
        connect(a, &QAction::toggled, this, [this, index](bool on) { setBandVisible(index, on); });
    }
    b->customization = menu;
    // popup() returns at once; the menu lives on until it closes.
    menu->popup(b->header->corner->mapToGlobal(QPoint(0, b->header->height())));
}

QWidget *GridBandedTableView::bandCustomizationPopup() const
{
    // Null when no menu is open.
    return b->customization;
}

QWidget *GridBandedTableView::bandHeaderWidget() const
{
    return b->header;
}

void GridBandedTableView::saveBandLayout(vyn::rtl::IniFile &ini, const QString &section) const
{
    // Keys of a former layout with more bands or columns would otherwise stay in the section.
    ini.EraseSection(section);
    ini.WriteInteger(section, QStringLiteral("BandCount"), bandCount());
    for (int position = 0; position < int(b->order.size()); ++position) {
        // The number in the key is the visual position, so Band0 is the leftmost band; bands are
        // recognised by caption when read back.
        const GridBand &band = b->bands[size_t(b->order[size_t(position)])];
        const QString prefix = QStringLiteral("Band%1.").arg(position);
        ini.WriteString(section, prefix + QStringLiteral("Caption"), band.caption);
        ini.WriteBool(section, prefix + QStringLiteral("Visible"), band.visible);
    }
    const QHeaderView *h = b->table->horizontalHeader();
    ini.WriteInteger(section, QStringLiteral("ColumnCount"), columnCount());
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        const QString prefix = QStringLiteral("Column%1.").arg(visual);
        const GridColumnSpec spec = column(logical);
        const int bandIndex = columnBand(logical);
        ini.WriteString(section, prefix + QStringLiteral("Name"), spec.name.isEmpty() ? spec.field : spec.name);
        // The caption and not the index is written, since an index depends on the order in which
        // the program adds its bands. Empty for a column without a band.
        ini.WriteString(section, prefix + QStringLiteral("Band"), bandIndex >= 0 && bandIndex < bandCount() ? b->bands[size_t(bandIndex)].caption : QString());
        // A hidden column has no width to read; it keeps its own when shown again.
        if (isColumnVisible(logical))
            ini.WriteInteger(section, prefix + QStringLiteral("Width"), columnWidth(logical));
        // The table's flag would be false for every column of a hidden band, and they would all
        // stay hidden after a restore.
        ini.WriteBool(section, prefix + QStringLiteral("Visible"), b->ownVisible(logical));
    }
}

void GridBandedTableView::restoreBandLayout(const vyn::rtl::IniFile &ini, const QString &section)
{
    if (!ini.SectionExists(section))
        return;
    // Bands: the named ones first, in the file's order, all shown while the columns are read.
    for (int index = 0; index < bandCount(); ++index)
        setBandVisible(index, true);
    std::vector<int> order;
    // Applied at the very end: hiding a band records its columns' visibility, which has to be the
    // restored one.
    std::vector<std::pair<int, bool>> bandVisible;
    const int bands = ini.ReadInteger(section, QStringLiteral("BandCount"), 0);
    for (int position = 0; position < bands; ++position) {
        const QString prefix = QStringLiteral("Band%1.").arg(position);
        const QString caption = ini.ReadString(section, prefix + QStringLiteral("Caption"), QString());
        for (int index : b->order) {
            // A band already taken is passed over, so two bands with the same caption each get an
            // entry of their own.
            if (b->bands[size_t(index)].caption == caption && std::find(order.begin(), order.end(), index) == order.end()) {
                order.push_back(index);
                bandVisible.push_back({index, ini.ReadBool(section, prefix + QStringLiteral("Visible"), true)});
                break;
            }
        }
    }
    // Bands the file does not know follow the named ones, in their present order.
    for (int index : b->order) {
        if (std::find(order.begin(), order.end(), index) == order.end())
            order.push_back(index);
    }
    b->order = order;
    // Columns: band, width, visibility, then the visual order the file gives.
    QHeaderView *h = b->table->horizontalHeader();
    const int columns = ini.ReadInteger(section, QStringLiteral("ColumnCount"), 0);
    int visual = 0;
    for (int i = 0; i < columns; ++i) {
        const QString prefix = QStringLiteral("Column%1.").arg(i);
        const int logical = columnIndex(ini.ReadString(section, prefix + QStringLiteral("Name"), QString()));
        // A saved column that the grid no longer has is skipped, and takes up no visual position.
        if (logical < 0)
            continue;
        const int bandIndex = this->bandIndex(ini.ReadString(section, prefix + QStringLiteral("Band"), QString()));
        // With an unknown band caption the column keeps the band it has.
        if (bandIndex >= 0) {
            if (b->columnBands.size() <= size_t(logical))
                b->columnBands.resize(size_t(columnCount()), -1);
            b->columnBands[size_t(logical)] = bandIndex;
        }
        if (ini.ValueExists(section, prefix + QStringLiteral("Width")))
            setColumnWidth(logical, ini.ReadInteger(section, prefix + QStringLiteral("Width"), 0));
        setColumnVisible(logical, ini.ReadBool(section, prefix + QStringLiteral("Visible"), isColumnVisible(logical)));
        // The guard holds arrange() back: run after each move, it would sort by bands only partly
        // read and undo the file's order.
        b->arranging = true;
        // visual counts the columns found, not the file's entries: if Column1 is gone, Column2
        // goes to position 1.
        h->moveSection(h->visualIndex(logical), std::min(visual++, h->count() - 1));
        b->arranging = false;
    }
    // One pass over the finished state: columns the file does not name, or whose band has changed,
    // join their bands.
    b->arrange();
    for (const auto &[index, visible] : bandVisible)
        setBandVisible(index, visible);
}

} // namespace vyn::widgets
