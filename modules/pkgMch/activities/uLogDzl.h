// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDzl: the logic of maintenance activities (MI_DZL, table DZIALANIA). Adding, editing and
// cloning each run in a transaction of their own that stays open while the activity's form is
// shown, so that its parts, attachments and object links commit or vanish with it. A new activity
// is stored blank first (an inspection, period unit 3) and then edited; after the form it is
// linked to the object given in FK_MSZ, or, with POMIN_POWIAZANIA = "0", to the objects the user
// picks through the link logic of MI_MDZ. Notifications are regenerated after adding and editing.
// Deleting also removes the activity's instruction, filed as an attachment under MI_DZC.

#include "uLog.h"

class LogDzl : public TLog
{
public:
    LogDzl();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // Stores a blank activity (KOD "", FK_DZL_OJD "3", RODZAJ "1" unless given) without checks.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    // The records of objects, activities, parts, attachments and links, and the clone procedure.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // One copy of activity `id` per entry of IDS_MSZ (comma-separated) in one transaction: all or
    // none. The last procedure result; 0 for an empty list. No right is asked, no form shown.
    int KlonujWieleDlaMsz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    bool prawo(const char *kod);
    int polaczZObiektami(int id, QWidget *owner);
    int klonuj(int id, TAppMapa *wyjscie);
};
