// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt line form on stored lines of real documents: the price per base unit in the base
// currency, the exchange-rate text, the evidence price of a final product on "PW", and the save,
// which changes the purchase prices, the VAT rate and the document of the line and nothing else.

#include "DpzTestSupport.h"
#include "EditorTypes.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "LayoutGroup.h"
#include "ObcaLogika.h"
#include "TestDatabase.h"
#include "uAppData.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "ufrDpzDsEdc.h"
#include "uxfrEdycja.h"

#include <QComboBox>
#include <QLabel>

using namespace dpz_test;

namespace {

// Opens the form on lines written straight to the database, with the product logic replaced by the
// shared logikaPrd(), whose counters and answers the tests read and set.
class FormularzPrzyjecia : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, so the base preparation runs only
        // because it is called here.
        Dokumenty::SetUpTestSuite();
        logikaPrd();
        AppData->Waluta()[QStringLiteral("KOD")] = QStringLiteral("PLN");
    }
    void SetUp() override { logikaPrd().zeruj(); }

    // A stored line of a receipt of the kind with the factors and price.
    static QString linia(const QString &dkm, const QString &prd, const char *licznik, const char *mianownik,
                         const char *cena, const QString &naglowekKolumny = QString(),
                         const QString &naglowekWartosci = QString())
    {
        // Every line gets a header of its own. The extra columns and values are appended to the
        // lists as text, so each has to begin with a comma.
        const QString dew =
            naglowek(dkm, QStringLiteral("NULL"), QStringLiteral("1"), naglowekKolumny, naglowekWartosci);
        const QString dpz = pozycja(dew, prd, QStringLiteral("2"));
        // The numbers are placed in the SQL unquoted and need a decimal point; a comma would split
        // the value in two.
        wykonaj(
            QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET JM_PRZELICZNIK_LICZNIK = %1, JM_PRZELICZNIK_MIANOWNIK = %2, "
                           "CENA_WALUTA = %3, JM_KOD = 'op' WHERE ID = %4")
                .arg(QLatin1String(licznik), QLatin1String(mianownik), QLatin1String(cena), dpz));
        return dpz;
    }

    std::unique_ptr<TfrDpzDsEdc> otworz(const QString &dpz)
    {
        return forma<TfrDpzDsEdc>(IDX("MI_DPZ"), true, dpz, &m_wartosci, &m_params);
    }

    // Kept in the fixture because the form is given their addresses; they outlive a form held by a
    // local variable of a test.
    TAppMapa m_wartosci, m_params;
};

// The stored columns of the line, by name.
std::map<QString, QString> wiersz(const QString &dpz)
{
    // Reads in a transaction of its own, so it sees only what has been committed. A missing line
    // gives an empty map, on which at() throws.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbStatement st(db);
    std::map<QString, QString> kolumny;
    if (st.prepare(tr, QStringLiteral("SELECT * FROM DOKUMENTY_POZYCJE WHERE ID = ") + dpz) && st.execute(tr)
        && st.fetch())
        for (int i = 0; i < st.columnCount(); ++i)
            kolumny[st.column(i).name] = st.text(i);
    // The cursor is closed before its transaction ends.
    st.closeCursor();
    tr.commit();
    return kolumny;
}

// Each case stores a line, sets the currency and rate on its header and then opens the form, which
// has to show the price converted to the base unit and currency. A final step changes the price by
// hand.
TEST_F(FormularzPrzyjecia, CenaWJednostceBazowejIKurs)
{
    struct TKurs
    {
        const char *opis;
        const char *wlt, *kurs, *licznik, *mianownik, *cena;
        // For the box of 12 the factor 1/12 is first rounded to 4 places: 0.0833 * 10 * 4.2135 =
        // 3.5098455. Dividing exactly would give 3.51125, so the order of rounding matters.
        double oczekiwana;
        bool kursWidoczny;
        const char *tekstKursu;
    };
    const TKurs przypadki[] = {
        {"base currency", "1", "1", "1", "1", "10,00", 10.0, false, ""},
        {"foreign, a box of 12", "2", "4.2135", "12", "1", "10.00", 3.5098455, true,
         "1 EUR = 4,2135 PLN  ( z dn. 2026-02-27 )"},
        // The header keeps a rate of 0 as 1.
        {"rate 0 counts as 1", "2", "0", "1", "1", "7", 7.0, true, "1 EUR = 1 PLN  ( z dn. 2026-02-27 )"},
        {"factors 0 and below count as 1", "1", "1", "0", "-2", "7", 7.0, false, ""},
    };
    const QString dkm = rodzajDokumentu({.grupa = 0, .kierunek = 1});
    const QString prd = produkt(QStringLiteral(", RD_JM_SYMBOL"), QStringLiteral(", 'szt'"));
    for (const TKurs &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The comma in "10,00" becomes the point SQL needs. The pointer from constData() lives
        // only until the end of this statement, which is enough as linia uses it at once.
        const QString dpz = linia(dkm, prd, p.licznik, p.mianownik,
                                  QString::fromLatin1(p.cena).replace(u',', u'.').toLatin1().constData(),
                                  QStringLiteral(", KWL_Z_DNIA"), QStringLiteral(", '2026-02-27'"));
        // linia returns just the line's ID, so the header is reached through FK_DEW. This must
        // come before the form is opened, as the form shows stored values.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1, KWL_KURS = %2 WHERE ID = "
                               "(SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %3)")
                    .arg(QLatin1String(p.wlt), QLatin1String(p.kurs), dpz));
        auto f = otworz(dpz);
        EXPECT_DOUBLE_EQ(f->meCena_Zakupu->value().toDouble(), p.oczekiwana);
        // Asks whether the item would show if the form did, which gives a valid answer even for a
        // form that is not on the screen.
        EXPECT_EQ(f->lciKurs->isVisibleTo(f.get()), p.kursWidoczny);
        EXPECT_EQ(f->edKurs->value().toString(), QString::fromUtf8(p.tekstKursu));
        EXPECT_EQ(f->lliJm_Bazowa_Kod2->text(), QStringLiteral("PLN / szt"));
        EXPECT_EQ(f->edPrd_Nazwa->value().toString(), QStringLiteral("Produkt ") + prd);
        // One picture is enough, so only the foreign currency case with the factor 12 is taken.
        if (p.kursWidoczny && QLatin1String(p.licznik) == QLatin1String("12"))
            obraz(f.get(), "dpzds_waluta");
    }
    // A changed price is recomputed at once.
    auto f = otworz(linia(dkm, prd, "1", "1", "10"));
    f->meCena_Waluta->setValue(12.5);
    // The test raises the signal itself, in place of a user's edit, to set off the recalculation.
    Q_EMIT f->meCena_Waluta->valueChanged();
    EXPECT_DOUBLE_EQ(f->meCena_Zakupu->value().toDouble(), 12.5);
}

// The evidence price is asked for only when both conditions hold: a final product and a "PW"
// document. The last two cases break one condition each and expect no call at all.
TEST_F(FormularzPrzyjecia, CenaEwidencyjnaProduktuKoncowegoNaPW)
{
    const QString pw = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PW'")).toString();
    const QString pz = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'")).toString();
    const QString bazowy = produkt();
    // The final product points to a base product, and it is the base product's ID that must reach
    // the product logic.
    const QString koncowy =
        produkt(QStringLiteral(", PRODUKT_KONCOWY, FK_PRD_BAZOWY"), QStringLiteral(", 1, ") + bazowy);
    const QString zwykly = produkt();
    struct TEwidencyjna
    {
        const char *opis;
        QString dkm, prd;
        bool cena;
        int wywolania;
        // Differs from wywolania in the second case: the price was asked for but not found, so a
        // message appears and the field stays open as an ordinary purchase price.
        bool zablokowana;
        QStringList komunikaty;
    };
    const TEwidencyjna przypadki[] = {
        {"final product on PW with a price", pw, koncowy, true, 1, true, {}},
        {"final product on PW without a price",
         pw,
         koncowy,
         false,
         1,
         false,
         {QStringLiteral("Asortyment nie ma zdefiniowanej metody wyceny.")}},
        {"final product on PZ", pz, koncowy, true, 0, false, {}},
        {"other product on PW", pw, zwykly, true, 0, false, {}},
    };
    for (const TEwidencyjna &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // SetUp runs once for the whole test, so the counters and messages have to be emptied for
        // each case; the answer is set after the reset so that it holds.
        logikaPrd().zeruj();
        logikaPrd().ewidencyjna = p.cena;
        komunikaty.clear();
        auto f = otworz(linia(p.dkm, p.prd, "1", "1", "10"));
        EXPECT_EQ(logikaPrd().ewidencyjnaWywolania, p.wywolania);
        EXPECT_EQ(f->lcgCena->isEnabled(), !p.zablokowana);
        EXPECT_EQ(f->lcgCena->caption(),
                  p.zablokowana ? QStringLiteral("Cena ewidencyjna") : QStringLiteral("Cena zakupu"));
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        EXPECT_EQ(f->ZwrocDkmKod(p.dkm), p.dkm == pw ? QStringLiteral("PW") : QStringLiteral("PZ"));
        if (p.wywolania) {
            EXPECT_EQ(logikaPrd().ewidencyjnaProdukt, bazowy.toInt());
            // The first ten characters are the date, which leaves out any time part.
            EXPECT_EQ(logikaPrd().ewidencyjnaParametry.at(QStringLiteral("DATA_WYSTAWIENIA")).left(10),
                      QStringLiteral("2026-03-01"));
        }
    }
}

// Takes the stored row before and after a save and compares all columns, so a column the form
// overwrites by accident is noticed even if no check names it.
TEST_F(FormularzPrzyjecia, ZapisZmieniaTylkoCenyStawkeIDokument)
{
    const QString dkm = rodzajDokumentu({.grupa = 0, .kierunek = 1});
    const QString prd = produkt(QStringLiteral(", RD_JM_SYMBOL"), QStringLiteral(", 'szt'"));
    const QString dpz = linia(dkm, prd, "12", "1", "10");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2, KWL_KURS = 4.2135 WHERE ID = "
                           "(SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1)")
                .arg(dpz));
    const std::map<QString, QString> przed = wiersz(dpz);
    auto f = otworz(dpz);
    TAppMapa zapis;
    f->WczytajWartosci(&zapis);
    QStringList klucze;
    for (const auto &[k, v] : zapis)
        klucze << k;
    // The list is in the map's order and complete, so a field newly added to the save fails here
    // first.
    EXPECT_EQ(klucze, (QStringList{"CENA_WALUTA", "CENA_ZAKUPU", "FK_DEW", "FK_SVT"}));
    f->meCena_Waluta->setValue(20.0);
    Q_EMIT f->meCena_Waluta->valueChanged();
    auto *stawki = qobject_cast<QComboBox *>(f->cbFk_Svt->inputWidget());
    // The rate is picked by its visible text; findText gives -1 when there is no such entry, which
    // would leave nothing selected.
    stawki->setCurrentIndex(stawki->findText(QStringLiteral("8%")));
    Q_EMIT f->cbFk_Svt->valueChanged();
    ASSERT_GT(f->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    const std::map<QString, QString> po = wiersz(dpz);
    EXPECT_DOUBLE_EQ(po.at(QStringLiteral("CENA_WALUTA")).toDouble(), 20.0);
    // 0.0833 * 84.270000 = 7.019691, kept to the column's 4 places.
    EXPECT_DOUBLE_EQ(po.at(QStringLiteral("CENA_ZAKUPU")).toDouble(), 7.0197);
    EXPECT_EQ(po.at(QStringLiteral("FK_SVT")), QStringLiteral("2"));
    // FK_DEW is not among the exceptions: the form saves it, but its value must stay the same.
    // Columns starting with RD and UZT_ID are left out of the comparison.
    for (const auto &[kolumna, wartosc] : przed) {
        if (kolumna.startsWith(QLatin1String("RD")) || kolumna == u"CENA_WALUTA" || kolumna == u"CENA_ZAKUPU"
            || kolumna == u"FK_SVT" || kolumna == u"UZT_ID")
            continue;
        EXPECT_EQ(po.at(kolumna), wartosc) << kolumna.toStdString();
    }
}

// The supplier's code comes from the named function of the contractors' product links, given the
// product and the document's contractor; without the function the field stays empty.
TEST_F(FormularzPrzyjecia, KodUDostawcy)
{
    const QString dkm = rodzajDokumentu({.grupa = 0, .kierunek = 1});
    const QString prd = produkt();
    const QString dpz = linia(dkm, prd, "1", "1", "10");
    EXPECT_EQ(otworz(dpz)->edKod_U_Dostawcy->value().toString(), QString());
    QVariant produktFunkcji, kontrahentFunkcji;
    // The function writes to the two local variables by reference, so it must be removed again
    // before the test ends.
    IF->Funkcje.InsOvr(QStringLiteral("Prd_Kod_U_Dostawcy"), [&](TvynParametry *p) -> QVariant {
        // Exs comes first because Val then reads the parameter it has found; an absent one leaves
        // an empty QVariant, which the checks below would reject.
        produktFunkcji = p->Exs(QStringLiteral("PRODUKT::ID")) ? p->Val() : QVariant();
        kontrahentFunkcji = p->Exs(QStringLiteral("KONTRAHENT::ID")) ? p->Val() : QVariant();
        return QString(QStringLiteral("DOST-") + produktFunkcji.toString());
    });
    EXPECT_EQ(otworz(dpz)->edKod_U_Dostawcy->value().toString(), QStringLiteral("DOST-") + prd);
    // The types differ: the product arrives as an int, the contractor as text.
    EXPECT_EQ(produktFunkcji.typeId(), QMetaType::Int);
    EXPECT_EQ(kontrahentFunkcji, QVariant(QStringLiteral("1")));
    IF->Funkcje.Del(QStringLiteral("Prd_Kod_U_Dostawcy"));
}

TEST_F(FormularzPrzyjecia, BrakPozycjiToBrakFormularza)
{
    m_wartosci.clear();
    // Calls the opening function directly to get at its result: for an ID without a row it answers
    // -1 instead of running a form.
    EXPECT_EQ(OtworzEdycje<TfrDpzDsEdc>(IDX("MI_DPZ"), true, QStringLiteral("987654"), &m_params, &m_wartosci, nullptr),
              -1);
}

}   // namespace
