// SPDX-License-Identifier: GPL-3.0-or-later
// The first start end to end in this process: the offer to configure the connection is taken, the
// database dialog proposes a new file in the data folder and is confirmed, the creation dialog
// makes the database and its binaries companion, the login window shows and is cancelled: code 0.
#include "StartDriver.h"
#include "uAppInterface.h"
#include "uTarvoFree.h"
#include "ufrMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Start, PierwszyStartTworzyBazeIPokazujeLogowanie)
{
    QTemporaryDir dom;
    ASSERT_TRUE(dom.isValid());
    qputenv("TARVO_HOME", QFile::encodeName(dom.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("dane"))));

    QString lokalizacja, uzytkownik;
    StartDriver kierowca(
        {QStringLiteral("btTak"), QStringLiteral("btZatwierdz"), QStringLiteral("btUtworz")}, [&](QDialog *d) {
            // The database dialog: the proposal kept, a password for the engine typed.
            if (auto *haslo = d->findChild<QWidget *>(QStringLiteral("edPass"))) {
                lokalizacja =
                    d->findChild<QWidget *>(QStringLiteral("edLokalizacja"))->findChild<QLineEdit *>()->text();
                uzytkownik = d->findChild<QWidget *>(QStringLiteral("edUser"))->findChild<QLineEdit *>()->text();
                haslo->findChild<QLineEdit *>()->setText(QStringLiteral("dowolne"));
                return;
            }
            for (const char *pole : {"edHaslo", "edHaslo2"})
                if (auto *e = d->findChild<QLineEdit *>(QLatin1String(pole)))
                    e->setText(QStringLiteral("Tajne.Haslo1"));
        });
    EXPECT_EQ(TarvoFreeStart(), 0);

    const QStringList &okna = kierowca.okna();
    ASSERT_GE(okna.size(), 4) << qPrintable(okna.join(u'\n'));
    EXPECT_TRUE(okna[0].startsWith(QStringLiteral("TfrKmn: ")));
    EXPECT_TRUE(okna[1].startsWith(QStringLiteral("TfrBazaDlg: ")));
    EXPECT_EQ(lokalizacja, dom.filePath(QStringLiteral("data/tarvo.fdb")));
    EXPECT_EQ(uzytkownik, QStringLiteral("SYSDBA"));
    EXPECT_TRUE(okna[2].startsWith(QStringLiteral("TfrBazaNowa: ")));
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrLgw: ")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_TRUE(okna.filter(QStringLiteral("TfrMain")).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dom.filePath(QStringLiteral("data/tarvo.fdb"))));
    EXPECT_TRUE(QFileInfo::exists(dom.filePath(QStringLiteral("data/bin_tarvo.fdb"))));
    EXPECT_EQ(AppSafe, nullptr);
    EXPECT_EQ(AppDebug, nullptr);
}

}   // namespace
