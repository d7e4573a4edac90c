// SPDX-License-Identifier: GPL-3.0-or-later
// The item form on real documents, products, units and price lists: the prices net and gross, the
// discount, VAT and margin, the quantity in base units and from an amount, the base-unit price, the
// modes of a new, cloned, stored and sale line, and the stock check of the save.

#include "DpzTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ObcaLogika.h"
#include "Rounding.h"
#include "ufrDpzEdc.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace dpz_test;
namespace w = vyn::widgets;

namespace {

// Both opening helpers refill the same two member maps and pass the form their addresses. The maps
// therefore live as long as the test, but a second opening replaces what an earlier form of the
// same test was given.
class FormularzPozycji : public Dokumenty
{
protected:
    // The base suite is set up first, since logikaPrd() is first called here on top of it. The
    // object it returns is shared by the tests that follow, which is why SetUp clears it.
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        logikaPrd();
    }
    void SetUp() override
    {
        // Prices, stock and recorded parameters set by one test would otherwise still be there in
        // the next.
        logikaPrd().zeruj();
        // CenaJednostkiBazowejZPrecyzja writes other precisions into this row and ends on 0, while
        // the other tests expect prices with two decimals.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = 2"));
    }

    // A stock-kept good at 23 % with its base unit "szt" and, when asked, a box of 12.
    static QString towar(const QString &kolumny = QString(), const QString &wartosci = QString())
    {
        // Extra columns are spliced into the INSERT as text, so kolumny and wartosci must both
        // begin with a comma and match in number and order, for example ", USLUGA" with ", 1".
        const QString prd = produkt(QStringLiteral(", FK_SVT_SPRZEDAZ, RD_JM_SYMBOL") + kolumny,
                                    QStringLiteral(", 1, 'szt'") + wartosci);
        // The product id is part of the unit code, so the units of different products can be told
        // apart in the lists. The factor is 1/1, which makes the unit quantity equal to the base
        // quantity.
        jednostka(prd, QStringLiteral("szt") + prd, QStringLiteral("1"), QStringLiteral("1"), true, true);
        return prd;
    }

    // Opens the form for a line that does not exist yet: the flag is false and the id is "0", so
    // document and product reach it through m_wartosci alone. The params are the caller's mode
    // switches, such as SPRZEDAZ or BFLST_REFRESH.
    std::unique_ptr<TfrDpzEdc> nowa(const QString &dew, const QString &prd, TAppMapa params = {})
    {
        m_wartosci = {{QStringLiteral("FK_DEW"), dew}, {QStringLiteral("FK_PRD"), prd}};
        m_params = std::move(params);
        return forma<TfrDpzEdc>(IDX("MI_DPZ"), false, QStringLiteral("0"), &m_wartosci, &m_params);
    }

    // Opens the form on a stored line. Document and product are read back from the row itself, so
    // a caller needs just the line id and cannot pass a pair that disagrees with it.
    std::unique_ptr<TfrDpzEdc> istniejaca(const QString &dpz, TAppMapa params = {})
    {
        m_wartosci = {{QStringLiteral("FK_DEW"),
                       wartosc(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = ") + dpz).toString()},
                      {QStringLiteral("FK_PRD"),
                       wartosc(QStringLiteral("SELECT FK_PRD FROM DOKUMENTY_POZYCJE WHERE ID = ") + dpz).toString()}};
        m_params = std::move(params);
        return forma<TfrDpzEdc>(IDX("MI_DPZ"), true, dpz, &m_wartosci, &m_params);
    }

    // Held by the fixture and not by the helpers, because the helpers return the form after
    // handing it pointers to these maps.
    TAppMapa m_wartosci, m_params;
};

// An empty or null editor value converts to 0 here, so a result of 0 does not tell an unfilled
// field from a real zero.
double v(const w::EditorWidget *e)
{
    return e->value().toDouble();
}

// Gives the text the user sees and not the key that the editor holds. The editor's input widget
// must be a QComboBox, as the cast is used unchecked.
QString tekst(const w::ComboBoxEdit *cb)
{
    return qobject_cast<const QComboBox *>(cb->inputWidget())->currentText();
}

// As the user chooses an entry of the list.
void wybierz(w::ComboBoxEdit *cb, const QString &pozycja)
{
    // A text that is not in the list gives index -1 and clears the choice. The change is then
    // signalled on the editor by hand, after the index is set, so that whatever reacts to it finds
    // the new entry.
    auto *lista = qobject_cast<QComboBox *>(cb->inputWidget());
    lista->setCurrentIndex(lista->findText(pozycja));
    Q_EMIT cb->valueChanged();
}

// As the user types: the value, then its change.
void wpisz(w::EditorWidget *e, const QVariant &wartosc)
{
    // The value goes in before the signal because the recalculation that follows reads the
    // editors. The other way round it would work on the old number.
    e->setValue(wartosc);
    Q_EMIT e->valueChanged();
}

QString kolumna(const QString &dpz, const char *nazwa)
{
    return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY_POZYCJE WHERE ID = %2").arg(QLatin1String(nazwa), dpz))
        .toString();
}

// The same line priced from both sides at 23 % VAT and a 10 % discount. Net list: 100 becomes 90,
// gross is 100 * 1.23 = 123 and 90 * 1.23 = 110.70. Gross list: 123 becomes 110.70, net is 123 /
// 1.23 = 100 and 110.70 / 1.23 = 90. The VAT is 110.70 - 90 = 20.70 both times.
TEST_F(FormularzPozycji, CenyNettoIBruttoZRabatemIVat)
{
    struct TCeny
    {
        // Tells which kind of price the list holds. The fields zRabatem and cena are of that kind,
        // while nb and zRabatemNb are the opposite kind worked out by the form.
        bool brutto;
        const char *cena;
        double zRabatem, nb, zRabatemNb, vat;
    };
    const TCeny przypadki[] = {
        {false, "100", 90.0, 123.0, 110.70, 20.70},
        {true, "123", 110.70, 100.0, 90.0, 20.70},
    };
    for (const TCeny &p : przypadki) {
        SCOPED_TRACE(p.brutto ? "gross" : "net");
        const QString dew = naglowek(rodzajDokumentu({}), cennikTestowy(p.brutto));
        // The price has to be in place before the form opens, because the form asks for it while
        // it is being filled.
        logikaPrd().cena = QLatin1String(p.cena);
        auto f = nowa(dew, towar());
        EXPECT_EQ(v(f->meCena_Sprzedazy), QString::fromLatin1(p.cena).toDouble());
        EXPECT_EQ(tekst(f->cbFk_Svt), QStringLiteral("23%"));
        // The user types the discount as a positive 10. It is turned into -10 on the way to the
        // map and the table, as the checks further down show.
        wpisz(f->meRabat, 10.0);
        EXPECT_DOUBLE_EQ(v(f->meCena_Z_Rabatem), p.zRabatem);
        EXPECT_DOUBLE_EQ(v(f->meCena_Sprzedazy_NB), p.nb);
        EXPECT_DOUBLE_EQ(v(f->meCena_Z_Rabatem_NB), p.zRabatemNb);
        EXPECT_DOUBLE_EQ(v(f->meKwota_Vat), p.vat);
        // The first price group always reads "Cena sprzedaży NETTO" and shows the net prices.
        auto *pierwsza = qobject_cast<w::LayoutGroup *>(f->lcgSprzedaz->item(0));
        // The groups are looked up by position and not by name: on a gross list the two change
        // places, so lcgCenaSprzedazyBrutto stands first and carries the net caption.
        ASSERT_NE(pierwsza, nullptr);
        EXPECT_EQ(pierwsza->caption(), QStringLiteral("Cena sprzedaży NETTO"));
        EXPECT_EQ(pierwsza, p.brutto ? f->lcgCenaSprzedazyBrutto : f->lcgCenaSprzedazyNetto);
        EXPECT_EQ(qobject_cast<w::LayoutGroup *>(f->lcgSprzedaz->item(1))->caption(),
                  QStringLiteral("Cena sprzedaży BRUTTO"));
        // The save refuses a line with no quantity, so one is typed before Zatwierdz().
        wpisz(f->meIlosc_Jm, 1.0);
        obraz(f.get(), p.brutto ? "dpz_cennik_brutto" : "dpz_cennik_netto");
        TAppMapa zapis;
        f->WczytajWartosci(&zapis);
        EXPECT_EQ(zapis.at(QStringLiteral("RABAT")), QStringLiteral("-10"));
        EXPECT_EQ(zapis.at(QStringLiteral("CENA_BRUTTO")), p.brutto ? QStringLiteral("1") : QStringLiteral("0"));
        const int id = f->Zatwierdz();
        ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(kolumna(QString::number(id), "RABAT").toDouble(), -10.0);
    }
    // Looks at the parameters recorded from the last price query, to show that the customer of the
    // document header was passed along with it.
    EXPECT_EQ(logikaPrd().cenaParametry.at(QStringLiteral("FK_KNT")), QStringLiteral("1"));
}

// On a gross price list the net prices and the VAT amount are filled as the form opens, before
// anything is typed, for a new line and for a stored one, and again after the quantity changes
// (the VAT amount is the unit price's).
TEST_F(FormularzPozycji, CennikBruttoWypelniaNettoIVatBezWpisywania)
{
    const QString dew = naglowek(rodzajDokumentu({}), cennikTestowy(true));
    logikaPrd().cena = QStringLiteral("123");
    const QString prd = towar();
    // One set of expectations for all four moments. No discount is given, so both gross prices are
    // 123, both net prices 123 / 1.23 = 100 and the VAT 123 - 100 = 23.
    const auto sprawdz = [](TfrDpzEdc &f, const char *kiedy, double vat) {
        SCOPED_TRACE(kiedy);
        EXPECT_DOUBLE_EQ(v(f.meCena_Sprzedazy), 123.0);
        EXPECT_DOUBLE_EQ(v(f.meCena_Z_Rabatem), 123.0);
        EXPECT_DOUBLE_EQ(v(f.meCena_Sprzedazy_NB), 100.0);
        EXPECT_DOUBLE_EQ(v(f.meCena_Z_Rabatem_NB), 100.0);
        EXPECT_DOUBLE_EQ(v(f.meKwota_Vat), vat);
        // Checks the raw values too, since the conversion in v() hides the difference between null
        // and zero.
        for (const w::EditorWidget *e : {f.meCena_Sprzedazy_NB, f.meCena_Z_Rabatem_NB, f.meKwota_Vat})
            EXPECT_TRUE(e->value().isValid() && !e->value().isNull()) << e->objectName().toStdString();
    };
    auto f = nowa(dew, prd);
    sprawdz(*f, "nowa", 23.0);
    // With 2 pieces the VAT stays 23 and does not become 46.
    wpisz(f->meIlosc_Jm, 2.0);
    sprawdz(*f, "nowa, ilość 2", 23.0);
    obraz(f.get(), "dpz_cennik_brutto_bez_wpisywania");
    const int id = f->Zatwierdz();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    f.reset();

    // A second form opened on the saved id has to work the net prices out again from the stored
    // row, with nothing left over from the editors of the first.
    auto zapisana = istniejaca(QString::number(id));
    sprawdz(*zapisana, "zapisana", 23.0);
    wpisz(zapisana->meIlosc_Jm, 3.0);
    sprawdz(*zapisana, "zapisana, ilość 3", 23.0);
}

// Follows one product through the margin indicators and the amount-to-quantity button, then
// another through its units. The discount is moved to and fro on the same form, so the indicators
// must be worked out again on each change.
TEST_F(FormularzPozycji, IloscZKwotyMarzaIJednostki)
{
    const QString dew = naglowek(rodzajDokumentu({}), cennikTestowy(false));
    logikaPrd().cena = QStringLiteral("100");
    // Purchase price 80 and minimum margin 15 %. Both are needed for the two indicators to be told
    // apart.
    const QString prd = towar(QStringLiteral(", BAZOWA_CENA_ZAKUPU, MARZA_MINIMALNA"), QStringLiteral(", 80, 15"));
    auto f = nowa(dew, prd);
    wpisz(f->meRabat, 10.0);
    ASSERT_DOUBLE_EQ(v(f->meCena_Z_Rabatem), 90.0);
    // Margin (90 - 80) / 80 = 12.50 %: below the minimum of 15, not negative.
    EXPECT_TRUE(f->imgMarzaPonizej->isVisible());
    EXPECT_FALSE(f->imgMarzaUjemna->isVisible());
    // 30 % off 100 leaves 70, and (70 - 80) / 80 is -12.50 %. The negative indicator replaces the
    // one for a margin below the minimum; they are not shown together.
    wpisz(f->meRabat, 30.0);
    EXPECT_TRUE(f->imgMarzaUjemna->isVisible());
    EXPECT_FALSE(f->imgMarzaPonizej->isVisible());
    // Back to 90 net, because the quantity worked out next divides by the discounted price.
    wpisz(f->meRabat, 10.0);
    // The amount 221.40 typed as the quantity: 221.40 / (90.00 * 1.23) = 2.
    wpisz(f->meIlosc_Jm, 221.40);
    f->btIlosc->click();
    EXPECT_DOUBLE_EQ(v(f->meIlosc_Jm), 2.0);
    // The base quantity must follow the computed one, and with a factor of 1/1 the two are equal.
    EXPECT_DOUBLE_EQ(v(f->meIlosc), 2.0);

    // No purchase price: no margin, no indicator.
    auto bez = nowa(dew, towar());
    // Half price would give a poor margin against nearly any purchase price, so hidden indicators
    // here mean that no margin was computed.
    wpisz(bez->meRabat, 50.0);
    EXPECT_FALSE(bez->imgMarzaUjemna->isVisible());
    EXPECT_FALSE(bez->imgMarzaPonizej->isVisible());

    // A box of 12: 2 boxes are 24 base units; factors of 0 count as 1.
    const QString zKartonem = towar();
    // The factor is a fraction, numerator then denominator: 12/1 for the box, and 0/0 for a unit
    // whose factor was not filled in.
    jednostka(zKartonem, QStringLiteral("kart") + zKartonem, QStringLiteral("12"), QStringLiteral("1"), false, false);
    jednostka(zKartonem, QStringLiteral("zero") + zKartonem, QStringLiteral("0"), QStringLiteral("0"), false, false);
    auto k = nowa(dew, zKartonem);
    EXPECT_EQ(tekst(k->cbFk_Jm), QStringLiteral("szt") + zKartonem);
    auto *lista = qobject_cast<QComboBox *>(k->cbFk_Jm->inputWidget());
    // The base unit and the two added ones. The list must be loaded before wybierz() can find a
    // unit by its text.
    ASSERT_EQ(lista->count(), 3);
    wybierz(k->cbFk_Jm, QStringLiteral("kart") + zKartonem);
    EXPECT_EQ(v(k->meJm_Przelicznik_Licznik), 12.0);
    // Base quantity is 2 * 12 / 1 = 24.
    wpisz(k->meIlosc_Jm, 2.0);
    EXPECT_DOUBLE_EQ(v(k->meIlosc), 24.0);
    // The price per box from the base-unit price once the form is ready: 12 * 100.
    EXPECT_DOUBLE_EQ(v(k->meCena_Sprzedazy), 1200.0);
    // Changing the unit keeps the typed 2 and recomputes the base quantity from 24 to 2 * 1 / 1 =
    // 2.
    wybierz(k->cbFk_Jm, QStringLiteral("zero") + zKartonem);
    EXPECT_DOUBLE_EQ(v(k->meIlosc), 2.0);
    TAppMapa zapis;
    k->WczytajWartosci(&zapis);
    // ILOSC is saved in base units, and JM_KOD holds the code text of the chosen unit.
    EXPECT_EQ(zapis.at(QStringLiteral("ILOSC")), QStringLiteral("2"));
    EXPECT_EQ(zapis.at(QStringLiteral("JM_KOD")), QStringLiteral("zero") + zKartonem);
}

// The configured precision governs the base-unit price, both as shown and as saved. The label
// groups thousands, the saved text does not, and both use a decimal comma.
TEST_F(FormularzPozycji, CenaJednostkiBazowejZPrecyzja)
{
    struct TPrecyzja
    {
        const char *precyzja;
        const char *etykieta;
        const char *zapisana;
    };
    // All three cases start from 12345.678: two digits round up to 12345,68, four digits pad with
    // a zero, and none rounds up to 12346.
    const TPrecyzja przypadki[] = {
        {"2", "12 345,68", "12345,68"},
        {"4", "12 345,6780", "12345,6780"},
        {"0", "12 346", "12346"},
    };
    const QString dew = naglowek(rodzajDokumentu({}), cennikTestowy(false));
    for (const TPrecyzja &p : przypadki) {
        SCOPED_TRACE(p.precyzja);
        // Written before the form is opened, so that each form starts with the precision of its
        // own case.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = ") + QLatin1String(p.precyzja));
        auto f = nowa(dew, towar());
        wpisz(f->meCena_Sprzedazy, 12345.678);
        TAppMapa zapis;
        f->WczytajWartosci(&zapis);
        EXPECT_EQ(f->laCena_Jm_Bazowa->value().toString(), QString::fromUtf8(p.etykieta));
        EXPECT_EQ(zapis.at(QStringLiteral("CENA_WALUTA_JM_BAZOWA")), QLatin1String(p.zapisana));
        // The shown text reads back as the same price.
        f->ControlsDep(7);
        EXPECT_DOUBLE_EQ(v(f->meCena_Sprzedazy),
                         vyn::rtl::roundHalfAway(QString::fromLatin1(p.zapisana).replace(u',', u'.').toDouble(), 2));
    }
}

// First a document without a price list, then the VAT rate chosen from customer and product. A
// foreign customer changes the product's 23 % to 0 % for goods and to "np." for a service, while a
// domestic customer leaves it alone even for a service.
TEST_F(FormularzPozycji, BezCennikaIKontrahentZagraniczny)
{
    const QString bez = naglowek(rodzajDokumentu({}));
    auto f = nowa(bez, towar());
    EXPECT_FALSE(w::LayoutGroup::isItemVisible(f.get(), QStringLiteral("lcgSprzedaz")));
    EXPECT_FALSE(w::LayoutGroup::isItemVisible(f.get(), QStringLiteral("lcgVat")));
    EXPECT_FALSE(w::LayoutGroup::isItemVisible(f.get(), QStringLiteral("lcibtIlosc")));
    obraz(f.get(), "dpz_bez_cennika");
    wpisz(f->meIlosc_Jm, 7.0);
    // Section 3 is called directly because its button is hidden here. Without a price list there
    // is nothing to divide by, and the typed 7 must survive.
    f->ControlsDep(3);
    EXPECT_EQ(v(f->meIlosc_Jm), 7.0);
    TAppMapa zapis;
    f->WczytajWartosci(&zapis);
    EXPECT_EQ(zapis.at(QStringLiteral("CENA_BRUTTO")), QStringLiteral("0"));
    // Still at the value left by the reset in SetUp, as there was no list to take a price from.
    EXPECT_EQ(logikaPrd().cenaProdukt, 0);

    const QString knt = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, KRAJ_STATUS) VALUES (%1, 'K%1', 1)").arg(knt));
    const QString cnn = cennikTestowy(false);
    const QString zagraniczny = naglowek(rodzajDokumentu({}), cnn);
    // The header is made first and then moved to the foreign customer, so everything else about it
    // equals the domestic header used further down.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, zagraniczny));
    EXPECT_EQ(tekst(nowa(zagraniczny, towar())->cbFk_Svt), QStringLiteral("0%"));
    EXPECT_EQ(tekst(nowa(zagraniczny, towar(QStringLiteral(", USLUGA"), QStringLiteral(", 1")))->cbFk_Svt),
              QStringLiteral("np."));
    auto krajowy = nowa(naglowek(rodzajDokumentu({}), cnn), towar(QStringLiteral(", USLUGA"), QStringLiteral(", 1")));
    EXPECT_EQ(tekst(krajowy->cbFk_Svt), QStringLiteral("23%"));
    // For a service the stock field shows a word in place of a number.
    EXPECT_EQ(krajowy->meStan->value().toString(), QStringLiteral("usługa"));
    EXPECT_FALSE(krajowy->cbFk_Svt->isEnabled());
    // The rate is locked when the form opens and opens for editing on this explicit request.
    krajowy->btZmienStawkeVatClick();
    EXPECT_TRUE(krajowy->cbFk_Svt->isEnabled());
}

TEST_F(FormularzPozycji, KlonIstniejacaPozycjaISprzedaz)
{
    const QString dew = naglowek(rodzajDokumentu({}), cennikTestowy(false));
    const QString prd = towar();
    const QString zrodlo = pozycja(dew, prd, QStringLiteral("3"));
    // Every changed column now differs from what the product itself would give, so the checks can
    // tell a value copied from the line from one taken afresh.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 55, RABAT = -10, PRD_NAZWA = 'Inna', "
                           "FK_SVT = 2, JM_KOD = 'xx' WHERE ID = ")
            + zrodlo);
    // Offers a price other than the stored 55, so that a clone which asked for the price again
    // would show 100.
    logikaPrd().cena = QStringLiteral("100");
    m_wartosci = {{QStringLiteral("FK_DEW"), dew}, {QStringLiteral("FK_PRD"), prd}};
    m_params = {{QStringLiteral("KLONUJ"), QStringLiteral("1")}};
    // A clone passes the source id together with the flag for a new line, and KLONUJ tells it from
    // an ordinary new line. nowa() cannot be used, as it opens with id "0".
    auto klon = forma<TfrDpzEdc>(IDX("MI_DPZ"), false, zrodlo, &m_wartosci, &m_params);
    // Quantity and price come from the source line. Unit, name and VAT rate come from the product,
    // despite the 'xx', 'Inna' and rate 2 stored in the line.
    EXPECT_EQ(v(klon->meIlosc_Jm), 3.0);
    EXPECT_EQ(v(klon->meCena_Sprzedazy), 55.0);
    EXPECT_EQ(tekst(klon->cbFk_Jm), QStringLiteral("szt") + prd);
    EXPECT_EQ(klon->edPrd_Nazwa->value().toString(), QStringLiteral("Produkt ") + prd);
    EXPECT_EQ(tekst(klon->cbFk_Svt), QStringLiteral("23%"));
    TAppMapa zapis;
    klon->WczytajWartosci(&zapis);
    // The clone sends a marker in place of the source's line number, so that two lines do not
    // share it.
    EXPECT_EQ(zapis.at(QStringLiteral("LP")), QStringLiteral("_@NULL"));

    // A stored discount of -10 shows 10; a stored +5 shows 5 and goes back as -5.
    auto stara = istniejaca(zrodlo);
    EXPECT_EQ(v(stara->meRabat), 10.0);
    EXPECT_EQ(tekst(stara->cbFk_Svt), QStringLiteral("8%"));
    // The map still holds LP from the clone; clearing it keeps the checks for missing keys about
    // this form alone.
    zapis.clear();
    stara->WczytajWartosci(&zapis);
    // For a stored line the key is left out altogether, unlike the marker the clone sends.
    EXPECT_EQ(zapis.count(QStringLiteral("LP")), 0u);
    EXPECT_EQ(zapis.count(QStringLiteral("FK_NSR")), 0u);
    EXPECT_EQ(zapis.at(QStringLiteral("RABAT")), QStringLiteral("-10"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = 5 WHERE ID = ") + zrodlo);
    auto dodatni = istniejaca(zrodlo);
    EXPECT_EQ(v(dodatni->meRabat), 5.0);
    zapis.clear();
    dodatni->WczytajWartosci(&zapis);
    EXPECT_EQ(zapis.at(QStringLiteral("RABAT")), QStringLiteral("-5"));

    auto sprzedaz = istniejaca(zrodlo, {{QStringLiteral("SPRZEDAZ"), QStringLiteral("1")}});
    // In sale mode quantity and unit are locked, and their keys are missing from the saved map as
    // well, so locking the editors is not the whole of the rule.
    EXPECT_FALSE(sprzedaz->meIlosc_Jm->isEnabled());
    EXPECT_FALSE(sprzedaz->cbFk_Jm->isEnabled());
    EXPECT_FALSE(w::LayoutGroup::isItemVisible(sprzedaz.get(), QStringLiteral("lcibtIlosc")));
    zapis.clear();
    sprzedaz->WczytajWartosci(&zapis);
    EXPECT_EQ(zapis.count(QStringLiteral("ILOSC_JM")), 0u);
    EXPECT_EQ(zapis.count(QStringLiteral("JM_KOD")), 0u);
}

// The stock limit holds when the product has KONTROLUJ_STAN, the document reserves in full and the
// form is not in sale mode. The cases drop one condition at a time and then let 50 pieces through
// against a stock of 4.
TEST_F(FormularzPozycji, KontrolaStanuPrzyZapisie)
{
    const QString kontrolowany = towar(QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    const QString cnn = cennikTestowy(false);
    const QString dew = naglowek(rodzajDokumentu({.rezerwujacy = 1}), cnn);
    const QString przekroczona = QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy.");
    logikaPrd().cena = QStringLiteral("10");
    logikaPrd().stan = QStringLiteral("4");
    struct TStan
    {
        const char *opis;
        QString dew, prd;
        TAppMapa params;
        double ilosc;
        bool zapisana;
    };
    const TStan przypadki[] = {
        {"equal to the stock", dew, kontrolowany, {}, 4, true},
        {"one more", dew, kontrolowany, {}, 5, false},
        {"not stock-kept", dew, towar(), {}, 50, true},
        {"partial reservation",
         naglowek(rodzajDokumentu({.rezerwujacy = 1, .czesciowa = 1}), cnn),
         kontrolowany,
         {},
         50,
         true},
        {"sale mode", dew, kontrolowany, {{QStringLiteral("SPRZEDAZ"), QStringLiteral("1")}}, 50, true},
    };
    for (const TStan &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Messages gather across rounds, and an earlier refusal would spoil the check of the next
        // case.
        komunikaty.clear();
        auto f = nowa(p.dew, p.prd, p.params);
        wpisz(f->meIlosc_Jm, p.ilosc);
        const int id = f->Zatwierdz();
        EXPECT_EQ(id > 0, p.zapisana) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(komunikaty.texts().contains(przekroczona), !p.zapisana);
        if (!p.zapisana) {
            // A refusal puts the cursor back into the quantity. Focus can be checked just in an
            // active window, which a test run without a desktop may not have.
            EXPECT_TRUE(f->meIlosc_Jm->hasFocus() || !f->isActiveWindow());
        }
    }
    EXPECT_EQ(logikaPrd().stanParametry.at(QStringLiteral("ID_MGZ")), QStringLiteral("1"));

    // A stored line with 5 reserved for it and a stock of 3 takes up to 8.
    const QString linia = pozycja(dew, kontrolowany, QStringLiteral("5"));
    rezerwacja(linia, QStringLiteral("5"));
    // The line's own reservation is added to what is free: 3 + 5 = 8, so 9 is refused and 8
    // passes. Without this a stored line could not even be saved with its present quantity.
    logikaPrd().stan = QStringLiteral("3");
    auto f = istniejaca(linia);
    EXPECT_EQ(f->meStan->value().toString(), QStringLiteral("3"));
    wpisz(f->meIlosc_Jm, 9.0);
    komunikaty.clear();
    EXPECT_EQ(f->Zatwierdz(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{przekroczona});
    // The same form is used again after the refusal, which must leave it open for a correction.
    wpisz(f->meIlosc_Jm, 8.0);
    EXPECT_GT(f->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(kolumna(linia, "ILOSC").toDouble(), 8.0);
}

// Lowering the quantity of a line reserved in one row lowers the row in the same save; a line
// reserved in two rows is refused and keeps both.
TEST_F(FormularzPozycji, ZapisObnizaJedynaRezerwacje)
{
    const QString dew = naglowek(rodzajDokumentu({.rezerwujacy = 1}));
    const QString prd = towar();
    const QString jedna = pozycja(dew, prd, QStringLiteral("8"));
    const QString wiersz = rezerwacja(jedna, QStringLiteral("8"));
    auto f = istniejaca(jedna);
    // The drop from 8 to 5 leaves the reservation 3 too large. With a single row it is clear which
    // one to lower.
    wpisz(f->meIlosc_Jm, 5.0);
    ASSERT_GT(f->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(kolumna(jedna, "ILOSC").toDouble(), 5.0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT RZW_ILOSC FROM REZERWACJE WHERE ID = ") + wiersz).toDouble(), 5.0);

    const QString dwie = pozycja(dew, prd, QStringLiteral("8"));
    // Two rows of 4 make up the 8, and nothing says which of them should give way.
    rezerwacja(dwie, QStringLiteral("4"));
    rezerwacja(dwie, QStringLiteral("4"));
    auto g = istniejaca(dwie);
    wpisz(g->meIlosc_Jm, 5.0);
    komunikaty.clear();
    // The message is announced before the save that raises it. The clear() above comes first so
    // that messages of the earlier save do not mix in.
    komunikaty.expect(QStringLiteral("Aby zmienić ilość należy najpierw zwolnić rezerwacje."));
    EXPECT_EQ(g->Zatwierdz(), LogDpz::iZWOLNIJ_REZERWACJE);
    EXPECT_EQ(kolumna(dwie, "ILOSC").toDouble(), 8.0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_DPZ = ") + dwie).toDouble(),
              8.0);
    // The records of the item logic are back on the default back-end after each save.
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_RZW"))->getDbT(), AppDM->DbT);
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_DPZ"))->getDbT(), AppDM->DbT);
}

// Tries a number on either side of the valid sections. An unknown section gives a message naming
// the number and the call returns as usual.
TEST_F(FormularzPozycji, NieistniejacaSekcja)
{
    auto f = nowa(naglowek(rodzajDokumentu({})), towar());
    komunikaty.clear();
    f->ControlsDep(9);
    f->ControlsDep(0);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 9!"),
                           QStringLiteral("Próba wywołania nieistniejącej sekcji 0!")}));
}

}   // namespace

namespace {

// The open list of the order lines, counting its refreshes.
class ListaOtwarta : public TxfmListaBazowa
{
public:
    using TxfmListaBazowa::TxfmListaBazowa;
    // Counts and does not call the base, so no query is run for a list that has no real view
    // behind it.
    void Refresh(int) override { ++odswiezenia; }
    int odswiezenia = 0;
};

TEST_F(FormularzPozycji, PoZapisieOdswiezaOtwartaListe)
{
    TAppMapa p;
    ListaOtwarta lista(IDX("MI_DPZ"), IDX("MI_DPZ"), &p, nullptr);
    const int zo = IDX("MI_DPZZO");
    // The form finds the list under this key, which differs from the one the list was built with.
    // The table holds a bare pointer to a local object, so the entry has to be emptied before the
    // test ends.
    AppIF->OpenLists.InsOvr(zo, &lista);
    const QString dew = naglowek(rodzajDokumentu({}));
    // Both rounds save a line, but the refresh is asked for just in the second, hence a count of 1
    // and not 2.
    for (const char *odswiez : {"0", "1"}) {
        auto f = nowa(dew, towar(), {{QStringLiteral("BFLST_REFRESH"), QLatin1String(odswiez)}});
        wpisz(f->meIlosc_Jm, 1.0);
        EXPECT_GT(f->Zatwierdz(), 0);
    }
    EXPECT_EQ(lista.odswiezenia, 1);
    // A refused save (no quantity) refreshes nothing.
    auto f = nowa(dew, towar(), {{QStringLiteral("BFLST_REFRESH"), QStringLiteral("1")}});
    wpisz(f->meIlosc_Jm, 0.0);
    komunikaty.expect(QStringLiteral("Ilość wydawanego asortymentu musi być większa od zera."));
    EXPECT_EQ(f->Zatwierdz(), LogDpz::iILOSC);
    EXPECT_EQ(lista.odswiezenia, 1);
    // Takes the local list out of the shared table before it is destroyed; a later save would
    // otherwise reach a dead object.
    AppIF->OpenLists.InsOvr(zo, nullptr);
}

}   // namespace
