// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRteZakladki.h"

#include "ImageList.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace rte {

// Prepares the detail pages of a list in two steps. StronaSzczegolow adds an empty page to
// pcDetails, then ListaNaStronie registers a dependent list for that page. The order matters,
// because the registration looks up the page's index among the tabs.
QWidget *StronaSzczegolow(TxfmLista &lista, const char *nazwa, const char *tytul, int obraz)
{
    auto *s = new QWidget(lista.pcDetails);
    s->setObjectName(QLatin1String(nazwa));
    auto *uklad = new QVBoxLayout(s);
    uklad->setContentsMargins(0, 0, 0, 0);
    const int i = lista.pcDetails->addTab(s, QString::fromUtf8(tytul));
    // The default obraz of -1 skips the image lookup; a missing image list also leaves the tab
    // without an icon.
    if (const vyn::widgets::ImageList *obrazy =
            obraz >= 0 ? TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")) : nullptr)
        lista.pcDetails->setTabIcon(i, obrazy->icon(obraz));
    return s;
}

void ListaNaStronie(TxfmLista &lista, QWidget *strona, const char *ramka, const char *logika,
                    const std::map<QString, QString> &parametry)
{
    // The first registration makes the tab manager, and later pages of the same list share it.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    if (!AppIF)
        return;
    const int n = AppIF->IConst(QLatin1String(ramka));
    const int l = AppIF->IConst(QLatin1String(logika));
    if (!AppIF->ListFrames.Val(n))
        return;   // the page stays empty while the list is not registered
    lista.Zakladki->RejestrujRamke(lista.dsMain.get(), n, l, l, parametry, strona,
                                   LogCommon::GetTabIndex(lista.pcDetails, strona), QStringLiteral("ID"));
}

}   // namespace rte
