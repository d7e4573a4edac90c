// SPDX-License-Identifier: GPL-3.0-or-later
// Receivables and payables: the validation of a row (its value never below what is settled) and
// adding one with its contractor chosen first.

#include "StlTestSupport.h"
#include "uLogRzr.h"

using namespace stl_test;
using vyn::rtl::MessageKind;

namespace {

LogRzr &rzr()
{
    return logika<LogRzr>(kRzr);
}

// The three input texts are given as a user would type them; kod, pole and tekst are the expected
// return code, field at fault and message. A null tekst means the row is accepted without a
// message.
struct Przypadek
{
    const char *wartosc, *typ, *kurs;
    int kod;
    const char *pole, *tekst;
};

// The checks in their order; a text that is no number counts as 0 and fails its own step.
const Przypadek kPrzypadki[] = {
    {"0", "0", "0", -901, "WARTOSC", "Proszę wpisać wartość rozrachunku!"},
    {"abc", "1", "1", -901, "WARTOSC", "Proszę wpisać wartość rozrachunku!"},
    {"0,00", "1", "1", -901, "WARTOSC", "Proszę wpisać wartość rozrachunku!"},
    {"100", "0", "0", -905, "FK_TKR", "Proszę wybrać typ kursu waluty!"},
    {"100", "abc", "1", -905, "FK_TKR", "Proszę wybrać typ kursu waluty!"},
    {"100", "1", "0", -904, "WALUTA_KURS", "Proszę wpisać prawidłową wartość kursu waluty!"},
    {"100", "1", "abc", -904, "WALUTA_KURS", "Proszę wpisać prawidłową wartość kursu waluty!"},
    {"100", "1", "1", 1, "", nullptr},
    {"1 000,25", "1", "4,321500", 1, "", nullptr},
    {"-20.5", "1", "0.013204", 1, "", nullptr},
};

TEST_F(Stl, WalidacjaRozrachunkuWKolejnosciKrokow)
{
    for (const Przypadek &p : kPrzypadki) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(p.wartosc, p.typ, p.kurs).toStdString());
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("WARTOSC"), QString::fromUtf8(p.wartosc)},
                   {QStringLiteral("FK_TKR"), QLatin1String(p.typ)},
                   {QStringLiteral("WALUTA_KURS"), QLatin1String(p.kurs)}};
        // A new text for each case, so an accepted row also proves that no field name was set.
        QString pole;
        // The key "0" stands for a new row; the last two arguments tell an edit and a deletion,
        // both off here.
        EXPECT_EQ(rzr().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.kod);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        if (p.tekst) {
            // This must stop the test and not just fail, because back() below needs at least one
            // message.
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.tekst));
            EXPECT_EQ(komunikaty.messages().back().kind, MessageKind::Information);
        } else {
            EXPECT_EQ(komunikaty.count(), 0);
        }
        // A deletion is never refused.
        EXPECT_EQ(rzr().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, true, true), 1);
    }
}

// The receivable of 100 has 60 settled, so 60 is the lowest value an edit may give it. 59,99 is
// refused and 60 itself passes: the limit is inclusive.
TEST_F(Stl, WartoscNieSpadaPonizejRozliczen)
{
    const QString knt = kontrahent(QStringLiteral("KNT-907"));
    const QString n = rozrachunek(knt, QStringLiteral("FV/907"), "100");
    const QString fnn = operacja(raport(QStringLiteral("R907"), 1), knt, "60");
    wykonaj(rozliczenieSql(n, fnn, "60"));
    const struct
    {
        const char *wartosc;
        int kod;
    } przypadki[] = {{"50", -907}, {"59,99", -907}, {"60", 1}, {"80.00", 1}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("WARTOSC"), QLatin1String(p.wartosc)},
                   {QStringLiteral("FK_TKR"), QStringLiteral("1")},
                   {QStringLiteral("WALUTA_KURS"), QStringLiteral("1")}};
        QString pole;
        // The key of the saved row and the edit flag are needed here: what is already settled
        // belongs to that row, and a new one has nothing to compare with.
        EXPECT_EQ(rzr().SprawdzPoprawnosc(n, &w, pole, true, false), p.kod);
        if (p.kod < 0) {
            EXPECT_EQ(pole, QStringLiteral("WARTOSC"));
            // The sum is shown with a comma and two decimals, however the refused value was typed.
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Wartość rozrachunku nie może być mniejsza od sumy jego rozliczeń "
                                                 "(60,00).")});
        }
    }
    // Saved through the logic the lowered value is refused and nothing changes.
    TAppMapa w{{QStringLiteral("WARTOSC"), QStringLiteral("50")},
               {QStringLiteral("FK_TKR"), QStringLiteral("1")},
               {QStringLiteral("WALUTA_KURS"), QStringLiteral("1")}};
    QString pole;
    komunikaty.expect(QStringLiteral("Wartość rozrachunku nie może być mniejsza od sumy jego rozliczeń (60,00)."));
    // The save returns the validation's own code, so a caller can tell this refusal from others.
    EXPECT_EQ(rzr().Zapisz(true, n, pole, &w, true, false), -907);
    // Read from the table itself, as the map still holds the refused 50.
    EXPECT_EQ(tekst(QStringLiteral("SELECT %1 FROM ROZRACHUNKI WHERE ID = %2").arg(dwa("WARTOSC"), n)),
              QStringLiteral("100.00"));
}

TEST_F(Stl, DodajWybieraKontrahentaPrzedFormularzem)
{
    const QString knt = kontrahent(QStringLiteral("KNT-DODAJ"));
    ListaZastepcza kontrahenci("MI_KNT");
    FormularzZastepczy formularz("MI_RZR");
    // The 7 has no meaning of its own; getting it back from Dodaj shows that the form's result is
    // passed on unchanged.
    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 7; };
    // Three outcomes: the choice fills FK_KNT, a cancelled list (0) leaves it empty, and a key
    // given by the caller stays, so 99 wins over the contractor chosen.
    const struct
    {
        int wybor;
        const char *dany;   // FK_KNT the caller gave, or null
        const char *oczekiwany;
    } przypadki[] = {{knt.toInt(), nullptr, "wybrany"}, {0, nullptr, ""}, {knt.toInt(), "99", "99"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.oczekiwany);
        kontrahenci.wywolania.clear();
        formularz.otwarcia.clear();
        kontrahenci.wynik = p.wybor;
        TAppMapa params{{QStringLiteral("X"), QStringLiteral("1")}}, w;
        // With a null dany the key is left out of the map altogether, not set to an empty text.
        if (p.dany)
            w[QStringLiteral("FK_KNT")] = QLatin1String(p.dany);
        EXPECT_EQ(rzr().Dodaj(&params, &w, nullptr), 7);
        // One opening is expected in the third case too: the list is shown even if the caller
        // already gave a contractor.
        ASSERT_EQ(kontrahenci.wywolania.size(), 1u);
        const auto &lista = kontrahenci.wywolania.front();
        EXPECT_TRUE(lista.wybierz);
        EXPECT_EQ(lista.logika, IDX("MI_KNT"));
        EXPECT_EQ(lista.sql, IDX("MI_KNT"));
        EXPECT_EQ(lista.params,
                  (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ KONTRAHENTA · ")},
                            {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}}));
        // The form opens for a new row, also when nothing was chosen.
        ASSERT_EQ(formularz.otwarcia.size(), 1u);
        const auto &otwarcie = formularz.otwarcia.front();
        EXPECT_FALSE(otwarcie.edycja);
        EXPECT_EQ(otwarcie.id, QStringLiteral("0"));
        EXPECT_EQ(otwarcie.params.at(QStringLiteral("X")), QStringLiteral("1"));
        // The word "wybrany" marks the case that expects the contractor's key, which is known only
        // at run time.
        const QString oczekiwany = QLatin1String(p.oczekiwany) == u"wybrany" ? knt : QLatin1String(p.oczekiwany);
        EXPECT_EQ(AppLog::vynValue(&otwarcie.wartosci, QStringLiteral("FK_KNT")), oczekiwany);
    }
    // Without the right nothing opens.
    prawa(QString());
    // The records of the last case are still there and would make the checks for emptiness fail.
    kontrahenci.wywolania.clear();
    formularz.otwarcia.clear();
    TAppMapa params, w;
    komunikaty.expect(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    EXPECT_LT(rzr().Dodaj(&params, &w, nullptr), 1);
    EXPECT_TRUE(kontrahenci.wywolania.empty());
    EXPECT_TRUE(formularz.otwarcia.empty());
}

}   // namespace
