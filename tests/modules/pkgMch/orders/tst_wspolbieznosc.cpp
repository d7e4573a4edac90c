// SPDX-License-Identifier: GPL-3.0-or-later
// Two users on one record: while an edit form is open, another program (a connection of the test's
// own) saves the same object or service order. The form's save is then refused with the message and
// the other change stands; a row the other program still holds gets the lock text.

#include "SrwTestSupport.h"
#include "ufrMszEdc.h"
#include "ufrSrwEdc.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynRejestracjaModulu.h"

namespace {

using namespace srw_test;

// One entity: its table, a new record, the column another user changes and the editor and column
// this user changes.
struct Encja
{
    // Shown by SCOPED_TRACE, so a failure inside the shared loops tells which entity it came from.
    const char *nazwa;
    int indeks;
    const char *tabela;
    // Inserts a fresh record at each call and returns its ID, so the two tests never share a row.
    std::function<int()> nowy;
    // The value is an SQL literal pasted into the UPDATE, so text carries its own apostrophes:
    // 'Prasa B' against plain 3.
    const char *kolumnaInnego, *wartoscInnego;
    // The widget typed into and the column it is stored in. The column must differ from
    // kolumnaInnego, or the checks could not tell whose write stands.
    const char *edytor, *kolumna;
};

const std::vector<Encja> &encje()
{
    // Built on the first call, so the indexes are looked up while a test runs and not during
    // static initialization.
    static const std::vector<Encja> lista = {
        {"obiekt", IDX("MI_MSZ"), "MASZYNY",
         [] { return obiekt(QStringLiteral("WSP-MSZ-%1").arg(nowyKlucz("G_MSZ_ID"))); }, "NAZWA", "'Prasa B'", "meOpis",
         "OPIS"},
        {"zlecenie", kSrw, "SERWIS",
         [] { return zlecenie(obiekt(QStringLiteral("WSP-SRW-%1").arg(nowyKlucz("G_MSZ_ID"))), 1); }, "PRIORYTET", "3",
         "meUwagi", "UWAGI"},
    };
    return lista;
}

class Wspolbieznosc : public Zlecenia
{
protected:
    void SetUp() override
    {
        Zlecenia::SetUp();
        AppIF->Edits.InsOvr(kSrw, Edycja<TfrSrwEdc>().edycja);
        AppIF->Edits.InsOvr(IDX("MI_MSZ"), Edycja<TfrMszEdc>().edycja);
        for (const int n : {IDX("MI_SRD"), IDX("MI_KNT"), IDX("MI_SAW"), IDX("MI_PAW"), IDX("MI_DZL"), IDX("MI_GMS"),
                            IDX("MI_TMS"), IDX("MI_LNE")})
            zarejestrujOkno(n);
    }
    void TearDown() override
    {
        AppIF->Edits.Del(IDX("MI_MSZ"));
        Zlecenia::TearDown();
    }

    // Opens the registered editor on an existing record and returns its result: the ID after a
    // save, 0 after a cancel. The driver's steps run while this call is in progress, so they must
    // be queued before it.
    static int edytuj(const Encja &e, int id)
    {
        TAppMapa params, wartosci;
        return AppIF->Edits.Val(e.indeks)(e.indeks, true, QString::number(id), &params, &wartosci, nullptr);
    }
    // Reads one column back as text; NULL comes out as an empty string.
    static QString kolumna(const Encja &e, const char *nazwa, int id)
    {
        return wartosc(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3")
                           .arg(QLatin1String(nazwa), QLatin1String(e.tabela))
                           .arg(id))
            .toString();
    }
};

TEST_F(Wspolbieznosc, ZapisPoZmianieInnegoUzytkownikaOdmowiony)
{
    for (const Encja &e : encje()) {
        SCOPED_TRACE(e.nazwa);
        const int id = e.nowy();
        komunikaty.clear();
        // The first step runs with the form already open, so the form holds the values from before
        // this UPDATE. Run before edytuj, it would cause no conflict.
        driver.then([&](QWidget *) {
            wykonaj(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE ID = %4")
                        .arg(QLatin1String(e.tabela), QLatin1String(e.kolumnaInnego), QLatin1String(e.wartoscInnego))
                        .arg(id));
        });
        driver.then(wpisz(QLatin1String(e.edytor), QStringLiteral("moja zmiana")));
        driver.press(QStringLiteral("btZatwierdz"));
        driver.then([&](QWidget *) { EXPECT_EQ(komunikaty.lastText(), TLog::RekordZmieniony); });
        // The refused save leaves the form open; without this press edytuj would not return.
        driver.press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(edytuj(e, id), 0);
        // Checks made inside steps count only if the steps ran; an empty queue shows that they
        // did.
        EXPECT_EQ(driver.pending(), 0);
        // The apostrophes of the SQL literal are dropped before comparing: 'Prasa B' is expected
        // as Prasa B, 3 stays 3.
        EXPECT_EQ(kolumna(e, e.kolumnaInnego, id), QString::fromLatin1(e.wartoscInnego).remove(u'\''));
        EXPECT_EQ(kolumna(e, e.kolumna, id), QString());

        // Opened again, the form reads the other change and saves its own over it.
        driver.then(wpisz(QLatin1String(e.edytor), QStringLiteral("moja zmiana")));
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(edytuj(e, id), id);
        EXPECT_EQ(kolumna(e, e.kolumnaInnego, id), QString::fromLatin1(e.wartoscInnego).remove(u'\''));
        EXPECT_EQ(kolumna(e, e.kolumna, id), QStringLiteral("moja zmiana"));
    }
}

TEST_F(Wspolbieznosc, WierszTrzymanyPrzezInnegoDostajeTekstBlokady)
{
    for (const Encja &e : encje()) {
        SCOPED_TRACE(e.nazwa);
        const int id = e.nowy();
        komunikaty.clear();
        vyn::fb::FbAttachment inny = TestDatabase::instance().attachment();
        // Declared outside the steps so that the transaction stays open, and the row held, from
        // the UPDATE until the commit in a later step.
        vyn::fb::FbTransaction tr(inny);
        driver.then([&](QWidget *) {
            ASSERT_TRUE(inny.execute(
                tr,
                QStringLiteral("UPDATE %1 SET %2 = %3 WHERE ID = %4")
                    .arg(QLatin1String(e.tabela), QLatin1String(e.kolumnaInnego), QLatin1String(e.wartoscInnego))
                    .arg(id)));
        });
        driver.then(wpisz(QLatin1String(e.edytor), QStringLiteral("moja zmiana")));
        driver.press(QStringLiteral("btZatwierdz"));
        // The expected text is made from an error of the lock kind, so the test follows the
        // program's wording. The commit comes only after the refused save: done earlier, it would
        // free the row and turn this into the changed-record case.
        driver.then([&](QWidget *) {
            vyn::fb::FbError blokada;
            blokada.kind = vyn::fb::FbErrorKind::LockConflict;
            EXPECT_EQ(komunikaty.lastText(), TvynFireBirdErrorCodes::komunikatBledu(blokada));
            EXPECT_TRUE(tr.commit());
        });
        driver.press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(edytuj(e, id), 0);
        // Readable here because the other transaction was committed before the form closed.
        EXPECT_EQ(kolumna(e, e.kolumnaInnego, id), QString::fromLatin1(e.wartoscInnego).remove(u'\''));
        EXPECT_EQ(kolumna(e, e.kolumna, id), QString());
    }
}

}   // namespace
