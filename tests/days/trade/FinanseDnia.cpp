// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinanseDnia.h"
#include "OdmowaDnia.h"

#include "DzienPola.h"
#include "OknaOpis.h"
#include "RolaDnia.h"

#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynTable.h"
#include "ufrMain.h"
#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace finanse {

namespace {

// A form's step: the fields set, then saved; a form still open afterwards is noted.
dzien::Okna::Krok zapisz(dzien::Pola pola)
{
    // The step owns its copy of the fields, so it may run after zapisz() has returned. With no
    // fields it only saves what the form already holds, as rejestr() uses it.
    return [pola = std::move(pola)](QWidget *o) {
        dzien::wypelnij(o, pola);
        EXPECT_FALSE(o->isVisible()) << "the form was not saved: " << qPrintable(o->objectName());
    };
}

QString najwiekszy(const char *tabela)
{
    // COALESCE answers 0 for an empty table, so a later "ID > ?" still finds the first row ever
    // written. The table's name is joined into the text because SQL takes no parameter in its
    // place; callers give literals.
    return dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM ") + QLatin1String(tabela));
}

}   // namespace

namespace {

// Asks for each tab to be closed through the tab widget's own signal, last one first. The loop
// ends by count(), so it relies on the signal's handler having removed the tab by the time the
// emit returns.
void zamknijZakladki()
{
    QTabWidget *taby = dzien::okno().cxPageControl1;
    while (taby->count() > 0)
        Q_EMIT taby->tabCloseRequested(taby->count() - 1);
    // Events queued by the closing are delivered here, before the walk opens its first window.
    QCoreApplication::processEvents();
}

}   // namespace

DialogPliku::DialogPliku(QString plik) : sciezka(std::move(plik))
{
    // The function reads sciezka at each call, so a path changed while the object lives is the one
    // answered next. It holds this object's address, which is why the type cannot be copied. The
    // function replaced is kept for the destructor.
    stary = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &) { return sciezka; });
}

DialogPliku::~DialogPliku()
{
    // Two of these must end in the reverse order of their making, as nested scopes do, or the
    // older function would be put back too early.
    vyn::rtl::setFileDialogFunction(stary);
}

Stol::Stol()
{
    // Reaches for the main window without asking whether the program runs, so a Stol is made only
    // after the program has started.
    zamknijZakladki();
}

Stol::~Stol()
{
    // A walk may end with the program no longer running; then the main window is not touched.
    if (dzien::uruchomiony())
        zamknijZakladki();
}

QDate dzis()
{
    // The pointer is tested before the date is read; with no AppData, or with an invalid date in
    // it, the computer's own date is answered.
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

QString wiersz(const QString &sql, const QVariantList &parametry)
{
    // A query with no rows gives an empty text here, not a failure: value(0) answers a default for
    // an index outside the list.
    return dzien::wierszeZBazy(sql, parametry).value(0);
}

dzien::Okna::Krok kursZapisany(QString &zapisany, const QString &przed)
{
    // The result goes to the caller's variable by reference, so that variable must outlive the run
    // of the steps; the key is copied.
    return [&zapisany, przed](QWidget *o) {
        // Read through the program's own table: the header is not committed yet, and the second
        // attachment behind wiersz() would not see it.
        TvynTable *naglowki = AppIF->Tables.Val(IDX("MI_DEW"));
        // On a missing table the assertion leaves only this step: zapisany keeps its value and the
        // list is not cancelled.
        ASSERT_NE(naglowki, nullptr);
        // In SQL a NULL joined to a text makes the whole text NULL, so a header lacking one of the
        // four parts gives no partial line. The key is put into the text by arg(), so it has to be
        // a number, as the key helpers answer it.
        naglowki->SelectFieldWhere(
            zapisany,
            QStringLiteral("CAST(KWL_KURS AS NUMERIC(18,4)) || ' | ' || KWL_Z_DNIA || ' | ' || KWL_NUMER_TABELI || "
                           "' | ' || FK_WLT"),
            QStringLiteral(" WHERE ID = (SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE ID > %1)").arg(przed));
        dzien::nacisnij(o, QStringLiteral("btAnuluj"));
    };
}

QString kwota(const QString &sql, const QVariantList &parametry)
{
    // The amount goes through a double, so 1234.5 becomes "1234.50" with no thousands separator. A
    // result that is empty or not a number reads as "0.00", the same as a true zero.
    return QString::number(dzien::zBazy(sql, parametry).toDouble(), 'f', 2);
}

QString bank(const QString &kod, const QString &nazwa)
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Banki")});
    if (!l)
        return {};
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrBnkEdc"),
               zapisz({{QStringLiteral("edKod"), kod}, {QStringLiteral("edNazwa"), nazwa}}));
    // The button is pressed inside the run, so that the form it opens meets the step given above.
    kroki.przebieg(QStringLiteral("bank"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    // Found by the code and not by the highest key as in rejestr(), so the code given has to
    // belong to one bank only.
    return dzien::zBazy(QStringLiteral("SELECT ID FROM BANKI WHERE KOD = ?"), {kod});
}

Rejestr rejestr(const dzien::Pola &pola, const QString &bank)
{
    Rejestr r;
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")});
    if (!l)
        return r;
    // The highest key before the work marks what is new: with 7 here, the saved register is looked
    // for above 7. If nothing was saved, no older row is answered in its place.
    const QString przed = najwiekszy("RACHUNKI_BANKOWE");
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The answer is prepared before the run, because the question comes while the steps are
    // running. Yes is what brings the report's form of the last step.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Czy otworzyć raport kasowo-bankowy…?"
    dzien::Okna kroki;
    kroki
        .krok(QStringLiteral("TfrRbnEdc"),
              [&](QWidget *o) {
                  // Set without saving, as the form must stay open for the bank's button; the
                  // empty zapisz() below does the saving.
                  dzien::ustaw(o, pola);
                  // The button opens the bank list, answered by the TfmBnkLst step while this one
                  // is still running. Without a bank, as from kasa(), that step is not needed.
                  if (!bank.isEmpty())
                      dzien::przyciskPola(o, "edFk_Bnk");
                  zapisz({})(o);
              })
        .krok(QStringLiteral("TfmBnkLst"), wybierz(bank))
        .krok(QStringLiteral("TfrRkbEdc"), [](QWidget *o) {
            dzien::zdjecie(o, QStringLiteral("raport_nowy"));
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
            EXPECT_FALSE(o->isVisible()) << "the report was not saved";
        });
    kroki.przebieg(QStringLiteral("rejestr"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    // All the texts are compared as one, so a missing question and an additional message both fail
    // here.
    EXPECT_EQ(komunikaty.texts().join(u'\n'),
              QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"));
    r.id = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM RACHUNKI_BANKOWE WHERE ID > ?"), {przed});
    // Looked up by the new register's key, so reports of other registers cannot be taken for it.
    r.raport = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_KB WHERE FK_RBN = ?"), {r.id});
    return r;
}

Rejestr kasa(const QString &kod, const QString &nazwa, const QString &seria, std::optional<double> saldoBo)
{
    dzien::Pola pola{{QStringLiteral("edKod"), kod},
                     {QStringLiteral("edNazwa"), nazwa},
                     {QStringLiteral("rgRodzaj"), 0},
                     {QStringLiteral("edSeria"), seria},
                     {QStringLiteral("cbOkres_Raportow"), 0}};
    // An opening balance of 0 is typed like any other; only an absent one leaves the field as the
    // form proposes it.
    if (saldoBo)
        pola.emplace_back(QStringLiteral("meSaldo_Bo"), *saldoBo);
    return rejestr(pola);
}

bool dodajRozliczenie(QWidget *formularz)
{
    if (!dzien::strona(formularz, QStringLiteral("Rozliczenia")))
        return false;
    auto *rozliczenia = formularz->findChild<TxfmListaBazowa *>(QStringLiteral("fmRzr2FnnLst"));
    EXPECT_NE(rozliczenia, nullptr) << "no settlements list";
    // The expectation above does not stop the function, so the pointer is tested again before the
    // button is pressed.
    return rozliczenia && dzien::nacisnij(rozliczenia, QStringLiteral("sbDodaj"));
}

void pytanieOSaldzie(const MessageRecorder &komunikaty, const QString &raport, const QString &saldo)
{
    // It has to be an assertion: front() on an empty list is undefined. It ends this helper only,
    // and the caller's walk goes on.
    ASSERT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
    const vyn::rtl::MessageRequest &pytanie = komunikaty.messages().front();
    // The message names the report by its code while the caller holds its key.
    const QString kod = wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {raport});
    // The balance is compared as a beginning, so "-400" also accepts the decimals after it; what
    // stands between this part and "PLN)" is not checked.
    EXPECT_TRUE(pytanie.text.startsWith(QStringLiteral("Saldo dla raportu %1 jest ujemne!  (%2").arg(kod, saldo)))
        << qPrintable(pytanie.text);
    EXPECT_TRUE(pytanie.text.endsWith(QStringLiteral("PLN) Czy mimo to zapisać wypłatę?"))) << qPrintable(pytanie.text);
    EXPECT_EQ(pytanie.buttons, vyn::rtl::MessageButtons::YesNo);
    EXPECT_EQ(pytanie.defaultAnswer, vyn::rtl::MessageAnswer::No);
}

QString wartosc(TxfmListaBazowa *lista, const QString &klucz, const QString &kolumna)
{
    // A null list gives a null grid, which the loop's condition stops at once, so the answer is
    // empty.
    vyn::widgets::GridTableView *siatka = lista ? lista->tvMain : nullptr;
    for (int w = 0; siatka && w < siatka->rowCount(); ++w)
        if (siatka->isDataRow(w) && siatka->value(w, QStringLiteral("ID")).toString() == klucz)
            return siatka->value(w, kolumna).toString();
    return {};
}

QString obraz(TxfmListaBazowa *lista, const QStringList &kolumny)
{
    if (!lista)
        return {};
    QStringList czesci;
    vyn::widgets::GridTableView *siatka = lista->tvMain;
    for (int w = 0; w < siatka->rowCount(); ++w) {
        if (!siatka->isDataRow(w))
            continue;
        // The key leads each line, so two rows alike in the chosen columns still differ, and a
        // changed order of rows shows in the comparison.
        QStringList wiersz{siatka->value(w, QStringLiteral("ID")).toString()};
        for (const QString &k : kolumny)
            wiersz << siatka->value(w, k).toString();
        czesci << wiersz.join(QStringLiteral(" | "));
    }
    // The footer follows the rows, one line for each summary, so a total gone stale shows even
    // when the rows agree.
    for (int i = 0; i < int(siatka->footerSummaries().size()); ++i)
        czesci << siatka->footerText(i);
    return czesci.join(u'\n');
}

QString rozrachunek(const QString &kontrahent, const dzien::Pola &pola)
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Rozrachunki")});
    if (!l)
        return {};
    const QString przed = najwiekszy("ROZRACHUNKI");
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfmKntLst"), wybierz(kontrahent)).krok(QStringLiteral("TfrRzrEdc"), zapisz(pola));
    kroki.przebieg(QStringLiteral("rozrachunek"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    // As in rejestr(), only a key above the earlier highest one counts as the new row.
    return dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM ROZRACHUNKI WHERE ID > ?"), {przed});
}

void bezKasy()
{
    // otworz() answering null is the wanted result here.
    EXPECT_EQ(dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")}), nullptr)
        << "FINANSE › Rejestry K/B offered to " << qPrintable(dzien::zalogowany());
}

void bezSprzedazy(const QString &nazwa)
{
    EXPECT_EQ(dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")}), nullptr)
        << "Sprzedaż › Dokumenty offered to " << qPrintable(dzien::zalogowany());
    dzien::odmowaDodania({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")}, {QStringLiteral("KONTRAHENCI")},
                         nazwa);
}

TxfmListaBazowa *operacje(const QString &rejestr, const QString &raport)
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Finanse")});
    if (!l)
        return nullptr;
    // The register is chosen before the report, since a report belongs to one register.
    dzien::wybierzPozycje(l, "cbRejestr", rejestr);
    dzien::wybierzPozycje(l, "cbRaport", raport);
    return l;
}

QStringList historiaBezNazwy(const QString &po)
{
    // COALESCE is needed twice: a NULL code would match neither condition, and joined into the
    // line it would make the whole line NULL. A row without a code therefore ends in "[]".
    return dzien::wierszeZBazy(QStringLiteral("SELECT MI || ' ' || ID_REKORDU || ' ' || STATUS_ZMIANY || ' [' || "
                                              "COALESCE(KOD_REKORDU, '') || ']' FROM V_HISTORIA WHERE ID > ? AND "
                                              "(COALESCE(KOD_REKORDU, '') IN ('', '0') OR KOD_REKORDU STARTING WITH "
                                              "'~') ORDER BY ID"),
                               {po});
}

QString ostatniaHistoria()
{
    // An empty history gives 0, which historiaBezNazwy() takes as "from the first row".
    return wiersz(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM HISTORIA"));
}

}   // namespace finanse
