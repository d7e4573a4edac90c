// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSmgPrLst: the products with their stock in one warehouse (MI_SMGPR over V_SMG_PRZYJECIE) for
// choosing the product of a receipt line, with the product-group tree on the left. Given the
// document's contractor (KNT_ID_DOSTAWCY_FILTER) and the configuration "KNT_DOSTAWA_FILTR" = "1",
// the check box narrows the rows to the products linked to that supplier. The tree group and the
// current row are kept for the next opening while the program runs (AppData's values
// "FMSMGPR_FLT_FK_GPU", "FMSMGPR_LOCATE"). Records go through the product logic; in the
// spare-parts context (MAGAZYN_CZESCI_UR "1") a new or edited product is marked as a part.

#include "uxfmLista.h"

class QCheckBox;

class TfmSmgPrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSmgPrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSmgPrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSmgPrLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void BeforeDestroy() override;
    // No filter controls.
    void RejestrujKontrolkiWarunkowe() override;
    // The base's conditions; with the box ticked, the supplier's products only.
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    void cbAsortymentDostawcyClick();

    QCheckBox *cbAsortymentDostawcy = nullptr;

private:
    void zbuduj();
    void warunekStaly(const QString &pole, const QString &wartosc);
    // The part mark into the map in the spare-parts context.
    void czesc(TAppMapa *mapa) const;

    QStringList m_asortyment;   // the supplier's product keys
};
