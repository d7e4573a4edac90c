// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of document kinds on the built-in kinds of the real DOKUMENTY table: the checks of a kind
// before it is saved, the texts of its codes, the key generator and cloning.

#include "DocTestSupport.h"
#include "uLogDkm.h"
#include "ufrDkmEdc.h"
#include "uvynTable.h"

using namespace doc_test;

namespace {

// Runs the logic object of document kinds, taken from the application's registry, against the
// built-in rows of DOKUMENTY. The checks before saving run on value maps in memory, while key
// generation, cloning and saving go through the database. For cloning, a fixture swaps the
// registered edit opener for a recorder, so that what the form would receive can be inspected
// without opening it. The last cases cover a signature taken between check and save, and the VAT
// registers the built-in kinds point to.
LogDkm &dkm()
{
    // The registry hands out a base pointer. A missing entry or one of another type gives null
    // here and ends the case with an exception, so callers can use the reference unchecked.
    auto *log = dynamic_cast<LogDkm *>(AppIF->Logs.Val(IDX("MI_DKM")));
    if (!log)
        throw std::runtime_error("no LogDkm");
    return *log;
}

// A new kind that passes every check; each case changes some of its values.
TAppMapa poprawny()
{
    // The format carries %G although numbering is not per warehouse, so a case can turn that flag
    // on alone and still pass. It has no %M or %D, so changing only NUMERACJA to "1" or "2" is
    // enough to fail.
    return {{"SYGNATURA", "XQ1"},
            {"NUMER_POCZATKOWY", "1"},
            {"FORMAT", "%S %N/%G/%R"},
            {"NUMERACJA", "0"},
            {"NUMERACJA_MAGAZYNOW_ODDZIELNA", "0"}};
}

// One row of the check's table: the values changed from poprawny(), the expected result (1 means
// accepted) and the column reported with a refusal.
struct Przypadek
{
    const char *opis;
    TAppMapa zmiany;
    int kod;
    const char *pole;
    // "0" stands for a kind not saved yet, so an existing row with the same signature is a clash.
    // PZ has key 1: its signature passes under "1" and is refused under "2".
    const char *klucz = "0";
};

TEST_F(Dokumenty, SprawdzeniePrzedZapisemWKolejnosci)
{
    // Rows with several faults pin the order of the checks: signature, then starting number, then
    // format. "default daily" lacks both month and day and reports the month. A period that is no
    // number shares the starting number's code but names NUMERACJA, so the code alone does not
    // tell the field.
    const Przypadek przypadki[] = {
        {"default yearly", {}, 1, ""},
        {"default yearly, per warehouse", {{"NUMERACJA_MAGAZYNOW_ODDZIELNA", "1"}}, 1, ""},
        {"default monthly", {{"NUMERACJA", "1"}}, LogDkm::iBRAK_MIESIACA, "FORMAT"},
        {"default daily", {{"NUMERACJA", "2"}}, LogDkm::iBRAK_MIESIACA, "FORMAT"},
        {"daily without a day", {{"NUMERACJA", "2"}, {"FORMAT", "%S %N/%M/%R"}}, LogDkm::iBRAK_DNIA, "FORMAT"},
        {"monthly, lower case", {{"NUMERACJA", "1"}, {"FORMAT", "%s %n/%m/%r"}}, 1, ""},
        {"daily, lower case", {{"NUMERACJA", "2"}, {"FORMAT", "%s %n/%d.%m.%r"}}, 1, ""},
        {"lower-case tokens", {{"FORMAT", "%s %n/%r"}}, 1, ""},
        {"no number", {{"FORMAT", "%S/%R"}}, LogDkm::iBRAK_NUMERU, "FORMAT"},
        {"no signature", {{"FORMAT", "%N/%R"}}, LogDkm::iBRAK_SYGNATURY, "FORMAT"},
        {"no year", {{"FORMAT", "%S %N"}}, LogDkm::iBRAK_ROKU, "FORMAT"},
        {"start 0 and a bad format",
         {{"NUMER_POCZATKOWY", "0"}, {"FORMAT", "abc"}},
         LogDkm::iNUMER_STARTOWY,
         "NUMER_POCZATKOWY"},
        {"start not a number", {{"NUMER_POCZATKOWY", "x"}}, LogDkm::iNUMER_STARTOWY, "NUMER_POCZATKOWY"},
        {"start empty", {{"NUMER_POCZATKOWY", ""}}, LogDkm::iNUMER_STARTOWY, "NUMER_POCZATKOWY"},
        {"start negative", {{"NUMER_POCZATKOWY", "-3"}}, LogDkm::iNUMER_STARTOWY, "NUMER_POCZATKOWY"},
        {"period not a number", {{"NUMERACJA", "1) OR (1=1"}}, LogDkm::iNUMER_STARTOWY, "NUMERACJA"},
        {"per warehouse without %G",
         {{"NUMERACJA_MAGAZYNOW_ODDZIELNA", "1"}, {"FORMAT", "%S %N/%R"}},
         LogDkm::iBRAK_MAGAZYNU,
         "FORMAT"},
        {"per warehouse lower-case %g", {{"NUMERACJA_MAGAZYNOW_ODDZIELNA", "1"}, {"FORMAT", "%S %N/%g/%R"}}, 1, ""},
        {"not per warehouse, empty flag", {{"NUMERACJA_MAGAZYNOW_ODDZIELNA", ""}, {"FORMAT", "%S %N/%R"}}, 1, ""},
        {"signature taken, all else wrong",
         {{"SYGNATURA", "PZ"}, {"NUMER_POCZATKOWY", "0"}, {"FORMAT", ""}},
         LogDkm::iSYGNATURA_ZAJETA,
         "SYGNATURA"},
        {"signature taken in another case", {{"SYGNATURA", "pz"}}, LogDkm::iSYGNATURA_ZAJETA, "SYGNATURA"},
        {"the kind under its own key", {{"SYGNATURA", "PZ"}}, 1, "", "1"},
        {"another kind's key", {{"SYGNATURA", "PZ"}}, LogDkm::iSYGNATURA_ZAJETA, "SYGNATURA", "2"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Created inside the loop so that each row counts its own messages from zero.
        MessageRecorder okno{MessageRecorder::Expecting};
        TAppMapa w = poprawny();
        for (const auto &[k, v] : p.zmiany)
            w[k] = v;
        QString pole;
        EXPECT_EQ(dkm().SprawdzPoprawnosc(QLatin1String(p.klucz), &w, pole, false, false), p.kod);
        // For an accepted row the field name is not compared; only silence is required.
        if (p.kod == 1) {
            EXPECT_EQ(okno.count(), 0);
            continue;
        }
        EXPECT_EQ(pole, QLatin1String(p.pole));
        // Exactly one message: the check stops at the first fault instead of listing them all.
        ASSERT_EQ(okno.count(), 1);
        EXPECT_EQ(okno.lastText(), dkm().ListaBledow(p.kod, QString()));
    }
}

TEST_F(Dokumenty, UsuwanieBezSprawdzen)
{
    // Each of these values would be refused on its own, and PZ belongs to key 1, not to the key 5
    // passed below. Only the last argument, true, lets them through.
    TAppMapa w{{"SYGNATURA", "PZ"}, {"NUMER_POCZATKOWY", "0"}, {"FORMAT", ""}};
    QString pole;
    EXPECT_EQ(dkm().SprawdzPoprawnosc(QStringLiteral("5"), &w, pole, false, true), 1);
    EXPECT_TRUE(pole.isEmpty());
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Dokumenty, TekstyKodow)
{
    // The codes are written as numbers, not as LogDkm constants, so renumbering a constant's text
    // shows up here.
    const std::pair<int, const char *> teksty[] = {
        {-10301, "Numer startowy powinien być liczbą dodatnią!"},
        {-10302, "Format numeru musi zawierać symbol roku ( %r lub %R )!"},
        {-10303, "Dla numeracji innej niż roczna wymagany jest w formacie numeru symbol miesiąca ( %m lub %M )!"},
        {-10304, "Dla numeracji dziennej wymagany jest w formacie numeru symbol dnia ( %d lub %D )!"},
        {-10305, "Format numeru musi zawierać symbol numeru dokumentu ( %n lub %N )!"},
        {-10306, "Format numeru musi zawierać symbol sygnatury dokumentu ( %s lub %S )!"},
        {-10307,
         "Jeżeli dokumenty mają być numerowane oddzielnie w każdym magazynie, w formacie musi znajdować się "
         "symbol sygnatury magazynu ( %g lub %G )!"},
        {-10308, "Pole sygnatura dokumentu musi mieć unikalną wartość!"},
    };
    for (const auto &[kod, tekst] : teksty)
        EXPECT_EQ(dkm().ListaBledow(kod, QStringLiteral("x")), QString::fromUtf8(tekst)) << kod;
    // The neighbours on both sides of the range have no text.
    EXPECT_TRUE(dkm().ListaBledow(-10300, QString()).isEmpty());
    EXPECT_TRUE(dkm().ListaBledow(-10309, QString()).isEmpty());
}

TEST_F(Dokumenty, KluczZGeneratoraRodzajow)
{
    // A step of 0 reads the generator without moving it, so the next key must be exactly one
    // higher: 57 here would give 58.
    const int przed = wartosc(QStringLiteral("SELECT GEN_ID(G_DKM_ID, 0) FROM RDB$DATABASE")).toInt();
    EXPECT_EQ(dkm().NewPKValue().toInt(), przed + 1);
}

// What the edit opener of the kinds was given.
struct Otwarcie
{
    int ile = 0;
    int indeks = 0;
    // Starts as the opposite of what cloning must pass, so a false seen later was really written
    // by the opener.
    bool edycja = true;
    QString id;
    TAppMapa wartosci;
};

class Klonowanie : public Dokumenty
{
protected:
    void SetUp() override
    {
        // The lambda captures the fixture, so it must not stay registered after the case; TearDown
        // puts the form's own opener back.
        AppIF->Edits.InsOvr(IDX("MI_DKM"),
                            [this](int n, bool edycja, const QString &id, TAppMapa *, TAppMapa *w, QWidget *) {
                                ++otwarcie.ile;
                                otwarcie.indeks = n;
                                otwarcie.edycja = edycja;
                                otwarcie.id = id;
                                // Copied, because the map is reached only through the caller's
                                // pointer and is examined after the call; null is recorded as an
                                // empty map.
                                otwarcie.wartosci = w ? *w : TAppMapa();
                                // Stands for the form's result, which Klonuj passes on to its
                                // caller.
                                return 1;
                            });
    }
    void TearDown() override { AppIF->Edits.InsOvr(IDX("MI_DKM"), &OtworzEdycje<TfrDkmEdc>); }

    int idRodzaju(const char *kod)
    {
        return wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kod))).toInt();
    }

    Otwarcie otwarcie;
};

TEST_F(Klonowanie, TylkoRodzajeHandloweNieAutomatyczne)
{
    for (const char *kod : {"PZ", "FZA", "PA"}) {
        SCOPED_TRACE(kod);
        TAppMapa w;
        EXPECT_EQ(dkm().Klonuj(idRodzaju(kod), nullptr, &w, nullptr), 0);
        // A refusal leaves the caller's map untouched.
        EXPECT_TRUE(w.empty());
    }
    // An unknown key is refused the same way, even with no map given.
    EXPECT_EQ(dkm().Klonuj(999999, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(otwarcie.ile, 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Klonowanie, RodzajHandlowyOtwieraFormularzBezKoduIKlucza)
{
    const int fa = idRodzaju("FA");
    TAppMapa w{{"NAZWA", "Faktura własna"}};
    EXPECT_EQ(dkm().Klonuj(fa, nullptr, &w, nullptr), 1);
    ASSERT_EQ(otwarcie.ile, 1);
    EXPECT_EQ(otwarcie.indeks, IDX("MI_DKM"));
    // The id is the source's, yet the form is opened for a new record, not for editing that one.
    EXPECT_FALSE(otwarcie.edycja);
    EXPECT_EQ(otwarcie.id, QString::number(fa));
    const TAppMapa &v = otwarcie.wartosci;
    EXPECT_EQ(v.count("ID"), 0u);
    EXPECT_EQ(v.count("SYSTEMOWY"), 0u);
    // KOD must be present and empty, not absent; at() below would throw on a missing key.
    ASSERT_EQ(v.count("KOD"), 1u);
    EXPECT_TRUE(v.at("KOD").isEmpty());
    EXPECT_EQ(v.at("NAZWA"), QStringLiteral("Faktura własna"));   // the caller's value wins
    EXPECT_EQ(v.at("SYGNATURA"), QStringLiteral("FA"));
    EXPECT_EQ(v.at("GRUPA"), QStringLiteral("1"));

    // Saved as the form saves it, with a signature of its own as the code: a new kind under a new key.
    TAppMapa nowy = v;
    // The clone still carries the signature FA, which the check would refuse under key "0", so it
    // needs one of its own.
    nowy["SYGNATURA"] = QStringLiteral("FAW");
    nowy["KOD"] = QStringLiteral("FAW");
    QString pole;
    const int klucz = dkm().Zapisz(false, QStringLiteral("0"), pole, &nowy, true, true);
    ASSERT_GT(klucz, 0) << pole.toStdString() << komunikaty.lastText().toStdString();
    EXPECT_NE(klucz, fa);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY WHERE ID = %1").arg(klucz)).toString(),
              QStringLiteral("FAW"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SYSTEMOWY FROM DOKUMENTY WHERE ID = %1").arg(klucz)).toInt(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM DOKUMENTY WHERE ID = %1").arg(klucz)).toString(),
              QStringLiteral("Faktura własna"));
}

TEST_F(Dokumenty, WypelnijValuesNadpisujeNaZyczenie)
{
    const int pz = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'")).toInt();
    TAppMapa w{{"NAZWA", "moja"}, {"ID", "77"}};
    // With true as the last argument the stored name replaces the caller's, unlike in cloning,
    // where the caller's name stays.
    EXPECT_EQ(dkm().WypelnijValues(pz, IDX("MI_DKM"), &w, true), 1);
    EXPECT_EQ(w.at("NAZWA"), QStringLiteral("Przyjęcie zewnętrzne"));
    EXPECT_EQ(w.count("ID"), 0u);
    EXPECT_EQ(w.count("SYSTEMOWY"), 0u);
    TAppMapa brak{{"ID", "1"}, {"SYSTEMOWY", "1"}, {"KOD", "X"}};
    // The result is 1 even for a key that does not exist, so it does not prove that a kind was
    // read. ID and SYSTEMOWY are removed all the same.
    EXPECT_EQ(dkm().WypelnijValues(999999, IDX("MI_DKM"), &brak, true), 1);
    EXPECT_EQ(brak, (TAppMapa{{"KOD", "X"}}));
}

}   // namespace

namespace {

// Two workstations save kinds with one signature: both pass the check, the unique key refuses the
// second, whose user reads the check's message; the first kind stays as it was saved.
TEST_F(Dokumenty, DrugaStacjaZTaSamaSygnaturaDostajeKomunikatSprawdzenia)
{
    // The code differs from the other station's ZQ1, so only the signature can collide.
    TAppMapa w{{"KOD", "ZQ2"},      {"SYGNATURA", "ZQ1"},      {"NAZWA", "druga"},
               {"FK_DKM_DGR", "1"}, {"NUMER_POCZATKOWY", "1"}, {"FORMAT", "%S %N/%G/%R"},
               {"NUMERACJA", "0"}};
    QString pole;
    // Must run before the insert below; afterwards the check itself would refuse and the unique
    // key would never be reached.
    ASSERT_EQ(dkm().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), 1);
    // Meanwhile the other workstation saves its kind with the signature.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, FK_DKM_DGR) "
                           "VALUES (NEXT VALUE FOR G_DKM_ID, 'ZQ1', 'ZQ1', 'pierwsza', 1)"));
    EXPECT_LE(dkm().Zapisz(false, QStringLiteral("0"), pole, &w, false, true), 0);
    ASSERT_GE(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), dkm().ListaBledow(LogDkm::iSYGNATURA_ZAJETA, QString()));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE SYGNATURA = 'ZQ1'")).toInt(), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM DOKUMENTY WHERE SYGNATURA = 'ZQ1'")).toString(),
              QStringLiteral("pierwsza"));
}

}   // namespace

namespace {

// The database brings a sales and a purchase register, which the built-in VAT kinds name by their
// direction; the table answers through its record.
TEST_F(Dokumenty, RejestryVatWbudowaneWedlugKierunku)
{
    TvynTable *rejestry = AppIF->Tables.Val(IDX("MI_RVT"));
    ASSERT_NE(rejestry, nullptr);
    EXPECT_EQ(rejestry->getName(), QStringLiteral("REJESTRY_VAT"));
    // Counts the whole table, so a case that adds a register has to remove it again.
    EXPECT_EQ(rejestry->RecordCount(QString()), 2);
    // The inner ORDER BY fixes the order in which LIST joins the rows.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KIERUNEK || ':' || KOD, ',') FROM (SELECT KIERUNEK, KOD FROM "
                                     "REJESTRY_VAT ORDER BY KIERUNEK)"))
                  .toString(),
              QStringLiteral("-1:Rejestr sprzedaży,1:Rejestr zakupów"));
    // The join skips kinds without a register, so zero mismatches could also mean that none is
    // assigned; the next query rules that out for five kinds.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY D JOIN REJESTRY_VAT R ON R.ID = D.FK_RVT "
                                     "WHERE R.KIERUNEK <> D.KIERUNEK"))
                  .toInt(),
              0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE KOD IN ('FA', 'FZ', 'KFA', 'KFZ', 'PA') "
                                     "AND FK_RVT IS NOT NULL"))
                  .toInt(),
              5);
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
