// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins of another plug-in's windows for a plug-in's tests, until that plug-in lands: a list
// window that records its calls and answers a key, and an edit form that records its openings and
// lets the test play the user. Each puts back what the identifier held when it goes.

#include "uAppInterface.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vyn::test {

// The list window of an identifier: records each call's parameters (but the host's own
// "_@MAIN_INDEX", checked) and answers `wynik`, or what `wybor` gives for the parameters.
struct ListaZastepcza
{
    struct Wywolanie
    {
        bool wybierz = false;
        int logika = 0;
        int sql = 0;
        TAppMapa params;
    };
    explicit ListaZastepcza(const char *identyfikator) : n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        stary = AppIF->ListWindows.Val(n);
        AppIF->ListWindows.InsOvr(n, [this](bool wybierz, int log, int sql, TAppMapa *params, QWidget *) {
            wywolania.push_back({wybierz, log, sql, params ? *params : TAppMapa()});
            // What the host adds to every list's parameters: the list's own number.
            EXPECT_EQ(wywolania.back().params[QStringLiteral("_@MAIN_INDEX")], QString::number(n));
            wywolania.back().params.erase(QStringLiteral("_@MAIN_INDEX"));
            return wybor ? wybor(wywolania.back().params) : wynik;
        });
    }
    ~ListaZastepcza() { AppIF->ListWindows.InsOvr(n, stary); }
    ListaZastepcza(const ListaZastepcza &) = delete;
    ListaZastepcza &operator=(const ListaZastepcza &) = delete;

    int n;
    int wynik = 0;
    std::function<int(const TAppMapa &)> wybor;
    std::vector<Wywolanie> wywolania;
    TListWindowOpener stary;
};

// The edit form of an identifier: records each opening; `praca` plays the user on the row (its key
// and the maps) and gives the form's result. By default the form is cancelled.
struct FormularzZastepczy
{
    struct Otwarcie
    {
        QString id;
        bool edycja = false;
        TAppMapa params, wartosci;
        int indeks = 0;   // the identifier the opener was given
    };
    explicit FormularzZastepczy(const char *identyfikator) : n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        stary = AppIF->Edits.Val(n);
        AppIF->Edits.InsOvr(
            n, [this](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                otwarcia.push_back(
                    {id, edycja, params ? *params : TAppMapa(), wartosci ? *wartosci : TAppMapa(), indeks});
                return praca ? praca(id, params, wartosci) : 0;
            });
    }
    ~FormularzZastepczy() { AppIF->Edits.InsOvr(n, stary); }
    FormularzZastepczy(const FormularzZastepczy &) = delete;
    FormularzZastepczy &operator=(const FormularzZastepczy &) = delete;

    int n;
    std::function<int(const QString &, TAppMapa *, TAppMapa *)> praca;
    std::vector<Otwarcie> otwarcia;
    TEditFormOpener stary;
};

}   // namespace vyn::test
