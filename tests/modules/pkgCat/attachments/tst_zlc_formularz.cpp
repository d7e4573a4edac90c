// SPDX-License-Identifier: GPL-3.0-or-later
// The attachment edit form, opened by the attachment logic through its registered opener.

#include "ZlcTestSupport.h"
#include "ufrZlcEdc.h"
#include "uxUkladyAnaliz.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uLogCommon.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace zlc_test;

namespace {

// Drives the attachment form through the attachment logic and compares what the form shows with
// what the database then holds. The fixture registers the opener, and the tests queue their form
// steps on the driver before the call that opens the form, because the checks run inside that
// call. Once it returns, the tests read the saved row by its id. The last test goes through the
// layouts helper instead, whose two callbacks write and read an arrangement held in local
// variables.
QString tytul(QWidget *okno)
{
    auto *t = okno->findChild<QLabel *>(QStringLiteral("stxTytul"));
    return t ? t->text() : QString();
}

// Asks isHidden rather than isVisible, so the answer depends on the item's own state and not on
// whether its parents are shown. A name that is not found also reads as not visible.
bool widoczna(QWidget *okno, const char *pozycja)
{
    QWidget *p = okno->findChild<QWidget *>(QLatin1String(pozycja));
    return p && !p->isHidden();
}

// isEnabled also gives false when a parent is disabled, and a name that is not found reads as
// disabled too.
bool wlaczona(QWidget *okno, const char *pozycja)
{
    QWidget *p = okno->findChild<QWidget *>(QLatin1String(pozycja));
    return p && p->isEnabled();
}

// Fixture for tests that need the form itself; gtest builds a new one for each test, so no queued
// step carries over to the next.
class ZlcFormularz : public Zalaczniki
{
protected:
    void SetUp() override
    {
        Zalaczniki::SetUp();
        // Comes after the base set-up, so that this opener is the later entry for MI_ZLC.
        AppIF->Edits.InsOvr(IDX("MI_ZLC"), prawdziwyFormularz);
    }
    ModalDriver driver;
};

}   // namespace

TEST_F(ZlcFormularz, ANewAttachmentConfirmedGetsTheUserAsOwnerAndNeverItsSizeWritten)
{
    // Stops here when no opener is set, as nothing below can work without one.
    ASSERT_TRUE(prawdziwyFormularz);
    cat_test::prawa(QStringLiteral("UPR_QVR_OPR"));
    const QByteArray tresc(3000, 'x');
    TAppMapa p{{QStringLiteral("MI"), QString::number(IDX("MI_PRD"))},
               {QStringLiteral("ID_REKORDU"), QStringLiteral("81")},
               {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("formularz.txt"), tresc)}};
    QString rozmiar;
    // Only queued here: the lambda runs while Dodaj is executing, and it fills rozmiar by
    // reference for the checks that follow.
    driver
        .then([&](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA ZAŁĄCZNIKA · "));
            // The cast is unchecked, so the step relies on the opened window being a TfrZlcEdc.
            auto *f = static_cast<TfrZlcEdc *>(w);
            rozmiar = f->edRozmiar_Pliku->value().toString();
            EXPECT_EQ(f->edNazwa_Pliku->value().toString(), QStringLiteral("formularz.txt"));
            EXPECT_FALSE(wlaczona(w, "lciNazwa_Pliku"));
            EXPECT_FALSE(wlaczona(w, "lciRozmiar_Pliku"));
            EXPECT_TRUE(wlaczona(w, "lciPrywatny"));
            EXPECT_FALSE(widoczna(w, "lciDomyslny"));
            f->edKod->setValue(QStringLiteral("Instrukcja"));
            // Takes the checked value from the item's own properties; the saved column is expected
            // to read 1.
            f->ckPrywatny->setValue(f->ckPrywatny->item()->properties().valueChecked);
            w->resize(480, w->height());
            obraz(w, "zalacznik_edycja");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa w;
    const int id = zlc().Dodaj(&p, &w, nullptr);
    ASSERT_GT(id, 0);
    // Zero pending steps proves that the form was opened and the queue used up; otherwise the
    // checks inside the lambda could be skipped unnoticed.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(rozmiar, LogCommon::ConvertFileSize(QStringLiteral("3000")));
    // 3000 / 1024 = 2.9297, shown with two decimals as 2.93 KB.
    EXPECT_EQ(rozmiar, QStringLiteral("2.93 KB"));
    EXPECT_EQ(kolumna(id, "KOD"), QStringLiteral("Instrukcja"));
    // The column keeps the plain byte count: the formatted text from the form's size field must
    // not be saved over it.
    EXPECT_EQ(kolumna(id, "ROZMIAR_PLIKU"), QStringLiteral("3000"));
    EXPECT_EQ(kolumna(id, "FK_ZLC_UZT_WLASCICIEL"), QStringLiteral("1"));
    EXPECT_EQ(kolumna(id, "ZLC_PRYWATNY"), QStringLiteral("1"));
    EXPECT_EQ(kolumna(id, "NOWY"), QStringLiteral("0"));

    // Edited by another user's form: the owner stays; without the right the private flag is fixed.
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 2 WHERE ID = %1").arg(id));
    // The owner is now 2, while adding gave 1, so an edit that wrote the current user again would
    // show up in the owner check below.
    cat_test::prawa(QString());
    driver
        .then([](QWidget *okno) {
            EXPECT_FALSE(wlaczona(okno, "lciPrywatny"));
            static_cast<TfrZlcEdc *>(okno)->meOpis->setValue(QStringLiteral("nowy opis"));
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa edycja;
    EXPECT_EQ(zlc().Edytuj(id, &edycja, &w, nullptr), id);
    EXPECT_EQ(kolumna(id, "OPIS"), QStringLiteral("nowy opis"));
    EXPECT_EQ(kolumna(id, "FK_ZLC_UZT_WLASCICIEL"), QStringLiteral("2"));
    EXPECT_EQ(kolumna(id, "ROZMIAR_PLIKU"), QStringLiteral("3000"));

    // Cancelled after adding: nothing of the attachment is left.
    const int wersje = ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
    // Only the cancel button is queued. The row count is compared with the one taken just before,
    // since the attachment saved earlier is still in the table.
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(zlc().Dodaj(&p, &w, nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), wersje);
}

TEST_F(ZlcFormularz, ALayoutFormShowsTheDefaultFlagAndHidesTheFile)
{
    ASSERT_TRUE(prawdziwyFormularz);
    // PLIK_INI and ANALIZY_UKLADY are flags in this map. In the table, the column PLIK_INI holds
    // the text of the file, as the last check shows.
    TAppMapa p{{QStringLiteral("MI"), QStringLiteral("5001")},
               {QStringLiteral("ID_REKORDU"), QStringLiteral("1")},
               {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("uklad.ini"), "[A]\n")},
               {QStringLiteral("PLIK_INI"), QStringLiteral("1")},
               {QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")},
               {QStringLiteral("NOWY_UKLAD"), QStringLiteral("1")}};
    driver
        .then([](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA UKŁADU · "));
            // Each name is streamed into the failure message, so a failing pass of the loop tells
            // which item was visible.
            for (const char *ukryta : {"lciNazwa_Pliku", "lciRozmiar_Pliku", "lciPrywatny"})
                EXPECT_FALSE(widoczna(w, ukryta)) << ukryta;
            EXPECT_TRUE(widoczna(w, "lciDomyslny"));
            auto *f = static_cast<TfrZlcEdc *>(w);
            f->edKod->setValue(QStringLiteral("Mój układ"));
            f->ckStatus->setValue(f->ckStatus->item()->properties().valueChecked);
            w->resize(480, w->height());
            obraz(w, "uklad_edycja");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa w;
    const int id = zlc().Dodaj(&p, &w, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(kolumna(id, "KOD"), QStringLiteral("Mój układ"));
    EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("1"));
    EXPECT_EQ(kolumna(id, "FK_ZLC_UZT_WLASCICIEL"), QStringLiteral("1"));
    EXPECT_EQ(kolumna(id, "PLIK_INI"), QStringLiteral("[A]\n"));
}

TEST_F(ZlcFormularz, TheLayoutsHelperSavesLoadsAndEditsThroughTheLogic)
{
    ASSERT_TRUE(prawdziwyFormularz);
    // The folders derived from a configuration folder, the analyses' temporary one among them, as
    // the login enters them.
    static const QTemporaryDir konfiguracja;
    // The folder is static because the paths set here still point to it after the test ends; a
    // local one would be deleted with the test.
    AppIF->AppConst->SetPaths(konfiguracja.path());
    ASSERT_FALSE(AppIF->AppConst->Const(QStringLiteral("KATALOG_TYMCZASOWY_ANALIZY")).isEmpty());
    QWidget ramka;
    QLabel naglowek(&ramka);
    QByteArray stan = "[Uklad]\nKolumny=A\n";
    QByteArray odczytany;
    // The middle part of the key, 12, comes back below as the saved identifier: the pivot offset
    // plus 12.
    TxUkladyAnaliz uklady(&ramka, &naglowek, [] {
        return TxUkladyAnaliz::KluczAnalizy(QStringLiteral("PV"), QStringLiteral("12"), QStringLiteral("0"));
    });
    // Captures stan by reference, so a later change to stan is what the next save writes. A short
    // or failed write gives false, because the written count must equal the full size.
    uklady.ZapiszWidok = [&](const QString &sciezka) {
        QFile f(sciezka);
        return f.open(QIODevice::WriteOnly) && f.write(stan) == stan.size();
    };
    // Keeps what was read in odczytany, so that the test can compare the loaded arrangement with
    // the saved one.
    uklady.PrzywrocWidok = [&](const QString &sciezka) {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        odczytany = f.readAll();
        return true;
    };

    // Save as: a new layout through the form, owned by the user.
    driver.then([](QWidget *w) { static_cast<TfrZlcEdc *>(w)->edKod->setValue(QStringLiteral("Układ A")); })
        .press(QStringLiteral("btZatwierdz"));
    uklady.ZapiszUkladJako();
    const int id = uklady.IdUkladu;
    ASSERT_GT(id, 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(kolumna(id, "PLIK_INI"), QString::fromUtf8(stan));
    EXPECT_EQ(kolumna(id, "KOD"), QStringLiteral("Układ A"));
    EXPECT_EQ(kolumna(id, "FK_ZLC_UZT_WLASCICIEL"), QStringLiteral("1"));
    // The identifier is stored in the header row, not in the attachment row, hence the join.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT N.MI FROM ZALACZNIKI Z JOIN ZALACZNIKI_NAGLOWKI N ON N.ID = Z.FK_ZLC_ZNG "
                                     "WHERE Z.ID = %1")
                          .arg(id)),
              QString::number(AppIF->AppConst->Const(QStringLiteral("MAIN_INDEX_PIVOT_OFFSET")).toInt() + 12));
    // The layout's content is in PLIK_INI alone; no row with its id exists in BINARIA.
    EXPECT_EQ(ileBin(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = %1").arg(id)), 0);

    // Save: the same row gets the new arrangement; load it back.
    stan = "[Uklad]\nKolumny=B\n";
    // No form step is queued, because saving an existing layout is expected to go straight to the
    // row named by IdUkladu.
    uklady.ZapiszUklad();
    EXPECT_EQ(uklady.IdUkladu, id);
    EXPECT_EQ(kolumna(id, "PLIK_INI"), QString::fromUtf8(stan));
    // Cleared first, so that the id check below passes only if loading sets it again.
    uklady.IdUkladu = 0;
    uklady.WczytajUklad(id);
    EXPECT_EQ(uklady.IdUkladu, id) << komunikaty.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(odczytany, stan);

    // Edit: by the owner through the form; another owner's layout is refused.
    driver.then([](QWidget *w) { static_cast<TfrZlcEdc *>(w)->edKod->setValue(QStringLiteral("Układ B")); })
        .press(QStringLiteral("btZatwierdz"));
    uklady.EdytujDefinicjeUkladu();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(kolumna(id, "KOD"), QStringLiteral("Układ B"));
    EXPECT_EQ(kolumna(id, "FK_ZLC_UZT_WLASCICIEL"), QStringLiteral("1"));
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 2 WHERE ID = %1").arg(id));
    // The first test edited an attachment of owner 2 with an empty map and succeeded. Here the map
    // marks a layout, and the same call must return 0 with a message; no step is queued, as no
    // form should open.
    TAppMapa p{{QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")}};
    TAppMapa w;
    EXPECT_EQ(zlc().Edytuj(id, &p, &w, nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można edytować układu, ponieważ zalogowany użytkownik nie jest jego właścicielem."));
}
