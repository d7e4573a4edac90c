// SPDX-License-Identifier: GPL-3.0-or-later
// The weights copied from the shop into the system: the base product's, its variants' (the base
// weight, then each attribute's by its prefix), one product or every active one after the question,
// and nothing kept when the shop cannot be read on the way.

#include "EtarvoWagiTestSupport.h"
#include "GridTableView.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using namespace waga_test;

namespace {

class EtarvoWagi : public EtarvoProduktySklepu
{
protected:
    void SetUp() override
    {
        EtarvoProduktySklepu::SetUp();
        if (HasFatalFailure())
            return;
        const QString cgr = grupa(QStringLiteral("WAGI-") + klucz("G_CGR_ID"));
        n = klucz("G_PRD_ID");   // codes of this test's own
        baza = produkt(kod("BAZA"), QStringLiteral("9"), cgr);
        for (const char *k : {"PLUS", "MINUS", "RAZY", "INNY", "BEZ"})
            warianty << wariant(baza, cgr, kod(k));
        drugi = produkt(kod("DRUGI"));
        nieaktywny = produkt(kod("NIEAKT"));
        obcy = produkt(kod("OBCY"));
        // Base 2 with attributes "+" 0.5, "-" 3, "*" 1.2 and another prefix; one without a number,
        // one naming no system product.
        sklep(QStringLiteral("INSERT INTO products (products_id, products_model, products_weight, products_status) "
                             "VALUES (31, '%1', 2, 1), (32, '%2', 4.5, 1), (33, '%3', 7, 0);"
                             "INSERT INTO products_description VALUES (31, 4, 'Baza'), (32, 4, 'Drugi'), "
                             "(33, 4, 'Nieaktywny');"
                             "INSERT INTO products_attributes (products_id, options_values_id, attributes_model, "
                             "options_values_weight, weight_prefix) VALUES (31, 1, '%4', 0.5, '+'), "
                             "(31, 1, '%5', 3, '-'), (31, 1, '%6', 1.2, '*'), (31, 1, '%7', 0.7, '='), "
                             "(31, 1, '', 1, '+'), (31, 1, 'NIEZNANY', 1, '+');"
                             "INSERT INTO products_options_values VALUES (1, 4, 'Wartość');")
                  .arg(kod("BAZA"), kod("DRUGI"), kod("NIEAKT"), kod("PLUS"), kod("MINUS"), kod("RAZY"), kod("INNY")));
    }

    // The committed weights of the base, its five variants, the second, the inactive and the
    // unrelated product.
    QString wagi() const
    {
        QStringList w;
        for (const QString &k : QStringList{baza} + warianty + QStringList{drugi, nieaktywny, obcy})
            w << wartosc(QStringLiteral("SELECT CAST(WAGA_JM AS NUMERIC(9,2)) FROM PRODUKTY WHERE ID = ") + k);
        return w.join(u' ');
    }
    static bool naWierszu(TfmEtarvo &r, int produkt)
    {
        return r.qProdukty().locate(QStringLiteral("products_id"), produkt);
    }

    QString kod(const char *k) const { return QLatin1String(k) + u'-' + n; }

    QString n, baza, drugi, nieaktywny, obcy;
    QStringList warianty;
    const QString przed = QStringLiteral("9 9 9 9 9 9 9 9 9");
};

TEST_F(EtarvoWagi, WagaJednegoProduktuIJegoWariantow)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    EXPECT_EQ(r->sbKopiujWage->text(), QStringLiteral("Kopiuj wagę do systemu Tarvo"));
    EXPECT_EQ(r->sbKopiujWagi->text(), QStringLiteral("Kopiuj wagi wszystkich produktów do systemu Tarvo"));
    EXPECT_EQ(wagi(), przed);
    ASSERT_TRUE(naWierszu(*r, 31));
    zrzutOkna(r.get(), "etarvo_wagi");
    r->sbKopiujWage->click();
    // The base 2, its variants 2.5, 0 and 1.2 by their prefixes; the other prefix and the variant no
    // attribute names keep the base weight; nothing else changes.
    EXPECT_EQ(wagi(), QStringLiteral("2 2.5 0 1.2 2 2 9 9 9"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    // The second product: its own weight, read with the shop's digits.
    ASSERT_TRUE(naWierszu(*r, 32));
    r->sbKopiujWage->click();
    EXPECT_EQ(wagi(), QStringLiteral("2 2.5 0 1.2 2 2 4.5 9 9"));
}

TEST_F(EtarvoWagi, WagiWszystkichAktywnychPoPytaniu)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    // "Nie": nothing.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    r->sbKopiujWagi->click();
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Zostaną przeniesone wagi wszystkich produktów do systemu. Czy kontynuować?"));
    EXPECT_EQ(wagi(), przed);

    // "Tak": every active product; the progress line after the first product, cleared at the end.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    QString postep;
    bool wylaczone = false;   // the frame's commands while one runs
    QTimer::singleShot(0, r.get(), [&] {
        postep = r->laInfo->text();
        wylaczone = !r->sbKopiujWage->isEnabled() && !r->sbDodaj->isEnabled() && !r->sbPolacz->isEnabled();
    });
    r->sbKopiujWagi->click();
    EXPECT_TRUE(wylaczone);
    EXPECT_EQ(postep, QStringLiteral(" Przenoszenie wagi produktu ( ") + kod("BAZA") + QStringLiteral(" )   1 z 2"));
    EXPECT_TRUE(r->laInfo->text().isEmpty());
    EXPECT_EQ(wagi(), QStringLiteral("2 2.5 0 1.2 2 2 4.5 9 9"));
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.lastText().toStdString();
    EXPECT_TRUE(r->sbKopiujWagi->isEnabled());
}

// A shop that cannot be read: not connected, stopped before a command, stopped after the first
// product of the bulk command: no system weight changes.
TEST_F(EtarvoWagi, OdczytSklepuZawodziNicNieZmienia)
{
    MyTestServer &s = MyTestServer::instance();
    // The server runs again when the test leaves, however it leaves.
    const std::unique_ptr<MyTestServer, void (*)(MyTestServer *)> ponownie(&s, [](MyTestServer *t) { t->start(); });
    {
        std::unique_ptr<TfmEtarvo> niepolaczona(qobject_cast<TfmEtarvo *>(
            AppIF->fmLista(IDX("MI_ETARVO"), IDX("MI_ETARVO"), IDX("MI_ETARVO"), nullptr, nullptr)));
        ASSERT_NE(niepolaczona, nullptr);
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        niepolaczona->sbKopiujWagi->click();
        EXPECT_EQ(wagi(), przed);
    }

    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(naWierszu(*r, 31));
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    // The server stops while the first product's progress is shown: the second cannot be read.
    QString postep;
    QTimer::singleShot(0, r.get(), [&] {
        postep = r->laInfo->text();
        s.stop();
    });
    r->sbKopiujWagi->click();
    EXPECT_EQ(postep, QStringLiteral(" Przenoszenie wagi produktu ( ") + kod("BAZA") + QStringLiteral(" )   1 z 2"));
    EXPECT_FALSE(s.isRunning());
    EXPECT_EQ(wagi(), przed);
    EXPECT_TRUE(r->laInfo->text().isEmpty());

    // The one product's command on the stopped shop: its first read fails.
    r->sbKopiujWage->click();
    EXPECT_EQ(wagi(), przed);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.lastText().toStdString();
    EXPECT_TRUE(s.start());

    // The records write through the program's back-end again: a weight saved there is kept.
    TvynTable *produkty = AppIF->Tables.Val(IDX("MI_PRD"));
    ASSERT_NE(produkty, nullptr);
    EXPECT_EQ(produkty->getDbT(), AppDM->DbT);
}

}   // namespace
