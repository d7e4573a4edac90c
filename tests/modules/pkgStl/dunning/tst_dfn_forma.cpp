// SPDX-License-Identifier: GPL-3.0-or-later
// The criteria form of a new dunning document offscreen: which criteria the kind and the interest
// kind allow, the defaults the logic passes, the contractor's button, and the header saved with the
// database's number through the documents' logic.

#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uLogDfn.h"
#include "ufrDfnEdc.h"
#include "uvynFormularz.h"
#include "EditorTypes.h"

#include <QComboBox>

using namespace stl_test;
namespace w = vyn::widgets;

namespace {

QString rodzajDfn(const char *kod)
{
    return tekst(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

// What a shown form lets the user change, and its values.
struct StanFormy
{
    // The starting values are mostly the opposite of what is expected, and -1 is no valid amount,
    // so a form that never opened cannot pass the test.
    bool kwota = false, wezwanie = false, wezwanieWlaczone = false, stopa = false, stopaUstawowe = true,
         stopaUmowne = false;
    QString kontrahent, kontrahentPoAnulowaniu, waluta;
    double zwloka = -1, minKwota = -1, procent = -1;
};

class DfnForma : public StlKontrahenta
{
protected:
    // The form of a new header of the kind with the defaults as the logic reads them from the
    // configuration (5 days, 2.50, 11 %), read and then cancelled; the opener's result.
    int pokaz(const char *kod, StanFormy &s, const QString &zrzut)
    {
        // The settings are read into w and then zeroed before the form opens. Finding 5, 2.5 and
        // 11 in the editors thus proves that they came from the passed defaults and not from the
        // configuration.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DFN_MIN_ZWLOKA = 5, DFN_MIN_KWOTA = 2.5, DFN_ODSETKI_STAWKA = "
                               "11"));
        TAppMapa params, w{{QStringLiteral("FK_DKM"), rodzajDfn(kod)}, {QStringLiteral("FK_KNT"), knt}};
        for (const auto &[kolumna, konfiguracja] : {std::pair{"MIN_ZWLOKA", "DFN_MIN_ZWLOKA"},
                                                    {"MIN_KWOTA", "DFN_MIN_KWOTA"},
                                                    {"STOPA", "DFN_ODSETKI_STAWKA"}})
            w[QLatin1String(kolumna)] = AppLog::Konfiguracja(QLatin1String(konfiguracja));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DFN_MIN_ZWLOKA = 0, DFN_MIN_KWOTA = 0, DFN_ODSETKI_STAWKA = "
                               "0"));
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *o) {
                auto *f = qobject_cast<TfrDfnEdc *>(o);
                ASSERT_NE(f, nullptr);
                // isEnabledTo(f) judges the editor up to the form only, whatever the state of the
                // widgets above it.
                s.kwota = f->meMin_Kwota->isEnabledTo(f);
                s.wezwanie = vyn::views::Zaznaczony(f->ckWezwanie);
                s.wezwanieWlaczone = f->ckWezwanie->isEnabledTo(f);
                s.stopa = f->meStopa->isEnabledTo(f);
                s.kontrahent = f->edFk_Knt->text();
                // If the editor were not a combo box the currency would stay empty and the
                // comparison in the test would fail.
                if (const auto *c = qobject_cast<const QComboBox *>(f->cbFk_Wlt->inputWidget()))
                    s.waluta = c->currentText();
                s.zwloka = f->meMin_Zwloka->value().toDouble();
                s.minKwota = f->meMin_Kwota->value().toDouble();
                s.procent = f->meStopa->value().toDouble();
                vyn::test::saveScreenshot(f, zrzut);
                // The initial state is read above, before the switch is touched. Choosing 1,
                // statutory interest, must lock the rate; going back to 0, the agreed rate, must
                // open it again.
                f->rgOdsetki->changeValue(1);
                s.stopaUstawowe = f->meStopa->isEnabledTo(f);
                f->rgOdsetki->changeValue(0);
                s.stopaUmowne = f->meStopa->isEnabledTo(f);
                // The contractors' list answers 0, as if closed without a choice, so the form has
                // to keep the contractor it showed.
                kontrahenci.wynik = 0;
                f->edFk_KntPropertiesButtonClick();
                s.kontrahentPoAnulowaniu = f->edFk_Knt->text();
            })
            .press(QStringLiteral("btAnuluj"));
        const int wynik = AppIF->Edits.Val(kDfn)(kDfn, false, QStringLiteral("0"), &params, &w, nullptr);
        // Nothing pending means that both the reading step and the cancel button were reached.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }

    ListaZastepcza kontrahenci{"MI_KNT"};
    ListaZastepcza pozycje{"MI_DFPZAL"};
};

TEST_F(DfnForma, RodzajIOdsetkiDecydujaOKryteriach)
{
    // A reminder (PON) locks the minimum amount and offers the box ticked; an interest note (NOT)
    // does the reverse.
    const struct
    {
        const char *kod;
        bool kwota, wezwanie;
    } przypadki[] = {{"PON", false, true}, {"NOT", true, false}};
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = ") + knt);
    const QString waluta = tekst(QStringLiteral("SELECT W.KOD FROM WALUTY W JOIN STALE_SYSTEMOWE S ON S.WLT_PODSTAWOWA "
                                                "= W.ID"));
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        StanFormy s;
        EXPECT_EQ(pokaz(p.kod, s, QStringLiteral("stl_dfn_forma_") + QLatin1String(p.kod)), 0);
        EXPECT_EQ(s.kwota, p.kwota);
        EXPECT_EQ(s.wezwanie, p.wezwanie);
        // The box is ticked exactly where it is enabled, so one expected value serves both checks.
        EXPECT_EQ(s.wezwanieWlaczone, p.wezwanie);
        EXPECT_TRUE(s.stopa);
        EXPECT_FALSE(s.stopaUstawowe);
        EXPECT_TRUE(s.stopaUmowne);
        EXPECT_EQ(s.kontrahent, kod);
        EXPECT_EQ(s.kontrahentPoAnulowaniu, kod);
        EXPECT_EQ(s.waluta, waluta);
        EXPECT_DOUBLE_EQ(s.zwloka, 5);
        EXPECT_DOUBLE_EQ(s.minKwota, 2.5);
        EXPECT_DOUBLE_EQ(s.procent, 11);
        // One press of the contractor's button, one call. The list of calls is cleared at the end
        // of the pass, or the second kind would find two.
        ASSERT_EQ(kontrahenci.wywolania.size(), 1u);
        EXPECT_EQ(kontrahenci.wywolania.front().params,
                  (TAppMapa{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}}));
        kontrahenci.wywolania.clear();
    }
}

// Through the logic: the form confirmed saves the header without number and code, the database
// numbers it; a reminder takes earlier reminders' receivables as the ticked box says.
TEST_F(DfnForma, ZapisanyNaglowekDostajeNumerZBazy)
{
    // The contractor is new in each test, so this unpaid receivable, due on 2020-01-31, is the
    // only one the reminder can take.
    wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
           QStringLiteral("KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP, FK_KNT, "
                          "FK_WLT, FK_TKR, WALUTA_KURS"),
           QStringLiteral("1, 'F-%1', '2020-01-01', '2020-01-31', 100, 1, %1, 1, 1, 1").arg(knt));
    // No contractor is passed in w this time; the key comes from the list, which answers as if
    // this one had been chosen.
    kontrahenci.wynik = knt.toInt();
    pozycje.wynik = 1;
    ModalDriver kierowca;
    QString numer;
    // Read while the form is open, since the number field shows "Auto" only until the header is
    // saved.
    kierowca.then([&](QWidget *o) { numer = qobject_cast<TfrDfnEdc *>(o)->meNumer->text(); })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, w{{QStringLiteral("FK_DKM"), rodzajDfn("PON")}};
    const int id = logika<LogDfn>(kDfn).Dodaj(&params, &w, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(numer, QStringLiteral("Auto"));
    // The values given back must hold neither field: had the form or the logic filled them in, the
    // number would not be the database's.
    EXPECT_EQ(w.count(QStringLiteral("NUMER")), 0u);
    EXPECT_EQ(w.count(QStringLiteral("KOD")), 0u);
    // Three facts in one text: 1 when number and code were both assigned, 1 for the ticked box
    // that takes in earlier reminders' receivables, then the contractor's key.
    EXPECT_EQ(tekst(QStringLiteral("SELECT IIF(NUMER > 0 AND KOD > '', 1, 0) || ' ' || PON_WSZYSTKIE || ' ' || "
                                   "FK_KNT FROM DOKUMENTY_FINANSE WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("1 1 ") + knt);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = %1").arg(id)), 1);
}

}   // namespace
