// SPDX-License-Identifier: GPL-3.0-or-later
// The registry action FAST_REPORT_EXPORT: the format table, the dialog switch, failed writes
// and the e-mail road.
#include "ViewsTestSupport.h"
#include "Paths.h"

#include "Report.h"
#include "ReportExport.h"
#include "uLog.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vyn::report;

namespace {

// Takes the place of the e-mail logic object in AppIF->Logs and keeps what the action passed, so
// the mail test can check it after the call has returned.
class FakeMail : public TLog
{
public:
    FakeMail() : TLog(-1) {}

    int Dodaj(TAppMapa *params, TAppMapa *values, QWidget *) override
    {
        ++calls;
        // Copied by value, so the test can read the attachment path once the call is over.
        lastParams = *params;
        valuesEmpty = values && values->empty();
        // Looked up during the call because the file is gone by the time run() returns. The
        // count() check keeps at() away from a missing key.
        attachmentThere = QFile::exists(
            params->count(QStringLiteral("_ZALACZNIK")) ? params->at(QStringLiteral("_ZALACZNIK")) : QString());
        return 1;
    }

    int calls = 0;
    TAppMapa lastParams;
    bool valuesEmpty = false;
    bool attachmentThere = false;
};

// Holds one prepared report, a temporary folder and a replaced export dialog. Tests set
// dialogAnswer, call run() and then look at dialogs and at the files in dir.
class FastReportExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        views_test::prepare();
        Page page;
        Band band;
        band.name = QStringLiteral("Tytul");
        band.kind = BandKind::ReportTitle;
        band.height = 30;
        Memo memo;
        memo.name = QStringLiteral("Tekst");
        memo.width = 300;
        memo.height = 30;
        // The text begins with the plain letters "Za", which the format table below looks for at
        // the start of the text and CSV files.
        memo.text = QStringLiteral("Zażółć gęślą jaźń");
        band.memos << memo;
        page.bands << band;
        report.addPage(page);
        report.prepare();
        // The replacement notes the proposed name before overwriting it with dialogAnswer. An
        // empty dialogAnswer returns false, which is how a test cancels the dialog.
        previousDialog = setExportDialogFunction([this](ReportExporter &writer, QString &fileName, QWidget *) {
            dialogs << qMakePair(writer.code(), fileName);
            fileName = dialogAnswer;
            return !dialogAnswer.isEmpty();
        });
    }

    // The replacement captures this fixture, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { setExportDialogFunction(previousDialog); }

    // The action's answer for these values (REPORT = report unless `object` is given).
    bool run(const QList<QPair<QString, QVariant>> &values, QObject *object = nullptr, bool withReport = true)
    {
        // A new parameter object for every call, so a key set in one run cannot leak into the
        // next.
        TvynParametry p;
        // Three situations are possible: the fixture's report, some other QObject under the same
        // key, or no REPORT entry at all when withReport is false.
        if (withReport)
            p.Obiekty.Ins(QStringLiteral("REPORT"), object ? object : &report);
        for (const auto &[key, value] : values)
            p.InsOvr(key, value);
        const QVariant result = action.Action(&p);
        // The type is checked separately because toBool() would also turn a number or a string
        // into a bool.
        EXPECT_EQ(result.typeId(), QMetaType::Bool);
        return result.toBool();
    }

    QString file(const QString &name) const { return dir.filePath(name); }

    // A file that cannot be opened gives an empty array, so a comparison with a signature such as
    // "%PDF" fails instead of passing by accident.
    static QByteArray head(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(32) : QByteArray();
    }

    QTemporaryDir dir;
    Report report;
    TvynFastReportExport action;
    // One entry per opened dialog: the exporter's code and the file name proposed to the user,
    // before the answer replaces it.
    QList<QPair<int, QString>> dialogs;
    QString dialogAnswer;
    ExportDialogFunction previousDialog;
};

}   // namespace

TEST_F(FastReportExportTest, FormatIsACodeOrAnExactNameWithPdfByDefault)
{
    EXPECT_EQ(action.FormatCodes.Size(), 15u);
    // The 0 is the value returned for an unknown name, so a lost XLS entry would show up as 0
    // against 8.
    EXPECT_EQ(action.FormatCodes.Val(QStringLiteral("XLS"), 0), 8);

    struct Case
    {
        QVariant format;   // invalid: absent
        bool result;
        // Empty for the refused formats, where no file exists and the field is not read.
        QByteArray begins;
    };
    // A code may come as a number or as digits in a string: 5 and "5" both give a PDF, 0 and "0"
    // are both refused. Names must match in letter case, so "pdf" writes nothing although PDF is
    // the default.
    const Case cases[] = {
        {QVariant(), true, "%PDF"},
        {5, true, "%PDF"},
        {QStringLiteral("5"), true, "%PDF"},
        {QStringLiteral("pdf"), false, {}},
        {QStringLiteral("SIMPLE_TXT"), true, "Za"},
        {1, true, "Za"},
        {QStringLiteral("CSV"), true, "Za"},
        {0, false, {}},
        {QStringLiteral("0"), false, {}},
        {2, false, {}},
        {QStringLiteral("TXT"), false, {}},
        {14, false, {}},
        {QStringLiteral("TIFF"), false, {}},
        {99, false, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Every case gets its own file, wynik1.dat, wynik2.dat and so on, so a file left by an
        // earlier case cannot satisfy the existence check. The neutral suffix leaves the choice of
        // format to FORMAT alone.
        const QString target = file(QStringLiteral("wynik%1.dat").arg(++n));
        QList<QPair<QString, QVariant>> values{{QStringLiteral("SHOW_DIALOG"), 0},
                                               {QStringLiteral("FILE_NAME"), target}};
        // The key is left out for the first case, which tests an absent FORMAT and not an invalid
        // value under it.
        if (c.format.isValid())
            values << qMakePair(QStringLiteral("FORMAT"), c.format);
        EXPECT_EQ(run(values), c.result) << qPrintable(c.format.toString());
        // Compared with the expected result in both directions: a refused format must also leave
        // no file behind.
        EXPECT_EQ(QFile::exists(target), c.result) << qPrintable(c.format.toString());
        if (c.result) {
            EXPECT_TRUE(head(target).startsWith(c.begins)) << qPrintable(c.format.toString());
        }
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(FastReportExportTest, ReportMustBeTheEnginesReport)
{
    QObject other;
    const QList<QPair<QString, QVariant>> values{{QStringLiteral("SHOW_DIALOG"), 0},
                                                 {QStringLiteral("FILE_NAME"), file(QStringLiteral("a.pdf"))}};
    EXPECT_FALSE(run(values, &other));
    EXPECT_FALSE(run(values, nullptr, false));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("a.pdf"))));
    // The same values succeed with the real report, which shows that the two refusals above came
    // from the REPORT entry and not from the name or the switch.
    EXPECT_TRUE(run(values));
}

TEST_F(FastReportExportTest, DialogOpensUnlessSwitchedOff)
{
    dialogAnswer = file(QStringLiteral("z_okna.csv"));
    EXPECT_TRUE(run({{QStringLiteral("FORMAT"), 3}, {QStringLiteral("FILE_NAME"), QStringLiteral("propozycja.csv")}}));
    ASSERT_EQ(dialogs.size(), 1);
    // The dialog receives FILE_NAME as its proposal, but the file is written under the name the
    // dialog gives back.
    EXPECT_EQ(dialogs.first(), qMakePair(3, QStringLiteral("propozycja.csv")));
    EXPECT_TRUE(QFile::exists(dialogAnswer));

    // The print form's road: no file name, the dialog asks and proposes the user's documents
    // folder, never the folder the program runs in.
    dialogs.clear();
    dialogAnswer = file(QStringLiteral("z_menu.pdf"));
    EXPECT_TRUE(run({{QStringLiteral("FORMAT"), 5}}));
    const QString dokumenty = vyn::rtl::documentsFolder();   // one that exists
    EXPECT_EQ(dialogs, (QList<QPair<int, QString>>{{5, QDir(dokumenty).filePath(QStringLiteral("Wydruk.pdf"))}}));
    EXPECT_TRUE(QFile::exists(dialogAnswer));

    // Cancelled: false, nothing written, no message.
    MessageRecorder messages{MessageRecorder::Expecting};
    dialogs.clear();
    // An empty answer makes the replaced dialog return false, as a cancel does.
    dialogAnswer.clear();
    EXPECT_FALSE(run({{QStringLiteral("FORMAT"), 5}, {QStringLiteral("SHOW_DIALOG"), QStringLiteral("1")}}));
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_EQ(messages.count(), 0);

    dialogs.clear();
    // The switch is given here as a bool, elsewhere as 0 or as the string "1". FORMAT is absent,
    // so the default applies.
    EXPECT_TRUE(
        run({{QStringLiteral("SHOW_DIALOG"), false}, {QStringLiteral("FILE_NAME"), file(QStringLiteral("b.pdf"))}}));
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(FastReportExportTest, AFailedWriteAnswersFalseAndSaysWhyAfterADialog)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    // The folder "brak" is not created, so opening the file for writing has to fail.
    const QString missing = file(QStringLiteral("brak/raport.pdf"));
    EXPECT_FALSE(run({{QStringLiteral("SHOW_DIALOG"), 0}, {QStringLiteral("FILE_NAME"), missing}}));
    EXPECT_EQ(messages.count(), 0);   // without a dialog only the log hears of it
    EXPECT_FALSE(QFileInfo::exists(missing));

    // The same impossible path now comes from the dialog, and this time the user must be told.
    dialogAnswer = missing;
    EXPECT_FALSE(run({{QStringLiteral("FORMAT"), QStringLiteral("XLS")}}));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Nie można zapisać pliku")))
        << qPrintable(messages.lastText());
    // Hidden entries are listed too, so a leftover partial file or a newly made "brak" folder
    // would be noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(FastReportExportTest, MailHandsAPdfToTheEmailLogic)
{
    const int n = views_test::id("MI_EML");
    TLog *previous = AppIF->Logs.Val(n);
    // With no logic object under the e-mail number the action must answer false, and it must not
    // fall back to the export dialog.
    AppIF->Logs.InsOvr(n, nullptr);
    EXPECT_FALSE(run({{QStringLiteral("FORMAT"), 15}}));
    EXPECT_TRUE(dialogs.isEmpty());

    FakeMail mail;
    AppIF->Logs.InsOvr(n, &mail);
    // The name MAIL takes the same road as the code 15 used above.
    EXPECT_TRUE(run({{QStringLiteral("FORMAT"), QStringLiteral("MAIL")}}));
    EXPECT_EQ(mail.calls, 1);
    ASSERT_EQ(mail.lastParams.size(), 1u);
    const QString attachment = mail.lastParams.at(QStringLiteral("_ZALACZNIK"));
    EXPECT_EQ(QFileInfo(attachment).fileName(), QStringLiteral("wydruk.pdf"));
    EXPECT_TRUE(mail.attachmentThere);
    EXPECT_TRUE(mail.valuesEmpty);
    EXPECT_FALSE(QFile::exists(attachment));   // gone after the message form closed
    EXPECT_TRUE(dialogs.isEmpty());
    AppIF->Logs.InsOvr(n, previous);
}

TEST_F(FastReportExportTest, RunsByNameThroughTheRegistry)
{
    // The static variable makes the registration happen once per process, even when the test is
    // repeated in the same run.
    static const bool registered = IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    ASSERT_TRUE(registered);
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("REPORT"), &report);
    p.InsOvr(QStringLiteral("SHOW_DIALOG"), 0);
    p.InsOvr(QStringLiteral("FILE_NAME"), file(QStringLiteral("przez_rejestr.pdf")));
    EXPECT_EQ(IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p), QVariant(true));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("przez_rejestr.pdf"))));
}

// A PDF from a print's menu: the dialog proposes the document's title in the user's documents
// folder, made when missing (never the home folder), and the file keeps the title in its
// properties; the title is the one the print hands over, else the report's description.
TEST_F(FastReportExportTest, APdfOfAPrintHasItsTitleAndGoesToTheUsersDocuments)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    // A scope guard restores the environment also when an ASSERT leaves the test early, so later
    // tests do not see the temporary home.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        // A null value means that the variable was not set, so it is removed again and not left
        // behind as an empty one.
        if (configBefore.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configBefore);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    // A user-dirs.dirs file in the configuration folder can name another documents folder.
    // Pointing to an empty place keeps the developer's own setting out of the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    MessageRecorder messages{MessageRecorder::Expecting};
    const struct
    {
        const char *opis;
        const char *description;
        const char *given;   // null: no TITLE handed over
        QString title;
    } cases[] = {
        {"handed over", "Opis szablonu", "Faktura VAT FV 1/2027", QStringLiteral("Faktura VAT FV 1/2027")},
        {"the report's description", "Zamówienie ZO 7", nullptr, QStringLiteral("Zamówienie ZO 7")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opis);
        // Removed before each case, so the action has to make the folder again every time.
        QDir(documents).removeRecursively();
        report.options().description = QString::fromUtf8(c.description);
        QString proposed = c.title;
        // Only the file name loses the slash: "Faktura VAT FV 1/2027" is proposed as "Faktura VAT
        // FV 1_2027.pdf", while the title inside the PDF keeps it.
        proposed.replace(u'/', u'_');
        dialogs.clear();
        // The expected proposal is also the dialog's answer, so one string serves for the
        // comparison and for finding the written file.
        dialogAnswer = QDir(documents).filePath(proposed + QStringLiteral(".pdf"));
        QList<QPair<QString, QVariant>> values{{QStringLiteral("FORMAT"), 5}};
        if (c.given)
            values.append({QStringLiteral("TITLE"), QString::fromUtf8(c.given)});
        EXPECT_TRUE(run(values));
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(dialogs, (QList<QPair<int, QString>>{{5, dialogAnswer}}));
        QFile pdf(dialogAnswer);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // The title is expected as a hexadecimal UTF-16 big-endian string after the byte order
        // mark FEFF. "F" adds 0046 and "ó" adds 00F3, four digits for each code unit.
        QByteArray encoded("/Title <FEFF");
        for (const QChar ch : c.title)
            encoded += QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper();
        // The closing bracket makes the search match the whole title and not just its beginning.
        encoded += '>';
        EXPECT_TRUE(pdf.readAll().contains(encoded));
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Faktura VAT FV 1_2027.pdf"))));
}
