// SPDX-License-Identifier: GPL-3.0-or-later
// Attachments of a record end to end: versions numbered by the database, the list view, the
// newest version's bytes in the binaries database found by record, deleting the newest version,
// a write the binaries database refuses leaving nothing behind, and the record's deletion taking
// everything with it.
#include "FbScript.h"
#include "db/RowHeldElsewhere.h"
#include "Sysdict2Support.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QBuffer>

using namespace sysdict2;

namespace {

const QString kMi = QStringLiteral("MI");
const QString kRecord = QStringLiteral("ID_REKORDU");

class Attachments : public SysTest
{
protected:
    // A new version of the record's document `header` (a new document when 0); its id.
    static int attach(int record, const QByteArray &bytes, int header = 0)
    {
        QByteArray held = bytes;
        QBuffer in(&held);
        in.open(QIODevice::ReadOnly);
        TAppMapa params{{kMi, QString::number(IDX("MI_KMP"))}, {kRecord, QString::number(record)}};
        if (header > 0)
            params[QStringLiteral("ID_ZNG")] = QString::number(header);
        return AppLog::ZapiszZalacznik(0, params, &in);
    }
    static int headerOf(int version)
    {
        return value(QStringLiteral("SELECT FK_ZLC_ZNG FROM ZALACZNIKI WHERE ID = %1").arg(version)).toInt();
    }
    // The record's versions in the list view: "ID:WERSJA:NAJNOWSZY" by ID.
    static QStringList listed(int record)
    {
        QStringList rows;
        TvynView *view = AppIF->Views.Val(IDX("MI_ZLC"));
        TvynRecordSet set;
        view->SelectRecordSet(&set, QStringLiteral(" WHERE MI = %1 AND ID_REKORDU = %2").arg(IDX("MI_KMP")).arg(record),
                              QStringLiteral("ID"), true);
        for (const TvynRecord &r : set)
            rows << r.at(QStringLiteral("ID")) + u':' + r.at(QStringLiteral("WERSJA")) + u':'
                    + r.at(QStringLiteral("NAJNOWSZY"));
        return rows;
    }
    static QByteArray newest(int record)
    {
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        return AppLog::GetDataStream(&out, record, IDX("MI_KMP")) == 1 ? out.data() : QByteArray("<brak>");
    }
    static QString pair(int a, int b) { return QString::number(a) + u':' + QString::number(b); }
};

TEST_F(Attachments, VersionsListingNewestAndDeletingTheNewest)
{
    const int v1 = attach(1, "umowa v1");
    ASSERT_GT(v1, 0);
    const int header = headerOf(v1);
    const int v2 = attach(1, "umowa v2", header);
    ASSERT_GT(v2, v1);
    EXPECT_EQ(listed(1), QStringList({pair(v1, 1) + QStringLiteral(":0"), pair(v2, 2) + QStringLiteral(":1")}));
    EXPECT_EQ(newest(1), QByteArray("umowa v2"));
    EXPECT_EQ(value(QStringLiteral("SELECT WLASCICIEL || '|' || ID_WLASCICIELA || '|' || WYSWIETL || '|' || PRYWATNY "
                                   "FROM V_ZALACZNIKI WHERE ID = %1")
                        .arg(v2))
                  .toString(),
              QStringLiteral("JKOWALSKI|5|0|0"));
    // Both versions' bytes are kept in the binaries database under the record.
    EXPECT_EQ(binValue(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM BINARIA WHERE MI = 1 "
                                      "AND ID_REKORDU = 1 ORDER BY ID)"))
                  .toString(),
              QString::number(v1) + u',' + QString::number(v2));

    // Deleting the newest version hands the mark back to the one before; the next version follows it.
    ASSERT_EQ(AppIF->Tables.Val(IDX("MI_ZLC"))->DeletePk(QString::number(v2)), 1);
    ASSERT_EQ(AppLog::UsunPlikBinarny(v2), v2);
    EXPECT_EQ(listed(1), QStringList({pair(v1, 1) + QStringLiteral(":1")}));
    EXPECT_EQ(newest(1), QByteArray("umowa v1"));
    const int v3 = attach(1, "umowa v3", header);
    EXPECT_EQ(listed(1), QStringList({pair(v1, 1) + QStringLiteral(":0"), pair(v3, 2) + QStringLiteral(":1")}));
    EXPECT_EQ(newest(1), QByteArray("umowa v3"));
}

// The bytes refused by the binaries database: a row left there under the key the next version takes
// (the main database restored behind it), held meanwhile by another workstation.
TEST_F(Attachments, BytesRefusedByTheBinariesDatabaseLeaveNoVersionOrHeader)
{
    vyn::fb::FbAttachment bin = TestDatabase::instance().companion();
    const QString next = value(QStringLiteral("SELECT GEN_ID(G_ZLC_ID, 0) + 1 FROM RDB$DATABASE")).toString();
    {
        vyn::fb::FbTransaction left(bin);
        ASSERT_TRUE(bin.execute(left,
                                QStringLiteral("INSERT INTO BINARIA (ID, MI, ID_REKORDU, DANE) VALUES (%1, 1, "
                                               "0, 'pozostawione')")
                                    .arg(next)))
            << bin.lastError().toString().toStdString();
        ASSERT_TRUE(left.commit());
    }
    vyn::fb::FbConnectParams elsewhere = TestDatabase::instance().params();
    elsewhere.database = vyn::fb::companionDatabasePath(elsewhere.database);
    vyn::fb::FbAttachment other;
    ASSERT_TRUE(other.attach(elsewhere)) << other.lastError().toString().toStdString();
    const int headers = count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI"));
    const int versions = count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
    {
        const vyn::test::RowHeldElsewhere held(other, QStringLiteral("BINARIA"), QStringLiteral("ID = ") + next);
        EXPECT_EQ(attach(666, "odrzucone"), 0);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI")), headers);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), versions);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID_REKORDU = 666")).toInt(), 0);
    QBuffer kept;
    kept.open(QIODevice::ReadWrite);
    EXPECT_EQ(AppLog::ZapiszBin(next.toInt(), &kept), next.toInt());
    EXPECT_EQ(kept.data(), QByteArray("pozostawione"));
    EXPECT_EQ(binValue(QStringLiteral("SELECT MI || '|' || ID_REKORDU FROM BINARIA WHERE ID = ") + next).toString(),
              QStringLiteral("1|0"));

    // A version of a document that does not exist is refused (the server's refusal is told in Polish)
    // before any byte is stored.
    const int bytes = binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA")).toInt();
    EXPECT_EQ(attach(3, "bez dokumentu", 987654), 0);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Pole ewidencji „zalaczniki” musi mieć wartość."));
    messages.clear();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), versions);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA")).toInt(), bytes);
}

TEST_F(Attachments, DeletingTheRecordTakesItsDocumentsAndKeepsTheHistory)
{
    exec(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, OPIS) VALUES (3, 'KMP3', 'magazyn')"));
    for (int document = 0; document < 3; ++document) {
        const int first = attach(3, "a");
        ASSERT_GT(attach(3, "b", headerOf(first)), 0);
    }
    ASSERT_GT(attach(2, "inny rekord"), 0);
    ASSERT_EQ(listed(3).size(), 6);

    // The base's deletion of a record that needs no right (a logic object that names no right is
    // refused to everyone).
    struct Stanowiska : TLog
    {
        Stanowiska() : TLog(IDX("MI_KMP")) { UstawPrawa(BezPrawa); }
    } workstations;
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    ASSERT_EQ(workstations.UsunRekord(QStringLiteral("3"), &params), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE MI = 1 AND ID_REKORDU = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE MI = 1 AND ID_REKORDU = 3")), 0);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE MI = 1 AND ID_REKORDU = 3")).toInt(), 0);
    EXPECT_EQ(newest(2), QByteArray("inny rekord"));
    EXPECT_EQ(value(QStringLiteral("SELECT KOD_REKORDU || '|' || STATUS_ZMIANY || '|' || OPIS FROM HISTORIA "
                                   "WHERE MI = 1 AND ID_REKORDU = 3"))
                  .toString(),
              QStringLiteral("KMP3|2|magazyn"));
}

}   // namespace
