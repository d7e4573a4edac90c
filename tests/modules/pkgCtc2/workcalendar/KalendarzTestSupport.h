// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler frame of MI_KALENDARZ opened as its creator opens it, on a shown page of the
// main window's size, and its events read back as text.

#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "SzablonyTestSupport.h"
#include "ufmKalendarz.h"
#include "uvynInterface.h"

#include <QComboBox>
#include <QLabel>
#include <memory>

namespace kps_test {

class RamkaKalendarza : public Crm
{
protected:
    void SetUp() override
    {
        strona.resize(1200, 800);
        strona.show();
    }
    std::unique_ptr<TfmKalendarz> otworz(TAppMapa params, QWidget *rodzic = nullptr)
    {
        QWidget *host = rodzic ? rodzic : &strona;
        const int n = IDX("MI_KALENDARZ");
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        if (!AppIF->ListFrames.Exs(n))
            return {};
        std::unique_ptr<TfmKalendarz> f(qobject_cast<TfmKalendarz *>(AppIF->ListFrames.Val(n)(n, n, &params, host)));
        if (f) {
            f->resize(strona.size());
            f->show();
            f->schMain->grab();
        }
        return f;
    }
    // The frame's events as "caption|start|finish|allday", sorted.
    static QStringList zdarzenia(const TfmKalendarz &f)
    {
        QStringList t;
        for (const vyn::widgets::SchedulerEventRef &z : f.schMain->storage()->events()) {
            const vyn::widgets::SchedulerEvent *e = z.event();
            t << e->caption + u'|' + e->start.toString(Qt::ISODate) + u'|' + e->finish.toString(Qt::ISODate) + u'|'
                    + (e->allDay ? u'1' : u'0');
        }
        t.sort();
        return t;
    }
    QWidget strona;
};


}   // namespace kps_test
