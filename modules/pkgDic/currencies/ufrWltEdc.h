// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWltEdc: the edit form of one currency (MI_WLT): its three-letter code (locked for a currency of
// the system), country and description.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class ComboBoxEdit;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrWltEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrWltEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrWltEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // Whether the edited currency, read by its key, is not one of the system.
    bool WalutaNieSystemowa() const;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbKraj = nullptr;
    vyn::widgets::TextEdit *edOpis = nullptr;
    vyn::widgets::LayoutItem *lciKod = nullptr;
};
