// SPDX-License-Identifier: GPL-3.0-or-later
// The product configuration: the first cipher library and the program's four named functions.
#include "MainTestSupport.h"

#include "uvynModul.h"

#include <memory>

using KonfiguracjaProduktu = RejestrProgramu;

TEST_F(KonfiguracjaProduktu, LoadsTheCipherLibraryAndRegistersTheFourFunctions)
{
    // Nothing is called on this object afterwards, so its construction alone has to load the
    // library and register the functions.
    TvynTarvoIF konfiguracja;

    // The cast gives null both for a missing object and for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<TvynModul *>(IF->Obj(QStringLiteral("TvynModul"), QStringLiteral("SZYFROWANIE_DCPCRYPT"))),
              nullptr);
    // An action's key is the module's name, "::" and the action, as in SZYFROWANIE_DCPCRYPT::HASH.
    for (const char *akcja : {"HASH", "BLOWFISH_ENCODE", "BLOWFISH_DECODE", "THREEDES_ENCODE", "THREEDES_DECODE",
                              "RC6_ENCODE", "RC6_DECODE"})
        EXPECT_NE(
            IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("SZYFROWANIE_DCPCRYPT::") + QLatin1String(akcja)),
            nullptr)
            << akcja;

    for (const QString &nazwa : nazwyFunkcji())
        EXPECT_TRUE(IF->Funkcje.Exs(nazwa)) << nazwa.toStdString();
    // The weighted sum of the first nine digits is 118, and 118 mod 11 = 8, which matches the last
    // digit.
    EXPECT_EQ(uruchom(QStringLiteral("Sst_Nip_Is_Valid"), QStringLiteral("NIP"), QStringLiteral("1234563218")),
              QVariant(true));
    // The code goes in negative, but the text shows it without its sign: -110 gives [110].
    EXPECT_EQ(uruchom(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"), QStringLiteral("NUMER"), -110),
              QVariant(QStringLiteral("Wystąpił błąd systemowy! [110]")));
    EXPECT_EQ(uruchom(QStringLiteral("Sst_Email_Is_Valid"), QStringLiteral("ADRES_EMAIL"),
                      QStringLiteral("jan.kowalski@example.pl")),
              QVariant(true));
}

TEST_F(KonfiguracjaProduktu, AFunctionRegisteredBeforehandKeepsItsPlace)
{
    // Must run before the constructor below. The stub answers with text where the program's
    // function gives a bool, so the result tells which one ran.
    IF->Funkcje.Ins(QStringLiteral("Sst_Email_Is_Valid"),
                    [](TvynParametry *) { return QVariant(QStringLiteral("wcześniejsza")); });

    TvynTarvoIF konfiguracja;

    EXPECT_EQ(uruchom(QStringLiteral("Sst_Email_Is_Valid"), QStringLiteral("ADRES_EMAIL"),
                      QStringLiteral("jan.kowalski@example.pl")),
              QVariant(QStringLiteral("wcześniejsza")));
    for (const QString &nazwa : nazwyFunkcji().mid(1))
        EXPECT_TRUE(IF->Funkcje.Exs(nazwa)) << nazwa.toStdString();
    // The same number with 9 in place of the check digit 8.
    EXPECT_EQ(uruchom(QStringLiteral("Sst_Nip_Is_Valid"), QStringLiteral("NIP"), QStringLiteral("1234563219")),
              QVariant(false));
}

TEST_F(KonfiguracjaProduktu, TheFunctionsAnswerAfterTheObjectIsReleased)
{
    // Held by pointer so that the object can be destroyed halfway through the test.
    auto konfiguracja = std::make_unique<TvynTarvoIF>();
    const QString komunikaty = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    const QVariant przed = uruchom(komunikaty, QStringLiteral("NUMER"), -521);
    konfiguracja.reset();

    // Without this, two empty answers would pass the comparison below.
    EXPECT_FALSE(przed.toString().isEmpty());
    EXPECT_EQ(uruchom(komunikaty, QStringLiteral("NUMER"), -521), przed);
    // Dashes between the digits are accepted.
    EXPECT_EQ(uruchom(QStringLiteral("Sst_Nip_Is_Valid"), QStringLiteral("NIP"), QStringLiteral("123-456-32-18")),
              QVariant(true));
    EXPECT_EQ(uruchom(QStringLiteral("Sst_Email_Is_Valid"), QStringLiteral("ADRES_EMAIL"), QStringLiteral("jan@")),
              QVariant(false));
    // The call returns an invalid QVariant, so its effect is checked through the configuration
    // entry.
    TvynParametry p;
    EXPECT_EQ(IF->F(QStringLiteral("Sst_Load_Help_Links"), &p), QVariant());
    EXPECT_EQ(IF->Knf(QStringLiteral("SST_HELP_LINKS"), QStringLiteral("fmKntLst")),
              QVariant(QStringLiteral("podrecznik:crm:kontrahenci")));
}
