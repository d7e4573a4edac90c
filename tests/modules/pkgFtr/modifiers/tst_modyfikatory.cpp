// SPDX-License-Identifier: GPL-3.0-or-later
// The price-list modifiers of a product feature: one per price list made by the database, the bulk
// update of the selected rows through the amount dialog (nothing selected, cancelled, confirmed,
// refused), the update slot's key list taken only as whole numbers, the edit form.

#include "EditorTypes.h"
#include "db/RowHeldElsewhere.h"
#include "Editors.h"
#include "FtrTestSupport.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uLogMcn.h"
#include "ufmMcnLst.h"
#include "ufrKwotaDlg.h"
#include "ufrMcnEdc.h"

#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QToolButton>
#include <memory>

using namespace ftr_test;

namespace {

// Checks the amounts that a product feature has on each price list: how the database creates them,
// how the list's bulk button and the update slot of the logic change them, and how the edit form
// saves one. Each test makes its own variant, sets known amounts over the test's connection, acts
// through the program and reads the amounts back. Dialog answers are queued before the click or
// call that opens the dialog. Price lists are not removed afterwards, so their number grows from
// test to test and is queried, never assumed.
const int kMcn = IDX("MI_MCN");

// A variant of a fresh base product with two price lists more than the built-in ones: its features
// row's key.
QString cechaZCennikami(const QString &nazwa)
{
    // The price lists are inserted before the variant, so they exist when its features row is
    // written.
    for (const char *cennik : {"-A", "-B"})
        wiersz("G_CNN_ID", QStringLiteral("CENNIKI"), QStringLiteral("FK_WLT, KOD"),
               QStringLiteral("1, '%1%2'").arg(nazwa, QLatin1String(cennik)));
    const QString cgr = grupa(nazwa);
    const QString baza = produkt(nazwa, cgr);
    // The key returned is that of the variant's product and of its features row alike, since
    // wariant() writes one ID into both tables.
    return wariant(baza, wartosc(cgr, QStringLiteral("V")), nazwa + QStringLiteral(" V"));
}

// Ordered by key and cast to two decimals, so that two readings can be compared as plain text.
QString kwoty(const QString &pcc)
{
    return tekst(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT CAST(KWOTA AS NUMERIC(18,2)) AS K FROM "
                                "MODYFIKATORY_CENNIKI WHERE FK_PCC = %1 ORDER BY ID)")
                     .arg(pcc));
}

// The amount goes into the statement as written, so it needs a decimal point, and it is set on all
// rows of the feature.
void ustawKwoty(const QString &pcc, const char *kwota)
{
    wykonaj(
        QStringLiteral("UPDATE MODYFIKATORY_CENNIKI SET KWOTA = %1 WHERE FK_PCC = %2").arg(QLatin1String(kwota), pcc));
}

// The list belongs to the derived fixture, so it is closed before the message recorder of the base
// is destroyed.
class Modyfikatory : public Ftr
{
protected:
    // The parameters name the foreign key column and its value. The reference returned holds until
    // the next call or the end of the test.
    TfmMcnLst &otworz(const QString &pcc) { return okno.otworz(kMcn, {{"_@FK_FIELD", "FK_PCC"}, {"_@FK_VALUE", pcc}}); }
    OtwartaLista<TfmMcnLst> okno;
};

TEST_F(Modyfikatory, KazdaCechaMaModyfikatorNaKazdymCenniku)
{
    const QString pcc = cechaZCennikami(QStringLiteral("MCN-CENNIKI"));
    // The total alone could match with one price list doubled and another missing; the distinct
    // count that follows rules this out.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1").arg(pcc)),
              liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(DISTINCT FK_CNN) FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1").arg(pcc)),
        liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")));
    // New amounts start at 0. A null amount would not be counted here, as comparing it with 0
    // gives no true result.
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1 AND KWOTA <> 0").arg(pcc)),
        0);
}

// The list's bulk button with the dialog answered by `odpowiedz` (null: no dialog may open).
void aktualizuj(TfmMcnLst &l, const char *odpowiedz)
{
    ModalDriver kierowca;
    if (odpowiedz) {
        kierowca.then([](QWidget *okno) { ASSERT_NE(qobject_cast<TfrKwotaDlg *>(okno), nullptr); })
            .press(QString::fromLatin1(odpowiedz));
    } else {
        // A dialog that opens against expectation is recorded as a failure and cancelled, so the
        // click below still returns.
        kierowca.then([](QWidget *) { ADD_FAILURE() << "a dialog opened"; }).press(QStringLiteral("btAnuluj"));
    }
    // The dialog is modal, so its steps have run by the time the click returns.
    l.sbAktualizuj->click();
    if (odpowiedz) {
        EXPECT_EQ(kierowca.pending(), 0);
    }
    // Removes the step that stays unused when no dialog was expected.
    kierowca.clear();
}

// The stages share the same rows and selection and must keep their order: each one starts from the
// amounts and the refresh count left by the one before.
TEST_F(Modyfikatory, AktualizacjaZaznaczonychPrzezDialogKwoty)
{
    const QString pcc = cechaZCennikami(QStringLiteral("MCN-ZBIORCZO"));
    // Differs from the dialog's preset 0, so that a confirmed update can be told from an untouched
    // row.
    ustawKwoty(pcc, "5");
    const QString piec = kwoty(pcc);
    TfmMcnLst &l = otworz(pcc);
    // Three rows get selected, so a fourth is needed to show that unselected ones keep their
    // amount.
    ASSERT_GE(l.tvMain->rowCount(), 4);
    EXPECT_EQ(l.sbAktualizuj->toolTip(),
              QStringLiteral("Aktualizacja wartości modyfikatora dla zaznaczonych rekordów"));
    EXPECT_TRUE(l.sbDodaj->isHidden());
    EXPECT_TRUE(l.sbKlonuj->isHidden());
    EXPECT_TRUE(l.sbUsun->isHidden());
    EXPECT_TRUE(l.tvMain->multiSelect());
    zrzutOkna(okno.host.get(), "ftr_lista_modyfikatorow");
    // Nothing selected: no dialog.
    l.tvMain->clearSelection();
    // Opening the list has already refreshed it, so later checks compare with this count and not
    // with zero.
    const int odswiezenia = l.RefreshCount;
    aktualizuj(l, nullptr);
    // Cancelled: nothing written, no refresh.
    for (int r = 0; r < 3; ++r)
        l.tvMain->selectRow(r, true);
    // Kept for the whole test: the database checks below use these keys, not the grid's current
    // selection.
    const QString wybrane = l.GetSelectedIdList(QStringLiteral("ID"));
    ASSERT_EQ(wybrane.split(u',').size(), 3);
    // The title's double click shows the selected keys.
    QTest::mouseDClick(l.stxTytul, Qt::LeftButton);
    ASSERT_FALSE(komunikaty.messages().isEmpty());
    EXPECT_EQ(komunikaty.lastText(), wybrane);
    EXPECT_EQ(komunikaty.messages().last().kind, vyn::rtl::MessageKind::Plain);
    // Empties the recorder, so that the message checks at the end cannot be met by the list of
    // keys just shown.
    komunikaty.clear();
    aktualizuj(l, "btAnuluj");
    EXPECT_EQ(kwoty(pcc), piec);
    EXPECT_EQ(l.RefreshCount, odswiezenia);
    // Confirmed with the preset 0: the three selected at 0, the others kept, the list refreshed.
    aktualizuj(l, "btZatwierdz");
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE ID IN (%1) AND KWOTA = 0").arg(wybrane)),
        3);
    // The rows outside the selection must still hold 5.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1 AND ID NOT IN (%2) "
                                    "AND KWOTA <> 5")
                         .arg(pcc, wybrane)),
              0);
    EXPECT_EQ(l.RefreshCount, odswiezenia + 1);
    // Refused by the database, another workstation holding the rows (their amount differs from the
    // preset, so that the update changes them): nothing written, the message as an error, -201, no
    // refresh.
    const QString trzymane = QStringLiteral("ID IN (%1)").arg(wybrane);
    // Done before the rows are held, since this update would run into the same hold.
    wykonaj(QStringLiteral("UPDATE MODYFIKATORY_CENNIKI SET KWOTA = 2 WHERE ") + trzymane);
    int odmowa = 0;
    {
        // Holds the rows until the end of this block; the amounts are read after the release.
        vyn::test::RowHeldElsewhere trzymany(QStringLiteral("MODYFIKATORY_CENNIKI"), trzymane);
        komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
        // The dialog opens only with rows selected, so this step also needs the selection to have
        // survived the refresh above.
        aktualizuj(l, "btZatwierdz");
        // The slot is called directly as well, because the button does not hand back its result.
        // The amount 1 again differs from the stored 2.
        TAppMapa params{{"ID_LIST", wybrane}, {"KWOTA", "1"}};
        TAppMapa wynik;
        odmowa = logika<LogMcn>(kMcn).Operacja(0, &params, nullptr, 0, &wynik);
    }
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KWOTA, ',') FROM (SELECT KWOTA FROM MODYFIKATORY_CENNIKI "
                                   "WHERE ID IN (%1) ORDER BY ID)")
                        .arg(wybrane)),
              QStringLiteral("2.0000,2.0000,2.0000"));
    EXPECT_EQ(odmowa, LogMcn::iAKTUALIZACJA);
    // Still the single refresh of the confirmed update.
    EXPECT_EQ(l.RefreshCount, odswiezenia + 1);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Aktualizacja rekordów nie powiodła się!")));
    ASSERT_FALSE(komunikaty.messages().isEmpty());
    EXPECT_EQ(komunikaty.messages().last().kind, vyn::rtl::MessageKind::Error);
}

// Each case starts from 3 and tries to write 7.5, so the rows at 7.5 afterwards are those the case
// changed. A list with anything but whole numbers between commas gives 0 and changes nothing;
// spaces around a number are accepted.
TEST_F(Modyfikatory, ListaKluczyTylkoZLiczbCalkowitych)
{
    const QString pcc = cechaZCennikami(QStringLiteral("MCN-KLUCZE"));
    ustawKwoty(pcc, "3");
    const QStringList klucze =
        tekst(QStringLiteral("SELECT LIST(ID, ',') FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1").arg(pcc)).split(u',');
    // The cases below use the first two keys.
    ASSERT_GE(klucze.size(), 2);
    const struct
    {
        QString lista;
        int wynik;   // 1: positive
        int zmienione;
    } przypadki[] = {
        {QString(), 0, 0},
        {QStringLiteral("   "), 0, 0},
        {klucze[0] + QStringLiteral(") OR (1=1"), 0, 0},
        {klucze[0] + QStringLiteral(",x"), 0, 0},
        {klucze[0] + QStringLiteral("\n") + klucze[1], 0, 0},   // a grid's list is comma-separated
        {klucze[0] + QStringLiteral(", ") + klucze[1], 1, 2},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.lista.toStdString());
        // Undoes the previous case, whose 7.5 would otherwise be counted again.
        ustawKwoty(pcc, "3");
        TAppMapa params{{"ID_LIST", p.lista}, {"KWOTA", vyn::rtl::FloatToStr(7.5)}};
        TAppMapa wynik;
        const int r = logika<LogMcn>(kMcn).Operacja(0, &params, nullptr, 0, &wynik);
        if (p.wynik > 0)
            EXPECT_GT(r, 0);
        else
            EXPECT_EQ(r, p.wynik);
        // Counts over the whole table, so a changed row of another feature would show too.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE KWOTA = 7.5")), p.zmienione);
    }
    ustawKwoty(pcc, "0");
    // A rejected list gives 0 without a message, unlike an update refused by the database.
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(logika<LogMcn>(kMcn).ListaBledow(-202, QString()), QString());
}

// Edits one row through its form; Edytuj gives a positive result once the form is confirmed.
TEST_F(Modyfikatory, FormaWartosciModyfikatora)
{
    const QString pcc = cechaZCennikami(QStringLiteral("MCN-FORMA"));
    const QString mcn = tekst(QStringLiteral("SELECT MIN(ID) FROM MODYFIKATORY_CENNIKI WHERE FK_PCC = %1").arg(pcc));
    ModalDriver kierowca;
    QString tytul, procent;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrMcnEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text().trimmed();
            // Without such a label the text stays empty and the check below fails, with no null
            // pointer read.
            if (auto *l = f->findChild<QLabel *>(QStringLiteral("laProcent")))
                procent = l->text();
            f->meKwota->setValue(12.5);
            zrzutOkna(f, "ftr_forma_modyfikatora_cennika");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_GT(logika<LogMcn>(kMcn).Edytuj(mcn.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA WARTOŚCI MODYFIKATORA ·"));
    EXPECT_EQ(procent, QStringLiteral("%"));
    // The expected text is 12.5 and not 12.50: a single number read this way loses its trailing
    // zero, while LIST in the bulk test keeps all decimals, as in 2.0000.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT CAST(KWOTA AS NUMERIC(18,2)) FROM MODYFIKATORY_CENNIKI WHERE ID = %1").arg(mcn)),
        QStringLiteral("12.5"));
}

}   // namespace
