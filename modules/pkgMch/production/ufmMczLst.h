// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMczLst: the machine time slots of one chosen order not yet placed (V_MASZYNY_CZASY, MI_MCZ):
// the order picked in the filter bar with its product, quantity and status beside it; add, edit
// and delete on a narrow panel left of the grid. The production calendar embeds it as the source
// its slots are dragged from ("_@DRAGDROPID").

#include "uxfmLista.h"

#include <memory>

class QLabel;
class QToolButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
}   // namespace vyn::widgets

class TfmMczLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmMczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMczLst() override;

    void AfterCreate() override;
    // The chosen order's slots with no start or end; none without an order.
    void DodajWarunki() override;
    // A new slot of the chosen order; 0 and nothing done without one.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    // The chosen order's product, quantity and status, one a line; empty without an order.
    void RefreshInfo();
    // The chosen order (0: none).
    int Zlecenie() const;
    void edFk_ZlnPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Zln = nullptr;
    QLabel *laInfo = nullptr;
    QToolButton *sbDodajMcz = nullptr;
    QToolButton *sbEdytujMcz = nullptr;
    QToolButton *sbUsunMcz = nullptr;

private:
    void zbuduj();

    std::unique_ptr<TvynEditId2> m_zlecenie;
};
