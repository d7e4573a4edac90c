// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport plug-in on the test program's database, loaded by the host's loader as at start.
// The list windows of employees (MI_PRC) and places (MI_MJS) stand in as recorders until their
// plug-ins give them. Rows are written and read back through the test's own connection, a second
// one beside the program's.

#include "GridTableView.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdycja.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <stdexcept>

namespace trp_test {

inline constexpr int kTsm = IDX("MI_TSM");
inline constexpr int kTrs = IDX("MI_TRS");
inline constexpr int kTpz = IDX("MI_TPZ");
inline constexpr int kLpe = IDX("MI_LPE");
inline constexpr int kLpe2Prc = IDX("MI_LPE2PRC");

// The plug-in loaded once per program, as the host loads it at start.
inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgTrp.so"));
    return zaladowany;
}

using vyn::test::liczba;
using vyn::test::tekst;
using vyn::test::wykonaj;

using vyn::test::prawa;
using vyn::test::wiersz;

inline QString pracownik(const QString &kod, bool nieaktywny = false)
{
    return wiersz("G_PRC_ID", QStringLiteral("PRACOWNICY"), QStringLiteral("KOD, IMIE, NAZWISKO, NIEAKTYWNY"),
                  QStringLiteral("'%1', 'Jan', '%1', %2").arg(kod).arg(nieaktywny ? 1 : 0));
}

inline QString miejscowosc(const QString &kod)
{
    return wiersz("G_MJS_ID", QStringLiteral("MIEJSCOWOSCI"), QStringLiteral("KOD, FK_WJW"),
                  QStringLiteral("'%1', 1").arg(kod));
}

inline QString pojazd(const QString &kod, int status = 0, const QString &kierowca = QStringLiteral("0"))
{
    return wiersz("G_TSM_ID", QStringLiteral("TABOR_SAMOCHODOWY"),
                  QStringLiteral("KOD, FK_TTS, STATUS, FK_PRC_KIEROWCA_DOMYSLNY"),
                  QStringLiteral("'%1', 1, %2, %3").arg(kod).arg(status).arg(kierowca));
}

inline QString trasa(const QString &kod)
{
    return wiersz("G_TRS_ID", QStringLiteral("TRASY"), QStringLiteral("KOD"), QStringLiteral("'%1'").arg(kod));
}

inline QString przystanek(const QString &trs, const QString &mjs, int kolejnosc,
                          const QString &km = QStringLiteral("1"))
{
    return wiersz("G_TPZ_ID", QStringLiteral("TRASY_POZYCJE"),
                  QStringLiteral("FK_TRS, FK_MJS, KOLEJNOSC, ODLEGLOSC_OD_POPRZEDNIKA"),
                  QStringLiteral("%1, %2, %3, %4").arg(trs, mjs).arg(kolejnosc).arg(km));
}

// Warehouse 1 ("MG") a loading warehouse and the user's current one, as waybills need.
inline void magazynZaladunkowy()
{
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET ZALADUNEK = 1 WHERE ID = 1"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
}

// A committed waybill of the kind "LPR" in warehouse 1 on the route (the built-in one by default);
// a confirmed one (NOWY 0) with a code of its own, as every confirmed save leaves it.
inline QString list(const QString &tsm, int status = 1, const QString &trs = QStringLiteral("1"), int nowy = 0)
{
    return wiersz("G_LPE_ID", QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA"),
                  QStringLiteral("FK_DKM, FK_TSM, FK_TRS, FK_MGZ, STATUS, NOWY, KOD"),
                  QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'LPR'), %1, %2, 1, %3, %4, %5")
                      .arg(tsm, trs)
                      .arg(status)
                      .arg(nowy)
                      .arg(nowy ? QStringLiteral("NULL") : QStringLiteral("'LPE-T-' || GEN_ID(G_LPE_ID, 0)")));
}

inline QString kierowcaListu(const QString &lpe, const QString &prc)
{
    return wiersz("G_LPE2PRC_ID", QStringLiteral("LPE_2_PRC"), QStringLiteral("FK_LPE, FK_PRC"),
                  QStringLiteral("%1, %2").arg(lpe, prc));
}

// The route's stops' positions in the order of their keys.
inline QString pozycje(const QString &trs)
{
    return tekst(QStringLiteral("SELECT LIST(KOLEJNOSC, ' ') FROM (SELECT KOLEJNOSC FROM TRASY_POZYCJE WHERE FK_TRS = "
                                "%1 ORDER BY ID)")
                     .arg(trs));
}

// The fields of the list's columns in order, only the visible ones when asked.
inline QStringList kolumny(const TxfmListaBazowa &lista, bool widoczne)
{
    QStringList pola;
    for (int k = 0; k < lista.tvMain->columnCount(); ++k)
        if (!widoczne || lista.tvMain->isColumnVisible(k))
            pola << lista.tvMain->column(k).field;
    return pola;
}

// The title an edit form shows over its controls, without its margins.
inline QString tytulFormy(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    return forma ? forma->stxTytul->text().trimmed() : QString();
}

template <class T>
T &logika(int n)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(n));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

using vyn::test::FormularzZastepczy;
using vyn::test::ListaZastepcza;

class Trp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace trp_test
