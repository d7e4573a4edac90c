// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmAcsLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uPrlListy.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QToolButton>

// Sets up a grid of price proposals without the add, clone and delete commands and gives it
// buttons that approve or reject the current one. Either constructor ends in zbuduj and either
// button in obsluz, which hands the row's key to prl::ZatwierdzOdrzuc for the operation and the
// refresh. When Refresh finds no row left, it refreshes the open product list on its next row,
// with m_przesuwa guarding against re-entry.
TfmAcsLst::TfmAcsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmAcsLst::TfmAcsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmAcsLst::~TfmAcsLst() = default;

void TfmAcsLst::zbuduj()
{
    prl::UstawKolumny(*this, "fmAcsLst",
                      {{"ID", 60, false, false},
                       {"CNN_KOD", 120},
                       {"CNN_BRUTTO", 80, true, true, "erCnnBrutto"},
                       {"WLT_KOD", 60},
                       {"CENA_SPRZEDAZY_WALUTA_STARA", 100, true, true, "cxerKwota"},
                       {"MARZA_STARA", 90, true, true, "cxerKwota"},
                       {"CENA_SPRZEDAZY_WALUTA", 100, true, true, "cxerKwota"},
                       {"MARZA_NOWA", 90, true, true, "cxerKwota"},
                       {"RD_CENA_STARA", 110, true, true, "cxerKwota"},
                       {"RD_CENA_NOWA", 110, true, true, "cxerKwota"}});
    for (QToolButton *przycisk : {sbDodaj, sbKlonuj, sbUsun})
        przycisk->hide();
    for (QAction *polecenie : {miDodajRekord, miKlonujRekord, miUsunRekord})
        polecenie->setVisible(false);
    sbZatwierdz = prl::Przycisk(*this, "sbZatwierdz", "Zatwierdź", "Zatwierdź proponowaną cenę sprzedaży",
                                [this] { sbZatwierdzClick(); });
    sbAnuluj = prl::Przycisk(*this, "sbAnuluj", "Odrzuć", "Nie zmieniaj ceny sprzedaży i usuń z listy",
                             [this] { sbAnulujClick(); });
}

void TfmAcsLst::Refresh(int id)
{
    TxfmListaZalezna::Refresh(id);
    // With m_przesuwa set, this call comes from the product list's refresh started below; going on
    // would move that list once more and skip a product.
    if (SaRekordy() || m_przesuwa || !AppIF)
        return;
    const int produkty = IDX("MI_PCNZK");
    TxfmListaBazowa *lista = AppIF->OpenLists.Exs(produkty) ? AppIF->OpenLists.Val(produkty) : nullptr;
    if (!lista)
        return;
    // Puts the old value back on every way out, an exception included.
    const QScopedValueRollback<bool> straz(m_przesuwa, true);
    // NextId is evaluated before Refresh starts, so the next key is taken before the rows are read
    // again.
    lista->Refresh(lista->NextId());
}

int TfmAcsLst::obsluz(bool zatwierdz)
{
    const int id = BiezaceId();
    // Without a current row neither the operation nor a refresh is run.
    if (id <= 0)
        return 0;
    TAppMapa params{{QStringLiteral("PI_ACS_ID"), QString::number(id)}};
    return prl::ZatwierdzOdrzuc(*this, params, zatwierdz);
}

int TfmAcsLst::sbZatwierdzClick()
{
    return obsluz(true);
}

int TfmAcsLst::sbAnulujClick()
{
    return obsluz(false);
}
