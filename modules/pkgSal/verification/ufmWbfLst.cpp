// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmWbfLst.h"

#include "GridTableView.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"

#include <QToolButton>

namespace {

// Each name serves both as the key in the window's parameters and as the column of the fixed
// condition.
const QString kBuforDew = QStringLiteral("FK_DEW");
const QString kBuforLgw = QStringLiteral("FK_LGW");

}   // namespace

TfmWbfLst::TfmWbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWbfLst::TfmWbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Called by both constructors, so the list has the same columns, sorting and footer whichever way
// it is created.
void TfmWbfLst::zbuduj()
{
    setObjectName(QStringLiteral("fmWbfLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 250},
                  {"PRD_KOD_KRESKOWY", 130},
                  {"ILOSC", 80, true, true, "cxerIlosc"}});
    // The sort key is looked up among the columns, so they have to be added first.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "PRD_KOD");
}

void TfmWbfLst::AfterCreate()
{
    // The list is tied to one document and one login. A missing or non-numeric key becomes the
    // condition "= 0", so the filter is not dropped.
    for (const QString &pole : {kBuforDew, kBuforLgw}) {
        bool ok = false;
        const int n = AppLog::vynValue(Params, pole).trimmed().toInt(&ok);
        sal::WarunekStaly(*this, pole.toLatin1().constData(), vynSqlGlobal::woEqual, QString::number(ok ? n : 0));
    }
    TxfmListaZalezna::AfterCreate();
}

void TfmWbfLst::BeforeShow()
{
    // The base goes first, so the buttons it sets up are hidden afterwards.
    TxfmListaZalezna::BeforeShow();
    for (QToolButton *b : {sbEdytuj, sbKlonuj})
        if (b)
            b->hide();
}

int TfmWbfLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // A caller's map is used directly and receives both keys; the local one stands in for null.
    TAppMapa &p = params ? *params : wlasne;
    // The window's own keys overwrite what the caller passed, so scanned products go to the
    // document and login shown.
    for (const QString &pole : {kBuforLgw, kBuforDew})
        p[pole] = AppLog::vynValue(Params, pole);
    TAppMapa wartosci;
    return LogicObject ? LogicObject->Dodaj(&p, values ? values : &wartosci, this) : 0;
}
