// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgListy.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uvynRefreshData.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppPainter.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynEtykietyPartii.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>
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

void NumerySeryjne(QMenu *menu, QToolButton *przycisk, const std::function<void(int)> &drukuj)
{
    if (!AppIF)
        return;
    const int wynik = vyn::views::MenuSzablonow(menu, 10, "ID");
    if (wynik < 0)
        drukuj(0);
    else if (wynik > 0)
        drukuj(wynik);
    else
        menu->popup(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
}

void PrzydzielUpuszczone(TxfmListaBazowa &lista, const TPrzydzialUpuszczonych &opis, const QString &zrodlo,
                         const QString &klucze, int wiersz)
{
    // The dropped keys go on only as whole numbers.
    const QStringList k = vyn::views::KluczeCalkowite(klucze);
    if (k.isEmpty() || wiersz <= 0)
        return;
    if (zrodlo == u"DRAG_PRZYDZIELENIE_PRC") {
        if (!IF)
            return;
        TvynParametry parametry;
        parametry.InsOvr(QStringLiteral("PRC_ID_LIST"), k.join(u','));
        parametry.InsOvr(QLatin1String(opis.listaCelu), QString::number(wiersz));
        IF->F(QStringLiteral("Ppr_Przydziel"), &parametry);
        lista.Refresh(wiersz);
        if (TxfmListaBazowa *pracownicy = AppIF ? AppIF->OpenLists.Val(IDX("MI_PRCMAIN")) : nullptr)
            pracownicy->Refresh(0);
    } else if (zrodlo == u"DRAG_PRZYDZIELENIE_AGR") {
        for (const QString &grupa : k) {
            TAppMapa we{{QLatin1String(opis.parametrCelu), QString::number(wiersz)},
                        {QStringLiteral("PI_AGR_ID"), grupa}};
            if (opis.bezKomorki) {
                we[QStringLiteral("PI_KMP_ID")] = QStringLiteral("0");
                we[QStringLiteral("PI_GPD_ID")] = QStringLiteral("0");
            }
            TAppMapa wy;
            AppLog::SPExecute(opis.procedura, &we, &wy);
        }
        lista.Refresh(wiersz);
    }
}

void PanelBoczny(TxfmListaBazowa &lista, QSplitter *&splPanels, QWidget *&paSecond)
{
    auto *uklad = qobject_cast<QBoxLayout *>(lista.layout());
    if (!uklad || !lista.paMain)
        return;
    splPanels = new QSplitter(Qt::Horizontal, &lista);
    splPanels->setObjectName(QStringLiteral("splPanels"));
    paSecond = new QWidget(splPanels);
    paSecond->setObjectName(QStringLiteral("paSecond"));
    (new QVBoxLayout(paSecond))->setContentsMargins(0, 0, 0, 0);
    delete uklad->replaceWidget(lista.paMain, splPanels);
    splPanels->addWidget(paSecond);
    splPanels->addWidget(lista.paMain);
}

void RownePolowy(QSplitter *splPanels)
{
    if (!splPanels)
        return;
    splPanels->setStretchFactor(0, 1);
    splPanels->setStretchFactor(1, 1);
    splPanels->setSizes({1000, 1000});
}

void KomunikatWydania(int n)
{
    if (!AppIF)
        return;
    if (n > 0)
        AppIF->Kom(QStringLiteral(" Utworzono %1 dokumentów. ").arg(n), vynKmn::kmnInformacja);
    else if (n == 0)
        AppIF->Kom(QStringLiteral(" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub "
                                  "wszystkie surowce dla wybranych produktów zostały już wydane "),
                   vynKmn::kmnInformacja);
}

}   // namespace mfg
