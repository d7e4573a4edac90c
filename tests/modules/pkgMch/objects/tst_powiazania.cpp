// SPDX-License-Identifier: GPL-3.0-or-later
// The records hanging on an object: related and substitute objects, parts and services, the
// employees responsible for it (with their form) and its lines on lending documents.

#include "LogikaTestSupport.h"
#include "ufrMprEdc.h"

#include "EditorTypes.h"
#include "uvynTable.h"

#include <QLabel>

namespace {

using namespace logika_test;

// The same identifier serves both ends of a list check: wybierz scripts what the selection list
// returns, while otwarcia and ostatnieParametry tell how often that list opened and with which
// parameters.
const int kMsz = IDX("MI_MSZ");
const int kPrc = IDX("MI_PRC");
const int kPrd = IDX("MI_PRD");

// Related and substitute objects: the same procedure over their own columns.
TEST_F(Logika, PowiazaneIZamienneObiekty)
{
    // One row per link table: the identifier of its logic, the table, the column of the owning
    // object and the column of the object chosen from the list. Both rows must give the same codes
    // and messages.
    const struct
    {
        int identyfikator;
        const char *tabela;
        const char *obiektu;
        const char *powiazanego;
    } przypadki[] = {
        {IDX("MI_MPW"), "MASZYNY_POWIAZANIA", "FK_MPW_MSZ", "FK_MPW_MSZ_POWIAZANA"},
        {IDX("MI_MZM"), "MASZYNY_ZAMIENNIKI", "FK_MZM_MSZ", "FK_MZM_MSZ_ZAMIENNIK"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tabela);
        TLog &log = logika(p.identyfikator);
        // The identifier goes into the codes because both rows run within one test, so each pass
        // works on its own pair of objects.
        const int a = obiekt(QStringLiteral("A-%1").arg(p.identyfikator));
        const int b = obiekt(QStringLiteral("B-%1").arg(p.identyfikator));
        const QString kolumna = QLatin1String(p.obiektu);
        // Only the owning object is put into the values; the other side of the pair has to come
        // from the scripted choice. A choice of 0 stands for a list closed without a selection.
        const auto dodaj = [&](int od, int wybrany) {
            wybierz(kMsz, {wybrany, {}});
            TAppMapa wartosci{{kolumna, QString::number(od)}};
            return log.Dodaj(nullptr, &wartosci, nullptr);
        };
        // An object cannot be linked to itself, and this has its own code, distinct from the -301
        // of a repeated pair.
        EXPECT_EQ(dodaj(a, a), -302);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można przypisać urządzenia."));
        EXPECT_EQ(ostatnieParametry(kMsz)[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
        EXPECT_GT(dodaj(a, b), 0);
        EXPECT_EQ(dodaj(a, b), -301);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wybrane urządzenie jest już przypisane."));
        EXPECT_GT(dodaj(b, a), 0);   // the reverse pair
        EXPECT_EQ(dodaj(a, 0), 0);   // nothing chosen
        // The count is for the direction a to b only. Two adds succeeded, but b to a is a separate
        // row with the columns swapped, so the refused duplicate must leave exactly 1 here.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3 AND %4 = %5")
                          .arg(QLatin1String(p.tabela), kolumna)
                          .arg(a)
                          .arg(QLatin1String(p.powiazanego))
                          .arg(b)),
                  1);
        // The earlier adds already opened the list, so the check compares against the count taken
        // just before the call instead of against zero.
        const int otwarte = otwarcia(kMsz);
        TAppMapa bezObiektu;
        EXPECT_EQ(log.Dodaj(nullptr, &bezObiektu, nullptr), 0);
        EXPECT_EQ(otwarcia(kMsz), otwarte);   // no list without the object
    }
}

TEST_F(Logika, CzesciIUslugiObiektu)
{
    TLog &log = logika(IDX("MI_M2P"));
    const int maszyna = obiekt(QStringLiteral("M2P-1"));
    const int inna = obiekt(QStringLiteral("M2P-2"));
    // Adds from the object's side. A null usluga leaves the USLUGA key out of the parameters
    // altogether, which is different from passing it with some value.
    const auto zObiektu = [&](int produkt, const QString &usluga) {
        wybierz(kPrd, {produkt, {}});
        TAppMapa wartosci{{QStringLiteral("FK_M2P_MSZ"), QString::number(maszyna)}};
        TAppMapa params;
        if (!usluga.isNull())
            params[QStringLiteral("USLUGA")] = usluga;
        return log.Dodaj(&params, &wartosci, nullptr);
    };
    // Without USLUGA the product list is asked for parts, so CZESC is 1; with USLUGA set to 1,
    // below, it is asked for services. The two keys must not appear together.
    EXPECT_GT(zObiektu(9001, QString()), 0);
    TAppMapa lista = ostatnieParametry(kPrd);
    EXPECT_EQ(lista[QStringLiteral("CZESC")], QStringLiteral("1"));
    EXPECT_EQ(lista.count(QStringLiteral("USLUGA")), 0u);
    EXPECT_EQ(lista[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
    EXPECT_GT(zObiektu(9002, QStringLiteral("1")), 0);
    lista = ostatnieParametry(kPrd);
    EXPECT_EQ(lista[QStringLiteral("USLUGA")], QStringLiteral("1"));
    EXPECT_EQ(lista.count(QStringLiteral("CZESC")), 0u);
    EXPECT_EQ(zObiektu(9001, QString()), -301);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wybrana pozycja jest już przypisana do urządzenia!"));

    // From the product's side.
    const auto zProduktu = [&](int wybrany) {
        wybierz(kMsz, {wybrany, {}});
        // The object column is present but 0 and the product is given, which turns the procedure
        // round: the list that opens is now the one of objects.
        TAppMapa wartosci{{QStringLiteral("FK_M2P_MSZ"), QStringLiteral("0")},
                          {QStringLiteral("FK_M2P_PRD"), QStringLiteral("9001")}};
        return log.Dodaj(nullptr, &wartosci, nullptr);
    };
    // The pair of maszyna and 9001 was stored from the object's side above. Both sides share one
    // table, so it is a duplicate here too, but this side reports it as -302 with its own text.
    EXPECT_EQ(zProduktu(maszyna), -302);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wybrana pozycja jest już przypisana do części!"));
    EXPECT_TRUE(ostatnieParametry(kMsz).count(QStringLiteral("_@NO_DETAILS")) == 0);
    EXPECT_GT(zProduktu(inna), 0);
    EXPECT_EQ(zProduktu(0), 0);
    // Product 9001 ends up with two rows: maszyna, added from the object's side, and inna, added
    // from the product's side.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MSZ_2_PRD WHERE FK_M2P_PRD = 9001")), 2);
    TAppMapa pusta;
    EXPECT_EQ(log.Dodaj(nullptr, &pusta, nullptr), 0);
}

// Gives null when the open window is not this form, so a script that must prove which form opened
// checks the result first.
TfrMprEdc *formaMpr(QWidget *w)
{
    return qobject_cast<TfrMprEdc *>(w);
}

// Three employees for one object: one form, whose employee field says how many; the other two
// rows copy the first.
TEST_F(Logika, PracownicyObiektuWieluJednymFormularzem)
{
    const int maszyna = obiekt(QStringLiteral("MPR-1"));
    const QList<int> pracownicy = {pracownik(QStringLiteral("P-1")), pracownik(QStringLiteral("P-2")),
                                   pracownik(QStringLiteral("P-3"))};
    // The first value is the list's current record, the second the set of checked records. With
    // several checked, the add works through the whole set.
    wybierz(kPrc, {pracownicy.front(), pracownicy});
    driver.then([&](QWidget *w) {
        // ASSERT_NE returns from this lambda only, which protects the lines below it from a null
        // form; the test body itself carries on.
        ASSERT_NE(formaMpr(w), nullptr);
        EXPECT_EQ(formaMpr(w)->stxTytul->text(), QStringLiteral(" · NOWE POWIAZANIE PRACOWNIKA Z OBIEKTEM · "));
        EXPECT_EQ(formaMpr(w)->beEdPracownik->text(), QStringLiteral("Wielu pracowników (3)"));
        EXPECT_EQ(formaMpr(w)->beEdObiekt->text(), QStringLiteral("MPR-1"));
        EXPECT_TRUE(formaMpr(w)->beEdPracownik->isReadOnly());
    });
    driver.then(wpisz(QStringLiteral("meUwagi"), QStringLiteral("klucze w szafce")))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_MPR_MSZ"), QString::number(maszyna)}};
    const int pierwszy = logika(IDX("MI_MPR")).Dodaj(&params, &wartosci, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(pierwszy, 0);
    // The add writes TRYB back into the caller's parameters, which is why a real map is passed
    // here and not nullptr.
    EXPECT_EQ(params[QStringLiteral("TRYB")], QStringLiteral("MSZ"));
    EXPECT_EQ(otwarcia(kMsz), 0);
    const TAppMapa lista = ostatnieParametry(kPrc);
    // A missing key is read as an empty string, so it fails the comparison and is named by the
    // message, where at() alone would throw.
    for (const char *klucz :
         {"_@NO_DETAILS", "_@NO_SYS_RECORDS", "PRACOWNICY_UR", "TYLKO_AKTYWNI", "_@MULTISELECT", "_@CHECK"})
        EXPECT_EQ(lista.count(QLatin1String(klucz)) ? lista.at(QLatin1String(klucz)) : QString(), QStringLiteral("1"))
            << klucz;
    // The remark was typed once, yet all three rows must carry it, together with the same
    // responsibility flags and the mail notice left off.
    EXPECT_EQ(ile(QStringLiteral(
                      "SELECT COUNT(*) FROM MASZYNY_PRACOWNICY WHERE FK_MPR_MSZ = %1 AND UWAGI = 'klucze w szafce' "
                      "AND ODP_NAPRAWY = 1 AND ODP_PRZEGLADY = 1 AND ODP_REMONTY = 1 AND ODP_KONSERWACJE = 1 "
                      "AND POWIADOMIENIE_MAIL_AWARIA = 0")
                      .arg(maszyna)),
              3);
    // The returned identifier belongs to the row of the first employee, the one saved through the
    // form, not to one of the copies.
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MPR_PRC FROM MASZYNY_PRACOWNICY WHERE ID = %1").arg(pierwszy)),
              pracownicy.front());

    // An existing pair is skipped: the form opens for the next one; all existing: 0 and no form.
    const int czwarty = pracownik(QStringLiteral("P-4"));
    // P-1 already has a row for this object and P-4 does not. The form still says 2, the number
    // checked, but the row returned is that of P-4.
    wybierz(kPrc, {czwarty, {pracownicy[0], czwarty}});
    driver
        .then(
            [&](QWidget *w) { EXPECT_EQ(formaMpr(w)->beEdPracownik->text(), QStringLiteral("Wielu pracowników (2)")); })
        .press(QStringLiteral("btZatwierdz"));
    const int dla4 = logika(IDX("MI_MPR")).Dodaj(nullptr, &wartosci, nullptr);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MPR_PRC FROM MASZYNY_PRACOWNICY WHERE ID = %1").arg(dla4)), czwarty);
    EXPECT_EQ(driver.pending(), 0);
    // P-2 came in with the first add and P-4 with the second, so nobody is left to add.
    wybierz(kPrc, {czwarty, {pracownicy[1], czwarty}});
    driver.then([](QWidget *) { ADD_FAILURE() << "no form expected"; }).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika(IDX("MI_MPR")).Dodaj(nullptr, &wartosci, nullptr), 0);
    // The step above was scripted for a form that must not open, so it is still waiting. Left in
    // place, it would be played on the form cancelled further down.
    driver.clear();
    // Three rows from the first add and one from the second; the skipped pairs added none.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_PRACOWNICY WHERE FK_MPR_MSZ = %1").arg(maszyna)), 4);

    // Nothing chosen ends the add; a cancelled first form writes nothing.
    EXPECT_EQ(logika(IDX("MI_MPR")).Dodaj(nullptr, &wartosci, nullptr), 0);
    const int piaty = pracownik(QStringLiteral("P-5"));
    wybierz(kPrc, {piaty, {piaty}});
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika(IDX("MI_MPR")).Dodaj(nullptr, &wartosci, nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_PRACOWNICY WHERE FK_MPR_PRC = %1").arg(piaty)), 0);
}

TEST_F(Logika, PracownikNieaktywnyOdrzuconyIWalidacja)
{
    const int maszyna = obiekt(QStringLiteral("MPR-2"));
    const int aktywny = pracownik(QStringLiteral("AKT"));
    const int inny = pracownik(QStringLiteral("INNY"));
    const int nieaktywny = pracownik(QStringLiteral("NIEAKT"), true);
    // The two choices are used up in order: the first click in the form gets the inactive
    // employee, the second gets INNY.
    wybierz(kPrc, {nieaktywny, {}});
    wybierz(kPrc, {inny, {}});
    driver.then([&](QWidget *w) {
        TfrMprEdc *f = formaMpr(w);
        // A refused choice must leave the field as it was, so AKT, passed in with the values, is
        // still shown after the message.
        f->beEdPracownikPropertiesButtonClick(0);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można przydzielić nieaktywnego pracownika."));
        EXPECT_EQ(f->beEdPracownik->text(), QStringLiteral("AKT"));
        EXPECT_EQ(ostatnieParametry(kPrc)[QStringLiteral("TYLKO_AKTYWNI")], QStringLiteral("1"));
        f->beEdPracownikPropertiesButtonClick(0);
        EXPECT_EQ(f->beEdPracownik->text(), QStringLiteral("INNY"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    // Object and employee are both given, so the form opens filled in and the object list stays
    // closed.
    TAppMapa wartosci{{QStringLiteral("FK_MPR_MSZ"), QString::number(maszyna)},
                      {QStringLiteral("FK_MPR_PRC"), QString::number(aktywny)}};
    const int id = logika(IDX("MI_MPR")).Dodaj(nullptr, &wartosci, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(otwarcia(kMsz), 0);
    // The stored employee is the one chosen last in the form, not the one the add was started
    // with.
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MPR_PRC FROM MASZYNY_PRACOWNICY WHERE ID = %1").arg(id)), inny);

    // Each row leaves exactly one of the two references at 0, which counts as not chosen, so each
    // code can be tied to its own field.
    const struct
    {
        const char *obiekt;
        const char *pracownik;
        int kod;
        const char *tekst;
    } przypadki[] = {
        {"0", "1", -302, "Proszę wybrać urządzenie!"},
        {"1", "0", -303, "Porszę wybrać pracownika!"},
    };
    for (const auto &p : przypadki) {
        TAppMapa w{{QStringLiteral("FK_MPR_MSZ"), QLatin1String(p.obiekt)},
                   {QStringLiteral("FK_MPR_PRC"), QLatin1String(p.pracownik)}};
        QString pole;
        EXPECT_EQ(logika(IDX("MI_MPR")).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.kod);
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.tekst));
        // The same incomplete values pass with 1 once the last argument is true, so that flag
        // alone decides whether the missing reference stops the check.
        EXPECT_EQ(logika(IDX("MI_MPR")).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, true), 1);
    }
}

// The line form of a lending document comes with the documents' forms: a scripted one saves the
// values map as the line.
TEST_F(Logika, ObiektNaDokumencieRazem)
{
    const int dmp = IDX("MI_DMP");
    // Stands in for the form when a line is added: it takes the logic by the identifier it is
    // given and saves the values map directly, with no window to script.
    AppIF->Edits.InsOvr(dmp, [](int n, bool, const QString &, TAppMapa *, TAppMapa *wartosci, QWidget *) {
        QString pole;
        return logika(n).Zapisz(false, QStringLiteral("0"), pole, wartosci, true, true);
    });
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_MASZYNY (ID, FK_DKM, KOD, FK_DMS_KNT) VALUES (801, 14, 'WYP/1', 1)"));
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_MASZYNY (ID, FK_DKM, KOD, FK_DMS_KNT) VALUES (802, 14, 'WYP/2', 1)"));
    const int maszyna = obiekt(QStringLiteral("DMP-1"));
    // A negative wybrany scripts no choice at all, while 0 scripts an empty one. A dany of 0
    // leaves the object out of the values, so the list has to supply it.
    const auto dodaj = [&](int dokument, int dany, int wybrany) {
        if (wybrany >= 0)
            wybierz(kMsz, {wybrany, {}});
        TAppMapa wartosci{{QStringLiteral("FK_DMP_DMS"), QString::number(dokument)}};
        if (dany > 0)
            wartosci[QStringLiteral("FK_DMP_MSZ")] = QString::number(dany);
        return logika(dmp).Dodaj(nullptr, &wartosci, nullptr);
    };
    EXPECT_GT(dodaj(801, maszyna, -1), 0);   // given: no list
    EXPECT_EQ(otwarcia(kMsz), 0);
    // The object is already on document 801 from the add above. It is refused also when it comes
    // from the list and not from the values.
    EXPECT_EQ(dodaj(801, 0, maszyna), -301);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Urządzenie jest już na dokumencie."));
    EXPECT_EQ(ostatnieParametry(kMsz)[QStringLiteral("_@TITLE")], QStringLiteral(" WYBIERZ OBIEKT "));
    EXPECT_GT(dodaj(802, 0, maszyna), 0);   // on another document
    EXPECT_EQ(dodaj(802, 0, 0), 0);
    // One line on 801 and one on 802: an object may be repeated across documents but not within
    // one.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY_POZYCJE WHERE FK_DMP_MSZ = %1").arg(maszyna)),
              2);
    // The override is registered through the shared AppIF, so it is taken off again here. The
    // checks above are all EXPECT, which do not leave the function on failure, so this line is
    // still reached.
    AppIF->Edits.Del(dmp);
}

}   // namespace
