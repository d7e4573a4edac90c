// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogExec.h"
#include "FileDialog.h"
#include "FolderChooser.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "dialogs/UnansweredDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vyn::rtl;

TEST(MessageBox, RecorderAnswersFromScriptThenDefaults)
{
    // The subject is the recorder that answers whatever is asked.
    MessageRecorder recorder{MessageRecorder::AnswersEverything};
    recorder.answer(MessageAnswer::No);
    MessageRequest question{QStringLiteral("Tarvo"), QStringLiteral("Czy usunąć?"), MessageKind::Question,
                            MessageButtons::YesNo,   MessageAnswer::None,           0};
    EXPECT_EQ(messageBox(question), MessageAnswer::No);
    EXPECT_EQ(messageBox(question), MessageAnswer::Yes);
    showMessage(QStringLiteral("Zażółć gęślą jaźń"));
    ASSERT_EQ(recorder.count(), 3);
    EXPECT_EQ(recorder.lastText(), QStringLiteral("Zażółć gęślą jaźń"));
}

TEST(MessageBox, RecorderRestoresPreviousFunction)
{
    int outer = 0;
    MessageBoxFunction previous = setMessageBoxFunction([&](const MessageRequest &) {
        ++outer;
        return MessageAnswer::Cancel;
    });
    {
        MessageRecorder recorder{MessageRecorder::Expecting};
        showMessage(QStringLiteral("a"));
        EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("a")});
    }
    showMessage(QStringLiteral("b"));
    EXPECT_EQ(outer, 1);
    setMessageBoxFunction(std::move(previous));
}

// A window no test answers fails the running test at once, naming its title and text, and is
// cancelled instead of waiting for a click that never comes.
namespace unanswered {

MessageAnswer g_answer = MessageAnswer::None;
QString g_path = QStringLiteral("not asked");
int g_result = -1;

void ask(MessageButtons buttons)
{
    g_answer = messageBox({QStringLiteral("Usuwanie"), QStringLiteral("Czy usunąć zaznaczone?"), MessageKind::Question,
                           buttons, MessageAnswer::Yes, 0});
}

void chooseFile()
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Wybierz plik");
    request.filter = QStringLiteral("Arkusze (*.xls)");
    g_path = fileDialog(request);
}

void runDialog()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frOpcje"));
    dialog.setWindowTitle(QStringLiteral("Opcje wydruku"));
    g_result = execDialog(dialog);
}

void runDialogThroughADriverWithoutSteps()
{
    ModalDriver driver;
    runDialog();
}

}   // namespace unanswered

TEST(UnansweredDialogs, AMessageBoxFailsTheTestNamingItsTitleAndTextAndIsCancelled)
{
    using namespace unanswered;
    const struct
    {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {{MessageButtons::Ok, MessageAnswer::Ok},
                 {MessageButtons::OkCancel, MessageAnswer::Cancel},
                 {MessageButtons::YesNo, MessageAnswer::No},
                 {MessageButtons::YesNoCancel, MessageAnswer::Cancel}};
    for (const auto &c : cases) {
        g_answer = MessageAnswer::None;
        EXPECT_NONFATAL_FAILURE(ask(c.buttons), "title \"Usuwanie\", text \"Czy usunąć zaznaczone?\"");
        EXPECT_EQ(g_answer, c.answer) << "the answer that changes nothing, not the box's default";
    }
    EXPECT_NONFATAL_FAILURE(showMessage(QStringLiteral("Zapisano."), QStringLiteral("Eksport")),
                            "A message box nobody answered: title \"Eksport\", text \"Zapisano.\"");
}

TEST(UnansweredDialogs, FileAndFolderDialogsFailNamingTheirTitleAndChooseNothing)
{
    using namespace unanswered;
    EXPECT_NONFATAL_FAILURE(chooseFile(),
                            "A file dialog nobody answered: title \"Wybierz plik\", filter \"Arkusze (*.xls)\"");
    EXPECT_EQ(g_path, QString());
    g_path = QStringLiteral("not asked");
    EXPECT_NONFATAL_FAILURE(g_path = chooseFolder({QStringLiteral("Folder eksportu"), QString(), nullptr}),
                            "A folder dialog nobody answered: title \"Folder eksportu\"");
    EXPECT_EQ(g_path, QString());
}

// The program's own dialog, run directly or passed on by a driver that has no step for it.
TEST(UnansweredDialogs, ADialogFailsNamingItsTitleAndIsRejectedUnshown)
{
    using namespace unanswered;
    for (void (*run)() : {runDialog, runDialogThroughADriverWithoutSteps}) {
        g_result = -1;
        EXPECT_NONFATAL_FAILURE(run(), "A dialog nobody answered: title \"Opcje wydruku\", QDialog \"frOpcje\"");
        EXPECT_EQ(g_result, QDialog::Rejected);
    }
}

// A window running its own loop past the replaceable functions (Qt's box, a dialog's exec()) fails
// the test as soon as it waits, naming its class, title and text, and is closed.
TEST(UnansweredDialogs, AWindowRunningItsOwnLoopFailsNamingItAndIsClosed)
{
    using namespace unanswered;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zamykanie"), QStringLiteral("Zamknąć program?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("mbZamknij"));
    EXPECT_NONFATAL_FAILURE(g_result = box.exec(), "QMessageBox \"mbZamknij\", title \"Zamykanie\", text \"");
    EXPECT_FALSE(box.isVisible());

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frParametry"));
    dialog.setWindowTitle(QStringLiteral("Parametry"));
    const QLabel label(QStringLiteral("Podaj okres."), &dialog);
    EXPECT_NONFATAL_FAILURE(g_result = dialog.exec(),
                            "A modal window nobody answered: QDialog \"frParametry\", title \"Parametry\", text "
                            "\"Podaj okres.\"");
    EXPECT_EQ(g_result, QDialog::Rejected);
}

// While the test answers such windows itself (here a timer stands for its driver), they wait for it.
TEST(UnansweredDialogs, AWindowTheTestAnswersItselfWaitsForIt)
{
    QDialog dialog;
    int result = -1;
    {
        const vyn::test::WindowsAnsweredByTheTest answered;
        QTimer::singleShot(50, &dialog, [&] { dialog.done(7); });
        result = dialog.exec();
    }
    EXPECT_EQ(result, 7);
}

// An expecting recorder answers the boxes named, in order; a question not named fails at once with
// its text and gets the answer that changes nothing; a box asking nothing passes when the test reads
// it back, and fails at the recorder's end otherwise, as a name whose box never came does.
namespace expecting {

MessageRequest question(const QString &text)
{
    return {QStringLiteral("Tarvo"), text, MessageKind::Question, MessageButtons::YesNo, MessageAnswer::None, 0};
}

MessageRequest information(const QString &text)
{
    return {QStringLiteral("Tarvo"), text, MessageKind::Information, MessageButtons::Ok, MessageAnswer::None, 0};
}

}   // namespace expecting

TEST(MessageBox, AnExpectingRecorderAnswersOnlyTheBoxesNamed)
{
    using namespace expecting;
    {
        MessageRecorder recorder{MessageRecorder::Expecting};
        recorder.expect(QStringLiteral("usunąć"), MessageAnswer::Yes).expect(MessageKind::Question, MessageAnswer::No);
        EXPECT_EQ(messageBox(question(QStringLiteral("Czy usunąć wiersz?"))), MessageAnswer::Yes);
        EXPECT_EQ(messageBox(question(QStringLiteral("Czy zapisać?"))), MessageAnswer::No);
        messageBox(information(QStringLiteral("Zapisano.")));
        EXPECT_EQ(recorder.texts(),
                  (QStringList{QStringLiteral("Czy usunąć wiersz?"), QStringLiteral("Czy zapisać?"),
                               QStringLiteral("Zapisano.")}));
        EXPECT_EQ(recorder.pending(), 0);
    }
    MessageAnswer answer = MessageAnswer::None;
    MessageAnswer named = MessageAnswer::None;
    EXPECT_NONFATAL_FAILURE(
        {
            MessageRecorder recorder{MessageRecorder::Expecting};
            recorder.expect(QStringLiteral("zapisać"), MessageAnswer::Yes);
            answer = messageBox(question(QStringLiteral("Czy usunąć wiersz?")));
            named = messageBox(question(QStringLiteral("Czy zapisać?")));
        },
        "A question the test did not name: title \"Tarvo\", text \"Czy usunąć wiersz?\"");
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(named, MessageAnswer::Yes);
    EXPECT_NONFATAL_FAILURE(
        {
            const MessageRecorder recorder{MessageRecorder::Expecting};
            messageBox(information(QStringLiteral("Zapisano.")));
        },
        "A message box the test neither named nor checked: title \"Tarvo\", text \"Zapisano.\"");
    EXPECT_NONFATAL_FAILURE(
        {
            MessageRecorder recorder{MessageRecorder::Expecting};
            recorder.expect(QStringLiteral("Zapisano"));
            recorder.verify();
        },
        "A named message box that was not shown: text with \"Zapisano\"");
}
