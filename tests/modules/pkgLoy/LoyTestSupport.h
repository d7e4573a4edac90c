// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loyalty plug-in on the test program's database, loaded by the host's loader as at start, with
// the documents plug-in whose logic opens the card-number dialog. Cards, ledger rows, contractors
// and documents are written and read back through the test's own connection.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uModuly.h"
#include "uxfrOknoBazowe.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace loy_test {

inline constexpr int kKlj = IDX("MI_KLJ");
inline constexpr int kPlj = IDX("MI_PLJ");

// Once per program: the plug-in and the documents plug-in, the system constants the card rules
// read as the login loads them.
inline bool aplikacja()
{
    static const bool zaladowany = [] {
        const bool z = vyn::test::ZaladujModul(QStringLiteral("pkgLoy.so"))
            && tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDoc.so"));
        for (const char *stala : {"KNT_NIEOKRESLONY", "KNT_DETAL"})
            AppData->Systemowe()[QLatin1String(stala)] =
                tekstZBazy(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)));
        return z;
    }();
    return zaladowany;
}

// The window's cancel, as the user gives it (the focus on the button first).
inline void anuluj(TxfrOknoBazowe &okno)
{
    okno.btAnuluj->setFocus();
    okno.btAnuluj->click();
}

using vyn::test::liczba;
using vyn::test::ListaZastepcza;
using vyn::test::tekst;
using vyn::test::wykonaj;

// The contractors' rights (the cards') and the sales ones (the ledger's) with the logic's usual ones.
inline QString prawaKart()
{
    return vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_EDC,UPR_CRM_KNT_USW");
}

// The loyalty settings of the configuration row.
struct Ustawienia
{
    int kontrahentWymagany = 0;
    int limitKart = 10;
    int kartyWymagane = 0;
    const char *przelicznik = "10";
    int brutto = 0;
};

inline void ustaw(const Ustawienia &u)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_KONTRAHENT_WYMAGANY = %1, PLJ_MAKSYMALNA_LICZBA_KART = %2, "
                           "PLJ_KARTY_WYMAGANE = %3, PLJ_PRZELICZNIK = %4, PLJ_BRUTTO = %5")
                .arg(u.kontrahentWymagany)
                .arg(u.limitKart)
                .arg(u.kartyWymagane)
                .arg(QLatin1String(u.przelicznik))
                .arg(u.brutto));
}

// A committed contractor; its key.
inline QString kontrahent(const QString &kod)
{
    return vyn::test::wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD, NAZWA"),
                             QStringLiteral("'%1', 'Firma %1'").arg(kod));
}

// A committed card (status 1 inactive) of the contractor ("NULL" for none); its key.
inline QString karta(const QString &numer, const QString &knt = QStringLiteral("NULL"), int status = 0)
{
    return vyn::test::wiersz("G_KLJ_ID", QStringLiteral("KARTY_LOJALNOSCIOWE"), QStringLiteral("NUMER, STATUS, FK_KNT"),
                             QStringLiteral("'%1', %2, %3").arg(numer).arg(status).arg(knt));
}

// A committed ledger row of the card: the operation kind, its points and the document ("NULL" none).
inline QString punkty(const QString &klj, int liczba, int typ, const QString &dew = QStringLiteral("NULL"))
{
    return vyn::test::wiersz("G_PLJ_ID", QStringLiteral("PROGRAM_LOJALNOSCIOWY"),
                             QStringLiteral("TYP_OPERACJI, LICZBA_PUNKTOW, FK_KLJ, FK_DEW"),
                             QStringLiteral("%1, %2, %3, %4").arg(typ).arg(liczba).arg(klj, dew));
}

// A draft invoice of the contractor with one line of the built-in product at the net price; its key.
inline QString dokument(const QString &knt, const QString &cena)
{
    const QString id = nastepnyZGeneratora("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS) SELECT %1, 'FA/%1', ID, 1, %2, 1, CURRENT_DATE, CURRENT_DATE, 1 "
                       "FROM DOKUMENTY WHERE KOD = 'FA'")
            .arg(id, knt));
    const QString dpz = nastepnyZGeneratora("G_DPZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA, CENA_BRUTTO, JM_KOD, JM_BAZOWA_KOD) SELECT %1, %2, PRD_SYSTEMOWY, 1, 'P', 1, 1, "
                       "%3, 0, 'SZT', 'SZT' FROM STALE_SYSTEMOWE WHERE ID = 1")
            .arg(dpz, id, cena));
    return id;
}

// Everything the loyalty tests write, gone.
inline void wyczysc()
{
    wykonaj(QStringLiteral("DELETE FROM PROGRAM_LOJALNOSCIOWY"));
    wykonaj(QStringLiteral("DELETE FROM KARTY_LOJALNOSCIOWE"));
}

class Loy : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawaKart();
        wyczysc();
        ustaw({});
    }
    void TearDown() override { wyczysc(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace loy_test
