// SPDX-License-Identifier: GPL-3.0-or-later
// The activities logic: the rights asked first, the contact-person chooser, the placeholder row
// edited inside a transaction of its own, the clone's new date and user, and the next contact
// planned as a calendar event after the save.

#include "AktTestSupport.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uLogAkt.h"
#include "Convert.h"

#include <QBuffer>
#include <QDate>
#include <QTemporaryFile>

using namespace akt_test;
using vyn::rtl::MessageKind;

namespace {

// Compared with the recorded message as a whole, so a changed letter or full stop in the
// application's text fails the rights test.
const QString kBrakPrawa = QStringLiteral("Nie masz uprawnień do wykonania tej operacji.");
const QString kNiezaplanowany = QStringLiteral("Następny kontakt nie został zaplanowany.");
// One string of names parted by blanks. The rights test cuts a single name out of it by plain text
// removal, which works because none of the three names is contained in another.
const QString kWszystkiePrawa = QStringLiteral("UPR_CRM_AKT_DDW UPR_CRM_AKT_EDC UPR_CRM_AKT_USW");

QString uzytkownik()
{
    return AppData->Uzytkownik()[QStringLiteral("ID")];
}

// Counts the whole table, whoever owns the rows, so tests compare the number before and after an
// operation instead of expecting a fixed one.
int liczbaAktywnosci()
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC"));
}

// The form's save: the values with NOWY "0" into the record the form edits (the placeholder of a
// clone under _@PK_VALUE), and the next-contact keys into the parameters; the saved key.
Formularz::TAkcja zapis(TAppMapa dodatkowe = {}, TAppMapa parametry = {})
{
    // Both maps are captured by value: the returned action runs later, when the form is opened,
    // and by then the arguments of this call, default ones included, are gone.
    return [dodatkowe, parametry](TWywolanie &w) {
        // For a new or edited activity the parameter is absent and w.id is the row to save. For a
        // clone w.id is the source, so without this lookup the save would overwrite the source
        // instead of the copy.
        const QString pk = AppLog::vynValue(&w.params, QStringLiteral("_@PK_VALUE"), w.id);
        // A captured map is const inside the lambda, while Zapisz takes a pointer to a map it may
        // change, hence the working copy.
        TAppMapa wartosci = dodatkowe;
        // Set after the copy, so it wins over a NOWY the caller may have passed.
        wartosci[QStringLiteral("NOWY")] = QStringLiteral("0");
        QString pole;
        const int r = logika<LogAkt>("MI_AKT").Zapisz(true, pk, pole, &wartosci, false, false);
        // Handed back through the call's parameters, not as columns of the row: Dodaj can read
        // them once the form has returned and decide whether to plan the next contact.
        for (const auto &[k, v] : parametry)
            w.params[k] = v;
        return r;
    };
}

// Each test starts with the three activity rights granted. TearDown puts the default set back,
// because a test may end, even early on an ASSERT, with a narrowed one.
class Aktywnosci : public Crm
{
protected:
    void SetUp() override { prawa(kWszystkiePrawa); }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }
    LogAkt &akt() { return logika<LogAkt>("MI_AKT"); }
};

// Every case holds the other two rights, so a refusal can come only from the one taken away. Each
// must return iBRAK_UPRAWNIEN, show one information message and leave the row count as it was.
TEST_F(Aktywnosci, KazdaOperacjaBezPrawaOdmawiaNicNieRobiac)
{
    const QString knt = kontrahent(QStringLiteral("AKT-PRAWA"));
    const QString okn = osoba(knt, QStringLiteral("Prawna"));
    const QString id = aktywnosc(okn);
    const struct
    {
        const char *prawo;
        std::function<int(LogAkt &)> operacja;
    } przypadki[] = {
        {"UPR_CRM_AKT_DDW",
         [&](LogAkt &l) {
             // A contractor without a person is the input that would make Dodaj open the chooser,
             // so the empty call list checked after the loop proves the right is tested before
             // anything is asked.
             TAppMapa w{{QStringLiteral("FK_KNT"), knt}}, p;
             return l.Dodaj(&p, &w, nullptr);
         }},
        {"UPR_CRM_AKT_DDW",
         [&](LogAkt &l) {
             TAppMapa w, p;
             return l.Klonuj(id.toInt(), &p, &w, nullptr);
         }},
        {"UPR_CRM_AKT_EDC",
         [&](LogAkt &l) {
             TAppMapa w, p;
             return l.Edytuj(id.toInt(), &p, &w, nullptr);
         }},
        {"UPR_CRM_AKT_USW",
         [&](LogAkt &l) {
             TAppMapa p;
             return l.Usun(id, &p);
         }},
    };
    // Both stand ready to succeed: the chooser would return a person and the form would save. An
    // operation that slipped past the rights check would therefore leave a recorded call or a
    // changed row count.
    Wybor osoby("MI_OKN", okn.toInt());
    Formularz formularz("MI_AKT", zapis());
    for (const auto &p : przypadki) {
        QString pozostale = kWszystkiePrawa;
        // Taking out the middle name leaves two blanks in a row between the remaining ones.
        pozostale.remove(QLatin1String(p.prawo));
        prawa(pozostale);
        komunikaty.clear();
        const int przed = liczbaAktywnosci();
        EXPECT_EQ(p.operacja(akt()), LogAkt::iBRAK_UPRAWNIEN) << p.prawo;
        // ASSERT, not EXPECT, because front() on an empty list is undefined.
        ASSERT_EQ(komunikaty.count(), 1) << p.prawo;
        EXPECT_EQ(komunikaty.messages().front().text, kBrakPrawa);
        EXPECT_EQ(komunikaty.messages().front().kind, MessageKind::Information);
        EXPECT_EQ(liczbaAktywnosci(), przed) << p.prawo;
    }
    EXPECT_TRUE(osoby.wywolania.empty());
    EXPECT_TRUE(formularz.wywolania.empty());
    // With the right the row goes at once, nothing asked.
    prawa(kWszystkiePrawa);
    komunikaty.clear();
    TAppMapa p;
    // A positive result also shows that the refused deletion above left the row in place.
    EXPECT_GT(akt().Usun(id, &p), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC WHERE ID = %1").arg(id)), 0);
}

// Cases fall into three ends: stopped at the chooser, cancelled in the form, or saved. The two
// continue statements below separate them, so the column checks at the bottom run for saved rows
// only.
TEST_F(Aktywnosci, DodawanieZOsobaWybranaLubPodana)
{
    const QString knt = kontrahent(QStringLiteral("AKT-DODAJ"));
    const QString okn = osoba(knt, QStringLiteral("Dodawana"));
    const QString inna = osoba(knt, QStringLiteral("Wybrana"));
    const struct
    {
        const char *opis;
        TAppMapa wartosci;
        // A positive number is the chosen person's key, 0 a closed chooser and -1 a failed one.
        // Dodaj must pass the last two on unchanged.
        int wybor;        // the chooser's result
        bool zapisz;      // the form confirmed
        bool pytaOsobe;   // the chooser asked
        int wynik;        // -1: the saved key
        // Empty together with pytaOsobe marks a case that ends at the chooser. "form cancelled" is
        // empty too, but has pytaOsobe false and so goes on to the form checks.
        QString osoba;    // the saved contact person
    } przypadki[] = {
        {"a person given", {{QStringLiteral("FK_OKN"), okn}, {QStringLiteral("FK_KNT"), knt}}, 0, true, false, -1, okn},
        {"only the contractor", {{QStringLiteral("FK_KNT"), knt}}, inna.toInt(), true, true, -1, inna},
        {"chooser closed", {{QStringLiteral("FK_KNT"), knt}}, 0, true, true, 0, {}},
        {"chooser failed", {}, -1, true, true, -1, {}},
        {"form cancelled", {{QStringLiteral("FK_OKN"), okn}}, 0, false, false, 0, {}},
    };
    for (const auto &p : przypadki) {
        Wybor osoby("MI_OKN", p.wybor);
        // Starts at -1 so that a form never opened cannot be mistaken for the expected count of 0.
        int widocznyZDrugiego = -1;
        Formularz formularz("MI_AKT", [&](TWywolanie &w) {
            // Asked from within the form, while Dodaj is still waiting for its result; afterwards
            // the row would be either committed or rolled back and the question pointless.
            widocznyZDrugiego = liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC WHERE ID = %1").arg(w.id));
            return p.zapisz ? zapis()(w) : 0;
        });
        const int przed = liczbaAktywnosci();
        // Dodaj takes a pointer to a map it may change, so each case works on a copy and
        // p.wartosci stays usable for the comparisons below.
        TAppMapa w = p.wartosci, params;
        const int wynik = akt().Dodaj(&params, &w, nullptr);
        ASSERT_EQ(osoby.wywolania.size(), p.pytaOsobe ? 1U : 0U) << p.opis;
        if (p.pytaOsobe) {
            const TAppMapa &o = osoby.wywolania.front().params;
            // Without a contractor in the values, as in "chooser failed", the chooser must get the
            // text "0", not an absent key.
            EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("FK_KNT")),
                      p.wartosci.count(QStringLiteral("FK_KNT")) ? knt : "0");
            EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@SIZE")), QStringLiteral("M"));
            EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@TITLE")), QStringLiteral(" · WSKAŻ OSOBĘ KONTAKTOWĄ · "));
            EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
        }
        if (p.osoba.isEmpty() && p.pytaOsobe) {
            EXPECT_EQ(wynik, p.wybor) << p.opis;
            EXPECT_TRUE(formularz.wywolania.empty()) << p.opis;
            EXPECT_EQ(liczbaAktywnosci(), przed) << p.opis;
            continue;
        }
        ASSERT_EQ(formularz.wywolania.size(), 1U) << p.opis;
        const TWywolanie &f = formularz.wywolania.front();
        EXPECT_TRUE(f.edycja) << p.opis;
        // The contractor only narrows the chooser; it must be dropped before the form opens, even
        // in the first case, where the caller gave it along with the person.
        EXPECT_EQ(f.wartosci.count(QStringLiteral("FK_KNT")), 0U) << p.opis;
        EXPECT_EQ(widocznyZDrugiego, 0) << "the placeholder is not committed while the form shows: " << p.opis;
        if (!p.zapisz) {
            EXPECT_EQ(wynik, 0);
            EXPECT_EQ(liczbaAktywnosci(), przed) << p.opis;
            continue;
        }
        // The key the form was opened with is the key returned, so saving turns the placeholder
        // into the activity and creates no second row.
        EXPECT_EQ(QString::number(wynik), f.id) << p.opis;
        EXPECT_EQ(kolumna(f.id, "FK_OKN"), p.osoba) << p.opis;
        EXPECT_EQ(kolumna(f.id, "NOWY"), QStringLiteral("0"));
        // zapis() sends nothing but NOWY here, so the user, the contact kind and the person
        // checked around this line were not supplied by the test's form.
        EXPECT_EQ(kolumna(f.id, "FK_UZT"), uzytkownik());
        EXPECT_EQ(kolumna(f.id, "RODZAJ_KONTAKTU"), QStringLiteral("telefon"));
        EXPECT_EQ(kolumna(f.id, "UZT_ID"), uzytkownik());
        EXPECT_EQ(kolumna(f.id, "FK_AKT_KLN"), QString());
    }
}

TEST_F(Aktywnosci, NastepnyKontaktJakoZdarzenieKalendarza)
{
    const QString knt = kontrahent(QStringLiteral("AKT-KONTAKT"));
    const QString okn = osoba(knt, QStringLiteral("Kontaktowa"));
    // Fixed for all cases because the event takes its time of day from the clock: the planned date
    // 2026-03-10 joined with 14:05:27 gives the start, and 14:35:27, half an hour later, the end.
    const Zegar zegar(QDateTime(QDate(2026, 2, 3), QTime(14, 5, 27)));
    const QString dzien = vyn::rtl::DateToStr(QDate(2026, 3, 10));
    const struct
    {
        const char *opis;
        QString zaplanuj, data;
        // Without effect in the first three cases, where the event editor must not open at all.
        bool zdarzenieZapisane;
        bool pytaZdarzenie;
        // An unreadable date passes silently, just like an unticked box; only a cancelled event
        // editor produces a message.
        QStringList teksty;
    } przypadki[] = {
        {"unticked", "0", dzien, true, false, {}},
        {"no key", "", dzien, true, false, {}},
        {"unreadable date", "1", "10.13.x", true, false, {}},
        {"planned", "1", dzien, true, true, {}},
        {"event editor cancelled", "1", dzien, false, true, {kNiezaplanowany}},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        Formularz formularz("MI_AKT",
                            zapis({},
                                  {{QStringLiteral("ZAPLANUJ_KONTAKT"), p.zaplanuj},
                                   {QStringLiteral("NASTEPNY_KONTAKT"), p.data},
                                   {QStringLiteral("FK_OKN"), okn}}));
        // Saves the values exactly as received, so the KALENDARZ row read below shows what the
        // activity logic prepared. Returning 0 plays the cancelled editor.
        Formularz zdarzenie("MI_KLN", [&](TWywolanie &w) {
            if (!p.zdarzenieZapisane)
                return 0;
            TAppMapa wartosci = w.wartosci;
            QString pole;
            // A new record under key "0", unlike the activity's save, which updates a placeholder
            // row that already exists.
            return logika<TLog>("MI_KLN").Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false);
        });
        TAppMapa w{{QStringLiteral("FK_OKN"), okn}}, params;
        const int id = akt().Dodaj(&params, &w, nullptr);
        // Holds for the cancelled event too: the activity stays saved whatever becomes of its next
        // contact.
        ASSERT_GT(id, 0) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.teksty) << p.opis;
        if (!p.teksty.isEmpty()) {
            EXPECT_EQ(komunikaty.messages().front().kind, MessageKind::Information);
            EXPECT_EQ(komunikaty.messages().front().autoCloseSeconds, 0);
        }
        ASSERT_EQ(zdarzenie.wywolania.size(), p.pytaZdarzenie ? 1U : 0U) << p.opis;
        const QString link = kolumna(QString::number(id), "FK_AKT_KLN");
        if (!p.pytaZdarzenie || !p.zdarzenieZapisane) {
            EXPECT_EQ(link, QString()) << p.opis;
            continue;
        }
        const TWywolanie &z = zdarzenie.wywolania.front();
        EXPECT_FALSE(z.edycja);
        // The whole map is compared, so an additional parameter fails as well as a wrong value.
        EXPECT_EQ(z.params,
                  (TAppMapa{{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
                            {QStringLiteral("ALL_DAY_EVENT"), QStringLiteral("0")}}));
        EXPECT_EQ(AppLog::vynValue(&z.wartosci, QStringLiteral("TEMAT")), QStringLiteral("Następny kontakt"));
        ASSERT_FALSE(link.isEmpty());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID = %1 AND FK_KLN_OKN = %2 AND "
                                        "DATA_ROZPOCZECIA = TIMESTAMP '2026-03-10 14:05:27' AND "
                                        "DATA_ZAKONCZENIA = TIMESTAMP '2026-03-10 14:35:27' AND "
                                        "TEMAT = 'Następny kontakt'")
                             .arg(link, okn)),
                  1);
    }
}

TEST_F(Aktywnosci, KlonNaDzisZUzytkownikiemIBezZdarzenia)
{
    const QString knt = kontrahent(QStringLiteral("AKT-KLON"));
    const QString okn = osoba(knt, QStringLiteral("Klonowana"));
    // The source gets a real event, so that an empty FK_AKT_KLN in the copy means the link was
    // cleared and not that there was nothing to copy.
    const QString zdarzenie = nastepny("G_KLN_ID");
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ (ID, TEMAT) VALUES (%1, 'stare')").arg(zdarzenie));
    // Date and time lie far from the clock set below, so a copy that kept 2020-01-02 08:00 cannot
    // pass for one dated today.
    const QString zrodlo = aktywnosc(okn, QStringLiteral("OPIS, FK_AKT_KLN, DATA_KONTAKTU, CZAS_KONTAKTU"),
                                     QStringLiteral("'źródło', %1, DATE '2020-01-02', TIME '08:00:00'").arg(zdarzenie));
    const Zegar zegar(QDateTime(QDate(2026, 2, 3), QTime(9, 41, 0)));
    const struct
    {
        const char *opis;
        TAppMapa wartosci;
        bool zapisz;
        QString rodzaj;
    } przypadki[] = {
        {"plain", {{QStringLiteral("FK_KNT"), knt}}, true, "telefon"},
        {"another kind", {{QStringLiteral("RODZAJ_KONTAKTU"), QStringLiteral("email")}}, true, "email"},
        {"cancelled", {}, false, {}},
    };
    for (const auto &p : przypadki) {
        Formularz formularz("MI_AKT", [&](TWywolanie &w) { return p.zapisz ? zapis()(w) : 0; });
        const int przed = liczbaAktywnosci();
        TAppMapa w = p.wartosci, params;
        const int wynik = akt().Klonuj(zrodlo.toInt(), &params, &w, nullptr);
        ASSERT_EQ(formularz.wywolania.size(), 1U) << p.opis;
        const TWywolanie &f = formularz.wywolania.front();
        EXPECT_EQ(f.id, zrodlo) << "the form loads the source";
        EXPECT_EQ(f.wartosci.count(QStringLiteral("FK_KNT")), 0U);
        // Two keys travel to the form: its id names the row to load, this parameter the row to
        // save into.
        const QString kopia = AppLog::vynValue(&f.params, QStringLiteral("_@PK_VALUE"));
        ASSERT_FALSE(kopia.isEmpty());
        EXPECT_NE(kopia, zrodlo);
        if (!p.zapisz) {
            EXPECT_EQ(wynik, 0);
            EXPECT_EQ(liczbaAktywnosci(), przed);
            continue;
        }
        EXPECT_EQ(QString::number(wynik), kopia);
        EXPECT_EQ(kolumna(kopia, "FK_OKN"), okn);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC WHERE ID = %1 AND DATA_KONTAKTU = DATE "
                                        "'2026-02-03' AND CZAS_KONTAKTU = TIME '09:41:00'")
                             .arg(kopia)),
                  1);
        EXPECT_EQ(kolumna(kopia, "FK_AKT_KLN"), QString());
        EXPECT_EQ(kolumna(kopia, "FK_UZT"), uzytkownik());
        // The form's save does not send this column, so in the second case "email" must have
        // reached the copy through the values given to Klonuj.
        EXPECT_EQ(kolumna(kopia, "RODZAJ_KONTAKTU"), p.rodzaj);
        EXPECT_EQ(kolumna(zrodlo, "FK_AKT_KLN"), zdarzenie) << "the source keeps its event";
    }
}

TEST_F(Aktywnosci, EdycjaNigdyNiePlanujeKontaktu)
{
    const QString knt = kontrahent(QStringLiteral("AKT-EDYCJA"));
    const QString okn = osoba(knt, QStringLiteral("Edytowana"));
    const QString id = aktywnosc(okn);
    // Saved first, cancelled second: the description read after the loop must still be the one
    // from the first round.
    for (const bool zapisz : {true, false}) {
        Formularz formularz("MI_AKT", [&](TWywolanie &w) {
            return zapisz ? zapis({{QStringLiteral("OPIS"), QStringLiteral("po edycji")}},
                                  {{QStringLiteral("ZAPLANUJ_KONTAKT"), QStringLiteral("1")},
                                   {QStringLiteral("NASTEPNY_KONTAKT"), vyn::rtl::DateToStr(QDate(2026, 3, 1))}})(w)
                          : 0;
        });
        // Would report success if it were opened. With the planning keys present both before the
        // form and after it, only the fact that this is an edit keeps the event from being
        // created.
        Formularz zdarzenie("MI_KLN", [](TWywolanie &) { return 1; });
        TAppMapa w,
            params{{QStringLiteral("ZAPLANUJ_KONTAKT"), QStringLiteral("1")},
                   {QStringLiteral("NASTEPNY_KONTAKT"), vyn::rtl::DateToStr(QDate(2026, 3, 1))}};
        const int wynik = akt().Edytuj(id.toInt(), &params, &w, nullptr);
        EXPECT_EQ(wynik, zapisz ? id.toInt() : 0);
        ASSERT_EQ(formularz.wywolania.size(), 1U);
        EXPECT_EQ(formularz.wywolania.front().id, id);
        EXPECT_TRUE(zdarzenie.wywolania.empty());
    }
    EXPECT_EQ(kolumna(id, "OPIS"), QStringLiteral("po edycji"));
    EXPECT_EQ(komunikaty.count(), 0);
}

// Bytes stored in the binaries database inside the activity's transaction (as the attachments tab
// stores them) go with a cancelled form and stay with a saved one.
TEST_F(Aktywnosci, BajtyZalacznikowZnikajaZWycofanaTransakcja)
{
    const QString knt = kontrahent(QStringLiteral("AKT-BIN"));
    const QString okn = osoba(knt, QStringLiteral("Binarna"));
    ASSERT_TRUE(binaria());
    QTemporaryFile plik;
    ASSERT_TRUE(plik.open());
    plik.write("bajty załącznika");
    // The file is read by its name, so the bytes must leave the write buffer first.
    plik.flush();
    for (const bool zapisz : {false, true}) {
        // A fresh key for each round, so the result for the saved round cannot come from bytes of
        // the cancelled one.
        const int bin = nastepny("G_ZLC_ID").toInt();
        Formularz formularz("MI_AKT", [&](TWywolanie &w) {
            // Called inside the form's action, when w.id is the uncommitted placeholder, so the
            // bytes share the fate of that row.
            EXPECT_EQ(AppLog::DodajPlikBinarny(bin, plik.fileName(), IDX("MI_AKT"), w.id.toInt(), -1, -1), bin);
            return zapisz ? zapis()(w) : 0;
        });
        TAppMapa w{{QStringLiteral("FK_OKN"), okn}}, params;
        akt().Dodaj(&params, &w, nullptr);
        QBuffer bufor;
        // Reading back gives the key when the bytes exist and -1 when they went with the cancelled
        // activity.
        EXPECT_EQ(AppLog::ZapiszBin(bin, &bufor), zapisz ? bin : -1) << (zapisz ? "saved" : "cancelled");
    }
}

}   // namespace
