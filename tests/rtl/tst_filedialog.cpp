// SPDX-License-Identifier: GPL-3.0-or-later
// The product's sources scanned: every pick of a file goes through the one replaceable function,
// so that no test meets a real dialog it would have to race; and no text keeps a plain misspelling.
#include "FileDialog.h"

#include "DialogExec.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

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

// Each product source with its text; fails the test when a source cannot be read.
std::vector<std::pair<QString, QString>> productTexts()
{
    std::vector<std::pair<QString, QString>> texts;
    for (const QString &path : productSources()) {
        QFile file(QDir(QStringLiteral(TARVO_SOURCE_DIR)).filePath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        texts.emplace_back(path, QString::fromUtf8(file.readAll()));
    }
    return texts;
}

}   // namespace

TEST(FileDialog, EveryFilePickOfTheProgramGoesThroughTheReplaceableFunction)
{
    // Neither its static functions nor a dialog of its own: both would open a real dialog in a test.
    static const QRegularExpression direct(QStringLiteral("\\bQFileDialog\\b(::\\w+)?"));
    const auto texts = productTexts();
    ASSERT_GT(texts.size(), 100u) << "the sources were not found under " TARVO_SOURCE_DIR;
    QStringList found;
    for (const auto &[path, text] : texts)
        for (auto m = direct.globalMatch(text); m.hasNext();)
            found << path + u' ' + m.next().captured();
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

// The same sources hold none of the plain misspellings the texts were once given: the user reads
// "istnieje", "Kod kreskowy" and "programu TARVO". (Report field names such as
// "asortyment_kod_kresowy" are names, not texts, and stay.)
TEST(ProductTexts, PlainMisspellingsAreCorrected)
{
    const QStringList bledne = {QStringLiteral("isnieje"), QStringLiteral("Kod kresowy"),
                                QStringLiteral("użytkownik tarvoa")};
    const auto texts = productTexts();
    ASSERT_GT(texts.size(), 100u) << "the sources were not found under " TARVO_SOURCE_DIR;
    QStringList found;
    for (const auto &[path, text] : texts)
        for (const QString &b : bledne)
            if (text.contains(b, Qt::CaseInsensitive))
                found << path + QStringLiteral(": ") + b;
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// A name typed without the suffix comes back with it, from the dialog itself, so that its overwrite
// question would name the file really written.
TEST(FileDialog, SaveDialogAddsTheDefaultSuffix)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto previous = vyn::rtl::setDialogExecFunction([&](QDialog &d) {
        auto *dialog = qobject_cast<QFileDialog *>(&d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("csv"));
        dialog->selectFile(QDir(dir.path()).filePath(QStringLiteral("eksport")));
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);   // a protected slot
        return dialog->result();
    });
    vyn::rtl::FileDialogRequest request;
    request.mode = vyn::rtl::FileDialogRequest::Mode::Save;
    request.folder = dir.path();
    request.filter = QStringLiteral("Plik CSV (*.csv)");
    request.defaultSuffix = QStringLiteral("csv");
    EXPECT_EQ(vyn::rtl::defaultFileDialog(request), QDir(dir.path()).filePath(QStringLiteral("eksport.csv")));
    vyn::rtl::setDialogExecFunction(previous);
}
