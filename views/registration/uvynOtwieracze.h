// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The creators and openers that every plug-in stores in AppIF, written once over the class they
// build. A module takes their addresses in its registration table (uvynRejestracjaModulu.h):
//     AppIF->ListFrames.InsOvr(n, &UtworzRamke<TfmMszLst>);
//     AppIF->ListWindows.InsOvr(n, &OtworzListe<TfmMszLst, TxfrLista>);
// No exception leaves them: a failure is logged (ERROR) and answered with the empty result
// (-1, or no frame); an opener that fails deletes the window it created.

#include "DialogExec.h"
#include "pkgXViews_export.h"

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QWidget;
class TvynFrame;

using TAppMapa = std::map<QString, QString>;

namespace vyn::views {

// Logs the exception being handled under the name of its opener (call it only in a catch block).
PKGXVIEWS_EXPORT void ZapiszWyjatek(const QString &gdzie);
// True unless the map's "_@NO_CHANGE_PARAMS" is exactly "1".
PKGXVIEWS_EXPORT bool ZmienParametry(const TAppMapa *params);
// True when the map's "_@STAY_ON_TOP_FORM" (default "0") is exactly "1".
PKGXVIEWS_EXPORT bool NaWierzchu(const TAppMapa *params);
// True when the map's "_@LISTA_ZATWIERDZ" is exactly "1".
PKGXVIEWS_EXPORT bool TrybZatwierdzania(const TAppMapa *params);
// Places the widget on the parent, filling its client area and following its size.
PKGXVIEWS_EXPORT void WypelnijRodzica(QWidget *widget, QWidget *parent);
// Shows a widget placed on a parent already on screen now, unless it was hidden on purpose (the
// layout alone would show it only at the event loop's next turn).
PKGXVIEWS_EXPORT void PokazNaWidocznymRodzicu(QWidget *widget);

// A map that outlives the call when needed: the caller's, or an empty one of its own.
class MapaWywolania
{
public:
    explicit MapaWywolania(TAppMapa *params)
        : m_wlasna(params ? nullptr : std::make_shared<TAppMapa>()),
          m_mapa(params ? params : m_wlasna.get())
    {}
    TAppMapa *get() const { return m_mapa; }
    // Keeps the own map alive as long as the object lives (nothing when the map is the caller's).
    void PrzywiazDo(QObject *obiekt) const
    {
        if (m_wlasna)
            QObject::connect(obiekt, &QObject::destroyed, [m = m_wlasna] {});
    }

private:
    std::shared_ptr<TAppMapa> m_wlasna;
    TAppMapa *m_mapa;
};

}   // namespace vyn::views

// The list-frame (and pivot) creator of frame class T: T(logic number, SQL number, params, parent),
// Inicjalizuj, ChangeParams unless "_@NO_CHANGE_PARAMS" is "1", AfterCreate, placed on the parent
// filling it, BeforeShow, OnShow, shown at once when the parent is on screen. A null map becomes
// an empty one that lives as long as the frame.
// Null when the frame could not be constructed; after a later failure the frame as far as it got.
template <class T>
TvynFrame *UtworzRamke(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent)
{
    using namespace vyn::views;
    const MapaWywolania mapa(params);
    T *ramka = nullptr;
    try {
        ramka = new T(logIndeks, sqlIndeks, mapa.get(), parent);   // owned by the parent
        mapa.PrzywiazDo(ramka);
        ramka->Inicjalizuj();
        if (ZmienParametry(mapa.get()))
            ramka->ChangeParams();
        ramka->AfterCreate();
        WypelnijRodzica(ramka, parent);
        ramka->BeforeShow();
        ramka->OnShow();
        PokazNaWidocznymRodzicu(ramka);
    } catch (...) {
        ZapiszWyjatek(QStringLiteral("UtworzRamke"));
    }
    return ramka;
}

// The list-window opener of frame class T in window class W. W offers
//     W(bool select, bool confirm, TAppMapa *params, QWidget *owner), RamkaAktywna, Wybierz(),
//     ChangeParams(), JakiWynik(), and shows as a QDialog (a modeless one frees itself when closed).
// The result: -1 shown modeless or on failure, else the window's JakiWynik (0 closed without a
// choice, the chosen id, or 1 or 2 from the confirm buttons).
template <class T, class W>
int OtworzListe(bool wybierz, int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
{
    using namespace vyn::views;
    try {
        const MapaWywolania mapa(params);
        const bool zatwierdz = TrybZatwierdzania(mapa.get());
        const bool niemodalne = NaWierzchu(mapa.get());
        std::unique_ptr<W> okno(new W(wybierz, zatwierdz, mapa.get(), owner));
        std::unique_ptr<T> ramka(new T(logIndeks, sqlIndeks, mapa.get(), owner));
        ramka->Inicjalizuj();
        if (niemodalne)
            ramka->ChangeParams();
        ramka->AfterCreate();
        T *osadzona = ramka.release();
        osadzona->setParent(okno.get());   // the window's from here: it goes with the window
        okno->RamkaAktywna = osadzona;
        if (wybierz && !zatwierdz)
            osadzona->OnRecordDblClick = [w = okno.get()](QObject *) { w->Wybierz(); };
        WypelnijRodzica(osadzona, okno.get());
        osadzona->BeforeShow();
        if (niemodalne) {
            okno->ChangeParams();
            okno->show();
            okno.release();   // frees itself when closed, else goes with its owner
            return -1;
        }
        vyn::rtl::execDialog(*okno);
        return okno->JakiWynik();
    } catch (...) {
        ZapiszWyjatek(QStringLiteral("OtworzListe"));
    }
    return -1;
}
