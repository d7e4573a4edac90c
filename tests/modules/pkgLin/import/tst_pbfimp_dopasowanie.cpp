// SPDX-License-Identifier: GPL-3.0-or-later
// The database's matching of imported receipt lines to products and units and their move into a
// document's receipt lines, run as the import logic runs them (stored-procedure calls of the
// application's connection), rows read back through the test's own connection.

#include "ImpTestSupport.h"
#include "uAppLog.h"

using namespace lin_test;

namespace {

// A unit of its own: code U<id>, the given symbol.
QString jednostka(const QString &symbol)
{
    const QString id = nastepny("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'U%1', '%2')").arg(id, symbol));
    return id;
}

// A staging row of the user and login; returns its key.
QString wiersz(int sesja, int lp, const QString &kod, const QString &kreskowy, const QString &uDostawcy,
               const QString &jm, const QString &ilosc, const QString &cena, int uzt = 1)
{
    const QString id = nastepny("G_PBFIMP_ID");
    wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, SESJA, LP, KOD, KOD_KRESKOWY, "
                           "KOD_U_DOSTAWCY, JM, ILOSC, CENA_ZAKUPU) VALUES (%1, %2, %3, %4, '%5', '%6', '%7', "
                           "'%8', %9, %10)")
                .arg(id)
                .arg(uzt)
                .arg(sesja)
                .arg(lp)
                .arg(kod, kreskowy, uDostawcy, jm, ilosc, cena));
    return id;
}

int dopasuj(int uzt, int sesja, const QString &dew)
{
    TAppMapa we{{QStringLiteral("PI_UZT_ID"), QString::number(uzt)},
                {QStringLiteral("PI_SESJA"), QString::number(sesja)},
                {QStringLiteral("PI_FK_DEW"), dew},
                {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    TAppMapa wy;
    return AppLog::SPExecute(IDX("SPI_P_DOPASUJ_KLUCZE_PRD_JM"), &we, &wy);
}

int znajdz(const QString &id)
{
    TAppMapa we{{QStringLiteral("PI_ID"), id}, {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    TAppMapa wy;
    return AppLog::SPExecute(IDX("SPI_P_ZNAJDZ_KLUCZE_PRD_JM"), &we, &wy);
}

int nowaSesja()
{
    return nastepny("G_PBFIMP_ID").toInt() + 100000;
}

// Products of a document's contractor 1: base unit with a symbol of its own, a package of 10 among
// its units, a carton of 24 as its unit of delivery from contractor 1.
struct Asortyment
{
    Asortyment()
    {
        baza = jednostka(QStringLiteral("sz%1").arg(nastepny("G_JM_ID")));
        opakowanie = jednostka(QStringLiteral("op%1").arg(baza));
        karton = jednostka(QStringLiteral("kr%1").arg(baza));
        for (QString *p : {&a, &b, &c, &d1, &d2}) {
            *p = produkt();
            wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1 WHERE ID = %2").arg(baza, *p));
        }
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET KOD_KRESKOWY = 'K%1' WHERE ID = %1").arg(b));
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET KOD = 'D%1' WHERE ID IN (%1, %2)").arg(d1, d2));
        wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK) "
                               "VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, 10, 1)")
                    .arg(opakowanie, a));
        wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY, FK_K2P_JM, "
                               "JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK) "
                               "VALUES (NEXT VALUE FOR G_KNT2PRD_ID, %1, 1, 'DOST-%1', %2, 24, 1)")
                    .arg(c, karton));
        // the retail contractor's own code for product a
        wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) "
                               "VALUES (NEXT VALUE FOR G_KNT2PRD_ID, %1, 3, 'DOST-%1')")
                    .arg(a));
    }
    QString symbol(const QString &jm) const { return tekst(QStringLiteral("SELECT SYMBOL FROM JM WHERE ID = ") + jm); }
    QString kod(const QString &prd) const
    {
        return tekst(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    }
    QString baza, opakowanie, karton;
    QString a, b, c, d1, d2;
};

TEST_F(Linie, DopasowanieStatusyWierszyINicNiePrzeniesioneGdyBrak)
{
    const Asortyment s;
    const QString dew = dokument(1);
    const int sesja = nowaSesja();
    // Codes of Polish letters written in the other letter case; e's code begins e0's.
    const QString e = produkt();
    const QString e0 = produkt();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1, KOD = 'ŻÓŁW-%2' WHERE ID = %2").arg(s.baza, e));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1, KOD = 'ŻÓŁW-%2' || '0' WHERE ID = %3").arg(s.baza, e, e0));
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) "
                           "VALUES (NEXT VALUE FOR G_KNT2PRD_ID, %1, 1, 'ĄĘ-%1')")
                .arg(e0));
    struct Przypadek
    {
        QString kod, kreskowy, uDostawcy, jm, ilosc;
        int status;
        QString produkt, fkJm;
    };
    const Przypadek przypadki[] = {
        // by code, letter case ignored, the base unit's symbol in upper case
        {s.kod(s.a).toLower(), "", "", s.symbol(s.baza).toUpper(), "2", 1, s.a, s.baza},
        // by barcode when the code is empty; a unit of blanks names the base unit
        {"", QStringLiteral("k%1").arg(s.b), "", " ", "3", 1, s.b, s.baza},
        // by the supplier's code of the document's contractor, in its unit of delivery
        {"", "", QStringLiteral("dost-%1").arg(s.c), s.symbol(s.karton), "1", 1, s.c, s.karton},
        // an unknown code falls back on the barcode
        {"NIE-MA-TAKIEGO", QStringLiteral("K%1").arg(s.b), "", "", "1", 1, s.b, s.baza},
        // one of the product's own units
        {s.kod(s.a), "", "", s.symbol(s.opakowanie), "4", 1, s.a, s.opakowanie},
        {s.kod(s.d1), "", "", "", "1", -2, "", ""},
        {"NIE-MA-TAKIEGO", "", "", "", "1", -1, "", ""},
        // the supplier's code of another contractor's link is not the document's contractor's
        {"", "", QStringLiteral("DOST-%1").arg(s.a), "", "1", -1, "", ""},
        {s.kod(s.a), "", "", "xx", "1", -3, s.a, ""},
        // the carton is a unit of delivery of product c, not of product a
        {s.kod(s.a), "", "", s.symbol(s.karton), "1", -3, s.a, ""},
        {s.kod(s.a), "", "", "", "0", -4, s.a, s.baza},
        // letter case ignored for Polish letters too; a code is never matched by its beginning
        {QStringLiteral("żółw-%1").arg(e), "", "", "", "1", 1, e, s.baza},
        {"żółw-", "", "", "", "1", -1, "", ""},
        {"", "", QStringLiteral("ąę-%1").arg(e0), "", "1", 1, e0, s.baza},
    };
    QStringList ids;
    int lp = 0;
    for (const Przypadek &p : przypadki)
        ids << wiersz(sesja, ++lp, p.kod, p.kreskowy, p.uDostawcy, p.jm, p.ilosc, "5");
    const QString inny = wiersz(sesja + 1, 1, s.kod(s.a), "", "", "", "1", "5");
    const QString obcy = wiersz(sesja, 1, s.kod(s.a), "", "", "", "1", "5", 2);

    EXPECT_EQ(dopasuj(1, sesja, dew), 0);
    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(polePbfImp(ids[i], "STATUS").toInt(), przypadki[i].status);
        EXPECT_EQ(polePbfImp(ids[i], "FK_PRD"), przypadki[i].produkt);
        EXPECT_EQ(polePbfImp(ids[i], "FK_JM"), przypadki[i].fkJm);
    }
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = " + dew), "0");
    // Rows of another login or user are left as imported.
    for (const QString &id : {inny, obcy}) {
        EXPECT_EQ(polePbfImp(id, "STATUS"), "-1");
        EXPECT_EQ(polePbfImp(id, "FK_PRD"), "");
    }
}

TEST_F(Linie, DopasowaniePrzenosiWszystkieWierszeWKolejnosciLp)
{
    const Asortyment s;
    const QString dew = dokument(1);
    const QString wczesniejsza = linia(dew, s.b, "1");
    const int sesja = nowaSesja();
    // Sheet order differs from LP order: the lines follow LP.
    const QString w2 = wiersz(sesja, 2, s.kod(s.a), "", "", s.symbol(s.opakowanie), "3", "40");
    const QString w1 = wiersz(sesja, 1, "", "", QStringLiteral("DOST-%1").arg(s.c), s.symbol(s.karton), "2", "48");
    const QString w3 = wiersz(sesja, 3, s.kod(s.b), "", "", "", "1.5", "7.25");
    Q_UNUSED(w1);
    Q_UNUSED(w2);
    Q_UNUSED(w3);
    const QString inny = wiersz(sesja + 1, 1, s.kod(s.a), "", "", "", "1", "5");

    EXPECT_EQ(dopasuj(1, sesja, dew), 3);
    const auto linie = [&](const char *kolumny) {
        return tekst(QStringLiteral("SELECT LIST(W, '|') FROM (SELECT %1 AS W FROM PRZYCHODY_BUFOR WHERE FK_DEW = %2 "
                                    "AND ID <> %3 ORDER BY LP)")
                         .arg(QLatin1String(kolumny), dew, wczesniejsza));
    };
    EXPECT_EQ(linie("FK_PRD"), QStringList({s.c, s.a, s.b}).join('|'));
    EXPECT_EQ(linie("LP"), "2|3|4");
    EXPECT_EQ(linie("CAST(ILOSC_JM AS VARCHAR(20)) || '/' || CAST(ILOSC AS VARCHAR(20))"),
              "2.0000/48.0000|3.0000/30.0000|1.5000/1.5000");
    EXPECT_EQ(linie("CAST(CENA_ZAKUPU_JM AS VARCHAR(20)) || '/' || CAST(CENA_ZAKUPU AS VARCHAR(20))"),
              "48.0000/2.0000|40.0000/4.0000|7.2500/7.2500");
    EXPECT_EQ(
        linie("JM_KOD || '/' || JM_BAZOWA_KOD"),
        QStringList({"U" + s.karton + "/U" + s.baza, "U" + s.opakowanie + "/U" + s.baza, "U" + s.baza + "/U" + s.baza})
            .join('|'));
    EXPECT_EQ(linie("PRD_KOD"), QStringList({s.kod(s.c), s.kod(s.a), s.kod(s.b)}).join('|'));
    // The earlier line stays, the carried staging rows are gone, the other login's row stays.
    EXPECT_EQ(tekst("SELECT LP FROM PRZYCHODY_BUFOR WHERE ID = " + wczesniejsza), "1");
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT WHERE SESJA = %1").arg(sesja)), "0");
    EXPECT_EQ(polePbfImp(inny, "STATUS"), "-1");
    // A second move adds nothing.
    EXPECT_EQ(dopasuj(1, sesja, dew), 0);
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = " + dew), "4");
}

TEST_F(Linie, DopasowanieOdmawiaDlaDokumentu)
{
    const Asortyment s;
    const int sesja = nowaSesja();
    const QString id = wiersz(sesja, 1, s.kod(s.a), "", "", "", "1", "5");
    // An approved document (inserted as such, which the status rules allow).
    const QString szkic = dokument(1);
    const QString zatwierdzony = nastepny("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, STATUS) SELECT %1, 'Z/%1', FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, 2 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2")
                .arg(zatwierdzony, szkic));
    EXPECT_EQ(dopasuj(1, sesja, zatwierdzony), -111);
    EXPECT_EQ(dopasuj(1, sesja, "999999"), -911);
    EXPECT_EQ(dopasuj(1, sesja, "0"), -911);
    // Nothing was written to the row.
    EXPECT_EQ(polePbfImp(id, "STATUS"), "-1");
    EXPECT_EQ(polePbfImp(id, "FK_PRD"), "");
}

TEST_F(Linie, ZnajdzKluczeWierszaZProduktem)
{
    const Asortyment s;
    const int sesja = nowaSesja();
    struct Przypadek
    {
        QString produkt, dostawca, jm, ilosc;
        int wynik, status;
        QString fkJm;
    };
    const Przypadek przypadki[] = {
        {s.a, "", s.symbol(s.opakowanie), "1", 1, 1, s.opakowanie},
        // the unit of delivery counts for the row's supplier
        {s.c, "1", s.symbol(s.karton), "1", 1, 1, s.karton},
        // Left unmatched, the row keeps the hand match's status: the caller rolls a result of 0
        // back, and the next move writes the row's status (-4 below).
        {s.c, "", s.symbol(s.karton), "1", 0, -3, ""},
        {s.a, "", "", "0", 0, -3, ""},
        // no product yet: nothing changes
        {"", "", "", "1", 0, -1, ""},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.produkt.toStdString() + " " + p.jm.toStdString());
        const QString id = wiersz(sesja, 1, "", "", "", p.jm, p.ilosc, "5");
        wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR_IMPORT SET FK_PRD = %1, FK_KNT_DOSTAWCA = %2, STATUS = -3 "
                               "WHERE ID = %3")
                    .arg(p.produkt.isEmpty() ? "NULL" : p.produkt, p.dostawca.isEmpty() ? "NULL" : p.dostawca, id));
        if (p.produkt.isEmpty())
            wykonaj("UPDATE PRZYCHODY_BUFOR_IMPORT SET STATUS = -1 WHERE ID = " + id);
        EXPECT_EQ(znajdz(id), p.wynik);
        EXPECT_EQ(polePbfImp(id, "STATUS").toInt(), p.status);
        EXPECT_EQ(polePbfImp(id, "FK_JM"), p.fkJm);
    }
    EXPECT_EQ(znajdz("999999"), -1326);
}

// The unit an imported unit text names, by each source in its order: the product's own units, its
// base unit, its units of delivery for the first or second contractor before those for all.
TEST_F(Linie, JednostkaZTekstuWKolejnosciZrodel)
{
    const Asortyment s;
    // c's carton for every contractor, 12 a carton, beside contractor 1's of 24
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY, FK_K2P_JM, "
                           "JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK) "
                           "VALUES (NEXT VALUE FOR G_KNT2PRD_ID, %1, NULL, 'WSZ-%1', %2, 12, 1)")
                .arg(s.c, s.karton));
    const struct
    {
        const char *nazwa;
        QString produkt, kontrahent, drugi, tekst, wynik;
    } przypadki[] = {
        {"own unit", s.a, "0", "0", s.symbol(s.opakowanie), s.opakowanie + "|10.0000"},
        {"base unit by its symbol", s.a, "0", "0", s.symbol(s.baza), s.baza + "|1.0000"},
        {"empty text names the base unit", s.a, "0", "0", "", s.baza + "|1.0000"},
        {"unknown symbol", s.a, "0", "0", "brak", "|"},
        {"delivery unit of the contractor", s.c, "1", "0", s.symbol(s.karton), s.karton + "|24.0000"},
        {"delivery unit of the second contractor", s.c, "0", "1", s.symbol(s.karton), s.karton + "|24.0000"},
        {"delivery unit for all", s.c, "2", "0", s.symbol(s.karton), s.karton + "|12.0000"},
        {"another product's delivery unit", s.b, "1", "0", s.symbol(s.karton), "|"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(PO_FK_JM, '') || '|' || COALESCE(PO_LICZNIK, '') FROM "
                                       "P_PBFIMP_JEDNOSTKA(%1, %2, %3, '%4')")
                            .arg(p.produkt, p.kontrahent, p.drugi, p.tekst)),
                  p.wynik);
    }
}

}   // namespace
