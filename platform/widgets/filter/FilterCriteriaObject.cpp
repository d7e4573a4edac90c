// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilterCriteriaObject.h"

#include <utility>

namespace vyn::widgets {

// Takes over a criteria list by move and gives it to a QObject, whose parent may own it.
FilterCriteriaObject::FilterCriteriaObject(FilterItemList criteria, QObject *parent)
    : QObject(parent),
      criteria(std::move(criteria))
{}

FilterCriteriaObject::~FilterCriteriaObject() = default;

}   // namespace vyn::widgets
