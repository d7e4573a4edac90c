// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzgLst.h"

#include "GridControl.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uClaimsPomoc.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uSalListy.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>
#include <QToolButton>

// Adapts the documents list to complaint reports and leads the user from a new report straight to
// its first receipt. Both constructors end in zbuduj, which sets the columns, hides document
// actions and replaces the print action. AfterCreate, BeforeShow and DodajWarunki call TxfmLista
// directly, past the documents list in between. RamkiZalezne registers the receipts tab, on which
// the second half of DodajRekord relies.
TfmRzgLst::TfmRzgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzgLst::TfmRzgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmRzgLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRzgLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 110},
                  {"DATA_WYSTAWIENIA", 90},
                  {"STATUS", 110},
                  {"KNT_KOD", 100},
                  {"KNT_NAZWA", 180},
                  {"KNT_TEL", 90},
                  {"KNT_EMAIL", 120},
                  {"OKN_IMIE", 90},
                  {"OKN_NAZWISKO", 110},
                  {"OKN_TELEFON_DOMYSLNY", 90},
                  {"OKN_EMAIL_DOMYSLNY", 120},
                  {"NUMER", 60, false},
                  {"SERIA", 60, false},
                  {"KNT_NAZWA2", 150, false},
                  {"KNT_ADRES", 150, false},
                  {"KNT_KOD_POCZTOWY", 70, false},
                  {"KNT_MIASTO", 110, false},
                  {"KNT_WOJEWODZTWO", 100, false},
                  {"KNT_KRAJ", 80, false},
                  {"KNT_FAX", 90, false},
                  {"OKN_STANOWISKO", 100, false},
                  {"OKN_ODPOWIEDZIALNY_ZA", 120, false},
                  {"OKN_KOMUNIKATOR_DOMYSLNY", 100, false},
                  {"UWAGI", 200, false}});
    // Approving, correcting and editing remarks are not offered for reports; a button that does
    // not exist is passed over.
    for (QToolButton *b : {sbZatwierdzDokument, sbKorekta, sbEdytujUwagi})
        if (b)
            b->hide();
    if (sbDrukuj) {
        // The button gives up its menu and popup mode, so that a click prints directly.
        sbDrukuj->setMenu(nullptr);
        sbDrukuj->setPopupMode(QToolButton::DelayedPopup);
        // Drops the click connections that already lead to this list; otherwise they would run
        // beside the new one. It has to precede the connect below, which it would remove as well.
        disconnect(sbDrukuj, &QToolButton::clicked, this, nullptr);
        connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    }
}

void TfmRzgLst::AfterCreate()
{
    sal::UzupelnijKlucze(*this, {{"_@TITLE", QStringLiteral(" · REKLAMACJE · ")}});
    // Calls TxfmLista and not the direct base TfmDokumentyLst, so a step added there does not run
    // for reports.
    TxfmLista::AfterCreate();
}

void TfmRzgLst::BeforeShow()
{
    TxfmLista::BeforeShow();
}

// The documents list's warehouse and period conditions do not apply to reports.
void TfmRzgLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
}

void TfmRzgLst::RamkiZalezne()
{
    tsSpecyfikacja->setObjectName(QStringLiteral("tsSpecyfikacja"));
    pcDetails->setTabText(pcDetails->indexOf(tsSpecyfikacja), QStringLiteral("Specyfikacja"));
    // The receipts are tied to the current report through FK_RSP_RZG. This is the first tab
    // registered, and DodajRekord opens it by index 0, so a tab placed before it would change what
    // opens there.
    RejestrujZakladki("FK_RSP_RZG", {{tsSpecyfikacja, IDX("MI_RSP"), " · REWERSY ZGŁOSZENIOWE · "}});
}

int TfmRzgLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!values || !params || !LogicObject)
        return 0;
    values->insert({QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZR")))});
    // Leads to the logic object's Dodaj, where the contractor is chosen first; a result of 0 or
    // below is returned unchanged and no receipt is started.
    const int id = LogicObject->Dodaj(params, values, this);
    if (id <= 0)
        return id;
    // The new report is made current before the tab is opened, because the receipts list depends
    // on the current report.
    Refresh(id);
    if (Zakladki)
        Zakladki->Lista(0);
    // Looked up only after the tab has been opened. If no receipts list is registered, the report
    // stands alone and its key is still returned.
    if (TxfmListaBazowa *rewersy = AppIF ? AppIF->OpenLists.Val(IDX("MI_RSP")) : nullptr) {
        // The report's maps are reused, so the receipt form starts with what they already hold;
        // the receipts list puts its own document kind over the report's.
        const int rewers = rewersy->DodajRekord(values, params);
        if (rewers > 0)
            rewersy->Refresh(rewers);
    }
    // The report's key is returned even when the receipt was abandoned or refused, since the
    // report itself is already saved.
    return id;
}

void TfmRzgLst::sbDrukujClick()
{
    // With no current report the key is below 1 and Drukuj does nothing.
    claims::Drukuj("PI_RZG", "MI_RZG", "Zgłoszenie reklamacyjne", BiezaceId(), this);
}
