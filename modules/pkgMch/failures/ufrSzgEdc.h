// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSzgEdc: the edit form of a failure report (MI_SZG), opened by LogSzg to add, edit or clone. On
// its right it embeds the failures assigned to the chosen object (MI_DZLZAL with the logic of
// MI_MDZ); a double click takes the row's failure into "Awaria". The object and the failure are
// chosen with F3 only; the stop time counts while its box is ticked. Empty pickers of failure,
// effect and cause and an empty priority are saved as NULL.

#include "uxfrEdycja.h"

#include <map>

class QObject;
class TvynEditId2;
class TxfmListaBazowa;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class DateEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrSzgEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSzgEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSzgEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // The embedded list's double click: its current row's failure into the failure picker.
    void SetIdDzialanie(QObject *sender);
    // Button 0 chooses in the list window; a choice of 0 or less leaves the picker as it was.
    void edFk_Szg_PrcPropertiesButtonClick(int przycisk);
    void edFk_Szg_MszPropertiesButtonClick(int przycisk);
    void edFk_Szg_DzlPropertiesButtonClick(int przycisk);
    // Button 0 chooses, button 1 clears.
    void edFk_Szg_SawPropertiesButtonClick(int przycisk);
    void edFk_Szg_PawPropertiesButtonClick(int przycisk);
    void ckDataZatrzymaniaPropertiesChange();

    // The picker of the column (FK_SZG_PRC, FK_SZG_MSZ, FK_SZG_DZL, FK_SZG_SAW, FK_SZG_PAW).
    TvynEditId2 *Wybor(const QString &pole) const;
    // The embedded failure list; null when none was made.
    TxfmListaBazowa *ListaAwarii() const { return m_awarie; }

    vyn::widgets::ButtonEdit *edFk_Szg_Prc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Szg_Msz = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::TimeEdit *dtGodzina = nullptr;
    vyn::widgets::ButtonEdit *edFk_Szg_Dzl = nullptr;
    vyn::widgets::RadioGroupEdit *rgStatus = nullptr;
    vyn::widgets::CheckBoxEdit *ckDataZatrzymania = nullptr;
    vyn::widgets::DateEdit *dtData_Zatrzymania = nullptr;
    vyn::widgets::TimeEdit *dtGodz_Zatrzymania = nullptr;
    vyn::widgets::ButtonEdit *edFk_Szg_Saw = nullptr;
    vyn::widgets::ButtonEdit *edFk_Szg_Paw = nullptr;
    vyn::widgets::TextEdit *edNumer_Zlecenia_Produkcyjnego = nullptr;

private:
    void zbudujUklad();
    // Chooses in the list window of the identifier with _@NO_DETAILS and the params; the picker
    // takes a positive choice that the check accepts.
    void wybierz(const QString &pole, int identyfikator, TMapa params, bool (*przyjmij)(int) = nullptr);

    std::map<QString, TvynEditId2 *> m_wybory;   // bindings owned by Kontrolki
    TxfmListaBazowa *m_awarie = nullptr;         // child of the form
};
