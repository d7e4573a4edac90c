// SPDX-License-Identifier: GPL-3.0-or-later
// The object dictionaries (types, locations, lines) and features: the error lists of the logic
// classes, the uniqueness rules, the one key generator of lines and locations, and the small edit
// forms with their titles, saving what is typed.

#include "LogikaTestSupport.h"
#include "uxfrEdycja.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace logika_test;

// Asks each logic class directly for its texts, with no save involved. Codes are local to a class:
// -301 is a taken name for MI_TMS but a missing code for MI_LNE, so each row pairs a code with its
// class.
TEST_F(Logika, KomunikatyKlas)
{
    const struct
    {
        int identyfikator;
        int kod;
        const char *tekst;
    } przypadki[] = {
        {IDX("MI_TMS"), -301, "Typ obiektu o podanej nazwie już isntnieje."},
        {IDX("MI_LMS"), -301, "Lokalizacja o podanym kodzie już istnieje."},
        {IDX("MI_LNE"), -301, "Pole kod jest wymagane."},
        {IDX("MI_LNE"), -302, "Pole kod musi być unikalne."},
        {IDX("MI_MCW"), -301, "Kod cechy musi być wartością unikalną."},
        {IDX("MI_MPR"), -301, "Wybrany pracownik jest już przypisany do maszyny!"},
        {IDX("MI_MPR"), -302, "Proszę wybrać urządzenie!"},
        {IDX("MI_MPR"), -303, "Porszę wybrać pracownika!"},
        {IDX("MI_MPW"), -301, "Wybrane urządzenie jest już przypisane."},
        {IDX("MI_MPW"), -302, "Nie można przypisać urządzenia."},
        {IDX("MI_MZM"), -301, "Wybrane urządzenie jest już przypisane."},
        {IDX("MI_MZM"), -302, "Nie można przypisać urządzenia."},
        {IDX("MI_M2P"), -301, "Wybrana pozycja jest już przypisana do urządzenia!"},
        {IDX("MI_M2P"), -302, "Wybrana pozycja jest już przypisana do części!"},
        {IDX("MI_DMP"), -301, "Urządzenie jest już na dokumencie."},
        {IDX("MI_DMS"), -301, "Proszę wskazać pracownika lub kontrahenta."},
        {IDX("MI_GMS"), -302, "Grupa o takiej nazwie już istnieje."},
        {IDX("MI_GMS"), -303, "Nazwa grupy nie może być pusta."},
    };
    for (const auto &p : przypadki) {
        TLog &log = logika(p.identyfikator);
        EXPECT_EQ(log.ListaBledow(p.kod, QString()), QString::fromUtf8(p.tekst)) << p.identyfikator << ' ' << p.kod;
        // A code outside the table must give an empty string, so a class that answered unknown
        // codes with some default text would fail here.
        EXPECT_EQ(log.ListaBledow(-399, QString()), QString()) << p.identyfikator;
    }
    // MI_MCC has no text for -301, although most classes above use that code.
    EXPECT_EQ(logika(IDX("MI_MCC")).ListaBledow(-301, QString()), QString());
}

// A second record with a taken value is refused with the class's code and message, the column
// named; a record saved under its own unchanged value passes.
TEST_F(Logika, UnikalnoscSlownikow)
{
    // The two MI_LNE rows cover different rules: "L1" is saved and then refused as a duplicate
    // with -302, while the empty code is refused on the first attempt with -301.
    const struct
    {
        int identyfikator;
        const char *kolumna;
        const char *wartosc;
        int kod;
        const char *tekst;
    } przypadki[] = {
        {IDX("MI_TMS"), "NAZWA", "Tokarka", -301, "Typ obiektu o podanej nazwie już isntnieje."},
        {IDX("MI_LMS"), "KOD", "Hala A", -301, "Lokalizacja o podanym kodzie już istnieje."},
        {IDX("MI_LNE"), "KOD", "L1", -302, "Pole kod musi być unikalne."},
        {IDX("MI_LNE"), "KOD", "", -301, "Pole kod jest wymagane."},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        komunikaty.clear();
        TLog &log = logika(p.identyfikator);
        const QString kolumna = QLatin1String(p.kolumna);
        TAppMapa wiersz{{kolumna, QString::fromUtf8(p.wartosc)}};
        QString pole;
        // With false and key "0" the save adds a record and returns its new key, or a negative
        // code when refused; pole then receives the name of the offending column.
        const int pierwszy = log.Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true);
        // Both conditions are needed: -301 alone also marks the duplicate rows of MI_TMS and
        // MI_LMS, whose first save has to succeed.
        if (p.kod == -301 && p.identyfikator == IDX("MI_LNE")) {
            EXPECT_EQ(pierwszy, -301);   // an empty code never saves
        } else {
            ASSERT_GT(pierwszy, 0);
            // Dropped here so that the single message counted below can come from the saves that
            // follow, not from the first one.
            komunikaty.clear();
            wiersz = {{kolumna, QString::fromUtf8(p.wartosc)}};
            EXPECT_GT(log.Zapisz(true, QString::number(pierwszy), pole, &wiersz, true, true), 0);   // its own value
            // The duplicate is typed in lower case, "tokarka" against the stored "Tokarka", so the
            // refusal also shows that the comparison ignores case.
            wiersz = {{kolumna, QString::fromUtf8(p.wartosc).toLower()}};
            // Emptied before the refused save; otherwise a column name left by an earlier call
            // could satisfy the check below.
            pole.clear();
            EXPECT_EQ(log.Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true), p.kod);
        }
        // Both branches arrive here after exactly one refused save, the first one for the empty
        // code and the third one for a duplicate, so these checks serve both.
        EXPECT_EQ(pole, kolumna);
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.tekst));
        EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
    }
}

// Saves alternate between the two classes: location, line, location, line. With a shared generator
// the four keys run on, such as 12, 13, 14, 15; separate generators would break the step of one
// between neighbours. Nothing else may draw from the generator between the saves.
TEST_F(Logika, LinieILokalizacjeZJednegoGeneratora)
{
    QList<int> klucze;
    for (int i = 0; i < 2; ++i) {
        for (const int n : {IDX("MI_LMS"), IDX("MI_LNE")}) {
            // The code holds the class identifier and the round, so the second record of a class
            // does not collide with its first under the uniqueness rule.
            TAppMapa wiersz{{QStringLiteral("KOD"), QStringLiteral("G%1-%2").arg(n).arg(i)}};
            QString pole;
            klucze << logika(n).Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true);
        }
    }
    for (qsizetype i = 1; i < klucze.size(); ++i)
        EXPECT_EQ(klucze[i], klucze[i - 1] + 1) << "one generator gives the keys in turn";
    // The join covers both whole tables, so it also catches a key shared by rows that other code
    // inserted.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LINIE L JOIN LOKALIZACJE_MASZYN M ON M.ID = L.ID")), 0);
}

// Gives the title shown by an edit form. A null widget or a window of another type yields an empty
// string, so the caller's comparison fails with a readable difference instead of a crash.
QString tytul(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    return forma ? forma->stxTytul->text() : QString();
}

// Each form: added with a value typed into each editor, saved, then opened for editing.
TEST_F(Logika, FormularzeSlownikowTytulyIZapis)
{
    // The inserts follow the references: group 501, then feature 601 in it, then value 701 of that
    // feature on the object. Group 501 is also the preset of the MI_MCC case, and value 701 is
    // edited at the end of the test.
    wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (501, 'Grupa cech')"));
    const int maszyna = obiekt(QStringLiteral("CECHY-1"));
    wykonaj(QStringLiteral("INSERT INTO MASZYNY_CECHY (ID, NAZWA, FK_GMS) VALUES (601, 'Moc', 501)"));
    wykonaj(
        QStringLiteral("INSERT INTO MASZYNY_CECHY_WARTOSCI (ID, WARTOSC, FK_MCC, FK_MSZ) VALUES (701, 'x', 601, %1)")
            .arg(maszyna));
    // Declared before the table because a row keeps its c_str() pointer; the string must stay
    // alive and unchanged while the cases run.
    const std::string dlugiOpis(1000, 'o');
    const struct
    {
        int identyfikator;
        const char *tabela;
        const char *dodawanie;
        const char *edycja;
        // Order matters: the first pair is read back from KOD or NAZWA, and in a row with more
        // than one pair the last is read back from OPIS. A new row has to keep the description
        // last.
        std::vector<std::pair<const char *, const char *>> pola;       // editor name, typed text (column)
        std::vector<std::pair<const char *, const char *>> wartosci;   // preset values map
    } przypadki[] = {
        {IDX("MI_TMS"),
         "TYPY_MASZYN",
         " · NOWY TYP OBIEKTU · ",
         " · EDYCJA TYPU OBIEKTU · ",
         {{"edNazwa", "Prasa"}, {"meOpis", "Prasy hydrauliczne"}},
         {}},
        {IDX("MI_LMS"),
         "LOKALIZACJE_MASZYN",
         " · NOWA LOKALIZACJA· ",
         " · EDYCJA LOKALIZACJI · ",
         {{"edKod", "Magazyn B"}, {"meOpis", "Parter"}},
         {}},
        {IDX("MI_LNE"),
         "LINIE",
         " · NOWA LINIA PRODUKCYJNA· ",
         " · EDYCJA LINII PRODUKCYJNEJ · ",
         {{"edKod", "LP-7"}, {"edNazwa", "Linia pakowania"}, {"meOpis", "Zmiana I"}},
         {}},
        {IDX("MI_LNE"),
         "LINIE",
         " · NOWA LINIA PRODUKCYJNA· ",
         " · EDYCJA LINII PRODUKCYJNEJ · ",
         {{"edKod", "LP-8"}, {"meOpis", dlugiOpis.c_str()}},
         {}},   // the description the form allows
        {IDX("MI_MCC"),
         "MASZYNY_CECHY",
         " · NOWA CECHA · ",
         " · EDYCJA CECHY · ",
         {{"edNazwa", "Napięcie"}},
         {{"FK_GMS", "501"}}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tabela);
        TAppMapa wartosci;
        for (const auto &[k, v] : p.wartosci)
            wartosci[QLatin1String(k)] = QLatin1String(v);
        // The steps are queued before the form exists, because Dodaj returns only after the form
        // closes. They run in the order queued: title check, typing, confirmation.
        driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QString::fromUtf8(p.dodawanie)); });
        for (const auto &[nazwa, tekst] : p.pola)
            driver.then(wpisz(QLatin1String(nazwa), QString::fromUtf8(tekst)));
        driver.press(QStringLiteral("btZatwierdz"));
        const int id = logika(p.identyfikator).Dodaj(nullptr, &wartosci, nullptr);
        ASSERT_GT(id, 0);
        // No step may remain, since a leftover one would be played on the next form that opens.
        EXPECT_EQ(driver.pending(), 0);
        const QString tabela = QLatin1String(p.tabela);
        // The group is not typed into any editor in this case, so 501 in the row proves that the
        // preset map reached the saved record.
        if (p.identyfikator == IDX("MI_MCC")) {
            EXPECT_EQ(ile(QStringLiteral("SELECT FK_GMS FROM MASZYNY_CECHY WHERE ID = %1").arg(id)), 501);
        }
        // Locations and lines are identified by KOD, types and features by NAZWA; this has to
        // match the first editor listed in the case.
        const QString kolumna = p.identyfikator == IDX("MI_LMS") || p.identyfikator == IDX("MI_LNE")
            ? QStringLiteral("KOD")
            : QStringLiteral("NAZWA");
        EXPECT_EQ(wartosc(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(kolumna, tabela).arg(id)).toString(),
                  QString::fromUtf8(p.pola.front().second));
        // The feature case has a single editor and no description to compare. In the LP-7 case,
        // with three editors, the last pair is still meOpis.
        if (p.pola.size() > 1) {
            EXPECT_EQ(wartosc(QStringLiteral("SELECT OPIS FROM %1 WHERE ID = %2").arg(tabela).arg(id)).toString(),
                      QString::fromUtf8(p.pola.back().second));
        }

        // The edit form is opened on the record just added and cancelled, which Edytuj reports as
        // 0 rather than the record's key.
        driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QString::fromUtf8(p.edycja)); })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(logika(p.identyfikator).Edytuj(id, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }

    // A feature's value edited to an empty text is stored empty.
    driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA WARTOŚCI CECHY MASZYNY · ")); });
    driver.then(wpisz(QStringLiteral("edWartosc"), QString()));
    driver.press(QStringLiteral("btZatwierdz"));
    // A confirmed edit returns the key of the edited record, here 701.
    EXPECT_EQ(logika(IDX("MI_MCW")).Edytuj(701, nullptr, nullptr, nullptr), 701);
    // A NULL would also turn into an empty QString, so the query replaces it with '<null>'; an
    // empty result therefore means a stored empty text.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(WARTOSC, '<null>') FROM MASZYNY_CECHY_WARTOSCI WHERE ID = 701"))
                  .toString(),
              QString());
    EXPECT_EQ(driver.pending(), 0);
}

}   // namespace
