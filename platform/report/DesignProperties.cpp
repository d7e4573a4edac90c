// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignProperties.h"

#include "Barcode.h"
#include "DesignDialogs.h"
#include "ReportModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace vyn::report::detail {

namespace {

// Flags of an object and of its font the editor shows as check boxes.
const struct
{
    const char *label;
    // The member pointer lets show() and edited() reach the flag by table index. Check box i is
    // created from row i, so a new flag needs just a new row.
    bool Memo::*flag;
} kObjectFlags[] = {
    {"Zawijanie", &Memo::wordWrap}, {"Rozciąganie", &Memo::stretch}, {"Przycinanie", &Memo::clipped},
    {"Wyrażenia", &Memo::expressions}, {"Widoczny", &Memo::visible},
};
const struct
{
    const char *label;
    bool Font::*flag;
} kFontFlags[] = {
    {"Pogrubienie", &Font::bold}, {"Kursywa", &Font::italic}, {"Podkreślenie", &Font::underline},
};
const struct
{
    const char *title;
    // Horizontal flags only; edited() carries the vertical ones over from the object. The row
    // number is also the index in the combo box.
    Qt::Alignment align;
} kAlignments[] = {
    {"do lewej", Qt::AlignLeft}, {"do środka", Qt::AlignHCenter}, {"do prawej", Qt::AlignRight},
    {"wyjustuj", Qt::AlignJustify},
};

} // namespace

// No change signal is connected, so edits stay in the widgets until the button calls `apply`,
// whose owner can then fetch them through edited().
DesignProperties::DesignProperties(std::function<void()> apply, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("paWlasciwosci"));
    auto *form = new QFormLayout(this);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("edNazwa"));
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("edWyrazenie"));
    // Positions may be negative, but width and height start at 0.
    m_left = spinField(0, -100000, 100000);
    m_top = spinField(0, -100000, 100000);
    m_width = spinField(0, 0, 100000);
    m_height = spinField(0, 0, 100000);
    m_formatKind = new QComboBox;
    m_formatKind->setObjectName(QStringLiteral("cbRodzajFormatu"));
    // The index is cast to and from FormatKind, so the entries must follow the order of that
    // enum's values.
    m_formatKind->addItems({QStringLiteral("brak"), QStringLiteral("liczba"), QStringLiteral("data i czas")});
    m_format = new QLineEdit;
    m_format->setObjectName(QStringLiteral("edFormat"));
    form->addRow(QStringLiteral("Nazwa"), m_name);
    form->addRow(QStringLiteral("Tekst"), m_text);
    form->addRow(QStringLiteral("Lewa"), m_left);
    form->addRow(QStringLiteral("Góra"), m_top);
    form->addRow(QStringLiteral("Szerokość"), m_width);
    form->addRow(QStringLiteral("Wysokość"), m_height);
    form->addRow(QStringLiteral("Format"), m_formatKind);
    form->addRow(QStringLiteral("Wzór formatu"), m_format);
    m_fontName = new QLineEdit;
    m_fontName->setObjectName(QStringLiteral("edCzcionka"));
    // The lower limit keeps the size above zero, as QFont accepts only positive point sizes.
    m_fontSize = spinField(10, 0.5, 1000);
    m_fontSize->setObjectName(QStringLiteral("edRozmiar"));
    form->addRow(QStringLiteral("Czcionka"), m_fontName);
    form->addRow(QStringLiteral("Rozmiar"), m_fontSize);
    m_alignment = new QComboBox;
    for (const auto &a : kAlignments)
        m_alignment->addItem(QString::fromUtf8(a.title));
    form->addRow(QStringLiteral("Wyrównanie"), m_alignment);
    m_barcodeType = new QComboBox;
    m_barcodeType->addItems(barcodeTypes());
    form->addRow(QStringLiteral("Rodzaj kodu"), m_barcodeType);
    for (const auto &f : kFontFlags) {
        m_fontFlags.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        form->addRow(m_fontFlags.back());
    }
    for (const auto &f : kObjectFlags) {
        m_objectFlags.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        form->addRow(m_objectFlags.back());
    }
    auto *button = new QPushButton(QStringLiteral("Zastosuj"));
    button->setObjectName(QStringLiteral("btZastosuj"));
    form->addRow(button);
    // `apply` is called without a test, so it must hold a function: an empty std::function throws
    // when called.
    connect(button, &QPushButton::clicked, this, [apply = std::move(apply)] { apply(); });
}

// This name hides QWidget::show(), so a call without an argument does not compile on this type.
void DesignProperties::show(const Memo *memo)
{
    setEnabled(memo);
    // A default Memo stands in for null, so that one path resets every field and nothing of the
    // previous object stays on display.
    const Memo shown = memo ? *memo : Memo();
    m_name->setText(shown.name);
    m_text->setPlainText(shown.text);
    m_left->setValue(shown.left);
    m_top->setValue(shown.top);
    m_width->setValue(shown.width);
    m_height->setValue(shown.height);
    m_formatKind->setCurrentIndex(int(shown.format.kind));
    m_format->setText(shown.format.pattern);
    m_fontName->setText(shown.font.family);
    m_fontSize->setValue(shown.font.size);
    // Left is the fallback when no horizontal flag is set. Since the flags are tested as bits,
    // AlignRight with AlignVCenter still finds row 2.
    m_alignment->setCurrentIndex(0);
    for (int i = 0; i < int(std::size(kAlignments)); ++i)
        if (shown.alignment & kAlignments[i].align)
            m_alignment->setCurrentIndex(i);
    m_barcodeType->setCurrentText(shown.barcodeType);
    m_barcodeType->setEnabled(shown.kind == ObjectKind::Barcode);
    for (size_t i = 0; i < m_fontFlags.size(); ++i)
        m_fontFlags[i]->setChecked(shown.font.*kFontFlags[i].flag);
    for (size_t i = 0; i < m_objectFlags.size(); ++i)
        m_objectFlags[i]->setChecked(shown.*kObjectFlags[i].flag);
}

// Starts from a copy, so properties without a widget here, such as rotation and frame, pass
// through unchanged.
Memo DesignProperties::edited(const Memo &memo) const
{
    Memo changed = memo;
    changed.name = m_name->text().trimmed();
    changed.text = m_text->toPlainText();
    changed.left = m_left->value();
    changed.top = m_top->value();
    changed.width = m_width->value();
    changed.height = m_height->value();
    changed.format = {FormatKind(m_formatKind->currentIndex()), m_format->text()};
    changed.font.family = m_fontName->text().trimmed();
    changed.font.size = m_fontSize->value();
    // The vertical bits come from the original and the horizontal ones from the combo box:
    // AlignRight | AlignVCenter with the first entry chosen gives AlignLeft | AlignVCenter.
    changed.alignment = (memo.alignment & Qt::AlignVertical_Mask) | kAlignments[m_alignment->currentIndex()].align;
    // For other kinds the combo box is disabled and its selection means nothing, so the stored
    // type is kept.
    if (memo.kind == ObjectKind::Barcode)
        changed.barcodeType = m_barcodeType->currentText();
    for (size_t i = 0; i < m_fontFlags.size(); ++i)
        changed.font.*kFontFlags[i].flag = m_fontFlags[i]->isChecked();
    for (size_t i = 0; i < m_objectFlags.size(); ++i)
        changed.*kObjectFlags[i].flag = m_objectFlags[i]->isChecked();
    return changed;
}

} // namespace vyn::report::detail
