// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSlownikMsz: the base of the object dictionaries whose one column is unique (types by name,
// locations by code), or unique among the rows of one value of a scope column (order kinds by code
// within their type): keys from the dictionary's generator, and a second record with a taken value
// refused with -301 and the dictionary's message.

#include "uLog.h"

class LogSlownikMsz : public TLog
{
public:
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;

protected:
    // The identifier number, its key generator, the unique column, the text of -301 and the scope
    // column (none when null).
    LogSlownikMsz(int identyfikator, const char *generator, const char *kolumna, const char *komunikat,
                  const char *zakres = nullptr);

private:
    QString m_generator;
    QString m_kolumna;
    const char *m_komunikat;
    QString m_zakres;
};
