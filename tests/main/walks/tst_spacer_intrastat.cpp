// SPDX-License-Identifier: GPL-3.0-or-later
// Intrastat declarations as the program shows them: Magazyn › Ewidencja Intrastat opens the
// register in the main window; its own "Dodaj" saves a declaration of March 2013 from the form
// (with its goods list, through the database's procedure), "Edytuj" changes its version number,
// "Usuń" deletes it after the question; each row read back from a second connection. The menu item
// "Wewnątrzwspólnotowe nabycie" opens the report of acquisitions. A user without the right of
// declarations ("UPR_SPR_DKM_IMD") is refused at "Dodaj".
#include "ProgramTestSupport.h"
#include "ZatwierdzonySql.h"

#include <QLabel>
#include <QSpinBox>

namespace {

using namespace program;

class SpacerIntrastat : public Program
{};

TEST_F(SpacerIntrastat, DodajEdytujUsunZMenu)
{
    pokazane();
    // March's acquisition to declare: an approved WNT from Germany of one CN-coded product.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 0"));
    const QString kcn = wiersz("G_KCN_ID", QStringLiteral("KODY_CN"), QStringLiteral("KOD, OPIS, SYSTEMOWY"),
                               QStringLiteral("'73182100', 'Podkładki sprężyste', 0"));
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"),
                               QStringLiteral("KOD, NAZWA, KONTROLUJ_STAN, WAGA_JM_NETTO, KRAJ_POCHODZENIA, FK_KCN"),
                               QStringLiteral("'SPC-IST', 'Podkładka', 1, 1, 'DE', %1").arg(kcn));
    const QString knt =
        wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD, NAZWA, NIP, NIP_KRAJ, KRAJ_STATUS"),
               QStringLiteral("'SPC-IST-DE', 'Lieferant GmbH', '123456789', 'DE', 1"));
    const QString dew = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                               QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, DATA_WYWOZU, "
                                              "KRAJ_WYSYLKI, KOD_TRANSAKCJI"),
                               QStringLiteral("'SPC-WNT-3', (SELECT ID FROM DOKUMENTY WHERE KOD = 'WNT'), 1, %1, 1, "
                                              "'2013-03-12', '2013-03-12', 'DE', 11")
                                   .arg(knt));
    wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
           QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO"),
           QStringLiteral("%1, %2, 1, 'SPC-IST', 10, 10, 4, 0, 0").arg(dew, prd));
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
    TxfmListaBazowa *lista = listaZMenu("miIntrastat");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · EWIDENCJA INTRASTAT · "));

    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([](QWidget *o) {
            auto *miesiac = o->findChild<QSpinBox *>(QStringLiteral("edMiesiac"));
            auto *rok = o->findChild<QSpinBox *>(QStringLiteral("edRok"));
            auto *typ = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("rgTyp"));
            ASSERT_TRUE(miesiac && rok && typ);
            miesiac->setValue(3);
            rok->setValue(2013);
            typ->changeValue(1);
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM INTRASTAT_EWIDENCJA WHERE OD_DNIA = '2013-03-01' AND "
                                            "DO_DNIA = '2013-03-31' AND TYP = '1'"))
                       .toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(lista->BiezaceId(), id);

    formularzListy(lista->sbEdytuj, {{"meNumer_Wersji", "2"}});
    EXPECT_EQ(
        zDrugiego(
            QStringLiteral("SELECT NUMER_WERSJI || '|' || OD_DNIA FROM INTRASTAT_EWIDENCJA WHERE ID = %1").arg(id)),
        QStringLiteral("2|2013-03-01"));

    lista->Refresh(id);
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA WHERE ID = %1").arg(id)),
              QStringLiteral("0"));

    // The report of acquisitions in a window of its own, read-only, titled with this month.
    {
        DialogAnswers odpowiedzi;
        QString tytul;
        odpowiedzi.then([&](QWidget *o) {
            if (auto *r = o->findChild<TxfmListaBazowa *>())
                tytul = r->getTitle();
            EXPECT_TRUE(nacisnij(o, "btZamknij"));
        });
        listaZMenu("miIspRaport2");   // the report opens modally; the tab stays the register
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_TRUE(tytul.startsWith(QStringLiteral(" · WEWNĄTRZWSPÓLNOTOWE NABYCIA (  za okres od ")))
            << tytul.toStdString();
    }
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_SPR_DKM_IMD");
    TxfmListaBazowa *bezPrawa = listaNieoferowanaZMenu("miIntrastat");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("INTRASTAT_EWIDENCJA"));
}

}   // namespace
