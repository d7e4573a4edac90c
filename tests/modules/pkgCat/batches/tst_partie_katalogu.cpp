// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's batch windows on batches an approved receipt made: the batch edit form opened
// through its registered opener (the expiry group by the product, the receiving warehouse's
// locations, no location and no date saved empty), the batches with their stock (split through the
// batch logic, labels of the selection) and the batches an issue line took.

#include "PrtKatalogSupport.h"
#include "ufmPrtDewZalLst.h"
#include "ufmPrtDpzLst.h"
#include "ufrPrtEdc.h"

#include "Editors.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uCatEdytory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

QString prtKolumna(int id, const char *pole)
{
    return wartosc(QStringLiteral("SELECT %1 FROM PARTIE WHERE ID = %2").arg(QLatin1String(pole)).arg(id));
}

class PartieKatalogu : public Katalog
{
protected:
    // The form of batch id (0: a new one) run by the driver's script; its result.
    int formularz(int id)
    {
        const int prt = IDX("MI_PRT");
        TAppMapa params;
        TAppMapa w;
        return AppIF->Edits.Val(prt)(prt, id > 0, QString::number(id), &params, &w, nullptr);
    }

    template <class T>
    std::unique_ptr<T> lista(int ramka, int widok, TAppMapa parametry)
    {
        m_parametry = std::move(parametry);
        std::unique_ptr<T> l(qobject_cast<T *>(AppIF->fmLista(ramka, IDX("MI_PRT"), widok, &m_parametry, &m_okno)));
        EXPECT_NE(l, nullptr);
        return l;
    }

    static QStringList pozycje(vyn::widgets::ComboBoxEdit *cb)
    {
        QStringList p;
        if (auto *c = cb->findChild<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                p << c->itemText(i);
        return p;
    }

    LogikaPartii logika;
    QWidget m_okno;
    TAppMapa m_parametry;
};

}   // namespace

TEST_F(PartieKatalogu, TheFormShowsTheExpiryByTheProductAndOffersTheReceivingWarehousesLocations)
{
    const int mgz = nowyMagazyn();
    const int a1 = lokalizacja(mgz, QStringLiteral("A-01"));
    lokalizacja(mgz, QStringLiteral("A-02"));
    lokalizacja(1, QStringLiteral("OBCA"));
    const int bezTerminu = partia(towarZPartiami(false), QStringLiteral("4"), mgz);
    const int zTerminem = partia(towarZPartiami(true), QStringLiteral("4"), mgz);
    ASSERT_GT(bezTerminu, 0);
    ASSERT_GT(zTerminem, 0);
    wykonaj(QStringLiteral("UPDATE PARTIE SET FK_PRT_LKL = %1, TERMIN_WAZNOSCI = DATE '2031-02-03', "
                           "KONTROLA_JAKOSCI = 1 WHERE ID IN (%2, %3)")
                .arg(a1)
                .arg(bezTerminu)
                .arg(zTerminem));
    const struct
    {
        const char *opis;
        int id;
        bool grupa;     // the date group shown
        bool odznacz;   // untick the expiry box
        bool bezLokalizacji;
        QString termin;   // saved, "" for NULL
    } przypadki[] = {
        {"no expiry registration, the location cleared", bezTerminu, false, false, true, "2031-02-03"},
        {"expiry registered, unticked", zTerminem, true, true, false, ""},
    };
    for (const auto &p : przypadki) {
        bool grupa = !p.grupa, dataWlaczona = true;
        QStringList lokalizacje;
        QString tytul;
        driver
            .then([&](QWidget *okno) {
                auto *f = static_cast<TfrPrtEdc *>(okno);
                tytul = f->stxTytul->text();
                grupa = cat_test::widoczna(f, "lcgData");
                lokalizacje = pozycje(f->cbFk_Prt_Lkl);
                EXPECT_FALSE(cat_test::widoczna(f, "lciKontrola_Jakosci")) << p.opis;
                if (p.odznacz)
                    klik(f->ckTermin_Waznosci);
                dataWlaczona = f->dtTermin_Waznosci->isEnabled();
                if (p.bezLokalizacji)
                    f->cbFk_Prt_Lkl->findChild<QComboBox *>()->setCurrentIndex(-1);
                f->edNumer_Partii->setValue(QStringLiteral("NP-1"));
                if (p.grupa)
                    obraz(f, "partia_edycja");
            })
            .press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(formularz(p.id), p.id) << p.opis;
        EXPECT_EQ(driver.pending(), 0) << p.opis;
        driver.clear();
        EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA PARTII · ")) << p.opis;
        EXPECT_EQ(grupa, p.grupa) << p.opis;
        EXPECT_EQ(lokalizacje, (QStringList{"A-01", "A-02"})) << p.opis;
        EXPECT_EQ(dataWlaczona, !p.odznacz && p.termin != u"") << p.opis;
        EXPECT_EQ(prtKolumna(p.id, "NUMER_PARTII"), QStringLiteral("NP-1")) << p.opis;
        EXPECT_EQ(prtKolumna(p.id, "FK_PRT_LKL"), p.bezLokalizacji ? QString() : QString::number(a1)) << p.opis;
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(CAST(TERMIN_WAZNOSCI AS VARCHAR(10)), '') FROM PARTIE "
                                         "WHERE ID = %1")
                              .arg(p.id)),
                  p.termin)
            << p.opis;
        EXPECT_EQ(prtKolumna(p.id, "KONTROLA_JAKOSCI"), QStringLiteral("1")) << p.opis << ": passed through";
    }

    // A new batch: the group shows, unticked with the date disabled; no locations offered.
    bool grupa = false, zaznaczony = true, dataWlaczona = true;
    QString tytul;
    QStringList lokalizacje{QStringLiteral("?")};
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrPrtEdc *>(okno);
            tytul = f->stxTytul->text();
            grupa = cat_test::widoczna(f, "lcgData");
            zaznaczony = cat::Zaznaczony(f->ckTermin_Waznosci);
            dataWlaczona = f->dtTermin_Waznosci->isEnabled();
            lokalizacje = pozycje(f->cbFk_Prt_Lkl);
            obraz(f, "partia_nowa");
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(formularz(0), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWA PARTIA · "));
    EXPECT_TRUE(grupa);
    EXPECT_FALSE(zaznaczony);
    EXPECT_FALSE(dataWlaczona);
    EXPECT_TRUE(lokalizacje.isEmpty());
    EXPECT_TRUE(TfrPrtEdc::RejestracjaWaznosciPartii(
        ile(QStringLiteral("SELECT RD_FK_PRT_PRD FROM PARTIE WHERE ID = %1").arg(zTerminem))));
    EXPECT_FALSE(TfrPrtEdc::RejestracjaWaznosciPartii(0));
}

TEST_F(PartieKatalogu, TheStockListSplitsThroughTheBatchLogicAndPrintsTheSelectionsLabels)
{
    const int prd = towarZPartiami();
    // Empty: the split does nothing.
    {
        auto pusta = lista<TfmPrtDpzLst>(IDX("MI_PRTDPZ"), IDX("MI_PDK"),
                                         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                                          {QStringLiteral("_@FK_VALUE"), QString::number(prd)}});
        ASSERT_NE(pusta, nullptr);
        pusta->sbPrtRozdzielClick();
        EXPECT_TRUE(logika.podzialy.empty());
    }
    const int a = partia(prd, QStringLiteral("10"));
    const int b = partia(prd, QStringLiteral("6"));
    auto l = lista<TfmPrtDpzLst>(IDX("MI_PRTDPZ"), IDX("MI_PDK"),
                                 {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                                  {QStringLiteral("_@FK_VALUE"), QString::number(prd)}});
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->tvMain->rowCount(), 2);
    EXPECT_TRUE(l->sbDodaj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_TRUE(l->sbUsun->isHidden());
    EXPECT_FALSE(l->sbEdytuj->isHidden());
    EXPECT_FALSE(l->sbPrtRozdziel->isHidden());
    EXPECT_EQ(l->sbPrtRozdziel->toolTip(), QStringLiteral("Rozdziel partię"));
    EXPECT_EQ(l->sbDrukujPartie->toolTip(), QStringLiteral("Drukuj etykiety dla zaznaczonych rekordów"));
    // Prices, quantities, the flags and the quality-control status through the shared editors.
    auto *tabela = l->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    for (const char *pole : {"CENA_ZAKUPU", "PRT_ILOSC_PRZYJETA", "PRT_ILOSC_DYSPOZYCYJNA", "PRT_KONTROLA_JAKOSCI",
                             "PRT_BLOKADA", "KJK_STATUS"})
        EXPECT_NE(qobject_cast<vyn::widgets::RepositoryDelegate *>(
                      tabela->itemDelegateForColumn(l->ZnajdzKolumne(QLatin1String(pole)))),
                  nullptr)
            << pole;
    m_okno.resize(1000, 400);
    l->resize(m_okno.size());
    m_okno.show();
    obraz(l.get(), "partie_z_dokumentu");

    // Split of the first: a refusal leaves the list, a new batch becomes the current row.
    l->tvMain->setFocusedRow(0);
    const int pierwsza = l->BiezaceId();
    logika.podzial = 0;
    l->sbPrtRozdzielClick();
    EXPECT_EQ(l->BiezaceId(), pierwsza);
    const int nowa = pierwsza == a ? b : a;   // the other row stands for the batch split off
    logika.podzial = nowa;
    l->sbPrtRozdzielClick();
    EXPECT_EQ(logika.podzialy, (std::vector<int>{pierwsza, pierwsza}));
    EXPECT_TRUE(logika.parametry.empty());
    EXPECT_EQ(l->BiezaceId(), nowa);

    struct Druk
    {
        int id, indeks;
        QString tytul;
        TAppMapa params;
    };
    std::vector<Druk> druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> wydruk(
        AppIF->Prints, IDX("PI_PRTNSRDS"),
        [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
            druki.push_back({id, indeks, tytul, *p});
            return 1;
        });
    int dialogow = 0;
    int odpowiedz = 1;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(
        AppIF->Dialogs, IDX("DI_PRT_DS_PRN"), [&](TAppMapa *w, TAppMapa *, QWidget *) {
            ++dialogow;
            (*w)[QStringLiteral("LICZBA_KOPII")] = QStringLiteral("2");
            (*w)[QStringLiteral("ILOSC_W_OPAKOWANIU")] = QStringLiteral("5 szt.");
            return odpowiedz;
        });
    l->tvMain->setMultiSelect(true);
    l->tvMain->selectAll();
    l->sbDrukujPartieClick();
    EXPECT_EQ(dialogow, 0);
    ASSERT_EQ(druki.size(), 1u);
    EXPECT_EQ(druki[0].indeks, IDX("MI_PDK"));
    EXPECT_EQ(druki[0].tytul, QStringLiteral("Numer partii"));
    EXPECT_EQ(druki[0].params[QStringLiteral("_@MULTISELECT")], QStringLiteral("1"));
    QStringList klucze = druki[0].params[QStringLiteral("_@PK_LIST")].split(u',');
    klucze.sort();
    QStringList oczekiwane{QString::number(a), QString::number(b)};
    oczekiwane.sort();
    EXPECT_EQ(klucze, oczekiwane);
    EXPECT_EQ(druki[0].params.count(QStringLiteral("LICZBA_KOPII")), 0u);

    l->tvMain->clearSelection();
    l->tvMain->setFocusedRow(0);
    l->tvMain->selectRow(0, false);
    l->sbDrukujPartieClick();
    EXPECT_EQ(dialogow, 1);
    ASSERT_EQ(druki.size(), 2u);
    EXPECT_EQ(druki[1].params[QStringLiteral("LICZBA_KOPII")], QStringLiteral("2"));
    EXPECT_EQ(druki[1].params[QStringLiteral("ILOSC_W_OPAKOWANIU")], QStringLiteral("5 szt."));
    odpowiedz = 0;
    l->sbDrukujPartieClick();
    EXPECT_EQ(dialogow, 2);
    EXPECT_EQ(druki.size(), 2u);
}

TEST_F(PartieKatalogu, TheLinesBatchListSumsAndCountsWithCellSelection)
{
    const int prd = towarZPartiami();
    partia(prd, QStringLiteral("10"));
    const int wz = dokument("WZ", 1);
    const int dpz = linia(wz, prd, QStringLiteral("3"));
    zatwierdzDokument(wz);
    auto l = lista<TfmPrtDewZalLst>(
        IDX("MI_PRTDEW"), IDX("MI_PRTDEW"),
        {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}, {QStringLiteral("_@FK_VALUE"), QString::number(dpz)}});
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->tvMain->cellSelect());
    EXPECT_TRUE(l->tvMain->isFooterVisible());
    EXPECT_EQ(l->tvMain->footerSummaries().size(), 2u);
    EXPECT_EQ(l->laFilter->text(), QStringLiteral("Ilość całkowita"));
    EXPECT_TRUE(l->sbEdytuj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_GE(l->tvMain->rowCount(), 1);
    double ilosc = 0;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        ilosc += qAbs(l->tvMain->value(r, QStringLiteral("tvMainILOSC")).toDouble());
    EXPECT_EQ(ilosc, 3.0);
}
