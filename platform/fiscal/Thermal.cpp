// SPDX-License-Identifier: GPL-3.0-or-later
// vynthermal.so: the fiscal printer driver. The library owns the objects it hands out, a ring of
// them reused in turn, and keeps at most one open port per device.

#include "Cp1250.h"
#include "FiscalDriver.h"
#include "FiscalFrame.h"
#include "SerialPort.h"

#include <QString>
#include <array>
#include <mutex>
#include <string>

namespace {

using namespace vyn::fiscal;

struct Device
{
    FiscalPrinterDriver head{};
    std::string portName;
    std::string baudCode;
    SerialPort port;
};

constexpr std::size_t kRingSize = 16;

std::mutex &guard()
{
    static std::mutex m;
    return m;
}

std::array<Device, kRingSize> &ring()
{
    static std::array<Device, kRingSize> devices;
    return devices;
}

Device *deviceOf(FiscalPrinterDriver *self)
{
    for (Device &d : ring()) {
        if (&d.head == self)
            return &d;
    }
    return nullptr;
}

std::string text(const FiscalChar *utf16)
{
    if (!utf16)
        return {};
    const QByteArray bytes = vyn::rtl::toCp1250(QString::fromUtf16(utf16), vyn::rtl::Cp1250Fallback::BestFit);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int resultOf(const Answer &answer)
{
    return answer.code > 0 ? -answer.code : answer.code;
}

// Runs one command on the object's open port; the result 0 or a negative code.
int command(FiscalPrinterDriver *self, Frame frame)
{
    Device *d = deviceOf(self);
    if (!d)
        return kPortClosed;
    return resultOf(d->port.exchange(frame));
}

template <typename F>
int32_t guarded(F f) noexcept
{
    try {
        const std::lock_guard<std::mutex> lock(guard());
        return f();
    } catch (...) {
        return kNoAnswer;
    }
}

int32_t beginReceipt(FiscalPrinterDriver *self)
{
    return guarded([&] { return command(self, Frame{'B', {}}); });
}

int32_t connect(FiscalPrinterDriver *self)
{
    return guarded([&]() -> int {
        Device *d = deviceOf(self);
        if (!d)
            return kPortClosed;
        d->port.close();
        const std::string path = devicePath(d->portName);
        if (path.empty())
            return kBadPort;
        const unsigned speed = baudOf(d->baudCode);
        if (speed == 0)
            return kBadBaud;
        for (Device &other : ring()) {
            if (other.port.isOpen() && other.port.path() == path)
                other.port.close();
        }
        if (const int opened = d->port.open(path, speed); opened != 0)
            return opened;
        const int status = resultOf(d->port.exchange(Frame{'S', {}}));
        if (status != 0)
            d->port.close();
        return status;
    });
}

int32_t setPort(FiscalPrinterDriver *self, const FiscalChar *port, const FiscalChar *baud)
{
    return guarded([&]() -> int {
        Device *d = deviceOf(self);
        if (!d)
            return kPortClosed;
        d->portName = text(port);
        d->baudCode = text(baud);
        return 0;
    });
}

int32_t endReceipt(FiscalPrinterDriver *self, const FiscalChar *total)
{
    return guarded([&]() -> int {
        const int result = command(self, Frame{'E', {text(total)}});
        if (result != 0)
            return result;
        deviceOf(self)->port.close();
        return 1;
    });
}

int32_t addLine(FiscalPrinterDriver *self, int32_t number, const FiscalChar *name, const FiscalChar *quantity,
                const FiscalChar *vatGroup, const FiscalChar *price, const FiscalChar *value,
                const FiscalChar *discount, const FiscalChar *discountKind)
{
    return guarded([&] {
        return command(self,
                       Frame{'L',
                             {std::to_string(number), text(name), text(quantity), text(vatGroup), text(price),
                              text(value), text(discount), text(discountKind)}});
    });
}

int32_t unused(FiscalPrinterDriver *)
{
    return -1;
}

int32_t cancelReceipt(FiscalPrinterDriver *self)
{
    return guarded([&]() -> int {
        const int result = command(self, Frame{'C', {}});
        if (Device *d = deviceOf(self))
            d->port.close();
        return result;
    });
}

constexpr FiscalPrinterDriverOps kOps = {
    beginReceipt, connect, setPort, endReceipt, addLine, unused, cancelReceipt,
};

}   // namespace

extern "C" __attribute__((visibility("default"))) FiscalPrinterDriver *_CreateClassInstance()
{
    try {
        const std::lock_guard<std::mutex> lock(guard());
        static std::size_t next = 0;
        Device &d = ring()[next++ % kRingSize];
        d.port.close();
        d.portName.clear();
        d.baudCode.clear();
        d.head.ops = &kOps;
        return &d.head;
    } catch (...) {
        return nullptr;
    }
}
