// SPDX-License-Identifier: GPL-3.0-or-later
// A dispatcher's fleet as the program shows it: Transport › Tabor samochodowy opens the vehicle
// list in the main window; its own "Dodaj" saves a new vehicle from the form, "Edytuj" renames it,
// "Usuń" deletes it after the question; each row read back from a second connection. A user
// without the right "Transport" is refused at "Dodaj".
#include "ProgramTestSupport.h"

namespace {

using namespace program;

class SpacerTabor : public Program
{
protected:
    // The vehicle list as the navigation item opens it, in the main window's current tab.
    TxfmListaBazowa *listaPojazdow() { return listaZNawigacji("nbgrLogistyka", "nbiTsm"); }
};

TEST_F(SpacerTabor, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaPojazdow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · TABOR SAMOCHODOWY · "));

    formularzListy(lista->sbDodaj, {{"edKod", "WZ-SPACER"}});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM TABOR_SAMOCHODOWY WHERE KOD = 'WZ-SPACER'")).toInt();
    ASSERT_GT(id, 0);

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edKod", "WZ-SPACER-2"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT KOD FROM TABOR_SAMOCHODOWY WHERE ID = %1").arg(id)),
              QStringLiteral("WZ-SPACER-2"));

    lista->Refresh(id);
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY WHERE ID = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the right "Transport", in a new session: the list's "Dodaj" answers with the rights
    // message, no form opens, nothing is written.
    nowaSesjaBezPrawa("UPR_LGS");
    TxfmListaBazowa *bezPrawa = listaNieoferowanaZNawigacji("nbgrLogistyka", "nbiTsm");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("TABOR_SAMOCHODOWY"));
}

}   // namespace
