// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog: every pick of a file in the program goes through the one replaceable function,
// so that no test meets a real dialog it would have to race.
#include "FileDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The product's sources outside the dialog functions themselves; tests and build folders aside.
QStringList productSources()
{
    const QDir top(QStringLiteral(TARVO_SOURCE_DIR));
    QStringList files;
    for (const QString &folder : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == u"tests" || folder.startsWith(u'.') || QFile::exists(top.filePath(folder + "/CMakeCache.txt")))
            continue;
        QDirIterator it(top.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = top.relativeFilePath(it.next());
            if (!path.startsWith(u"platform/rtl/dialogs/"))
                files << path;
        }
    }
    return files;
}

}   // namespace

TEST(FileDialog, EveryFilePickOfTheProgramGoesThroughTheReplaceableFunction)
{
    // Neither its static functions nor a dialog of its own: both would open a real dialog in a test.
    static const QRegularExpression direct(QStringLiteral("\\bQFileDialog\\b(::\\w+)?"));
    const QStringList files = productSources();
    ASSERT_GT(files.size(), 100) << "the sources were not found under " TARVO_SOURCE_DIR;
    QStringList found;
    for (const QString &path : files) {
        QFile file(QDir(QStringLiteral(TARVO_SOURCE_DIR)).filePath(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = direct.globalMatch(text); m.hasNext();)
            found << path + u' ' + m.next().captured();
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(FileDialog, TheReplacedFunctionAnswersAndTheDefaultComesBack)
{
    vyn::rtl::FileDialogRequest seen;
    const vyn::rtl::FileDialogFunction previous =
        vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &r) {
            seen = r;
            return QStringLiteral("/tmp/wybrany.txt");
        });
    vyn::rtl::FileDialogRequest request;
    request.mode = vyn::rtl::FileDialogRequest::Mode::Save;
    request.caption = QStringLiteral("Zapisz");
    EXPECT_EQ(vyn::rtl::fileDialog(request), QStringLiteral("/tmp/wybrany.txt"));
    EXPECT_EQ(seen.caption, QStringLiteral("Zapisz"));
    EXPECT_EQ(seen.mode, vyn::rtl::FileDialogRequest::Mode::Save);
    EXPECT_TRUE(vyn::rtl::setFileDialogFunction(previous));
}
