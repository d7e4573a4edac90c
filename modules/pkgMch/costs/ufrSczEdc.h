// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSczEdc: the edit form of an order's part: the part (fixed), the activity it serves, the planned
// quantity and, while the order is carried out (AKCJA_WYKONAJ "1"), the used quantity; beside each
// quantity the product's unit and the stock of the parts warehouse ("Stan dyspozycyjny: ").

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class LayoutGroup;
}   // namespace vyn::widgets

class TfrSczEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 1: the groups of the mode and of the product's stock control; 2: SetMax.
    void ControlsDep(int sekcja);
    // The stock of the chosen part in both stock labels.
    void SetMax();
    void edFk_Scz_SdzPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Scz_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Scz_Sdz = nullptr;
    vyn::widgets::LabelEdit *laFk_Scz_Srw = nullptr;
    vyn::widgets::CalcEdit *edIlosc = nullptr;
    vyn::widgets::CalcEdit *edIloscWykonana = nullptr;
    vyn::widgets::LayoutGroup *lcgIlosc = nullptr;
    vyn::widgets::LayoutGroup *lcgIloscWykonana = nullptr;
    QLabel *laJmIlosc = nullptr;
    QLabel *laStanIlosc = nullptr;
    QLabel *laJmIloscWykonana = nullptr;
    QLabel *laStanIloscWykonana = nullptr;

private:
    bool wykonanie() const;
    // A column of the chosen product's row; empty without one.
    QString produkt(const QString &kolumna) const;

    TvynEditId2 *m_czesc = nullptr;
    TvynEditId2 *m_czynnosc = nullptr;
};
