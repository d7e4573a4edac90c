// SPDX-License-Identifier: GPL-3.0-or-later
// The approval of proposed sale prices on the program's database, read from what the database's own
// approval procedure leaves: the proposals gone, and the price history written for each approved
// price, in the order approved. The logic's slot by its parameters, the window of products with
// proposals and its tab driven offscreen, and the edit of the price behind a proposal.

#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "uAppDM.h"
#include "uLog.h"
#include "uPrlSloty.h"
#include "ufmAcsLst.h"
#include "ufmPCnZkLst.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"

#include "GridTableView.h"

#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace prl_test;

const int kAcs = IDX("MI_ACS");

class Zatwierdzanie : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        wykonaj(QStringLiteral("DELETE FROM AKTUALIZACJA_CEN_SPRZEDAZY"));
    }

    // Two automatic net lists at a margin of 25 (their codes from the prefix).
    void cenniki(const QString &prefiks)
    {
        for (const char *k : {"-1", "-2"}) {
            const int cnn = cennik(prefiks + QLatin1String(k));
            wykonaj(QStringLiteral("UPDATE CENNIKI SET CENA_AKTUALIZOWANA = 1, KOREKTA = 25, ZAOKRAGLENIE = 0.01 "
                                   "WHERE ID = %1")
                        .arg(cnn));
        }
    }
    // A product bought at 10.00 whose price changes wait for approval, after a purchase at 12.00
    // (each proposal a price other than the one it has); how many proposals it got is kept.
    int zPropozycjami(const QString &kod)
    {
        const int prd = produkt(kod, "10");
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET ZMIANA_CENY_ZATWIERDZANA = 1 WHERE ID = %1").arg(prd));
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 12 WHERE ID = %1").arg(prd));
        m_propozycje[prd] = propozycje(prd);
        return prd;
    }
    static int propozycje(int prd)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM V_AKTUALIZACJA_CEN_SPRZEDAZY WHERE FK_PRD = %1").arg(prd));
    }
    static int propozycja(int prd)
    {
        return liczba(QStringLiteral("SELECT MIN(ID) FROM V_AKTUALIZACJA_CEN_SPRZEDAZY WHERE FK_PRD = %1").arg(prd));
    }
    // The last row of the sale-price history: what is written after it, an approval wrote.
    static int znacznik() { return liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM HISTORIA_CEN_SPRZEDAZY")); }
    // The prices of the product (or the one price) changed after the mark.
    static int zmiany(const char *kolumna, int klucz, int od)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA_CEN_SPRZEDAZY H JOIN CENY C ON C.ID = H.FK_CEN "
                                     "WHERE C.%1 = %2 AND H.ID > %3")
                          .arg(QLatin1String(kolumna))
                          .arg(klucz)
                          .arg(od));
    }
    // What was done with the product's proposals after the mark: "=" nothing, "Z" all approved, "O"
    // all rejected, "z" one approved, "o" one rejected.
    QString obsluga(int prd, int od) const
    {
        const int bylo = m_propozycje.at(prd), jest = propozycje(prd), zatwierdzone = zmiany("FK_PRD", prd, od);
        if (jest == bylo && zatwierdzone == 0)
            return QStringLiteral("=");
        if (jest == 0 && (zatwierdzone == bylo || zatwierdzone == 0))
            return zatwierdzone ? QStringLiteral("Z") : QStringLiteral("O");
        if (jest == bylo - 1 && zatwierdzone <= 1)
            return zatwierdzone ? QStringLiteral("z") : QStringLiteral("o");
        return QStringLiteral("?%1/%2/%3").arg(bylo).arg(jest).arg(zatwierdzone);
    }
    // The products in the order their first price was approved after the mark, by the product's
    // position (1, 2, 3) among the given ones.
    static QString kolejnosc(const int (&prd)[3], int od)
    {
        const QStringList klucze = tekst(QStringLiteral("SELECT LIST(FK_PRD, ',') FROM (SELECT C.FK_PRD, MIN(H.ID) "
                                                        "AS PIERWSZA FROM HISTORIA_CEN_SPRZEDAZY H JOIN CENY C ON "
                                                        "C.ID = H.FK_CEN WHERE H.ID > %1 GROUP BY C.FK_PRD ORDER BY 2)")
                                             .arg(od))
                                       .split(u',', Qt::SkipEmptyParts);
        QString wynik;
        for (const QString &k : klucze)
            for (int i = 0; i < 3; ++i)
                if (k.toInt() == prd[i])
                    wynik += QChar(u'1' + i);
        return wynik;
    }
    static int operacja(int k, TAppMapa params)
    {
        TAppMapa wynik;
        return AppIF->Logs.Val(kAcs)->Operacja(k, &params, nullptr, 0, &wynik);
    }

    std::map<int, int> m_propozycje;
};

TEST_F(Zatwierdzanie, BezPropozycjiOknoSieNieOtwiera)
{
    // The main window after the login (no maps), its menu command and the document approval (empty maps).
    ModalDriver kierowca;
    kierowca.then([](QWidget *) { ADD_FAILURE() << "a window opened"; });
    const int przed = znacznik();
    TLog *acs = AppIF->Logs.Val(kAcs);
    ASSERT_NE(acs, nullptr);
    EXPECT_EQ(acs->Operacja(sloty::acs::kPokazCenyDoZatwierdzenia, nullptr, nullptr, 0, nullptr), 0);
    TAppMapa pusta, wynik;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_EQ(acs->Operacja(sloty::acs::kPokazCenyDoZatwierdzenia, &pusta, nullptr, 0, &wynik), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    // The menu's command says why nothing opens.
    TAppMapa zMenu{{QStringLiteral("_@POWIEDZ_GDY_BRAK"), QStringLiteral("1")}};
    EXPECT_EQ(acs->Operacja(sloty::acs::kPokazCenyDoZatwierdzenia, &zMenu, nullptr, 0, &wynik), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Brak cen do zatwierdzenia.")});
    EXPECT_EQ(kierowca.pending(), 1);
    kierowca.clear();
    EXPECT_EQ(znacznik(), przed) << "no price changed";
}

TEST_F(Zatwierdzanie, WywolaniaProceduryWedlugParametrow)
{
    cenniki(QStringLiteral("ZTW-P"));
    struct Przypadek
    {
        const char *nazwa;
        // Built from the three products' keys and the first product's first proposal.
        std::function<TAppMapa(const QString &p1, const QString &p2, const QString &p3, const QString &a1)> params;
        const char *obsluga;     // what was done with each product's proposals (see obsluga())
        const char *kolejnosc;   // the products approved, in the order approved
        int wynik;
        const char *zostaje;   // products with proposals left (1, 2, 3)
    };
    const QString M = QStringLiteral("_@MULTISELECT"), L = QStringLiteral("_@PK_LIST"),
                  Z = QStringLiteral("PI_ZATWIERDZ"), A = QStringLiteral("PI_ACS_ID"), P = QStringLiteral("PI_PRD_ID");
    using S = const QString &;
    const Przypadek przypadki[] = {
        {"one product approved in one call",
         [&](S p1, S, S, S) {
             return TAppMapa{{P, p1}, {Z, "1"}};
         },
         "Z==", "1", 1, "23"},
        {"three products in the order of the list, as product keys",
         [&](S p1, S p2, S p3, S) {
             return TAppMapa{{M, "1"}, {L, p3 + u',' + p1 + u',' + p2}, {P, p3}, {Z, "1"}};
         },
         "ZZZ", "312", 1, ""},
        {"no PI_ZATWIERDZ: rejected",
         [&](S p1, S, S, S) {
             return TAppMapa{{P, p1}};
         },
         "O==", "", 1, "23"},
        {"an empty PI_ZATWIERDZ: rejected",
         [&](S p1, S, S, S) {
             return TAppMapa{{P, p1}, {Z, ""}};
         },
         "O==", "", 1, "23"},
        {"an empty list: nothing called",
         [&](S p1, S, S, S) {
             return TAppMapa{{M, "1"}, {L, ""}, {P, p1}, {Z, "1"}};
         },
         "===", "", 0, "123"},
        // The unknown product is the procedure's refusal (-1475): the key was sent, the third was not.
        {"the first failure stops the loop",
         [&](S p1, S, S p3, S) {
             return TAppMapa{{M, "1"}, {L, p1 + QStringLiteral(",999999,") + p3}, {P, p1}, {Z, "1"}};
         },
         "Z==", "1", -1475, "23"},
        // Not the procedure's refusal: the logic's own -1, before anything is sent for the key.
        {"a key that is no whole number is never sent and stops the loop",
         [&](S p1, S, S p3, S) {
             return TAppMapa{{M, "1"}, {L, p1 + QStringLiteral(",1 OR 1=1,") + p3}, {P, p1}};
         },
         "O==", "", -1, "23"},
        {"proposal keys: PI_PRD_ID 0",
         [&](S, S, S, S a1) {
             return TAppMapa{{M, "1"}, {L, a1}, {Z, "1"}};
         },
         "z==", "1", 1, "123"},
        {"one proposal in one call",
         [&](S, S, S, S a1) {
             return TAppMapa{{A, a1}};
         },
         "o==", "", 1, "123"},
    };
    int n = 0;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ++n;
        const int prd[] = {zPropozycjami(QStringLiteral("ZTW-%1-1").arg(n)),
                           zPropozycjami(QStringLiteral("ZTW-%1-2").arg(n)),
                           zPropozycjami(QStringLiteral("ZTW-%1-3").arg(n))};
        ASSERT_GE(propozycje(prd[0]), 2);
        const QString p1 = QString::number(prd[0]), p2 = QString::number(prd[1]), p3 = QString::number(prd[2]);
        const int pierwsza = propozycja(prd[0]);
        const QString a1 = QString::number(pierwsza);
        const int od = znacznik();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        EXPECT_EQ(operacja(sloty::acs::kZatwierdzOdrzucCene, p.params(p1, p2, p3, a1)), p.wynik);
        EXPECT_EQ(obsluga(prd[0], od) + obsluga(prd[1], od) + obsluga(prd[2], od), QLatin1String(p.obsluga));
        EXPECT_EQ(kolejnosc(prd, od), QLatin1String(p.kolejnosc));
        // A single proposal handled is that one.
        if (QByteArray(p.obsluga).startsWith("z") || QByteArray(p.obsluga).startsWith("o")) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = ") + a1), 0);
        }
        QString zostaje;
        for (int i = 0; i < 3; ++i)
            if (propozycje(prd[i]) > 0)
                zostaje += QChar(u'1' + i);
        // A single proposal handled leaves the product's other proposals.
        EXPECT_EQ(zostaje, QLatin1String(p.zostaje));
        // A refusal is the procedure-message table's to word; success shows nothing.
        if (p.wynik >= 0) {
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        }
    }
}

TEST_F(Zatwierdzanie, ZatwierdzenieWymagaPrawa)
{
    cenniki(QStringLiteral("ZTW-PR"));
    const int prd = zPropozycjami(QStringLiteral("ZTW-PRAWO"));
    prawa(QString());
    const int od = znacznik();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_LE(operacja(sloty::acs::kZatwierdzOdrzucCene,
                       {{QStringLiteral("PI_PRD_ID"), QString::number(prd)}, {QStringLiteral("PI_ZATWIERDZ"), "1"}}),
              0);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(obsluga(prd, od), QStringLiteral("="));
    EXPECT_GE(propozycje(prd), 2);
}

// The window of products: its make-up, then the tab's and the list's buttons as a user presses them.
TEST_F(Zatwierdzanie, OknoProduktowIZakladkaCen)
{
    cenniki(QStringLiteral("ZTW-O"));
    const int prd[] = {zPropozycjami(QStringLiteral("ZTW-O-A")), zPropozycjami(QStringLiteral("ZTW-O-B")),
                       zPropozycjami(QStringLiteral("ZTW-O-C")), zPropozycjami(QStringLiteral("ZTW-O-D"))};
    QStringList kolumny, przyciski;
    QString tytul, zakladka, naPoczatku, poPierwszej, poOstatniej, poWielu;
    int biezacyPo = 0, wierszeProduktow = 0;
    bool edycja = true, edycjaCen = false, dodawanieCen = true;
    ModalDriver kierowca;
    kierowca.then([&](QWidget *w) {
        auto *okno = qobject_cast<TxfrLista *>(w);
        ASSERT_NE(okno, nullptr);
        auto *lista = qobject_cast<TfmPCnZkLst *>(okno->RamkaAktywna);
        ASSERT_NE(lista, nullptr);
        zrzut(okno, "prl_ceny_do_zatwierdzenia.png");
        wierszeProduktow = lista->tvMain->rowCount();
        tytul = lista->getTitle();
        for (int i = 0; i < lista->tvMain->columnCount(); ++i) {
            const auto k = lista->tvMain->column(i);
            kolumny << k.field + (k.visible ? QString() : QStringLiteral("(ukryta)"));
        }
        przyciski << lista->sbZatwierdz->text() + u'|' + lista->sbZatwierdz->toolTip()
                  << lista->sbOdrzuc->text() + u'|' + lista->sbOdrzuc->toolTip();
        edycja = !lista->sbDodaj->isHidden() || !lista->sbEdytuj->isHidden() || !lista->sbUsun->isHidden();
        zakladka = lista->pcDetails->tabText(lista->pcDetails->indexOf(lista->tsCen));
        ASSERT_TRUE(lista->Zakladki);
        auto *ceny = qobject_cast<TfmAcsLst *>(lista->Zakladki->Lista(lista->pcDetails->indexOf(lista->tsCen)));
        ASSERT_NE(ceny, nullptr);
        edycjaCen = !ceny->sbEdytuj->isHidden();
        dodawanieCen = !ceny->sbDodaj->isHidden() || !ceny->sbKlonuj->isHidden() || !ceny->sbUsun->isHidden();
        przyciski << ceny->sbZatwierdz->text() + u'|' + ceny->sbZatwierdz->toolTip()
                  << ceny->sbAnuluj->text() + u'|' + ceny->sbAnuluj->toolTip();

        // The products sort on their code: A is current; its first proposal approved in the tab.
        const int a = lista->BiezaceId();
        naPoczatku = QString::number(a == prd[0]) + u' ' + QString::number(ceny->tvMain->rowCount() == propozycje(a));
        const int pierwsza = ceny->BiezaceId();
        const int cenaPierwszej =
            liczba(QStringLiteral("SELECT FK_CEN FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1").arg(pierwsza));
        int od = znacznik();
        ceny->sbZatwierdzClick();
        // The one proposal approved: gone, its own price changed, the product's others kept.
        poPierwszej = QString::number(lista->BiezaceId() == a) + u' ' + obsluga(a, od) + u' '
            + QString::number(liczba(
                QStringLiteral("SELECT COUNT(*) FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1").arg(pierwsza)))
            + u' ' + QString::number(zmiany("ID", cenaPierwszej, od));
        // The rest rejected one by one (no price changed): after the last, the product list moves on to B.
        od = znacznik();
        while (ceny->tvMain->rowCount() > 0 && lista->BiezaceId() == a)
            ceny->sbAnulujClick();
        biezacyPo = lista->BiezaceId();
        poOstatniej = QString::number(propozycje(a)) + u' ' + QString::number(lista->tvMain->rowCount()) + u' '
            + QString::number(zmiany("FK_PRD", a, od));

        // C and D selected, B current: rejected per product.
        od = znacznik();
        lista->tvMain->clearSelection();
        for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
            const int klucz = lista->tvMain->value(r, QStringLiteral("ID")).toInt();
            if (klucz == prd[2] || klucz == prd[3])
                lista->tvMain->selectRow(r);
        }
        lista->sbOdrzucClick();
        poWielu = obsluga(prd[2], od) + obsluga(prd[3], od) + QStringLiteral(" | ")
            + QString::number(lista->tvMain->rowCount());
    });
    kierowca.closeBox();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_EQ(operacja(sloty::acs::kPokazCenyDoZatwierdzenia, {}), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(wierszeProduktow, 4);
    EXPECT_EQ(tytul, QStringLiteral(" · CENY DO ZATWIERDZENIA · "));
    EXPECT_EQ(kolumny,
              QStringList({"ID(ukryta)", "KOD", "NAZWA", "OPIS(ukryta)", "MARZA_MINIMALNA", "CENA_ZAKUPU_BIEZACA",
                           "CENA_ZAKUPU_POPRZEDNIA", "CENA_ZAKUPU_ZMIANA"}));
    EXPECT_EQ(przyciski,
              QStringList({"Zatwierdź|Zatwierdź wszystkie proponowane ceny sprzedaży",
                           "Odrzuć|Odrzuć wszystkie proponowane ceny sprzedaży",
                           "Zatwierdź|Zatwierdź proponowaną cenę sprzedaży",
                           "Odrzuć|Nie zmieniaj ceny sprzedaży i usuń z listy"}));
    EXPECT_FALSE(edycja);
    EXPECT_TRUE(edycjaCen);
    EXPECT_FALSE(dodawanieCen);
    EXPECT_EQ(zakladka, QStringLiteral("Ceny sprzedaży"));
    EXPECT_EQ(naPoczatku, QStringLiteral("1 1"));
    EXPECT_EQ(poPierwszej, QStringLiteral("1 z 0 1"));
    EXPECT_EQ(biezacyPo, prd[1]);
    EXPECT_EQ(poOstatniej, QStringLiteral("0 3 0"));
    EXPECT_EQ(poWielu, QStringLiteral("OO | 1"));
    EXPECT_GE(propozycje(prd[1]), 2);   // B untouched
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// Editing a proposal edits the sale price behind it: saved, the proposal is rejected; cancelled, it stays.
TEST_F(Zatwierdzanie, EdycjaCenyOdrzucaPropozycje)
{
    cenniki(QStringLiteral("ZTW-E"));
    const int prd = zPropozycjami(QStringLiteral("ZTW-EDYCJA"));
    const int acs = propozycja(prd);
    const QString cena = QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) FROM CENY WHERE ID = (SELECT FK_CEN "
                                        "FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1)")
                             .arg(acs);
    const QString przed = tekst(cena);
    const int od = znacznik();
    TLog *log = AppIF->Logs.Val(kAcs);
    {
        ModalDriver kierowca;
        kierowca.press(QStringLiteral("btAnuluj"));
        TAppMapa p, w;
        EXPECT_LE(log->Edytuj(acs, &p, &w, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(obsluga(prd, od), QStringLiteral("="));
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1").arg(acs)), 1);
    }
    const QString fkCen = tekst(QStringLiteral("SELECT FK_CEN FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1").arg(acs));
    {
        ModalDriver kierowca;
        kierowca.press(QStringLiteral("btZatwierdz"));
        TAppMapa p, w;
        EXPECT_GT(log->Edytuj(acs, &p, &w, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_EQ(obsluga(prd, od), QStringLiteral("o")) << "that one proposal rejected";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1").arg(acs)), 0);
    // Rejected, not approved: the price is the one saved in the form (unchanged here), not the proposal.
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) FROM CENY WHERE ID = %1").arg(fkCen)),
              przed);
    EXPECT_GE(propozycje(prd), 1);   // the other list's proposal stays
}

// A proposal that no longer exists: nothing opens.
TEST_F(Zatwierdzanie, EdycjaNieistniejacejPropozycji)
{
    ModalDriver kierowca;
    kierowca.then([](QWidget *) { ADD_FAILURE() << "a form opened"; });
    TAppMapa p, w;
    EXPECT_LE(AppIF->Logs.Val(kAcs)->Edytuj(999999, &p, &w, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 1);
    kierowca.clear();
}

}   // namespace
