// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTkrEdc.h"

#include "EditorTypes.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the form that edits one rate type. The constructor creates the three editors and places
// them, and PrzypiszKontrolki then ties them to the columns and hands the links to the base class.
// The pointers to the editors are the only state shared by the two steps, so the constructor must
// have filled them before the links are made.
TfrTkrEdc::TfrTkrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frTkrEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    ckDomyslny = Edytor<w::CheckBoxEdit>(QStringLiteral("ckDomyslny"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Oznacz typ kursu jako domyślny ");
    });
    edUwagi = Edytor<w::TextEdit>(QStringLiteral("edUwagi"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Domyslny"), QStringLiteral("Domyślny"), ckDomyslny);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), edUwagi);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA TYPU KURSU · ") : QStringLiteral(" · NOWY TYP KURSU · "));
}

TfrTkrEdc::~TfrTkrEdc() = default;

void TfrTkrEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    // The check box is converted by the shared CheckBoxStd function, as in the exchange-rate form.
    m[QStringLiteral("DOMYSLNY")] = {new TvynDbControl2(ckDomyslny, &TAppInterface::CheckBoxStd, false),
                                     QStringLiteral("Domyślny"), 10, false};
    // The column is OPIS although the editor and its caption say "Uwagi"; the map key is what
    // names the column.
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(edUwagi, QString(), 0), QStringLiteral("Uwagi"), 100, false};
    RejestrujKontrolki(&m);
}
