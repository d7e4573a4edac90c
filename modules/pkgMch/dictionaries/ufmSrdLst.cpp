// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrdLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"

namespace {

// Restricts a list of kinds by one parameter, TYP, which serves as the row condition, the source
// of the default title and the preset of a new record. Both constructors only build the form
// through zbuduj; the parameter is read later, in AfterCreate and DodajRekord, and converted by
// typ(). When TYP is empty, this class adds no condition, title or preset.
const QString kTyp = QStringLiteral("TYP");

vyn::widgets::GridColumnSpec kolumna(const char *pole, int szerokosc, bool widoczna = true)
{
    vyn::widgets::GridColumnSpec k;
    k.name = QStringLiteral("tvMain") + QLatin1String(pole);
    k.field = QLatin1String(pole);
    k.width = szerokosc;
    k.visible = widoczna;
    return k;
}

}   // namespace

TfmSrdLst::TfmSrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrdLst::TfmSrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSrdLst"));
    cxgrMain->show();
    tvMain->addColumn(kolumna("ID", 60, false));
    tvMain->addColumn(kolumna("KOD", 150));
    tvMain->addColumn(kolumna("OPIS", 400));
}

QString TfmSrdLst::TytulTypu(int typ)
{
    // The position in the array is the TYP value: 0 gives the repairs title and 4 the changeovers
    // title, so the order must not change.
    static const char *const tytuly[] = {" · RODZAJE NAPRAW · ", " · RODZAJE PRZEGLĄDÓW · ", " · RODZAJE REMONTÓW · ",
                                         " · RODZAJE KONSERWACJI · ", " · RODZAJE PRZEZBROJEŃ · "};
    return typ >= 0 && typ < int(std::size(tytuly)) ? QString::fromUtf8(tytuly[typ]) : QString();
}

// A type that is no whole number shows no kinds: the condition asks for a type no kind has.
int TfmSrdLst::typ() const
{
    bool liczba = false;
    // " 2 " gives 2, while "x", "1.5" and "-3" all end as -1, for which TytulTypu returns an empty
    // title.
    const int t = parametr(kTyp).trimmed().toInt(&liczba);
    return liczba && t >= 0 ? t : -1;
}

void TfmSrdLst::AfterCreate()
{
    if (!parametr(kTyp).isEmpty()) {
        // The condition and the title are set before the base's AfterCreate, so it finds both in
        // place.
        rdMain->Conditions.insert(
            {kTyp, TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(typ()), QString(), false, false)});
        if (parametr(QStringLiteral("_@TITLE")).isEmpty())
            SetParam(QStringLiteral("_@TITLE"), TytulTypu(typ()));
    }
    TxfmLista::AfterCreate();
}

int TfmSrdLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // A caller may pass no values; the local map then carries the type and lives until the base
    // call returns.
    TAppMapa *w = values ? values : &wlasne;
    if (!parametr(kTyp).isEmpty())
        w->emplace(kTyp, QString::number(typ()));
    return TxfmLista::DodajRekord(w, params);
}

#include "moc_ufmSrdLst.cpp"
