// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewZprpzLst.h"

#include "EditItem.h"
#include "Identifiers.h"
#include "uDocSloty.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMfgListy.h"
#include "uvynRefreshData.h"

#include <QToolButton>

TfmDewZprpzLst::TfmDewZprpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewZprpzLst::TfmDewZprpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewZprpzLst::~TfmDewZprpzLst() = default;

// Called by both constructors, so the list is the same whether it is opened with a parameter map
// or with the maps of parameters and objects.
void TfmDewZprpzLst::zbuduj()
{
    mfg::TytulDomyslny(*this, " DOKUMENTY");
    // The name imDewZprpzStatus ties the DEW_STATUS column to the set of states given last; both
    // places must use the same text.
    mfg::UstawListe(*this, {"fmDewZprpzLst", mfg::pbDodaj | mfg::pbKlonuj | mfg::pbUsun},
                    {{"ID", 60, false, false},
                     {"DEW_KOD", 100},
                     {"DEW_STATUS", 100, true, true, "imDewZprpzStatus"},
                     {"DEW_DATA_WYSTAWIENIA", 100},
                     {"DEW_DATA_EWEDENCJI", 100},
                     {"MGZ_KOD", 100},
                     {"PRC_KOD", 150}},
                    {EdytorStanow("imDewZprpzStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 46},
                                   {2, QStringLiteral("Zatwierdzony"), 45}})});
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

// With no focused document the id is below 1 and nothing happens. The result of the printing
// operation is not examined, and the list is not refreshed afterwards.
void TfmDewZprpzLst::sbDrukujClick()
{
    // The focused document (the query's cursor need not follow the grid's focus).
    const int id = BiezaceId();
    if (id < 1)
        return;
    // The group and the direction come from the parameters the list was opened with; a missing
    // group is sent as 0 and a missing direction as an empty text.
    TAppMapa params{
        {QStringLiteral("DKM_GRUPA"), QString::number(AppLog::vynIntValue(Params, QStringLiteral("DKM_GRUPA"), 0))},
        {QStringLiteral("DKM_KIERUNEK"), AppLog::vynValue(Params, QStringLiteral("DKM_KIERUNEK"))},
        {QStringLiteral("DIALOG"), QStringLiteral("1")},
        {QStringLiteral("TYLKO_WYDRUKI"), QStringLiteral("1")}};
    TAppMapa wynik;
    // The call goes to the logic of MI_DEW, because id is the key of a document and not of an
    // order item.
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kDrukujDokument, &params, this, id, &wynik);
}

#include "moc_ufmDewZprpzLst.cpp"
