// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGcnGrEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uPrlFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds a form from a visible code, a check box and a hidden control for the product group's key,
// and binds them to KOD, AKTUALIZUJ and FK_GPR. The constructor creates and places the controls,
// so PrzypiszKontrolki can only follow it. Zatwierdz is not overridden, so confirming runs the
// base class's own step.
TfrGcnGrEdc::TfrGcnGrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGcnGrEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edKod->setToolTip(QStringLiteral("UNIKALNY KOD GRUPY CENOWEJ"));
    // One switch serves both modes and only its caption differs: renaming the group on the
    // products when editing, adding it to them when new. Either way the value goes out as
    // AKTUALIZUJ.
    ckAktualizuj =
        prl::Pole("ckAktualizuj",
                  edycja ? "Aktualizuj nazwę grupy na wszystkich produktach" : "Dodaj grupę do wszystkich produktów");
    laFk_Gpr = Edytor<w::LabelEdit>(QStringLiteral("laFk_Gpr"), w::EditKind::Label);
    // It stands in no layout group, so the form becomes its parent here; it is hidden but still
    // bound to FK_GPR.
    laFk_Gpr->setParent(this);
    laFk_Gpr->hide();
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Aktualizuj"), QStringLiteral("Aktualizuj"), ckAktualizuj)
        ->setCaptionVisible(false);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA GRUPY CENOWEJ · ") : QStringLiteral(" · NOWA GRUPA CENOWA · "));
}

TfrGcnGrEdc::~TfrGcnGrEdc() = default;

void TfrGcnGrEdc::PrzypiszKontrolki()
{
    const QString &opis = prl::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_GPR")] = {new TvynDbControl2(laFk_Gpr, QString()), opis, 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), opis, 35, true};
    m[QStringLiteral("AKTUALIZUJ")] = {new TvynDbControl2(ckAktualizuj, &TAppInterface::CheckBoxStd, true), opis, 10,
                                       true};
    RejestrujKontrolki(&m);
}
