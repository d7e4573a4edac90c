// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSrwListy.h"

#include "uAppLog.h"
#include "uLog.h"
#include "uMchListy.h"
#include "uMchRejestracja.h"
#include "uvynRefreshData.h"
#include "uvynRejestracjaModulu.h"
#include "uxfmListaBazowa.h"
#include "uxfrWydrukOtwieracz.h"

#include <QToolButton>

namespace mch::srw {

namespace {

// The mode travels under this key from the list's params to the logic object's Dodaj, which hands
// it on to the choice of an object.
const QString kTryb = QStringLiteral("TRYB_SERWIS");
// LogSrw's operation that executes an order.
constexpr int kWykonajZlecenie = 1;

}   // namespace

void WarunekTrybu(TxfmListaBazowa &lista)
{
    using namespace vynSqlGlobal;
    // A missing mode counts as the list of own objects, as does any text other than "1".
    const bool serwis = AppLog::vynValue(lista.Params, kTryb) == u"1";
    lista.rdMain->Conditions.insert(
        {QStringLiteral("FK_MSZ_PRT"),
         TvynDbWhereConditions(serwis ? woIsNotNull : woIsNull, QString(), QString(), false, false)});
}

int DodajWTrybie(TxfmListaBazowa &lista, TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa *p = params ? params : &wlasneParametry;
    // When the caller gave a params map, the mode is added to that map and stays there after the
    // call.
    p->try_emplace(kTryb, AppLog::vynValue(lista.Params, kTryb));
    return lista.LogicObject ? lista.LogicObject->Dodaj(p, values ? values : &wlasneWartosci, &lista) : 0;
}

int Wykonaj(TxfmListaBazowa &lista)
{
    const int id = lista.BiezaceId();
    if (id <= 0 || !lista.LogicObject)
        return 0;
    TAppMapa parametry;
    TAppMapa wynik;
    const int zlecenie = lista.LogicObject->Operacja(kWykonajZlecenie, &parametry, &lista, id, &wynik);
    // A cancelled or refused execution leaves the list as it is, without a reload.
    if (zlecenie > 0)
        lista.Refresh(zlecenie);
    return zlecenie;
}

void Drukuj(TxfmListaBazowa &lista)
{
    const int id = lista.BiezaceId();
    if (id < 1)
        return;
    TAppMapa parametry;
    // The print is found by name among the module's registered prints; if it isn't registered,
    // nothing happens.
    for (const TOpisWydruku &w : MchWydruki())
        if (qstrcmp(w.wydruk, "PI_SRWPRN") == 0)
            ::Drukuj(w, id, &lista, &parametry);
}

QToolButton *PrzyciskiZlecenia(TxfmListaBazowa &lista)
{
    lista.sbDrukuj->show();
    // One button is described, so the first of the returned ones is "Wykonaj".
    QToolButton *wykonaj = PrzyciskiZaDrukiem(lista, {{"sbWykonaj", "Wykonaj", "Wykonaj zlecenie", true}}).front();
    // The list is also the context of both connections, so Qt drops them when it is destroyed and
    // the captured reference isn't used afterwards.
    QObject::connect(lista.sbDrukuj, &QToolButton::clicked, &lista, [&lista] { Drukuj(lista); });
    QObject::connect(wykonaj, &QToolButton::clicked, &lista, [&lista] { Wykonaj(lista); });
    return wykonaj;
}

}   // namespace mch::srw
