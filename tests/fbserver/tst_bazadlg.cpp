// SPDX-License-Identifier: GPL-3.0-or-later
// The database dialog against the server: its connection test opens the database and its companion
// with the server's password and is refused at the main database with a wrong one; a definition
// whose password the server refuses gets the login's message, then the dialog with its values.

#include "ServerSupport.h"

#include "DialogExec.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LoginTestSupport.h"
#include "ufrLgw.h"
#include "MessageRecorder.h"
#include "uAppInterface.h"
#include "ufrBazaDlg.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both cases run the dialog without showing it: the map stands in for a stored definition, and the
// button's result is read from the label.
TEST(BazaDlgSerwer, TestPolaczeniaHasloSerweraIZleHaslo)
{
    REQUIRE_SERVER();
    fbserver::application();
    const QString baza = fbserver::sharedPath();
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    MessageRecorder komunikaty{MessageRecorder::Expecting};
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
        // Names the case in every failure below, since both run through the same lines.
        SCOPED_TRACE(p.co);
        std::map<QString, QString> mapa{
            {QStringLiteral("KOD"), QStringLiteral("SERWER")},           {QStringLiteral("LOKALIZACJA"), baza},
            {QStringLiteral("IP"), fbserver::server().host()},           {QStringLiteral("SCIEZKA"), katalog.path()},
            {QStringLiteral("DBUZYTKOWNIK"), fbserver::server().user()}, {QStringLiteral("DBHASLO"), p.haslo}};
        std::map<QString, QString> params;
        // Copied before the dialog gets its pointer to mapa, so the comparison after the click
        // shows whether the connection test wrote anything back into the definition.
        const std::map<QString, QString> przed = mapa;
        TfrBazaDlg d(&mapa, &params, nullptr);
        d.Inicjalizuj();
        d.AfterCreate();
        // Nothing here clicks the radio button, so remote mode has to come from the map's values.
        // The check is fatal because without that mode the click would not test the server
        // connection.
        ASSERT_TRUE(d.rbZdalnie->isChecked());
        d.btTest->click();
        EXPECT_EQ(d.laInfo->text(), p.tekst);
        EXPECT_EQ(mapa, przed);
        // The outcome belongs in laInfo, not in a message box. The recorder is shared by both
        // cases, so a message from the first also fails the second.
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }
}

TEST(BazaDlgSerwer, ZleHasloDefinicjiKomunikatIDialogZWartosciami)
{
    REQUIRE_SERVER();
    fbserver::application();
    logintest::nowyStart();
    const QString baza = fbserver::sharedPath();
    const QString zla = QStringLiteral("ZLA");
    fbserver::definicja(zla, baza, QString(), QStringLiteral("nie-to-haslo"));
    AppDM->AppIni->WriteString(QStringLiteral("config"), QStringLiteral("baza"), zla);
    const int di = IDX("DI_BAZA");
    AppIF->Dialogs.InsOvr(di, &OtworzDialog<TfrBazaDlg>);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QStringList pokazane;   // "mode|server|remote path|user" of each database dialog
    // Database dialogs are recorded and closed here, while other dialogs still run through exec().
    // The lambda holds references to this test's locals, so the previous function must be put back
    // before they go out of scope.
    auto poprzedni = vyn::rtl::setDialogExecFunction([&](QDialog &okno) {
        auto *d = dynamic_cast<TfrBazaDlg *>(&okno);
        if (!d)
            return okno.exec();
        pokazane << QStringList{d->rbZdalnie->isChecked() ? QStringLiteral("zdalnie") : QStringLiteral("lokalnie"),
                                d->edIP->text(), d->edLokalizacjaZdalnie->text(), d->edUser->text()}
                        .join(u'|');
        // Rejecting leaves the refused definition uncorrected, so the login below cannot succeed
        // and has to return 0 or less.
        return int(QDialog::Rejected);
    });
    logintest::Okna<TfrLgw> okna({[&](TfrLgw &o) {
        o.cbBazy->setCurrentText(zla);
        o.edLogin->setText(QStringLiteral("ADMIN"));
        o.edHaslo->setText(QStringLiteral("cokolwiek"));
        o.btZatwierdzClick();
    }});
    QString wybrana;
    EXPECT_LE(AppLog::Zaloguj(AppDM->BazyIni.get(), wybrana, nullptr), 0);
    // Restored ahead of the first ASSERT that follows the login, because a failed ASSERT leaves
    // the test at once and would skip it.
    vyn::rtl::setDialogExecFunction(std::move(poprzedni));
    AppIF->Dialogs.Del(di);
    // Fatal, as front() on an empty list is undefined.
    ASSERT_FALSE(komunikaty.texts().isEmpty());
    EXPECT_TRUE(komunikaty.texts().front().contains(QStringLiteral("nie przyjął użytkownika lub hasła")))
        << komunikaty.texts().join(u'|').toStdString();
    // A one-element list also checks the count: a second database dialog would add another entry
    // and fail the comparison.
    EXPECT_EQ(pokazane,
              QStringList{QStringLiteral("zdalnie|") + fbserver::server().host() + u'|' + baza + u'|'
                          + fbserver::server().user()});
    logintest::nowyStart();
}

}   // namespace
