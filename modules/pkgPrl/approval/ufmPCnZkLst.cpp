// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPCnZkLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uPrlListy.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "uxfmSumyListy.h"

#include <QTabWidget>

// Sets up a multi-select grid of products with a detail tab for the current product's proposals
// and two buttons that handle whole products. Both constructors build the columns, buttons and tab
// in zbuduj; AfterCreate then sets the parameters, and RamkiZalezne puts the dependent list on the
// tab, so tsCen has to exist by then. The buttons meet in obsluz, which collects the selected keys
// and leaves the operation and the refresh to prl::ZatwierdzOdrzuc.
TfmPCnZkLst::TfmPCnZkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPCnZkLst::TfmPCnZkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPCnZkLst::~TfmPCnZkLst() = default;

void TfmPCnZkLst::zbuduj()
{
    prl::UstawKolumny(*this, "fmPCnZkLst",
                      {{"ID", 60, false, false},
                       {"KOD", 150},
                       {"NAZWA", 250},
                       {"OPIS", 200, false},
                       {"MARZA_MINIMALNA", 100, true, true, "cxerKwota"},
                       {"CENA_ZAKUPU_BIEZACA", 110, true, true, "cxerCena_Zakupu"},
                       {"CENA_ZAKUPU_POPRZEDNIA", 110, true, true, "cxerKwota"},
                       {"CENA_ZAKUPU_ZMIANA", 90, true, true, "cxerKwota"}});
    // Has to follow UstawKolumny, because ZnajdzKolumne looks up KOD among the columns added
    // there.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    tvMain->setMultiSelect(true);
    StopkaListy(*tvMain, "KOD");
    sbZatwierdz = prl::Przycisk(*this, "sbZatwierdz", "Zatwierdź", "Zatwierdź wszystkie proponowane ceny sprzedaży",
                                [this] { sbZatwierdzClick(); });
    sbOdrzuc = prl::Przycisk(*this, "sbOdrzuc", "Odrzuć", "Odrzuć wszystkie proponowane ceny sprzedaży",
                             [this] { sbOdrzucClick(); });
    tsCen = prl::Zakladka(pcDetails, "tsCen", "Ceny sprzedaży");
    pcDetails->setCurrentWidget(tsCen);
}

void TfmPCnZkLst::AfterCreate()
{
    // Both parameters are set before the base AfterCreate, so that they are in place when it runs;
    // a title given by the caller is kept.
    SetParam(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    prl::TytulDomyslny(*this, " · CENY DO ZATWIERDZENIA · ");
    TxfmLista::AfterCreate();
}

void TfmPCnZkLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_ACS");
    // Without an opener registered for MI_ACS the tab simply stays empty.
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")}};
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &parametry, tsCen));
    // The cast gives null for a frame of another type, which is then not registered. The tab's
    // index is looked up rather than fixed, so adding or reordering pages does not break the link.
    if (lista)
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsCen), QStringLiteral("ID"));
}

int TfmPCnZkLst::obsluz(bool zatwierdz)
{
    TAppMapa params;
    // MultiId fills params with the selected keys; with none selected, no operation and no refresh
    // take place.
    if (MultiId(&params) <= 0)
        return 0;
    // The current row's key marks the keys of the selection as product keys.
    params[QStringLiteral("PI_PRD_ID")] = QString::number(BiezaceId());
    return prl::ZatwierdzOdrzuc(*this, params, zatwierdz);
}

int TfmPCnZkLst::sbZatwierdzClick()
{
    return obsluz(true);
}

int TfmPCnZkLst::sbOdrzucClick()
{
    return obsluz(false);
}
