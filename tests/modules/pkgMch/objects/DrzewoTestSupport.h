// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the nodes of a filter tree by their texts.

#include "TreeList.h"

#include <QString>

namespace drzewo_test {

// The node of a register (by the start of its caption) or of its child (by its text); null when none.
inline vyn::widgets::TreeListNode *wezel(const vyn::widgets::TreeList *t, const QString &ewidencja,
                                         const QString &dziecko = {})
{
    for (int i = 0; i < t->topLevelCount(); ++i) {
        vyn::widgets::TreeListNode *e = t->topLevelNode(i);
        if (!t->displayText(e, 0).startsWith(ewidencja))
            continue;
        if (dziecko.isEmpty())
            return e;
        for (int j = 0; j < e->childCount(); ++j)
            if (t->displayText(e->child(j), 0) == dziecko)
                return e->child(j);
    }
    return nullptr;
}

}   // namespace drzewo_test
