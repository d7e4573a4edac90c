// SPDX-License-Identifier: GPL-3.0-or-later
// Lending of objects: the positions list with its barcode entry, the document list with its tab,
// and the document and position forms over a real new document in its transaction; choosers
// scripted, the windows offscreen, the result read from a second connection.

#include "LogikaTestSupport.h"
#include "CommonDbSupport.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "ufmDmpLst.h"
#include "ufmDmsLst.h"
#include "ufrDmpEdc.h"
#include "ufrDmsEdc.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "Screenshots.h"

using namespace logika_test;

namespace {

// Checks the lending screens by opening real lists and forms on test data and comparing what they
// show with what the database holds. Supporting objects, documents and positions are mostly
// inserted with SQL, while the behaviour under test goes through the lists, the forms or the
// logic. Steps for modal forms are queued in the driver first, and the call that opens the form
// then runs them, so queueing must come before opening. The tests share the application-wide table
// of form openers, in which one test replaces the position form's entry and the fixture puts it
// back.
const int kDms = IDX("MI_DMS");
const int kDmp = IDX("MI_DMP");
const int kKnt = IDX("MI_KNT");
const int kPrc = IDX("MI_PRC");
// The built-in lending kinds, found by their codes.
int wypozyczenie()
{
    return LogCommon::DokumentSystemowy(QStringLiteral("WU"));
}
int zwrot()
{
    return LogCommon::DokumentSystemowy(QStringLiteral("ZU"));
}
// The two refusals arrive by different routes: this text is shown in the list's info label, while
// the next one comes as a message box text collected in komunikaty.
const QString kBrak = QStringLiteral("Nie odnaleziono urządzenia o podanym kodzie!");
const QString kJuzJest = QStringLiteral("Urządzenie jest już na dokumencie.");

void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

// A committed document of the kind for contractor 1.
int dokument(int rodzaj, const QString &kod)
{
    // The key is drawn before the insert so that the same number goes into the row and back to the
    // caller, who uses it as the foreign key of positions.
    const int id = nowyKlucz("G_DMS_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_MASZYNY (ID, FK_DKM, KOD, FK_DMS_KNT) VALUES (%1, %2, '%3', 1)")
                .arg(id)
                .arg(rodzaj)
                .arg(kod));
    return id;
}

// An object whose barcode differs from its code: the row is made with the code first, then the
// barcode is set by a separate update.
int obiektZKodemKreskowym(const QString &kod, const QString &kreskowy)
{
    const int id = obiekt(kod);
    wykonaj(QStringLiteral("UPDATE MASZYNY SET KOD_KRESKOWY = '%1' WHERE ID = %2").arg(kreskowy).arg(id));
    return id;
}

// The field's values in the grid's own row order, top to bottom; callers that expect several rows
// sort the result before comparing.
QStringList kolumna(const TxfmListaBazowa *lista, const char *pole)
{
    QStringList out;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        out << lista->tvMain->value(r, QLatin1String(pole)).toString();
    return out;
}

// The fixture keeps a host window for the lists and guarantees that a replaced position form
// opener does not outlive its test.
class Wypozyczenia : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        for (const int n : {kKnt, IDX("MI_DKM")})
            zarejestrujOkno(n);
    }
    void TearDown() override
    {
        // zapisujPozycje() overwrites this entry in a table that outlives the fixture. Without
        // putting the real form back, a later test that scans a code would save silently instead
        // of getting the form. It runs after every test, replaced or not.
        AppIF->Edits.InsOvr(kDmp, &OtworzEdycje<TfrDmpEdc>);
        Logika::TearDown();
    }

    // The positions of the document with the barcode entry, as its form embeds them.
    TfmDmpLst *pozycje(int dms, bool kodyKreskowe = true)
    {
        // The field and value pair ties the list to one document: for the document 7 it shows
        // positions whose FK_DMP_DMS is 7.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DMP_DMS")},
                        {QStringLiteral("_@FK_VALUE"), QString::number(dms)},
                        {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
        // When the code entry is not wanted the key is left out altogether, not set to 0.
        if (kodyKreskowe)
            params[QStringLiteral("DODAWANIE_KODY_KRESKOWE")] = QStringLiteral("1");
        // The cast gives null when the window is not the positions list, so callers assert on the
        // result before using it.
        return qobject_cast<TfmDmpLst *>(AppIF->fmLista(kDmp, kDmp, kDmp, &params, &okno));
    }

    QWidget okno;
};

// The position form saves the values it is given: the barcode flow without the form.
void zapisujPozycje()
{
    // The edit flag and the key passed by the caller are ignored: whatever is opened gets saved as
    // a new position, with the key "0" that FormularzPozycji also uses for a new one.
    AppIF->Edits.InsOvr(kDmp, [](int, bool, const QString &, TAppMapa *, TAppMapa *wartosci, QWidget *) {
        QString pole;
        // The result of the save becomes the result of the opener, so the barcode flow sees a
        // refusal by the logic just as it would see a form that saved nothing.
        return logika(kDmp).Zapisz(false, QStringLiteral("0"), pole, wartosci, true, true);
    });
}

// Codes typed into the field and Enter, in order on one document: the barcode wins over another
// object's code, a code alone finds its object, blanks do nothing, an unknown code (a quote too)
// is reported and stays selected, the same object twice is refused by the logic without a refresh.
TEST_F(Wypozyczenia, WpisanieKoduDodajeObiekt)
{
    zapisujPozycje();
    obiektZKodemKreskowym(QStringLiteral("KK-A"), QStringLiteral("5901"));
    // This object's code equals the barcode of KK-A, so typing 5901 matches two objects; the rows
    // below expect KK-A.
    obiekt(QStringLiteral("5901"));
    obiekt(QStringLiteral("KK-C"));
    const int dms = dokument(wypozyczenie(), QStringLiteral("WU/101"));
    TfmDmpLst *lista = pozycje(dms);
    ASSERT_NE(lista, nullptr);
    okno.show();
    ASSERT_FALSE(lista->paFilters->isHidden());
    EXPECT_EQ(lista->laFilter->text(), QStringLiteral("Kod obiektu"));
    EXPECT_EQ(lista->edKod->toolTip(), QStringLiteral("Wprowadź kod lub kod kreskowy urządzenia"));
    EXPECT_EQ(lista->laInfo->text(), QStringLiteral("   "));

    // The rows build on each other and cannot be reordered: the first adds KK-A, the second KK-C,
    // and the last is refused as a duplicate because the first already added that object.
    const struct
    {
        const char *kod;
        const char *obiekty;   // the codes on the document afterwards
        // An empty initialiser is a null QString, which compares equal to an empty text; the three
        // spaces of the untouched label are therefore expected to be gone after the first Enter.
        QString info;
        // The selection is compared with the raw entry: "  KK-C " finds KK-C without its spaces,
        // yet stays in the field selected with them. Blanks leave nothing selected.
        const char *zaznaczone;
        QString komunikat;
        bool odswiezona;
    } przypadki[] = {
        {"5901", "KK-A", {}, "5901", {}, true},
        {"  KK-C ", "KK-A KK-C", {}, "  KK-C ", {}, true},
        {"   ", "KK-A KK-C", {}, "", {}, false},
        {"X'9", "KK-A KK-C", kBrak, "X'9", {}, false},
        {"5901", "KK-A KK-C", {}, "5901", kJuzJest, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        komunikaty.clear();
        lista->edKod->setText(QString::fromUtf8(p.kod));
        // Starts without a selection, so one found after Enter was made by the handling of the
        // code.
        lista->edKod->deselect();
        // Created after the text is set and just before the key, so it counts only the openings of
        // the data set that this Enter causes. Their exact number does not matter, just whether
        // there was one.
        QSignalSpy odczyty(lista->iqMain.get(), &vyn::rtl::DataSet::opened);
        QTest::keyClick(lista->edKod, Qt::Key_Return);
        QStringList kody = kolumna(lista, "MSZ_KOD");
        // The order of rows in the grid is not under test; sorted codes match the order written in
        // the table.
        kody.sort();
        EXPECT_EQ(kody.join(u' '), QLatin1String(p.obiekty));
        EXPECT_EQ(lista->laInfo->text(), p.info);
        EXPECT_EQ(lista->edKod->selectedText(), QString::fromUtf8(p.zaznaczone));
        EXPECT_EQ(komunikaty.lastText(), p.komunikat);
        EXPECT_EQ(odczyty.count() > 0, p.odswiezona);
        if (p.odswiezona) {   // positioned on the new position
            // The typed text cannot serve as the expected code here: 5901 must land on the row of
            // KK-A, whose code is different.
            EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("MSZ_KOD")).toString(),
                      QString::fromUtf8(p.kod).trimmed() == u"5901" ? QStringLiteral("KK-A") : QStringLiteral("KK-C"));
        }
    }
    // The next key clears the message.
    lista->edKod->setText(QStringLiteral("nic"));
    // The last row of the table left the label empty, so an unknown code is entered first to have
    // a message that the next key can clear.
    QTest::keyClick(lista->edKod, Qt::Key_Return);
    EXPECT_EQ(lista->laInfo->text(), kBrak);
    QTest::keyClick(lista->edKod, Qt::Key_A);
    EXPECT_EQ(lista->laInfo->text(), QString());
    // Counted in the table itself: six entries, of which the blank, the two unknown ones and the
    // repeated one wrote nothing, leave two positions.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY_POZYCJE WHERE FK_DMP_DMS = %1").arg(dms)), 2);
    delete lista;
}

// Without the parameter, or without the add button, the list is a plain dependent list.
TEST_F(Wypozyczenia, PanelKoduTylkoNaZyczenieIZPrzyciskiemDodaj)
{
    const int dms = dokument(wypozyczenie(), QStringLiteral("WU/102"));
    for (const bool kody : {false, true}) {
        TfmDmpLst *lista = pozycje(dms, kody);
        ASSERT_NE(lista, nullptr);
        // isHidden() tells whether the panel itself was hidden. isVisible() would be false in both
        // passes, because the host window is not shown in this test.
        EXPECT_EQ(lista->paFilters->isHidden(), !kody);
        EXPECT_TRUE(lista->sbKlonuj->isHidden());
        EXPECT_FALSE(lista->sbDodaj->isHidden());
        delete lista;
    }
    // Written out by hand because pozycje() has no way to disable editing. The code entry is
    // requested too, and the missing add button must win over that request.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DMP_DMS")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(dms)},
                    {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                    {QStringLiteral("DODAWANIE_KODY_KRESKOWE"), QStringLiteral("1")}};
    auto *lista = qobject_cast<TfmDmpLst *>(AppIF->fmLista(kDmp, kDmp, kDmp, &params, &okno));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->paFilters->isHidden());
    delete lista;
}

// The document list keeps its own title, hides clone and the filter caption, and its tab shows the
// current document's positions without buttons or code field.
TEST_F(Wypozyczenia, ListaDokumentowIJejZakladka)
{
    const int a = obiekt(QStringLiteral("LD-A"));
    const int dms = dokument(wypozyczenie(), QStringLiteral("WU/103"));
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_MASZYNY_POZYCJE (ID, FK_DMP_DMS, FK_DMP_MSZ) VALUES (%1, %2, %3)")
                .arg(nowyKlucz("G_DMP_ID"))
                .arg(dms)
                .arg(a));
    // A foreign title is passed on purpose: the list must ignore it and show its own.
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" INNY TYTUŁ ")}};
    auto *lista = qobject_cast<TfmDmsLst *>(AppIF->fmLista(kDms, kDms, kDms, &params, &okno));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" WYPOŻYCZENIA OBIEKTÓW "));
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_TRUE(lista->laFilter->isHidden());
    QStringList kolumny;
    // Hidden columns are put in parentheses, so one comparison covers the fields, their order and
    // their visibility: a hidden ID followed by a visible KOD gives "(ID) KOD".
    for (int i = 0; i < lista->tvMain->columnCount(); ++i)
        kolumny << (lista->tvMain->column(i).visible ? lista->tvMain->column(i).field
                                                     : u'(' + lista->tvMain->column(i).field + u')');
    EXPECT_EQ(kolumny.join(u' '),
              QStringLiteral("(ID) KOD DATA_WYSTAWIENIA PRC_KOD KNT_KOD (KNT_NAZWA) (PRC_NAZWA) UWAGI"));
    // The page is looked up by its widget rather than by a fixed number, and the same index then
    // serves the tab bar and the embedded lists.
    const int strona = lista->pcDetails->indexOf(lista->tsUrzadzenia);
    EXPECT_EQ(lista->pcDetails->tabText(strona), QStringLiteral("Obiekty"));
    auto *obiekty = qobject_cast<TfmDmpLst *>(lista->Zakladki->Lista(strona));
    ASSERT_NE(obiekty, nullptr);
    EXPECT_TRUE(obiekty->paFilters->isHidden());
    EXPECT_TRUE(obiekty->paButtons->isHidden());
    EXPECT_EQ(obiekty->getTitle(), QStringLiteral(" · Urządzenia · "));
    // The tab shows positions of the master's current row, so the master is moved to this document
    // before the tab is refreshed; otherwise the rows read below could belong to another document.
    ASSERT_TRUE(lista->iqMain->locate(QStringLiteral("ID"), dms));
    lista->Zakladki->Odswiez(strona);
    EXPECT_EQ(kolumna(obiekty, "MSZ_KOD"), QStringList{QStringLiteral("LD-A")});
    delete lista;
}

// The lending history of an object: the positions naming it with their documents, read-only.
TEST_F(Wypozyczenia, HistoriaWypozyczenObiektu)
{
    const int a = obiekt(QStringLiteral("HW-A"));
    for (const char *kod : {"WU/201", "ZU/202"}) {
        // The first letter picks the kind: WU/201 becomes a lending and ZU/202 a return, so the
        // history has to show both kinds.
        const int dms = dokument(QLatin1String(kod).startsWith(u'W') ? wypozyczenie() : zwrot(), QLatin1String(kod));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_MASZYNY_POZYCJE (ID, FK_DMP_DMS, FK_DMP_MSZ) VALUES (%1, %2, %3)")
                    .arg(nowyKlucz("G_DMP_ID"))
                    .arg(dms)
                    .arg(a));
    }
    const int historia = IDX("MI_MSZDMP");
    // The filter runs the other way than in pozycje(): positions are selected by their object, not
    // by their document.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DMP_MSZ")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(a)},
                    {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(historia, -2, historia, &params, &okno));
    ASSERT_NE(lista, nullptr);
    QStringList kolumny;
    for (int i = 0; i < lista->tvMain->columnCount(); ++i)
        kolumny << (lista->tvMain->column(i).visible ? lista->tvMain->column(i).field
                                                     : u'(' + lista->tvMain->column(i).field + u')');
    EXPECT_EQ(kolumny.join(u' '),
              QStringLiteral("(ID) DMS_KOD DMS_DATA_WYSTAWIENIA PRC_KOD (PRC_NAZWA) KNT_KOD (KNT_NAZWA) "
                             "DATA_ZWROTU_PLAN UWAGI"));
    EXPECT_EQ(lista->laFilter->text(), QStringLiteral("Kod urządzenia"));
    EXPECT_TRUE(lista->paFilters->isHidden());
    QStringList dokumenty = kolumna(lista, "DMS_KOD");
    dokumenty.sort();
    EXPECT_EQ(dokumenty, QStringList({"WU/201", "ZU/202"}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    delete lista;
}

// A new document through its logic: two objects scanned into the form (Enter never confirms it;
// each opens the position form), an employee chosen, a contractor chosen then cleared; confirmed,
// the document is no longer new, its contractor is NULL and both positions are committed.
TEST_F(Wypozyczenia, NowyDokumentZDwiemaPozycjami)
{
    obiektZKodemKreskowym(QStringLiteral("ND-A"), QStringLiteral("77001"));
    obiekt(QStringLiteral("ND-B"));
    const int prc = pracownik(QStringLiteral("WYP-PRC"));
    wybierz(IDX("MI_DKM"), {wypozyczenie(), {}});
    wybierz(kPrc, {prc, {}});
    wybierz(kKnt, {1, {}});
    // Filled in by the first driver step; it stays 0 if the document form never opened, which is
    // checked after the logic returns.
    int dms = 0;
    // One scan queues two steps, the first for the document form and the second for the position
    // form that Enter opens. Nothing runs at this point, so the inner lambdas copy the pointers
    // instead of referring to parameters that will be gone.
    const auto skanuj = [this](const char *kod, const char *obiekt) {
        driver.then([kod](QWidget *w) {
            auto *edKod = w->findChild<QLineEdit *>(QStringLiteral("edKod"));
            ASSERT_NE(edKod, nullptr);
            ASSERT_TRUE(edKod->isVisible());
            // Focus takes effect in the active window, and the check of the default button below
            // depends on the code field really having it.
            QApplication::setActiveWindow(w);
            edKod->setFocus();
            auto *forma = qobject_cast<TfrDmsEdc *>(w);
            ASSERT_NE(forma, nullptr);
            // While the code field has the focus the confirm button gives up its default role;
            // otherwise Enter would close the document instead of adding the object.
            EXPECT_FALSE(forma->btZatwierdz->isDefault());
            edKod->setText(QLatin1String(kod));
            // After this step: the position form it opens is driven by the next one.
            QTimer::singleShot(0, edKod, [edKod] { QTest::keyClick(edKod, Qt::Key_Return); });
        });
        driver.then([obiekt](QWidget *w) {
            auto *pozycja = qobject_cast<TfrDmpEdc *>(w);
            ASSERT_NE(pozycja, nullptr);
            EXPECT_EQ(pozycja->stxTytul->text(), QStringLiteral(" · NOWA POZYCJA DOKUMENTU · "));
            // The form shows the object's code even when the barcode was scanned: 77001 gives
            // ND-A.
            EXPECT_EQ(pozycja->edFk_Dmp_Msz->text(), QLatin1String(obiekt));
            // The description editor is composite, so the form's focus is compared with the inner
            // widget that holds it, not with the editor itself.
            EXPECT_EQ(pozycja->focusWidget(), pozycja->meOpis->focusWidget());
            EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(pozycja, QStringLiteral("lcgDaty")));
            EXPECT_FALSE(pozycja->dtData->isEnabled());
            // The click goes to the real check box inside the editor. It enables the date, and the
            // count of planned return dates at the end relies on this being done for both
            // positions.
            pozycja->ckData->findChild<QCheckBox *>()->click();
            EXPECT_TRUE(pozycja->dtData->isEnabled());
            QTest::mouseClick(pozycja->btZatwierdz, Qt::LeftButton);
        });
    };
    driver.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrDmsEdc *>(w);
        ASSERT_NE(forma, nullptr);
        // The document has its key before it is confirmed; it is kept to find the row after the
        // form is gone.
        dms = forma->IdRekordu.toInt();
        EXPECT_TRUE(forma->ckNowy->isChecked());
        EXPECT_TRUE(forma->Nowy);
        EXPECT_TRUE(forma->stxTytul->text().startsWith(QStringLiteral(" · NOWY DOKUMENT WU")));
    });
    // Steps run in the order they are queued: one for the opened form, two for each scan and one
    // to finish, six altogether.
    skanuj("77001", "ND-A");
    skanuj("ND-B", "ND-B");
    driver.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrDmsEdc *>(w);
        ASSERT_NE(forma, nullptr);   // still the document form
        EXPECT_EQ(forma->Zakladki->Lista(forma->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciMaszyny")))
                      ->tvMain->rowCount(),
                  2);
        QApplication::setActiveWindow(w);
        forma->edFk_Prc->setFocus();
        EXPECT_TRUE(forma->btZatwierdz->isDefault());   // the code field lost the focus
        // Button 0 takes the scripted choice and button 1 clears the field, as the contractor's
        // text shows after each click below.
        forma->edFk_PrcPropertiesButtonClick(0);
        forma->edFk_KntPropertiesButtonClick(0);
        EXPECT_EQ(forma->edFk_Knt->text(),
                  wartosc(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = 1")).toString());
        forma->edFk_KntPropertiesButtonClick(1);
        EXPECT_EQ(forma->edFk_Knt->text(), QString());
        EXPECT_EQ(forma->edFk_Prc->text(), QStringLiteral("WYP-PRC"));
        zrzut(w, "wypozyczenie_dwie_pozycje.png");
        QTest::mouseClick(forma->btZatwierdz, Qt::LeftButton);
    });
    // Returns once the form has been closed by the last step, so the steps had to be queued above.
    const int wynik = logika(kDms).Dodaj(nullptr, nullptr, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    // A failed ASSERT inside a step leaves just that lambda, so the test itself has to stop here
    // when no key was read.
    ASSERT_GT(dms, 0);
    EXPECT_EQ(wynik, dms);
    // COALESCE turns the cleared contractor into -1, since joining a NULL would make the whole
    // text NULL. The employee has no such guard, so a missing one fails the comparison.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT NOWY || '|' || COALESCE(FK_DMS_KNT, -1) || '|' || FK_DMS_PRC || '|' || KOD "
                               "FROM DOKUMENTY_MASZYNY WHERE ID = %1")
                    .arg(dms))
            .toString(),
        QStringLiteral("0|-1|%1|WU/1").arg(prc));
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY WHERE ID = %1 AND DATA_WYSTAWIENIA = CURRENT_DATE")
                .arg(dms)),
        1)
        << "a new document is issued on the server's day";
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY_POZYCJE WHERE FK_DMP_DMS = %1 "
                                 "AND DATA_ZWROTU_PLAN IS NOT NULL")
                      .arg(dms)),
              2);
    // The scripted choosers remember the parameters they were opened with, which lets the test
    // check the restrictions the form asks for.
    const TAppMapa kontrahenci = ostatnieParametry(kKnt);
    EXPECT_EQ(kontrahenci.at(QStringLiteral("_@HIDE_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(kontrahenci.at(QStringLiteral("_@NO_SYS_RECORDS")), QStringLiteral("1"));
    const TAppMapa pracownicy = ostatnieParametry(kPrc);
    EXPECT_EQ(pracownicy.at(QStringLiteral("TYLKO_AKTYWNI")), QStringLiteral("1"));
    EXPECT_EQ(pracownicy.at(QStringLiteral("PRACOWNICY_UR")), QStringLiteral("1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The position form: its title by mode, the return date not on a return document.
TEST_F(Wypozyczenia, FormularzPozycji)
{
    const int a = obiekt(QStringLiteral("FP-A"));
    const struct
    {
        int rodzaj;
        bool edycja;
        const char *tytul;
        bool data;
    } przypadki[] = {
        {wypozyczenie(), false, " · NOWA POZYCJA DOKUMENTU · ", true},
        {zwrot(), false, " · NOWA POZYCJA DOKUMENTU · ", false},
        {zwrot(), true, " · EDYCJA POZYCJI DOKUMENTU · ", false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tytul);
        // The number in the code only keeps it unique; dokument() draws another one for the key,
        // so the two differ.
        const int dms = dokument(p.rodzaj, QStringLiteral("FP/%1").arg(nowyKlucz("G_DMS_ID")));
        // A new position is opened with the key "0"; the edit case replaces it with the key of a
        // row that must exist before the form opens.
        QString id = QStringLiteral("0");
        if (p.edycja) {
            id = QString::number(nowyKlucz("G_DMP_ID"));
            wykonaj(
                QStringLiteral("INSERT INTO DOKUMENTY_MASZYNY_POZYCJE (ID, FK_DMP_DMS, FK_DMP_MSZ) VALUES (%1, %2, %3)")
                    .arg(id)
                    .arg(dms)
                    .arg(a));
        }
        TAppMapa wartosci{{QStringLiteral("FK_DMP_DMS"), QString::number(dms)},
                          {QStringLiteral("FK_DMP_MSZ"), QString::number(a)}};
        TAppMapa params;
        // Capturing by reference works because the step runs inside the OtworzEdycje call below,
        // within the same pass of the loop.
        driver.then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrDmpEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->stxTytul->text(), QString::fromUtf8(p.tytul));
            EXPECT_EQ(vyn::widgets::LayoutGroup::isItemVisible(forma, QStringLiteral("lcgDaty")), p.data);
            EXPECT_EQ(forma->edFk_Dmp_Msz->text(), QStringLiteral("FP-A"));
            // The object's field refuses the focus in both modes.
            EXPECT_EQ(forma->edFk_Dmp_Msz->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(forma->btAnuluj, Qt::LeftButton);
        });
        // The form is opened directly, not through the table of openers; 0 is the result of
        // cancelling.
        EXPECT_EQ(OtworzEdycje<TfrDmpEdc>(kDmp, p.edycja, id, &params, &wartosci, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }
}

}   // namespace
