// SPDX-License-Identifier: GPL-3.0-or-later
// Field bindings, the binding set, the filter set and the id pickers over real editors and the
// fixture tables T_WIAZANIA (records of every kind of value) and T_SLOWNIK (2,100 named rows).

#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynDbTech.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "uvynView.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace vyn::widgets;
using vynSqlGlobal::woEqual;
using vynSqlGlobal::woLike;

namespace {

// An editor of a fresh item of the kind, with its settings.
template <class T>
T *editor(EditKind kind, QWidget *parent, const std::function<void(EditProperties &)> &settings = {})
{
    // The settings go into the item before the editor exists, so the editor is built from the
    // final properties. A null result is recorded as a failure by EXPECT_NE but still returned,
    // because EXPECT does not leave the function; the caller's next use of the pointer then
    // decides how the test ends.
    auto item = std::make_shared<EditItem>(QStringLiteral("ed"), kind);
    if (settings)
        item->changeProperties(settings);
    T *e = createEditorAs<T>(item, parent);
    EXPECT_NE(e, nullptr);
    return e;
}

// Call the returned function within the full expression that builds it, as editor() does here. It
// captures a std::initializer_list, and copying one copies a pointer and a length, not the pairs,
// whose array lives until the end of that expression. With fixed set to false the editor also
// takes a text that is not among its choices.
std::function<void(EditProperties &)> choices(std::initializer_list<std::pair<QVariant, const char *>> list,
                                              bool fixed = true)
{
    return [list, fixed](EditProperties &p) {
        p.fixedList = fixed;
        for (const auto &[value, text] : list)
            p.choices.push_back(EditChoice{value, QString::fromUtf8(text), -1});
    };
}

std::function<void(EditProperties &)> buttons(int n)
{
    // Resizes the list to n default-built buttons; the tests using them need the number alone,
    // since the binding supplies the tool tips and pictures.
    return [n](EditProperties &p) { p.buttons.resize(size_t(n)); };
}

QComboBox *combo(ComboBoxEdit *e)
{
    // Reaches the Qt combo box inside the editor, for the things the tests read directly: item
    // count, current index and text, and change signals. The cast gives null when the input widget
    // is of another class.
    return qobject_cast<QComboBox *>(e->inputWidget());
}

QLineEdit *line(EditorWidget *e)
{
    // Searches the whole subtree of the editor and takes the first QLineEdit found, or null for an
    // editor built without one. Tests go through it for what is typed or limited in the widget
    // itself, as opposed to the value the editor holds.
    return e->findChild<QLineEdit *>();
}

// Counts the statements a view runs through it, running them on the data module's back-end.
class CountingTech : public TvynDbTech
{
public:
    // Adds to the counter before forwarding, so a statement that fails on the back-end counts as
    // well. The result and the output arguments come from the back-end unchanged. The two list and
    // record overloads below work the same way.
    int SelField(const QString &sql, QString &value, bool paramCheck) override
    {
        ++statements;
        return AppDM->DbT->SelField(sql, value, paramCheck);
    }
    int SelList(const QString &sql, vyn::data::StringList *list, bool withObjects, bool paramCheck) override
    {
        ++statements;
        return AppDM->DbT->SelList(sql, list, withObjects, paramCheck);
    }
    int SelRecord(const QString &sql, TvynRecord *record, bool paramCheck) override
    {
        ++statements;
        return AppDM->DbT->SelRecord(sql, record, paramCheck);
    }
    // Grows for as long as the object lives and is not set back between tests, which share one
    // CountingTech. A test must therefore note the value first and compare the difference, as the
    // pickers' tests do when they show that choosing the same id again runs nothing.
    int statements = 0;
};

// Holds two views shared by the tests of a suite and one parent widget made anew for each test.
// Bindings that a test declares as locals are destroyed before the fixture object, so they go
// before the form and the editors placed on it.
class DbControlsTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once per suite, and BindingSetTest inherits it, so it runs for both
    // suites and each gets its own views and counter.
    static void SetUpTestSuite()
    {
        views_test::prepare();
        // Has to come before the views, which take AppDM->DbE and AppDM->DbT as constructor
        // arguments.
        appDM();
        using namespace vynSqlGlobal;
        // The columns listed here decide what a fill can reach: a binding whose name is not in
        // this list, such as BRAK in the binding set, keeps its value when a row is read.
        records = new TvynView(QStringLiteral("T_WIAZANIA"),
                               common_db::fields({{"ID", dbfInteger},
                                                  {"NAZWA", dbfText},
                                                  {"OPIS", dbfText},
                                                  {"DATA_OD", dbfDate},
                                                  {"DATA_TXT", dbfText},
                                                  {"KIEDY", dbfDateTime},
                                                  {"GODZINA", dbfTime},
                                                  {"AKTYWNY", dbfInteger},
                                                  {"RODZAJ", dbfInteger},
                                                  {"ILOSC", dbfDecimal},
                                                  {"JEDNOSTKA", dbfText},
                                                  {"FK_SLW", dbfInteger}}),
                               QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        // Given to the dictionary view alone, while records uses the data module's back-end
        // directly. Reading records through the binding set therefore does not disturb the count
        // that the picker tests compare.
        tech = new CountingTech;
        dictionary = new TvynView(QStringLiteral("T_SLOWNIK"),
                                  common_db::fields({{"ID", dbfInteger}, {"NAZWA", dbfText}, {"GRUPA", dbfInteger}}),
                                  QStringLiteral("ID"), AppDM->DbE, tech);
    }

    static TvynView *records;
    static TvynView *dictionary;
    static CountingTech *tech;
    // Parent given to the editors of most tests. It is not shown, so tests that need focus or a
    // picture build a window of their own.
    QWidget form;
};

TvynView *DbControlsTest::records = nullptr;
TvynView *DbControlsTest::dictionary = nullptr;
CountingTech *DbControlsTest::tech = nullptr;

// ---- single bindings --------------------------------------------------------------------------

TEST_F(DbControlsTest, CheckBoxReadsBackOneOrZeroWhateverItsConverter)
{
    // The converter applies to filling, not to reading back. With the inverting one, "0" checks
    // the box and a checked box reads as "1", so a fill followed by a read is no round trip here,
    // whereas with CheckBoxStd below "1" comes back as "1".
    TvynDbControl2 inv(editor<CheckBoxEdit>(EditKind::CheckBox, &form), &TAppInterface::CheckBoxInv, true);
    inv.Fill(QStringLiteral("0"));
    EXPECT_EQ(inv.GetValue(), QStringLiteral("1"));
    inv.Fill(QStringLiteral("1"));
    EXPECT_EQ(inv.GetValue(), QStringLiteral("0"));
    // The default built from true is "-1", read as checked.
    inv.SetDefaultValue();
    EXPECT_EQ(inv.GetValue(), QStringLiteral("1"));

    TvynDbControl2 std(editor<CheckBoxEdit>(EditKind::CheckBox, &form), &TAppInterface::CheckBoxStd, false);
    std.Fill(QStringLiteral("1"));
    EXPECT_EQ(std.GetValue(), QStringLiteral("1"));
    std.SetDefaultValue();
    EXPECT_EQ(std.GetValue(), QStringLiteral("0"));
}

TEST_F(DbControlsTest, DateShowsTodayForTheNullMarkerAndReadsNoDateAsItsEmptyText)
{
    auto *date = editor<DateEdit>(EditKind::Date, &form);
    // The text given here has two jobs. Filled in, the marker "_@NULL" shows today's date; read
    // back, it is what an editor without a date gives. The empty string is a third case: it clears
    // the editor, and the value then reads as the marker.
    TvynDbControl2 b(date, QStringLiteral("_@NULL"));
    b.Fill(QStringLiteral("_@NULL"));
    EXPECT_EQ(date->value().toDate(), QDate::currentDate());
    EXPECT_EQ(b.GetValue(), vyn::rtl::DateToStr(QDate::currentDate()));
    // A leap day, valid in 2024 but not in the years around it, checked both through the binding
    // and in the text the user sees.
    b.Fill(QStringLiteral("2024-02-29"));
    EXPECT_EQ(b.GetValue(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(line(date)->text(), QStringLiteral("2024-02-29"));
    b.Fill(QStringLiteral("2024-03-01 10:20:30"));   // a date-time gives its date
    EXPECT_EQ(b.GetValue(), QStringLiteral("2024-03-01"));
    b.Fill(QString());
    EXPECT_TRUE(line(date)->text().isEmpty());
    EXPECT_EQ(b.GetValue(), QStringLiteral("_@NULL"));
    EXPECT_FALSE(b.FillFailed());
    // Day.month.year order is not converted. The binding raises its failure flag and keeps the
    // refused text, which the binding set relies on to stop a fill and to name the value in the
    // log.
    b.Fill(QStringLiteral("31.12.2024"));
    EXPECT_TRUE(b.FillFailed());
    EXPECT_EQ(b.FailedText(), QStringLiteral("31.12.2024"));

    // Here the default is a given date instead of the marker, so SetDefaultValue shows 2 January
    // 2020 and not today.
    TvynDbControl2 fixed(editor<DateEdit>(EditKind::Date, &form), QString(), QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
    fixed.SetDefaultValue();
    EXPECT_EQ(fixed.GetValue(), QStringLiteral("2020-01-02"));
}

TEST_F(DbControlsTest, DatesWithBoxesAndTimes)
{
    auto *box = editor<CheckBoxEdit>(EditKind::CheckBox, &form);
    auto *date = editor<DateEdit>(EditKind::Date, &form);
    // The box decides whether there is a date at all. Unchecked, it disables the date editor and
    // the binding reads as its null text, whatever the date editor shows. That is why the default
    // date of 6 May 2021 does not appear in the value after SetDefaultValue.
    TvynDbControl2 boxDate(box, date, QStringLiteral("_@NULL"), QDateTime(QDate(2021, 5, 6), QTime(0, 0)));
    boxDate.SetDefaultValue();
    EXPECT_FALSE(date->isEnabled());
    EXPECT_EQ(boxDate.GetValue(), QStringLiteral("_@NULL"));
    // A date in the filled text checks the box and with it enables the date editor; the empty text
    // further down reverses both and puts today's date in the disabled editor.
    boxDate.Fill(QStringLiteral("2024-03-05"));
    EXPECT_TRUE(date->isEnabled());
    EXPECT_EQ(boxDate.GetValue(), QStringLiteral("2024-03-05"));
    boxDate.Fill(QString());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_EQ(date->value().toDate(), QDate::currentDate());

    auto *box2 = editor<CheckBoxEdit>(EditKind::CheckBox, &form);
    auto *date2 = editor<DateEdit>(EditKind::Date, &form);
    auto *time2 = editor<TimeEdit>(EditKind::Time, &form);
    // The box governs both the date and the time editor. The null text is the empty string here,
    // so the unchecked default reads as an empty text, where the binding above reads as "_@NULL".
    TvynDbControl2 boxDateTime(box2, true, date2, time2, QString(), QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9)));
    boxDateTime.Fill(QStringLiteral("2024-03-07 08:30:00"));
    EXPECT_TRUE(time2->isEnabled());
    EXPECT_EQ(boxDateTime.GetValue(), QStringLiteral("2024-03-07 08:30:00"));
    boxDateTime.Fill(QStringLiteral("2024-03-07"));   // midnight: the time is left out
    EXPECT_EQ(boxDateTime.GetValue(), QStringLiteral("2024-03-07"));
    boxDateTime.SetDefaultValue();
    EXPECT_FALSE(date2->isEnabled());
    EXPECT_FALSE(time2->isEnabled());
    EXPECT_EQ(boxDateTime.GetValue(), QString());

    // Without a box there is no unchecked state to fall back on, so the default date and time go
    // straight into the two editors and read back as "2022-01-01 06:00:00".
    TvynDbControl2 dateTime(editor<DateEdit>(EditKind::Date, &form), editor<TimeEdit>(EditKind::Time, &form), QString(),
                            QDateTime(QDate(2022, 1, 1), QTime(6, 0)));
    dateTime.SetDefaultValue();
    EXPECT_EQ(dateTime.GetValue(), QStringLiteral("2022-01-01 06:00:00"));
    dateTime.Fill(QStringLiteral("nie data"));
    EXPECT_TRUE(dateTime.FillFailed());

    auto *time = editor<TimeEdit>(EditKind::Time, &form);
    // Only the time part of the default counts. An empty fill brings back that default, 09:10:11,
    // which differs from the date binding, where an empty fill leaves no date.
    TvynDbControl2 t(time, QString(), QDateTime(QDate(2022, 1, 1), QTime(9, 10, 11)));
    t.Fill(QStringLiteral("14:15:16"));
    EXPECT_EQ(t.GetValue(), QStringLiteral("14:15:16"));
    t.Fill(QString());
    EXPECT_EQ(t.GetValue(), QStringLiteral("09:10:11"));
}

TEST_F(DbControlsTest, CombosRadiosIdsNumbersAndTexts)
{
    // Pairs the last constructor argument with the index expected after filling a value that is
    // not among the choices.
    struct ComboCase
    {
        bool takesText;
        int index;
    };
    // "X" is neither "A" nor "B". With true the combo falls back to its first item, index 0; with
    // false it selects nothing, index -1. A listed value such as "B" is found in both cases.
    for (const ComboCase c : {ComboCase{true, 0}, ComboCase{false, -1}}) {
        auto *e = editor<ComboBoxEdit>(EditKind::ComboBox, &form, choices({{"A", "A"}, {"B", "B"}}));
        TvynDbControl2 b(e, QString(), c.takesText);
        b.Fill(QStringLiteral("X"));
        EXPECT_EQ(combo(e)->currentIndex(), c.index) << c.takesText;
        b.Fill(QStringLiteral("B"));
        EXPECT_EQ(b.GetValue(), QStringLiteral("B"));
    }
    // The list is not fixed here, so the default text is kept and read back although the only
    // choice is "A".
    auto *editable = editor<ComboBoxEdit>(EditKind::ComboBox, &form, choices({{"A", "A"}}, false));
    TvynDbControl2 takes(editable, QStringLiteral("domyślny"), true);
    takes.SetDefaultValue();
    EXPECT_EQ(takes.GetValue(), QStringLiteral("domyślny"));

    auto *radio = editor<RadioGroupEdit>(EditKind::RadioGroup, &form, choices({{1, "Jeden"}, {2, "Dwa"}, {3, "Trzy"}}));
    // The default is the value of a choice, not its position. Filling 7, which no choice has,
    // leaves nothing selected and reads as "-1"; a later fill of 2 selects normally again.
    TvynDbControl2 r(radio, 3);
    r.SetDefaultValue();
    EXPECT_EQ(r.GetValue(), QStringLiteral("3"));
    r.Fill(QStringLiteral("7"));
    EXPECT_EQ(r.GetValue(), QStringLiteral("-1"));
    r.Fill(QStringLiteral("2"));
    EXPECT_EQ(r.GetValue(), QStringLiteral("2"));

    // An id binding reads as "0" for anything that is not a usable key, so a negative number and a
    // text give the same result. Its default, "4", is an ordinary id and comes back as given.
    TvynDbControl2 id(0, editor<TextEdit>(EditKind::Text, &form), QStringLiteral("4"));
    for (const char *bad : {"-5", "abc"}) {
        id.Fill(QString::fromLatin1(bad));
        EXPECT_EQ(id.GetValue(), QStringLiteral("0")) << bad;
    }
    id.SetDefaultValue();
    EXPECT_EQ(id.GetValue(), QStringLiteral("4"));

    // Numbers use a decimal comma in the text, both in and out. A text that is no number does not
    // stay in the editor but reads as "0".
    TvynDbControl2 calc(editor<CalcEdit>(EditKind::Calc, &form), QStringLiteral("1,5"), 0);
    calc.SetDefaultValue();
    EXPECT_EQ(calc.GetValue(), QStringLiteral("1,5"));
    calc.Fill(QStringLiteral("x"));
    EXPECT_EQ(calc.GetValue(), QStringLiteral("0"));

    auto *text = editor<TextEdit>(EditKind::Text, &form);
    TvynDbControl2 t(text, QStringLiteral("abc"), 0);
    t.SetDefaultValue();
    line(text)->setText(QStringLiteral("typed"));   // the typed text, before it is posted
    EXPECT_EQ(t.GetValue(), QStringLiteral("typed"));

    auto *memo = editor<MemoEdit>(EditKind::Memo, &form);
    TvynDbControl2 m(memo, QString(), 0);
    m.Fill(QStringLiteral("a\nb"));
    EXPECT_EQ(m.GetValue(), QStringLiteral("a\nb"));

    TvynDbControl2 label(editor<LabelEdit>(EditKind::Label, &form), QStringLiteral("Etykieta"));
    label.SetDefaultValue();
    EXPECT_EQ(label.GetValue(), QStringLiteral("Etykieta"));

    // A hyperlink editor is a text editor of the any-text kind when given as such.
    TextEditBase *any = editor<TextEdit>(EditKind::HyperLink, &form);
    // The constructor is picked by the declared type of the pointer, TextEditBase, and not by the
    // kind of the editor. Declaring the variable with auto would give a TextEdit pointer and could
    // select another constructor.
    TvynDbControl2 a(any, QString(), 0);
    a.Fill(QStringLiteral("www.example.com"));
    EXPECT_EQ(a.GetValue(), QStringLiteral("www.example.com"));
    // Properties are plain named texts: one that was not set reads as empty, and setting a name
    // again replaces its value.
    EXPECT_EQ(a.GetProperty(QStringLiteral("NIEUSTAWIONA")), QString());
    a.SetProperty(QStringLiteral("P"), QStringLiteral("1"));
    a.SetProperty(QStringLiteral("P"), QStringLiteral("2"));
    EXPECT_EQ(a.GetProperty(QStringLiteral("P")), QStringLiteral("2"));
}

TEST_F(DbControlsTest, MaxLengthReachesTheTextKindsOnly)
{
    auto *text = editor<TextEdit>(EditKind::Text, &form);
    // The binding is a temporary and is gone by the next line. The length still holds because it
    // is stored in the editor, which outlives its binding.
    TvynDbControl2(text, QString(), 0).SetMaxLength(5);
    EXPECT_EQ(line(text)->maxLength(), 5);
    auto *memo = editor<MemoEdit>(EditKind::Memo, &form);
    TvynDbControl2(memo, QString(), 0).SetMaxLength(7);
    EXPECT_EQ(memo->maxLength(), 7);

    auto *date = editor<DateEdit>(EditKind::Date, &form);
    auto *id = editor<TextEdit>(EditKind::Text, &form);
    auto *button = editor<ButtonEdit>(EditKind::ButtonEdit, &form, buttons(1));
    // Taken from an editor no binding has touched, so the later comparison does not depend on a
    // fixed number. It also stands for the id and button editors, whose lines must start from the
    // same limit.
    const int unlimited = line(date)->maxLength();
    std::unique_ptr<TvynDbControl2> others[] = {
        std::make_unique<TvynDbControl2>(date, QString()),
        std::make_unique<TvynDbControl2>(0, id, QString()),
        std::make_unique<TvynDbControl2>(button, QString()),
        std::make_unique<TvynDbControl2>(editor<CheckBoxEdit>(EditKind::CheckBox, &form), &TAppInterface::CheckBoxStd,
                                         false),
        std::make_unique<TvynDbControl2>(editor<RadioGroupEdit>(EditKind::RadioGroup, &form), 0),
        std::make_unique<TvynDbControl2>(editor<LabelEdit>(EditKind::Label, &form), QString()),
    };
    // The six kinds must accept the call without effect. The limit can be compared for the three
    // that contain a line edit; for the check box, radio group and label the test shows only that
    // the call runs.
    for (auto &b : others)
        b->SetMaxLength(3);
    for (EditorWidget *e :
         {static_cast<EditorWidget *>(date), static_cast<EditorWidget *>(id), static_cast<EditorWidget *>(button)})
        EXPECT_EQ(line(e)->maxLength(), unlimited);
}

TEST_F(DbControlsTest, ButtonEditPicturesHintsAndKeys)
{
    // One row per rule: F3 clicks the first button, and Delete clicks the second if there is one.
    // With a single button Delete has nothing to click, so -1 is expected.
    struct Case
    {
        int buttons;
        Qt::Key key;
        int expected;   // -1: no click
    };
    for (const Case c : {Case{1, Qt::Key_F3, 0}, Case{1, Qt::Key_Delete, -1}, Case{2, Qt::Key_Delete, 1}}) {
        auto *e = editor<ButtonEdit>(EditKind::ButtonEdit, &form, buttons(c.buttons));
        // Constructing the binding is what sets the editor up: it makes it read-only, so the user
        // can choose only through the buttons or keys, and gives the buttons their hints and
        // pictures.
        TvynDbControl2 b(e, QString());
        EXPECT_TRUE(e->isReadOnly());
        // Restricted to direct children so that a tool button nested deeper in another child is
        // not counted. The size is asserted before indexing, because the lines below read list[0]
        // and, for two buttons, list[1].
        const QList<QToolButton *> list = e->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(list.size(), c.buttons);
        EXPECT_EQ(list[0]->toolTip(), QStringLiteral("Wybierz z listy"));
        EXPECT_FALSE(list[0]->icon().isNull());
        if (c.buttons == 2) {
            EXPECT_EQ(list[1]->toolTip(), QStringLiteral("Wyczyść"));
        }
        QSignalSpy clicked(e, &EditorWidget::buttonClicked);
        // Sent to the inner line edit, where the key press of a real user would arrive, so it
        // checks that the binding also sees keys that do not reach the outer editor first.
        QTest::keyClick(line(e), c.key);
        if (c.expected < 0) {
            EXPECT_EQ(clicked.count(), 0);
        } else {
            ASSERT_EQ(clicked.count(), 1);
            EXPECT_EQ(clicked.at(0).at(0).toInt(), c.expected);
        }
        // The same rule called directly.
        int key = c.key;
        // When a click is expected this adds a second one to the click already made by the key
        // press, hence 2. When none is expected the count stays 0 after both routes.
        b.ButtonEditKeyDown(e, key, Qt::NoModifier);
        EXPECT_EQ(clicked.count(), c.expected < 0 ? 0 : 2);
    }
    auto *three = editor<ButtonEdit>(EditKind::ButtonEdit, &form, [](EditProperties &p) {
        p.buttons.resize(3);
        p.readOnly = true;
    });
    // With three buttons the binding leaves the pick-and-clear arrangement: the editor was created
    // read-only on purpose, and constructing the binding turns that off.
    TvynDbControl2 b3(three, QString());
    EXPECT_FALSE(three->isReadOnly());
}

// ---- the binding set --------------------------------------------------------------------------

class BindingSetTest : public DbControlsTest
{
protected:
    // Runs before each test and binds seven editors on the form, one for each kind of value the
    // tests read. The editors stay reachable through the members, so a test can change or inspect
    // a widget behind the set's back.
    void SetUp() override
    {
        nazwa = editor<TextEdit>(EditKind::Text, &form);
        opis = editor<MemoEdit>(EditKind::Memo, &form);
        data = editor<DateEdit>(EditKind::Date, &form);
        aktywny = editor<CheckBoxEdit>(EditKind::CheckBox, &form);
        rodzaj =
            editor<RadioGroupEdit>(EditKind::RadioGroup, &form, choices({{1, "Jeden"}, {2, "Dwa"}, {7, "Siedem"}}));
        ilosc = editor<CalcEdit>(EditKind::Calc, &form);
        brak = editor<TextEdit>(EditKind::Text, &form);
        TvynDbControlLinks2 links;
        // A link holds the binding, its label, the greatest text length and a flag. The flag
        // matters when SetLengthAndEnable is called with true: editors linked with false, here
        // OPIS and AKTYWNY, are then disabled and the others stay enabled.
        links[QStringLiteral("NAZWA")] = {new TvynDbControl2(nazwa, QStringLiteral("Nowy"), 0), QStringLiteral("Nazwa"),
                                          100, true};
        links[QStringLiteral("OPIS")] = {new TvynDbControl2(opis, QString(), 0), QStringLiteral("Opis"), 2000, false};
        links[QStringLiteral("DATA_OD")] = {new TvynDbControl2(data, QStringLiteral("_@NULL")), QStringLiteral("Data"),
                                            0, true};
        links[QStringLiteral("AKTYWNY")] = {new TvynDbControl2(aktywny, &TAppInterface::CheckBoxStd, true),
                                            QStringLiteral("Aktywny"), 0, false};
        // The default is 1 and the stored row gives 2, so a test can tell a filled group from one
        // that kept its default.
        links[QStringLiteral("RODZAJ")] = {new TvynDbControl2(rodzaj, 1), QStringLiteral("Rodzaj"), 0, true};
        links[QStringLiteral("ILOSC")] = {new TvynDbControl2(ilosc, QStringLiteral("0"), 0), QStringLiteral("Ilość"), 0,
                                          true};
        // Not a column of the records view. It shows that a fill by key leaves such an editor
        // alone and still succeeds.
        links[QStringLiteral("BRAK")] = {new TvynDbControl2(brak, QString(), 0), QStringLiteral("Brak"), 5, true};
        set = std::make_unique<TvynDbControls2>(links, records);
    }

    TextEdit *nazwa, *brak;
    MemoEdit *opis;
    DateEdit *data;
    CheckBoxEdit *aktywny;
    RadioGroupEdit *rodzaj;
    CalcEdit *ilosc;
    // As a member of the derived class the set is destroyed before the form in the base class, so
    // it goes while its editors still exist.
    std::unique_ptr<TvynDbControls2> set;
};

TEST_F(BindingSetTest, FillsByKeyAndReadsBack)
{
    // The codes follow an order of checks: a set without bindings gives -106 even though the key
    // is empty too, and a set with bindings gives -104 for the empty key. A key that no row has
    // gives -105 further down.
    TvynDbControls2 empty({}, records);
    EXPECT_EQ(empty.SetFromDatabasePk(QString(), nullptr), -106);
    EXPECT_EQ(set->SetFromDatabasePk(QString(), nullptr), -104);

    // Known contents are put in place first, so that the failed lookup below can be seen to change
    // nothing: NAZWA must still read "Nowy".
    set->SetDefaultValues();
    brak->setValue(QStringLiteral("zostaje"));
    EXPECT_EQ(set->SetFromDatabasePk(QStringLiteral("999"), nullptr), -105);
    EXPECT_EQ(set->GetValueFromControl(QStringLiteral("NAZWA")), QStringLiteral("Nowy"));

    EXPECT_EQ(set->SetFromDatabasePk(QStringLiteral("1"), nullptr), 1);
    // BRAK keeps the text set by hand, since the row has no such column. The amount comes with a
    // decimal comma and the description with its line break.
    const std::map<QString, QString> expected = {
        {QStringLiteral("AKTYWNY"), QStringLiteral("1")},
        {QStringLiteral("BRAK"), QStringLiteral("zostaje")},
        {QStringLiteral("DATA_OD"), QStringLiteral("2024-03-05")},
        {QStringLiteral("ILOSC"), QStringLiteral("12,5")},
        {QStringLiteral("NAZWA"), QStringLiteral("Pierwszy")},
        {QStringLiteral("OPIS"), QStringLiteral("Opis\nw dwóch wierszach")},
        {QStringLiteral("RODZAJ"), QStringLiteral("2")},
    };
    EXPECT_EQ(set->GetValuesFromControls(false), expected);

    // A field list refills only its fields.
    nazwa->setValue(QStringLiteral("zmieniona"));
    opis->setValue(QStringLiteral("zmieniony"));
    // A name that no binding has is passed over: the call still returns 1 and refills OPIS, while
    // NAZWA keeps the text just typed into it.
    const std::set<QString> only{QStringLiteral("OPIS"), QStringLiteral("NIE_MA")};
    EXPECT_EQ(set->SetFromDatabasePk(QStringLiteral("1"), &only), 1);
    EXPECT_EQ(set->GetValueFromControl(QStringLiteral("NAZWA")), QStringLiteral("zmieniona"));
    EXPECT_EQ(set->GetValueFromControl(QStringLiteral("OPIS")), QStringLiteral("Opis\nw dwóch wierszach"));

    // A where clause with no row returns 0 and changes nothing.
    EXPECT_EQ(set->SetFromDatabaseWhere(QStringLiteral(" WHERE ID = 0"), nullptr), 0);
    EXPECT_EQ(set->GetValueFromControl(QStringLiteral("NAZWA")), QStringLiteral("zmieniona"));

    // An unknown name is not an error. The value reads as the null marker, which can be told apart
    // from an editor that is merely empty, and the label reads as an empty text.
    EXPECT_EQ(set->GetValueFromControl(QStringLiteral("NIE_MA")), QStringLiteral("_@NULL"));
    EXPECT_EQ(set->GetLabelFromControl(QStringLiteral("NIE_MA")), QString());
    EXPECT_EQ(set->GetLabelFromControl(QStringLiteral("ILOSC")), QStringLiteral("Ilość"));
}

TEST_F(BindingSetTest, UserValuesEnablingAndLengths)
{
    set->SetDefaultValues();
    const auto before = set->GetValuesFromControls(false);
    // Values for unbound names are ignored and the call still reports success, so a caller may
    // pass a map wider than the form. The snapshot taken before proves that no editor changed.
    const std::map<QString, QString> unbound{{QStringLiteral("NIE_MA"), QStringLiteral("x")}};
    EXPECT_TRUE(set->SetUserValues(&unbound));
    EXPECT_EQ(set->GetValuesFromControls(false), before);
    const std::map<QString, QString> given{{QStringLiteral("NAZWA"), QStringLiteral("Podana")}};
    EXPECT_TRUE(set->SetUserValues(&given));
    EXPECT_EQ(set->GetValueFromControl(QStringLiteral("NAZWA")), QStringLiteral("Podana"));

    // With false the lengths are set and nothing is disabled; the second call, with true, also
    // applies the flags of the links.
    set->SetLengthAndEnable(false);
    EXPECT_EQ(line(nazwa)->maxLength(), 100);
    EXPECT_EQ(line(brak)->maxLength(), 5);
    EXPECT_TRUE(opis->isEnabled());
    EXPECT_TRUE(aktywny->isEnabled());

    set->SetLengthAndEnable(true);
    EXPECT_TRUE(nazwa->isEnabled());
    EXPECT_FALSE(opis->isEnabled());
    EXPECT_FALSE(aktywny->isEnabled());
    EXPECT_TRUE(data->isEnabled());

    // With true the reading leaves out disabled editors: OPIS and AKTYWNY drop out of the seven,
    // leaving five. With false the state of an editor does not matter.
    const auto enabled = set->GetValuesFromControls(true);
    EXPECT_EQ(enabled.count(QStringLiteral("OPIS")), 0u);
    EXPECT_EQ(enabled.count(QStringLiteral("AKTYWNY")), 0u);
    EXPECT_EQ(enabled.size(), 5u);
    EXPECT_EQ(set->GetValuesFromControls(false).size(), 7u);
}

TEST_F(BindingSetTest, FocusGoesToTheTabPageOfTheEditor)
{
    // Uses a real window, because focus needs one that is shown and active. It is declared before
    // the set, so the set is destroyed first and the editors after it.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget(&window);
    layout->addWidget(tabs);
    auto *first = new QWidget;
    auto *second = new QWidget;
    tabs->addTab(first, QStringLiteral("Ogólne"));
    tabs->addTab(second, QStringLiteral("Inne"));
    auto *onFirst = editor<TextEdit>(EditKind::Text, first);
    auto *onSecond = editor<TextEdit>(EditKind::Text, second);
    auto *hidden = editor<TextEdit>(EditKind::Text, second);
    auto *disabled = editor<TextEdit>(EditKind::Text, second);
    new QVBoxLayout(first);
    first->layout()->addWidget(onFirst);
    auto *l2 = new QVBoxLayout(second);
    l2->addWidget(onSecond);
    l2->addWidget(hidden);
    l2->addWidget(disabled);
    // An editor on a page that is not selected is not visible either, yet it must be able to take
    // the focus. This one is hidden explicitly, so the test separates the two cases: H must be
    // refused, while B on the same page is accepted.
    hidden->hide();
    disabled->setEnabled(false);
    TvynDbControlLinks2 links;
    links[QStringLiteral("A")] = {new TvynDbControl2(onFirst, QString(), 0), QStringLiteral("A"), 0, true};
    links[QStringLiteral("B")] = {new TvynDbControl2(onSecond, QString(), 0), QStringLiteral("B"), 0, true};
    links[QStringLiteral("H")] = {new TvynDbControl2(hidden, QString(), 0), QStringLiteral("H"), 0, true};
    links[QStringLiteral("D")] = {new TvynDbControl2(disabled, QString(), 0), QStringLiteral("D"), 0, true};
    TvynDbControls2 tabSet(links, records);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(tabs->currentIndex(), 0);

    // None of the three calls may do anything. H and D lie on the second page, so the page would
    // change to index 1 if they were not refused before the switch; the last name has no binding.
    tabSet.SetFocusOnControl(QStringLiteral("H"));
    tabSet.SetFocusOnControl(QStringLiteral("D"));
    tabSet.SetFocusOnControl(QStringLiteral("NIE_MA"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    tabSet.SetFocusOnControl(QStringLiteral("B"));
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Focus may arrive only after events are processed, so the test waits in steps of 5 ms, 20 at
    // most, and leaves the loop as soon as the line has it.
    for (int i = 0; i < 20 && !line(onSecond)->hasFocus(); ++i)
        QTest::qWait(5);
    EXPECT_TRUE(line(onSecond)->hasFocus());
}

TEST_F(BindingSetTest, AStoredTextThatIsNoDateStopsTheFill)
{
    // The date editor is bound to a text column, so a row can store something that does not
    // convert. Row 1 holds a proper date and row 2 does not.
    auto *dateTxt = editor<DateEdit>(EditKind::Date, &form);
    auto *name = editor<TextEdit>(EditKind::Text, &form);
    auto *id = editor<TextEdit>(EditKind::Text, &form);
    TvynDbControlLinks2 links;
    links[QStringLiteral("DATA_TXT")] = {new TvynDbControl2(dateTxt, QStringLiteral("_@NULL")), QStringLiteral("Data"),
                                         0, true};
    links[QStringLiteral("ID")] = {new TvynDbControl2(id, QString(), 0), QStringLiteral("Id"), 0, true};
    links[QStringLiteral("NAZWA")] = {new TvynDbControl2(name, QString(), 0), QStringLiteral("Nazwa"), 0, true};
    TvynDbControls2 dates(links, records);
    name->setValue(QStringLiteral("poprzednia"));
    EXPECT_EQ(dates.SetFromDatabasePk(QStringLiteral("1"), nullptr), 1);
    EXPECT_EQ(dates.GetValueFromControl(QStringLiteral("DATA_TXT")), QStringLiteral("2024-03-06"));
    // The successful fill has just overwritten the name. Putting the earlier text back makes it
    // possible to see that the failing fill does not write it again.
    name->setValue(QStringLiteral("poprzednia"));

    // The fill stops at the date and reports it with its own code. ID still shows 1 from the first
    // fill and NAZWA the text set by hand, so nothing of row 2 reaches these two editors.
    EXPECT_EQ(dates.SetFromDatabasePk(QStringLiteral("2"), nullptr), TvynDbControls2::FillFailed);
    EXPECT_EQ(dates.GetValueFromControl(QStringLiteral("NAZWA")), QStringLiteral("poprzednia"));
    EXPECT_EQ(dates.GetValueFromControl(QStringLiteral("ID")), QStringLiteral("1"));
    // Only the last line is examined, so entries written to the same list earlier do not matter.
    // It must name the field and the refused text, which are what is needed to find the bad row.
    const QStringList lines = IF->Log->GetWlasnaLista().Linie();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(QStringLiteral("ERROR"))) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("DATA_TXT"))) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("nie data"))) << lines.last().toStdString();
}

// ---- the filter set ---------------------------------------------------------------------------

TEST_F(DbControlsTest, FilterConditionsFromTheEditors)
{
    auto *comboEdit = editor<ComboBoxEdit>(EditKind::ComboBox, &form);
    auto *picker = new TvynComboBoxId2(comboEdit, QStringLiteral("0"), false);
    // Properties are set before SetView, because that call fills the list and reads them then.
    picker->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    picker->SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE GRUPA = 1"), QStringLiteral("ID"));
    auto *nameEdit = editor<TextEdit>(EditKind::Text, &form);
    auto *disabledEdit = editor<TextEdit>(EditKind::Text, &form);
    disabledEdit->setEnabled(false);
    TvynDbWhereControlMap2 map;
    // The third member is the value that means no condition. The picker reads "0" at its first
    // position, which equals it, so FK_SLW is left out; id 2 gives " WHERE FK_SLW=2", and going
    // back to 0 removes the condition again.
    map[QStringLiteral("FK_SLW")] = {picker, woEqual, QStringLiteral("0")};
    map[QStringLiteral("NAZWA")] = {new TvynDbControl2(nameEdit, QString(), 0), woLike, QString()};
    map[QStringLiteral("JEDNOSTKA")] = {new TvynDbControl2(disabledEdit, QString(), 0), woEqual, QString()};
    TvynDbWhereControls2 filters(map, records);

    EXPECT_EQ(filters.MakeWhere(), QString());
    // Unlike the where clause, this map has an entry for every binding, with the disabled editor
    // and the unused filters included.
    const std::map<QString, QString> empty{{QStringLiteral("FK_SLW"), QStringLiteral("0")},
                                           {QStringLiteral("JEDNOSTKA"), QString()},
                                           {QStringLiteral("NAZWA"), QString()}};
    EXPECT_EQ(filters.ControlsValues(), empty);
    EXPECT_EQ(filters.FieldsList(),
              (std::set<QString>{QStringLiteral("FK_SLW"), QStringLiteral("JEDNOSTKA"), QStringLiteral("NAZWA")}));

    picker->ChangeId(2);
    EXPECT_EQ(filters.MakeWhere(), QStringLiteral(" WHERE FK_SLW=2"));
    picker->ChangeId(0);
    EXPECT_EQ(filters.MakeWhere(), QString());

    // The apostrophe would end an SQL text early if it were not escaped. The clause is therefore
    // run against the table and must find one row, instead of being compared as a string.
    EXPECT_TRUE(filters.SetValueToControl(QStringLiteral("NAZWA"), QStringLiteral("O'Brien")));
    // The call succeeds for a disabled editor but does not change it, so JEDNOSTKA stays empty and
    // adds no condition.
    EXPECT_TRUE(filters.SetValueToControl(QStringLiteral("JEDNOSTKA"), QStringLiteral("szt")));
    EXPECT_EQ(disabledEdit->text(), QString());
    const QString where = filters.MakeWhere();
    EXPECT_EQ(records->RecordCount(where), 1) << where.toStdString();

    // The panel's conditions join those already given.
    TvynConditions conditions;
    // ID is already in the map. Of the three filters only NAZWA has a value at this point, so
    // adding the panel's conditions brings the size to 2.
    conditions.emplace(QStringLiteral("ID"),
                       TvynDbWhereConditions(woEqual, QStringLiteral("2"), QString(), false, false));
    filters.AddConditions(conditions);
    EXPECT_EQ(conditions.size(), 2u);
}

// ---- id pickers -------------------------------------------------------------------------------

TEST_F(DbControlsTest, IdComboListsTheViewWithItsFirstPosition)
{
    // Links the first position to the number of items and to whether the combo stays enabled.
    struct Case
    {
        const char *first;
        int items;
        bool enabled;
    };
    // The clause finds one row. A first position adds an item with id 0, so there are two, the
    // combo is enabled and reads "0". Without it the single row is selected, reads "1", and the
    // combo is disabled because there is nothing to choose.
    for (const Case c : {Case{" ", 2, true}, Case{"", 1, false}}) {
        auto *e = editor<ComboBoxEdit>(EditKind::ComboBox, &form);
        TvynComboBoxId2 picker(e, QStringLiteral("0"), false);
        picker.SetProperty(QStringLiteral("FIRST_POSITION"), QString::fromLatin1(c.first));
        picker.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE ID = 1"), QString());
        EXPECT_EQ(combo(e)->count(), c.items) << c.first;
        EXPECT_EQ(e->isEnabled(), c.enabled) << c.first;
        EXPECT_EQ(picker.GetValue(), c.items == 2 ? QStringLiteral("0") : QStringLiteral("1"));
    }

    auto *e = editor<ComboBoxEdit>(EditKind::ComboBox, &form);
    TvynComboBoxId2 picker(e, QStringLiteral("2"), false);
    QSignalSpy changes(combo(e), &QComboBox::currentIndexChanged);
    picker.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE GRUPA = 1"), QStringLiteral("ID"));
    EXPECT_EQ(picker.GetId(), 2);
    EXPECT_EQ(picker.GetValue(QStringLiteral("NAZWA")), QStringLiteral("Pozycja 0002"));
    EXPECT_EQ(picker.GetValue(QStringLiteral("NIE_MA")), QString());
    EXPECT_FALSE(combo(e)->isEditable());
    // SetView may already have fired signals, so the reload is judged by the difference from this
    // count.
    const int beforeReload = int(changes.count());
    // Fill without an argument reloads the rows and leaves nothing selected. Fill with an empty
    // text is another operation: it keeps the current selection, or takes the first item if there
    // is none, as the next lines show.
    picker.Fill();
    EXPECT_EQ(changes.count(), beforeReload);            // a reload fires no change signal
    EXPECT_EQ(picker.GetValue(), QStringLiteral("0"));   // nothing selected
    picker.Fill(QString());
    EXPECT_EQ(combo(e)->currentIndex(), 0);   // nothing was selected: the first item
    picker.Fill(QStringLiteral("3"));
    picker.Fill(QString());
    EXPECT_EQ(picker.GetId(), 3);   // kept
    // This overload looks the row up by its shown text and returns its id.
    EXPECT_EQ(picker.ChangeId(QStringLiteral("Pozycja 0001")), 1);

    // The selected id 1 is not among the new rows, so the picker moves to the first of them, which
    // has id 2. Refresh then reloads and selects the id it is given.
    picker.ChangeWhere(QStringLiteral(" WHERE ID IN (2, 3)"));
    EXPECT_EQ(combo(e)->currentIndex(), 0);
    EXPECT_EQ(picker.GetId(), 2);
    EXPECT_EQ(picker.Refresh(3), 3);

    auto *editable = editor<ComboBoxEdit>(EditKind::ComboBox, &form);
    TvynComboBoxId2 edits(editable, QStringLiteral("1"), false);
    // The style has to be set before SetView. Without it the combo is a plain list, as checked for
    // the picker above.
    edits.SetProperty(QStringLiteral("DROP_DOWN_LIST_STYLE"), QStringLiteral("LS_EDIT_LIST"));
    edits.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE GRUPA = 1"), QStringLiteral("ID"));
    EXPECT_TRUE(combo(editable)->isEditable());
    EXPECT_EQ(edits.GetId(), 1);
}

// A picker filled on demand holds only its first position until the user reaches it, or an id is
// chosen; the reading then keeps the first position and fires no change.
TEST_F(DbControlsTest, IdComboFilledOnDemandReadsItsRowsWhenReached)
{
    struct Case
    {
        const char *how;
        QEvent::Type event;   // QEvent::None: an id chosen instead
    };
    // The first three cases deliver an event to the combo box; the last selects an id from code.
    // Each round builds a new picker, since the rows, once read, would stay for the next one.
    for (const Case c : {Case{"focus", QEvent::FocusIn}, Case{"click", QEvent::MouseButtonPress},
                         Case{"key", QEvent::KeyPress}, Case{"id", QEvent::None}}) {
        SCOPED_TRACE(c.how);
        auto *e = editor<ComboBoxEdit>(EditKind::ComboBox, &form);
        TvynComboBoxId2 picker(e, QStringLiteral("0"), false);
        picker.SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
        picker.SetProperty(QStringLiteral("FILL_ON_DEMAND"), QStringLiteral("1"));
        picker.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE GRUPA = 1"), QStringLiteral("ID"));
        QSignalSpy changes(combo(e), &QComboBox::currentIndexChanged);
        EXPECT_EQ(combo(e)->count(), 1);
        EXPECT_EQ(combo(e)->currentText(), QStringLiteral("WSZYSTKIE"));
        EXPECT_TRUE(e->isEnabled());
        EXPECT_EQ(picker.GetId(), 0);
        if (c.event == QEvent::None) {
            // Id 2 is not in the list yet, so the rows must be read before it can be selected; its
            // name is then available as well.
            EXPECT_EQ(picker.ChangeId(2), 2);
            EXPECT_EQ(picker.GetValue(QStringLiteral("NAZWA")), QStringLiteral("Pozycja 0002"));
        } else {
            std::unique_ptr<QEvent> event;
            // The events are sent directly and chosen so that they do not move the selection or
            // open the list themselves: Shift alone and the right mouse button. A changed id or a
            // signal would then come from reading the rows.
            if (c.event == QEvent::FocusIn)
                event = std::make_unique<QFocusEvent>(QEvent::FocusIn);
            else if (c.event == QEvent::KeyPress)
                event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
            else
                event = std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QCoreApplication::sendEvent(combo(e), event.get());
            EXPECT_EQ(changes.count(), 0);
            EXPECT_EQ(picker.GetId(), 0);
            EXPECT_EQ(combo(e)->currentText(), QStringLiteral("WSZYSTKIE"));
        }
        // The first position plus the rows the view counts for the same clause. Row 1 stands at
        // index 1, which shows that the first position stayed on top.
        EXPECT_EQ(combo(e)->count(), 1 + dictionary->RecordCount(QStringLiteral(" WHERE GRUPA = 1")));
        EXPECT_EQ(combo(e)->itemText(1), QStringLiteral("Pozycja 0001"));
    }
}

TEST_F(DbControlsTest, SingleIdPickerShowsTheRowOrTheNullText)
{
    auto *e = editor<ButtonEdit>(EditKind::ButtonEdit, &form, buttons(2));
    TvynEditId2 picker(e, QString());
    picker.ChangeId(17);   // no view yet: ignored
    EXPECT_EQ(picker.GetId(), 0);
    picker.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral("(brak)"));
    for (const char *none : {"0", "-3", ""}) {
        // Goes back to a real row before each case, so that the null text must be set again and is
        // not left over from the previous round.
        picker.Fill(QStringLiteral("17"));
        picker.Fill(QString::fromLatin1(none));
        EXPECT_EQ(e->text(), QStringLiteral("(brak)")) << none;
        EXPECT_EQ(picker.GetValue(), QStringLiteral("0")) << none;
    }
    picker.Fill(QStringLiteral("17"));
    EXPECT_EQ(e->text(), QStringLiteral("Pozycja 0017"));
    EXPECT_EQ(picker.GetValue(), QStringLiteral("17"));
    // Any column of the chosen row can be read, not just the one shown.
    EXPECT_EQ(picker.GetValue(QStringLiteral("GRUPA")), QStringLiteral("2"));
    // Choosing the id already held must not query the view again, so the counter may not move.
    const int before = tech->statements;
    picker.ChangeId(17);
    EXPECT_EQ(tech->statements, before);
    // A key no row has is kept, with the null text rather than the previous row's name.
    picker.ChangeId(99999);
    EXPECT_EQ(picker.GetValue(), QStringLiteral("99999"));
    EXPECT_EQ(e->text(), QStringLiteral("(brak)"));
    EXPECT_EQ(picker.GetValue(QStringLiteral("NAZWA")), QString());
    // Replaces the null text and drops the id in one step: the key 99999 that was kept is now 0.
    picker.SetNullId(QStringLiteral("inny"));
    EXPECT_EQ(e->text(), QStringLiteral("inny"));
    EXPECT_EQ(picker.GetId(), 0);
}

// A binding told to notify code changes emits its editor's valueChanged once for each value set
// from code that differs (a fill, a default, a picker's id), none for the same value or a reload;
// without it, none at all.
TEST_F(DbControlsTest, CodeChangesNotifyWhenAskedOnce)
{
    // The same steps run with and without notification. Expected counts are multiples of n, so
    // they fall to 0 in the second round.
    for (const bool notify : {true, false}) {
        SCOPED_TRACE(notify);
        auto *be = editor<ButtonEdit>(EditKind::ButtonEdit, &form, buttons(2));
        TvynEditId2 picker(be, QString());
        picker.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral("(brak)"));
        picker.SetNotifyCodeChanges(notify);
        auto *ce = editor<ComboBoxEdit>(EditKind::ComboBox, &form);
        // Within this loop the name combo means the picker and hides the helper function of the
        // same name.
        TvynComboBoxId2 combo(ce, QStringLiteral("2"), false);
        combo.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE GRUPA = 1"), QStringLiteral("ID"));
        combo.SetNotifyCodeChanges(notify);
        auto *de = editor<DateEdit>(EditKind::Date, &form);
        TvynDbControl2 date(de, QStringLiteral("_@NULL"), QDateTime(QDate(2025, 1, 2), QTime()));
        date.SetNotifyCodeChanges(notify);
        // The spies start after the views are set, so signals from the first filling do not count.
        QSignalSpy pickerChanges(be, &EditorWidget::valueChanged), comboChanges(ce, &EditorWidget::valueChanged),
            dateChanges(de, &EditorWidget::valueChanged);
        const int n = notify ? 1 : 0;
        // The first call changes 0 to 17 and notifies; the second finds 17 already there. Going to
        // no id is the second change, and repeating it adds nothing, hence 2 * n.
        picker.Fill(QStringLiteral("17"));
        picker.ChangeId(17);
        EXPECT_EQ(pickerChanges.count(), n);
        picker.SetNullId();
        picker.SetNullId();
        EXPECT_EQ(pickerChanges.count(), 2 * n);
        // The picker starts at its default id 2, so the move to 3 is the single change. Row 3 is
        // in group 1 as well, so it stays selected through the reloads that follow.
        combo.ChangeId(3);
        combo.ChangeId(3);
        combo.Refresh(3);
        combo.ChangeWhere(QStringLiteral(" WHERE GRUPA = 1"));
        EXPECT_EQ(comboChanges.count(), n);
        // The default sets 2 January 2025, the first change. Filling the same day adds nothing and
        // 3 February is the second.
        date.SetDefaultValue();
        date.Fill(vyn::rtl::DateToStr(QDate(2025, 1, 2)));
        date.Fill(vyn::rtl::DateToStr(QDate(2025, 2, 3)));
        EXPECT_EQ(dateChanges.count(), 2 * n);
        // Changes made on the editor itself bypass the binding. The first repeats the current date
        // and is silent; the second differs and is signalled even when the binding was told not to
        // notify.
        de->changeValue(QDate(2025, 2, 3));
        de->changeValue(QDate(2025, 2, 4));
        EXPECT_EQ(dateChanges.count(), 2 * n + 1);   // the editor's own code change: always
    }
}

TEST_F(DbControlsTest, MultiPickerShowsNamesOrCounts)
{
    auto *e = editor<ButtonEdit>(EditKind::ButtonEdit, &form, buttons(2));
    TvynEditMultiId picker(e, QString());
    picker.SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral("(wszystkie)"));
    EXPECT_EQ(e->text(), QStringLiteral("(wszystkie)"));
    struct Case
    {
        const char *ids;
        const char *text;
    };
    // One id shows its name, several show a count. The Polish noun follows the number: 2, 3, 4 and
    // 22 take "pozycje", 5 and 6 take "pozycji".
    const Case cases[] = {
        {"5", "Pozycja 0005"},
        {"1,2", "( 2 pozycje )"},
        {"1,2,3", "( 3 pozycje )"},
        {"1,2,3,4", "( 4 pozycje )"},
        {"1,2,3,4,5", "( 5 pozycji )"},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22", "( 22 pozycje )"},
        {"2001,2002,2003,2004,2005,2006,2007", "( 6 pozycji )"},   // a row without a name is left out
    };
    for (const Case &c : cases) {
        picker.Fill(QString::fromLatin1(c.ids));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.text)) << c.ids;
        // The value is the shown text and not the ids; those come from GetId, unchanged. In the
        // last case GetId still returns all seven although the text counts six.
        EXPECT_EQ(picker.GetValue(), QString::fromUtf8(c.text)) << c.ids;
        EXPECT_EQ(picker.GetId(), QString::fromLatin1(c.ids));
    }
    picker.ChangeId(QStringLiteral("1,2,3"));
    // The tool tip carries the names that the count in the editor hides.
    EXPECT_EQ(e->toolTip(), QStringLiteral("Pozycja 0001, Pozycja 0002, Pozycja 0003"));
    // An unchanged list of ids runs no statement, as with the single picker.
    const int before = tech->statements;
    picker.ChangeId(QStringLiteral("1,2,3"));
    EXPECT_EQ(tech->statements, before);
    EXPECT_EQ(TvynEditMultiId::CountText(23), QStringLiteral("( 23 pozycje )"));
    picker.Fill(QString());
    EXPECT_EQ(e->text(), QStringLiteral("(wszystkie)"));
    EXPECT_EQ(picker.GetId(), QString());
    EXPECT_TRUE(e->toolTip().isEmpty());

    // A long list must be resolved as a whole: the count has to cover all 2000 ids given in one
    // call.
    QStringList many;
    for (int i = 1; i <= 2000; ++i)
        many << QString::number(i);
    picker.ChangeId(many.join(QLatin1Char(',')));
    EXPECT_EQ(e->text(), QStringLiteral("( 2000 pozycji )"));
}

// ---- the picture of a form --------------------------------------------------------------------

TEST_F(DbControlsTest, FormOfEveryKindFilledFromARow)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Wiązania pól"));
    auto *layout = new QFormLayout(&window);
    // Editors in the order of the form's rows; several editors of one binding share a row.
    const auto row = [&](const char *caption, std::initializer_list<QWidget *> editors) {
        auto *cell = new QWidget(&window);
        auto *l = new QHBoxLayout(cell);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget *e : editors) {
            e->setParent(cell);
            l->addWidget(e, 1);
        }
        layout->addRow(QString::fromUtf8(caption), cell);
    };
    auto *label = editor<LabelEdit>(EditKind::Label, &window);
    auto *box = editor<CheckBoxEdit>(EditKind::CheckBox, &window);
    auto *unit = editor<ComboBoxEdit>(EditKind::ComboBox, &window, choices({{"szt", "szt"}, {"kg", "kg"}}));
    auto *date = editor<DateEdit>(EditKind::Date, &window);
    auto *dBox = editor<CheckBoxEdit>(EditKind::CheckBox, &window);
    auto *dDate = editor<DateEdit>(EditKind::Date, &window);
    auto *dtBox = editor<CheckBoxEdit>(EditKind::CheckBox, &window);
    auto *dtDate = editor<DateEdit>(EditKind::Date, &window);
    auto *dtTime = editor<TimeEdit>(EditKind::Time, &window);
    auto *whenDate = editor<DateEdit>(EditKind::Date, &window);
    auto *whenTime = editor<TimeEdit>(EditKind::Time, &window);
    auto *time = editor<TimeEdit>(EditKind::Time, &window);
    auto *kind =
        editor<RadioGroupEdit>(EditKind::RadioGroup, &window, choices({{1, "Jeden"}, {2, "Dwa"}, {7, "Siedem"}}));
    auto *hiddenId = editor<TextEdit>(EditKind::Text, &window);
    auto *slw = editor<ButtonEdit>(EditKind::ButtonEdit, &window, buttons(2));
    auto *multi = editor<ButtonEdit>(EditKind::ButtonEdit, &window, buttons(2));
    auto *idCombo = editor<ComboBoxEdit>(EditKind::ComboBox, &window);
    auto *text = editor<TextEdit>(EditKind::Text, &window);
    auto *memo = editor<MemoEdit>(EditKind::Memo, &window);
    auto *calc = editor<CalcEdit>(EditKind::Calc, &window);
    TextEditBase *any = editor<TextEdit>(EditKind::HyperLink, &window);
    row("Etykieta (ID)", {label});
    row("Pole wyboru", {box});
    row("Lista", {unit});
    row("Data", {date});
    row("Pole z datą", {dBox, dDate});
    row("Pole z datą i czasem", {dtBox, dtDate, dtTime});
    row("Data z czasem", {whenDate, whenTime});
    row("Czas", {time});
    row("Grupa opcji", {kind});
    row("Wybór z listy", {slw});
    row("Wybór wielu", {multi});
    row("Lista identyfikatorów", {idCombo});
    row("Tekst", {text});
    row("Memo", {memo});
    row("Kalkulator", {calc});
    row("Dowolny tekst", {any});
    // It gets no row and so no layout places it. As a child of the window it would otherwise be
    // drawn over the other editors when the window is shown.
    hiddenId->hide();

    // The pickers get their views before the set fills them, since an id given to a picker without
    // a view is ignored.
    auto *picker = new TvynEditId2(slw, QString());
    picker->SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral("(brak)"));
    auto *pickerCombo = new TvynComboBoxId2(idCombo, QStringLiteral("0"), false);
    pickerCombo->SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral(" WHERE GRUPA = 1"), QStringLiteral("ID"));
    auto *multiPicker = new TvynEditMultiId(multi, QString());
    multiPicker->SetView(dictionary, QStringLiteral("NAZWA"), QStringLiteral("(wszystkie)"));
    const QDateTime start(QDate(2024, 1, 2), QTime(7, 0));
    TvynDbControlLinks2 links;
    // Uses the column name as the label too, sets no length and keeps the editor enabled, because
    // this test is about values.
    const auto add = [&](const char *name, TvynDbControl2 *b) {
        links[QString::fromLatin1(name)] = {b, QString::fromLatin1(name), 0, true};
    };
    add("ID", new TvynDbControl2(label, QString()));
    add("AKTYWNY", new TvynDbControl2(box, &TAppInterface::CheckBoxStd, false));
    add("JEDNOSTKA", new TvynDbControl2(unit, QString(), true));
    add("DATA_OD", new TvynDbControl2(date, QStringLiteral("_@NULL")));
    add("DATA_TXT", new TvynDbControl2(dBox, dDate, QStringLiteral("_@NULL")));
    add("KIEDY", new TvynDbControl2(dtBox, false, dtDate, dtTime, QString(), start));
    // The name is no column of the view, so the row does not reach this binding and it ends with
    // its default, 2 January 2024 at 07:00. DOWOLNY keeps its default in the same way.
    add("KIEDY_BEZ_POLA", new TvynDbControl2(whenDate, whenTime, QString(), start));
    add("GODZINA", new TvynDbControl2(time, QString()));
    add("RODZAJ", new TvynDbControl2(kind, 1));
    add("FK_UKRYTY", new TvynDbControl2(0, hiddenId, QString()));
    add("FK_SLW", picker);
    add("FK_WIELE", multiPicker);
    add("FK_LISTA", pickerCombo);
    add("NAZWA", new TvynDbControl2(text, QString(), 0));
    add("OPIS", new TvynDbControl2(memo, QString(), 0));
    add("ILOSC", new TvynDbControl2(calc, QString(), 0));
    add("DOWOLNY", new TvynDbControl2(any, QStringLiteral("www.example.com"), 0));
    TvynDbControls2 all(links, records);
    // The order matters, as each step overwrites the one before: defaults for everything, then the
    // columns the row has, then the user's values. Run last, the defaults would wipe out the row.
    all.SetDefaultValues();
    EXPECT_EQ(all.SetFromDatabasePk(QStringLiteral("1"), nullptr), 1);
    // Neither name is a column of the view, so these two pickers get their ids here and not from
    // the row.
    const std::map<QString, QString> user{{QStringLiteral("FK_WIELE"), QStringLiteral("1,2,3")},
                                          {QStringLiteral("FK_LISTA"), QStringLiteral("2")}};
    EXPECT_TRUE(all.SetUserValues(&user));
    // FK_WIELE was given "1,2,3" but reads as its shown text. FK_UKRYTY received nothing and reads
    // as "0", the id binding's value for no key.
    const std::map<QString, QString> expected = {
        {"AKTYWNY", "1"},
        {"DATA_OD", "2024-03-05"},
        {"DATA_TXT", "2024-03-06"},
        {"DOWOLNY", "www.example.com"},
        {"FK_LISTA", "2"},
        {"FK_SLW", "17"},
        {"FK_UKRYTY", "0"},
        {"FK_WIELE", "( 3 pozycje )"},
        {"GODZINA", "14:15:16"},
        {"ID", "1"},
        {"ILOSC", "12,5"},
        {"JEDNOSTKA", "szt"},
        {"KIEDY", "2024-03-07 08:30:00"},
        {"KIEDY_BEZ_POLA", "2024-01-02 07:00:00"},
        {"NAZWA", "Pierwszy"},
        {"OPIS", "Opis\nw dwóch wierszach"},
        {"RODZAJ", "2"},
    };
    EXPECT_EQ(all.GetValuesFromControls(false), expected);
    EXPECT_EQ(slw->text(), QStringLiteral("Pozycja 0017"));
    window.resize(560, 700);
    window.show();
    // The window has to be on screen before it is grabbed for the picture below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The picture is written only when this variable names a directory. The directory must exist
    // already, because saving does not create it and a failed save fails the test.
    const QString gallery = qEnvironmentVariable("TARVO_GALLERY");
    if (!gallery.isEmpty()) {
        EXPECT_TRUE(window.grab().save(gallery + QStringLiteral("/wiazania_pol.png")));
    }
}

}   // namespace
