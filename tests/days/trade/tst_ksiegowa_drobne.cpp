// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's smaller steps without workarounds: a cash report, numbered on from the year's
// last, closed from its list, only read in its form until it is reopened there, which asks first and
// is recorded; the firm's account marked "Domyślny na wydruku faktur" stands on
// the printed invoice; the sales VAT register prints an intra-EU supply in euro with its figures in
// złoty, as the postings list has it; a payment reminder over a change of the statutory rate prints
// each rate with its days. Run as the administrator, and with each step its role's.
#include "FinanseDnia.h"
#include "HandelDnia.h"
#include "KsiegowaDnia.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

class KsiegowaDrobne : public dzien::Wykonania
{};

TEST_P(KsiegowaDrobne, ZamknietyRaportTylkoCzytanyDoOtwarcia)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    const QString historiaPrzed = finanse::ostatniaHistoria();
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa zamknięta"));
    const finanse::Rejestr kasa =
        finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("DR-ZAMK"))},
                          {QStringLiteral("edNazwa"), QStringLiteral("Kasa zamykana")},
                          {QStringLiteral("rgRodzaj"), 0},
                          {QStringLiteral("edSeria"), w.role ? QStringLiteral("KZR") : QStringLiteral("KZ")},
                          {QStringLiteral("cbOkres_Raportow"), 0}});
    ASSERT_FALSE(kasa.raport.isEmpty());
    // Numbered within the year over every register's reports from 1, without a gap: the first report
    // of a first start is "RKB 1/<year>/<series>".
    const QString rok = QString::number(finanse::dzis().year());
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("RKB %1/%2/%3")
                  .arg(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE EXTRACT(YEAR FROM "
                                                      "COALESCE(DATA_WYSTAWIENIA, DATA_ZAMKNIECIA)) = ?"),
                                       {rok}),
                       rok, w.role ? QStringLiteral("KZR") : QStringLiteral("KZ")));
    TxfmListaBazowa *lista = ksiegowa::raporty(kasa, kasa.raport);
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("btZamknijRaport")));
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("1"));

    const QString kod = finanse::wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport});
    const QString pytanie = QStringLiteral("Czy otworzyć ponownie zamknięty raport %1?").arg(kod);
    const QString zamkniety = finanse::wiersz(
        QStringLiteral("SELECT STATUS || ' | ' || DATA_ZAMKNIECIA FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport});

    // The closed report's form only reads: no field but "Zamknięty" takes a change, no "Zatwierdź";
    // unticking it asks, and "Nie" keeps it closed and ticked.
    kto.krok(handel::ksiegowy(), QStringLiteral("zamknięty raport w formularzu"));
    const auto edytowalne = [](QWidget *o) {
        QStringList pola;
        for (auto *e : o->findChildren<vyn::widgets::EditorWidget *>())
            if (e->isVisibleTo(o) && e->isEnabled())
                pola << e->objectName();
        if (auto *zapis = o->findChild<QAbstractButton *>(QStringLiteral("btZatwierdz"));
            zapis && zapis->isVisibleTo(o))
            pola << zapis->objectName();
        pola.sort();
        return pola;
    };
    const auto formularz = [&](const QString &nazwa, const std::function<void(QWidget *)> &krok) {
        lista = ksiegowa::raporty(kasa, kasa.raport);
        ASSERT_NE(lista, nullptr);
        dzien::Okna kroki;
        kroki.krok(QStringLiteral("TfrRkbEdc"), krok);
        kroki.przebieg(nazwa, [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
        EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    };
    komunikaty.clear();
    formularz(QStringLiteral("drobne_raport_zamkniety"), [&](QWidget *o) {
        EXPECT_EQ(edytowalne(o), QStringList{QStringLiteral("ckStatus")});
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        dzien::ustaw(o, {{QStringLiteral("ckStatus"), false}});
        EXPECT_TRUE(o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("ckStatus"))->value().toBool());
        EXPECT_EQ(edytowalne(o), QStringList{QStringLiteral("ckStatus")});
        dzien::nacisnij(o, QStringLiteral("btAnuluj"));
    });
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS || ' | ' || DATA_ZAMKNIECIA FROM RAPORTY_KB WHERE ID = ?"),
                              {kasa.raport}),
              zamkniety);

    // "Tak" reopens it at once with its history row; its closing date then changed, and the report
    // closed again by its status and saved.
    kto.krok(handel::ksiegowy(), QStringLiteral("raport otwarty ponownie"));
    komunikaty.clear();
    const QDate jutro = finanse::dzis().addDays(1);
    formularz(QStringLiteral("drobne_raport_otwarty"), [&](QWidget *o) {
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        dzien::ustaw(o, {{QStringLiteral("ckStatus"), false}});
        EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
                  QStringLiteral("0"));
        EXPECT_TRUE(edytowalne(o).contains(QStringLiteral("dtData_Zamkniecia")))
            << qPrintable(edytowalne(o).join(u' '));
        EXPECT_TRUE(edytowalne(o).contains(QStringLiteral("btZatwierdz")));
        dzien::wypelnij(o, {{QStringLiteral("dtData_Zamkniecia"), jutro}, {QStringLiteral("ckStatus"), true}});
        EXPECT_FALSE(o->isVisible()) << "the report was not saved";
    });
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS || ' | ' || DATA_ZAMKNIECIA FROM RAPORTY_KB WHERE ID = ?"),
                              {kasa.raport}),
              QStringLiteral("1 | ") + jutro.toString(Qt::ISODate));
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT LIST(OPIS, ' / ') FROM (SELECT OPIS FROM HISTORIA WHERE ID_REKORDU "
                                       "= ? AND MI = ? AND OPIS > '' AND KOD_REKORDU = ? ORDER BY ID)"),
                        {kasa.raport, IDX("MI_RKB"), kod}),
        QStringLiteral("Zamknięcie raportu / Otwarcie raportu / Zamknięcie raportu"));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// The firm's bank account for invoices, entered in FINANSE › Rejestry K/B with "Domyślny na wydruku
// faktur" ticked, and a sales invoice printed from Sprzedaż › Dokumenty: the print names the bank
// and the account. Both runs enter the same account, so the print reads alike whichever it takes.
TEST_P(KsiegowaDrobne, KontoDomyslneNaWydrukuFaktury)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    const QString historiaPrzed = finanse::ostatniaHistoria();
    const QString numer = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    const QString nazwaBanku = QStringLiteral("Bank Spółdzielczy w Kórniku");
    kto.krok(handel::ksiegowy(), QStringLiteral("konto do faktur"));
    const QString bank = finanse::bank(w.kod(QStringLiteral("DR-BSK")), nazwaBanku);
    ASSERT_FALSE(bank.isEmpty());
    const finanse::Rejestr konto = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("DR-FAKTURY"))},
                                                     {QStringLiteral("edNazwa"), QStringLiteral("Rachunek do faktur")},
                                                     {QStringLiteral("rgRodzaj"), 1},
                                                     {QStringLiteral("edNr_Rachunku"), numer},
                                                     {QStringLiteral("edSeria"), QStringLiteral("BF")},
                                                     {QStringLiteral("cbOkres_Raportow"), 2},
                                                     {QStringLiteral("ckWydruk"), true}},
                                                    bank);
    ASSERT_FALSE(konto.id.isEmpty());
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT WYDRUK FROM RACHUNKI_BANKOWE WHERE ID = ?"), {konto.id}),
              QStringLiteral("1"));

    kto.krok(handel::sprzedawca(), QStringLiteral("faktura z kontem"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("DR-NABYWCA")), QStringLiteral("Nabywca przelewem sp. z o.o."));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = ksiegowa::towarNaStanie(knt, w.kod(QStringLiteral("DR-KOMODA")), QStringLiteral("Komoda"),
                                                  400, QStringLiteral("drobne_pz"));
    ASSERT_FALSE(towar.isEmpty());
    const QString fa = handel::faktura(knt, {{towar, 1, 400}}, QStringLiteral("drobne_faktura"));
    ASSERT_FALSE(fa.isEmpty());
    const QString pdf = ksiegowa::drukFaktury(fa, QStringLiteral("drobne_faktura_wydruk"));
    for (const QString &tekst :
         QStringList{QStringLiteral("Bank: ") + nazwaBanku, QStringLiteral("Nr konta: ") + numer})
        EXPECT_TRUE(pdf.contains(tekst)) << qPrintable(tekst) << '\n' << qPrintable(pdf);
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// An intra-EU supply (WDT) of 500.00 EUR at 4.5000 PLN of the day before, posted and printed in the
// sales VAT register: the register's "Wartość" is the document's value in złoty beside its złoty
// net and VAT, the figures the postings list shows for it, never the euro amount. Its line takes the
// kind's 0 % though the buyer is domestic by status and the product carries 23 %; its approval proposes
// the buyer's transfer, and the register names him by his VAT number behind its country code.
TEST_P(KsiegowaDrobne, WdtWEuroWRejestrzeSprzedazyWZlotych)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    const QString historiaPrzed = finanse::ostatniaHistoria();
    const QString euro = finanse::wiersz(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    const QDate wczoraj = finanse::dzis().addDays(-1);
    // The day's quotation as the table gave it (the other run's goes).
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT WHERE FK_WLT = ? AND DATA = ?"), {euro, wczoraj}));
    kto.krok(handel::ksiegowy(), QStringLiteral("kurs euro"));
    ASSERT_TRUE(ksiegowa::notowanie(euro, wczoraj, 4.5, QStringLiteral("254/A/NBP/2026")));

    kto.krok(handel::sprzedawca(), QStringLiteral("dostawa wewnątrzwspólnotowa"));
    const QString knt = finanse::kontrahent(w.kod(QStringLiteral("DR-UE")), QStringLiteral("Möbelhaus Berlin GmbH"));
    ASSERT_FALSE(knt.isEmpty());
    // The buyer's German VAT number and his agreed transfer in 14 days; his country status left domestic.
    const QString nip = w.nip(QStringLiteral("811907981"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET NIP_KRAJ = 'DE', NIP = ?, TERMIN_ZAPLATY = 14, "
                                              "FK_SZP = (SELECT ID FROM SPOSOB_ZAPLATY WHERE KOD = 'PRZELEW') WHERE "
                                              "ID = ?"),
                               {nip, knt}));
    const QString towar = ksiegowa::towarNaStanie(knt, w.kod(QStringLiteral("DR-STOL")), QStringLiteral("Stół dębowy"),
                                                  2000, QStringLiteral("drobne_wdt_pz"));
    ASSERT_FALSE(towar.isEmpty());
    const QString cennik = finanse::wiersz(QStringLiteral("SELECT MIN(ID) FROM CENNIKI WHERE FK_WLT = ?"), {euro});
    ASSERT_FALSE(cennik.isEmpty());
    ASSERT_TRUE(handel::cena(towar, cennik, 500));
    handel::Naglowek naglowek;
    naglowek.rodzaj = QStringLiteral("WDT");
    naglowek.krok = [&](QWidget *o) { dzien::wybierzPozycje(o, "cbFk_Cnn_", cennik); };
    double wplata = -1;
    const QString wdt = handel::faktura(
        knt, {{towar, 1, 500}}, QStringLiteral("drobne_wdt"),
        [&](QWidget *o) {
            wplata = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meZaliczka"))->value().toDouble();
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        },
        naglowek);
    ASSERT_FALSE(wdt.isEmpty());
    // Approved as proposed: the buyer's transfer in 14 days, nothing paid at once.
    EXPECT_DOUBLE_EQ(wplata, 0.0);
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT S.KOD || ' | ' || DATEDIFF(DAY FROM E.DATA_WYSTAWIENIA TO "
                                             "E.TERMIN_ZAPLATY) || ' | ' || CAST(E.ZALICZKA AS NUMERIC(18,2)) FROM "
                                             "DOKUMENTY_EWIDENCJA E JOIN SPOSOB_ZAPLATY S ON S.ID = E.FK_SZP WHERE "
                                             "E.ID = ?"),
                              {wdt}),
              QStringLiteral("PRZELEW | 14 | 0.00"));
    const QString numer = finanse::wiersz(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wdt});
    const QString wartosc = finanse::kwota(
        QStringLiteral("SELECT RD_WARTOSC_WALUTA_SYSTEMOWA FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wdt});
    const QString wWalucie =
        finanse::kwota(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wdt});
    ASSERT_NE(wartosc, wWalucie) << "the document is not in euro";
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT S.KOD || ' | ' || CAST(D.WARTOSC_VAT AS NUMERIC(18,2)) FROM "
                                                 "DOKUMENTY_VAT D JOIN STAWKI_VAT S ON S.ID = D.FK_SVT WHERE "
                                                 "D.FK_DEW = ? AND D.REJESTR = 1"),
                                  {wdt}),
              QStringList{QStringLiteral("0% | 0.00")});

    kto.krok(handel::ksiegowy(), QStringLiteral("rejestr sprzedaży"));
    const QString tekst = ksiegowa::drukRejestru(QStringLiteral("drobne_wdt_rejestr"), true);
    // The postings list's figures of the document, each as the print writes an amount.
    const QStringList lista = finanse::wiersz(QStringLiteral("SELECT CAST(WARTOSC_NETTO_PLN AS NUMERIC(18,2)) || ' | "
                                                             "' || CAST(KWOTA_VAT AS NUMERIC(18,2)) FROM "
                                                             "V_KSIEGOWANIE_VAT P JOIN KSIEGOWANIE_VAT K ON K.ID = "
                                                             "P.ID WHERE K.FK_DEW = ?"),
                                              {wdt})
                                  .split(QStringLiteral(" | "));
    ASSERT_EQ(lista.size(), 2);
    const auto druk = [](QString kwota) { return kwota.replace(u'.', u','); };
    const QStringList linie = tekst.split(u'\n');
    const auto wiersz = std::find_if(linie.begin(), linie.end(), [&](const QString &l) { return l.contains(numer); });
    ASSERT_NE(wiersz, linie.end()) << qPrintable(tekst);
    EXPECT_EQ(lista[1], QStringLiteral("0.00"));
    for (const QString &kwota : {wartosc, lista[0], lista[1]})
        EXPECT_TRUE(wiersz->contains(druk(kwota))) << qPrintable(kwota) << '\n' << qPrintable(*wiersz);
    EXPECT_FALSE(wiersz->contains(druk(wWalucie))) << "the euro amount among złoty\n" << qPrintable(*wiersz);
    EXPECT_TRUE(wiersz->contains(QStringLiteral("DE") + nip)) << qPrintable(*wiersz);
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// A receivable 60 days overdue across a change of the statutory rate, 10.75 % then 11.25 % for its
// last 21 days: the payment reminder's print names both rates, each with its days.
TEST_P(KsiegowaDrobne, WezwaniePodajeKazdaStopeZDniami)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Wydruk wydruk;
    // The statutory rates as this walk enters them (the other walks' go).
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE")));
    dzien::Kroki kto(w.role);
    const QString historiaPrzed = finanse::ostatniaHistoria();
    const QDate dzis = finanse::dzis(), termin = dzis.addDays(-60), zmiana = dzis.addDays(-20);
    kto.krok(handel::sprzedawca(), QStringLiteral("dłużnik"));
    const QString knt = finanse::kontrahent(w.kod(QStringLiteral("DR-DLUZNIK")), QStringLiteral("Dłużnik dwóch stóp"));
    ASSERT_FALSE(knt.isEmpty());
    kto.krok(handel::ksiegowy(), QStringLiteral("należność i stopy"));
    ASSERT_FALSE(finanse::rozrachunek(knt,
                                      {{QStringLiteral("edDew_Kod"), w.kod(QStringLiteral("FV/DR/1"))},
                                       {QStringLiteral("dtDew_Data_Wystawienia"), termin.addDays(-14)},
                                       {QStringLiteral("meWartosc"), 2000.0},
                                       {QStringLiteral("dtDew_Termin_Zaplaty"), termin}})
                     .isEmpty());
    TxfmListaBazowa *odsetki = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Odsetki ustawowe")});
    ASSERT_NE(odsetki, nullptr);
    dzien::Okna kroki;
    const struct
    {
        QDate od, do_;
        double stawka;
    } stopy[] = {{QDate(termin.year(), 1, 1), zmiana.addDays(-1), 10.75}, {zmiana, QDate(dzis.year(), 12, 31), 11.25}};
    for (const auto &s : stopy) {
        kroki.krok(QStringLiteral("TfrOusEdc"), [&](QWidget *o) {
            dzien::ustaw(o, {{QStringLiteral("dtData_Do"), s.do_}});
            dzien::wypelnij(o, {{QStringLiteral("dtData_Od"), s.od}, {QStringLiteral("meStawka"), s.stawka}});
        });
        kroki.przebieg(QStringLiteral("drobne_stopa"), [&] { dzien::nacisnij(odsetki, QStringLiteral("sbDodaj")); });
    }
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE")), QStringLiteral("2"))
        << qPrintable(kroki.okna().join(u'\n'));

    kto.krok(handel::ksiegowy(), QStringLiteral("wezwanie i wydruk"));
    TxfmListaBazowa *dokumenty = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Dokumenty")});
    ASSERT_NE(dokumenty, nullptr);
    ksiegowa::statutowe(kroki, knt);
    kroki.przebieg(QStringLiteral("drobne_wezwanie"), [&] { dzien::nacisnij(dokumenty, QStringLiteral("sbDodaj")); });
    const QString wezwanie =
        finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_FINANSE WHERE FK_KNT = ?"), {knt});
    ASSERT_FALSE(wezwanie.isEmpty()) << qPrintable(kroki.okna().join(u'\n'));
    dokumenty->Refresh(wezwanie.toInt());
    kroki.krok(QStringLiteral("TfrDfnPrn"), [](QWidget *o) {
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDrukuj")));
        dzien::nacisnij(o, QStringLiteral("sbZamknij"));
    });
    kroki.przebieg(QStringLiteral("drobne_wezwanie_wydruk"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(dokumenty, QStringLiteral("sbDrukuj"))); });
    const QString tekst = wydruk.tekst(QStringLiteral("drobne_wezwanie_wydruk"));
    // Each rate with its days (the cell wraps between them), and the interest they make: 2000.00 ×
    // (10.75 % × 39 + 11.25 % × 21) / 365.
    const QStringList oczekiwane{QStringLiteral("10,75% × %1 dni;").arg(termin.addDays(1).daysTo(zmiana)),
                                 QStringLiteral("11,25% × %1 dni").arg(zmiana.daysTo(dzis) + 1)};
    for (const QString &stopa : oczekiwane)
        EXPECT_TRUE(tekst.contains(stopa)) << qPrintable(stopa) << '\n' << qPrintable(tekst);
    EXPECT_EQ(finanse::kwota(QStringLiteral("SELECT KWOTA_ODSETKI FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = ?"),
                             {wezwanie}),
              QStringLiteral("35.92"));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, KsiegowaDrobne, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
