// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrdCechyEdc (MI_PRDCECHY): the product row of a variant, loaded and saved through the product
// logic (opened with MI_PRD as its logic identifier). The unit is shown and cannot be changed, the
// base product is shown and never saved; the limits read in the variant's unit. The two memos are
// carried unseen: loaded and saved as stored.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPrdCechyEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrdCechyEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrdCechyEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    TvynComboBoxId2 *Jednostka() const { return m_jm; }
    TvynEditId2 *Bazowy() const { return m_bazowy; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd_Bazowy = nullptr;
    vyn::widgets::TextEdit *edKod_Kreskowy = nullptr;
    vyn::widgets::TextEdit *edNr_Katalogowy = nullptr;
    vyn::widgets::TextEdit *edNr_Handlowy = nullptr;
    vyn::widgets::TextEdit *edKod_U_Dostawcy = nullptr;
    vyn::widgets::CalcEdit *meWaga_Jm_Netto = nullptr;
    vyn::widgets::CalcEdit *meWaga_Jm = nullptr;
    vyn::widgets::CalcEdit *meStan_Min = nullptr;
    vyn::widgets::CalcEdit *meStan_Max = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    QLabel *laStan_Min = nullptr;
    QLabel *laStan_Max = nullptr;

private:
    TvynComboBoxId2 *m_jm = nullptr;
    TvynEditId2 *m_bazowy = nullptr;
};
