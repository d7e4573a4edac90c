// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCenEdc: the edit form of one sale price (MI_CEN), filled from V_CENY. It computes the price from
// the margin (rounding step, offset, the list's VAT or rate) or the margin from a typed price, the
// direction by the editor in focus or else by the update mode, and warns of a negative margin or one
// below the product's minimum. It saves the mode, the step and the price with CENA_ZAOKRAGLONA 1,
// in manual mode the offset 0, in automatic mode the margin and the offset.

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class EditorWidget;
class LayoutGroup;
class LayoutItem;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrCenEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCenEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCenEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    void FormShow();

    // 2 the price list, 5 the calculation; any other shows the error text.
    void ControlsDep(int sekcja);

    void edFk_CnnChange();
    void edFk_PrdChange();
    void edFk_WltChange();
    void meMarzaChange();
    void meCenaChange();
    void meOffsetChange();
    void cbZaokraglenieChange();
    void rgCena_AktualizowanaPropertiesChange();

    bool Pokazany() const { return m_pokazany; }
    // The sale precision p of the logged-in user (2 by default).
    static int Precyzja();

    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Wlt = nullptr;
    vyn::widgets::CalcEdit *meCena_Pln = nullptr;
    vyn::widgets::CalcEdit *meCena = nullptr;
    vyn::widgets::RadioGroupEdit *rgCena_Aktualizowana = nullptr;
    vyn::widgets::CalcEdit *meMarza = nullptr;
    vyn::widgets::ComboBoxEdit *cbZaokraglenie = nullptr;
    vyn::widgets::CalcEdit *meOffset = nullptr;
    vyn::widgets::CalcEdit *meKurs = nullptr;
    vyn::widgets::TextEdit *edKurs = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu = nullptr;
    vyn::widgets::CalcEdit *meMarza_Biezaca = nullptr;
    vyn::widgets::CalcEdit *meMarza_Min = nullptr;
    vyn::widgets::CheckBoxEdit *ckBrutto = nullptr;
    vyn::widgets::TextEdit *edBrutto = nullptr;
    vyn::widgets::CalcEdit *meVat = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QLabel *laWlt_Kod2 = nullptr;
    QLabel *laWlt_Cena = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool automatyczna() const;
    bool walutaObca() const;
    void pokazUstawienia(bool widoczne);

    TvynEditId2 *m_cennik = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_waluta = nullptr;
    bool m_pokazany = false;
};
