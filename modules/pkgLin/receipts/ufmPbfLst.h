// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPbfLst: the receipt lines of one document (MI_PBF), " · SPECYFIKACJA DOKUMENTU · ". Above the
// grid the document's code, date and contractor; a code field adds lines by product code or barcode
// (mode 1) or by the supplier's code (mode 2), F6 or the mode button switching between them; two
// side buttons start and clear the spreadsheet import. Zeroed (deleted) lines are hidden unless
// "ILOSC_ZEROWA" is set. Enter in the code field adds a line and keeps the window open.

#include "ufmLinieLst.h"

class QLineEdit;
class QToolButton;

class TfmPbfLst : public TfmLinieLst
{
    Q_OBJECT
public:
    TfmPbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPbfLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    bool Potwierdz() override;
    // "get_dew": FK_DEW, RABAT and RD_DKM_GRUPA of the document into values, 1; any other command
    // is refused with a message, 0.
    int ExecCmd(const QString &command, TAppMapa *values) override;

    void sbImportujProduktyClick();
    void sbUsunZaimportowaneClick();
    // The document's code, date and contractor; its group and the contractor's discount kept hidden.
    void WczytajOpisy();

    QLabel *laDokument = nullptr;
    QLabel *laData = nullptr;
    QLabel *laKontrahent = nullptr;
    QToolButton *sbImportujProdukty = nullptr;
    QToolButton *sbUsunZaimportowane = nullptr;
    QLineEdit *meRabat = nullptr;

private:
    void zbuduj();
};
