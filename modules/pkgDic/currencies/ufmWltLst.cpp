// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWltLst.h"

#include "uDicListy.h"
#include "uvynRefreshData.h"

// Both constructors end in zbuduj, so the layout and the empty rate page are the same whichever
// way the list is made. RamkiZalezne needs that page in tsKursy and fills it with rates matched by
// FK_WLT.
TfmWltLst::TfmWltLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWltLst::TfmWltLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmWltLst::~TfmWltLst() = default;

void TfmWltLst::zbuduj()
{
    dic::UlozSlownik(*this, "fmWltLst", {{"KOD", 100}, {"KRAJ", 150}, {"OPIS", 200}});
    tsKursy = dic::ZakladkaKursow(*this, QStringLiteral("Tabela kursów"));
}

void TfmWltLst::AfterCreate()
{
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA WALUT OBCYCH · "));
    // The base currency is the firm's own: never a foreign one to list.
    const QString klucz = QStringLiteral("PODSTAWOWA");
    // Erased first because insert does not replace an entry already under the key, so a PODSTAWOWA
    // condition given by a caller would otherwise survive.
    rdMain->Conditions.erase(klucz);
    rdMain->Conditions.insert(
        {klucz, TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmWltLst::RamkiZalezne()
{
    dic::RamkaKursow(*this, tsKursy, QStringLiteral("FK_WLT"));
}
