// SPDX-License-Identifier: GPL-3.0-or-later
// The contractors list as the plug-in registers it, over a small set of contractors read from the
// grid offscreen: the carers the user may see by two rights, the inactive, system and firm rows,
// the tabs and buttons by their rights, the settlement columns, the group filter with and without
// subgroups (a group larger than one IN list of the server), the tax-number filter, the buttons
// (print, activity, calendar event, import) with the other modules' windows standing in, and the
// group buttons of the tree.

#include "CtcTestSupport.h"
#include "Convert.h"
#include "FilterCriteria.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppBrakFunkcji.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynQuantumGridTools.h"
#include "ufmK2KLst.h"
#include "ufmKntLst.h"
#include "ufrKntEdc.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "LayoutGroup.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <map>
#include <optional>

using namespace ctc_test;
using vyn::rtl::MessageAnswer;

namespace {

const QString kPrefiks = QStringLiteral("KL-");

QString ja()
{
    return QString::number(AppData->Uzytkownik()[QStringLiteral("ID")].toInt());
}

// The fixture's contractors by letter: M own, Z carer 0, I another carer, N no carer, F the firm's
// own row, A inactive, S system (the last three own).
struct Zestaw
{
    std::map<QString, QString> id;

    Zestaw()
    {
        const QString inny = QStringLiteral("987654");
        dodaj("M", ja());
        dodaj("Z", QStringLiteral("0"));
        dodaj("I", inny);
        dodaj("N", QStringLiteral("NULL"));
        dodaj("F", ja(), QStringLiteral(", FIRMA"), QStringLiteral(", 1"));
        dodaj("A", ja(), QStringLiteral(", NIEAKTYWNY"), QStringLiteral(", 1"));
        dodaj("S", ja(), QStringLiteral(", SYSTEMOWY"), QStringLiteral(", 1"));
    }
    ~Zestaw() { usun(); }

    static void usun()
    {
        wykonaj(QStringLiteral("DELETE FROM KNT_2_KGR WHERE FK_K2K_KNT IN (SELECT ID FROM KONTRAHENCI WHERE KOD "
                               "STARTING WITH 'KL-')"));
        wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE KOD STARTING WITH 'KL-'"));
    }

    void dodaj(const char *litera, const QString &opiekun, const QString &kolumny = QString(),
               const QString &wartosci = QString())
    {
        id[QLatin1String(litera)] =
            kontrahent(kPrefiks + QLatin1String(litera), QStringLiteral("FK_UZT") + kolumny, opiekun + wartosci);
    }
};

// The letters of the fixture's contractors the list shows (rows passing the grid's filter), sorted.
QString widoczne(TxfmListaBazowa &lista, bool odswiez = true)
{
    if (odswiez)
        lista.Refresh(0);
    QStringList litery;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r) {
        if (!lista.tvMain->isDataRow(r))
            continue;
        const QString kod = lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        if (kod.startsWith(kPrefiks))
            litery << kod.mid(kPrefiks.size());
    }
    litery.sort();
    return litery.join(u',');
}

class ListaKontrahentow : public Crm
{
protected:
    void SetUp() override
    {
        Zestaw::usun();
        // The grid tool action the program registers at start (the settlement columns).
        if (!IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
            IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
        rodzic.resize(1000, 600);
    }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }

    // The list embedded as a tab of the main window opens it; shown, its first refresh done.
    TfmKntLst *otworz(TAppMapa params = {})
    {
        const int n = IDX("MI_KNT");
        auto *lista = qobject_cast<TfmKntLst *>(AppIF->fmLista(n, n, n, &params, &rodzic));
        rodzic.show();
        return lista;
    }

    // Focuses the group's node and requeries, as a double click in the tree does.
    static void wybierzGrupe(TfmKntLst &lista, const QString &grupa)
    {
        ASSERT_TRUE(lista.tlFilter->locateByKey(grupa)) << grupa.toStdString();
    }

    QWidget rodzic;
};

// ---- the carers, the firm, inactive and system rows ----

struct Opiekunowie
{
    const char *opis;
    const char *prawa;
    std::vector<std::pair<const char *, const char *>> params;
    const char *widoczne;
};

const std::vector<Opiekunowie> kOpiekunowie = {
    {"bez_praw_tylko_wlasni", "", {}, "M,S"},
    {"nuz_dodaje_bez_opiekuna_0_lub_pustego", "UPR_CRM_KNT_NUZ", {}, "M,N,S,Z"},
    {"uzt_kazdy_z_opiekunem", "UPR_CRM_KNT_UZT", {}, "I,M,S"},
    {"oba_wszyscy_takze_bez_opiekuna", "UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ", {}, "I,M,N,S,Z"},
    {"pokaz_nieaktywnych", "", {{"POKAZ_NIEAKTYWNYCH", "1"}}, "A,M,S"},
    {"nie_systemowy", "", {{"NIE_SYSTEMOWY", "1"}}, "M"},
    {"oba_nie_systemowy_z_nieaktywnymi",
     "UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ",
     {{"NIE_SYSTEMOWY", "1"}, {"POKAZ_NIEAKTYWNYCH", "1"}},
     "A,I,M,N,Z"},
};

class OpiekunowieListy : public ListaKontrahentow, public ::testing::WithParamInterface<Opiekunowie>
{};

TEST_P(OpiekunowieListy, PrawaOpiekunowIParametryZawezajaListe)
{
    const Opiekunowie &p = GetParam();
    Zestaw zestaw;
    prawa(QLatin1String(p.prawa));
    TAppMapa params;
    for (const auto &[k, w] : p.params)
        params[QLatin1String(k)] = QLatin1String(w);
    TfmKntLst *lista = otworz(params);
    ASSERT_NE(lista, nullptr);
    // The firm's own row (F) is never listed.
    EXPECT_EQ(widoczne(*lista), QLatin1String(p.widoczne));
}

INSTANTIATE_TEST_SUITE_P(Crm, OpiekunowieListy, ::testing::ValuesIn(kOpiekunowie),
                         [](const ::testing::TestParamInfo<Opiekunowie> &i) { return std::string(i.param.opis); });

// ---- the tabs, buttons and columns by rights ----

struct PrawoKontrolki
{
    const char *kontrolka;
    const char *prawo;
};

// Each control of the rights table with one right that shows it.
const std::vector<PrawoKontrolki> kPrawaKontrolek = {
    {"tsKalendarz", "UPR_CRM_KLN"},
    {"sbAktywnosc", "UPR_CRM_AKT"},
    {"sbDodajZdarzenie", "UPR_CRM_KLN"},
    {"tsRozrachunki", "UPR_FNN_RZR"},
    {"tsWplaty", "UPR_FNN_EWD"},
    {"tsDokumenty", "UPR_ZMW_EWD"},
    {"tsDokumenty", "UPR_SPR_DKM_IMD"},
    {"tsDokumenty", "UPR_MGZ_DST"},
    {"tsDokumenty", "UPR_MGZ_WDN"},
    {"tsPrd", "UPR_MGZ"},
    {"tsOkn", "UPR_CRM_OKN"},
    {"tsAkt", "UPR_CRM_AKT"},
    {"sbImport", "UPR_CRM_KNT_EDC"},
};

// Whether the control (a tab page or a button) is shown.
bool pokazana(TfmKntLst &lista, const QString &nazwa)
{
    auto *w = lista.findChild<QWidget *>(nazwa);
    if (!w)
        return false;
    const int strona = lista.pcDetails->indexOf(w);
    return strona >= 0 ? lista.pcDetails->isTabVisible(strona) : !w->isHidden();
}

TEST_F(ListaKontrahentow, KazdaKontrolkaTylkoZeSwoimPrawem)
{
    QStringList wszystkie;
    for (const PrawoKontrolki &p : kPrawaKontrolek)
        wszystkie << QLatin1String(p.kontrolka);
    wszystkie.removeDuplicates();
    for (const PrawoKontrolki &p : kPrawaKontrolek) {
        prawa(QLatin1String(p.prawo));
        TfmKntLst *lista = otworz();
        ASSERT_NE(lista, nullptr);
        for (const QString &k : wszystkie) {
            // Controls sharing the right (the calendar tab and its button, the activity tab and its
            // button) show together; a held code holds the codes it extends ("UPR_MGZ_DST": "UPR_MGZ").
            bool oczekiwana = false;
            for (const PrawoKontrolki &q : kPrawaKontrolek)
                oczekiwana = oczekiwana
                    || (k == QLatin1String(q.kontrolka)
                        && LogCommon::KodWPrawach(QLatin1String(p.prawo), QLatin1String(q.prawo)));
            EXPECT_EQ(pokazana(*lista, k), oczekiwana) << p.prawo << " " << k.toStdString();
        }
        for (const char *zawsze : {"tsPrz", "tsPod", "tsAdr"})
            EXPECT_TRUE(pokazana(*lista, QLatin1String(zawsze))) << zawsze;
        delete lista;
    }
}

TEST_F(ListaKontrahentow, KolumnyRozrachunkowTylkoZPrawem)
{
    const char *kolumny[] = {
        "NALEZNOSCI_PLN", "NALEZNOSCI_PO_TERMINIE_PLN", "ZOBOWIAZANIA_PLN", "ZOBOWIAZANIA_PO_TERMINIE_PLN", "SALDO_PLN",
        "STATUS",         "MAKSYMALNA_ZWLOKA"};
    for (const bool zPrawem : {true, false}) {
        prawa(zPrawem ? QStringLiteral("UPR_FNN_RZR") : QString());
        TfmKntLst *lista = otworz();
        ASSERT_NE(lista, nullptr);
        for (const char *k : kolumny) {
            const int c = lista->ZnajdzKolumne(QLatin1String(k));
            ASSERT_GE(c, 0) << k;
            EXPECT_EQ(lista->tvMain->column(c).customizable, zPrawem) << k;
            if (!zPrawem) {
                EXPECT_FALSE(lista->tvMain->isColumnVisible(c)) << k;
            }
        }
        // Shown at start with the right: the four of the table that are.
        for (const char *k : {"NALEZNOSCI_PLN", "ZOBOWIAZANIA_PLN", "SALDO_PLN", "STATUS"}) {
            EXPECT_EQ(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QLatin1String(k))), zPrawem) << k;
        }
        delete lista;
    }
}

TEST_F(ListaKontrahentow, PrawaOperacjiDomyslneAleWywolujacegoZostaja)
{
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ((*lista->Params)[QStringLiteral("_@UR_INSERT")], QStringLiteral("UPR_CRM_KNT_EDC"));
    EXPECT_EQ((*lista->Params)[QStringLiteral("_@UR_UPDATE")], QStringLiteral("UPR_CRM_KNT_EDC"));
    EXPECT_EQ((*lista->Params)[QStringLiteral("_@UR_DELETE")], QStringLiteral("UPR_CRM_KNT_USW"));
    EXPECT_EQ(lista->stxTytul->text().trimmed(), QStringLiteral("· LISTA KONTRAHENTÓW ·"));
    delete lista;

    TfmKntLst *wlasne = otworz({{QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_WLASNE")}});
    ASSERT_NE(wlasne, nullptr);
    EXPECT_EQ((*wlasne->Params)[QStringLiteral("_@UR_INSERT")], QStringLiteral("UPR_WLASNE"));
    // Without it, adding is refused with the rights message and no form opens.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI"));
    komunikaty.clear();
    wlasne->sbDodaj->click();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")), przed);
    delete wlasne;
}

// No edit form registered at MI_KNT (a program without it): "Dodaj" tells the user the function is
// missing and leaves no row (the placeholder goes with the transaction).
TEST_F(ListaKontrahentow, DodajBezFormularzaMowiZeFunkcjiBrak)
{
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> bezFormularza(AppIF->Edits, IDX("MI_KNT"), TEditFormOpener{});
    ASSERT_FALSE(AppIF->Edits.Exs(IDX("MI_KNT")));
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI"));
    komunikaty.clear();
    lista->sbDodaj->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")), przed);
    delete lista;
}

// From the list's "Dodaj": the new contractor gets an address and a contact person (the lists of
// their tabs stand in: each writes its row as the tab's own "Dodaj" does, inside the form's
// transaction) and a group on the real "Grupy" tab. Confirmed, all four rows are there for a second
// connection; cancelled, none of them.
TEST_F(ListaKontrahentow, DodajZAdresemOsobaIGrupaWJednejTransakcji)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_OKN,UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    const QString g = grupa(QStringLiteral("KL-G-SPACER"));
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(
        AppIF->ListWindows, IDX("MI_KGR"), [g](bool, int, int, TAppMapa *, QWidget *) { return g.toInt(); });
    // The tab lists of addresses and contact persons: the contractor each was given.
    std::map<QString, QString> klucze;
    using Ramka = Zastepca<decltype(AppIF->ListFrames), TListFrameCreator>;
    std::vector<std::unique_ptr<Ramka>> ramki;
    for (const char *n : {"MI_ADR", "MI_OKNZAL"})
        ramki.push_back(std::make_unique<Ramka>(AppIF->ListFrames, AppIF->IConst(QLatin1String(n)),
                                                [&klucze, n](int, int, TAppMapa *p, QWidget *) -> TvynFrame * {
                                                    klucze[QLatin1String(n)] =
                                                        AppLog::vynValue(p, QStringLiteral("_@FK_VALUE"));
                                                    return nullptr;
                                                }));
    const auto wstaw = [](const char *identyfikator, const char *generator, TvynRecord r) {
        r[QStringLiteral("ID")] = nastepny(generator);
        QString pole;
        EXPECT_GT(AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator)))->Insert(&r, pole, false, false), 0)
            << identyfikator << " " << pole.toStdString();
    };
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz ? "zatwierdzony" : "anulowany");
        klucze.clear();
        QString id;
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            [&] {
                auto *f = qobject_cast<TfrKntEdc *>(okno);
                ASSERT_NE(f, nullptr);
                id = f->IdRekordu;
                f->Kontrolki->SetValueToControl(QStringLiteral("KOD"), QStringLiteral("KL-SPACER"));
                EXPECT_EQ(klucze[QStringLiteral("MI_ADR")], id);
                EXPECT_EQ(klucze[QStringLiteral("MI_OKNZAL")], id);
                wstaw("MI_ADR", "G_ADR_ID",
                      {{QStringLiteral("FK_ADR_KNT"), id}, {QStringLiteral("MIASTO"), QStringLiteral("Kraków")}});
                wstaw("MI_OKN", "G_OKN_ID",
                      {{QStringLiteral("FK_KNT"), id}, {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
                QTabWidget *t = f->lcgPc->tabs();
                for (int i = 0; t && i < t->count(); ++i)
                    if (t->tabText(i) == u"Grupy")
                        t->setCurrentIndex(i);
                QCoreApplication::processEvents();
                auto *grupy = f->findChild<TfmK2KLst *>();
                ASSERT_NE(grupy, nullptr);
                grupy->sbDodaj->click();
                // Nothing is visible outside the form's transaction yet.
                EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1").arg(id)), 0);
                EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ADRESY WHERE FK_ADR_KNT = %1").arg(id)), 0);
                if (zatwierdz)
                    f->btZatwierdz->click();
                if (f->isVisible())
                    f->btAnuluj->setFocus(), f->btAnuluj->click();
            }();
            // A form a failed step left open is closed, never left to its own exec() to hang.
            EXPECT_FALSE(okno->isVisible());
            okno->hide();
        });
        lista->sbDodaj->click();
        EXPECT_EQ(kierowca.pending(), 0);
        ASSERT_GT(id.toInt(), 0);
        const int n = zatwierdz ? 1 : 0;
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1 AND KOD = 'KL-SPACER'").arg(id)), n);
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ADRESY WHERE FK_ADR_KNT = %1 AND MIASTO = 'Kraków'").arg(id)),
            n);
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM OSOBY_KONTAKTOWE WHERE FK_KNT = %1 AND NAZWISKO = 'Nowak'")
                       .arg(id)),
            n);
        EXPECT_EQ(
            liczba(
                QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KNT = %1 AND FK_K2K_KGR = %2").arg(id, g)),
            n);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    delete lista;
    wykonaj(QStringLiteral("DELETE FROM ADRESY WHERE FK_ADR_KNT IN (SELECT ID FROM KONTRAHENCI WHERE KOD = "
                           "'KL-SPACER')"));
    wykonaj(QStringLiteral("DELETE FROM OSOBY_KONTAKTOWE WHERE FK_KNT IN (SELECT ID FROM KONTRAHENCI WHERE KOD = "
                           "'KL-SPACER')"));
    Zestaw::usun();
    wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI_GRUPY WHERE ID = %1").arg(g));
}

// ---- the group filter ----

class FiltrGrup : public ListaKontrahentow
{
protected:
    void SetUp() override
    {
        ListaKontrahentow::SetUp();
        usunGrupy();
        prawa(QStringLiteral("UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ,UPR_CRM_KNT_EDC,UPR_CRM_KNT_USW"));
    }
    void TearDown() override
    {
        Zestaw::usun();
        usunGrupy();
        ListaKontrahentow::TearDown();
    }
    // The fixture's groups, the subgroups first.
    static void usunGrupy()
    {
        for (const char *warunek : {"FK_KGR_KGR IS NOT NULL", "FK_KGR_KGR IS NULL"})
            wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI_GRUPY WHERE KOD STARTING WITH 'KLG-' AND ")
                    + QLatin1String(warunek));
    }
};

TEST_F(FiltrGrup, PodgrupyGrupaPustaKorzenIKontrahentWDwochGrupach)
{
    Zestaw zestaw;
    const QString gora = grupa(QStringLiteral("KLG-GORA"));
    const QString d1 = grupa(QStringLiteral("KLG-D1"), gora);
    const QString d2 = grupa(QStringLiteral("KLG-D2"), gora);
    const QString pusta = grupa(QStringLiteral("KLG-PUSTA"));
    czlonek(zestaw.id[QStringLiteral("M")], d1);
    czlonek(zestaw.id[QStringLiteral("Z")], d2);
    // In both subgroups: listed once.
    czlonek(zestaw.id[QStringLiteral("I")], d1);
    czlonek(zestaw.id[QStringLiteral("I")], d2);

    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->ckGrupyWynik->text(), QStringLiteral("Uwzględnij podgrupy"));
    EXPECT_TRUE(lista->ckGrupyWynik->isChecked());
    EXPECT_EQ(lista->tlFilter->column(0).caption, QStringLiteral("Grupy kontrahentów"));

    struct Przypadek
    {
        QString grupa;
        bool podgrupy;
        const char *widoczne;
    };
    const Przypadek przypadki[] = {
        {gora, true, "I,M,Z"},
        {gora, false, ""},
        {d1, true, "I,M"},
        {d2, false, "I,Z"},
        {pusta, true, ""},
        {pusta, false, ""},
        // the root "WSZYSTKIE": what the fixed conditions allow
        {QStringLiteral("0"), true, "I,M,N,S,Z"},
    };
    for (const Przypadek &p : przypadki) {
        wybierzGrupe(*lista, p.grupa);
        lista->ckGrupyWynik->setChecked(p.podgrupy);
        EXPECT_EQ(widoczne(*lista), QLatin1String(p.widoczne)) << p.grupa.toStdString() << " " << p.podgrupy;
    }
    // The root is the tree's only top node and shows "WSZYSTKIE".
    ASSERT_NE(lista->tlFilter->nodeByKey(QStringLiteral("0")), nullptr);
    EXPECT_EQ(lista->tlFilter->nodeByKey(QStringLiteral("0"))->parent(), nullptr);
    EXPECT_EQ(lista->tlFilter->nodeByKey(gora)->parent(), lista->tlFilter->nodeByKey(QStringLiteral("0")));
    obraz(&rodzic, "knt_lista_grupy");
    delete lista;
}

// A group of more members than the server takes in one IN list: every member listed.
TEST_F(FiltrGrup, GrupaDwochTysiecyCzlonkow)
{
    const QString duza = grupa(QStringLiteral("KLG-DUZA"));
    wykonaj(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN WHILE (I < 2000) DO "
                       "BEGIN K = GEN_ID(G_KNT_ID, 1); INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW) "
                       "VALUES (:K, 'KL-D' || :I, 1); INSERT INTO KNT_2_KGR (FK_K2K_KNT, FK_K2K_KGR) VALUES (:K, %1); "
                       "I = I + 1; END END")
            .arg(duza));
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    wybierzGrupe(*lista, duza);
    for (const bool podgrupy : {true, false}) {
        lista->ckGrupyWynik->setChecked(podgrupy);
        lista->Refresh(0);
        // The grid reads its first rows; the list's condition, counted over the same view, holds all
        // 2,000 as one sub-select over the memberships, no list of contractor keys.
        EXPECT_GT(lista->tvMain->rowCount(), 0) << podgrupy;
        const QString gdzie = lista->rdMain->ShowWhere();
        EXPECT_TRUE(gdzie.contains(QStringLiteral("SELECT FK_K2K_KNT FROM KNT_2_KGR"))) << gdzie.toStdString();
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_KONTRAHENCI") + gdzie), 2000) << podgrupy;
    }

    // The group chosen again from the root: the current contractor stays current when the group
    // holds it, however far down; one the group leaves out is not looked for through all 2,000 rows
    // (the list holds its first block only) and the first row is focused.
    const QString obcy = kontrahent(QStringLiteral("KL-OBCY"));
    const QString gleboki = tekst(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = 'KL-D1500'"));
    for (const QString &biezacy : {gleboki, obcy}) {
        SCOPED_TRACE(biezacy.toStdString());
        wybierzGrupe(*lista, QStringLiteral("0"));
        lista->Refresh(biezacy.toInt());
        ASSERT_EQ(QString::number(lista->BiezaceId()), biezacy);
        wybierzGrupe(*lista, duza);
        lista->Refresh(0);
        if (biezacy == gleboki) {
            EXPECT_EQ(QString::number(lista->BiezaceId()), gleboki);
        } else {
            EXPECT_LT(lista->tvMain->rowCount(), 2000);
            EXPECT_EQ(lista->tvMain->focusedRow(), 0);
            EXPECT_NE(QString::number(lista->BiezaceId()), obcy);
        }
    }
    delete lista;
}

// ---- the tax-number filter ----

TEST_F(ListaKontrahentow, FiltrNipZawieraTekstAFiltrUzytkownikaZostaje)
{
    prawa(QStringLiteral("UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    const QString a = kontrahent(QStringLiteral("KL-NIP-A"), QStringLiteral("NIP"), QStringLiteral("'123-456-78-90'"));
    const QString b = kontrahent(QStringLiteral("KL-NIP-B"), QStringLiteral("NIP"), QStringLiteral("'1234-5678'"));
    const QString c = kontrahent(QStringLiteral("KL-NIP-C"), QStringLiteral("NIP"), QStringLiteral("'999-456-00'"));
    TfmKntLst *lista = otworz({{QStringLiteral("NIP_FILTER"), QStringLiteral("456")}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(widoczne(*lista), QStringLiteral("NIP-A,NIP-C"));

    // A user's item (the code) kept beside it: both hold.
    using namespace vyn::widgets;
    FilterItemList filtr = lista->tvMain->filter();
    filtr.addCondition({QStringLiteral("tvMainKOD"), QStringLiteral("KOD"), FilterOperator::Like, QStringLiteral("*C*"),
                        QStringLiteral("*C*")});
    lista->tvMain->setFilter(filtr);
    EXPECT_EQ(widoczne(*lista, false), QStringLiteral("NIP-C"));
    delete lista;
    Zestaw::usun();
}

// ---- the buttons ----

// A logic object of another plug-in (activities, calendar) that records its Dodaj.
class LogZapisujacy : public TLog
{
public:
    explicit LogZapisujacy(int n, int wynik) : TLog(n), m_wynik(wynik) { UstawPrawa(TLog::BezPrawa); }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        ++wywolania;
        this->params = *params;
        this->wartosci = *wartosci;
        return m_wynik;
    }
    int wywolania = 0;
    TAppMapa params, wartosci;

private:
    int m_wynik;
};

TEST_F(ListaKontrahentow, DrukujZaznaczoneNaPustejNic)
{
    prawa(QStringLiteral("UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    Zestaw zestaw;
    struct Wydruk
    {
        int id = 0, indeks = 0;
        QString tytul;
        TAppMapa params;
    };
    std::vector<Wydruk> wydruki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> druk(
        AppIF->Prints, IDX("PI_KNT"),
        [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
            wydruki.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
            return 1;
        });
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->sbDrukuj->text(), QStringLiteral("Drukuj"));
    EXPECT_EQ(lista->sbDrukuj->toolTip(), QStringLiteral("Drukuj kartę kontrahenta"));
    lista->Refresh(zestaw.id[QStringLiteral("I")].toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), zestaw.id[QStringLiteral("I")]);
    QStringList zaznaczone;
    lista->tvMain->clearSelection();
    for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
        const QString id = lista->tvMain->value(r, QStringLiteral("tvMainID")).toString();
        for (const char *l : {"M", "Z", "I"})
            if (id == zestaw.id[QLatin1String(l)]) {
                lista->tvMain->selectRow(r, true);
                zaznaczone << id;
            }
    }
    ASSERT_EQ(zaznaczone.size(), 3);
    lista->sbDrukuj->click();
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].id, 1);
    EXPECT_EQ(wydruki[0].indeks, IDX("MI_KNT"));
    EXPECT_EQ(wydruki[0].tytul, QStringLiteral("KL-I"));   // the current row's code
    QStringList klucze = wydruki[0].params[QStringLiteral("_@PK_LIST")].split(u',');
    for (QString &k : klucze)
        k = k.trimmed();
    klucze.sort();
    zaznaczone.sort();
    EXPECT_EQ(klucze, zaznaczone);
    EXPECT_EQ(wydruki[0].params[QStringLiteral("_@ITEMS_COUNT")], QStringLiteral("3"));
    delete lista;

    // An empty list (no own contractor left): no print.
    prawa(QString());
    Zestaw::usun();
    TfmKntLst *pusta = otworz();
    pusta->Refresh(0);
    pusta->sbDrukuj->click();
    EXPECT_EQ(wydruki.size(), 1u);
    delete pusta;
}

TEST_F(ListaKontrahentow, AktywnoscZdarzenieIImport)
{
    prawa(QStringLiteral("UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ,UPR_CRM_AKT,UPR_CRM_KLN,UPR_CRM_KNT_EDC"));
    Zestaw zestaw;
    LogZapisujacy aktywnosci(IDX("MI_AKT"), 1);
    LogZapisujacy kalendarz(IDX("MI_KLN"), 0);
    Zastepca<decltype(AppIF->Logs), TLog *> akt(AppIF->Logs, IDX("MI_AKT"), &aktywnosci);
    Zastepca<decltype(AppIF->Logs), TLog *> kln(AppIF->Logs, IDX("MI_KLN"), &kalendarz);
    std::vector<TAppMapa> importy;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> import(AppIF->Dialogs, IDX("DI_IMPORT_EXCELL"),
                                                             [&](TAppMapa *, TAppMapa *p, QWidget *) {
                                                                 importy.push_back(*p);
                                                                 return 0;   // cancelled
                                                             });
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    const QString m = zestaw.id[QStringLiteral("M")];
    lista->Refresh(m.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), m);

    int odswiezenia = lista->RefreshCount;
    lista->sbAktywnosc->click();
    EXPECT_EQ(aktywnosci.wywolania, 1);
    EXPECT_EQ(aktywnosci.wartosci, (TAppMapa{{QStringLiteral("FK_KNT"), m}}));
    EXPECT_TRUE(aktywnosci.params.empty());
    EXPECT_EQ(lista->RefreshCount, odswiezenia + 1);   // a positive result refreshes

    odswiezenia = lista->RefreshCount;
    lista->sbDodajZdarzenie->click();
    EXPECT_EQ(kalendarz.wywolania, 1);
    const QDate dzis = QDate::currentDate();
    EXPECT_EQ(kalendarz.wartosci,
              (TAppMapa{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateToStr(dzis)},
                        {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateToStr(dzis.addDays(1))},
                        {QStringLiteral("FK_KLN_KNT"), m}}));
    EXPECT_EQ(kalendarz.params,
              (TAppMapa{{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
                        {QStringLiteral("ALL_DAY_EVENT"), QStringLiteral("1")}}));
    EXPECT_EQ(lista->RefreshCount, odswiezenia);   // result 0: no refresh

    odswiezenia = lista->RefreshCount;
    lista->sbImport->click();
    ASSERT_EQ(importy.size(), 1u);
    EXPECT_EQ(importy[0],
              (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT KONTRAHENTÓW · ")},
                        {QStringLiteral("_@ALLOW_MAXIMIZE"), QStringLiteral("1")},
                        {QStringLiteral("TABELA"), QStringLiteral("KONTRAHENCI")}}));
    EXPECT_EQ(lista->RefreshCount, odswiezenia + 1);   // refreshed though cancelled
    delete lista;
}

TEST_F(FiltrGrup, UsuwanieGrupyZCzlonkamiOdmowioneAPustejPoPytaniu)
{
    Zestaw zestaw;
    const QString pelna = grupa(QStringLiteral("KLG-PELNA"));
    const QString pusta = grupa(QStringLiteral("KLG-PUSTA2"));
    czlonek(zestaw.id[QStringLiteral("M")], pelna);
    TfmKntLst *lista = otworz();
    ASSERT_NE(lista, nullptr);
    const auto jest = [](const QString &g) {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI_GRUPY WHERE ID = %1").arg(g));
    };

    wybierzGrupe(*lista, pelna);
    komunikaty.clear();
    lista->sbUsunGrupe->click();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Do grupy którą chcesz usunąć są przypisani kontrahenci!")});
    EXPECT_EQ(jest(pelna), 1);

    wybierzGrupe(*lista, pusta);
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    lista->sbUsunGrupe->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(jest(pusta), 1);
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    lista->sbUsunGrupe->click();
    EXPECT_EQ(jest(pusta), 0);
    EXPECT_EQ(lista->tlFilter->nodeByKey(pusta), nullptr);

    // The root and no node: nothing asked, nothing deleted.
    wybierzGrupe(*lista, QStringLiteral("0"));
    komunikaty.clear();
    lista->sbUsunGrupe->click();
    lista->sbEdytujGrupe->click();
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    delete lista;
}

}   // namespace
