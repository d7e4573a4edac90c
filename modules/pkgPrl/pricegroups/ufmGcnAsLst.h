// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGcnAsLst: the price groups by assortment, one row per group and currency
// (V_GRUPY_CENOWE_ASORTYMENTU, MI_GCNAS), titled " · GRUPY CENOWE · ", for the currency of the filter
// (all currencies at id 0; the base one at start). A new group takes the filter's currency and the
// product group GPR_ND unless the caller gives them; deleting a row deletes its whole group
// (LogGcnKw).

#include "uxfmListaZalezna.h"

#include <memory>

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfmGcnAsLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmGcnAsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGcnAsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGcnAsLst() override;

    void AfterCreate() override;
    void RejestrujKontrolkiWarunkowe() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    void cbFk_WltPropertiesChange();

    TvynComboBoxId2 *Waluta() const { return m_waluta; }

    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;

private:
    void zbuduj();

    std::unique_ptr<TvynComboBoxId2> m_wlasnaWaluta;   // until the filter takes it
    TvynComboBoxId2 *m_waluta = nullptr;
};
