// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDicListy.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>

namespace dic {

void UlozSlownik(TxfmListaBazowa &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.setObjectName(QLatin1String(nazwa));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, "KOD");
}

QWidget *ZakladkaKursow(TxfmLista &lista, const QString &podpis)
{
    auto *strona = new QWidget;
    strona->setObjectName(QStringLiteral("tsKursy"));
    lista.pcDetails->addTab(strona, podpis);
    return strona;
}

void RamkaKursow(TxfmLista &lista, QWidget *strona, const QString &poleFk)
{
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    const int kwl = IDX("MI_KWL");
    if (!AppIF || !strona || !AppIF->ListFrames.Exs(kwl))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), poleFk}};
    if (auto *kursy = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(kwl, kwl, kwl, &parametry, strona)))
        lista.Zakladki->Rejestruj(lista.dsMain.get(), kursy, LogCommon::GetTabIndex(lista.pcDetails, strona),
                                  QStringLiteral("ID"));
}

}   // namespace dic
