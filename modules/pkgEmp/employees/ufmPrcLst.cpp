// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrcLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uEmpPrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "RepositoryDelegate.h"
#include "uvynSql.h"
#include "uxfmKolumny.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

using vynSqlGlobal::vynWhereOperators;

const QString kJeden = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kNieaktywny = QStringLiteral("NIEAKTYWNY");
const QString kPrcUr = QStringLiteral("PRACOWNICY_UR");

void warunek(TvynConditions &warunki, const QString &pole, vynWhereOperators op, const QString &wartosc)
{
    warunki.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

// The list's columns with the shared editors (the inactive flag as a picture), sorted by one
// field, the row count in the footer and the group footers.
void ulozSiatke(TxfmListaBazowa &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny,
                const char *sortowanie)
{
    lista.setObjectName(QLatin1String(nazwa));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowanie)), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, "KOD");
}

}   // namespace

TfmPrcLst::TfmPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrcLst::TfmPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrcLst::~TfmPrcLst() = default;

void TfmPrcLst::zbuduj()
{
    SetParam(QStringLiteral("_@UR_INSERT"), emp::kPrawoDodawania);
    SetParam(QStringLiteral("_@UR_UPDATE"), emp::kPrawoEdycji);
    SetParam(QStringLiteral("_@UR_DELETE"), emp::kPrawoUsuwania);
    ulozSiatke(*this, "fmPrcLst",
               {{"ID", 60, false, false},
                {"GPR_KOD", 100},
                {"KOD", 100},
                {"IMIE", 120},
                {"NAZWISKO", 150},
                {"CZAS_PRACY", 80, true, true, "cxerIloscCalkowita"},
                {"STAWKA", 80, true, true, "cxerKwota"},
                {"NIEAKTYWNY", 80, true, true, "imNieaktywny"},
                {"ZPRPZ_ILOSC", 80, true, true, "cxerIlosc"},
                {"KOSZT_WG_AKORDU", 100, true, true, "cxerKwota"}},
               "NAZWISKO");

    ckAktywne = new QCheckBox(QStringLiteral("Tylko aktywni"), paFilters);
    ckAktywne->setObjectName(QStringLiteral("ckAktywne"));
    ckAktywne->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnych pracowników"));
    ckAktywne->setChecked(true);
    auto *uklad = static_cast<QHBoxLayout *>(paFilters->layout());
    uklad->insertWidget(uklad->indexOf(laFilter) + 1, ckAktywne);
    laFilter->hide();
    paFilters->show();
    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywnePropertiesChange(); });
}

void TfmPrcLst::AfterCreate()
{
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA PRACOWNIKÓW · "));
    TxfmLista::AfterCreate();
    using namespace vynSqlGlobal;
    if (parametr(QStringLiteral("TYLKO_AKTYWNI")) == kJeden
        || parametr(QStringLiteral("_@DRAGDROPID")) == QLatin1String("DRAG_PRZYDZIELENIE_PRC")) {
        warunek(rdMain->Conditions, kNieaktywny, woEqual, kZero);
        paFilters->hide();
    }
    if (parametr(QStringLiteral("NIE_SYSTEMOWY")) == kJeden)
        warunek(rdMain->Conditions, QStringLiteral("SYSTEMOWY"), woEqual, kZero);
    const QString wybrani = parametr(QStringLiteral("PRC_IDS"));
    if (!wybrani.isEmpty()) {
        const QStringList klucze = vyn::views::KluczeCalkowite(wybrani);
        if (!klucze.isEmpty()) {
            warunek(rdMain->Conditions, QStringLiteral("ID"), woIn, klucze.join(u'\n'));
        } else {
            // Only whole numbers reach the query: anything else lists nobody.
            if (IF && IF->Log)
                IF->Log->Warning(objectName() + QStringLiteral(": PRC_IDS '") + wybrani
                                 + QStringLiteral("' nie jest listą liczb całkowitych - lista pusta"));
            warunek(rdMain->Conditions, QStringLiteral("ID"), woIsNull, QString());
        }
    }
}

void TfmPrcLst::DodajWarunki()
{
    if (ckAktywne->isChecked())
        warunek(rdMain->FilterConditions, kNieaktywny, vynSqlGlobal::woEqual, kZero);
    TxfmLista::DodajWarunki();
}

void TfmPrcLst::ckAktywnePropertiesChange()
{
    Refresh(0);
}

void TfmPrcLst::przekazTrybUr(TAppMapa *params) const
{
    if (params && parametr(kPrcUr) == kJeden)
        (*params)[kPrcUr] = kJeden;
}

int TfmPrcLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    przekazTrybUr(params);
    return TxfmLista::DodajRekord(values, params);
}

int TfmPrcLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    przekazTrybUr(params);
    return TxfmLista::EdytujRekord(values, params);
}

int TfmPrcLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    przekazTrybUr(params);
    return TxfmLista::KlonujRekord(values, params);
}

TfmPrcLstZal::TfmPrcLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrcLstZal::TfmPrcLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrcLstZal::~TfmPrcLstZal() = default;

void TfmPrcLstZal::zbuduj()
{
    ulozSiatke(*this, "fmPrcLstZal",
               {{"ID", 60, false, false},
                {"KOD", 100},
                {"IMIE", 120},
                {"NAZWISKO", 150},
                {"CZAS_PRACY", 80, true, true, "cxerIloscCalkowita"},
                {"STAWKA", 80, true, true, "cxerKwota"},
                {"NIEAKTYWNY", 80, true, true, "imNieaktywny"}},
               "KOD");
}
