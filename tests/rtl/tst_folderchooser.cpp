// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderChooser.h"

#include "DialogAnswers.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vyn::rtl;

// Setting a function hands back the one it replaces. The stub refers to the local variable seen,
// so it must be taken out again before the test ends.
TEST(FolderChooser, ReplacedFunctionAnswersAndThePreviousReturns)
{
    FolderRequest seen;
    FolderChooserFunction previous = setFolderChooserFunction([&](const FolderRequest &r) {
        seen = r;
        return QStringLiteral("/tmp/wybrany");
    });
    EXPECT_EQ(chooseFolder({QStringLiteral("Folder"), QStringLiteral("/tmp"), nullptr}),
              QStringLiteral("/tmp/wybrany"));
    EXPECT_EQ(seen.caption, QStringLiteral("Folder"));
    EXPECT_EQ(seen.root, QStringLiteral("/tmp"));
    // Putting the earlier function back returns the stub, which proves it was the one installed;
    // it is then called directly.
    FolderChooserFunction mine = setFolderChooserFunction(std::move(previous));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine({}), QStringLiteral("/tmp/wybrany"));
}

// The dialog is only prepared and inspected, never shown, so no answer has to be arranged.
TEST(FolderChooser, DefaultDialogOffersFoldersOnlyInTheNewStyleWithANewFolderButton)
{
    QFileDialog dialog;
    prepareFolderDialog(dialog, {QString(), QString(), nullptr});
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialog.testOption(QFileDialog::ReadOnly));
    // Qt's own dialog carries the "new folder" button.
    EXPECT_NE(dialog.findChild<QWidget *>(QStringLiteral("newFolderButton")), nullptr);
}

// The chooser does not return until its dialog is closed, so each answer is queued before the call
// that needs it.
TEST(FolderChooser, DefaultGivesTheAcceptedFolderAndEmptyWhenCancelled)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    DialogAnswers answers;
    const auto answer = [&](bool accept) {
        answers.then([accept](QWidget *window) {
            // QFileDialog makes accept() protected, while QDialog has it public; the base pointer
            // allows the call and still reaches the override.
            QDialog *dialog = qobject_cast<QFileDialog *>(window);
            ASSERT_NE(dialog, nullptr);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(true);
    // Comparing QDir objects rather than strings keeps a difference in spelling, such as a slash
    // at the end, from failing the check.
    EXPECT_EQ(QDir(defaultFolderChooser({QString(), root.path(), nullptr})), QDir(root.path()));
    answer(false);
    EXPECT_EQ(defaultFolderChooser({QString(), root.path(), nullptr}), QString());
    EXPECT_EQ(answers.pending(), 0);
    EXPECT_EQ(answers.unanswered(), 0);
}
