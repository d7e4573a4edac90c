// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line tabs of a document list, on the dependent list (the master's key in "_@FK_VALUE"):
// TfmDpzDsLstZal the receipt lines (MI_DPZDS, V_DPZ_DS), once per price list, so the price-list
// picker of its filter panel always names one: the basic list (CNN_PODSTAWOWY) until the user
// picks another; lines are edited through the line logic's receipt-line edit and their batches'
// labels printed. TfmDpzWdLstZal the issue lines (MI_DPZWD, V_DPZ_WD) with a positive quantity,
// their stock reserved through the line logic and their labels printed. TfmDpzSpLst the
// goods list of a sales or order document (MI_DPZSP, V_DPZ_SPECYFIKACJA) with its sums.
// Without the sale-price right (UPR_SPR_CSP_IMD) the sale-price columns are gone from the grid
// and the column chooser, and the receipt lines lose their price-list filter.

#include "uxfmListaZalezna.h"

#include <memory>

class QLabel;
class QToolButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmDpzDsLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzDsLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzDsLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzDsLstZal() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

    void cbFk_CnnPropertiesEditValueChanged();
    void sbDrukujPartieClick();
    // The price list picked, 0 for none.
    int Cennik() const;

    QLabel *laFk_Cnn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Cnn = nullptr;
    QToolButton *sbDrukujPartie = nullptr;

private:
    void zbuduj();
    // Owned until the where-control set takes it; the frame keeps the pointer.
    std::unique_ptr<TvynComboBoxId2> m_wlasnyCennik;
    TvynComboBoxId2 *m_cennik = nullptr;
};

class TfmDpzWdLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzWdLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzWdLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;

    void sbRezerwacjeClick();
    void sbDrukujPartieClick();

    QToolButton *sbRezerwacje = nullptr;
    QToolButton *sbDrukujPartie = nullptr;

private:
    void zbuduj();
};

class TfmDpzSpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzSpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzSpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
