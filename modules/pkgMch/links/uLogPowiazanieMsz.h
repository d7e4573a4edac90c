// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPowiazanieMsz: the base of the directed links between two objects (related objects LogMpw,
// substitutes LogMzm). The dependent list of the object puts its key into the values map under
// the first column; Dodaj lets the user choose the other object and inserts the pair unless it is
// the object itself (-302) or the pair exists (-301). Nothing adds the reverse row.

#include "uLog.h"

class LogPowiazanieMsz : public TLog
{
public:
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The new row's key, the refusing code, or 0 when no object was given or chosen.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

protected:
    // The identifier number, its key generator and the columns of the object and of the linked one.
    LogPowiazanieMsz(int identyfikator, const char *generator, const char *kolumnaObiektu,
                     const char *kolumnaPowiazanego);

private:
    QString m_generator;
    QString m_kolumnaObiektu;
    QString m_kolumnaPowiazanego;
};
