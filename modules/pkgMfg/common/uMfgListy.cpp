// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgListy.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

#include <QAction>
#include <QToolButton>
#include <utility>

namespace mfg {

void UstawListe(TxfmListaBazowa &lista, const TOpisListy &opis, std::initializer_list<TKolumnaListy> kolumny,
                std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne)
{
    lista.setObjectName(QLatin1String(opis.obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    ZastosujEdytory(lista, wlasne);
    const std::pair<int, std::pair<QToolButton *, QAction *>> przyciski[] = {
        {pbDodaj, {lista.sbDodaj, lista.miDodajRekord}},
        {pbEdytuj, {lista.sbEdytuj, lista.miEdytujRekord}},
        {pbKlonuj, {lista.sbKlonuj, lista.miKlonujRekord}},
        {pbUsun, {lista.sbUsun, lista.miUsunRekord}},
    };
    for (const auto &[bit, przycisk] : przyciski)
        if (opis.ukryte & bit) {
            przycisk.first->hide();
            przycisk.second->setVisible(false);
        }
    if (opis.sortowanie)
        lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(opis.sortowanie)), Qt::AscendingOrder}});
}

void WarunekListy(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    lista.rdMain->Conditions.insert({QLatin1String(pole), TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

}   // namespace mfg
