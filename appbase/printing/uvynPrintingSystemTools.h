// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynPrintingSystemTools: the registry action "PRINT_GRID". It prints what a grid or a pivot grid
// shows (a chart view: its picture on one landscape sheet under the title) through the report
// engine: the visible columns in their order, their widths scaled to the page (portrait when they
// fit, else landscape), as many pages as the rows need with the column titles on each, the title
// on the first page and the page number at the left of every page's footer, shown in the
// maximised modal preview "Podgląd wydruku" (the report engine's preview, with printing and the
// report engine's export formats). One instance per process, registered by the main program:
//     IF->ActReg(QStringLiteral("PRINT_GRID"), vynNew<TvynPrintingSystemTools>());
// Callers:
//     TvynParametry p;
//     p.Obiekty.Ins(QStringLiteral("COMPONENT"), grid);   // TxPrintableGrid, QTableView, GridControl, GridTableView, TxPrintablePivot or GridChartView
//     p.InsOvr(QStringLiteral("TYT"), title);
//     p.InsOvr(QStringLiteral("PRINTING_ENABLED"), QStringLiteral("1"));  // grids: printing is offered only then
//     IF->Exe(QStringLiteral("PRINT_GRID"), &p);                         // always true
// A grid print offers printing, export and page setup only when PRINTING_ENABLED allows; a pivot
// print adds printing, export, page setup, print styles and margins to the commands the previous
// print left.

#include "pkgAppBase_export.h"
#include "uvynAction.h"

#include <QDialog>
#include <QFlags>
#include <QMarginsF>
#include <memory>

class QAction;
class TxPrintableGrid;

namespace vyn::report {
class PreparedReport;
class ReportPreview;
}   // namespace vyn::report

// A pivot grid as the action prints it: its cells as a grid, with or without the data fields.
class PKGAPPBASE_EXPORT TxPrintablePivot
{
public:
    virtual ~TxPrintablePivot();
    virtual std::unique_ptr<TxPrintableGrid> printableGrid(bool withDataFields) const = 0;
};

// The print preview of every grid print: the report engine's preview with zoom and page moves,
// and only the commands it is given; an export proposes the title as the file name in the
// user's documents folder.
class PKGAPPBASE_EXPORT TvynPodgladWydruku : public QDialog
{
    Q_OBJECT

public:
    enum Polecenie { Drukuj = 0x1, UstawieniaStrony = 0x2, StyleWydruku = 0x4, Marginesy = 0x8, Eksport = 0x10 };
    Q_DECLARE_FLAGS(Polecenia, Polecenie)

    // The report must outlive the window; margins (millimetres) are what the margin guides show.
    TvynPodgladWydruku(const vyn::report::PreparedReport &raport, Polecenia polecenia, const QMarginsF &marginesy,
                       QWidget *parent = nullptr);
    ~TvynPodgladWydruku() override;

    Polecenia polecenia() const;
    // The command's action; null when it is not offered.
    QAction *akcja(Polecenie polecenie) const;
    vyn::report::ReportPreview *podglad() const;
    const vyn::report::PreparedReport &raport() const;
    // Writes the report in an export format (vyn::report::ExportCode) through its writer's dialog.
    void eksportuj(int kod);
    // The name an export proposes (default "Wydruk").
    void UstawNazwePliku(const QString &nazwa);

private:
    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TvynPodgladWydruku::Polecenia)

class PKGAPPBASE_EXPORT TvynPrintingSystemTools : public TvynAction
{
public:
    TvynPrintingSystemTools();
    ~TvynPrintingSystemTools() override;

    QVariant Action(TvynParametry *p) override;
    // Window settings of the preview: caption "Podgląd wydruku", maximised, system menu and help only.
    void OnBeforePreview(TvynPodgladWydruku *podglad) const;
    // The optional commands the next preview starts from.
    TvynPodgladWydruku::Polecenia Polecenia() const;

private:
    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
