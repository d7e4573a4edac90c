// SPDX-License-Identifier: GPL-3.0-or-later
// The list of order items still to plan for transport: only waiting or partly realised items of
// outgoing orders with a rest are listed, never edited; "Planuj" asks the waybill logic for one line
// per selected item (per order-detail link when it has some) onto the waybill focused in the open
// waybill list, or onto none when that list is closed (each request refused by its message).

#include "TrpTestSupport.h"
#include "uxfmLista.h"
#include "ufmNsrZamLst.h"
#include "uLogCommon.h"
#include "uvynOtwieracze.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>

#include <algorithm>
#include <memory>

using namespace trp_test;

// Named apart: the test files share one unity build.
namespace rezerwacje_do_planowania {

constexpr int kNsrZam = IDX("MI_NSRZAM");

// An order of the kind ("ZO" outgoing, "ZD" incoming) issued `dni` days ago.
QString zamowienie(const char *rodzaj, int dni)
{
    static int numer = 0;
    ++numer;
    return wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                  QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                  QStringLiteral("'NZ/%1/%3', (SELECT ID FROM DOKUMENTY WHERE KOD = '%1'), 1, 1, 1, "
                                 "CURRENT_DATE - %2")
                      .arg(QLatin1String(rodzaj))
                      .arg(dni)
                      .arg(numer));
}

QString pozycja(const QString &dew, const QString &prd, int ilosc)
{
    return wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                  QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                  QStringLiteral("%1, %2, 1, 'P', %3, %3").arg(dew, prd).arg(ilosc));
}

// Items: a (4, no order detail), b (9, a detail with three units on production items of 1, 2 and 3),
// e (6, a detail without units), f (partly realised), c (realised) and d (of an incoming order).
struct Dane
{
    QString prd, a, b, e, f, c, d;
    QStringList zprpz;
};

Dane dane(const char *znak)
{
    Dane x;
    x.prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"),
                   QStringLiteral("'NZ-%1'").arg(QLatin1String(znak)));
    x.a = pozycja(zamowienie("ZO", 3), x.prd, 4);
    x.b = pozycja(zamowienie("ZO", 2), x.prd, 9);
    const QString dew = zamowienie("ZO", 1);
    x.e = pozycja(dew, x.prd, 6);
    x.c = pozycja(dew, x.prd, 5);
    x.f = pozycja(dew, x.prd, 2);
    // c realised whole, f in part (1 of 2).
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = 5 WHERE ID = %1").arg(x.c));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = 1 WHERE ID = %1").arg(x.f));
    x.d = pozycja(zamowienie("ZD", 1), x.prd, 3);
    const QString zsz = wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), x.b);
    wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), x.e);
    const QString zpr =
        wiersz("G_ZPR_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("FK_MGZ, FK_DKM, FK_GPR, KOD"),
               QStringLiteral("1, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'NZ-%1'").arg(QLatin1String(znak)));
    for (int i = 1; i <= 3; ++i) {
        const QString nsr =
            wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
                   QStringLiteral("'NZ-%4-%1', %2, %3").arg(i).arg(x.prd, zsz, QLatin1String(znak)));
        x.zprpz << wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                          QStringLiteral("FK_ZPR, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII"),
                          QStringLiteral("%1, %2, %3, 'P'").arg(zpr, nsr).arg(i));
    }
    return x;
}

// The list as the board opens it (no logic, the reservations' view), its rows read.
std::unique_ptr<TxfmListaBazowa> lista(TAppMapa &params, QWidget *host)
{
    params[QStringLiteral("_@MAIN_INDEX")] = QString::number(kNsrZam);
    std::unique_ptr<TxfmListaBazowa> l(
        qobject_cast<TxfmListaBazowa *>(AppIF->ListFrames.Val(kNsrZam)(-1, IDX("MI_DPZRZR"), &params, host)));
    if (l) {
        l->BeforeShow();
        l->Refresh(0);
    }
    return l;
}

QStringList klucze(const TxfmListaBazowa &l)
{
    QStringList w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->isDataRow(r))
            w << l.tvMain->value(r, QStringLiteral("tvMainID")).toString();
    return w;
}

// The rows of the keys selected, in that order.
void zaznacz(TxfmListaBazowa &l, const QStringList &wybrane)
{
    const QStringList wiersze = klucze(l);
    l.tvMain->clearSelection();
    for (const QString &k : wybrane)
        l.tvMain->selectRow(int(wiersze.indexOf(k)), true);
}

// A plain dependent list over the view stands in for the frame of the identifier while it lives.
struct RamkaZastepcza
{
    explicit RamkaZastepcza(int numer) : n(numer), stara(AppIF->ListFrames.Val(numer))
    {
        AppIF->ListFrames.InsOvr(n, &UtworzRamke<TxfmListaZalezna>);
    }
    ~RamkaZastepcza() { AppIF->ListFrames.InsOvr(n, stara); }
    RamkaZastepcza(const RamkaZastepcza &) = delete;
    RamkaZastepcza &operator=(const RamkaZastepcza &) = delete;
    int n;
    decltype(AppIF->ListFrames.Val(0)) stara;
};

// "product quantity production-item document-item" of the waybill's lines in key order.
QString linie(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT FK_LPRSP_PRD || ' ' || CAST(ILOSC AS "
                                "NUMERIC(18,1)) || ' ' || COALESCE(FK_LPRSP_ZPRPZ, 0) || ' ' || FK_LPRSP_DPZ AS X "
                                "FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = %1 ORDER BY ID)")
                     .arg(lpe));
}

TEST_F(Trp, RezerwacjeDoPlanowaniaBezOtwartejListyListow)
{
    ASSERT_EQ(AppIF->OpenLists.Val(kLpe), nullptr);
    const Dane x = dane("A");
    QWidget host;
    TAppMapa params{{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("0")}};
    auto l = lista(params, &host);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle().trimmed(), QStringLiteral("· PRODUKTY OBJĘTE TRANSPORTEM ·"));
    // Never edited, whatever the opener asked.
    EXPECT_EQ(l->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbUsun, l->sbKlonuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    // Realised items and incoming orders are never listed.
    QStringList wiersze = klucze(*l);
    EXPECT_TRUE(wiersze.contains(x.a) && wiersze.contains(x.b) && wiersze.contains(x.e) && wiersze.contains(x.f));
    EXPECT_FALSE(wiersze.contains(x.c) || wiersze.contains(x.d));

    // Two items, the first without an order detail, the second with three links: four requests, each
    // with no waybill, each refused by the status message; nothing planned.
    zaznacz(*l, {x.a, x.b});
    auto *nsr = qobject_cast<TfmNsrZamLst *>(l.get());
    ASSERT_NE(nsr, nullptr);
    komunikaty.clear();
    nsr->sbPlanuj->click();
    EXPECT_EQ(komunikaty.texts(), QStringList(4, QStringLiteral("Nieodpowiedni status do wykonania tej operacji!")));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_DPZ IN "
                                    "(%1, %2)")
                         .arg(x.a, x.b)),
              0);
}

TEST_F(Trp, RezerwacjeDoPlanowaniaNaWybranyListPrzewozowy)
{
    magazynZaladunkowy();
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
        tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    const Dane x = dane("B");
    const QString tsm = pojazd(QStringLiteral("TSM-NZ"));
    list(tsm, 1);
    const QString lpe = list(tsm, 1);
    FormularzZastepczy forma("MI_LPRSP");
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };

    QWidget host;
    TAppMapa lpeParams{{QStringLiteral("_@MAIN_INDEX"), QString::number(kLpe)}};
    std::unique_ptr<TxfmListaBazowa> listy(
        qobject_cast<TxfmListaBazowa *>(AppIF->ListFrames.Val(kLpe)(kLpe, kLpe, &lpeParams, &host)));
    ASSERT_NE(listy, nullptr);
    listy->BeforeShow();
    listy->Refresh(lpe.toInt());
    ASSERT_EQ(AppIF->OpenLists.Val(kLpe), listy.get());
    ASSERT_EQ(listy->BiezaceId(), lpe.toInt());

    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · ZAMÓWIENIA · ")},
                    {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_NSRZAM")}};
    auto l = lista(params, &host);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle().trimmed(), QStringLiteral("· ZAMÓWIENIA ·"));
    auto *nsr = qobject_cast<TfmNsrZamLst *>(l.get());
    ASSERT_NE(nsr, nullptr);
    // Oldest order first.
    QStringList wiersze = klucze(*l);
    EXPECT_LT(wiersze.indexOf(x.a), wiersze.indexOf(x.b));
    EXPECT_LT(wiersze.indexOf(x.b), wiersze.indexOf(x.e));

    // The "Partie" tab follows the focused item's order detail: b's three units, none for a. The
    // list of order-detail links stands in for its own until it is built.
    const RamkaZastepcza ramka(IDX("MI_ZSZDPZPOZ"));
    nsr->RamkiZalezne();
    // The tab runs over the documents' logic, which this program does not load: the frame says so.
    komunikaty.expect(QStringLiteral("Nie znaleziono obiektu logiki [ %1 ]").arg(IDX("MI_DPZ")));
    const auto partie = [&](const QString &dpz) {
        l->Refresh(dpz.toInt());
        TxfmListaZalezna *zalezna = nsr->Zakladki->Lista(LogCommon::GetTabIndex(nsr->pcDetails, nsr->tsEgzemplarze));
        if (!zalezna)
            return -1;
        zalezna->Refresh(0);
        return int(klucze(*zalezna).size());
    };
    EXPECT_EQ(nsr->pcDetails->tabText(nsr->pcDetails->indexOf(nsr->tsEgzemplarze)), QStringLiteral("Partie"));
    EXPECT_EQ(partie(x.b), 3);
    EXPECT_EQ(partie(x.a), 0);

    // a: one line of its rest; b: one line per production item with its planned quantity; e (a
    // detail without units): one line of its rest. Items with no rest left leave the list.
    zaznacz(*l, {x.a, x.b, x.e});
    komunikaty.clear();
    nsr->sbPlanuj->click();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    QStringList oczekiwane{x.prd + QStringLiteral(" 4.0 0 ") + x.a};
    for (int i = 0; i < 3; ++i)
        oczekiwane << x.prd + QStringLiteral(" %1.0 ").arg(i + 1) + x.zprpz[i] + u' ' + x.b;
    oczekiwane << x.prd + QStringLiteral(" 6.0 0 ") + x.e;
    EXPECT_EQ(linie(lpe), oczekiwane.join(QStringLiteral("; ")));
    wiersze = klucze(*l);
    EXPECT_FALSE(wiersze.contains(x.a) || wiersze.contains(x.e));
    EXPECT_TRUE(wiersze.contains(x.b));   // 3 of 9 left
    host.resize(1000, 400);
    l->resize(host.size());
    l->Refresh(x.b.toInt());
    zrzutOkna(&host, "trp_rezerwacje_do_planowania");
}

// Sorted by route while rows are left to read, the server orders the items by their route's code as
// the line keeps it, whatever its case, as the grid's own sort would; the code is shown as the route
// spells it. 600 items of a later route stand behind them.
TEST_F(Trp, RezerwacjeDoPlanowaniaWedlugTrasy)
{
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), QStringLiteral("'NZ-T'"));
    // Its 604 items would fill the list's first rows for the other cases: gone when it ends.
    QStringList zamowienia, trasy;
    const struct Sprzatanie
    {
        const QString &prd;
        const QStringList &zamowienia, &trasy;
        ~Sprzatanie()
        {
            wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_PRD = ") + prd);
            if (!zamowienia.isEmpty())
                wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1)").arg(zamowienia.join(u',')));
            if (!trasy.isEmpty())
                wykonaj(QStringLiteral("DELETE FROM TRASY WHERE ID IN (%1)").arg(trasy.join(u',')));
            wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + prd);
        }
    } sprzatanie{prd, zamowienia, trasy};
    QStringList pozycje;   // of the routes NZ-T-C, nz-t-b, NZ-T-A, then the later one
    QString dew;
    for (const char *kod : {"NZ-T-C", "nz-t-b", "NZ-T-A", "NZ-T-Z"}) {
        const QString trs = wiersz("G_TRS_ID", QStringLiteral("TRASY"), QStringLiteral("KOD"),
                                   QStringLiteral("'%1'").arg(QLatin1String(kod)));
        trasy << trs;
        dew = zamowienie("ZO", 1);
        zamowienia << dew;
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(trs, dew));
        pozycje << pozycja(dew, prd, 1);
    }
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 600) DO BEGIN "
                           "INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) "
                           "VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 1, 1); I = I + 1; END END")
                .arg(dew, prd));
    QWidget host;
    TAppMapa params;
    auto l = lista(params, &host);
    ASSERT_NE(l, nullptr);
    l->tvMain->setSortKeys({{l->ZnajdzKolumne(QStringLiteral("TRASA")), Qt::AscendingOrder}});
    EXPECT_TRUE(l->tvMain->isSortedOnServer());
    QStringList nasze;
    for (const QString &k : klucze(*l))
        if (pozycje.contains(k))
            nasze << k;
    EXPECT_EQ(nasze, (QStringList{pozycje[2], pozycje[1], pozycje[0], pozycje[3]}));
    EXPECT_EQ(tekst(QStringLiteral("SELECT TRASA FROM V_DPZ_REZERWACJE WHERE ID = ") + pozycje[1]),
              QStringLiteral("nz-t-b"));
}

}   // namespace rezerwacje_do_planowania
