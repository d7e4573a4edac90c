// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKmpDrukarkaFiskalna.h"

#include "uAppInterface.h"

#include <utility>

namespace {

TFabrykaSterownikaFiskalnego &fabryka()
{
    static TFabrykaSterownikaFiskalnego f;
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
    if (!fabryka()) {
        informacja(QStringLiteral("Brak sterownika drukarki fiskalnej: test połączenia nie jest dostępny."));
        return;
    }
    const std::unique_ptr<TSterownikFiskalny> sterownik = fabryka()();
    if (!sterownik) {
        informacja(QStringLiteral("Nie udało się wczytać poprawnie biblioteki vynthermal.dll!"));
        return;
    }
    sterownik->SetPort(port, predkosc);
    informacja(sterownik->Connect() == 0 ? QStringLiteral("Nawiązano połączenie z drukarką.")
                                         : QStringLiteral("Nie udało się nawiązać połączenia z drukarką!"));
}
