// SPDX-License-Identifier: GPL-3.0-or-later
// The order items' recipe formulas (LogZsz slots 6 to 9) on the test database: the variables of a
// recipe, the variables dialog asked only when there are any, the material usage of a document
// recomputed from the formulas (a usage-matrix quantity in place of an interval, a failing formula
// stopping, a negative or undefined usage reported and skipped) and the material value of a variant.
// The configuration names variable 1 "DLUG" and variable 2 "SZER" (the configuration keeps four
// letters a name). The usage rows are written through the real tables of an order's items.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogZsz.h"
#include "uOrdSloty.h"

#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::wartosc;
using ord_test::wykonaj;

// Each test builds recipes, components and order rows with the static helpers, runs a slot of the
// item logic through slot(), then reads the outcome from the usage table or the result map. Usage
// rows start with 7 in their three quantities, so an untouched row is told from a recomputed one.
// Messages recorded during the call show which rows were refused. The helpers hand back keys as
// text, and a row has to exist before its key is used in the next statement.
class WzoryPozycji : public ::testing::Test
{
protected:
    // Runs once for the suite, so a test that changes KONFIGURACJA further has to put it back
    // itself, as the one using ZM5 does.
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'DLUG', ZM2 = 'SZER', ZM1_OPIS = 'Długość', "
                               "ZM2_OPIS = 'Szerokość'"));
    }

    // The cast gives access to LogZsz methods that are called directly and not by slot number. It
    // is unchecked, so it holds as long as MI_ZSZ is registered with a LogZsz.
    LogZsz &zsz() { return *static_cast<LogZsz *>(AppIF->Logs.Val(IDX("MI_ZSZ"))); }

    // A product with its base purchase price.
    static QString produkt(const char *cena)
    {
        const QString id = klucz("G_PRD_ID");
        // The price goes in unquoted, so it has to be a number literal with a decimal point, such
        // as 3.5.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, BAZOWA_CENA_ZAKUPU) VALUES (%1, 'ZW%1', %2)")
                    .arg(id, QLatin1String(cena)));
        return id;
    }
    // A recipe for a product, written for `ilosc` of it.
    static QString receptura(const QString &ilosc = QStringLiteral("1"))
    {
        const QString id = klucz("G_RCP_ID");
        // The recipe's own product is a new one with price 0, so it can add nothing to a material
        // value.
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, 1, %2, %3)")
                    .arg(id, produkt("0"), ilosc));
        return id;
    }
    // A component: a formula (empty: the fixed quantity), its product or category column.
    static QString skladnik(const QString &rcp, const QString &wzor, const QString &prd = QStringLiteral("0"),
                            const char *ilosc = "0", int kategoria = 0, int kpr = 0)
    {
        const QString id = klucz("G_SRC_ID");
        // The first arg() fills %1 to %3 at once and each later one fills the lowest number left,
        // so the calls must keep the order of the columns: category, product, category column,
        // formula, flag. The flag follows the formula: an empty one gives UZYJ_WZOR 0 and the
        // fixed ILOSC counts.
        wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, KATEGORIA_PRD, FK_PRD_SKLADNIK, "
                               "PEG_KPR, WZOR, UZYJ_WZOR) VALUES (%1, %2, %3, %4, %5, %6, '%7', %8)")
                    .arg(id, rcp, QLatin1String(ilosc))
                    .arg(kategoria)
                    .arg(prd)
                    .arg(kpr)
                    .arg(wzor)
                    .arg(wzor.isEmpty() ? 0 : 1));
        return id;
    }
    // A usage row of the component on the order: an order line of a variant holding the two values, its
    // detail and serial number, the production item of that unit (quantity produced) and its usage row.
    static QString zuzycie(const QString &dew, const QString &src, const char *zm1, const char *zm2,
                           const char *ilosc = "3")
    {
        // A new variant for each usage row, because the variable values belong to the variant.
        // Rows of one order can so have different values.
        const QString wariant = ord_test::produkt();
        // The values are stored as text, which is what lets tests pass "12,5", an interval symbol
        // or nothing at all.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_EGZEMPLARZ, ZM1_WARTOSC, ZM2_WARTOSC) "
                               "VALUES (%1, %2, '%3', '%4')")
                    .arg(klucz("G_PEG_ID"), wariant, QLatin1String(zm1), QLatin1String(zm2)));
        const QString zsz = klucz("G_ZSZ_ID");
        wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ) VALUES (%1, %2)")
                    .arg(zsz, ord_test::linia(dew, wariant)));
        const QString nsr = klucz("G_NSR_ID");
        // The serial number links the variant, the order line and the document, and the production
        // item below hangs on it.
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, FK_ZSZ, FK_DEW_ZAMOWIENIE) "
                               "VALUES (%1, 'NW%1', %2, %3, %4)")
                    .arg(nsr, wariant, zsz, dew));
        const QString zprpz = klucz("G_ZPRPZ_ID");
        // ZPRPZ_ILOSC is the quantity the formula's result is multiplied by: a result of 1000 with
        // the default 3 gives a usage of 3000.
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII) "
                               "VALUES (%1, %2, %3, 'NW%2')")
                    .arg(zprpz, nsr, QLatin1String(ilosc)));
        const QString id = klucz("G_ZSR_ID");
        // The 7 in all three quantities is a marker. No recomputed row in these tests comes to
        // 7/7/7, so that text means the row was left alone.
        wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_SRC, FK_ZSR_ZPRPZ, ILOSC_ZUZYTA, "
                               "ILOSC_RECEPTURA, RECEPTURA_ILOSC_SUROWCA) VALUES (%1, %2, %3, 7, 7, 7)")
                    .arg(id, src, zprpz));
        return id;
    }
    // "used/by recipe/of material" of a usage row, in the shortest form of each number.
    static QString uzyte(const QString &zsr)
    {
        // Going through double drops trailing zeros, so 3000.0000 reads 3000. QString::number
        // keeps six significant digits by default, so expected values have to fit in them.
        QStringList liczby;
        for (const QString &w : wartosc(QStringLiteral("SELECT ILOSC_ZUZYTA || '/' || ILOSC_RECEPTURA || '/' || "
                                                       "RECEPTURA_ILOSC_SUROWCA FROM ZUZYCIE_SUROWCOW WHERE ID = %1")
                                            .arg(zsr))
                                    .split(u'/'))
            liczby << QString::number(w.toDouble());
        return liczby.join(u'/');
    }
    // A matrix row: for the variable and the component, the interval symbol uses `ilosc`.
    static void macierz(const QString &zmienna, const QString &src, const char *przedzial, const char *ilosc)
    {
        // Each call makes a definition with one interval and one quantity. The variable's name is
        // written to both the definition and the data row.
        const QString mdf = klucz("G_MDF_ID");
        const QString mpz = klucz("G_MPZ_ID");
        wykonaj(QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, 'M%1', '%2')")
                    .arg(mdf, zmienna));
        wykonaj(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (ID, FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, %2, '%3')")
                    .arg(mpz, mdf, QLatin1String(przedzial)));
        wykonaj(QStringLiteral("INSERT INTO MACIERZE_DANE (ID, FK_MDN_MPZ, FK_MDN_SRC, MDN_ZUZYCIE_ILOSC, ZMIENNA) "
                               "VALUES (%1, %2, %3, %4, '%5')")
                    .arg(klucz("G_MDN_ID"), mpz, src, QLatin1String(ilosc), zmienna));
    }
    // Passes null for the third argument of Operacja, which the slots tested here are called
    // without, and returns the slot's own result code.
    int slot(int n, TAppMapa *params, int id, TAppMapa *wynik) { return zsz().Operacja(n, params, nullptr, id, wynik); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// One run over seven rows of an order, each a different case, plus one row of another order.
// Refused rows must not stop the run, so the last row of the order is an ordinary one placed after
// them.
TEST_F(WzoryPozycji, ZuzycieZeWzoruTabela)
{
    const QString dew = ord_test::zamowienie("ZO");
    const QString rcp = receptura();
    const QString wzor = QStringLiteral("DLUG*SZER/1000");
    // 2000*500/1000 = 1000 of the material for one unit, and 3000 for the 3 produced.
    const QString zwykly = zuzycie(dew, skladnik(rcp, wzor), "2000", "500");
    const QString zMacierza = skladnik(rcp, wzor);
    // The value 2000 is also an interval symbol for this component, so 2.5 takes the place of
    // DLUG: 2.5*500/1000 = 1.25, times 3 = 3.75.
    macierz(QStringLiteral("DLUG"), zMacierza, "2000", "2.5");
    const QString przedzialem = zuzycie(dew, zMacierza, "2000", "500");
    // A decimal comma in the stored value must be read as 12.5, giving 12.5*2 = 25 for the one
    // unit produced.
    const QString przecinek = zuzycie(dew, skladnik(rcp, QStringLiteral("DLUG*2")), "12,5", "", "1");
    // 2000-5000 = -3000, times 3 = -9000, which is the usage the message reports.
    const QString ujemne = zuzycie(dew, skladnik(rcp, QStringLiteral("DLUG-5000")), "2000", "");
    const QString zero = zuzycie(dew, skladnik(receptura(QStringLiteral("0")), QStringLiteral("DLUG")), "4", "");
    // Without a formula the row is not recomputed, even though the component has a fixed quantity
    // of 5.
    const QString bezWzoru = zuzycie(dew, skladnik(rcp, QString(), QStringLiteral("0"), "5"), "", "");
    // Comes after the two refused rows: 4 for one unit, 8 for the 2 produced, if the run went on.
    const QString poBledach = zuzycie(dew, skladnik(rcp, QStringLiteral("SZER")), "", "4", "2");
    // Same recipe and formula as the first row but in another order, so a change here would mean
    // the document's key was ignored.
    const QString innego = zuzycie(ord_test::zamowienie("ZO"), skladnik(rcp, wzor), "2000", "500");
    // The view: one row per usage row, the order's seven under its key with their item's values.
    const QStringList liczby =
        wartosc(QStringLiteral("SELECT COUNT(*) || '/' || COUNT(DISTINCT ID) FROM V_ZSR_ZM")).split(u'/');
    ASSERT_EQ(liczby.size(), 2);
    // A join in the view that repeated a usage row would make the count of rows larger than the
    // count of distinct keys.
    EXPECT_EQ(liczby[0], liczby[1]);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COUNT(*) || '/' || MAX(ZPRPZ_ILOSC) FROM V_ZSR_ZM WHERE FK_DEW = %1").arg(dew)),
        QStringLiteral("7/3.0000"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ZM1_WARTOSC || '/' || ZM2_WARTOSC || '/' || RCP_ID FROM V_ZSR_ZM "
                                     "WHERE ID = %1")
                          .arg(zwykly)),
              QStringLiteral("2000/500/") + rcp);

    // The document goes in the parameter map, and the id argument is left at 0.
    TAppMapa p{{QStringLiteral("FK_DEW"), dew}};
    TAppMapa wynik;
    // The result is 1 although two rows are refused: a negative or undefined usage is reported but
    // does not fail the slot.
    EXPECT_EQ(slot(sloty::zsz::kAktualizujZuzycieZeWzoru, &p, 0, &wynik), 1);
    // The third number is the formula's result for one unit. The first two are that result times
    // the quantity produced.
    EXPECT_EQ(uzyte(zwykly), QStringLiteral("3000/3000/1000"));
    EXPECT_EQ(uzyte(przedzialem), QStringLiteral("3.75/3.75/1.25"));
    EXPECT_EQ(uzyte(przecinek), QStringLiteral("25/25/25"));
    EXPECT_EQ(uzyte(ujemne), QStringLiteral("7/7/7"));
    EXPECT_EQ(uzyte(zero), QStringLiteral("7/7/7"));
    EXPECT_EQ(uzyte(bezWzoru), QStringLiteral("7/7/7"));
    EXPECT_EQ(uzyte(poBledach), QStringLiteral("8/8/4"));
    EXPECT_EQ(uzyte(innego), QStringLiteral("7/7/7"));
    const QString rada = QStringLiteral("Należy wyedytować zamówienie i wpisać prawidłowe wartości zmiennych, lub "
                                        "zmienić wzór, wg którego obliczane jest zapotrzebowanie.");
    // An ASSERT, because the texts are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(komunikaty.texts()[0],
              QStringLiteral("Ujemne zużycie surowców! \nUżyty wzór: DLUG-5000, Podstawione "
                             "wartości: 2000-5000\nObliczone zużycie: -9000\n")
                  + rada);
    // A recipe written for a quantity of 0 gives a usage that is no number.
    EXPECT_EQ(komunikaty.texts()[1],
              QStringLiteral("Ujemne zużycie surowców! \nUżyty wzór: DLUG, Podstawione wartości: "
                             "4\nObliczone zużycie: NAN\n")
                  + rada);
}

// The rows are created in the order in which they are expected to be processed: a good one, the
// failing one, and a good one that must not be reached.
TEST_F(WzoryPozycji, ZuzycieZatrzymujeNiepoprawnyWzor)
{
    const QString dew = ord_test::zamowienie("ZO");
    const QString rcp = receptura();
    const QString przed = zuzycie(dew, skladnik(rcp, QStringLiteral("DLUG*SZER/1000")), "2000", "500", "1");
    // XYZ is no configured variable, so it stays in the formula as text and 2000*XYZ cannot be
    // computed.
    const QString bledny = zuzycie(dew, skladnik(rcp, QStringLiteral("DLUG*XYZ")), "2000", "500");
    const QString po = zuzycie(dew, skladnik(rcp, QStringLiteral("DLUG")), "2000", "500");
    TAppMapa p{{QStringLiteral("FK_DEW"), dew}};
    TAppMapa wynik;
    // Unlike a negative usage, a formula that gives no result ends the run with 0.
    EXPECT_EQ(slot(sloty::zsz::kAktualizujZuzycieZeWzoru, &p, 0, &wynik), 0);
    // The row done before the failure keeps its new values, so a result of 0 does not mean that
    // nothing was written.
    EXPECT_EQ(uzyte(przed), QStringLiteral("1000/1000/1000"));
    EXPECT_EQ(uzyte(bledny), QStringLiteral("7/7/7"));
    EXPECT_EQ(uzyte(po), QStringLiteral("7/7/7"));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wynik obliczeń zużycia na podstawie wzoru jest "
                                         "nieprawidłowy!\n Użyty wzór: DLUG*XYZ\n Podstawione "
                                         "wartości: 2000*XYZ")});
    // Another document's rows are not this one's.
    TAppMapa inny{{QStringLiteral("FK_DEW"), ord_test::zamowienie("ZO")}};
    // An order with no usage rows counts as success, and the broken formula of the other order
    // does not affect it.
    EXPECT_EQ(slot(sloty::zsz::kAktualizujZuzycieZeWzoru, &inny, 0, &wynik), 1);
}

// First the list of names for a recipe, then the slot that passes it to the dialog. The real
// dialog is replaced by a lambda, so what it is given and what becomes of its answer can be
// checked.
TEST_F(WzoryPozycji, ZmienneRecepturyIDialogZmiennych)
{
    const QString rcp = receptura();
    skladnik(rcp, QStringLiteral("SZER*2+DLUG"));
    skladnik(rcp, QString(), QStringLiteral("0"), "3");
    // DLUG is here a second time and must be listed once. A digit ends a name, so ZM1 is listed as
    // ZM.
    skladnik(rcp, QStringLiteral("DLUG/ZM1"));
    const QString bez = receptura();
    skladnik(bez, QString(), QStringLiteral("0"), "1");

    TAppMapa wynik;
    // The result is the length of the text: 6 for "SZER\r\n", 6 for "DLUG\r\n" and 4 for "ZM\r\n"
    // make 16. Names come in the order they are first met.
    EXPECT_EQ(slot(sloty::zsz::kZmienneDlaReceptury, nullptr, rcp.toInt(), &wynik), 16);
    EXPECT_EQ(wynik[QStringLiteral("ZMIENNE")], QStringLiteral("SZER\r\nDLUG\r\nZM\r\n"));
    EXPECT_EQ(zsz().PobierzZmienneReceptury(rcp.toInt()), QStringLiteral("SZER\r\nDLUG\r\nZM\r\n"));
    // No variables give 0, and the names left in the map by the previous call are overwritten with
    // an empty text.
    EXPECT_EQ(slot(sloty::zsz::kZmienneDlaReceptury, nullptr, bez.toInt(), &wynik), 0);
    EXPECT_EQ(wynik[QStringLiteral("ZMIENNE")], QString());

    QList<TAppMapa> wywolania;
    QList<TAppMapa *> mapy;
    QList<QWidget *> wlasciciele;
    // Takes the place of the dialog's opener and records its arguments. It returns 5, a value
    // unlike the usual 0 and 1, to show that the slot hands the dialog's result on as it is.
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_ZSZ_ZMIENNE"),
                                                             [&](TAppMapa *w, TAppMapa *p, QWidget *o) {
                                                                 wywolania << (p ? *p : TAppMapa());
                                                                 mapy << w;
                                                                 wlasciciele << o;
                                                                 (*w)[QStringLiteral("ZM1_WARTOSC")] = "2000";
                                                                 return 5;
                                                             });
    TAppMapa wartosci{{QStringLiteral("ZM2_WARTOSC"), QStringLiteral("500")}};
    // A recipe without variables counts as confirmed at once, and the dialog is not opened.
    EXPECT_EQ(slot(sloty::zsz::kPobierzWartosciZmiennych, &wartosci, bez.toInt(), &wynik), 1);
    EXPECT_TRUE(wywolania.isEmpty());
    EXPECT_EQ(slot(sloty::zsz::kPobierzWartosciZmiennych, &wartosci, rcp.toInt(), &wynik), 5);
    ASSERT_EQ(wywolania.size(), 1);
    // The same address, not just equal content: the opener works on the caller's own map, which is
    // how ZM1_WARTOSC gets back to it.
    EXPECT_EQ(mapy[0], &wartosci);
    EXPECT_EQ(wlasciciele[0], nullptr);
    // ZM is passed although no variable has that name, so the slot does not sort out unknown
    // names. It also supplies the upper-case title.
    EXPECT_EQ(wywolania[0],
              (TAppMapa{{QStringLiteral("RCP_ID"), rcp},
                        {QStringLiteral("ZMIENNE"), QStringLiteral("SZER\r\nDLUG\r\nZM\r\n")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · OKREŚL WARTOŚCI ZMIENNYCH · ")}}));
    EXPECT_EQ(wartosci[QStringLiteral("ZM1_WARTOSC")], QStringLiteral("2000"));
    EXPECT_TRUE(komunikaty.texts().isEmpty());

    // Without a recipe the slot stops with a code of its own and a message, before the dialog: the
    // number of calls below is still 1.
    EXPECT_EQ(slot(sloty::zsz::kPobierzWartosciZmiennych, &wartosci, 0, &wynik), LogZsz::iBRAK_RECEPTURY);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano receptury.")});
    EXPECT_EQ(wywolania.size(), 1);
}

// How a name in a formula gets its value: from the source row by the variable's number, then from
// the usage matrix if that value is an interval symbol of the component.
TEST_F(WzoryPozycji, WartosciZmiennychZeZrodlaIMacierzy)
{
    const QString src = skladnik(receptura(), QStringLiteral("DLUG*SZER"));
    macierz(QStringLiteral("SZER"), src, "B", "0.75");
    // A later configured variable of the same name wins.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM5 = 'DLUG'"));
    // DLUG is now both variable 1 with 10 and variable 5 with 20, and 20 is expected. FK_SRC tells
    // which component's matrix to search.
    TAppMapa zrodlo{{QStringLiteral("FK_SRC"), src},
                    {QStringLiteral("ZM1_WARTOSC"), QStringLiteral("10")},
                    {QStringLiteral("ZM2_WARTOSC"), QStringLiteral("B")},
                    {QStringLiteral("ZM5_WARTOSC"), QStringLiteral("20")}};
    TAppMapa wynik;
    // The result is 2, for DLUG and SZER. XYZ is not configured and gets no entry in the map.
    EXPECT_EQ(zsz().UstawZmienaWartosc(QStringLiteral("DLUG*SZER+XYZ"), zrodlo, wynik), 2);
    // Put back before the remaining checks, since the suite's setup does not run again and later
    // tests would see two variables called DLUG. The check above is an EXPECT, so this line is
    // reached even when it fails.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM5 = NULL"));
    EXPECT_EQ(wynik[QStringLiteral("DLUG")], QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wynik[QStringLiteral("SZER")], 0), 0.75);
    EXPECT_EQ(wynik.count(QStringLiteral("XYZ")), 0u);

    // A marker text: a failed search must leave the caller's variable as it was, here for the
    // unknown symbol C and then for a name in the wrong case.
    QString ilosc = QStringLiteral("bez zmian");
    EXPECT_FALSE(zsz().ZwrocZuzycjeDlaPrzedzialuJesliIstnieje({{QStringLiteral("ZMIENNA"), QStringLiteral("SZER")},
                                                               {QStringLiteral("FK_SRC"), src},
                                                               {QStringLiteral("PRZEDZIAL"), "C"}},
                                                              ilosc));
    EXPECT_EQ(ilosc, QStringLiteral("bez zmian"));
    EXPECT_FALSE(zsz().ZwrocZuzycjeDlaPrzedzialuJesliIstnieje({{QStringLiteral("ZMIENNA"), QStringLiteral("szer")},
                                                               {QStringLiteral("FK_SRC"), src},
                                                               {QStringLiteral("PRZEDZIAL"), "B"}},
                                                              ilosc));
    EXPECT_TRUE(zsz().ZwrocZuzycjeDlaPrzedzialuJesliIstnieje({{QStringLiteral("ZMIENNA"), QStringLiteral("SZER")},
                                                              {QStringLiteral("FK_SRC"), src},
                                                              {QStringLiteral("PRZEDZIAL"), "B"}},
                                                             ilosc));
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(ilosc, 0), 0.75);
}

// The value is the sum of quantity times base price over the components, with the price taken from
// the component's product or from the variant's category column.
TEST_F(WzoryPozycji, WartoscSurowcowWariantu)
{
    const QString a = produkt("3.5");
    const QString b = produkt("10");
    const QString wariant = produkt("0");
    // %4 is used twice, so KPR1 and KPR7 both point to the product priced 10.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ, KPR1, KPR7, "
                           "ZM1_WARTOSC, ZM2_WARTOSC) VALUES (%1, %2, %3, %4, %4, '2000', '500')")
                .arg(klucz("G_PEG_ID"), produkt("0"), wariant, b));
    const QString rcp = receptura();
    skladnik(rcp, QString(), a, "2");                            // 2 × 3.5
    skladnik(rcp, QStringLiteral("DLUG*SZER/1000"), a);          // 1000 × 3.5
    skladnik(rcp, QString(), QStringLiteral("0"), "1", 1, 1);    // the variant's KPR1: 10
    // The sum is 7 + 3500 + 10 + 0 = 3517. The missing product adds nothing and does not fail the
    // slot.
    skladnik(rcp, QString(), QStringLiteral("99999999"), "4");   // no such product: 0.00
    TAppMapa p{{QStringLiteral("FK_PRD_EGZEMPLARZ"), wariant}, {QStringLiteral("FK_RCP"), rcp}};
    // Preset with an old text, so that the check below proves the slot has overwritten it.
    TAppMapa wynik{{QStringLiteral("WARTOSC_SUROWCOW"), QStringLiteral("stara")}};
    EXPECT_EQ(slot(sloty::zsz::kSzacujWartoscZeWzoru, &p, 0, &wynik), 1);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wynik[QStringLiteral("WARTOSC_SUROWCOW")], -1), 3517.0);

    // The last component's formula fails: 0, the others still summed.
    skladnik(rcp, QStringLiteral("DLUG*XYZ"), b);
    // A result of 0 still comes with a sum in the map, here of the components that could be
    // computed, so a caller has to look at the code as well as the value.
    EXPECT_EQ(slot(sloty::zsz::kSzacujWartoscZeWzoru, &p, 0, &wynik), 0);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wynik[QStringLiteral("WARTOSC_SUROWCOW")], -1), 3517.0);

    // The seventh category column of the variant (KPR7 beyond the record's five).
    const QString r7 = receptura();
    // Category column 7 holds the product priced 10, so a quantity of 1 gives 10. A lookup that
    // missed the column would not reach that sum.
    skladnik(r7, QString(), QStringLiteral("0"), "1", 1, 7);
    TAppMapa p7{{QStringLiteral("FK_PRD_EGZEMPLARZ"), wariant}, {QStringLiteral("FK_RCP"), r7}};
    EXPECT_EQ(slot(sloty::zsz::kSzacujWartoscZeWzoru, &p7, 0, &wynik), 1);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wynik[QStringLiteral("WARTOSC_SUROWCOW")], -1), 10.0);

    // No recipe: 0 and the result map untouched; a recipe without components: 0 and zero.
    TAppMapa bez{{QStringLiteral("FK_PRD_EGZEMPLARZ"), wariant}};
    TAppMapa nietkniety{{QStringLiteral("WARTOSC_SUROWCOW"), QStringLiteral("stara")}};
    // The two cases below both return 0 and differ in the map: without a recipe the old text
    // stays, with an empty recipe it becomes "0". The order matters, as both use the same map.
    EXPECT_EQ(slot(sloty::zsz::kSzacujWartoscZeWzoru, &bez, 0, &nietkniety), 0);
    EXPECT_EQ(nietkniety[QStringLiteral("WARTOSC_SUROWCOW")], QStringLiteral("stara"));
    TAppMapa pusta{{QStringLiteral("FK_RCP"), receptura()}};
    EXPECT_EQ(slot(sloty::zsz::kSzacujWartoscZeWzoru, &pusta, 0, &nietkniety), 0);
    EXPECT_EQ(nietkniety[QStringLiteral("WARTOSC_SUROWCOW")], QStringLiteral("0"));
}

}   // namespace
