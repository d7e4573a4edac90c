// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production stage lists: TfmEprLst (MI_EPR, V_ETAPY_PRODUKCJI), the stages of one order item as
// a dependent tab, stepped, undone and given a machine through the stage and item logic; and the two
// planned-stage lists beside the machine and the worker lists, TfmEprMszLst (MI_EPRMSZ, V_EPR_MASZYNY)
// and TfmEprPrcLst (MI_EPRPRC, V_EPR_PRACOWNICY), which read their filters from the open partner list
// ("get_conditions") and hand the selected stages to its current machine or worker. The worker one
// also takes stages back dropped from a worker's assigned stages (MI_PRCETP).

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <functional>

class QAction;
class QMenu;

class TfmEprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmEprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEprLst() override;

    void AfterCreate() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

    // "Rozpocznij / zakończ etap", "Cofnij etap", "Maszyna"; nothing without a current stage.
    void krokRozpocznijZakoncz();
    void krokCofnij();
    void sbMaszynaClick();

    QToolButton *sbEtap = nullptr;
    QToolButton *sbMaszyna = nullptr;
    QToolButton *sbPracownik = nullptr;
    QMenu *pmEtap = nullptr;
    QAction *Rozpocznijzakonczetap1 = nullptr;
    QAction *Cofnijetap1 = nullptr;

private:
    void zbuduj();
    // The step of the current stage; after a success the open order items refreshed, then this list
    // on the stage.
    void krokEtapu(const std::function<int(int)> &krok);
    void poKroku(int etap);
    int zakonczEtap(int etap);
};

// What the two planned-stage lists share: the partner list they read their filters from and whose
// current row takes the stages, and the assignment slot.
class TfmEprPlanLst : public TxfmLista
{
    Q_OBJECT
public:
    struct TPartner
    {
        const char *obiekt;       // the frame's component name
        const char *podpowiedz;   // the hint of "Przydziel"
        int lista;                // the partner's identifier (MI_MSZPRD, MI_PRCPRD)
        const char *filtr;        // the partner's filter besides the order: FK_GPD, FK_GPC
        const char *klucz;        // ID_MASZYNY, ID_PRACOWNIKA
        int slot;                 // the stage logic's assignment
    };

    TfmEprPlanLst(const TPartner &partner, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEprPlanLst(const TPartner &partner, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEprPlanLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;

    // The selected stages to the partner's current row; nothing without a selection or a partner row.
    void sbPrzydzielClick();

    QToolButton *sbPrzydziel = nullptr;
    QAction *miPrzydziel = nullptr;

protected:
    // False stops the assignment to the partner's row (the worker list's inactive worker).
    virtual bool moznaPrzydzielic(int cel);

private:
    void zbuduj();
    const TPartner &m_partner;
};

class TfmEprMszLst : public TfmEprPlanLst
{
    Q_OBJECT
public:
    TfmEprMszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEprMszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEprMszLst() override;
};

class TfmEprPrcLst : public TfmEprPlanLst
{
    Q_OBJECT
public:
    TfmEprPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEprPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEprPrcLst() override;

    void AfterCreate() override;
    // Only the assigned stages of a worker (MI_PRCETP) are taken; they go to PRC_NIEOKRESLONY.
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

protected:
    bool moznaPrzydzielic(int cel) override;
};
