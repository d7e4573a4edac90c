// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe logic: which products and technologies a new recipe may have, the validation of a
// recipe, the transaction around the form (its own, or the caller's with the row deleted when the
// form is cancelled), the copy's technology choice, the hooks; rows read back from a second
// connection.

#include "BomTestSupport.h"
#include "uLogRcp.h"
#include "uvynTable.h"

using namespace bom_test;

namespace {

// Column names used both as keys of the value maps handed to the logic and as keys of the
// parameters that name a master.
const QString kFkPrd = QStringLiteral("FK_PRD");
const QString kFkTpr = QStringLiteral("FK_TPR");

// The logic under test. Its table follows the transaction in force, while the SQL helpers read
// from a second connection, and the tests compare the two views to tell uncommitted rows from
// committed ones.
LogRcp &rcp()
{
    return logika<LogRcp>("MI_RCP");
}

// Counts committed recipes only, because the query runs outside the logic's transaction.
int recepturProduktu(const QString &prd)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE FK_PRD = %1").arg(prd));
}

// Compared before and after an operation: an unchanged highest key means that no new recipe was
// committed.
int maksRecepturyId()
{
    return liczba(QStringLiteral("SELECT MAX(ID) FROM RECEPTURY"));
}

// Each row of the recipe's own tables that the form's pages write (components, waste), added on
// the program's connection, inside the transaction the recipe's records are on.
void dodajSkladnik(const QString &rcpId)
{
    // Taken from the program's own tables rather than written by SQL, so the row shares the fate
    // of the recipe's transaction. An ASSERT here ends only this helper, not the test that called
    // it.
    TvynTable *src = AppIF->Tables.Val(IDX("MI_SRC"));
    ASSERT_NE(src, nullptr);
    TvynRecord w{{QStringLiteral("ID"), nastepny("G_SRC_ID")},
                 {QStringLiteral("FK_RCP"), rcpId},
                 {QStringLiteral("ILOSC"), QStringLiteral("2")}};
    QString pole;
    // The insert must report success, otherwise a later count of 0 would prove nothing about the
    // rollback.
    ASSERT_GT(src->Insert(&w, pole, false, false), 0) << pole.toStdString();
}

// The form confirmed as the recipe form does: the code and quantity given, NOWY 0, saved with
// validation; its result.
int zatwierdz(const QString &id, const QString &kod, const QString &prd = QString())
{
    // With no product given, FK_PRD is sent as the marker _@NULL instead of being left out, so the
    // column is explicitly cleared.
    TAppMapa w{{QStringLiteral("KOD"), kod},
               {QStringLiteral("ILOSC_PRODUKTU"), QStringLiteral("1")},
               {QStringLiteral("NOWY"), QStringLiteral("0")},
               {kFkPrd, prd.isEmpty() ? QStringLiteral("_@NULL") : prd}};
    QString pole;
    // The callers return this as the result of the form: above 0 counts as confirmed, so a refused
    // save would also make Dodaj, Edytuj or Klonuj report failure.
    return rcp().Zapisz(true, id, pole, &w, true, true);
}

// ---- Dodaj: the product's and the technology's checks ----

struct Odmowa
{
    // A label for the failure output, the expected result and the exact text of the message;
    // shared by the refusals of Dodaj and those of assigning a product.
    const char *nazwa;
    int kod;
    const char *tekst;
};

// A refusal must come before anything is shown or stored: no form, no list of technologies, no new
// recipe and exactly one message.
TEST_F(Bom, DodajOdmawiaZanimCokolwiekZapisze)
{
    const QString g = grupa(QStringLiteral("RCP-G-ODM"));
    // An ordinary product that could have a recipe itself; it serves as the base of the variant
    // below.
    const QString bazowy = produkt(QStringLiteral("RCP-BAZ"), g);
    const QString gBez = grupa(QStringLiteral("RCP-G-BEZTPR"));
    const QString gPusta = grupa(QStringLiteral("RCP-G-PUSTA"));
    // The only technology of its group, so it would be taken without asking, and having no stages
    // it leads to -307.
    technologia(QStringLiteral("TPR-PUSTA"), gPusta, 0);
    struct Przypadek
    {
        Odmowa o;
        QString prd;
    };
    // The first two depend on the product itself, the last two on its group. In the third the text
    // carries the code of the group, so it is also checked that the right group was looked up.
    const Przypadek przypadki[] = {
        {{"niekoncowy", -301, "Recepturę można utworzyć tylko dla produktów."},
         produkt(QStringLiteral("RCP-NK"), g, 0)},
        {{"wariant", -302, "Recepturę należy utworzyć dla produktu bazowego."},
         produkt(QStringLiteral("RCP-WAR"), g, 1, bazowy)},
        {{"grupa bez technologii", -303,
          "Nie można utworzyć receptury, ponieważ nie zdefiniowano technologii produkcji. Produkt należy do grupy "
          "RCP-G-BEZTPR, a ta grupa nie ma technologii."},
         produkt(QStringLiteral("RCP-BT"), gBez)},
        {{"technologia bez etapów", -307,
          "Niepoprawnie zdefiniowana technologia produkcyjna - brak operacji technologicznych."},
         produkt(QStringLiteral("RCP-PT"), gPusta)},
    };
    FormularzZastepczy form;
    ListaZastepcza technologie("MI_TPR");
    for (const Przypadek &p : przypadki) {
        MessageRecorder m{MessageRecorder::Expecting};
        // Read in each pass, so every case is compared with the state just before its own call.
        const int przed = maksRecepturyId();
        TAppMapa params, w{{kFkPrd, p.prd}};
        EXPECT_EQ(rcp().Dodaj(&params, &w, nullptr), p.o.kod) << p.o.nazwa;
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8(p.o.tekst)}) << p.o.nazwa;
        EXPECT_EQ(maksRecepturyId(), przed) << p.o.nazwa;
    }
    EXPECT_TRUE(form.otwarcia.empty());
    EXPECT_TRUE(technologie.wywolania.empty());
}

TEST_F(Bom, JednaTechnologiaBezListyDwieZListaGrupy)
{
    const QString g1 = grupa(QStringLiteral("RCP-G-1T"));
    const QString t1 = technologia(QStringLiteral("TPR-1T"), g1, 2);
    const QString p1 = produkt(QStringLiteral("RCP-1T"), g1);
    FormularzZastepczy form;
    ListaZastepcza technologie("MI_TPR");
    TAppMapa params, w{{kFkPrd, p1}};
    EXPECT_EQ(rcp().Dodaj(&params, &w, nullptr), 0);   // the form cancelled
    EXPECT_TRUE(technologie.wywolania.empty());
    ASSERT_EQ(form.otwarcia.size(), 1u);
    // The row is inserted before the form opens, so even a new recipe is opened for editing, under
    // a real key.
    EXPECT_TRUE(form.otwarcia[0].edycja);
    EXPECT_GT(form.otwarcia[0].id.toInt(), 0);
    // The cancelled form leaves no recipe behind, although a row existed while it was open.
    EXPECT_EQ(recepturProduktu(p1), 0);

    // Two technologies: the group's list, not editable, in choose mode; cancelled → 0, nothing.
    const QString g2 = grupa(QStringLiteral("RCP-G-2T"));
    technologia(QStringLiteral("TPR-2A"), g2, 1);
    const QString t2b = technologia(QStringLiteral("TPR-2B"), g2, 1);
    const QString p2 = produkt(QStringLiteral("RCP-2T"), g2);
    TAppMapa w2{{kFkPrd, p2}};
    EXPECT_EQ(rcp().Dodaj(&params, &w2, nullptr), 0);
    // Exactly one call in total: the first product did not bring up the list, the second did.
    ASSERT_EQ(technologie.wywolania.size(), 1u);
    const auto &wyw = technologie.wywolania[0];
    EXPECT_TRUE(wyw.wybierz);
    // The whole map is compared, so an extra or a missing parameter fails the test as well as a
    // wrong one.
    EXPECT_EQ(wyw.params,
              (TAppMapa{{"_@FK_FIELD", "FK_GPR"},
                        {"_@FK_VALUE", g2},
                        {"_@DISABLE_EDITING", "1"},
                        {"_@TITLE", QStringLiteral(" · WYBIERZ TECHNOLOGIĘ PRODUKCJI · ")}}));
    // Still the one from the first product: giving up the choice ends the operation before any
    // form.
    EXPECT_EQ(form.otwarcia.size(), 1u);
    // The chosen one: the empty row carries it.
    technologie.wynik = t2b.toInt();
    // Read through the logic's own table, because the row is not committed yet and the test's
    // connection could not see it.
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        EXPECT_EQ(rcp().Tabela()->RecordCount(
                      QStringLiteral(" WHERE ID = %1 AND FK_TPR = %2 AND FK_PRD = %3").arg(id, t2b, p2)),
                  1);
        return 0;
    };
    EXPECT_EQ(rcp().Dodaj(&params, &w2, nullptr), 0);
    EXPECT_EQ(form.otwarcia.size(), 2u);
    // The chosen technology went into a row that was dropped again when the form returned 0.
    EXPECT_EQ(recepturProduktu(p2), 0);
    (void)t1;
}

// The last argument marks the technology as an assembly, for which having no stages is allowed;
// the same lack of stages gives -307 otherwise.
TEST_F(Bom, TechnologiaKompletacjiBezEtapowOtwieraFormularz)
{
    const QString g = grupa(QStringLiteral("RCP-G-KMP"));
    const QString t = technologia(QStringLiteral("TPR-KMP"), g, 0, 1);
    FormularzZastepczy form;
    TAppMapa params{{kFkTpr, t}}, w;
    EXPECT_EQ(rcp().Dodaj(&params, &w, nullptr), 0);
    EXPECT_EQ(form.otwarcia.size(), 1u);
    EXPECT_EQ(komunikaty.count(), 0);
    // A technology that cannot be read counts as one that is not an assembly: no stages, refused.
    TAppMapa brak{{kFkTpr, QStringLiteral("999999")}};
    // Announced before the call that causes it, so the fixture's recorder takes the message as an
    // expected one.
    komunikaty.expect(
        QStringLiteral("Niepoprawnie zdefiniowana technologia produkcyjna - brak operacji technologicznych."));
    EXPECT_EQ(rcp().Dodaj(&brak, &w, nullptr), -307);
    // The refused technology opened nothing; the count is that of the assembly alone.
    EXPECT_EQ(form.otwarcia.size(), 1u);
}

// ---- validation ----

TEST_F(Bom, WalidacjaIlosciSkladnikowIKodu)
{
    // Two recipes of the second product are checked against codes already taken, one by a recipe
    // with a product and one by a recipe without.
    const QString g = grupa(QStringLiteral("RCP-G-WAL"));
    const QString t = technologia(QStringLiteral("TPR-WAL"), g, 1);
    const QString pa = produkt(QStringLiteral("RCP-WAL-A"), g), pb = produkt(QStringLiteral("RCP-WAL-B"), g);
    receptura(QStringLiteral("KOD-A"), t, pa);
    receptura(QStringLiteral("KOD-BEZ"), t);
    const QString zSkladnikiem = receptura(QStringLiteral("KOD-NOWA"), t, pb);
    // The last argument sets the number of components; 0 gives the recipe that must fail for
    // lacking one.
    const QString bezSkladnika = receptura(QStringLiteral("KOD-PUSTA"), t, pb, 0);
    struct Przypadek
    {
        const char *nazwa;
        QString pk, prd, kod, ilosc;
        int wynik;
        // The field the validation should point at; empty when it names none, as for a missing
        // component.
        const char *pole;
        const char *tekst;
    };
    // The quantity is checked first: 0 on a recipe without components gives -304, not -305. A code
    // has to be unique among the recipes of one product, and those without a product form a set of
    // their own. So KOD-A is refused for product A, but accepted for product B and for no product.
    const Przypadek przypadki[] = {
        {"ilość 0 przed składnikami", bezSkladnika, pb, "X1", "0", -304, "ILOSC_PRODUKTU",
         "Wartość w polu 'Receptura dla ilości' musi być większa od zera."},
        {"ilość ujemna", zSkladnikiem, pb, "X2", "-1", -304, "ILOSC_PRODUKTU",
         "Wartość w polu 'Receptura dla ilości' musi być większa od zera."},
        {"bez składnika", bezSkladnika, pb, "X3", "1", -305, "",
         "Receptura musi posiadać przynajmniej jeden składnik."},
        {"kod innej receptury produktu", zSkladnikiem, pa, "KOD-A", "1", -306, "KOD",
         "Pole 'Kod receptury' powinno mieć unikalną wartość."},
        {"ten sam kod, inny produkt", zSkladnikiem, pb, "KOD-A", "1", 1, "", nullptr},
        {"kod receptury bez produktu, z produktem", zSkladnikiem, pb, "KOD-BEZ", "1", 1, "", nullptr},
        {"kod receptury produktu, bez produktu", zSkladnikiem, "_@NULL", "KOD-A", "1", 1, "", nullptr},
        {"kod innej receptury bez produktu", zSkladnikiem, "_@NULL", "KOD-BEZ", "1", -306, "KOD",
         "Pole 'Kod receptury' powinno mieć unikalną wartość."},
    };
    for (const Przypadek &p : przypadki) {
        MessageRecorder m{MessageRecorder::Expecting};
        // The entered values count, not the stored row: the checked recipe belongs to product B,
        // yet with FK_PRD of product A its code collides.
        TAppMapa w{{"KOD", p.kod}, {"ILOSC_PRODUKTU", p.ilosc}, {"FK_PRD", p.prd}};
        // Starts empty, so an empty name after the call means that the validation did not set one.
        QString pole;
        EXPECT_EQ(rcp().SprawdzPoprawnosc(p.pk, &w, pole, true, false), p.wynik) << p.nazwa;
        EXPECT_EQ(pole, QLatin1String(p.pole)) << p.nazwa;
        EXPECT_EQ(m.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList()) << p.nazwa;
    }
    // A deletion is never refused.
    TAppMapa w;
    QString pole;
    // The same recipe without components that is refused above passes once the deletion flag is
    // set.
    EXPECT_EQ(rcp().SprawdzPoprawnosc(bezSkladnika, &w, pole, false, true), 1);
}

// ---- transactions ----

TEST_F(Bom, DodajWeWlasnejTransakcji)
{
    // No transaction is given by the caller, so Dodaj opens one, and the result of the form
    // decides between rolling it back and committing.
    const QString g = grupa(QStringLiteral("RCP-G-TR"));
    technologia(QStringLiteral("TPR-TR"), g, 2);
    const QString p = produkt(QStringLiteral("RCP-TR"), g);
    FormularzZastepczy form;
    // Cancelled after a component was added on its page: nothing of the recipe remains.
    QString nowa;
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        nowa = id;
        dodajSkladnik(id);
        // Seen from outside, the recipe does not exist yet, although the callback has just added a
        // component to it.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE ID = %1").arg(id)), 0);
        return 0;
    };
    TAppMapa params, w{{kFkPrd, p}};
    EXPECT_EQ(rcp().Dodaj(&params, &w, nullptr), 0);
    // Proves that the form was reached; with an empty key the queries below would not be valid.
    ASSERT_FALSE(nowa.isEmpty());
    // Each text holds a table and its key column and is completed to a condition such as RECEPTURY
    // WHERE ID = 12. The rows made for the recipe in the other tables must vanish together with
    // it.
    for (const char *tabela : {"RECEPTURY WHERE ID", "SKLADNIKI_RECEPTURY WHERE FK_RCP", "NORMY_CZASOWE WHERE FK_RCP",
                               "ODPADY WHERE FK_ODP_RCP"})
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM %1 = %2").arg(QLatin1String(tabela), nowa)), 0) << tabela;
    // Confirmed: committed with its component, NOWY 0.
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        nowa = id;
        dodajSkladnik(id);
        // A positive result from the save makes Dodaj commit the recipe and the component
        // together.
        return zatwierdz(id, QStringLiteral("TR-1"), p);
    };
    EXPECT_GT(rcp().Dodaj(&params, &w, nullptr), 0);
    // NOWY reads 0, so the committed recipe no longer counts as new.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT KOD || '/' || NOWY || '/' || FK_PRD FROM RECEPTURY WHERE ID = %1").arg(nowa)),
        QStringLiteral("TR-1/0/") + p);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(nowa)), 1);
    // The records are back on the default back-end: a later save commits at once.
    EXPECT_EQ(rcp().Tabela()->getDbT(), AppDM->DbT);
}

// Here the transaction belongs to the caller and holds other work. Rolling it back would lose that
// work, so the abandoned recipe has to be deleted row by row instead.
TEST_F(Bom, DodajWTransakcjiWywolujacegoUsuwaNiezatwierdzony)
{
    const QString g = grupa(QStringLiteral("RCP-G-BT"));
    const QString t = technologia(QStringLiteral("TPR-BT"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-BT2"), g);
    FormularzZastepczy form;
    auto *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
    // Starts the transaction and moves the logic's records onto this back-end; the checks after
    // Dodaj confirm that they are still there.
    ASSERT_GT(rcp().Transakcja(true, false, dbt), 0);
    // The caller's other work in its transaction.
    TAppMapa inna{{kFkTpr, t}, {"KOD", "BT-INNA"}};
    // Inserted in the caller's transaction, and later the evidence that cancelling the form did
    // not undo what came before.
    const int innaId = rcp().WstawPustyRekord(nullptr, &inna);
    ASSERT_GT(innaId, 0);
    QString nowa;
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        nowa = id;
        return 0;
    };
    // BRAK_TRANSAKCJI "1" tells Dodaj to work in the transaction already open and to neither
    // commit nor roll it back.
    TAppMapa params{{"BRAK_TRANSAKCJI", "1"}}, w{{kFkPrd, p}};
    EXPECT_EQ(rcp().Dodaj(&params, &w, nullptr), 0);
    EXPECT_EQ(rcp().Tabela()->getDbT(), dbt);   // still the caller's
    // Asked inside the transaction, before the commit: the row is already gone there, so it was
    // deleted and not merely hidden from other connections.
    EXPECT_EQ(rcp().Tabela()->RecordCount(QStringLiteral(" WHERE ID = %1").arg(nowa)), 0);
    // Commits the caller's transaction, which has to end before its back-end is deleted on the
    // following line.
    ASSERT_GT(rcp().Transakcja(false, true, dbt), 0);
    AppDM->DeleteDbT(dbt);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE ID = %1").arg(nowa)), 0);
    // The caller's row survived, which a rollback inside Dodaj would have prevented.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM RECEPTURY WHERE ID = %1").arg(innaId)), QStringLiteral("BT-INNA"));
}

// Edytuj wraps the form in its own transaction, so that rows added on the form's pages are kept or
// dropped together with the recipe's fields.
TEST_F(Bom, EdytujZatwierdzaAnulowanyWycofuje)
{
    const QString g = grupa(QStringLiteral("RCP-G-ED"));
    const QString t = technologia(QStringLiteral("TPR-ED"), g, 1);
    const QString r = receptura(QStringLiteral("ED-1"), t);
    FormularzZastepczy form;
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        dodajSkladnik(id);
        return 0;
    };
    TAppMapa params, w;
    EXPECT_EQ(rcp().Edytuj(r.toInt(), &params, &w, nullptr), 0);
    // The single component is the one the recipe was created with; the one added in the cancelled
    // form was rolled back.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(r)), 1);
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        dodajSkladnik(id);
        // No product is passed, so the recipe is saved with FK_PRD cleared, as it was before.
        return zatwierdz(id, QStringLiteral("ED-2"));
    };
    EXPECT_GT(rcp().Edytuj(r.toInt(), &params, &w, nullptr), 0);
    // The original component and the one from the confirmed form: 1 + 1 = 2. The one from the
    // cancelled form is still missing.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(r)), 2);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM RECEPTURY WHERE ID = %1").arg(r)), QStringLiteral("ED-2"));
}

// ---- rights ----

TEST_F(Bom, BezPrawaRecepturNicSieNieOtwiera)
{
    // The data is prepared first and the right withdrawn afterwards, so only the commands of the
    // logic run without it.
    const QString g = grupa(QStringLiteral("RCP-G-PR"));
    const QString t = technologia(QStringLiteral("TPR-PR"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-PR"), g);
    const QString r = receptura(QStringLiteral("PR-1"), t, p);
    prawa(prawaBezReceptur());
    FormularzZastepczy form;
    ListaZastepcza technologie("MI_TPR");
    ListaZastepcza wszystkie("MI_RCPWSZ");
    // The picker would return a usable recipe if it were shown, so a missing check of the right
    // could not hide behind a cancelled choice.
    wszystkie.wynik = r.toInt();
    TAppMapa params, w{{kFkPrd, p}};
    EXPECT_LE(rcp().Dodaj(&params, &w, nullptr), 0);
    EXPECT_LE(rcp().Edytuj(r.toInt(), &params, &w, nullptr), 0);
    EXPECT_LE(rcp().Klonuj(r.toInt(), &params, &w, nullptr), 0);
    EXPECT_LE(rcp().Operacja(LogRcp::sUstawDomyslna, &params, nullptr, r.toInt(), nullptr), 0);
    EXPECT_TRUE(form.otwarcia.empty());
    EXPECT_TRUE(technologie.wywolania.empty());
    // Only asks about the right to delete; it adds no message, as the count at the end shows.
    EXPECT_FALSE(rcp().MaPrawo(TLog::Polecenie::Usun, r));
    // The refused hook must not have marked the recipe as the default.
    EXPECT_EQ(tekst(QStringLiteral("SELECT DOMYSLNA FROM RECEPTURY WHERE ID = %1").arg(r)), QStringLiteral("0"));
    for (const QString &t : komunikaty.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    // One message for each of the four refused commands: Dodaj, Edytuj, Klonuj and the hook.
    EXPECT_EQ(komunikaty.count(), 4);
}

// ---- the copy's technology ----

TEST_F(Bom, KlonujBezTechnologiiPytaOTechnologieGrupyZrodla)
{
    // No technology is passed to Klonuj, so it takes the group from the source recipe's technology
    // and offers that group's list, even though it holds just one.
    const QString g = grupa(QStringLiteral("RCP-G-KL"));
    const QString t = technologia(QStringLiteral("TPR-KL"), g, 1);
    const QString r = receptura(QStringLiteral("KL-1"), t);
    FormularzZastepczy form;
    ListaZastepcza technologie("MI_TPR");
    const int przed = maksRecepturyId();
    TAppMapa params, w;
    EXPECT_EQ(rcp().Klonuj(r.toInt(), &params, &w, nullptr), 0);
    ASSERT_EQ(technologie.wywolania.size(), 1u);
    // _@LOCATE places the list on the technology of the source, the one difference from the
    // parameters that Dodaj passes for the same list.
    EXPECT_EQ(technologie.wywolania[0].params,
              (TAppMapa{{"_@FK_FIELD", "FK_GPR"},
                        {"_@FK_VALUE", g},
                        {"_@DISABLE_EDITING", "1"},
                        {"_@LOCATE", t},
                        {"_@TITLE", QStringLiteral(" · WYBIERZ TECHNOLOGIĘ PRODUKCJI · ")}}));
    EXPECT_TRUE(form.otwarcia.empty());
    // The list was left without a choice, so the copy was never made and the form was not opened.
    EXPECT_EQ(maksRecepturyId(), przed);
}

// The copy of a recipe with its component, made by the database: the form opens on it with an
// empty code, counting it as new; cancelled, nothing of it remains; confirmed, it is committed.
TEST_F(Bom, KlonujOtwieraKopieZPustymKodem)
{
    // The source has a product, two stages and one component, so the copy can be checked for the
    // recipe's fields as well as for the rows below it.
    const QString g = grupa(QStringLiteral("RCP-G-KK"));
    const QString t = technologia(QStringLiteral("TPR-KK"), g, 2);
    const QString p = produkt(QStringLiteral("RCP-KK"), g);
    const QString r = receptura(QStringLiteral("KK-1"), t, p);
    FormularzZastepczy form;
    ListaZastepcza technologie("MI_TPR");
    QString kopia;
    form.praca = [&](const QString &id, TAppMapa *params, TAppMapa *wartosci) {
        kopia = id;
        // The form gets the key of the copy, not that of the source, and an empty code so that the
        // user has to give a new one.
        EXPECT_EQ(params->at(QStringLiteral("_@PK_VALUE")), id);
        EXPECT_EQ(wartosci->at(QStringLiteral("KOD")), QString());
        // Written in the copy's own transaction: not seen outside while the form is open.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE ID = %1").arg(id)), 0);
        return 0;
    };
    const int przed = maksRecepturyId();
    // Both the technology and the product are given, so nothing is left to ask for before the
    // form.
    TAppMapa params, w{{kFkTpr, t}, {kFkPrd, p}};
    EXPECT_EQ(rcp().Klonuj(r.toInt(), &params, &w, nullptr), 0);
    ASSERT_EQ(form.otwarcia.size(), 1u);
    EXPECT_TRUE(form.otwarcia[0].edycja);
    EXPECT_TRUE(technologie.wywolania.empty());   // the technology was given
    // The copy existed only inside the cancelled transaction, so the highest committed key has not
    // moved.
    EXPECT_EQ(maksRecepturyId(), przed);
    for (const char *tabela : {"SKLADNIKI_RECEPTURY WHERE FK_RCP", "NORMY_CZASOWE WHERE FK_RCP"})
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM %1 = %2").arg(QLatin1String(tabela), kopia)), 0)
            << tabela;

    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        kopia = id;
        return zatwierdz(id, QStringLiteral("KK-KOPIA"), p);
    };
    // Fresh maps, so that nothing left in the first pair by the cancelled copy can affect this
    // one.
    TAppMapa params2, w2{{kFkTpr, t}, {kFkPrd, p}};
    EXPECT_GT(rcp().Klonuj(r.toInt(), &params2, &w2, nullptr), 0);
    // The last number counts the components: the 1 shows that the copy brought the source's
    // component along. NOWY is 0 after the confirmed form.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '/' || NOWY || '/' || FK_PRD || '/' || FK_TPR || '/' || "
                                   "(SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = R.ID) FROM RECEPTURY R "
                                   "WHERE ID = %1")
                        .arg(kopia)),
              QStringLiteral("KK-KOPIA/0/%1/%2/1").arg(p, t));
}

// Hook 4 copies: a picked recipe with product and technology becomes a copy for the product (its
// technology chosen among the group's); with no product but a technology, a copy into that
// technology without product.
TEST_F(Bom, DodajReceptureZListyKopiuje)
{
    // The picked recipe belongs to another product, so it cannot simply be assigned; it has to be
    // copied and left as it was.
    const QString g = grupa(QStringLiteral("RCP-G-ZK"));
    const QString t = technologia(QStringLiteral("TPR-ZK"), g, 1);
    const QString t2 = technologia(QStringLiteral("TPR-ZK2"), g, 1);
    const QString zrodlowy = produkt(QStringLiteral("RCP-ZK-Z"), g);
    const QString p = produkt(QStringLiteral("RCP-ZK"), g);
    const QString pelna = receptura(QStringLiteral("ZK-PELNA"), t, zrodlowy);
    FormularzZastepczy form;
    ListaZastepcza wszystkie("MI_RCPWSZ");
    ListaZastepcza technologie("MI_TPR");
    // Both answers are set in advance: the picker returns the full recipe and the list of
    // technologies returns the second one, which differs from the source's.
    wszystkie.wynik = pelna.toInt();
    technologie.wynik = t2.toInt();
    QString kopia;
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        kopia = id;
        return zatwierdz(id, QStringLiteral("ZK-DLA-P"), p);
    };
    TAppMapa params{{kFkPrd, p}};
    EXPECT_GT(rcp().Operacja(LogRcp::sDodajReceptureZListy, &params, nullptr, 0, nullptr), 0);
    ASSERT_EQ(technologie.wywolania.size(), 1u);
    // The list starts on the source's technology t, while the user's choice is t2; the next check
    // makes sure that the choice wins.
    EXPECT_EQ(technologie.wywolania[0].params.at(QStringLiteral("_@LOCATE")), t);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRD || '/' || FK_TPR FROM RECEPTURY WHERE ID = %1").arg(kopia)),
              p + u'/' + t2);
    // The source keeps its own product, so the product was put on the copy only.
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRD FROM RECEPTURY WHERE ID = %1").arg(pelna)), zrodlowy);

    // No product, a technology: copied into it without product, no technology list.
    form.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        kopia = id;
        // Without a product argument the save clears FK_PRD, which gives the 0 expected below.
        return zatwierdz(id, QStringLiteral("ZK-TPR"));
    };
    TAppMapa tylkoTechnologia{{kFkTpr, t2}};
    EXPECT_GT(rcp().Operacja(LogRcp::sDodajReceptureZListy, &tylkoTechnologia, nullptr, 0, nullptr), 0);
    // Still the one call from the first part: the given technology is used without asking.
    EXPECT_EQ(technologie.wywolania.size(), 1u);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_PRD, 0) || '/' || FK_TPR || '/' || KOD FROM RECEPTURY "
                                   "WHERE ID = %1")
                        .arg(kopia)),
              QStringLiteral("0/") + t2 + QStringLiteral("/ZK-TPR"));

    // A recipe that is the product's, or the technology's without a product, already (made with the
    // picker's own "Dodaj") is chosen as it is: no copy, no second form.
    const QString wlasna = receptura(QStringLiteral("ZK-WLASNA"), t, p);
    const QString technologii = receptura(QStringLiteral("ZK-TECHNOLOGII"), t2);
    // Two pairs of a picked recipe and the parameters it already satisfies: the product's own
    // recipe, and a recipe of the technology without a product.
    for (const auto &[wybrana, parametry] :
         {std::pair{wlasna, TAppMapa{{kFkPrd, p}}}, std::pair{technologii, TAppMapa{{kFkTpr, t2}}}}) {
        SCOPED_TRACE(wybrana.toStdString());
        // Forgets the forms opened by the copies above, so the check below covers this pass alone.
        form.otwarcia.clear();
        wszystkie.wynik = wybrana.toInt();
        // The element of the list is const, and Operacja takes a pointer to a map it may change.
        TAppMapa params = parametry;
        const int recepturPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY"));
        // The result is the picked key itself; an equal count of recipes before and after rules
        // out a copy.
        EXPECT_EQ(rcp().Operacja(LogRcp::sDodajReceptureZListy, &params, nullptr, 0, nullptr), wybrana.toInt());
        EXPECT_TRUE(form.otwarcia.empty());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY")), recepturPrzed);
    }
}

// ---- hooks ----

TEST_F(Bom, HakiGrupSkladnikowIDomyslnej)
{
    // The counting hooks and the marking of the default are run on two recipes of one product,
    // each starting with one component.
    const QString g = grupa(QStringLiteral("RCP-G-HK"));
    const QString t = technologia(QStringLiteral("TPR-HK"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-HK"), g);
    const QString r = receptura(QStringLiteral("HK-1"), t, p);
    const QString r2 = receptura(QStringLiteral("HK-2"), t, p);
    TAppMapa params{{"FK_KPR_SKLADNIK", "5"}};
    // An unknown recipe gives -105 from both counting hooks, which sets it apart from a recipe
    // that has no groups and gives 0. Neither result shows a message.
    EXPECT_EQ(rcp().Operacja(LogRcp::sIleRazyGrupa, &params, nullptr, 999999, nullptr), -105);
    EXPECT_EQ(rcp().Operacja(LogRcp::sIleGrup, &params, nullptr, 999999, nullptr), -105);
    EXPECT_EQ(rcp().Operacja(LogRcp::sIleRazyGrupa, &params, nullptr, r.toInt(), nullptr), 0);
    EXPECT_EQ(rcp().Operacja(LogRcp::sIleGrup, &params, nullptr, r.toInt(), nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    // Turns the recipe's own component into one that stands for group 5; a second for group 6
    // follows.
    wykonaj(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET KATEGORIA_PRD = 1, FK_KPR_SKLADNIK = 5 WHERE FK_RCP = %1")
                .arg(r));
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, FK_KPR_SKLADNIK) "
                           "VALUES (%1, %2, 1, 6)")
                .arg(nastepny("G_SRC_ID"), r));
    // The first hook counts the components of the group named in the parameters, here 5, and finds
    // 1. The second counts the groups in the recipe, 5 and 6, and gives 2.
    EXPECT_EQ(rcp().Operacja(LogRcp::sIleRazyGrupa, &params, nullptr, r.toInt(), nullptr), 1);
    EXPECT_EQ(rcp().Operacja(LogRcp::sIleGrup, &params, nullptr, r.toInt(), nullptr), 2);

    // Hook 0 marks the recipe as default; the database clears the product's other one.
    EXPECT_GT(rcp().Operacja(LogRcp::sUstawDomyslna, &params, nullptr, r.toInt(), nullptr), 0);
    EXPECT_GT(rcp().Operacja(LogRcp::sUstawDomyslna, &params, nullptr, r2.toInt(), nullptr), 0);
    // Ordered by key, so the first digit belongs to r and the second to r2: "0,1" means that
    // marking r2 took the mark from r.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(DOMYSLNA) FROM (SELECT DOMYSLNA FROM RECEPTURY WHERE ID IN (%1, %2) "
                                   "ORDER BY ID)")
                        .arg(r, r2)),
              QStringLiteral("0,1"));
    // True for r although it has just lost the default mark; false for a recipe made without a
    // product.
    EXPECT_TRUE(rcp().SprawdzStatusReceptury(r.toInt()));
    EXPECT_FALSE(rcp().SprawdzStatusReceptury(receptura(QStringLiteral("HK-BEZ"), t).toInt()));
}

// The picked recipe has no product yet, so it can be assigned directly. Whether the form is needed
// depends on the recipe passing the validation.
TEST_F(Bom, DodajReceptureZListyPrzypisujeLubOtwieraFormularz)
{
    const QString g = grupa(QStringLiteral("RCP-G-ZL"));
    const QString t = technologia(QStringLiteral("TPR-ZL"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-ZL"), g);
    const QString dobra = receptura(QStringLiteral("ZL-DOBRA"), t);
    // Has no components, so it fails the validation and takes the path through the form.
    const QString pusta = receptura(QStringLiteral("ZL-PUSTA"), t, QString(), 0);
    FormularzZastepczy form;
    ListaZastepcza wszystkie("MI_RCPWSZ");

    // Cancelled choice: its result, nothing else.
    TAppMapa params{{kFkPrd, p}, {"BRAK_TRANSAKCJI", "1"}};
    EXPECT_EQ(rcp().Operacja(LogRcp::sDodajReceptureZListy, &params, nullptr, 0, nullptr), 0);
    ASSERT_EQ(wszystkie.wywolania.size(), 1u);
    // The picker of all recipes is opened with the recipe logic, not with one of its own.
    EXPECT_EQ(wszystkie.wywolania[0].logika, IDX("MI_RCP"));
    // The group is derived from the product. The missing technology becomes "0", and so does
    // _@TRANSACTION, which was not given, while BRAK_TRANSAKCJI is passed on unchanged.
    EXPECT_EQ(wszystkie.wywolania[0].params,
              (TAppMapa{{"FK_GPR", g},
                        {"FK_PRD", p},
                        {"FK_TPR", "0"},
                        {"UKRYJ_KLONUJ", "1"},
                        {"POKAZ_DODAJ", "1"},
                        {"BRAK_TRANSAKCJI", "1"},
                        {"_@TRANSACTION", "0"},
                        {"_@TITLE", QStringLiteral(" · RECEPTURY · ")}}));

    // A recipe without product that validates: assigned, no form.
    wszystkie.wynik = dobra.toInt();
    EXPECT_EQ(rcp().Operacja(LogRcp::sDodajReceptureZListy, &params, nullptr, 0, nullptr), dobra.toInt());
    // Assigned without a copy: the picked recipe itself now carries the product.
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRD FROM RECEPTURY WHERE ID = %1").arg(dobra)), p);
    EXPECT_TRUE(form.otwarcia.empty());
    EXPECT_EQ(komunikaty.count(), 0);

    // One that does not: the refusal, then the form with the product filled in; the picked key.
    wszystkie.wynik = pusta.toInt();
    EXPECT_EQ(rcp().Operacja(LogRcp::sDodajReceptureZListy, &params, nullptr, 0, nullptr), pusta.toInt());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Receptura musi posiadać przynajmniej jeden składnik.")});
    ASSERT_EQ(form.otwarcia.size(), 1u);
    EXPECT_EQ(form.otwarcia[0].id, pusta);
    // The product is only proposed in the form's values; the query below shows that the stored
    // recipe is still without one, read as 0 through COALESCE.
    EXPECT_EQ(form.otwarcia[0].wartosci.at(kFkPrd), p);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_PRD, 0) FROM RECEPTURY WHERE ID = %1").arg(pusta)),
              QStringLiteral("0"));

    // Neither product nor technology: the picked key, nothing changed.
    TAppMapa bez;
    // The recipe without components is returned without being validated, since there is nothing to
    // bind it to.
    EXPECT_EQ(rcp().Operacja(LogRcp::sDodajReceptureZListy, &bez, nullptr, 0, nullptr), pusta.toInt());
    EXPECT_EQ(form.otwarcia.size(), 1u);
    // With no product and no technology there is no group to derive, so the key is passed with an
    // empty value.
    EXPECT_EQ(wszystkie.wywolania.back().params.at("FK_GPR"), QString());

    // A product that may have no recipe: the list is not shown.
    const std::size_t pokazane = wszystkie.wywolania.size();
    TAppMapa zly{{kFkPrd, produkt(QStringLiteral("RCP-ZL-NK"), g, 0)}};
    komunikaty.expect(QStringLiteral("Recepturę można utworzyć tylko dla produktów."));
    // The product is checked before the picker opens, with the same result and text as in Dodaj.
    EXPECT_EQ(rcp().Operacja(LogRcp::sDodajReceptureZListy, &zly, nullptr, 0, nullptr), -301);
    EXPECT_EQ(wszystkie.wywolania.size(), pokazane);
}

}   // namespace

namespace {

// The wizard's existing product for the technology's recipes: bound only when the product may have
// recipes and each recipe would save with it; then all of them in one change.
TEST_F(Bom, PrzypiszProduktWiazeLubOdmawia)
{
    // The hook gets a product and a list of recipe keys. It is all or nothing: one recipe that
    // fails keeps the others unbound too.
    const QString g = grupa(QStringLiteral("RCP-G-PP"));
    const QString t = technologia(QStringLiteral("TPR-PP"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-PP"), g);
    // Already belongs to the product. The recipe of the same code created below has no product, so
    // the two may coexist until someone tries to bind the second.
    receptura(QStringLiteral("PP-ZAJETY"), t, p);
    const QString pierwsza = receptura(QStringLiteral("PP-1"), t);
    const QString druga = receptura(QStringLiteral("PP-2"), t);
    const QString pusta = receptura(QStringLiteral("PP-PUSTA"), t, QString(), 0);
    const QString zajety = receptura(QStringLiteral("PP-ZAJETY"), t);
    struct Przypadek
    {
        Odmowa o;
        // The keys of the recipes to bind, separated by commas.
        QString prd, receptury;
    };
    // The second case joins a good recipe with one lacking components, which tests that the good
    // one is not bound on its own. The third passes the component check and fails on the code that
    // the product already uses.
    const Przypadek odmowy[] = {
        {{"nie produkt", -301, "Recepturę można utworzyć tylko dla produktów."},
         produkt(QStringLiteral("RCP-PP-NK"), g, 0),
         pierwsza},
        {{"bez składników", -305, "Receptura musi posiadać przynajmniej jeden składnik."}, p, pierwsza + u',' + pusta},
        {{"kod produktu zajęty", -306, "Pole 'Kod receptury' powinno mieć unikalną wartość."}, p, zajety},
    };
    for (const Przypadek &c : odmowy) {
        MessageRecorder m{MessageRecorder::Expecting};
        TAppMapa params{{kFkPrd, c.prd}, {"_@PK_LIST_RCP", c.receptury}};
        EXPECT_EQ(rcp().Operacja(LogRcp::sPrzypiszProdukt, &params, nullptr, 0, nullptr), c.o.kod) << c.o.nazwa;
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8(c.o.tekst)}) << c.o.nazwa;
        // The 1 is the recipe bound during the preparation, so a refusal has bound none of the
        // listed ones.
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE FK_TPR = %1 AND FK_PRD IS NOT NULL").arg(t)), 1)
            << c.o.nazwa;
    }
    MessageRecorder m{MessageRecorder::Expecting};
    TAppMapa params{{kFkPrd, p}, {"_@PK_LIST_RCP", pierwsza + u',' + druga}};
    // The positive result is the number of recipes bound, here the two that were listed.
    EXPECT_EQ(rcp().Operacja(LogRcp::sPrzypiszProdukt, &params, nullptr, 0, nullptr), 2);
    EXPECT_EQ(m.texts(), QStringList());
    // The two new ones and the one that was there before; the inner query sorts by code to make
    // the joined text predictable.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM RECEPTURY WHERE FK_PRD = %1 ORDER BY KOD)")
                  .arg(p)),
        QStringLiteral("PP-1,PP-2,PP-ZAJETY"));
}

}   // namespace
