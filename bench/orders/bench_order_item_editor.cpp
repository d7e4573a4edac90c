// SPDX-License-Identifier: GPL-3.0-or-later
// The order item editor on a database made from db/: a definable group of 5,000 template products,
// each with a recipe of five category slots (five categories of 20 raw materials), offered to 10,000
// contractors, the order's recipient one of them. Opened (built, filled, laid out, shown state) and a
// product change (recipes refilled, slots laid out again).
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchProgram.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uOrdRejestracja.h"
#include "ufrZszEdc.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Number of templates created, and the length of the product list that BM_ZszEdcOtwarcie expects.
constexpr int kProdukty = 5000;
constexpr int kKontrahenci = 10000;
// The group and the order share the number 9001 without clashing, as they are rows of different
// tables; the categories take 9001 to 9005 in a third.
constexpr int kGrupa = 9001;
constexpr int kZamowienie = 9001;

void przygotuj()
{
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    // The system constant is copied by hand from its table into the values the application reads.
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
        wartoscZBazy(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE")).toString();
    RejestrujModul(IF, AppIF, OrdTabelaRejestracji());
    // The scripts depend on their order: the templates refer to the group and to the categories,
    // and the order takes the contractor with the highest id as FK_KNT2_, so the contractors have
    // to be there first.
    const QString wypelnienie[] = {
        QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PELNA_PRODUKCJA, KOMPLETY, NOWY, PRODUKT, "
                       "ZGODNOSC_PARTII, PRODUKT_DEFINIOWALNY, GRUPY_CENOWE) VALUES (%1, 'GB', 1, 0, 0, 1, 0, 1, 1)")
            .arg(kGrupa),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (NEXT VALUE FOR G_KNT_ID, 'KB' || :I, "
                       "'Odbiorca ' || :I); I = I + 1; END END")
            .arg(kKontrahenci),
        // Five categories of 20 raw materials.
        QStringLiteral("EXECUTE BLOCK AS DECLARE K INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (K <= 5) DO BEGIN "
                       "INSERT INTO KATEGORIE_PRODUKTOW (ID, FK_JM, SYMBOL, NOWY) VALUES (9000 + :K, 1, 'KB' || :K, "
                       "0); I = 0; WHILE (I < 20) DO BEGIN INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_KPR, "
                       "BAZOWA_CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_PRD_ID, 'S' || :K || '-' || :I, 'Surowiec', "
                       "9000 + :K, 1.5); I = I + 1; END K = K + 1; END END"),
        // The templates, each with its recipe of five slots.
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE R INTEGER; DECLARE K "
                       "INTEGER; BEGIN WHILE (I < %1) DO BEGIN P = NEXT VALUE FOR G_PRD_ID; INSERT INTO PRODUKTY "
                       "(ID, KOD, NAZWA, FK_GPR, PRODUKT_DEFINIOWALNY_SZABLON) VALUES (:P, 'W' || :I, 'Wyrob ' || "
                       ":I, %2, 1); R = NEXT VALUE FOR G_RCP_ID; INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD, "
                       "DOMYSLNA) VALUES (:R, 1, :P, 'R' || :I, 1); K = 1; WHILE (K <= 5) DO BEGIN INSERT INTO "
                       "SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, OPIS, KATEGORIA_PRD, PEG_KPR, FK_KPR_SKLADNIK, "
                       "GRUPY_CENOWE) VALUES (NEXT VALUE FOR G_SRC_ID, :R, 2, 'Miejsce ' || :K, 1, :K, 9000 + :K, "
                       "1); K = K + 1; END I = I + 1; END END")
            .arg(kProdukty)
            .arg(kGrupa),
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                       "DATA_WYSTAWIENIA, STATUS, FK_CNN_, FK_KNT2_) VALUES (%1, 'ZO/B', (SELECT ID FROM DOKUMENTY "
                       "WHERE KOD = 'ZO'), 1, 1, 1, 1, CURRENT_DATE, 1, 1, (SELECT MAX(ID) FROM KONTRAHENCI))")
            .arg(kZamowienie),
    };
    for (const QString &sql : wypelnienie) {
        QString blad;
        // A failed script is printed and the rest still run; the product and slot counts checked
        // by the benchmarks then show the gap.
        if (!wykonajWBazie(sql, &blad))
            std::fprintf(stderr, "%s\n", qPrintable(blad));
    }
}

// One open editor with the data it works on. The form receives the addresses of both maps, and
// members are built in order of declaration and destroyed in reverse, so the maps must stay above
// the form.
struct Edytor
{
    std::map<QString, QString> wartosci{{QStringLiteral("FK_DEW"), QString::number(kZamowienie)}};
    std::map<QString, QString> params{{QStringLiteral("FK_GPR"), QString::number(kGrupa)}};
    TfrZszEdc forma{IDX("MI_ZSZ"), false, QStringLiteral("0"), &wartosci, &params, nullptr};

    Edytor()
    {
        // The opening steps in the order the form needs them. They belong to the constructor, so
        // BM_ZszEdcOtwarcie times them together with building the form.
        forma.Inicjalizuj();
        forma.AfterCreate();
        forma.BeforeShow();
    }
    // Null when the field's input widget is not a combo box; both callers test for it.
    QComboBox *produkty() const { return qobject_cast<QComboBox *>(forma.cbFk_Prd->inputWidget()); }
};

void BM_ZszEdcOtwarcie(benchmark::State &state)
{
    int produkty = 0;
    for (auto _ : state) {
        // The editor is a local of the loop body, so its destruction is timed along with its
        // opening.
        Edytor e;
        produkty = e.produkty() ? e.produkty()->count() : 0;
    }
    state.counters["products"] = produkty;
    if (produkty != kProdukty)
        state.SkipWithError("the group's products not offered");
}

void BM_ZszEdcZmianaProduktu(benchmark::State &state)
{
    // Opened once, outside the loop, so only the product changes are timed.
    Edytor e;
    QComboBox *lista = e.produkty();
    // With a single product the index would stay at 0 and nothing would change.
    if (!lista || lista->count() < 2) {
        state.SkipWithError("no products");
        return;
    }
    int i = 0;
    int sloty = 0;
    for (auto _ : state) {
        // Starts from the second product and wraps round after the last: ten iterations choose the
        // indexes 1 to 10.
        i = (i + 1) % lista->count();
        lista->setCurrentIndex(i);
        // Qt emits activated() just for a choice made by the user, not for setCurrentIndex(), so
        // it is emitted by hand to run what the form does on a user's choice.
        Q_EMIT lista->activated(i);
        // Counting the filled slots is a check and not part of the change, so the clock is
        // stopped. Slots are numbered from 1, and one with a quantity above zero counts as laid
        // out.
        state.PauseTiming();
        sloty = 0;
        for (int n = 1; n <= TfrZszEdc::kSloty; ++n)
            sloty += e.forma.IloscSlotu(n) > 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["slots"] = sloty;
    // Five is the number of slots each template's recipe is given in przygotuj(); the two have to
    // change together.
    if (sloty != 5)
        state.SkipWithError("the slots not laid out");
}

}   // namespace

// Three openings to a repetition and five repetitions make 15 in all, each time being the mean of
// three.
BENCHMARK(BM_ZszEdcOtwarcie)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->DisplayAggregatesOnly(true);
// Each repetition opens a new editor and makes ten changes in it, so the same ten products are
// chosen each time.
BENCHMARK(BM_ZszEdcZmianaProduktu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    return UruchomBenchmarkiOkien(argc, argv, przygotuj);
}
