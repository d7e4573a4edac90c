// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration form and adding a declaration: the previous month's period for a new one, the
// stored period fixed for a stored one, the days of the month saved (leap years counted), the
// constant columns, the empty date refused; Dodaj committing the row with its goods list only on a
// positive procedure result.

#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "IstTestSupport.h"
#include "uAppDM.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynTable.h"

#include <QLabel>

using namespace ist_test;

namespace {

QString okres(int id)
{
    return tekst(QStringLiteral("SELECT OD_DNIA || '|' || DO_DNIA || '|' || FK_DKM || '|' || KOD || '|' || TYP FROM "
                                "INTRASTAT_EWIDENCJA WHERE ID = %1")
                     .arg(id));
}

TEST_F(Ist, NowaDeklaracjaZaPoprzedniMiesiac)
{
    const int id = OtworzFormularz<TfrIewEdc>(
        kIew, QStringLiteral("0"),
        [](TfrIewEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA DEKLARACJA INTRASTAT · "));
            EXPECT_EQ(f.edMiesiac->value(), 12);
            EXPECT_EQ(f.edRok->value(), 2012);
            EXPECT_TRUE(f.edMiesiac->isEnabled());
            EXPECT_TRUE(f.edRok->isEnabled());
            EXPECT_EQ(f.edRok->maximum(), 2014);   // the year after today's
            EXPECT_EQ(f.rgTyp->value().toInt(), 0);
            EXPECT_EQ(f.meNumer_Wersji->value().toInt(), 0);
            EXPECT_EQ(f.meNumer_Deklaracji->value().toInt(), 0);
            EXPECT_FALSE(vyn::views::Zaznaczony(f.ckDeklaracja_Korygujaca));
            EXPECT_EQ(f.dtData_Wystawienia->value().toDate(), QDate(2013, 1, 15));
            zrzutOkna(&f, "ist_deklaracja_nowa");
        },
        true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(okres(id), QStringLiteral("2012-12-01|2012-12-31|0|0|0"));
}

TEST_F(Ist, OstatniDzienMiesiacaILataPrzestepne)
{
    const struct
    {
        int miesiac, rok;
        const char *okres;
    } przypadki[] = {{2, 2012, "2012-02-01|2012-02-29"},
                     {2, 2013, "2013-02-01|2013-02-28"},
                     {4, 2013, "2013-04-01|2013-04-30"},
                     {1, 2014, "2014-01-01|2014-01-31"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.okres);
        const int id = OtworzFormularz<TfrIewEdc>(
            kIew, QStringLiteral("0"),
            [&](TfrIewEdc &f) {
                f.edMiesiac->setValue(p.miesiac);
                f.edRok->setValue(p.rok);
                f.rgTyp->setValue(1);
            },
            true);
        ASSERT_GT(id, 0);
        EXPECT_EQ(okres(id), QLatin1String(p.okres) + QStringLiteral("|0|0|1"));
    }
}

TEST_F(Ist, ZapisanaDeklaracjaZeStalymOkresem)
{
    const QString id = wiersz("G_IEW_ID", QStringLiteral("INTRASTAT_EWIDENCJA"),
                              QStringLiteral("TYP, OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA, KOD, FK_DKM"),
                              QStringLiteral("'1', '2011-07-01', '2011-07-31', '2011-08-05', 'X', 7"));
    const int wynik = OtworzFormularz<TfrIewEdc>(
        kIew, id,
        [](TfrIewEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA DEKLARACJI INTRASTAT · "));
            EXPECT_EQ(f.edMiesiac->value(), 7);
            EXPECT_EQ(f.edRok->value(), 2011);
            EXPECT_FALSE(f.edMiesiac->isEnabled());
            EXPECT_FALSE(f.edRok->isEnabled());
            EXPECT_FALSE(f.rgTyp->isEnabled());
            EXPECT_EQ(f.rgTyp->value().toInt(), 1);
            EXPECT_TRUE(f.meNumer_Wersji->isEnabled());
            EXPECT_TRUE(f.dtData_Wystawienia->isEnabled());
            zrzutOkna(&f, "ist_deklaracja_zapisana");
        },
        true);
    EXPECT_EQ(wynik, id.toInt());
    // Saved again for the same month, with the constant columns rewritten.
    EXPECT_EQ(okres(wynik), QStringLiteral("2011-07-01|2011-07-31|0|0|1"));
}

TEST_F(Ist, TytulWywolujacegoZastepujeWlasny)
{
    ModalDriver kierowca;
    kierowca.then([](QWidget *okno) {
        auto *f = qobject_cast<TfrIewEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · MOJA DEKLARACJA · "));
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · MOJA DEKLARACJA · ")}};
    TAppMapa wartosci;
    EXPECT_LE(AppIF->Edits.Val(kIew)(kIew, false, QStringLiteral("0"), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
}

TEST_F(Ist, PustaDataWypelnieniaOdmowiona)
{
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA"));
    bool otwarty = false;
    const int wynik = dodaj(
        [&](QWidget *okno) {
            auto *f = qobject_cast<TfrIewEdc *>(okno);
            ASSERT_NE(f, nullptr);
            f->dtData_Wystawienia->setValue(QVariant());
            f->btZatwierdz->click();
            otwarty = f->isVisible();
        },
        "btAnuluj");
    EXPECT_LE(wynik, 0);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA")), przed);
}

// The goods list's procedure answers the declaration's key or refuses with the database's sentence
// (a line without its euro value, the next test), which rolls the declaration back; its -736 for an
// unknown declaration cannot come from here, the row being written just before in the same transaction.
TEST_F(Ist, DodajZatwierdzaTylkoPoDodatnimWyniku)
{
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA"));
    // Cancelled: nothing written.
    EXPECT_LE(dodaj(deklaracja(6, 2013, 0), "btAnuluj"), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA")), przed);
    // The database's procedure: the row and its goods list together, the result the declaration's key.
    const int id = kwietniowa(1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(okres(id), QStringLiteral("2013-04-01|2013-04-30|0|0|1"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(FK_DEW) FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = %1").arg(id)),
              kwiecien().wnt);
    // Both records back on the default back-end.
    EXPECT_EQ(AppIF->Tables.Val(kIew)->getDbT(), AppDM->DbT);
}

// A month without intra-EU documents gives a declaration of nothing: refused with a sentence, and
// neither the declaration nor its number stays.
TEST_F(Ist, MiesiacBezDokumentowNieDajeDeklaracji)
{
    kwiecien();
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA"));
    komunikaty.clear();
    EXPECT_EQ(dodaj(deklaracja(6, 2013, 0)), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("W wybranym miesiącu nie ma dokumentów do deklaracji "
                                         "Intrastat. Deklaracja nie została zapisana.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA")), przed);
    EXPECT_EQ(AppIF->Tables.Val(kIew)->getDbT(), AppDM->DbT);
}

// With a threshold for small lines every line needs its euro value: a line without one (no rate in
// the document nor an euro rate of its day or before) refuses the declaration with the database's
// sentence naming the line and its document, and nothing is written. Each run of the case takes
// a month of its own from August on (a repeated run's invoice would meet the earlier one's).
TEST_F(Ist, LiniaBezKursuEuroOdmawiaDeklaracjiZNazwa)
{
    kwiecien();
    static int powtorzenie = 0;
    const int miesiac = 8 + powtorzenie++ % 5;
    const QString dzien = QStringLiteral("2013-%1-12").arg(miesiac, 2, 10, QLatin1Char('0'));
    const QString kod = QStringLiteral("IST-WNT-%1").arg(miesiac);
    const QString de = kontrahentUe(QStringLiteral("IST-DE-8"), "DE");
    faktura("WNT", kod, de, dzien.toLatin1().constData(), {{kwiecien().sruba, "3", "7.84"}},
            ", KRAJ_WYSYLKI, KOD_TRANSAKCJI", ", 'DE', 11");
    wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT WHERE FK_WLT = (SELECT ID FROM WALUTY WHERE KOD = 'EUR')"));
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 50"));
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA"));
    komunikaty.clear();
    EXPECT_LE(dodaj(deklaracja(miesiac, 2013, 1)), 0);
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 0"));
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(komunikaty.texts().first().startsWith(
        QStringLiteral("Pozycja P dokumentu %1 nie ma wartości w euro: brak kursu euro z dnia %2").arg(kod, dzien)))
        << komunikaty.texts().first().toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA")), przed);
}

}   // namespace
