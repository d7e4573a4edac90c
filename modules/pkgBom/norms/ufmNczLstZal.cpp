// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmNczLstZal.h"

#include "GridTableView.h"
#include "uBomListy.h"
#include "uvynRefreshData.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

// Shows the norm rows as a dependent list and hands the recipe's context on to the edit form. Both
// constructors end in zbuduj, which sets up the columns and the forced order; BeforeShow later
// takes away the buttons for adding, cloning and deleting. The three record methods send their
// params through przekaz before they call a base class, so the form finds FK_TPR and JM there.
TfmNczLstZal::TfmNczLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmNczLstZal::TfmNczLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmNczLstZal::zbuduj()
{
    setObjectName(QStringLiteral("fmNczLstZal"));
    bom::UstawListe(*this, {"", "TOP_KOLEJNOSC"},
                    {{"ID", 20, false, false},
                     {"TOP_KOLEJNOSC", 30},
                     {"TOP_KOD", 150},
                     {"NORMA", 70, true, true, "cxerKwota"},
                     {"CJM_SKROT", 40},
                     {"TOLERANCJA", 50, true, true, "cxerKwota"},
                     {"STAWKA_ZA_AKORD", 70, true, true, "cxerKwota"}});
    laFilter->setText(QStringLiteral("Technologia produkcji"));
    // The rows follow their stages whatever the user sorts by.
    rdMain->ForceOrder = QStringLiteral("TOP_KOLEJNOSC");
}

// The base class runs first, so that its own button settings cannot bring the three buttons back
// afterwards.
void TfmNczLstZal::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    for (auto [przycisk, pozycja] : {std::pair<QToolButton *, QAction *>{sbDodaj, miDodajRekord},
                                     {sbKlonuj, miKlonujRekord},
                                     {sbUsun, miUsunRekord}})
        bom::Pokaz(przycisk, pozycja, false);
}

// Writes into the caller's map when there is one, else into `wlasne`, which each calling method
// keeps on its own stack because the returned pointer must outlive this call. Values already under
// the two keys are overwritten.
TAppMapa *TfmNczLstZal::przekaz(TAppMapa *params, TAppMapa &wlasne) const
{
    TAppMapa *p = params ? params : &wlasne;
    for (const QString &k : {QStringLiteral("FK_TPR"), QStringLiteral("JM")})
        (*p)[k] = parametr(k);
    return p;
}

int TfmNczLstZal::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    return TxfmListaZalezna::DodajRekord(values, przekaz(params, wlasne));
}

int TfmNczLstZal::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // Names TxfmListaBazowa directly, past TxfmListaZalezna, unlike adding and cloning.
    return TxfmListaBazowa::EdytujRekord(values, przekaz(params, wlasne));
}

int TfmNczLstZal::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    return TxfmListaZalezna::KlonujRekord(values, przekaz(params, wlasne));
}
