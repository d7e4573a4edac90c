// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDmpEdc: one position of a lending document: the object (chosen before the form opens, shown
// read-only), the planned return date (not on a return document, kind "ZU") and remarks.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutGroup;
class MemoEdit;
}   // namespace vyn::widgets

class TfrDmpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDmpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDmpEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    // dtData is enabled exactly while ckData is ticked.
    void ckDataPropertiesEditValueChanged();

    vyn::widgets::ButtonEdit *edFk_Dmp_Msz = nullptr;
    vyn::widgets::LayoutGroup *lcgDaty = nullptr;
    vyn::widgets::CheckBoxEdit *ckData = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::LabelEdit *laFk_Dmp_Dms = nullptr;

private:
    TvynEditId2 *m_obiekt = nullptr;
};
