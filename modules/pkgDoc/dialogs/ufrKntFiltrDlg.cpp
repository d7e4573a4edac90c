// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKntFiltrDlg.h"

#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

TfrKntFiltrDlg::TfrKntFiltrDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKntFiltrDlg"));
    stxTytul->setText(QStringLiteral(" · WYSZUKAJ KONTRAHENTA · "));
    // The label is resized to the text it was just given.
    stxTytul->adjustSize();
    edKod_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edKod_Nazwa"), w::EditKind::Text);
    Pozycja(lcMainGroupControls, QStringLiteral("Kod_Nazwa"), QStringLiteral("Fragment kodu lub nazwy"), edKod_Nazwa);
    edNIP = Edytor<w::TextEdit>(QStringLiteral("edNIP"), w::EditKind::Text);
    Pozycja(lcMainGroupControls, QStringLiteral("NIP"), QStringLiteral("NIP lub fragment"), edNIP);
}

TfrKntFiltrDlg::~TfrKntFiltrDlg() = default;

// Ties each editor to the key under which its text is exchanged with the values map; code that
// reads KOD_NAZWA or NIP after confirmation depends on these exact keys. The editors must exist by
// then, which the constructor ensures.
void TfrKntFiltrDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD_NAZWA")] = {new TvynDbControl2(edKod_Nazwa, QString(), 0), QStringLiteral("Kod / Nazwa"),
                                      iDLUGOSC_KODU_NAZWY, true};
    m[QStringLiteral("NIP")] = {new TvynDbControl2(edNIP, QString(), 0), QStringLiteral("NIP"), iDLUGOSC_NIP, true};
    // The map is local and ends with this method, while the control objects made with new are not
    // deleted here.
    RejestrujKontrolki(&m);
}
