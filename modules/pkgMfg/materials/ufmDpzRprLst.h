// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzRprLst (MI_DPZRPR): the demand of an order item or of a serial number being planned, one row per
// component with its stock reservation, over the component logic. "Dodaj" adds a raw material beside the
// current component (its line goes again when its form is cancelled), "Edytuj" corrects the consumption,
// "Użyj zamiennika" replaces the material, the reservations button reserves the missing quantity or
// releases the line. Parameters hide the controls ("UKRYJ_…", "_@DISABLE_EDITING") and the value columns.

#include "uxfmListaZalezna.h"

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

class TfmDpzRprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzRprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzRprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzRprLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh(int id) override;
    // A raw material added beside the current component and its form opened; cancelled, its line goes.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    void miZarezerwujClick();
    void miZwolnijClick();
    void btZamiennikClick();

    QToolButton *sbRezerwacje = nullptr;
    QMenu *pmRezerwacje = nullptr;
    QAction *miZarezerwuj = nullptr;
    QAction *miZwolnij = nullptr;
    QPushButton *btZamiennik = nullptr;
    QToolButton *sbKorekta_Zuzycia = nullptr;

private:
    void zbuduj();
    // The current component's document line; 0 without one.
    int liniaBiezaca();
};
