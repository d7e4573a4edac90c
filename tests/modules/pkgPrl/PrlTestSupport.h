// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prices plug-in on the test program's database: the application as the login leaves it (data
// module, dictionary records, the logged-in user holding the logic's rights) and the plug-in's
// registration table applied; fixtures written and committed values read through a connection of
// the test's own; the screenshots taken on request.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "PrawaGrupy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uPrlRejestracja.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace prl_test {

inline constexpr int kCnn = IDX("MI_CNN");
inline constexpr int kCen = IDX("MI_CEN");

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    // The system constants the forms read, as the login reads them.
    AppData->Systemowe()[QStringLiteral("WLT_PODSTAWOWA")] =
        wartoscZBazy(QStringLiteral("SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
    RejestrujModul(IF, AppIF, PrlTabelaRejestracji());
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << "\n" << sql.toStdString();
}

inline QString tekst(const QString &sql)
{
    return wartoscZBazy(sql).toString();
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

inline int klucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A product with its base purchase price, minimum margin and sale VAT rate (a new STAWKI_VAT row).
inline int produkt(const QString &kod, const char *zakup, const char *minimalna = "0", const char *vat = "23")
{
    const int svt = klucz("G_SVT_ID");
    wykonaj(QStringLiteral("INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC) VALUES (%1, '%2', %3)")
                .arg(svt)
                .arg(kod.left(10))
                .arg(QLatin1String(vat)));
    const int id = klucz("G_PRD_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, BAZOWA_CENA_ZAKUPU, MARZA_MINIMALNA, FK_SVT_SPRZEDAZ) "
                       "VALUES (%1, '%2', '%2', %3, %4, %5)")
            .arg(id)
            .arg(kod)
            .arg(QLatin1String(zakup))
            .arg(QLatin1String(minimalna))
            .arg(svt));
    return id;
}

// A price list in the currency, net or gross; its key.
inline int cennik(const QString &kod, int wlt = 1, int brutto = 0, int nieaktywny = 0)
{
    const int id = klucz("G_CNN_ID");
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, BRUTTO, NIEAKTYWNY) VALUES (%1, '%2', %3, %4, %5)")
                .arg(id)
                .arg(kod)
                .arg(wlt)
                .arg(brutto)
                .arg(nieaktywny));
    return id;
}

// The product's price row on the list (made by the database with the product or the list) written
// with `kolumny` and `wartosci`; its key, a fresh one.
inline int cena(int prd, int cnn, const QString &kolumny = {}, const QString &wartosci = {})
{
    const int id = klucz("G_CEN_ID");
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD%1) VALUES (%2, %3, %4%5) "
                           "MATCHING (FK_CNN, FK_PRD)")
                .arg(kolumny.isEmpty() ? QString() : QStringLiteral(", ") + kolumny)
                .arg(id)
                .arg(cnn)
                .arg(prd)
                .arg(wartosci.isEmpty() ? QString() : QStringLiteral(", ") + wartosci));
    return id;
}

// A foreign currency with a rate of the system rate type dated yesterday; its key.
inline int waluta(const QString &kod, const char *kurs)
{
    const int id = klucz("G_WLT_ID");
    wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, '%2', 0)").arg(id).arg(kod));
    if (kurs)
        wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES (%1, %2, "
                               "CURRENT_DATE - 1, %3, 1)")
                    .arg(klucz("G_KWL_ID"))
                    .arg(id)
                    .arg(QLatin1String(kurs)));
    return id;
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one; a window not shown yet
// is shown first, so that it is laid out as the user sees it.
inline void zrzut(QWidget *okno, const char *plik)
{
    const QByteArray katalog = qgetenv("TARVO_SCREENSHOTS");
    if (katalog.isEmpty())
        return;
    if (!okno->isVisible()) {
        okno->show();
        QCoreApplication::processEvents();
    }
    okno->grab().save(QDir(QString::fromLocal8Bit(katalog)).filePath(QLatin1String(plik)));
}

}   // namespace prl_test
