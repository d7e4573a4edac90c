// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKljEdc: the edit form of a loyalty card (KARTY_LOJALNOSCIOWE, MI_KLJ): its number, the inactive
// flag and the holding contractor, the undetermined one by default. An existing card keeps its
// contractor; its number and status stay open. A card without contractor is saved without FK_KNT.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKljEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKljEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKljEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    // Button 0 chooses the contractor in the contractor list; nothing chosen leaves the picker.
    void edFk_KntPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edNumer = nullptr;
    vyn::widgets::CheckBoxEdit *ckStatus = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    TvynEditId2 *Kontrahent() const { return m_kontrahent; }

private:
    TvynEditId2 *m_kontrahent = nullptr;
};
