// SPDX-License-Identifier: GPL-3.0-or-later
// A cashier's registers as the program shows them: Finanse › Rejestry K/B opens the registers list
// in the main window; its own "Dodaj" saves a new cash register from the form (no first report
// now), "Edytuj" renames it, "Usuń" deletes it after the question; each row read back from a second
// connection. A user without the right to the financial records is refused at "Dodaj".
#include "ProgramTestSupport.h"

namespace {

using namespace program;

class SpacerRejestry : public Program
{
protected:
    TxfmListaBazowa *listaRejestrow() { return listaZNawigacji("nbgrFinanse", "nbiRkb"); }
};

TEST_F(SpacerRejestry, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaRejestrow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA REJESTRÓW KASOWYCH/BANKOWYCH · "));

    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"),
                      vyn::rtl::MessageAnswer::No);
    formularzListy(lista->sbDodaj, {{"edKod", "RJ-SPACER"}, {"rgRodzaj", "0"}, {"cbOkres_Raportow", "2"}});
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?")});
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM RACHUNKI_BANKOWE WHERE KOD = 'RJ-SPACER'")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT R.REJESTR || '|' || R.RODZAJ || '|' || R.NR_RACHUNKU || '|' || "
                                       "R.OKRES_RAPORTOW || '|' || IIF(R.FK_BNK = S.BNK_KASA, 'KASA', R.FK_BNK) "
                                       "FROM RACHUNKI_BANKOWE R CROSS JOIN STALE_SYSTEMOWE S WHERE R.ID = %1")
                            .arg(id)),
              QStringLiteral("1|0|Kasa|2|KASA"));

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edNazwa", "Kasa główna"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWA FROM RACHUNKI_BANKOWE WHERE ID = %1").arg(id)),
              QStringLiteral("Kasa główna"));

    lista->Refresh(id);
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM RACHUNKI_BANKOWE WHERE ID = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_FNN_EWD");
    TxfmListaBazowa *bezPrawa = listaNieoferowanaZNawigacji("nbgrFinanse", "nbiRkb");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("RACHUNKI_BANKOWE"));
}

}   // namespace
