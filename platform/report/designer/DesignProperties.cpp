// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignProperties.h"

#include "Barcode.h"
#include "DesignDialogs.h"
#include "Report.h"
#include "ReportData.h"
#include "ReportModel.h"

#include "FileDialog.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>
#include <tuple>

namespace vyn::report::detail {

namespace {

// Pictures larger than this are refused (the template embeds them in base64).
constexpr qint64 kPictureMaxBytes = 16 * 1024 * 1024;

// Gives each kind a bit of its own, so that a set of kinds fits in one int and is tested with &. A
// kind with the value 2 becomes 4. The value of a kind must stay below the number of bits in an
// int.
constexpr int bit(ObjectKind kind)
{
    return 1 << int(kind);
}
// These sets serve both directions: the page functions register fields with them for
// enableForKind(), and edited() tests them before reading a field back. The two uses must agree,
// or a field would accept input that edited() then ignores.
constexpr int kTextKinds = bit(ObjectKind::Text);
constexpr int kBoundKinds = bit(ObjectKind::Text) | bit(ObjectKind::Picture);
constexpr int kInsertKinds = bit(ObjectKind::Text) | bit(ObjectKind::Barcode);

// Flags of an object (with the kinds that have them) and of its font the editor shows as check boxes.
const struct
{
    const char *label;
    // A pointer to member lets show() and edited() loop over the table instead of naming each
    // flag, so a new flag needs just a new row.
    bool Memo::*flag;
    // Kinds that have the flag, as bits; ~0 has every bit set and so matches any kind.
    int kinds;
} kObjectFlags[] = {
    {"Zawijanie", &Memo::wordWrap, kTextKinds},
    {"Rozciąganie", &Memo::stretch, kTextKinds},
    {"Przycinanie", &Memo::clipped, kTextKinds},
    {"Wyrażenia", &Memo::expressions, kInsertKinds},
    {"Widoczny", &Memo::visible, ~0},
};
const struct
{
    const char *label;
    bool Font::*flag;
} kFontFlags[] = {
    {"Pogrubienie", &Font::bold},
    {"Kursywa", &Font::italic},
    {"Podkreślenie", &Font::underline},
};
// Both tables share one unnamed struct type but differ in length (4 and 3 rows), which is why
// alignIndex() takes the size as a template parameter. The combo boxes are filled in row order, so
// an index means the same in the table and in the box.
const struct
{
    const char *title;
    Qt::Alignment align;
} kAlignments[] =
    {
        {"do lewej", Qt::AlignLeft},
        {"do środka", Qt::AlignHCenter},
        {"do prawej", Qt::AlignRight},
        {"wyjustuj", Qt::AlignJustify},
},
  kVerticals[] = {
      {"do góry", Qt::AlignTop},
      {"do środka", Qt::AlignVCenter},
      {"do dołu", Qt::AlignBottom},
};
// Each side is a separate bit of Memo::frame: show() tests them one by one, and edited() joins
// them again with |.
const struct
{
    const char *label;
    int line;
} kFrameLines[] = {
    {"Lewa", FrameLeft},
    {"Górna", FrameTop},
    {"Prawa", FrameRight},
    {"Dolna", FrameBottom},
};

// Finds the first row whose bit is set in the alignment. A combined value works with both tables:
// AlignRight | AlignVCenter gives 2 in kAlignments and 1 in kVerticals. Without a matching bit the
// result is 0, so the combo box still gets a valid index.
template <size_t N, class T>
int alignIndex(Qt::Alignment alignment, const T (&table)[N])
{
    for (int i = 0; i < int(N); ++i)
        if (alignment & table[i].align)
            return i;
    return 0;
}

// The box starts without a parent; the form layout it is added to gives it one, and with it an
// owner.
QComboBox *combo(const char *id, const QStringList &items, bool editable = false)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(id));
    box->addItems(items);
    box->setEditable(editable);
    return box;
}

// Copies the field only when the editor changed it; the other object's own value plays no part in
// the decision. With a width of 120 before and 150 after, an object 80 wide becomes 150 wide; with
// 120 both times it stays at 80.
template <class O, class T>
void carryField(const O &before, const O &after, O &other, T O::*field)
{
    if (before.*field != after.*field)
        other.*field = after.*field;
}

}   // namespace

// Name, position, text, dataField and picture are not in the lists, so they stay the other
// object's own even when they were edited. A new Memo field reaches the other selected objects
// only once it is listed here.
Memo carried(const Memo &before, const Memo &after, const Memo &other)
{
    Memo result = other;
    const auto fields =
        std::make_tuple(&Memo::width, &Memo::height, &Memo::dataSet, &Memo::format, &Memo::alignment, &Memo::rotation,
                        &Memo::frame, &Memo::wordWrap, &Memo::clipped, &Memo::expressions, &Memo::stretch,
                        &Memo::visible, &Memo::fill, &Memo::frameColor, &Memo::frameWidth, &Memo::keepAspect,
                        &Memo::barcodeType, &Memo::barcodeText, &Memo::barcodeRatio);
    // The members differ in type, so they sit in a tuple rather than an array; std::apply unpacks
    // it and the fold calls carryField() for each one.
    std::apply([&](auto... field) { (carryField(before, after, result, field), ...); }, fields);
    const auto fontFields =
        std::make_tuple(&Font::family, &Font::size, &Font::bold, &Font::italic, &Font::underline, &Font::color);
    // The font is compared member by member: making several texts bold must not also give them one
    // family and size.
    std::apply([&](auto... field) { (carryField(before.font, after.font, result.font, field), ...); }, fontFields);
    return result;
}

ColorButton::ColorButton(bool allowNone, QWidget *parent) : QToolButton(parent)
{
    // Gives the button its text and icon for "no colour", so that it is not blank before the first
    // real value.
    setColor({});
    connect(this, &QToolButton::clicked, this, [this] {
        // White is just the dialog's starting point when no colour is set. Cancelling returns an
        // invalid colour, and without the check below that would clear the present one.
        const QColor picked = QColorDialog::getColor(m_color.isValid() ? m_color : Qt::white, this);
        if (picked.isValid())
            setColor(picked);
    });
    if (allowNone) {
        auto *menu = new QMenu(this);
        connect(menu->addAction(QStringLiteral("Brak")), &QAction::triggered, this, [this] { setColor({}); });
        setMenu(menu);
        // Splits the button: the main part still emits clicked and opens the colour dialog, while
        // the arrow opens the menu with "Brak".
        setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// An invalid colour stands for "none" throughout: it is shown as "brak" with a transparent swatch,
// and color() returns it as it is.
void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    setText(color.isValid() ? color.name() : QStringLiteral("brak"));
    QPixmap swatch(16, 16);
    // A new pixmap has undefined contents, so it is filled in both cases.
    swatch.fill(color.isValid() ? color : Qt::transparent);
    setIcon(QIcon(swatch));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

DesignProperties::DesignProperties(const Report &report, std::function<void()> apply, QWidget *parent)
    : QWidget(parent),
      m_report(report)
{
    setObjectName(QStringLiteral("paWlasciwosci"));
    auto *layout = new QVBoxLayout(this);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("edNazwa"));
    auto *head = new QFormLayout;
    head->addRow(QStringLiteral("Nazwa"), m_name);
    layout->addLayout(head);
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tcWlasciwosci"));
    layout->addWidget(tabs, 1);
    // The page functions create the fields that show() and edited() use without null checks, and
    // they fill m_kindFields. All four must therefore have run before either method is called.
    tabs->addTab(generalPage(), QStringLiteral("Ogólne"));
    tabs->addTab(textPage(), QStringLiteral("Tekst"));
    tabs->addTab(framePage(), QStringLiteral("Ramka"));
    tabs->addTab(dataPage(), QStringLiteral("Dane"));
    auto *button = new QPushButton(QStringLiteral("Zastosuj"));
    button->setObjectName(QStringLiteral("btZastosuj"));
    layout->addWidget(button);
    // The callback is moved into the connection and lives as long as that does. Typing in a field
    // changes no object; this click tells the owner, who then fetches the values with edited().
    connect(button, &QPushButton::clicked, this, [apply = std::move(apply)] { apply(); });
}

QWidget *DesignProperties::generalPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("edWyrazenie"));
    m_left = spinField(0, -100000, 100000);
    m_top = spinField(0, -100000, 100000);
    m_width = spinField(0, 0, 100000);
    m_height = spinField(0, 0, 100000);
    // The order of the items carries meaning: show() sets the index from format.kind and edited()
    // casts the index back to FormatKind, so the items must follow that enum.
    m_formatKind =
        combo("cbRodzajFormatu", {QStringLiteral("brak"), QStringLiteral("liczba"), QStringLiteral("data i czas")});
    m_format = new QLineEdit;
    m_format->setObjectName(QStringLiteral("edFormat"));
    form->addRow(QStringLiteral("Tekst"), m_text);
    form->addRow(QStringLiteral("Lewa"), m_left);
    form->addRow(QStringLiteral("Góra"), m_top);
    form->addRow(QStringLiteral("Szerokość"), m_width);
    form->addRow(QStringLiteral("Wysokość"), m_height);
    form->addRow(QStringLiteral("Format"), m_formatKind);
    form->addRow(QStringLiteral("Wzór formatu"), m_format);
    for (const auto &f : kObjectFlags) {
        // Created in table order, so m_objectFlags[i] belongs to kObjectFlags[i]; show() and
        // edited() pair them by index. The font and frame check boxes work the same way.
        m_objectFlags.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        form->addRow(m_objectFlags.back());
        m_kindFields.emplace_back(m_objectFlags.back(), f.kinds);
    }
    // Fields that are not registered, such as position and size, apply to every kind and stay
    // enabled.
    m_kindFields.insert(m_kindFields.end(),
                        {{m_text, kInsertKinds}, {m_formatKind, kTextKinds}, {m_format, kTextKinds}});
    return page;
}

QWidget *DesignProperties::textPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_fontName = new QLineEdit;
    m_fontName->setObjectName(QStringLiteral("edCzcionka"));
    m_fontSize = spinField(10, 0.5, 1000);
    m_fontSize->setObjectName(QStringLiteral("edRozmiar"));
    m_fontColor = new ColorButton(false);
    m_fontColor->setObjectName(QStringLiteral("btKolorCzcionki"));
    QStringList horizontal, vertical;
    for (const auto &a : kAlignments)
        horizontal << QString::fromUtf8(a.title);
    for (const auto &a : kVerticals)
        vertical << QString::fromUtf8(a.title);
    m_alignment = combo("cbWyrownanie", horizontal);
    m_vertical = combo("cbWyrownaniePionowe", vertical);
    m_rotation = new QSpinBox;
    m_rotation->setObjectName(QStringLiteral("edObrot"));
    m_rotation->setRange(0, 359);
    m_rotation->setSuffix(QStringLiteral("°"));
    form->addRow(QStringLiteral("Czcionka"), m_fontName);
    form->addRow(QStringLiteral("Rozmiar"), m_fontSize);
    form->addRow(QStringLiteral("Kolor"), m_fontColor);
    for (const auto &f : kFontFlags) {
        m_fontFlags.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        form->addRow(m_fontFlags.back());
    }
    form->addRow(QStringLiteral("Wyrównanie"), m_alignment);
    form->addRow(QStringLiteral("W pionie"), m_vertical);
    form->addRow(QStringLiteral("Obrót"), m_rotation);
    page->setObjectName(QStringLiteral("tsTekst"));
    // The page itself is registered instead of its fields, since disabling a parent widget
    // disables everything inside it.
    m_kindFields.emplace_back(page, kTextKinds);
    return page;
}

QWidget *DesignProperties::framePage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *lines = new QHBoxLayout;
    for (const auto &f : kFrameLines) {
        m_frameLines.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        lines->addWidget(m_frameLines.back());
    }
    m_frameColor = new ColorButton(false);
    m_frameColor->setObjectName(QStringLiteral("btKolorRamki"));
    m_frameWidth = spinField(1, 0, 100);
    m_frameWidth->setObjectName(QStringLiteral("edGruboscRamki"));
    // Only this colour may be "none", for an object without a fill; the font and the frame lines
    // always have one.
    m_fill = new ColorButton(true);
    m_fill->setObjectName(QStringLiteral("btWypelnienie"));
    form->addRow(QStringLiteral("Linie ramki"), lines);
    form->addRow(QStringLiteral("Kolor linii"), m_frameColor);
    form->addRow(QStringLiteral("Grubość linii"), m_frameWidth);
    form->addRow(QStringLiteral("Wypełnienie"), m_fill);
    return page;
}

QWidget *DesignProperties::dataPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_dataSet = combo("cbZbiorDanych", {});
    // Editable, so that a field name missing from the list can still be shown and typed.
    m_field = combo("cbPole", {}, true);
    // Connected once both boxes exist, because fillFields() reads this one and rewrites the other.
    connect(m_dataSet, &QComboBox::currentTextChanged, this, [this] { fillFields(); });
    m_pictureInfo = new QLabel;
    m_pictureInfo->setObjectName(QStringLiteral("lbObraz"));
    // The container lets one m_kindFields entry enable or disable both buttons.
    m_pictureButtons = new QWidget;
    auto *buttons = new QHBoxLayout(m_pictureButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto *load = new QPushButton(QStringLiteral("Wczytaj…"));
    load->setObjectName(QStringLiteral("btWczytajObraz"));
    auto *clear = new QPushButton(QStringLiteral("Usuń obraz"));
    clear->setObjectName(QStringLiteral("btUsunObraz"));
    buttons->addWidget(load);
    buttons->addWidget(clear);
    connect(load, &QPushButton::clicked, this, [this] {
        rtl::FileDialogRequest request;
        request.parent = this;
        request.caption = QStringLiteral("Wczytaj obraz");
        request.filter = QStringLiteral("Obrazy (*.png *.jpg *.jpeg *.bmp *.gif)");
        const QString path = rtl::fileDialog(request);
        QString error;
        if (!path.isEmpty() && !loadPicture(path, error))
            rtl::messageBox({QStringLiteral("Obraz"), error, rtl::MessageKind::Warning, rtl::MessageButtons::Ok});
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        // Empties only the editor's copy; the object keeps its picture until the edits are
        // applied.
        m_picture.clear();
        showPicture();
    });
    m_keepAspect = new QCheckBox(QStringLiteral("Zachowaj proporcje"));
    m_barcodeType = combo("cbRodzajKodu", barcodeTypes());
    m_barcodeText = new QCheckBox(QStringLiteral("Tekst pod kodem"));
    m_barcodeText->setObjectName(QStringLiteral("chTekstKodu"));
    m_barcodeRatio = spinField(0, 0, 3);
    m_barcodeRatio->setObjectName(QStringLiteral("edProporcjaKodu"));
    // A spin box shows this text in place of its minimum, so a ratio of 0 reads "domyślna".
    m_barcodeRatio->setSpecialValueText(QStringLiteral("domyślna"));
    form->addRow(QStringLiteral("Zbiór danych"), m_dataSet);
    form->addRow(QStringLiteral("Pole"), m_field);
    form->addRow(QStringLiteral("Obraz"), m_pictureInfo);
    form->addRow(m_pictureButtons);
    form->addRow(m_keepAspect);
    form->addRow(QStringLiteral("Rodzaj kodu"), m_barcodeType);
    form->addRow(m_barcodeText);
    form->addRow(QStringLiteral("Proporcja kresek"), m_barcodeRatio);
    constexpr int picture = bit(ObjectKind::Picture), barcode = bit(ObjectKind::Barcode);
    m_kindFields.insert(m_kindFields.end(),
                        {{m_dataSet, kBoundKinds},
                         {m_field, kBoundKinds},
                         {m_pictureButtons, picture},
                         {m_keepAspect, picture},
                         {m_barcodeType, barcode},
                         {m_barcodeText, barcode},
                         {m_barcodeRatio, barcode}});
    return page;
}

// Clearing the box also wipes its text, so the text is saved first and put back last. A field name
// typed by hand thus survives a change of dataset, even if the new list does not contain it.
void DesignProperties::fillFields()
{
    // The visible aliases of the chosen dataset, else of the band's data.
    const QString kept = m_field->currentText();
    const QSignalBlocker block(m_field);
    m_field->clear();
    // The blank item lets the user remove the binding. It is also the whole list when there is no
    // dataset name or the report has no data under it.
    m_field->addItem(QString());
    const QString data = m_dataSet->currentText().isEmpty() ? m_bandData : m_dataSet->currentText();
    if (const ReportData *rows = data.isEmpty() ? nullptr : m_report.data(data))
        m_field->addItems(rows->visibleAliases());
    m_field->setCurrentText(kept);
}

void DesignProperties::showPicture()
{
    const QImage image = QImage::fromData(m_picture);
    // The size is rounded up to whole kB: 2048 bytes give 2, 2049 bytes give 3.
    m_pictureInfo->setText(m_picture.isEmpty() ? QStringLiteral("brak")
                                               : QStringLiteral("%1 × %2, %3 kB")
                                                     .arg(image.width())
                                                     .arg(image.height())
                                                     .arg((m_picture.size() + 1023) / 1024));
}

// m_picture is replaced only after all checks have passed, so a failed load leaves the present
// picture alone. The file's bytes are kept as they are, not encoded again.
bool DesignProperties::loadPicture(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Nie można otworzyć pliku %1.").arg(path);
        return false;
    }
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (file.size() > kPictureMaxBytes) {
        error = QStringLiteral("Obraz %1 jest za duży.").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Decoding decides whether the file is an image; its extension does not count.
    if (QImage::fromData(bytes).isNull()) {
        error = QStringLiteral("Plik %1 nie jest obrazem.").arg(path);
        return false;
    }
    m_picture = bytes;
    showPicture();
    return true;
}

// Expects the number of the kind, not a value from bit(), because it does the shift itself.
void DesignProperties::enableForKind(int kind)
{
    for (const auto &[field, kinds] : m_kindFields)
        field->setEnabled(kinds & (1 << kind));
}

// Fills all fields, including those the kind does not use, so that nothing of the previous object
// remains. In the data part the order counts: m_bandData and the dataset box must be set before
// fillFields() reads them.
void DesignProperties::show(const Memo *memo, const QString &bandData)
{
    // Without an object the whole editor is disabled and a default Memo fills the fields. Fields
    // that enableForKind() enables further down stay inactive as long as their parent is disabled.
    setEnabled(memo);
    const Memo shown = memo ? *memo : Memo();
    m_bandData = bandData;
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
    m_fontColor->setColor(shown.font.color);
    m_alignment->setCurrentIndex(alignIndex(shown.alignment, kAlignments));
    m_vertical->setCurrentIndex(alignIndex(shown.alignment, kVerticals));
    m_rotation->setValue(shown.rotation);
    for (size_t i = 0; i < m_frameLines.size(); ++i)
        m_frameLines[i]->setChecked(shown.frame & kFrameLines[i].line);
    m_frameColor->setColor(shown.frameColor);
    m_frameWidth->setValue(shown.frameWidth);
    m_fill->setColor(shown.fill);
    {
        // Keeps fillFields() from running while the box is only partly refilled; it is called once
        // below instead.
        const QSignalBlocker block(m_dataSet);
        m_dataSet->clear();
        m_dataSet->addItems(QStringList{QString()} + m_report.dataNames());
        m_dataSet->setCurrentText(shown.dataSet);
    }
    // fillFields() preserves the text it finds, so the previous object's field is cleared first.
    // The object's own field is set after the list has been rebuilt.
    m_field->setCurrentText({});
    fillFields();
    m_field->setCurrentText(shown.dataField);
    m_picture = shown.picture;
    showPicture();
    m_keepAspect->setChecked(shown.keepAspect);
    m_barcodeType->setCurrentText(shown.barcodeType);
    m_barcodeText->setChecked(shown.barcodeText);
    m_barcodeRatio->setValue(shown.barcodeRatio);
    for (size_t i = 0; i < m_fontFlags.size(); ++i)
        m_fontFlags[i]->setChecked(shown.font.*kFontFlags[i].flag);
    for (size_t i = 0; i < m_objectFlags.size(); ++i)
        m_objectFlags[i]->setChecked(shown.*kObjectFlags[i].flag);
    enableForKind(int(shown.kind));
}

// Starts from a copy, so whatever does not apply to the object's kind keeps the object's value
// rather than that of a disabled widget. The kind itself stays the same. Nothing is stored here;
// that is left to the caller.
Memo DesignProperties::edited(const Memo &memo) const
{
    Memo changed = memo;
    // Spaces around the name, the font family and the data field are cut off; the text and the
    // format pattern are taken exactly as typed.
    changed.name = m_name->text().trimmed();
    changed.left = m_left->value();
    changed.top = m_top->value();
    changed.width = m_width->value();
    changed.height = m_height->value();
    const int kind = bit(memo.kind);
    for (size_t i = 0; i < m_objectFlags.size(); ++i)
        if (kObjectFlags[i].kinds & kind)
            changed.*kObjectFlags[i].flag = m_objectFlags[i]->isChecked();
    // Starts from zero because the loop only adds bits; otherwise a side that was unticked would
    // remain set.
    changed.frame = 0;
    for (size_t i = 0; i < m_frameLines.size(); ++i)
        changed.frame |= m_frameLines[i]->isChecked() ? kFrameLines[i].line : 0;
    changed.frameColor = m_frameColor->color();
    changed.frameWidth = m_frameWidth->value();
    changed.fill = m_fill->color();
    if (kind & kInsertKinds)
        changed.text = m_text->toPlainText();
    if (kind & kTextKinds) {
        changed.font.family = m_fontName->text().trimmed();
        changed.font.size = m_fontSize->value();
        changed.font.color = m_fontColor->color();
        for (size_t i = 0; i < m_fontFlags.size(); ++i)
            changed.font.*kFontFlags[i].flag = m_fontFlags[i]->isChecked();
        // Two boxes make up one value: "do prawej" and "do dołu" give AlignRight | AlignBottom,
        // which alignIndex() takes apart again in show().
        changed.alignment =
            kAlignments[m_alignment->currentIndex()].align | kVerticals[m_vertical->currentIndex()].align;
        changed.format = {FormatKind(m_formatKind->currentIndex()), m_format->text()};
        changed.rotation = m_rotation->value();
    }
    if (kind & kBoundKinds) {
        changed.dataSet = m_dataSet->currentText();
        changed.dataField = m_field->currentText().trimmed();
    }
    if (memo.kind == ObjectKind::Picture) {
        changed.picture = m_picture;
        changed.keepAspect = m_keepAspect->isChecked();
    }
    if (memo.kind == ObjectKind::Barcode) {
        changed.barcodeType = m_barcodeType->currentText();
        changed.barcodeText = m_barcodeText->isChecked();
        changed.barcodeRatio = m_barcodeRatio->value();
    }
    return changed;
}

}   // namespace vyn::report::detail
