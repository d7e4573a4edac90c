// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's users as the program shows them: Konfiguracja › Użytkownicy opens the user
// list in the main window; its own "Dodaj" saves a new user with a password from the editor,
// "Edytuj" renames him, and "Usuń" is not offered (a user is made inactive, never deleted); each
// row read back from a second connection. A user without the right to administer users is refused
// at "Dodaj".
#include "ProgramTestSupport.h"

#include "uAppLog.h"

namespace {

using namespace program;

class SpacerUzytkownicy : public Program
{
protected:
    TxfmListaBazowa *listaUzytkownikow() { return listaZMenu("miUzt"); }
};

TEST_F(SpacerUzytkownicy, DodajEdytujBezUsuwaniaZMenu)
{
    pokazane();
    TxfmListaBazowa *lista = listaUzytkownikow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA UŻYTKOWNIKÓW · "));
    zdjecie(lista, QStringLiteral("uzt_lista_spacer"));

    formularzListy(lista->sbDodaj,
                   {{"edKod", "SPACER"}, {"edNazwa", "Jan Spacerowy"}, {"edHaslo", "Zażółć"}, {"edHaslo2", "Zażółć"}});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = 'SPACER'")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NOWY FROM UZYTKOWNICY WHERE ID = %1").arg(id)), QStringLiteral("0"));
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("Zażółć"),
                                    zDrugiego(QStringLiteral("SELECT HASLO FROM UZYTKOWNICY WHERE ID = %1").arg(id))));

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edNazwa", "Jan Spacerowy-Nowak"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWA FROM UZYTKOWNICY WHERE ID = %1").arg(id)),
              QStringLiteral("Jan Spacerowy-Nowak"));

    // No delete: no button, and the frame's delete does nothing, without asking.
    lista->Refresh(id);
    EXPECT_FALSE(nacisnij(lista, "sbUsun"));
    komunikaty.clear();
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = %1").arg(id)), QStringLiteral("1"));
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_ADM_UZT");
    TxfmListaBazowa *bezPrawa = listaNieoferowanaZMenu("miUzt");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("UZYTKOWNICY"));
}

}   // namespace
