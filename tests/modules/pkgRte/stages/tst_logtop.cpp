// SPDX-License-Identifier: GPL-3.0-or-later
// The stage logic and the link logic on the test database: names unique within a technology, a stage
// a recipe uses kept, no stage on an assembly technology, the two-phase add (a form not confirmed
// leaves neither the stage nor an attachment of it), and links named directly or chosen among the
// stages the database offers.

#include "RteTestSupport.h"
#include "uLogOpw.h"
#include "uLogTop.h"

using namespace rte_test;

namespace {

// The key is joined into the SQL text as it stands, so callers must pass a numeric identifier; an
// empty string would leave the WHERE clause without its right side.
int etapow(const QString &tpr)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + tpr);
}

// Two rules run on one fixture: t1 holds stages a and b, while t2 starts with none. The name
// checks write nothing, so the delete checks that follow still find exactly those two stages in
// t1.
TEST_F(Rte, NazwaEtapuUnikalnaWTechnologiiIEtapRecepturyZostaje)
{
    auto &log = logika<LogTop>("MI_TOP");
    const QString t1 = technologia(QStringLiteral("NAZWY-1")), t2 = technologia(QStringLiteral("NAZWY-2"));
    const QString a = etap(t1, QStringLiteral("CIECIE")), b = etap(t1, QStringLiteral("SKLEJANIE"));
    // `pk` is the stage being checked, with "0" for one not stored yet. `wynik` is compared
    // exactly and also selects the expected message: negative means the uniqueness sentence,
    // otherwise no message at all.
    struct Przypadek
    {
        const char *nazwa;
        QString pk, tpr;
        const char *kod;
        bool edycja;
        int wynik;
    };
    // CIECIE is stage a's own name, so checking it under key a gives 1, while the same name under
    // key "0" collides with a and gives -1. In t2 nothing bears that name, so the last row gives
    // 1.
    const Przypadek przypadki[] = {
        {"własna nazwa", a, t1, "CIECIE", true, 1},
        {"nazwa innego etapu", a, t1, "SKLEJANIE", true, -1},
        {"nowy z nazwą istniejącą", QStringLiteral("0"), t1, "CIECIE", false, -1},
        {"ta sama nazwa w innej technologii", QStringLiteral("0"), t2, "CIECIE", false, 1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Accepted cases expect an empty last text. Without this reset the fourth case would still
        // see the sentence left by the third.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_TPR"), p.tpr}, {QStringLiteral("KOD"), QLatin1String(p.kod)}};
        QString pole;
        EXPECT_EQ(log.SprawdzPoprawnosc(p.pk, &w, pole, p.edycja, false), p.wynik);
        EXPECT_EQ(komunikaty.lastText(),
                  p.wynik < 0
                      ? QStringLiteral("Nazwa etapu produkcji musi być unikalna w ramach technologii produkcji.")
                      : QString());
    }
    // A stage a recipe component uses is not deleted; another one is.
    const QString rcp = nastepny("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, KOD, FK_TPR) VALUES (%1, 'R-ETAP', %2)").arg(rcp, t1));
    // FK_TOP = a is the reference that blocks the delete below; b has none and so can go.
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, FK_TOP) VALUES (%1, %2, 1, %3)")
                .arg(nastepny("G_SRC_ID"), rcp, a));
    // This test queues no answer to a delete question, so both deletes below are sent with the
    // question switched off.
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log.UsunRekord(a, &p), -201);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można usunąć etapu produkcji, ponieważ istnieje składnik receptury "
                             "wykorzystywany na tym etapie. "));
    EXPECT_EQ(log.UsunRekord(b, &p), 1);
    // Two stages less b leaves one, which shows that the refused delete of a removed nothing.
    EXPECT_EQ(etapow(t1), 1);
}

TEST_F(Rte, DodanieEtapuWDwochFazach)
{
    auto &log = logika<LogTop>("MI_TOP");
    FormularzZastepczy forma("MI_TOP");
    ListaZastepcza operacje("MI_OTC");
    const QString otc = operacja(QStringLiteral("FREZOWANIE"));
    const QString t = technologia(QStringLiteral("DWIE-FAZY"));
    const QString kompletacja = technologia(QStringLiteral("KOMPL-ETAPY"), 1);
    // A `wynik` of 1 stands for any positive key, since the generated one is not known beforehand;
    // 0 and -203 are matched exactly. `dodanych` is always measured on technology t, even in the
    // row that targets the assembly technology.
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa wartosci, params;
        int wybrana;      // the operation list's answer
        bool zatwierdz;   // the form's
        int wynik;        // 1: the new key
        int list;         // operation lists opened
        int form;         // forms opened
        int dodanych;
    };
    const QString kompl = kompletacja;
    // A parameter holding one operation skips the list. "otc,5" names two, so the list opens, and
    // its answer 0 ends the add with result 0, no form and no row. An FK_OTC already among the
    // values also gives 0, with neither list nor form opened.
    const Przypadek przypadki[] = {
        {"operacja z parametru", {{"FK_TPR", t}}, {{"ID_OTC", otc}}, 0, true, 1, 0, 1, 1},
        {"operacja wybrana", {{"FK_TPR", t}}, {}, otc.toInt(), true, 1, 1, 1, 1},
        {"wybór anulowany", {{"FK_TPR", t}}, {}, 0, true, 0, 1, 0, 0},
        {"kilka operacji: lista", {{"FK_TPR", t}}, {{"ID_OTC", otc + QStringLiteral(",5")}}, 0, true, 0, 1, 0, 0},
        {"formularz anulowany", {{"FK_TPR", t}}, {{"ID_OTC", otc}}, 0, false, 0, 0, 1, 0},
        {"FK_OTC w wartościach", {{"FK_TPR", t}, {"FK_OTC", otc}}, {{"ID_OTC", otc}}, 0, true, 0, 0, 0, 0},
        {"technologia z parametru", {}, {{"ID_OTC", otc}, {"ID_TPR", t}}, 0, true, 1, 0, 1, 1},
        {"technologia kompletacji", {{"FK_TPR", kompl}}, {{"ID_OTC", otc}}, 0, true, -203, 0, 0, 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        forma.otwarcia.clear();
        operacje.wywolania.clear();
        operacje.wynik = p.wybrana;
        komunikaty.clear();
        QString zalacznik;
        // The hook captures this iteration's locals by reference, so it is installed anew for each
        // case and must run only inside the `Dodaj` call below.
        forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
            // The user attaches a file before the form closes.
            zalacznik = nastepny("G_ZNG_ID");
            wykonajWBazie(QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (%1, %2, %3)")
                              .arg(zalacznik)
                              .arg(IDX("MI_TOP"))
                              .arg(id));
            // Three confirmed cases store a stage in t. Naming each after its fresh attachment
            // key, for example ETAP-41 for key 41, keeps their names distinct where all would
            // otherwise be FREZOWANIE.
            TvynRecord zmiana{{QStringLiteral("KOD"), QStringLiteral("ETAP-") + zalacznik}};
            QString pole;
            AppIF->Tables.Val(IDX("MI_TOP"))->UpdatePk(&zmiana, pole, id, false, false);
            // Returning the stage's key confirms the form and 0 cancels it. The rename above is
            // written either way, so a cancelled add has to remove a row that was already edited.
            return p.zatwierdz ? id.toInt() : 0;
        };
        // Stages from earlier cases stay in t, so the check compares growth, not a fixed total.
        const int przed = etapow(t);
        // `Dodaj` takes both maps by non-const pointer, while the case table is const; copies also
        // keep one case from altering the table.
        TAppMapa w = p.wartosci, par = p.params;
        const int wynik = log.Dodaj(&par, &w, nullptr);
        if (p.wynik == 1) {
            EXPECT_GT(wynik, 0);
        } else {
            EXPECT_EQ(wynik, p.wynik);
        }
        EXPECT_EQ(int(operacje.wywolania.size()), p.list);
        if (p.list) {
            EXPECT_TRUE(operacje.wywolania[0].wybierz);
            EXPECT_EQ(operacje.wywolania[0].logika, IDX("MI_OTC"));
        }
        ASSERT_EQ(int(forma.otwarcia.size()), p.form);
        if (p.form) {
            // The form offers the operation's code as the stage's name, in edit mode on the stored stage.
            EXPECT_TRUE(forma.otwarcia[0].edycja);
            EXPECT_EQ(forma.otwarcia[0].wartosci[QStringLiteral("KOD")], QStringLiteral("FREZOWANIE"));
            // The attachment key is filled only by the form hook, so this query belongs inside the
            // branch where a form was opened.
            if (!p.zatwierdz) {
                EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE ID = ") + zalacznik),
                          0);
            }
        }
        EXPECT_EQ(etapow(t), przed + p.dodanych);
        if (p.wynik == -203) {
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można dodać etapu. "));
        }
    }
    // The loop counts only stages of t, so the refused add is checked here on its own technology.
    EXPECT_EQ(etapow(kompletacja), 0);
    // A stage stored empty is required and keeps the values given.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(DISTINCT WYMAGANA) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + t),
              QStringLiteral("1"));
}

// The cases run in order and build on each other: their links form the chain a, b, c, which the
// cycle check at the end depends on.
TEST_F(Rte, PowiazaniePodaneWprostLubWybraneSposrodOferowanych)
{
    auto &log = logika<LogOpw>("MI_OPW");
    ListaZastepcza wybor("MI_TOP_");
    const QString t = technologia(QStringLiteral("LINKI"));
    const QString a = etap(t, QStringLiteral("A")), b = etap(t, QStringLiteral("B")), c = etap(t, QStringLiteral("C"));
    // Links are counted by their successor end alone, so a link between two of these stages counts
    // once, not twice.
    const auto linkow = [&] {
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA WHERE FK_OPW_TOP IN (%1, %2, %3)").arg(a, b, c));
    };
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa wartosci, params;
        int wybrany;
        bool zapisany;
        int wyborow;
    };
    // The repeated pair is stored again as a second row, so the count still grows by one. A
    // predecessor of "0" counts as not given: the list opens, answers b, and the link c<b is
    // written. In the last row the stage comes from the values alone, and the answer 0 writes
    // nothing.
    const Przypadek przypadki[] = {
        {"oba końce wprost", {}, {{"ID_TOP", b}, {"ID_TOP_POPRZEDNIK", a}}, 0, true, 0},
        {"ta sama para drugi raz", {}, {{"ID_TOP", b}, {"ID_TOP_POPRZEDNIK", a}}, 0, true, 0},
        {"poprzednik 0: lista", {{"FK_OPW_TOP", c}}, {{"ID_TOP", c}, {"ID_TOP_POPRZEDNIK", "0"}}, b.toInt(), true, 1},
        {"wybór anulowany", {{"FK_OPW_TOP", c}}, {}, 0, false, 1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wybor.wywolania.clear();
        wybor.wynik = p.wybrany;
        const int przed = linkow();
        TAppMapa w = p.wartosci, par = p.params;
        const int wynik = log.Dodaj(&par, &w, nullptr);
        EXPECT_EQ(wynik > 0, p.zapisany) << wynik;
        EXPECT_EQ(linkow(), przed + (p.zapisany ? 1 : 0));
        // An assertion that stops the test is needed here, because element 0 is read next.
        ASSERT_EQ(int(wybor.wywolania.size()), p.wyborow);
        if (p.wyborow) {
            EXPECT_TRUE(wybor.wywolania[0].wybierz);
            EXPECT_EQ(wybor.wywolania[0].logika, IDX("MI_TOP"));
            EXPECT_EQ(wybor.wywolania[0].params[QStringLiteral("TOP_ID")], c);
            EXPECT_EQ(wybor.wywolania[0].params[QStringLiteral("_@TRANSACTION")], QStringLiteral("1"));
        }
        if (p.zapisany) {
            EXPECT_EQ(tekst(QStringLiteral("SELECT FK_OPW_TOP || '<' || FK_OPW_TOP_POPRZEDNIK FROM OPERACJE_POWIAZANIA "
                                           "WHERE ID = %1")
                                .arg(wynik)),
                      (p.wyborow ? c + u'<' + b : b + u'<' + a));
        }
    }
    // A link that would close a cycle: the database's sentence, nothing written.
    komunikaty.clear();
    // The stored links already put a before b and b before c, so making c the predecessor of a
    // would close the loop.
    TAppMapa w, par{{QStringLiteral("ID_TOP"), a}, {QStringLiteral("ID_TOP_POPRZEDNIK"), c}};
    const int przed = linkow();
    EXPECT_LE(log.Dodaj(&par, &w, nullptr), 0);
    EXPECT_EQ(linkow(), przed);
    // All messages are joined before the search, so the database's sentence may stand in any of
    // them and be surrounded by other text.
    EXPECT_TRUE(komunikaty.texts().join(u'\n').contains(
        QStringLiteral("Wybrany etap następuje po tym etapie, więc nie może go poprzedzać.")))
        << komunikaty.texts().join(u'\n').toStdString();
    // Deleting a link leaves both stages.
    const QString link = tekst(QStringLiteral("SELECT MIN(ID) FROM OPERACJE_POWIAZANIA WHERE FK_OPW_TOP = ") + c);
    TAppMapa usun{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log.UsunRekord(link, &usun), 1);
    EXPECT_EQ(etapow(t), 3);
}

}   // namespace
