// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKmpDrukarkaFiskalna.h"

#include "FiscalPrinter.h"
#include "uAppInterface.h"

#include <utility>

namespace {

// The driver library beside the program.
class SterownikVynthermal : public TSterownikFiskalny
{
public:
    // Takes over the loaded printer. The methods below dereference it without a test, so it must
    // not be null; sterownikVynthermal makes sure of that.
    explicit SterownikVynthermal(std::unique_ptr<vyn::fiscal::FiscalPrinter> drukarka) : m_drukarka(std::move(drukarka))
    {}
    void SetPort(const QString &port, const QString &predkosc) override { m_drukarka->setPort(port, predkosc); }
    int Connect() override { return m_drukarka->connect(); }

private:
    std::unique_ptr<vyn::fiscal::FiscalPrinter> m_drukarka;
};

// The default factory. It passes a failed load on as a null driver, which TestujDrukarkeFiskalna
// turns into the message about the library.
std::unique_ptr<TSterownikFiskalny> sterownikVynthermal()
{
    std::unique_ptr<vyn::fiscal::FiscalPrinter> drukarka = vyn::fiscal::FiscalPrinter::load();
    if (!drukarka)
        return nullptr;
    return std::make_unique<SterownikVynthermal>(std::move(drukarka));
}

// The static is built on the first call, so installing or reading a factory works even during
// static initialisation elsewhere. Callers share this one object by reference.
TFabrykaSterownikaFiskalnego &fabryka()
{
    static TFabrykaSterownikaFiskalnego f = sterownikVynthermal;
    return f;
}

void informacja(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

}   // namespace

const TFabrykaSterownikaFiskalnego &FabrykaSterownikaFiskalnego()
{
    return fabryka();
}

TFabrykaSterownikaFiskalnego UstawFabrykeSterownikaFiskalnego(TFabrykaSterownikaFiskalnego nowa)
{
    return std::exchange(fabryka(), std::move(nowa));
}

void TestujDrukarkeFiskalna(const QString &port, const QString &predkosc)
{
    // An empty std::function throws when called, so it is tested before the call; a null driver is
    // a separate case with its own message.
    if (!fabryka()) {
        informacja(QStringLiteral("Brak sterownika drukarki fiskalnej: test połączenia nie jest dostępny."));
        return;
    }
    const std::unique_ptr<TSterownikFiskalny> sterownik = fabryka()();
    if (!sterownik) {
        informacja(QStringLiteral("Nie udało się wczytać poprawnie biblioteki vynthermal.dll!"));
        return;
    }
    // The port must be set before Connect.
    sterownik->SetPort(port, predkosc);
    informacja(sterownik->Connect() == 0 ? QStringLiteral("Nawiązano połączenie z drukarką.")
                                         : QStringLiteral("Nie udało się nawiązać połączenia z drukarką!"));
}
