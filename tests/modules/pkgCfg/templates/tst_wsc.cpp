// SPDX-License-Identifier: GPL-3.0-or-later
// The print templates: the list of one report group (read-only without the right, nothing for a
// group that is no number), the editor's code check within the group, the one default of a group
// moved in one transaction, the sort sections built from the print's data sets and their buttons,
// and the two operations that store and read a chosen template's design; rows read back from a
// second connection.

#include "AppBaseTestSupport.h"
#include "CfgTestSupport.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "RepositoryDelegate.h"
#include "uAppDM.h"
#include "uLogWsc.h"
#include "uvynDbTechIBC.h"
#include "uvynFormularz.h"
#include "uxfrLista.h"
#include "ufmWscLst.h"
#include "ufrWscEdc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;
namespace w = vyn::widgets;

// Checks the print templates at three levels over the same WYDRUKI_SCHEMATY rows: the list of one
// group, the editor of one template, and the two operations that let a template be picked from the
// list. The fixtures rebuild groups 9801 and 9802 before each of their tests, so keys and default
// flags can be written out in the expectations. The editor is created directly and kept in
// `forma`, while the operations open a modal list whose answer is queued beforehand. User rights
// and the VYN flag are shared by the whole program, so they are set before a list or form is
// opened.
constexpr int kWsc = IDX("MI_WSC");
const QString kBlad201 = QStringLiteral("Pole 'Kod' musi mieć unikalną wartość.");
// One COLUMN=alias pair a line; the editor shows the alias and sorts by the column.
const QString kAliasy = QStringLiteral("-ID=ID\nNAZWA=Nazwa\nDATA=Data");

QString prawaSzablonow(bool zPrawem)
{
    // The right is appended to a comma-separated list, hence the leading comma.
    return vyn::test::PrawaLogiki() + (zPrawem ? QStringLiteral(",UPR_QVR_WSC") : QString());
}

void uzytkownikVyn(bool vyn)
{
    // The value stays in the shared user data after a test, so the fixtures put it back to 0 in
    // SetUp.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = vyn ? QStringLiteral("1") : QStringLiteral("0");
}

// Groups 9801 (a default, an own and an inactive template) and 9802 (its own default).
void szablonyTestowe()
{
    // Deletes by group and not by key, which also removes templates that a test has saved under
    // generated keys.
    wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE GRUPA IN (9801, 9802)"));
    // The only template here with a design, and the default of its group; the loading test and the
    // default flag tests both count on that.
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, NIEAKTYWNY, "
                           "SCHEMAT_XML) VALUES (98011, 'FAKTURA', 'Faktura', 9801, 1, 1, 0, '<report/>')"));
    // The flags are not given and DOMYSLNY reads back as 0; there is no design either, which the
    // loading test uses as its case without one.
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA) VALUES (98012, 'KOPIA', 9801)"));
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY) VALUES (98013, 'STARY', 9801, "
                           "1)"));
    // A default in a second group shows whether clearing flags stays within one group.
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, DOMYSLNY) VALUES (98021, 'INNA', 9802, 1)"));
}

// The default flags of the two groups as committed: "id:flag" in key order.
QString domyslne()
{
    // The rows are sorted in the inner query because LIST joins them as they arrive. After the
    // set-up the result is "98011:1 98012:0 98013:0 98021:1".
    return wartosc(QStringLiteral("SELECT LIST(ID || ':' || DOMYSLNY, ' ') FROM (SELECT ID, DOMYSLNY FROM "
                                  "WYDRUKI_SCHEMATY WHERE GRUPA IN (9801, 9802) ORDER BY ID)"));
}

class WscLista : public ListaCfg<TfmWscLst>
{
protected:
    WscLista() : ListaCfg(kWsc, {800, 400}) {}
    void SetUp() override
    {
        prawa(prawaSzablonow(true));
        uzytkownikVyn(false);
        szablonyTestowe();
    }

    QStringList kody() const
    {
        QStringList k;
        // Codes are gathered in the grid's order, so comparing them checks the sorting as well as
        // the filter.
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            k << lista->tvMain->value(r, QStringLiteral("KOD")).toString();
        return k;
    }
};

TEST_F(WscLista, SzablonyJednejGrupy)
{
    struct Przypadek
    {
        const char *co;
        TAppMapa parametry;
        QStringList kody;
        bool logowany;   // an ERROR line names the refused group
    };
    for (const Przypadek &p : {
             // NIEAKTYWNY as a parameter works against the column's meaning: "1" leaves the
             // inactive templates out, so STARY disappears. An empty value counts as not given and
             // shows all three.
             Przypadek{"a group", {{"GRUPA", "9801"}}, {"FAKTURA", "KOPIA", "STARY"}, false},
             Przypadek{"active only", {{"GRUPA", "9801"}, {"NIEAKTYWNY", "1"}}, {"FAKTURA", "KOPIA"}, false},
             Przypadek{
                 "an empty NIEAKTYWNY", {{"GRUPA", "9801"}, {"NIEAKTYWNY", ""}}, {"FAKTURA", "KOPIA", "STARY"}, false},
             Przypadek{"another group", {{"GRUPA", "9802"}}, {"INNA"}, false},
             Przypadek{"a condition smuggled in", {{"GRUPA", "9801) OR (1=1"}}, {}, true},
             Przypadek{"no group", {}, {}, true},
         }) {
        SCOPED_TRACE(p.co);
        // Marks the end of the log before the list opens, so lines from earlier cases do not
        // count.
        const qsizetype przed = logLineCount();
        otworz(p.parametry);
        EXPECT_EQ(kody(), p.kody);
        // No case passes this key, so the list has set it itself, for a refused group too.
        EXPECT_EQ(lista->Params->at(QStringLiteral("_@FORCE_TABLE")), QStringLiteral("1"));
        const QStringList linie = logLinesSince(przed);
        // An empty list alone would not show a refusal; a refused or missing group must also leave
        // exactly one line naming the class.
        EXPECT_EQ(linie.filter(QStringLiteral("TfmWscLst")).size(), p.logowany ? 1 : 0)
            << linie.join(u'\n').toStdString();
    }
}

TEST_F(WscLista, KolumnyIPrzyciskiWedlugPrawa)
{
    for (const bool zPrawem : {true, false}) {
        SCOPED_TRACE(zPrawem ? "with UPR_QVR_WSC" : "without UPR_QVR_WSC");
        // The rights are set before the list is opened, so that the buttons are laid out under
        // them.
        prawa(prawaSzablonow(zPrawem));
        TfmWscLst &l = otworz({{"GRUPA", "9801"}});
        // Adding and cloning are hidden even with the right; only editing and deleting depend on
        // it.
        EXPECT_TRUE(l.sbDodaj->isHidden());
        EXPECT_TRUE(l.sbKlonuj->isHidden());
        EXPECT_FALSE(l.miDodajRekord->isVisible());
        EXPECT_FALSE(l.miKlonujRekord->isVisible());
        // isHidden() tells the button's own state, whereas isVisible() would also be false when a
        // parent is not shown.
        EXPECT_EQ(!l.sbEdytuj->isHidden(), zPrawem);
        EXPECT_EQ(!l.sbUsun->isHidden(), zPrawem);
        EXPECT_EQ(l.miEdytujRekord->isVisible(), zPrawem);
    }
    // The loop ended without the right, so it is granted again for the column checks.
    prawa(prawaSzablonow(true));
    TfmWscLst &l = otworz({{"GRUPA", "9801"}});
    const auto widoczna = [&](const char *pole) {
        return l.tvMain->isColumnVisible(l.ZnajdzKolumne(QLatin1String(pole)));
    };
    EXPECT_FALSE(widoczna("ID"));
    for (const char *pole : {"KOD", "OPIS", "DOMYSLNY", "SYSTEMOWY", "NIEAKTYWNY"})
        EXPECT_TRUE(widoczna(pole)) << pole;
    // The flags by the data module's picture items.
    auto *tabela = qobject_cast<QTableView *>(l.tvMain->tableWidget());
    ASSERT_NE(tabela, nullptr);
    // Each flag column has a delegate of its own, tied to a named repository item: DOMYSLNY must
    // draw by "imDomyslny". A column without one gives null and stops the test.
    for (const auto &[pole, pozycja] : {std::pair{"DOMYSLNY", "imDomyslny"}, std::pair{"SYSTEMOWY", "imSystemowy"},
                                        std::pair{"NIEAKTYWNY", "imNieaktywny"}}) {
        auto *d =
            qobject_cast<w::RepositoryDelegate *>(tabela->itemDelegateForColumn(l.ZnajdzKolumne(QLatin1String(pole))));
        ASSERT_NE(d, nullptr) << pole;
        EXPECT_EQ(d->item()->name(), QLatin1String(pozycja));
    }
    zrzut(&host, "wsc_lista.png");
}

// The editor on a template, made as its opener makes it and shown (not modal).
class WscEdc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(prawaSzablonow(true));
        uzytkownikVyn(false);
        szablonyTestowe();
    }
    void TearDown() override
    {
        // The form holds pointers to wartosci_ and parametry_. Members are destroyed in reverse
        // order, which would end both maps before forma, so the form is released here.
        forma.reset();
        // Runs after the form is gone, so a message raised while closing counts too. A test that
        // provokes a message must clear it before it ends.
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }

    // Id "0" opens a new template, any other id edits the stored one. The reference returned lasts
    // until the next call, which destroys the form.
    TfrWscEdc &otworz(const QString &id, TAppMapa parametry = {}, TAppMapa wartosci = {})
    {
        // The old form must go before the maps it points to are overwritten.
        forma.reset();
        wartosci_ = std::move(wartosci);
        parametry_ = std::move(parametry);
        const bool edycja = id != QLatin1String("0");
        // The form gets the addresses of the member maps, not of the arguments, which end with
        // this call.
        forma = std::make_unique<TfrWscEdc>(kWsc, edycja, id, &wartosci_, &parametry_, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        // The code check asks for the application's focus widget, which exists only while a window
        // of the application is active.
        forma->activateWindow();
        QApplication::processEvents();
        return *forma;
    }
    // Calls the form's confirm handler directly and returns its result: the template's key after a
    // save, such as 98012, or LogWsc::iKOD_ZAJETY when the code is taken.
    int zatwierdz()
    {
        forma->btZatwierdzClick();
        QApplication::processEvents();
        return forma->JakiWynik();
    }
    static void kliknij(QWidget &f, const char *przycisk)
    {
        auto *b = f.findChild<QToolButton *>(QLatin1String(przycisk));
        // A failed ASSERT leaves only this helper; the calling test goes on and its own checks
        // then fail.
        ASSERT_NE(b, nullptr) << przycisk;
        b->click();
    }

    std::unique_ptr<TfrWscEdc> forma;
    TAppMapa wartosci_;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(WscEdc, KodUnikalnyWGrupie)
{
    struct Przypadek
    {
        const char *co;
        const char *id;   // "0" a new template of the group
        const char *grupa;
        const char *kod;
        bool przyjety;
    };
    for (const Przypadek &p : {
             Przypadek{"a new template, the code of another group's", "0", "9802", "FAKTURA", true},
             Przypadek{"a new template, a code taken in its group", "0", "9801", "FAKTURA", false},
             Przypadek{"in another letter case", "0", "9801", "faktura", false},
             Przypadek{"an existing template given a taken code", "98012", "9801", "FAKTURA", false},
             Przypadek{"a template keeping its own code", "98011", "9801", "FAKTURA", true},
         }) {
        SCOPED_TRACE(p.co);
        // An accepted case stores a row, so every case starts from fresh groups.
        szablonyTestowe();
        // Count and codes together reveal both an added row and a changed code.
        const QString przed = wartosc(QStringLiteral("SELECT COUNT(*) || '/' || LIST(KOD) FROM WYDRUKI_SCHEMATY "
                                                     "WHERE GRUPA IN (9801, 9802)"));
        // The group is passed with the initial values, not with the parameters, which stay empty
        // here.
        TfrWscEdc &f = otworz(QLatin1String(p.id), {}, {{"GRUPA", QLatin1String(p.grupa)}});
        f.edKod->changeValue(QLatin1String(p.kod));
        // Marks the row saved by this case. Template 98011 already has the code FAKTURA, so the
        // code alone would not prove that it was saved again.
        f.edOpis->changeValue(QStringLiteral("Sprawdzony"));
        const int wynik = zatwierdz();
        const QString zapisane = QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = %1 AND KOD = '%2' "
                                                "AND OPIS = 'Sprawdzony'")
                                     .arg(QLatin1String(p.grupa), QLatin1String(p.kod));
        if (p.przyjety) {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(wartosc(zapisane), QStringLiteral("1"));
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_EQ(wynik, LogWsc::iKOD_ZAJETY);
            EXPECT_EQ(komunikaty.texts(), QStringList{kBlad201});
            EXPECT_FALSE(f.isHidden());   // the form stays open
            QWidget *fokus = QApplication::focusWidget();
            // The focus may sit on a widget inside the editor, so a descendant of edKod counts as
            // well.
            EXPECT_TRUE(fokus && (fokus == f.edKod || f.edKod->isAncestorOf(fokus)));
            EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) || '/' || LIST(KOD) FROM WYDRUKI_SCHEMATY "
                                             "WHERE GRUPA IN (9801, 9802)")),
                      przed);
            EXPECT_EQ(wartosc(zapisane), QStringLiteral("0"));
        }
        // The next case counts messages from zero, and TearDown accepts none left over.
        komunikaty.clear();
    }
    // For -202 the list of errors has no text and gives an empty string.
    EXPECT_EQ(LogWsc().ListaBledow(-202, QString()), QString());
}

TEST_F(WscEdc, TytulyIPoleDomyslnegoZapisanego)
{
    struct Przypadek
    {
        const char *id;
        const char *tytul;
        bool zaznaczony, dostepny;
    };
    for (const Przypadek &p : {Przypadek{"98011", " · EDYCJA DEFINICJI SZABLONU WYDRUKU · ", true, false},
                               Przypadek{"98012", " · EDYCJA DEFINICJI SZABLONU WYDRUKU · ", false, true},
                               Przypadek{"0", " · NOWY SZABLON WYDRUKU · ", false, true}}) {
        SCOPED_TRACE(p.id);
        TfrWscEdc &f = otworz(QLatin1String(p.id), {}, {{"GRUPA", "9801"}});
        EXPECT_EQ(f.stxTytul->text(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(vyn::views::Zaznaczony(f.ckDomyslny), p.zaznaczony);
        // The stored default is ticked and locked, so its flag cannot simply be taken off; it
        // moves when another template of the group is made the default.
        EXPECT_EQ(f.ckDomyslny->isEnabled(), p.dostepny);
        EXPECT_TRUE(f.edGrupa->isHidden());
        // A stored template's sort orders change by the section buttons only.
        const bool edycja = *p.id != '0';
        for (w::EditorWidget *e : {f.edSortowanie, f.edSortowanieAliasy, f.edSortowanieDetail,
                                   f.edSortowanieDetailAliasy, f.edSortowanieDetail2, f.edSortowanieDetail2Aliasy})
            EXPECT_EQ(e->isEnabled(), !edycja) << e->objectName().toStdString();
        // The casts give the braced list a single element type, which the loop over it needs.
        for (w::EditorWidget *e : {static_cast<w::EditorWidget *>(f.edKod), static_cast<w::EditorWidget *>(f.edOpis),
                                   static_cast<w::EditorWidget *>(f.ckNieaktywny)})
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    }
}

TEST_F(WscEdc, NowyDomyslnyZdejmujeFlageInnychWGrupie)
{
    // A refused save leaves the former default as it was.
    TfrWscEdc &nowy = otworz(QStringLiteral("0"), {}, {{"GRUPA", "9801"}});
    // KOPIA is already the code of 98012 in this group, so the save is refused although the
    // default box is ticked.
    nowy.edKod->changeValue(QStringLiteral("KOPIA"));
    vyn::views::Zaznacz(nowy.ckDomyslny, true);
    // Announces the message before the save that raises it.
    komunikaty.expect(kBlad201);
    EXPECT_EQ(zatwierdz(), LogWsc::iKOD_ZAJETY);
    EXPECT_EQ(domyslne(), QStringLiteral("98011:1 98012:0 98013:0 98021:1"));
    komunikaty.clear();

    TfrWscEdc &f = otworz(QStringLiteral("98012"));
    vyn::views::Zaznacz(f.ckDomyslny, true);
    EXPECT_EQ(zatwierdz(), 98012);
    // 98011 has lost the flag to 98012, while 98021 in the other group keeps its own.
    EXPECT_EQ(domyslne(), QStringLiteral("98011:0 98012:1 98013:0 98021:1"));

    // A new default of the group.
    TfrWscEdc &n = otworz(QStringLiteral("0"), {}, {{"GRUPA", "9801"}});
    n.edKod->changeValue(QStringLiteral("NOWY"));
    vyn::views::Zaznacz(n.ckDomyslny, true);
    const int id = zatwierdz();
    ASSERT_GT(id, 0);
    // LIST joins every default of the group, so a second one would show as an extra key beside the
    // new one.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID, ' ') FROM WYDRUKI_SCHEMATY WHERE GRUPA = 9801 AND DOMYSLNY = 1")),
              QString::number(id));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT DOMYSLNY FROM WYDRUKI_SCHEMATY WHERE ID = 98021")), QStringLiteral("1"));
}

TEST_F(WscEdc, FlagiDomyslnegoWTransakcjiWolajacego)
{
    // In the caller's transaction the save and the cleared flag go together: nothing shows before
    // the commit, a rollback takes both back.
    auto *logika = dynamic_cast<LogWsc *>(AppIF->Logs.Val(kWsc));
    ASSERT_NE(logika, nullptr);
    for (const bool zatwierdzona : {false, true}) {
        SCOPED_TRACE(zatwierdzona ? "committed" : "rolled back");
        szablonyTestowe();
        // This connection object belongs to the test, which opens, ends and deletes it itself.
        TvynDbTechIBC *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
        ASSERT_NE(dbt, nullptr);
        ASSERT_GT(logika->Transakcja(true, false, dbt), 0);
        TAppMapa w{{"DOMYSLNY", "1"}};
        QString pole;
        // The save is handed in as a callback and its result, 98012, comes back. The other flags
        // are cleared within the same call, and so within the caller's transaction.
        EXPECT_EQ(
            logika->JedenDomyslny([&] { return logika->Zapisz(true, QStringLiteral("98012"), pole, &w, true, true); }),
            98012);
        // Read from outside the transaction, so 98011 must still be the default at this point.
        EXPECT_EQ(domyslne(), QStringLiteral("98011:1 98012:0 98013:0 98021:1"));
        // The first argument ends the transaction, the second chooses commit or rollback. It has
        // to end before the connection object is deleted.
        logika->Transakcja(false, zatwierdzona, dbt);
        AppDM->DeleteDbT(dbt);
        EXPECT_EQ(domyslne(),
                  zatwierdzona ? QStringLiteral("98011:0 98012:1 98013:0 98021:1")
                               : QStringLiteral("98011:1 98012:0 98013:0 98021:1"));
    }
}

TEST_F(WscEdc, SekcjeZbiorowDanych)
{
    struct Przypadek
    {
        const char *co;
        TAppMapa parametry;
        bool glowna, detal, detal2;
    };
    for (const Przypadek &p : {
             // A section appears when its data set has a name. Aliases without a name do not show
             // the master section, and DETAIL2_DS_NAME shows the second detail even with no
             // aliases.
             Przypadek{"no data sets", {}, false, false, false},
             Przypadek{"the master", {{"DS_NAME", "dsMain"}, {"FIELD_ALIASES", kAliasy}}, true, false, false},
             Przypadek{"the first detail only",
                       {{"DETAIL_DS_NAME", "dsPozycje"}, {"DETAIL_FIELD_ALIASES", kAliasy}},
                       false,
                       true,
                       false},
             Przypadek{"aliases without a name",
                       {{"FIELD_ALIASES", kAliasy}, {"DETAIL2_DS_NAME", "dsDwa"}},
                       false,
                       false,
                       true},
         }) {
        SCOPED_TRACE(p.co);
        TfrWscEdc &f = otworz(QStringLiteral("98012"), p.parametry);
        const auto widoczna = [&](const char *grupa) {
            return w::LayoutGroup::isItemVisible(&f, QLatin1String(grupa));
        };
        EXPECT_EQ(widoczna("lcgSortowanie"), p.glowna);
        EXPECT_EQ(widoczna("lcgSortowanieDetail"), p.detal);
        EXPECT_EQ(widoczna("lcgSortowanieDetail2"), p.detal2);
    }
    TfrWscEdc &f = otworz(QStringLiteral("98012"), {{"DS_NAME", "dsMain"}, {"FIELD_ALIASES", kAliasy}});
    auto *grupa = f.findChild<w::LayoutGroup *>(QStringLiteral("lcgSortowanie"));
    ASSERT_NE(grupa, nullptr);
    EXPECT_EQ(grupa->caption(), QStringLiteral(" Sortowanie danych z gałęzi: dsMain"));
    QStringList pozycje;
    for (int i = 0; i < f.cbDSFields->count(); ++i)
        pozycje << f.cbDSFields->itemText(i);
    EXPECT_EQ(pozycje, (QStringList{"Nazwa", "Data"}));   // "-ID=ID" is not offered
    // The map leads from the alias shown back to the column; the pair left out of the box is
    // missing here too.
    EXPECT_EQ(f.Aliasy1, (TfrWscEdc::TAliasy{{"Data", "DATA"}, {"Nazwa", "NAZWA"}}));
    EXPECT_FALSE(f.cbDSFields->isEditable());

    // There are three sections, so 4 only produces a message carrying the number asked for.
    f.ControlsDep(4);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 4!")});
    komunikaty.clear();
}

TEST_F(WscEdc, SortowanieZAliasowZapisane)
{
    // With VYN at 1 the column fields are visible beside the alias fields, so the screenshots show
    // both.
    uzytkownikVyn(true);
    TfrWscEdc &f = otworz(QStringLiteral("98012"),
                          {{"DS_NAME", "dsMain"},
                           {"FIELD_ALIASES", kAliasy},
                           {"DETAIL_DS_NAME", "dsPozycje"},
                           {"DETAIL_FIELD_ALIASES", QStringLiteral("ILOSC=Ilość")}});
    zrzut(&f, "wsc_edycja_dwie_sekcje.png");
    // Each button appends the chosen alias to both fields of its section. Nazwa ascending gives
    // "Nazwa (+)" and "NAZWA"; Data descending adds ", Data (-)" and ", DATA DESC".
    f.cbDSFields->setCurrentText(QStringLiteral("Nazwa"));
    kliknij(f, "sbDodajSortowanie");
    f.cbDSFields->setCurrentText(QStringLiteral("Data"));
    kliknij(f, "sbSortowanieDesc");
    // No alias is chosen first: the detail's box has a single entry, Ilość, and that one is taken.
    kliknij(f, "sbSortowanieDetailDesc");
    EXPECT_EQ(f.edSortowanieAliasy->value().toString(), QStringLiteral("Nazwa (+), Data (-)"));
    EXPECT_EQ(f.edSortowanie->value().toString(), QStringLiteral("NAZWA, DATA DESC"));
    EXPECT_EQ(f.edSortowanieDetailAliasy->value().toString(), QStringLiteral("Ilość (-)"));
    EXPECT_EQ(f.edSortowanieDetail->value().toString(), QStringLiteral("ILOSC DESC"));
    // The second detail was given no data set, so nothing may reach its field.
    EXPECT_EQ(f.edSortowanieDetail2->value().toString(), QString());
    zrzut(&f, "wsc_edycja_posortowana.png");
    EXPECT_EQ(zatwierdz(), 98012);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SORTOWANIE_ALIASY || '|' || SORTOWANIE || '|' || "
                                     "SORTOWANIE_DETAIL_ALIASY || '|' || SORTOWANIE_DETAIL FROM WYDRUKI_SCHEMATY "
                                     "WHERE ID = 98012")),
              QStringLiteral("Nazwa (+), Data (-)|NAZWA, DATA DESC|Ilość (-)|ILOSC DESC"));

    // "Wyczyść" of the master section empties its two edits only.
    TfrWscEdc &g = otworz(QStringLiteral("98012"),
                          {{"DS_NAME", "dsMain"},
                           {"FIELD_ALIASES", kAliasy},
                           {"DETAIL_DS_NAME", "dsPozycje"},
                           {"DETAIL_FIELD_ALIASES", QStringLiteral("ILOSC=Ilość")}});
    // This is a new form, so the value has come from the stored row.
    EXPECT_EQ(g.edSortowanie->value().toString(), QStringLiteral("NAZWA, DATA DESC"));
    // The clear buttons of the two sections have different name prefixes, and the lookup goes by
    // the exact name.
    kliknij(g, "btSortowanieCzysc");
    EXPECT_EQ(g.edSortowanie->value().toString(), QString());
    EXPECT_EQ(g.edSortowanieAliasy->value().toString(), QString());
    EXPECT_EQ(g.edSortowanieDetail->value().toString(), QStringLiteral("ILOSC DESC"));
    kliknij(g, "sbSortowanieDetailCzysc");
    EXPECT_EQ(g.edSortowanieDetailAliasy->value().toString(), QString());
    EXPECT_EQ(zatwierdz(), 98012);
    // A cleared field may be stored as NULL, and joining NULL would make the whole result NULL;
    // COALESCE leaves just the separator.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(SORTOWANIE, '') || '|' || COALESCE(SORTOWANIE_DETAIL_ALIASY, '') "
                                     "FROM WYDRUKI_SCHEMATY WHERE ID = 98012")),
              QStringLiteral("|"));
}

TEST_F(WscEdc, AliasSpozaMapyDajePustePole)
{
    TfrWscEdc &f = otworz(QStringLiteral("98012"), {{"DS_NAME", "dsMain"}, {"FIELD_ALIASES", kAliasy}});
    // A box of its own, offering an alias that Aliasy1 does not know.
    QComboBox inny;
    inny.addItem(QStringLiteral("Kwota"));
    // The first call writes "Kwota (+)" but finds no column to go with it. The second takes Nazwa,
    // the first entry of the form's box, and adds a separator to both texts, so the columns read
    // ", NAZWA".
    TfrWscEdc::Sortuj(f.edSortowanieAliasy, f.edSortowanie, false, f.Aliasy1, &inny);
    TfrWscEdc::Sortuj(f.edSortowanieAliasy, f.edSortowanie, false, f.Aliasy1, f.cbDSFields);
    EXPECT_EQ(f.edSortowanieAliasy->value().toString(), QStringLiteral("Kwota (+), Nazwa (+)"));
    EXPECT_EQ(f.edSortowanie->value().toString(), QStringLiteral(", NAZWA"));
}

TEST_F(WscEdc, PolaSortowaniaTylkoDlaVyn)
{
    // All three data sets are named, so every section is shown and a hidden field can only be due
    // to the VYN flag.
    const TAppMapa zbiory{{"DS_NAME", "dsMain"},
                          {"FIELD_ALIASES", kAliasy},
                          {"DETAIL_DS_NAME", "dsPozycje"},
                          {"DETAIL2_DS_NAME", "dsDwa"}};
    for (const bool vyn : {false, true}) {
        SCOPED_TRACE(vyn ? "VYN 1" : "VYN 0");
        uzytkownikVyn(vyn);
        TfrWscEdc &f = otworz(QStringLiteral("98012"), zbiory);
        // The layout item around an edit carries the edit's name after "lci"; the item's
        // visibility is what the flag changes.
        for (const char *pole : {"edSortowanie", "edSortowanieDetail", "edSortowanieDetail2"})
            EXPECT_EQ(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lci") + QLatin1String(pole)), vyn) << pole;
        // The alias fields stay visible for everyone, so the chosen order can still be read
        // without the column names.
        for (const char *pole : {"edSortowanieAliasy", "edSortowanieDetailAliasy", "edSortowanieDetail2Aliasy"})
            EXPECT_TRUE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lci") + QLatin1String(pole))) << pole;
    }
}

// The two operations over the real list of the group, a template chosen (or not) there.
class WscOperacje : public WscEdc
{
protected:
    // Runs the slot with the list's choice answered: the template `id` chosen, or the list closed.
    int operacja(int slot, int id, TAppMapa params, TAppMapa &wynik)
    {
        // The operation does not return until its list window is closed, so the answer is queued
        // before it starts.
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            auto *okno = qobject_cast<TxfrLista *>(o);
            ASSERT_NE(okno, nullptr);
            // The window is only a frame; the list with the templates is the active frame inside
            // it.
            TxfmListaBazowa *l = okno->RamkaAktywna;
            ASSERT_NE(l, nullptr);
            // The group given to the operation must reach the list, otherwise templates of other
            // groups could be picked.
            EXPECT_EQ(l->Params->at(QStringLiteral("GRUPA")), QStringLiteral("9801"));
            // Id 0 stands for closing the list without a choice.
            if (id == 0) {
                okno->findChild<QAbstractButton *>(QStringLiteral("btAnuluj"))->click();
                return;
            }
            l->Refresh(id);
            // The choose button takes the current row, so the list must really stand on `id`
            // before it is pressed.
            ASSERT_EQ(l->BiezaceId(), id);
            auto *wybierz = okno->findChild<QAbstractButton *>(QStringLiteral("btWybierz"));
            ASSERT_NE(wybierz, nullptr);
            wybierz->click();
        });
        // `params` is this helper's own copy, so the operation cannot change the caller's map;
        // results go into `wynik`.
        const int r = TLog::OperacjaObiektu(kWsc, slot, &params, nullptr, 0, &wynik);
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        return r;
    }
};

TEST_F(WscOperacje, SaveAsZapisujeProjektWybranego)
{
    TAppMapa wynik;
    const qsizetype przed = logLineCount();
    EXPECT_EQ(operacja(LogWsc::iSAVE_AS, 98012,
                       {{"GRUPA", "9801"}, {"XMLDATA", "<report>nowy</report>"}, {"XMLDATA2", "<drugi/>"}}, wynik),
              98012);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE ID = 98012")),
              QStringLiteral("<report>nowy</report>"));
    // Only XMLDATA goes into SCHEMAT_XML; the second design is mentioned in a single log line.
    EXPECT_EQ(logLinesSince(przed).filter(QStringLiteral("XMLDATA2")).size(), 1);

    // Closing the list gives -1. The design text differs from the first one, so finding it in no
    // row of the table proves that nothing was written.
    EXPECT_EQ(operacja(LogWsc::iSAVE_AS, 0, {{"GRUPA", "9801"}, {"XMLDATA", "<report>inny</report>"}}, wynik), -1);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE SCHEMAT_XML = '<report>inny</report>'")),
        QStringLiteral("0"));
}

TEST_F(WscOperacje, LoadXmlDataCzytaProjektWybranego)
{
    struct Przypadek
    {
        const char *co;
        int wybrany;
        int wynik;
        const char *xml;
    };
    // No choice gives 0 here, unlike -1 when saving; -1 now means that the chosen template has no
    // design.
    for (const Przypadek &p :
         {Przypadek{"a template with its design", 98011, 98011, "<report/>"},
          Przypadek{"a template without a design", 98012, -1, ""}, Przypadek{"no choice", 0, 0, ""}}) {
        SCOPED_TRACE(p.co);
        // A fresh map for each case, so a design read earlier cannot pass for this one's.
        TAppMapa wynik;
        EXPECT_EQ(operacja(LogWsc::iLOAD_XML_DATA, p.wybrany, {{"GRUPA", "9801"}}, wynik), p.wynik);
        EXPECT_EQ(AppLog::vynValue(&wynik, QStringLiteral("XMLDATA")), QLatin1String(p.xml));
    }
}

TEST(WscKlucze, NoweKluczeZGeneratora)
{
    // This test has no fixture, so it starts the application itself.
    aplikacja();
    LogWsc wsc;
    const int a = wsc.NewPKValue().toInt();
    EXPECT_GT(a, 0);
    // Two calls in a row give neighbouring keys, as long as nothing else draws from the generator
    // between them.
    EXPECT_EQ(wsc.NewPKValue().toInt(), a + 1);
}

}   // namespace
