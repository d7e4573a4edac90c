// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynLogOdbiorca.h"

TvynLogOdbiorca::~TvynLogOdbiorca() = default;
