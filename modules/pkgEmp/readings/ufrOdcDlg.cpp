// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOdcDlg.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uEmpPola.h"
#include "uOdcPola.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace odc = emp::odczyty;

// Builds a small dialog for a card code and a direction; the constructor creates the two editors,
// which must exist before PrzypiszKontrolki binds them to KOD_KRT and TYP.
TfrOdcDlg::TfrOdcDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOdcDlg"));
    stxTytul->setText(QStringLiteral(" · REJESTRACJA WEJŚCIA/WYJŚCIA · "));
    stxTytul->adjustSize();
    edKod_Krt = emp::EdytorTekstu("edKod_Krt", odc::kDlugoscKodu);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Kod_Krt"), QStringLiteral("Kod karty"), edKod_Krt);
    rgTyp = odc::TypOdczytu(lcMainGroupControls);
}

TfrOdcDlg::~TfrOdcDlg() = default;

void TfrOdcDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // The same length is given to the editor and its binding, so change it through kDlugoscKodu
    // only.
    m[QStringLiteral("KOD_KRT")] = {new TvynDbControl2(edKod_Krt, QString(), 0), odc::Opis(), odc::kDlugoscKodu, true};
    m[QStringLiteral("TYP")] = {new TvynDbControl2(rgTyp, 0), odc::Opis(), odc::kDlugoscLacza, true};
    RejestrujKontrolki(&m);
}
