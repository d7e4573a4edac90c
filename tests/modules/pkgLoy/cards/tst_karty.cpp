// SPDX-License-Identifier: GPL-3.0-or-later
// The card rules through the logic's save: a number held once (refused before any contractor rule),
// the per-contractor limit with inactive cards counted, the undetermined and the retail contractor
// outside the limit unless a real contractor is required, editing that never runs the contractor
// rules; the card lookup by number (slot 0); adding with the contractor chosen first.

#include "EditorTypes.h"
#include "LoyTestSupport.h"
#include "ufrKljEdc.h"
#include "uLogKlj.h"
#include "uLoySloty.h"
#include "uvynDbControls2.h"

#include <QPushButton>

using namespace loy_test;

namespace {

// The refusal tests compare the recorder's whole list with one of these texts, so a changed
// wording, or a second message beside it, fails the case. In a save they go with the codes -201,
// -202 and -203, in this order.
const QString kZaDuzo = QStringLiteral("Nie można przypisać więcej kart do wybranego kontrahenta");
const QString kBezKontrahenta = QStringLiteral("Nie wybrano kontrahenta");
const QString kNumerZajety = QStringLiteral("Karta o takim numerze już istnieje!");

// Starts from the base fixture's empty card and ledger tables and default settings (limit 10, no
// contractor required). wyczysc leaves contractors in place, so a test must not count on an empty
// contractor table.
class Karty : public Loy
{
protected:
    LogKlj &log() { return vyn::test::logika<LogKlj>(kKlj); }
    // Saves a card through the logic as the editor does; the logic's answer.
    int zapisz(bool edycja, const QString &pk, TAppMapa wartosci)
    {
        // The map came by value, so whatever the logic writes into it stays here, and the field
        // name is dropped: a refusal is judged by code and message.
        QString pole;
        return log().Zapisz(edycja, pk, pole, &wartosci, true, true);
    }
};

// Who the card is for.
enum class Dla { Firma, Nieokreslony, Detal, Nikt };

TEST_F(Karty, RegulyNowejKarty)
{
    const struct
    {
        const char *opis;
        // With limit 2, two company cards refuse a third though one of them is inactive, while one
        // card lets a second in. Limit 0 refuses even the first, so 0 does not mean unlimited.
        int limit;
        int wymagany;
        int kartFirmy;   // the company's cards before, the first one inactive
        Dla dla;
        const char *numer;
        int wynik;   // 1 saved
        // Null only for a saved case; the refusal branch dereferences it, so a case with a
        // negative result needs a text.
        const QString *komunikat;
    } przypadki[] = {
        {"limit reached, an inactive card counted", 2, 0, 2, Dla::Firma, "N-1", -201, &kZaDuzo},
        {"one card fewer than the limit", 2, 0, 1, Dla::Firma, "N-1", 1, nullptr},
        {"limit 0 for a real contractor", 0, 0, 0, Dla::Firma, "N-1", -201, &kZaDuzo},
        {"undetermined contractor over any count", 1, 0, 0, Dla::Nieokreslony, "N-1", 1, nullptr},
        {"retail contractor over any count", 1, 0, 0, Dla::Detal, "N-1", 1, nullptr},
        {"undetermined contractor, a real one required", 1, 1, 0, Dla::Nieokreslony, "N-1", -202, &kBezKontrahenta},
        {"retail contractor, a real one required", 1, 1, 0, Dla::Detal, "N-1", -202, &kBezKontrahenta},
        {"no contractor", 1, 0, 0, Dla::Nikt, "N-1", 1, nullptr},
        {"no contractor, a real one required", 1, 1, 0, Dla::Nikt, "N-1", -202, &kBezKontrahenta},
        {"a real contractor, one required", 5, 1, 0, Dla::Firma, "N-1", 1, nullptr},
        {"number of an active card, before the limit", 0, 1, 0, Dla::Firma, "D-1", -203, &kNumerZajety},
        {"number of an inactive card", 5, 0, 0, Dla::Firma, "D-2", -203, &kNumerZajety},
    };
    const QString nieokreslony = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    const QString detal = QString::number(AppLog::System(QStringLiteral("KNT_DETAL")));
    ASSERT_NE(nieokreslony, detal);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Needed inside the loop: most cases share the number N-1, and a card saved by one would
        // turn a later one's answer into -203.
        wyczysc();
        komunikaty.clear();
        // The settings take the required flag first and the limit second, the reverse of the case
        // table: the first case gives {0, 2}. The other settings keep their defaults.
        ustaw({p.wymagany, p.limit});
        const QString firma = kontrahent(QStringLiteral("KLJ-") + nastepnyZGeneratora("G_KNT_ID"));
        for (int i = 0; i < p.kartFirmy; ++i)
            karta(QStringLiteral("F-%1").arg(i), firma, i == 0 ? 1 : 0);
        // The two built-in contractors already hold three cards each; two numbers taken elsewhere.
        for (int i = 0; i < 3; ++i) {
            // Three cards are above the limit of 1 in these contractors' cases, so a limit applied
            // to them would show as -201.
            karta(QStringLiteral("U-%1").arg(i), nieokreslony);
            karta(QStringLiteral("R-%1").arg(i), detal);
        }
        // The taken numbers belong to the retail contractor and to nobody, while the card being
        // saved is the company's: a number is unique across contractors and statuses. The D-1 case
        // also has limit 0, which alone would give -201, so -203 proves that the number is checked
        // first.
        karta(QStringLiteral("D-1"), detal);
        karta(QStringLiteral("D-2"), QStringLiteral("NULL"), 1);
        TAppMapa w{{QStringLiteral("NUMER"), QLatin1String(p.numer)}};
        const QString knt = p.dla == Dla::Firma ? firma
            : p.dla == Dla::Nieokreslony        ? nieokreslony
            : p.dla == Dla::Detal               ? detal
                                                : QString();
        if (!knt.isEmpty())
            w[QStringLiteral("FK_KNT")] = knt;
        // Eight cards plus the company's own are there by now: 10 in the first case, which must
        // stay 10 after the refusal, and 9 in the second, which must become 10.
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM KARTY_LOJALNOSCIOWE"));
        const int wynik = zapisz(false, QStringLiteral("0"), w);
        if (p.wynik == 1) {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KARTY_LOJALNOSCIOWE")), przed + 1);
        } else {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(komunikaty.texts(), QStringList{*p.komunikat});
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KARTY_LOJALNOSCIOWE")), przed);
        }
    }
}

TEST_F(Karty, KartaBezKontrahentaZapisanaBezKlucza)
{
    // The map has no FK_KNT, and the row must then hold NULL, not 0; status and card type end as 0
    // without being given.
    const int id = zapisz(false, QStringLiteral("0"), {{QStringLiteral("NUMER"), QStringLiteral("B-1")}});
    ASSERT_GT(id, 0);
    // A contractor key that is no number counts as none: accepted, nothing shown.
    for (const char *klucz : {"x", "", "0"}) {
        // Only the check runs here, not the save, so no row takes B-2 and the same number passes
        // three times.
        TAppMapa w{{QStringLiteral("NUMER"), QStringLiteral("B-2")}, {QStringLiteral("FK_KNT"), QLatin1String(klucz)}};
        QString pole;
        EXPECT_EQ(log().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), 1) << klucz;
    }
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_KNT, 'NULL') || '/' || STATUS || '/' || TYP_KARTY FROM "
                                   "KARTY_LOJALNOSCIOWE WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("NULL/0/0"));
}

TEST_F(Karty, EdycjaNieSprawdzaKontrahentaANumerTak)
{
    // Limit 1 against two cards of the company: if an edit ran the contractor rules, the first
    // round would already end with -201.
    ustaw({0, 1});
    const QString firma = kontrahent(QStringLiteral("KLJ-E"));
    const QString pierwsza = karta(QStringLiteral("E-1"), firma);
    karta(QStringLiteral("E-2"), firma);   // over the limit already
    const struct
    {
        // A card's own number is no duplicate (E-1), a free one renames it (E-1B), one held by
        // another card is refused (E-2). Nothing is cleared between the rounds, so their order
        // counts.
        const char *numer;
        int wynik;
    } przypadki[] = {{"E-1", 1}, {"E-1B", 1}, {"E-2", -203}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.numer);
        komunikaty.clear();
        const int wynik = zapisz(
            true, pierwsza,
            {{QStringLiteral("NUMER"), QLatin1String(p.numer)}, {QStringLiteral("STATUS"), QStringLiteral("1")}});
        if (p.wynik == 1) {
            EXPECT_EQ(wynik, pierwsza.toInt());
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(komunikaty.texts(), QStringList{kNumerZajety});
        }
    }
    // The refused third round leaves the number from the second. The inner ORDER BY puts the card
    // made first at the front.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(NUMER || '/' || STATUS, ',') FROM (SELECT NUMER, STATUS FROM "
                                   "KARTY_LOJALNOSCIOWE ORDER BY ID)")),
              QStringLiteral("E-1B/1,E-2/0"));
    // The first card is inactive by now and still counts, so the answer is 2; key 0 gives 0.
    EXPECT_EQ(log().LiczbaKartKnt(firma.toInt()), 2);
    EXPECT_EQ(log().LiczbaKartKnt(0), 0);
}

TEST_F(Karty, SprawdzKartePoNumerze)
{
    const QString aktywna = karta(QStringLiteral("123"));
    karta(QStringLiteral("555"), QStringLiteral("NULL"), 1);
    // A number with a quote is a value, never part of the statement.
    const QString cytat = karta(QStringLiteral("A''B"));
    // karta puts the number straight into an SQL literal, so A''B above is stored as A'B and
    // looked up in that form. Blanks, tabs and line ends around a number are dropped, so three
    // spaces equal an empty number; 12 does not find 123, as the whole number is compared.
    const struct
    {
        const char *numer;
        // The codes differ in meaning from those of a save: -201 no number, -202 no such card,
        // -203 an inactive card.
        int wynik;   // 0: the active card's key, 1: the quoted one's
    } przypadki[] = {{"123", 0}, {" 123 ", 0},          {"\t123\r\n", 0}, {"   ", -201},
                     {"", -201}, {"999", -202},         {"12", -202},     {"555", -203},
                     {"A'B", 1}, {"' OR '1'='1", -202}, {"123' --", -202}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.numer);
        const int oczekiwany = p.wynik == 0 ? aktywna.toInt() : p.wynik == 1 ? cytat.toInt() : p.wynik;
        EXPECT_EQ(log().SprawdzKarte(QLatin1String(p.numer)), oczekiwany);
        // The slot takes the number from the map under NUMER and must give the same answer as the
        // direct call.
        TAppMapa params{{QStringLiteral("NUMER"), QLatin1String(p.numer)}};
        EXPECT_EQ(log().Operacja(sloty::klj::kSprawdzKlj, &params, nullptr, 0, nullptr), oczekiwany);
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Karty, DodajZWyboremKontrahenta)
{
    const QString firma = kontrahent(QStringLiteral("KLJ-W"));
    const QString inna = kontrahent(QStringLiteral("KLJ-I"));
    // Answers for the contractor list: it records the calls and returns wynik, where 0 is a
    // cancelled choice.
    ListaZastepcza lista("MI_KNT");
    const struct
    {
        int wymagany;
        int wybrany;   // the list's answer
        bool podany;   // the values bring FK_KNT already
        bool edytor;
        const char *kontrahent;   // the picker's KOD in the editor
    } przypadki[] = {
        {1, 0, false, false, ""},       // cancelled: nothing opens
        {1, 1, false, true, "KLJ-W"},   // chosen
        {1, 1, true, true, "KLJ-I"},    // the given contractor kept
        {0, 0, false, true, ""},        // not asked: the undetermined contractor
    };
    const QString kodNieokreslonego =
        tekst(QStringLiteral("SELECT K.KOD FROM KONTRAHENCI K JOIN STALE_SYSTEMOWE S ON S.KNT_NIEOKRESLONY = K.ID"));
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wymagany * 10 + p.wybrany);
        ustaw({p.wymagany});
        lista.wywolania.clear();
        // The list answers with KLJ-W in the third case too, so KLJ-I in the editor shows that the
        // given contractor wins over the choice.
        lista.wynik = p.wybrany ? firma.toInt() : 0;
        QString pokazany = QStringLiteral("?");
        ModalDriver kierowca;
        if (p.edytor)
            kierowca.then([&](QWidget *w) {
                auto *f = qobject_cast<TfrKljEdc *>(w);
                ASSERT_NE(f, nullptr);
                // Read before the cancel, as the editor is open only during Dodaj's call; the
                // cancel is what lets Dodaj return.
                pokazany = f->edFk_Knt->text();
                anuluj(*f);
            });
        TAppMapa wartosci;
        if (p.podany)
            wartosci[QStringLiteral("FK_KNT")] = inna;
        TAppMapa params;
        EXPECT_LE(log().Dodaj(&params, &wartosci, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        // When a contractor is required the list opens once, even if FK_KNT was given. An
        // assertion, since the first call is indexed below.
        ASSERT_EQ(lista.wywolania.size(), p.wymagany ? 1u : 0u);
        if (p.wymagany) {
            EXPECT_TRUE(lista.wywolania[0].wybierz);
            EXPECT_EQ(lista.wywolania[0].params,
                      (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ KONTRAHENTA · ")},
                                {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}}));
        }
        if (p.edytor) {
            EXPECT_EQ(pokazany, p.wymagany ? QLatin1String(p.kontrahent) : kodNieokreslonego);
        }
    }
}

}   // namespace
