// SPDX-License-Identifier: GPL-3.0-or-later
// The cashiers list and the VAT-register postings list created through their registered creators
// on the test program's database: sort orders, footers, the hidden commands, the print and export
// of the registers through a recorded VAT-register logic, and the cashiers list without its key.

#include "MessageRecorder.h"
#include "SalTestSupport.h"
#include "ufmKsjLst.h"
#include "ufmKvtLst.h"

#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace listy_rejestrow_test {

using namespace sal_test;

// A posting of a new document into the register at the position; its key.
int ksiegowanie(int rejestr, int lp)
{
    const int dew = dokument("FA", 2);
    const int id = klucz("G_KVT_ID");
    wykonaj(QStringLiteral("INSERT INTO KSIEGOWANIE_VAT (ID, FK_RVT, LP, FK_DEW, DATA_KSIEGOWANIA) "
                           "VALUES (%1, %2, %3, %4, CURRENT_DATE)")
                .arg(id)
                .arg(rejestr)
                .arg(lp)
                .arg(dew));
    return id;
}

int kasjer(int uzytkownik, const char *kod, int nieaktywny)
{
    const int id = klucz("G_KSJ_ID");
    wykonaj(QStringLiteral("INSERT INTO KASJERZY (ID, FK_UZT, KOD, NAZWA, HASLO, NIEAKTYWNY) "
                           "VALUES (%1, %2, '%3', 'Kasjer %3', 'x', %4)")
                .arg(id)
                .arg(uzytkownik)
                .arg(QLatin1String(kod))
                .arg(nieaktywny));
    return id;
}

class ListyRejestrow : public ListaTest
{
protected:
    // On the identifier's own logic object (recorded by the test where it matters).
    template <class T>
    std::unique_ptr<T> otworzZLogika(const char *identyfikator, TAppMapa parametry)
    {
        return otworz<T>(identyfikator, std::move(parametry), AppIF->IConst(QLatin1String(identyfikator)));
    }
};

TEST_F(ListyRejestrow, KsiegowaniaVatDrukIEksport)
{
    LogikaNagrywajaca rejestry("MI_KVT", {0, 1});
    wykonaj(QStringLiteral("DELETE FROM KSIEGOWANIE_VAT"));

    auto lista = otworzZLogika<TfmKvtLst>("MI_KVT", {});
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · REJESTRY VAT · "));
    for (QToolButton *b : {lista->sbEdytuj, lista->sbKlonuj})
        EXPECT_FALSE(b->isVisibleTo(lista.get())) << b->objectName().toStdString();
    for (QToolButton *b : {lista->sbDodaj, lista->sbUsun, lista->sbDrukuj, lista->sbEksportuj})
        EXPECT_TRUE(b->isVisibleTo(lista.get())) << b->objectName().toStdString();
    EXPECT_EQ(lista->sbEksportuj->text(), QStringLiteral("Eksportuj"));
    EXPECT_EQ(lista->sbEksportuj->toolTip(), QStringLiteral("Eksport rejestrów VAT do pliku VAT_R"));
    EXPECT_FALSE(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QStringLiteral("ID"))));
    for (const char *pole : {"RVT_KOD", "LP", "DEW_KOD", "DEW_KNT_NAZWA", "DEW_KNT_NIP", "DOKUMENT_KORYGOWANY_KOD",
                             "KWOTA_VAT", "DATA_KSIEGOWANIA"})
        EXPECT_TRUE(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QLatin1String(pole)))) << pole;

    // Empty: the print does nothing, the export still runs.
    ASSERT_TRUE(klucze(*lista).isEmpty());
    lista->sbDrukujClick();
    EXPECT_TRUE(rejestry.wywolania.empty());
    lista->sbEksportuj->click();
    ASSERT_EQ(rejestry.wywolania.size(), 1u);
    EXPECT_EQ(rejestry.wywolania[0].slot, 1);
    EXPECT_EQ(rejestry.wywolania[0].id, 0);
    EXPECT_TRUE(rejestry.wywolania[0].parametry.empty());
    EXPECT_TRUE(rejestry.wywolania[0].zWynikiem);

    // "Rejestr sprzedaży" (1) before "Rejestr zakupów" (2), each by LP.
    const int zakup = ksiegowanie(2, 1);
    const int sprzedaz2 = ksiegowanie(1, 2);
    const int sprzedaz1 = ksiegowanie(1, 1);
    lista->Refresh(0);
    EXPECT_EQ(klucze(*lista),
              (QStringList{QString::number(sprzedaz1), QString::number(sprzedaz2), QString::number(zakup)}));
    EXPECT_EQ(lista->tvMain->footerText(0), QStringLiteral("3 pozycje"));
    // The amounts stand in each register's group footer: the list's footer adds no sales to purchases.
    EXPECT_EQ(lista->tvMain->footerSummaries().size(), 1u);
    EXPECT_EQ(lista->tvMain->groupSummaries().size(), 4u);

    // With a row the print runs; neither command refreshes the list.
    const int pozniej = ksiegowanie(2, 2);
    lista->sbDrukuj->click();
    ASSERT_EQ(rejestry.wywolania.size(), 2u);
    EXPECT_EQ(rejestry.wywolania[1].slot, 0);
    EXPECT_EQ(rejestry.wywolania[1].id, 0);
    EXPECT_TRUE(rejestry.wywolania[1].parametry.empty());
    rejestry.odpowiedz = [](int, int, TAppMapa *) { return 1; };
    lista->sbEksportujClick();
    EXPECT_FALSE(klucze(*lista).contains(QString::number(pozniej)));
    zrzut(host.get(), "rejestry_vat.png");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(ListyRejestrow, KasjerzyUzytkownika)
{
    const int uzytkownik = klucz("G_UZT_ID");
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'KASY%1')").arg(uzytkownik));
    const int inny = klucz("G_UZT_ID");
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'KASY%1')").arg(inny));
    kasjer(inny, "KC", 0);
    const int b = kasjer(uzytkownik, "KB", 1);
    const int a = kasjer(uzytkownik, "KA", 0);

    // Without the user's key field the base says so and lists nothing.
    auto bezKlucza = otworzZLogika<TfmKsjLst>("MI_KSJ", {});
    ASSERT_NE(bezKlucza, nullptr);
    bezKlucza->Refresh(0);
    EXPECT_TRUE(klucze(*bezKlucza).isEmpty());
    ASSERT_GE(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie przekazano wymaganego parametru _@FK_FIELD!"));

    auto lista =
        otworzZLogika<TfmKsjLst>("MI_KSJ", {{"_@FK_FIELD", "FK_UZT"}, {"_@FK_VALUE", QString::number(uzytkownik)}});
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA KASJERÓW · "));
    // The user's cashiers only, by KOD.
    const QStringList wiersze = klucze(*lista);
    EXPECT_EQ(wiersze, (QStringList{QString::number(a), QString::number(b)}));
    EXPECT_EQ(lista->tvMain->footerText(0), QStringLiteral("2 pozycje"));
    const int nieaktywny = lista->ZnajdzKolumne(QStringLiteral("NIEAKTYWNY"));
    ASSERT_GE(nieaktywny, 0);
    EXPECT_TRUE(lista->tvMain->isColumnVisible(nieaktywny));
    zrzut(host.get(), "kasjerzy.png");
}

}   // namespace listy_rejestrow_test
