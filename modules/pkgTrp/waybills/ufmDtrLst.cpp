// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDtrLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uTrpOkna.h"
#include "uvynRefreshData.h"

#include <QToolButton>

// Shows the documents tied to a waybill as a dependent list and prints the selected one. Both
// constructors end in zbuduj, which sets the title, columns, status pictures, sort order and the
// print button. Printing takes the current row's key and passes it to the logic registered under
// MI_DEW.
TfmDtrLst::TfmDtrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDtrLst::TfmDtrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDtrLst::~TfmDtrLst() = default;

void TfmDtrLst::zbuduj()
{
    trp::TytulDomyslny(*this, " · POWIĄZANE DOKUMENTY WYDANIA · ");
    // The name imDtrStatus ties the DEW_STATUS column to the status set defined at the end of this
    // call; the two must match.
    trp::UstawListe(*this, "fmDtrLst",
                    {{"DEW_KOD", 100},
                     {"DEW_SERIA", 80},
                     {"DEW_DATA_WYSTAWIENIA", 80},
                     {"DEW_DATA_WYDANIA", 80},
                     {"DEW_STATUS", 130, true, true, "imDtrStatus"},
                     {"DEW_KNT_KOD", 100},
                     {"WARTOSC", 70, true, true, "cxerKwota"}},
                    "DEW_KOD", {"WARTOSC"},
                    {trp::Statusy("imDtrStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 46},
                                   {2, QStringLiteral("Zatwierdzony"), 45}})});
    // Sorting has to follow UstawListe, because the column is looked up by name among those just
    // set up.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_DATA_WYSTAWIENIA")), Qt::AscendingOrder}});
    sbDrukuj->show();
    sbDrukuj->setText(QStringLiteral("Drukuj"));
    sbDrukuj->setToolTip(QStringLiteral("Drukuj dokument"));
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

void TfmDtrLst::sbDrukujClick()
{
    // No row, or no positive key, means there is nothing to print.
    const int id = rdMain ? rdMain->xIdRekordu() : 0;
    if (id <= 0)
        return;
    TAppMapa params{{QStringLiteral("DKM_GRUPA"), QStringLiteral("0")},
                    {QStringLiteral("DKM_KIERUNEK"), QStringLiteral("-1")}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kDrukujDokument, &params, this, id, &wynik);
}
