// SPDX-License-Identifier: GPL-3.0-or-later
// A storekeeper's feature groups as the program shows them: Magazyn › Cechy asortymentu opens the
// group list in the main window; its own "Dodaj" saves a new group from the form, "Edytuj" renames
// it, "Usuń" deletes it after the question; each row read back from a second connection. A user
// without the catalogue's product rights is refused at "Dodaj".
#include "ProgramTestSupport.h"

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
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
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

}   // namespace
