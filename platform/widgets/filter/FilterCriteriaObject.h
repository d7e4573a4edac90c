// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filter criteria as an object, for handing them through a parameter map's objects (e.g. to the
// action that turns a grid filter into an SQL condition).

#include "FilterCriteria.h"
#include "vynwidgets_export.h"

#include <QObject>

namespace vyn::widgets {

class VYNWIDGETS_EXPORT FilterCriteriaObject : public QObject
{
    Q_OBJECT
public:
    explicit FilterCriteriaObject(FilterItemList criteria = {}, QObject *parent = nullptr);
    ~FilterCriteriaObject() override;

    FilterItemList criteria;
};

}   // namespace vyn::widgets
