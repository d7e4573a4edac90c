// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAgrEdc: the edit form of a piece-work group (MI_AGR): its code, working hours (8:00 to 16:00
// for a new group), the identifier by which the group logs in at a terminal, and remarks.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrAgrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrAgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrAgrEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNumer_Seryjny = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Pracy_Od = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Pracy_Do = nullptr;
};
