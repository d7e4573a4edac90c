// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrdCzesciLst.h"

#include "GridControl.h"
#include "uvynSql.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

namespace {

// Lists the products whose CZESC is "1" and gives the same mark to those created from the list, so
// a new product meets the list's own condition. The fixed conditions are added before the base's
// AfterCreate runs. Adding and cloning both pass their values through jakoCzesc on the way to the
// base.
const QString kCzesc = QStringLiteral("CZESC");

// The values a product added or cloned here takes: the caller's with CZESC "1".
TAppMapa *jakoCzesc(TAppMapa *values, TAppMapa &wlasne)
{
    // The caller's map is changed in place, so a CZESC of "0" in it becomes "1" and stays so after
    // the call. With a null pointer the spare map is used and holds CZESC alone.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[kCzesc] = QStringLiteral("1");
    return w;
}

}   // namespace

TfmPrdCzesciLst::TfmPrdCzesciLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrdCzesciLst::TfmPrdCzesciLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrdCzesciLst::~TfmPrdCzesciLst() = default;

void TfmPrdCzesciLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrdCzesciLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 100, false, false},
                  {"KOD", 100},
                  {"NAZWA", 100},
                  {"GRUPA", 100},
                  {"JM_SYMBOL", 100},
                  {"STAN_MIN", 100},
                  {"STAN_MAX", 100},
                  {"KOD_KRESKOWY", 100},
                  {"NR_KATALOGOWY", 100},
                  {"NR_HANDLOWY", 100},
                  {"KOD_U_DOSTAWCY", 100},
                  {"KNT_KOD_DOSTAWCY", 100},
                  {"KNT_NAZWA_DOSTAWCY", 100},
                  {"UWAGI", 100}});
}

void TfmPrdCzesciLst::AfterCreate()
{
    using vynSqlGlobal::woEqual;
    // A title passed by the opener is kept, even an empty one; the default is set only when the
    // parameter is absent.
    if (!Params || Params->find(QStringLiteral("_@TITLE")) == Params->end())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · MATERIAŁY EKSPLOATACYJNE · "));
    WarunekStaly(*this, kCzesc, woEqual, QStringLiteral("1"));
    WarunekStaly(*this, QStringLiteral("SYSTEMOWY"), woEqual, QStringLiteral("0"));
    // The text is compared, not a number: "1" adds the condition, while "01" or a missing
    // parameter leaves inactive products in the list.
    if (parametr(QStringLiteral("TYLKO_AKTYWNE")) == u"1")
        WarunekStaly(*this, QStringLiteral("NIEAKTYWNY"), woEqual, QStringLiteral("0"));
    TxfmLista::AfterCreate();
}

int TfmPrdCzesciLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The spare map belongs to this call, so the pointer given to the base is valid until the base
    // returns.
    TAppMapa wlasne;
    return TxfmLista::DodajRekord(jakoCzesc(values, wlasne), params);
}

int TfmPrdCzesciLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    return TxfmLista::KlonujRekord(jakoCzesc(values, wlasne), params);
}
