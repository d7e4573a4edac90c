// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWkgEdc: the edit form of one defect group, a quality-control group (MI_WKG): code, remarks and
// the written control procedure of up to 10000 characters.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrWkgEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrWkgEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrWkgEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::MemoEdit *meProcedura = nullptr;
};
