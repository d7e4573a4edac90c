// SPDX-License-Identifier: GPL-3.0-or-later
// The production terminal driven as a worker drives it: the touch sizes of every screen state, a
// worker's shift from the card at the door to the end of work, the login of workers, groups and a
// supervisor with its refusals, and the frame's keys. Every write is read back through the test's
// own connection.

#include "TerminalTestSupport.h"

#include "uAppDebug.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

namespace terminal_test {
namespace {

const QString kZlyStatus = QStringLiteral("Produkt posiada nieodpowiedni status do tego typu operacji.");
const QString kWznowic = QStringLiteral("Czy wznowić wszystkie wstrzymane produkty zalogowanego pracownika?");
const QString kKoniec = QStringLiteral("Czy na pewno zakończyć prace?");
const QString kPrawaPracownika = QStringLiteral("UPR_TRM,UPR_TRM_WST,UPR_TRM_WZN,UPR_TRM_SZC");

using vyn::rtl::MessageAnswer;

QStringList &wyjscie()
{
    static QStringList linie;
    return linie;
}

// Every line of the debug and log output while installed.
void zapiszWyjscie(QtMsgType, const QMessageLogContext &, const QString &tekst)
{
    wyjscie() << tekst;
}

// Every visible, enabled button of the terminal at least 48 px high with each caption line fitting.
void przyciskiDotykowe(TfmTrmPrd *t, const char *stan)
{
    SCOPED_TRACE(stan);
    int sprawdzone = 0;
    for (QPushButton *b : t->findChildren<QPushButton *>()) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        ++sprawdzone;
        EXPECT_GE(b->height(), 48) << b->objectName().toStdString();
        const QFontMetrics m(b->font());
        for (const QString &linia : b->text().split(u'\n')) {
            EXPECT_LE(m.horizontalAdvance(linia) + 8, b->width())
                << b->objectName().toStdString() << " " << linia.toStdString();
        }
        EXPECT_LE(m.height() * int(b->text().split(u'\n').size()), b->height()) << b->objectName().toStdString();
    }
    EXPECT_GT(sprawdzone, 0);
    // The screen keeps the terminal's size, laid out as the event loop would.
    QCoreApplication::processEvents();
    EXPECT_EQ(t->window()->size(), QSize(1010, 772));
}

}   // namespace

// Each screen state at the terminal's size: the groups it shows, and a finger's buttons.
TEST_F(Terminal, StanyEkranuIDotyk)
{
    const Stanowisko st;
    const int a = pracownik(QStringLiteral("TRM-DOT-A"), QStringLiteral("KARTA-DOT-A"), kPrawaPracownika, st.gpr);
    const int b = pracownik(QStringLiteral("TRM-DOT-B"), QStringLiteral("KARTA-DOT-B"), kPrawaPracownika, st.gpr);
    const int agr = nowy("G_AGR_ID");
    wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD, NUMER_SERYJNY) VALUES (%1, 'AGR-DOT', 'KARTA-DOT-G')")
                .arg(agr));
    wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (NEXT VALUE FOR "
                           "G_APR_ID, %1, %2)")
                .arg(agr)
                .arg(b));
    const Produkt p1(QStringLiteral("DOT1"), st.gpd);
    const int r1 = p1.przydziel(a);
    const auto widoczne = [&]() {
        QStringList w;
        for (const char *g : {"lcgZaloguj", "lcgLogo", "lcgInfoGorne", "lcgMenu", "lcgWejdz", "lcgWyjdz",
                              "lcgZleceniaProdukty", "lcgDown"})
            if (terminal->Element(QLatin1String(g))->isVisible())
                w << QLatin1String(g);
        return w.join(u' ');
    };

    otworz();
    EXPECT_EQ(terminal->StanEkranu, QString());
    EXPECT_EQ(widoczne(), QStringLiteral("lcgZaloguj lcgLogo"));
    EXPECT_EQ(fokus(), QStringLiteral("cbGniazda"));
    przyciskiDotykowe(terminal, "after creation");
    zrzut(okno.get(), "trm_po_utworzeniu.png");

    // A worker's card: the list with its buttons.
    zaloguj(QStringLiteral("KARTA-DOT-A"));
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("PRD"));
    EXPECT_EQ(widoczne(), QStringLiteral("lcgInfoGorne lcgDown"));
    EXPECT_EQ(fokus(), QStringLiteral("edKod"));
    EXPECT_EQ(terminal->edPracownik->text(), QStringLiteral(" Zalogowany: TRM-DOT-A"));
    EXPECT_EQ(terminal->edGniazdo->text(), QStringLiteral(" Gniazdo : ") + st.kodGniazda());
    dotknij("btWszystkie");
    ASSERT_EQ(wiersze(), QStringList{QString::number(r1)});
    EXPECT_GE(qobject_cast<QTableView *>(lista()->tvMain->tableWidget())->rowHeight(0), 40);
    przyciskiDotykowe(terminal, "PRD");
    zrzut(okno.get(), "trm_prd.png");

    // Back to the menu: the products and the presence button, the code field for the reader.
    dotknij("btWsteczDoMenu");
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WSTECZ"));
    EXPECT_EQ(widoczne(), QStringLiteral("lcgInfoGorne lcgMenu lcgWyjdz lcgZleceniaProdukty"));
    EXPECT_EQ(fokus(), QStringLiteral("edKod"));
    przyciskiDotykowe(terminal, "WSTECZ");
    zrzut(okno.get(), "trm_wstecz.png");

    dotknij("btWyloguj");
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WYLOGOWANY"));
    EXPECT_EQ(widoczne(), QStringLiteral("lcgZaloguj lcgLogo"));
    EXPECT_EQ(terminal->edPracownik->text(), QStringLiteral("Pracownik niezalogowany"));
    EXPECT_EQ(fokus(), QStringLiteral("cbGniazda"));
    przyciskiDotykowe(terminal, "WYLOGOWANY");
    zrzut(okno.get(), "trm_wylogowany.png");

    // A group's card: the menu with both presence buttons.
    zaloguj(QStringLiteral("KARTA-DOT-G"));
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("ZALOGOWANY"));
    EXPECT_EQ(widoczne(), QStringLiteral("lcgInfoGorne lcgMenu lcgWejdz lcgWyjdz"));
    EXPECT_FALSE(terminal->edKod->isEnabled());
    przyciskiDotykowe(terminal, "ZALOGOWANY");
    zrzut(okno.get(), "trm_zalogowany_grupa.png");
    dotknij("btWyloguj");

    // Without worker login: the information bar and the list, no menu and no login.
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    st.ustaw("CZYTNIK_PO_ZALOGOWANIU", QStringLiteral("1"));
    otworz();
    EXPECT_TRUE(terminal->TrybBezLogowania);
    EXPECT_EQ(widoczne(), QStringLiteral("lcgInfoGorne lcgDown"));
    EXPECT_FALSE(przycisk("btWszystkie")->isEnabled());
    EXPECT_FALSE(przycisk("btWstrzymaj")->isEnabled());
    EXPECT_TRUE(przycisk("btStart")->isEnabled());
    przyciskiDotykowe(terminal, "without login");
    zrzut(okno.get(), "trm_bez_logowania.png");

    wykonaj(QStringLiteral("DELETE FROM AKORDY_GRUPY WHERE ID = %1").arg(agr));
}

// A worker's day: the card at the door resumes his suspended products, he starts two, finishes one
// with its label, filters by a scanned serial number and ends his work.
TEST_F(Terminal, ZmianaPracownika)
{
    const Stanowisko st;
    st.ustaw("DRUKUJ_AUTOMATYCZNIE", QStringLiteral("2"));
    const int a = pracownik(QStringLiteral("TRM-ZM-A"), QStringLiteral("KARTA-ZM-A"), kPrawaPracownika, st.gpr);
    const Produkt w1(QStringLiteral("ZM1"), st.gpd), w2(QStringLiteral("ZM2"), st.gpd),
        nowyP(QStringLiteral("ZM3"), st.gpd);
    const int r1 = w1.przydziel(a);
    const int r2 = w2.przydziel(a);
    const int r3 = nowyP.przydziel(a);
    w1.wstrzymany(a);
    w2.wstrzymany(a);

    otworz();
    // 1. The card of an absent worker: his entry, the suspended ones, the question; "Tak" resumes both.
    komunikaty.answer(MessageAnswer::Yes);
    zaloguj(QStringLiteral("KARTA-ZM-A"));
    EXPECT_EQ(m_pracownicy.karty, QStringList{QStringLiteral("1")});
    EXPECT_EQ(komunikaty.texts(), QStringList{kWznowic});
    EXPECT_EQ(odczyty(a, 0), 1);
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("PRD"));
    EXPECT_EQ(terminal->FiltrStatusu, QStringLiteral("WSTRZYMANE"));
    EXPECT_EQ(w1.otwarte(a) + w2.otwarte(a), 2);
    EXPECT_EQ(fokus(), QStringLiteral("edKod"));

    // 2. All products; the started one and the new one tapped and started: the refusal, the other started.
    dotknij("btWszystkie");
    EXPECT_EQ(wiersze(), (QStringList{QString::number(r1), QString::number(r2), QString::number(r3)}));
    dotknijWiersz(r1);
    dotknijWiersz(r3);
    komunikaty.clear();
    dotknij("btStart");
    EXPECT_EQ(komunikaty.texts(), QStringList{kZlyStatus});
    EXPECT_EQ(nowyP.otwarte(a), 1);
    EXPECT_EQ(w1.otwarte(a), 1);
    EXPECT_EQ(fokus(), QStringLiteral("edKod"));

    // 3. Finishing: the item disabled while it runs; a cancelled quantity writes nothing.
    iloscOdpowiedz = 0;
    dotknijWiersz(r3);
    dotknij("btStop");
    EXPECT_FALSE(stopWlaczonyWDialogu);
    EXPECT_TRUE(przycisk("btStop")->isEnabled());
    EXPECT_EQ(nowyP.otwarte(a), 1);
    EXPECT_TRUE(wydruki.isEmpty());
    iloscOdpowiedz = 1;
    stopWlaczonyWDialogu = true;
    dotknijWiersz(r3);
    dotknij("btStop");
    EXPECT_FALSE(stopWlaczonyWDialogu);
    EXPECT_TRUE(przycisk("btStop")->isEnabled());
    EXPECT_EQ(nowyP.otwarte(a), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) * 10 + ZAKONCZONY FROM ETAPY_PRODUKCJI "
                                    "WHERE ID = %1")
                         .arg(nowyP.id)),
              101);
    EXPECT_EQ(wydruki, QList<int>{nowyP.poz});
    EXPECT_EQ(wiersze(), (QStringList{QString::number(r1), QString::number(r2)})) << "a finished stage leaves";

    // 4. A scanned serial number lists that product only, through the status filters, until "Wszystkie".
    czytnik(QStringLiteral("NS-ZM2"));
    EXPECT_EQ(terminal->IdNsr, w2.nsr);
    EXPECT_EQ(wiersze(), QStringList{QString::number(r2)});
    EXPECT_TRUE(terminal->edKod->text().isEmpty());
    dotknij("btRozpoczete");
    EXPECT_EQ(wiersze(), QStringList{QString::number(r2)});
    komunikaty.expect(QStringLiteral("Brak wstrzymanych etapów"));   // the empty list says why
    dotknij("btWstrzymane");
    EXPECT_TRUE(wiersze().isEmpty());
    dotknij("btWszystkie");
    EXPECT_EQ(wiersze(), (QStringList{QString::number(r1), QString::number(r2)}));
    komunikaty.clear();
    czytnik(QStringLiteral("NS-NIE-MA"));
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakKodu});
    EXPECT_TRUE(terminal->edKod->text().isEmpty());
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("PRD"));

    // 5. "Koniec pracy": "Nie" keeps him; "Tak" suspends his started products, his exit, logged out.
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    dotknij("btWyjdz2");
    EXPECT_EQ(komunikaty.texts(), QStringList{kKoniec});
    EXPECT_EQ(terminal->IdPracownika, a);
    EXPECT_EQ(odczyty(a, 1), 0);
    komunikaty.answer(MessageAnswer::Yes);
    dotknij("btWyjdz2");
    EXPECT_EQ(w1.otwarte(a) + w2.otwarte(a), 0);
    EXPECT_EQ(odczyty(a, 1), 1);
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WYLOGOWANY"));
    EXPECT_EQ(terminal->IdPracownika, 0);
    EXPECT_EQ(fokus(), QStringLiteral("cbGniazda"));
    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a));
}

// Logins: a card of both a worker and a group is the worker's; the refusals leave the state; a
// group's list holds its members' rows and its presence is each member's; a supervisor acts for the
// worker of the tapped row but ends his own work.
TEST_F(Terminal, Logowanie)
{
    const Stanowisko st;
    const int a = pracownik(QStringLiteral("TRM-LG-A"), QStringLiteral("KARTA-LG-A"), kPrawaPracownika, st.gpr);
    pracownik(QStringLiteral("TRM-LG-N"), QStringLiteral("KARTA-LG-N"), kPrawaPracownika, st.gpr, 1);
    pracownik(QStringLiteral("TRM-LG-X"), QStringLiteral("KARTA-LG-X"), QString(), st.gpr);
    const int b = pracownik(QStringLiteral("TRM-LG-B"), QStringLiteral("KARTA-LG-B"), kPrawaPracownika, st.gpr);
    const int c = pracownik(QStringLiteral("TRM-LG-C"), QStringLiteral("KARTA-LG-C"), kPrawaPracownika, st.gpr);
    const int s = pracownik(QStringLiteral("TRM-LG-S"), QStringLiteral("KARTA-LG-S"),
                            kPrawaPracownika + QStringLiteral(",UPR_TRM_PDG"), st.gpr);
    const int agr = nowy("G_AGR_ID");
    for (const auto &[id, karta] : {std::pair{agr, "KARTA-LG-G"}, std::pair{agr + 100000, "KARTA-LG-A"}})
        wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD, NUMER_SERYJNY) VALUES (%1, 'AGR-%1', '%2')")
                    .arg(id)
                    .arg(QLatin1String(karta)));
    for (int m : {b, c})
        wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (NEXT VALUE FOR "
                               "G_APR_ID, %1, %2)")
                    .arg(agr)
                    .arg(m));
    const Produkt pb(QStringLiteral("LGB"), st.gpd), pc(QStringLiteral("LGC"), st.gpd),
        pa(QStringLiteral("LGA"), st.gpd);
    const int rb = pb.przydziel(b);
    const int rc = pc.przydziel(c);
    const int ra = pa.przydziel(a);
    otworz();

    struct Odmowa
    {
        const char *karta;
        QStringList teksty;
        int beepow;
    };
    const Odmowa odmowy[] = {
        {"KARTA-LG-N", {QStringLiteral("Pracownik jest nieaktywny.")}, 0},
        {"KARTA-LG-X", {QStringLiteral("Brak uprawnień do tego typu operacji!")}, 0},
        {"KARTA-NIKOGO", {QStringLiteral("Nieznany identyfikator.")}, 1},
    };
    for (const Odmowa &o : odmowy) {
        SCOPED_TRACE(o.karta);
        komunikaty.clear();
        beepy = 0;
        zaloguj(QLatin1String(o.karta));
        EXPECT_EQ(komunikaty.texts(), o.teksty);
        EXPECT_EQ(beepy, o.beepow);
        EXPECT_EQ(terminal->IdPracownika, 0);
        EXPECT_TRUE(terminal->Element(QStringLiteral("lcgZaloguj"))->isVisible());
        EXPECT_EQ(fokus(), QStringLiteral("edIdentyfikator"));
    }
    EXPECT_EQ(komunikaty.messages().value(0).autoCloseSeconds, 2);
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WYLOGOWANY"));

    // A card of both: the worker.
    zaloguj(QStringLiteral("KARTA-LG-A"));
    EXPECT_EQ(terminal->IdPracownika, a);
    dotknij("btWszystkie");
    EXPECT_TRUE(terminal->ListaGrupy.isEmpty());
    EXPECT_EQ(wiersze(), QStringList{QString::number(ra)});
    dotknij("btWyloguj2");

    // The group: both presence buttons, its members' rows; C present already, so one entry each.
    wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_RJS, KOD_KRT, FK_ODC_PRC) VALUES (NEXT VALUE FOR "
                           "G_ODC_ID, 0, 'T', 'K', %1)")
                .arg(c));
    zaloguj(QStringLiteral("KARTA-LG-G"));
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("ZALOGOWANY"));
    EXPECT_EQ(terminal->ListaGrupy, (QStringList{QString::number(b), QString::number(c)}));
    EXPECT_EQ(terminal->edPracownik->text(), QStringLiteral(" Zalogowany: AGR-%1").arg(agr));
    dotknij("btWejdz");
    EXPECT_EQ(odczyty(b, 0), 1);
    EXPECT_EQ(odczyty(c, 0), 1);
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("PRD"));
    EXPECT_EQ(wiersze(), (QStringList{QString::number(rb), QString::number(rc)}));
    EXPECT_FALSE(przycisk("btCzytnik")->isEnabled()) << "no reader window for a group";
    dotknijWiersz(rb);
    dotknij("btStart");
    EXPECT_EQ(pb.otwarte(b), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_ECZ_AGR FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1").arg(pb.id)), agr);
    komunikaty.answer(MessageAnswer::Yes);
    dotknij("btWyjdz2");
    EXPECT_EQ(odczyty(b, 1), 1);
    EXPECT_EQ(odczyty(c, 1), 1);
    EXPECT_EQ(pb.otwarte(b), 0);
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WYLOGOWANY"));

    // The supervisor: every worker's row, other workers' names in red, the tapped row's worker acts.
    zaloguj(QStringLiteral("KARTA-LG-S"));
    EXPECT_EQ(terminal->IdAdmina, s);
    dotknij("btWszystkie");
    const QStringList wszystkie = wiersze();
    for (int r : {ra, rb, rc})
        EXPECT_TRUE(wszystkie.contains(QString::number(r))) << r;
    {
        TxfmListaBazowa *l = lista();
        for (int r = 0; r < l->tvMain->rowCount(); ++r) {
            const QString nazwisko = l->tvMain->value(r, QStringLiteral("tvMainPRC_IMIE_NAZWISKO")).toString();
            const vyn::views::Wyglad w = vyn::views::wygladKomorki(*l->tvMain, r, QStringLiteral("PRC_IMIE_NAZWISKO"));
            EXPECT_EQ(w.kolor == QColor(Qt::red), !nazwisko.isEmpty() && nazwisko != terminal->NazwiskoAdmina)
                << nazwisko.toStdString();
        }
    }
    dotknijWiersz(rc);
    EXPECT_EQ(terminal->IdPracownika, c);
    dotknij("btStart");
    EXPECT_EQ(pc.otwarte(c), 1);
    EXPECT_EQ(pc.otwarte(s), 0);
    komunikaty.answer(MessageAnswer::Yes);
    dotknij("btWyjdz2");
    EXPECT_EQ(odczyty(s, 1), 1) << "his own exit";
    EXPECT_EQ(odczyty(c, 1), 1) << "C's exit stays the group's one";

    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC IN (%1, %2, %3, %4)").arg(a).arg(b).arg(c).arg(s));
    wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_AGR = %1").arg(agr));
    wykonaj(QStringLiteral("DELETE FROM AKORDY_GRUPY WHERE ID IN (%1, %2)").arg(agr).arg(agr + 100000));
}

// A card holding quotes and SQL text logs in nobody and changes nothing, and neither the statements
// of the lookups nor the SQL trace (on, with its output) nor the log ever hold the card's text.
TEST_F(Terminal, WrogaKarta)
{
    const Stanowisko st;
    const int a = pracownik(QStringLiteral("TRM-WK-A"), QStringLiteral("KARTA-WK-A"), kPrawaPracownika, st.gpr);
    otworz();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile ini(folder.filePath(QStringLiteral("debugger.vyn")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DEBUG]\nAllowDebug=Yes\nAllowSqlDebug=Yes\nAllowTextDebug=Yes\nAllowOutputDebugString=Yes\n");
    ini.close();
    const TAppDebug::TMapa sciezki{{QStringLiteral("DEBUG_CONFIG_PATH"), ini.fileName()}};
    TAppDebug slad(&sciezki);
    TAppDebug *const poprzedni = AppDebug;
    AppDebug = &slad;
    wyjscie().clear();
    const QtMessageHandler stary = qInstallMessageHandler(zapiszWyjscie);
    AppDebug->SqlD(QString(), QStringLiteral("SLAD-WLACZONY"));

    const auto stan = [] {
        return QStringList{QString::number(liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY"))),
                           QString::number(liczba(QStringLiteral("SELECT COUNT(*) FROM AKORDY_GRUPY"))),
                           QString::number(liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY")))};
    };
    const QStringList przed = stan();
    const char *const karty[] = {
        "X' OR '1'='1",
        "KARTA-WK-A' OR NUMER_SERYJNY IS NOT NULL OR ''='",
        "'; DELETE FROM AKORDY_GRUPY; --",
        "KARTA-WK-A'--",
    };
    for (const char *karta : karty) {
        SCOPED_TRACE(karta);
        beepy = 0;
        zaloguj(QString::fromUtf8(karta));
        EXPECT_EQ(terminal->IdPracownika, 0);
        EXPECT_TRUE(terminal->ListaGrupy.isEmpty());
        EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WYLOGOWANY"));
        EXPECT_EQ(beepy, 1) << "the unknown card's beep";
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nieznany identyfikator."));
        komunikaty.clear();
        for (const TvynView *t : {AppIF->Tables.Val(IDX("MI_PRC")), AppIF->Tables.Val(IDX("MI_AGR"))}) {
            EXPECT_FALSE(t->getLastSql().contains(QString::fromUtf8(karta))) << t->getName().toStdString();
        }
    }
    qInstallMessageHandler(stary);
    AppDebug = poprzedni;
    EXPECT_EQ(stan(), przed);
    const QString wszystko = wyjscie().join(u'\n');
    EXPECT_TRUE(wszystko.contains(QStringLiteral("SLAD-WLACZONY"))) << "the trace reached the capture";
    for (const char *karta : karty) {
        EXPECT_FALSE(wszystko.contains(QString::fromUtf8(karta))) << karta;
    }

    // The real card still logs its worker in.
    zaloguj(QStringLiteral("KARTA-WK-A"));
    EXPECT_EQ(terminal->IdPracownika, a);
}

// The frame's keys: nothing while the list is hidden or the button's item disabled; F9 to F11 press
// their filter; F5 refreshes; Space changes nothing.
TEST_F(Terminal, Klawisze)
{
    const Stanowisko st;
    const int a =
        pracownik(QStringLiteral("TRM-KL-A"), QStringLiteral("KARTA-KL-A"), QStringLiteral("UPR_TRM"), st.gpr);
    const Produkt p(QStringLiteral("KL1"), st.gpd);
    const int r = p.przydziel(a);
    otworz();
    klawisz(Qt::Key_F1);
    EXPECT_EQ(p.otwarte(a), 0);
    zaloguj(QStringLiteral("KARTA-KL-A"));
    dotknij("btWsteczDoMenu");
    klawisz(Qt::Key_F1);
    EXPECT_EQ(p.otwarte(a), 0) << "the list is hidden in the menu";
    dotknij("cxButton4");
    dotknij("btWszystkie");
    EXPECT_EQ(wiersze(), QStringList{QString::number(r)});
    // Without UPR_TRM_WST and UPR_TRM_SZC their items are disabled: F2 and F6 do nothing.
    EXPECT_FALSE(przycisk("btWstrzymaj")->isEnabled());
    EXPECT_FALSE(przycisk("btSzczegoly")->isEnabled());
    dotknijWiersz(r);
    klawisz(Qt::Key_F1);
    EXPECT_EQ(p.otwarte(a), 1);
    klawisz(Qt::Key_F2);
    EXPECT_EQ(p.otwarte(a), 1);
    const struct
    {
        Qt::Key klawisz;
        const char *przycisk;
        const char *filtr;
        int wierszy;
    } filtry[] = {{Qt::Key_F10, "btWstrzymane", "WSTRZYMANE", 0},
                  {Qt::Key_F11, "btRozpoczete", "ROZPOCZETE", 1},
                  {Qt::Key_F9, "btWszystkie", "WSZYSTKIE", 1}};
    for (const auto &f : filtry) {
        SCOPED_TRACE(f.przycisk);
        if (f.wierszy == 0)
            komunikaty.expect(QStringLiteral("Brak wstrzymanych etapów"));   // the empty list says why
        klawisz(f.klawisz);
        EXPECT_EQ(terminal->FiltrStatusu, QLatin1String(f.filtr));
        EXPECT_TRUE(przycisk(f.przycisk)->isChecked());
        EXPECT_EQ(int(wiersze().size()), f.wierszy);
    }
    // F5 refreshes: a row assigned meanwhile shows up.
    const Produkt q(QStringLiteral("KL2"), st.gpd);
    const int r2 = q.przydziel(a);
    klawisz(Qt::Key_F5);
    EXPECT_EQ(wiersze(), (QStringList{QString::number(r), QString::number(r2)}));
    const QString stan = terminal->StanEkranu;
    klawisz(Qt::Key_Space);
    EXPECT_EQ(terminal->StanEkranu, stan);
    EXPECT_EQ(q.otwarte(a), 0);
    klawisz(Qt::Key_F7);
    EXPECT_EQ(terminal->StanEkranu, QStringLiteral("WYLOGOWANY"));
    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a));
}

// A worker's filter without a row says why; a row shown, or a supervisor's list, says nothing.
TEST_F(Terminal, PustaListaMowiDlaczego)
{
    const Stanowisko st;
    const int a =
        pracownik(QStringLiteral("TRM-PL-A"), QStringLiteral("KARTA-PL-A"), QStringLiteral("UPR_TRM"), st.gpr);
    otworz();
    zaloguj(QStringLiteral("KARTA-PL-A"));
    const QString wGniezdzie = QStringLiteral(" w wybranym gnieździe produkcyjnym");
    const struct
    {
        Qt::Key klawisz;
        QString powod;
    } puste[] = {
        {Qt::Key_F9,
         QStringLiteral("Brak etapów do wykonania: zalogowanemu pracownikowi nie przydzielono żadnego "
                        "niezakończonego etapu produkcji")
             + wGniezdzie + u'.'},
        {Qt::Key_F10,
         QStringLiteral("Brak wstrzymanych etapów: żaden etap zalogowanego pracownika") + wGniezdzie
             + QStringLiteral(" nie jest wstrzymany.")},
        {Qt::Key_F11,
         QStringLiteral("Brak rozpoczętych etapów: zalogowany pracownik nie rozpoczął żadnego etapu") + wGniezdzie
             + u'.'},
    };
    for (const auto &p : puste) {
        SCOPED_TRACE(QKeySequence(p.klawisz).toString().toStdString());
        komunikaty.clear();
        klawisz(p.klawisz);
        EXPECT_TRUE(wiersze().isEmpty());
        EXPECT_EQ(komunikaty.texts(), QStringList{p.powod});
    }
    // His stage assigned: "Wszystkie" shows it and says nothing; no started one is told still.
    const Produkt p(QStringLiteral("PL1"), st.gpd);
    const int r = p.przydziel(a);
    komunikaty.clear();
    klawisz(Qt::Key_F9);
    EXPECT_EQ(wiersze(), QStringList{QString::number(r)});
    EXPECT_EQ(komunikaty.texts(), QStringList());
    klawisz(Qt::Key_F11);
    EXPECT_EQ(komunikaty.texts(), QStringList{puste[2].powod});
    klawisz(Qt::Key_F7);
    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a));
}

}   // namespace terminal_test
