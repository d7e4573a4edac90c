// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOusLst.h"

#include "uDicListy.h"

// Both constructors share zbuduj, which sorts by DATA_OD and so also puts the row count under that
// column. AfterCreate supplies a title only when the caller gave none, before the base continues.
TfmOusLst::TfmOusLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOusLst::TfmOusLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOusLst::~TfmOusLst() = default;

void TfmOusLst::zbuduj()
{
    dic::UlozSlownik(
        *this, "fmOusLst",
        {{"ID", 60, false, false}, {"DATA_OD", 100}, {"DATA_DO", 100}, {"STAWKA", 80, true, true, "cxerKwota"}},
        "DATA_OD");
}

void TfmOusLst::AfterCreate()
{
    dic::TytulDomyslny(*this, QStringLiteral(" ODSETKI USTAWOWE "));
    TxfmLista::AfterCreate();
}
