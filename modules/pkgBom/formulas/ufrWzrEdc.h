// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWzrEdc: the edit form of a formula, with the configured recipe variables (five on the left,
// the rest on the right) and the operators it may use shown above it.

#include "uxfrEdycja.h"

class QLabel;

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrWzrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrWzrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    // The variables' labels from the configuration, read once.
    void WypelnijOpis();

    vyn::widgets::TextEdit *edWzor = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    QLabel *laDostepneZmienneL = nullptr;
    QLabel *laDostepneZmienneP = nullptr;
};
