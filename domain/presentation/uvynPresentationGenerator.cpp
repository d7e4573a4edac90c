// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPresentationGenerator.h"

#include "MessageBox.h"
#include "uvynDbActionSupport.h"
#include "uvynDevDbTreeListEntity.h"
#include "uvynDevGridEntity.h"
#include "uvynDevPivotEntity.h"
#include "uvynPresentation.h"
#include "uvynSystemLog.h"

#include <exception>
#include <functional>

using vyn::domain::tekst;

namespace {

// Creates presentation entities on request and passes later commands on to them. The generator
// checks its parameters, makes the frame name unique, picks a constructor by the GUI text and
// registers the new entity with TvynPresentationEntityManager. The other actions find an entity
// again by FRAME_NAME, so they must be given the name the generator wrote back. They answer 1 when
// the entity was found and 0 when it was not, while the generator's own failures are negative
// codes.
const QString kFrameName = QStringLiteral("FRAME_NAME");
const QString kOwner = QStringLiteral("OWNER");

// A required parameter with the message shown and the code returned when it is absent.
struct WymaganyKlucz
{
    const char *klucz;
    const char *komunikat;
    int kod;
};

// Checked in this order; the last one missing gives the result.
const WymaganyKlucz kWymagane[] = {
    {"GUI", "BRAK PARAMETRU GUI", -1},
    {"CONNECT_NAME", "BRAK PARAMETRU POŁĄCZENIA", -2},
    {"FRAME_NAME", "BRAK PARAMETRU FRAME_NAME", -3},
    {"PARAM_SET", "BRAK PARAMETRÓW WYŚWIETLANIA", -4},
    {"VIEW", "BRAK PARAMETRU TABELI/WIDOKU", -5},
};

using Tworca = std::function<TvynPresentationEntity *(TvynInterface *, TvynParametry *)>;

// The entity is a child of OWNER from its construction.
template <class T>
TvynPresentationEntity *utworz(TvynInterface *registry, TvynParametry *p)
{
    return new T(registry, p);
}

struct RodzajPresentationGenerator
{
    const char *gui;
    Tworca tworca;
};

// Both grid names lead to the same class; the GUI text stays in the parameters passed to the
// constructor. Names are compared exactly.
const RodzajPresentationGenerator kRodzajePresentationGenerator[] = {
    {"DEV_EXPRESS_GRID", &utworz<TvynDevGridEntity>},
    {"DEV_EXPRESS_GRID_BANDED", &utworz<TvynDevGridEntity>},
    {"DEV_EXPRESS_PIVOT", &utworz<TvynDevPivotEntity>},
    {"DEV_EXPRESS_DB_TREE_LIST", &utworz<TvynDevDbTreeListEntity>},
};

// Points into the constant table, so the result stays valid and must not be deleted; null for an
// unknown name.
const Tworca *tworca(const QString &gui)
{
    for (const RodzajPresentationGenerator &r : kRodzajePresentationGenerator)
        if (gui == QLatin1StringView(r.gui))
            return &r.tworca;
    return nullptr;
}

// Runs the operation on the entity named by FRAME_NAME: 1, or 0 when there is none.
QVariant naEncji(TvynParametry *p, const std::function<void(TvynPresentationEntity &)> &operacja)
{
    TvynPresentationEntity *e = TvynPresentationEntityManager::getObject(tekst(p, kFrameName));
    if (!e)
        return 0;
    operacja(*e);
    return 1;
}

// The same for a grid entity only: 0 for any other kind.
QVariant naSiatce(TvynParametry *p, void (TvynDevGridEntity::*operacja)())
{
    // The cast of a null pointer is null as well, so one test covers both a missing entity and one
    // of another kind.
    auto *siatka = dynamic_cast<TvynDevGridEntity *>(TvynPresentationEntityManager::getObject(tekst(p, kFrameName)));
    if (!siatka)
        return 0;
    (siatka->*operacja)();
    return 1;
}

}   // namespace

TvynPresentationGenerator::TvynPresentationGenerator() : TvynAction(QStringLiteral("PRESENTATION_GENERATOR"))
{}

// No exception leaves the action. The -1 it gives then is also the code for a missing GUI, but an
// exception is logged while a missing parameter shows a message.
QVariant TvynPresentationGenerator::Action(TvynParametry *p)
{
    try {
        return generuj(p);
    } catch (const std::exception &e) {
        IF->Log->Error(QStringLiteral("PRESENTATION_GENERATOR: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        IF->Log->Error(QStringLiteral("PRESENTATION_GENERATOR: nieznany wyjątek"));
    }
    return -1;
}

int TvynPresentationGenerator::generuj(TvynParametry *p)
{
    int brak = 0;
    // The loop does not stop at the first gap: without CONNECT_NAME and VIEW the user sees two
    // messages and the result is -5. A missing owner is checked last and turns any of these into
    // -11.
    for (const WymaganyKlucz &k : kWymagane)
        if (!p->Exs(QString::fromLatin1(k.klucz))) {
            vyn::rtl::showMessage(QString::fromUtf8(k.komunikat));
            brak = k.kod;
        }
    // A null owner could own nothing: it counts as missing.
    if (!p->Obiekty.Exs(kOwner) || !p->Obiekty.Val(kOwner)) {
        vyn::rtl::showMessage(QStringLiteral("BRAK PARAMETRU OWNER"));
        brak = -11;
    }
    if (brak != 0)
        return brak;

    QString nazwa = tekst(p, kFrameName);
    // A name already in use, or FN_ZALEZNA set to "1", gets the manager's counter appended:
    // "LISTA" with counter 7 becomes "LISTA_7".
    if (TvynPresentationEntityManager::getObject(nazwa) || tekst(p, QStringLiteral("FN_ZALEZNA")) == u"1") {
        nazwa += QStringLiteral("_") + QString::number(TvynPresentationEntityManager::getLicznik());
        // Written back before the entity is built, so that its constructor and the caller both see
        // the final name.
        p->InsOvr(kFrameName, nazwa);
    }
    const QString gui = tekst(p, QStringLiteral("GUI"));
    const Tworca *t = tworca(gui);
    if (!t) {
        vyn::rtl::showMessage(QStringLiteral("BRAK OBIEKTU TvynPresentationEntity TYPU ") + gui);
        return -6;
    }
    QObject *wlasciciel = p->Obiekty.Val(kOwner);
    TvynPresentationEntity *e = (*t)(IF, p);
    if (!e->parent())
        e->setParent(wlasciciel);   // an owner that is no widget
    // From here on the other actions can find the entity; the manager's answer is the result of
    // the whole action.
    return TvynPresentationEntityManager::addObject(nazwa, e);
}

TvynPresentationRefresh::TvynPresentationRefresh() : TvynAction(QStringLiteral("REFRESH_PRESENTATION_ENTITY"))
{}

QVariant TvynPresentationRefresh::Action(TvynParametry *p)
{
    return naEncji(p, [](TvynPresentationEntity &e) { e.refresh(); });
}

TvynPresentationPobierzId::TvynPresentationPobierzId() : TvynAction(QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"))
{}

QVariant TvynPresentationPobierzId::Action(TvynParametry *p)
{
    // The identifier is returned as text under _ID; when no entity is found, _ID is not written.
    return naEncji(p, [p](TvynPresentationEntity &e) { p->Ins(QStringLiteral("_ID"), QString::number(e.getId(*p))); });
}

TvynPresentationUstawId::TvynPresentationUstawId() : TvynAction(QStringLiteral("FOCUS_ON_RECORD"))
{}

QVariant TvynPresentationUstawId::Action(TvynParametry *p)
{
    return naEncji(p, [p](TvynPresentationEntity &e) { e.ustawFocus(tekst(p, QStringLiteral("ID"))); });
}

TvynDevGridEntityZapiszUklad::TvynDevGridEntityZapiszUklad() : TvynAction(QStringLiteral("GRID_ZAPISZ_INI"))
{}

QVariant TvynDevGridEntityZapiszUklad::Action(TvynParametry *p)
{
    // Saving and loading a layout work on grid entities only; a pivot or a tree list under that
    // name gives 0.
    return naSiatce(p, &TvynDevGridEntity::zapiszUklad);
}

TvynDevGridEntityWczytajUklad::TvynDevGridEntityWczytajUklad() : TvynAction(QStringLiteral("GRID_WCZYTAJ_INI"))
{}

QVariant TvynDevGridEntityWczytajUklad::Action(TvynParametry *p)
{
    return naSiatce(p, &TvynDevGridEntity::wczytajUklad);
}
