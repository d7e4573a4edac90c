// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace vyn::report {

namespace {

// Turns page definitions and their data into sheets of placed memos, then draws, prints, exports
// or previews them. Report::prepare() runs one Layouter per page; each appends its sheets to the
// same PreparedReport and notes which texts may hold page tokens, to be filled in once the total
// is known. The result holds final positions and texts, so drawing does not go back to the data.
// Both the PDF export and the default preview go through print(). Data has to be added before
// prepare(), which looks it up by name.
const QString kPageToken = QStringLiteral("[Page]");
const QString kTotalPagesToken = QStringLiteral("[TotalPages#]");
constexpr double kGapX = 2;   // text inset from the memo's sides

// Lays the bands of one page definition out on sheets.
class Layouter
{
public:
    Layouter(const Page &page, const Report &report, PreparedReport &out)
        : m_page(page), m_report(report), m_out(out)
    {
        m_left = page.margins.left() * kUnitsPerMm;
        m_top = page.margins.top() * kUnitsPerMm;
        m_footer = bandOf(BandKind::PageFooter);
        // The footer's height is reserved here, so m_bottom is both the limit for other bands and
        // the footer's top. With a height of 1000, a margin of 40 units and a footer of 30, it is
        // 930.
        m_bottom = page.height() - page.margins.bottom() * kUnitsPerMm - (m_footer ? m_footer->height : 0);
    }

    void run()
    {
        newSheet();
        if (const Band *title = bandOf(BandKind::ReportTitle))
            place(*title, nullptr);
        const Band *master = bandOf(BandKind::MasterData);
        ReportData *masterData = master ? m_report.data(master->dataName) : nullptr;
        // Without a master band or its data the page still yields a sheet with its title and
        // footer.
        if (masterData)
            runMaster(*master, *masterData);
        finishSheet();
    }

private:
    const Band *bandOf(BandKind kind) const
    {
        // When several bands share the kind, the one highest in the design wins, whatever their
        // order in the list.
        const Band *found = nullptr;
        for (const Band &b : m_page.bands)
            if (b.kind == kind && (!found || b.top < found->top))
                found = &b;
        return found;
    }

    const Band *headerOf(const Band &data) const
    {
        for (const Band &b : m_page.bands)
            if (b.kind == BandKind::Header && b.headerOf == data.name)
                return &b;
        return nullptr;
    }

    QList<const Band *> details() const
    {
        QList<const Band *> result;
        for (const Band &b : m_page.bands)
            if (b.kind == BandKind::DetailData)
                result << &b;
        std::stable_sort(result.begin(), result.end(), [](const Band *a, const Band *b) { return a->top < b->top; });
        return result;
    }

    void runMaster(const Band &master, ReportData &data)
    {
        const QList<const Band *> detailBands = details();
        data.begin();
        bool any = data.first();
        // The header is opened only when there is a row, so empty data prints no header.
        if (any)
            startBlock(headerOf(master), master, &data);
        while (any) {
            place(master, &data, true);
            // Every detail band runs through its data anew for each master row.
            for (const Band *detail : detailBands)
                if (ReportData *detailData = m_report.data(detail->dataName))
                    runDetail(*detail, *detailData);
            any = data.next();
        }
        m_headers.clear();
        data.end();
    }

    void runDetail(const Band &detail, ReportData &data)
    {
        if (!data.first())
            return;
        startBlock(headerOf(detail), detail, &data);
        do
            place(detail, &data, true);
        while (data.next());
        // Takes off the one entry startBlock() pushed, so this header is not repeated once its
        // rows are done.
        m_headers.removeLast();
    }

    // A header opens a block of rows: it stays with the first row and comes again on new sheets.
    void startBlock(const Band *header, const Band &firstRow, ReportData *data)
    {
        // With m_bottom 930, m_y 880, a header of 20 and a first row of 40, the block would end at
        // 940, so it moves to a new sheet.
        if (header && header->keepWithData && m_y + header->height + firstRow.height > m_bottom && m_hasRows)
            breakSheet();
        if (header)
            place(*header, data);
        // Pushed after place(): if that call breaks the sheet, a header already listed would be
        // printed twice. A null entry is pushed too, so that runDetail() can remove exactly one.
        m_headers << (header && header->reprintOnNewPage ? header : nullptr);
    }

    void place(const Band &band, ReportData *data, bool row = false)
    {
        // The break needs a row on the current sheet. A band taller than the sheet would otherwise
        // break again and again; instead it is placed and runs past the bottom.
        if (m_y + band.height > m_bottom && m_hasRows)
            breakSheet();
        put(band, data, m_y);
        m_y += band.height;
        m_hasRows = m_hasRows || row;
    }

    void put(const Band &band, ReportData *data, double y)
    {
        Sheet &sheet = m_out.sheets.last();
        for (const Memo &memo : band.memos) {
            PlacedMemo placed{QRectF(m_left + memo.left, y + memo.top, memo.width, memo.height),
                              memo.dataField.isEmpty() ? memo.text : (data ? data->text(memo.dataField) : QString()),
                              memo.font, memo.alignment, memo.rotation, memo.frame, memo.wordWrap, memo.clipped};
            // Stores indexes, taken before the append: the third memo of the second sheet is (1,
            // 2). Text from a data field is not listed, so a "[Page]" in the data stays as it is.
            if (memo.dataField.isEmpty() && memo.text.contains(u'['))
                m_tokens << qMakePair(int(m_out.sheets.size()) - 1, int(sheet.memos.size()));
            sheet.memos << placed;
        }
    }

    void breakSheet()
    {
        finishSheet();
        newSheet();
        for (const Band *header : std::as_const(m_headers))
            if (header) {
                // Uses put() instead of place(), so a reprint cannot trigger another break. It
                // also leaves m_hasRows false, since headers alone do not count as content.
                put(*header, nullptr, m_y);
                m_y += header->height;
            }
    }

    void newSheet()
    {
        m_out.sheets << Sheet();
        m_y = m_top;
        m_hasRows = false;
    }

    void finishSheet()
    {
        if (m_footer)
            put(*m_footer, nullptr, m_bottom);
    }

public:
    QList<QPair<int, int>> m_tokens;   // (sheet, memo) texts with page tokens

private:
    const Page &m_page;
    const Report &m_report;
    PreparedReport &m_out;
    const Band *m_footer = nullptr;
    QList<const Band *> m_headers;
    double m_left = 0;
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
    bool m_hasRows = false;
};

QFont qFont(const Font &font)
{
    // The size is in points, which Qt converts by the device's resolution and not by render()'s
    // scale. Text and boxes match when the scale is dpi / 96, as in print().
    QFont f(font.family);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

void drawFrame(QPainter &painter, const QRectF &r, int frame)
{
    if (frame & FrameLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (frame & FrameTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (frame & FrameRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (frame & FrameBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

PreviewFunction &previewFunction()
{
    static PreviewFunction function;
    return function;
}

} // namespace

// ---------------------------------------------------------------------------------------

QStringList PreparedReport::texts(int sheet) const
{
    QStringList result;
    if (sheet >= 0 && sheet < sheets.size())
        for (const PlacedMemo &memo : sheets.at(sheet).memos)
            result << memo.text;
    return result;
}

QPageLayout PreparedReport::pageLayout() const
{
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0));
}

void PreparedReport::render(QPainter &painter, int sheet, double scale) const
{
    if (sheet < 0 || sheet >= sheets.size())
        return;
    painter.save();
    QPen pen(Qt::black);
    // Lines are 0.75 units wide but at least one pixel: about 2.3 pixels at scale 3.125, and 1 at
    // scale 1.
    pen.setWidthF(std::max(1.0, scale * 0.75));
    painter.setPen(pen);
    for (const PlacedMemo &memo : sheets.at(sheet).memos) {
        const QRectF r(memo.rect.x() * scale, memo.rect.y() * scale, memo.rect.width() * scale,
                       memo.rect.height() * scale);
        // Drawn before the rotation, so the frame keeps to the unrotated rectangle; it also
        // appears around an empty text.
        drawFrame(painter, r, memo.frame);
        if (memo.text.isEmpty())
            continue;
        painter.save();
        painter.setFont(qFont(memo.font));
        QRectF box = r;
        if (memo.rotation != 0) {
            painter.translate(r.center());
            // Qt turns clockwise for positive angles, so the minus sign makes memo.rotation
            // counterclockwise.
            painter.rotate(-memo.rotation);
            // A quarter turn swaps the sides: a 20 x 100 memo gets a 100 x 20 box around the
            // origin, which covers the memo's rectangle once turned.
            box = (memo.rotation % 180 != 0) ? QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width())
                                             : QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        }
        if (memo.clipped)
            painter.setClipRect(box, Qt::IntersectClip);
        const int flags = int(memo.alignment) | (memo.wordWrap ? Qt::TextWordWrap : 0);
        painter.drawText(box.adjusted(kGapX * scale, 0, -kGapX * scale, 0), flags, memo.text);
        painter.restore();
    }
    painter.restore();
}

bool PreparedReport::print(QPagedPaintDevice &device) const
{
    // Placed memos are measured from the paper's corner with the margins already included, so the
    // device must not add its own.
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A report unit is 1/96 inch, so a 300 dpi device gives 3.125 pixels per unit.
    const double scale = device.logicalDpiX() / 96.0;
    for (int i = 0; i < pageCount(); ++i) {
        // The painter starts on the first page, so a new one is needed only between sheets.
        if (i > 0)
            device.newPage();
        render(painter, i, scale);
    }
    return painter.end();
}

bool PreparedReport::exportPdf(const QString &path, const QString &title) const
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Tarvo"));
    if (!title.isEmpty())
        writer.setTitle(title);
    return print(writer);
}

// ---------------------------------------------------------------------------------------

Report::Report() = default;
Report::~Report() = default;

void Report::clear()
{
    m_pages.clear();
    m_data.clear();
    m_prepared = PreparedReport();
}

Page &Report::addPage(const Page &page)
{
    // The returned reference points into the list, and a later addPage() may move the pages and
    // invalidate it.
    m_pages << page;
    return m_pages.last();
}

void Report::addData(const QString &name, std::unique_ptr<ReportData> data)
{
    // A second set under the same name destroys the first, along with any pointer data() gave out
    // for it.
    m_data[name] = std::move(data);
}

ReportData *Report::data(const QString &name) const
{
    const auto it = m_data.find(name);
    return it != m_data.end() ? it->second.get() : nullptr;
}

const PreparedReport &Report::prepare()
{
    m_prepared = PreparedReport();
    QList<QPair<int, int>> tokens;
    for (const Page &page : std::as_const(m_pages)) {
        m_prepared.pageSize = page.pageSize;
        m_prepared.orientation = page.orientation;
        Layouter layouter(page, *this, m_prepared);
        layouter.run();
        tokens << layouter.m_tokens;
    }
    const QString total = QString::number(m_prepared.pageCount());
    // Done after all pages, since the total is unknown until then. Sheets are numbered across page
    // definitions: "[Page]/[TotalPages#]" on the second of three becomes "2/3".
    for (const auto &[sheet, memo] : std::as_const(tokens)) {
        QString &text = m_prepared.sheets[sheet].memos[memo].text;
        text.replace(kPageToken, QString::number(sheet + 1)).replace(kTotalPagesToken, total);
    }
    return m_prepared;
}

void Report::showReport(QWidget *parent)
{
    showPreview(prepare(), parent);
}

PreviewFunction setPreviewFunction(PreviewFunction function)
{
    // The previous function is returned so that the caller can restore it. Setting an empty one
    // brings back defaultPreview().
    PreviewFunction previous = std::move(previewFunction());
    previewFunction() = std::move(function);
    return previous;
}

void showPreview(const PreparedReport &report, QWidget *parent)
{
    if (previewFunction())
        previewFunction()(report, parent);
    else
        defaultPreview(report, parent);
}

void defaultPreview(const PreparedReport &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    QPrintPreviewDialog dialog(&printer, parent);
    // The dialog may ask for painting more than once, and each request prints the whole report
    // again. Capturing by reference works because exec() returns only after the dialog is closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter *target) { report.print(*target); });
    dialog.exec();
}

} // namespace vyn::report
