// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSvtEdc: the edit form of one VAT rate (MI_SVT): symbol, value, group letter, accounting
// identifier, the optional validity dates and the rate it replaces. Only an administrator changes
// the symbol and value of a saved rate; the system flag is never written.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrSvtEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSvtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSvtEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    void ckObowiazuje_OdClick();
    void ckObowiazuje_DoClick();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CalcEdit *meWartosc = nullptr;
    vyn::widgets::ComboBoxEdit *cbGrupa = nullptr;
    vyn::widgets::CheckBoxEdit *ckSystemowy = nullptr;
    vyn::widgets::TextEdit *edSvt_Ksiegowosc = nullptr;
    vyn::widgets::CheckBoxEdit *ckObowiazuje_Od = nullptr;
    vyn::widgets::DateEdit *dtObowiazuje_Od = nullptr;
    vyn::widgets::CheckBoxEdit *ckObowiazuje_Do = nullptr;
    vyn::widgets::DateEdit *dtObowiazuje_Do = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt_Poprzednia = nullptr;

private:
    TvynComboBoxId2 *m_poprzednia = nullptr;   // owned by the bindings
};
