// SPDX-License-Identifier: GPL-3.0-or-later
#include "FiscalPrinter.h"

#include "FiscalDriver.h"
#include "FiscalFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <algorithm>
#include <utility>

namespace vyn::fiscal {

namespace {

// A null pointer for an empty text; the text lives as long as the returned holder.
struct Utf16
{
    explicit Utf16(const QString &s) : text(s) {}
    const FiscalChar *get() const
    {
        return text.isEmpty() ? nullptr : reinterpret_cast<const FiscalChar *>(text.utf16());
    }
    QString text;
};

struct CodeText
{
    int code;
    const char *text;
};

constexpr CodeText kTexts[] = {
    {-kNotNow, "Drukarka fiskalna nie przyjęła polecenia w tym stanie paragonu."},
    {-kBadLineNumber, "Błędny numer pozycji paragonu."},
    {-kBadNumber, "Błędna liczba w pozycji lub sumie paragonu."},
    {-kBadTotal, "Suma paragonu nie zgadza się z wartościami pozycji."},
    {-kBadDiscount, "Błędny rabat pozycji paragonu."},
    {-kRefused, "Drukarka fiskalna odrzuciła polecenie."},
    {-kBadFrame, "Drukarka fiskalna odebrała uszkodzone polecenie."},
    {-kUnknownCommand, "Drukarka fiskalna nie zna polecenia."},
    {kNoAnswer, "Drukarka fiskalna nie odpowiada."},
    {kPortClosed, "Port drukarki fiskalnej nie jest otwarty."},
    {kBadPort, "Nie można otworzyć portu drukarki fiskalnej."},
    {kBadBaud, "Niedozwolona prędkość portu drukarki fiskalnej."},
};

}   // namespace

static QString &installedPath()
{
    static QString path;
    return path;
}

QString FiscalPrinter::defaultLibraryPath()
{
    if (!installedPath().isEmpty())
        return installedPath();
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("vynthermal.so"));
}

QString FiscalPrinter::setDefaultLibraryPath(const QString &path)
{
    return std::exchange(installedPath(), path);
}

std::unique_ptr<FiscalPrinter> FiscalPrinter::load(const QString &libraryPath)
{
    if (!QDir::isAbsolutePath(libraryPath))
        return nullptr;
    // The library stays loaded: a QLibrary going out of scope does not unload it.
    QLibrary library(libraryPath);
    if (!library.load())
        return nullptr;
    const auto create = reinterpret_cast<FiscalCreateClassInstance>(library.resolve("_CreateClassInstance"));
    if (!create)
        return nullptr;
    FiscalPrinterDriver *driver = create();
    if (!driver || !driver->ops)
        return nullptr;
    return std::make_unique<FiscalPrinter>(driver);
}

FiscalPrinter::FiscalPrinter(FiscalPrinterDriver *driver) : m_driver(driver)
{}

int FiscalPrinter::setPort(const QString &port, const QString &baud)
{
    return m_driver->ops->SetPort(m_driver, Utf16(port).get(), Utf16(baud).get());
}

int FiscalPrinter::connect()
{
    return m_driver->ops->Connect(m_driver);
}

int FiscalPrinter::beginReceipt()
{
    return m_driver->ops->BeginReceipt(m_driver);
}

int FiscalPrinter::addLine(int number, const QString &name, const QString &quantity, const QString &vatGroup,
                           const QString &price, const QString &value, const QString &discount,
                           const QString &discountKind)
{
    const Utf16 n(name), q(quantity), g(vatGroup), p(price), v(value), d(discount), k(discountKind);
    return m_driver->ops->AddLine(m_driver, number, n.get(), q.get(), g.get(), p.get(), v.get(), d.get(), k.get());
}

int FiscalPrinter::endReceipt(const QString &total)
{
    return m_driver->ops->EndReceipt(m_driver, Utf16(total).get());
}

int FiscalPrinter::cancelReceipt()
{
    return m_driver->ops->CancelReceipt(m_driver);
}

namespace {

// ttyS2 before ttyS10: runs of digits compare by their value, the rest by its characters.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype ai = i;
            const qsizetype bj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            const qulonglong x = a.mid(ai, i - ai).toULongLong();
            const qulonglong y = b.mid(bj, j - bj).toULongLong();
            if (x != y)
                return x < y;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

}   // namespace

QStringList serialDevices(const QString &devFolder)
{
    const QDir dev(devFolder);
    QStringList devices;
    const QDir::Filters filters = QDir::System | QDir::Files | QDir::NoDotAndDotDot;
    for (const QString &name :
         dev.entryList({QStringLiteral("ttyS*"), QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")}, filters))
        devices << dev.filePath(name);
    const QDir byId(dev.filePath(QStringLiteral("serial/by-id")));
    for (const QString &name : byId.entryList(filters))
        devices << byId.filePath(name);
    std::sort(devices.begin(), devices.end(), naturalLess);
    return devices;
}

QString errorText(int code)
{
    for (const CodeText &t : kTexts) {
        if (t.code == code)
            return QString::fromUtf8(t.text);
    }
    return code == 0 || code == 1 ? QString() : QStringLiteral("Błąd drukarki fiskalnej %1.").arg(code);
}

bool unanswered(int code)
{
    return code == kNoAnswer;
}

long long lineValue(const QString &value, const QString &discount, const QString &discountKind)
{
    return lineValueAfterDiscount(value.toStdString(), discount.toStdString(), discountKind.toStdString());
}

}   // namespace vyn::fiscal
