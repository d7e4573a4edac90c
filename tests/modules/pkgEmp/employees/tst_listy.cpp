// SPDX-License-Identifier: GPL-3.0-or-later
// The employee lists as the plug-in registers them, with the narrowing parameters other windows
// pass, over a small set of employees; rows read from the grid offscreen. Their buttons by the
// rights, the objects tab, the drops of production work and the group list following the
// embedded list, with the windows of later work (period and import dialogs, prints, the
// work-time logic, the objects list) standing in.

#include "AppDmTestSupport.h"
#include "EmpTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ufmPrcLst.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uvynParametry.h"
#include "uvynQuantumGridTools.h"
#include "uvynRejestracjaModulu.h"
#include "uvynZakladki.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>
#include <map>

using namespace emp_test;

namespace {

// Active A and C, inactive B, system S.
struct Zespol
{
    // Keys as text under one-letter names. They are not known until the rows exist, so tests refer
    // to an employee by letter and look the key up here.
    std::map<QString, QString> id;

    Zespol()
    {
        id[QStringLiteral("A")] = pracownik(QStringLiteral("LST-A"));
        id[QStringLiteral("B")] = pracownik(QStringLiteral("LST-B"), QString(), true);
        id[QStringLiteral("C")] = pracownik(QStringLiteral("LST-C"));
        id[QStringLiteral("S")] = pracownik(QStringLiteral("LST-S"), QString(), false, true);
    }
    // Deletes by code prefix and not by the keys held above, so rows that a test adds under an
    // LST- code, such as LST-D or LST-N, go as well.
    ~Zespol() { wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE KOD STARTING WITH 'LST-'")); }

    // "{A},{C}" with the keys of A and C.
    QString klucze(QString wzor) const
    {
        // Text without a placeholder passes through unchanged: "0" stays "0", while "{A},{B}"
        // becomes "101,102" if those are the two keys.
        for (const auto &[litera, klucz] : id)
            wzor.replace(QLatin1Char('{') + litera + QLatin1Char('}'), klucz);
        return wzor;
    }
};

// The letters of the fixture's employees the list shows, in code order.
QString widoczni(TxfmListaBazowa &lista)
{
    // Refreshing first makes the answer follow the database and filters of this moment. For the
    // same reason this helper cannot tell whether the list had refreshed itself.
    lista.Refresh(0);
    QStringList litery;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r) {
        const QString kod = lista.tvMain->value(r, QStringLiteral("KOD")).toString();
        // Employees with other codes are skipped, so the expected strings do not depend on what
        // else the table holds. The prefix has four characters, hence mid(4): LST-A gives A.
        if (kod.startsWith(QLatin1String("LST-")))
            litery << kod.mid(4);
    }
    // Sorting takes the grid's own row order out of the comparison: rows read as C, S, A still
    // give ACS.
    litery.sort();
    return litery.join(QString());
}

// One way of opening the list: the parameters passed, then the letters and the state of the filter
// panel expected from them. Parameter values may hold placeholders, because the table is built
// before the employees are.
struct Przypadek
{
    const char *opis;
    std::vector<std::pair<const char *, const char *>> params;
    const char *widoczni;
    bool panelFiltrow;
};

// B stays hidden even when PRC_IDS names it, since the active-only box starts ticked: "{A},{B}"
// gives A. Parameters narrow together, so "{A},{S}" with NIE_SYSTEMOWY also leaves A. A key list
// that is not whole numbers separated by commas must give no rows, not an unnarrowed list.
// TYLKO_AKTYWNI and the production drag identifier also hide the filter panel, and TYLKO_KIEROWCY
// adds nothing to what TYLKO_AKTYWNI does.
const std::vector<Przypadek> kPrzypadki = {
    {"bez_parametrow", {}, "ACS", true},
    {"tylko_aktywni", {{"TYLKO_AKTYWNI", "1"}}, "ACS", false},
    {"nie_systemowy", {{"NIE_SYSTEMOWY", "1"}}, "AC", true},
    {"bez_rekordow_systemowych", {{"_@NO_SYS_RECORDS", "1"}}, "AC", true},
    {"kierowcy_nie_zaweza", {{"TYLKO_KIEROWCY", "1"}, {"TYLKO_AKTYWNI", "1"}}, "ACS", false},
    {"wybrani", {{"PRC_IDS", "{A}, {C}"}}, "AC", true},
    {"wybrani_nieaktywny_ukryty", {{"PRC_IDS", "{A},{B}"}}, "A", true},
    {"wybrani_i_nie_systemowy", {{"PRC_IDS", "{A},{S}"}, {"NIE_SYSTEMOWY", "1"}}, "A", true},
    {"wstrzykniecie", {{"PRC_IDS", "{A}) OR (1=1"}}, "", true},
    {"nie_liczba", {{"PRC_IDS", "A;C"}}, "", true},
    {"ulamek", {{"PRC_IDS", "{A}.5"}}, "", true},
    {"przeciagniecie_produkcji", {{"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_PRC"}}, "ACS", false},
    {"tryb_ur_wybor_wielu", {{"PRACOWNICY_UR", "1"}, {"_@MULTISELECT", "1"}, {"_@NO_DETAILS", "1"}}, "ACS", true},
};

class ListaPracownikow : public Emp, public ::testing::WithParamInterface<Przypadek>
{};

TEST_P(ListaPracownikow, ParametryZawezajaListe)
{
    const Przypadek &p = GetParam();
    // Declared before the window and so destroyed after it: the rows are deleted once the window
    // that shows them is gone.
    Zespol zespol;
    TAppMapa params;
    for (const auto &[klucz, wartosc] : p.params)
        params[QLatin1String(klucz)] = zespol.klucze(QString::fromUtf8(wartosc));
    QWidget rodzic;
    rodzic.resize(900, 400);
    // As the drag board opens it: the full list's own number, the employees' logic and records.
    auto *lista = qobject_cast<TfmPrcLst *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    // The cast gives null for a list of another class, and the assertion ends the test before the
    // pointer is used.
    ASSERT_NE(lista, nullptr);
    // Qt reports a widget as visible only when its ancestors are shown too, so without this line
    // the filter panel would read as hidden in the cases that expect it.
    rodzic.show();
    EXPECT_EQ(widoczni(*lista), QLatin1String(p.widoczni));
    EXPECT_EQ(lista->paFilters->isVisible(), p.panelFiltrow);
    // No case passes this parameter, so finding it here shows that opening the list fills it in.
    EXPECT_EQ((*lista->Params)[QStringLiteral("_@UR_INSERT")], QStringLiteral("UPR_PRC_EPR_DDJ"));
}

// The description becomes part of the test's name, so GoogleTest needs it unique within the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Emp, ListaPracownikow, ::testing::ValuesIn(kPrzypadki),
                         [](const ::testing::TestParamInfo<Przypadek> &i) { return std::string(i.param.opis); });

TEST_F(Emp, TylkoAktywniOdznaczonePokazujeNieaktywnych)
{
    Zespol zespol;
    TAppMapa params;
    QWidget rodzic;
    rodzic.resize(900, 400);
    auto *lista = qobject_cast<TfmPrcLst *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    rodzic.show();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA PRACOWNIKÓW · "));
    ASSERT_TRUE(lista->ckAktywne->isChecked());
    EXPECT_EQ(lista->ckAktywne->text(), QStringLiteral("Tylko aktywni"));
    EXPECT_EQ(widoczni(*lista), QStringLiteral("ACS"));
    lista->ckAktywne->setChecked(false);
    // B is the one employee the box holds back: ACS turns into ABCS, while the system employee S
    // is listed both times.
    EXPECT_EQ(widoczni(*lista), QStringLiteral("ABCS"));
    zrzutOkna(&rodzic, "emp_lista_pracownikow");
}

TEST_F(Emp, ListaZaleznaPokazujePracownikow)
{
    Zespol zespol;
    // Embedded under a record whose key is the employee's own.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}};
    QWidget rodzic;
    auto *lista = qobject_cast<TfmPrcLstZal *>(AppIF->fmLista(kPrc, kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    // B is inactive on purpose: the embedded list shows whoever matches the master key, with no
    // active-only narrowing, and leaves out the other three.
    lista->ChangeFkValue(zespol.id[QStringLiteral("B")]);
    EXPECT_EQ(widoczni(*lista), QStringLiteral("B"));
}

// The full list as the main window's tab holds it, with the parameters given; its rows loaded.
TfmPrcLst *lista(QWidget &rodzic, TAppMapa params)
{
    rodzic.resize(900, 500);
    auto *l = qobject_cast<TfmPrcLst *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    // With a list of another class the result is null and nothing is shown or loaded, so callers
    // assert on it first. Showing the window here is also what lets them test isVisible on the
    // buttons.
    if (l) {
        rodzic.show();
        l->Refresh(0);
    }
    return l;
}

// The grid row of the key; -1 when the list does not show it.
int wiersz(TxfmListaBazowa &l, const QString &id)
{
    // Looks at the rows loaded in the grid, not at the database: after a record is added, the list
    // has to be refreshed before its key can be found.
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toString() == id)
            return r;
    return -1;
}

// Focuses the row of the key; false when the list does not show it.
bool naWierszu(TxfmListaBazowa &l, const QString &id)
{
    const int r = wiersz(l, id);
    if (r >= 0)
        l.tvMain->setFocusedRow(r);
    return r >= 0;
}

// Focuses the first key's row and selects the rows of all; false when one is not shown.
bool zaznacz(TxfmListaBazowa &l, const QStringList &ids)
{
    // An empty key list counts as a failure, which also keeps front() from being called on it.
    if (ids.isEmpty() || !naWierszu(l, ids.front()))
        return false;
    for (const QString &id : ids) {
        const int r = wiersz(l, id);
        // Rows handled before a missing key stay selected, so after false the selection is partial
        // and the test should stop.
        if (r < 0)
            return false;
        l.tvMain->selectRow(r, true);
    }
    return true;
}

class EmpPrzyciski : public Emp
{
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the one in the base class, so the base set-up has to be
        // called by name, and it runs before anything is registered on top of it.
        Emp::SetUpTestSuite();
        // The host registers it at start.
        akcjaHosta<TvynQuantumGridTools>(QStringLiteral("HIDE_COLUMNS"));
    }
    void SetUp() override
    {
        Emp::SetUp();
        // The base set-up runs first, then the rights are set. The text begins with a comma
        // because it is joined to the list that the logic itself needs; without it two codes would
        // run together.
        prawa(vyn::test::PrawaLogiki()
              + QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_EDC,UPR_PRC_EPR_USN,UPR_PRC_EPR_RZL,UPR_PRC_EPR_IDN,"
                               "UPR_PRC_EPR_ZDZ"));
    }
    // The order of these two members matters: members are destroyed in reverse, so the window goes
    // first and the employees' rows after it.
    Zespol zespol;
    QWidget rodzic;
};

// One combination of rights and mode with the buttons it should leave visible, a letter for each.
struct Przyciski
{
    const char *opis;
    const char *prawa;      // beside the logic's
    bool ograniczony;       // PRACOWNICY_UR "1"
    const char *widoczne;   // R(ozlicz), I(dentyfikator), Z(akończ dzień), (I)m(port)
};

// The restricted mode takes away R and Z even when their rights are held: the same four rights
// give RIZM in the full list and IM in the restricted one. M hangs on the right to add,
// UPR_PRC_EPR_DDJ, and not on a right of its own. The edit right alone brings none of the four.
const Przyciski kPrzyciski[] = {
    {"wszystkie_prawa", "UPR_PRC_EPR_DDJ,UPR_PRC_EPR_RZL,UPR_PRC_EPR_IDN,UPR_PRC_EPR_ZDZ", false, "RIZM"},
    {"tryb_ograniczony", "UPR_PRC_EPR_DDJ,UPR_PRC_EPR_RZL,UPR_PRC_EPR_IDN,UPR_PRC_EPR_ZDZ", true, "IM"},
    {"bez_praw", "UPR_PRC_EPR_EDC", false, ""},
    {"rozliczenie_i_koniec_dnia", "UPR_PRC_EPR_RZL,UPR_PRC_EPR_ZDZ", false, "RZ"},
    {"identyfikator", "UPR_PRC_EPR_IDN", true, "I"},
    {"import_z_prawem_dodawania", "UPR_PRC_EPR_DDJ", false, "M"},
};

class PrzyciskiListy : public EmpPrzyciski, public ::testing::WithParamInterface<Przyciski>
{};

TEST_P(PrzyciskiListy, WedlugPrawITrybu)
{
    const Przyciski &p = GetParam();
    // Replaces the wide set given in SetUp; if it were added to that set instead, the case with no
    // matching rights would still show buttons.
    prawa(vyn::test::PrawaLogiki() + u',' + QLatin1String(p.prawa));
    TAppMapa params;
    if (p.ograniczony)
        params[QStringLiteral("PRACOWNICY_UR")] = QStringLiteral("1");
    TfmPrcLst *l = lista(rodzic, params);
    ASSERT_NE(l, nullptr);
    QString widoczne;
    // Letters are collected in this fixed order, so the expected strings in the table have to keep
    // it: R, I, Z, M.
    for (const auto &[litera, przycisk] : {std::pair{"R", l->sbRozlicz}, std::pair{"I", l->sbDrukNsr},
                                           std::pair{"Z", l->sbZakoncz}, std::pair{"M", l->sbImport}})
        if (przycisk->isVisible())
            widoczne += QLatin1String(litera);
    EXPECT_EQ(widoczne, QLatin1String(p.widoczne));
    EXPECT_EQ(l->sbRozlicz->text(), QStringLiteral("Rozlicz"));
    EXPECT_EQ(l->sbDrukNsr->toolTip(), QStringLiteral("Drukuj identyfikator dla pracownika"));
    EXPECT_EQ(l->sbZakoncz->text(), QStringLiteral("Zakończ dzień"));
    EXPECT_EQ(l->sbImport->toolTip(), QStringLiteral("Import danych z Excela"));
    // Only the restricted list offers the detail panel with the objects.
    EXPECT_EQ((*l->Params)[QStringLiteral("_@NO_DETAILS")], p.ograniczony ? QString() : QStringLiteral("1"));
    EXPECT_EQ(l->miPanelSzczegolow->isEnabled(), p.ograniczony);
}

INSTANTIATE_TEST_SUITE_P(Emp, PrzyciskiListy, ::testing::ValuesIn(kPrzyciski),
                         [](const ::testing::TestParamInfo<Przyciski> &i) { return std::string(i.param.opis); });

TEST_F(EmpPrzyciski, KolumnyProdukcjiTylkoDlaPrzydzielania)
{
    // Both modes run in one test with a window of their own, so the same two columns are seen
    // hidden in the plain list and visible in the assigning one.
    for (const bool przydzielanie : {false, true}) {
        SCOPED_TRACE(przydzielanie);
        TAppMapa params;
        if (przydzielanie)
            params[QStringLiteral("_@DRAGDROPID")] = QStringLiteral("DRAG_PRZYDZIELENIE_PRC");
        QWidget okno;
        TfmPrcLst *l = lista(okno, params);
        ASSERT_NE(l, nullptr);
        for (const char *pole : {"ZPRPZ_ILOSC", "KOSZT_WG_AKORDU"})
            EXPECT_EQ(l->tvMain->column(l->ZnajdzKolumne(QLatin1String(pole))).visible, przydzielanie) << pole;
        // The control: an ordinary column stays visible in both modes, so the checks above are not
        // met by a grid that hides or shows everything.
        EXPECT_TRUE(l->tvMain->column(l->ZnajdzKolumne(QStringLiteral("NAZWISKO"))).visible);
    }
}

TEST_F(EmpPrzyciski, RozliczenieIIdentyfikatorBiezacegoPracownika)
{
    DialogZastepczy okres("DI_OKRES");
    WydrukZastepczy identyfikator("PI_PRCNSR");
    TfmPrcLst *l = lista(rodzic, {});
    ASSERT_NE(l, nullptr);
    // C is not the first employee created, so a button that ignored the focused row would be
    // likely to hand over another key.
    ASSERT_TRUE(naWierszu(*l, zespol.id[QStringLiteral("C")]));
    l->sbRozlicz->click();
    // The settlement asks its period first; cancelled here.
    EXPECT_EQ(okres.wartosci.size(), 1u);
    l->sbDrukNsr->click();
    ASSERT_EQ(identyfikator.wywolania.size(), 1u);
    const auto &w = identyfikator.wywolania.front();
    // The print receives the key as a number while the fixture keeps text, hence the conversion.
    EXPECT_EQ(QString::number(w.id), zespol.id[QStringLiteral("C")]);
    EXPECT_EQ(w.indeks, kPrc);
    EXPECT_EQ(w.tytul, QStringLiteral("Identyfikator pracownika"));
    EXPECT_EQ(w.owner, l);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(w.params, (TAppMapa{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}}));
}

TEST_F(EmpPrzyciski, PrzyciskiBezBiezacegoPracownikaNicNieRobia)
{
    DialogZastepczy okres("DI_OKRES");
    WydrukZastepczy identyfikator("PI_PRCNSR");
    LogikaZastepcza czasPracy("MI_ECZ", "G_PRC_ID");
    int zakonczenia = 0;
    czasPracy.operacja(5, [&](TAppMapa *, QWidget *, int, TAppMapa *) { return ++zakonczenia; });
    // Key 0 belongs to nobody, so the list is properly opened but empty and has no current
    // employee.
    TAppMapa params{{QStringLiteral("PRC_IDS"), QStringLiteral("0")}};   // nobody listed
    TfmPrcLst *l = lista(rodzic, params);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->tvMain->rowCount(), 0);
    for (QToolButton *b : {l->sbRozlicz, l->sbDrukNsr, l->sbZakoncz})
        b->click();
    EXPECT_TRUE(okres.wartosci.empty());
    EXPECT_TRUE(identyfikator.wywolania.empty());
    EXPECT_EQ(zakonczenia, 0);
    // The buttons give up silently: no period is asked, nothing is printed, no work is ended, and
    // the question about ending the day does not come up either.
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(EmpPrzyciski, ZakonczenieDniaPytaIPodajeLiczbe)
{
    LogikaZastepcza czasPracy("MI_ECZ", "G_PRC_ID");
    std::vector<TAppMapa> wywolania;
    // Captured by reference, so the test can change what the operation reports between clicks: 2
    // gives the wording "2 pracowników", 1 gives "1 pracownika".
    int zakonczonych = 2;
    czasPracy.operacja(5, [&](TAppMapa *p, QWidget *, int id, TAppMapa *) {
        EXPECT_EQ(id, 0);
        // Stores a copy of the map, because the pointer is the caller's and may not outlive the
        // call.
        wywolania.push_back(*p);
        return zakonczonych;
    });
    TfmPrcLst *l = lista(rodzic, {{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}});
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(zaznacz(*l, {zespol.id[QStringLiteral("A")], zespol.id[QStringLiteral("C")]}));

    // The answer has to be set before the click, since the question is asked and answered while
    // click() is still running.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    l->sbZakoncz->click();
    ASSERT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Czy na pewno zakończyć pracę zaznaczonych pracowników?")});
    EXPECT_TRUE(wywolania.empty());

    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l->sbZakoncz->click();
    ASSERT_EQ(wywolania.size(), 1u);
    QStringList klucze = wywolania.front()[QStringLiteral("ID_PRC_LST")].split(u',');
    // The order of the keys in the list is no part of the contract, so both sides are sorted as
    // text before they are compared.
    klucze.sort();
    QStringList oczekiwane{zespol.id[QStringLiteral("A")], zespol.id[QStringLiteral("C")]};
    oczekiwane.sort();
    EXPECT_EQ(klucze, oczekiwane);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral(" Zakończono pracę 2 pracowników. "));
    zakonczonych = 1;
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l->sbZakoncz->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral(" Zakończono pracę 1 pracownika. "));
}

TEST_F(EmpPrzyciski, ImportOdswiezaListeNiezaleznieOdWyniku)
{
    DialogZastepczy import("DI_IMPORT_EXCELL");
    import.praca = [](TAppMapa &) { pracownik(QStringLiteral("LST-D"));
    return 0;
};
TfmPrcLst *l = lista(rodzic, {});
ASSERT_NE(l, nullptr);
ASSERT_EQ(widoczni(*l), QStringLiteral("ACS"));
l->sbImport->click();
ASSERT_EQ(import.params.size(), 1u);
EXPECT_EQ(import.params.front(),
          (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT PRACOWNIKÓW · ")},
                    {QStringLiteral("_@ALLOW_MAXIMIZE"), QStringLiteral("1")},
                    {QStringLiteral("TABELA"), QStringLiteral("PRACOWNICY")}}));
EXPECT_TRUE(import.wartosci.front().empty());
// The grid is read directly here: widoczni refreshes the list itself and would hide a missing
// refresh after the import.
QStringList litery;
for (int r = 0; r < l->tvMain->rowCount(); ++r)
    litery << l->tvMain->value(r, QStringLiteral("KOD")).toString();
EXPECT_TRUE(litery.contains(QStringLiteral("LST-D")));
}   // namespace

TEST_F(EmpPrzyciski, ObiektyPracownikaWTrybieOgraniczonym)
{
    // The objects list of the maintenance plug-in stands in as an employee list linked by its own key.
    const int obiekty = IDX("MI_MPR");
    std::vector<TAppMapa> utworzone;
    // Kept so that the registered creator can be put back; the replacement below refers to local
    // variables of this test.
    const TListFrameCreator stary = AppIF->ListFrames.Val(obiekty);
    AppIF->ListFrames.InsOvr(obiekty, [&](int, int, TAppMapa *p, QWidget *rodzicRamki) -> TvynFrame * {
        utworzone.push_back(*p);
        TAppMapa wlasne{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}};
        return UtworzRamke<TfmPrcLstZal>(kPrc, kPrc, &wlasne, rodzicRamki);
    });
    // A destructor does the restoring so that it also happens when a failed assertion returns
    // early. Declared after the vector, it runs before the vector that the creator writes to is
    // gone.
    struct Przywroc
    {
        int n;
        TListFrameCreator stary;
        ~Przywroc() { AppIF->ListFrames.InsOvr(n, stary); }
    } przywroc{obiekty, stary};

    TfmPrcLst *l = lista(rodzic, {{QStringLiteral("PRACOWNICY_UR"), QStringLiteral("1")}});
    ASSERT_NE(l, nullptr);
    const int zakladka = l->pcDetails->indexOf(l->tsMsz);
    EXPECT_EQ(l->pcDetails->tabText(zakladka), QStringLiteral("Obiekty"));
    ASSERT_TRUE(l->Zakladki);
    TxfmListaZalezna *zalezna = l->Zakladki->Lista(zakladka);
    ASSERT_NE(zalezna, nullptr);
    // The tab's list follows the focused employee.
    ASSERT_TRUE(naWierszu(*l, zespol.id[QStringLiteral("A")]));
    // The focus moves twice before events are processed, so the tab's list must end on the last
    // employee, C, and not stay on A.
    ASSERT_TRUE(naWierszu(*l, zespol.id[QStringLiteral("C")]));
    QCoreApplication::processEvents();
    EXPECT_EQ(zalezna->MasterValue(), zespol.id[QStringLiteral("C")]);
    // Two focus changes still mean one list: it is created once and then given new master keys.
    ASSERT_EQ(utworzone.size(), 1u);
    EXPECT_EQ(utworzone.front()[QStringLiteral("_@MASTER_MI")], QString::number(kPrc));
    EXPECT_EQ(utworzone.front()[QStringLiteral("_@FK_FIELD")], QStringLiteral("FK_MPR_PRC"));
    l->Zakladki->Odswiez(zakladka);
    EXPECT_EQ(widoczni(*zalezna), QStringLiteral("C"));
    zrzutOkna(&rodzic, "emp_lista_pracownikow_obiekty");
    QCoreApplication::processEvents();
    EXPECT_EQ(zalezna->MasterValue(), zespol.id[QStringLiteral("C")]);
    EXPECT_EQ(widoczni(*zalezna), QStringLiteral("C"));

    // The full list offers no detail panel, so no objects list is made for it.
    QWidget inne;
    TfmPrcLst *pelna = lista(inne, {});
    ASSERT_NE(pelna, nullptr);
    // The count is still 1 from the restricted list above, so opening the full one created
    // nothing.
    EXPECT_EQ(utworzone.size(), 1u);
    zrzutOkna(&inne, "emp_lista_pracownikow_przyciski");
}

// One drop on the list: the two drag identifiers, what is dragged and onto whom, then the expected
// acceptance, call and refresh.
struct Upuszczenie
{
    const char *opis;
    const char *cel;      // the list's own drag identifier
    const char *zrodlo;   // the source's
    const char *klucze;
    const char *pracownik;    // "{A}": A's key
    bool przyjmuje;           // DropAccepted
    const char *lista;        // the key list the function receives; null: not called
    const char *odswiezana;   // the open list refreshed after
};

// Acceptance looks at the identifiers alone, so a drop on an empty place (employee "0") or with
// keys that are not numbers is accepted and then does nothing. The source decides both the
// parameter and the list refreshed: DRAG_PRZYDZIELENIE_ZPRPZ with "5,6" goes out as ZPRPZ_ID_LIST
// and refreshes MI_ZPRPZ, DRAG_PRZYDZIELENIE_ZPR with "7" as ZPR_ID_LIST and refreshes MI_ZPR.
const Upuszczenie kUpuszczenia[] = {
    {"pozycje_zlecen", "DRAG_PRZYDZIELENIE_PRC", "DRAG_PRZYDZIELENIE_ZPRPZ", "5,6", "{A}", true, "ZPRPZ_ID_LIST",
     "MI_ZPRPZ"},
    {"zlecenia", "DRAG_PRZYDZIELENIE_PRC", "DRAG_PRZYDZIELENIE_ZPR", "7", "{C}", true, "ZPR_ID_LIST", "MI_ZPR"},
    {"zwykla_lista", "", "DRAG_PRZYDZIELENIE_ZPRPZ", "5,6", "{A}", false, nullptr, nullptr},
    {"puste_miejsce", "DRAG_PRZYDZIELENIE_PRC", "DRAG_PRZYDZIELENIE_ZPRPZ", "5,6", "0", true, nullptr, nullptr},
    {"inne_zrodlo", "DRAG_PRZYDZIELENIE_PRC", "DRAG_PRZYDZIELENIE_MSZ", "5,6", "{A}", false, nullptr, nullptr},
    {"klucze_nie_liczby", "DRAG_PRZYDZIELENIE_PRC", "DRAG_PRZYDZIELENIE_ZPR", "5) OR (1=1", "{A}", true, nullptr,
     nullptr},
};

class UpuszczenieProdukcji : public EmpPrzyciski, public ::testing::WithParamInterface<Upuszczenie>
{};

TEST_P(UpuszczenieProdukcji, PrzydzielaTylkoNaPracownikaListyPrzydzielania)
{
    const Upuszczenie &p = GetParam();
    std::vector<TvynParametry> wywolania;
    const TvynFunkcja stara = IF->Funkcje.Val(QStringLiteral("Ppr_Przydziel"));
    IF->Funkcje.InsOvr(QStringLiteral("Ppr_Przydziel"), [&](TvynParametry *par) {
        wywolania.push_back(*par);
        return QVariant(1);
    });
    OtwartaLista<TfmPrcLstZal> zlecenia("MI_ZPR"), pozycje("MI_ZPRPZ");
    TAppMapa params;
    if (*p.cel)
        params[QStringLiteral("_@DRAGDROPID")] = QLatin1String(p.cel);
    TfmPrcLst *l = lista(rodzic, params);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->DropAccepted(QLatin1String(p.zrodlo), QLatin1String(p.cel)), p.przyjmuje);
    // Called even where DropAccepted has just said no, which shows that OnDrop checks the
    // identifiers for itself.
    l->OnDrop(QLatin1String(p.zrodlo), QLatin1String(p.klucze), zespol.klucze(QLatin1String(p.pracownik)));
    // The previous function is put back, or the entry removed if there was none, before the checks
    // that may return; the lambda holds a reference to the local vector.
    if (stara)
        IF->Funkcje.InsOvr(QStringLiteral("Ppr_Przydziel"), stara);
    else
        IF->Funkcje.Del(QStringLiteral("Ppr_Przydziel"));
    if (!p.lista) {
        EXPECT_TRUE(wywolania.empty());
        EXPECT_EQ(zlecenia.lista->odswiezenia + pozycje.lista->odswiezenia, 0);
        return;
    }
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania.front().Val(QStringLiteral("PRC_ID_LIST")).toString(),
              zespol.klucze(QLatin1String(p.pracownik)));
    EXPECT_EQ(wywolania.front().Val(QLatin1String(p.lista)).toString(), QLatin1String(p.klucze));
    // Exactly one of the two open lists is refreshed, the one the case names; the other must stay
    // at 0.
    EXPECT_EQ(zlecenia.lista->odswiezenia, QLatin1String(p.odswiezana) == u"MI_ZPR" ? 1 : 0);
    EXPECT_EQ(pozycje.lista->odswiezenia, QLatin1String(p.odswiezana) == u"MI_ZPRPZ" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Emp, UpuszczenieProdukcji, ::testing::ValuesIn(kUpuszczenia),
                         [](const ::testing::TestParamInfo<Upuszczenie> &i) { return std::string(i.param.opis); });

TEST_F(EmpPrzyciski, ZmianaWListieZaleznejOdswiezaListeGrup)
{
    FormularzZastepczy karta("MI_PRC");
    OtwartaLista<TfmPrcLstZal> grupy("MI_GPRC");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")}};
    auto *l = qobject_cast<TfmPrcLstZal *>(AppIF->fmLista(kPrc, kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(l, nullptr);
    // Group 1 becomes the master key. The card never sets FK_GPR, so the 1 read back from the new
    // row further down comes from the embedded list.
    l->ChangeFkValue(QStringLiteral("1"));

    // A cancelled card changes nothing and refreshes nothing.
    TAppMapa w, p;
    EXPECT_LE(l->DodajRekord(&w, &p), 0);
    EXPECT_EQ(grupy.lista->odswiezenia, 0);

    karta.praca = [](const QString &id, TAppMapa *par, TAppMapa *wartosci) {
        (*wartosci)[QStringLiteral("KOD")] = QStringLiteral("LST-N");
        return zapiszKarte(id, par, wartosci);
    };
    // Fresh maps for each call, so nothing that an earlier call wrote into its maps carries over.
    TAppMapa w2, p2;
    const int id = l->DodajRekord(&w2, &p2);
    ASSERT_GT(id, 0);
    EXPECT_EQ(grupy.lista->odswiezenia, 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_GPR FROM PRACOWNICY WHERE ID = %1").arg(id)), 1);
    // Loads the new row into the grid, where naWierszu has to find it before it can be edited.
    l->Refresh(0);
    ASSERT_TRUE(naWierszu(*l, QString::number(id)));
    TAppMapa w3, p3;
    EXPECT_GT(l->EdytujRekord(&w3, &p3), 0);
    // The counter adds up over the test: one refresh from the add, one from the edit.
    EXPECT_EQ(grupy.lista->odswiezenia, 2);
}

TEST_F(EmpPrzyciski, TrybOgraniczonyDochodziDoKartyAWieluDoEdycjiWielu)
{
    FormularzZastepczy karta("MI_PRC"), wielu("MI_PRC_");
    TfmPrcLst *l = lista(rodzic,
                         {{QStringLiteral("PRACOWNICY_UR"), QStringLiteral("1")},
                          {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}});
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(naWierszu(*l, zespol.id[QStringLiteral("A")]));
    // Add, edit of one row and clone open the card (cancelled), each told the restricted mode.
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbKlonuj}) {
        // In Qt click() works on a hidden button too, so visibility is asserted separately.
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        b->click();
    }
    // The count is asserted before the indexed access below; index 1 is the edit because the loop
    // clicks add, edit, clone in that order.
    ASSERT_EQ(karta.otwarcia.size(), 3u);
    for (const auto &o : karta.otwarcia)
        EXPECT_EQ(o.params.at(QStringLiteral("PRACOWNICY_UR")), QStringLiteral("1"));
    EXPECT_EQ(karta.otwarcia[1].id, zespol.id[QStringLiteral("A")]);
    EXPECT_TRUE(wielu.otwarcia.empty());

    // Three selected rows: the multi-record edit, not the card.
    ASSERT_TRUE(
        zaznacz(*l, {zespol.id[QStringLiteral("A")], zespol.id[QStringLiteral("C")], zespol.id[QStringLiteral("S")]}));
    l->sbEdytuj->click();
    // Still three openings of the card, so the edit of several rows went past it to the other
    // form.
    EXPECT_EQ(karta.otwarcia.size(), 3u);
    ASSERT_EQ(wielu.otwarcia.size(), 1u);
    EXPECT_EQ(wielu.otwarcia.front().params.at(QStringLiteral("PRACOWNICY_UR")), QStringLiteral("1"));
    EXPECT_EQ(wielu.otwarcia.front().params.at(QStringLiteral("_@ITEMS_COUNT")), QStringLiteral("3"));
}

}   // namespace
