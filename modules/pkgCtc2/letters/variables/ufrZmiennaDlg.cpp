// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZmiennaDlg.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

// Asks for one variable name: the constructor builds the only editor, and PrzypiszKontrolki links
// it to NAZWA, the key under which the name is exchanged. The editor must exist before the links
// are made, as the link takes its pointer.
TfrZmiennaDlg::TfrZmiennaDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZmiennaDlg"));
    stxTytul->setText(QStringLiteral(" · WPROWADŹ NAZWĘ ZMIENNEJ · "));
    stxTytul->adjustSize();
    edNazwa = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    resize(446, 202);
}

TfrZmiennaDlg::~TfrZmiennaDlg() = default;

void TfrZmiennaDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("opis..."), 100, true};
    RejestrujKontrolki(&linki);
}
