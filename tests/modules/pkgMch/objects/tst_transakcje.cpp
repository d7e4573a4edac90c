// SPDX-License-Identifier: GPL-3.0-or-later
// Lending documents and object groups, added in a transaction of their own: the rows written while
// the form is open (lending lines, group features) commit or vanish with it, as seen from a second
// connection. Their forms come with the registry's lists: scripted forms stand in for them.

#include "LogikaTestSupport.h"
#include "uvynTable.h"

namespace {

using namespace logika_test;

const int kDms = IDX("MI_DMS");
const int kDmp = IDX("MI_DMP");
const int kGms = IDX("MI_GMS");
const int kMcc = IDX("MI_MCC");

using Forma = std::function<int(int id, TAppMapa *params, TAppMapa *wartosci)>;

// The edit opener of the identifier runs the form function on the key it is opened with.
void formularz(int identyfikator, Forma forma)
{
    // Registering again replaces the earlier opener, which the loops below rely on. The function
    // is copied into the opener, but whatever it captures by reference must outlive the call that
    // opens the form. Its result stands for the form's: a key when saved, 0 when cancelled,
    // negative when refused.
    AppIF->Edits.InsOvr(identyfikator,
                        [forma](int, bool, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                            return forma(id.toInt(), params, wartosci);
                        });
}

// Keeps the scripted openers within one test. The document and group forms capture locals of the
// test body by reference, so they must not stay registered after it ends.
class Transakcje : public Logika
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the openers are added and removed while
        // its environment is in place.
        Logika::SetUp();
        // The line form saves the values map as the line.
        formularz(kDmp, [](int, TAppMapa *, TAppMapa *wartosci) {
            QString pole;
            // The save result is handed back unchanged, so a refusal such as -301 comes out of the
            // Dodaj call that opened the line form.
            return logika(kDmp).Zapisz(false, QStringLiteral("0"), pole, wartosci, true, true);
        });
    }
    void TearDown() override
    {
        AppIF->Edits.Del(kDmp);
        AppIF->Edits.Del(kDms);
        AppIF->Edits.Del(kGms);
        Logika::TearDown();
    }
};

// Runs the validation alone, without saving. Either person key is enough and both together are
// accepted too; an empty text, "0" and "_@NULL" all count as not given.
TEST_F(Transakcje, DokumentWymagaPracownikaLubKontrahenta)
{
    const struct
    {
        const char *pracownik;
        const char *kontrahent;
        int wynik;
    } przypadki[] = {
        {"", "", -301}, {"0", "_@NULL", -301}, {"", "1", 1}, {"1", "", 1}, {"1", "1", 1},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_DMS_PRC"), QLatin1String(p.pracownik)},
                   {QStringLiteral("FK_DMS_KNT"), QLatin1String(p.kontrahent)}};
        QString pole;
        EXPECT_EQ(logika(kDms).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik)
            << p.pracownik << '|' << p.kontrahent;
        if (p.wynik < 0) {
            // With both keys missing, the employee column is the one reported.
            EXPECT_EQ(pole, QStringLiteral("FK_DMS_PRC"));
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Proszę wskazać pracownika lub kontrahenta."));
        }
    }
}

// The blank document, then two lines while its form is open; cancelled: nothing stays; confirmed
// with a contractor only: the document and its lines.
TEST_F(Transakcje, DokumentWypozyczeniaZPozycjamiWJednejTransakcji)
{
    // No pick is queued for the kind list, so adding ends with 0 before a document form is needed;
    // none is registered yet.
    EXPECT_EQ(logika(kDms).Dodaj(nullptr, nullptr, nullptr), 0);   // no kind chosen
    const TAppMapa lista = ostatnieParametry(IDX("MI_DKM"));
    EXPECT_EQ(lista.at(QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · "));
    EXPECT_EQ(lista.at(QStringLiteral("GRUPA")), QStringLiteral("14"));
    EXPECT_EQ(lista.at(QStringLiteral("KOREKTA")), QStringLiteral("0"));

    const int a = obiekt(QStringLiteral("WYP-A"));
    const int b = obiekt(QStringLiteral("WYP-B"));
    // Taken once, before both passes: the cancelled pass must leave this number as it was, so the
    // confirmed one can expect exactly one more.
    const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY"));
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        // Carries the key out of the form function. It starts at 0 in each pass, so the later
        // check also proves that the form was opened.
        int dokument = 0;
        formularz(kDms, [&](int id, TAppMapa *, TAppMapa *) {
            dokument = id;
            TAppMapa pusty;
            // Read through the logic's own table, the blank row is found, while the count below,
            // made outside the transaction, does not see it.
            logika(kDms).Tabela()->SelectRecordPk(&pusty, QString::number(id), true);
            EXPECT_EQ(pusty[QStringLiteral("NOWY")], QStringLiteral("1"));
            EXPECT_EQ(pusty[QStringLiteral("KOD")], QString());
            EXPECT_EQ(pusty[QStringLiteral("FK_DKM")], QStringLiteral("14"));
            EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY WHERE ID = %1").arg(id)),
                      0);   // not committed
            for (const int maszyna : {a, b}) {
                TAppMapa linia{{QStringLiteral("FK_DMP_DMS"), QString::number(id)},
                               {QStringLiteral("FK_DMP_MSZ"), QString::number(maszyna)}};
                // Goes through the line form registered in SetUp, so the line is saved by the line
                // logic while the document is still uncommitted.
                EXPECT_GT(logika(kDmp).Dodaj(nullptr, &linia, nullptr), 0);
            }
            TAppMapa linia{{QStringLiteral("FK_DMP_DMS"), QString::number(id)},
                           {QStringLiteral("FK_DMP_MSZ"), QString::number(a)}};
            // The message is announced before the call that raises it.
            komunikaty.expect(QStringLiteral("Urządzenie jest już na dokumencie."));
            EXPECT_EQ(logika(kDmp).Dodaj(nullptr, &linia, nullptr), -301);   // sees the lines of the transaction
            // Returning 0 stands for the cancel button: the document and the two lines already
            // written have to disappear together.
            if (!zatwierdz)
                return 0;
            // Clears the blank mark and gives only a contractor, which satisfies the rule on
            // persons. "_@NULL" makes the save write a real NULL, as the IS NULL condition at the
            // end of the test confirms.
            TAppMapa dane{{QStringLiteral("KOD"), QStringLiteral("WYP/7")},
                          {QStringLiteral("NOWY"), QStringLiteral("0")},
                          {QStringLiteral("FK_DMS_KNT"), QStringLiteral("1")},
                          {QStringLiteral("FK_DMS_PRC"), QStringLiteral("_@NULL")}};
            QString pole;
            return logika(kDms).Zapisz(true, QString::number(id), pole, &dane, true, true);
        });
        // Queued in each pass, since each Dodaj asks for the kind again; 14 is the key found in
        // FK_DKM of the blank document.
        wybierz(IDX("MI_DKM"), {14, {}});
        const int wynik = logika(kDms).Dodaj(nullptr, nullptr, nullptr);
        ASSERT_GT(dokument, 0);
        EXPECT_EQ(wynik, zatwierdz ? dokument : 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY")), przed + (zatwierdz ? 1 : 0));
        // Two lines and not three: the refused duplicate left no row behind.
        EXPECT_EQ(
            ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_MASZYNY_POZYCJE WHERE FK_DMP_DMS = %1").arg(dokument)),
            zatwierdz ? 2 : 0);
        // Checked after both outcomes, because a line logic still tied to the finished transaction
        // would affect the calls that come later.
        EXPECT_EQ(logika(kDmp).Tabela()->getDbT(), AppDM->DbT);   // back on the main back-end
    }
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT KOD || '/' || NOWY FROM DOKUMENTY_MASZYNY WHERE FK_DMS_KNT = 1 AND FK_DMS_PRC IS NULL "
                    "AND KOD = 'WYP/7'"))
            .toString(),
        QStringLiteral("WYP/7/0"));
}

// Checks group names without saving. The key decides whose name is compared: "Sprężarki" passes
// under key 910, its own record, while a new record with key "0" is refused even in capitals,
// Polish letters included.
TEST_F(Transakcje, WalidacjaGrupy)
{
    wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA, OPIS) VALUES (910, 'Sprężarki', '')"));
    const struct
    {
        const char *pk;
        const char *nazwa;
        int wynik;
        const char *tekst;
    } przypadki[] = {
        {"0", "SPRĘŻARKI", -302, "Grupa o takiej nazwie już istnieje."},
        {"0", "", -303, "Nazwa grupy nie może być pusta."},
        {"910", "Sprężarki", 1, ""},
        {"0", "Pompy", 1, ""},
    };
    for (const auto &p : przypadki) {
        // Needed for the accepted rows, which expect an empty last text; a message left by the
        // previous row would fail them.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("NAZWA"), QString::fromUtf8(p.nazwa)}};
        QString pole;
        EXPECT_EQ(logika(kGms).SprawdzPoprawnosc(QLatin1String(p.pk), &w, pole, false, false), p.wynik) << p.nazwa;
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.tekst));
    }
}

// A group added with a feature entered in its form: cancelled, neither stays; confirmed, both.
// A clone of a group opens with its name, which is refused unchanged.
TEST_F(Transakcje, GrupaZCechamiIKlon)
{
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        int grupa = 0;
        formularz(kGms, [&](int id, TAppMapa *params, TAppMapa *) {
            grupa = id;
            EXPECT_EQ(AppLog::vynValue(params, QStringLiteral("NOWY")), QStringLiteral("1"));
            TAppMapa cecha{{QStringLiteral("NAZWA"), QStringLiteral("Ciśnienie")},
                           {QStringLiteral("FK_GMS"), QString::number(id)}};
            QString pole;
            // The feature refers to a group that is not committed yet, so its logic has to write
            // in the same transaction as the group.
            EXPECT_GT(logika(kMcc).Zapisz(false, QStringLiteral("0"), pole, &cecha, true, true), 0);
            if (!zatwierdz)
                return 0;
            TAppMapa dane{{QStringLiteral("NAZWA"), QStringLiteral("Kompresory")}};
            return logika(kGms).Zapisz(true, QString::number(id), pole, &dane, true, true);
        });
        const int wynik = logika(kGms).Dodaj(nullptr, nullptr, nullptr);
        ASSERT_GT(grupa, 0);
        EXPECT_EQ(wynik, zatwierdz ? grupa : 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM GRUPY_MASZYN WHERE ID = %1").arg(grupa)), zatwierdz ? 1 : 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CECHY WHERE FK_GMS = %1").arg(grupa)),
                  zatwierdz ? 1 : 0);
    }

    // Depends on the confirming pass having run last: it left the one committed group of this
    // name. The helper returns the first column as a number, so it serves to fetch a key as well
    // as a count.
    const int zrodlo = ile(QStringLiteral("SELECT ID FROM GRUPY_MASZYN WHERE NAZWA = 'Kompresory'"));
    formularz(kGms, [&](int id, TAppMapa *, TAppMapa *) {
        TAppMapa kopia;
        // The copy already has a row under its own key when the form opens, and it is read inside
        // the transaction.
        logika(kGms).Tabela()->SelectRecordPk(&kopia, QString::number(id), true);
        EXPECT_EQ(kopia[QStringLiteral("NAZWA")], QStringLiteral("Kompresory"));
        TAppMapa dane{{QStringLiteral("NAZWA"), kopia[QStringLiteral("NAZWA")]}};
        QString pole;
        // The clash is with the source group, since a record's own name does not count against it.
        // Saving the clone therefore requires a different name.
        EXPECT_EQ(logika(kGms).Zapisz(true, QString::number(id), pole, &dane, true, true), -302);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Grupa o takiej nazwie już istnieje."));
        return 0;   // the user gives up
    });
    EXPECT_EQ(logika(kGms).Klonuj(zrodlo, nullptr, nullptr, nullptr), 0);
    // One row remains, the source; the copy went away when the form returned 0.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM GRUPY_MASZYN WHERE NAZWA = 'Kompresory'")), 1);
}

}   // namespace
