// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignDialogs.h"

#include "DialogExec.h"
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

#include <algorithm>

#include <memory>
#include <vector>

namespace vyn::report::detail {

namespace {

// A modal form of labelled fields with OK and Cancel. It owns the fields: read them before
// it goes.
class FormDialog
{
public:
    // Adding a field to the layout makes the dialog its parent. Callers create the fields without
    // one and must not delete them afterwards.
    FormDialog(QWidget *parent, const QString &title, const QList<QPair<QString, QWidget *>> &fields) : m_dialog(parent)
    {
        m_dialog.setWindowTitle(title);
        auto *form = new QFormLayout(&m_dialog);
        for (const auto &[label, field] : fields)
            form->addRow(label, field);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &m_dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &m_dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &m_dialog, &QDialog::reject);
        form->addRow(buttons);
    }

    // True when accepted.
    bool exec() { return rtl::execDialog(m_dialog) == QDialog::Accepted; }

private:
    // Held by value: it goes with the form and takes the fields along, so results are read while
    // the form is in scope.
    QDialog m_dialog;
};

}   // namespace

// Range and decimals come before the value. With the defaults of 99.99 and two decimals, a width
// of 210 would be cut off. The box rounds what it is given, so 37.7953 reads back as 37.8.
QDoubleSpinBox *spinField(double value, double min, double max)
{
    auto *box = new QDoubleSpinBox;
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

// Works on widgets filled from value and writes back after OK, so Cancel leaves the page
// untouched. The sizes are in millimetres.
bool editPage(QWidget *parent, Page &value)
{
    auto *paper = new QComboBox;
    paper->setObjectName(QStringLiteral("cbPapier"));
    // The text is Qt's key for the size, by which the current one is found below; the id travels
    // as item data and is read on OK.
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        paper->addItem(QPageSize::key(id), QVariant::fromValue(int(id)));
    paper->addItem(QStringLiteral("Własny"), QVariant::fromValue(int(QPageSize::Custom)));
    const bool custom = value.pageSize.id() == QPageSize::Custom;
    // The custom entry is added last and has its own label instead of a key, so it is chosen by
    // position.
    paper->setCurrentIndex(custom ? paper->count() - 1 : std::max(0, paper->findText(value.pageSize.key())));
    // The size of custom paper, portrait.
    const QSizeF mm = value.pageSize.size(QPageSize::Millimeter);
    auto *paperWidth = spinField(mm.width(), 10, 10000);
    paperWidth->setObjectName(QStringLiteral("edSzerokoscPapieru"));
    auto *paperHeight = spinField(mm.height(), 10, 10000);
    paperHeight->setObjectName(QStringLiteral("edWysokoscPapieru"));
    // Captures the pointers by value, since the connection keeps a copy of the lambda. The size
    // boxes can be edited for custom paper only.
    const auto enableSize = [=] {
        const bool own = paper->currentData().toInt() == int(QPageSize::Custom);
        paperWidth->setEnabled(own);
        paperHeight->setEnabled(own);
    };
    // Called once by hand: the index was set before the connection, so no signal comes for the
    // starting state.
    enableSize();
    QObject::connect(paper, &QComboBox::currentIndexChanged, paper, enableSize);
    auto *orientation = new QComboBox;
    orientation->addItems({QStringLiteral("pionowa"), QStringLiteral("pozioma")});
    orientation->setCurrentIndex(value.orientation == QPageLayout::Landscape ? 1 : 0);
    const QMarginsF m = value.margins;
    // Left, top, right, bottom, the order in which QMarginsF takes them on the way back.
    QDoubleSpinBox *margins[] = {spinField(m.left(), 0, 500), spinField(m.top(), 0, 500), spinField(m.right(), 0, 500),
                                 spinField(m.bottom(), 0, 500)};
    auto *exMargin = spinField(value.exMargin, 0, 10000);
    exMargin->setObjectName(QStringLiteral("edMarginesDodatkowy"));
    auto *pageName = lineField(value.name);
    // From here the form owns every field above.
    FormDialog form(parent, QStringLiteral("Opcje strony"),
                    {{QStringLiteral("Nazwa"), pageName},
                     {QStringLiteral("Papier"), paper},
                     {QStringLiteral("Szerokość papieru [mm]"), paperWidth},
                     {QStringLiteral("Wysokość papieru [mm]"), paperHeight},
                     {QStringLiteral("Orientacja"), orientation},
                     {QStringLiteral("Margines lewy [mm]"), margins[0]},
                     {QStringLiteral("Margines górny [mm]"), margins[1]},
                     {QStringLiteral("Margines prawy [mm]"), margins[2]},
                     {QStringLiteral("Margines dolny [mm]"), margins[3]},
                     {QStringLiteral("Pole wolne od wiersza"), exMargin}});
    if (!form.exec())
        return false;
    const int id = paper->currentData().toInt();
    // ExactMatch keeps a typed size that is merely close to a standard one, such as 210.5 x 297,
    // from being replaced by it.
    value.pageSize = id == int(QPageSize::Custom) ? QPageSize(QSizeF(paperWidth->value(), paperHeight->value()),
                                                              QPageSize::Millimeter, QString(), QPageSize::ExactMatch)
                                                  : QPageSize(QPageSize::PageSizeId(id));
    // Index 1 is "pozioma", so the order of the two items matters here.
    value.orientation = orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    value.margins = QMarginsF(margins[0]->value(), margins[1]->value(), margins[2]->value(), margins[3]->value());
    value.exMargin = exMargin->value();
    value.name = pageName->text().trimmed();
    return true;
}

namespace {

// One bit for each kind, so a set of kinds fits in an int: the kind with value 3 gives 8.
// Membership is then a single & test.
constexpr int kind(BandKind k)
{
    return 1 << int(k);
}
constexpr int kDataBands = kind(BandKind::MasterData) | kind(BandKind::DetailData);
constexpr int kHeaders = kind(BandKind::Header) | kind(BandKind::GroupHeader);
constexpr int kFooters = kind(BandKind::Footer) | kind(BandKind::GroupFooter);
// All bits set, so it matches kinds added later as well.
constexpr int kAllBands = ~0;

// The flags of a band with the kinds they apply to.
const struct
{
    const char *label;
    // A pointer to member lets one loop load and store the flags of any band; a new flag needs
    // just a row in the table.
    bool Band::*flag;
    int kinds;
} kBandFlags[] = {
    {"Rozwijanie", &Band::drillDown, kind(BandKind::GroupHeader)},
    {"Rozwinięte", &Band::expanded, kind(BandKind::GroupHeader)},
    {"Powtarzaj na każdej stronie", &Band::reprintOnNewPage, kHeaders},
    {"Razem z danymi", &Band::keepWithData, kind(BandKind::Header)},
    {"Drukuj bez szczegółów", &Band::printIfDetailEmpty, kDataBands},
    {"Rozciąganie", &Band::stretch, kAllBands},
    {"Razem na stronie", &Band::keepTogether, kAllBands},
    {"Od nowej strony", &Band::startNewPage, kAllBands},
    {"Numeruj strony od nowa", &Band::resetPageNumbers, kind(BandKind::GroupHeader)},
    {"Widoczne", &Band::visible, kAllBands},
};

// The empty entry in front stands for no choice. An editable box also takes a name that is not in
// the list, which is why setEditable() comes before setCurrentText(); a fixed one can select just
// what it lists.
QComboBox *bandChoice(const QStringList &items, const QString &value, bool editable = true)
{
    auto *box = new QComboBox;
    box->setEditable(editable);
    box->addItems(QStringList{QString()} + items);
    box->setCurrentText(value);
    return box;
}

}   // namespace

// Creates the fields for every kind of band and shows those that apply to this one. The code after
// OK can then read them all without asking for the kind again.
bool editBand(QWidget *parent, Band &value, const QStringList &dataNames, const QStringList &bandNames)
{
    auto *bandName = lineField(value.name);
    auto *bandHeight = spinField(value.height, 0, 100000);
    auto *dataSet = bandChoice(dataNames, value.dataName, false);
    dataSet->setObjectName(QStringLiteral("cbDane"));
    auto *headerOf = bandChoice(bandNames, value.headerOf);
    headerOf->setObjectName(QStringLiteral("cbNaglowekPasma"));
    auto *footerOf = bandChoice(bandNames, value.footerOf);
    footerOf->setObjectName(QStringLiteral("cbStopkaPasma"));
    auto *level = new QSpinBox;
    level->setObjectName(QStringLiteral("edPoziom"));
    level->setRange(0, 9);
    // Shown in place of the lowest value, so a level of 0 reads as this text.
    level->setSpecialValueText(QStringLiteral("według rodzaju"));
    level->setValue(value.level);
    auto *condition = lineField(value.condition);
    condition->setObjectName(QStringLiteral("edWarunek"));
    auto *outline = lineField(value.outlineText);
    // Only the fields of the band's kind.
    const struct
    {
        const char *label;
        QWidget *field;
        int kinds;
    } fields[] = {
        {"Nazwa", bandName, kAllBands},
        {"Wysokość", bandHeight, kAllBands},
        {"Dane", dataSet, kDataBands},
        {"Poziom", level, kDataBands},
        {"Nagłówek pasma", headerOf, kHeaders},
        {"Stopka pasma", footerOf, kFooters},
        {"Warunek grupy", condition, kind(BandKind::GroupHeader)},
        {"Tekst konspektu", outline, kAllBands},
    };
    QList<QPair<QString, QWidget *>> shown;
    // Owns the fields left out of the form, which have no parent to delete them. They must live
    // until the end, since they are read after OK as well.
    std::vector<std::unique_ptr<QWidget>> unused;
    for (const auto &f : fields) {
        // For a header band the "Dane" row gives 0, as its mask holds the data kinds alone, so
        // that field goes to unused.
        if (f.kinds & kind(value.kind))
            shown.append({QString::fromUtf8(f.label), f.field});
        else
            unused.emplace_back(f.field);
    }
    // Runs parallel to kBandFlags: box i belongs to row i, shown or not. The store loop relies on
    // that.
    std::vector<QCheckBox *> flags;
    for (const auto &f : kBandFlags) {
        flags.push_back(checkField(value.*f.flag, QString::fromUtf8(f.label)));
        if (f.kinds & kind(value.kind))
            shown.append({QString(), flags.back()});
        else
            unused.emplace_back(flags.back());
    }
    FormDialog form(parent, QStringLiteral("Właściwości pasma"), shown);
    if (!form.exec())
        return false;
    // Fields that were not shown are stored too, from what they were loaded with.
    value.name = bandName->text().trimmed();
    value.height = bandHeight->value();
    value.dataName = dataSet->currentText();
    value.level = level->value();
    value.headerOf = headerOf->currentText().trimmed();
    value.footerOf = footerOf->currentText().trimmed();
    value.condition = condition->text();
    value.outlineText = outline->text();
    for (size_t i = 0; i < flags.size(); ++i)
        value.*kBandFlags[i].flag = flags[i]->isChecked();
    return true;
}

// Changes value on OK only. The copies box holds 1 to 999, so a stored 0 would show and be saved
// as 1.
bool editOptions(QWidget *parent, ReportOptions &value)
{
    auto *description = lineField(value.description);
    auto *twoPass = checkField(value.twoPass);
    auto *copies = new QSpinBox;
    copies->setRange(1, 999);
    copies->setValue(value.copies);
    FormDialog form(parent, QStringLiteral("Opcje raportu"),
                    {{QStringLiteral("Opis"), description},
                     {QStringLiteral("Dwa przebiegi"), twoPass},
                     {QStringLiteral("Liczba kopii"), copies}});
    if (!form.exec())
        return false;
    value.description = description->text();
    value.twoPass = twoPass->isChecked();
    value.copies = copies->value();
    return true;
}

// Edits the list as text and builds it anew on OK, so lines can be added, removed and reordered
// freely. Cancel leaves the list as it was.
bool editVariables(QWidget *parent, QList<Variable> &variables)
{
    // One "category;name" a line.
    QStringList lines;
    for (const Variable &v : variables)
        lines << v.category + QLatin1Char(';') + v.name;
    auto *edit = new QPlainTextEdit(lines.join(QLatin1Char('\n')));
    FormDialog form(parent, QStringLiteral("Zmienne"), {{QStringLiteral("Kategoria;nazwa"), edit}});
    if (!form.exec())
        return false;
    variables.clear();
    for (const QString &l : edit->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString category = l.section(QLatin1Char(';'), 0, 0).trimmed();
        // Everything after the first semicolon is the name: "A;B;C" gives category A and name
        // "B;C".
        const QString variable = l.section(QLatin1Char(';'), 1).trimmed();
        // A line without a semicolon has no name and is dropped. An empty category is kept: ";B"
        // gives B under "".
        if (!variable.isEmpty())
            variables.append({category, variable});
    }
    return true;
}

// One check box for each name in dataNames, ticked when it is in chosen.
bool editDataSets(QWidget *parent, QStringList &chosen, const QStringList &dataNames)
{
    QList<QPair<QString, QWidget *>> fields;
    std::vector<QCheckBox *> boxes;
    for (const QString &data : dataNames) {
        boxes.push_back(checkField(chosen.contains(data)));
        fields.append({data, boxes.back()});
    }
    FormDialog form(parent, QStringLiteral("Dane raportu"), fields);
    if (!form.exec())
        return false;
    // The result follows the order of dataNames: C, A chosen from A, B, C comes back as A, C. A
    // chosen name that dataNames lacks is gone after OK.
    chosen.clear();
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            chosen << dataNames[int(i)];
    return true;
}

}   // namespace vyn::report::detail
