// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSelDlg (DI_SEL): which days of a date range a work-calendar operation marks: all days, chosen
// days of the week, statutory working days or statutory holidays, optionally every n-th day. It
// only collects the choice (DATA_OD, DATA_DO, PN..ND, WOLNE, PRACUJACE, PARZYSTE_NIEPARZYSTE,
// INTERWAL, OKRES); the caller turns it into the day generator's inputs. The options clear each
// other as the user ticks them (each rule also runs when another rule changed its box); the seven
// day boxes count only while "Wybrane dni tygodnia" is ticked, and holidays give seven "0".
// Any combination, an end before the start too, is accepted.

#include "uxfrDialog.h"

#include <array>

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
}   // namespace vyn::widgets

class TfrSelDlg : public TxfrDialog
{
    Q_OBJECT
public:
    static constexpr int iDNI = 7;

    TfrSelDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSelDlg() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;

    vyn::widgets::DateEdit *dtDataOd = nullptr;
    vyn::widgets::DateEdit *dtDataDo = nullptr;
    std::array<vyn::widgets::CheckBoxEdit *, iDNI> ckDni{};   // ckPn .. ckNd, Monday first
    vyn::widgets::LayoutGroup *lcgDni = nullptr;              // the day boxes, hidden at first
    vyn::widgets::CheckBoxEdit *ckWybraneDni = nullptr;
    vyn::widgets::CheckBoxEdit *ckWolne = nullptr;
    vyn::widgets::CheckBoxEdit *ckPracujace = nullptr;
    vyn::widgets::CheckBoxEdit *ckParzyste = nullptr;
    vyn::widgets::CalcEdit *edOkres = nullptr;
    vyn::widgets::ComboBoxEdit *cbOkres = nullptr;

private:
    void ckPracujaceChange();
    void ckWolneChange();
    void ckParzysteChange();
    void ckWybraneDniChange();
};
