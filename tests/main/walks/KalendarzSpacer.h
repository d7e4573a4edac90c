// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The walks' hands on a calendar in the main window: the calendar of the current tab, the bar of a
// record, the double click that opens its form and the same refused for want of the right.
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufrMain.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uxfmKalendarzBazowy.h"

#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace program {

// The calendar in the main window's current tab (of that object name, when one is given).
inline TxfmKalendarzBazowy *kalendarzZakladki(TfrMain &okno, const QString &nazwa = QString())
{
    QTabWidget *taby = okno.cxPageControl1;
    return taby->count() > 0 ? taby->currentWidget()->findChild<TxfmKalendarzBazowy *>(nazwa) : nullptr;
}

// The bar of the record (of that register, when one is named); invalid when not shown.
inline vyn::widgets::SchedulerEventRef barKalendarza(const TxfmKalendarzBazowy &f, const QString &id,
                                                     const QString &ewidencja = QString())
{
    for (const vyn::widgets::SchedulerEventRef &z : f.agStorage->events()) {
        const TEwidencja *e = f.GetEwidencjaByEvent(z);
        if (e && (ewidencja.isEmpty() || e->Nazwa == ewidencja) && z.event()->id.toString() == id)
            return z;
    }
    return {};
}

inline void dwuklikNaBarze(TxfmKalendarzBazowy &f, const vyn::widgets::SchedulerEventRef &z)
{
    const QPoint srodek = f.schMain->eventRect(z).center();
    QTest::mouseClick(f.schMain, Qt::LeftButton, {}, srodek);
    QTest::mouseDClick(f.schMain, Qt::LeftButton, {}, srodek);
}

// The bar's double click by a user without the right to edit it: no form opens, the rights message
// is the only one shown.
inline void edycjaBaruOdmowiona(TxfmKalendarzBazowy &f, const vyn::widgets::SchedulerEventRef &z,
                                MessageRecorder &komunikaty)
{
    ModalDriver bezFormularza;
    QStringList pokazane;
    bezFormularza.then([&](QWidget *w) {
        pokazane << QString::fromLatin1(w->metaObject()->className());
        w->close();
    });
    komunikaty.clear();
    dwuklikNaBarze(f, z);
    EXPECT_EQ(pokazane, QStringList());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    bezFormularza.clear();
}

}   // namespace program
