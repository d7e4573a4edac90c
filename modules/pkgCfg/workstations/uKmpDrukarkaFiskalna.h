// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fiscal printer as the workstation editor's connection test needs it: a driver object whose
// port is set from the two stored texts ("COM1", "R_9600") and whose Connect answers 0 when the
// printer replied. The driver comes from the installed factory: vynthermal.so beside the program
// unless another is installed; with none installed the test reports that no driver is available.

#include <QString>
#include <functional>
#include <memory>

class TSterownikFiskalny
{
public:
    virtual ~TSterownikFiskalny() = default;
    virtual void SetPort(const QString &port, const QString &predkosc) = 0;
    virtual int Connect() = 0;
};

// Makes one driver; a null driver means the driver library could not be loaded.
using TFabrykaSterownikaFiskalnego = std::function<std::unique_ptr<TSterownikFiskalny>()>;

// The factory in use (empty: no driver); installing one returns the previous.
const TFabrykaSterownikaFiskalnego &FabrykaSterownikaFiskalnego();
TFabrykaSterownikaFiskalnego UstawFabrykeSterownikaFiskalnego(TFabrykaSterownikaFiskalnego fabryka);

// The connection test on the given port and speed: the user's message, shown through AppIF.
void TestujDrukarkeFiskalna(const QString &port, const QString &predkosc);
