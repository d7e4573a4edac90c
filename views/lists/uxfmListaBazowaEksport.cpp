// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: export of the grid to a file.
#include "uxfmListaBazowa.h"

#include "FileDialog.h"
#include "GridExport.h"
#include "GridTableView.h"
#include "MessageBox.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppInterface.h"

#include <QAction>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// Turns a menu action into an exported grid file. The action's number picks a row of a fixed
// table, which supplies both the dialog filter and the writer's format. A file name is then
// proposed, a hook or the save dialog settles the path, and the export runs on the current table
// view. An unknown number, a lacking view or an empty path ends the work before anything is
// written.
struct FormatEksportu
{
    int tag;
    const char *filtr;   // "description|pattern"
    vyn::widgets::GridExportFormat format;
};

// The spreadsheet is written as XLSX: the older native format is not in our stack.
constexpr FormatEksportu kFormaty[] = {
    {1, "Plik tekstowy (*.txt)|*.txt", vyn::widgets::GridExportFormat::Text},
    {2, "Plik HTML (*.html)|*.html", vyn::widgets::GridExportFormat::Html},
    {3, "Plik programu Excel (*.xlsx)|*.xlsx", vyn::widgets::GridExportFormat::Xlsx},
    {4, "Plik XML (*.xml)|*.xml", vyn::widgets::GridExportFormat::Xml},
};

QString domyslnyDialog(QWidget *owner, const QString &plik, const QString &filter)
{
    vyn::rtl::FileDialogRequest zadanie;
    zadanie.mode = vyn::rtl::FileDialogRequest::Mode::Save;
    zadanie.parent = owner;
    zadanie.caption = QStringLiteral("Eksportuj do pliku ...");
    zadanie.fileName = plik;
    // Keeps the part before the bar: "Plik HTML (*.html)|*.html" reaches the dialog as "Plik HTML
    // (*.html)".
    zadanie.filter = filter.section(u'|', 0, 0);
    return vyn::rtl::fileDialog(zadanie);
}

}   // namespace

void TxfmListaBazowa::miExpTXTClick(const QAction *sender)
{
    if (sender && SaRekordy() && widocznaSiatka())
        Eksportuj(sender->data().toInt());
}

void TxfmListaBazowa::Eksportuj(int format)
{
    const auto *f = std::find_if(std::begin(kFormaty), std::end(kFormaty),
                                 [format](const FormatEksportu &x) { return x.tag == format; });
    vyn::widgets::GridTableView *widok = GetTableView();
    // A tag outside 1 to 4 leaves f at the end of the table, so it has to be turned away before
    // f->format is read.
    if (f == std::end(kFormaty) || !widok)
        return;
    // Proposed: the list's name in the user's documents folder, with the format's extension.
    const QString rozszerzenie = vyn::widgets::gridExportExtension(f->format);
    const QString proponowany = vyn::rtl::documentsFilePath(getTitle(), rozszerzenie, QStringLiteral("Lista"));
    const QString filtr = QString::fromUtf8(f->filtr);
    QString plik =
        WybierzPlikEksportu ? WybierzPlikEksportu(proponowany, filtr) : domyslnyDialog(this, proponowany, filtr);
    if (plik.isEmpty())
        return;
    // The last suffix is compared without regard to case. With the extension xlsx, "a.XLSX" stays
    // as it is and "a.txt" becomes "a.txt.xlsx".
    if (QFileInfo(plik).suffix().compare(rozszerzenie, Qt::CaseInsensitive) != 0)
        plik += u'.' + rozszerzenie;
    QString blad;
    if (!vyn::widgets::exportGrid(*widok, f->format, plik, &blad, getTitle())) {
        vyn::rtl::messageBox({QString(), blad, vyn::rtl::MessageKind::Error});
        return;
    }
    vyn::rtl::showSavedFile(this, plik);
}
