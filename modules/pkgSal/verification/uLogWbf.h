// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWbf: barcode verification of a sales document (WERYFIKACJA_BUFOR, MI_WBF). A verification
// runs on a back-end of its own: the login's buffer is emptied, the products scanned in the buffer
// list window are added by the database (P_WBF_DODAJ), and on confirmation the database compares
// the buffer with the document's lines (P_WBF_WERYFIKUJ, shown by V_WBF_NIEZGODNOSCI) and a
// history row with status 10 marks the document; closing the window without confirming rolls all of
// it back. Another login's buffer is never touched.

#include "uLog.h"

class LogWbf : public TLog
{
public:
    // The history status of a verified document.
    static constexpr int iSTATUS_WERYFIKACJI = 10;

    LogWbf();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Adding a buffer record runs the scanning loop with the given FK_LGW and FK_DEW.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The scanning loop for the parameters' FK_LGW and FK_DEW until "Zakończ"; 1.
    int Weryfikuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The whole verification of document id in its own transaction; 1 when confirmed, else 0
    // (-1 when the transaction could not start or commit).
    int RozpocznijWeryfikacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    int weryfikacja(TvynDbTech *dbt, bool &zatwierdz, int dokument, QWidget *owner);
    void zeskanowany(const QString &tekst, const TAppMapa &params);
};
