// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAkt: CRM activities with contact persons (AKTYWNOSC, MI_AKT). Adding, cloning and editing need
// the rights UPR_CRM_AKT_DDW / _EDC (deleting _USW) of the CRM area and run in a transaction of
// their own: a new activity is stored as a placeholder row (NOWY "1") and edited in place, so a
// cancelled form leaves nothing. A saved new activity may plan the next contact: a calendar event
// made through the events logic and linked by FK_AKT_KLN.

#include "uLog.h"

class LogAkt : public TLog
{
public:
    LogAkt();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Stores the placeholder (FK_UZT the logged-in user, RODZAJ_KONTAKTU "telefon", NOWY "1" unless
    // given) without checks: its key or the failure.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // Without FK_OKN the contact-person chooser (filtered by FK_KNT, which is never written) asks.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    // The activity's table and the attachments' table and view.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The event of the next contact the saved form asked for (ZAPLANUJ_KONTAKT "1" and a date in
    // NASTEPNY_KONTAKT, at the current time of day, 30 minutes) linked to activity id. Always 0.
    int Nastepny_Kontakt(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    static constexpr int iBRAK_UPRAWNIEN = -301;

private:
    int prawo(const char *kod);
};
