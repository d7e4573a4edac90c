// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-record employee edit as the employee logic opens it for three selected employees: only
// the fields whose "Zmień" is ticked are written, to every selected employee; nothing ticked and a
// ticked group left empty are refused with nothing written.

#include "KartaTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QToolButton>

using namespace krt_test;

namespace {

// Every column of an employee but DZIAL and UZT_ID, as one text.
const QString kReszta = QStringLiteral(
    "SELECT LIST(COALESCE(CAST(KOD AS VARCHAR(200)), '-') || '|' || COALESCE(IMIE, '-') || '|' || "
    "COALESCE(NAZWISKO, '-') || '|' || COALESCE(STAWKA, '-') || '|' || COALESCE(NUMER_SERYJNY, '-') || '|' || "
    "COALESCE(CZAS_PRACY, '-') || '|' || NIEAKTYWNY || '|' || COALESCE(FK_GPR, '-') || '|' || "
    "COALESCE(GODZINA_PRACY_OD, '-') || '|' || COALESCE(GODZINA_PRACY_DO, '-') || '|' || "
    "COALESCE(SZCZEBEL_ORG, '-') || '|' || COALESCE(STANOWISKO, '-') || '|' || COALESCE(NR_KADROWY, '-') || '|' || "
    "COALESCE(RODZAJ_PRACY, '-') || '|' || COALESCE(UMOWA, '-') || '|' || COALESCE(DATA_ZAWARCIA_UMOWY, '-') || "
    "'|' || COALESCE(DATA_KONCA_UMOWY, '-') || '|' || COALESCE(DATA_ZWOLNIENIA, '-') || '|' || "
    "COALESCE(DATA_BADANIA_LEK, '-') || '|' || COALESCE(DATA_SZKOLENIA, '-') || '|' || "
    "COALESCE(ILOSC_DNI_URLOPU, '-') || '|' || COALESCE(ILOSC_DNI_URL_ZALEGLY, '-') || '|' || "
    "COALESCE(FK_PRC_KPS, '-') || '|' || COALESCE(FK_PRC_BNK, '-') || '|' || COALESCE(PESEL, '-'), ';') "
    "FROM (SELECT * FROM PRACOWNICY WHERE ID IN (%1) ORDER BY ID)");

// Fixture for the edit of several employees at once. SetUp creates the selection, edytujWiele runs
// the edit with a test's own steps played on the form, and ile counts how many of the selected
// rows meet a condition, so an expected 3 means every one of them.
class Wiele : public Karta
{
protected:
    // Each column a test expects to change starts with a known value that is not NULL: a later
    // NULL or a new text then proves a write. UZT_ID = 0 serves as the mark of a row that no edit
    // has touched.
    void SetUp() override
    {
        Karta::SetUp();
        kps = nastepnyZGeneratora("G_KPS_ID");
        wykonaj(QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, 'KRT-KPSW')").arg(kps));
        const QString ustaw = QStringLiteral("DZIAL = 'KRT-Stary', DATA_ZWOLNIENIA = '2026-06-30', FK_PRC_KPS = %1, "
                                             "CZAS_PRACY = 8, UZT_ID = 0")
                                  .arg(kps);
        for (const char *kod : {"KRT-W1", "KRT-W2", "KRT-W3"})
            klucze << zatrudniony(QLatin1String(kod), ustaw);
        // The comma-joined keys serve twice: as the _@PK_LIST handed to the logic and inside the
        // IN (...) of every check.
        wybrane = klucze.join(u',');
    }

    // The edit of the three, played by `gra`; the logic's result.
    int edytujWiele(std::function<void(TfrPrcEdc_ &)> gra)
    {
        // The steps have to be installed before EdytujWiele is called, because they are played
        // while that call is still running. _@ITEMS_COUNT is the fixed text 3 and has to be
        // changed together with the number of employees made in SetUp.
        wiele() = std::move(gra);
        TAppMapa p{{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                   {QStringLiteral("_@ITEMS_COUNT"), QStringLiteral("3")},
                   {QStringLiteral("_@PK_LIST"), wybrane}};
        return logPrc().EdytujWiele(&p, nullptr, nullptr);
    }
    // warunek is joined with a bare AND, so a condition containing OR needs its own parentheses;
    // otherwise it would count rows outside the selection.
    int ile(const QString &warunek) const
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE ID IN (%1) AND %2").arg(wybrane, warunek));
    }
    static void zmien(TfrPrcEdc_ &f, const char *pole_) { pole<w::CheckBoxEdit>(f, pole_)->changeValue(true); }

    QStringList klucze;
    QString wybrane, kps;
};

// Ticks two fields and unticks one of them again, so only DZIAL may be written. CZAS_PRACY is part
// of kReszta, which makes the comparison with przed cover the field that was ticked and then
// released.
TEST_F(Wiele, TylkoZaznaczonePolaTrafiajaDoWszystkich)
{
    const QString przed = tekst(kReszta.arg(wybrane));
    QString baner;
    // Both start with the opposite of what is expected, so the checks fail if the steps are never
    // played.
    bool czasPrzed = true, czasPo = false;
    const int wynik = edytujWiele([&](TfrPrcEdc_ &f) {
        baner = pole<QLabel>(f, "laBaner2")->text();
        czasPrzed = pole<QWidget>(f, "meCzas_Pracy")->isEnabled();
        zmien(f, "ckCzasPracy_");
        czasPo = pole<QWidget>(f, "meCzas_Pracy")->isEnabled();
        pole<w::CheckBoxEdit>(f, "ckCzasPracy_")->changeValue(false);
        EXPECT_FALSE(pole<w::ComboBoxEdit>(f, "cbDzial")->isEnabled());
        zmien(f, "ckDzial_");
        lista(f, "cbDzial")->setEditText(QStringLiteral("KRT-Nowy"));
        f.resize(700, 600);
        vyn::test::saveScreenshot(&f, QStringLiteral("wiele"));
        f.btZatwierdzClick();
    });
    EXPECT_GT(wynik, 0);
    EXPECT_EQ(baner, u"ILOŚĆ ZAZNACZONYCH REKORDÓW: 3");
    EXPECT_FALSE(czasPrzed);
    EXPECT_TRUE(czasPo);
    EXPECT_EQ(ile(QStringLiteral("DZIAL = 'KRT-Nowy'")), 3);
    // DZIAL and UZT_ID are left out of kReszta because this edit does change them; a change in any
    // column it lists would show here.
    EXPECT_EQ(tekst(kReszta.arg(wybrane)), przed);
    // The write also stamps the current user's ID on all three rows, replacing the 0 from SetUp.
    EXPECT_EQ(ile(QStringLiteral("UZT_ID = ") + AppData->Val(1, QStringLiteral("ID"))), 3);
}

// Ticked groups can also write emptiness. Ticking ckDataZwolnienia_ enables the inner ckZwolnienie
// but not the date, and confirming in that state stores NULL over 2026-06-30. For the template,
// button 1 clears the field before the confirmation.
TEST_F(Wiele, DataZwolnieniaISzablonWyczyszczone)
{
    const int wynik = edytujWiele([&](TfrPrcEdc_ &f) {
        zmien(f, "ckDataZwolnienia_");
        EXPECT_TRUE(pole<QWidget>(f, "ckZwolnienie")->isEnabled());
        EXPECT_FALSE(pole<QWidget>(f, "dtDataZwolnienia")->isEnabled());
        zmien(f, "ckKps_");
        f.cxButtonEdit1PropertiesButtonClick(1);
        f.btZatwierdzClick();
    });
    EXPECT_GT(wynik, 0);
    EXPECT_EQ(ile(QStringLiteral("DATA_ZWOLNIENIA IS NULL")), 3);
    EXPECT_EQ(ile(QStringLiteral("FK_PRC_KPS IS NULL")), 3);
    EXPECT_EQ(ile(QStringLiteral("DZIAL = 'KRT-Stary'")), 3);
}

// Both refusals follow one pattern: the message appears, the form stays open and the rows keep
// their values. The empty name in the first case means that nothing is ticked.
TEST_F(Wiele, NicNieZaznaczoneLubPustaGrupaOdrzucone)
{
    const QString przed = tekst(kReszta.arg(wybrane));
    const struct
    {
        const char *zmien;
        const char *komunikat;
    } przypadki[] = {
        {"", "Nie wybrano żadnych pól do edycji."},
        {"ckGrupa_", "Proszę wybrać grupę pracowników!"},
    };
    for (const auto &p : przypadki) {
        bool otwarta = false;
        edytujWiele([&](TfrPrcEdc_ &f) {
            if (*p.zmien) {
                zmien(f, p.zmien);
                // Index -1 leaves the combo without a choice, so the group is ticked but has no
                // value to write.
                lista(f, "cbFk_Gpc")->setCurrentIndex(-1);
            }
            f.btZatwierdzClick();
            // Read inside the steps, right after the click: an accepted confirmation would have
            // closed the form, and after edytujWiele returns the form can no longer be asked.
            otwarta = f.isVisible();
        });
        EXPECT_TRUE(otwarta) << p.zmien;
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.komunikat));
        EXPECT_EQ(tekst(kReszta.arg(wybrane)), przed) << p.zmien;
        // The untouched 0 shows that not even the user stamp was written.
        EXPECT_EQ(ile(QStringLiteral("UZT_ID = 0")), 3);
    }
}

// The walk: three rows selected in the employee list, its "Edytuj", the multi-record edit, the rows.
TEST_F(Wiele, ZListyZTrzemaZaznaczonymi)
{
    QWidget rodzic;
    rodzic.resize(900, 500);
    TAppMapa params{{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}};
    auto *l = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(l, nullptr);
    rodzic.show();
    l->Refresh(klucze.front().toInt());
    bool pierwszy = true;
    // Rows are found by their ID, not by position, since the list may show other employees too.
    // The first match gets the focus and all matches are selected.
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        if (klucze.contains(l->tvMain->value(r, QStringLiteral("ID")).toString())) {
            if (pierwszy)
                l->tvMain->setFocusedRow(r);
            pierwszy = false;
            l->tvMain->selectRow(r, true);
        }
    QString baner;
    // Set directly instead of through edytujWiele, because here the list's button builds the
    // parameters and starts the edit. The 3 in the banner therefore comes from the rows selected
    // in the list.
    wiele() = [&](TfrPrcEdc_ &f) {
        baner = pole<QLabel>(f, "laBaner2")->text();
        zmien(f, "ckStanowisko_");
        lista(f, "cbStanowisko")->setEditText(QStringLiteral("KRT-Lista"));
        f.btZatwierdzClick();
    };
    l->sbEdytuj->click();
    EXPECT_EQ(baner, u"ILOŚĆ ZAZNACZONYCH REKORDÓW: 3");
    EXPECT_EQ(ile(QStringLiteral("STANOWISKO = 'KRT-Lista'")), 3);
}

}   // namespace
