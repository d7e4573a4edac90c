// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named-constant table of the process: constant name to text. Names are compared
// exactly (case matters); a name is entered once and keeps its first value.

#include "pkgAppBase_export.h"

#include <QString>

#include <map>

class PKGAPPBASE_EXPORT TConst
{
public:
    TConst();
    virtual ~TConst();
    TConst(const TConst &) = delete;
    TConst &operator=(const TConst &) = delete;

    // The text registered under the name; empty when it is not registered.
    QString Const(const QString &name) const;

    // The number registered under the name. A missing name, or a text that is not a decimal
    // integer, shows "BŁĄD!!! Nie odnaleziono indeksu <name>!" and yields 0.
    int IConst(const QString &name) const;

    // Enters the folders derived from the configuration folder; nothing here.
    virtual void SetPaths(const QString &base);

protected:
    // Enters (name, value) unless the name is already present.
    void Add(const QString &name, const QString &value);

private:
    std::map<QString, QString> m_constants;
};
