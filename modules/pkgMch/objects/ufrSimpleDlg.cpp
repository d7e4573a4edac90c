// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSimpleDlg.h"

#include "LayoutGroup.h"
#include "uMchFormularz.h"

#include <QKeyEvent>
#include <QLabel>

namespace w = vyn::widgets;

namespace {

constexpr int kEnter = 13;
constexpr int kDlugosc = 100;

}   // namespace

TfrSimpleDlg::TfrSimpleDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSimpleDlg"));
    setWindowTitle(QString());
    stxTytul->setText(QStringLiteral("  EDCYJA POLA DODATKOWEGO  "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    edText = mch::Edytor<w::TextEdit>(QStringLiteral("edText"), w::EditKind::Text);
    mch::Pozycja(lcMainGroupControls, QStringLiteral("Text"), QStringLiteral("Nazwa pola"), edText);
    // The filter goes on the inner input widget, which receives the key presses, and eventFilter
    // compares against that same widget.
    edText->inputWidget()->installEventFilter(this);
}

TfrSimpleDlg::~TfrSimpleDlg() = default;

void TfrSimpleDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("TEXT")] = {new TvynDbControl2(edText, QString(), 0), QString(), kDlugosc, true};
    RejestrujKontrolki(&m);
}

// Returns true when the key was used, which here means Enter accepted the dialog; for another key
// it returns false and the event goes on as usual.
bool TfrSimpleDlg::edTextKeyDown(int klawisz)
{
    if (klawisz != kEnter)
        return false;
    Zatwierdz();
    return true;
}

bool TfrSimpleDlg::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // The type is tested before the cast to QKeyEvent, and edText before it is dereferenced.
    if (zdarzenie->type() == QEvent::KeyPress && edText && obiekt == edText->inputWidget()) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        // Qt has separate codes for the main and keypad Enter; both are passed on as 13. Returning
        // true stops the event from reaching the editor.
        if ((klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) && edTextKeyDown(kEnter))
            return true;
    }
    return TxfrDialog::eventFilter(obiekt, zdarzenie);
}

#include "moc_ufrSimpleDlg.cpp"
