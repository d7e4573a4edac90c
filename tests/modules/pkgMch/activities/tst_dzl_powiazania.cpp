// SPDX-License-Identifier: GPL-3.0-or-later
// Links of activities to objects, the parts an activity needs and the activity groups: the
// choosers' parameters, the pairs inserted and skipped, the keys and defaults the database gives,
// the small forms and the group list's title.

#include "DzlLstTestSupport.h"
#include "Editors.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynOtwieracze.h"
#include "uvynSystemLog.h"
#include "uxfrEdycja.h"
#include "uxfmLista.h"

#include <QLabel>
#include <functional>

namespace {

using namespace dzllst_test;

// The three windows whose openings are answered in advance with wybierz and examined afterwards
// with ostatnieParametry and otwarcia.
constexpr int kMsz = IDX("MI_MSZ");
constexpr int kDzl = IDX("MI_DZL");
constexpr int kPrdCzesci = IDX("MI_PRDCZESCI");

// Counts links by a condition that is appended to the SQL as it stands, so the caller supplies the
// complete expression after WHERE.
int par(const QString &warunek)
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_DZIALANIA WHERE ") + warunek);
}

// With FK_MDZ_DZL given, Dodaj opens the list of objects and links the chosen ones to that
// activity, passing over pairs that exist.
TEST_F(Dzl, ObiektyCzynnosciWybraneRazemZJuzPowiazanym)
{
    const int a = obiekt(QStringLiteral("PW-A")), b = obiekt(QStringLiteral("PW-B")),
              c = obiekt(QStringLiteral("PW-C"));
    const int d = dzialanie(QStringLiteral("Smarowanie"), 1);
    powiaz(b, d);
    // The linked object b comes first in the choice, so the result shows that Dodaj returns the
    // first chosen and not the first inserted.
    wybierz(kMsz, {1, {b, a, c}});
    TAppMapa wartosci{{QStringLiteral("FK_MDZ_DZL"), QString::number(d)}};
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ · ")}};
    EXPECT_EQ(logika(IDX("MI_MDZ")).Dodaj(&params, &wartosci, nullptr), b);   // the first chosen, though not new
    // Three and not four: b was linked before and only a and c are added.
    EXPECT_EQ(par(QStringLiteral("FK_MDZ_DZL = %1").arg(d)), 3);
    // The links get their own keys, although nothing in the test supplies one.
    EXPECT_EQ(par(QStringLiteral("FK_MDZ_DZL = %1 AND ID IS NULL").arg(d)), 0);
    const TAppMapa wybor = ostatnieParametry(kMsz);
    for (const char *k : {"_@NO_DETAILS", "_@MULTISELECT", "_@CHECK"})
        EXPECT_EQ(AppLog::vynValue(&wybor, QLatin1String(k)), QStringLiteral("1")) << k;
    EXPECT_EQ(AppLog::vynValue(&wybor, QStringLiteral("_@TITLE")), QStringLiteral(" · WSKAŻ · "));

    // Everything chosen is linked already: 0; a closed chooser: 0; an empty title is not passed on.
    wybierz(kMsz, {1, {a, c}});
    // Unlike the first call, where two new pairs were enough to return b, a choice without a
    // single new pair answers 0.
    EXPECT_EQ(logika(IDX("MI_MDZ")).Dodaj(&params, &wartosci, nullptr), 0);
    params[QStringLiteral("_@TITLE")] = QString();
    wybierz(kMsz, {0, {}});
    EXPECT_EQ(logika(IDX("MI_MDZ")).Dodaj(&params, &wartosci, nullptr), 0);
    // The key must be absent altogether; an empty text under it would count as 1.
    EXPECT_EQ(ostatnieParametry(kMsz).count(QStringLiteral("_@TITLE")), 0u);
    EXPECT_EQ(par(QStringLiteral("FK_MDZ_DZL = %1").arg(d)), 3);
    // Repeated links and a closed list are ordinary outcomes and raise no message.
    EXPECT_EQ(komunikaty.count(), 0);
}

// The opposite direction: with FK_MDZ_MSZ given, the list of activities opens, and the caller's
// RODZAJ and BEZ_AWARII are handed on to it.
TEST_F(Dzl, CzynnosciObiektuZRodzajemIBezAwariiPrzekazanymi)
{
    const int o = obiekt(QStringLiteral("PW-D"));
    const int awaria = dzialanie(QStringLiteral("Zatarcie"), 4);
    const int przeglad = dzialanie(QStringLiteral("Przegląd roczny"), 1);
    const struct
    {
        TAppMapa params;
        // An absent parameter is still expected as a key with an empty text, since at() would
        // throw on a missing one.
        const char *bezAwarii;
        const char *rodzaj;
    } przypadki[] = {{{}, "", ""}, {{{"RODZAJ", "4"}}, "", "4"}, {{{"BEZ_AWARII", "1"}}, "1", ""}};
    for (const auto &p : przypadki) {
        TAppMapa params = p.params;
        TAppMapa wartosci{{QStringLiteral("FK_MDZ_MSZ"), QString::number(o)}};
        wybierz(kDzl, {1, {awaria}});
        // The result is not compared, because the same failure is chosen each time: only the first
        // round creates a link, the later ones find it there.
        logika(IDX("MI_MDZ")).Dodaj(&params, &wartosci, nullptr);
        const TAppMapa wybor = ostatnieParametry(kDzl);
        EXPECT_EQ(wybor.at(QStringLiteral("BEZ_AWARII")), QLatin1String(p.bezAwarii));
        EXPECT_EQ(wybor.at(QStringLiteral("RODZAJ")), QLatin1String(p.rodzaj));
        EXPECT_EQ(wybor.count(QStringLiteral("_@TITLE")), 0u);
        EXPECT_EQ(wybor.at(QStringLiteral("_@CHECK")), QStringLiteral("1"));
    }
    TAppMapa wartosci{{QStringLiteral("FK_MDZ_MSZ"), QString::number(o)}};
    wybierz(kDzl, {1, {przeglad, awaria}});
    // The failure is linked by now, so only the inspection is new and the object ends with 2
    // links. The call also shows that Dodaj accepts null parameters.
    EXPECT_EQ(logika(IDX("MI_MDZ")).Dodaj(nullptr, &wartosci, nullptr), przeglad);
    EXPECT_EQ(par(QStringLiteral("FK_MDZ_MSZ = %1").arg(o)), 2);
}

// Dodaj needs exactly one side to know which list to open. With none, with both, or with values
// that are no usable key, it answers 0.
TEST_F(Dzl, PowiazanieBezJednejStronyLubZObiemaNieOtwieraOkna)
{
    const int o = obiekt(QStringLiteral("PW-E"));
    const int d = dzialanie(QStringLiteral("Czyszczenie"), 3);
    const TAppMapa przypadki[] = {
        {},
        {{"FK_MDZ_MSZ", QString::number(o)}, {"FK_MDZ_DZL", QString::number(d)}},
        {{"FK_MDZ_MSZ", "x"}, {"FK_MDZ_DZL", "0"}},
        {{"FK_MDZ_MSZ", "_@NULL"}},
    };
    // Copied for each round, since the table is const and Dodaj takes a pointer to a map it may
    // change.
    for (TAppMapa wartosci : przypadki)
        EXPECT_EQ(logika(IDX("MI_MDZ")).Dodaj(nullptr, &wartosci, nullptr), 0);
    EXPECT_EQ(otwarcia(kMsz) + otwarcia(kDzl), 0);
}

TEST_F(Dzl, CzesciWybraneRazemZJuzDodanaBezIlosci)
{
    const int d = dzialanie(QStringLiteral("Wymiana łożysk"), 0);
    const int p1 = produkt(QStringLiteral("LOZ-1")), p2 = produkt(QStringLiteral("LOZ-2"));
    // The first part already has a quantity of 5, which must survive being chosen again.
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_CZESCI (FK_DCZ_DZL, FK_DCZ_PRD, ILOSC) VALUES (%1, %2, 5)")
                .arg(d)
                .arg(p1));
    TAppMapa wartosci{{QStringLiteral("FK_DCZ_DZL"), QString::number(d)}};
    wybierz(kPrdCzesci, {1, {p1, p2}});
    // Here the result is the activity's id, whereas linking objects returns the id of the first
    // one chosen.
    EXPECT_EQ(logika(IDX("MI_DCZ")).Dodaj(nullptr, &wartosci, nullptr), d);
    // Each part gives "id:quantity:k", where k stands for a key above 0. The existing part keeps
    // 5, the new one starts at 0, and the inner ORDER BY settles the order that LIST joins them
    // in.
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT LIST(FK_DCZ_PRD || ':' || CAST(ILOSC AS INTEGER) || ':' || IIF(ID > 0, 'k', '-'), ' ') "
                    "FROM (SELECT * FROM DZIALANIA_CZESCI WHERE FK_DCZ_DZL = %1 ORDER BY FK_DCZ_PRD)")
                    .arg(d))
            .toString(),
        QStringLiteral("%1:5:k %2:0:k").arg(p1).arg(p2));
    const TAppMapa wybor = ostatnieParametry(kPrdCzesci);
    // Compared as a whole map, so a missing or an additional parameter fails. No parameters were
    // passed in, so the title is the one Dodaj sets itself.
    EXPECT_EQ(wybor,
              (TAppMapa{{"_@NO_DETAILS", "1"},
                        {"_@TITLE", " · WYBIERZ CZĘŚĆ · "},
                        {"_@MULTISELECT", "1"},
                        {"_@TRANSACTION", "1"},
                        {"_@MAIN_INDEX", QString::number(kPrdCzesci)}}));

    // Only linked ones chosen, the chooser closed, no activity: 0.
    wybierz(kPrdCzesci, {1, {p2}});
    EXPECT_EQ(logika(IDX("MI_DCZ")).Dodaj(nullptr, &wartosci, nullptr), 0);
    wybierz(kPrdCzesci, {0, {p1}});
    EXPECT_EQ(logika(IDX("MI_DCZ")).Dodaj(nullptr, &wartosci, nullptr), 0);
    // No activity and an activity "0" are treated alike: nothing to add parts to.
    for (TAppMapa bez : {TAppMapa{}, TAppMapa{{"FK_DCZ_DZL", "0"}}})
        EXPECT_EQ(logika(IDX("MI_DCZ")).Dodaj(nullptr, &bez, nullptr), 0);
    // Three openings come from the first choice, the repeated one and the closed list; the two
    // calls without an activity return before opening it.
    EXPECT_EQ(otwarcia(kPrdCzesci), 3);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_CZESCI WHERE FK_DCZ_DZL = %1").arg(d)), 2);
}

// Two workstations inserting one pair at once: the database keeps one.
TEST_F(Dzl, ParyJedenRazWBazie)
{
    const int o = obiekt(QStringLiteral("PW-F"));
    const int d = dzialanie(QStringLiteral("Regulacja"), 1);
    const int p = produkt(QStringLiteral("PAS-1"));
    // Each statement is executed twice in one transaction, so the second run meets its own first
    // row.
    for (const QString &sql :
         {QStringLiteral("INSERT INTO MASZYNY_DZIALANIA (FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (%1, %2)").arg(o).arg(d),
          QStringLiteral("INSERT INTO DZIALANIA_CZESCI (FK_DCZ_DZL, FK_DCZ_PRD) VALUES (%1, %2)").arg(d).arg(p)}) {
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        EXPECT_TRUE(db.execute(tr, sql));
        EXPECT_FALSE(db.execute(tr, sql));
        // The kind of error is checked as well, because a failed foreign key would also make
        // execute return false.
        EXPECT_EQ(db.lastError().kind, vyn::fb::FbErrorKind::UniqueViolation);
        // Nothing is committed, so the tables are left without these pairs.
        tr.rollback();
    }
}

// Refusals of the database through a list's delete and a form's save: the person reads a Polish
// sentence naming the table or the fields, the log holds the engine's text.
TEST_F(Dzl, OdmowyBazyPoPolsku)
{
    const int typ = nowyKlucz("G_TMS_ID");
    wykonaj(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (%1, 'Prasa')").arg(typ));
    // The object that uses the type is what makes the database refuse to delete it.
    wykonaj(
        QStringLiteral("UPDATE MASZYNY SET FK_TMS = %1 WHERE ID = %2").arg(typ).arg(obiekt(QStringLiteral("OD-A"))));
    const int d = dzialanie(QStringLiteral("Wymiana pasków"), 1);
    const int p1 = produkt(QStringLiteral("OD-P1")), p2 = produkt(QStringLiteral("OD-P2"));
    for (const int p : {p1, p2})
        wykonaj(QStringLiteral("INSERT INTO DZIALANIA_CZESCI (FK_DCZ_DZL, FK_DCZ_PRD) VALUES (%1, %2)").arg(d).arg(p));
    // The row that holds the second part. Saving the first part's id into it gives the activity
    // the same part twice.
    const QString czesc =
        QString::number(ile(QStringLiteral("SELECT ID FROM DZIALANIA_CZESCI WHERE FK_DCZ_PRD = %1").arg(p2)));

    const struct
    {
        const char *co;
        // Kept as a function, so that the operation runs only after the log and the messages have
        // been prepared for its case.
        std::function<int()> wykonajOperacje;
        QStringList teksty;
        // A fragment expected in the log only; the person reads the sentences in teksty instead.
        const char *wLogu;
    } przypadki[] = {
        {"usunięcie używanego typu obiektu",
         [&] { return logika(IDX("MI_TMS")).UsunRekord(QString::number(typ), nullptr); },
         {QStringLiteral("Czy na pewno usunąć wskazany rekord?"),
          QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „maszyny”.")},
         "FOREIGN KEY"},
        {"zapis części, która już jest w czynności",
         [&] {
             // Zapisz takes this variable by reference, so it has to be a named one; the test does
             // not read it.
             QString pole;
             TAppMapa wartosci{{QStringLiteral("FK_DCZ_DZL"), QString::number(d)},
                               {QStringLiteral("FK_DCZ_PRD"), QString::number(p1)}};
             return logika(IDX("MI_DCZ")).Zapisz(true, czesc, pole, &wartosci, true, true);
         },
         {QStringLiteral("Rekord o takiej wartości już istnieje.")},
         "UNIQUE KEY"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        TvynLogLista log;
        // Przekieruj hands back the previous receiver. It is put back right after the operation,
        // as log is a local variable and must not remain the receiver when the round ends.
        TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
        komunikaty.clear();
        // Answers the question asked before deleting; the save of a part asks nothing.
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        const int wynik = p.wykonajOperacje();
        IF->Log->Przekieruj(poprzedni);
        EXPECT_LE(wynik, 0);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_TRUE(log.Linie().join(u'\n').contains(QLatin1String(p.wLogu))) << log.Linie().join(u'\n').toStdString();
    }
    // The refused operations changed nothing: the type still exists and the row still holds the
    // second part.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM TYPY_MASZYN WHERE ID = %1").arg(typ)), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_DCZ_PRD FROM DZIALANIA_CZESCI WHERE ID = ") + czesc), p2);
}

// A window of another type gives an empty title, so the comparison fails with a readable
// difference instead of a crash.
QString tytul(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    return forma ? forma->stxTytul->text() : QString();
}

// Groups: an empty name and a repeated name save; the titles by mode.
TEST_F(Dzl, GrupyCzynnosciZapisPustejIPowtorzonejNazwy)
{
    // Already holds the name that the second case repeats.
    grupa(QStringLiteral("Elektryczne"));
    const struct
    {
        const char *nazwa;
        const char *opis;
    } przypadki[] = {{"", "bez nazwy"}, {"Elektryczne", "druga o tej nazwie"}};
    for (const auto &p : przypadki) {
        driver.then([](QWidget *w) { EXPECT_EQ(tytul(w), QStringLiteral(" · NOWA GRUPA CZYNNOŚCI · ")); });
        driver.then(wpisz(QStringLiteral("edNazwa"), QString::fromUtf8(p.nazwa)));
        driver.then(wpisz(QStringLiteral("meOpis"), QString::fromUtf8(p.opis)));
        driver.press(QStringLiteral("btZatwierdz"));
        const int id = logika(IDX("MI_GDZ")).Dodaj(nullptr, nullptr, nullptr);
        ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
        // COALESCE lets an empty name pass whether it is stored as an empty text or as NULL, which
        // would otherwise turn the whole joined text into NULL.
        EXPECT_EQ(
            wartosc(
                QStringLiteral("SELECT COALESCE(NAZWA, '') || '|' || OPIS FROM GRUPY_DZIALAN WHERE ID = %1").arg(id))
                .toString(),
            QString::fromUtf8(p.nazwa) + u'|' + QString::fromUtf8(p.opis));
        // The new group is opened once more just for the title in edit mode; it is cancelled, so
        // Edytuj answers 0.
        driver.then([](QWidget *w) { EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA GRUPY CZYNNOŚCI · ")); })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(logika(IDX("MI_GDZ")).Edytuj(id, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }
    // The group made at the start and the one from the second case; the group without a name is
    // not counted.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM GRUPY_DZIALAN WHERE NAZWA = 'Elektryczne'")), 2);
}

// The quantity form keeps its title in both modes and stores what is typed.
TEST_F(Dzl, IloscCzesciWFormularzu)
{
    const int d = dzialanie(QStringLiteral("Wymiana filtra"), 2);
    const int p = produkt(QStringLiteral("FLT-1"));
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_CZESCI (FK_DCZ_DZL, FK_DCZ_PRD) VALUES (%1, %2)").arg(d).arg(p));
    // The activity has a single part, so the query by activity finds exactly the row to edit.
    const int id = ile(QStringLiteral("SELECT ID FROM DZIALANIA_CZESCI WHERE FK_DCZ_DZL = %1").arg(d));
    driver.then([](QWidget *w) { EXPECT_EQ(tytul(w), QStringLiteral(" · ILOŚĆ CZĘŚCI · ")); });
    driver.type(QStringLiteral("meIlosc"), QStringLiteral("3"));
    // Leaving the field posts what was typed.
    driver.then([](QWidget *w) {
        qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(w, QStringLiteral("meIlosc")))->post();
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(logika(IDX("MI_DCZ")).Edytuj(id, nullptr, nullptr, nullptr), id);
    // Multiplied by ten before the cast, so that tenths are compared too: 3 gives 30, while 3.1
    // would give 31.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC * 10 AS INTEGER) FROM DZIALANIA_CZESCI WHERE ID = %1").arg(id))
                  .toInt(),
              30);
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(Dzl, ListaGrupTytulDomyslnyLubOtwierajacego)
{
    // Declared before the loop, so it outlives each list; the unique_ptr deletes the list at the
    // end of its round, while its host still exists.
    QWidget host;
    for (const auto &[podany, oczekiwany] : {std::pair{"", " · GRUPY CZYNNOŚCI · "}, {" · MOJE · ", " · MOJE · "}}) {
        TAppMapa params;
        // For the default title the key is left out, not passed as an empty text.
        if (*podany)
            params[QStringLiteral("_@TITLE")] = QString::fromUtf8(podany);
        std::unique_ptr<TvynFrame> lista(AppIF->fmLista(IDX("MI_GDZ"), IDX("MI_GDZ"), IDX("MI_GDZ"), &params, &host));
        auto *l = qobject_cast<TxfmLista *>(lista.get());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTitle(), QString::fromUtf8(oczekiwany));
    }
}

}   // namespace
