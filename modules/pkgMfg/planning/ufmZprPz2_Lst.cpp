// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZprPz2_Lst.h"

#include "EditItem.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"

TfmZprPz2_Lst::TfmZprPz2_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

// Both constructors build the same grid and leave the mode to BeforeShow.
TfmZprPz2_Lst::TfmZprPz2_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZprPz2_Lst::~TfmZprPz2_Lst() = default;

// Sets the columns, the sorting and the dropping of products. STATUS and STATUS_TERMINU_REALIZACJI
// refer by name to the two state editors at the end of the call, so the names must match.
void TfmZprPz2_Lst::zbuduj()
{
    mfg::UstawListe(
        *this, {"fmZprPz2_Lst", mfg::pbDodaj | mfg::pbEdytuj | mfg::pbKlonuj},
        {{"ID", 60, false, false},
         {"PRD_KOD", 120},
         {"NUMER_SERYJNY", 120},
         {"STATUS", 110, true, true, "imZprPz2Status"},
         {"DEW_KOD", 110},
         {"KNT_KOD", 110},
         {"UWAGI_DO_PRODUKCJI", 200},
         {"WARTOSC_NETTO_PLN", 100, true, true, "cxerKwota", "0.00"},
         {"POSTEP_PRODUKCJI", 90},
         {"RCP_KOD", 100},
         {"LPREW_KOD", 100},
         {"LPREW_NUMER_WEWNETRZNY", 100},
         {"ILOSC", 80, false, true, "cxerIlosc", "# ##0.0000"},
         {"PRD_NAZWA", 200, false},
         {"PRD_OPIS", 200, false},
         {"NUMER_KOMPLETU", 60, false},
         {"KOMPLET_ZNAK", 40, false},
         {"DEW_SERIA", 60, false},
         {"DEW_NUMER_ZAMOWIENIA", 100, false},
         {"STATUS_TERMINU_REALIZACJI", 100, false, true, "imZprPz2Termin"},
         {"TERMIN_REALIZACJI", 90, false},
         {"KNT2_KOD", 110, false},
         {"DATA_ROZPOCZECIA", 90, false},
         {"DATA_ZAKONCZENIA", 90, false},
         {"TYDZIEN_PRODUKCYJNY", 60, false},
         {"KPR1_KOD", 80, false},
         {"KPR2_KOD", 80, false},
         {"KPR3_KOD", 80, false},
         {"KPR4_KOD", 80, false},
         {"KPR5_KOD", 80, false},
         {"KPR6_KOD", 80, false},
         {"KPR7_KOD", 80, false},
         {"KPR8_KOD", 80, false},
         {"KPR9_KOD", 80, false},
         {"KPR10_KOD", 80, false}},
        {EdytorStanow("imZprPz2Status",
                      {{1, QStringLiteral("Planowanie"), 46},
                       {2, QStringLiteral("W produkcji"), 21},
                       {3, QStringLiteral("Produkt gotowy"), 45},
                       {4, QStringLiteral("Zakończona"), 30}}),
         EdytorStanow(
             "imZprPz2Termin",
             {{0, QString(), -1}, {1, QStringLiteral("Wymagane"), 21}, {2, QStringLiteral("Po terminie"), 30}})});
    StopkaListy(*tvMain, "NUMER_SERYJNY");
    // The keys are column positions looked up by field, so the columns have to be there first.
    // Lower values come first and ties go by serial number: of two rows worth 100.00, A1 stands
    // before B2.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("WARTOSC_NETTO_PLN")), Qt::AscendingOrder},
                         {ZnajdzKolumne(QStringLiteral("NUMER_SERYJNY")), Qt::AscendingOrder}});
    // The order is asked for through a function and not stored, because the focus in the master
    // list moves. Without a valid master value the answer is 0.
    mfg::ProduktyNaLiscie(*this, [this] { return MasterValue().toInt(); });
}

void TfmZprPz2_Lst::AfterCreate()
{
    // The default title is set before the base's AfterCreate runs.
    mfg::TytulDomyslny(*this, " · SPECYFIKACJA · ");
    TxfmListaZalezna::AfterCreate();
}

void TfmZprPz2_Lst::BeforeShow()
{
    // Rows can be dragged out only when the list was opened for planning 2.
    if (parametr(QStringLiteral("PLANOWANIE2")) == u"1")
        tvMain->setAutoDrag(true);
    TxfmListaZalezna::BeforeShow();
    // The net value is hidden from a user without this permission. The rows stay sorted by it all
    // the same.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY")))
        HideColumn(QStringLiteral("WARTOSC_NETTO_PLN"));
}

// Takes the item off the order through the logic object and, on success, refreshes the planning-2
// products list, where the product can show up again. Without a logic object it returns 0 and
// changes nothing.
int TfmZprPz2_Lst::UsunRekord(int id, TAppMapa *params)
{
    TAppMapa wlasne;
    // A caller may pass no map, so a local one stands in. When a map is passed, _@DONT_ASK is
    // written into the caller's own map and stays there.
    TAppMapa *p = params ? params : &wlasne;
    (*p)[QStringLiteral("_@DONT_ASK")] = QStringLiteral("1");
    const int wynik = LogicObject ? LogicObject->UsunRekord(QString::number(id), p) : 0;
    if (wynik > 0 && AppIF)
        if (TxfmListaBazowa *produkty = AppIF->OpenLists.Val(IDX("MI_DPZPRD2")))
            produkty->Refresh(0);
    return wynik;
}

#include "moc_ufmZprPz2_Lst.cpp"
