// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a prepared report into files of other formats. One writer per format code, kept for
// the whole process: the options a user picks in a writer's dialog stay for its next export.
//
//     QString error;
//     ExportRequest request;
//     request.fileName = path;
//     request.showDialog = false;
//     if (!exportReport(report.prepared(), ExportCsv, request, &error)) ... error says why
//
// A writer writes beside the target first and renames at the end: a failed export leaves no
// partial file, and an existing file of that name is replaced without a question.
// Image formats write one file per page: the given name for a one-page report, otherwise the
// name with "_" and the page number before the extension ("raport.png" -> "raport_1.png", ...).

#include "vynreport_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <variant>

class QWidget;

namespace vyn::report {

class PreparedReport;

// The codes are a contract with the callers (menus carry them as tags).
enum ExportCode {
    ExportSimpleText = 1,
    ExportText = 2,   // no writer
    ExportCsv = 3,
    ExportRtf = 4,
    ExportPdf = 5,
    ExportOds = 6,
    ExportOdt = 7,
    ExportXls = 8,   // an .xlsx workbook
    ExportXml = 9,   // Excel 2003 XML spreadsheet
    ExportHtml = 10,
    ExportBmp = 11,
    ExportJpeg = 12,
    ExportGif = 13,
    ExportTiff = 14,   // no writer
    ExportMail = 15,   // no writer here: the program hands a PDF to its e-mail logic
};

// The name of a code ("SIMPLE_TXT", "TXT", "CSV", ... "MAIL"); empty for other numbers.
VYNREPORT_EXPORT QString exportName(int code);
// The code of a name, matched exactly (upper case); 0 for an unknown name.
VYNREPORT_EXPORT int exportCode(const QString &name);

// One setting a writer's dialog offers, bound to a member of the writer's options.
struct ExportOption
{
    QString caption;
    std::variant<bool *, int *, QString *> value;
    int minimum = 0;
    int maximum = 0;
};

class VYNREPORT_EXPORT ReportExporter
{
public:
    virtual ~ReportExporter();

    virtual int code() const = 0;
    // The dialog's title, "Eksport do PDF".
    virtual QString title() const = 0;
    // The file dialog's filter, "Dokument PDF (*.pdf)".
    virtual QString fileFilter() const = 0;
    // The extension the writer adds to a name without one, "pdf".
    virtual QString extension() const = 0;
    // The writer's settings as its dialog shows them; they point into the writer.
    virtual QList<ExportOption> options() { return {}; }
    // The document's title, for a format whose properties hold one.
    virtual void setDocumentTitle(const QString & /*title*/) {}

    // Writes the report to path (empty pages are written too). False, with the reason in error,
    // when anything could not be written; then nothing of this export is left on disk.
    bool write(const PreparedReport &report, const QString &path, QString &error);
    // The files an export to path creates (several for the image formats).
    virtual QStringList targets(const PreparedReport &report, const QString &path) const;

protected:
    // Writes to the temporary paths `staged`, one per target (targets(), same order).
    virtual bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList &targets,
                            QString &error) = 0;
};

// The writer of a code; null for the codes without one (2, 14, 15 and every other number).
VYNREPORT_EXPORT ReportExporter *exporter(int code);
// Puts a writer in place of the one of its code (or adds one); the previous one is returned.
VYNREPORT_EXPORT std::unique_ptr<ReportExporter> registerExporter(std::unique_ptr<ReportExporter> writer);

struct ExportRequest
{
    QString fileName;   // proposed to the dialog; the target without one
    QString title;      // the document's title, proposed to a writer whose file keeps one
    bool showDialog = true;
    QWidget *parent = nullptr;
};

// The options-and-file dialog: true when the user accepted; fileName holds the chosen file and
// the writer's options the chosen settings. Replaceable, so that tests answer it.
using ExportDialogFunction = std::function<bool(ReportExporter &writer, QString &fileName, QWidget *parent)>;
VYNREPORT_EXPORT ExportDialogFunction setExportDialogFunction(ExportDialogFunction function);
VYNREPORT_EXPORT bool defaultExportDialog(ReportExporter &writer, QString &fileName, QWidget *parent);

// The dialog when asked (a cancelled dialog: false, no error), then the writer. False with the
// reason in error when the code has no writer or the file was not written; the file written in
// written.
VYNREPORT_EXPORT bool exportReport(const PreparedReport &report, int code, const ExportRequest &request,
                                   QString *error = nullptr, QString *written = nullptr);

}   // namespace vyn::report
