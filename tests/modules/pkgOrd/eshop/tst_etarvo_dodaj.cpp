// SPDX-License-Identifier: GPL-3.0-or-later
// A system product made of a shop attribute: the refusals before anything is written, the clone of
// the base product named by the attribute and attached to it as a variant in one transaction, and
// nothing left when the attachment is refused; "Dodaj" on the attribute list.

#include "EtarvoWagiTestSupport.h"
#include "ModalDriver.h"
#include "uvynTable.h"

#include <QToolButton>

using namespace waga_test;

namespace {

class EtarvoDodaj : public EtarvoProduktySklepu
{
protected:
    void SetUp() override
    {
        EtarvoProduktySklepu::SetUp();
        if (HasFatalFailure())
            return;
        n = klucz("G_PRD_ID");
        cgr = grupa(QStringLiteral("DODAJ-") + n);
        baza = produkt(kod("BAZA"), QStringLiteral("3"), cgr);
        bezCech = produkt(kod("BEZ-CECH"));
        istniejacy = produkt(kod("JEST"));
        wykonaj(
            QStringLiteral("UPDATE CENY SET CENA = 41, CENA_WALUTA = 41 WHERE FK_PRD = %1 AND FK_CNN = 1").arg(baza));
        // Attributes of shop products: of the base with features, of one without, of a product
        // the system lacks, of a product without a number, without a number of their own, naming a
        // system product already, of a product the shop lacks.
        sklep(QStringLiteral("INSERT INTO products (products_id, products_model) VALUES (41, '%1'), (42, '%2'), "
                             "(43, 'BRAK-%5'), (44, '  ');"
                             "INSERT INTO products_description VALUES (41, 4, 'Baza'), (42, 4, 'Bez cech'), "
                             "(43, 4, 'Brak'), (44, 4, 'Bez numeru');"
                             "INSERT INTO products_attributes (products_attributes_id, products_id, "
                             "options_values_id, attributes_model) VALUES (401, 41, 1, '%3'), (402, 42, 2, '%4'), "
                             "(403, 43, 1, 'W-%5'), (404, 44, 1, 'X-%5'), (405, 41, 1, '  '), (406, 41, 1, '%6'), "
                             "(407, 49, 1, 'Y-%5'), (408, 41, 2, 'DLUGI-%5-0123456789012345678901234567890');"
                             "INSERT INTO products_options_values VALUES (1, 4, 'Czerwony \"mat\" O''Hara'), "
                             "(2, 4, 'Zielony'), (1, 1, 'Red');")
                  .arg(kod("BAZA"), kod("BEZ-CECH"), kod("NOWY"), kod("ODRZUCONY"), n, kod("JEST")));
    }

    QString kod(const char *k) const { return QLatin1String(k) + u'-' + n; }
    static int produkty() { return ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")); }

    QString n, cgr, baza, bezCech, istniejacy;
};

TEST_F(EtarvoDodaj, OdmowyPrzedZapisem)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    const int przed = produkty();
    struct Przypadek
    {
        const char *opis;
        int atrybut;
        int wynik;
    };
    const Przypadek przypadki[] = {
        {"no such attribute", 499, -1},
        {"an attribute without a number", 405, -1},
        {"an attribute of a product the shop lacks", 407, -1},
        {"a product without a number", 404, -2},
        {"the number names a system product", 406, -3},
        {"the base is not a system product", 403, -4},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(r->DodajProduktZeSklepu(p.atrybut), p.wynik);
    }
    EXPECT_EQ(produkty(), przed);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    // "Dodaj" on the attribute naming a system product: nothing, and nothing said.
    ASSERT_TRUE(r->qProdukty().locate(QStringLiteral("products_id"), 41));
    ASSERT_TRUE(r->qCechy().locate(QStringLiteral("products_attributes_id"), 406));
    EXPECT_EQ(r->sbDodaj->text(), QStringLiteral("Dodaj"));
    EXPECT_EQ(r->sbDodaj->toolTip(), QStringLiteral("Przenieś cechę cechę do systemu tarvo"));
    r->sbDodaj->click();
    EXPECT_EQ(produkty(), przed);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    // The shop's attribute got another number meanwhile: none carries the one shown.
    sklep(
        QStringLiteral("UPDATE products_attributes SET attributes_model = 'INNY' WHERE products_attributes_id = 406;"));
    r->sbDodaj->click();
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie znaleziono atrybutu o kodzie: ") + kod("JEST"));
    EXPECT_EQ(produkty(), przed);
}

TEST_F(EtarvoDodaj, KlonBazyJakoWariant)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->qProdukty().locate(QStringLiteral("products_id"), 41));
    ASSERT_TRUE(r->qCechy().locate(QStringLiteral("products_attributes_id"), 401));
    zrzutOkna(r.get(), "etarvo_dodaj");
    const int przed = produkty();
    // The attachment opens the form of the variant's new value; the user closes it.
    ModalDriver kierowca;
    kierowca.press(QStringLiteral("btAnuluj"));
    r->sbDodaj->click();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(produkty(), przed + 1);
    const QString klon = wartosc(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = '%1'").arg(kod("NOWY")));
    ASSERT_FALSE(klon.isEmpty());
    // The attribute's number and name (quotes as typed), the base's weight and price, attached to
    // the base as a variant.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA || '|' || CAST(WAGA_JM AS NUMERIC(9,2)) || '|' || POZIOM_CECHY || "
                                     "'|' || FK_PRD_BAZOWY FROM PRODUKTY WHERE ID = ")
                      + klon),
              QStringLiteral("Czerwony \"mat\" O'Hara|3.00|1|") + baza);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_PRD_BAZOWY FROM PRODUKTY_CECHY WHERE ID = ") + klon), baza);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(9,2)) FROM CENY WHERE FK_CNN = 1 AND "
                                     "FK_PRD = ")
                      + klon),
              QStringLiteral("41"));
    // The records write through the program's back-end again.
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_PRD"))->getDbT(), AppDM->DbT);

    // Again: the number is a system product's now.
    EXPECT_EQ(r->DodajProduktZeSklepu(401), -3);
    EXPECT_EQ(produkty(), przed + 1);
}

TEST_F(EtarvoDodaj, OdmowaPodpieciaNieZostawiaProduktu)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    const int przed = produkty();
    // The base has no features: the database refuses the attachment (its code, which the program's
    // table of procedure messages tells the user).
    EXPECT_EQ(r->DodajProduktZeSklepu(402), -1430);
    // Nothing is left, seen from a connection of the test's own.
    EXPECT_EQ(produkty(), przed);
    EXPECT_EQ(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE KOD = '%1' OR KOD STARTING WITH "
                                              "'%2-'")
                                   .arg(kod("ODRZUCONY"), kod("BEZ-CECH"))),
              0);
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_PRD"))->getDbT(), AppDM->DbT);

    // The product save refused (a number longer than the system's codes): told, nothing left.
    komunikaty.clear();
    EXPECT_LT(r->DodajProduktZeSklepu(408), 1);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wprowadzona wartość jest za długa. Dopuszczalna liczba znaków: 35.")});
    EXPECT_EQ(produkty(), przed);
    EXPECT_EQ(ord_test::liczba(
                  QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE KOD STARTING WITH '%1-'").arg(kod("BAZA"))),
              0);
    // The program's own back-end sees none either.
    QString ile;
    AppIF->Tables.Val(IDX("MI_PRD"))
        ->SelectFieldWhere(ile, QStringLiteral("COUNT(*)"), QStringLiteral(" WHERE KOD = '%1'").arg(kod("ODRZUCONY")));
    EXPECT_EQ(ile, QStringLiteral("0"));
}

}   // namespace
