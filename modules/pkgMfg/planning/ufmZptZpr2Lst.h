// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZptZpr2Lst (MI_ZPTZPR2): the raw materials a production order still needs (V_ZAPOTRZEBOWANIE_STANY
// summed per material): forecast, reserved and unreserved quantities, stock, stock at disposal, supplier
// orders, what is missing (also up to the lower stock limit) and its value. "Tylko braki" keeps what is
// missing up to the limit; the category combo keeps one category's materials. From it a supplier order
// is generated for the focused material, and ordered products dropped on it join the order.

#include "uxfmListaZalezna.h"

#include <memory>

class QLabel;
class QToolButton;
class TvynComboBoxId2;
namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmZptZpr2Lst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZptZpr2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZptZpr2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZptZpr2Lst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    void DodajWarunki() override;

    void sbBrakiClick();
    void cbFk_KprPropertiesChange();
    void sbZamowienieClick();

    QLabel *laFk_Kpr = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Kpr = nullptr;
    QToolButton *sbBraki = nullptr;
    QToolButton *sbZamowienie = nullptr;
    TvynComboBoxId2 *Kategorie = nullptr;   // owned by the filter controls once they are registered

private:
    void zbuduj();

    std::unique_ptr<TvynComboBoxId2> m_kategorie;
};
