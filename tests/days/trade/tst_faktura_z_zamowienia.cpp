// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice of a customer order from the orders list's "Dokument ▾ ▸ Dokument sprzedaży", as the
// salesperson (the draft's deletion as the administrator): an order without reservations says in
// Polish why none can be made; once reserved, the invoice opens in its header form and then in its
// lines as a draft the user completes (a line added before the first save) and keeps or approves.
// A draft deleted from Sprzedaż › Dokumenty gives the order its reservation back; the one approved
// prints its line as it is valued: 40 × 19,99 less 5 % = 40 × 18,99 = 759,60 net (not 759,62 of
// the unrounded 18,9905), with its discount shown.
#include "Dzien.h"

#include "DzienPola.h"
#include "FinanseDnia.h"
#include "HandelDnia.h"
#include "OknaOpis.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace faktura_z_zamowienia {

QString jeden(const QString &sql, const QVariantList &parametry = {})
{
    return dzien::zBazy(sql, parametry);
}

// The reserved quantity of the document's lines, one figure a line.
QString zarezerwowane(const QString &dokument)
{
    return jeden(QStringLiteral("SELECT LIST(CAST(R AS INTEGER), ',') FROM (SELECT COALESCE((SELECT SUM(Z.RZW_ILOSC) "
                                "FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = P.ID), 0) AS R FROM DOKUMENTY_POZYCJE P "
                                "WHERE P.FK_DEW = ? ORDER BY P.ID)"),
                 {dokument});
}

// "Dokument sprzedaży" of the order: the kind FA chosen, the header saved as the order preset it,
// its lines answered by the step given. The new invoice's key, empty when none was made.
QString fakturaZZamowienia(TxfmListaBazowa *zamowienia, const QString &nabywca, const QString &nazwa,
                           const dzien::Okna::Krok &pozycje, dzien::Okna &okna)
{
    const QString przed = jeden(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    const QString fa = jeden(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'FA'"));
    okna.krok(QStringLiteral("TfmDkmLst"), finanse::wybierz(fa))
        .krok(QStringLiteral("TfrDewEdc"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfmRbfLst"), pozycje);
    okna.przebieg(nazwa, [&] { EXPECT_TRUE(dzien::wybierz(zamowienia, QStringLiteral("miDokument_Sprzedazy"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    return jeden(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ? AND FK_KNT = ? AND ID > ?"),
                 {fa, nabywca, przed});
}

TEST(FakturaZZamowienia, ZRezerwacjiJakoBrudnopisUsunietaOddajeRezerwacjeZatwierdzonaDrukujeRabat)
{
    dzien::okno();
    const finanse::Stol stol;
    dzien::Log log;
    dzien::Okna okna;
    // The salesperson's walk, from the buyer he adds (a contractor he cares for) on.
    dzien::Kroki kto(true);
    ASSERT_TRUE(kto.krok(handel::sprzedawca(), QStringLiteral("kartoteki, zamówienie i faktura")));

    // The buyer, the goods (at 23 %) and 100 of them received.
    const QString nabywca = finanse::kontrahent(QStringLiteral("NABYWCA-FZZ"), QStringLiteral("Sklep Modrzew"));
    const QString dostawca = finanse::kontrahent(QStringLiteral("DOSTAWCA-FZZ"), QStringLiteral("Tartak Jawor"));
    const QString deska = handel::towar(QStringLiteral("DESKA-FZZ"), QStringLiteral("Deska modrzewiowa"), 1);
    const QString listwa = handel::towar(QStringLiteral("LISTWA-FZZ"), QStringLiteral("Listwa modrzewiowa"), 1);
    ASSERT_FALSE(nabywca.isEmpty() || dostawca.isEmpty() || deska.isEmpty() || listwa.isEmpty());
    ASSERT_FALSE(handel::przyjecie(dostawca, {{deska, 100, 10}, {listwa, 50, 2}}, QStringLiteral("fzz_pz")).isEmpty());

    // 1. The order from Zamówienia › Od odbiorców › Dodaj: 40 at 19,99 less 5 %, approved.
    TxfmListaBazowa *zamowienia = dzien::otworz({QStringLiteral("Zamówienia"), QStringLiteral("Od odbiorców")});
    ASSERT_NE(zamowienia, nullptr);
    okna.krok(QStringLiteral("TfrDewEdc"),
              [](QWidget *o) {
                  dzien::przyciskPola(o, "edFk_Knt");
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(nabywca))
        .krok(QStringLiteral("TfmSmgWdLst"), handel::zeStanow({deska}))
        .krok(QStringLiteral("TfrDpzEdc"),
              [](QWidget *o) {
                  dzien::wypelnij(o,
                                  {{QStringLiteral("meCena_Sprzedazy"), 19.99},
                                   {QStringLiteral("meRabat"), 5},
                                   {QStringLiteral("meIlosc_Jm"), 40}});
                  EXPECT_FALSE(o->isVisible()) << "the order's line was not saved";
              })
        .krok(QStringLiteral("TfmDpzZoLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); });
    const QString przedZamowieniem = jeden(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    okna.przebieg(QStringLiteral("fzz_zamowienie"), [&] { dzien::nacisnij(zamowienia, QStringLiteral("sbDodaj")); });
    const QString zo = jeden(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                            "E.FK_DKM WHERE D.KOD = 'ZO' AND E.FK_KNT = ? AND E.ID > ?"),
                             {nabywca, przedZamowieniem});
    ASSERT_FALSE(zo.isEmpty()) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT E.STATUS, CAST(P.ILOSC AS INTEGER), CAST(P.CENA_WALUTA AS "
                                             "NUMERIC(18,2)), CAST(P.RABAT AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE P "
                                             "JOIN DOKUMENTY_EWIDENCJA E ON E.ID = P.FK_DEW WHERE P.FK_DEW = ?"),
                              {zo}),
              QStringLiteral("2 | 40 | 19.99 | -5.00"));
    zamowienia->Refresh(zo.toInt());
    ASSERT_EQ(zamowienia->BiezaceId(), zo.toInt());

    // 2. Without a reservation the order says why, in Polish and without a code, and opens nothing.
    dzien::komunikaty().clear();
    okna.przebieg(QStringLiteral("fzz_bez_rezerwacji"),
                  [&] { EXPECT_TRUE(dzien::wybierz(zamowienia, QStringLiteral("miDokument_Sprzedazy"))); });
    EXPECT_EQ(okna.okna(), QStringList());
    EXPECT_EQ(dzien::komunikaty().texts(),
              QStringList{QStringLiteral("Zamówienie nie ma zarezerwowanego asortymentu, więc nie można wystawić z "
                                         "niego dokumentu. Zarezerwuj asortyment (Rezerwacje ▸ Zarezerwuj brakujące "
                                         "ilości asortymentu) i wystaw dokument ponownie.")});
    EXPECT_EQ(jeden(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID > ?"), {przedZamowieniem}),
              QStringLiteral("1"));

    // 3. Reserved; its invoice opens as a draft the user keeps: the order's reservation is on it, and
    // a line the order did not have is added before the first save (a moulding, 3 at its price).
    okna.przebieg(QStringLiteral("fzz_rezerwacja"),
                  [&] { EXPECT_TRUE(dzien::wybierz(zamowienia, QStringLiteral("miZarezerwuj"))); });
    ASSERT_EQ(zarezerwowane(zo), QStringLiteral("40"));
    QList<dzien::Wiersz> linie, poDodaniu;
    bool dodawanie = false;
    okna.krok(QStringLiteral("TfmSmgWdLst"), handel::zeStanow({listwa}))
        .krok(QStringLiteral("TfrRbfEdc"), [](QWidget *o) {
            dzien::wypelnij(o, {{QStringLiteral("meCena_Sprzedazy"), 4.5}, {QStringLiteral("meIlosc_Jm"), 3}});
            EXPECT_FALSE(o->isVisible()) << "the added line was not saved";
        });
    const QString szkic = fakturaZZamowienia(
        zamowienia, nabywca, QStringLiteral("fzz_szkic"),
        [&](QWidget *o) {
            linie = dzien::wiersze(dzien::ramka(o));
            auto *dodaj = o->findChild<QWidget *>(QStringLiteral("sbDodaj"));
            dodawanie = dodaj && dodaj->isVisibleTo(o) && dodaj->isEnabled();
            if (dodawanie) {
                EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDodaj")));
            }
            poDodaniu = dzien::wiersze(dzien::ramka(o));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btSecond")));
        },
        okna);
    ASSERT_FALSE(szkic.isEmpty()) << qPrintable(dzien::przebiegTekst(okna));
    ASSERT_EQ(linie.size(), 1);
    EXPECT_EQ(linie.front().value(QStringLiteral("Ilość")), QStringLiteral("40"));
    EXPECT_TRUE(dodawanie) << "the invoice's lines offer no Dodaj";
    EXPECT_EQ(poDodaniu.size(), 2);
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT PRD_KOD || '|' || CAST(ILOSC AS INTEGER) || '|' || "
                                                 "CAST(CENA_WALUTA AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE "
                                                 "FK_DEW = ? ORDER BY ID"),
                                  {szkic}),
              (QStringList{QStringLiteral("DESKA-FZZ|40|19.99"), QStringLiteral("LISTWA-FZZ|3|4.50")}));
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {szkic}),
              QStringLiteral("1"));
    // The order's reservation stays with its line; the added line reserves nothing of the order.
    EXPECT_EQ(zarezerwowane(szkic), QStringLiteral("40,0"));
    EXPECT_EQ(zarezerwowane(zo), QStringLiteral("0"));

    // 4. The draft deleted from Sprzedaż › Dokumenty (by the administrator: the salesperson's role
    // deletes no sale document): the order holds its reservation again.
    ASSERT_TRUE(kto.krok(dzien::administrator(), QStringLiteral("usunięcie szkicu")));
    TxfmListaBazowa *sprzedaz = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    ASSERT_NE(sprzedaz, nullptr);
    sprzedaz->Refresh(szkic.toInt());
    ASSERT_EQ(sprzedaz->BiezaceId(), szkic.toInt());
    dzien::komunikaty().clear();
    dzien::komunikaty().answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_TRUE(dzien::nacisnij(sprzedaz, QStringLiteral("sbUsun")));
    EXPECT_EQ(jeden(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {szkic}),
              QStringLiteral("0"));
    EXPECT_EQ(zarezerwowane(zo), QStringLiteral("40"));

    // 5. The invoice again, approved from its lines and printed.
    ASSERT_TRUE(kto.krok(handel::sprzedawca(), QStringLiteral("faktura")));
    zamowienia = dzien::otworz({QStringLiteral("Zamówienia"), QStringLiteral("Od odbiorców")});
    ASSERT_NE(zamowienia, nullptr);
    zamowienia->Refresh(zo.toInt());
    ASSERT_EQ(zamowienia->BiezaceId(), zo.toInt());
    dzien::Wydruk wydruk;
    okna.krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfrZtwDokDlg"), [](QWidget *o) {
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btDrukuj")));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
        });
    const QString fa = fakturaZZamowienia(
        zamowienia, nabywca, QStringLiteral("fzz_faktura"),
        [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); }, okna);
    ASSERT_FALSE(fa.isEmpty()) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa}), QStringLiteral("2"));
    EXPECT_EQ(jeden(QStringLiteral("SELECT CAST(SUM(ILOSC) AS INTEGER) FROM STANY WHERE FK_PRD = ?"), {deska}),
              QStringLiteral("60"));

    // The line's value is its quantity times its price as printed.
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT CAST(RD__CENA_WALUTA_RABAT AS NUMERIC(18,4)), CAST(RD__WN_WALUTA "
                                             "AS NUMERIC(18,2)), CAST(RD__WV AS NUMERIC(18,2)), CAST(RD__WB AS "
                                             "NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ?"),
                              {fa}),
              QStringLiteral("18.9900 | 759.60 | 174.71 | 934.31"));
    EXPECT_EQ(finanse::kwota(QStringLiteral("SELECT WARTOSC FROM ROZRACHUNKI WHERE FK_DEW_ = ?"), {fa}),
              QStringLiteral("934.31"));
    ASSERT_GE(wydruk.wydrukow(), 1) << qPrintable(dzien::przebiegTekst(okna));
    const QString pdf = wydruk.tekst(QStringLiteral("fzz_faktura"));
    EXPECT_TRUE(
        pdf.contains(QRegularExpression(QStringLiteral("DESKA-FZZ.*\\s40\\s.*\\s5%\\s+18,99\\s+23%\\s+759,60\\s+"
                                                       "174,71\\s+934,31"))))
        << qPrintable(pdf);
    EXPECT_FALSE(pdf.contains(QStringLiteral("759,62"))) << qPrintable(pdf);
    EXPECT_EQ(log.bledy(), QStringList());
}

}   // namespace faktura_z_zamowienia
