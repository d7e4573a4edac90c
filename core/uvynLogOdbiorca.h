// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynLogOdbiorca: where the system log puts its lines. The log writes to its own bounded list
// (TvynLogLista) until a receiver is handed over with TvynSystemLog::Przekieruj; a receiver that is
// destroyed is dropped by the log automatically, which then writes to its own list again.

#include "vyncore16_export.h"

#include <QObject>
#include <QString>

class VYNCORE16_EXPORT TvynLogOdbiorca : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TvynLogOdbiorca() override;

    // Takes one formatted line and the object the writer attached to it (an identity tag, usually null,
    // never dereferenced by the log); returns the number of lines the receiver now holds.
    virtual int Dodaj(const QString &linia, const void *obiekt) = 0;
};
