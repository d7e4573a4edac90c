// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzZdLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"
#include "uxfmListaBazowa.h"
#include "uxfmPolecenia.h"

#include <QBoxLayout>
#include <QToolButton>

// Shows the item rows of one supplier order and lets the user change an item's realisation status.
// Both constructors end in zbuduj, which sets up the columns, the status texts and the extra
// button. AfterCreate then adds the title and the price list condition before the base class goes
// on. A click hands the focused item to the MI_DPZ logic and afterwards reloads what is on screen.
TfmDpzZdLst::TfmDpzZdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzZdLst::TfmDpzZdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzZdLst::~TfmDpzZdLst() = default;

void TfmDpzZdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzZdLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"PRD_KOD", 120},
                  {"PRD_NAZWA", 200},
                  {"PRD_KOD_U_DOSTAWCY", 110},
                  {"PRD_KOD_KRESKOWY", 110, false},
                  {"PRD_OPIS", 200, false},
                  {"JM_KOD", 40},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZREALIZOWANA", 80, true, true, "cxerIlosc"},
                  {"CENA", 80, true, true, "cxerCena_Zakupu"},
                  {"SVT_KOD", 50, false},
                  {"WN_WALUTA", 90, true, true, "cxerKwota"},
                  {"JM_BAZOWA", 40, false},
                  {"ILOSC_BAZOWA", 80, false, true, "cxerIlosc"},
                  {"CENA_BAZOWA", 80, false, true, "cxerCena_Zakupu"},
                  {"STATUS_REALIZACJI", 120, true, true, "imDpzZdRealizacja"},
                  {"MASA_JEDN_NETTO", 80, true, true, "cxerIlosc"},
                  {"MASA_NETTO", 80, true, true, "cxerIlosc"},
                  {"MASA_JEDN_BRUTTO", 80, true, true, "cxerIlosc"},
                  {"MASA_BRUTTO", 80, true, true, "cxerIlosc"},
                  {"TERMIN_REALIZACJI", 90}});
    // The editor name has to match the one given for STATUS_REALIZACJI in the column list above. A
    // stored 1, for example, is shown as "Częściowo"; values 2 and 3 differ only in their text.
    ZastosujEdytory(*this,
                    {EdytorStanow("imDpzZdRealizacja",
                                  {{0, QStringLiteral("Oczekuje"), -1},
                                   {1, QStringLiteral("Częściowo"), -1},
                                   {2, QStringLiteral("Zrealizowane"), 74},
                                   {3, QStringLiteral("Zrealizowane (R)"), 74}})});
    sbStatusRealizacji = PrzyciskZa(sbDodaj, "sbStatusRealizacji", "Zmień status realizacji", 74);
    // First in the button panel.
    if (auto *uklad = qobject_cast<QBoxLayout *>(sbStatusRealizacji->parentWidget()->layout())) {
        // Done only when the panel has a box layout; otherwise the button stays where PrzyciskZa
        // put it.
        uklad->removeWidget(sbStatusRealizacji);
        uklad->insertWidget(0, sbStatusRealizacji);
    }
    connect(sbStatusRealizacji, &QToolButton::clicked, this, &TfmDpzZdLst::sbStatusRealizacjiClick);
}

void TfmDpzZdLst::AfterCreate()
{
    // A title passed in by the opener wins; this one is only the default.
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    // Without this condition the rows of other price lists would be listed too. It is set before
    // the base class's AfterCreate, so it is already in place when that step runs.
    WarunekStaly(*this, QStringLiteral("FK_CNN"), vynSqlGlobal::woEqual,
                 QString::number(AppLog::System(QStringLiteral("CNN_PODSTAWOWY"))));
    TxfmListaZalezna::AfterCreate();
}

void TfmDpzZdLst::sbStatusRealizacjiClick()
{
    // No focused record gives a key of 0 or less, and then nothing is run or reloaded.
    const int id = rdMain->xIdRekordu();
    if (id <= 0)
        return;
    TAppMapa parametry{{QStringLiteral("DOKUMENT"), QStringLiteral("ZD")}};
    TAppMapa wynik;
    // The orders list is touched only when the operation returns more than 0 and that list is
    // open.
    if (TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kZmienStatusRealizacji, &parametry, this, id, &wynik) > 0)
        if (TxfmListaBazowa *zamowienia = AppIF ? AppIF->OpenLists.Val(IDX("MI_DEWZD")) : nullptr)
            zamowienia->RefreshRecord(0, nullptr);
    // Runs whatever the operation returned, and passes the key so that the list comes back to the
    // same item.
    Refresh(id);
}
