// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of contact persons, addresses and recipients' product names: the contractor required
// before any e-mail question, the three e-mail questions in their order with "Nie" ending at once,
// the own row left out on an edit; the keys and flags the database gives rows written with only
// their keys; the recipient's code required with the flag; the multiple add through the other
// side's selection window.

#include "CtcTestSupport.h"
#include "uLogAdr.h"
#include "uLogOkn.h"
#include "uLogPod.h"

#include <vector>

using namespace ctc_test;
using vyn::rtl::MessageAnswer;

namespace {

// The message texts are compared whole with the recorded ones, so a changed letter or full stop in
// the program's question fails the cases below.
const QString kKontakty =
    QStringLiteral("Wprowadzony e-mail już występuje w bazie osób kontaktowych. Czy kontynuować?");
const QString kUzytkownicy = QStringLiteral(
    "Wprowadzony e-mail występuje już w ewidencji użytkowników. Zduplikowany adres e-mail uniemożliwi logowanie "
    "do systemu LUMEN. Czy kontynuować?");
const QString kPracownicy =
    QStringLiteral("Wprowadzony e-mail występuje już w ewidencji pracowników. Czy kontynuować?");
const QString kBrakKontrahenta = QStringLiteral("Proszę wybrać kontrahenta.");

// Writes the person straight to the table, so no check or question of the logic runs. The key is
// drawn first so that it can be returned. The values go into the SQL text between apostrophes, so
// they must contain none.
QString osoba(const QString &knt, const QString &nazwisko, const QString &email)
{
    const QString id = nastepny("G_OKN_ID");
    wykonaj(QStringLiteral(
                "INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, EMAIL_DOMYSLNY) VALUES (%1, %2, '%3', '%4')")
                .arg(id, knt, nazwisko, email));
    return id;
}

// The code is used twice: 'POD-A' gives a product with the code 'POD-A' and the name 'Towar
// POD-A'.
QString produkt(const QString &kod)
{
    const QString id = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, '%2', 'Towar %2')").arg(id, kod));
    return id;
}

class Kontakty : public Crm
{
protected:
    // Puts the usual rights back after each test, so that a test which changes them cannot affect
    // the next one.
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }
};

TEST_F(Kontakty, KontrahentIPytaniaOEmail)
{
    const QString knt = kontrahent(QStringLiteral("OKN-KNT"));
    const QString wlasna = osoba(knt, QStringLiteral("Własna"), QStringLiteral("wlasny@okn.test"));
    osoba(knt, QStringLiteral("Inna"), QStringLiteral("kontakt@okn.test"));
    // One address is put among both the users and the employees, but not among the contact
    // persons. The cases with it can then show which of the two questions comes first and that the
    // second is asked only after Yes.
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, NOWY, KOD, EMAIL) VALUES (NEXT VALUE FOR G_UZT_ID, 0, "
                           "'OKN_UZT', 'oboje@okn.test')"));
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, EMAIL) VALUES (NEXT VALUE FOR G_PRC_ID, 'OKN-PRC', "
                           "'oboje@okn.test')"));
    // One row is one call of the check. The result is 1 when it passes, -201 without a contractor
    // and -203 after an answer of No. A pk of "0" stands for a record not saved yet.
    const struct
    {
        const char *opis;
        QString pk, fkKnt, email;
        std::vector<MessageAnswer> odpowiedzi;
        int wynik;
        // The messages expected, in their order; an empty list means that nothing may be asked.
        QStringList teksty;
        // The field the check leaves in its reference argument. It is EMAIL_DOMYSLNY for an
        // address that passes too, and stays empty when the check ends at the contractor or the
        // e-mail is empty.
        const char *pole;
    } przypadki[] = {
        {"no contractor", "0", "0", "kontakt@okn.test", {}, -201, {kBrakKontrahenta}, ""},
        {"contractor not a number", "0", "x", "", {}, -201, {kBrakKontrahenta}, ""},
        {"empty e-mail asks nothing", "0", knt, "", {}, 1, {}, ""},
        {"own address on an edit", wlasna, knt, "wlasny@okn.test", {}, 1, {}, "EMAIL_DOMYSLNY"},
        {"a clone keeps the source's address",
         "0",
         knt,
         "wlasny@okn.test",
         {MessageAnswer::Yes},
         1,
         {kKontakty},
         "EMAIL_DOMYSLNY"},
        {"another person's address, Nie",
         wlasna,
         knt,
         "KONTAKT@okn.test",
         {MessageAnswer::No},
         -203,
         {kKontakty},
         "EMAIL_DOMYSLNY"},
        {"user and employee, Nie to the first",
         "0",
         knt,
         "oboje@okn.test",
         {MessageAnswer::No},
         -203,
         {kUzytkownicy},
         "EMAIL_DOMYSLNY"},
        {"user and employee, Tak then Nie",
         "0",
         knt,
         "oboje@okn.test",
         {MessageAnswer::Yes, MessageAnswer::No},
         -203,
         {kUzytkownicy, kPracownicy},
         "EMAIL_DOMYSLNY"},
        {"user and employee, Tak to both",
         "0",
         knt,
         "oboje@okn.test",
         {MessageAnswer::Yes, MessageAnswer::Yes},
         1,
         {kUzytkownicy, kPracownicy},
         "EMAIL_DOMYSLNY"},
        {"a free address", "0", knt, "nowy@okn.test", {}, 1, {}, "EMAIL_DOMYSLNY"},
    };
    LogOkn &okn = logika<LogOkn>("MI_OKN");
    for (const auto &p : przypadki) {
        // The recorded texts are compared as a complete list, so those of the previous row must go
        // first.
        komunikaty.clear();
        for (const MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        TAppMapa w{{QStringLiteral("FK_KNT"), p.fkKnt}, {QStringLiteral("EMAIL_DOMYSLNY"), p.email}};
        QString pole;
        EXPECT_EQ(okn.SprawdzPoprawnosc(p.pk, &w, pole, p.pk != u"0", false), p.wynik) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.teksty) << p.opis;
        EXPECT_EQ(pole, QLatin1String(p.pole)) << p.opis;
    }
    // A missing contractor counts as none; deleting checks nothing.
    komunikaty.clear();
    TAppMapa bez;
    QString pole;
    komunikaty.expect(kBrakKontrahenta);
    EXPECT_EQ(okn.SprawdzPoprawnosc(QStringLiteral("0"), &bez, pole, false, false), -201);
    // The same empty map that has just given -201 passes here, because the last argument marks a
    // deletion.
    EXPECT_EQ(okn.SprawdzPoprawnosc(wlasna, &bez, pole, true, true), 1);
    // The refusal by an answer has no error text of its own, so the list of errors stays empty for
    // it.
    EXPECT_EQ(okn.ListaBledow(-203, QString()), QString());
}

// Saved through the logic: a new key from the generator; an empty surname refused with no row.
TEST_F(Kontakty, ZapisOsoby)
{
    const QString knt = kontrahent(QStringLiteral("OKN-ZAPIS"));
    LogOkn &okn = logika<LogOkn>("MI_OKN");
    // Counted before the attempt, so the check compares a difference and does not rely on the
    // table being empty for this contractor.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM OSOBY_KONTAKTOWE WHERE FK_KNT = %1").arg(knt));
    TAppMapa pusta{{QStringLiteral("FK_KNT"), knt}, {QStringLiteral("NAZWISKO"), QString()}};
    QString pole;
    EXPECT_LT(okn.Zapisz(false, QStringLiteral("0"), pole, &pusta, true, true), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OSOBY_KONTAKTOWE WHERE FK_KNT = %1").arg(knt)), przed);
    TAppMapa w{{QStringLiteral("FK_KNT"), knt}, {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}};
    // Drawing a key uses it up, so the save should get the next one: if 41 is drawn here, the row
    // is expected at 42. It is drawn after the refused save, so a key used there would not matter.
    // Nothing else may draw from the generator before the save below.
    const QString nastepnyKlucz = QString::number(nastepny("G_OKN_ID").toInt() + 1);
    EXPECT_GT(okn.Zapisz(false, QStringLiteral("0"), pole, &w, true, true), 0);
    // Reading by the predicted key checks the surname and the source of the key at once.
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWISKO FROM OSOBY_KONTAKTOWE WHERE ID = %1").arg(nastepnyKlucz)),
              QStringLiteral("Nowak"));
}

// Addresses: keys from G_ADR_ID, an address of no contractor keeps 0, a contractor's addresses go
// with it.
TEST_F(Kontakty, AdresyKluczeIWlasciciel)
{
    LogAdr &adr = logika<LogAdr>("MI_ADR");
    // The key is predicted as for the persons: one value is drawn and the saved address should get
    // the one after it.
    const QString klucz = QString::number(nastepny("G_ADR_ID").toInt() + 1);
    TAppMapa bezWlasciciela{{QStringLiteral("FK_ADR_KNT"), QStringLiteral("0")},
                            {QStringLiteral("NAZWA"), QStringLiteral("Bez właściciela")}};
    QString pole;
    // An assertion, since the checks below read this row; on failure it prints the field the save
    // left in pole.
    ASSERT_GT(adr.Zapisz(false, QStringLiteral("0"), pole, &bezWlasciciela, true, true), 0) << pole.toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_ADR_KNT FROM ADRESY WHERE ID = %1").arg(klucz)), QStringLiteral("0"));
    const QString knt = kontrahent(QStringLiteral("ADR-USUN"));
    wykonaj(QStringLiteral("INSERT INTO ADRESY (FK_ADR_KNT, NAZWA) VALUES (%1, 'Pierwszy')").arg(knt));
    // Two addresses of one contractor are written with both flags set; the database must accept
    // both, which the count of 3 covers.
    wykonaj(QStringLiteral("INSERT INTO ADRESY (FK_ADR_KNT, NAZWA, DOMYSLNY, DOSTAWA) VALUES (%1, 'Drugi', 1, 1)")
                .arg(knt));
    wykonaj(QStringLiteral("INSERT INTO ADRESY (FK_ADR_KNT, NAZWA, DOMYSLNY, DOSTAWA) VALUES (%1, 'Trzeci', 1, 1)")
                .arg(knt));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ADRESY WHERE FK_ADR_KNT = %1").arg(knt)), 3);
    // Deleted by plain SQL and not through the logic, so it must be the database itself that
    // removes the addresses.
    wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = %1").arg(knt));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ADRESY WHERE FK_ADR_KNT = %1").arg(knt)), 0);
    // The address with owner 0 must survive, which shows that the deletion reaches only the
    // addresses of the deleted contractor.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ADRESY WHERE ID = %1").arg(klucz)), 1);
}

// The two values are read differently: a code of blanks counts as empty, while the flag must be
// exactly "1", so " 1" with a leading space does not require a code.
TEST_F(Kontakty, NazwyOdbiorcyKodWymagany)
{
    LogPod &pod = logika<LogPod>("MI_POD");
    const QString kodWymagany = QStringLiteral("Pole kod jest wymagane");
    const struct
    {
        const char *opis;
        QString flaga, kod;
        bool usuwanie;
        int wynik;
        const char *pole;
    } przypadki[] = {
        {"flag and blanks", "1", "   ", false, -301, "KOD"}, {"flag and nothing", "1", "", false, -301, "KOD"},
        {"no flag, blanks", "0", "   ", false, 1, ""},       {"flag not exactly 1", " 1", "", false, 1, ""},
        {"flag and a code", "1", "K1", false, 1, ""},        {"deleting never refused", "1", "", true, 1, ""},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("UZYJ_NAZWY_ODBIORCY"), p.flaga}, {QStringLiteral("KOD"), p.kod}};
        QString pole;
        EXPECT_EQ(pod.SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.usuwanie), p.wynik) << p.opis;
        EXPECT_EQ(pole, QLatin1String(p.pole)) << p.opis;
        // The expected messages follow from the result: -301 needs this one message, and 1 needs
        // none.
        EXPECT_EQ(komunikaty.texts(), p.wynik < 0 ? QStringList{kodWymagany} : QStringList()) << p.opis;
    }
}

// The multiple add: the contractor's side opens the products window (the contractor wins when both
// keys are set), an answer of 1 or 0 adds nothing, a linked product is not added twice; the rows
// take their keys from G_POD_ID and no recipient's name.
TEST_F(Kontakty, NazwyOdbiorcyDodawanieWielu)
{
    const QString knt = kontrahent(QStringLiteral("POD-KNT"));
    const QString a = produkt(QStringLiteral("POD-A")), b = produkt(QStringLiteral("POD-B")),
                  c = produkt(QStringLiteral("POD-C"));
    // The first product is linked beforehand, so choosing all three later must add only two rows.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (FK_POD_PRD, FK_POD_KNT) VALUES (%1, %2)").arg(a, knt));
    struct Okno
    {
        int wynik = 0, lista = 0;
        TAppMapa params;
    };
    Okno okno;
    // Makes an opener for the window n. It holds okno by reference, so a wynik set later works
    // without registering again; n is copied, because the argument is gone by the time the opener
    // runs.
    const auto zapisz = [&okno](int n) {
        return [&okno, n](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            // The sign keeps the selection flag: for a window numbered 12, opening it to choose
            // leaves 12 and opening it otherwise -12. A comparison with prd therefore checks both.
            okno.lista = wybierz ? n : -n;
            okno.params = *p;
            return okno.wynik;
        };
    };
    const int prd = IDX("MI_PRD"), kntN = IDX("MI_KNT");
    // The openers belong to the shared AppIF, so the earlier ones are kept here and put back at
    // the end.
    const TListWindowOpener przedPrd = AppIF->ListWindows.Val(prd), przedKnt = AppIF->ListWindows.Val(kntN);
    AppIF->ListWindows.InsOvr(prd, zapisz(prd));
    AppIF->ListWindows.InsOvr(kntN, zapisz(kntN));
    LogPod &pod = logika<LogPod>("MI_POD");
    const QString wybrane = a + QLatin1Char(',') + b + QLatin1Char(',') + c;
    const auto licz = [&] {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_ODBIORCY WHERE FK_POD_KNT = %1").arg(knt));
    };
    // Answers 0 and 1 add nothing.
    for (const int wynik : {0, 1}) {
        okno.wynik = wynik;
        TAppMapa w{{QStringLiteral("FK_POD_KNT"), knt}};
        // Dodaj returns the number of rows added, and the count stays at the one row linked
        // beforehand.
        EXPECT_EQ(pod.Dodaj(nullptr, &w, nullptr), 0) << wynik;
        EXPECT_EQ(okno.lista, prd) << wynik;
        EXPECT_EQ(licz(), 1) << wynik;
    }
    // The parameters are those of the last call in the loop above.
    EXPECT_EQ(okno.params[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ ASORTYMENT · "));
    for (const char *p : {"_@NO_DETAILS", "_@MULTISELECT", "_@CHECK", "_@NO_SYS_RECORDS", "_@DISABLE_EDITING"})
        EXPECT_EQ(okno.params[QLatin1String(p)], QStringLiteral("1")) << p;
    // Three ticked (the window leaves their keys in its parameters), one linked before: two rows;
    // both keys set open the products' window.
    AppIF->ListWindows.InsOvr(prd, [&](bool, int, int, TAppMapa *p, QWidget *) {
        okno.lista = prd;
        (*p)[QStringLiteral("_@PK_LIST")] = wybrane;
        return 3;
    });
    // The new rows start at the key after the one drawn here, so the condition ID >= %2 below
    // leaves out the row linked beforehand.
    const QString pierwszy = QString::number(nastepny("G_POD_ID").toInt() + 1);
    TAppMapa oba{{QStringLiteral("FK_POD_KNT"), knt}, {QStringLiteral("FK_POD_PRD"), c}};
    // Three keys are chosen and one is already linked, so 3 - 1 = 2 rows are added and the count
    // goes from 1 to 3. The product key in the map does not narrow the choice.
    EXPECT_EQ(pod.Dodaj(nullptr, &oba, nullptr), 2);
    EXPECT_EQ(okno.lista, prd);
    EXPECT_EQ(licz(), 3);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_ODBIORCY WHERE FK_POD_KNT = %1 AND ID >= %2 AND "
                                   "UZYJ_NAZWY_ODBIORCY = 0 AND KOD IS NULL AND NAZWA IS NULL")
                        .arg(knt, pierwszy)),
              QStringLiteral("2"));
    // The product's side opens the contractors' window.
    okno.lista = 0;
    // The loop above left the answer at 1; this call is meant to add nothing, as after a closed
    // window.
    okno.wynik = 0;
    AppIF->ListWindows.InsOvr(kntN, zapisz(kntN));
    TAppMapa produktu{{QStringLiteral("FK_POD_PRD"), a}};
    EXPECT_EQ(pod.Dodaj(nullptr, &produktu, nullptr), 0);
    EXPECT_EQ(okno.lista, kntN);
    EXPECT_EQ(okno.params[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ ODBIORCÓW · "));
    // No key: nothing opens.
    okno.lista = 0;
    TAppMapa zadne;
    EXPECT_EQ(pod.Dodaj(nullptr, &zadne, nullptr), 0);
    // Both openers now registered write lista, so a 0 left here proves that neither window was
    // opened.
    EXPECT_EQ(okno.lista, 0);
    AppIF->ListWindows.InsOvr(prd, przedPrd);
    AppIF->ListWindows.InsOvr(kntN, przedKnt);
}

}   // namespace
