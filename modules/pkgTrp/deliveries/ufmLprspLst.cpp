// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLprspLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uMfgSloty.h"
#include "uTrpOkna.h"
#include "uTrpPlanowanieUpuszczen.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QAction>
#include <QToolButton>

namespace {

// Lists a waybill's delivery lines and plans dropped rows onto that waybill. Both constructors end
// in zbuduj, which sets the title, columns, footer and "Karta" button. DropAccepted decides
// whether a drag may land; OnDrop checks again, hands the rows to PlanujUpuszczone and refreshes
// the list.
const QString kCelLinii = QStringLiteral("DRAG_PRZYDZIELENIE_LPP");

std::shared_ptr<vyn::widgets::EditItem> dostepnosc()
{
    // In the first entry -1 is the state's value and 0 its picture, not the -1 that stands for no
    // picture in the last place.
    return trp::Statusy("imLprspDostepnosc",
                        {{-1, QStringLiteral("Nie dotyczy"), 0},
                         {0, QStringLiteral("Zrealizowano"), 45},
                         {1, QStringLiteral("Zarezerwowano"), 35},
                         {2, QStringLiteral("Dostępne"), 5},
                         {3, QStringLiteral("Brak"), 34}});
}

}   // namespace

TfmLprspLst::TfmLprspLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmTrpListaPlanu(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLprspLst::TfmLprspLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmTrpListaPlanu(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLprspLst::~TfmLprspLst() = default;

void TfmLprspLst::zbuduj()
{
    const char *ilosc = "cxerIlosc";
    const char *suma = "# ##0.0000";
    trp::TytulDomyslny(*this, " · SPECYFIKACJA DOKUMENTU · ");
    // The two status columns find their pictures through the names imLprspDostepnosc and
    // imLprspProdukcja, which must match the items passed at the end. The footer counts PRD_KOD
    // and sums volume and both weights to four decimals.
    trp::UstawListe(*this, "fmLprspLst",
                    {{"ID", 0, false, false},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 150, false},
                     {"DEW_KOD", 100},
                     {"KNT_KOD", 100},
                     {"KNT_NAZWA", 150, false},
                     {"ILOSC", 70, true, true, ilosc},
                     {"UWAGI", 200},
                     {"NUMER_PARTII", 100},
                     {"DEW2_KOD", 100},
                     {"ILOSC_ZAREZERWOWANA", 70, true, true, ilosc},
                     {"STATUS_DOSTEPNOSCI", 110, true, true, "imLprspDostepnosc"},
                     {"ILOSC_BRAKUJACA", 70, true, true, ilosc},
                     {"NUMER_SERYJNY", 80},
                     {"STATUS_PRODUKCJI", 110, true, true, "imLprspProdukcja"},
                     {"LPE_KOD", 100},
                     {"OBJETOSC_JM", 80, false, true, ilosc},
                     {"OBJETOSC", 80, true, true, ilosc},
                     {"WAGA_JM_NETTO", 80, false, true, ilosc},
                     {"WAGA_NETTO", 80, true, true, ilosc},
                     {"WAGA_JM_BRUTTO", 80, false, true, ilosc},
                     {"WAGA_BRUTTO", 80, true, true, ilosc}},
                    "PRD_KOD", {{"OBJETOSC", suma}, {"WAGA_NETTO", suma}, {"WAGA_BRUTTO", suma}},
                    {dostepnosc(), trp::StatusyProdukcji("imLprspProdukcja")});
    tvMain->setAutoDrag(true);
    UstawListePlanu();
}

bool TfmLprspLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    if (targetId != kCelLinii || !trp::ZrodloPlanowania(sourceId))
        return false;
    // Any other planning source passes even when DragIds is blank.
    return sourceId != trp::kZrodloRezerwacje || !DragIds.trimmed().isEmpty();
}

void TfmLprspLst::OnDrop(const QString &sourceId, const QString &ids, const QString &)
{
    const int lpe = ListPrzewozowy();
    // No target identifier arrives here, so the list's own DragDropId is compared instead. A
    // waybill of 0 means there is nothing to plan onto.
    if (DragDropId != kCelLinii || lpe <= 0 || !trp::ZrodloPlanowania(sourceId))
        return;
    const int wynik = trp::PlanujUpuszczone(sourceId, ids, lpe, this, rdMain->xIdRekordu());
    // The list is refreshed whatever the planning returned, while the reservations list follows
    // only after a positive result, and not for stock rows.
    Refresh(lpe);
    if (wynik > 0 && sourceId != trp::kZrodloStany)
        trp::OdswiezOtwarta(IDX("MI_NSRZAM"));
}

void TfmLprspLst::sbKartaProduktuClick()
{
    if (!SaRekordy() || !getView())
        return;
    QString pozycja;
    // The production item's reference is not among the grid's columns, so it is read from the view
    // by the current row's id.
    getView()->SelectFieldPk(pozycja, QStringLiteral("FK_LPRSP_ZPRPZ"), QString::number(BiezaceId()));
    if (pozycja.trimmed().isEmpty())
        return;
    TAppMapa params{{QStringLiteral("FK_ZPRPZ"), QString::number(trp::Liczba(pozycja))}};
    TAppMapa wynik;
    // The card belongs to the logic of MI_ZPRPZ; it is reached through an operation number, with
    // the item's id passed as FK_ZPRPZ.
    TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu, &params, this, 0, &wynik);
}
