// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridBandedTableView.h"

#include "IniFile.h"
#include "WidgetTexts.h"

#include <QFile>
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
    // Adds a tier of bands above the column header of a grid and keeps each band's columns side by
    // side. Columns know their band by index, while a separate order says where the bands stand; a
    // change to either ends in arrange(), which moves the header sections, and bandRect() then
    // derives what BandHeader paints. Hiding a band hides its columns but remembers what each
    // one's visibility was, so showing it brings back the former state. The layout functions at
    // the end store and restore all this in an ini file, with bands identified by caption.
    BandHeader(QTableView *table, QWidget *parent) : QWidget(parent), m_table(table)
    {
        setObjectName(QStringLiteral("bandHeader"));
        setFixedHeight(fontMetrics().height() + 8);
        corner = new QToolButton(this);
        corner->setObjectName(QStringLiteral("bandCustomizationButton"));
        corner->setAutoRaise(true);
        corner->setToolTip(widgetText(QStringLiteral("scxGridBandsQuickCustomizationHint"),
                                      QStringLiteral("Click here to show/hide/move bands")));
    }

    std::function<std::vector<std::pair<QRect, QString>>()> sections;
    QToolButton *corner = nullptr;

    // Where the header's viewport starts in this widget.
    int offset() const
    {
        const QHeaderView *header = m_table->horizontalHeader();
        return header->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    }

protected:
    // The button fills the space left of the column header. The minimum of 14 pixels keeps it
    // within reach when there is no such space.
    void resizeEvent(QResizeEvent *) override { corner->setGeometry(0, 0, std::max(offset(), 14), height()); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int left = offset();
        // A band scrolled partly out to the left has a negative x; the clip keeps it from being
        // painted over the corner button.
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

}   // namespace

struct GridBandedTableView::Private
{
    GridBandedTableView *q = nullptr;
    QTableView *table = nullptr;
    BandHeader *header = nullptr;
    std::vector<GridBand> bands;
    // Holds each band index exactly once. Other code uses its entries to index `bands` without a
    // check, so changes have to keep it a permutation.
    std::vector<int> order;                                        // band indexes in visual order
    // Grows only when a band is assigned, so it may be shorter than the column count; bandOf()
    // gives -1 for the rest.
    std::vector<int> columnBands;                                  // by column
    // Has entries only for hidden bands: the visibility each column goes back to when its band is
    // shown.
    std::map<int, std::vector<std::pair<int, bool>>> hiddenWith;   // band -> columns' own visibility
    // The menu deletes itself when closed; the QPointer then turns null.
    QPointer<QMenu> customization;
    // Set while arrange() moves sections, since each move signals sectionMoved, which calls
    // arrange() again.
    bool arranging = false;

    // A column's visibility of its own, whatever its band's.
    bool ownVisible(int column) const
    {
        // While the band is hidden the grid reports its columns as hidden too, so the remembered
        // value has to be asked first.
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
        return column >= 0 && size_t(column) < columnBands.size() ? columnBands[size_t(column)] : -1;
    }

    bool fixedBand(int band) const { return band >= 0 && size_t(band) < bands.size() && bands[size_t(band)].fixed; }

    // Position of a column's band in the visual order, fixed bands first; columns without a band
    // come last.
    int rank(int column) const
    {
        const int band = bandOf(column);
        const auto it = std::find(order.begin(), order.end(), band);
        const int position = it == order.end() ? int(order.size()) : int(it - order.begin());
        // Shifts fixed bands below zero and keeps their order among themselves. With three bands,
        // a fixed one at position 2 ranks 2 - 3 - 1 = -2, an ordinary one at position 0 ranks 0,
        // and a column without a band ranks 3.
        return fixedBand(band) ? position - int(order.size()) - 1 : position;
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
        logical.reserve(size_t(h->count()));
        for (int visual = 0; visual < h->count(); ++visual)
            logical.push_back(h->logicalIndex(visual));
        // The sort must be stable: columns of equal rank keep their visual order, so a column
        // dragged within its band stays where it was dropped, while one dragged out of it returns.
        std::stable_sort(logical.begin(), logical.end(), [this](int a, int b) { return rank(a) < rank(b); });
        // Works from left to right: the sections before `visual` are already in place, and a move
        // from further right does not disturb them. The position is asked anew each time because
        // earlier moves shift the rest. With A and C in the first band and B in the second, A B C
        // needs one move, C from 2 to 1.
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
            // A band without visible columns has an empty rectangle and gets no section.
            const QRect r = q->bandRect(band);
            if (!r.isEmpty())
                out.push_back({r, bands[size_t(band)].caption});
        }
        return out;
    }

    void place()
    {
        header->setVisible(!bands.empty());
        // Set here as well as on resize, because the column header can shift, for instance with
        // the row header's width, while the band header keeps its size.
        header->corner->setGeometry(0, 0, std::max(header->offset(), 14), header->height());
        header->update();
    }
};

GridBandedTableView::GridBandedTableView(QWidget *parent) : GridTableView(parent), b(std::make_unique<Private>())
{
    b->q = this;
    b->table = qobject_cast<QTableView *>(tableWidget());
    b->header = new BandHeader(b->table, this);
    b->header->sections = [this] { return b->sections(); };
    if (auto *box = qobject_cast<QVBoxLayout *>(layout())) {
        // Without spacing the band header sits directly on top of the table and reads as part of
        // its header.
        box->setSpacing(0);
        box->insertWidget(box->indexOf(b->table), b->header);
    }
    b->header->hide();
    QHeaderView *h = b->table->horizontalHeader();
    const auto repaint = [this] { b->header->update(); };
    // The repaint connections have the band header as receiver, the others this view; the
    // destructor has to cut both kinds.
    connect(h, &QHeaderView::sectionResized, b->header, repaint);
    connect(h, &QHeaderView::geometriesChanged, this, [this] { b->place(); });
    // A drag by the user arrives here after the section has moved, and arrange() puts the columns
    // back together by band.
    connect(h, &QHeaderView::sectionMoved, this, [this] { b->arrange(); });
    connect(b->table->horizontalScrollBar(), &QScrollBar::valueChanged, b->header, repaint);
    connect(b->header->corner, &QToolButton::clicked, this, &GridBandedTableView::showBandCustomization);
}

GridBandedTableView::~GridBandedTableView()
{
    // The table, its header and the band header outlive the private part (the base class and
    // QObject destroy them later), and a dying header still signals: cut them off it first.
    QObject::disconnect(b->table->horizontalHeader(), nullptr, this, nullptr);
    // Disconnecting from this view does not cover the repaint connections, whose lambda still
    // reaches for the private part.
    QObject::disconnect(b->table->horizontalHeader(), nullptr, b->header, nullptr);
    QObject::disconnect(b->table->horizontalScrollBar(), nullptr, b->header, nullptr);
    // The function refers to the private part as well; without it a late paint draws no bands.
    b->header->sections = nullptr;
}

// The returned index stays valid for the life of the view: bands are only appended, and moving one
// changes the order alone.
int GridBandedTableView::addBand(const GridBand &band)
{
    b->bands.push_back(band);
    const int index = int(b->bands.size()) - 1;
    b->order.push_back(index);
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
    // Hiding a hidden band again must do nothing: a second pass would record its columns as hidden
    // of their own and lose what was remembered.
    if (index < 0 || index >= bandCount() || b->bands[size_t(index)].visible == visible)
        return;
    b->bands[size_t(index)].visible = visible;
    if (!visible) {
        auto &own = b->hiddenWith[index];
        own.clear();
        for (int column : bandColumns(index)) {
            // The visibility has to be recorded before the column is hidden.
            own.push_back({column, isColumnVisible(column)});
            setColumnVisible(column, false);
        }
    } else {
        for (const auto &[column, shown] : b->hiddenWith[index]) {
            // Only columns that still belong to the band are touched.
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

// Both arguments are positions in the visual order, not band indexes. `to` is the place the band
// has afterwards: with the order 0, 1, 2 a move from 0 to 2 gives 1, 2, 0.
void GridBandedTableView::moveBand(int from, int to)
{
    const int n = int(b->order.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const int band = b->order[size_t(from)];
    b->order.erase(b->order.begin() + from);
    b->order.insert(b->order.begin() + to, band);
    b->arrange();
}

void GridBandedTableView::setBandFixed(int index, bool fixed)
{
    if (index < 0 || index >= bandCount() || b->bands[size_t(index)].fixed == fixed)
        return;
    b->bands[size_t(index)].fixed = fixed;
    for (int column = 0; column < columnCount(); ++column)
        if (columnBand(column) == index)
            setColumnFixed(column, fixed);
    // The fixed state changes the band's rank, so its columns move to the front or back among the
    // others.
    b->arrange();
}

bool GridBandedTableView::isBandFixed(int index) const
{
    return b->fixedBand(index);
}

// With equal captions the first band wins; -1 means that no band has the caption.
int GridBandedTableView::bandIndex(const QString &caption) const
{
    for (size_t i = 0; i < b->bands.size(); ++i) {
        if (b->bands[i].caption == caption)
            return int(i);
    }
    return -1;
}

// The base class adds the column first, and the band is then given to the last index.
void GridBandedTableView::addColumn(const GridColumnSpec &columnSpec, int band)
{
    GridTableView::addColumn(columnSpec);
    setColumnBand(columnCount() - 1, band);
}

void GridBandedTableView::setColumnBand(int column, int band)
{
    if (column < 0 || column >= columnCount())
        return;
    if (b->columnBands.size() < size_t(columnCount()))
        b->columnBands.resize(size_t(columnCount()), -1);
    const int old = b->bandOf(column);
    if (old != band) {
        // A column follows its band's visibility: hidden in a hidden band, its own again outside.
        const bool own = b->ownVisible(column);
        const auto hidden = b->hiddenWith.find(old);
        // Without this the old band would keep a stale entry for a column that has left it.
        if (hidden != b->hiddenWith.end())
            std::erase_if(hidden->second, [column](const auto &entry) { return entry.first == column; });
        b->columnBands[size_t(column)] = band;
        setColumnFixed(column, b->fixedBand(band));
        // Entering a hidden band hides the column and notes its own visibility there, as
        // setBandVisible() would have done. A band index out of range counts as no band, and the
        // column shows or hides by its own state.
        if (band >= 0 && band < bandCount() && !b->bands[size_t(band)].visible) {
            b->hiddenWith[band].push_back({column, own});
            setColumnVisible(column, false);
        } else {
            setColumnVisible(column, own);
        }
    }
    b->arrange();
}

int GridBandedTableView::columnBand(int column) const
{
    return b->bandOf(column);
}

// In visual order and with hidden columns included, which setBandVisible() relies on to bring them
// back.
QList<int> GridBandedTableView::bandColumns(int band) const
{
    QList<int> out;
    const QHeaderView *h = b->table->horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (b->bandOf(logical) == band)
            out << logical;
    }
    return out;
}

// Spans from the leftmost to the rightmost visible column, which describes the band only because
// arrange() keeps its columns adjacent. The position is that in the scrolled header viewport, so
// the left edge may be negative.
QRect GridBandedTableView::bandRect(int band) const
{
    const QHeaderView *h = b->table->horizontalHeader();
    int left = INT_MAX;
    int right = INT_MIN;
    for (int column : bandColumns(band)) {
        if (h->isSectionHidden(column))
            continue;
        const int x = h->sectionViewportPosition(column);
        left = std::min(left, x);
        right = std::max(right, x + h->sectionSize(column));
    }
    // Still true with the starting values, that is when the band has no visible column.
    if (left >= right)
        return QRect();
    return QRect(left, 0, right - left, b->header->height());
}

void GridBandedTableView::showBandCustomization()
{
    // A menu still open from an earlier click is dropped first, so there is one at most.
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
        // Connected after setChecked(), so filling the menu does not itself switch a band. The
        // band index is captured rather than the position, so it stays right if the order changes.
        connect(a, &QAction::toggled, this, [this, index](bool on) { setBandVisible(index, on); });
    }
    b->customization = menu;
    // popup() returns at once; the choices arrive later through the toggled signal.
    menu->popup(b->header->corner->mapToGlobal(QPoint(0, b->header->height())));
}

// Null when no menu is open.
QWidget *GridBandedTableView::bandCustomizationPopup() const
{
    return b->customization;
}

QWidget *GridBandedTableView::bandHeaderWidget() const
{
    return b->header;
}

bool GridBandedTableView::isColumnOwnVisible(int column) const
{
    return b->ownVisible(column);
}

// Accepts an incomplete or faulty list and still leaves a permutation: unknown and repeated bands
// are skipped, and missing ones follow in their present order. With four bands in the order 0, 1,
// 2, 3 the list 2, 2, 9 gives 2, 0, 1, 3. Passing the current order merely arranges the columns
// again.
void GridBandedTableView::setBandOrder(const std::vector<int> &order)
{
    std::vector<int> complete;
    for (int band : order) {
        if (band >= 0 && band < bandCount() && std::find(complete.begin(), complete.end(), band) == complete.end())
            complete.push_back(band);
    }
    for (int band : b->order) {
        if (std::find(complete.begin(), complete.end(), band) == complete.end())
            complete.push_back(band);
    }
    b->order = complete;
    b->arrange();
}

std::vector<int> GridBandedTableView::bandOrder() const
{
    return b->order;
}

namespace {

// Serves twice: as the prefix of the bands' sections and as the key in a column's section that
// holds its band's caption.
const QString kBand = QStringLiteral("Band");

QString columnName(const GridColumnSpec &s)
{
    return s.name.isEmpty() ? s.field : s.name;
}

}   // namespace

void storeBandedLayout(const GridBandedTableView &view, vyn::rtl::IniFile &ini, LayoutOptions options)
{
    // The grid's own layout is written first, so that the column values below are the ones that
    // stand in the end.
    storeGridLayout(view, ini, options);
    // Sections of bands that were removed or renamed since the last save would otherwise stay in
    // the file.
    for (const QString &section : ini.ReadSections()) {
        if (section.startsWith(kBand + QLatin1Char('.')))
            ini.EraseSection(section);
    }
    const std::vector<int> order = view.bandOrder();
    for (size_t position = 0; position < order.size(); ++position) {
        const QString section = layoutItemSection(kBand, view.band(order[position]).caption);
        ini.WriteInteger(section, QStringLiteral("Index"), int(position));
        ini.WriteBool(section, QStringLiteral("Visible"), view.isBandVisible(order[position]));
    }
    for (int c = 0; c < view.columnCount(); ++c) {
        const QString section = layoutItemSection(QStringLiteral("Column"), columnName(view.column(c)));
        const int band = view.columnBand(c);
        // The caption is stored rather than the index, so a column finds its band again even if
        // the bands are created in another order. A column without a band gets an empty text.
        ini.WriteString(section, kBand, band >= 0 && band < view.bandCount() ? view.band(band).caption : QString());
        // A column hidden with its band keeps its own visibility.
        ini.WriteBool(section, QStringLiteral("Visible"), view.isColumnOwnVisible(c));
    }
}

void restoreBandedLayout(GridBandedTableView &view, const vyn::rtl::IniFile &ini, LayoutOptions options)
{
    // Bands shown while the columns are read; their order and the columns' bands first, so that
    // the columns' positions are read into the bands they belong to.
    std::vector<std::pair<int, int>> positions;
    // Kept aside until the end, because hiding a band has to record the column visibilities that
    // restoreGridLayout() has yet to read.
    std::vector<std::pair<int, bool>> visibility;
    for (int band = 0; band < view.bandCount(); ++band) {
        // In a hidden band the columns' visibility is covered by the band's; shown, they take what
        // is read as their own. A band without a section in the file stays shown.
        view.setBandVisible(band, true);
        const QString section = layoutItemSection(kBand, view.band(band).caption);
        if (!ini.SectionExists(section))
            continue;
        // Without a stored index a band is given 1000 plus its own index, which places it after
        // those with ordinary stored positions and in order of creation.
        positions.push_back({ini.ReadInteger(section, QStringLiteral("Index"), 1000 + band), band});
        visibility.push_back({band, ini.ReadBool(section, QStringLiteral("Visible"), true)});
    }
    std::stable_sort(positions.begin(), positions.end());
    std::vector<int> order;
    order.reserve(positions.size());
    for (const auto &p : positions)
        order.push_back(p.second);
    // Bands that are not in the file are appended by setBandOrder().
    view.setBandOrder(order);
    for (int c = 0; c < view.columnCount(); ++c) {
        const QString section = layoutItemSection(QStringLiteral("Column"), columnName(view.column(c)));
        if (!ini.ValueExists(section, kBand))
            continue;
        const int band = view.bandIndex(ini.ReadString(section, kBand, QString()));
        if (band >= 0)
            view.setColumnBand(c, band);
    }
    restoreGridLayout(view, ini, options);
    // Restoring the columns' positions may have pulled bands apart; setting the same order again
    // runs arrange().
    view.setBandOrder(view.bandOrder());   // the columns together again
    for (const auto &[band, visible] : visibility)
        view.setBandVisible(band, visible);
}

bool storeBandedLayoutToFile(const GridBandedTableView &view, const QString &fileName, LayoutOptions options)
{
    // Starts from an empty file, so nothing of an earlier layout is carried over.
    QFile::remove(fileName);
    vyn::rtl::IniFile ini(fileName);
    // The changes are collected and written in one go by UpdateFile(), whose result is returned.
    ini.setAutoSave(false);
    storeBandedLayout(view, ini, options);
    return ini.UpdateFile();
}

void restoreBandedLayoutFromFile(GridBandedTableView &view, const QString &fileName, LayoutOptions options)
{
    // Without a file the view has to stay as it is; restoring from an empty one would show all the
    // hidden bands.
    if (!QFile::exists(fileName))
        return;
    const vyn::rtl::IniFile ini(fileName);
    restoreBandedLayout(view, ini, options);
}

}   // namespace vyn::widgets
