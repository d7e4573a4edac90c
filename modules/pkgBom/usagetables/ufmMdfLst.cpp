// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMdfLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uBomListy.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

const QString kMdfZmienna = QStringLiteral("ZMIENNA");

}   // namespace

TfmMdfLst::TfmMdfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMdfLst::TfmMdfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Both constructors end here, so a list has the same columns and page whichever way it is made.
// The page must exist before RamkiZalezne, which puts the symbols' list on it.
void TfmMdfLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMdfLst"));
    bom::UstawListe(*this, {"", "KOD"}, {{"ID", 20, false, false}, {"KOD", 100}, {"ZMIENNA", 100}, {"OPIS", 100}});
    sbKlonuj->hide();
    tsPrzedzialy = new QWidget;
    tsPrzedzialy->setObjectName(QStringLiteral("tsPrzedzialy"));
    pcDetails->addTab(tsPrzedzialy, QStringLiteral("Symbole"));
    pcDetails->setCurrentWidget(tsPrzedzialy);
}

void TfmMdfLst::AfterCreate()
{
    // The condition is inserted before the base class's step, so whatever that step does already
    // finds it in place. Without the parameter no condition is added and the tables of every
    // variable are shown.
    if (const QString zmienna = parametr(kMdfZmienna); !zmienna.isEmpty())
        rdMain->Conditions.insert(
            {kMdfZmienna, TvynDbWhereConditions(vynSqlGlobal::woEqual, zmienna, QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmMdfLst::RamkiZalezne()
{
    // Created once and kept, so a repeated call does not discard the pages already registered.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int mpz = IDX("MI_MPZ");
    if (!AppIF || !AppIF->ListFrames.Exs(mpz))
        return;
    // Names the column by which a symbol points to its usage table. Together with the "ID" given
    // at registration it ties the symbols to the current row of the main list.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MPZ_MDF")}};
    // The cast gives null for no list or one of another type, and then nothing is registered.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(mpz, mpz, mpz, &params, tsPrzedzialy)))
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsPrzedzialy), QStringLiteral("ID"));
}

// Missing maps are replaced by local ones. The variable of this list is written into the
// parameters and overwrites a ZMIENNA the caller put there, and LogMdf::Dodaj presets the new
// table from it.
int TfmMdfLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return brakLogiki();
    TAppMapa wlasneWartosci, wlasneParametry;
    TAppMapa *p = params ? params : &wlasneParametry;
    (*p)[kMdfZmienna] = parametr(kMdfZmienna);
    const int wynik = LogicObject->Dodaj(p, values ? values : &wlasneWartosci, this);
    // A result of 0 or below leaves the list as it is, without a new query.
    if (wynik > 0)
        Refresh(0);
    return wynik;
}
