// SPDX-License-Identifier: GPL-3.0-or-later
// The debug service: switches, line prefixes, labelled blocks, map dumps, masking of secrets and
// the save button of its window.

#include "AppBaseTestSupport.h"
#include "uAppDebug.h"
#include "ufrAppDbg.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the debug service through the panes of its window, the Qt message output and the saved
// log files. Each test writes an INI file with make(), which builds a TAppDebug over it, then
// sends lines and compares the results. The service receives a pointer to the paths map, so that
// map is a fixture member and outlives the service held by the test. The switches are fixed by the
// INI text, so a test that needs other switches calls make() again. The window exists only when
// debugging is on, so textLines and sqlLines may be used only then.
class DebugService : public ::testing::Test
{
protected:
    // A debug service over an INI file holding the given lines.
    std::unique_ptr<TAppDebug> make(const QByteArray &ini)
    {
        // The same name each time, so a second make() in a test replaces the earlier settings.
        QFile f(dir.filePath(QStringLiteral("debugger.vyn")));
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        // The log paths lie in the temporary folder too, so the save button writes nothing outside
        // it.
        paths = {{QStringLiteral("DEBUG_CONFIG_PATH"), f.fileName()},
                 {QStringLiteral("TEXT_LOG_PATH"), dir.filePath(QStringLiteral("text.log"))},
                 {QStringLiteral("SQL_LOG_PATH"), dir.filePath(QStringLiteral("sql.log"))}};
        return std::make_unique<TAppDebug>(&paths);
    }

    // Splitting an empty pane gives a list with one empty string, not an empty list; tests for an
    // empty pane therefore look at the plain text.
    static QStringList textLines(const TAppDebug &d) { return d.Okno()->meDebug->toPlainText().split(u'\n'); }
    static QStringList sqlLines(const TAppDebug &d) { return d.Okno()->meSql->toPlainText().split(u'\n'); }
    // The marker "<missing>" tells a file that was not created from one that exists and is empty.
    QString read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
    }

    // Deleted with its files when the fixture goes, so no INI file or log passes from one test to
    // the next.
    QTemporaryDir dir;
    std::map<QString, QString> paths;
};

TEST_F(DebugService, SwitchesDecideWhichPaneGetsALine)
{
    // AllowSqlDebug is left out, which counts as off: the SQL line goes nowhere, while the text
    // pane holds its opening line "Test kodu" and then "tekst".
    auto d = make("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\n");
    EXPECT_TRUE(d->IsDebug());
    ASSERT_NE(d->Okno(), nullptr);
    EXPECT_TRUE(d->Okno()->isVisible());
    EXPECT_EQ(d->Okno()->pcDbg->currentIndex(), 1);
    d->Wpisz(QStringLiteral("tekst"));
    d->WpiszSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_EQ(textLines(*d), QStringList({QStringLiteral("Test kodu"), QStringLiteral("tekst")}));
    EXPECT_TRUE(d->Okno()->meSql->toPlainText().isEmpty());

    // The value "yes" in lower case does not switch the text pane on, so only the opening line
    // stands there. That line appears whatever the switch says.
    d = make("[DEBUG]\nAllowDebug=Yes\nAllowSqlDebug=Yes\nAllowTextDebug=yes\n");
    d->Wpisz(QStringLiteral("tekst"));
    d->WpiszSql(QStringLiteral("SELECT 1"));
    EXPECT_EQ(textLines(*d), QStringList{QStringLiteral("Test kodu")});
    EXPECT_EQ(sqlLines(*d), QStringList{QStringLiteral("SELECT 1")});
}

TEST_F(DebugService, DebuggingOffWritesNothingAnywhere)
{
    // Debugging stays off for "No", for "YES" in the wrong case and for a missing section. The
    // switch then reads "No" in the first two cases and is empty in the third.
    struct Case
    {
        const char *ini;
        QString allowDebug;
    } cases[] = {
        {"[DEBUG]\nAllowDebug=No\nAllowTextDebug=Yes\nAllowSqlDebug=Yes\nAllowOutputDebugString=Yes\n", "No"},
        {"[DEBUG]\nAllowDebug=YES\nAllowTextDebug=Yes\n", "No"},
        {"[INNE]\nAllowDebug=Yes\n", ""},
    };
    for (const Case &c : cases) {
        auto d = make(c.ini);
        EXPECT_FALSE(d->IsDebug()) << c.ini;
        EXPECT_EQ(d->Okno(), nullptr);
        EXPECT_EQ(d->Przelacznik(QStringLiteral("AllowDebug")), c.allowDebug) << c.ini;
        // Empty even where the file says Yes: with the main switch off, the other switches are not
        // taken over.
        EXPECT_EQ(d->Przelacznik(QStringLiteral("AllowTextDebug")), QString());
        // With no window to write to, these calls must simply return, also for a null map.
        d->Wpisz(QStringLiteral("x"));
        d->MapD(QStringLiteral("x"), nullptr);
    }
    // A path to a file that does not exist and a null path map both have to end with debugging
    // off.
    paths = {{QStringLiteral("DEBUG_CONFIG_PATH"), dir.filePath(QStringLiteral("missing.vyn"))}};
    TAppDebug missing(&paths);
    EXPECT_FALSE(missing.IsDebug());
    TAppDebug noPaths(nullptr);
    EXPECT_FALSE(noPaths.IsDebug());
}

TEST_F(DebugService, TimeAndDatePrefixes)
{
    // Milliseconds follow the seconds after a colon, and " | " parts each prefix from the text.
    // With both prefixes on, the date comes first.
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d \\| linia$"));
    const QRegularExpression dateTime(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\| \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d \\| linia$"));
    const QRegularExpression date(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\| linia$"));

    auto d = make("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\nAllowTimeWrite=Yes\nAllowDateWrite=No\n");
    d->Wpisz(QStringLiteral("linia"));
    EXPECT_TRUE(time.match(textLines(*d).last()).hasMatch()) << textLines(*d).last().toStdString();

    d = make("[DEBUG]\nAllowDebug=Yes\nAllowSqlDebug=Yes\nAllowTimeWrite=Yes\nAllowDateWrite=Yes\n");
    d->WpiszSql(QStringLiteral("linia"));
    EXPECT_TRUE(dateTime.match(sqlLines(*d).last()).hasMatch()) << sqlLines(*d).last().toStdString();

    // No pane is switched on here; Opcje returns the prefixed line directly, so the format can be
    // checked without one.
    d = make("[DEBUG]\nAllowDebug=Yes\nAllowDateWrite=Yes\n");
    EXPECT_TRUE(date.match(d->Opcje(QStringLiteral("linia"))).hasMatch());
}

TEST_F(DebugService, LabelledBlocksAndMapDumps)
{
    auto d = make("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\nAllowSqlDebug=Yes\n");
    // Removes the opening line, so the comparison below covers only the labelled blocks.
    d->Okno()->WyczyscText();
    // A label is followed by a row of dashes, and empty content adds no line. The second call,
    // with neither label nor content, writes nothing.
    d->TextD(QStringLiteral("Mapa1"), QString());
    d->TextD(QString(), QString());
    EXPECT_EQ(d->Okno()->meDebug->toPlainText(), QStringLiteral("Mapa1\n-----"));

    // Given as B, A but dumped as A, B, since std::map keeps its keys sorted.
    const std::map<QString, QString> map{{QStringLiteral("B"), QStringLiteral("2")},
                                         {QStringLiteral("A"), QStringLiteral("1")}};
    EXPECT_EQ(TAppDebug::Map2String(&map), QStringLiteral("A = 1 \r\nB = 2 \r\n"));
    const std::map<QString, QString> empty;
    EXPECT_EQ(TAppDebug::Map2String(&empty), QStringLiteral("[EMPTY]"));
    EXPECT_EQ(TAppDebug::Map2String(nullptr), QStringLiteral("[NULL]"));

    d->SqlD(QStringLiteral("Wstaw"), &map);
    // The space before each line end of the dump survives in the pane, hence "A = 1 ". The last
    // line end leaves no empty line behind.
    EXPECT_EQ(sqlLines(*d),
              QStringList({QStringLiteral("Wstaw"), QStringLiteral("-----"), QStringLiteral("A = 1 "),
                           QStringLiteral("B = 2 ")}));
}

TEST_F(DebugService, SecretsAreMaskedInDumpsAndLines)
{
    // DBHASLO and PI_SMTP_PASS show that a key may have more around the secret word and is still
    // masked; KOD keeps its value.
    const std::map<QString, QString> map{{QStringLiteral("HASLO"), QStringLiteral("tajne1")},
                                         {QStringLiteral("DBHASLO"), QStringLiteral("tajne2")},
                                         {QStringLiteral("PASSWORD"), QStringLiteral("tajne3")},
                                         {QStringLiteral("PI_SMTP_PASS"), QStringLiteral("tajne4")},
                                         {QStringLiteral("KOD"), QStringLiteral("jan")}};
    EXPECT_EQ(TAppDebug::Map2String(&map),
              QStringLiteral("DBHASLO = ***** \r\nHASLO = ***** \r\nKOD = jan \r\n"
                             "PASSWORD = ***** \r\nPI_SMTP_PASS = ***** \r\n"));

    // The doubled quote in 'ab''c' belongs to the value, so masking must not stop there. The
    // INSERT finds the value by position: HASLO is the first column, so the first value is hidden,
    // and the comma inside 'abc,d' must not count as a separator.
    struct Case
    {
        const char *line, *masked;
    } cases[] = {
        {"UPDATE UZYTKOWNICY SET HASLO = 'ab''c', KOD = 'jan' WHERE ID = 1",
         "UPDATE UZYTKOWNICY SET HASLO = *****, KOD = 'jan' WHERE ID = 1"},
        {"USER=SYSDBA:PASSWORD=masterkey:DB_PATH=x", "USER=SYSDBA:PASSWORD=*****:DB_PATH=x"},
        {"INSERT INTO UZYTKOWNICY ( HASLO, ID, KOD ) VALUES ( 'abc,d', 7, 'jan' )",
         "INSERT INTO UZYTKOWNICY ( HASLO, ID, KOD ) VALUES ( '*****' , 7, 'jan' )"},
        {"SELECT KOD FROM UZYTKOWNICY WHERE ID = 3", "SELECT KOD FROM UZYTKOWNICY WHERE ID = 3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TAppDebug::UkryjTajne(QString::fromUtf8(c.line)), QString::fromUtf8(c.masked)) << c.line;

    auto d = make("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\nAllowSqlDebug=Yes\nAllowOutputDebugString=Yes\n");
    // Static, because a Qt message handler is a plain function pointer and its lambda cannot
    // capture a local. It is cleared next, since it keeps its content when the test is repeated in
    // one process.
    static QStringList output;
    output.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { output << m; });
    d->MapD(QStringLiteral("Dane"), &map);
    d->WpiszSql(QString::fromUtf8(cases[0].line));
    // The normal handler comes back before the checks, so later messages do not land in the list.
    qInstallMessageHandler(previous);
    const QString all = d->Okno()->meDebug->toPlainText() + d->Okno()->meSql->toPlainText() + output.join(u'\n');
    for (const char *secret : {"tajne1", "tajne2", "tajne3", "tajne4", "ab''c"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(secret))) << secret;
    // Shows that the dump was really written; without it, empty outputs would pass the checks for
    // secrets.
    EXPECT_TRUE(all.contains(QStringLiteral("KOD = jan")));
}

TEST_F(DebugService, OutputDebugStringOnlyWhenSwitchedOn)
{
    static QStringList output;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { output << m; });
    for (const char *value : {"No", "Yes"}) {
        output.clear();
        auto d =
            make(QByteArray("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\nAllowOutputDebugString=") + value + "\n");
        d->Wpisz(QStringLiteral("na zewnątrz"));
        // Compares two truth values, so the line must be present for "Yes" and absent for "No".
        // The pane gets it both times.
        EXPECT_EQ(output.contains(QStringLiteral("na zewnątrz")), QByteArray(value) == "Yes") << value;
        EXPECT_EQ(textLines(*d).last(), QStringLiteral("na zewnątrz"));
    }
    qInstallMessageHandler(previous);
}

TEST_F(DebugService, SaveButtonOverwritesBothLogs)
{
    auto d = make("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\nAllowSqlDebug=Yes\n");
    d->Wpisz(QStringLiteral("pierwsza"));
    d->WpiszSql(QStringLiteral("SELECT 1"));
    d->Okno()->sbDodajClick();
    EXPECT_EQ(read(QStringLiteral("text.log")), QStringLiteral("Test kodu\npierwsza\n"));
    EXPECT_EQ(read(QStringLiteral("sql.log")), QStringLiteral("SELECT 1\n"));

    // The second save holds SELECT 1 once and then SELECT 2: the whole pane is written over the
    // old file, not added to its end.
    d->WpiszSql(QStringLiteral("SELECT 2"));
    d->Okno()->sbDodajClick();
    EXPECT_EQ(read(QStringLiteral("sql.log")), QStringLiteral("SELECT 1\nSELECT 2\n"));

    // After clearing, the save must leave empty files rather than keep the old text or remove
    // them.
    d->Okno()->sbCzyscClick();
    d->Okno()->sbDodajClick();
    EXPECT_EQ(read(QStringLiteral("text.log")), QString());
    EXPECT_EQ(read(QStringLiteral("sql.log")), QString());

    // Hidden, the window still takes lines; collapsing keeps the title bar only.
    d->Okno()->sbKolumnyClick();
    EXPECT_FALSE(d->Okno()->isVisible());
    d->Wpisz(QStringLiteral("ukryte"));
    // The clearing above also removed the opening line, so the new line stands alone.
    EXPECT_EQ(d->Okno()->meDebug->toPlainText(), QStringLiteral("ukryte"));
}

}   // namespace
