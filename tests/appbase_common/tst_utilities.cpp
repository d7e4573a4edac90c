// SPDX-License-Identifier: GPL-3.0-or-later
// File, path and text helpers of LogCommon, its placeholders and the updater start.
#include "CommonTestSupport.h"
#include "MessageRecorder.h"
#include "Paths.h"
#include "Shell.h"
#include "uLogCommon.h"
#include "uvynVersion.h"

#include <QFile>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(LogCommonPomocnicze, FileSizeText)
{
    // The unit changes when the size exceeds 1024 of the smaller one, not when it reaches it: 1024
    // stays in bytes and 1048576 gives 1024.00 KB, while 1025 / 1024 rounds to 1.00 KB. Likewise
    // 5000000 / 1048576 = 4.768, shown as 4.77 MB. Text that is not a number counts as 0.
    const std::pair<const char *, const char *> cases[] = {
        {"1024", "1024 B"}, {"1536", "1.50 KB"}, {"1048576", "1024.00 KB"}, {"3145728", "3.00 MB"},
        {"abc", "0 B"},     {"0", "0 B"},        {"1025", "1.00 KB"},       {"5000000", "4.77 MB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(LogCommon::ConvertFileSize(QString::fromLatin1(bytes)), QString::fromLatin1(text)) << bytes;
}

TEST(LogCommonPomocnicze, ForbiddenCharactersOfFileNames)
{
    EXPECT_EQ(LogCommon::ReplaceForbiddenChars(QStringLiteral("a:b*c"), QStringLiteral("_")), QStringLiteral("a_b_c"));
    // A replacement that is itself forbidden gives an empty result instead of a name that still
    // cannot be used.
    EXPECT_EQ(LogCommon::ReplaceForbiddenChars(QStringLiteral("a:b*c"), QStringLiteral(":")), QString());
    // An empty replacement drops the forbidden characters and closes the gaps.
    EXPECT_EQ(LogCommon::ReplaceForbiddenChars(QStringLiteral("<a\\b/c?\"d|e>"), QString()), QStringLiteral("abcde"));
    // One character replaces one character: of a longer replacement the first is taken.
    EXPECT_EQ(LogCommon::ReplaceForbiddenChars(QStringLiteral("x?y"), QStringLiteral("-+")), QStringLiteral("x-y"));
}

TEST(LogCommonPomocnicze, CamelCase)
{
    const QChar u = u'_';
    // The separator stays in the text and marks where the next word begins. The flag decides
    // whether the first letters of words are capitals; the other letters become small either way.
    EXPECT_EQ(LogCommon::StylWielbladzi(QStringLiteral("NAZWA_PLIKU"), true, u), QStringLiteral("Nazwa_Pliku"));
    EXPECT_EQ(LogCommon::StylWielbladzi(QStringLiteral("NAZWA_PLIKU"), false, u), QStringLiteral("nazwa_pliku"));
    // A separator at the very end has no letter after it to change, so the text must end there
    // without a read past it.
    EXPECT_EQ(LogCommon::StylWielbladzi(QStringLiteral("kod_"), true, u), QStringLiteral("Kod_"));
    // A single character comes back unchanged, even with the flag that asks for capitals.
    EXPECT_EQ(LogCommon::StylWielbladzi(QStringLiteral("x"), true, u), QStringLiteral("x"));
    EXPECT_EQ(LogCommon::StylWielbladzi(QString(), true, u), QString());
    EXPECT_EQ(LogCommon::StylWielbladzi(QStringLiteral("ŁÓDŹ_ŻYWIEC"), true, u), QStringLiteral("Łódź_Żywiec"));
    // The result is the amount to subtract from the character's code: 'a' is 97 and 97 - 32 = 65,
    // 'A'; in the other direction 65 - (-32) = 97. It is 0 when the letter already has the wanted
    // case or the character is not a letter.
    EXPECT_EQ(LogCommon::UstalKorekteWielblada(u'a', true), 32);
    EXPECT_EQ(LogCommon::UstalKorekteWielblada(u'A', false), -32);
    EXPECT_EQ(LogCommon::UstalKorekteWielblada(u'A', true), 0);
    EXPECT_EQ(LogCommon::UstalKorekteWielblada(u'5', false), 0);
}

TEST(LogCommonPomocnicze, TabIndex)
{
    // The tab widgets are declared before the pages on purpose of lifetime: locals are destroyed
    // in reverse order, so the pages leave their parents first. Declared the other way round, the
    // tab widgets would delete objects that live on the stack.
    QTabWidget pages, other;
    QWidget a, b, c;
    pages.addTab(&a, QStringLiteral("a"));
    pages.addTab(&b, QStringLiteral("b"));
    other.addTab(&c, QStringLiteral("c"));
    EXPECT_EQ(LogCommon::GetTabIndex(&pages, &b), 1);
    // A page of another tab widget is not found, and a null tab widget gives the same -1 instead
    // of a crash.
    EXPECT_EQ(LogCommon::GetTabIndex(&pages, &c), -1);
    EXPECT_EQ(LogCommon::GetTabIndex(nullptr, &a), -1);
}

TEST(LogCommonPomocnicze, PathsFromNamedConstantsAndFiles)
{
    commonIF();
    const QString config = testConfigFolder();
    // A path is made of folder, prefix, name and extension. Three of these helpers fix the
    // extension themselves; KmplSchematPlik takes it from the caller, dot included.
    EXPECT_EQ(LogCommon::RzkSchematPlik(QStringLiteral("A1")), config + QStringLiteral("/rozkroje/rzk_A1.bmp"));
    EXPECT_EQ(LogCommon::RzkCtrlSchematPlik(QStringLiteral("A1")), config + QStringLiteral("/sterowanie/rzk_A1.ctrl"));
    EXPECT_EQ(LogCommon::FlwSchematPlik(QStringLiteral("F")), config + QStringLiteral("/foliowanie/flw_F.bmp"));
    EXPECT_EQ(LogCommon::KmplSchematPlik(QStringLiteral("K"), QStringLiteral(".png")),
              config + QStringLiteral("/komplety/kmpl_K.png"));

    const QString images = config + QStringLiteral("/komplety/");
    QDir().mkpath(images);
    QFile file(images + QStringLiteral("zestaw.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    // Closing writes out what QFile still buffers; without it the size read below could fall short
    // of 1536.
    file.close();
    // The search goes by the name without its extension and returns the full path with the
    // extension found.
    EXPECT_EQ(LogCommon::ZnajdzPlikONazwie(QStringLiteral("zestaw"), QString()), images + QStringLiteral("zestaw.jpg"));
    EXPECT_EQ(LogCommon::ZnajdzPlikONazwie(QStringLiteral("brak"), QString()), QString());
    EXPECT_EQ(LogCommon::GetFileSize(images + QStringLiteral("zestaw.jpg")), 1536);
    // The size can be asked for by a mask as well. A mask that matches nothing gives 0, the same
    // as an empty file.
    EXPECT_EQ(LogCommon::GetFileSize(images + QStringLiteral("zest*")), 1536);
    EXPECT_EQ(LogCommon::GetFileSize(images + QStringLiteral("nic.*")), 0);
    // A file that carries no version gives four zeros, not an empty text.
    EXPECT_EQ(LogCommon::GetFileVersion(images + QStringLiteral("zestaw.jpg")), QStringLiteral("0.0.0.0"));
}

TEST(LogCommonPomocnicze, PlaceholdersAnswerFixedValues)
{
    commonIF();
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(LogCommon::CenaZakupu(QStringLiteral("5")), QStringLiteral("0"));
    EXPECT_EQ(LogCommon::CenaSprzedazy(QStringLiteral("5"), QStringLiteral("1")), QStringLiteral("0"));
    LogCommon::StanProduktu(QStringLiteral("5"));
    EXPECT_EQ(LogCommon::StanProduktuNaDzien(QStringLiteral("5"), QStringLiteral("2024-01-01")), QStringLiteral("0"));
    EXPECT_EQ(LogCommon::IdRecepturyDomyslnej(QStringLiteral("5")), QStringLiteral("-1"));
    // Five functions were called but three report themselves; CenaSprzedazy and
    // IdRecepturyDomyslnej answer silently. The list is compared in order, so moving a call above
    // changes the expected texts.
    EXPECT_EQ(messages.texts(),
              QStringList({QStringLiteral("Wywołano nieistniejącą funkcję LogCommon::CenaZakupu!"),
                           QStringLiteral("Wywołano nieistniejącą funkcję LogCommon::StanProduktu!"),
                           QStringLiteral("Wywołano nieistniejącą funkcję LogCommon::StanProduktuNaDzien!")}));
}

TEST(LogCommonPomocnicze, UpdaterStartsBesideTheProgram)
{
    commonIF();
    QList<vyn::rtl::ShellRequest> requests;
    // The replacement notes the request and answers true, as a successful start would, so no
    // updater runs during the test.
    const auto previous = vyn::rtl::setShellFunction([&requests](const vyn::rtl::ShellRequest &r) {
        requests << r;
        return true;
    });
    LogCommon::DownloadInstaller(TvynVersion(QStringLiteral("2.1")), QStringLiteral("/opt/tarvo"));
    // Put back before the first assertion: a failing ASSERT leaves the test at once, and the
    // replacement would then stay installed with a reference to a list that no longer exists.
    vyn::rtl::setShellFunction(previous);

    ASSERT_EQ(requests.size(), 1);
    const QString program = vyn::rtl::programFolder() + u'/';
    EXPECT_EQ(requests[0].kind, vyn::rtl::ShellRequest::Kind::Start);
    EXPECT_EQ(requests[0].target, program + QStringLiteral("VynUpdate"));
    // The version given as 2.1 is passed on filled up to four parts.
    EXPECT_EQ(requests[0].arguments,
              QStringList({QStringLiteral("-v"), QStringLiteral("2.1.0.0"), QStringLiteral("-d"),
                           QStringLiteral("/opt/tarvo")}));
    EXPECT_EQ(requests[0].workingDirectory, program);
}

}   // namespace
