// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZewListy.h"

#include "uAppPainter.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "vynKmn.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace zew {

int Wykonaj(TxfmLista &lista, const Polecenie &p)
{
    // A command that needs no order passes 0 even when a row is current, so the operation never
    // receives an id it did not ask for.
    const int id = p.bezZamowienia ? 0 : lista.BiezaceId();
    if (!p.bezZamowienia && id <= 0)
        return 0;
    TAppMapa parametry;
    // Keys are plain Latin-1 names, but values may hold Polish letters and are read as UTF-8.
    for (const auto &[klucz, wartosc] : p.parametry)
        parametry[QLatin1String(klucz)] = QString::fromUtf8(wartosc);
    TAppMapa wynik;
    const int w = TLog::OperacjaObiektu(p.logika, p.slot, &parametry, &lista, id, &wynik);
    // ListaZawsze alone goes on after a result of 0 or less; the list is re-read and that result
    // is still returned.
    if (w <= 0 && p.potem != Potem::ListaZawsze)
        return w;
    switch (p.potem) {
    case Potem::Lista:
    case Potem::ListaZawsze: lista.Refresh(0); break;
    // For a command run without an order the id is 0, which makes this the same as Lista.
    case Potem::Zamowienie: lista.Refresh(id); break;
    case Potem::Wiersz: lista.RefreshRecord(0, nullptr); break;
    case Potem::Nic: break;
    }
    return w;
}

void UzupelnijKlucze(TxfmLista &lista, std::initializer_list<std::pair<const char *, QString>> klucze)
{
    // Presence is what counts, not content: a key the opener set to an empty value is kept.
    for (const auto &[klucz, wartosc] : klucze)
        if (!lista.Params || lista.Params->count(QLatin1String(klucz)) == 0)
            lista.SetParam(QLatin1String(klucz), wartosc);
}

QString Rodzaj(const char *kod)
{
    return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod)));
}

QMenu *Menu(QWidget *wlasciciel, const char *nazwa, std::initializer_list<Pozycja> pozycje)
{
    QMenu *menu = TAppPainter::NoweMenu(wlasciciel, QLatin1String(nazwa));
    // Each row writes the new action through its pointer, which is dereferenced unchecked and so
    // must point to a real variable of the caller.
    for (const Pozycja &p : pozycje) {
        *p.akcja = menu->addAction(QString::fromUtf8(p.tekst));
        (*p.akcja)->setObjectName(QLatin1String(p.nazwa));
    }
    return menu;
}

void OdswiezKolektor(const char *ramka)
{
    if (!IF)
        return;
    TvynParametry p(QStringLiteral("FRAME_NAME"), QLatin1String(ramka));
    IF->Exe(QStringLiteral("REFRESH_PRESENTATION_ENTITY"), &p);
}

// Without the application interface the answer is no, so nothing is marked unasked.
bool PotwierdzRealizacje()
{
    return AppIF
        && AppIF->Kom(QStringLiteral("Czy oznaczyć wszystkie pozycje zamówienia jako zrealizowane?"),
                      vynKmn::kmnZapytanie)
        == vynKmn::odpTak;
}

void Zakladki(TxfmLista &lista, std::initializer_list<Zakladka> zakladki)
{
    // Created on the first call and kept, so a later call adds its pages to the same set.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    for (const Zakladka &z : zakladki) {
        // The position is looked up at run time from the page widget; a page that is not in the
        // tab widget gives a negative index and is skipped like a hidden one.
        const int indeks = LogCommon::GetTabIndex(lista.pcDetails, z.strona);
        if (indeks < 0 || !lista.pcDetails->isTabVisible(indeks))
            continue;
        lista.Zakladki->RejestrujRamke(lista.dsMain.get(), z.ramka, z.logika, z.widok, z.parametry, z.strona, indeks,
                                       QStringLiteral("ID"));
    }
}

}   // namespace zew
