// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration editor offscreen on the test program's database: its panels and navigation,
// the rules between its controls, the SMTP password and settings map, the print logo written at
// once, the enciphered e-shop and help passwords, the retail customer's price list written through
// the contractors' logic, and the restart message after a confirmed edit.

#include "CfgTestSupport.h"

#include "EditorTypes.h"
#include "FileDialog.h"
#include "ModalDriver.h"
#include "NavBar.h"
#include "AppIFZastepca.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uLog.h"
#include "uLogKnf.h"
#include "ufrKnfEdc.h"
#include "ufrKnfZmEdc.h"
#include "uvynDbControls2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

using KnfEdc = Formularz<TfrKnfEdc>;

// Works the global configuration editor as a user would and checks both its controls and what
// reaches the database. Small helpers set a box, follow a navigation link or read a row of labels;
// the tests build on them and on the shared fixture, which opens the form and confirms it. Mail
// calls, the file dialog and the contractors' logic are replaced by recorders, so a test can see
// what the form asked for and choose the answer. Modal editing is driven by steps queued before
// the call. Where a test opens a second form, it releases the first one with forma.reset().
bool zaznaczony(const TfrKnfEdc &f, const char *kolumna)
{
    return f.Edytor(QLatin1String(kolumna))->value().toBool();
}

void kliknij(TfrKnfEdc &f, const char *kolumna, bool tak)
{
    // The change goes through the editor's changeValue, and the tests count on the rules between
    // controls reacting to it.
    f.Edytor(QLatin1String(kolumna))->changeValue(tak);
}

// The link of the navigation item with that caption in the group.
void wybierz(TfrKnfEdc &f, const char *grupa, const char *pozycja)
{
    vyn::widgets::NavBar &pasek = *f.nbKnf;
    // The group is found by its object name, the item by its visible caption, which is why the
    // caption is read as UTF-8.
    const int g = pasek.groupIndex(QLatin1String(grupa));
    const QList<int> linki = pasek.links(g);
    for (int l = 0; l < linki.size(); ++l)
        if (pasek.itemCaption(linki[l]) == QString::fromUtf8(pozycja)) {
            // The link is clicked by its position within the group, not by the item index that the
            // list holds.
            pasek.clickLink(g, l);
            return;
        }
    // Non-fatal: the caller goes on, and its own checks then fail on the panel that did not
    // change.
    ADD_FAILURE() << "no item " << pozycja;
}

int widocznych(const TfrKnfEdc &f)
{
    int n = 0;
    // Numbers without a panel are skipped. isHidden is asked instead of isVisible, so the count
    // does not depend on the form itself being on screen.
    for (int p = 1; p <= 18; ++p)
        if (QWidget *panel = f.findChild<QWidget *>(QStringLiteral("pnl") + QString::number(p));
            panel && !panel->isHidden())
            ++n;
    return n;
}

TEST_F(KnfEdc, PaneleINawigacja)
{
    TfrKnfEdc &f = otworz();
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · KONFIGURACJA GLOBALNA SYSTEMU · "));
    EXPECT_EQ(f.WidocznyPanel(), 6);
    EXPECT_EQ(f.PodpisPanelu(6), QStringLiteral("MAGAZYN Dokumenty"));
    EXPECT_EQ(widocznych(f), 1);
    vyn::widgets::NavBar &pasek = *f.nbKnf;
    // Panel 6 belongs to the warehouse group, so that group and no other should be unfolded at the
    // start.
    QStringList rozwiniete;
    for (int g = 0; g < pasek.groupCount(); ++g)
        if (pasek.isGroupExpanded(g))
            rozwiniete << pasek.groupCaption(g);
    EXPECT_EQ(rozwiniete, QStringList{QStringLiteral("MAGAZYN")});
    zrzut(&f, "knf_panel_6.png");

    // A panel's caption need not follow its group: the loyalty item hangs in the sales group but
    // its panel is headed SYSTEM, and the variables' panel has no prefix.
    const struct
    {
        const char *grupa, *pozycja;
        int panel;
        const char *podpis;
    } przypadki[] = {
        {"nbgMagazyn", "Intrastat", 1, "MAGAZYN Intrastat"},
        {"nbgSystem", "Poczta", 7, "SYSTEM Poczta"},
        {"nbgProdukcja", "Pracownicy", 8, "PRODUKCJA Pracownicy"},
        {"nbgSystem", "Wysyłka", 12, "SYSTEM Wysyłka"},
        {"nbgProdukcja", "Zmienne", 17, "Zmienne"},
        {"nbgSprzedaz", "Sys. Lojalnościowy", 3, "SYSTEM Program lojalnościowy"},
        {"nbgEam", "Pola dodatkowe", 18, "UTRZYMANIE RUCHU Pola dodatkowe"},
    };
    // The same form goes through all the rows, so a visible count of 1 also proves that the
    // previous panel was hidden.
    for (const auto &p : przypadki) {
        wybierz(f, p.grupa, p.pozycja);
        EXPECT_EQ(f.WidocznyPanel(), p.panel) << p.pozycja;
        EXPECT_EQ(f.PodpisPanelu(p.panel), QString::fromUtf8(p.podpis));
        EXPECT_EQ(widocznych(f), 1) << p.pozycja;
        if (p.panel == 7 || p.panel == 8 || p.panel == 12 || p.panel == 17) {
            QCoreApplication::processEvents();   // laid out as the event loop would
            zrzut(&f, qPrintable(QStringLiteral("knf_panel_%1.png").arg(p.panel)));
        }
    }
}

TEST_F(KnfEdc, GrupaEamTylkoZPrawemUtrzymaniaRuchu)
{
    for (const bool zPrawem : {true, false}) {
        // No code of the maintenance branch (UPR_MSZ_...) either: those hold UPR_MSZ.
        prawa(zPrawem ? QStringLiteral("UPR_ADM_KNF,UPR_MSZ") : QStringLiteral("UPR_ADM_KNF,UPR_MGZ"));
        TfrKnfEdc &f = otworz();
        vyn::widgets::NavBar &pasek = *f.nbKnf;
        // Reads as: a group is visible if the right is held or if it is not nbgEam. The other
        // groups are thus checked in both passes.
        for (int g = 0; g < pasek.groupCount(); ++g)
            EXPECT_EQ(pasek.isGroupVisible(g), zPrawem || pasek.groupName(g) != u"nbgEam")
                << pasek.groupName(g).toStdString() << " " << zPrawem;
        forma.reset();
    }
}

TEST_F(KnfEdc, RegulyLojalnosciOpakowanIDat)
{
    // Loyalty on with cards off, and packaging on with aggregation on: the starting state for the
    // switches below.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 1, PLJ_KARTY_WYMAGANE = 0, "
                           "PLJ_KONTRAHENT_WYMAGANY = 0, OPAKOWANIA = 1, OPAKOWANIA_AGREGACJA = 1 WHERE ID = 1"));
    TfrKnfEdc &f = otworz();
    QWidget *kontrahent = f.Edytor(QStringLiteral("PLJ_KONTRAHENT_WYMAGANY"));
    ASSERT_NE(f.grPlj, nullptr);
    EXPECT_TRUE(f.grPlj->isEnabled());
    EXPECT_FALSE(kontrahent->isEnabled());   // cards are off

    kliknij(f, "PLJ_AKTYWNY", false);
    EXPECT_FALSE(f.grPlj->isEnabled());
    kliknij(f, "PLJ_AKTYWNY", true);
    EXPECT_TRUE(f.grPlj->isEnabled());
    // Enabling the frame again must not open the customer box while cards are still not required.
    EXPECT_FALSE(kontrahent->isEnabled());
    kliknij(f, "PLJ_KARTY_WYMAGANE", true);
    EXPECT_TRUE(kontrahent->isEnabled());
    kliknij(f, "PLJ_KONTRAHENT_WYMAGANY", true);
    // The box is ticked first, so that switching cards off has something to clear; it must end
    // both unticked and disabled.
    kliknij(f, "PLJ_KARTY_WYMAGANE", false);
    EXPECT_FALSE(zaznaczony(f, "PLJ_KONTRAHENT_WYMAGANY"));
    EXPECT_FALSE(kontrahent->isEnabled());

    kliknij(f, "OPAKOWANIA", false);
    // Aggregation makes no sense without packaging, so it is cleared and not merely disabled.
    EXPECT_FALSE(zaznaczony(f, "OPAKOWANIA_AGREGACJA"));
    EXPECT_FALSE(f.Edytor(QStringLiteral("OPAKOWANIA_AGREGACJA"))->isEnabled());
    kliknij(f, "OPAKOWANIA", true);
    EXPECT_TRUE(f.Edytor(QStringLiteral("OPAKOWANIA_AGREGACJA"))->isEnabled());

    // The end date accepts nothing before the start.
    EXPECT_EQ(f.dtDataOd->date(), QDate::currentDate());
    // Moving the start ten days ahead raises the end date's minimum and pulls the end date, until
    // then earlier, up to it.
    f.dtDataOd->setDate(QDate::currentDate().addDays(10));
    EXPECT_EQ(f.dtDataDo->minimumDate(), QDate::currentDate().addDays(10));
    EXPECT_EQ(f.dtDataDo->date(), QDate::currentDate().addDays(10));
    // A date below the minimum does not take effect: the end date stays ten days ahead.
    f.dtDataDo->setDate(QDate::currentDate());
    EXPECT_EQ(f.dtDataDo->date(), QDate::currentDate().addDays(10));
}

// The texts of the labels in the field's row, in order, the field standing as "[]".
QStringList wiersz(const QWidget *pole)
{
    // Walks the children of the field's parent in the order they were added, which is not
    // necessarily their place on screen. Labels give their text and other widgets are passed over.
    QStringList teksty;
    for (const QObject *o : pole->parentWidget()->children())
        if (const auto *l = qobject_cast<const QLabel *>(o))
            teksty << l->text();
        else if (o == pole)
            teksty << QStringLiteral("[]");
    return teksty;
}

TEST_F(KnfEdc, NaglowkiLojalnosciIEtykietyNumerowPaczek)
{
    TfrKnfEdc &f = otworz();
    const struct
    {
        const char *kolumna, *naglowek;
    } lojalnosc[] = {
        {"PLJ_PRZELICZNIK", "Naliczanie punktów"},
        {"PLJ_BRUTTO", "Naliczanie punktów"},
        {"PLJ_MAKSYMALNY_RABAT", "Uznawanie punktów"},
    };
    for (const auto &l : lojalnosc) {
        QWidget *e = f.Edytor(QLatin1String(l.kolumna));
        QGroupBox *ramka = nullptr;
        // Climbs from the editor and stops at the nearest group box, so a frame further out cannot
        // be taken for the heading.
        for (QWidget *w = e->parentWidget(); w && !ramka; w = w->parentWidget())
            ramka = qobject_cast<QGroupBox *>(w);
        ASSERT_NE(ramka, nullptr) << l.kolumna;
        EXPECT_EQ(ramka->title(), QString::fromUtf8(l.naglowek)) << l.kolumna;
        EXPECT_TRUE(f.grPlj->isAncestorOf(ramka)) << l.kolumna;   // enabled with the loyalty switch
    }
    wybierz(f, "nbgSprzedaz", "Sys. Lojalnościowy");
    QCoreApplication::processEvents();   // laid out as the event loop would
    zrzut(&f, "knf_panel_3.png");

    // Both pools, the first, last and next number in each, must show the same prefix and
    // check-digit note around the field.
    for (const char *kolumna :
         {"WYS_NUMER_OD", "WYS_NUMER_DO", "WYS_NUMER", "WYS_NUMERPOB_OD", "WYS_NUMERPOB_DO", "WYS_NUMERPOB"})
        EXPECT_EQ(wiersz(f.Edytor(QLatin1String(kolumna))),
                  (QStringList{QStringLiteral("(00)"), QStringLiteral("[]"), QStringLiteral("(cyfra kontrolna)")}))
            << kolumna;
    EXPECT_EQ(wiersz(f.Edytor(QStringLiteral("KSJ_CZAS_BEZCZYNNOSCI"))),
              (QStringList{QStringLiteral("[]"), QStringLiteral("min")}));
}

TEST_F(KnfEdc, KodTransakcjiZListyICennikZWidoku)
{
    // Zero means that no code is chosen.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET IEW_KOD_TRANSAKCJI = 0 WHERE ID = 1"));
    TfrKnfEdc &f = otworz();
    auto *kody = qobject_cast<QComboBox *>(f.Edytor(QStringLiteral("IEW_KOD_TRANSAKCJI"))->inputWidget());
    ASSERT_NE(kody, nullptr);
    EXPECT_EQ(kody->count(), 16);
    // Not editable, so a code outside the list cannot be typed.
    EXPECT_FALSE(kody->isEditable());
    EXPECT_EQ(kody->itemText(0), QStringLiteral("11"));
    EXPECT_EQ(kody->itemText(15), QStringLiteral("90"));
    // Saved as the chosen code, shown again when the form opens; none chosen saves 0.
    TAppMapa w;
    // Fills the map with the values a save would take from the controls, without writing anything.
    f.WczytajWartosci(&w);
    // No entry is selected, yet the map carries 0 and not an empty text.
    EXPECT_EQ(kody->currentIndex(), -1);
    EXPECT_EQ(w[QStringLiteral("IEW_KOD_TRANSAKCJI")], QStringLiteral("0"));
    // No price list of the e-shop import stays none; the lists show code, currency and gross flag.
    EXPECT_EQ(w[QStringLiteral("FK_CNN_IMPORT")], QStringLiteral("0"));
    auto *cenniki = qobject_cast<QComboBox *>(f.Edytor(QStringLiteral("FK_CNN_IMPORT"))->inputWidget());
    ASSERT_NE(cenniki, nullptr);
    // Guards the reading of entry 1, the first one checked for a price list's caption.
    ASSERT_GT(cenniki->count(), 1);
    EXPECT_TRUE(cenniki->itemText(1).contains(QStringLiteral(" ( PLN "))) << cenniki->itemText(1).toStdString();
    kody->setCurrentIndex(kody->findText(QStringLiteral("33")));
    ASSERT_GT(zatwierdz(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(konfiguracja("IEW_KOD_TRANSAKCJI"), QStringLiteral("33"));
    // Opening a new form proves that 33 is read back from the row and not left over in the combo
    // box.
    forma.reset();
    TfrKnfEdc &g = otworz();
    EXPECT_EQ(qobject_cast<QComboBox *>(g.Edytor(QStringLiteral("IEW_KOD_TRANSAKCJI"))->inputWidget())->currentText(),
              QStringLiteral("33"));
    ASSERT_NE(g.Cennik, nullptr);
}

TEST_F(KnfEdc, HasloSmtpIUstawieniaPolaczenia)
{
    // The column holds the cipher text, so the stored password is prepared with the same key the
    // form uses.
    const QString stare = AppLog::EncodePass(QStringLiteral("Stare#Haslo1"), kluczHasel());
    ASSERT_FALSE(stare.isEmpty());
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_PASSWORD = '%1', SMTP_SERVER = 'smtp.example.org', "
                           "SMTP_PORT_NUMBER = 587, SMTP_SECURE_CONNECTION = 2 WHERE ID = 1")
                .arg(stare));

    // Saved without "Zmień hasło": the stored password stays; the connection test sends it deciphered.
    {
        TfrKnfEdc &f = otworz();
        // Locked until the user asks to change the password.
        EXPECT_FALSE(f.Edytor(QStringLiteral("SMTP_PASSWORD"))->isEnabled());
        // The recorder is shared, so earlier calls are dropped before the one under test.
        poczta()->wywolania.clear();
        f.btTest->click();
        ASSERT_EQ(poczta()->wywolania.size(), 1u);
        // A reference into the recorded call, valid as long as the vector is not changed.
        TAppMapa &m = poczta()->wywolania[0].ustawienia;
        EXPECT_EQ(poczta()->wywolania[0].slot, sloty::eml::kTestujPolaczenieSmtp);
        // The row holds the cipher, so finding the plain text here shows that the form deciphered
        // it for the call.
        EXPECT_EQ(m[QStringLiteral("_SMTP_PASSWORD")], QStringLiteral("Stare#Haslo1"));
        EXPECT_EQ(m[QStringLiteral("_SMTP_SERVER")], QStringLiteral("smtp.example.org"));
        EXPECT_EQ(m[QStringLiteral("_SMTP_PORT_NUMBER")], QStringLiteral("587"));
        EXPECT_EQ(m[QStringLiteral("_SMTP_SECURE_CONNECTION")], QStringLiteral("2"));
        // Presence is asked with count, since reading through operator[] would itself create a
        // missing key.
        for (const char *k : {"_SMTP_LOGIN", "_SENDER_ADDRESS"})
            EXPECT_TRUE(m.count(QLatin1String(k))) << k;
        ASSERT_GT(zatwierdz(), 0) << komunikaty.lastText().toStdString();
        // Exactly the same cipher text as before: confirming with the field locked leaves the
        // password alone.
        EXPECT_EQ(konfiguracja("SMTP_PASSWORD"), stare);
        forma.reset();
    }
    // Ticked: the field emptied and enabled; the test message sends what is typed; an empty field
    // stores the cipher of the empty text.
    {
        TfrKnfEdc &f = otworz();
        f.ckHasloSmtp->click();
        auto *haslo = qobject_cast<vyn::widgets::TextEdit *>(f.Edytor(QStringLiteral("SMTP_PASSWORD")));
        EXPECT_TRUE(haslo->isEnabled());
        EXPECT_EQ(haslo->text(), QString());
        ustaw(QStringLiteral("SMTP_PASSWORD"), QStringLiteral("Nowe#Haslo2"));
        // Differs from the stored 2, so the recorded call shows that the settings come from the
        // controls and not from the row.
        ustaw(QStringLiteral("SMTP_SECURE_CONNECTION"), QStringLiteral("1"));
        poczta()->wywolania.clear();
        f.btWiadomoscTestowa->click();
        ASSERT_EQ(poczta()->wywolania.size(), 1u);
        EXPECT_EQ(poczta()->wywolania[0].slot, sloty::eml::kWiadomoscTestowa);
        EXPECT_EQ(poczta()->wywolania[0].ustawienia[QStringLiteral("_SMTP_PASSWORD")], QStringLiteral("Nowe#Haslo2"));
        EXPECT_EQ(poczta()->wywolania[0].ustawienia[QStringLiteral("_SMTP_SECURE_CONNECTION")], QStringLiteral("1"));
        EXPECT_EQ(konfiguracja("SMTP_PASSWORD"), stare);   // not saved yet
        ustaw(QStringLiteral("SMTP_PASSWORD"), QString());
        ASSERT_GT(zatwierdz(), 0) << komunikaty.lastText().toStdString();
        EXPECT_EQ(konfiguracja("SMTP_PASSWORD"), AppLog::EncodePass(QString(), kluczHasel()));
    }
}

TEST_F(KnfEdc, HaslaSklepuIPomocySzyfrowane)
{
    const QString szyfr = AppLog::EncodePass(QStringLiteral("Sklep#1"), kluczHasel());
    // Written before the form opens, so the field has a cipher text to show deciphered.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MYSQL_PASSWORD = '%1' WHERE ID = 1").arg(szyfr));
    TfrKnfEdc &f = otworz();
    auto *sklep = qobject_cast<vyn::widgets::TextEdit *>(f.Edytor(QStringLiteral("MYSQL_PASSWORD")));
    EXPECT_EQ(sklep->text(), QStringLiteral("Sklep#1"));   // shown deciphered, masked
    EXPECT_TRUE(sklep->item()->properties().password);
    ustaw(QStringLiteral("HOL_HASLO"), QStringLiteral("Pomoc#2"));
    ASSERT_GT(zatwierdz(), 0) << komunikaty.lastText().toStdString();
    // The field was not touched, so the save must leave the same cipher text behind.
    EXPECT_EQ(konfiguracja("MYSQL_PASSWORD"), szyfr);
    const QString pomoc = konfiguracja("HOL_HASLO");
    // Two checks are needed: the column does not hold the typed text, and deciphering it gives
    // that text back.
    EXPECT_NE(pomoc, QStringLiteral("Pomoc#2"));
    EXPECT_EQ(AppLog::DecodePass(pomoc, kluczHasel()), QStringLiteral("Pomoc#2"));
}

// Replaces the file dialog with a function that notes the filter and returns plik as the chosen
// file. The function captures the fixture, so TearDown must put the former one back before the
// object goes away.
class LogoKnf : public KnfEdc
{
protected:
    void SetUp() override
    {
        KnfEdc::SetUp();
        // The setter returns the function in force until now, kept for TearDown.
        m_poprzednia = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &r) {
            filtr = r.filter;
            return plik;
        });
    }
    void TearDown() override
    {
        vyn::rtl::setFileDialogFunction(std::move(m_poprzednia));
        KnfEdc::TearDown();
    }
    // Writes the file and also makes it the next answer of the dialog. The file is closed, and its
    // bytes flushed, when f goes out of scope.
    QString zapisz(const char *nazwa, const QByteArray &bajty)
    {
        plik = katalog.filePath(QLatin1String(nazwa));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
        return plik;
    }
    // The expression is passed where a column name is expected, since it ends up in the SQL text.
    // With no logo the length is NULL and comes back as an empty text, not as 0.
    static QString dlugoscLogo() { return konfiguracja("OCTET_LENGTH(LOGO)"); }

    QTemporaryDir katalog;
    // The path the dialog will return, empty for a cancelled one, and the filter it was last asked
    // with.
    QString plik, filtr;

private:
    vyn::rtl::FileDialogFunction m_poprzednia;
};

TEST_F(LogoKnf, WczytaneIUsunieteOdRazuNiezaleznieOdAnuluj)
{
    QImage obraz(40, 20, QImage::Format_RGB32);
    obraz.fill(Qt::darkBlue);
    // Called here for the path: the empty file is overwritten by the picture saved next.
    zapisz("logo.png", {});
    ASSERT_TRUE(obraz.save(plik, "PNG"));
    QFile png(plik);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // Read back from disk, because the logo must be stored as the file's own bytes and not as a
    // re-encoded picture.
    const QByteArray bajty = png.readAll();

    TfrKnfEdc &f = otworz();
    f.btDodaj->click();
    EXPECT_TRUE(filtr.contains(QStringLiteral("*.wmf")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    // The database side is compared by length, the form's copy byte for byte.
    EXPECT_EQ(dlugoscLogo(), QString::number(bajty.size()));
    EXPECT_EQ(f.Logo(), bajty);
    // Loading writes at once, so cancelling the form does not take the logo back.
    f.btAnulujClick();
    forma.reset();
    EXPECT_EQ(dlugoscLogo(), QString::number(bajty.size()));

    // Removed after "Tak": stays removed after "Anuluj"; "Nie" keeps it.
    TfrKnfEdc &g = otworz();
    // The second form gets the logo from the database, which confirms the content that the length
    // check could not.
    EXPECT_EQ(g.Logo(), bajty);
    // With No the stored logo must keep its length; the same button is then pressed again with
    // Yes.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    g.btnUsun->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Logo zostanie usunięte. Czy kontynuować?"));
    EXPECT_EQ(dlugoscLogo(), QString::number(bajty.size()));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    g.btnUsun->click();
    // An empty text means that the column is NULL.
    EXPECT_EQ(dlugoscLogo(), QString());
    EXPECT_TRUE(g.Logo().isEmpty());
    g.btAnulujClick();
    EXPECT_EQ(dlugoscLogo(), QString());
}

TEST_F(LogoKnf, PlikKtoregoQtNieOdczytaNieJestZapisywany)
{
    // A placeable WMF header: no picture Qt decodes here.
    zapisz("logo.wmf", QByteArray::fromHex("d7cdc69a0000000000000000e803000000000000"));
    TfrKnfEdc &f = otworz();
    f.btDodaj->click();
    // The refusal comes when the picture is read: the dialog's filter does offer the *.wmf type.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się wczytać obrazu. Sprawdź, czy format pliku jest poprawny.")});
    // The column was empty before and has to stay so after the refusal.
    EXPECT_EQ(dlugoscLogo(), QString());
    // Cancelled file dialog: nothing.
    plik.clear();
    komunikaty.clear();
    f.btDodaj->click();
    EXPECT_EQ(komunikaty.count(), 0);
}

// The contractors' logic at MI_KNT as far as the form uses it: the price-list write of slot
// kUstawCennik, granted or not, noted and answered with `wynik`.
struct LogKontrahentow : TLog
{
    // Puts itself in the place of the logic under MI_KNT for as long as it lives, so it has to be
    // built before the form that should find it.
    explicit LogKontrahentow(bool prawo)
        : TLog(AppIF->IConst(QStringLiteral("MI_KNT"))),
          zastepca(AppIF->Logs, Identyfikator(), this)
    {
        // Notes the contractor's ID with the price list asked for and returns wynik. A missing map
        // is noted as an empty text, so the call is still counted. The lambda holds this, so the
        // object must stay where it was built.
        const auto zapis = [this](TAppMapa *p, QWidget *, int id, TAppMapa *) {
            zapisy.push_back({id, p ? AppLog::vynValue(p, QStringLiteral("FK_CNN")) : QString()});
            return wynik;
        };
        // Granted means the operation needs no right at all. Otherwise it is tied to the edit
        // command, for which this logic was given no rights.
        if (prawo)
            UstawOperacje(sloty::knt::kUstawCennik, zapis, TPrawoOperacji(TLog::BezPrawa));
        else
            UstawOperacje(sloty::knt::kUstawCennik, zapis, Polecenie::Edytuj);   // no rights set: refused
    }
    // The code that a write returns; a negative one plays the contractors' refusal.
    int wynik = 1;
    std::vector<std::pair<int, QString>> zapisy;
    // Declared last, so it is built after the fields above and destroyed before them.
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// The quick sale's panel offers the retail customer's price list, as his row holds it, and writes a
// changed one only through the contractors' logic before the settings: refused there, nothing is
// saved and the form stays; unchanged, nothing is written; without the logic or its right the list
// is closed.
TEST_F(KnfEdc, CennikKlientaDetalicznegoPrzezLogikeKontrahentow)
{
    // The constant is replaced by the value in STALE_SYSTEMOWE for this test. The guard below
    // keeps its own copy of the old one and restores it even when an assertion ends the test
    // early.
    const QString stala = AppData->Systemowe()[QStringLiteral("KNT_DETAL")];
    AppData->Systemowe()[QStringLiteral("KNT_DETAL")] =
        wartosc(QStringLiteral("SELECT KNT_DETAL FROM STALE_SYSTEMOWE"));
    const auto przywrocStala = qScopeGuard([stala] { AppData->Systemowe()[QStringLiteral("KNT_DETAL")] = stala; });
    const int detal = AppLog::System(QStringLiteral("KNT_DETAL"));
    ASSERT_GT(detal, 0);
    const QString cennik = wartosc(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = %1").arg(detal));
    // Added before a form opens, so that its list of price lists contains the entry.
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (9801, 'KNF-SKLEP', 1)"));
    // Setting the index from code does not emit activated, which Qt sends on a user's choice, so
    // the signal is emitted by hand. An assertion inside the lambda leaves only the lambda.
    const auto wybierzSklep = [](TfrKnfEdc &f) {
        auto *lista = qobject_cast<QComboBox *>(f.cbCennikDetaliczny->inputWidget());
        const int i = lista ? lista->findData(9801) : -1;
        ASSERT_GE(i, 0);
        lista->setCurrentIndex(i);
        Q_EMIT lista->activated(i);
    };
    // A closed list does not stop the settings from being saved: that happens without the logic
    // and without its right. Only the write refused with -905 blocks the save.
    struct Przypadek
    {
        const char *co;
        int logika;      // 0 none, 1 granted, 2 its right refused
        int wynik;       // of the write
        bool zapisane;   // the settings saved
    } const przypadki[] = {
        {"no contractors' logic", 0, 1, true},
        {"the write refused", 1, -905, false},
        {"written", 1, 1, true},
        {"its right refused", 2, 1, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Built anew in a pass that needs it and gone at its end, so the first pass runs without
        // this logic.
        std::optional<LogKontrahentow> logika;
        if (p.logika)
            logika.emplace(p.logika == 1);
        if (logika)
            logika->wynik = p.wynik;
        TfrKnfEdc &f = otworz();
        ASSERT_NE(f.cbCennikDetaliczny, nullptr);
        EXPECT_EQ(f.cbCennikDetaliczny->value().toString(), cennik);
        const bool otwarta = p.logika == 1;
        EXPECT_EQ(f.cbCennikDetaliczny->isEnabled(), otwarta);
        if (otwarta)
            wybierzSklep(f);
        // Flips a setting unrelated to price lists; whether it reaches the row tells if the
        // settings were saved.
        kliknij(f, "OPAKOWANIA", !zaznaczony(f, "OPAKOWANIA"));
        // Read after the flip but before the save, so it is still the stored value.
        const QString opakowania = konfiguracja("OPAKOWANIA");
        komunikaty.clear();
        const int wynik = zatwierdz();
        EXPECT_EQ(wynik > 0, p.zapisane);
        EXPECT_EQ(konfiguracja("OPAKOWANIA") != opakowania, p.zapisane);
        // The form adds no message of its own, not even when the contractors' logic refuses.
        EXPECT_EQ(komunikaty.count(), 0);
        if (logika) {
            // With the list open, exactly one write for the retail customer with price list 9801,
            // in the refused pass as well. With it closed, none.
            const std::vector<std::pair<int, QString>> oczekiwane = otwarta
                ? std::vector<std::pair<int, QString>>{{detal, QStringLiteral("9801")}}
                : std::vector<std::pair<int, QString>>{};
            EXPECT_EQ(logika->zapisy, oczekiwane);
        }
        forma.reset();
    }
    // Unchanged, the list is not written again.
    LogKontrahentow logika(true);
    otworz();
    EXPECT_GT(zatwierdz(), 0);
    EXPECT_TRUE(logika.zapisy.empty());
    // The form goes before the price list it shows is deleted and before the logic leaves scope.
    forma.reset();
    wykonaj(QStringLiteral("DELETE FROM CENNIKI WHERE ID = 9801"));
}

TEST_F(KnfEdc, ZatwierdzenieZMenuMowiORestarcieAnulowanieNic)
{
    TLog *knf = AppIF->Logs.Val(kKnf);
    ASSERT_NE(knf, nullptr);
    const QString restart =
        QStringLiteral("Zmiany w konfiguracji zostaną zastosowane po ponownym uruchomieniu systemu.");
    {
        // Edytuj does not return until its form is closed, so the steps are queued beforehand and
        // the driver carries them out on the open form.
        ModalDriver kierowca;
        kierowca.then([](QWidget *w) { ASSERT_NE(qobject_cast<TfrKnfEdc *>(w), nullptr); })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa p, w;
        // Cancelling returns 0, and the restart message must not appear.
        EXPECT_EQ(knf->Edytuj(1, &p, &w, nullptr), 0);
        // Nothing left in the queue means that the form did open and took the step.
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    }
    {
        ModalDriver kierowca;
        kierowca.press(QStringLiteral("btZatwierdz"));
        TAppMapa p, w;
        EXPECT_EQ(knf->Edytuj(1, &p, &w, nullptr), 1);
        EXPECT_EQ(kierowca.pending(), 0);
        // The whole list is compared: the message appears once and alone.
        EXPECT_EQ(komunikaty.texts(), QStringList{restart});
    }
    // Without the configuration right: refused before any form opens.
    prawa(QStringLiteral("UPR_MGZ"));
    komunikaty.clear();
    ModalDriver kierowca;
    // A step that must stay unused. After the refusal it is still pending, which proves that no
    // form opened.
    kierowca.press(QStringLiteral("btZatwierdz"));
    TAppMapa p, w;
    EXPECT_LE(knf->Edytuj(1, &p, &w, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 1);
    // Drops the unused step, so it cannot press a button in some later form.
    kierowca.clear();
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("uprawnień"))) << komunikaty.lastText().toStdString();
}

TEST_F(KnfEdc, EdytorZmiennychZInnychModulow)
{
    // The recipes plug-in opens the variables form with the configuration's logic.
    ModalDriver kierowca;
    // The first step checks which form opened, before anything is typed into it.
    kierowca.then([](QWidget *w) {
        auto *f = qobject_cast<TfrKnfZmEdc *>(w);
        ASSERT_NE(f, nullptr);
        zrzut(f, "knf_zmienne.png");
    });
    // Types into the second variable's field by its object name, then confirms.
    kierowca.type(QStringLiteral("edZM2"), QStringLiteral("SZ")).press(QStringLiteral("btZatwierdz"));
    TAppMapa p, w;
    // Val gives the function registered under kKnfZm, and the call hands it the number kKnf: the
    // variables' form works with the configuration's logic on row 1. A positive result means that
    // the form was confirmed and saved.
    EXPECT_GT(AppIF->Edits.Val(kKnfZm)(kKnf, true, QStringLiteral("1"), &p, &w, nullptr), 0)
        << komunikaty.lastText().toStdString();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(konfiguracja("ZM2"), QStringLiteral("SZ"));
}

}   // namespace
