// SPDX-License-Identifier: GPL-3.0-or-later
// Editor items, the repository, image lists, the editors offscreen, the repository delegate in a
// table view and lookup items over a real query.
#include "Convert.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FbQuery.h"
#include "GridCardView.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "LookupSource.h"
#include "Picture.h"
#include "RepositoryDelegate.h"
#include "Shell.h"
#include "TestDatabase.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QBuffer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vyn::widgets;
using vyn::rtl::NullVariant;

namespace {

// Checks edit items and the widgets built from them: an item turns a value into text, an editor
// made from it takes typed text and posts a value, and a delegate paints it, edits it or opens it
// in a table. Most tests start at this factory, which makes an item of one kind and runs the
// optional settings through changeProperties; with no settings the kind's defaults stay. Tests
// then drive the widgets with key, mouse and focus events and compare values and signal counts.
// The icon list is shared by the tests, and a recorder stands in for the shell so that no link is
// really opened.
EditItemPtr item(EditKind kind, const std::function<void(EditProperties &)> &settings = {})
{
    auto i = std::make_shared<EditItem>(QStringLiteral("item"), kind);
    if (settings)
        i->changeProperties(settings);
    return i;
}

// Returns a reference to one list built on first use and kept until the program ends, so items can
// hold a pointer to it. Indexes 0 to 89 get names no icon theme is expected to know, so their
// pictures must come from elsewhere than the theme; index 52 alone gets a standard theme name. A
// test that changes this list changes it for the others.
ImageList &images()
{
    static ImageList list = [] {
        ImageList l(QStringLiteral("ilActions16"));
        for (int i = 0; i < 90; ++i)
            l.setIconName(i, QStringLiteral("no-such-icon-%1").arg(i));
        l.setIconName(52, QStringLiteral("view-refresh"));
        return l;
    }();
    return list;
}

// A choice list with keys of mixed type: two integers and one string. The string choice has an
// empty text and image -1, so it is a known value that shows neither text nor picture.
EditItemPtr statusItem()
{
    auto i = item(EditKind::ImageComboBox, [](EditProperties &p) {
        p.choices = {{1, QStringLiteral("Planowanie"), 21},
                     {4, QStringLiteral("Zakończona"), 3},
                     {QStringLiteral("NZN"), QString(), -1}};
    });
    i->setImages(&images());
    return i;
}

// While an instance lives, shell requests end up in targets instead of starting a program. The
// installed function captures this, so the recorder must stay where it was built and must not be
// copied or moved.
struct ShellRecorder
{
    std::vector<QString> targets;
    // The function found at construction, put back by the destructor; nested recorders must
    // therefore end in reverse order, as local objects do.
    vyn::rtl::ShellFunction previous;
    ShellRecorder()
    {
        previous = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            targets.push_back(r.target);
            return true;
        });
    }
    ~ShellRecorder() { vyn::rtl::setShellFunction(previous); }
};

}   // namespace

// Each case pairs an item and a value with the exact text a cell would show. Numbers come out with
// a decimal comma and, where grouped, a no-break space between thousands.
TEST(EditItems, DisplayTexts)
{
    // The thousands separator is U+00A0, not a plain space: 1234.5 reads "1", this character,
    // "234,50". A comparison with an ordinary space would fail although both look alike.
    const QChar nb(0x00A0);
    struct Case
    {
        EditItemPtr item;
        QVariant value;
        QString text;
    };
    const auto calc = [](const char *format) {
        return item(EditKind::Calc, [format](EditProperties &p) { p.displayFormat = QString::fromLatin1(format); });
    };
    // Besides number formats, the table covers how choices match: 4 and 4.0 both find the integer
    // key 4, while 9 finds none and gives an empty text. The date format is written with slashes,
    // but the text comes out with dashes, 2024-03-05 14:07. A password of three letters shows
    // three dots, and a check box has no text at all.
    const Case cases[] = {
        {item(EditKind::Currency), 1234.5, QStringLiteral("1") + nb + QStringLiteral("234,50")},
        {item(EditKind::Currency), -1234.5, QStringLiteral("-1") + nb + QStringLiteral("234,50")},
        {calc(",0.0000;-,0.0000"), 2.5, QStringLiteral("2,5000")},
        {calc("0.000000;-0.000000"), 4.1, QStringLiteral("4,100000")},
        {item(EditKind::Calc), 2.5, QStringLiteral("2,5")},
        {item(EditKind::Currency, [](EditProperties &p) { p.nullText = QStringLiteral("brak"); }), NullVariant(),
         QStringLiteral("brak")},
        {item(EditKind::Date, [](EditProperties &p) { p.dateDisplayFormat = QStringLiteral("yyyy/MM/dd hh:mm"); }),
         QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QStringLiteral("2024-03-05 14:07")},
        {item(EditKind::Date), QDate(2024, 3, 5), QStringLiteral("2024-03-05")},
        {item(EditKind::Time, [](EditProperties &p) { p.dateDisplayFormat = QStringLiteral("hh:mm"); }),
         QTime(14, 7, 33), QStringLiteral("14:07")},
        {item(EditKind::Time), QTime(14, 7, 33), QStringLiteral("14:07:33")},
        {statusItem(), 4, QStringLiteral("Zakończona")},
        {statusItem(), 4.0, QStringLiteral("Zakończona")},
        {statusItem(), QStringLiteral("NZN"), QString()},
        {statusItem(), 9, QString()},
        {item(EditKind::ImageComboBox,
              [](EditProperties &p) {
                  // The choice matches and has a text, but with pictures only the cell's text
                  // stays empty.
                  p.picturesOnly = true;
                  p.choices = {{1, QStringLiteral("Systemowy"), 64}};
              }),
         1, QString()},
        {item(EditKind::RadioGroup,
              [](EditProperties &p) {
                  // Here -1 is an ordinary key with a text of its own, not a mark for "nothing
                  // chosen".
                  p.choices = {{-1, QStringLiteral("Niestanowy"), 50}};
              }),
         -1, QStringLiteral("Niestanowy")},
        {item(EditKind::Text, [](EditProperties &p) { p.password = true; }), QStringLiteral("abc"),
         QString(3, QChar(0x25CF))},
        {item(EditKind::CheckBox), 1, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.item->displayText(c.value), c.text) << c.value.toString().toStdString();

    // The image is found through the same choice as the text: value 4 leads to image 3 and an
    // icon, while NZN has image -1 and gives a null icon rather than an error.
    const EditItemPtr s = statusItem();
    EXPECT_EQ(s->imageIndex(4), 3);
    EXPECT_FALSE(s->icon(4).isNull());
    EXPECT_EQ(s->imageIndex(QStringLiteral("NZN")), -1);
    EXPECT_TRUE(s->icon(QStringLiteral("NZN")).isNull());
}

// A null value is neither the checked nor the unchecked value and so shows as grayed. The second
// half covers the repository's rules: names are case-sensitive and unique, and order is kept.
TEST(EditItems, CheckStatesAndRepository)
{
    const EditItemPtr check = item(EditKind::CheckBox, [](EditProperties &p) {
        p.valueChecked = 1;
        p.valueUnchecked = 0;
    });
    EXPECT_EQ(check->checkState(1), CheckState::Checked);
    EXPECT_EQ(check->checkState(0), CheckState::Unchecked);
    EXPECT_EQ(check->checkState(NullVariant()), CheckState::Grayed);

    EditRepository repo;
    const EditItemPtr first = repo.createItem(QStringLiteral("erFrKwota"), EditKind::Calc);
    repo.createItem(QStringLiteral("cxerBool"), EditKind::CheckBox);
    // The item is found under the exact name only; the same name in lower case returns a null
    // pointer.
    EXPECT_EQ(repo.get(QStringLiteral("erFrKwota")), first.get());
    EXPECT_EQ(repo.get(QStringLiteral("erfrkwota")), nullptr);
    // Creating under a name already in use replaces the item instead of adding one: the count
    // stays 2 and the new item takes position 0. The shared pointer held in first keeps the
    // replaced item alive, but the repository no longer hands it out.
    const EditItemPtr again = repo.createItem(QStringLiteral("erFrKwota"), EditKind::Currency);
    EXPECT_EQ(repo.count(), 2);
    EXPECT_EQ(repo.at(0), again);   // replaced in its place
    EXPECT_TRUE(repo.remove(QStringLiteral("cxerBool")));
    EXPECT_EQ(repo.count(), 1);
}

TEST(ImageLists, EveryListedIndexHasAPicture)
{
    // The sample takes both ends of the list, 0 and 89, an index the status item uses, 3, and the
    // theme-named one, 52. These must give a picture even where the theme has no such icon.
    for (int i : {0, 3, 52, 89}) {
        EXPECT_FALSE(images().pixmap(i).isNull()) << i;
        // A pixmap's size counts device pixels, so 16 by 16 is scaled by its pixel ratio: with a
        // ratio of 2 the pixmap is 32 by 32.
        EXPECT_EQ(images().pixmap(i).size(), QSize(16, 16) * images().pixmap(i).devicePixelRatio());
    }
    // Index 90 is one past the end and gives a null icon.
    EXPECT_TRUE(images().icon(90).isNull());
}

// An emptied date editor must post successfully and read back as null, not as some default date. A
// text that is no date makes post return false.
TEST(Editors, DateEditorEmptiedReadsBackAsNoDate)
{
    std::unique_ptr<EditorWidget> e(
        createEditor(item(EditKind::Date, [](EditProperties &p) { p.weekNumbers = true; })));
    e->setValue(QDate(2024, 3, 5));
    auto *line = e->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("2024-03-05"));
    line->clear();
    EXPECT_TRUE(e->post());
    EXPECT_TRUE(vyn::rtl::VarIsNull(e->value()));
    // 30 February exists in no year, so post refuses it; 29 February is accepted because 2024 is a
    // leap year. The pair shows that the calendar is checked and not just the shape of the text.
    line->setText(QStringLiteral("2024-02-30"));
    EXPECT_FALSE(e->post());
    line->setText(QStringLiteral("2024-02-29"));
    EXPECT_TRUE(e->post());
    EXPECT_EQ(e->value().toDate(), QDate(2024, 2, 29));
}

// With the input check on, a full date and time in the regional form is posted as a QDateTime,
// while a worded date such as "5 marca" is refused instead of being guessed at.
TEST(Editors, DateTimeInputCheckAcceptsRegionalTextsOnly)
{
    std::unique_ptr<EditorWidget> e(createEditor(item(EditKind::Date, [](EditProperties &p) {
        p.dateKind = DateKind::DateTime;
        p.inputCheck = true;
    })));
    auto *line = e->findChild<QLineEdit *>();
    line->setText(QStringLiteral("2024-03-05 14:07:00"));
    ASSERT_TRUE(e->post());
    EXPECT_EQ(e->value().toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    line->setText(QStringLiteral("5 marca"));
    EXPECT_FALSE(e->post());
}

// Typed text becomes the value on Return. Three characters are typed, yet valueChanged is counted
// once, so it follows the commit and not the single keys.
TEST(Editors, CalculatorTakesTypedValueOnEnter)
{
    // The raw pointer is for use only; the unique_ptr on the next line owns the editor and deletes
    // it at the end of the test.
    EditorWidget *e = createEditor(item(EditKind::Calc, [](EditProperties &p) { p.beepOnError = false; }));
    std::unique_ptr<EditorWidget> owner(e);
    e->show();
    auto *line = e->findChild<QLineEdit *>();
    line->setFocus();
    QSignalSpy changed(e, &EditorWidget::valueChanged);
    QTest::keyClicks(line, QStringLiteral("2,5"));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(e->value().toDouble(), 2.5);
    EXPECT_EQ(changed.count(), 1);
    // Text that is no number leaves the last good value, 2.5, in place when Return is pressed.
    line->setText(QStringLiteral("abc"));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(e->value().toDouble(), 2.5);
}

// Leaving a combo finishes its editing: the focus going elsewhere by any reason but its own list
// opening; the plain and the lookup combo alike.
TEST(Editors, LeavingACombosFocusFinishesTheEditing)
{
    // Each focus reason is paired with the number of editingFinished signals it must cause. The
    // popup reason expects 0, because that is how a combo loses focus to its own open list, and
    // finishing there would end the edit before anything is picked.
    const std::pair<Qt::FocusReason, int> reasons[] = {
        {Qt::TabFocusReason, 1}, {Qt::MouseFocusReason, 1}, {Qt::OtherFocusReason, 1}, {Qt::PopupFocusReason, 0}};
    for (const EditKind kind : {EditKind::ComboBox, EditKind::LookupComboBox}) {
        std::unique_ptr<EditorWidget> e(createEditor(item(kind)));
        QSignalSpy finished(e.get(), &EditorWidget::editingFinished);
        for (const auto &[reason, count] : reasons) {
            finished.clear();
            // The focus event is made by hand and sent straight to the inner input widget, so no
            // active window is needed. sendEvent returns after delivery, which lets the count be
            // read at once.
            QFocusEvent out(QEvent::FocusOut, reason);
            QCoreApplication::sendEvent(e->inputWidget(), &out);
            EXPECT_EQ(finished.count(), count) << int(kind) << " reason " << int(reason);
        }
        // Gaining the focus must not count as finishing.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        finished.clear();
        QCoreApplication::sendEvent(e->inputWidget(), &in);
        EXPECT_EQ(finished.count(), 0);
    }

    // A real move of the focus from the combo to the next field.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Both widgets are children of the window on the stack and are deleted with it, so no smart
    // pointer holds them.
    auto *combo = createEditor(item(EditKind::ComboBox), &window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    // Qt moves the keyboard focus only within an active window; without this wait the setFocus
    // calls below might deliver no focus events and the count would stay 0.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy finished(combo, &EditorWidget::editingFinished);
    combo->setFocus(Qt::TabFocusReason);
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(finished.count(), 1);
}

// A combo's drop-down: the style's own by default (a fixed list's whole list), else the item's rows
// in a list that scrolls past them; the editor's setting on its combo and on its item (for editors
// made later); the lookup kind alike.
TEST(Editors, ACombosDropDownShowsItsRows)
{
    // Thirty choices, keys 0 to 29, are more than any row setting tried here, so the list has to
    // scroll and the visible count reflects the setting rather than the number of choices.
    const EditItemPtr pozycje = item(EditKind::ComboBox, [](EditProperties &p) {
        p.fixedList = true;
        for (int n = 0; n < 30; ++n)
            p.choices.push_back({n, QStringLiteral("Pozycja %1").arg(n), -1});
    });
    // Zero rows is the unset state, in which the style decides the height of the list.
    EXPECT_EQ(pozycje->properties().dropDownRows, 0);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *e = createEditorAs<ComboBoxEdit>(pozycje, &window);
    ASSERT_NE(e, nullptr);
    layout->addWidget(e);
    window.show();
    auto *combo = qobject_cast<QComboBox *>(e->inputWidget());
    ASSERT_NE(combo, nullptr);
    // The rows the open drop-down shows from its top to its bottom.
    const auto widoczne = [combo] {
        // Counts rows from the open list itself: the row 2 pixels below the top edge and the row 2
        // pixels above the bottom edge, both included. Rows 0 and 15 give 15 - 0 + 1 = 16. The
        // list must be open while it is measured and is closed again so that the next call starts
        // afresh.
        combo->showPopup();
        QAbstractItemView *v = combo->view();
        const int pierwszy = v->indexAt(QPoint(2, 2)).row();
        const int ostatni = v->indexAt(QPoint(2, v->viewport()->height() - 2)).row();
        combo->hidePopup();
        return ostatni - pierwszy + 1;
    };
    EXPECT_EQ(e->dropDownRows(), 0);
    // 10 is QComboBox's own default for maxVisibleItems, which the unset state leaves alone.
    EXPECT_EQ(combo->maxVisibleItems(), 10);
    // How many rows a style shows by itself varies, so the count is measured here and compared at
    // the end instead of being written as a number.
    const int zwykle = widoczne();

    e->setDropDownRows(16);
    EXPECT_EQ(e->dropDownRows(), 16);
    EXPECT_EQ(e->property("dropDownRows").toInt(), 16);
    EXPECT_EQ(combo->maxVisibleItems(), 16);
    // The setter also writes through to the shared item, which is what lets editors made later
    // from that item start with the same row count.
    EXPECT_EQ(pozycje->properties().dropDownRows, 16);
    EXPECT_EQ(widoczne(), 16);
    e->setDropDownRows(4);
    EXPECT_EQ(widoczne(), 4);
    // This second editor is made after the change to 4 and is never set itself; it gets its 4 rows
    // from the item.
    std::unique_ptr<ComboBoxEdit> pozniejszy(createEditorAs<ComboBoxEdit>(pozycje));
    ASSERT_NE(pozniejszy, nullptr);
    EXPECT_EQ(pozniejszy->dropDownRows(), 4);
    EXPECT_EQ(qobject_cast<QComboBox *>(pozniejszy->inputWidget())->maxVisibleItems(), 4);
    // Back to the style's own.
    e->setDropDownRows(-1);
    // The negative count is stored as 0, so reading the setting back gives the unset value and not
    // -1.
    EXPECT_EQ(e->dropDownRows(), 0);
    EXPECT_EQ(combo->maxVisibleItems(), 10);
    EXPECT_EQ(widoczne(), zwykle);

    // For the lookup kind the setting is put on the item before the editor exists, and no lookup
    // source is needed for it to reach the combo.
    std::unique_ptr<EditorWidget> lookup(
        createEditor(item(EditKind::LookupComboBox, [](EditProperties &p) { p.dropDownRows = 5; })));
    auto *lista = qobject_cast<QComboBox *>(lookup->inputWidget());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->maxVisibleItems(), 5);
}

// The item's onChange handler may rewrite the text while it is being typed, and the upper limit is
// enforced when the value is posted.
TEST(Editors, CalculatorChangeHandlerAndLimits)
{
    const EditItemPtr i = item(EditKind::Calc, [](EditProperties &p) {
        p.beepOnError = false;
        p.maxValue = 100;
    });
    // The handler changes the text in the EditState it is given, and the editor shows the result:
    // typing "-12" leaves "12", because the minus is dropped.
    i->onChange = [](EditState &s) { s.text.remove(QLatin1Char('-')); };
    std::unique_ptr<EditorWidget> e(createEditor(i));
    auto *line = e->findChild<QLineEdit *>();
    QTest::keyClicks(line, QStringLiteral("-12"));
    EXPECT_EQ(line->text(), QStringLiteral("12"));
    // 101 is a proper number, so the refusal can only come from the maximum of 100.
    line->setText(QStringLiteral("101"));
    EXPECT_FALSE(e->post());
}

// The calculator panel drops down under the editor; "=" hands the result to the editor and,
// with quick close, closes the panel.
TEST(Editors, CalculatorPanelAndQuickClose)
{
    // The same key sequence runs in both modes; only whether the panel stays open after "=" may
    // differ.
    for (const bool quickClose : {false, true}) {
        std::unique_ptr<EditorWidget> e(createEditor(item(EditKind::Calc, [quickClose](EditProperties &p) {
            p.quickClose = quickClose;
            p.beepOnError = false;
        })));
        e->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
        QSignalSpy changed(e.get(), &EditorWidget::valueChanged);
        // The button and the panel are found by object name, so renaming either in the editor
        // breaks this test. The panel is looked up after the click that opens it.
        QTest::mouseClick(e->findChild<QToolButton *>(QStringLiteral("calculatorButton")), Qt::LeftButton);
        auto *panel = e->findChild<QFrame *>(QStringLiteral("calculatorPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        // Presses the panel's keys one by one: 12,5 * 2 = gives 25. Each button is found as
        // "calcKey_" followed by its sign, and valueChanged is expected once, for the result and
        // not for the digits.
        for (const char *key : {"1", "2", ",", "5", "*", "2", "="})
            panel->findChild<QToolButton *>(QStringLiteral("calcKey_") + QLatin1String(key))->click();
        EXPECT_DOUBLE_EQ(e->value().toDouble(), 25.0);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(panel->isVisible(), !quickClose);
        // With quick close off the panel is still open here and is hidden before its editor is
        // deleted.
        panel->hide();
    }
}

// A null check box in each null style; a caption of several lines wraps and toggles the box.
TEST(Editors, CheckBoxNullStylesAndMultiLineCaption)
{
    struct Case
    {
        const char *nullStyle;
        Qt::CheckState shown;
        bool inactive;
    };
    // Two of the styles look the same in the check mark, both unchecked; what sets INACTIVE apart
    // is its colours, hence the third field.
    const Case cases[] = {{"GRAYED_CHECKED", Qt::PartiallyChecked, false},
                          {"UNCHECKED", Qt::Unchecked, false},
                          {"INACTIVE", Qt::Unchecked, true}};
    for (const Case &c : cases) {
        std::unique_ptr<EditorWidget> e(createEditor(item(EditKind::CheckBox, [&](EditProperties &p) {
            p.valueChecked = 1;
            p.valueUnchecked = 0;
            // The null style travels as text in the extra map, not as a property of its own.
            p.extra[QStringLiteral("NullStyle")] = QString::fromLatin1(c.nullStyle);
        })));
        auto *box = qobject_cast<QCheckBox *>(e->inputWidget());
        ASSERT_NE(box, nullptr);
        e->setValue(NullVariant());
        EXPECT_EQ(box->checkState(), c.shown) << c.nullStyle;
        // However null is drawn, the value read back must still be null: an unchecked look must
        // not turn it into 0.
        EXPECT_TRUE(vyn::rtl::VarIsNull(e->value())) << c.nullStyle;
        // A box counts as inactive when both its text and its base colour in the active group
        // equal those of the disabled group. The widget is compared by its palette because it
        // remains enabled.
        const QPalette pal = box->palette();
        EXPECT_EQ(pal.color(QPalette::Active, QPalette::Text) == pal.color(QPalette::Disabled, QPalette::Text)
                      && pal.color(QPalette::Active, QPalette::Base) == pal.color(QPalette::Disabled, QPalette::Base),
                  c.inactive)
            << c.nullStyle;
        // A real value must bring the normal colours back; otherwise a box that once held null
        // would keep looking inactive.
        e->setValue(1);
        EXPECT_EQ(e->value(), QVariant(1));
        EXPECT_NE(box->palette().color(QPalette::Active, QPalette::Base),
                  box->palette().color(QPalette::Disabled, QPalette::Base));
    }

    // QCheckBox does not wrap its own text, so a caption of several lines is shown by a separate
    // label and the box's text stays empty.
    std::unique_ptr<EditorWidget> e(createEditor(item(EditKind::CheckBox, [](EditProperties &p) {
        p.valueChecked = 1;
        p.valueUnchecked = 0;
        p.multiLine = true;
        p.extra[QStringLiteral("Caption")] = QStringLiteral("Dokument zatwierdzony przez kierownika działu");
    })));
    e->setValue(0);
    e->resize(120, 60);
    e->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
    auto *caption = e->findChild<QLabel *>();
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->wordWrap());
    EXPECT_TRUE(qobject_cast<QCheckBox *>(e->inputWidget())->text().isEmpty());
    // The click lands on the label and not on the box, so the change from 0 to 1 proves that the
    // label passes the click on.
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(e->value(), QVariant(1));
}

TEST(Editors, ButtonKeys)
{
    struct Case
    {
        int buttons;
        Qt::Key key;
        int expected;   // -1: no click
    };
    // F3 clicks the first button and Delete the second. With a single button Delete has nothing to
    // click, and -1 marks that no signal may come.
    const Case cases[] = {{1, Qt::Key_F3, 0}, {2, Qt::Key_Delete, 1}, {2, Qt::Key_F3, 0}, {1, Qt::Key_Delete, -1}};
    for (const Case &c : cases) {
        const EditItemPtr i = item(EditKind::ButtonEdit, [&](EditProperties &p) {
            // The text is read-only, so Delete has nothing to erase; the button keys must work all
            // the same.
            p.readOnly = true;
            p.buttons.resize(size_t(c.buttons));
        });
        std::unique_ptr<EditorWidget> e(createEditor(i));
        QSignalSpy clicked(e.get(), &EditorWidget::buttonClicked);
        QTest::keyClick(e->findChild<QLineEdit *>(), c.key);
        if (c.expected < 0) {
            EXPECT_EQ(clicked.count(), 0);
        } else {
            // The count is asserted before the first signal is read, since at(0) on an empty spy
            // would be out of range.
            ASSERT_EQ(clicked.count(), 1);
            EXPECT_EQ(clicked.at(0).at(0).toInt(), c.expected);
        }
    }
}

// A radio group with no default starts with nothing selected and reads as null, while a default of
// 0 is a real choice and must not be mistaken for "none".
TEST(Editors, RadioGroupNoneSelectedAndDefault)
{
    const auto make = [](QVariant def) {
        return item(EditKind::RadioGroup, [def](EditProperties &p) {
            p.choices = {{0, QStringLiteral("Kasowalny")}, {1, QStringLiteral("Niekasowalny")}};
            p.defaultValue = def;
        });
    };
    std::unique_ptr<EditorWidget> none(createEditor(make(QVariant())));
    EXPECT_TRUE(vyn::rtl::VarIsNull(none->value()));
    std::unique_ptr<EditorWidget> def(createEditor(make(0)));
    EXPECT_EQ(def->value().toInt(), 0);
    def->findChildren<QRadioButton *>().at(1)->click();
    EXPECT_EQ(def->value().toInt(), 1);
    // Setting null clears the selection again, even after a click; the group does not fall back to
    // its default of 0.
    def->setValue(NullVariant());
    EXPECT_TRUE(vyn::rtl::VarIsNull(def->value()));
}

TEST(Editors, RadioGroupColumnsLayTheItemsOutRowByRow)
{
    // With two columns A and B share the first line and C starts the second, under A. The
    // positions are compared with each other and not with pixel values, which depend on the style.
    std::unique_ptr<EditorWidget> e(createEditor(item(EditKind::RadioGroup, [](EditProperties &p) {
        p.choices = {{0, QStringLiteral("A")}, {1, QStringLiteral("B")}, {2, QStringLiteral("C")}};
        p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
    })));
    e->resize(300, 100);
    e->show();
    // The buttons carry no object names; the test relies on findChildren returning them in the
    // order of the choices.
    const QList<QRadioButton *> b = e->findChildren<QRadioButton *>();
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0]->y(), b[1]->y());
    EXPECT_LT(b[0]->x(), b[1]->x());
    EXPECT_GT(b[2]->y(), b[0]->y());
    EXPECT_EQ(b[2]->x(), b[0]->x());
}

// The configured values come back from the editor, 1 and 0 rather than true and false. The value
// is 0 before the read-only click, so a toggle would show as 1.
TEST(Editors, CheckBoxValuesAndReadOnly)
{
    std::unique_ptr<EditorWidget> e(createEditor(item(EditKind::CheckBox, [](EditProperties &p) {
        p.valueChecked = 1;
        p.valueUnchecked = 0;
    })));
    e->setValue(1);
    EXPECT_EQ(e->value(), QVariant(1));
    e->setValue(0);
    EXPECT_EQ(e->value(), QVariant(0));
    e->setReadOnly(true);
    e->show();
    QTest::mouseClick(e->inputWidget(), Qt::LeftButton);
    EXPECT_EQ(e->value(), QVariant(0));
}

// Clicking a link cell sends one request to the shell, made of the prefix and the cell's text. The
// second column puts the status item through the same painting.
TEST(Delegate, PaintsAndOpensLinksWithPrefix)
{
    // Declared before the click, so that the link goes into its list and no mail program starts.
    ShellRecorder shell;
    const EditItemPtr mail = item(EditKind::HyperLink, [](EditProperties &p) { p.prefix = QStringLiteral("mailto:"); });
    QStandardItemModel model(2, 2);
    model.setData(model.index(0, 0), QStringLiteral("biuro@firma.pl"));
    model.setData(model.index(0, 1), 4);
    QTableView view;
    view.setModel(&model);
    // setItemDelegateForColumn does not take ownership; the view given as parent is what deletes
    // the delegates.
    view.setItemDelegateForColumn(0, new RepositoryDelegate(mail, &view));
    view.setItemDelegateForColumn(1, new RepositoryDelegate(statusItem(), &view));
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QRect cell = view.visualRect(model.index(0, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(shell.targets.size(), 1u);
    EXPECT_EQ(shell.targets[0], QStringLiteral("mailto:biuro@firma.pl"));
    const QImage shot = view.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

// Clicks one link per row and checks what reaches the shell. Web schemes and mailto pass, other
// schemes are refused, and file links are judged by the file they lead to: plain files and folders
// open, while scripts, launchers, executables and missing files do not.
TEST(Delegate, OpensOnlySafeLinks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Creates a one-byte file that its owner may read and write, adds the extra permissions and
    // returns its path. The content is the same each time, so only name and permissions can tell
    // the files apart.
    const auto file = [&folder](const char *name, QFileDevice::Permissions extra) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | extra);
        return path;
    };
    const QString text = file("notatka.txt", {});
    // The script and the launcher lack the execute permission, so they must be recognised by their
    // endings; the file named "program" has no ending and must be recognised by its permission.
    const QString script = file("skrypt.sh", {});
    const QString launcher = file("program.desktop", {});
    const QString program = file("program", QFileDevice::ExeOwner);
    // Column 0 holds web links (prefix "http://"), column 1 file links (no prefix).
    struct Case
    {
        int column;
        QString cell;
        QString opened;   // empty: refused
    };
    // The same file is tried as a plain path and as a file URL, and each form is handed on as it
    // was written.
    const QString textUrl = QUrl::fromLocalFile(text).toString();
    const Case cases[] = {
        {0, QStringLiteral("example.org"), QStringLiteral("http://example.org")},
        {0, QStringLiteral("https://example.org/a?b=1"), QStringLiteral("https://example.org/a?b=1")},
        {0, QStringLiteral("www.example.org"), QStringLiteral("http://www.example.org")},
        {0, QStringLiteral("mailto:jan@example.org"), QStringLiteral("mailto:jan@example.org")},
        {0, QStringLiteral("http://"), {}},
        {0, QStringLiteral("javascript:alert(1)"), {}},
        {0, QStringLiteral("smb://serwer/udzial"), {}},
        {0, QStringLiteral("ssh://serwer"), {}},
        {1, text, text},
        {1, textUrl, textUrl},
        {1, folder.path(), folder.path()},
        {1, script, {}},
        {1, launcher, {}},
        {1, program, {}},
        {1, QUrl::fromLocalFile(program).toString(), {}},
        {1, folder.filePath(QStringLiteral("brak.txt")), {}},
    };
    // One row per case, and only the column the case names is filled; the row number serves as the
    // index into cases.
    QStandardItemModel model(int(std::size(cases)), 2);
    for (int r = 0; r < model.rowCount(); ++r)
        model.setData(model.index(r, cases[r].column), cases[r].cell);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new RepositoryDelegate(item(EditKind::HyperLink), &view));
    view.setItemDelegateForColumn(
        1, new RepositoryDelegate(item(EditKind::HyperLink, [](EditProperties &p) { p.prefix.clear(); }), &view));
    view.setColumnWidth(0, 200);
    view.setColumnWidth(1, 200);
    view.resize(460, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int r = 0; r < model.rowCount(); ++r) {
        // A new recorder for each row keeps the targets of one click apart from those of the rows
        // before it.
        ShellRecorder shell;
        const QModelIndex cell = model.index(r, cases[r].column);
        // The click goes to a position inside the viewport, so a row further down has to be
        // scrolled into view before its rectangle is asked for.
        view.scrollTo(cell);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
        // A refused link expects an empty list: the shell must not be called at all, not merely
        // called with an empty target.
        const std::vector<QString> expected =
            cases[r].opened.isEmpty() ? std::vector<QString>{} : std::vector<QString>{cases[r].opened};
        EXPECT_EQ(shell.targets, expected) << cases[r].cell.toStdString();
    }
}

// Two cells with the same value 0 get the same click. The editable one is written to the model as
// 1, the read-only one stays 0.
TEST(Delegate, CheckMarksToggleWithAClickUnlessReadOnly)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), 0);
    model.setData(model.index(0, 1), 0);
    const auto check = [](bool readOnly) {
        return item(EditKind::CheckBox, [readOnly](EditProperties &p) {
            p.valueChecked = 1;
            p.valueUnchecked = 0;
            p.readOnly = readOnly;
        });
    };
    QTableView view;
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new RepositoryDelegate(check(false), &view));
    view.setItemDelegateForColumn(1, new RepositoryDelegate(check(true), &view));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int c = 0; c < 2; ++c)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, c)).center());
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1);
    EXPECT_EQ(model.data(model.index(0, 1)).toInt(), 0);
}

// An edited value goes to the callback given to applyRepository, with the index of its cell.
TEST(Delegate, EditsInPlaceAndHandsTheValueToTheOwner)
{
    QStandardItemModel model(3, 1);
    model.setData(model.index(1, 0), 1.5);
    GridTableView view;
    GridColumnSpec columnSpec;
    // The model has no header labels, so Qt numbers its columns from 1; "1" is therefore the name
    // of the first column.
    columnSpec.field = QStringLiteral("1");
    columnSpec.caption = QStringLiteral("Kwota");
    columnSpec.repositoryItem = QStringLiteral("erFrKwota");
    view.addColumn(columnSpec);
    view.setModel(&model);
    EditRepository repo;
    repo.createItem(QStringLiteral("erFrKwota"), EditKind::Calc)->changeProperties([](EditProperties &p) {
        p.displayFormat = QStringLiteral(",0.00;-,0.00");
    });
    std::vector<std::pair<int, double>> committed;
    // The callback records row and number and returns true, but does not write to the model;
    // storing the value is the owner's task.
    applyRepository(view, repo, [&](const QModelIndex &index, const QVariant &value) {
        committed.emplace_back(index.row(), value.toDouble());
        return true;
    });
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(editCell(view, 1, 0));
    auto *table = static_cast<QTableView *>(view.tableWidget());
    // While a cell is being edited, indexWidget returns its editor. The index must come from the
    // table's own model, which need not be the one given to the view.
    auto *line = table->indexWidget(table->model()->index(1, 0))->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->setText(QStringLiteral("7,25"));
    QTest::keyClick(line, Qt::Key_Return);
    // Events are processed before the count is read, so a commit that is queued behind the key
    // press has arrived, and so would a second one.
    QCoreApplication::processEvents();
    ASSERT_EQ(committed.size(), 1u);
    EXPECT_EQ(committed[0].first, 1);
    EXPECT_DOUBLE_EQ(committed[0].second, 7.25);
}

// Return on a line editor commits once, also when the owner reloads the rows (which takes the
// editor away) and the editor is deleted before the view's own handling of the key comes round;
// Escape closes it without a commit.
TEST(Delegate, KeysEndTheEditorOnceAlsoWhenTheOwnerReloads)
{
    QStandardItemModel model(3, 1);
    GridTableView view;
    GridColumnSpec columnSpec;
    columnSpec.field = QStringLiteral("1");
    columnSpec.repositoryItem = QStringLiteral("erFrKwota");
    view.addColumn(columnSpec);
    view.setModel(&model);
    EditRepository repo;
    repo.createItem(QStringLiteral("erFrKwota"), EditKind::Calc);
    int commits = 0;
    // The owner removes and recreates the rows inside the commit itself, so the edited cell and
    // its editor vanish while the key press is still being handled.
    applyRepository(view, repo, [&](const QModelIndex &, const QVariant &) {
        ++commits;
        model.setRowCount(0);
        model.setRowCount(3);
        return true;
    });
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A message handler is a plain function pointer, so its lambda cannot capture; a static list
    // can be used without capturing. It outlives the test, hence the clear before use.
    static QStringList warnings;
    warnings.clear();
    // Puts the previous message handler back when the test ends, also when a failed ASSERT leaves
    // it early.
    struct Handler
    {
        QtMessageHandler previous;
        ~Handler() { qInstallMessageHandler(previous); }
    } handler{qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Qt warns when a view is asked to commit or close an editor it does not know. Keeping
        // only warnings that mention an editor makes such a second attempt visible and ignores
        // unrelated messages.
        if (type == QtWarningMsg && text.contains(QLatin1String("editor")))
            warnings << text;
    })};
    ASSERT_TRUE(editCell(view, 1, 0));
    auto *table = static_cast<QTableView *>(view.tableWidget());
    auto *line = table->indexWidget(table->model()->index(1, 0))->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->setText(QStringLiteral("3"));
    QTest::keyClick(line, Qt::Key_Return);
    // Deferred deletions are delivered first, so the editor is gone before the remaining queued
    // events run. This order is the case under test: swapped, the view's own handling of the key
    // could still find its editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();

    // Escape closes the editor without a commit.
    ASSERT_TRUE(editCell(view, 2, 0));
    // The earlier pointer went with its editor, so line is fetched anew from row 2.
    line = table->indexWidget(table->model()->index(2, 0))->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->setText(QStringLiteral("4"));
    QTest::keyClick(line, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // The count is still the 1 from Return, so the text "4" was dropped.
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(table->indexWidget(table->model()->index(2, 0)));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// A column naming a repository item filters through that item's editor: a number by equality.
TEST(Delegate, TheFilterRowUsesTheColumnsItemEditor)
{
    QStandardItemModel model(4, 2);
    // 1.5 occurs twice, in rows 0 and 2, so an equality filter on it leaves two rows and a broken
    // one is easy to tell from it.
    const double amounts[] = {1.5, 4, 1.5, 2};
    for (int r = 0; r < 4; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("w%1").arg(r));
        model.setData(model.index(r, 1), amounts[r]);
    }
    model.setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Kwota")});
    GridTableView view;
    GridColumnSpec nameColumn;
    nameColumn.name = QStringLiteral("colNazwa");
    nameColumn.caption = QStringLiteral("Nazwa");
    GridColumnSpec amountColumn;
    amountColumn.name = QStringLiteral("colKwota");
    amountColumn.caption = QStringLiteral("Kwota");
    amountColumn.repositoryItem = QStringLiteral("erFrKwota");
    view.addColumn(nameColumn);
    view.addColumn(amountColumn);
    view.setModel(&model);
    EditRepository repo;
    repo.createItem(QStringLiteral("erFrKwota"), EditKind::Calc)->changeProperties([](EditProperties &p) {
        p.displayFormat = QStringLiteral(",0.00;-,0.00");
        p.beepOnError = false;
    });
    applyRepository(view, repo);
    view.resize(300, 200);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFilterRowFocusedColumn(1);
    // The amount column names a repository item and gets that item's editor; the name column names
    // none, so the cast for column 0 gives null.
    auto *amountEditor = qobject_cast<EditorWidget *>(view.filterRowEditor(1));
    ASSERT_NE(amountEditor, nullptr);
    EXPECT_EQ(view.filterRowFocusedColumn(), 1);
    EXPECT_EQ(qobject_cast<EditorWidget *>(view.filterRowEditor(0)), nullptr);
    auto *line = amountEditor->findChild<QLineEdit *>();
    // "1,5" is parsed by the item's editor into the number 1.5, and the criterion compares numbers
    // for equality. The filter row then shows it through the item's display format, as "1,50".
    QTest::keyClicks(line, QStringLiteral("1,5"));
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.rowCount(), 2);
    const FilterItemList criteria = view.filter();
    ASSERT_EQ(criteria.items.size(), 1u);
    EXPECT_EQ(criteria.items[0].condition.op, FilterOperator::Equal);
    EXPECT_DOUBLE_EQ(criteria.items[0].condition.value.toDouble(), 1.5);
    EXPECT_EQ(view.filterRowText(1), QStringLiteral("1,50"));

    // Committing an empty text removes the criterion instead of filtering for empty amounts, and
    // the four rows are back.
    line->clear();
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.rowCount(), 4);
    EXPECT_TRUE(view.filter().isEmpty());
}

// A lookup column over 1,000 rows reads its source once, however often the grid paints.
TEST(Lookup, OneStatementForTheWholeGrid)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr{db, vyn::fb::FbTransactionMode::ReadOnly};
    // MOD(ID, 6) + 1 maps the rows to a handful of keys: ID 7 gives 7 mod 6 + 1 = 2. The same
    // names are thus needed again and again, which a source without a cache would answer with
    // repeated statements.
    vyn::fb::FbQuery rows{tr,
                          QStringLiteral("SELECT FIRST 1000 ID, MOD(ID, 6) + 1 AS ID_NAME FROM T_GRID ORDER BY ID")};
    ASSERT_TRUE(rows.open());
    vyn::rtl::DataSource rowsSource{&rows};
    DataSetModel model{&rowsSource};

    auto namesSource = std::make_unique<vyn::rtl::DataSource>();
    // The raw pointer stays usable after the data source has moved into the lookup, because moving
    // a unique_ptr does not move the object it holds. It is needed for the spy.
    auto *names =
        new vyn::fb::FbQuery(tr, QStringLiteral("SELECT ID, NAZWA FROM T_NAMES ORDER BY ID"), namesSource.get());
    namesSource->setDataSet(names);
    // The names query has not been opened yet and the test never opens it itself; the spy is set
    // up first so that the opening caused by the first lookup is counted.
    QSignalSpy opened(names, &vyn::rtl::DataSet::opened);
    auto lookup = std::make_shared<LookupSource>(std::move(namesSource), QStringLiteral("ID"));
    EditRepository repo;
    const EditItemPtr lc = repo.createItem(QStringLiteral("LCOMBO_TEST"), EditKind::LookupComboBox);
    lc->changeProperties([](EditProperties &p) {
        p.keyFields = {QStringLiteral("ID")};
        p.listColumns = {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 150}};
    });
    lc->setLookup(lookup);
    EXPECT_EQ(lc->displayText(2), QStringLiteral("Łódź"));
    // A key with no matching row shows an empty text, not the key itself.
    EXPECT_EQ(lc->displayText(99), QString());

    GridTableView view;
    GridColumnSpec specs[2];
    specs[0].field = QStringLiteral("ID");
    specs[1].field = QStringLiteral("ID_NAME");
    specs[1].repositoryItem = QStringLiteral("LCOMBO_TEST");
    view.setColumns(specs);
    view.setModel(&model);
    applyRepository(view, repo);
    view.resize(400, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Goes through rows 0, 40, 80 up to 960, 25 stops, and grabs the view at each one so that
    // different rows are really painted and their names looked up.
    for (int row = 0; row < 1000; row += 40) {
        view.setFocusedRow(row);
        view.grab();
    }
    EXPECT_EQ(opened.count(), 1);

    // An editor made from the same item shares its lookup: key 3 shows its name, and the statement
    // count stays at 1 even with a combo filled from the source.
    std::unique_ptr<EditorWidget> editor(createEditor(lc));
    editor->setValue(3);
    EXPECT_EQ(editor->value().toInt(), 3);
    auto *combo = editor->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Lublin"));
    EXPECT_EQ(combo->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa"));
    EXPECT_EQ(opened.count(), 1);
}

namespace {

// The bytes of a solid picture in a format Qt writes.
QByteArray pictureBytes(const QColor &color, const char *format, QSize size = QSize(40, 20))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Compares colours channel by channel with room for JPEG loss and scaling: a difference of 23
// still passes, 24 does not.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
        && std::abs(a.blue() - b.blue()) < 24;
}

}   // namespace

// Stored bytes decode by the named reader or by their content; what no reader decodes (a metafile,
// bytes named by a wrong reader) is the placeholder, never a null picture; no bytes, no picture.
TEST(Pictures, DecodedByTheirReaderOrThePlaceholder)
{
    const QImage &placeholder = placeholderPicture();
    ASSERT_FALSE(placeholder.isNull());
    const QByteArray metafile = QByteArray::fromHex("d7cdc69a0000") + QByteArray(64, '\0');
    const struct
    {
        const char *name;
        QByteArray bytes, format;
        // False means the placeholder is expected. A PNG named as bmp belongs here: a named reader
        // is binding, and the content is not tried when it fails.
        bool decoded;
    } cases[] = {
        {"png by name", pictureBytes(Qt::red, "PNG"), "png", true},
        {"jpeg by name", pictureBytes(Qt::blue, "JPEG"), "jpeg", true},
        {"bmp by name", pictureBytes(Qt::green, "BMP"), "bmp", true},
        {"png by content", pictureBytes(Qt::red, "PNG"), "", true},
        {"png named as bmp", pictureBytes(Qt::red, "PNG"), "bmp", false},
        {"a placeable metafile", metafile, "wmf", false},
        {"garbage by content", QByteArray("not a picture"), "", false},
    };
    for (const auto &c : cases) {
        const QImage image = decodePicture(c.bytes, c.format);
        // Checked before the comparison in each case, since a null picture would differ from the
        // placeholder and pass for a decoded one.
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image == placeholder, !c.decoded) << c.name;
        if (c.decoded) {
            EXPECT_EQ(image.size(), QSize(40, 20)) << c.name;
        }
    }
    // No bytes at all is the one input here that gives a null picture, so a caller can tell "no
    // picture" from "picture that cannot be read".
    EXPECT_TRUE(decodePicture(QByteArray()).isNull());
}

// Card rows of the picture kind: four lines high, the picture stretched into the row by the reader
// the handler names for the card, the placeholder for a metafile; the pop-up row opens the full
// picture on a click, the stretched one none.
TEST(Pictures, CardRowsPaintAndPopThePicture)
{
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("DANE"), QStringLiteral("FORMAT")});
    const std::pair<QByteArray, int> rows[] = {
        {pictureBytes(Qt::red, "PNG", QSize(60, 60)), 4},
        {pictureBytes(Qt::blue, "JPEG", QSize(60, 60)), 5},
        {QByteArray::fromHex("d7cdc69a") + QByteArray(60, '\0'), 3},
    };
    for (int r = 0; r < 3; ++r) {
        // Column 0 holds the picture's bytes and column 1 the code of its format, which the
        // handler below reads from the same row.
        model.setData(model.index(r, 0), rows[r].first, Qt::EditRole);
        model.setData(model.index(r, 1), rows[r].second, Qt::EditRole);
    }
    // Collects the codes the handler was asked for. The handlers hold it by reference, so it is
    // declared before the view and the items and outlives them.
    std::vector<int> asked;
    const auto picture = [&](const char *name, bool popup) {
        auto i = item(EditKind::Image, [popup](EditProperties &p) {
            p.readOnly = true;
            // The two flags are opposites here: an item either stretches its picture into the row
            // or opens it in a popup.
            p.stretch = !popup;
            p.popup = popup;
        });
        i->setName(QLatin1String(name));
        i->onPictureFormat = [&asked](const QModelIndex &index) {
            // The code picks the reader by position: 4 gives png, 5 jpeg, 3 wmf. Codes outside 1
            // to 5 give an empty name instead of reading past the array.
            const int format = index.sibling(index.row(), 1).data(Qt::EditRole).toInt();
            asked.push_back(format);
            const char *readers[] = {"", "bmp", "ico", "wmf", "png", "jpeg"};
            return QByteArray(format >= 1 && format <= 5 ? readers[format] : "");
        };
        return i;
    };
    GridCardView view;
    view.beginUpdate();
    GridCardRow miniatura;
    miniatura.field = QStringLiteral("DANE");
    miniatura.caption = QStringLiteral("Miniatura");
    miniatura.captionVisible = false;
    miniatura.lines = 4;
    miniatura.item = picture("Miniatura", false);
    view.addRow(miniatura);
    // A copy keeps the field and the hidden caption; only caption text, height and item are
    // replaced, so both rows show the same bytes.
    GridCardRow obraz = miniatura;
    obraz.caption = QStringLiteral("Obraz");
    obraz.lines = 1;
    obraz.item = picture("Obraz", true);
    view.addRow(obraz);
    view.setCardWidth(150);
    view.setCardLayoutDirection(CardLayoutDirection::Vertical);
    view.setModel(&model);
    view.endUpdate();
    view.resize(560, 260);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // The expected height of one text line with its padding. The card holds a row of four lines
    // and one of a single line, so it must be at least five of these high.
    const int line = view.fontMetrics().height() + 6;
    EXPECT_GE(view.cardHeight(), 5 * line);
    const QImage shot = view.viewport()->grab().toImage();
    const auto at = [&](int card) {
        const QRect r = view.cardRect(card);
        // Two lines below the card's top is the middle of the four-line picture; the 12 pixels to
        // the right move the sample off its centre.
        return shot.pixelColor(r.center().x() + 12, r.top() + 2 * line);   // off the placeholder's cross
    };
    EXPECT_TRUE(near(at(0), Qt::red)) << at(0).name().toStdString();
    EXPECT_TRUE(near(at(1), Qt::blue)) << at(1).name().toStdString();
    // The colour is taken from the placeholder itself, so a change of its drawing does not need a
    // new number here.
    EXPECT_TRUE(near(at(2), placeholderPicture().pixelColor(44, 32))) << at(2).name().toStdString();
    // Code 3 among those asked for shows that the handler was consulted for the metafile card too,
    // and the placeholder came from failed decoding.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 3), asked.end());

    EXPECT_EQ(view.showPicturePopup(0, 0), nullptr);   // the stretched row
    QWidget *popup = view.showPicturePopup(1, 1);
    ASSERT_NE(popup, nullptr);
    const auto *label = qobject_cast<QLabel *>(popup);
    ASSERT_NE(label, nullptr);
    // The popup shows the picture at its stored size of 60 by 60, not at the size of the one-line
    // row.
    EXPECT_EQ(label->pixmap().size(), QSize(60, 60));
    popup->close();
    // A click on the pop-up row opens it too.
    const QRect card = view.cardRect(0);
    // Aims at the second row: four lines skip the stretched picture and half a line reaches into
    // the one below it. With a line of 20 pixels that is 80 + 10 + 2 = 92 pixels below the card's
    // top.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(card.center().x(), card.top() + 4 * line + line / 2 + 2));
    // The click returns no pointer, so the popup is taken from the application as its active popup
    // and recognised by object name. The earlier popup was closed first, or it might be the one
    // found here.
    QWidget *clicked = QApplication::activePopupWidget();
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->objectName(), QStringLiteral("picturePopup"));
    clicked->close();
}
