// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks the log's level filter, line layout, redirection to another list, file rotation, file
// permissions and the bounded list. A log line goes to the current list, the log's own or a
// receiver's, and also to log.vyn under the base path. That file is shared by the tests, and a
// newly made log starts it afresh, so several tests build logs in inner scopes to control when the
// next start happens. The helper answers an empty list for a file it cannot open, so a missing
// file shows up as a wrong line count.
QStringList liniePliku(const QString &sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(plik.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(TvynSystemLog, LevelFilterDropsLowerLines)
{
    TvynSystemLog log;
    log.SetPoziomLogowania(TvynSystemLog::plWarning);
    EXPECT_EQ(log.GetPoziomLogowania(), TvynSystemLog::plWarning);
    // The answer is the length of the list after the call. Dropped lines leave it at 0, then the
    // warning makes it 1 and the error 2.
    EXPECT_EQ(log.Debug(QStringLiteral("d")), 0);
    EXPECT_EQ(log.Info(QStringLiteral("i")), 0);
    EXPECT_EQ(log.Warning(QStringLiteral("w")), 1);
    EXPECT_EQ(log.Error(QStringLiteral("e")), 2);
    EXPECT_EQ(log.GetWlasnaLista().Linie().size(), 2);
}

TEST(TvynSystemLog, LineFormat)
{
    TvynSystemLog log;
    // The depth becomes a run of dashes before the text: 3 gives "---", 0 gives none.
    log.SetZaglebienie(3);
    log.Warning(QStringLiteral("ostrzeżenie"));
    log.SetZaglebienie(0);
    log.Info(QStringLiteral("informacja"));
    // A null text is still logged, as a line that ends after the separator.
    log.Error(QString());
    const QStringList linie = log.GetWlasnaLista().Linie();
    ASSERT_EQ(linie.size(), 3);
    // The level is padded to five characters, which is why WARN and INFO are followed by two
    // spaces and ERROR by one.
    const QString czas = QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d \\| ");
    EXPECT_TRUE(QRegularExpression(czas + QStringLiteral("WARN  \\| ---ostrzeżenie$")).match(linie[0]).hasMatch())
        << qPrintable(linie[0]);
    EXPECT_TRUE(QRegularExpression(czas + QStringLiteral("INFO  \\| informacja$")).match(linie[1]).hasMatch())
        << qPrintable(linie[1]);
    EXPECT_TRUE(QRegularExpression(czas + QStringLiteral("ERROR \\| $")).match(linie[2]).hasMatch())
        << qPrintable(linie[2]);

    EXPECT_EQ(TvynSystemLog::PoziomLogowaniaToStr(TvynSystemLog::plDebug), QStringLiteral("DEBUG"));
    // A value outside the enumeration gives an empty name.
    EXPECT_EQ(TvynSystemLog::PoziomLogowaniaToStr(TvynSystemLog::ePoziomLogowania(7)), QString());
}

TEST(TvynSystemLog, RedirectsToAReceiverAndTakesItBack)
{
    TvynSystemLog log;
    log.Debug(QStringLiteral("przed"));
    auto odbiorca = std::make_unique<TvynLogLista>();
    // The receiver already holds one line, so the answer 2 below shows that the count is the
    // receiver's and not that of the log's own list.
    odbiorca->Dodaj(QStringLiteral("istniejąca"), nullptr);
    EXPECT_EQ(log.Przekieruj(odbiorca.get()), nullptr);
    EXPECT_EQ(log.Debug(QStringLiteral("do odbiorcy")), 2);
    // Each redirection answers the receiver it replaces; nullptr stands for the log's own list.
    EXPECT_EQ(log.Przekieruj(nullptr), odbiorca.get());
    log.Debug(QStringLiteral("znów własna"));
    log.Przekieruj(odbiorca.get());
    odbiorca.reset();   // a destroyed receiver is dropped
    // Back in the own list this is the third line, after "przed" and "znów własna".
    EXPECT_EQ(log.Debug(QStringLiteral("po zniszczeniu")), 3);
    EXPECT_EQ(log.GetLista(), &log.GetWlasnaLista());

    QStringList wlasne = log.GetWlasnaLista().Linie();
    // Cuts the prefix: 8 characters of time, 3 of separator, 5 of level and 3 of separator make
    // 19.
    for (QString &linia : wlasne)
        linia = linia.mid(19);
    EXPECT_EQ(wlasne, QStringList({"przed", "znów własna", "po zniszczeniu"}));
}

TEST(TvynSystemLog, WritesThroughToTheLogFile)
{
    const QString sciezka = vyn::rtl::basePath(QStringLiteral("log.vyn"));
    {
        TvynSystemLog log;
        log.SetPoziomLogowania(TvynSystemLog::plInfo);
        log.Debug(QStringLiteral("odrzucona"));
        log.Info(QStringLiteral("pierwsza"));
        // Declared after the log, so it is destroyed first; the log has to let go of it by itself.
        TvynLogLista odbiorca;
        log.Przekieruj(&odbiorca);
        // Redirection changes only the list: this line must reach the file as well.
        log.Error(QStringLiteral("zażółć"));
        EXPECT_EQ(log.GetPlik(), sciezka);
        const QStringList plik = liniePliku(sciezka);   // already there while the log lives
        ASSERT_EQ(plik.size(), 2);
        EXPECT_TRUE(plik[0].endsWith(QStringLiteral("INFO  | pierwsza")));
        EXPECT_TRUE(plik[1].endsWith(QStringLiteral("ERROR | zażółć")));
        // Each line of the file starts with the date and the time.
        const QRegularExpression chwila(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\| "));
        for (const QString &linia : plik)
            EXPECT_TRUE(chwila.match(linia).hasMatch()) << qPrintable(linia);
        EXPECT_TRUE(plik[0].startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd "))));
    }
    TvynSystemLog nowy;   // a new log starts the file afresh
    nowy.Debug(QStringLiteral("nowy"));
    EXPECT_EQ(liniePliku(sciezka).size(), 1);
    EXPECT_EQ(liniePliku(sciezka + QStringLiteral(".1")).size(), 2) << "the previous start's file is kept";
}

// The files of the five previous starts are kept, the newest as log.vyn.1; older ones go.
TEST(TvynSystemLog, KeepsTheLogsOfFivePreviousStarts)
{
    const QString sciezka = vyn::rtl::basePath(QStringLiteral("log.vyn"));
    // Each round ends one log before the next begins. After seven, log.vyn holds start 7, ".1"
    // holds start 6 and so on to ".5" with start 2; start 1 is gone.
    for (int start = 1; start <= 7; ++start) {
        TvynSystemLog log;
        log.Info(QStringLiteral("start %1").arg(start));
    }
    EXPECT_TRUE(liniePliku(sciezka).value(0).endsWith(QStringLiteral("start 7")));
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(
            liniePliku(sciezka + u'.' + QString::number(i)).value(0).endsWith(QStringLiteral("start %1").arg(7 - i)))
            << i;
    EXPECT_FALSE(QFileInfo::exists(sciezka + QStringLiteral(".6")));
}

TEST(TvynSystemLog, TheLogFileIsTheOwnersOnly)
{
    // Failed statements are logged with their values; a file left readable by others is tightened.
    const QString sciezka = vyn::rtl::basePath(QStringLiteral("log.vyn"));
    // The first round starts with no file, the second with one that group and others can read.
    // Removing the file first keeps the rounds independent.
    for (const bool byl : {false, true}) {
        QFile::remove(sciezka);
        if (byl) {
            QFile stary(sciezka);
            ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
            stary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ReadOther);
        }
        TvynSystemLog log;
        log.Error(QStringLiteral("INSERT INTO T (HASLO) VALUES ('x')"));
        // Qt reports the current user's rights in separate User flags beside the Owner ones, so
        // they are masked out before the comparison.
        EXPECT_EQ(QFileInfo(sciezka).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << byl;
    }
}

TEST(TvynSystemLog, OwnListIsBoundedAndSaved)
{
    TvynLogLista lista(3);
    int ilosc = 0;
    // With a limit of 3 the fourth and fifth additions push out "1" and "2", and the answer stays
    // at 3.
    for (int i = 1; i <= 5; ++i)
        ilosc = lista.Dodaj(QString::number(i), nullptr);
    EXPECT_EQ(ilosc, 3);
    EXPECT_EQ(lista.Linie(), QStringList({"3", "4", "5"}));
    EXPECT_EQ(TvynLogLista().Limit(), TvynLogLista::DomyslnyLimit);

    TvynSystemLog log;
    log.Debug(QStringLiteral("a"));
    log.Debug(QStringLiteral("b"));
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("kopia.log"));
    ASSERT_TRUE(log.Zapisz(plik));
    EXPECT_EQ(liniePliku(plik), log.GetWlasnaLista().Linie());
    // The folder "brak" does not exist; saving reports failure and does not create it.
    EXPECT_FALSE(log.Zapisz(katalog.filePath(QStringLiteral("brak/kopia.log"))));
}

}   // namespace
