// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKlnRcp (MI_KLNRCP): the work-time calendar. Every work-time registration of the chosen workers
// (V_ETAPY_CZASY_KALENDARZ) is an event from its start to its stop, captioned with the worker's name
// and coloured by the view; laid out by technological operation or by worker. Until workers are
// chosen (or a saved layout names them, PRC_IDS of USTAWIENIA) the calendar waits behind
// "Wybierz pracowników"; clearing the choice shows every worker. Events are edited and deleted
// through LogEcz; they cannot be moved or resized here.

#include "uxfmKalendarzBazowy.h"

class QLabel;
class TxfrWyborPracownikow;
namespace vyn::widgets {
class ButtonEdit;
}

class TfmKlnRcp : public TxfmKalendarzBazowy
{
    Q_OBJECT
public:
    TfmKlnRcp(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmKlnRcp(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKlnRcp() override;

    void AfterCreate() override;
    void DodajWarunki(TEwidencja *ewidencja) override;
    void RefreshResources(TResourceParams *list) override;
    void SetFrameSettings() override;
    void OnLoadViewSettings(vyn::rtl::IniFile *ini) override;
    void OnSaveViewSettings(vyn::rtl::IniFile *ini) override;

    // The buttons of edFk_Prc: 0 chooses workers, 1 clears the choice.
    void edFk_PrcPropertiesButtonClick(int button);
    // Refreshes the calendar.
    void cbFk_PrcPropertiesChange();

    // The chosen workers' keys, comma-separated; empty when none is chosen.
    const QString &PrcIds() const;

    TxfrWyborPracownikow *Pracownicy = nullptr;
    QLabel *laPracownicy = nullptr;                 // Pracownicy's label
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;   // Pracownicy's chooser

private:
    void zbuduj();
};
