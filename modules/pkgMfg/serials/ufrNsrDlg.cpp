// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrNsrDlg.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace w = vyn::widgets;

namespace {

// Reads one code through edNsr, which PrzypiszKontrolki binds to the value NUMER_SERYJNY, and
// approves the dialog on Enter. The constructor creates the editor and hooks its key events;
// AfterCreate then adjusts the line edit inside it. kDlugosc limits both the bound value and the
// typed text, so the two stay in step.
constexpr int kDlugosc = 20;

}   // namespace

TfrNsrDlg::TfrNsrDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frNsrDlg"));
    stxTytul->setText(QStringLiteral(" · WPROWADŹ KOD KRESKOWY · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    edNsr = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edNsr"), w::EditKind::Text);
    edNsr->setMinimumWidth(320);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Nsr"), QString(), edNsr)->setCaptionVisible(false);
    // Keys arrive at the inner input widget, not at edNsr, so the filter has to sit there.
    if (QWidget *pole = edNsr->inputWidget())
        pole->installEventFilter(this);
}

TfrNsrDlg::~TfrNsrDlg() = default;

void TfrNsrDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("NUMER_SERYJNY")] = {new TvynDbControl2(edNsr, QString(), 0), QStringLiteral("Numer seryjny"),
                                          kDlugosc, true};
    RejestrujKontrolki(&m);
}

void TfrNsrDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    auto *linia = qobject_cast<QLineEdit *>(edNsr->inputWidget());
    // An input widget that is no QLineEdit keeps its defaults: no length limit, mask, hint or
    // focus from here.
    if (!linia)
        return;
    linia->setMaxLength(kDlugosc);
    if (AppLog::vynValue(Params, QStringLiteral("PASSWORD")) == QLatin1String("1"))
        linia->setEchoMode(QLineEdit::Password);
    const QString podpowiedz = AppLog::vynValue(Params, QStringLiteral("XHINT"));
    if (!podpowiedz.isEmpty()) {
        linia->setToolTip(podpowiedz);
        linia->setPlaceholderText(podpowiedz);
    }
    linia->setFocus();
}

bool TfrNsrDlg::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // The object is not compared, since this class installs the filter on a single widget.
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            Zatwierdz();
            // Consumed, so that the dialog does not handle the same Enter again.
            return true;
        }
    }
    return TxfrDialog::eventFilter(obiekt, zdarzenie);
}

#include "moc_ufrNsrDlg.cpp"
