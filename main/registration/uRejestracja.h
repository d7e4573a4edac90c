// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration step of the program: the built-in actions, frame creators and openers, the 23
// plug-ins and the second cipher library, run once by the main window before the login.
//
//     RegisterActionsAndModules();   // after AppSql built the dictionary
//     ...
//     FreeLogicObjects();            // when the main window closes, its tabs closed first
//
// The step is one ordered table (KrokiRejestracji); a row whose class has not been built yet has no
// work and waits for it. The frame creators are the plug-ins' templates (uvynOtwieracze.h) with the
// program's flag; the form and dialog openers are those of their bases (OtworzEdycje, OtworzDialog).

#include "uAppInterface.h"
#include "uvynFrame.h"
#include "uvynOtwieracze.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// True while one of the program's list-frame creators builds a frame; the main window opens no
// frame meanwhile.
extern bool FrameCreationActive;

// Runs every row of the table in its order. No exception leaves it: a row that throws is logged
// (ERROR) and the next one runs.
void RegisterActionsAndModules();
// Deletes every logic object of AppIF's table and leaves each entry null.
void FreeLogicObjects();

namespace tarvo {

// One row of the registration step: the name it registers (an action, an identifier, a library or
// a builder) and its work; no work while the class it needs is still missing.
struct KrokRejestracji
{
    QString nazwa;
    std::function<void()> wykonaj;
};
const std::vector<KrokRejestracji> &KrokiRejestracji();

// The folder the plug-ins are loaded from; the program's own folder unless a test sets another.
QString &FolderModulow();

// The grid print options dialog (DI_PRN_GRID), in its own unit: its header and the local database's
// clash on a type name.
int OtworzDrukListy(TAppMapa *wartosci, TAppMapa *params, QWidget *owner);

// Logs the exception being handled (call it only inside a catch block).
void ZapiszWyjatek(const QString &gdzie);

// Holds FrameCreationActive set while it lives; the value before it comes back afterwards, so a
// creator run inside another leaves the flag set for the outer one.
class FlagaTworzeniaRamki
{
public:
    FlagaTworzeniaRamki() : m_poprzednia(FrameCreationActive) { FrameCreationActive = true; }
    ~FlagaTworzeniaRamki() { FrameCreationActive = m_poprzednia; }
    FlagaTworzeniaRamki(const FlagaTworzeniaRamki &) = delete;
    FlagaTworzeniaRamki &operator=(const FlagaTworzeniaRamki &) = delete;

private:
    bool m_poprzednia;
};

// The program's list-frame creator of frame class T: the plug-ins' creator (UtworzRamke) run with
// FrameCreationActive set.
template <class T>
TvynFrame *UtworzRamkeListy(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent)
{
    const FlagaTworzeniaRamki flaga;
    return UtworzRamke<T>(logIndeks, sqlIndeks, params, parent);
}

}   // namespace tarvo
