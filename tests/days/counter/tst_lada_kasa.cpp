// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt's cash reaches the cash desk's report, on the database of the first start: the firm
// keeps a cash desk of its own ("KASA-LADA") with today's report open at 100,00, and the administrator,
// a cashier whose register it is, logs his cashier in at Sprzedaż › Szybka Sprzedaż and takes ten of
// a good in ("Dostawa [F9]"). "PARAGON [Ins]"
// sells 3 × 12,50 on the retail customer's gross price list; its approval pays it in cash
// ("GOTÓWKA"), proposed into the cashier's register and its open report. The receipt's 37,50 is a
// cash receipt ("KP") of that report, which the report's balance then holds (137,50).
#include "Dzien.h"
#include "DzienPola.h"
#include "KasjerLady.h"
#include "OknaOpis.h"

#include "MessageRecorder.h"

#include "uAppData.h"
#include "uAppLog.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

// Named: the day's walks are built as one unit.
namespace lada_kasa {

QString sql(const QString &polecenie, const QVariantList &parametry = {})
{
    return dzien::zBazy(polecenie, parametry);
}

QWidget *pulpit()
{
    QTabWidget *taby = frMain->cxPageControl1;
    return taby->count() ? taby->currentWidget()->findChild<QWidget *>(QStringLiteral("fmSzbSpr")) : nullptr;
}

// The firm's cash desk with today's report open at the opening balance given; the report's key.
QString kasaZRaportem(const QString &kod)
{
    const QString rejestr = sql(QStringLiteral("SELECT NEXT VALUE FOR G_RBN_ID FROM RDB$DATABASE"));
    dzien::wykonaj(
        QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, REJESTR, RODZAJ, FK_KNT, FK_WLT, FK_BNK, "
                       "SALDO_BO) SELECT ?, ?, 'Kasa sklepu', 1, 0, S.KNT_FIRMA, S.WLT_PODSTAWOWA, S.BNK_KASA, 100 "
                       "FROM STALE_SYSTEMOWE S WHERE S.ID = 1"),
        {rejestr, kod});
    const QString raport = sql(QStringLiteral("SELECT NEXT VALUE FOR G_RKB_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA, "
                                  "SALDO_BO, STATUS) VALUES (?, ?, ?, CURRENT_DATE, CURRENT_DATE, 100, 0)"),
                   {raport, rejestr, QString(kod + QStringLiteral("/RK/1"))});
    return raport;
}

// The steps of a document of one line the desk starts (its delivery or its receipt): the product
// chosen in the offered list, the quantity (and the purchase price of a delivery) in the line form,
// the document approved; the approval dialog is the caller's step.
void jednaLinia(dzien::Okna &okna, const QString &towar, double ilosc, double cena, bool &wybrany)
{
    const auto wybor = [&towar, &wybrany](QWidget *o) {
        TxfmListaBazowa *r = dzien::ramka(o);
        ASSERT_NE(r, nullptr);
        if (!wybrany) {
            wybrany = true;
            r->Refresh(towar.toInt());
            EXPECT_EQ(r->BiezaceId(), towar.toInt()) << "the product is offered";
            dzien::nacisnij(o, QStringLiteral("btWybierz"));
        }
        if (o->isVisible())
            dzien::nacisnij(o, QStringLiteral("btAnuluj"));
    };
    for (const char *klasa : {"TfmSmgPrLst", "TfmSmgWdLst", "TfmSmgLst", "TfmPrdLst"})
        okna.krok(QLatin1String(klasa), wybor);
    const auto forma = [ilosc, cena](QWidget *f) {
        dzien::Pola pola{{QStringLiteral("meIlosc_Jm"), ilosc}};
        if (cena > 0)
            pola.push_back({QStringLiteral("meCena_Zakupu_Jm"), cena});
        dzien::wypelnij(f, pola);
    };
    for (const char *klasa : {"TfrPbfEdc", "TfrRbfEdc"})
        okna.krok(QLatin1String(klasa), forma);
    for (const char *klasa : {"TfmPbfLst", "TfmRbfLst"})
        okna.krok(QLatin1String(klasa), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
    okna.krok(QStringLiteral("TfmDkmLst"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btWybierz")); });
    okna.krok(QStringLiteral("TfrDewEdc"), [](QWidget *f) { dzien::nacisnij(f, QStringLiteral("btZatwierdz")); });
    // Nothing printed after the approval.
    okna.krok(QStringLiteral("TfrZtwDokDlg"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btAnuluj")); });
}

// A good of the shop on a gross price list of its own, which the retail customer buys from: 12,50.
QString towarDetalu(const QString &kod)
{
    const QString cennik = sql(QStringLiteral("SELECT NEXT VALUE FOR G_CNN_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (?, ?, 1)"), {cennik, kod});
    dzien::wykonaj(
        QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = ? WHERE ID = (SELECT KNT_DETAL FROM STALE_SYSTEMOWE)"),
        {cennik});
    const QString towar = dzien::towar(kod, 1);
    dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET DO_SPRZEDAZY = 1, NAZWA_FISKALNA = 'Towar' WHERE ID = ?"),
                   {towar});
    dzien::wykonaj(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE "
                       "FOR G_CEN_ID, ?, ?, 12.5, 12.5) MATCHING (FK_CNN, FK_PRD)"),
        {cennik, towar});
    return towar;
}

// The desk opened from the menu with the cashier of that password logged in; null (with a test
// failure) when it does not open or the cashier is not logged in.
QWidget *pulpitKasjera(const QString &haslo, const QString &nazwa)
{
    dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Szybka Sprzedaż")});
    QWidget *desk = pulpit();
    auto *btZaloguj = desk ? desk->findChild<QPushButton *>(QStringLiteral("btZaloguj")) : nullptr;
    auto *btPrg = desk ? desk->findChild<QPushButton *>(QStringLiteral("btPrg")) : nullptr;
    EXPECT_TRUE(btZaloguj && btPrg) << "Sprzedaż › Szybka Sprzedaż opens the desk";
    if (!btZaloguj || !btPrg)
        return nullptr;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrNsrDlg"), [&](QWidget *d) { dzien::wypelnij(d, {{QStringLiteral("edNsr"), haslo}}); });
    okna.przebieg(nazwa + QStringLiteral("_logowanie"), [&] { QTest::mouseClick(btZaloguj, Qt::LeftButton); });
    EXPECT_TRUE(btPrg->isEnabled()) << "the cashier is logged in";
    return btPrg->isEnabled() ? desk : nullptr;
}

// That many of the good delivered from the desk ("Dostawa [F9]") at 6,00; whether they are in stock.
bool dostawa(QWidget *desk, const QString &towar, int ilosc, const QString &nazwa)
{
    dzien::Okna okna;
    bool wybrany = false;
    jednaLinia(okna, towar, ilosc, 6, wybrany);
    okna.krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
    okna.przebieg(nazwa + QStringLiteral("_dostawa"), [&] {
        if (auto *b = desk->findChild<QPushButton *>(QStringLiteral("btDostawa")))
            b->click();
    });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    return sql(QStringLiteral("SELECT CAST(SUM(ILOSC) AS INTEGER) FROM STANY WHERE FK_PRD = ?"), {towar})
        == QString::number(ilosc);
}

// The cashier's shift ends; the next login it asks for is given up.
void koniecZmiany(QWidget *desk, const QString &nazwa)
{
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrNsrDlg"), [](QWidget *d) { dzien::nacisnij(d, QStringLiteral("btAnuluj")); });
    okna.przebieg(nazwa + QStringLiteral("_wylogowanie"), [&] {
        if (auto *b = desk->findChild<QPushButton *>(QStringLiteral("btWyloguj")))
            QTest::mouseClick(b, Qt::LeftButton);
    });
}

TEST(LadaKasa, GotowkaParagonuJestWRaporcieKasowymKasjera)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    const QString kHasloKasjera = QStringLiteral("Kasa.Lady7");
    const QString uzytkownik = AppData->Val(1, QStringLiteral("ID"));

    // This desk prints no fiscal receipt (whatever an earlier walk attached).
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("0");
    // The firm's price list, cash desk and report; the administrator a cashier of that desk.
    const QString towar = towarDetalu(QStringLiteral("KASA-T"));
    const QString raport = kasaZRaportem(QStringLiteral("KASA-LADA"));
    const QString rejestr = sql(QStringLiteral("SELECT FK_RBN FROM RAPORTY_KB WHERE ID = ?"), {raport});
    dzien::wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET KASJER = 1, FK_RBN = ? WHERE ID = ?"), {rejestr, uzytkownik});
    const QString poprzedniRejestr = AppData->Val(1, QStringLiteral("FK_RBN"));
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = rejestr;
    dzien::wykonaj(
        QStringLiteral("INSERT INTO KASJERZY (ID, FK_UZT, KOD, NAZWA, HASLO) VALUES (NEXT VALUE FOR G_KSJ_ID, "
                       "?, 'KASA-LADA', 'Kasa sklepu', ?)"),
        {uzytkownik, AppLog::SkrotHasla(kHasloKasjera)});
    // The register is the user's for this walk only.
    const auto przywroc = qScopeGuard([&] {
        dzien::wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET FK_RBN = 0 WHERE ID = ?"), {uzytkownik});
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = poprzedniRejestr;
    });

    // Step 1: the desk, and the cashier logged in.
    QWidget *desk = pulpitKasjera(kHasloKasjera, QStringLiteral("lada_kasa"));
    ASSERT_NE(desk, nullptr) << qPrintable(komunikaty.texts().join(u'\n'));
    auto *btPrg = desk->findChild<QPushButton *>(QStringLiteral("btPrg"));

    // Step 2: ten of the good delivered from the desk ("Dostawa [F9]").
    ASSERT_TRUE(dostawa(desk, towar, 10, QStringLiteral("lada_kasa"))) << "step 2: the delivery is in stock\n"
                                                                       << qPrintable(komunikaty.texts().join(u'\n'));

    // Step 3: the receipt of 3 × 12,50, paid in cash at its approval.
    const QString przed = sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    bool platnosc = false;
    QString proponowanyRejestr;
    {
        dzien::Okna okna;
        bool wybrany = false;
        jednaLinia(okna, towar, 3, 0, wybrany);
        okna.krok(QStringLiteral("TfrDewZatwierdzDlg"), [&](QWidget *o) {
            auto *sposob = o->findChild<QWidget *>(QStringLiteral("cbFk_Szp"));
            platnosc = sposob && sposob->isVisibleTo(o);
            if (platnosc && dzien::wybierzPozycje(o, "cbFk_Szp", QStringLiteral("1")))
                proponowanyRejestr = dzien::pozycje(o, "cbFk_Rbn").join(u'|');
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
        // No fiscal printer at this desk: nothing is asked about the print.
        okna.przebieg(QStringLiteral("lada_kasa_paragon"), [&] { QTest::mouseClick(btPrg, Qt::LeftButton); });
        EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    }
    const QString paragon = sql(QStringLiteral("SELECT E.ID FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                               "E.FK_DKM WHERE D.KOD = 'PA' AND E.ID > ? AND E.STATUS = 2"),
                                {przed.toInt()});
    ASSERT_FALSE(paragon.isEmpty()) << "step 3: an approved receipt\n" << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_TRUE(platnosc) << "step 3: the receipt's approval takes its payment";
    EXPECT_TRUE(proponowanyRejestr.contains(QStringLiteral("KASA-LADA"))) << qPrintable(proponowanyRejestr);

    // Step 4: the receipt's cash is a receipt of the open report, and in its balance.
    EXPECT_EQ(sql(QStringLiteral("SELECT D.KOD || '|' || F.KIERUNEK || '|' || CAST(F.KWOTA AS NUMERIC(18,2)) FROM "
                                 "FINANSE F JOIN DOKUMENTY D ON D.ID = F.FK_DKM WHERE F.FK_DEW_ = ? AND F.FK_RKB = ?"),
                  {paragon, raport}),
              QStringLiteral("KP|1|37.50"))
        << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(SALDO_BZ AS NUMERIC(18,2)) FROM V_RAPORTY_KB WHERE ID = ?"), {raport}),
              QStringLiteral("137.50"));

    koniecZmiany(desk, QStringLiteral("lada_kasa"));
    EXPECT_EQ(log.bledy(), QStringList());
}

// The cashier's own day: the workstation names the office's cash desk as its register; the
// administrator gives the cashier user his own cash register on his form ("Rejestr kasowy") and his
// cashier; the cashier sells 2 × 12,50 choosing no payment method. The receipt is paid in cash into
// his register, which he is not asked to choose: the 25,00 is a cash receipt of its open report
// (125,00), and the office's report takes nothing.
TEST(LadaKasa, ParagonKasjeraBezSposobuZaplatyJestGotowkaWJegoRaporcie)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    const QString kKasjer = QStringLiteral("KASA-GOT"), kHasloKasjera = QStringLiteral("Kasa.Gotowki3");
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kasa, towar i kasjer"));
    const QString uzytkownik = dzien::uzytkownik(lada::kasjerLady());
    ASSERT_FALSE(uzytkownik.isEmpty());
    // This desk prints no fiscal receipt; its register is the office's.
    const QString biuro = kasaZRaportem(QStringLiteral("KASA-BIURO"));
    dzien::wykonaj(QStringLiteral("UPDATE KOMPUTERY SET DRUKARKA_FISKALNA = 0, FK_RBN = (SELECT FK_RBN FROM "
                                  "RAPORTY_KB WHERE ID = ?) WHERE ID = ?"),
                   {biuro, AppData->Val(4, QStringLiteral("ID"))});
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("0");
    const QString rejestrStanowiska = AppData->Val(4, QStringLiteral("FK_RBN"));
    AppData->Stanowisko()[QStringLiteral("FK_RBN")] =
        sql(QStringLiteral("SELECT FK_RBN FROM RAPORTY_KB WHERE ID = ?"), {biuro});
    const auto bezRejestruStanowiska = qScopeGuard([rejestrStanowiska] {
        dzien::wykonaj(QStringLiteral("UPDATE KOMPUTERY SET FK_RBN = NULL WHERE ID = ?"),
                       {AppData->Val(4, QStringLiteral("ID"))});
        AppData->Stanowisko()[QStringLiteral("FK_RBN")] = rejestrStanowiska;
    });
    const QString towar = towarDetalu(QStringLiteral("KASA-GOT"));
    const QString raport = kasaZRaportem(QStringLiteral("KASA-GOT"));
    const QString rejestr = sql(QStringLiteral("SELECT FK_RBN FROM RAPORTY_KB WHERE ID = ?"), {raport});
    const auto przywroc = qScopeGuard(
        [&] { dzien::wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET FK_RBN = 0 WHERE ID = ?"), {uzytkownik}); });
    // Step 1: the administrator makes the user the register's cashier.
    lada::kasjer(komunikaty, lada::kasjerLady().login, kKasjer, kHasloKasjera, rejestr);
    if (HasFatalFailure())
        return;

    // Step 2: the cashier at his desk, his cashier logged in.
    ASSERT_TRUE(kto.krok(lada::kasjerLady(), QStringLiteral("lada")));
    QWidget *desk = pulpitKasjera(kHasloKasjera, QStringLiteral("lada_gotowka"));
    ASSERT_NE(desk, nullptr) << qPrintable(komunikaty.texts().join(u'\n'));
    auto *btPrg = desk->findChild<QPushButton *>(QStringLiteral("btPrg"));

    // Step 3: five of the good delivered from the desk.
    ASSERT_TRUE(dostawa(desk, towar, 5, QStringLiteral("lada_gotowka"))) << "step 3: the delivery is in stock\n"
                                                                         << qPrintable(komunikaty.texts().join(u'\n'));

    // Step 4: the receipt of 2 × 12,50 approved as it opens: no method chosen, no register asked.
    komunikaty.clear();
    const QString przed = sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    QStringList zatwierdzenie;
    {
        dzien::Okna okna;
        bool wybrany = false;
        jednaLinia(okna, towar, 2, 0, wybrany);
        okna.krok(QStringLiteral("TfrDewZatwierdzDlg"), [&](QWidget *o) {
            for (const char *pole : {"cbFk_Szp", "cbFk_Rbn"}) {
                auto *e = o->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole));
                auto *lista = e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr;
                const QString stala = e && !e->isEnabled() ? QStringLiteral(" (stała)") : QString();
                zatwierdzenie << (lista ? lista->currentText() + stala : QStringLiteral("<brak>"));
            }
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
        okna.przebieg(QStringLiteral("lada_gotowka_paragon"), [&] { QTest::mouseClick(btPrg, Qt::LeftButton); });
        EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    }
    EXPECT_EQ(komunikaty.texts(), QStringList());
    const QString paragon = sql(QStringLiteral("SELECT E.ID FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                               "E.FK_DKM WHERE D.KOD = 'PA' AND E.ID > ? AND E.STATUS = 2"),
                                {przed.toInt()});
    ASSERT_FALSE(paragon.isEmpty()) << "step 4: an approved receipt\n" << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(zatwierdzenie, (QStringList{QStringLiteral("GOTÓWKA"), QStringLiteral("KASA-GOT (stała)")}));

    // Step 5: the cash is a receipt of the cashier's open report, and in its balance.
    EXPECT_EQ(sql(QStringLiteral("SELECT D.KOD || '|' || F.KIERUNEK || '|' || CAST(F.KWOTA AS NUMERIC(18,2)) FROM "
                                 "FINANSE F JOIN DOKUMENTY D ON D.ID = F.FK_DKM WHERE F.FK_DEW_ = ? AND F.FK_RKB = ?"),
                  {paragon, raport}),
              QStringLiteral("KP|1|25.00"))
        << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(SALDO_BZ AS NUMERIC(18,2)) FROM V_RAPORTY_KB WHERE ID = ?"), {raport}),
              QStringLiteral("125.00"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_RKB = ?"), {biuro}), QStringLiteral("0"));

    koniecZmiany(desk, QStringLiteral("lada_gotowka"));
    EXPECT_EQ(log.bledy(), QStringList());
}

}   // namespace lada_kasa
