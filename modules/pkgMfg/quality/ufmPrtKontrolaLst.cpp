// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrtKontrolaLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMfgListy.h"
#include "uWhsSloty.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"
#include "uvynTable.h"
#include "uxfmPolecenia.h"

#include <QToolButton>

// Lists the batches that belong to one control and lets the user split off or delete one. The
// master value is the key of the control, and sbDodajPartieClick reads the control's status and
// batch by it before the batch logic does the split. Deleting calls a stored procedure directly.
// Both refresh the list only after a positive result.
TfmPrtKontrolaLst::TfmPrtKontrolaLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrtKontrolaLst::TfmPrtKontrolaLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrtKontrolaLst::~TfmPrtKontrolaLst() = default;

void TfmPrtKontrolaLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmPrtKontrolaLst", mfg::pbDodaj | mfg::pbEdytuj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"SPR_KOD", 150},
                     {"NUMER_PARTII", 150},
                     {"PRT_ILOSC", 80, true, true, "cxerIlosc"},
                     {"PRT_BLOKADA", 70, true, true, "erPrtBlokada"},
                     {"TERMIN_WAZNOSCI", 100}});
    sbDodajPartie = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbDodajPartie", "Wydziel", "Wydziel partię");
    connect(sbDodajPartie, &QToolButton::clicked, this, [this] { sbDodajPartieClick(); });
}

void TfmPrtKontrolaLst::AfterCreate()
{
    // Rows flagged with KONTROLA_UKRYJ = 1 are left out. The condition is in place before the base
    // class finishes the form.
    rdMain->Conditions.insert(
        {QStringLiteral("KONTROLA_UKRYJ"),
         TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("1"), QString(), false, false)});
    TxfmListaZalezna::AfterCreate();
}

void TfmPrtKontrolaLst::sbDodajPartieClick()
{
    // Without a chosen control the master value is no positive number, and there is nothing to
    // split.
    const QString kjk = MasterValue();
    if (kjk.toInt() <= 0 || !AppIF)
        return;
    TvynTable *kontrole = AppIF->Tables.Val(IDX("MI_KJK"));
    QString status;
    QString partia;
    if (!kontrole || kontrole->SelectFieldPk(status, QStringLiteral("KJK_STATUS"), kjk) <= 0)
        return;
    // The status is read from the table at the click, so a control finished since the list was
    // loaded is noticed here.
    if (status != QLatin1String("0")) {
        AppIF->Kom(QStringLiteral("Wydzielanie partii możliwe tylko dla rozpoczętej kontroli."), vynKmn::kmnInformacja,
                   0);
        return;
    }
    kontrole->SelectFieldPk(partia, QStringLiteral("FK_PRT"), kjk);
    // A control of an order item or a stage has no batch to split. A failed read ends here too,
    // since its empty text converts to 0.
    if (partia.toInt() <= 0)
        return;
    TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ STATUS KONTROLI PARTII · ")},
                   {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
    // The status is chosen before anything is changed, so closing this list cancels the split
    // without a trace.
    const int spr = AppIF->fmLista(IDX("MI_SPR"), true, IDX("MI_SPR"), IDX("MI_SPR"), &wybor, this);
    if (spr <= 0)
        return;
    TAppMapa params{{QStringLiteral("SPR_ID"), QString::number(spr)}, {QStringLiteral("KJK_ID"), kjk}};
    TAppMapa wynik;
    // The operation runs on the controlled batch, not on the row selected in this list; the chosen
    // status and the control travel in params.
    const int nowa =
        TLog::OperacjaObiektu(IDX("MI_PRT"), sloty::prt::kRozdzielPartie, &params, this, partia.toInt(), &wynik);
    if (nowa > 0)
        Refresh(nowa);
}

void TfmPrtKontrolaLst::DeleteRecord(TAppMapa *)
{
    const int id = BiezaceId();
    // The tests run from left to right: the question appears only when there is a row to delete
    // and AppIF to ask with.
    if (id < 1 || !AppIF
        || AppIF->Kom(QStringLiteral("Czy na pewno usunąć wybrany rekord?"), vynKmn::kmnZapytanie, 0) != vynKmn::odpTak)
        return;
    TAppMapa we{{QStringLiteral("PI_PRT_ID"), QString::number(id)}};
    if (AppLog::SPExecute(IDX("SPI_P_PRT_USUN"), &we) > 0)
        Refresh(0);
}

#include "moc_ufmPrtKontrolaLst.cpp"
