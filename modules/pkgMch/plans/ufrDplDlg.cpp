// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDplDlg.h"

// Gives the shared period dialog its object name and title; TfrOkresDlg does the rest.
TfrDplDlg::TfrDplDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrOkresDlg(wartosci, params, owner, {"frDplDlg", " ·WYBIERZ OKRES ·", false, false})
{}

TfrDplDlg::~TfrDplDlg() = default;

#include "moc_ufrDplDlg.cpp"
