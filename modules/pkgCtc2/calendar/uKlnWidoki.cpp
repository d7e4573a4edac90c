// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKlnWidoki.h"

#include "Convert.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "uAppInterface.h"
#include "uAppPainter.h"
#include "uKlnZegar.h"
#include "uLog.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kln {

namespace {
// The order is a contract: PozycjaWidoku and UstawWidok use these positions as plain numbers, and
// kWidokMiesieczny must stay the index of "Miesięczny".
const char *const kWidoki[] = {"Dzienny", "Tygodniowy", "Wielotygodniowy", "Roczny", "Oś czasu", "Miesięczny"};
constexpr int kKrokiDnia[] = {60, 30, 15, 10, 6, 5};
}   // namespace

void WypelnijWidoki(QComboBox *pole)
{
    for (const char *widok : kWidoki)
        pole->addItem(QString::fromUtf8(widok));
}

QHBoxLayout *PasekWidoku(QWidget *ramka, QVBoxLayout *uklad, QComboBox *&pole)
{
    auto *paFilter = new QWidget(ramka);
    paFilter->setObjectName(QStringLiteral("paFilter"));
    auto *filtr = new QHBoxLayout(paFilter);
    filtr->setContentsMargins(2, 2, 2, 2);
    filtr->addWidget(new QLabel(QStringLiteral("Widok"), paFilter));
    pole = new QComboBox(paFilter);
    pole->setObjectName(QStringLiteral("cbWidok"));
    // Filled before the caller gets the box, so the index change from none to 0 on the first item
    // reaches no handler of the frame.
    WypelnijWidoki(pole);
    filtr->addWidget(pole);
    uklad->addWidget(paFilter);
    return filtr;
}

// Never gives kWidokMiesieczny: the month is a selection of days and no view of its own, so a
// month shown in the week view reads as 1. A caller that needs the box on the month has to set it
// itself, as WidokMiesieczny does.
int PozycjaWidoku(vyn::widgets::SchedulerView widok)
{
    using vyn::widgets::SchedulerView;
    switch (widok) {
    case SchedulerView::Day: return 0;
    case SchedulerView::Week: return 1;
    case SchedulerView::MultiWeek: return 2;
    case SchedulerView::Year: return 3;
    case SchedulerView::TimeLine: return 4;
    }
    return 1;
}

void UstawWidok(vyn::widgets::Scheduler *sch, QComboBox *pole, int pozycja, const QDate &dzien)
{
    using vyn::widgets::SchedulerView;
    switch (pozycja) {
    case 0:
        sch->setActiveView(SchedulerView::Day);
        // Today comes from Teraz, so a clock set with UstawZegar moves the day view too.
        sch->goToDate(Teraz().date());
        break;
    case 1: sch->setActiveView(SchedulerView::Week); break;
    case 2: sch->setActiveView(SchedulerView::MultiWeek); break;
    case 3: sch->setActiveView(SchedulerView::Year); break;
    case 4: sch->setActiveView(SchedulerView::TimeLine); break;
    case kWidokMiesieczny: WidokMiesieczny(sch, pole, dzien); break;
    default: break;
    }
}

void WidokMiesieczny(vyn::widgets::Scheduler *sch, QComboBox *pole, const QDate &dzien)
{
    using vyn::widgets::SchedulerView;
    const SchedulerView widok = sch->activeView();
    // Only these two views are changed; from the others the days are selected in the view that is
    // active.
    if (widok == SchedulerView::Year || widok == SchedulerView::TimeLine)
        sch->setActiveView(SchedulerView::Week);
    // The last day is found from the first of the next month, which copes with months of any
    // length: for 15 February 2024 the selection runs from 1 February to 1 March less a day, 29
    // February.
    const QDate pierwszy(dzien.year(), dzien.month(), 1);
    sch->selectDays(pierwszy, pierwszy.addMonths(1).addDays(-1), false);
    // The box is set silently until the function ends. A handler of its index change that calls
    // UstawWidok would otherwise come straight back here.
    const QSignalBlocker cisza(pole);
    pole->setCurrentIndex(kWidokMiesieczny);
}

bool PokazDzien(vyn::widgets::Scheduler *sch)
{
    // The scheduler keeps the result of its last hit test, so this has to be called while that
    // click is still the latest one.
    const vyn::widgets::SchedulerHit &hit = sch->activeHitTest();
    if (!hit.atTimeCell())
        return false;
    sch->goToDate(hit.time.date(), vyn::widgets::SchedulerGoToMode::Day);
    return true;
}

QToolButton *Przycisk(QWidget *rodzic, QHBoxLayout *uklad, const char *nazwa, const char *podpis,
                      const char *podpowiedz)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    uklad->addWidget(b);
    return b;
}

int DodajZdarzenie(QWidget *ramka, vyn::widgets::Scheduler *sch, bool calodzienne)
{
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_KLN")) : nullptr;
    if (!log)
        return 0;
    const QDateTime od = sch->selectionStart();
    // A start at midnight is taken as a choice of whole days, also in the day view; any other
    // start there is a time cell.
    const bool komorka = sch->activeView() == vyn::widgets::SchedulerView::Day && od.time() != QTime(0, 0);
    // A cell chosen outside the selected days stands for its own day.
    const QDate ostatni = std::max(sch->selectedLastDay(), od.date());
    // The end is exclusive. A cell at 10:00 with a scale of 30 ends at 10:30; the days from 3 to 5
    // May end on 6 May at 00:00, so the last day is covered whole.
    const QDateTime doKonca =
        komorka ? od.addSecs(60 * sch->dayTimeScale()) : QDateTime(ostatni.addDays(1), QTime(0, 0));
    TAppMapa params{{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
                    {QStringLiteral("ALL_DAY_EVENT"), calodzienne ? QStringLiteral("1") : QStringLiteral("0")}};
    TAppMapa wartosci{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateTimeToStr(od)},
                      {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateTimeToStr(doKonca)}};
    return log->Dodaj(&params, &wartosci, ramka);
}

// The entries keep their own copy of `dodaj` but only the pointer `sch`, so the scheduler must
// live as long as the menu can be used. With `ramka` as their context, the connections end when
// the frame is destroyed.
QMenu *MenuLinijki(QWidget *ramka, vyn::widgets::Scheduler *sch, const std::function<void(bool)> &dodaj)
{
    QMenu *menu = TAppPainter::NoweMenu(ramka, QStringLiteral("pmDayView"));
    menu->addAction(QStringLiteral("Dodaj zdarzenie"), ramka, [dodaj] { dodaj(false); });
    menu->addAction(QStringLiteral("Dodaj zdarzenie całodzienne"), ramka, [dodaj] { dodaj(true); });
    menu->addSeparator();
    // The chosen step also sets the length of an event that DodajZdarzenie adds from a time cell,
    // as it reads the same scale.
    for (const int krok : kKrokiDnia)
        menu->addAction(QString::number(krok) + QStringLiteral(" minut "), ramka,
                        [sch, krok] { sch->setDayTimeScale(krok); });
    sch->setTimeRulerMenu(menu);
    return menu;
}

}   // namespace kln
