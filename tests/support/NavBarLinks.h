// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every shown link of a group of the navigation bar, the group expanded first: the function gets
// the link's item and the widget a user clicks.

#include "NavBar.h"

#include <functional>

inline void pokazaneLinki(vyn::widgets::NavBar &pasek, int grupa, const std::function<void(int, QWidget *)> &f)
{
    pasek.setGroupExpanded(grupa, true);
    const QList<int> linki = pasek.links(grupa);
    for (int l = 0; l < linki.size(); ++l)
        if (QWidget *przycisk = pasek.linkWidget(grupa, l); przycisk && pasek.isLinkShown(grupa, l))
            f(linki[l], przycisk);
}
