// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order lists in tests: a list made through its registered creator on a host widget, orders of
// a kind with their status code, the user's rights and settings, and the tab states of a list.

#include "NagraneObiektyTestSupport.h"
#include "OrdTestSupport.h"
#include "ProdukcjaTestSupport.h"
#include "uAppData.h"
#include "GridTableView.h"
#include "uxfmLista.h"

#include <QTabWidget>
#include <memory>

namespace listy_test {

using ord_test::klucz;
using ord_test::wykonaj;
using produkcja_test::klucze;
using produkcja_test::ustaw;

// A list of the identifier made through its registered creator with the logic identifier, its own
// number among the parameters as the host gives it (unless they name one).
template <class T>
std::unique_ptr<T> utworz(const char *lista, const char *logika, TAppMapa *params, QWidget *host)
{
    const int n = AppIF->IConst(QLatin1String(lista));
    params->insert({QStringLiteral("_@MAIN_INDEX"), QString::number(n)});
    const auto tworca = AppIF->ListFrames.Val(n);
    if (!tworca)
        return nullptr;
    return std::unique_ptr<T>(qobject_cast<T *>(tworca(AppIF->IConst(QLatin1String(logika)), n, params, host)));
}

// An order of the kind ("ZO", "ZD") with the document status and the order status code, committed
// (inserted so: an approval is the stock posting's own change).
inline int zamowienie(const char *rodzaj, int status = 1, const char *kod = "NZN")
{
    const QString id = klucz("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, STATUS, DEW_STATUS) VALUES (%1, 'ZL/%1', (SELECT ID FROM DOKUMENTY "
                           "WHERE KOD = '%2'), 1, 1, 1, 1, CURRENT_DATE, %3, '%4')")
                .arg(id, QLatin1String(rodzaj), QString::number(status), QLatin1String(kod)));
    return id.toInt();
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline bool zakladkaWidoczna(const TxfmLista &l, const QWidget *strona)
{
    return l.pcDetails->isTabVisible(l.pcDetails->indexOf(strona));
}

// Each operation of the logic marks the order's remarks "S<slot>", as a real one changes its row.
inline void oznaczajUwagi(vyn::test::Logika &logika)
{
    logika.przyWywolaniu = [](int slot, int id) {
        if (id > 0)
            wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'S%1' WHERE ID = %2").arg(slot).arg(id));
    };
}

// The order's remarks cleared, the list read again on it and focused there.
inline bool naCzystymZamowieniu(TxfmListaBazowa &l, int id)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = NULL WHERE ID = %1").arg(id));
    l.Refresh(id);
    return ustaw(l, QString::number(id));
}

// Whether the focused row shows the mark of the slot.
inline bool oznaczonyWiersz(const TxfmListaBazowa &l, int slot)
{
    return l.tvMain->value(l.tvMain->focusedRow(), QStringLiteral("tvMainUWAGI")).toString()
        == QStringLiteral("S%1").arg(slot);
}

}   // namespace listy_test
