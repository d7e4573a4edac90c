// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOdcLst.h"

#include "uEmpSloty.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Shows the card readings and starts the registration of a new one. Both constructors end in
// zbuduj, which sets up the columns, the direction pictures, the footer and the button;
// AfterCreate completes the parameters before the base takes its own step. The button hands the
// work to the operation of the readings' logic and refreshes the list when a new key comes back.
TfmOdcLst::TfmOdcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOdcLst::TfmOdcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOdcLst::~TfmOdcLst() = default;

void TfmOdcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOdcLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATACZAS_RJS", 120},
                  {"DATACZAS_ZAPIS", 120},
                  {"TYP", 80, true, true, "imOdcTyp"},
                  {"KOD_RJS", 100},
                  {"KOD_KRT", 100},
                  {"PRC_KOD", 100},
                  {"PRC_PRACOWNIK", 200},
                  {"RJS_KOD", 100},
                  {"RJS_SYMBOL", 100},
                  {"KRT_KOD", 100},
                  {"KRT_SYMBOL", 100}});
    // The name imOdcTyp has to match the one given for the TYP column above.
    ZastosujEdytory(
        *this, {EdytorStanow("imOdcTyp", {{0, QStringLiteral("Wejście"), 69}, {1, QStringLiteral("Wyjście"), 70}})});
    StopkaListy(*tvMain, "KOD_KRT");
    sbKlonuj->hide();
    sbOdczyt = PrzyciskTekstowyNaPoczatku(*this, "sbOdczyt", "Odczyt", "Rejestracja wejścia/wyjścia kodem karty");
    connect(sbOdczyt, &QToolButton::clicked, this, [this] { sbOdczytClick(); });
}

void TfmOdcLst::AfterCreate()
{
    if (Params) {
        // try_emplace keeps values set by the caller. A missing AppData counts as no
        // administrator, so editing is then disabled.
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ODCZYTY · "));
        if (!AppData || AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) == 0)
            Params->try_emplace(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    }
    TxfmLista::AfterCreate();
}

void TfmOdcLst::sbOdczytClick()
{
    TAppMapa params;
    // A positive result is the key of the new reading; after a cancel or a refusal the list stays
    // as it is.
    const int nowy = TLog::OperacjaObiektu(IDX("MI_ODC"), sloty::odc::kOdczytajKarte, &params, this, 0, nullptr);
    if (nowy > 0)
        Refresh(nowy);
}
