// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDpzZalEdc: the editor of one advance invoice line's gross advance (MI_DPZZAL, saving through
// LogDpzZal): the product shown read-only, the amount in the document's currency. For a document of
// more than one line the amount can instead be spread over all its lines by the database
// (P_DPZ_ZAL_PROPORCJONALNIE); nothing is then saved through the logic object.

#include "uxfrEdycja.h"

class QCheckBox;
class QLabel;

namespace vyn::widgets {
class CalcEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrDpzZalEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDpzZalEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDpzZalEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    vyn::widgets::LabelEdit *laFk_Dew = nullptr;
    vyn::widgets::TextEdit *edPrd_Kod = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::CalcEdit *meCena_Waluta = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QCheckBox *ckProporcjonalnie = nullptr;
};
