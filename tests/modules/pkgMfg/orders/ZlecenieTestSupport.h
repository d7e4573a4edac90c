// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Production orders, serial numbers and items written directly for the order and item logic's tests,
// and the ordered serial numbers' view under its real name while its writer has not come.

#include "MfgTestSupport.h"

#include "uLog.h"

#include <functional>
#include <utility>
#include <vector>

namespace mfg_test {

// The edit form of an identifier replaced while the test runs: it records its calls ("edycja 12",
// "nowy 0") and the maps it was given, and answers through `odpowiedz` (7 when none is given).
class FormaZapis
{
public:
    using Odpowiedz = std::function<int(const QString &id, TAppMapa *wartosci)>;
    explicit FormaZapis(int identyfikator, Odpowiedz odpowiedz = {})
        : m_identyfikator(identyfikator),
          m_poprzednia(AppIF->Edits.Val(identyfikator))
    {
        AppIF->Edits.InsOvr(
            identyfikator, [this, odpowiedz](int, bool edycja, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) {
                wywolania << QStringLiteral("%1 %2").arg(edycja ? "edycja" : "nowy", id);
                wartosci = w ? *w : TAppMapa();
                params = p ? *p : TAppMapa();
                return odpowiedz ? odpowiedz(id, w) : 7;
            });
    }
    ~FormaZapis() { AppIF->Edits.InsOvr(m_identyfikator, m_poprzednia); }
    FormaZapis(const FormaZapis &) = delete;
    FormaZapis &operator=(const FormaZapis &) = delete;

    QStringList wywolania;
    TAppMapa wartosci, params;

private:
    int m_identyfikator;
    TEditFormOpener m_poprzednia;
};

inline int rodzajZpr()
{
    return liczba(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'"));
}

inline int zlecenie(const QString &kod, int status, const QString &numer = QStringLiteral("NULL"))
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                           "NUMER_WEWNETRZNY) VALUES (%1, 1, %2, 1, '%3', %4, %5)")
                .arg(id)
                .arg(rodzajZpr())
                .arg(kod)
                .arg(status)
                .arg(numer));
    return id;
}

inline int numerSeryjny(const QString &kod)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_NSR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, '%2')").arg(id).arg(kod));
    return id;
}

inline int pozycja(int nsr, const QString &zpr, const QString &ilosc, int status = 1)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPRPZ_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                           "STATUS) VALUES (%1, %2, %3, 'P-ZPR', %4, %5)")
                .arg(id)
                .arg(nsr)
                .arg(zpr, ilosc)
                .arg(status));
    return id;
}

// A logic object standing in for another plug-in's (or the order logic): the calls of its slots,
// answered with `wynik`.
struct LogikaZapis : TLog
{
    LogikaZapis(int identyfikator, std::initializer_list<int> sloty) : TLog(identyfikator)
    {
        UstawPrawa(BezPrawa);
        for (const int slot : sloty)
            UstawOperacje(slot, [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
                wywolania.push_back({params ? *params : TAppMapa(), id});
                return wynik;
            });
    }
    LogikaZapis(int identyfikator, int slot) : LogikaZapis(identyfikator, {slot}) {}
    std::vector<std::pair<TAppMapa, int>> wywolania;
    int wynik = 1;
};

// An active product group of products for the planning list; its key.
int grupaPlanowania(const QString &kod)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_GPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PELNA_PRODUKCJA, KOMPLETY, NOWY, PRODUKT, "
                           "ZGODNOSC_PARTII) VALUES (%1, '%2', 0, 0, 0, 1, 0)")
                .arg(id)
                .arg(kod));
    return id;
}

// A serial number of the product still to plan: its unattached item of the quantity; its key.
inline int doPlanowania(const QString &kod, int produkt, const QString &ilosc = QStringLiteral("1"))
{
    const int nsr = numerSeryjny(kod);
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(produkt).arg(nsr));
    pozycja(nsr, QStringLiteral("NULL"), ilosc);
    return nsr;
}

// A product of the product group; its key.
inline int produktGrupy(const QString &kod, int grupa)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR) VALUES (%1, '%2', 'Nazwa %2', %3)")
                .arg(id)
                .arg(kod)
                .arg(grupa));
    return id;
}

// An active serial-number label template (print group 10); its key. `BezSzablonowEtykiet` deactivates all.
inline int szablonEtykiety(const char *kod)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_WSC_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY) VALUES (%1, '%2', 10, 0)")
                .arg(id)
                .arg(QLatin1String(kod)));
    return id;
}

// Every label template of group 10 deactivated for the test's scope; at its end the templates made
// meanwhile are gone and the seeded ones active again, so that a later suite prints with the default
// one instead of waiting at a chooser.
class BezSzablonowEtykiet
{
public:
    BezSzablonowEtykiet()
        : m_wszystkie(wartosc(QStringLiteral("SELECT LIST(ID) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10")).toString()),
          m_aktywne(wartosc(QStringLiteral("SELECT LIST(ID) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10 AND NIEAKTYWNY = 0"))
                        .toString())
    {
        wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 1 WHERE GRUPA = 10"));
    }
    ~BezSzablonowEtykiet()
    {
        wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10 AND ID NOT IN (%1)")
                    .arg(m_wszystkie.isEmpty() ? QStringLiteral("0") : m_wszystkie));
        if (!m_aktywne.isEmpty())
            wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 0 WHERE ID IN (%1)").arg(m_aktywne));
    }
    BezSzablonowEtykiet(const BezSzablonowEtykiet &) = delete;
    BezSzablonowEtykiet &operator=(const BezSzablonowEtykiet &) = delete;

private:
    const QString m_wszystkie;
    const QString m_aktywne;
};

}   // namespace mfg_test
