// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrcKln (MI_PRCKLN): the employee work calendar. On the time line it shows, one row per
// employee, the days of the employees' work templates ("Praca", V_PRC_KLN, edited through MI_KSZ)
// and their leave ("Urlopy", V_URL_KLN, edited and deleted through MI_URP). With no employees chosen
// it shows all active, non-system ones; a chosen list (PRC_IDS of USTAWIENIA in a saved layout)
// shows exactly those, inactive ones included. Until a list is chosen, cleared or loaded the
// calendar waits behind "Wybierz pracowników". "Zaznacz wybrane" fills the selected days of the
// employee's template through the day-selection dialog, the work-day dialog and P_KND_GENERUJ_DNI.

#include "uxfmKalendarzBazowy.h"

class QLabel;
class QPushButton;
class TxfrWyborPracownikow;
namespace vyn::widgets {
class ButtonEdit;
}

class TfmPrcKln : public TxfmKalendarzBazowy
{
    Q_OBJECT
public:
    TfmPrcKln(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmPrcKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcKln() override;

    void AfterCreate() override;
    void DodajWarunki(TEwidencja *ewidencja) override;
    void RefreshResources(TResourceParams *list) override;
    void SetFrameSettings() override;
    void OnLoadViewSettings(vyn::rtl::IniFile *ini) override;
    void OnSaveViewSettings(vyn::rtl::IniFile *ini) override;

    // The buttons of edFk_Prc: 0 chooses employees, 1 clears the choice.
    void edFk_LnePropertiesButtonClick(int button);
    // "Zaznacz wybrane": the template days of the selected employee's selected days.
    void btZaznaczClick();

    // The chosen employees' keys, comma-separated; empty when none is chosen.
    const QString &PrcIds() const;

    TxfrWyborPracownikow *Pracownicy = nullptr;
    QLabel *laPracownicy = nullptr;                 // Pracownicy's label
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;   // Pracownicy's chooser
    QPushButton *btZaznacz = nullptr;
    TZrodloEwidencji *Urlopy = nullptr;   // the leave register's source (schdbPrcUrl, rdPrcUrl)

private:
    void zbuduj();
    // `kolumna` IN (the chosen list), else `nieaktywny` = 0.
    void warunekPracownikow(TvynConditions &warunki, const QString &kolumna, const QString &nieaktywny) const;
    // The employee of the scheduler's selected cells; 0 when none.
    int wybranyPracownik() const;
};
