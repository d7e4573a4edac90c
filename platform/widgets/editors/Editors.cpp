// SPDX-License-Identifier: GPL-3.0-or-later
#include "Editors.h"
#include "EditorTypes.h"

#include "Convert.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "ImageList.h"
#include "LookupSource.h"
#include "Picture.h"
#include "Regional.h"
#include "Shell.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace vyn::widgets {

using vyn::rtl::NullVariant;
using vyn::rtl::VarIsNull;

namespace {

// The combo's drop-down: rows above 0 in a list under the field, scrolled past that many (also
// where the style would drop a fixed list down whole over the field); 0 the style's own.
void applyDropDownRows(QComboBox *combo, int rows)
{
    // The text doubles as a marker: going back to 0 clears the combo's style sheet only when it is
    // exactly this one, so a sheet set elsewhere stays. Rows above 0 replace whatever sheet the
    // combo had.
    const QString list = QStringLiteral("QComboBox { combobox-popup: 0; }");
    // Qt ignores this count for a combo that can't be edited when the style pops the list over the
    // field, so the count and the style sheet have to go together. Going back to 0 also restores
    // ten, the count a QComboBox starts with.
    combo->setMaxVisibleItems(rows > 0 ? rows : 10);
    if (rows > 0)
        combo->setStyleSheet(list);
    else if (combo->styleSheet() == list)
        combo->setStyleSheet(QString());
}

}   // namespace

EditorWidget::EditorWidget(EditItemPtr item, QWidget *parent) : QWidget(parent), m_item(std::move(item))
{}

EditorWidget::~EditorWidget() = default;

// Sets the value and emits valueChanged() when the editor's value really moved. Both sides of the
// comparison are read through value() instead of from the argument, since an editor may hold
// something other than it was given: a fixed list combo given an unlisted value reads back null.
void EditorWidget::changeValue(const QVariant &value)
{
    const QVariant before = this->value();
    setValue(value);
    const QVariant after = this->value();
    // The separate null test makes a step between null and some value count as a change, whatever
    // editValuesEqual() says of that pair.
    if (!editValuesEqual(before, after) || VarIsNull(before) != VarIsNull(after))
        Q_EMIT valueChanged();
}

// The hook runs on each call, also when the flag stays the same, so an editor's applyReadOnly()
// must bear being called twice with one value.
void EditorWidget::setReadOnly(bool on)
{
    m_readOnly = on;
    applyReadOnly(on);
}

TextEditBase::~TextEditBase() = default;
TextEdit::~TextEdit() = default;
MemoEdit::~MemoEdit() = default;
DateEdit::~DateEdit() = default;
TimeEdit::~TimeEdit() = default;
CalcEdit::~CalcEdit() = default;
ButtonEdit::~ButtonEdit() = default;
CheckBoxEdit::~CheckBoxEdit() = default;
ComboBoxEdit::~ComboBoxEdit() = default;

int ComboBoxEdit::dropDownRows() const
{
    return item()->properties().dropDownRows;
}

// A negative count becomes 0, the style's own drop-down. The count goes into the shared item,
// while this editor's combo is updated directly, because ComboEditorT applies the setting only
// while it is built. An input widget that is no QComboBox leaves just the setting changed.
void ComboBoxEdit::setDropDownRows(int rows)
{
    rows = std::max(rows, 0);
    item()->changeProperties([rows](EditProperties &p) { p.dropDownRows = rows; });
    if (auto *combo = qobject_cast<QComboBox *>(inputWidget()))
        applyDropDownRows(combo, rows);
}
RadioGroupEdit::~RadioGroupEdit() = default;
LabelEdit::~LabelEdit() = default;

// Signals a refusal by sound alone, and only if the item asks for it. It neither restores a text
// nor holds the focus, so what becomes of the typed text is up to the caller.
void EditorWidget::refuse()
{
    if (m_item->properties().beepOnError)
        QApplication::beep();
}

namespace {

// Lays out an editor without margins, so that its input fills the whole cell or form field.
// Editors with buttons later cast layout() back to QHBoxLayout to append them, so the layout made
// here has to stay of that type.
QHBoxLayout *tightRow(QWidget *w)
{
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// ---- text, hyperlink --------------------------------------------------------------------------

constexpr int kNoMaxLength = 32767;   // QLineEdit's own default

// A line editor of one of the text kinds (Base: TextEdit, DateEdit, TimeEdit, CalcEdit, ButtonEdit).
template <class Base>
class LineEditorT : public Base
{
public:
    using Base::editingFinished;
    using Base::item;
    using Base::post;
    using Base::refuse;
    using Base::valueChanged;

    // The parameter is moved into the base class and is empty from then on, and it also hides the
    // method of the same name. That is why the body reads the item through this->item().
    LineEditorT(EditItemPtr item, QWidget *parent) : Base(std::move(item), parent), m_edit(new QLineEdit(this))
    {
        tightRow(this)->addWidget(m_edit);
        // Focus given to the editor as a whole lands in the line edit, so callers can focus any
        // editor without knowing its parts.
        this->setFocusProxy(m_edit);
        const EditProperties &p = this->item()->properties();
        m_edit->setAlignment(p.alignment);
        if (p.maxLength > 0)
            m_edit->setMaxLength(p.maxLength);
        if (p.password)
            m_edit->setEchoMode(QLineEdit::Password);
        // textEdited comes only from the user's typing, not from setText(). Were textChanged used
        // here, each setValue() and each text put back by a handler would run edited() again.
        QObject::connect(m_edit, &QLineEdit::textEdited, this, [this] { edited(); });
        // QLineEdit reports the end of editing on Return and on losing the focus. The editor
        // passes that on only when the text was accepted, so a listener to editingFinished() can
        // read value() and find the posted value.
        QObject::connect(m_edit, &QLineEdit::editingFinished, this, [this] {
            if (post())
                Q_EMIT editingFinished();
        });
    }

    // The line edit loses the focus while the base class is torn down: nothing may post then.
    ~LineEditorT() override { m_edit->disconnect(this); }

    QVariant value() const override { return m_value; }
    // Stores the value and shows it in its edit form, null as an empty text. It emits nothing;
    // post() and changeValue() announce changes themselves.
    void setValue(const QVariant &value) override
    {
        m_value = value;
        m_edit->setText(VarIsNull(value) ? QString() : editText(value));
    }
    QWidget *inputWidget() const override { return m_edit; }
    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const override { return m_edit->text(); }
    void setText(const QString &text) override { m_edit->setText(text); }
    // The limit of this editor alone: the item may be shared.
    int maxLength() const override { return m_edit->maxLength() == kNoMaxLength ? 0 : m_edit->maxLength(); }
    // 0 or less lifts the limit by going back to QLineEdit's default, which maxLength() reports as
    // 0 again. An explicit limit of 32767 therefore also reads back as 0.
    void setMaxLength(int length) override { m_edit->setMaxLength(length > 0 ? length : kNoMaxLength); }

    // Takes the typed text into the value: parse() reads it, the item's handler may alter or
    // refuse it, and setValue() stores it. A refusal in either of the first two steps leaves both
    // the value and the typed text as they were. True means the text was accepted, also when the
    // value is the same as before.
    bool post() override
    {
        QVariant v;
        if (!parse(m_edit->text(), v)) {
            refuse();
            return false;
        }
        QString error;
        if (!item()->validate(v, error)) {
            refuse();
            return false;
        }
        // Compared before setValue() overwrites m_value, and after the handler has run, so a value
        // the handler turned back into the old one doesn't count as a change.
        const bool changed = !editValuesEqual(v, m_value) || VarIsNull(v) != VarIsNull(m_value);
        // Runs for an unchanged value too, since it rewrites the text in its edit form: in a
        // focused number editor without a format, a typed " 5 " becomes "5".
        setValue(v);
        // Emitted once the value is stored, so that a listener calling value() gets the new one.
        if (changed)
            Q_EMIT valueChanged();
        return true;
    }

protected:
    // This and parse() are the two directions between value and text, and derived editors override
    // them as a pair. A text that editText() produces should be one that parse() reads, since
    // post() parses whatever stands in the field.
    virtual QString editText(const QVariant &value) const { return vyn::rtl::VarToStr(value); }
    virtual bool parse(const QString &text, QVariant &value) const
    {
        // An empty text means null here, so typing can't produce an empty string as a value.
        value = text.isEmpty() ? NullVariant() : QVariant(text);
        return true;
    }
    // Runs after each edit by the user and hands the item's change handler a snapshot of the
    // editor. The handler works on that copy; a changed text is copied back afterwards, while a
    // changed value in it is not used.
    virtual void edited()
    {
        if (item()->onChange) {
            // The value given to the handler is the last one posted, which may lag behind the text
            // being typed.
            EditState s{m_edit->text(), m_edit->cursorPosition(), m_value, m_edit->hasFocus(), false};
            item()->onChange(s);
            if (s.refused)
                refuse();
            // The text is written only when the handler changed it, because setText() moves the
            // cursor to the end and would disturb typing in the middle of a word.
            if (s.text != m_edit->text()) {
                m_edit->setText(s.text);
                // The handler may have shortened the text without adjusting the cursor. With "abc"
                // left and a cursor of 7, the position becomes 3.
                m_edit->setCursorPosition(std::clamp<int>(s.cursor, 0, int(s.text.size())));
            }
        }
        if (item()->properties().immediatePost)
            post();
    }
    void applyReadOnly(bool on) override { m_edit->setReadOnly(on); }

    QLineEdit *m_edit;
    // Starts as null, so a post() of an untouched empty field finds null on both sides and emits
    // no valueChanged().
    QVariant m_value = NullVariant();
};

using LineEditor = LineEditorT<TextEdit>;

// A text editor that shows its text in the link colour, offers the item's suggestions while typing
// and, when read-only, opens the link on a click. Value, posting and handlers are those of the
// plain line editor.
class HyperlinkEditor : public LineEditor
{
public:
    HyperlinkEditor(EditItemPtr item, QWidget *parent) : LineEditor(std::move(item), parent)
    {
        QPalette pal = m_edit->palette();
        pal.setColor(QPalette::Text, this->item()->properties().linkColor);
        m_edit->setPalette(pal);
        if (!this->item()->properties().suggestions.isEmpty()) {
            auto *completer = new QCompleter(this->item()->properties().suggestions, this);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            m_edit->setCompleter(completer);
        }
        m_edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a read-only editor opens the link; in an editable one a click has to place the
        // cursor. The event is still passed on, so the line edit finishes its own mouse handling.
        if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && isReadOnly()
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            openHyperlink(*item(), m_edit->text());
        return LineEditor::eventFilter(watched, event);
    }
};

// ---- numbers ---------------------------------------------------------------------------------

// The calculator panel dropped down under a calculator editor: digits, the four operations,
// "=" and "C"; result() gives the value shown.
class CalculatorPanel : public QFrame
{
public:
    // Qt::Popup makes the panel a window of its own that closes on a click outside it, although it
    // has the editor as its parent and is deleted with it.
    explicit CalculatorPanel(QWidget *parent) : QFrame(parent, Qt::Popup), m_display(new QLineEdit(this))
    {
        setObjectName(QStringLiteral("calculatorPanel"));
        setFrameShape(QFrame::StyledPanel);
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setSpacing(2);
        m_display->setReadOnly(true);
        m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_display, 0, 0, 1, 4);
        // The keys fill the grid row by row, four to a row, below the display in row 0: "+" has
        // index 15 and lands in row 4, column 3. "=" follows in row 5 across all four columns. The
        // comma key stands for the regional decimal separator.
        static const char *const keys[] = {"7", "8", "9", "/", "4", "5", "6", "*",
                                           "1", "2", "3", "-", "0", ",", "C", "+"};
        for (int i = 0; i < 16; ++i)
            addKey(grid, QString::fromLatin1(keys[i]), 1 + i / 4, i % 4, 1);
        addKey(grid, QStringLiteral("="), 5, 0, 4);
    }

    // Called with the result when "=" is pressed, and not for the intermediate results of the
    // other operations. It may be empty.
    std::function<void(double result)> equals;

    // Resets the panel to a single number with no operation pending. The number counts as fresh,
    // so the first digit typed replaces it, while an operation key continues from it.
    void start(double value)
    {
        m_accumulator = 0;
        m_operation = QChar();
        m_entry = vyn::rtl::FloatToStr(value);
        m_fresh = true;
        m_display->setText(m_entry);
    }

    // An empty entry, or one that can't be read as a number, counts as 0.
    double result() const { return m_entry.isEmpty() ? 0 : vyn::rtl::StrToFloatDef(m_entry, 0); }

    // Handles one key, whether clicked or typed. Digits build the entry; an operation first
    // settles the one pending and then waits for the next number, so the panel works strictly from
    // left to right: 2 + 3 * 4 = first makes 5 and then 20.
    void press(const QString &key)
    {
        const QChar k = key.at(0);
        if (k.isDigit() || k == QLatin1Char(',')) {
            // After a start, a result or an operation, the shown number is no longer being typed,
            // so the next digit begins a new entry.
            if (m_fresh)
                m_entry.clear();
            m_fresh = false;
            // A number has one decimal separator; a second one is ignored and leaves the entry as
            // it is.
            if (k == QLatin1Char(',') && m_entry.contains(vyn::rtl::regionalSettings().decimalSeparator))
                return;
            m_entry += k == QLatin1Char(',') ? vyn::rtl::regionalSettings().decimalSeparator : k;
        } else if (k == QLatin1Char('C')) {
            start(0);
        } else {
            // The pending operation has to be worked out before m_operation is replaced by the new
            // key. With 2 in the accumulator, "+" pending and 3 as the entry, pressing "*" gives
            // 5, which becomes the new accumulator.
            const double value = apply();
            // "=" leaves no operation pending, so the result stands alone and the next operation
            // key takes it as its left side.
            m_operation = k == QLatin1Char('=') ? QChar() : k;
            m_accumulator = value;
            m_entry = vyn::rtl::FloatToStr(value);
            m_fresh = true;
            if (k == QLatin1Char('=') && equals)
                equals(value);
        }
        m_display->setText(m_entry);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The keyboard goes through press() as the buttons do. A dot is turned into a comma and
        // "c" into "C", the spellings press() knows. Escape hides the panel without calling
        // equals, so the editor keeps its value.
        const QString text = event->text();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            press(QStringLiteral("="));
        else if (event->key() == Qt::Key_Escape)
            hide();
        else if (!text.isEmpty() && QStringLiteral("0123456789,.+-*/=cC").contains(text.at(0)))
            press(text.at(0) == QLatin1Char('.') ? QStringLiteral(",") : text.toUpper());
        else
            QFrame::keyPressEvent(event);
    }

private:
    void addKey(QGridLayout *grid, const QString &key, int row, int column, int span)
    {
        auto *b = new QToolButton(this);
        b->setText(key);
        b->setObjectName(QStringLiteral("calcKey_") + key);
        // A click mustn't move the focus to a key button, as typing into the panel relies on
        // keyPressEvent().
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(b, &QToolButton::clicked, this, [this, key] { press(key); });
        grid->addWidget(b, row, column, 1, span);
    }

    // The pending operation on the accumulator and the entry; the entry alone when none.
    double apply() const
    {
        const double entry = result();
        switch (m_operation.unicode()) {
        case '+': return m_accumulator + entry;
        case '-': return m_accumulator - entry;
        case '*': return m_accumulator * entry;
        // Dividing by zero yields 0, so that neither infinity nor NaN reaches the display and the
        // editor.
        case '/': return entry == 0 ? 0 : m_accumulator / entry;
        default: return entry;
        }
    }

    QLineEdit *m_display;
    QString m_entry;
    double m_accumulator = 0;
    QChar m_operation;
    bool m_fresh = true;
};

// Editor of the calculator and currency kinds. With the focus it shows a text to edit, without it
// the formatted display text. m_value is what both are made from, and showText() switches between
// them as the focus comes and goes.
class NumberEditor : public LineEditorT<CalcEdit>
{
    using LineEditor = LineEditorT<CalcEdit>;

public:
    NumberEditor(EditItemPtr item, QWidget *parent) : LineEditor(std::move(item), parent)
    {
        m_edit->installEventFilter(this);
        // Only the calculator kind gets the button that opens the panel; a currency editor leaves
        // m_button null.
        if (this->item()->kind() == EditKind::Calc) {
            m_button = new QToolButton(this);
            m_button->setObjectName(QStringLiteral("calculatorButton"));
            m_button->setArrowType(Qt::DownArrow);
            m_button->setFocusPolicy(Qt::NoFocus);
            static_cast<QHBoxLayout *>(layout())->addWidget(m_button);
            connect(m_button, &QToolButton::clicked, this, [this] { dropDown(); });
        }
    }

    // Opens the calculator panel under the editor, starting from the value.
    void dropDown()
    {
        if (isReadOnly())
            return;
        // The panel is built on first use and kept for later ones; start() gives it a clean state
        // on each opening.
        if (!m_panel) {
            m_panel = new CalculatorPanel(this);
            // The result enters the editor as text and is posted like typed text, so the limits
            // and the item's validate handler apply to it as well.
            m_panel->equals = [this](double result) {
                m_edit->setText(vyn::rtl::FloatToStr(result));
                post();
                if (item()->properties().quickClose)
                    m_panel->hide();
            };
        }
        // Starts from the posted value, not from a text still being typed; null starts at 0.
        m_panel->start(VarIsNull(m_value) ? 0 : m_value.toDouble());
        m_panel->move(mapToGlobal(QPoint(0, height())));
        m_panel->show();
    }

    void setValue(const QVariant &value) override
    {
        m_value = value;
        showText();
    }

    // Outside editing the editor shows the display text of its value, which is no text to parse.
    bool post() override { return !m_focused && m_edit->text() == m_shown ? true : LineEditor::post(); }

protected:
    // The text to edit: the item's edit format comes first, then the display text if the item
    // wants it while editing, and otherwise the plain number.
    QString editText(const QVariant &value) const override
    {
        const EditProperties &p = item()->properties();
        const double v = value.toDouble();
        if (!p.editFormat.isEmpty())
            return vyn::rtl::FormatFloat(p.editFormat, v);
        if (p.useDisplayFormatWhenEditing)
            return item()->displayText(value);
        return vyn::rtl::FloatToStr(v);
    }

    // Reads a number out of a text that may carry grouping: the regional thousand separator and
    // blanks are removed first, so with a dot as separator "1.234,5" is read as "1234,5". A number
    // outside the item's limits fails just as a text that is no number does.
    bool parse(const QString &text, QVariant &value) const override
    {
        const EditProperties &p = item()->properties();
        QString t = text.trimmed();
        t.remove(vyn::rtl::regionalSettings().thousandSeparator);
        t.remove(QLatin1Char(' '));
        if (t.isEmpty()) {
            // An emptied field gives null, or 0 when the item doesn't allow null.
            value = p.nullable ? NullVariant() : QVariant(0.0);
            return true;
        }
        double v = 0;
        if (!vyn::rtl::TryStrToFloat(t, v))
            return false;
        // Both limits are inclusive, and an invalid QVariant means no limit on that side: with a
        // minimum of 1 and no maximum, 1 passes and 0.5 fails.
        if ((p.minValue.isValid() && v < p.minValue.toDouble()) || (p.maxValue.isValid() && v > p.maxValue.toDouble()))
            return false;
        value = v;
        return true;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit) {
            if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
                // The typed text is taken before the display text replaces it; a text that is
                // no value stays shown, for the form's confirmation to refuse.
                if (event->type() == QEvent::FocusOut && m_focused && !post())
                    return LineEditor::eventFilter(watched, event);
                // The flag has to change before showText(), which picks the edit or the display
                // text by it. The line edit handles the event after this filter, so the
                // editingFinished it then sends finds the display text already in place and post()
                // returns without parsing it.
                m_focused = event->type() == QEvent::FocusIn;
                showText();
                if (m_focused && item()->properties().autoSelect)
                    m_edit->selectAll();
            } else if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                // Return is consumed here, so QLineEdit doesn't send its own editingFinished as
                // well, and the text is posted and the end of editing announced just once.
                if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item()->properties().validateOnEnter) {
                    if (post())
                        Q_EMIT editingFinished();
                    return true;
                }
            }
        }
        return LineEditor::eventFilter(watched, event);
    }

    void applyReadOnly(bool on) override { m_edit->setReadOnly(on); }

private:
    // Writes the text that belongs to the value and the focus state, and remembers it in m_shown.
    // post() compares against that to tell an untouched display text from something to parse, so a
    // display text has to be put in through here.
    void showText()
    {
        const EditProperties &p = item()->properties();
        if (VarIsNull(m_value))
            m_shown = m_focused ? QString() : p.nullText;
        else
            m_shown = m_focused ? editText(m_value) : item()->displayText(m_value);
        m_edit->setText(m_shown);
        // A currency amount moves to the left while it is edited, if the item says so; at any
        // other time the item's alignment holds.
        m_edit->setAlignment(m_focused && p.useLeftAlignmentOnEditing && item()->kind() == EditKind::Currency
                                 ? Qt::AlignLeft | Qt::AlignVCenter
                                 : p.alignment);
    }

    bool m_focused = false;
    QString m_shown;   // the text showText put in
    QToolButton *m_button = nullptr;
    CalculatorPanel *m_panel = nullptr;
};

// ---- dates and times ---------------------------------------------------------------------------

// Base: DateEdit or TimeEdit, as the item's kind says.
template <class Base>
class DateEditorT : public LineEditorT<Base>
{
    using LineEditor = LineEditorT<Base>;
    using LineEditor::m_edit;
    using LineEditor::m_value;

public:
    using LineEditor::isReadOnly;
    using LineEditor::item;
    using LineEditor::setValue;

    DateEditorT(EditItemPtr item, QWidget *parent) : LineEditor(std::move(item), parent)
    {
        // Times share this class for their parsing and display but have no calendar, so m_button
        // stays null for them and applyReadOnly() tests it.
        if (this->item()->kind() == EditKind::Date) {
            m_button = new QToolButton(this);
            m_button->setArrowType(Qt::DownArrow);
            m_button->setFocusPolicy(Qt::NoFocus);
            static_cast<QHBoxLayout *>(this->layout())->addWidget(m_button);
            QObject::connect(m_button, &QToolButton::clicked, this, [this] { dropDown(); });
        }
    }

    QCalendarWidget *calendar() const { return m_calendar; }

protected:
    bool dateTime() const { return item()->properties().dateKind == DateKind::DateTime; }

    // The edit format wins over the display format, and without either the regional short forms
    // are used, with the time only if the item keeps one.
    QString editText(const QVariant &value) const override
    {
        if (item()->kind() == EditKind::Time)
            return item()->displayText(QVariant(value.toTime()));
        const EditProperties &p = item()->properties();
        const QString format = p.editFormat.isEmpty() ? p.dateDisplayFormat : p.editFormat;
        // A plain date is given midnight as its time, so that one path formats both dates and
        // date-times.
        QDateTime dt = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
        if (!format.isEmpty())
            return vyn::rtl::FormatDateTime(format, dt);
        return dateTime() ? vyn::rtl::DateTimeToStr(dt) : vyn::rtl::DateToStr(dt.date());
    }

    // An empty text gives null. A date item stores a QDate and a date-time item a QDateTime,
    // whichever form was typed, so the type of the value follows the item and not the text.
    bool parse(const QString &text, QVariant &value) const override
    {
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            value = NullVariant();
            return true;
        }
        if (item()->kind() == EditKind::Time) {
            QTime time;
            if (!vyn::rtl::TryStrToTime(t, time))
                return false;
            value = time;
            return true;
        }
        QDateTime dt;
        QDate d;
        // The date-time reading is tried first. A text that fails it may still be read as a date
        // alone, with midnight as the time, unless the item's inputCheck confines input to the
        // first form.
        if (vyn::rtl::TryStrToDateTime(t, dt))
            value = dateTime() ? QVariant(dt) : QVariant(dt.date());
        else if (!item()->properties().inputCheck && vyn::rtl::TryStrToDate(t, d))
            value = dateTime() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(d);
        else
            return false;
        return true;
    }

private:
    void dropDown()
    {
        if (isReadOnly())
            return;
        // Built at the first opening and then kept, so the week number setting is read once, at
        // that moment.
        if (!m_calendar) {
            m_calendar = new QCalendarWidget(this);
            m_calendar->setWindowFlags(Qt::Popup);
            m_calendar->setVerticalHeaderFormat(item()->properties().weekNumbers ? QCalendarWidget::ISOWeekNumbers
                                                                                 : QCalendarWidget::NoVerticalHeader);
            m_calendar->setFirstDayOfWeek(Qt::Monday);
            QObject::connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
                m_calendar->hide();
                // Picking a day keeps the time of the old value in a date-time item: a value at
                // 14:30 stays at 14:30 on the new day. From null there is no time to keep, and
                // QDateTime takes midnight for an invalid one.
                QVariant v = dateTime() ? QVariant(QDateTime(date, m_value.toDateTime().time())) : QVariant(date);
                setValue(v);
                Q_EMIT this->valueChanged();
            });
        }
        const QDate current = VarIsNull(m_value) ? QDate::currentDate() : m_value.toDate();
        // A value that can't be read as a date opens the calendar on today, as null does.
        m_calendar->setSelectedDate(current.isValid() ? current : QDate::currentDate());
        m_calendar->move(this->mapToGlobal(QPoint(0, this->height())));
        m_calendar->show();
    }

    void applyReadOnly(bool on) override
    {
        LineEditor::applyReadOnly(on);
        if (m_button)
            m_button->setEnabled(!on);
    }

    QToolButton *m_button = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};

// ---- memo --------------------------------------------------------------------------------------

class MemoEditor : public MemoEdit
{
public:
    MemoEditor(EditItemPtr item, QWidget *parent)
        : MemoEdit(std::move(item), parent),
          m_edit(new QPlainTextEdit(this)),
          m_maxLength(this->item()->properties().maxLength)
    {
        tightRow(this)->addWidget(m_edit);
        setFocusProxy(m_edit);
        connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
            const int max = m_maxLength;
            const QString text = m_edit->toPlainText();
            // QPlainTextEdit has no length limit of its own, so an overlong text is cut after the
            // change. setPlainText() sends textChanged again; that inner call finds a text that
            // fits and emits valueChanged(), and the outer one returns so that it isn't emitted
            // twice.
            if (max > 0 && text.size() > max) {
                m_edit->setPlainText(text.left(max));
                // setPlainText() puts the cursor at the start, which would make the user's next
                // key go in front of the text.
                m_edit->moveCursor(QTextCursor::End);
                refuse();
                return;
            }
            Q_EMIT valueChanged();
        });
    }
    // The text widget itself holds the value, so there is nothing to post. An empty memo reads as
    // null, even if it was set to an empty string.
    QVariant value() const override
    {
        const QString t = m_edit->toPlainText();
        return t.isEmpty() ? NullVariant() : QVariant(t);
    }
    void setValue(const QVariant &value) override { m_edit->setPlainText(vyn::rtl::VarToStr(value)); }
    QWidget *inputWidget() const override { return m_edit; }
    QString text() const override { return m_edit->toPlainText(); }
    void setText(const QString &text) override { m_edit->setPlainText(text); }
    int maxLength() const override { return m_maxLength; }
    void setMaxLength(int length) override { m_maxLength = std::max(0, length); }

protected:
    void applyReadOnly(bool on) override { m_edit->setReadOnly(on); }

private:
    QPlainTextEdit *m_edit;
    int m_maxLength;   // of this editor alone: the item may be shared
};

// ---- check box --------------------------------------------------------------------------------

class CheckEditor : public CheckBoxEdit
{
public:
    CheckEditor(EditItemPtr item, QWidget *parent) : CheckBoxEdit(std::move(item), parent), m_box(new QCheckBox(this))
    {
        auto *l = tightRow(this);
        const Qt::Alignment a = this->item()->properties().alignment;
        // The stretches place the box: right alignment has one before it, left alignment one after
        // it, and centring has both.
        if (a & (Qt::AlignHCenter | Qt::AlignRight))
            l->addStretch();
        l->addWidget(m_box);
        if (a & Qt::AlignHCenter || !(a & Qt::AlignRight))
            l->addStretch();
        setFocusProxy(m_box);
        m_box->setTristate(this->item()->properties().allowGrayed);
        if (auto it = this->item()->properties().extra.find(QStringLiteral("Caption"));
            it != this->item()->properties().extra.end()) {
            if (this->item()->properties().multiLine) {
                // A caption of several lines wraps in a label beside the box; a click on it toggles.
                m_caption = new QLabel(it->second, this);
                m_caption->setWordWrap(true);
                m_caption->installEventFilter(this);
                l->insertWidget(l->indexOf(m_box) + 1, m_caption, 1);
            } else {
                m_box->setText(it->second);
            }
        }
        // The colours to return to are saved before any value can switch the box to the inactive
        // look.
        m_normal = m_box->palette();
        // clicked comes from the user or from click(), not from setCheckState(). So setValue()
        // can't clear the null flag by accident, while the first real click turns the null into a
        // value and brings back the normal colours.
        connect(m_box, &QCheckBox::clicked, this, [this] {
            m_null = false;
            showInactive(false);
            Q_EMIT valueChanged();
        });
        m_box->installEventFilter(this);
    }

    // The item's own values stand for the three states, so a box may hold "T" and "F" as well as
    // true and false. The grayed state reads as null when the item names no value for it.
    QVariant value() const override
    {
        const EditProperties &p = item()->properties();
        if (m_null)
            return NullVariant();
        switch (m_box->checkState()) {
        case Qt::Checked: return p.valueChecked;
        case Qt::Unchecked: return p.valueUnchecked;
        default: return p.valueGrayed.isValid() ? p.valueGrayed : NullVariant();
        }
    }
    void setValue(const QVariant &value) override
    {
        const CheckState s = item()->checkState(value);
        m_box->setCheckState(s == CheckState::Checked         ? Qt::Checked
                                 : s == CheckState::Unchecked ? Qt::Unchecked
                                                              : Qt::PartiallyChecked);
        // A null under a null style reads back as null until the user sets the box.
        m_null = VarIsNull(value) && !item()->checkNullStyle().isEmpty();
        showInactive(m_null && item()->checkNullStyle() == QLatin1String("INACTIVE"));
    }
    QWidget *inputWidget() const override { return m_box; }

protected:
    void applyReadOnly(bool on) override { m_box->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        // A click on the wrapped caption is turned into a click on the box, so it follows the same
        // path and the signal goes out in the same way.
        if (watched == m_caption && t == QEvent::MouseButtonRelease && !isReadOnly()) {
            m_box->click();
            return true;
        }
        // Read-only is enforced by swallowing mouse and key events, not by disabling the box,
        // which would draw it in the disabled colours.
        if (watched == m_box && isReadOnly()
            && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick
                || t == QEvent::KeyPress || t == QEvent::KeyRelease))
            return true;
        return EditorWidget::eventFilter(watched, event);
    }

private:
    // A null value in the "INACTIVE" style: the box in the colours of a disabled one.
    void showInactive(bool on)
    {
        if (!on) {
            m_box->setPalette(m_normal);
            return;
        }
        // Starts from the saved palette and copies the disabled colours into the active and
        // inactive groups. The box only looks disabled: it still takes the click that replaces the
        // null.
        QPalette pal = m_normal;
        for (const QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            pal.setColor(QPalette::Active, role, pal.color(QPalette::Disabled, role));
            pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Disabled, role));
        }
        m_box->setPalette(pal);
    }

    QCheckBox *m_box;
    QLabel *m_caption = nullptr;
    QPalette m_normal;
    bool m_null = false;   // holds a null shown in the null style
};

// ---- combos -----------------------------------------------------------------------------------

// An editor over one combo box: it fills the row and takes the focus, a choice changes the value,
// and read-only lets neither the mouse nor the keys in.
template <class Base>
class ComboEditorT : public Base
{
public:
    ComboEditorT(EditItemPtr item, QWidget *parent) : Base(std::move(item), parent), m_combo(new QComboBox(this))
    {
        tightRow(this)->addWidget(m_combo);
        applyDropDownRows(m_combo, this->item()->properties().dropDownRows);
        this->setFocusProxy(m_combo);
        m_combo->installEventFilter(this);
        // activated is sent for a choice by the user, not for setCurrentIndex(), so setting a
        // value from code emits nothing here.
        QObject::connect(m_combo, &QComboBox::activated, this, [this] { Q_EMIT this->valueChanged(); });
    }
    QWidget *inputWidget() const override { return m_combo; }

    // Leaving the combo (the focus going anywhere but into its own list) finishes the editing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Opening the combo's own list takes the focus away with the popup reason. Without this
        // test, dropping down the list would already count as the end of editing.
        if (watched == m_combo && event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            Q_EMIT this->editingFinished();
        return Base::eventFilter(watched, event);
    }

protected:
    void applyReadOnly(bool on) override
    {
        // Mouse and focus are shut out instead of disabling the combo, so a read-only value keeps
        // its normal colours.
        m_combo->setAttribute(Qt::WA_TransparentForMouseEvents, on);
        m_combo->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    }

    QComboBox *m_combo;
};

// Editor of the plain and the image combo. Each entry carries its value as item data, and the text
// is only what is shown; a plain combo without a fixed list also accepts typed text as a value.
class ComboEditor : public ComboEditorT<ComboBoxEdit>
{
public:
    ComboEditor(EditItemPtr item, QWidget *parent) : ComboEditorT(std::move(item), parent)
    {
        const EditProperties &p = this->item()->properties();
        const bool image = this->item()->kind() == EditKind::ImageComboBox;
        m_combo->setEditable(!image && !p.fixedList);
        std::vector<EditChoice> choices = p.choices;
        // Sorts a copy, as the item is shared and its order belongs to all its users. Being
        // stable, the sort leaves choices with equal descriptions in the order the item gives
        // them.
        if (p.sorted)
            std::stable_sort(choices.begin(), choices.end(), [](const EditChoice &a, const EditChoice &b) {
                return a.description.localeAwareCompare(b.description) < 0;
            });
        for (const EditChoice &c : choices) {
            // A choice without a description shows its value in a plain combo. In an image combo
            // the text stays empty, leaving the picture to speak for it.
            const QString text =
                p.picturesOnly ? QString() : (c.description.isEmpty() && !image ? c.value.toString() : c.description);
            const ImageList *images = this->item()->images();
            if (image && !p.noImages && images && c.image >= 0)
                m_combo->addItem(images->icon(c.image), text, c.value);
            else
                m_combo->addItem(text, c.value);
        }
        // A QComboBox selects the first entry as soon as it is added; without this a new editor
        // would report that value instead of null.
        m_combo->setCurrentIndex(-1);
    }

    QVariant value() const override
    {
        const int i = m_combo->currentIndex();
        if (m_combo->isEditable()) {
            const QString t = m_combo->currentText();
            // Typing changes the text but may leave the index on the earlier choice, so the index
            // counts only while its text still matches. With value 3 shown as "Green", "Green"
            // gives 3, but "Greenish" gives the text itself.
            if (i >= 0 && m_combo->itemText(i) == t)
                return m_combo->itemData(i);
            return t.isEmpty() ? NullVariant() : QVariant(t);
        }
        return i < 0 ? NullVariant() : m_combo->itemData(i);
    }
    void setValue(const QVariant &value) override
    {
        for (int i = 0; i < m_combo->count(); ++i)
            if (editValuesEqual(m_combo->itemData(i), value)) {
                m_combo->setCurrentIndex(i);
                return;
            }
        // No choice has this value. An editable combo shows it as text, so it can be read back
        // from there; a fixed list shows nothing and reads as null.
        m_combo->setCurrentIndex(-1);
        if (m_combo->isEditable())
            m_combo->setEditText(vyn::rtl::VarToStr(value));
    }
};

// The list columns' captions over the rows of a lookup.
class CaptionProxy : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Captions by model column; a column not entered here keeps the header of the source model.
    std::map<int, QString> captions;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const auto it = captions.find(section);
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && it != captions.end())
            return it->second;
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// The drop-down is a table of the list columns; the value is the key of the chosen row.
class LookupEditor : public ComboEditorT<EditorWidget>
{
public:
    LookupEditor(EditItemPtr item, QWidget *parent) : ComboEditorT(std::move(item), parent)
    {
        LookupSource *lookup = this->item()->lookup();
        // Without a lookup or its data source the combo stays empty; value() and setValue() test
        // the lookup again for that reason.
        if (!lookup || !lookup->dataSource())
            return;
        lookup->row(QVariant());   // opens and caches
        m_model = new DataSetModel(lookup->dataSource(), this);
        auto *captions = new CaptionProxy(this);
        captions->setSourceModel(m_model);
        auto *view = new QTableView(m_combo);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        m_combo->setModel(captions);
        m_combo->setView(view);
        const EditProperties &p = this->item()->properties();
        int total = 0;
        // All columns are hidden first, and then those the item lists are shown, so other fields
        // of the data set never appear. A listed field that the data set doesn't have is skipped.
        for (int c = 0; c < m_model->columnCount(); ++c)
            view->setColumnHidden(c, true);
        for (const LookupColumn &lc : p.listColumns) {
            const int c = m_model->fieldIndex(lc.field);
            if (c < 0)
                continue;
            view->setColumnHidden(c, false);
            view->setColumnWidth(c, lc.width);
            captions->captions[c] = lc.caption;
            total += lc.width;
        }
        if (!p.listColumns.empty()) {
            // The clamp needs at least one list column, which the test above ensures. With two
            // columns, an index of 5 picks the second.
            const size_t i = size_t(std::clamp<int>(p.listFieldIndex, 0, int(p.listColumns.size()) - 1));
            m_combo->setModelColumn(std::max(0, m_model->fieldIndex(p.listColumns[i].field)));
        }
        // The list becomes at least as wide as its columns together, even if the field is
        // narrower: two columns of 80 make 164.
        if (p.dropDownAutoWidth)
            view->setMinimumWidth(total + 4);
        // Setting the model selects its first row, so the selection is cleared to start out as
        // null.
        m_combo->setCurrentIndex(-1);
    }

    QVariant value() const override
    {
        const int r = m_combo->currentIndex();
        LookupSource *lookup = item()->lookup();
        if (r < 0 || !lookup)
            return NullVariant();
        const vyn::rtl::DataSet *set = lookup->dataSet();
        // The combo's index is used directly as the row of the data set. That holds as long as the
        // proxy keeps the rows in place, so a sorting or filtering model couldn't be put between
        // them without mapping the row here and in setValue().
        return set ? set->value(r, set->fieldIndex(lookup->keyField())) : NullVariant();
    }
    void setValue(const QVariant &value) override
    {
        LookupSource *lookup = item()->lookup();
        // A row of -1 clears the selection, and value() then gives null.
        m_combo->setCurrentIndex(lookup ? lookup->row(value) : -1);
    }

private:
    DataSetModel *m_model = nullptr;
};

// ---- button edit ------------------------------------------------------------------------------

// F3 clicks the first button; Delete clicks the second (the clearing one) when there is one.
class ButtonEditor : public LineEditorT<ButtonEdit>
{
    using LineEditor = LineEditorT<ButtonEdit>;

public:
    ButtonEditor(EditItemPtr item, QWidget *parent) : LineEditor(std::move(item), parent)
    {
        std::vector<EditButton> buttons = this->item()->properties().buttons;
        if (buttons.size() > 3)
            buttons.resize(3);
        for (size_t i = 0; i < buttons.size(); ++i) {
            auto *b = new QToolButton(this);
            // A click on a button leaves the focus in the line edit, so it doesn't end the editing
            // of the text.
            b->setFocusPolicy(Qt::NoFocus);
            b->setToolTip(buttons[i].hint);
            if (buttons[i].kind == EditButtonKind::Text) {
                b->setText(buttons[i].glyph);   // a text button's glyph is its caption
            } else if (!buttons[i].glyph.isEmpty()) {
                ImageList::ensureIconTheme();
                b->setIcon(QIcon::fromTheme(buttons[i].glyph));
            }
            // A button must show something: when it has no caption and the theme supplied no icon,
            // a mark stands in by its kind, three dots for ellipsis and glyph buttons and an arrow
            // for the rest.
            if (b->icon().isNull() && b->text().isEmpty())
                b->setText(buttons[i].kind == EditButtonKind::Ellipsis || buttons[i].kind == EditButtonKind::Glyph
                               ? QStringLiteral("…")
                               : QStringLiteral("▾"));
            static_cast<QHBoxLayout *>(layout())->addWidget(b);
            const int index = int(i);
            connect(b, &QToolButton::clicked, this, [this, index] { Q_EMIT buttonClicked(index); });
            m_buttons.push_back(b);
        }
        m_edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_F3 && !m_buttons.empty()) {
                Q_EMIT buttonClicked(0);
                return true;
            }
            // With a second button present, Delete no longer reaches the line edit and so removes
            // no character; with one button or none it edits as usual.
            if (k->key() == Qt::Key_Delete && m_buttons.size() > 1) {
                Q_EMIT buttonClicked(1);
                return true;
            }
        }
        return LineEditor::eventFilter(watched, event);
    }

private:
    std::vector<QToolButton *> m_buttons;
};

// ---- radio group ------------------------------------------------------------------------------

class RadioEditor : public RadioGroupEdit
{
public:
    RadioEditor(EditItemPtr item, QWidget *parent)
        : RadioGroupEdit(std::move(item), parent),
          m_group(new QButtonGroup(this))
    {
        // The "Columns" setting lays the items out in that many columns, row by row.
        auto *l = new QGridLayout(this);
        l->setContentsMargins(2, 2, 2, 2);
        const EditProperties &p = this->item()->properties();
        const auto kolumny = p.extra.find(QStringLiteral("Columns"));
        // A missing or unreadable setting gives one column, which also keeps n from being 0 in the
        // division below. With three columns, item 4 goes to row 1, column 1.
        const int n = std::max(1, kolumny == p.extra.end() ? 1 : kolumny->second.toInt());
        for (size_t i = 0; i < p.choices.size(); ++i) {
            auto *b = new QRadioButton(p.choices[i].description, this);
            l->addWidget(b, int(i) / n, int(i) % n);
            // The button's id is its index in the item's choices, and value() and setValue() rely
            // on that. The choices must keep the number and order they had when the buttons were
            // built.
            m_group->addButton(b, int(i));
        }
        connect(m_group, &QButtonGroup::idClicked, this, [this] { Q_EMIT valueChanged(); });
        setValue(p.defaultValue.isValid() ? p.defaultValue : NullVariant());
    }

    QVariant value() const override
    {
        const int id = m_group->checkedId();
        return id < 0 ? NullVariant() : item()->properties().choices[size_t(id)].value;
    }
    void setValue(const QVariant &value) override
    {
        // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted
        // while the buttons are set. Otherwise null, or a value not among the choices, would leave
        // the old choice checked.
        m_group->setExclusive(false);
        const auto &choices = item()->properties().choices;
        for (size_t i = 0; i < choices.size(); ++i)
            m_group->button(int(i))->setChecked(!VarIsNull(value) && editValuesEqual(choices[i].value, value));
        m_group->setExclusive(true);
    }
    QWidget *inputWidget() const override
    {
        return m_group->buttons().isEmpty() ? nullptr : m_group->buttons().first();
    }

protected:
    void applyReadOnly(bool on) override
    {
        for (QAbstractButton *b : m_group->buttons())
            b->setAttribute(Qt::WA_TransparentForMouseEvents, on);
    }

private:
    QButtonGroup *m_group;
};

// ---- progress bar and label -------------------------------------------------------------------

class ProgressEditor : public EditorWidget
{
public:
    using EditorWidget::EditorWidget;
    QVariant value() const override { return m_value; }
    void setValue(const QVariant &value) override
    {
        m_value = value;
        update();
    }
    QWidget *inputWidget() const override { return nullptr; }
    QSize sizeHint() const override { return QSize(120, fontMetrics().height() + 6); }

protected:
    void applyReadOnly(bool) override {}
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintProgress(&p, rect(), item()->properties(), m_value.toDouble());
    }

private:
    QVariant m_value = NullVariant();
};

// A stored picture, read-only: its bytes as the value, decoded by the reader that recognises them.
class PictureEditor : public EditorWidget
{
public:
    PictureEditor(EditItemPtr item, QWidget *parent) : EditorWidget(std::move(item), parent) {}
    QVariant value() const override { return m_value; }
    void setValue(const QVariant &value) override
    {
        m_value = value;
        // Decoded once when the value is set, so repainting needs only the finished image. Null
        // gives an empty image and clears the previous picture.
        m_picture = VarIsNull(value) ? QImage() : decodePicture(value.toByteArray());
        update();
    }
    QWidget *inputWidget() const override { return nullptr; }
    QSize sizeHint() const override { return QSize(120, 90); }

protected:
    void applyReadOnly(bool) override {}
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintPicture(&p, rect(), m_picture, item()->properties().stretch);
    }

private:
    QVariant m_value = NullVariant();
    QImage m_picture;
};

// Shows the item's display text for a value and takes no input. The value is kept apart from the
// text, so value() returns what was set and not its formatted form.
class LabelEditor : public LabelEdit
{
public:
    LabelEditor(EditItemPtr item, QWidget *parent) : LabelEdit(std::move(item), parent), m_label(new QLabel(this))
    {
        tightRow(this)->addWidget(m_label);
        m_label->setAlignment(this->item()->properties().alignment);
    }
    QVariant value() const override { return m_value; }
    void setValue(const QVariant &value) override
    {
        m_value = value;
        m_label->setText(item()->displayText(value));
    }
    QWidget *inputWidget() const override { return nullptr; }

protected:
    void applyReadOnly(bool) override {}

private:
    QLabel *m_label;
    QVariant m_value = NullVariant();
};

}   // namespace

// Builds the editor for an item's kind and applies what all kinds have in common; the parent owns
// the result, or the caller when there is none. The switch has to name every EditKind, because w
// is used right after it without a test.
EditorWidget *createEditor(EditItemPtr item, QWidget *parent)
{
    if (!item)
        return nullptr;
    EditorWidget *w = nullptr;
    switch (item->kind()) {
    case EditKind::Text: w = new LineEditor(item, parent); break;
    case EditKind::Memo: w = new MemoEditor(item, parent); break;
    case EditKind::Date: w = new DateEditorT<DateEdit>(item, parent); break;
    case EditKind::Time: w = new DateEditorT<TimeEdit>(item, parent); break;
    case EditKind::Calc:
    case EditKind::Currency: w = new NumberEditor(item, parent); break;
    case EditKind::CheckBox: w = new CheckEditor(item, parent); break;
    case EditKind::ComboBox:
    case EditKind::ImageComboBox: w = new ComboEditor(item, parent); break;
    case EditKind::LookupComboBox: w = new LookupEditor(item, parent); break;
    case EditKind::ButtonEdit: w = new ButtonEditor(item, parent); break;
    case EditKind::HyperLink: w = new HyperlinkEditor(item, parent); break;
    case EditKind::RadioGroup: w = new RadioEditor(item, parent); break;
    case EditKind::ProgressBar: w = new ProgressEditor(item, parent); break;
    case EditKind::Label: w = new LabelEditor(item, parent); break;
    case EditKind::Image: w = new PictureEditor(item, parent); break;
    }
    w->setObjectName(item->name());
    // Called only now that the editor is complete: applyReadOnly() is virtual, and from a base
    // constructor it wouldn't reach the derived version.
    w->setReadOnly(item->properties().readOnly);
    return w;
}

bool openHyperlink(const EditItem &item, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const bool hasScheme = t.contains(QLatin1Char(':')) && !t.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
        && t.indexOf(QLatin1Char(':')) > 1;
    const QString prefix = item.properties().prefix;
    const QString target = hasScheme || t.startsWith(prefix, Qt::CaseInsensitive) ? t : prefix + t;
    return vyn::rtl::openLink(target);
}

void paintCheckMark(QPainter *painter, const QRect &rect, CheckState state, Qt::Alignment alignment, bool enabled)
{
    QStyleOptionButton opt;
    const QStyle *style = QApplication::style();
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight);
    int x = rect.left() + 2;
    // Centring is tested first, then right; anything else places the mark two pixels from the left
    // edge. In a cell 40 wide, a centred mark of 16 starts 12 pixels in.
    if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - w) / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - w - 2;
    opt.rect = QRect(x, rect.top() + (rect.height() - h) / 2, w, h);
    opt.state = state == CheckState::Checked ? QStyle::State_On
        : state == CheckState::Grayed        ? QStyle::State_NoChange
                                             : QStyle::State_Off;
    if (enabled)
        opt.state |= QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter);
}

void paintProgress(QPainter *painter, const QRect &rect, const EditProperties &p, double value)
{
    const QRect r = rect.adjusted(1, 2, -2, -2);
    painter->save();
    if (p.borderWidth > 0) {
        painter->setPen(QPen(Qt::gray, p.borderWidth));
        painter->drawRect(r);
    }
    const double span = p.maximum - p.minimum;
    // The share of the bar to fill, held between 0 and 1 so that a value out of range can't paint
    // beyond the bar. With 0 to 200 and a value of 50 it is 0.25, or 25 pixels of a bar 100 wide.
    // A range that is empty or reversed gives 0 instead of a division by zero.
    const double part = span > 0 ? std::clamp((value - p.minimum) / span, 0.0, 1.0) : 0.0;
    const QRect bar = r.adjusted(p.borderWidth, p.borderWidth, -p.borderWidth, -p.borderWidth);
    // The gradient spans the whole bar and not the filled part, so a half-full bar shows just the
    // first half of the blend and the end colour appears only at the maximum.
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, p.beginColor);
    g.setColorAt(1, p.endColor);
    painter->fillRect(QRect(bar.left(), bar.top(), int(bar.width() * part), bar.height()), g);
    if (p.peakValue > 0 && span > 0) {
        const int x = bar.left() + int(bar.width() * std::clamp((p.peakValue - p.minimum) / span, 0.0, 1.0));
        painter->setPen(p.endColor.darker());
        // One pixel back keeps the peak line inside the bar: at the maximum, x lies just past its
        // right edge.
        painter->drawLine(x - 1, bar.top(), x - 1, bar.bottom());
    }
    painter->restore();
}

}   // namespace vyn::widgets
