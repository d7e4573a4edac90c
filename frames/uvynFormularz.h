// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout forms: a component that shows the fields of one presentation and is filled from, and read
// back into, a text map of field values. A concrete form implements wypelnij and pobierz and is added
// to MFormularzy under its name by whoever creates it; it leaves the registry when destroyed (a form
// whose name another one holds leaves that one registered).
//     TvynMap<QString> p(QStringLiteral("PRESENTATION"), QStringLiteral("KNT_EDC"));
//     p.Ins(QStringLiteral("KOD"), QStringLiteral("K1"));
//     TvynFormularzWypelnij().Action(&p, &objects);   // 1 filled, -1 no PRESENTATION, -2 no such form

#include "uvynMap.h"
#include "uvynSingletonManager.h"
#include "vynframes16_export.h"

#include <QObject>
#include <QString>

class VYNFRAMES16_EXPORT TvynFormularz : public QObject
{
    Q_OBJECT

public:
    // Parent: the object "OWNER" when it is a widget. The name is the text of "PRESENTATION"
    // (an empty one is reported and kept).
    TvynFormularz(TvynMap<QString> *params, TvynMap<QObject *> *objects);
    ~TvynFormularz() override;

    QString getName() const { return nazwa; }

    // Fills the layout from field values and objects.
    virtual void wypelnij(TvynMap<QString> *params, TvynMap<QObject *> *objects) = 0;
    // The layout's current field values.
    virtual TvynMap<QString> pobierz() = 0;

private:
    QString nazwa;
};

class VYNFRAMES16_EXPORT TvynFormularzWypelnij
{
public:
    // Removes "PRESENTATION" from params and fills the form of that name with the rest.
    int Action(TvynMap<QString> *params, TvynMap<QObject *> *objects);
};

class VYNFRAMES16_EXPORT TvynFormularzPobierz
{
public:
    // Replaces params with the values of the form named by its "PRESENTATION".
    int Action(TvynMap<QString> *params, TvynMap<QObject *> *objects);
};

extern template class VYNFRAMES16_EXPORT TvynSingletonManager<TvynFormularz>;

// Live layout forms by name.
extern VYNFRAMES16_EXPORT TvynSingletonManager<TvynFormularz> *MFormularzy;
