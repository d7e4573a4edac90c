// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppSafe (global AppSafe): hands an object pointer to a window through a text parameter
// ("SAFE_IDX" = the index of Put). Get takes the pointer out once; indexes are never reused.
// The list does not own what it carries.

#include "pkgAppBase_export.h"

#include <vector>

class PKGAPPBASE_EXPORT TAppSafe
{
public:
    TAppSafe() = default;
    TAppSafe(const TAppSafe &) = delete;
    TAppSafe &operator=(const TAppSafe &) = delete;

    // Appends the pointer; its index, or -1 when it cannot be stored.
    int Put(void *wskaznik);
    // The pointer at the index, emptying the entry; null for an index never given or already taken.
    void *Get(int indeks);

private:
    std::vector<void *> m_lista;
};
