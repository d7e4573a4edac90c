// SPDX-License-Identifier: GPL-3.0-or-later
// A purchase invoice in euro on Monday 14 December 2026: the euro's average rates of Friday the
// 11th (4.2612) and of Monday the 14th (4.2799) entered in Finanse › Waluty obce; the invoice takes
// Friday's, the last business day before its day (the VAT rule), and its value in złoty follows it;
// choosing the euro price list makes the document one in euro. Run as the administrator, and with
// the rates the accountant's and the supplier, the price list and the invoice the salesperson's.
#include "FinanseDnia.h"
#include "SpacerFinansow.h"
#include "KsiegowaDnia.h"

#include "DzienPola.h"
#include "OknaOpis.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "RoleHandlu.h"
#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

const QDate kPiatek(2026, 12, 11), kPoniedzialek(2026, 12, 14);

class KursWaluty : public finanse::Spacer
{};

TEST_P(KursWaluty, FakturaWEuroPoKursieZOstatniegoDniaRoboczego)
{
    kto.krok(handel::sprzedawca(), QStringLiteral("dostawca"));
    const QString dostawca =
        finanse::kontrahent(w.kod(QStringLiteral("KW-DOSTAWCA")), QStringLiteral("Lieferant GmbH"));
    ASSERT_FALSE(dostawca.isEmpty());
    const QString euro = finanse::wiersz(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    // The two days unquoted, as before the tables came (the other run's quotations go).
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT WHERE FK_WLT = ? AND DATA IN (?, ?)"),
                               {euro, kPiatek, kPoniedzialek}));

    // Step 1: the two days' rates from the currency's page of rates.
    kto.krok(handel::ksiegowy(), QStringLiteral("1. kursy"));
    TxfmListaBazowa *waluty = dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Waluty obce")});
    ASSERT_NE(waluty, nullptr);
    waluty->Refresh(euro.toInt());
    ASSERT_EQ(QString::number(waluty->BiezaceId()), euro);
    dzien::Okna kroki;
    const struct
    {
        QDate dzien;
        double kurs;
        const char *tabela;
    } notowania[] = {{kPiatek, 4.2612, "240/A/NBP/2026"}, {kPoniedzialek, 4.2799, "241/A/NBP/2026"}};
    for (const auto &n : notowania)
        EXPECT_TRUE(ksiegowa::notowanie(euro, n.dzien, n.kurs, QLatin1String(n.tabela)));
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE FK_WLT = ? AND DATA IN (?, ?)"),
                              {euro, kPiatek, kPoniedzialek}),
              QStringLiteral("2"));

    // The euro price list, whose currency a purchase in euro takes.
    kto.krok(handel::sprzedawca(), QStringLiteral("cennik w euro"));
    const QString kodCennika = w.kod(QStringLiteral("KW-EUR"));
    TxfmListaBazowa *cenniki = dzien::otworz({QStringLiteral("SPRZEDAŻ"), QStringLiteral("Cenniki")});
    ASSERT_NE(cenniki, nullptr);
    kroki.krok(QStringLiteral("TfrCnnEdc"), [&](QWidget *o) {
        dzien::ustaw(o, {{QStringLiteral("edKod"), kodCennika}});
        dzien::wybierzPozycje(o, "cbFk_Wlt", euro);
        dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
    });
    kroki.przebieg(QStringLiteral("kurs_cennik"), [&] { dzien::nacisnij(cenniki, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    const QString cennik =
        finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = ? AND FK_WLT = ?"), {kodCennika, euro});
    ASSERT_FALSE(cennik.isEmpty());

    // Step 2: the purchase invoice of Monday in euro from Magazyn › Zakupy: its header takes
    // Friday's rate.
    kto.krok(handel::sprzedawca(), QStringLiteral("2. faktura w euro"));
    TxfmListaBazowa *zakupy = dzien::otworz({QStringLiteral("MAGAZYN"), QStringLiteral("Zakupy")});
    ASSERT_NE(zakupy, nullptr);
    ASSERT_NE(zakupy, waluty) << "Magazyn › Zakupy opened no list";
    const QString przed = finanse::wiersz(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    double kurs = 0;
    QDate zDnia;
    QString walutaDokumentu;
    QString zapisany;
    kroki
        .krok(QStringLiteral("TfmDkmLst"),
              finanse::wybierz(finanse::wiersz(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ'"))))
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  // The supplier's invoice of the same day: the rate follows its date.
                  dzien::ustaw(o,
                               {{QStringLiteral("dtData_Wystawienia"), kPoniedzialek},
                                {QStringLiteral("dtDokument_Data_Wystawienia"), kPoniedzialek}});
                  // The euro price list chosen: the document's currency follows it.
                  dzien::wybierzPozycje(o, "cbFk_Cnn_", cennik);
                  walutaDokumentu =
                      o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("ckWaluta"))->value().toString()
                      + QStringLiteral(" | ")
                      + o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("cbFk_Wlt"))->value().toString();
                  kurs = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwl_Kurs"))->value().toDouble();
                  zDnia = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
                  dzien::zdjecie(o, QStringLiteral("kurs_faktura_eur"));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(dostawca))
        // No goods are bought here: the product choice is left.
        .krok(QStringLiteral("TfmSmgPrLst"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btAnuluj")); })
        // The header as saved, read in the document's own transaction, before it is left.
        .krok(QStringLiteral("TfmPbfLst"), finanse::kursZapisany(zapisany, przed));
    // Leaving the new invoice's lines without any drops the invoice, asked first.
    komunikaty.expect(QStringLiteral("Czy na pewno anulować wszystkie zmiany?"), vyn::rtl::MessageAnswer::Yes);
    kroki.przebieg(QStringLiteral("kurs_faktura"), [&] { dzien::nacisnij(zakupy, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(walutaDokumentu, QString(QStringLiteral("true | ") + euro))
        << "step 2: the currency after the price list";
    EXPECT_DOUBLE_EQ(kurs, 4.2612) << "step 2: the rate shown";
    EXPECT_EQ(zDnia, kPiatek) << "step 2: the rate's day shown";
    EXPECT_EQ(zapisany, QStringLiteral("4.2612 | 2026-12-11 | 240/A/NBP/2026 | %1").arg(euro))
        << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// A purchase invoice in euro of 1 December 2026, for which no table quotes the euro (none before
// 30 November): its header is not saved at the rate 1 it proposes, the form says which rate is
// missing; a rate typed in the field is taken.
TEST_P(KursWaluty, BezKursuFormularzMowiKtoregoBrak)
{
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura bez kursu"));
    const QDate dzien(2026, 12, 1);
    const QString euro = finanse::wiersz(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE FK_WLT = ? AND DATA < ?"),
                              {euro, dzien}),
              QStringLiteral("0"));
    const QString cennik = finanse::wiersz(QStringLiteral("SELECT MIN(ID) FROM CENNIKI WHERE FK_WLT = ?"), {euro});
    TxfmListaBazowa *zakupy = dzien::otworz({QStringLiteral("MAGAZYN"), QStringLiteral("Zakupy")});
    ASSERT_NE(zakupy, nullptr);
    const QString przed = finanse::wiersz(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    QStringList poZapisie;
    bool otwarty = false;
    double wpisany = 0;
    dzien::Okna kroki;
    const auto anuluj = [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btAnuluj")); };
    kroki
        .krok(QStringLiteral("TfmDkmLst"),
              finanse::wybierz(finanse::wiersz(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ'"))))
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  // The supplier's invoice of the same day: the rate follows its date.
                  dzien::ustaw(o,
                               {{QStringLiteral("dtData_Wystawienia"), dzien},
                                {QStringLiteral("dtDokument_Data_Wystawienia"), dzien}});
                  dzien::wybierzPozycje(o, "cbFk_Cnn_", cennik);
                  komunikaty.clear();
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
                  poZapisie = komunikaty.texts();
                  // Leaving the new invoice's lines without any drops the invoice, asked first.
                  komunikaty.expect(QStringLiteral("Czy na pewno anulować wszystkie zmiany?"),
                                    vyn::rtl::MessageAnswer::Yes);
                  otwarty = o->isVisible();
                  dzien::zdjecie(o, QStringLiteral("kurs_brak"));
                  // The rate typed in: the header is saved at it.
                  dzien::ustaw(o, {{QStringLiteral("meKwl_Kurs"), 4.25}});
                  wpisany =
                      o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwl_Kurs"))->value().toDouble();
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmKntLst"), anuluj)
        .krok(QStringLiteral("TfmSmgPrLst"), anuluj)
        .krok(QStringLiteral("TfmPbfLst"), anuluj);
    kroki.przebieg(QStringLiteral("kurs_brak"), [&] { dzien::nacisnij(zakupy, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(poZapisie,
              QStringList{QStringLiteral("Brak kursu waluty EUR na dzień 30.11.2026: kursu nie ustalono. "
                                         "Proszę wprowadzić kurs w FINANSE -> Waluty obce albo wpisać go "
                                         "w polu Kurs.")});
    EXPECT_TRUE(otwarty) << "the header without a rate was saved";
    EXPECT_DOUBLE_EQ(wpisany, 4.25);
    EXPECT_EQ(dzien::nieznane(kroki), 0) << qPrintable(dzien::przebiegTekst(kroki));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID > ? AND KWL_KURS = 1 "
                                             "AND FK_WLT = ?"),
                              {przed, euro}),
              QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Jako, KursWaluty, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
