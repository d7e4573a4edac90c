// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counter's cashier, shared by the day's walks: his role, and his cashier added by the
// administrator on the user's form ("Kasjer/Sprzedawca" ticked, the "Kasjerzy" tab's "Dodaj"), with
// the cash register he works at chosen as the form's "Rejestr kasowy" where one is given.
#include "Dzien.h"
#include "DzienPola.h"
#include "MessageRecorder.h"
#include "OknaOpis.h"
#include "RolaDnia.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uxfmListaBazowa.h"

#include <QCoreApplication>
#include <QTabBar>
#include <gtest/gtest.h>

namespace lada {

// The point of sale's receipts and invoices, and the deliveries its desk takes in. The sales
// documents' edit right beside the issue right: a document's lines ask their document's edit right,
// the receipt's as well.
inline const dzien::Rola &kasjerLady()
{
    static const dzien::Rola rola{QStringLiteral("kasjer"),
                                  QStringLiteral("D-KASJER"),
                                  {QStringLiteral("UPR_MGZ_DST"), QStringLiteral("UPR_SPR_LDK"),
                                   QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPR_SPR_EDK")}};
    return rola;
}

inline void kasjer(MessageRecorder &komunikaty, const QString &login, const QString &kKasjer,
                   const QString &kHasloKasjera, const QString &rejestr = QString())
{
    TxfmListaBazowa *uzytkownicy =
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Użytkownicy")});
    ASSERT_NE(uzytkownicy, nullptr);
    const int uzytkownik = dzien::zBazy(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = ?"), {login}).toInt();
    uzytkownicy->Refresh(uzytkownik);
    ASSERT_EQ(uzytkownicy->BiezaceId(), uzytkownik) << qPrintable(login);
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrUztEdc"), [&](QWidget *f) {
        ASSERT_TRUE(dzien::ustaw(f, {{QStringLiteral("ckKasjer"), true}}));
        if (!rejestr.isEmpty()) {
            EXPECT_TRUE(dzien::wybierzPozycje(f, "cbFk_Rbn", rejestr)) << "the form offers the cash register";
        }
        bool zakladka = false;
        for (QTabBar *pasek : f->findChildren<QTabBar *>())
            for (int i = 0; i < pasek->count(); ++i)
                if (pasek->tabText(i) == u"Kasjerzy" && pasek->isTabVisible(i)) {
                    pasek->setCurrentIndex(i);
                    zakladka = true;
                }
        EXPECT_TRUE(zakladka) << "the cashiers' tab of a cashier user";
        auto *kasjerzy = f->findChild<TxfmListaBazowa *>(QStringLiteral("fmKsjLst"));
        ASSERT_NE(kasjerzy, nullptr);
        kasjerzy->sbDodaj->click();
        QCoreApplication::processEvents();
        dzien::nacisnij(f, QStringLiteral("btZatwierdz"));
    });
    okna.krok(QStringLiteral("TfrKsjEdc"), [&](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("edKod"), kKasjer},
                         {QStringLiteral("edNazwa"), QStringLiteral("Kasa pierwsza")},
                         {QStringLiteral("edHaslo"), kHasloKasjera},
                         {QStringLiteral("edHaslo2"), kHasloKasjera}});
    });
    okna.przebieg(QStringLiteral("lada_kasjer"), [&] { dzien::nacisnij(uzytkownicy, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT KASJER FROM UZYTKOWNICY WHERE KOD = ?"), {login}),
              QStringLiteral("1"))
        << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM KASJERZY WHERE KOD = ? AND NIEAKTYWNY = 0"), {kKasjer}),
              QStringLiteral("1"));
    // The addition's history row names the cashiers' kind and the new cashier's code.
    EXPECT_EQ(
        dzien::zBazy(QStringLiteral("SELECT MI FROM HISTORIA WHERE STATUS_ZMIANY = 0 AND KOD_REKORDU = ?"), {kKasjer}),
        QString::number(IDX("MI_KSJ")));
    if (!rejestr.isEmpty()) {
        EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT FK_RBN FROM UZYTKOWNICY WHERE KOD = ?"), {login}), rejestr);
    }
    // The logged-in user's own row is read again after his save: the desk sees him a cashier now.
    if (login == dzien::zalogowany()) {
        EXPECT_EQ(AppData->Val(1, QStringLiteral("KASJER")), QStringLiteral("1"));
    }
}

}   // namespace lada
