// SPDX-License-Identifier: GPL-3.0-or-later
// A dispatcher's fleet as the program shows it: Transport › Tabor samochodowy opens the vehicle
// list in the main window; its own "Dodaj" saves a new vehicle from the form, "Edytuj" renames it,
// "Usuń" deletes it after the question; each row read back from a second connection. A user
// without the right "Transport" is refused at "Dodaj".
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"

#include <QToolButton>

namespace {

using namespace program;

class SpacerTabor : public Program
{
protected:
    // The vehicle list as the navigation item opens it, in the main window's current tab.
    TxfmListaBazowa *listaPojazdow()
    {
        if (!kliknij("nbgrLogistyka", "nbiTsm"))
            return nullptr;
        QTabWidget *taby = okno->cxPageControl1;
        if (taby->count() == 0)
            return nullptr;
        auto *lista = taby->currentWidget()->findChild<TxfmListaBazowa *>();
        return lista ? lista : qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
    }

    // Runs the list's button with the vehicle form answered: its code set, then saved.
    void formularz(QToolButton *przycisk, const QString &kod)
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            auto *pole = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edKod"));
            ASSERT_NE(pole, nullptr);
            pole->changeValue(kod);
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        przycisk->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }
};

TEST_F(SpacerTabor, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaPojazdow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · TABOR SAMOCHODOWY · "));

    formularz(lista->sbDodaj, QStringLiteral("WZ-SPACER"));
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM TABOR_SAMOCHODOWY WHERE KOD = 'WZ-SPACER'")).toInt();
    ASSERT_GT(id, 0);

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    formularz(lista->sbEdytuj, QStringLiteral("WZ-SPACER-2"));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT KOD FROM TABOR_SAMOCHODOWY WHERE ID = %1").arg(id)),
              QStringLiteral("WZ-SPACER-2"));

    lista->Refresh(id);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY WHERE ID = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the right "Transport", in a new session: the list's "Dodaj" answers with the rights
    // message, no form opens, nothing is written. (The bar hides the item from such a user once the
    // login has run; the main window's own tests show that.)
    zamknijOkno();
    QStringList prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")].split(u',');
    prawa.removeAll(QStringLiteral("UPR_LGS"));
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa.join(u',');
    AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("0");
    pokazane();
    TxfmListaBazowa *bezPrawa = listaPojazdow();
    ASSERT_NE(bezPrawa, nullptr);
    const QString przed = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY"));
    const int komunikatyPrzed = komunikaty.count();
    {
        DialogAnswers odpowiedzi;
        bezPrawa->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.unanswered(), 0) << "no form opened";
    }
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY")), przed);
    ASSERT_EQ(komunikaty.count(), komunikatyPrzed + 1);
    EXPECT_TRUE(komunikaty.texts().last().contains(QStringLiteral("uprawnień")))
        << komunikaty.texts().last().toStdString();
}

}   // namespace
