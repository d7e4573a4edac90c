// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filling and emptying the record slots of AppIF; shared by the three builder passes.

#include "DictionaryBuild.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"

#include <QString>

namespace vyn::dict {

// Puts the record into slot n, destroying the record it displaces. A number outside the
// table cannot come from a registry-checked identifier; such a record is dropped.
template <class R, int N>
void place(TAppTablica<R *, N> &slots, int n, std::unique_ptr<R> record)
{
    if (!slots.WZakresie(n))
        return;
    delete slots.Val(n);
    slots.InsOvr(n, record.release());
}

// Destroys every record of the table and empties its slots.
template <class R, int N>
void clear(TAppTablica<R *, N> &slots)
{
    for (int i = 0; i < N; ++i) {
        delete slots.Val(i);
        slots.Del(i);
    }
}

// Creates the records of one kind in build order over the data module's engine and back-end
// and stores each at the number the identifier lookup of AppIF gives for its identifier.
template <class R, int N>
void buildPass(RecordKind kind, TAppTablica<R *, N> &slots,
               std::unique_ptr<R> (*make)(const Record &, TvynDbEngine *, TvynDbTech *))
{
    for (const Record *r : recordsToBuild(kind)) {
        TvynDbTech *tech = r->backEnd == BackEnd::Binaries ? AppDM->DbTBin : AppDM->DbT;
        std::unique_ptr<R> record = make(*r, AppDM->DbE, tech);
        place(slots, AppIF->IConst(QString::fromLatin1(r->identifier.text)), std::move(record));
    }
}

}   // namespace vyn::dict
