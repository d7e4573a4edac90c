// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrBnkEdc: the edit form of one bank (MI_BNK): the code in the header, two name lines, the
// postcode and city in one row, the street.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class TextEdit;
}

class TfrBnkEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrBnkEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrBnkEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::TextEdit *edNazwa2 = nullptr;
    vyn::widgets::TextEdit *edKod_Pocztowy = nullptr;
    vyn::widgets::TextEdit *edMiasto = nullptr;
    vyn::widgets::TextEdit *edAdres = nullptr;
};
