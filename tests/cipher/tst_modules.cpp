// SPDX-License-Identifier: GPL-3.0-or-later
// The two cipher libraries loaded by name into a registry, as the program loads them, and their
// actions run by name.
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynModul.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// The module names double as prefixes of the action names, so changing one changes the name of
// each action built from it below.
const QString Dcp = QStringLiteral("SZYFROWANIE_DCPCRYPT");
const QString LockBox = QStringLiteral("SZYFROWANIE_LOCKBOX");
const char *const PolishModules = "zażółć gęślą jaźń";

using Params = std::initializer_list<std::pair<const char *, QVariant>>;

// Loads both libraries once for the whole suite. The tests share one registry and its log, so
// lines logged by one test stay visible to the next; a test that counts them has to take a
// difference or look for text that no other test causes.
class CipherModules : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        registry = std::make_unique<TvynInterface>();
        registry->MdlReg(QStringLiteral("vyncipher1.so"), Dcp);
        registry->MdlReg(QStringLiteral("vyncipher2.so"), LockBox);
    }

    // Runs the action with the parameters; the map afterwards, the action's result in *result.
    static TvynParametry run(const QString &action, Params params, QVariant *result = nullptr)
    {
        // The action reads its input from this map and writes its answer back into it, under
        // "_RESULT". The map is returned so that a test can also see whether that entry exists at
        // all.
        TvynParametry p;
        for (const auto &[key, value] : params)
            p.InsOvr(QString::fromUtf8(key), value);
        const QVariant r = registry->Exe(action, &p);
        if (result)
            *result = r;
        return p;
    }

    // Gives the text alone and drops the action's own return value. It does not check that
    // "_RESULT" is present, so tests that must tell a missing entry from an empty one call run and
    // Exs instead.
    static QString resultOf(const QString &action, Params params)
    {
        return run(action, params).Val(QStringLiteral("_RESULT")).toString();
    }

    static int logLinesWith(const QString &text)
    {
        int count = 0;
        for (const QString &line : registry->Log->GetWlasnaLista().Linie())
            count += line.contains(text) ? 1 : 0;
        return count;
    }

    static std::unique_ptr<TvynInterface> registry;
};

std::unique_ptr<TvynInterface> CipherModules::registry;

// Builds the full action name, for example "SZYFROWANIE_DCPCRYPT::HASH".
QString dcp(const char *operation)
{
    return Dcp + QLatin1String("::") + QLatin1String(operation);
}

QString lockBox(const char *operation)
{
    return LockBox + QLatin1String("::") + QLatin1String(operation);
}

}   // namespace

TEST_F(CipherModules, RegisterTheirModuleAndActions)
{
    struct Library
    {
        QString module;
        QStringList actions;
    };
    const Library libraries[] = {
        {Dcp,
         {dcp("HASH"), dcp("BLOWFISH_ENCODE"), dcp("BLOWFISH_DECODE"), dcp("THREEDES_ENCODE"), dcp("THREEDES_DECODE"),
          dcp("RC6_ENCODE"), dcp("RC6_DECODE")}},
        {LockBox, {lockBox("MD5"), lockBox("BLOWFISH_ENCODE"), lockBox("BLOWFISH_DECODE")}},
    };
    // Looks for the Polish text for a failed registration, which must not occur in the log after
    // both libraries are loaded.
    EXPECT_EQ(logLinesWith(QStringLiteral("Nieudana rejestracja")), 0);
    for (const Library &library : libraries) {
        auto *module = dynamic_cast<TvynModul *>(registry->Obj(QStringLiteral("TvynModul"), library.module));
        // Stops the test here, because the following lines dereference the module; the cast gives
        // null for an object of another type as well.
        ASSERT_NE(module, nullptr) << library.module.toStdString();
        EXPECT_EQ(module->getWersja().AsString(), QLatin1String("1.4.0.0"));
        EXPECT_EQ(module->Parametry.Val(QStringLiteral("NAZWA")).toString(), library.module);
        EXPECT_EQ(module->Parametry.Val(QStringLiteral("_@MODUL")).toString(), library.module);
        for (const QString &name : library.actions) {
            TvynObject *action = registry->Obj(QStringLiteral("TvynAction"), name);
            ASSERT_NE(dynamic_cast<TvynAction *>(action), nullptr) << name.toStdString();
            EXPECT_EQ(action->Parametry.Val(QStringLiteral("_@MODUL")).toString(), library.module);
        }
        // The loop above finds missing actions; this count finds surplus ones. It goes through
        // each registered action and counts those marked with this module, expecting 7 for the
        // first library and 3 for the second.
        int registered = 0;
        for (const auto &[name, object] : *registry->Kontenery.Val(QStringLiteral("TvynAction")))
            registered += object->Parametry.Val(QStringLiteral("_@MODUL")).toString() == library.module ? 1 : 0;
        EXPECT_EQ(registered, library.actions.size());
    }
}

TEST_F(CipherModules, DigestActions)
{
    struct Case
    {
        // An initializer_list does not own its pairs. They live as long as the array here because
        // the braces initialize the member directly.
        Params params;
        const char *expected;
    };
    // Absent parameters have defaults: empty text for PASS, MD5 for HASH and hex output for HEX.
    // HEX is read as a number, also from a string, and 1 means hex; 0, "2" and -1 give joined
    // decimals, while "abc" is not a number and falls back to hex.
    const Case cases[] = {
        {{}, "D41D8CD98F00B204E9800998ECF8427E"},
        {{{"PASS", "abc"}, {"HASH", "SHA1"}}, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {{{"PASS", "abc"}, {"HASH", "sha1"}}, "900150983CD24FB0D6963F7D28E17F72"},
        {{{"PASS", "abc"}, {"HASH", "SHA-1"}}, "900150983CD24FB0D6963F7D28E17F72"},
        {{{"PASS", "abc"}, {"HASH", "SHA512"}},
         "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
         "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
        {{{"HEX", 0}}, "2122914021714301784233128915223624866126"},
        {{{"HEX", "2"}}, "2122914021714301784233128915223624866126"},
        {{{"HEX", -1}}, "2122914021714301784233128915223624866126"},
        {{{"HEX", "abc"}}, "D41D8CD98F00B204E9800998ECF8427E"},
        {{{"HEX", "1"}}, "D41D8CD98F00B204E9800998ECF8427E"},
        {{{"PASS", "tajne"}, {"HASH", "SHA1"}, {"HEX", 0}}, "247372012996103491565818551108279337811551225"},
        {{{"PASS", QString::fromUtf8(PolishModules)}}, "441592391F279BED8BCFBE1DA8D421E7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resultOf(dcp("HASH"), c.params), QLatin1String(c.expected)) << c.expected;

    // The MD5 action of the second library must equal the default HASH action of the first, also
    // for letters outside ASCII.
    for (const char *text : {"", "abc", PolishModules, "Hasło123!"}) {
        const QVariant pass = QString::fromUtf8(text);
        EXPECT_EQ(resultOf(lockBox("MD5"), {{"PASS", pass}}), resultOf(dcp("HASH"), {{"PASS", pass}})) << text;
    }
}

TEST_F(CipherModules, EncodeDecodePairsRoundTrip)
{
    struct Pair
    {
        QString encode, decode;
        const char *hash;
        const char *padding;
    };
    // An empty hash name selects MD5. The RC6 rows expect one trailing space, since 17 characters
    // leave 1 when divided by 4 and decoding keeps the padding.
    const Pair pairs[] = {
        {dcp("BLOWFISH_ENCODE"), dcp("BLOWFISH_DECODE"), "SHA1", ""},
        {dcp("BLOWFISH_ENCODE"), dcp("BLOWFISH_DECODE"), "", ""},
        {dcp("THREEDES_ENCODE"), dcp("THREEDES_DECODE"), "SHA1", ""},
        {dcp("THREEDES_ENCODE"), dcp("THREEDES_DECODE"), "MD5", ""},
        {dcp("RC6_ENCODE"), dcp("RC6_DECODE"), "SHA1", " "},
        {dcp("RC6_ENCODE"), dcp("RC6_DECODE"), "SHA512", " "},
        {lockBox("BLOWFISH_ENCODE"), lockBox("BLOWFISH_DECODE"), "", ""},
    };
    const QVariant plain = QString::fromUtf8(PolishModules);
    for (const Pair &pair : pairs) {
        const QString stored = resultOf(pair.encode, {{"PASS", plain}, {"KEY", "klucz"}, {"HASH", pair.hash}});
        EXPECT_FALSE(stored.isEmpty()) << pair.encode.toStdString();
        EXPECT_EQ(resultOf(pair.decode, {{"PASS", stored}, {"KEY", "klucz"}, {"HASH", pair.hash}}),
                  plain.toString() + QLatin1String(pair.padding))
            << pair.encode.toStdString() << " " << pair.hash;
    }
    // Frozen stored forms, one per library.
    EXPECT_EQ(resultOf(dcp("BLOWFISH_ENCODE"), {{"PASS", "tajne"}, {"KEY", "klucz"}, {"HASH", "SHA1"}}),
              QLatin1String("yW2BD20="));
    // The same pair as in the library-level vectors, so swapping the roles of PASS and KEY in the
    // action would show here.
    EXPECT_EQ(resultOf(lockBox("BLOWFISH_DECODE"), {{"PASS", "nDiaeqiSE04="}, {"KEY", "klucz"}}),
              QLatin1String("tajne"));
}

TEST_F(CipherModules, ExistingResultReplacedByFirstLibraryKeptBySecond)
{
    // "_RESULT" is filled before the call, as happens when a caller reuses a map from an earlier
    // action.
    const Params withOld = {{"PASS", "tajne"}, {"KEY", "klucz"}, {"HASH", "SHA1"}, {"_RESULT", "stary"}};
    EXPECT_EQ(resultOf(dcp("BLOWFISH_ENCODE"), withOld), QLatin1String("yW2BD20="));
    EXPECT_EQ(resultOf(dcp("HASH"), withOld), QLatin1String("F72514816067310F4108B9336C1B09214E7333E1"));
    // The second library does not overwrite the entry, so a reused map returns the earlier answer
    // unless "_RESULT" is removed first.
    for (const char *operation : {"MD5", "BLOWFISH_ENCODE", "BLOWFISH_DECODE"})
        EXPECT_EQ(resultOf(lockBox(operation), withOld), QLatin1String("stary")) << operation;
}

TEST_F(CipherModules, SecondLibraryGivesEmptyTextForInvalidInput)
{
    for (const char *stored : {"nDia eqiSE04=", "nDiaeqiSE04=\n", "nDia{qiSE04=", "QUJD", ""}) {
        TvynParametry p = run(lockBox("BLOWFISH_DECODE"), {{"PASS", stored}, {"KEY", "klucz"}});
        // Invalid input still writes "_RESULT", as empty text. That differs from a key size error
        // in the first library, which leaves the entry out.
        EXPECT_TRUE(p.Exs(QStringLiteral("_RESULT")) && p.Val(QStringLiteral("_RESULT")).toString().isEmpty())
            << stored;
    }
    EXPECT_EQ(resultOf(lockBox("BLOWFISH_ENCODE"), {{"KEY", "klucz"}}), QString());
}

TEST_F(CipherModules, KeyTooLongForTheCipherEndsInsideTheAction)
{
    // The log is shared with the other tests, so the count is taken relative to this point.
    const int before = logLinesWith(QStringLiteral("Invalid key size"));
    for (const char *operation : {"BLOWFISH_ENCODE", "BLOWFISH_DECODE", "THREEDES_ENCODE", "THREEDES_DECODE"}) {
        QVariant result;
        TvynParametry p;
        EXPECT_NO_THROW(p = run(dcp(operation), {{"PASS", "tajne"}, {"KEY", "klucz"}, {"HASH", "SHA512"}}, &result));
        EXPECT_FALSE(p.Exs(QStringLiteral("_RESULT"))) << operation;
        // The exception does not leave Exe; the caller sees a return value of 0 and no "_RESULT".
        EXPECT_EQ(result, QVariant(0));
        // A failed action leaves an old result in place, although a successful one would replace
        // it, so a reused map can show a stale answer. KEY is absent here, yet the error is the
        // same, because the digest of an empty phrase has 64 bytes too.
        TvynParametry kept = run(dcp(operation), {{"PASS", "tajne"}, {"HASH", "SHA512"}, {"_RESULT", "stary"}});
        EXPECT_EQ(kept.Val(QStringLiteral("_RESULT")).toString(), QLatin1String("stary"));
    }
    // Four operations run twice each, and each run logs one line.
    EXPECT_EQ(logLinesWith(QStringLiteral("Invalid key size")) - before, 8);
    // The log line carries the full action name in brackets, which tells the failing action apart
    // from the other three.
    EXPECT_EQ(logLinesWith(QStringLiteral("[") + dcp("THREEDES_DECODE") + QStringLiteral("] Invalid key size")), 2);
}
