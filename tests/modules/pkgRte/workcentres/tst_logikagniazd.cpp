// SPDX-License-Identifier: GPL-3.0-or-later
// The work centres' and work-centre types' logic on the test database: the work centre's validation
// and the machine registry's two hooks, one default per type, and the work centres a new type gets
// (from its form, by code, as a clone), read back through a second connection.

#include "RteTestSupport.h"
#include "uLogGprd.h"
#include "uLogTgn.h"

#include <QStringList>

using namespace rte_test;

namespace {

// The column name is pasted into the statement text, so pass a literal column name. The value
// comes from the row with ID 1 and is returned as text, ready to be compared or put into other
// statements.
QString systemowa(const char *kolumna)
{
    return tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(kolumna)));
}

// The type's work centres, "KOD:DOMYSLNE:FK_MGZ:FK_PRC_DOMYSLNY" by key, space-separated.
QString gniazdaTypu(const QString &tgn)
{
    // The inner query sorts by key before LIST joins the rows, so the text order is the key order
    // the tests compare against. A null in one of the joined columns makes the whole entry null,
    // and LIST leaves it out, so a missing warehouse or employee shows up as a missing work
    // centre.
    return tekst(QStringLiteral("SELECT LIST(W, ' ') FROM (SELECT KOD || ':' || DOMYSLNE || ':' || FK_MGZ || ':' || "
                                "FK_PRC_DOMYSLNY AS W FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = %1 ORDER BY ID)")
                     .arg(tgn));
}

QString kodyGniazd(const QString &tgn)
{
    // Codes in key order, so numbering and gaps can be checked with one comparison. A type without
    // work centres reads as an empty string, which the cases with a count of 0 or -2 expect.
    return tekst(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = %1 "
                                "ORDER BY ID)")
                     .arg(tgn));
}

QString maszyna(const QString &kod)
{
    // The key is taken first because the caller needs it afterwards. FK_GPRD is left out of the
    // insert, so the machine starts without a work centre.
    const QString id = nastepny("G_MSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, '%2')").arg(id, kod));
    return id;
}

TEST_F(Rte, WalidacjaGniazdaTypKodIEtapy)
{
    auto &log = logika<LogGprd>("MI_GPRD");
    const QString tgn = typGniazda(QStringLiteral("GW-TYP"), false);
    // This row owns the code the duplicate cases collide with, and later it receives the
    // production stage. The next row plays the record being edited, and is the one that can be
    // deleted at the end.
    const QString inne = wiersz("G_GPRD_ID", QStringLiteral("GNIAZDA_PRODUKCYJNE"), QStringLiteral("KOD, FK_TGN"),
                                QStringLiteral("'GW-ZAJETY', ") + tgn);
    const QString wlasne = wiersz("G_GPRD_ID", QStringLiteral("GNIAZDA_PRODUKCYJNE"), QStringLiteral("KOD, FK_TGN"),
                                  QStringLiteral("'GW-WLASNY', ") + tgn);
    // A pk of "0" means a new record. A typ of "T" stands for the type created above, since its
    // key is not known when the table is written; other values go in as they are. A negative wynik
    // is a refusal and 1 is acceptance.
    struct Przypadek
    {
        const char *nazwa;
        QString pk;
        const char *typ;
        const char *kod;
        int wynik;
        const char *tekst;
    };
    // The second case breaks two rules at once, no type and a taken code, and expects -901, which
    // fixes the order of the checks. "gw-zajety" against the stored "GW-ZAJETY" must still give
    // -902, so the comparison ignores case. A record keeping its own code is no duplicate.
    const Przypadek przypadki[] = {
        {"bez typu", wlasne, "0", "GW-NOWY", -901, "Proszę wybrać typ gniazda!"},
        {"bez typu przed kodem", QStringLiteral("0"), "0", "GW-ZAJETY", -901, "Proszę wybrać typ gniazda!"},
        {"kod innego gniazda", wlasne, "T", "GW-ZAJETY", -902, "Gniazdo o takim kodzie już istnieje!"},
        {"kod innego gniazda małymi literami", QStringLiteral("0"), "T", "gw-zajety", -902,
         "Gniazdo o takim kodzie już istnieje!"},
        {"własny kod", wlasne, "T", "GW-WLASNY", 1, ""},
        {"nowy kod", QStringLiteral("0"), "T", "GW-NOWY", 1, ""},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Messages add up across calls, so without clearing, the count and last text below would
        // include earlier cases.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("KOD"), QLatin1String(p.kod)},
                   {QStringLiteral("FK_TGN"), QLatin1String(p.typ) == QLatin1String("T") ? tgn : QLatin1String(p.typ)}};
        QString pole;
        // The edit flag is derived from the key: "0" gives false, a real key gives true.
        EXPECT_EQ(log.SprawdzPoprawnosc(p.pk, &w, pole, p.pk != QLatin1String("0"), false), p.wynik);
        EXPECT_EQ(komunikaty.count(), p.wynik < 0 ? 1 : 0);
        // The expected messages hold Polish letters, so they are decoded as UTF-8; QLatin1String
        // would split each such letter into two characters.
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.tekst));
    }

    // A work centre that production stages name is not deleted; one without stages is.
    etapProdukcji(QStringLiteral("GW-ZP"), QStringLiteral("1"), inne);
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    komunikaty.clear();
    EXPECT_EQ(log.UsunRekord(inne, &p), -903);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można usunąć gniazda produkcyjnego, ponieważ istnieją etapy "
                             "produkcji przypisane do tego gniazda."));
    // Counting the row shows that the refusal left the record in place, not just that an error
    // code came back.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE ID = ") + inne), 1);
    EXPECT_EQ(log.UsunRekord(wlasne, &p), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE ID = ") + wlasne), 0);
}

TEST_F(Rte, DrugieDomyslneGniazdoTypuZabieraOznaczenie)
{
    auto &log = logika<LogGprd>("MI_GPRD");
    const QString tgn = typGniazda(QStringLiteral("GD-TYP"), false);
    QString pierwsze;
    // Both work centres are saved with DOMYSLNE = 1, so the second save has to clear the mark the
    // first one set.
    for (const char *kod : {"GD-1", "GD-2"}) {
        TAppMapa w{{QStringLiteral("KOD"), QLatin1String(kod)},
                   {QStringLiteral("FK_TGN"), tgn},
                   {QStringLiteral("DOMYSLNE"), QStringLiteral("1")}};
        QString pole;
        const int id = log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        ASSERT_GT(id, 0) << kod;
        // Only the first pass stores its key; it is needed below to edit GD-1.
        if (pierwsze.isEmpty())
            pierwsze = QString::number(id);
    }
    // LIST joins every marked code, so equality with a single code also proves there is just one
    // default. If both kept the mark, the text would hold both codes.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD) FROM GNIAZDA_PRODUKCYJNE WHERE DOMYSLNE = 1 AND FK_TGN = ") + tgn),
              QStringLiteral("GD-2"));
    // Marking the first one again moves the mark back.
    TAppMapa w{{QStringLiteral("KOD"), QStringLiteral("GD-1")},
               {QStringLiteral("FK_TGN"), tgn},
               {QStringLiteral("DOMYSLNE"), QStringLiteral("1")}};
    QString pole;
    // This time it is an edit under the stored key, so the mark must also move when an existing
    // record is saved, not only on insert.
    ASSERT_GT(log.Zapisz(true, pierwsze, pole, &w, true, true), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD) FROM GNIAZDA_PRODUKCYJNE WHERE DOMYSLNE = 1 AND FK_TGN = ") + tgn),
              QStringLiteral("GD-1"));
}

TEST_F(Rte, MaszynaPrzypisanaIOdlaczonaOdGniazda)
{
    auto &log = logika<LogGprd>("MI_GPRD");
    // Takes the place of the machine list: it records each opening in wywolania and returns wynik
    // as the chosen key, so the test can make a selection without a window.
    ListaZastepcza maszyny("MI_MSZ");
    const QString tgn = typGniazda(QStringLiteral("GM-TYP"));
    const QString gniazdo = tekst(QStringLiteral("SELECT MIN(ID) FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = ") + tgn);
    const QString msz = maszyna(QStringLiteral("GM-MSZ"));
    // Null is turned into the text 'NULL', so a machine without a work centre has an explicit
    // value to compare with. The lambda queries again at each call, which lets every case see the
    // current state.
    const auto gniazdoMaszyny = [&] {
        return tekst(QStringLiteral("SELECT COALESCE(CAST(FK_GPRD AS VARCHAR(12)), 'NULL') FROM MASZYNY WHERE ID = ")
                     + msz);
    };

    struct Przypadek
    {
        const char *nazwa;
        int slot;
        TAppMapa params;
        int wybor;
        int wynik;
        const char *gniazdo;   // FK_GPRD of the machine after, "G" the work centre
        size_t wywolan;        // machine lists opened
    };
    const QString nieMa = QStringLiteral("999999");
    // The cases share one machine and depend on their order. It stays at NULL until "wybrana
    // maszyna" links it, keeps that link through the failed assignment and the three detachments
    // that change nothing, and returns to NULL in the last case. A missing or empty key gives 0, a
    // key with no machine gives -1.
    const Przypadek przypadki[] = {
        {"przypisanie bez gniazda", 0, {}, msz.toInt(), 0, "NULL", 0},
        {"przypisanie z pustym gniazdem", 0, {{QStringLiteral("FK_GPRD"), QString()}}, msz.toInt(), 0, "NULL", 0},
        {"nic nie wybrano", 0, {{QStringLiteral("FK_GPRD"), gniazdo}}, 0, 0, "NULL", 1},
        {"wybrana maszyna", 0, {{QStringLiteral("FK_GPRD"), gniazdo}}, msz.toInt(), msz.toInt(), "G", 1},
        {"nieistniejąca maszyna", 0, {{QStringLiteral("FK_GPRD"), gniazdo}}, nieMa.toInt(), -1, "G", 1},
        {"odłączenie bez maszyny", 1, {}, 0, 0, "G", 0},
        {"odłączenie pustej", 1, {{QStringLiteral("ID_MSZ"), QString()}}, 0, 0, "G", 0},
        {"odłączenie nieistniejącej", 1, {{QStringLiteral("ID_MSZ"), nieMa}}, 0, -1, "G", 0},
        {"odłączenie", 1, {{QStringLiteral("ID_MSZ"), msz}}, 0, msz.toInt(), "NULL", 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        maszyny.wywolania.clear();
        maszyny.wynik = p.wybor;
        // The case is const while the operation takes a pointer to a modifiable map, so it works
        // on a copy.
        TAppMapa params = p.params, wynik;
        EXPECT_EQ(TLog::OperacjaObiektu(IDX("MI_GPRD"), p.slot, &params, nullptr, 0, &wynik), p.wynik);
        EXPECT_TRUE(wynik.empty());
        EXPECT_EQ(gniazdoMaszyny(),
                  QLatin1String(p.gniazdo) == QLatin1String("G") ? gniazdo : QLatin1String(p.gniazdo));
        // This must stop the test on a mismatch, because the first recorded call is indexed just
        // below.
        ASSERT_EQ(maszyny.wywolania.size(), p.wywolan);
        if (p.wywolan) {
            // The machine list offers only machines without a work centre for this one.
            const TAppMapa oczekiwane{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ MASZYNĘ · ")},
                                      {QStringLiteral("GPRD_JEST"), gniazdo},
                                      {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}};
            EXPECT_EQ(maszyny.wywolania[0].params, oczekiwane);
            EXPECT_TRUE(maszyny.wywolania[0].wybierz);
        }
    }
    // Detaching clears the link and must not remove the machine itself.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE ID = ") + msz), 1);
    EXPECT_EQ(&log, AppIF->Logs.Val(IDX("MI_GPRD")));
}

TEST_F(Rte, GenerowanieGniazdTypu)
{
    auto &log = logika<LogTgn>("MI_TGN");
    const QString mgz = systemowa("MGZ_PRODUKCYJNY");
    const QString prc = systemowa("PRC_NIEOKRESLONY");
    // 30 letters T and "ABCD" make 34 characters; kod33 is the same code without the final D.
    const QString kod34 = QStringLiteral("T").repeated(30) + QStringLiteral("ABCD");
    const QString kod33 = kod34.left(33);
    QStringList dlugie;
    // Every expected code is 35 characters long: 34 plus one digit up to 9, then 33 plus two
    // digits. So the ninth ends in "ABCD9" and the tenth in "ABC10", the base being shortened to
    // make room for the number.
    for (int i = 1; i <= 12; ++i)
        dlugie << (i < 10 ? kod34 : kod33) + QString::number(i);
    // Takes the code that generation will form for the type GEN-ISTN, under a different type.
    wiersz("G_GPRD_ID", QStringLiteral("GNIAZDA_PRODUKCYJNE"), QStringLiteral("KOD, FK_TGN"),
           QStringLiteral("'GEN-ISTN1', 1"));

    struct Przypadek
    {
        const char *nazwa;
        QString kod;
        const char *ilosc;   // nullptr: not given
        QString kody;
    };
    // Zero and negative counts create nothing, while an absent or non-numeric count creates one
    // work centre. Numbers are appended to the type's code from 1, even when only one is made.
    const Przypadek przypadki[] = {
        {"trzy", QStringLiteral("GEN-TOK"), "3", QStringLiteral("GEN-TOK1 GEN-TOK2 GEN-TOK3")},
        {"zero", QStringLiteral("GEN-ZERO"), "0", QString()},
        {"ujemna", QStringLiteral("GEN-UJ"), "-2", QString()},
        {"jedno", QStringLiteral("GEN-JEDEN"), "1", QStringLiteral("GEN-JEDEN1")},
        {"bez ilości", QStringLiteral("GEN-BRAK"), nullptr, QStringLiteral("GEN-BRAK1")},
        {"nie liczba", QStringLiteral("GEN-TEKST"), "abc", QStringLiteral("GEN-TEKST1")},
        {"kod 34 znaków, 12 gniazd", kod34, "12", dlugie.join(u' ')},
        {"kod istniejącego gniazda", QStringLiteral("GEN-ISTN"), "1", QStringLiteral("GEN-ISTN1")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TAppMapa params{{QStringLiteral("KREATOR"), QStringLiteral("1")},
                        {QStringLiteral("KOD"), p.kod},
                        {QStringLiteral("FK_GPC"), QStringLiteral("1")}};
        // For nullptr the key has to be absent from the map, which is a different case from a
        // value that cannot be read as a number.
        if (p.ilosc)
            params[QStringLiteral("_ILOSC_GNIAZD")] = QLatin1String(p.ilosc);
        TAppMapa w;
        const int id = log.Dodaj(&params, &w, nullptr);
        ASSERT_GT(id, 0);
        const QString tgn = QString::number(id);
        // UZT_ID is not among the parameters, so this also checks that the logic fills it in while
        // adding the type.
        EXPECT_EQ(
            tekst(QStringLiteral("SELECT KOD || ':' || FK_GPC || ':' || UZT_ID FROM TYPY_GNIAZD WHERE ID = ") + tgn),
            p.kod + QStringLiteral(":1:1"));
        EXPECT_EQ(kodyGniazd(tgn), p.kody);
        // Splitting an empty string yields one empty element, so without this guard the loop would
        // examine a work centre that does not exist.
        if (!p.kody.isEmpty()) {
            // The first one is the default, each in the production warehouse with the undefined employee.
            const QStringList gniazda = gniazdaTypu(tgn).split(u' ');
            // Cutting off the code leaves the default mark, warehouse and employee. For GEN-TOK
            // the marks run 1, 0, 0.
            for (int i = 0; i < gniazda.size(); ++i)
                EXPECT_EQ(gniazda[i].section(u':', 1), QStringLiteral("%1:%2:%3").arg(i == 0 ? 1 : 0).arg(mgz, prc));
        }
    }
    // Generation accepts a code already used by another type's work centre, whereas
    // SprawdzPoprawnosc refuses such a code with -902.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE KOD = 'GEN-ISTN1'")), 2);
}

TEST_F(Rte, OdmowaBazyDlaJednegoGniazdaZostawiaTypIPozostale)
{
    auto &log = logika<LogTgn>("MI_TGN");
    // The constraint rejects exactly the second of the three codes to be generated, so the test
    // sees what happens both before and after a failure.
    wykonaj(QStringLiteral("ALTER TABLE GNIAZDA_PRODUKCYJNE ADD CONSTRAINT CK_TEST_ODMOWA CHECK (KOD <> 'ODM-T2')"));
    TAppMapa params{{QStringLiteral("KREATOR"), QStringLiteral("1")},
                    {QStringLiteral("KOD"), QStringLiteral("ODM-T")},
                    {QStringLiteral("FK_GPC"), QStringLiteral("1")},
                    {QStringLiteral("_ILOSC_GNIAZD"), QStringLiteral("3")}};
    TAppMapa w;
    // The message has to be announced before Dodaj runs, as it is raised during that call.
    komunikaty.expect(QStringLiteral("Wartości rekordu nie spełniają warunków ewidencji „gniazda produkcyjne”."));
    const int id = log.Dodaj(&params, &w, nullptr);
    // Dropped before the first assertion: a failing ASSERT leaves the test at once and would skip
    // this statement.
    wykonaj(QStringLiteral("ALTER TABLE GNIAZDA_PRODUKCYJNE DROP CONSTRAINT CK_TEST_ODMOWA"));
    ASSERT_GT(id, 0);
    // The failed work centre leaves a gap; the third keeps its number and is not renamed to
    // ODM-T2.
    EXPECT_EQ(kodyGniazd(QString::number(id)), QStringLiteral("ODM-T1 ODM-T3"));
}

TEST_F(Rte, TypZFormularzaIKlonGenerujaGniazdaEdycjaNie)
{
    auto &log = logika<LogTgn>("MI_TGN");
    FormularzZastepczy forma("MI_TGN");
    // The form plays the user: saves the type as shown (from the clone's source when cloning) and
    // writes the number of work centres into its parameter map.
    QString kodFormy, ilosc;
    // The lambda captures kodFormy and ilosc by reference, so each step sets them before calling
    // the logic. The count goes into the caller's map after the type is saved, and the returned
    // key is the form's result; generation therefore has to follow the form's closing.
    forma.praca = [&](const QString &, TAppMapa *params, TAppMapa *) {
        TAppMapa w{{QStringLiteral("KOD"), kodFormy}, {QStringLiteral("FK_GPC"), QStringLiteral("1")}};
        QString pole;
        const int id = log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        if (!ilosc.isEmpty())
            (*params)[QStringLiteral("_ILOSC_GNIAZD")] = ilosc;
        return id;
    };
    kodFormy = QStringLiteral("FRM-A");
    ilosc = QStringLiteral("2");
    TAppMapa params, w;
    // No KREATOR in the map here, so adding goes through the form.
    const int a = log.Dodaj(&params, &w, nullptr);
    ASSERT_GT(a, 0);
    EXPECT_EQ(kodyGniazd(QString::number(a)), QStringLiteral("FRM-A1 FRM-A2"));

    kodFormy = QStringLiteral("FRM-KLON");
    ilosc = QStringLiteral("1");
    TAppMapa pk, wk;
    const int klon = log.Klonuj(a, &pk, &wk, nullptr);
    ASSERT_GT(klon, 0);
    // Stops the test if the second opening is missing, since it is indexed next. That opening must
    // carry the source's key but not be an edit.
    ASSERT_EQ(forma.otwarcia.size(), 2u);
    EXPECT_EQ(forma.otwarcia[1].id, QString::number(a));
    EXPECT_FALSE(forma.otwarcia[1].edycja);
    // The clone gets one work centre, as the form asked, and not copies of the source's two.
    EXPECT_EQ(kodyGniazd(QString::number(klon)), QStringLiteral("FRM-KLON1"));
    EXPECT_EQ(kodyGniazd(QString::number(a)), QStringLiteral("FRM-A1 FRM-A2"));

    // An edit writes no count and generates nothing; a cancelled form neither.
    forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    TAppMapa pe, we;
    EXPECT_EQ(log.Edytuj(a, &pe, &we, nullptr), a);
    forma.praca = nullptr;
    EXPECT_EQ(log.Dodaj(&pe, &we, nullptr), 0);
    EXPECT_EQ(kodyGniazd(QString::number(a)), QStringLiteral("FRM-A1 FRM-A2"));
}

TEST_F(Rte, TypBezGrupyOdrzuconyZFormularzaAZKreatoraNie)
{
    auto &log = logika<LogTgn>("MI_TGN");
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa wartosci;
        bool edycja;
        int wynik;
    };
    // A new type needs a group whether the column is 0, empty or absent. In an edit an absent
    // FK_GPC passes with 1, while a 0 that is present is still refused.
    const Przypadek przypadki[] = {
        {"nowy z grupą 0",
         {{QStringLiteral("KOD"), QStringLiteral("BG-1")}, {QStringLiteral("FK_GPC"), QStringLiteral("0")}},
         false,
         -901},
        {"nowy z pustą grupą",
         {{QStringLiteral("KOD"), QStringLiteral("BG-2")}, {QStringLiteral("FK_GPC"), QString()}},
         false,
         -901},
        {"nowy bez grupy", {{QStringLiteral("KOD"), QStringLiteral("BG-3")}}, false, -901},
        {"edycja z grupą 0",
         {{QStringLiteral("KOD"), QStringLiteral("BG-4")}, {QStringLiteral("FK_GPC"), QStringLiteral("0")}},
         true,
         -901},
        {"edycja bez kolumny grupy", {{QStringLiteral("KOD"), QStringLiteral("BG-5")}}, true, 1},
        {"nowy z grupą",
         {{QStringLiteral("KOD"), QStringLiteral("BG-6")}, {QStringLiteral("FK_GPC"), QStringLiteral("1")}},
         false,
         1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(
            log.SprawdzPoprawnosc(p.edycja ? QStringLiteral("1") : QStringLiteral("0"), &w, pole, p.edycja, false),
            p.wynik);
        EXPECT_EQ(komunikaty.lastText(), p.wynik < 0 ? QStringLiteral("Proszę wybrać grupę pracowników!") : QString());
        // The validation reports the offending column through pole, and leaves it empty when the
        // record is accepted.
        EXPECT_EQ(pole, p.wynik < 0 ? QStringLiteral("FK_GPC") : QString());
    }
    // Saved from the form: refused before the database, nothing written.
    TAppMapa w{{QStringLiteral("KOD"), QStringLiteral("BG-ZAPIS")}, {QStringLiteral("FK_GPC"), QStringLiteral("0")}};
    QString pole;
    komunikaty.expect(QStringLiteral("Proszę wybrać grupę pracowników!"));
    // Zapisz returns the validation's own code, so -901 shows that saving runs the same check.
    EXPECT_EQ(log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true), -901);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD WHERE KOD = 'BG-ZAPIS'")), 0);
}

TEST_F(Rte, TypyIGniazdaTylkoZUprawnieniem)
{
    auto &tgn = logika<LogTgn>("MI_TGN");
    // Rights are set before the calls, so adding by code is tested against them too, not only the
    // MaPrawo queries.
    prawa(QString());
    TAppMapa params{{QStringLiteral("KREATOR"), QStringLiteral("1")},
                    {QStringLiteral("KOD"), QStringLiteral("BEZ-PRAWA")},
                    {QStringLiteral("FK_GPC"), QStringLiteral("1")}};
    TAppMapa w;
    // Any result that is not a positive key counts as a refusal; the single message and the absent
    // row confirm it.
    EXPECT_LE(tgn.Dodaj(&params, &w, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD WHERE KOD = 'BEZ-PRAWA'")), 0);
    for (const char *id : {"MI_GPRD", "MI_TGN", "MI_OTC", "MI_CZN"})
        EXPECT_FALSE(AppIF->Logs.Val(AppIF->IConst(QLatin1String(id)))->MaPrawo(TLog::Polecenie::Dodaj)) << id;
    // This one right must open adding, editing and deleting in all four registries that refused
    // adding above.
    prawa(QStringLiteral("UPR_PRD_RCP"));
    for (const char *id : {"MI_GPRD", "MI_TGN", "MI_OTC", "MI_CZN"})
        for (auto polecenie : {TLog::Polecenie::Dodaj, TLog::Polecenie::Edytuj, TLog::Polecenie::Usun})
            EXPECT_TRUE(AppIF->Logs.Val(AppIF->IConst(QLatin1String(id)))->MaPrawo(polecenie)) << id;
}

}   // namespace
