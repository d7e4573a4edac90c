// SPDX-License-Identifier: GPL-3.0-or-later
// The formula library: the checks of a formula against the configured recipe variables, the list
// (several rows selectable, "Zmienne" opening the variables' editor) and the form made by the
// plug-in's openers on real widgets (its title, the variables five on the left and the rest on the
// right); a deleted formula leaves the components that copied it as they were. Rows read back from
// the test's own connection; pictures go to TARVO_SCREENSHOTS when it names a folder.

#include "BomTestSupport.h"
#include "DialogAnswers.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "Screenshots.h"
#include "uLogWzr.h"
#include "ufmWzrLst.h"
#include "ufrWzrEdc.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace bom_test;

namespace {

// Gives the tests the logic object registered as MI_WZR. The check test and the form test call it
// directly; the list tests go through otworz() and press the list's buttons instead.
LogWzr &wzr()
{
    return logika<LogWzr>("MI_WZR");
}

// The configured variables ZM1..ZMn named by `nazwy`, the rest cleared.
void zmienne(const QStringList &nazwy)
{
    // The UPDATE sets all ten variable slots each time, so nothing from an earlier call survives.
    // With {"Dl"}, slot 1 becomes ZM1 = 'Dl', ZM1_OPIS = 'opis Dl' and slots 2 to 10 become NULL.
    // Names past the tenth are ignored.
    QStringList kolumny;
    for (int n = 1; n <= 10; ++n) {
        const bool jest = n <= nazwy.size();
        // The first arg() fills both occurrences of %1 with the slot number; the two-argument
        // arg() then fills %2 and %3 together. NULL goes in without quotes, so it is the SQL null
        // and not a text.
        kolumny << QStringLiteral("ZM%1 = %2, ZM%1_OPIS = %3")
                       .arg(n)
                       .arg(jest ? u'\'' + nazwy[n - 1] + u'\'' : QStringLiteral("NULL"),
                            jest ? QStringLiteral("'opis ") + nazwy[n - 1] + u'\'' : QStringLiteral("NULL"));
    }
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ") + kolumny.join(QStringLiteral(", ")));
}

// Fixture that keeps the configured variables from leaking between tests: they are cleared after
// the base set-up and again before the base tear-down, so both updates run while the base fixture
// is in place. A test that needs variables sets them itself.
class Wzory : public ListaWOknie
{
protected:
    void SetUp() override
    {
        ListaWOknie::SetUp();
        zmienne({});
    }
    void TearDown() override
    {
        zmienne({});
        ListaWOknie::TearDown();
    }
    TfmWzrLst &otworz() { return otworzListe<TfmWzrLst>("MI_WZR", {}); }
};

QString wzorZapisany(const QString &wzor)
{
    // The id is drawn first and kept as text, so the caller can put it into its own SQL or turn it
    // into a number to find the row in the list.
    const QString id = nastepny("G_WZR_ID");
    wykonaj(QStringLiteral("INSERT INTO WZORY (ID, WZOR, OPIS) VALUES (%1, '%2', 'opis')").arg(id, wzor));
    return id;
}

TEST_F(Wzory, WzorSprawdzanyZeZmiennymiKonfiguracji)
{
    const QString pusty = QStringLiteral("Pole 'Wzór' nie może być puste.");
    const QString zly = QStringLiteral("Niepoprawne wyrażenie ( nieznane zmienne, błąd składni lub błąd obliczeń ).");
    struct Przypadek
    {
        const char *nazwa;
        QStringList zmienne;
        QString wzor;
        int wynik;
        QString komunikat;
        bool usuwanie = false;
    };
    // "Sz*2" appears three times to show what decides: with only Dl configured it gives -202, with
    // Dl and Sz it gives 1, and on deletion it gives 1 even with no variables at all.
    const Przypadek przypadki[] = {
        {"pusty", {}, QString(), -201, pusty},
        {"same spacje", {}, QStringLiteral("   "), -202, zly},
        {"liczba", {}, QStringLiteral("12"), 1, QString()},
        {"nieznana nazwa", {QStringLiteral("Dl")}, QStringLiteral("Sz*2"), -202, zly},
        {"nazwa skonfigurowana", {QStringLiteral("Dl"), QStringLiteral("Sz")}, QStringLiteral("Sz*2"), 1, QString()},
        {"błąd składni", {QStringLiteral("Dl")}, QStringLiteral("Dl*("), -202, zly},
        {"usunięcie zawsze", {}, QStringLiteral("Sz*2"), 1, QString(), true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zmienne(p.zmienne);
        // Messages pile up across rows, and each row compares the whole list, so it has to start
        // empty.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("WZOR"), p.wzor}};
        // A null text stands for a map with no WZOR entry at all. The row of spaces is not null,
        // so it keeps its entry and ends in -202 rather than -201.
        if (p.wzor.isNull())
            w.clear();
        QString pole;
        EXPECT_EQ(wzr().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.usuwanie), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        // The field name stays empty for refused formulas too, not just for accepted ones.
        EXPECT_TRUE(pole.isEmpty());
    }
}

TEST_F(Wzory, ListaWieluWierszyIZmienne)
{
    wzorZapisany(QStringLiteral("2*3"));
    vyn::test::FormularzZastepczy edytor("MI_KNFZM");
    TfmWzrLst &l = otworz();
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · LISTA WZORÓW · "));
    EXPECT_TRUE(l.tvMain->multiSelect());
    ASSERT_TRUE(l.sbKonfiguracjaZmiennych->isVisibleTo(&l));
    EXPECT_EQ(l.sbKonfiguracjaZmiennych->text(), QStringLiteral("Zmienne"));
    l.sbKonfiguracjaZmiennych->click();
    // Stops the test here if nothing was opened, since the next lines index the first entry.
    ASSERT_EQ(edytor.otwarcia.size(), 1U);
    EXPECT_EQ(edytor.otwarcia[0].id, QStringLiteral("1"));
    EXPECT_TRUE(edytor.otwarcia[0].edycja);
    vyn::test::saveScreenshot(host.get(), QStringLiteral("wzr_lista"));
}

TEST_F(Wzory, FormularzPokazujeZmienneIZapisuje)
{
    struct Przypadek
    {
        const char *nazwa;
        QStringList zmienne;
        QString lewa, prawa;
        bool prawaWidoczna;
    };
    const QStringList szesc{"Dl", "Sz", "Wy", "Gr", "Kt", "Pr"};
    // Six names are the smallest set that spills over: five fill the left label and "Pr" alone
    // goes to the right one, which is otherwise empty and hidden. Each variable line ends with a
    // newline, the "Brak zmiennych" text does not.
    const Przypadek przypadki[] = {
        {"brak zmiennych", {}, QStringLiteral("Brak zmiennych"), QString(), false},
        {"dwie", {"Dl", "Sz"}, QStringLiteral("Dl - opis Dl\nSz - opis Sz\n"), QString(), false},
        {"sześć", szesc, QStringLiteral("Dl - opis Dl\nSz - opis Sz\nWy - opis Wy\nGr - opis Gr\nKt - opis Kt\n"),
         QStringLiteral("Pr - opis Pr\n"), true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zmienne(p.zmienne);
        QString tytul, lewa, prawa;
        // Starts as the opposite of the expected value, so the comparison fails if the form never
        // opened and the callback never ran.
        bool widoczna = !p.prawaWidoczna;
        DialogAnswers odpowiedzi;
        // Queued before Dodaj, which opens the form and returns after it closes. The callback
        // copies the texts into locals, because the form is examined only while open.
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrWzrEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text();
            lewa = f->laDostepneZmienneL->text();
            prawa = f->laDostepneZmienneP->text();
            widoczna = vyn::widgets::LayoutGroup::isItemVisible(f, QStringLiteral("lciDostepneZmienneP"));
            if (p.prawaWidoczna)
                vyn::test::saveScreenshot(f, QStringLiteral("wzr_formularz"));
            // Cancelling lets Dodaj return without adding a formula.
            anuluj(*f);
        });
        TAppMapa params, w;
        wzr().Dodaj(&params, &w, nullptr);
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(tytul, QStringLiteral(" · NOWY WZÓR · "));
        EXPECT_EQ(lewa, p.lewa);
        EXPECT_EQ(prawa, p.prawa);
        EXPECT_EQ(widoczna, p.prawaWidoczna);
    }

    // A refused formula keeps the form; a valid one is saved.
    zmienne({"Dl"});
    int poOdmowie = 0;
    bool otwarty = false;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrWzrEdc *>(okno);
        ASSERT_NE(f, nullptr);
        // Only Dl is configured at this point, so the unknown X makes the first click end in -202
        // and the form stays open for the second attempt.
        f->edWzor->changeValue(QStringLiteral("Dl*X"));
        f->btZatwierdz->click();
        poOdmowie = f->JakiWynik();
        otwarty = f->isVisible();
        f->edWzor->changeValue(QStringLiteral("Dl*2+1"));
        f->meOpis->changeValue(QStringLiteral("Blat"));
        f->btZatwierdz->click();
    });
    TAppMapa params, w;
    // Registered before Dodaj, because the refusal message appears during the first click, inside
    // that call.
    komunikaty.expect(QStringLiteral("Niepoprawne wyrażenie ( nieznane zmienne, błąd składni lub błąd obliczeń )."));
    const int nowy = wzr().Dodaj(&params, &w, nullptr);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(poOdmowie, -202);
    EXPECT_TRUE(otwarty);
    // The result of a successful save is the new row's id, which the query below relies on.
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT WZOR || '|' || OPIS FROM WZORY WHERE ID = %1").arg(nowy)),
              QStringLiteral("Dl*2+1|Blat"));
}

TEST_F(Wzory, KopiaJakoNowyAUsuniecieNieRuszaSkladnikow)
{
    const QString id = wzorZapisany(QStringLiteral("4*5"));
    // A component that copied the formula's text.
    const QString g = grupa(QStringLiteral("WZR-G"));
    const QString rcp = receptura(QStringLiteral("WZR-R"), technologia(QStringLiteral("WZR-T"), g, 1), QString(), 0);
    const QString src = nastepny("G_SRC_ID");
    // The component holds its own copy of the text '4*5'; the insert stores no reference to the
    // formula's id.
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, UZYJ_WZOR, WZOR) VALUES (%1, %2, 0, 1, "
                           "'4*5')")
                .arg(src, rcp));
    TfmWzrLst &l = otworz();
    l.Refresh(id.toInt());
    // The clone button works from the current row, so the test stops if the list is not standing
    // on the new formula.
    ASSERT_EQ(l.BiezaceId(), id.toInt());
    QString tytul, wzor;
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrWzrEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text();
            wzor = f->edWzor->text();
            anuluj(*f);
        });
        l.sbKlonuj->click();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY WZÓR · "));
    EXPECT_EQ(wzor, QStringLiteral("4*5"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l.Refresh(id.toInt());
    l.sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WZORY WHERE ID = %1").arg(id)), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT UZYJ_WZOR || '|' || WZOR FROM SKLADNIKI_RECEPTURY WHERE ID = %1").arg(src)),
              QStringLiteral("1|4*5"));
}

}   // namespace
