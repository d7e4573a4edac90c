// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKntEdc: the edit form of one contractor (KONTRAHENCI, MI_KNT), opened by LogKnt inside its edit
// transaction. The contractor's own columns lie on tabs; five tabs hold the lists keyed by the
// contractor (bank accounts, contact persons, addresses, groups, offered products), made only for
// the tabs the user may see and only when their plug-in registered the list. The hidden flags
// ODBIORCA and DOSTAWCA follow the three radio buttons of the header; the web-access fields are
// never shown but are loaded and written back with every save. Every save writes NOWY 0.

#include "uxfrEdycja.h"

class QRadioButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

class TfrKntEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKntEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKntEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // 1: the flags follow the radio buttons; 2: the radio buttons follow the flags; 3: the payment
    // term follows the payment method; 6: the web login fields follow the web-access box.
    void ControlsDep(int tryb);
    void rbOdbiorcaClick();
    // The chosen price list's price type and currency.
    void cbFk_CnnPropertiesChange();

    vyn::widgets::LayoutGroup *lcgPc = nullptr;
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
    template <class T>
    T *pole(const char *nazwa) const;
};
