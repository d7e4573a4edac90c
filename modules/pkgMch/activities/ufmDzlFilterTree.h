// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDzlFilterTree: the tree left of the activity list. Its registers are "WSZYSTKIE" (1), the
// activities recommended for a failure (4, with ID_DZL_AWARIA), the kinds (2, fixed values; absent
// for a list of one kind, "awaria" left out with BEZ_AWARII = 1) and the activity groups (3). It
// filters nothing itself: the activity list reads its focused node at every refresh, and a double
// click asks that list to refresh.

#include "uxfmTreeListaBazowa.h"

#include <QPointer>

class TfmDzlFilterTree : public TxfmTreeListaBazowa
{
    Q_OBJECT

public:
    enum TEwidencja { ewWszystkie = 1, ewRodzaje = 2, ewGrupy = 3, ewZalecane = 4 };

    // The registers from the params (ID_DZL_AWARIA, RODZAJ, BEZ_AWARII). params must outlive the
    // frame (the base reads them again).
    TfmDzlFilterTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    // The frame-creating action's tree: no registers.
    TfmDzlFilterTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDzlFilterTree() override;

    // Refreshes the filtered list; nothing without one.
    void treeMainDblClick();

    // The failure activity whose recommended activities register 4 stands for; 0 without one.
    int IdAwarii() const { return m_awaria; }

    // The list the tree filters, set by that list.
    QPointer<TvynFrame> Lista;

private:
    void ulozFormularz();

    int m_awaria = 0;
};
