// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPdzLst.h"

#include "uCatListy.h"

// Lists the activities of a product. Both constructors run zbuduj, which sets the object name and
// the columns; everything else comes from the base class.
TfmPdzLst::TfmPdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPdzLst::TfmPdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPdzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPdzLst"));
    // ID is the one column given explicit flags, both false; the others rely on the defaults of
    // the column description.
    cat::UstawListe(*this, {""},
                    {{"ID", 20, false, false},
                     {"OPIS", 200},
                     {"KOD", 100},
                     {"ILE_OKRESOW", 100},
                     {"CO_ILE_OKRESOW", 100},
                     {"JEDNOSTKA_CZASU", 100}});
}
