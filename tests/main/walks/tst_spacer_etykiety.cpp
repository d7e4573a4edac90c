// SPDX-License-Identifier: GPL-3.0-or-later
// The customer orders' labels as the program shows them: Zamówienia › Etykiety zamówień opens the
// labels of that register; its own "Dodaj" files a new label under the register, "Edytuj" marks it
// invisible in production planning, "Usuń" deletes it; each row read back from a second
// connection. A user without the configuration right is refused at "Dodaj".
#include "ProgramTestSupport.h"

#include "Identifiers.h"

namespace {

using namespace program;

class SpacerEtykiety : public Program
{};

TEST_F(SpacerEtykiety, DodajEdytujUsunZMenuZamowien)
{
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO EWIDENCJA (ID, MI, NAZWA) VALUES (9157, %1, 'Zamówienia') "
                           "MATCHING (ID)")
                .arg(IDX("MI_DEWZO")));
    pokazane();
    TxfmListaBazowa *lista = listaZMenu("miEtykietyZamowien");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ETYKIETY · "));

    formularzListy(lista->sbDodaj, {{"edVyn_Etykieta", "Spacerowa"}});
    const QString id = zDrugiego(QStringLiteral("SELECT ID FROM ETYKIETY WHERE VYN_ETYKIETA = 'Spacerowa'"));
    ASSERT_GT(id.toInt(), 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT FK_ETK_EWD || '/' || STATUS FROM ETYKIETY WHERE ID = ") + id),
              QStringLiteral("9157/0"));

    lista->Refresh(id.toInt());
    ASSERT_EQ(lista->BiezaceId(), id.toInt());
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([](QWidget *o) {
            auto *status = o->findChild<vyn::widgets::CheckBoxEdit *>(QStringLiteral("ckStatus"));
            ASSERT_NE(status, nullptr);
            status->changeValue(true);
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        lista->sbEdytuj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT STATUS FROM ETYKIETY WHERE ID = ") + id), QStringLiteral("1"));
    zdjecie(lista, QStringLiteral("etk_lista_spacer"));

    lista->Refresh(id.toInt());
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    ASSERT_TRUE(nacisnij(lista, "sbUsun"));
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM ETYKIETY WHERE ID = ") + id), QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_ADM_KNF");
    TxfmListaBazowa *bezPrawa = listaZMenu("miEtykietyZamowien");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("ETYKIETY"));
}

}   // namespace
