// SPDX-License-Identifier: GPL-3.0-or-later
// The login window: what it shows from the login map and what it writes back.
#include "LoginTestSupport.h"
#include "ufrLgw.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace logintest;

namespace {

// The map is both input and output of the window: tests fill it before construction and read it
// after confirming. Every test gets a new fixture, so changes do not carry over.
class OknoLogowania : public LoginTest
{
protected:
    TAppMapa params{{QStringLiteral("CAPTION"), QStringLiteral("Tarvo test v. 1.0.0.1")}};
};

TEST_F(OknoLogowania, TheListOffersTheDefinitionsAndPreselectsTheLastOpenedOne)
{
    const QStringList dwie{QStringLiteral("FIRMA"), QStringLiteral("TESTOWA")};
    // The list is enabled only when there is a choice. A remembered name selects its entry if it
    // is on the list; USUNIETA is not, so the first entry, FIRMA, is chosen.
    const struct
    {
        const char *opis;
        QStringList bazy;
        QString ostatnia;
        QString wybrana;
        bool wlaczona;
    } przypadki[] = {
        {"one definition", {QStringLiteral("FIRMA")}, QString(), QStringLiteral("FIRMA"), false},
        {"last opened", dwie, QStringLiteral("TESTOWA"), QStringLiteral("TESTOWA"), true},
        {"unknown last opened", dwie, QStringLiteral("USUNIETA"), QStringLiteral("FIRMA"), true},
        {"none remembered", dwie, QString(), QStringLiteral("FIRMA"), true},
    };
    for (const auto &p : przypadki) {
        // Must be set before the window is built, because the selection is checked right after
        // construction.
        params[QStringLiteral("LAST_OPENED")] = p.ostatnia;
        TfrLgw okno(IF, p.bazy, &params);
        EXPECT_EQ(okno.cbBazy->count(), p.bazy.size()) << p.opis;
        EXPECT_EQ(okno.cbBazy->currentText(), p.wybrana) << p.opis;
        EXPECT_EQ(okno.cbBazy->isEnabled(), p.wlaczona) << p.opis;
    }
}

// Shown before the main window, the login window stands in the middle of the screen.
TEST_F(OknoLogowania, TheWindowIsCentredOnTheScreen)
{
    TfrLgw okno(IF, {QStringLiteral("FIRMA")}, &params);
    const QPoint srodek = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centres are whole pixels, so rounding is tolerated: one pixel off in both x and y gives 2
    // and still passes.
    EXPECT_LE((okno.geometry().center() - srodek).manhattanLength(), 2)
        << okno.geometry().center().x() << "," << okno.geometry().center().y();
}

TEST_F(OknoLogowania, AProposedLoginPutsTheCursorInThePassword)
{
    params[QStringLiteral("LOGIN")] = QStringLiteral("ADMIN");
    params[QStringLiteral("HASLO")] = QStringLiteral("poprzednie");
    TfrLgw okno(IF, {QStringLiteral("FIRMA")}, &params);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tarvo test v. 1.0.0.1"));
    EXPECT_EQ(okno.edLogin->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(okno.edHaslo->text(), QStringLiteral("poprzednie"));
    EXPECT_EQ(okno.edHaslo->echoMode(), QLineEdit::Password);
    // focusWidget names the child that holds the focus within its window, so the check does not
    // depend on the window being active on the desktop.
    EXPECT_EQ(okno.focusWidget(), okno.edHaslo);

    // HASLO is still filled in here, which shows that the login alone decides where the cursor
    // goes.
    params[QStringLiteral("LOGIN")] = QString();
    TfrLgw bezLoginu(IF, {QStringLiteral("FIRMA")}, &params);
    bezLoginu.show();
    EXPECT_NE(bezLoginu.focusWidget(), bezLoginu.edHaslo);
}

TEST_F(OknoLogowania, ConfirmingWritesTheTypedValuesAndEscapeCancels)
{
    const QStringList bazy{QStringLiteral("FIRMA"), QStringLiteral("TESTOWA")};
    // One step per window, used in the order the windows open. They must be in place before
    // Logowanie is called: the first confirms with Return, the second cancels with Escape.
    Okna<TfrLgw> okna({
        [](TfrLgw &o) {
            o.edLogin->setText(QStringLiteral("jan"));
            o.edHaslo->clear();   // an empty password is passed on
            o.cbBazy->setCurrentIndex(1);
            QTest::keyClick(o.edHaslo, Qt::Key_Return);
        },
        [](TfrLgw &o) {
            o.edLogin->setText(QStringLiteral("zmieniony"));
            QTest::keyClick(&o, Qt::Key_Escape);
        },
    });
    // 1 means confirmed. Index 1 on the list gives TESTOWA in BAZA.
    EXPECT_EQ(AppIF->Logowanie(bazy, &params, nullptr), 1);
    EXPECT_EQ(params[QStringLiteral("LOGIN")], QStringLiteral("jan"));
    EXPECT_EQ(params[QStringLiteral("HASLO")], QString());
    EXPECT_EQ(params[QStringLiteral("BAZA")], QStringLiteral("TESTOWA"));

    EXPECT_EQ(AppIF->Logowanie(bazy, &params, nullptr), 0);
    // The cancelled window had "zmieniony" typed in, yet the map keeps "jan" from the first call.
    EXPECT_EQ(params[QStringLiteral("LOGIN")], QStringLiteral("jan"));
    // Proves that both steps ran, so the 0 came from a window that was really opened.
    EXPECT_EQ(okna.ile(), 2);
}

}   // namespace
