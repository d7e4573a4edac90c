// SPDX-License-Identifier: GPL-3.0-or-later
// A maintenance manager's failure report as the program shows it: CMMS › Zgłoszenia awarii, the
// list's own "Edytuj", F3 in "Awaria" opens the choice of the object's failures, the chosen one is
// shown and saved, read back from a second connection; keys typed into the field change nothing.
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include <QLineEdit>

namespace {

using namespace program;

// Draws the next value of a Firebird generator before the row exists, so a test can name the key
// in later inserts and compare it at the end. RDB$DATABASE holds exactly one row, so one call
// takes one value. The generator name becomes part of the statement text because an identifier
// cannot be bound as a value.
int nowyKlucz(const char *generator)
{
    return wartoscZBazy(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)))
        .toInt();
}

// A failure (an activity of kind 4) of the object.
int awaria(int obiekt, const QString &opis)
{
    // Two rows make a failure of the object: the activity and its link to the machine. The
    // description is placed between quotes as it stands, so a text with an apostrophe would end
    // the literal early.
    const int id = nowyKlucz("G_DZL_ID");
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ) VALUES (%1, 'AW-%1', '%2', 4)")
                .arg(id)
                .arg(opis));
    wykonaj(
        QStringLiteral("INSERT INTO MASZYNY_DZIALANIA (ID, FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (NEXT VALUE FOR G_MDZ_ID, "
                       "%1, %2)")
            .arg(obiekt)
            .arg(id));
    return id;
}

class SpacerZgloszenie : public Program
{};

TEST_F(SpacerZgloszenie, AwariaWybieranaKlawiszemF3)
{
    const int obiekt = nowyKlucz("G_MSZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO MASZYNY (ID, KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC) "
                       "VALUES (%1, 'PRASA-%1', 1, 1, 1)")
            .arg(obiekt));
    const int zglaszajacy = nowyKlucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'KOWALSKI-%1')").arg(zglaszajacy));
    // The report starts with the first failure and the walk chooses the second. The two keys
    // differ, so a save that wrote nothing would leave the first key and fail the last check.
    const int wyciek = awaria(obiekt, QStringLiteral("Wyciek oleju"));
    const int pas = awaria(obiekt, QStringLiteral("Pęknięty pas"));
    const int raport = nowyKlucz("G_SZG_ID");
    wykonaj(QStringLiteral("INSERT INTO SERWIS_ZGLOSZENIA (ID, DATA, FK_SZG_PRC, FK_SZG_MSZ, OPIS, FK_SZG_DZL) VALUES "
                           "(%1, TIMESTAMP '2026-03-02 07:15:00', %2, %3, 'Stuki w przekładni', %4)")
                .arg(raport)
                .arg(zglaszajacy)
                .arg(obiekt)
                .arg(wyciek));

    TfrMain &glowne = pokazane();
    ASSERT_TRUE(kliknij("nbrMaszyny2", "nbiSzg2"));
    QTabWidget *taby = glowne.cxPageControl1;
    ASSERT_GT(taby->count(), 0);
    // findChild looks only at descendants, so when the tab's page is itself the list the search
    // finds nothing and the cast of the page takes over.
    auto *lista = taby->currentWidget()->findChild<TxfmListaBazowa *>();
    if (!lista)
        lista = qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
    ASSERT_NE(lista, nullptr);
    // The edit button is pressed without naming a record, so the report has to be the list's
    // current row first; the assertion stops the test before another record is edited.
    lista->Refresh(raport);
    ASSERT_EQ(lista->BiezaceId(), raport);

    QString pokazana, poWpisaniu, poWyborze;
    QString wybor;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *pole = okno->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edFk_Szg_Dzl"));
        auto *linia = pole ? pole->findChild<QLineEdit *>() : nullptr;
        ASSERT_NE(linia, nullptr);
        pokazana = linia->text();
        linia->setFocus();
        // The cursor goes to the end with nothing selected, so a field that took typing would read
        // "Wyciek oleju w przekladni" instead of the unchanged text.
        linia->end(false);
        QTest::keyClicks(linia, QStringLiteral(" w przekladni"));
        poWpisaniu = linia->text();
        // The second answer runs while this one is still in progress: it has to choose and close
        // its window before the field is read again.
        QTest::keyClick(linia, Qt::Key_F3);   // the choice below
        QCoreApplication::processEvents();
        poWyborze = linia->text();
        zdjecie(okno, QStringLiteral("zgloszenie_po_wyborze_awarii"));
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    // The choice of the object's failures: the user goes to the other one and chooses it.
    odpowiedzi.then([&](QWidget *okno) {
        QCoreApplication::processEvents();
        TxfmListaBazowa *r = ramka(okno);
        ASSERT_NE(r, nullptr);
        wybor = r->getTitle();
        zdjecie(okno, QStringLiteral("zgloszenie_wybor_awarii"));
        r->Refresh(pas);
        EXPECT_EQ(r->BiezaceId(), pas);
        EXPECT_TRUE(nacisnij(okno, "btWybierz"));
    });
    lista->sbEdytuj->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(pokazana, QStringLiteral("Wyciek oleju"));
    EXPECT_EQ(poWpisaniu, pokazana) << "typed text is not taken";
    EXPECT_EQ(wybor, QStringLiteral(" WYBIERZ AWARIĘ "));
    EXPECT_EQ(poWyborze, QStringLiteral("Pęknięty pas"));
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(bledyLogu(), QStringList());
    // Another Firebird connection sees only committed rows, so finding the second failure here
    // proves that the form's save was committed and not just visible to the program's own
    // transaction.
    vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(drugie);
    EXPECT_EQ(drugie.selectValue(tr, QStringLiteral("SELECT FK_SZG_DZL FROM SERWIS_ZGLOSZENIA WHERE ID = ?"), {raport})
                  .toInt(),
              pas);
    tr.commit();
}

}   // namespace
