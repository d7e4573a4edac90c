// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxWriter.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <list>
#include <map>

namespace vyn::rtl {

namespace {

// A cell of the XLSX format holds at most 32,767 characters: a longer text is written cut there,
// with a log line, instead of failing the whole book.
constexpr int kXlsxCellCharacters = 32767;

QByteArray cellText(const QString &text, int row)
{
    // size() counts UTF-16 units, of which a text has at least as many as characters, so a text
    // this short needs no counting.
    if (text.size() <= kXlsxCellCharacters)
        return text.toUtf8();
    // Counts characters, taking a surrogate pair as one and never cutting between its halves.
    // 40,000 plain letters stop at end = 32,767 and are cut there; 32,766 letters and one emoji
    // are 32,768 units but 32,767 characters, so end reaches the size and the text is written
    // whole.
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < kXlsxCellCharacters; ++characters)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    if (end == text.size())
        return text.toUtf8();
    // Rows count from 0 here and from 1 in Excel, so the log gives the number the user sees.
    qWarning().noquote() << "[XLSX] the text of a cell in row" << row + 1 << "cut at" << kXlsxCellCharacters
                         << "characters, the format's limit";
    return text.left(end).toUtf8();
}

}   // namespace

struct XlsxWriter::Private
{
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    // The library's first error; failure is for the constructor's own. Either one makes ok() false
    // and so stops the later writes.
    lxw_error status = LXW_NO_ERROR;
    QString failure;
    // One library format for each pair of number format and bold flag. The book owns them, so they
    // are gone once it is closed.
    std::map<std::pair<QString, bool>, lxw_format *> formats;
    std::list<QByteArray> pictures;   // libxlsxwriter reads them when the book closes
    std::vector<lxw_row_t> breaks;

    lxw_format *format(const CellFormat &f)
    {
        // Null means the default format to the library, so plain cells add no format to the book.
        if (f.numberFormat.isEmpty() && !f.bold)
            return nullptr;
        // A reference to the map's own slot: the format made below is thereby kept for the next
        // cell of the same look.
        lxw_format *&x = formats[{f.numberFormat, f.bold}];
        if (!x) {
            x = workbook_add_format(book);
            if (f.bold)
                format_set_bold(x);
            if (!f.numberFormat.isEmpty())
                format_set_num_format(x, f.numberFormat.toUtf8().constData());
        }
        return x;
    }

    void check(lxw_error result)
    {
        // A later result never replaces the first error, which is the one close() reports.
        if (status == LXW_NO_ERROR)
            status = result;
    }
};

namespace {

// A name Excel takes for a sheet: no []:*?/\\, no blanks or middle dots at its ends (a list's title
// reads " · ASORTYMENT · "), at most 31 characters; empty when nothing is left.
QString sheetNameOf(const QString &name)
{
    QString n = name;
    n.remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")));
    const auto edge = [](QChar c) { return c.isSpace() || c == QChar(0xB7) || c == u'\''; };
    while (!n.isEmpty() && edge(n.front()))
        n.remove(0, 1);
    while (!n.isEmpty() && edge(n.back()))
        n.chop(1);
    // The cut at 31 may leave a blank at the end, hence the second trimming: 30 letters, a blank
    // and another word become the 30 letters.
    return n.left(31).trimmed();
}

}   // namespace

XlsxWriter::XlsxWriter(const QString &fileName, const QString &sheetName) : d(std::make_unique<Private>())
{
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook_options options{};
    // With the whole sheet kept in memory, cells may be written in any row order.
    options.constant_memory = LXW_FALSE;
    d->book = workbook_new_opt(path.constData(), &options);
    if (!d->book) {
        d->failure = QStringLiteral("nie można utworzyć skoroszytu");
        return;
    }
    const QByteArray sheet = sheetNameOf(sheetName).toUtf8();
    // A null name lets the library name the sheet itself.
    d->sheet = workbook_add_worksheet(d->book, sheet.isEmpty() ? nullptr : sheet.constData());
    if (!d->sheet)
        d->failure = QStringLiteral("nie można dodać arkusza");
}

XlsxWriter::~XlsxWriter()
{
    // close() leaves the book null, so it is not closed twice. The pictures are still alive here,
    // since d is destroyed after this body.
    if (d->book)
        workbook_close(d->book);
}

bool XlsxWriter::ok() const
{
    // False after close() too, which clears the sheet: a late write does nothing instead of
    // reaching a freed book.
    return d->sheet && d->failure.isEmpty() && d->status == LXW_NO_ERROR;
}

void XlsxWriter::setColumnWidth(int column, double characters)
{
    if (ok())
        d->check(worksheet_set_column(d->sheet, lxw_col_t(column), lxw_col_t(column), characters, nullptr));
}

void XlsxWriter::setRowHeight(int row, double points)
{
    if (ok())
        d->check(worksheet_set_row(d->sheet, lxw_row_t(row), points, nullptr));
}

void XlsxWriter::writeText(int row, int column, const QString &text, const CellFormat &format)
{
    if (ok())
        d->check(worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(column), cellText(text, row).constData(),
                                        d->format(format)));
}

void XlsxWriter::writeNumber(int row, int column, double value, const CellFormat &format)
{
    if (ok())
        d->check(worksheet_write_number(d->sheet, lxw_row_t(row), lxw_col_t(column), value, d->format(format)));
}

void XlsxWriter::insertPng(int row, int column, const QByteArray &png)
{
    if (!ok())
        return;
    // A list does not move its elements, so the bytes handed over below stay in place while more
    // pictures are added.
    d->pictures.push_back(png);
    lxw_image_options place{};
    place.x_scale = place.y_scale = 1;
    place.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
    const QByteArray &bytes = d->pictures.back();
    d->check(worksheet_insert_image_buffer_opt(d->sheet, lxw_row_t(row), lxw_col_t(column),
                                               reinterpret_cast<const unsigned char *>(bytes.constData()),
                                               size_t(bytes.size()), &place));
}

void XlsxWriter::setPageBreaks(std::vector<int> rows)
{
    if (!ok() || rows.empty())
        return;
    d->breaks.clear();
    for (const int r : rows)
        if (d->breaks.size() < 1023)
            d->breaks.push_back(lxw_row_t(r));
    d->breaks.push_back(0);   // the list's end
    d->check(worksheet_set_h_pagebreaks(d->sheet, d->breaks.data()));
}

bool XlsxWriter::close(QString *error)
{
    // The earliest failure wins: the constructor's, then the first failed write, then the closing
    // itself.
    QString reason = d->failure;
    if (reason.isEmpty() && d->status != LXW_NO_ERROR)
        reason = QString::fromUtf8(lxw_strerror(d->status));
    if (d->book) {
        // The library frees the book even when the closing fails, so both pointers are dropped
        // whatever the result.
        const lxw_error closed = workbook_close(d->book);
        d->book = nullptr;
        d->sheet = nullptr;
        if (reason.isEmpty() && closed != LXW_NO_ERROR)
            reason = QString::fromUtf8(lxw_strerror(closed));
    }
    if (error && !reason.isEmpty())
        *error = reason;
    return reason.isEmpty();
}

}   // namespace vyn::rtl
