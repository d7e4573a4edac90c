// SPDX-License-Identifier: GPL-3.0-or-later
// The waybill logic: its texts, its operations still waiting, the creation of a waybill with its
// route, vehicle and default driver in one transaction, the checks of an insert and a deletion.

#include "LpeTestSupport.h"
#include "uLogLpe2Prc.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "GridTableView.h"

using namespace trp_test;

namespace {

// The argument is pasted straight after FROM, so it may be a bare table name or a table with its
// own WHERE clause. The count goes through the test's connection and therefore shows committed
// rows, not those of a waybill still being created.
int wierszy(const QString &sql)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ") + sql);
}

// The operations whose change has not come yet; the list may only shrink.
const QSet<QString> kOperacjeOczekujace = {};

// Pins the texts and the operation table by value and by position: a text reworded or an operation
// moved in the logic has to be changed here too.
TEST_F(Trp, ListyTekstyBledowIOperacje)
{
    LogLpe &log = logika<LogLpe>(kLpe);
    const struct
    {
        int kod;
        const char *tekst;
    } teksty[] = {
        {-201, " Ze wzgędu na status listu przewozowego wprowadzanie zmian jest niemożliwe! "},
        {-202, " Proszę wybrać trasę!"},
        {-203, " Nie określono magazynu załadunkowego ! "},
        {-204, " Status dokumentu nie pozwala na jego usunięcie ! "},
        {-205, " Pojazd niedostępny ! "},
        {-206, " Brak pozycji listu przewozowego ! "},
        {-207, " Nie wydano towaru ! "},
        {-208, " Status listu przewozowego nie pozwala na dodawanie pozycji ! "},
        {-209, " Wydano już wszystkie produkty ze specyfikacji listu."},
        {-210, ""},
        {-200, ""},
    };
    // Each text is compared whole, leading and trailing spaces included. The last two codes, -210
    // and -200, lie on either side of the ones with a text and must give an empty string.
    for (const auto &t : teksty) {
        EXPECT_EQ(log.ListaBledow(t.kod, QString()), QString::fromUtf8(t.tekst)) << t.kod;
    }
    // Error codes belong to the logic class that returns them: -201 is a status refusal for a
    // waybill but a duplicate driver here.
    EXPECT_EQ(logika<LogLpe2Prc>(kLpe2Prc).ListaBledow(-201, QString()),
              QStringLiteral(" Wybrany pracownik jest już na liście! "));
    EXPECT_EQ(logika<LogLpe2Prc>(kLpe2Prc).ListaBledow(-202, QString()), QString());

    const QStringList kolejnosc = {"DewToLpp",         "DpzToLpp",      "Wyjazd",      "Powrot",   "Planuj",
                                   "PlanujZProdukcji", "WydaniaZListu", "PlanujStany", "PlanujZsz"};
    // Names are gathered in index order, so the comparison after the loop checks each operation's
    // number as well as its presence; "Wyjazd", for example, has to stay at index 2.
    QStringList nazwy;
    for (int k = 0; k < LogLpe::iLICZBA_OPERACJI_LPE; ++k) {
        const auto &op = LogLpe::Operacje()[k];
        nazwy << QLatin1String(op.nazwa);
        // An operation counts as available exactly when its table entry has a method.
        EXPECT_EQ(log.MaOperacje(k), op.metoda != nullptr) << op.nazwa;
        // The waiting set is checked both ways: an entry without a method must be named in it, and
        // a named one that has gained a method must be taken out. While the set is empty, any
        // entry without a method fails here.
        if (!op.metoda) {
            EXPECT_TRUE(kOperacjeOczekujace.contains(QLatin1String(op.nazwa))) << "nowa oczekująca: " << op.nazwa;
        } else {
            EXPECT_FALSE(kOperacjeOczekujace.contains(QLatin1String(op.nazwa))) << "już nie czeka: " << op.nazwa;
        }
    }
    EXPECT_EQ(nazwy, kolejnosc);
    // Numbers past the waybill's own operations but still within the base class's range must be
    // answered with false.
    for (int k = LogLpe::iLICZBA_OPERACJI_LPE; k < TLog::iLICZBA_OPERACJI; ++k) {
        EXPECT_FALSE(log.MaOperacje(k)) << k;
    }
    // Every call takes a fresh key from the generator, so two calls in a row differ by one as long
    // as nothing else draws from it in between.
    const int klucz = log.NewPKValue().toInt();   // G_LPE_ID
    EXPECT_EQ(log.NewPKValue().toInt(), klucz + 1);
}

// Each case runs the whole creation through utworzList and compares row counts taken before and
// after, so rows left by earlier cases do not matter.
TEST_F(Trp, ListyTworzenie)
{
    magazynZaladunkowy();
    const QString kierowca = pracownik(QStringLiteral("LPE-KRW"));
    // The driver given to this vehicle is the one expected to be linked to the waybill without
    // anybody choosing him.
    const QString zKierowca = pojazd(QStringLiteral("LPE-TSM-K"), 0, kierowca);
    const QString bezKierowcy = pojazd(QStringLiteral("LPE-TSM-0"));
    const QString trs = trasa(QStringLiteral("LPE-TRS"));
    const QString innaTrs = trasa(QStringLiteral("LPE-TRS-INNA"));
    const struct
    {
        const char *nazwa;
        QString trasa, pojazd;
        bool zatwierdz;
        TAppMapa wartosci;
        // Expected changes: forms opened, waybills added, driver links added. A cancelled form is
        // 1, 0, 0: it opens, but neither the waybill nor its default driver stays.
        int formy, listy, kierowcy;
        // Kept apart from the chooser's answer because the two can differ: in the last case the
        // chooser answers innaTrs, the caller passes FK_TRS = trs, and trs is what must be saved.
        QString zapisanaTrasa;
    } przypadki[] = {
        {"the route chooser cancelled", QStringLiteral("0"), zKierowca, true, {}, 0, 0, 0, {}},
        {"the vehicle chooser cancelled", trs, QStringLiteral("0"), true, {}, 0, 0, 0, {}},
        {"the form cancelled", trs, zKierowca, false, {}, 1, 0, 0, {}},
        {"confirmed with the default driver", trs, zKierowca, true, {}, 1, 1, 1, trs},
        {"a vehicle without a default driver", trs, bezKierowcy, true, {}, 1, 1, 0, trs},
        {"the caller's route kept", innaTrs, bezKierowcy, true, {{"FK_TRS", trs}}, 1, 1, 0, trs},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        const int listPrzed = wierszy(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA"));
        const int kierowcowPrzed = wierszy(QStringLiteral("LPE_2_PRC"));
        // No count can be -1, so a form callback that did not run cannot pass for an empty tab or
        // an unseen row.
        int kierowcyWZakladce = -1, widoczneWTrakcie = -1;
        const Utworzenie u = utworzList(p.trasa.toInt(), p.pojazd.toInt(), p.zatwierdz, p.wartosci, [&](TfrLpeEdc &f) {
            // Before the commit: the tab reads through the waybill's transaction, another connection sees nothing.
            kierowcyWZakladce = f.Zakladki->Lista(f.lciKierowcyTab)->tvMain->rowCount();
            widoczneWTrakcie = wierszy(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + f.PkValue);
        });
        EXPECT_EQ(u.formy, p.formy);
        EXPECT_EQ(wierszy(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA")), listPrzed + p.listy);
        EXPECT_EQ(wierszy(QStringLiteral("LPE_2_PRC")), kierowcowPrzed + p.kierowcy);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        // The choosers: the route first, each titled, in choose mode, nothing else passed.
        ASSERT_EQ(u.trasy.size(), 1u);
        EXPECT_TRUE(u.trasy[0].wybierz);
        EXPECT_EQ(u.trasy[0].params, (TAppMapa{{"_@TITLE", " · WYBIERZ TRASĘ · "}}));
        // A cancelled route ends the creation before the vehicle chooser is shown, so that one is
        // then not called at all.
        EXPECT_EQ(u.pojazdy.size(), p.trasa == u"0" ? 0u : 1u);
        if (!u.pojazdy.empty()) {
            EXPECT_EQ(u.pojazdy[0].params, (TAppMapa{{"_@TITLE", " · WYBIERZ SAMOCHÓD · "}}));
        }
        // Without a form there is no waybill key in u.lpe, and the queries below would be built on
        // an empty one.
        if (p.formy == 0) {
            EXPECT_EQ(u.wynik, 0);
            continue;
        }
        EXPECT_EQ(widoczneWTrakcie, 0);
        EXPECT_EQ(kierowcyWZakladce, p.pojazd == zKierowca ? 1 : 0);
        if (p.listy == 0) {
            EXPECT_LE(u.wynik, 0);
            continue;
        }
        // On success the result is the key of the waybill the form showed. This has to hold before
        // the key is used in the queries that follow.
        ASSERT_EQ(QString::number(u.wynik), u.lpe);
        const QStringList stan = stanListu(u.lpe).split(u'|');
        ASSERT_EQ(stan.size(), 4);
        EXPECT_GT(stan[0].toInt(), 0);
        // The expected code is built from the saved row's own number and issue date, so the test
        // needs no fixed number: number 7 issued in 2025 gives "LPR 7/MG/2025".
        EXPECT_EQ(stan[1], kodListu(u.lpe));
        EXPECT_EQ(stan[2], QStringLiteral("0"));   // NOWY
        EXPECT_EQ(stan[3], QStringLiteral("1"));   // STATUS
        // No case passes a warehouse or a document kind, so the 1 and the "LPR" must have been
        // filled in by the creation itself.
        EXPECT_EQ(tekst(QStringLiteral("SELECT E.FK_TRS || '|' || E.FK_TSM || '|' || E.FK_MGZ || '|' || D.KOD FROM "
                                       "LISTY_PRZEWOZOWE_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = E.FK_DKM WHERE E.ID = ")
                        + u.lpe),
                  QStringLiteral("%1|%2|1|LPR").arg(p.zapisanaTrasa, p.pojazd));
        // LIST joins all linked employees with commas, so equality with a single key also proves
        // that there is no second link.
        if (p.kierowcy) {
            EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(FK_PRC) FROM LPE_2_PRC WHERE FK_LPE = ") + u.lpe), kierowca);
        }
    }
}

TEST_F(Trp, ListySprawdzaWstawienieIUsuniecie)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("LPE-TSM-SPR"));
    const QString trs = trasa(QStringLiteral("LPE-TRS-SPR"));
    LogLpe &log = logika<LogLpe>(kLpe);
    // An insert (a copy through Klonuj saves so): the warehouse before the route.
    const struct
    {
        const char *nazwa;
        // A null here leaves both keys out of the map, which is not the same as "0": a missing key
        // passes the check, while "0" is refused.
        const char *mgz;
        const char *trs;
        int wynik;
        const char *tekst;
    } wstawienia[] = {
        {"no warehouse, no route", "0", "0", -203, " Nie określono magazynu załadunkowego ! "},
        {"no route", "1", "0", -202, " Proszę wybrać trasę!"},
        {"absent keys pass", nullptr, nullptr, 1, nullptr},
        {"both given", "1", "1", 1, nullptr},
    };
    for (const auto &w : wstawienia) {
        SCOPED_TRACE(w.nazwa);
        komunikaty.clear();
        TAppMapa wartosci;
        if (w.mgz)
            wartosci = {{"FK_MGZ", w.mgz}, {"FK_TRS", w.trs}};
        QString pole;
        // The fourth argument is the edit flag: false here for an insert. The same FK_MGZ of "0"
        // that gives -203 here passes with true further down.
        EXPECT_EQ(log.SprawdzPoprawnosc(QStringLiteral("0"), &wartosci, pole, false, false), w.wynik);
        EXPECT_EQ(komunikaty.texts(), w.tekst ? QStringList{QString::fromUtf8(w.tekst)} : QStringList());
    }
    // An edit is not checked.
    TAppMapa bezMagazynu{{"FK_MGZ", "0"}};
    QString pole;
    EXPECT_EQ(log.SprawdzPoprawnosc(list(tsm), &bezMagazynu, pole, true, false), 1);

    // A copy saved in insert mode without a warehouse is refused before anything is written.
    komunikaty.clear();
    const int przed = wierszy(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA"));
    TAppMapa kopia{{"FK_DKM", QString::number(LogLpe::RodzajListu())},
                   {"FK_TSM", tsm},
                   {"FK_TRS", trs},
                   {"FK_MGZ", "0"},
                   {"NUMER", "-1"}};
    komunikaty.expect(QStringLiteral(" Nie określono magazynu załadunkowego ! "));
    // Zapisz hands back the check's own code, and the unchanged row count shows that the refusal
    // came before the write.
    EXPECT_EQ(log.Zapisz(false, QStringLiteral("0"), pole, &kopia, true, true), -203);
    EXPECT_EQ(wierszy(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA")), przed);

    // Deleting: the table's STATUS decides the check, the view's STATUS2 the deletion.
    const QString prc = pracownik(QStringLiteral("LPE-USUN-KRW"));
    const QString prd = tekst(QStringLiteral("SELECT PRD_SYSTEMOWY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    // A delivery-list line loaded: tied to an item of an issue document (STATUS2 then is not 1).
    const auto zaladowana = [&](const QString &lpe) {
        // The rows are made in order of dependence: the document, its item, the waybill line, then
        // the link joining line and item, each using the keys returned before it. GEN_ID with a
        // step of 0 reads the generator without advancing it, which gives each document its own
        // code.
        const QString dew = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                                   QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                                   QStringLiteral("'LPE-WZ-' || GEN_ID(G_DEW_ID, 0), (SELECT ID FROM DOKUMENTY WHERE "
                                                  "KOD = 'WZ'), 1, 1, 1, CURRENT_DATE"));
        const QString dpz = wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                                   QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA"),
                                   QStringLiteral("%1, %2, 1, 'P', 1, 1, 1").arg(dew, prd));
        const QString lprsp =
            wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
                   QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC"), QStringLiteral("%1, %2, 1").arg(lpe, prd));
        wiersz("G_L2D_ID", QStringLiteral("LPRSP_2_DPZ"), QStringLiteral("FK_L2D_LPRSP, FK_L2D_DPZ"),
               QStringLiteral("%1, %2").arg(lprsp, dpz));
    };
    const struct
    {
        const char *nazwa;
        int status;
        bool zaladowany;
        // Refusal by STATUS gives -204 before any question is asked. Refusal by STATUS2 comes only
        // after the user has answered Yes, and gives 0.
        int wynik;
        QStringList komunikaty;
        bool zostaje;
    } usuniecia[] = {
        {"status 2", 2, false, -204, {" Status dokumentu nie pozwala na jego usunięcie ! "}, true},
        {"status 0", 0, false, -204, {" Status dokumentu nie pozwala na jego usunięcie ! "}, true},
        {"status 1, a line loaded",
         1,
         true,
         0,
         {"Czy na pewno usunąć wskazany rekord?", "Status dokumentu nie pozwala na jego usunięcie!"},
         true},
        {"status 1, nothing loaded", 1, false, 1, {"Czy na pewno usunąć wskazany rekord?"}, false},
    };
    for (const auto &u : usuniecia) {
        SCOPED_TRACE(u.nazwa);
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        const QString lpe = list(tsm, u.status, trs);
        kierowcaListu(lpe, prc);
        if (u.zaladowany) {
            zaladowana(lpe);
            // Confirms that the loaded line really moves STATUS2 off 1; otherwise this case would
            // be no different from the one with nothing loaded.
            EXPECT_NE(tekst(QStringLiteral("SELECT STATUS2 FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe),
                      QStringLiteral("1"));
        }
        TAppMapa params;
        EXPECT_EQ(log.UsunRekord(lpe, &params), u.wynik);
        EXPECT_EQ(komunikaty.texts(), u.komunikaty);
        EXPECT_EQ(wierszy(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe), u.zostaje ? 1 : 0);
        // The driver link shares the waybill's fate: kept when the deletion is refused, removed
        // with it when it succeeds.
        EXPECT_EQ(wierszy(QStringLiteral("LPE_2_PRC WHERE FK_LPE = ") + lpe), u.zostaje ? 1 : 0);
    }
    // The same employee was linked to every waybill above, and deleting one of them must not take
    // him along.
    EXPECT_EQ(wierszy(QStringLiteral("PRACOWNICY WHERE ID = ") + prc), 1);
}

TEST_F(Trp, ListyBezPrawaNicNieOtwiera)
{
    prawa(QString());
    ListaZastepcza trasy("MI_TRS");
    TAppMapa params, wartosci;
    // A missing right gives a negative result, which tells it apart from a cancelled chooser's 0.
    EXPECT_LT(logika<LogLpe>(kLpe).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_LT(logika<LogLpe2Prc>(kLpe2Prc).Dodaj(&params, &wartosci, nullptr), 0);
    // The right is checked before the route chooser opens, and each of the two refused calls shows
    // one message.
    EXPECT_TRUE(trasy.wywolania.empty());
    EXPECT_EQ(komunikaty.count(), 2);
}

}   // namespace
