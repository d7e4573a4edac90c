// SPDX-License-Identifier: GPL-3.0-or-later
// A contractor's memberships in groups: the walk from the memberships list the plug-in registers
// through its "Dodaj" (the group tree's choice window) and "Usuń" to the rows read back from a
// second connection; a group already held refused, the parent of a held group a second row, a closed
// choice adding nothing, a group made inside the choice window chosen at once; no edit or clone.

#include "CtcTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uLogK2K.h"
#include "ufmK2KLst.h"
#include "ufmKgrLst.h"
#include "ufrKgrEdc.h"

#include <QPushButton>
#include <QToolButton>

using namespace ctc_test;

namespace {

const char *const kJuzNalezy = " Pracownik już należy do tej grupy! ";

TfmK2KLst *lista(QWidget *okno)
{
    return okno->findChild<TfmK2KLst *>();
}

TfmKgrLst *drzewo(QWidget *okno)
{
    return okno->findChild<TfmKgrLst *>();
}

// The memberships of the contractor in a window, as the contractor form's tab shows them.
int otworzCzlonkostwa(const QString &knt)
{
    const int n = IDX("MI_K2K");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_K2K_KNT")},
                    {QStringLiteral("_@FK_VALUE"), knt},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY DO KTÓRYCH NALEŻY KONTRAHENT · ")}};
    return AppIF->fmLista(n, false, n, n, &params, nullptr);
}

QString grupyKontrahenta(const QString &knt)
{
    return tekst(QStringLiteral("SELECT LIST(G.KOD, ',') FROM (SELECT G.KOD FROM KNT_2_KGR M JOIN KONTRAHENCI_GRUPY G "
                                "ON G.ID = M.FK_K2K_KGR WHERE M.FK_K2K_KNT = %1 ORDER BY G.KOD) G")
                     .arg(knt));
}

// A step of the choice window: the group focused and double-clicked.
ModalDriver::Step wybierzGrupe(const QString &kgr)
{
    return [kgr](QWidget *okno) {
        TfmKgrLst *r = drzewo(okno);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->sbDodaj->isHidden());   // the choice window keeps its editing
        ASSERT_TRUE(r->tlGpu->locateByKey(kgr));
        r->tlGpuDblClick();
    };
}

class Czlonkostwa : public Crm
{
protected:
    ModalDriver driver;
};

TEST_F(Czlonkostwa, PrzejscieDodajDuplikatRodzicNowaGrupaUsun)
{
    const QString knt = kontrahent(QStringLiteral("K2K-WALK"));
    const QString gora = grupa(QStringLiteral("K2K-GORA"));
    const QString dol = grupa(QStringLiteral("K2K-DOL"), gora);
    driver.then([&](QWidget *okno) {
        TfmK2KLst *l = lista(okno);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->sbEdytuj->isHidden());
        EXPECT_TRUE(l->sbKlonuj->isHidden());
        ASSERT_EQ(l->tvMain->footerSummaries().size(), 1u);
        EXPECT_EQ(l->tvMain->footerSummaries().front().format, QStringLiteral("# ##0 pozycji"));
        // The group below: one row.
        l->sbDodaj->click();
        EXPECT_EQ(grupyKontrahenta(knt), QStringLiteral("K2K-DOL"));
        EXPECT_EQ(l->tvMain->rowCount(), 1);
        // The same group again: refused, nothing added.
        komunikaty.clear();
        l->sbDodaj->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(kJuzNalezy)});
        EXPECT_EQ(grupyKontrahenta(knt), QStringLiteral("K2K-DOL"));
        // The parent of the group held: a second row of its own.
        l->sbDodaj->click();
        EXPECT_EQ(grupyKontrahenta(knt), QStringLiteral("K2K-DOL,K2K-GORA"));
        // The choice window closed: nothing shown, nothing added.
        komunikaty.clear();
        l->sbDodaj->click();
        EXPECT_EQ(komunikaty.count(), 0);
        EXPECT_EQ(grupyKontrahenta(knt), QStringLiteral("K2K-DOL,K2K-GORA"));
        // A group made inside the choice window, chosen at once.
        l->sbDodaj->click();
        EXPECT_EQ(grupyKontrahenta(knt), QStringLiteral("K2K-DOL,K2K-GORA,K2K-NOWA"));
        EXPECT_EQ(l->tvMain->rowCount(), 3);
        obraz(okno, "k2k_zakladka");
        // Edit and clone do nothing; delete asks first.
        l->EditRecord();
        l->CloneRecord();
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        l->sbUsun->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
        EXPECT_EQ(l->tvMain->rowCount(), 2);
    });
    driver.then(wybierzGrupe(dol));
    driver.then(wybierzGrupe(dol));
    driver.then(wybierzGrupe(gora));
    driver.press(QStringLiteral("btAnuluj"));
    driver.then([](QWidget *okno) { drzewo(okno)->sbDodaj->click(); });
    driver.type(QStringLiteral("edKod"), QStringLiteral("K2K-NOWA")).press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *okno) { drzewo(okno)->tlGpuDblClick(); });
    driver.press(QStringLiteral("btZamknij"));
    otworzCzlonkostwa(knt);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KNT = %1").arg(knt)), 2);
}

TEST_F(Czlonkostwa, PrzejscieBezPrawNicNieDodaje)
{
    const QString knt = kontrahent(QStringLiteral("K2K-BEZ"));
    czlonek(knt, grupa(QStringLiteral("K2K-BEZ-G")));
    prawa(QString());
    driver.then([&](QWidget *okno) {
        TfmK2KLst *l = lista(okno);
        for (QToolButton *b : {l->sbDodaj, l->sbUsun}) {
            komunikaty.clear();
            b->click();
            EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien}) << b->objectName().toStdString();
        }
    });
    driver.press(QStringLiteral("btZamknij"));
    otworzCzlonkostwa(knt);
    prawa(vyn::test::PrawaLogiki());
    EXPECT_EQ(grupyKontrahenta(knt), QStringLiteral("K2K-BEZ-G"));
}

}   // namespace
