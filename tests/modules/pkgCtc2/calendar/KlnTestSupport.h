// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calendar events on the test program's database: events written through the test's own
// connection, two users A (the fixture's user 1) and B each with an open login that the
// application's connection carries as after a login, and the calendar's clock set by the test.

#include "Convert.h"
#include "CtcTestSupport.h"
#include "OknoGlowneTestSupport.h"
#include "StatementyTestSupport.h"
#include "uKlnZegar.h"
#include "uLogKln.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uxfmListaBazowa.h"

#include <QDateTime>

namespace kln_test {

using namespace ctc_test;

// One event's columns; a null date is written as NULL.
struct Zdarzenie
{
    QDateTime poczatek;
    QDateTime koniec;
    int opcje = 0;
    QDateTime przypomnienie;
    int wlasciciel = 1;
    int prywatny = 0;
    QString temat = QStringLiteral("Spotkanie");
    QString kontrahent;   // key, or empty
    int kolor = 0;        // KOLOR_ETYKIETY
};

// An event of the user (private or not) with these times, options and reminder date.
inline Zdarzenie ev(const QDateTime &poczatek, const QDateTime &koniec, int opcje, const QDateTime &przypomnienie,
                    int wlasciciel = 1, int prywatny = 0)
{
    Zdarzenie z;
    z.poczatek = poczatek;
    z.koniec = koniec;
    z.opcje = opcje;
    z.przypomnienie = przypomnienie;
    z.wlasciciel = wlasciciel;
    z.prywatny = prywatny;
    return z;
}

inline QString literal(const QDateTime &d)
{
    return d.isValid() ? QStringLiteral("'") + d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("'")
                       : QStringLiteral("NULL");
}

// The committed event; its key.
inline int zdarzenie(const Zdarzenie &z)
{
    const QString id = nastepny("G_KLN_ID");
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ (ID, UZT_ID, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA, TEMAT, OPCJE, "
                           "DATA_PRZYPOMNIENIA, FK_KLN_UZT_WLASCICIEL, KLN_PRYWATNY, FK_KLN_KNT, KOLOR_ETYKIETY) "
                           "VALUES (%1, %2, %3, %4, '%5', %6, %7, %2, %8, %9, %10)")
                .arg(id, QString::number(z.wlasciciel), literal(z.poczatek), literal(z.koniec), z.temat,
                     QString::number(z.opcje), literal(z.przypomnienie), QString::number(z.prywatny),
                     z.kontrahent.isEmpty() ? QStringLiteral("NULL") : z.kontrahent, QString::number(z.kolor)));
    return id.toInt();
}

// All columns of the event as one text, for comparing snapshots (KOLOR_ETYKIETY the 12th).
inline QString wiersz(int id)
{
    static const QStringList kolumny = {"ID",
                                        "UZT_ID",
                                        "DATA_ROZPOCZECIA",
                                        "DATA_ZAKONCZENIA",
                                        "TYP",
                                        "TEMAT",
                                        "TRESC",
                                        "OPCJE",
                                        "STAN",
                                        "LOKALIZACJA",
                                        "DATA_PRZYPOMNIENIA",
                                        "KOLOR_ETYKIETY",
                                        "MINUTY_DO_PRZYPOMNIENIA",
                                        "FK_KLN_UZT_WLASCICIEL",
                                        "KLN_PRYWATNY",
                                        "FK_KLN_KNT",
                                        "FK_KLN_OKN"};
    QStringList czesci;
    for (const QString &k : kolumny)
        czesci << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(255)), '')").arg(k);
    return tekst(QStringLiteral("SELECT %1 FROM KALENDARZ WHERE ID = %2")
                     .arg(czesci.join(QStringLiteral(" || '|' || ")), QString::number(id)));
}

// Every event's row, in key order.
inline QString wszystkie()
{
    return tekst(QStringLiteral("SELECT LIST(ID || ':' || OPCJE || ':' || COALESCE(DATA_PRZYPOMNIENIA, '-'), ' ') "
                                "FROM (SELECT * FROM KALENDARZ ORDER BY ID)"));
}

inline LogKln &logKln()
{
    return logika<LogKln>("MI_KLN");
}

inline int operacja(int slot, int id, TAppMapa params = {})
{
    TAppMapa wynik;
    return logKln().Operacja(slot, &params, nullptr, id, &wynik);
}

// A user with an open login; the login's key.
struct Uzytkownik
{
    int id = 0;
    int login = 0;
};

inline Uzytkownik uzytkownik(const QString &kod, int id = 0)
{
    Uzytkownik u;
    u.id = id ? id : liczba(QStringLiteral("SELECT MAX(ID) + 1 FROM UZYTKOWNICY"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, '%2')")
                .arg(QString::number(u.id), kod));
    u.login = nastepny("G_LGW_ID").toInt();
    wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID) VALUES (%1, %2, 0)")
                .arg(QString::number(u.login), QString::number(u.id)));
    return u;
}

// The application works as the user: its user row and its connection's login mark.
inline void jako(const Uzytkownik &u)
{
    AppData->Uzytkownik()[QStringLiteral("ID")] = QString::number(u.id);
    QString v;
    AppDM->DbT->SelField(
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', %1) FROM RDB$DATABASE").arg(u.login), v,
        false);
    AppDM->DbT->CommitTrans();
}

// What the probes of statementyKroku count for no work at all (their first use primes them).
inline qint64 bezPracy()
{
    statementyKroku([] {});
    return statementyKroku([] {});
}

// The moment the database's clock shows now (the procedures' CURRENT_TIMESTAMP).
inline QDateTime terazBazy()
{
    return QDateTime::fromString(tekst(QStringLiteral("SELECT CAST(CURRENT_TIMESTAMP AS VARCHAR(24)) FROM "
                                                      "RDB$DATABASE"))
                                     .left(19),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The main window's reminder refresh, counted; registered once for the program.
class OdswiezeniePrzypomnien : public TvynAction
{
public:
    OdswiezeniePrzypomnien() : TvynAction(QStringLiteral("REFRESH_PRZYPOMNIENIA")) {}
    QVariant Action(TvynParametry *) override
    {
        ++wywolania;
        return 0;
    }
    static void rejestruj()
    {
        static const bool akcja =
            ::IF->ActReg(QStringLiteral("REFRESH_PRZYPOMNIENIA"), vynNew<OdswiezeniePrzypomnien>());
        (void)akcja;
    }
    static inline int wywolania = 0;
};

// The main window of a walk, shown with its tab controller, for a user holding the calendar's right
// besides his own; his rights, and the connection the closed window drops, given back afterwards.
struct OknoKalendarza
{
    OknoKalendarza() : prawaPrzed(AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")])
    {
        prawa(prawaPrzed + QStringLiteral(",UPR_CRM_KLN"));
        okno.resize(1300, 900);
        okno_test::kontrolerZakladek(okno);
        okno.show();
    }
    ~OknoKalendarza() { prawa(prawaPrzed); }
    OknoKalendarza(const OknoKalendarza &) = delete;
    OknoKalendarza &operator=(const OknoKalendarza &) = delete;

    const QString prawaPrzed;
    const okno_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
};

class Kalendarz : public Crm
{
protected:
    void SetUp() override
    {
        wykonaj(QStringLiteral("DELETE FROM KALENDARZ"));
        static const Uzytkownik pierwszy = uzytkownik(QStringLiteral("KLN_A"), 1);
        static const Uzytkownik drugi = uzytkownik(QStringLiteral("KLN_B"));
        a = pierwszy;
        b = drugi;
        kln::UstawZegar([this] { return zegar; });
        jako(a);
    }
    void TearDown() override
    {
        kln::UstawZegar({});
        jako(a);
    }

    QDateTime zegar{QDate(2031, 5, 5), QTime(10, 0)};
    Uzytkownik a, b;
};

}   // namespace kln_test
