// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKlj: the logic of loyalty cards (KARTY_LOJALNOSCIOWE, MI_KLJ), keys from P_KLJ_ID. A number
// is held by one card only; a new card goes to a real contractor when the configuration asks for
// one, and a contractor holds at most the configured number of cards (inactive ones count). The
// undetermined and the retail contractor, an absent or non-numeric FK_KNT count as no real
// contractor; an empty or non-numeric limit means no limit. Settings and constants are read on
// every call. Slot 0 finds an active card by its number. The contractors' rights guard adding,
// editing and deleting.

#include "uLog.h"

#include <map>

class LogKlj : public TLog
{
public:
    LogKlj();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // With PLJ_KONTRAHENT_WYMAGANY "1" the contractor is chosen first (0 when that is cancelled), its
    // key put into the values unless they hold FK_KNT already; then the card editor for a new card.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // The number of cards of the contractor, active or not.
    int LiczbaKartKnt(int kontrahent) const;
    // The key of the active card of the number (blanks and control characters around it left out);
    // -201 an empty number, -202 no such card, -203 an inactive card. No message.
    int SprawdzKarte(const QString &numer) const;
    // Slot 0: SprawdzKarte of the parameters' NUMER.
    int SprawdzKlj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The number without blanks and control characters at either end.
    static QString NumerKarty(const QString &tekst);
    // The first card of exactly that number, every column; empty when there is none.
    static std::map<QString, QString> KartaONumerze(const QString &numer);
};
