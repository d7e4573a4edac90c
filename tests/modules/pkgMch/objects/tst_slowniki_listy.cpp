// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary lists of objects (locations, lines with their two tabs, types), the object groups
// with their edit form and the objects of a work centre, on a database made from db/main, opened
// through the plug-in's registration; the work-centre logic of the technology module is the test's.

#include "LogikaTestSupport.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uLogCommon.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmGmsLst.h"
#include "ufmGprdMszLst.h"
#include "ufmLmsLst.h"
#include "ufmLneLst.h"
#include "ufmLwsLst.h"
#include "ufmMccLst.h"
#include "ufmMszZalLst.h"
#include "ufmTmsLst.h"
#include "ufrGmsEdc.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include "Screenshots.h"

namespace {

using namespace logika_test;
using vyn::rtl::MessageAnswer;

const int kLms = IDX("MI_LMS");
const int kLne = IDX("MI_LNE");
const int kTms = IDX("MI_TMS");
const int kGms = IDX("MI_GMS");
const int kGprd = IDX("MI_GPRD");
const int kGprdMsz = IDX("MI_GPRDMSZ");
const int kMsz = IDX("MI_MSZ");

void obrazSlownikiListy(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// Whether the confirm button lies wholly in the window's visible part (below the scrolling layout
// control, never clipped by it), no scroll bar showing.
bool zatwierdzWidoczny(QWidget *okno)
{
    const auto *przewijanie = okno->findChild<QScrollArea *>(QStringLiteral("lcMain"));
    const auto *przycisk = okno->findChild<QPushButton *>(QStringLiteral("btZatwierdz"));
    if (!przewijanie || !przycisk || !przycisk->isVisible())
        return false;
    return przycisk->visibleRegion().boundingRect() == przycisk->rect()
        && okno->rect().contains(QRect(przycisk->mapTo(okno, QPoint(0, 0)), przycisk->size()))
        && !przewijanie->verticalScrollBar()->isVisible() && !przewijanie->horizontalScrollBar()->isVisible();
}

QString tytul(const QWidget *okno)
{
    const auto *t = okno->findChild<QLabel *>(QStringLiteral("stxTytul"));
    return t ? t->text() : QString();
}

// The work-centre logic of the technology module: operation 0 attaches the object queued as the
// pick to the centre of FK_GPRD, operation 1 detaches ID_MSZ; both keep what they were given.
class LogGprdTestowa : public TLog
{
public:
    LogGprdTestowa() : TLog(kGprd)
    {
        UstawOperacje(0, [this](TAppMapa *p, QWidget *o, int id, TAppMapa *w) {
            return zapisz(0, p, o, id, w, QStringLiteral("FK_GPRD"));
        });
        UstawOperacje(1, [this](TAppMapa *p, QWidget *o, int id, TAppMapa *w) {
            return zapisz(1, p, o, id, w, QStringLiteral("ID_MSZ"));
        });
    }
    struct Wywolanie
    {
        int operacja;
        TAppMapa params;
        QWidget *owner;
        int id;
        bool wynik;
    };
    std::vector<Wywolanie> wywolania;
    int wybor = 0;

private:
    int zapisz(int operacja, TAppMapa *p, QWidget *o, int id, TAppMapa *w, const QString &klucz)
    {
        wywolania.push_back({operacja, *p, o, id, w != nullptr});
        const QString wartosc = AppLog::vynValue(p, klucz);
        if (operacja == 0 && wybor > 0)
            wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_GPRD = %1 WHERE ID = %2").arg(wartosc).arg(wybor));
        else if (operacja == 1)
            wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_GPRD = NULL WHERE ID = %1").arg(wartosc));
        return operacja == 0 ? wybor : wartosc.toInt();
    }
};

// A work-centre list standing in for the technology module's.
class GniazdaTestowe : public TxfmLista
{
public:
    GniazdaTestowe(TAppMapa *params, QWidget *owner) : TxfmLista(kGprd, kGprd, params, owner)
    {
        cxgrMain->show();
        DodajKolumne("ID", 60, false, false);
        DodajKolumne("KOD", 100);
    }
};

class SlownikiListy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MessageRecorder wstep{MessageRecorder::Expecting};
        aplikacja();
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1100, 700);
    }
    void TearDown() override
    {
        host.reset();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }

    template <class T>
    T *otworz(int glowny, int logika, TAppMapa p = {})
    {
        parametry.push_back(std::make_unique<TAppMapa>(std::move(p)));
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(glowny, logika, logika, parametry.back().get(), host.get()));
        EXPECT_NE(ramka, nullptr);
        return ramka;
    }

    static QStringList kolumna(const TxfmListaBazowa *lista, const char *pole)
    {
        QStringList k;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            k << lista->tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole)).toString();
        return k;
    }

    // The shown columns' fields with their widths: "KOD 100".
    static QStringList kolumny(const TxfmListaBazowa *lista)
    {
        QStringList k;
        for (int c = 0; c < lista->tvMain->columnCount(); ++c)
            if (lista->tvMain->isColumnVisible(c))
                k << lista->tvMain->column(c).field + u' ' + QString::number(lista->tvMain->column(c).width);
        return k;
    }

    template <class T>
    static T *naZakladce(const TxfmLista *lista, const char *zakladka)
    {
        QWidget *s = lista->pcDetails->findChild<QWidget *>(QLatin1String(zakladka));
        if (!s)
            return nullptr;
        if (lista->Zakladki)   // a tab's list is made the first time it is asked for
            lista->Zakladki->Lista(LogCommon::GetTabIndex(lista->pcDetails, s));
        return s->findChild<T *>();
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
    std::unique_ptr<QWidget> host;
    std::vector<std::unique_ptr<TAppMapa>> parametry;
};

}   // namespace

// Each list's grid, filter caption and title: a caller's title wins over the list's own; the
// locations list keeps the base's.
TEST_F(SlownikiListy, KolumnyITytuly)
{
    const QString wlasny = QStringLiteral(" · WYBIERZ · ");
    const struct
    {
        int identyfikator;
        QStringList kolumny;
        bool filtr;
        const char *tytul;
    } przypadki[] = {
        {kLms, {"KOD 100", "OPIS 300"}, false, " · LOKALIZACJE OBIEKTÓW · "},
        {kLne, {"KOD 124", "NAZWA 200", "STAN_LICZNIKA 100", "OPIS 400"}, false, " · LINIE PRODUKCYJNE · "},
        {kTms, {"NAZWA 191", "OPIS 445"}, true, " · TYPY OBIEKTÓW · "},
        {kGms, {"NAZWA 200", "OPIS 400"}, true, " · GRUPY OBIEKTÓW · "},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.identyfikator);
        auto *lista = otworz<TxfmLista>(p.identyfikator, p.identyfikator,
                                        {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}});
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(kolumny(lista), p.kolumny);
        const int id = lista->ZnajdzKolumne(QStringLiteral("ID"));
        ASSERT_GE(id, 0);
        EXPECT_FALSE(lista->tvMain->isColumnVisible(id));
        if (!p.filtr) {
            EXPECT_TRUE(lista->laFilter->isHidden());
        }
        // Each list carries its own title, also where it opens as a picker without one.
        EXPECT_EQ(lista->getTitle(), QString::fromUtf8(p.tytul));
        auto *zTytulem = otworz<TxfmLista>(
            p.identyfikator, p.identyfikator,
            {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}, {QStringLiteral("_@TITLE"), wlasny}});
        ASSERT_NE(zTytulem, nullptr);
        EXPECT_EQ(zTytulem->getTitle(), wlasny);
    }
}

// The lines' tabs: none with _@NO_DETAILS; otherwise the work-time entries and the objects of the
// current line, following it; an entry saved on the first tab refreshes the line's meter state.
TEST_F(SlownikiListy, ZakladkiLinii)
{
    const int l1 = nowyKlucz("G_LNE_ID");
    const int l2 = nowyKlucz("G_LNE_ID");
    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, 'ZL-1')").arg(l1));
    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, 'ZL-2')").arg(l2));
    for (const int ilosc : {30, 50})
        wykonaj(QStringLiteral("INSERT INTO LINIE_WPISY (ID, FK_LWS_LNE, ILOSC) VALUES (%1, %2, %3)")
                    .arg(nowyKlucz("G_LWS_ID"))
                    .arg(l1)
                    .arg(ilosc));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_MSZ_LNE = %1 WHERE ID = %2")
                .arg(l1)
                .arg(obiekt(QStringLiteral("ZL-OB1"))));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_MSZ_LNE = %1 WHERE ID = %2")
                .arg(l2)
                .arg(obiekt(QStringLiteral("ZL-OB2"))));

    auto *bez = otworz<TfmLneLst>(kLne, kLne, {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}});
    ASSERT_NE(bez, nullptr);
    EXPECT_TRUE(bez->findChildren<TxfmListaZalezna *>().isEmpty());

    auto *linie = otworz<TfmLneLst>(kLne, kLne);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->pcDetails->tabText(0), QStringLiteral("Odczyty licznika"));
    EXPECT_EQ(linie->pcDetails->tabText(1), QStringLiteral("Obiekty"));
    EXPECT_EQ(linie->pcDetails->currentIndex(), 0);
    auto *wpisy = naZakladce<TfmLwsLst>(linie, "tsLws");
    auto *obiekty = naZakladce<TfmMszZalLst>(linie, "tsMaszyny");
    ASSERT_NE(wpisy, nullptr);
    ASSERT_NE(obiekty, nullptr);
    EXPECT_EQ(AppLog::vynValue(obiekty->Params, QStringLiteral("LISTA_LNE")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(obiekty->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_LNE"));

    const struct
    {
        int linia;
        QStringList ilosci;
        QStringList obiekty;
    } przypadki[] = {{l1, {"30", "50"}, {"ZL-OB1"}}, {l2, {}, {"ZL-OB2"}}, {l1, {"30", "50"}, {"ZL-OB1"}}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.linia);
        linie->Refresh(p.linia);
        ASSERT_EQ(linie->BiezaceId(), p.linia);
        // Only the active tab's list is read.
        linie->pcDetails->setCurrentIndex(0);
        QStringList ilosci;
        for (const QString &i : kolumna(wpisy, "ILOSC"))
            ilosci << QString::number(i.toDouble());
        ilosci.sort();
        EXPECT_EQ(ilosci, p.ilosci);
        linie->pcDetails->setCurrentIndex(1);
        EXPECT_EQ(kolumna(obiekty, "KOD"), p.obiekty);
        linie->pcDetails->setCurrentIndex(0);
    }

    const auto stan = [&] {
        linie->Refresh(l1);
        const int r = linie->tvMain->focusedRow();
        return linie->tvMain->value(r, QStringLiteral("tvMainSTAN_LICZNIKA")).toDouble();
    };
    EXPECT_EQ(stan(), 80.0);
    driver.then([](QWidget *w) { w->findChild<QCheckBox *>(QStringLiteral("ckKorekta"))->setChecked(false); })
        .then(wpisz(QStringLiteral("edIlosc"), QStringLiteral("20")))
        .then([](QWidget *w) {
            qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(w, QStringLiteral("edIlosc")))->post();
        })
        .press(QStringLiteral("btZatwierdz"));
    const int przed = linie->RefreshCount;
    wpisy->AddRecord();
    EXPECT_GT(linie->RefreshCount, przed);
    EXPECT_EQ(linie->tvMain->value(linie->tvMain->focusedRow(), QStringLiteral("tvMainSTAN_LICZNIKA")).toDouble(),
              100.0);
}

// The group list's tab shows the features of the current group. A new group edited in its form
// has the new group's title in edit mode, is at least 400 pixels high and shows "Zatwierdź" without
// scroll bars; a feature added in it goes with
// the cancelled group (seen from another connection). An existing group has the edit title.
TEST_F(SlownikiListy, GrupyICechy)
{
    auto *grupy = otworz<TfmGmsLst>(kGms, kGms);
    ASSERT_NE(grupy, nullptr);
    EXPECT_EQ(grupy->pcDetails->tabText(0), QStringLiteral("Cechy"));
    auto *cechyListy = naZakladce<TfmMccLst>(grupy, "ts1");
    ASSERT_NE(cechyListy, nullptr);
    EXPECT_EQ(AppLog::vynValue(cechyListy->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_GMS"));

    int grupa = 0;
    int wierszeCech = -1;
    QPointer<TfmMccLst> cechy;
    driver
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrGmsEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->TrybEdycji);
            EXPECT_EQ(tytul(f), QStringLiteral(" · NOWA GRUPA OBIEKTÓW · "));
            EXPECT_GE(f->height(), 400);
            EXPECT_TRUE(zatwierdzWidoczny(f));
            grupa = f->PkValue.toInt();
            cechy = f->findChild<TfmMccLst *>();
            ASSERT_NE(cechy, nullptr);
            EXPECT_TRUE(f->lciCechy->isAncestorOf(cechy));
            obrazSlownikiListy(f, "grupa_nowa");
            // The feature form opens from the group form's own event loop, as a click would.
            QTimer::singleShot(0, cechy, [&] { cechy->AddRecord(); });
        })
        .then(wpisz(QStringLiteral("edNazwa"), QStringLiteral("Ciśnienie")))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) {
            // Read in the group's transaction, where the feature logic writes.
            TvynRecordSet wiersze;
            TvynTable *tabela = logika(IDX("MI_MCC")).Tabela();
            const TvynRecord warunek{{QStringLiteral("FK_GMS"), QString::number(grupa)}};
            wierszeCech = tabela->SelectRecordSet(&wiersze, tabela->MakeWhere(&warunek, QString()), QString(), true);
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika(kGms).Dodaj(nullptr, nullptr, host.get()), 0);
    ASSERT_GT(grupa, 0);
    EXPECT_EQ(wierszeCech, 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM GRUPY_MASZYN WHERE ID = %1").arg(grupa)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CECHY WHERE FK_GMS = %1").arg(grupa)), 0);

    const int istniejaca = nowyKlucz("G_GMS_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, 'GR-Pompy')").arg(istniejaca));
    driver
        .then([](QWidget *okno) {
            EXPECT_EQ(tytul(okno), QStringLiteral(" · EDYCJA GRUPY OBIEKTÓW · "));
            EXPECT_GE(okno->height(), 400);
            EXPECT_TRUE(zatwierdzWidoczny(okno));
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika(kGms).Edytuj(istniejaca, nullptr, nullptr, host.get()), 0);
}

// The objects of a work centre: attaching needs an open work-centre list with rows and goes through
// operation 0 of the work-centre logic; detaching asks first and clears the work centre through
// operation 1, the object stays. Neither edits nor clones.
TEST_F(SlownikiListy, ObiektyGniazda)
{
    const int gniazdo = nowyKlucz("G_GPRD_ID");
    wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD) VALUES (%1, 'GP-1')").arg(gniazdo));
    const int maszyna = obiekt(QStringLiteral("GP-OB1"));
    LogGprdTestowa log;
    const PodmianaLogiki podmiana(kGprd, &log);

    auto *lista = otworz<TfmGprdMszLst>(kGprdMsz, kMsz,
                                        {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPRD")},
                                         {QStringLiteral("_@FK_VALUE"), QString::number(gniazdo)}});
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->sbEdytuj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_FALSE(lista->sbDodaj->isHidden());
    EXPECT_FALSE(lista->sbUsun->isHidden());
    EXPECT_TRUE(kolumna(lista, "KOD").isEmpty());

    // No work-centre list open, then an empty one: nothing asked.
    AppIF->OpenLists.InsOvr(kGprd, nullptr);
    log.wybor = maszyna;
    lista->AddRecord();
    TAppMapa pGniazd;
    GniazdaTestowe gniazda(&pGniazd, host.get());
    gniazda.Inicjalizuj();
    gniazda.ChangeParams();
    gniazda.AfterCreate();
    gniazda.BeforeShow();
    gniazda.rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("-1"), QString(), false, false)});
    gniazda.Refresh(0);
    AppIF->OpenLists.InsOvr(kGprd, &gniazda);
    lista->AddRecord();
    EXPECT_TRUE(log.wywolania.empty());

    gniazda.rdMain->Conditions.clear();
    gniazda.Refresh(gniazdo);
    ASSERT_EQ(gniazda.BiezaceId(), gniazdo);
    lista->AddRecord();
    ASSERT_EQ(log.wywolania.size(), 1u);
    EXPECT_EQ(log.wywolania[0].operacja, 0);
    EXPECT_EQ(log.wywolania[0].params, (TAppMapa{{QStringLiteral("FK_GPRD"), QString::number(gniazdo)}}));
    EXPECT_EQ(log.wywolania[0].owner, lista);
    EXPECT_EQ(log.wywolania[0].id, 0);
    EXPECT_FALSE(log.wywolania[0].wynik);
    EXPECT_EQ(kolumna(lista, "KOD"), QStringList({QStringLiteral("GP-OB1")}));
    EXPECT_EQ(lista->BiezaceId(), maszyna);

    komunikaty.answer(MessageAnswer::No);
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno usunąć rekord?"));
    EXPECT_EQ(log.wywolania.size(), 1u);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_GPRD FROM MASZYNY WHERE ID = %1").arg(maszyna)), gniazdo);

    komunikaty.answer(MessageAnswer::Yes);
    lista->DeleteRecord();
    ASSERT_EQ(log.wywolania.size(), 2u);
    EXPECT_EQ(log.wywolania[1].operacja, 1);
    EXPECT_EQ(log.wywolania[1].params, (TAppMapa{{QStringLiteral("ID_MSZ"), QString::number(maszyna)}}));
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COALESCE(FK_GPRD, 0) || '|' || KOD FROM MASZYNY WHERE ID = %1").arg(maszyna))
            .toString(),
        QStringLiteral("0|GP-OB1"));
    EXPECT_TRUE(kolumna(lista, "KOD").isEmpty());
    AppIF->OpenLists.InsOvr(kGprd, nullptr);
    komunikaty.clear();
}
