// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMjsEdc: the edit form of one place (MI_MJS): its name and province, a new place starting with
// the record that stands for an unspecified province.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrMjsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMjsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrMjsEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Wjw = nullptr;
};
