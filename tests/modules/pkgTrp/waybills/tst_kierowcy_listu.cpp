// SPDX-License-Identifier: GPL-3.0-or-later
// The drivers of a waybill: an employee chosen from the employee list (a recording stand-in) and
// linked once per waybill, an inactive one refused, the list closed adding nothing, a link deleted
// after the question without the employee.

#include "LpeTestSupport.h"
#include "GridTableView.h"
#include "uLogLpe2Prc.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QAbstractButton>

using namespace trp_test;

namespace {

int linki(const QString &lpe)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM LPE_2_PRC WHERE FK_LPE = ") + lpe);
}

TEST_F(Trp, KierowcyListuDodawanie)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("KRW-LPE-TSM"));
    const QString pierwszy = list(tsm);
    const QString drugi = list(tsm);
    const QString prc = pracownik(QStringLiteral("KRW-LPE-A"));
    const QString nieaktywny = pracownik(QStringLiteral("KRW-LPE-N"), true);
    LogLpe2Prc &log = logika<LogLpe2Prc>(kLpe2Prc);
    const struct
    {
        const char *nazwa;
        QString lpe, wybrany;
        bool dodany;   // a positive key
        int wynik;     // otherwise
        const char *komunikat;
        int linkow;   // of the waybill afterwards
    } przypadki[] = {
        {"an employee", pierwszy, prc, true, 0, nullptr, 1},
        {"the same again", pierwszy, prc, false, -201, " Wybrany pracownik jest już na liście! ", 1},
        {"the same on another waybill", drugi, prc, true, 0, nullptr, 1},
        {"an inactive employee", pierwszy, nieaktywny, false, 0, "Nie można przydzielić nieaktywnego pracownika.", 1},
        {"the list closed", pierwszy, QStringLiteral("0"), false, 0, nullptr, 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        ListaZastepcza pracownicy("MI_PRC");
        pracownicy.wynik = p.wybrany.toInt();
        TAppMapa params, wartosci{{"LPE_ID", p.lpe}};
        const int wynik = log.Dodaj(&params, &wartosci, nullptr);
        if (p.dodany) {
            EXPECT_GT(wynik, 0);
        } else {
            EXPECT_EQ(wynik, p.wynik);
        }
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList());
        EXPECT_EQ(linki(p.lpe), p.linkow);
        ASSERT_EQ(pracownicy.wywolania.size(), 1u);
        EXPECT_TRUE(pracownicy.wywolania[0].wybierz);
        EXPECT_EQ(pracownicy.wywolania[0].params,
                  (TAppMapa{{"_@NO_DETAILS", "1"}, {"_@DISABLE_FILTERS", "0"}, {"TYLKO_AKTYWNI", "1"}}));
    }
    // The pair is unique in the database too: a second link written past the logic is refused.
    EXPECT_FALSE(wykonajWBazie(QStringLiteral("INSERT INTO LPE_2_PRC (ID, FK_LPE, FK_PRC) VALUES "
                                              "(NEXT VALUE FOR G_LPE2PRC_ID, %1, %2)")
                                   .arg(pierwszy, prc)));
    // Deleting asks and removes the link only.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const QString link = tekst(QStringLiteral("SELECT ID FROM LPE_2_PRC WHERE FK_LPE = ") + pierwszy);
    TAppMapa params;
    EXPECT_EQ(log.UsunRekord(link, &params), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(linki(pierwszy), 0);
    EXPECT_EQ(linki(drugi), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE ID = ") + prc), 1);
}

// A driver added in the tab of a waybill being created goes with it when the form is cancelled.
TEST_F(Trp, KierowcyNowegoListuZnikajaPoAnulowaniu)
{
    magazynZaladunkowy();
    const QString prc = pracownik(QStringLiteral("KRW-LPE-NOWY"));
    const QString tsm = pojazd(QStringLiteral("KRW-LPE-TSM-N"));
    const QString trs = trasa(QStringLiteral("KRW-LPE-TRS-N"));
    ListaZastepcza pracownicy("MI_PRC");
    pracownicy.wynik = prc.toInt();
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM LPE_2_PRC WHERE FK_PRC = ") + prc);
    int wZakladce = -1, wierszeZakladki = -1;
    const Utworzenie u = utworzList(trs.toInt(), tsm.toInt(), false, {}, [&](TfrLpeEdc &f) {
        ModalDriver::find(&f, QStringLiteral("sbDodaj"))->setFocus();
        qobject_cast<QAbstractButton *>(ModalDriver::find(&f, QStringLiteral("sbDodaj")))->click();
        wZakladce = liczba(QStringLiteral("SELECT COUNT(*) FROM LPE_2_PRC WHERE FK_PRC = ") + prc);
        wierszeZakladki = f.Zakladki->Lista(f.lciKierowcyTab)->tvMain->rowCount();
    });
    EXPECT_EQ(wierszeZakladki, 1);
    EXPECT_EQ(u.formy, 1);
    EXPECT_EQ(pracownicy.wywolania.size(), 1u);
    EXPECT_EQ(wZakladce, przed);   // not committed while the form is open
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LPE_2_PRC WHERE FK_PRC = ") + prc), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + u.lpe), 0);
}

}   // namespace
