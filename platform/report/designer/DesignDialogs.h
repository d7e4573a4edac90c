// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's dialogs: page options, band properties, report options, variables and the
// report's datasets. Each edits its value in place and answers true when accepted.
// Internal to vynreport.

#include <QList>
#include <QStringList>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace vyn::report {
struct Band;
struct Page;
struct ReportOptions;
struct Variable;
}   // namespace vyn::report

namespace vyn::report::detail {

bool editPage(QWidget *parent, Page &page);
// dataNames: the datasets the form gives; bandNames: the page's bands. Shows the fields of
// the band's kind only.
bool editBand(QWidget *parent, Band &band, const QStringList &dataNames, const QStringList &bandNames);
bool editOptions(QWidget *parent, ReportOptions &options);
bool editVariables(QWidget *parent, QList<Variable> &variables);
// chosen: the datasets the template reads, from those the form gives.
bool editDataSets(QWidget *parent, QStringList &chosen, const QStringList &dataNames);

// Small field makers shared by the designer's editors.
QDoubleSpinBox *spinField(double value, double min, double max);
QCheckBox *checkField(bool value, const QString &text = {});
QLineEdit *lineField(const QString &value);

}   // namespace vyn::report::detail
