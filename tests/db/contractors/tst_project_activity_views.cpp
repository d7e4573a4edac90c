// SPDX-License-Identifier: GPL-3.0-or-later
// The activity lists: all activities, those of a contact person and those of a project, with the
// contact person, contractor, project, user and the next contact joined; rows whose optional
// references are empty keep their empty columns.

#include "CrmDbSupport.h"

using namespace sysdict;

// Two contractors with contact persons, a user, a project and a calendar entry are stored first,
// then three activities that refer to them. The activities are read back through the three views,
// each row joined into one string so that a single comparison covers its joined columns. All the
// checks share these rows, so order matters: the calendar entry is deleted last, because the cases
// before it still expect its date.
TEST(ActivityViews, JoinsAndEmptyReferences)
{
    DictionarySession s;
    const QString knt = crmdb::contractor(s, QStringLiteral("AKT-KNT"), QStringLiteral("Firma Aktywna"));
    const QString other = crmdb::contractor(s, QStringLiteral("AKT-INNY"));
    const QString anna =
        crmdb::person(s, knt, QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("Prezes"));
    // Without a first name and a position this person shows the empty side of the join: the name
    // comes out as " Kowalski", with the separating space kept, and the position as "-".
    const QString jan = crmdb::person(s, knt, QStringLiteral("Kowalski"));
    const QString stranger = crmdb::person(s, other, QStringLiteral("Obcy"));
    const QString user = s.addUser(QStringLiteral("akt-widoki"), {{"NAZWA", "Ewa Handlowa"}});
    const QString prj = crmdb::project(s, QStringLiteral("AKT-PRJ"), QStringLiteral("Wdrożenie"));
    const QString next = crmdb::entry(s, QStringLiteral("DATA_ROZPOCZECIA, DATA_ZAKONCZENIA"),
                                      QStringLiteral("'2024-06-10 09:00:00', '2024-06-10 10:00:00'"));

    // Returns the key taken before the insert, so the checks can ask for this very row. An empty
    // project or next contact becomes the bare word NULL in the SQL; left empty it would break the
    // VALUES list.
    const auto activity = [&](const QString &person, const char *kind, const QString &project, int direction,
                              const QString &nextContact) {
        const QString id = key(s, "G_AKT_ID");
        // The five-string arg fills %1 to %5 in one pass; each chained arg then takes the lowest
        // number left, the direction %6 and the next contact %7.
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO AKTYWNOSC (ID, FK_OKN, RODZAJ_KONTAKTU, FK_UZT, FK_PRJ, KOSZT, "
                                 "DATA_KONTAKTU, CZAS_KONTAKTU, KIERUNEK, SZANSE_SPRZEDAZY, FK_AKT_KLN) "
                                 "VALUES (%1, %2, '%3', %4, %5, 12.5, '2024-06-03', '14:30:00', %6, 40, %7)")
                      .arg(id, person, QLatin1String(kind), user, project.isEmpty() ? QStringLiteral("NULL") : project)
                      .arg(direction)
                      .arg(nextContact.isEmpty() ? QStringLiteral("NULL") : nextContact)))
            << s.lastRefusal().toStdString();
        return id;
    };
    const QString withProject = activity(anna, "spotkanie", prj, 1, next);
    const QString withoutProject = activity(jan, "telefon", QString(), -1, QString());
    // The key is not kept: this row only has to be absent from the list filtered by the first
    // contractor further down.
    activity(stranger, "email", QString(), -1, QString());

    // An id the view does not hold gives an empty string, which is what the last case expects.
    const auto row = [&](const char *view, const char *columns, const QString &id) {
        return s.value(
            QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(QLatin1String(columns), QLatin1String(view), id));
    };
    struct Case
    {
        const char *name;
        const char *view;
        const char *columns;
        QString id;
        QString expected;   // "" for no row
    };
    // In SQL one NULL operand makes the whole || chain NULL, so the optional columns are wrapped
    // in COALESCE. The cost is compared as a whole number: 12.5 * 10 gives 125, whatever number of
    // decimals the column prints.
    const char *all = "RODZAJ_KONTAKTU || '|' || OKN_IMIE_NAZWISKO || '|' || COALESCE(OKN_STANOWISKO, '-') || '|' || "
                      "KNT_KOD || '|' || KNT_NAZWA || '|' || COALESCE(PRJ_KOD, '-') || '|' || COALESCE(PRJ_NAZWA, '-') "
                      "|| '|' || KIERUNEK || '|' || UZT_KOD || '|' || UZT_NAZWA || '|' || "
                      "CAST(AKT_SZANSE_SPRZEDAZY AS INTEGER) || '|' || COALESCE(AKT_NASTEPNY_KONTAKT, '-') || '|' || "
                      "CAST(KOSZT * 10 AS INTEGER) || '|' || DATA_KONTAKTU || '|' || CZAS_KONTAKTU";
    const char *ofPerson =
        "RODZAJ_KONTAKTU || '|' || COALESCE(PRJ_KOD, '-') || '|' || COALESCE(PRJ_NAZWA, '-') || '|' || "
        "COALESCE(AKT_NASTEPNY_KONTAKT, '-')";
    const char *ofProject = "OKN_IMIE_NAZWISKO || '|' || KNT_KOD || '|' || KNT_NAZWA || '|' || FK_PRJ || '|' || "
                            "COALESCE(AKT_NASTEPNY_KONTAKT, '-')";
    // The next contact is shown by its start day alone: the entry from 2024-06-10 09:00 reads
    // "2024-06-10". The time of the contact comes back with fractions, 14:30:00 as
    // "14:30:00.0000".
    const Case cases[] = {
        {"with a project and a next contact", "V_AKTYWNOSC", all, withProject,
         "spotkanie|Anna Nowak|Prezes|AKT-KNT|Firma Aktywna|AKT-PRJ|Wdrożenie|1|akt-widoki|Ewa Handlowa|40|2024-06-10|"
         "125|2024-06-03|14:30:00.0000"},
        {"without a project and a next contact", "V_AKTYWNOSC", all, withoutProject,
         "telefon| Kowalski|-|AKT-KNT|Firma Aktywna|-|-|-1|akt-widoki|Ewa Handlowa|40|-|125|2024-06-03|14:30:00.0000"},
        {"the contact person's list, with a project", "V_AKTYWNOSCI_2_OSOBY_KONTAKTOWE", ofPerson, withProject,
         "spotkanie|AKT-PRJ|Wdrożenie|2024-06-10"},
        {"the contact person's list, without", "V_AKTYWNOSCI_2_OSOBY_KONTAKTOWE", ofPerson, withoutProject,
         "telefon|-|-|-"},
        {"the project's list", "V_AKTYWNOSCI_2_PROJEKTY", ofProject, withProject,
         QStringLiteral("Anna Nowak|AKT-KNT|Firma Aktywna|%1|2024-06-10").arg(prj)},
        {"no project, no row of the project's list", "V_AKTYWNOSCI_2_PROJEKTY", "ID", withoutProject, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(row(c.view, c.columns, c.id), c.expected) << c.name;

    // The table reads the direction as the view does.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KIERUNEK, ' ') FROM (SELECT KIERUNEK FROM AKTYWNOSC WHERE ID IN "
                                     "(%1, %2) ORDER BY ID)")
                          .arg(withProject, withoutProject)),
              QStringLiteral("1 -1"));
    // The contractor's tab: every activity of its contact persons, none of another contractor's.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(RODZAJ_KONTAKTU, ' ') FROM (SELECT RODZAJ_KONTAKTU FROM V_AKTYWNOSC "
                                     "WHERE FK_KNT = %1 ORDER BY ID)")
                          .arg(knt)),
              QStringLiteral("spotkanie telefon"));
    // The next contact's entry removed: the activity stays without it.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM KALENDARZ WHERE ID = ") + next)) << s.lastRefusal().toStdString();
    // The "-" tells two outcomes apart: a row whose next contact is now NULL gives "-", while an
    // activity deleted along with the entry would give an empty string.
    EXPECT_EQ(row("V_AKTYWNOSC", "COALESCE(AKT_NASTEPNY_KONTAKT, '-')", withProject), QStringLiteral("-"));
}
