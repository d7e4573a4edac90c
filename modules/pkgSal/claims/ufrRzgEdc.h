// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRzgEdc: a complaint report over the document header base (kind "RZG" when the values name
// none): the reporting contractor, the contact person (offered among the contractor's when one is
// chosen; none is stored as NULL) and the status among the labels of register 13. A new report is
// numbered automatically.

#include "ufrDokumentyEdc.h"

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfrRzgEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrRzgEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRzgEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void UstawKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void cxButtonEdit1PropertiesButtonClick(int przycisk);
    void edFk_OknPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Okn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Etk = nullptr;
    TvynEditId2 *Kontrahent = nullptr;
    TvynEditId2 *Osoba = nullptr;
    TvynComboBoxId2 *Status = nullptr;
};
