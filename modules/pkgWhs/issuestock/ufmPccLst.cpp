// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPccLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOczekujaceSloty.h"
#include "uStnKomorki.h"
#include "uWdWspolne.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const QString kIdBazowy = QStringLiteral("ID_PRD_BAZOWY");

// The current warehouse's key.
QString biezacyMagazyn()
{
    return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString();
}

}   // namespace

// ---- what both lists share ----

TfmPccLst::TfmPccLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const char *klucz)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_klucz(QLatin1String(klucz))
{}

TfmPccLst::TfmPccLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const char *klucz)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_klucz(QLatin1String(klucz))
{}

void TfmPccLst::przygotuj()
{
    cxgrMain->show();
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD",
                {{"ILOSC", "# ##0.0000"},
                 {"ILOSC_REZ", "# ##0.0000"},
                 {"ILOSC_CALKOWITA", "# ##0.0000"},
                 {"ILOSC_ZAMOWIONA", "# ##0.0000"}},
                {true, false});
    sbKlonuj->hide();
    sbUsun->hide();
    miKlonujRekord->setVisible(false);
    miUsunRekord->setVisible(false);
}

void TfmPccLst::warunekProduktu()
{
    SetParam(QStringLiteral("_@LOCATE"), wd::zapamietane(m_klucz));
    wd::staly(*this, kIdBazowy, AppLog::vynValue(Params, kIdBazowy));
}

void TfmPccLst::BeforeDestroy()
{
    TxfmLista::BeforeDestroy();
    wd::zapamietaj(m_klucz, QString::number(BiezaceId()));
}

int TfmPccLst::DodajRekord(TAppMapa *, TAppMapa *params)
{
    const QString bazowy = AppLog::vynValue(Params, kIdBazowy);
    if (bazowy.isEmpty())
        return 0;
    return TLog::OperacjaObiektu(IDX("MI_PCC"), sloty::pcc::kDodajCechePrd, params, this, bazowy.toInt(), nullptr);
}

int TfmPccLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int id = rdMain->xSaRekordy() ? BiezaceId() : 0;
    if (id < 1 || !AppIF)
        return id;
    const TEditFormOpener &formularz = AppIF->Edits.Val(IDX("MI_PRDCECHY"));
    return formularz ? formularz(IDX("MI_PRD"), true, QString::number(id), params, values, this) : 0;
}

// ---- for receipts ----

TfmPccPrLst::TfmPccPrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmPccLst(logIndex, sqlIndex, params, owner, "FMPCCPR_LOCATE")
{
    zbuduj();
}

TfmPccPrLst::TfmPccPrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPccLst(std::move(params), std::move(objects), owner, "FMPCCPR_LOCATE")
{
    zbuduj();
}

void TfmPccPrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPccPrLst"));
    const char *ilosc = "cxerIlosc";
    DodajKolumny(*this,
                 {{"KOD", 150},
                  {"KOD_KRESKOWY", 110, false},
                  {"KOD_U_DOSTAWCY", 110, false},
                  {"NAZWA", 200},
                  {"OPIS", 200, false},
                  {"SVT_KOD", 50, false},
                  {"BAZOWA_CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"ILOSC", 80, true, true, ilosc},
                  {"ILOSC_REZ", 80, false, true, ilosc},
                  {"ILOSC_CALKOWITA", 80, false, true, ilosc},
                  {"ILOSC_ZAMOWIONA", 80, false, true, ilosc},
                  {"STAN_MINIMALNY", 80, false, true, ilosc}});
    whs::zastosujEdytory(*tvMain, {});
    przygotuj();
}

void TfmPccPrLst::AfterCreate()
{
    warunekProduktu();
    // The current warehouse, whatever the caller gave.
    wd::staly(*this, QStringLiteral("FK_MGZ"), biezacyMagazyn());
    TxfmLista::AfterCreate();
}

// ---- for issues ----

TfmPccSmgLst::TfmPccSmgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmPccLst(logIndex, sqlIndex, params, owner, "FMPCCSMG_LOCATE")
{
    zbuduj();
}

TfmPccSmgLst::TfmPccSmgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPccLst(std::move(params), std::move(objects), owner, "FMPCCSMG_LOCATE")
{
    zbuduj();
}

void TfmPccSmgLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPccSmgLst"));
    const char *ilosc = "cxerIlosc";
    const char *kwota = "cxerKwota";
    DodajKolumny(*this,
                 {{"KOD", 150},
                  {"NAZWA", 200},
                  {"NAZWA_FISKALNA", 150, false},
                  {"OPIS", 200, false},
                  {"SVT_KOD", 50, false},
                  {"KOD_KRESKOWY", 110, false},
                  {"ILOSC", 80, true, true, ilosc},
                  {"ILOSC_REZ", 80, false, true, ilosc},
                  {"ILOSC_CALKOWITA", 80, false, true, ilosc},
                  {"ILOSC_ZAMOWIONA", 80, false, true, ilosc},
                  {"CEN_CENA_WALUTA", 80, true, true, kwota},
                  {"CEN_CENA_WALUTA_BRUTTO", 80, true, true, kwota},
                  {"MARZA_STATUS", 40, true, true, "imPccSmgMarza"},
                  {"MARZA_BIEZACA", 70, false, true, kwota},
                  {"BAZOWA_CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"MARZA_MINIMALNA", 70, false, true, kwota},
                  {"STAN_MINIMALNY", 80, false, true, ilosc}});
    whs::zastosujEdytory(*tvMain,
                         {whs::obrazki("imPccSmgMarza",
                                       {{0, QString(), -1},
                                        {1, QStringLiteral("Marża poniżej minimum"), 45},
                                        {2, QStringLiteral("Marża ujemna"), 46}},
                                       true)});
    przygotuj();

    laFilter->hide();
    sbStanyZerowe = new QToolButton(paFilters);
    sbStanyZerowe->setObjectName(QStringLiteral("sbStanyZerowe"));
    sbStanyZerowe->setText(QStringLiteral("Stany zerowe"));
    sbStanyZerowe->setCheckable(true);
    sbStanyZerowe->setAutoRaise(true);
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, sbStanyZerowe);
    paFilters->show();
    connect(sbStanyZerowe, &QToolButton::clicked, this, [this] { sbStanyZeroweClick(); });
}

void TfmPccSmgLst::AfterCreate()
{
    sbStanyZerowe->setChecked(wd::zapamietane(wd::kStanyZerowe) == wd::kJeden);
    SetParam(QStringLiteral("_@DEFAULT_FILTERS"), wd::kJeden);
    warunekProduktu();
    wd::kluczeMagazynuICennika(*this);
    const QString magazyn = AppLog::vynValue(Params, QStringLiteral("FK_MGZ"));
    wd::staly(*this, QStringLiteral("FK_MGZ"), magazyn.isEmpty() ? biezacyMagazyn() : magazyn);
    wd::staly(*this, wd::kFkCnn, wd::cennik(*this));
    TxfmLista::AfterCreate();
}

void TfmPccSmgLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY")))
        for (const char *pole : {"CEN_CENA_WALUTA", "CEN_CENA_WALUTA_BRUTTO", "MARZA_BIEZACA", "MARZA_STATUS"})
            HideColumn(QLatin1String(pole));
}

void TfmPccSmgLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (!sbStanyZerowe->isChecked())
        wd::biezacy(*this, QStringLiteral("BRAK_NA_STANIE"), wd::kZero);
}

void TfmPccSmgLst::RefreshRecord(int, TAppMapa *)
{
    TAppMapa klucze{{QStringLiteral("FK_MGZ"), AppLog::vynValue(Params, QStringLiteral("FK_MGZ"))},
                    {wd::kFkCnn, AppLog::vynValue(Params, wd::kFkCnn)}};
    TxfmLista::RefreshRecord(0, &klucze);
}

void TfmPccSmgLst::sbStanyZeroweClick()
{
    Refresh(0);
}
