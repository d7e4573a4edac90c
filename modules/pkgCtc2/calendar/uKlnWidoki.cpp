// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKlnWidoki.h"

#include "Scheduler.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kln {

namespace {
const char *const kWidoki[] = {"Dzienny", "Tygodniowy", "Wielotygodniowy", "Roczny", "Oś czasu", "Miesięczny"};
}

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
    WypelnijWidoki(pole);
    filtr->addWidget(pole);
    uklad->addWidget(paFilter);
    return filtr;
}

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

}   // namespace kln
