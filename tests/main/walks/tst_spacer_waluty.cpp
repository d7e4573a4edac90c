// SPDX-License-Identifier: GPL-3.0-or-later
// A bookkeeper's foreign currencies as the program shows them: Finanse › Waluty obce opens the
// currency list in the main window; its own "Dodaj" saves a new currency from the form, "Edytuj"
// changes its description, "Usuń" deletes it after the question; each row read back from a second
// connection. A user without the right "Finanse" is refused at "Dodaj".
#include "ProgramTestSupport.h"

namespace {

using namespace program;

class SpacerWaluty : public Program
{
protected:
    // The currency list as the navigation item opens it, in the main window's current tab.
    TxfmListaBazowa *listaWalut() { return listaZNawigacji("nbgrFinanse", "nbiWlt"); }
};

TEST_F(SpacerWaluty, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaWalut();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA WALUT OBCYCH · "));

    formularzListy(lista->sbDodaj, {{"edKod", "GBP"}, {"edOpis", "Funt szterling"}});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'GBP'")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        zDrugiego(
            QStringLiteral("SELECT OPIS || '|' || PODSTAWOWA || '|' || SYSTEMOWY FROM WALUTY WHERE ID = %1").arg(id)),
        QStringLiteral("Funt szterling|0|0"));

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edOpis", "Funt brytyjski"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT OPIS FROM WALUTY WHERE ID = %1").arg(id)),
              QStringLiteral("Funt brytyjski"));

    lista->Refresh(id);
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM WALUTY WHERE ID = %1").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the right "Finanse", in a new session: "Dodaj" answers with the rights message, no
    // form opens, nothing is written.
    nowaSesjaBezPrawa("UPR_FNN");
    TxfmListaBazowa *bezPrawa = listaWalut();
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("WALUTY"));
}

}   // namespace
