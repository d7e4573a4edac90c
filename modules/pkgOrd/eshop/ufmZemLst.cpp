// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZemLst.h"

#include "GridControl.h"
#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Both constructors pass their arguments to the list base and then run zbuduj, which names the
// frame, sets up the grid's columns and hides three buttons. The series filter is left to
// AfterCreate, where the parameters are read.
TfmZemLst::TfmZemLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZemLst::TfmZemLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZemLst::~TfmZemLst() = default;

void TfmZemLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZemLst"));
    // The grid and the buttons used here belong to the base, so zbuduj can run only once the base
    // constructor has finished.
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"KOD", 120},
                     {"DATA_WYSTAWIENIA", 90},
                     {"DOKUMENT_KOD", 100},
                     {"ZEM_STATUS_TXT", 120},
                     {"SERIA", 50},
                     {"KNT_KOD", 120},
                     {"KNT_NAZWA", 200},
                     {"KNT2_KOD", 120},
                     {"DOKUMENT_DATA_WYSTAWIENIA", 90},
                     {"DOKUMENT_DATA_WPLYWU", 90},
                     {"CNN_KOD", 80},
                     {"WARTOSC_PLN", 90, true, true, "cxerKwota"},
                     {"WARTOSC_VAT", 90, true, true, "cxerKwota"},
                     {"WARTOSC_PLN_BRUTTO", 90, true, true, "cxerKwota"},
                     {"WARTOSC_WALUTA", 90, true, true, "cxerKwota"},
                     {"WARTOSC_VAT_WALUTA", 90, true, true, "cxerKwota"},
                     {"WARTOSC_BRUTTO_WALUTA", 90, true, true, "cxerKwota"},
                     {"UWAGI", 200},
                 });
    sbDodaj->hide();
    sbEdytuj->hide();
    sbKlonuj->hide();
}

void TfmZemLst::AfterCreate()
{
    // The series holds for every refresh: the list base rebuilds only the filter conditions.
    const QString seria = AppLog::vynValue(Params, QStringLiteral("SERIA"));
    // An empty or missing SERIA adds no condition and leaves the list unrestricted; a value such
    // as "A" adds the condition SERIA equal to "A".
    if (!seria.isEmpty()) {
        rdMain->Conditions.insert(
            {QStringLiteral("SERIA"), TvynDbWhereConditions(vynSqlGlobal::woEqual, seria, QString(), false, false)});
    }
    // The base step comes last, so the series condition is already in place when it runs.
    TxfmLista::AfterCreate();
}
