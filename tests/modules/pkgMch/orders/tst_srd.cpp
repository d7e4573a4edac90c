// SPDX-License-Identifier: GPL-3.0-or-later
// The service-order kinds (their logic, list and edit form) and the kind and cyclic dialogs of a new
// service order, driven offscreen through their controls as the registration stores them.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LogikaTestSupport.h"
#include "ufmSrdLst.h"
#include "ufrSrwTypDlg.h"
#include "uxfrDialog.h"
#include "uxfrEdycja.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include "Screenshots.h"

namespace {

using namespace logika_test;

// Where the pictures of the windows go when TARVO_SCREENSHOTS names a folder.
void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// Opens the dialog registered under the identifier and returns its result, which the tests below
// see as 1 when accepted and 0 when cancelled. The caller's map carries the values both in and
// out, while params is an empty map dropped on return. The driver's steps have to be queued before
// this call, because it comes back only with the dialog's result.
int dialog(int identyfikator, TAppMapa *wartosci)
{
    TAppMapa params;
    return AppIF->Dialogs.Val(identyfikator)(wartosci, &params, nullptr);
}

// Makes a step that clicks the option by its visible text. The lambda keeps the bare pointers, not
// copies, so both arguments must outlive the step; string literals do.
ModalDriver::Step zaznacz(const char *nazwa, const char *opcja)
{
    return [nazwa, opcja](QWidget *okno) {
        QWidget *grupa = ModalDriver::find(okno, QLatin1String(nazwa));
        ASSERT_NE(grupa, nullptr);
        // The text is compared as UTF-8 because labels such as "Przegląd" are not ASCII. A label
        // that matches no button ends in a failure, so a renamed option cannot pass as an
        // unchanged choice.
        for (QRadioButton *b : grupa->findChildren<QRadioButton *>())
            if (b->text() == QString::fromUtf8(opcja))
                return b->click();
        ADD_FAILURE() << "no option " << opcja;
    };
}

// The text of the checked option of a radio group; empty when none is checked.
QString zaznaczona(QWidget *okno, const char *nazwa)
{
    for (QRadioButton *b : ModalDriver::find(okno, QLatin1String(nazwa))->findChildren<QRadioButton *>())
        if (b->isChecked())
            return b->text();
    return QString();
}

// Saves one kind through the logic. Id "0" inserts a new kind and any other id saves over that
// one; the result is a positive id or a negative error code. The code is read as Latin-1, so keep
// it to ASCII.
int rodzaj(const char *kod, int typ, QString *pole = nullptr, const QString &id = QStringLiteral("0"))
{
    TAppMapa wiersz{{QStringLiteral("KOD"), QLatin1String(kod)}, {QStringLiteral("TYP"), QString::number(typ)}};
    QString p;
    // Both branches are lvalues, so the name of the refused field is written straight into the
    // caller's string, or into the scratch p when the caller passed none.
    const int wynik = logika(IDX("MI_SRD")).Zapisz(id != u"0", id, pole ? *pole : p, &wiersz, true, true);
    return wynik;
}

TEST_F(Logika, RodzajeZlecenKodUnikalnyWTypie)
{
    TLog &log = logika(IDX("MI_SRD"));
    EXPECT_EQ(log.ListaBledow(-301, QString()), QStringLiteral("Rodzaj o podanym kodzie już istnieje."));
    EXPECT_EQ(log.ListaBledow(-101, QString()), QString());

    const int naprawa = rodzaj("WYM-OLEJU", 0);
    ASSERT_GT(naprawa, 0);
    EXPECT_GT(rodzaj("WYM-OLEJU", 1), 0);                                      // the same code under another type
    EXPECT_GT(rodzaj("WYM-OLEJU", 0, nullptr, QString::number(naprawa)), 0);   // the kind keeps its own code
    // Drops earlier messages so that the count of 1 below belongs to the refused save alone.
    komunikaty.clear();
    QString pole;
    // Lower case on purpose: the code collides with WYM-OLEJU of type 0 although the letters
    // differ in case.
    EXPECT_EQ(rodzaj("wym-oleju", 0, &pole), -301);
    EXPECT_EQ(pole, QStringLiteral("KOD"));
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Rodzaj o podanym kodzie już istnieje."));
    // One row for type 0 and one for type 1; the save under the kind's own id changed its row and
    // did not add a third.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_RODZAJE WHERE KOD = 'WYM-OLEJU'")), 2);

    // Several kinds changed at once skip the check; an empty code is the table's to refuse.
    TAppMapa wiersz{{QStringLiteral("KOD"), QStringLiteral("WYM-OLEJU")}, {QStringLiteral("TYP"), QStringLiteral("0")}};
    // The map repeats a code and type already taken and has id 0, like a new kind, so a result of
    // 1 shows that the uniqueness check did not run.
    EXPECT_EQ(log.SprawdzPoprawnosc(QStringLiteral("0"), &wiersz, pole, false, true), 1);
    EXPECT_EQ(rodzaj("", 2, &pole), -102);
}

// Builds the list without a host window, so the start-up calls that a host would make are made
// here, in order, before the form is handed to the test.
std::unique_ptr<TfmSrdLst> lista(TAppMapa params)
{
    auto f = std::make_unique<TfmSrdLst>(IDX("MI_SRD"), IDX("MI_SRD"), &params, nullptr);
    f->Inicjalizuj();
    f->ChangeParams();
    f->AfterCreate();
    f->resize(700, 500);
    f->BeforeShow();
    f->OnShow();
    f->Refresh(0);
    return f;
}

// Reads the codes from the grid itself, so it sees what the list shows. Sorting keeps the
// comparisons independent of the row order.
QStringList kody(const TfmSrdLst &f)
{
    QStringList k;
    for (int r = 0; r < f.tvMain->rowCount(); ++r)
        k << f.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    k.sort();
    return k;
}

TEST_F(Logika, ListaRodzajowTytulTypuIDodawanieWTypie)
{
    // PRZ-A exists under types 4 and 3, so a list for type 4 that ignored its filter would show
    // the code twice.
    for (const auto &[kod, typ] : {std::pair{"PRZ-A", 4}, std::pair{"PRZ-B", 4}, std::pair{"PRZ-A", 3}})
        ASSERT_GT(rodzaj(kod, typ), 0);

    const struct
    {
        const char *typ;
        // When not empty, it is passed as _@TITLE and wins over the title of the type.
        const char *tytulWywolujacego;
        // Empty for type 7, which has no title of its own; then only TytulTypu is compared, with
        // an empty string.
        const char *tytul;
    } przypadki[] = {
        {"0", "", " · RODZAJE NAPRAW · "},
        {"1", "", " · RODZAJE PRZEGLĄDÓW · "},
        {"2", "", " · RODZAJE REMONTÓW · "},
        {"3", "", " · RODZAJE KONSERWACJI · "},
        {"4", "", " · RODZAJE PRZEZBROJEŃ · "},
        {"7", "", ""},
        {"4", " WYBIERZ RODZAJ ", " WYBIERZ RODZAJ "},
    };
    for (const auto &p : przypadki) {
        TAppMapa params{{QStringLiteral("TYP"), QLatin1String(p.typ)}};
        if (*p.tytulWywolujacego)
            params[QStringLiteral("_@TITLE")] = QLatin1String(p.tytulWywolujacego);
        auto f = lista(params);
        if (*p.tytul) {
            EXPECT_EQ(f->getTitle(), QString::fromUtf8(p.tytul)) << p.typ;
        }
        // TytulTypu knows nothing of the caller's title. In the last row the form shows " WYBIERZ
        // RODZAJ ", yet type 4 must still give its own title here.
        EXPECT_EQ(TfmSrdLst::TytulTypu(QString::fromLatin1(p.typ).toInt()),
                  *p.tytulWywolujacego ? QStringLiteral(" · RODZAJE PRZEZBROJEŃ · ") : QString::fromUtf8(p.tytul));
    }

    auto f = lista({{QStringLiteral("TYP"), QStringLiteral("4")}});
    EXPECT_EQ(kody(*f), QStringList({QStringLiteral("PRZ-A"), QStringLiteral("PRZ-B")}));
    obraz(f.get(), "rodzaje_zlecen");
    // A kind added from the list gets the list's type through the form's hidden field.
    driver
        .then([](QWidget *w) {
            EXPECT_EQ(qobject_cast<TxfrEdycja *>(w)->stxTytul->text(), QStringLiteral(" · NOWY RODZAJ · "));
        })
        .then(wpisz(QStringLiteral("edKod"), QStringLiteral("PRZ-C")))
        .then(wpisz(QStringLiteral("meOpis"), QStringLiteral("Zmiana formatu")))
        .press(QStringLiteral("btZatwierdz"));
    // Opens the edit form, which the steps queued above fill in and accept; the result is the new
    // kind's id.
    const int nowy = f->DodajRekord(nullptr, nullptr);
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT KOD || '|' || TYP || '|' || OPIS FROM SERWIS_RODZAJE WHERE ID = %1").arg(nowy))
            .toString(),
        QStringLiteral("PRZ-C|4|Zmiana formatu"));
    f->Refresh(nowy);
    EXPECT_EQ(kody(*f).size(), 3);

    // Without a type every kind is listed.
    EXPECT_GE(kody(*lista({})).size(), 4);
}

TEST_F(Logika, DialogTypuZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("TYP-DLG-1"));
    const int inna = obiekt(QStringLiteral("TYP-DLG-2"));

    // Naprawa comes in and is shown; choosing Przegląd gives 1, the report comes back as it came.
    TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                      {QStringLiteral("TYP"), QStringLiteral("0")},
                      {QStringLiteral("FK_SRW_SZG"), QStringLiteral("0")}};
    driver.then([](QWidget *w) {
        EXPECT_EQ(qobject_cast<TxfrDialog *>(w)->stxTytul->text(), QStringLiteral(" · NOWE ZLECENIE · "));
        EXPECT_EQ(zaznaczona(w, "rgTyp"), QStringLiteral("Naprawa"));
        EXPECT_EQ(w->width(), 410);
        obraz(w, "dialog_typu_zlecenia");
    });
    driver.then(zaznacz("rgTyp", "Przegląd")).press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(dialog(IDX("DI_SRW_TYP"), &wartosci), 1);
    EXPECT_EQ(driver.pending(), 0);
    // The whole map is compared, so a key added or lost by the dialog fails the test too.
    EXPECT_EQ(wartosci,
              (TAppMapa{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                        {QStringLiteral("TYP"), QStringLiteral("1")},
                        {QStringLiteral("FK_SRW_SZG"), QStringLiteral("0")}}));

    // Unchanged: what came in; a kind that did not come in is Przegląd.
    for (const char *typ : {"3", ""}) {
        TAppMapa w{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)}};
        if (*typ)
            w[QStringLiteral("TYP")] = QLatin1String(typ);
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(dialog(IDX("DI_SRW_TYP"), &w), 1);
        EXPECT_EQ(w[QStringLiteral("TYP")], *typ ? QLatin1String(typ) : QStringLiteral("1"));
        EXPECT_EQ(w[QStringLiteral("FK_SRW_MSZ")], QString::number(maszyna));
    }

    // The object's button chooses another; a cancelled choice keeps it; cancelling the dialog gives 0.
    wybierz(IDX("MI_MSZ"), {inna, {}});
    wybierz(IDX("MI_MSZ"), {0, {}});
    const auto przycisk = [](QWidget *w) { Q_EMIT qobject_cast<TfrSrwTypDlg *>(w)->beObiekt->buttonClicked(0); };
    driver.then(przycisk).press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(dialog(IDX("DI_SRW_TYP"), &wartosci), 1);
    EXPECT_EQ(wartosci[QStringLiteral("FK_SRW_MSZ")], QString::number(inna));
    TAppMapa okno = ostatnieParametry(IDX("MI_MSZ"));
    EXPECT_EQ(okno[QStringLiteral("_@NO_DETAILS")] + u'|' + okno[QStringLiteral("_@TITLE")],
              QStringLiteral("1|Wybierz obiekt"));
    driver.then(przycisk).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(dialog(IDX("DI_SRW_TYP"), &wartosci), 0);
    // One opening for each of the two dialogs, so the chooser also opened in the dialog that was
    // cancelled.
    EXPECT_EQ(otwarcia(IDX("MI_MSZ")), 2);
    EXPECT_EQ(driver.pending(), 0);
}

// The combo box sits inside the control named cbOkres. An unknown text gives index -1, which
// clears the choice, so a misspelt period shows up in the compared result.
ModalDriver::Step okres(const char *opis)
{
    return [opis](QWidget *okno) {
        auto *combo = ModalDriver::find(okno, QStringLiteral("cbOkres"))->findChild<QComboBox *>();
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(opis)));
    };
}

TEST_F(Logika, DialogZlecenCyklicznych)
{
    const struct
    {
        const char *ile;     // typed, "" leaves the field
        const char *okres;   // chosen, "" leaves it
        const char *wynik;   // ILE_ZLECEN|CO_ILE_OKRESOW|OKRES
    } przypadki[] = {
        {"", "", "1|1|4"},       {"", "Godzina", "1|1|1"},      {"", "Rok", "1|1|5"},
        {"0", "Dzień", "0|1|2"}, {"abc", "Tydzien", "abc|1|3"},
    };
    for (const auto &p : przypadki) {
        // OKRES is left out, so the 4 expected in the first row is the dialog's own initial
        // choice, the unit that LogSrw::Przesun moves by calendar months.
        TAppMapa wartosci{{QStringLiteral("ILE_ZLECEN"), QStringLiteral("1")},
                          {QStringLiteral("CO_ILE_OKRESOW"), QStringLiteral("1")}};
        driver.then([](QWidget *w) {
            EXPECT_EQ(qobject_cast<TxfrDialog *>(w)->stxTytul->text(),
                      QStringLiteral(" · CYKLICZNE GENEROWANIE ZLECEŃ · "));
            obraz(w, "dialog_zlecen_cyklicznych");
        });
        // An empty entry queues no step at all, so the field keeps the value it came in with.
        if (*p.ile)
            driver.then(wpisz(QStringLiteral("edIleZlecen"), QLatin1String(p.ile)));
        if (*p.okres)
            driver.then(okres(p.okres));
        driver.press(QStringLiteral("btZatwierdz"));
        // Even "0" and "abc" are accepted and handed back as typed; the order logic refuses such
        // numbers after the dialog closes.
        EXPECT_EQ(dialog(IDX("DI_SRW_CYKLICZNE"), &wartosci), 1) << p.wynik;
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(wartosci[QStringLiteral("ILE_ZLECEN")] + u'|' + wartosci[QStringLiteral("CO_ILE_OKRESOW")] + u'|'
                      + wartosci[QStringLiteral("OKRES")],
                  QLatin1String(p.wynik));
    }
    TAppMapa wartosci;
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(dialog(IDX("DI_SRW_CYKLICZNE"), &wartosci), 0);
}

}   // namespace
