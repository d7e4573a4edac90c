// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLczLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uMchListy.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"

#include <QToolButton>

namespace {

// Builds the meter list from two tables, the columns and the single detail tab, which both
// constructors apply through zbuduj. AfterCreate then supplies a default title and, when the
// parameters carry an object id, a condition that narrows the rows. RamkiZalezne passes the same
// tab table to the shared helper, so tabs and dependent frames come from one description. The
// reset is a free function over TxfmListaBazowa, which lets another list use it on its own current
// row.
const std::vector<mch::TKolumna> kKolumnyLczLst = {
    {"ID", 60, false, false},
    {"MSZ_KOD", 120},
    {"MSZ_NAZWA", 200, false},
    {"KOD", 150},
    {"RODZAJ_TXT", 100},
    {"STAN", 100},
    {"JM_KOD", 60},
    {"KOSZT", 90, true, true, "cxerKwota"},
    {"ODCZYT_OSTATNI", 100},
    {"DATA", 120},
    {"ODCZYT_POPRZEDNI", 100},
    {"DATA_POPRZEDNIA", 120},
    {"OPIS", 250},
};

const std::vector<mch::TZakladka> kZakladkiLczLst = {
    {"tsWpisy", "Odczyty liczników", "MI_LWP", "MI_LWP", "MI_LWP", "FK_LWP_LCZ", {}},
};

const QString kObiektLczLst = QStringLiteral("FK_LCZ_MSZ");

}   // namespace

namespace mch {

void ZerujLicznik(TxfmListaBazowa &lista)
{
    const int id = lista.BiezaceId();
    if (id < 1)
        return;
    TvynParametry p;
    p.InsOvr(QStringLiteral("LICZNIK.ID"), id);
    if (IF)
        IF->F(QStringLiteral("Eam_Liczniki_Zeruj"), &p);
    // Refreshed after the call, so the rows are read again with the effect of the reset in them.
    lista.Refresh(0);
}

}   // namespace mch

TfmLczLst::TfmLczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLczLst::TfmLczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmLczLst::zbuduj()
{
    setObjectName(QStringLiteral("fmLczLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, kKolumnyLczLst);
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    mch::DodajZakladki(*this, kZakladkiLczLst);
    // One button description goes in, so front() is that button; it is kept for the connection
    // below.
    sbZerujLicznik = mch::PrzyciskiZaDrukiem(*this, {{"sbZerujLicznik", "Zeruj", "Zeruj licznik", true}}).front();
    connect(sbZerujLicznik, &QToolButton::clicked, this, [this] { sbZerujLicznikClick(); });
}

void TfmLczLst::AfterCreate()
{
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · LICZNIKI · "));
    const int obiekt = kluczParametru(kObiektLczLst).toInt();
    // A missing or non-numeric parameter gives 0 and adds no condition. FK_LCZ_MSZ = 17 limits the
    // list to rows where that field equals 17.
    if (obiekt > 0)
        rdMain->Conditions.insert(
            {kObiektLczLst,
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(obiekt), QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmLczLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, kZakladkiLczLst);
}

void TfmLczLst::sbZerujLicznikClick()
{
    mch::ZerujLicznik(*this);
}

#include "moc_ufmLczLst.cpp"
