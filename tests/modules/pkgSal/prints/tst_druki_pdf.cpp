// SPDX-License-Identifier: GPL-3.0-or-later
// The sales prints end to end on documents of the test database: each opened through its opener
// with the template group its caller gives (or its own), exported to PDF through the group's default
// template and read back with pdftotext.

#include "DrukiSprzedazyTest.h"

#include <QRegularExpression>

namespace {

using namespace sal_test;

// A product of its own with the code's prefix; its code.
QString produkt(const char *przedrostek)
{
    const int id = klucz("G_PRD_ID");
    const QString kod = QLatin1String(przedrostek) + QString::number(id);
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, '%2', 'Wyrób %2')").arg(id).arg(kod));
    return kod;
}

// A line of the product on the document; its key.
int linia(int dew, const QString &kod, int lp, const char *ilosc, const char *cena, int svt)
{
    const int id = klucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, LP) SELECT %1, %2, ID, %3, KOD, NAZWA, %4, %4, %5, %6 FROM PRODUKTY "
                           "WHERE KOD = '%7'")
                .arg(id)
                .arg(dew)
                .arg(svt)
                .arg(QLatin1String(ilosc), QLatin1String(cena))
                .arg(lp)
                .arg(kod));
    return id;
}

// A batch of the line's product with the number, issued on the line.
void partia(int linia, const QString &numer)
{
    const int id = klucz("G_PRT_ID");
    wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, NUMER_PARTII) SELECT %1, FK_PRD, '%2' FROM "
                           "DOKUMENTY_POZYCJE WHERE ID = %3")
                .arg(id)
                .arg(numer)
                .arg(linia));
    wykonaj(QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC, AUTOMAT) SELECT NEXT VALUE FOR "
                           "G_PDPZ_ID, %1, ID, ILOSC, 0 FROM DOKUMENTY_POZYCJE WHERE ID = %2")
                .arg(id)
                .arg(linia));
}

void ustaw(int dew, const QString &przypisania)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET %1 WHERE ID = %2").arg(przypisania).arg(dew));
}

void przelicz(int dew)
{
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_WARTOSC(%1)").arg(dew));
}

QString pole(int dew, const char *kolumna)
{
    return wartoscZBazy(
               QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(QLatin1String(kolumna)).arg(dew))
        .toString();
}

void zawiera(const QString &tekst, std::initializer_list<QString> jest, std::initializer_list<QString> nie = {})
{
    for (const QString &j : jest)
        EXPECT_TRUE(tekst.contains(j)) << j.toStdString() << "\n" << tekst.toStdString();
    for (const QString &n : nie)
        EXPECT_FALSE(tekst.contains(n)) << n.toStdString();
}

// An invoice in euro prints its rate with the rate's day and table, and the VAT table of amounts in
// złoty says so; an invoice in złoty names no rate.
TEST_F(DrukiSprzedazy, FakturaWWalucieZKursemITabelaVatPln)
{
    const QString a = produkt("PDFE");
    const int eur = dokument("FA", 2), pln = dokument("FA", 2);
    ustaw(eur,
          QStringLiteral("FK_WLT = 2, KWL_KURS = 4.3125, KWL_Z_DNIA = '2026-12-08', "
                         "KWL_NUMER_TABELI = '236/A/NBP/2026'"));
    for (const int dew : {eur, pln}) {
        linia(dew, a, 1, "1", "100", 1);
        przelicz(dew);
    }
    const QString w = tekstWydruku("PI_DEWSPR", eur, {{"_@WSC_GRUPA", "13"}}).simplified();
    // 100 EUR at 23 % in złoty: 431,25 net.
    zawiera(w,
            {QStringLiteral("Kurs EUR: 4,3125 PLN z dnia 2026-12-08"),
             QStringLiteral("Waluta: EUR Tabela kursów: 236/A/NBP/2026"), QStringLiteral("Według stawek VAT (PLN)"),
             QStringLiteral("431,25")});
    const QString z = tekstWydruku("PI_DEWSPR", pln, {{"_@WSC_GRUPA", "13"}}).simplified();
    zawiera(z, {QStringLiteral("Według stawek VAT (PLN)")}, {QStringLiteral("Kurs "), QStringLiteral("Tabela kursów")});
}

// An approved invoice with two rates and two lines whose batches went out on its issue: the number,
// both lines and batches, the VAT table, the total in words, the original mark, the issue document
// and the customer's own number of the order behind the issue; a copy and a duplicate marked so.
TEST_F(DrukiSprzedazy, FakturaDoPdf)
{
    const QString a = produkt("PDFA"), b = produkt("PDFB");
    const int fa = dokument("FA", 2), wz = dokument("WZ", 2), zo = dokument("ZO", 2);
    ustaw(fa, QStringLiteral("KNT_NAZWA = 'Odbiorca Próbny'"));
    ustaw(zo, QStringLiteral("DOKUMENT_KOD = 'KL/2025/77'"));
    linia(fa, a, 1, "2", "100", 1);
    linia(fa, b, 2, "1", "50", 2);
    const QString s = QString::number(fa);
    partia(linia(wz, a, 1, "2", "100", 1), QStringLiteral("PA-") + s);
    partia(linia(wz, b, 2, "1", "50", 2), QStringLiteral("PB-") + s);
    polacz(wz, fa, 1);
    polacz(zo, wz, 2);
    przelicz(fa);

    const QString t = tekstWydruku("PI_DEWSPR", fa, {{"_@WSC_GRUPA", "13"}, {"ORYGINAL_KOPIA", "O"}});
    zawiera(t,
            {QStringLiteral("Faktura VAT nr S/") + s, a, b, QStringLiteral("PA-") + s, QStringLiteral("PB-") + s,
             QStringLiteral("Odbiorca Próbny"), QStringLiteral("ORYGINAŁ"), QStringLiteral("23%"), QStringLiteral("8%"),
             QStringLiteral("Razem netto: 250,00"), QStringLiteral("VAT: 50,00"), QStringLiteral("300,00"),
             QStringLiteral("trzysta"), pole(wz, "KOD"), QStringLiteral("KL/2025/77")},
            {QStringLiteral("KOPIA"), QStringLiteral("DUPLIKAT")});
    // The VAT table: a row per rate with its net, VAT and gross.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("23%\\s+200,00\\s+46,00\\s+246,00")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("8%\\s+50,00\\s+4,00\\s+54,00")))) << t.toStdString();

    const QString kopia = tekstWydruku(
        "PI_DEWSPR", fa, {{"_@WSC_GRUPA", "13"}, {"ORYGINAL_KOPIA", "K"}, {"DATA_DUPLIKATU", "2025-05-06"}});
    zawiera(kopia, {QStringLiteral("KOPIA"), QStringLiteral("DUPLIKAT z dnia 2025-05-06"), a},
            {QStringLiteral("ORYGINAŁ")});
}

// A receipt prints with group 14 through its template; a final invoice with group 26 lists the
// order's advance invoices.
TEST_F(DrukiSprzedazy, ParagonIFakturaKoncowaDoPdf)
{
    const QString a = produkt("PARA");
    const int pa = dokument("PA", 2);
    linia(pa, a, 1, "1", "10", 1);
    przelicz(pa);
    const QString t = tekstWydruku("PI_DEWSPR", pa, {{"_@WSC_GRUPA", "14"}});
    EXPECT_EQ(AppLog::vynValue(&m_params, QStringLiteral("_@WSC_GRUPA")), u"14");
    zawiera(t, {QStringLiteral("Paragon nr S/%1").arg(pa), a, QStringLiteral("12,30")});

    const int zo = dokument("ZO", 2), fza = dokument("FZA", 2), koncowa = dokument("FA", 2);
    ustaw(fza, QStringLiteral("KOD = 'ZAL/KONC/%1'").arg(fza));
    linia(fza, a, 1, "1", "123", 1);   // an advance line's price is its gross advance
    przelicz(fza);
    linia(koncowa, a, 1, "1", "300", 1);
    przelicz(koncowa);
    polacz(zo, fza, 12);
    polacz(zo, koncowa, 13);
    const QString k = tekstWydruku("PI_DEWSPR", koncowa, {{"_@WSC_GRUPA", "26"}});
    zawiera(k,
            {QStringLiteral("Faktura VAT nr S/%1").arg(koncowa), QStringLiteral("Faktury zaliczkowe"),
             QStringLiteral("ZAL/KONC/%1").arg(fza), QStringLiteral("123,00"), QStringLiteral("369,00")});
}

// A correction of an invoice: its own number and reason, the corrected invoice with its lines and the
// lines after the correction, its VAT table, the total in words.
TEST_F(DrukiSprzedazy, KorektaDoPdf)
{
    const QString a = produkt("KORA");
    const int fa = dokument("FA", 2), kfa = dokument("KFA", 2);
    ustaw(kfa, QStringLiteral("TYTUL_KOREKTY = 'Zwrot części towaru'"));
    linia(fa, a, 1, "5", "20", 1);
    linia(kfa, a, 1, "3", "20", 1);
    polacz(fa, kfa, 5);
    przelicz(fa);
    przelicz(kfa);
    const QString t = tekstWydruku("PI_DEWFAK", kfa, {{"ORYGINAL_KOPIA", "O"}});
    EXPECT_EQ(AppLog::vynValue(&m_params, QStringLiteral("_@WSC_GRUPA")), u"15");
    zawiera(t,
            {QStringLiteral("Faktura korygująca nr S/%1").arg(kfa), QStringLiteral("Zwrot części towaru"),
             QStringLiteral("S/%1").arg(fa), QStringLiteral("Przed korektą"), QStringLiteral("Po korekcie"),
             QStringLiteral("100,00"), QStringLiteral("60,00"), QStringLiteral("ORYGINAŁ"), QStringLiteral("Słownie")});
    EXPECT_EQ(t.count(QStringLiteral("Wyrób ") + a), 2) << t.toStdString();
}

// An advance invoice: its number and the date of the advance, the order it belongs to with the
// customer's number, the earlier advance of the order, the advance's lines and VAT table.
TEST_F(DrukiSprzedazy, FakturaZaliczkowaDoPdf)
{
    const QString a = produkt("ZALA");
    const int zo = dokument("ZO", 2), pierwsza = dokument("FZA", 2), druga = dokument("FZA", 2);
    ustaw(zo, QStringLiteral("DOKUMENT_KOD = 'KL/ZAL/%1'").arg(zo));
    ustaw(pierwsza, QStringLiteral("KOD = 'ZAL/1/%1', DATA_WYSTAWIENIA = CURRENT_DATE - 3").arg(pierwsza));
    linia(zo, a, 1, "4", "100", 1);
    for (const int fza : {pierwsza, druga}) {
        linia(fza, a, 1, "1", "123", 1);   // the gross advance, 100 net at 23%
        przelicz(fza);
        polacz(zo, fza, 12);
    }
    przelicz(zo);
    const QString t = tekstWydruku("PI_DEWFZA", druga, {{"ORYGINAL_KOPIA", "O"}});
    EXPECT_EQ(AppLog::vynValue(&m_params, QStringLiteral("_@WSC_GRUPA")), u"25");
    zawiera(t,
            {QStringLiteral("Faktura zaliczkowa nr S/%1").arg(druga), QStringLiteral("Data otrzymania zaliczki"),
             QStringLiteral("KL/ZAL/%1").arg(zo), pole(zo, "KOD"), QStringLiteral("ZAL/1/%1").arg(pierwsza), a,
             QStringLiteral("ORYGINAŁ"), QStringLiteral("sto dwadzieścia trzy")});
    // The first advance lists no earlier one.
    const QString p = tekstWydruku("PI_DEWFZA", pierwsza);
    EXPECT_FALSE(p.contains(QStringLiteral("Wcześniejsze faktury zaliczkowe"))) << p.toStdString();
}

}   // namespace
