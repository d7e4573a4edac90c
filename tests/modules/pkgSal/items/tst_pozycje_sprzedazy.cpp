// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of sales lines and advance lines on the test program's database: the discount and price
// refusals, the edit in sales mode, the line table's keys; the advance maximum of the database and
// the advance editor (the currency, the split option, the spread over the document's lines).

#include "DialogAnswers.h"
#include "SalTestSupport.h"
#include "uLogDpzSpr.h"
#include "uLogDpzZal.h"
#include "ufrDpzZalEdc.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace pozycje_test {

using namespace sal_test;

// The code is spliced into the statement as it stands, so it must hold no apostrophe. The second
// `arg` fills both %2 markers: the code 'EDS5' gives the name 'Wyrób EDS5'.
int produkt(const QString &kod)
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, '%2', 'Wyrób %2')").arg(id).arg(kod));
    return id;
}

// A line of the document with the price; the order line it comes from when given; its key.
int linia(int dokument, int prd, const char *cena, int zamowienie = 0)
{
    // The key is drawn before the insert so that it can be returned without reading the row back.
    const int id = klucz("G_DPZ_ID");
    // INSERT ... SELECT copies the code and the name from the product's row, so the product must
    // exist first; with an unknown `prd` nothing is inserted, yet the key is still returned. The
    // price goes in as text, exactly as written by the caller. Each line gets LP 1, quantity 1 and
    // no discount, and a line without an order line stores 0, not NULL, in FK_DPZ_ZAMOWIENIE_.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD, FK_DPZ_ZAMOWIENIE_) SELECT %1, %2, %3, 1, 1, "
                           "KOD, NAZWA, 1, 1, %4, 0, 'szt', %5 FROM PRODUKTY WHERE ID = %3")
                .arg(id)
                .arg(dokument)
                .arg(prd)
                .arg(QLatin1String(cena))
                .arg(zamowienie));
    return id;
}

// Base of the tests below. Both accessors look the logic up at each call and return it as the
// plain TLog; a test that needs `SprawdzPoprawnosc` casts it to the concrete class and asserts the
// cast before going on.
class Pozycje : public ListaTest
{
protected:
    TLog *sprzedaz() const { return AppIF->Logs.Val(IDX("MI_DPZSPR")); }
    TLog *zaliczki() const { return AppIF->Logs.Val(IDX("MI_DPZZAL")); }
};

TEST_F(Pozycje, RegulyPozycjiSprzedazy)
{
    auto *log = dynamic_cast<LogDpzSpr *>(sprzedaz());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Identyfikator(), IDX("MI_DPZ"));
    // One row per rule. A discount is a negative RABAT, so "-99.99" still passes while "-100" and
    // "-150" give -201. `pole` is the field the check must name, and an empty `komunikat` means
    // that no message may appear.
    const struct
    {
        const char *opis;
        TAppMapa wartosci;
        // Passed on as the last argument of the check; the "skipped" row has both values wrong and
        // must still give 1, without a message.
        bool pomin;
        int wynik;
        const char *pole;
        const char *komunikat;
    } przypadki[] = {
        {"discount just below 100 %", {{"RABAT", "-99.99"}, {"CENA_WALUTA", "10"}}, false, 1, "", ""},
        {"discount of 100 %",
         {{"RABAT", "-100"}, {"CENA_WALUTA", "10"}},
         false,
         -201,
         "RABAT",
         "Wartość procentowa rabatu musi być mniejsza od 100."},
        {"discount above 100 %",
         {{"RABAT", "-150"}, {"CENA_WALUTA", "10"}},
         false,
         -201,
         "RABAT",
         "Wartość procentowa rabatu musi być mniejsza od 100."},
        {"decimal comma",
         {{"RABAT", "-100,5"}, {"CENA_WALUTA", "10"}},
         false,
         -201,
         "RABAT",
         "Wartość procentowa rabatu musi być mniejsza od 100."},
        {"no discount", {{"CENA_WALUTA", "10"}}, false, 1, "", ""},
        {"zero price",
         {{"RABAT", "0"}, {"CENA_WALUTA", "0"}},
         false,
         -202,
         "CENA_WALUTA",
         "Cena sprzedaży musi być większa od zera."},
        {"no price", {{"RABAT", "0"}}, false, -202, "CENA_WALUTA", "Cena sprzedaży musi być większa od zera."},
        {"smallest price", {{"CENA_WALUTA", "0.01"}}, false, 1, "", ""},
        {"both wrong: only the discount",
         {{"RABAT", "-100"}, {"CENA_WALUTA", "0"}},
         false,
         -201,
         "RABAT",
         "Wartość procentowa rabatu musi być mniejsza od 100."},
        {"skipped", {{"RABAT", "-100"}, {"CENA_WALUTA", "0"}}, true, 1, "", ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Both modes must give the same outcome, so every row runs twice under the same trace.
        for (const bool edycja : {false, true}) {
            // The check takes a pointer to a map it may change, so each run starts from its own
            // copy of the row's values.
            TAppMapa wartosci = p.wartosci;
            QString pole;
            // Messages pile up over the runs, so what counts is the difference from the number
            // before the call: 0 for an accepted row, 1 for a refused one.
            const int przed = komunikaty.count();
            EXPECT_EQ(log->SprawdzPoprawnosc(QStringLiteral("0"), &wartosci, pole, edycja, p.pomin), p.wynik);
            EXPECT_EQ(pole, QString::fromUtf8(p.pole));
            const QString komunikat = QString::fromUtf8(p.komunikat);
            EXPECT_EQ(komunikaty.count() - przed, komunikat.isEmpty() ? 0 : 1);
            if (!komunikat.isEmpty()) {
                EXPECT_EQ(komunikaty.lastText(), komunikat);
            }
        }
    }
    // -201 and -202 are the refusals expected above; the next code down has no text of its own.
    EXPECT_TRUE(log->ListaBledow(-203, QString()).isEmpty());
}

TEST_F(Pozycje, KluczeZGeneratoraTabeliPozycji)
{
    // Both logics must draw their keys from G_DPZ_ID, the generator `linia` uses. If a logic
    // returns 500, the next direct draw has to be 501, which holds as long as nothing else draws
    // in between.
    for (TLog *log : {sprzedaz(), zaliczki()}) {
        ASSERT_NE(log, nullptr);
        const int klucz = log->NewPKValue().toInt();
        EXPECT_GT(klucz, 0);
        // The local `klucz` hides the function of the same name, hence the qualified call.
        EXPECT_EQ(sal_test::klucz("G_DPZ_ID"), klucz + 1);
    }
    // Checks in Firebird's system table that no generator named after the sales logic exists, so
    // its keys cannot come from one.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'G_DPZSPR_ID'")),
              0);
}

TEST_F(Pozycje, EdycjaPozycjiWTrybieSprzedazy)
{
    // The variable hides the function it is initialised from; without `sal_test::` the name would
    // mean the variable itself.
    const int dokument = sal_test::dokument("FA", 1);
    // The document's key in the product code keeps codes of different documents apart.
    const int prd = produkt(QStringLiteral("EDS%1").arg(dokument));
    const int pozycja = linia(dokument, prd, "12");
    struct Otwarcie
    {
        int logika;
        bool edycja;
        QString id;
        TAppMapa parametry, wartosci;
    };
    // Declared before the replacement opener, whose lambda writes to it by reference, so it
    // outlives the opener.
    std::vector<Otwarcie> otwarcia;
    // Stands in for the editor of MI_DPZ: no form opens, and the arguments that `Edytuj` hands
    // over are recorded instead.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edytor(
        AppIF->Edits, IDX("MI_DPZ"),
        [&](int logika, bool edycja, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) {
            // The maps are copied because they belong to the caller; a null pointer is recorded as
            // an empty map.
            otwarcia.push_back({logika, edycja, id, p ? *p : TAppMapa(), w ? *w : TAppMapa()});
            // An arbitrary positive result, which `Edytuj` must return unchanged.
            return 7;
        });
    const struct
    {
        const char *opis;
        bool prawa;
        int id;
        TAppMapa parametry, wartosci;
        // An empty text stands for the key stored in the line's row, any other text for the exact
        // value expected. A null `sprzedaz` marks a refused row.
        const char *sprzedaz, *dew, *prd;   // nullptr: refused, no editor
    } przypadki[] = {
        {"the line's keys and sales mode", true, pozycja, {}, {}, "1", "", ""},
        {"given keys kept", true, pozycja, {{"SPRZEDAZ", "0"}}, {{"FK_DEW", "77"}}, "0", "77", ""},
        {"without the document's right", false, pozycja, {}, {}, nullptr, nullptr, nullptr},
        // A line of no known document: no right can be asked, so it is not edited.
        {"no such line", true, 999999999, {}, {}, nullptr, nullptr, nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Set anew for each row, since the third one runs with an empty list of rights and the
        // fourth needs them back.
        prawa(p.prawa ? vyn::test::PrawaLogiki() : QString());
        TAppMapa parametry = p.parametry;
        TAppMapa wartosci = p.wartosci;
        // Leaves `front()` below meaning this row's opening and not an earlier one.
        otwarcia.clear();
        const int przed = komunikaty.count();
        const int wynik = sprzedaz()->Edytuj(p.id, &parametry, &wartosci, host.get());
        if (!p.sprzedaz) {
            EXPECT_LE(wynik, 0);
            EXPECT_TRUE(otwarcia.empty());
            EXPECT_EQ(komunikaty.count() - przed, 1);
            // The checks below need a recorded opening and non-null texts, and a refused row has
            // neither.
            continue;
        }
        EXPECT_EQ(wynik, 7);
        ASSERT_EQ(otwarcia.size(), 1u);
        const Otwarcie &o = otwarcia.front();
        // The sales logic opens the editor registered for MI_DPZ, not one under its own index.
        EXPECT_EQ(o.logika, IDX("MI_DPZ"));
        EXPECT_TRUE(o.edycja);
        EXPECT_EQ(o.id, QString::number(p.id));
        EXPECT_EQ(AppLog::vynValue(&o.parametry, QStringLiteral("SPRZEDAZ")), QLatin1String(p.sprzedaz));
        // In the first row FK_DEW is "", so the document's key is expected; in the second it is
        // "77", the value given by the caller, which must not be overwritten from the line.
        const auto oczekiwany = [&](const char *tekst, int zWiersza) {
            return *tekst ? QString::fromLatin1(tekst) : QString::number(zWiersza);
        };
        // `at()` throws on a missing key, so the presence of both is asserted first.
        ASSERT_TRUE(o.wartosci.count(QStringLiteral("FK_DEW")) && o.wartosci.count(QStringLiteral("FK_PRD")));
        EXPECT_EQ(o.wartosci.at(QStringLiteral("FK_DEW")), oczekiwany(p.dew, dokument));
        EXPECT_EQ(o.wartosci.at(QStringLiteral("FK_PRD")), oczekiwany(p.prd, prd));
    }
}

// An advance invoice with a line coming from an order line of 100.00 net (its gross the maximum).
class Zaliczki : public Pozycje
{
protected:
    // The order matters: the ordered line must exist before the invoice line that points to it,
    // and the maximum is read back from its stored row.
    void SetUp() override
    {
        Pozycje::SetUp();
        prawa(vyn::test::PrawaLogiki());
        zamowienie = sal_test::dokument("FA", 1);
        faktura = sal_test::dokument("FZA", 1);
        prd = produkt(QStringLiteral("ZAL%1").arg(faktura));
        const int zamowiona = linia(zamowienie, prd, "100");
        // Taken from the database instead of being worked out here, so the tests hold whatever tax
        // rate applies to the line.
        maksimum =
            wartoscZBazy(QStringLiteral("SELECT RD__WB_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(zamowiona))
                .toDouble();
        // The advance starts at 10, which later shows whether a save changed it.
        pozycja = linia(faktura, prd, "10", zamowiona);
    }
    int zamowienie = 0, faktura = 0, prd = 0, pozycja = 0;
    double maksimum = 0;
};

TEST_F(Zaliczki, MaksimumZaliczkiBazy)
{
    auto *log = dynamic_cast<LogDpzZal *>(zaliczki());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Identyfikator(), IDX("MI_DPZ"));
    // The amounts are built from the fixture's maximum: equal to it is still accepted, one
    // hundredth more is refused.
    const struct
    {
        const char *opis;
        double kwota;
        bool pomin;
        int wynik;
    } przypadki[] = {
        {"below the maximum", maksimum - 40, false, 1},
        {"the maximum", maksimum, false, 1},
        {"above the maximum", maksimum + 0.01, false, -201},
        {"above, skipped", maksimum + 500, true, 1},
    };
    // With a maximum of zero the rows would lose their sense, the first even becoming negative.
    ASSERT_GT(maksimum, 0);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Two fixed decimals keep the 0.01 that separates the third row from the second.
        TAppMapa wartosci{{"CENA_WALUTA", QString::number(p.kwota, 'f', 2)}};
        // A marker text: unlike the sales line's check, this one must leave `pole` untouched, on
        // refusal too.
        QString pole = QStringLiteral("bez zmian");
        const int przed = komunikaty.count();
        EXPECT_EQ(log->SprawdzPoprawnosc(QString::number(pozycja), &wartosci, pole, true, p.pomin), p.wynik);
        EXPECT_EQ(pole, QStringLiteral("bez zmian"));
        if (p.wynik < 0) {
            // The procedure's own refusal, then the maximum.
            ASSERT_EQ(komunikaty.count() - przed, 2) << komunikaty.texts().join(u'|').toStdString();
            // The cast drops the decimals and the comparison covers just the start of the text, so
            // a maximum of 123.45 is matched up to "123", whatever formatting follows.
            EXPECT_TRUE(komunikaty.lastText().startsWith(
                QStringLiteral("Wartość zaliczki nie może przekraczać %1").arg(int(maksimum))))
                << komunikaty.lastText().toStdString();
        } else {
            EXPECT_EQ(komunikaty.count(), przed);
        }
    }
}

// The advance editor opened by the line's edit; `dzialanie` drives it and closes it.
int edytuj(TLog &log, int pozycja, QWidget *owner, const std::function<void(TfrDpzZalEdc &)> &dzialanie)
{
    // The handler is queued before `Edytuj`, which does not return until the form is closed. For
    // the same reason `dzialanie` can be captured by reference.
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrDpzZalEdc *>(okno);
        ASSERT_NE(f, nullptr);
        dzialanie(*f);
    });
    TAppMapa parametry;
    TAppMapa wartosci;
    return log.Edytuj(pozycja, &parametry, &wartosci, owner);
}

// Amounts are compared as text with two decimals, so 40 and 40.00 are equal. A NULL reads as
// "0.00".
QString kwota(const QString &sql)
{
    return QString::number(wartoscZBazy(sql).toDouble(), 'f', 2);
}

TEST_F(Zaliczki, EdytorZaliczkiZapisujePrzezLogike)
{
    // Switches the invoice to EUR if that currency exists; otherwise the EXISTS condition leaves
    // it as it was. The code is then read back, so the label is checked against the real currency
    // in both cases.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = (SELECT MIN(ID) FROM WALUTY WHERE KOD = 'EUR') "
                           "WHERE ID = %1 AND EXISTS (SELECT 1 FROM WALUTY WHERE KOD = 'EUR')")
                .arg(faktura));
    const QString waluta = wartoscZBazy(QStringLiteral("SELECT W.KOD FROM DOKUMENTY_EWIDENCJA D JOIN WALUTY W ON "
                                                       "W.ID = D.FK_WLT WHERE D.ID = %1")
                                            .arg(faktura))
                               .toString()
                               .trimmed();
    // One line: no split option; an amount above the maximum keeps the form open, a right one saves.
    bool odrzucona = false;
    // The amount above the maximum: the procedure's own refusal, then the maximum.
    komunikaty.expect(QStringLiteral("Nie można wystawić faktury zaliczkowej do tego dokumentu. [1051]"));
    komunikaty.expect(QStringLiteral("Wartość zaliczki nie może przekraczać %1").arg(int(maksimum)));
    // The form is driven through a refusal and then a save: 1000 must leave it open, and 40, below
    // the maximum, must close it.
    const int wynik = edytuj(*zaliczki(), pozycja, host.get(), [&](TfrDpzZalEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA WARTOŚCI ZALICZKI   · "));
        EXPECT_EQ(f.laWlt_Kod->text(), waluta);
        EXPECT_FALSE(f.ckProporcjonalnie->isEnabled());
        // `isVisibleTo` asks whether the box would show with its form, so it tells a hidden box
        // from one whose form is not on screen.
        EXPECT_FALSE(f.ckProporcjonalnie->isVisibleTo(&f));
        EXPECT_EQ(f.edPrd_Kod->text(), QStringLiteral("ZAL%1").arg(faktura));
        // Accepts either way of locking the product code: a disabled field or a read-only one.
        EXPECT_FALSE(f.edPrd_Kod->isEnabled() && !f.edPrd_Kod->property("readOnly").toBool());
        f.meCena_Waluta->setValue(1000.0);
        f.btZatwierdz->click();
        // Read between the two clicks, as the form is gone once the second one has saved.
        odrzucona = f.isVisible();
        f.meCena_Waluta->setValue(40.0);
        f.btZatwierdz->click();
    });
    EXPECT_TRUE(odrzucona) << komunikaty.texts().join(u'|').toStdString();
    // An ordinary save returns the key of the edited line.
    EXPECT_EQ(wynik, pozycja) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(kwota(QStringLiteral("SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(pozycja)),
              QStringLiteral("40.00"));
}

TEST_F(Zaliczki, TytulNowejZaliczki)
{
    TAppMapa wartosci;
    TAppMapa parametry;
    // Built directly, without `Edytuj`, since the title is set without showing the form. The maps
    // are declared first because the form gets pointers to them and must be destroyed before them.
    TfrDpzZalEdc nowa(IDX("MI_DPZZAL"), false, QStringLiteral("0"), &wartosci, &parametry, host.get());
    EXPECT_EQ(nowa.stxTytul->text(), QStringLiteral(" · NOWY ... · "));
}

TEST_F(Zaliczki, RozdzielenieKwotyNaPozycjeFaktury)
{
    // A second line on the invoice makes the split option available; with one line it is disabled
    // and hidden.
    const int druga = linia(faktura, prd, "30");
    // The issue lines of the document, which the database's spread divides the amount over.
    for (const char *cena : {"10", "30"})
        wykonaj(
            QStringLiteral("INSERT INTO ROZCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, LP, CENA_WALUTA) SELECT "
                           "NEXT VALUE FOR G_RBF_ID, %1, ID, 1, KOD, 1, %3 FROM PRODUKTY WHERE ID = %2")
                .arg(faktura)
                .arg(prd)
                .arg(QLatin1String(cena)));
    const int wynik = edytuj(*zaliczki(), pozycja, host.get(), [&](TfrDpzZalEdc &f) {
        EXPECT_TRUE(f.ckProporcjonalnie->isEnabled());
        EXPECT_TRUE(f.ckProporcjonalnie->isVisibleTo(&f));
        f.ckProporcjonalnie->setChecked(true);
        // The odd hundredth makes a lost or added rounding remainder visible in the sum below.
        f.meCena_Waluta->setValue(100.01);
        zrzut(&f, "zaliczka_rozdzielenie.png");
        f.btZatwierdz->click();
    });
    EXPECT_GT(wynik, 0) << komunikaty.texts().join(u'|').toStdString();
    // Nothing saved through the logic: the lines keep their amounts; the spread adds up exactly.
    EXPECT_EQ(kwota(QStringLiteral("SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(pozycja)),
              QStringLiteral("10.00"));
    EXPECT_EQ(kwota(QStringLiteral("SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(druga)),
              QStringLiteral("30.00"));
    EXPECT_EQ(kwota(QStringLiteral("SELECT SUM(CENA_WALUTA) FROM ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(faktura)),
              QStringLiteral("100.01"));
}

// An advance invoice without issue lines: the split spreads the amount over its own lines (by the
// order line's gross value, the free line by its present advance) and the invoice is worth it.
TEST_F(Zaliczki, RozdzielenieKwotyNaPozycjeFakturyZaliczkowej)
{
    // This line has no order line, so its weight in the split is its present advance, 30.
    const int druga = linia(faktura, prd, "30");
    const int wynik = edytuj(*zaliczki(), pozycja, host.get(), [&](TfrDpzZalEdc &f) {
        EXPECT_TRUE(f.ckProporcjonalnie->isEnabled());
        f.ckProporcjonalnie->setChecked(true);
        f.meCena_Waluta->setValue(100.01);
        f.btZatwierdz->click();
    });
    EXPECT_GT(wynik, 0) << komunikaty.texts().join(u'|').toStdString();
    const double pierwszaKwota =
        wartoscZBazy(QStringLiteral("SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(pozycja)).toDouble();
    const double drugaKwota =
        wartoscZBazy(QStringLiteral("SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(druga)).toDouble();
    // The amount in hundredths, 10001, is shared by the weights `maksimum` and 30. With a maximum
    // of 123 this gives 10001 * 123 / 153 = 8040.02, rounded to 8040, so 80.40 here and 19.61 for
    // the other line. The tolerance lets the share be one hundredth off, wherever the rounding
    // remainder lands.
    EXPECT_NEAR(pierwszaKwota, std::round(10001.0 * maksimum / (maksimum + 30)) / 100, 0.011);
    // Single shares may differ by a hundredth, but their sum must match the amount entered
    // exactly.
    EXPECT_EQ(kwota(QStringLiteral("SELECT SUM(CENA_WALUTA) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(faktura)),
              QStringLiteral("100.01"));
    EXPECT_GT(drugaKwota, 0);
    // The document's own value must follow the new lines, not just the lines themselves.
    EXPECT_EQ(kwota(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(faktura)),
              QStringLiteral("100.01"));
}

}   // namespace pozycje_test
