// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The packaging and packing tests' shared pieces: an edit opener recorder put at identifiers while
// it lives, and a list frame prepared as a window shows it.

#include "CatTestSupport.h"

#include <memory>

namespace cat_test {

// The edit openers of the numbers recorded while it lives: each opening (number, edit flag, id,
// parameters, values) answered with `wynik`.
class Edycje
{
public:
    explicit Edycje(std::initializer_list<int> numery, int odpowiedz = 0) : wynik(odpowiedz)
    {
        for (const int n : numery) {
            m_poprzednie[n] = AppIF->Edits.Val(n);
            AppIF->Edits.InsOvr(
                n,
                [this, n](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                    otwarcia.push_back(
                        {n, indeks, edycja, id, params ? *params : TAppMapa(), wartosci ? *wartosci : TAppMapa()});
                    return wynik;
                });
        }
    }
    ~Edycje()
    {
        for (const auto &[n, otwieracz] : m_poprzednie)
            AppIF->Edits.InsOvr(n, otwieracz);
    }
    Edycje(const Edycje &) = delete;
    Edycje &operator=(const Edycje &) = delete;

    int wynik;
    std::vector<Otwarcie> otwarcia;

private:
    std::map<int, TEditFormOpener> m_poprzednie;
};

// The list frame as a window prepares it, refreshed once; it keeps the parameters, which outlive it.
template <class L>
std::unique_ptr<L> otwartaLista(int n, int logika, int sql, TAppMapa &params, QWidget *rodzic = nullptr)
{
    auto l = std::make_unique<L>(logika, sql, &params, rodzic);
    l->MainIndex = n;
    l->Inicjalizuj();
    l->ChangeParams();
    l->AfterCreate();
    l->resize(900, 400);
    l->BeforeShow();
    l->OnShow();
    l->Refresh(0);
    return l;
}

}   // namespace cat_test
