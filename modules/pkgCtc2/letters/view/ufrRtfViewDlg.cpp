// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRtfViewDlg.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrescPisma.h"
#include "ufmRtfEditor.h"
#include "uvynFormularz.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Shows a stored document in an embedded editor, to be printed or, when allowed, changed and
// stored again. AfterCreate reads the parameters, loads the content and settles whether it can be
// edited; each button then does its own work and ends in the base's confirm handler. A missing
// parameter reads as 0, which counts as no identifier or as a switch that is off.
int parametr(const TAppMapa *params, const char *klucz)
{
    return AppLog::vynIntValue(params, QString::fromLatin1(klucz), 0);
}


}   // namespace

TfrRtfViewDlg::TfrRtfViewDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRtfViewDlg"));
    setSizeGripEnabled(true);
    stxTytul->setText(QStringLiteral(" · PODGLĄD DOKUMENTU · "));
    stxTytul->adjustSize();
    btZatwierdz->setText(QStringLiteral("Drukuj"));
    btOk = Przycisk(QStringLiteral("btOk"), QStringLiteral("Zatwierdź"), paMain);
    // The button goes directly after btZatwierdz: if that one is at index 0, btOk is inserted at
    // 1.
    if (auto *uklad = qobject_cast<QBoxLayout *>(btZatwierdz->parentWidget()->layout()))
        uklad->insertWidget(uklad->indexOf(btZatwierdz) + 1, btOk);
    btOk->hide();
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    resize(837, 604);
}

TfrRtfViewDlg::~TfrRtfViewDlg()
{
    // Deleting a child by hand is allowed in Qt: it leaves its parent's child list, so the dialog
    // does not delete it again. Before AfterCreate the pointer is null and this does nothing.
    delete Edytor;
}

void TfrRtfViewDlg::AfterCreate()
{
    Mi = parametr(Params, "MI");
    if (Mi <= 0)
        AppIF->Kom(QStringLiteral("Brak parametru MI ( TfrRtfViewDlg::AfterCreate )"), vynKmn::kmnInformacja);
    IdRekordu = parametr(Params, "ID_REKORDU");
    if (IdRekordu <= 0)
        AppIF->Kom(QStringLiteral("Brak parametru ID_REKORDU ( TfrRtfViewDlg::AfterCreate )"), vynKmn::kmnInformacja);
    const bool zmienne = parametr(Params, "ZMIENNE_PSM") == 1;
    Edytor = new TfmRtfEditor(this);
    Edytor->setObjectName(QStringLiteral("fmRtfView"));
    Edytor->tbZmienna->setVisible(true);
    QBuffer bufor;
    // Open for both directions, as the stored content is written into the buffer and the editor
    // then reads it from there.
    bufor.open(QIODevice::ReadWrite);
    AppLog::GetDataStream(&bufor, IdRekordu, Mi);
    Edytor->SetDocStream(&bufor);
    Edytor->EnableEdit();
    if (zmienne)
        Edytor->SetVariablesFromDb(IdRekordu);
    const bool edycja = parametr(Params, "ALLOW_EDIT") == 1;
    // Editing is switched off only after the content and the variable values are in place.
    if (!edycja)
        Edytor->DisableEdit();
    btOk->setVisible(edycja);
    btOk->setDefault(edycja);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Rtf"), QStringLiteral(" "), Edytor);
    Edytor->show();
    TxfrDialog::AfterCreate();
    resize(width(), 700);
}

void TfrRtfViewDlg::btZatwierdzClick()
{
    // Printing comes first, because the base handler then finishes the dialog.
    if (Edytor)
        Edytor->Print();
    TxfrDialog::btZatwierdzClick();
}

// Stores nothing without both identifiers: such a row would belong to no record.
void TfrRtfViewDlg::btOkClick()
{
    if (Mi <= 0 && IdRekordu <= 0) {
        AppIF->Kom(QStringLiteral("Brak identyfikatorów dokumnetu!"), vynKmn::kmnInformacja);
    } else if (Edytor) {
        tresc_pisma::Zapisz(*Edytor, IdRekordu, Mi);
    }
    TxfrDialog::btZatwierdzClick();
}
