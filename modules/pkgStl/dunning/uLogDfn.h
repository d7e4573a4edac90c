// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDfn: the logic of dunning documents (DOKUMENTY_FINANSE, MI_DFN): payment reminders ("PON") and
// interest notes ("NOT") of one contractor, keys from G_DFN_ID. The database writes a document's
// positions and sums when its header is inserted; adding shows them for confirmation in the same
// transaction of its own and keeps the document only when they are confirmed. Approving reads the
// header under a row lock, sets its status and, for an interest note, lets the database create the
// note's receivable and opens it, all in one transaction. Editing a stored document shows its
// positions; its header is never edited. Slot 0 approves the document of parameter DFN_ID, slot 1
// prints the document of the record id. Rights: UPR_FNN_DKM. Statutory interest is refused while no
// period of the statutory rates covers the issue date, rather than charged at nothing.

#include "uLog.h"

#include <QDate>

class LogDfn : public TLog
{
public:
    static constexpr int iBRAK_KONTRAHENTA = -901;
    static constexpr int iBRAK_DOKUMENTU = -902;
    static constexpr int iBLAD_ROZRACHUNKU = -903;
    static constexpr int iZATWIERDZONY = -904;
    static constexpr int iBRAK_ROZRACHUNKOW = -905;
    static constexpr int iBRAK_ODSETEK_USTAWOWYCH = -906;

    LogDfn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The headers' and positions' records, the receivables' records and the note's procedure.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // Whether a statutory interest period covers the day.
    static bool StawkaUstawowaNaDzien(const QDate &dzien);
    // The approval itself, inside the transaction ZatwierdzDokument opened.
    int Zatwierdz(const QString &id, QWidget *owner);

private:
    int ZatwierdzDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DrukujDfn(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The positions of document id in the list window of the identifier with the params.
    int pokazPozycje(int lista, const QString &id, TAppMapa &params, QWidget *owner);
};
