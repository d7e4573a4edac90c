// SPDX-License-Identifier: GPL-3.0-or-later
// A technologist's recipes as the program shows them: Kartoteki › Produkcja › Receptury opens the list of all
// recipes, which offers no "Dodaj" from the menu; its own "Klonuj" makes a new recipe (the
// technology chosen in the technology list, faked here until that plug-in lands) saved from the
// recipe form; "Edytuj" on it adds a component on the page "Składniki" through the product list and
// the component form (a decimal comma), edits it and deletes the copied one, and adds waste on the
// page "Odpady"; "Usuń" deletes the recipe with its components and waste. Each row read back from a
// second connection.
// A user without the recipes' right sees none of the four buttons. Windows photographed.
#include "ProgramTestSupport.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "uxfrLista.h"

#include <QLabel>
#include <QToolButton>

namespace {

using namespace program;

int kluczZ(const char *generator)
{
    return wartoscZBazy(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)))
        .toInt();
}

// "DEKU": which of add, edit, copy, delete the list shows.
QString przyciski(TxfmListaBazowa *l)
{
    QString s;
    for (auto [b, z] :
         {std::pair<QToolButton *, char>{l->sbDodaj, 'D'}, {l->sbEdytuj, 'E'}, {l->sbKlonuj, 'K'}, {l->sbUsun, 'U'}})
        s += b->isVisibleTo(l) ? QChar::fromLatin1(z) : u'-';
    return s;
}

class SpacerReceptury : public Program
{
protected:
    // The list of all recipes from the menu entry "Receptury".
    TxfmListaBazowa *listaReceptur() { return listaZMenu("miRcp"); }
};

TEST_F(SpacerReceptury, KlonujEdytujZOdpademIUsun)
{
    const int grupa = kluczZ("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'MEBLE-%1')").arg(grupa));
    const int technologia = kluczZ("G_TPR_ID");
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, %2, 'STOL-TECH-%1')")
                .arg(technologia)
                .arg(grupa));
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (FK_TPR, FK_OTC, KOD) VALUES (%1, 1, 'CIECIE')")
                .arg(technologia));
    const int stol = kluczZ("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR, PRODUKT_KONCOWY, FK_PRD_BAZOWY, FK_JM) "
                           "VALUES (%1, 'STÓŁ-%1', 'Stół dębowy', %2, 1, %1, 1)")
                .arg(stol)
                .arg(grupa));
    const int wiory = kluczZ("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR, PRODUKT_KONCOWY, FK_PRD_BAZOWY, FK_JM) "
                           "VALUES (%1, 'WIÓRY-%1', 'Wióry dębowe', %2, 0, %1, 1)")
                .arg(wiory)
                .arg(grupa));
    const int deska = kluczZ("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR, PRODUKT_KONCOWY, FK_PRD_BAZOWY, FK_JM) "
                           "VALUES (%1, 'DESKA-%1', 'Deska dębowa', %2, 0, %1, 1)")
                .arg(deska)
                .arg(grupa));
    const int zrodlo = kluczZ("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NOWY) VALUES (%1, %2, 'STÓŁ-R1', %3, 0)")
                .arg(zrodlo)
                .arg(stol)
                .arg(technologia));
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES (%1, 1, 4)")
                .arg(zrodlo));

    // The technology list belongs to a plug-in still to come: it answers the only technology.
    const int tpr = AppIF->IConst(QStringLiteral("MI_TPR"));
    const TListWindowOpener technologie = AppIF->ListWindows.Val(tpr);
    AppIF->ListWindows.InsOvr(tpr, [&](bool, int, int, TAppMapa *, QWidget *) { return technologia; });

    pokazane();
    TxfmListaBazowa *lista = listaReceptur();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · GLOBALNA LISTA RECEPTUR · "));
    EXPECT_EQ(przyciski(lista), QStringLiteral("-EKU"));   // no add from the menu
    lista->Refresh(zrodlo);
    ASSERT_EQ(lista->BiezaceId(), zrodlo);
    zdjecie(okno.get(), QStringLiteral("receptury_lista"));

    // "Klonuj": the copy (the list of all recipes gives it no product) opens as a new recipe with an
    // empty code; the user names it and saves.
    QString tytulKopii, kodKopii;
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            tytulKopii = o->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
            auto *kod = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edKod"));
            ASSERT_NE(kod, nullptr);
            kodKopii = kod->value().toString();
            kod->changeValue(QStringLiteral("STÓŁ-R2"));
            zdjecie(o, QStringLiteral("receptury_kopia"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        lista->sbKlonuj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }
    EXPECT_EQ(tytulKopii, QStringLiteral(" · NOWA RECEPTURA · "));
    EXPECT_EQ(kodKopii, QString());
    const int kopia =
        zDrugiego(QStringLiteral("SELECT ID FROM RECEPTURY WHERE KOD = 'STÓŁ-R2' AND FK_PRD IS NULL")).toInt();
    ASSERT_GT(kopia, 0);
    EXPECT_EQ(
        zDrugiego(QStringLiteral("SELECT NOWY || '/' || FK_TPR || '/' || (SELECT COUNT(*) FROM "
                                 "SKLADNIKI_RECEPTURY WHERE FK_RCP = R.ID) || '/' || (SELECT COUNT(*) FROM "
                                 "NORMY_CZASOWE WHERE FK_RCP = R.ID) FROM RECEPTURY R WHERE ID = %1")
                      .arg(kopia)),
        QStringLiteral("0/%1/1/%2")
            .arg(technologia)
            .arg(zDrugiego(QStringLiteral("SELECT IIF(EXISTS (SELECT 1 FROM CZAS_JM), 1, 0) FROM RDB$DATABASE"))));

    // "Edytuj" on the copy: on the page "Składniki" a raw material added through the product list
    // and the component form, edited, and the copied component deleted; waste added on its page
    // through the product list; then saved.
    lista->Refresh(kopia);
    ASSERT_EQ(lista->BiezaceId(), kopia);
    const int skopiowany =
        zDrugiego(QStringLiteral("SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(kopia)).toInt();
    QString tytulOdpadu, tytulEdycji, tytulSkladnika, iloscSkladnika, tytulEdycjiSkladnika;
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            tytulEdycji = o->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
            auto *skladniki = o->findChild<TxfmListaZalezna *>(QStringLiteral("fmSrcLst"));
            ASSERT_NE(skladniki, nullptr);
            skladniki->sbDodaj->click();   // the product list, then the component form
            QCoreApplication::processEvents();
            const int nowy = skladniki->BiezaceId();   // the list stands on the row added
            ASSERT_GT(nowy, 0);
            ASSERT_NE(nowy, skopiowany);
            skladniki->sbEdytuj->click();   // the component form again
            QCoreApplication::processEvents();
            komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
            skladniki->Refresh(skopiowany);
            ASSERT_EQ(skladniki->BiezaceId(), skopiowany);
            skladniki->sbUsun->click();
            QCoreApplication::processEvents();
            skladniki->Refresh(0);
            zdjecie(o, QStringLiteral("receptury_edycja_skladniki"));
            auto *odpady = o->findChild<TxfmListaZalezna *>(QStringLiteral("fmOdpLst"));
            ASSERT_NE(odpady, nullptr);
            odpady->sbDodaj->click();   // the product list, then the waste form
            QCoreApplication::processEvents();
            odpady->Refresh(0);
            if (auto *strony = o->findChild<vyn::widgets::LayoutGroup *>(QStringLiteral("lcgTabbedGroup")))
                strony->setItemIndex(2);   // "Odpady", to be seen in the picture
            zdjecie(o, QStringLiteral("receptury_edycja_odpady"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        odpowiedzi.then([&](QWidget *o) {
            QCoreApplication::processEvents();
            TxfmListaBazowa *produkty = ramka(o);
            ASSERT_NE(produkty, nullptr);
            produkty->Refresh(deska);
            EXPECT_EQ(produkty->BiezaceId(), deska);
            EXPECT_TRUE(nacisnij(o, "btWybierz"));
        });
        odpowiedzi.then([&](QWidget *o) {
            tytulSkladnika = o->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
            auto *ilosc = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edIlosc"));
            ASSERT_NE(ilosc, nullptr);
            ilosc->changeValue(QStringLiteral("2,5"));
            zdjecie(o, QStringLiteral("receptury_skladnik"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        odpowiedzi.then([&](QWidget *o) {
            tytulEdycjiSkladnika = o->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
            auto *ilosc = o->findChild<vyn::widgets::TextEditBase *>(QStringLiteral("edIlosc"));
            ASSERT_NE(ilosc, nullptr);
            iloscSkladnika = ilosc->text();
            ilosc->changeValue(QStringLiteral("3"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        odpowiedzi.then([&](QWidget *o) {
            QCoreApplication::processEvents();
            TxfmListaBazowa *produkty = ramka(o);
            ASSERT_NE(produkty, nullptr);
            produkty->Refresh(wiory);
            EXPECT_EQ(produkty->BiezaceId(), wiory);
            zdjecie(o, QStringLiteral("receptury_wybor_odpadu"));
            EXPECT_TRUE(nacisnij(o, "btWybierz"));
        });
        odpowiedzi.then([&](QWidget *o) {
            tytulOdpadu = o->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
            auto *ilosc = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meIlosc"));
            ASSERT_NE(ilosc, nullptr);
            ilosc->changeValue(1.5);
            zdjecie(o, QStringLiteral("receptury_odpad"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        lista->sbEdytuj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }
    EXPECT_EQ(tytulEdycji, QStringLiteral(" · EDYCJA RECEPTURY · "));
    EXPECT_EQ(tytulSkladnika, QStringLiteral(" · NOWY SKŁADNIK RECEPTURY · "));
    EXPECT_EQ(tytulEdycjiSkladnika, QStringLiteral(" · EDYCJA SKŁADNIKA RECEPTURY · "));
    EXPECT_EQ(iloscSkladnika, vyn::rtl::FloatToStr(2.5));
    // The raw material with its quantity, the copied component gone.
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT LIST(FK_PRD_SKLADNIK || '/' || CAST(ILOSC AS NUMERIC(9,1)) || '/' || "
                                       "UZYJ_WZOR) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1")
                            .arg(kopia)),
              QStringLiteral("%1/3.0/0").arg(deska));
    EXPECT_EQ(tytulOdpadu, QStringLiteral(" · NOWY ODPAD · "));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT FK_ODP_PRD || '/' || CAST(ILOSC AS NUMERIC(9,1)) FROM ODPADY "
                                       "WHERE FK_ODP_RCP = %1")
                            .arg(kopia)),
              QStringLiteral("%1/1.5").arg(wiory));

    // "Usuń": asked, then gone with its components and waste.
    lista->Refresh(kopia);
    ASSERT_EQ(lista->BiezaceId(), kopia);
    komunikaty.clear();
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT (SELECT COUNT(*) FROM RECEPTURY WHERE ID = %1) || '/' || (SELECT "
                                       "COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1) || '/' || (SELECT "
                                       "COUNT(*) FROM ODPADY WHERE FK_ODP_RCP = %1) FROM RDB$DATABASE")
                            .arg(kopia)),
              QStringLiteral("0/0/0"));
    EXPECT_EQ(bledyLogu(), QStringList());
    EXPECT_EQ(komunikaty.texts(), QStringList{kCzyUsunac});

    // A user without the recipes' right, in a new session: none of the four buttons.
    nowaSesjaBezPrawa("UPR_PRD_RCP");
    TxfmListaBazowa *bezPrawa = listaReceptur();
    ASSERT_NE(bezPrawa, nullptr);
    EXPECT_EQ(przyciski(bezPrawa), QStringLiteral("----"));
    AppIF->ListWindows.InsOvr(tpr, technologie);
}

}   // namespace
