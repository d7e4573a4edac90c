// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work-calendar templates on the test program's database: templates and their days written
// through the test's own connection, and the work-day dialog of the employees plug-in (DI_KLN_PRC)
// recorded: what it was given, and the answer the test sets (changed values, the result).

#include "CtcTestSupport.h"
#include "uLogKps.h"

#include <functional>

namespace kps_test {

using namespace ctc_test;

// The work-day dialog as the test answers it: the values it was last given and how many times it
// opened; `zmiana` edits the values before the result goes back (the template chosen in it is the
// one it was given unless the test says otherwise).
struct DialogDnia
{
    DialogDnia()
    {
        poprzedni = AppIF->Dialogs.Val(IDX("DI_KLN_PRC"));
        AppIF->Dialogs.InsOvr(IDX("DI_KLN_PRC"), [this](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
            ++otwarcia;
            dane = *wartosci;
            tytul = params ? (*params)[QStringLiteral("_@TITLE")] : QString();
            // As the dialog leaves them: the chosen template, a new day's status a working day.
            (*wartosci)[QStringLiteral("FK_KSZ_KPS")] = (*wartosci)[QStringLiteral("FK_KZP_KPS")];
            wartosci->try_emplace(QStringLiteral("STATUS"), QStringLiteral("0"));
            wartosci->try_emplace(QStringLiteral("UWAGI"), QString());
            if (zmiana)
                zmiana(*wartosci);
            return wynik;
        });
    }
    ~DialogDnia() { AppIF->Dialogs.InsOvr(IDX("DI_KLN_PRC"), poprzedni); }
    DialogDnia(const DialogDnia &) = delete;
    DialogDnia &operator=(const DialogDnia &) = delete;

    TDialogOpener poprzedni;
    int otwarcia = 0;
    int wynik = 1;
    TAppMapa dane;
    QString tytul;
    std::function<void(TAppMapa &)> zmiana;
};

inline QString szablon(const QString &kod)
{
    const QString id = nastepny("G_KPS_ID");
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, '%2')").arg(id, kod));
    return id;
}

// A committed day entry of the template from `od` to `do_` (ISO dates); its key.
inline QString dzien(const QString &kps, const char *od, const char *do_, int status = 0, int kolor = 255)
{
    const QString id = nastepny("G_KSZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, DZIEN_DO, GODZINA_OD, "
                       "GODZINA_DO, KOLOR_ZAZNACZANIA, UWAGI) VALUES (%1, %2, %3, '%4', '%5', '07:00', '15:00', "
                       "%6, 'zmiana')")
            .arg(id, kps, QString::number(status), QLatin1String(od), QLatin1String(do_), QString::number(kolor)));
    return id;
}

// The template's entries in day order: "first-last:status:colour" each, comma-separated.
inline QString dni(const QString &kps)
{
    return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT DZIEN || '/' || DZIEN_DO || ':' || "
                                "STATUS || ':' || KOLOR_ZAZNACZANIA AS T FROM KALENDARZ_PRACY_SZCZEGOLY WHERE "
                                "FK_KSZ_KPS = %1 ORDER BY DZIEN)")
                     .arg(kps));
}

inline LogKps &logKps()
{
    return logika<LogKps>("MI_KPS");
}

inline int zapiszSzablon(TAppMapa params)
{
    TAppMapa wynik;
    return logKps().Operacja(LogKps::iZAPISZ_SZABLON, &params, nullptr, 0, &wynik);
}

inline int kopiujSzablon(TAppMapa params, int zrodlo)
{
    TAppMapa wynik;
    return logKps().Operacja(LogKps::iKOPIUJ_SZABLON, &params, nullptr, zrodlo, &wynik);
}

}   // namespace kps_test
