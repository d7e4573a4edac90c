// SPDX-License-Identifier: GPL-3.0-or-later
// Maintenance activity logic: validation and rights, adding in one transaction with the object
// links, editing, cloning one or several copies, deleting with the instruction, and what the
// database keeps for activities. The activity's form, the link chooser and the attachments' logic
// are scripted; what is committed is read through a second connection.

#include "DzlTestSupport.h"

namespace {

using namespace dzl_test;

TEST_F(Dzialania, Walidacja)
{
    // Each row gives the input, then the expected code, the field reported and the message. A
    // nullptr leaves the key out of the map, which is a different case from an empty string; the
    // value _@NULL is accepted as a priority.
    const struct
    {
        // The two step values count only when their notification is switched on. "0,5" passes with
        // the counter off, while "2,5" with the counter on gives -305, so a decimal comma is
        // refused there.
        const char *opis, *priorytet, *okres, *coIleOkresow, *licznik, *coIleJednostek;
        int wynik;
        const char *pole, *tekst;
    } przypadki[] = {
        {"Smarowanie", "0", "0", "0", "0", "0", 1, "", ""},
        {"Smarowanie", "_@NULL", "0", "0", "0", "0", 1, "", ""},
        {"Smarowanie", "7", "1", "2", "1", "600", 1, "", ""},
        {"Smarowanie", "_@NULL", "0", "x", "0", "0,5", 1, "", ""},   // steps unchecked without notification
        {"", "0", "0", "0", "0", "0", -302, "", "Pole czynność nie może być puste."},
        {"   ", "0", "0", "0", "0", "0", -302, "", "Pole czynność nie może być puste."},
        {nullptr, "0", "0", "0", "0", "0", -302, "", "Pole czynność nie może być puste."},
        {"Smarowanie", "", "0", "0", "0", "0", -303, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"Smarowanie", "-1", "0", "0", "0", "0", -303, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"Smarowanie", "x", "0", "0", "0", "0", -303, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"Smarowanie", nullptr, "0", "0", "0", "0", -303, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"Smarowanie", "1", "1", "0", "0", "0", -304, "CO_ILE_OKRESOW",
         "Ilość okresów dla powiadomień musi być większa od 0."},
        {"Smarowanie", "1", "1", "x", "0", "0", -304, "CO_ILE_OKRESOW",
         "Ilość okresów dla powiadomień musi być większa od 0."},
        {"Smarowanie", "1", "0", "0", "1", "0", -305, "CO_ILE_JEDNOSTEK",
         "Ilość jednostek licznika dla powiadomień musi być większa od 0."},
        {"Smarowanie", "1", "0", "0", "1", "2,5", -305, "CO_ILE_JEDNOSTEK",
         "Ilość jednostek licznika dla powiadomień musi być większa od 0."},
    };
    for (const auto &p : przypadki) {
        // Building a std::string from a null pointer is undefined, hence the replacement text for
        // the two columns that may be null. The other columns must stay non-null in every row.
        SCOPED_TRACE(std::string(p.opis ? p.opis : "(none)") + '|' + (p.priorytet ? p.priorytet : "(none)") + '|'
                     + p.okres + p.coIleOkresow + '|' + p.licznik + p.coIleJednostek);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("POWIADOMIENIA_OKRES"), tekst(p.okres)},
                   {QStringLiteral("CO_ILE_OKRESOW"), tekst(p.coIleOkresow)},
                   {QStringLiteral("POWIADOMIENIA_LICZNIK"), tekst(p.licznik)},
                   {QStringLiteral("CO_ILE_JEDNOSTEK"), tekst(p.coIleJednostek)}};
        if (p.opis)
            w[QStringLiteral("OPIS")] = tekst(p.opis);
        if (p.priorytet)
            w[QStringLiteral("PRIORYTET")] = tekst(p.priorytet);
        // Declared anew for each row, so a field name reported for one case cannot pass for the
        // result of the next.
        QString pole;
        EXPECT_EQ(dzl().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, true, false), p.wynik);
        // An empty description gives its message without naming a field; the other refusals name
        // the column at fault.
        EXPECT_EQ(pole, tekst(p.pole));
        EXPECT_EQ(komunikaty.lastText(), tekst(p.tekst));
        komunikaty.clear();
        // The last argument marks a deletion. The same values that were refused above must now
        // pass without a message, since the contents of a row being deleted do not matter.
        EXPECT_EQ(dzl().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, true, true), 1);   // deleting
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // The codes in the table run from -302 to -305; for -301 this logic has no text of its own and
    // returns an empty one.
    EXPECT_EQ(dzl().ListaBledow(-301, QString()), QString());
}

// Without its right each operation refuses before a transaction, a form or a procedure.
TEST_F(Dzialania, BezUprawnienNicSieNieDzieje)
{
    // A real activity is needed so that cloning, editing and deleting have a valid target and can
    // be refused only for the missing right.
    const int czynnosc = dzialanie(QStringLiteral("DZL-UPR"));
    // This form would confirm whatever it is shown, so if an operation got past the check the form
    // would be recorded and the activity kept.
    formularz([](int id, TAppMapa *) { return id; });
    const int przed = ileDzialan();
    // Works as a pair with wygenerowano: one is called before the operations, the other tells
    // afterwards whether the notifications were regenerated.
    bezPowiadomien();
    const struct
    {
        // The right taken away for the case. Adding and cloning depend on the same one.
        const char *brak;
        std::function<int()> operacja;
    } przypadki[] = {
        {"UPR_MSZ_CZN_DDJ", [] { return dzl().Dodaj(nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_CZN_DDJ", [&] { return dzl().Klonuj(czynnosc, nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_CZN_EDC", [&] { return dzl().Edytuj(czynnosc, nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_CZN_USN", [&] { return dzl().Usun(QString::number(czynnosc), nullptr); }},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.brak);
        komunikaty.clear();
        // All the rights except one are granted, so a refusal points to exactly that right. The
        // removal works on a copy and leaves the constant whole for the next case.
        prawa(QString(kWszystkiePrawa).remove(tekst(p.brak)));
        EXPECT_EQ(p.operacja(), -306);
        EXPECT_EQ(komunikaty.texts(), QStringList{tekst("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    }
    // These checks stand after the loop and cover the four operations together. The deletion is
    // covered by the row count, which must still include the activity created at the start.
    EXPECT_TRUE(formularze.empty());
    EXPECT_FALSE(wygenerowano());
    EXPECT_EQ(ileDzialan(), przed);
}

// Adding: the blank activity is edited in the form inside the transaction; afterwards it is linked
// to the list's object, or, when asked, to the objects picked in the chooser. Cancelling the form
// or the chooser leaves nothing, yet the notifications are regenerated.
TEST_F(Dzialania, DodajZPowiazaniami)
{
    const int a = obiekt(QStringLiteral("DZL-DOD-A"));
    const int b = obiekt(QStringLiteral("DZL-DOD-B"));
    // The chooser opens only when POMIN_POWIAZANIA is "0" and no object is given. An absent flag
    // behaves like "1": the activity is kept without links and nobody is asked.
    const struct
    {
        const char *nazwa;
        // The letter a is replaced below by the key of the first object, which is not known when
        // the table is written; other text is passed as it stands.
        const char *obiekt;   // FK_MSZ in params, nullptr: absent
        const char *pomin;    // POMIN_POWIAZANIA, nullptr: absent
        bool potwierdz;
        QList<int> wybrane;   // the chooser's answer
        bool wybor;           // the chooser opens
        // Whether the activity remains after the call. In the case "wybor zadnego" the form is
        // confirmed and the empty choice alone discards the activity.
        bool zostaje;
        QList<int> powiazane;
    } przypadki[] = {
        {"wybor dwoch", nullptr, "0", true, {a, b}, true, true, {a, b}},
        {"wybor zadnego", nullptr, "0", true, {}, true, false, {}},
        {"anulowany formularz", nullptr, "0", false, {}, false, false, {}},
        {"obiekt z listy", "a", "0", true, {}, false, true, {a}},
        {"bez pytania", nullptr, nullptr, true, {}, false, true, {}},
        {"pomin 1", "0", "1", true, {}, false, true, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        formularze.clear();
        // Registered for each case, with the answer queued before Dodaj runs. Cases in which the
        // chooser must stay closed have an answer too, so an unwanted opening shows in otwarcia.
        auto &powiazania = zarejestruj<PowiazaniaTestowe>();
        powiazania.odpowiedzi.push_back(p.wybrane);
        const QString opis = QStringLiteral("DZL-DOD ") + tekst(p.nazwa);
        // The scripted form answers with the key when confirmed and with 0 when cancelled.
        formularz([&](int id, TAppMapa *) {
            EXPECT_EQ(ileDzialan(QStringLiteral("ID = %1").arg(id)), 0);   // not committed yet
            return p.potwierdz ? zapiszOpis(id, opis) : 0;
        });
        TAppMapa params;
        if (p.obiekt)
            params[QStringLiteral("FK_MSZ")] = qstrcmp(p.obiekt, "a") == 0 ? QString::number(a) : tekst(p.obiekt);
        if (p.pomin)
            params[QStringLiteral("POMIN_POWIAZANIA")] = tekst(p.pomin);
        const int przed = ileDzialan();
        bezPowiadomien();

        const int id = dzl().Dodaj(&params, nullptr, nullptr);

        ASSERT_EQ(formularze.size(), 1u);
        // The key comes from the recorded form, not from the result of Dodaj, which is 0 in the
        // discarded cases. It is needed there too, to show that no links were left behind.
        const int nowy = formularze[0].id.toInt();
        EXPECT_GT(nowy, 0);
        EXPECT_EQ(formularze[0].params.at(QStringLiteral("NOWY")), QStringLiteral("1"));
        EXPECT_EQ(id, p.zostaje ? nowy : 0);
        EXPECT_EQ(ileDzialan(), przed + (p.zostaje ? 1 : 0));
        EXPECT_EQ(ileDzialan(QStringLiteral("OPIS = '%1'").arg(opis)), p.zostaje ? 1 : 0);
        EXPECT_TRUE(wygenerowano());
        ASSERT_EQ(powiazania.otwarcia.size(), p.wybor ? 1u : 0u);
        if (p.wybor) {
            EXPECT_EQ(powiazania.otwarcia[0].params.at(QStringLiteral("_@TITLE")),
                      tekst(" · WSKAŻ OBIEKTY POWIĄZANE Z NOWĄ CZYNNOŚCIĄ · "));
            // The chooser receives the key of an activity that can still be undone, because an
            // empty choice removes it again.
            EXPECT_EQ(powiazania.otwarcia[0].wartosci.at(QStringLiteral("FK_MDZ_DZL")), QString::number(nowy));
        }
        QList<int> powiazane;
        // Objects are tested in the order a, b, the order used in the table, so the two lists can
        // be compared directly.
        for (const int o : {a, b})
            if (ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_DZIALANIA WHERE FK_MDZ_DZL = %1 AND FK_MDZ_MSZ = %2")
                        .arg(nowy)
                        .arg(o))
                == 1)
                powiazane << o;
        EXPECT_EQ(powiazane, p.powiazane);
        // The total catches a link to any other object, which the loop over a and b would miss.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_DZIALANIA WHERE FK_MDZ_DZL = %1").arg(nowy)),
                  p.powiazane.size());
        delete AppIF->Logs.Val(IDX("MI_MDZ"));
        AppIF->Logs.Del(IDX("MI_MDZ"));
    }
}

// The blank activity is an inspection with period unit 3 unless the caller gives a kind; a failure
// preset stays a failure. Values the caller gives reach the form.
TEST_F(Dzialania, PustyRekordIRodzaj)
{
    // The kind "0" is in the table because it must be kept as a given value and not be taken for a
    // missing one, which would turn it into 1.
    const struct
    {
        const char *rodzaj;
        int zapisany;
    } przypadki[] = {{nullptr, 1}, {"4", 4}, {"0", 0}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.rodzaj ? p.rodzaj : "(none)");
        formularze.clear();
        formularz([](int id, TAppMapa *) { return zapiszOpis(id, QStringLiteral("DZL-RODZAJ")); });
        TAppMapa wartosci;
        if (p.rodzaj)
            wartosci[QStringLiteral("RODZAJ")] = tekst(p.rodzaj);
        const int id = dzl().Dodaj(nullptr, &wartosci, nullptr);
        ASSERT_GT(id, 0);
        // The empty place between the slashes is KOD, which must be an empty string: joining a
        // NULL in SQL makes the whole text NULL. For a failure the expected text is 4/3//0/0/0.
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT RODZAJ || '/' || FK_DZL_OJD || '/' || KOD || '/' || NIEAKTYWNE || '/' || "
                                   "POWIADOMIENIA_OKRES || '/' || POWIADOMIENIA_LICZNIK FROM DZIALANIA WHERE ID = %1")
                        .arg(id))
                .toString(),
            QStringLiteral("%1/3//0/0/0").arg(p.zapisany));
        ASSERT_EQ(formularze.size(), 1u);
        // The form must be given the kind even when the caller passed none, so the default 1 is
        // expected among its values as well.
        EXPECT_EQ(formularze[0].wartosci.at(QStringLiteral("RODZAJ")), QString::number(p.zapisany));
    }
}

// A blank insert that fails stops the addition: no form, nothing stored, its code returned.
TEST_F(Dzialania, NieudanyPustyRekordKonczyDodawanie)
{
    formularz([](int id, TAppMapa *) { return id; });
    const int przed = ileDzialan();
    // Forty characters against the 35 that the column allows, so the insert itself fails, before
    // there is a row to edit.
    TAppMapa wartosci{{QStringLiteral("KOD"), QString(40, u'K')}};   // longer than the column
    // The message is announced before the call that produces it.
    komunikaty.expect(QStringLiteral("Wartość pola „Kod czynności” jest za długa. Dopuszczalna liczba znaków: 35."));
    const int wynik = dzl().Dodaj(nullptr, &wartosci, nullptr);
    EXPECT_LT(wynik, 0);
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(ileDzialan(), przed);
}

TEST_F(Dzialania, EdytujWTransakcji)
{
    const int czynnosc = dzialanie(QStringLiteral("DZL-EDC"));
    // The cancelled pass must come first. Both passes use the same activity, and once the
    // confirmed one has stored the new text, the old description expected after a cancellation
    // would be gone.
    for (const bool potwierdz : {false, true}) {
        SCOPED_TRACE(potwierdz);
        formularze.clear();
        // The form writes the new description in both passes and only its answer differs, so after
        // a cancellation the old text can be there only if the write was rolled back.
        formularz([&](int id, TAppMapa *) {
            const int r = zapiszOpis(id, QStringLiteral("DZL-EDC zmieniona"));
            return potwierdz ? r : 0;
        });
        bezPowiadomien();
        EXPECT_EQ(dzl().Edytuj(czynnosc, nullptr, nullptr, nullptr), potwierdz ? czynnosc : 0);
        ASSERT_EQ(formularze.size(), 1u);
        EXPECT_EQ(formularze[0].id, QString::number(czynnosc));
        EXPECT_EQ(wartosc(QStringLiteral("SELECT OPIS FROM DZIALANIA WHERE ID = %1").arg(czynnosc)).toString(),
                  potwierdz ? QStringLiteral("DZL-EDC zmieniona") : QStringLiteral("DZL-EDC"));
        // Editing regenerates the notifications after a cancelled form too.
        EXPECT_TRUE(wygenerowano());
    }
}

// A copy is made by the procedure and edited in the form: kept only when confirmed, with its parts
// and recommended activities and without the object links.
TEST_F(Dzialania, KlonujZCzesciamiIZaleceniami)
{
    const int zrodlo = dzialanie(QStringLiteral("DZL-KLN"), 2);
    const int zalecana = dzialanie(QStringLiteral("DZL-KLN-ZAL"));
    // Two parts with different quantities, so that the copy can be checked for the right quantity
    // beside each product.
    czesc(zrodlo, 5, QStringLiteral("2.5"));
    czesc(zrodlo, 6, QStringLiteral("1"));
    zalecenie(zrodlo, zalecana, 2);
    powiazanie(zrodlo, obiekt(QStringLiteral("DZL-KLN")));
    // One hour and 30 minutes make CZAS = 1 + 30 / 60 = 1.5, which the copy must show as 1.5000.
    wykonaj(QStringLiteral(
                "UPDATE DZIALANIA SET GODZINA = 1, MINUTA = 30, CO_ILE_JEDNOSTEK = 600, PRIORYTET = 3 WHERE ID = %1")
                .arg(zrodlo));

    for (const bool potwierdz : {false, true}) {
        SCOPED_TRACE(potwierdz);
        formularze.clear();
        // The form confirms without writing anything, so what is read later from the copy is the
        // work of the procedure alone.
        formularz([&](int id, TAppMapa *) { return potwierdz ? id : 0; });
        const int przed = ileDzialan();
        bezPowiadomien();
        const int wynik = dzl().Klonuj(zrodlo, nullptr, nullptr, nullptr);
        ASSERT_EQ(formularze.size(), 1u);
        const int kopia = formularze[0].id.toInt();
        EXPECT_NE(kopia, zrodlo);
        // The parameter NOWY, which adding sets to 1, is not passed for a copy.
        EXPECT_FALSE(formularze[0].params.count(QStringLiteral("NOWY")));
        EXPECT_EQ(wynik, potwierdz ? kopia : 0);
        // The count is taken again in each pass, so the cancelled pass must leave it unchanged and
        // the confirmed one raise it by exactly one.
        EXPECT_EQ(ileDzialan(), przed + (potwierdz ? 1 : 0));
        // Unlike adding and editing, cloning does not regenerate the notifications, whether
        // confirmed or not.
        EXPECT_FALSE(wygenerowano());
        if (!potwierdz)
            continue;
        EXPECT_EQ(
            wartosc(QStringLiteral(
                        "SELECT KOD || '/' || RODZAJ || '/' || CZAS || '/' || CO_ILE_JEDNOSTEK || '/' || PRIORYTET "
                        "FROM DZIALANIA WHERE ID = %1")
                        .arg(kopia))
                .toString(),
            QStringLiteral("DZL-KLN/2/1.5000/600.0000/3"));
        // The inner query sorts by product before LIST joins the rows, so the text can be compared
        // as a whole: product 5 with 2.5000, then product 6 with 1.0000.
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT LIST(FK_DCZ_PRD || ':' || ILOSC, ' ') FROM (SELECT FK_DCZ_PRD, ILOSC FROM "
                                   "DZIALANIA_CZESCI WHERE FK_DCZ_DZL = %1 ORDER BY FK_DCZ_PRD)")
                        .arg(kopia))
                .toString(),
            QStringLiteral("5:2.5000 6:1.0000"));
        // The copy points to the same recommended activity as the source and keeps its result 2;
        // the recommended activity itself is not copied.
        EXPECT_EQ(
            wartosc(QStringLiteral(
                        "SELECT FK_DZC_DZL_POWIAZANA || ':' || STATUS FROM DZIALANIA_ZALECANE WHERE FK_DZC_DZL = %1")
                        .arg(kopia))
                .toString(),
            QStringLiteral("%1:2").arg(zalecana));
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_DZIALANIA WHERE FK_MDZ_DZL = %1").arg(kopia)), 0);
        // The source still has both its parts, so they were copied and not moved.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_CZESCI WHERE FK_DCZ_DZL = %1").arg(zrodlo)), 2);
    }
}

TEST_F(Dzialania, KlonujBrakujacejCzynnosci)
{
    formularz([](int id, TAppMapa *) { return id; });
    // The program's text of a procedure's result (the named function the program registers).
    const QString funkcja = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    IF->Funkcje.Ins(funkcja, [](TvynParametry *p) {
        return QVariant(QStringLiteral("kod %1").arg(p->iVal(QStringLiteral("NUMER"), 0)));
    });
    const int przed = ileDzialan();
    // A key just drawn from the generator belongs to no row, which makes it a reliable missing
    // source.
    EXPECT_EQ(dzl().Klonuj(nowyKlucz("G_DZL_ID"), nullptr, nullptr, nullptr), -701);
    IF->Funkcje.Del(funkcja);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("kod -701")});   // the procedure's message
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(ileDzialan(), przed);
}

// One copy per entry of IDS_MSZ in one transaction: all of them, or none when one fails (the second
// copy's key, the generator's next but one, held already by a row written with a key of its own).
TEST_F(Dzialania, KlonujWieleDlaMsz)
{
    const int zwykla = dzialanie(QStringLiteral("DZL-WIELE"));
    // The single part lets the last check count the copies by their parts as well.
    czesc(zwykla, 7, QStringLiteral("1"));
    formularz([](int id, TAppMapa *) { return id; });
    const struct
    {
        const char *obiekty;
        bool drugiKluczZajety;
        bool wynikDodatni;
        int kopii;
    } przypadki[] = {
        {"11,12", false, true, 2},
        {"", false, false, 0},
        {"11,12", true, false, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.obiekty) + (p.drugiKluczZajety ? " zajety klucz" : ""));
        // If the key drawn here is 100, the copies get 101 and 102, and 102 is taken. The first
        // copy therefore succeeds before the second fails, which is what tests the rollback.
        // Nothing else may draw from G_DZL_ID between this insert and the call.
        if (p.drugiKluczZajety)
            wykonaj(QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS) VALUES (%1, 'DZL-ZAJETY', 'DZL-ZAJETY')")
                        .arg(nowyKlucz("G_DZL_ID") + 2));
        // Copies keep the code of their source, so counting by KOD finds them and leaves out the
        // blocking row, which has a code of its own.
        const int przed = ileDzialan(QStringLiteral("KOD = 'DZL-WIELE'"));
        TAppMapa params{{QStringLiteral("IDS_MSZ"), tekst(p.obiekty)}};
        komunikaty.clear();
        const int wynik = dzl().KlonujWieleDlaMsz(&params, nullptr, zwykla, nullptr);
        // Only the sign is compared, since the key or the error code differs from case to case.
        EXPECT_EQ(wynik > 0, p.wynikDodatni) << wynik;
        // An empty list is not an error: it must give exactly 0, where the failed case gives a
        // value that is merely not positive.
        if (!*p.obiekty) {
            EXPECT_EQ(wynik, 0);
        }
        EXPECT_EQ(komunikaty.count(), p.drugiKluczZajety ? 1 : 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(ileDzialan(QStringLiteral("KOD = 'DZL-WIELE'")), przed + p.kopii);
    }
    // One part of the source and one for each of the two copies of the first case make 3. A part
    // left behind by the rolled back copy would make 4.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_CZESCI C JOIN DZIALANIA D ON D.ID = C.FK_DCZ_DZL "
                                 "WHERE D.KOD = 'DZL-WIELE'")),
              3);
    // Copies made in bulk are not edited, so the form scripted above must never have been opened.
    EXPECT_TRUE(formularze.empty());
}

// Deleting removes the row, and the instruction filed under MI_DZC when the attachments' logic is
// there; without it the deletion still stands.
TEST_F(Dzialania, UsunZInstrukcja)
{
    // The pass with the attachments' logic removes it from the register at its end, so the second
    // pass really runs without it.
    for (const bool zZalacznikami : {true, false}) {
        SCOPED_TRACE(zZalacznikami);
        const int czynnosc = dzialanie(QStringLiteral("DZL-USN"));
        ZalacznikiTestowe *zalaczniki = zZalacznikami ? &zarejestruj<ZalacznikiTestowe>() : nullptr;
        EXPECT_EQ(dzl().Usun(QString::number(czynnosc), nullptr), 1);
        EXPECT_EQ(ileDzialan(QStringLiteral("ID = %1").arg(czynnosc)), 0);
        if (!zalaczniki)
            continue;
        ASSERT_EQ(zalaczniki->usuniete.size(), 1u);
        // The instruction is found by these two parameters, the index MI_DZC and the key of the
        // deleted activity, which is why the key argument checked below is only "0".
        EXPECT_EQ(zalaczniki->usuniete[0].params,
                  (TAppMapa{{QStringLiteral("MI"), QString::number(IDX("MI_DZC"))},
                            {QStringLiteral("ID_REKORDU"), QString::number(czynnosc)}}));
        EXPECT_EQ(zalaczniki->usuniete[0].id, QStringLiteral("0"));
        // Deleted and unregistered by hand, in this order, because the pointer can be fetched only
        // while the entry exists.
        delete AppIF->Logs.Val(IDX("MI_ZLC"));
        AppIF->Logs.Del(IDX("MI_ZLC"));
    }
}

// The database side: the blank row's defaults, CZAS kept from its parts, a recommendation's
// status, the activity list's register row.
TEST_F(Dzialania, Baza)
{
    const int id = nowyKlucz("G_DZL_ID");
    // Only the key is given, so the other values read below are the defaults set by the database.
    // A single NULL among them would make the joined text NULL.
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA (ID) VALUES (%1)").arg(id));
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT RODZAJ || '/' || FK_DZL_OJD || '/' || NIEAKTYWNE || '/' || KOSZT || '/' || CZAS || '/' "
                    "|| CO_ILE_OKRESOW || '/' || CO_ILE_JEDNOSTEK FROM DZIALANIA WHERE ID = %1")
                    .arg(id))
            .toString(),
        QStringLiteral("1/3/0/0.0000/0.0000/0/0.0000"));
    const struct
    {
        int godzina, minuta, sekunda;
        const char *czas;
    } czasy[] = {{2, 30, 0, "2.5"}, {0, 1, 0, "0.0167"}, {1, 15, 36, "1.26"}, {0, 0, 0, "0"}};
    // One hour, 15 minutes and 36 seconds make 1 + 15 / 60 + 36 / 3600 = 1.26. One minute is 1 /
    // 60, rounded to four places as 0.0167, and zero parts must give 0 and not keep the previous
    // value.
    for (const auto &c : czasy) {
        // CZAS is deliberately set to 99 in the same statement, to show that the value computed
        // from the parts wins over a written one.
        wykonaj(QStringLiteral("UPDATE DZIALANIA SET GODZINA = %1, MINUTA = %2, SEKUNDA = %3, CZAS = 99 WHERE ID = %4")
                    .arg(c.godzina)
                    .arg(c.minuta)
                    .arg(c.sekunda)
                    .arg(id));
        // Read on its own the value comes back as 2.5, without the trailing zeros it has when
        // joined into text by the database.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT CZAS FROM DZIALANIA WHERE ID = %1").arg(id)).toString(),
                  tekst(c.czas));
    }
    const int nowa = nowyKlucz("G_DZL_ID");
    // The same computation must work on insert, and with SEKUNDA left out: 3 + 45 / 60 = 3.75.
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA (ID, OPIS, GODZINA, MINUTA) VALUES (%1, 'x', 3, 45)").arg(nowa));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CZAS FROM DZIALANIA WHERE ID = %1").arg(nowa)).toString(),
              QStringLiteral("3.75"));

    // STATUS is not given, so the 0 read below is its default, the result called "Nieokreślony" in
    // the form.
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_ZALECANE (ID, FK_DZC_DZL, FK_DZC_DZL_POWIAZANA) VALUES (%1, %2, %3)")
                .arg(nowyKlucz("G_DZC_ID"))
                .arg(id)
                .arg(nowa));
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM DZIALANIA_ZALECANE WHERE FK_DZC_DZL = %1").arg(id)), 0);
    // The text matches only if the register has a row for this list and none of its four columns
    // is NULL.
    EXPECT_EQ(
        wartosc(
            QStringLiteral(
                "SELECT MODEL || '/' || ZALACZNIKI || '/' || MI_TABELA || '/' || ZDJECIA FROM EWIDENCJA WHERE MI = %1")
                .arg(IDX("MI_DZL")))
            .toString(),
        QStringLiteral("DZIALANIA/1/444/0"));
}

}   // namespace
