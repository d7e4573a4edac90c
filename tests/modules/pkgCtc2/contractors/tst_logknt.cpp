// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor logic: its validation, the refusal of a system contractor, the edit transaction of
// add, edit and clone seen from a second connection (the edit form a recording stand-in that saves
// or cancels as a user would), the placeholder row, the tax-number format, the password digest,
// the change history that names the password without its value, and the price list set alone.

#include "db/RowHeldElsewhere.h"
#include "CtcTestSupport.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uLogK2K.h"
#include "uLogKnt.h"
#include "uvynTable.h"

#include <functional>
#include <optional>

using namespace ctc_test;
using vyn::rtl::MessageAnswer;

namespace {

// Key passed for a contractor that has no row yet. With it, any stored row with the same code
// counts as someone else's.
const QString kNowy = QStringLiteral("0");

// The edit form at MI_KNT: notes what it was opened with, runs the scripted work inside the
// transaction, then confirms (the work's result, or the record's key) or cancels (0).
struct FormaKontrahenta
{
    using Praca = std::function<int(const QString &id, TAppMapa *params, TAppMapa *wartosci)>;
    // The opener captures this, so the object must stay where it was built. The replacement is
    // declared as the last member: it is constructed after the fields the opener writes to and
    // destroyed before them. Without scripted work the opener returns 0, which acts as a cancel.
    explicit FormaKontrahenta(Praca praca = nullptr)
        : zastepca(AppIF->Edits, IDX("MI_KNT"),
                   [this, praca](int indeks, bool edycja, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) {
                       ++otwarcia;
                       this->indeks = indeks;
                       this->edycja = edycja;
                       this->id = id;
                       // Both maps are copied before the scripted work runs, so tests see what the
                       // form was opened with, not what the work made of it. A null map is
                       // recorded as an empty one.
                       params = p ? *p : TAppMapa();
                       wartosci = w ? *w : TAppMapa();
                       return praca ? praca(id, p, w) : 0;
                   })
    {}
    int otwarcia = 0;
    int indeks = 0;
    bool edycja = false;
    QString id;
    TAppMapa params, wartosci;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

LogKnt &knt()
{
    return logika<LogKnt>("MI_KNT");
}

// Reads outside the form's transaction, so a contractor being added is not counted until that
// transaction is committed. The tests take the count before an operation and compare differences,
// not absolute numbers.
int ileKontrahentow()
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI"));
}

// The form's save of the record it edits, as its confirm does: the key, or the refusal.
int zapisz(const QString &id, TAppMapa wartosci)
{
    // Receives the name of the field a refusal points at. It is dropped here, because callers of
    // this helper look at the returned number.
    QString pole;
    return knt().Zapisz(true, id, pole, &wartosci, true, true);
}

// Every record the transaction moves is back on the default back-end.
void naDomyslnym()
{
    // A name with no registered table or view is passed over without a failure. For the others, a
    // record left on the form's transaction after the form closed would make later saves go to the
    // wrong place, so tests call this after a confirm as well as after a cancel.
    for (const char *n : {"MI_KNT", "MI_OKN", "MI_K2K"}) {
        if (TvynTable *t = AppIF->Tables.Val(AppIF->IConst(QLatin1String(n)))) {
            EXPECT_EQ(t->getDbT(), AppDM->DbT) << n;
        }
        if (TvynView *v = AppIF->Views.Val(AppIF->IConst(QLatin1String(n)))) {
            EXPECT_EQ(v->getDbT(), AppDM->DbT) << n;
        }
    }
}

class Kontrahenci : public Crm
{};

// ---- validation ----

TEST_F(Kontrahenci, SprawdzPoprawnoscKrokPoKroku)
{
    // ABC is the row the code and tax number cases collide with. WLASNY has no tax number and
    // serves as the record that may keep its own code.
    const QString inny = kontrahent(QStringLiteral("ABC"), QStringLiteral("NIP"), QStringLiteral("'111-22-33'"));
    const QString wlasny = kontrahent(QStringLiteral("WLASNY"));
    // A result of 1 lets the save go on, 0 stops it at the field named in pole, and the negative
    // codes are refusals. An answer is scripted just for the cases where the user is asked a
    // question. The discount rows fix the limit: 99,99 passes and 100 does not, while -5 and text
    // that is no number are accepted.
    const struct
    {
        const char *opis;
        TAppMapa wartosci;
        QString pk;
        std::optional<MessageAnswer> odpowiedz;
        int wynik;
        const char *pole;
        const char *komunikat;   // null: no message
        bool usuwanie = false;
    } przypadki[] = {
        {"domestic without prefix", {{"KRAJ_STATUS", "0"}, {"KOD", "N1"}}, kNowy, {}, 1, "", nullptr},
        {"EU without prefix",
         {{"KRAJ_STATUS", "1"}, {"KOD", "N1"}},
         kNowy,
         {},
         -901,
         "NIP_KRAJ",
         "Dla kontrahenta innego niż krajowy należy wypełnić pole przedrostka NIP"},
        {"outside EU without prefix",
         {{"KRAJ_STATUS", "2"}, {"KOD", "N1"}},
         kNowy,
         {},
         -901,
         "NIP_KRAJ",
         "Dla kontrahenta innego niż krajowy należy wypełnić pole przedrostka NIP"},
        {"empty status as domestic", {{"KRAJ_STATUS", ""}, {"KOD", "N1"}}, kNowy, {}, 1, "", nullptr},
        {"status no number as domestic", {{"KRAJ_STATUS", "x"}, {"KOD", "N1"}}, kNowy, {}, 1, "", nullptr},
        {"foreign with prefix", {{"KRAJ_STATUS", "1"}, {"NIP_KRAJ", "DE"}, {"KOD", "N1"}}, kNowy, {}, 1, "", nullptr},
        {"own stored code on edit", {{"KOD", "WLASNY"}}, wlasny, {}, 1, "", nullptr},
        {"another contractor's code",
         {{"KOD", "ABC"}},
         wlasny,
         {},
         -903,
         "KOD",
         "Pole 'Kod' powinno mieć unikalną wartość."},
        {"another's code in other case",
         {{"KOD", "abc"}},
         kNowy,
         {},
         -903,
         "KOD",
         "Pole 'Kod' powinno mieć unikalną wartość."},
        {"empty tax number asks nothing", {{"KOD", "N1"}, {"NIP", ""}}, kNowy, {}, 1, "", nullptr},
        {"duplicate tax number, Tak",
         {{"KOD", "N1"}, {"NIP", "111-22-33"}},
         kNowy,
         MessageAnswer::Yes,
         1,
         "",
         "Kontrahent o podanym numerze NIP już istnieje! Czy kontynuować?"},
        {"duplicate tax number, Nie",
         {{"KOD", "N1"}, {"NIP", "111-22-33"}, {"RABAT", "500"}},
         kNowy,
         MessageAnswer::No,
         0,
         "NIP",
         "Kontrahent o podanym numerze NIP już istnieje! Czy kontynuować?"},
        {"discount 99,99", {{"KOD", "N1"}, {"RABAT", "99,99"}}, kNowy, {}, 1, "", nullptr},
        {"discount -5", {{"KOD", "N1"}, {"RABAT", "-5"}}, kNowy, {}, 1, "", nullptr},
        {"discount no number", {{"KOD", "N1"}, {"RABAT", "abc"}}, kNowy, {}, 1, "", nullptr},
        {"discount 100", {{"KOD", "N1"}, {"RABAT", "100"}}, kNowy, {}, 0, "RABAT", "Niepoprawna wartość rabatu."},
        {"discount 100,5", {{"KOD", "N1"}, {"RABAT", "100,5"}}, kNowy, {}, 0, "RABAT", "Niepoprawna wartość rabatu."},
        {"deletion whatever the values",
         {{"KRAJ_STATUS", "2"}, {"KOD", "ABC"}, {"RABAT", "500"}},
         kNowy,
         {},
         1,
         "",
         nullptr,
         true},
    };
    // Two rows show the order of the checks. With the answer Nie, the discount of 500 is never
    // reported: the result names NIP and there is one message, so checking ended at the question.
    // The deletion row has a missing prefix, a taken code and a discount of 500, and still gives 1
    // without a message.
    for (const auto &p : przypadki) {
        komunikaty.clear();
        if (p.odpowiedz)
            komunikaty.answer(*p.odpowiedz);
        // The logic gets a pointer it may write through, so it works on a copy and the table entry
        // stays as written.
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(knt().SprawdzPoprawnosc(p.pk, &w, pole, true, p.usuwanie), p.wynik) << p.opis;
        EXPECT_EQ(pole, QLatin1String(p.pole)) << p.opis;
        // The whole list of texts is compared, so an additional message fails the case just as a
        // missing one does.
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList())
            << p.opis;
    }
    // These codes do not come up in the table above, so their texts are asked for directly. A code
    // without a text, here -906, gives an empty string.
    EXPECT_EQ(knt().ListaBledow(-904, QString()), QStringLiteral("Nie można eksportować kontrahentów!"));
    EXPECT_EQ(knt().ListaBledow(-905, QString()), QStringLiteral("Wybrany cennik nie istnieje."));
    EXPECT_TRUE(knt().ListaBledow(-906, QString()).isEmpty());
}

// ---- edit, add, clone: the transaction ----

TEST_F(Kontrahenci, EdytujOdmawiaSystemowemuIUsunietemu)
{
    const QString zwykly = kontrahent(QStringLiteral("ZWYKLY"));
    const QString usuniety = kontrahent(QStringLiteral("USUNIETY"));
    // The key was really given out and then its row removed. Edytuj must answer such a key as it
    // answers the system contractor 1: with -902 and without opening the form.
    wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = %1").arg(usuniety));
    const struct
    {
        QString id;
        int wynik;
        int otwarcia;
    } przypadki[] = {{QStringLiteral("1"), -902, 0}, {usuniety, -902, 0}, {zwykly, 5, 1}};
    for (const auto &p : przypadki) {
        FormaKontrahenta forma([](const QString &, TAppMapa *, TAppMapa *) { return 5; });
        komunikaty.clear();
        TAppMapa params, wartosci;
        EXPECT_EQ(knt().Edytuj(p.id.toInt(), &params, &wartosci, nullptr), p.wynik) << p.id.toStdString();
        EXPECT_EQ(forma.otwarcia, p.otwarcia) << p.id.toStdString();
        if (p.wynik == -902) {
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można edytować tego kontrahenta!")});
        } else {
            EXPECT_EQ(std::tuple(forma.indeks, forma.edycja, forma.id), std::tuple(IDX("MI_KNT"), true, zwykly));
        }
        naDomyslnym();
    }
}

// The price list alone is written through its slot, on a system contractor too (the firm's settings
// set the retail customer's so): nothing else of the row changes; a price list that does not exist,
// a contractor that does not or a user without the contractors' edit right changes nothing.
TEST_F(Kontrahenci, CennikUstawianySamNawetSystemowemu)
{
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (9701, 'KNT-SKLEP', 1)"));
    const QString zwykly = kontrahent(QStringLiteral("CENNIK-ZW"));
    // Snapshot of the columns that setting the price list must leave alone. Joining with a NULL
    // gives NULL in SQL, hence the COALESCE: without it an empty name would hide the other two
    // columns.
    const QString przed = tekst(QStringLiteral("SELECT KOD || '|' || COALESCE(NAZWA, '') || '|' || SYSTEMOWY FROM "
                                               "KONTRAHENCI WHERE ID = 1"));
    const QString cennikPrzed = tekst(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = 1"));
    const QString cennikZwyklego = tekst(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = %1").arg(zwykly));
    const QString niema = QStringLiteral("Wybrany cennik nie istnieje.");
    const char *const kEdycja = "UPR_CRM_KNT_EDC";
    // The cases replace the user's rights, so the old ones are kept here and put back after the
    // loop. The loop uses EXPECT and no ASSERT, because an early return would skip that and the
    // removal of the test rows.
    const QString prawaPrzed = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    // The order of the cases matters. Each refusal is followed by a check that contractor 1 still
    // has its first price list, so the refusals must come before the case that really changes it.
    const struct
    {
        const char *co;
        QString id;
        const char *cennik;
        const char *prawa;
        int wynik;   // 0: the contractor's key; -2: any refusal
        QStringList teksty;
    } przypadki[] = {
        {"a price list that does not exist", QStringLiteral("1"), "9702", kEdycja, -905, {niema}},
        {"not a number", QStringLiteral("1"), "KNT-SKLEP", kEdycja, -905, {niema}},
        {"no price list", QStringLiteral("1"), "", kEdycja, -905, {niema}},
        {"a contractor that does not exist", QStringLiteral("987654"), "9701", kEdycja, -1, {}},
        {"no edit right", QStringLiteral("1"), "9701", "UPR_CRM", -2, {QStringLiteral("uprawnie")}},
        {"the system contractor", QStringLiteral("1"), "9701", kEdycja, 0, {}},
        {"an ordinary one", zwykly, "9701", kEdycja, 0, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        prawa(QLatin1String(p.prawa));
        komunikaty.clear();
        // The first text is both the message to expect and, through the size of the list, the
        // number of messages allowed: one when a text is given, none otherwise.
        if (!p.teksty.isEmpty())
            komunikaty.expect(p.teksty.first(), MessageAnswer::Ok);
        TAppMapa params{{QStringLiteral("FK_CNN"), QLatin1String(p.cennik)}}, wynik;
        const int zapis = knt().Operacja(sloty::knt::kUstawCennik, &params, nullptr, p.id.toInt(), &wynik);
        if (p.wynik == 0) {
            EXPECT_EQ(zapis, p.id.toInt());
            EXPECT_EQ(tekst(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = %1").arg(p.id)),
                      QStringLiteral("9701"));
        } else {
            // For the missing right the exact code is left open and any result of zero or less is
            // accepted. The other refusals must return precisely the code in the table.
            if (p.wynik == -2)
                EXPECT_LE(zapis, 0);
            else
                EXPECT_EQ(zapis, p.wynik);
            EXPECT_EQ(tekst(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = 1")), cennikPrzed);
        }
        EXPECT_EQ(komunikaty.count(), p.teksty.size());
    }
    prawa(prawaPrzed);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || COALESCE(NAZWA, '') || '|' || SYSTEMOWY FROM KONTRAHENCI "
                                   "WHERE ID = 1")),
              przed);
    // Both contractors get their earlier price lists back before 9701 is deleted, so no row of
    // this test still refers to it at that moment. The values go into the SQL unquoted, which
    // relies on both contractors having had a price list from the start.
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = %1 WHERE ID = 1").arg(cennikPrzed));
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = %1 WHERE ID = %2").arg(cennikZwyklego, zwykly));
    wykonaj(QStringLiteral("DELETE FROM CENNIKI WHERE ID = 9701"));
}

TEST_F(Kontrahenci, DodajAnulowanyNieZostawiaWierszaZatwierdzonyJeden)
{
    const int przed = ileKontrahentow();
    {
        // Built without scripted work, so the form cancels and Dodaj must return 0.
        FormaKontrahenta forma;
        TAppMapa params, wartosci;
        EXPECT_EQ(knt().Dodaj(&params, &wartosci, nullptr), 0);
        EXPECT_EQ(std::tuple(forma.otwarcia, forma.edycja), std::tuple(1, true));
        // The key is known before anything is confirmed: the form is opened on a row that already
        // has its number, though others cannot see it.
        EXPECT_GT(forma.id.toInt(), 0);
        EXPECT_EQ(ileKontrahentow(), przed);
        naDomyslnym();
        // The generator moved on: the next key is above the one given to the cancelled row.
        EXPECT_GT(nastepny("G_KNT_ID").toInt(), forma.id.toInt());
    }
    FormaKontrahenta forma([](const QString &id, TAppMapa *, TAppMapa *) {
        // Invisible to the second connection while the form is open.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1").arg(id)), 0);
        // Clears the NOWY mark that the placeholder row carries, so the saved row becomes an
        // ordinary contractor. The code contains the key, which keeps it unique from run to run.
        return zapisz(id, {{QStringLiteral("KOD"), QStringLiteral("NOWY-") + id}, {QStringLiteral("NOWY"), "0"}});
    });
    TAppMapa params, wartosci;
    const int wynik = knt().Dodaj(&params, &wartosci, nullptr);
    // The number passes through three hands: the save returns the key, the form hands it on as its
    // confirmation, and Dodaj returns it to the caller.
    EXPECT_EQ(QString::number(wynik), forma.id);
    EXPECT_EQ(ileKontrahentow(), przed + 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = %1").arg(wynik)),
              QStringLiteral("NOWY-") + forma.id);
    naDomyslnym();
    // A following save on the default back-end commits on its own.
    EXPECT_GT(zapisz(forma.id, {{QStringLiteral("KOD"), QStringLiteral("PO-") + forma.id}}), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = %1").arg(wynik)),
              QStringLiteral("PO-") + forma.id);
}

TEST_F(Kontrahenci, CzlonkostwoWZakladceWTransakcjiFormularza)
{
    const QString g = grupa(QStringLiteral("TRANS-G"));
    // The group tree's choice window answers the group.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(
        AppIF->ListWindows, IDX("MI_KGR"), [g](bool, int, int, TAppMapa *, QWidget *) { return g.toInt(); });
    // The same steps run twice, cancelled and then confirmed, so that the final answer of the form
    // is the one thing that decides whether the membership remains.
    for (const bool zatwierdz : {false, true}) {
        // Filled while the form is open and read after Dodaj has returned, when the test needs the
        // key to look for memberships left behind.
        QString kontrahentFormy;
        FormaKontrahenta forma([&](const QString &id, TAppMapa *, TAppMapa *) {
            kontrahentFormy = id;
            // Names the contractor alone. The group comes from the replaced choice window, so both
            // additions in this form aim at the same pair.
            TAppMapa params, wartosci{{QStringLiteral("FK_K2K_KNT"), id}};
            const int czlonek = logika<LogK2K>("MI_K2K").Dodaj(&params, &wartosci, nullptr);
            EXPECT_GT(czlonek, 0);
            // Inside the form's transaction the membership is there, outside not yet.
            EXPECT_TRUE(AppIF->Tables.Val(IDX("MI_K2K"))->PkExists(QString::number(czlonek)));
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KNT = %1").arg(id)), 0);
            // The duplicate check reads inside the same transaction.
            komunikaty.expect(QStringLiteral(" Pracownik już należy do tej grupy! "));
            EXPECT_EQ(logika<LogK2K>("MI_K2K").Dodaj(&params, &wartosci, nullptr), -201);
            // Returning 0 must take the membership away together with the contractor, although
            // LogK2K had reported it as added.
            return zatwierdz ? zapisz(id, {{QStringLiteral("KOD"), QStringLiteral("K2K-") + id}}) : 0;
        });
        TAppMapa params, wartosci;
        knt().Dodaj(&params, &wartosci, nullptr);
        // Exactly one membership after the confirm also shows that the duplicate refused with -201
        // left no second row.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KNT = %1").arg(kontrahentFormy)),
                  zatwierdz ? 1 : 0);
        naDomyslnym();
    }
}

TEST_F(Kontrahenci, KlonujKopiujeGrupyTylkoPoZatwierdzeniu)
{
    const QString zrodlo = kontrahent(QStringLiteral("ZRODLO"));
    // The groups are created one after another, so their keys rise in this order and the joined
    // list can be compared with the sorted result of the query.
    QStringList grupy;
    for (const char *k : {"KL-A", "KL-B", "KL-C"}) {
        grupy << grupa(QLatin1String(k));
        czlonek(zrodlo, grupy.back());
    }
    // Sorting takes place in the inner query, because LIST joins values in the order it receives
    // them. For a contractor without groups there is nothing to join and the result is empty.
    const QString zapytanie =
        QStringLiteral("SELECT LIST(FK_K2K_KGR, ',') FROM (SELECT FK_K2K_KGR FROM KNT_2_KGR WHERE FK_K2K_KNT = %1 "
                       "ORDER BY FK_K2K_KGR)");
    for (const bool zatwierdz : {false, true}) {
        const int przed = ileKontrahentow();
        // While cloning, the id handed to the form is the source's. The key of the new row travels
        // in _@PK_VALUE, and the save has to use that one or it would overwrite the source.
        FormaKontrahenta forma([&](const QString &, TAppMapa *p, TAppMapa *) {
            const QString nowy = AppLog::vynValue(p, QStringLiteral("_@PK_VALUE"));
            return zatwierdz ? zapisz(nowy, {{QStringLiteral("KOD"), QStringLiteral("KLON-") + nowy}}) : 0;
        });
        TAppMapa params, wartosci;
        const int wynik = knt().Klonuj(zrodlo.toInt(), &params, &wartosci, nullptr);
        // The form loads the source and saves it as the new row.
        EXPECT_EQ(std::tuple(forma.edycja, forma.id), std::tuple(true, zrodlo));
        EXPECT_EQ(AppLog::vynValue(&forma.wartosci, QStringLiteral("NOWY")), QStringLiteral("1"));
        const QString nowy = AppLog::vynValue(&forma.params, QStringLiteral("_@PK_VALUE"));
        // A key not above the source's would mean that no new one was drawn. The checks below
        // depend on it, so the test stops here.
        ASSERT_GT(nowy.toInt(), zrodlo.toInt());
        EXPECT_EQ(ileKontrahentow(), przed + (zatwierdz ? 1 : 0));
        // After a cancel the new key has no groups. After a confirm it has the same three as the
        // source, in the same order.
        EXPECT_EQ(tekst(zapytanie.arg(nowy)), zatwierdz ? grupy.join(u',') : QString());
        if (zatwierdz) {
            EXPECT_EQ(QString::number(wynik), nowy);
        }
        // Copying must not move the memberships: the source keeps its three groups in both rounds.
        EXPECT_EQ(tekst(zapytanie.arg(zrodlo)), grupy.join(u','));
        naDomyslnym();
    }
}

TEST_F(Kontrahenci, EdytujWieleOtwieraFormularzWieluZNumeremKontrahentow)
{
    int indeks = 0;
    QString id;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> wiele(
        AppIF->Edits, IDX("MI_KNT_"), [&](int i, bool, const QString &r, TAppMapa *, TAppMapa *, QWidget *) {
            indeks = i;
            id = r;
            return 3;
        });
    TAppMapa params{{QStringLiteral("_@PK_LIST"), QStringLiteral("1,2")}}, wartosci;
    EXPECT_EQ(knt().EdytujWiele(&params, &wartosci, nullptr), 3);
    EXPECT_EQ(std::tuple(indeks, id), std::tuple(IDX("MI_KNT"), QStringLiteral("0")));
}

// The records of modules not loaded (bank accounts, prices) are skipped with a log line.
TEST_F(Kontrahenci, BrakujacyRekordPominietyZWpisemWLogu)
{
    // Puts a null in place of the bank account table, which is how the logic finds a table that is
    // not available.
    Zastepca<decltype(AppIF->Tables), TvynTable *> bezRachunkow(AppIF->Tables, IDX("MI_RBN"), nullptr);
    // Marks the current end of the log, so that only lines written from here on are searched and
    // an earlier test cannot satisfy the check.
    const qsizetype linia = logLineCount();
    FormaKontrahenta forma;
    TAppMapa params, wartosci;
    // The cancelled form gives 0 as usual: the missing table is skipped and does not stop the
    // operation.
    EXPECT_EQ(knt().Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_TRUE(logLinesSince(linia).join(u'\n').contains(
        QStringLiteral("Pominięto rekord tabeli identyfikatora %1").arg(IDX("MI_RBN"))));
    naDomyslnym();
}

// ---- the placeholder, the tax number, the password ----

TEST_F(Kontrahenci, WierszZastepczyZWartosciamiFormularza)
{
    const int id = knt().WstawNowyRekord();
    ASSERT_GT(id, 0);
    // The two bars after the first 1 enclose an empty code. It has to be stored as an empty
    // string, because a NULL would turn the whole joined text into NULL. The cast drops the
    // decimals of the credit limit, so it reads 1000. The last three keys are compared with the
    // ones the system settings hold, not with fixed numbers.
    EXPECT_EQ(tekst(QStringLiteral("SELECT NOWY || '|' || KOD || '|' || NIP_KRAJ || '|' || CAST(MAX_KREDYT AS "
                                   "INTEGER) || '|' || ILOSC_KOPII_DOKUMENTOW || '|' || FK_CNN || FK_SZP || FK_TRS "
                                   "FROM KONTRAHENCI WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("1||PL|1000|1|")
                  + tekst(QStringLiteral("SELECT CNN_PODSTAWOWY || SZP_GOTOWKA || TRS_ND "
                                         "FROM STALE_SYSTEMOWE WHERE ID = 1")));
}

TEST_F(Kontrahenci, FormatNipIOperacjaEksportu)
{
    // Both parts are trimmed and joined by one space, which is left out when either part is empty:
    // a blank prefix gives "1234567890" and an empty number gives "PL". Mode 1 also removes the
    // hyphens, so "123-456-78-90" becomes "1234567890", while mode 0 keeps them.
    const struct
    {
        const char *przedrostek, *numer;
        int tryb;
        const char *wynik;
    } przypadki[] = {{"PL", " 123-456-78-90 ", 1, "PL 1234567890"},
                     {"PL", " 123-456-78-90 ", 0, "PL 123-456-78-90"},
                     {" ", "123-456-78-90", 1, "1234567890"},
                     {"PL", "", 1, "PL"},
                     {" DE ", " 12 ", 2, "DE 12"}};
    for (const auto &p : przypadki)
        EXPECT_EQ(LogKnt::FormatNip(QString::fromUtf8(p.przedrostek), QString::fromUtf8(p.numer), p.tryb),
                  QLatin1String(p.wynik))
            << p.numer;
    TAppMapa params, wynik;
    EXPECT_EQ(knt().Operacja(LogKnt::sEksportujKontrahenta, &params, nullptr, 1, &wynik), 0);
}

TEST_F(Kontrahenci, HasloZapisaneJakoSkrotAHistoriaBezWartosci)
{
    // The history rows name the login they were made in.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("8201");
    const QString id = kontrahent(QStringLiteral("HASLO-K"));
    // Reads the stored value anew on each call, so every comparison sees the effect of the save
    // just before it.
    const auto haslo = [&] { return tekst(QStringLiteral("SELECT HASLO FROM KONTRAHENCI WHERE ID = %1").arg(id)); };
    ASSERT_GT(zapisz(id, {{QStringLiteral("KOD"), QStringLiteral("HASLO-K")}, {QStringLiteral("HASLO"), "Tajne1"}}), 0);
    EXPECT_EQ(haslo(), AppLog::GetMd5(QStringLiteral("Tajne1")));
    // Saved again as the form shows it (the digest), the digest stays.
    ASSERT_GT(zapisz(id, {{QStringLiteral("KOD"), QStringLiteral("HASLO-K")}, {QStringLiteral("HASLO"), haslo()}}), 0);
    EXPECT_EQ(haslo(), AppLog::GetMd5(QStringLiteral("Tajne1")));
    // Joins the changes of every save so far into one text. The filter on MI is needed because
    // keys of different tables can be equal.
    const QString zmiany =
        tekst(QStringLiteral("SELECT LIST(ZMIANY, '|') FROM HISTORIA WHERE ID_REKORDU = %1 AND MI = %2")
                  .arg(id)
                  .arg(IDX("MI_KNT")));
    // Neither the password nor its digest may appear, yet the change itself must still be
    // traceable, which the masked "=***" shows.
    EXPECT_FALSE(zmiany.contains(QStringLiteral("Tajne1")));
    EXPECT_FALSE(zmiany.contains(AppLog::GetMd5(QStringLiteral("Tajne1"))));
    EXPECT_TRUE(zmiany.contains(QStringLiteral("=***"))) << zmiany.toStdString();
    // An empty password stores no digest.
    ASSERT_GT(zapisz(id, {{QStringLiteral("KOD"), QStringLiteral("HASLO-K")}, {QStringLiteral("HASLO"), ""}}), 0);
    EXPECT_EQ(haslo(), QString());
}

// The multi-record save of more rows than the server takes in one IN list: every selected row
// changed, the one left out not.
TEST_F(Kontrahenci, ZapiszWieleDwochTysiecyWierszy)
{
    // Creates the codes ZW-0 to ZW-2000, 2001 rows in one statement, all with the postal code
    // 11-111 that the save is to replace.
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2001) DO BEGIN "
                           "INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW, KOD_POCZTOWY) "
                           "VALUES (GEN_ID(G_KNT_ID, 1), 'ZW-' || :I, 1, '11-111'); I = I + 1; END END"));
    // Leaves out ZW-2000, the one row that has to keep its old postal code.
    const QString wybrane = tekst(
        QStringLiteral("SELECT LIST(ID, ',') FROM KONTRAHENCI WHERE KOD STARTING WITH 'ZW-' AND KOD <> 'ZW-2000'"));
    // 2000 keys have 1999 commas between them. A shortened list would make the later counts
    // meaningless, so the test ends here if the number differs.
    ASSERT_EQ(wybrane.count(u',') + 1, 2000);
    TAppMapa wartosci{{QStringLiteral("KOD_POCZTOWY"), QStringLiteral("00-950")}};
    EXPECT_GT(knt().ZapiszWiele(wybrane, &wartosci, true), 0);
    // The count proves that every part of the divided list was written, and the check after it
    // that nothing beyond the list was touched.
    EXPECT_EQ(liczba(QStringLiteral(
                  "SELECT COUNT(*) FROM KONTRAHENCI WHERE KOD STARTING WITH 'ZW-' AND KOD_POCZTOWY = '00-950'")),
              2000);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD_POCZTOWY FROM KONTRAHENCI WHERE KOD = 'ZW-2000'")),
              QStringLiteral("11-111"));
    // The two bulk tests use different code prefixes, ZW- and ZO-, so each one removes its own
    // rows and leaves the other's alone.
    wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE KOD STARTING WITH 'ZW-'"));
}

// The multi-record save is all or nothing: a row refused by the database in the last of the
// statements leaves every selected row as it was, those of the statements before included.
TEST_F(Kontrahenci, ZapiszWieleOdrzuconyWierszCofaWszystkie)
{
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                           "INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW, KOD_POCZTOWY) "
                           "VALUES (GEN_ID(G_KNT_ID, 1), 'ZO-' || :I, 1, '11-111'); I = I + 1; END END"));
    // Sorted by key, unlike the list in the test above, because the position of one row matters:
    // ZO-1999 was inserted last and must close the list.
    const QString wybrane = tekst(QStringLiteral(
        "SELECT LIST(ID, ',') FROM (SELECT ID FROM KONTRAHENCI WHERE KOD STARTING WITH 'ZO-' ORDER BY ID)"));
    ASSERT_EQ(wybrane.count(u',') + 1, 2000);
    // Makes sure that the row to be refused falls into the last statement. Were it in the first,
    // nothing would have been written before the refusal and the test would not show that earlier
    // statements are undone.
    ASSERT_TRUE(wybrane.endsWith(u',' + tekst(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = 'ZO-1999'"))));
    TAppMapa wartosci{{QStringLiteral("KOD_POCZTOWY"), QStringLiteral("00-950")}};
    {
        // Another workstation holds the last row.
        vyn::test::RowHeldElsewhere trzymany(QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD = 'ZO-1999'"));
        komunikaty.expect(QStringLiteral("Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."));
        // Zero and negative results both count as a refusal here.
        EXPECT_LT(knt().ZapiszWiele(wybrane, &wartosci, true), 1);
    }
    // Counts rows that still have the old postal code. All 2000 must, although 1999 of them could
    // have been changed without any conflict.
    EXPECT_EQ(liczba(QStringLiteral(
                  "SELECT COUNT(*) FROM KONTRAHENCI WHERE KOD STARTING WITH 'ZO-' AND KOD_POCZTOWY = '11-111'")),
              2000);
    wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE KOD STARTING WITH 'ZO-'"));
}

}   // namespace
