// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPodpisyKolumn.h"

#include "uAppInterface.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vyn::views {

namespace {

// The views and tables of the dictionary registered now.
std::vector<const TvynView *> widoki()
{
    std::vector<const TvynView *> wynik;
    if (AppIF)
        for (int i = 0; i < TAppInterface::iTABLE_SIZE; ++i)
            for (const TvynView *v : {static_cast<const TvynView *>(AppIF->Views.Val(i)),
                                      static_cast<const TvynView *>(AppIF->Tables.Val(i))})
                if (v)
                    wynik.push_back(v);
    return wynik;
}

// The words of the described columns by column name, counted over every view and table of the
// dictionary (again when the registered ones change): the most frequent, the first of equally many.
QString podpisZeSlownika(const QString &kolumna)
{
    static std::vector<const TvynView *> policzone;
    static std::map<QString, QString> podpisy;
    std::vector<const TvynView *> teraz = widoki();
    if (teraz != policzone) {
        std::map<QString, std::map<QString, int>> liczby;
        for (const TvynView *v : teraz)
            for (const auto &[pole, opis] : v->getFields())
                if (!opis.Description.isEmpty() && opis.Description != pole)
                    ++liczby[pole.toUpper()][opis.Description];
        podpisy.clear();
        for (const auto &[pole, opisy] : liczby)
            podpisy[pole] = std::max_element(opisy.begin(), opisy.end(), [](const auto &a, const auto &b) {
                                return a.second < b.second;
                            })->first;
        policzone = std::move(teraz);
    }
    const auto it = podpisy.find(kolumna.toUpper());
    return it != podpisy.end() ? it->second : QString();
}

}   // namespace

QString PodpisKolumny(const TvynView &view, const QString &kolumna)
{
    const QString opis = view.getDescription(kolumna);
    if ((opis != kolumna && opis != kolumna.toUpper()) || kolumna.size() <= 2)
        return opis;   // a caption of its own ("Rodzaj" too), none on purpose, or "ID" (it reads so)
    const QString slowa = podpisZeSlownika(kolumna);
    return slowa.isEmpty() ? opis : slowa;
}

}   // namespace vyn::views
