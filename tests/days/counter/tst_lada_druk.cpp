// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's receipt is what the printer holds, on the database of the first start, the
// workstation's fiscal printer the simulator's. At Sprzedaż › Dokumenty "Fiskalizuj" prints an
// approved receipt; another workstation's delete of it while its lines print is refused (the print
// marks its document first, committed), and the receipt ends fiscalised. A print the program never
// saw end (killed during the lines: the mark stays, as a dead program leaves it) is neither deleted
// nor printed again after a new login until the user, told to check the printer's last receipt,
// says what it shows: printed (the document fiscalised, nothing printed) or not (printed now), his
// word in the document's history. A print another workstation runs (a program of its own, with its
// own printer) is named, never asked about: nothing prints here, its mark is neither removed nor
// its document deleted; once that workstation's login is gone the question comes back. The desk of a
// salesperson who is no cashier says why its closed buttons are closed.
#include "Dzien.h"
#include "RolaDnia.h"

#include "FiscalPrinterSimulator.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "FiscalPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

// Named: the day's walks are built as one unit.
namespace lada_druk {

const QString kPytanie = QStringLiteral(
    "Wydruk paragonu tego dokumentu rozpoczęto, ale drukarka fiskalna nie potwierdziła jego zakończenia. Sprawdź "
    "ostatni paragon wydrukowany przez drukarkę fiskalną. Czy jest to paragon tego dokumentu?");
const QString kOdmowaUsuniecia = QStringLiteral(
    "Nie można usunąć dokumentu ani przywrócić go do bufora, ponieważ wydruk jego paragonu fiskalnego trwa lub nie "
    "został potwierdzony. Sprawdź drukarkę fiskalną. [712]");

QString sql(const QString &polecenie, const QVariantList &parametry = {})
{
    return dzien::zBazy(polecenie, parametry);
}

// The workstation's printer is the simulator's terminal (its settings as the workstation's form stores
// them, and the container the login filled).
void drukarkaStanowiska(const FiscalPrinterSimulator &drukarka)
{
    dzien::wykonaj(QStringLiteral("UPDATE KOMPUTERY SET DRUKARKA_FISKALNA = 1, PORT_NAME = ?, BAUD_RATE = 'R_19200' "
                                  "WHERE ID = ?"),
                   {drukarka.path(), AppData->Val(4, QStringLiteral("ID"))});
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
    AppData->Stanowisko()[QStringLiteral("BAUD_RATE")] = QStringLiteral("R_19200");
}

// An approved receipt of the retail customer on a gross price list, two lines of a good with its
// fiscal name (2 × 4,50 and 1 × 4,50), as the desk leaves one before its print (written as another
// workstation's desk would: no step of the walk is about it); its key.
int paragon(const QString &kod)
{
    const QString cennik = sql(QStringLiteral("SELECT NEXT VALUE FOR G_CNN_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (?, ?, 1)"), {cennik, kod});
    const QString towar = sql(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, NAZWA_FISKALNA) VALUES (?, ?, 'Herbata "
                                  "czarna', 'Herbata')"),
                   {towar, kod});
    const QString id = sql(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, FK_CNN_, "
                                  "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT ?, ?, D.ID, (SELECT MIN(ID) FROM "
                                  "MAGAZYNY), S.KNT_DETAL, 1, ?, CURRENT_DATE, CURRENT_DATE, 1 FROM DOKUMENTY D, "
                                  "STALE_SYSTEMOWE S WHERE D.KOD = 'PA' AND S.ID = 1"),
                   {id, kod, cennik});
    for (const int lp : {1, 2})
        dzien::wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, "
                                      "PRD_NAZWA, ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) "
                                      "VALUES (NEXT VALUE FOR G_DPZ_ID, ?, ?, 1, ?, ?, 'Herbata czarna', ?, ?, 4.5, 0, "
                                      "1, 'szt')"),
                       {id, towar, lp, kod, 3 - lp, 3 - lp});
    // Approved as the desk approves it, the goods (not kept in stock) issued by the ledger.
    EXPECT_EQ(sql(QStringLiteral("EXECUTE BLOCK (ID INTEGER = ?) RETURNS (R INTEGER) AS DECLARE X INTEGER; BEGIN "
                                 "EXECUTE PROCEDURE P_DEW_1TO2(:ID, NULL) RETURNING_VALUES :R, :X; SUSPEND; END"),
                  {id}),
              QStringLiteral("1"));
    return id.toInt();
}

// Another workstation deletes the document as its user would (P_DEW_USUN); the procedure's answer.
QString usunietyGdzieIndziej(int id)
{
    return sql(QStringLiteral("EXECUTE BLOCK (ID INTEGER = ?) RETURNS (R INTEGER) AS DECLARE X INTEGER; BEGIN "
                              "EXECUTE PROCEDURE P_DEW_USUN(:ID) RETURNING_VALUES :R, :X; SUSPEND; END"),
               {id});
}

QString fiskalizacja(int id)
{
    return sql(QStringLiteral("SELECT FISKALIZACJA FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {id});
}

QStringList historia(int id)
{
    return dzien::wierszeZBazy(QStringLiteral("SELECT STATUS_ZMIANY, COALESCE(OPIS, '') FROM HISTORIA WHERE "
                                              "ID_REKORDU = ? AND STATUS_ZMIANY IN (8, 9) ORDER BY ID"),
                               {id});
}

// Sprzedaż › Dokumenty on the document.
TxfmListaBazowa *dokumenty(int id)
{
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    EXPECT_NE(lista, nullptr) << "Sprzedaż › Dokumenty";
    if (!lista)
        return nullptr;
    lista->Refresh(id);
    EXPECT_EQ(lista->BiezaceId(), id) << "the receipt is listed";
    return lista->BiezaceId() == id ? lista : nullptr;
}

// Workstation A's program, as its print runs: started by the walk below with its database, the
// document, its user and its workstation in this variable.
constexpr const char *kStanowiskoA = "TARVO_LADA_STANOWISKO_A";
const QString kDrukujeA = QStringLiteral("STANOWISKO-A drukuje ");

// A procedure's first output (PO_WYNIK) of its `wyjscia` through the attachment, in a transaction of
// its own.
QString wynikProcedury(vyn::fb::FbAttachment &baza, const QString &procedura, const QVariantList &we, int wyjscia = 1)
{
    QStringList znaki;
    QStringList deklaracje;
    for (qsizetype i = 0; i < we.size(); ++i) {
        deklaracje << QStringLiteral("P%1 INTEGER = ?").arg(i);
        znaki << QStringLiteral(":P%1").arg(i);
    }
    vyn::fb::FbTransaction tr(baza);
    const QString w =
        baza.selectValue(tr,
                         QStringLiteral("EXECUTE BLOCK (%1) RETURNS (R INTEGER) AS DECLARE X INTEGER; "
                                        "BEGIN EXECUTE PROCEDURE %2(%3) RETURNING_VALUES :R%4; SUSPEND; END")
                             .arg(deklaracje.join(QStringLiteral(", ")), procedura, znaki.join(QStringLiteral(", ")),
                                  wyjscia > 1 ? QStringLiteral(", :X") : QString()),
                         we)
            .toString();
    EXPECT_TRUE(tr.commit()) << qPrintable(baza.lastError().toString());
    return w;
}

// Workstation A: a login of its user on its workstation as the program opens one (the login's mark
// on its attachment), the print's mark, the receipt begun on its own printer through the driver and
// held open until the walk writes a line (then ended, the document fiscalised, the user logged out)
// or kills it.
TEST(StanowiskoA, DISABLED_DrukujeParagon)
{
    const QStringList a = qEnvironmentVariable(kStanowiskoA).split(u'|');
    ASSERT_EQ(a.size(), 7) << "started by AReceiptAnotherWorkstationPrintsIsNamedNotAsked only";
    vyn::fb::FbConnectParams p;
    p.database = a[0];
    p.user = a[1];
    p.password = a[2];
    p.role = a[3];
    vyn::fb::FbAttachment baza;
    ASSERT_TRUE(baza.attach(p)) << qPrintable(baza.lastError().toString());
    const QString login = wynikProcedury(baza, QStringLiteral("P_LGW_LOGUJ"), {a[5].toInt(), a[6].toInt()}, 2);
    ASSERT_GT(login.toInt(), 0);
    ASSERT_EQ(wynikProcedury(baza, QStringLiteral("P_DEW_FISKALIZACJA"), {a[4].toInt(), 2}), QStringLiteral("1"));
    FiscalPrinterSimulator drukarka;
    const std::unique_ptr<vyn::fiscal::FiscalPrinter> sterownik = vyn::fiscal::FiscalPrinter::load();
    ASSERT_TRUE(sterownik);
    sterownik->setPort(drukarka.path(), QStringLiteral("R_19200"));
    ASSERT_EQ(sterownik->connect(), 0);
    ASSERT_EQ(sterownik->beginReceipt(), 0);
    ASSERT_GE(sterownik->addLine(1, QStringLiteral("Herbata"), QStringLiteral("3"), QStringLiteral("A"),
                                 QStringLiteral("4.50"), QStringLiteral("13.50"), QString(), QString()),
              0);
    std::printf("%s%s\n", qPrintable(kDrukujeA), qPrintable(login));
    std::fflush(stdout);
    std::string linia;
    std::getline(std::cin, linia);
    ASSERT_EQ(sterownik->endReceipt(QStringLiteral("13.50")), 1);
    EXPECT_EQ(wynikProcedury(baza, QStringLiteral("P_DEW_FISKALIZACJA"), {a[4].toInt(), 1}), QStringLiteral("1"));
    vyn::fb::FbTransaction tr(baza);
    EXPECT_TRUE(baza.execute(tr, QStringLiteral("UPDATE LOGOWANIA SET WYLOGOWANO = CURRENT_TIMESTAMP WHERE ID = ?"),
                             {login.toInt()})
                && tr.commit());
    ASSERT_EQ(drukarka.receipts().size(), 1u);
    EXPECT_TRUE(drukarka.receipts()[0].closed);
}

// Workstation A's program started on the document, its print under way once drukuje() answers.
class StanowiskoA
{
public:
    StanowiskoA(int dokument, const QString &uzytkownik, const QString &stanowisko)
    {
        const vyn::fb::FbConnectParams p = dzien::parametryBazy();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(
            QLatin1String(kStanowiskoA),
            QStringList{p.database, p.user, p.password, p.role, QString::number(dokument), uzytkownik, stanowisko}.join(
                u'|'));
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_also_run_disabled_tests"),
                         QStringLiteral("--gtest_filter=StanowiskoA.DISABLED_DrukujeParagon")});
    }
    ~StanowiskoA()
    {
        if (m_program.state() != QProcess::NotRunning)
            zabij();
    }
    StanowiskoA(const StanowiskoA &) = delete;
    StanowiskoA &operator=(const StanowiskoA &) = delete;

    // The key of A's login once its receipt is being printed; empty (with a failure) when it never was.
    QString drukuje()
    {
        QString wyjscie;
        for (QDeadlineTimer limit(120000); !limit.hasExpired() && m_program.state() != QProcess::NotRunning;) {
            m_program.waitForReadyRead(1000);
            wyjscie += QString::fromLocal8Bit(m_program.readAll());
            const qsizetype i = wyjscie.indexOf(kDrukujeA);
            if (i >= 0 && wyjscie.indexOf(u'\n', i) > i)
                return wyjscie.mid(i + kDrukujeA.size()).section(u'\n', 0, 0).trimmed();
        }
        ADD_FAILURE() << "workstation A never printed:\n" << qPrintable(wyjscie);
        return {};
    }
    // A's printer closes the receipt and the program ends as it does.
    void zakoncz()
    {
        m_program.write("koniec\n");
        m_program.closeWriteChannel();
        EXPECT_TRUE(m_program.waitForFinished(120000));
        EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAll().constData();
    }
    // A's program killed during its print: nothing of it ends.
    void zabij()
    {
        ::kill(pid_t(m_program.processId()), SIGKILL);
        m_program.waitForFinished(120000);
    }

private:
    QProcess m_program;
};

TEST(LadaDruk, AReceiptAnotherWorkstationPrintsIsNamedNotAskedUntilItsLoginIsGone)
{
    dzien::okno();
    static const dzien::Rola kasjer{QStringLiteral("kasjer z fiskalizacją"),
                                    QStringLiteral("D-LADA-FISKALIZACJA"),
                                    {QStringLiteral("UPR_SPR_LDK"), QStringLiteral("UPR_SPR_WDK"),
                                     QStringLiteral("UPR_SPR_EDK"), QStringLiteral("UPR_SPR_UDK"),
                                     QStringLiteral("UPR_SPR_DKM_BRD"), QStringLiteral("UPR_SPR_CFS")}};
    ASSERT_TRUE(dzien::zaloguj(kasjer));
    const std::unique_ptr<FiscalPrinterSimulator> drukarka = simulatorAbove(10);   // /dev/pts/11 and on
    ASSERT_TRUE(drukarka);
    drukarkaStanowiska(*drukarka);
    // Workstation A and its cashier, registered as another computer's first start leaves them.
    const QString stanowisko = sql(QStringLiteral("SELECT NEXT VALUE FOR G_KMP_ID FROM RDB$DATABASE"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, DRUKARKA_FISKALNA) "
                                              "VALUES (?, 'KASA-A', 'kasa-a', 1)"),
                               {stanowisko}));
    const QString uzytkownik = sql(QStringLiteral("SELECT NEXT VALUE FOR G_UZT_ID FROM RDB$DATABASE"));
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (?, 'KASJER-A')"), {uzytkownik}));
    const QString naA = QStringLiteral("Paragon tego dokumentu jest właśnie drukowany na stanowisku KASA-A.");

    // A prints the first receipt; here "Fiskalizuj", "Usuń znacznik fiskalizacji" and "Usuń" meanwhile.
    const int id = paragon(QStringLiteral("DRUK-A"));
    {
        StanowiskoA a(id, uzytkownik, stanowisko);
        ASSERT_FALSE(a.drukuje().isEmpty());
        TxfmListaBazowa *lista = dokumenty(id);
        ASSERT_NE(lista, nullptr);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(vyn::rtl::MessageAnswer::No);   // were the restart question asked
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
        EXPECT_EQ(komunikaty.texts(), QStringList{naA});
        EXPECT_TRUE(drukarka->receipts().empty()) << "printed the sale A prints";
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        ASSERT_TRUE(dzien::wybierz(lista, QStringLiteral("miUsunZnacznikFiskalizacji")));
        EXPECT_EQ(komunikaty.texts(), QStringList{naA});
        EXPECT_EQ(fiskalizacja(id), QStringLiteral("2"));
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // the delete's question
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbUsun")));
        EXPECT_EQ(komunikaty.texts(),
                  (QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?"), kOdmowaUsuniecia}));
        EXPECT_EQ(historia(id), QStringList());
        a.zakoncz();
    }
    EXPECT_EQ(fiskalizacja(id), QStringLiteral("1")) << "A's receipt ended its print";
    EXPECT_TRUE(drukarka->receipts().empty());

    // A killed while it prints the second: named while its login lives, asked once it is gone.
    const int drugi = paragon(QStringLiteral("DRUK-A-2"));
    StanowiskoA a(drugi, uzytkownik, stanowisko);
    const QString login = a.drukuje();
    ASSERT_FALSE(login.isEmpty());
    a.zabij();
    TxfmListaBazowa *lista = dokumenty(drugi);
    ASSERT_NE(lista, nullptr);
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
        EXPECT_EQ(komunikaty.texts(), QStringList{naA}) << "a login signed of life lately may still print";
    }
    // Ten minutes on: the killed program's last sign of life is as old as a dead login's.
    const auto martwy = [](const QString &logowanie) {
        return dzien::wykonaj(QStringLiteral("UPDATE LOGOWANIA SET ZALOGOWANO = DATEADD(-11 MINUTE TO "
                                             "CURRENT_TIMESTAMP), AKTYWNY = DATEADD(-11 MINUTE TO CURRENT_TIMESTAMP) "
                                             "WHERE ID = ?"),
                              {logowanie});
    };
    ASSERT_TRUE(martwy(login));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
    EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
    ASSERT_EQ(drukarka->receipts().size(), 1u);
    EXPECT_TRUE(drukarka->receipts()[0].closed);
    EXPECT_EQ(fiskalizacja(drugi), QStringLiteral("1"));

    // "Usuń znacznik fiskalizacji" on a dead print's mark asks the same: not printed, the mark goes.
    const int trzeci = paragon(QStringLiteral("DRUK-A-3"));
    {
        StanowiskoA a3(trzeci, uzytkownik, stanowisko);
        const QString login3 = a3.drukuje();
        ASSERT_FALSE(login3.isEmpty());
        a3.zabij();
        ASSERT_TRUE(martwy(login3));
    }
    lista->Refresh(trzeci);
    ASSERT_EQ(lista->BiezaceId(), trzeci);
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    ASSERT_TRUE(dzien::wybierz(lista, QStringLiteral("miUsunZnacznikFiskalizacji")));
    EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
    EXPECT_EQ(fiskalizacja(trzeci), QStringLiteral("0"));
    EXPECT_EQ(historia(trzeci),
              QStringList{QStringLiteral("9 | Paragonu nie wydrukowano: potwierdzone przez "
                                         "użytkownika na podstawie drukarki fiskalnej.")});
    EXPECT_EQ(drukarka->receipts().size(), 1u) << "removing the mark prints nothing";
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
}

TEST(LadaDruk, AnotherWorkstationCannotDeleteTheReceiptWhileItPrints)
{
    dzien::okno();
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    const std::unique_ptr<FiscalPrinterSimulator> drukarka = simulatorAbove(10);   // /dev/pts/11 and on
    ASSERT_TRUE(drukarka);
    drukarkaStanowiska(*drukarka);
    const int id = paragon(QStringLiteral("DRUK-USUN"));
    // The other workstation's delete at the moment the printer takes the receipt's first line.
    QString usuniecie, znacznikWTrakcie;
    std::atomic<bool> raz{false};
    drukarka->setOnCommand([&](char polecenie, int linia) {
        if (polecenie != 'L' || linia != 1 || raz.exchange(true))
            return;
        znacznikWTrakcie = fiskalizacja(id);
        usuniecie = usunietyGdzieIndziej(id);
    });
    TxfmListaBazowa *lista = dokumenty(id);
    ASSERT_NE(lista, nullptr);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
    drukarka->setOnCommand({});
    dzien::zdjecie(&dzien::okno(), QStringLiteral("lada_druk_usuniecie"));

    // The print's mark was committed before the lines, so the delete was refused and nothing went.
    EXPECT_EQ(znacznikWTrakcie, QStringLiteral("2")) << "the print's mark, seen by another workstation";
    EXPECT_EQ(usuniecie, QStringLiteral("-712")) << "the delete during the print";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ?"), {id}),
              QStringLiteral("2"));
    // The receipt printed and its document fiscalised, its history row for a key that exists.
    const std::vector<FiscalReceipt> paragony = drukarka->receipts();
    ASSERT_EQ(paragony.size(), 1u);
    EXPECT_TRUE(paragony[0].closed);
    EXPECT_EQ(paragony[0].total, QStringLiteral("13.50"));
    EXPECT_EQ(fiskalizacja(id), QStringLiteral("1"));
    EXPECT_EQ(historia(id), QStringList{QStringLiteral("8 | ")});
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << qPrintable(komunikaty.texts().join(u'\n'));
}

TEST(LadaDruk, APrintThatNeverEndedIsNeitherDeletedNorPrintedAgainUntilTheUserSaysWhatThePrinterHolds)
{
    dzien::okno();
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    const std::unique_ptr<FiscalPrinterSimulator> drukarka = simulatorAbove(10);   // /dev/pts/11 and on
    ASSERT_TRUE(drukarka);
    drukarkaStanowiska(*drukarka);
    const int wydrukowany = paragon(QStringLiteral("DRUK-TAK"));
    const int niewydrukowany = paragon(QStringLiteral("DRUK-NIE"));
    // Each print killed during its lines: the mark its print committed first is what a dead program
    // leaves behind (nothing else of it is written).
    for (const int id : {wydrukowany, niewydrukowany})
        ASSERT_TRUE(dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_FISKALIZACJA(?, 2)"), {id}));
    ASSERT_EQ(fiskalizacja(wydrukowany), QStringLiteral("2"));

    // The program started again: a new login.
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    drukarkaStanowiska(*drukarka);

    // "Usuń" is refused with its reason, the receipt stays.
    TxfmListaBazowa *lista = dokumenty(wydrukowany);
    ASSERT_NE(lista, nullptr);
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // the delete's question
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbUsun")));
        EXPECT_TRUE(komunikaty.texts().contains(kOdmowaUsuniecia)) << qPrintable(komunikaty.texts().join(u'\n'));
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wydrukowany}),
                  QStringLiteral("1"));
    }

    // "Fiskalizuj" asks first; the printer's last receipt is this one: fiscalised, nothing printed.
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        lista->Refresh(wydrukowany);
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
        EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
        EXPECT_TRUE(drukarka->receipts().empty()) << "printed a second time";
        EXPECT_EQ(fiskalizacja(wydrukowany), QStringLiteral("1"));
        EXPECT_EQ(historia(wydrukowany),
                  QStringList{QStringLiteral("8 | Paragon wydrukowany: potwierdzone przez "
                                             "użytkownika na podstawie drukarki fiskalnej.")});
    }
    dzien::zdjecie(&dzien::okno(), QStringLiteral("lada_druk_potwierdzony"));

    // The other one the printer does not hold: printed now, both steps in its history.
    {
        lista->Refresh(niewydrukowany);
        ASSERT_EQ(lista->BiezaceId(), niewydrukowany);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
        EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
        const std::vector<FiscalReceipt> paragony = drukarka->receipts();
        ASSERT_EQ(paragony.size(), 1u);
        EXPECT_TRUE(paragony[0].closed);
        EXPECT_EQ(fiskalizacja(niewydrukowany), QStringLiteral("1"));
        EXPECT_EQ(historia(niewydrukowany),
                  (QStringList{QStringLiteral("9 | Paragonu nie wydrukowano: potwierdzone przez użytkownika na "
                                              "podstawie drukarki fiskalnej."),
                               QStringLiteral("8 | ")}));
    }
}

// A salesperson who is no cashier and keeps no cash opens Sprzedaż › Szybka Sprzedaż: the cash and
// delivery buttons are closed with the reason in their hints, and so is ZALOGUJ; the receipt open.
TEST(LadaDruk, TheDeskSaysWhyItsButtonsAreClosed)
{
    dzien::okno();
    static const dzien::Rola sprzedawca{
        QStringLiteral("sprzedawca bez kasy"),
        QStringLiteral("D-LADA-BEZ-KASY"),
        {QStringLiteral("UPR_SPR_LDK"), QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPR_SPR_EDK")}};
    ASSERT_TRUE(dzien::zaloguj(sprzedawca));
    dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Szybka Sprzedaż")});
    QTabWidget *taby = frMain->cxPageControl1;
    QWidget *desk = taby->count() ? taby->currentWidget()->findChild<QWidget *>(QStringLiteral("fmSzbSpr")) : nullptr;
    ASSERT_NE(desk, nullptr) << "Sprzedaż › Szybka Sprzedaż opens the desk";
    dzien::zdjecie(&dzien::okno(), QStringLiteral("lada_bez_kasy"));
    const QString brakPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    const struct
    {
        const char *przycisk;
        bool otwarty;
        QString podpowiedz;
    } przyciski[] = {
        {"btPrg", true, QString()},
        {"btWplata", false, brakPrawa},
        {"btWyplata", false, brakPrawa},
        {"btDostawa", false, brakPrawa},
        {"btZaloguj", false,
         QStringLiteral("Kasjera loguje tylko użytkownik, który jest kasjerem (pole „Kasjer/Sprzedawca” na jego karcie "
                        "w Kartoteki › KONFIGURACJA › Użytkownicy).")},
    };
    for (const auto &p : przyciski) {
        auto *b = desk->findChild<QPushButton *>(QLatin1String(p.przycisk));
        ASSERT_NE(b, nullptr) << p.przycisk;
        EXPECT_EQ(b->isEnabled(), p.otwarty) << p.przycisk;
        EXPECT_EQ(b->toolTip(), p.podpowiedz) << p.przycisk;
    }
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
}

}   // namespace lada_druk
