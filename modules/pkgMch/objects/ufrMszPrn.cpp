// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMszPrn.h"

#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"

namespace {

using namespace vyn::report;

// The names stored templates read: a contract, changed only by adding rows.
const mch::TPoleWydruku kMaszyny[] = {
    {"ID", "ID", true},
    {"KOD", "obiekt_kod"},
    {"NAZWA", "obiekt_nazwa"},
    {"FK_KNT_PRODUCENT", "FK_KNT_PRODUCENT", true},
    {"OPIS", "obiekt_opis"},
    {"UZT_ID", "UZT_ID", true},
    {"NUMER_DEKLARACJI_ZGODNOSCI", "obiekt_numer_deklaracji_zgodnosci"},
    {"NUMER_UDT", "obiekt_numer_udt"},
    {"DOPUSZCZENIE_UDT", "obiekt_dopuszczenie_udt"},
    {"DATA_DOPUSZCZENIA", "obiekt_data_dopuszczenia"},
    {"DATA_ZAKUPU", "obiekt_data_zakupu"},
    {"DATA_ODBIORU", "obiekt_data_odbioru"},
    {"NUMER_INW", "obiekt_numer_inw"},
    {"NUMER_FABRYCZNY", "obiekt_numer_fabryczny"},
    {"ROK_PRODUKCJI", "obiekt_rok_produkcji"},
    {"FK_TMS", "FK_TMS", true},
    {"FK_GPRD", "FK_GPRD", true},
    {"FK_GMS", "FK_GMS", true},
    {"KNT_KOD", "obiekt_producent_kod"},
    {"KNT_NAZWA", "obiekt_producent_nazwa"},
    {"GPRD_KOD", "obiekt_gniazdo_produkcyjne_kod"},
    {"TMS_NAZWA", "obiekt_typ"},
    {"GMS_NAZWA", "obiekt_grupa"},
    {"GPRD_JEST", "GPRD_JEST", true},
    {"RODZAJ_TXT", "obiekt_rodzaj"},
    {"DATA_GWARANCJI", "obiekt_data_gwarancji"},
    {"DATA_WYCOFANIA", "obiekt_data_wycofania"},
    {"KOD_KRESKOWY", "obiekt_kod_kreskowy"},
    {"PRIORYTET", "obiekt_priorytet"},
    {"LMS_KOD", "obiekt_lokalizacja"},
    {"LNE_KOD", "linia_kod"},
    {"WARTOSC", "obiekt_wartosc"},
    {"CENA_ZAKUPU", "obiekt_cena_zakupu"},
    {"SERWISANT_KOD", "obiekt_serwiant_kod"},
    {"SERWISANT_NAZWA", "obiekt_serwisant_nazwa"},
    {"SPRZEDAWCA_KOD", "obiekt_sprzedawca_kod"},
    {"SPRZEDAWCA_NAZWA", "obiekt_sprzedawca_nazwa"},
    {"WLT_KOD_CENA_ZAKUPU", "waluta_ceny_zakupu"},
    {"WLT_KOD_WARTOSC", "waluta_wartosci"},
};

// Each row pairs a query field with the name a template reads: MCC_NAZWA becomes "nazwa" and
// WARTOSC becomes "wartosc". The expressions in Uklad use these two names, so renaming one here
// breaks that layout as well as stored templates.
const mch::TPoleWydruku kSpecyfikacja[] = {
    {"ID", "ID", true},     {"FK_MCC", "FK_MCC", true}, {"FK_MSZ", "FK_MSZ", true},
    {"WARTOSC", "wartosc"}, {"MCC_NAZWA", "nazwa"},
};

const QString kGrupaMszPrn = QStringLiteral("37");

}   // namespace

// The base class is built first, so m_szczegoly can take iqMain as its master. The body then
// creates the detail query, the data sets and the detail's conditions, and last puts the built-in
// layout into the report.
TfrMszPrn::TfrMszPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_szczegoly(iqMain)
{
    setObjectName(QStringLiteral("frMszPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = kGrupaMszPrn;
    // The detail query must exist before the steps below, because both the "specyfikacja" data set
    // and rdDetail->MainQuery take this pointer.
    iqSpecyfikacja = m_szczegoly.Dodaj("iqSpecyfikacja");
    // The third argument is the name by which the bands and expressions of Uklad address a set, so
    // the two places must stay equal.
    dsMaszyny = mch::ZbiorWydruku(*this, "dsMaszyny", "maszyny", iqMain, AliasyMaszyn());
    dsSpecyfikacja = mch::ZbiorWydruku(*this, "dsSpecyfikacja", "specyfikacja", iqSpecyfikacja, AliasySpecyfikacji());
    dsFirma = mch::FirmaWydruku(*this);

    // The features of the current object that have a value; bound before the template step, which
    // gives the detail its stored order.
    rdDetail->MainQuery = iqSpecyfikacja;
    // Without an application interface the detail gets a null view, and AppIF is not dereferenced.
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_MCW")) : nullptr);
    // Ties the detail to its master: FK_MSZ must equal :ID, so the card of object 12 lists the
    // rows with FK_MSZ = 12.
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_MSZ"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
    rdDetail->Conditions.insert({QStringLiteral("WARTOSC"),
                                 TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QString(), QString(), false, false)});
    const Design uklad = Uklad();
    // Only the data sets and pages are replaced; the rest of the report's design stays as it was.
    frxReport1->design().dataSets = uklad.dataSets;
    frxReport1->design().pages = uklad.pages;
}

TfrMszPrn::~TfrMszPrn() = default;

// Static, so the aliases can be had without creating the form. The constructor passes the same
// text to the data set, which keeps the two in step.
QString TfrMszPrn::AliasyMaszyn()
{
    return mch::AliasyWydruku(kMaszyny);
}

QString TfrMszPrn::AliasySpecyfikacji()
{
    return mch::AliasyWydruku(kSpecyfikacja);
}

// Builds the page from local values, top to bottom. Appending with << stores a copy, so a memo or
// band must be finished before it is appended.
Design TfrMszPrn::Uklad()
{
    Design d;
    d.dataSets = {QStringLiteral("maszyny"), QStringLiteral("specyfikacja"), QStringLiteral("firma")};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    strona.orientation = QPageLayout::Portrait;

    Band tytul = mch::Pasmo("TitleBand", BandKind::ReportTitle, 0, 40);
    Memo naglowek = mch::Tekst(QStringLiteral("Tytul"), 0, 0, 718, 30, QStringLiteral("REJESTR MASZYNY"), true);
    naglowek.font.size = 14;
    naglowek.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    tytul.memos << naglowek;

    // The height starts at 0 because it depends on how far the labels reach; it is set after the
    // features heading is placed.
    Band karta = mch::Pasmo("MasterData1", BandKind::MasterData, 50, 0, QStringLiteral("maszyny"));
    // The "Opis" pair must stay last, since the lines after this call enlarge karta.memos.last().
    // The widths 150 and 568 add up to 718, the width of the title.
    double gora = mch::Etykiety(karta, QStringLiteral("maszyny"),
                                {{"Kod maszyny:", "obiekt_kod"},
                                 {"Nazwa:", "obiekt_nazwa"},
                                 {"Nr fabryczny:", "obiekt_numer_fabryczny"},
                                 {"Nr inwentarzowy:", "obiekt_numer_inw"},
                                 {"Rok produkcji:", "obiekt_rok_produkcji"},
                                 {"Kod kreskowy:", "obiekt_kod_kreskowy"},
                                 {"Gniazdo produkcyjne:", "obiekt_gniazdo_produkcyjne_kod"},
                                 {"Nazwa grupy:", "obiekt_grupa"},
                                 {"Typ:", "obiekt_typ"},
                                 {"Data zakupu:", "obiekt_data_zakupu"},
                                 {"Data odbioru:", "obiekt_data_odbioru"},
                                 {"Data gwarancji:", "obiekt_data_gwarancji"},
                                 {"Wytwórca:", "obiekt_producent_nazwa"},
                                 {"Opis:", "obiekt_opis"}},
                                10, 150, 568);
    // The description takes three lines.
    karta.memos.last().height = 54;
    karta.memos.last().wordWrap = true;
    karta.memos.last().alignment = Qt::AlignLeft | Qt::AlignTop;
    // Three lines of 18 make 54, which is 36 more than one line; the other 8 is a gap. With gora
    // at 262 the heading starts at 306.
    gora += 36 + 8;
    Memo cechy = mch::Tekst(QStringLiteral("Cechy"), 0, gora, 718, 20, QStringLiteral("Cechy"), true);
    cechy.frame = vyn::report::FrameBottom;
    karta.memos << cechy;
    // The heading is 20 high, which leaves 2 below it: with gora at 306 the card is 328 high.
    karta.height = gora + 22;

    Band cecha = mch::Pasmo("DetailData1", BandKind::DetailData, 400, 18, QStringLiteral("specyfikacja"));
    // The columns of 250 and 468 fill the same 718. The name is blanked when the value is empty,
    // so no label stands alone.
    cecha.memos << mch::Tekst(QStringLiteral("CechaNazwa"), 0, 0, 250, 18,
                              QStringLiteral("[IIF(specyfikacja.\"wartosc\" <> '', specyfikacja.\"nazwa\", '')]"))
                << mch::Tekst(QStringLiteral("CechaWartosc"), 250, 0, 468, 18,
                              QStringLiteral("[specyfikacja.\"wartosc\"]"));

    strona.bands << tytul << karta << cecha;
    d.pages << strona;
    return d;
}

void TfrMszPrn::AfterCreate()
{
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

// The detail is activated before it is refreshed, and refreshed only when iqMain is open, since
// :ID needs a current object. The base class runs last, after the detail has been brought up to
// date.
void TfrMszPrn::BeforePreview()
{
    rdDetail->Active = true;
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

#include "moc_ufrMszPrn.cpp"
