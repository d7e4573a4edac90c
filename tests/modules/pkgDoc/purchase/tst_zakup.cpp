// SPDX-License-Identifier: GPL-3.0-or-later
// Purchase invoices made from warehouse receipts and receipts from purchase invoices (slot 21), one
// invoice from several receipts (slot 22), end to end on the database: the header form and the
// lists of other modules recorded, every procedure call recorded with its inputs, rows counted from
// the test's own connection.

#include "ZakupTestSupport.h"
#include "db/RowHeldElsewhere.h"

#include <optional>

using namespace zak_test;

namespace {

const QString kTakZakup = QStringLiteral("1");

class FakturyZakupu : public Zakupy
{
protected:
    void SetUp() override
    {
        Zakupy::SetUp();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MGZ_ZKP_EDC;UPR_MGZ_ZKP_DDW");
    }
    int faktura(int id, TAppMapa params = {})
    {
        TAppMapa w;
        return dew()->Operacja(sloty::dew::kFakturaZakupu, &params, nullptr, id, &w);
    }
    int zWielu()
    {
        TAppMapa p;
        TAppMapa w;
        return dew()->Operacja(sloty::dew::kFakturaZakupuZWieluPrzyjec, &p, nullptr, 0, &w);
    }
    // An approved receipt with its own outside number (the purchase kinds keep them unique).
    int przyjecie(int linie = 2)
    {
        static int numer = 0;
        ++numer;
        return zatwierdzony("PZ",
                            {QStringLiteral("DOKUMENT_KOD = 'OBCY-%1'").arg(numer), QStringLiteral("UWAGI = 'uwagi'"),
                             QStringLiteral("DATA_EWIDENCJI = '2025-03-08'")},
                            linie);
    }
    static QString zakup(int zrodlo, int cel, int doFaktury)
    {
        return QStringLiteral("PI_DEW_ZRODLO=%1;PI_DEW_CEL=%2;PI_PRZYJECIE_DO_FAKTURY=%3;")
            .arg(zrodlo)
            .arg(cel)
            .arg(doFaktury);
    }
    static QString lp(int id)
    {
        return wartosc(QStringLiteral("SELECT LIST(LP, ',') FROM (SELECT LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 "
                                      "ORDER BY LP)")
                           .arg(id))
            .toString();
    }
};

// A receipt made into a new purchase invoice: the kind chosen from the list positioned on the
// receipt's kind, the header form given the copied columns, the lines and the link moved over by the
// procedure, committed; the invoice stays a draft and its lines keep the numbers they got.
TEST_F(FakturyZakupu, AReceiptBecomesANewPurchaseInvoice)
{
    const int pz = przyjecie();
    const QString fz = rodzaj("FZ");
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return fz.toInt(); };
    const int f = faktura(pz);
    ASSERT_GT(f, 0);

    ASSERT_EQ(okna[IDX("MI_DKM")].pokazane.size(), 1u) << "FZ and WNT are both purchase kinds";
    EXPECT_EQ(okna[IDX("MI_DKM")].pokazane[0].at("_@LOCATE"), rodzaj("PZ"));
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_FALSE(formularze[0].edycja);
    EXPECT_EQ(formularze[0].id, "0");
    const TAppMapa &w = formularze[0].wartosci;
    EXPECT_EQ(w.at("FK_DKM"), fz);
    for (const char *kolumna : {"FK_KNT", "DOKUMENT_KOD", "UWAGI", "DATA_EWIDENCJI", "FK_WLT"})
        EXPECT_EQ(w.at(kolumna), pole(pz, kolumna)) << kolumna;
    EXPECT_EQ(w.at("FK_KNT2_"), pole(pz, "FK_KNT"));
    EXPECT_EQ(w.at("DATA_WYWOZU"), pole(pz, "DATA_EWIDENCJI"));
    EXPECT_FALSE(w.count("FK_MGZ"));

    EXPECT_EQ(wejscia("SPI_P_DEW_FAKTURA_ZAKUPU"), QStringList{zakup(pz, f, 1)});
    EXPECT_TRUE(wejscia("SPI_P_DPZ_USTAW_LP2").isEmpty());
    EXPECT_EQ(pole(f, "STATUS"), "1");
    EXPECT_EQ(pole(f, "FK_DKM"), fz);
    EXPECT_EQ(ilePozycji(f), 2);
    EXPECT_EQ(powiazany(pz, 18), f);
    EXPECT_EQ(pole(pz, "STATUS"), "2");
    EXPECT_TRUE(wybory.empty());
}

// The stock a receipt took in stays as it is when the invoice made from it is approved.
TEST_F(FakturyZakupu, AnApprovedInvoiceMovesNoStockAgain)
{
    const int towar = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'ZAKSTAN%1', 1)").arg(towar));
    const int pz = szkic("PZ", {QStringLiteral("DOKUMENT_KOD = 'OBCY-STAN'")});
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'ZAKSTAN', 3, 3, 10, "
                           "5)")
                .arg(pz)
                .arg(towar));
    zatwierdz(pz);
    const QString stanTowaru = QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = %1").arg(towar);
    ASSERT_EQ(liczba(stanTowaru), 3);
    const QString fz = rodzaj("FZ");
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return fz.toInt(); };
    const int f = faktura(pz);
    ASSERT_GT(f, 0);
    zatwierdz(f);
    EXPECT_EQ(pole(f, "STATUS"), "2");
    EXPECT_EQ(liczba(stanTowaru), 3);
}

// Refusals before any window, with the message of the code and nothing written.
TEST_F(FakturyZakupu, SourcesThatCannotBeConvertedAreRefusedFirst)
{
    const int fwz = zatwierdzony("FWZ");
    const int kfz = dokumentRodzaju(rodzaj("KFZ"), 2);
    const int wz = zatwierdzony("WZ");
    const int szkicPz = szkic("PZ");
    const int pz = przyjecie(1);
    struct Przypadek
    {
        const char *opis;
        int id;
        QString prawa;
        int wynik;
        const char *tekst;
    } const przypadki[] = {
        {"no document", 99999999, "UPR_MGZ_ZKP_DDW", -1, nullptr},
        {"internal invoice", fwz, "UPR_MGZ_ZKP_DDW", -237, "Dla wybranego dokumentu ta operacja jest niemożliwa."},
        {"correction", kfz, "UPR_MGZ_ZKP_DDW", -237, "Dla wybranego dokumentu ta operacja jest niemożliwa."},
        {"issue", wz, "UPR_MGZ_ZKP_DDW", -229,
         "Wybrany dokument nie może być przekonwertowany na przyjęcie/fakturę zakupu."},
        {"draft", szkicPz, "UPR_MGZ_ZKP_DDW", -228, "Nieodpowiedni status dokumentu do wykonania tej operacji."},
        {"no right", pz, "UPR_MGZ_ZKP_EDC", -220, "Nie masz wystarczających uprawnień do wykonania tej operacji."},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        Procedury::wyczysc();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = p.prawa;
        const auto przed = stan();
        EXPECT_EQ(faktura(p.id), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        EXPECT_EQ(stan(), przed);
        EXPECT_TRUE(wywolania().isEmpty());
    }
    EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());
    EXPECT_TRUE(formularze.empty());
    EXPECT_TRUE(wybory.empty());
}

// A receipt added to an existing draft invoice chosen from the purchase invoices list: the lines go
// over after the invoice's own and are numbered again from 1; a chosen correction or a document of
// another kind is refused with nothing moved.
TEST_F(FakturyZakupu, AReceiptIsAddedToAnExistingInvoice)
{
    const int pz = przyjecie(2);
    const int fz = szkic("FZ");
    linia(fz);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET LP = 7 WHERE FK_DEW = %1").arg(fz));
    const int korekta = dokumentRodzaju(rodzaj("KFZ"), 1, {QStringLiteral("KOREKTA = 1")});
    const int inny = szkic("PZ");
    const TAppMapa lista{{"_@NO_DETAILS", kTakZakup},
                         {"_@DISABLE_EDITING", kTakZakup},
                         {"_@HIDE_BUTTONS", kTakZakup},
                         {"TYLKO_BRUDNOPIS", kTakZakup},
                         {"KOREKTA", "0"}};
    struct Przypadek
    {
        int cel;
        int wynik;
        const char *tekst;
    } const przypadki[] = {
        {korekta, -233, "Nie można powiązać tego dokumentu z dokumentem korygującym."},
        {inny, -230, "Nie można powiązać przyjęcia/faktury zakupu z wybranym dokumentem."},
        {0, 0, nullptr},
        {fz, fz, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.cel);
        komunikaty.clear();
        wybory.clear();
        odpowiedzi[IDX("MI_DEWZK")] = {p.cel};
        const auto przed = stan();
        EXPECT_EQ(faktura(pz, {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", kTakZakup}}), p.wynik);
        ASSERT_EQ(wybory[IDX("MI_DEWZK")].size(), 1u);
        EXPECT_EQ(wybory[IDX("MI_DEWZK")][0].logika, IDX("MI_DEW"));
        EXPECT_EQ(wybory[IDX("MI_DEWZK")][0].params, lista);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        if (p.wynik <= 0) {
            EXPECT_EQ(stan(), przed);
        }
    }
    EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(wejscia("SPI_P_DEW_FAKTURA_ZAKUPU"), QStringList{zakup(pz, fz, 1)});
    EXPECT_EQ(wejscia("SPI_P_DPZ_USTAW_LP2"), QStringList{QStringLiteral("PI_DEW_ID=%1;PI_OD_LP=1;").arg(fz)});
    EXPECT_EQ(lp(fz), "1,2,3");
    EXPECT_EQ(powiazany(pz, 18), fz);
}

// A purchase invoice made into a new receipt: the warehouse chosen first (positioned on the current
// one), then the form with the receipt kind, the warehouse and the copied columns. Without a
// warehouse there is no form and nothing is left. In add mode the receipts list is filtered to "PZ".
TEST_F(FakturyZakupu, AnInvoiceBecomesAReceipt)
{
    const int fz = zatwierdzony(
        "FZ", {QStringLiteral("DOKUMENT_KOD = 'FZ-OBCY-1'"), QStringLiteral("DATA_EWIDENCJI = '2025-03-07'")});
    AppData->Mapa(3)->operator[](QStringLiteral("ID")) = QStringLiteral("1");
    // The receipt it makes is the warehouse's: its right too.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
        QStringLiteral("UPR_MGZ_ZKP_EDC;UPR_MGZ_ZKP_DDW;UPR_MGZ_DST");
    const TAppMapa magazyny{{"_@SIZE", "M"},
                            {"_@NO_DETAILS", kTakZakup},
                            {"_@LOCATE", "1"},
                            {"_@TITLE", QStringLiteral(" · WSKAŻ MAGAZYN PRZYJĘCIA · ")}};

    const auto przed = stan();
    EXPECT_EQ(faktura(fz), 0);
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(stan(), przed);

    odpowiedzi[IDX("MI_MGZ")] = {1};
    const int pz = faktura(fz);
    ASSERT_GT(pz, 0);
    ASSERT_EQ(wybory[IDX("MI_MGZ")].size(), 2u);
    EXPECT_EQ(wybory[IDX("MI_MGZ")][1].logika, IDX("MI_MGZ"));
    EXPECT_EQ(wybory[IDX("MI_MGZ")][1].params, magazyny);
    EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_EQ(formularze[0].wartosci.at("FK_DKM"), rodzaj("PZ"));
    EXPECT_EQ(pole(pz, "FK_MGZ"), "1");
    EXPECT_EQ(pole(pz, "FK_DKM"), rodzaj("PZ"));
    EXPECT_EQ(pole(pz, "DATA_WYWOZU"), pole(fz, "DATA_EWIDENCJI"));
    EXPECT_EQ(pole(pz, "FK_KNT2_"), pole(fz, "FK_KNT"));
    EXPECT_EQ(wejscia("SPI_P_DEW_FAKTURA_ZAKUPU"), QStringList{zakup(fz, pz, 0)});
    EXPECT_EQ(pole(pz, "STATUS"), "1");
    EXPECT_EQ(ilePozycji(pz), 1);
    EXPECT_EQ(powiazany(fz, 18), pz);

    // Another invoice added to that receipt.
    const int fz2 = zatwierdzony("FZ", {QStringLiteral("DOKUMENT_KOD = 'FZ-OBCY-2'")});
    odpowiedzi[IDX("MI_DEWMGZDS")] = {pz};
    EXPECT_EQ(faktura(fz2, {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", kTakZakup}}), pz);
    EXPECT_EQ(ilePozycji(pz), 2);
    EXPECT_EQ(lp(pz), "1,2");
    ASSERT_EQ(wybory[IDX("MI_DEWMGZDS")].size(), 1u);
    EXPECT_EQ(wybory[IDX("MI_DEWMGZDS")][0].logika, IDX("MI_DEW"));
    EXPECT_EQ(wybory[IDX("MI_DEWMGZDS")][0].params.at("DOKUMENT_FILTER"), "PZ");
    EXPECT_FALSE(wybory[IDX("MI_DEWMGZDS")][0].params.count("KOREKTA"));
    EXPECT_EQ(wejscia("SPI_P_DPZ_USTAW_LP2").size(), 1);
}

// The form cancelled, or the transfer refused after the form saved the header: everything the
// operation wrote is rolled back; a refused transfer answers its own code.
TEST_F(FakturyZakupu, AGivenUpOrRefusedTransferLeavesNothing)
{
    const QString fz = rodzaj("FZ");
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return fz.toInt(); };
    const int pz = przyjecie();
    const auto zapis = naFormularz;
    struct Przypadek
    {
        const char *opis;
        bool anuluj;
        bool trzymane;   // the receipt held by another workstation: the procedure refuses it (-110)
        int wynik;
    } const przypadki[] = {{"cancelled", true, false, 0}, {"refused", false, true, -110}};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        naFormularz = p.anuluj
            ? std::function<int(bool, const QString &, TAppMapa &)>([](bool, const QString &, TAppMapa &) { return 0; })
            : zapis;
        const auto przed = stan();
        {
            std::optional<vyn::test::RowHeldElsewhere> trzymany;
            if (p.trzymane)
                trzymany.emplace(QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("ID = %1").arg(pz));
            if (p.trzymane)
                komunikaty.expect(kInnyUzytkownik);
            EXPECT_EQ(faktura(pz), p.wynik);
        }
        EXPECT_EQ(stan(), przed);
    }
    EXPECT_EQ(formularze.size(), 2u);
    EXPECT_EQ(wejscia("SPI_P_DEW_FAKTURA_ZAKUPU").size(), 1);
    EXPECT_EQ(dew()->Tabela()->getDbT(), AppDM->DbT);
}

// Several receipts attached to one new invoice: the kind chosen once, the header made by Dodaj
// header-only, the receipts list opened until "Zakończ"; a refused transfer is not counted.
TEST_F(FakturyZakupu, SeveralReceiptsGoIntoOneInvoice)
{
    const QString fz = rodzaj("FZ");
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return fz.toInt(); };
    const int pz1 = przyjecie(1);
    const int pz2 = przyjecie(2);
    const int pz3 = przyjecie(1);
    const int szkicPz = szkic("PZ");
    odpowiedzi[IDX("MI_DEWMGZDS")] = {pz1, szkicPz, pz2, pz3};

    const int f = zWielu();
    ASSERT_GT(f, 0);
    EXPECT_EQ(okna[IDX("MI_DKM")].pokazane.size(), 1u);
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_EQ(formularze[0].params.at("WYBOR_DOKUMENTU"), "0");
    EXPECT_EQ(formularze[0].params.at("TYLKO_NAGLOWEK"), kTakZakup);
    EXPECT_EQ(formularze[0].wartosci.at("FK_DKM"), fz);
    const TAppMapa lista{{"_@NO_DETAILS", kTakZakup},
                         {"_@TITLE", QStringLiteral(" · WSKAŻ DOKUMENTY PRZYJĘĆ MAGAZYNOWYCH · ")},
                         {"_@CANCEL_BUTTON_CAPTION", QStringLiteral("Zakończ")}};
    ASSERT_EQ(wybory[IDX("MI_DEWMGZDS")].size(), 5u);
    for (const Wybor &w : wybory[IDX("MI_DEWMGZDS")]) {
        EXPECT_EQ(w.logika, -1);
        EXPECT_EQ(w.params, lista);
    }
    EXPECT_EQ(wejscia("SPI_P_DEW_FAKTURA_ZAKUPU"),
              (QStringList{zakup(pz1, f, 1), zakup(szkicPz, f, 1), zakup(pz2, f, 1), zakup(pz3, f, 1)}));
    EXPECT_TRUE(pokazano(QStringLiteral("Utworzono fakturę zakupu na podstawie 3 dokumentów przyjęć magazynowych.")));
    EXPECT_EQ(ilePozycji(f), 4);
    EXPECT_EQ(pole(f, "STATUS"), "1");
    for (const int pz : {pz1, pz2, pz3})
        EXPECT_EQ(powiazany(pz, 18), f);
}

// One receipt attached: the message names it in the singular.
TEST_F(FakturyZakupu, OneReceiptIsToldInTheSingular)
{
    const QString fz = rodzaj("FZ");
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return fz.toInt(); };
    odpowiedzi[IDX("MI_DEWMGZDS")] = {przyjecie(1)};
    const int f = zWielu();
    ASSERT_GT(f, 0);
    EXPECT_TRUE(pokazano(QStringLiteral("Utworzono fakturę zakupu na podstawie 1 dokumentu przyjęcia magazynowego.")))
        << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(ilePozycji(f), 1);
}

// "Zakończ" at once, or only refused transfers: 0, and the header made for them is deleted again.
TEST_F(FakturyZakupu, NoReceiptAttachedLeavesNoInvoice)
{
    const QString fz = rodzaj("FZ");
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return fz.toInt(); };
    const int szkicPz = szkic("PZ");
    for (const std::deque<int> &wybrane : {std::deque<int>{}, std::deque<int>{szkicPz}}) {
        SCOPED_TRACE(wybrane.size());
        komunikaty.clear();
        odpowiedzi[IDX("MI_DEWMGZDS")] = wybrane;
        const auto przed = stan();
        EXPECT_EQ(zWielu(), 0);
        EXPECT_EQ(stan(), przed);
        EXPECT_TRUE(wywolania().contains(QStringLiteral("SPI_P_DEW_USUN")));
        EXPECT_FALSE(komunikaty.texts().join(u'|').contains(QStringLiteral("Utworzono")));
        Procedury::wyczysc();
    }

    // No kind chosen: nothing at all.
    okna[IDX("MI_DKM")].odpowiedz = nullptr;
    formularze.clear();
    EXPECT_EQ(zWielu(), 0);
    EXPECT_TRUE(formularze.empty());
}

}   // namespace
