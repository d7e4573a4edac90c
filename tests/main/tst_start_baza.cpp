// SPDX-License-Identifier: GPL-3.0-or-later
// The first start end to end in this process: the offer to create a database is taken, the
// database and its binaries companion are made, the login window shows and is cancelled: code 0.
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

    StartDriver kierowca({QStringLiteral("btTak"), QStringLiteral("btUtworz")}, [](QDialog *d) {
        for (const char *pole : {"edHaslo", "edHaslo2"})
            if (auto *e = d->findChild<QLineEdit *>(QLatin1String(pole)))
                e->setText(QStringLiteral("Tajne.Haslo1"));
    });
    EXPECT_EQ(TarvoFreeStart(), 0);

    const QStringList &okna = kierowca.okna();
    ASSERT_GE(okna.size(), 3) << qPrintable(okna.join(u'\n'));
    EXPECT_TRUE(okna[0].startsWith(QStringLiteral("TfrKmn: ")));
    EXPECT_TRUE(okna[1].startsWith(QStringLiteral("TfrBazaNowa: ")));
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrLgw: ")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_TRUE(okna.filter(QStringLiteral("TfrMain")).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dom.filePath(QStringLiteral("data/tarvo.fdb"))));
    EXPECT_TRUE(QFileInfo::exists(dom.filePath(QStringLiteral("data/bin_tarvo.fdb"))));
    EXPECT_EQ(AppSafe, nullptr);
    EXPECT_EQ(AppDebug, nullptr);
}

}   // namespace
