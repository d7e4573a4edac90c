// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKnt: the contractors (KONTRAHENCI, MI_KNT). A new or cloned contractor is first inserted as a
// nearly empty row in a transaction of its own, which the edit form then edits together with the
// lists on its tabs (addresses, contact persons, bank accounts, prices, group memberships, customer
// product names): the transaction is committed when the form is confirmed and rolled back
// otherwise, so a cancelled form leaves nothing behind. A system contractor is never edited.
// The web password HASLO is stored as its digest (AppLog::GetMd5), never in the clear. The price
// list alone may be set on any contractor through its own slot (the firm's settings set the retail
// customer's so).

#include "uLog.h"

class LogKnt : public TLog
{
public:
    // Slot 0: the export of a contractor, which does nothing here.
    static constexpr int sEksportujKontrahenta = 0;   // sloty::knt::kEksportujKontrahenta

    LogKnt();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The tax-number prefix of a foreign contractor (-901), a unique code (-903), the question on a
    // duplicate tax number (0 on "Nie") and a discount below 100 (0); always 1 for a deletion.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj) override;
    // The form of the new row, edited in its transaction: the form's result, or the failed insert's.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // -902 for a system contractor or a row that is gone; otherwise the form in its transaction.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A contractor the user sees but may not change opens to be read.
    // The multi-record form of MI_KNT_, opened with the number of MI_KNT; no transaction of its own.
    int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A new row in the source's groups, the form loading the source and saving it as the new row.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The contractor's records and those of the lists on its form; a record not built is skipped.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The placeholder row (ILOSC_KOPII_DOKUMENTOW "1" only): its key, or the insert's refusal.
    int WstawNowyRekord();
    // The prefix, a blank and the number, both trimmed; mode 1 drops the hyphens of the number.
    static QString FormatNip(const QString &przedrostek, const QString &numer, int tryb);
    int EksportujKontrahenta(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // FK_CNN of the parameters written into contractor id under the contractors' edit right; -905
    // for a price list that does not exist, -1 for a contractor that does not.
    int UstawCennik(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The edit opener of MI_KNT on the row, in the transaction; its result.
    int formularz(int kontrahent, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // HASLO of the values as it is to be stored: the stored digest kept, a new password digested,
    // an empty one none. False (after a message) when no digest can be made: nothing is saved then.
    bool skrotHasla(const QString &pk, TAppMapa *wartosci) const;
};
