// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lists' grid printing shares: the printing right, the action "PRINT_GRID" over a grid
// component, and the grid made ready for paper and put back as the lists show it.

#include <QString>

class QObject;

namespace vyn::widgets {
class GridTableView;
}

namespace vyn::views {

// The right "UPR_QVR_LST" of "UPRAWNIENIA_MODULY".
bool PrawoDrukowania();

// Runs "PRINT_GRID" with "TYT", "PRINTING_ENABLED" and the object "COMPONENT".
void DrukujKomponent(QObject *component, const QString &title);

// Prepares a table view for paper: the notes column "Uwagi" (150 pixels, no field) when asked,
// the five shared styles white, grid lines both ways and cell auto height. Leaving puts it back,
// whatever the print did: the styles' design colours, vertical lines only, the cell height of
// "Zawijaj tekst", and no notes column.
class SiatkaDoDruku
{
public:
    SiatkaDoDruku(vyn::widgets::GridTableView *view, bool wrapText, bool notes);
    ~SiatkaDoDruku();
    SiatkaDoDruku(const SiatkaDoDruku &) = delete;
    SiatkaDoDruku &operator=(const SiatkaDoDruku &) = delete;

private:
    vyn::widgets::GridTableView *m_widok;
    bool m_zawijaj;
};

}   // namespace vyn::views
