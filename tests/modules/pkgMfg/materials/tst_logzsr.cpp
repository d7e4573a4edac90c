// SPDX-License-Identifier: GPL-3.0-or-later
// The component logic on the database: a corrected consumption of a batch-reserved material checked
// against its line's reservations, the edit of a component (no form for a finished item; afterwards the
// line released or reserved), the substitute and the added material through their pickers and
// procedures, and the consumption recounted from the recipe.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "SkladnikiTestSupport.h"
#include "uDocSloty.h"
#include "uLogZsr.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace mfg_test;

// Runs the component logic taken from the application's registry against rows written for the
// test, and checks its answers, the rows it leaves and the messages it raises. What the logic
// calls outward is swapped for recorders: the line logic, the named release function, the edit
// form and the two list windows. A test sets the recorders' answers, calls SprawdzPoprawnosc,
// Edytuj or Operacja, then reads the recorded calls and the tables. Each test writes its products
// under its own codes, so rows of one can't be mistaken for another's.
constexpr int kZsr = IDX("MI_ZSR");

LogZsr &logZsr()
{
    auto *log = dynamic_cast<LogZsr *>(AppIF->Logs.Val(kZsr));
    EXPECT_NE(log, nullptr);
    return *log;
}

class Skladniki : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    // A member, so googletest's new fixture object gives each test its own recorder; within a test
    // clear() separates the cases.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The line logic's reservation (slot 0), recorded: the parameters and the line of each call.
struct RezerwacjaLinii : TLog
{
    RezerwacjaLinii() : TLog(IDX("MI_DPZ"))
    {
        UstawPrawa(BezPrawa);
        UstawOperacje(sloty::dpz::kRezerwacjaAsortymentu, [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
            // The map is copied because the pointer is only known to be good during the call; a
            // null map is recorded as an empty one.
            wywolania.push_back({params ? *params : TAppMapa(), id});
            return 1;
        });
    }
    std::vector<std::pair<TAppMapa, int>> wywolania;
};

// The named function releasing a line's reservations, recorded, for the test's life.
class ZwolnienieLinii
{
public:
    ZwolnienieLinii()
    {
        // The lambda holds `this`, so the registration must not outlive the object: the destructor
        // takes the name out again.
        IF->Funkcje.InsOvr(kNazwa, [this](TvynParametry *p) {
            // -1 marks a call without parameters, which can't be confused with a line's key.
            linie << (p ? p->iVal(QStringLiteral("DPZ.ID"), 0) : -1);
            return QVariant(1);
        });
    }
    ~ZwolnienieLinii() { IF->Funkcje.Del(kNazwa); }
    // A copy's destructor would remove the registration while the first object still counts on it,
    // and the lambda would go on filling the first one's list.
    ZwolnienieLinii(const ZwolnienieLinii &) = delete;
    ZwolnienieLinii &operator=(const ZwolnienieLinii &) = delete;
    QList<int> linie;

private:
    const QString kNazwa = QStringLiteral("Dpz_Zwolnij_Rezerwacje");
};

// Validation of an edited component: refused only when a batch-reserved material's consumption goes
// below what its line holds reserved; FK_PRD never reaches the update.
TEST_F(Skladniki, ZuzycieNiePonizejRezerwacjiPartii)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-W"), 2);
    // Both materials get the same consumption of 5 and the same reservation of 5, so a different
    // answer can only come from the batch flag.
    const int partiami = surowiec(QStringLiteral("ZSR-W1"), 1);
    const int bezPartii = surowiec(QStringLiteral("ZSR-W2"), 0);
    const Skladnik zPartiami = skladnik(p, partiami, QStringLiteral("5"));
    const Skladnik zwykly = skladnik(p, bezPartii, QStringLiteral("5"));
    rezerwacja(zPartiami, partiami, QStringLiteral("5"));
    rezerwacja(zwykly, bezPartii, QStringLiteral("5"));
    // With 5 reserved, 4.9 is refused with -202 whether written with a comma or a point, while
    // exactly 5 passes. Consumption 0 passes too, although it is below 5: the edit releases the
    // line in that case, as the next test shows. The same 4,9 passes when `edycja` is false, since
    // the check belongs to edits.
    const struct
    {
        const Skladnik *s;
        int prd;
        const char *ilosc;
        bool edycja;
        int wynik;
    } przypadki[] = {
        {&zPartiami, partiami, "5", true, 1},      {&zPartiami, partiami, "4,9", true, -202},
        {&zPartiami, partiami, "4.9", true, -202}, {&zPartiami, partiami, "0", true, 1},
        {&zPartiami, partiami, "4,9", false, 1},   {&zwykly, bezPartii, "1", true, 1},
        {&zPartiami, 987654, "4", true, -202},   // a product not found is checked as batch-reserved
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.prd).arg(QLatin1String(c.ilosc)).arg(c.edycja).toStdString());
        komunikaty.clear();
        // Built anew for each case because the call itself changes the map, taking FK_PRD out on
        // an edit.
        TAppMapa wartosci{{QStringLiteral("FK_PRD"), QString::number(c.prd)},
                          {QStringLiteral("FK_DPZ"), QString::number(c.s->dpz)},
                          {QStringLiteral("ILOSC_ZUZYTA"), QLatin1String(c.ilosc)}};
        QString pole;
        EXPECT_EQ(logZsr().SprawdzPoprawnosc(QString::number(c.s->id), &wartosci, pole, c.edycja, false), c.wynik);
        // Holds for refused edits as well as accepted ones: the key is gone whatever the result,
        // and stays only when `edycja` is false.
        EXPECT_EQ(wartosci.count(QStringLiteral("FK_PRD")), c.edycja ? 0u : 1u);
        EXPECT_EQ(komunikaty.texts(),
                  c.wynik < 0
                      ? QStringList{QStringLiteral("Korekta faktycznego zużycia surowca poniżej ilości "
                                                   "zarezerwowanej wymaga wcześniejszego zwolnienia rezerwacji.")}
                      : QStringList());
    }
    // Codes are turned into texts here without a failing call; -203 has no text of its own and
    // gives an empty string.
    EXPECT_EQ(logZsr().ListaBledow(-201, QString()),
              QStringLiteral("Produkcja zakończona - nie można dodać składnika."));
    EXPECT_EQ(logZsr().ListaBledow(-203, QString()), QString());
    EXPECT_TRUE(logZsr().NewPKValue().toInt() > 0);
}

// The edit: no form for a finished item or one not found; after a saved form the line is released
// (consumption 0, whatever the box) or reserved (the box ticked); a cancelled form does neither.
TEST_F(Skladniki, EdycjaZwalniaLubRezerwujeLinie)
{
    const struct
    {
        const char *opis;
        int status;   // 0: the component belongs to no item
        int forma;
        const char *ilosc;
        const char *automat;
        int wynik, otwarcia, zwolnienia, rezerwacje;
    } przypadki[] = {
        {"finished", 4, 1, "3", "1", 0, 0, 0, 0},      {"no item", 0, 1, "3", "1", 0, 0, 0, 0},
        {"consumption 0", 2, 1, "0", "1", 1, 1, 1, 0}, {"consumption 0, the box clear", 3, 1, "0", "0", 1, 1, 1, 0},
        {"reserve", 1, 1, "3,5", "1", 1, 1, 0, 1},     {"the box clear", 2, 1, "3", "0", 1, 1, 0, 0},
        {"cancelled", 2, 0, "0", "1", 0, 1, 0, 0},
    };
    int n = 0;
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The running number keeps order, serial and product codes distinct between cases. Status
        // 0 is no real status here: the item is written at 1 and the component is cut off from it
        // below.
        const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-E%1").arg(++n), c.status > 0 ? c.status : 1);
        const int prd = surowiec(QStringLiteral("ZSR-E%1").arg(n));
        const Skladnik s = skladnik(p, prd, QStringLiteral("2"));
        if (c.status == 0)
            wykonaj(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET FK_ZSR_ZPRPZ = NULL WHERE ID = %1").arg(s.id));
        // Declared before the object that puts it in the registry: locals are destroyed in reverse
        // order, so the recorder outlives its registration.
        RezerwacjaLinii linia;
        Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DPZ"), &linia);
        ZwolnienieLinii zwolnienie;
        int otwarcia = 0;
        TAppMapa podane;
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
            AppIF->Edits, kZsr, [&](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *, QWidget *) {
                ++otwarcia;
                EXPECT_TRUE(edycja);
                EXPECT_EQ(id, QString::number(s.id));
                podane = *params;
                (*params)[QStringLiteral("ILOSC_ZUZYTA")] = QLatin1String(c.ilosc);
                (*params)[QStringLiteral("_REZERWUJ_AUTOMATYCZNIE")] = QLatin1String(c.automat);
                return c.forma;
            });
        TAppMapa params, wartosci;
        EXPECT_EQ(logZsr().Edytuj(s.id, &params, &wartosci, nullptr), c.wynik);
        EXPECT_EQ(otwarcia, c.otwarcia);
        // Round brackets matter: they build a list of `zwolnienia` copies of the line's key, so
        // either an empty list or one entry. Braces would make a list of two numbers.
        EXPECT_EQ(zwolnienie.linie, QList<int>(c.zwolnienia, s.dpz));
        // Fatal on a mismatch, because the first recorded call is read by index right after.
        ASSERT_EQ(linia.wywolania.size(), static_cast<size_t>(c.rezerwacje));
        if (c.rezerwacje > 0) {
            EXPECT_EQ(linia.wywolania[0].second, s.dpz);
            // The amount passed on is "1" even though the form gave 3,5, so the consumption typed
            // in is not what the reservation slot receives as PI_ILOSC.
            EXPECT_EQ(linia.wywolania[0].first,
                      (TAppMapa{{QStringLiteral("PI_ILOSC"), QStringLiteral("1")},
                                {QStringLiteral("PI_MAX"), QStringLiteral("1")}}));
        }
        if (otwarcia > 0) {
            // The line without reservations is reserved by hand.
            EXPECT_EQ(AppLog::vynValue(&podane, QStringLiteral("TYP_REZERWACJI")), QStringLiteral("0"));
        }
        // Refusing a finished or missing item is silent as well: the result 0 is the only sign of
        // it.
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }
}

// The substitute and the added material: a closed picker calls nothing; a chosen one runs the
// procedure, whose result is answered; an item at 4 opens no picker (the add refuses with -201).
TEST_F(Skladniki, ZamiennikIDodanySurowiec)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-Z"), 2);
    const int prd = surowiec(QStringLiteral("ZSR-Z1"));
    const int inny = surowiec(QStringLiteral("ZSR-Z2"));
    const Skladnik s = skladnik(p, prd, QStringLiteral("3"));
    // The ratio 2 to 1 makes the conversion visible: a consumption of 3 has to become 3 × 2 ÷ 1 =
    // 6 once the substitute is taken.
    const int zmn = nowyKlucz("G_ZMN_ID");
    wykonaj(QStringLiteral("INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK, PRZELICZNIK_LICZNIK, "
                           "PRZELICZNIK_MIANOWNIK) VALUES (%1, %2, %3, 2, 1)")
                .arg(zmn)
                .arg(prd)
                .arg(inny));
    struct Wybor
    {
        // The key the picker answers with; 0 stands for a window closed without a choice.
        int id = 0;
        std::vector<std::pair<TAppMapa, int>> wywolania;   // params, logic index
    };
    Wybor zamienniki, stany;
    const auto lista = [](Wybor &w) {
        // Holds the record by reference, so setting `id` later changes the answer of a window
        // already registered. The records are therefore declared before the registrations.
        return [&w](bool wybierz, int log, int, TAppMapa *params, QWidget *) {
            EXPECT_TRUE(wybierz);
            w.wywolania.push_back({params ? *params : TAppMapa(), log});
            return w.id;
        };
    };
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> oknoZamiennikow(AppIF->ListWindows, IDX("MI_ZMNSTN"),
                                                                              lista(zamienniki));
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> oknoStanow(AppIF->ListWindows, IDX("MI_SMG"),
                                                                         lista(stany));
    const auto slot = [&](int k) { return logZsr().Operacja(k, nullptr, nullptr, s.id, nullptr); };
    // Taken before any call, so the closed picker can be shown to have added no component.
    const int skladnikow =
        liczba(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = %1").arg(p.id));

    EXPECT_EQ(slot(sloty::zsr::kZamiennik), 0);
    ASSERT_EQ(zamienniki.wywolania.size(), 1u);
    EXPECT_EQ(zamienniki.wywolania[0].second, IDX("MI_ZMN"));
    EXPECT_EQ(zamienniki.wywolania[0].first.at(QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ ZAMIENNIK · "));
    EXPECT_EQ(zamienniki.wywolania[0].first.at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_PRD"));
    // The list is narrowed to the substitutes of the material now on the component's line.
    EXPECT_EQ(zamienniki.wywolania[0].first.at(QStringLiteral("_@FK_VALUE")), QString::number(prd));
    EXPECT_EQ(zamienniki.wywolania[0].first.at(QStringLiteral("MGZ_PRODUKCJA")), QStringLiteral("1"));
    EXPECT_EQ(zuzycie(s), QStringLiteral("3.0000"));
    EXPECT_EQ(slot(sloty::zsr::kDodajSurowiecDoProdukcji), 0);
    ASSERT_EQ(stany.wywolania.size(), 1u);
    EXPECT_EQ(stany.wywolania[0].second, IDX("MI_PRD"));
    EXPECT_EQ(stany.wywolania[0].first.at(QStringLiteral("_@TITLE")),
              QStringLiteral(" · WSKAŻ SKŁADNIK, KTÓRY ZOSTANIE WYKORZYSTANY DO PRODUKCJI · "));
    EXPECT_EQ(stany.wywolania[0].first.at(QStringLiteral("WYDAJ")), QStringLiteral("0"));
    // Compared with the system setting rather than a literal, so the check follows whichever
    // production warehouse is configured.
    EXPECT_EQ(stany.wywolania[0].first.at(QStringLiteral("FK_MGZ")),
              QString::number(AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY"))));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = %1").arg(p.id)),
              skladnikow);

    // This picker answers with the key of the ZAMIENNIKI row, not of the substitute product; the
    // stock picker below answers with a product key.
    zamienniki.id = zmn;
    EXPECT_EQ(slot(sloty::zsr::kZamiennik), 1);
    // Looked up by the old component key: the substitute replaces the product on the existing
    // line, sets the flag and converts the quantity, adding no new component.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT D.FK_PRD || ' ' || Z.ZAMIENNIK || ' ' || CAST(Z.ILOSC_ZUZYTA AS "
                                     "VARCHAR(20)) FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ "
                                     "WHERE Z.ID = %1")
                          .arg(s.id))
                  .toString(),
              QStringLiteral("%1 1 6.0000").arg(inny));
    stany.id = prd;
    const int nowy = slot(sloty::zsr::kDodajSurowiecDoProdukcji);
    EXPECT_GT(nowy, 0);
    // The slot's result is the new component's key. The component belongs to the same item, its
    // line sits on the same RPR document, and it starts with consumption 0.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT Z.FK_ZSR_ZPRPZ || ' ' || D.FK_DEW || ' ' || D.FK_PRD || ' ' || "
                               "CAST(Z.ILOSC_ZUZYTA AS VARCHAR(20)) FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D "
                               "ON D.ID = Z.FK_DPZ WHERE Z.ID = %1")
                    .arg(nowy))
            .toString(),
        QStringLiteral("%1 %2 %3 0.0000").arg(p.id).arg(p.rpr).arg(prd));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();

    // Finished: the substitute opens nothing silently, the add refuses with its message.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = %1").arg(p.id));
    // The answers stay set to real keys, so a picker opened by mistake would now run its procedure
    // and not pass for a closed window.
    zamienniki.wywolania.clear();
    stany.wywolania.clear();
    EXPECT_EQ(slot(sloty::zsr::kZamiennik), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(slot(sloty::zsr::kDodajSurowiecDoProdukcji), -201);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Produkcja zakończona - nie można dodać składnika.")});
    EXPECT_TRUE(zamienniki.wywolania.empty());
    EXPECT_TRUE(stany.wywolania.empty());
    // A component not found.
    komunikaty.clear();
    // Unlike -201, the code -105 comes without a message.
    EXPECT_EQ(logZsr().Operacja(sloty::zsr::kDodajSurowiecDoProdukcji, nullptr, nullptr, 987654, nullptr), -105);
    EXPECT_EQ(logZsr().Operacja(sloty::zsr::kZamiennik, nullptr, nullptr, 987654, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

// The consumption recounted from the recipe: produced × recipe quantity ÷ the quantity it is given for,
// 0 where that is 0; only the listed components; a list that is no key list changes nothing.
TEST_F(Skladniki, PrzeliczenieZReceptury)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-P"), 2);
    // For 4 produced, the first gives 4 × 2.5 ÷ 10 = 1. The second would divide by 0 and must give
    // 0 instead.
    const struct
    {
        const char *receptura, *dlaIlosci;
    } recepty[] = {{"2.5", "10"}, {"3", "0"}, {"1", "1"}};
    std::vector<Skladnik> s;
    int n = 0;
    for (const auto &r : recepty) {
        // All start at 7, a value none of the recounts below produces, so an untouched component
        // is easy to tell.
        s.push_back(skladnik(p, surowiec(QStringLiteral("ZSR-P%1").arg(++n)), QStringLiteral("7")));
        wykonaj(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET RECEPTURA_ILOSC_SUROWCA = %1, RECEPTURA_DLA_ILOSCI = %2 "
                               "WHERE ID = %3")
                    .arg(QLatin1String(r.receptura), QLatin1String(r.dlaIlosci))
                    .arg(s.back().id));
    }
    const auto stan = [&] { return QStringList{zuzycie(s[0]), zuzycie(s[1]), zuzycie(s[2])}.join(u' '); };
    const auto przelicz = [&](const QString &lista, const char *wyprodukowano) {
        TAppMapa params{{QStringLiteral("ID_LIST"), lista},
                        {QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA"), QLatin1String(wyprodukowano)}};
        // The key argument is 0: the components come from ID_LIST alone.
        return logZsr().Operacja(sloty::zsr::kPrzeliczIlosc, &params, nullptr, 0, nullptr);
    };
    // Put into a condition as it stands, this text would select every component. The answer is 0
    // here and after a real recount alike, so only the quantities tell the two apart.
    EXPECT_EQ(przelicz(QStringLiteral("%1) OR (1=1").arg(s[0].id), "4"), 0);
    EXPECT_EQ(stan(), QStringLiteral("7.0000 7.0000 7.0000"));
    EXPECT_EQ(przelicz(QStringLiteral("%1,%2").arg(s[0].id).arg(s[1].id), "4"), 0);
    EXPECT_EQ(stan(), QStringLiteral("1.0000 0.0000 7.0000"));
    // The produced quantity is read with a decimal comma: 4.5 × 1 ÷ 1 = 4.5.
    EXPECT_EQ(przelicz(QString::number(s[2].id), "4,5"), 0);
    EXPECT_EQ(stan(), QStringLiteral("1.0000 0.0000 4.5000"));
    // The lines followed their components.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D ON D.ID = "
                                    "Z.FK_DPZ WHERE Z.FK_ZSR_ZPRPZ = %1 AND D.ILOSC = Z.ILOSC_ZUZYTA")
                         .arg(p.id)),
              3);
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
