// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLpePrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

using namespace vyn::report;

// One "FIELD=alias" pair per line. The layout refers to the right-hand name: NUMER_WEWNETRZNY is
// printed through [list_przewozowy."numer_wewnetrzny"], so an alias changed here must be changed
// in Uklad too.
const char *const kList = "-ID=ID\n"
                          "KOD=numer\n"
                          "NUMER_WEWNETRZNY=numer_wewnetrzny\n"
                          "SERIA=seria\n"
                          "DATA_WYSTAWIENIA=data_wystawienia\n"
                          "DATA_WYJAZDU=data_wyjazdu\n"
                          "DATA_POWROTU=data_powrotu\n"
                          "PLANOWANA_DATA_WYJAZDU=planowana_data_wyjazdu\n"
                          "PLANOWANA_DATA_POWROTU=planowana_data_powrotu\n"
                          "UWAGI_WYJAZD=uwagi_do_wyjazdu\n"
                          "UWAGI_POWROT=uwagi_do_powrotu\n"
                          "UWAGI=uwagi\n"
                          "MAGAZYN=magazyn_kod\n"
                          "TSM_KOD=samochod_kod\n"
                          "TSM_LADOWNOSC=samochod_ladownosc\n"
                          "TSM_POJEMNOSC=samochod_pojemnosc\n"
                          "TRS_KOD=trasa_kod";

// The cells in kKolumny use these right-hand names, for example DEW_DOKUMENT_KOD as
// zamowienie_numer_obcy under "Nr zamówienia". More aliases are listed than the built-in layout
// prints.
const char *const kSpecyfikacja = "-ID=ID\n"
                                  "-FK_LPRSP_LPE=FK_LPRSP_LPE\n"
                                  "NUMER_SERYJNY=numer_seryjny\n"
                                  "PRD_KOD=produkt_kod\n"
                                  "PRD_NAZWA=produkt_nazwa\n"
                                  "PRD_OPIS=produkt_opis\n"
                                  "CENA_SPRZEDAZY_NETTO=produkt_cena_sprzedazy\n"
                                  "NUMER_KOMPLETU=komplet_numer\n"
                                  "KOMPLET_ZNAK=komplet_pozycja\n"
                                  "DEW2_KOD=zamowienie_numer_wlasny\n"
                                  "DEW_SERIA=zamowienie_seria\n"
                                  "DEW_DATA_WYSTAWIENIA=zamowienie_data_wystawienia\n"
                                  "DEW_DOKUMENT_KOD=zamowienie_numer_obcy\n"
                                  "DEW_DOKUMENT_DATA_WYSTAWIENIA=zamowienie_obce_data_wystawienia\n"
                                  "DEW_DOKUMENT_DATA_WPLYWU=zamowienie_obce_data_wplywu\n"
                                  "TERMIN_REALIZACJI=zamowienie_termin_realizacji\n"
                                  "TYDZIEN_PRODUKCYJNY=zamowienie_tydzien_produkcyjny\n"
                                  "UWAGI_DO_PRODUKCJI=zamowienie_uwagi_do_produkcji\n"
                                  "KNT_KOD=kontrahent_kod\n"
                                  "KNT_NAZWA=kontrahent_nazwa\n"
                                  "KNT_NAZWA2=kontrahent_nazwa_cd\n"
                                  "KNT_KODP=kontrahent_kod_pocztowy\n"
                                  "KNT_MIASTO=kontrahent_miasto\n"
                                  "KNT_ULICA=kontrahent_adres\n"
                                  "KNT_NIP=kontrahent_nip\n"
                                  "KNT2_KOD=kontrahent2_kod\n"
                                  "KNT2_NAZWA=kontrahent2_nazwa\n"
                                  "KNT2_NAZWA2=kontrahent2_nazwa_cd\n"
                                  "KNT2_KODP=kontrahent2_kod_pocztowy\n"
                                  "KNT2_MIASTO=kontrahent2_miasto\n"
                                  "KNT2_ULICA=kontrahent2_adres\n"
                                  "KNT2_NIP=kontrahent2_nip\n"
                                  "UWAGI=uwagi\n"
                                  "ILOSC=ilosc";

// Millimetres in report units.
constexpr double mm(double x)
{
    return x * kUnitsPerMm;
}

// A text of the built-in layout; the sizes are the layout's pixels (at 96 per inch).
Memo tekst(const QString &nazwa, double lewo, double gora, double szerokosc, double wysokosc, const QString &t,
           double pikseli, bool pogrubiony = false)
{
    // Positions come in millimetres and are converted here. Alignment, frame, wrapping and
    // stretching keep the Memo's defaults until the caller sets them.
    Memo m;
    m.name = nazwa;
    m.left = mm(lewo);
    m.top = mm(gora);
    m.width = mm(szerokosc);
    m.height = mm(wysokosc);
    m.text = t;
    m.font.family = QStringLiteral("Arial");
    // A pixel is 1/96 inch and a point 1/72, hence 72/96 = 0.75: 11 pixels become 8.25 points, 13
    // become 9.75 and 16 become 12.
    m.font.size = pikseli * 0.75;
    m.font.bold = pogrubiony;
    return m;
}

// The columns of the load list: heading, width, the cell's text and alignment.
struct Kolumna
{
    // Heading and cell texts are UTF-8 and have to be read with fromUtf8, because the headings
    // hold Polish letters. The width is in millimetres and serves both the heading and the cell.
    const char *naglowek;
    double szerokosc;
    const char *komorka;
    Qt::Alignment wyrownanie;
};

// The widths add up to 8 + 47 + 25 + 8 + 43 + 17 + 77 + 52 = 277 mm, exactly the 297 mm of a
// landscape A4 less two margins of 10. Widening one column means narrowing another.
const Kolumna kKolumny[] = {
    {"Lp", 8, "[Line#]", Qt::AlignRight},
    {"Odbiorca", 47,
     "[specyfikacja.\"kontrahent2_nazwa\"]\n[specyfikacja.\"kontrahent2_adres\"]\n"
     "[specyfikacja.\"kontrahent2_kod_pocztowy\"] [specyfikacja.\"kontrahent2_miasto\"]",
     Qt::AlignLeft},
    {"Nr zamówienia", 25, "[specyfikacja.\"zamowienie_numer_obcy\"]", Qt::AlignHCenter},
    {"Tydz", 8, "[specyfikacja.\"zamowienie_tydzien_produkcyjny\"]", Qt::AlignRight},
    {"Produkt", 43, "[specyfikacja.\"produkt_nazwa\"]", Qt::AlignLeft},
    {"Nr seryjny", 17, "[specyfikacja.\"numer_seryjny\"]", Qt::AlignHCenter},
    {"Opis", 77, "[specyfikacja.\"produkt_opis\"]", Qt::AlignLeft},
    {"Uwagi", 52, "[specyfikacja.\"zamowienie_uwagi_do_produkcji\"]", Qt::AlignLeft},
};

}   // namespace

TfrLpePrn::TfrLpePrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frLpePrn"));
    // try_emplace adds the value only when the key is absent, so a group passed by the caller is
    // kept.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("9"));
    // With a negative record id the data set gets no query, though its name and aliases are still
    // there for the layout to refer to.
    dsLpe = new TxfrDaneRaportu(QStringLiteral("dsLpe"), QStringLiteral("list_przewozowy"), frxReport1,
                                IdRekordu < 0 ? nullptr : iqMain, this);
    dsLpe->UstawAliasy(AliasyListu());

    // The load list of the current waybill, requeried as the master row moves.
    ds1 = std::make_unique<vyn::rtl::DataSource>(iqMain);
    iqLprPz = std::make_unique<vyn::fb::FbQuery>();
    iqLprPz->setObjectName(QStringLiteral("iqLprPz"));
    if (AppDM && AppDM->itr1)
        iqLprPz->setTransaction(*AppDM->itr1);
    // The query holds a bare pointer to ds1, which therefore has to be created first and stay
    // alive as long as the query uses it; both are kept in members of the form.
    iqLprPz->setMasterSource(ds1.get());
    dsLprPz =
        new TxfrDaneRaportu(QStringLiteral("dsLprPz"), QStringLiteral("specyfikacja"), frxReport1, iqLprPz.get(), this);
    dsLprPz->UstawAliasy(AliasySpecyfikacji());
    dsFirma = new TxfrDaneRaportu(QStringLiteral("dsFirma"), QStringLiteral("firma"), frxReport1, iqFrm, this);
    // The company's aliases are taken over from dsFrm instead of being listed again.
    dsFirma->UstawAliasy(dsFrm->Aliasy());
    // Bound before the template step too, which gives the detail its stored order.
    zwiazSpecyfikacje();

    // Only the description, the two-pass option, the data set names and the pages are copied; the
    // design's other settings stay as they are. The names in dataSets are those given to the three
    // data sets above.
    const Design uklad = Uklad();
    frxReport1->design().options.description = uklad.options.description;
    frxReport1->design().options.twoPass = uklad.options.twoPass;
    frxReport1->design().dataSets = uklad.dataSets;
    frxReport1->design().pages = uklad.pages;
}

TfrLpePrn::~TfrLpePrn() = default;

// Called by the constructor and again by BeforePreview, so it has to give the same result however
// often it runs.
void TfrLpePrn::zwiazSpecyfikacje()
{
    rdDetail->MainQuery = iqLprPz.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_LPRSP")) : nullptr);
    // The earlier condition is removed before the new one goes in, so that after a second call
    // there is still just one under this key, and it is this one.
    rdDetail->Conditions.erase(QStringLiteral("FK_LPRSP_LPE"));
    // The condition compares the line's FK_LPRSP_LPE with the parameter :ID, which the master
    // source supplies from the current row of iqMain. With the master on waybill 57 the detail
    // returns the lines whose FK_LPRSP_LPE is 57.
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_LPRSP_LPE"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
}

void TfrLpePrn::BeforePreview()
{
    // The order counts: the detail is made active and bound again, then refreshed, and the base's
    // preview step comes last, when the lines are ready.
    rdDetail->Active = true;
    zwiazSpecyfikacje();
    // Without an open main query there is no current waybill to supply :ID, so the detail is not
    // refreshed.
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

QString TfrLpePrn::AliasyListu()
{
    return QString::fromLatin1(kList);
}

QString TfrLpePrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kSpecyfikacja);
}

// Builds the layout from constants alone and touches no data, so it can be made before any query
// is open. Measures are in millimetres, counted inside the margins.
Design TfrLpePrn::Uklad()
{
    Design d;
    d.options.description = QStringLiteral("List przewozowy");
    d.options.twoPass = true;
    d.dataSets = {QStringLiteral("list_przewozowy"), QStringLiteral("specyfikacja"), QStringLiteral("firma")};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    strona.pageSize = QPageSize(QPageSize::A4);
    strona.orientation = QPageLayout::Landscape;
    strona.margins = QMarginsF(10, 10, 10, 10);

    // The waybill's header; the column headings close it, so a waybill without lines shows them too.
    Band list;
    list.name = QStringLiteral("MasterData1");
    list.kind = BandKind::MasterData;
    list.top = mm(5);
    // The height is set by the headings, which start at 29 and are 4 high, ending exactly at 33.
    // The band spans 5 to 38, and the detail band starts below it at 40.
    list.height = mm(33);
    list.dataName = QStringLiteral("list_przewozowy");
    list.stretch = true;
    Memo firma = tekst(QStringLiteral("Firma"), 0, 0, 100, 19,
                       QStringLiteral("[_FIRMA_NAZWA_]\n[_FIRMA_NAZWA2_]\n[_FIRMA_KOD_POCZTOWY_] "
                                      "[_FIRMA_MIASTO_]\n[_FIRMA_ADRES_]"),
                       13, true);
    firma.wordWrap = true;
    firma.alignment = Qt::AlignLeft | Qt::AlignTop;
    // The date and the title start at 182 and are 95 wide, so both end at 277, the right edge of
    // the last column.
    Memo miejsce = tekst(QStringLiteral("MiejsceIData"), 182, 0, 95, 5,
                         QStringLiteral("[_FIRMA_MIASTO_], dn. [list_przewozowy.\"data_wystawienia\"]"), 13);
    miejsce.alignment = Qt::AlignRight | Qt::AlignVCenter;
    Memo tytul = tekst(QStringLiteral("Tytul"), 182, 5, 95, 14,
                       QStringLiteral("LIST PRZEWOZOWY\nnr [list_przewozowy.\"numer\"]\nNr wewn.: "
                                      "[list_przewozowy.\"numer_wewnetrzny\"]"),
                       16, true);
    tytul.wordWrap = true;
    tytul.alignment = Qt::AlignRight | Qt::AlignTop;
    list.memos << firma << miejsce << tytul;

    Band linia;
    linia.name = QStringLiteral("DetailData1");
    // A detail band is printed once for each row of "specyfikacja", under the waybill it belongs
    // to.
    linia.kind = BandKind::DetailData;
    linia.top = mm(40);
    linia.height = mm(4);
    linia.dataName = QStringLiteral("specyfikacja");
    linia.stretch = true;
    // Left edge of the next column, moved on by each width: the columns start at 0, 8, 55, 80, 88,
    // 131, 148 and 225.
    double lewo = 0;
    int n = 0;
    for (const Kolumna &k : kKolumny) {
        ++n;
        Memo naglowek = tekst(QStringLiteral("Naglowek%1").arg(n), lewo, 29, k.szerokosc, 4,
                              QString::fromUtf8(k.naglowek), 11, true);
        naglowek.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        naglowek.frame = FrameAll;
        // The heading goes to the master band and the cell below to the detail band. Both take the
        // same left edge and width, which keeps them in line.
        list.memos << naglowek;
        Memo komorka =
            tekst(QStringLiteral("Komorka%1").arg(n), lewo, 0, k.szerokosc, 4, QString::fromUtf8(k.komorka), 11);
        // Cells of one row can grow to different heights, the recipient's having three lines of
        // text, so they are aligned to the top to start level.
        komorka.alignment = k.wyrownanie | Qt::AlignTop;
        komorka.frame = FrameAll;
        komorka.wordWrap = true;
        komorka.stretch = true;
        linia.memos << komorka;
        lewo += k.szerokosc;
    }
    // The bands and the page are added as copies, so they have to be complete by now; a memo added
    // to list or linia afterwards would not reach the design.
    strona.bands << list << linia;
    d.pages << strona;
    return d;
}
