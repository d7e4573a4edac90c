// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's receipt is what the printer holds, on the database of the first start, the
// workstation's fiscal printer the simulator's. At Sprzedaż › Dokumenty "Fiskalizuj" prints an
// approved receipt; another workstation's delete of it while its lines print is refused (the print
// marks its document first, committed), and the receipt ends fiscalised. A print the program never
// saw end (killed during the lines: the mark stays, as a dead program leaves it) is neither deleted
// nor printed again after a new login until the user, told to check the printer's last receipt,
// says what it shows: printed (the document fiscalised, nothing printed) or not (printed now), his
// word in the document's history. The desk of a salesperson who is no cashier says why its closed
// buttons are closed.
#include "Dzien.h"
#include "RolaDnia.h"

#include "FiscalPrinterSimulator.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QPushButton>
#include <QTabWidget>

#include <atomic>
#include <gtest/gtest.h>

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

TEST(LadaDruk, AnotherWorkstationCannotDeleteTheReceiptWhileItPrints)
{
    dzien::okno();
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    FiscalPrinterSimulator drukarka;
    drukarkaStanowiska(drukarka);
    const int id = paragon(QStringLiteral("DRUK-USUN"));
    // The other workstation's delete at the moment the printer takes the receipt's first line.
    QString usuniecie, znacznikWTrakcie;
    std::atomic<bool> raz{false};
    drukarka.setOnCommand([&](char polecenie, int linia) {
        if (polecenie != 'L' || linia != 1 || raz.exchange(true))
            return;
        znacznikWTrakcie = fiskalizacja(id);
        usuniecie = usunietyGdzieIndziej(id);
    });
    TxfmListaBazowa *lista = dokumenty(id);
    ASSERT_NE(lista, nullptr);
    MessageRecorder komunikaty;
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
    drukarka.setOnCommand({});
    dzien::zdjecie(&dzien::okno(), QStringLiteral("lada_druk_usuniecie"));

    // The print's mark was committed before the lines, so the delete was refused and nothing went.
    EXPECT_EQ(znacznikWTrakcie, QStringLiteral("2")) << "the print's mark, seen by another workstation";
    EXPECT_EQ(usuniecie, QStringLiteral("-712")) << "the delete during the print";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ?"), {id}),
              QStringLiteral("2"));
    // The receipt printed and its document fiscalised, its history row for a key that exists.
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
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
    FiscalPrinterSimulator drukarka;
    drukarkaStanowiska(drukarka);
    const int wydrukowany = paragon(QStringLiteral("DRUK-TAK"));
    const int niewydrukowany = paragon(QStringLiteral("DRUK-NIE"));
    // Each print killed during its lines: the mark its print committed first is what a dead program
    // leaves behind (nothing else of it is written).
    for (const int id : {wydrukowany, niewydrukowany})
        ASSERT_TRUE(dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_FISKALIZACJA(?, 2)"), {id}));
    ASSERT_EQ(fiskalizacja(wydrukowany), QStringLiteral("2"));

    // The program started again: a new login.
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    drukarkaStanowiska(drukarka);

    // "Usuń" is refused with its reason, the receipt stays.
    TxfmListaBazowa *lista = dokumenty(wydrukowany);
    ASSERT_NE(lista, nullptr);
    {
        MessageRecorder komunikaty;
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // the delete's question
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbUsun")));
        EXPECT_TRUE(komunikaty.texts().contains(kOdmowaUsuniecia)) << qPrintable(komunikaty.texts().join(u'\n'));
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wydrukowany}),
                  QStringLiteral("1"));
    }

    // "Fiskalizuj" asks first; the printer's last receipt is this one: fiscalised, nothing printed.
    {
        MessageRecorder komunikaty;
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        lista->Refresh(wydrukowany);
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
        EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
        EXPECT_TRUE(drukarka.receipts().empty()) << "printed a second time";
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
        MessageRecorder komunikaty;
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbFiskalizuj")));
        EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
        const std::vector<FiscalReceipt> paragony = drukarka.receipts();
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
