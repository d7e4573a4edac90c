// SPDX-License-Identifier: GPL-3.0-or-later
#include "KsiegowaDnia.h"

#include "DzienPola.h"
#include "HandelDnia.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace ksiegowa {

TxfmListaBazowa *raporty(const finanse::Rejestr &rejestr, const QString &raport)
{
    TxfmListaBazowa *rejestry = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")});
    if (!rejestry)
        return nullptr;
    // The register is made current first, because the reports list inside this window shows the
    // reports of the current register; only then can the report be found in it.
    rejestry->Refresh(rejestr.id.toInt());
    auto *r = rejestry->findChild<TxfmListaBazowa *>(QStringLiteral("fmRkbLst"));
    if (r)
        r->Refresh(raport.toInt());
    // Null when the window has no reports list, with no failure noted here: the caller has to test
    // it, as edytujRaport() does.
    return r;
}

void edytujRaport(const finanse::Rejestr &rejestr, const QString &raport, const QString &nazwa, const dzien::Pola &pola)
{
    TxfmListaBazowa *lista = raporty(rejestr, raport);
    // Stops before the run, where the list would be used; what follows in the caller still goes
    // on.
    ASSERT_NE(lista, nullptr);
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrRkbEdc"), [&](QWidget *o) {
        dzien::wypelnij(o, pola);
        EXPECT_FALSE(o->isVisible()) << "the report was not saved";
    });
    kroki.przebieg(nazwa, [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
}

QString drukRejestru(const QString &nazwa, bool sprzedaz)
{
    // Made before anything is printed and kept to the end, where the text is read from it under
    // the same name.
    dzien::Wydruk wydruk;
    TxfmListaBazowa *rejestry = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    if (!rejestry) {
        ADD_FAILURE() << "Sprzedaż › Rejestry VAT not offered";
        return {};
    }
    // The range is the whole month of the program's day: for 11 December 2026 it runs from
    // 2026-12-01 to 2026-12-31. daysInMonth() gives the right end for February and leap years too.
    const QDate dzien = finanse::dzis();
    dzien::Okna kroki;
    // One set of steps serves both runs below, the posting and the print. The two boxes are set to
    // opposite values, so exactly one register, sales or purchases, is asked for.
    kroki.krok(QStringLiteral("TfrRejestryVatDlg"), [&](QWidget *o) {
        dzien::wypelnij(o,
                        {{QStringLiteral("dtData1"), QDate(dzien.year(), dzien.month(), 1)},
                         {QStringLiteral("dtData2"), QDate(dzien.year(), dzien.month(), dzien.daysInMonth())},
                         {QStringLiteral("ckRejSpr"), sprzedaz},
                         {QStringLiteral("ckRejZak"), !sprzedaz}});
    });
    // The preview printed, then closed.
    kroki.krok(QStringLiteral("TfrDvtRejPrn"), [](QWidget *o) {
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDrukuj")));
        dzien::nacisnij(o, QStringLiteral("sbZamknij"));
    });
    // Posted first: the print needs a row of the list.
    kroki.przebieg(nazwa + QStringLiteral("_ksiegowanie"),
                   [&] { dzien::nacisnij(rejestry, QStringLiteral("sbDodaj")); });
    // An empty list after the posting is noted with the windows met so far, which tells a failed
    // posting from a failed print; the print is still tried.
    EXPECT_FALSE(dzien::odswiezone(rejestry).isEmpty()) << qPrintable(kroki.okna().join(u'\n'));
    kroki.przebieg(nazwa, [&] { dzien::nacisnij(rejestry, QStringLiteral("sbDrukuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    return wydruk.tekst(nazwa);
}

bool notowanie(const QString &waluta, const QDate &dzien, double kurs, const QString &tabela)
{
    TxfmListaBazowa *waluty = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Waluty obce")});
    if (!waluty)
        return false;
    waluty->Refresh(waluta.toInt());
    // The rates list belongs to the current currency, so a wrong current row would put the rate
    // under another one.
    EXPECT_EQ(QString::number(waluty->BiezaceId()), waluta);
    auto *kursy = waluty->findChild<TxfmListaBazowa *>(QStringLiteral("fmKwlLst"));
    // A missing rates list is told only by false, the same answer as a form that did not save, so
    // the caller should check the result.
    if (!kursy)
        return false;
    bool zapisany = false;
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrKwlEdc"), [&](QWidget *o) {
        dzien::wypelnij(o,
                        {{QStringLiteral("dtData"), dzien},
                         {QStringLiteral("meKurs"), kurs},
                         {QStringLiteral("edNumer_Tabeli"), tabela}});
        // Filling also saves, so a form still visible means that the rate was refused.
        zapisany = !o->isVisible();
    });
    kroki.przebieg(QStringLiteral("kurs_notowanie"), [&] { dzien::nacisnij(kursy, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    return zapisany;
}

void statutowe(dzien::Okna &kroki, const QString &kontrahent)
{
    // Only adds steps: the caller presses the button and runs them. The steps that follow hold
    // nothing of this function, so they stay valid after it returns, and the date is taken when
    // the form opens.
    kroki.krok(QStringLiteral("TfmKntLst"), finanse::wybierz(kontrahent))
        .krok(QStringLiteral("TfrDfnEdc"),
              [](QWidget *o) {
                  dzien::wypelnij(
                      o, {{QStringLiteral("rgOdsetki"), 1}, {QStringLiteral("dtData_Wystawienia"), finanse::dzis()}});
                  // Refused, it stays open: cancelled.
                  if (o->isVisible())
                      dzien::nacisnij(o, QStringLiteral("btAnuluj"));
              })
        .krok(QStringLiteral("TfmDfpLstZal"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
}

QString towarNaStanie(const QString &dostawca, const QString &kod, const QString &nazwa, double cena,
                      const QString &nazwaPrzyjecia)
{
    const QString towar = handel::towar(kod, nazwa, 1);
    // The basic price list is found by its fixed code, which the database must hold; the price set
    // on it is the one handel::faktura() later expects on a line.
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    // The test stops at an empty key, so no price window is opened for a product that was not
    // saved. An empty answer may still leave the product itself in the catalogue.
    if (towar.isEmpty() || !handel::cena(towar, podstawowy, cena))
        return {};
    // One piece is received at two thirds of the sales price: for 150 it is bought at 100. The
    // price is a double and is multiplied first, so nothing is cut by whole-number division.
    if (handel::przyjecie(dostawca, {{towar, 1, cena * 2 / 3}}, nazwaPrzyjecia).isEmpty())
        return {};
    return towar;
}

QString drukFaktury(const QString &dokument, const QString &nazwa)
{
    dzien::Wydruk wydruk;
    TxfmListaBazowa *sprzedaz = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    if (!sprzedaz) {
        ADD_FAILURE() << "Sprzedaż › Dokumenty not offered";
        return {};
    }
    sprzedaz->Refresh(dokument.toInt());
    // The print button works on the current row, so a wrong one would print another document.
    EXPECT_EQ(QString::number(sprzedaz->BiezaceId()), dokument);
    dzien::Okna kroki;
    // Printing leaves the dialog open, so it is then closed with its cancel button; otherwise the
    // run could not end.
    kroki.krok(QStringLiteral("TfrZtwDokDlg"), [](QWidget *o) {
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btDrukuj")));
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
    });
    kroki.przebieg(nazwa, [&] { EXPECT_TRUE(dzien::nacisnij(sprzedaz, QStringLiteral("sbDrukuj"))); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    // Read after the run, when the print has been made; nazwa has to be the name given to this
    // call, as the text is asked for by it.
    return wydruk.tekst(nazwa);
}

}   // namespace ksiegowa
