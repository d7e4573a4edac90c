// SPDX-License-Identifier: GPL-3.0-or-later
// A storekeeper's feature groups as the program shows them: Magazyn › Cechy asortymentu opens the
// group list in the main window; its own "Dodaj" saves a new group from the form, "Edytuj" renames
// it, "Usuń" deletes it after the question; each row read back from a second connection. A user
// without the catalogue's product rights is refused at "Dodaj". Magazyn › Asortyment: the tab
// "Cechy" of a base product lists its variants; its "Dodaj" makes one from a value chosen in the
// picker, "Edytuj" changes its modifier, "Usuń" deletes the variant after the question.
#include "ProgramTestSupport.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>

namespace {

using namespace program;

class SpacerCechy : public Program
{
protected:
    TxfmListaBazowa *listaGrup() { return listaZNawigacji("nbgrMagazyn", "nbiCch"); }
};

TEST_F(SpacerCechy, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaGrup();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · GRUPY CECH ASORTYMENTU · "));

    formularzListy(lista->sbDodaj, {{"edNazwa", "ROZMIAR-SPACER"}});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM CECHY_GRUPY WHERE NAZWA = 'ROZMIAR-SPACER'")).toInt();
    ASSERT_GT(id, 0);

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edNazwa", "KOLOR-SPACER"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWA FROM CECHY_GRUPY WHERE ID = %1").arg(id)),
              QStringLiteral("KOLOR-SPACER"));

    lista->Refresh(id);
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM CECHY_GRUPY WHERE ID = %1").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the catalogue's product rights, in a new session: refused at "Dodaj", nothing written.
    nowaSesjaBezPrawa("UPR_MGZ_ASR");
    TxfmListaBazowa *bezPrawa = listaGrup();
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("CECHY_GRUPY"));
}

TEST_F(SpacerCechy, WariantyZZakladkiAsortymentu)
{
    const QString cgr =
        wiersz("G_CGR_ID", QStringLiteral("CECHY_GRUPY"), QStringLiteral("NAZWA"), QStringLiteral("'ROZMIAR-WALK'"));
    const QString cwr = wiersz("G_CWR_ID", QStringLiteral("CECHY_WARTOSCI"), QStringLiteral("FK_CGR, WARTOSC, OPIS"),
                               cgr + QStringLiteral(", 'XL', 'bardzo duży'"));
    const QString baza = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, FK_CGR"),
                                QStringLiteral("'KOSZULA-WALK', 'Koszula', ") + cgr);
    pokazane();
    auto *produkty = qobject_cast<TxfmLista *>(listaZNawigacji("nbgrMagazyn", "nbiPrd"));
    ASSERT_NE(produkty, nullptr);
    produkty->Refresh(baza.toInt());
    ASSERT_EQ(produkty->BiezaceId(), baza.toInt());
    QWidget *zakladka = produkty->findChild<QWidget *>(QStringLiteral("tsCechy"));
    ASSERT_NE(zakladka, nullptr);
    produkty->pcDetails->setCurrentWidget(zakladka);
    QCoreApplication::processEvents();
    TxfmListaZalezna *cechy = produkty->ListaAktywnejZakladki();
    ASSERT_NE(cechy, nullptr);
    EXPECT_EQ(cechy->getTitle(), QStringLiteral(" · CECHY ASORTYMENTU · "));

    // "Dodaj": the picker of the product's free values, XL chosen.
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            TxfmListaBazowa *wybor = ramka(o);
            ASSERT_NE(wybor, nullptr);
            wybor->Refresh(cwr.toInt());
            EXPECT_TRUE(nacisnij(o, "btWybierz"));
        });
        cechy->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
    const QString wariant =
        zDrugiego(QStringLiteral("SELECT C.ID FROM PRODUKTY_CECHY C WHERE C.FK_PRD_BAZOWY = %1 AND C.FK_CWR = %2")
                      .arg(baza, cwr));
    ASSERT_FALSE(wariant.isEmpty());
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT KOD || '|' || NAZWA FROM PRODUKTY WHERE ID = %1").arg(wariant)),
              QStringLiteral("KOSZULA-WALK XL|Koszula bardzo duży"));
    zdjecie(okno.get(), QStringLiteral("ftr_spacer_cechy"));

    // "Edytuj": the variant's modifier made an amount.
    cechy->Refresh(wariant.toInt());
    ASSERT_EQ(cechy->BiezaceId(), wariant.toInt());
    formularzListy(cechy->sbEdytuj, {{"rgModyfikator", "1"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT MODYFIKATOR FROM PRODUKTY_CECHY WHERE ID = %1").arg(wariant)),
              QStringLiteral("1"));

    // "Usuń": after the question the variant's product row, its features row and modifiers go.
    cechy->Refresh(wariant.toInt());
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    cechy->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT (SELECT COUNT(*) FROM PRODUKTY WHERE ID = %1) + (SELECT COUNT(*) FROM "
                                       "PRODUKTY_CECHY WHERE ID = %1) + (SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI "
                                       "WHERE FK_PCC = %1) FROM RDB$DATABASE")
                            .arg(wariant)),
              QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the catalogue's product rights: refused at "Dodaj" of the tab, nothing written.
    nowaSesjaBezPrawa("UPR_MGZ_ASR");
    auto *bezPrawa = qobject_cast<TxfmLista *>(listaZNawigacji("nbgrMagazyn", "nbiPrd"));
    ASSERT_NE(bezPrawa, nullptr);
    bezPrawa->Refresh(baza.toInt());
    bezPrawa->pcDetails->setCurrentWidget(bezPrawa->findChild<QWidget *>(QStringLiteral("tsCechy")));
    QCoreApplication::processEvents();
    ASSERT_NE(bezPrawa->ListaAktywnejZakladki(), nullptr);
    dodawanieOdmowione(bezPrawa->ListaAktywnejZakladki(), QStringLiteral("PRODUKTY_CECHY"));
}

}   // namespace
