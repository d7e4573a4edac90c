// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the program on a fresh base folder: the first start confirms the database dialog
// and makes the database and its administrator, the login window is answered by key input, the
// workstation is registered in its editor as proposed, the main window shows, a click on a
// navigation item opens its list in a tab of "MAIN" captioned by the list's title: the currency
// list of the dictionaries plug-in.
#include "SpacerSupport.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uTarvoFree.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "NavBar.h"
#include "ufrMain.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(Spacer, OdPierwszegoStartuDoListyWZakladce)
{
    spacer::Dom dom;
    const auto kierowca = spacer::pierwszyStart(QStringLiteral("Tajne.Haslo1"));
    QString tytul, klucz, magazyn, pierwsza;
    int zakladki = -1;
    spacer::Spacer krok([&] {
        spacer::kliknij("nbgrFinanse", "nbiWlt");
        magazyn = frMain->Sekcja(3);
        QTabWidget *taby = frMain->cxPageControl1;
        zakladki = taby->count();
        pierwsza = taby->tabText(0);
        if (taby->currentWidget()) {
            tytul = taby->tabText(taby->currentIndex());
            klucz = taby->currentWidget()->objectName();
        }
        frMain->grab().save(QStringLiteral("spacer_okno_glowne.png"));
        frMain->close();
    });

    EXPECT_EQ(TarvoFreeStart(), 0);
    const QStringList &okna = kierowca->okna();
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrLgw: ")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrMain")).isEmpty()) << qPrintable(okna.join(u'\n'));
    // The about page opens first at start; the list opened from the bar is brought forward.
    EXPECT_EQ(zakladki, 2);
    EXPECT_EQ(pierwsza, QStringLiteral(" · O PROGRAMIE · "));
    EXPECT_EQ(tytul, QStringLiteral(" · LISTA WALUT OBCYCH · "));
    EXPECT_EQ(klucz, QStringLiteral("MI_8"));
    EXPECT_EQ(magazyn, QStringLiteral("GŁÓWNY"));
}

}   // namespace
