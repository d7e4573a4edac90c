// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start in this process on a fresh base folder: the first start's offer to create a
// database is taken, its window cancelled, so the start ends after its exit steps with code 0.
#include "MessageRecorder.h"
#include "StartDriver.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uTarvoFree.h"
#include "ufrMain.h"
#include "uvynInterface.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

bool akcjaJest(const QString &nazwa)
{
    return IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        && IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(nazwa);
}

TEST(Start, AnulowaneLogowanieKonczyZKodemZero)
{
    QTemporaryDir dom;
    ASSERT_TRUE(dom.isValid());
    qputenv("TARVO_HOME", QFile::encodeName(dom.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("dane"))));
    QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("debugger.vyn")));

    // Qt's own texts as the program finds them: the test main's Polish ones taken away.
    delete qApp->findChild<QTranslator *>(QStringLiteral("vynQtTranslator"), Qt::FindDirectChildrenOnly);
    const auto anuluj = [] {
        return QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text();
    };
    ASSERT_EQ(anuluj(), QStringLiteral("Cancel"));

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    StartDriver kierowca({QStringLiteral("btTak")});
    EXPECT_EQ(TarvoFreeStart(), 0);
    EXPECT_EQ(anuluj(), QStringLiteral("Anuluj")) << "the start installs Qt's Polish texts";

    // The first-start question, then the new database's window; no debug window, no main window,
    // no message of the loader.
    ASSERT_EQ(kierowca.okna().size(), 2) << qPrintable(kierowca.okna().join(u'\n'));
    EXPECT_TRUE(kierowca.okna().front().startsWith(QStringLiteral("TfrKmn: ")));
    EXPECT_TRUE(kierowca.okna().front().contains(QStringLiteral("nie skonfigurowano jeszcze połączenia")));
    EXPECT_TRUE(kierowca.okna().back().startsWith(QStringLiteral("TfrBazaDlg: ")));
    EXPECT_EQ(komunikaty.count(), 0) << qPrintable(komunikaty.texts().join(u'\n'));

    EXPECT_EQ(IF->Knf(QStringLiteral("PROGRAM_NAME")).toString(), QStringLiteral("TARVO"));
    EXPECT_EQ(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString(), QStringLiteral("TARVO Free"));
    EXPECT_EQ(IF->Knf(QStringLiteral("MAIN_FORM_CAPTION")).toString(),
              QStringLiteral("System zarządzania przedsiębiorstwem TARVO. Wersja darmowa."));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("TARVO"));
    EXPECT_TRUE(akcjaJest(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER")));
    EXPECT_TRUE(akcjaJest(QStringLiteral("SQLITE_INSERT")));
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Sst_Nip_Is_Valid")));

    // After the exit steps.
    EXPECT_EQ(AppSafe, nullptr);
    EXPECT_EQ(AppDebug, nullptr);
    EXPECT_EQ(AppDM, nullptr);
    EXPECT_EQ(frMain, nullptr);
    ASSERT_NE(AppIF, nullptr);
    ASSERT_NE(AppData, nullptr);

    // The identifier lookup stays.
    EXPECT_GT(AppIF->IConst(QStringLiteral("MI_MSZ")), 0);
    EXPECT_EQ(AppIF->IConst(QStringLiteral("MI_NIE_MA_TAKIEGO")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("BŁĄD!!! Nie odnaleziono indeksu MI_NIE_MA_TAKIEGO!")});
}

}   // namespace
