// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit forms of a project stage (TfrPetEdc, MI_PET) and a task (TfrPzdEdc, MI_PZD): the code or
// name, the project and stage pickers (the project locked when editing), dates (today for a new
// row), budget, description and the finished flag (and a stage's milestone flag). An empty picker
// is stored as none; the stage form also stores no project as none, so that a stage without one is
// refused as a missing required field.

#include "uxfrEdycja.h"

class QCheckBox;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

// What differs between the two forms: the columns, captions and titles.
struct TOpisEtapu
{
    const char *kod, *podpisKodu, *projekt, *etap, *podpisEtapu, *kamien, *tytulNowy, *tytulEdycja;
};

class TfrEtapEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEtapEdc(const TOpisEtapu &opis, int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
               QWidget *owner);
    ~TfrEtapEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    void edFk_Pet_PrjPropertiesButtonClick(int przycisk);
    void edFk_Pet_PetPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edProjekt = nullptr;
    vyn::widgets::ButtonEdit *edEtap = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CalcEdit *edBudzet = nullptr;
    vyn::widgets::DateEdit *dtData_Rozpoczecia = nullptr;
    vyn::widgets::DateEdit *dtData_Zakonczenia = nullptr;
    vyn::widgets::CheckBoxEdit *ckKamien_Milowy = nullptr;   // stages only
    vyn::widgets::CheckBoxEdit *ckStatus = nullptr;
    TvynEditId2 *Projekt = nullptr;
    TvynEditId2 *Etap = nullptr;

private:
    const TOpisEtapu &m_opis;
};

class TfrPetEdc : public TfrEtapEdc
{
    Q_OBJECT
public:
    TfrPetEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};

class TfrPzdEdc : public TfrEtapEdc
{
    Q_OBJECT
public:
    TfrPzdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
