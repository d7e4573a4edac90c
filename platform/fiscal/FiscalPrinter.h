// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caller's side of the fiscal printer driver: vynthermal.so loaded by absolute path, one
// driver object from its factory, the seven operations called with Qt texts.

#include "vynfiscal_export.h"

#include <QString>
#include <QStringList>
#include <memory>

struct FiscalPrinterDriver;

namespace vyn::fiscal {

class VYNFISCAL_EXPORT FiscalPrinter
{
public:
    // The driver beside the program ("vynthermal.so" in the program's folder), unless another
    // path was installed (tests); installing returns the previous one, an empty path restores it.
    static QString defaultLibraryPath();
    static QString setDefaultLibraryPath(const QString &path);
    // A new driver object from the library at the absolute path (loaded anew, never unloaded);
    // null when the file, its factory or the object is missing.
    static std::unique_ptr<FiscalPrinter> load(const QString &libraryPath = defaultLibraryPath());

    explicit FiscalPrinter(FiscalPrinterDriver *driver);

    int setPort(const QString &port, const QString &baud);
    int connect();
    int beginReceipt();
    int addLine(int number, const QString &name, const QString &quantity, const QString &vatGroup, const QString &price,
                const QString &value, const QString &discount, const QString &discountKind);
    int endReceipt(const QString &total);
    int cancelReceipt();

private:
    FiscalPrinterDriver *m_driver;   // owned by the library
};

// The serial devices present under the folder (the system's /dev): ttyS*, ttyUSB*, ttyACM* and the
// stable names of serial/by-id, by path in natural order, each a port the driver opens as given.
VYNFISCAL_EXPORT QStringList serialDevices(const QString &devFolder = QStringLiteral("/dev"));

// The user's text for a driver result (an empty text for success).
VYNFISCAL_EXPORT QString errorText(int code);
// True for a result that says nothing of what the device did: no answer in time, or none readable.
VYNFISCAL_EXPORT bool unanswered(int code);

// What the printer reckons a line of addLine's texts worth after its discount or surcharge, in
// grosz (docs/fiscal-printer-protocol.md); the total it takes is the sum over the receipt's lines.
VYNFISCAL_EXPORT long long lineValue(const QString &value, const QString &discount, const QString &discountKind);

}   // namespace vyn::fiscal
