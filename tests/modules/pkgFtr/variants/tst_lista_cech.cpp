// SPDX-License-Identifier: GPL-3.0-or-later
// The list of a base product's variants with its own buttons (detach for marked users, the
// variant's product form, delete with the database's refusal), the picker of a product's free
// values, and the variant's modifier form with the modifiers per price list in its tab.

#include "EditorTypes.h"
#include "Editors.h"
#include "FtrTestSupport.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "uLogPcc.h"
#include "ufmMcnLst.h"
#include "ufmPCcWrLst.h"
#include "ufmPccLst.h"
#include "ufrCwrEdc.h"
#include "ufrPccEdc.h"
#include "ufrPrdCechyEdc.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"

#include <QToolButton>

using namespace ftr_test;

namespace {

// Tests here build rows with baza(), open a list or form on them, act through its buttons or its
// logic, and check the result in the grid and by SQL. Steps of a ModalDriver and answers given to
// komunikaty are queued before the call that opens the window or message, because a modal call
// returns only once it has been dealt with. The user map of AppData is shared state, so the
// fixture clears the one key the tests write there.
const int kPccWr = IDX("MI_PCCWR");

// A base product of a fresh group with variants by the given value codes; the base's key and the
// variants' keys.
struct Baza
{
    // Keys are kept as text because they are pasted into SQL; calls that need a number use
    // toInt().
    QString cgr, id;
    QStringList warianty;
};

// The group comes first, as the product and the values need its key. Variants keep the order of
// wartosci: with {"A", "B"} and LST-USUN, warianty[0] is made from value A with the text "LST-USUN
// A" and warianty[1] from B.
Baza baza(const QString &kod, std::initializer_list<const char *> wartosci)
{
    Baza b;
    b.cgr = grupa(kod);
    b.id = produkt(kod, b.cgr);
    for (const char *w : wartosci)
        b.warianty << wariant(b.id, wartosc(b.cgr, QLatin1String(w)), kod + u' ' + QLatin1String(w));
    return b;
}

class ListaCech : public Ftr
{
protected:
    // A leftover VYN would decide the visibility of the detach button in a later test.
    void TearDown() override { AppData->Uzytkownik().erase(QStringLiteral("VYN")); }
    TfmPccLst &otworz(const QString &bazowy)
    {
        // The two parameters narrow the list to rows whose FK_PRD_BAZOWY is the given key; a base
        // with two variants gives two rows.
        return okno.otworz(kPcc, {{"_@FK_FIELD", "FK_PRD_BAZOWY"}, {"_@FK_VALUE", bazowy}});
    }
    // Held by the fixture so that the reference returned by otworz() can still be used after the
    // call.
    OtwartaLista<TfmPccLst> okno;
};

TEST_F(ListaCech, OdepnijTylkoDlaOznaczonychINaWierszu)
{
    const Baza b = baza(QStringLiteral("LST-ODEPNIJ"), {"A", "B"});
    // Only the exact text 1 shows the button. nullptr stands for a missing key, which is a
    // separate case from an empty text.
    for (const auto &[vyn, widoczny] :
         {std::pair{"1", true}, {"0", false}, {"2", false}, {"", false}, {nullptr, false}}) {
        SCOPED_TRACE(vyn ? vyn : "none");
        if (vyn)
            AppData->Uzytkownik()[QStringLiteral("VYN")] = QLatin1String(vyn);
        else
            AppData->Uzytkownik().erase(QStringLiteral("VYN"));
        // The list is opened anew for each value. isHidden() reads the button's own state, so the
        // result does not depend on whether the host window is on screen.
        EXPECT_EQ(!otworz(b.id).sbOdepnij->isHidden(), widoczny);
    }
    // The last case of the loop erased the key, so it is set again before the lists below are
    // opened.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("1");
    // An empty list: nothing.
    TfmPccLst &pusta = otworz(produkt(QStringLiteral("LST-ODEPNIJ-PUSTY"), b.cgr));
    ASSERT_EQ(pusta.tvMain->rowCount(), 0);
    // An unchanged counter shows that the click on an empty list did not even reload it.
    const int odswiezenia = pusta.RefreshCount;
    pusta.sbOdepnij->click();
    EXPECT_EQ(pusta.RefreshCount, odswiezenia);
    // On a row: at once, no question; the row leaves the list, the product is plain again.
    TfmPccLst &l = otworz(b.id);
    ASSERT_EQ(l.tvMain->rowCount(), 2);
    // Refresh() with a key makes that row current, so the click acts on the second variant and not
    // on the first.
    l.Refresh(b.warianty[1].toInt());
    EXPECT_EQ(l.stxTytul->text(), QStringLiteral(" · CECHY ASORTYMENTU · "));
    EXPECT_TRUE(l.sbKlonuj->isHidden());
    zrzutOkna(okno.host.get(), "ftr_lista_cech");
    l.sbOdepnij->click();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(l.tvMain->rowCount(), 1);
    // A plain product has level 0 and names itself as its base, hence the variant's own key after
    // the bar.
    EXPECT_EQ(tekst(QStringLiteral("SELECT POZIOM_CECHY || '|' || FK_PRD_BAZOWY FROM PRODUKTY WHERE ID = %1")
                        .arg(b.warianty[1])),
              QStringLiteral("0|") + b.warianty[1]);
}

TEST_F(ListaCech, EdycjaAsortymentuOdswiezaZTymSamymWierszem)
{
    const Baza b = baza(QStringLiteral("LST-EDYCJA"), {"A", "B", "C"});
    TfmPccLst &l = otworz(b.id);
    l.Refresh(b.warianty[1].toInt());
    const int odswiezenia = l.RefreshCount;
    // Cancel must come first: both passes count from the same starting value, expecting +0 and
    // then +1. In the other order the cancelled pass would already find the counter one higher.
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        ModalDriver kierowca;
        kierowca.then([](QWidget *okno) { ASSERT_NE(qobject_cast<TfrPrdCechyEdc *>(okno), nullptr); });
        if (zatwierdz)
            kierowca.then([](QWidget *okno) {
                qobject_cast<TfrPrdCechyEdc *>(okno)->edNazwa->setValue(QStringLiteral("Nazwa zmieniona"));
            });
        kierowca.press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        l.sbEdProdukt->click();
        // Nothing pending proves that the form really opened and that its button was pressed.
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(l.RefreshCount, odswiezenia + (zatwierdz ? 1 : 0));
        EXPECT_EQ(l.BiezaceId(), b.warianty[1].toInt());
    }
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA FROM PRODUKTY WHERE ID = %1").arg(b.warianty[1])),
              QStringLiteral("Nazwa zmieniona"));
}

TEST_F(ListaCech, UsuniecieWariantuZPytaniemIOdmowaBazy)
{
    const Baza b = baza(QStringLiteral("LST-USUN"), {"A", "B"});
    // The second variant is held by a stock row: the database refuses, nothing goes.
    wiersz("G_STN_ID", QStringLiteral("STANY"), QStringLiteral("FK_PRD, FK_MGZ"),
           b.warianty[1] + QStringLiteral(", 1"));
    TfmPccLst &l = otworz(b.id);
    // Gives the product, its feature row and its modifiers as one text. SIGN turns the number of
    // modifier rows into 0 or 1, so the expected text does not depend on how many price lists
    // exist.
    const QString istnieje =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM PRODUKTY WHERE ID = %1) || '|' || (SELECT "
                       "COUNT(*) FROM PRODUKTY_CECHY WHERE ID = %1) || '|' || (SELECT SIGN(COUNT(*)) "
                       "FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1) FROM RDB$DATABASE");
    // Checked before deleting, so that 0|0|0 afterwards means the rows were removed and not that
    // they were never there.
    ASSERT_EQ(tekst(istnieje.arg(b.warianty[0])), QStringLiteral("1|1|1"));
    l.Refresh(b.warianty[0].toInt());
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l.DeleteRecord(nullptr);
    ASSERT_GE(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.messages().first().text, QStringLiteral("Czy na pewno usunąć wskazany rekord?"));
    EXPECT_EQ(tekst(istnieje.arg(b.warianty[0])), QStringLiteral("0|0|0"));
    EXPECT_EQ(l.tvMain->rowCount(), 1);
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    // Two answers are needed this time: Yes to the question, then Ok to the refusal.
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    l.Refresh(b.warianty[1].toInt());
    l.DeleteRecord(nullptr);
    EXPECT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Nie można usunąć rekordu")))
        << komunikaty.lastText().toStdString();
    // The refusal leaves the variant whole: the feature row and the modifiers stay along with the
    // product.
    EXPECT_EQ(tekst(istnieje.arg(b.warianty[1])), QStringLiteral("1|1|1"));
}

TEST_F(ListaCech, WyborWartosciProduktuIDodanieWJegoGrupie)
{
    const Baza b = baza(QStringLiteral("LST-WYBOR"), {"A"});
    wartosc(b.cgr, QStringLiteral("WOLNA1"));
    wartosc(b.cgr, QStringLiteral("WOLNA2"));
    OtwartaLista<TfmPCcWrLst> wszystkie, produktu;
    // Over the values' logic, the only one the program opens it with.
    EXPECT_EQ(wszystkie.otworz(kPccWr, {}, IDX("MI_CWR")).tvMain->rowCount(),
              liczba(QStringLiteral("SELECT COUNT(*) FROM V_PRD_CECHY_WARTOSCI")));
    // As the variants' add opens it: the values' logic.
    TfmPCcWrLst &l = produktu.otworz(kPccWr, {{"FK_PRD", b.id}}, IDX("MI_CWR"));
    QStringList kody;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        kody << l.tvMain->displayText(r, l.ZnajdzKolumne(QStringLiteral("WARTOSC")));
    // Sorted because the test is about which values are offered, not their order. A is absent, as
    // the base already has a variant of it.
    kody.sort();
    EXPECT_EQ(kody, QStringList({"WOLNA1", "WOLNA2"}));
    l.Refresh(0);   // the product's condition stays across refreshes
    EXPECT_EQ(l.tvMain->rowCount(), 2);
    // Its add makes a value of the product's group.
    ModalDriver kierowca;
    QString grupaFormy;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrCwrEdc *>(okno);
            ASSERT_NE(f, nullptr);
            grupaFormy = f->edFk_Cgr->text();
        })
        .type(QStringLiteral("edWartosc"), QStringLiteral("WOLNA3"))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci, params;
    EXPECT_GT(l.DodajRekord(&wartosci, &params), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    // The maps passed to DodajRekord() were empty, so the group shown in the form was supplied by
    // the list for its product.
    EXPECT_EQ(grupaFormy, QStringLiteral("LST-WYBOR"));
    EXPECT_EQ(
        liczba(
            QStringLiteral("SELECT COUNT(*) FROM CECHY_WARTOSCI WHERE FK_CGR = %1 AND WARTOSC = 'WOLNA3'").arg(b.cgr)),
        1);
}

TEST_F(ListaCech, FormaModyfikatoraPokazujeWartoscDlaProcentu)
{
    const Baza b = baza(QStringLiteral("LST-MODYFIKATOR"), {"A", "B"});
    // Written straight to the table so that the forms open on kinds 1 and 2; kind 0 is the
    // percentage, the only one that shows the value field.
    wykonaj(QStringLiteral("UPDATE PRODUKTY_CECHY SET MODYFIKATOR = 1 WHERE ID = %1").arg(b.warianty[0]));
    wykonaj(QStringLiteral("UPDATE PRODUKTY_CECHY SET MODYFIKATOR = 2 WHERE ID = %1").arg(b.warianty[1]));
    ModalDriver kierowca;
    // Samples in order: stored 1 hidden, switched to 0 shown, back to 1 hidden, then the second
    // variant with 2 hidden.
    QList<bool> widoczna;
    QString tytul, kod, cecha;
    int cenniki = -1;
    // One driver serves both forms: the steps up to btZatwierdz belong to the first Edytuj() call,
    // the rest to the second.
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrPccEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text().trimmed();
            kod = f->edFk_Prd_Bazowy->text();
            cecha = f->edFk_Cwr->text();
            widoczna << f->lcgModyfikator_Wartosc->isVisibleTo(f);   // stored "Kwotowy"
            f->rgModyfikator->changeValue(0);
            widoczna << f->lcgModyfikator_Wartosc->isVisibleTo(f);
            zrzutOkna(f, "ftr_forma_modyfikatora");
            f->rgModyfikator->changeValue(1);
            widoczna << f->lcgModyfikator_Wartosc->isVisibleTo(f);
            // Left on 0 so that the confirmed save changes the stored 1; the last check reads this
            // 0 back.
            f->rgModyfikator->changeValue(0);
            // -1 means the tab gave no list and -2 a list of another type; otherwise it is the
            // number of rows, expected to be one per price list.
            if (TxfmListaZalezna *m = f->Zakladki ? f->Zakladki->Lista(f->lciModyfikatory) : nullptr)
                cenniki = qobject_cast<TfmMcnLst *>(m) ? m->tvMain->rowCount() : -2;
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            widoczna << qobject_cast<TfrPccEdc *>(okno)->lcgModyfikator_Wartosc->isVisibleTo(okno);   // "Stała wartość"
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_GT(logika<LogPcc>(kPcc).Edytuj(b.warianty[0].toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(logika<LogPcc>(kPcc).Edytuj(b.warianty[1].toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA MODYFIKATORA ·"));
    EXPECT_EQ(kod, QStringLiteral("LST-MODYFIKATOR"));
    EXPECT_EQ(cecha, QStringLiteral("A"));
    EXPECT_EQ(widoczna, QList<bool>({false, true, false, false}));
    EXPECT_EQ(cenniki, liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")));
    EXPECT_EQ(liczba(QStringLiteral("SELECT MODYFIKATOR FROM PRODUKTY_CECHY WHERE ID = %1").arg(b.warianty[0])), 0);
}

}   // namespace
