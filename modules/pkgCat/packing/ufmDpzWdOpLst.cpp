// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzWdOpLst.h"

#include "uAppLog.h"
#include "uCatListy.h"
#include "uvynRefreshData.h"

namespace {

// Adds one equality condition on the given field to the list's main dataset. AfterCreate uses it
// for both of its filters, so the value is passed as text even where the field holds a number.
void warunek(TxfmListaBazowa &l, const char *pole, const QString &wartosc)
{
    l.rdMain->Conditions.insert(
        {QLatin1String(pole), TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
}

}   // namespace

TfmDpzWdOpLst::TfmDpzWdOpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzWdOpLst::TfmDpzWdOpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Run by both constructors, so the list has the same name and columns whichever way it is opened.
// The filters are not set here but in AfterCreate.
void TfmDpzWdOpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzWdOpLst"));
    cat::UstawListe(*this, {" · POZYCJE DOKUMENTU WYDANIA · "},
                    {{"ID", 20, false, false},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 150},
                     {"PRD_KOD_U_DOSTAWCY", 100},
                     {"ILOSC", 100, true, true, "cxerIlosc"},
                     {"CENA", 100, true, true, "cxerKwota"},
                     {"WARTOSC", 100, true, true, "cxerKwota"},
                     {"CENA_SPRZEDAZY", 100, true, true, "cxerKwota"},
                     {"CENA_SPRZEDAZY_PLN", 100, true, true, "cxerKwota"},
                     {"WARTOSC_SPRZEDAZY", 100, true, true, "cxerKwota"},
                     {"WARTOSC_SPRZEDAZY_PLN", 100, true, true, "cxerKwota"},
                     {"JM_KOD", 100},
                     {"SVT_KOD", 100},
                     {"MASA_JEDN_NETTO", 100},
                     {"MASA_NETTO", 100},
                     {"MASA_JEDN_BRUTTO", 100},
                     {"MASA_BRUTTO", 100},
                     {"PRD_OPIS", 100}});
}

// Sets the filters first and calls the base AfterCreate last, so the conditions are already in the
// dataset when the base takes over.
void TfmDpzWdOpLst::AfterCreate()
{
    // A missing, zero or negative FK_DEW adds no document condition, which leaves ZAPAKOWANO as
    // the only filter set here. With FK_DEW = 37 the list is narrowed to FK_DEW = '37' and
    // ZAPAKOWANO = '0'.
    if (const int dokument = AppLog::vynIntValue(Params, QStringLiteral("FK_DEW"), 0); dokument > 0)
        warunek(*this, "FK_DEW", QString::number(dokument));
    warunek(*this, "ZAPAKOWANO", QStringLiteral("0"));
    TxfmLista::AfterCreate();
}
