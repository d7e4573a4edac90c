// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPpsEdc: one template item (MI_PPS): "Nazwa" (the title), "Rodzaj" (picked in the kind list)
// and the content in the rich-text editor with its variables panel. The content is the item's one
// attachment: its bytes are replaced in place on every save; the first save creates it.

#include "uxfrEdycja.h"

class TfmRtfEditor;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPpsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPpsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPpsEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    void edFk_Pps_PsrPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edTytul = nullptr;
    vyn::widgets::ButtonEdit *edFk_Pps_Psr = nullptr;
    TfmRtfEditor *Edytor = nullptr;   // a child of the form

private:
    TvynEditId2 *m_rodzaj = nullptr;   // owned by the form's bindings
};
