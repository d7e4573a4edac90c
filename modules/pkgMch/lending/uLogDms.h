// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDms: the lending documents of objects (DOKUMENTY_MASZYNY, MI_DMS). A document names the
// borrowing employee or contractor (or both). It is added in a transaction of its own, shared by
// the lines added while its form is open: cancelling the form removes the document and its lines.

#include "uLog.h"

class LogDms : public TLog
{
public:
    LogDms();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // Inserts the document of the values map marked NOWY = 1, with an empty code the form replaces:
    // its key or the failure code.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *) override;
    // The user chooses the kind of lending document, then edits the new document: the form's
    // result; 0 when no kind was chosen or the blank document could not be inserted.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The document's table and its lines' table and view.
    void ZmienDbTech(TvynDbTech *dbt) override;
};
