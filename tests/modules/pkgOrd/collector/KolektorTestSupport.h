// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data collector's file made by the tests with SQLite in a temporary folder, named in bazy.ini as
// the program reads it, and a small simulator of the collector application: it runs the queued
// scripts in the order they were inserted (each once) and registers operations with their check
// values, as the collector application does.

#include "IniFile.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppKolektor.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSqLite.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace kolektor_test {

using TWiersze = std::vector<std::vector<QString>>;

// The store actions, registered once for the test program as the main program registers them, and
// the cipher library whose digest forms the check values.
inline void akcje()
{
    static TvynSqLiteInsert wstaw;
    static TvynSqLiteDelete usun;
    static TvynSqLiteSelectRecordSet wybierz;
    static const bool raz = [] {
        IF->ActReg(QStringLiteral("SQLITE_INSERT"), &wstaw);
        IF->ActReg(QStringLiteral("SQLITE_DELETE"), &usun);
        IF->ActReg(QStringLiteral("SQLITE_SELECT_RECORDSET"), &wybierz);
        IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
        return true;
    }();
    (void)raz;
}

inline void ustawPlik(const QString &plik)
{
    AppDM->BazyIni->WriteString(AppDM->GetDBAliasName(), QStringLiteral("kolektor_db"), plik);
}

// One operation as a device registers it; the check value is formed from the row as stored.
struct TOperacja
{
    QString dokument = QStringLiteral("0");
    QString ilosc = QStringLiteral("1");
    QString iloscJm = QStringLiteral("1");
    QString magazyn = QStringLiteral("1");
    QString produkt = QStringLiteral("0");
    QString typ = QStringLiteral("PRZYJECIE");
    QString kodProduktu = QStringLiteral("P");
    QString data = QStringLiteral("2013-06-17 08:05:00");
    QString aplikacja = QStringLiteral("APP-1");
    QString nazwaAplikacji = QStringLiteral("Kolektor 1");
    bool zlaSuma = false;
};

class TPlikKolektora
{
public:
    TPlikKolektora()
    {
        EXPECT_TRUE(m_katalog.isValid());
        m_plik = m_katalog.filePath(QStringLiteral("kolektor.db"));
        QFile f(m_plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(wykonaj(QStringLiteral(
                      "CREATE TABLE DANE (ZAPYTANIE TEXT, FK_DEW INTEGER, NR INTEGER PRIMARY KEY AUTOINCREMENT);"
                      "CREATE TABLE DOKUMENTY_POZYCJE_KOLEKTOR (ID INTEGER PRIMARY KEY, FK_DEW INTEGER, ILOSC NUMERIC, "
                      "ILOSC_JM NUMERIC, FK_MGZ INTEGER, FK_PRD INTEGER, PRD_KOD_KRESKOWY TEXT, FK_UZT INTEGER, "
                      "LOKALIZACJA TEXT, PARTIA TEXT, TYP_OPERACJI TEXT, PRD_KOD TEXT, DATA_WPISU TEXT, "
                      "FK_MGZ_DOCELOWY INTEGER, LOKALIZACJA_DOCELOWA TEXT, GUID TEXT, NAZWA TEXT, APP_GUID TEXT, "
                      "APP_NAZWA TEXT, SUMA_KONTROLNA TEXT);"
                      "CREATE TABLE DOKUMENTY_EWIDENCJA (ID INTEGER, KOD TEXT, KNT_KOD TEXT, DATA_WYSTAWIENIA TEXT, "
                      "STATUS INTEGER, TYP_DOKUMENTU TEXT);"
                      "CREATE TABLE DOKUMENTY_POZYCJE (ID INTEGER, FK_DEW INTEGER, ILOSC NUMERIC, ILOSC_JM NUMERIC, "
                      "FK_PRD INTEGER, PRD_KOD TEXT, PRD_KOD_KRESKOWY TEXT);"
                      "CREATE TABLE MAGAZYNY (ID INTEGER, KOD TEXT, SYGNATURA TEXT);")),
                  0);
        ustawPlik(m_plik);
    }
    ~TPlikKolektora() { ustawPlik(QString()); }
    TPlikKolektora(const TPlikKolektora &) = delete;
    TPlikKolektora &operator=(const TPlikKolektora &) = delete;

    const QString &plik() const { return m_plik; }

    int wykonaj(const QString &sql) const
    {
        TvynParametry p(QStringLiteral("SQLITE:ZAPYTANIE"), sql);
        p.Ins(QStringLiteral("SQLITE:DB_NAME"), m_plik);
        return IF->Exe(QStringLiteral("SQLITE_INSERT"), &p).toInt();
    }
    TWiersze wiersze(const QString &sql) const
    {
        TvynSqLiteRecordSet rs;
        TvynParametry p(QStringLiteral("SQLITE:ZAPYTANIE"), sql);
        p.Ins(QStringLiteral("SQLITE:DB_NAME"), m_plik);
        p.Obiekty.Ins(QStringLiteral("SQLITE:RECORDSET"), &rs);
        EXPECT_EQ(IF->Exe(QStringLiteral("SQLITE_SELECT_RECORDSET"), &p).toInt(), 0) << sql.toStdString();
        TWiersze w;
        for (auto r = rs.Nastepny(); !r.empty(); r = rs.Nastepny())
            w.push_back(r);
        return w;
    }
    QString wartosc(const QString &sql) const
    {
        const TWiersze w = wiersze(sql);
        return w.empty() || w[0].empty() ? QString() : w[0][0];
    }
    int ile(const QString &tabela, const QString &warunek = QStringLiteral("1 = 1")) const
    {
        return wartosc(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, warunek)).toInt();
    }

    // The collector application: the scripts queued since its last run, in insertion order (NR never
    // takes a number again).
    void uruchomKolejke()
    {
        const TWiersze kolejka =
            wiersze(QStringLiteral("SELECT NR, ZAPYTANIE FROM DANE WHERE NR > %1 ORDER BY NR").arg(m_ostatni));
        for (const auto &w : kolejka) {
            EXPECT_EQ(wykonaj(w[1]), 0) << w[1].toStdString();
            m_ostatni = w[0].toLongLong();
        }
    }

    // An operation registered on a device; the row's key in the file.
    QString zarejestruj(const TOperacja &o)
    {
        EXPECT_EQ(
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_KOLEKTOR (FK_DEW, ILOSC, ILOSC_JM, FK_MGZ, "
                                   "FK_PRD, PRD_KOD_KRESKOWY, FK_UZT, LOKALIZACJA, PARTIA, TYP_OPERACJI, PRD_KOD, "
                                   "DATA_WPISU, FK_MGZ_DOCELOWY, LOKALIZACJA_DOCELOWA, GUID, NAZWA, APP_GUID, "
                                   "APP_NAZWA) VALUES (%1, %2, %3, %4, %5, '', 1, 'L1', 'B1', '%6', '%7', '%8', 0, "
                                   "'', 'G', 'N', '%9', '%10')")
                        .arg(o.dokument, o.ilosc, o.iloscJm, o.magazyn, o.produkt, o.typ, o.kodProduktu, o.data,
                             o.aplikacja, o.nazwaAplikacji)),
            0);
        const QString id = wartosc(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_POZYCJE_KOLEKTOR"));
        const TWiersze w =
            wiersze(QStringLiteral("SELECT ID, FK_DEW, ILOSC, ILOSC_JM, FK_MGZ, FK_PRD, PRD_KOD_KRESKOWY, "
                                   "FK_UZT, LOKALIZACJA, PARTIA, TYP_OPERACJI, PRD_KOD, DATA_WPISU, "
                                   "FK_MGZ_DOCELOWY, LOKALIZACJA_DOCELOWA, GUID, NAZWA, APP_GUID, "
                                   "APP_NAZWA, SUMA_KONTROLNA FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE ID = ")
                    + id);
        EXPECT_EQ(w.size(), 1u);
        const QString suma =
            o.zlaSuma ? QStringLiteral("00000000000000000000000000000000") : AppKolektor::SumaKontrolna(w.at(0));
        EXPECT_EQ(wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE_KOLEKTOR SET SUMA_KONTROLNA = '%1' WHERE ID = %2")
                              .arg(suma, id)),
                  0);
        return id;
    }

private:
    QTemporaryDir m_katalog;
    QString m_plik;
    qint64 m_ostatni = 0;
};

}   // namespace kolektor_test
