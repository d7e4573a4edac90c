// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks the print opener leaves in its caller's parameters: "1" when the user cancelled the choice
// of a template (the opener then answers the template left, the group's default), absent otherwise;
// "1" when the print went to a printer (a preview closed unprinted leaves it absent).

inline constexpr char kWyborSzablonuAnulowany[] = "_@WYBOR_SZABLONU_ANULOWANY";
inline constexpr char kWydrukowano[] = "_@WYDRUKOWANO";
