// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPegLst.h"

#include "GridTableView.h"
#include "uCatListy.h"

#include <QToolButton>

// Lists the variants made from a template product. Both constructors run zbuduj for the columns
// and the hidden add button; AfterCreate then fills in default rights before the base class
// continues its setup.
TfmPegLst::TfmPegLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPegLst::TfmPegLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPegLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPegLst"));
    cat::UstawListe(*this, {"", "PRD_OPIS", "PRD_OPIS"},
                    {{"ID", 20, false, false},
                     {"PRD_OPIS", 400},
                     {"RD_KPR1_KOD", 100},
                     {"RD_KPR2_KOD", 100},
                     {"RD_KPR3_KOD", 100},
                     {"RD_KPR4_KOD", 100},
                     {"RD_KPR5_KOD", 100},
                     {"RD_KPR6_KOD", 100},
                     {"RD_KPR7_KOD", 100},
                     {"RD_KPR8_KOD", 100},
                     {"RD_KPR9_KOD", 100},
                     {"RD_KPR10_KOD", 100}});
    // Has to come after UstawListe, which is given PRD_OPIS; this call leaves the view with an
    // empty set of sort keys.
    tvMain->setSortKeys({});
    sbDodaj->hide();
}

// emplace leaves an existing key alone, so a right passed by the caller wins over the default
// here. The defaults must be in Params before the base AfterCreate runs, or it would work without
// them.
void TfmPegLst::AfterCreate()
{
    if (Params)
        for (const auto &[klucz, prawo] : {std::pair{"_@UR_INSERT", "UPR_MGZ_ASR_EDC"},
                                           {"_@UR_UPDATE", "UPR_MGZ_ASR_EDC"},
                                           {"_@UR_DELETE", "UPR_MGZ_ASR_USW"}})
            Params->emplace(QLatin1String(klucz), QLatin1String(prawo));
    TxfmListaZalezna::AfterCreate();
}
