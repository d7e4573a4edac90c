// SPDX-License-Identifier: GPL-3.0-or-later
// What follows an approval (slot 15: the print dialog, the packaging document), the loyalty card
// dialog (slot 16), the print by locations (17), the packaging documents of a WZ and a PZ and their
// packaging list (18 to 20), the kitting links of a document and the choice of a document kind.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "WprowadzanieTestSupport.h"

using namespace wpr_test;

namespace {

class PoZatwierdzeniu : public Wprowadzanie
{
protected:
    void TearDown() override
    {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = 0"));
        AppData->Stanowisko().erase(QStringLiteral("DRUKARKA_FISKALNA"));
        Wprowadzanie::TearDown();
    }
    int akcja(int id, QWidget *owner = nullptr)
    {
        TAppMapa params;
        TAppMapa wynik;
        return dew()->Operacja(sloty::dew::kAkcjaPoZatwierdzeniu, &params, owner, id, &wynik);
    }
    int operacja(int slot, int id, TAppMapa params = {}, QWidget *owner = nullptr)
    {
        TAppMapa wynik;
        return dew()->Operacja(slot, &params, owner, id, &wynik);
    }
    // A new loyalty card holding `punkty` points (an opening row of the ledger); its key.
    static int kartaZPunktami(int punkty)
    {
        const int karta = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KLJ_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (ID, NUMER) VALUES (%1, 'WPR-%1')").arg(karta));
        wykonaj(QStringLiteral("INSERT INTO PROGRAM_LOJALNOSCIOWY (TYP_OPERACJI, LICZBA_PUNKTOW, FK_KLJ) VALUES "
                               "(2, %1, %2)")
                    .arg(punkty)
                    .arg(karta));
        return karta;
    }
    // A product outside stock control; its key.
    static int nowyProdukt()
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'OPK%1', 0)").arg(id));
        return id;
    }
    // A product whose default scheme has one position of a packaging product of its own, `naPaczke`
    // units a package (0: a position that fills no package); the product's key.
    static int zapakowany(const char *naPaczke = "10")
    {
        const int produkt = nowyProdukt();
        const int schemat = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_OSC_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO OPAKOWANIA_SCHEMATY (ID, KOD) VALUES (%1, 'OSC%1')").arg(schemat));
        wykonaj(QStringLiteral("INSERT INTO OPAKOWANIA_SCHEMATY_POZYCJE (ID, FK_OSC, FK_PRD, ILOSC, LP) VALUES "
                               "(NEXT VALUE FOR G_OSP_ID, %1, %2, %3, 1)")
                    .arg(schemat)
                    .arg(nowyProdukt())
                    .arg(QLatin1String(naPaczke)));
        wykonaj(QStringLiteral("INSERT INTO OSC_2_PRD (ID, FK_OSC, FK_PRD, DOMYSLNY) VALUES (NEXT VALUE FOR "
                               "G_OSCPRD_ID, %1, %2, 1)")
                    .arg(schemat)
                    .arg(produkt));
        return produkt;
    }
    // An approved document of the built-in kind with a line of the product, approved by the status
    // procedure.
    int zatwierdzony(const char *kod, int produkt)
    {
        const int id = dokumentRodzaju(rodzaj(kod), 1);
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'OPK', 25, 25, "
                               "10, 5)")
                    .arg(id)
                    .arg(produkt));
        EXPECT_EQ(liczba(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(id)), 1);
        return id;
    }
    // The packaging document linked to the document by the kind (16 an issue's, 17 a receipt's).
    static int opakowaniaDokumentu(int id, int rodzajPowiazania)
    {
        return liczba(QStringLiteral("SELECT FIRST 1 FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1 AND "
                                     "RODZAJ_POWIAZANIA = %2")
                          .arg(id)
                          .arg(rodzajPowiazania));
    }
    static int ileRodzaju(const char *kod)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ") + rodzaj(kod));
    }
};

// The print dialog of an approved sale document, but not of a receipt on a fiscal workstation.
TEST_F(PoZatwierdzeniu, ThePrintDialogOfASale)
{
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    const int faktura = dokument(1, -1, 2);
    const int paragon = dokumentRodzaju(rodzaj("PA"), 2);
    const int przyjecie = dokument(1, 1, 2);
    odpowiedziDialogow[IDX("DI_SZBSPR")] = TAppMapa{};
    EXPECT_EQ(akcja(faktura), 1);
    EXPECT_EQ(akcja(paragon), 0);
    EXPECT_EQ(akcja(przyjecie), 0);
    const TAppMapa oczekiwane{{"FK_DEW", QString::number(faktura)}};
    EXPECT_EQ(dialogi[IDX("DI_SZBSPR")], std::vector<TAppMapa>{oczekiwane});
    EXPECT_EQ(parametryDialogow[IDX("DI_SZBSPR")], std::vector<TAppMapa>{TAppMapa{}});

    // Without the fiscal printer a receipt gets it too.
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("0");
    EXPECT_EQ(akcja(paragon), 1);
    EXPECT_EQ(dialogi[IDX("DI_SZBSPR")].size(), 2u);
    EXPECT_TRUE(wywolania().isEmpty());
}

// Packaging: only when the company handles it, only for a WZ or a PZ, and only for items with
// packaging and no packaging document yet. The packaging documents are made by the real procedures
// from the products' default schemes.
TEST_F(PoZatwierdzeniu, ThePackagingIssueOfAWz)
{
    QWidget okno;
    const int produkt = zapakowany();
    const int wz = zatwierdzony("WZ", produkt);
    EXPECT_EQ(akcja(wz), 0);
    EXPECT_TRUE(wywolania().isEmpty());

    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = 1"));
    okna[IDX("MI_RBF")].odpowiedz = [](TAppMapa &) { return 2; };
    okna[IDX("MI_DPZOP")].odpowiedz = [](TAppMapa &) { return 1; };
    const int wka = akcja(wz, &okno);
    ASSERT_GT(wka, 0);
    EXPECT_EQ(wka, opakowaniaDokumentu(wz, 16));
    EXPECT_EQ(pole(wka, "FK_DKM"), rodzaj("WKA"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT SUM(ILOSC) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(wka)), 3)
        << "25 units in packages of 10";
    EXPECT_EQ(wywolania(),
              (QStringList{"SPI_P_DEW_OPAKOWANIA_INFO", "SPI_P_DEW_WKA_Z_WZ", "SPI_P_DEW_EDYTUJ",
                           "SPI_P_DEW_EDYCJA_ZAKONCZ 1"}));
    EXPECT_EQ(
        Procedury::wejscia(QStringLiteral("SPI_P_DEW_WKA_Z_WZ")),
        QStringList{QStringLiteral("PI_DEW_ID=%1;PI_UZT_ID=%2;").arg(wz).arg(AppData->Val(1, QStringLiteral("ID")))});
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_TRUE(formularze[0].edycja);
    EXPECT_EQ(formularze[0].id, QString::number(wka));
    EXPECT_EQ(formularze[0].owner, nullptr);
    const TAppMapa lista{{"_@LISTA_ZATWIERDZ", "1"},   {"_@BUTTON_CAPTION", "Zapisz i zatwierdź dokument"},
                         {"_@BUTTON_IMG", "3"},        {"_@SECOND_BUTTON", "Zapisz do brudnopisu"},
                         {"_@SECOND_BUTTON_IMG", "2"}, {"FK_DEW", QString::number(wka)},
                         {"_@NO_FOCUS", "1"}};
    EXPECT_EQ(okna[IDX("MI_DPZOP")].pokazane, std::vector<TAppMapa>{lista});
    EXPECT_EQ(istnieje(wka), 1);

    // A packaging document already linked: no second one.
    Procedury::wyczysc();
    EXPECT_EQ(akcja(wz), 1);
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_OPAKOWANIA_INFO"});

    // Its edit form cancelled: the new document is deleted, no packing list.
    Procedury::wyczysc();
    const int inne = zatwierdzony("WZ", produkt);
    const int dokumentowWka = ileRodzaju("WKA");
    naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };
    EXPECT_EQ(akcja(inne), 0);
    EXPECT_EQ(wywolania(),
              (QStringList{"SPI_P_DEW_OPAKOWANIA_INFO", "SPI_P_DEW_WKA_Z_WZ", "SPI_P_DEW_EDYCJA_ZAKONCZ 0",
                           "SPI_P_DEW_USUN"}));
    EXPECT_EQ(opakowaniaDokumentu(inne, 16), 0);
    EXPECT_EQ(ileRodzaju("WKA"), dokumentowWka);
    EXPECT_EQ(okna[IDX("MI_DPZOP")].pokazane.size(), 1u);
}

TEST_F(PoZatwierdzeniu, PackagingRefusalsAndTheReceiptSide)
{
    // A scheme whose position fills no package: the procedure finds no scheme to issue by (-1192).
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = 1"));
    const int wz = zatwierdzony("WZ", zapakowany("0"));
    const int dokumentowWka = ileRodzaju("WKA");
    EXPECT_EQ(akcja(wz), -1192);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Nie zanleziono schematów opakowań przypisanych do wydawanego asortymentu! [1192]"});
    EXPECT_EQ(wywolania(), (QStringList{"SPI_P_DEW_OPAKOWANIA_INFO", "SPI_P_DEW_WKA_Z_WZ"}));
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(ileRodzaju("WKA"), dokumentowWka);

    // The texts the message table holds for the other refusals.
    komunikaty.clear();
    for (const int kod : {-1191, -1193, -1202})
        AppIF->SPBlad(kod, QString());
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{"Dla wskazanego dokumentu istnieje już powiązany dokument wydania opakowań. [1191]",
                           "Brak wystarczającej ilości opakowań na dzień wydania. Dokument wydania opakowań nie "
                           "zostanie utworzony. [1193]",
                           "Nie zanleziono schematów opakowań przypisanych do przyjmowanego asortymentu! [1202]"}));

    // A PZ gets its packaging receipt, kept when confirmed, with no packing list.
    Procedury::wyczysc();
    const int pz = zatwierdzony("PZ", zapakowany());
    okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &) { return 2; };
    const int pka = akcja(pz);
    ASSERT_GT(pka, 0);
    EXPECT_EQ(pka, opakowaniaDokumentu(pz, 17));
    EXPECT_EQ(pole(pka, "FK_DKM"), rodzaj("PKA"));
    EXPECT_EQ(wywolania(),
              (QStringList{"SPI_P_DEW_OPAKOWANIA_INFO", "SPI_P_DEW_PKA_Z_PZ", "SPI_P_DEW_EDYTUJ",
                           "SPI_P_DEW_EDYCJA_ZAKONCZ 1"}));
    EXPECT_TRUE(okna[IDX("MI_DPZOP")].pokazane.empty());
    EXPECT_EQ(istnieje(pka), 1);

    // Another kind: slots 18 and 19 answer 0 without a call; no packaging action at all.
    Procedury::wyczysc();
    const int inny = dokument(0, -1, 2);
    EXPECT_EQ(operacja(sloty::dew::kDokumentWka, inny), 0);
    EXPECT_EQ(operacja(sloty::dew::kDokumentPka, wz), 0);
    EXPECT_EQ(operacja(sloty::dew::kDokumentWka, pz), 0);
    EXPECT_EQ(akcja(inny), 0);
    EXPECT_TRUE(wywolania().isEmpty());

    // No document, so no right to hold on it: refused by the rights check, no window shown.
    komunikaty.expect(QStringLiteral("Nie masz wystarczających uprawnień do wykonania tej operacji."));
    EXPECT_LT(operacja(sloty::dew::kOpakowaniaPlanuj, -1), 0);
    okna[IDX("MI_DPZOP")].odpowiedz = [](TAppMapa &) { return 2; };
    EXPECT_EQ(operacja(sloty::dew::kOpakowaniaPlanuj, pz), 2);
    okna[IDX("MI_DPZOP")].odpowiedz = [](TAppMapa &) { return -1; };
    EXPECT_EQ(operacja(sloty::dew::kOpakowaniaPlanuj, pz), 0);
    EXPECT_EQ(okna[IDX("MI_DPZOP")].pokazane.size(), 2u);
}

TEST_F(PoZatwierdzeniu, TheLoyaltyCardDialog)
{
    const TAppMapa podane{{"DEW_KOD", "FV/1"}, {"DEW_WARTOSC", "12.30"}};
    // Cancelled: the results untouched, the dialog's value returned.
    TAppMapa params = podane;
    TAppMapa wynik{{"ID", "9"}};
    EXPECT_EQ(dew()->Operacja(sloty::dew::kPobierzNumerKlj, &params, nullptr, 0, &wynik), 0);
    EXPECT_EQ(wynik, (TAppMapa{{"ID", "9"}}));
    EXPECT_EQ(dialogi[IDX("DI_KLJNUMER")], std::vector<TAppMapa>{podane});
    const TAppMapa tytul{{"_@TITLE", " · PROGRAM LOJALNOŚCIOWY · "}};
    EXPECT_EQ(parametryDialogow[IDX("DI_KLJNUMER")], std::vector<TAppMapa>{tytul});

    // Confirmed: ID, NALICZ and UZYJ only where absent; the caller's map stays as it was.
    odpowiedziDialogow[IDX("DI_KLJNUMER")] = TAppMapa{{"ID", "5"}, {"NALICZ", "1"}, {"UZYJ", "0"}};
    EXPECT_EQ(dew()->Operacja(sloty::dew::kPobierzNumerKlj, &params, nullptr, 0, &wynik), 1);
    EXPECT_EQ(wynik, (TAppMapa{{"ID", "9"}, {"NALICZ", "1"}, {"UZYJ", "0"}}));
    EXPECT_EQ(params, podane);
}

TEST_F(PoZatwierdzeniu, ThePrintByLocations)
{
    struct Druk
    {
        int id, indeks;
        QString tytul;
        QWidget *owner;
        TAppMapa params;
        TAppMapa *dodatkowe;
    };
    std::vector<Druk> druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> druk(
        AppIF->Prints, IDX("PI_LKL"),
        [&](int id, int indeks, const QString &tytul, QWidget *owner, TAppMapa *params, TAppMapa *dodatkowe) {
            druki.push_back({id, indeks, tytul, owner, *params, dodatkowe});
            return -1;
        });
    QWidget okno;
    EXPECT_EQ(operacja(sloty::dew::kDrukujLokalizacje, 42, {{"X", "1"}}, &okno), 42);
    ASSERT_EQ(druki.size(), 1u);
    EXPECT_EQ(druki[0].id, 42);
    EXPECT_EQ(druki[0].indeks, IDX("MI_DEWWDR"));
    EXPECT_EQ(druki[0].tytul, "");
    EXPECT_EQ(druki[0].owner, &okno);
    EXPECT_EQ(druki[0].params, (TAppMapa{{"X", "1"}}));
    EXPECT_EQ(druki[0].dodatkowe, nullptr);
}

// The loyalty step of the approval of a sale through the real card dialog operation: the card
// dialog's values by the company's gross setting, the discount (ledger type 1) before the approval
// dialog, the points (type 0) after the status change, both on the card chosen; cancelled, neither.
TEST_F(PoZatwierdzeniu, TheLoyaltyStepOfTheApproval)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 1, PLJ_PRZELICZNIK = 1, PLJ_MAKSYMALNY_RABAT = 10"));
    struct Przypadek
    {
        const char *brutto;
        bool potwierdzony;
        const char *jednostka;
        bool zapisy;
    };
    for (const Przypadek c : {Przypadek{"1", true, "PLN brutto", true}, Przypadek{"0", true, "PLN netto", true},
                              Przypadek{"1", false, "PLN brutto", false}}) {
        SCOPED_TRACE(c.jednostka);
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_BRUTTO = ") + QLatin1String(c.brutto));
        const int karta = kartaZPunktami(50);
        dialogi.clear();
        if (c.potwierdzony)
            odpowiedziDialogow[IDX("DI_KLJNUMER")] =
                TAppMapa{{"ID", QString::number(karta)}, {"NALICZ", "1"}, {"UZYJ", "1"}};
        else
            odpowiedziDialogow[IDX("DI_KLJNUMER")].reset();
        const int id = dokument(1, -1, 1);
        pozycja(id, QStringLiteral("20"));
        TAppMapa params;
        TAppMapa wynik;
        EXPECT_GT(dew()->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, id, &wynik), 0);
        ASSERT_EQ(dialogi[IDX("DI_KLJNUMER")].size(), 1u);
        const TAppMapa &dialog = dialogi[IDX("DI_KLJNUMER")][0];
        EXPECT_EQ(dialog.at(QStringLiteral("DEW_KOD")), pole(id, "KOD"));
        EXPECT_EQ(dialog.at(QStringLiteral("DEW_BRUTTO")), c.jednostka);
        EXPECT_TRUE(dialog.count(QStringLiteral("DEW_WARTOSC")));
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(TYP_OPERACJI || ':' || FK_KLJ, ',') FROM (SELECT TYP_OPERACJI, "
                                         "FK_KLJ FROM PROGRAM_LOJALNOSCIOWY WHERE FK_DEW = %1 ORDER BY ID)")
                              .arg(id))
                      .toString(),
                  c.zapisy ? QStringLiteral("1:%1,0:%1").arg(karta) : QString());
    }
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 0, PLJ_BRUTTO = 0, PLJ_PRZELICZNIK = 0, "
                           "PLJ_MAKSYMALNY_RABAT = 0"));
}

// The same step on the database's own loyalty procedures: a card of 50 points, one point worth 1 PLN,
// the discount at most 10 % of the sale's 200 net. The discount is written before the approval dialog
// and stays when it is cancelled; the points follow the approved value. Read from a second connection.
TEST_F(PoZatwierdzeniu, TheLoyaltyStepOnTheCardsLedger)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 1, PLJ_BRUTTO = 0, PLJ_PRZELICZNIK = 1, "
                           "PLJ_MAKSYMALNY_RABAT = 10"));
    struct Przypadek
    {
        const char *opis;
        const char *uzyj, *nalicz;
        bool potwierdzony;
        const char *ksiega;   // the document's ledger rows, "type:points" in key order
        int saldo;
        const char *netto;   // the document's net value
        int status;
    };
    const Przypadek przypadki[] = {
        {"discount and points", "1", "1", true, "1:-20,0:180", 50 - 20 + 180, "180.00", 2},
        {"points only", "0", "1", true, "0:200", 50 + 200, "200.00", 2},
        {"discount only", "1", "0", true, "1:-20", 50 - 20, "180.00", 2},
        {"discount, the approval cancelled", "1", "1", false, "1:-20", 50 - 20, "180.00", 1},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        const int karta = kartaZPunktami(50);
        const int id = dokument(1, -1, 1);
        pozycja(id, QStringLiteral("20"));
        odpowiedziDialogow[IDX("DI_KLJNUMER")] =
            TAppMapa{{"ID", QString::number(karta)}, {"UZYJ", c.uzyj}, {"NALICZ", c.nalicz}};
        if (!c.potwierdzony)
            odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")].reset();
        TAppMapa params;
        TAppMapa wynik;
        EXPECT_EQ(dew()->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, id, &wynik) > 0, c.potwierdzony);
        odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] =
            TAppMapa{{QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")},
                     {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-10")}};

        vyn::fb::FbAttachment baza = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction odczyt(baza, vyn::fb::FbTransactionMode::ReadOnly);
        const auto z = [&](const QString &sql) { return baza.selectValue(odczyt, sql).toString(); };
        EXPECT_EQ(z(QStringLiteral("SELECT LIST(TYP_OPERACJI || ':' || LICZBA_PUNKTOW, ',') FROM (SELECT * FROM "
                                   "PROGRAM_LOJALNOSCIOWY WHERE FK_DEW = %1 ORDER BY ID)")
                        .arg(id)),
                  QLatin1String(c.ksiega));
        EXPECT_EQ(z(QStringLiteral("SELECT RD_LICZBA_PUNKTOW FROM KARTY_LOJALNOSCIOWE WHERE ID = %1").arg(karta)),
                  QString::number(c.saldo));
        EXPECT_EQ(z(QStringLiteral("SELECT CAST(RD_WARTOSC_NETTO AS NUMERIC(18,2)) || '|' || STATUS FROM "
                                   "DOKUMENTY_EWIDENCJA WHERE ID = %1")
                        .arg(id)),
                  QStringLiteral("%1|%2").arg(QLatin1String(c.netto)).arg(c.status));
    }
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 0, PLJ_BRUTTO = 0, PLJ_PRZELICZNIK = 0, "
                           "PLJ_MAKSYMALNY_RABAT = 0"));
}

// The document a kitting (receipt side, link 15) or de-kitting (issue side, link 20) linked.
TEST_F(PoZatwierdzeniu, KittingLinks)
{
    const int zestaw = dokument(0, 1, 2);
    const int skladniki = dokument(0, -1, 2);
    const int rozkladany = dokument(0, -1, 2);
    const int czesci = dokument(0, 1, 2);
    const auto link = [](int dew, int powiazany, int rodzaj) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                    .arg(dew)
                    .arg(powiazany)
                    .arg(rodzaj));
    };
    link(skladniki, zestaw, 15);
    link(rozkladany, czesci, 20);
    link(zestaw, czesci, 1);   // another kind is no kitting link
    struct Przypadek
    {
        int id;
        const char *kierunek;
        int wynik;   // above 0: found
        QString kod;
        QString rodzaj;
    };
    const Przypadek przypadki[] = {
        {zestaw, "1", 1, pole(skladniki, "KOD"), "15"},
        {rozkladany, "-1", 1, pole(czesci, "KOD"), "20"},
        {czesci, "-1", 0, "", ""},
        {skladniki, "1", 0, "", ""},
        {zestaw, "0", 0, "", ""},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.id);
        QString kod;
        QString rodzaj;
        const TAppMapa wiersz{{"ID", QString::number(p.id)}, {"DKM_KIERUNEK", p.kierunek}};
        const int wynik = dew()->DokumentyKompletacjaDekompletacja(kod, rodzaj, wiersz);
        EXPECT_EQ(wynik > 0, p.wynik > 0);
        EXPECT_EQ(kod, p.kod);
        EXPECT_EQ(rodzaj, p.rodzaj);
    }
}

// The kind of a new document: the only match without a window, none 0, several from the list.
TEST_F(PoZatwierdzeniu, TheChoiceOfAKind)
{
    const auto wybierz = [&](const char *grupa, const TAppMapa &dodatkowe = {}) {
        TAppMapa p{{"GRUPA", grupa}, {"KIERUNEK", "1"}, {"DKM_ID", "77"}};
        for (const auto &[k, v] : dodatkowe)
            p[k] = v;
        return dew()->WybierzTypDokumentu(&p, nullptr);
    };
    EXPECT_EQ(wybierz("7"), 0);
    nowyRodzaj({"GRUPA = 7", "KIERUNEK = 1", "TYLKO_AUTOMAT = 1"});
    nowyRodzaj({"GRUPA = 7", "KIERUNEK = 1", "KOREKTA = 1"});
    nowyRodzaj({"GRUPA = 7", "KIERUNEK = -1"});
    EXPECT_EQ(wybierz("7"), 0);
    const QString jedyny = nowyRodzaj({"GRUPA = 7", "KIERUNEK = 1"});
    EXPECT_EQ(wybierz("7"), jedyny.toInt());
    EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());

    const QString drugi = nowyRodzaj({"GRUPA = 7", "KIERUNEK = 1"});
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return drugi.toInt(); };
    EXPECT_EQ(wybierz("7", {{"MAGAZYN_CZESCI_UR", "1"}}), drugi.toInt());
    const TAppMapa lista{{"_@SIZE", "M"},    {"_@DISABLE_LOGIC", "1"}, {"_@TITLE", " · WYBIERZ TYP DOKUMENTU · "},
                         {"_@LOCATE", "77"}, {"GRUPA", "7"},           {"KIERUNEK", "1"},
                         {"KOREKTA", "0"},   {"WYBOR", "1"},           {"MAGAZYN_CZESCI_UR", "1"}};
    EXPECT_EQ(okna[IDX("MI_DKM")].pokazane, std::vector<TAppMapa>{lista});
    okna[IDX("MI_DKM")].odpowiedz = [](TAppMapa &) { return 0; };
    EXPECT_EQ(wybierz("7", {{"MAGAZYN_CZESCI_UR", "0"}}), 0);
    EXPECT_FALSE(okna[IDX("MI_DKM")].pokazane.back().count(QStringLiteral("MAGAZYN_CZESCI_UR")));
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
