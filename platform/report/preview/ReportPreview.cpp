// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPreview.h"

#include "Report.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace vyn::report {

namespace {

// Shows a prepared report as a scrollable canvas of pages, with a thumbnail list and an outline
// tree beside it in a splitter. Private holds the state: layoutPages turns the zoom into one
// rectangle per sheet and the canvas paints those, so a change of report, zoom or view size has to
// lay out first and scroll after. Page moves go through showPage and user scrolling through
// followScroll; both end in setCurrent, which marks the thumbnail and emits pageChanged. Pages
// count from 1 here, while sheets, list rows and rectangles count from 0.
constexpr int kGap = 12;
constexpr int kThumbWidth = 110;
constexpr int kRolePage = Qt::UserRole + 1;
constexpr int kRoleY = Qt::UserRole + 2;

// At 96 dpi a pixel equals a report unit, so a zoom of 1 puts one unit on one canvas pixel. The
// fitted zooms, the page rectangles and the thumbnail scale rest on that.
QSizeF pageSize(const PreparedReport &report, int sheet)
{
    return report.pageLayout(sheet).fullRectPixels(96).size();
}

// The pages, drawn where the preview placed them.
class PageCanvas : public QWidget
{
public:
    // The attribute keeps Qt from erasing the background, so paintEvent has to cover the whole
    // exposed rectangle itself, as its grey fill does.
    PageCanvas() { setAttribute(Qt::WA_OpaquePaintEvent); }

    const PreparedReport *report = nullptr;
    QList<QRect> pages;   // in canvas pixels
    double zoom = 1;
    QMenu *menu = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (!report)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < pages.size(); ++i) {
            const QRect &r = pages.at(i);
            // The margin of 4 takes in the shadow, which reaches 3 pixels right and down; without
            // it, a repaint exposing just the shadow would leave plain grey there.
            if (!r.adjusted(0, 0, 4, 4).intersects(event->rect()))
                continue;
            painter.fillRect(r.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(r, Qt::white);
            painter.save();
            // Keeps objects placed beyond the sheet's edge off the grey and off a neighbouring
            // page. With a clip set, render() also gives each text a painter state of its own.
            painter.setClipRect(r);
            painter.translate(r.topLeft());
            report->render(painter, i, zoom);
            painter.restore();
        }
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (menu)
            menu->exec(event->globalPos());
    }
};

// A page thumbnail drawn when its item shows, cached.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    const PreparedReport *report = nullptr;
    // Keyed by the page index alone, so it has to be emptied when the report changes, as fillSides
    // does; otherwise the former report's pictures would show. Mutable because paint() is const.
    mutable QHash<int, QPixmap> cache;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(kThumbWidth + 16, thumbSize(index.row()).height() + 28);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int page = index.row();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const QSize size = thumbSize(page);
        const QRect target(option.rect.left() + (option.rect.width() - size.width()) / 2, option.rect.top() + 6,
                           size.width(), size.height());
        auto it = cache.find(page);
        if (it == cache.end()) {
            QPixmap pixmap(size);
            pixmap.fill(Qt::white);
            if (report) {
                QPainter p(&pixmap);
                p.setRenderHint(QPainter::Antialiasing);
                // A sheet 880 units wide drawn 110 pixels wide gets the scale 0.125.
                report->render(p, page, double(size.width()) / pageSize(*report, page).width());
            }
            it = cache.insert(page, pixmap);
        }
        painter->drawPixmap(target, *it);
        painter->setPen(Qt::darkGray);
        painter->drawRect(target.adjusted(0, 0, -1, -1));
        painter->setPen(
            option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRect(option.rect.left(), target.bottom() + 2, option.rect.width(), 18), Qt::AlignCenter,
                          QString::number(page + 1));
    }

private:
    QSize thumbSize(int page) const
    {
        if (!report)
            return QSize(kThumbWidth, kThumbWidth * 297 / 210);
        const QSizeF s = pageSize(*report, page);
        // At least one pixel high, so that a very wide and low sheet still gives a valid pixmap.
        return QSize(kThumbWidth, std::max(1, qRound(kThumbWidth * s.height() / s.width())));
    }
};

}   // namespace

struct ReportPreview::Private
{
    ReportPreview *q = nullptr;
    const PreparedReport *report = nullptr;
    QSplitter *splitter = nullptr;
    QListWidget *thumbs = nullptr;
    ThumbnailDelegate *delegate = nullptr;
    QTreeWidget *tree = nullptr;
    QScrollArea *area = nullptr;
    PageCanvas *canvas = nullptr;
    ZoomMode mode = Percent;
    double percentZoom = 1;
    int across = 2;
    // Counts from 1; 0 stands for no page shown yet.
    int current = 0;
    bool moving = false;   // a programmatic scroll: the page stays as set

    // Fits the current page (the first sheet while current is 0) into the viewport less the gaps.
    // Two pages across have three gaps: a view 1036 wide and pages 500 wide give (1036 - 36) /
    // 1000 = 1, unless the height allows less. The floor of 0.05 keeps a tiny view from giving a
    // zero or negative zoom.
    double zoomFor(ZoomMode m) const
    {
        if (!report || report->pageCount() == 0)
            return percentZoom;
        const QSizeF page = pageSize(*report, std::max(0, current - 1));
        const QSize view = area->viewport()->size();
        const double scrollbar = area->verticalScrollBar()->sizeHint().width();
        switch (m) {
        case WholePage:
            return std::max(
                0.05,
                std::min((view.width() - 2.0 * kGap) / page.width(), (view.height() - 2.0 * kGap) / page.height()));
        // The vertical bar's width comes off even while the bar is hidden, so that its appearing
        // does not push the page out of the view.
        case PageWidth: return std::max(0.05, (view.width() - 2.0 * kGap - scrollbar) / page.width());
        case ManyPages:
            return std::max(0.05,
                            std::min((view.width() - (across + 1.0) * kGap) / (across * page.width()),
                                     (view.height() - 2.0 * kGap) / page.height()));
        case Percent: break;
        }
        return percentZoom;
    }

    double zoom() const { return mode == Percent ? percentZoom : zoomFor(mode); }

    // Works in two passes: the first finds the widest row, which sets the canvas width, the second
    // places each row centred in that width.
    void layoutPages()
    {
        const double z = zoom();
        // Compared before the canvas takes the new zoom but signalled at the end, so a slot of
        // zoomChanged finds the new rectangles in place.
        const bool changed = !qFuzzyCompare(canvas->zoom, z);
        canvas->zoom = z;
        canvas->report = report;
        canvas->pages.clear();
        const int count = report ? report->pageCount() : 0;
        const int perRow = mode == ManyPages ? std::max(1, across) : 1;
        int rowWidth = 0;
        for (int i = 0; i < count; i += perRow) {
            int w = kGap;
            for (int j = i; j < std::min(count, i + perRow); ++j)
                w += qRound(pageSize(*report, j).width() * z) + kGap;
            rowWidth = std::max(rowWidth, w);
        }
        const int width = std::max(rowWidth, area->viewport()->width());
        int y = kGap;
        for (int i = 0; i < count; i += perRow) {
            int rowW = kGap;
            int rowH = 0;
            for (int j = i; j < std::min(count, i + perRow); ++j) {
                const QSizeF s = pageSize(*report, j) * z;
                rowW += qRound(s.width()) + kGap;
                rowH = std::max(rowH, qRound(s.height()));
            }
            // rowW counts the gaps at both ends: one page 400 wide in a width of 1000 gives rowW
            // 424 and x = 288 + 12 = 300, which centres it.
            int x = (width - rowW) / 2 + kGap;
            for (int j = i; j < std::min(count, i + perRow); ++j) {
                const QSize s = (pageSize(*report, j) * z).toSize();
                canvas->pages << QRect(QPoint(x, y), s);
                x += s.width() + kGap;
            }
            y += rowH + kGap;
        }
        // At least as large as the viewport, so that the grey reaches its edges. The resize can
        // move the scroll bar and, through followScroll, change current.
        canvas->resize(width, std::max(y, area->viewport()->height()));
        canvas->update();
        if (changed)
            Q_EMIT q->zoomChanged(z);
    }

    // y is a height on the page in report units, scaled here by the canvas zoom. It reads the
    // rectangles, so layoutPages has to run before it after a change.
    void showPage(int page, double y = 0)
    {
        if (!report || report->pageCount() == 0)
            return;
        page = std::clamp(page, 1, report->pageCount());
        // setValue runs followScroll at once, which could pick another page, for instance when a
        // short last page cannot scroll up to the top. The flag holds it off, and the page asked
        // for is set afterwards.
        moving = true;
        const QRect r = canvas->pages.value(page - 1);
        area->verticalScrollBar()->setValue(r.top() - kGap + qRound(y * canvas->zoom));
        area->horizontalScrollBar()->setValue(std::max(0, r.left() - kGap));
        moving = false;
        setCurrent(page);
    }

    void setCurrent(int page)
    {
        if (page == current)
            return;
        current = page;
        {
            // Unblocked, the new row would call setPage through currentRowChanged and jump to the
            // top of the page while the user is scrolling.
            const QSignalBlocker block(thumbs);
            thumbs->setCurrentRow(page - 1);
        }
        Q_EMIT q->pageChanged(current, q->pageCount());
    }

    void followScroll()
    {
        if (moving || canvas->pages.isEmpty())
            return;
        // The probe lies a third down the view, and the last page starting above it wins. With
        // page tops at 12 and 1000 and a view 600 high, page 2 takes over at the scroll position
        // 788, as 788 + 200 = 1000 - 12.
        const int probe = area->verticalScrollBar()->value() + area->viewport()->height() / 3;
        int page = 1;
        for (int i = 0; i < canvas->pages.size(); ++i)
            if (canvas->pages.at(i).top() - kGap <= probe)
                page = i + 1;
        setCurrent(page);
    }

    void fillSides()
    {
        thumbs->clear();
        delegate->cache.clear();
        // Set before the items are added, since their size hints come from this report's sheets.
        delegate->report = report;
        tree->clear();
        if (!report)
            return;
        for (int i = 0; i < report->pageCount(); ++i)
            thumbs->addItem(QString::number(i + 1));
        QList<QTreeWidgetItem *> parents;
        for (const OutlineEntry &entry : report->outline) {
            // parents is the chain from the top level down to the last item; cut to the entry's
            // level, it ends with the entry's parent. The clamp allows for skipped levels: a level
            // 2 right after a level 0 becomes that entry's child.
            const int level = std::clamp(entry.level, 0, int(parents.size()));
            parents.resize(level);
            auto *item = parents.isEmpty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.last());
            item->setText(0, entry.text);
            item->setData(0, kRolePage, entry.page + 1);
            item->setData(0, kRoleY, entry.y);
            parents << item;
        }
        tree->expandAll();
    }
};

ReportPreview::ReportPreview(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->q = this;
    setObjectName(QStringLiteral("ReportPreview"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The splitter numbers its children in the order they are created: thumbnails 0, outline 1,
    // pages 2. The stretch factors, the sizes and setOutlineWidth depend on that order.
    d->splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(d->splitter);

    d->thumbs = new QListWidget(d->splitter);
    d->thumbs->setObjectName(QStringLiteral("Miniatury"));
    d->delegate = new ThumbnailDelegate(d->thumbs);
    d->thumbs->setItemDelegate(d->delegate);
    d->thumbs->setUniformItemSizes(false);
    d->thumbs->setMinimumWidth(kThumbWidth + 40);
    d->thumbs->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    d->thumbs->hide();
    // The row is -1 when the list has no current item; that must not move the page.
    connect(d->thumbs, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            setPage(row + 1);
    });

    d->tree = new QTreeWidget(d->splitter);
    d->tree->setObjectName(QStringLiteral("Indeks"));
    d->tree->setHeaderHidden(true);
    d->tree->hide();
    d->tree->resize(120, d->tree->height());
    connect(d->tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        d->showPage(item->data(0, kRolePage).toInt(), item->data(0, kRoleY).toDouble());
    });

    d->area = new QScrollArea(d->splitter);
    d->area->setObjectName(QStringLiteral("Strony"));
    d->area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->area->setWidgetResizable(false);
    d->area->setFrameShape(QFrame::NoFrame);
    // Has no parent here: setWidget passes it to the scroll area, which then owns it.
    d->canvas = new PageCanvas;
    d->area->setWidget(d->canvas);
    d->area->viewport()->installEventFilter(this);
    d->area->verticalScrollBar()->setSingleStep(20);
    connect(d->area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { d->followScroll(); });
    d->splitter->setStretchFactor(0, 0);
    d->splitter->setStretchFactor(1, 0);
    d->splitter->setStretchFactor(2, 1);
    d->splitter->setSizes({kThumbWidth + 40, 120, 800});
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::setReport(const PreparedReport *report)
{
    d->report = report;
    // From 0, page 1 counts as a change even if the former report stood on it, so pageChanged goes
    // out for the new one.
    d->current = 0;
    d->fillSides();
    d->layoutPages();
    if (pageCount() > 0)
        d->showPage(1);
    else
        Q_EMIT pageChanged(0, 0);
}

const PreparedReport *ReportPreview::report() const
{
    return d->report;
}

int ReportPreview::pageCount() const
{
    return d->report ? d->report->pageCount() : 0;
}

int ReportPreview::currentPage() const
{
    return d->current;
}

void ReportPreview::first()
{
    setPage(1);
}

// On page 1 this asks for page 0, which setPage clamps back to 1; next() past the last page ends
// the same way.
void ReportPreview::prior()
{
    setPage(d->current - 1);
}

void ReportPreview::next()
{
    setPage(d->current + 1);
}

void ReportPreview::last()
{
    setPage(pageCount());
}

void ReportPreview::setPage(int page)
{
    if (pageCount() == 0)
        return;
    const int target = std::clamp(page, 1, pageCount());
    const bool same = target == d->current;
    d->showPage(target);
    // A move that stays on the same page still tells the forms where they are.
    if (same)
        Q_EMIT pageChanged(d->current, pageCount());
}

void ReportPreview::setZoom(double zoom)
{
    d->mode = Percent;
    d->percentZoom = std::clamp(zoom, 0.05, 10.0);
    // Noted before the layout, which can change current through the scroll bar; the view then
    // returns to the top of this page.
    const int page = d->current;
    d->layoutPages();
    if (page > 0)
        d->showPage(page);
}

double ReportPreview::zoom() const
{
    return d->zoom();
}

// Going back to Percent restores the zoom last given to setZoom. The panels call this with the
// mode unchanged to fit the pages again.
void ReportPreview::setZoomMode(ZoomMode mode)
{
    d->mode = mode;
    const int page = d->current;
    d->layoutPages();
    if (page > 0)
        d->showPage(page);
}

ReportPreview::ZoomMode ReportPreview::zoomMode() const
{
    return d->mode;
}

void ReportPreview::setPagesAcross(int pages)
{
    d->across = std::max(1, pages);
    if (d->mode == ManyPages)
        setZoomMode(ManyPages);
}

void ReportPreview::setThumbnailsVisible(bool visible)
{
    d->thumbs->setVisible(visible);
    if (visible && d->current > 0) {
        const QSignalBlocker block(d->thumbs);
        d->thumbs->setCurrentRow(d->current - 1);
    }
    if (d->mode != Percent)
        setZoomMode(d->mode);
}

bool ReportPreview::thumbnailsVisible() const
{
    // isHidden tells the panel's own setting; isVisible would be false as long as the preview's
    // window is not shown.
    return !d->thumbs->isHidden();
}

void ReportPreview::setOutlineVisible(bool visible)
{
    d->tree->setVisible(visible);
    if (d->mode != Percent)
        setZoomMode(d->mode);
}

bool ReportPreview::outlineVisible() const
{
    return !d->tree->isHidden();
}

void ReportPreview::setOutlineWidth(int width)
{
    QList<int> sizes = d->splitter->sizes();
    if (sizes.size() == 3) {
        // The pages give up what the outline gains: from 120 to 200 wide, they lose 80. This needs
        // the old sizes[1], so it comes before the line that replaces it.
        sizes[2] += sizes[1] - width;
        sizes[1] = width;
        d->splitter->setSizes(sizes);
    }
}

void ReportPreview::setPageMenu(QMenu *menu)
{
    d->canvas->menu = menu;
}

QMenu *ReportPreview::pageMenu() const
{
    return d->canvas->menu;
}

void ReportPreview::scrollByWheel(int delta)
{
    QScrollBar *bar = d->area->verticalScrollBar();
    // A positive delta is a turn away from the user and moves towards the first page, hence the
    // minus; one unit is one pixel, and the bar keeps to its range.
    bar->setValue(bar->value() - delta);
}

bool ReportPreview::print(bool showDialog, const QString &printerName, int copies)
{
    if (!d->report || d->report->pageCount() == 0)
        return false;
    PrintSettings settings;
    settings.printerName = printerName;
    settings.copies = std::max(1, copies);
    settings.showDialog = showDialog;
    settings.parent = this;
    settings.title = windowTitle();
    return printReport(*d->report, settings);
}

QScrollArea *ReportPreview::pageArea() const
{
    return d->area;
}

QWidget *ReportPreview::thumbnails() const
{
    return d->thumbs;
}

QWidget *ReportPreview::outline() const
{
    return d->tree;
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // In Percent mode the zoom stays and the layout just centres the rows anew; a fitted mode also
    // gets a new zoom, so the view goes back to its page. The event itself is passed on.
    if (watched == d->area->viewport() && event->type() == QEvent::Resize) {
        const int page = d->current;
        d->layoutPages();
        if (d->mode != Percent && page > 0)
            d->showPage(page);
    }
    return QWidget::eventFilter(watched, event);
}

}   // namespace vyn::report
