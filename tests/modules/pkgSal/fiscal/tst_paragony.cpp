// SPDX-License-Identifier: GPL-3.0-or-later
// The fiscal sale (MI_SEW) on the test database with the real driver talking to the printer
// simulator on a pseudo-terminal named in the workstation's PORT_NAME: the rounding of line values,
// the messages, the refusals before any frame, receipts of items and of register lines (advance and
// final invoices), the connection test, the fiscal mark's removal, the linked-document count, the
// quick receipt, the retail close, the registers' print, the sale from an issue, and many receipts
// and connection tests in one process.

#include "db/RowHeldElsewhere.h"
#include "SalTestSupport.h"
#include "uAppDM.h"

#include "FiscalPrinter.h"
#include "FiscalPrinterSimulator.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ProcessResources.h"
#include "RejestryVatZastepcy.h"
#include "uLogSew.h"
#include "ufrRejestryVatDlg.h"
#include "uSalSloty.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <optional>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <tuple>

namespace {

// Runs one slot of MI_SEW and returns its result code. The parameters are taken by value because
// the call needs a pointer to a map it may change. The result map is dropped here; a case that
// needs it calls OperacjaObiektu itself.
int operacja(int slot, TAppMapa parametry = {}, int id = 0)
{
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_SEW"), slot, &parametry, nullptr, id, &wynik);
}

// Reads one column of the document as trimmed text, so flags are compared as "0", "1" or "2". The
// column name goes straight into the statement and has to be a literal from this program.
QString kolumna(const char *nazwa, int id)
{
    return wartoscZBazy(
               QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(QLatin1String(nazwa)).arg(id))
        .toString()
        .trimmed();
}

// The document's gross over its items as the database reckons it.
QString bruttoPozycji(int id)
{
    // Taken from the sales item view, so it is a figure the printer's total can be held against
    // independently.
    return wartoscZBazy(
               QStringLiteral("SELECT SUM(WARTOSC_BRUTTO_PLN) FROM V_DPZ_DOKUMENT_SPRZEDAZY WHERE FK_DEW = %1").arg(id))
        .toString();
}

// Counts the history rows of a record with one status. The cases use 8 for a fiscalised receipt
// and 9 for the removal of the mark.
int historia(int id, int status)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = %2")
                      .arg(id)
                      .arg(status));
}

// Each case gets its own simulator and message recorder, and the workstation's settings point at
// that simulator while it runs. The settings and the rights are put back afterwards; documents
// created by the cases remain in the database.
class Paragony : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        // A gross price list and a login for the history rows.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (9901, 'FISK BRUTTO', 1) "
                               "MATCHING (ID)"));
        // logowanie is static, so the user and the login are created in the first case and reused
        // by the rest. The user is inserted first because the login row refers to it.
        if (logowanie == 0) {
            const int uzytkownik = klucz("G_UZT_ID");
            wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'UF%1')").arg(uzytkownik));
            logowanie = klucz("G_LGW_ID");
            wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, AKTYWNY) VALUES (%1, %2, 1, "
                                   "CURRENT_TIMESTAMP)")
                        .arg(logowanie)
                        .arg(uzytkownik));
        }
        AppData->Wartosci()[QStringLiteral("ID")] = QString::number(logowanie);
        // The whole map is saved before the printer's keys are written. TearDown can then undo
        // these three keys and anything a case changes itself, such as PORT_NAME.
        stanowisko = AppData->Stanowisko();
        // The simulator's pseudo-terminal differs between fixtures, so the port has to be set
        // again for each case.
        AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
        AppData->Stanowisko()[QStringLiteral("BAUD_RATE")] = QStringLiteral("R_9600");
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    }
    void TearDown() override
    {
        AppData->Stanowisko() = stanowisko;
        // Some cases add a right to the default set; this takes it away again before the next
        // case.
        prawa(vyn::test::PrawaLogiki());
    }

    // A gross-priced approved receipt document, unposted and not fiscalised.
    static int paragon()
    {
        // The update puts the document in a state where the checks on posting, mark and price list
        // pass. Price list 9901 is the gross one from SetUp. It still has no items, so printing it
        // as it is gives -201.
        const int id = dokument("PA", 2);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 0, ZAKSIEGOWANY = 0, FK_CNN_ = "
                               "9901 WHERE ID = %1")
                    .arg(id));
        return id;
    }

    // The values are texts placed directly in the SQL, so they need a decimal point. A negative
    // rabat is a discount and a positive one a surcharge: "-10" takes 10 % off, "5" adds 5 %.
    struct Linia
    {
        const char *ilosc, *cena, *rabat;
    };

    // The receipt document with its three items.
    static int paragonZPozycjami()
    {
        // A plain line, one with a 10 % discount and one with a 5 % surcharge (the database's RABAT is
        // negative for a discount), priced so that the unit price after the discount is whole grosz.
        return paragonZPozycjami({{"2", "12.30", "0"}, {"1.5", "10.20", "-10"}, {"1", "10.00", "5"}});
    }

    static int paragonZPozycjami(std::initializer_list<Linia> linie)
    {
        // Items are numbered from 1 in the order of the list, which is also the order in which the
        // printing cases expect the receipt's lines.
        const int id = paragon();
        int lp = 0;
        for (const Linia &l : linie)
            dodajPozycje(id, l, ++lp);
        return id;
    }

    // A gross-priced item of the document (its RABAT negative for a discount).
    static void dodajPozycje(int id, const Linia &l, int lp)
    {
        // MIN(ID) makes the SELECT return a single row, so exactly one item is inserted, on the
        // product with the lowest key. Quantity and ILOSC_JM get the same value, and CENA_BRUTTO =
        // 1 marks the price as gross.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                               "ILOSC_JM, CENA_WALUTA, RABAT, LP, CENA_BRUTTO) SELECT NEXT VALUE FOR G_DPZ_ID, %1, "
                               "MIN(ID), 1, 'P', 'Towar', %2, %2, %3, %4, %5, 1 FROM PRODUKTY")
                    .arg(id)
                    .arg(QLatin1String(l.ilosc), QLatin1String(l.cena), QLatin1String(l.rabat))
                    .arg(lp));
    }

    // The login's key shared by all the cases of the process; 0 means that it has not been created
    // yet.
    static inline int logowanie = 0;
    FiscalPrinterSimulator drukarka;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The workstation's settings as they were before the case, kept for TearDown.
    TAppData::TMapa stanowisko;
};

// Pins rounding to the decimal value a user sees, not to its binary form. 1.005 is stored slightly
// below 1.005, so scaling and rounding the exact binary value would give 1.00; 1.01 is expected.
// Negative amounts mirror the positive ones.
TEST(MyRound, HalvesAwayFromZeroOnTheDecimalValue)
{
    // No carry from beyond the first dropped digit: 12.3449 is 12.34, as every amount rounds.
    const std::pair<double, double> przypadki[] = {
        {0.00, 0},         {0.01, 0.01},
        {0.011, 0.01},     {0.016, 0.02},
        {0.015, 0.02},     {0.0199, 0.02},
        {12.3496, 12.35},  {12.3499, 12.35},
        {12.3449, 12.34},  {12.1951, 12.2},
        {12.1950, 12.2},   {12.1949, 12.19},
        {12.1944, 12.19},  {12.1945, 12.19},
        {18.974, 18.97},   {18.9755, 18.98},
        {18.99555, 19},    {18.99445, 18.99},
        {18.975, 18.98},   {-12.3449, -12.34},
        {99.995, 100},     {7, 7},
        {1e-20, 1e-20},    {2.5, 2.5},
        {1.005, 1.01},     {-1.005, -1.01},
        {172.155, 172.16}, {13.05495, 13.05},
        {0.125, 0.13},
    };
    // EXPECT_DOUBLE_EQ allows four units in the last place. For 1e-20 that means the value itself
    // has to come back: a result of 0 would fail.
    for (const auto &[wartosc, wynik] : przypadki) {
        SCOPED_TRACE(wartosc);
        EXPECT_DOUBLE_EQ(LogSew::MyRound(wartosc, 2), wynik);
    }
    // Other digit counts follow the same rule: 2.45 to no places is 2, because the first dropped
    // digit is 4, and 9.95 to one place carries over to 10.
    EXPECT_DOUBLE_EQ(LogSew::MyRound(2.45, 0), 2);
    EXPECT_DOUBLE_EQ(LogSew::MyRound(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(LogSew::MyRound(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(LogSew::MyRound(9.95, 1), 10);
}

// The Polish locale writes a decimal comma, while these texts need a point. Kwota gives two
// decimals, 12.3 as "12.30"; Liczba adds no zeros, so 2 stays "2".
TEST(MyRound, NumberTextsIgnoreTheLocale)
{
    // A default-constructed QLocale is a copy of the current default. It is put back at the end so
    // that later cases do not run under the Polish one.
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(LogSew::Kwota(12.3), QStringLiteral("12.30"));
    EXPECT_EQ(LogSew::Liczba(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(LogSew::Liczba(2), QStringLiteral("2"));
    QLocale::setDefault(poprzedni);
}

// Asks the logic for the text of every code in the table with "x" as the detail. Two of the codes,
// -105 and -214, have an empty text, so a slot returning -105 stays silent.
TEST_F(Paragony, MessagesOfTheCodes)
{
    TLog *logika = AppIF->Logs.Val(IDX("MI_SEW"));
    ASSERT_TRUE(logika);
    const std::pair<int, const char *> teksty[] = {
        {-201, "Brak pozycji paragonu."},
        {-202, "Nie udało się nawiązać połączenia z drukarką fiskalną."},
        {-203, "Wybrany dokument nie podlega fiskalizacji."},
        {-204, "Wybrany dokument został już poddany fiskalizacji."},
        {-205, "Wybrany dokument nie został poddany fiskalizacji."},
        {-206, "Dokument został już zaksięgowany."},
        {-207, "Nie można zafiskalizować niezatwierdzonego dokumentu."},
        {-208, "Błąd inicjalizacji drukarki fiskalnej"},
        {-209, "Nie udało się wydrukować paragonu fiskalnego."},
        {-210,
         "Drukarka fiskalna nie potwierdziła zamknięcia paragonu, jego stan jest nieznany. Sprawdź drukarkę "
         "fiskalną przed ponownym wydrukiem."},
        {-211, "Paragon tego dokumentu jest właśnie drukowany albo został już zafiskalizowany."},
        {-212,
         "Paragon został wydrukowany, ale nie udało się zapisać znacznika fiskalizacji dokumentu. Sprawdź drukarkę "
         "fiskalną przed ponownym wydrukiem."},
        {-213, "Paragon tego dokumentu jest właśnie drukowany na stanowisku"},
        {-105, ""},
        {-214, ""},
    };
    for (const auto &[kod, tekst] : teksty) {
        // The receipt's failure, the connection, the net-priced refusal and the print on another
        // workstation carry their details.
        const bool szczegoly = kod == -209 || kod == -202 || kod == -203 || kod == -213;
        // Four codes append the detail after a space, for example "... na stanowisku x" for -213.
        // The others must ignore it.
        EXPECT_EQ(logika->ListaBledow(kod, QStringLiteral("x")),
                  szczegoly ? QString::fromUtf8(tekst) + QStringLiteral(" x") : QString::fromUtf8(tekst));
    }
    EXPECT_EQ(operacja(sloty::sew::kRaportSprzedazy), 1);
}

// A net-priced document's refusal says why.
const char *const kNetto = "Wybrany dokument nie podlega fiskalizacji. Dokument ma ceny netto, a paragon fiskalny "
                           "drukuje się z dokumentu w cenach brutto (cennik z cenami brutto).";

// Each row spoils one condition of a printable document, and the simulator must not have received
// a single command by the end. This guards the rule that a refused document does not reach the
// printer.
TEST_F(Paragony, RefusalsComeBeforeAnyFrame)
{
    struct Przypadek
    {
        const char *co;
        const char *zmiana;   // SET clause of the document's row, empty for none
        int wynik;
        const char *komunikat;
    };
    // The first row shows the order of the checks: the document is both unapproved and marked, and
    // -207 wins over -204. A missing price list counts as net. A document without items returns
    // -201 with no message.
    const Przypadek przypadki[] = {
        {"status first", "FISKALIZACJA = 1", -207, "Nie można zafiskalizować niezatwierdzonego dokumentu."},
        {"posted", "ZAKSIEGOWANY = 1", -206, "Dokument został już zaksięgowany."},
        {"fiscalised", "FISKALIZACJA = 1", -204, "Wybrany dokument został już poddany fiskalizacji."},
        {"net prices", "FK_CNN_ = (SELECT MIN(ID) FROM CENNIKI WHERE BRUTTO = 0)", -203, kNetto},
        {"no price list reads as net", "FK_CNN_ = NULL", -203, kNetto},
        {"no items", "", -201, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Status 1 is the unapproved one, so the -207 row needs its own document; paragon() makes
        // approved documents.
        const int id = p.wynik == -207 ? dokument("PA", 1) : paragon();
        // An empty clause would leave an invalid UPDATE, so the row without a change skips it.
        if (*p.zmiana)
            wykonaj(
                QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET %1 WHERE ID = %2").arg(QLatin1String(p.zmiana)).arg(id));
        komunikaty.clear();
        // Here the document is named by DEW_ID alone and the object id stays 0, so the slot has to
        // take the key from the parameters.
        EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList{});
        EXPECT_EQ(historia(id, 8), 0);
    }
    komunikaty.clear();
    // A zero key and a missing one are treated alike: -105 and no message.
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QStringLiteral("0")}}), -105);
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon), -105);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    // Checked once, after all the rows and the two calls without a document, so it covers them
    // together.
    EXPECT_EQ(drukarka.commandCount(), 0);
}

// Goes through a working connection, three failures with their texts, and a working one again. The
// final receipt shows that the failed attempts left the port usable.
TEST_F(Paragony, ConnectionTest)
{
    EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), 1);
    EXPECT_EQ(drukarka.commandCount(), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    // Two different failures with the same code. First the right port with a printer that refuses,
    // then a port name that does not lead to the simulator, with the refusal switched off.
    for (const bool odmowa : {true, false}) {
        drukarka.setRefuseConnect(odmowa);
        AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = odmowa ? drukarka.path() : QStringLiteral("LPT1");
        komunikaty.clear();
        EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), -202);
        // The message names the port tried.
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie udało się nawiązać połączenia z drukarką fiskalną. Port: %1.")
                                  .arg(AppData->Stanowisko()[QStringLiteral("PORT_NAME")])});
    }
    // A workstation without a port says so.
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = QString();
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), -202);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się nawiązać połączenia z drukarką fiskalną. "
                                         "Stanowisko nie ma ustawionego portu drukarki fiskalnej.")});
    // The port is free afterwards: a test and a receipt follow at once.
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
    // refuseConnect was switched off by the loop's second pass, so the restored port is all that
    // is needed here.
    EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), 1);
    const int id = paragonZPozycjami();
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0);
    ASSERT_EQ(drukarka.receipts().size(), 1u);
    EXPECT_TRUE(drukarka.receipts()[0].closed);
}

// Walks one document through the checks in turn: right, mark, posting, then the question. The
// state is changed by SQL between the calls, so that each call gets one step further.
TEST_F(Paragony, RemovingTheFiscalMark)
{
    const int id = paragon();
    // Without its right the slot is refused before anything is read.
    komunikaty.clear();
    // The default rights do not include the one for removing the mark, which is added below.
    EXPECT_LE(operacja(sloty::sew::kUsunFiskalizacje, {}, id), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_CFS"));
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, id), -205);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wybrany dokument nie został poddany fiskalizacji.")});
    // The mark is set together with the posting. Without the mark the slot would stop at -205 and
    // the posting check would not be reached.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 1, ZAKSIEGOWANY = 1 WHERE ID = %1").arg(id));
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, id), -206);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Dokument został już zaksięgowany.")});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZAKSIEGOWANY = 0 WHERE ID = %1").arg(id));
    komunikaty.clear();
    const QString usunac = QStringLiteral("Usunięcie znacznika fiskalizacji spowoduje");
    // No has to return 0 and leave the mark. The same question answered Yes clears it and writes
    // one history row with status 9.
    komunikaty.expect(usunac, vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    komunikaty.expect(usunac, vyn::rtl::MessageAnswer::Yes);
    EXPECT_GE(operacja(sloty::sew::kUsunFiskalizacje, {}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("0"));
    EXPECT_EQ(historia(id, 9), 1);
    // The right is granted by now, so the missing document decides the result.
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, 0), -105);
}

// Counts links of kind 1 that point at the document through FK_DEW_POWIAZANY. A key of zero or
// below gives 0, not an error code.
TEST_F(Paragony, LinkedDocumentCount)
{
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, 0), 0);
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, -3), 0);
    const int id = paragon();
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, id), 0);
    // Two links of kind 1 name it; one of kind 13 and one of kind 1 that names another do not count.
    const int inny = paragon();
    // Each tuple is source, target, kind. For id the first two count, the third has the wrong kind
    // and the fourth points the other way. That fourth link is the one counted for inny, hence 2
    // and 1.
    const std::tuple<int, int, int> powiazania[] = {
        {inny, id, 1}, {dokument("WZ", 2), id, 1}, {inny, id, 13}, {id, inny, 1}};
    for (const auto &[zrodlo, powiazany, rodzaj] : powiazania) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                    .arg(zrodlo)
                    .arg(powiazany)
                    .arg(rodzaj));
    }
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, id), 2);
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, inny), 1);
}

// Follows one receipt from the document's items to the printer's lines, then to the mark and the
// history row. It runs under a locale with a decimal comma, since the amounts sent must have a
// decimal point whatever the user's setting.
TEST_F(Paragony, PrintsAndMarksAReceipt)
{
    const int id = paragonZPozycjami();
    // Read before printing, so it is the database's figure before the print changes the document.
    const QString brutto = bruttoPozycji(id);
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    komunikaty.clear();
    const int wynik = operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id);
    // The operation must leave the default locale as it found it. This is checked before the test
    // restores its own.
    EXPECT_EQ(QLocale().name(), QStringLiteral("pl_PL"));
    QLocale::setDefault(poprzedni);
    EXPECT_GE(wynik, 0) << komunikaty.texts().join(u'|').toStdString();
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u);
    EXPECT_TRUE(paragony[0].closed);
    ASSERT_EQ(paragony[0].lines.size(), 3u);
    // mid(1) skips the item's name. Field 2 is filled in from the receipt itself, so it is not
    // tested here; quantity, price and value are, and the last two fields stay empty without a
    // discount.
    EXPECT_EQ(paragony[0].lines[0].fields.mid(1),
              (QStringList{QStringLiteral("2"), paragony[0].lines[0].fields[2], QStringLiteral("12.30"),
                           QStringLiteral("24.60"), QString(), QString()}));
    EXPECT_EQ(paragony[0].lines[1].fields.value(1), QStringLiteral("1.5"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(4), QStringLiteral("15.30"));
    // The printer gets the discount as a positive 10 although the database holds -10. What tells a
    // discount from a surcharge is the text in field 6.
    EXPECT_EQ(paragony[0].lines[1].fields.value(5), QStringLiteral("10"));
    // 2 x 12.30 = 24.60; 1.5 x 10.20 = 15.30 less 10 % = 13.77; 10.00 plus 5 % = 10.50. Together
    // 48.87.
    EXPECT_EQ(paragony[0].total, QStringLiteral("48.87"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(6), QStringLiteral("rabat procentowy"));
    EXPECT_EQ(paragony[0].lines[2].fields.value(6), QStringLiteral("doplata procentowa"));
    EXPECT_DOUBLE_EQ(paragony[0].total.toDouble(), brutto.toDouble());
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    EXPECT_EQ(historia(id, 8), 1);
    // The same row counted again with its KOD_REKORDU condition, so the history entry must carry
    // the document's code and not just its key.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 8 AND "
                                    "KOD_REKORDU = 'S/%1'")
                         .arg(id)),
              1);
}

// A refusal by the printer in the middle of a receipt must cancel what was begun, leave the mark
// at 0 and write no history. Otherwise the document would look fiscalised without a receipt, or
// the printer would stay inside an open one.
TEST_F(Paragony, AFailedReceiptIsCancelledAndLeavesTheDocumentUnmarked)
{
    struct Przypadek
    {
        const char *co;
        int odrzuconaLinia;
        bool odrzuconyKoniec;
        std::size_t linie;
    };
    const Przypadek przypadki[] = {{"line 2 refused", 2, false, 1}, {"end refused", 0, true, 3}};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // The simulator is shared by the rows, so its earlier receipts are dropped before the
        // single one is counted.
        drukarka.clear();
        drukarka.setRefuseLine(p.odrzuconaLinia);
        drukarka.setRefuseEnd(p.odrzuconyKoniec);
        const int id = paragonZPozycjami();
        komunikaty.clear();
        // Under a locale with a decimal comma, which a failure leaves as it was.
        const QLocale poprzedni;
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // The slot returns -1 when the printing itself fails; the text shown is that of code -209
        // with the driver's reason added.
        EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), -1);
        EXPECT_EQ(QLocale().name(), QStringLiteral("pl_PL"));
        QLocale::setDefault(poprzedni);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie udało się wydrukować paragonu fiskalnego. "
                                             "Drukarka fiskalna odrzuciła polecenie.")});
        const std::vector<FiscalReceipt> paragony = drukarka.receipts();
        ASSERT_EQ(paragony.size(), 1u);
        EXPECT_TRUE(paragony[0].cancelled);
        EXPECT_EQ(paragony[0].lines.size(), p.linie);
        EXPECT_FALSE(drukarka.receiptOpen());
        EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("0"));
        EXPECT_EQ(historia(id, 8), 0);
    }
    // The printer takes the next receipt at once.
    drukarka.setRefuseEnd(false);
    // Only the end's refusal needs resetting, because the second row already ran with no refused
    // line.
    const int id = paragonZPozycjami();
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
}

// The rule is that a document gets its final mark solely for a receipt whose end the device
// confirmed. The rows script late, stray, missing and unreadable answers, and none of them may
// produce mark 1 or a history row.
TEST_F(Paragony, NoReceiptTheDeviceDidNotConfirmIsRecordedAsFiscalised)
{
    const QString nieudany = QStringLiteral("Nie udało się wydrukować paragonu fiskalnego. ");
    const QString nieOdpowiada = nieudany + QStringLiteral("Drukarka fiskalna nie odpowiada.");
    const QString odrzucony = nieudany + QStringLiteral("Drukarka fiskalna odrzuciła polecenie.");
    const QString nieznany = QStringLiteral("Drukarka fiskalna nie potwierdziła zamknięcia paragonu, jego stan jest "
                                            "nieznany. Sprawdź drukarkę fiskalną przed ponownym wydrukiem.");
    // ksztalty scripts how the simulator answers: command picks the command letter and line the
    // receipt line, and the first row's shape without a command slows every later answer.
    // komunikat also decides the mark expected afterwards.
    struct Przypadek
    {
        const char *co;
        std::vector<FiscalAnswerShape> ksztalty;
        bool odmowaKonca;
        QString komunikat;
        bool zamknietyNaDrukarce;   // the device closed the receipt although the answer never came
    };
    // The delays are scripted on the device's side and longer than the driver's answer timeout.
    const Przypadek przypadki[] = {
        {"slow begin, every later answer a little late, the end refused",
         {{.command = 'B', .delayMs = 1200}, {.delayMs = 200}},
         true,
         nieOdpowiada,
         false},
        {"a late answer to line 2", {{.command = 'L', .line = 2, .delayMs = 1200}}, false, nieOdpowiada, false},
        {"an answer for a command not sent before the refused end",
         {{.command = 'E', .strayFirst = true}},
         true,
         odrzucony,
         false},
        {"a late answer to the end", {{.command = 'E', .delayMs = 1200}}, false, nieznany, true},
        {"silence after the last line",
         {{.command = 'E', .silent = true}, {.command = 'C', .silent = true}},
         false,
         nieznany,
         false},
        {"an unreadable answer to the end", {{.command = 'E', .garbled = true}}, false, nieznany, true},
        {"a refused end", {}, true, odrzucony, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        drukarka.clear();
        drukarka.setShapes(p.ksztalty);
        drukarka.setRefuseEnd(p.odmowaKonca);
        const int id = paragonZPozycjami();
        komunikaty.clear();
        // The return value is -1 in every row, so the caller cannot tell a failed print from an
        // unknown one by it; the message and the mark can.
        EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), -1);
        // An end the device did not confirm leaves the print's mark (2) until the user has checked it.
        EXPECT_EQ(kolumna("FISKALIZACJA", id), p.komunikat == nieznany ? QStringLiteral("2") : QStringLiteral("0"));
        EXPECT_EQ(historia(id, 8), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{p.komunikat});
        // A refusal or a state to check: the box asks nothing.
        EXPECT_EQ(komunikaty.messages().value(0).buttons, vyn::rtl::MessageButtons::Ok);
        // There is one receipt per row, so the driver must not begin a second one by itself after
        // a late or unreadable answer.
        const std::vector<FiscalReceipt> paragony = drukarka.receipts();
        ASSERT_EQ(paragony.size(), 1u);
        // The late and the garbled answer to the end come from a device that did close the
        // receipt. The document still keeps mark 2, because the program could not know.
        EXPECT_EQ(paragony[0].closed, p.zamknietyNaDrukarce);
    }
    // A device answering again prints the next receipt.
    drukarka.clear();
    // The scripted answers are removed along with the refusal; otherwise the last receipt would
    // meet the previous row's behaviour.
    drukarka.setShapes({});
    drukarka.setRefuseEnd(false);
    const int id = paragonZPozycjami();
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    EXPECT_EQ(historia(id, 8), 1);
}

// A device that keeps sending bytes must not hold the print beyond the answer limit or make the
// buffer grow. Floods of 2, 6 and 20 seconds share one time bound, so a driver that reads until
// the line goes quiet fails on the longer ones.
TEST_F(Paragony, APrinterFloodingTheLineEndsThePrintWithinTheAnswerLimit)
{
    const QString nieOdpowiada =
        QStringLiteral("Nie udało się wydrukować paragonu fiskalnego. Drukarka fiskalna nie odpowiada.");
    const QString nieznany = QStringLiteral("Drukarka fiskalna nie potwierdziła zamknięcia paragonu, jego stan jest "
                                            "nieznany. Sprawdź drukarkę fiskalną przed ponownym wydrukiem.");
    // The shapes leave floodMs out; the loop sets it for each duration.
    struct Ksztalt
    {
        const char *co;
        FiscalAnswerShape ksztalt;
        bool koniec;   // the flood answers the end: the receipt's state unknown
    };
    const Ksztalt ksztalty[] = {
        {"a frame begun inside line 1's answer", {.command = 'L', .line = 1, .floodFrameStart = true}, false},
        {"bytes without a frame inside line 1's answer", {.command = 'L', .line = 1}, false},
        {"a frame begun before line 1", {.command = 'B', .floodAfterAnswer = true, .floodFrameStart = true}, false},
        {"bytes without a frame before line 1", {.command = 'B', .floodAfterAnswer = true}, false},
        {"a frame begun inside the end's answer", {.command = 'E', .floodFrameStart = true}, true},
        {"bytes without a frame inside the end's answer", {.command = 'E'}, true},
    };
    // One receipt first, so that the measured ones find the program's own work warm.
    const int rozgrzewka = paragonZPozycjami();
    ASSERT_GE(
        operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(rozgrzewka)}}, rozgrzewka), 0);
    for (const int powodzMs : {2000, 6000, 20000}) {
        for (const Ksztalt &k : ksztalty) {
            SCOPED_TRACE(QStringLiteral("%1, %2 s").arg(QLatin1String(k.co)).arg(powodzMs / 1000).toStdString());
            // A device of its own each time: its flood ends with it.
            FiscalPrinterSimulator zalewajaca;
            // The shape is copied because the table is constant and the duration differs from
            // round to round.
            FiscalAnswerShape ksztalt = k.ksztalt;
            ksztalt.floodMs = powodzMs;
            zalewajaca.setShapes({ksztalt});
            AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = zalewajaca.path();
            const int id = paragonZPozycjami();
            komunikaty.clear();
            // The peak is reset just before the print, so the difference taken afterwards belongs
            // to this print and not to an earlier, larger one.
            ASSERT_TRUE(vyn::test::resetPeakResident());
            const long pamiec = vyn::test::peakResidentKb();
            QElapsedTimer czas;
            czas.start();
            EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), -1);
            const qint64 ms = czas.elapsed();
            // The answer limit (1 s) and the cancel, which the closed port fails at once; the bound
            // here only guards against a hang, as the old driver waited out the whole flood.
            EXPECT_LT(ms, 2500);
            // Stores the measured time in the test report under the case and the flood's length,
            // so a slowdown can be seen before the bound is reached.
            RecordProperty(QStringLiteral("%1_%2").arg(QLatin1String(k.co)).arg(powodzMs).toStdString(),
                           static_cast<int>(ms));
            // The answer's buffer holds at most the longest answer: the process does not grow with the flood.
            EXPECT_LT(vyn::test::peakResidentKb() - pamiec, 4096);
            EXPECT_EQ(komunikaty.texts(), QStringList{k.koniec ? nieznany : nieOdpowiada});
            // A flooded end leaves the print unconfirmed; a flooded line frees the document.
            EXPECT_EQ(kolumna("FISKALIZACJA", id), k.koniec ? QStringLiteral("2") : QStringLiteral("0"));
            EXPECT_EQ(historia(id, 8), 0);
        }
    }
    // The workstation's own printer prints the next receipt at once.
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
    const int id = paragonZPozycjami();
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
}

// An invoice of the kind, approved, gross-priced and unmarked, with an item of the price when given
// and VAT lines of (rate's position, gross, in the register).
int fakturaZLiniamiVat(const char *rodzaj, std::initializer_list<std::tuple<int, const char *, int>> linie,
                       const char *cenaPozycji = nullptr)
{
    // Starts from an approved invoice and applies the same update as paragon(): no mark, not
    // posted, gross price list 9901.
    const int id = dokument(rodzaj, 2);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 0, ZAKSIEGOWANY = 0, FK_CNN_ = 9901 WHERE "
                           "ID = %1")
                .arg(id));
    // Without a price the invoice has no items at all, so a receipt printed from it can come
    // solely from its VAT lines.
    if (cenaPozycji) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                               "ILOSC_JM, CENA_WALUTA, RABAT, LP, CENA_BRUTTO) SELECT NEXT VALUE FOR G_DPZ_ID, %1, "
                               "MIN(ID), 1, 'P', 'Towar', 1, 1, %2, 0, 1, 1 FROM PRODUKTY")
                    .arg(id)
                    .arg(QLatin1String(cenaPozycji)));
    }
    // Clears whatever VAT rows the document has, after the item was inserted, so that the lines
    // given by the caller are the only ones left.
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_VAT WHERE FK_DEW = %1").arg(id));
    int n = 0;
    for (const auto &[stawka, brutto, rejestr] : linie) {
        // ROWS %5 TO %5 takes the rate at that position, counted from 1 in ID order, so the tests
        // need no fixed rate keys. The row's own key is the document's times 100 plus a counter:
        // for document 57 they are 5701, 5702 and so on.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, REJESTR, "
                               "WARTOSC_BRUTTO) SELECT %1, %2, ID, KOD, 1, %3, %4 FROM STAWKI_VAT WHERE ID = (SELECT "
                               "ID FROM STAWKI_VAT ORDER BY ID ROWS %5 TO %5)")
                    .arg(id * 100 + ++n)
                    .arg(id)
                    .arg(rejestr)
                    .arg(QLatin1String(brutto))
                    .arg(stawka));
    }
    return id;
}

// Uses the same order and numbering as fakturaZLiniamiVat, so position k names the same rate in
// both.
QString kodStawki(int k)
{
    return wartoscZBazy(QStringLiteral("SELECT KOD FROM STAWKI_VAT ORDER BY ID ROWS %1 TO %1").arg(k))
        .toString()
        .trimmed();
}

// The invoice has no items, yet it prints: for this kind the receipt's lines come from
// DOKUMENTY_VAT rows with REJESTR = 1. The 50.00 row is outside the register and must be missing
// from the total, 123.00 + 21.60 = 144.60.
TEST_F(Paragony, AnAdvanceInvoicePrintsItsRegisterLines)
{
    // Two register lines of two rates and one line outside the register.
    const int id = fakturaZLiniamiVat("FZA", {{1, "123.00", 1}, {2, "21.60", 1}, {1, "50.00", 0}});
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0)
        << komunikaty.texts().join(u'|').toStdString();
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u);
    ASSERT_EQ(paragony[0].lines.size(), 2u);
    // The line's name is built from a prefix and the rate's code, read from the same table as the
    // inserted rows.
    EXPECT_EQ(paragony[0].lines[0].fields.value(0), QString(QStringLiteral("Zaliczka ") + kodStawki(1)));
    EXPECT_EQ(paragony[0].lines[1].fields.value(0), QString(QStringLiteral("Zaliczka ") + kodStawki(2)));
    // A register line prints as quantity 1, so its value is the row's whole gross amount.
    EXPECT_EQ(paragony[0].lines[0].fields.mid(1, 1), QStringList{QStringLiteral("1")});
    EXPECT_EQ(paragony[0].lines[1].fields.value(4), QStringLiteral("21.60"));
    EXPECT_EQ(paragony[0].total, QStringLiteral("144.60"));
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
}

// The same invoice is printed twice. With a link of kind 12 its item prints for 500.00; once a
// link of kind 13 is added, its register lines print for 61.50 + 10.80 = 72.30. The total tells
// which source was used.
TEST_F(Paragony, AFinalInvoiceLinkedByItsOrderPrintsItsRegisterLines)
{
    // The final invoice's register lines reduced by the advance; its items are not what prints.
    const int id = fakturaZLiniamiVat("FA", {{1, "61.50", 1}, {3, "10.80", 1}, {2, "7.00", 0}}, "500");
    const int zamowienie = dokument("ZO", 2);
    // Adds a link from the given source document to the invoice; the kind is what the two prints
    // differ by.
    const auto powiaz = [id](int zrodlo, int rodzaj) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                    .arg(zrodlo)
                    .arg(id)
                    .arg(rodzaj));
    };
    // Without the order's link it prints its items (the mark cleared between the receipts).
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_CFS"));
    const TAppMapa druk{{QStringLiteral("DEW_ID"), QString::number(id)}};
    powiaz(zamowienie, 12);
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, druk, id), 0) << komunikaty.texts().join(u'|').toStdString();
    ASSERT_EQ(drukarka.receipts().size(), 1u);
    EXPECT_EQ(drukarka.receipts()[0].total, QStringLiteral("500.00"));
    // The first print left mark 1, which would stop the second with -204. It is removed through
    // the slot, which asks first, so the answer is queued before the call.
    komunikaty.expect(QStringLiteral("Usunięcie znacznika fiskalizacji spowoduje"), vyn::rtl::MessageAnswer::Yes);
    EXPECT_GE(operacja(sloty::sew::kUsunFiskalizacje, {}, id), 0);
    // Drops the first receipt, so that the single one counted below is the second.
    drukarka.clear();
    // The kind 12 link is still there, so the link of kind 13 alone changes what prints.
    powiaz(zamowienie, 13);
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, druk, id), 0) << komunikaty.texts().join(u'|').toStdString();
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u);
    ASSERT_EQ(paragony[0].lines.size(), 2u);
    EXPECT_EQ(paragony[0].lines[0].fields.value(0), QString(QStringLiteral("Faktura końcowa ") + kodStawki(1)));
    EXPECT_EQ(paragony[0].lines[1].fields.value(0), QString(QStringLiteral("Faktura końcowa ") + kodStawki(3)));
    EXPECT_EQ(paragony[0].lines[1].fields.mid(1, 4),
              (QStringList{QStringLiteral("1"), paragony[0].lines[1].fields.value(2), QStringLiteral("10.80"),
                           QStringLiteral("10.80")}));
    EXPECT_EQ(paragony[0].total, QStringLiteral("72.30"));
    // Compares the printed total with the register rows summed by the database.
    EXPECT_EQ(
        paragony[0].total.toDouble(),
        wartoscZBazy(
            QStringLiteral("SELECT SUM(WARTOSC_BRUTTO) FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND REJESTR = 1").arg(id))
            .toDouble());
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    // Two prints give two rows with status 8: removing the mark does not erase the history of the
    // first receipt.
    EXPECT_EQ(historia(id, 8), 2);
}

// One document meets a missing driver library, a silent printer, a refusing one and a wrong port.
// None of these may mark it or start a receipt, and the same document must print at the end.
TEST_F(Paragony, NoDriverOrNoPrinterLeavesTheDocumentAlone)
{
    const int id = paragonZPozycjami();
    const TAppMapa druk{{QStringLiteral("DEW_ID"), QString::number(id)}};
    const QString inicjalizacja = QStringLiteral("Błąd inicjalizacji drukarki fiskalnej");
    // A lambda, not a constant, because it has to read the port's name at the time of the check;
    // the last failure uses a different one.
    const auto polaczenie = [] {
        return QStringLiteral("Nie udało się nawiązać połączenia z drukarką fiskalną. Port: %1.")
            .arg(AppData->Stanowisko()[QStringLiteral("PORT_NAME")]);
    };
    // The path leads to a library that does not exist, so the driver cannot be loaded. The call
    // returns the previous path, which is put back before the printer's own failures are tried.
    const QString poprzednia = vyn::fiscal::FiscalPrinter::setDefaultLibraryPath(
        QDir::temp().absoluteFilePath(QStringLiteral("brak/vynthermal.so")));
    // Printing and the connection test both need the driver, so both have to give -208.
    for (const int slot : {sloty::sew::kDrukujParagon, sloty::sew::kTestujPolaczenie}) {
        komunikaty.clear();
        EXPECT_EQ(operacja(slot, druk, id), -208);
        EXPECT_EQ(komunikaty.texts(), QStringList{inicjalizacja});
    }
    vyn::fiscal::FiscalPrinter::setDefaultLibraryPath(poprzednia);
    // A printer that does not answer counts as no connection, -202, just like one that refuses or
    // a port that cannot be used.
    drukarka.setSilent(true);
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, druk, id), -202);
    EXPECT_EQ(komunikaty.texts(), QStringList{polaczenie()});
    drukarka.setSilent(false);
    drukarka.setRefuseConnect(true);
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, druk, id), -202);
    EXPECT_EQ(komunikaty.texts(), QStringList{polaczenie()});
    drukarka.setRefuseConnect(false);
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = QStringLiteral("LPT1");
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, druk, id), -202);
    EXPECT_EQ(komunikaty.texts(), QStringList{polaczenie()});
    EXPECT_TRUE(drukarka.receipts().empty());
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("0"));
    EXPECT_EQ(historia(id, 8), 0);
    // Nothing of the failures holds the port: the receipt prints at once.
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, druk, id), 0);
    EXPECT_EQ(drukarka.receipts().size(), 1u);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
}

// The receipt is printed and closed, but the document's row is locked when the final mark is
// written. The result must be negative, mark 2 must stay so that the receipt is not printed twice,
// and no history row may claim success.
TEST_F(Paragony, ARefusedMarkAfterAPrintedReceiptWritesNoHistory)
{
    const int id = paragonZPozycjami();
    // Another workstation takes the document's row once the print's mark is committed (at the
    // receipt's first line) and holds it: the final mark is refused after the receipt printed.
    std::optional<vyn::test::RowHeldElsewhere> trzymany;
    drukarka.setOnCommand([&](char polecenie, int linia) {
        if (polecenie == 'L' && linia == 1 && !trzymany)
            trzymany.emplace(QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("ID = %1").arg(id));
    });
    komunikaty.clear();
    const int wynik = operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id);
    // The handler refers to id and trzymany by reference, so it is removed before either goes out
    // of scope; the simulator outlives them both.
    drukarka.setOnCommand({});
    ASSERT_TRUE(trzymany.has_value()) << "the receipt's first line never came";
    // Releases the row before the document is read again.
    trzymany.reset();
    // Any negative code will do here; the exact outcome is fixed by the two messages below.
    EXPECT_LT(wynik, 0);
    ASSERT_EQ(drukarka.receipts().size(), 1u);
    EXPECT_TRUE(drukarka.receipts()[0].closed);
    // The print's mark stays: the printer holds the receipt the document could not be marked with.
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("2"));
    // The lock's refusal of the mark, then what it leaves the user to check; neither asks anything.
    EXPECT_EQ(
        komunikaty.texts(),
        (QStringList{QStringLiteral("Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje "
                                    "operacje na wybranym rekordzie."),
                     QStringLiteral("Paragon został wydrukowany, ale nie udało się zapisać znacznika "
                                    "fiskalizacji dokumentu. Sprawdź drukarkę fiskalną przed ponownym wydrukiem.")}));
    for (const vyn::rtl::MessageRequest &m : komunikaty.messages())
        EXPECT_EQ(m.buttons, vyn::rtl::MessageButtons::Ok) << m.text.toStdString();
    EXPECT_EQ(historia(id, 8), 0);
}

// The document logic at MI_DEW whose Dodaj leaves the editor's draft flag as the editor does.
struct DokumentyZBrudnopisem : LogikaNagrywajaca
{
    // Registers itself at MI_DEW in place of the real document logic and keeps the recording
    // behaviour of its base.
    DokumentyZBrudnopisem() : LogikaNagrywajaca("MI_DEW", {}) {}
    // The flag is written into the caller's own map, where the quick receipt looks for it after
    // Dodaj returns. An empty brudnopis writes nothing, which is a third state beside "0" and "1".
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override
    {
        if (params && !brudnopis.isEmpty())
            (*params)[QStringLiteral("__BRUDNOPIS")] = brudnopis;
        return LogikaNagrywajaca::Dodaj(params, wartosci, owner);
    }
    QString brudnopis;
};

// The quick receipt creates a document through MI_DEW and then may offer to print it. The question
// is due only if the workstation has a fiscal printer and the document is not a draft, and nothing
// prints without a Yes.
TEST_F(Paragony, QuickReceiptFromThePointOfSale)
{
    AppData->Systemowe()[QStringLiteral("KNT_DETAL")] = QStringLiteral("3");
    struct Przypadek
    {
        const char *co;
        const char *drukarkaFiskalna;
        const char *brudnopis;
        vyn::rtl::MessageAnswer odpowiedz;
        bool wydrukowany;
    };
    // MessageAnswer::None marks the rows where no question may appear. The last row has no draft
    // flag at all and still prints, so a missing flag means a finished document.
    const Przypadek przypadki[] = {
        {"no printer", "0", "", vyn::rtl::MessageAnswer::None, false},
        {"a draft", "1", "1", vyn::rtl::MessageAnswer::None, false},
        {"not wanted", "1", "0", vyn::rtl::MessageAnswer::No, false},
        {"printed", "1", "", vyn::rtl::MessageAnswer::Yes, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        drukarka.clear();
        DokumentyZBrudnopisem dokumenty;
        dokumenty.brudnopis = QLatin1String(p.brudnopis);
        // A real printable document is prepared first and its key is returned by the recording
        // logic, as if the editor had just saved it.
        const int id = paragonZPozycjami();
        dokumenty.odpowiedzDodaj = [id] { return id; };
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QLatin1String(p.drukarkaFiskalna);
        komunikaty.clear();
        if (p.odpowiedz != vyn::rtl::MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        // The document's key comes back in every row. Declining the print, a draft or a missing
        // printer is not an error for the caller.
        EXPECT_EQ(operacja(sloty::sew::kSzybkiParagon, {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}}), id);
        EXPECT_EQ(komunikaty.count(), p.odpowiedz == vyn::rtl::MessageAnswer::None ? 0 : 1);
        EXPECT_EQ(drukarka.receipts().size(), p.wydrukowany ? 1u : 0u);
        EXPECT_EQ(kolumna("FISKALIZACJA", id), p.wydrukowany ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_EQ(dokumenty.dodania.size(), 1u);
        const TAppMapa &w = dokumenty.dodania[0].wartosci;
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_DKM")),
                  wartoscZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PA'")).toString());
        // The expected price list is the customer's own. The next case covers when the shop's
        // gross one replaces it.
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_CNN_")),
                  wartoscZBazy(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = 3")).toString());
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_MGZ")), QStringLiteral("1"));
        // The retail customer's receipt.
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_KNT")), QStringLiteral("3"));
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_KNT2_")), QStringLiteral("3"));
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("DKM_REZERWACJA_AUTOMATYCZNA")), QStringLiteral("1"));
        const TAppMapa &par = dokumenty.dodania[0].parametry;
        EXPECT_EQ(AppLog::vynValue(&par, QStringLiteral("TYLKO_POZYCJE")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(&par, QStringLiteral("WYBOR_DOKUMENTU")), QStringLiteral("0"));
    }
    // Messages are cleared at the start of each round, so the text read here is from the last row,
    // the one that printed.
    EXPECT_EQ(komunikaty.messages().isEmpty() ? QString() : komunikaty.lastText(),
              QStringLiteral("Czy chcesz drukować paragon?"));
}

// The quick receipt's price list is the shop's gross one: the retail customer's when gross, else the
// default price list when gross (and active), else the customer's, net as it is.
TEST_F(Paragony, QuickReceiptTakesTheShopsGrossPriceList)
{
    AppData->Systemowe()[QStringLiteral("KNT_DETAL")] = QStringLiteral("3");
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("0");
    // The customer's and the default price list are remembered, because the rows change both and
    // the database is shared with the other cases.
    const QString klienta = wartoscZBazy(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = 3")).toString();
    const QString domyslny = wartoscZBazy(QStringLiteral("SELECT ID FROM CENNIKI WHERE DOMYSLNY = 1")).toString();
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (901, 'SKLEP-BRUTTO', 1)"));
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (902, 'KLIENT-BRUTTO', 1)"));
    struct Przypadek
    {
        const char *co;
        const char *cennikKlienta;
        const char *domyslny;
        const char *nieaktywny;   // of the shop's gross price list
        const char *oczekiwany;
    };
    // The table keeps plain pointers into this byte array, so it has to stay alive and unchanged
    // for as long as the table is used.
    const QByteArray k = klienta.toLatin1();
    // Two lists take part: 901, the shop's gross list, and 902, a gross list of the customer's
    // own. Row by row: no gross list gives the customer's; a gross default wins over a net
    // customer; an inactive one does not; a gross customer's list wins over the default.
    const Przypadek przypadki[] = {
        {"net customer, net default", k.constData(), "1", "0", k.constData()},
        {"net customer, gross default", k.constData(), "901", "0", "901"},
        {"net customer, gross default inactive", k.constData(), "901", "1", k.constData()},
        {"gross customer over the gross default", "902", "901", "0", "902"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = %1 WHERE ID = 3").arg(QLatin1String(p.cennikKlienta)));
        wykonaj(QStringLiteral("UPDATE CENNIKI SET NIEAKTYWNY = %1 WHERE ID = 901").arg(QLatin1String(p.nieaktywny)));
        wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 1 WHERE ID = %1").arg(QLatin1String(p.domyslny)));
        DokumentyZBrudnopisem dokumenty;
        // Returns 0, so no document is made and no printing follows. What counts here is the set
        // of values handed to Dodaj.
        dokumenty.odpowiedzDodaj = [] { return 0; };
        operacja(sloty::sew::kSzybkiParagon, {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}});
        ASSERT_EQ(dokumenty.dodania.size(), 1u);
        EXPECT_EQ(AppLog::vynValue(&dokumenty.dodania[0].wartosci, QStringLiteral("FK_CNN_")),
                  QLatin1String(p.oczekiwany));
    }
    // The customer and the default are moved back to their own lists first, so that nothing set
    // here still refers to 901 and 902 when they are deleted.
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = %1 WHERE ID = 3").arg(klienta));
    wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 1 WHERE ID = %1").arg(domyslny));
    wykonaj(QStringLiteral("DELETE FROM CENNIKI WHERE ID IN (901, 902)"));
}

// The document reckons a gross line as the printer does (the line's value to the grosz, then its
// discount or surcharge to the grosz), so its total is the printer's and no receipt is refused.
TEST_F(Paragony, TheDocumentsTotalIsThePrintersTotal)
{
    struct Przypadek
    {
        const char *co;
        std::vector<Linia> linie;
        const char *suma;
    };
    // The amounts are chosen where rounding at another point would shift the sum by a grosz. The
    // last row mixes lines: 24.60, then 16.92 as in the first row, then 2.97 less 5 % = 2.8215,
    // rounded to 2.82. Together 44.34.
    const Przypadek przypadki[] = {
        // 15.375 -> 15.38, + 10 % = 16.918 -> 16.92 (the unit price 11.275 gives 16.9125 -> 16.91).
        {"10,25 +10 %", {{"1.5", "10.25", "10"}}, "16.92"},
        {"0,01 x 3", {{"3", "0.01", "0"}}, "0.03"},
        {"3 x 33,33", {{"3", "33.33", "0"}}, "99.99"},
        {"1,005 kg", {{"1.005", "12.99", "0"}}, "13.05"},                        // 13.05495
        {"-5 % on 19,99", {{"1", "19.99", "-5"}}, "18.99"},                      // 18.9905
        {"a tie at the printer: -5 % on 0,10", {{"1", "0.10", "-5"}}, "0.10"},   // 0.095
        {"1,005 kg at 10,25 -5 %", {{"1.005", "10.25", "-5"}}, "9.79"},          // 10.30 - 5 % = 9.785
        {"three lines", {{"2", "12.30", "0"}, {"1.5", "10.25", "10"}, {"3", "0.99", "-5"}}, "44.34"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        drukarka.clear();
        const int id = paragon();
        int lp = 0;
        for (const Linia &l : p.linie)
            dodajPozycje(id, l, ++lp);
        komunikaty.clear();
        // Remembers the log's length, so that the search for a warning below covers only the lines
        // added by this print.
        const qsizetype poczatekLogu = IF->Log->GetWlasnaLista().Linie().size();
        EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0)
            << komunikaty.texts().join(u'|').toStdString();
        EXPECT_TRUE(komunikaty.texts().isEmpty());
        const std::vector<FiscalReceipt> paragony = drukarka.receipts();
        ASSERT_EQ(paragony.size(), 1u);
        EXPECT_TRUE(paragony[0].closed);
        EXPECT_EQ(paragony[0].total, QLatin1String(p.suma));
        // The document's lines and its header to the grosz.
        EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT CAST(SUM(WARTOSC_BRUTTO_PLN) AS NUMERIC(18,2)) || '/' || "
                                              "(SELECT CAST(RD_WARTOSC_WALUTA_SYSTEMOWA AS NUMERIC(18,2)) FROM "
                                              "DOKUMENTY_EWIDENCJA WHERE ID = %1) FROM V_DPZ_DOKUMENT_SPRZEDAZY WHERE "
                                              "FK_DEW = %1")
                                   .arg(id))
                      .toString(),
                  QLatin1String(p.suma) + u'/' + QLatin1String(p.suma));
        // Nothing to warn of: the two sums agree.
        EXPECT_TRUE(IF->Log->GetWlasnaLista()
                        .Linie()
                        .mid(poczatekLogu)
                        .filter(QStringLiteral("[LogSew] Paragon dokumentu %1:").arg(id))
                        .isEmpty());
        EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    }
    // The surcharged line as the printer took it: its value before the surcharge and the surcharge.
    EXPECT_EQ(drukarka.receipts()[0].lines[1].fields.mid(3),
              (QStringList{QStringLiteral("10.25"), QStringLiteral("15.38"), QStringLiteral("10"),
                           QStringLiteral("doplata procentowa")}));
}

// Runs the close three times on one receipt: cancelled, carried out and repeated. Cancelling must
// create nothing, the close makes a DET document linked to the receipt, and the repeat must find
// nothing left to close.
TEST_F(Paragony, TheRetailCloseAsksForThePeriodAndRunsTheProcedure)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_ZSPDT"));
    // An approved receipt of a period no other test uses.
    const int id = paragonZPozycjami();
    // Both dates are moved, which puts the receipt inside the period given to the dialog and away
    // from the documents of the other cases.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '2033-03-10', DATA_EWIDENCJI = "
                           "'2033-03-10' WHERE ID = %1")
                .arg(id));
    const TAppMapa okres{{QStringLiteral("DATA_OD"), QStringLiteral("2033-03-01")},
                         {QStringLiteral("DATA_DO"), QStringLiteral("2033-03-31")}};
    // Counts the receipt's links of kind 11, which the close creates: 0 before it, 1 after it, and
    // still 1 after the repeated attempt.
    const auto zestawienia = [id] {
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND RODZAJ_POWIAZANIA = 11")
                .arg(id));
    };
    // Calls the slot directly instead of through operacja(), because the new document's key comes
    // back in the result map.
    const auto zamknij = [](TAppMapa &wynik) {
        TAppMapa parametry;
        return TLog::OperacjaObiektu(IDX("MI_SEW"), sloty::sew::kZamknijSprzedazDetaliczna, &parametry, nullptr, 0,
                                     &wynik);
    };
    {
        DialogRejestrow dialog;
        dialog.odpowiedz = 0;
        dialog.wartosci = okres;
        TAppMapa wynik;
        EXPECT_EQ(zamknij(wynik), 0);
        EXPECT_TRUE(AppLog::vynValue(&wynik, QStringLiteral("PO_DEW_ID")).isEmpty());
        EXPECT_EQ(zestawienia(), 0);
        ASSERT_EQ(dialog.parametry.size(), 1u);
        // The whole map is compared, so an added or missing parameter fails the case as well as a
        // changed value.
        EXPECT_EQ(dialog.parametry[0],
                  (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · SPRZEDAŻ DETALICZNA · ")},
                            {QStringLiteral("_@BITMAP"), QStringLiteral("5")},
                            {QStringLiteral("DODAJ"), QStringLiteral("1")}}));
    }
    DialogRejestrow dialog;
    dialog.wartosci = okres;
    TAppMapa wynik;
    komunikaty.clear();
    EXPECT_GT(zamknij(wynik), 0) << komunikaty.texts().join(u'|').toStdString();
    const int det = AppLog::vynValue(&wynik, QStringLiteral("PO_DEW_ID")).toInt();
    ASSERT_GT(det, 0);
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT K.KOD FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                                          "E.FK_DKM WHERE E.ID = %1")
                               .arg(det))
                  .toString()
                  .trimmed(),
              QStringLiteral("DET"));
    // Reads the user stored with the link. It has to be the one the program is working as, not
    // merely any non-empty value.
    EXPECT_EQ(liczba(QStringLiteral("SELECT UZT_ID FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND FK_DEW_POWIAZANY = "
                                    "%2 AND RODZAJ_POWIAZANIA = 11")
                         .arg(id)
                         .arg(det)),
              AppData->Val(1, QStringLiteral("ID")).toInt());
    // The period again: no receipt is left to close, the procedure's refusal is the answer.
    TAppMapa drugi;
    // The refusal comes from the database procedure and is expected by its text; it is queued
    // before the call that causes it.
    komunikaty.expect(QStringLiteral("We wskazanym okresie nie wystawiono żadnego paragonu. [261]"));
    EXPECT_LT(zamknij(drugi), 0);
    EXPECT_EQ(zestawienia(), 1);
}

// The dialog's answer decides the result: any positive one prints and gives 1, 0 is a cancel, and
// a negative one is returned as it is. The ticked registers decide what is printed.
TEST_F(Paragony, TheRegistersPrintAsksWithoutParametersAndPrintsBoth)
{
    struct Przypadek
    {
        int odpowiedz;
        const char *sprzedaz, *zakup;
        int wynik;
        QStringList typy;
    };
    // typy lists the printed registers in order, "1" for sales before "0" for purchases. The
    // second row checks two things at once: an answer of 5 still returns 1, and the ticks may
    // arrive as "True" and "False".
    const Przypadek przypadki[] = {
        {1, "1", "1", 1, {QStringLiteral("1"), QStringLiteral("0")}},
        {5, "True", "False", 1, {QStringLiteral("1")}},
        {0, "1", "1", 0, {}},
        {-1, "1", "1", -1, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        DialogRejestrow dialog;
        dialog.odpowiedz = p.odpowiedz;
        dialog.wartosci = {{QStringLiteral("DATA_OD"), QStringLiteral("2031-02-01")},
                           {QStringLiteral("DATA_DO"), QStringLiteral("2031-02-28")},
                           {QStringLiteral("REJSPR"), QLatin1String(p.sprzedaz)},
                           {QStringLiteral("REJZAK"), QLatin1String(p.zakup)}};
        WydrukRejestru druk;
        EXPECT_EQ(operacja(sloty::sew::kRejestrSprzedazy), p.wynik);
        ASSERT_EQ(dialog.parametry.size(), 1u);
        // The slot has to open the dialog without parameters, unlike the retail close, which
        // passes a title and a picture.
        EXPECT_TRUE(dialog.parametry[0].empty());
        EXPECT_EQ(druk.typy, p.typy);
        // Each print gets the period from the dialog; after a cancel the list is empty and there
        // is nothing to check.
        for (const QString &o : druk.okresy)
            EXPECT_EQ(o, QStringLiteral("2031-02-01/2031-02-28"));
    }
}

TEST_F(Paragony, TheRegistersPrintThroughTheDialogItselfPrintsBothRegisters)
{
    // The dialog as it opens without parameters: the posting title, no register choice, both ticked.
    ModalDriver kierowca;
    // Set inside the handler. An ASSERT there leaves just the lambda, so the flag is what tells
    // the test body that the dialog was of the right class.
    bool widziany = false;
    kierowca
        .then([&widziany](QWidget *okno) {
            auto *d = qobject_cast<TfrRejestryVatDlg *>(okno);
            ASSERT_NE(d, nullptr);
            widziany = true;
            // Shown explicitly before its title and the hidden group are checked and the picture
            // is taken.
            d->show();
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · KSIĘGOWANIE DOKUMENTÓW · "));
            EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(d, QStringLiteral("lcgWyborRejestrow")));
            d->dtData1->setValue(QDate(2031, 3, 1));
            d->dtData2->setValue(QDate(2031, 3, 31));
            zrzut(d, "sew_rejestry_sprzedazy.png");
        })
        .press(QStringLiteral("btZatwierdz"));
    WydrukRejestru druk;
    EXPECT_EQ(operacja(sloty::sew::kRejestrSprzedazy), 1);
    EXPECT_TRUE(widziany);
    EXPECT_EQ(kierowca.pending(), 0);
    // Both registers are printed although the test ticks nothing: they are ticked when the form
    // opens.
    EXPECT_EQ(druk.typy, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(druk.okresy,
              (QStringList{QStringLiteral("2031-03-01/2031-03-31"), QStringLiteral("2031-03-01/2031-03-31")}));
}

// Dodaj opens the contractor list, then the list of issues, then passes the chosen issue to the
// document logic. Each step runs only if the one before it gave a positive key, and the first
// answer that does not becomes the result.
TEST_F(Paragony, ASaleFromAnIssueChoosesTheContractorThenTheIssue)
{
    TLog *logika = AppIF->Logs.Val(IDX("MI_SEW"));
    ASSERT_TRUE(logika);
    struct Przypadek
    {
        const char *co;
        int kontrahent, wydanie;
        int wynik;
    };
    // 4711 and 815 are arbitrary keys: the first must reach the document logic as the object id
    // and the second must come back unchanged as the result.
    const Przypadek przypadki[] = {
        {"no contractor", 0, 0, 0},
        {"no issue", 3, -1, -1},
        {"made by the document logic", 3, 4711, 815},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        OknoListyNagrywajace kontrahenci("MI_KNT");
        kontrahenci.odpowiedz = p.kontrahent;
        OknoListyNagrywajace dokumenty("MI_DEW");
        dokumenty.odpowiedz = p.wydanie;
        LogikaNagrywajaca logikaDokumentow("MI_DEW", {1});
        // Stands for the document logic making the sale. A fixed answer shows that Dodaj passes
        // the result on instead of working out its own.
        logikaDokumentow.odpowiedz = [](int, int, TAppMapa *) { return 815; };
        TAppMapa parametry;
        TAppMapa wartosci;
        QWidget okno;
        EXPECT_EQ(logika->Dodaj(&parametry, &wartosci, &okno), p.wynik);
        // The list windows' opener adds its own main index.
        for (OknoListyNagrywajace::Otwarcie &o : kontrahenci.otwarcia)
            o.parametry.erase(QStringLiteral("_@MAIN_INDEX"));
        // The main index is removed from the recorded parameters so that the whole map can be
        // compared with what the slot itself passed.
        for (OknoListyNagrywajace::Otwarcie &o : dokumenty.otwarcia)
            o.parametry.erase(QStringLiteral("_@MAIN_INDEX"));
        ASSERT_EQ(kontrahenci.otwarcia.size(), 1u);
        EXPECT_TRUE(kontrahenci.otwarcia[0].wybierz);
        EXPECT_EQ(kontrahenci.otwarcia[0].owner, &okno);
        EXPECT_EQ(kontrahenci.otwarcia[0].parametry,
                  (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ KONTRAHENTA · ")},
                            {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}}));
        // Without a contractor the list of issues must not open at all.
        ASSERT_EQ(dokumenty.otwarcia.size(), p.kontrahent > 0 ? 1u : 0u);
        if (p.kontrahent > 0) {
            EXPECT_TRUE(dokumenty.otwarcia[0].wybierz);
            // The chosen contractor limits the list through FK_KNT, so an issue made for somebody
            // else is not offered.
            EXPECT_EQ(dokumenty.otwarcia[0].parametry,
                      (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ DOKUMENT WYDANIA · ")},
                                {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
                                {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                                {QStringLiteral("FK_KNT"), QStringLiteral("3")}}));
        }
        // The document logic is called once, and not at all when no issue was chosen.
        ASSERT_EQ(logikaDokumentow.wywolania.size(), p.wydanie > 0 ? 1u : 0u);
        if (p.wydanie > 0) {
            EXPECT_EQ(logikaDokumentow.wywolania[0].id, p.wydanie);
            EXPECT_TRUE(logikaDokumentow.wywolania[0].parametry.empty());
            EXPECT_FALSE(logikaDokumentow.wywolania[0].zWynikiem);
        }
    }
}

// What the program's own connection holds in the engine: its memory and its open statements and
// transactions (the monitoring query itself is one of each).
struct StanPolaczenia
{
    // The engine's figure in bytes, so the allowance added to it in the last case is 256 * 1024.
    long long pamiec = 0;
    int polecenia = 0;
    int transakcje = 0;
};

StanPolaczenia stanPolaczenia()
{
    // All three figures are limited to the program's own connection, so other attachments to the
    // same database do not disturb them. The monitoring queries add the same amount to each
    // reading, so two readings can be compared directly.
    return {
        wartoscZBazy(QStringLiteral("SELECT u.MON$MEMORY_USED FROM MON$MEMORY_USAGE u JOIN MON$ATTACHMENTS a "
                                    "ON a.MON$STAT_ID = u.MON$STAT_ID WHERE a.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
            .toLongLong(),
        liczba(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")),
        liczba(QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"))};
}

// Repeats the connection test and a full print to find anything left behind by a round: a
// descriptor, heap memory, or a statement or transaction left open in the database. ASSERT stops
// the loop at the first failure instead of repeating it a thousand times.
TEST_F(Paragony, AThousandReceiptsAndConnectionTestsKeepDescriptorsAndMemory)
{
    const int id = paragonZPozycjami();
    const TAppMapa druk{{QStringLiteral("DEW_ID"), QString::number(id)}};
    int deskryptory = 0;
    long sterta = 0;
    StanPolaczenia polaczenie;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(operacja(sloty::sew::kTestujPolaczenie), 1);
        ASSERT_GE(operacja(sloty::sew::kDrukujParagon, druk, id), 0) << komunikaty.texts().join(u'|').toStdString();
        ASSERT_EQ(drukarka.receipts().size(), 1u);
        // The simulator stores its receipts in this process, so they are dropped each round;
        // otherwise they would be counted as growth of the heap.
        drukarka.clear();
        // The document ready again and its history row gone, so the database does not grow.
        ASSERT_EQ(historia(id, 8), 1);
        // The mark is reset by SQL and not through the removal slot, which would ask a question
        // and add a history row each round.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 0 WHERE ID = %1").arg(id));
        wykonaj(QStringLiteral("DELETE FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 8").arg(id));
        // The baseline is taken after 100 rounds, when caches and prepared statements have
        // settled. The remaining 900 rounds are the ones measured.
        if (i == 99) {
            deskryptory = vyn::test::openDescriptors();
            sterta = vyn::test::heapInUseKb();
            polaczenie = stanPolaczenia();
        }
    }
    // Descriptors must match exactly; a port or library left open once per round would show as 900
    // more.
    EXPECT_EQ(vyn::test::openDescriptors(), deskryptory);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    const StanPolaczenia potem = stanPolaczenia();
    // Statements and transactions must be equal as well, while the two memory figures are allowed
    // some movement.
    EXPECT_EQ(potem.polecenia, polaczenie.polecenia);
    EXPECT_EQ(potem.transakcje, polaczenie.transakcje);
    // The allowance of 256 KiB over 900 rounds is about 290 bytes a round, so even a small steady
    // leak on the connection goes over it.
    EXPECT_LE(potem.pamiec, polaczenie.pamiec + 256 * 1024) << polaczenie.pamiec;
    // Not under the address sanitizer (ProcessResources.h).
    if (!vyn::test::kAddressSanitizer) {
        // The heap is measured in kilobytes, so the same allowance is written here as 256.
        EXPECT_LE(vyn::test::heapInUseKb(), sterta + 256) << sterta;
    }
}

}   // namespace
