// SPDX-License-Identifier: GPL-3.0-or-later
// Last of the program: the SMTP password of every case before (sent, refused, tested, wrong) is in
// no line of the system log and no file under the program's base folder.

#include "PocztaTestSupport.h"

using namespace eml_test;

namespace {

class HasloPoczty : public Poczta
{};

TEST_F(HasloPoczty, ThePasswordIsInNoLogAndNoFile)
{
    // A refused login and a test of the connection here too, so the program never ends clean.
    TAppMapa zle = ustawienia(*sink, QStringLiteral("Zle-Haslo-Poczty"));
    EXPECT_EQ(eml().Testuj(&zle), -1);
    TAppMapa dobre = ustawienia(*sink);
    EXPECT_EQ(eml().Testuj(&dobre), 1);
    EXPECT_GT(logLineCount(), 0);
    for (const QString &haslo : {kHaslo, QStringLiteral("Zle-Haslo-Poczty")})
        EXPECT_EQ(gdzieJest(haslo), QStringList()) << haslo.toStdString();
}

}   // namespace
