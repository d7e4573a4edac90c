// SPDX-License-Identifier: GPL-3.0-or-later
// The loyalty cards as the program shows them: Sprzedaż › Karty lojalnościowe opens the card list in
// the main window; its own "Dodaj" saves a new card from the form with the undetermined contractor,
// "Edytuj" makes it inactive, "Usuń" deletes it after the question; each row read back from a second
// connection. Sprzedaż › Program lojalnościowy opens the ledger with nothing to add, edit or delete.
// A user without the contractors' right is refused at the card list's "Dodaj".
#include "ProgramTestSupport.h"

#include "uAppData.h"

#include <QToolButton>

namespace {

using namespace program;

class SpacerLojalnosc : public Program
{};

TEST_F(SpacerLojalnosc, DodajEdytujUsunKarteZMenuSprzedazy)
{
    // The constants the login loads.
    const QString nieokreslony = zDrugiego(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = nieokreslony;
    pokazane();
    TxfmListaBazowa *lista = listaZMenu("miKlj");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · KARTY LOJALNOŚCIOWE · "));

    formularzListy(lista->sbDodaj, {{"edNumer", "SPACER-1"}});
    const QString id = zDrugiego(QStringLiteral("SELECT ID FROM KARTY_LOJALNOSCIOWE WHERE NUMER = 'SPACER-1'"));
    ASSERT_GT(id.toInt(), 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT STATUS || '/' || COALESCE(FK_KNT, 'NULL') FROM KARTY_LOJALNOSCIOWE "
                                       "WHERE ID = ")
                        + id),
              QStringLiteral("0/") + nieokreslony);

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
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT STATUS FROM KARTY_LOJALNOSCIOWE WHERE ID = ") + id),
              QStringLiteral("1"));
    zdjecie(lista, QStringLiteral("loy_karty_spacer"));

    lista->Refresh(id.toInt());
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    ASSERT_TRUE(nacisnij(lista, "sbUsun"));
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM KARTY_LOJALNOSCIOWE WHERE ID = ") + id),
              QStringLiteral("0"));

    // The ledger offers no editing.
    TxfmListaBazowa *punkty = listaZMenu("miPlj");
    ASSERT_NE(punkty, nullptr);
    EXPECT_EQ(punkty->getTitle(), QStringLiteral(" · PUNKTY LOJALNOŚCIOWE · "));
    for (const QToolButton *b : {punkty->sbDodaj, punkty->sbEdytuj, punkty->sbKlonuj, punkty->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_CRM_KNT_EDC");
    TxfmListaBazowa *bezPrawa = listaZMenu("miKlj");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("KARTY_LOJALNOSCIOWE"));
}

}   // namespace
