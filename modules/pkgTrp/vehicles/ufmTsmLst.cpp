// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTsmLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "uAppRepozytoria.h"
#include "uTrpOkna.h"

namespace w = vyn::widgets;

namespace {

// Lists the vehicles with their type, status, capacities and default driver. The name in this
// constant joins two parts of the list: status() builds the picture item under it, and the STATUS
// column in zbuduj refers to it. Both constructors call zbuduj, and AfterCreate adds the default
// title later.
const char *const kStatus = "imTsmStatus";

// The vehicle's status: only "Dostępny" has a picture (image 0).
std::shared_ptr<w::EditItem> status()
{
    // Each entry holds the stored value, its caption and an image index, where -1 means no
    // picture. A row with status 1 therefore shows just the text "W trasie". A further status
    // value needs an entry of its own here.
    return trp::Statusy(kStatus,
                        {{0, QStringLiteral("Dostępny"), 0},
                         {1, QStringLiteral("W trasie"), -1},
                         {2, QStringLiteral("Niedostępny"), -1}});
}

}   // namespace

TfmTsmLst::TfmTsmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTsmLst::TfmTsmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTsmLst::~TfmTsmLst() = default;

void TfmTsmLst::zbuduj()
{
    // The item from status() is passed in the same call as the columns, so the name used by STATUS
    // can be matched to it.
    trp::UstawListe(*this, "fmTsmLst",
                    {{"ID", 60, false, false},
                     {"KOD", 120},
                     {"TTS_KOD", 100},
                     {"NUMER_REJESTRACYJNY", 110, false},
                     {"STATUS", 100, true, true, kStatus},
                     {"LADOWNOSC", 90, true, true, "cxerIlosc"},
                     {"POJEMNOSC", 90, true, true, "cxerIlosc"},
                     {"OPIS", 200, false},
                     {"PRC_KOD", 100},
                     {"PRC_IMIE", 100, false},
                     {"PRC_NAZWISKO", 120, false}},
                    "KOD", {}, {status()});
}

void TfmTsmLst::AfterCreate()
{
    // The default title is set before the base class's step and gives way to one supplied by the
    // opener.
    trp::TytulDomyslny(*this, " · TABOR SAMOCHODOWY · ");
    TxfmLista::AfterCreate();
}
