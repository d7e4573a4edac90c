// SPDX-License-Identifier: GPL-3.0-or-later
// Passwords and digests through the cipher libraries, with the installation's key.
#include "LogTestSupport.h"
#include "uAppLog.h"
#include "uvynInterface.h"

#include <utility>

using namespace logtest;

namespace {

class Passwords : public LogTest
{
protected:
    // This static function hides the one of the base class, and the test framework calls just this
    // one. The base setup therefore has to be called by hand.
    static void SetUpTestSuite()
    {
        LogTest::SetUpTestSuite();
        IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
        IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX"));
    }
    static QString iniKey() { return AppIF->AppConst->Const(QStringLiteral("INI_KEY")); }
};

TEST_F(Passwords, EncodedPasswordsDecodeWithTheInstallationKey)
{
    const QString key = iniKey();
    // Fatal, so a key of another length ends the test before anything is encoded with it.
    ASSERT_EQ(key.size(), 29);
    const QString smtpKey = AppIF->AppConst->Const(QStringLiteral("SMTP_PASS_KEY"));
    for (const QString &plain : {QStringLiteral("masterkey"), QStringLiteral("hasło-żółw"), QStringLiteral("ab")}) {
        const QString encoded = AppLog::EncodePass(plain, key);
        const int bytes = int(plain.toLatin1().size());   // one byte a character in the ANSI code page
        // Base64 length: each started group of 3 bytes gives 4 characters. 9 bytes give 12, 10
        // bytes give 16 and 2 bytes give 4; the last two are padded with '='.
        EXPECT_EQ(encoded.size(), 4 * ((bytes + 2) / 3)) << plain.toStdString();
        EXPECT_EQ(encoded.endsWith(u'='), bytes % 3 != 0);
        EXPECT_NE(encoded, plain);
        EXPECT_EQ(AppLog::DecodePass(encoded, key), plain);
        EXPECT_NE(AppLog::DecodePass(encoded, smtpKey), plain);

        EXPECT_EQ(AppLog::DecodePass2(AppLog::EncodePass2(plain, smtpKey), smtpKey), plain);
    }
    EXPECT_EQ(AppLog::EncodePass(QString(), key), QString());
}

TEST_F(Passwords, DigestsAreUpperCaseHexOfTheAnsiBytes)
{
    EXPECT_EQ(AppLog::GetMd5(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(AppLog::GetMd5(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("Zażółć"), QString()}) {
        EXPECT_TRUE(AppLog::JestMd5(AppLog::GetMd5(text)));
        EXPECT_EQ(AppLog::GetMd52(text), AppLog::GetMd5(text));
    }
}

TEST_F(Passwords, WithoutTheLibrariesNothingPassesForAResult)
{
    // Taken while the libraries are still registered, so it is a real digest to compare the
    // failures with.
    const QString stored = AppLog::GetMd5(QString());   // the digest of an empty password
    TvynInterface bare;                                 // a registry without the cipher libraries
    // The global pointer now refers to a local object. It must be set back before this function
    // returns, so the results are collected first and no assertion that could leave early stands
    // in between.
    TvynInterface *loaded = std::exchange(IF, &bare);
    const QString encoded = AppLog::EncodePass(QStringLiteral("masterkey"), iniKey());
    const QString decoded = AppLog::DecodePass(QStringLiteral("bWFzdGVy"), iniKey());
    const QString first = AppLog::GetMd5(QString());
    const QString second = AppLog::GetMd5(QString());
    const QString other = AppLog::GetMd52(QString());
    IF = loaded;

    EXPECT_EQ(encoded, QString());
    EXPECT_EQ(decoded, QString());
    for (const QString &failed : {first, second, other}) {
        EXPECT_FALSE(AppLog::JestMd5(failed));
        // A failed digest is marked text and not an empty string, so it can be told from a result
        // and equals no stored digest.
        EXPECT_TRUE(failed.startsWith(AppLog::BrakSkrotu));
        EXPECT_NE(failed, stored);
        EXPECT_NE(failed, QString());
    }
    EXPECT_NE(first, second);   // not even an earlier failure matches
}

}   // namespace
