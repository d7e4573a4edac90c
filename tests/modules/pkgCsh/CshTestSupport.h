// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash-and-bank plug-in on the test program's database, loaded by the host's loader as at
// start. Registers and reports are written through the test's own connection, a second one beside
// the program's, and every result is read back through it. The list tests stand a form in for the
// operations' edit form where they only look at its openings.

#include "AkcjeWydrukow.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogFnn.h"
#include "uxfmListaBazowa.h"

#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynKwotaSlownie.h"
#include "uvynObject.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <stdexcept>

namespace csh_test {

inline constexpr int kFnn = IDX("MI_FNN");

// The plug-in loaded once per program, as the host loads it at start.
inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgCsh.so"));
    return zaladowany;
}

using vyn::rtl::MessageAnswer;
using vyn::test::FormularzZastepczy;
using vyn::test::liczba;
using vyn::test::ListaZastepcza;
using vyn::test::tekst;
using vyn::test::wykonaj;

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline LogFnn &fnn()
{
    auto *log = dynamic_cast<LogFnn *>(AppIF->Logs.Val(kFnn));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

// The rights of the fixture's user without the settlements' one.
inline QString prawaBezRozliczen()
{
    QStringList p = QString(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD")).split(u',');
    p.removeAll(QStringLiteral("UPR_FNN_RZR"));
    return p.join(u',');
}

// A committed register of the currency (the base one by default) with its account number; its key.
inline QString rejestr(const QString &kod, const QString &rachunek = QString(), const QString &wlt = QString())
{
    const QString id = nastepnyZGeneratora("G_RBN_ID");
    wykonaj(
        QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, RODZAJ, FK_KNT, FK_WLT, SALDO_BO, NR_RACHUNKU) "
                       "VALUES (%1, '%2', '%2', 1, 2, %3, 0, %4)")
            .arg(id, kod, wlt.isEmpty() ? QStringLiteral("(SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE)") : wlt,
                 u'\'' + rachunek + u'\''));
    return id;
}

// A committed open report of the register for the period; its key.
inline QString raport(const QString &rbn, const QString &kod, const char *od = "2028-03-01",
                      const char *do_ = "2028-03-31")
{
    const QString id = nastepnyZGeneratora("G_RKB_ID");
    wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                           "VALUES (%1, %2, '%3', '%4', '%5')")
                .arg(id, rbn, kod, QLatin1String(od), QLatin1String(do_)));
    return id;
}

inline void zamknij(const QString &rkb)
{
    wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + rkb);
}

// A committed operation of the report (a receipt for a positive amount); its key.
inline QString operacja(const QString &rkb, const QString &kwota, const char *data = "2028-03-10")
{
    const QString id = nastepnyZGeneratora("G_FNN_ID");
    const bool wplyw = !kwota.startsWith(u'-');
    wykonaj(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, KWOTA) "
                           "VALUES (%1, %2, %3, '%4', %5)")
                .arg(id, rkb, wplyw ? QStringLiteral("1") : QStringLiteral("-1"), QLatin1String(data),
                     wplyw ? kwota : kwota.mid(1)));
    return id;
}

// A receivable of the base currency and its settlement by the operation.
inline QString rozliczenie(const QString &fnn, const char *kwota)
{
    const QString rzr = nastepnyZGeneratora("G_RZR_ID");
    wykonaj(
        QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, WALUTA_KURS, "
                       "WALUTA_WARTOSC, DEW_TERMIN_ZAPLATY) VALUES (%1, 1, 'RZR-%1', 1000, 1, 1, "
                       "(SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE), 1, 1000, '2028-03-20')")
            .arg(rzr));
    const QString id = nastepnyZGeneratora("G_RZR2FNN_ID");
    wykonaj(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) "
                           "VALUES (%1, %2, %3, '2028-03-10', %4)")
                .arg(id, rzr, fnn, QLatin1String(kwota)));
    return id;
}

// The first value of a query as a number, through the test's connection.
inline double kwota(const QString &sql)
{
    return wartoscZBazy(sql).toDouble();
}

inline int operacjeRaportu(const QString &rkb)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_RKB = ") + rkb);
}

// The values of the column (the field's name) in the list's data rows, in the grid's order.
inline QStringList wierszeListy(const TxfmListaBazowa &lista, const char *kolumna)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(kolumna)).toString();
    return w;
}

// The actions the program registers at start that prints use: the export to a file and the amount
// in words.
inline void akcjeWydrukow()
{
    vyn::test::akcjeWydrukow();
}

// The text of a PDF as pdftotext lays it out.
inline QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext";
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Csh : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD"));
        // The system settings the login reads.
        for (const char *stala : {"WLT_PODSTAWOWA", "TKR_SYSTEMOWY"})
            AppData->Systemowe()[QLatin1String(stala)] =
                tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(stala)));
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace csh_test
