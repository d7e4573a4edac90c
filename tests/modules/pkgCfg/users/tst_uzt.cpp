// SPDX-License-Identifier: GPL-3.0-or-later
// The users' logic on the test program's database: the e-mail and delete checks, add / edit /
// clone each in a transaction of its own that the editor's result commits or rolls back (rights
// switched in the editor with it), the empty row that leaves the login free for another
// workstation, and the user map the named function and the login's routine fill alike. The user
// editor is the real one, shown modally by the logic and answered by the test: each case says what
// is done with the form and whether it is confirmed.

#include "UztTestSupport.h"

namespace {

using namespace uzt_test;

// Calls the logic's check directly with a map holding only EMAIL, so no editor opens. The rows set
// up first place each address in a known table, and every case then fixes the result, the messages
// and the field name handed back.
TEST_F(Uzt, ZapisSprawdzaAdresEmail)
{
    const QString jan =
        uzytkownik(QStringLiteral("UZT_JAN"), QStringLiteral("EMAIL"), QStringLiteral("'jan@uzt.test'"));
    // Has no address of her own, so whatever the check finds for her comes from another row.
    const QString ewa = uzytkownik(QStringLiteral("UZT_EWA"));
    // The addresses split the paths: osoba@ is only in the contacts, pracownik@ only among the
    // employees, oboje@ in both. All end in @uzt.test because TearDown finds these rows by that
    // suffix; with a different ending they would stay in the database.
    wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, EMAIL_DOMYSLNY) VALUES "
                           "(NEXT VALUE FOR G_OKN_ID, 3, 'Kontakt', 'osoba@uzt.test')"));
    wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, EMAIL_DOMYSLNY) VALUES "
                           "(NEXT VALUE FOR G_OKN_ID, 3, 'Kontakt', 'oboje@uzt.test')"));
    // Both markers are %1, so a single arg() fills KOD and EMAIL with the same address.
    for (const char *email : {"oboje@uzt.test", "pracownik@uzt.test"})
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, EMAIL) VALUES (NEXT VALUE FOR G_PRC_ID, '%1', '%1')")
                    .arg(QLatin1String(email)));
    const QString kontakty = QStringLiteral(
        "Wprowadzony e-mail występuje już w ewidencji osób kontaktowych. Zduplikowany adres e-mail uniemożliwi "
        "logowanie do systemu LUMEN. Czy kontynuować?");
    const QString pracownicy =
        QStringLiteral("Wprowadzony e-mail występuje już w ewidencji pracowników. Czy kontynuować?");
    const QString unikalny = QStringLiteral("Wartość pola E-mail musi być unikalna.");
    // One call of the check: odpowiedzi are queued before it, while wynik, teksty and pole are
    // what it must give back. An empty pole means the check named no field.
    struct Przypadek
    {
        const char *co;
        QString id, email;
        std::vector<MessageAnswer> odpowiedzi;
        int wynik;
        QStringList teksty;   // the messages shown, in order
        const char *pole;
    };
    // -203 stands both for a flat refusal (another user's address) and for a question answered
    // Nie. JAN@ against the stored jan@ shows that the comparison ignores case. The field is named
    // EMAIL even when a non-empty address passes.
    const std::vector<Przypadek> przypadki = {
        {"an empty address: no check, no question", ewa, QString(), {}, 1, {}, ""},
        {"another user's address", ewa, QStringLiteral("JAN@uzt.test"), {}, -203, {unikalny}, "EMAIL"},
        {"the user's own address on his row", jan, QStringLiteral("jan@uzt.test"), {}, 1, {}, "EMAIL"},
        {"a contact person's address, Tak",
         ewa,
         QStringLiteral("osoba@uzt.test"),
         {MessageAnswer::Yes},
         1,
         {kontakty},
         "EMAIL"},
        {"a contact person's address, Nie: no second message",
         ewa,
         QStringLiteral("osoba@uzt.test"),
         {MessageAnswer::No},
         -203,
         {kontakty},
         "EMAIL"},
        {"Tak goes on to the employees, Nie there",
         ewa,
         QStringLiteral("oboje@uzt.test"),
         {MessageAnswer::Yes, MessageAnswer::No},
         -203,
         {kontakty, pracownicy},
         "EMAIL"},
        {"an employee's address, Tak",
         ewa,
         QStringLiteral("pracownik@uzt.test"),
         {MessageAnswer::Yes},
         1,
         {pracownicy},
         "EMAIL"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Texts of the previous case must go first, since the whole list is compared below and not
        // just the last message.
        komunikaty.clear();
        for (MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        TAppMapa w{{QStringLiteral("EMAIL"), p.email}};
        QString pole;
        EXPECT_EQ(logika().SprawdzPoprawnosc(p.id, &w, pole, true, false), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_EQ(pole, QLatin1String(p.pole));
    }
}

// Runs three refused deletions on the same set of users, then adds one active user and repeats a
// refused one successfully. The flags of the users that were there before are switched off first,
// so that they don't count as active.
TEST_F(Uzt, UsuniecieChroniAdministratoraIOstatniegoUzytkownika)
{
    // The table's only active ordinary user; an inactive one and two (inactive) administrators.
    wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET NIEAKTYWNY = 1 WHERE ID <= ") + granica);
    // Inserted after the update above and beyond granica, so he stays active and the count of
    // active ordinary users is exactly one.
    const QString zwykly = uzytkownik(QStringLiteral("UZT_ZWYKLY"));
    const QString nieaktywny =
        uzytkownik(QStringLiteral("UZT_NIEAKTYWNY"), QStringLiteral("NIEAKTYWNY"), QStringLiteral("1"));
    const QString kolumnyAdmina = QStringLiteral("ADMINISTRATOR, NIEAKTYWNY");
    // A second administrator follows, so the refusal of this one can't be put down to his being
    // the last.
    const QString admin = uzytkownik(QStringLiteral("UZT_ADMIN"), kolumnyAdmina, QStringLiteral("1, 1"));
    uzytkownik(QStringLiteral("UZT_ADMIN2"), kolumnyAdmina, QStringLiteral("1, 1"));
    const QString ostatni = QStringLiteral(
        "Nie można usunąć tego użytkownika - co najmniej jeden aktywny zwykły użytkownik musi istnieć w systemie.");
    struct Przypadek
    {
        const char *co;
        QString id;
        int wynik;
        QString tekst;
    };
    // The inactive user is refused with -205 although his removal would still leave one active
    // user: the check looks at the count, not at whose row goes. With one active user both
    // deletions fail; with two, after UZT_DRUGI is added, the inactive one can be deleted.
    const std::vector<Przypadek> przypadki = {
        {"an administrator, other administrators exist", admin, -204,
         QStringLiteral("Nie można usunąć administratora.")},
        {"an inactive user while one active ordinary user exists", nieaktywny, -205, ostatni},
        {"the last active ordinary user", zwykly, -205, ostatni},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        komunikaty.clear();
        EXPECT_EQ(logika().UsunRekord(p.id, nullptr), p.wynik);
        // The list holds the refusal alone, so no confirmation question comes before it.
        EXPECT_EQ(komunikaty.texts(), QStringList{p.tekst});
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = ") + p.id), 1);
    }
    // With a second active ordinary user the inactive one goes.
    uzytkownik(QStringLiteral("UZT_DRUGI"));
    // Unlike the refused cases, a permitted deletion asks first, and this is the answer to it.
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_GT(logika().UsunRekord(nieaktywny, nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = ") + nieaktywny), 0);
    // TearDown deletes rows above granica but leaves the flags of the earlier ones alone, so they
    // are made active here. The checks above are EXPECTs, which don't end the test, so a failed
    // one still lets this line run.
    wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET NIEAKTYWNY = 0 WHERE ID <= ") + granica);
}

// The step given to edytor() runs inside Dodaj, while the new row is still uncommitted. It only
// records what it sees; the comparisons come after Dodaj has returned and the transaction has
// ended.
TEST_F(Uzt, DodanieWTransakcjiEdytora)
{
    // wynik also picks the path of the step: 0 leaves the form alone, 1 fills it in and confirms
    // it.
    struct Przypadek
    {
        const char *co;
        int wynik;   // the editor's
        int nowych;
    };
    for (const Przypadek &p : {Przypadek{"cancelled: no row", 0, 0}, Przypadek{"confirmed: one row", 1, 1}}) {
        SCOPED_TRACE(p.co);
        TAppMapa widziany;
        QString widoczny;
        // Starts at -1, so the 0 expected later can come only from a count made while the editor
        // was open.
        int widocznyZZewnatrz = -1;
        edytor() = [&](int id, TAppMapa *params) {
            // Reads through the logic's own table object, which sees the uncommitted row, while
            // nowych() below counts committed rows and must find none.
            logika().Tabela()->SelectRecordPk(&widziany, QString::number(id), true);
            widoczny = AppLog::vynValue(params, QStringLiteral("NOWY"));
            widocznyZZewnatrz = nowych();
            // The number returned here doesn't reach the logic: the dialog hook in SetUp ignores
            // it, rejects a form that is still visible and passes on the form's own result.
            if (p.wynik <= 0)
                return p.wynik;
            return zapiszJakEdytor(id,
                                   {{QStringLiteral("KOD"), QStringLiteral("UZT_NOWY")},
                                    {QStringLiteral("NAZWA"), QStringLiteral("Zażółć Gęślą")}});
        };
        const int wynik = logika().Dodaj(nullptr, nullptr, nullptr);
        // Only the sign is compared: above zero means saved, anything else means not saved. The
        // actual number is printed on failure.
        EXPECT_EQ(wynik > 0, p.wynik > 0) << wynik;
        // The editor sees the empty row: new, no login, the five periods 1; nobody else sees it.
        EXPECT_EQ(widoczny, QStringLiteral("1"));
        EXPECT_EQ(widziany[QStringLiteral("NOWY")], QStringLiteral("1"));
        EXPECT_EQ(widziany[QStringLiteral("KOD")], QString());
        for (const char *k :
             {"FK_PCZ_HANDLOWY", "FK_PCZ_MAGAZYNOWY", "FK_PCZ_ZAMOWIENIE", "FK_PCZ_PRODUKCYJNY", "FK_PCZ_TRANSPORTOWY"})
            EXPECT_EQ(widziany[QLatin1String(k)], QStringLiteral("1")) << k;
        EXPECT_EQ(widocznyZZewnatrz, 0);
        EXPECT_EQ(nowych(), p.nowych);
        if (p.nowych) {
            // NOWY was 1 while the editor was open and must be 0 in the committed row. The Polish
            // letters show that the text survives the way from the control to the database.
            EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '|' || NOWY || '|' || NAZWA FROM UZYTKOWNICY WHERE ID > ")
                              + granica),
                      QStringLiteral("UZT_NOWY|0|Zażółć Gęślą"));
        }
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        // nowych() counts every row above granica, so a row left by one pass would spoil both
        // counts of the next.
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID > ") + granica);
    }
}

// A second transaction plays the other workstation. It opens before Dodaj and commits after it, so
// the two additions overlap from the first insert to the first commit.
TEST_F(Uzt, DwaStanowiskaDodajaNaraz)
{
    // The other workstation inserts its empty row while this one's editor is open; both commit.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction drugie(db);
    const QString drugiId = nastepnyZGeneratora("G_UZT_ID");
    bool wstawione = false;
    // The insert happens while this side's empty row is also uncommitted. It leaves KOD out, so
    // two rows without a login exist at the same moment and neither may block the other.
    edytor() = [&](int id, TAppMapa *) {
        wstawione =
            db.execute(drugie, QStringLiteral("INSERT INTO UZYTKOWNICY (ID, NOWY) VALUES (%1, 1)").arg(drugiId));
        return zapiszJakEdytor(id, {{QStringLiteral("KOD"), QStringLiteral("UZT_PIERWSZY")}});
    };
    EXPECT_GT(logika().Dodaj(nullptr, nullptr, nullptr), 0);
    // Stays false both when the insert fails and when the editor's step never runs.
    EXPECT_TRUE(wstawione) << db.lastError().toString().toStdString();
    // KOD and NOWY change in one statement because the database refuses a row with NOWY = 0 and no
    // login.
    EXPECT_TRUE(
        db.execute(drugie, QStringLiteral("UPDATE UZYTKOWNICY SET KOD = 'UZT_DRUGI', NOWY = 0 WHERE ID = ") + drugiId));
    EXPECT_TRUE(drugie.commit()) << db.lastError().toString().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM UZYTKOWNICY WHERE ID > %1 AND "
                                     "NOWY = 0 ORDER BY KOD)")
                          .arg(granica)),
              QStringLiteral("UZT_DRUGI,UZT_PIERWSZY"));
}

TEST_F(Uzt, ZatwierdzenieBezLoginuOdrzucone)
{
    // No confirmed user without a login: the save is refused and the add rolled back.
    int zapis = 1;
    // NAZWA is filled in so that the login is the one value deliberately left blank. zapis starts
    // at 1, so the -102 checked below must come from the form.
    edytor() = [&](int id, TAppMapa *) {
        zapis =
            zapiszJakEdytor(id, {{QStringLiteral("KOD"), QString()}, {QStringLiteral("NAZWA"), QStringLiteral("X")}});
        return zapis;
    };
    EXPECT_LE(logika().Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(zapis, -102);
    EXPECT_EQ(nowych(), 0);
    // The refusal names the field by its caption in the editor.
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("Login"))) << komunikaty.lastText().toStdString();
    // The database refuses a confirmed row without a login as well.
    QString blad;
    // Goes past the editor straight to the table. The row the logic adds before opening the editor
    // also lacks a login but has NOWY = 1, which is why that one is accepted.
    EXPECT_FALSE(
        wykonajWBazie(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, NOWY) VALUES (NEXT VALUE FOR G_UZT_ID, 0)"), &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("CK_UZYTKOWNICY_KOD"))) << blad.toStdString();
}

// Clones the same source twice, first cancelled and then confirmed. The rights are read from
// inside the editor's step and again from the database after Klonuj returns.
TEST_F(Uzt, KlonowanieZUprawnieniamiWTransakcji)
{
    const QString zrodlo = uzytkownik(QStringLiteral("UZT_ZRODLO"));
    nadaj(zrodlo, "UPR_ADM_KNF");
    nadaj(zrodlo, "UPR_QVR_HST");
    nadaj(zrodlo, "UPR_QVR_LST", 0);
    // Includes the withheld right with its 0, so the copy must take over the withheld rows as well
    // as the granted ones. The list read in the editor filters on AKTYWNE = 1 and therefore has
    // two codes, not three.
    const QString wzor = nadania(zrodlo);
    for (const int wynikEdytora : {0, 1}) {
        SCOPED_TRACE(wynikEdytora);
        int kopia = 0;
        QString prawaKopii;
        edytor() = [&](int id, TAppMapa *) {
            kopia = id;
            vyn::data::StringList l;
            AppIF->Views.Val(IDX("MI_UZTUPR"))
                ->SelectListWhereOrder(&l, QStringLiteral("UPR_KOD"),
                                       QStringLiteral(" WHERE ID = %1 AND AKTYWNE = 1").arg(id),
                                       QStringLiteral("UPR_KOD"), false, false, false);
            prawaKopii = l.texts().join(u',');
            return wynikEdytora ? zapiszJakEdytor(id, {{QStringLiteral("KOD"), QStringLiteral("UZT_KOPIA")}}) : 0;
        };
        const int wynik = logika().Klonuj(zrodlo.toInt(), nullptr, nullptr, nullptr);
        EXPECT_EQ(wynik > 0, wynikEdytora > 0);
        // A kopia still at 0 would mean the editor never opened, and the checks below would then
        // look at the wrong ID.
        ASSERT_GT(kopia, zrodlo.toInt());
        // The editor shows the copy with the source's rights.
        EXPECT_EQ(prawaKopii, QStringLiteral("UPR_ADM_KNF,UPR_QVR_HST"));
        const QString k = QString::number(kopia);
        // wynikEdytora doubles as the expected row count: 0 after cancelling, 1 after confirming.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = ") + k), wynikEdytora);
        EXPECT_EQ(nadania(k), wynikEdytora ? wzor : QString());
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    }
}

// Calls the rights slot while the user editor is open, so the change must share the fate of the
// form: gone after a cancel, kept after a confirm. A last call without the needed right must leave
// the rights as they are.
TEST_F(Uzt, UprawnieniaZmienioneWEdytorzeIdaZUzytkownikiem)
{
    const QString id = uzytkownik(QStringLiteral("UZT_PRAWA"));
    nadaj(id, "UPR_QVR_HST");
    const QString przed = nadania(id);
    // nadania() lists rights by number, not by code, so the expected text is built from this ID.
    const int upr = liczba(QStringLiteral("SELECT ID FROM UPRAWNIENIA WHERE KOD = 'UPR_QVR_LST'"));
    for (const int wynikEdytora : {0, 1}) {
        SCOPED_TRACE(wynikEdytora);
        int zmiana = 0;
        edytor() = [&](int uzt, TAppMapa *) {
            TAppMapa p{{QStringLiteral("UZT_ID"), QString::number(uzt)},
                       {QStringLiteral("UPR_ID"), QString::number(upr)},
                       {QStringLiteral("AKTYWNE"), QStringLiteral("1")},
                       {QStringLiteral("STAN"), QStringLiteral("0")}};
            TAppMapa wynik;
            // Must report 1 in both passes: the change succeeds at once, and only the later result
            // of the form decides whether it lasts.
            zmiana = TLog::OperacjaObiektu(kUzt, sloty::uzt::kChangeRights, &p, nullptr, uzt, &wynik);
            return wynikEdytora ? zapiszJakEdytor(uzt, {{QStringLiteral("KOD"), QStringLiteral("UZT_PRAWA")}}) : 0;
        };
        logika().Edytuj(id.toInt(), nullptr, nullptr, nullptr);
        EXPECT_EQ(zmiana, 1);
        // nadania() sorts by FK_UPR, so appending the new right works because its ID is the higher
        // one. Were the IDs 12 and 15, "12:1" would become "12:1,15:1".
        EXPECT_EQ(nadania(id), wynikEdytora ? QStringLiteral("%1,%2:1").arg(przed).arg(upr) : przed);
    }
    // Without the users' right the slot changes nothing.
    prawa(vyn::test::PrawaLogiki());
    TAppMapa p{{QStringLiteral("UZT_ID"), id},
               {QStringLiteral("UPR_ID"), QString::number(upr)},
               {QStringLiteral("AKTYWNE"), QStringLiteral("0")},
               {QStringLiteral("STAN"), QStringLiteral("1")}};
    komunikaty.clear();
    // Taken after the confirmed pass, so the right is active and the refused call really has
    // something to switch off.
    const QString po = nadania(id);
    EXPECT_LE(TLog::OperacjaObiektu(kUzt, sloty::uzt::kChangeRights, &p, nullptr, 0, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(nadania(id), po);
}

// Edits another user first and the logged-in one second; only the second edit may change the map
// in AppData.
TEST_F(Uzt, EdycjaOdswiezaMapeZalogowanego)
{
    const QString ja = uzytkownik(QStringLiteral("UZT_JA"), QStringLiteral("NAZWA"), QStringLiteral("'Stara'"));
    const QString inny = uzytkownik(QStringLiteral("UZT_INNY"));
    // Granted in the order of KOLEJNOSC: UPR_ADM_KNF (10) before UPR_QVR_LST (30).
    nadaj(ja, "UPR_QVR_LST");
    nadaj(ja, "UPR_ADM_KNF");
    // A withheld right, which must not turn up among the codes in the map.
    nadaj(ja, "UPR_QVR_HST", 0);
    // This ID is what makes the user the logged-in one for the logic. TearDown puts the saved map
    // back.
    AppData->Uzytkownik()[QStringLiteral("ID")] = ja;
    const QString prawaTestu = AppData->Val(1, QStringLiteral("UPRAWNIENIA"));
    edytor() = [](int id, TAppMapa *) {
        return zapiszJakEdytor(id, {{QStringLiteral("NAZWA"), QStringLiteral("Nowa")}});
    };

    EXPECT_GT(logika().Edytuj(inny.toInt(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(AppData->Val(1, QStringLiteral("NAZWA")), QString());   // untouched
    EXPECT_EQ(AppData->Val(1, QStringLiteral("UPRAWNIENIA")), prawaTestu);

    EXPECT_GT(logika().Edytuj(ja.toInt(), nullptr, nullptr, nullptr), 0);
    const TAppMapa &m = AppData->Uzytkownik();
    EXPECT_EQ(AppData->Val(1, QStringLiteral("NAZWA")), QStringLiteral("Nowa"));
    EXPECT_EQ(AppData->Val(1, QStringLiteral("KOD")), QStringLiteral("UZT_JA"));
    // The test's own rights, UPR_ADM_UZT among them, are replaced by those granted in the
    // database, in the order of KOLEJNOSC although UPR_QVR_LST was granted first.
    EXPECT_EQ(AppData->Val(1, QStringLiteral("UPRAWNIENIA")), QStringLiteral("UPR_ADM_KNF,UPR_QVR_LST"));
    // Exactly the row and the rights.
    TAppMapa wiersz;
    AppIF->Tables.Val(kUzt)->SelectRecordPk(&wiersz, ja, true);
    wiersz[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_ADM_KNF,UPR_QVR_LST");
    // Comparing whole maps also catches a key left over from the map's earlier contents.
    EXPECT_EQ(m, wiersz);
}

// Fills the map twice for each user, by the function called by name and by the static routine, and
// compares the results whole.
TEST_F(Uzt, FunkcjaNazwanaIProceduraLogowaniaToJednaMapa)
{
    const QString bez =
        uzytkownik(QStringLiteral("UZT_BEZ"), QStringLiteral("EMAIL"), QStringLiteral("'bez@uzt.test'"));
    nadaj(bez, "UPR_QVR_HST", 0);
    const QString z = uzytkownik(QStringLiteral("UZT_Z"));
    nadaj(z, "UPR_ADM_KNF");
    struct Przypadek
    {
        const char *co;
        QString id;
        QString kod, uprawnienia;
    };
    const std::vector<Przypadek> przypadki = {
        {"no granted right: empty UPRAWNIENIA", bez, QStringLiteral("UZT_BEZ"), QString()},
        {"one granted right", z, QStringLiteral("UZT_Z"), QStringLiteral("UPR_ADM_KNF")},
        {"no such user: the map holds UPRAWNIENIA alone", QStringLiteral("999999"), QString(), QString()},
    };
    ASSERT_TRUE(IF->Funkcje.Exs(QStringLiteral("Uzt_WypelnijKontenerUzytkownika")));
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        TvynParametry par(QStringLiteral("UZYTKOWNICY.ID"), p.id.toInt());
        // A planted key that must vanish: the map is to be replaced, not merged with what it held.
        AppData->Uzytkownik()[QStringLiteral("OBCY")] = QStringLiteral("x");
        IF->F(QStringLiteral("Uzt_WypelnijKontenerUzytkownika"), &par);
        // Has to be a copy, because the second routine refills the same map before the two are
        // compared.
        const TAppMapa zFunkcji = AppData->Uzytkownik();
        EXPECT_EQ(AppData->Val(1, QStringLiteral("KOD")), p.kod);
        EXPECT_EQ(AppData->Val(1, QStringLiteral("UPRAWNIENIA")), p.uprawnienia);
        EXPECT_FALSE(zFunkcji.contains(QStringLiteral("OBCY")));
        if (p.kod.isEmpty()) {
            // An empty kod marks the missing user. His map must not keep the ID or other columns
            // of the user from the case before.
            EXPECT_EQ(zFunkcji.size(), 1u);
        }
        // The login's own routine gives the same map.
        AppLog::WypelnijKontenerUzytkownika(p.id.toInt());
        EXPECT_EQ(AppData->Uzytkownik(), zFunkcji);
    }
}

// Each command runs with a different set of rights, and the test records whether the editor opened
// at all.
TEST_F(Uzt, BezPrawaUzytkownikowOdmowa)
{
    const QString ja = uzytkownik(QStringLiteral("UZT_JA"));
    const QString inny = uzytkownik(QStringLiteral("UZT_INNY"));
    AppData->Uzytkownik()[QStringLiteral("ID")] = ja;
    bool otwarty = false;
    // Returns without confirming, so the hook cancels the form. Even the permitted case thus ends
    // at 0 or below, and otwarty is what tells it from a refusal.
    edytor() = [&](int, TAppMapa *) {
        otwarty = true;
        return 0;
    };
    struct Przypadek
    {
        const char *co;
        QString prawa;
        std::function<int()> polecenie;
        bool otwiera;
    };
    const std::vector<Przypadek> przypadki = {
        {"add without UPR_ADM_UZT", QString(), [] { return logika().Dodaj(nullptr, nullptr, nullptr); }, false},
        {"clone without UPR_ADM_UZT", QString(),
         [&] { return logika().Klonuj(inny.toInt(), nullptr, nullptr, nullptr); }, false},
        {"another user without UPR_ADM_UZT", QStringLiteral("UPR_QVR_EPR"),
         [&] { return logika().Edytuj(inny.toInt(), nullptr, nullptr, nullptr); }, false},
        {"one's own profile without UPR_QVR_EPR", QString(),
         [&] { return logika().Edytuj(ja.toInt(), nullptr, nullptr, nullptr); }, false},
        {"one's own profile with UPR_QVR_EPR", QStringLiteral("UPR_QVR_EPR"),
         [&] { return logika().Edytuj(ja.toInt(), nullptr, nullptr, nullptr); }, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Replaces the rights given in SetUp, so UPR_ADM_UZT is absent in every case.
        prawa(vyn::test::PrawaLogiki() + u',' + p.prawa);
        otwarty = false;
        komunikaty.clear();
        EXPECT_LE(p.polecenie(), 0);
        EXPECT_EQ(otwarty, p.otwiera);
        // A refusal must be explained by exactly one message, while the permitted edit opens the
        // form without any.
        EXPECT_EQ(komunikaty.count(), p.otwiera ? 0 : 1);
        // The two are ja and inny, so no refused add or clone has left a row behind.
        EXPECT_EQ(nowych(), 2);
    }
}

}   // namespace
