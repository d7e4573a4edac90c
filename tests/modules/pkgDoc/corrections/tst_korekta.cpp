// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections of documents (slot 6) end to end on the database: the correction procedures recorded
// with their inputs (running the real ones unless a test scripts an answer), the header form and
// the correction line lists recorded, questions answered through the message recorder.

#include "ZakupTestSupport.h"

using namespace zak_test;

namespace {

const QString kTakKorekta = QStringLiteral("1");
const QString kZwrot =
    QStringLiteral("Zostanie wystawiony dokument zwrotu od odbiorcy i na jego podstawie korekta ilościowa.");
const QString kWydanie = QStringLiteral("Zostanie wystawiony dokument wydania i na jego podstawie korekta ilościowa.");

class Korekty : public Zakupy
{
protected:
    void SetUp() override
    {
        Zakupy::SetUp();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        // The correction line lists confirm.
        for (const int n : {IDX("MI_RBFKOR"), IDX("MI_RBFSPRKOR"), IDX("MI_PBFKOR"), IDX("MI_PBFZAKKOR")})
            okna[n].odpowiedz = [](TAppMapa &) { return 1; };
    }

    // A sale invoice (approved unless asked otherwise) made from an approved issue (link 1), line by
    // line.
    std::pair<int, int> sprzedaz(bool zatwierdzona = true)
    {
        const int wz = szkic("WZ");
        const int linia1 = linia(wz);
        zatwierdz(wz);
        const int fa = szkic("FA");
        linia(fa, linia1);
        powiaz(wz, fa, 1);
        if (zatwierdzona)
            zatwierdz(fa);
        return {wz, fa};
    }
    int korekta(int id, TAppMapa params, TAppMapa *wynik = nullptr)
    {
        TAppMapa w;
        return dew()->Operacja(sloty::dew::kKorekta, &params, nullptr, id, wynik ? wynik : &w);
    }
    static QString wejscieKorekty(int dew, const char *rodzaj)
    {
        return QStringLiteral("PI_DEW_ID=%1;PI_RODZAJ_KOREKTY=%2;PI_UZT_ID=1;").arg(dew).arg(QLatin1String(rodzaj));
    }
    static QString zwrotKontroli(int dew, int partia)
    {
        return QStringLiteral("PI_DEW_ID=%1;PI_PRT_ID=%2;PI_GENERUJ_CALY_ZWROT=1;").arg(dew).arg(partia);
    }
    static int korygujacy(int id)
    {
        return liczba(
            QStringLiteral("SELECT FIRST 1 ID FROM DOKUMENTY_EWIDENCJA WHERE FK_DEW_KORYGOWANY_ = %1 ORDER BY "
                           "ID DESC")
                .arg(id));
    }
};

// A quantity correction of a sale invoice is made on the issue it came from: the return document
// edited without draft nor confirmation, then the invoice's quantity correction (link 8) opened
// header-only; the invoice itself is not changed.
TEST_F(Korekty, AReturnOfASaleIsMadeOnItsIssue)
{
    const auto [wz, fa] = sprzedaz();
    const int linieFa = ilePozycji(fa);
    const int nowy = korekta(fa, {{"PI_RODZAJ_KOREKTY", kTakKorekta}});
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(komunikaty.texts().first(), kZwrot);
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA"), QStringList{wejscieKorekty(wz, "1")});
    const int zwrot = korygujacy(wz);
    ASSERT_GT(zwrot, 0);
    EXPECT_EQ(powiazany(zwrot, 8), nowy);
    EXPECT_EQ(pole(nowy, "FK_DEW_KORYGOWANY_"), QString::number(fa));
    EXPECT_EQ(pole(nowy, "KOREKTA"), "1");
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND KOREKTA = 1").arg(nowy)),
        1);

    ASSERT_EQ(formularze.size(), 2u);
    EXPECT_EQ(formularze[0].id, QString::number(zwrot));
    const TAppMapa &edycja = formularze[0].params;
    EXPECT_EQ(edycja.at("BEZ_BRUDNOPISU"), kTakKorekta);
    EXPECT_EQ(edycja.at("BEZ_POTWIERDZENIA"), kTakKorekta);
    EXPECT_EQ(edycja.at("PI_RODZAJ_KOREKTY"), kTakKorekta);
    EXPECT_FALSE(edycja.count("TYLKO_NAGLOWEK"));
    EXPECT_EQ(formularze[1].id, QString::number(nowy));
    EXPECT_EQ(formularze[1].params.at("TYLKO_NAGLOWEK"), kTakKorekta);
    EXPECT_EQ(formularze[1].params.at("POMIN_OSTRZEZENIE"), kTakKorekta);

    EXPECT_EQ(pole(fa, "STATUS"), "2");
    EXPECT_EQ(ilePozycji(fa), linieFa);
    EXPECT_TRUE(wejscia("SPI_P_DEW_KOREKTA_FAKTURA_WEW").isEmpty());
}

// The issue's return already on the plus side, or a sale invoice made from no issue: refused before
// the procedure with nothing created. A further issue (kind 4) is not checked for the plus side.
TEST_F(Korekty, QuantityCorrectionsOfSalesThatAreRefusedOrWarned)
{
    const auto [wz, fa] = sprzedaz();
    powiaz(wz, zatwierdzony("WZ"), 19);
    const int bezWydania = zatwierdzony("FA");
    struct Przypadek
    {
        const char *opis;
        int id;
        const char *rodzaj;
        int wynik;
        QString tekst;
    } const przypadki[] = {
        {"plus side", fa, "1", 0,
         QStringLiteral("Nie można wystawić korekty, ponieważ istnieje dokument korygujący na plus. ")},
        {"no issue", bezWydania, "1", -237, QStringLiteral("Dla wybranego dokumentu ta operacja jest niemożliwa.")},
        {"no issue, kind 4", bezWydania, "4", -237,
         QStringLiteral("Dla wybranego dokumentu ta operacja jest niemożliwa.")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const auto przed = stan();
        EXPECT_EQ(korekta(p.id, {{"PI_RODZAJ_KOREKTY", QLatin1String(p.rodzaj)}}), p.wynik);
        EXPECT_EQ(komunikaty.texts(), QStringList{p.tekst});
        EXPECT_EQ(stan(), przed);
        EXPECT_TRUE(wywolania().isEmpty());
    }

    // Kind 4 goes on past the plus-side link, on the issue; its refusal by the procedure (the issue's
    // kind allows no further issue, -511) is the result.
    komunikaty.clear();
    const auto przed = stan();
    EXPECT_EQ(korekta(fa, {{"PI_RODZAJ_KOREKTY", "4"}}), -511);
    EXPECT_EQ(komunikaty.texts().first(), kWydanie);
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA"), QStringList{wejscieKorekty(wz, "4")});
    EXPECT_EQ(stan(), przed);
    EXPECT_TRUE(formularze.empty());
}

// A confirmed return whose procedure made no quantity correction of the invoice (no link 8): 0,
// and the internal invoice is not corrected. The batch key read from the map is an integer.
TEST_F(Korekty, AReturnWithoutItsInvoiceCorrectionAnswersZero)
{
    // The invoice made from the issue still a draft: the issue's return is made without the
    // invoice's correction.
    const auto [wz, fa] = sprzedaz(false);
    powiaz(fa, zatwierdzony("FWZ"), 21);
    komunikaty.expect(
        QStringLiteral("Zostanie wystawiony dokument zwrotu od odbiorcy i na jego podstawie korekta ilościowa."));
    EXPECT_EQ(korekta(fa, {{"PI_RODZAJ_KOREKTY", kTakKorekta}, {"ZWROT_Z_KONTROLI_JAKOSCI", "x5"}}), 0);
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA"), QStringList{wejscieKorekty(wz, "1")});
    const int zwrot = korygujacy(wz);
    ASSERT_GT(zwrot, 0);
    EXPECT_EQ(powiazany(zwrot, 8), 0);
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_EQ(formularze[0].id, QString::number(zwrot));
    EXPECT_EQ(formularze[0].params.at("BEZ_BRUDNOPISU"), kTakKorekta);
    EXPECT_TRUE(wejscia("SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC").isEmpty());
    EXPECT_TRUE(wejscia("SPI_P_DEW_KOREKTA_FAKTURA_WEW").isEmpty());
    EXPECT_EQ(istnieje(zwrot), 1);
}

// The procedure's refusal (a draft correction already there, -502) is shown by the call, unless the
// caller asked for no messages; nothing is created either way.
TEST_F(Korekty, TheProcedureRefusalIsTheResult)
{
    const int fz = zatwierdzony("FZ");
    szkic("FZ", {QStringLiteral("KOREKTA = 1"), QStringLiteral("FK_DEW_KORYGOWANY_ = %1").arg(fz)});
    const auto przed = stan();
    EXPECT_EQ(korekta(fz, {{"PI_RODZAJ_KOREKTY", "3"}}), -502);
    EXPECT_EQ(komunikaty.count(), 1);
    komunikaty.clear();
    EXPECT_EQ(korekta(fz, {{"PI_RODZAJ_KOREKTY", "3"}, {"_@NO_MESSAGES", "1"}}), -502);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(stan(), przed);
    EXPECT_TRUE(formularze.empty());
}

// A correction of a purchase invoice: no link lookup and no message, the document itself corrected,
// the keys of quality control and unknown keys kept from the procedure; a positive batch runs the
// quality-control return right after and opens the edit header-only. With an internal invoice the
// invoice's correction follows with the kind kept.
TEST_F(Korekty, APurchaseCorrectionWithQualityControlAndAnInternalInvoice)
{
    // The invoice's line received a batch under quality control.
    const int fz = szkic("FZ");
    const int partia = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC, KONTROLA_JAKOSCI) SELECT %1, "
                           "ID, FK_PRD, ILOSC, 1 FROM DOKUMENTY_POZYCJE WHERE ID = %2")
                .arg(partia)
                .arg(linia(fz)));
    zatwierdz(fz);
    const int fwz = zatwierdzony("FWZ");
    powiaz(fz, fwz, 21);
    TAppMapa wynik;
    const int nowy = korekta(fz,
                             {{"PI_RODZAJ_KOREKTY", kTakKorekta},
                              {"ZWROT_Z_KONTROLI_JAKOSCI", QString::number(partia)},
                              {"GENERUJ_CALY_ZWROT", "1"},
                              {"X", "7"},
                              {"_@NO_MESSAGES", "1"}},
                             &wynik);
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(korygujacy(fz), nowy);
    EXPECT_GT(korygujacy(fwz), 0) << "the internal invoice corrected";
    EXPECT_EQ(wynik.at("PO_WYNIK"), QString::number(nowy)) << "the quality-control return's output";
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA"), QStringList{wejscieKorekty(fz, "1")});
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC"), QStringList{zwrotKontroli(nowy, partia)});
    EXPECT_EQ(pole(nowy, "STATUS"), "1");
    EXPECT_EQ(liczba(QStringLiteral("SELECT SUM(ILOSC) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(nowy)), -2)
        << "the whole batch returned";
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA_FAKTURA_WEW"),
              QStringList{QStringLiteral("PI_FWZ_ID=%1;PI_FWK_ID=%2;PI_FWN_ID=;PI_RODZAJ_KOREKTY=1;PI_UZT_ID=1;")
                              .arg(fwz)
                              .arg(nowy)});
    const QStringList kolejnosc = wywolania();
    ASSERT_GE(kolejnosc.size(), 2);
    EXPECT_EQ(kolejnosc.mid(0, 2), (QStringList{"SPI_P_DEW_KOREKTA", "SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC"}));
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_EQ(formularze[0].params.at("TYLKO_NAGLOWEK"), kTakKorekta);
    EXPECT_FALSE(formularze[0].params.count("BEZ_BRUDNOPISU"));
}

// The internal invoice's correction refused (the internal invoice back in draft, -501): the
// correction is deleted again and the result is 0. Without an internal invoice there is no such call.
TEST_F(Korekty, AFailedInternalInvoiceCorrectionUndoesTheCorrection)
{
    const int fz = zatwierdzony("FZ");
    powiaz(fz, szkic("FWZ"), 21);
    const auto przed = stan();
    komunikaty.expect(QStringLiteral("Korektę można wystawić tylko do zatwierdzonych dokumentów. [501]"));
    EXPECT_EQ(korekta(fz, {{"PI_RODZAJ_KOREKTY", "2"}}), 0);
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(korygujacy(fz), 0);
    EXPECT_TRUE(wywolania().contains(QStringLiteral("SPI_P_DEW_USUN")));

    const int bez = zatwierdzony("FZ");
    const int nowy = korekta(bez, {{"PI_RODZAJ_KOREKTY", "2"}});
    EXPECT_GT(nowy, 0);
    EXPECT_EQ(wejscia("SPI_P_DEW_KOREKTA_FAKTURA_WEW").size(), 1);
}

// The edit given up: the correction is deleted again and the result is 0, unless its deletion is
// refused, when it stays and its key is returned. A failing procedure answers its own value.
TEST_F(Korekty, AGivenUpCorrectionIsDeletedAgain)
{
    const int fz = zatwierdzony("FZ");
    const auto zapis = naFormularz;
    naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };
    const auto przed = stan();
    EXPECT_EQ(korekta(fz, {{"PI_RODZAJ_KOREKTY", "3"}}), 0);
    EXPECT_EQ(stan(), przed);

    // Its deletion refused by the database: meanwhile a correction of it names it (-691).
    const int dalsza = szkic("FZ");
    naFormularz = [dalsza](bool, const QString &id, TAppMapa &) {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1, FK_DEW_KORYGOWANY_ = %1 WHERE ID = %2")
                    .arg(id)
                    .arg(dalsza));
        return 0;
    };
    komunikaty.expect(QStringLiteral("Nie można usunąć dokumentu, do którego wystawiono korektę. [-691]"));
    const int zostal = korekta(fz, {{"PI_RODZAJ_KOREKTY", "3"}});
    EXPECT_GT(zostal, 0);
    EXPECT_EQ(istnieje(zostal), 1);
    EXPECT_EQ(korygujacy(fz), zostal);

    naFormularz = zapis;
    komunikaty.clear();
    const auto teraz = stan();
    EXPECT_LT(korekta(fz, {{"PI_RODZAJ_KOREKTY", "3"}}), 0) << "a draft correction is already there";
    EXPECT_EQ(stan(), teraz);
    EXPECT_EQ(komunikaty.count(), 1);
}

// An advance invoice's price correction: header-only, then approved at once for an advance; a
// refused approval deletes it again.
TEST_F(Korekty, AnAdvanceInvoiceCorrectionIsApprovedAtOnce)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_WARTOSCI = 1 WHERE KOD = 'FZA'"));
    // Approved on the day it is made, so that the next correction's number follows it.
    const QString dzis = wartosc(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toString();
    odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] = TAppMapa{{"DATA_WYSTAWIENIA", dzis}, {"DATA_ZATWIERDZENIA", dzis}};
    // The advance invoice enters the sales register: its correction, approved, shows its VAT rows.
    std::vector<TAppMapa> vat;
    const auto poprzedniaLista = AppIF->ListWindows.Val(IDX("MI_DVT"));
    AppIF->ListWindows.InsOvr(IDX("MI_DVT"), [&vat](bool, int, int, TAppMapa *params, QWidget *) {
        vat.push_back(*params);
        return 0;
    });
    const int fza = zatwierdzony("FZA");
    const int nowy = korekta(fza, {{"PI_RODZAJ_KOREKTY", "2"}});
    AppIF->ListWindows.InsOvr(IDX("MI_DVT"), poprzedniaLista);
    ASSERT_GT(nowy, 0);
    ASSERT_EQ(vat.size(), 1u);
    EXPECT_EQ(vat[0].at(QStringLiteral("FK_DEW")), QString::number(nowy));
    EXPECT_EQ(pole(nowy, "STATUS"), "2");
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_EQ(formularze[0].params.at("TYLKO_NAGLOWEK"), kTakKorekta);
    EXPECT_EQ(dialogi[IDX("DI_DEW_ZATWIERDZ")].size(), 1u);

    const int druga = zatwierdzony("FZA");
    odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] = std::nullopt;
    const auto przed = stan();
    EXPECT_EQ(korekta(druga, {{"PI_RODZAJ_KOREKTY", "2"}}), 0);
    EXPECT_EQ(stan(), przed);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_WARTOSCI = 0 WHERE KOD = 'FZA'"));
}

}   // namespace
