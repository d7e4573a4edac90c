// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's dunning: a receivable of 1000.00 overdue 31 days. A payment reminder at
// statutory interest is refused while the statutory rates do not cover its day (a new database
// holds none: no Part gives their values); the accountant enters 12 % in Finanse › Odsetki
// ustawowe, the reminder charges 1000.00 × 12 % × 31 / 365 = 10.19; the buyer pays at the cash
// desk and the interest note charges the same 10.19 for the 31 days the payment was late. Run as
// the administrator, and with the debtor the salesperson's and the dunning the accountant's.
#include "FinanseDnia.h"
#include "SpacerFinansow.h"
#include "KsiegowaDnia.h"

#include "Convert.h"
#include "MessageRecorder.h"
#include "RoleHandlu.h"
#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

using finanse::dzis;
using finanse::kwota;

class Windykacja : public finanse::Spacer
{};

TEST_P(Windykacja, WezwanieINotaOdsetkowaPoStopieUstawowej)
{
    // The dunning list warns of the missing rates at its first showing of the program's run: here,
    // unless an earlier walk showed it.
    komunikaty.allow(QStringLiteral("Nie zdefiniowano stopy procentowej odsetek ustawowych dla bieżącego okresu."),
                     vyn::rtl::MessageAnswer::Ok);
    // The statutory rates as a new firm has them: none (the other run's rate goes).
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE")));
    kto.krok(handel::sprzedawca(), QStringLiteral("dłużnik"));
    const QDate termin = dzis().addDays(-31);
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("WD-DLUZNIK")), QStringLiteral("Dłużnik spóźniony sp. j."));
    ASSERT_FALSE(knt.isEmpty());
    kto.krok(handel::ksiegowy(), QStringLiteral("należność"));
    const QString rzr = finanse::rozrachunek(knt,
                                             {{QStringLiteral("edDew_Kod"), w.kod(QStringLiteral("FV/WD/1"))},
                                              {QStringLiteral("dtDew_Data_Wystawienia"), termin.addDays(-14)},
                                              {QStringLiteral("meWartosc"), 1000.0},
                                              {QStringLiteral("dtDew_Termin_Zaplaty"), termin}});
    ASSERT_FALSE(rzr.isEmpty());

    // Step 1: no statutory rate covers today: the reminder is refused and says what is missing.
    kto.krok(handel::ksiegowy(), QStringLiteral("1. wezwanie bez stopy"));
    TxfmListaBazowa *dokumenty = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Dokumenty")});
    ASSERT_NE(dokumenty, nullptr);
    const QString przed = finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE"));
    dzien::Okna kroki;
    ksiegowa::statutowe(kroki, knt);
    komunikaty.clear();
    kroki.przebieg(QStringLiteral("windykacja_bez_stopy"),
                   [&] { dzien::nacisnij(dokumenty, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE")), przed)
        << "step 1: a reminder charged at no statutory rate";
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Brak stopy odsetek ustawowych na dzień %1: odsetek nie naliczono. Proszę "
                                         "uzupełnić słownik Odsetki ustawowe w menu Kartoteki-> Finanse")
                              .arg(vyn::rtl::DateToStr(dzis()))});

    // Step 2: the accountant's statutory rate, 12 % over the days of the delay.
    kto.krok(handel::ksiegowy(), QStringLiteral("2. stopa ustawowa"));
    TxfmListaBazowa *odsetki = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Odsetki ustawowe")});
    ASSERT_NE(odsetki, nullptr);
    kroki.krok(QStringLiteral("TfrOusEdc"), [&](QWidget *o) {
        dzien::ustaw(o, {{QStringLiteral("dtData_Do"), QDate(dzis().year(), 12, 31)}});
        dzien::wypelnij(
            o, {{QStringLiteral("dtData_Od"), QDate(termin.year(), 1, 1)}, {QStringLiteral("meStawka"), 12.0}});
    });
    kroki.przebieg(QStringLiteral("windykacja_stopa"), [&] { dzien::nacisnij(odsetki, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE WHERE STAWKA = 12")),
              QStringLiteral("1"));

    // Step 3: the reminder: 1000.00 unpaid, 31 days late, 10.19 interest; approved.
    kto.krok(handel::ksiegowy(), QStringLiteral("3. wezwanie"));
    dokumenty = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Dokumenty")});
    ksiegowa::statutowe(kroki, knt);
    kroki.przebieg(QStringLiteral("windykacja_wezwanie"),
                   [&] { dzien::nacisnij(dokumenty, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    const QString wezwanie =
        finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_FINANSE WHERE FK_KNT = ?"), {knt});
    ASSERT_FALSE(wezwanie.isEmpty()) << "step 3";
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT K.KOD || ' | ' || P.ZWLOKA || ' | ' || CAST(P.STOPA AS NUMERIC(18,2)) "
                                       "|| ' | ' || CAST(P.KWOTA_ODSETKI AS NUMERIC(18,2)) FROM "
                                       "DOKUMENTY_FINANSE_POZYCJE P JOIN DOKUMENTY_FINANSE D ON D.ID = P.FK_DFN JOIN "
                                       "DOKUMENTY K ON K.ID = D.FK_DKM WHERE P.FK_DFN = ?"),
                        {wezwanie}),
        QStringLiteral("PON | 31 | 12.00 | 10.19"));
    dokumenty->Refresh(wezwanie.toInt());
    ASSERT_TRUE(dzien::nacisnij(dokumenty, QStringLiteral("sbZatwierdz")));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM DOKUMENTY_FINANSE WHERE ID = ?"), {wezwanie}),
              QStringLiteral("1"));

    // Step 4: the buyer pays the whole at the cash desk today, from the receivables list's "Rozlicz".
    kto.krok(handel::ksiegowy(), QStringLiteral("4. wpłata"));
    const finanse::Rejestr kasa = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("WD-KASA"))},
                                                    {QStringLiteral("edNazwa"), QStringLiteral("Kasa windykacji")},
                                                    {QStringLiteral("rgRodzaj"), 0},
                                                    {QStringLiteral("cbOkres_Raportow"), 0}});
    ASSERT_FALSE(kasa.raport.isEmpty());
    TxfmListaBazowa *rozrachunki = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Rozrachunki")});
    ASSERT_NE(rozrachunki, nullptr);
    rozrachunki->Refresh(rzr.toInt());
    kroki.krok(QStringLiteral("TfmRkbWybLst"), finanse::wybierz(kasa.raport))
        .krok(QStringLiteral("TfrFnnEdc"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
    kroki.przebieg(QStringLiteral("windykacja_wplata"),
                   [&] { dzien::nacisnij(rozrachunki, QStringLiteral("sbRozlicz")); });
    ASSERT_EQ(kwota(QStringLiteral("SELECT DO_ZAPLATY FROM V_ROZRACHUNKI WHERE ID = ?"), {rzr}),
              QStringLiteral("0.00"));

    // Step 5: the interest note for the late payment: the same 31 days, 10.19.
    kto.krok(handel::ksiegowy(), QStringLiteral("5. nota odsetkowa"));
    dokumenty = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Dokumenty")});
    ksiegowa::statutowe(kroki, knt);
    kroki.przebieg(QStringLiteral("windykacja_nota"), [&] { dzien::nacisnij(dokumenty, QStringLiteral("sbNota")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    const QString nota =
        finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_FINANSE WHERE FK_KNT = ?"), {knt});
    ASSERT_NE(nota, wezwanie) << "step 5";
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT K.KOD || ' | ' || P.ZWLOKA || ' | ' || CAST(P.KWOTA_WPLATY AS "
                                       "NUMERIC(18,2)) || ' | ' || CAST(P.KWOTA_ODSETKI AS NUMERIC(18,2)) FROM "
                                       "DOKUMENTY_FINANSE_POZYCJE P JOIN DOKUMENTY_FINANSE D ON D.ID = P.FK_DFN JOIN "
                                       "DOKUMENTY K ON K.ID = D.FK_DKM WHERE P.FK_DFN = ?"),
                        {nota}),
        QStringLiteral("NOT | 31 | 1000.00 | 10.19"));
    EXPECT_EQ(kwota(QStringLiteral("SELECT RD_KWOTA_ODSETKI FROM DOKUMENTY_FINANSE WHERE ID = ?"), {nota}),
              QStringLiteral("10.19"));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, Windykacja, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
