// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of scheduled activities: planning definitions on an order and one on an object, the
// edit form it routes to, its named functions (staff and date shift), the order's transaction
// around what it writes, the in-cell saves of the schedule, and every write to a schedule row the
// plan shows storing that row first.

#include "PlanTestSupport.h"
#include "SrwTestSupport.h"
#include "uLogSrwDzl.h"
#include "uMchPomoc.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QSet>

using namespace srw_test;

namespace {

// The tests drive the logic through registries and use these keys to reach them: kSrwDzl finds the
// logic itself, kSdz the edit form it opens, kDataDlg the date dialog, and kDzl, kPrc and kMsz the
// chooser windows. A test first sets what a window will answer, then calls the logic, then reads
// back the database and the parameters the window was opened with. kSrwDzl and kSdz are not
// interchangeable: the form is registered under the second but is told the first.
const int kSrwDzl = IDX("MI_SRWDZL");
const int kSdz = IDX("MI_SDZ");
const int kDzl = IDX("MI_DZL");
const int kPrc = IDX("MI_PRC");
const int kMsz = IDX("MI_MSZ");
const int kDataDlg = IDX("DI_SDZ_DATA");

// The cast is unchecked, so kSrwDzl has to be registered as a LogSrwDzl. It is the registered
// object and not a fresh one, so whatever state it keeps lasts from one call to the next.
LogSrwDzl &sdz()
{
    return *static_cast<LogSrwDzl *>(&logika(kSrwDzl));
}

// A definition of `czas` hours (kept by the database from its seconds) with its default employee
// (0: none).
int definicja(const QString &kod, const char *czas, int pracownik = 0)
{
    // The %1 is left in the text for dodaj to replace with the new key. `czas` goes in unquoted,
    // so it must be an SQL number with a decimal point: "0.35" becomes 0.35 * 3600 = 1260 seconds.
    // NULLIF turns the 0 of "no employee" into NULL, which a foreign key accepts.
    return dodaj(QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS, SEKUNDA, FK_DZL_PRC) VALUES (%1, '") + kod
                     + QStringLiteral("', '") + kod + QStringLiteral("', CAST(") + QLatin1String(czas)
                     + QStringLiteral(" * 3600 AS INTEGER), NULLIF(") + QString::number(pracownik)
                     + QStringLiteral(", 0))"),
                 "G_DZL_ID");
}

// A part of the definition (a product made for it).
void czescDefinicji(int definicja, const QString &kod, const char *ilosc)
{
    // The product has to exist first, because the part's row refers to its key.
    const int produkt =
        dodaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, '") + kod + QStringLiteral("')"), "G_PRD_ID");
    dodaj(QStringLiteral("INSERT INTO DZIALANIA_CZESCI (ID, FK_DCZ_DZL, FK_DCZ_PRD, ILOSC) VALUES (%1, ")
              + QString::number(definicja) + QStringLiteral(", ") + QString::number(produkt) + QStringLiteral(", ")
              + QLatin1String(ilosc) + u')',
          "G_DCZ_ID");
}

// A scheduled activity written directly, of the order (0: of the object only).
int czynnosc(int definicja, int zlecenie, int obiekt = 0)
{
    // The arg calls bind to the second literal alone, before the +, so the first %1 survives for
    // dodaj to fill with the key. Joining the literals first would put `definicja` in both places.
    // The last day of January is a useful start for shifts by a month, which have to end on a
    // shorter one.
    return dodaj(
        QStringLiteral(
            "INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_DZL, FK_SDZ_SRW, FK_SDZ_MSZ, DATA_PLANOWANA) VALUES (%1, ")
            + QStringLiteral("%1, NULLIF(%2, 0), NULLIF(%3, 0), DATE '2026-01-31')")
                  .arg(definicja)
                  .arg(zlecenie)
                  .arg(obiekt),
        "G_SRWDZL_ID");
}

// An empty list gives empty text, which would make an invalid IN () in obsada, so that helper
// needs at least one key.
QString lista(const QList<int> &klucze, const QString &separator = QStringLiteral(","))
{
    QStringList tekst;
    for (const int k : klucze)
        tekst << QString::number(k);
    return tekst.join(separator);
}

// Calls a function by its registered name, as a caller outside the class would. PRC_IDS is left
// out altogether when empty. toInt also turns a result that is not a number into 0, so an expected
// 0 needs a second check of what changed.
int funkcja(const char *nazwa, const QString &czynnosci, const QString &pracownicy = QString())
{
    TvynParametry p;
    p.InsOvr(QStringLiteral("SDZ_IDS"), czynnosci);
    if (!pracownicy.isEmpty())
        p.InsOvr(QStringLiteral("PRC_IDS"), pracownicy);
    return IF->F(QLatin1String(nazwa), &p).toInt();
}

// The pairs "activity:employee" of the staff rows of the activities, sorted.
QString obsada(const QList<int> &czynnosci)
{
    // The inner query sorts by key, so expected texts must list activities and employees in
    // ascending order of their keys. With no staff rows LIST is NULL and the result is empty text.
    return wartosc(QStringLiteral(
                       "SELECT LIST(T, ' ') FROM (SELECT FK_SPC_SDZ || ':' || FK_SPC_PRC AS T FROM SERWIS_PRACOWNICY "
                       "WHERE FK_SPC_SDZ IN (%1) ORDER BY FK_SPC_SDZ, FK_SPC_PRC)")
                       .arg(lista(czynnosci)))
        .toString();
}

// One recorded opening of the edit form. The maps are copies, so they can still be read after the
// caller's own maps have changed or gone; a null map is recorded as an empty one.
struct OtwarcieFormularza
{
    int indeks = 0;
    bool edycja = false;
    QString id;
    TAppMapa wartosci, params;
};

class Czynnosci : public Zlecenia
{
protected:
    void SetUp() override
    {
        Zlecenia::SetUp();
        zarejestrujOkno(kDzl);
        formularze.clear();
    }
    void TearDown() override
    {
        AppIF->Edits.Del(kSdz);
        AppIF->Dialogs.Del(kDataDlg);
        Zlecenia::TearDown();
    }

    // The schedule's edit form stands in: it records how it was opened and answers `wynik`.
    void formularzCzynnosci(int wynik)
    {
        AppIF->Edits.InsOvr(
            kSdz,
            [this, wynik](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                // The struct keeps `wartosci` before `params`, the reverse of the callback's
                // arguments. Both have the same type, so swapping them would still compile and
                // only mix up the records.
                formularze.push_back(
                    {indeks, edycja, id, wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
                return wynik;
            });
    }

    // Openings in the order they happened: front is the first, back the latest.
    std::vector<OtwarcieFormularza> formularze;
};

}   // namespace

TEST_F(Czynnosci, ZlecenieDostajeKazdaDefinicjeRazZPracownikiemICzesciami)
{
    const int maszyna = obiekt(QStringLiteral("SDZ-B"));
    const int zlec = zlecenie(maszyna);
    const int wykonawca = pracownik(QStringLiteral("SDZ-B-P"));
    const int a = definicja(QStringLiteral("SDZ-B-A"), "1.5", wykonawca);
    const int b = definicja(QStringLiteral("SDZ-B-B"), "0.35");
    czescDefinicji(b, QStringLiteral("SDZ-B-FILTR"), "2");
    czynnosc(a, zlec);   // A is on the order already

    // A, B and A again: only B goes in, and the result is its key.
    wybierz(kDzl, {1, {a, b, a}});
    TAppMapa wartosci{{QStringLiteral("FK_SDZ_SRW"), QString::number(zlec)}};
    TAppMapa params{{QStringLiteral("ID_DZL_AWARIA"), QStringLiteral("55")}};
    // The order's key in `wartosci` is what selects the path that adds to an order. `params` only
    // has to reach the chooser, which the 55 below shows.
    const int nowa = sdz().Dodaj(&params, &wartosci, nullptr);
    ASSERT_GT(nowa, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1 AND FK_SDZ_DZL = %2")
                      .arg(zlec)
                      .arg(a)),
              1);
    // B's 0.35 hours are 1260 seconds, so exactly 21 minutes; 20 would mean a fraction was lost on
    // the way. The object was never passed in, so it has to come from the order.
    EXPECT_EQ(
        wartosc(
            QStringLiteral(
                "SELECT FK_SDZ_DZL || '|' || CZAS_PLANOWANY || '|' || FK_SDZ_MSZ FROM SERWIS_DZIALANIA WHERE ID = %1")
                .arg(nowa))
            .toString(),
        QStringLiteral("%1|21|%2").arg(b).arg(maszyna));
    // Copied now, since the next opening of the chooser becomes the last one.
    const TAppMapa chooser = ostatnieParametry(kDzl);
    for (const auto &[klucz, oczekiwana] :
         {std::pair{"_@TITLE", QStringLiteral(" · WYBIERZ CZYNNOŚCI · ")},
          std::pair{"_@MULTISELECT", QStringLiteral("1")}, std::pair{"_@CHECK", QStringLiteral("1")},
          std::pair{"_@NO_DETAILS", QStringLiteral("1")}, std::pair{"BEZ_AWARII", QStringLiteral("1")},
          std::pair{"FK_MSZ", QString::number(maszyna)}, std::pair{"ID_DZL_AWARIA", QStringLiteral("55")}})
        EXPECT_EQ(AppLog::vynValue(&chooser, QLatin1String(klucz)), oczekiwana) << klucz;
    // B's parts are planned on the order for it; B has no default employee.
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT LIST(FK_SCZ_SDZ || ':' || CAST(ILOSC AS INTEGER)) FROM SERWIS_CZESCI WHERE FK_SCZ_SRW = %1")
                    .arg(zlec))
            .toString(),
        QStringLiteral("%1:2").arg(nowa));
    // A has a default employee, but its row was inserted directly, without staff. A count above 0
    // would mean that skipping A as a duplicate still added its employee.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1").arg(zlec)), 0);

    // Everything chosen is there already: nothing goes in.
    wybierz(kDzl, {1, {b, a}});
    EXPECT_EQ(sdz().Dodaj(&params, &wartosci, nullptr), 0);
    // The two are A, written directly, and B, from the first choice.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1").arg(zlec)), 2);

    // A definition of 1.5 hours plans 90 minutes with one staff row of its default employee.
    const int drugie = zlecenie(maszyna);
    wybierz(kDzl, {1, {a}});
    TAppMapa doDrugiego{{QStringLiteral("FK_SDZ_SRW"), QString::number(drugie)}};
    const int zA = sdz().Dodaj(nullptr, &doDrugiego, nullptr);
    ASSERT_GT(zA, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT CZAS_PLANOWANY FROM SERWIS_DZIALANIA WHERE ID = %1").arg(zA)), 90);
    // The staff row must carry both the order and the activity, so that it can be found from
    // either, and starts with STATUS 0.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT LIST(FK_SPC_PRC || ':' || FK_SPC_SRW || ':' || FK_SPC_SDZ || ':' || STATUS) "
                               "FROM SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1")
                    .arg(drugie))
            .toString(),
        QStringLiteral("%1:%2:%3:0").arg(wykonawca).arg(drugie).arg(zA));
    // This call had no params, so the 55 of the earlier calls must not linger in the logic.
    const TAppMapa bezAwarii = ostatnieParametry(kDzl);
    EXPECT_TRUE(AppLog::vynValue(&bezAwarii, QStringLiteral("ID_DZL_AWARIA")).isEmpty());

    // Cancelled chooser, or neither an order nor an object: 0, and without an order no window.
    wybierz(kDzl, {0, {}});
    EXPECT_EQ(sdz().Dodaj(nullptr, &doDrugiego, nullptr), 0);
    // Counted after the cancelled chooser, which did open, so the calls below must add nothing to
    // it.
    const int otwarte = otwarcia(kDzl);
    // Text that is not a number counts as no order, the same as a missing value.
    TAppMapa bezZlecenia{{QStringLiteral("FK_SDZ_SRW"), QStringLiteral("abc")}};
    EXPECT_EQ(sdz().Dodaj(nullptr, &bezZlecenia, nullptr), 0);
    EXPECT_EQ(sdz().Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(otwarcia(kDzl), otwarte);
    // Without DO_MASZYNY a call that lacks an order does not fall back to asking for an object.
    EXPECT_EQ(otwarcia(kMsz), 0);
}

TEST_F(Czynnosci, CzynnoscDlaObiektuOtwieraFormularzZWybranymi)
{
    const int maszyna = obiekt(QStringLiteral("SDZ-A"));
    const int def = definicja(QStringLiteral("SDZ-A-DEF"), "1.5");
    // An arbitrary answer, recognisable when Dodaj hands the form's result back unchanged.
    formularzCzynnosci(4321);

    // Cancelled at the object or at the activity: no form.
    TAppMapa params{{QStringLiteral("DO_MASZYNY"), QStringLiteral("1")}};
    // The object is asked for first, as its key narrows the list of activities, so cancelling here
    // must leave the activity chooser unopened.
    wybierz(kMsz, {0, {}});
    EXPECT_EQ(sdz().Dodaj(&params, nullptr, nullptr), 0);
    EXPECT_EQ(otwarcia(kDzl), 0);
    wybierz(kMsz, {maszyna, {}});
    wybierz(kDzl, {0, {}});
    EXPECT_EQ(sdz().Dodaj(&params, nullptr, nullptr), 0);
    EXPECT_TRUE(formularze.empty());

    wybierz(kMsz, {maszyna, {}});
    wybierz(kDzl, {def, {}});
    TAppMapa wartosci;
    EXPECT_EQ(sdz().Dodaj(&params, &wartosci, nullptr), 4321);
    ASSERT_EQ(formularze.size(), 1u);
    const OtwarcieFormularza &f = formularze.front();
    EXPECT_EQ(f.indeks, kSrwDzl);
    EXPECT_FALSE(f.edycja);
    EXPECT_EQ(f.id, QStringLiteral("0"));
    // Hours x 60 truncated, as on an order.
    EXPECT_EQ(f.wartosci,
              (TAppMapa{{QStringLiteral("FK_SDZ_MSZ"), QString::number(maszyna)},
                        {QStringLiteral("FK_SDZ_DZL"), QString::number(def)},
                        {QStringLiteral("CZAS_PLANOWANY"), QStringLiteral("90")}}));
    EXPECT_EQ(AppLog::vynValue(&f.params, QStringLiteral("DO_MASZYNY")), QStringLiteral("1"));
    const TAppMapa obiektu = okna().otwarte[kMsz].back();
    EXPECT_EQ(AppLog::vynValue(&obiektu, QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ OBIEKT · "));
    const TAppMapa czynnosci = ostatnieParametry(kDzl);
    EXPECT_EQ(AppLog::vynValue(&czynnosci, QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ CZYNNOŚĆ · "));
    EXPECT_EQ(AppLog::vynValue(&czynnosci, QStringLiteral("FK_MSZ")), QString::number(maszyna));
    EXPECT_EQ(AppLog::vynValue(&czynnosci, QStringLiteral("BEZ_AWARII")), QStringLiteral("1"));
    // The form edits one activity, so this chooser must not offer multiple selection as the
    // order's does.
    EXPECT_TRUE(AppLog::vynValue(&czynnosci, QStringLiteral("_@MULTISELECT")).isEmpty());

    // Every edit goes to the same form, under this logic's identifier.
    EXPECT_EQ(sdz().Edytuj(77, nullptr, nullptr, nullptr), 4321);
    ASSERT_EQ(formularze.size(), 2u);
    EXPECT_EQ(formularze.back().indeks, kSrwDzl);
    EXPECT_TRUE(formularze.back().edycja);
    EXPECT_EQ(formularze.back().id, QStringLiteral("77"));
    // Without the form nothing opens.
    AppIF->Edits.Del(kSdz);
    EXPECT_EQ(sdz().Edytuj(77, nullptr, nullptr, nullptr), 0);
}

TEST_F(Czynnosci, MinutyDefinicji)
{
    // A comma reads like a point, and empty or unreadable text gives 0. The fraction is cut, not
    // rounded: 0.999 * 60 = 59.94 gives 59. A negative value keeps its sign.
    const std::pair<const char *, int> przypadki[] = {
        {"1.5", 90}, {"1,5", 90}, {"1.5000", 90}, {"0.35", 21},  {"0.999", 59},
        {"2", 120},  {"", 0},     {"abc", 0},     {"-0.5", -30},
    };
    for (const auto &[godziny, minuty] : przypadki)
        EXPECT_EQ(LogSrwDzl::MinutyDefinicji(QLatin1String(godziny)), minuty) << godziny;
}

TEST_F(Czynnosci, PracownicyPrzydzielaniIUsuwaniZWybranychCzynnosci)
{
    const int maszyna = obiekt(QStringLiteral("SDZ-F"));
    const int zlec = zlecenie(maszyna);
    const int def = definicja(QStringLiteral("SDZ-F-DEF"), "1");
    // Two activities of the order and one of the object alone. A braced list is evaluated left to
    // right, so the keys rise in this order, which the sorted texts below rely on.
    const QList<int> wybrane = {czynnosc(def, zlec), czynnosc(def, zlec), czynnosc(def, 0, maszyna)};
    const int jan = pracownik(QStringLiteral("SDZ-F-JAN"));
    const int ewa = pracownik(QStringLiteral("SDZ-F-EWA"));
    // arg fills the lowest number left, so the values follow the numbers and not their places in
    // the text: %5 is the third activity.
    const QString pary = QStringLiteral("%1:%3 %1:%4 %2:%3 %2:%4 %5:%3 %5:%4")
                             .arg(wybrane[0])
                             .arg(wybrane[1])
                             .arg(jan)
                             .arg(ewa)
                             .arg(wybrane[2]);

    // Nobody on them yet: the information, -301, and no chooser.
    EXPECT_EQ(funkcja("Sdz_Usun_Pracownikow", lista(wybrane)), -301);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Brak pracowników przydzielonych do wybranych czynności."));
    EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
    EXPECT_EQ(otwarcia(kPrc), 0);

    // Two employees to three activities: six rows, none doubled on a second run; the order's
    // activities' rows carry their order.
    for (int raz = 0; raz < 2; ++raz) {
        wybierz(kPrc, {1, {jan, ewa}});
        EXPECT_EQ(funkcja("Sdz_Przypisz_Pracownikow", lista(wybrane, QStringLiteral(", "))), 3);
        EXPECT_EQ(obsada(wybrane), pary);
    }
    // Two activities of the order times two employees. The two rows of the object's activity have
    // no order and are not counted.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1").arg(zlec)), 4);
    const TAppMapa wyborPrzydzialu = ostatnieParametry(kPrc);
    for (const auto &[klucz, oczekiwana] :
         {std::pair{"_@TITLE", " · WYBIERZ PRACOWNIKÓW · "}, std::pair{"_@MULTISELECT", "1"}, std::pair{"_@CHECK", "1"},
          std::pair{"NIE_SYSTEMOWY", "1"}, std::pair{"PRACOWNICY_UR", "1"}})
        EXPECT_EQ(AppLog::vynValue(&wyborPrzydzialu, QLatin1String(klucz)), QString::fromUtf8(oczekiwana)) << klucz;

    // A non-empty PRC_IDS or an empty list: 0, no chooser, no change.
    const int otwarte = otwarcia(kPrc);
    for (const char *nazwa : {"Sdz_Przypisz_Pracownikow", "Sdz_Usun_Pracownikow"}) {
        EXPECT_EQ(funkcja(nazwa, lista(wybrane), QString::number(jan)), 0) << nazwa;
        EXPECT_EQ(funkcja(nazwa, QStringLiteral(" , x"), QString()), 0) << nazwa;
    }
    EXPECT_EQ(otwarcia(kPrc), otwarte);
    // A cancelled chooser changes nothing.
    wybierz(kPrc, {0, {}});
    EXPECT_EQ(funkcja("Sdz_Usun_Pracownikow", lista(wybrane)), 0);
    EXPECT_EQ(obsada(wybrane), pary);

    // Removing Jan from the first two: the chooser offers the employees found, Ewa stays.
    wybierz(kPrc, {1, {jan}});
    EXPECT_EQ(funkcja("Sdz_Usun_Pracownikow", lista(wybrane.mid(0, 2))), 2);
    // One deletion for both activities, its keys as the data layer's conditions.
    const QString usuniecie = AppIF->Tables.Val(IDX("MI_SPC"))->getLastSql();
    EXPECT_TRUE(usuniecie.startsWith(QStringLiteral("DELETE")) && usuniecie.contains(QStringLiteral("FK_SPC_SDZ IN"))
                && usuniecie.contains(QStringLiteral("FK_SPC_PRC IN")))
        << usuniecie.toStdString();
    EXPECT_EQ(
        obsada(wybrane),
        QStringLiteral("%1:%4 %2:%4 %3:%5 %3:%4").arg(wybrane[0]).arg(wybrane[1]).arg(wybrane[2]).arg(ewa).arg(jan));
    const TAppMapa wyborUsuniecia = ostatnieParametry(kPrc);
    EXPECT_EQ(AppLog::vynValue(&wyborUsuniecia, QStringLiteral("_@TITLE")),
              QStringLiteral(" · WYBIERZ PRACOWNIKÓW DO USUNIĘCIA Z CZYNNOŚCI · "));
    // Compared as sets, because the order in which the employees are found does not matter.
    const QList<int> znalezieni = mch::Klucze(AppLog::vynValue(&wyborUsuniecia, QStringLiteral("PRC_IDS")));
    EXPECT_EQ(QSet<int>(znalezieni.begin(), znalezieni.end()), (QSet<int>{jan, ewa}));
}

TEST_F(Czynnosci, DrugaRejestracjaFunkcjiZostawiaPierwsza)
{
    const QString nazwa = QStringLiteral("Sdz_Zmien_Date");
    // Kept so that it can be put back. The check that it exists comes before the replacement, so a
    // failure there leaves the shared registry as it was.
    const TvynFunkcja pierwsza = IF->Funkcje.Val(nazwa);
    ASSERT_TRUE(bool(pierwsza));
    // The 42 marks this entry: if a second instance registered over it, the result would change.
    IF->Funkcje.InsOvr(nazwa, [](TvynParametry *) { return QVariant(42); });
    {
        // The inner block ends the second object's life before the next check, so both its
        // constructor and its destructor are tested against the entry already there.
        LogSrwDzl druga;
        EXPECT_EQ(IF->F(nazwa, nullptr).toInt(), 42);
    }
    EXPECT_EQ(IF->F(nazwa, nullptr).toInt(), 42);   // the second one took nothing back either
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Sdz_Przypisz_Pracownikow")));
    // The registry outlives the test, and later ones need the real function.
    IF->Funkcje.InsOvr(nazwa, pierwsza);
}

TEST_F(Czynnosci, ZmianaDatyPrzesuwaWybraneOtwarte)
{
    const int maszyna = obiekt(QStringLiteral("SDZ-D"));
    const int def = definicja(QStringLiteral("SDZ-D-DEF"), "1");
    const int otwarta = czynnosc(def, 0, maszyna);
    const int wykonana = czynnosc(def, 0, maszyna);
    // A DATA marks the activity as done, so its planned day must stay 2026-01-31 through all the
    // cases.
    wykonaj(QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA = TIMESTAMP '2026-01-30 10:00:00' WHERE ID = %1")
                .arg(wykonana));
    // The open activity was inserted first, so its day comes first in the text.
    const auto dni = [&] {
        return wartosc(
                   QStringLiteral("SELECT LIST(DATA_PLANOWANA, ' ') FROM (SELECT DATA_PLANOWANA FROM SERWIS_DZIALANIA "
                                  "WHERE ID IN (%1, %2) ORDER BY ID)")
                       .arg(otwarta)
                       .arg(wykonana))
            .toString();
    };
    int dialogi = 0;
    TAppMapa odpowiedz;
    int wynikDialogu = 1;
    // The dialog's whole map is replaced by the case's answer. A case may leave keys out, and the
    // function has to cope with their absence.
    AppIF->Dialogs.InsOvr(kDataDlg, [&](TAppMapa *wartosci, TAppMapa *, QWidget *) {
        ++dialogi;
        *wartosci = odpowiedz;
        return wynikDialogu;
    });

    // No keys: no dialog.
    EXPECT_EQ(funkcja("Sdz_Zmien_Date", QStringLiteral(" ,abc")), 0);
    EXPECT_EQ(dialogi, 0);

    // The cases run on one row, each starting from the day the last one left. One period of unit 3
    // takes 31 January to 28 February, cut to the month's end; minus two of unit 2 go back 14 days
    // to the 14th. RODZAJ 0 sets the given day outright, and the cancelled dialog leaves it at 15
    // June.
    const struct
    {
        TAppMapa dialog;
        int wynik;
        const char *dni;
    } przypadki[] = {
        {{{"RODZAJ", "1"}, {"ILOSC_OKRESOW", "1"}, {"FK_DZL_OJD", "3"}, {"DATA", ""}}, 1, "2026-02-28 2026-01-31"},
        {{{"RODZAJ", "1"}, {"ILOSC_OKRESOW", "-2"}, {"FK_DZL_OJD", "2"}}, 1, "2026-02-14 2026-01-31"},
        {{{"RODZAJ", "0"}, {"ILOSC_OKRESOW", ""}, {"FK_DZL_OJD", ""}, {"DATA", "2026-06-15"}},
         1,
         "2026-06-15 2026-01-31"},
        {{{"RODZAJ", "0"}, {"DATA", "2026-07-01"}}, 0, "2026-06-15 2026-01-31"},   // cancelled
    };
    for (const auto &p : przypadki) {
        odpowiedz = p.dialog;
        wynikDialogu = p.wynik;
        // The function returns 0 for a shift as well as for a cancelled dialog, so only the days
        // tell them apart.
        EXPECT_EQ(funkcja("Sdz_Zmien_Date", QStringLiteral("%1, %2").arg(otwarta).arg(wykonana)), 0);
        EXPECT_EQ(dni(), QLatin1String(p.dni));
    }
    // One dialog for each case, although two activities were chosen, and none for the list without
    // keys.
    EXPECT_EQ(dialogi, 4);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Activities and staff added inside the order's form vanish with a cancelled form and stay with a
// confirmed one, as a second connection reads them.
TEST_F(Czynnosci, WTransakcjiZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("SDZ-T"));
    const int wykonawca = pracownik(QStringLiteral("SDZ-T-P"));
    const int pomocnik = pracownik(QStringLiteral("SDZ-T-Q"));
    const int def = definicja(QStringLiteral("SDZ-T-DEF"), "2", wykonawca);
    czescDefinicji(def, QStringLiteral("SDZ-T-OLEJ"), "3");
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        int zlec = 0, nowa = 0;
        // This body runs inside srw().Dodaj below, while the order's transaction is open. It
        // returns the order's key to confirm the form or 0 to cancel it.
        formularz([&](int id, TAppMapa *) {
            zlec = id;
            wybierz(kDzl, {1, {def}});
            TAppMapa wartosci{{QStringLiteral("FK_SDZ_SRW"), QString::number(id)}};
            nowa = sdz().Dodaj(nullptr, &wartosci, nullptr);
            wybierz(kPrc, {1, {pomocnik}});
            EXPECT_EQ(funkcja("Sdz_Przypisz_Pracownikow", QString::number(nowa)), 1);
            // The count comes over the other connection, so 0 together with a valid key shows that
            // the row waits in the order's transaction. A 1 would mean it was committed early and
            // would outlive a cancelled form.
            EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE ID = %1").arg(nowa)),
                      0);   // not committed yet
            return zatwierdz ? id : 0;
        });
        TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                          {QStringLiteral("TYP"), QStringLiteral("1")}};
        srw().Dodaj(nullptr, &wartosci, nullptr);
        // Proves that the form ran and the activity was added. Without it the zeros of the
        // cancelled run would pass even if nothing had happened.
        ASSERT_GT(nowa, 0);
        const int n = zatwierdz ? 1 : 0;
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1").arg(zlec)), n);
        // Two staff rows: the definition's default employee and the one assigned inside the form.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1 AND FK_SPC_SDZ = %2")
                          .arg(zlec)
                          .arg(nowa)),
                  2 * n);
        EXPECT_EQ(
            ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZESCI WHERE FK_SCZ_SRW = %1 AND ILOSC = 3").arg(zlec)), n);
        // After either ending the table must be back on the shared transaction, or later writes
        // would go to one that is already closed.
        EXPECT_EQ(sdz().Tabela()->getDbT(), AppDM->DbT);
    }
}

// The schedule saves a cell's DATA or WYKONANO through the logic's Zapisz; a cleared date is NULL.
TEST_F(Czynnosci, KomorkaHarmonogramuZapisywanaPrzezLogike)
{
    const int maszyna = obiekt(QStringLiteral("SDZ-K"));
    const int id = czynnosc(definicja(QStringLiteral("SDZ-K-DEF"), "1"), 0, maszyna);
    // The cases build on each other: each sends one column, and the other must keep its value. So
    // WYKONANO stays 2 when the marker _@NULL clears the date.
    const struct
    {
        const char *kolumna, *wartosc, *wiersz;
    } przypadki[] = {
        {"DATA", "2026-03-01 10:30:00", "2026-03-01 10:30:00.0000|0"},
        {"WYKONANO", "2", "2026-03-01 10:30:00.0000|2"},
        {"DATA", "_@NULL", "-|2"},
    };
    for (const auto &p : przypadki) {
        TAppMapa zmiana{{QLatin1String(p.kolumna), QLatin1String(p.wartosc)}};
        QString pole;
        EXPECT_EQ(sdz().Zapisz(true, QString::number(id), pole, &zmiana, true, true), id)
            << p.kolumna << pole.toStdString();
        // Joining text with NULL gives NULL, so without COALESCE a cleared date would blank the
        // whole result.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(CAST(DATA AS VARCHAR(30)), '-') || '|' || WYKONANO FROM "
                                         "SERWIS_DZIALANIA WHERE ID = %1")
                              .arg(id))
                      .toString(),
                  QLatin1String(p.wiersz));
    }
}

// Every write to a row the plan shows (a negative key) stores it first, in the transaction of the
// write: the day then shows the stored row with the write, or nothing after a delete or a shift; a
// refused write stores nothing.
TEST_F(Czynnosci, ZapisDoWierszaPlanuZapisujeGoNajpierw)
{
    // Must agree with the dates written out in the P_DPL_GENERUJ call below. The tests write to
    // the second day, so there is a plan row on each side to check.
    const QDate pierwszy(2030, 1, 1);
    const QString drugi = plan_test::sqlData(pierwszy.addDays(1));
    const int jan = pracownik(QStringLiteral("SDZ-P-JAN"));
    const QString kodJana = wartosc(QStringLiteral("SELECT KOD FROM PRACOWNICY WHERE ID = %1").arg(jan)).toString();
    // The target lies outside the generated days of 1 to 3 January, so the shifted row can be
    // found by its date alone.
    TAppMapa odpowiedz{{QStringLiteral("RODZAJ"), QStringLiteral("0")},
                       {QStringLiteral("DATA"), QStringLiteral("2030-02-01")}};
    AppIF->Dialogs.InsOvr(kDataDlg, [&](TAppMapa *wartosci, TAppMapa *, QWidget *) {
        *wartosci = odpowiedz;
        return 1;
    });
    // `zapisany` says whether one stored row is left at the end, not whether one was ever made:
    // the delete stores the row and then removes it. In `dzien`, S is a stored row, P a row of the
    // plan, and empty text means the day shows nothing.
    const struct
    {
        const char *nazwa;
        std::function<int(int klucz)> zapis;   // the stored key where the write has one
        bool zapisany;
        const char *dzien;   // "kind:result:staff" of what the second day shows
    } przypadki[] = {
        {"a cell of the grid",
         [](int k) {
             TAppMapa w{{QStringLiteral("WYKONANO"), QStringLiteral("2")}};
             return sdz().ZapiszPolaCzynnosci(k, w);
         },
         true, "S:2:-"},
        {"the edit form",
         [this](int k) {
             formularzCzynnosci(5);
             EXPECT_EQ(sdz().Edytuj(k, nullptr, nullptr, nullptr), 5);
             // The form must already receive the stored key, so storing comes before opening.
             // Returning 0 for no opening keeps the failure to an ordinary mismatch.
             return formularze.empty() ? 0 : formularze.back().id.toInt();
         },
         true, "S:0:-"},
        {"delete",
         [](int k) {
             TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
             EXPECT_EQ(sdz().UsunWiele(QString::number(k), &p), 1);
             return 0;
         },
         false, ""},
        {"employees assigned",
         [jan](int k) {
             wybierz(kPrc, {1, {jan}});
             EXPECT_EQ(funkcja("Sdz_Przypisz_Pracownikow", QString::number(k)), 1);
             // This is the only case that assigns Jan, so his highest activity key is the row just
             // stored.
             return ile(QStringLiteral("SELECT MAX(FK_SPC_SDZ) FROM SERWIS_PRACOWNICY WHERE FK_SPC_PRC = %1").arg(jan));
         },
         true, "S:0:JAN"},
        {"employees removed: a row of the plan has none",
         [](int k) {
             // The result is 0 here, where stored activities without staff gave -301, and the row
             // must not be stored just to find that it has nobody.
             EXPECT_EQ(funkcja("Sdz_Usun_Pracownikow", QString::number(k)), 0);
             return 0;
         },
         false, "P:0:-"},
        {"the date shift",
         [](int k) {
             EXPECT_EQ(funkcja("Sdz_Zmien_Date", QString::number(k)), 0);
             return ile(
                 QStringLiteral("SELECT MAX(ID) FROM SERWIS_DZIALANIA WHERE DATA_PLANOWANA = DATE '2030-02-01'"));
         },
         true, ""},
        {"the cell refused without the right",
         [this](int k) {
             // The rights are global, so they are given back before returning, or the next case
             // would be refused too. EXPECT_LE does not end the function on failure, so that line
             // is reached either way.
             prawa(QString());
             komunikaty.expect(TLog::BrakUprawnien);
             TAppMapa w{{QStringLiteral("WYKONANO"), QStringLiteral("2")}};
             EXPECT_LE(sdz().ZapiszPolaCzynnosci(k, w), 0);
             prawa(kWszystkiePrawa + u';' + vyn::test::PrawaLogiki());
             return 0;
         },
         false, "P:0:-"},
        {"one key stored on its own", [](int k) { return sdz().UtrwalJeden(k); }, true, "S:0:-"},
    };
    int numer = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case gets its own object, so its counts start from zero whatever the earlier cases
        // stored.
        const QString kod = QStringLiteral("SDZ-P-%1").arg(++numer);
        const int maszyna = obiekt(kod);
        plan_test::powiaz(maszyna,
                          plan_test::dzialanie({.kod = kod, .coIleOkresow = 1, .jednostka = 1, .start = pierwszy}));
        ASSERT_EQ(plan_test::procedura(QStringLiteral("P_DPL_GENERUJ(DATE '2030-01-01', DATE '2030-01-03', 0)")), 1);
        const auto dzien = [&] {
            // The view names staff by code, which differs between runs; replacing it with JAN
            // keeps the expected text constant. The two-value arg fills %2 and %3 in one pass, so
            // nothing inside the first value can be taken for a placeholder.
            return wartosc(QStringLiteral("SELECT LIST(IIF(ID < 0, 'P', 'S') || ':' || WYKONANO || ':' || "
                                          "COALESCE(REPLACE(PRACOWNICY_PRZYDZIELENI, '%3', 'JAN'), '-'), ' ') FROM "
                                          "V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 AND DATA_PLANOWANA = %2")
                               .arg(maszyna)
                               .arg(drugi, kodJana))
                .toString();
        };
        const int klucz =
            ile(QStringLiteral("SELECT ID FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 AND DATA_PLANOWANA = %2")
                    .arg(maszyna)
                    .arg(drugi));
        // A negative key proves that the day still shows the plan. Without this check a row
        // already stored would let the cases pass untested.
        ASSERT_LT(klucz, 0);
        // From here on `klucz` may no longer name a row: a stored one has a new, positive key,
        // which the case returns.
        const int zapisany = p.zapis(klucz);
        EXPECT_EQ(dzien(), QLatin1String(p.dzien));
        // Counts the table and not the view, so rows that exist only in the plan are left out.
        const int zapisanych =
            ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1").arg(maszyna));
        EXPECT_EQ(zapisanych, p.zapisany ? 1 : 0);
        if (p.zapisany) {
            EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE ID = %1 AND FK_SDZ_MSZ = %2")
                              .arg(zapisany)
                              .arg(maszyna)),
                      1);
        }
        // The other days still show their rows of the plan; nothing stays on a back-end of its own.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 AND ID < 0 AND "
                                     "DATA_PLANOWANA <> %2")
                          .arg(maszyna)
                          .arg(drugi)),
                  2);
        EXPECT_EQ(sdz().Tabela()->getDbT(), AppDM->DbT);
    }
    // A negative key with no row of the plan behind it gives 0, not a new row.
    EXPECT_EQ(sdz().UtrwalJeden(-2147483000), 0);
}
