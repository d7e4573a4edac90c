// SPDX-License-Identifier: GPL-3.0-or-later
// The product configuration of a program whose folder lacks the first cipher library.
#include "MainTestSupport.h"

#include "Paths.h"

#include <QFileInfo>

using BezSzyfru = RejestrProgramu;

TEST_F(BezSzyfru, TheStartGoesOnAndTheFunctionsAreRegisteredAllTheSame)
{
    // Without this the test could pass for the wrong reason: with the library present there would
    // be no refusal to look at.
    ASSERT_FALSE(QFileInfo::exists(vyn::rtl::programFolder() + QStringLiteral("/vyncipher1.so")));

    TvynTarvoIF konfiguracja;

    // Exactly one entry: the missing library is reported once for the module, not once per
    // function.
    EXPECT_EQ(wpisyZ(QStringLiteral("ERROR | Nieudana rejestracja modułu SZYFROWANIE_DCPCRYPT. "
                                    "Nie odnaleziono biblioteki vyncipher1.so.")),
              1)
        << wpisy().join(u'\n').toStdString();
    for (const QString &akcja :
         {QStringLiteral("HASH"), QStringLiteral("BLOWFISH_ENCODE"), QStringLiteral("RC6_DECODE")}) {
        TvynParametry p;
        // A call to the module that was not registered answers the number 0 and does not stop the
        // program.
        EXPECT_EQ(IF->Exe(QStringLiteral("SZYFROWANIE_DCPCRYPT::") + akcja, &p), QVariant(0)) << akcja.toStdString();
    }
    // The && keeps Val() from being reached when there is no TvynModul container at all.
    EXPECT_FALSE(IF->Kontenery.Exs(QStringLiteral("TvynModul"))
                 && IF->Kontenery.Val()->Exs(QStringLiteral("SZYFROWANIE_DCPCRYPT")));

    for (const QString &nazwa : nazwyFunkcji())
        EXPECT_TRUE(IF->Funkcje.Exs(nazwa)) << nazwa.toStdString();
    // The number's weighted sum is 118, and 118 mod 11 is 8, its last digit.
    EXPECT_EQ(uruchom(QStringLiteral("Sst_Nip_Is_Valid"), QStringLiteral("NIP"), QStringLiteral("1234563218")),
              QVariant(true));
    EXPECT_EQ(uruchom(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"), QStringLiteral("NUMER"), -110),
              QVariant(QStringLiteral("Wystąpił błąd systemowy! [110]")));
}
