// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrKolejkaKodow: the queue of the reader dialogs that process scanned codes one at a time. Codes
// wait in scanning order (rows 0, 1, ...); a job started for a row hands its result over through the
// keys "THREAD_RESULT_" + row and "THREAD_KOMUNIKAT_" + row of a map and sets "THREAD_ACTIVE" to "0"
// (a missing key counts as "1"); the dialog's tick collects the awaited row's result (Zbierz) and
// then takes the next row (Nastepny). Keys left by an earlier dialog are cleared when it is made.

#include "pkgXViews_export.h"

#include <QString>
#include <map>
#include <optional>

class PKGXVIEWS_EXPORT TxfrKolejkaKodow
{
public:
    using TMapa = std::map<QString, QString>;

    struct Wynik
    {
        int wiersz = 0;
        int kod = 0;
        QString komunikat;
    };

    enum class Krok { Czeka, Zamknij, Uruchom };

    explicit TxfrKolejkaKodow(TMapa &przekazanie);

    // The result of the awaited row when its job handed it over; the key is then removed.
    std::optional<Wynik> Zbierz();
    // With `wierszy` rows scanned: Czeka while a job runs or no row waits; otherwise the next row
    // becomes the current one: Zamknij for a closing code ("0", "00", "000000000": a whole number 0),
    // else Uruchom with THREAD_ACTIVE set to "1".
    Krok Nastepny(int wierszy, const QString &kodWiersza);
    bool CzekaWiersz(int wierszy) const { return m_biezacy < wierszy - 1; }
    // The job's hand-over of its row's result.
    static void Przekaz(TMapa &przekazanie, int wiersz, int wynik, const QString &komunikat);

    int Biezacy() const { return m_biezacy; }
    int Zebrane() const { return m_nastepny; }

private:
    TMapa &m_mapa;
    int m_biezacy = -1;
    int m_nastepny = 0;
};
