// SPDX-License-Identifier: GPL-3.0-or-later
// The issue and the transfer receipt by barcode reader on real documents, batches and serial
// numbers: the serial-number dialog is a stand-in answering a script of numbers, the beeps are
// counted, the batch logic is the warehouse plug-in's. Also the purchase price of a serial number.

#include "CzytnikTestSupport.h"
#include "ObcaLogika.h"
#include "OperacjeTestSupport.h"
#include "uLogPrt.h"

using namespace dpz_test;

namespace {

// Shown for a piece added by either operation, issue or receipt, and closed by itself after 3
// seconds.
const QString kDodany = QStringLiteral("Produkt dodany do dokumentu.");
// The issue gives this one text for several cases: an unknown number, a product that is not final,
// a batch whose quantity left is 1.5, and a batch of another warehouse.
const QString kBrakNumeru = QStringLiteral("Brak numeru seryjnego lub nie jest on w produkcji jednostkowej.");

// A list window of the identifier in choice mode as a stand-in: counts its openings, answers as set.
struct TListaCzytnika
{
    // What the window returns; 0 stands for a list closed without a choice.
    int wynik = 0;
    int otwarcia = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wpis;
    // The lambda keeps `this`, so the object has to stay where it was built for as long as the
    // entry is registered.
    explicit TListaCzytnika(const char *identyfikator)
        : wpis(AppIF->ListWindows, AppIF->IConst(QLatin1String(identyfikator)),
               [this](bool, int, int, TAppMapa *, QWidget *) {
                   ++otwarcia;
                   return wynik;
               })
    {}
};

// One produced piece of a final product (or of another one) in warehouse 1: its batch's key.
QString sztuka(bool zarezerwowana = false, bool koncowy = true)
{
    // Both fragments start with a comma because produkt() pastes them straight after its fixed
    // column and value lists.
    return sztukaProduktu(koncowy ? produkt(QStringLiteral(", PRODUKT_KONCOWY"), QStringLiteral(", 1")) : produkt(),
                          zarezerwowana);
}

QString numerPartii(const QString &partia)
{
    // Must match the 'B%1' that partiaProduktu() writes, or the numbers read will find no batch.
    return QStringLiteral("B") + partia;
}

int wydajCzytnikiem(TAppMapa params)
{
    // The reader issue is slot 2 of the item logic. `params` is taken by value, so whatever the
    // operation writes into the map stays out of the caller's.
    return dpz().Operacja(2, &params, nullptr, 0, nullptr);
}

int liczbaWierszy(const QString &sql)
{
    // A NULL or missing value reads as 0. The helper also serves for a single integer column, not
    // just for counts.
    return wartosc(sql).toInt();
}

class Czytnik : public Operacje
{
protected:
    void SetUp() override
    {
        // The product logic lives as long as the program, so answers set by an earlier test would
        // otherwise still apply.
        logikaPrd().zeruj();
        komunikaty.clear();
    }
    ZastepcaRzw rzw;
    TDialogNsr dialog;
    TSygnaly sygnaly;
};

TEST_F(Czytnik, WydanieBezDokumentuIZamknieteOkno)
{
    // `wynik` stays 0, so the list of document kinds behaves as if the user closed it.
    TListaCzytnika rodzaje("MI_DKM");
    const QString dew = naglowek(rodzajDokumentu({.grupa = 0}));
    const struct
    {
        const char *opis;
        TAppMapa params;
        // The document's key is not known when the table is written, so -1 marks the rows that
        // expect it back.
        int wynik;   // -1: the given document
        // In the first case FK_DEW "0" counts as no document, and closing the kinds list ends the
        // issue before the dialog. In the second the kinds list is skipped and the dialog opens,
        // but no piece is read, so no document results and the answer is 0.
        int rodzajeOtwarcia, dialogOtwarcia;
    } przypadki[] = {
        {"no document, automatic off, kinds list closed", {{"FK_DEW", "0"}, {"FK_MGZ", "1"}}, 0, 1, 0},
        {"automatic 2 acts as 1", {{"AUTOMATYCZNE_WYDANIE", "2"}, {"FK_MGZ", "1"}}, 0, 0, 1},
        {"dialog closed at once", {{"FK_DEW", dew}, {"FK_MGZ", "1"}}, -1, 0, 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        rodzaje.otwarcia = dialog.otwarcia = 0;
        EXPECT_EQ(wydajCzytnikiem(p.params), p.wynik == -1 ? dew.toInt() : p.wynik);
        EXPECT_EQ(rodzaje.otwarcia, p.rodzajeOtwarcia);
        EXPECT_EQ(dialog.otwarcia, p.dialogOtwarcia);
        EXPECT_EQ(sygnaly.liczba, 0);
        EXPECT_TRUE(komunikaty.texts().isEmpty());
    }
    // `params` holds what the last opening received. The whole map is compared, so an added or
    // missing key fails as well as a changed text.
    EXPECT_EQ(dialog.params,
              (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WPROWADŹ NUMER SERYJNY · ")},
                        {QStringLiteral("_@BITMAP"), QStringLiteral("0")},
                        {QStringLiteral("_@SECOND_BUTTON_CAPTION"), QStringLiteral("Zakończ")}}));
}

// Each number read in turn onto a draft: refusals go on with the next number; an issued piece
// names the reader's batch and the unknown serial number.
TEST_F(Czytnik, WydanieKolejnychNumerow)
{
    const QString dew = naglowek(rodzajDokumentu({.grupa = 0}));
    const QString zarezerwowana = sztuka(true);
    const QString niekoncowy = sztuka(false, false);
    const QString wolna = sztuka();
    const QString polowa = sztuka();
    // A quantity left of 1.5 is not one single piece, so the batch is refused like an unknown
    // number.
    wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC = 1.5 WHERE ID = ") + polowa);
    // The messages are compared in this order: reserved, not final, 1.5 left, unknown, and finally
    // the free piece.
    dialog.numery = {numerPartii(zarezerwowana), numerPartii(niekoncowy), numerPartii(polowa),
                     QStringLiteral("NIEZNANY"), numerPartii(wolna)};
    EXPECT_EQ(wydajCzytnikiem({{QStringLiteral("FK_DEW"), dew}, {QStringLiteral("FK_MGZ"), QStringLiteral("1")}}),
              dew.toInt());
    // Five numbers take six openings; the sixth finds the script empty and ends the loop.
    EXPECT_EQ(dialog.otwarcia, 6);
    EXPECT_EQ(
        komunikaty.texts(),
        (QStringList{QStringLiteral("Produkt jest zarezerwowany."), kBrakNumeru, kBrakNumeru, kBrakNumeru, kDodany}));
    EXPECT_EQ(komunikaty.messages().back().autoCloseSeconds, 3);
    // A refusal has no automatic closing, unlike the message of an added piece.
    EXPECT_EQ(komunikaty.messages().front().autoCloseSeconds, 0);
    // Refusing a number in the issue does not beep. The beep belongs to a piece that was accepted
    // but could not be issued, as NieudaneWydanieSztukiDajeSygnal shows.
    EXPECT_EQ(sygnaly.liczba, 0);
    ASSERT_EQ(liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew), 1);
    const QString linia = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew).toString();
    // The issued batch is tied to the line by a reservation row, so the line is checked through
    // REZERWACJE.
    EXPECT_EQ(liczbaRezerwacji(linia, QStringLiteral(" AND FK_RZW_PRT = ") + wolna), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_NSR FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia).toInt(),
              AppLog::System(QStringLiteral("NSR_ND")));

    // A batch of another warehouse is not found.
    komunikaty.clear();
    // The piece and the document's header are both in warehouse 1 while the call names 2, so the
    // FK_MGZ parameter decides where the batch is looked for.
    dialog.numery = {numerPartii(sztuka())};
    EXPECT_EQ(wydajCzytnikiem({{QStringLiteral("FK_DEW"), dew}, {QStringLiteral("FK_MGZ"), QStringLiteral("2")}}),
              dew.toInt());
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakNumeru});
    EXPECT_EQ(sygnaly.liczba, 0);
}

TEST_F(Czytnik, NieudaneWydanieSztukiDajeSygnal)
{
    // Status 2 is an approved document, which takes no new lines; the number itself is good, so
    // the failure comes from the issue.
    const QString zatwierdzony = naglowek(rodzajDokumentu({.grupa = 0}), QStringLiteral("NULL"), QStringLiteral("2"));
    dialog.numery = {numerPartii(sztuka())};
    // The failed piece does not fail the operation: the document's key still comes back once the
    // dialog is closed.
    EXPECT_EQ(
        wydajCzytnikiem({{QStringLiteral("FK_DEW"), zatwierdzony}, {QStringLiteral("FK_MGZ"), QStringLiteral("1")}}),
        zatwierdzony.toInt());
    EXPECT_EQ(sygnaly.liczba, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wybrany dokument musi być w brudnopisie.")});
}

// Automatic issue: the pieces go onto the draft the issue finds or makes; the result is the
// document of the last piece.
TEST_F(Czytnik, WydanieAutomatyczne)
{
    const QString rodzaj = rodzajDokumentu({.grupa = 0});
    // No document is given, so the first piece has to make or find a draft and the second has to
    // land on the same one.
    dialog.numery = {numerPartii(sztuka()), numerPartii(sztuka())};
    const int wynik = wydajCzytnikiem({{QStringLiteral("AUTOMATYCZNE_WYDANIE"), QStringLiteral("1")},
                                       {QStringLiteral("FK_DKM"), rodzaj},
                                       {QStringLiteral("FK_MGZ"), QStringLiteral("1")}});
    ASSERT_GT(wynik, 0);
    EXPECT_EQ(liczbaWierszy(QStringLiteral("SELECT FK_DKM FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(wynik)),
              rodzaj.toInt());
    // The result is the document of the last piece, so two lines on it prove that both pieces
    // share it.
    EXPECT_EQ(liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(wynik)), 2);
    EXPECT_EQ(komunikaty.texts(), (QStringList{kDodany, kDodany}));
}

// ---- the transfer receipt ----

// A serial number of the product at the production status, lying in the warehouse given ("NULL": none).
QString numerSeryjny(const QString &prd, int status, const QString &magazyn = QStringLiteral("NULL"))
{
    // The name is 'NS' and the key. `magazyn` goes in unquoted, so the default text becomes an SQL
    // NULL. The receipt takes status 4 as produced and refuses 3 as not yet produced.
    const QString id = klucz("G_NSR_ID");
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, STATUS_PRODUKCJI, FK_PRD, FK_NSR_MGZ) "
                           "VALUES (%1, 'NS%1', %2, %3, %4)")
                .arg(id)
                .arg(status)
                .arg(prd, magazyn));
    return id;
}

QString nazwaNumeru(const QString &nsr)
{
    // Has to follow the 'NS%1' written by numerSeryjny().
    return QStringLiteral("NS") + nsr;
}

// The sending line of the piece on an approved transfer issue, with its batch row (PARTIE_DPZ) of a batch
// carrying the columns the receipt copies.
QString liniaWysylki(const QString &dew, const QString &prd, const QString &nsr)
{
    // Makes the line without a batch. Pass the returned key to partiaWysylki() when the receipt
    // should find something to copy.
    const QString id = pozycja(dew, prd, QStringLiteral("1"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr, id));
    return id;
}

void partiaWysylki(const QString &linia, const QString &prd)
{
    // The batch needs a line it came from, so this also books an approved receipt line of the
    // product, with no purchase price set. A test that counts on the product's last receipt has to
    // create its own after this call.
    const QString przyjecie =
        pozycja(naglowek(rodzajDokumentu({.grupa = 1, .kierunek = 1}), QStringLiteral("NULL"), QStringLiteral("2")),
                prd, QStringLiteral("1"));
    const QString prt = klucz("G_PRT_ID");
    // The production flag, quality flag and expiry date are values that OdmowyIDobraSztuka later
    // expects on the received batch.
    wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC, "
                           "WYPRODUKOWANO, KONTROLA_JAKOSCI, TERMIN_WAZNOSCI) "
                           "VALUES (%1, 'W%1', %2, %3, 1, 1, 1, '2027-01-31')")
                .arg(prt, przyjecie, prd));
    // This row ties the batch to the sending line; V_PARTIE_DPZ is later asked for the batch's
    // source by that line.
    wykonaj(QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC) VALUES (NEXT VALUE FOR G_PDPZ_ID, "
                           "%1, %2, 1)")
                .arg(prt, linia));
}

// The batch logic whose keys are taken: every save refuses.
class OdmownaLogikaPrt : public LogPrt
{
public:
    // Key 1 is already in use, so an insert under it breaks the primary key and the database
    // refuses the batch.
    QString NewPKValue() override { return QStringLiteral("1"); }
};

// Adds the real batch logic at MI_PRT and switches the transit status on for the suite. A test
// that changes MGZ_STATUS_MM must set it back to 1, because the row outlives the test.
class Odbior : public Czytnik
{
protected:
    static void SetUpTestSuite()
    {
        Czytnik::SetUpTestSuite();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_STATUS_MM = 1"));
    }

    // A draft MM+ of warehouse 1.
    static QString mmPlus(const char *status = "1")
    {
        return naglowek(rodzaj("MM+"), QStringLiteral("NULL"), QLatin1String(status));
    }

    // The receipt is slot 3 and takes the document as the id argument, whereas the issue gets it
    // in the parameter map.
    int przyjmij(const QString &dew) { return dpz().Operacja(3, nullptr, nullptr, dew.toInt(), nullptr); }

    std::unique_ptr<LogPrt> prt = std::make_unique<LogPrt>();
    // Declared after `prt`, whose raw pointer it registers. Members are destroyed in reverse
    // order, so the entry ends before the logic is deleted.
    std::unique_ptr<Zastepca<decltype(AppIF->Logs), TLog *>> wpisPrt =
        std::make_unique<Zastepca<decltype(AppIF->Logs), TLog *>>(AppIF->Logs, IDX("MI_PRT"), prt.get());
};

TEST_F(Odbior, DokumentyNiedozwolone)
{
    const QString tekst = QStringLiteral("Operacja dozwolna tylko dla dokumentów MM+ oznaczonych statusem 'W drodze'.");
    // A document that does not exist has a result of its own, -105, and gives no message; the
    // documents below exist but are refused with -207 and the text.
    EXPECT_EQ(przyjmij(QStringLiteral("987654")), -105);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    // The same draft is refused with the transit status off and accepted at the end with it on, so
    // that setting is what decides.
    const QString szkic = mmPlus();
    const struct
    {
        const char *opis;
        QString dew;
        const char *statusMm;
    } przypadki[] = {
        {"draft, transit status off", szkic, "0"},
        {"approved", mmPlus("2"), "1"},
        {"not MM+", naglowek(rodzajDokumentu({.grupa = 1, .kierunek = 1})), "1"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_STATUS_MM = ") + QLatin1String(p.statusMm));
        EXPECT_EQ(przyjmij(p.dew), -207);
        EXPECT_EQ(komunikaty.texts(), QStringList{tekst});
    }
    // Restores the suite's setting whatever the last case of the table was, so cases can be added
    // or reordered.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_STATUS_MM = 1"));
    // The documents were refused before any serial number was asked for.
    EXPECT_EQ(dialog.otwarcia, 0);
    EXPECT_EQ(przyjmij(szkic), szkic.toInt());
    EXPECT_EQ(dialog.otwarcia, 1);
    EXPECT_EQ(dialog.params[QStringLiteral("_@IF_REFRESH")], QString::number(IDX("MI_DPZDS")));
    EXPECT_EQ(dialog.params[QStringLiteral("_@SECOND_BUTTON_CAPTION")], QStringLiteral("Zakończ"));
}

// The refusals of numbers, each with a beep, then a good piece: its line, link and batch; the
// same number read again now sits on the draft.
TEST_F(Odbior, OdmowyIDobraSztuka)
{
    const QString prd = produkt();
    // Status 4 and no warehouse: produced, and not in stock anywhere, which is what the receipt
    // accepts.
    const QString dobry = numerSeryjny(prd, 4);
    const QString wysylka = naglowek(rodzaj("MM-"), QStringLiteral("NULL"), QStringLiteral("2"));
    const QString zrodlo = liniaWysylki(wysylka, prd, dobry);
    partiaWysylki(zrodlo, prd);
    // The product's last approved receipt gives the price.
    const QString zakup =
        pozycja(naglowek(rodzajDokumentu({.grupa = 1, .kierunek = 1}), QStringLiteral("NULL"), QStringLiteral("2")),
                prd, QStringLiteral("1"));
    // This receipt has to be created after partiaWysylki(), whose own receipt line of the same
    // product has no purchase price set and would otherwise be the last one.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 12.5 WHERE ID = ") + zakup);
    const QString niewyprodukowany = numerSeryjny(prd, 3);
    const QString naStanie = numerSeryjny(prd, 4, QStringLiteral("1"));
    const QString dew = mmPlus();
    // The good number comes twice. The first reading puts it on the draft, and that is the reason
    // the second is refused.
    dialog.numery = {QStringLiteral("NIEMA"), nazwaNumeru(niewyprodukowany), nazwaNumeru(naStanie), nazwaNumeru(dobry),
                     nazwaNumeru(dobry)};
    EXPECT_EQ(przyjmij(dew), dew.toInt());
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Niepoprawny numer seryjny."),
                           QStringLiteral("Produkt o wskazanym numerze seryjnym nie został jeszcze wyprodukowany."),
                           QStringLiteral("Produkt jest już na stanie."), kDodany,
                           QStringLiteral("Produkt jest już na jakimś dokumencie w brudnopisie.")}));
    EXPECT_EQ(komunikaty.messages().at(3).autoCloseSeconds, 3);
    // Five numbers give four beeps: three refusals, the good piece without one, and the repeated
    // number.
    EXPECT_EQ(sygnaly.liczba, 4);

    ASSERT_EQ(liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew), 1);
    const QString nowa = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew).toString();
    // Returns the raw value, so that callers can convert it or test it for NULL.
    const auto kolumna = [](const QString &tabela, const QString &warunek, const char *k) {
        return wartosc(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(k), tabela, warunek));
    };
    const QString wLinii = QStringLiteral("ID = ") + nowa;
    EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE"), wLinii, "FK_PRD").toString(), prd);
    EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE"), wLinii, "FK_NSR").toString(), dobry);
    for (const char *k : {"ILOSC_ZAMOWIONA", "ILOSC_JM", "ILOSC_PIERWOTNA", "ILOSC_PIERWOTNA_JM"})
        EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE"), wLinii, k).toDouble(), 1.0) << k;
    // Both prices are the 12.5 of the last approved receipt, not the 10 that pozycja() writes as
    // the currency price.
    for (const char *k : {"CENA_ZAKUPU", "CENA_WALUTA"})
        EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE"), wLinii, k).toDouble(), 12.5) << k;

    const QString wPowiazaniu = QStringLiteral("FK_DPZ_POWIAZANY = ") + nowa;
    // The link runs from the sending line as the source to the new receipt line, for the one
    // piece.
    EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE_POWIAZANIA"), wPowiazaniu, "FK_DPZ_ZRODLO").toString(), zrodlo);
    EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE_POWIAZANIA"), wPowiazaniu, "TYP_POWIAZANIA").toInt(), 10);
    EXPECT_EQ(kolumna(QStringLiteral("DOKUMENTY_POZYCJE_POWIAZANIA"), wPowiazaniu, "ILOSC").toDouble(), 1.0);

    // The receipt makes a batch of its own, found by the new line, and does not reuse the sending
    // batch.
    const QString wPartii = QStringLiteral("FK_PRT_DPZ = ") + nowa;
    const QString partie = QStringLiteral("PARTIE");
    // The new batch is named after the serial number, while the sending batch has a 'W' number.
    EXPECT_EQ(kolumna(partie, wPartii, "NUMER_PARTII").toString(), nazwaNumeru(dobry));
    EXPECT_EQ(kolumna(partie, wPartii, "RD_FK_PRT_PRD").toString(), prd);
    for (const char *k : {"PRT_ILOSC", "PRT_ILOSC_MAX"})
        EXPECT_EQ(kolumna(partie, wPartii, k).toDouble(), 1.0) << k;
    for (const char *k : {"WYPRODUKOWANO", "KONTROLA_JAKOSCI"})
        EXPECT_EQ(kolumna(partie, wPartii, k).toInt(), 1) << k;
    // Like the two flags above, the date comes from the sending batch made by partiaWysylki().
    EXPECT_EQ(kolumna(partie, wPartii, "TERMIN_WAZNOSCI").toDate(), QDate(2027, 1, 31));
    for (const char *k : {"FK_PRT_PBF", "FK_PRT_SPR", "FK_PRT_LKL"})
        EXPECT_TRUE(kolumna(partie, wPartii, k).isNull()) << k;
    // The source of the sending batch's family.
    EXPECT_EQ(kolumna(partie, wPartii, "FK_PRT_ZRODLO"),
              wartosc(QStringLiteral("SELECT FK_PRT_ZRODLO FROM V_PARTIE_DPZ WHERE FK_DPZ = ") + zrodlo));
}

// A piece without an open sending line stays as a line alone; one whose batch save fails leaves
// nothing; both beep without a message of their own.
TEST_F(Odbior, BrakLiniiWysylkiIOdmowaPartii)
{
    const QString prd = produkt();
    // The number passes the checks on status and warehouse, but no line on a transfer issue
    // carries it, so there is nothing to link to or copy a batch from.
    const QString bezWysylki = numerSeryjny(prd, 4);
    const QString dew = mmPlus();
    dialog.numery = {nazwaNumeru(bezWysylki)};
    EXPECT_EQ(przyjmij(dew), dew.toInt());
    EXPECT_EQ(sygnaly.liczba, 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    EXPECT_EQ(liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew), 1);
    // Joined through the receipt line, so a link from any source to a line of this document would
    // be counted.
    EXPECT_EQ(
        liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA P JOIN DOKUMENTY_POZYCJE L "
                                     "ON L.ID = P.FK_DPZ_POWIAZANY WHERE L.FK_DEW = ")
                      + dew),
        0);

    // Declared before the entry that points to it, so it is destroyed later. The entry covers the
    // fixture's batch logic until the test ends.
    OdmownaLogikaPrt odmowna;
    Zastepca<decltype(AppIF->Logs), TLog *> wpis(AppIF->Logs, IDX("MI_PRT"), &odmowna);
    const QString nsr = numerSeryjny(prd, 4);
    const QString wysylka = naglowek(rodzaj("MM-"), QStringLiteral("NULL"), QStringLiteral("2"));
    const QString zrodlo = liniaWysylki(wysylka, prd, nsr);
    partiaWysylki(zrodlo, prd);
    const QString drugi = mmPlus();
    dialog.numery = {nazwaNumeru(nsr)};
    // The first part left the counter at 1, and SetUp() does not run between the two parts.
    sygnaly.liczba = 0;
    // The batch's taken key is the database's refusal of its save.
    komunikaty.expect(QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje."));
    // The key still comes back although the piece was rolled back; the beep is the sign of the
    // failure.
    EXPECT_EQ(przyjmij(drugi), drugi.toInt());
    EXPECT_EQ(sygnaly.liczba, 1);
    EXPECT_EQ(liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + drugi), 0);
    // Looked up by the sending line, because the receipt line that a leftover link would name is
    // gone.
    EXPECT_EQ(liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE FK_DPZ_ZRODLO = ")
                            + zrodlo),
              0);
}

// ---- the purchase price ----

TEST_F(Czytnik, CenaZakupu)
{
    const QString prd = produkt();
    const QString nsr = numerSeryjny(prd, 4);
    const QString przyjecie =
        naglowek(rodzajDokumentu({.grupa = 1, .kierunek = 1}), QStringLiteral("NULL"), QStringLiteral("2"));
    const QString linia = pozycja(przyjecie, prd, QStringLiteral("1"));
    // The price and the serial number sit on the same line, so this price belongs to the number
    // itself and not just to its product.
    wykonaj(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 12.5, FK_NSR = %1 WHERE ID = %2").arg(nsr, linia));
    // A later receipt of the product at another price: the serial number's own line wins.
    const QString inna =
        pozycja(naglowek(rodzajDokumentu({.grupa = 1, .kierunek = 1}), QStringLiteral("NULL"), QStringLiteral("2")),
                prd, QStringLiteral("1"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 9 WHERE ID = ") + inna);
    const QString nieprzyjety = numerSeryjny(produkt(), 4);
    const QString drugiProduktu = numerSeryjny(prd, 4);
    // `drugiProduktu` has no line of its own, so it gets the 9 of the product's later receipt,
    // although 12.5 was paid for another piece. For the last two cases no price can be found: the
    // result is 0 and so is the price.
    const struct
    {
        const char *opis;
        QString nsr, prd;
        int wynik;
        double cena;
    } przypadki[] = {
        {"received serial number", nsr, QStringLiteral("0"), 1, 12.5},
        {"serial number without a line: its product's last receipt", drugiProduktu, QStringLiteral("0"), 1, 9.0},
        {"unknown serial number", QStringLiteral("987654"), QStringLiteral("0"), 0, 0.0},
        {"product never received", nieprzyjety, QStringLiteral("0"), 0, 0.0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // PI_PRD_ID is "0" in these cases, so the procedure has to find the product from the
        // serial number.
        TAppMapa we{{QStringLiteral("PI_NSR_ID"), p.nsr}, {QStringLiteral("PI_PRD_ID"), p.prd}};
        TAppMapa wy;
        EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_CENA_ZAKUPU"), &we, &wy), p.wynik);
        // 12.5, 9 and 0 have exact binary values, so the doubles can be compared without a
        // tolerance.
        EXPECT_EQ(AppLog::vynStrToDouble(AppLog::vynValue(&wy, QStringLiteral("PO_CENA_ZAKUPU")), -1), p.cena);
    }
}

}   // namespace
