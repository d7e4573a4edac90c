// SPDX-License-Identifier: GPL-3.0-or-later
// The fiscal sale (MI_SEW) on the test database with the real driver talking to the printer
// simulator on a pseudo-terminal named in the workstation's PORT_NAME: the rounding of line values,
// the messages, the refusals before any frame, the connection test, the fiscal mark's removal and
// the linked-document count.

#include "SalTestSupport.h"

#include "FiscalPrinter.h"
#include "FiscalPrinterSimulator.h"
#include "MessageRecorder.h"
#include "uLogSew.h"
#include "uSalSloty.h"

#include <QDir>
#include <QLocale>
#include <tuple>

namespace {

int operacja(int slot, TAppMapa parametry = {}, int id = 0)
{
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_SEW"), slot, &parametry, nullptr, id, &wynik);
}

QString kolumna(const char *nazwa, int id)
{
    return wartoscZBazy(
               QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(QLatin1String(nazwa)).arg(id))
        .toString()
        .trimmed();
}

int historia(int id, int status)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = %2")
                      .arg(id)
                      .arg(status));
}

class Paragony : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        // A gross price list and a login for the history rows.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (9901, 'FISK BRUTTO', 1) "
                               "MATCHING (ID)"));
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
        stanowisko = AppData->Stanowisko();
        AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
        AppData->Stanowisko()[QStringLiteral("BAUD_RATE")] = QStringLiteral("R_9600");
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    }
    void TearDown() override { AppData->Stanowisko() = stanowisko; }

    // A gross-priced approved receipt document, unposted and not fiscalised.
    static int paragon()
    {
        const int id = dokument("PA", 2);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 0, ZAKSIEGOWANY = 0, FK_CNN_ = "
                               "9901 WHERE ID = %1")
                    .arg(id));
        return id;
    }

    // The receipt document with its three items.
    static int paragonZPozycjami()
    {
        const int id = paragon();
        struct Linia
        {
            const char *ilosc, *cena, *rabat;
        };
        // A plain line, one with a 10 % discount and one with a 5 % surcharge (the database's RABAT is
        // negative for a discount), priced so that the unit price after the discount is whole grosz.
        const Linia linie[] = {{"2", "12.30", "0"}, {"1.5", "10.20", "-10"}, {"1", "10.00", "5"}};
        int lp = 0;
        for (const Linia &l : linie) {
            wykonaj(
                QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                               "ILOSC_JM, CENA_WALUTA, RABAT, LP, CENA_BRUTTO) SELECT NEXT VALUE FOR G_DPZ_ID, %1, "
                               "MIN(ID), 1, 'P', "
                               "'Towar', %2, %2, %3, %4, %5, 1 FROM PRODUKTY")
                    .arg(id)
                    .arg(QLatin1String(l.ilosc), QLatin1String(l.cena), QLatin1String(l.rabat))
                    .arg(++lp));
        }
        return id;
    }

    static inline int logowanie = 0;
    FiscalPrinterSimulator drukarka;
    MessageRecorder komunikaty;
    TAppData::TMapa stanowisko;
};

TEST(MyRound, CarriesFromTheLastDigit)
{
    const std::pair<double, double> przypadki[] = {
        {0.00, 0},        {0.01, 0.01},       {0.011, 0.01},    {0.016, 0.02},    {0.015, 0.02},   {0.0199, 0.02},
        {12.3496, 12.35}, {12.3499, 12.35},   {12.3449, 12.35}, {12.1951, 12.2},  {12.1950, 12.2}, {12.1949, 12.2},
        {12.1944, 12.19}, {12.1945, 12.2},    {18.974, 18.97},  {18.9755, 18.98}, {18.99555, 19},  {18.99445, 19},
        {18.975, 18.98},  {-12.3449, -12.35}, {99.995, 100},    {7, 7},           {1e-20, 1e-20},  {2.5, 2.5},
    };
    for (const auto &[wartosc, wynik] : przypadki) {
        SCOPED_TRACE(wartosc);
        EXPECT_DOUBLE_EQ(LogSew::MyRound(wartosc, 2), wynik);
    }
    EXPECT_DOUBLE_EQ(LogSew::MyRound(2.45, 0), 3);
    EXPECT_DOUBLE_EQ(LogSew::MyRound(2.44, 0), 2);
}

TEST(MyRound, NumberTextsIgnoreTheLocale)
{
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(LogSew::Kwota(12.3), QStringLiteral("12.30"));
    EXPECT_EQ(LogSew::Liczba(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(LogSew::Liczba(2), QStringLiteral("2"));
    QLocale::setDefault(poprzedni);
}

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
        {-105, ""},
        {-210, ""},
    };
    for (const auto &[kod, tekst] : teksty) {
        EXPECT_EQ(logika->ListaBledow(kod, QStringLiteral("x")),
                  kod == -209 ? QString::fromUtf8(tekst) + QStringLiteral(" x") : QString::fromUtf8(tekst));
    }
    EXPECT_EQ(operacja(sloty::sew::kRaportSprzedazy), 1);
}

TEST_F(Paragony, RefusalsComeBeforeAnyFrame)
{
    struct Przypadek
    {
        const char *co;
        const char *zmiana;   // SET clause of the document's row, empty for none
        int wynik;
        const char *komunikat;
    };
    const Przypadek przypadki[] = {
        {"status first", "FISKALIZACJA = 1", -207, "Nie można zafiskalizować niezatwierdzonego dokumentu."},
        {"posted", "ZAKSIEGOWANY = 1", -206, "Dokument został już zaksięgowany."},
        {"fiscalised", "FISKALIZACJA = 1", -204, "Wybrany dokument został już poddany fiskalizacji."},
        {"net prices", "FK_CNN_ = (SELECT MIN(ID) FROM CENNIKI WHERE BRUTTO = 0)", -203,
         "Wybrany dokument nie podlega fiskalizacji."},
        {"no price list reads as net", "FK_CNN_ = NULL", -203, "Wybrany dokument nie podlega fiskalizacji."},
        {"no items", "", -201, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        const int id = p.wynik == -207 ? dokument("PA", 1) : paragon();
        if (*p.zmiana)
            wykonaj(
                QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET %1 WHERE ID = %2").arg(QLatin1String(p.zmiana)).arg(id));
        komunikaty.clear();
        EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList{});
        EXPECT_EQ(historia(id, 8), 0);
    }
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QStringLiteral("0")}}), -105);
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon), -105);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    EXPECT_EQ(drukarka.commandCount(), 0);
}

TEST_F(Paragony, ConnectionTest)
{
    EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), 1);
    EXPECT_EQ(drukarka.commandCount(), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    for (const bool odmowa : {true, false}) {
        drukarka.setRefuseConnect(odmowa);
        AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = odmowa ? drukarka.path() : QStringLiteral("LPT1");
        komunikaty.clear();
        EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), -202);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie udało się nawiązać połączenia z drukarką fiskalną.")});
    }
    // The port is free afterwards.
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
    EXPECT_EQ(operacja(sloty::sew::kTestujPolaczenie), 1);
}

TEST_F(Paragony, RemovingTheFiscalMark)
{
    const int id = paragon();
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, id), -205);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wybrany dokument nie został poddany fiskalizacji.")});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 1, ZAKSIEGOWANY = 1 WHERE ID = %1").arg(id));
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, id), -206);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Dokument został już zaksięgowany.")});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZAKSIEGOWANY = 0 WHERE ID = %1").arg(id));
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_GE(operacja(sloty::sew::kUsunFiskalizacje, {}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("0"));
    EXPECT_EQ(historia(id, 9), 1);
    EXPECT_EQ(operacja(sloty::sew::kUsunFiskalizacje, {}, 0), -105);
}

TEST_F(Paragony, LinkedDocumentCount)
{
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, 0), 0);
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, -3), 0);
    const int id = paragon();
    EXPECT_EQ(operacja(sloty::sew::kDokumentPowiazany, {}, id), 0);
}

TEST_F(Paragony, PrintsAndMarksAReceipt)
{
    const int id = paragonZPozycjami();
    const QString brutto =
        wartoscZBazy(
            QStringLiteral("SELECT SUM(WARTOSC_BRUTTO_PLN) FROM V_DPZ_DOKUMENT_SPRZEDAZY WHERE FK_DEW = %1").arg(id))
            .toString();
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    komunikaty.clear();
    const int wynik = operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id);
    EXPECT_EQ(QLocale().name(), QStringLiteral("pl_PL"));
    QLocale::setDefault(poprzedni);
    EXPECT_GE(wynik, 0) << komunikaty.texts().join(u'|').toStdString();
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u);
    EXPECT_TRUE(paragony[0].closed);
    ASSERT_EQ(paragony[0].lines.size(), 3u);
    EXPECT_EQ(paragony[0].lines[0].fields.mid(1),
              (QStringList{QStringLiteral("2"), paragony[0].lines[0].fields[2], QStringLiteral("12.30"),
                           QStringLiteral("24.60"), QString(), QString()}));
    EXPECT_EQ(paragony[0].lines[1].fields.value(1), QStringLiteral("1.5"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(4), QStringLiteral("15.30"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(5), QStringLiteral("10"));
    EXPECT_EQ(paragony[0].total, QStringLiteral("48.87"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(6), QStringLiteral("rabat procentowy"));
    EXPECT_EQ(paragony[0].lines[2].fields.value(6), QStringLiteral("doplata procentowa"));
    EXPECT_DOUBLE_EQ(paragony[0].total.toDouble(), brutto.toDouble());
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
    EXPECT_EQ(historia(id, 8), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 8 AND "
                                    "KOD_REKORDU = 'S/%1'")
                         .arg(id)),
              1);
}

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
        drukarka.clear();
        drukarka.setRefuseLine(p.odrzuconaLinia);
        drukarka.setRefuseEnd(p.odrzuconyKoniec);
        const int id = paragonZPozycjami();
        komunikaty.clear();
        EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), -1);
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
    const int id = paragonZPozycjami();
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
}

TEST_F(Paragony, AnAdvanceInvoicePrintsItsRegisterLines)
{
    const int id = dokument("FZA", 2);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 0, ZAKSIEGOWANY = 0, FK_CNN_ = 9901 WHERE "
                           "ID = %1")
                .arg(id));
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_VAT WHERE FK_DEW = %1").arg(id));
    // Two register lines of two rates and one line outside the register.
    const std::tuple<int, const char *, int> linie[] = {{1, "123.00", 1}, {2, "21.60", 1}, {1, "50.00", 0}};
    int n = 0;
    for (const auto &[stawka, brutto, rejestr] : linie) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, REJESTR, "
                               "WARTOSC_BRUTTO) SELECT %1, %2, ID, KOD, 1, %3, %4 FROM STAWKI_VAT WHERE ID = (SELECT "
                               "ID FROM STAWKI_VAT ORDER BY ID ROWS %5 TO %5)")
                    .arg(id * 100 + ++n)
                    .arg(id)
                    .arg(rejestr)
                    .arg(QLatin1String(brutto))
                    .arg(stawka));
    }
    const auto kodStawki = [](int k) {
        return wartoscZBazy(QStringLiteral("SELECT KOD FROM STAWKI_VAT ORDER BY ID ROWS %1 TO %1").arg(k))
            .toString()
            .trimmed();
    };
    EXPECT_GE(operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id), 0)
        << komunikaty.texts().join(u'|').toStdString();
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u);
    ASSERT_EQ(paragony[0].lines.size(), 2u);
    EXPECT_EQ(paragony[0].lines[0].fields.value(0), QString(QStringLiteral("Zaliczka ") + kodStawki(1)));
    EXPECT_EQ(paragony[0].lines[1].fields.value(0), QString(QStringLiteral("Zaliczka ") + kodStawki(2)));
    EXPECT_EQ(paragony[0].lines[0].fields.mid(1, 1), QStringList{QStringLiteral("1")});
    EXPECT_EQ(paragony[0].lines[1].fields.value(4), QStringLiteral("21.60"));
    EXPECT_EQ(paragony[0].total, QStringLiteral("144.60"));
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("1"));
}

TEST_F(Paragony, NoDriverOrNoPrinterLeavesTheDocumentAlone)
{
    const int id = paragonZPozycjami();
    const TAppMapa druk{{QStringLiteral("DEW_ID"), QString::number(id)}};
    const QString inicjalizacja = QStringLiteral("Błąd inicjalizacji drukarki fiskalnej");
    const QString polaczenie = QStringLiteral("Nie udało się nawiązać połączenia z drukarką fiskalną.");
    const QString poprzednia = vyn::fiscal::FiscalPrinter::setDefaultLibraryPath(
        QDir::temp().absoluteFilePath(QStringLiteral("brak/vynthermal.so")));
    for (const int slot : {sloty::sew::kDrukujParagon, sloty::sew::kTestujPolaczenie}) {
        komunikaty.clear();
        EXPECT_EQ(operacja(slot, druk, id), -208);
        EXPECT_EQ(komunikaty.texts(), QStringList{inicjalizacja});
    }
    vyn::fiscal::FiscalPrinter::setDefaultLibraryPath(poprzednia);
    drukarka.setSilent(true);
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, druk, id), -202);
    EXPECT_EQ(komunikaty.texts(), QStringList{polaczenie});
    drukarka.setSilent(false);
    drukarka.setRefuseConnect(true);
    komunikaty.clear();
    EXPECT_EQ(operacja(sloty::sew::kDrukujParagon, druk, id), -202);
    EXPECT_EQ(komunikaty.texts(), QStringList{polaczenie});
    EXPECT_TRUE(drukarka.receipts().empty());
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("0"));
    EXPECT_EQ(historia(id, 8), 0);
}

TEST_F(Paragony, ARefusedMarkAfterAPrintedReceiptWritesNoHistory)
{
    const int id = paragonZPozycjami();
    // A test trigger that refuses the fiscal mark of this document.
    wykonaj(QStringLiteral("CREATE TRIGGER T_TEST_FISKALIZACJA FOR DOKUMENTY_EWIDENCJA BEFORE UPDATE AS BEGIN "
                           "IF (NEW.ID = %1 AND NEW.FISKALIZACJA = 1) THEN NEW.ID = 1 / 0; END")
                .arg(id));
    komunikaty.clear();
    const int wynik = operacja(sloty::sew::kDrukujParagon, {{QStringLiteral("DEW_ID"), QString::number(id)}}, id);
    wykonaj(QStringLiteral("DROP TRIGGER T_TEST_FISKALIZACJA"));
    EXPECT_LT(wynik, 0);
    ASSERT_EQ(drukarka.receipts().size(), 1u);
    EXPECT_TRUE(drukarka.receipts()[0].closed);
    EXPECT_EQ(kolumna("FISKALIZACJA", id), QStringLiteral("0"));
    EXPECT_EQ(historia(id, 8), 0);
}

// The document logic at MI_DEW whose Dodaj leaves the editor's draft flag as the editor does.
struct DokumentyZBrudnopisem : LogikaNagrywajaca
{
    DokumentyZBrudnopisem() : LogikaNagrywajaca("MI_DEW", {}) {}
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override
    {
        if (params && !brudnopis.isEmpty())
            (*params)[QStringLiteral("__BRUDNOPIS")] = brudnopis;
        return LogikaNagrywajaca::Dodaj(params, wartosci, owner);
    }
    QString brudnopis;
};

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
        const int id = paragonZPozycjami();
        dokumenty.odpowiedzDodaj = [id] { return id; };
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QLatin1String(p.drukarkaFiskalna);
        komunikaty.clear();
        if (p.odpowiedz != vyn::rtl::MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        EXPECT_EQ(operacja(sloty::sew::kSzybkiParagon, {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}}), id);
        EXPECT_EQ(komunikaty.count(), p.odpowiedz == vyn::rtl::MessageAnswer::None ? 0 : 1);
        EXPECT_EQ(drukarka.receipts().size(), p.wydrukowany ? 1u : 0u);
        EXPECT_EQ(kolumna("FISKALIZACJA", id), p.wydrukowany ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_EQ(dokumenty.dodania.size(), 1u);
        const TAppMapa &w = dokumenty.dodania[0].wartosci;
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_DKM")),
                  wartoscZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PA'")).toString());
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_CNN_")),
                  wartoscZBazy(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = 3")).toString());
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("FK_MGZ")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("DKM_REZERWACJA_AUTOMATYCZNA")), QStringLiteral("1"));
        const TAppMapa &par = dokumenty.dodania[0].parametry;
        EXPECT_EQ(AppLog::vynValue(&par, QStringLiteral("TYLKO_POZYCJE")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(&par, QStringLiteral("WYBOR_DOKUMENTU")), QStringLiteral("0"));
    }
    EXPECT_EQ(komunikaty.messages().isEmpty() ? QString() : komunikaty.lastText(),
              QStringLiteral("Czy chcesz drukować paragon ?"));
}

}   // namespace
