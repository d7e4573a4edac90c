// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWait.h"

#include "ufrElementy.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kWysokoscWait = 70;
constexpr int kZAnulowaniem = 100;
}   // namespace

TfrWait::TfrWait(QWidget *owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frWait"));
    vyn::okno::UstawCzcionke(this);
    setWindowTitle(QStringLiteral("Proszę czekać..."));
    setFixedSize(iSZEROKOSC, kWysokoscWait);

    QFrame *panel = vyn::okno::Pasek(this, QStringLiteral("paTytul"), QRect(0, 0, iSZEROKOSC, kWysokoscWait));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setStyleSheet(QStringLiteral("QFrame#paTytul { background-color: rgb(223,220,215); }"));
    paTytul = panel;

    stxTytul = vyn::okno::Tytul(paTytul, QStringLiteral(" · POBIERAM DANE... · "));
    stxTytul->adjustSize();
    stxTytul->move(0, 8);

    acpWait = new QProgressBar(paTytul);
    acpWait->setObjectName(QStringLiteral("acpWait"));
    acpWait->setGeometry(42, 30, 68, 18);
    acpWait->setRange(0, 100);
    acpWait->setTextVisible(false);
    acpWait->setEnabled(false);

    btAnuluj = new QPushButton(QStringLiteral("Anuluj"), paTytul);
    btAnuluj->setObjectName(QStringLiteral("btAnuluj"));
    btAnuluj->setGeometry(33, kWysokoscWait - 2, 75, 24);
    btAnuluj->hide();

    tmrWait = new QTimer(this);
    tmrWait->setObjectName(QStringLiteral("tmrWait"));
    tmrWait->setInterval(100);
    connect(tmrWait, &QTimer::timeout, this, &TfrWait::tmrWaitTimer);
}

TfrWait::~TfrWait() = default;

void TfrWait::WysrodkujTytul()
{
    // A title wider than the window widens it, so that it is read whole.
    stxTytul->adjustSize();
    const int szerokosc = qMax(iSZEROKOSC, stxTytul->width() + 10);
    if (szerokosc != width()) {
        setFixedWidth(szerokosc);
        paTytul->resize(szerokosc, paTytul->height());
        acpWait->move((szerokosc - acpWait->width()) / 2, acpWait->y());
        btAnuluj->move((szerokosc - btAnuluj->width()) / 2, btAnuluj->y());
    }
    stxTytul->move(qMax(0, paTytul->width() - stxTytul->width()) / 2, stxTytul->y());
}

void TfrWait::UstawPlikAnimacji(const QString &)
{}

void TfrWait::UstawAnulowanie(bool pokaz)
{
    const int wysokosc = pokaz ? kZAnulowaniem : kWysokoscWait;
    setFixedHeight(wysokosc);
    paTytul->resize(paTytul->width(), wysokosc);
    btAnuluj->setEnabled(true);
    btAnuluj->setVisible(pokaz);
}

void TfrWait::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrWait::hideEvent(QHideEvent *event)
{
    FormHide();
    QWidget::hideEvent(event);
}

void TfrWait::FormShow()
{
    // In the middle of the main window, or of the screen when there is none.
    const QWidget *main = QApplication::activeWindow();
    const QRect obszar =
        main && main != this ? main->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (obszar.isValid())
        move(obszar.center() - rect().center());
    WysrodkujTytul();
    acpWait->setValue(0);
    tmrWait->start();
}

void TfrWait::FormHide()
{
    tmrWait->stop();
}

void TfrWait::tmrWaitTimer()
{
    acpWait->setValue(acpWait->value() == iKROKI_PASKA ? 0 : acpWait->value() + 1);
}
