// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPsmLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uxfmKolumny.h"

#include <QToolButton>

namespace {

// Lists the letters beside the groups tree and shows the focused one in the preview dialog. The
// base links list and tree from this description, to which it keeps a reference. No opening
// parameter is given, so the list cannot be told to focus a group when it opens.
const TOpisListyObokDrzewa kOpisPsm{" · DOKUMENTY · ", IDX("MI_PGR_TREE"), "FK_PSM_PGR"};

}   // namespace

TfmPsmLst::TfmPsmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmListaObokDrzewa(logIndex, sqlIndex, params, owner, kOpisPsm)
{
    zbuduj();
}

TfmPsmLst::TfmPsmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmListaObokDrzewa(std::move(params), std::move(objects), owner, kOpisPsm)
{
    zbuduj();
}

void TfmPsmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPsmLst"));
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"PGR_NAZWA", 150},
                  {"NAZWA", 250},
                  {"REWIZJA_DATA", 120},
                  {"OPIS", 250},
                  {"KNT_KOD", 120},
                  {"KNT_NAZWA", 200, false}});
    sbKlonuj->hide();
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

void TfmPsmLst::sbDrukujClick()
{
    const int id = BiezaceId();
    const int n = IDX("DI_RTFVIEW");
    // Does nothing when no letter is focused or the dialog is not registered; the check precedes
    // Val, whose result is called at once.
    if (id <= 0 || !AppIF || !AppIF->Dialogs.Exs(n))
        return;
    TAppMapa wartosci;
    // Identifies the letter by table number and record id, the same pair that LogPsm stores its
    // attachments under.
    TAppMapa params{{QStringLiteral("MI"), QString::number(IDX("MI_PSM"))},
                    {QStringLiteral("ID_REKORDU"), QString::number(id)},
                    {QStringLiteral("ZMIENNE_PSM"), QStringLiteral("1")}};
    AppIF->Dialogs.Val(n)(&wartosci, &params, this);
}
