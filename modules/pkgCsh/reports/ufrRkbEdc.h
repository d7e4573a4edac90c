// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRkbEdc: the edit form of a cash or bank report (MI_RKB) over the document header. The register
// comes from the caller; a new report gets the register's series and the proposed period and
// opening balance. A closed report is only read: its fields locked and no save, its "Zamknięty"
// unticked asks to reopen it (LogRkb::OtworzRaport), which unlocks them; followed by a later report it
// keeps its status too. A cash register's report has no foreign number. The turnovers and closing balance are shown, never
// saved: the database derives them from the operations.

#include "ufrDokumentyEdc.h"

#include <QDate>
#include <QPointer>
#include <vector>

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
    // The save with the history row of a closing (LogRkb::ZapiszRaport).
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
    // Locks the editors enabled now (but the status when it may reopen) and hides the save; with
    // false unlocks what it locked.
    void UstawZamkniety(bool zamkniety, bool statusZablokowany);
    void ckStatusZmiana();

    TvynEditId2 *m_rejestr = nullptr;
    bool m_zamkniety = false;
    std::vector<QPointer<QWidget>> m_zablokowane;
};
