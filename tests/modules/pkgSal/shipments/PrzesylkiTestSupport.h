// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shipments on the test program's database: the number pools set on the configuration row, a
// drawing made in a transaction of a connection of the test's own (another workstation), a sales
// document of a payment method.

#include "SalTestSupport.h"

#include "AppIFZastepca.h"
#include "Identifiers.h"

#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QString>
#include <utility>
#include <vector>

namespace przesylki_test {

using namespace sal_test;

// The valid number of method 1 of the examples and its pool: 17 digits, the ninth "3".
inline const QString kNumerPaczki = QStringLiteral("00123456783123456787");
constexpr qint64 kPulaPaczekOd = 10000000300000000;
constexpr qint64 kPulaPobraniaOd = 10000000500000000;

// The pool of the method: its start, end and next number.
inline void pula(int sposob, qint64 od, qint64 do_, qint64 nastepny)
{
    const QString pole = sposob == 1 ? QStringLiteral("WYS_NUMER") : QStringLiteral("WYS_NUMERPOB");
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET %1_OD = %2, %1_DO = %3, %1 = %4 WHERE ID = 1")
                .arg(pole)
                .arg(od)
                .arg(do_)
                .arg(nastepny));
}

// Both pools of ten numbers from their starts.
inline void pulePoDziesiec()
{
    pula(1, kPulaPaczekOd, kPulaPaczekOd + 9, kPulaPaczekOd);
    pula(2, kPulaPobraniaOd, kPulaPobraniaOd + 9, kPulaPobraniaOd);
}

inline qint64 nastepnyZPuli(int sposob)
{
    return wartoscZBazy(QStringLiteral("SELECT %1 FROM KONFIGURACJA WHERE ID = 1")
                            .arg(sposob == 1 ? QStringLiteral("WYS_NUMER") : QStringLiteral("WYS_NUMERPOB")))
        .toLongLong();
}

// A procedure's PO_WYNIK and PO_NUMER, run in the given transaction.
inline std::pair<int, QString> wywolaj(vyn::fb::FbAttachment &db, vyn::fb::FbTransaction &tr, const QString &sql)
{
    vyn::fb::FbStatement st(db);
    if (!st.prepare(tr, sql) || !st.execute(tr))
        return {-99999, st.lastError().toString()};
    return {st.value(st.columnIndex(QStringLiteral("PO_WYNIK"))).toInt(),
            st.text(st.columnIndex(QStringLiteral("PO_NUMER")))};
}

// A sales document of the payment method (a new one bound to the shipping method, 0 none) for a
// contractor of its own with an address; its gross value set as the given amount.
struct Dokument
{
    int id = 0;
    int kontrahent = 0;
};

inline Dokument dokumentSprzedazy(int sposobWysylki, const char *brutto)
{
    Dokument d;
    d.kontrahent = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, ADRES, KOD_POCZTOWY, MIASTO, TEL) VALUES "
                           "(%1, 'PRZ%1', 'Odbiorca %1', 'Polna 1', '00-950', 'Warszawa', '500600700')")
                .arg(d.kontrahent));
    const int szp = klucz("G_SZP_ID");
    wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, FK_SWS) VALUES (%1, 'PRZ%1', 'Płatność %1', "
                           "%2)")
                .arg(szp)
                .arg(sposobWysylki > 0 ? QString::number(sposobWysylki) : QStringLiteral("NULL")));
    d.id = dokument("FA", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1, FK_SZP = %2, RD_WARTOSC_WALUTA_SYSTEMOWA = %3 "
                           "WHERE ID = %4")
                .arg(d.kontrahent)
                .arg(szp)
                .arg(QLatin1String(brutto))
                .arg(d.id));
    return d;
}

// The print openers of the orders plug-in replaced: each print noted.
struct WydrukiNagrywajace
{
    struct Druk
    {
        const char *wydruk;
        int id;
        int sql;
        QString tytul;
    };
    TPrintOpener nagrywaj(const char *wydruk)
    {
        return [this, wydruk](int id, int sql, const QString &tytul, QWidget *, TAppMapa *, TAppMapa *) {
            druki.push_back({wydruk, id, sql, tytul});
            return 1;
        };
    }
    std::vector<Druk> druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> wysylki{AppIF->Prints, IDX("PI_DEWZOWYS"), nagrywaj("PI_DEWZOWYS")};
    Zastepca<decltype(AppIF->Prints), TPrintOpener> pobrania{AppIF->Prints, IDX("PI_DEWZOPOB"),
                                                             nagrywaj("PI_DEWZOPOB")};
    Zastepca<decltype(AppIF->Prints), TPrintOpener> wplaty{AppIF->Prints, IDX("PI_PRZWPLATA"),
                                                           nagrywaj("PI_PRZWPLATA")};
};

}   // namespace przesylki_test
