// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration step of the program: the built-in actions, frame creators and openers, the 23
// plug-ins and the second cipher library, run once by the main window before the login.
//
//     RegisterActionsAndModules();   // after AppSql built the dictionary
//     ...
//     FreeLogicObjects();            // when the main window closes, its tabs closed first
//
// The step is one ordered table (KrokiRejestracji); a row whose class has not been built yet has no
// work and waits for it. Creators and openers are templates over the frame, form or dialog class.

#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFrame.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// True while one of the program's list-frame creators builds a frame; the main window opens no
// frame meanwhile.
extern bool FrameCreationActive;

// Runs every row of the table in its order. No exception leaves it: a row that throws is logged
// (ERROR) and the next one runs.
void RegisterActionsAndModules();
// Deletes every logic object of AppIF's table and leaves each entry null.
void FreeLogicObjects();

namespace tarvo {

// One row of the registration step: the name it registers (an action, an identifier, a library or
// a builder) and its work; no work while the class it needs is still missing.
struct KrokRejestracji
{
    QString nazwa;
    std::function<void()> wykonaj;
};
const std::vector<KrokRejestracji> &KrokiRejestracji();

// The folder the plug-ins are loaded from; the program's own folder unless a test sets another.
QString &FolderModulow();

// Logs the exception being handled (call it only inside a catch block).
void ZapiszWyjatek(const QString &gdzie);

// A parameter map that is never null: the caller's, or an empty one of its own.
class MapaParametrow
{
public:
    explicit MapaParametrow(TAppMapa *params) : m_mapa(params ? params : &m_wlasna) {}
    TAppMapa *get() const { return m_mapa; }

private:
    TAppMapa m_wlasna;
    TAppMapa *m_mapa;
};

// Places the frame on the parent, filling its client area.
void WypelnijRodzica(QWidget *ramka, QWidget *parent);

// True unless "_@NO_CHANGE_PARAMS" is exactly "1".
bool ZmienParametry(const TAppMapa *params);

// The list-frame creator of frame class T: FrameCreationActive while it runs; constructs T (logic
// number, SQL number, params, parent), runs Inicjalizuj, ChangeParams (see ZmienParametry),
// AfterCreate, places the frame on the parent, BeforeShow and OnShow. A null map becomes an empty
// one that lives as long as the frame. The frame when its constructor completed, null otherwise.
template <class T>
TvynFrame *UtworzRamkeListy(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent)
{
    struct Flaga
    {
        Flaga() { FrameCreationActive = true; }
        ~Flaga() { FrameCreationActive = false; }
    } flaga;
    std::shared_ptr<TAppMapa> wlasna;
    if (!params) {
        wlasna = std::make_shared<TAppMapa>();
        params = wlasna.get();
    }
    T *ramka = nullptr;
    try {
        ramka = new T(logIndeks, sqlIndeks, params, parent);
        if (wlasna)
            QObject::connect(ramka, &QObject::destroyed, [wlasna] {});
        ramka->Inicjalizuj();
        if (ZmienParametry(params))
            ramka->ChangeParams();
        ramka->AfterCreate();
        if (parent)
            WypelnijRodzica(ramka, parent);
        ramka->BeforeShow();
        ramka->OnShow();
    } catch (...) {
        ZapiszWyjatek(QStringLiteral("UtworzRamkeListy"));
    }
    return ramka;
}

// The edit opener of form class T: T(index, edit flag, id, params, values, owner), AfterCreate,
// BeforeShow, modal show; its JakiWynik. -1 on any exception.
template <class T>
int OtworzEdycje(int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    try {
        MapaParametrow mapa(params);
        std::unique_ptr<T> forma(new T(indeks, edycja, id, mapa.get(), wartosci, owner));
        forma->AfterCreate();
        forma->BeforeShow();
        forma->exec();
        return forma->JakiWynik();
    } catch (...) {
        ZapiszWyjatek(QStringLiteral("OtworzEdycje"));
    }
    return -1;
}

// The dialog opener of dialog class T: T(values, params, owner), AfterCreate; shown without
// waiting when "_@STAY_ON_TOP_FORM" is exactly "1" (-1, the dialog stays with its owner),
// otherwise modally (its JakiWynik). -1 on any exception.
template <class T>
int OtworzDialog(TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
{
    try {
        auto mapa = std::make_shared<MapaParametrow>(params);
        std::unique_ptr<T> dialog(new T(wartosci, mapa->get(), owner));
        dialog->AfterCreate();
        if (AppLog::vynValue(mapa->get(), QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("0")) == u"1") {
            QObject::connect(dialog.get(), &QObject::destroyed, [mapa] {});
            dialog->show();
            dialog.release();   // its owner's now
            return -1;
        }
        dialog->exec();
        return dialog->JakiWynik();
    } catch (...) {
        ZapiszWyjatek(QStringLiteral("OtworzDialog"));
    }
    return -1;
}

} // namespace tarvo
