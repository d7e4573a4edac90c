// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMcnLst.h"

#include "uFtrSloty.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uxfmKolumny.h"
#include "MessageBox.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

// Shows modifier rows in a multi-select grid and applies one amount to the selection. Both
// constructors end in zbuduj, which sets up the columns and the update button; AfterCreate then
// lets the base class finish before it hides the row commands. A click on the button takes the
// selected keys through the amount dialog to the MI_MCN logic object, and a positive result
// reloads the grid.
TfmMcnLst::TfmMcnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMcnLst::TfmMcnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMcnLst::~TfmMcnLst() = default;

void TfmMcnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMcnLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"CNN_KOD", 100},
                  {"CENA_BAZOWA", 100, true, true, "cxerKwota", "0.00"},
                  {"WLT_KOD", 40},
                  {"KWOTA", 100, true, true, "cxerKwota", "0.00"},
                  {"CENA", 100, true, true, "cxerKwota", "0.00"}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    tvMain->setMultiSelect(true);
    sbAktualizuj = new QToolButton(paButtons);
    sbAktualizuj->setObjectName(QStringLiteral("sbAktualizuj"));
    sbAktualizuj->setToolTip(QStringLiteral("Aktualizacja wartości modyfikatora dla zaznaczonych rekordów"));
    sbAktualizuj->setAutoRaise(true);
    sbAktualizuj->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // Position 0 puts the button ahead of those already in the panel. If the panel's layout is not
    // a QBoxLayout the cast gives null and the button is left outside the layout.
    if (auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout()))
        uklad->insertWidget(0, sbAktualizuj);
    connect(sbAktualizuj, &QToolButton::clicked, this, [this] { sbAktualizujClick(); });
}

void TfmMcnLst::AfterCreate()
{
    TxfmListaZalezna::AfterCreate();
    // Done after the base step, so that any visibility the base sets there cannot bring these
    // buttons back.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
    for (QAction *a : {miDodajRekord, miKlonujRekord, miUsunRekord})
        a->setVisible(false);
}

void TfmMcnLst::sbAktualizujClick()
{
    // The keys are taken before the dialog opens, so the amount goes to the rows selected at the
    // moment of the click.
    const QString lista = GetSelectedIdList(QStringLiteral("ID"));
    const int n = IDX("MI_MCN");
    if (lista.isEmpty() || !AppIF || !AppIF->Dialogs.Val(IDX("DI_KWOTA")))
        return;
    // The dialog reads its starting amount from this map and leaves the confirmed one in it, under
    // the same KWOTA key.
    TAppMapa wartosci{{QStringLiteral("KWOTA"), QStringLiteral("0")}};
    TAppMapa parametry;
    if (AppIF->Dialogs.Val(IDX("DI_KWOTA"))(&wartosci, &parametry, this) < 1)
        return;
    // All keys travel in one ID_LIST, so three selected rows make one operation with one amount,
    // not three operations.
    TAppMapa params{{QStringLiteral("ID_LIST"), lista},
                    {QStringLiteral("KWOTA"), AppLog::vynValue(&wartosci, QStringLiteral("KWOTA"))}};
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(n, sloty::mcn::kAktualizujModyfikator, &params, this, 0, &wynik) > 0)
        Refresh(0);
}

bool TfmMcnLst::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stxTytul && event->type() == QEvent::MouseButtonDblClick) {
        vyn::rtl::showMessage(GetSelectedIdList(QStringLiteral("ID")));
        // Returning true consumes the double click; other events go on to the base filter.
        return true;
    }
    return TxfmListaZalezna::eventFilter(watched, event);
}
