// SPDX-License-Identifier: GPL-3.0-or-later
// The production terminal of a workstation without worker login: the stages it lists, their start
// and finish by tap and by scan with the automatic label, the refusals, the reader switches; and the
// work-centre choice of a terminal with login.

#include "TerminalTestSupport.h"

namespace terminal_test {
namespace {

const QString kZlyStatusEtapu = QStringLiteral("Nieodpowiedni status etapu do tego typu operacji.");

int stanEtapu(const Produkt &p)
{
    return liczba(QStringLiteral("SELECT ROZPOCZETY * 10 + ZAKONCZONY FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(p.id));
}

}   // namespace

// Stages that register no work time at the workstation's centre: a tap starts a waiting one, a
// started one is refused; a scan steps the item's stage and prints by DRUKUJ_AUTOMATYCZNIE.
TEST_F(Terminal, BezLogowania)
{
    const Stanowisko st;
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    st.ustaw("CZYTNIK_PO_ZALOGOWANIU", QStringLiteral("1"));
    const Produkt a(QStringLiteral("BL1"), st.gpd, 0, 0), czas(QStringLiteral("BL2"), st.gpd, 1, 0);
    otworz();
    ASSERT_TRUE(terminal->TrybBezLogowania);
    QStringList w = wiersze();
    EXPECT_TRUE(w.contains(QString::number(a.id)));
    EXPECT_FALSE(w.contains(QString::number(czas.id))) << "a stage that registers work time is not listed";
    EXPECT_EQ(fokus(), QStringLiteral("edKod"));

    dotknijWiersz(a.id);
    dotknij("btStart");
    EXPECT_EQ(stanEtapu(a), 10);
    EXPECT_EQ(fokus(), QStringLiteral("edKod"));
    komunikaty.clear();
    dotknijWiersz(a.id);
    dotknij("btStart");
    EXPECT_EQ(komunikaty.texts(), QStringList{kZlyStatusEtapu});
    EXPECT_EQ(stanEtapu(a), 10);

    // The scan finishes the started stage (the whole 10 by the quantity dialog): printed with 2.
    st.ustaw("DRUKUJ_AUTOMATYCZNIE", QStringLiteral("2"));
    czytnik(QStringLiteral("NS-BL1"));
    EXPECT_EQ(stanEtapu(a), 11);
    EXPECT_EQ(wydruki, QList<int>{a.poz});
    EXPECT_TRUE(terminal->edKod->text().isEmpty());
    EXPECT_FALSE(wiersze().contains(QString::number(a.id)));

    // With 1 only the end of production prints: a second item's one stage finished ends it.
    const Produkt b(QStringLiteral("BL3"), st.gpd, 0, 0);
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1 WHERE ID = %1").arg(b.id));
    st.ustaw("DRUKUJ_AUTOMATYCZNIE", QStringLiteral("1"));
    wydruki.clear();
    czytnik(QStringLiteral("NS-BL3"));
    EXPECT_EQ(stanEtapu(b), 11);
    const bool koniec =
        liczba(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(b.poz)) > 2;
    EXPECT_EQ(wydruki, koniec ? QList<int>{b.poz} : QList<int>{});

    // A stage whose settings keep its quantity for the worker: refused at this terminal.
    const Produkt c(QStringLiteral("BL4"), st.gpd, 0, 1);
    komunikaty.clear();
    czytnik(QStringLiteral("NS-BL4"));
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Ustawienia etapu produkcyjnego nie pozwalają na wykonanie tej operacji. [1930]")});
    EXPECT_EQ(stanEtapu(c), 0);
    EXPECT_TRUE(terminal->edKod->text().isEmpty());

    // A serial number on two items in production, and an unknown one: the same message.
    const Produkt d(QStringLiteral("BL5"), st.gpd, 0, 0);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(c.nsr).arg(d.poz));
    for (const char *kod : {"NS-BL4", "NS-NIKT"}) {
        SCOPED_TRACE(kod);
        komunikaty.clear();
        czytnik(QLatin1String(kod));
        EXPECT_EQ(komunikaty.texts(), QStringList{kBrakKodu});
        EXPECT_EQ(stanEtapu(d), 0);
    }
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(d.nsr).arg(d.poz));

    // A worker's card (with the terminal's right) logs no one in here, and says why.
    pracownik(QStringLiteral("P-BL"), QStringLiteral("KARTA-BL"), QStringLiteral("UPR_TRM"), st.gpr);
    komunikaty.clear();
    czytnik(QStringLiteral("KARTA-BL"));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Ten terminal pracuje bez logowania pracowników: w ustawieniach stanowiska "
                                         "(Kartoteki › KONFIGURACJA › Ustawienia stanowiska, typ stanowiska "
                                         "„Produkcyjne”, zakładka „Stanowisko produkcyjne”) nie zaznaczono "
                                         "„Logowanie pracownika zawsze wymagane”.")});
    EXPECT_EQ(terminal->IdPracownika, 0);
    EXPECT_TRUE(terminal->edKod->text().isEmpty());
}

// The reader switches of a terminal without login: registration off leaves the list with nothing to
// start and no code field; the reader window opens at start and logs out only on its answer with
// WYLOGOWANIE_AUTOMATYCZNE 1.
TEST_F(Terminal, CzytnikBezLogowania)
{
    const Stanowisko st;
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const Produkt a(QStringLiteral("CZ1"), st.gpd, 0, 0);
    int okien = 0;
    int odpowiedz = 0;
    QStringList parametry;
    auto czytnikEcz = std::make_unique<LogZastepczy>(IDX("MI_ECZ"));
    czytnikEcz->UstawOperacje(7, [&](TAppMapa *p, QWidget *, int, TAppMapa *) {
        ++okien;
        parametry << AppLog::vynValue(p, QStringLiteral("TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA"))
                  << AppLog::vynValue(p, QStringLiteral("_@WIDTH")) << AppLog::vynValue(p, QStringLiteral("KMP_ID"));
        return odpowiedz;
    });
    Zastepca<decltype(AppIF->Logs), TLog *> ecz(AppIF->Logs, IDX("MI_ECZ"), czytnikEcz.get());

    st.ustaw("CZYTNIK_PO_ZALOGOWANIU", QStringLiteral("0"));
    otworz();
    EXPECT_TRUE(wiersze().contains(QString::number(a.id)));
    EXPECT_FALSE(terminal->Element(QStringLiteral("lcgStartStop"))->isEnabled());
    EXPECT_FALSE(terminal->edKod->isEnabled());
    EXPECT_FALSE(przycisk("btCzytnik")->isEnabled());
    dotknijWiersz(a.id);
    komunikaty.expect(
        QStringLiteral("Ten terminal pracuje bez logowania pracowników i nie rejestruje przebiegu produkcji"));
    klawisz(Qt::Key_F1);
    EXPECT_EQ(stanEtapu(a), 0);
    EXPECT_EQ(okien, 0);

    st.ustaw("CZYTNIK_PO_ZALOGOWANIU", QStringLiteral("1"));
    st.ustaw("CZYTNIK_AUTOMATYCZNIE", QStringLiteral("1"));
    otworz();
    EXPECT_EQ(okien, 1);
    EXPECT_EQ(parametry, (QStringList{QStringLiteral("1"), QStringLiteral("1010"), QString::number(st.kmp)}));
    EXPECT_TRUE(przycisk("btCzytnik")->isEnabled());
}

// The reader window of a logged-in worker logs him out only when it answers above 0 and the
// workstation logs out by itself.
TEST_F(Terminal, CzytnikWylogowuje)
{
    const Stanowisko st;
    st.ustaw("CZYTNIK_AUTOMATYCZNIE", QStringLiteral("0"));
    const int a =
        pracownik(QStringLiteral("TRM-CW-A"), QStringLiteral("KARTA-CW-A"), QStringLiteral("UPR_TRM"), st.gpr);
    int odpowiedz = 0;
    const struct
    {
        int odpowiedz;
        const char *wylogowanie;
        bool wylogowany;
    } przypadki[] = {{0, "1", false}, {1, "0", false}, {1, "1", true}};
    otworz();
    for (const auto &c : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.odpowiedz).arg(QLatin1String(c.wylogowanie)).toStdString());
        odpowiedz = c.odpowiedz;
        auto okno = std::make_unique<LogZastepczy>(IDX("MI_ECZ"));
        okno->UstawOperacje(7, [&](TAppMapa *, QWidget *, int, TAppMapa *) { return odpowiedz; });
        okno->UstawOperacje(2, [&](TAppMapa *, QWidget *, int id, TAppMapa *) { return id == a ? 1 : 0; });
        Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_ECZ"), okno.get());
        st.ustaw("WYLOGOWANIE_AUTOMATYCZNE", QLatin1String(c.wylogowanie));
        if (terminal->IdPracownika == 0)
            zaloguj(QStringLiteral("KARTA-CW-A"));
        ASSERT_EQ(terminal->IdPracownika, a);
        dotknij("btCzytnik");
        EXPECT_EQ(terminal->IdPracownika == 0, c.wylogowany);
    }
}

// The work-centre choice: "WSZYSTKIE" drops the centre's condition and empties the text; a
// workstation that locks the choice hides the combo and shows its own centre.
TEST_F(Terminal, GniazdaProdukcyjne)
{
    const Stanowisko st;
    const int a =
        pracownik(QStringLiteral("TRM-GN-A"), QStringLiteral("KARTA-GN-A"), QStringLiteral("UPR_TRM"), st.gpr);
    wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_RJS, KOD_KRT, FK_ODC_PRC) VALUES (NEXT VALUE FOR "
                           "G_ODC_ID, 0, 'T', 'K', %1)")
                .arg(a));
    const Produkt tu(QStringLiteral("GN1"), st.gpd), bez(QStringLiteral("GN2"), 0);
    const int r1 = tu.przydziel(a);
    const int r2 = bez.przydziel(a);

    otworz();
    zaloguj(QStringLiteral("KARTA-GN-A"));
    EXPECT_EQ(terminal->edGniazdo->text(), QStringLiteral(" Gniazdo : ") + st.kodGniazda());
    EXPECT_EQ(wiersze(), QStringList{QString::number(r1)});
    dotknij("btWyloguj2");
    // "WSZYSTKIE", the combo's first entry, chosen by the reader's keys in the combo.
    ASSERT_EQ(fokus(), QStringLiteral("cbGniazda"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(terminal->ZwrocGpdId(), 0);
    zaloguj(QStringLiteral("KARTA-GN-A"));
    EXPECT_TRUE(terminal->edGniazdo->text().isEmpty());
    EXPECT_EQ(wiersze(), (QStringList{QString::number(r1), QString::number(r2)}));
    dotknij("btWyloguj2");

    st.ustaw("ZABLOKUJ_ZMIANE_GPD", QStringLiteral("1"));
    otworz();
    EXPECT_FALSE(terminal->Element(QStringLiteral("lcgGniazda"))->isVisible());
    EXPECT_EQ(fokus(), QStringLiteral("edIdentyfikator"));
    zaloguj(QStringLiteral("KARTA-GN-A"));
    EXPECT_EQ(terminal->edGniazdo->text(), QStringLiteral(" Gniazdo : ") + st.kodGniazda());
    EXPECT_EQ(wiersze(), QStringList{QString::number(r1)});
    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a));
}

}   // namespace terminal_test
