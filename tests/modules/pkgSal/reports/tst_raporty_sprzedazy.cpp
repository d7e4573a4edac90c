// SPDX-License-Identifier: GPL-3.0-or-later
// The two period sales reports on documents of the test database: the rows each set of parameters
// and rights selects, the period text, the groups and their sums (read from the prepared pages and
// from the PDF), the margin and markup of zero sums, and expanding or collapsing the outer group.

#include "DrukiSprzedazyTest.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "Report.h"
#include "ufrDpzSprRaportDlg.h"
#include "ufrSprzedazOkresKntPrn.h"
#include "ufrSprzedazOkresPrn.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <memory>

namespace {

using namespace sal_test;

struct Dane
{
    int gpuA = 0, gpuB = 0;
    QString prdA, prdB;
    int kntX = 0, kntY = 0;
    // the documents: approved in the period, approved outside turnover, a draft, approved before
    int fa1 = 0, fa2 = 0, fa3 = 0, nieobrotowy = 0, szkic = 0, wczesniej = 0;
};

int kontrahent(const char *kod)
{
    const int id = klucz("G_KNT_ID");
    const QString wlasny = QLatin1String(kod) + QString::number(id);
    wykonaj(
        QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, '%2', 'Nabywca %2')").arg(id).arg(wlasny));
    return id;
}

int grupa(const char *kod)
{
    const int id = klucz("G_GPU_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, '%2')")
                .arg(id)
                .arg(QLatin1String(kod) + QString::number(id)));
    return id;
}

QString produktGrupy(const char *przedrostek, int gpu)
{
    const int id = klucz("G_PRD_ID");
    const QString kod = QLatin1String(przedrostek) + QString::number(id);
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPU) VALUES (%1, '%2', 'Wyrób %2', %3)")
                .arg(id)
                .arg(kod)
                .arg(gpu));
    return kod;
}

// A sales document of the kind, buyer, status and sale date with one line (quantity, net price,
// purchase price); its key.
int sprzedaz(const QString &rodzaj, int knt, int status, const char *data, const QString &prd, const char *ilosc,
             const char *cena, const char *zakup)
{
    const int id = klucz("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                           "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'R/%1', ID, 1, %2, 1, '%3', '%3', %4 "
                           "FROM DOKUMENTY WHERE KOD = '%5'")
                .arg(id)
                .arg(knt)
                .arg(QLatin1String(data))
                .arg(status)
                .arg(rodzaj));
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU, LP) SELECT NEXT VALUE FOR G_DPZ_ID, %1, ID, 1, KOD, %2, %2, %3, "
                           "%4, 1 FROM PRODUKTY WHERE KOD = '%5'")
                .arg(id)
                .arg(QLatin1String(ilosc), QLatin1String(cena), QLatin1String(zakup))
                .arg(prd));
    return id;
}

class RaportySprzedazy : public DrukiSprzedazy
{
protected:
    static void SetUpTestSuite()
    {
        DrukiSprzedazy::SetUpTestSuite();
        d.gpuA = grupa("GA");
        d.gpuB = grupa("GB");
        d.prdA = produktGrupy("RPA", d.gpuA);
        d.prdB = produktGrupy("RPB", d.gpuB);
        d.kntX = kontrahent("X");
        d.kntY = kontrahent("Y");
        // A kind of sales outside turnover.
        const QString poza = wartoscZBazy(QStringLiteral("SELECT FIRST 1 KOD FROM DOKUMENTY WHERE GRUPA = 1 AND "
                                                         "KIERUNEK = -1 AND KOREKTA = 0 AND KOD NOT IN ('FA', 'PA', "
                                                         "'FZA', 'DET') ORDER BY ID"))
                                 .toString();
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 1 WHERE KOD = '%1'").arg(poza));
        // Product A: X on the 1st, Y on the 2nd, X again on the 3rd (two inner groups of X).
        d.fa1 = sprzedaz(QStringLiteral("FA"), d.kntX, 2, "2001-02-01", d.prdA, "2", "100", "60");
        d.fa2 = sprzedaz(QStringLiteral("FA"), d.kntY, 2, "2001-02-02", d.prdA, "1", "50", "40");
        d.fa3 = sprzedaz(QStringLiteral("FA"), d.kntX, 2, "2001-02-03", d.prdA, "3", "10", "12");
        // Product B given away at cost 0: sales 0 and purchase 0.
        sprzedaz(QStringLiteral("FA"), d.kntY, 2, "2001-02-04", d.prdB, "1", "0", "0");
        d.nieobrotowy = sprzedaz(poza, d.kntX, 2, "2001-02-05", d.prdA, "1", "70", "10");
        d.szkic = sprzedaz(QStringLiteral("FA"), d.kntX, 1, "2001-02-06", d.prdA, "1", "80", "10");
        d.wczesniej = sprzedaz(QStringLiteral("FA"), d.kntX, 2, "2001-01-15", d.prdA, "1", "90", "10");
    }
    void TearDown() override { prawa(QStringLiteral("UPR_SPR_WSZ")); }

    // The report prepared from the parameters; the documents of its rows.
    template <class T>
    std::unique_ptr<T> raport(TAppMapa params)
    {
        m_parametry = std::move(params);
        auto r = std::make_unique<T>(0, IDX(std::is_same_v<T, TfrSprzedazOkresPrn> ? "MI_RPRSPRPRD" : "MI_RPRSPRKNT"),
                                     QStringLiteral("Raport"), nullptr, &m_parametry, &m_zmienne);
        r->AfterCreate();
        return r;
    }
    static QSet<int> dokumenty(const TxfrFRWydrukBazowyPrn &r)
    {
        QSet<int> w;
        const int i = r.iqMain->fieldIndex(QStringLiteral("FK_DEW"));
        for (int n = 0; n < r.iqMain->recordCount(); ++n)
            w << r.iqMain->value(n, i).toInt();
        return w;
    }
    static int d_grupa() { return d.gpuB; }
    static Dane d;
    TAppMapa m_parametry, m_zmienne;
};

Dane RaportySprzedazy::d;

// Which of the fixture's documents each set of parameters and rights reports.
TEST_F(RaportySprzedazy, WierszeWedlugParametrow)
{
    const auto g = [](int id) { return QString::number(id); };
    const struct
    {
        const char *opis;
        bool kontrahenci;
        TAppMapa params;
        const char *prawa;
        std::vector<int> sa, nie;
    } przypadki[] = {
        {"no dates",
         false,
         {{"FK_GPU", "0"}},
         "UPR_SPR_WSZ",
         {d.fa1, d.fa2, d.fa3, d.nieobrotowy, d.wczesniej},
         {d.szkic}},
        {"only DATA_OD",
         false,
         {{"FK_GPU", "0"}, {"DATA_OD", "2001-02-01"}},
         "UPR_SPR_WSZ",
         {d.fa1, d.fa2, d.fa3, d.nieobrotowy},
         {d.wczesniej, d.szkic}},
        {"both dates",
         false,
         {{"FK_GPU", "0"}, {"DATA_OD", "2001-02-02"}, {"DATA_DO", "2001-02-03"}},
         "UPR_SPR_WSZ",
         {d.fa2, d.fa3},
         {d.fa1, d.nieobrotowy, d.wczesniej, d.szkic}},
        {"a group", false, {{"FK_GPU", g(d.gpuB)}, {"DATA_OD", "2001-02-01"}}, "UPR_SPR_WSZ", {}, {d.fa1, d.fa2}},
        {"a group not a number",
         false,
         {{"FK_GPU", "1 OR 1=1"}, {"DATA_OD", "2001-02-01"}},
         "UPR_SPR_WSZ",
         {d.fa1},
         {}},
        {"without the right",
         false,
         {{"FK_GPU", "0"}, {"DATA_OD", "2001-02-01"}},
         "",
         {d.fa1, d.fa2, d.fa3},
         {d.nieobrotowy, d.szkic}},
        {"contractors ignore the group",
         true,
         {{"FK_GPU", g(d.gpuB)}, {"DATA_OD", "2001-02-01"}},
         "UPR_SPR_WSZ",
         {d.fa1, d.fa2, d.fa3},
         {d.szkic}},
        {"contractors without the right", true, {{"DATA_OD", "2001-02-01"}}, "", {d.fa1}, {d.nieobrotowy}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        prawa(QLatin1String(p.prawa));
        QSet<int> wiersze;
        if (p.kontrahenci)
            wiersze = dokumenty(*raport<TfrSprzedazOkresKntPrn>(p.params));
        else
            wiersze = dokumenty(*raport<TfrSprzedazOkresPrn>(p.params));
        for (const int id : p.sa)
            EXPECT_TRUE(wiersze.contains(id)) << id;
        for (const int id : p.nie)
            EXPECT_FALSE(wiersze.contains(id)) << id;
    }
    // A group's products only.
    prawa(QStringLiteral("UPR_SPR_WSZ"));
    const auto r = raport<TfrSprzedazOkresPrn>({{"FK_GPU", g(d.gpuB)}});
    const int kod = r->iqMain->fieldIndex(QStringLiteral("KOD"));
    ASSERT_GT(r->iqMain->recordCount(), 0);
    for (int n = 0; n < r->iqMain->recordCount(); ++n)
        EXPECT_EQ(r->iqMain->value(n, kod).toString(), d.prdB);
}

TEST_F(RaportySprzedazy, OkresRaportu)
{
    const auto r = raport<TfrSprzedazOkresPrn>({{"FK_GPU", "0"}});
    EXPECT_EQ(m_zmienne[QStringLiteral("OKRES_RAPORTU")], u"Za okres:   -   ");
    EXPECT_EQ(m_zmienne[QStringLiteral("TYP_RAPORTU")], u"RAPORT SPRZEDAŻY");
    raport<TfrSprzedazOkresKntPrn>({{"DATA_OD", "2001-02-01"}, {"DATA_DO", "2001-02-28"}});
    EXPECT_EQ(m_zmienne[QStringLiteral("OKRES_RAPORTU")], u"Za okres: 2001-02-01  -  2001-02-28 ");
}

// The product report of February: product A with the inner groups X, Y, X and its sums, product B
// with margin and markup 0 for its zero sums, the period's summary; exported to PDF.
TEST_F(RaportySprzedazy, GrupySumyIProcenty)
{
    TAppMapa params{{"FK_GPU", "0"}, {"DATA_OD", "2001-02-01"}, {"DATA_DO", "2001-02-04"}};
    const QString t = tekstWydruku("PI_SPROKR", 0, params, "MI_RPRSPRPRD");
    // Product A: X (2 x 100, cost 120), Y (1 x 50, cost 40), X (3 x 10, cost 36).
    EXPECT_EQ(t.count(QStringLiteral("RAZEM NABYWCA:")), 4) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("RAZEM ASORTYMENT:")), 2);
    const auto linia = [&t](const QString &wzor) { return t.contains(QRegularExpression(wzor)) ? 1 : 0; };
    // A's footer: quantity 6, purchase 196, sales 280, profit 84, margin 30, markup 42.86.
    EXPECT_EQ(linia(QStringLiteral("RAZEM ASORTYMENT:\\s+6\\s+196,00\\s+280,00\\s+84,00\\s+30,00\\s+42,86")), 1)
        << t.toStdString();
    // The third inner group: X on the 3rd, a loss of 6.
    EXPECT_EQ(linia(QStringLiteral("RAZEM NABYWCA:\\s+3\\s+36,00\\s+30,00\\s+-6,00\\s+-20,00\\s+-16,67")), 1);
    // B: nothing to divide by.
    EXPECT_EQ(linia(QStringLiteral("RAZEM ASORTYMENT:\\s+1\\s+0,00\\s+0,00\\s+0,00\\s+0,00\\s+0,00")), 1);
    EXPECT_FALSE(t.contains(u"nan") || t.contains(u"inf"));
    EXPECT_TRUE(t.contains(QStringLiteral("RAZEM SPRZEDAŻ W OKRESIE Za okres: 2001-02-01 - 2001-02-04")));
    EXPECT_EQ(linia(QStringLiteral("\\n\\s+7\\s+196,00\\s+280,00\\s+84,00\\s+30,00\\s+42,86")), 1);
    // Each product's header: its code and its own name.
    for (const QString &kod : {d.prdA, d.prdB})
        EXPECT_EQ(linia(kod + QStringLiteral("\\s+Wyrób ") + kod + u'\n'), 1) << kod.toStdString();

    // The contractor report: X with its two documents, then Y.
    const QString k = tekstWydruku("PI_SPROKRKNT", 0, params, "MI_RPRSPRKNT");
    EXPECT_EQ(k.count(QStringLiteral("RAZEM DOKUMENT:")), 4) << k.toStdString();
    EXPECT_EQ(k.count(QStringLiteral("RAZEM KONTRAHENT:")), 2);
    EXPECT_TRUE(k.contains(
        QRegularExpression(QStringLiteral("RAZEM KONTRAHENT:\\s+5,00\\s+156,00\\s+230,00\\s+74,00\\s+32,17\\s+47,44"))))
        << k.toStdString();
}

// A period without sales: both reports print their title and a summary of zeros, no group, no message.
TEST_F(RaportySprzedazy, OkresBezSprzedazy)
{
    const TAppMapa params{{"FK_GPU", "0"}, {"DATA_OD", "1990-01-01"}, {"DATA_DO", "1990-01-31"}};
    for (const auto &[wydruk, indeks] :
         {std::pair{"PI_SPROKR", "MI_RPRSPRPRD"}, std::pair{"PI_SPROKRKNT", "MI_RPRSPRKNT"}}) {
        SCOPED_TRACE(wydruk);
        const QString t = tekstWydruku(wydruk, 0, params, indeks);
        EXPECT_TRUE(t.contains(QStringLiteral("RAZEM SPRZEDAŻ W OKRESIE Za okres: 1990-01-01 - 1990-01-31")))
            << t.toStdString();
        EXPECT_FALSE(t.contains(u"RAZEM ASORTYMENT:") || t.contains(u"RAZEM KONTRAHENT:"));
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("0,00\\s+0,00\\s+0,00\\s+0,00\\s+0,00"))));
        EXPECT_FALSE(t.contains(u"nan") || t.contains(u"inf"));
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }
}

// "Rozwiń wszystko" and "Zwiń wszystko" set and clear the outer group's flag only.
TEST_F(RaportySprzedazy, RozwinIZwinZewnetrzna)
{
    const auto r = raport<TfrSprzedazOkresPrn>({{"FK_GPU", "0"}, {"DATA_OD", "2001-02-01"}});
    vyn::report::Design &d = r->frxReport1->design();
    const auto flagi = [&d] {
        return std::pair{d.band(QStringLiteral("GroupHeader1"))->expanded,
                         d.band(QStringLiteral("GroupHeader2"))->expanded};
    };
    EXPECT_EQ(flagi(), std::pair(true, true));
    r->Zwinwszystko1Click();
    EXPECT_EQ(flagi(), std::pair(false, true));
    r->Rozwinwszystko1Click();
    EXPECT_EQ(flagi(), std::pair(true, true));
}

// The options dialog: no dates, "Asortyment" (TYP "0") and every group (0, "WSZYSTKIE") at start;
// "Kontrahent" gives TYP "1" and hides the group row; a group chosen in the list of MI_GPU (opened
// for selection in a transaction, at the current group) shows its code and gives its id; clearing
// gives 0 again.
TEST_F(RaportySprzedazy, DialogOpcji)
{
    std::vector<TAppMapa> listy;
    int odpowiedz = 0;
    AppIF->ListWindows.InsOvr(IDX("MI_GPU"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
        EXPECT_TRUE(wybierz);
        listy.push_back(p ? *p : TAppMapa());
        return odpowiedz;
    });
    TxfrDialog::TMapa wartosci, params;
    TfrDpzSprRaportDlg d(&wartosci, &params, nullptr);
    d.Inicjalizuj();
    d.AfterCreate();
    const auto wartosc = [&d](const char *klucz) { return d.Kontrolki->GetValueFromControl(QLatin1String(klucz)); };
    EXPECT_EQ(d.stxTytul->text(), u" · RAPORT HANDLOWY · ");
    EXPECT_EQ(wartosc("DATA_OD"), QString());
    EXPECT_EQ(wartosc("DATA_DO"), QString());
    EXPECT_EQ(wartosc("TYP"), u"0");
    EXPECT_EQ(wartosc("FK_GPU"), u"0");
    EXPECT_EQ(d.edFk_Gpu->text(), u"WSZYSTKIE");
    EXPECT_EQ(d.cbTyp->value().toString(), u"Asortyment");
    EXPECT_FALSE(d.lciGpu->isHidden());
    zrzut(&d, "dpz_spr_raport_dlg");

    // The list's change as the user makes it: the value, then the handler.
    d.cbTyp->setValue(QStringLiteral("Kontrahent"));
    d.cbTypSelect();
    EXPECT_EQ(wartosc("TYP"), u"1");
    EXPECT_TRUE(d.lciGpu->isHidden());
    d.cbTyp->setValue(QStringLiteral("Asortyment"));
    d.cbTypSelect();
    EXPECT_EQ(wartosc("TYP"), u"0");
    EXPECT_FALSE(d.lciGpu->isHidden());

    odpowiedz = d_grupa();
    d.btGpuClick();
    ASSERT_EQ(listy.size(), 1u);
    EXPECT_EQ(AppLog::vynValue(&listy[0], QStringLiteral("_@TRANSACTION")), u"1");
    EXPECT_EQ(AppLog::vynValue(&listy[0], QStringLiteral("_@LOCATE")), u"0");
    EXPECT_EQ(wartosc("FK_GPU"), QString::number(odpowiedz));
    EXPECT_EQ(d.edFk_Gpu->text(), QStringLiteral("GB%1").arg(odpowiedz));
    // A list closed without a choice leaves the group; the picker's first button opens the list too.
    odpowiedz = 0;
    d.edFk_GpuPropertiesButtonClick(0);
    ASSERT_EQ(listy.size(), 2u);
    EXPECT_EQ(AppLog::vynValue(&listy[1], QStringLiteral("_@LOCATE")), QString::number(d_grupa()));
    EXPECT_EQ(wartosc("FK_GPU"), QString::number(d_grupa()));
    d.edFk_GpuPropertiesButtonClick(1);
    EXPECT_EQ(wartosc("FK_GPU"), u"0");
    EXPECT_EQ(d.edFk_Gpu->text(), u"WSZYSTKIE");
    AppIF->ListWindows.Del(IDX("MI_GPU"));
}

}   // namespace

// The product report's rows come by product code regardless of letter case, then by sale date,
// whatever the order the products and documents were made in.
TEST_F(RaportySprzedazy, WierszeWKolejnosciWydruku)
{
    const QString pozny = produktGrupy("RPZ", d.gpuA);
    const QString maly = produktGrupy("rpm", d.gpuA);
    const int pozniej = sprzedaz(QStringLiteral("FA"), d.kntX, 2, "2003-05-20", pozny, "1", "10", "5");
    const int wczesniej = sprzedaz(QStringLiteral("FA"), d.kntY, 2, "2003-05-10", pozny, "1", "10", "5");
    const int pierwszy = sprzedaz(QStringLiteral("FA"), d.kntX, 2, "2003-05-30", maly, "1", "10", "5");
    const auto r = raport<TfrSprzedazOkresPrn>({{"FK_GPU", "0"}, {"DATA_OD", "2003-05-01"}, {"DATA_DO", "2003-05-31"}});
    const int dokument = r->iqMain->fieldIndex(QStringLiteral("FK_DEW"));
    const int nazwa = r->iqMain->fieldIndex(QStringLiteral("NAZWA"));
    const int kod = r->iqMain->fieldIndex(QStringLiteral("KOD"));
    QList<int> kolejnosc;
    for (int n = 0; n < r->iqMain->recordCount(); ++n) {
        kolejnosc << r->iqMain->value(n, dokument).toInt();
        // Each row's own product's texts.
        EXPECT_EQ(r->iqMain->text(n, nazwa), u"Wyrób " + r->iqMain->text(n, kod)) << n;
        EXPECT_TRUE(r->iqMain->isNull(n, r->iqMain->fieldIndex(QStringLiteral("OPIS")))) << n;   // none given
    }
    EXPECT_EQ(kolejnosc, QList<int>({pierwszy, wczesniej, pozniej}));
}

// Two products whose codes differ only in letter case are one code in the report's order: their lines
// come by sale date across both, as the database orders the code case-insensitively.
TEST_F(RaportySprzedazy, KodyRozneWielkosciaLiterPoDatach)
{
    const int id = klucz("G_PRD_ID");
    QStringList kody;
    QList<int> produkty;
    for (const QString &kod : {QStringLiteral("RPW%1").arg(id), QStringLiteral("rpw%1").arg(id)}) {
        produkty << klucz("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPU) VALUES (%1, '%2', 'Wyrób %2', %3)")
                    .arg(produkty.last())
                    .arg(kod)
                    .arg(d.gpuA));
        kody << kod;
    }
    // A document of one line of the product (the helper's code matches both products).
    const auto jeden = [&](int knt, const char *data, int ktory) {
        const int dew = sprzedaz(QStringLiteral("FA"), knt, 2, data, kody[ktory], "1", "10", "5");
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_PRD <> %2")
                    .arg(dew)
                    .arg(produkty[ktory]));
        return dew;
    };
    const int wielkie1 = jeden(d.kntX, "2004-06-10", 0);
    const int male = jeden(d.kntY, "2004-06-20", 1);
    const int wielkie2 = jeden(d.kntX, "2004-06-30", 0);
    const auto r = raport<TfrSprzedazOkresPrn>({{"FK_GPU", "0"}, {"DATA_OD", "2004-06-01"}, {"DATA_DO", "2004-06-30"}});
    const int dokument = r->iqMain->fieldIndex(QStringLiteral("FK_DEW"));
    const int kod = r->iqMain->fieldIndex(QStringLiteral("KOD"));
    QList<int> kolejnosc;
    QStringList kodyWierszy;
    for (int n = 0; n < r->iqMain->recordCount(); ++n) {
        kolejnosc << r->iqMain->value(n, dokument).toInt();
        kodyWierszy << r->iqMain->text(n, kod);
    }
    EXPECT_EQ(kolejnosc, QList<int>({wielkie1, male, wielkie2}));
    EXPECT_EQ(kodyWierszy, QStringList({kody[0], kody[1], kody[0]}));
}
