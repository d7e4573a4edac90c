// SPDX-License-Identifier: GPL-3.0-or-later
// The action KWOTA_SLOWNIE: the words of both languages, the language switch, defaults and refusals.
#include "PrintTestSupport.h"

#include "uvynKwotaSlownie.h"
#include "uvynParametry.h"

#include <limits>

namespace {

// The application is there: refusals go to its log.
class AmountInWords : public prn::PrintTest
{};

QString run(TvynKwotaSlownie &action, const QVariant &number, const QVariant &language = QVariant(), int expected = 1)
{
    TvynParametry p;
    if (number.isValid())
        p.InsOvr(QStringLiteral("LICZBA"), number);
    if (language.isValid())
        p.InsOvr(QStringLiteral("JEZYK"), language);
    EXPECT_EQ(action.Action(&p).toInt(), expected);
    return p.Exs(QStringLiteral("RESULT")) ? p.Val().toString() : QStringLiteral("<none>");
}

// A blank before each word and one at the end, as the prints join them.
QString words(const char *text)
{
    return QStringLiteral(" ") + QString::fromUtf8(text) + QStringLiteral(" ");
}

}   // namespace

TEST_F(AmountInWords, BothLanguagesCharacterForCharacter)
{
    // The rows cover teens, tens, hundreds and groups that are left out when they are zero:
    // 1000001 has no thousands, so mln is followed directly by jeden. The last row is the highest
    // int.
    const struct
    {
        int number;
        const char *polish;
        const char *english;
    } cases[] = {
        {1, "jeden", "one"},
        {2, "dwa", "two"},
        {5, "pięć", "five"},
        {11, "jedenaście", "eleven"},
        {12, "dwanaście", "twelve"},
        {21, "dwadzieścia jeden", "twenty one"},
        {101, "sto jeden", "one hundred one"},
        {110, "sto dziesięć", "one hundred ten"},
        {1000, "jeden tys.", "one thousand"},
        {1001, "jeden tys. jeden", "one thousand one"},
        {2000, "dwa tys.", "two thousand"},
        {5000, "pięć tys.", "five thousand"},
        {12000, "dwanaście tys.", "twelve thousand"},
        {1000000, "jeden mln", "one million"},
        {1001000, "jeden mln jeden tys.", "one million one thousand"},
        {1000001, "jeden mln jeden", "one million one"},
        {1002003, "jeden mln dwa tys. trzy", "one million two thousand three"},
        {2000000002, "dwa mld. dwa", "two billion two"},
        {2147483647,
         "dwa mld. sto czterdzieści siedem mln czterysta osiemdziesiąt trzy tys. sześćset czterdzieści siedem",
         "two billion one hundred fourty seven million four hundred eighty three thousand six hundred fourty seven"},
    };
    TvynKwotaSlownie action;
    // One action object serves every call, so the English run of one number must leave nothing
    // behind for the next number's run without a language, which expects Polish.
    for (const auto &c : cases) {
        EXPECT_EQ(run(action, c.number), words(c.polish)) << c.number;
        EXPECT_EQ(run(action, c.number, QStringLiteral("PL")), words(c.polish)) << c.number;
        EXPECT_EQ(run(action, c.number, QStringLiteral("EN")), words(c.english)) << c.number;
    }
    // Zero comes without the blanks around it and reads the same in English.
    EXPECT_EQ(run(action, 0), QStringLiteral("zero"));
    EXPECT_EQ(run(action, 0, QStringLiteral("EN")), QStringLiteral("zero"));
    // The blank after minus is the leading blank of the words themselves, so -5 is minus followed
    // by the words of 5.
    EXPECT_EQ(run(action, -5), QStringLiteral("minus pięć "));
    EXPECT_EQ(run(action, -5, QStringLiteral("EN")), QStringLiteral("minus five "));
}

TEST_F(AmountInWords, LanguageDefaultsAndRefusals)
{
    TvynKwotaSlownie action;
    EXPECT_EQ(action.getNazwa(), QStringLiteral("KWOTA_SLOWNIE"));
    // Only exactly "PL" is Polish.
    EXPECT_EQ(run(action, 7, QStringLiteral("pl")), words("seven"));
    EXPECT_EQ(run(action, 7, QString()), words("seven"));
    // A missing LICZBA counts as 0 and is no refusal: the return is still 1.
    EXPECT_EQ(run(action, QVariant()), QStringLiteral("zero"));
    EXPECT_EQ(run(action, QStringLiteral("12")), words("dwanaście"));
    EXPECT_EQ(run(action, qint64(12)), words("dwanaście"));
    // The lowest integer is written in full.
    EXPECT_EQ(run(action, std::numeric_limits<int>::min()),
              QStringLiteral("minus")
                  + words("dwa mld. sto czterdzieści siedem mln czterysta osiemdziesiąt trzy tys. "
                          "sześćset czterdzieści osiem"));

    // Not an integer: 0, RESULT as it was.
    for (const QVariant &bad : {QVariant(QStringLiteral("12,5")), QVariant(12.5), QVariant(QStringLiteral("x")),
                                QVariant(qint64(3000000000LL))}) {
        // 3000000000 is whole but above the highest int, 2147483647, so it is refused like the
        // fractions. RESULT is filled beforehand to show that a refusal leaves the old value
        // standing.
        TvynParametry p;
        p.InsOvr(QStringLiteral("LICZBA"), bad);
        p.InsOvr(QStringLiteral("RESULT"), QStringLiteral("poprzedni"));
        EXPECT_EQ(action.Action(&p).toInt(), 0) << bad.toString().toStdString();
        EXPECT_EQ(p.Val(QStringLiteral("RESULT")).toString(), QStringLiteral("poprzedni"));
    }
}
