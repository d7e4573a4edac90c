// SPDX-License-Identifier: GPL-3.0-or-later
// Documents and document items loaded onto a new waybill from the waybill logic: the lines of keys
// each passed to the database, a line that is no key skipped, the waybill's status refused by the
// waybill's texts, the first failure ending the run.

#include "LpeTestSupport.h"

using namespace trp_test;

namespace {

// An order with one item whose detail carries two units; the order's key, the item's key.
struct Zamowienie
{
    QString dew, dpz;
};

Zamowienie zamowienie(const QString &znak)
{
    const QString prd =
        wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), QStringLiteral("'PLN-%1'").arg(znak));
    Zamowienie z;
    z.dew = wiersz(
        "G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
        QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
        QStringLiteral("'PLN/%1', (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, 1, 1, CURRENT_DATE").arg(znak));
    z.dpz = wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                   QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                   QStringLiteral("%1, %2, 1, 'P', 2, 2").arg(z.dew, prd));
    const QString zsz = wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), z.dpz);
    for (int i = 1; i <= 2; ++i)
        wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
               QStringLiteral("'PLN-%1-%2', %3, %4").arg(znak).arg(i).arg(prd, zsz));
    return z;
}

int zaladowanych(const QString &lpe)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = ") + lpe);
}

TEST_F(Trp, PlanowanieDokumentowIPozycjiTabela)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-PLN"));
    const QString nowy = list(tsm, 0);
    const QString planowany = list(tsm, 1);
    const Zamowienie a = zamowienie(QStringLiteral("A"));
    const Zamowienie b = zamowienie(QStringLiteral("B"));
    const QString status201 =
        QStringLiteral(" Ze wzgędu na status listu przewozowego wprowadzanie zmian jest niemożliwe! ");
    const QString status208 = QStringLiteral(" Status listu przewozowego nie pozwala na dodawanie pozycji ! ");
    const struct
    {
        const char *nazwa;
        int operacja;
        const char *lista;
        QString linie, lpe;
        int wynik;
        QString komunikat;
        int jednostek;   // loaded on the waybill afterwards
    } przypadki[] = {
        {"no documents", LogLpe::sDewToLpp, "DEWID", QString(), nowy, 0, QString(), 0},
        {"no waybill", LogLpe::sDewToLpp, "DEWID", a.dew, QStringLiteral("987654321"), -1, QString(), 0},
        {"planned waybill", LogLpe::sDewToLpp, "DEWID", a.dew, planowany, -201, status201, 0},
        {"items on a planned waybill", LogLpe::sDpzToLpp, "DPZID", a.dpz, planowany, -208, status208, 0},
        {"items of a missing waybill", LogLpe::sDpzToLpp, "DPZID", a.dpz, QStringLiteral("987654321"), -1, QString(),
         0},
        // a line that is no key is skipped; A's two units, then nothing left of A
        {"an item and a word", LogLpe::sDpzToLpp, "DPZID", QStringLiteral("x; DROP\n") + a.dpz, nowy, 0, QString(), 2},
        {"A again", LogLpe::sDewToLpp, "DEWID", a.dew, nowy, 0, QString(), 2},
        {"B then A", LogLpe::sDewToLpp, "DEWID", b.dew + u'\n' + a.dew, nowy, 0, QString(), 4},
        {"an unknown document", LogLpe::sDewToLpp, "DEWID", QStringLiteral("987654321"), nowy, -911,
         QStringLiteral("Nie znaleziono dokumentu ! [-911]"), 4},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa params{{QLatin1String(p.lista), p.linie}, {QStringLiteral("PI_LPE_ID"), p.lpe}};
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(p.operacja, &params, nullptr, 0, nullptr), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        EXPECT_EQ(zaladowanych(nowy), p.jednostek);
        EXPECT_EQ(zaladowanych(planowany), 0);
    }
}

}   // namespace
