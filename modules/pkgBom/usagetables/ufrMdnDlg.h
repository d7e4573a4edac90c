// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMdnDlg (DI_MDN): the usage-table data of one recipe component (" · TABELA ZUŻYCIA · "). The
// user picks one of the formula's variables ("ZMIENNE") and a usage table, has the data rows
// generated (P_MDN_GENERUJ) and edits their quantities in the embedded list. Every change is stored
// when it happens; either closing button discards nothing. Params: "ZMIENNE", "FK_MDN_SRC",
// "FK_RCP".
//
// Which items are enabled follows the variable: no usage table at all, the component's own data,
// another component's of the recipe, none yet; a successful generation locks the variable.

#include "uxfrDialog.h"

class QPushButton;
class TvynComboBoxId2;
class TxfmListaBazowa;

namespace vyn::widgets {
class ComboBoxEdit;
class LayoutItem;
}   // namespace vyn::widgets

class TfrMdnDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrMdnDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrMdnDlg() override;

    void AfterCreate() override;

    void UkladPoZmianieZmiennej();
    void OdswiezGridMdn();
    void btGenerujMacierzClick();
    void btDodajTabeleClick();
    void btListaTabelClick();

    vyn::widgets::ComboBoxEdit *cbZmienne = nullptr;
    vyn::widgets::ComboBoxEdit *cbMacierze = nullptr;
    QPushButton *btGenerujMacierz = nullptr;
    QPushButton *btDodajTabele = nullptr;
    QPushButton *btListaTabel = nullptr;
    vyn::widgets::LayoutItem *lciGridMdn = nullptr;
    TxfmListaBazowa *Lista = nullptr;   // owned by the dialog as its child

private:
    void UtworzListe();
    void OdswiezComboMacierze();
    // The chosen variable's name, "" when none is chosen.
    QString zmienna() const;
    QString skladnik() const;
    void wlacz(const char *pozycja, bool wlaczona);

    std::unique_ptr<TvynComboBoxId2> m_zmienne;
    std::unique_ptr<TvynComboBoxId2> m_macierze;
    TMapa m_parametryListy;   // the list keeps a pointer to them
};
