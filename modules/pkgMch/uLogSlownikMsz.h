// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSlownikMsz: the base of the object dictionaries whose one column is unique (types by name,
// locations by code): keys from the dictionary's generator, and a second record with a taken
// value refused with -301 and the dictionary's message.

#include "uLog.h"

class LogSlownikMsz : public TLog
{
public:
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;

protected:
    // The identifier number, its key generator, the unique column and the text of -301.
    LogSlownikMsz(int identyfikator, const char *generator, const char *kolumna, const char *komunikat);

private:
    QString m_generator;
    QString m_kolumna;
    const char *m_komunikat;
};
