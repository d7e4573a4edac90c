// SPDX-License-Identifier: GPL-3.0-or-later
// The dependent lists of the objects: each made by its registered creator (the document-line lists
// over test-only views of their columns), embedded as a master embeds it, on the test program's
// database; choosers scripted, questions answered by the recorder.

#include "LogikaTestSupport.h"
#include "GridTableView.h"
#include "uvynPodpisyKolumn.h"
#include "uAppInterface.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "ufmDpzFakMszLst.h"
#include "ufmDpzMszLst.h"
#include "ufmM2PLst.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

using namespace logika_test;

namespace {

using vyn::rtl::MessageAnswer;

const QString kFkField = QStringLiteral("_@FK_FIELD");
const QString kFkValue = QStringLiteral("_@FK_VALUE");

class ListyZalezne : public Logika
{
protected:
    static void SetUpTestSuite()
    {
        Logika::SetUpTestSuite();
        // The document-line rows wait in the registration; their classes are embedded here.
        AppIF->ListFrames.InsOvr(IDX("MI_DPZMSZ"), &UtworzRamke<TfmDpzMszLst>);
        AppIF->ListFrames.InsOvr(IDX("MI_DPZFAKMSZ"), &UtworzRamke<TfmDpzFakMszLst>);
    }

    // The list of the identifier embedded by its creator, as a master does (logic and SQL identifier
    // of the row unless given).
    TxfmListaZalezna *otworz(int mi, TAppMapa params, int logika = 0, int sql = 0)
    {
        TvynFrame *ramka = AppIF->fmLista(mi, logika ? logika : mi, sql ? sql : mi, &params, &okno);
        return qobject_cast<TxfmListaZalezna *>(ramka);
    }

    static TAppMapa podObiektem(const char *pole, int klucz)
    {
        return {{kFkField, QLatin1String(pole)},
                {kFkValue, QString::number(klucz)},
                {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    }

    // The texts of a field over the grid's rows, in their order.
    static QStringList kolumna(const TxfmListaBazowa *lista, const char *pole)
    {
        QStringList out;
        const int k = lista->tvMain->columnIndex(QLatin1String(pole));
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            out << lista->tvMain->value(r, k).toString();
        return out;
    }

    static void ustawNa(TxfmListaBazowa *lista, const char *kod)
    {
        const int r = int(kolumna(lista, "KOD").indexOf(QLatin1String(kod)));
        ASSERT_GE(r, 0) << kod;
        lista->tvMain->setFocusedRow(r);
    }

    QWidget okno;
};

// The grid of each list: the hidden key first (not offered), its columns in order with those hidden
// at first (still offered), captions from the view's record, the record buttons its form keeps.
TEST_F(ListyZalezne, KolumnyPodpisyIPrzyciskiFormy)
{
    const struct
    {
        int mi;
        const char *pole;
        const char *kolumny;     // shown at first; "(X)" hidden at first
        const char *przyciski;   // D add, E edit, K clone, U delete
        int logika = 0;          // 0: the list's own identifier
        int sql = 0;
    } przypadki[] = {
        {IDX("MI_MSZZAL"), "FK_LNE",
         "KOD NAZWA RODZAJ_TXT (OPIS) (NUMER_DEKLARACJI_ZGODNOSCI) (NUMER_UDT) (DATA_DOPUSZCZENIA) (DATA_ZAKUPU) "
         "(DATA_ODBIORU) NUMER_INW NUMER_FABRYCZNY (ROK_PRODUKCJI) KNT_KOD (KNT_NAZWA) GPRD_KOD TMS_NAZWA GMS_NAZWA "
         "(DATA_GWARANCJI) (DATA_WYCOFANIA) (KOD_KRESKOWY) PRIORYTET LMS_KOD",
         "DEKU", IDX("MI_MSZ"), IDX("MI_MSZ")},
        {IDX("MI_MZM"), "FK_MZM_MSZ",
         "MSZ_KOD MSZ_NAZWA MSZ_NUMER_INW MSZ_NUMER_FABRYCZNY MSZ_DATA_WYCOFANIA MSZ_KOD_KRESKOWY MSZ_OPIS", "DU"},
        {IDX("MI_M2P"), "FK_M2P_MSZ", "PRD_KOD PRD_NAZWA PRD_KOD_KRESKOWY PRD_NUMER_KATALOGOWY PRD_OPIS STAN JM_SYMBOL",
         "DU"},
        {IDX("MI_M2P_USLUGI"), "FK_M2P_MSZ", "PRD_KOD PRD_NAZWA PRD_OPIS", "DU", IDX("MI_M2P"), IDX("MI_M2P")},
        {IDX("MI_M2PMSZ"), "FK_M2P_PRD",
         "KOD NAZWA OPIS NUMER_DEKLARACJI_ZGODNOSCI NUMER_UDT DATA_DOPUSZCZENIA DATA_ZAKUPU DATA_ODBIORU NUMER_INW "
         "NUMER_FABRYCZNY ROK_PRODUKCJI KNT_KOD KNT_NAZWA GPRD_KOD TMS_NAZWA GMS_NAZWA RODZAJ_TXT DATA_GWARANCJI "
         "DATA_WYCOFANIA KOD_KRESKOWY LMS_KOD",
         "DU", IDX("MI_M2P")},
        {IDX("MI_MCC"), "FK_GMS", "NAZWA", "DEKU"},
        {IDX("MI_MCW"), "FK_MSZ", "MCC_NAZWA WARTOSC", "E"},
        {IDX("MI_MPR"), "FK_MPR_MSZ",
         "PRC_KOD (PRC_NAZWIKO_IMIE) MSZ_KOD (MSZ_NAZWA) GPR_KOD UWAGI POWIADOMIENIE_MAIL_AWARIA", "DEU"},
        {IDX("MI_MPW"), "FK_MPW_MSZ",
         "MSZ_KOD MSZ_NAZWA MSZ_NUMER_INW MSZ_NUMER_FABRYCZNY MSZ_DATA_WYCOFANIA MSZ_KOD_KRESKOWY MSZ_OPIS", "DU"},
        {IDX("MI_DPZMSZ"), "FK_DPZ_MSZ",
         "DEW_KOD DEW_DATA_EWIDENCJI DEW_DATA_WYSTAWIENIA STATUS PRD_KOD PRD_NAZWA ILOSC JM_BAZOWA_KOD WARTOSC", "E",
         IDX("MI_MSZ")},
        {IDX("MI_DPZFAKMSZ"), "FK_DPZ_MSZ",
         "DEW_KOD DEW_DATA_EWIDENCJI DEW_DATA_WYSTAWIENIA PRD_KOD (PRD_NAZWA) ILOSC JM_BAZOWA_KOD WARTOSC_NETTO "
         "WARTOSC_BRUTTO WLT_KOD KNT_KOD (KNT_NAZWA)",
         "E", IDX("MI_MSZ")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kolumny);
        TxfmListaZalezna *lista = otworz(p.mi, podObiektem(p.pole, 5101), p.logika, p.sql);
        ASSERT_NE(lista, nullptr);
        const vyn::widgets::GridTableView *tv = lista->tvMain;
        ASSERT_GT(tv->columnCount(), 1);
        EXPECT_EQ(tv->column(0).field, u"ID");
        EXPECT_FALSE(tv->column(0).visible);
        EXPECT_FALSE(tv->column(0).customizable);
        QStringList kolumny;
        for (int i = 1; i < tv->columnCount(); ++i) {
            const vyn::widgets::GridColumnSpec k = tv->column(i);
            kolumny << (k.visible ? k.field : u'(' + k.field + u')');
            EXPECT_TRUE(k.customizable) << k.field.toStdString();
            EXPECT_EQ(k.caption, vyn::views::PodpisKolumny(*lista->getView(), k.field)) << k.field.toStdString();
        }
        EXPECT_EQ(kolumny.join(u' '), QLatin1String(p.kolumny));
        QString przyciski;
        const std::pair<QChar, QToolButton *> litery[] = {
            {u'D', lista->sbDodaj}, {u'E', lista->sbEdytuj}, {u'K', lista->sbKlonuj}, {u'U', lista->sbUsun}};
        for (const auto &[litera, przycisk] : litery)
            if (!przycisk->isHidden())
                przyciski += litera;
        EXPECT_EQ(przyciski, QLatin1String(p.przyciski));
        EXPECT_EQ(lista->miDodajRekord->isVisible(), przyciski.contains(u'D'));
        EXPECT_EQ(lista->miUsunRekord->isVisible(), przyciski.contains(u'U'));
        delete lista;
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Opened without "_@FK_FIELD" (as by its list window) a list says so and loads nothing.
TEST_F(ListyZalezne, BezPolaKluczaKomunikatINicNieCzyta)
{
    for (const int mi : {IDX("MI_M2P"), IDX("MI_MPW"), IDX("MI_MCW"), IDX("MI_DPZMSZ")}) {
        komunikaty.clear();
        TxfmListaZalezna *lista = otworz(mi, {}, mi == IDX("MI_DPZMSZ") ? IDX("MI_MSZ") : 0);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie przekazano wymaganego parametru _@FK_FIELD!")})
            << mi;
        EXPECT_EQ(lista->tvMain->rowCount(), 0);
        delete lista;
    }
}

// A product flagged as a part and as a service shows in both lists; the flags are compared as numbers.
TEST_F(ListyZalezne, CzesciIUslugiTegoSamegoWidoku)
{
    TxfmListaZalezna *czesci = otworz(IDX("MI_M2P"), podObiektem("FK_M2P_MSZ", 5101));
    TxfmListaZalezna *uslugi =
        otworz(IDX("MI_M2P_USLUGI"), podObiektem("FK_M2P_MSZ", 5101), IDX("MI_M2P"), IDX("MI_M2P"));
    ASSERT_TRUE(czesci && uslugi);
    QStringList kodyCzesci = kolumna(czesci, "PRD_KOD");
    QStringList kodyUslug = kolumna(uslugi, "PRD_KOD");
    kodyCzesci.sort();
    kodyUslug.sort();
    EXPECT_EQ(kodyCzesci, QStringList({"CZ", "OBA"}));
    EXPECT_EQ(kodyUslug, QStringList({"OBA", "US"}));
    EXPECT_TRUE(czesci->rdMain->ShowWhere().endsWith(QStringLiteral(" AND PRD_CZESC=1")))
        << czesci->rdMain->ShowWhere().toStdString();
    EXPECT_TRUE(uslugi->rdMain->ShowWhere().endsWith(QStringLiteral(" AND PRD_USLUGA=1")))
        << uslugi->rdMain->ShowWhere().toStdString();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Adding a service asks the parts' logic object for a service; adding a part for a part. The chosen
// product is linked and the list shows it.
TEST_F(ListyZalezne, DodanieUslugiICzesci)
{
    const int msz = obiekt(QStringLiteral("M2P_DODAJ"));
    TxfmListaZalezna *uslugi =
        otworz(IDX("MI_M2P_USLUGI"), podObiektem("FK_M2P_MSZ", msz), IDX("MI_M2P"), IDX("MI_M2P"));
    TxfmListaZalezna *czesci = otworz(IDX("MI_M2P"), podObiektem("FK_M2P_MSZ", msz));
    ASSERT_TRUE(czesci && uslugi);

    wybierz(IDX("MI_PRD"), {5202, {}});
    uslugi->AddRecord();
    EXPECT_EQ(ostatnieParametry(IDX("MI_PRD")).count(QStringLiteral("USLUGA")), 1u);
    EXPECT_EQ(kolumna(uslugi, "PRD_KOD"), QStringList{"US"});

    wybierz(IDX("MI_PRD"), {5201, {}});
    czesci->AddRecord();
    const TAppMapa parametry = ostatnieParametry(IDX("MI_PRD"));
    EXPECT_EQ(parametry.count(QStringLiteral("USLUGA")), 0u);
    EXPECT_EQ(AppLog::vynValue(&parametry, QStringLiteral("CZESC")), u"1");
    EXPECT_EQ(kolumna(czesci, "PRD_KOD"), QStringList{"CZ"});
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MSZ_2_PRD WHERE FK_M2P_MSZ = %1").arg(msz)), 2);
}

// Substitutes and related objects: no master key adds nothing and says nothing; the object itself
// and a pair that exists are refused with the logic object's texts; a new pair shows.
TEST_F(ListyZalezne, ZamiennikiIPowiazaneObiekty)
{
    const struct
    {
        int mi;
        const char *pole;
        const char *tabela;
    } przypadki[] = {{IDX("MI_MZM"), "FK_MZM_MSZ", "MASZYNY_ZAMIENNIKI"},
                     {IDX("MI_MPW"), "FK_MPW_MSZ", "MASZYNY_POWIAZANIA"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tabela);
        komunikaty.clear();
        for (const char *bezKlucza : {"", "0"}) {
            TxfmListaZalezna *pusta =
                otworz(p.mi, {{kFkField, QLatin1String(p.pole)}, {kFkValue, QLatin1String(bezKlucza)}});
            ASSERT_NE(pusta, nullptr);
            EXPECT_EQ(pusta->DodajRekord(nullptr, nullptr), 0);
            delete pusta;
        }
        EXPECT_EQ(otwarcia(IDX("MI_MSZ")), 0);
        EXPECT_EQ(komunikaty.count(), 0);

        const int wlasciciel = obiekt(QLatin1String(p.tabela));
        const int inny = obiekt(QLatin1String(p.tabela) + QStringLiteral("_2"));
        TxfmListaZalezna *lista = otworz(p.mi, podObiektem(p.pole, wlasciciel));
        ASSERT_NE(lista, nullptr);
        wybierz(IDX("MI_MSZ"), {wlasciciel, {}});
        lista->AddRecord();
        EXPECT_EQ(komunikaty.lastText(), u"Nie można przypisać urządzenia.");
        wybierz(IDX("MI_MSZ"), {inny, {}});
        lista->AddRecord();
        EXPECT_EQ(kolumna(lista, "MSZ_KOD"), QStringList{QLatin1String(p.tabela) + QStringLiteral("_2")});
        wybierz(IDX("MI_MSZ"), {inny, {}});
        lista->AddRecord();
        EXPECT_EQ(komunikaty.lastText(), u"Wybrane urządzenie jest już przypisane.");
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(p.tabela))), 1);
        EXPECT_EQ(AppLog::vynValue(&okna().otwarte[IDX("MI_MSZ")].back(), QStringLiteral("_@NO_DETAILS")), u"1");
        okna() = Okna();
        zarejestrujOkno(IDX("MI_MSZ"));
    }
}

// The production line's objects: edit and clone absent; adding picks an object and moves it from
// its line (nothing without a line); unlinking asks, "Nie" keeps the link, "Tak" clears it and
// keeps the object.
TEST_F(ListyZalezne, ObiektyLiniiProdukcyjnej)
{
    TxfmListaZalezna *nowaLinia = otworz(
        IDX("MI_MSZZAL"), {{kFkField, QStringLiteral("FK_LNE")}, {QStringLiteral("LISTA_LNE"), QStringLiteral("1")}},
        IDX("MI_MSZ"), IDX("MI_MSZ"));
    ASSERT_NE(nowaLinia, nullptr);
    EXPECT_EQ(nowaLinia->DodajRekord(nullptr, nullptr), 0);
    EXPECT_EQ(otwarcia(IDX("MI_MSZ")), 0);
    delete nowaLinia;

    TAppMapa params = podObiektem("FK_LNE", 5001);
    params[QStringLiteral("LISTA_LNE")] = QStringLiteral("1");
    TxfmListaZalezna *lista = otworz(IDX("MI_MSZZAL"), params, IDX("MI_MSZ"), IDX("MI_MSZ"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->sbEdytuj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_EQ(kolumna(lista, "KOD"), QStringList{"M1"});

    lista->AddRecord();   // the chooser cancelled
    EXPECT_EQ(AppLog::vynValue(&okna().otwarte[IDX("MI_MSZ")].back(), QStringLiteral("_@TITLE")), u" WYBIERZ OBIEKT ");
    EXPECT_EQ(AppLog::vynValue(&okna().otwarte[IDX("MI_MSZ")].back(), QStringLiteral("_@NO_DETAILS")), u"1");
    wybierz(IDX("MI_MSZ"), {5102, {}});
    lista->AddRecord();
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MSZ_LNE FROM MASZYNY WHERE ID = 5102")), 5001);
    EXPECT_EQ(kolumna(lista, "KOD"), QStringList({"M1", "M2"}));
    EXPECT_EQ(lista->tvMain->footerText(0), u"2 pozycje");

    ustawNa(lista, "M2");
    komunikaty.answer(MessageAnswer::No);
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.lastText(), u"Czy na pewno usunąć powiązanie obiektu z linią produkcyjną?");
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MSZ_LNE FROM MASZYNY WHERE ID = 5102")), 5001);
    komunikaty.answer(MessageAnswer::Yes);
    lista->DeleteRecord();
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT FK_MSZ_LNE FROM MASZYNY WHERE ID = 5102")).isNull());
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE ID = 5102")), 1);
    EXPECT_EQ(kolumna(lista, "KOD"), QStringList{"M1"});
}

// The frame creator's constructor (parameter and object maps) builds the same list.
TEST_F(ListyZalezne, KonstruktorZMapRamki)
{
    TvynMap<QString> params;
    for (const auto &[klucz, wartosc] : podObiektem("FK_M2P_MSZ", 5101))
        params.Ins(klucz, wartosc);
    params.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(IDX("MI_M2P")));
    params.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_M2P")));
    TfmM2PLst lista(params, {}, &okno);
    lista.Inicjalizuj();
    lista.AfterCreate();
    lista.BeforeShow();
    EXPECT_EQ(lista.objectName(), u"fmM2PLst");
    EXPECT_TRUE(lista.sbEdytuj->isHidden());
    QStringList kody = kolumna(&lista, "PRD_KOD");
    kody.sort();
    EXPECT_EQ(kody, QStringList({"CZ", "OBA"}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Outside a line the list deletes as every list does: the logic object's delete with its question.
TEST_F(ListyZalezne, ObiektyPozaLiniaUsuwaneJakWKazdejLiscie)
{
    TxfmListaZalezna *lista = otworz(IDX("MI_MSZZAL"), podObiektem("FK_LNE", 5003), IDX("MI_MSZ"), IDX("MI_MSZ"));
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->sbEdytuj->isHidden());
    EXPECT_FALSE(lista->sbKlonuj->isHidden());
    ASSERT_EQ(kolumna(lista, "KOD"), QStringList{"M4"});
    // The logic asks the right too; the user's rights given back after the case.
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const auto wroc = qScopeGuard([&prawa, stare = prawa] { prawa = stare; });
    prawa = QStringLiteral("UPR_MSZ_URZ_USN");
    komunikaty.answer(MessageAnswer::Yes);
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE ID = 5104")), 0);
    EXPECT_EQ(lista->tvMain->rowCount(), 0);
}

// The employees list hides the master's own columns from the grid and the customisation.
TEST_F(ListyZalezne, PracownicyUkrywajaKolumnyMastera)
{
    const struct
    {
        const char *pole;
        QString master;
        const char *ukryte;   // hidden and not offered
    } przypadki[] = {
        {"FK_MPR_MSZ", QString::number(IDX("MI_MSZ")), "MSZ_KOD MSZ_NAZWA"},
        {"FK_MPR_PRC", QString::number(IDX("MI_PRC")), "PRC_KOD PRC_NAZWIKO_IMIE GPR_KOD"},
        {"FK_MPR_MSZ", QString(), ""},
    };
    for (const auto &p : przypadki) {
        TAppMapa params = podObiektem(p.pole, p.pole == QLatin1String("FK_MPR_MSZ") ? 5101 : 5401);
        if (!p.master.isEmpty())
            params[QStringLiteral("_@MASTER_MI")] = p.master;
        TxfmListaZalezna *lista = otworz(IDX("MI_MPR"), params);
        ASSERT_NE(lista, nullptr);
        QStringList ukryte;
        for (int i = 1; i < lista->tvMain->columnCount(); ++i)
            if (!lista->tvMain->column(i).customizable)
                ukryte << lista->tvMain->column(i).field;
        EXPECT_EQ(ukryte.join(u' '), QLatin1String(p.ukryte)) << p.master.toStdString();
        EXPECT_EQ(lista->tvMain->rowCount(), 1);
        delete lista;
    }
}

// Read-only lists: no add, clone or delete for anyone, even with a logic object and editing allowed;
// the feature values offer editing only. Under a service order only that order's lines show.
TEST_F(ListyZalezne, ListyTylkoDoOdczytuIWartosciCech)
{
    for (const int mi : {IDX("MI_DPZMSZ"), IDX("MI_DPZFAKMSZ"), IDX("MI_MCW")}) {
        TxfmListaZalezna *lista = otworz(mi, podObiektem(mi == IDX("MI_MCW") ? "FK_MSZ" : "FK_DPZ_MSZ", 5101),
                                         mi == IDX("MI_MCW") ? 0 : IDX("MI_MCW"));
        ASSERT_NE(lista, nullptr);
        ASSERT_GT(lista->tvMain->rowCount(), 0);
        lista->DeleteRecord();
        lista->CloneRecord();
        EXPECT_FALSE(lista->miKlonujRekord->isVisible());
        EXPECT_FALSE(lista->miUsunRekord->isVisible());
        delete lista;
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CECHY_WARTOSCI WHERE ID = 5603")), 1);

    const struct
    {
        int mi;
        const char *pole;
        int klucz;
        QStringList linie;
    } przypadki[] = {
        {IDX("MI_DPZMSZ"), "FK_DPZ_SRW", 77, {"RW/2", "RW/3"}},
        {IDX("MI_DPZMSZ"), "FK_DPZ_MSZ", 5101, {"RW/1", "RW/2"}},
        {IDX("MI_DPZFAKMSZ"), "FK_DPZ_SRW", 77, {"FZ/1"}},
        {IDX("MI_DPZFAKMSZ"), "FK_DPZ_MSZ", 5102, {"FZ/2"}},
    };
    for (const auto &p : przypadki) {
        TAppMapa params = podObiektem(p.pole, p.klucz);
        params[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
        TxfmListaZalezna *lista = otworz(p.mi, params, -1);
        ASSERT_NE(lista, nullptr);
        QStringList kody = kolumna(lista, "DEW_KOD");
        kody.sort();
        EXPECT_EQ(kody, p.linie) << p.pole;
        delete lista;
    }
}

}   // namespace
