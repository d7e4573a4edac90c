// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document logic on the test program's database: the object the plug-in registered at MI_DEW,
// kinds of the test's own, and headers saved through it.

#include "DocTestSupport.h"
#include "uAppData.h"
#include "uLogDew.h"
#include "uvynTable.h"

#include <QStringList>

namespace dew_test {

using namespace doc_test;

inline LogDew *logika()
{
    return dynamic_cast<LogDew *>(AppIF->Logs.Val(IDX("MI_DEW")));
}

inline int liczba(const QString &sql)
{
    return wartosc(sql).toInt();
}

// A new kind in group `grupa` whose other columns are "COLUMN = value" pairs of SQL literals; its key.
inline QString nowyRodzaj(const QStringList &kolumny = {}, int grupa = 1)
{
    static int numer = 5000;   // above the built-in kinds
    const QString id = QString::number(++numer);
    QString nazwy = QStringLiteral("ID, KOD, SYGNATURA, FK_DKM_DGR, FORMAT, SEPARATOR");
    QString wartosci = QStringLiteral("%1, 'T%1', 'T%1', %2, '%S/%N4/%R', '/'").arg(id).arg(grupa);
    for (const QString &k : kolumny) {
        const qsizetype rowna = k.indexOf(u'=');
        nazwy += QStringLiteral(", ") + k.left(rowna).trimmed();
        wartosci += QStringLiteral(", ") + k.mid(rowna + 1).trimmed();
    }
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (%1) VALUES (%2)").arg(nazwy, wartosci));
    return id;
}

// The values of a new header of the kind, issued on the day, numbered by the database.
inline TAppMapa naglowek(const QString &rodzaj, const QString &dzien = QStringLiteral("2025-03-10"))
{
    return {{QStringLiteral("FK_DKM"), rodzaj},
            {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
            {QStringLiteral("FK_KNT"), QStringLiteral("1")},
            {QStringLiteral("FK_WLT"), QStringLiteral("1")},
            {QStringLiteral("DATA_WYSTAWIENIA"), dzien}};
}

// Saves a new header through the object (with the table checks, without validation).
inline int zapisz(TAppMapa wartosci, bool waliduj = false)
{
    QString pole;
    return logika()->Zapisz(false, QStringLiteral("0"), pole, &wartosci, waliduj, true);
}

inline int ileNaglowkow(const QString &rodzaj)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ") + rodzaj);
}

inline int ileHistorii(int id)
{
    return liczba(
        QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2").arg(IDX("MI_DEW")).arg(id));
}

// The plug-in loaded, the login that history rows name and the unspecified contractor.
class Rejestr : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        loginIKontrahentNieokreslony();
    }
    void SetUp() override { ASSERT_NE(logika(), nullptr); }
};

}   // namespace dew_test
