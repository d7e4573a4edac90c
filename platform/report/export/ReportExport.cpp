// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportExport.h"

#include "DialogExec.h"
#include "ExportWriters.h"
#include "FileDialog.h"
#include "Paths.h"
#include "StagedFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>
#include <array>
#include <map>

namespace vyn::report {

namespace {

// Turns a prepared report into files: a registry maps a numeric code to the writer for that
// format, and exportReport runs the job. Control passes from the code to its writer, through an
// optional dialog that edits the file name and the writer's options, to ReportExporter::write,
// which has the writer fill temporary files and only then puts them in place. The registry and the
// dialog function belong to the whole process, so a change to either affects later exports too.
// The detail functions offer writers the report as rows, columns, images or a flowing text
// document.
constexpr std::array<const char *, 15> kNames = {"SIMPLE_TXT", "TXT",  "CSV", "RTF",  "PDF", "ODS",  "ODT", "XLS",
                                                 "XML",        "HTML", "BMP", "JPEG", "GIF", "TIFF", "MAIL"};

using Registry = std::map<int, std::unique_ptr<ReportExporter>>;

// Built on the first call, so a registration made during another file's static initialisation
// still finds a filled map. The map owns the writers.
Registry &registry()
{
    static Registry writers = [] {
        Registry r;
        // A plain array, because an initializer list would only allow copying its elements and a
        // unique_ptr can only be moved.
        std::unique_ptr<ReportExporter> all[] = {detail::makeTextExporter(),
                                                 detail::makeCsvExporter(),
                                                 detail::makeRtfExporter(),
                                                 detail::makePdfExporter(),
                                                 detail::makeOdsExporter(),
                                                 detail::makeOdtExporter(),
                                                 detail::makeXlsxExporter(),
                                                 detail::makeXmlExporter(),
                                                 detail::makeHtmlExporter(),
                                                 detail::makeImageExporter(ExportBmp),
                                                 detail::makeImageExporter(ExportJpeg),
                                                 detail::makeImageExporter(ExportGif)};
        // The key comes from the writer itself; were two to report the same code, the later one in
        // the array would stay.
        for (auto &writer : all) {
            const int code = writer->code();
            r[code] = std::move(writer);
        }
        return r;
    }();
    return writers;
}

ExportDialogFunction &dialogFunction()
{
    // Empty until setExportDialogFunction fills it; exportReport takes empty as a request for
    // defaultExportDialog.
    static ExportDialogFunction function;
    return function;
}

// A name without an extension gets the writer's.
QString withExtension(const QString &path, const QString &extension)
{
    // The suffix is whatever follows the last dot: "raport" with "csv" becomes "raport.csv", while
    // "raport.v2" is kept as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + extension : path;
}

// Reserves a temporary file beside each target (vyn::rtl::StagedFile: a killed run's files are
// removed at the next start); the writers write them by path.
class Staging
{
public:
    // Appends one file and one path per target, in the order given, so index i means the same
    // document in the targets, m_paths and m_files. Stops at the first target that cannot be
    // opened, with the reason in `error`.
    bool stage(const QStringList &targets, QString &error)
    {
        for (const QString &target : targets) {
            // The mode asked for is 0644: the owner reads and writes, the group and others only
            // read.
            auto file = std::make_unique<vyn::rtl::StagedFile>(target,
                                                               QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            QString reason;
            if (!file->open(&reason)) {
                error = detail::writeError(target, reason);
                return false;
            }
            // Only the reserved path is needed from here on. The handle is closed before a writer
            // opens the same path, since on Windows an open handle can block that.
            file->device()->close();
            m_paths << file->stagingPath();
            m_files.push_back(std::move(file));
        }
        return true;
    }

    const QStringList &staged() const { return m_paths; }

    // All files or none: each replaces its target in one step; a target that cannot be replaced
    // undoes the ones already in place.
    bool commit(const QStringList &targets, QString &error)
    {
        QStringList placed;
        for (qsizetype i = 0; i < targets.size(); ++i) {
            QString reason;
            if (!m_files.at(std::size_t(i))->commit(&reason)) {
                error = detail::writeError(targets.at(i), reason);
                for (const QString &done : std::as_const(placed))
                    QFile::remove(done);
                return false;
            }
            placed << targets.at(i);
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<vyn::rtl::StagedFile>> m_files;
    QStringList m_paths;
};

}   // namespace

// Codes count from 1 and follow the order of kNames: 1 gives "SIMPLE_TXT", 3 gives "CSV", while 0
// and 16 give an empty string. Reordering the table would therefore change what the codes mean.
QString exportName(int code)
{
    return code >= 1 && code <= int(kNames.size()) ? QString::fromLatin1(kNames[std::size_t(code - 1)]) : QString();
}

// The inverse of exportName, case-sensitive: "PDF" stands at index 4 and gives 5, "pdf" gives 0.
// No name has the code 0, so it can serve as "unknown".
int exportCode(const QString &name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i]))
            return int(i) + 1;
    return 0;
}

ReportExporter::~ReportExporter() = default;

// The default is one file for the whole report, so the report itself is not looked at. The list
// returned here decides how many files write() stages.
QStringList ReportExporter::targets(const PreparedReport &, const QString &path) const
{
    return {withExtension(path, extension())};
}

// Works in a fixed order: the final names, a temporary file for each, the writer's output, then
// the commit. Leaving before the commit keeps the targets as they were.
bool ReportExporter::write(const PreparedReport &report, const QString &path, QString &error)
{
    error.clear();
    if (path.trimmed().isEmpty()) {
        error = QStringLiteral("Nie podano nazwy pliku.");
        return false;
    }
    const QStringList files = targets(report, path);
    Staging staging;
    if (!staging.stage(files, error))
        return false;
    // The writer fills the staged paths and also gets the final names in the same order. Its error
    // text is used as the reason inside the full message; if it left none, a general one stands
    // in, and the first target is the file named.
    if (!writeFiles(report, staging.staged(), files, error)) {
        error = detail::writeError(files.value(0), error.isEmpty() ? QStringLiteral("błąd zapisu") : error);
        return false;
    }
    return staging.commit(files, error);
}

// The pointer is borrowed from the registry, null for a code without a writer. After
// registerExporter replaces that writer, it lives only as long as the caller keeps the one handed
// back.
ReportExporter *exporter(int code)
{
    const auto it = registry().find(code);
    return it == registry().end() ? nullptr : it->second.get();
}

std::unique_ptr<ReportExporter> registerExporter(std::unique_ptr<ReportExporter> writer)
{
    if (!writer)
        return nullptr;
    // A code not seen before creates an empty slot here, so the swap then returns null. Otherwise
    // the caller receives the former writer and can register it again to restore it.
    std::unique_ptr<ReportExporter> &slot = registry()[writer->code()];
    std::swap(slot, writer);
    return writer;
}

// Returns the former function so that a caller can put it back; passing an empty one brings back
// the built-in dialog.
ExportDialogFunction setExportDialogFunction(ExportDialogFunction function)
{
    ExportDialogFunction previous = std::move(dialogFunction());
    dialogFunction() = std::move(function);
    return previous;
}

// Runs modally and returns true on acceptance. On cancel neither fileName nor the writer's options
// have been touched.
bool defaultExportDialog(ReportExporter &writer, QString &fileName, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(writer.title());
    dialog.setMinimumWidth(460);
    auto *form = new QFormLayout(&dialog);
    auto *file = new QLineEdit(fileName, &dialog);
    auto *browse = new QPushButton(QStringLiteral("..."), &dialog);
    browse->setFixedWidth(32);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        rtl::FileDialogRequest request;
        request.mode = rtl::FileDialogRequest::Mode::Save;
        request.parent = &dialog;
        request.caption = writer.title();
        request.fileName = file->text();
        request.filter = writer.fileFilter();
        request.confirmOverwrite = false;
        // An empty answer means nothing was picked, so the name already typed stays.
        const QString chosen = rtl::fileDialog(request);
        if (!chosen.isEmpty())
            file->setText(chosen);
    });
    auto *row = new QHBoxLayout;
    row->addWidget(file, 1);
    row->addWidget(browse);
    form->addRow(QStringLiteral("Plik:"), row);

    // Each option edited on a copy; written back on acceptance only.
    std::vector<std::function<void()>> apply;
    for (const ExportOption &option : writer.options()) {
        if (auto *flag = std::get_if<bool *>(&option.value)) {
            auto *box = new QCheckBox(option.caption, &dialog);
            box->setChecked(**flag);
            form->addRow(box);
            // Copies the pointer to the writer's field rather than referring to `option`, which is
            // gone by the time the step runs.
            apply.push_back([box, target = *flag] { *target = box->isChecked(); });
        } else if (auto *number = std::get_if<int *>(&option.value)) {
            auto *spin = new QSpinBox(&dialog);
            // The range must come before the value: a new spin box allows 0 to 99 and would cut
            // 300 down to 99.
            spin->setRange(option.minimum, option.maximum);
            spin->setValue(**number);
            form->addRow(option.caption, spin);
            apply.push_back([spin, target = *number] { *target = spin->value(); });
        } else if (auto *text = std::get_if<QString *>(&option.value)) {
            auto *edit = new QLineEdit(**text, &dialog);
            form->addRow(option.caption, edit);
            apply.push_back([edit, target = *text] { *target = edit->text(); });
        }
    }
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("Zapisz"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    // Set by hand for the starting name, because textChanged reports only later edits.
    ok->setEnabled(!fileName.trimmed().isEmpty());
    QObject::connect(file, &QLineEdit::textChanged, ok,
                     [ok](const QString &t) { ok->setEnabled(!t.trimmed().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (rtl::execDialog(dialog) != QDialog::Accepted)
        return false;
    // The steps below read the widgets, so they have to run while the dialog still exists.
    fileName = file->text().trimmed();
    for (const auto &step : apply)
        step();
    return true;
}

// Returns true once the files are in place. `error`, if given, is set on every outcome: a
// dismissed dialog leaves it empty with a false result, which tells it apart from a missing writer
// or a failed write. `written` is set on success only.
bool exportReport(const PreparedReport &report, int code, const ExportRequest &request, QString *error,
                  QString *written)
{
    QString message;
    ReportExporter *writer = exporter(code);
    bool done = false;
    if (!writer)
        message = QStringLiteral("Brak eksportu w formacie %1.")
                      .arg(exportName(code).isEmpty() ? QString::number(code) : exportName(code));
    else {
        if (!request.title.isEmpty())
            writer->setDocumentTitle(request.title);
        // A file with no folder goes to the user's documents, never where the program runs.
        QString fileName = request.fileName.isEmpty() && request.showDialog
            ? vyn::rtl::documentsFilePath(request.title, writer->extension())
            : request.fileName;
        // Without the dialog the export goes straight on. With it, the installed function or the
        // default may change fileName through the reference.
        const bool go = !request.showDialog
            || (dialogFunction() ? dialogFunction()(*writer, fileName, request.parent)
                                 : defaultExportDialog(*writer, fileName, request.parent));
        // An empty name is left empty so that write() refuses it; joined to the folder it would
        // turn into the folder's own path.
        if (go && QFileInfo(fileName).isRelative() && !fileName.isEmpty())
            fileName = QDir(vyn::rtl::documentsFolder()).filePath(fileName);
        done = go && writer->write(report, fileName, message);
        if (done && written)
            *written = fileName;
    }
    if (error)
        *error = message;
    return done;
}

// ---------------------------------------------------------------------------------------
// Shared by the writers.

namespace detail {

// Groups each sheet's objects into rows by their top edge, sheets in order, rows from top to
// bottom. Empty texts and null pictures are dropped, and pictures and barcodes count only when
// `pictures` is set. The rows hold pointers into `report`, so it must outlive them unchanged.
QList<ObjectRow> objectRows(const PreparedReport &report, bool pictures)
{
    QList<ObjectRow> rows;
    for (int s = 0; s < report.pageCount(); ++s) {
        std::map<qint64, ObjectRow> byTop;   // tops in hundredths of a unit
        for (const PlacedMemo &memo : report.sheets.at(s).memos) {
            const bool text = memo.kind() == ObjectKind::Text && !memo.text.isEmpty();
            const bool picture = pictures
                && ((memo.kind() == ObjectKind::Picture && !memo.picture().isNull())
                    || memo.kind() == ObjectKind::Barcode);
            if (!text && !picture)
                continue;
            // Rounding absorbs small differences: tops of 12.341 and 12.344 both give key 1234 and
            // share a row, 12.346 gives 1235 and starts the next.
            ObjectRow &row = byTop[qRound64(memo.rect.top() * 100)];
            row.sheet = s;
            row.top = memo.rect.top();
            row.memos << &memo;
        }
        for (auto &[top, row] : byTop) {
            // Left to right within the row; objects with equal left edges keep the order they have
            // on the sheet.
            std::stable_sort(row.memos.begin(), row.memos.end(),
                             [](const PlacedMemo *a, const PlacedMemo *b) { return a->rect.left() < b->rect.left(); });
            rows << std::move(row);
        }
    }
    return rows;
}

// The distinct left edges over all the rows, ascending, with the same rounding to hundredths as
// the row tops. The first edge met for a key is the one kept.
QList<double> columnEdges(const QList<ObjectRow> &rows)
{
    std::map<qint64, double> edges;
    for (const ObjectRow &row : rows)
        for (const PlacedMemo *memo : row.memos)
            edges.emplace(qRound64(memo->rect.left() * 100), memo->rect.left());
    QList<double> result;
    for (const auto &entry : edges)
        result << entry.second;
    return result;
}

int columnOf(const QList<double> &edges, double left)
{
    // Finds the first edge not left of the object, with half a hundredth of tolerance. With edges
    // 10, 50 and 120, a left of 50.004 gives column 1, 60 gives 2, and 200 runs past the end and
    // is held at 2. An empty list gives 0, which is not a valid index into it.
    const auto it = std::lower_bound(edges.cbegin(), edges.cend(), left - 0.005);
    return int(std::min<qsizetype>(it - edges.cbegin(), std::max<qsizetype>(0, edges.size() - 1)));
}

QImage objectImage(const PlacedMemo &memo, double dpi)
{
    // The object is drawn alone on a sheet of its own, moved to the origin, so the image covers
    // just its rectangle and the report's normal rendering does the work.
    PreparedReport single;
    Sheet sheet;
    PlacedMemo moved = memo;
    moved.rect.moveTopLeft(QPointF(0, 0));
    sheet.memos << moved;
    single.sheets << sheet;
    // A picture of an object is at most kMaxObjectImageSide pixels a side: a huge barcode or picture
    // of a hostile template is drawn smaller instead of taking minutes and gigabytes.
    const double side = std::max({memo.rect.width(), memo.rect.height(), 1.0});
    // Report units count as 96 per inch: at 192 dpi the scale is 2, and a 300 by 100 object
    // becomes 600 by 200 pixels, unless the cap asks for less. The 1.0 in `side` prevents division
    // by zero, and the sizes below are at least one pixel.
    const double scale = std::min(dpi / 96.0, kMaxObjectImageSide / side);
    QImage image(std::max(1, qCeil(memo.rect.width() * scale)), std::max(1, qCeil(memo.rect.height() * scale)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    single.render(painter, 0, scale);
    painter.end();
    return image;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString writeError(const QString &path, const QString &reason)
{
    return QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(QDir::toNativeSeparators(path), reason);
}

// QSaveFile writes to a temporary file and replaces `path` in commit(), so a failed open or a
// short write leaves the old content there.
bool writeBytes(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Builds one paragraph per object row, with tabs between the objects.
std::unique_ptr<QTextDocument> flowDocument(const PreparedReport &report, bool pictures)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    // One edit: the document lays itself out once at the end, not after each object (which made a
    // sheet of many objects quadratic).
    cursor.beginEditBlock();
    int lastSheet = -1;
    int images = 0;
    bool firstBlock = true;
    for (const ObjectRow &row : objectRows(report, pictures)) {
        QTextBlockFormat block;
        // The break goes on the first row of a new sheet, not before the very first one. A sheet
        // without rows adds no blank page.
        if (row.sheet != lastSheet && lastSheet >= 0)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        lastSheet = row.sheet;
        // A new document already has one empty block; the first row takes it over, since inserting
        // another would leave a blank paragraph at the top.
        if (firstBlock)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        firstBlock = false;
        bool first = true;
        for (const PlacedMemo *memo : row.memos) {
            // The empty format keeps the tab from taking on the underline or font of the text
            // before it.
            if (!first)
                cursor.insertText(QStringLiteral("\t"), QTextCharFormat());
            first = false;
            if (memo->kind() == ObjectKind::Text) {
                QTextCharFormat format;
                format.setFontFamilies({memo->font().family});
                format.setFontPointSize(memo->font().size);
                format.setFontWeight(memo->font().bold ? QFont::Bold : QFont::Normal);
                format.setFontItalic(memo->font().italic);
                format.setFontUnderline(memo->font().underline);
                format.setForeground(memo->font().color);
                QString text = memo->text;
                // A plain newline would start a new block and split the row; a line separator
                // breaks the line inside the same paragraph.
                text.replace(u'\n', QChar::LineSeparator);
                cursor.insertText(text, format);
            } else {
                // The counter gives each image its own resource name; a repeated name would
                // replace the earlier picture.
                const QString name = QStringLiteral("obraz%1.png").arg(++images);
                document->addResource(QTextDocument::ImageResource, QUrl(name), objectImage(*memo, 192));
                QTextImageFormat image;
                image.setName(name);
                // The bitmap is rendered at 192 dpi, up to twice the object's size in units, so
                // the display size is set explicitly to the object's own.
                image.setWidth(memo->rect.width());
                image.setHeight(memo->rect.height());
                cursor.insertImage(image);
            }
        }
    }
    cursor.endEditBlock();
    return document;
}

}   // namespace detail

}   // namespace vyn::report
