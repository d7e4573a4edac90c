// SPDX-License-Identifier: GPL-3.0-or-later
// Registration by scanning serial numbers, its timer driven by the test: codes wait and are processed
// one per tick in scanning order, each row showing "Przetwarzanie..." and then its outcome from the
// procedures' message table; failures count in both counters; a closing code closes the dialog after
// the codes before it; result keys left by an earlier dialog are not taken for this one's rows.

#include "MfgTestSupport.h"

#include "AppIFZastepca.h"
#include "DialogAnswers.h"
#include "Screenshots.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTarvoIF.h"
#include "ufrNsr3Dlg.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

const QString kKomunikaty = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");

class SkanowanieNsr : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        IF->Funkcje.Ins(kKomunikaty, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
    static void TearDownTestSuite() { IF->Funkcje.Del(kKomunikaty); }
};

QStringList wiersze(const TfrNsr3Dlg &d)
{
    QStringList w;
    for (int i = 0; i < d.GetRecordCount(); ++i)
        w << d.GetNumerSeryjny(i) + u'=' + d.GetKomunikat(i);
    return w;
}

TEST_F(SkanowanieNsr, KolejkaKodowWKolejnosciSkanowania)
{
    // Keys of an earlier dialog's job: not this dialog's first row.
    TAppMapa &mapa = AppData->Wartosci();
    mapa[QStringLiteral("THREAD_RESULT_0")] = QStringLiteral("1");
    mapa[QStringLiteral("THREAD_KOMUNIKAT_0")] = QStringLiteral("Wykonana operacja: stara");
    mapa[QStringLiteral("THREAD_ACTIVE")] = QStringLiteral("1");

    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("PRC_ID"), QStringLiteral("1")}};
    const QString zly = QStringLiteral("Niepoprawny numer seryjny.");
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *d = qobject_cast<TfrNsr3Dlg *>(okno);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->tmr1->isActive());
        EXPECT_EQ(d->tmr1->interval(), 1000);
        // Enter in the code field adds the row and empties the field.
        QTest::keyClicks(d->edKod, QStringLiteral("NIEMA-1"));
        QTest::keyClick(d->edKod, Qt::Key_Return);
        EXPECT_EQ(d->edKod->text(), QString());
        for (const char *kod : {"NIEMA-2", "00", "NIEMA-3"})
            d->AddRecord(QLatin1String(kod));
        struct Tick
        {
            QStringList wiersze;
            const char *razem;
            const char *bledy;
            bool otwarty;
        };
        const Tick ticki[] = {
            {{"NIEMA-1=Przetwarzanie...", "NIEMA-2=", "00=", "NIEMA-3="}, "0", "0", true},
            {{"NIEMA-1=" + zly, "NIEMA-2=Przetwarzanie...", "00=", "NIEMA-3="}, "1", "1", true},
            {{"NIEMA-1=" + zly, "NIEMA-2=" + zly, "00=", "NIEMA-3="}, "2", "2", false},
        };
        for (const Tick &t : ticki) {
            SCOPED_TRACE(t.razem);
            ASSERT_TRUE(QMetaObject::invokeMethod(d->tmr1, "timeout", Qt::DirectConnection));
            EXPECT_EQ(wiersze(*d), t.wiersze);
            EXPECT_EQ(d->lclRazem->text(), QLatin1String(t.razem));
            EXPECT_EQ(d->lclBledy->text(), QLatin1String(t.bledy));
            if (t.otwarty)
                vyn::test::saveScreenshot(d, QStringLiteral("mfg_skanowanie_nsr"));
        }
        EXPECT_FALSE(d->tmr1->isActive()) << "closed by the closing code";
        // Closed: a further tick changes nothing.
        d->tmr1Timer();
        EXPECT_EQ(d->GetKomunikat(3), QString());
        if (d->isVisible()) {
            static_cast<QDialog *>(d)->reject();
        }
    });
    EXPECT_EQ(AppIF->Dialog(IDX("DI_NSR3"), &wartosci, &params, nullptr), 0);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(mapa.count(QStringLiteral("THREAD_RESULT_0")), 0u);
    EXPECT_EQ(mapa[QStringLiteral("THREAD_ACTIVE")], QStringLiteral("0"));
}

// Every closing code closes the dialog when its turn comes; other codes do not.
TEST_F(SkanowanieNsr, KodyZamykajace)
{
    for (const char *kod : {"0", "00", "000000000", " 0 "}) {
        SCOPED_TRACE(kod);
        TAppMapa wartosci, params;
        DialogAnswers odpowiedzi;
        bool zamkniety = false;
        odpowiedzi.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrNsr3Dlg *>(okno);
            ASSERT_TRUE(d);
            d->AddRecord(QLatin1String(kod));
            d->tmr1Timer();
            zamkniety = !d->tmr1->isActive();
            if (d->isVisible()) {
                static_cast<QDialog *>(d)->reject();
            }
        });
        EXPECT_EQ(AppIF->Dialog(IDX("DI_NSR3"), &wartosci, &params, nullptr), 0);
        EXPECT_TRUE(zamkniety);
    }
}

// A serial number of an item in production with one stage: the first success moves the stage (here: starts it), is
// shown beside the code and, with WYLOGOWANIE_AUTOMATYCZNE "1", closes the dialog with 1 in the tick
// that collects it; the code scanned after it is not processed.
TEST_F(SkanowanieNsr, PierwszySukcesZamykaZWynikiem1)
{
    prawa(vyn::test::PrawaLogiki());
    const int zpr = zlecenie(QStringLiteral("ZP-SKAN"), 2);
    const int nsr = numerSeryjny(QStringLiteral("NSR-SKAN-1"));
    const int item = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), 2);
    const int etap = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY) VALUES "
                           "(%1, %2, 1, 'E-SKAN', 1, 0)")
                .arg(etap)
                .arg(item));
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("PRC_ID"), QStringLiteral("1")},
                    {QStringLiteral("WYLOGOWANIE_AUTOMATYCZNE"), QStringLiteral("1")}};
    DialogAnswers odpowiedzi;
    QStringList widziane;
    odpowiedzi.then([&](QWidget *okno) {
        auto *d = qobject_cast<TfrNsr3Dlg *>(okno);
        ASSERT_TRUE(d);
        d->AddRecord(QStringLiteral("NSR-SKAN-1"));
        d->AddRecord(QStringLiteral("NIEMA-9"));
        d->tmr1Timer();
        d->tmr1Timer();
        widziane = wiersze(*d);
        EXPECT_EQ(d->lclRazem->text(), QStringLiteral("1"));
        EXPECT_EQ(d->lclBledy->text(), QStringLiteral("0"));
        if (d->isVisible()) {
            static_cast<QDialog *>(d)->reject();
        }
    });
    EXPECT_EQ(AppIF->Dialog(IDX("DI_NSR3"), &wartosci, &params, nullptr), 1);
    ASSERT_EQ(widziane.size(), 2);
    EXPECT_EQ(widziane[0], QStringLiteral("NSR-SKAN-1=Wykonana operacja: Rozpoczęcie etapu E-SKAN"));
    EXPECT_EQ(widziane[1], QStringLiteral("NIEMA-9="));
    // The stage moved once: started by the scanning worker.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ROZPOCZETY || ':' || FK_PRC_ROZPOCZECIE || ':' || ZAKONCZONY FROM "
                                     "ETAPY_PRODUKCJI WHERE ID = %1")
                          .arg(etap))
                  .toString(),
              QStringLiteral("1:1:0"));
}

// The workstation's automatic labels: with DRUKUJ_AUTOMATYCZNIE 2 after a finished stage, with 1
// when production ended, with 0 never; printed without preview with the dialog's WSC_ID. The print
// opener records its calls.
TEST_F(SkanowanieNsr, EtykietaAutomatycznaStanowiska)
{
    prawa(vyn::test::PrawaLogiki());
    QStringList druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> drukarz(
        AppIF->Prints, IDX("PI_NSR"),
        [&](int id, int indeks, const QString &, QWidget *owner, TAppMapa *p, TAppMapa *) {
            druki << QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(id)
                         .arg(indeks == IDX("MI_NSR") ? "MI_NSR" : "?")
                         .arg(AppLog::vynValue(p, QStringLiteral("_@FK_FIELD")),
                              AppLog::vynValue(p, QStringLiteral("_@WSC_ID")),
                              AppLog::vynValue(p, QStringLiteral("PODGLAD")))
                    + (qobject_cast<TfrNsr3Dlg *>(owner) ? "" : ":owner?");
            return 1;
        });
    const QString poprzedni = AppData->Stanowisko()[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")];
    for (const char *druk : {"0", "2", "1"}) {
        SCOPED_TRACE(druk);
        AppData->Stanowisko()[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")] = QLatin1String(druk);
        const QString kod = QStringLiteral("NSR-DRUK-") + QLatin1String(druk);
        const int zpr = zlecenie(QStringLiteral("ZP-SKAN-") + QLatin1String(druk), 2);
        const int item = pozycja(numerSeryjny(kod), QString::number(zpr), QStringLiteral("1"), 2);
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY) "
                               "VALUES (NEXT VALUE FOR G_EPR_ID, %1, 1, 'E-DRUK', 1, 0)")
                    .arg(item));
        druki.clear();
        TAppMapa wartosci;
        TAppMapa params{{QStringLiteral("PRC_ID"), QStringLiteral("1")},
                        {QStringLiteral("WSC_ID"), QStringLiteral("7")}};
        QStringList widziane;
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrNsr3Dlg *>(okno);
            ASSERT_TRUE(d);
            d->AddRecord(kod);   // starts the stage
            d->AddRecord(kod);   // finishes it
            for (int i = 0; i < 3; ++i)
                d->tmr1Timer();
            widziane = wiersze(*d);
            static_cast<QDialog *>(d)->reject();
        });
        AppIF->Dialog(IDX("DI_NSR3"), &wartosci, &params, nullptr);
        const QStringList oczekiwane =
            QLatin1String(druk) == u"0" ? QStringList() : QStringList{QStringLiteral("%1:MI_NSR:ID:7:0").arg(item)};
        EXPECT_EQ(druki, oczekiwane) << widziane.join(u'|').toStdString();
        ASSERT_EQ(widziane.size(), 2);
        for (const QString &w : widziane)
            EXPECT_TRUE(w.startsWith(kod + QStringLiteral("=Wykonana operacja: "))) << w.toStdString();
        EXPECT_NE(widziane[0], widziane[1]) << "started, then finished";
    }
    AppData->Stanowisko()[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")] = poprzedni;
}

}   // namespace
