// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTprEdc: the edit form of a technology (MI_TPR): code, product group (fixed on an existing
// technology), name, time norms, default batch size and description, its stages as a dependent list
// in the technology's transaction and the stage chart, built when its tab is chosen.

#include "uxfrEdycja.h"

class TRteWykresEtapow;
class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrTprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTprEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void RamkiZalezne() override;
    // The chart's tab chosen: the chart rebuilt.
    void lciWizualizacjaCaptionClick();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gpr = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::CheckBoxEdit *ckNormy_Czasowe = nullptr;
    vyn::widgets::CalcEdit *edDomyslnaWielkoscPartii = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
    TRteWykresEtapow *wykres = nullptr;

private:
    TvynComboBoxId2 *m_grupa = nullptr;
};
