// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynSingletonManager<T>: a process-wide index of named objects (not owned), one per element type.
// This library holds the four registries and exports a pointer to each, set when it is loaded:
// MTabel (uvynDbTable.h), MPrezentacji (uvynDbTable.h), MDomen (uvynDomena.h), MFormularzy (uvynFormularz.h).
//     MDomen->add(domena);                       // the first object under a name stays
//     TvynDomena *d = MDomen->get(QStringLiteral("D_ID"));   // null when not registered
// Names are compared exactly (case-sensitive). The registries never create or delete their objects.
// T needs getName(). Only the four element types of this library are instantiated.

#include "uvynMap.h"
#include "vynframes16_export.h"

#include <QString>

template <class T>
class VYNFRAMES16_EXPORT TvynSingletonManager : public TvynMap<T *>
{
public:
    // The one registry of T, created empty on the first call.
    static TvynSingletonManager *Manager();

    TvynSingletonManager() = default;
    ~TvynSingletonManager() = default;

    // Registers the object under its getName unless that name is taken.
    void add(T *object)
    {
        if (object)
            this->Ins(object->getName(), object);
    }
    T *get(const QString &name) { return this->Exs(name) ? this->Val() : nullptr; }
    void del(const QString &name) { this->Del(name); }

    static TvynSingletonManager *ManagerInstance;
};
