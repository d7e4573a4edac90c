// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSszLst.h"

#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uMchPomoc.h"
#include "uSdzAkcje.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"

namespace {

// Lists cost rows of one kind, planned or real. wykonanie() reads the kind from AKCJA_WYKONAJ,
// AfterCreate turns it into the RZECZYWISTY condition, and DodajRekord marks a new real row with
// it. Both constructors share zbuduj, which sets up the footer sum and the multiple selection that
// UsunRekord works on.
constexpr TKolumnaListy kKolumnySszLst[] = {
    {"SST_KOD", 100},
    {"KOSZT", 100, true, "cxerKwota"},
    {"DZL_OPIS", 250},
    {"PRC_KOD", 100},
    {"PRD_KOD", 100},
    {"SRW_DATA_WYKONANIA", 130, true, "cxerDataCzas"},
    {"SRW_TYP_TXT", 100},
    {"DZL_KOD", 100, false},
    {"PRC_IMIE_NAZWISKO", 150, false},
    {"PRD_NAZWA", 200, false},
};

const QString kRzeczywistySszLst = QStringLiteral("RZECZYWISTY");

}   // namespace

const TOpisListy kOpisSszLst = {"fmSszLst", kKolumnySszLst, pbKlonuj};

TfmSszLst::TfmSszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaZalezna(kOpisSszLst, logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSszLst::TfmSszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaZalezna(kOpisSszLst, std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSszLst::zbuduj()
{
    using namespace vyn::widgets;
    tvMain->setFooterSummaries(
        {SummaryItem{QStringLiteral("tvMainKOSZT"), SummaryKind::Sum, QStringLiteral("# ##0.00"), QString()}});
    tvMain->setFooterVisible(true);
    tvMain->setMultiSelect(true);
}

bool TfmSszLst::wykonanie() const
{
    // A missing param counts as "0", the planned kind.
    return AppLog::vynValue(Params, QStringLiteral("AKCJA_WYKONAJ"), QStringLiteral("0")) == u"1";
}

void TfmSszLst::AfterCreate()
{
    TfmMchListaZalezna::AfterCreate();
    rdMain->Conditions.insert(
        {kRzeczywistySszLst,
         TvynDbWhereConditions(vynSqlGlobal::woEqual, wykonanie() ? QStringLiteral("1") : QStringLiteral("0"),
                               QString(), false, false)});
}

void TfmSszLst::BeforeShow()
{
    TfmMchListaZalezna::BeforeShow();
    if (AppLog::vynValue(Params, QStringLiteral("_@MASTER_MI")) == QString::number(IDX("MI_MSZ")))
        return;
    TvynParametry p;
    p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
    // Plain field names in one colon-delimited text, without the tvMain prefix that the footer
    // summary uses.
    p.InsOvr(QStringLiteral("FIELD_NAMES"), QStringLiteral(":SRW_DATA_WYKONANIA:SRW_TYP_TXT:"));
    IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
}

int TfmSszLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *w = values ? values : &wlasne;
    // In the planned mode nothing is written, so a RZECZYWISTY given by the caller stays as it is.
    if (wykonanie())
        (*w)[kRzeczywistySszLst] = QStringLiteral("1");
    return TfmMchListaZalezna::DodajRekord(w, params);
}

int TfmSszLst::UsunRekord(int id, TAppMapa *params)
{
    const QList<int> klucze = sdz::Zaznaczone(*this);
    // With fewer than two selected rows the base list deletes the id passed in; with more, the
    // selection alone decides what goes.
    if (klucze.size() < 2 || !LogicObject)
        return TfmMchListaZalezna::UsunRekord(id, params);
    // On success the id passed in stands for the whole group. A refusal, such as -202 for an
    // automatic row, becomes 0, so the caller does not see the code.
    return LogicObject->UsunWiele(mch::TekstKluczy(klucze), params) > 0 ? id : 0;
}

#include "moc_ufmSszLst.cpp"
