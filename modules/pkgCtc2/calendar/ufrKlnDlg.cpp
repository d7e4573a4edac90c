// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKlnDlg.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uKlnZegar.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QComboBox>

namespace w = vyn::widgets;

namespace {

// Puts two editors on a dialog, ties them to the DATA and TYP_WIDOKU values in PrzypiszKontrolki,
// and fixes the window's size in AfterCreate.
constexpr int kSzerokoscDialogu = 446;

}   // namespace

TfrKlnDlg::TfrKlnDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frKlnDlg"));
    dtData = Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    Pozycja(lcMainGroupControls, QStringLiteral("Data"), QStringLiteral("Data"), dtData);
    cbTyp_Widoku = Edytor<w::ComboBoxEdit>(QStringLiteral("cbTyp_Widoku"), w::EditKind::ComboBox);
    // The view name may be typed freely, which needs an editable combo box. The cast gives null if
    // the inner widget is of another kind, and the setting is then skipped.
    if (auto *lista = qobject_cast<QComboBox *>(cbTyp_Widoku->inputWidget()))
        lista->setEditable(true);
    Pozycja(lcMainGroupControls, QStringLiteral("Typ_Widoku"), QStringLiteral("Widok"), cbTyp_Widoku);
}

TfrKlnDlg::~TfrKlnDlg() = default;

void TfrKlnDlg::PrzypiszKontrolki()
{
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, QStringLiteral("_@NULL"), kln::Teraz()), opis, 0, true};
    m[QStringLiteral("TYP_WIDOKU")] = {new TvynDbControl2(cbTyp_Widoku, QString(), true), opis, 100, true};
    RejestrujKontrolki(&m);
}

void TfrKlnDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // The minimum width is set before the call that sizes the form, and after the base class has
    // finished its own creation.
    setMinimumWidth(kSzerokoscDialogu);
    SetFormWeightAndHeight();
}
