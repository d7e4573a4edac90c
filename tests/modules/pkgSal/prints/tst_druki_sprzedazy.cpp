// SPDX-License-Identifier: GPL-3.0-or-later
// The sales document print and the correction print: their data sets' report names checked as
// data, the template group each opens with, and a correction without a corrected document that
// still prints (exported to PDF).

#include "DrukiSprzedazyTest.h"

#include "ufrDewFakPrn.h"
#include "ufrDewFzaPrn.h"

#include <QRegularExpression>
#include <memory>

namespace {

using namespace sal_test;

// The procedure's box when the correction print finds no document corrected.
const QString kBrakKorygowanego = QStringLiteral("Nie odnaleziono korekty. [611]");

// The visible (or hidden) lines of a report-name list, hidden ones without their "-".
QStringList nazwy(const QString &aliasy, bool ukryte)
{
    QStringList wynik;
    for (const QString &l : aliasy.split(u'\n'))
        if (l.startsWith(u'-') == ukryte)
            wynik << (ukryte ? l.mid(1) : l);
    return wynik;
}

TEST_F(DrukiSprzedazy, NazwyZbiorowDanych)
{
    const struct
    {
        const char *zbior;
        QString aliasy;
        int widoczne;
        const char *pierwsza, *ostatnia, *ukryte;
    } zbiory[] = {
        {"dokument_specyfikacja", TfrDewSprPrn::AliasySpecyfikacji(), 35, "LP=lp",
         "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln", "ID=ID"},
        {"faktury_zaliczkowe", TfrDewSprPrn::AliasyFakturZaliczkowych(), 17, "DEW_KOD=numer",
         "DEW_KWL_NUMER_TABELI=waluta_nr_tabeli_nbp", "ID=ID"},
        {"partie_sprzedarz", TfrDewSprPrn::AliasyPartii(), 31, "ILOSC=ilosc", "RCP_KOD=receptura_kod",
         "ID=ID,FK_DEW=FK_DEW"},
        {"dokumenty_zamowienia", TfrDewSprPrn::AliasyZamowien(), 6, "KOD=numer_wlasny",
         "DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu", "ID=ID"},
        {"dokument_kwoty_pln_vat_pomniejszone", TfrDewSprPrn::AliasyVatPomniejszonego(), 4, "SVT_KOD=stawka_vat",
         "WARTOSC_BRUTTO=wartosc_brutto", "ID=ID"},
        {"dokument_korygowany_specyfikacja", TfrDewFakPrn::AliasyKorygowanegoSpecyfikacji(), 24, "LP=lp",
         "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln", "ID=ID"},
        {"dokument_specyfikacja zaliczki", TfrDewFzaPrn::AliasySpecyfikacji(), 31, "LP=lp",
         "ZALICZKA_PLN_BRUTTO=wartosc_brutto_zaliczki_w_pln", "ID=ID"},
        {"zamowienie", TfrDewFzaPrn::AliasyZamowienia(), 17, "DEW_KOD=numer",
         "DEW_KWL_NUMER_TABELI=waluta_nr_tabeli_nbp", "ID=ID"},
        {"zamowienie_kwoty_pln_wg_stawek_vat", TfrDewFzaPrn::AliasyKwotZamowienia(), 4, "SVT_KOD=stawka_vat",
         "WARTOSC_BRUTTO=wartosc_brutto", "ID=ID"},
        {"dokument_korygowany", TfrDewFakPrn::AliasyKorygowanego(), 4, "KOD=numer", "DATA_EWIDENCJI=data_sprzedazy",
         "ID=ID"},
    };
    for (const auto &z : zbiory) {
        SCOPED_TRACE(z.zbior);
        QStringList w = nazwy(z.aliasy, false);
        EXPECT_EQ(w.size(), z.widoczne);
        EXPECT_EQ(w.value(0), QLatin1String(z.pierwsza));
        EXPECT_EQ(w.value(w.size() - 1), QLatin1String(z.ostatnia));
        EXPECT_EQ(nazwy(z.aliasy, true).join(u','), QLatin1String(z.ukryte));
        EXPECT_EQ(w.removeDuplicates(), 0);
    }
    // The corrected items keep NUMERY_PARTII under its column name; the sales items rename it.
    EXPECT_FALSE(TfrDewFakPrn::AliasyKorygowanegoSpecyfikacji().contains(u"NUMERY_PARTII"));
    EXPECT_TRUE(nazwy(TfrDewSprPrn::AliasySpecyfikacji(), false).contains(u"NUMERY_PARTII=numery_partii"));

    // The header against the base's: the sale date, the price list, MASTER_ID hidden.
    const QStringList spr = TfrDewSprPrn::AliasyDokumentuSpr().split(u'\n');
    for (const char *jest : {"DEW_DATA_EWIDENCJI=data_sprzedazy", "CNN_KOD=cennik_kod", "-MASTER_ID=MASTER_ID"})
        EXPECT_TRUE(spr.contains(QLatin1String(jest))) << jest;
    EXPECT_EQ(spr.size(), TfrDokumentBazowyPrn::AliasyDokumentu().split(u'\n').size() + 1);
    // The advance invoice's: the date the advance came, the number hidden.
    const QStringList fza = TfrDewFzaPrn::AliasyDokumentuFza().split(u'\n');
    EXPECT_TRUE(fza.contains(u"DEW_DATA_EWIDENCJI=data_otrzymania_zaliczki"));
    EXPECT_EQ(fza.filter(QRegularExpression(QStringLiteral("^-DEW_NUMER="))).size(), 1);
    // The correction's: the reason added; delivery place, warehouse and price list under their column names.
    const QString fak = TfrDewFakPrn::AliasyDokumentuFak();
    EXPECT_TRUE(fak.split(u'\n').contains(u"DEW_TYTUL_KOREKTY=tytul_korekty"));
    EXPECT_TRUE(fak.split(u'\n').contains(u"DEW_DATA_EWIDENCJI=data_sprzedazy"));
    for (const char *nie : {"KNT_DOSTAWA_", "MGZ_KOD", "CNN_KOD"})
        EXPECT_FALSE(fak.contains(QLatin1String(nie))) << nie;
}

// The sales print opens with the group its caller names and sets none; the correction print takes
// "15" unless the caller named one; a correction without a corrected document still prints.
TEST_F(DrukiSprzedazy, GrupyIKorektaBezKorygowanego)
{
    const int fa = dokument("FA", 2);
    const struct
    {
        const char *wydruk;
        const char *dana;    // the caller's group, null for none
        const char *grupa;   // the group the print opened with, "" for none
    } przypadki[] = {
        {"PI_DEWSPR", "13", "13"},
        {"PI_DEWSPR", nullptr, ""},
        {"PI_DEWFAK", nullptr, "15"},
        {"PI_DEWFAK", "26", "26"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.wydruk) + " " + (p.dana ? p.dana : "-"));
        TAppMapa params;
        if (p.dana) {
            params[QStringLiteral("_@WSC_GRUPA")] = QLatin1String(p.dana);
        }
        // The correction print of a document that corrects none says so, and prints.
        if (QLatin1String(p.wydruk) == u"PI_DEWFAK")
            komunikaty.expect(kBrakKorygowanego);
        EXPECT_GT(drukuj(p.wydruk, fa, params), 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("_@WSC_GRUPA")), QLatin1String(p.grupa));
        EXPECT_TRUE(QFile::exists(m_pdf)) << m_pdf.toStdString();
    }
}

double liczbaDziesietna(const QString &sql)
{
    return wartoscZBazy(sql).toDouble();
}

// The column of every row of the query, joined by ",".
QString kolumna(const vyn::fb::FbQuery &q, const char *pole)
{
    QStringList wynik;
    const int i = q.fieldIndex(QLatin1String(pole));
    for (int r = 0; r < q.recordCount(); ++r)
        wynik << q.value(r, i).toString();
    return wynik.join(u',');
}

// An advance invoice of the order: the earlier ones by issue date, then number (the same date and a
// lower number counts as earlier), the order with its values; the order of another advance apart.
TEST_F(DrukiSprzedazy, FakturyZaliczkoweZamowienia)
{
    const int zo = dokument("ZO", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DOKUMENT_KOD = 'KL/ZAL' WHERE ID = %1").arg(zo));
    const struct
    {
        const char *kod, *data;
        int numer;
    } faktury[] = {{"Z/1", "2025-03-01", 5}, {"Z/2", "2025-03-02", 1}, {"Z/3", "2025-03-02", 3}};
    std::vector<int> id;
    for (const auto &f : faktury) {
        id.push_back(dokument("FZA", 1));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = '%1', DATA_WYSTAWIENIA = '%2', NUMER = %3 WHERE "
                               "ID = %4")
                    .arg(QLatin1String(f.kod), QLatin1String(f.data))
                    .arg(f.numer)
                    .arg(id.back()));
        polacz(zo, id.back(), 12);
    }
    // Another order's advance of an earlier date stays out.
    const int inne = dokument("ZO", 1), obca = dokument("FZA", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'OBCA', DATA_WYSTAWIENIA = '2025-01-01' WHERE ID = %1")
                .arg(obca));
    polacz(inne, obca, 12);

    const struct
    {
        int faktura;
        const char *wczesniejsze;
    } przypadki[] = {{0, ""}, {1, "Z/1"}, {2, "Z/1,Z/2"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.faktura);
        TAppMapa params, zmienne;
        TfrDewFzaPrn f(id[p.faktura], IDX("MI_DEWWDR"), QStringLiteral("FZA"), nullptr, &params, &zmienne);
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("_@WSC_GRUPA")), u"25");
        f.AfterCreate();
        EXPECT_EQ(kolumna(*f.iqFakturyZaliczkowe, "DEW_KOD"), QLatin1String(p.wczesniejsze));
        EXPECT_EQ(kolumna(*f.iqZamowienie, "ID"), QString::number(zo));
        EXPECT_EQ(kolumna(*f.iqZamowienie, "DEW_DOKUMENT_KOD"), u"KL/ZAL");
    }
}

// A final invoice (kind 13 from the order) lists the order's advance invoices by issue date and
// number, and the order in its orders; an invoice without that link neither.
TEST_F(DrukiSprzedazy, FakturaFinalnaZaliczkiZamowienia)
{
    const int zo = dokument("ZO", 1), koncowa = dokument("FA", 1), zwykla = dokument("FA", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DOKUMENT_KOD = 'KL/FIN' WHERE ID = %1").arg(zo));
    for (const auto &[kod, data] : {std::pair{"F/2", "2025-04-02"}, std::pair{"F/1", "2025-04-01"}}) {
        const int fza = dokument("FZA", 2);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = '%1', DATA_WYSTAWIENIA = '%2' WHERE ID = %3")
                    .arg(QLatin1String(kod), QLatin1String(data))
                    .arg(fza));
        polacz(zo, fza, 12);
    }
    polacz(zo, koncowa, 13);
    const struct
    {
        int faktura;
        const char *zaliczki, *zamowienia;
    } przypadki[] = {{koncowa, "F/1,F/2", "KL/FIN"}, {zwykla, "", ""}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.faktura);
        TAppMapa params, zmienne;
        TfrDewSprPrn f(p.faktura, IDX("MI_DEWWDR"), QStringLiteral("FA"), nullptr, &params, &zmienne);
        f.AfterCreate();
        EXPECT_EQ(kolumna(*f.iqFakturyZaliczkowe, "DEW_KOD"), QLatin1String(p.zaliczki));
        EXPECT_EQ(kolumna(*f.iqZamowienia, "DOKUMENT_KOD"), QLatin1String(p.zamowienia));
    }
}

// The VAT table of the sales, the advance and the correction print adds up to the document's values.
TEST_F(DrukiSprzedazy, TabelaVatSumujeSieDoWartosci)
{
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, 'VAT-A')"));
    for (const char *rodzaj : {"FA", "FZA", "KFA"}) {
        SCOPED_TRACE(rodzaj);
        const int dew = dokument(rodzaj, 1);
        for (const auto &[svt, cena] : {std::pair{1, "12.34"}, std::pair{2, "7.77"}, std::pair{1, "0.99"}}) {
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                   "ILOSC_JM, CENA_WALUTA) SELECT NEXT VALUE FOR G_DPZ_ID, %1, ID, %2, KOD, 3, 3, %3 "
                                   "FROM PRODUKTY WHERE KOD = 'VAT-A'")
                        .arg(dew)
                        .arg(svt)
                        .arg(QLatin1String(cena)));
        }
        wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_WARTOSC(%1)").arg(dew));
        TAppMapa params, zmienne;
        if (QLatin1String(rodzaj) == u"KFA")
            komunikaty.expect(kBrakKorygowanego);
        std::unique_ptr<TfrDokumentBazowyPrn> f;
        if (QLatin1String(rodzaj) == u"FA")
            f = std::make_unique<TfrDewSprPrn>(dew, IDX("MI_DEWWDR"), QStringLiteral("FA"), nullptr, &params, &zmienne);
        else if (QLatin1String(rodzaj) == u"KFA")
            f = std::make_unique<TfrDewFakPrn>(dew, IDX("MI_DEWWDR"), QStringLiteral("KFA"), nullptr, &params,
                                               &zmienne);
        else
            f = std::make_unique<TfrDewFzaPrn>(dew, IDX("MI_DEWWDR"), QStringLiteral("FZA"), nullptr, &params,
                                               &zmienne);
        f->AfterCreate();
        const vyn::fb::FbQuery &vat = *f->iqDkmVat;
        EXPECT_EQ(vat.recordCount(), 2);
        for (const char *pole : {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO"}) {
            SCOPED_TRACE(pole);
            double suma = 0;
            for (int r = 0; r < vat.recordCount(); ++r)
                suma += vat.value(r, vat.fieldIndex(QLatin1String(pole))).toDouble();
            EXPECT_NEAR(suma,
                        liczbaDziesietna(QStringLiteral("SELECT %1 FROM V_DOKUMENTY_WARTOSCI WHERE ID = %2")
                                             .arg(QLatin1String(pole))
                                             .arg(dew)),
                        1e-9);
            EXPECT_GT(suma, 0);
        }
    }
}

// Each preview refresh reads the items and the sold batches again through the two detail sources: a
// line with its batch added after the first preparation shows in the next, and in the one after.
TEST_F(DrukiSprzedazy, OdswiezeniePodgladuCzytaPozycjeOdNowa)
{
    const int fa = dokument("FA", 1);
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, 'ODS-A')"));
    const auto linia = [fa] {
        const int id = klucz("G_DPZ_ID"), prt = klucz("G_PRT_ID");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA) SELECT %1, %2, ID, 1, KOD, 1, 1, 10 FROM PRODUKTY WHERE KOD = 'ODS-A'")
                    .arg(id)
                    .arg(fa));
        wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, NUMER_PARTII) SELECT %1, FK_PRD, 'ODS-%1' "
                               "FROM DOKUMENTY_POZYCJE WHERE ID = %2")
                    .arg(prt)
                    .arg(id));
        wykonaj(QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC, AUTOMAT) VALUES (NEXT VALUE FOR "
                               "G_PDPZ_ID, %1, %2, 1, 0)")
                    .arg(prt)
                    .arg(id));
    };
    linia();
    TAppMapa params, zmienne;
    TfrDewSprPrn f(fa, IDX("MI_DEWWDR"), QStringLiteral("FA"), nullptr, &params, &zmienne);
    f.AfterCreate();
    EXPECT_EQ(f.iqSpecyfikacja->recordCount(), 1);
    EXPECT_EQ(f.iqPartie->recordCount(), 1);
    for (const int n : {2, 3}) {
        SCOPED_TRACE(n);
        linia();
        f.RefreshPreview();
        EXPECT_EQ(f.iqSpecyfikacja->recordCount(), n);
        EXPECT_EQ(f.iqPartie->recordCount(), n);
    }
}

// A correction lists the items of the document it corrects (found by the procedure, here through a
// kind-5 link) and that document's number; without a link neither, and the print still prepares.
TEST_F(DrukiSprzedazy, KorektaPozycjeKorygowanego)
{
    const int fa = dokument("FA", 2), kfa = dokument("KFA", 1), sama = dokument("KFA", 1);
    for (const char *kod : {"KOR-A", "KOR-B"}) {
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, '%1')")
                    .arg(QLatin1String(kod)));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA) SELECT NEXT VALUE FOR G_DPZ_ID, %1, ID, 1, KOD, 2, 2, 10 FROM PRODUKTY "
                               "WHERE KOD = '%2'")
                    .arg(fa)
                    .arg(QLatin1String(kod)));
    }
    polacz(fa, kfa, 5);
    const struct
    {
        int korekta;
        QString pozycje, korygowany;
    } przypadki[] = {{kfa, QStringLiteral("KOR-A,KOR-B"), QStringLiteral("S/%1").arg(fa)}, {sama, {}, {}}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.korekta);
        TAppMapa params, zmienne;
        if (p.korygowany.isEmpty())
            komunikaty.expect(kBrakKorygowanego);
        TfrDewFakPrn f(p.korekta, IDX("MI_DEWWDR"), QStringLiteral("KFA"), nullptr, &params, &zmienne);
        f.AfterCreate();
        QStringList kody = kolumna(*f.iqKorygowanySpecyfikacja, "PRD_KOD").split(u',', Qt::SkipEmptyParts);
        kody.sort();
        EXPECT_EQ(kody.join(u','), p.pozycje);
        EXPECT_EQ(kolumna(*f.iqKorygowany, "KOD"), p.korygowany);
    }
}

}   // namespace
