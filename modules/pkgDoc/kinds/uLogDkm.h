// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDkm: the logic of document kinds (MI_DKM, table DOKUMENTY). It checks a kind before it is saved,
// chiefly the numbering format, whose tokens are tested without regard to case:
//     %S signature, %N number (%N5: padded to 5 digits), %R/%r year, %M/%m month, %D/%d day,
//     %G warehouse signature (dropped with the separator before it when the warehouse has none).
// Every format needs %N, %S and %R; monthly numbering also %M, daily %M and %D, separate numbering
// per warehouse %G. A save refused by the unique key of the signature (another workstation saved the
// same one after the check) shows the check's message. Only trade kinds that are not automatic (and not "PA") can be cloned.

#include "uLog.h"

class LogDkm : public TLog
{
public:
    static constexpr int iNUMER_STARTOWY = -10301;
    static constexpr int iBRAK_ROKU = -10302;
    static constexpr int iBRAK_MIESIACA = -10303;
    static constexpr int iBRAK_DNIA = -10304;
    static constexpr int iBRAK_NUMERU = -10305;
    static constexpr int iBRAK_SYGNATURY = -10306;
    static constexpr int iBRAK_MAGAZYNU = -10307;
    static constexpr int iSYGNATURA_ZAJETA = -10308;

    LogDkm();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // 1 when the kind may be saved; otherwise the first failing check's code (shown), `pole` naming
    // its column. A delete is never checked. A starting number or a numbering period that is not an
    // integer fails with iNUMER_STARTOWY.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The edit form of a new kind prefilled from kind id (values the caller put in `wartosci` win),
    // without a code; 0 without a form for a kind that may not be cloned.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Copies the columns of record `klucz` of the table registered at `identyfikator` into the
    // values (keeping those present unless `nadpisz`), then drops ID and SYSTEMOWY; always 1.
    int WypelnijValues(int klucz, int identyfikator, TAppMapa *wartosci, bool nadpisz);

private:
    bool klonowalny(int id) const;
};
