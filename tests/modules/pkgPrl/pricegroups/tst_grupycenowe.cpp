// SPDX-License-Identifier: GPL-3.0-or-later
// The price groups by assortment, by product group and by product in their list windows offscreen, as
// the hosting forms' tabs open them (the master key given): the filters, the add, edit and delete
// through the lists' own buttons and forms, what reaches the database read back through the test's
// own connection, and the built-in group that is never deleted.

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "uAppLog.h"
#include "uLog.h"
#include "ufmGcnAsLst.h"
#include "ufmGcnGrLst.h"
#include "ufmGcnPrLst.h"
#include "ufrGcnAsEdc.h"
#include "ufrGcnGrEdc.h"
#include "ufrGcnPrEdc.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uxfrLista.h"
#include "vynStringList.h"

#include "GridTableView.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace prl_test;
namespace w = vyn::widgets;

// These numbers serve twice: as the index of a logic in AppIF->Logs and as arguments of fmLista.
// The product-group window is opened with kGcnGr as its identifier and kGcnAs as its last number,
// the other two windows with their own number throughout.
const int kGcnAs = IDX("MI_GCNAS");
const int kGcnGr = IDX("MI_GCNGR");
const int kGcnPr = IDX("MI_GCNPR");

class GrupyCenowe : public ::testing::Test
{
protected:
    // Runs once for the suite. aplikacja() comes first, because the loop below needs both AppData
    // and the database; each value is stored under the name of its column, the name by which the
    // tests later ask AppLog::System for GCNAS_SYSTEMOWA and CNN_PODSTAWOWY.
    static void SetUpTestSuite()
    {
        aplikacja();
        // The system constants the lists read, as the login reads them.
        for (const char *stala : {"GPR_ND", "CNN_PODSTAWOWY", "GCNAS_SYSTEMOWA"})
            AppData->Systemowe()[QLatin1String(stala)] =
                tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)));
    }
    // Restores the rights before each test, but clears no table. Rows stay for the tests that
    // follow, so a new test needs master keys and codes of its own, as GC-PLN and GP-HURT are
    // here.
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }

    // The list window of the identifier as a hosting form's tab makes it (master column and key).
    template <class L>
    static void okno(int n, int sql, TAppMapa params, ModalDriver &kierowca, const std::function<void(L &)> &kroki)
    {
        kierowca.then([&kroki](QWidget *okno) {
            auto *lista = qobject_cast<L *>(qobject_cast<TxfrLista *>(okno)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            kroki(*lista);
        });
        AppIF->fmLista(n, false, n, sql, &params, nullptr);
    }
    // Reads the codes from the grid, not from the database, in the order shown. A comparison with
    // the result therefore checks the list's filter too: a row of another master would appear as
    // an extra code.
    static QStringList kody(TxfmListaBazowa &lista)
    {
        QStringList k;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r)
            k << lista.tvMain->value(r, QStringLiteral("KOD")).toString();
        return k;
    }
    // Sets an editor found by its object name; the QVariant lets the same helper fill texts,
    // amounts and check boxes. A failed ASSERT here returns from this helper alone, so the calling
    // step goes on and the test fails with the editor's name in the message.
    static void ustaw(QWidget *okno, const char *nazwa, const QVariant &wartosc)
    {
        auto *e = qobject_cast<w::EditorWidget *>(ModalDriver::find(okno, QLatin1String(nazwa)));
        ASSERT_NE(e, nullptr) << nazwa;
        e->setValue(wartosc);
    }
    // For edit forms only: the window has to be a TxfrEdycja, as the cast is not checked.
    static QString tytul(QWidget *okno) { return qobject_cast<TxfrEdycja *>(okno)->stxTytul->text(); }
};

// The currencies other suites of the program added: a group has a row for each, of no amount.
QString inneWaluty()
{
    // Each entry carries its own leading space, so the result can be appended straight to the PLN
    // and EUR part of an expected text. With one further currency USD it gives " USD:0.00"; with
    // none it adds nothing. The order by ID matches that of kwoty().
    return tekst(QStringLiteral("SELECT LIST(R, '') FROM (SELECT ' ' || KOD || ':0.00' AS R FROM WALUTY "
                                "WHERE ID > 2 ORDER BY ID)"));
}

// The number of amount rows one group must have. It is counted at the time of the check, since a
// fixed 2 would fail once another suite has added a currency.
int ileWalut()
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM WALUTY"));
}

// currency:amount of the group's rows.
QString kwoty(const QString &kod)
{
    // Gives one comparable text, such as "PLN:0.00 EUR:30.00". The order by currency ID and the
    // cast to two decimals keep it stable. The group is found by its code alone, so a code used by
    // two groups would mix their rows.
    return tekst(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT W.KOD || ':' || CAST(K.KWOTA AS NUMERIC(18,2)) AS R "
                                "FROM GRUPY_CENOWE_KWOTY K JOIN GRUPY_CENOWE_ASORTYMENTU G ON G.ID = K.FK_GCNAS JOIN "
                                "WALUTY W ON W.ID = K.FK_WLT WHERE G.KOD = '%1' ORDER BY W.ID)")
                     .arg(kod));
}

// Goes through add, edit and delete in one opened list window, with the currency filter deciding
// which amount the form works on.
TEST_F(GrupyCenowe, AsortymentDodajEdytujUsunWWalucieFiltra)
{
    // A fresh category holds no groups yet, so the row counts below concern just the group this
    // test adds.
    const int kpr = klucz("G_KPR_ID");
    wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'GC-KAT')").arg(kpr));
    const TAppMapa zakladka{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KPR")},
                            {QStringLiteral("_@FK_VALUE"), QString::number(kpr)}};
    // -1 can't be a row count, so a step that never ran shows up as a failed comparison and not as
    // a lucky 0.
    int naPoczatku = -1, wszystkie = -1, poUsunieciu = -1;
    QString tytulNowej, tytulEdycji, walutaFormy, odEdycji;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The answer has to be queued before the window opens, because the question comes up while
    // fmLista is still running.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // the delete's question
    ModalDriver kierowca;
    TfmGcnAsLst *lista = nullptr;
    // The list's rows are amount rows, one per group and currency, so the key to position on is
    // K.ID and not the group's. The category and the currency single out one row as long as the
    // category has one group.
    const auto wiersz = [&](const char *waluta) {
        return liczba(QStringLiteral("SELECT K.ID FROM GRUPY_CENOWE_KWOTY K JOIN GRUPY_CENOWE_ASORTYMENTU G ON G.ID = "
                                     "K.FK_GCNAS JOIN WALUTY W ON W.ID = K.FK_WLT WHERE G.FK_KPR = %1 AND W.KOD = '%2'")
                          .arg(kpr)
                          .arg(QLatin1String(waluta)));
    };
    // The filter starts at the base currency; the new group is entered under EUR.
    kierowca.then([&](QWidget *w) {
        // Kept for the later steps, which run while this same window is still open; the pointer
        // must not be used after fmLista returns.
        lista = qobject_cast<TfmGcnAsLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
        ASSERT_NE(lista, nullptr);
        naPoczatku = lista->Waluta()->GetId();
        // Currency 2 is EUR. The change handler is then called directly, so that the list takes up
        // the new filter before sbDodaj is pressed.
        lista->Waluta()->ChangeId(2);
        lista->cbFk_WltPropertiesChange();
    });
    // The steps run in the order queued, each on the window that is then on top: sbDodaj brings up
    // the form for the next step, and btZatwierdz closes it and gives the list back. A step added
    // or removed here shifts which window the following ones receive.
    kierowca.press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *f) {
            tytulNowej = tytul(f);
            // The form was given no currency by the test, so EUR here can only have come from the
            // list's filter.
            walutaFormy = qobject_cast<TfrGcnAsEdc *>(f)->laWlt_Kod->text();
            ustaw(f, "edKod", QStringLiteral("GC-PASMO"));
            ustaw(f, "meKwota", 25.0);
            zrzut(f, "prl_grupa_asortymentu.png");
        })
        .press(QStringLiteral("btZatwierdz"))
        // All currencies at id 0: the new group's two rows.
        .then([&](QWidget *w) {
            // Index -1 leaves the picker with nothing chosen, which lifts the currency filter. The
            // one group then shows a row for every currency, which is compared with ileWalut()
            // below.
            lista->cbFk_Wlt->findChild<QComboBox *>()->setCurrentIndex(-1);
            lista->cbFk_WltPropertiesChange();
            wszystkie = lista->tvMain->rowCount();
            zrzut(w, "prl_grupy_asortymentu.png");
            // Makes the EUR row current, since sbEdytuj works on the current row; on another row
            // the 30.00 would land in another currency.
            lista->Refresh(wiersz("EUR"));
        })
        .press(QStringLiteral("sbEdytuj"))
        .then([&](QWidget *f) {
            tytulEdycji = tytul(f);
            odEdycji = qobject_cast<TfrGcnAsEdc *>(f)->laWlt_Kod->text();
            ustaw(f, "edKod", QStringLiteral("GC-PASMO-2"));
            ustaw(f, "meKwota", 30.0);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) {
            // Checked inside the step because the group is deleted next. The new code belongs to
            // the group and the amount to one row: the EUR row goes from 25.00 to 30.00 while PLN
            // stays at 0.00.
            EXPECT_EQ(kwoty(QStringLiteral("GC-PASMO-2")), QStringLiteral("PLN:0.00 EUR:30.00") + inneWaluty());
            lista->Refresh(wiersz("PLN"));
        })
        .press(QStringLiteral("sbUsun"))
        .then([&](QWidget *) { poUsunieciu = lista->tvMain->rowCount(); })
        .press(QStringLiteral("btAnuluj"));
    // Blocks until the last step closes the window, so all queued steps have to be in place before
    // this call and the collected values are compared after it.
    AppIF->fmLista(kGcnAs, false, kGcnAs, kGcnAs, const_cast<TAppMapa *>(&zakladka), nullptr);
    // Proves that the whole chain ran; a step left over means that an expected window did not
    // appear.
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(naPoczatku, AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    EXPECT_EQ(tytulNowej, QStringLiteral(" · NOWA GRUPA CENOWA · "));
    EXPECT_EQ(walutaFormy, QStringLiteral("EUR"));
    EXPECT_EQ(wszystkie, ileWalut());
    EXPECT_EQ(tytulEdycji, QStringLiteral(" · EDYCJA GRUPY CENOWEJ · "));
    EXPECT_EQ(odEdycji, QStringLiteral("EUR"));
    // Deleting the PLN row removed the group from every currency.
    EXPECT_EQ(poUsunieciu, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_ASORTYMENTU WHERE FK_KPR = %1").arg(kpr)), 0);
    // The one message is the question before the delete; adding and editing must show none.
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
}

// Calls the logic's Dodaj and Edytuj without a list window, so the values a list would supply are
// passed in by the test.
TEST_F(GrupyCenowe, AsortymentNowaGrupaWBazieIEdycjaTylkoKoduIKwoty)
{
    const int kpr = klucz("G_KPR_ID");
    wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'GC-KAT2')").arg(kpr));
    TLog *log = AppIF->Logs.Val(kGcnAs);
    QString tytulNowej;
    // The caller's title does not replace the form's own; category and product group come with the values.
    ModalDriver kierowca;
    kierowca.then([&](QWidget *f) {
        tytulNowej = tytul(f);
        ustaw(f, "edKod", QStringLiteral("GC-PLN"));
        ustaw(f, "meKwota", 12.5);
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    // A title that differs from the form's own, so that the comparison of tytulNowej can tell
    // which of the two was used.
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral("INNY TYTUŁ")}};
    TAppMapa wartosci{{QStringLiteral("FK_KPR"), QString::number(kpr)},
                      {QStringLiteral("FK_GPR"), QStringLiteral("1")},
                      {QStringLiteral("FK_WLT"), QStringLiteral("1")}};
    // A result above 0 means saved. The currency passed is 1, PLN, so 12.5 goes to the PLN row and
    // the EUR row is created with 0.00.
    EXPECT_GT(log->Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytulNowej, QStringLiteral(" · NOWA GRUPA CENOWA · "));
    EXPECT_EQ(kwoty(QStringLiteral("GC-PLN")), QStringLiteral("PLN:12.50 EUR:0.00") + inneWaluty());

    // Editing never moves the group: the form leaves only its key, code and amount.
    const int eur = liczba(QStringLiteral("SELECT K.ID FROM GRUPY_CENOWE_KWOTY K JOIN GRUPY_CENOWE_ASORTYMENTU G ON "
                                          "G.ID = K.FK_GCNAS WHERE G.KOD = 'GC-PLN' AND K.FK_WLT = 2"));
    QStringList klucze;
    ModalDriver edycja;
    edycja.then([&](QWidget *f) { ustaw(f, "meKwota", 3.0); }).press(QStringLiteral("btZatwierdz"));
    // Category 1 is passed on purpose in place of the group's real one; the last check shows that
    // FK_KPR still holds kpr after the save.
    TAppMapa p, w{{QStringLiteral("FK_KPR"), QStringLiteral("1")}};
    EXPECT_GT(log->Edytuj(eur, &p, &w, nullptr), 0);
    EXPECT_EQ(edycja.pending(), 0);
    // Only the row being edited changes: EUR goes from 0.00 to 3.00, and PLN keeps 12.50.
    EXPECT_EQ(kwoty(QStringLiteral("GC-PLN")), QStringLiteral("PLN:12.50 EUR:3.00") + inneWaluty());
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT FK_KPR || ' ' || FK_GPR FROM GRUPY_CENOWE_ASORTYMENTU WHERE KOD = 'GC-PLN'")),
        QStringLiteral("%1 1").arg(kpr));
}

// The built-in group (SYSTEMOWY 1) is not deleted through any of its amount rows, without a message; another
// group is.
TEST_F(GrupyCenowe, WbudowanaGrupaNieJestUsuwana)
{
    // The logic of the amount rows, not of the groups: deleting one such row is what removes a
    // whole group. The name hides the function kwoty() within this test.
    TLog *kwoty = AppIF->Logs.Val(IDX("MI_GCNKW"));
    ASSERT_NE(kwoty, nullptr);
    const int systemowa = AppLog::System(QStringLiteral("GCNAS_SYSTEMOWA"));
    const int inna = klucz("G_GCNAS_ID");
    // Only the group is inserted. Its amount rows are expected to come from the database itself,
    // as one of them is looked up and deleted below.
    wykonaj(QStringLiteral("INSERT INTO GRUPY_CENOWE_ASORTYMENTU (ID, KOD) VALUES (%1, 'GC-ZWYKLA')").arg(inna));
    // Suppresses the question before a delete. No answer is queued in this test, and the recorder
    // must end with no messages at all.
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // Both currencies are tried, so that the protection is shown to follow the group and not one
    // particular row.
    for (const char *waluta : {"1", "2"}) {
        const QString wiersz =
            tekst(QStringLiteral("SELECT ID FROM GRUPY_CENOWE_KWOTY WHERE FK_GCNAS = %1 AND FK_WLT = %2")
                      .arg(systemowa)
                      .arg(QLatin1String(waluta)));
        // 0 stands for nothing deleted, and a deletion gives a value above 0. The row count after
        // the loop confirms that the refusal left the data alone.
        EXPECT_EQ(kwoty->UsunRekord(wiersz, &bezPytania), 0) << waluta;
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_KWOTY WHERE FK_GCNAS = %1").arg(systemowa)),
              ileWalut());
    // A key with no row gives the same 0 as the built-in group, so the result alone does not tell
    // the two cases apart.
    EXPECT_EQ(kwoty->UsunRekord(QStringLiteral("999999"), &bezPytania), 0);
    const QString wiersz =
        tekst(QStringLiteral("SELECT MIN(ID) FROM GRUPY_CENOWE_KWOTY WHERE FK_GCNAS = %1").arg(inna));
    // Any amount row of the group would do; the smallest ID is just a definite choice. The check
    // that follows looks for the group itself, which has to go along with the row.
    EXPECT_GT(kwoty->UsunRekord(wiersz, &bezPytania), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_ASORTYMENTU WHERE ID = %1").arg(inna)), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(GrupyCenowe, GrupaProduktowPrzenosiSieNaProdukty)
{
    const int gpr = klucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'GC-GPR')").arg(gpr));
    const int a = produkt(QStringLiteral("GC-GPR-A"), "10"), b = produkt(QStringLiteral("GC-GPR-B"), "10");
    // Both products must belong to the group before the window opens, since the form carries the
    // new price group over to the products it finds there.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_GPR = %1 WHERE ID IN (%2, %3)").arg(gpr).arg(a).arg(b));
    // Queries afresh at each call, so the steps can keep a snapshot after each save. The double
    // ordering makes the text predictable: two products with one price group give "GC-GPR-A:HURT
    // GC-GPR-B:HURT".
    const auto grupyProduktow = [&] {
        return tekst(QStringLiteral("SELECT LIST(K, ' ') FROM (SELECT P.KOD || ':' || G.KOD AS K FROM "
                                    "GRUPY_CENOWE_PRODUKTOW G JOIN PRODUKTY P ON P.ID = G.FK_PRD WHERE P.FK_GPR = %1 "
                                    "ORDER BY P.KOD, G.KOD)")
                         .arg(gpr));
    };
    const TAppMapa zakladka{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")},
                            {QStringLiteral("_@FK_VALUE"), QString::number(gpr)},
                            {QStringLiteral("_@FORCE_TABLE"), QStringLiteral("1")}};
    // Both start as the opposite of what is expected below, so the checks fail if the form's step
    // never runs.
    bool zaznaczona = false, kontrolkaWidoczna = true;
    QString podpisNowej, podpisEdycji, poDodaniu, poZmianie, gprFormy, tytulNowej;
    QStringList kodyListy;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    TfmGcnGrLst *lista = nullptr;
    kierowca.then([&](QWidget *w) { lista = qobject_cast<TfmGcnGrLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna); })
        .press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *f) {
            auto *forma = qobject_cast<TfrGcnGrEdc *>(f);
            ASSERT_NE(forma, nullptr);
            tytulNowej = tytul(f);
            zaznaczona = forma->ckAktualizuj->value().toBool();
            podpisNowej = forma->ckAktualizuj->findChild<QCheckBox *>()->text();
            kontrolkaWidoczna = forma->laFk_Gpr->isVisible();
            // The product group's control is hidden, yet it must still hold the key given by the
            // tab; otherwise the new price group would be saved without its product group.
            gprFormy = forma->Kontrolki->GetValueFromControl(QStringLiteral("FK_GPR"));
            ustaw(f, "edKod", QStringLiteral("HURT"));
            zrzut(f, "prl_grupa_produktow.png");
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            // Taken now because the next save renames the group on the products, and HURT could no
            // longer be seen there.
            poDodaniu = grupyProduktow();
            kodyListy = kody(*lista);
            zrzut(w, "prl_grupy_produktow.png");
        })
        .press(QStringLiteral("sbEdytuj"))
        .then([&](QWidget *f) {
            // The same check box has another caption when editing: a new group is added to the
            // products, while an existing one is renamed on them.
            podpisEdycji = qobject_cast<TfrGcnGrEdc *>(f)->ckAktualizuj->findChild<QCheckBox *>()->text();
            ustaw(f, "edKod", QStringLiteral("HURTOWA"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poZmianie = grupyProduktow(); })
        // With the option off nothing is carried over.
        .press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *f) {
            ustaw(f, "edKod", QStringLiteral("DETAL"));
            ustaw(f, "ckAktualizuj", false);
        })
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("btAnuluj"));
    AppIF->fmLista(kGcnGr, false, kGcnGr, kGcnAs, const_cast<TAppMapa *>(&zakladka), nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytulNowej, QStringLiteral(" · NOWA GRUPA CENOWA · "));
    EXPECT_TRUE(zaznaczona);
    EXPECT_FALSE(kontrolkaWidoczna);
    EXPECT_EQ(gprFormy, QString::number(gpr));
    EXPECT_EQ(podpisNowej, QStringLiteral("Dodaj grupę do wszystkich produktów"));
    EXPECT_EQ(podpisEdycji, QStringLiteral("Aktualizuj nazwę grupy na wszystkich produktach"));
    EXPECT_EQ(kodyListy, QStringList{QStringLiteral("HURT")});
    EXPECT_EQ(poDodaniu, QStringLiteral("GC-GPR-A:HURT GC-GPR-B:HURT"));
    EXPECT_EQ(poZmianie, QStringLiteral("GC-GPR-A:HURTOWA GC-GPR-B:HURTOWA"));
    // DETAL was saved with the option off after this snapshot was taken, so an unchanged text
    // shows that it did not reach the products.
    EXPECT_EQ(grupyProduktow(), poZmianie);
    // The option is stored with each group: 0 for DETAL, and 1 for HURTOWA, which kept the form's
    // default.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD || ':' || AKTUALIZUJ, ' ') FROM (SELECT KOD, AKTUALIZUJ FROM "
                                   "GRUPY_CENOWE_ASORTYMENTU WHERE FK_GPR = %1 ORDER BY KOD)")
                        .arg(gpr)),
              QStringLiteral("DETAL:0 HURTOWA:1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();

    // The built-in group is a system row: the generic delete refuses it silently.
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(AppIF->Logs.Val(kGcnGr)->UsunRekord(QStringLiteral("1"), &bezPytania), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_ASORTYMENTU WHERE ID = 1")), 1);
    EXPECT_EQ(komunikaty.count(), 0);
}

// Follows one product's price group over several price lists: the code is shared by the group, the
// price belongs to one list.
TEST_F(GrupyCenowe, ProduktCenaWCennikuFiltra)
{
    // The list is in currency 2 with gross prices, which the labels below show as "EUR Brutto".
    // The next one is inactive and must appear neither in the picker nor in the view.
    const int eur = cennik(QStringLiteral("GP-EUR"), 2, 1);
    const int nieaktywny = cennik(QStringLiteral("GP-NIEAKTYWNY"), 1, 0, 1);
    const int prd = produkt(QStringLiteral("GP-PRODUKT"), "10");
    const TAppMapa zakladka{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                            {QStringLiteral("_@FK_VALUE"), QString::number(prd)}};
    // Limited to lists whose code starts with GP-, so the basic list and those of other suites
    // stay out. GP-NIEAKTYWNY has the prefix as well, so a row for the inactive list would show up
    // here.
    const auto ceny = [&] {
        return tekst(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT V.KOD || '@' || V.CNN_KOD || ':' || CAST(V.CENA "
                                    "AS NUMERIC(18,2)) AS R FROM V_GRUPY_CENOWE_PRODUKTOW V WHERE V.FK_PRD = %1 AND "
                                    "V.CNN_KOD STARTING WITH 'GP-' ORDER BY V.FK_CNN)")
                         .arg(prd));
    };
    int aktywne = 0, wiersze = -1, naPoczatku = -1;
    QStringList oferowane;
    QString etykiety, formaCennik, formaPoZmianie;
    TfmGcnPrLst *lista = nullptr;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    kierowca.then([&](QWidget *w) {
        lista = qobject_cast<TfmGcnPrLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
        ASSERT_NE(lista, nullptr);
        naPoczatku = lista->Cennik()->GetId();
        auto *combo = lista->cbFk_Cnn->findChild<QComboBox *>();
        // Collected before the filter is changed. The contents are checked later in two ways: by
        // name for the lists made here, and by number against all active lists.
        for (int i = 0; i < combo->count(); ++i)
            oferowane << combo->itemText(i);
        lista->Cennik()->ChangeId(eur);
        lista->cbFk_CnnPropertiesChange();
        etykiety = lista->laWlt_Kod->text() + u' ' + lista->laBrutto->text();
    });
    kierowca.press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *f) {
            auto *forma = qobject_cast<TfrGcnPrEdc *>(f);
            ASSERT_NE(forma, nullptr);
            // The form must open with the list chosen in the filter, and with the currency and
            // price type of that list.
            formaCennik = forma->Cennik()->GetValue(QStringLiteral("KOD")) + u' ' + forma->edWlt_Kod->value().toString()
                + u' ' + forma->edBrutto->value().toString();
            ustaw(f, "edKod", QStringLiteral("GP-HURT"));
            ustaw(f, "meCena", 9.0);
            zrzut(f, "prl_grupa_produktu.png");
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            lista->cbFk_Cnn->findChild<QComboBox *>()->setCurrentIndex(-1);
            lista->cbFk_CnnPropertiesChange();
            wiersze = lista->tvMain->rowCount();
            zrzut(w, "prl_grupy_produktu.png");
            // The rows are keyed by the price and not by the group, so the ID is looked up for
            // price list 1. Making that row current directs the edit at the basic list.
            lista->Refresh(liczba(QStringLiteral("SELECT C.ID FROM GRUPY_CENOWE_CENY C JOIN GRUPY_CENOWE_PRODUKTOW G "
                                                 "ON G.ID = C.FK_GCNPR WHERE G.FK_PRD = %1 AND C.FK_CNN = 1")
                                      .arg(prd)));
        })
        .press(QStringLiteral("sbEdytuj"))
        .then([&](QWidget *f) {
            auto *forma = qobject_cast<TfrGcnPrEdc *>(f);
            ASSERT_NE(forma, nullptr);
            // The currency and type follow the picker.
            forma->Cennik()->ChangeId(eur);
            formaPoZmianie = forma->edWlt_Kod->value().toString() + u' ' + forma->edBrutto->value().toString();
            // Put back before saving, so that 4.0 is entered for list 1 and the 9.00 in GP-EUR
            // stays as it was.
            forma->Cennik()->ChangeId(1);
            ustaw(f, "edKod", QStringLiteral("GP-HURT-2"));
            ustaw(f, "meCena", 4.0);
        })
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("btAnuluj"));
    AppIF->fmLista(kGcnPr, false, kGcnPr, kGcnPr, const_cast<TAppMapa *>(&zakladka), nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    // Counted from the database, because lists left by other suites are offered too. The same
    // number must match the picker's entries and the product's rows without a filter.
    aktywne = liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE NIEAKTYWNY = 0"));
    EXPECT_EQ(naPoczatku, AppLog::System(QStringLiteral("CNN_PODSTAWOWY")));
    EXPECT_TRUE(oferowane.contains(QStringLiteral("GP-EUR")));
    EXPECT_FALSE(oferowane.contains(QStringLiteral("GP-NIEAKTYWNY")));
    EXPECT_EQ(oferowane.size(), aktywne);
    EXPECT_EQ(etykiety, QStringLiteral("EUR Brutto"));
    EXPECT_EQ(formaCennik, QStringLiteral("GP-EUR EUR Brutto"));
    EXPECT_EQ(formaPoZmianie, QStringLiteral("EUR Brutto"));
    EXPECT_EQ(wiersze, aktywne);   // one row per active list
    // The price in its own list only; the code of every list's row; the basic list's price by the edit.
    EXPECT_EQ(ceny(), QStringLiteral("GP-HURT-2@GP-EUR:9.00"));
    // DISTINCT leaves a single code only if the rename reached the rows of all the lists, though
    // the edit was made on one of them.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT LIST(DISTINCT KOD) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_PRD = %1").arg(prd)),
        QStringLiteral("GP-HURT-2"));
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT '' || CAST(CENA AS NUMERIC(18,2)) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_PRD = %1 "
                             "AND FK_CNN = 1")
                  .arg(prd)),
        QStringLiteral("4.00"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_PRD = %1 AND FK_CNN = %2")
                         .arg(prd)
                         .arg(nieaktywny)),
              0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();

    // Deleting a row deletes the group with every list's price.
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    const QString wiersz =
        tekst(QStringLiteral("SELECT MIN(ID) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_PRD = %1").arg(prd));
    // One price row is passed as the key, yet the whole group has to go, which the count on
    // GRUPY_CENOWE_PRODUKTOW confirms.
    EXPECT_GT(AppIF->Logs.Val(kGcnPr)->UsunRekord(wiersz, &bezPytania), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_PRODUKTOW WHERE FK_PRD = %1").arg(prd)), 0);
}

}   // namespace
