/*
 * Defines the grid's destructor, which adds no cleanup steps.
 */
#include "uxPrintableGrid.h"

TxPrintableGrid::~TxPrintableGrid() = default;
