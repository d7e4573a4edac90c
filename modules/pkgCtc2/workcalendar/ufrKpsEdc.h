// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKpsEdc: the edit form of a work-calendar template (MI_KPS): its code, remarks and the default
// mark; saved by the base form through LogKps.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKpsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKpsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKpsEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
};
