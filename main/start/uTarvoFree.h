// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry. main() only calls TarvoFree; tests run TarvoFreeStart inside their own
// application object, one start per test process (the globals it creates are the process's).
//
// Start: Qt's Polish texts, AppIF with the constant table and its identifier lookup, AppData, AppSafe, the program's
// names in _@SYSTEM_INFO, the product configuration, AppDebug, the application name, AppDM, the
// main window's creation chain; the event loop when it succeeded. Exit: the product configuration,
// AppSafe and AppDebug (both set null), the main window, AppDM, then the database engine.
// AppIF, AppConst and AppData live until the process ends.

#include <QString>
#include <functional>
#include <memory>

class QObject;
class TAppDM;

// Creates the application object (the arguments are not looked at) and runs the start: 0 after a
// normal close or a start that did not get past the login, 1 after an exception it showed.
int TarvoFree(int argc, char **argv);
// The start inside an existing application object.
int TarvoFreeStart();

namespace tarvo {
// TarvoFreeStart in its parts, for tests that keep one logged-in main window for many walks:
// otworz() runs the start up to the shown main window (false when the login or an exception ended
// it), uruchom() the event loop, zamknij() the exit (also run by the destructor) with the result.
class Przebieg
{
public:
    Przebieg();
    ~Przebieg();
    Przebieg(const Przebieg &) = delete;
    Przebieg &operator=(const Przebieg &) = delete;
    bool otworz();
    void uruchom();
    int zamknij();

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
};

// Makes the data module; tests may put a failing one in its place.
extern std::function<TAppDM *(QObject *owner)> UtworzAppDM;
}   // namespace tarvo
