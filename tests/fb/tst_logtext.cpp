// SPDX-License-Identifier: GPL-3.0-or-later
// SQL text for the log: a statement or server message naming a secret column keeps no literal.

#include "FbError.h"
#include "FbLogText.h"

#include <gtest/gtest.h>

namespace {

// Checks the text that the log gets for SQL statements and server messages. When a secret column
// is named, the quoted literals of the whole text become '***' while numbers and names stay; a
// text without such a column passes unchanged. The second test checks that an error's log line
// hides the secret in the statement it carries.
TEST(LogText, SecretColumnsLoseTheirLiteralsOtherStatementsStayWhole)
{
    // KOD is no secret, as the last case shows, yet 'K1' is masked in the first because HASLO
    // stands beside it. The doubled quote in 'it''s secret' does not end the literal.
    const struct
    {
        const char *text, *logged;
    } cases[] = {
        {"INSERT INTO KASJERZY ( ID, KOD, HASLO ) VALUES ( 7, 'K1', 'PBKDF2-SHA256$1$ab$cd' )",
         "INSERT INTO KASJERZY ( ID, KOD, HASLO ) VALUES ( 7, '***', '***' )"},
        {"UPDATE UZYTKOWNICY SET smtp_password = 'it''s secret', NAZWA = 'A' WHERE ID = 3",
         "UPDATE UZYTKOWNICY SET smtp_password = '***', NAZWA = '***' WHERE ID = 3"},
        {"Problematic key value is (\"HASLO\" = 'x1')", "Problematic key value is (\"HASLO\" = '***')"},
        {"UPDATE KONFIGURACJA SET HOL_HASLO = 'h', MYSQL_PASSWORD = 'm'",
         "UPDATE KONFIGURACJA SET HOL_HASLO = '***', MYSQL_PASSWORD = '***'"},
        {"INSERT INTO T ( ID, KOD ) VALUES ( 1, 'A' )", "INSERT INTO T ( ID, KOD ) VALUES ( 1, 'A' )"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vyn::fb::textForLog(QLatin1String(c.text)).toStdString(), c.logged);
    }
}

TEST(LogText, AnErrorsLogLineCarriesNoSecret)
{
    vyn::fb::FbError blad = vyn::fb::FbError::client(-530, 335544466, QStringLiteral("violation of FOREIGN KEY"));
    blad.statement = QStringLiteral("INSERT INTO KASJERZY ( FK_UZT, HASLO ) VALUES ( 9, 'PBKDF2-SHA256$1$ab$cd' )");
    const QString linia = blad.toString();
    EXPECT_FALSE(linia.contains(QStringLiteral("PBKDF2"))) << linia.toStdString();
    // The statement must still be there, so dropping it altogether would not pass.
    EXPECT_TRUE(linia.contains(QStringLiteral("INSERT INTO KASJERZY"))) << linia.toStdString();
}

}   // namespace
