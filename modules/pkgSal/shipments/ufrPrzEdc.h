// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrzEdc: the edit form of a shipment (PRZESYLKI, MI_PRZ): date and shipping method in the header;
// the consignment number with "Generuj" (the next number of the method's pool, drawn in the form's
// transaction), priority, cash-on-delivery amount, mass, the contractor (whose choice fills an
// empty delivery address) and the delivery address; the tabs "Dokumenty" (the shipment's documents,
// in the form's transaction) and "Uwagi".

#include "uxfrEdycja.h"

class QLabel;
class QToolButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPrzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrzEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    // The bound values; FK_SWS from the picker when absent, the blank method ("0") as NULL.
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    void btGenNumerClick();
    void edFk_KntPropertiesButtonClick(int przycisk);

    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Sws = nullptr;
    vyn::widgets::TextEdit *edNumer = nullptr;
    QToolButton *btGenNumer = nullptr;
    vyn::widgets::CheckBoxEdit *ckPriorytet = nullptr;
    vyn::widgets::CalcEdit *meKwota_Pobrania = nullptr;
    vyn::widgets::CalcEdit *meMasa = nullptr;
    QLabel *laKg = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::TextEdit *edAdresat_Nazwa = nullptr;
    vyn::widgets::TextEdit *edAdresat_Ulica = nullptr;
    vyn::widgets::TextEdit *edAdresat_Kodp = nullptr;
    vyn::widgets::TextEdit *edAdresat_Miasto = nullptr;
    vyn::widgets::TextEdit *edAdresat_Telefon = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LayoutGroup *lcgPc = nullptr;

    TvynComboBoxId2 *Sposob() const { return m_sposob; }
    TvynEditId2 *Kontrahent() const { return m_kontrahent; }

private:
    TvynComboBoxId2 *m_sposob = nullptr;
    TvynEditId2 *m_kontrahent = nullptr;
};
