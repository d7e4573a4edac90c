// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKntEdc_: sets chosen columns of several contractors at once (MI_KNT_, opened by
// LogKnt::EdytujWiele with the number of MI_KNT and the list's _@PK_LIST). The form opens on the
// bindings' defaults with every editor disabled; each row's "Zmień" box enables its editors, and
// only enabled editors are written, the same values to every selected contractor, through the
// logic's ZapiszWiele (one transaction).

#include "uxfrEdycja.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class TvynComboBoxId2;

class TfrKntEdc_ : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKntEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKntEdc_() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 1: the flags follow the radio buttons; 2: the radio buttons follow the flags; 3: the payment
    // term follows the payment method; 6: the web login fields follow the web-access box; 7: each
    // change box enables the editors of its row.
    void ControlsDep(int tryb);
    void cbFk_CnnPropertiesChange();

    vyn::widgets::LayoutGroup *lcgPc = nullptr;
    QLabel *stxTryb = nullptr;
    QLabel *stxMulti = nullptr;
    QRadioButton *rbOdbiorca = nullptr;
    QRadioButton *rbDostawca = nullptr;
    QRadioButton *rbOdbiorcaIDostawca = nullptr;
    TvynComboBoxId2 *cbFk_Cnn = nullptr;
    TvynComboBoxId2 *cbFk_Szp = nullptr;
    TvynComboBoxId2 *cbFk_Trs = nullptr;
    TvynComboBoxId2 *cbFk_Uzt = nullptr;

private:
    void zbudujNaglowek();
    void zbudujZakladki();
    void wypelnijListy();
    template <class T = QWidget>
    T *pole(const char *nazwa) const;
};
