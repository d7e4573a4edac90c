// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmAdrLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uvynSql.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

TfmAdrLst::TfmAdrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmAdrLst::TfmAdrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmAdrLst::~TfmAdrLst() = default;

// Both constructors end here, so the list has the same name and columns whether it is opened by
// its indexes or from ready maps.
void TfmAdrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmAdrLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"NAZWA", 200},
                  {"NAZWA2", 200, false},
                  {"KOD_POCZTOWY", 50},
                  {"MIASTO", 100},
                  {"ADRES", 100},
                  {"KRAJ", 70},
                  {"TEL", 100},
                  {"UWAGI", 300}});
    // Several rows may be selected: an edit of more than one is then refused.
    tvMain->setMultiSelect(true);
}

void TfmAdrLst::AfterCreate()
{
    // The name of the parameter is also the name of the column, so one string serves the lookup
    // and the condition. A parameter that is not there reads as "0" and adds nothing; "AKTYWNY"
    // set to "1" adds AKTYWNY = 1.
    for (const char *flaga : {"AKTYWNY", "DOSTAWA"}) {
        const QString klucz = QLatin1String(flaga);
        if (parametr(klucz, QStringLiteral("0")) == u"1")
            WarunekStaly(*this, klucz, vynSqlGlobal::woEqual, QStringLiteral("1"));
    }
    // The base step runs last, so it finds the fixed conditions already in place.
    TxfmListaZalezna::AfterCreate();
}
