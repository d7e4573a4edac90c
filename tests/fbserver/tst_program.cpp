// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a database of the server: the login's reasons when a server does not connect,
// records, procedures and attachments, a backup on the server's disk, a row lock between two
// workstations, two programs numbering one kind of document at once, and a server stopped in the
// middle of work, met by the main back-end or by a form reading through the presentation engine's
// connection "MAIN".
#include "ServerSupport.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "FbService.h"
#include "MessageRecorder.h"
#include "SilentServer.h"
#include "uAppKopieZapasowe.h"
#include "uLogCommon.h"
#include "uvynDbEngine.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>


using namespace fbserver;

namespace {

const QString kWersja = QStringLiteral("2.2.3125");   // db/main/system/version_backups.sql
const QString kWspolna = QStringLiteral("WSPOLNA");
const QString kWorker = QStringLiteral("TARVO_NUMBERING_WORKER");

class Program : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        application();
        IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), kWersja);
        AppData->Wartosci()[QStringLiteral("PO_POLACZENIU_TESTOWYM")] = QStringLiteral("1");
    }
    void SetUp() override { REQUIRE_SERVER(); }
    void TearDown() override { AppLog::RozlaczBaze(); }

    // The program on the shared database, as a login leaves it.
    static void naWspolnej()
    {
        definicja(kWspolna, sharedPath());
        ASSERT_EQ(polacz(kWspolna), AppLog::plcPolaczono);
    }

    // The stopped server started again: the outage was told once, as an operation not made, and the
    // next read goes through with nothing told.
    void poPowrocieSerwera()
    {
        ASSERT_TRUE(server().start()) << server().skipReason().toStdString();
        ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_TRUE(komunikaty.texts().first().startsWith(
            QStringLiteral("Utracono połączenie z serwerem bazy danych Firebird. Operacja nie została wykonana")))
            << komunikaty.texts().first().toStdString();
        komunikaty.clear();
        QString wartosc;
        EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), 1);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The test records of the documents of tests/appbase_common/sql, in AppIF.
void dokumentyWSlowniku()
{
    using namespace vynSqlGlobal;
    const auto pola = [](std::initializer_list<std::pair<const char *, vynDbFieldTypes>> kolumny) {
        TvynFieldMap mapa;
        for (const auto &[nazwa, typ] : kolumny)
            mapa.emplace(QString::fromLatin1(nazwa), TvynDbFieldDescription(typ, false, false, QString()));
        return mapa;
    };
    const auto umiesc = [](const char *identyfikator, const char *nazwa, const TvynFieldMap &kolumny) {
        const int n = AppIF->IConst(QString::fromLatin1(identyfikator));
        delete AppIF->Tables.Val(n);
        AppIF->Tables.InsOvr(
            n, new TvynTable(QString::fromLatin1(nazwa), kolumny, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    };
    umiesc("MI_DKM", "DOKUMENTY",
           pola({{"ID", dbfInteger},
                 {"KOD", dbfText},
                 {"SYGNATURA", dbfText},
                 {"FORMAT", dbfText},
                 {"NUMERACJA", dbfInteger},
                 {"NUMERACJA_SERII_ODDZIELNA", dbfInteger},
                 {"NUMERACJA_MAGAZYNOW_ODDZIELNA", dbfInteger},
                 {"NUMER_POCZATKOWY", dbfInteger},
                 {"SEPARATOR", dbfText}}));
    umiesc("MI_DEW", "DOKUMENTY_EWIDENCJA",
           pola({{"ID", dbfInteger},
                 {"FK_MGZ", dbfInteger},
                 {"FK_DKM", dbfInteger},
                 {"DATA_WYSTAWIENIA", dbfDate},
                 {"NUMER", dbfInteger},
                 {"SERIA", dbfText},
                 {"KOD", dbfText},
                 {"FK_KNT", dbfInteger},
                 {"FK_WLT", dbfInteger}}));
}

TvynTable *tabela(const char *identyfikator)
{
    return AppIF->Tables.Val(AppIF->IConst(QString::fromLatin1(identyfikator)));
}

}   // namespace

TEST_F(Program, TheLoginTellsWhyAServerDidNotConnect)
{
    const QString brak = server().dataPath(QStringLiteral("BRAK.FDB"));
    const struct
    {
        const char *opis;
        QString serwer;
        QString plik;
        QString haslo;
        QString przyczyna;
    } przypadki[] = {
        {"no server listens", QStringLiteral("127.0.0.1/1"), sharedPath(), QString(),
         QStringLiteral("Serwer bazy danych 127.0.0.1/1 nie odpowiada. Sprawdź, czy serwer Firebird jest uruchomiony i "
                        "czy sieć działa.")},
        {"wrong password", QString(), sharedPath(), QStringLiteral("nie-to-haslo"),
         QStringLiteral("Serwer bazy danych %1 nie przyjął użytkownika lub hasła z definicji bazy danych.")
             .arg(server().host())},
        {"no such file on the server", QString(), brak, QString(),
         QStringLiteral("Na serwerze %1 nie ma pliku bazy danych '%2'.").arg(server().host(), brak)},
    };
    for (const auto &p : przypadki) {
        definicja(QStringLiteral("ZLA"), p.plik, p.serwer, p.haslo);
        EXPECT_EQ(polacz(QStringLiteral("ZLA")), AppLog::plcBrakPolaczenia) << p.opis;
        EXPECT_EQ(AppLog::PrzyczynaBrakuPolaczenia(), p.przyczyna) << p.opis;
    }
    // A database that opens has nothing to tell.
    naWspolnej();
    EXPECT_EQ(AppLog::PrzyczynaBrakuPolaczenia(), QString());
    EXPECT_EQ(komunikaty.count(), 0);
}

// A server that takes the connection and stays silent ends the login after the workstation's
// connect timeout, told as a server that does not answer.
TEST_F(Program, ASilentServerEndsTheConnectionWithinTheTimeout)
{
    const SilentServer cichy;
    ASSERT_GT(cichy.port(), 0);
    AppDM->AppIni->WriteInteger(QStringLiteral("config"), QStringLiteral("limit_polaczenia"), 2);
    const QString serwer = QStringLiteral("127.0.0.1/") + QString::number(cichy.port());
    definicja(QStringLiteral("CICHY"), sharedPath(), serwer);
    QElapsedTimer czas;
    czas.start();
    EXPECT_EQ(polacz(QStringLiteral("CICHY")), AppLog::plcBrakPolaczenia);
    EXPECT_LT(czas.elapsed(), 12000);
    EXPECT_EQ(AppLog::PrzyczynaBrakuPolaczenia(),
              QStringLiteral("Serwer bazy danych %1 nie odpowiada. Sprawdź, czy serwer Firebird jest uruchomiony i czy "
                             "sieć działa.")
                  .arg(serwer));
    AppDM->AppIni->DeleteKey(QStringLiteral("config"), QStringLiteral("limit_polaczenia"));
}

TEST_F(Program, RecordsProceduresAndAttachmentsAcrossBothDatabases)
{
    naWspolnej();
    ASSERT_EQ(AppDM->DbT->ModSql(QStringLiteral("INSERT INTO T_SRV (ID, NAZWA) VALUES (20, 'rekord')")), 1);
    ASSERT_EQ(AppDM->DbT->CommitTrans(), 1);
    EXPECT_EQ(value(sharedParams(), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 20")).toString(),
              QStringLiteral("rekord"));

    TvynRecord we{{QStringLiteral("PI_ID"), QStringLiteral("21")},
                  {QStringLiteral("PI_NAZWA"), QStringLiteral("żółw")}};
    TvynRecord wy{{QStringLiteral("PO_WYNIK"), QString()}};
    ASSERT_EQ(AppDM->DbT->ExecProc(QStringLiteral("P_SRV_DODAJ"), &we, &wy), 1);
    EXPECT_EQ(wy[QStringLiteral("PO_WYNIK")], QStringLiteral("21"));
    ASSERT_EQ(AppDM->DbT->CommitTrans(), 1);
    EXPECT_EQ(value(sharedParams(), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 21")).toString(),
              QStringLiteral("żółw"));

    // The bytes of record 21 go to the binaries database beside it on the server.
    QTemporaryDir folder;
    const QByteArray bajty = QByteArray("zalacznik\0binarny", 17).repeated(5000);
    QFile plik(folder.filePath(QStringLiteral("z.bin")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(bajty);
    plik.close();
    ASSERT_EQ(AppLog::DodajPlikBinarny(7001, plik.fileName(), 186, 21, 0, 0), 7001);
    const QString kopia = folder.filePath(QStringLiteral("kopia.bin"));
    ASSERT_EQ(AppLog::ZapiszBin(7001, kopia), 7001);
    QFile odczyt(kopia);
    ASSERT_TRUE(odczyt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(odczyt.readAll() == bajty);
    vyn::fb::FbConnectParams bin = sharedParams();
    bin.database = vyn::fb::companionDatabasePath(bin.database);
    EXPECT_EQ(value(bin, QStringLiteral("SELECT ID_REKORDU FROM BINARIA WHERE ID = 7001")).toInt(), 21);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(Program, ABackupOfAServerDatabaseLandsOnTheServersDiskAndRestores)
{
    naWspolnej();
    ASSERT_TRUE(
        exec(sharedParams(), QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (30, 'przed kopią')")));
    ASSERT_TRUE(
        exec(sharedParams(),
             QStringLiteral("UPDATE OR INSERT INTO KOMPUTERY (ID, KOD, SCIEZKA_KOPII_ZAPASOWYCH) VALUES (1, 'K1', ?)"),
             {server().dataFolder()}));
    AppData->Stanowisko()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");

    std::map<QString, QString> parametry{{QStringLiteral("NO_DATE_CHECKING"), QStringLiteral("1")}};
    QString plik;
    ASSERT_GT(AppKopieZapasowe::Wykonaj(&parametry, &plik), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_TRUE(plik.startsWith(server().dataFolder())) << plik.toStdString();
    EXPECT_GT(QFileInfo(plik).size(), 0);
    EXPECT_EQ(AppKopieZapasowe::KomunikatKopii(AppDM->DbT->Path, plik),
              QStringLiteral("Kopię zapasową bazy danych zapisano w pliku '%1' na dysku serwera bazy danych %2.")
                  .arg(plik, server().host()));

    const QString odtworzona = server().dataPath(QStringLiteral("Z_KOPII.FDB"));
    vyn::fb::FbService usluga;
    ASSERT_TRUE(usluga.attach(sharedParams()));
    ASSERT_TRUE(usluga.restore(plik, server().location(odtworzona))) << usluga.lastError().toString().toStdString();
    EXPECT_EQ(value(server().params(odtworzona), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 30")).toString(),
              QStringLiteral("przed kopią"));
    // The row of a backup is written once the backup is complete, so the copy does not hold it.
    EXPECT_EQ(value(server().params(odtworzona), QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE")).toInt(), 0);
}

// The other waits for the row up to its lock timeout (a second here), then reads the lock text.
TEST_F(Program, ARowLockedOnOneWorkstationGivesTheOtherTheLockConflictAfterItsLockTimeout)
{
    naWspolnej();
    ASSERT_TRUE(exec(sharedParams(), QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (40, 'wolny')")));

    // The second workstation: its own attachment and back-end, its errors told like the program's.
    vyn::fb::FbAttachment polaczenie;
    ASSERT_TRUE(polaczenie.attach(sharedParams()));
    TvynDbTechIBC drugie;
    drugie.DbEngine = AppDM->DbE;
    drugie.SetMainConnection(&polaczenie);
    drugie.OnError = AppDM->DbT->OnError;
    drugie.getTransaction().setLockTimeout(1);

    ASSERT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE T_SRV SET NAZWA = 'pierwsze' WHERE ID = 40")), 1);
    EXPECT_EQ(drugie.ModSql(QStringLiteral("UPDATE T_SRV SET NAZWA = 'drugie' WHERE ID = 40")), -1);
    // The person reads the lock-conflict text, and only that.
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral(
            "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.")});
    drugie.RollbackTrans();
    ASSERT_EQ(AppDM->DbT->CommitTrans(), 1);
    EXPECT_EQ(value(sharedParams(), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 40")).toString(),
              QStringLiteral("pierwsze"));
    polaczenie.detach();
}

// One of the two programs of the test below: numbers documents of one kind as the program does,
// under the kind's lock, in transactions of its own. Run only as a process started by that test.
TEST(NumberingWorker, DISABLED_NumbersDocumentsUnderTheLock)
{
    const QStringList a = qEnvironmentVariable(kWorker.toLatin1().constData()).split(u'|');
    ASSERT_EQ(a.size(), 6) << "started by TwoProgramsNumberDocumentsOfOneKindWithoutGapsOrTwins only";
    application();
    dokumentyWSlowniku();
    vyn::fb::FbConnectParams params;
    params.database = a[0];
    params.user = a[1];
    params.password = a[2];
    vyn::fb::FbAttachment polaczenie;
    ASSERT_TRUE(polaczenie.attach(params)) << polaczenie.lastError().toString().toStdString();
    TvynDbTechIBC dbt;
    dbt.DbEngine = AppDM->DbE;
    dbt.SetMainConnection(&polaczenie);

    const QString &rodzajId = a[3];
    LogCommon::TMapa rodzaj;
    ASSERT_EQ(tabela("MI_DKM")->SelectRecordPk(&rodzaj, rodzajId, true, &dbt), 1);
    dbt.CommitTrans();
    const QDateTime dzien(QDate(2026, 5, 4), QTime(10, 0));
    const int pierwszy = a[4].toInt();
    for (int i = 0; i < a[5].toInt(); ++i) {
        ASSERT_EQ(dbt.StartTrans(), 1);
        int blokada = 0;
        for (int proba = 0; proba < 20 && blokada == 0; ++proba)
            blokada = LogCommon::ZablokujNumeracje(&dbt, rodzajId);
        ASSERT_EQ(blokada, 1);
        const int numer =
            LogCommon::NumerDokumentu(tabela("MI_DEW"), &rodzaj, dzien, QStringLiteral("1"), QString(), &dbt);
        ASSERT_GT(numer, 0);
        TvynRecord dokument{{QStringLiteral("ID"), QString::number(pierwszy + i)},
                            {QStringLiteral("FK_DKM"), rodzajId},
                            {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                            {QStringLiteral("FK_KNT"), QStringLiteral("1")},
                            {QStringLiteral("FK_WLT"), QStringLiteral("1")},
                            {QStringLiteral("KOD"), QStringLiteral("FVS/%1").arg(pierwszy + i)},
                            {QStringLiteral("DATA_WYSTAWIENIA"), dzien.date().toString(Qt::ISODate)},
                            {QStringLiteral("NUMER"), QString::number(numer)}};
        QString kolumna;
        ASSERT_EQ(tabela("MI_DEW")->Insert(&dokument, kolumna, false, false, &dbt), 1) << kolumna.toStdString();
        ASSERT_EQ(dbt.CommitTrans(), 1);
    }
    polaczenie.detach();
}

TEST_F(Program, TwoProgramsNumberDocumentsOfOneKindWithoutGapsOrTwins)
{
    constexpr int kNaProgram = 150;
    ASSERT_TRUE(exec(sharedParams(),
                     QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, FORMAT, NUMERACJA, FK_DKM_DGR) "
                                    "VALUES (950, 'FV_SERWER', 'FVS', '%S/%N', 0, 1)")));
    const vyn::fb::FbConnectParams p = sharedParams();
    std::vector<std::unique_ptr<QProcess>> programy;
    for (int k = 1; k <= 2; ++k) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kWorker,
                   QStringList{p.database, p.user, p.password, QStringLiteral("950"), QString::number(k * 100000),
                               QString::number(kNaProgram)}
                       .join(u'|'));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=NumberingWorker.*")});
        programy.push_back(std::move(program));
    }
    for (const auto &program : programy) {
        ASSERT_TRUE(program->waitForFinished(120000));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    }
    const QString warunek = QStringLiteral(" FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = 950");
    EXPECT_EQ(value(p, QStringLiteral("SELECT COUNT(*)") + warunek).toInt(), 2 * kNaProgram);
    EXPECT_EQ(value(p, QStringLiteral("SELECT COUNT(DISTINCT NUMER)") + warunek).toInt(), 2 * kNaProgram);
    EXPECT_EQ(value(p, QStringLiteral("SELECT MIN(NUMER)") + warunek).toInt(), 1);
    EXPECT_EQ(value(p, QStringLiteral("SELECT MAX(NUMER)") + warunek).toInt(), 2 * kNaProgram);
    EXPECT_EQ(value(p, QStringLiteral("SELECT COUNT(*)") + warunek + QStringLiteral(" AND ID < 200000")).toInt(),
              kNaProgram);
}

// The commit of a transaction that only read meets the stopped server: the lost connection is told
// once, as an operation not made, not as changes whose saving is unknown; the program goes on after
// the restart.
TEST_F(Program, ALostConnectionAtTheCommitOfAReadSaysNoChangesWereBeingSaved)
{
    naWspolnej();
    QString wartosc;
    ASSERT_EQ(AppDM->DbT->CommitTrans(), 1);
    ASSERT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM T_SRV"), wartosc, false), 1);
    komunikaty.clear();
    ASSERT_TRUE(server().stop());
    EXPECT_EQ(AppDM->DbT->CommitTrans(), -1);
    poPowrocieSerwera();
}

TEST_F(Program, AStoppedServerIsToldAsALostConnectionAndTheProgramGoesOnAfterItsRestart)
{
    naWspolnej();
    ASSERT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (60, 'zatwierdzony')")),
              1);
    ASSERT_EQ(AppDM->DbT->CommitTrans(), 1);
    ASSERT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (61, 'w toku')")), 1);

    vyn::fb::FbAttachment inne;   // an attachment of the wrapper alone, ended by hand
    ASSERT_TRUE(inne.attach(sharedParams()));

    ASSERT_TRUE(server().stop());
    {
        vyn::fb::FbTransaction tr(inne);
        EXPECT_FALSE(inne.execute(tr, QStringLiteral("DELETE FROM T_SRV WHERE ID = 60")));
        EXPECT_TRUE(inne.lastError().isConnectionLost()) << inne.lastError().toString().toStdString();
    }
    EXPECT_TRUE(inne.detach());   // a dead connection ends all the same
    EXPECT_FALSE(inne.isAttached());
    // The commit of the work in progress got no answer: whether it was made is not known.
    EXPECT_EQ(AppDM->DbT->CommitTrans(), -1);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral(
                  "Utracono połączenie z serwerem bazy danych Firebird podczas zatwierdzania zmian. "
                  "Nie wiadomo, czy zmiany zostały zapisane: sprawdź to po ponownym połączeniu z bazą.")});
    // One outage, one message: every operation after it (the timers' and refreshes' besides the
    // user's, on either database) fails with its log line only, until the server is back.
    komunikaty.clear();
    QString wartosc;
    EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM T_SRV"), wartosc, false), -1);
    EXPECT_FALSE(AppDM->AppDb->isAttached());
    EXPECT_TRUE(AppDM->AppDb->wasLost());
    EXPECT_EQ(AppDM->DbT2->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), -1);
    EXPECT_EQ(AppDM->DbTBin->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), -1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    ASSERT_TRUE(server().start()) << server().skipReason().toStdString();
    komunikaty.clear();
    ASSERT_EQ(
        AppDM->DbT->SelField(QStringLiteral("SELECT LIST(NAZWA) FROM T_SRV WHERE ID IN (60, 61)"), wartosc, false), 1);
    EXPECT_EQ(wartosc, QStringLiteral("zatwierdzony"));   // what was not committed is gone, nothing else
    EXPECT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (62, 'po powrocie')")),
              1);
    EXPECT_EQ(AppDM->DbT->CommitTrans(), 1);
    EXPECT_EQ(value(sharedParams(), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 62")).toString(),
              QStringLiteral("po powrocie"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    // The next outage has its own message, once.
    ASSERT_TRUE(server().stop());
    EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), -1);
    EXPECT_EQ(AppDM->DbT2->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), -1);
    poPowrocieSerwera();
}

namespace {

// A connection made as the login makes "MAIN", under a name of its own: a connection is kept by its
// name, and a login of another case may have left "MAIN" on its own database.
const QString kMain = QStringLiteral("MAIN_FORMULARZA");

// The presentation engine's connection on the shared database, made as the login makes "MAIN".
void polaczenieMain()
{
    const vyn::fb::FbConnectParams p = sharedParams();
    TvynParametry utworz(QStringLiteral("CONNECT_NAME"), kMain);
    utworz.Ins(QStringLiteral("USER"), p.user);
    utworz.Ins(QStringLiteral("PASSWORD"), p.password);
    utworz.Ins(QStringLiteral("DB_PATH"), p.database);
    utworz.Ins(QStringLiteral("CHARACTER_SET"), QStringLiteral("UTF8"));
    utworz.Ins(QStringLiteral("REPEAT"), 1);
    utworz.Ins(QStringLiteral("REPEAT_TIME"), 10);
    ASSERT_EQ(IF->Exe(QStringLiteral("DB_CREATE"), &utworz).toInt(), 1);
}

// What a form opening reads through "MAIN": the data set of a lookup list, a frame's record and a
// list's query given a new condition. The names of those that did not read.
class OdczytyFormularza
{
public:
    OdczytyFormularza()
    {
        TvynParametry p(QStringLiteral("CONNECT_NAME"), kMain);
        p.Ins(QStringLiteral("QUERY"), QStringLiteral("SELECT ID, NAZWA FROM T_SRV"));
        IF->Exe(QStringLiteral("GET_DATASET"), &p);
        m_lista.reset(qobject_cast<vyn::fb::FbQuery *>(p.Obiekty.Val(QStringLiteral("DATASET"))));
        m_zrodlo.setDataSet(m_lista.get());
    }

    QStringList nieudane()
    {
        QStringList wynik;
        TvynParametry lista(QStringLiteral("CONNECT_NAME"), kMain);
        lista.Ins(QStringLiteral("QUERY"), QStringLiteral("SELECT ID, NAZWA FROM T_SRV ORDER BY ID"));
        const int listaWynik = IF->Exe(QStringLiteral("GET_DATASET"), &lista).toInt();
        delete lista.Obiekty.Val(QStringLiteral("DATASET"));
        if (listaWynik != 0)
            wynik << QStringLiteral("GET_DATASET");
        TvynParametry rekord(QStringLiteral("CONNECT_NAME"), kMain);
        rekord.Ins(QStringLiteral("TABLE"), QStringLiteral("T_SRV"));
        rekord.Ins(QStringLiteral("ID"), QStringLiteral("70"));
        if (IF->Exe(QStringLiteral("SEL_RECORD_IBC"), &rekord).toInt() != 1
            || rekord.Val(QStringLiteral("NAZWA")).toString() != u"formularz")
            wynik << QStringLiteral("SEL_RECORD_IBC");
        TvynParametry warunek(QStringLiteral("SQL_QUERY"), QStringLiteral("SELECT ID, NAZWA FROM T_SRV WHERE ID = 70"));
        warunek.Obiekty.Ins(QStringLiteral("DATA_SOURCE"), &m_zrodlo);
        if (IF->Exe(QStringLiteral("CHANGE_QUERY_CONTENT"), &warunek).toInt() != 0 || m_lista->recordCount() != 1)
            wynik << QStringLiteral("CHANGE_QUERY_CONTENT");
        return wynik;
    }

private:
    std::unique_ptr<vyn::fb::FbQuery> m_lista;
    vyn::rtl::DataSource m_zrodlo;
};

}   // namespace

// A stopped server is told once, in the program's words, whichever connection meets it first: the
// main back-end, or a form reading through "MAIN" (never its raw error codes). After the restart the
// form reads again with nothing told, as the main back-end does, also when "MAIN" was not used while
// the server was away.
TEST_F(Program, AFormReadingThroughTheMainConnectionMeetsAStoppedServerInTheOneBoxAndReadsAfterTheRestart)
{
    naWspolnej();
    polaczenieMain();
    ASSERT_TRUE(
        exec(sharedParams(), QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (70, 'formularz')")));
    OdczytyFormularza formularz;
    const QStringList wszystkie{QStringLiteral("GET_DATASET"), QStringLiteral("SEL_RECORD_IBC"),
                                QStringLiteral("CHANGE_QUERY_CONTENT")};
    const auto odczytBazy = [] {
        QString wartosc;
        return AppDM->DbT->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false);
    };
    ASSERT_EQ(formularz.nieudane(), QStringList());
    ASSERT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    const struct
    {
        const char *opis;
        bool formularzPodczasPrzerwy;   // the form is opened while the server is away, before the back-end
    } przypadki[] = {
        {"the form meets the outage first", true},
        {"only the main back-end meets the outage", false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_TRUE(server().stop());
        if (p.formularzPodczasPrzerwy) {
            EXPECT_EQ(formularz.nieudane(), wszystkie);
        }
        EXPECT_EQ(odczytBazy(), -1);
        poPowrocieSerwera();
        EXPECT_EQ(formularz.nieudane(), QStringList());
        EXPECT_EQ(odczytBazy(), 1);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }
    TvynParametry rozlacz(QStringLiteral("CONNECT_NAME"), kMain);
    IF->Exe(QStringLiteral("DB_DISCONNECT"), &rozlacz);
}
