// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the dictionary objects: a database object name with the dialect that renders
// its SQL and the back-end that runs it. Engine and back-end are not owned.

#include "vyn_data16_export.h"

#include <QString>

class TvynDbEngine;
class TvynDbTech;

class VYN_DATA16_EXPORT TvynDbObject
{
public:
    TvynDbObject(const QString &name, TvynDbEngine *engine, TvynDbTech *tech);
    virtual ~TvynDbObject();
    TvynDbObject(const TvynDbObject &) = delete;
    TvynDbObject &operator=(const TvynDbObject &) = delete;

    QString getName() const;
    TvynDbTech *getDbT() const;
    TvynDbEngine *getDbE() const { return m_engine; }
    // Moves the object onto another back-end (one with a transaction of its own); nothing is freed.
    void ChangeDbT(TvynDbTech *tech) { m_tech = tech; }

private:
    QString m_name;
    TvynDbEngine *m_engine;
    TvynDbTech *m_tech;
};
