// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGrpOkna.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uxfmListaBazowa.h"

namespace grp {

void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*lista.tvMain, licznik);
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
}

}   // namespace grp
