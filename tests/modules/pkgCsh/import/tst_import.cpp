// SPDX-License-Identifier: GPL-3.0-or-later
// The bank-statement import into a report open from 1 to 31 March: the files written by the test,
// chosen through the program's file dialog, the questions answered through its message function,
// the rows read back through the test's connection.

#include "CshTestSupport.h"
#include "DialogPliku.h"
#include "StatementWriter.h"
#include "db/RowHeldElsewhere.h"
#include "uCshSloty.h"
#include "uAppInterface.h"
#include "ufrWait.h"
#include "uLogCommon.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>

using namespace csh_test;
using vyn::test::DialogPliku;
using vyn::test::Wyciag;

namespace {

const QString kRachunek = QStringLiteral("12345678901234567890123456");
// The same 26 digits as the register's number, but grouped with spaces. Statements with it raise
// no question about a different account, so the comparison has to ignore the spacing.
const QString kRachunekWyciagu = QStringLiteral("12 3456 7890 1234 5678 9012 3456");

// The question before the import, its words agreeing with the count (the cases count 1 to 5 and 50).
QString pytanie(int n)
{
    // The middle branch covers 2 to 4 only. Polish uses that form again for numbers such as 22, so
    // a case with such a count needs another condition here.
    const char *const tekst = n == 1 ? "Zostanie zaimportowana %1 pozycja wyciągu. Czy kontynuować?"
        : n <= 4                     ? "Zostaną zaimportowane %1 pozycje wyciągu. Czy kontynuować?"
                                     : "Zostanie zaimportowanych %1 pozycji wyciągu. Czy kontynuować?";
    return QString::fromUtf8(tekst).arg(n);
}

// The refusal of the whole file at one line.
QString odrzucony(int wiersz, const char *powod)
{
    // The line number counts from 1 at the top of the file, headers included: a fault in the first
    // operation is reported at 7.
    return QStringLiteral("Nie można zaimportować wyciągu. Wiersz %1 pliku %2.")
        .arg(wiersz)
        .arg(QString::fromUtf8(powod));
}

class CshImport : public Csh
{
protected:
    // Some tests call this again inside their loops to get an empty report for the next case. The
    // earlier register and report stay in the database, which is why the code must differ.
    void SetUp() override
    {
        Csh::SetUp();
        // Static, so the number keeps rising across tests and repeated calls, giving IMP-1, IMP-2
        // and so on.
        static int numer = 0;
        kod = QStringLiteral("IMP-%1").arg(++numer);
        rbn = rejestr(kod, kRachunek);
        rkb = raport(rbn, kod);
    }
    // The import of the statement into the report (FK_RKB as given, the test's report by default).
    int importuj(const Wyciag &w, Wyciag::Kodowanie kodowanie = Wyciag::Kodowanie::Cp1250,
                 const QString *klucz = nullptr)
    {
        EXPECT_TRUE(w.Zapisz(dialog.sciezka, kodowanie));
        TAppMapa p;
        // Three cases: a null pointer means the fixture's report, an empty string leaves FK_RKB
        // out of the parameters altogether, and other text is passed as it stands, including 0 and
        // -1.
        if (!klucz)
            p[QStringLiteral("FK_RKB")] = rkb;
        else if (!klucz->isEmpty())
            p[QStringLiteral("FK_RKB")] = *klucz;
        return TLog::OperacjaObiektu(kFnn, sloty::fnn::kImportujWyciag, &p, nullptr, 0, nullptr);
    }
    // The account number matches the fixture's register, so a test that wants the account question
    // has to replace it.
    static Wyciag wyciag(const QStringList &linie)
    {
        Wyciag w;
        w.rachunek = kRachunekWyciagu;
        w.linie = linie;
        return w;
    }
    // The inner query sorts by ID, so LIST over it gives the values in the order the lines were
    // saved. An extra condition is pasted in after the report's key and must therefore begin with
    // AND.
    QString pole(const char *kolumna, const QString &gdzie = QString())
    {
        return tekst(QStringLiteral("SELECT %1 FROM (SELECT * FROM FINANSE WHERE FK_RKB = %2 %3 ORDER BY ID)")
                         .arg(QLatin1String(kolumna), rkb, gdzie));
    }
    // The code shared by the register and its report, then the key of the register and the key of
    // the report.
    QString kod, rbn, rkb;
    // Stands in for the program's file dialog during the test: it returns sciezka, or a cancel
    // when anuluj is set, and records the requests in zadania.
    DialogPliku dialog;
};

// A valid receipt of 100,00 inside the report's period. Put beside a faulty line, it shows that
// one bad line keeps the good ones out as well.
const QString kLinia = Wyciag::Operacja(QStringLiteral("2028-03-05"), QStringLiteral("2028-03-05"),
                                        QStringLiteral("Wpłata"), QStringLiteral("100,00"));

// The messages are compared as a whole list, so a question asked before a refusal, or a second
// message after it, fails the case.
TEST_F(CshImport, PlikiOdrzuconeIPrzyjete)
{
    const struct
    {
        const char *opis;
        bool blokRachunku, blokOperacji;
        QStringList linie;
        // Answers in the order the questions come. Files refused outright have none, as they must
        // be turned down before the count is asked.
        std::vector<MessageAnswer> odpowiedzi;
        // The operation's result, then the number of operations expected in the report afterwards.
        int wynik, wiersze;
        QStringList komunikaty;
        // Last and with a default, so that a case names an encoding only when it is not Cp1250.
        Wyciag::Kodowanie kodowanie = Wyciag::Kodowanie::Cp1250;
    } przypadki[] = {
        {"no account block",
         false,
         true,
         {kLinia},
         {},
         0,
         0,
         {QStringLiteral("Nieprawidłowa struktura pliku. Nie odnaleziono bloku numeru rachunku.")}},
        {"no block",
         false,
         false,
         {kLinia},
         {},
         0,
         0,
         {QStringLiteral("Nieprawidłowa struktura pliku. Nie odnaleziono bloku operacji.")}},
        {"no operation line",
         true,
         true,
         {QStringLiteral("Koniec;"), QStringLiteral("#Saldo końcowe;;;0,00;")},
         {},
         0,
         0,
         {QStringLiteral("Nie znaleziono prawidłowych pozycji wyciągu.")}},
        {"a booking date that does not read",
         true,
         true,
         {QStringLiteral("2028-03-05;x;Opis;1,00;2,00;"), QStringLiteral("Koniec;")},
         {},
         0,
         0,
         {odrzucony(7, "zawiera nieprawidłową datę księgowania (x)")}},
        {"a dotted date among good lines",
         true,
         true,
         {kLinia, Wyciag::Operacja("05.03.2028", "2028-03-05", "A", "1,00"), kLinia},
         {},
         0,
         0,
         {odrzucony(8, "zawiera nieprawidłową datę operacji (05.03.2028)")}},
        {"no such day",
         true,
         true,
         {kLinia, Wyciag::Operacja("2028-03-05", "2028-02-30", "A", "1,00")},
         {},
         0,
         0,
         {odrzucony(8, "zawiera nieprawidłową datę księgowania (2028-02-30)")}},
        {"three decimals",
         true,
         true,
         {kLinia, Wyciag::Operacja("2028-03-05", "2028-03-05", "A", "12,345")},
         {},
         0,
         0,
         {odrzucony(8, "zawiera nieprawidłową kwotę (12,345)")}},
        {"below a grosz",
         true,
         true,
         {Wyciag::Operacja("2028-03-05", "2028-03-05", "A", "0,001"), kLinia},
         {},
         0,
         0,
         {odrzucony(7, "zawiera nieprawidłową kwotę (0,001)")}},
        {"an exponent",
         true,
         true,
         {Wyciag::Operacja("2028-03-05", "2028-03-05", "A", "1e3")},
         {},
         0,
         0,
         {odrzucony(7, "zawiera nieprawidłową kwotę (1e3)")}},
        {"beyond the column",
         true,
         true,
         {Wyciag::Operacja("2028-03-05", "2028-03-05", "A", "1E308")},
         {},
         0,
         0,
         {odrzucony(7, "zawiera nieprawidłową kwotę (1E308)")}},
        {"a broken UTF-8 byte in one title",
         true,
         true,
         {kLinia, Wyciag::Operacja("2028-03-05", "2028-03-05", QStringLiteral("Zażółć") + Wyciag::kZlyBajt, "1,00"),
          kLinia},
         {},
         0,
         0,
         {odrzucony(8, "zawiera znaki niezgodne z kodowaniem UTF-8")},
         Wyciag::Kodowanie::Utf8},
        {"UTF-8 without its mark",
         true,
         true,
         {Wyciag::Operacja("2028-03-05", "2028-03-05", "Zażółć", "1,00")},
         {MessageAnswer::Yes},
         1,
         1,
         {pytanie(1)},
         Wyciag::Kodowanie::Utf8},
        {"a line of 100,000 characters",
         true,
         true,
         {kLinia, Wyciag::Operacja("2028-03-05", "2028-03-05", QString(100000, u'x'), "1,00")},
         {},
         0,
         0,
         {odrzucony(8, "jest dłuższy niż 4096 znaków")}},
        {"one line", true, true, {kLinia}, {MessageAnswer::Yes}, 1, 1, {pytanie(1)}},
        {"a line of four fields beside it",
         true,
         true,
         {kLinia, QStringLiteral("2028-03-06;2028-03-06;Opis;5,00;")},
         {},
         0,
         0,
         {odrzucony(8, "nie zawiera pięciu pól operacji zakończonych średnikiem")}},
        {"a last field without its semicolon",
         true,
         true,
         {kLinia, QStringLiteral("2028-03-06;2028-03-06;Opis;5,00;5,00")},
         {},
         0,
         0,
         {odrzucony(8, "nie zawiera pięciu pól operacji zakończonych średnikiem")}},
        {"the period's two ends",
         true,
         true,
         {Wyciag::Operacja("2028-03-01", "2028-03-01", "A", "1,00"),
          Wyciag::Operacja("2028-03-31", "2028-03-31", "B", "2,00")},
         {MessageAnswer::Yes},
         1,
         2,
         {pytanie(2)}},
        {"a day before the period",
         true,
         true,
         {kLinia, Wyciag::Operacja("2028-02-29", "2028-02-29", "A", "1,00")},
         {},
         0,
         0,
         {QStringLiteral("Nie można zaimportować wyciągu. Jedna lub więcej pozycji wyciągu nie zawiera się w "
                         "przedziale czasowym raportu kasowego/bankowego.")}},
        {"an amount that is no number",
         true,
         true,
         {kLinia, Wyciag::Operacja("2028-03-06", "2028-03-06", "A", "12.34.56")},
         {},
         0,
         0,
         {QStringLiteral("Nie można zaimportować wyciągu. Wiersz 8 pliku zawiera nieprawidłową kwotę (12.34.56).")}},
        {"No to the question", true, true, {kLinia}, {MessageAnswer::No}, 0, 0, {pytanie(1)}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A new register as well as a new report: the check for lines already booked looks at the
        // register, so kLinia from an earlier case would otherwise raise an extra question.
        SetUp();
        komunikaty.clear();
        for (const MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        Wyciag w = wyciag(p.linie);
        w.blokRachunku = p.blokRachunku;
        w.blokOperacji = p.blokOperacji;
        EXPECT_EQ(importuj(w, p.kodowanie), p.wynik);
        EXPECT_EQ(operacjeRaportu(rkb), p.wiersze);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
    }
    // The dialog: its title naming the format it reads, the filter and the program's folder.
    ASSERT_FALSE(dialog.zadania.empty());
    // Requests pile up over the loop, and the last one is examined here.
    EXPECT_EQ(dialog.zadania.back().caption, QStringLiteral("Import wyciągu bankowego z pliku MBank CSV (*.csv)"));
    EXPECT_EQ(dialog.zadania.back().filter, QStringLiteral("Wszystkie pliki(*.*);;MBank CSV (*.csv)"));
    EXPECT_EQ(dialog.zadania.back().folder, AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")));
    EXPECT_EQ(dialog.zadania.back().mode, vyn::rtl::FileDialogRequest::Mode::Open);
}

TEST_F(CshImport, WartosciOperacji)
{
    // Runs of spaces at both ends and in the middle, and more text than the 500 characters kept.
    const QString opis600 = QStringLiteral("  Przelew   ") + QString(600, u'x') + QStringLiteral("   ");
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(importuj(wyciag({
                  Wyciag::Operacja("2028-03-02", "2028-03-03", "Czynsz;  za; marzec", "-1 234,56"),
                  Wyciag::Operacja("2028-03-04", "2028-03-04", "Zero", "0,00"),
                  Wyciag::Operacja("2028-03-05", "2028-03-05", "Twarda spacja", "-2\u00a0000,10"),
                  Wyciag::Operacja("2028-03-06", "2028-03-06", opis600, "1,00"),
                  QStringLiteral("2028-03-07;2028-03-07;\"Bez cudzysłowu końca;-5,00;100,00;"),
              })),
              1);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(5)});
    // The keys of the two document kinds are looked up, not written in, since they belong to the
    // database.
    const QString kp = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KP")));
    const QString kw = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KW")));
    // In the expected text %1 is KW and %2 is KP. The sign moves into KIERUNEK and KWOTA stays
    // positive: -1 234,56 becomes -1 1234.56 with KW. An amount of 0,00 counts as a receipt, so it
    // gets 1 and KP.
    EXPECT_EQ(pole("LIST(KIERUNEK || ' ' || CAST(KWOTA AS NUMERIC(18,2)) || ' ' || FK_DKM, '|')"),
              QStringLiteral("-1 1234.56 %1|1 0.00 %2|-1 2000.10 %1|1 1.00 %2|-1 5.00 %1").arg(kw, kp));
    // The line has 2 March as the operation date and 3 March as the booking date; the booking date
    // is the one stored.
    EXPECT_EQ(pole("DATA_WYSTAWIENIA", QStringLiteral("AND KWOTA = 1234.56")), QStringLiteral("2028-03-03"));
    EXPECT_EQ(pole("NUMER_OBCY", QStringLiteral("AND KWOTA = 1234.56")), QStringLiteral("Czynsz; za; marzec"));
    // The title opened a quotation mark and did not close it: the mark is dropped and the
    // semicolon still ends the field, so the amount after it is read as 5.
    EXPECT_EQ(pole("NUMER_OBCY", QStringLiteral("AND KWOTA = 5")), QStringLiteral("Bez cudzysłowu końca"));
    const QString dlugi = pole("NUMER_OBCY", QStringLiteral("AND KWOTA = 1"));
    // Outer spaces are trimmed and inner runs shrink to one before the cut. Przelew and a space
    // take 8 characters, which leaves 492 of the 600 x characters.
    EXPECT_EQ(dlugi, QString(QStringLiteral("Przelew ") + QString(600, u'x')).left(500));
    // Every line has the defaults of a new operation and its own number.
    EXPECT_EQ(pole("COUNT(*)", QStringLiteral("AND COALESCE(SERIA, '') = '' AND WALUTA_KURS = 1 AND NUMER > 0")),
              QStringLiteral("5"));
    EXPECT_EQ(pole("COUNT(DISTINCT KOD)"), QStringLiteral("5"));
}

// A line whose title names a contractor's bank account or tax number is that contractor's
// operation, the account before the tax number; a number nobody's, or two contractors', leaves the
// undetermined contractor; the firm's own register is no contractor's account.
TEST_F(CshImport, KontrahentZRachunkuLubNipu)
{
    // The keys are drawn before the inserts, because the expected results below name them.
    const QString knt1 = nastepnyZGeneratora("G_KNT_ID"), knt2 = nastepnyZGeneratora("G_KNT_ID"),
                  knt3 = nastepnyZGeneratora("G_KNT_ID");
    // The first number is stored with a country prefix and hyphens, while the title has hyphens
    // only. The other two are the same digits in different spacing, so they belong to two
    // contractors.
    for (const auto &[knt, nip] :
         {std::pair{knt1, "PL 521-000-11-22"}, std::pair{knt2, "5210003344"}, std::pair{knt3, "521 000 33 44"}})
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP) VALUES (%1, 'WYC%1', 'Wyciąg', '%2')")
                    .arg(knt, QLatin1String(nip)));
    // REJESTR = 0 marks a contractor's account and keeps it apart from the firm's registers. The
    // test's own code goes into KOD to make it differ between tests.
    const QString plain = QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, REJESTR, KOD, RODZAJ, FK_KNT, NR_RACHUNKU) "
                                         "VALUES (NEXT VALUE FOR G_RBN_ID, 0, 'KNT-%1', 1, %2, '%3')");
    wykonaj(plain.arg(kod + u'A', knt1, QStringLiteral("PL61 1090 1014 0000 0712 1981 2874")));
    // This account and the next differ only in spacing, so a lookup by digits finds two owners.
    wykonaj(plain.arg(kod + u'B', knt2, QStringLiteral("99 8888 7777 6666 5555 4444 3333")));
    wykonaj(plain.arg(kod + u'C', knt3, QStringLiteral("99888877776666555544443333")));
    // Runs on a failed check too. Operations go first and contractors last, because the earlier
    // rows refer to the later ones. Contractors left behind could be matched by titles in other
    // tests.
    const auto cleanup = qScopeGuard([&] {
        wykonaj(QStringLiteral("DELETE FROM FINANSE WHERE FK_RKB = ") + rkb);
        wykonaj(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE REJESTR = 0 AND FK_KNT IN (%1, %2, %3)")
                    .arg(knt1, knt2, knt3));
        wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID IN (%1, %2, %3)").arg(knt1, knt2, knt3));
    });
    // Each title is paired with the contractor expected for it, where 1 is the undetermined one.
    // In the sixth the account has two owners and settles nothing, so the tax number after it
    // decides for knt1. The seventh holds the number of the test's own register, a row with FK_KNT
    // 2, and still has to give 1.
    const struct
    {
        const char *tytul;
        QString kontrahent;
    } linie[] = {
        {"Przelew od 61 1090 1014 0000 0712 1981 2874 za FV 1/2028", knt1},
        {"Przelew 61109010140000071219812874", knt1},
        {"Zapłata NIP 521-000-11-22 FV 2/2028", knt1},
        {"Rachunek wspólny 99 8888 7777 6666 5555 4444 3333 dwóch", QStringLiteral("1")},
        {"NIP wspólny 5210003344", QStringLiteral("1")},
        {"Konto 99 8888 7777 6666 5555 4444 3333, NIP 521-000-11-22", knt1},
        {"Przelew własny 12345678901234567890123456", QStringLiteral("1")},
        {"Opłata za prowadzenie rachunku", QStringLiteral("1")},
    };
    QStringList wiersze, oczekiwane;
    int dzien = 0;
    for (const auto &l : linie) {
        // A day of its own for each line, 01 to 08 with a leading zero, keeps the dates valid and
        // inside March.
        const QString data = QStringLiteral("2028-03-%1").arg(++dzien, 2, 10, QChar(u'0'));
        wiersze << Wyciag::Operacja(data, data, QString::fromUtf8(l.tytul), QStringLiteral("10,00"));
        oczekiwane << l.kontrahent;
    }
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(importuj(wyciag(wiersze)), 1);
    // The list comes in line order, so a wrong contractor shows at the position of its title.
    EXPECT_EQ(pole("LIST(FK_KNT, ',')"), oczekiwane.join(u','));
}

// The second line, a disbursement, cannot be numbered while another workstation numbers one (it
// holds the kind's row): the receipt saved before it goes back with it.
TEST_F(CshImport, OdrzuconyZapisWycofujeCalyWyciag)
{
    QStringList linie;
    for (int i = 1; i <= 50; ++i)
        linie << Wyciag::Operacja("2028-03-10", "2028-03-10", QStringLiteral("Poz %1").arg(i),
                                  (i == 2 ? QStringLiteral("-%1,00") : QStringLiteral("%1,00")).arg(i));
    komunikaty.answer(MessageAnswer::Yes);
    {
        // The row is held until the end of this block; the second import has to come after it, or
        // it would be refused in the same way.
        const vyn::test::RowHeldElsewhere numerowanie(QStringLiteral("DOKUMENTY"),
                                                      QStringLiteral("SYSTEMOWY = 1 AND KOD = 'KW'"));
        EXPECT_EQ(importuj(wyciag(linie)), 0);
    }
    EXPECT_EQ(operacjeRaportu(rkb), 0);
    ASSERT_FALSE(komunikaty.texts().isEmpty());
    // The count was asked and accepted first, so the failure came while saving and not while
    // checking the file.
    EXPECT_EQ(komunikaty.texts().front(), pytanie(50));
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral(
        "Nie można zaimportować wyciągu. Pozycja z wiersza 8 pliku (data księgowania 2028-03-10, kwota -2,00)")))
        << komunikaty.lastText().toStdString();
    // Imported again once the kind is free, the whole statement goes in once.
    komunikaty.answer(MessageAnswer::Yes);
    // One queued answer is enough: the rows of the failed attempt are gone, so no question about
    // booked lines comes up.
    EXPECT_EQ(importuj(wyciag(linie)), 1);
    EXPECT_EQ(operacjeRaportu(rkb), 50);
    // The numbers 1 to 50 add up to 1275. The 2 is taken away instead of added, which lowers the
    // sum by 4 to 1271.
    EXPECT_EQ(pole("SUM(KIERUNEK * KWOTA)").toDouble(), 1271.0);
}

TEST_F(CshImport, RaportWybranyLubOdrzucony)
{
    const Wyciag w = wyciag({kLinia});
    // No report: nothing, no word.
    const QString brak;
    // An empty key makes importuj leave FK_RKB out; the call after it passes 0. Both must end
    // before the file dialog opens, which the empty zadania confirms.
    EXPECT_EQ(importuj(w, Wyciag::Kodowanie::Cp1250, &brak), 0);
    const QString zero = QStringLiteral("0");
    EXPECT_EQ(importuj(w, Wyciag::Kodowanie::Cp1250, &zero), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_TRUE(dialog.zadania.empty());
    // -1: the report chooser, in choose mode, answers the report.
    {
        // Answers in place of the report chooser for as long as this block lasts. Its wynik is the
        // key handed back, and 0 stands for a chooser closed without a choice.
        ListaZastepcza wybor("MI_RKBWYB");
        wybor.wynik = rkb.toInt();
        komunikaty.answer(MessageAnswer::Yes);
        const QString minus = QStringLiteral("-1");
        EXPECT_EQ(importuj(w, Wyciag::Kodowanie::Cp1250, &minus), 1);
        ASSERT_EQ(wybor.wywolania.size(), 1u);
        EXPECT_TRUE(wybor.wywolania[0].wybierz);
        EXPECT_EQ(wybor.wywolania[0].logika, -1);
        EXPECT_EQ(wybor.wywolania[0].sql, wybor.n);
        EXPECT_EQ(operacjeRaportu(rkb), 1);
        // Nothing chosen: nothing happens.
        wybor.wynik = 0;
        // Cleared here and not again in this test, so the exact list at the end also proves that
        // the cancelled dialog showed no message.
        komunikaty.clear();
        EXPECT_EQ(importuj(w, Wyciag::Kodowanie::Cp1250, &minus), 0);
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // The file dialog cancelled.
    dialog.anuluj = true;
    EXPECT_EQ(importuj(w), 0);
    EXPECT_EQ(operacjeRaportu(rkb), 1);
    dialog.anuluj = false;
    // A closed report.
    zamknij(rkb);
    EXPECT_EQ(importuj(w), 0);
    // One message in total: a closed report is refused without a question.
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Import wyciągu jest możliwy tylko do otwartego raportu kasowego/bankowego.")});
    EXPECT_EQ(operacjeRaportu(rkb), 1);
}

// The keys 0 and -1 have a special meaning in FK_RKB, so 1 is the smallest ordinary key and must
// not be taken for one of them.
TEST_F(CshImport, PierwszyRaportBazyPrzyjmujeWyciag)
{
    // The report with key 1 (the generator moved past it first, so no other report takes that key).
    nastepnyZGeneratora("G_RKB_ID");
    if (liczba(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE ID = 1")) == 0)
        wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                               "VALUES (1, %1, 'RKB-PIERWSZY', '2028-04-01', '2028-04-30')")
                    .arg(rbn));
    // Another case may have taken key 1 for its own report and closed it (its next one too): opened
    // here past the neighbours' rule, closed again after.
    const bool zamkniety = liczba(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = 1")) == 1;
    // Its register may hold two open reports of that case already: closed for this case, as a register
    // holds at most two open ones, and reopened after.
    const QString otwarteObok = zamkniety
        ? tekst(QStringLiteral("SELECT LIST(ID) FROM RAPORTY_KB WHERE STATUS = 0 AND ID <> 1 AND "
                               "FK_RBN = (SELECT FK_RBN FROM RAPORTY_KB WHERE ID = 1)"))
        : QString();
    // The context variable lives as long as its transaction, so setting it and changing STATUS
    // have to share one block. Z merely takes the function's result.
    const QString otworz = QStringLiteral("EXECUTE BLOCK AS DECLARE Z INTEGER; BEGIN Z = RDB$SET_CONTEXT("
                                          "'USER_TRANSACTION', 'RKB_OTWARCIE', '1'); UPDATE RAPORTY_KB SET STATUS = 0 "
                                          "WHERE ID IN (%1); END");
    // LIST separates keys with commas, so one comma means two open reports. With a single one open
    // there is still room for report 1, and it is left alone.
    if (otwarteObok.count(u',') >= 1)
        wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID IN (%1)").arg(otwarteObok));
    // Comes after the neighbours are closed, so that the register does not exceed two open reports
    // on the way.
    if (zamkniety)
        wykonaj(otworz.arg(1));
    // Restores in the opposite order: report 1 is closed first and its neighbours are opened
    // afterwards, which keeps the limit of two. It is set up before the ASSERT below so that it
    // also runs when that fails.
    const auto zamknijPonownie = qScopeGuard([zamkniety, otwarteObok, otworz] {
        if (zamkniety)
            zamknij(QStringLiteral("1"));
        if (otwarteObok.count(u',') >= 1)
            wykonaj(otworz.arg(otwarteObok));
    });
    ASSERT_EQ(liczba(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = 1")), 0);
    const QString jeden = QStringLiteral("1");
    komunikaty.expect(pytanie(1), MessageAnswer::Yes);
    // The report may be another case's with a different period, so its own first day is used as a
    // date certain to fit.
    const QString dzien = tekst(QStringLiteral("SELECT DATA_WYSTAWIENIA FROM RAPORTY_KB WHERE ID = 1"));
    // That report may hold operations already, so the check is for one more and not for a total.
    const int przed = operacjeRaportu(jeden);
    EXPECT_EQ(importuj(wyciag({Wyciag::Operacja(dzien, dzien, QStringLiteral("Pierwszy"), QStringLiteral("1,00"))}),
                       Wyciag::Kodowanie::Cp1250, &jeden),
              1)
        << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(operacjeRaportu(jeden), przed + 1);
}

TEST_F(CshImport, NumerRachunkuInnegoRejestruPyta)
{
    Wyciag w = wyciag({kLinia});
    // Not the register's digits, so the difference is more than spacing. The message shows the
    // statement's number as written in the file.
    w.rachunek = QStringLiteral("99 1111 2222 3333 4444 5555 6666");
    const QString pytanieRachunku =
        QStringLiteral("Numer rachunku wyciągu (99 1111 2222 3333 4444 5555 6666) różni się od "
                       "numeru rachunku rejestru (%1). Czy kontynuować import?")
            .arg(kRachunek);
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(importuj(w), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanieRachunku});
    EXPECT_EQ(operacjeRaportu(rkb), 0);
    // "Tak" goes on to the count's question.
    komunikaty.clear();
    // One answer for the account number and one for the count. The exact list below fixes that
    // order.
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(importuj(w), 1);
    EXPECT_EQ(komunikaty.texts(), (QStringList{pytanieRachunku, pytanie(1)}));
    EXPECT_EQ(operacjeRaportu(rkb), 1);
}

TEST_F(CshImport, KodowaniaDajaTeSameWiersze)
{
    const Wyciag w = wyciag({Wyciag::Operacja("2028-03-05", "2028-03-05", "Zażółć gęślą jaźń ŻÓŁĆ", "10,00")});
    QStringList opisy;
    // The three files go into the same report, so the rows can be compared side by side in one
    // query.
    for (const auto k : {Wyciag::Kodowanie::Utf8Bom, Wyciag::Kodowanie::Cp1250, Wyciag::Kodowanie::Utf16Bom}) {
        // From the second import on, the question about the line booked already comes first.
        if (k != Wyciag::Kodowanie::Utf8Bom)
            komunikaty.expect(QStringLiteral("jest już zaksięgowana w rejestrze. Czy mimo to"), MessageAnswer::Yes);
        // Queued after the question about booked lines, since that one is asked first.
        komunikaty.expect(pytanie(1), MessageAnswer::Yes);
        EXPECT_EQ(importuj(w, k), 1);
        // Checked inside the loop, so a question that did not come is tied to its own encoding.
        komunikaty.verify();
    }
    EXPECT_EQ(pole("LIST(NUMER_OBCY || ' ' || CAST(KWOTA AS NUMERIC(18,2)), '|')"),
              QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ 10.00|Zażółć gęślą jaźń ŻÓŁĆ 10.00|Zażółć gęślą jaźń ŻÓŁĆ 10.00"));
}

// The question when lines are booked already (the cases count 2 and 3 of them).
QString powtorzone(int ile, int z, int wiersz)
{
    // Takes the number of lines booked already, the number of lines in the statement and the file
    // line of the first booked one.
    return QStringLiteral("%1 z %2 pozycji wyciągu (pierwsza w wierszu %3 pliku) są już zaksięgowane w rejestrze. "
                          "Czy mimo to zaimportować wyciąg?")
        .arg(ile)
        .arg(z)
        .arg(wiersz);
}

TEST_F(CshImport, PonownyImportPytaNajpierw)
{
    // The second and third lines share dates, title and amount, and differ in the balance alone.
    // They are two real receipts, and the first import books both without asking.
    const Wyciag w = wyciag({
        Wyciag::Operacja("2028-03-05", "2028-03-05", "Czynsz  za marzec", "-1 234,56", "100,00"),
        Wyciag::Operacja("2028-03-06", "2028-03-06", "Wpłata", "50,00", "150,00"),
        Wyciag::Operacja("2028-03-06", "2028-03-06", "Wpłata", "50,00", "200,00"),
    });
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(importuj(w), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(3)});
    // The same file again: asked first; "Nie" imports nothing.
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(importuj(w), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{powtorzone(3, 3, 7)});
    EXPECT_EQ(operacjeRaportu(rkb), 3);
    // A statement with one new line and two booked ones (a third equal receipt matches no booked row
    // any more).
    const Wyciag nowy = wyciag({
        Wyciag::Operacja("2028-03-04", "2028-03-04", "Nowa", "1,00", "1,00"),
        Wyciag::Operacja("2028-03-06", "2028-03-06", "Wpłata", "50,00", "150,00"),
        Wyciag::Operacja("2028-03-06", "2028-03-06", "Wpłata", "50,00", "200,00"),
        Wyciag::Operacja("2028-03-06", "2028-03-06", "Wpłata", "50,00", "250,00"),
    });
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(importuj(nowy), 1);
    EXPECT_EQ(komunikaty.texts(), (QStringList{powtorzone(2, 4, 8), pytanie(4)}));
    // Agreeing to the repetition books the whole statement, repeated lines included: 3 + 4 = 7.
    EXPECT_EQ(operacjeRaportu(rkb), 7);
    // Another register's operations are no repetition.
    const QString inny = raport(rejestr(kod + QStringLiteral("-I"), kRachunek), kod + QStringLiteral("-I"));
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(importuj(w, Wyciag::Kodowanie::Cp1250, &inny), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(3)});
}

}   // namespace

// The file is read and parsed off the window's thread under the wait window: a file that comes
// slowly (a pipe the test fills only once the window's thread, with the wait window shown, runs
// its events again) is read whole and booked.
TEST_F(CshImport, PlikCzytanyPozaWatkiemOkna)
{
    ASSERT_NE(AppIF->frWait, nullptr);
    const QString plik = dialog.folder.filePath(QStringLiteral("plik.csv"));
    // Written to an ordinary file first, because the bytes are to be passed through the pipe later
    // by the writer thread.
    ASSERT_TRUE(wyciag({kLinia}).Zapisz(plik));
    QFile zrodlo(plik);
    ASSERT_TRUE(zrodlo.open(QIODevice::ReadOnly));
    const QByteArray bajty = zrodlo.readAll();
    // The pipe takes the path the dialog returns. mkfifo fails if something exists there, which is
    // why importuj, which writes its file to that path, is not used in this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dialog.sciezka).constData(), 0600), 0);

    // Carries the signal from the window's thread to the writer. It may be set once only, as a
    // second set_value throws.
    std::promise<void> oknoWolne;
    // Only a guard for the old way (the window's thread blocked on the pipe): it ends the test.
    std::thread pisarz([&] {
        oknoWolne.get_future().wait_for(std::chrono::seconds(10));
        // Opening a pipe for writing blocks until the other end is opened for reading, so this has
        // to run on a thread of its own.
        QFile rura(dialog.sciezka);
        if (rura.open(QIODevice::WriteOnly))
            rura.write(bajty);
    });
    bool zOkna = false;
    QString tytul;
    const QObject kontekst;   // a check still waiting goes with the test
    // Puts itself back in the event queue until the wait window is visible. It can run during the
    // import only if the window's thread handles events then, and that is what the test proves. It
    // captures itself by reference and so has to outlive the timers.
    std::function<void()> sprawdz = [&] {
        if (!AppIF->frWait->isVisible()) {
            QTimer::singleShot(0, &kontekst, sprawdz);
            return;
        }
        tytul = AppIF->frWait->stxTytul->text();
        zOkna = true;
        oknoWolne.set_value();
    };
    // Queued before the import, as the call below does not return until the import has ended.
    QTimer::singleShot(0, &kontekst, sprawdz);
    komunikaty.answer(MessageAnswer::Yes);
    TAppMapa p{{QStringLiteral("FK_RKB"), rkb}};
    const int wynik = TLog::OperacjaObiektu(kFnn, sloty::fnn::kImportujWyciag, &p, nullptr, 0, nullptr);
    // Sets the promise if the check did not, so that it is set exactly once on either path.
    if (!zOkna)
        oknoWolne.set_value();
    // Needed before the thread object goes away: destroying one that is still joinable ends the
    // program.
    pisarz.join();
    EXPECT_TRUE(zOkna);
    EXPECT_EQ(tytul, QStringLiteral(" · IMPORT WYCIĄGU · "));
    EXPECT_EQ(wynik, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(1)});
    EXPECT_EQ(operacjeRaportu(rkb), 1);
    EXPECT_FALSE(AppIF->frWait->isVisible());
}

// Each amount is checked against what saving it reaches before anything is written: the largest one
// the operation's columns hold is written exactly, the next is refused with its line and the largest
// named, and no database failure is ever shown.
TEST_F(CshImport, KwotaWGranicachKolumn)
{
    // The limit named depends on the decimals given: 922337203,7 has one, so the largest value
    // offered is 922 337 203,6 and not 203,68. A minus sign does not change the limit.
    const struct
    {
        const char *kwota;
        const char *zapisana;   // KWOTA as written, or null when refused
        const char *najwieksza;
    } przypadki[] = {
        {"922 337 203,68", "922337203.68", nullptr},      {"-922337203,68", "922337203.68", nullptr},
        {"922 337 203,69", nullptr, "922 337 203,68"},    {"-99 999 999 999,99", nullptr, "922 337 203,68"},
        {"99999999999999,99", nullptr, "922 337 203,68"}, {"922337203,7", nullptr, "922 337 203,6"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kwota);
        // A fresh register for the case, so kLinia is not taken for a line booked already.
        SetUp();
        komunikaty.clear();
        // Used by the accepted amounts alone; a refusal comes before the question about the count.
        komunikaty.answer(MessageAnswer::Yes);
        const QString kwota = QString::fromUtf8(p.kwota);
        EXPECT_EQ(importuj(wyciag({kLinia, Wyciag::Operacja("2028-03-06", "2028-03-06", "Duża", kwota)})),
                  p.zapisana ? 1 : 0);
        if (p.zapisana) {
            // Two lines were accepted, kLinia and the large one.
            EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(2)});
            EXPECT_EQ(pole("CAST(KWOTA AS NUMERIC(18,2))", QStringLiteral("AND NUMER_OBCY = 'Duża'")),
                      QLatin1String(p.zapisana));
        } else {
            // The message repeats the amount without its spaces and sign: -99 999 999 999,99
            // appears as 99999999999,99.
            QString bezOdstepow = kwota;
            bezOdstepow.remove(u' ');
            if (bezOdstepow.startsWith(u'-'))
                bezOdstepow.remove(0, 1);
            EXPECT_EQ(
                komunikaty.texts(),
                QStringList{QStringLiteral("Nie można zaimportować wyciągu. Wiersz 8 pliku: kwota „%1” przekracza "
                                           "zakres pola (największa wartość: %2). Nie zaimportowano żadnej "
                                           "pozycji.")
                                .arg(bezOdstepow, QString::fromUtf8(p.najwieksza))});
            // The valid kLinia ahead of the refused line must not be booked either.
            EXPECT_EQ(operacjeRaportu(rkb), 0);
        }
    }
}
