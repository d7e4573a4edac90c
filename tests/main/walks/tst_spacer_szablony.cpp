// SPDX-License-Identifier: GPL-3.0-or-later
// The print templates as the program shows them: Magazyn › Asortyment, "Drukuj" opens the labels'
// print, whose "Lista szablonów" lists the group's templates; the list's own "Edytuj" gives an own
// template a sort order by an offered alias and a description, "Wybierz" loads it into the print,
// "Usuń" deletes it; each row read back from a second connection. A user without the templates'
// right sees the list without "Edytuj" and "Usuń".
#include "ProgramTestSupport.h"

#include "Identifiers.h"
#include "uxfrFRWydrukBazowyPrn.h"

#include <QComboBox>

namespace {

using namespace program;

class SpacerSzablony : public Program
{
protected:
    // Runs "Drukuj" of the products' list with the print form's step, which opens "Lista szablonów"
    // and hands the list window to `lista`; the print form is closed afterwards.
    void listaSzablonow(TxfmListaBazowa *produkty, const std::function<void(QWidget *)> &lista, int *wczytany = nullptr)
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            auto *druk = qobject_cast<TxfrFRWydrukBazowyPrn *>(o);
            ASSERT_NE(druk, nullptr);
            druk->miListaSzablonow->trigger();
            if (wczytany)
                *wczytany = druk->IdSchematu;
            static_cast<QDialog *>(o)->reject();
        });
        odpowiedzi.then(lista);
        ASSERT_TRUE(nacisnij(produkty, "sbDrukuj"));
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
    }
};

TEST_F(SpacerSzablony, EdycjaIUsuniecieZListySzablonowWydruku)
{
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA"),
                               QStringLiteral("'SZABLON-WALK', 'Etykietowany'"));
    const QString wsc =
        wiersz("G_WSC_ID", QStringLiteral("WYDRUKI_SCHEMATY"), QStringLiteral("KOD, GRUPA, SCHEMAT_XML"),
               QStringLiteral("'WLASNA', 17, (SELECT FIRST 1 SCHEMAT_XML FROM WYDRUKI_SCHEMATY "
                              "WHERE GRUPA = 17 AND SYSTEMOWY = 1)"));
    pokazane();
    TxfmListaBazowa *produkty = listaZNawigacji("nbgrMagazyn", "nbiPrd");
    ASSERT_NE(produkty, nullptr);
    produkty->Refresh(prd.toInt());
    ASSERT_EQ(produkty->BiezaceId(), prd.toInt());

    // "Edytuj" in the list: ascending by the products' name, a description; then chosen.
    int wczytany = 0;
    listaSzablonow(
        produkty,
        [&](QWidget *o) {
            TxfmListaBazowa *lista = ramka(o);
            ASSERT_NE(lista, nullptr);
            EXPECT_TRUE(lista->sbDodaj->isHidden());
            lista->Refresh(wsc.toInt());
            ASSERT_EQ(lista->BiezaceId(), wsc.toInt());
            DialogAnswers edycja;
            edycja.then([](QWidget *f) {
                auto *pola = f->findChild<QComboBox *>(QStringLiteral("cbDSFields"));
                ASSERT_NE(pola, nullptr);
                EXPECT_LT(pola->findText(QStringLiteral("ID")), 0);   // "-ID=ID" is not offered
                pola->setCurrentText(QStringLiteral("nazwa"));
                ASSERT_EQ(pola->currentText(), QStringLiteral("nazwa"));
                EXPECT_TRUE(nacisnij(f, "sbDodajSortowanie"));
                auto *opis = f->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edOpis"));
                ASSERT_NE(opis, nullptr);
                opis->changeValue(QStringLiteral("Po nazwie"));
                zdjecie(f, QStringLiteral("wsc_edycja_spacer"));
                EXPECT_TRUE(nacisnij(f, "btZatwierdz"));
            });
            EXPECT_TRUE(nacisnij(lista, "sbEdytuj"));
            QCoreApplication::processEvents();
            EXPECT_EQ(edycja.pending(), 0);
            EXPECT_EQ(edycja.unanswered(), 0);
            EXPECT_EQ(zDrugiego(QStringLiteral("SELECT OPIS || '|' || SORTOWANIE_ALIASY || '|' || SORTOWANIE FROM "
                                               "WYDRUKI_SCHEMATY WHERE ID = ")
                                + wsc),
                      QStringLiteral("Po nazwie|nazwa (+)|NAZWA"));
            zdjecie(o, QStringLiteral("wsc_lista_spacer"));
            lista->Refresh(wsc.toInt());
            EXPECT_TRUE(nacisnij(o, "btWybierz"));
        },
        &wczytany);
    EXPECT_EQ(wczytany, wsc.toInt());

    // "Usuń" in the list, after the question.
    listaSzablonow(produkty, [&](QWidget *o) {
        TxfmListaBazowa *lista = ramka(o);
        ASSERT_NE(lista, nullptr);
        lista->Refresh(wsc.toInt());
        ASSERT_EQ(lista->BiezaceId(), wsc.toInt());
        komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
        EXPECT_TRUE(nacisnij(lista, "sbUsun"));
        QCoreApplication::processEvents();
        static_cast<QDialog *>(o)->reject();
    });
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE ID = ") + wsc),
              QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // A system template is not deleted, and the list says why (no question asked first).
    const QString systemowy =
        zDrugiego(QStringLiteral("SELECT FIRST 1 ID FROM WYDRUKI_SCHEMATY WHERE GRUPA = 17 AND SYSTEMOWY = 1"));
    ASSERT_FALSE(systemowy.isEmpty());
    komunikaty.clear();
    listaSzablonow(produkty, [&](QWidget *o) {
        TxfmListaBazowa *lista = ramka(o);
        ASSERT_NE(lista, nullptr);
        lista->Refresh(systemowy.toInt());
        ASSERT_EQ(lista->BiezaceId(), systemowy.toInt());
        EXPECT_TRUE(nacisnij(lista, "sbUsun"));
        QCoreApplication::processEvents();
        static_cast<QDialog *>(o)->reject();
    });
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Szablonu systemowego nie można usunąć. Można go wyłączyć, "
                                         "zaznaczając „Nieaktywny” w definicji szablonu.")});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE ID = ") + systemowy),
              QStringLiteral("1"));

    // Without the right the list is read-only.
    const QString druga = wiersz("G_WSC_ID", QStringLiteral("WYDRUKI_SCHEMATY"), QStringLiteral("KOD, GRUPA"),
                                 QStringLiteral("'DRUGA', 17"));
    nowaSesjaBezPrawa("UPR_QVR_WSC");
    TxfmListaBazowa *bezPrawa = listaZNawigacji("nbgrMagazyn", "nbiPrd");
    ASSERT_NE(bezPrawa, nullptr);
    bezPrawa->Refresh(prd.toInt());
    listaSzablonow(bezPrawa, [&](QWidget *o) {
        TxfmListaBazowa *lista = ramka(o);
        ASSERT_NE(lista, nullptr);
        lista->Refresh(druga.toInt());
        EXPECT_EQ(lista->BiezaceId(), druga.toInt());
        for (const char *b : {"sbDodaj", "sbEdytuj", "sbKlonuj", "sbUsun"})
            EXPECT_FALSE(nacisnij(lista, b)) << b;
        static_cast<QDialog *>(o)->reject();
    });
    EXPECT_EQ(
        zDrugiego(QStringLiteral("SELECT KOD || '|' || COALESCE(OPIS, '') FROM WYDRUKI_SCHEMATY WHERE ID = ") + druga),
        QStringLiteral("DRUGA|"));
    wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE ID = ") + druga);
    wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + prd);
}

}   // namespace
