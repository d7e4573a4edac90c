// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOscLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uCatListy.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "ImageList.h"

#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the window of packaging schemes and hangs two pages under the main grid. Both
// constructors end in zbuduj, which sets the columns and creates the pages through strona.
// RamkiZalezne later ties each page to its own list by FK_OSC, so the pages must exist before it
// runs.
QWidget *strona(QTabWidget *strony, const char *nazwa, const char *tytul, int obrazek)
{
    auto *s = new QWidget(strony);
    s->setObjectName(QLatin1String(nazwa));
    auto *uklad = new QVBoxLayout(s);
    uklad->setContentsMargins(0, 0, 0, 0);
    // Without the image list the page is still added, with an empty icon.
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilTabs"));
    strony->insertTab(strony->count(), s, obrazki ? obrazki->icon(obrazek) : QIcon(), QString::fromUtf8(tytul));
    return s;
}

}   // namespace

TfmOscLst::TfmOscLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOscLst::TfmOscLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmOscLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOscLst"));
    cat::UstawListe(*this, {""}, {{"ID", 20, false, false}, {"KOD", 100}, {"UWAGI", 200}});
    sbKlonuj->show();
    tsOpakowania = strona(pcDetails, "tsOpakowania", "Opakowania", 2);
    tsProdukty = strona(pcDetails, "tsProdukty", "Produkty", 3);
    pcDetails->setCurrentWidget(tsOpakowania);
}

void TfmOscLst::AfterCreate()
{
    // Set before the base AfterCreate so that the title is in place while it runs. A title the
    // caller gave stays.
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · SCHEMATY OPAKOWAŃ · "));
    TxfmLista::AfterCreate();
}

void TfmOscLst::RamkiZalezne()
{
    RejestrujZakladki(
        "FK_OSC",
        {{tsOpakowania, IDX("MI_OSP"), " · OPAKOWANIA · "}, {tsProdukty, IDX("MI_OSCPRD"), " · PRODUKTY · "}});
}
