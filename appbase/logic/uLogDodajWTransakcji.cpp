// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDodajWTransakcji.h"

#include "uAppInterface.h"
#include "uAppLogPomoc.h"
#include "uvynDbTechIBC.h"

using namespace AppLogPomoc;

namespace {

// The logic object's edit form in edit mode on key id; -1 without an opener or on an exception.
int otworzFormularz(const TLog &logika, int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int indeks = logika.Identyfikator();
    if (!AppIF || !AppIF->Edits.Exs(indeks)) {
        BladLogu(QStringLiteral("[DodajWTransakcji] Brak formularza edycji dla indeksu %1.").arg(indeks));
        return -1;
    }
    try {
        return AppIF->Edits.Val(indeks)(indeks, true, QString::number(id), params, wartosci, owner);
    } catch (...) {
        BladLogu(QStringLiteral("[DodajWTransakcji] Wyjątek w formularzu edycji %1: %2").arg(indeks).arg(OpisWyjatku()));
        return -1;
    }
}

} // namespace

int DodajWTransakcji(TLog &logika, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const WlasnyDbT dbt;
    if (!dbt)
        return -1;
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    int wynik = -1;
    if (logika.Transakcja(true, false, dbt.get()) > 0) {
        try {
            wynik = logika.WstawPustyRekord(wartosci, nullptr);
        } catch (...) {
            BladLogu(QStringLiteral("[DodajWTransakcji] Wyjątek przy wstawianiu rekordu %1: %2")
                         .arg(logika.Identyfikator())
                         .arg(OpisWyjatku()));
            wynik = -1;
        }
        if (wynik > 0) {
            (*parametry)[QStringLiteral("NOWY")] = QStringLiteral("1");
            wynik = otworzFormularz(logika, wynik, parametry, wartosci, owner);
        }
    }
    // Ends the transaction and moves the object back onto the default back-end in every case.
    const int koniec = logika.Transakcja(false, wynik > 0, dbt.get());
    return wynik > 0 && koniec < 1 ? -1 : wynik;
}
