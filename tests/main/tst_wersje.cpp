// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the login runs by name: the supported Firebird line and the file version.
#include "FbTypes.h"
#include "MessageRecorder.h"
#include "uAppLogLogin.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynVersion.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

vyn::fb::FbVersion wersja(int a, int b, int c, int d)
{
    vyn::fb::FbVersion v;
    v.major = a;
    v.minor = b;
    v.release = c;
    v.build = d;
    return v;
}

// An accepted version gives 0; otherwise the code tells which argument was refused: -12 the first
// version, -13 the second, -14 the on-disk structure.
TEST(Wersje, WspieranaLiniaFirebirda)
{
    const vyn::fb::FbOds ods12{12, 0};
    const struct
    {
        vyn::fb::FbVersion v;
        bool dobra;
    } przypadki[] = {{wersja(3, 0, 0, 0), true},
                     {wersja(3, 0, 11, 33637), true},
                     {wersja(2, 5, 9, 1), false},
                     {wersja(3, 1, 0, 0), false}};
    for (const auto &p : przypadki) {
        // One version varies while the other stays good, so each code can come from one argument
        // only.
        EXPECT_EQ(KodWersjiSerwera(p.v, wersja(3, 0, 11, 33637), ods12), p.dobra ? 0 : -12);
        EXPECT_EQ(KodWersjiSerwera(wersja(3, 0, 0, 0), p.v, ods12), p.dobra ? 0 : -13);
    }
    const vyn::fb::FbVersion dobra = wersja(3, 0, 11, 33637);
    EXPECT_EQ(KodWersjiSerwera(dobra, dobra, vyn::fb::FbOds{11, 2}), -14);
    EXPECT_EQ(KodWersjiSerwera(dobra, dobra, vyn::fb::FbOds{13, 0}), -14);
    // With all three arguments wrong the result is still -14, so the structure's code takes
    // precedence over both version codes.
    EXPECT_EQ(KodWersjiSerwera(wersja(2, 5, 9, 1), wersja(3, 1, 0, 0), vyn::fb::FbOds{11, 2}), -14);
    // A text of three parts equals the same version with a fourth part of 0, so it is neither
    // older nor below the limit.
    EXPECT_TRUE(TvynVersion(QStringLiteral("2.5.2")) >= TvynVersion(2, 5, 2, 0));
    EXPECT_FALSE(TvynVersion(QStringLiteral("2.5.2")) < TvynVersion(2, 5, 2, 0));
}

TEST(Wersje, WersjaSerweraZTekstu)
{
    const vyn::fb::FbVersion v = WersjaSerwera(QStringLiteral("LI-V3.0.11.33637 Firebird 3.0"));
    EXPECT_EQ(v.toString(), QStringLiteral("3.0.11.33637"));
    const vyn::fb::FbOds ods12{12, 0};
    EXPECT_EQ(KodWersjiSerwera(v, v, ods12), 0);
    // "LI-V3.0.11.33637" without the trailing product name is refused too, although its numbers
    // match the accepted text above.
    for (const char *tekst : {"LI-V3.0.11.33637", "", "Firebird 3.0", "WI-V2.5.9.1 Firebird 2.5"})
        EXPECT_EQ(KodWersjiSerwera(v, WersjaSerwera(QString::fromLatin1(tekst)), ods12), -13) << tekst;
}

TEST(Wersje, WersjaPlikuZostawiaPierwszyTekst)
{
    RejestrujAkcjeLogowania(IF);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TvynParametry p;
    // The running test program is the file examined, so it must carry TARVO_TEST_VERSION as its
    // file version.
    p.Ins(QStringLiteral("NAZWA_PLIKU"), QCoreApplication::applicationFilePath());
    EXPECT_EQ(IF->Exe(QStringLiteral("WERSJA_PLIKU"), &p).toInt(), 1);
    const QString pierwsza = p.Val(QStringLiteral("WERSJA_PLIKU")).toString();
    EXPECT_EQ(pierwsza, QStringLiteral(TARVO_TEST_VERSION));
    // A value already in the parameters survives the second call, which still returns 1.
    p.InsOvr(QStringLiteral("WERSJA_PLIKU"), QStringLiteral("9.9.9.9"));
    EXPECT_EQ(IF->Exe(QStringLiteral("WERSJA_PLIKU"), &p).toInt(), 1);
    EXPECT_EQ(p.Val(QStringLiteral("WERSJA_PLIKU")).toString(), QStringLiteral("9.9.9.9"));

    // Fresh parameters, so the Exs check below cannot find a version left by the earlier calls.
    TvynParametry brak;
    brak.Ins(QStringLiteral("NAZWA_PLIKU"), QStringLiteral("/nie/ma/fbclient.so"));
    EXPECT_EQ(IF->Exe(QStringLiteral("WERSJA_PLIKU"), &brak).toInt(), -1);
    EXPECT_FALSE(brak.Exs(QStringLiteral("WERSJA_PLIKU")));
    // The recorder has been listening since before the first call, so this single text also shows
    // that the two successful calls reported nothing.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("BŁĄD: Nie odnaleziono wymaganego pliku /nie/ma/fbclient.so.")});
}

}   // namespace
