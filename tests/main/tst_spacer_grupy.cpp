// SPDX-License-Identifier: GPL-3.0-or-later
// Product groups as the program shows them: Technologie › Grupy produktów opens the group list in
// the main window; its own "Dodaj" saves a new group from the form (inserted empty, committed only
// when the form is confirmed), "Edytuj" renames it, "Usuń" deletes it after the question; each row
// read back from a second connection. A user without the assortment's right to edit is refused at
// "Dodaj": no form, no row.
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

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA WHERE ID = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(zDrugiego(wszystkie), przed);
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the assortment's right to edit, in a new session: the list still opens (the item asks
    // the production right), but its "Dodaj" answers with the rights message, no form, no row.
    nowaSesjaBezPrawa("UPR_MGZ_ASR_EDC");
    TxfmListaBazowa *bezPrawa = listaGrup();
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("GRUPA_PRODUKTOWA"));
}

}   // namespace
