// SPDX-License-Identifier: GPL-3.0-or-later
// PDF through PreparedReport::exportPdf, with the report's outline as PDF bookmarks when asked.
// Neither the library's writer nor Qt's engine writes bookmarks, so they are appended to the
// finished file as an incremental update: the outline objects, the catalogue again with
// /Outlines, a cross-reference section and a trailer that points back to the original one.
#include "ExportWriters.h"

#include <QFile>
#include <QRegularExpression>

namespace vyn::report::detail {

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfText(const QString &text)
{
    // Each UTF-16 code unit becomes exactly four hex digits, so "A" gives 0041 and a character
    // outside the basic plane gives two groups, its surrogate pair. Hex form also means that
    // parentheses and backslashes in a title need no escaping.
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

// Nodes refer to each other by index, because pointers would break when the list grows. The entry
// pointer refers into the report's own outline, which has to outlive the list.
struct Node
{
    const OutlineEntry *entry = nullptr;
    int parent = -1;   // index in the node list; -1: the outline root
    QList<int> children;
    int count = 0;   // all descendants
};

// The last match of a pattern's first group.
QByteArray lastMatch(const QByteArray &pdf, const char *pattern)
{
    const QRegularExpression re{QString::fromLatin1(pattern)};
    const QString text = QString::fromLatin1(pdf);
    QString found;
    // Later matches overwrite earlier ones, so in a file that already has an incremental update
    // the newest trailer's values win. No match leaves an empty result, which the caller tests
    // for.
    for (auto it = re.globalMatch(text); it.hasNext();)
        found = it.next().captured(1);
    return found.toLatin1();
}

// The dictionary body of object `number` (between its outer << and >>).
QByteArray objectDictionary(const QByteArray &pdf, const QByteArray &number)
{
    // Requiring whitespace or the start of the file before the number keeps object 1 from matching
    // inside "11 0 obj".
    const QRegularExpression re(QStringLiteral("(?:^|\\s)%1 0 obj\\s*<<").arg(QString::fromLatin1(number)));
    const auto match = re.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    // Latin-1 maps each byte to one character, so a match position in the string is also a byte
    // offset in the file.
    qsizetype at = match.capturedEnd();
    const qsizetype start = at;
    // The match has already consumed the opening <<, hence the start at 1. In "<</A<</B 1>>>>" the
    // depth runs 1, 2, 1, 0 and the body returned is "/A<</B 1>>".
    int depth = 1;
    while (at + 1 < pdf.size() && depth > 0) {
        if (pdf.at(at) == '<' && pdf.at(at + 1) == '<') {
            ++depth;
            at += 2;
        } else if (pdf.at(at) == '>' && pdf.at(at + 1) == '>') {
            --depth;
            at += 2;
        } else
            ++at;
    }
    // Here `at` is just past the closing >>, so two bytes are taken off. A dictionary that never
    // closes yields an empty body.
    return depth == 0 ? pdf.mid(start, at - 2 - start) : QByteArray();
}

}   // namespace

// Everything needed is read from the finished file, the update is built in memory, and it is
// written in one go at the end. An empty outline leaves the file untouched and counts as success.
bool appendPdfOutline(const QString &path, const PreparedReport &report, QString &error)
{
    if (report.outline.isEmpty())
        return true;
    QFile file(path);
    // ReadWrite keeps the existing content, and readAll() leaves the position at the end, so the
    // write below appends.
    if (!file.open(QIODevice::ReadWrite)) {
        error = file.errorString();
        return false;
    }
    const QByteArray pdf = file.readAll();
    const QByteArray root = lastMatch(pdf, "/Root\\s+(\\d+)\\s+0\\s+R");
    const QByteArray info = lastMatch(pdf, "/Info\\s+(\\d+)\\s+0\\s+R");
    const QByteArray size = lastMatch(pdf, "/Size\\s+(\\d+)");
    const QByteArray previous = lastMatch(pdf, "startxref\\s+(\\d+)");
    const QByteArray catalog = objectDictionary(pdf, root);
    const QByteArray pagesRef = lastMatch(catalog, "/Pages\\s+(\\d+)\\s+0\\s+R");
    const QByteArray kids = lastMatch(objectDictionary(pdf, pagesRef), "/Kids\\s*\\[([^\\]]*)\\]");
    QList<QByteArray> pages;
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = ref.globalMatch(QString::fromLatin1(kids)); it.hasNext();)
        pages << it.next().captured(1).toLatin1();
    // Nothing has been written yet, so a rejected file stays as it was. /Info is optional and is
    // not tested. Comparing the page count makes sure that /Kids lists the pages directly: a
    // nested page tree would give intermediate nodes and the indices would not be sheet numbers.
    if (root.isEmpty() || size.isEmpty() || previous.isEmpty() || catalog.isEmpty()
        || pages.size() != report.pageCount()) {
        error = QStringLiteral("nieoczekiwana budowa pliku PDF");
        return false;
    }

    // The outline tree from the entries' levels.
    QList<Node> nodes;
    QList<int> top;
    QList<int> stack;
    for (const OutlineEntry &entry : report.outline) {
        // An entry can go at most one level below the one before it, so levels 0, 2, 1 are read as
        // 0, 1, 1 and the last two become siblings under the first.
        const int level = std::clamp(entry.level, 0, int(stack.size()));
        stack.resize(level);
        Node node;
        node.entry = &entry;
        node.parent = stack.isEmpty() ? -1 : stack.last();
        const int index = int(nodes.size());
        nodes << node;
        (node.parent < 0 ? top : nodes[node.parent].children) << index;
        // Every ancestor is incremented, not just the parent, because /Count here covers all
        // descendants.
        for (int p = node.parent; p >= 0; p = nodes.at(p).parent)
            ++nodes[p].count;
        stack << index;
    }

    // /Size is one more than the highest object number, so it is the first free one. With /Size 20
    // the outline root is object 20 and node 0 is object 21.
    const int first = size.toInt();
    const int outlines = first;
    auto number = [first](int node) { return QByteArray::number(first + 1 + node); };
    QByteArray update("\n");
    QList<qint64> offsets;
    // The offset is taken before the object is appended, counted from the start of the original
    // file. The order of calls matters: root, nodes, then the catalogue last, since the
    // cross-reference section relies on it.
    auto object = [&](const QByteArray &id, const QByteArray &body) {
        offsets << pdf.size() + update.size();
        update += id + " 0 obj\n<<" + body + ">>\nendobj\n";
    };
    object(QByteArray::number(outlines),
           "/Type /Outlines /First " + number(top.first()) + " 0 R /Last " + number(top.last()) + " 0 R /Count "
               + QByteArray::number(nodes.size()));
    for (int i = 0; i < nodes.size(); ++i) {
        const Node &node = nodes.at(i);
        const QList<int> &siblings = node.parent < 0 ? top : nodes.at(node.parent).children;
        const qsizetype at = siblings.indexOf(i);
        // An entry pointing outside the report is moved to the nearest existing page, which keeps
        // pages.at() in range.
        const int sheet = std::clamp(node.entry->page, 0, int(pages.size()) - 1);
        // PDF measures upwards from the bottom of the page in points, while entries measure
        // downwards in pixels at 96 an inch. On a page 842 points high, y = 96 gives 842 - 72 =
        // 770.
        const double y = report.pageLayout(sheet).fullRect(QPageLayout::Point).height() - node.entry->y * 72.0 / 96.0;
        QByteArray body = "/Title " + pdfText(node.entry->text) + " /Parent "
            + (node.parent < 0 ? QByteArray::number(outlines) : number(node.parent)) + " 0 R";
        if (at > 0)
            body += " /Prev " + number(siblings.at(at - 1)) + " 0 R";
        if (at + 1 < siblings.size())
            body += " /Next " + number(siblings.at(at + 1)) + " 0 R";
        if (!node.children.isEmpty())
            body += " /First " + number(node.children.first()) + " 0 R /Last " + number(node.children.last())
                + " 0 R /Count " + QByteArray::number(node.count);
        body += " /Dest [" + pages.at(sheet) + " 0 R /XYZ 0 " + QByteArray::number(y, 'f', 2) + " null]";
        object(number(i), body);
    }
    // Reusing the catalogue's number replaces the earlier object for readers, and copying its old
    // body keeps entries such as /Pages.
    object(root, catalog + " /Outlines " + QByteArray::number(outlines) + " 0 R /PageMode /UseOutlines ");

    const qint64 xref = pdf.size() + update.size();
    auto entry = [](qint64 offset) -> QByteArray {
        // A cross-reference entry must be exactly 20 bytes, so the padding and the space before
        // the newline are both needed.
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    };
    // There are two subsections: the catalogue alone, then the new objects, whose numbers are
    // consecutive. With first = 20 and three nodes the second header is "20 4" and the new /Size
    // is 24.
    update += "xref\n" + root + " 1\n" + entry(offsets.last());
    update += QByteArray::number(first) + ' ' + QByteArray::number(nodes.size() + 1) + '\n';
    for (qsizetype i = 0; i + 1 < offsets.size(); ++i)
        update += entry(offsets.at(i));
    update += "trailer\n<</Size " + QByteArray::number(first + nodes.size() + 1) + " /Root " + root + " 0 R";
    if (!info.isEmpty())
        update += " /Info " + info + " 0 R";
    update += " /Prev " + previous + ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    if (file.write(update) != update.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

namespace {

class PdfExporter : public ReportExporter
{
public:
    int code() const override { return ExportPdf; }
    QString title() const override { return QStringLiteral("Eksport do PDF"); }
    QString fileFilter() const override { return QStringLiteral("Dokument PDF (*.pdf)"); }
    QString extension() const override { return QStringLiteral("pdf"); }
    QList<ExportOption> options() override
    {
        // The options point into m_options, so a change made through them is what writeFiles later
        // reads.
        return {{QStringLiteral("Tytuł dokumentu:"), &m_options.title},
                {QStringLiteral("Zakładki z indeksu wydruku"), &m_options.outline}};
    }
    void setDocumentTitle(const QString &title) override { m_options.title = title; }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        if (!report.exportPdf(staged.first(), m_options.title)) {
            error = QStringLiteral("błąd zapisu PDF");
            return false;
        }
        // The outline is added only after exportPdf has produced the complete file, and to the
        // staged copy rather than the target.
        return !m_options.outline || appendPdfOutline(staged.first(), report, error);
    }

private:
    PdfOptions m_options;
};

}   // namespace

std::unique_ptr<ReportExporter> makePdfExporter()
{
    return std::make_unique<PdfExporter>();
}

}   // namespace vyn::report::detail
