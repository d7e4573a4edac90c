// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWait: the small borderless stay-on-top window with a running bar that code shows while it
// works (TAppInterface::Czekaj). One instance lives in AppIF. The bar runs only while the caller
// lets the event loop run.

#include "pkgAppBase_export.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class PKGAPPBASE_EXPORT TfrWait : public QWidget
{
    Q_OBJECT

public:
    // The bar fills to this position and starts again.
    static constexpr int iKROKI_PASKA = 12;
    static constexpr int iSZEROKOSC = 141;

    explicit TfrWait(QWidget *owner = nullptr);
    ~TfrWait() override;

    // Places the title in the middle of the window.
    void WysrodkujTytul();
    // Kept for callers; the window shows no animation file.
    void UstawPlikAnimacji(const QString &plik);
    // With "Anuluj" below the bar (work that can be cancelled), or without.
    void UstawAnulowanie(bool pokaz);

    QWidget *paTytul = nullptr;
    QLabel *stxTytul = nullptr;
    QProgressBar *acpWait = nullptr;
    QTimer *tmrWait = nullptr;
    QPushButton *btAnuluj = nullptr;   // hidden unless the work can be cancelled

public Q_SLOTS:
    void tmrWaitTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormShow();
    void FormHide();
};
