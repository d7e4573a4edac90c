// SPDX-License-Identifier: GPL-3.0-or-later
// Binary contents in the binaries database, attachments of records and blob columns.
#include "FbQuery.h"
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace logtest;

namespace {

class Attachments : public LogTest
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // MI/ID_REKORDU/ZDJECIE_ASORTYMENTU/FORMAT of the bytes of the id.
    static QString columnsOf(int id)
    {
        return bin(QStringLiteral("MI || '/' || ID_REKORDU || '/' || ZDJECIE_ASORTYMENTU || '/' || FORMAT"), id)
            .toString();
    }
    static TAppMapa ownerMap(const char *mi, const char *idRekordu)
    {
        return {{QStringLiteral("MI"), QLatin1String(mi)}, {QStringLiteral("ID_REKORDU"), QLatin1String(idRekordu)}};
    }
    static QVariant bin(const QString &column, int id)
    {
        return binValue(QStringLiteral("SELECT %1 FROM BINARIA WHERE ID = %2").arg(column).arg(id));
    }
    // No transaction of the binaries back-end is left open.
    static bool binIdle() { return !AppDM->DbTBin->getTransaction().isActive(); }

    QTemporaryDir dir;
};

TEST_F(Attachments, AddReplaceAndKeepTheStoredFormat)
{
    EXPECT_EQ(AppLog::DodajPlikBinarny(7001, file(QStringLiteral("a.png"), "pierwszy"), 186, 12, 1, 4), 7001);
    EXPECT_EQ(bin(QStringLiteral("DANE"), 7001).toByteArray(), QByteArray("pierwszy"));
    EXPECT_EQ(columnsOf(7001), QStringLiteral("186/12/1/4"));

    EXPECT_EQ(AppLog::DodajPlikBinarny(7001, file(QStringLiteral("b.bin"), "drugi"), -1, 13, -1, -1), 7001);
    EXPECT_EQ(bin(QStringLiteral("DANE"), 7001).toByteArray(), QByteArray("drugi"));
    EXPECT_EQ(columnsOf(7001), QStringLiteral("186/13/1/4"));

    EXPECT_EQ(AppLog::DodajPlikBinarny(7002, dir.filePath(QStringLiteral("brak.txt")), 1, 1, 0, 0), 0);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = 7002")).toInt(), 0);

    EXPECT_EQ(AppLog::UsunPlikBinarny(7001), 7001);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = 7001")).toInt(), 0);
    EXPECT_EQ(AppLog::UsunPlikBinarny(7001), 7001);   // no row: still done
    EXPECT_TRUE(binIdle());
}

TEST_F(Attachments, OneMegabyteRoundTripsByteExact)
{
    QByteArray bytes(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(1234);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    ASSERT_EQ(AppLog::DodajPlikBinarny(7010, file(QStringLiteral("duzy.bin"), bytes), 186, 1, 0, 0), 7010);

    const QString out = dir.filePath(QStringLiteral("kopia.bin"));
    file(QStringLiteral("kopia.bin"), "stara zawartość");
    EXPECT_EQ(AppLog::ZapiszBin(7010, out), 7010);
    EXPECT_TRUE(read(out) == bytes);

    QByteArray held("ab");
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(2);
    EXPECT_EQ(AppLog::ZapiszBin(7010, &buffer), 7010);
    EXPECT_EQ(buffer.pos(), 0);
    EXPECT_TRUE(held == QByteArray("ab") + bytes);
    EXPECT_TRUE(binIdle());

    // An id without a row writes nothing.
    const QString none = dir.filePath(QStringLiteral("brak.bin"));
    EXPECT_EQ(AppLog::ZapiszBin(7999, none), -1);
    EXPECT_FALSE(QFile::exists(none));
    QBuffer empty;
    EXPECT_EQ(AppLog::ZapiszBin(7999, &empty), -1);
    EXPECT_TRUE(binIdle());
}

TEST_F(Attachments, VersionsUnderOneHeaderAndTheNewestIsLoaded)
{
    const TAppMapa owner = ownerMap("186", "77");
    const QByteArray first("wersja 1");
    const int v1 = saveAttachment(0, owner, first);
    ASSERT_GT(v1, 0);
    const int header = value(QStringLiteral("SELECT FK_ZLC_ZNG FROM ZALACZNIKI WHERE ID = %1").arg(v1)).toInt();
    EXPECT_EQ(value(QStringLiteral("SELECT MI || '/' || ID_REKORDU FROM ZALACZNIKI_NAGLOWKI WHERE ID = %1").arg(header))
                  .toString(),
              QStringLiteral("186/77"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT FK_UZT || '/' || UZT_ID || '/' || NOWY FROM ZALACZNIKI WHERE ID = %1").arg(v1))
            .toString(),
        UserId + QStringLiteral("/0/0"));
    EXPECT_EQ(bin(QStringLiteral("DANE"), v1).toByteArray(), first);
    EXPECT_EQ(bin(QStringLiteral("MI || '/' || ID_REKORDU"), v1).toString(), QStringLiteral("186/77"));

    TAppMapa again = owner;
    again[QStringLiteral("ID_ZNG")] = QString::number(header);
    const QByteArray second("wersja 2");
    const int v2 = saveAttachment(0, again, second);
    ASSERT_GT(v2, v1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE MI = 186 AND ID_REKORDU = 77")), 1);

    QBuffer loaded;
    EXPECT_EQ(AppLog::GetDataStream(&loaded, 77, 186), 1);
    EXPECT_EQ(loaded.data(), second);

    // New bytes for an existing version.
    const QByteArray third("wersja 2 poprawiona");
    EXPECT_EQ(saveAttachment(v2, owner, third), v2);
    EXPECT_EQ(bin(QStringLiteral("DANE"), v2).toByteArray(), third);

    QByteArray untouched("bez zmian");
    QBuffer nothing(&untouched);
    nothing.open(QIODevice::ReadWrite);
    EXPECT_EQ(AppLog::GetDataStream(&nothing, 78, 186), 0);
    EXPECT_EQ(untouched, QByteArray("bez zmian"));
    EXPECT_TRUE(binIdle());
}

TEST_F(Attachments, FailedBytesLeaveNeitherVersionNorHeader)
{
    const int headers = count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI"));
    const int versions = count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
    QBuffer unreadable;   // never opened: its bytes cannot be read
    const TAppMapa owner = ownerMap("186", "88");
    EXPECT_EQ(AppLog::ZapiszZalacznik(0, owner, &unreadable), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI")), headers);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), versions);
    EXPECT_EQ(AppLog::ZapiszZalacznik(987654, owner, &unreadable), 0);

    // Without an owner the message is shown and the database refuses the header unseen.
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(saveAttachment(0, {}, "x"), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" AppLog::ZapiszZalacznik - Brak wymaganych parametów")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI")), headers);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), versions);
    EXPECT_TRUE(binIdle());
}

// Record 99013 of MI 186 makes the commit of the main database fail (sql/020_failing_commit.sql)
// once the bytes are already stored.
TEST_F(Attachments, FailedCommitRemovesTheStoredBytes)
{
    const int headers = count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI"));
    const int versions = count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(saveAttachment(0, ownerMap("186", "99013"), "zawartość"), 0);
    // The test's own commit refusal has no sentence of its own: the server-error text.
    EXPECT_EQ(messages.texts(), QStringList{serverError("-836/335544517")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI")), headers);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), versions);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE MI = 186 AND ID_REKORDU = 99013")).toInt(),
              0);
    EXPECT_TRUE(binIdle());
}

TEST_F(Attachments, BlobColumnsToFileAndFromText)
{
    ASSERT_EQ(AppLog::DodajPlikBinarny(7020, file(QStringLiteral("c.txt"), "zawartość pliku"), 1, 1, 0, 0), 7020);
    vyn::fb::FbQuery query(vyn::fb::FbTransaction(*AppDM->AppDbBin, vyn::fb::FbTransactionMode::ReadOnly),
                           QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = 7020"));
    ASSERT_TRUE(query.open());
    const QString out = dir.filePath(QStringLiteral("pole.bin"));
    EXPECT_EQ(AppLog::SaveBlobFieldToFile(&query, QStringLiteral("DANE"), out), 1);
    EXPECT_EQ(read(out), QByteArray("zawartość pliku"));
    EXPECT_EQ(AppLog::SaveBlobFieldToFile(&query, QStringLiteral("BRAK"), out), 0);

    const TAppMapa owner = ownerMap("5001", "1");
    const int version = saveAttachment(0, owner, "-");
    ASSERT_GT(version, 0);
    const QString text = QStringLiteral("[Układ]\nkolumny=Zażółć;Gęślą");
    EXPECT_EQ(AppLog::UpdateBlobString(QStringLiteral("ZALACZNIKI"), QStringLiteral("PLIK_INI"),
                                       QString::number(version), text),
              1);
    ASSERT_EQ(AppDM->DbT->CommitTrans(), 1);   // the caller decides
    EXPECT_EQ(value(QStringLiteral("SELECT PLIK_INI FROM ZALACZNIKI WHERE ID = %1").arg(version)).toString(), text);

    for (const auto &[column, id] : {std::pair{QStringLiteral("PLIK_INI = NULL, KOD"), QString::number(version)},
                                     std::pair{QStringLiteral("PLIK_INI"), QStringLiteral("1 OR 1=1")}})
        EXPECT_EQ(AppLog::UpdateBlobString(QStringLiteral("ZALACZNIKI"), column, id, QStringLiteral("x")), 0);
}

// A read the binaries database refuses (its user has no rights on BINARIA) leaves no transaction open.
TEST_F(Attachments, RefusedReadLeavesNoTransactionOpen)
{
    ASSERT_EQ(AppLog::DodajPlikBinarny(7040, file(QStringLiteral("d.txt"), "dane"), 1, 1, 0, 0), 7040);
    TvynDbTechIBC &dbt = *AppDM->DbTBin;
    const QString user = dbt.User;
    const auto reconnect = qScopeGuard([&] {
        dbt.User = user;
        EXPECT_EQ(dbt.Connect(), 0);
    });
    dbt.User = QStringLiteral("BEZ_PRAW");
    ASSERT_EQ(dbt.Connect(), 0);
    const QString out = dir.filePath(QStringLiteral("odmowa.bin"));
    EXPECT_EQ(AppLog::ZapiszBin(7040, out), -1);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(binIdle());
}

}   // namespace
