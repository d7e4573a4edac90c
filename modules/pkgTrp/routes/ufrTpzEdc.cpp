// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTpzEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

// Edits one stop of a route. The constructor builds the editors and their layout, and
// PrzypiszKontrolki then ties them to the fields of the record. The place is changed only through
// its button, which goes by way of ControlsDep to the place list and puts the chosen id into
// m_miejscowosc. The route and the position have editors too, but hidden ones, so that both values
// still pass through the form.
TfrTpzEdc::TfrTpzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frTpzEdc"));
    edFk_Mjs = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Mjs"), w::EditKind::ButtonEdit, 1);
    // Typing is blocked because the field stands for an id: free text would have no place record
    // behind it.
    edFk_Mjs->setReadOnly(true);
    edFk_Trs = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Trs"), w::EditKind::ButtonEdit);
    edFk_Trs->setReadOnly(true);
    meOdleglosc_Od_Poprzednika = Kalkulator(QStringLiteral("meOdleglosc_Od_Poprzednika"), "cxerKwota");
    meKolejnosc = Kalkulator(QStringLiteral("meKolejnosc"), "cxerIloscCalkowita");

    Pozycja(lcgMainControls, QStringLiteral("Fk_Mjs"), QStringLiteral("Miejscowość"), edFk_Mjs);
    // Hiding the item affects only the layout. The editor must stay, since PrzypiszKontrolki binds
    // it to FK_TRS, the field that ties the stop to its route.
    Pozycja(lcgMainControls, QStringLiteral("Fk_Trs"), QStringLiteral("Trasa"), edFk_Trs)->hide();
    trp::ZJednostka(lcgMainControls, "Odleglosc_Od_Poprzednika", "Odległość od poprzedniego punktu",
                    meOdleglosc_Od_Poprzednika, "km");
    Pozycja(lcgMainControls, QStringLiteral("Kolejnosc"), QStringLiteral("Kolejność"), meKolejnosc)->hide();

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA PUNKTU TRASY · ") : QStringLiteral(" · NOWY PUNKT TRASY · "));
    connect(edFk_Mjs, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_MjsPropertiesButtonClick(i); });
}

TfrTpzEdc::~TfrTpzEdc() = default;

// The map keys are the field names of the record. FK_MJS is also the key under which LogTpz::Dodaj
// passes the place picked beforehand, so the two must stay equal.
void TfrTpzEdc::PrzypiszKontrolki()
{
    m_miejscowosc = new TvynEditId2(edFk_Mjs, trp::kZero);
    m_trasa = new TvynEditId2(edFk_Trs, trp::kZero);
    // The views turn the ids into the codes shown in the editors. Without the application
    // interface the controls are still created and registered, only with no view to look the codes
    // up in.
    if (AppIF) {
        m_miejscowosc->SetView(AppIF->Tables.Val(IDX("MI_MJS")), QStringLiteral("KOD"), QString());
        m_trasa->SetView(AppIF->Tables.Val(IDX("MI_TRS")), QStringLiteral("KOD"), QString());
    }
    const QString &opis = trp::kOpis;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_MJS")] = {m_miejscowosc, opis, 10, true};
    m[QStringLiteral("FK_TRS")] = {m_trasa, opis, 10, true};
    m[QStringLiteral("ODLEGLOSC_OD_POPRZEDNIKA")] = {new TvynDbControl2(meOdleglosc_Od_Poprzednika, trp::kZero, 0),
                                                     opis, 18, true};
    // The default -1 marks a stop without a position; 0 is avoided here, unlike in the other
    // controls.
    m[QStringLiteral("KOLEJNOSC")] = {new TvynDbControl2(meKolejnosc, QStringLiteral("-1"), 0), opis, 10, true};
    RejestrujKontrolki(&m);
}

// Section 1 is the only one handled. m_miejscowosc is null until PrzypiszKontrolki has run, so an
// earlier call does nothing.
void TfrTpzEdc::ControlsDep(int sekcja)
{
    const int mjs = IDX("MI_MJS");
    if (sekcja != 1 || !AppIF || !m_miejscowosc)
        return;
    const int wybrana = AppIF->fmLista(mjs, true, mjs, mjs, nullptr, this);
    if (wybrana > 0)
        m_miejscowosc->ChangeId(wybrana);
}

void TfrTpzEdc::edFk_MjsPropertiesButtonClick(int przycisk)
{
    // Button indexes start at 0 and section numbers at 1, hence the step from button 0 to section
    // 1.
    if (przycisk == 0)
        ControlsDep(1);
}
