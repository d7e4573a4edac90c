// SPDX-License-Identifier: GPL-3.0-or-later
// Employees assigned to production orders by the named function "Ppr_Przydziel", over the
// database's assignment procedures: the order of the calls (employee by employee, orders before
// items) seen in the assignments made, the answer by the last call, the key lists in comma text,
// and items that are no keys left out before any statement; dropping the same employees again adds
// nothing.

#include "KlnTestSupport.h"
#include "ProdukcjaTestSupport.h"
#include "uLogPpr.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uAppData.h"

#include <QVariant>

using namespace ppr_test;

namespace {

class Przydzial : public Crm
{
protected:
    void SetUp() override { wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW")); }

    static QVariant przydziel(const QString &pracownicy, const QString &zlecenia, const QString &pozycje = QString())
    {
        TvynParametry p;
        if (!pracownicy.isNull())
            p.InsOvr(QStringLiteral("PRC_ID_LIST"), pracownicy);
        if (!zlecenia.isNull())
            p.InsOvr(QStringLiteral("ZPR_ID_LIST"), zlecenia);
        if (!pozycje.isNull())
            p.InsOvr(QStringLiteral("ZPRPZ_ID_LIST"), pozycje);
        return IF->F(QStringLiteral("Ppr_Przydziel"), &p);
    }
    static QString n(int klucz) { return QString::number(klucz); }
    static QString para(int prc, const Zlecenie &z) { return n(prc) + u':' + n(z.id); }
};

TEST_F(Przydzial, TheFunctionIsRegisteredOnceAndItsKeysComeFromTheGenerator)
{
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Ppr_Przydziel")));
    LogPpr &log = logika<LogPpr>("MI_PPR");
    const int a = log.NewPKValue().toInt();
    EXPECT_GT(a, 0);
    EXPECT_GT(log.NewPKValue().toInt(), a);
    // A second object leaves the registered function alone, and taking it down keeps it.
    {
        LogPpr drugi;
    }
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Ppr_Przydziel")));
}

TEST_F(Przydzial, EmployeeByEmployeeOrdersBeforeItemsAnsweredByTheLastCall)
{
    const int e1 = pracownik(QStringLiteral("PPR-E1"));
    const int e2 = pracownik(QStringLiteral("PPR-E2"));
    const Zlecenie o1 = zlecenie(QStringLiteral("PPR-O1"), 1);
    const Zlecenie o2 = zlecenie(QStringLiteral("PPR-O2"), 1);
    const Zlecenie o3 = zlecenie(QStringLiteral("PPR-O3"), 1);
    const Zlecenie gotowe = zlecenie(QStringLiteral("PPR-GOTOWE"), 1, true);   // nothing to assign: 0
    const struct
    {
        const char *opis;
        QString pracownicy, zlecenia, pozycje;
        bool wynik;
        QStringList przydzialy;
    } przypadki[] = {
        {"two employees, three orders",
         n(e1) + u',' + n(e2),
         QStringLiteral("%1,%2,%3").arg(o1.id).arg(o2.id).arg(o3.id),
         QString(),
         true,
         {para(e1, o1), para(e1, o2), para(e1, o3), para(e2, o1), para(e2, o2), para(e2, o3)}},
        {"orders first, then items",
         n(e1) + u' ' + n(e2),
         n(o3.id),
         n(o1.pozycja),
         true,
         {para(e1, o3), para(e1, o1), para(e2, o3), para(e2, o1)}},
        {"no employees", QString(), n(o1.id), n(o2.pozycja), false, {}},
        {"empty employee list", QStringLiteral(""), n(o1.id), QString(), false, {}},
        {"first fails, last succeeds", n(e1), n(gotowe.id) + u',' + n(o2.id), QString(), true, {para(e1, o2)}},
        {"first succeeds, last fails", n(e2), n(o3.id) + u',' + n(gotowe.id), QString(), false, {para(e2, o3)}},
        {"quoted keys and blanks",
         QStringLiteral("\"%1\", %2").arg(e1).arg(e2),
         QStringLiteral("%1 %2").arg(o1.id).arg(o2.id),
         QString(),
         true,
         {para(e1, o1), para(e1, o2), para(e2, o1), para(e2, o2)}},
    };
    for (const auto &c : przypadki) {
        wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW"));
        const QVariant wynik = przydziel(c.pracownicy, c.zlecenia, c.pozycje);
        EXPECT_EQ(wynik.typeId(), QMetaType::Bool) << c.opis;
        EXPECT_EQ(wynik.toBool(), c.wynik) << c.opis;
        EXPECT_EQ(przydzialy(), c.przydzialy.join(u' ')) << c.opis;
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

// The drop of employees on an order writes assignments: a user without the production right is told
// so once and nothing is written; with it the stages are assigned.
TEST_F(Przydzial, AssigningAsksTheProductionRight)
{
    const int e1 = pracownik(QStringLiteral("PPR-R1"));
    const Zlecenie o1 = zlecenie(QStringLiteral("PPR-R-O1"), 1);
    const QString wszystkie = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    prawa(QStringLiteral("UPR_CRM,UPR_PRC_EPR"));
    const QVariant odmowa = przydziel(n(e1), n(o1.id));
    const QStringList teksty = komunikaty.texts();
    prawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
    const QVariant zgoda = przydziel(n(e1), n(o1.id));
    prawa(wszystkie);
    EXPECT_FALSE(odmowa.toBool());
    ASSERT_EQ(teksty.size(), 1) << teksty.join(u'\n').toStdString();
    EXPECT_TRUE(teksty.front().startsWith(QStringLiteral("Nie masz odpowiednich uprawnień")))
        << teksty.front().toStdString();
    EXPECT_TRUE(zgoda.toBool());
    EXPECT_EQ(przydzialy(), para(e1, o1));
}

TEST_F(Przydzial, ARefusedCallIsToldOnceAndTheLoopGoesOn)
{
    const int e1 = pracownik(QStringLiteral("PPR-L1"));
    const int e2 = pracownik(QStringLiteral("PPR-L2"));
    const Zlecenie pelne = zlecenie(QStringLiteral("PPR-LIMIT"), 1);
    limitEtapow(pelne, QStringLiteral("PPR-LIMIT"), 1);
    const Zlecenie wolne = zlecenie(QStringLiteral("PPR-WOLNE"), 1);
    // The procedures' message table is another module's named function: a stand-in records the codes.
    const QString nazwa = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    const TvynFunkcja poprzednia = IF->Funkcje.Val(nazwa);
    QList<int> kody;
    IF->Funkcje.InsOvr(nazwa, [&](TvynParametry *p) {
        kody << p->Val(QStringLiteral("NUMER")).toInt();
        return QVariant(QStringLiteral("Etap pełny"));
    });
    // e2 finds the stage of the first order full: the procedure's message once, then e2's next order.
    const bool wynik = przydziel(n(e1) + u',' + n(e2), n(pelne.id) + u',' + n(wolne.id)).toBool();
    if (poprzednia)
        IF->Funkcje.InsOvr(nazwa, poprzednia);
    else
        IF->Funkcje.Del(nazwa);
    EXPECT_TRUE(wynik);
    EXPECT_EQ(przydzialy(), QStringList({para(e1, pelne), para(e1, wolne), para(e2, wolne)}).join(u' '));
    EXPECT_EQ(kody, QList<int>{-1801});
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Etap pełny")});
}

TEST_F(Przydzial, ItemsThatAreNoKeysReachNoStatementAndAreLogged)
{
    const int e1 = pracownik(QStringLiteral("PPR-K1"));
    const Zlecenie o1 = zlecenie(QStringLiteral("PPR-K-O1"), 1);
    const Zlecenie o2 = zlecenie(QStringLiteral("PPR-K-O2"), 1);
    // Nothing but bad items: no statement at all.
    const qint64 nic = kln_test::bezPracy();
    QVariant wynik;
    const qint64 statementy = statementyKroku([&] {
        wynik = przydziel(QStringLiteral("\"1 OR 1=1\", -3, 0, x7, 2.5, 99999999999"), n(o1.id),
                          QStringLiteral("\"%1) OR (1=1\"").arg(o1.pozycja));
    });
    EXPECT_EQ(statementy, nic);
    EXPECT_FALSE(wynik.toBool());
    EXPECT_EQ(przydzialy(), QString());
    // A bad item beside good ones: the good ones go on, each bad one with its log line.
    const qsizetype linia = logLineCount();
    EXPECT_TRUE(przydziel(n(e1), QStringLiteral("\"%1 OR 1=1\", %2").arg(o1.id).arg(o2.id)).toBool());
    EXPECT_EQ(przydzialy(), para(e1, o2));
    const QStringList linie = logLinesSince(linia);
    int zalogowane = 0;
    for (const QString &l : linie)
        zalogowane += l.contains(QStringLiteral("Ppr_Przydziel")) && l.contains(QStringLiteral("OR 1=1"));
    EXPECT_EQ(zalogowane, 1) << linie.join(u'\n').toStdString();
    // A quoted line break stays inside its log line.
    const qsizetype dalej = logLineCount();
    EXPECT_FALSE(przydziel(QStringLiteral("\"7\nERROR forged\""), n(o1.id)).toBool());
    QStringList wymuszone;
    for (const QString &l : logLinesSince(dalej))
        if (l.contains(QStringLiteral("forged")))
            wymuszone << l;
    ASSERT_EQ(wymuszone.size(), 1) << wymuszone.join(u'|').toStdString();
    EXPECT_TRUE(wymuszone.front().contains(QStringLiteral("'7?ERROR forged'"))) << wymuszone.front().toStdString();
}

TEST_F(Przydzial, DroppingEmployeesOnAnOrderAssignsItsUnfinishedStagesOnce)
{
    const int e1 = pracownik(QStringLiteral("PPR-D1"));
    const int e2 = pracownik(QStringLiteral("PPR-D2"));
    const Zlecenie z = zlecenie(QStringLiteral("PPR-DROP"), 3);
    zakonczPierwszyEtap(z);
    const QString lista = n(e1) + u',' + n(e2);
    EXPECT_TRUE(przydziel(lista, n(z.id)).toBool());
    const QString przypisane =
        QStringLiteral("SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT FK_PPR_PRC || '@' || FK_PPR_EPR AS X FROM "
                       "PRZYDZIAL_PRACOWNIKOW ORDER BY FK_PPR_PRC, FK_PPR_EPR)");
    const QString oczekiwane = QStringList({n(e1) + u'@' + n(z.etapy[1]), n(e1) + u'@' + n(z.etapy[2]),
                                            n(e2) + u'@' + n(z.etapy[1]), n(e2) + u'@' + n(z.etapy[2])})
                                   .join(u' ');
    EXPECT_EQ(tekst(przypisane), oczekiwane);
    // Dropped again: nothing more, and the answer says so.
    EXPECT_FALSE(przydziel(lista, n(z.id)).toBool());
    EXPECT_EQ(tekst(przypisane), oczekiwane);
    // The item dropped on an employee: the same stages, nothing new.
    EXPECT_FALSE(przydziel(n(e1), QString(), n(z.pozycja)).toBool());
    EXPECT_EQ(tekst(przypisane), oczekiwane);
}

}   // namespace
