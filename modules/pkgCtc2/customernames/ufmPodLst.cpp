// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPodLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"

#include <QToolButton>

// Sets up the grid of the products that one contractor names in its own way, with a helper that
// the list of recipients of one product uses too. Both constructors end in zbuduj, which hands its
// columns to UstawListeNazwOdbiorcow.
void UstawListeNazwOdbiorcow(TxfmListaZalezna &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.setObjectName(QLatin1String(nazwa));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    // The flag column names its editor by this text, so the name must stay the same here and in
    // the column lists of both callers.
    auto flaga =
        std::make_shared<vyn::widgets::EditItem>(QStringLiteral("ckPodUzyjNazwy"), vyn::widgets::EditKind::CheckBox);
    // Read-only, so the flag is shown in the grid but not ticked there.
    flaga->changeProperties([](vyn::widgets::EditProperties &e) {
        e.valueChecked = 1;
        e.valueUnchecked = 0;
        e.readOnly = true;
    });
    ZastosujEdytory(lista, {flaga});
    lista.sbKlonuj->hide();
}

TfmPodLst::TfmPodLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPodLst::TfmPodLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPodLst::~TfmPodLst() = default;

void TfmPodLst::zbuduj()
{
    UstawListeNazwOdbiorcow(*this, "fmPodLst",
                            {{"ID", 100, false, false},
                             {"PRD_KOD", 150},
                             {"PRD_NAZWA", 300},
                             {"UZYJ_NAZWY_ODBIORCY", 100, true, true, "ckPodUzyjNazwy"},
                             {"KOD", 150},
                             {"NAZWA", 300}});
}
