// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contract between the program and its 23 module plug-ins. A plug-in exports exactly one
// function, under this undecorated name, and registers everything it offers inside it:
//     extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *registry, TAppInterface *app)
//     { ... app->Logs.InsOvr(n, ...); registry->ActReg(...); return true; }
// The program loads each plug-in once, calls the function once and never unloads the library.
// No exception may leave the function; false reports a failed registration.

class TvynInterface;
class TAppInterface;

#define VYN_MODUL_EXPORT __attribute__((visibility("default")))

using TRejestrujModul = bool (*)(TvynInterface *, TAppInterface *);
