// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRspZalLst.h"

#include "GridControl.h"
#include "Identifiers.h"
#include "uClaimsPomoc.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMchSloty.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Shows a report's service receipts and starts the actions on the current one. Both constructors
// end in zbuduj, which sets up the columns and connects the print and service order buttons;
// AfterCreate adds the title before the base step. DodajRekord fixes the document kind and leaves
// the rest to the base, and it is also called by the reports list right after a new report is
// created.
TfmRspZalLst::TfmRspZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRspZalLst::TfmRspZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmRspZalLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRspZalLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 110},
                  {"DATA_WYSTAWIENIA", 90},
                  {"DATA_REALIZACJI", 90},
                  {"STATUS", 100},
                  {"KLASYFIKACJA", 90},
                  {"PRD_KOD", 100},
                  {"PRT_NUMER_PARTII", 100},
                  {"PRC_KOD", 80},
                  {"PRC_IMIE", 80},
                  {"PRC_NAZWISKO", 100},
                  {"PRC_TEL", 90},
                  {"PRC_TEL_KOM", 90},
                  {"PRC_EMAIL", 120},
                  {"KOSZT", 80},
                  {"CENNIK", 80},
                  {"WALUTA", 50},
                  {"NUMER", 60, false},
                  {"SERIA", 60, false},
                  {"UWAGI", 200, false},
                  {"PRD_NAZWA", 180, false},
                  {"PRD_KOD_KRESKOWY", 100, false},
                  {"PRD_NR_KATALOGOWY", 100, false},
                  {"PRD_NR_HANDLOWY", 100, false},
                  {"PRD_KOD_U_DOSTAWCY", 100, false},
                  {"DEW_KOD", 110, false},
                  {"OPIS_USERTKI", 200, false},
                  {"PLAN_NAPRAWY", 200, false},
                  {"PRZYCZYNY_REKLAMACJI", 200, false},
                  {"RZG_KOD", 110, false}});
    // Cloning can be reached from the button and from the menu, so both are hidden together.
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
    sbDrukuj->show();
    // The lambda drops the checked flag that clicked carries, as the handler takes no argument.
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    btZlecenie = PrzyciskTekstowyNaPoczatku(*this, "btZlecenie", "Utwórz zlecenie serwisowe",
                                            "Utwórz zlecenie serwisowe dla rewersu");
    connect(btZlecenie, &QToolButton::clicked, this, [this] { btZlecenieClick(); });
}

void TfmRspZalLst::AfterCreate()
{
    // The title key is supplied before the base AfterCreate, so that it is already present when
    // that step runs.
    sal::UzupelnijKlucze(*this, {{"_@TITLE", QStringLiteral(" · REWERSY ZGŁOSZENIOWE · ")}});
    TxfmListaZalezna::AfterCreate();
}

int TfmRspZalLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Assigned with [] and not with insert, so that a kind already in the map is replaced. This
    // matters when the reports list passes on the map of the report just added: it still holds the
    // kind "ZR", and the receipt has to get "RZ".
    if (values)
        (*values)[QStringLiteral("FK_DKM")] = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("RZ")));
    return TxfmListaZalezna::DodajRekord(values, params);
}

void TfmRspZalLst::sbDrukujClick()
{
    // No test of the key is needed here, because Drukuj returns at once for a key below 1.
    claims::Drukuj("PI_RSP", "MI_RSP", "Rewers zgłoszeniowy", BiezaceId(), this);
}

void TfmRspZalLst::btZlecenieClick()
{
    // Without a current record there is no receipt to build an order from, so the operation is not
    // started.
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params;
    TAppMapa wynik;
    // The order is made by the logic registered under MI_SRW, reached through an operation number
    // and the receipt's key, so this list does not depend on that class. Both maps are local and
    // live only for the duration of the call.
    TLog::OperacjaObiektu(IDX("MI_SRW"), sloty::srw::kZlecenieZRewersu, &params, this, id, &wynik);
}
