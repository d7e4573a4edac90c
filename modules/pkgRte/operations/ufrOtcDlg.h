// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOtcDlg (DI_OTC_KRT): the operation of a new technology stage, picked from the operations list
// or typed as a new one. A new operation may name a work-centre type and an employee group that do
// not exist yet: typed, they are created with it (the type with its work centres). The chosen
// operation's id is the result and "ID_OTC" in the parameters.

#include "uxfrDialog.h"

#include <QPointer>
#include <memory>

class QPushButton;
class TvynComboBoxId2;
class TxfmListaBazowa;

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class LayoutGroup;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrOtcDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrOtcDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOtcDlg() override;

    // The list mode: the focused operation ("ID_OTC"), -1 without rows; the new-operation mode asks
    // for "Zapisz" first (0).
    int SprawdzPoprawnosc() override;
    void Zatwierdz() override;
    void AfterCreate() override;

    // The new operation's id, 0 after the refusal's message.
    int DodajOperacjeTechnologiczna();
    // The chosen type, one created from the typed code (with its work centres), else the built-in type.
    int ZwrocIdTypuGniazda();
    // The chosen group, one created from the typed code, else the undefined group.
    int ZwrocIdGrupyPracownikow();
    void Dwuklik();
    // The controls show the focused operation.
    void tvMainFocusedRecordChanged();
    void btGridClick();
    void btNoweClick();
    void btZapiszClick();
    void edKodExit();

    TxfmListaBazowa *Lista() const { return m_lista; }
    TvynComboBoxId2 *Typ() const { return m_typ.get(); }
    TvynComboBoxId2 *Grupa() const { return m_grupa.get(); }

    QPushButton *btGrid = nullptr;
    QPushButton *btNowe = nullptr;
    QPushButton *btZapisz = nullptr;
    vyn::widgets::LayoutGroup *lcgLeft = nullptr;
    vyn::widgets::LayoutGroup *lcgGrid = nullptr;
    vyn::widgets::LayoutItem *lciGrid = nullptr;
    vyn::widgets::LayoutGroup *lcgNowe = nullptr;
    vyn::widgets::LayoutGroup *lcgKontrolki = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::ComboBoxEdit *cbTgn = nullptr;
    vyn::widgets::CalcEdit *meIloscGniazd = nullptr;
    vyn::widgets::ComboBoxEdit *cbGprc = nullptr;

private:
    // Enables the list group (list mode) or the controls group and sets the buttons so.
    void trybListy(bool lista);
    void utworzListe();

    TMapa m_parametryListy;
    QPointer<TxfmListaBazowa> m_lista;
    std::unique_ptr<TvynComboBoxId2> m_typ;
    std::unique_ptr<TvynComboBoxId2> m_grupa;
};
