// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszWartoscFF (FFI_ZSZWARTOSC): the estimated value of a product as the order item's windows
// estimated it — raw materials, labour by norms or by piece rates (for a user allowed to see
// labour), fixed costs typed by the user — and their total. With a recipe ("FK_RCP") made for a
// quantity other than 1 an info row says for how much the figures are.

#include "uxfrFreeForm.h"

class QToolButton;

namespace vyn::widgets {
class CalcEdit;
class LayoutItem;
}   // namespace vyn::widgets

class TfrZszWartoscFF : public TxfrFreeForm
{
    Q_OBJECT
public:
    TfrZszWartoscFF(QWidget *owner, TMapa *params);
    ~TfrZszWartoscFF() override;

    void AfterCreate() override;
    // Throws for a recipe key with no row or an unreadable quantity (the opener answers -1 then).
    void BeforeShow() override;
    // RAZEM: raw materials + fixed costs, and for a user seeing labour the norms (sbNormy down) or
    // else the piece rates; an unreadable text counts as 0.
    void Przelicz();

    vyn::widgets::CalcEdit *meSur = nullptr;
    vyn::widgets::CalcEdit *meNor = nullptr;
    vyn::widgets::CalcEdit *meAko = nullptr;
    vyn::widgets::CalcEdit *meKoszty_Stale = nullptr;
    vyn::widgets::CalcEdit *meRazem = nullptr;
    QToolButton *sbNormy = nullptr;
    QToolButton *sbAkordy = nullptr;
    vyn::widgets::LayoutItem *lcxInfo = nullptr;

private:
    void sbNormyClick();
    void sbAkordyClick();
    void meKoszty_StaleChange();
};
