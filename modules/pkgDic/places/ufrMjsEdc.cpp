// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMjsEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the form of a place from two editors, a name and a province picker, and links them to
// their columns. The constructor creates and places the editors, and PrzypiszKontrolki then binds
// them, so it relies on both being there.
TfrMjsEdc::TfrMjsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMjsEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbFk_Wjw = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Wjw"), w::EditKind::ComboBox);
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Nazwa"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Wjw"), QStringLiteral("Województwo"), cbFk_Wjw);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA MIEJSCOWOŚCI · ") : QStringLiteral(" · NOWA MIEJSCOWOŚĆ · "));
}

TfrMjsEdc::~TfrMjsEdc() = default;

void TfrMjsEdc::PrzypiszKontrolki()
{
    // The starting choice is a real province record whose id comes from the system values, so no
    // blank position is added as in the payment method form.
    auto *wojewodztwo =
        new TvynComboBoxId2(cbFk_Wjw, QString::number(AppLog::System(QStringLiteral("WJW_NIEOKRESLONE"))), false);
    if (AppIF)
        wojewodztwo->SetView(AppIF->Tables.Val(IDX("MI_WJW")), QStringLiteral("KOD"), QString(), QString());
    TvynDbControlLinks2 m;
    // The name is stored in KOD, although its row is captioned "Nazwa"; LogMjs checks the same
    // column.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), dic::kOpis, 35, true};
    m[QStringLiteral("FK_WJW")] = {wojewodztwo, dic::kOpis, 10, true};
    RejestrujKontrolki(&m);
}
