// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDmsEdc: the header of a lending document over the document header base (kind "WU" when the
// values name none): the borrowing employee and contractor, and the document's positions embedded
// with the barcode entry, edited in the document's own transaction. The form is always opened on
// a record inserted before it (NOWY = 1 ticks the base's "N" box); confirming writes NOWY = 0, and
// a cleared picker writes NULL.

#include "ufrDokumentyEdc.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class LayoutGroup;
}   // namespace vyn::widgets

class TfrDmsEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrDmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDmsEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void RamkiZalezne() override;
    void UstawKontrolki() override;

    // Button 0 chooses in the list window, button 1 clears.
    void edFk_KntPropertiesButtonClick(int przycisk);
    void edFk_PrcPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;
    vyn::widgets::LayoutGroup *lcgDetails = nullptr;

private:
    TvynEditId2 *m_kontrahent = nullptr;
    TvynEditId2 *m_pracownik = nullptr;
};
