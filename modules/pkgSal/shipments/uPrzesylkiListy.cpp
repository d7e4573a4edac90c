// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrzesylkiListy.h"

#include "EditItem.h"
#include "Identifiers.h"
#include "uLog.h"
#include "uLogPrz.h"
#include "uxfmKolumny.h"
#include "uxfmListaBazowa.h"

#include <QToolButton>

namespace przesylki {

// Gives the shipment lists one priority picture and one way of printing. PrzyciskWysylki wires a
// list's button to DrukujBiezaca, which sends the current row's key to the logic of MI_PRZ.
void EdytoryList(TxfmListaBazowa &lista)
{
    ZastosujEdytory(lista, {EdytorStanow("imPrzPriorytet", {{1, QString(), 34}, {0, QString(), -1}})});
}

void DrukujBiezaca(TxfmListaBazowa &lista, int slot)
{
    const int id = lista.BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params;
    TAppMapa wyniki;
    // The logic is named outright rather than taken from the list, since LogPrz is where the print
    // slots are registered; LogDewPrz has none.
    TLog::OperacjaObiektu(IDX("MI_PRZ"), slot, &params, &lista, id, &wyniki);
}

void PrzyciskWysylki(TxfmListaBazowa &lista, QToolButton *przycisk)
{
    if (!przycisk)
        return;
    przycisk->show();
    przycisk->setMenu(nullptr);
    przycisk->setPopupMode(QToolButton::DelayedPopup);
    // Removes the click connections made earlier to this list; otherwise one click would run them
    // as well as the print.
    QObject::disconnect(przycisk, &QToolButton::clicked, &lista, nullptr);
    QObject::connect(przycisk, &QToolButton::clicked, &lista,
                     [&lista] { DrukujBiezaca(lista, LogPrz::iDRUKUJ_FORMULARZ_WYSYLKI); });
}

}   // namespace przesylki
