// SPDX-License-Identifier: GPL-3.0-or-later
// The batches in stock for reservation: the fixed filter, the quantity proposed against what the
// reserving line misses, the correction flag, the issue-line mode and the two paths to the
// reservation logic (at MI_RZW a recorder standing in for the warehouse plug-in's), the refusal of a
// batch without stock and the button hidden for a picker.

#include "PrtKatalogSupport.h"
#include "ufmPdkLst.h"

#include "GridTableView.h"
#include "uvynRefreshData.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// The reservation logic: operation 0 and the add record the values (and the add's parameters) and
// answer `wynik`.
class LogikaRezerwacji : public TLog
{
public:
    LogikaRezerwacji() : TLog(IDX("MI_RZW")), m_zastepca(AppIF->Logs, IDX("MI_RZW"), this)
    {
        UstawOperacje(0, [this](TAppMapa *w, QWidget *, int id, TAppMapa *) {
            wywolania.push_back({true, w ? *w : TAppMapa(), {}, id});
            return wynik;
        });
    }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        wywolania.push_back({false, wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa(), 0});
        return wynik;
    }
    struct Wywolanie
    {
        bool odRazu;   // operation 0 (double click); false: the add (button)
        TAppMapa wartosci;
        TAppMapa params;
        int id;
    };
    std::vector<Wywolanie> wywolania;
    int wynik = 1;

private:
    Zastepca<decltype(AppIF->Logs), TLog *> m_zastepca;
};

class RezerwacjaPartii : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        prd = towarZPartiami();
        mgz = nowyMagazyn();
        trzy = partia(prd, QStringLiteral("3"), mgz);
        osiem = partia(prd, QStringLiteral("8"), mgz);
        wz = dokument("WZ", mgz);
        wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'P-' || ID WHERE RD_FK_PRT_PRD = %1").arg(prd));
    }

    std::unique_ptr<TfmPdkLst> lista(TAppMapa parametry)
    {
        m_parametry = std::move(parametry);
        m_parametry.try_emplace(QStringLiteral("FK_PRD"), QString::number(prd));
        m_parametry.try_emplace(QStringLiteral("FK_MGZ"), QString::number(mgz));
        std::unique_ptr<TfmPdkLst> l(
            qobject_cast<TfmPdkLst *>(AppIF->fmLista(IDX("MI_PDK"), -1, IDX("MI_PDK"), &m_parametry, &m_okno)));
        EXPECT_NE(l, nullptr);
        return l;
    }

    // A document line missing the quantity (it reserves).
    int liniaDokumentu(const QString &brak)
    {
        const int dpz = linia(wz, prd, brak.isEmpty() ? QStringLiteral("0") : brak);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_REZERWACJA = 1 WHERE ID = %1").arg(dpz));
        return dpz;
    }
    int liniaWydania(const QString &brak)
    {
        const int rbf = nowyKlucz("G_RBF_ID");
        wykonaj(QStringLiteral("INSERT INTO ROZCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD, RD_REZERWACJA) VALUES (%1, %2, %3, 1, 'R', %4, %4, "
                               "1, 'szt', 'szt', 1)")
                    .arg(rbf)
                    .arg(wz)
                    .arg(prd)
                    .arg(brak));
        return rbf;
    }

    // Focuses the row of batch id.
    static void wybierz(TfmPdkLst &l, int id)
    {
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id)
                l.tvMain->setFocusedRow(r);
        ASSERT_EQ(l.BiezaceId(), id);
    }

    static double ilosc(const TAppMapa &w)
    {
        return w.at(QStringLiteral("RZW_ILOSC")).trimmed().replace(u',', u'.').toDouble();
    }

    LogikaRezerwacji rezerwacje;
    QWidget m_okno;
    TAppMapa m_parametry;
    int prd = 0, mgz = 0, trzy = 0, osiem = 0, wz = 0;
};

}   // namespace

TEST_F(RezerwacjaPartii, OnlyApprovedBatchesWithStockOfTheProductInTheWarehouseAreListed)
{
    const int pusta = partia(prd, QStringLiteral("2"), mgz);
    wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC = 0 WHERE ID = %1").arg(pusta));
    const int odrzucona = partia(prd, QStringLiteral("2"), mgz);
    const int kontrola = nowyKlucz("G_KJK_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, KOD, KJK_STATUS, FK_UZT, FK_DKM) SELECT %1, 'KJ-%1', 0, "
                           "1, MIN(ID) FROM DOKUMENTY")
                .arg(kontrola));
    wykonaj(QStringLiteral("UPDATE PARTIE SET FK_PRT_KJK = %1 WHERE ID = %2").arg(kontrola).arg(odrzucona));
    partia(prd, QStringLiteral("4"), 1);                  // another warehouse
    partia(towarZPartiami(), QStringLiteral("4"), mgz);   // another product
    auto l = lista({});
    ASSERT_NE(l, nullptr);
    QList<int> id;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        id << l->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
    std::sort(id.begin(), id.end());
    EXPECT_EQ(id, (QList<int>{trzy, osiem}));
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · LISTA PARTII W MAGAZYNIE · "));
    EXPECT_FALSE(l->sbRezerwuj->isHidden());
    EXPECT_EQ(l->sbRezerwuj->toolTip(), QStringLiteral("Rezerwuj asortyment z wybranej partii"));
    m_okno.resize(1000, 400);
    l->resize(m_okno.size());
    m_okno.show();
    obraz(l.get(), "partie_w_magazynie");

    // The warehouse alone (as the warehouse plug-in embeds it): that warehouse's batches of any product.
    m_parametry.clear();
    m_parametry[QStringLiteral("FK_PRD")] = QString();
    auto magazynu = lista({{QStringLiteral("FK_PRD"), QString()}});
    ASSERT_NE(magazynu, nullptr);
    EXPECT_EQ(magazynu->tvMain->rowCount(), 3);
    EXPECT_EQ(magazynu->rdMain->Conditions.count(QStringLiteral("FK_PRD")), 0u);
    auto wybor = lista({{QStringLiteral("TRANSPORT"), QStringLiteral("1")}});
    EXPECT_TRUE(wybor->sbRezerwuj->isHidden());
}

TEST_F(RezerwacjaPartii, TheProposalIsTheSmallerOfMissingAndAvailableAsRead)
{
    const struct
    {
        const char *opis;
        QString brak;
        bool wydanie;   // an issue line reserves
        int partia;
        double rzw;
    } przypadki[] = {
        {"missing 5 against 3 available", "5", false, trzy, 3},
        {"missing 5 against 8 available", "5", false, osiem, 5},
        {"nothing missing", "0", false, osiem, 8},
        {"an issue line missing 5 against 3", "5", true, trzy, 3},
        {"an issue line missing 2 against 8", "2", true, osiem, 2},
    };
    for (const auto &p : przypadki) {
        rezerwacje.wywolania.clear();
        const int linia = p.wydanie ? liniaWydania(p.brak) : liniaDokumentu(p.brak);
        auto l = lista({{p.wydanie ? QStringLiteral("RBF_ID_REZERWUJACY") : QStringLiteral("DPZ_ID_REZERWUJACY"),
                         QString::number(linia)}});
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->TrybRozchodu(), p.wydanie) << p.opis;
        wybierz(*l, p.partia);
        EXPECT_EQ(l->RezerwujDbClick(), 1) << p.opis;
        ASSERT_EQ(rezerwacje.wywolania.size(), 1u) << p.opis;
        const auto &w = rezerwacje.wywolania[0];
        EXPECT_TRUE(w.odRazu) << p.opis;
        EXPECT_EQ(w.id, 0) << p.opis;
        EXPECT_EQ(ilosc(w.wartosci), p.rzw) << p.opis;
        EXPECT_EQ(w.wartosci.at(QStringLiteral("FK_RZW_PRT")), QString::number(p.partia)) << p.opis;
        EXPECT_EQ(w.wartosci.at(p.wydanie ? QStringLiteral("FK_RZW_RBF") : QStringLiteral("FK_RZW_DPZ")),
                  QString::number(linia))
            << p.opis;
        EXPECT_EQ(w.wartosci.count(p.wydanie ? QStringLiteral("FK_RZW_DPZ") : QStringLiteral("FK_RZW_RBF")), 0u)
            << p.opis;
        EXPECT_EQ(w.wartosci.at(QStringLiteral("DODAJ_ILOSC")), QStringLiteral("1")) << p.opis;
        EXPECT_EQ(w.wartosci.at(QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA")), QStringLiteral("0")) << p.opis;
    }

    // A line whose missing quantity reads nothing: the whole available quantity.
    rezerwacje.wywolania.clear();
    auto l = lista({{QStringLiteral("DPZ_ID_REZERWUJACY"), QStringLiteral("987654321")}});
    ASSERT_NE(l, nullptr);
    wybierz(*l, osiem);
    l->RezerwujDbClick();
    ASSERT_EQ(rezerwacje.wywolania.size(), 1u);
    EXPECT_EQ(ilosc(rezerwacje.wywolania[0].wartosci), 8.0);
}

TEST_F(RezerwacjaPartii, AReservingDocumentLineIdBelowOneMeansTheIssueLine)
{
    const int rbf = liniaWydania(QStringLiteral("1"));
    for (const char *dpz : {static_cast<const char *>(nullptr), "0", "-3"}) {
        TAppMapa p{{QStringLiteral("RBF_ID_REZERWUJACY"), QString::number(rbf)}};
        if (dpz)
            p[QStringLiteral("DPZ_ID_REZERWUJACY")] = QLatin1String(dpz);
        auto l = lista(p);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->TrybRozchodu()) << (dpz ? dpz : "absent");
    }
}

TEST_F(RezerwacjaPartii, TheButtonOpensTheFormAndACorrectionCountsBlockedStock)
{
    const int dpz = liniaDokumentu(QStringLiteral("5"));
    wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1 WHERE ID = %1").arg(osiem));
    const struct
    {
        const char *opis;
        const char *korekta;
        bool przycisk;
        int wynik;     // the reservation logic's answer
        int wywolan;   // calls reaching it
        double rzw;
    } przypadki[] = {
        {"blocked, no correction: refused", "0", false, 1, 0, 0},
        {"blocked, correction, at once", "1", false, 1, 1, 5},
        {"blocked, correction, the form", "1", true, 7, 1, 5},
        {"the form cancelled", "1", true, 0, 1, 5},
    };
    for (const auto &p : przypadki) {
        rezerwacje.wywolania.clear();
        rezerwacje.wynik = p.wynik;
        komunikaty.clear();
        auto l = lista({{QStringLiteral("DPZ_ID_REZERWUJACY"), QString::number(dpz)},
                        {QStringLiteral("KOREKTA"), QLatin1String(p.korekta)}});
        ASSERT_NE(l, nullptr);
        wybierz(*l, osiem);
        const int odswiezen = l->RefreshCount;
        if (p.przycisk) {
            l->sbRezerwuj->click();
        } else {
            EXPECT_EQ(l->RezerwujDbClick(), p.wywolan == 0 ? 0 : p.wynik) << p.opis;
        }
        ASSERT_EQ(int(rezerwacje.wywolania.size()), p.wywolan) << p.opis;
        if (p.wywolan == 0) {
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Wybrana partia nie jest dostępna do rezerwacji.")})
                << p.opis;
            EXPECT_EQ(l->RefreshCount, odswiezen) << p.opis << ": no refresh";
            continue;
        }
        EXPECT_GT(l->RefreshCount, odswiezen) << p.opis << ": refreshed";
        const auto &w = rezerwacje.wywolania[0];
        EXPECT_EQ(w.odRazu, !p.przycisk) << p.opis;
        EXPECT_EQ(ilosc(w.wartosci), p.rzw) << p.opis;
        if (p.przycisk) {
            EXPECT_EQ(w.params, (TAppMapa{{QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA"), QStringLiteral("1")}}))
                << p.opis;
            EXPECT_EQ(w.wartosci.count(QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA")), 0u) << p.opis;
            EXPECT_EQ(w.wartosci.count(QStringLiteral("REZERWUJ_FORMATKA")), 0u) << p.opis;
        } else {
            EXPECT_EQ(w.wartosci.at(QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA")), QStringLiteral("1")) << p.opis;
            EXPECT_EQ(w.wartosci.at(QStringLiteral("REZERWUJ_FORMATKA")), QStringLiteral("1")) << p.opis;
        }
    }
}

TEST_F(RezerwacjaPartii, ADoubleClickReservesAtOnceAndTheOpenReservationListRefreshes)
{
    const int dpz = liniaDokumentu(QStringLiteral("2"));
    auto l = lista({{QStringLiteral("DPZ_ID_REZERWUJACY"), QString::number(dpz)}});
    ASSERT_NE(l, nullptr);
    auto otwarta = lista({});   // stands for the reservation list of the line
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> rezerwacjeLinii(AppIF->OpenLists, IDX("MI_RZW"),
                                                                            otwarta.get());
    const int przed = otwarta->RefreshCount;
    wybierz(*l, trzy);
    ASSERT_TRUE(l->OnRecordDblClick);
    l->OnRecordDblClick(l->tvMain);
    ASSERT_EQ(rezerwacje.wywolania.size(), 1u);
    EXPECT_TRUE(rezerwacje.wywolania[0].odRazu);
    EXPECT_EQ(ilosc(rezerwacje.wywolania[0].wartosci), 2.0);
    EXPECT_GT(otwarta->RefreshCount, przed);
}
