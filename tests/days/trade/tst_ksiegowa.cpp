// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's day without workarounds: a sales invoice to a buyer who pays within 14 days,
// approved with that term kept and no payment taken at once, the transfer offered beside cash from
// the first start; a payout above the cash on hand asked about before it is saved, refused by
// "Nie" with nothing written and saved below zero only on "Tak"; a rate typed for a purchase in
// euro that the document takes at once. Run as the administrator, and with each step its role's.
#include "FinanseDnia.h"

#include "DzienPola.h"
#include "HandelDnia.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using finanse::dzis;

class Ksiegowa : public dzien::Wykonania
{};

// What the approval dialog proposed, as its fields show it.
struct Propozycja
{
    QStringList sposoby;
    QDate termin;
    QString dni;
    double wplata = -1;
};

TEST_P(Ksiegowa, FakturaZatwierdzonaZTerminemKontrahenta)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::Kroki kto(w.role);
    kto.krok(handel::sprzedawca(), QStringLiteral("nabywca z terminem"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("KS-NABYWCA")), QStringLiteral("Nabywca z terminem sp. j."));
    ASSERT_FALSE(knt.isEmpty());
    // The buyer's agreed 14 days; his payment method left to the program's default.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET TERMIN_ZAPLATY = 14 WHERE ID = ?"), {knt}));
    const QString towar = handel::towar(w.kod(QStringLiteral("KS-SZAFA")), QStringLiteral("Szafa dębowa"), 1);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 1000));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 1, 600}}, QStringLiteral("ksiegowa_pz")).isEmpty());

    // The invoice approved as the dialog proposes it.
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura z terminem"));
    Propozycja p;
    const QString fa =
        handel::faktura(knt, {{towar, 1, 1000}}, QStringLiteral("ksiegowa_faktura"), [&](QWidget *o) {
            p.sposoby = dzien::pozycje(o, "cbFk_Szp");
            p.termin = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtTermin_Zaplaty"))->value().toDate();
            p.dni = o->findChild<QLabel *>(QStringLiteral("lclTermin_Zaplaty"))->text();
            p.wplata = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meZaliczka"))->value().toDouble();
            dzien::zdjecie(o, QStringLiteral("ksiegowa_zatwierdzenie"));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        });
    ASSERT_FALSE(fa.isEmpty());
    EXPECT_TRUE(p.sposoby.contains(QStringLiteral("GOTÓWKA")) && p.sposoby.contains(QStringLiteral("PRZELEW")))
        << qPrintable(p.sposoby.join(u'|'));
    const QDate wystawienia =
        QDate::fromString(finanse::wiersz(QStringLiteral("SELECT DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA WHERE "
                                                         "ID = ?"),
                                          {fa}),
                          Qt::ISODate);
    ASSERT_TRUE(wystawienia.isValid());
    EXPECT_EQ(p.termin, wystawienia.addDays(14)) << "the dialog's due date";
    EXPECT_EQ(p.dni, QStringLiteral("(14 dni)"));
    EXPECT_DOUBLE_EQ(p.wplata, 0.0) << "a payment due in 14 days is not taken at once";
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT E.STATUS || ' | ' || E.TERMIN_ZAPLATY || ' | ' || "
                                             "CAST(E.ZALICZKA AS NUMERIC(18,2)) || ' | ' || R.DEW_TERMIN_ZAPLATY FROM "
                                             "DOKUMENTY_EWIDENCJA E JOIN ROZRACHUNKI R ON R.FK_DEW_ = E.ID WHERE "
                                             "E.ID = ?"),
                              {fa}),
              QStringLiteral("2 | %1 | 0.00 | %1").arg(wystawienia.addDays(14).toString(Qt::ISODate)));
    // The transfer of the first start: 14 days.
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT NAZWA || ' | ' || TERMIN_ZAPLATY FROM SPOSOB_ZAPLATY WHERE "
                                             "KOD = 'PRZELEW'")),
              QStringLiteral("Przelew | 14"));
    EXPECT_EQ(log.bledy(), QStringList());
}

TEST_P(Ksiegowa, WyplataPonadStanKasyOdmowionaPrzezNie)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::Kroki kto(w.role);
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa"));
    const finanse::Rejestr kasa = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("KS-KASA"))},
                                                    {QStringLiteral("edNazwa"), QStringLiteral("Kasa podręczna")},
                                                    {QStringLiteral("rgRodzaj"), 0},
                                                    {QStringLiteral("meSaldo_Bo"), 100.0},
                                                    {QStringLiteral("edSeria"), w.role ? QStringLiteral("KSR")
                                                                                       : QStringLiteral("KS")},
                                                    {QStringLiteral("cbOkres_Raportow"), 0}});
    ASSERT_FALSE(kasa.raport.isEmpty());
    const QString kod = finanse::wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport});

    kto.krok(handel::ksiegowy(), QStringLiteral("wypłata ponad stan"));
    TxfmListaBazowa *lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    const auto operacji = [&] {
        return finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_RKB = ?"), {kasa.raport});
    };
    bool zapisana = false;
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrFnnEdc"), [&](QWidget *o) {
        dzien::wypelnij(
            o, {{QStringLiteral("meKwota"), 500.0}, {QStringLiteral("edNumer_Obcy"), QStringLiteral("Zaliczka")}});
        zapisana = !o->isVisible();
    });
    // "Nie": the question comes before the save, and nothing is written.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    kroki.przebieg(QStringLiteral("ksiegowa_kw_nie"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_TRUE(zapisana);
    ASSERT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
    const vyn::rtl::MessageRequest &pytanie = komunikaty.messages().front();
    EXPECT_TRUE(pytanie.text.startsWith(QStringLiteral("Saldo dla raportu %1 jest ujemne!  (-400").arg(kod)))
        << qPrintable(pytanie.text);
    EXPECT_TRUE(pytanie.text.endsWith(QStringLiteral("PLN) Czy mimo to zapisać wypłatę?"))) << qPrintable(pytanie.text);
    EXPECT_EQ(pytanie.buttons, vyn::rtl::MessageButtons::YesNo);
    EXPECT_EQ(pytanie.defaultAnswer, vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(operacji(), QStringLiteral("0")) << "the refused payout was saved";
    EXPECT_EQ(finanse::kwota(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("100.00"));

    // "Tak": saved below zero, asked once and told nothing more.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    kroki.przebieg(QStringLiteral("ksiegowa_kw_tak"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(operacji(), QStringLiteral("1"));
    EXPECT_EQ(finanse::kwota(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("-400.00"));
    EXPECT_EQ(log.bledy(), QStringList());
}

// The buyer of goods in euro who also enters the rates of the currencies: the finance dictionaries'
// right, "Finanse i rejestry kasowo-bankowe".
const dzien::Rola &zakupyWWalucie()
{
    static const dzien::Rola rola{QStringLiteral("zakupy w walucie"), QStringLiteral("D-ZAKUPY-WAL"),
                                  handel::sprzedawca().prawa + QStringList{QStringLiteral("UPR_FNN_EWD")}};
    return rola;
}

// A purchase invoice in euro of Wednesday 9 December 2026, no rate quoted up to the Tuesday before
// (the other walks quote none before the 11th): "Wprowadź kurs" proposes that Tuesday, and the rate
// typed there is the document's at once.
TEST_P(Ksiegowa, KursWpisanyJestKursemDokumentu)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::Kroki kto(w.role);
    const QDate sroda(2026, 12, 9), wtorek(2026, 12, 8);
    const QString euro = finanse::wiersz(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT WHERE FK_WLT = ? AND DATA IN (?, ?)"),
                               {euro, wtorek, sroda}));
    const QString cennik = finanse::wiersz(QStringLiteral("SELECT MIN(ID) FROM CENNIKI WHERE FK_WLT = ?"), {euro});
    ASSERT_FALSE(cennik.isEmpty());
    kto.krok(zakupyWWalucie(), QStringLiteral("faktura w euro z kursem wpisanym"));
    TxfmListaBazowa *zakupy = dzien::otworzListe({QStringLiteral("MAGAZYN"), QStringLiteral("Zakupy")});
    ASSERT_NE(zakupy, nullptr);
    const QString przed = finanse::wiersz(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    QDate proponowany, zDnia;
    double kurs = 0;
    QString zapisany;
    const auto anuluj = [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btAnuluj")); };
    dzien::Okna kroki;
    kroki
        .krok(QStringLiteral("TfmDkmLst"),
              finanse::wybierz(finanse::wiersz(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ'"))))
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  dzien::ustaw(o, {{QStringLiteral("dtData_Wystawienia"), sroda}});
                  dzien::wybierzPozycje(o, "cbFk_Cnn_", cennik);
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btKurs")));
                  kurs = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwl_Kurs"))->value().toDouble();
                  zDnia = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
                  dzien::zdjecie(o, QStringLiteral("ksiegowa_kurs_wpisany"));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfrKwlEdc"),
              [&](QWidget *o) {
                  proponowany =
                      o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtData"))->value().toDate();
                  dzien::wypelnij(o, {{QStringLiteral("meKurs"), 4.3125},
                                      {QStringLiteral("edNumer_Tabeli"), QStringLiteral("236/A/NBP/2026")}});
                  EXPECT_FALSE(o->isVisible()) << "the rate was not saved";
              })
        .krok(QStringLiteral("TfmKntLst"), anuluj)
        .krok(QStringLiteral("TfmSmgPrLst"), anuluj)
        // The header as saved, read in the document's own transaction, before it is left.
        .krok(QStringLiteral("TfmPbfLst"), finanse::kursZapisany(zapisany, przed));
    kroki.przebieg(QStringLiteral("ksiegowa_kurs"), [&] { dzien::nacisnij(zakupy, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(proponowany, wtorek) << "the rate form's day";
    EXPECT_DOUBLE_EQ(kurs, 4.3125) << "the header's rate after the rate was entered";
    EXPECT_EQ(zDnia, wtorek) << "the header's rate day";
    EXPECT_EQ(zapisany, QStringLiteral("4.3125 | 2026-12-08 | 236/A/NBP/2026 | %1").arg(euro))
        << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT CAST(KURS AS NUMERIC(18,4)) FROM KURSY_WALUT WHERE FK_WLT = ? "
                                             "AND DATA = ?"),
                              {euro, wtorek}),
              QStringLiteral("4.3125"));
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, Ksiegowa, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
