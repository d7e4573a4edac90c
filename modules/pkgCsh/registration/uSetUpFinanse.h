// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSetUpFinanse: the plug-in's set-up class, which the registration does not use. Its three steps
// have nothing to set up; Action runs them and answers 1. It stays inside the plug-in (only the
// entry point is exported).

#include <QString>
#include <map>

class QObject;

class TSetUpFinanse
{
public:
    virtual ~TSetUpFinanse() = default;
    virtual void InitTables();
    virtual void InitPresentation();
    virtual void InitConnections();
    int Action(const std::map<QString, QString> &wartosci, const std::map<QString, QObject *> &obiekty);
};
