// SPDX-License-Identifier: GPL-3.0-or-later
// The document list base over the test database: its form, the warehouse filter by rights, the
// user's date window per document group, the signature pre-filter, new documents' arguments and
// the document actions through a recording document logic object.

#include "AppFormsTestSupport.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "FilterCriteria.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uxDateTimeManager.h"
#include "ufmDokumentyLst.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace appforms_test;

// The list of the tests: the key (hidden), the code, the kind's signature (unless "BEZ_SYGNATURY"
// is "1") and the issue date; refreshes are logged as "R<id>" and "RR<id>".
class TestDokumentyLst : public TfmDokumentyLst
{
public:
    // The columns are added before the form is initialised, since otworz runs Inicjalizuj after
    // the constructor. Each is named tvMain plus its field, the names used later by value() and
    // the filter lookups. The hidden ID column can still be read. ForceOrder fixes the row order
    // in which key lists are compared, and Teraz swaps the clock for the fixed moment chwila.
    explicit TestDokumentyLst(TvynMap<QString> p) : TfmDokumentyLst(p, {}, nullptr)
    {
        cxgrMain->show();
        QStringList pola{"ID", "KOD", "DKM_SYGNATURA", "DATA_WYSTAWIENIA"};
        if (p.Val(QStringLiteral("BEZ_SYGNATURY")) == u"1")
            pola.removeAll(QStringLiteral("DKM_SYGNATURA"));
        for (const QString &pole : pola) {
            vyn::widgets::GridColumnSpec k;
            k.name = QStringLiteral("tvMain") + pole;
            k.field = pole;
            k.visible = pole != u"ID";
            tvMain->addColumn(k);
        }
        rdMain->ForceOrder = QStringLiteral("ID");
        Teraz = &chwila;
    }

    // A refresh reached from inside RefreshRecord is not logged, so a record refresh leaves a lone
    // RR entry and an R entry means a refresh asked for directly.
    void Refresh(int id) override
    {
        if (!wRekordzie)
            odswiezenia << QStringLiteral("R%1").arg(id);
        TfmDokumentyLst::Refresh(id);
    }
    void RefreshRecord(int id, TAppMapa *w) override
    {
        odswiezenia << QStringLiteral("RR%1").arg(id);
        wRekordzie = true;
        TfmDokumentyLst::RefreshRecord(id, w);
        wRekordzie = false;
    }

    QList<int> klucze() const
    {
        QList<int> out;
        for (int r = 0; r < tvMain->rowCount(); ++r)
            out << tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        return out;
    }
    // Moves the focus to a document that must be listed. ASSERT_TRUE leaves just this helper when
    // the key is absent; the test itself goes on. Events are processed so that work queued by the
    // move is done before the next step.
    void naRekord(int id)
    {
        ASSERT_TRUE(tvMain->locate(QStringLiteral("ID"), id));
        QApplication::processEvents();
    }
    QStringList magazyny() const
    {
        QStringList out;
        const auto *c = qobject_cast<const QComboBox *>(cbFk_Mgz->inputWidget());
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // Null means that the field has no condition. The pointer leads into rdMain's own map, so read
    // it before anything refreshes the list.
    const TvynDbWhereConditions *warunek(const char *pole) const
    {
        const auto it = rdMain->FilterConditions.find(QString::fromLatin1(pole));
        return it == rdMain->FilterConditions.end() ? nullptr : &it->second;
    }

    QStringList odswiezenia;
    bool wRekordzie = false;
};

// Builds the parameters with the view and logic indexes first and the test's entries after them,
// then runs the opening steps in order. Refreshes made while opening are dropped from the log, so
// tests see just those caused afterwards.
std::unique_ptr<TestDokumentyLst> otworz(const TAppMapa &zmiany = {})
{
    TvynMap<QString> m;
    m.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(kWidokListy));
    m.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(id("MI_DEW")));
    for (const auto &[k, v] : zmiany)
        m.Ins(k, v);
    auto f = std::make_unique<TestDokumentyLst>(m);
    f->Inicjalizuj();
    f->AfterCreate();
    f->resize(1000, 500);
    f->BeforeShow();
    f->OnShow();
    f->odswiezenia.clear();
    return f;
}

class DokumentyLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prepare();
        AppDM->iniUstawienia =
            std::make_unique<vyn::rtl::IniFile>(testConfigFolder() + QStringLiteral("/dgr/dgrcol_7.vyn"));
    }

    void SetUp() override
    {
        sql(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA"));
        sql(QStringLiteral("DELETE FROM DOKUMENTY"));
        // The four flags follow the column order: PZ allows no correction, WZ one (quantity) and
        // FV three (quantity, VAT and quantity plus), which gives the correction tests their three
        // paths. RW has an empty signature, needed by the signature filter test.
        for (const char *w :
             {"(1, 'PZ', 'PZ', 'Przyjęcie zewnętrzne', 0, 0, 0, 0, 1)",
              "(2, 'WZ', 'WZ', 'Wydanie zewnętrzne', 1, 0, 0, 0, 2)", "(3, 'FV', 'FV', 'Faktura VAT', 1, 0, 1, 1, 3)",
              "(4, 'RW', '', 'Rozchód wewnętrzny', 0, 0, 0, 0, 6)"})
            sql(QStringLiteral(
                    "INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, KOREKTA_ILOSCI, KOREKTA_WARTOSCI, KOREKTA_VAT, "
                    "KOREKTA_ILOSCI_PLUS, FK_DKM_DGR) VALUES ")
                + QString::fromUtf8(w));
        // With the clock at 2026-03-15 the month's window keeps 11, 12 and 13 and drops 14 from
        // February. No row is dated the 15th, so a window for today is empty. Warehouse 2 owns 11,
        // 12 and 14, warehouse 3 owns 13.
        for (const char *w : {"(11, 2, 1, '2026-03-10', 1, 'PZ/1')", "(12, 2, 2, '2026-03-14', 1, 'WZ/1')",
                              "(13, 3, 3, '2026-03-12', 1, 'FV/1')", "(14, 2, 1, '2026-02-20', 2, 'PZ/2')"})
            sql(QStringLiteral(
                    "INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, DATA_WYSTAWIENIA, NUMER, KOD) VALUES ")
                + QString::fromLatin1(w));
        // Warehouse documents: this month; trade: today; orders: no limit.
        sql(QStringLiteral(
            "UPDATE UZYTKOWNICY SET FK_PCZ_MAGAZYNOWY = 4, FK_PCZ_HANDLOWY = 2, FK_PCZ_ZAMOWIENIE = 1 WHERE ID = 7"));
        zaloguj(QStringLiteral("UPR_MGZ_WSZ,UPR_MSZ_MCZ"));
        AppIF->Logs.InsOvr(id("MI_DEW"), &logika);
    }

    void TearDown() override
    {
        // Both registrations refer to things that end with the test: the logic object is a fixture
        // member, and the remarks opener captures locals of its test by reference.
        AppIF->Logs.InsOvr(id("MI_DEW"), nullptr);
        AppIF->Edits.Del(id("MI_DEWUWAGI"));
    }

    static QString dzis() { return vyn::rtl::DateToStr(chwila().date()); }

    // Records each operation as its number, parameters and document key, and answers with the
    // value a test puts into wyniki under that number.
    LogikaDokumentow logika;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

using Wywolania = std::vector<LogikaDokumentow::Wywolanie>;

}   // namespace

TEST_F(DokumentyLst, FormaPrzyciskiIMenu)
{
    auto f = otworz();
    const struct
    {
        QToolButton *b;
        const char *tytul;
        const char *podpowiedz;
        bool widoczny;
    } przyciski[] = {
        {f->sbZatwierdzDokument, "Zatwierdź", "Zatwierdź dokument", true},
        {f->sbDoBrudnopisu, "Brudnopis", "Przywróć dokument do brudnopisu", false},
        {f->sbWyslijPrzezEmail, "Wyślij", "Wyślij dokument jako załącznik do wiadomości e-mail", true},
        {f->sbKorekta, "Korekta", "Wystaw korektę do dokumentu", true},
        {f->sbEdytujUwagi, "Uwagi", "Edytuj uwagi dla dokumentu", true},
        {f->sbDrukuj, "Drukuj", "Drukuj dokument", true},
        {f->sbPrzedzialyCzasowe, "Filtr", "", false},
    };
    for (const auto &p : przyciski) {
        EXPECT_EQ(p.b->text(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(p.b->toolTip(), QString::fromUtf8(p.podpowiedz));
        EXPECT_EQ(!p.b->isHidden(), p.widoczny) << p.tytul;
    }
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    EXPECT_EQ(f->sbDrukuj->menu(), f->pmDrukujDokument);
    EXPECT_EQ(f->mniDrukujduplikat1->text(), QStringLiteral("Drukuj duplikat dokumentu"));
    EXPECT_EQ(f->miDrukujspecyfikacjewglokalizacji->text(), QStringLiteral("Drukuj specyfikację wg. lokalizacji"));
    // The tag is the correction code that is passed on as PI_RODZAJ_KOREKTY when the item is
    // chosen.
    const struct
    {
        QAction *a;
        const char *tytul;
        int tag;
    } korekty[] = {{f->mnKorektaIlosci, "Korekta ilości (zwrot)", 1},
                   {f->mnKorektaWartosci, "Korekta ceny / rabatu", 2},
                   {f->mnKorektaVat, "Korekta stawki VAT", 3},
                   {f->mnKorektaIlosciWydanie, "Korekta ilości (wydanie)", 4}};
    for (const auto &k : korekty) {
        EXPECT_EQ(k.a->text(), QString::fromUtf8(k.tytul));
        EXPECT_EQ(k.a->data().toInt(), k.tag);
        EXPECT_TRUE(f->pmKorekta->actions().contains(k.a));
    }
    EXPECT_EQ(f->laFilter->text(), QStringLiteral("Magazyn"));
    EXPECT_EQ(f->pcDetails->currentWidget(), f->tsSpecyfikacja) << "the items' page is the active one";
    EXPECT_EQ(f->pcDetails->tabText(f->pcDetails->indexOf(f->tsSpecyfikacja)), QStringLiteral("Specyfikacja"));
    EXPECT_TRUE(f->sbPrzedzialyCzasowe->isChecked()) << "the date window is on by default";
    EXPECT_EQ(f->Params->at(QStringLiteral("_@DEFAULT_FILTERS")), QStringLiteral("1"));

    // A production system user gets no e-mail button.
    AppData->Uzytkownik()[QStringLiteral("PRODUKCJA")] = QStringLiteral("1");
    AppData->Uzytkownik()[QStringLiteral("SYSTEMOWY")] = QStringLiteral("1");
    EXPECT_TRUE(otworz()->sbWyslijPrzezEmail->isHidden());
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

// Each right adds its own warehouses to POMOCNICZY, which is offered even without rights:
// UPR_MGZ_WSZ adds BEZ_SYGNATURY and GŁÓWNY, UPR_MSZ_MCZ adds CZESCI_HALA and CZESCI_UR.
// MAGAZYN_CZESCI_UR = 1 narrows the list to CZESCI_UR, with both rights or with none. The field
// can be changed just when more than one warehouse is offered.
TEST_F(DokumentyLst, MagazynyWedlugUprawnien)
{
    const struct
    {
        const char *uprawnienia;
        const char *czesciUr;
        QStringList magazyny;
        bool wybor;
    } przypadki[] = {
        {"UPR_MGZ_WSZ,UPR_MSZ_MCZ", "0", {"BEZ_SYGNATURY", "CZESCI_HALA", "CZESCI_UR", "GŁÓWNY", "POMOCNICZY"}, true},
        {"", "0", {"POMOCNICZY"}, false},
        {"UPR_MGZ_WSZ", "0", {"BEZ_SYGNATURY", "GŁÓWNY", "POMOCNICZY"}, true},
        {"UPR_MSZ_MCZ", "0", {"CZESCI_HALA", "CZESCI_UR", "POMOCNICZY"}, true},
        {"UPR_MGZ_WSZ,UPR_MSZ_MCZ", "1", {"CZESCI_UR"}, false},
        {"", "1", {"CZESCI_UR"}, false},
    };
    for (const auto &p : przypadki) {
        zaloguj(QString::fromLatin1(p.uprawnienia));
        auto f = otworz({{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                         {QStringLiteral("MAGAZYN_CZESCI_UR"), QString::fromLatin1(p.czesciUr)}});
        const std::string opis = std::string(p.uprawnienia) + "/" + p.czesciUr;
        EXPECT_FALSE(f->paFilters->isHidden()) << opis;
        QStringList magazyny = f->magazyny();
        magazyny.sort();
        EXPECT_EQ(magazyny, p.magazyny) << opis;
        EXPECT_EQ(f->cbFk_Mgz->isEnabled(), p.wybor) << opis;
    }
}

TEST_F(DokumentyLst, FiltrMagazynuINowyDokument)
{
    // A warehouse list: the current warehouse chosen, its documents of this month listed.
    auto f =
        otworz({{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("DKM_TYP"), QStringLiteral("2")}});
    // FK_MGZ = 1 in the parameters turns the warehouse filter on and is not a key: the warehouse
    // chosen is 2.
    EXPECT_EQ(f->Magazyny->GetId(), 2);
    ASSERT_NE(f->warunek("FK_MGZ"), nullptr);
    EXPECT_EQ(f->warunek("FK_MGZ")->Value, QStringLiteral("2"));
    EXPECT_EQ(f->warunek("FK_MGZ")->Operator, vynSqlGlobal::woEqual);
    // Document 14 belongs to warehouse 2 as well, but its February date is outside the window.
    EXPECT_EQ(f->klucze(), QList<int>({11, 12}));
    TAppMapa w{{QStringLiteral("FK_DKM"), QStringLiteral("3")}};
    TAppMapa p;
    // The caller's kind 3 wins over the list's DKM_TYP 2, and the chosen warehouse is added.
    f->DodajRekord(&w, &p);
    EXPECT_EQ(logika.wartosciDodania, TAppMapa({{"FK_DKM", "3"}, {"FK_MGZ", "2"}})) << "an existing kind is kept";

    // Another warehouse chosen: the list follows.
    auto *lista = qobject_cast<QComboBox *>(f->cbFk_Mgz->inputWidget());
    lista->setCurrentIndex(lista->findText(QStringLiteral("BEZ_SYGNATURY")));
    // The index is changed from code, so the editor's signal is emitted by hand to make the form
    // react.
    Q_EMIT f->cbFk_Mgz->valueChanged();
    EXPECT_EQ(f->odswiezenia, QStringList({"R0"}));
    EXPECT_EQ(f->klucze(), QList<int>({13}));

    // Without FK_MGZ: no panel, no condition, no warehouse for a new document.
    auto bez = otworz({{QStringLiteral("DKM_TYP"), QStringLiteral("2")}});
    EXPECT_TRUE(bez->paFilters->isHidden());
    EXPECT_EQ(bez->warunek("FK_MGZ"), nullptr);
    EXPECT_EQ(bez->klucze(), QList<int>({11, 12, 13}));
    TAppMapa w2;
    TAppMapa p2;
    bez->DodajRekord(&w2, &p2);
    // With no FK_DKM from the caller, the kind comes from DKM_TYP.
    EXPECT_EQ(logika.wartosciDodania, TAppMapa({{"FK_DKM", "2"}}));
}

TEST_F(DokumentyLst, OknoDatGrupyDokumentow)
{
    // Works out the expected range with TxDateTimeManager and the fixed clock, so the test checks
    // which period was chosen rather than the date arithmetic.
    const auto okres = [](int numer) {
        QString od;
        QString do_;
        TxDateTimeManager(QString::number(numer), QString(), QString(), false, true, chwila()).GetStrDates(od, do_);
        return std::make_pair(od, do_);
    };
    // The user's row holds keys of periods, while numer is the period's number: key 4 stands for
    // number 3, key 2 for number 1 and key 1 for number 0, which sets no condition. A missing
    // group counts as group 0. Group 1 takes today's period and lists nothing, because no document
    // is dated the 15th.
    const struct
    {
        const char *grupa;   // nullptr: the key is missing
        int numer;           // 0: no window
        QList<int> klucze;
    } przypadki[] = {
        {nullptr, 3, {11, 12, 13}}, {"0", 3, {11, 12, 13}},     {"1", 1, {}},
        {"3", 0, {11, 12, 13, 14}}, {"2", 0, {11, 12, 13, 14}},
    };
    for (const auto &p : przypadki) {
        TAppMapa zmiany;
        if (p.grupa)
            zmiany[QStringLiteral("DKM_GRUPA")] = QString::fromLatin1(p.grupa);
        auto f = otworz(zmiany);
        const char *opis = p.grupa ? p.grupa : "brak";
        const TvynDbWhereConditions *w = f->warunek("DATA_WYSTAWIENIA");
        if (p.numer == 0) {
            EXPECT_EQ(w, nullptr) << opis;
        } else {
            ASSERT_NE(w, nullptr) << opis;
            EXPECT_EQ(w->Operator, vynSqlGlobal::woBetween) << opis;
            EXPECT_EQ(std::make_pair(w->Value, w->Value2), okres(p.numer)) << opis;
        }
        EXPECT_EQ(f->klucze(), p.klucze) << opis;
    }
    // The button up: no window.
    auto f = otworz();
    // The refresh decides on the condition from the button's state, so Refresh follows setChecked.
    f->sbPrzedzialyCzasowe->setChecked(false);
    f->Refresh(0);
    EXPECT_EQ(f->warunek("DATA_WYSTAWIENIA"), nullptr);
    // A period key without its row: no window rather than one of zero dates.
    sql(QStringLiteral("UPDATE UZYTKOWNICY SET FK_PCZ_MAGAZYNOWY = 99 WHERE ID = 7"));
    // The user is not logged in again, so the changed key has to be read from the database when
    // the list opens.
    auto brak = otworz();
    EXPECT_EQ(brak->warunek("DATA_WYSTAWIENIA"), nullptr);
    EXPECT_EQ(brak->klucze(), QList<int>({11, 12, 13, 14}));
}

TEST_F(DokumentyLst, FiltrSygnaturyRodzaju)
{
    using namespace vyn::widgets;
    // Looks among the direct items of the given list and not inside nested groups, which lets the
    // test tell the root from a group. The result points into that list, so filtr must stay
    // unchanged while c is in use.
    const auto warunekSygnatury = [](const FilterItemList &lista) -> const FilterCondition * {
        return lista.findCondition(QStringLiteral("tvMainDKM_SYGNATURA"));
    };
    // Into the root when it is empty.
    auto f = otworz({{QStringLiteral("DKMNALST"), QStringLiteral("1")}});
    FilterItemList filtr = f->tvMain->filter();
    ASSERT_EQ(filtr.items.size(), 1u);
    const FilterCondition *c = warunekSygnatury(filtr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->op, FilterOperator::Equal);
    EXPECT_EQ(c->value.toString(), QStringLiteral("PZ"));
    EXPECT_EQ(c->displayText, QStringLiteral("PZ"));

    // Into the first item of the root when that is a group (here the code-or-name group).
    auto g = otworz({{QStringLiteral("DKMNALST"), QStringLiteral("3")},
                     {QStringLiteral("_@KOD_NAZWA_FILTER"), QStringLiteral("1")}});
    filtr = g->tvMain->filter();
    ASSERT_EQ(filtr.items.size(), 1u);
    ASSERT_TRUE(filtr.items.front().isList);
    // Null at the root and found one level down: the condition joined the group rather than
    // standing beside it, and the root still has one item.
    EXPECT_EQ(warunekSygnatury(filtr), nullptr);
    c = warunekSygnatury(filtr.items.front().list);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value.toString(), QStringLiteral("FV"));
    EXPECT_NE(filtr.items.front().list.findCondition(QStringLiteral("tvMainKOD")), nullptr)
        << "the existing condition stays";

    // Nothing for "0", a kind without a signature, or a list without the column.
    for (const TAppMapa &p : {TAppMapa{{"DKMNALST", "0"}}, TAppMapa{{"DKMNALST", "4"}},
                              TAppMapa{{"DKMNALST", "1"}, {"BEZ_SYGNATURY", "1"}}})
        EXPECT_TRUE(otworz(p)->tvMain->filter().isEmpty()) << p.at(QStringLiteral("DKMNALST")).toStdString();
}

TEST_F(DokumentyLst, ZatwierdzenieIPoNim)
{
    auto f = otworz();
    f->naRekord(12);
    // Operation 0 is the approval; a result of 0 is its refusal.
    logika.wyniki[0] = 0;
    // The record is refreshed in place: its new code shows, a document added meanwhile does not.
    sql(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'WZ/1/Z' WHERE ID = 12"));
    sql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, DATA_WYSTAWIENIA, NUMER, KOD) "
                       "VALUES (15, 2, 2, '2026-03-14', 2, 'WZ/2')"));
    f->sbZatwierdzDokumentClick();
    EXPECT_EQ(logika.wywolania, Wywolania({{0, {{"PI_DATA_ZATWIERDZENIA", dzis()}}, 12}}))
        << "no action after a refusal";
    // A refused approval still refreshes the row, which is how WZ/1/Z comes to be shown, while
    // document 15 stays out although its date fits the window.
    EXPECT_EQ(f->odswiezenia, QStringList({"RR12"}));
    EXPECT_EQ(f->klucze(), QList<int>({11, 12, 13}));
    EXPECT_EQ(f->tvMain->value(f->tvMain->focusedRow(), QStringLiteral("tvMainKOD")).toString(),
              QStringLiteral("WZ/1/Z"));

    logika.wywolania.clear();
    logika.wyniki[0] = 1;
    // A result of 1 lets operation 15 follow on the same document, without parameters.
    f->sbZatwierdzDokumentClick();
    EXPECT_EQ(logika.wywolania, Wywolania({{0, {{"PI_DATA_ZATWIERDZENIA", dzis()}}, 12}, {15, {}, 12}}));
}

TEST_F(DokumentyLst, DrukowanieWysylkaISpecyfikacja)
{
    auto f = otworz({{QStringLiteral("DKM_GRUPA"), QStringLiteral("1")},
                     {QStringLiteral("DKM_KIERUNEK"), QStringLiteral("-1")},
                     {QStringLiteral("DKM_TYP"), QStringLiteral("3")}});
    sql(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '2026-03-15' WHERE ID = 13"));
    f->sbPrzedzialyCzasowe->setChecked(false);
    f->Refresh(0);
    f->naRekord(13);
    // Drops the R0 of the refresh above, so what remains comes from the four actions below.
    f->odswiezenia.clear();
    f->sbDrukujClick();
    f->mniDrukujduplikat1Click();
    f->miDrukujspecyfikacjewglokalizacjiClick();
    f->sbWyslijPrzezEmailClick();
    // Print and duplicate are both operation 5 and differ in parameters: print asks for a dialog,
    // the duplicate carries DUPLIKAT. The specification is operation 17 with no parameters, and
    // e-mail is operation 12, which gets the key both as the document and as _ID_DEW.
    EXPECT_EQ(logika.wywolania,
              Wywolania({{5, {{"DKM_GRUPA", "1"}, {"DKM_KIERUNEK", "-1"}, {"DIALOG", "1"}, {"TYLKO_WYDRUKI", "1"}}, 13},
                         {5, {{"DUPLIKAT", "1"}, {"DKM_GRUPA", "1"}, {"DKM_KIERUNEK", "-1"}}, 13},
                         {17, {}, 13},
                         {12, {{"_ID_DEW", "13"}}, 13}}));
    EXPECT_EQ(f->odswiezenia, QStringList({"RR13"})) << "a trade document's print refreshes its row";

    // A warehouse list's print refreshes nothing; the duplicate's group defaults to "0".
    auto m = otworz();
    m->naRekord(11);
    logika.wywolania.clear();
    m->sbDrukujClick();
    m->mniDrukujduplikat1Click();
    EXPECT_EQ(logika.wywolania,
              Wywolania({{5, {{"DKM_GRUPA", "0"}, {"DKM_KIERUNEK", ""}, {"DIALOG", "1"}, {"TYLKO_WYDRUKI", "1"}}, 11},
                         {5, {{"DUPLIKAT", "1"}, {"DKM_GRUPA", "0"}, {"DKM_KIERUNEK", ""}}, 11}}));
    EXPECT_TRUE(m->odswiezenia.isEmpty());
}

// With no document in the list, six of the actions end without calling the logic object and
// without a message, while print still calls it, with -1 as the key.
TEST_F(DokumentyLst, PustaLista)
{
    sql(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA"));
    auto f = otworz();
    ASSERT_TRUE(f->klucze().isEmpty());
    f->sbZatwierdzDokumentClick();
    f->sbKorektaClick();
    f->sbDoBrudnopisuClick();
    f->miDrukujspecyfikacjewglokalizacjiClick();
    f->sbWyslijPrzezEmailClick();
    f->sbEdytujUwagiClick();
    EXPECT_TRUE(logika.wywolania.empty());
    // Print passes the empty list's key on.
    f->sbDrukujClick();
    ASSERT_EQ(logika.wywolania.size(), 1u);
    EXPECT_EQ(logika.wywolania[0].id, -1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(DokumentyLst, PowrotDoBrudnopisu)
{
    // Returning to draft is operation 10 in each case; what differs is the refresh. Group 0 with
    // direction -1 reloads the whole list, while direction 1 in that group, or the trade group
    // with -1, refreshes just the row.
    const struct
    {
        const char *grupa;
        const char *kierunek;
        const char *odswiezenie;
    } przypadki[] = {{"0", "-1", "R0"}, {"0", "1", "RR11"}, {"1", "-1", "RR11"}};
    for (const auto &p : przypadki) {
        auto f = otworz({{QStringLiteral("DKM_GRUPA"), QString::fromLatin1(p.grupa)},
                         {QStringLiteral("DKM_KIERUNEK"), QString::fromLatin1(p.kierunek)}});
        // Document 11 is dated 10 March, outside the trade list's window for today, so the window
        // is taken off before the row is looked up.
        f->sbPrzedzialyCzasowe->setChecked(false);
        f->Refresh(0);
        f->naRekord(11);
        f->odswiezenia.clear();
        logika.wywolania.clear();
        f->sbDoBrudnopisuClick();
        EXPECT_EQ(logika.wywolania, Wywolania({{10, {}, 11}})) << p.grupa << p.kierunek;
        EXPECT_EQ(f->odswiezenia, QStringList({p.odswiezenie})) << p.grupa << p.kierunek;
    }
}

TEST_F(DokumentyLst, KorektaWedlugRodzaju)
{
    // One allowed correction: issued at once with its code.
    const struct
    {
        const char *flaga;
        const char *kod;
    } jedna[] = {
        {"KOREKTA_ILOSCI", "1"}, {"KOREKTA_WARTOSCI", "2"}, {"KOREKTA_VAT", "3"}, {"KOREKTA_ILOSCI_PLUS", "4"}};
    for (const auto &p : jedna) {
        // Clears the flags left by the previous case, so exactly one correction is allowed and no
        // menu is needed.
        sql(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_ILOSCI = 0, KOREKTA_WARTOSCI = 0, KOREKTA_VAT = 0, "
                           "KOREKTA_ILOSCI_PLUS = 0 WHERE ID = 2"));
        sql(QStringLiteral("UPDATE DOKUMENTY SET ") + QString::fromLatin1(p.flaga)
            + QStringLiteral(" = 1 WHERE ID = 2"));
        auto f = otworz();
        f->naRekord(12);
        logika.wywolania.clear();
        f->sbKorektaClick();
        EXPECT_FALSE(f->pmKorekta->isVisible());
        EXPECT_EQ(logika.wywolania, Wywolania({{6, {{"PI_RODZAJ_KOREKTY", p.kod}}, 12}})) << p.flaga;
        EXPECT_EQ(f->odswiezenia, QStringList({"R0"})) << "a warehouse list refreshes without moving";
    }

    // None allowed: the message, no operation.
    auto f = otworz();
    // Document 11 is a PZ, whose four correction flags are 0.
    f->naRekord(11);
    logika.wywolania.clear();
    f->sbKorektaClick();
    EXPECT_TRUE(logika.wywolania.empty());
    EXPECT_EQ(komunikaty.texts(), QStringList({"Do wskazanego dokumentu nie można wystawić korekty."}));

    // Several: the menu with the allowed items only; the chosen item's tag is the code.
    f->naRekord(13);
    // FV has the flags 1, 0, 1, 1, so the price correction is the one left out. The click returns
    // with the menu still open, which lets the test inspect it.
    f->sbKorektaClick();
    EXPECT_TRUE(f->pmKorekta->isVisible());
    EXPECT_TRUE(f->mnKorektaIlosci->isVisible());
    EXPECT_FALSE(f->mnKorektaWartosci->isVisible());
    EXPECT_TRUE(f->mnKorektaVat->isVisible());
    EXPECT_TRUE(f->mnKorektaIlosciWydanie->isVisible());
    EXPECT_TRUE(logika.wywolania.empty());
    // Triggering the action from code does not close the menu, so it is hidden by hand afterwards.
    f->mnKorektaVat->trigger();
    f->pmKorekta->hide();
    EXPECT_EQ(logika.wywolania, Wywolania({{6, {{"PI_RODZAJ_KOREKTY", "3"}}, 13}}));
}

// WZ allows one correction, so no menu comes between the click and the operation. A key returned
// by operation 6 becomes the argument of Refresh, so 14 gives R14; a result of -1 ends in
// Refresh(0).
TEST_F(DokumentyLst, KorektaHandlowaIBrakDokumentu)
{
    // A trade list moves onto the new correction; a failed correction refreshes without moving.
    auto f = otworz({{QStringLiteral("DKM_GRUPA"), QStringLiteral("1")}});
    f->sbPrzedzialyCzasowe->setChecked(false);
    f->Refresh(0);
    f->naRekord(12);
    f->odswiezenia.clear();
    logika.wyniki[6] = 14;
    f->sbKorektaClick();
    EXPECT_EQ(f->odswiezenia, QStringList({"R14"}));
    logika.wyniki[6] = -1;
    f->odswiezenia.clear();
    f->naRekord(12);
    f->sbKorektaClick();
    EXPECT_EQ(f->odswiezenia, QStringList({"R0"}));

    // A document gone from the database: -105, a refresh, then the kind's message.
    f->naRekord(12);
    // Deleted behind the open list, whose row for 12 is still focused, so the click starts from a
    // key that the database no longer has.
    sql(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = 12"));
    logika.wywolania.clear();
    komunikaty.clear();
    f->sbKorektaClick();
    EXPECT_TRUE(logika.wywolania.empty());
    EXPECT_EQ(komunikaty.texts(),
              QStringList({"Nie znaleziono w bazie wskazanego rekordu!",
                           "Do wskazanego dokumentu nie można wystawić korekty."}));
}

TEST_F(DokumentyLst, UwagiPrzezOtwieraczFormy)
{
    // One recorded call of the opener. The maps are copied, so they can be checked after the call
    // has returned.
    struct Otwarcie
    {
        int indeks;
        bool edycja;
        QString id;
        TAppMapa params;
        TAppMapa wartosci;
        QWidget *owner;
    };
    std::vector<Otwarcie> otwarcia;
    int wynik = 0;
    // Puts a recording opener under MI_DEWUWAGI. wynik is captured by reference, so changing it
    // later changes what the next call returns: 0 for a cancelled form, a key for a saved one.
    AppIF->Edits.InsOvr(id("MI_DEWUWAGI"),
                        [&](int indeks, bool edycja, const QString &klucz, TAppMapa *p, TAppMapa *w, QWidget *o) {
                            otwarcia.push_back({indeks, edycja, klucz, *p, *w, o});
                            return wynik;
                        });
    auto f = otworz();
    f->naRekord(12);
    f->sbEdytujUwagiClick();
    ASSERT_EQ(otwarcia.size(), 1u);
    // The opener is found under MI_DEWUWAGI but is handed the list's logic index, MI_DEW.
    EXPECT_EQ(otwarcia[0].indeks, id("MI_DEW"));
    EXPECT_TRUE(otwarcia[0].edycja);
    EXPECT_EQ(otwarcia[0].id, QStringLiteral("12"));
    EXPECT_TRUE(otwarcia[0].params.empty());
    EXPECT_TRUE(otwarcia[0].wartosci.empty());
    EXPECT_EQ(otwarcia[0].owner, f.get());
    EXPECT_TRUE(f->odswiezenia.isEmpty()) << "cancelled: no refresh";
    wynik = 12;
    f->sbEdytujUwagiClick();
    EXPECT_EQ(f->odswiezenia, QStringList({"R0"}));
}
