// SPDX-License-Identifier: GPL-3.0-or-later
#include "uOrdProdukcja.h"

#include "EditItem.h"
#include "uxfmKolumny.h"
#include "uxfmListaBazowa.h"

#include <vector>

namespace ord {

// Helpers for the production lists: one fills in a list parameter as a default, the other builds
// the editor that shows a production state as text and picture. An existing key counts as given
// even when its value is empty, so an opener can deliberately blank a parameter.
void WstawJesliBrak(TxfmListaBazowa &lista, const char *klucz, const QString &wartosc)
{
    const QString k = QLatin1String(klucz);
    if (lista.Params->count(k) == 0)
        lista.SetParam(k, wartosc);
}

std::shared_ptr<vyn::widgets::EditItem> StatusyProdukcji(const char *nazwa, int nieDotyczy,
                                                         std::initializer_list<int> obrazki)
{
    const std::vector<int> o(obrazki);
    // State n takes the n-th picture, and -1 stands for none. With two pictures, states 1 and 2
    // get them and states 3 and 4 get -1.
    const auto obrazek = [&](size_t stan) { return stan >= 1 && stan <= o.size() ? o[stan - 1] : -1; };
    auto item = EdytorStanow(nazwa,
                             {{nieDotyczy, QStringLiteral("Nie dotyczy"), -1},
                              {0, QStringLiteral("Niezaplanowana"), -1},
                              {1, QStringLiteral("Zaplanowana"), obrazek(1)},
                              {2, QStringLiteral("Rozpoczęta"), obrazek(2)},
                              {3, QStringLiteral("Produkt gotowy"), obrazek(3)},
                              {4, QStringLiteral("Zakończona"), obrazek(4)}});
    return item;
}

}   // namespace ord
