// SPDX-License-Identifier: GPL-3.0-or-later
// The serviced-product list over its view, opened as the main window opens it: the view's rows,
// columns and the variable captions of the configuration, the dependent tabs made from their
// table, the buttons and the print of the object's register card.

#include "LogikaTestSupport.h"
#include "LogBezPraw.h"
#include "ZakladkiTestSupport.h"
#include "uvynPodpisyKolumn.h"
#include "Screenshots.h"
#include "GridTableView.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmMszSrwLst.h"

#include <QAction>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

using namespace logika_test;

namespace {

const int kMszSrw = IDX("MI_MSZSRW");
const int kMsz = IDX("MI_MSZ");

using namespace zakladki_test;

const char *const kListyZakladek[] = {"MI_M2P",    "MI_MPR",    "MI_DPZMSZ", "MI_SZGZAL",
                                      "MI_SRWZAL", "MI_DZLMSZ", "MI_MSZDMP"};

class ProduktySerwisowane : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // The list as the registration makes it.
        AppIF->ListFrames.InsOvr(kMszSrw, &UtworzRamke<TfmMszSrwLst>);
        for (const char *n : kListyZakladek)
            AppIF->ListFrames.InsOvr(AppIF->IConst(QLatin1String(n)), &UtworzRamke<ZaleznaTestowa>);
        // A tab list with a logic index finds an object there (the object logic stands in for those of
        // later issues).
        for (const char *n : {"MI_SZG"})
            if (!AppIF->Logs.Val(AppIF->IConst(QLatin1String(n))))
                AppIF->Logs.InsOvr(AppIF->IConst(QLatin1String(n)), new vyn::test::LogBezPraw(kMsz));
    }

    void SetUp() override
    {
        utworzone().clear();
        okno.resize(1300, 800);
    }
    void TearDown() override { EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString(); }

    // As the main window opens it: the object logic over the list's own view.
    TfmMszSrwLst *otworz(TAppMapa p = {})
    {
        parametry = std::move(p);
        return qobject_cast<TfmMszSrwLst *>(AppIF->fmLista(kMszSrw, kMsz, kMszSrw, &parametry, &okno));
    }

    static QStringList kody(const TxfmListaBazowa *lista)
    {
        QStringList k;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            k << lista->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        k.sort();
        return k;
    }

    TAppMapa parametry;
    QWidget okno;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The grid's columns in order, captioned by the view's record; the ten variable columns captioned
// by the configuration's ZM1 .. ZM10 while set and hidden (and not offered) while empty, read when
// the list opens.
TEST_F(ProduktySerwisowane, KolumnyIZmienneZKonfiguracji)
{
    const struct
    {
        const char *ustawienia;
        const char *zmienne;   // the shown variable columns with their captions
    } przypadki[] = {
        {"ZM1 = 'Moc', ZM2 = NULL, ZM3 = '', ZM10 = 'Kol.'", "ZM1_WARTOSC=Moc ZM10_WARTOSC=Kol."},
        {"ZM1 = NULL, ZM10 = NULL", ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.ustawienia);
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET %1").arg(QLatin1String(p.ustawienia)));
        TfmMszSrwLst *f = otworz();
        ASSERT_NE(f, nullptr);
        const vyn::widgets::GridTableView *tv = f->tvMain;
        QStringList kolumny;
        QStringList zmienne;
        for (int i = 0; i < tv->columnCount(); ++i) {
            const vyn::widgets::GridColumnSpec k = tv->column(i);
            if (k.field.startsWith(u"ZM")) {
                if (k.visible)
                    zmienne << k.field + u'=' + k.caption;
                // An empty slot's column is not offered by its raw name either.
                EXPECT_EQ(k.customizable, k.visible) << k.field.toStdString();
                continue;
            }
            kolumny << (k.visible ? k.field : u'(' + k.field + u')');
            if (i > 0) {
                EXPECT_EQ(k.caption, vyn::views::PodpisKolumny(*f->getView(), k.field)) << k.field.toStdString();
            }
        }
        EXPECT_EQ(
            kolumny.join(u' '),
            QStringLiteral(
                "(ID) KOD NAZWA NUMER_FABRYCZNY KNT_KOD ZPR_KOD TPR_KOD DEW_KOD DEW_KNT_KOD PRD_OPIS (RODZAJ_TXT) "
                "(TMS_NAZWA) (GMS_NAZWA) (LMS_KOD) (KOD_KRESKOWY) (DATA_ZAKUPU) (DATA_ODBIORU) "
                "(NUMER_DEKLARACJI_ZGODNOSCI) (NUMER_UDT) (DATA_DOPUSZCZENIA) (NUMER_INW) (ROK_PRODUKCJI) "
                "(KNT_NAZWA) (DATA_GWARANCJI) (DATA_WYCOFANIA) (PRIORYTET) (OPIS) (ZPRPZ_DATA_ROZPOCZECIA) "
                "(ZPRPZ_DATA_ZAKONCZENIA) (ZPR_DATA_WYSTAWIENIA) (ZPR_SERIA) (ZPR_UWAGI) (ZPR_NUMER_WEWNETRZNY) "
                "(TPR_NAZWA) (DEW_DATA_WYSTAWIENIA) (DEW_KNT_NAZWA) (PRT_NUMER_PARTII) (PRD_KOD) (PRD_NAZWA)"));
        EXPECT_EQ(zmienne.join(u' '), QLatin1String(p.zmienne));
        EXPECT_FALSE(tv->column(0).customizable) << "the key is never offered";
        EXPECT_EQ(kody(f), QStringList({"P-1", "P-2"}));
        if (p.zmienne[0] != '\0')
            vyn::test::saveScreenshot(&okno, QStringLiteral("produkty_serwisowane"));
        delete f;
    }
}

// One row per object made from a batch: the batch's production item, order, technology, customer order
// with its contractor, the batch's product and its variant's values; an object without a batch is no
// product, a batch without production leaves those columns empty.
TEST_F(ProduktySerwisowane, WidokZPartiiProdukcjiIZamowienia)
{
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM V_MASZYNY_SERWIS")).toInt(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_SERWIS")).toInt(), 2);
    const char *const kolumny =
        "PRT_NUMER_PARTII || '|' || ZPRPZ_NUMER_PARTII || '|' || ZPRPZ_DATA_ROZPOCZECIA || '|' || "
        "ZPRPZ_DATA_ZAKONCZENIA || '|' || ZPR_KOD || '|' || ZPR_SERIA || '|' || "
        "ZPR_DATA_WYSTAWIENIA || '|' || ZPR_UWAGI || '|' || TPR_KOD || '|' || DEW_KOD || '|' || "
        "DEW_DATA_WYSTAWIENIA || '|' || PRD_KOD || '|' || PRD_NAZWA || '|' || PRD_OPIS || '|' || "
        "ZM1_WARTOSC || '|' || NUMER_FABRYCZNY";
    const QString tpr = wartosc(QStringLiteral("SELECT KOD FROM TECHNOLOGIA_PRODUKCJI WHERE ID = 1")).toString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT %1 FROM V_MASZYNY_SERWIS WHERE ID = 6101").arg(QLatin1String(kolumny)))
                  .toString(),
              QStringLiteral("PA-1|ZPP-1|2026-02-06|2026-02-09|ZP/1|ZP|2026-02-05|Pilne|%1|ZO/1|2026-02-03|POMPA|Pompa|"
                             "Pompa wodna|230V|SN-001")
                  .arg(tpr));
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT DEW_KNT_KOD || '|' || DEW_KNT_NAZWA FROM V_MASZYNY_SERWIS WHERE ID = 6101"))
            .toString(),
        QStringLiteral("KLIENT|Klient sp. z o.o."));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ZPR_KOD || '|' || PRD_KOD || '|' || ZM1_WARTOSC || '|' || "
                                     "COALESCE(TPR_KOD, '-') || '|' || COALESCE(DEW_KOD, '-') || '|' || "
                                     "COALESCE(DEW_KNT_KOD, '-') FROM V_MASZYNY_SERWIS WHERE ID = 6102"))
                  .toString(),
              QStringLiteral("ZP/2|SPREZARKA|400V|-|-|-"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_SERWIS WHERE ID = 6103")).toInt(), 0);
}

// Its title unless the caller gives one; the object logic edits the rows; no add or clone, the
// print shown; the product's tabs made from their table with "Części" in front, the maintenance
// ones hidden and empty, and the lists without a logic object refusing edits.
TEST_F(ProduktySerwisowane, TytulPrzyciskiIZakladki)
{
    TfmMszSrwLst *wlasny = otworz({{QStringLiteral("_@TITLE"), QStringLiteral(" · MOJE · ")}});
    ASSERT_NE(wlasny, nullptr);
    EXPECT_EQ(wlasny->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · MOJE · "));
    delete wlasny;
    utworzone().clear();

    TfmMszSrwLst *f = otworz();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · PRODUKTY · "));
    EXPECT_EQ(f->LogicObject, AppIF->Logs.Val(kMsz));
    EXPECT_TRUE(f->sbDodaj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    EXPECT_FALSE(f->miDodajRekord->isVisible() || f->miKlonujRekord->isVisible());
    EXPECT_FALSE(f->sbDrukuj->isHidden());
    EXPECT_FALSE(f->sbEdytuj->isHidden());
    EXPECT_EQ(f->pcDetails->currentWidget()->objectName(), QStringLiteral("ts2"));
    ASSERT_NE(f->Zakladki, nullptr);

    const struct
    {
        const char *glowny, *zakladka, *tytul;
        int logika;
        const char *sql;
        TAppMapa parametry;   // besides _@MAIN_INDEX, _@FK_FIELD and _@HIDE_TITLE
        const char *poleFk;
        bool edycja;
    } przypadki[] = {
        {"MI_M2P", "ts2", "Części", IDX("MI_M2P"), "MI_M2P", {}, "FK_M2P_MSZ", true},
        {"MI_MPR", "ts3", "Pracownicy", IDX("MI_MPR"), "MI_MPR", {}, "FK_MPR_MSZ", true},
        {"MI_DPZMSZ",
         "ts4",
         "Wydania",
         -1,
         "MI_DPZMSZ",
         {{"_@TITLE", " · Wydane materiały eksploatacyjne · "}, {"_@DISABLE_EDITING", "1"}},
         "FK_DPZ_MSZ",
         false},
        {"MI_SZGZAL",
         "tsSzg",
         "Zgłoszenia",
         IDX("MI_SZG"),
         "MI_SZG",
         {{"_@TITLE", " · Zgłoszenia · "}},
         "FK_SZG_MSZ",
         true},
        {"MI_SRWZAL",
         "tsSrw",
         "Zlecenia",
         IDX("MI_SRW"),
         "MI_SRW",
         {{"_@TITLE", " · Zlecenia · "}},
         "FK_SRW_MSZ",
         true},
        {"MI_DZLMSZ",
         "tsDzialania",
         "Czynności",
         IDX("MI_MDZ"),
         "MI_MDZ",
         {{"_@TITLE", " · Czynności · "}},
         "FK_MDZ_MSZ",
         true},
        {"MI_MSZDMP",
         "tsWydaniaZwroty",
         "Wydania/Zwroty",
         -2,
         "MI_MSZDMP",
         {{"_@TITLE", " · Wydania/zwroty · "}, {"_@HIDE_BUTTONS", "1"}},
         "FK_DMP_MSZ",
         false},
    };
    QStringList widoczne;
    for (int i = 0; i < f->pcDetails->count(); ++i)
        if (f->pcDetails->isTabVisible(i))
            widoczne << f->pcDetails->tabText(i);
    QStringList oczekiwane;
    for (const auto &p : przypadki)
        oczekiwane << QString::fromUtf8(p.tytul);
    EXPECT_EQ(widoczne.mid(0, oczekiwane.size()), oczekiwane);
    for (int i = 0; i < f->pcDetails->count(); ++i)
        f->Zakladki->Lista(i);   // a tab's list is made the first time it is asked for
    ASSERT_EQ(utworzone().size(), std::size(przypadki));
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const auto &p = przypadki[i];
        SCOPED_TRACE(p.glowny);
        const Utworzenie &u = utworzone()[i];
        EXPECT_EQ(u.glowny, AppIF->IConst(QLatin1String(p.glowny)));
        EXPECT_EQ(u.logika, p.logika);
        EXPECT_EQ(u.sql, AppIF->IConst(QLatin1String(p.sql)));
        TAppMapa oczekiwaneParametry = p.parametry;
        oczekiwaneParametry[QStringLiteral("_@FK_FIELD")] = QLatin1String(p.poleFk);
        oczekiwaneParametry[QStringLiteral("_@HIDE_TITLE")] = QStringLiteral("1");
        TAppMapa parametryRamki = u.parametry;
        parametryRamki.erase(QStringLiteral("_@MAIN_INDEX"));
        EXPECT_EQ(parametryRamki, oczekiwaneParametry);
        QWidget *strona = f->pcDetails->findChild<QWidget *>(QLatin1String(p.zakladka));
        ASSERT_NE(strona, nullptr);
        EXPECT_EQ(f->pcDetails->tabText(f->pcDetails->indexOf(strona)), QString::fromUtf8(p.tytul));
        EXPECT_EQ(u.ramka->parentWidget(), strona);
        EXPECT_EQ(f->Zakladki->Lista(f->pcDetails->indexOf(strona)), u.ramka.data());
        EXPECT_EQ(u.ramka->MasterField, QStringLiteral("ID"));
        EXPECT_EQ(u.ramka->sbDodaj->isHidden(), !p.edycja);
        EXPECT_EQ(u.ramka->sbEdytuj->isHidden(), !p.edycja);
    }
    for (const char *ukryta : {"ts1", "tsLcz", "tsLwp", "tsMzm", "tsUslugi", "tsPowiazania"}) {
        QWidget *strona = f->pcDetails->findChild<QWidget *>(QLatin1String(ukryta));
        ASSERT_NE(strona, nullptr) << ukryta;
        EXPECT_FALSE(f->pcDetails->isTabVisible(f->pcDetails->indexOf(strona))) << ukryta;
        EXPECT_TRUE(strona->findChildren<TvynFrame *>().isEmpty()) << ukryta;
    }
    delete f;
}

// The print is the register card of the current object, with an empty map and no extra one;
// without a current record nothing is printed.
TEST_F(ProduktySerwisowane, DrukRejestruObiektu)
{
    struct Druk
    {
        int id = -1, indeks = -1;
        QString tytul;
        TAppMapa parametry;
        bool dodatkowe = true;
    };
    std::vector<Druk> druki;
    AppIF->Prints.InsOvr(IDX("PI_MSZPRN"),
                         [&druki](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *d) {
                             druki.push_back({id, indeks, tytul, p ? *p : TAppMapa{{"brak", "1"}}, d != nullptr});
                             return 1;
                         });
    TfmMszSrwLst *f = otworz();
    ASSERT_NE(f, nullptr);
    f->tvMain->setFocusedRow(0);
    const int biezacy = f->BiezaceId();
    ASSERT_GT(biezacy, 0);
    f->sbDrukuj->click();
    ASSERT_EQ(druki.size(), 1u);
    EXPECT_EQ(druki[0].id, biezacy);
    EXPECT_EQ(druki[0].indeks, kMsz);
    EXPECT_EQ(druki[0].tytul, QStringLiteral("Rejestr obiektu"));
    EXPECT_TRUE(druki[0].parametry.empty());
    EXPECT_FALSE(druki[0].dodatkowe);
    delete f;

    TfmMszSrwLst *pusta = otworz({{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}});
    ASSERT_NE(pusta, nullptr);
    pusta->rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    pusta->Refresh(0);
    ASSERT_EQ(pusta->BiezaceId(), 0);
    pusta->sbDrukujClick();
    AppIF->Prints.Del(IDX("PI_MSZPRN"));
    EXPECT_EQ(druki.size(), 1u);
    delete pusta;
}

}   // namespace
