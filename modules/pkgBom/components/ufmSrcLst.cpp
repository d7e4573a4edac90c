// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrcLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uBomDane.h"
#include "uBomListy.h"
#include "uLog.h"
#include "uvynInterface.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using bom::kJeden;
using bom::kZero;

namespace {

// The published counts this list asks: LogRcp's groups of a recipe, LogPeg's variants of a product.
constexpr int sLST_ILE_GRUP = 2;
// The same number as the count above, but asked of another object: the identifier given to
// OperacjaObiektu decides which count is meant.
constexpr int sLST_ILOSC_EGZEMPLARZY = 2;

}   // namespace

// Both constructors end in zbuduj, which makes the popup. An add starts in AddRecord, goes on to
// SrcAddRecord directly or through the popup, and ends in the base class's add.
TfmSrcLst::TfmSrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrcLst::TfmSrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSrcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSrcLst"));
    bom::UstawListe(*this, {" · LISTA SKŁADNIKÓW RECEPTURY · ", "PRD_KOD"},
                    {{"ID", 20, false, false},
                     {"KATEGORIA_PRD", 30, true, true, bom::kKategoria},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 200, false},
                     {"ILOSC_WZOR", 100},
                     {"KPR_SYMBOL", 100},
                     {"JM_KOD", 40},
                     {"OPIS", 150},
                     {"TOP_KOD", 150},
                     {"OTC_KOD", 150},
                     {"TGN_KOD", 150}});
    sbKlonuj->hide();
    // The menu is a child of the list and is destroyed with it.
    pmTypSkladnika = new QMenu(this);
    pmTypSkladnika->setObjectName(QStringLiteral("pmTypSkladnika"));
    miSurowiec = pmTypSkladnika->addAction(QStringLiteral("Surowiec"));
    miSurowiec->setObjectName(QStringLiteral("miSurowiec"));
    miGrupaSurowcow = pmTypSkladnika->addAction(QStringLiteral("Grupa surowców"));
    miGrupaSurowcow->setObjectName(QStringLiteral("miGrupaSurowcow"));
    connect(miSurowiec, &QAction::triggered, this, [this] { SrcAddRecord(false); });
    connect(miGrupaSurowcow, &QAction::triggered, this, [this] { SrcAddRecord(true); });
}

bool TfmSrcLst::grupyDozwolone()
{
    // The parameter is tested first, so a product that is not definable costs no counting at all.
    if (parametr(QStringLiteral("PRODUKT_DEFINIOWALNY"), kZero) != kJeden)
        return false;
    // A limit that is not set reads as 0. No count of groups is below that, so the list then
    // offers raw materials only. With a limit of 3, a recipe with two groups may take another and
    // one with three may not.
    const int limit = IF->Knf(QStringLiteral("RECEPTURY"), QStringLiteral("GRP_SUR_MAX_COUNT")).toInt();
    const int rcp = MasterValue().toInt();
    const int produkt = parametr(QStringLiteral("FK_PRD"), kZero).toInt();
    if (TLog::OperacjaObiektu(IDX("MI_RCP"), sLST_ILE_GRUP, nullptr, this, rcp, nullptr) >= limit)
        return false;
    TAppMapa p{{QStringLiteral("FK_RCP"), QString::number(rcp)}}, wynik;
    // Only an exact 0 allows groups, so a negative result from the count blocks them just as
    // existing variants do.
    return TLog::OperacjaObiektu(IDX("MI_PEG"), sLST_ILOSC_EGZEMPLARZY, &p, this, produkt, &wynik) == 0;
}

void TfmSrcLst::AddRecord(TAppMapa *, TAppMapa *)
{
    // Without groups there is just one kind left to add, so the popup is skipped.
    if (!grupyDozwolone()) {
        SrcAddRecord(false);
        return;
    }
    // Opens 3 pixels to the right of the button, level with its top edge.
    pmTypSkladnika->popup(sbDodaj->mapToGlobal(QPoint(sbDodaj->width() + 3, 0)));
}

int TfmSrcLst::wybierzSurowiec()
{
    const int prd = IDX("MI_PRD");
    TAppMapa p = bom::Jedynki({"_@NO_DETAILS", "_@DISABLE_EDITING", "OPERACJE_JEDNYM_OKNEM", "SKLADNIKI_RECEPTURY",
                               "_@TRANSACTION", "TYLKO_AKTYWNY"});
    // The product logic is handed to the list only while the parameter is "0" or absent; otherwise
    // the list gets -1.
    const int logika = parametr(bom::kEdycjaAsortymentu, kZero) == kZero ? prd : -1;
    const int wybrany = AppIF->fmLista(prd, true, logika, prd, &p, this);
    // Ends here both when nothing was picked and when the product has no feature group and is
    // itself the raw material.
    if (wybrany <= 0 || bom::Pole(prd, QStringLiteral("FK_CGR"), wybrany).toInt() <= 0)
        return wybrany;
    // A product with a feature group: one of its variants is the raw material.
    p[QStringLiteral("FK_CGR")] = QString::number(wybrany);
    // The second pick replaces the first. Cancelling it gives up the whole add and does not fall
    // back to the product picked before.
    return AppIF->fmLista(prd, true, prd, prd, &p, this);
}

void TfmSrcLst::SrcAddRecord(bool grupa)
{
    const int kpr = IDX("MI_KPR");
    int wybrany = 0;
    if (grupa) {
        TAppMapa p = bom::Jedynki({"_@NO_SYS_RECORDS", "OPERACJE_JEDNYM_OKNEM"});
        wybrany = AppIF->fmLista(kpr, true, kpr, kpr, &p, this);
    } else {
        wybrany = wybierzSurowiec();
    }
    if (wybrany <= 0)
        return;
    const QString klucz = QString::number(wybrany);
    // Exactly one of the two keys is filled and the other is "0": product 57 gives kind "0",
    // FK_PRD_SKLADNIK "57" and FK_KPR_SKLADNIK "0". LogSrc refuses a component with "0" in both.
    TAppMapa w{{QStringLiteral("KATEGORIA_PRD"), grupa ? kJeden : kZero},
               {QStringLiteral("FK_PRD_SKLADNIK"), grupa ? kZero : klucz},
               {QStringLiteral("FK_KPR_SKLADNIK"), grupa ? klucz : kZero}};
    TAppMapa p;
    // The base version is named explicitly, since this class's own AddRecord would start the
    // choice of kind over again.
    TxfmListaBazowa::AddRecord(&w, &p);
}
