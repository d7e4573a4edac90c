// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the program over an open edit form: CRM › Kontrahenci, "Dodaj" opens the contractor's
// form, and the main window is closed meanwhile. The program asks first: "Nie" keeps the window
// and the form; "Tak" gives the form up (nothing saved) and the window closes once the form has
// returned. With no form open the window closes without a question.
#include "ProgramTestSupport.h"

#include "uxfmListaBazowa.h"

namespace {

using namespace program;

const QString kPytanie = QStringLiteral("Trwa edycja danych. Zamknięcie programu spowoduje utratę niezapisanych "
                                        "zmian. Czy zakończyć pracę z programem?");

class SpacerZamkniecie : public Program
{};

TEST_F(SpacerZamkniecie, PytaPrzedZamknieciemNadOtwartymFormularzem)
{
    pokazane();
    TxfmListaBazowa *lista = listaZNawigacji("nbgrCrm", "nbiKnt");
    ASSERT_NE(lista, nullptr);
    const QString kontrahenci = QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI");
    const QString przed = zDrugiego(kontrahenci);
    bool otwartyPoOdmowie = false;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *forma) {
        auto *pole = forma->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edKod"));
        ASSERT_NE(pole, nullptr);
        pole->changeValue(QStringLiteral("ZAMKNIECIE"));
        komunikaty.clear();
        komunikaty.expect(kPytanie, vyn::rtl::MessageAnswer::No);
        okno->close();
        otwartyPoOdmowie = okno->isVisible();
        EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
        komunikaty.expect(kPytanie, vyn::rtl::MessageAnswer::Yes);
        okno->close();
        EXPECT_EQ(komunikaty.texts(), (QStringList{kPytanie, kPytanie}));
    });
    lista->sbDodaj->click();
    EXPECT_TRUE(otwartyPoOdmowie);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0) << "the form was given up by the close";
    QCoreApplication::processEvents();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(zDrugiego(kontrahenci), przed);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE KOD = 'ZAMKNIECIE'")),
              QStringLiteral("0"));
}

TEST_F(SpacerZamkniecie, BezFormularzaZamykaBezPytania)
{
    pokazane();
    ASSERT_NE(listaZNawigacji("nbgrCrm", "nbiKnt"), nullptr);
    komunikaty.clear();
    okno->close();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace
