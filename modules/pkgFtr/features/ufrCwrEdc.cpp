// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCwrEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one feature value under a group that is displayed but cannot be changed. The constructor
// creates the three editors and their layout items; PrzypiszKontrolki then links them to the
// columns, turning the group's key into its name through the MI_CGR table.
TfrCwrEdc::TfrCwrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCwrEdc"));
    setMinimumSize(364, 172);
    edFk_Cgr = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cgr"), w::EditKind::ButtonEdit);
    edFk_Cgr->setReadOnly(true);
    edWartosc = Edytor<w::TextEdit>(QStringLiteral("edWartosc"), w::EditKind::Text);
    edOpis = Edytor<w::TextEdit>(QStringLiteral("edOpis"), w::EditKind::Text);
    // The group is shown, never chosen here.
    lciFk_Cgr = Pozycja(lcgMainControls, QStringLiteral("Fk_Cgr"), QStringLiteral("Nazwa grupy"), edFk_Cgr);
    // Read-only stops typing in the editor; disabling the whole item also puts its button out of
    // reach.
    lciFk_Cgr->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Wartosc"), QStringLiteral("Kod cechy"), edWartosc);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Nazwa cechy"), edOpis);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA CECHY · ") : QStringLiteral(" · NOWA CECHA · "));
}

TfrCwrEdc::~TfrCwrEdc() = default;

void TfrCwrEdc::PrzypiszKontrolki()
{
    // Made here and not in the constructor, so Grupa() returns null until this method has run.
    m_grupa = new TvynEditId2(edFk_Cgr, QStringLiteral("0"));
    // Without the application interface no view is set, and the control has no table to take the
    // group's name from.
    if (AppIF)
        m_grupa->SetView(AppIF->Tables.Val(IDX("MI_CGR")), QStringLiteral("NAZWA"), QString());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    // The group stays among the linked columns although the user cannot edit it, since a value
    // belongs to its group through FK_CGR.
    m[QStringLiteral("FK_CGR")] = {m_grupa, opis, 10, true};
    m[QStringLiteral("WARTOSC")] = {new TvynDbControl2(edWartosc, QString(), 0), QStringLiteral("kod cechy"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(edOpis, QString(), 0), opis, 100, true};
    RejestrujKontrolki(&m);
}
