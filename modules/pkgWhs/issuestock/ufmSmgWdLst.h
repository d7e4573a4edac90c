// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSmgWdLst: the stock-for-issue list (MI_SMGWD over V_SMG_WYDANIE): what one warehouse can issue
// at the prices of one price list, above all for choosing a product. Its warehouse, price list,
// feature level, packaging and spare-parts mode are fixed at creation; the two button groups (in
// stock or all; for sale or all) and the recipient box change the conditions of each refresh.
// Record operations go to the logic index's object (the product catalogue's), marked CZESC "1" in
// spare-parts mode; edit is always one record. The current row and the stock button's state are
// remembered in the login map (FMSMGWD_LOCATE, FMSMGWD_FLT_STANY_ZEROWE) for the next such list.

#include "uxfmLista.h"

class QCheckBox;
class QToolButton;

class TfmSmgWdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSmgWdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSmgWdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;
    void BeforeDestroy() override;
    void DodajWarunki() override;
    void RejestrujKontrolkiWarunkowe() override;
    void RefreshRecord(int id, TAppMapa *values) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    void btStanyZeroweClick();
    void ckTylkoDlaOdbiorcyPropertiesEditValueChanged();

    QToolButton *btAsortymentNaStanie = nullptr;
    QToolButton *btStanyZerowe = nullptr;
    QToolButton *btAsortymentHandlowy = nullptr;
    QToolButton *btAsortymentNiehandlowy = nullptr;
    QCheckBox *ckTylkoDlaOdbiorcy = nullptr;

private:
    void zbuduj();
    void zbudujFiltry();
    bool czesci() const;
    // CZESC "1" into the map in spare-parts mode.
    void oznaczCzesc(TAppMapa *mapa) const;
};
