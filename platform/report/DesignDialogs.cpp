// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignDialogs.h"

#include "ReportModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <vector>

namespace vyn::report::detail {

namespace {

// A modal form of labelled fields with OK and Cancel; true when accepted.
bool editForm(QWidget *parent, const QString &title, const QList<QPair<QString, QWidget *>> &fields)
{
    // exec() blocks in its own event loop until the user ends the dialog; closing the window
    // counts as Cancel.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *form = new QFormLayout(&dialog);
    for (const auto &[label, field] : fields)
        form->addRow(label, field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The button box only emits signals. Without these two connections neither button would end
    // exec().
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// The value is clamped to min..max and rounded to two decimals, so 3.14159 becomes 3.14.
QDoubleSpinBox *spinField(double value, double min, double max)
{
    auto *box = new QDoubleSpinBox;
    // The range has to be set before the value: a new QDoubleSpinBox stops at 99.99, and a height
    // of 250 set first would be cut to that.
    box->setRange(min, max);
    box->setDecimals(2);
    box->setValue(value);
    return box;
}

QCheckBox *checkField(bool value, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setChecked(value);
    return box;
}

QLineEdit *lineField(const QString &value)
{
    return new QLineEdit(value);
}

// Like the other editors here, this returns false on Cancel before the first assignment to the
// caller's object, which then stays as it was.
bool editPage(QWidget *parent, Page &value)
{
    auto *paper = new QComboBox;
    // Each entry carries its page size id as an int in the item data, so the key text serves only
    // for display and for the preselection below.
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        paper->addItem(QPageSize::key(id), QVariant::fromValue(int(id)));
    // A combo box that is not editable selects only text it already lists. A paper outside the
    // five leaves the first entry, A3, selected.
    paper->setCurrentText(QPageSize::key(value.pageSize.id()));
    auto *orientation = new QComboBox;
    orientation->addItems({QStringLiteral("pionowa"), QStringLiteral("pozioma")});
    // Index 1 stands for landscape here and in the assignment after the form, so the two entries
    // must keep their order.
    orientation->setCurrentIndex(value.orientation == QPageLayout::Landscape ? 1 : 0);
    const QMarginsF m = value.margins;
    // The order is left, top, right, bottom, as the QMarginsF constructor takes them. The form
    // rows and that constructor call pick the boxes by position, so all three places have to
    // change together.
    QDoubleSpinBox *margins[] = {spinField(m.left(), 0, 500), spinField(m.top(), 0, 500),
                                 spinField(m.right(), 0, 500), spinField(m.bottom(), 0, 500)};
    if (!editForm(parent, QStringLiteral("Opcje strony"),
                  {{QStringLiteral("Papier"), paper}, {QStringLiteral("Orientacja"), orientation},
                   {QStringLiteral("Margines lewy [mm]"), margins[0]}, {QStringLiteral("Margines górny [mm]"), margins[1]},
                   {QStringLiteral("Margines prawy [mm]"), margins[2]},
                   {QStringLiteral("Margines dolny [mm]"), margins[3]}}))
        return false;
    value.pageSize = QPageSize(QPageSize::PageSizeId(paper->currentData().toInt()));
    value.orientation = orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    value.margins = QMarginsF(margins[0]->value(), margins[1]->value(), margins[2]->value(), margins[3]->value());
    return true;
}

bool editBand(QWidget *parent, Band &value, const QStringList &dataNames)
{
    auto *bandName = lineField(value.name);
    auto *bandHeight = spinField(value.height, 0, 100000);
    auto *dataSet = new QComboBox;
    // The blank first entry stands for a band without data. It also stays selected when the band
    // names a data set that is not in the list.
    dataSet->addItems(QStringList{QString()} + dataNames);
    dataSet->setCurrentText(value.dataName);
    auto *headerOf = lineField(value.headerOf);
    auto *footerOf = lineField(value.footerOf);
    auto *condition = lineField(value.condition);
    auto *outline = lineField(value.outlineText);
    auto *drillDown = checkField(value.drillDown);
    auto *stretch = checkField(value.stretch);
    auto *keepTogether = checkField(value.keepTogether);
    auto *startNewPage = checkField(value.startNewPage);
    auto *visible = checkField(value.visible);
    if (!editForm(parent, QStringLiteral("Właściwości pasma"),
                  {{QStringLiteral("Nazwa"), bandName}, {QStringLiteral("Wysokość"), bandHeight},
                   {QStringLiteral("Dane"), dataSet}, {QStringLiteral("Nagłówek pasma"), headerOf},
                   {QStringLiteral("Stopka pasma"), footerOf}, {QStringLiteral("Warunek grupy"), condition},
                   {QStringLiteral("Tekst konspektu"), outline}, {QStringLiteral("Rozwijanie"), drillDown},
                   {QStringLiteral("Rozciąganie"), stretch}, {QStringLiteral("Razem na stronie"), keepTogether},
                   {QStringLiteral("Od nowej strony"), startNewPage}, {QStringLiteral("Widoczne"), visible}}))
        return false;
    // The layout links a header to its data band by comparing headerOf with the band's name
    // exactly, so a stray blank around either one would break the link. That is why these names
    // are trimmed.
    value.name = bandName->text().trimmed();
    value.height = bandHeight->value();
    value.dataName = dataSet->currentText();
    value.headerOf = headerOf->text().trimmed();
    value.footerOf = footerOf->text().trimmed();
    // Condition and outline text are taken as typed, with leading and trailing blanks.
    value.condition = condition->text();
    value.outlineText = outline->text();
    value.drillDown = drillDown->isChecked();
    value.stretch = stretch->isChecked();
    value.keepTogether = keepTogether->isChecked();
    value.startNewPage = startNewPage->isChecked();
    value.visible = visible->isChecked();
    return true;
}

bool editOptions(QWidget *parent, ReportOptions &value)
{
    auto *description = lineField(value.description);
    auto *twoPass = checkField(value.twoPass);
    auto *copies = new QSpinBox;
    // As with spinField(), the range comes first: a plain QSpinBox ends at 99 and would cut 150
    // copies down to it.
    copies->setRange(1, 999);
    copies->setValue(value.copies);
    if (!editForm(parent, QStringLiteral("Opcje raportu"),
                  {{QStringLiteral("Opis"), description}, {QStringLiteral("Dwa przebiegi"), twoPass},
                   {QStringLiteral("Liczba kopii"), copies}}))
        return false;
    value.description = description->text();
    value.twoPass = twoPass->isChecked();
    value.copies = copies->value();
    return true;
}

bool editVariables(QWidget *parent, QList<Variable> &variables)
{
    // One "category;name" a line.
    QStringList lines;
    for (const Variable &v : variables)
        lines << v.category + QLatin1Char(';') + v.name;
    auto *edit = new QPlainTextEdit(lines.join(QLatin1Char('\n')));
    if (!editForm(parent, QStringLiteral("Zmienne"), {{QStringLiteral("Kategoria;nazwa"), edit}}))
        return false;
    variables.clear();
    for (const QString &l : edit->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Only the first semicolon separates the two parts: "A;B;2" gives the category "A" and the
        // name "B;2". A name may therefore contain semicolons, but a category may not.
        const QString category = l.section(QLatin1Char(';'), 0, 0).trimmed();
        const QString variable = l.section(QLatin1Char(';'), 1).trimmed();
        // A line without a semicolon has an empty name and is skipped, as is one of blanks only.
        // An empty category is accepted, so ";Total" is a variable without one.
        if (!variable.isEmpty())
            variables.append({category, variable});
    }
    return true;
}

// `chosen` supplies the ticks on entry and receives the selection on OK.
bool editDataSets(QWidget *parent, QStringList &chosen, const QStringList &dataNames)
{
    QList<QPair<QString, QWidget *>> fields;
    std::vector<QCheckBox *> boxes;
    for (const QString &data : dataNames) {
        // boxes[i] belongs to dataNames[i]. The loop at the end relies on this, so no name may be
        // skipped here.
        boxes.push_back(checkField(chosen.contains(data)));
        fields.append({data, boxes.back()});
    }
    if (!editForm(parent, QStringLiteral("Dane raportu"), fields))
        return false;
    // The list is rebuilt in the order of dataNames, whatever order it had before. A name that
    // dataNames lacks has no box and drops out.
    chosen.clear();
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            chosen << dataNames[int(i)];
    return true;
}

} // namespace vyn::report::detail
