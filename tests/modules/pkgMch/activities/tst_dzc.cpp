// SPDX-License-Identifier: GPL-3.0-or-later
// Recommended activities: the chooser's restrictions, an activity recommended once per parent,
// the failure parent saved without a form and never edited, the result chosen in the form, the
// list of an order's recommendations and the new order made from them.

#include "DzlLstTestSupport.h"

#include "GridTableView.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"
#include "ufmDzcSrwLst.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

namespace {

using namespace dzllst_test;

// Serves as both the index of the activity list opened as the chooser and the key under which
// wybierz scripts its answer and otwarcia counts its openings.
constexpr int kDzlDzc = IDX("MI_DZL");
constexpr int kDzc = IDX("MI_DZC");

// Counts the recommendations of one parent whatever their result, so a duplicate stored under
// another STATUS would show up here too.
int zalecen(int rodzic)
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_ZALECANE WHERE FK_DZC_DZL = %1").arg(rodzic));
}

// A recommended activity written without a key gets one from its generator, as every table's row does.
TEST_F(Dzl, ZalecanaBezKluczaDostajeKlucz)
{
    const int rodzic = dzialanie(QStringLiteral("Z-klucz-rodzic"), 1);
    const int zalecana = dzialanie(QStringLiteral("Z-klucz-zalecana"), 0);
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_ZALECANE (FK_DZC_DZL, FK_DZC_DZL_POWIAZANA) VALUES (%1, %2)")
                .arg(rodzic)
                .arg(zalecana));
    // The insert names no ID column, so a positive key read back here can only have been filled in
    // by the database.
    EXPECT_GT(ile(QStringLiteral("SELECT ID FROM DZIALANIA_ZALECANE WHERE FK_DZC_DZL = %1").arg(rodzic)), 0);
}

TEST_F(Dzl, ZalecaneBezRodzicaNicNieOtwiera)
{
    // Three ways of having no parent: the key absent, zero, and text that is not a number. The
    // loop variable is a copy because Dodaj takes a pointer to a map it may change.
    for (TAppMapa wartosci : {TAppMapa{}, TAppMapa{{"FK_DZC_DZL", "0"}}, TAppMapa{{"FK_DZC_DZL", "x"}}})
        EXPECT_EQ(logika(kDzc).Dodaj(nullptr, &wartosci, nullptr), 0);
    // Checked once after the loop, so it covers the three calls together: the parent is examined
    // before the chooser is opened.
    EXPECT_EQ(otwarcia(kDzlDzc), 0);
}

TEST_F(Dzl, ZalecanaRazNaRodzicaWszystkoJednoJakiWynik)
{
    const int rodzic = dzialanie(QStringLiteral("Z-przegląd"), 1);
    const int zalecana = dzialanie(QStringLiteral("Z-regulacja"), 0);
    // The existing row carries result 0 in the first pass and 2 in the second, and both must block
    // the addition. Each pass deletes the previous row first, so the count of 1 below means the
    // row written by zalec and nothing added by Dodaj.
    for (const int status : {0, 2}) {
        wykonaj(QStringLiteral("DELETE FROM DZIALANIA_ZALECANE WHERE FK_DZC_DZL = %1").arg(rodzic));
        zalec(rodzic, zalecana, status);
        komunikaty.clear();
        wybierz(kDzlDzc, {zalecana, {}});
        TAppMapa wartosci{{QStringLiteral("FK_DZC_DZL"), QString::number(rodzic)}};
        EXPECT_EQ(logika(kDzc).Dodaj(nullptr, &wartosci, nullptr), -301);
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wybrana czynność jest już przypisana."));
        EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
        EXPECT_EQ(zalecen(rodzic), 1);
    }
    // The whole map is compared, so an extra or a missing parameter fails as well. The chooser is
    // limited to active activities without failures and to a single choice.
    EXPECT_EQ(ostatnieParametry(kDzlDzc),
              (TAppMapa{{"_@TITLE", " · WYBIERZ ZALECANE CZYNNOŚCI · "},
                        {"_@NO_DETAILS", "1"},
                        {"_@MULTISELECT", "0"},
                        {"AKTYWNE", "1"},
                        {"BEZ_AWARII", "1"},
                        {"_@MAIN_INDEX", QString::number(kDzlDzc)}}));
    // A chooser closed without a choice adds nothing and says nothing.
    komunikaty.clear();
    // A key of 0 stands for a chooser closed without a choice. Dodaj must then return 0, not the
    // -301 of a duplicate.
    wybierz(kDzlDzc, {0, {}});
    TAppMapa wartosci{{QStringLiteral("FK_DZC_DZL"), QString::number(rodzic)}};
    EXPECT_EQ(logika(kDzc).Dodaj(nullptr, &wartosci, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Dzl, ZalecanaDlaAwariiBezFormularzaIBezEdycji)
{
    // Kind 4 is a failure. Such a parent takes no result, so the row is stored at once with STATUS
    // 0.
    const int awaria = dzialanie(QStringLiteral("Z-awaria"), 4);
    const int zalecana = dzialanie(QStringLiteral("Z-wymiana"), 0);
    driver.closeBox();   // stays pending: no form may open
    wybierz(kDzlDzc, {zalecana, {}});
    TAppMapa wartosci{{QStringLiteral("FK_DZC_DZL"), QString::number(awaria)}};
    const int id = logika(kDzc).Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_DZC_DZL_POWIAZANA || ':' || STATUS FROM DZIALANIA_ZALECANE WHERE ID = %1")
                    .arg(id))
            .toString(),
        QStringLiteral("%1:0").arg(zalecana));

    // The refusal comes before any form, with its own code and message, although the row exists
    // and was added a moment ago.
    EXPECT_EQ(logika(kDzc).Edytuj(id, nullptr, nullptr, nullptr), -302);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Dla czynności przypisanych do awarii edycja niedostępna."));
    // The step queued at the start is still waiting, which proves that neither Dodaj nor Edytuj
    // opened a window. It is then dropped, as nothing is left to use it up.
    EXPECT_EQ(driver.pending(), 1);
    driver.clear();
}

// Any other parent: the form opens on "Nieokreślony" and saves the result chosen.
TEST_F(Dzl, ZalecanaZWynikiemWFormularzu)
{
    const int rodzic = dzialanie(QStringLiteral("Z-remont"), 2);
    const int zalecana = dzialanie(QStringLiteral("Z-próba"), 1);
    // The steps are queued before Dodaj because the call does not return until the form closes. A
    // failed ASSERT inside the lambda leaves only the lambda, and the test body goes on.
    driver.then([](QWidget *w) {
        auto *forma = qobject_cast<TxfrEdycja *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral("Wybierz jeśli wynik nadrzędnej czynności był: "));
        // The position of a button in the group is the STATUS it stores: clicking index 2 here
        // gives the ending ":2" in the row read below.
        QList<QRadioButton *> wyniki = ModalDriver::find(w, QStringLiteral("rgStatus"))->findChildren<QRadioButton *>();
        ASSERT_EQ(wyniki.size(), 3);
        EXPECT_EQ(wyniki[0]->text(), QStringLiteral("Nieokreślony"));
        EXPECT_TRUE(wyniki[0]->isChecked());
        wyniki[2]->click();
    });
    driver.press(QStringLiteral("btZatwierdz"));
    wybierz(kDzlDzc, {zalecana, {}});
    TAppMapa wartosci{{QStringLiteral("FK_DZC_DZL"), QString::number(rodzic)}};
    const int id = logika(kDzc).Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // Zero pending steps shows that the form really opened and that both the choice and the
    // confirmation were used.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(wartosc(QStringLiteral(
                          "SELECT FK_DZC_DZL || ':' || FK_DZC_DZL_POWIAZANA || ':' || STATUS FROM DZIALANIA_ZALECANE "
                          "WHERE ID = %1")
                          .arg(id))
                  .toString(),
              QStringLiteral("%1:%2:2").arg(rodzic).arg(zalecana));

    // Editing keeps the parent and the activity.
    driver.then([](QWidget *w) {
        // Index 1 stores STATUS 1, so of the three joined values only the last may change, from 2
        // to 1.
        ModalDriver::find(w, QStringLiteral("rgStatus"))->findChildren<QRadioButton *>().at(1)->click();
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(logika(kDzc).Edytuj(id, nullptr, nullptr, nullptr), id);
    EXPECT_EQ(wartosc(QStringLiteral(
                          "SELECT FK_DZC_DZL || ':' || FK_DZC_DZL_POWIAZANA || ':' || STATUS FROM DZIALANIA_ZALECANE "
                          "WHERE ID = %1")
                          .arg(id))
                  .toString(),
              QStringLiteral("%1:%2:1").arg(rodzic).arg(zalecana));
}

// The logic of the order activities standing in while a test records what the list hands to it,
// and the order logic recording the order it is asked for.
class LogNagrywajaca : public TLog
{
public:
    explicit LogNagrywajaca(int identyfikator) : TLog(identyfikator) {}
    // Both maps are dereferenced without a check, so the caller must pass two real maps. They are
    // copied to be compared after the call, and the result 0 tells the caller that nothing was
    // added.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        ++dodania;
        parametry = *params;
        // The parameter hides the field of the same name, so this-> is needed to reach the field.
        this->wartosci = *wartosci;
        return 0;
    }
    int dodania = 0;
    TAppMapa parametry;
    TAppMapa wartosci;
};

TEST_F(Dzl, ZaleceniaZleceniaIGenerowanieNowegoZlecenia)
{
    const int o = obiekt(QStringLiteral("Z-OBIEKT"));
    const int przeglad = dzialanie(QStringLiteral("Z-kontrola"), 1);
    const int wymiana = dzialanie(QStringLiteral("Z-wymiana pasa"), 0);
    const int czyszczenie = dzialanie(QStringLiteral("Z-czyszczenie"), 3);
    // The two recommendations differ in the result they require. The order below holds the
    // inspection with WYKONANO 2, so only the replacement recommended for result 2 may be listed,
    // and the cleaning recommended for result 1 must be left out.
    zalec(przeglad, wymiana, 2);
    zalec(przeglad, czyszczenie, 1);
    const int linia = nowyKlucz("G_LNE_ID");
    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, 'Z-L')").arg(linia));
    const int zlecenie = nowyKlucz("G_SRW_ID");
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, FK_SRW_LNE) VALUES (%1, %2, %3)")
                .arg(zlecenie)
                .arg(o)
                .arg(linia));
    wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO) "
                           "VALUES (NEXT VALUE FOR G_SRWDZL_ID, %1, %2, %3, 2)")
                .arg(zlecenie)
                .arg(przeglad)
                .arg(o));

    // Declared before the frame, so it outlives the list that is later given a pointer to it.
    LogNagrywajaca dzialaniaZlecenia(IDX("MI_SRWDZL"));
    QWidget host;
    TAppMapa params{
        {"_@FK_FIELD", "FK_SZD_SRW"}, {"_@FK_VALUE", QString::number(zlecenie)}, {"_@TITLE", " · Zalecane · "}};
    // The frame is embedded under host but owned by this pointer. Being declared after host it is
    // destroyed first, so host no longer has it as a child when it goes.
    std::unique_ptr<TvynFrame> ramka(AppIF->fmLista(IDX("MI_DZCSRW"), -1, IDX("MI_DZCSRW"), &params, &host));
    auto *lista = qobject_cast<TfmDzcSrwLst *>(ramka.get());
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->tvMain->rowCount(), 1);
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("tvMainOPIS")).toString(), QStringLiteral("Z-wymiana pasa"));
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("tvMainRODZAJ_TXT")).toString(), QStringLiteral("naprawa"));
    // isHidden tells whether the button itself was hidden. isVisible would not do here, since host
    // is never shown and it would be false for every button.
    for (const QToolButton *b :
         {lista->sbDodaj, lista->sbEdytuj, lista->sbKlonuj, lista->sbUsun, lista->sbGenerujSerwis})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(lista->findChild<QLabel *>(QStringLiteral("paZalecane"))->text(), QStringLiteral(" CZYNNOŚCI ZALECANE"));

    // Adding hands the order to the logic the host gave.
    lista->LogicObject = &dzialaniaZlecenia;
    EXPECT_EQ(lista->DodajRekord(nullptr, nullptr), 0);
    // The order's key travels under the name FK_DZC_DZL, and nothing else is passed in the
    // parameters.
    EXPECT_EQ(dzialaniaZlecenia.parametry, (TAppMapa{{"FK_DZC_DZL", QString::number(zlecenie)}}));

    // A new order for the same object and line with the selected activities.
    LogNagrywajaca zlecenia(IDX("MI_SRW"));
    // Stands in for the order logic while the button is clicked. It is declared after zlecenia and
    // so is destroyed before the object it points to.
    PodmianaLogiki podmiana(IDX("MI_SRW"), &zlecenia);
    lista->tvMain->clearSelection();
    lista->sbGenerujSerwisClick();
    EXPECT_EQ(zlecenia.dodania, 0);   // nothing selected
    // The row is focused and also selected, as the click above showed that without a selection no
    // order is asked for.
    lista->tvMain->setFocusedRow(0);
    lista->tvMain->selectRow(0);
    lista->sbGenerujSerwisClick();
    ASSERT_EQ(zlecenia.dodania, 1);
    // The list passes the key of the recommended activity, not the key of the recommendation row
    // that links it to the inspection.
    EXPECT_EQ(zlecenia.parametry, (TAppMapa{{"DZIALANIA", QString::number(wymiana)}}));
    // The object and the line are taken over from the source order, and the source order's own key
    // goes along as FK_SRW_SRW_ZRODLO.
    EXPECT_EQ(zlecenia.wartosci,
              (TAppMapa{{"FK_SRW_MSZ", QString::number(o)},
                        {"FK_SRW_LNE", QString::number(linia)},
                        {"FK_SRW_SRW_ZRODLO", QString::number(zlecenie)}}));
}

TEST_F(Dzl, ListaZalecenCzynnosci)
{
    const int rodzic = dzialanie(QStringLiteral("Z-smarowanie"), 1);
    const int zalecana = dzialanie(QStringLiteral("Z-dokręcenie"), 0);
    zalec(rodzic, zalecana, 1);
    QWidget host;
    TAppMapa params{{"_@FK_FIELD", "FK_DZC_DZL"}, {"_@FK_VALUE", QString::number(rodzic)}};
    // One identifier serves as list, logic and query here, and the parameters narrow the rows to
    // the recommendations of this parent.
    std::unique_ptr<TvynFrame> ramka(AppIF->fmLista(kDzc, kDzc, kDzc, &params, &host));
    auto *lista = qobject_cast<TxfmListaZalezna *>(ramka.get());
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->tvMain->rowCount(), 1);
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("tvMainOPIS")).toString(), QStringLiteral("Z-dokręcenie"));
    // In this list the column RODZAJ itself holds the text of kind 0, while the list of an order's
    // recommendations shows it in RODZAJ_TXT.
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("tvMainRODZAJ")).toString(), QStringLiteral("naprawa"));
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_FALSE(lista->sbEdytuj->isHidden());
}

}   // namespace
