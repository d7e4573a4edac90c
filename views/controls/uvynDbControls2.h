// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field bindings: TvynDbControl2 moves one value between an editor (or a fixed group of editors)
// and its text in a record map; TvynDbControls2 fills and reads the bindings of an edit form from
// one table or view; TvynDbWhereControls2 turns the editors of a filter panel into where-conditions.
// Values travel as text in the regional formats. The sets own the bindings given to them; the
// bindings never own their editors.

#include "pkgXViews_export.h"
#include "uvynSql.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>

class QCheckBox;
class QObject;
class QWidget;
class TvynView;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
class TextEditBase;
class TimeEdit;
}   // namespace vyn::widgets

// Decides from a stored text whether a bound check box is checked (TAppInterface::CheckBoxStd,
// TAppInterface::CheckBoxInv).
using TvynCheckConverter = std::function<bool(const QString &)>;

class PKGXVIEWS_EXPORT TvynDbControl2
{
public:
    using TcxLabel = vyn::widgets::LabelEdit;
    using TcxCheckBox = vyn::widgets::CheckBoxEdit;
    using TcxComboBox = vyn::widgets::ComboBoxEdit;
    using TcxDateEdit = vyn::widgets::DateEdit;
    using TcxTimeEdit = vyn::widgets::TimeEdit;
    using TcxRadioGroup = vyn::widgets::RadioGroupEdit;
    using TcxTextEdit = vyn::widgets::TextEdit;
    using TcxButtonEdit = vyn::widgets::ButtonEdit;
    using TcxMemo = vyn::widgets::MemoEdit;
    using TcxCustomTextEdit = vyn::widgets::TextEditBase;
    using TcxCalcEdit = vyn::widgets::CalcEdit;

    TvynDbControl2(TcxLabel *label, const QString &defaultText);
    TvynDbControl2(TcxCheckBox *checkBox, TvynCheckConverter checkedFromText, bool checked);
    TvynDbControl2(TcxComboBox *comboBox, const QString &defaultText, bool comboTakesText);
    TvynDbControl2(TcxDateEdit *dateEdit, const QString &emptyText);
    TvynDbControl2(TcxDateEdit *dateEdit, const QString &emptyText, const QDateTime &defaultDateTime);
    TvynDbControl2(TcxCheckBox *checkBox, TcxDateEdit *dateEdit, const QString &emptyText);
    TvynDbControl2(TcxCheckBox *checkBox, TcxDateEdit *dateEdit, const QString &emptyText,
                   const QDateTime &defaultDateTime);
    TvynDbControl2(TcxCheckBox *checkBox, bool checked, TcxDateEdit *dateEdit, TcxTimeEdit *timeEdit,
                   const QString &emptyText, const QDateTime &defaultDateTime);
    TvynDbControl2(TcxDateEdit *dateEdit, TcxTimeEdit *timeEdit, const QString &emptyText,
                   const QDateTime &defaultDateTime);
    TvynDbControl2(TcxTimeEdit *timeEdit, const QString &emptyText);
    TvynDbControl2(TcxTimeEdit *timeEdit, const QString &emptyText, const QDateTime &defaultDateTime);
    TvynDbControl2(TcxRadioGroup *radioGroup, int defaultValue);
    // Hidden id: the leading int only selects this kind.
    TvynDbControl2(int hiddenId, TcxTextEdit *idEdit, const QString &defaultText);
    TvynDbControl2(TcxButtonEdit *buttonEdit, const QString &defaultText);
    // The int of the four text kinds has no effect.
    TvynDbControl2(TcxTextEdit *textEdit, const QString &defaultText, int unused);
    TvynDbControl2(TcxMemo *memo, const QString &defaultText, int unused);
    TvynDbControl2(TcxCustomTextEdit *customTextEdit, const QString &defaultText, int unused);
    TvynDbControl2(TcxCalcEdit *calcEdit, const QString &defaultText, int unused);

    virtual ~TvynDbControl2();
    TvynDbControl2(const TvynDbControl2 &) = delete;
    TvynDbControl2 &operator=(const TvynDbControl2 &) = delete;

    virtual void SetDefaultValue();
    // A date kind given a text that is no date fills nothing and reports it through FillFailed().
    virtual void Fill(const QString &text);
    virtual QString GetValue();
    virtual QWidget *ControlPointer() const;
    virtual void SetMaxLength(int length);
    virtual void SetProperty(const QString &name, const QString &value);
    virtual QString GetProperty(const QString &name) const;

    // With it on, a value set from code (a fill, a default, a picker's new id) emits the editor's
    // valueChanged as a user's edit does; off by default.
    void SetNotifyCodeChanges(bool on) { notifyCodeChanges = on; }

    // Whether the last Fill could not read its text, and that text.
    bool FillFailed() const { return fillFailed; }
    QString FailedText() const { return failedText; }

    void zerujWskazniki();
    // F3 runs the button-click handler of button 0, Delete that of button 1 (when there are two).
    // The platform's button editor does the same for its own keys, so no handler is installed.
    void ButtonEditKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    // A button edit by its number of buttons: 1 or 2 get the pick (and clear) pictures and hints
    // and become read-only, 3 becomes editable, any other number is left alone.
    static void SetUpButtonEdit(TcxButtonEdit *buttonEdit);

protected:
    void failFill(const QString &text);

    // Held while code sets the value: the outermost one emits the editor's valueChanged when the
    // binding's value differs afterwards and the binding notifies code changes.
    class CodeChange
    {
    public:
        explicit CodeChange(TvynDbControl2 &binding);
        ~CodeChange();
        CodeChange(const CodeChange &) = delete;
        CodeChange &operator=(const CodeChange &) = delete;

    private:
        TvynDbControl2 &binding;
        bool outermost;
        QString before;
    };

    QDateTime defaultDateTime;
    QPointer<QWidget> control;
    QPointer<TcxLabel> label;
    QPointer<TcxCheckBox> checkBox;
    QPointer<TcxComboBox> comboBox;
    QPointer<TcxDateEdit> dateEdit;
    QPointer<TcxTimeEdit> timeEdit;
    QPointer<TcxRadioGroup> radioGroup;
    QPointer<TcxTextEdit> idEdit;
    QPointer<TcxTextEdit> textEdit;
    QPointer<TcxMemo> memo;
    QPointer<TcxCustomTextEdit> customTextEdit;
    QPointer<TcxButtonEdit> buttonEdit;
    QPointer<TcxCalcEdit> calcEdit;
    TvynCheckConverter checkedFromText;
    bool comboTakesText = false;
    QString emptyText;
    int idValue = 0;
    std::map<QString, QString> properties;
    QString defaultText;

private:
    enum class Kind {
        None,
        CheckBox,
        CheckBoxDate,
        CheckBoxDateTime,
        DateTime,
        Label,
        Combo,
        Date,
        Time,
        Radio,
        HiddenId,
        ButtonEdit,
        Text,
        Memo,
        AnyText,
        Calc,
    };
    Kind kind() const;
    void setUpButtonEdit();
    bool boxChecked() const;
    void setBoxChecked(bool on);
    void enableByBox();
    void setDate(const QDateTime &value);
    void setTime(const QDateTime &value);
    QDateTime joinedDateTime();

    bool fillFailed = false;
    QString failedText;
    bool notifyCodeChanges = false;
    bool settingFromCode = false;
};

// A column bound to a plain check box (the edit base's hidden "N" box of NOWY): checked by a stored
// "1", stores "1" or "0"; a new record starts with the given state.
class PKGXVIEWS_EXPORT TvynDbQCheckBox2 : public TvynDbControl2
{
public:
    TvynDbQCheckBox2(QCheckBox *box, bool checkedByDefault);
    void SetDefaultValue() override;
    void Fill(const QString &text) override;
    QString GetValue() override;
    QWidget *ControlPointer() const override;

private:
    QPointer<QCheckBox> m_box;
    bool m_checkedByDefault;
};

// One field of an edit form: the binding (owned by the set), its caption, maximum length and
// whether it is enabled when an existing record is edited.
struct PKGXVIEWS_EXPORT TvynDbControlLink2
{
    TvynDbControlLink2() = default;
    TvynDbControlLink2(TvynDbControl2 *dbControl, const QString &caption, int maxLength, bool editable)
        : dbControl(dbControl),
          caption(caption),
          maxLength(maxLength),
          editable(editable)
    {}

    TvynDbControl2 *dbControl = nullptr;
    QString caption;
    int maxLength = 0;
    bool editable = false;
};

using TvynDbControlLinks2 = std::map<QString, TvynDbControlLink2>;

class PKGXVIEWS_EXPORT TvynDbControls2
{
public:
    // Results of the database fills besides the row count.
    static constexpr int NoControls = -106;
    static constexpr int NoPkValue = -104;
    static constexpr int NoRecord = -105;
    static constexpr int FillFailed = -1;   // a stored text the binding could not read (logged)

    TvynDbControls2(TvynDbControlLinks2 links, TvynView *view);
    ~TvynDbControls2();
    TvynDbControls2(const TvynDbControls2 &) = delete;
    TvynDbControls2 &operator=(const TvynDbControls2 &) = delete;

    void SetView(TvynView *view);
    void SetDefaultValues();
    // False when a value could not be read (logged); the later values are not filled.
    bool SetUserValues(const std::map<QString, QString> *values);
    int SetFromDatabaseWhere(const QString &where, const std::set<QString> *fields);
    int SetFromDatabasePk(const QString &pkValue, const std::set<QString> *fields);
    void SetLengthAndEnable(bool applyEditable);
    std::map<QString, QString> GetValuesFromControls(bool enabledOnly) const;
    QString GetValueFromControl(const QString &name) const;
    QString GetLabelFromControl(const QString &name) const;
    bool SetValueToControl(const QString &name, const QString &value);
    void SetFocusOnControl(const QString &name);

private:
    TvynDbControlLinks2 links;
    TvynView *view;
};

// One editor of a filter panel: the binding (owned by the filter set), the operator of its
// condition and the value that means no condition.
struct PKGXVIEWS_EXPORT TvynDbWhereControl2
{
    TvynDbWhereControl2() = default;
    TvynDbWhereControl2(TvynDbControl2 *dbControl, vynSqlGlobal::vynWhereOperators whereOperator,
                        const QString &emptyValue)
        : dbControl(dbControl),
          whereOperator(whereOperator),
          emptyValue(emptyValue)
    {}

    TvynDbControl2 *dbControl = nullptr;
    vynSqlGlobal::vynWhereOperators whereOperator = vynSqlGlobal::woEqual;
    QString emptyValue;
};

using TvynDbWhereControlMap2 = std::map<QString, TvynDbWhereControl2>;

class PKGXVIEWS_EXPORT TvynDbWhereControls2
{
public:
    TvynDbWhereControls2(TvynDbWhereControlMap2 controls, TvynView *view);
    ~TvynDbWhereControls2();
    TvynDbWhereControls2(const TvynDbWhereControls2 &) = delete;
    TvynDbWhereControls2 &operator=(const TvynDbWhereControls2 &) = delete;

    void AddConditions(TvynConditions &conditions) const;
    TvynConditions WhereConditions() const;
    QString MakeWhere() const;
    std::map<QString, QString> ControlsValues() const;
    std::set<QString> FieldsList() const;
    // Only into a visible, enabled editor; false when its text could not be read (logged).
    bool SetValueToControl(const QString &name, const QString &value);

private:
    TvynDbWhereControlMap2 controls;
    TvynView *view;
};

// ---- id pickers: bindings that show a readable column of the referenced row and hold its id ----

// A combo filled from a view: each item the list column of a row, its id the row's key; the
// optional first position ("FIRST_POSITION") has id 0. A reload fires no change signal. With
// "FILL_ON_DEMAND" "1" (and no default id) SetView leaves the combo at its first position and reads
// the rows when the user first reaches it (focus, click, key, wheel) or an id is chosen.
class PKGXVIEWS_EXPORT TvynComboBoxId2 : public TvynDbControl2
{
public:
    TvynComboBoxId2(TcxComboBox *comboBox, const QString &defaultId, bool comboTakesText);
    ~TvynComboBoxId2() override;

    void SetViewNoFill(TvynView *view, const QString &listField, const QString &where, const QString &order);
    void SetView(TvynView *view, const QString &listField, const QString &where, const QString &order);
    void Fill();   // reloads the items
    int GetId() const;
    int SetId(int index);
    int ChangeId(int id);
    int ChangeId(const QString &text);
    void ChangeWhere(const QString &where);
    void ChangeWhere(const QString &where, const QString &order);
    void ChangeField(const QString &listField);
    int Refresh(int id);
    void Fill(const QString &text) override;
    QString GetValue() override;
    QString GetValue(const QString &column);

private:
    void awaitUser();
    void fillPending();

    TvynView *view = nullptr;
    QString listField;
    int initialId = 0;
    QString where;
    QString order;
    TvynRecord record;
    bool pending = false;
    std::unique_ptr<QObject> trigger;
};

// A read-only button edit showing one column of the chosen row; the form's click handler opens
// the list window (button 0, F3) and passes the chosen id to ChangeId, or clears (button 1, Delete).
class PKGXVIEWS_EXPORT TvynEditId2 : public TvynDbControl2
{
public:
    TvynEditId2(TcxButtonEdit *buttonEdit, const QString &defaultText);
    ~TvynEditId2() override;

    void SetView(TvynView *view, const QString &listField, const QString &nullText);
    // A key that no row has is kept, and the null text shown.
    void ChangeId(int id);
    void SetNullId();
    void SetNullId(const QString &text);
    int GetId() const { return id; }
    QString GetValue(const QString &column) const;
    void Fill(const QString &text) override;
    QString GetValue() override;

private:
    int id = 0;
    QString listField;
    QString nullText;
    TvynView *view = nullptr;
    TvynRecord record;
};

// A read-only button edit holding the ids chosen in a multi-selection list window (comma
// separated, as the window leaves them under "_@PK_LIST"): one row shows its name, several their
// count; the hint lists the names. GetValue is the shown text, GetId the ids.
class PKGXVIEWS_EXPORT TvynEditMultiId : public TvynDbControl2
{
public:
    TvynEditMultiId(TcxButtonEdit *buttonEdit, const QString &defaultText);
    ~TvynEditMultiId() override;

    void SetView(TvynView *view, const QString &listField, const QString &nullText);
    void ChangeId(const QString &ids);
    void SetNullId();
    void SetNullId(const QString &text);
    QString GetId() const { return ids; }
    void Fill(const QString &text) override;

    // "( n pozycje )" for 2 to 4, "( n pozycji )" for any other count.
    static QString CountText(int count);

private:
    QString ids;
    QString listField;
    QString nullText;
    TvynView *view = nullptr;
};
