// SPDX-License-Identifier: GPL-3.0-or-later
// The sales analysis made by the creator registered for PV_SPR: its fields, the lines it counts
// (approved, no corrections, no automatic kinds; non-turnover kinds only with UPR_SPR_WSZ), today
// in both unticked period boxes and the drill-down of a cell.

#include "OknoGlowneTestSupport.h"
#include "SalTestSupport.h"
#include "ufmAnalizy.h"
#include "uRejestracjaKroki.h"

#include "EditItem.h"
#include "FbQuery.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppLog.h"
#include "ufmSprPv.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// A named namespace: the program is built as one unit with the other tests.
namespace analiza_sprzedazy_test {

using namespace sal_test;
using vyn::widgets::PivotArea;
using vyn::widgets::PivotAreas;

// A sales kind copied from FA with its flags; its key.
int rodzaj(const char *kod, int nieobrotowy, int korekta, int automat)
{
    // The key is drawn first so that the INSERT can use it and the caller gets it back. Each arg()
    // replaces every occurrence of its marker: for SNP with flags 1, 0, 0 both the code and the
    // signature become 'SNP' and the name 'Analiza SNP'. Group, kind, direction and FK_DKM_DGR
    // come from the FA row.
    const int id = klucz("G_DKM_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, "
                           "NIEOBROTOWY, KOREKTA, TYLKO_AUTOMAT) SELECT %1, '%2', '%2', 'Analiza %2', GRUPA, RODZAJ, "
                           "KIERUNEK, FK_DKM_DGR, %3, %4, %5 FROM DOKUMENTY WHERE KOD = 'FA'")
                .arg(id)
                .arg(QLatin1String(kod))
                .arg(nieobrotowy)
                .arg(korekta)
                .arg(automat));
    return id;
}

// A line of the document: quantity 2 at 10; its key.
int pozycja(int dew, int prd)
{
    // The line number is fixed at 1, which suits one line per document; the fixture makes a new
    // document for each line. The code AP%3 is built from the product's key, just as in the
    // PRODUKTY row.
    const int id = klucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 1, 'AP%3', "
                           "'Analizowany %3', 2, 2, 10, 0, 'szt')")
                .arg(id)
                .arg(dew)
                .arg(prd));
    return id;
}

// The documents are written once for the whole suite and their line keys kept in static members;
// the tests only read them. Each test gets its own host window and opens the analysis itself,
// either through `otworz` or from the main window.
class AnalizaSprzedazy : public ::testing::Test
{
protected:
    // Prepares the application first, since the inserts need its database, then the product, the
    // kinds and finally the lines. Each excluded line differs from the approved ones in a single
    // trait, so a wrong result points to one condition.
    static void SetUpTestSuite()
    {
        aplikacja();
        const int prd = klucz("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, 'AP%1', 'Analizowany %1')").arg(prd));
        // The three flags are non-turnover, correction and automatic only. SPV has none of them,
        // and each of the other kinds has exactly one.
        rodzaj("SPV", 0, 0, 0);
        rodzaj("SNP", 1, 0, 0);
        rodzaj("SKR", 0, 1, 0);
        rodzaj("SAU", 0, 0, 1);
        zatwierdzone = {pozycja(dokument("SPV", 2), prd), pozycja(dokument("SPV", 2), prd)};
        // The same kind as the approved lines but with status 1 instead of 2, so the status alone
        // has to keep it out.
        szkic = pozycja(dokument("SPV", 1), prd);
        nieobrotowa = pozycja(dokument("SNP", 2), prd);
        korekta = pozycja(dokument("SKR", 2), prd);
        automat = pozycja(dokument("SAU", 2), prd);
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1200, 640);
    }
    void TearDown() override
    {
        // The rights sit in the application's record of the logged-in user, which outlives the
        // test. Left as they are, they would change what the next test's analysis counts.
        prawa(QString());
        // Any message raised during a test fails it, and the texts are printed to show what was
        // reported.
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }

    // Made by the creator registered for PV_SPR (construction, parameters, AfterCreate, placing,
    // BeforeShow, OnShow), with the launcher's numbers.
    std::unique_ptr<TfmSprPv> otworz()
    {
        // A missing creator is reported with EXPECT and an early return, because ASSERT cannot be
        // used in a function that returns a value.
        const TListFrameCreator utworz = AppIF->Pivots.Val(IDX("PV_SPR"));
        EXPECT_TRUE(utworz);
        if (!utworz)
            return nullptr;
        // The map is a member of the fixture, so it outlives this call and stays valid while the
        // test uses the frame. The -3 is given both here as text and as the creator's argument.
        parametry = {{QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_DEWSPRPV"))},
                     {QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-3")},
                     {QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("PV_SPR"))}};
        // Owned from the start, so a frame of the wrong class is deleted on the failure path.
        // Ownership moves to the typed pointer only after the check has passed. A null result ends
        // in the same failure.
        std::unique_ptr<TvynFrame> ramka(utworz(IDX("MI_DEWSPRPV"), -3, &parametry, host.get()));
        if (!dynamic_cast<TfmSprPv *>(ramka.get())) {
            ADD_FAILURE() << "no sales pivot";
            return nullptr;
        }
        return std::unique_ptr<TfmSprPv>(static_cast<TfmSprPv *>(ramka.release()));
    }

    // Finds a field's index by name, since two fields can share one column, as WARTOSC_NETTO and
    // its trend do. A missing name is recorded as a failure, and 0 is returned so that the test
    // can go on.
    static int pole(const vyn::widgets::PivotEngine *e, const char *nazwa)
    {
        for (int i = 0; i < e->fieldCount(); ++i)
            if (e->field(i).name == QLatin1String(nazwa))
                return i;
        ADD_FAILURE() << nazwa;
        return 0;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    std::unique_ptr<QWidget> host;
    TAppMapa parametry;
    // Static because SetUpTestSuite, which fills them, runs without a fixture object.
    static inline std::vector<int> zatwierdzone;
    static inline int szkic = 0, nieobrotowa = 0, korekta = 0, automat = 0;
};

TEST_F(AnalizaSprzedazy, PolaTytulIOkres)
{
    auto f = otworz();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · ANALIZA SPRZEDAŻY · "));
    EXPECT_EQ(f->DateField, QStringLiteral("DATA_SPRZEDAZY"));
    const vyn::widgets::PivotEngine *e = f->pvMain->engine();
    // The base's month field must read the same column that DateField names.
    EXPECT_EQ(e->field(f->pvMainFieldData_Miesiac).fieldName, QStringLiteral("DATA_SPRZEDAZY"));
    // A new analysis opens on today in both unticked bounds.
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), QDate::currentDate());
    EXPECT_EQ(f->dtDo->date(), QDate::currentDate());

    // The sets of areas a field may be moved to: text fields take the headers, some of them data
    // as well, while amounts take only data and filter.
    const PivotAreas naglowki = PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter;
    const PivotAreas wszystkie = naglowki | PivotArea::Data;
    const PivotAreas dane = PivotAreas(PivotArea::Data) | PivotArea::Filter;
    // The area index counts within its own area, so the net value is 0 in the data area although
    // many fields stand in the filter. An empty `zmiana` is the enum's zero value.
    const struct
    {
        const char *nazwa;
        const char *kolumna;
        PivotArea obszar;
        int indeks;
        PivotAreas dozwolone;
        const char *format;
        vyn::widgets::PivotVariation zmiana;
    } pola[] = {
        {"pvfDKM_SYGNATURA", "DKM_SYGNATURA", PivotArea::Row, 0, wszystkie, "", {}},
        {"pvfKNT_KOD", "KNT_KOD", PivotArea::Filter, 3, wszystkie, "", {}},
        {"pvfKNT2_KRAJ", "KNT2_KRAJ", PivotArea::Filter, 9, naglowki, "", {}},
        {"pvfPRD_TYP", "PRD_TYP", PivotArea::Filter, 19, naglowki, "", {}},
        {"pvfILOSC", "DPZ_ILOSC", PivotArea::Filter, 22, dane, "# ##0.0000", {}},
        {"pvfJM_BAZOWA", "DPZ_JM_BAZOWA_KOD", PivotArea::Filter, 23, naglowki, "", {}},
        {"pvfWARTOSC_NETTO", "WARTOSC_NETTO", PivotArea::Data, 0, dane, "# ##0.00", {}},
        {"pvfWARTOSC_NETTO_trend", "WARTOSC_NETTO", PivotArea::Data, 1, dane, "# ##0.00' %'",
         vyn::widgets::PivotVariation::Percent},
        {"pvfWARTOSC_BRUTTO", "WARTOSC_BRUTTO", PivotArea::Data, 2, dane, "# ##0.00", {}},
        // The base's trend switch, in percent as it opens, gives both trends its percent format.
        {"pvfWARTOSC_BRUTTO_trend", "WARTOSC_BRUTTO", PivotArea::Data, 3, dane, "# ##0.00' %'",
         vyn::widgets::PivotVariation::Percent},
    };
    for (const auto &p : pola) {
        SCOPED_TRACE(p.nazwa);
        // Looked up by name, so the table may list a selection of the fields in its own order.
        const vyn::widgets::PivotField &pf = e->field(pole(e, p.nazwa));
        EXPECT_EQ(pf.fieldName, QLatin1String(p.kolumna));
        EXPECT_EQ(pf.area, p.obszar);
        EXPECT_EQ(pf.areaIndex, p.indeks);
        EXPECT_EQ(pf.allowedAreas, p.dozwolone);
        EXPECT_EQ(pf.displayFormat, QLatin1String(p.format));
        EXPECT_EQ(pf.variation, p.zmiana);
    }
    // The product type as its picture and name.
    const vyn::widgets::EditItem *typ = e->field(pole(e, "pvfPRD_TYP")).repositoryItem;
    // The item is dereferenced just below, so the test stops here when the field has none.
    ASSERT_TRUE(typ);
    EXPECT_EQ(typ->displayText(2), QStringLiteral("Usługa"));
    EXPECT_EQ(typ->imageIndex(1), 48);
    EXPECT_EQ(typ->imageIndex(0), 38);

    // The comparison covers the order as well as the content: net comes before gross in both
    // vectors.
    EXPECT_EQ(f->TrendFields,
              (std::vector<int>{pole(e, "pvfWARTOSC_NETTO_trend"), pole(e, "pvfWARTOSC_BRUTTO_trend")}));
    EXPECT_EQ(f->SortByFields, (std::vector<int>{pole(e, "pvfWARTOSC_NETTO"), pole(e, "pvfWARTOSC_BRUTTO")}));
    // After the base's five date fields.
    ASSERT_EQ(f->SortFields.size(), 26u);
    // Positions 0 to 4 are the date fields. Of the 26 that leaves 21 for this analysis, at 5 to
    // 25. The size is asserted first because the indexed reads below would otherwise run past the
    // end.
    EXPECT_EQ(f->SortFields.front(), f->pvMainFieldData_Rok);
    EXPECT_EQ(f->SortFields[5], pole(e, "pvfPRD_KOD"));
    EXPECT_EQ(f->SortFields[8], pole(e, "pvfDKM_SYGNATURA"));
    EXPECT_EQ(f->SortFields.back(), pole(e, "pvfJM_BAZOWA"));
    zrzut(f.get(), "analiza_sprzedazy.png");
}

// Which lines reach the analysis, without and with the right to every sale.
TEST_F(AnalizaSprzedazy, LiczoneTylkoZatwierdzoneObrotoweBezKorekt)
{
    // The view holds every one of them: the analysis's own conditions leave them out.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_SPRZEDAZ_PV WHERE ID IN (%1, %2, %3, %4)")
                         .arg(szkic)
                         .arg(nieobrotowa)
                         .arg(korekta)
                         .arg(automat)),
              4);
    // Both passes expect the same of every line but the non-turnover one, which must be found
    // exactly when the right is held.
    for (const bool wszystkie : {false, true}) {
        SCOPED_TRACE(wszystkie);
        // The rights are set before the analysis is opened, and each pass opens a new one.
        prawa(wszystkie ? QStringLiteral("UPR_SPR_WSZ") : QString());
        auto f = otworz();
        ASSERT_TRUE(f);
        for (const int id : zatwierdzone)
            EXPECT_TRUE(f->iqMain->locate(QStringLiteral("ID"), id));
        EXPECT_EQ(f->iqMain->locate(QStringLiteral("ID"), nieobrotowa), wszystkie);
        // The draft, the correction and the automatic kind stay out even with the wider right.
        for (const int id : {szkic, korekta, automat})
            EXPECT_FALSE(f->iqMain->locate(QStringLiteral("ID"), id)) << id;
    }
}

// The drill-down of the kind's row counts its lines by the buyer's code and sums both values.
TEST_F(AnalizaSprzedazy, SzczegolyKomorki)
{
    auto f = otworz();
    ASSERT_TRUE(f);
    // Rows are grouped by the document kind's signature, which `rodzaj` sets equal to the code, so
    // "SPV" names the group.
    const int wiersz = f->pvMain->engine()->findRowGroup({QStringLiteral("SPV")});
    ASSERT_GT(wiersz, 0);
    // Stays -1 if the details hook below is not called, which then fails the count of 2.
    int wiersze = -1;
    std::map<QString, QString> stopki;
    // Reads the details dialog while DrillData runs. Row count and footer texts are copied into
    // locals because the test keeps no hold on the dialog afterwards.
    f->PokazOknoSzczegolow = [&](QDialog &okno) {
        auto *grid = okno.findChild<vyn::widgets::GridTableView *>(QStringLiteral("tvDrillDown"));
        ASSERT_TRUE(grid);
        wiersze = grid->rowCount();
        // The footers are keyed by column, and the grid names its columns after the pivot fields,
        // hence the "pvf" prefix in the lookups.
        for (int i = 0; i < int(grid->footerSummaries().size()); ++i)
            stopki[grid->footerSummaries()[size_t(i)].column] = grid->footerText(i);
    };
    f->DrillData({wiersz, 0, 0});
    EXPECT_EQ(wiersze, 2);
    EXPECT_EQ(stopki[QStringLiteral("pvfKNT_KOD")], QStringLiteral("2 pozycje"));
    const QString lista = QStringLiteral("%1, %2").arg(zatwierdzone[0]).arg(zatwierdzone[1]);
    for (const char *kolumna : {"WARTOSC_NETTO", "WARTOSC_BRUTTO"}) {
        SCOPED_TRACE(kolumna);
        // The expected sum comes from the view itself, so no tax rate or rounding is written into
        // the test.
        const double suma = wartoscZBazy(QStringLiteral("SELECT SUM(%1) FROM V_DEW_SPRZEDAZ_PV WHERE ID IN (%2)")
                                             .arg(QLatin1String(kolumna), lista))
                                .toDouble();
        // A sum over no rows would read as 0, so a positive value shows that there is something to
        // compare.
        EXPECT_GT(suma, 0);
        QString tekst = stopki[QStringLiteral("pvf") + QLatin1String(kolumna)];
        // Plain and non-breaking spaces, which can group the thousands, are removed before
        // parsing. Text that cannot be read gives -1, which never equals the positive sum.
        EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(tekst.remove(u' ').remove(QChar(0xA0)), -1), suma);
    }
}

// A walk from the main window's "Analizy i raporty" through the sales analysis's entry and
// "Generuj" to the analysis in a tab of its own: its kinds' rows hold the approved lines, summed.
TEST_F(AnalizaSprzedazy, SpacerOdAnalizDoTabeli)
{
    prawa(QStringLiteral("UPR_SPR_RHN"));
    // Declared before the main window and therefore destroyed after it.
    const okno_test::PolaczenieZaOknem polaczenie;
    // The call returns a callable that is run at once, before the main window is created.
    tarvo::ramkaOkienProduktu(QStringLiteral("MI_ANALIZY"))();
    TfrMain okno;
    okno.resize(1280, 860);
    okno_test::kontrolerZakladek(okno);
    okno.KliknijElement(QStringLiteral("nbiAnalizy"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    auto *analizy = okno.cxPageControl1->currentWidget()->findChild<TfmAnalizy *>();
    ASSERT_NE(analizy, nullptr);
    // The entry is found by its number in the id column, not by its caption. The iterator walks
    // nested entries too, and null means there is no such entry.
    QTreeWidgetItem *wpis = nullptr;
    for (QTreeWidgetItemIterator it(analizy->tlAnalizy); *it; ++it)
        if ((*it)->text(TfmAnalizy::tlclId).toInt() == 40)
            wpis = *it;
    ASSERT_NE(wpis, nullptr);
    // The current item and the selection are separate states in Qt. Setting both means the button
    // finds the entry whichever one it reads.
    analizy->tlAnalizy->setCurrentItem(wpis);
    wpis->setSelected(true);
    analizy->sbGeneruj->click();
    // The analysis must open beside the list of analyses, not in its place. Recorded messages are
    // printed on failure to show why no tab appeared.
    ASSERT_EQ(okno.cxPageControl1->count(), 2) << komunikaty.texts().join(u'\n').toStdString();
    auto *f = okno.cxPageControl1->currentWidget()->findChild<TfmSprPv *>(QStringLiteral("fmSprPv"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(okno.cxPageControl1->tabText(1), QStringLiteral(" · ANALIZA SPRZEDAŻY · "));

    // The kind's row: the two approved lines' net and gross sums; the excluded kinds have no row.
    const vyn::widgets::PivotEngine *e = f->pvMain->engine();
    const int wiersz = e->findRowGroup({QStringLiteral("SPV")});
    ASSERT_GT(wiersz, 0);
    // Exactly the two approved lines stand behind the cell; the SPV draft would make it three.
    EXPECT_EQ(e->cellRows(wiersz, 0).size(), 2u);
    const QString lista = QStringLiteral("%1, %2").arg(zatwierdzone[0]).arg(zatwierdzone[1]);
    const double netto =
        wartoscZBazy(QStringLiteral("SELECT SUM(WARTOSC_NETTO) FROM V_DEW_SPRZEDAZ_PV WHERE ID IN (%1)").arg(lista))
            .toDouble();
    EXPECT_GT(netto, 0);
    // The last 0 picks the first data field, which is the net value.
    EXPECT_DOUBLE_EQ(e->cellValue(wiersz, 0, 0).toDouble(), netto);
    for (const char *rodzaj : {"SNP", "SKR", "SAU"})
        EXPECT_LT(e->findRowGroup({QString::fromLatin1(rodzaj)}), 0) << rodzaj;
    zrzut(&okno, "sal_spacer_analiza_sprzedazy.png");
}

}   // namespace analiza_sprzedazy_test
