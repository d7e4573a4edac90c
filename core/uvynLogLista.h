// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynLogLista: a log receiver that keeps the last lines in memory (at most a given number).

#include "uvynLogOdbiorca.h"

#include <QStringList>

class VYNCORE16_EXPORT TvynLogLista : public TvynLogOdbiorca
{
    Q_OBJECT

public:
    static constexpr int DomyslnyLimit = 10000;

    explicit TvynLogLista(int limit = DomyslnyLimit, QObject *parent = nullptr);
    ~TvynLogLista() override;

    // Adds the line; when the limit is exceeded the oldest line goes.
    int Dodaj(const QString &linia, const void *obiekt) override;

    const QStringList &Linie() const { return m_linie; }
    int Limit() const { return m_limit; }

private:
    QStringList m_linie;
    int m_limit;
};
