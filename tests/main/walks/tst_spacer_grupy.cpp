// SPDX-License-Identifier: GPL-3.0-or-later
// Product groups as the program shows them: Technologie › Grupy produktów opens the group list in
// the main window; its own "Dodaj" saves a new group from the form (inserted empty, committed only
// when the form is confirmed), "Edytuj" renames it, "Usuń" deletes it after the question; each row
// read back from a second connection. Magazyny › Grupy magazynowe opens the tree of warehouse
// groups, Technologie › Grupy produkcyjne surowców the categories of raw materials, walked the same
// way. A user without the assortment's right to edit is refused at "Dodaj": no form, no row.
#include "ProgramTestSupport.h"

namespace {

using namespace program;

class SpacerGrupy : public Program
{
protected:
    // The group list as the navigation item opens it, in the main window's current tab.
    TxfmListaBazowa *listaGrup() { return listaZNawigacji("nbrTechnologie", "nbiGpr"); }

    static QString grupa(const QString &kolumny, int id)
    {
        return zDrugiego(QStringLiteral("SELECT %1 FROM GRUPA_PRODUKTOWA WHERE ID = %2").arg(kolumny).arg(id));
    }

    // The list's "Usuń" on the row id answered "Tak": the row is gone for a second connection.
    void usun(TxfmListaBazowa *lista, const QString &tabela, int id)
    {
        lista->Refresh(id);
        ASSERT_EQ(lista->BiezaceId(), id);
        komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
        lista->sbUsun->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(tabela).arg(id)),
                  QStringLiteral("0"));
    }
};

TEST_F(SpacerGrupy, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaGrup();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · GRUPY PRODUKTÓW · "));
    const QString wszystkie = QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA");
    const QString przed = zDrugiego(wszystkie);

    // Cancelled: the empty row the form was opened on is rolled back.
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btAnuluj")); });
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
    EXPECT_EQ(zDrugiego(wszystkie), przed);

    formularzListy(lista->sbDodaj, {{"edKod", "GPR-SPACER"}});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM GRUPA_PRODUKTOWA WHERE KOD = 'GPR-SPACER'")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(grupa(QStringLiteral("NOWY || '|' || PRODUKT"), id), QStringLiteral("0|1"));
    EXPECT_EQ(zDrugiego(wszystkie).toInt(), przed.toInt() + 1);

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edKod", "GPR-SPACER-2"}});
    EXPECT_EQ(grupa(QStringLiteral("KOD"), id), QStringLiteral("GPR-SPACER-2"));

    usun(lista, QStringLiteral("GRUPA_PRODUKTOWA"), id);
    EXPECT_EQ(zDrugiego(wszystkie), przed);
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the assortment's right to edit, in a new session: the list still opens (the item asks
    // the production right), but its "Dodaj" answers with the rights message, no form, no row.
    nowaSesjaBezPrawa("UPR_MGZ_ASR_EDC");
    TxfmListaBazowa *bezPrawa = listaGrup();
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("GRUPA_PRODUKTOWA"));
}

TEST_F(SpacerGrupy, GrupyMagazynoweZMenu)
{
    pokazane();
    TxfmListaBazowa *lista = listaZMenu("miGpu");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · GRUPY MAGAZYNOWE · "));
    // A new group under the focused one.
    const int rodzic = lista->BiezaceId();
    ASSERT_GT(rodzic, 0);
    formularzListy(lista->sbDodaj, {{"edKod", "GPU-SPACER"}});
    const int id =
        zDrugiego(QStringLiteral("SELECT ID FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE KOD = 'GPU-SPACER'")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT FK_GPU FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = %1").arg(id)),
              QString::number(rodzic));
    EXPECT_EQ(lista->BiezaceId(), id);   // the tree re-read, standing on the new group
    formularzListy(lista->sbEdytuj, {{"edKod", "GPU-SPACER-2"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = %1").arg(id)),
              QStringLiteral("GPU-SPACER-2"));
    zdjecie(okno.get(), QStringLiteral("spacer_grupy_magazynowe"));
    usun(lista, QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA"), id);
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_MGZ_ASR_EDC");
    TxfmListaBazowa *bezPrawa = listaZMenu("miGpu");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA"));
}

TEST_F(SpacerGrupy, GrupyProdukcyjneSurowcowZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaZNawigacji("nbrTechnologie", "nbiKpr");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · GRUPY PRODUKCYJNE SUROWCÓW · "));
    formularzListy(lista->sbDodaj, {{"edSymbol", "KPR-SPACER"}});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM KATEGORIE_PRODUKTOW WHERE SYMBOL = 'KPR-SPACER'")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NOWY FROM KATEGORIE_PRODUKTOW WHERE ID = %1").arg(id)),
              QStringLiteral("0"));
    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edSymbol", "KPR-SPACER-2"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT SYMBOL FROM KATEGORIE_PRODUKTOW WHERE ID = %1").arg(id)),
              QStringLiteral("KPR-SPACER-2"));
    zdjecie(okno.get(), QStringLiteral("spacer_grupy_produkcyjne"));
    usun(lista, QStringLiteral("KATEGORIE_PRODUKTOW"), id);
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_MGZ_ASR_EDC");
    TxfmListaBazowa *bezPrawa = listaZNawigacji("nbrTechnologie", "nbiKpr");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("KATEGORIE_PRODUKTOW"));
}

}   // namespace
