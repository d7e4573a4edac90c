// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definitions of TvynSingletonManager's static members, for the units of this library that
// instantiate a registry (not exported; users see the extern template declarations).

#include "uvynSingletonManager.h"

template <class T>
TvynSingletonManager<T> *TvynSingletonManager<T>::ManagerInstance = nullptr;

template <class T>
TvynSingletonManager<T> *TvynSingletonManager<T>::Manager()
{
    // Lives as long as the process: objects of other libraries stay registered until the end.
    if (!ManagerInstance)
        ManagerInstance = new TvynSingletonManager<T>();
    return ManagerInstance;
}
