// SPDX-License-Identifier: GPL-3.0-or-later
// The database dialog's connection test against the server: the server's password opens the
// database and its companion; a wrong one is refused at the main database, with its message.

#include "ServerSupport.h"
#include "MessageRecorder.h"
#include "uAppInterface.h"
#include "ufrBazaDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BazaDlgSerwer, TestPolaczeniaHasloSerweraIZleHaslo)
{
    REQUIRE_SERVER();
    fbserver::application();
    const QString baza = fbserver::sharedPath();
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    MessageRecorder komunikaty;
    struct Przypadek
    {
        const char *co;
        QString haslo;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {"the server's password", fbserver::server().password(),
         QStringLiteral("Test połączenia zakończony powodzeniem.")},
        {"a wrong password", QStringLiteral("zle-haslo"),
         QStringLiteral("Nie udało się ustanowić połączenia z bazą danych!")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        std::map<QString, QString> mapa{
            {QStringLiteral("KOD"), QStringLiteral("SERWER")},           {QStringLiteral("LOKALIZACJA"), baza},
            {QStringLiteral("IP"), fbserver::server().host()},           {QStringLiteral("SCIEZKA"), katalog.path()},
            {QStringLiteral("DBUZYTKOWNIK"), fbserver::server().user()}, {QStringLiteral("DBHASLO"), p.haslo}};
        std::map<QString, QString> params;
        const std::map<QString, QString> przed = mapa;
        TfrBazaDlg d(&mapa, &params, nullptr);
        d.Inicjalizuj();
        d.AfterCreate();
        ASSERT_TRUE(d.rbZdalnie->isChecked());
        d.btTest->click();
        EXPECT_EQ(d.laInfo->text(), p.tekst);
        EXPECT_EQ(mapa, przed);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }
}

}   // namespace
