// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPbfImpDlg (DI_PBF_IMP): reads one sheet of a spreadsheet file into staging lines of receipt
// lines (PRZYCHODY_BUFOR_IMPORT) for the logged-in user and the current login, one per sheet row
// with STATUS -1, the eight fields bound to the sheet's columns by hand or from a profile of
// "profile_importu.ini". "Importuj" writes all rows in one transaction and closes with 1; without a
// file, or when a row is refused (nothing written), it says so and the dialog stays open.

#include "uxfrDialog.h"

class TvynImportArkusza;

class TfrPbfImpDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrPbfImpDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPbfImpDlg() override;

    void AfterCreate() override;
    void btZatwierdzClick() override;

    // The rows written (0 for a sheet without data rows); -1 without a file, -2 when a row was
    // refused and the import rolled back (each with its message).
    int Importuj();

    TvynImportArkusza *Arkusz = nullptr;

private:
    void zbudujUklad();
};
