// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEodEdc.h"

#include "EditorTypes.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;

namespace {

// Edits one recipient of a message. The constructor builds the visible fields and a hidden one for
// the message's key, PrzypiszKontrolki binds them all to the form's values, and BeforeShow sets
// the caption and size.
constexpr int kSzerokoscOdbiorcy = 420;

}   // namespace

TfrEodEdc::TfrEodEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEodEdc"));
    Pola = PolaOdbiorcy(lcgMainControls, QStringLiteral("E-mail"));
    edFk_Eml = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edFk_Eml"), w::EditKind::Text);
    // The editor stands in no layout group, so the form is made its parent and deletes it.
    edFk_Eml->setParent(this);
    // Without an explicit hide Qt would show this child together with the form.
    edFk_Eml->hide();
}

TfrEodEdc::~TfrEodEdc() = default;

void TfrEodEdc::PrzypiszKontrolki()
{
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    PowiazPolaOdbiorcy(m, Pola, opis, opis);
    m[QStringLiteral("FK_EML")] = {new TvynDbControl2(edFk_Eml, QString(), 0), opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrEodEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(
        *this, TrybEdycji ? QStringLiteral(" · EDYCJA ODBIORCY · ") : QStringLiteral(" · NOWY ODBIORCA · "));
    setMinimumWidth(kSzerokoscOdbiorcy);
    SetFormWeightAndHeight();
}
