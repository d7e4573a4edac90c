// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sales document lists on the shared documents list:
// TfmDewSprLst the sales documents (MI_DEWSPR over V_DEW_SPRZEDAZ), " · LISTA DOKUMENTÓW SPRZEDAŻY · ":
// the fixed conditions of its parameters (FK_DKM keys one a line, FK_KNT, TYLKO_BRUDNOPIS,
// NIE_BRUDNOPIS, CMR_DOK), party captions from document group 4, five dependent tabs (items,
// linked documents, verification discrepancies, shipments, CMR notes) and the sales commands, each
// handed to a logic object by identifier: fiscal receipt, invoice from a receipt, closing of retail
// sales, removal of the fiscal mark, verification, loyalty points.
// TfmDewFwsLst the internal invoices (MI_DEWFWS over V_DEW_FAKTURY_WEWNETRZNE) with their items.
// Without UPR_SPR_WSZ neither shows documents of non-turnover kinds.

#include "ufmDokumentyLst.h"

class QAction;
class QToolButton;

class TfmDewSprLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmDewSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;

    void sbFiskalizujClick();
    void sbPrg2FktClick();
    void sbZamkniecieSprzedazyDetalicznejClick();
    void miUsunZnacznikFiskalizacjiClick();
    void sbWeryfikacjaClick();
    void miNalicz_PunktyClick();
    void miUsun_PunktyClick();

    QToolButton *sbFiskalizuj = nullptr;
    QToolButton *sbPrg2Fkt = nullptr;
    QToolButton *sbZamkniecieSprzedazyDetalicznej = nullptr;
    QToolButton *sbWeryfikacja = nullptr;
    QAction *miUsunZnacznikFiskalizacji = nullptr;
    QAction *N1 = nullptr;
    QAction *miNalicz_Punkty = nullptr;
    QAction *miUsun_Punkty = nullptr;
    QWidget *tsDokumentyPowiazania = nullptr;
    QWidget *tsNiezgodnosci = nullptr;
    QWidget *tsPrzesylki = nullptr;
    QWidget *tsCmr = nullptr;

private:
    void zbuduj();
    // The fixed conditions of the parameters, in their order.
    void warunkiParametrow();
    // Slot `slot` of the logic object of `identyfikator` for the current record, then the current
    // record refreshed; nothing without a current record.
    void naBiezacym(int identyfikator, int slot, TAppMapa parametry);
};

class TfmDewFwsLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmDewFwsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewFwsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void RamkiZalezne() override;

private:
    void zbuduj();
};
