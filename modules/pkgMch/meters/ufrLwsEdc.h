// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLwsEdc: the edit form of a work-time entry of a production line: the line (locked), minutes of
// work and the time of the entry. The box "Przeprowadź korektę odczytów dla urządzeń" is not bound:
// it leaves KOREKTA_ODCZYTOW_URZADZEN in the caller's parameters, which the logic reads after the
// form has closed.

#include "uxfrEdycja.h"

class QCheckBox;

class TfrLwsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrLwsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

private:
    vyn::widgets::ButtonEdit *edFk_Lws_Lne = nullptr;
    vyn::widgets::CalcEdit *edIlosc = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::TimeEdit *dtCzas = nullptr;
    QCheckBox *ckKorekta = nullptr;
};
