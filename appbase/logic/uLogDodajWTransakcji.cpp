// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDodajWTransakcji.h"

#include "uAppLog.h"

#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLogPomoc.h"
#include "uvynDbTechIBC.h"

using namespace AppLogPomoc;

int OtworzFormularzEdycji(const TLog &logika, int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int indeks = logika.Identyfikator();
    if (!AppIF || !AppIF->Edits.Exs(indeks)) {
        FunkcjaNiedostepna(QStringLiteral("[DodajWTransakcji] formularz edycji dla indeksu %1").arg(indeks));
        return -1;
    }
    try {
        return AppIF->Edits.Val(indeks)(indeks, true, QString::number(id), params, wartosci, owner);
    } catch (...) {
        BladLogu(
            QStringLiteral("[DodajWTransakcji] Wyjątek w formularzu edycji %1: %2").arg(indeks).arg(OpisWyjatku()));
        return -1;
    }
}

int WTransakcji(TLog &logika, const std::function<int()> &praca)
{
    const WlasnyDbT dbt;
    if (!dbt)
        return -1;
    int wynik = -1;
    // Bytes stored meanwhile in the binaries database go again when the transaction rolls back.
    AppLog::ZacznijNoweBinaria();
    if (logika.Transakcja(true, false, dbt.get()) > 0) {
        try {
            wynik = praca();
        } catch (...) {
            BladLogu(QStringLiteral("[WTransakcji] Wyjątek w transakcji obiektu logiki %1: %2")
                         .arg(logika.Identyfikator())
                         .arg(OpisWyjatku()));
            wynik = -1;
        }
    }
    // Ends the transaction and moves the object back onto the default back-end in every case.
    const int koniec = logika.Transakcja(false, wynik > 0, dbt.get());
    AppLog::ZakonczNoweBinaria(wynik > 0 && koniec > 0);
    return wynik > 0 && koniec < 1 ? -1 : wynik;
}

int DodajWTransakcji(TLog &logika, TAppMapa *params, TAppMapa *wartosci, QWidget *owner, const TKrokiDodawania &kroki)
{
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    return WTransakcji(logika, [&] {
        int wynik = kroki.wstaw ? kroki.wstaw() : logika.WstawPustyRekord(wartosci, parametry);
        if (wynik <= 0)
            return wynik;
        if (kroki.poWstawieniu)
            kroki.poWstawieniu(wynik);
        (*parametry)[QStringLiteral("NOWY")] = QStringLiteral("1");
        wynik = OtworzFormularzEdycji(logika, wynik, parametry, wartosci, owner);
        if (wynik > 0 && kroki.poFormularzu)
            kroki.poFormularzu(wynik);
        if (wynik > 0 && kroki.potwierdz)
            wynik = kroki.potwierdz(wynik);
        return wynik;
    });
}
