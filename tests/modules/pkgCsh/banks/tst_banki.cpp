// SPDX-License-Identifier: GPL-3.0-or-later
// The banks: the list without the system banks, its columns, sort and footer; the edit form's
// titles and bindings; saving a new bank through the form, refused for an empty code.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "ufmBnkLst.h"
#include "ufrBnkEdc.h"
#include "uvynDbControls2.h"

#include <QLabel>
#include <QWidget>

using namespace csh_test;

namespace {

// Drives the bank list and the bank edit form through the host's registries in AppIF, with rows
// committed beforehand on the test's own connection and the results read back from BANKI. The edit
// form is modal, so a ModalDriver gets its steps before Edits.Val is called, and pending() at 0
// afterwards proves that the steps ran. Rows inserted here are not deleted, so the checks compare
// with counts taken from the table, not with fixed totals.
inline constexpr int kBnk = IDX("MI_BNK");

// Both %1 marks take the code, so the name follows from it: BNK-ZWYKLY is named Bank BNK-ZWYKLY.
// Returns the new row's key.
QString bank(const QString &kod, int systemowy)
{
    return vyn::test::wiersz("G_BNK_ID", QStringLiteral("BANKI"), QStringLiteral("KOD, NAZWA, SYSTEMOWY"),
                             QStringLiteral("'%1', 'Bank %1', %2").arg(kod).arg(systemowy));
}

// Takes the full grid column name, tvMain prefix included, unlike wierszeListy, which adds the
// prefix itself. Rows that are not data rows are skipped, so the size equals the number of banks
// shown.
QStringList wiersze(const TxfmListaBazowa &lista, const QString &kolumna)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, kolumna).toString();
    return w;
}

// A window of another type, or none, gives an empty title, so the caller's comparison fails
// instead of a null pointer being followed.
QString tytul(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    return forma ? forma->stxTytul->text() : QString();
}

// Returns a count and not a yes or no, because two banks may share a code and the save test
// expects exactly 2.
int ileBankow(const QString &kod)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM BANKI WHERE KOD = '%1'").arg(kod));
}

TEST_F(Csh, ListaBankowBezSystemowych)
{
    const QString zwykly = bank(QStringLiteral("BNK-ZWYKLY"), 0);
    const QString systemowy = bank(QStringLiteral("BNK-SYSTEMOWY"), 1);
    // Inserted last but first by code, so a list left in key order would fail the sort check
    // below.
    bank(QStringLiteral("BNK-A-PIERWSZY"), 0);
    TAppMapa params;
    QWidget rodzic;
    rodzic.resize(800, 400);
    auto *lista = qobject_cast<TfmBnkLst *>(AppIF->fmLista(kBnk, kBnk, kBnk, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    zrzutOkna(&rodzic, "csh_banki_lista");
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA BANKÓW · "));
    const QStringList ids = wiersze(*lista, QStringLiteral("tvMainID"));
    EXPECT_TRUE(ids.contains(zwykly));
    EXPECT_FALSE(ids.contains(systemowy));
    // SQL leaves a row with a null SYSTEMOWY out of this count, so the list has to leave such a
    // row out too.
    EXPECT_EQ(ids.size(), liczba(QStringLiteral("SELECT COUNT(*) FROM BANKI WHERE SYSTEMOWY <> 1")));
    QStringList kody = wiersze(*lista, QStringLiteral("tvMainKOD"));
    QStringList posortowane = kody;
    // QString compares by code unit, so the codes in the table must sort the same way under the
    // database's collation.
    std::sort(posortowane.begin(), posortowane.end());
    EXPECT_EQ(kody, posortowane);

    QStringList pola, widoczne;
    for (int k = 0; k < lista->tvMain->columnCount(); ++k) {
        pola << lista->tvMain->column(k).field;
        if (lista->tvMain->isColumnVisible(k))
            widoczne << lista->tvMain->column(k).field;
    }
    // ID and NAZWA2 are present but hidden: the row key is read from the hidden ID column above.
    EXPECT_EQ(pola, (QStringList{"ID", "KOD", "NAZWA", "NAZWA2", "KOD_POCZTOWY", "MIASTO", "ADRES"}));
    EXPECT_EQ(widoczne, (QStringList{"KOD", "NAZWA", "KOD_POCZTOWY", "MIASTO", "ADRES"}));
    ASSERT_EQ(lista->tvMain->footerSummaries().size(), 1u);
    EXPECT_EQ(lista->tvMain->footerSummaries()[0].format, QStringLiteral("# ##0 pozycji"));
    EXPECT_TRUE(lista->tvMain->footerSummaries()[0].column.endsWith(QStringLiteral("KOD")));
}

TEST_F(Csh, FormularzBankuTytulyIPola)
{
    const QString id = vyn::test::wiersz(
        "G_BNK_ID", QStringLiteral("BANKI"), QStringLiteral("KOD, NAZWA, NAZWA2, KOD_POCZTOWY, MIASTO, ADRES"),
        QStringLiteral("'BNK-EDYCJA', 'Bank', 'Oddział', '00-950', 'Warszawa', 'Polna 1'"));
    const struct
    {
        const char *nazwa;
        QString id;
        const char *tytul;
        QStringList wartosci;
    } przypadki[] = {
        {"an existing bank",
         id,
         " · EDYCJA BANKU · ",
         {"BNK-EDYCJA", "Bank", "Oddział", "00-950", "Warszawa", "Polna 1"}},
        {"a new bank", QStringLiteral("0"), " · NOWY BANK · ", {"", "", "", "", "", ""}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QString widziany;
        QStringList wartosci;
        int aktywne = 0;
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *okno) {
                auto *f = qobject_cast<TfrBnkEdc *>(okno);
                // A failed ASSERT leaves just this lambda; the title and values then stay empty
                // and the checks after the call fail as well.
                ASSERT_NE(f, nullptr);
                if (p.id != u"0")
                    zrzutOkna(f, "csh_bank_edycja");
                widziany = tytul(f);
                for (const char *pole : {"KOD", "NAZWA", "NAZWA2", "KOD_POCZTOWY", "MIASTO", "ADRES"})
                    wartosci << f->Kontrolki->GetValueFromControl(QLatin1String(pole));
                for (const char *nazwa : {"edKod", "edNazwa", "edNazwa2", "edKod_Pocztowy", "edMiasto", "edAdres"}) {
                    // A control that is missing counts as not enabled, so 6 means that the six
                    // were found and can be edited.
                    const auto *k = f->findChild<QWidget *>(QLatin1String(nazwa));
                    aktywne += k && k->isEnabled() ? 1 : 0;
                }
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosciMapa;
        // The call returns once btAnuluj has closed the form, which is why the driver's step
        // copies the values out while the form still exists. The second argument is true for an
        // existing bank; a new one goes with false and the key 0.
        AppIF->Edits.Val(kBnk)(kBnk, p.id != u"0", p.id, &params, &wartosciMapa, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(widziany, QString::fromUtf8(p.tytul));
        EXPECT_EQ(wartosci, p.wartosci);
        EXPECT_EQ(aktywne, 6);
    }
}

TEST_F(Csh, NowyBankZapisanyAlboOdrzucony)
{
    bank(QStringLiteral("BNK-TEN-SAM"), 0);
    const struct
    {
        const char *nazwa;
        QString kod;
        bool zapisany;
    } przypadki[] = {
        {"a code another bank has", QStringLiteral("BNK-TEN-SAM"), true},
        {"an empty code", QString(), false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM BANKI"));
        komunikaty.clear();
        ModalDriver kierowca;
        // For the empty code the field is left untouched, as a user would leave it.
        if (!p.kod.isEmpty())
            kierowca.type(QStringLiteral("edKod"), p.kod);
        kierowca.type(QStringLiteral("edNazwa"), QStringLiteral("Bank nowy"))
            .type(QStringLiteral("edKod_Pocztowy"), QStringLiteral("30-001"))
            .type(QStringLiteral("edMiasto"), QStringLiteral("Krakow"))
            .type(QStringLiteral("edAdres"), QStringLiteral("Dluga 5"))
            .press(QStringLiteral("btZatwierdz"));
        // A refused save keeps the form open, so Cancel has to follow or the modal call would not
        // return.
        if (!p.zapisany)
            kierowca.press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        const int wynik = AppIF->Edits.Val(kBnk)(kBnk, false, QStringLiteral("0"), &params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        if (p.zapisany) {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(komunikaty.count(), 0);
            // One row from the start of the test and one from the form: a repeated code is
            // accepted.
            EXPECT_EQ(ileBankow(p.kod), 2);
            // Keys come from a rising generator, so the highest one is the row just saved.
            // SYSTEMOWY was not typed in and must come out as 0.
            EXPECT_EQ(tekst(QStringLiteral("SELECT MIASTO || '|' || ADRES || '|' || KOD_POCZTOWY || '|' || SYSTEMOWY "
                                           "FROM BANKI WHERE ID = (SELECT MAX(ID) FROM BANKI)")),
                      QStringLiteral("Krakow|Dluga 5|30-001|0"));
        } else {
            EXPECT_LE(wynik, 0);
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_TRUE(komunikaty.texts()[0].contains(QStringLiteral("Kod"))) << komunikaty.texts()[0].toStdString();
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM BANKI")), przed);
        }
    }
}

}   // namespace
