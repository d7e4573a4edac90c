// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmPdpzSprLst.h"

#include "uSalListy.h"
#include "uxfmKolumny.h"
#include "Convert.h"

#include <QToolButton>

// Sets up the columns at construction through zbuduj, then turns the opener's parameters into
// fixed conditions in AfterCreate, before the base's AfterCreate takes over. A parameter that is
// missing or not above 0 adds no condition, so with none of them the list is not narrowed here.
TfmPdpzSprLst::TfmPdpzSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPdpzSprLst::TfmPdpzSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPdpzSprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPdpzSprLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"NUMER_PARTII", 120},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200},
                  {"PRD_OPIS", 150},
                  {"CENA", 80, true, true, "cxerCena"},
                  {"WARTOSC", 80, true, true, "cxerKwota"},
                  {"CENA_SPRZEDAZY", 80, true, true, "cxerCena"},
                  {"CENA_SPRZEDAZY_PLN", 80, true, true, "cxerCena"},
                  {"WARTOSC_SPRZEDAZY", 80, true, true, "cxerKwota"},
                  {"WARTOSC_SPRZEDAZY_PLN", 80, true, true, "cxerKwota"},
                  {"JM_KOD", 40}});
    ZastosujEdytory(*this, {});
    // The button may be null, hence the check before hiding it.
    if (sbKlonuj)
        sbKlonuj->hide();
}

void TfmPdpzSprLst::AfterCreate()
{
    sal::UzupelnijKlucze(*this, {{"_@TITLE", QStringLiteral(" · PARTIE · ")}});
    // Each filter above 0, its first whole number (any other part named in the log).
    for (const auto &[klucz, pole] :
         {std::pair{"FK_KNT", "DEW_FK_KNT"}, std::pair{"FK_DPZ", "FK_DPZ"}, std::pair{"FK_PRD", "FK_PRD"}}) {
        // A text of "15" for FK_KNT adds DEW_FK_KNT = 15; an empty one converts to 0 and is passed
        // over. The parameter and the column differ in name for the contractor alone.
        const int wartosc = kluczParametru(QLatin1String(klucz)).toInt();
        if (wartosc > 0)
            sal::WarunekStaly(*this, pole, vynSqlGlobal::woEqual, QString::number(wartosc));
    }
    // Comes last so that the base finds the title and the conditions already set.
    TxfmLista::AfterCreate();
}
