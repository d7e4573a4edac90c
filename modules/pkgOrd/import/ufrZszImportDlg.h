// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszImportDlg (DI_ZSZIMP): adds items to the customer order "DEW_ID" from a sheet of an .xls
// workbook. The six item fields are bound to the sheet's columns by hand or from a profile of
// "profile_importu_zo.ini". "Importuj" checks every row first: while any row is refused nothing is
// added, each refused row is listed with its sheet row number in the log and the dialog stays open;
// otherwise every row becomes an item through P_ZSZ_DODAJ in one transaction, which a refused row
// rolls back (the message names that row), and the dialog tells the count and closes with 1.

#include "uxfrDialog.h"

class QPlainTextEdit;
class QPushButton;
class TvynImportArkusza;

class TfrZszImportDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrZszImportDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZszImportDlg() override;

    void AfterCreate() override;
    void btZatwierdzClick() override;
    void sbSprawdzClick();

    // The items added (0 when only checking); -1 with a binding missing, -2 when a row was refused
    // by the checks, -3 when the procedure refused a row or the import failed (nothing added).
    int Importuj(bool zapis);

    TvynImportArkusza *Arkusz = nullptr;
    QPlainTextEdit *meLog = nullptr;
    QPushButton *sbSprawdz = nullptr;

private:
    void zbudujUklad();
    void dopisz(const QString &linia);
};
