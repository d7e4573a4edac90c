// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGprdDlg (DI_GPRD): the work centre the stages of chosen production-order items ("_@PK_LIST")
// move from and to, for one operation of those items' open stages (statuses 1 to 3); both work
// centres of the operation's type. Values out: FK_OTC, FK_GPD1, FK_GPD2 ("0" when not chosen).

#include "uxfrDialog.h"

class QLabel;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}

class TfrGprdDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrGprdDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGprdDlg() override;

    void PrzypiszKontrolki() override;
    // The caller's values with the three chosen ones over them.
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    // Both work-centre lists restricted to the chosen operation's type.
    void cbFk_OtcChange();

    TvynComboBoxId2 *Operacja() const { return m_operacja; }
    TvynComboBoxId2 *Z() const { return m_z; }
    TvynComboBoxId2 *Na() const { return m_na; }

    QLabel *laIloscProduktow = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Otc = nullptr;
    vyn::widgets::ComboBoxEdit *cbGprd_Do_Zmiany = nullptr;
    vyn::widgets::ComboBoxEdit *cbGprd_Dostepne = nullptr;

private:
    TvynComboBoxId2 *m_operacja = nullptr;
    TvynComboBoxId2 *m_z = nullptr;
    TvynComboBoxId2 *m_na = nullptr;
    QString m_pozycje;   // the items' keys, validated
};
