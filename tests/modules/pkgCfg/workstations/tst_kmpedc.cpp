// SPDX-License-Identifier: GPL-3.0-or-later
// The workstation editor as its opener runs it (modal, answered through the replaceable dialog
// function): a new workstation's defaults and what its save writes, the type switching the trade
// and production tabs, the rules between the production boxes, the label-printing choice, the id
// combos' first items, the folder button and the fiscal printer's connection test through a test
// driver.

#include "CfgTestSupport.h"
#include "DialogExec.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FolderChooser.h"
#include "LayoutGroup.h"
#include "FiscalPrinter.h"
#include "FiscalPrinterSimulator.h"
#include "uKmpDrukarkaFiskalna.h"
#include "ufrKmpEdc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include <gtest/gtest.h>

namespace kmpedc_test {

using namespace cfg_test;
namespace w = vyn::widgets;
using vyn::views::Zaznaczony;

// The key under which the editor's opener stands in AppIF->Edits; otworz() looks it up there and
// also passes it to the opener as its first argument.
constexpr int kKmp = IDX("MI_KMP");
// The tests' SQL repeats this id as the literal 9111, so a change here has to be made in those
// strings too, usun() included. The two printer tests insert the same id with type 1, as a trade
// workstation.
constexpr int kWiersz = 9111;   // a production workstation
// A newly saved workstation gets an id the test cannot know beforehand, so usun() finds it by this
// code. A test that saved a new row under a different code would leave it in the database.
const QString kKod = QStringLiteral("KMP_EDC_NOWY");

// A click on the box: its value changed as the user's click changes it.
void kliknij(w::CheckBoxEdit *ck)
{
    const w::EditProperties &p = ck->item()->properties();
    // The new value is one of the box's own pair, so the call toggles: a ticked box gets
    // valueUnchecked, any other state gets valueChecked. Two clicks in a row therefore bring the
    // box back, while whatever the first click cleared elsewhere may stay cleared.
    ck->changeValue(Zaznaczony(ck) ? p.valueUnchecked : p.valueChecked);
}

// Null when the id combo is missing, its control is not a ComboBoxEdit or the inner widget is not
// a QComboBox. The tests dereference the result without a check, so a changed control type ends in
// a crash and not in a failed expectation.
QComboBox *combo(TvynComboBoxId2 *id)
{
    auto *c = id ? qobject_cast<w::ComboBoxEdit *>(id->ControlPointer()) : nullptr;
    return c ? qobject_cast<QComboBox *>(c->inputWidget()) : nullptr;
}

// Takes the edit itself, which must not be null. If the inner widget is not a QComboBox the answer
// is an empty string, which the callers' comparisons with a concrete text then report.
QString tekst(w::ComboBoxEdit *c)
{
    auto *q = qobject_cast<QComboBox *>(c->inputWidget());
    return q ? q->currentText() : QString();
}

// The driver of the tests: records what it is given, answers Connect with `odpowiedz`.
struct SterownikTestowy : TSterownikFiskalny
{
    // The list is held by reference because the program creates and destroys the driver itself;
    // what it recorded has to outlive it in the test's own list.
    SterownikTestowy(int odpowiedz, QStringList &zapis) : odpowiedz(odpowiedz), zapis(zapis) {}
    // Port and speed make one entry, such as "COM3/R_19200". With Connect adding its own entry,
    // the list also shows that the port was set before the connection was tried.
    void SetPort(const QString &port, const QString &predkosc) override { zapis << port + u'/' + predkosc; }
    int Connect() override
    {
        zapis << QStringLiteral("Connect");
        return odpowiedz;
    }
    int odpowiedz;
    QStringList &zapis;
};

// Runs the modal editor without a user. otworz() stores a step and calls the registered opener;
// the opener's dialog call lands in the function installed by SetUp, which shows the form and runs
// the step on it; the form's result then travels back through the opener. The dialog function and
// the driver factory are global, so TearDown puts both back.
class KmpEdc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_ADM_KNF"));
        // Cleaning before the test as well as after it removes rows left by an interrupted run,
        // which would otherwise collide with the fixed ids inserted below.
        usun();
        poprzedni = vyn::rtl::setDialogExecFunction([this](QDialog &okno) {
            // Set before the step runs, so a dialog that closes without setting a result of its
            // own counts as cancelled.
            okno.setResult(QDialog::Rejected);
            okno.show();
            // Lets the pending show and layout events run, so the step meets the form in its
            // displayed state.
            QApplication::processEvents();
            // Another kind of dialog gets no step and is rejected below. The step is then silently
            // skipped, which is why some tests keep a flag proving that it ran.
            if (auto *f = dynamic_cast<TfrKmpEdc *>(&okno); f && krok)
                krok(*f);
            // A step that never confirms, or whose save was refused, leaves the form open.
            // Rejecting it here ends the modal call; a confirmed form is already hidden and keeps
            // its accepted result.
            if (okno.isVisible())
                okno.reject();
            return okno.result();
        });
        // Installs an empty factory and keeps the one that was there. The printer test needs the
        // kept one again for its last part, and TearDown restores it in any case.
        fabryka = UstawFabrykeSterownikaFiskalnego({});
    }
    void TearDown() override
    {
        vyn::rtl::setDialogExecFunction(std::move(poprzedni));
        UstawFabrykeSterownikaFiskalnego(std::move(fabryka));
        usun();
    }
    // Workstations go first, since their FK_GPD and FK_RBN can hold the ids of the work centre and
    // the registers deleted after them.
    static void usun()
    {
        wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = 9111 OR KOD = '") + kKod + u'\'');
        wykonaj(QStringLiteral("DELETE FROM GNIAZDA_PRODUKCYJNE WHERE ID = 9401"));
        wykonaj(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID IN (9402, 9403)"));
    }
    // A production workstation with every production box ticked, printing the last stage's label.
    static void wierszProdukcyjny(const char *zgodnosc = "0, 0, 0")
    {
        // The argument supplies the last three values in column order: ZGODNOSC_PRACOWNIKA,
        // ZGODNOSC_GNIAZDA, NIEZGODNOSC_GRUP_PRACOWNIKOW. The default "0, 0, 0" leaves these three
        // off; "1, 1, 1" turns them on for the test of their dependencies.
        wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, TYP_STANOWISKA, LOGOWANIE_PRACOWNIKA, "
                               "CZYTNIK_AUTOMATYCZNIE, WYLOGOWANIE_AUTOMATYCZNE, AUTOODSWIEZANIE, ZABLOKUJ_ZMIANE_GPR, "
                               "ZABLOKUJ_ZMIANE_GPD, ZGODNOSC_GNIAZDA_BEZ_LOGOWANIA, TRYB_ZMIANY_ETAPU, "
                               "DRUKUJ_AUTOMATYCZNIE, DRUKARKA_DOMYSLNA, ZGODNOSC_PRACOWNIKA, ZGODNOSC_GNIAZDA, "
                               "NIEZGODNOSC_GRUP_PRACOWNIKOW) VALUES (9111, 'HALA', 2, 1, 1, 1, 30, 1, 1, 1, 2, 1, "
                               "'Zebra', ")
                + QLatin1String(zgodnosc) + u')');
    }
    // Opens the editor as its opener does; the step runs on the shown form. The opener's result.
    int otworz(bool edycja, const QString &id, std::function<void(TfrKmpEdc &)> k, TAppMapa wartosci = {})
    {
        // The step reaches the form through this member because the opener's signature has no
        // place for it; the dialog function reads it from the fixture.
        krok = std::move(k);
        TAppMapa params;
        // Edit false with id "0" opens a new record, edit true an existing one. The two maps are
        // locals passed by address, which holds because the call returns only after the modal form
        // has ended. A confirmed form yields the row's id.
        const int wynik = AppIF->Edits.Val(kKmp)(kKmp, edycja, id, &params, &wartosci, nullptr);
        // The step captures the test's locals by reference, so it must not stay behind for a
        // dialog opened later.
        krok = nullptr;
        return wynik;
    }
    static QString kolumna(const char *nazwa, const QString &warunek = QStringLiteral("ID = 9111"))
    {
        // The name is pasted in as an SQL expression, so "COUNT(*)" works as well as a column. The
        // condition is appended after arg() has run, so a percent sign in it is not taken for a
        // placeholder.
        return wartosc(QStringLiteral("SELECT %1 FROM KOMPUTERY WHERE ").arg(QLatin1String(nazwa)) + warunek);
    }
    static bool widoczna(const QWidget &f, const char *nazwa)
    {
        // Asks the layout by the item's name, because a tab or group hidden there is a layout item
        // and not necessarily a widget of its own.
        return w::LayoutGroup::isItemVisible(&f, QLatin1String(nazwa));
    }

    std::function<void(TfrKmpEdc &)> krok;
    vyn::rtl::DialogExecFunction poprzedni;
    TFabrykaSterownikaFiskalnego fabryka;
    // Messages pile up here until clear(). Tests compare the whole list, so one unexpected message
    // fails the comparison, and each expected one is cleared before the next check.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(KmpEdc, NowyRekordDomyslneIZapis)
{
    // Without this flag the test could pass on an editor that never opened, as the expectations
    // inside the step would simply not run.
    bool sprawdzony = false;
    const int id = otworz(false, QStringLiteral("0"), [&](TfrKmpEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · REJESTRACJA STANOWISKA KOMPUTEROWEGO · "));
        EXPECT_TRUE(f.edKod->text().isEmpty());
        EXPECT_EQ(f.rgTyp_Stanowiska->value().toInt(), 0);
        // Automatic backups on ("Zawsze"); a local database's folder is the default one, none proposed.
        EXPECT_EQ(f.rgKopie_Automatyczne->value().toInt(), 0);
        EXPECT_TRUE(f.edSciezka_Kopii_Zapasowych->text().isEmpty());
        EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(&f, QStringLiteral("lciKatalogSerwera")));
        EXPECT_EQ(tekst(f.cbPort_Name), QStringLiteral("COM1"));
        // Shown in bits per second, stored by its code.
        EXPECT_EQ(tekst(f.cbBaud_Rate), QStringLiteral("9600"));
        // The visible text and the stored code are separate: the item reads "9600" while its data,
        // the value that reaches BAUD_RATE, is "R_9600".
        EXPECT_EQ(qobject_cast<QComboBox *>(f.cbBaud_Rate->inputWidget())->currentData(), QStringLiteral("R_9600"));
        EXPECT_TRUE(Zaznaczony(f.ckSprzedaz));
        // Employee login's default is ticked; the hidden production tab clears it, as the hidden
        // trade tab clears the fiscal printer.
        EXPECT_FALSE(Zaznaczony(f.ckLogowanie_Pracownika));
        EXPECT_FALSE(Zaznaczony(f.ckDrukarka_Fiskalna));
        EXPECT_TRUE(widoczna(f, "lcgSzczegoly"));
        EXPECT_FALSE(widoczna(f, "lcgHandlowe"));
        EXPECT_FALSE(widoczna(f, "lcgProdukcyjne"));
        // The list's column of automatic backups and their folder are set here.
        EXPECT_TRUE(widoczna(f, "lcgKopie"));
        EXPECT_TRUE(widoczna(f, "lciKopie_Automatyczne"));
        EXPECT_FALSE(widoczna(f, "lcgNiezalogowany"));
        EXPECT_FALSE(widoczna(f, "lciTryb_Zmiany_Etapu"));
        // The id combos' first items.
        EXPECT_EQ(combo(f.cbFk_Gpd)->itemText(0), QStringLiteral("WSZYSTKIE"));
        EXPECT_EQ(combo(f.cbFk_Rbn)->itemText(0), QStringLiteral("DOMYŚLNY UŻYTKOWNIKA"));
        EXPECT_EQ(combo(f.cbFk_Gpd)->currentText(), QStringLiteral("WSZYSTKIE"));
        EXPECT_EQ(combo(f.cbFk_Rbn)->currentText(), QStringLiteral("DOMYŚLNY UŻYTKOWNIKA"));
        // An empty "Kod" is refused; the form stays open.
        f.btZatwierdzClick();
        // A result below 1 means the form has not been accepted; together with the visibility
        // check it shows that the refusal did not close the form.
        EXPECT_LT(f.JakiWynik(), 1);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
        komunikaty.clear();
        f.edKod->setText(kKod);
        f.btZatwierdzClick();
        sprawdzony = true;
    });
    ASSERT_TRUE(sprawdzony);
    const QString warunek = QStringLiteral("KOD = '") + kKod + u'\'';
    // The opener must return the key of the row it has just inserted. The id is not known in
    // advance, so the row is looked up by its code.
    EXPECT_EQ(QString::number(id), kolumna("ID", warunek));
    // Read back from the database, not from the form. The empty text for FK_GPD stands for NULL,
    // while the other id combo stores 0 for its first item.
    const std::pair<const char *, const char *> zapisane[] = {
        {"UZT_ID", "0"},         {"TYP_STANOWISKA", "0"}, {"KOPIE_AUTOMATYCZNE", "0"},   {"PORT_NAME", "COM1"},
        {"BAUD_RATE", "R_9600"}, {"SPRZEDAZ", "1"},       {"LOGOWANIE_PRACOWNIKA", "0"}, {"DRUKARKA_FISKALNA", "0"},
        {"FK_RBN", "0"},         {"FK_GPD", ""},          {"DRUKUJ_AUTOMATYCZNIE", "0"}, {"AUTOODSWIEZANIE", "0"},
    };
    for (const auto &[nazwa, oczekiwana] : zapisane) {
        EXPECT_EQ(kolumna(nazwa, warunek), QString::fromUtf8(oczekiwana)) << nazwa;
    }
    // kolumna() returns text, in which a NULL cannot be told from an empty value, so the NULL is
    // checked in SQL.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY WHERE FK_GPD IS NULL AND ") + warunek),
              QStringLiteral("1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// Two computers never share a code: the code of another workstation is refused in Polish, the
// form stays open and nothing is saved.
TEST_F(KmpEdc, KodInnegoStanowiskaOdrzucony)
{
    // Supplies the row that already owns the code 'HALA'.
    wierszProdukcyjny();
    bool sprawdzony = false;
    otworz(false, QStringLiteral("0"), [&](TfrKmpEdc &f) {
        f.edKod->setText(QStringLiteral("HALA"));
        f.btZatwierdzClick();
        EXPECT_LT(f.JakiWynik(), 1);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Rekord o takiej wartości pola „Kod” już istnieje.")});
        komunikaty.clear();
        f.edKod->setText(kKod);
        // The same form is confirmed again with a free code, so a refusal must leave it usable.
        f.btZatwierdzClick();
        sprawdzony = true;
    });
    ASSERT_TRUE(sprawdzony);
    // Still one 'HALA' row, the one inserted above; the next line expects exactly one row from the
    // second, accepted attempt.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY WHERE KOD = 'HALA'")), QStringLiteral("1"));
    EXPECT_EQ(kolumna("COUNT(*)", QStringLiteral("KOD = '%1'").arg(kKod)), QStringLiteral("1"));
}

// The registration of a new computer hands its proposal as the record's values.
TEST_F(KmpEdc, RejestracjaPokazujePropozycjeStanowiska)
{
    const TAppMapa propozycja{{QStringLiteral("KOD"), kKod},
                              {QStringLiteral("NAZWA_KOMPUTERA"), QStringLiteral("biuro-7")}};
    // Still a new record, edit false with id "0"; the proposal only fills the fields and the row
    // is written when the form is confirmed.
    const int id = otworz(
        false, QStringLiteral("0"),
        [&](TfrKmpEdc &f) {
            EXPECT_EQ(f.edKod->text(), kKod);
            EXPECT_EQ(f.findChild<w::TextEdit *>(QStringLiteral("edNazwa_Komputera"))->text(),
                      QStringLiteral("biuro-7"));
            f.btZatwierdzClick();
        },
        propozycja);
    EXPECT_GT(id, 0);
    EXPECT_EQ(kolumna("NAZWA_KOMPUTERA", QStringLiteral("ID = ") + QString::number(id)), QStringLiteral("biuro-7"));
}

TEST_F(KmpEdc, TypStanowiskaPokazujeZakladkiICzysciProdukcyjne)
{
    wierszProdukcyjny();
    const int wynik = otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA STANOWISKA KOMPUTEROWEGO · "));
        EXPECT_TRUE(widoczna(f, "lcgProdukcyjne"));
        EXPECT_FALSE(widoczna(f, "lcgHandlowe"));
        // The stored values as loaded: refresh every 30 s, the last stage's label.
        EXPECT_TRUE(Zaznaczony(f.ckAutoodswiezanie));
        EXPECT_TRUE(f.meAutoodswiezanie->isEnabled());
        EXPECT_TRUE(Zaznaczony(f.ckDrukuj_Automatycznie_Ostatni));
        EXPECT_FALSE(Zaznaczony(f.ckDrukuj_Automatycznie_Biezacy));
        EXPECT_TRUE(f.cbFk_Kmp_Wsc->ControlPointer()->isEnabled());
        EXPECT_TRUE(Zaznaczony(f.ckLogowanie_Pracownika));
        // Disabled because employee login is ticked in the loaded row; ZaleznosciPolProdukcyjnych
        // covers the opposite state.
        EXPECT_FALSE(f.ckCzytnik_Po_Zalogowaniu->isEnabled());
        EXPECT_TRUE(Zaznaczony(f.ckWylogowanie_Automatyczne));
        EXPECT_TRUE(Zaznaczony(f.ckZgodnosc_Gniazda_Bez_Logowania));
        EXPECT_EQ(f.rgTryb_Zmiany_Etapu->value().toInt(), 2);
        EXPECT_EQ(tekst(f.cbDrukarka_Domyslna), QStringLiteral("Zebra")) << "a printer this computer lacks stays";
        // Index 2 is the production tab even though the trade tab, index 1, is hidden here: hidden
        // tabs keep their place in the numbering. Events are processed so that the screenshot
        // shows the new tab.
        f.lcgZakladki->setItemIndex(2);
        QApplication::processEvents();
        zrzut(&f, "kmp_edc_produkcyjne.png");
        f.lcgZakladki->setItemIndex(0);
        QApplication::processEvents();
        zrzut(&f, "kmp_edc_szczegoly.png");

        // "Standardowe": both tabs gone, the production boxes cleared and mode 0; back to
        // "Produkcyjne" does not restore them.
        f.rgTyp_Stanowiska->changeValue(0);
        EXPECT_FALSE(widoczna(f, "lcgProdukcyjne"));
        f.rgTyp_Stanowiska->changeValue(2);
        EXPECT_TRUE(widoczna(f, "lcgProdukcyjne"));
        // These boxes were stored as ticked and loaded so. Finding them empty after 2, 0, 2 shows
        // that leaving the production type clears the values and does not merely hide them.
        for (w::CheckBoxEdit *ck : {f.ckLogowanie_Pracownika, f.ckCzytnik_Automatycznie, f.ckWylogowanie_Automatyczne,
                                    f.ckAutoodswiezanie, f.ckZablokuj_Zmiane_Gpr, f.ckZablokuj_Zmiane_Gpd}) {
            EXPECT_FALSE(Zaznaczony(ck)) << ck->objectName().toStdString();
        }
        EXPECT_EQ(f.rgTyp_Stanowiska->value().toInt(), 2);
        EXPECT_EQ(f.rgTryb_Zmiany_Etapu->value().toInt(), 0);
        // "Handlowe" shows the trade tab only.
        f.rgTyp_Stanowiska->changeValue(1);
        EXPECT_TRUE(widoczna(f, "lcgHandlowe"));
        EXPECT_FALSE(widoczna(f, "lcgProdukcyjne"));
        f.rgTyp_Stanowiska->changeValue(2);
        f.btZatwierdzClick();
    });
    EXPECT_EQ(wynik, kWiersz);
    // The type ends at 2 as it began, so the zeros come from the detour through the other types.
    // Not everything is reset: the label choice stays 1 and ZGODNOSC_GNIAZDA_BEZ_LOGOWANIA stays
    // 1, while TRYB_ZMIANY_ETAPU falls from 2 to 0.
    const std::pair<const char *, const char *> zapisane[] = {
        {"TYP_STANOWISKA", "2"},
        {"LOGOWANIE_PRACOWNIKA", "0"},
        {"CZYTNIK_AUTOMATYCZNIE", "0"},
        {"WYLOGOWANIE_AUTOMATYCZNE", "0"},
        {"ZABLOKUJ_ZMIANE_GPR", "0"},
        {"ZABLOKUJ_ZMIANE_GPD", "0"},
        {"TRYB_ZMIANY_ETAPU", "0"},
        {"DRUKUJ_AUTOMATYCZNIE", "1"},
        {"UZT_ID", "0"},
        {"DRUKARKA_DOMYSLNA", "Zebra"},
        {"ZGODNOSC_GNIAZDA_BEZ_LOGOWANIA", "1"},
    };
    for (const auto &[nazwa, oczekiwana] : zapisane) {
        EXPECT_EQ(kolumna(nazwa), QString::fromUtf8(oczekiwana)) << nazwa;
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(KmpEdc, EtykietyWykluczajaSieIZapisujaWybor)
{
    struct Przypadek
    {
        const char *co;
        std::vector<const char *> klikniecia;   // "b" the current stage's box, "o" the last stage's
        // The expected state of both boxes and whether the template combo is enabled, which needs
        // one of the two to be ticked.
        bool biezacy, ostatni, szablon;
        const char *zapisane;
    };
    // Each case starts from a stored 1, the last stage ticked. "b" ticks the current stage and
    // unticks the last, giving 2; a further "o" swaps them back, giving 1; "o" alone unticks the
    // only ticked box, giving 0.
    const Przypadek przypadki[] = {
        {"the current stage unticks the last", {"b"}, true, false, true, "2"},
        {"the last stage unticks the current", {"b", "o"}, false, true, true, "1"},
        {"neither: the template combo disabled", {"o"}, false, false, false, "0"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // The previous case saved its own choice, so the row is made afresh to start again from 1.
        usun();
        wierszProdukcyjny();
        otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
            for (const char *k : p.klikniecia)
                kliknij(*k == 'b' ? f.ckDrukuj_Automatycznie_Biezacy : f.ckDrukuj_Automatycznie_Ostatni);
            EXPECT_EQ(Zaznaczony(f.ckDrukuj_Automatycznie_Biezacy), p.biezacy);
            EXPECT_EQ(Zaznaczony(f.ckDrukuj_Automatycznie_Ostatni), p.ostatni);
            EXPECT_EQ(f.cbFk_Kmp_Wsc->ControlPointer()->isEnabled(), p.szablon);
            f.btZatwierdzClick();
        });
        EXPECT_EQ(kolumna("DRUKUJ_AUTOMATYCZNIE"), QLatin1String(p.zapisane));
    }
}

TEST_F(KmpEdc, ZaleznosciPolProdukcyjnych)
{
    // All three matching boxes start ticked, so the clearing below has something to clear.
    wierszProdukcyjny("1, 1, 1");
    otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
        for (w::CheckBoxEdit *ck : {f.ckZgodnosc_Pracownika, f.ckZgodnosc_Gniazda, f.ckNiezgodnosc_Grupy}) {
            EXPECT_TRUE(Zaznaczony(ck)) << ck->objectName().toStdString();
            EXPECT_TRUE(ck->isEnabled()) << ck->objectName().toStdString();
        }
        // "do których jest przypisany" off: both boxes below cleared and disabled.
        kliknij(f.ckZgodnosc_Pracownika);
        for (w::CheckBoxEdit *ck : {f.ckZgodnosc_Gniazda, f.ckNiezgodnosc_Grupy}) {
            EXPECT_FALSE(Zaznaczony(ck)) << ck->objectName().toStdString();
            EXPECT_FALSE(ck->isEnabled()) << ck->objectName().toStdString();
        }
        kliknij(f.ckZgodnosc_Pracownika);
        // The chain opens one link at a time. The first box enables the second, which came back
        // unticked, so the third stays disabled until the second is ticked as well.
        EXPECT_TRUE(f.ckZgodnosc_Gniazda->isEnabled());
        EXPECT_FALSE(f.ckNiezgodnosc_Grupy->isEnabled());
        kliknij(f.ckZgodnosc_Gniazda);
        EXPECT_TRUE(f.ckNiezgodnosc_Grupy->isEnabled());
        // Locking the work centre governs the box of the hidden group.
        kliknij(f.ckZablokuj_Zmiane_Gpd);
        EXPECT_FALSE(Zaznaczony(f.ckZgodnosc_Gniazda_Bez_Logowania));
        EXPECT_FALSE(f.ckZgodnosc_Gniazda_Bez_Logowania->isEnabled());
        // Automatic refresh off: the period 0 and disabled.
        kliknij(f.ckAutoodswiezanie);
        EXPECT_FALSE(f.meAutoodswiezanie->isEnabled());
        EXPECT_EQ(f.meAutoodswiezanie->value().toInt(), 0);
        // Employee login off: the reader without login enabled, the auto-logout cleared and its item
        // disabled; the reader's box decides the item too.
        kliknij(f.ckLogowanie_Pracownika);
        EXPECT_TRUE(f.ckCzytnik_Po_Zalogowaniu->isEnabled());
        EXPECT_FALSE(Zaznaczony(f.ckWylogowanie_Automatyczne));
        // The enabled state is read from the layout item around the box, which is what the rule
        // switches, and not from the box.
        auto *wylogowanie = f.findChild<w::LayoutItem *>(QStringLiteral("lciWylogowanie_Automatyczne"));
        ASSERT_NE(wylogowanie, nullptr);
        EXPECT_FALSE(wylogowanie->isEnabled());
        // With employee login off, the reader's box starts ticked from the row: this click unticks
        // it and the item stays disabled, the next one ticks it and the item becomes enabled.
        kliknij(f.ckCzytnik_Automatycznie);
        EXPECT_FALSE(Zaznaczony(f.ckCzytnik_Automatycznie));
        EXPECT_FALSE(wylogowanie->isEnabled());
        kliknij(f.ckCzytnik_Automatycznie);
        EXPECT_TRUE(wylogowanie->isEnabled());
        // A section outside 1 to 10.
        f.ControlsDep(11);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 11!")});
        komunikaty.clear();
        f.btZatwierdzClick();
    });
    // The box cleared with "do których jest przypisany" stays cleared.
    EXPECT_EQ(kolumna("ZGODNOSC_PRACOWNIKA"), QStringLiteral("1"));
    // Ticked again by hand after being cleared, hence 1. The group box below it was enabled again
    // but not ticked, so it is saved as 0.
    EXPECT_EQ(kolumna("ZGODNOSC_GNIAZDA"), QStringLiteral("1"));
    EXPECT_EQ(kolumna("NIEZGODNOSC_GRUP_PRACOWNIKOW"), QStringLiteral("0"));
    EXPECT_EQ(kolumna("AUTOODSWIEZANIE"), QStringLiteral("0"));
    EXPECT_EQ(kolumna("ZGODNOSC_GNIAZDA_BEZ_LOGOWANIA"), QStringLiteral("0"));
}

TEST_F(KmpEdc, ListyIdentyfikatorowZapisujaIdLubNull)
{
    // The rows must exist before the editor opens, since its combos are checked for them. RODZAJ
    // tells the registers apart: the one with 0 is offered, the one with 1 is not.
    wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD) VALUES (9401, 'GN-TEST')"));
    wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ) VALUES (9402, 'KASA-T', 0)"));
    wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ) VALUES (9403, 'BANK-T', 1)"));
    wierszProdukcyjny();
    struct Przypadek
    {
        const char *gniazdo, *rejestr;
        const char *fkGpd, *fkRbn;
    };
    // Both cases use one row, in this order. The second opens with 9401 and 9402 already stored,
    // so its NULL and 0 prove that choosing the first items overwrites earlier ids.
    for (const Przypadek &p :
         {Przypadek{"GN-TEST", "KASA-T", "9401", "9402"}, Przypadek{"WSZYSTKIE", "DOMYŚLNY UŻYTKOWNIKA", "", "0"}}) {
        SCOPED_TRACE(p.gniazdo);
        otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
            // Only cash registers are offered.
            EXPECT_LT(combo(f.cbFk_Rbn)->findText(QStringLiteral("BANK-T")), 0);
            for (auto [c, t] : {std::pair{combo(f.cbFk_Gpd), p.gniazdo}, std::pair{combo(f.cbFk_Rbn), p.rejestr}}) {
                const int i = c->findText(QString::fromUtf8(t));
                // A failed assertion leaves just the step; the dialog function then rejects the
                // open form, and the checks after otworz() still run.
                ASSERT_GE(i, 0) << t;
                c->setCurrentIndex(i);
            }
            f.btZatwierdzClick();
        });
        EXPECT_EQ(kolumna("FK_GPD"), QLatin1String(p.fkGpd));
        EXPECT_EQ(kolumna("FK_RBN"), QLatin1String(p.fkRbn));
    }
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY WHERE ID = 9111 AND FK_GPD IS NULL")),
              QStringLiteral("1"));
}

TEST_F(KmpEdc, PrzyciskKataloguKopii)
{
    wierszProdukcyjny();
    QStringList zapytania;
    QString odpowiedz = QStringLiteral("/srv/kopie");
    // The replacement captures this test's locals by reference, so the previous function has to be
    // put back before they go out of scope.
    auto poprzedniWybor = vyn::rtl::setFolderChooserFunction([&](const vyn::rtl::FolderRequest &r) {
        // Records the caption and the starting folder as one text; the caption is empty here, so
        // an entry looks like "|/var/kopie".
        zapytania << r.caption + u'|' + r.root;
        return odpowiedz;
    });
    otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
        f.edSciezka_Kopii_Zapasowych->setText(QStringLiteral("/var/kopie"));
        f.btFileCfg->click();
        EXPECT_EQ(f.edSciezka_Kopii_Zapasowych->text(), QStringLiteral("/srv/kopie"));
        odpowiedz.clear();   // cancelled: the path stays
        f.btFileCfg->click();
        EXPECT_EQ(f.edSciezka_Kopii_Zapasowych->text(), QStringLiteral("/srv/kopie"));
        f.btZatwierdzClick();
    });
    vyn::rtl::setFolderChooserFunction(std::move(poprzedniWybor));
    // The second request starts from "/srv/kopie", so the button passes the path now in the field,
    // not the one the form was opened with.
    EXPECT_EQ(zapytania, QStringList({QStringLiteral("|/var/kopie"), QStringLiteral("|/srv/kopie")}));
    EXPECT_EQ(kolumna("SCIEZKA_KOPII_ZAPASOWYCH"), QStringLiteral("/srv/kopie"));
}

// The port list holds the COM names and every serial device of this computer; a device path as long
// as a USB adapter's stable name is saved whole and shown again.
TEST_F(KmpEdc, PortDrukarkiToSciezkaUrzadzenia)
{
    wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, TYP_STANOWISKA, DRUKARKA_FISKALNA) VALUES (9111, 'SKLEP', "
                           "1, 1)"));
    const QString sciezka = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    // COM2 comes last on purpose: it is the value left in the row when the form is opened once
    // more after the loop.
    for (const QString &port : {sciezka, QStringLiteral("COM2")}) {
        SCOPED_TRACE(port.toStdString());
        otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
            auto *lista = qobject_cast<QComboBox *>(f.cbPort_Name->inputWidget());
            ASSERT_NE(lista, nullptr);
            QStringList pozycje;
            for (int i = 0; i < lista->count(); ++i)
                pozycje << lista->itemText(i);
            // The devices are listed at run time, so the expectation adapts to the computer
            // running the test; with no serial device it is just the four COM names.
            EXPECT_EQ(pozycje,
                      QStringList({QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                   QStringLiteral("COM4")})
                          + vyn::fiscal::serialDevices());
            // The long path need not be among the items. Qt's setCurrentText puts such a text into
            // an editable combo, whereas in a read-only one it would change nothing.
            lista->setCurrentText(port);
            f.btZatwierdzClick();
        });
        EXPECT_EQ(kolumna("PORT_NAME"), port);
    }
    otworz(true, QStringLiteral("9111"),
           [&](TfrKmpEdc &f) { EXPECT_EQ(tekst(f.cbPort_Name), QStringLiteral("COM2")); });
}

TEST_F(KmpEdc, TestDrukarkiFiskalnej)
{
    wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, TYP_STANOWISKA, DRUKARKA_FISKALNA, PORT_NAME, BAUD_RATE) "
                           "VALUES (9111, 'SKLEP', 1, 0, 'COM3', 'R_19200')"));
    QStringList zapis;
    struct Przypadek
    {
        const char *co;
        // A function returning the factory, so the factory for a case is built when that case is
        // run.
        std::function<TFabrykaSterownikaFiskalnego()> fabryka;
        QString komunikat;
        QStringList wywolania;
    };
    // The answer is captured by value, because this lambda's parameter is gone by the time the
    // program calls the factory; the list is captured by reference so that the test sees the
    // entries.
    const auto sterownik = [&](int odpowiedz) -> TFabrykaSterownikaFiskalnego {
        return [&zapis, odpowiedz] { return std::make_unique<SterownikTestowy>(odpowiedz, zapis); };
    };
    const QString brak = QStringLiteral("Nie udało się nawiązać połączenia z drukarką!");
    const QStringList polaczenie{QStringLiteral("COM3/R_19200"), QStringLiteral("Connect")};
    // An empty factory and a factory returning a null driver are different cases with different
    // messages, and neither records a call. Of the answers from Connect, 0 is success, while 1 and
    // -1 both give the failure message.
    const std::vector<Przypadek> przypadki = {
        {"no driver in this build",
         [] { return TFabrykaSterownikaFiskalnego{}; },
         QStringLiteral("Brak sterownika drukarki fiskalnej: test połączenia nie jest dostępny."),
         {}},
        {"the library does not load",
         [] { return TFabrykaSterownikaFiskalnego{[] { return std::unique_ptr<TSterownikFiskalny>{}; }}; },
         QStringLiteral("Nie udało się wczytać poprawnie biblioteki vynthermal.dll!"),
         {}},
        {"Connect 0", [&] { return sterownik(0); }, QStringLiteral("Nawiązano połączenie z drukarką."), polaczenie},
        {"Connect 1", [&] { return sterownik(1); }, brak, polaczenie},
        {"Connect -1", [&] { return sterownik(-1); }, brak, polaczenie},
    };
    otworz(true, QStringLiteral("9111"), [&](TfrKmpEdc &f) {
        EXPECT_TRUE(widoczna(f, "lcgHandlowe"));
        EXPECT_FALSE(widoczna(f, "lcgProdukcyjne"));
        // The connection group starts enabled and follows the box from its first click on.
        EXPECT_TRUE(f.lcgPolaczenie->isEnabled());
        // The row stores 0, so this click ticks the box, the second unticks it and disables the
        // group, and the third leaves it ticked for the connection tests below.
        kliknij(f.ckDrukarka_Fiskalna);
        EXPECT_TRUE(f.lcgPolaczenie->isEnabled());
        kliknij(f.ckDrukarka_Fiskalna);
        EXPECT_FALSE(f.lcgPolaczenie->isEnabled());
        kliknij(f.ckDrukarka_Fiskalna);
        f.lcgZakladki->setItemIndex(1);
        QApplication::processEvents();
        zrzut(&f, "kmp_edc_handlowe.png");
        for (const Przypadek &p : przypadki) {
            SCOPED_TRACE(p.co);
            zapis.clear();
            UstawFabrykeSterownikaFiskalnego(p.fabryka());
            f.sbTestuj_Polaczenie->click();
            EXPECT_EQ(komunikaty.texts(), QStringList{p.komunikat});
            EXPECT_EQ(zapis, p.wywolania);
            komunikaty.clear();
        }
        // The values on the screen, saved or not; the record is not changed by a test.
        qobject_cast<QComboBox *>(f.cbPort_Name->inputWidget())->setCurrentText(QStringLiteral("COM1"));
        zapis.clear();
        f.sbTestuj_Polaczenie->click();
        // value(0) gives an empty string if the driver was never called, so that failure shows as
        // a mismatch and not as an access outside the list.
        EXPECT_EQ(zapis.value(0), QStringLiteral("COM1/R_19200"));
        EXPECT_EQ(komunikaty.texts(), QStringList{brak});   // the last case's driver still refuses
        komunikaty.clear();
    });
    // The driver beside the program against the printer simulator on a pseudo-terminal (the
    // editor offers only COM1 ... COM4, so the test is called with the terminal's path).
    FiscalPrinterSimulator drukarka;
    // Passed as a copy, because TearDown still hands the same factory back after the test.
    UstawFabrykeSterownikaFiskalnego(fabryka);
    for (const auto &[port, komunikat] :
         {std::pair{drukarka.path(), QStringLiteral("Nawiązano połączenie z drukarką.")},
          std::pair{QStringLiteral("LPT1"), QStringLiteral("Nie udało się nawiązać połączenia z drukarką!")}}) {
        TestujDrukarkeFiskalna(port, QStringLiteral("R_9600"));
        EXPECT_EQ(komunikaty.texts(), QStringList{komunikat});
        komunikaty.clear();
    }
    // Only the attempt on the simulator's own path reaches it; the one on LPT1 fails without
    // adding a command.
    EXPECT_EQ(drukarka.commandCount(), 1);
    // The step never confirmed the form, so the dialog function rejected it: neither the port COM1
    // chosen on the screen nor the ticked printer box reached the row.
    EXPECT_EQ(kolumna("PORT_NAME"), QStringLiteral("COM3"));
    EXPECT_EQ(kolumna("DRUKARKA_FISKALNA"), QStringLiteral("0"));
}

}   // namespace kmpedc_test
