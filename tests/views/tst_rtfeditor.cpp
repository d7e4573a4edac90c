// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text editor frame: template variables, document streams, locking, the variable button's
// free road, removal from the panel, printing, links, clipboard and files.

#include "ViewsTestSupport.h"

#include "FileDialog.h"
#include "RtfWriter.h"
#include "Shell.h"
#include "TextImages.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenuBar>
#include <QDir>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include "Screenshots.h"

using views_test::focusEditor;

namespace {

// Drives one TfmRtfEditor through its methods, actions and widgets, then compares the plain text,
// the text formats and the variables panel with what each case expects. GoogleTest builds a new
// fixture for each test, so no text, lock or panel state passes from one test to the next. What
// would leave the process, such as printing, following a link or asking for a file name, goes
// through a replaceable function: the test installs a lambda, keeps the previous function and puts
// it back at the end. Those lambdas capture locals by reference, so they must not outlive the test
// body.
class RtfEditorTest : public ::testing::Test
{
protected:
    // The editor member already exists when this runs, because GoogleTest constructs the fixture
    // before it calls SetUp.
    void SetUp() override { views_test::prepare(); }

    // Plain text, not HTML, so the angle brackets of a marker stay literal characters. The call
    // replaces the whole document and leaves the caret at its start, which is why tests that
    // insert at the end move it first.
    void setText(const QString &text) { editor.RichViewEdit1->setPlainText(text); }
    QString text() const { return editor.GetText(); }

    // Names of the markers in document order, repeats included.
    QStringList full()
    {
        QStringList list;
        editor.GetVariablesList(list);
        return list;
    }
    // Names with repeats folded, ignoring case; the first spelling met is the one kept.
    QStringList distinct()
    {
        QStringList list;
        editor.GetDistinctVariablesList(list);
        return list;
    }

    TfmRtfEditor editor;
};

}   // namespace

TEST_F(RtfEditorTest, VariablesAreListedAsTheMarkersSay)
{
    struct Case
    {
        const char *text;
        QStringList full;
        QStringList distinct;
    };
    // A marker runs from its opening brackets to the next closing pair, so "<<x<<y>>" names "x<<y"
    // and an unclosed "<<z" names nothing. Spaces belong to a name, but a name that is empty or
    // only white space is no variable. In the distinct list a name holding a line break is split:
    // "ab\ncd" gives "ab" and "cd", which then absorb "AB" and "Cd".
    const Case cases[] = {
        {"<<>> i << >> i <<\t>> nie są zmiennymi, <<a>> jest", {"a"}, {"a"}},
        {"<< imię >> i <<imię>>", {" imię ", "imię"}, {" imię ", "imię"}},
        {"<<x<<y>> i <<z", {"x<<y"}, {"x<<y"}},
        {"<<Imię>> <<IMIĘ>> <<Imię>>", {"Imię", "IMIĘ", "Imię"}, {"Imię"}},
        {"<<ab\ncd>> <<AB>> <<Cd>>", {"ab\ncd", "AB", "Cd"}, {"ab", "cd"}},
        {"bez zmiennych >> <<", {}, {}},
    };
    for (const Case &c : cases) {
        setText(QString::fromUtf8(c.text));
        EXPECT_EQ(full(), c.full) << c.text;
        EXPECT_EQ(distinct(), c.distinct) << c.text;
        // The count follows the distinct list, not the markers: "<<Imię>> <<IMIĘ>> <<Imię>>" has
        // three markers and counts as 1.
        EXPECT_EQ(editor.VariablesCount(), c.distinct.size()) << c.text;
    }
}

TEST_F(RtfEditorTest, SetVariableReplacesTheExactNameOnly)
{
    struct Case
    {
        const char *text;
        const char *name;
        const char *value;
        const char *expected;
    };
    // Replacement is stricter than the distinct list: case, spaces and line breaks must all match.
    // "<<IMIĘ>>" therefore survives setting "Imię", although the panel would show the two as one
    // name. An empty value is valid and just removes the marker, so "<<a>>-<<a>>" becomes "-".
    const Case cases[] = {
        {"<<Imię>> <<IMIĘ>> <<Imię>>", "Imię", "Jan", "Jan <<IMIĘ>> Jan"},
        {"<< a >> <<a>>", "a", "X", "<< a >> X"},
        {"<< a >> <<a>>", " a ", "X", "X <<a>>"},
        {"<<a>>, <<a>>", "a", "[<<a>>]", "[<<a>>], [<<a>>]"},   // not replaced again
        {"<<ab\ncd>> <<AB>>", "ab\ncd", "X", "X <<AB>>"},
        {"<<a>> zostaje", "b", "X", "<<a>> zostaje"},
        {"<<a>>-<<a>>", "a", "", "-"},
    };
    for (const Case &c : cases) {
        setText(QString::fromUtf8(c.text));
        editor.SetVariable(QString::fromUtf8(c.name), QString::fromUtf8(c.value));
        EXPECT_EQ(text(), QString::fromUtf8(c.expected)) << c.text << " / " << c.name;
    }
    // Deleting takes the markers alone; the spaces on both sides of "i" remain.
    setText(QStringLiteral("<<a>> i <<a>>"));
    editor.DeleteVariable(QStringLiteral("a"));
    EXPECT_EQ(text(), QStringLiteral(" i "));
}

TEST_F(RtfEditorTest, NameAcrossFormattingIsReplacedAndKeepsTheFormatOfItsStart)
{
    editor.RichViewEdit1->clear();
    // The marker is built from two fragments, "<<Naz" without bold and "wisko>>" in bold, so a
    // search done fragment by fragment would not find it.
    QTextCursor c(editor.RichViewEdit1->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Szanowny <<Naz"));
    c.insertText(QStringLiteral("wisko>>"), bold);
    c.insertText(QStringLiteral(", witamy"));
    editor.RichViewEdit1->document()->lastBlock().text();
    // A block handle taken before the second marker is added. A line separator does not start a
    // new block, so the same handle sees both replacements later.
    QTextBlock line = editor.RichViewEdit1->document()->firstBlock();
    // A line break inside the block does not hide a name either.
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("<<Nazwisko>>"));
    editor.SetVariable(QStringLiteral("Nazwisko"), QStringLiteral("Kowalski"));
    // GetText gives the line separator as a newline, though the document still has a single block
    // here.
    EXPECT_EQ(text(), QStringLiteral("Szanowny Kowalski, witamy\nKowalski"));
    EXPECT_EQ(line.text().count(QStringLiteral("Kowalski")), 2);
}

TEST_F(RtfEditorTest, DocStreamRoundTripKeepsContent)
{
    QTextDocument *doc = editor.RichViewEdit1->document();
    editor.RichViewEdit1->clear();
    QTextCursor c(doc);
    c.insertText(QStringLiteral("Zażółć gęślą jaźń <<Imię>>"));
    QTextTable *table = c.insertTable(2, 2);
    // Row 0, column 0, one row high and two columns wide: the cell that must come back with a
    // column span of 2.
    table->mergeCells(0, 0, 1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("scalone"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("B2"));
    // The last cursor position is still inside the bottom right cell; moving to the next block
    // steps out of the table, so the picture lands below it.
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    vyn::richtext::insertImage(c, picture);
    c.insertBlock();
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("punkt"));
    // A default block format carries no list, so this paragraph leaves the numbered list. Without
    // it the link would become a second list item.
    c.insertBlock(QTextBlockFormat());
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.com/"));
    c.insertText(QStringLiteral("łącze"), link);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // The result is the number of bytes written, and the stream is left at position 0, so it can
    // be handed straight to SetDocStream.
    const qint64 size = editor.GetDocStream(&stream);
    EXPECT_EQ(size, stream.size());
    EXPECT_GT(size, 0);
    EXPECT_EQ(stream.pos(), 0);

    TfmRtfEditor other;
    // The panel is shown before loading because the row check further down relies on the load
    // itself to fill the grid; RefreshVariablesList is not called here.
    other.paZmienne->setVisible(true);
    other.SetDocStream(&stream);
    QTextDocument *back = other.RichViewEdit1->document();
    // Qt's HTML import may add one empty paragraph after a table (where a picture starts the next
    // one); the text is otherwise the same and a second round changes nothing.
    const auto lines = [](const QTextDocument *d) { return d->toPlainText().split(u'\n', Qt::SkipEmptyParts); };
    EXPECT_EQ(lines(back), lines(doc));
    {
        // The second round compares the already imported document with its own copy, so the extra
        // empty paragraph cannot hide a text that changes with each save.
        QBuffer again;
        again.open(QIODevice::ReadWrite);
        other.GetDocStream(&again);
        TfmRtfEditor third;
        third.SetDocStream(&again);
        EXPECT_EQ(third.GetText(), other.GetText());
    }
    QTextTable *table2 = nullptr;
    // Takes the first child frame that is a table; other frames fail the cast and give null.
    for (QTextFrame *frame : back->rootFrame()->childFrames())
        table2 = table2 ? table2 : qobject_cast<QTextTable *>(frame);
    ASSERT_NE(table2, nullptr);
    EXPECT_EQ(table2->cellAt(0, 0).columnSpan(), 2);
    bool pictureKept = false, linkKept = false, listKept = false;
    for (QTextBlock b = back->begin(); b.isValid(); b = b.next()) {
        listKept = listKept || (b.textList() && b.text() == QStringLiteral("punkt"));
        // Fragments are runs of one character format, so a picture and a link are each found by
        // their format rather than by their text.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                // The fragment holds only the picture's name; the pixels are looked up in the
                // loaded document. Size and one inner pixel together show that the picture itself
                // travelled, not just a reference to it.
                const QImage image = vyn::richtext::documentImage(back, f.toImageFormat().name());
                pictureKept = image.size() == QSize(5, 4) && image.pixel(2, 2) == qRgb(0, 255, 0);
            }
            linkKept = linkKept || f.anchorHref() == QStringLiteral("https://example.com/");
        }
    }
    EXPECT_TRUE(pictureKept);
    EXPECT_TRUE(linkKept);
    EXPECT_TRUE(listKept);
    // The panel, shown, follows the new document.
    ASSERT_EQ(other.grZmienne->rowCount(), 1);
    EXPECT_EQ(other.grZmienne->item(0, 0)->text(), QStringLiteral("Imię"));

    // An RTF stream reads too.
    QBuffer rtf;
    // This buffer is not opened here, unlike the one above, and the call gives no hint of the
    // format: SetDocStream has to tell RTF from HTML by the content.
    rtf.setData(vyn::richtext::writeRtf(doc));
    other.SetDocStream(&rtf);
    EXPECT_EQ(lines(other.RichViewEdit1->document()), lines(doc));
}

TEST_F(RtfEditorTest, UnreadableStreamLeavesTheEditorEmptyAndSaysSo)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    // Text that must be gone afterwards. A failed stream load empties the editor, whereas a failed
    // OpenFile keeps the old text.
    setText(QStringLiteral("poprzedni dokument"));
    // Taken before the load, so that only log lines written from here on are searched.
    const qsizetype logBefore = logLineCount();
    QBuffer stream;
    stream.setData(QByteArray("-8 1 3\n\xff\xfe\x01 binary RVF", 22));
    editor.SetDocStream(&stream);
    EXPECT_TRUE(text().isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Nie można odczytać dokumentu: zapis ma nieznany format."));
    EXPECT_TRUE(logLinesSince(logBefore).join(u'\n').contains(QStringLiteral("nieczytelny dokument")));

    // An empty stream is an empty document, said nothing about.
    QBuffer empty;
    editor.SetDocStream(&empty);
    // Still the one message from the unreadable stream above.
    EXPECT_EQ(messages.count(), 1);
}

TEST_F(RtfEditorTest, DisableEditLocksAndHidesToolbarsAndRuler)
{
    // The checks use isHidden, which tells whether a widget itself was hidden, not whether it can
    // be seen on screen.
    editor.show();
    editor.DisableEdit();
    EXPECT_TRUE(editor.RichViewEdit1->isReadOnly());
    EXPECT_TRUE(editor.CoolBar1->isHidden());
    EXPECT_TRUE(editor.RVRuler1->isHidden());
    // Unlocking has to undo all three effects: the read-only state, the toolbars and the ruler.
    editor.EnableEdit();
    EXPECT_FALSE(editor.RichViewEdit1->isReadOnly());
    EXPECT_FALSE(editor.CoolBar1->isHidden());
    EXPECT_FALSE(editor.RVRuler1->isHidden());
}

TEST_F(RtfEditorTest, FreeRoadInsertsTheNameAndRefreshesThePanel)
{
    const int n = views_test::id("DI_ZMIENNA");
    int calls = 0;
    int answer = 1;
    QString name = QStringLiteral("Miasto");
    // Stands in for the dialog of this number. Returning 1 with a name under NAZWA means accepted.
    // The lambda reads name and answer by reference, so later assignments change what the next
    // click gets.
    AppIF->Dialogs.InsOvr(n, [&](TAppMapa *values, TAppMapa *, QWidget *owner) {
        ++calls;
        EXPECT_EQ(owner, &editor);
        (*values)[QStringLiteral("NAZWA")] = name;
        return answer;
    });
    setText(QStringLiteral("Adres: "));
    // The marker is inserted at the caret, so without this it would land before "Adres: ".
    editor.RichViewEdit1->moveCursor(QTextCursor::End);

    editor.tbZmiennaClick();   // hidden panel, no letter: nothing
    EXPECT_EQ(calls, 0);
    editor.paZmienne->setVisible(true);
    editor.tbZmiennaClick();   // no focus: nothing
    EXPECT_EQ(calls, 0);

    // Focus is the last condition for the click to reach the dialog; the assertion stops the test
    // here if the platform does not grant it.
    ASSERT_TRUE(focusEditor(editor));
    editor.tbZmiennaClick();
    EXPECT_EQ(text(), QStringLiteral("Adres: <<Miasto>>"));
    ASSERT_EQ(editor.grZmienne->rowCount(), 1);
    EXPECT_EQ(editor.grZmienne->item(0, 0)->text(), QStringLiteral("Miasto"));

    // Two ways to insert nothing: a result of 0 even with a name filled in, and a result of 1 with
    // an empty name. The dialog is still asked each time, hence 1 + 2 = 3 calls.
    for (const auto &[a, nm] : {std::pair{0, QStringLiteral("X")}, std::pair{1, QString()}}) {
        answer = a;
        name = nm;
        editor.tbZmiennaClick();
        EXPECT_EQ(text(), QStringLiteral("Adres: <<Miasto>>"));
    }
    EXPECT_EQ(calls, 3);
    // The override refers to locals of this test, so it must be removed before they go out of
    // scope.
    AppIF->Dialogs.Del(n);
}

TEST_F(RtfEditorTest, PanelRemovalAsksAndRemovesEveryOccurrence)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    editor.paZmienne->setVisible(true);
    setText(QStringLiteral("<<Imię>> i <<Miasto>> oraz <<Imię>>"));
    // Three markers give two rows, as the panel lists distinct names.
    editor.RefreshVariablesList();
    ASSERT_EQ(editor.grZmienne->rowCount(), 2);

    editor.sbUsunClick();   // nothing selected: nothing asked
    EXPECT_EQ(messages.count(), 0);

    editor.grZmienne->selectRow(0);
    EXPECT_EQ(editor.GetSelVariableName(), QStringLiteral("Imię"));
    // The answer has to be set before the click, because the question is asked and answered within
    // it.
    messages.answer(vyn::rtl::MessageAnswer::No);
    editor.sbUsunClick();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Czy na pewno usunąć wszystkie wystąpienia zmiennej <<Imię>>?"));
    EXPECT_EQ(text(), QStringLiteral("<<Imię>> i <<Miasto>> oraz <<Imię>>"));

    messages.answer(vyn::rtl::MessageAnswer::Yes);
    // This time through the button itself, which also checks that it is connected to the handler
    // called directly above.
    editor.sbUsun->click();
    EXPECT_EQ(text(), QStringLiteral(" i <<Miasto>> oraz "));
    // The removal refreshes the panel on its own; no refresh is requested here.
    ASSERT_EQ(editor.grZmienne->rowCount(), 1);
    EXPECT_EQ(editor.grZmienne->item(0, 0)->text(), QStringLiteral("Miasto"));
}

TEST_F(RtfEditorTest, PrintGoesThroughThePrintFunctionWithTwentyMillimetreMargins)
{
    int calls = 0;
    // Returning true reports a successful print, and nothing reaches a printer. The margins are
    // read back in millimetres whatever unit the layout uses.
    const auto previous =
        TfmRtfEditor::setPrintFunction([&](const QTextDocument &doc, const QPageLayout &layout, const QString &) {
            ++calls;
            EXPECT_EQ(doc.toPlainText(), QStringLiteral("do druku"));
            EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
            return true;
        });
    setText(QStringLiteral("do druku"));
    editor.Print();
    editor.action(QStringLiteral("rvActionQuickPrint1"))->trigger();
    // One call from Print and one from the quick print action, so both go the same way.
    EXPECT_EQ(calls, 2);
    TfmRtfEditor::setPrintFunction(previous);
}

TEST_F(RtfEditorTest, OnlyWebAndMailLinksAreFollowed)
{
    QStringList opened;
    const auto previous = vyn::rtl::setShellFunction([&](const vyn::rtl::ShellRequest &r) {
        opened << r.target;
        return true;
    });
    // Of nine targets four pass: https, http, mailto and the upper-case HTTPS. The scheme is
    // therefore compared without regard to case, and that last address arrives in lower case.
    for (const char *target :
         {"https://example.com/a", "http://example.com", "mailto:biuro@example.com", "file:///etc/passwd",
          "javascript:alert(1)", "C:\\Windows\\calc.exe", "/usr/bin/xterm", "ftp://example.com", "HTTPS://EXAMPLE.COM"})
        editor.RichViewEdit1Jump(QString::fromLatin1(target));
    EXPECT_EQ(opened,
              (QStringList{"https://example.com/a", "http://example.com", "mailto:biuro@example.com",
                           "https://example.com"}));
    vyn::rtl::setShellFunction(previous);
}

TEST_F(RtfEditorTest, TypedAddressBecomesALinkAndTheTextAfterItStaysPlain)
{
    ASSERT_TRUE(focusEditor(editor));
    editor.RichViewEdit1->clear();
    // Real key events are needed, since the link is made while typing; setting the text would not
    // go through the keyboard handling.
    QTest::keyClicks(editor.RichViewEdit1, QStringLiteral("Patrz www.example.com, dalej"));
    const QTextBlock block = editor.RichViewEdit1->document()->firstBlock();
    QStringList links, plain;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        (it.fragment().charFormat().isAnchor() ? links : plain) << it.fragment().text();
    // A single link fragment, ending before the comma. The text around it joins to "Patrz ,
    // dalej", with the address missing from the middle.
    EXPECT_EQ(links, QStringList{QStringLiteral("www.example.com")});
    EXPECT_EQ(plain.join(QString()), QStringLiteral("Patrz , dalej"));
    EXPECT_EQ(block.begin().fragment().charFormat().anchorHref(), QString());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isAnchor()) {
            EXPECT_EQ(it.fragment().charFormat().anchorHref(), QStringLiteral("http://www.example.com"));
        }
    }
}

TEST_F(RtfEditorTest, EditBoxesTurnIntoTheirText)
{
    setText(QStringLiteral("A B"));
    QTextCursor c = editor.RichViewEdit1->textCursor();
    c.setPosition(1);
    editor.RichViewEdit1->setTextCursor(c);
    editor.InsertControl(QStringLiteral("pole1"), QStringLiteral("nieużywany"));
    // Each box takes one character position. After the first insertion the text is four characters
    // long (A, box, space, B), so 4 is the end of the document.
    c.setPosition(4);
    editor.RichViewEdit1->setTextCursor(c);
    editor.InsertControl(QStringLiteral("pole2"), QString());
    EXPECT_EQ(editor.GetNumOfControls(), 2);
    // The second argument of the first InsertControl call does not become the box's content: both
    // boxes count as empty.
    EXPECT_EQ(editor.GetNumOfEmptyControls(), 2);
    // What a user typed into the first box.
    QTextCursor box(editor.RichViewEdit1->document());
    // Selects exactly the first box, the single character between positions 1 and 2.
    box.setPosition(1);
    box.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat f = box.charFormat();
    // The typed content lives in this property of the box's character format, where GetTextControl
    // and the empty-box count find it.
    f.setProperty(QTextFormat::UserProperty + 2, QStringLiteral("Źdźbło"));
    box.setCharFormat(f);
    EXPECT_EQ(editor.GetTextControl(1), QStringLiteral("Źdźbło"));
    EXPECT_EQ(editor.GetTextControl(0), QString());
    EXPECT_EQ(editor.GetNumOfEmptyControls(), 1);
    editor.ReplaceControls();
    EXPECT_EQ(editor.GetNumOfControls(), 0);
    // The filled box gives way to its text, and the empty one at the end disappears without a
    // trace.
    EXPECT_EQ(text(), QStringLiteral("AŹdźbło B"));
    EXPECT_EQ(TfmRtfEditor::ConvertStringToItemText(QStringLiteral("€ ✓ ż"), true, 1250), QStringLiteral("€ ✓ ż"));
}

TEST_F(RtfEditorTest, ClipboardCarriesHtmlRtfAndText)
{
    setText(QStringLiteral("Kopiowany tekst"));
    QTextCursor c(editor.RichViewEdit1->document());
    c.movePosition(QTextCursor::End);
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Inserted at the end of the text, in the same paragraph, so that one copy has to carry both
    // kinds of content.
    vyn::richtext::insertImage(c, picture);
    editor.RichViewEdit1->selectAll();
    editor.action(QStringLiteral("rvActionCopy1"))->trigger();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("Kopiowany tekst")));
    EXPECT_TRUE(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));

    TfmRtfEditor other;
    other.action(QStringLiteral("rvActionPaste1"))->trigger();
    EXPECT_TRUE(other.GetText().startsWith(QStringLiteral("Kopiowany tekst")));
    bool pictureShown = false;
    // The copy's picture must resolve in the second document; an image format whose name finds no
    // picture there would not be enough.
    for (auto it = other.RichViewEdit1->document()->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            pictureShown = !vyn::richtext::documentImage(other.RichViewEdit1->document(),
                                                         it.fragment().charFormat().toImageFormat().name())
                                .isNull();
    EXPECT_TRUE(pictureShown);

    // A picture selected alone goes as an image too.
    QTextCursor onlyPicture(editor.RichViewEdit1->document());
    // The text is 15 characters long, so the picture is the character between positions 15 and 16.
    onlyPicture.setPosition(QStringLiteral("Kopiowany tekst").size());
    onlyPicture.setPosition(onlyPicture.position() + 1, QTextCursor::KeepAnchor);
    editor.RichViewEdit1->setTextCursor(onlyPicture);
    editor.action(QStringLiteral("rvActionCopy1"))->trigger();
    ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData()).size(), QSize(3, 3));

    // RTF alone (as a word processor offers it) is taken through the converter; paste as text drops formats.
    auto *rtfOnly = new QMimeData;
    rtfOnly->setData(QStringLiteral("text/rtf"), "{\\rtf1 {\\b Pogrubiony} z RTF}");
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(rtfOnly);
    other.RichViewEdit1->clear();
    other.action(QStringLiteral("rvActionPaste1"))->trigger();
    EXPECT_EQ(other.GetText(), QStringLiteral("Pogrubiony z RTF"));
    EXPECT_EQ(other.RichViewEdit1->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);

    auto *plain = new QMimeData;
    plain->setText(QStringLiteral("zwykły"));
    plain->setHtml(QStringLiteral("<b>zwykły</b>"));
    QApplication::clipboard()->setMimeData(plain);
    other.RichViewEdit1->clear();
    other.action(QStringLiteral("rvActionPasteAsText1"))->trigger();
    EXPECT_EQ(other.GetText(), QStringLiteral("zwykły"));
    // The clipboard offered bold HTML as well, so a normal weight shows that the HTML form was
    // passed over.
    EXPECT_NE(other.RichViewEdit1->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RtfEditorTest, FilesOpenAndSaveByTheirExtension)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    QTemporaryDir dir;
    setText(QStringLiteral("Treść pliku ąę"));
    // The extension alone selects the format for both writing and reading; a successful save also
    // makes the path the editor's file name.
    for (const char *ext : {"html", "rtf", "txt"}) {
        const QString path = dir.filePath(QStringLiteral("dok.") + QString::fromLatin1(ext));
        ASSERT_TRUE(editor.SaveFile(path)) << ext;
        EXPECT_EQ(editor.FileName(), path);
        TfmRtfEditor other;
        ASSERT_TRUE(other.OpenFile(path)) << ext;
        EXPECT_EQ(other.GetText(), QStringLiteral("Treść pliku ąę")) << ext;
    }
    // OpenDocument: formats, a list and a table come back.
    editor.RichViewEdit1->clear();
    QTextCursor c(editor.RichViewEdit1->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Zwykły "));
    c.insertText(QStringLiteral("gruby"), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred, QTextCharFormat());
    c.insertText(QStringLiteral("środek"));
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("punkt"));
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("tabela:"));
    QTextTable *table = c.insertTable(2, 2);
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("D"));
    const QString odt = dir.filePath(QStringLiteral("dok.odt"));
    ASSERT_TRUE(editor.SaveFile(odt));
    TfmRtfEditor other;
    ASSERT_TRUE(other.OpenFile(odt));
    EXPECT_EQ(other.GetText(), editor.GetText());
    const QTextDocument *back = other.RichViewEdit1->document();
    EXPECT_EQ(back->findBlockByNumber(0).begin().fragment().charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(back->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Blocks by number: 0 is the mixed line, 1 the centred one, 2 the list item, 3 the line before
    // the table.
    ASSERT_NE(back->findBlockByNumber(2).textList(), nullptr);
    EXPECT_EQ(back->findBlockByNumber(2).textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(messages.count(), 0);

    EXPECT_FALSE(editor.SaveFile(dir.filePath(QStringLiteral("dok.xyz"))));
    EXPECT_FALSE(editor.OpenFile(dir.filePath(QStringLiteral("brak.html"))));
    const QString notOdt = dir.filePath(QStringLiteral("tekst.odt"));
    {
        // The inner scope closes the file, so its content is on disk before the editor opens it.
        QFile f(notOdt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest pakiet");
    }
    EXPECT_FALSE(editor.OpenFile(notOdt));
    EXPECT_EQ(editor.GetText(), other.GetText());   // left as it was
    // One message for each refusal: an unknown extension, a missing file, and a file with the .odt
    // extension that is no package.
    EXPECT_EQ(messages.count(), 3);
    // A letter past the reader's limits is refused with the limit it passed.
    const QString deep = dir.filePath(QStringLiteral("glebokie.rtf"));
    {
        QFile f(deep);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The outer group plus 1000 unclosed ones, well beyond the 200 levels named in the message
        // checked below.
        f.write("{\\rtf1 " + QByteArray(1000, '{') + "a}");
    }
    EXPECT_FALSE(editor.OpenFile(deep));
    EXPECT_EQ(editor.GetText(), other.GetText());
    ASSERT_EQ(messages.count(), 4);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("grupy zagnieżdżone głębiej niż 200 poziomów")));
}

TEST_F(RtfEditorTest, OpenAndSaveAsAskThroughTheSharedFileDialog)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wybrany.html"));
    std::vector<vyn::rtl::FileDialogRequest> asked;
    QString answer = path;
    // The lambda returns whatever answer holds at the time of the call; the empty string set later
    // plays a cancelled dialog.
    const auto previous = vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    });
    setText(QStringLiteral("Przez dialog"));
    editor.findChild<QAction *>(QStringLiteral("rvActionSaveAs1"))->trigger();
    TfmRtfEditor other;
    other.findChild<QAction *>(QStringLiteral("rvActionOpen1"))->trigger();
    answer.clear();   // cancelled: the text stays
    other.findChild<QAction *>(QStringLiteral("rvActionOpen1"))->trigger();
    vyn::rtl::setFileDialogFunction(previous);
    // Save, open and the cancelled open. The assertion also guards the indexing that follows.
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].mode, vyn::rtl::FileDialogRequest::Mode::Save);
    EXPECT_EQ(asked[1].mode, vyn::rtl::FileDialogRequest::Mode::Open);
    EXPECT_FALSE(asked[1].filter.isEmpty());
    EXPECT_EQ(other.GetText(), QStringLiteral("Przez dialog"));
    EXPECT_EQ(other.FileName(), path);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(RtfEditorTest, FontBoxesApplyOnlyValidChoices)
{
    setText(QStringLiteral("tekst"));
    editor.RichViewEdit1->selectAll();
    editor.cmbFontSize->setCurrentText(QStringLiteral("abc"));
    editor.cmbFontSizeClick();
    // The property must be absent altogether, not set to 0 or to some default size.
    EXPECT_FALSE(editor.RichViewEdit1->document()->begin().begin().fragment().charFormat().hasProperty(
        QTextFormat::FontPointSize));
    editor.cmbFontSize->setCurrentText(QStringLiteral("18"));
    editor.cmbFontSizeClick();
    EXPECT_EQ(editor.RichViewEdit1->document()->begin().begin().fragment().charFormat().fontPointSize(), 18);
    editor.cmbFont->setCurrentText(QStringLiteral("Nie ma takiej czcionki"));
    editor.cmbFontClick();
    // Here too the whole property must be missing: an unknown family is not stored for Qt to
    // substitute on display.
    EXPECT_FALSE(editor.RichViewEdit1->document()->begin().begin().fragment().charFormat().hasProperty(
        QTextFormat::FontFamilies));
}

TEST_F(RtfEditorTest, ToolbarsMenusAndTheFixedTextWidth)
{
    const std::pair<const char *, const char *> bars[] = {{"ToolBar1", "Main"},
                                                          {"ToolBar2", "Formatting"},
                                                          {"ToolBar5", "Font"},
                                                          {"ToolBar3", "Table"},
                                                          {"ToolBar4", "Cell Borders"}};
    for (const auto &[name, title] : bars) {
        auto *bar = editor.findChild<QToolBar *>(QString::fromLatin1(name));
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->windowTitle(), QString::fromLatin1(title));
    }
    EXPECT_TRUE(editor.tbZmienna->isHidden());
    EXPECT_EQ(editor.tbZmienna->text(), QStringLiteral("<<zmienna>>"));
    EXPECT_EQ(editor.tbZmienna->toolTip(), QStringLiteral("Wstaw zmienną"));
    EXPECT_TRUE(editor.paZmienne->isHidden());
    EXPECT_EQ(editor.paZmienne->width(), 185);
    EXPECT_EQ(editor.grZmienne->horizontalHeaderItem(0)->text(), QStringLiteral("Zmienne"));
    EXPECT_EQ(editor.sbUsun->toolTip(), QStringLiteral("Usuń bieżący rekord"));
    EXPECT_EQ(editor.RichViewEdit1->lineWrapColumnOrWidth(), 784);
    EXPECT_EQ(editor.action(QStringLiteral("rvActionColor1"))->text(), QStringLiteral("Kolor &tła..."));
    const std::pair<const char *, const char *> shortcuts[] = {
        {"rvActionFontBold1", "Ctrl+B"},   {"rvActionPasteAsText1", "Ctrl+Shift+V"},    {"rvActionFindNext1", "F3"},
        {"rvActionCharCase1", "Shift+F3"}, {"rvActionInsertPageBreak1", "Ctrl+Return"}, {"rvActionReplace1", "Ctrl+H"}};
    for (const auto &[name, keys] : shortcuts)
        EXPECT_EQ(editor.action(QString::fromLatin1(name))->shortcut(), QKeySequence(QString::fromLatin1(keys)))
            << name;
    QStringList menus;
    // The order of the menus is compared as well as their names, ampersands for the access keys
    // included.
    for (QAction *a : editor.MainMenu1->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Font", "&Paragraph", "F&ormat", "&Insert", "&Table"}));

    // Bold follows the caret and toggles the selection.
    setText(QStringLiteral("abc"));
    editor.RichViewEdit1->selectAll();
    editor.action(QStringLiteral("rvActionFontBold1"))->trigger();
    EXPECT_EQ(editor.RichViewEdit1->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    // The action's check mark has to follow the change it has just made to the selection.
    EXPECT_TRUE(editor.action(QStringLiteral("rvActionFontBold1"))->isChecked());
}

TEST_F(RtfEditorTest, Screenshot)
{
    editor.tbZmienna->setVisible(true);
    editor.paZmienne->setVisible(true);
    editor.resize(1100, 560);
    QTextCursor c(editor.RichViewEdit1->document());
    QTextCharFormat heading;
    heading.setFontPointSize(16);
    heading.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Szanowny Panie <<Nazwisko>>,"), heading);
    c.insertBlock();
    // An explicit empty character format, since otherwise the cursor would carry the bold 16-point
    // heading into this paragraph.
    c.insertText(QStringLiteral("w nawiązaniu do rozmowy z dnia <<Data>> przesyłamy zestawienie dla firmy <<Firma>>:"),
                 QTextCharFormat());
    c.insertBlock();
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellPadding(3);
    QTextTable *table = c.insertTable(3, 3, tf);
    const char *cells[] = {"Towar", "Ilość", "Cena", "Śruba M8", "100", "0,35 zł", "Nakrętka", "<<Ilość>>", "0,12 zł"};
    // Row by row: i = 7 gives row 2, column 1, the cell with a marker inside the table.
    for (int i = 0; i < 9; ++i)
        table->cellAt(i / 3, i % 3).firstCursorPosition().insertText(QString::fromUtf8(cells[i]));
    editor.RefreshVariablesList();
    editor.show();
    // Lets pending layout and paint events run before the widget is grabbed.
    QApplication::processEvents();
    EXPECT_FALSE(editor.grab().toImage().isNull());
    vyn::test::saveScreenshot(&editor, QStringLiteral("rtfeditor"));
}
