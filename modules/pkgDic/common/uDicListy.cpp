// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDicListy.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>

namespace dic {

// Gives dictionary lists their common layout and their exchange-rate tab. UlozSlownik adds the
// columns first, because the editors, the sort key and the count all refer to them. The rate tab
// is made in two steps: ZakladkaKursow adds an empty page while the list is built, and RamkaKursow
// later places the dependent list in that page and ties it to the main data source.
void UlozSlownik(TxfmListaBazowa &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny,
                 const char *sortowana, bool licznik, std::shared_ptr<vyn::widgets::EditItem> wlasny)
{
    lista.setObjectName(QLatin1String(nazwa));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    if (!wlasny) {
        vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    } else {
        // The list's own editor joins a local copy of the shared entries, so it is not added to
        // the repository other lists use.
        vyn::widgets::EditRepository repozytorium;
        const vyn::widgets::EditRepository &wspolne = TAppRepozytoria::cxerMain();
        for (int i = 0; i < wspolne.count(); ++i)
            repozytorium.add(wspolne.at(i));
        repozytorium.add(std::move(wlasny));
        vyn::widgets::applyRepository(*lista.tvMain, repozytorium);
    }
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowana)), Qt::AscendingOrder}});
    if (licznik)
        StopkaListy(*lista.tvMain, sortowana);
}

void TytulDomyslny(TxfmListaBazowa &lista, const QString &tytul)
{
    // Only the presence of the key is tested, so a title the caller set to an empty text is kept
    // too.
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), tytul);
}

void OdswiezCalaPoEdycji(TxfmListaBazowa &lista)
{
    lista.SetParam(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), QStringLiteral("1"));
}

QToolButton *Przycisk(TxfmListaBazowa &lista, const char *nazwa, const QString &tekst, const QString &podpowiedz)
{
    auto *b = new QToolButton(lista.paButtons);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumHeight(36);
    auto *rzad = static_cast<QHBoxLayout *>(lista.paButtons->layout());
    // The cast is unchecked: the button panel must have a QHBoxLayout. Should sbDrukuj not be in
    // it, indexOf gives -1 and insertWidget appends the button at the end.
    rzad->insertWidget(rzad->indexOf(lista.sbDrukuj), b);
    return b;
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
    // Created before the checks below, so the tab registry exists even when no rate list can be
    // shown. One that is already there is kept with its registrations.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    const int kwl = IDX("MI_KWL");
    if (!AppIF || !strona || !AppIF->ListFrames.Exs(kwl))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), poleFk}};
    // A null result or a frame of another class fails the cast, and then nothing is registered for
    // the page.
    if (auto *kursy = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(kwl, kwl, kwl, &parametry, strona)))
        lista.Zakladki->Rejestruj(lista.dsMain.get(), kursy, LogCommon::GetTabIndex(lista.pcDetails, strona),
                                  QStringLiteral("ID"));
}

}   // namespace dic
