// SPDX-License-Identifier: GPL-3.0-or-later
// The production report on rows made through production (customer orders' units planned, their items
// started with their orders, stages stepped and finished, workers' registrations through the terminal's
// logic, consumption corrected; see ProdukcjaTestSupport.h): the five lists empty until
// "Generuj", which sends both dates to each; each list's date column and its open sides; "ZMIEN_DATE"
// and the other commands; the sums per product, per worker and per raw material (the change in per
// cent, 0 for a material without a recipe quantity); the correction tab without equal quantities;
// the periods list without its first row and the period's dates; "Generuj" reaching the list that
// entered itself last; the focus the lists leave; the raw materials of an order per worker printed
// to PDF by group 34's default template; the action RAPORT_PRODUKCJI with and without the right.

#include "MfgTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "PdfText.h"
#include "Regional.h"
#include "ProdukcjaTestSupport.h"
#include "DialogAnswers.h"
#include "MessageRecorder.h"
#include "ufmRprPrdListy.h"
#include "ufrRaportPrdFF.h"
#include "ufrZsrPrcPrn.h"
#include "uLog.h"
#include "uLogEcz.h"
#include "uvynDbControls2.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uxfrWydrukOtwieracz.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace raport_test {

using namespace mfg_test;

QString krotka(int rok, int miesiac, int dzien)
{
    return vyn::rtl::FormatDateTime(vyn::rtl::regionalSettings().shortDateFormat, QDate(rok, miesiac, dzien));
}

// The values of the column in the list's data rows by their key column.
std::map<int, QString> kolumnaRaportu(const TxfmListaBazowa &l, const char *klucz, const char *kolumna)
{
    std::map<int, QString> w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->isDataRow(r))
            w[l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(klucz)).toInt()] =
                l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(kolumna)).toString();
    return w;
}

int wierszeRaportu(const TxfmListaBazowa &l)
{
    int n = 0;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        n += l.tvMain->isDataRow(r) ? 1 : 0;
    return n;
}

double liczbaTekstu(const QString &t)
{
    return QString(t).remove(u' ').replace(u',', u'.').toDouble();
}

// An item of a new customer order's unit of the product made by the recipe: planned, attached to a
// production order of its own and started (status 2).
int wProdukcji(int prd, int rcp)
{
    const QString znacznik = QString::number(nowyKlucz("G_NSR_ID"));
    const int poz = zaplanuj(
        jednostkaZamowienia(QStringLiteral("RPT-") + znacznik, QStringLiteral("RPT-NS-") + znacznik, prd, rcp));
    uruchom(zlecenie(QStringLiteral("RPT-ZP-") + znacznik, 1), {poz});
    EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(poz)), 2);
    return poz;
}

// The item finished through the stage procedure (every stage done, the item at 3 with its quantity
// made) unless its workers finished it; for status 4 handed over by its warehouse documents; then dated
// to the report's day (the procedures stamp the current date).
void zakoncz(int poz, const QString &dzien, int status = 4)
{
    const QString stan = QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(poz);
    if (liczba(stan) == 2) {
        EXPECT_EQ(procedura("P_ZPRPZ_ZAKONCZ", QStringLiteral("%1, NULL").arg(poz)), 1);
    }
    EXPECT_EQ(liczba(stan), 3);
    if (status == 4)
        przekaz(poz);
    EXPECT_EQ(liczba(stan), status);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET DATA_ZAKONCZENIA = '%1' WHERE ID = %2")
                .arg(dzien)
                .arg(poz));
}

// A worker at the rate who works the stage on the days for the hours, as the terminal registers him:
// the stage started for him (the stage step), his registration opened and then paused by the
// terminal's time-registration logic; each registration dated to its day from 06:00 (the database
// reckons its hours from its start and stop).
int pracownik(const QString &kod, const QString &stawka, std::initializer_list<std::pair<const char *, int>> praca,
              int epr)
{
    const int prc = nowyKlucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NAZWISKO, IMIE, STAWKA) VALUES (%1, '%2', 'Nazwisko "
                           "%2', 'Imie', %3)")
                .arg(prc)
                .arg(kod, stawka));
    auto *rcp = dynamic_cast<LogEcz *>(AppIF->Logs.Val(IDX("MI_ECZ")));
    EXPECT_NE(rcp, nullptr);
    if (!rcp)
        return prc;
    for (const auto &[dzien, godziny] : praca) {
        krokEtapu(epr, prc, true);
        const int ecz = rcp->WznowCzasPracyPracownika(QString::number(prc), QString::number(epr));
        EXPECT_GT(ecz, 0);
        EXPECT_EQ(rcp->WstrzymajCzasPracyPracownika(QString::number(prc), QString::number(epr)), 1);
        const QString start = QLatin1String(dzien) + QStringLiteral(" 06:00");
        wykonaj(QStringLiteral("UPDATE ETAPY_CZASY SET DATA_START = '%1', DATA_STOP = DATEADD(%2 HOUR TO TIMESTAMP "
                               "'%1') WHERE ID = %3 AND DATA_STOP IS NOT NULL")
                    .arg(start)
                    .arg(godziny)
                    .arg(ecz));
    }
    return prc;
}

class RaportProdukcji : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        // The data are written through the logic by a user holding its rights; the report's user
        // holds the report's right only.
        prawa(vyn::test::PrawaLogiki());
        s_dane = std::make_unique<Dane>();
        prawa(QStringLiteral("UPR_PRD"));
    }
    static void TearDownTestSuite() { s_dane.reset(); }

    struct Dane
    {
        Dane()
        {
            prdA = surowiec(QStringLiteral("RPT-PRD-A"));
            prdB = surowiec(QStringLiteral("RPT-PRD-B"));
            m1 = surowiec(QStringLiteral("RPT-M1"));
            m2 = surowiec(QStringLiteral("RPT-M2"));
            m0 = surowiec(QStringLiteral("RPT-M0"));
            // A of two stages from 2 of M1 and 1 of M2; B of one stage without materials.
            const int rcpA = receptura(
                QStringLiteral("RPT-RCP-A"), prdA,
                technologia(QStringLiteral("RPT-TPR-A"), {QStringLiteral("RPT-CIECIE"), QStringLiteral("RPT-SPAW")}),
                {{m1, "2"}, {m2, "1"}});
            const int rcpB = receptura(QStringLiteral("RPT-RCP-B"), prdB,
                                       technologia(QStringLiteral("RPT-TPR-B"), {QStringLiteral("RPT-B")}), {});
            // A: two items in March 2031, one in April; B: one in March, one in production (not finished).
            a1 = wProdukcji(prdA, rcpA);
            a2 = wProdukcji(prdA, rcpA);
            a3 = wProdukcji(prdA, rcpA);
            b1 = wProdukcji(prdB, rcpB);
            const int b2 = wProdukcji(prdB, rcpB);
            // The workers' hours on B's item in production.
            const int praca = etapPozycji(b2, QStringLiteral("RPT-B"));
            prc1 = pracownik(QStringLiteral("RPT-P1"), QStringLiteral("10"),
                             {{"2031-03-05", 2}, {"2031-03-06", 3}, {"2031-04-02", 5}}, praca);
            prc2 = pracownik(QStringLiteral("RPT-P2"), QStringLiteral("20"), {{"2031-03-07", 1}}, praca);
            // Raw materials used on A's March items: M1 over its recipe (6 for 4), M2 as its recipe, M0
            // added beside the recipe's components (no recipe quantity) and used 2.
            const QString marzec = QStringLiteral("%1,%2").arg(a1).arg(a2);
            for (const int poz : {a1, a2}) {
                nadmiar.push_back(skladnikPozycji(poz, m1));
                rowne.push_back(skladnikPozycji(poz, m2));
                bezReceptury.push_back(
                    procedura("P_DPZ_RPR_DODAJ", QStringLiteral("%1, %2").arg(rowne.back()).arg(m0)));
            }
            korekta(m1, marzec, QStringLiteral("6"));
            korekta(m0, marzec, QStringLiteral("2"));
            // A's first item: M1 used on its cutting, M2 on its welding (saved through the component
            // logic, as its form's stage choice is), the stages finished by the two workers, which
            // finishes the item.
            TLog *skladniki = AppIF->Logs.Val(IDX("MI_ZSR"));
            EXPECT_NE(skladniki, nullptr);
            MessageRecorder odmowy{MessageRecorder::Expecting};
            const std::pair<int, const char *> etapy[] = {{prc1, "RPT-CIECIE"}, {prc2, "RPT-SPAW"}};
            for (const auto &[prc, kod] : etapy) {
                TAppMapa etap{{QStringLiteral("FK_ZSR_EPR"), QString::number(etapPozycji(a1, QLatin1String(kod)))}};
                const QString zsr = QString::number(prc == prc1 ? nadmiar.front() : rowne.front());
                EXPECT_GT(skladniki ? skladniki->ZapiszPola(zsr, etap) : 0, 0) << qPrintable(zsr);
            }
            EXPECT_EQ(odmowy.texts(), QStringList());
            for (const auto &[prc, kod] : etapy) {
                const int epr = etapPozycji(a1, QLatin1String(kod));
                krokEtapu(epr, prc, true);
                krokEtapu(epr, prc, false);
            }
            zakoncz(a1, QStringLiteral("2031-03-05"));
            zakoncz(a2, QStringLiteral("2031-03-20"));
            zakoncz(a3, QStringLiteral("2031-04-10"));
            zakoncz(b1, QStringLiteral("2031-03-15"), 3);
        }
        int prdA = 0, prdB = 0, a1 = 0, a2 = 0, a3 = 0, b1 = 0, prc1 = 0, prc2 = 0, m1 = 0, m2 = 0, m0 = 0;
        std::vector<int> nadmiar, rowne, bezReceptury;
    };
    static inline std::unique_ptr<Dane> s_dane;

    // The form as its action opens it, its lists built.
    std::unique_ptr<TfrRaportPrdFF> forma()
    {
        auto f = std::make_unique<TfrRaportPrdFF>(nullptr, &m_params);
        f->AfterCreate();
        f->BeforeShow();
        return f;
    }

    static TxfmListaBazowa *lista(const TfrRaportPrdFF &f, const char *pozycja)
    {
        return qobject_cast<TxfmListaBazowa *>(f.Ramka(QLatin1String(pozycja)));
    }

    static void generuj(TfrRaportPrdFF &f, const QString &od, const QString &do_)
    {
        f.dtOd->setValue(od.isEmpty() ? QVariant() : QVariant(QDate::fromString(od, Qt::ISODate)));
        f.dtDo->setValue(do_.isEmpty() ? QVariant() : QVariant(QDate::fromString(do_, Qt::ISODate)));
        f.sbGeneruj->click();
        QCoreApplication::processEvents();
    }

    TAppMapa m_params;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(RaportProdukcji, ZakladkiPusteDoGenerujAPotemWOkresie)
{
    const Dane &d = *s_dane;
    auto f = forma();
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · RAPORT Z PRODUKCJI · "));
    const std::pair<const char *, const char *> tytuly[] = {
        {"lciProdukty", " · PRODUKTY · "},
        {"lciProduktySzczegoly", " · PRODUKTY W SZCZEGÓŁACH · "},
        {"lciPracownicy", " · PRACOWNICY · "},
        {"lciSurowce", " · ZUŻYTE SUROWCE · "},
        {"lciKorekta", " · KOREKTA ZUŻYCIA SUROWCÓW · "},
    };
    for (const auto &[pozycja, tytul] : tytuly) {
        SCOPED_TRACE(pozycja);
        TxfmListaBazowa *l = lista(*f, pozycja);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTitle(), QString::fromUtf8(tytul));
        EXPECT_EQ(wierszeRaportu(*l), 0) << "nothing is read before \"Generuj\"";
        EXPECT_FALSE(l->sbDodaj->isVisible());
        EXPECT_FALSE(l->paTitle->isVisible());
    }
    EXPECT_EQ(f->lcgDetails->itemIndex(), 0);

    // March 2031: A's two items, B's one; the worker's March hours at his rate; the March materials.
    generuj(*f, QStringLiteral("2031-03-01"), QStringLiteral("2031-03-31"));
    zrzut(f.get(), "mfg_raport_produkcji.png");
    f->lcgDetails->setItemIndex(2);
    zrzut(f.get(), "mfg_raport_produkcji_pracownicy.png");
    f->lcgDetails->setItemIndex(3);
    zrzut(f.get(), "mfg_raport_produkcji_surowce.png");
    for (const char *pozycja : {"lciProdukty", "lciProduktySzczegoly"}) {
        SCOPED_TRACE(pozycja);
        const auto ilosci = kolumnaRaportu(*lista(*f, pozycja), "ID", "ZPRPZ");
        EXPECT_EQ(ilosci.count(d.prdA) ? ilosci.at(d.prdA) : QString(), QStringLiteral("2"));
        EXPECT_EQ(ilosci.count(d.prdB) ? ilosci.at(d.prdB) : QString(), QStringLiteral("1"));
        EXPECT_EQ(kolumnaRaportu(*lista(*f, pozycja), "ID", "KOD")[d.prdA], QStringLiteral("RPT-PRD-A"));
    }
    TxfmListaBazowa *prc = lista(*f, "lciPracownicy");
    const auto czas = kolumnaRaportu(*prc, "ID", "CZAS");
    const auto koszt = kolumnaRaportu(*prc, "ID", "KOSZT");
    ASSERT_EQ(czas.count(d.prc1), 1u);
    EXPECT_DOUBLE_EQ(liczbaTekstu(czas.at(d.prc1)), 5.0);
    EXPECT_DOUBLE_EQ(liczbaTekstu(koszt.at(d.prc1)), 50.0);
    EXPECT_DOUBLE_EQ(liczbaTekstu(koszt.at(d.prc2)), 20.0);
    EXPECT_EQ(kolumnaRaportu(*prc, "ID", "PRC_KOD")[d.prc1], QStringLiteral("RPT-P1"));

    TxfmListaBazowa *srw = lista(*f, "lciSurowce");
    const auto zmiana = kolumnaRaportu(*srw, "FK_PRD", "ILOSC_ZMIANA");
    const auto zuzyte = kolumnaRaportu(*srw, "FK_PRD", "ILOSC_ZUZYTA");
    ASSERT_EQ(zmiana.count(d.m1), 1u);
    EXPECT_DOUBLE_EQ(liczbaTekstu(zuzyte.at(d.m1)), 6.0);
    EXPECT_DOUBLE_EQ(liczbaTekstu(zmiana.at(d.m1)), 50.0);
    EXPECT_DOUBLE_EQ(liczbaTekstu(zmiana.at(d.m2)), 0.0);
    EXPECT_DOUBLE_EQ(liczbaTekstu(zmiana.at(d.m0)), 0.0) << "no division by a recipe sum of 0";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS F JOIN RDB$FIELDS T ON "
                                    "T.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE WHERE F.RDB$RELATION_NAME = 'V_ZSR_PRC' "
                                    "AND F.RDB$FIELD_NAME = 'ILOSC_ZMIANA' AND T.RDB$FIELD_SCALE = -4")),
              1);

    // The correction tab: the uses that depart from their recipes, never the equal ones.
    const auto korekta = kolumnaRaportu(*lista(*f, "lciKorekta"), "ID", "PRD_KOD");
    for (const int id : d.nadmiar)
        EXPECT_EQ(korekta.count(id), 1u) << id;
    for (const int id : d.bezReceptury)
        EXPECT_EQ(korekta.count(id), 1u) << id;
    for (const int id : d.rowne)
        EXPECT_EQ(korekta.count(id), 0u) << id;
    EXPECT_EQ(korekta.count(d.nadmiar.front()) ? korekta.at(d.nadmiar.front()) : QString(), QStringLiteral("RPT-M1"));

    // Only the upper bound: A's items up to 20 March; only the lower one: from 6 March, A's April one too.
    generuj(*f, QString(), QStringLiteral("2031-03-19"));
    EXPECT_EQ(kolumnaRaportu(*lista(*f, "lciProdukty"), "ID", "ZPRPZ")[d.prdA], QStringLiteral("1"));
    generuj(*f, QStringLiteral("2031-03-06"), QString());
    EXPECT_EQ(kolumnaRaportu(*lista(*f, "lciProduktySzczegoly"), "ID", "ZPRPZ")[d.prdA], QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(liczbaTekstu(kolumnaRaportu(*prc, "ID", "CZAS")[d.prc1]), 8.0);
    // Both open: every row of the view.
    generuj(*f, QString(), QString());
    EXPECT_EQ(kolumnaRaportu(*lista(*f, "lciProdukty"), "ID", "ZPRPZ")[d.prdA], QStringLiteral("3"));
    EXPECT_EQ(wierszeRaportu(*lista(*f, "lciProdukty")),
              liczba(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM V_RPRPRD_PRDBAZ")));
}

TEST_F(RaportProdukcji, PolecenieZmienDateIInne)
{
    const Dane &d = *s_dane;
    auto f = forma();
    auto *l = qobject_cast<TfmRprPrdLst *>(lista(*f, "lciProduktySzczegoly"));
    ASSERT_NE(l, nullptr);
    TAppMapa daty{{QStringLiteral("DATE_FROM"), krotka(2031, 3, 6)}, {QStringLiteral("DATE_TO"), krotka(2031, 3, 31)}};
    EXPECT_EQ(l->ExecCmd(QStringLiteral("ZMIEN_DATE"), &daty), 1);
    EXPECT_EQ(l->DataOd, krotka(2031, 3, 6));
    EXPECT_EQ(kolumnaRaportu(*l, "ID", "ZPRPZ")[d.prdA], QStringLiteral("1"));
    // Without DATE_FROM the lower bound goes.
    TAppMapa tylkoDo{{QStringLiteral("DATE_TO"), krotka(2031, 3, 31)}};
    EXPECT_EQ(l->ExecCmd(QStringLiteral("ZMIEN_DATE"), &tylkoDo), 1);
    EXPECT_TRUE(l->DataOd.isEmpty());
    EXPECT_EQ(kolumnaRaportu(*l, "ID", "ZPRPZ")[d.prdA], QStringLiteral("2"));
    // An empty command 0, another 1, neither touching the bounds or the rows.
    TAppMapa inne{{QStringLiteral("DATE_FROM"), krotka(2031, 4, 1)}};
    EXPECT_EQ(l->ExecCmd(QString(), &inne), 0);
    EXPECT_EQ(l->ExecCmd(QStringLiteral("REFRESH"), &inne), 1);
    EXPECT_TRUE(l->DataOd.isEmpty());
    EXPECT_EQ(kolumnaRaportu(*l, "ID", "ZPRPZ")[d.prdA], QStringLiteral("2"));
}

TEST_F(RaportProdukcji, OkresyIDaty)
{
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (41, 0, 'RPT zero')"));
    wykonaj(
        QStringLiteral("UPDATE OR INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (42, 99, 'RPT nieznany')"));
    auto f = forma();
    auto *combo = f->cbFk_Okres->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    QStringList pozycje;
    for (int i = 0; i < combo->count(); ++i)
        pozycje << combo->itemText(i);
    EXPECT_FALSE(pozycje.contains(QStringLiteral("Bez ograniczeń"))) << "the period of ID 1 is left out";
    EXPECT_TRUE(pozycje.contains(QStringLiteral("Dzisiaj")));
    EXPECT_EQ(pozycje.indexOf(QStringLiteral("RPT zero")), 0) << "ordered by the number";
    EXPECT_TRUE(f->dtOd->value().toDate().isNull());
    EXPECT_EQ(combo->currentIndex(), -1) << "no period chosen at first";
    EXPECT_TRUE(f->IdOkresu->GetValue(QStringLiteral("NUMER")).isEmpty());

    const auto wybierz = [&](const QString &opis) {
        // As the user picks it: the combo's activation.
        const int i = combo->findText(opis);
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
        QCoreApplication::processEvents();
    };
    wybierz(QStringLiteral("Dzisiaj"));
    EXPECT_EQ(f->dtOd->value().toDate(), QDate::currentDate());
    EXPECT_EQ(f->dtDo->value().toDate(), QDate::currentDate());
    // Number 0 keeps what the user entered; an unknown number gives the zero date on both sides.
    f->dtOd->setValue(QDate(2031, 1, 2));
    wybierz(QStringLiteral("RPT zero"));
    EXPECT_EQ(f->dtOd->value().toDate(), QDate(2031, 1, 2));
    wybierz(QStringLiteral("RPT nieznany"));
    EXPECT_EQ(f->dtOd->value().toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(f->dtDo->value().toDate(), QDate(1899, 12, 30));
    // The period plays no part in "Generuj"; only the dates do.
    generuj(*f, QStringLiteral("2031-03-01"), QStringLiteral("2031-03-31"));
    EXPECT_EQ(kolumnaRaportu(*lista(*f, "lciProdukty"), "ID", "ZPRPZ")[s_dane->prdA], QStringLiteral("2"));
}

TEST_F(RaportProdukcji, GenerujDoListyOtwartejOstatnio)
{
    auto f = forma();
    // A list of products opened after the form takes the open-list entry of its identifier.
    QWidget host;
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("_@DONT_REFRESH"), QStringLiteral("1")}});
    TvynFrame *obca = AppIF->fmLista(IDX("MI_RPRPRDPRD"), -1, IDX("MI_RPRPRDPRD"), &mapy.back(), &host);
    auto *inna = qobject_cast<TfmRprPrdLst *>(obca);
    ASSERT_NE(inna, nullptr);
    generuj(*f, QStringLiteral("2031-03-01"), QStringLiteral("2031-03-31"));
    EXPECT_EQ(inna->DataOd, krotka(2031, 3, 1));
    auto *zakladka = qobject_cast<TfmRprPrdLst *>(lista(*f, "lciProduktySzczegoly"));
    EXPECT_TRUE(zakladka->DataOd.isEmpty());
    EXPECT_EQ(wierszeRaportu(*zakladka), 0);
    EXPECT_EQ(qobject_cast<TfmRprPrdLst *>(lista(*f, "lciProdukty"))->DataOd, krotka(2031, 3, 1));
    inna->BeforeDestroy();
    delete inna;
}

TEST_F(RaportProdukcji, ListyNieBioraFokusuPozaKorekta)
{
    auto f = forma();
    f->show();
    QApplication::setActiveWindow(f.get());
    QCoreApplication::processEvents();
    for (const char *pozycja : {"lciProdukty", "lciProduktySzczegoly", "lciPracownicy", "lciSurowce", "lciKorekta"}) {
        SCOPED_TRACE(pozycja);
        f->btZatwierdz->setFocus();
        QCoreApplication::processEvents();
        TxfmListaBazowa *l = lista(*f, pozycja);
        l->OnShow();
        QCoreApplication::processEvents();
        const bool wSiatce = l->tvMain->tableWidget()->hasFocus();
        EXPECT_EQ(wSiatce, QByteArray(pozycja) == "lciKorekta");
    }
}

TEST_F(RaportProdukcji, ListaKorektyOtwartaSamaCzytaDaneZsrPrc)
{
    // Opened on its own (the registration's frame creator) without dates, under its own number or
    // with the data of MI_ZSRPRC: the rows of V_ZSR_PRC that depart from their recipes.
    for (const int dane : {IDX("MI_RPRPRDZSR"), IDX("MI_ZSRPRC")}) {
        SCOPED_TRACE(dane);
        QWidget host;
        static std::deque<TAppMapa> mapy;
        mapy.push_back({});
        auto *l = qobject_cast<TfmRprPrdLst *>(AppIF->fmLista(IDX("MI_RPRPRDZSR"), -1, dane, &mapy.back(), &host));
        ASSERT_NE(l, nullptr);
        l->Refresh(0);
        const auto korekta = kolumnaRaportu(*l, "ID", "PRD_KOD");
        EXPECT_EQ(korekta.count(s_dane->nadmiar.front()), 1u);
        EXPECT_EQ(korekta.count(s_dane->rowne.front()), 0u);
        l->BeforeDestroy();
        delete l;
    }
}

TEST_F(RaportProdukcji, SurowceZleceniaWgPracownikowDoPdf)
{
    // The raw materials of A's first order, used on the stages its two workers finished.
    const Dane &d = *s_dane;
    const int zprA = liczba(QStringLiteral("SELECT FK_ZPR FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(d.a1));
    TAppMapa parametry, zmienne;
    TfrZsrPrcPrn grupa(-1, IDX("MI_ZSRPRC"), QString(), nullptr, &parametry, &zmienne);
    EXPECT_EQ(grupa.Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("34"));
    QFile plik(QStringLiteral(":/pkgMfg/order_materials.xml"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 34 AND DOMYSLNY = 1"))
                  .toString()
                  .trimmed(),
              QString::fromUtf8(plik.readAll()).trimmed());

    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("zsrprc.pdf"));
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ZPR_ID")}, {QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    EXPECT_GE(Drukuj(QStringLiteral("PI_ZSRPRC"), zprA, QStringLiteral("MI_ZSRPRC"), QString(), nullptr, &p), 0);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(komunikaty.texts(), QStringList());
    vyn::test::keepCopy(pdf, QStringLiteral("mfg_surowce_zlecenia.pdf"));
    const QString tekst = vyn::test::pdfText(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Pracownik: RPT-P1"))) << qPrintable(tekst);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Pracownik: RPT-P2"))) << qPrintable(tekst);
    EXPECT_TRUE(tekst.contains(QStringLiteral("RPT-CIECIE")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("RPT-M1")));
    EXPECT_LT(tekst.indexOf(QStringLiteral("RPT-P1")), tekst.indexOf(QStringLiteral("RPT-P2")));
    // Only the order's rows: its item's three uses, not those of A's other items.
    for (const char *surowiec : {"RPT-M1", "RPT-M2", "RPT-M0"})
        EXPECT_EQ(tekst.count(QStringLiteral("Nazwa ") + QLatin1String(surowiec)), 1) << surowiec << qPrintable(tekst);
}

TEST_F(RaportProdukcji, AkcjaOtwieraFormeRaportu)
{
    DialogAnswers odpowiedzi;
    QString tytul;
    int listy = 0;
    odpowiedzi.then([&](QWidget *okno) {
        if (auto *f = qobject_cast<TfrRaportPrdFF *>(okno)) {
            tytul = f->stxTytul->text();
            listy = int(f->Zakladki.size());
            f->reject();
        }
    });
    const QString poprzednie = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    prawa(QStringLiteral("UPR_PRD_ZPR"));
    EXPECT_EQ(IF->Exe(QStringLiteral("RAPORT_PRODUKCJI")), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · RAPORT Z PRODUKCJI · "));
    EXPECT_EQ(listy, 5);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);

    // Without the production right: the rights message, no form.
    prawa(QStringLiteral("UPR_MGZ"));
    EXPECT_EQ(IF->Exe(QStringLiteral("RAPORT_PRODUKCJI")), -1);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    prawa(poprzednie);
}

}   // namespace raport_test
