// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of document printing build on: the prints of other modules and of this one
// recorded (each call's print, record, index, title and parameters) and answering a given result,
// the dialogs of the print recorded and scripted, documents of kinds of the test's own.

#include "uxWyborSzablonu.h"
#include "../header/DewTestSupport.h"
#include "AppIFZastepca.h"
#include "LogBezPraw.h"
#include "ZatwierdzonySql.h"
#include "uAppInterface.h"

#include <deque>
#include <functional>
#include <vector>

namespace druk_test {

using namespace dew_test;

// One call of a print opener.
struct Wywolanie
{
    int wydruk;
    int id;
    int indeks;
    QString tytul;
    TAppMapa params;
    QWidget *owner = nullptr;
    bool dodatkowe = false;   // a further map was passed
};

// Every print a document may open, recorded; each answers `wynik` unless `odpowiedz` decides.
class Wydruki
{
public:
    Wydruki()
    {
        for (const char *n : {"PI_DEWFAK", "PI_DEWFZA", "PI_DEWSPR", "PI_DEWZO", "PI_DEWWZ", "PI_DEWZD"}) {
            const int numer = AppIF->IConst(QLatin1String(n));
            m_zastepcy.push_back(std::make_unique<Zastepca<decltype(AppIF->Prints), TPrintOpener>>(
                AppIF->Prints, numer,
                [this, numer](int id, int indeks, const QString &tytul, QWidget *owner, TAppMapa *p, TAppMapa *d) {
                    wywolania.push_back({numer, id, indeks, tytul, p ? *p : TAppMapa(), owner, d != nullptr});
                    const int w = odpowiedz ? odpowiedz(p) : wynik;
                    // The real opener's mark of a print that reached a printer.
                    if (p && w > 0 && naDrukarce)
                        (*p)[QLatin1String(kWydrukowano)] = QStringLiteral("1");
                    return w;
                }));
        }
    }
    std::vector<Wywolanie> wywolania;
    int wynik = 1;
    bool naDrukarce = true;   // false: the preview closed without printing
    std::function<int(TAppMapa *)> odpowiedz;

private:
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->Prints), TPrintOpener>>> m_zastepcy;
};

// A dialog recorded: its values and parameters as given; `skrypt` fills the values and answers.
class DialogZapis
{
public:
    explicit DialogZapis(const char *identyfikator)
        : m_zastepca(AppIF->Dialogs, AppIF->IConst(QLatin1String(identyfikator)),
                     [this](TAppMapa *w, TAppMapa *p, QWidget *) {
                         ++otwarcia;
                         wartosci = w ? *w : TAppMapa();
                         parametry = p ? *p : TAppMapa();
                         if (skrypt && w)
                             return skrypt(*w);
                         return wynik;
                     })
    {}
    int otwarcia = 0;
    int wynik = 0;
    TAppMapa wartosci, parametry;
    std::function<int(TAppMapa &)> skrypt;

private:
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> m_zastepca;
};

// A kind of the test's own in that group and direction, further columns as SQL pairs.
inline QString rodzajDruku(int grupa, int kierunek, QStringList kolumny = {})
{
    kolumny << QStringLiteral("GRUPA = %1").arg(grupa) << QStringLiteral("KIERUNEK = %1").arg(kierunek);
    return nowyRodzaj(kolumny);
}

// A header of the kind: a draft, or approved (inserted so) and maybe printed already.
inline int dokument(const QString &rodzaj, bool zatwierdzony = true, bool wydrukowany = false)
{
    TAppMapa w = naglowek(rodzaj);
    w[QStringLiteral("STATUS")] = zatwierdzony ? QStringLiteral("2") : QStringLiteral("1");
    // The fixture's own document, whatever the rights of the user the test is about.
    const int id = [&] {
        const vyn::test::PrawaNaCzas prawa(vyn::test::PrawaLogiki());
        return zapisz(w);
    }();
    if (wydrukowany)
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS_WYDRUKU = 1 WHERE ID = %1").arg(id));
    return id;
}

inline QString pole(int id, const char *kolumna)
{
    return wartosc(
               QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(QLatin1String(kolumna)).arg(id))
        .toString();
}

inline int druk(TAppMapa params, int id, TAppMapa *wynik = nullptr, QWidget *owner = nullptr)
{
    TAppMapa w;
    return logika()->Operacja(sloty::dew::kDrukujDokument, &params, owner, id, wynik ? wynik : &w);
}

}   // namespace druk_test
