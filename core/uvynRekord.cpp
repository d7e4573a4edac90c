// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynRekord.h"

// Copies a field map into a QObject that object maps can carry.
TvynRekord::TvynRekord(const TvynMap<QVariant> &rekord) : Rekord(rekord)
{}

TvynRekord::~TvynRekord() = default;
