// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The template designer: edits a report's design on a copy (DesignModel) and writes it back
// when closed with "OK". Pages of bands with their objects on a canvas (mouse and keyboard,
// snapped to the model's grid), a data tree of the report's datasets and the declared
// variables to drag inserts from, a property editor, the problem list of a trial run and a
// preview of it. Commands a restriction set names are disabled.
//
//     ReportDesigner designer(report, this);
//     designer.setRestrictions(restrictions);
//     if (designer.exec() == QDialog::Accepted) ...

#include "vynreport_export.h"

#include <QDialog>

#include <bitset>
#include <memory>

class QAction;
class QPoint;
class QPointF;
class QListWidget;
class QTreeWidget;

namespace vyn::report {

class DesignModel;
class Report;
class ReportPreview;

// Positions of the designer's restriction set: a set position forbids the command.
enum class DesignerCommand {
    InsertObjects = 0,
    DeletePage = 1,
    NewPage = 2,
    PageOptions = 3,
    NewReport = 4,
    OpenReport = 5,
    SaveReport = 6,
    PreviewReport = 7,
    EditVariables = 8,
    ReportOptions = 9,
    ReportData = 10,
    RecentFiles = 11,
    Script = 12,
    InternalData = 13
};
using DesignerRestrictions = std::bitset<14>;

class VYNREPORT_EXPORT ReportDesigner : public QDialog
{
    Q_OBJECT

public:
    explicit ReportDesigner(Report &report, QWidget *parent = nullptr);
    ~ReportDesigner() override;

    void setRestrictions(const DesignerRestrictions &restrictions);
    DesignModel &model() const;
    // A command's action by its object name ("actNowaStrona"); null when none.
    QAction *command(const QString &name) const;
    QWidget *canvas() const;
    // Where a point of the current page's design (report units from the printable area's
    // top-left, bands stacked by their tops) shows on the canvas.
    QPoint canvasPoint(const QPointF &designPoint) const;
    QTreeWidget *dataTree() const;
    QListWidget *problemList() const;
    ReportPreview *preview() const;

    // Runs the current design with the report's data: fills the problem list and the preview.
    void runTrial();
    // The design goes back to the report (what "OK" does).
    void applyToReport();
    // Closes without the changes, after asking when there are any.
    void reject() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::report
