// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTstLst.h"

#include "GridTableView.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOkienProduktu.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"

namespace {

using vyn::okna::numer;

// The grid's columns in form order: field, width, shown, offered in the column chooser, editor.
struct Kolumna
{
    const char *pole;
    int szerokosc;
    bool widoczna;
    bool wybieralna;
    const char *edytor;
};
// widoczna and wybieralna work separately: DEW_DATA_EWIDENCJI (false, true) starts hidden but is
// offered in the chooser, while MGZ_ID (false, false) is neither shown nor offered. A null edytor
// means that the column names no editor.
constexpr Kolumna kKolumny[] = {
    {"ID", 50, false, false, nullptr},
    {"TEST_ID", 150, true, true, nullptr},
    {"OPIS", 250, true, true, nullptr},
    {"ROZNICA_ILOSCI", 80, true, true, "cxerIlosc"},
    {"ROZNICA_KWOTY_CENY", 80, true, true, "cxerKwota"},
    {"DEW_ID", 50, false, false, nullptr},
    {"DEW_KOD", 100, true, true, nullptr},
    {"DEW_DATA_EWIDENCJI", 80, false, true, nullptr},
    {"DEW_KOREKTA", 20, false, true, nullptr},
    {"PRD_ID", 50, false, false, nullptr},
    {"PRD_KOD", 100, true, true, nullptr},
    {"PRD_OPIS", 200, false, true, nullptr},
    {"PRD_KONTROLUJ_STAN", 30, false, true, nullptr},
    {"PRD_USULUGA", 30, false, true, nullptr},
    {"PRD_PRODUKT", 30, false, true, nullptr},
    {"MGZ_ID", 50, false, false, nullptr},
    {"MGZ_SYGNATURA", 30, true, true, nullptr},
    {"MGZ_KOD", 30, false, false, nullptr},
};

}   // namespace

TfmTstLst::TfmTstLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbudujKolumny();
}

TfmTstLst::TfmTstLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbudujKolumny();
}

TfmTstLst::~TfmTstLst() = default;

// Both constructors call this once the base is built, so the columns stand before AfterCreate. The
// order of the table is the order in which they are added.
void TfmTstLst::zbudujKolumny()
{
    setObjectName(QStringLiteral("fmTstLst"));
    for (const Kolumna &k : kKolumny)
        DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.wybieralna, k.edytor);
}

// The order matters: old findings are removed, the procedures write new ones, and the base step
// comes last to find the title and the condition in place. Moving the delete below the procedures
// would wipe what they have just left.
void TfmTstLst::AfterCreate()
{
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · TESTY SPÓJNOŚCI BAZY DANYCH · "));
    SetParam(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    const QString logowanie = AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")) : QString();
    if (TvynTable *testy = AppIF ? AppIF->Tables.Val(numer("MI_TST")) : nullptr) {
        const TvynRecord warunek{{QStringLiteral("FK_LGW"), logowanie}};
        // The condition names this login, so the findings of other logins stay.
        testy->DeleteWhere(testy->MakeWhere(&warunek, QString()));
    }
    TAppMapa stany{{QStringLiteral("PI_PRD_ID"), QStringLiteral("0")},
                   {QStringLiteral("PI_MGZ_ID"), QStringLiteral("0")},
                   {QStringLiteral("PI_NAPRAW"), QStringLiteral("0")},
                   {QStringLiteral("PI_TEST_ILOSC"), QStringLiteral("1")},
                   {QStringLiteral("PI_TEST_REZERWACJI"), QStringLiteral("1")},
                   {QStringLiteral("PI_TEST_ILOSC_ZABLOKOWANA"), QStringLiteral("1")},
                   {QStringLiteral("PI_TEST_ZAPOTRZEBOWANIA"), QStringLiteral("1")}};
    TAppMapa wyniki;
    // wyniki is not read afterwards; the findings reach the grid through the view.
    AppLog::SPExecute(numer("SPI_P__TEST_STANY"), &stany, &wyniki);
    TAppMapa partie;
    TAppMapa wynikiPartii;
    AppLog::SPExecute(numer("SPI_P__TEST_PARTIE"), &partie, &wynikiPartii);
    // A condition already held for FK_LGW is dropped first, so that the login's own is the single
    // one for that field.
    rdMain->Conditions.erase(QStringLiteral("FK_LGW"));
    rdMain->Conditions.insert(
        {QStringLiteral("FK_LGW"), TvynDbWhereConditions(vynSqlGlobal::woEqual, logowanie, QString(), false, false)});
    TxfmLista::AfterCreate();
}
