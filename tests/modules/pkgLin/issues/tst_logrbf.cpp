// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of issue lines: validation, the add by code over the stock for issue (the database's
// V_SMG_WYDANIE), the stock list of mode 0, the fixed product, document items, a chosen product in
// a transaction with its reservations, the edit with its reservation review, and removal. The
// reservation logic, the stock lists and the edit form are stand-ins at their numbers.

#include "RbfTestSupport.h"
#include "uAppLog.h"


using namespace lin_test;
using vyn::rtl::MessageAnswer;

namespace {

class LinieWydania : public Linie
{
protected:
    // An issue document of the group (warehouse 1, contractor 1), with a price list when asked.
    static QString wydanie(int grupa, const QString &cennik = "1", int cenySprzedazy = 0)
    {
        const QString dew = dokument(grupa);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KIERUNEK = -1, CENY_SPRZEDAZY = %1 WHERE ID = (SELECT FK_DKM FROM "
                               "DOKUMENTY_EWIDENCJA WHERE ID = %2)")
                    .arg(cenySprzedazy)
                    .arg(dew));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = %1 WHERE ID = %2").arg(cennik, dew));
        return dew;
    }
    static void rezerwujacy(const QString &dew)
    {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_REZERWUJACY = 1 WHERE ID = (SELECT FK_DKM FROM "
                               "DOKUMENTY_EWIDENCJA WHERE ID = %1)")
                    .arg(dew));
    }
    int sprawdz(const QString &pk, TAppMapa w, QString &pole, bool usuwanie = false)
    {
        return rbf().SprawdzPoprawnosc(pk, &w, pole, pk != "0", usuwanie);
    }
};

TEST_F(LinieWydania, WalidacjaTabela)
{
    const QString zCennikiem = wydanie(1);
    const QString bezCennika = wydanie(1, "0");
    const QString cenySprzedazy = wydanie(1, "1", 1);
    const QString tylkoIlosci = wydanie(0, "1", -1);
    struct TPrzypadek
    {
        const char *opis;
        QString dew;
        TAppMapa w;
        bool usuwanie;
        MessageAnswer odpowiedz;
        int wynik;
        const char *pole;
        const char *komunikat;
    };
    const QString pytanie = QStringLiteral("Wprowadzono zerową cenę sprzedaży.\r\nCzy kontynuować?");
    const TPrzypadek przypadki[] = {
        {"usuwanie bez reguł", zCennikiem, {{"RABAT", "-100"}, {"ILOSC", "0"}}, true, MessageAnswer::Yes, 1, "", ""},
        {"rabat -100",
         zCennikiem,
         {{"RABAT", "-100"}},
         false,
         MessageAnswer::Yes,
         LogRbf::iRABAT,
         "RABAT",
         "Wartość procentowa rabatu musi być mniejsza od 100."},
        {"rabat -99,99", zCennikiem, {{"RABAT", "-99,99"}}, false, MessageAnswer::Yes, 1, "", ""},
        {"rabat nie liczba",
         zCennikiem,
         {{"RABAT", "abc"}},
         false,
         MessageAnswer::Yes,
         LogRbf::iRABAT,
         "RABAT",
         "Wartość procentowa rabatu musi być mniejsza od 100."},
        {"ilość 0",
         zCennikiem,
         {{"ILOSC", "0"}},
         false,
         MessageAnswer::Yes,
         LogRbf::iILOSC,
         "ILOSC",
         "Ilość wydawanego asortymentu musi być większa od zera."},
        {"ilość nie liczba",
         zCennikiem,
         {{"ILOSC", "x"}},
         false,
         MessageAnswer::Yes,
         LogRbf::iILOSC,
         "ILOSC",
         "Ilość wydawanego asortymentu musi być większa od zera."},
        {"bez ilości", zCennikiem, {}, false, MessageAnswer::Yes, 1, "", ""},
        {"cena 0 bez cennika", bezCennika, {{"CENA_WALUTA", "0"}}, false, MessageAnswer::No, 1, "", ""},
        {"cena 0 pytanie nie", zCennikiem, {{"CENA_WALUTA", "0"}}, false, MessageAnswer::No, 0, "CENA_WALUTA", ""},
        {"cena 0 pytanie tak", zCennikiem, {{"CENA_WALUTA", "0,00"}}, false, MessageAnswer::Yes, 1, "CENA_WALUTA", ""},
        {"cena 0 tylko ilości", tylkoIlosci, {{"CENA_WALUTA", "0"}}, false, MessageAnswer::No, 1, "", ""},
        {"cena 0 ceny sprzedaży",
         cenySprzedazy,
         {{"CENA_WALUTA", "0"}},
         false,
         MessageAnswer::Yes,
         LogRbf::iCENA,
         "CENA_WALUTA",
         "Cena sprzedaży musi być większa od zera."},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        TAppMapa w = p.w;
        w["FK_DEW"] = p.dew;
        const bool pyta = w.count("CENA_WALUTA") && p.dew != bezCennika && p.dew != tylkoIlosci
            && p.wynik != LogRbf::iCENA && !p.usuwanie;
        if (pyta)
            komunikaty.expect(pytanie, p.odpowiedz);
        QString pole;
        EXPECT_EQ(sprawdz("0", w, pole, p.usuwanie), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        if (pyta)
            EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
        else if (*p.komunikat)
            EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
        else
            EXPECT_EQ(komunikaty.count(), 0);
    }
}

// A line of a return (its document linked by kind 5) may carry what is left to return, not more;
// an insert never runs the check.
TEST_F(LinieWydania, ZwrotNieWiecejNizPozostalo)
{
    const QString dew = wydanie(1, "0");
    const QString prd = produkt();
    // The issued item that the line returns from.
    const QString pozycja = nastepny("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) "
                           "VALUES (%1, %2, %3, 1, 'P', 'Pozycja', 5, 5, 10, 0, 0, 'szt')")
                .arg(pozycja, wydanie(1, "0"), prd));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC_DO_KOREKTY = 5 WHERE ID = %1").arg(pozycja));
    const QString linia = liniaWydania(dew, prd, "1");
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET KOREKTA = 1, FK_DPZ_ = %1 WHERE ID = %2").arg(pozycja, linia));
    const QString dostepna = tekst(QStringLiteral("SELECT ILOSC_DOSTEPNA FROM V_RBF_KOREKTY WHERE ID = %1").arg(linia));
    ASSERT_FALSE(dostepna.isEmpty()) << "the line is in V_RBF_KOREKTY";
    const double ile = AppLog::vynStrToDouble(dostepna, 0);
    ASSERT_GT(ile, 0);
    QString pole;
    // Without the link nothing is checked.
    EXPECT_EQ(sprawdz(linia, {{"FK_DEW", dew}, {"ILOSC", QString::number(ile + 5)}}, pole), 1);
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                           "(NEXT VALUE FOR G_DPW_ID, %1, %1, 5)")
                .arg(dew));
    EXPECT_EQ(sprawdz(linia, {{"FK_DEW", dew}, {"ILOSC", QString::number(ile)}}, pole), 1);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(sprawdz(linia, {{"FK_DEW", dew}, {"ILOSC", QString::number(ile + 1)}}, pole), LogRbf::iZWROT);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Ilość zwracana nie może być większa od ilości pozostałej do zwrotu."));
    EXPECT_EQ(sprawdz("0", {{"FK_DEW", dew}, {"ILOSC", QString::number(ile + 1)}}, pole), 1);
}

// An empty line is saved at once, marked new, unchecked (a zero quantity passes); keys come from the
// lines' generator.
TEST_F(LinieWydania, PustaLiniaZapisanaJakoNowa)
{
    const QString dew = wydanie(1, "0");
    TAppMapa w{{"FK_DEW", dew}, {"FK_PRD", produkt()}, {"FK_SVT", "1"}, {"PRD_KOD", "P"}, {"ILOSC", "0"}};
    const int klucz = rbf().WstawPustyRekord(nullptr, &w);
    ASSERT_GT(klucz, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT NOWY FROM ROZCHODY_BUFOR WHERE ID = %1").arg(klucz)), "1");
    EXPECT_GT(rbf().NewPKValue().toInt(), klucz);
}

}   // namespace
