// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the stock levels, of the reservations to plan and of an order item's production items dragged
// onto a row of the waybill list through the base list's drag entries: rows of another list refused
// while dragged; one delivery line planned per dragged row (and per production item of a reservation)
// onto the waybill under the mouse; a drop outside any row plans nothing.

#include "GridDrag.h"
#include "TrpTestSupport.h"
#include "uxfmLista.h"

#include <memory>

using namespace trp_test;

// Named apart: the test files share one unity build.
namespace planowanie_przeciaganiem {

// A list over the view of the identifier with the drag identifier, its rows read; it keeps its
// parameters.
struct Zrodlo
{
    Zrodlo(const char *widok, const char *przeciaganie, QWidget *host)
        : params{{QStringLiteral("_@DRAGDROPID"), QLatin1String(przeciaganie)}}
    {
        const int n = AppIF->IConst(QLatin1String(widok));
        // Another module's list as a drag source only: without its logic, not loaded here.
        lista = std::make_unique<TxfmLista>(-1, n, &params, host);
        lista->AfterCreate();
        lista->BeforeShow();
        lista->Refresh(0);
    }
    TAppMapa params;
    std::unique_ptr<TxfmLista> lista;
};

// The rows of the keys selected in the list, in that order.
void zaznacz(TxfmLista &lista, const QStringList &klucze)
{
    QList<int> wiersze;
    for (const QString &k : klucze) {
        lista.Refresh(k.toInt());
        ASSERT_EQ(lista.BiezaceId(), k.toInt()) << k.toStdString();
        wiersze << lista.tvMain->focusedRow();
    }
    lista.tvMain->clearSelection();
    for (const int w : wiersze)
        lista.tvMain->selectRow(w, true);
}

// "product quantity production-item" of the waybill's lines in key order.
QString linie(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT FK_LPRSP_PRD || ' ' || CAST(ILOSC AS "
                                "NUMERIC(18,1)) || ' ' || COALESCE(FK_LPRSP_ZPRPZ, 0) AS X FROM "
                                "LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = %1 ORDER BY ID)")
                     .arg(lpe));
}

TEST_F(Trp, PlanowaniePrzeciaganiemNaListPrzewozowy)
{
    magazynZaladunkowy();
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
        tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    const QString tsm = pojazd(QStringLiteral("TSM-PRZ"));
    const QString lpe = list(tsm, 1);
    const QString wDrodze = list(tsm, 2);
    QStringList produkty;
    for (int i = 1; i <= 3; ++i) {
        produkty << wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"),
                           QStringLiteral("'PRZ-%1'").arg(i));
        wykonaj(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 9)")
                .arg(produkty.back()));
    }
    // A customer order: item A whose detail carries three units on production items, item B without one.
    const QString dew = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                               QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                               QStringLiteral("'PRZ/ZO', (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, 1, 1, "
                                              "CURRENT_DATE"));
    const auto pozycja = [&](const char *ilosc) {
        return wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                      QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                      QStringLiteral("%1, %2, 1, 'P', %3, %3").arg(dew, produkty[0], QLatin1String(ilosc)));
    };
    const QString a = pozycja("9");
    const QString b = pozycja("4");
    const QString zsz = wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), a);
    const QString zpr =
        wiersz("G_ZPR_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("FK_MGZ, FK_DKM, FK_GPR, KOD"),
               QStringLiteral("1, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'PRZ'"));
    QStringList jednostki, zprpz;
    for (int i = 1; i <= 3; ++i) {
        jednostki << wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"),
                            QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
                            QStringLiteral("'PRZ-N%1', %2, %3").arg(i).arg(produkty[0], zsz));
        zprpz << wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                        QStringLiteral("FK_ZPR, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII"),
                        QStringLiteral("%1, %2, %3, 'P'").arg(zpr, jednostki.back()).arg(i));
    }

    // Item C: its detail's one unit on a production item of 2.
    const QString zszC =
        wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), pozycja("5"));
    const QString jednostkaC =
        wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
               QStringLiteral("'PRZ-NC', %1, %2").arg(produkty[0], zszC));
    const QString zprpzC = wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                                  QStringLiteral("FK_ZPR, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII"),
                                  QStringLiteral("%1, %2, 2, 'P'").arg(zpr, jednostkaC));

    QWidget host;
    TAppMapa params{{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_LPE")}};
    auto *listy = qobject_cast<TxfmListaBazowa *>(AppIF->ListFrames.Val(kLpe)(kLpe, kLpe, &params, &host));
    ASSERT_NE(listy, nullptr);
    listy->BeforeShow();
    listy->Refresh(0);
    Zrodlo stanyZ("MI_SMG", "DRAG_PRZYDZIELENIE_SMG", &host);
    TxfmLista &stany = *stanyZ.lista;
    Zrodlo rezerwacjeZ("MI_DPZRZR", "DRAG_PRZYDZIELENIE_NSRZAM", &host);
    TxfmLista &rezerwacje = *rezerwacjeZ.lista;
    Zrodlo pozycjeZamowieniaZ("MI_ZSZDPZPOZ", "DRAG_PRZYDZIELENIE_ZSZ", &host);
    TxfmLista &pozycjeZamowienia = *pozycjeZamowieniaZ.lista;
    Zrodlo obcaZ("MI_SMG", "DRAG_PRZYDZIELENIE_LPP", &host);
    TxfmLista &obca = *obcaZ.lista;
    FormularzZastepczy forma("MI_LPRSP");
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    const auto upusc = [&](TxfmLista &z, int cel) {
        const vyn::widgets::GridDragPayload ladunek(z.tvMain, &z, z.GetSelectedIdList(QStringLiteral("ID")));
        const bool przyjete = listy->tvMainDragOver(ladunek);
        listy->tvMainDragDrop(ladunek, cel);
        return przyjete;
    };

    // Another list's rows are refused; a drop outside any row plans nothing.
    zaznacz(obca, {produkty[0]});
    EXPECT_FALSE(upusc(obca, lpe.toInt()));
    zaznacz(stany, produkty);
    EXPECT_TRUE(upusc(stany, 0));
    EXPECT_EQ(linie(lpe), QString());
    EXPECT_TRUE(forma.otwarcia.empty());

    // Three stock rows: three lines of one piece on the waybill under the mouse.
    EXPECT_TRUE(upusc(stany, lpe.toInt()));
    QStringList oczekiwane;
    for (const QString &prd : produkty)
        oczekiwane << prd + QStringLiteral(" 1.0 0");
    EXPECT_EQ(linie(lpe), oczekiwane.join(QStringLiteral("; ")));
    EXPECT_EQ(listy->BiezaceId(), lpe.toInt());

    // A reservation whose detail has three production items: one line per item with its planned
    // quantity; one without a detail: one line of its rest.
    zaznacz(rezerwacje, {a, b});
    EXPECT_TRUE(upusc(rezerwacje, lpe.toInt()));
    for (int i = 0; i < 3; ++i)
        oczekiwane << produkty[0] + QStringLiteral(" %1.0 ").arg(i + 1) + zprpz[i];
    oczekiwane << produkty[0] + QStringLiteral(" 4.0 0");
    EXPECT_EQ(linie(lpe), oczekiwane.join(QStringLiteral("; ")));

    // An order item's production item: a line from the document item of its order; a unit already on a
    // line is refused by the database and planned no second time.
    zaznacz(pozycjeZamowienia, {jednostkaC});
    EXPECT_TRUE(upusc(pozycjeZamowienia, lpe.toInt()));
    oczekiwane << produkty[0] + QStringLiteral(" 2.0 ") + zprpzC;
    EXPECT_EQ(linie(lpe), oczekiwane.join(QStringLiteral("; ")));
    zaznacz(pozycjeZamowienia, {jednostki[1]});
    komunikaty.expect(QStringLiteral("Ta jednostka jest już na liście przewozowym."));
    EXPECT_TRUE(upusc(pozycjeZamowienia, lpe.toInt()));
    EXPECT_EQ(linie(lpe), oczekiwane.join(QStringLiteral("; ")));

    // A waybill on the road: each request refused by its message, nothing planned.
    komunikaty.clear();
    zaznacz(stany, {produkty[0], produkty[1]});
    EXPECT_TRUE(upusc(stany, wDrodze.toInt()));
    EXPECT_EQ(komunikaty.texts(), QStringList(2, QStringLiteral("Nieodpowiedni status do wykonania tej operacji!")));
    EXPECT_EQ(linie(wDrodze), QString());
}

}   // namespace planowanie_przeciaganiem
