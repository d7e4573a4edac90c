// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEprPrcDlg.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFormularz.h"
#include "uvynFrame.h"

#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;

// Shows a warning with a list of workers under it and leaves the decision to the dialog's two
// buttons. The constructor sets the texts; AfterCreate adds the list, once the base has done its
// own part, from parameters it prepares in m_parametryListy. Nothing is written to the database
// here.
TfrEprPrcDlg::TfrEprPrcDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEprPrcDlg"));
    stxTytul->setText(QStringLiteral(" · ZAKOŃCZENIE ETAPU PRODUKCJI · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    lbUwaga = new QLabel(QStringLiteral("UWAGA! Nie wszyscy pracownicy wstrzymali czas pracy na rzecz tego etapu. "
                                        "Zakończenie etapu spowoduje automatyczne wstrzymanie czasu pracy dla "
                                        "poniższych pracowników."));
    lbUwaga->setObjectName(QStringLiteral("lbUwaga"));
    lbUwaga->setWordWrap(true);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Uwaga"), QString(), lbUwaga)->setCaptionVisible(false);
    if (btZatwierdz)
        btZatwierdz->setText(QStringLiteral("Zakończ etap"));
}

TfrEprPrcDlg::~TfrEprPrcDlg() = default;

void TfrEprPrcDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // A missing or blank parameter becomes the word NULL, so the list gets a value for both keys:
    // "17" stays "17", while " " is trimmed to nothing and gives "NULL".
    const auto parametr = [this](const char *klucz) {
        const QString v = AppLog::vynValue(Params, QLatin1String(klucz), QString()).trimmed();
        return v.isEmpty() ? QStringLiteral("NULL") : v;
    };
    // Kept in a member because its address is handed to the list, so the map lives on after this
    // method returns.
    m_parametryListy = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                        {QStringLiteral("MAINLSTID"), QStringLiteral("PRC_TRM")},
                        {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")},
                        {QStringLiteral("EPR_ID"), parametr("EPR_ID")},
                        {QStringLiteral("FK_PRC"), parametr("PRC_ID")}};
    if (!AppIF)
        return;
    fmPracownicy = AppIF->fmLista(IDX("MI_MAIN"), -1, IDX("MI_ECZ2"), &m_parametryListy, nullptr);
    // Without the list the dialog still opens, with the warning and the buttons alone.
    if (!fmPracownicy)
        return;
    fmPracownicy->resize(740, 440);
    fmPracownicy->setMinimumSize(740, 440);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Lista"), QString(), fmPracownicy)
        ->setCaptionVisible(false);
}

#include "moc_ufrEprPrcDlg.cpp"
