// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKlnEdc: the edit form of one calendar event (MI_KLN): start and end (date and time; whole day
// without times), private mark, contractor and contact person, subject, body, location, label and
// reminder (a lead time before the start, or a date and time of the user's own). The dependency
// rules act only from BeforeShow on, so the values read from the record are not overwritten.
// Saving writes OPCJE from the two ticks (5, 4, 1 or 0), a NULL reminder date without a reminder and
// makes the saving user the event's owner.

#include "uxfrEdycja.h"

class QCheckBox;
class QComboBox;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutItem;
class MemoEdit;
class TextEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrKlnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKlnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKlnEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // The user's actions.
    void ckZdarzenieClick();
    void ckPrzypomnienieClick();
    void cbMinuty_Do_PrzypomnieniaSelect(int pozycja);
    // 0 chooses in the list window, 1 clears.
    void cxButtonEdit1PropertiesButtonClick(int przycisk);
    void edFk_OknPropertiesButtonClick(int przycisk);
    // The dependency rules by number (0, 1, 2, 5, 6); nothing before BeforeShow.
    void ControlsDep(int numer);

    vyn::widgets::DateEdit *dtData_Rozpoczecia = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Rozpoczecia = nullptr;
    QCheckBox *ckZdarzenie = nullptr;
    vyn::widgets::DateEdit *dtData_Zakonczenia = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Zakonczenia = nullptr;
    vyn::widgets::CheckBoxEdit *ckKln_Prywatny = nullptr;
    vyn::widgets::ButtonEdit *edFk_Kln_Knt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Kln_Okn = nullptr;
    vyn::widgets::TextEdit *edTemat = nullptr;
    vyn::widgets::MemoEdit *meTresc = nullptr;
    vyn::widgets::ComboBoxEdit *cbLokalizacja = nullptr;
    QComboBox *cbEtykieta = nullptr;
    vyn::widgets::LabelEdit *laOpcje = nullptr;
    QCheckBox *ckPrzypomnienie = nullptr;
    QComboBox *cbMinuty_Do_Przypomnienia = nullptr;
    vyn::widgets::DateEdit *dtData_Przypomnienia = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Przypomnienia = nullptr;

    TvynEditId2 *Kontrahent() const { return m_kontrahent; }
    TvynEditId2 *Osoba() const { return m_osoba; }

private:
    void UstawEtykiety();
    void pokazGodziny();
    void przyciskiKontrahenta();

    TvynEditId2 *m_kontrahent = nullptr;   // owned by the form's bindings
    TvynEditId2 *m_osoba = nullptr;
    vyn::widgets::LayoutItem *m_godzinaOd = nullptr;
    vyn::widgets::LayoutItem *m_godzinaDo = nullptr;
    bool m_zaleznosci = false;
    int m_kolor = 0;   // the colour read for the event, kept when no label is chosen
};
