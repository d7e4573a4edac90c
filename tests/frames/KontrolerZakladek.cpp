// SPDX-License-Identifier: GPL-3.0-or-later
#include "KontrolerZakladek.h"

#include "Convert.h"
#include "MessageBox.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QVBoxLayout>
#include <memory>

// Shows each frame on a tab page of its own and finds it again by key. NewFrame uses the frame
// passed in params or has the named creator make one, runs its events and stores it under
// FCN:MAIN_INDEX; Activate looks it up there, selects its page and refreshes it.
KontrolerZakladek::KontrolerZakladek(TvynInterface *rejestr, QTabWidget *zakladki)
    : m_rejestr(rejestr), m_zakladki(zakladki)
{
}

bool KontrolerZakladek::NewFrame(TvynParametry *params)
{
    if (Size() >= 10) {
        vyn::rtl::showMessage(QStringLiteral("Otwarto zbyt dużo zakładek."));
        return false;
    }
    // The unique_ptr frees the page if no frame comes about; the tab widget takes it over only at
    // addTab.
    auto arkusz = std::make_unique<QWidget>();
    params->Obiekty.Ins(QStringLiteral("FCR:FRAME_OWNER"), arkusz.get());
    auto *ramka = qobject_cast<TvynFrame *>(params->Obiekty.Val(QStringLiteral("FRAME")));
    if (!ramka) {
        params->Ins(QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1"));
        m_rejestr->Exe(vyn::rtl::VarToStr(params->Val(QStringLiteral("FCN:FRAME_CREATOR_NAME"))), params);
        ramka = qobject_cast<TvynFrame *>(params->Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME")));
    }
    if (!ramka)
        return false;
    ramka->AfterCreate();
    auto *uklad = new QVBoxLayout(arkusz.get());
    uklad->setContentsMargins(0, 0, 0, 0);
    // This makes the page the frame's parent, which Activate uses to find the tab.
    uklad->addWidget(ramka);
    ramka->BeforeShow();
    ramka->OnShow();
    const QString klucz = vyn::rtl::VarToStr(params->Val(QStringLiteral("FCN:MAIN_INDEX")));
    arkusz->setObjectName(klucz);
    m_zakladki->setCurrentIndex(m_zakladki->addTab(arkusz.release(), ramka->getTitle()));
    Ins(klucz, ramka);
    return true;
}

bool KontrolerZakladek::Activate(const QString &key)
{
    if (!Exs(key))
        return false;
    TvynFrame *ramka = Val();
    m_zakladki->setCurrentWidget(ramka->parentWidget());
    ++aktywacje;
    ramka->Refresh(0);
    return true;
}
