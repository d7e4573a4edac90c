// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tabbed frame controller as the main program keeps one: one tab per frame key, at most 10 tabs.

#include "uvynFrameController.h"

#include <QPointer>
#include <QTabWidget>

class TvynInterface;

class KontrolerZakladek : public TvynFrameController
{
public:
    KontrolerZakladek(TvynInterface *rejestr, QTabWidget *zakladki);

    bool NewFrame(TvynParametry *params) override;
    bool Activate(const QString &key) override;

    int aktywacje = 0;

private:
    TvynInterface *m_rejestr;
    QPointer<QTabWidget> m_zakladki;
};
