// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPodEdc: the edit form of a recipient's own code and name of a product (PRODUKTY_ODBIORCY,
// MI_POD): whether to use them, the code and the name; the product and the recipient held in
// invisible labels.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class LabelEdit;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrPodEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPodEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPodEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::CheckBoxEdit *ckUzyjNazwyOdbiorcy = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::LabelEdit *laFk_Pod_Knt = nullptr;
    vyn::widgets::LabelEdit *laFk_Pod_Prd = nullptr;
    vyn::widgets::LayoutItem *lciZmiana = nullptr;
    vyn::widgets::LayoutItem *lciKod = nullptr;
    vyn::widgets::LayoutItem *lciNazwa = nullptr;
};
