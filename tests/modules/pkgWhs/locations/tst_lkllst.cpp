// SPDX-License-Identifier: GPL-3.0-or-later
// The storage locations of a warehouse on the test program's database: the list on its own and its
// title, moving a location up and down through the database's procedure, and the print of a
// document's lines with their locations from the stored template of group 32.

#include "WhsTestSupport.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uLog.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "ufmLklLst.h"
#include "ufrLklPrn.h"
#include "uxfrWydrukOtwieracz.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;


// A location written directly: the database puts it at the end of the warehouse's order.
int lokalizacja(int mgz, const QString &kod)
{
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (FK_LKL_MGZ, KOD) VALUES (%1, '%2')").arg(mgz).arg(kod));
    // The insert returns no key, so the row is found again by warehouse and code. This works only
    // while a test uses a code once in a warehouse; the same code in another warehouse does not
    // interfere.
    return wartosc(QStringLiteral("SELECT ID FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1 AND KOD = '%2'").arg(mgz).arg(kod))
        .toInt();
}

// Each test gets its own host widget, parameter map and message recorder. The lists a test opens
// are locals of its body, so they are destroyed before TearDown releases the host they were opened
// with.
class LklLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The static local below registers the export action once in the process, even if the
        // suite is set up again, as in a repeated run.
        aplikacja();
        // The export action, registered by the program at its start.
        static const bool eksport = IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        (void)eksport;
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(700, 400);
    }
    void TearDown() override
    {
        // The host goes first, so a message raised while its children are destroyed still counts.
        // An unexpected message fails the test, and its text is printed.
        host.reset();
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }

    // The list of one warehouse's locations, as a module opens it with a fixed master value.
    std::unique_ptr<TfmLklLst> otworz(int mgz, TAppMapa parametry = {})
    {
        // The list gets the address of this map, so it is kept in the fixture, where it outlives
        // the call. The next call overwrites the same map.
        parametry_ = std::move(parametry);
        // These two keys are written after the caller's parameters are taken over, so they win
        // over entries of the same name.
        parametry_[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_LKL_MGZ");
        parametry_[QStringLiteral("_@FK_VALUE")] = QString::number(mgz);
        std::unique_ptr<TfmLklLst> lista(
            qobject_cast<TfmLklLst *>(AppIF->fmLista(kLkl, kLkl, kLkl, &parametry_, host.get())));
        // An ASSERT cannot be used in a function that returns a value, so this only records the
        // failure; the caller has to stop on null itself before using the list.
        EXPECT_NE(lista, nullptr);
        return lista;
    }
    // The codes in the grid's order.
    static QString kody(const TfmLklLst &lista)
    {
        QStringList k;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r)
            k << lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        return k.join(u' ');
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(LklLst, KolumnyTytulIPrzyciski)
{
    const int mgz = magazyn(QStringLiteral("L-TYTUL"), QStringLiteral("LT"));
    std::unique_ptr<TfmLklLst> lista = otworz(mgz);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LOKALIZACJE · "));
    // A hidden column is put in parentheses, so one comparison covers the order, the fields and
    // the visibility: ID is there but hidden, the other two are shown.
    QStringList kolumny;
    for (int i = 0; i < lista->tvMain->columnCount(); ++i)
        kolumny << (lista->tvMain->column(i).visible ? lista->tvMain->column(i).field
                                                     : u'(' + lista->tvMain->column(i).field + u')');
    EXPECT_EQ(kolumny.join(u' '), QStringLiteral("(ID) KOLEJNOSC KOD"));
    EXPECT_EQ(lista->sbGora->toolTip(), QStringLiteral("Przesuń wyżej"));
    EXPECT_EQ(lista->sbDol->toolTip(), QStringLiteral("Przesuń niżej"));
    EXPECT_EQ(lista->sbGora->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(lista->sbGora->icon().isNull());
    // The caller's own title stays.
    std::unique_ptr<TfmLklLst> wlasny = otworz(mgz, {{QStringLiteral("_@TITLE"), QStringLiteral(" · REGAŁY · ")}});
    ASSERT_NE(wlasny, nullptr);
    EXPECT_EQ(wlasny->getTitle(), QStringLiteral(" · REGAŁY · "));
}

TEST_F(LklLst, PrzesuwanieWKolejnosciMagazynu)
{
    const int mgz = magazyn(QStringLiteral("L-RUCH"), QStringLiteral("LR"));
    const int inny = magazyn(QStringLiteral("L-OBOK"), QStringLiteral("LO"));
    const int a = lokalizacja(mgz, QStringLiteral("A"));
    const int b = lokalizacja(mgz, QStringLiteral("B"));
    const int c = lokalizacja(mgz, QStringLiteral("C"));
    lokalizacja(inny, QStringLiteral("A"));   // the same code in another warehouse, out of the list
    ASSERT_GT(a, 0);
    std::unique_ptr<TfmLklLst> lista = otworz(mgz);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(kody(*lista), QStringLiteral("A B C"));

    // The cases build on each other: each starts from the order the previous one left. From A B C,
    // moving B up gives B A C, the two refused moves keep it, and moving B down twice gives A B C
    // and then A C B. Changing or reordering one case shifts the expected order of those after it.
    const struct
    {
        const char *przypadek;
        int biezaca;
        bool wGore;
        const char *kolejnosc;
        bool odswiezona;
    } przypadki[] = {
        {"druga w górę: pierwsza", b, true, "B A C", true},
        {"pierwsza w górę: bez zmian", b, true, "B A C", false},
        {"ostatnia w dół: bez zmian", c, false, "B A C", false},
        {"pierwsza w dół: druga", b, false, "A B C", true},
        {"środkowa w dół: ostatnia", b, false, "A C B", true},
    };
    for (const auto &p : przypadki) {
        lista->Refresh(p.biezaca);
        ASSERT_EQ(lista->BiezaceId(), p.biezaca) << p.przypadek;
        // Read after the Refresh that selects the row, so only a refresh caused by the click can
        // raise the count.
        const int odswiezenia = lista->RefreshCount;
        (p.wGore ? lista->sbGora : lista->sbDol)->click();
        EXPECT_EQ(kody(*lista), QLatin1String(p.kolejnosc)) << p.przypadek;
        EXPECT_EQ(lista->RefreshCount > odswiezenia, p.odswiezona) << p.przypadek;
        // The moved location stays the current one.
        EXPECT_EQ(lista->BiezaceId(), p.biezaca) << p.przypadek;
    }
    // The grid could show the right order by itself; this reads the stored KOLEJNOSC to show that
    // the moves reached the database.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1 "
                                     "ORDER BY KOLEJNOSC)")
                          .arg(mgz))
                  .toString(),
              QStringLiteral("A C B"));

    // With no location at all both buttons do nothing.
    std::unique_ptr<TfmLklLst> pusta = otworz(magazyn(QStringLiteral("L-PUSTY"), QStringLiteral("LP")));
    ASSERT_NE(pusta, nullptr);
    const int odswiezenia = pusta->RefreshCount;
    pusta->sbGora->click();
    pusta->sbDol->click();
    EXPECT_EQ(pusta->RefreshCount, odswiezenia);
}

// A document of the warehouse with lines of the products, in that order; its key.
int dokument(int mgz, const QString &kod, const QStringList &produkty)
{
    // The key is drawn before the insert because the lines below need it for FK_DEW.
    const int dew = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE")).toInt();
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_WYSTAWIENIA, DATA_EWIDENCJI) "
                       "VALUES (%1, %2, 1, '%3', '2026-03-02', '2026-03-02')")
            .arg(dew)
            .arg(mgz)
            .arg(kod));
    int lp = 0;
    for (const QString &prd : produkty) {
        ++lp;
        // The product's key is looked up by its code, so an unknown code adds no line and the
        // statement does not fail. The quantity is ten times the line number: the second product
        // gets 20.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, LP, ILOSC) "
                               "SELECT NEXT VALUE FOR G_DPZ_ID, %1, ID, 1, KOD, %2, %3 FROM PRODUKTY WHERE KOD = '%4'")
                    .arg(dew)
                    .arg(lp)
                    .arg(lp * 10)
                    .arg(prd));
    }
    return dew;
}

TEST_F(LklLst, WydrukPozycjiWKolejnosciLokalizacji)
{
    const int mgz = magazyn(QStringLiteral("L-DRUK"), QStringLiteral("LD"));
    // The order: R-1, R-2, R-3; the product codes run against it.
    const int r1 = lokalizacja(mgz, QStringLiteral("R-1"));
    const int r2 = lokalizacja(mgz, QStringLiteral("R-2"));
    const int r3 = lokalizacja(mgz, QStringLiteral("R-3"));
    const struct
    {
        const char *kod;
        const char *nazwa;
        std::vector<int> lokalizacje;
    } produkty[] = {
        {"PRD-A", "Wkręt", {r3}},
        {"PRD-B", "Nakrętka", {r1}},
        {"PRD-C", "Podkładka", {r2, r3}},
        {"PRD-OBCY", "Obcy", {r1}},
    };
    for (const auto &p : produkty) {
        // The names hold Polish letters and must be read as UTF-8; the codes are plain ASCII, so
        // Latin-1 is enough for them.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (NEXT VALUE FOR G_PRD_ID, '%1', '%2')")
                    .arg(QLatin1String(p.kod), QString::fromUtf8(p.nazwa)));
        for (const int l : p.lokalizacje)
            wykonaj(
                QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE (FK_PLK_PRD, FK_PLK_LKL) SELECT ID, %1 FROM PRODUKTY "
                               "WHERE KOD = '%2'")
                    .arg(l)
                    .arg(QLatin1String(p.kod)));
    }
    // The lines go in as A, B, C with quantities 10, 20, 30, while their first locations are R-3,
    // R-1, R-2. The expected print therefore reads B 20, C 30, A 10, an order that neither line
    // numbers nor codes would give.
    const int dew = dokument(mgz, QStringLiteral("WZ/7/2026"), {"PRD-A", "PRD-B", "PRD-C"});
    // PRD-OBCY lies in R-1 too, so if the print took in other documents, its line would pass the
    // PRD- filter below and break the comparison.
    dokument(mgz, QStringLiteral("WZ/8/2026"), {"PRD-OBCY"});

    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("lokalizacje.pdf"));
    TAppMapa parametry{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    const int wynik = AppIF->Prints.Val(IDX("PI_LKL"))(dew, IDX("MI_DEW"), QStringLiteral("Lokalizacje"), host.get(),
                                                       &parametry, nullptr);
    EXPECT_GT(wynik, 0);
    // The test did not set this key; the print wrote it into the caller's map.
    EXPECT_EQ(parametry.at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("32"));
    const QStringList linie = pdfText(pdf).split(u'\n');
    // Only lines with a product code are kept, and their runs of spaces are collapsed, so headings
    // and column spacing do not affect the comparison.
    QStringList pozycje;
    for (const QString &l : linie)
        if (l.contains(QStringLiteral("PRD-")))
            pozycje << l.simplified();
    // Location, product, name, quantity, unit, number of locations, several.
    EXPECT_EQ(pozycje,
              QStringList({QStringLiteral("R-1 PRD-B Nakrętka 20 szt. 1"),
                           QStringLiteral("R-2 PRD-C Podkładka 30 szt. 2 wiele"),
                           QStringLiteral("R-3 PRD-A Wkręt 10 szt. 1")}))
        << pdfText(pdf).toStdString();

    // A page of the preview.
    TAppMapa podglad;
    TfrLklPrn druk(dew, IDX("MI_DEW"), QStringLiteral("Lokalizacje"), nullptr, &podglad, nullptr);
    druk.AfterCreate();
    druk.resize(900, 700);
    druk.show();
    // Lets the pending show and paint events run before the picture is taken.
    QApplication::processEvents();
    zrzut(&druk, "whs_druk_lokalizacji.png");
    druk.hide();

    // A second template and the choice cancelled: nothing printed.
    wykonaj(
        QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA) VALUES (NEXT VALUE FOR G_WSC_ID, 'DRUGI', 32)"));
    // The replacement opener counts its calls and answers 0, which stands for a cancelled choice.
    int otwarte = 0;
    AppIF->ListWindows.InsOvr(IDX("MI_WSC"), [&](bool, int, int, TAppMapa *, QWidget *) {
        ++otwarte;
        return 0;
    });
    // The first print left this file and the same map names it again, so it must go before its
    // absence can prove anything.
    QFile::remove(pdf);
    AppIF->Prints.Val(IDX("PI_LKL"))(dew, IDX("MI_DEW"), QStringLiteral("Lokalizacje"), host.get(), &parametry,
                                     nullptr);
    EXPECT_EQ(otwarte, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    // The opener holds a reference to the local counter and must not outlive this test. The second
    // template goes too, or later prints of group 32 would find two.
    AppIF->ListWindows.Del(IDX("MI_WSC"));
    wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE GRUPA = 32 AND KOD = 'DRUGI'"));
}

}   // namespace
