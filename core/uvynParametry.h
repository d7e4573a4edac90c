// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynParametry: the argument and result map of every action and named function.
// Named values (the TvynMap<QVariant> base), a set of strings (Zbior) and named objects (Obiekty).
// The map never deletes the objects it carries, except its own record under "#REKORD": the record
// is shared by all copies of the map and deleted when the last copy holding it lets it go.

#include "uvynMap.h"
#include "uvynSet.h"
#include "vyncore16_export.h"

#include <QString>
#include <QVariant>
#include <memory>

class QObject;
class TvynRekord;

class VYNCORE16_EXPORT TvynParametry : public TvynMap<QVariant>
{
public:
    static const QString KluczRekordu;   // "#REKORD"

    TvynParametry();
    // The string goes into Zbior.
    explicit TvynParametry(const QString &s);
    // One named value, added as by Ins.
    TvynParametry(const QString &klucz, const QVariant &wartosc);
    // Holds a copy of the record under "#REKORD"; the record's values are not copied into the map's values.
    explicit TvynParametry(const TvynMap<QVariant> &rekord);
    ~TvynParametry();

    TvynParametry(const TvynParametry &) = default;
    TvynParametry &operator=(const TvynParametry &) = default;
    TvynParametry(TvynParametry &&) noexcept = default;
    TvynParametry &operator=(TvynParametry &&) noexcept = default;

    // Replaces the record with a copy of the given one.
    void setR(const TvynMap<QVariant> &rekord);
    // The record under "#REKORD", or null; moves the position of Obiekty.
    TvynRekord *getR();

    TvynSet<QString> Zbior;
    TvynMap<QObject *> Obiekty;

private:
    std::shared_ptr<TvynRekord> m_rekord;
};
