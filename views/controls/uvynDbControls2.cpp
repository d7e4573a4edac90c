// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbControls2.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "ImageList.h"
#include "uAppRepozytoria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using vyn::rtl::NullVariant;
using vyn::rtl::VarIsNull;

namespace {

const QString kPickHint = QStringLiteral("Wybierz z listy");
const QString kClearHint = QStringLiteral("Wyczyść");
// GetValue uses this text as the mark of a missing date and turns it into emptyText.
const QString kNoDate = QStringLiteral("0000-00-00");

QDateTime today()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

QDateTime now()
{
    const QDateTime n = QDateTime::currentDateTime();
    // Milliseconds are dropped, so 14:05:09.734 becomes 14:05:09.
    return QDateTime(n.date(), QTime(n.time().hour(), n.time().minute(), n.time().second()));
}

QComboBox *comboOf(vyn::widgets::ComboBoxEdit *edit)
{
    // The result is null for a missing editor and for one whose input widget is not a QComboBox;
    // callers check for it.
    return edit ? qobject_cast<QComboBox *>(edit->inputWidget()) : nullptr;
}

}   // namespace

// ---- construction -----------------------------------------------------------------------------

TvynDbControl2::TvynDbControl2(TcxLabel *label, const QString &defaultText) : defaultText(defaultText)
{
    // The pointers are cleared before the constructor's own control is set, because kind() works
    // out the kind of binding from which of them are not null.
    zerujWskazniki();
    this->label = label;
    control = label;
}

TvynDbControl2::TvynDbControl2(TcxCheckBox *checkBox, TvynCheckConverter checkedFromText, bool checked)
    : checkedFromText(std::move(checkedFromText)),
      defaultText(checked ? QStringLiteral("-1") : QStringLiteral("0"))
{
    zerujWskazniki();
    this->checkBox = checkBox;
    control = checkBox;
}

// comboTakesText changes Fill in two ways: an editable combo takes the text as typed, and a fixed
// list falls back to its first item when nothing matches.
TvynDbControl2::TvynDbControl2(TcxComboBox *comboBox, const QString &defaultText, bool comboTakesText)
    : comboTakesText(comboTakesText),
      defaultText(defaultText)
{
    zerujWskazniki();
    this->comboBox = comboBox;
    control = comboBox;
}

TvynDbControl2::TvynDbControl2(TcxDateEdit *dateEdit, const QString &emptyText)
    : TvynDbControl2(dateEdit, emptyText, today())
{}

TvynDbControl2::TvynDbControl2(TcxDateEdit *dateEdit, const QString &emptyText, const QDateTime &defaultDateTime)
    : defaultDateTime(defaultDateTime),
      emptyText(emptyText)
{
    zerujWskazniki();
    this->dateEdit = dateEdit;
    control = dateEdit;
}

TvynDbControl2::TvynDbControl2(TcxCheckBox *checkBox, TcxDateEdit *dateEdit, const QString &emptyText)
    : TvynDbControl2(checkBox, dateEdit, emptyText, today())
{}

TvynDbControl2::TvynDbControl2(TcxCheckBox *checkBox, TcxDateEdit *dateEdit, const QString &emptyText,
                               const QDateTime &defaultDateTime)
    : defaultDateTime(defaultDateTime),
      emptyText(emptyText)
{
    zerujWskazniki();
    this->checkBox = checkBox;
    this->dateEdit = dateEdit;
    // With a box and editors together, the box is the control that ControlPointer returns and
    // whose valueChanged reports a change made from code.
    control = checkBox;
}

TvynDbControl2::TvynDbControl2(TcxCheckBox *checkBox, bool checked, TcxDateEdit *dateEdit, TcxTimeEdit *timeEdit,
                               const QString &emptyText, const QDateTime &defaultDateTime)
    : defaultDateTime(defaultDateTime),
      emptyText(emptyText)
{
    zerujWskazniki();
    this->checkBox = checkBox;
    this->dateEdit = dateEdit;
    this->timeEdit = timeEdit;
    control = checkBox;
    // This has to follow the assignment of checkBox, as setBoxChecked does nothing while the
    // pointer is null.
    setBoxChecked(checked);
}

TvynDbControl2::TvynDbControl2(TcxDateEdit *dateEdit, TcxTimeEdit *timeEdit, const QString &emptyText,
                               const QDateTime &defaultDateTime)
    : defaultDateTime(defaultDateTime),
      emptyText(emptyText)
{
    zerujWskazniki();
    this->dateEdit = dateEdit;
    this->timeEdit = timeEdit;
    control = dateEdit;
}

TvynDbControl2::TvynDbControl2(TcxTimeEdit *timeEdit, const QString &emptyText)
    : TvynDbControl2(timeEdit, emptyText, now())
{}

TvynDbControl2::TvynDbControl2(TcxTimeEdit *timeEdit, const QString &emptyText, const QDateTime &defaultDateTime)
    : defaultDateTime(defaultDateTime),
      emptyText(emptyText)
{
    zerujWskazniki();
    this->timeEdit = timeEdit;
    control = timeEdit;
}

TvynDbControl2::TvynDbControl2(TcxRadioGroup *radioGroup, int defaultValue) : defaultText(QString::number(defaultValue))
{
    zerujWskazniki();
    this->radioGroup = radioGroup;
    control = radioGroup;
}

// The unnamed int carries no value; its place in the list selects this overload over the plain
// text one, which takes the same editor type.
TvynDbControl2::TvynDbControl2(int, TcxTextEdit *idEdit, const QString &defaultText) : defaultText(defaultText)
{
    zerujWskazniki();
    this->idEdit = idEdit;
    control = idEdit;
}

TvynDbControl2::TvynDbControl2(TcxButtonEdit *buttonEdit, const QString &defaultText) : defaultText(defaultText)
{
    zerujWskazniki();
    this->buttonEdit = buttonEdit;
    control = buttonEdit;
    // The buttons are set up through the member pointer, so it must be assigned first.
    setUpButtonEdit();
}

TvynDbControl2::TvynDbControl2(TcxTextEdit *textEdit, const QString &defaultText, int) : defaultText(defaultText)
{
    zerujWskazniki();
    this->textEdit = textEdit;
    control = textEdit;
}

TvynDbControl2::TvynDbControl2(TcxMemo *memo, const QString &defaultText, int) : defaultText(defaultText)
{
    zerujWskazniki();
    this->memo = memo;
    control = memo;
}

TvynDbControl2::TvynDbControl2(TcxCustomTextEdit *customTextEdit, const QString &defaultText, int)
    : defaultText(defaultText)
{
    zerujWskazniki();
    this->customTextEdit = customTextEdit;
    control = customTextEdit;
}

TvynDbControl2::TvynDbControl2(TcxCalcEdit *calcEdit, const QString &defaultText, int) : defaultText(defaultText)
{
    zerujWskazniki();
    this->calcEdit = calcEdit;
    control = calcEdit;
}

TvynDbControl2::~TvynDbControl2()
{
    // The controls themselves are not deleted here.
    zerujWskazniki();
    control = nullptr;
}

void TvynDbControl2::zerujWskazniki()
{
    label = nullptr;
    checkBox = nullptr;
    comboBox = nullptr;
    dateEdit = nullptr;
    timeEdit = nullptr;
    radioGroup = nullptr;
    idEdit = nullptr;
    textEdit = nullptr;
    memo = nullptr;
    customTextEdit = nullptr;
    buttonEdit = nullptr;
    calcEdit = nullptr;
}

void TvynDbControl2::setUpButtonEdit()
{
    SetUpButtonEdit(buttonEdit);
}

void TvynDbControl2::SetUpButtonEdit(TcxButtonEdit *buttonEdit)
{
    if (!buttonEdit)
        return;
    // Direct children are enough to count the editor's own buttons. Their order matters: a
    // button's position is also its image number and the number passed to buttonClicked.
    const QList<QToolButton *> buttons = buttonEdit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    const vyn::widgets::ImageList *images = TAppRepozytoria::ListaObrazow(QStringLiteral("cxilButtons"));
    const auto picture = [&](int i, const QString &hint) {
        if (images)
            buttons[i]->setIcon(images->icon(i));
        buttons[i]->setText(QString());
        buttons[i]->setToolTip(hint);
    };
    switch (buttons.size()) {
    // With two buttons the second becomes the clearing one, then the shared case sets up the
    // first.
    case 2: picture(1, kClearHint); [[fallthrough]];
    case 1:
        picture(0, kPickHint);
        // With one or two buttons the text comes from the list and cannot be typed. Strong focus
        // keeps the editor reachable by Tab and click, so it can still receive the keys
        // ButtonEditKeyDown handles.
        buttonEdit->setReadOnly(true);
        buttonEdit->setFocusPolicy(Qt::StrongFocus);
        break;
    case 3: buttonEdit->setReadOnly(false); break;
    default: break;
    }
}

// ---- kinds ------------------------------------------------------------------------------------

TvynDbControl2::Kind TvynDbControl2::kind() const
{
    // The combined kinds are tested before the single ones. A box with a date also has dateEdit
    // set, so testing that alone first would report Kind::Date and ignore the box.
    if (checkBox && !dateEdit && !timeEdit)
        return Kind::CheckBox;
    if (checkBox && dateEdit && !timeEdit)
        return Kind::CheckBoxDate;
    if (checkBox && dateEdit && timeEdit)
        return Kind::CheckBoxDateTime;
    if (dateEdit && timeEdit)
        return Kind::DateTime;
    if (label)
        return Kind::Label;
    if (comboBox)
        return Kind::Combo;
    if (dateEdit)
        return Kind::Date;
    if (timeEdit)
        return Kind::Time;
    if (radioGroup)
        return Kind::Radio;
    if (idEdit)
        return Kind::HiddenId;
    if (buttonEdit)
        return Kind::ButtonEdit;
    if (textEdit)
        return Kind::Text;
    if (memo)
        return Kind::Memo;
    if (customTextEdit)
        return Kind::AnyText;
    if (calcEdit)
        return Kind::Calc;
    return Kind::None;
}

bool TvynDbControl2::boxChecked() const
{
    // The box may hold any pair of values as checked and unchecked, so its item decides the state.
    return checkBox && checkBox->item()->checkState(checkBox->value()) == vyn::widgets::CheckState::Checked;
}

void TvynDbControl2::setBoxChecked(bool on)
{
    if (checkBox) {
        const vyn::widgets::EditProperties &p = checkBox->item()->properties();
        checkBox->setValue(on ? p.valueChecked : p.valueUnchecked);
    }
}

// The date and time editors are enabled exactly when the box is enabled (its own flag) and checked.
void TvynDbControl2::enableByBox()
{
    // Callers set the box first, since its state is read here.
    const bool on = checkBox && !checkBox->testAttribute(Qt::WA_Disabled) && boxChecked();
    if (timeEdit)
        timeEdit->setEnabled(on);
    if (dateEdit)
        dateEdit->setEnabled(on);
}

void TvynDbControl2::setDate(const QDateTime &value)
{
    // An invalid value empties the editor, and the time of day is dropped.
    if (dateEdit)
        dateEdit->setValue(value.isValid() ? QVariant(value.date()) : NullVariant());
}

void TvynDbControl2::setTime(const QDateTime &value)
{
    if (timeEdit)
        timeEdit->setValue(value.isValid() ? QVariant(value.time()) : NullVariant());
}

// The date editor's date with the time editor's time of day, written back into the date editor.
QDateTime TvynDbControl2::joinedDateTime()
{
    // Both editors must exist. A missing time counts as midnight, so 3 May with no time gives 3
    // May 00:00; a missing date gives an invalid result whatever the time.
    const QVariant d = dateEdit->value();
    const QVariant t = timeEdit->value();
    const QDate date = VarIsNull(d) ? QDate() : d.toDate();
    const QTime time = VarIsNull(t) || !t.toTime().isValid() ? QTime(0, 0) : t.toTime();
    const QDateTime joined(date, time);
    // Reading thus also writes: GetValue on a date and time pair changes the date editor's value.
    dateEdit->setValue(date.isValid() ? QVariant(joined) : NullVariant());
    return joined;
}

void TvynDbControl2::failFill(const QString &text)
{
    // Fill calls this without touching the controls, so after unreadable text they keep their
    // earlier values.
    fillFailed = true;
    failedText = text;
}

// ---- values -----------------------------------------------------------------------------------

TvynDbControl2::CodeChange::CodeChange(TvynDbControl2 &binding)
    : binding(binding),
      outermost(binding.notifyCodeChanges && !binding.settingFromCode)
{
    // Only the outermost change reports. SetDefaultValue ends in Fill for several kinds, and both
    // create a CodeChange; the inner one finds settingFromCode raised and stays silent.
    if (!outermost)
        return;
    // The flag goes up before the value is read, because GetValue can itself write into the date
    // editor.
    binding.settingFromCode = true;
    before = binding.GetValue();
}

TvynDbControl2::CodeChange::~CodeChange()
{
    if (!outermost)
        return;
    // The flag is lowered before the signal, so receivers see settingFromCode as false.
    binding.settingFromCode = false;
    // Setting the value already held sends nothing. Otherwise one valueChanged covers all the
    // steps of the change.
    if (binding.GetValue() == before)
        return;
    if (auto *editor = qobject_cast<vyn::widgets::EditorWidget *>(binding.ControlPointer()))
        Q_EMIT editor->valueChanged();
}

void TvynDbControl2::Fill(const QString &text)
{
    // The destructor does the reporting, so the early returns for unreadable text pass through it
    // as well.
    const CodeChange change(*this);
    fillFailed = false;
    failedText.clear();
    switch (kind()) {
    case Kind::None: break;
    // Without a converter the box ends up unchecked for any text.
    case Kind::CheckBox: setBoxChecked(checkedFromText && checkedFromText(text)); break;
    case Kind::CheckBoxDate: {
        if (text.isEmpty()) {
            // An empty text means no date: the box is off and today is shown in the disabled
            // editor, ready for when the box is checked.
            setBoxChecked(false);
            setDate(today());
        } else {
            QDate d;
            if (!vyn::rtl::TryStrToDate(text, d)) {
                failFill(text);
                return;
            }
            setBoxChecked(true);
            setDate(QDateTime(d, QTime(0, 0)));
        }
        enableByBox();
        break;
    }
    case Kind::CheckBoxDateTime:
    case Kind::DateTime: {
        const bool withBox = kind() == Kind::CheckBoxDateTime;
        if (text.isEmpty()) {
            // For a pair without a box this call has no effect, and the empty text gives the
            // current date and time.
            setBoxChecked(false);
            setDate(now());
            setTime(now());
            if (withBox) {
                dateEdit->setEnabled(false);
                timeEdit->setEnabled(false);
            }
            break;
        }
        QDateTime dt;
        if (!vyn::rtl::TryStrToDateTime(text, dt)) {
            failFill(text);
            return;
        }
        if (withBox)
            setBoxChecked(true);
        setDate(dt);
        setTime(dt);
        if (withBox)
            enableByBox();
        break;
    }
    case Kind::Label: label->setValue(text); break;
    case Kind::Combo:
        if (QComboBox *combo = comboOf(comboBox)) {
            if (combo->isEditable()) {
                if (comboTakesText)
                    combo->setEditText(text);
                else
                    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            } else {
                // A fixed list whose items carry their stored codes shows the item of the code.
                const int kod = text.isEmpty() ? -1 : combo->findData(text);
                // The code is tried before the caption. For an item Nowe with the code N, both "N"
                // and "Nowe" select it.
                combo->setCurrentIndex(kod >= 0 ? kod
                                                : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
                if (combo->currentIndex() < 0 && comboTakesText && combo->count() > 0)
                    combo->setCurrentIndex(0);
            }
        }
        break;
    case Kind::Date: {
        if (text.isEmpty()) {
            dateEdit->setValue(NullVariant());
            break;
        }
        // The text _@NULL stands for today, whereas an empty text leaves the editor without a
        // date.
        const QString t = text == QLatin1String("_@NULL") ? vyn::rtl::DateToStr(QDate::currentDate()) : text;
        QDate d;
        QDateTime dt;
        // A plain date is tried first; a text with a time is accepted too and loses its time.
        if (vyn::rtl::TryStrToDate(t, d))
            dateEdit->setValue(d);
        else if (vyn::rtl::TryStrToDateTime(t, dt))
            dateEdit->setValue(dt.date());
        else
            failFill(text);
        break;
    }
    case Kind::Time: {
        if (text.isEmpty()) {
            // An empty text gives the default time, not an empty editor as for a date.
            setTime(defaultDateTime);
            break;
        }
        QTime time;
        QDateTime dt;
        if (vyn::rtl::TryStrToTime(text, time))
            timeEdit->setValue(time);
        else if (vyn::rtl::TryStrToDateTime(text, dt))
            timeEdit->setValue(dt.time());
        else
            failFill(text);
        break;
    }
    case Kind::Radio: {
        // Text that is not a number counts as -1. If no choice has that value the group is left
        // with none selected, which GetValue reports as "-1" again.
        const int n = vyn::rtl::StrToIntDef(text, -1);
        QVariant chosen = NullVariant();
        for (const vyn::widgets::EditChoice &c : radioGroup->item()->properties().choices)
            if (vyn::widgets::editValuesEqual(c.value, n)) {
                // The choice's own value is stored, so the group gets the type it was set up with.
                chosen = c.value;
                break;
            }
        radioGroup->setValue(chosen);
        break;
    }
    // The number is kept in idValue, not in the editor. Negative and unreadable texts become 0.
    case Kind::HiddenId: idValue = std::max(0, vyn::rtl::StrToIntDef(text, 0)); break;
    // A button edit's text is left alone here, and so also by SetDefaultValue, while GetValue does
    // read it.
    case Kind::ButtonEdit: break;
    // An empty text is stored as null here, while a memo receives it as an empty string.
    case Kind::Text: textEdit->setValue(text.isEmpty() ? NullVariant() : QVariant(text)); break;
    case Kind::Memo: memo->setValue(text); break;
    case Kind::AnyText: customTextEdit->setText(text); break;
    case Kind::Calc: calcEdit->setValue(vyn::rtl::StrToFloatDef(text, 0)); break;
    }
}

QString TvynDbControl2::GetValue()
{
    switch (kind()) {
    case Kind::None: return QString();
    case Kind::CheckBox: return boxChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::CheckBoxDate: {
        if (!boxChecked())
            return emptyText;
        const QVariant v = dateEdit->value();
        return VarIsNull(v) ? emptyText : vyn::rtl::DateToStr(v.toDate());
    }
    case Kind::CheckBoxDateTime:
    case Kind::DateTime: {
        // The two editors are joined before the box is looked at, so the date editor is updated
        // even when emptyText is returned.
        const QDateTime joined = joinedDateTime();
        if (kind() == Kind::CheckBoxDateTime && !boxChecked())
            return emptyText;
        return joined.isValid() ? vyn::rtl::DateTimeToStr(joined) : emptyText;
    }
    case Kind::Label: return vyn::rtl::VarToStr(label->value());
    case Kind::Combo: {
        const QComboBox *combo = comboOf(comboBox);
        if (!combo)
            return QString();
        // This mirrors Fill: a fixed list returns the stored code if it is a string, otherwise the
        // caption. An editable combo returns what is typed.
        const QVariant kod = combo->isEditable() ? QVariant() : combo->currentData();
        return kod.typeId() == QMetaType::QString ? kod.toString() : combo->currentText();
    }
    case Kind::Date: {
        const QVariant v = dateEdit->value();
        // A null or invalid date takes the mark first, so it and a date that converts to the same
        // text both end as emptyText.
        const QString text = VarIsNull(v) || !v.toDate().isValid() ? kNoDate : vyn::rtl::DateToStr(v.toDate());
        return text == kNoDate ? emptyText : text;
    }
    case Kind::Time: {
        const QVariant v = timeEdit->value();
        // A missing time is returned as midnight; emptyText is not used for this kind.
        return vyn::rtl::TimeToStr(VarIsNull(v) || !v.toTime().isValid() ? QTime(0, 0) : v.toTime());
    }
    case Kind::Radio: {
        const QVariant v = radioGroup->value();
        return VarIsNull(v) ? QStringLiteral("-1") : QString::number(v.toInt());
    }
    case Kind::HiddenId: return QString::number(idValue);
    case Kind::ButtonEdit: return buttonEdit->text();
    case Kind::Text: return textEdit->text();
    case Kind::Memo: return memo->text();
    case Kind::AnyText: return customTextEdit->text();
    case Kind::Calc: {
        const QVariant v = calcEdit->value();
        return vyn::rtl::FloatToStr(VarIsNull(v) ? 0.0 : v.toDouble());
    }
    }
    return QString();
}

void TvynDbControl2::SetDefaultValue()
{
    const CodeChange change(*this);
    switch (kind()) {
    case Kind::None: break;
    // Any number but 0 checks the box; text that is not a number leaves it unchecked.
    case Kind::CheckBox: setBoxChecked(vyn::rtl::StrToIntDef(defaultText, 0) != 0); break;
    case Kind::CheckBoxDate:
        setDate(defaultDateTime);
        // The date is prepared but the box is off, so enableByBox, which must come after it,
        // disables the editor and GetValue returns emptyText until the user checks the box.
        setBoxChecked(false);
        enableByBox();
        break;
    case Kind::CheckBoxDateTime:
        setDate(defaultDateTime);
        setTime(defaultDateTime);
        setBoxChecked(false);
        enableByBox();
        break;
    case Kind::DateTime:
        setDate(defaultDateTime);
        setTime(defaultDateTime);
        break;
    case Kind::Label: label->setValue(defaultText); break;
    case Kind::Date: setDate(defaultDateTime); break;
    case Kind::Time: setTime(defaultDateTime); break;
    case Kind::Radio: {
        const int n = vyn::rtl::StrToIntDef(defaultText, -1);
        // Unlike in Fill, a default that matches no choice leaves the current selection in place.
        for (const vyn::widgets::EditChoice &c : radioGroup->item()->properties().choices)
            if (vyn::widgets::editValuesEqual(c.value, n)) {
                radioGroup->setValue(c.value);
                break;
            }
        break;
    }
    // For these kinds the default is an ordinary text and follows the same rules as a loaded
    // value.
    case Kind::Combo:
    case Kind::HiddenId:
    case Kind::ButtonEdit:
    case Kind::Text:
    case Kind::Memo:
    case Kind::AnyText:
    case Kind::Calc: Fill(defaultText); break;
    }
}

QWidget *TvynDbControl2::ControlPointer() const
{
    return control;
}

void TvynDbControl2::SetMaxLength(int length)
{
    if (comboBox) {
        // A combo has a line edit just when it is editable, so a fixed list is left unchanged. A
        // length of 0 or less restores 32767, the usual limit of a QLineEdit.
        if (QComboBox *combo = comboOf(comboBox); combo && combo->lineEdit())
            combo->lineEdit()->setMaxLength(length > 0 ? length : 32767);
        return;
    }
    // The first editor present takes the limit. Other kinds, such as a button edit or a hidden ID,
    // ignore the call.
    for (vyn::widgets::TextEditBase *e : {static_cast<vyn::widgets::TextEditBase *>(textEdit.data()),
                                          static_cast<vyn::widgets::TextEditBase *>(memo.data()), customTextEdit.data(),
                                          static_cast<vyn::widgets::TextEditBase *>(calcEdit.data())})
        if (e) {
            e->setMaxLength(length);
            return;
        }
}

void TvynDbControl2::SetProperty(const QString &name, const QString &value)
{
    properties[name] = value;
}

QString TvynDbControl2::GetProperty(const QString &name) const
{
    const auto it = properties.find(name);
    // A property that was not set and one set to an empty text give the same result.
    return it == properties.end() ? QString() : it->second;
}

void TvynDbControl2::ButtonEditKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers)
{
    auto *edit = qobject_cast<vyn::widgets::ButtonEdit *>(sender);
    if (!edit)
        return;
    const qsizetype buttons = edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly).size();
    // F3 stands for the first button and Delete for the second, sent as the button's own signal so
    // the same handler runs as for a click. An editor with one button has nothing to clear and
    // ignores Delete.
    if (key == Qt::Key_F3 && buttons >= 1)
        Q_EMIT edit->buttonClicked(0);
    else if (key == Qt::Key_Delete && buttons >= 2)
        Q_EMIT edit->buttonClicked(1);
}

TvynDbQCheckBox2::TvynDbQCheckBox2(QCheckBox *box, bool checkedByDefault)
    : TvynDbControl2(static_cast<TcxLabel *>(nullptr), QString()),
      m_box(box),
      m_checkedByDefault(checkedByDefault)
{}

void TvynDbQCheckBox2::SetDefaultValue()
{
    if (m_box)
        m_box->setChecked(m_checkedByDefault);
}

void TvynDbQCheckBox2::Fill(const QString &text)
{
    if (m_box)
        m_box->setChecked(text == QLatin1String("1"));
}

QString TvynDbQCheckBox2::GetValue()
{
    // A missing box reads as unchecked.
    return m_box && m_box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QWidget *TvynDbQCheckBox2::ControlPointer() const
{
    return m_box;
}
