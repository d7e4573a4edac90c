// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employee lists over LogPrc. TfmPrcLst: the full list (V_PRACOWNICY), " · LISTA PRACOWNIKÓW · ",
// with "Tylko aktywni", the callers' narrowing parameters (TYLKO_AKTYWNI, NIE_SYSTEMOWY, PRC_IDS,
// PRACOWNICY_UR), the settlement, the identity label, the end of the work day and the spreadsheet
// import by their rights, the objects an employee is assigned to (restricted mode only: the full
// mode offers no detail panel) and, as the drop target "DRAG_PRZYDZIELENIE_PRC", production work
// assigned to the employee dropped on. TfmPrcLstZal: the small variant other windows embed; an
// open group list follows its changes.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class QCheckBox;
class QToolButton;

class TfmPrcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    // The restricted mode goes with every add, edit and clone.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    // Production orders or their items onto an employee, only in the drop-target mode.
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    void RamkiZalezne() override;

    void ckAktywnePropertiesChange();
    // Each does nothing without a current employee.
    void sbRozliczClick();
    void sbDrukNsrClick();
    void sbZakonczClick();
    void sbImportClick();

    QCheckBox *ckAktywne = nullptr;
    QToolButton *sbRozlicz = nullptr;
    QToolButton *sbDrukNsr = nullptr;
    QToolButton *sbZakoncz = nullptr;
    QToolButton *sbImport = nullptr;
    QWidget *tsMsz = nullptr;   // "Obiekty"

private:
    void zbuduj();
    void przekazTrybUr(TAppMapa *params) const;
};

class TfmPrcLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrcLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrcLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcLstZal() override;

    // The base's operation; a change also refreshes an open group list.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    void zbuduj();
};
