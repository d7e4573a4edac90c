// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAktEdc: the edit form of one CRM activity (MI_AKT), always opened in edit mode inside the
// activities logic's transaction; a placeholder row (NOWY "1") shows as a new activity. The
// contractor follows the chosen contact person; a new activity may plan the next contact, whose
// tick and date go into the parameters (ZAPLANUJ_KONTAKT, NASTEPNY_KONTAKT, FK_OKN) on saving. The
// ratings are stored only when ticked. Attachments are listed in a tab inside the transaction.

#include "uxfrEdycja.h"

class QCheckBox;
class QRadioButton;
class QSlider;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
class TimeEdit;
class LayoutGroup;
}   // namespace vyn::widgets

class TfrAktEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrAktEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrAktEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 1 the contractor of the contact person, 2 the project cleared, 3 and 4 the rating bars by their
    // boxes, 5 the next-contact date by its box; any other number is reported.
    void ControlsDep(int sekcja);
    void edFk_OknPropertiesButtonClick();
    void edFk_PrjPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Okn = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prj = nullptr;
    vyn::widgets::ButtonEdit *edFk_Akt_Kln = nullptr;
    vyn::widgets::ComboBoxEdit *cbRodzaj_Kontaktu = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Uzt = nullptr;
    vyn::widgets::CalcEdit *edKoszt = nullptr;
    vyn::widgets::DateEdit *dtData_Kontaktu = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Kontaktu = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::RadioGroupEdit *rgKierunek = nullptr;
    vyn::widgets::TextEdit *edSzanseSprzedazy = nullptr;
    vyn::widgets::TextEdit *edPoziomZadowolenia = nullptr;
    QRadioButton *rbWychodzacy = nullptr;
    QRadioButton *rbPrzychodzacy = nullptr;
    QCheckBox *ckZaplanuj = nullptr;
    vyn::widgets::DateEdit *dtNastepny_Kontakt = nullptr;
    QCheckBox *ckSzanseSprzedazy = nullptr;
    QCheckBox *ckPoziomZadowolenia = nullptr;
    QSlider *tbSzanseSprzedazy = nullptr;
    QSlider *tbPoziomZadowolenia = nullptr;
    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;

    // The pickers (owned by the form's bindings).
    TvynEditId2 *Osoba = nullptr;
    TvynEditId2 *Kontrahent = nullptr;
    TvynEditId2 *Projekt = nullptr;
    TvynEditId2 *Zdarzenie = nullptr;
    TvynComboBoxId2 *Uzytkownik = nullptr;
};
