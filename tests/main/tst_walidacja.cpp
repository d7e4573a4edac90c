// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail address and tax identifier checks behind Sst_Email_Is_Valid and Sst_Nip_Is_Valid.
#include "MainTestSupport.h"

namespace {

struct Przypadek
{
    const char *tekst;
    bool poprawny;
};

}   // namespace

TEST(Nip, ChecksTheDigitsHyphensAndTheCheckDigit)
{
    const Przypadek przypadki[] = {
        {"1234563218", true},
        {"123-456-32-18", true},
        {"1-2-3-4-5-6-3-2-1-8", true},
        {"-1234563218-", true},
        {"5260250274", true},
        {"1234563219", false},      // tenth digit changed
        {"123 456 32 18", false},   // spaces are not removed
        {"12345A3218", false},
        {"A234563218", false},
        {"123456321A", false},
        {"123456321", false},
        {"12345632180", false},
        {"1234567890", false},   // remainder 10 matches no digit
        {"1234567891", false},
        {"", false},
        {"----------", false},
        {"１２３４５６３２１８", false},   // full-width digits are no decimal digits here
    };
    for (const Przypadek &p : przypadki) {
        const QString nip = QString::fromUtf8(p.tekst);
        EXPECT_EQ(tarvo::NipPoprawny(nip), p.poprawny) << p.tekst;
        TvynParametry parametry(QStringLiteral("NIP"), nip);
        EXPECT_EQ(TvynTarvoIF::Sst_Nip_Is_Valid(&parametry), QVariant(p.poprawny)) << p.tekst;
    }
    TvynParametry bezNip;
    EXPECT_EQ(TvynTarvoIF::Sst_Nip_Is_Valid(&bezNip), QVariant(false));
}

TEST(Email, FollowsTheRulesOfTheLocalPartAndTheDomain)
{
    const Przypadek przypadki[] = {
        {"jan.kowalski@example.pl", true},
        {"jan@example.pl.", true},
        {"\"jan\\ kowalski\"@example.pl", true},
        {"\"jan@x,y\"@example.pl", true},
        {"\"jan\".kowalski@example.pl", true},
        {"jan.\"kowalski\"@example.pl", true},
        {"\"jan\\\"x\"@example.pl", true},   // an escaped quote does not close the string
        {".jan..x@example.pl", true},        // leading and doubled dots of the local part are accepted
        {"a!#$%&'*+/=?^_`{|}~-@example.pl", true},
        {"@example.pl", false},
        {"jan.@example.pl", false},
        {"jan", false},
        {"jan@", false},
        {"jan@localhost", false},
        {"jan@.example.pl", false},
        {"jan@example..pl", false},
        {"jan@ex@ample.pl", false},
        {"ja n@example.pl", false},
        {"jan,x@example.pl", false},
        {"jan(x)@example.pl", false},
        {"jan[x]@example.pl", false},
        {"żaneta@example.pl", false},
        {"jan@przykład.pl", false},
        {"jan@exa mple.pl", false},
        {"jan@example.pl;", false},
        {"\"jan@example.pl", false},
        {"\"jan\\", false},
        {"\"jan\"x@example.pl", false},   // after the closing quote only "@" or "."
        {"\"jan\"", false},
        {"\"ja\tn\"@example.pl", false},   // a control character inside the quotes
        {"ja\"n@example.pl", false},       // a quote that cannot open a quoted string
        {"", false},
    };
    for (const Przypadek &p : przypadki) {
        const QString adres = QString::fromUtf8(p.tekst);
        EXPECT_EQ(tarvo::EmailPoprawny(adres), p.poprawny) << p.tekst;
        TvynParametry parametry(QStringLiteral("ADRES_EMAIL"), adres);
        EXPECT_EQ(TvynTarvoIF::Sst_Email_Is_Valid(&parametry), QVariant(p.poprawny)) << p.tekst;
    }
    TvynParametry bezAdresu;
    EXPECT_EQ(TvynTarvoIF::Sst_Email_Is_Valid(&bezAdresu), QVariant(false));
}
