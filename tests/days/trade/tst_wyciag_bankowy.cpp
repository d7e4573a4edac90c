// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's day: a bank account of the firm with its first report (numbered by its kind when the
// form is saved as it opens), the statement of the day imported into the report from the
// operations list, an imported line edited (it keeps its number), the receipt settling the
// buyer's receivable from the operation's own page, the settlement's date edited. The report's
// figures are the sums of the statement's lines. Run as the administrator, and with the buyer the
// salesperson's and the rest the accountant's.
#include "FinanseDnia.h"

#include "DzienPola.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "RoleHandlu.h"
#include "StatementWriter.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using finanse::dzis;
using finanse::kwota;

// The firm's account of the run.
QString rachunek(const dzien::Wykonanie &w)
{
    // The last digit follows the run: 7 when `w.role` is set, 6 otherwise, so the two kinds of run
    // never name the same account. The test takes the string once and gives it both to the
    // register and to the statement, which have to agree on it.
    return QStringLiteral("12 3456 7890 1234 5678 9012 345") + (w.role ? u'7' : u'6');
}

QString dzien(const QDate &d)
{
    // Gives the form 2025-03-09. The statement's lines are written with it, and step 5 compares it
    // as text with the date read from the database, so a change of format touches both.
    return d.toString(Qt::ISODate);
}

// Adds nothing to its base; a suite name of its own is what ties TEST_P to the instantiation at
// the end of the file.
class WyciagBankowy : public dzien::Wykonania
{};

TEST_P(WyciagBankowy, ImportOperacjeIRozliczenie)
{
    const dzien::Wykonanie &w = GetParam();
    const QString kRachunek = rachunek(w);
    const QString faktura = w.kod(QStringLiteral("FV/WB/1"));
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    // Taken before the first record is made, because the closing check of the history starts from
    // this point and is meant to cover every step.
    const QString historiaPrzed = finanse::ostatniaHistoria();
    kto.krok(handel::sprzedawca(), QStringLiteral("odbiorca"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("WB-ODBIORCA")), QStringLiteral("Odbiorca przelewem sp. z o.o."));
    ASSERT_FALSE(knt.isEmpty());
    kto.krok(handel::ksiegowy(), QStringLiteral("należność"));
    // The amount equals the statement's receipt, 1230,00, so in step 4 a single settlement brings
    // the receivable to exactly 0.00. Change one and the other must follow, with the report's
    // figures.
    const QString rzr = finanse::rozrachunek(knt,
                                             {{QStringLiteral("edDew_Kod"), faktura},
                                              {QStringLiteral("meWartosc"), 1230.0},
                                              {QStringLiteral("dtDew_Termin_Zaplaty"), dzis().addDays(7)}});
    ASSERT_FALSE(rzr.isEmpty());

    // Step 1: the bank account and its first report, saved as the form opens ("Auto").
    kto.krok(handel::ksiegowy(), QStringLiteral("1. rachunek"));
    const QString mbank = finanse::bank(w.kod(QStringLiteral("WB-MBANK")), QStringLiteral("mBank S.A."));
    ASSERT_FALSE(mbank.isEmpty());
    // Three of these values come back later: the account number in the statement, the series WB at
    // the end of the report's number, and the opening balance of 1000.00 as the base of the
    // closing 2184.50.
    const finanse::Rejestr bank = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("WB-BANK"))},
                                                    {QStringLiteral("edNazwa"), QStringLiteral("Rachunek bieżący")},
                                                    {QStringLiteral("rgRodzaj"), 1},
                                                    {QStringLiteral("edNr_Rachunku"), kRachunek},
                                                    {QStringLiteral("meSaldo_Bo"), 1000.0},
                                                    {QStringLiteral("edSeria"), QStringLiteral("WB")},
                                                    {QStringLiteral("cbOkres_Raportow"), 2}},
                                                   mbank);
    ASSERT_FALSE(bank.raport.isEmpty()) << "step 1: no report saved: " << qPrintable(komunikaty.texts().join(u'\n'));
    // The year closes two patterns: the report's number, such as RKB 3/2025/WB, and the fee's,
    // which begins with KW and ends with /2025. The running number is left open, so the test does
    // not depend on how many documents the database already holds.
    const QString rok = QString::number(dzis().year());
    // Numbered within the year by the built-in kind, the register's series appended.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^RKB [1-9][0-9]*/%1/WB$").arg(rok))
                    .match(finanse::wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {bank.raport}))
                    .hasMatch());

    // Step 2: the statement of the day, a receipt and the bank's fee, imported from the list.
    kto.krok(handel::ksiegowy(), QStringLiteral("2. import wyciągu"));
    // This one list is used up to the end: steps 3 to 5 select their line in it and press its
    // buttons, so it has to stay open between them.
    TxfmListaBazowa *lista = finanse::operacje(bank.id, bank.raport);
    ASSERT_NE(lista, nullptr);
    // The folder and the statement in it are deleted when this object goes out of scope, so it has
    // to live at least until the import has read the file.
    QTemporaryDir folder;
    finanse::DialogPliku plik(folder.filePath(QStringLiteral("wyciag.csv")));
    vyn::test::Wyciag wyciag;
    wyciag.rachunek = kRachunek;
    // Amounts are text with a decimal comma, and the sign tells money in from money out. The order
    // counts as well: the checks below expect the receipt as the first imported row and the fee as
    // the second.
    wyciag.linie = {vyn::test::Wyciag::Operacja(dzien(dzis()), dzien(dzis()), QStringLiteral("Zapłata za ") + faktura,
                                                QStringLiteral("1230,00")),
                    vyn::test::Wyciag::Operacja(dzien(dzis()), dzien(dzis()),
                                                QStringLiteral("Opłata za prowadzenie rachunku"),
                                                QStringLiteral("-45,50"))};
    ASSERT_TRUE(wyciag.Zapisz(plik.sciezka));
    // Cleared so that the comparison after the import sees its question alone. The answer is set
    // before the press because the question is asked while the press is still running.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbImport")));
    EXPECT_EQ(komunikaty.texts().join(u'\n'),
              QStringLiteral("Zostaną zaimportowane 2 pozycje wyciągu. Czy kontynuować?"));
    // Sorted by ID, the rows come in the order they were inserted, which is what lets row 0 be
    // read as the receipt and row 1 as the fee.
    const QStringList linie = dzien::wierszeZBazy(
        QStringLiteral("SELECT F.ID, D.KOD, F.KOD, CAST(F.KWOTA AS NUMERIC(18,2)) FROM FINANSE F JOIN DOKUMENTY D "
                       "ON D.ID = F.FK_DKM WHERE F.FK_RKB = ? ORDER BY F.ID"),
        {bank.raport});
    // It has to stop the test, not just report: the lines below index rows 0 and 1 directly.
    ASSERT_EQ(linie.size(), 2) << qPrintable(linie.join(u'\n'));
    // Cuts a row at " | ": in "17 | KP | KP 4/2025 | 1230.00" column 0 is the ID 17, 1 the kind, 2
    // the number and 3 the amount. A number containing that separator would shift the columns
    // after it.
    const auto kolumna = [&](int wiersz, int k) { return linie[wiersz].section(QStringLiteral(" | "), k, k); };
    const QString kp = kolumna(0, 0), kw = kolumna(1, 0), kodKp = kolumna(0, 2), kodKw = kolumna(1, 2);
    EXPECT_EQ(kolumna(0, 1) + u' ' + kolumna(0, 3), QStringLiteral("KP 1230.00"));
    // The statement's -45,50 is stored as a positive 45.50; that it was paid out is told by the
    // kind KW, and the amount is counted in OBROTY_MINUS.
    EXPECT_EQ(kolumna(1, 1) + u' ' + kolumna(1, 3), QStringLiteral("KW 45.50"));
    EXPECT_TRUE(kodKw.startsWith(QStringLiteral("KW ")) && kodKw.endsWith(u'/' + rok)) << qPrintable(kodKw);
    // The report's figures: 1000.00 + 1230.00 - 45.50.
    EXPECT_EQ(kwota(QStringLiteral("SELECT OBROTY_PLUS FROM RAPORTY_KB WHERE ID = ?"), {bank.raport}),
              QStringLiteral("1230.00"));
    EXPECT_EQ(kwota(QStringLiteral("SELECT OBROTY_MINUS FROM RAPORTY_KB WHERE ID = ?"), {bank.raport}),
              QStringLiteral("45.50"));
    EXPECT_EQ(kwota(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ?"), {bank.raport}),
              QStringLiteral("2184.50"));
    // The list was opened before the import and not reopened, so this and the row count also show
    // that it took in the new lines by itself.
    EXPECT_EQ(lista->findChild<QLabel *>(QStringLiteral("laSaldo"))->text(), QStringLiteral("SALDO: 2 184,50 PLN"));
    EXPECT_EQ(dzien::wiersze(lista).size(), 2);

    // Step 3: the fee's line edited keeps its number, and the next disbursement takes the next one.
    kto.krok(handel::ksiegowy(), QStringLiteral("3. edycja linii"));
    // The edit button works on the current row, so the fee's line is made current first; the check
    // after it keeps the test from editing the receipt by mistake.
    lista->Refresh(kw.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), kw);
    // Handlers are registered by the form's class name before the press, since the form opens
    // during it. `przebieg` then runs the press, and `nieodpowiedziane` must be 0 afterwards.
    // Steps 4 and 5 fill the same object again.
    dzien::Okna kroki;
    // Declared outside the handler because the form's label is read while the form is open and
    // checked after it. If the form never opened, the text stays empty and the check of the title
    // fails.
    QString tytul;
    kroki.krok(QStringLiteral("TfrFnnEdc"), [&](QWidget *o) {
        tytul = o->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
        dzien::wypelnij(o, {{QStringLiteral("edNumer_Obcy"), QStringLiteral("Opłata miesięczna za rachunek")}});
    });
    kroki.przebieg(QStringLiteral("wyciag_edycja"), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_TRUE(tytul.contains(QStringLiteral("EDYCJA DOKUMENTU"))) << "step 3: " << qPrintable(tytul);
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT KOD || ' | ' || NUMER_OBCY FROM FINANSE WHERE ID = ?"), {kw}),
              kodKw + QStringLiteral(" | Opłata miesięczna za rachunek"))
        << "step 3: the edited line was numbered again";
    // No number given up: the kind's highest number is still the line's.
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT IIF(MAX(F.NUMER) = (SELECT NUMER FROM FINANSE WHERE ID = ?), 1, 0) "
                                       "FROM FINANSE F WHERE F.FK_DKM = (SELECT FK_DKM FROM FINANSE WHERE ID = ?)"),
                        {kw, kw}),
        QStringLiteral("1"));

    // Step 4: the receipt settles the receivable from its own page "Rozliczenia".
    kto.krok(handel::ksiegowy(), QStringLiteral("4. rozliczenie"));
    lista->Refresh(kp.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), kp);
    // The windows are nested: the first handler is still running when its presses open the others.
    // Choosing the buyer opens TfmKntLst; sbDodaj opens TfmRzrKntLst and then TfrRzr2FnnEdc. The
    // steps are chained in that order, and the operation itself is approved last, once the
    // settlement has been added.
    kroki
        .krok(QStringLiteral("TfrFnnEdc"),
              [&](QWidget *o) {
                  // The statement named nobody: the buyer is chosen first.
                  ASSERT_TRUE(dzien::przyciskPola(o, "edFk_Knt"));
                  ASSERT_TRUE(dzien::strona(o, QStringLiteral("Rozliczenia")));
                  auto *rozliczenia = o->findChild<TxfmListaBazowa *>(QStringLiteral("fmRzr2FnnLst"));
                  ASSERT_NE(rozliczenia, nullptr);
                  ASSERT_TRUE(dzien::nacisnij(rozliczenia, QStringLiteral("sbDodaj")));
                  dzien::zdjecie(o, QStringLiteral("wyciag_rozliczenie"));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(knt))
        .krok(QStringLiteral("TfmRzrKntLst"), finanse::wybierz(rzr))
        .krok(QStringLiteral("TfrRzr2FnnEdc"), [](QWidget *o) {
            auto *kwotaRozliczenia = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwota"));
            // The form is expected to propose the amount itself; nothing is typed here. The
            // receipt and the receivable are both 1230.00, so the check does not tell which of
            // them it came from.
            EXPECT_DOUBLE_EQ(kwotaRozliczenia->value().toDouble(), 1230.0);
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
    kroki.przebieg(QStringLiteral("wyciag_rozliczenie"), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT CAST(DO_ZAPLATY AS NUMERIC(18,2)) || ' | ' || STATUS FROM "
                                             "V_ROZRACHUNKI WHERE ID = ?"),
                              {rzr}),
              QStringLiteral("0.00 | 1"))
        << "step 4: the receivable is not settled";
    // The receipt has now been through the editor too, and like the fee in step 3 it must keep the
    // number given at import.
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT KOD FROM FINANSE WHERE ID = ?"), {kp}), kodKp);

    // Step 5: the settlement's date moved to the day before is saved.
    kto.krok(handel::ksiegowy(), QStringLiteral("5. data rozliczenia"));
    // The pair of receipt and receivable identifies the settlement added in step 4. Its ID is
    // needed to make that row current in the list inside the operation's form.
    const QString rozliczenie = finanse::wiersz(
        QStringLiteral("SELECT ID FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ? AND FK_RZR = ?"), {kp, rzr});
    ASSERT_FALSE(rozliczenie.isEmpty());
    kroki
        .krok(QStringLiteral("TfrFnnEdc"),
              [&](QWidget *o) {
                  ASSERT_TRUE(dzien::strona(o, QStringLiteral("Rozliczenia")));
                  auto *rozliczenia = o->findChild<TxfmListaBazowa *>(QStringLiteral("fmRzr2FnnLst"));
                  ASSERT_NE(rozliczenia, nullptr);
                  rozliczenia->Refresh(rozliczenie.toInt());
                  // The settlement's form opens and is dealt with by the next handler within this
                  // press; only then is the operation approved.
                  ASSERT_TRUE(dzien::nacisnij(rozliczenia, QStringLiteral("sbEdytuj")));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfrRzr2FnnEdc"), [](QWidget *o) {
            auto *data = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtData_Wplaty"));
            // The pointer is tested first, so a missing field is reported as a failure instead of
            // being dereferenced.
            EXPECT_TRUE(data && data->isEnabled()) << "step 5: the date cannot be edited";
            // The statement's lines are dated today, so yesterday is a date that only this edit
            // can have put there.
            dzien::wypelnij(o, {{QStringLiteral("dtData_Wplaty"), dzis().addDays(-1)}});
        });
    // Leaves only this step's messages, which are printed if the date turns out not to be saved.
    komunikaty.clear();
    kroki.przebieg(QStringLiteral("wyciag_data_rozliczenia"),
                   [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT DATA_WPLATY FROM ROZRACHUNKI_2_FINANSE WHERE ID = ?"), {rozliczenie}),
        dzien(dzis().addDays(-1)))
        << "step 5: " << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// Makes one test for each element of `dzien::wykonania()`, named by `dzien::nazwaWykonania`. The
// records' codes go through `w.kod`, which is asked of the run's own parameter.
INSTANTIATE_TEST_SUITE_P(Jako, WyciagBankowy, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
