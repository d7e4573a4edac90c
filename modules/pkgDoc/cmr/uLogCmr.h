// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCmr and LogCmrdok: the logic of CMR consignment notes (MI_CMR, table CMR) and of the documents
// attached to a note (MI_CMRDOK, table CMR_2_DEW). A note is added as an empty row opened at once
// in its edit form, and edited, each inside one transaction of its own that also carries the
// attachments made meanwhile: committed when the form confirms, rolled back otherwise.

#include "uLog.h"

class LogCmr : public TLog
{
public:
    LogCmr();

    QString NewPKValue() override;
    // Inserts the values as they are (ZAPLATA, when given): no validation, no required or unique
    // checks; the database's defaults make the row new (NOWY 1). The new key, or the refusal.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // The empty note (ZAPLATA "0" unless the values carry it) and its edit form, in one transaction.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The edit form of note id in one transaction.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The notes' and the attachments' table and view.
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    int edycja(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
};

class LogCmrdok : public TLog
{
public:
    static constexpr int iJUZ_NA_LISCIE = -101;

    LogCmrdok();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Attaches one document chosen in the sales list ("SELECT_SPR" "1") or in the list of issue
    // documents of kind "WZ" ("SELECT_WZ" "1") to the note FK_CMR of the values: the new link's key;
    // 0 when nothing was chosen or neither list was asked for; -101 (shown) for a document already
    // on the note, counted in the note's transaction; else the refusal of the save.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
