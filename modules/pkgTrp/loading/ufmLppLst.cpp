// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLppLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uLogLpe.h"
#include "uMfgSloty.h"
#include "uTrpOkna.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QAction>
#include <QToolButton>

namespace {

// Shows the items of one waybill and turns rows dropped on it into planning operations of the
// waybill logic. The three identifiers decide what may be dropped: DropAccepted pairs the target
// with its two sources, and OnDrop repeats that test before it acts. The source also decides how a
// dropped key is read, as a product or as a document item. Both constructors share zbuduj for the
// columns and the drag setup.
const QString kCel = QStringLiteral("DRAG_PRZYDZIELENIE_LPP");
const QString kStany = QStringLiteral("DRAG_PRZYDZIELENIE_SMG");
const QString kRezerwacje = QStringLiteral("DRAG_PRZYDZIELENIE_NSRZAM");

}   // namespace

TfmLppLst::TfmLppLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmTrpListaPlanu(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLppLst::TfmLppLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmTrpListaPlanu(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLppLst::~TfmLppLst() = default;

void TfmLppLst::zbuduj()
{
    trp::TytulDomyslny(*this, " · SPECYFIKACJA DOKUMENTU · ");
    trp::UstawListe(*this, "fmLppLst",
                    {{"PRD_KOD", 100},
                     {"PRD_NAZWA", 150, false},
                     {"DEW_KOD", 100},
                     {"KNT_KOD", 100},
                     {"KNT_NAZWA", 150, false},
                     {"KNT2_KOD", 100},
                     {"KNT2_NAZWA", 150, false},
                     {"ID", 0, false, false}},
                    "PRD_KOD");
    // Lets the list's own rows be dragged as well; accepting drops is decided separately in
    // DropAccepted.
    tvMain->setAutoDrag(true);
    UstawListePlanu();
}

bool TfmLppLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return targetId == kCel && (sourceId == kStany || sourceId == kRezerwacje);
}

void TfmLppLst::OnDrop(const QString &sourceId, const QString &ids, const QString &)
{
    // Without a waybill there is nothing to plan onto, so a drop is then ignored silently, as it
    // is when this list carries another drag identifier.
    const int lpe = ListPrzewozowy();
    TLog *listy = AppIF ? AppIF->Logs.Val(IDX("MI_LPE")) : nullptr;
    if (DragDropId != kCel || lpe <= 0 || !listy || !DropAccepted(sourceId, DragDropId))
        return;
    // Keys arrive as one comma-separated text and are planned one by one. Empty parts and
    // non-positive keys are skipped: "12,,0,7" plans 12 and 7.
    for (const QString &id : ids.split(u',', Qt::SkipEmptyParts)) {
        const int klucz = trp::Liczba(id);
        if (klucz <= 0)
            continue;
        // A stock row is a product; a reservation row a document item.
        TAppMapa params{{QStringLiteral("ID_LPR"), QString::number(lpe)}};
        if (sourceId == kStany) {
            params[QStringLiteral("ID_PRD")] = QString::number(klucz);
        } else {
            params[QStringLiteral("ID_DPZ")] = QString::number(klucz);
            params[QStringLiteral("RODZAJ_PLANOWANIA")] = trp::kJeden;
        }
        // The parameters are built anew for each key, so a product key never mixes with a document
        // item key. The result is not examined, and the loop goes on to the next key.
        listy->Operacja(LogLpe::sPlanujStany, &params, this, rdMain->xIdRekordu(), nullptr);
    }
    Refresh(lpe);
}

void TfmLppLst::sbKartaProduktuClick()
{
    if (!SaRekordy() || !getView())
        return;
    QString jednostka;
    // The unit's key is read from the view by the current row's key, as the card is opened by unit
    // and not by item.
    getView()->SelectFieldPk(jednostka, QStringLiteral("FK_NSR"), QString::number(BiezaceId()));
    TAppMapa params{{QStringLiteral("FK_NSR"), QString::number(trp::Liczba(jednostka))}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu, &params, this, 0, &wynik);
}
