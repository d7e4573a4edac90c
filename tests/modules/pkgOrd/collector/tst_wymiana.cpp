// SPDX-License-Identifier: GPL-3.0-or-later
// The orders' exchange with the data collectors through a real SQLite collector file that the tests
// make, on the test program's database: orders sent and withdrawn, the collectors' rows imported and
// processed, the collector application simulated over the same file. The document register's and
// the device register's logic are generic records of the test (their plug-ins are not loaded).

#include "KolektorTestSupport.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "Regional.h"
#include "ZatwierdzonySql.h"
#include "uAppLog.h"
#include "uKolektorWiersze.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

using kolektor_test::TOperacja;
using kolektor_test::TPlikKolektora;
using ord_test::liczba;
using ord_test::wartosc;
using ord_test::wykonaj;
using vyn::rtl::MessageAnswer;

const QString kKolejka = QStringLiteral("INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( '");

// The document register's logic: the generic save, and the delivery's item step and deletion as the
// case sets them.
struct LogDewTest : TLog
{
    LogDewTest() : TLog(IDX("MI_DEW")) { UstawPrawa(BezPrawa); }   // the exchange is tested, not the rights
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(id);
        parametryEdycji = params ? *params : TAppMapa();
        return wynikEdycji;
    }
    int Usun(const QString &pk, TAppMapa *) override
    {
        usuniete << pk;
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + pk);
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = ") + pk);
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + pk);
        return 1;
    }
    int wynikEdycji = 1;
    std::vector<int> edytowane;
    TAppMapa parametryEdycji;
    QStringList usuniete;
};

// The device register's logic: the generic save with its keys, or a refusal.
struct LogRjsTest : TLog
{
    LogRjsTest() : TLog(IDX("MI_RJS")) { UstawPrawa(BezPrawa); }
    QString NewPKValue() override
    {
        ++zapisy;
        return odmowa ? QStringLiteral("abc") : AppLog::GenId(QStringLiteral("P_RJS_ID"));
    }
    bool odmowa = false;
    int zapisy = 0;
};

// An operation on the document (key "0": a free one).
TOperacja operacja(const QString &dew, const QString &produkt = QStringLiteral("0"))
{
    TOperacja o;
    o.dokument = dew;
    o.produkt = produkt;
    return o;
}

QString status(const QString &dew)
{
    return wartosc(QStringLiteral("SELECT DEW_KOLEKTOR_STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew);
}

class Wymiana : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        kolektor_test::akcje();
    }
    void SetUp() override
    {
        m_staraDew = AppIF->Logs.Val(IDX("MI_DEW"));
        m_staraRjs = AppIF->Logs.Val(IDX("MI_RJS"));
        AppIF->Logs.InsOvr(IDX("MI_DEW"), &dew);
        AppIF->Logs.InsOvr(IDX("MI_RJS"), &rjs);
        AppIF->Edits.InsOvr(IDX("MI_DEW"), [this](int, bool, const QString &, TAppMapa *, TAppMapa *w, QWidget *) {
            return formularzDostawy(w);
        });
        if (produkt.isEmpty())
            produkt = ord_test::produkt();
    }
    void TearDown() override
    {
        AppIF->Logs.InsOvr(IDX("MI_DEW"), m_staraDew);
        AppIF->Logs.InsOvr(IDX("MI_RJS"), m_staraRjs);
        AppIF->Edits.Del(IDX("MI_DEW"));
    }

    TLog &zew() { return *AppIF->Logs.Val(IDX("MI_ZEW")); }
    int slot(int k, const QString &dew, TAppMapa p = {})
    {
        TAppMapa w;
        return zew().Operacja(k, &p, nullptr, dew.toInt(), &w);
    }
    int wyslij(const QString &dew, const char *typ = "PRZYJECIE")
    {
        return slot(sloty::zew::kWyslijDoKolektora, dew, {{QStringLiteral("TYP_DOKUMENTU"), QLatin1String(typ)}});
    }

    // An approved order of the kind ("ZD", "ZO") and collector status.
    QString zamowienie(const char *rodzaj, int kolektor = 0)
    {
        const QString id = ord_test::zamowienie(rodzaj);
        wykonaj(vyn::test::ZatwierdzBezKsiegowania(id));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = %1 WHERE ID = %2")
                    .arg(kolektor)
                    .arg(id));
        return id;
    }
    // The direction the order's next lines copy from their header (its kind's, unless changed here).
    static void kierunek(const QString &dew, int k)
    {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_DKM_KIERUNEK = %1 WHERE ID = %2").arg(k).arg(dew));
    }
    // A line of the order: its base quantity and quantity in the line's unit with the conversion, the
    // ordered and realised amounts and the product code.
    QString pozycja(const QString &dew, const char *ilosc, const char *iloscJm, const char *l = "1",
                    const char *m = "1", const char *zamowiona = "10", const char *zrealizowana = "0",
                    const QString &kod = QStringLiteral("P"))
    {
        const QString id = ord_test::linia(dew, produkt);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = %8, ILOSC_JM = %1, JM_PRZELICZNIK_LICZNIK = %2, "
                               "JM_PRZELICZNIK_MIANOWNIK = %3, ILOSC_ZAMOWIONA = %4, RD_ILOSC_ZREALIZOWANA = %5, "
                               "PRD_KOD = '%6' WHERE ID = %7")
                    .arg(QLatin1String(iloscJm), QLatin1String(l), QLatin1String(m), QLatin1String(zamowiona),
                         QLatin1String(zrealizowana), QString(kod).replace(u'\'', QStringLiteral("''")), id,
                         QLatin1String(ilosc)));
        return id;
    }
    // "ILOSC/ILOSC_JM" of the item on the collector, after the simulator ran the queue.
    QString naKolektorze(const QString &dpz)
    {
        const auto w = plik.wiersze(QStringLiteral("SELECT ILOSC, ILOSC_JM FROM DOKUMENTY_POZYCJE WHERE ID = ") + dpz);
        return w.empty() ? QStringLiteral("brak") : w[0][0] + u'/' + w[0][1];
    }

    // The delivery's header form: a "PZ" header of the values, stored in the caller's transaction.
    int formularzDostawy(TAppMapa *w)
    {
        wartosciDostawy = w ? *w : TAppMapa();
        if (wynikFormularza <= 0)
            return wynikFormularza;
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        AppIF->Tables.Val(IDX("MI_DEW"))
            ->getDbT()
            ->ModSql(
                QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                               "DATA_WYSTAWIENIA, STATUS) VALUES (%1, 'PZT/%1', %2, 1, %3, %4, 1, CURRENT_DATE, 0)")
                    .arg(id)
                    .arg(AppLog::vynValue(w, QStringLiteral("FK_DKM")), AppLog::vynValue(w, QStringLiteral("FK_KNT")),
                         AppLog::vynValue(w, QStringLiteral("FK_WLT"))));
        dostawa = id;
        return id;
    }

    LogDewTest dew;
    LogRjsTest rjs;
    TPlikKolektora plik;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    int wynikFormularza = 1;
    int dostawa = 0;
    TAppMapa wartosciDostawy;
    static inline QString produkt;

private:
    TLog *m_staraDew = nullptr;
    TLog *m_staraRjs = nullptr;
};

TEST(SkryptyKolektora, WartosciWSkryptachIKlucze)
{
    // Quotes doubled inside the script and again for the queueing literal; "," becomes ".".
    EXPECT_EQ(AppKolektor::Tekst(QStringLiteral("O'Brien")), QStringLiteral("''O''''Brien''"));
    EXPECT_EQ(AppKolektor::Liczba(QStringLiteral("12,5")), QStringLiteral("12.5"));
    EXPECT_EQ(AppKolektor::Liczba(QStringLiteral("1); DROP TABLE DANE;")), QStringLiteral("0"));
    EXPECT_EQ(AppKolektor::Klucz(QStringLiteral(" 17 ")), std::optional<qint64>(17));
    EXPECT_EQ(AppKolektor::Klucz(QStringLiteral("17 OR 1=1")), std::nullopt);
    EXPECT_EQ(AppKolektor::SkryptUsuniecia(5),
              kKolejka
                  + QStringLiteral("DELETE FROM DANE WHERE FK_DEW = 5;DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = 5;"
                                   "DELETE FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE FK_DEW = 5;DELETE FROM "
                                   "DOKUMENTY_POZYCJE WHERE FK_DEW = 5;', 0 );"));
    const QString dokument = AppKolektor::SkryptDokumentu(
        {3, QStringLiteral("Z/1"), QStringLiteral("K"), QStringLiteral("2013-06-17"), QStringLiteral("WYDANIE")},
        {{4, 3, QStringLiteral("6"), QStringLiteral("12,5"), QString(), QStringLiteral("A'B")}});
    EXPECT_EQ(dokument,
              QStringLiteral("BEGIN;") + kKolejka
                  + QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA( ID, KOD, KNT_KOD, DATA_WYSTAWIENIA, STATUS, "
                                   "TYP_DOKUMENTU )VALUES( 3, ''Z/1'', ''K'', ''2013-06-17'', 0, ''WYDANIE'' );', 3 );")
                  + kKolejka
                  + QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE( ID, FK_DEW, ILOSC, ILOSC_JM, FK_PRD, PRD_KOD, "
                                   "PRD_KOD_KRESKOWY )VALUES( 4, 3, 6, 12.5, NULL, ''A''''B'', '''' );', 3 );COMMIT;"));
    // A warehouse whose key is not a whole number is left out of the list.
    EXPECT_EQ(AppKolektor::SkryptMagazynow({{{QStringLiteral("ID"), QStringLiteral("1 OR 1")}}}),
              QStringLiteral("BEGIN;") + kKolejka + QStringLiteral("DELETE FROM MAGAZYNY', 0 );COMMIT"));
}

TEST(SkryptyKolektora, SumaKontrolnaIDataWpisu)
{
    kolektor_test::akcje();
    std::vector<QString> w;
    for (int i = 0; i < 20; ++i)
        w.push_back(QString::number(i));
    QStringList pola;
    for (int i = 1; i < 19; ++i)
        pola << QString::number(i);
    EXPECT_EQ(AppKolektor::SumaKontrolna(w), AppLog::GetMd52(pola.join(u'|')));
    EXPECT_EQ(AppKolektor::SumaKontrolna(w).size(), 32);
    EXPECT_TRUE(AppKolektor::SumaKontrolna({QStringLiteral("1")}).isEmpty());

    // The short date format of the settings given, with "-" for its separator; the program's own
    // settings are not switched.
    vyn::rtl::RegionalSettings s = vyn::rtl::regionalSettings();
    s.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.dateSeparator = u'/';
    const QString przed = vyn::rtl::regionalSettings().shortDateFormat;
    EXPECT_EQ(kolektor::DataWpisu(QStringLiteral("2013-06-17 08:05:00"), s), QStringLiteral("17-06-2013 08:05:00"));
    EXPECT_EQ(vyn::rtl::regionalSettings().shortDateFormat, przed);
    EXPECT_EQ(vyn::rtl::regionalSettings().dateSeparator, QChar(u'-'));
    EXPECT_TRUE(kolektor::DataWpisu(QStringLiteral("17.06.2013"), s).isEmpty());
}

TEST_F(Wymiana, WysylanieIloscWedlugKierunku)
{
    // A receipt's line: the base quantity from the line's unit, less what is realised.
    const QString zd = zamowienie("ZD");
    kierunek(zd, 1);
    const QString przyjecie = pozycja(zd, "2", "10", "1", "1", "10", "4");
    const QString zrealizowane = pozycja(zd, "5", "5", "1", "1", "5", "5");
    // A line of another direction is sent with its stored quantities when another one counts.
    kierunek(zd, 0);
    const QString inny = pozycja(zd, "12.5", "7", "1", "1", "20", "4");
    EXPECT_GT(wyslij(zd), 0);
    EXPECT_EQ(status(zd), QStringLiteral("1"));
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
    plik.uruchomKolejke();
    EXPECT_EQ(naKolektorze(przyjecie), QStringLiteral("6/10"));
    EXPECT_EQ(naKolektorze(inny), QStringLiteral("12.5/7"));
    EXPECT_EQ(naKolektorze(zrealizowane), QStringLiteral("brak"));
    EXPECT_EQ(
        plik.wartosc(QStringLiteral("SELECT TYP_DOKUMENTU || '|' || STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zd),
        QStringLiteral("PRZYJECIE|0"));
    // The header's row and one per line sent, all of the order.
    EXPECT_EQ(plik.ile(QStringLiteral("DANE"), QStringLiteral("FK_DEW <> ") + zd), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE")), 3);

    // A second send is refused.
    EXPECT_EQ(wyslij(zd), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Dokument nie może zostać wysłany na kolektor"));

    // An issue's line: the rest of the base quantity, in the line's unit through the conversion; a
    // line whose base quantity is realised is skipped though its ordered amount is not.
    const QString zo = zamowienie("ZO");
    kierunek(zo, -1);
    const QString wydanie = pozycja(zo, "10", "10", "2", "1", "10", "4");
    const QString pominiete = pozycja(zo, "4", "4", "1", "1", "10", "4");
    EXPECT_GT(wyslij(zo, "WYDANIE"), 0);
    plik.uruchomKolejke();
    EXPECT_EQ(naKolektorze(wydanie), QStringLiteral("6/3"));
    EXPECT_EQ(naKolektorze(pominiete), QStringLiteral("brak"));
}

TEST_F(Wymiana, WysylanieOdmowy)
{
    const QString zd = zamowienie("ZD");
    EXPECT_EQ(wyslij(zd, ""), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Problem z eksportem. Dokument w nieokreślonym kontekście."));
    EXPECT_EQ(wyslij(zd), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Eksport niemożliwy. Brak dokumentów w specyfikacji."));
    kierunek(zd, 0);
    pozycja(zd, "3", "3");
    pozycja(zd, "4", "4");
    EXPECT_EQ(wyslij(zd), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Eksport niemożliwy. Zamówienie jest zrealizowane."));
    EXPECT_EQ(plik.ile(QStringLiteral("DANE")), 0);
    EXPECT_EQ(status(zd), QStringLiteral("0"));
    EXPECT_EQ(slot(sloty::zew::kWyslijDoKolektora, QStringLiteral("0"),
                   {{QStringLiteral("TYP_DOKUMENTU"), QStringLiteral("PRZYJECIE")}}),
              0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Dokument nie może zostać wysłany na kolektor"));

    // A collector file that cannot be written: the store's failure, the status unchanged.
    kierunek(zd, 1);
    pozycja(zd, "3", "3");
    komunikaty.clear();
    kolektor_test::ustawPlik(plik.plik() + QStringLiteral(".brak"));
    EXPECT_LT(wyslij(zd), 0);
    EXPECT_EQ(status(zd), QStringLiteral("0"));
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(Wymiana, CudzyslowyDocierajaBezZmian)
{
    const QString zd = zamowienie("ZD");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KNT_KOD = 'O''Brien', KOD = 'Z''1' WHERE ID = ") + zd);
    const QString dpz = pozycja(zd, "1", "12.5", "1", "1", "20", "0", QStringLiteral("K'1"));
    ASSERT_GT(wyslij(zd), 0);
    plik.uruchomKolejke();
    EXPECT_EQ(plik.wartosc(QStringLiteral("SELECT KNT_KOD || '|' || KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zd),
              QStringLiteral("O'Brien|Z'1"));
    EXPECT_EQ(plik.wartosc(QStringLiteral("SELECT PRD_KOD || '|' || ILOSC_JM || '|' || PRD_KOD_KRESKOWY FROM "
                                          "DOKUMENTY_POZYCJE WHERE ID = ")
                           + dpz),
              QStringLiteral("K'1|12.5|"));
}

TEST_F(Wymiana, Wycofanie)
{
    const QString zd = zamowienie("ZD");
    EXPECT_EQ(slot(sloty::zew::kWycofajZKolektora, zd), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Dokument nie może zostać wycofany, ponieważ nie został wyeksportowany"));
    pozycja(zd, "2", "2");
    ASSERT_GT(wyslij(zd), 0);
    plik.uruchomKolejke();
    plik.zarejestruj(operacja(zd));

    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(slot(sloty::zew::kWycofajZKolektora, zd), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno chcesz wycofać dokument?")});
    EXPECT_EQ(status(zd), QStringLiteral("1"));

    komunikaty.answer(MessageAnswer::Yes);
    // Tak: the order's scripts and rows gone, the removal script queued with FK_DEW 0.
    EXPECT_GT(slot(sloty::zew::kWycofajZKolektora, zd), 0);
    EXPECT_EQ(status(zd), QStringLiteral("0"));
    EXPECT_EQ(plik.ile(QStringLiteral("DANE"), QStringLiteral("FK_DEW = ") + zd), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE"), QStringLiteral("FK_DEW = 0")), 1);
    // A later deletion of the order's scripts leaves it; the devices then drop the order though its
    // scripts had run there.
    EXPECT_EQ(plik.wykonaj(QStringLiteral("DELETE FROM DANE WHERE FK_DEW = ") + zd), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE"), QStringLiteral("FK_DEW = 0")), 1);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_EWIDENCJA")), 1);
    plik.uruchomKolejke();
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_EWIDENCJA")), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE")), 0);
}

TEST_F(Wymiana, WycofanieBezPlikuZostawiaWyslane)
{
    const QString zd = zamowienie("ZD", 1);
    kolektor_test::ustawPlik(plik.plik() + QStringLiteral(".brak"));
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_LT(slot(sloty::zew::kWycofajZKolektora, zd), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można zapisać do bazy kolektora."));
    EXPECT_EQ(status(zd), QStringLiteral("1"));
}

}   // namespace

namespace {

// The collector rows copied for the order or the application key, as committed:
// "FK_DEW|FK_PRD|DATA_WPISU|APP_GUID|SUMA_KONTROLNA length" per row in key order.
QString skopiowane(const QString &warunek)
{
    return wartosc(QStringLiteral("SELECT LIST(W, ';') FROM (SELECT COALESCE(FK_DEW, 'N') || '|' || COALESCE(FK_PRD, "
                                  "'N') || '|' || COALESCE(CAST(DATA_WPISU AS VARCHAR(30)), 'N') || '|' || "
                                  "COALESCE(APP_GUID, 'N') || '|' || CHAR_LENGTH(SUMA_KONTROLNA) AS W FROM "
                                  "DOKUMENTY_KOLEKTOR WHERE %1 ORDER BY ID)")
                       .arg(warunek));
}

TOperacja urzadzenia(const QString &dew, const QString &aplikacja, const QString &produkt = QStringLiteral("0"))
{
    TOperacja o = operacja(dew, produkt);
    o.aplikacja = aplikacja;
    o.nazwaAplikacji = QStringLiteral("Kolektor ") + aplikacja;
    return o;
}

int kolektoryOKluczu(const QString &aplikacja)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM REJESTRATORY WHERE KOLEKTOR_ID = '%1' AND TYP_URZADZENIA = "
                                 "'KOLEKTOR'")
                      .arg(aplikacja));
}

TEST_F(Wymiana, ImportZamowienia)
{
    const QString zo = zamowienie("ZO", 1);
    const QString aplikacja = QStringLiteral("APP-I") + zo;
    plik.zarejestruj(urzadzenia(zo, aplikacja));
    plik.zarejestruj(urzadzenia(zo, aplikacja, produkt));
    // A free operation and another order's row stay.
    plik.zarejestruj(urzadzenia(QStringLiteral("0"), aplikacja));
    plik.zarejestruj(urzadzenia(QString::number(zo.toInt() + 1000), aplikacja));
    EXPECT_EQ(plik.wykonaj(kKolejka + QStringLiteral("SELECT 1;', %1 );").arg(zo)), 0);

    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zo), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
    // The device registered once; a "0" product key stored as NULL, the date as the timestamp.
    EXPECT_EQ(rjs.zapisy, 1);
    EXPECT_EQ(kolektoryOKluczu(aplikacja), 1);
    EXPECT_EQ(skopiowane(QStringLiteral("FK_DEW = ") + zo),
              QStringLiteral("%1|N|2013-06-17 08:05:00.0000|%2|32;%1|%3|2013-06-17 08:05:00.0000|%2|32")
                  .arg(zo, aplikacja, produkt));
    EXPECT_EQ(status(zo), QStringLiteral("2"));
    // The order's rows and scripts gone from the file, the removal script queued.
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 2);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR"), QStringLiteral("FK_DEW = ") + zo), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE"), QStringLiteral("FK_DEW = ") + zo), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE"),
                       QStringLiteral("FK_DEW = 0 AND ZAPYTANIE LIKE 'DELETE FROM DANE WHERE "
                                      "FK_DEW = %1;%'")
                           .arg(zo)),
              1);

    // Imported once: a second import is refused.
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zo), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Dokument nie może zostać importowany ponieważ nie został wyeksportowany"));
}

TEST_F(Wymiana, ImportBlednychWierszyNieZmieniaNiczego)
{
    const QString zo = zamowienie("ZO", 1);
    const QString aplikacja = QStringLiteral("APP-B") + zo;
    plik.zarejestruj(urzadzenia(zo, aplikacja));
    TOperacja zla = urzadzenia(zo, aplikacja);
    zla.zlaSuma = true;
    zla.kodProduktu = QStringLiteral("ZLA");
    const QString zlaSuma = plik.zarejestruj(zla);
    TOperacja data = urzadzenia(zo, aplikacja);
    data.data = QStringLiteral("17.06.2013");
    data.kodProduktu = QStringLiteral("DATA");
    const QString zlaData = plik.zarejestruj(data);
    TOperacja ilosc = urzadzenia(zo, aplikacja);
    ilosc.ilosc = QStringLiteral("'dwa'");
    ilosc.kodProduktu = QStringLiteral("ILOSC");
    const QString zlaIlosc = plik.zarejestruj(ilosc);
    for (const bool cichy : {false, true}) {
        komunikaty.clear();
        const TAppMapa p{{QStringLiteral("_@IMPORT_TRYB_CICHY"), cichy ? QStringLiteral("1") : QStringLiteral("0")}};
        EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zo, p), 0);
        EXPECT_EQ(
            komunikaty.texts(),
            QStringList{QStringLiteral("Import nie może zostać wykonany\n"
                                       "Pozycja %1 (produkt: ZLA, kolektor: Kolektor %3): błędna suma kontrolna\n"
                                       "Pozycja %2 (produkt: DATA, kolektor: Kolektor %3): błędna data wpisu\n"
                                       "Pozycja %4 (produkt: ILOSC, kolektor: Kolektor %3): błędna wartość pola ILOSC")
                            .arg(zlaSuma, zlaData, aplikacja, zlaIlosc)});
    }
    EXPECT_EQ(skopiowane(QStringLiteral("FK_DEW = ") + zo), QString());
    EXPECT_EQ(status(zo), QStringLiteral("1"));
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 4);
    EXPECT_EQ(rjs.zapisy, 0);
}

// Each value of a row is checked against its column as the database declares it before anything is
// written: a product code as long as its column is copied exactly, one character more or a quantity
// beyond its column refuses the import naming the row, the field and the limit.
TEST_F(Wymiana, ImportWartosciWGranicachKolumn)
{
    const QString zo = zamowienie("ZO", 1);
    const QString aplikacja = QStringLiteral("APP-G") + zo;
    TOperacja najdluzszy = urzadzenia(zo, aplikacja);
    najdluzszy.kodProduktu = QString(35, u'K');
    plik.zarejestruj(najdluzszy);
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zo), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT PRD_KOD FROM DOKUMENTY_KOLEKTOR WHERE FK_DEW = ") + zo),
              QString(35, u'K'));

    const QString drugie = zamowienie("ZO", 1);
    const QString inna = QStringLiteral("APP-G") + drugie;
    TOperacja dluzszy = urzadzenia(drugie, inna);
    dluzszy.kodProduktu = QString(36, u'K');
    const QString zlyKod = plik.zarejestruj(dluzszy);
    TOperacja ilosc = urzadzenia(drugie, inna);
    ilosc.ilosc = QStringLiteral("1000000000000000");
    ilosc.kodProduktu = QStringLiteral("ILOSC");
    const QString zlaIlosc = plik.zarejestruj(ilosc);
    komunikaty.clear();
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, drugie), 0);
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Import nie może zostać wykonany\n"
                                   "Pozycja %1 (produkt: %2, kolektor: Kolektor %3): pole „kod produktu”: „%2” ma 36 "
                                   "znaków, a pole mieści najwyżej 35\n"
                                   "Pozycja %4 (produkt: ILOSC, kolektor: Kolektor %3): pole „ilość”: "
                                   "„1000000000000000” przekracza zakres pola (największa wartość: "
                                   "99 999 999 999 999,9999)")
                        .arg(zlyKod, QString(36, u'K'), inna, zlaIlosc)});
    EXPECT_EQ(skopiowane(QStringLiteral("FK_DEW = ") + drugie), QString());
    EXPECT_EQ(status(drugie), QStringLiteral("1"));
}

TEST_F(Wymiana, ImportNieudanyZapisWycofujeWszystko)
{
    const QString zo = zamowienie("ZO", 1);
    const QString aplikacja = QStringLiteral("APP-Z") + zo;
    for (int i = 1; i <= 10; ++i) {
        TOperacja o = urzadzenia(zo, aplikacja);
        // The fifth names a warehouse that is not there: its row cannot be stored.
        if (i == 5)
            o.magazyn = QStringLiteral("987654");
        plik.zarejestruj(o);
    }
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zo), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Import nie może zostać wykonany"));
    EXPECT_EQ(skopiowane(QStringLiteral("FK_DEW = ") + zo), QString());
    EXPECT_EQ(kolektoryOKluczu(aplikacja), 0);
    EXPECT_EQ(status(zo), QStringLiteral("1"));
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 10);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE")), 0);

    // A device that cannot be registered refuses its rows, named in the message.
    EXPECT_EQ(plik.wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE FK_MGZ <> 1")), 0);
    rjs.odmowa = true;
    komunikaty.clear();
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zo), 0);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Import nie może zostać wykonany\nPozycja ")));
    EXPECT_EQ(komunikaty.lastText().count(QStringLiteral("nie można zarejestrować kolektora")), 9);
    EXPECT_EQ(skopiowane(QStringLiteral("FK_DEW = ") + zo), QString());
    EXPECT_EQ(status(zo), QStringLiteral("1"));
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 9);
}

TEST_F(Wymiana, ImportOdmowyIBrakWierszy)
{
    const QString zd = zamowienie("ZD");
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zd), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Dokument nie może zostać importowany ponieważ nie został wyeksportowany"));
    const QString wyslane = zamowienie("ZD", 1);
    komunikaty.clear();
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, wyslane), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Import nie może zostać wykonany")});
    // A select that fails (no file): 1, nothing copied.
    plik.zarejestruj(urzadzenia(wyslane, QStringLiteral("APP-S")));
    kolektor_test::ustawPlik(plik.plik() + QStringLiteral(".brak"));
    komunikaty.clear();
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, wyslane), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    EXPECT_EQ(skopiowane(QStringLiteral("FK_DEW = ") + wyslane), QString());
    EXPECT_EQ(status(wyslane), QStringLiteral("1"));
    // A silent free-operation import that finds nothing: 0 without a message.
    kolektor_test::ustawPlik(plik.plik());
    const TAppMapa cichy{{QStringLiteral("_@IMPORT_TRYB_CICHY"), QStringLiteral("1")},
                         {QStringLiteral("TYP_OPERACJI"), QStringLiteral("DOWOLNE_WYDANIE")},
                         {QStringLiteral("FK_MGZ"), QStringLiteral("1")}};
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, QStringLiteral("0"), cichy), 0);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(Wymiana, ImportWolnychOperacji)
{
    const QString aplikacja = QStringLiteral("APP-W") + ord_test::klucz("G_DEW_ID");
    TOperacja przyjecie = urzadzenia(QStringLiteral("0"), aplikacja, produkt);
    przyjecie.typ = QStringLiteral("DOWOLNE_PRZYJECIE");
    plik.zarejestruj(przyjecie);
    plik.zarejestruj(przyjecie);
    TOperacja wydanie = przyjecie;
    wydanie.typ = QStringLiteral("DOWOLNE_WYDANIE");
    plik.zarejestruj(wydanie);
    TOperacja inny = przyjecie;
    inny.magazyn = QStringLiteral("2");
    plik.zarejestruj(inny);
    const TAppMapa p{{QStringLiteral("_@IMPORT_TRYB_CICHY"), QStringLiteral("1")},
                     {QStringLiteral("TYP_OPERACJI"), QStringLiteral("DOWOLNE_PRZYJECIE")},
                     {QStringLiteral("FK_MGZ"), QStringLiteral("1")}};
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, QStringLiteral("0"), p), 1);
    EXPECT_EQ(skopiowane(QStringLiteral("APP_GUID = '%1'").arg(aplikacja)),
              QStringLiteral("N|%1|2013-06-17 08:05:00.0000|%2|32;N|%1|2013-06-17 08:05:00.0000|%2|32")
                  .arg(produkt, aplikacja));
    // Only its type and warehouse are deleted from the file; nothing is queued.
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 2);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR"),
                       QStringLiteral("TYP_OPERACJI = 'DOWOLNE_PRZYJECIE' "
                                      "AND FK_MGZ = 1")),
              0);
    EXPECT_EQ(plik.ile(QStringLiteral("DANE")), 0);
    // A warehouse key that is no number reaches no statement.
    TAppMapa zly = p;
    zly[QStringLiteral("FK_MGZ")] = QStringLiteral("1 OR 1 = 1");
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, QStringLiteral("0"), zly), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 2);
}

}   // namespace

namespace {

// An imported collector row of the order: the quantity of the product in warehouse 1.
void wierszZamowienia(const QString &dew, const QString &prd, const char *ilosc, const char *typ)
{
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (FK_DEW, ILOSC, ILOSC_JM, FK_MGZ, FK_PRD, FK_UZT, "
                           "TYP_OPERACJI, PRD_KOD) VALUES (%1, %2, %2, 1, %3, 1, '%4', 'P')")
                .arg(dew, QLatin1String(ilosc), prd, QLatin1String(typ)));
}

TEST_F(Wymiana, PrzetwarzanieOdmowy)
{
    const QString szkic = ord_test::zamowienie("ZD");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = 2 WHERE ID = ") + szkic);
    const QString zd = zamowienie("ZD", 1);
    for (const int k : {sloty::zew::kPrzetwarzajDaneKolektoraPrzyjecie, sloty::zew::kPrzetwarzajDaneKolektoraWydanie}) {
        komunikaty.clear();
        EXPECT_EQ(slot(k, szkic), -202) << k;
        EXPECT_EQ(
            komunikaty.texts(),
            QStringList{QStringLiteral("Nie można zrealizować dostawy z niezatwierdzonego dokumentu zamówienia.")});
        EXPECT_EQ(slot(k, zd), 0) << k;
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Dokument nie może zostać przetworzony ponieważ nie został importowany"));
    }
    EXPECT_EQ(status(zd), QStringLiteral("1"));
    EXPECT_EQ(dostawa, 0);
}

TEST_F(Wymiana, PrzetwarzanieDostawyIWydania)
{
    const QString prd = ord_test::produkt();
    const QString zd = zamowienie("ZD", 2);
    ord_test::linia(zd, prd, 5);
    wierszZamowienia(zd, prd, "2", "PRZYJECIE");

    // The form cancelled: its result, the status unchanged.
    wynikFormularza = -3;
    EXPECT_EQ(slot(sloty::zew::kPrzetwarzajDaneKolektoraPrzyjecie, zd), -3);
    EXPECT_EQ(status(zd), QStringLiteral("2"));
    EXPECT_EQ(wartosciDostawy[QStringLiteral("FK_DKM")],
              wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'")));
    EXPECT_EQ(wartosciDostawy[QStringLiteral("FK_KNT2_")], wartosciDostawy[QStringLiteral("FK_KNT")]);

    // The delivery's items left unconfirmed: the delivery deleted, the rows usable again.
    wynikFormularza = 1;
    dew.wynikEdycji = 0;
    EXPECT_EQ(slot(sloty::zew::kPrzetwarzajDaneKolektoraPrzyjecie, zd), 0);
    ASSERT_GT(dostawa, 0);
    EXPECT_EQ(dew.usuniete, QStringList{QString::number(dostawa)});
    EXPECT_EQ(status(zd), QStringLiteral("2"));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_KOLEKTOR WHERE ILOSC_WYKORZYSTANA <> 0 AND FK_DEW = ")
               + zd),
        0);

    // Confirmed: a delivery of the rows at the order's price, status 3.
    dew.wynikEdycji = 1;
    const int wynik = slot(sloty::zew::kPrzetwarzajDaneKolektoraPrzyjecie, zd);
    EXPECT_EQ(wynik, dostawa);
    EXPECT_EQ(status(zd), QStringLiteral("3"));
    EXPECT_EQ(dew.edytowane.back(), dostawa);
    EXPECT_EQ(dew.parametryEdycji[QStringLiteral("TYLKO_POZYCJE")], QStringLiteral("1"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(CAST(ILOSC AS NUMERIC(18,4)) || '@' || CENA_WALUTA) FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                          .arg(dostawa)),
              QStringLiteral("2.0000@10.0000"));
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();

    EXPECT_EQ(liczba(QStringLiteral("SELECT SUM(ILOSC_WYKORZYSTANA) FROM DOKUMENTY_KOLEKTOR WHERE FK_DEW = ") + zd), 2);

    // A customer order's issue: refused by the procedure (no row left to issue) and rolled back,
    // then issued from its row.
    const QString zo = zamowienie("ZO", 2);
    ord_test::linia(zo, prd, 1);
    EXPECT_LT(slot(sloty::zew::kPrzetwarzajDaneKolektoraWydanie, zo), 0);
    EXPECT_EQ(status(zo), QStringLiteral("2"));
    wierszZamowienia(zo, prd, "1", "WYDANIE");
    komunikaty.clear();
    EXPECT_EQ(slot(sloty::zew::kPrzetwarzajDaneKolektoraWydanie, zo), 1);
    EXPECT_EQ(status(zo), QStringLiteral("3"));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND RODZAJ_POWIAZANIA = 2")
                   .arg(zo)),
        1);
}

}   // namespace

namespace {

// The collector states of a supplier order walked through the file and the simulator: sent (1),
// worked on a device and imported (2), processed into a delivery (3), sent again with only what is
// still open (1).
TEST_F(Wymiana, StanyKolektoraOdWyslaniaDoPonownegoWyslania)
{
    const QString prd = ord_test::produkt();
    const QString zd = zamowienie("ZD");
    kierunek(zd, 1);
    const QString a = pozycja(zd, "5", "5", "1", "1", "5", "0");
    const QString b = pozycja(zd, "3", "3", "1", "1", "3", "0");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_PRD = %1 WHERE FK_DEW = %2").arg(prd, zd));
    EXPECT_GT(wyslij(zd), 0);
    EXPECT_EQ(status(zd), QStringLiteral("1"));
    plik.uruchomKolejke();
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("FK_DEW = ") + zd), 2);

    // An operator receives item a on a device.
    TOperacja o = urzadzenia(zd, QStringLiteral("APP-S") + zd, prd);
    o.ilosc = o.iloscJm = QStringLiteral("5");
    plik.zarejestruj(o);
    EXPECT_EQ(slot(sloty::zew::kImportujZKolektora, zd), 1);
    EXPECT_EQ(status(zd), QStringLiteral("2"));
    plik.uruchomKolejke();
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_EWIDENCJA")), 0);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE")), 0);

    EXPECT_GT(slot(sloty::zew::kPrzetwarzajDaneKolektoraPrzyjecie, zd), 0);
    EXPECT_EQ(status(zd), QStringLiteral("3"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(dostawa)), 1);

    // Item a realised: only b goes out again.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = 5 WHERE ID = ") + a);
    EXPECT_GT(wyslij(zd), 0);
    EXPECT_EQ(status(zd), QStringLiteral("1"));
    plik.uruchomKolejke();
    EXPECT_EQ(naKolektorze(a), QStringLiteral("brak"));
    EXPECT_EQ(naKolektorze(b), QStringLiteral("3/3"));
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("ID = ") + zd), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace
