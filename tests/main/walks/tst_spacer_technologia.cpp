// SPDX-License-Identifier: GPL-3.0-or-later
// The operations as a user reaches them: the navigation's Technologie › Operacje technologiczne
// opens their list in the main window; its own "Dodaj" without a work-centre type is refused with the
// form left open and nothing written, with a type picked in the type list's pick window it saves the
// operation, "Edytuj" renames an operation, "Usuń" deletes it after the question, each read back from
// a second connection; a user without the production right is refused at "Dodaj". (The other technology dictionaries walk in
// tst_spacer_slowniki.cpp.)
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"

namespace {

using namespace program;

class SpacerTechnologia : public Program
{
protected:
    TxfmListaBazowa *otworz(const char *element) { return listaZNawigacji("nbrTechnologie", element); }
};

TEST_F(SpacerTechnologia, NowaOperacjaBezTypuOdrzuconaAEdycjaIUsuniecieZListy)
{
    pokazane();
    TxfmListaBazowa *lista = otworz("nbiOtc");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA OPERACJI TECHNOLOGICZNYCH · "));
    const QString przed = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA"));
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            auto *kod = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edKod"));
            ASSERT_NE(kod, nullptr);
            kod->changeValue(QStringLiteral("SP-OTC"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano typu gniazda produkcyjnego.")});
            EXPECT_TRUE(nacisnij(o, "btAnuluj"));
        });
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA")), przed);

    // "Dodaj" with the type picked: the form's type button opens the type list in pick mode, the type
    // is chosen there with "Wybierz", and the form saves the operation of that type.
    const QString tgn = wiersz("G_TGN_ID", QStringLiteral("TYPY_GNIAZD"), QStringLiteral("KOD, FK_GPC"),
                               QStringLiteral("'SPT-TGN', 1"));
    {
        DialogAnswers odpowiedzi;
        odpowiedzi
            .then([&](QWidget *o) {
                auto *kod = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edKod"));
                auto *typ = o->findChild<vyn::widgets::ButtonEdit *>(QStringLiteral("edFk_Tgn"));
                ASSERT_NE(kod, nullptr);
                ASSERT_NE(typ, nullptr);
                kod->changeValue(QStringLiteral("SP-OTC-TGN"));
                Q_EMIT typ->buttonClicked(0);
                EXPECT_EQ(typ->text(), QStringLiteral("SPT-TGN"));
                EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
            })
            .then([&](QWidget *o) {
                TxfmListaBazowa *typy = ramka(o);
                ASSERT_NE(typy, nullptr);
                EXPECT_EQ(typy->getTitle(), QStringLiteral(" · TYPY GNIAZD PRODUKCYJNYCH · "));
                typy->Refresh(tgn.toInt());
                ASSERT_EQ(typy->BiezaceId(), tgn.toInt());
                EXPECT_TRUE(nacisnij(o, "btWybierz"));
            });
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT FK_TGN FROM OPERACJA_TECHNOLOGICZNA WHERE KOD = 'SP-OTC-TGN'")), tgn);
    EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("tvMainTGN_KOD")).toString(),
              QStringLiteral("SPT-TGN"))
        << "the new operation focused in the list with its type";

    // An operation of the built-in type: renamed in its form, then deleted.
    const int id = wiersz("G_OTC_ID", QStringLiteral("OPERACJA_TECHNOLOGICZNA"), QStringLiteral("KOD, FK_TGN"),
                          QStringLiteral("'SP-OTC-1', 1"))
                       .toInt();
    ASSERT_GT(id, 0);
    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularzListy(lista->sbEdytuj, {{"edNazwa", "Frezowanie"}});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWA FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(id)),
              QStringLiteral("Frezowanie"));
    lista->Refresh(id);
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the production right, in a new session: "Dodaj" answers with the rights message.
    nowaSesjaBezPrawa("UPR_PRD");
    TxfmListaBazowa *bezPrawa = listaNieoferowanaZNawigacji("nbrTechnologie", "nbiOtc");
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("OPERACJA_TECHNOLOGICZNA"));
}

}   // namespace
