// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start in this process with a data module whose constructor throws: the exception
// is shown, no main window is made and the start ends with code 1.
#include "MessageRecorder.h"
#include "StartDriver.h"
#include "uAppInterface.h"
#include "uTarvoFree.h"
#include "ufrMain.h"
#include "uvynInterface.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(Start, WyjatekModuluDanychKonczyZKodemJeden)
{
    QTemporaryDir dom;
    qputenv("TARVO_HOME", QFile::encodeName(dom.path()));
    bool rejestracja = false;
    tarvo::UtworzAppDM = [&rejestracja](QObject *) -> TAppDM * {
        rejestracja = IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            && IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("FRAME_REGISTER"));
        throw std::runtime_error("Brak pamięci modułu danych");
    };
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    StartDriver kierowca;
    EXPECT_EQ(TarvoFreeStart(), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Brak pamięci modułu danych")});
    EXPECT_FALSE(rejestracja);
    EXPECT_EQ(frMain, nullptr);
    EXPECT_TRUE(kierowca.okna().filter(QStringLiteral("TfrMain")).isEmpty());
    // The exit steps were skipped: the registry and AppIF answer all the same.
    EXPECT_EQ(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString(), QStringLiteral("TARVO Free"));
    EXPECT_NE(AppIF, nullptr);
}

}   // namespace
