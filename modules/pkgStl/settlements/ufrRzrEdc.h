// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRzrEdc: the edit form of one receivable or payable (ROZRACHUNKI, MI_RZR). It keeps the
// dependent values consistent: the contractor brings its tolerated delay, payment method and, by its
// price list, its currency; the method and the issue date give the due date; the currency and the
// rate type give the rate (the exchange rates' logic). A stored row keeps its direction, currency and
// contractor; a row a document made keeps its document data fixed.

#include "uxfrEdycja.h"

class QToolButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutGroup;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrRzrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRzrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRzrEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    void FormShow();
    // 1 the rate group, 3 the contractor's data, 4 the due date, 5 the rate; another number is an
    // error. Nothing until the form is made.
    void ControlsDep(int sekcja);
    void edFk_KntPropertiesButtonClick();
    void btPokazKursyClick();

    vyn::widgets::TextEdit *edDew_Kod = nullptr;
    vyn::widgets::DateEdit *dtDew_Data_Wystawienia = nullptr;
    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::LabelEdit *laKierunek = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::CalcEdit *meWartosc = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Tkr = nullptr;
    vyn::widgets::DateEdit *dtWaluta_Data_Kurs = nullptr;
    vyn::widgets::CalcEdit *meWaluta_Kurs = nullptr;
    QToolButton *btPokazKursy = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Szp = nullptr;
    vyn::widgets::DateEdit *dtDew_Termin_Zaplaty = nullptr;
    vyn::widgets::CalcEdit *meDopuszczalna_Zwloka = nullptr;
    vyn::widgets::ComboBoxEdit *cbGrupa = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LayoutGroup *lcgKursy = nullptr;

private:
    TvynEditId2 *m_kontrahent = nullptr;
    TvynComboBoxId2 *m_waluta = nullptr;
    TvynComboBoxId2 *m_typKursu = nullptr;
    TvynComboBoxId2 *m_sposob = nullptr;
};
