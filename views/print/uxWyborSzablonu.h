// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark the print opener leaves in its caller's parameters: "1" when the user cancelled the choice
// of a template (the opener then answers the template left, the group's default), absent otherwise.

inline constexpr char kWyborSzablonuAnulowany[] = "_@WYBOR_SZABLONU_ANULOWANY";
