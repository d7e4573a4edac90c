// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMpzEdc: the edit form of a usage table's symbol: its text and description; the table it
// belongs to comes from the list and is not shown.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrMpzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMpzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edPrzedzial = nullptr;
    vyn::widgets::MemoEdit *mePrzedzial_Nazwa = nullptr;
    vyn::widgets::ButtonEdit *edFk_Mpz_Mdf = nullptr;
    vyn::widgets::CalcEdit *edPrzedzialOd = nullptr;
};
