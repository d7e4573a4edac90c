// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSpcPrcLst: the employee work list (MI_SPCPRC over V_SPC_PRACOWNICY): every planned activity of
// the service orders with each employee assigned to it, filtered by period and by employees (FK_SRW
// limits it to one order). The execution date, the result and the employee's real time are entered
// in the grid and saved at once: the date and the result through the activity's logic object, the
// real time into the employee's one work-time record of the activity.

#include "uMchOkres.h"
#include "uxfmLista.h"

#include <memory>

class TvynComboBoxId2;
class TvynEditMultiId;

namespace vyn::widgets {
class ButtonEdit;
}

class TfmSpcPrcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSpcPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSpcPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSpcPrcLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void DodajWarunki() override;

    // The chosen period applied to the bounds, then the list refreshed once (when shown and created).
    void cbPczChange();
    // Button 0 chooses the employees in their list window, button 1 clears the choice.
    void edFk_PrcButtonClick(int przycisk);
    // The print of the open activities for the ticked bounds.
    void sbDrukujClick();
    // Saves a posted cell (source row) of SDZ_DATA, SDZ_WYKONANO or CZAS_RZECZYWISTY.
    bool ZapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc);

    bool Utworzona = false;   // AfterCreate has finished
    bool Zajety = false;      // a period is being applied
    std::unique_ptr<TvynComboBoxId2> Okresy;
    std::unique_ptr<TvynEditMultiId> Pracownicy;

    vyn::widgets::ComboBoxEdit *cbPcz = nullptr;
    QCheckBox *ckOd = nullptr;
    QDateEdit *dtOd = nullptr;
    QCheckBox *ckDo = nullptr;
    QDateEdit *dtDo = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;

private:
    void zbuduj();
    void odswiezGdyWolny();
    mch::TFiltrOkresu okres() const;
    void zapiszCzynnosc(int czynnosc, const QString &kolumna, const QString &tekst);
    void zapiszCzas(int czynnosc, int pracownik, int zlecenie, const QVariant &czas);
    void oznaczRealizacje(int czynnosc);
    void odswiezWiersz(int id);
};
