// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choosers the rows of a service order share: an activity of the order (the list of MI_SDZ over
// the order's activities, MI_SRWDZL) and a spare part (the parts list MI_PRDCZESCI over products).

class QWidget;

namespace mch {

// How the activity list is opened: positioned on an activity (none: 0 or less) and within the
// order's own transaction.
struct TWyborCzynnosci
{
    int zlecenie = 0;
    int biezaca = 0;
    bool zLokalizacja = false;
    bool wTransakcji = true;
};

// The chosen activity of the order; 0 or less when nothing was chosen.
int WybierzCzynnosc(const TWyborCzynnosci &wybor, QWidget *owner);
// The chosen active spare part; 0 or less when nothing was chosen.
int WybierzCzesc(QWidget *owner);

}   // namespace mch
