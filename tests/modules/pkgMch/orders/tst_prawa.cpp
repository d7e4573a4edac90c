// SPDX-License-Identifier: GPL-3.0-or-later
// The rights of the maintenance logic objects (object, order, activity, failure report, meter): for
// each command a user without its right gets the refusal, no form and no change (read from a
// connection of the test's own); with the right the form opens and the delete goes through. The
// order form's machine-card button follows the object's edit right.

#include "SrwTestSupport.h"
#include "ufrSrwEdc.h"
#include "uvynRejestracjaModulu.h"

#include <QToolButton>

namespace {

using namespace srw_test;

// Compared as whole text: the refusal test wants it as the sole message, and the test with full
// rights wants it absent.
const QString kBrakUprawnien = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");

// The values index both kPolecenia and EncjaPrawa::prawa, so the three must keep the same order:
// Usun is 3 and picks "Usun" and the fourth right.
enum Polecenie { Dodaj, Edytuj, Klonuj, Usun };
const char *const kPolecenia[] = {"Dodaj", "Edytuj", "Klonuj", "Usun"};

// One entity: its identifier and table, the right of each command, a new record.
struct EncjaPrawa
{
    const char *nazwa;
    int indeks;
    const char *tabela;
    // Indexed by Polecenie. Adding and cloning share one right, and the meter has no right of its
    // own: its four commands hang on the object's edit right.
    std::array<const char *, 4> prawa;
    // Inserts a record and returns its id. It runs when called, not when the list is built, so a
    // deleting case never uses up the record of the next one.
    std::function<int()> nowy;
};

const std::vector<EncjaPrawa> &encjePrawa()
{
    static const std::vector<EncjaPrawa> lista = {
        {"obiekt",
         IDX("MI_MSZ"),
         "MASZYNY",
         {"UPR_MSZ_URZ_DDJ", "UPR_MSZ_URZ_EDC", "UPR_MSZ_URZ_DDJ", "UPR_MSZ_URZ_USN"},
         [] { return obiekt(QStringLiteral("PRAWA-MSZ-%1").arg(nowyKlucz("G_MSZ_ID"))); }},
        {"zlecenie",
         kSrw,
         "SERWIS",
         {"UPR_MSZ_ZLC_DDJ", "UPR_MSZ_ZLC_EDC", "UPR_MSZ_ZLC_DDJ", "UPR_MSZ_ZLC_USN"},
         [] { return zlecenie(obiekt(QStringLiteral("PRAWA-SRW-%1").arg(nowyKlucz("G_MSZ_ID")))); }},
        {"czynność",
         IDX("MI_DZL"),
         "DZIALANIA",
         {"UPR_MSZ_CZN_DDJ", "UPR_MSZ_CZN_EDC", "UPR_MSZ_CZN_DDJ", "UPR_MSZ_CZN_USN"},
         [] { return dzialanie(QStringLiteral("PRAWA-DZL-%1").arg(nowyKlucz("G_DZL_ID")), 1); }},
        {"zgłoszenie",
         IDX("MI_SZG"),
         "SERWIS_ZGLOSZENIA",
         {"UPR_MSZ_ZAW_DDJ", "UPR_MSZ_ZAW_EDC", "UPR_MSZ_ZAW_DDJ", "UPR_MSZ_ZAW_USN"},
         [] {
             Zgloszenie z;
             z.obiekt = obiekt(QStringLiteral("PRAWA-SZG-%1").arg(nowyKlucz("G_MSZ_ID")));
             z.pracownik = pracownik(QStringLiteral("PRAWA-PRC-%1").arg(nowyKlucz("G_PRC_ID")));
             return zgloszenie(z);
         }},
        {"licznik",
         IDX("MI_LCZ"),
         "LICZNIKI",
         {"UPR_MSZ_URZ_EDC", "UPR_MSZ_URZ_EDC", "UPR_MSZ_URZ_EDC", "UPR_MSZ_URZ_EDC"},
         [] {
             // The object's id is joined in rather than passed with arg, because arg would fill
             // the %1 that is left for the meter's own id.
             const int msz = obiekt(QStringLiteral("PRAWA-LCZ-%1").arg(nowyKlucz("G_MSZ_ID")));
             return dodaj(QStringLiteral("INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD) VALUES (%1, ")
                              + QString::number(msz) + QStringLiteral(", 'L1')"),
                          "G_LCZ_ID");
         }},
    };
    return lista;
}

// Every right of the entities but the one named.
QString prawaBez(const char *bez)
{
    // Codes are compared by text, so a shared right goes missing wherever it occurs: without
    // UPR_MSZ_URZ_EDC the object loses editing and the meter loses all four commands. A null
    // argument leaves nothing out.
    QStringList kody;
    for (const EncjaPrawa &e : encjePrawa())
        for (const char *k : e.prawa)
            if (!bez || qstrcmp(k, bez) != 0)
                kody << QString::fromLatin1(k);
    // The table repeats codes: 5 entities with 4 commands give 20 entries but 12 different rights.
    kody.removeDuplicates();
    return kody.join(u';');
}

class Prawa : public Zlecenia
{
protected:
    void SetUp() override
    {
        Zlecenia::SetUp();
        for (const EncjaPrawa &e : encjePrawa())
            AppIF->Edits.InsOvr(e.indeks, [this](int indeks, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
                // Stands in for the real form: it counts the opening and returns 0, so no modal
                // window waits for input.
                ++formularze[indeks];
                return 0;
            });
    }
    void TearDown() override
    {
        for (const EncjaPrawa &e : encjePrawa())
            if (e.indeks != kSrw)
                AppIF->Edits.Del(e.indeks);
        Zlecenia::TearDown();
    }

    static int wykonajPolecenie(const EncjaPrawa &e, Polecenie p, int id)
    {
        TLog &log = logika(e.indeks);
        // The flag keeps the delete from stopping at its confirmation question.
        TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}}, wartosci;
        switch (p) {
        case Dodaj: return log.Dodaj(&params, &wartosci, nullptr);
        case Edytuj: return log.Edytuj(id, &params, &wartosci, nullptr);
        case Klonuj: return log.Klonuj(id, &params, &wartosci, nullptr);
        case Usun: return log.UsunRekord(QString::number(id), &params);
        }
        return 0;
    }
    static int wiersze(const EncjaPrawa &e)
    {
        return ile(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(e.tabela)));
    }

    // Openings by entity index. Reading an index that was never opened inserts a 0, so the tests
    // can compare without looking it up first.
    std::map<int, int> formularze;
};

TEST_F(Prawa, BezPrawaPoleceniaNieOtwieraFormularzaINicNieZapisuje)
{
    for (const EncjaPrawa &e : encjePrawa()) {
        for (const Polecenie p : {Dodaj, Edytuj, Klonuj, Usun}) {
            SCOPED_TRACE(std::string(e.nazwa) + ' ' + kPolecenia[p]);
            const int id = e.nowy();
            // Counted after the new record exists, so an add or clone that slipped through shows
            // as one row more and a delete as one row less.
            const int przed = wiersze(e);
            // Every other right in the table is granted, so a refusal can be put down to the
            // single missing one.
            prawa(prawaBez(e.prawa[p]));
            komunikaty.clear();
            formularze.clear();
            EXPECT_LE(wykonajPolecenie(e, p, id), 0);
            EXPECT_EQ(komunikaty.texts(), QStringList{kBrakUprawnien});
            EXPECT_EQ(formularze[e.indeks], 0);
            EXPECT_EQ(wiersze(e), przed);
            // The row count alone would not notice one row replaced by another, so the record
            // itself is looked up too.
            EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(QLatin1String(e.tabela)).arg(id)),
                      1);
        }
    }
}

TEST_F(Prawa, ZPrawemFormularzSieOtwieraAUsuwanieUsuwa)
{
    prawa(prawaBez(nullptr));
    for (const EncjaPrawa &e : encjePrawa()) {
        SCOPED_TRACE(e.nazwa);
        const int id = e.nowy();
        komunikaty.clear();
        formularze.clear();
        // The result is not checked, since the counting form returns 0 even when the command is
        // allowed; the counter is the evidence.
        wykonajPolecenie(e, Edytuj, id);
        EXPECT_EQ(formularze[e.indeks], 1);
        EXPECT_GT(wykonajPolecenie(e, Usun, id), 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(QLatin1String(e.tabela)).arg(id)), 0);
        EXPECT_FALSE(komunikaty.texts().contains(kBrakUprawnien));
    }
}

// The order form's "Pokaż kartę maszyny" opens the object's form: enabled by the object's edit right.
TEST_F(Prawa, KartaMaszynyWedlugPrawaObiektu)
{
    // Puts the real order form over the counting one. The object's form stays the counting one, so
    // a click on the button shows up in formularze.
    AppIF->Edits.InsOvr(kSrw, Edycja<TfrSrwEdc>().edycja);
    for (const bool prawo : {false, true}) {
        SCOPED_TRACE(prawo);
        prawa(prawo ? prawaBez(nullptr) : prawaBez("UPR_MSZ_URZ_EDC"));
        const int id = zlecenie(obiekt(QStringLiteral("PRAWA-KRT-%1").arg(nowyKlucz("G_MSZ_ID"))));
        formularze.clear();
        // Queued before the form is opened, because the modal call further down does not return
        // until the form closes.
        driver.then([&](QWidget *okno) {
            auto *karta = qobject_cast<QToolButton *>(ModalDriver::find(okno, QStringLiteral("sbKartaMaszyny")));
            ASSERT_NE(karta, nullptr);
            EXPECT_EQ(karta->isEnabled(), prawo);
            // Qt ignores click() on a disabled button, so the same step gives no opening without
            // the right and one with it.
            karta->click();
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params;
        AppIF->Edits.Val(kSrw)(kSrw, true, QString::number(id), &params, nullptr, nullptr);
        // Nothing left in the queue means that the form did open and that both the inspection and
        // the cancel ran.
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(formularze[IDX("MI_MSZ")], prawo ? 1 : 0);
    }
}

}   // namespace
