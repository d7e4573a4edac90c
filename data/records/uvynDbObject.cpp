// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbObject.h"

// Stores the name and two borrowed pointers, which must outlive the object; ChangeDbT can replace
// the back-end getDbT returns.
TvynDbObject::TvynDbObject(const QString &name, TvynDbEngine *engine, TvynDbTech *tech)
    : m_name(name),
      m_engine(engine),
      m_tech(tech)
{}

TvynDbObject::~TvynDbObject() = default;

QString TvynDbObject::getName() const
{
    return m_name;
}

TvynDbTech *TvynDbObject::getDbT() const
{
    return m_tech;
}
