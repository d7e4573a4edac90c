// SPDX-License-Identifier: GPL-3.0-or-later
// Recipients' names of products: from a contractor's list the add ticks products in their window
// (faked) and lists the new rows; the form of a row refuses a ticked flag without a code, saves a
// code and an empty name; the product's list shows the recipients; neither list offers a clone.

#include "CtcTestSupport.h"
#include "GridTableView.h"
#include "uLogPod.h"
#include "ufmPodLst.h"
#include "ufmPodPrdLst.h"
#include "ufrPodEdc.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uvynFormularz.h"
#include "uvynView.h"
#include "uAppLog.h"

#include <QLabel>
#include <QApplication>
#include <QToolButton>

using namespace ctc_test;

namespace {

QString towar(const QString &kod)
{
    const QString id = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, '%2', 'Towar %2')").arg(id, kod));
    return id;
}

class NazwyOdbiorcow : public Crm
{
protected:
    void SetUp() override
    {
        rodzic.resize(900, 500);
        przedPrd = AppIF->ListWindows.Val(IDX("MI_PRD"));
    }
    void TearDown() override
    {
        AppIF->ListWindows.InsOvr(IDX("MI_PRD"), przedPrd);
        prawa(vyn::test::PrawaLogiki());
    }

    QWidget rodzic;
    ModalDriver driver;
    TListWindowOpener przedPrd;
};

TEST_F(NazwyOdbiorcow, DodanieZListyKontrahentaIEdycja)
{
    const QString knt = kontrahent(QStringLiteral("PODL-KNT"));
    const QString a = towar(QStringLiteral("PODL-A")), b = towar(QStringLiteral("PODL-B")),
                  c = towar(QStringLiteral("PODL-C"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (FK_POD_PRD, FK_POD_KNT) VALUES (%1, %2)").arg(a, knt));
    QString tytulOkna;
    AppIF->ListWindows.InsOvr(IDX("MI_PRD"), [&](bool wybor, int, int, TAppMapa *p, QWidget *) {
        tytulOkna = wybor ? AppLog::vynValue(p, QStringLiteral("_@TITLE")) : QString();
        (*p)[QStringLiteral("_@PK_LIST")] = a + u',' + b + u',' + c;
        return 3;
    });
    // The walk from the contractors list's "Asortyment oferowany" tab, standing on the contractor.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    std::unique_ptr<TfmKntLst> kontrahenci = listaKontrahentow(knt, rodzic);
    ASSERT_NE(kontrahenci, nullptr);
    ASSERT_EQ(kontrahenci->BiezaceId(), knt.toInt());
    TfmPodLst *l = listaZakladki<TfmPodLst>(*kontrahenci, kontrahenci->tsPod);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_EQ(posortowane(*l, "PRD_KOD"), QStringList{QStringLiteral("PODL-A")});
    l->sbDodaj->click();
    EXPECT_EQ(tytulOkna, QStringLiteral(" · WYBIERZ ASORTYMENT · "));
    EXPECT_EQ(posortowane(*l, "PRD_KOD"),
              (QStringList{QStringLiteral("PODL-A"), QStringLiteral("PODL-B"), QStringLiteral("PODL-C")}));
    QApplication::processEvents();   // the tab's list is shown by a queued call
    obraz(&rodzic, "pod_lst");

    // The form of B's row: the flag with a blank code is refused with the focus on the code, then a
    // code with an empty name saves.
    const QString wiersz =
        tekst(QStringLiteral("SELECT ID FROM PRODUKTY_ODBIORCY WHERE FK_POD_KNT = %1 AND FK_POD_PRD = %2").arg(knt, b));
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrPodEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA POWIĄZANIA ASORTYMENTU Z ODBIORCĄ · "));
        EXPECT_TRUE(f->laFk_Pod_Knt->isHidden());
        EXPECT_FALSE(vyn::views::Zaznaczony(f->ckUzyjNazwyOdbiorcy));
        vyn::views::Zaznacz(f->ckUzyjNazwyOdbiorcy, true);
        f->edKod->setValue(QStringLiteral("   "));
        obraz(w, "pod_edc");
        komunikaty.clear();
        f->btZatwierdzClick();
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Pole kod jest wymagane"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(f->edKod->isAncestorOf(QApplication::focusWidget()) || f->edKod->hasFocus());
    });
    driver.then([](QWidget *w) { qobject_cast<TfrPodEdc *>(w)->edKod->setValue(QStringLiteral("K-B")); })
        .press(QStringLiteral("btZatwierdz"));
    l->Refresh(wiersz.toInt());
    l->sbEdytuj->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT UZYJ_NAZWY_ODBIORCY || '|' || KOD || '|' || COALESCE(NAZWA, '') FROM "
                                   "PRODUKTY_ODBIORCY WHERE ID = %1")
                        .arg(wiersz)),
              QStringLiteral("1|K-B|"));
    EXPECT_EQ(posortowane(*l, "KOD"), (QStringList{QString(), QString(), QStringLiteral("K-B")}));
}

// Without the flag a blank code saves; the product's list names its recipients.
TEST_F(NazwyOdbiorcow, BezFlagiIListaProduktu)
{
    const QString knt = kontrahent(QStringLiteral("PODL-BEZ")), inny = kontrahent(QStringLiteral("PODL-INNY"));
    const QString p = towar(QStringLiteral("PODL-P"));
    for (const QString &k : {knt, inny})
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (FK_POD_PRD, FK_POD_KNT) VALUES (%1, %2)").arg(p, k));
    const QString wiersz =
        tekst(QStringLiteral("SELECT ID FROM PRODUKTY_ODBIORCY WHERE FK_POD_KNT = %1 AND FK_POD_PRD = %2").arg(knt, p));
    driver.then([](QWidget *w) {
        auto *f = qobject_cast<TfrPodEdc *>(w);
        ASSERT_NE(f, nullptr);
        f->edKod->setValue(QStringLiteral("   "));
    });
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("Nazwa u nich")).press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_GT(logika<LogPod>("MI_POD").Edytuj(wiersz.toInt(), &params, &wartosci, &rodzic), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT UZYJ_NAZWY_ODBIORCY || '|' || NAZWA FROM PRODUKTY_ODBIORCY WHERE ID = %1")
                        .arg(wiersz)),
              QStringLiteral("0|Nazwa u nich"));

    std::unique_ptr<TfmPodPrdLst> l(listaZalezna<TfmPodPrdLst>("MI_PODPRD", "MI_POD", "FK_POD_PRD", p, rodzic));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_EQ(posortowane(*l, "KNT_KOD"), (QStringList{QStringLiteral("PODL-BEZ"), QStringLiteral("PODL-INNY")}));
}

// Inside a product form's transaction (_@TRANSACTION "1", the view on that form's own back-end)
// the product's list shows the rows the transaction wrote and has not committed.
TEST_F(NazwyOdbiorcow, ListaProduktuWTransakcji)
{
    const QString knt = kontrahent(QStringLiteral("PODL-TR"));
    const QString p = towar(QStringLiteral("PODL-TR"));
    auto *wlasna = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(wlasna, nullptr);
    const int pod = IDX("MI_POD");
    const TvynView *widok = AppIF->Views.Val(pod);
    ASSERT_NE(widok, nullptr);
    const auto wTransakcji = std::make_unique<TvynView>(widok->getName(), widok->getFields(), widok->getPrimaryKey(),
                                                        widok->getDbE(), wlasna);
    Zastepca<decltype(AppIF->Views), TvynView *> wpis(AppIF->Views, pod, wTransakcji.get());
    ASSERT_GE(wlasna->ModSql(
                  QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (FK_POD_PRD, FK_POD_KNT) VALUES (%1, %2)").arg(p, knt)),
              0);
    for (const char *transakcja : {"1", "0"}) {
        std::unique_ptr<TfmPodPrdLst> l(listaZalezna<TfmPodPrdLst>(
            "MI_PODPRD", "MI_POD", "FK_POD_PRD", p, rodzic,
            {{QStringLiteral("_@TRANSACTION"), QLatin1String(transakcja)}, {QStringLiteral("_@HIDE_TITLE"), "1"}}));
        ASSERT_NE(l, nullptr) << transakcja;
        EXPECT_EQ(posortowane(*l, "KNT_KOD"),
                  QLatin1String(transakcja) == u"1" ? QStringList{QStringLiteral("PODL-TR")} : QStringList())
            << transakcja;
    }
    wlasna->RollbackTrans();
    AppDM->DeleteDbT(wlasna);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_ODBIORCY WHERE FK_POD_PRD = %1").arg(p)), 0);
}

}   // namespace
