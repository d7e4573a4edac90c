// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGcnPrLst: the price groups of a product, one row per group and price list
// (V_GRUPY_CENOWE_PRODUKTOW, MI_GCNPR), titled " · GRUPY CENOWE · ", for the active price list of the
// filter (every list at id 0; the basic one at start), whose currency and price type the two labels
// show. A new group takes the filter's price list unless the caller gives one.

#include "uxfmListaZalezna.h"

#include <memory>

class QLabel;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfmGcnPrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmGcnPrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGcnPrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGcnPrLst() override;

    void AfterCreate() override;
    void RejestrujKontrolkiWarunkowe() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    void cbFk_CnnPropertiesChange();

    TvynComboBoxId2 *Cennik() const { return m_cennik; }

    vyn::widgets::ComboBoxEdit *cbFk_Cnn = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QLabel *laBrutto = nullptr;

private:
    void zbuduj();
    void pokazCennik();

    std::unique_ptr<TvynComboBoxId2> m_wlasnyCennik;   // until the filter takes it
    TvynComboBoxId2 *m_cennik = nullptr;
};
