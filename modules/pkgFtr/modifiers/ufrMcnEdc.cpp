// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMcnEdc.h"

#include "Editors.h"
#include "LayoutGroup.h"
#include "uFtrKontrolki.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

// Puts one percentage editor on the standard edit form and links it to the KWOTA column. The
// constructor creates the editor and picks the title from the edycja flag; PrzypiszKontrolki later
// hands the editor to the base form, which works with the record.
TfrMcnEdc::TfrMcnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMcnEdc"));
    meKwota = vyn::views::Kalkulator(QStringLiteral("meKwota"), "cxerProcent");
    ftr::ZNapisem(lcgMainControls, QStringLiteral("Kwota"), QStringLiteral("Wartość modyfikatora"), meKwota,
                  QStringLiteral("laProcent"), QStringLiteral("%"));
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA WARTOŚCI MODYFIKATORA · ") : QStringLiteral(" · NOWY ... · "));
}

TfrMcnEdc::~TfrMcnEdc() = default;

void TfrMcnEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // The map key is the column name, and "0" is the value the control falls back on.
    m[QStringLiteral("KWOTA")] = {new TvynDbControl2(meKwota, QStringLiteral("0"), 0), QStringLiteral("opis..."), 18,
                                  true};
    RejestrujKontrolki(&m);
}
