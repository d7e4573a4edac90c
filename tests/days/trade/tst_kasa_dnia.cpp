// SPDX-License-Identifier: GPL-3.0-or-later
// The cashier's day: the day's sales invoice of goods received that day, approved with its
// receivable; the firm's cash register with its first report (numbered by its kind when the form
// is saved as it opens), the buyer paying the invoice partly at the cash desk (a KP whose
// settlement is chosen on its own page before it is saved), then the rest from the receivables
// list's "Rozlicz", a petty disbursement, and the report closed from its list: closing = opening +
// receipts - payments, the list's figures following each step without "Odśwież". Run as the
// administrator, and with the invoice the salesperson's and the cash desk the accountant's, who is
// refused a sales invoice of his own.
#include "FinanseDnia.h"
#include "SpacerFinansow.h"

#include "DzienPola.h"
#include "HandelDnia.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ufrMain.h"
#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using finanse::dzis;
using finanse::kwota;

// What the receivable still lacks and its status, as the database holds them.
QString stan(const QString &rzr)
{
    return finanse::wiersz(QStringLiteral("SELECT CAST(DO_ZAPLATY AS NUMERIC(18,2)) || ' | ' || STATUS FROM "
                                          "V_ROZRACHUNKI WHERE ID = ?"),
                           {rzr});
}

// A grid's amount as "1234.50".
QString liczba(QString tekst)
{
    return QString::number(tekst.remove(u' ').replace(u',', u'.').toDouble(), 'f', 2);
}

// The column's display text in the list's row of the receivable (found by its document's number
// among the row's texts, whoever else's rows the list shows); empty when the list shows no such row.
QString pole(TxfmListaBazowa *lista, const QString &klucz, const QString &dokument, const QString &kolumna)
{
    lista->Refresh(klucz.toInt());
    const QList<dzien::Wiersz> wiersze = dzien::wiersze(lista);
    for (const dzien::Wiersz &w : wiersze)
        if (w.values().contains(dokument))
            return w.value(kolumna).trimmed();
    return {};
}

class KasaDnia : public finanse::Spacer
{};

TEST_P(KasaDnia, WplatyNaFaktureIZamkniecieRaportu)
{
    // A register an earlier walk left without an open report makes the approval offer to open one:
    // declined, as this walk's invoice takes no payment.
    komunikaty.allow(QStringLiteral("Nie znaleziono otwartego raportu kasowego/bankowego dla co najmniej jednego "
                                    "rejestru."),
                     vyn::rtl::MessageAnswer::No);
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura dnia"));
    // The day's sales invoice to the buyer: 1 × 500,00 at 8 % = 540,00 gross, its receivable.
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("KD-NABYWCA")), QStringLiteral("Nabywca gotówkowy s.c."));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = handel::towar(w.kod(QStringLiteral("KD-STOL")), QStringLiteral("Stół bukowy"), 2);
    // Priced on the basic list every sales document starts with.
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 500));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 2, 300}}, QStringLiteral("kasa_pz")).isEmpty());
    // Paid later at the cash desk: nothing taken at the approval, whichever report an earlier walk
    // left open for the user.
    const QString fa = handel::faktura(knt, {{towar, 1, 500}}, QStringLiteral("kasa_faktura"), [](QWidget *o) {
        if (auto *wplata = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meZaliczka")))
            wplata->setValue(0.0);
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
    });
    ASSERT_FALSE(fa.isEmpty());
    const QString numer = finanse::wiersz(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa});
    const QString rzr = finanse::wiersz(QStringLiteral("SELECT ID FROM ROZRACHUNKI WHERE FK_DEW_ = ?"), {fa});
    ASSERT_FALSE(rzr.isEmpty()) << "the approved invoice left no receivable";
    ASSERT_EQ(stan(rzr), QStringLiteral("540.00 | 0"));
    // The shop's tabs closed: the cash desk starts with the main window bare.
    const finanse::Stol kasjer;
    // The accountant issues no sales invoice and makes no contractor.
    kto.krok(handel::ksiegowy(), QStringLiteral("bez sprzedaży"));
    if (w.role)
        finanse::bezSprzedazy(QStringLiteral("kasa_bez_sprzedazy"));
    const QString seria = w.role ? QStringLiteral("KDR") : QStringLiteral("KD");

    // Step 1: the cash register, opening balance 200.00, daily reports; its first report saved.
    kto.krok(handel::ksiegowy(), QStringLiteral("1. kasa"));
    const finanse::Rejestr kasa = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("KD-KASA"))},
                                                    {QStringLiteral("edNazwa"), QStringLiteral("Kasa główna")},
                                                    {QStringLiteral("rgRodzaj"), 0},
                                                    {QStringLiteral("meSaldo_Bo"), 200.0},
                                                    {QStringLiteral("edSeria"), seria},
                                                    {QStringLiteral("cbOkres_Raportow"), 0}});
    ASSERT_FALSE(kasa.raport.isEmpty()) << "step 1: no report saved: " << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^RKB [1-9][0-9]*/%1/%2$").arg(dzis().year()).arg(seria))
                    .match(finanse::wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}))
                    .hasMatch());

    // Step 2: "Wpłata" of 250.00 by the buyer, settled on the form's page before it is saved.
    kto.krok(handel::ksiegowy(), QStringLiteral("2. wpłata części"));
    TxfmListaBazowa *lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    dzien::Okna kroki;
    int wybor = 0;
    kroki
        .krok(QStringLiteral("TfrFnnEdc"),
              [&](QWidget *o) {
                  ASSERT_TRUE(dzien::przyciskPola(o, "edFk_Knt"));
                  dzien::ustaw(o, {{QStringLiteral("meKwota"), 250.0}});
                  ASSERT_TRUE(dzien::strona(o, QStringLiteral("Rozliczenia")));
                  auto *rozliczenia = o->findChild<TxfmListaBazowa *>(QStringLiteral("fmRzr2FnnLst"));
                  ASSERT_NE(rozliczenia, nullptr);
                  ASSERT_TRUE(dzien::nacisnij(rozliczenia, QStringLiteral("sbDodaj")));
                  dzien::zdjecie(o, QStringLiteral("kasa_kp_rozliczenie"));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(knt))
        .krok(QStringLiteral("TfmRzrKntLst"),
              [&](QWidget *o) {
                  // The chooser offers the buyer's open receivables.
                  wybor = int(dzien::wiersze(dzien::ramka(o)).size());
                  finanse::wybierz(rzr)(o);
              })
        .krok(QStringLiteral("TfrRzr2FnnEdc"), [](QWidget *o) {
            auto *k = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwota"));
            EXPECT_DOUBLE_EQ(k->value().toDouble(), 250.0);
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
    kroki.przebieg(QStringLiteral("kasa_kp_czesc"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodajKp")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(wybor, 1) << "step 2: the settlement chooser of an unsaved KP";
    EXPECT_EQ(stan(rzr), QStringLiteral("290.00 | 0")) << "step 2: the KP did not settle the receivable partly";
    const QString kp1 = finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM FINANSE WHERE FK_RKB = ?"), {kasa.raport});
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT LEFT(KOD, 3) || ' | ' || FK_KNT || ' | ' || CAST(KWOTA AS "
                                             "NUMERIC(18,2)) FROM FINANSE WHERE ID = ?"),
                              {kp1}),
              QStringLiteral("KP  | %1 | 250.00").arg(knt));
    EXPECT_EQ(lista->findChild<QLabel *>(QStringLiteral("laSaldo"))->text(), QStringLiteral("SALDO: 450,00 PLN"));

    // The receivables list shows the partly settled invoice.
    TxfmListaBazowa *rozrachunki = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Rozrachunki")});
    ASSERT_NE(rozrachunki, nullptr);
    EXPECT_EQ(pole(rozrachunki, rzr, numer, QStringLiteral("Status")), QStringLiteral("Częściowo"));
    dzien::zdjecie(&dzien::okno(), QStringLiteral("kasa_rozrachunek_czesciowy"));

    // Step 3: the rest, 290.00, from the receivables list's "Rozlicz" into the open report.
    kto.krok(handel::ksiegowy(), QStringLiteral("3. reszta"));
    rozrachunki->Refresh(rzr.toInt());
    kroki.krok(QStringLiteral("TfmRkbWybLst"), finanse::wybierz(kasa.raport))
        .krok(QStringLiteral("TfrFnnEdc"), [](QWidget *o) {
            auto *k = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwota"));
            EXPECT_DOUBLE_EQ(k->value().toDouble(), 290.0);
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
    kroki.przebieg(QStringLiteral("kasa_kp_reszta"),
                   [&] { dzien::nacisnij(rozrachunki, QStringLiteral("sbRozlicz")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(stan(rzr), QStringLiteral("0.00 | 1")) << "step 3";
    // Settled, it leaves the list of the unsettled ones.
    EXPECT_EQ(pole(rozrachunki, rzr, numer, QStringLiteral("Status")), QString());
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) || ' | ' || COUNT(DISTINCT KOD) FROM FINANSE WHERE "
                                             "FK_RKB = ? AND KIERUNEK = 1"),
                              {kasa.raport}),
              QStringLiteral("2 | 2"));

    // Step 4: a petty disbursement of 30.00.
    kto.krok(handel::ksiegowy(), QStringLiteral("4. wypłata"));
    lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    kroki.krok(QStringLiteral("TfrFnnEdc"), [](QWidget *o) {
        dzien::wypelnij(
            o, {{QStringLiteral("meKwota"), 30.0}, {QStringLiteral("edNumer_Obcy"), QStringLiteral("Znaczki")}});
    });
    kroki.przebieg(QStringLiteral("kasa_kw"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    // 200.00 + 250.00 + 290.00 - 30.00
    EXPECT_EQ(lista->findChild<QLabel *>(QStringLiteral("laSaldo"))->text(), QStringLiteral("SALDO: 710,00 PLN"))
        << "step 4: the register balance";
    EXPECT_EQ(dzien::wiersze(lista).size(), 3);

    // Step 5: the report closed from the registers' reports page.
    kto.krok(handel::ksiegowy(), QStringLiteral("5. zamknięcie raportu"));
    TxfmListaBazowa *rejestry = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")});
    ASSERT_NE(rejestry, nullptr);
    rejestry->Refresh(kasa.id.toInt());
    auto *raporty = rejestry->findChild<TxfmListaBazowa *>(QStringLiteral("fmRkbLst"));
    ASSERT_NE(raporty, nullptr);
    raporty->Refresh(kasa.raport.toInt());
    ASSERT_TRUE(dzien::nacisnij(raporty, QStringLiteral("btZamknijRaport")));
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT STATUS || ' | ' || CAST(SALDO_BO AS NUMERIC(18,2)) || ' | ' || "
                                       "CAST(OBROTY_PLUS AS NUMERIC(18,2)) || ' | ' || CAST(OBROTY_MINUS AS "
                                       "NUMERIC(18,2)) || ' | ' || CAST(SALDO_BZ AS NUMERIC(18,2)) FROM RAPORTY_KB "
                                       "WHERE ID = ?"),
                        {kasa.raport}),
        QStringLiteral("1 | 200.00 | 540.00 | 30.00 | 710.00"));
    // The list's row and footer sums as they are shown.
    const QList<dzien::Wiersz> wiersze = dzien::wiersze(raporty);
    ASSERT_EQ(wiersze.size(), 1);
    EXPECT_EQ(liczba(wiersze[0].value(QStringLiteral("Obroty plus"))), QStringLiteral("540.00"));
    EXPECT_EQ(liczba(wiersze[0].value(QStringLiteral("Bilans zamknięcia"))), QStringLiteral("710.00"));
    EXPECT_EQ(wiersze[0].value(QStringLiteral("Status")).left(6), QStringLiteral("Zamkni"));
    QStringList stopka;
    for (int i = 0; i < int(raporty->tvMain->footerSummaries().size()); ++i)
        stopka << raporty->tvMain->footerText(i);
    EXPECT_EQ(stopka, (QStringList{QStringLiteral("1 pozycja"), QStringLiteral("540,00"), QStringLiteral("30,00")}));
    dzien::zdjecie(&dzien::okno(), QStringLiteral("kasa_raport_zamkniety"));
    // Every history row of the day names its record as the lists show it: no provisional "~" code,
    // no "0", none empty.
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList());
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, KasaDnia, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
