// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLprspEdc: the edit form of one delivery line (MI_LPRSP): its waybill and product
// (fixed once the line exists), batch (only for a product reserved by batch), contractor (with a
// warning when the product is not one the contractor receives), delivery address, quantity and
// remarks. With the option PRODUKT "1" (a line planned from a document item) contractor, address and
// batch stay as planned. A line saved without a contractor gets the undetermined one; without an
// address or batch, none.

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LayoutItem;
class MemoEdit;
}   // namespace vyn::widgets

class TfrLprspEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrLprspEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrLprspEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;
    // The warning shown when the chosen contractor does not receive the product.
    void OstrzezenieOdbiorcy();
    // Button 0 chooses, button 1 clears (the contractor clears the address too).
    void edKnt_KodPropertiesButtonClick(int przycisk);
    void edFk_AdrPropertiesButtonClick(int przycisk);
    void edFk_PrtPropertiesButtonClick(int przycisk);

    TvynEditId2 *Kontrahent() const { return m_kontrahent; }
    TvynEditId2 *Adres() const { return m_adres; }
    TvynEditId2 *Partia() const { return m_partia; }

    vyn::widgets::ButtonEdit *edFk_Lpe = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Adr = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    QLabel *laOstrzezenie = nullptr;
    vyn::widgets::LayoutItem *lciFk_Prt = nullptr;
    vyn::widgets::LayoutItem *lciOstrzezenie = nullptr;

private:
    QString produkt(const char *pole) const;
    int nieokreslony() const;

    TvynEditId2 *m_list = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_partia = nullptr;
    TvynEditId2 *m_kontrahent = nullptr;
    TvynEditId2 *m_adres = nullptr;
};
