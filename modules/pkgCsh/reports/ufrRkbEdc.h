// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRkbEdc: the edit form of a cash or bank report (MI_RKB) over the document header. The register
// comes from the caller; a new report gets the register's series and the proposed period and
// opening balance. A closed report followed by a later one keeps its dates and status; a cash
// register's report has no foreign number. The turnovers and closing balance are shown, never
// saved: the database derives them from the operations.

#include "ufrDokumentyEdc.h"

#include <QDate>

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
}   // namespace vyn::widgets

class TfrRkbEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrRkbEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRkbEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    void UstawKontrolki() override;
    // A closed report's save in one unit with its reopening (LogRkb::ZapiszRaport).
    int Zatwierdz() override;

    // The proposal for a new report: dates and opening balance; the form's defaults when it fails.
    void InitData();
    // The next report of the register by its procedure: the start date, the end of its period (the
    // day, the week's Sunday, the month's last day) and the opening balance; false on a failure.
    static bool ProponujDane(const QString &rejestr, QDate &od, QDate &do_, QString &saldo);

    vyn::widgets::ButtonEdit *edFk_Rbn = nullptr;
    vyn::widgets::TextEdit *edNumer_Obcy = nullptr;
    vyn::widgets::CalcEdit *meSaldo_Bo = nullptr;
    vyn::widgets::CalcEdit *meObroty_Plus = nullptr;
    vyn::widgets::CalcEdit *meObroty_Minus = nullptr;
    vyn::widgets::CalcEdit *meSaldo_Bz = nullptr;
    vyn::widgets::DateEdit *dtData_Zamkniecia = nullptr;
    vyn::widgets::CheckBoxEdit *ckStatus = nullptr;

private:
    TvynEditId2 *m_rejestr = nullptr;
};
