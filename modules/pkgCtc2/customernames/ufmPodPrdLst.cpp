// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPodPrdLst.h"

#include "ufmPodLst.h"

// Lists the recipients that name one product in their own way: both constructors end in zbuduj,
// which leaves the grid to the helper shared with TfmPodLst.
TfmPodPrdLst::TfmPodPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPodPrdLst::TfmPodPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPodPrdLst::~TfmPodPrdLst() = default;

void TfmPodPrdLst::zbuduj()
{
    // The flag's last entry must match the name of the check box editor that the helper registers.
    UstawListeNazwOdbiorcow(*this, "fmPodPrdLst",
                            {{"ID", 100, false, false},
                             {"KNT_KOD", 150},
                             {"KNT_NAZWA", 200},
                             {"UZYJ_NAZWY_ODBIORCY", 100, true, true, "ckPodUzyjNazwy"},
                             {"KOD", 100},
                             {"NAZWA", 100}});
}
