// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrtNsrDsPrn.h"

#include "Identifiers.h"
#include "Report.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

using namespace vyn::report;

// Sets up the batch label report on top of the base print form. The constructor chooses the
// template group, points the main query at the batch view, renames its columns through Aliasy and
// installs the page that Uklad builds; AfterCreate then adds the package quantity to the report
// variables. The parts meet by name only: the data set "specyfikacja" and its alias "partia_numer"
// must be spelled alike in the constructor, the alias table and the layout.
const QString kWOpakowaniu = QStringLiteral("ILOSC_W_OPAKOWANIU");
// Must equal its row in kAliasy character for character: Aliasy removes it by comparing whole
// lines, so a change made in one place only would leave the issued quantity in every data set.
const QString kWydanaPrtNsrDsPrn = QStringLiteral("PRT_ILOSC_WYDANA=partia_ilosc_wydana");

// The names stored templates read: a contract, changed only by adding rows.
const char *const kAliasy = "-ID=ID\n"
                            "NUMER_PARTII=partia_numer\n"
                            "NUMER_PARTII_DOSTAWCY=partia_dostawcy_numer\n"
                            "PRD_KOD=asortyment_kod\n"
                            "PRD_NAZWA=asortyment_nazwa\n"
                            "PRD_KOD_KRESKOWY=asortyment_kod_kresowy\n"
                            "PRD_OPIS=asortyment_opis\n"
                            "PRD_NR_KATALOGOWY=asortyment_nr_katalogowy\n"
                            "PRD_NR_HANDLOWY=asortyment_nr_handlowy\n"
                            "PRD_KOD_U_DOSTAWCY=asortyment_kod_u_dostawcy\n"
                            "PRD_KOD_KRESKOWY_U_DOSTAWCY=asortyment_kod_kreskowy_u_dostawcy\n"
                            "DEW_SRC_KOD=dokument_numer\n"
                            "DEW_SRC_DATA_WYSTAWIENIA=dokument_data_wystawienia\n"
                            "DEW_SRC_DATA_EWIDENCJI=dokument_data_ewidencji\n"
                            "KNT_SRC_KOD=kontrahent_kod\n"
                            "KNT_SRC_NAZWA=kontrahent_nazwa\n"
                            "TERMIN_WAZNOSCI=partia_termin_waznosci\n"
                            "PRT_ILOSC_PRZYJETA=partia_ilosc_przyjeta\n"
                            "PRT_ILOSC_WYDANA=partia_ilosc_wydana\n"
                            "JM_BAZOWA_KOD=jm_bazowa\n"
                            "DEW_SRC_DOKUMENT_KOD=dokument_obcy_numer\n"
                            "DEW_SRC_DOKUMENT_DATA_WYST=dokument_obcy_data_wystawienia\n"
                            "DEW_SRC_DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu";

}   // namespace

TfrPrtNsrDsPrn::TfrPrtNsrDsPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                               TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frPrtNsrDsPrn"));
    const bool dokumentu = identyfikator == IDX("MI_PRTDEW");
    // try_emplace adds the group only when the caller has not set "_@WSC_GRUPA"; a group already
    // in the parameters wins.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), dokumentu ? QStringLiteral("48") : QStringLiteral("46"));
    // The batches are read from their own view whoever prints them; the base keeps the key condition.
    if (AppIF)
        rdMain->SetView(AppIF->Views.Val(IDX("MI_PDK")));
    // A negative idRekordu gives the data set no query; zero or more gives it iqMain.
    dsSpecyfikacja = new TxfrDaneRaportu(QStringLiteral("dsSpecyfikacja"), QStringLiteral("specyfikacja"), frxReport1,
                                         idRekordu < 0 ? nullptr : iqMain, this);
    dsSpecyfikacja->UstawAliasy(Aliasy(dokumentu));
    const Design uklad = Uklad();
    // Only the data sets and pages are replaced; everything else in the report's design stays as
    // the base left it.
    frxReport1->design().dataSets = uklad.dataSets;
    frxReport1->design().pages = uklad.pages;
}

TfrPrtNsrDsPrn::~TfrPrtNsrDsPrn() = default;

QString TfrPrtNsrDsPrn::Aliasy(bool zIlosciaWydana)
{
    // Working on whole lines keeps the table free of an empty row where one was taken out: 23 rows
    // become 22 when the issued quantity is not wanted.
    QStringList linie = QString::fromLatin1(kAliasy).split(u'\n');
    if (!zIlosciaWydana)
        linie.removeAll(kWydanaPrtNsrDsPrn);
    return linie.join(u'\n');
}

Design TfrPrtNsrDsPrn::Uklad()
{
    Design d;
    d.dataSets = {QStringLiteral("specyfikacja")};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    // Paper sizes are given upright; the orientation lays the label on its side.
    strona.pageSize = QPageSize(QSizeF(50, 100), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    strona.orientation = QPageLayout::Landscape;
    strona.margins = QMarginsF(5, 5, 5, 5);
    // The label lies on its side, so it is 100 mm wide; less 5 mm of margin on the left and right,
    // 90 mm remain.
    const double szerokosc = 90 * kUnitsPerMm;

    Band etykieta;
    etykieta.name = QStringLiteral("MasterData1");
    etykieta.kind = BandKind::MasterData;
    // Fills the height between the margins: 50 - 5 - 5 = 40 mm. A taller band would no longer fit
    // on one label.
    etykieta.height = 40 * kUnitsPerMm;
    etykieta.dataName = QStringLiteral("specyfikacja");
    etykieta.startNewPage = true;

    Memo kod;
    kod.kind = ObjectKind::Barcode;
    kod.name = QStringLiteral("KodPartii");
    kod.width = szerokosc;
    kod.height = 26 * kUnitsPerMm;
    kod.barcodeType = QStringLiteral("Code39");
    // The bars carry no text of their own because the memo below prints the same number in larger
    // type.
    kod.barcodeText = false;
    kod.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    kod.text = QStringLiteral("[specyfikacja.\"partia_numer\"]");

    Memo numer;
    numer.name = QStringLiteral("NumerPartii");
    // The barcode ends at 26 mm, so the number starts after a 2 mm gap and ends at 38 mm, inside
    // the 40 mm band.
    numer.top = 28 * kUnitsPerMm;
    numer.width = szerokosc;
    numer.height = 10 * kUnitsPerMm;
    numer.font.family = QStringLiteral("DejaVu Sans");
    numer.font.size = 14;
    numer.font.bold = true;
    numer.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    numer.text = QStringLiteral("[specyfikacja.\"partia_numer\"]");

    etykieta.memos << kod << numer;
    strona.bands << etykieta;
    d.pages << strona;
    return d;
}

// The variable is set before the base step runs, so it is already there for whatever the base does
// with the variables.
void TfrPrtNsrDsPrn::AfterCreate()
{
    (*Zmienne)[kWOpakowaniu] = AppLog::vynValue(Parametry, kWOpakowaniu);
    TxfrFRWydrukBazowyPrn::AfterCreate();
}
