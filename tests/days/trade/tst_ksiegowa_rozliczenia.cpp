// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's settlements without workarounds: a receipt in złoty whose buyer owes only in euro
// is told why nothing is offered to settle (and offered the buyer's złoty receivable once there is
// one); a settled receipt lowered below its settlement asks first, "Nie" keeping both; a payout
// edited above the cash on hand asks before anything is saved, "Nie" keeping the old amount; and a
// payment saved in one tab shows at once in the sales list's "Do zapłaty", the registers' and
// reports' balances and the operations list's balance and footer of the other tabs, as "Odśwież"
// would show them. Run as the administrator, and with each step its role's.
#include "FinanseDnia.h"
#include "SpacerFinansow.h"

#include "DzienPola.h"
#include "HandelDnia.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using finanse::kwota;

class KsiegowaRozliczenia : public finanse::Spacer
{};

// The accountant who also keeps the sales documents' list open beside his cash.
const dzien::Rola &ksiegowySprzedazy()
{
    static const dzien::Rola rola{QStringLiteral("księgowy ze sprzedażą"), QStringLiteral("D-KSIEGOWY-SPR"),
                                  handel::ksiegowy().prawa + QStringList{QStringLiteral("UPR_SPR_LDK")}};
    return rola;
}

// The receipt of the amount to the contractor, made from the operations list's "Wpłata" with the
// contractor chosen in its form; the step given runs in the form before its save. Its key.
QString wplata(TxfmListaBazowa *lista, const QString &knt, double ile, const QString &nazwa, dzien::Okna &kroki,
               const std::function<void(QWidget *)> &wFormularzu = {})
{
    const QString przed = finanse::wiersz(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM FINANSE"));
    kroki
        .krok(QStringLiteral("TfrFnnEdc"),
              [&](QWidget *o) {
                  ASSERT_TRUE(dzien::przyciskPola(o, "edFk_Knt"));
                  dzien::ustaw(o, {{QStringLiteral("meKwota"), ile}});
                  if (wFormularzu)
                      wFormularzu(o);
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
                  EXPECT_FALSE(o->isVisible()) << "the receipt was not saved";
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(knt));
    kroki.przebieg(nazwa, [&] { dzien::nacisnij(lista, QStringLiteral("sbDodajKp")); });
    return finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM FINANSE WHERE ID > ?"), {przed});
}

// The settlement chosen in the chooser and saved as the settlement form proposes it.
void rozliczenieWybrane(dzien::Okna &kroki, const QString &rzr, double proponowana)
{
    kroki.krok(QStringLiteral("TfmRzrKntLst"), finanse::wybierz(rzr))
        .krok(QStringLiteral("TfrRzr2FnnEdc"), [proponowana](QWidget *o) {
            auto *k = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwota"));
            EXPECT_DOUBLE_EQ(k->value().toDouble(), proponowana);
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
}

// What the receivable still lacks and its status.
QString pozostaje(const QString &rzr)
{
    return finanse::wiersz(QStringLiteral("SELECT CAST(DO_ZAPLATY AS NUMERIC(18,2)) || ' | ' || STATUS FROM "
                                          "V_ROZRACHUNKI WHERE ID = ?"),
                           {rzr});
}

// A receipt in złoty from a buyer who owes nothing, then 250,00 EUR only: nothing to settle is
// offered, no empty chooser opens, and the user is told why (the currency named); once he owes
// 100,00 PLN too, the chooser opens with that one row.
TEST_P(KsiegowaRozliczenia, WplataWZlotychNaFaktureWEuroMowiDlaczego)
{
    kto.krok(handel::sprzedawca(), QStringLiteral("odbiorca w euro"));
    const QString knt = finanse::kontrahent(w.kod(QStringLiteral("KR-EURO")), QStringLiteral("Odbiorca w euro GmbH"));
    ASSERT_FALSE(knt.isEmpty());
    // The receipt while he owes nothing: nothing to offer, and said so.
    kto.krok(handel::ksiegowy(), QStringLiteral("wpłata w złotych"));
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KR-KASA")), QStringLiteral("Kasa rozliczeń"),
                                                w.role ? QStringLiteral("KRR") : QStringLiteral("KR"));
    ASSERT_FALSE(kasa.raport.isEmpty());
    TxfmListaBazowa *lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    dzien::Okna kroki;
    komunikaty.clear();
    const QString kp = wplata(lista, knt, 1075.0, QStringLiteral("rozliczenia_bez_naleznosci"), kroki,
                              [](QWidget *o) { EXPECT_TRUE(finanse::dodajRozliczenie(o)); });
    ASSERT_FALSE(kp.isEmpty());
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Kontrahent nie ma nierozliczonych rozrachunków do rozliczenia tą operacją.")});

    // He owes in euro only: the currency named.
    kto.krok(handel::ksiegowy(), QStringLiteral("należność w euro"));
    const QString euro = finanse::wiersz(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    const QString naleznosc = finanse::rozrachunek(knt,
                                                   {{QStringLiteral("cbFk_Wlt"), euro.toInt()},
                                                    {QStringLiteral("meWaluta_Kurs"), 4.3},
                                                    {QStringLiteral("edDew_Kod"), w.kod(QStringLiteral("FE/KR/1"))},
                                                    {QStringLiteral("meWartosc"), 250.0},
                                                    {QStringLiteral("dtDew_Termin_Zaplaty"), finanse::dzis()}});
    ASSERT_FALSE(naleznosc.isEmpty());
    // Without a euro rate of the day from an earlier walk, choosing the euro says so before the typed rate.
    const QStringList kurs = komunikaty.texts();
    EXPECT_TRUE(
        kurs.size() == 1
        || kurs.mid(1)
            == QStringList{QStringLiteral("Brak kursu waluty dla wskazanego typu kursu na ten dzień ani wcześniej.")})
        << qPrintable(kurs.join(u'\n'));
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT FK_WLT FROM ROZRACHUNKI WHERE ID = ?"), {naleznosc}), euro);
    lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(kp.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), kp);
    kroki.krok(QStringLiteral("TfrFnnEdc"), [](QWidget *o) {
        EXPECT_TRUE(finanse::dodajRozliczenie(o));
        dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
    });
    komunikaty.clear();
    kroki.przebieg(QStringLiteral("rozliczenia_euro"), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_FALSE(kroki.okna().join(u'\n').contains(QStringLiteral("TfmRzrKntLst")))
        << "an empty chooser opened\n"
        << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Kontrahent nie ma nierozliczonych rozrachunków w walucie operacji (PLN). "
                                         "Rozrachunki w walucie EUR rozlicza się operacją rejestru w tej samej "
                                         "walucie.")});
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ?"), {kp}),
              QStringLiteral("0"));

    // A receivable in złoty: offered, alone, without a word.
    kto.krok(handel::ksiegowy(), QStringLiteral("należność w złotych"));
    const QString wZlotych = finanse::rozrachunek(knt,
                                                  {{QStringLiteral("edDew_Kod"), w.kod(QStringLiteral("FA/KR/2"))},
                                                   {QStringLiteral("meWartosc"), 100.0},
                                                   {QStringLiteral("dtDew_Termin_Zaplaty"), finanse::dzis()}});
    ASSERT_FALSE(wZlotych.isEmpty());
    lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(kp.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), kp);
    int oferowane = -1;
    kroki
        .krok(QStringLiteral("TfrFnnEdc"),
              [](QWidget *o) {
                  EXPECT_TRUE(finanse::dodajRozliczenie(o));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmRzrKntLst"), [&](QWidget *o) {
            oferowane = int(dzien::wiersze(dzien::ramka(o)).size());
            finanse::wybierz(wZlotych)(o);
        });
    kroki.krok(QStringLiteral("TfrRzr2FnnEdc"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
    komunikaty.clear();
    kroki.przebieg(QStringLiteral("rozliczenia_zlote"), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(oferowane, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(pozostaje(wZlotych), QStringLiteral("0.00 | 1"));
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT CAST(DO_ZAPLATY AS NUMERIC(18,2)) FROM V_ROZRACHUNKI WHERE ID = ?"),
                        {naleznosc}),
        QStringLiteral("250.00"));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// A receipt of 1 234,56 settling the receivable whole, lowered to 500,00: the form asks whether the
// settlement follows; "Nie" keeps the form open and both amounts, "Tak" lowers both.
TEST_P(KsiegowaRozliczenia, KwotaPonizejRozliczeniaPytaPrzedZapisem)
{
    kto.krok(handel::sprzedawca(), QStringLiteral("odbiorca"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("KR-ODBIORCA")), QStringLiteral("Odbiorca z nadpłatą s.c."));
    ASSERT_FALSE(knt.isEmpty());
    kto.krok(handel::ksiegowy(), QStringLiteral("wpłata rozliczona"));
    const QString rzr = finanse::rozrachunek(knt,
                                             {{QStringLiteral("edDew_Kod"), w.kod(QStringLiteral("FA/KR/3"))},
                                              {QStringLiteral("meWartosc"), 1234.56},
                                              {QStringLiteral("dtDew_Termin_Zaplaty"), finanse::dzis()}});
    ASSERT_FALSE(rzr.isEmpty());
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KR-KASA2")), QStringLiteral("Kasa wpłat"),
                                                w.role ? QStringLiteral("KWR") : QStringLiteral("KW"));
    ASSERT_FALSE(kasa.raport.isEmpty());
    TxfmListaBazowa *lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    dzien::Okna kroki;
    rozliczenieWybrane(kroki, rzr, 1234.56);
    const QString kp = wplata(lista, knt, 1234.56, QStringLiteral("rozliczenia_wplata"), kroki,
                              [](QWidget *o) { EXPECT_TRUE(finanse::dodajRozliczenie(o)); });
    ASSERT_FALSE(kp.isEmpty());
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    ASSERT_EQ(pozostaje(rzr), QStringLiteral("0.00 | 1"));
    const auto zapisane = [&] {
        return finanse::wiersz(QStringLiteral("SELECT CAST(F.KWOTA AS NUMERIC(18,2)) || ' | ' || CAST(R.KWOTA AS "
                                              "NUMERIC(18,2)) FROM FINANSE F JOIN ROZRACHUNKI_2_FINANSE R ON R.FK_FNN "
                                              "= F.ID WHERE F.ID = ?"),
                               {kp});
    };

    // Lowered to 500,00: asked, "Nie" keeps the form open, then it is left.
    kto.krok(handel::ksiegowy(), QStringLiteral("kwota obniżona"));
    lista->Refresh(kp.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), kp);
    bool otwarty = false;
    QStringList strona;
    kroki.krok(QStringLiteral("TfrFnnEdc"), [&](QWidget *o) {
        dzien::wypelnij(o, {{QStringLiteral("meKwota"), 500.0}});
        otwarty = o->isVisible();
        // The settlements page shows the lowered amount at once, before any save.
        for (const char *pole : {"meDoRozliczenia", "meRozliczono", "mePozostalo"})
            strona << QString::number(
                o->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole))->value().toDouble(), 'f', 2);
        dzien::nacisnij(o, QStringLiteral("btAnuluj"));
    });
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    kroki.przebieg(QStringLiteral("rozliczenia_nie"), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_TRUE(otwarty) << "the form closed on \"Nie\"";
    EXPECT_EQ(strona, (QStringList{QStringLiteral("500.00"), QStringLiteral("1234.56"), QStringLiteral("-734.56")}));
    ASSERT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
    const vyn::rtl::MessageRequest &pytanie = komunikaty.messages().front();
    EXPECT_EQ(pytanie.text,
              QStringLiteral("Kwota operacji (500,00) jest mniejsza od sumy jej rozliczenia (1\u00A0234,56). "
                             "Czy zmniejszyć rozliczenie do kwoty operacji?"));
    EXPECT_EQ(pytanie.buttons, vyn::rtl::MessageButtons::YesNo);
    EXPECT_EQ(pytanie.defaultAnswer, vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(zapisane(), QStringLiteral("1234.56 | 1234.56"));
    EXPECT_EQ(pozostaje(rzr), QStringLiteral("0.00 | 1"));

    // "Tak": the settlement follows the amount.
    kroki.krok(QStringLiteral("TfrFnnEdc"), [&](QWidget *o) {
        dzien::wypelnij(o, {{QStringLiteral("meKwota"), 500.0}});
        EXPECT_FALSE(o->isVisible()) << "the receipt was not saved";
    });
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    kroki.przebieg(QStringLiteral("rozliczenia_tak"), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(zapisane(), QStringLiteral("500.00 | 500.00"));
    EXPECT_EQ(pozostaje(rzr), QStringLiteral("734.56 | 0"));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// A payout of 50,00 from 100,00 on hand, edited to 500,00: asked before anything is saved, "Nie"
// keeps 50,00 and the balance, "Tak" saves it below zero and tells nothing more.
TEST_P(KsiegowaRozliczenia, EdycjaWyplatyPonadStanPytaPrzedZapisem)
{
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa i wypłata"));
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KR-KASA3")), QStringLiteral("Kasa wypłat"),
                                                w.role ? QStringLiteral("KPR") : QStringLiteral("KP"), 100.0);
    ASSERT_FALSE(kasa.raport.isEmpty());
    TxfmListaBazowa *lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrFnnEdc"), [](QWidget *o) {
        dzien::wypelnij(
            o, {{QStringLiteral("meKwota"), 50.0}, {QStringLiteral("edNumer_Obcy"), QStringLiteral("Paliwo")}});
    });
    kroki.przebieg(QStringLiteral("rozliczenia_kw"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    const QString kw = finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM FINANSE WHERE FK_RKB = ?"), {kasa.raport});
    ASSERT_FALSE(kw.isEmpty());
    const auto stanKasy = [&]() -> QString {
        return kwota(QStringLiteral("SELECT KWOTA FROM FINANSE WHERE ID = ?"), {kw}) + QStringLiteral(" | ")
            + kwota(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport});
    };
    ASSERT_EQ(stanKasy(), QStringLiteral("50.00 | 50.00"));

    struct Odpowiedz
    {
        vyn::rtl::MessageAnswer odpowiedz;
        const char *stan;
    };
    const Odpowiedz odpowiedzi[] = {{vyn::rtl::MessageAnswer::No, "50.00 | 50.00"},
                                    {vyn::rtl::MessageAnswer::Yes, "500.00 | -400.00"}};
    for (const Odpowiedz &o : odpowiedzi) {
        kto.krok(handel::ksiegowy(), QStringLiteral("wypłata podniesiona"));
        lista->Refresh(kw.toInt());
        ASSERT_EQ(QString::number(lista->BiezaceId()), kw);
        bool otwarty = false;
        kroki.krok(QStringLiteral("TfrFnnEdc"), [&](QWidget *f) {
            dzien::wypelnij(f, {{QStringLiteral("meKwota"), 500.0}});
            // "Nie" leaves the form open to change the amount; then it is left.
            otwarty = f->isVisible();
            if (otwarty)
                dzien::nacisnij(f, QStringLiteral("btAnuluj"));
        });
        komunikaty.clear();
        komunikaty.answer(o.odpowiedz);
        kroki.przebieg(QStringLiteral("rozliczenia_kw_edycja"),
                       [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
        EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
        finanse::pytanieOSaldzie(komunikaty, kasa.raport, QStringLiteral("-400"));
        EXPECT_EQ(otwarty, o.odpowiedz == vyn::rtl::MessageAnswer::No);
        EXPECT_EQ(stanKasy(), QString::fromUtf8(o.stan));
        // The list's rows, footer and balance follow the edit as "Odśwież" shows them.
        const auto obraz = [&]() -> QString {
            return finanse::obraz(lista, {QStringLiteral("KWOTA"), QStringLiteral("WARTOSC_PLN")}) + u'\n'
                + lista->findChild<QLabel *>(QStringLiteral("laSaldo"))->text();
        };
        const QString przed = obraz();
        dzien::odswiezone(lista);
        EXPECT_EQ(przed, obraz()) << "the operations list kept its old figures";
    }
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// The day's invoice of 540,00 unpaid; the sales list, the registers list and the operations list
// open in their tabs. A receipt of 300,00 settling it from the operations list, then the rest from
// the receivables list's "Rozlicz": after each, every other tab shows the figures "Odśwież" shows.
TEST_P(KsiegowaRozliczenia, WplataOdswiezaListyInnychZakladek)
{
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("KR-NABYWCA")), QStringLiteral("Nabywca w kilku ratach sp. j."));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = handel::towar(w.kod(QStringLiteral("KR-KOMODA")), QStringLiteral("Komoda olchowa"), 2);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 500));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 1, 300}}, QStringLiteral("rozliczenia_pz")).isEmpty());
    const QString fa = handel::faktura(knt, {{towar, 1, 500}}, QStringLiteral("rozliczenia_faktura"), [](QWidget *o) {
        if (auto *wplata = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meZaliczka")))
            wplata->setValue(0.0);
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
    });
    ASSERT_FALSE(fa.isEmpty());
    const QString rzr = finanse::wiersz(QStringLiteral("SELECT ID FROM ROZRACHUNKI WHERE FK_DEW_ = ?"), {fa});
    ASSERT_FALSE(rzr.isEmpty());
    const QString brutto = kwota(QStringLiteral("SELECT WARTOSC FROM ROZRACHUNKI WHERE ID = ?"), {rzr});

    kto.krok(handel::ksiegowy(), QStringLiteral("kasa"));
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KR-KASA4")), QStringLiteral("Kasa sklepu"),
                                                w.role ? QStringLiteral("KSS") : QStringLiteral("KS4"), 200.0);
    ASSERT_FALSE(kasa.raport.isEmpty());

    // The tabs: the sales documents, the registers with the register's reports, the operations.
    kto.krok(ksiegowySprzedazy(), QStringLiteral("zakładki"));
    TxfmListaBazowa *sprzedaz = dzien::otworzListe({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    ASSERT_NE(sprzedaz, nullptr);
    sprzedaz->Refresh(fa.toInt());
    TxfmListaBazowa *rejestry = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")});
    ASSERT_NE(rejestry, nullptr);
    rejestry->Refresh(kasa.id.toInt());
    auto *raporty = rejestry->findChild<TxfmListaBazowa *>(QStringLiteral("fmRkbLst"));
    ASSERT_NE(raporty, nullptr);
    TxfmListaBazowa *operacje = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(operacje, nullptr);
    const auto saldo = [&] { return operacje->findChild<QLabel *>(QStringLiteral("laSaldo"))->text(); };
    ASSERT_EQ(finanse::wartosc(sprzedaz, fa, QStringLiteral("RZR_DO_ZAPLATY_PLN")).toDouble(), brutto.toDouble());

    // What each tab shows now against what it shows after "Odśwież".
    struct Lista
    {
        const char *nazwa;
        TxfmListaBazowa *lista;
        QStringList kolumny;
    };
    const Lista listy[] = {
        {"sprzedaż", sprzedaz, {QStringLiteral("RZR_DO_ZAPLATY_PLN"), QStringLiteral("RZR_STATUS")}},
        {"rejestry", rejestry, {QStringLiteral("SALDO_BZ")}},
        {"raporty", raporty, {QStringLiteral("OBROTY_PLUS"), QStringLiteral("SALDO_BZ")}},
        {"operacje", operacje, {QStringLiteral("KWOTA")}},
    };
    const auto jakPoOdswiezeniu = [&](const char *krok) {
        for (const Lista &l : listy) {
            const QString przed =
                finanse::obraz(l.lista, l.kolumny) + u'\n' + (l.lista == operacje ? saldo() : QString());
            dzien::odswiezone(l.lista);
            const QString po = finanse::obraz(l.lista, l.kolumny) + u'\n' + (l.lista == operacje ? saldo() : QString());
            EXPECT_EQ(przed, po) << krok << ": the list \"" << l.nazwa << "\" kept its old figures";
        }
    };

    // A receipt of 300,00 settling the invoice, from the operations tab.
    kto.krok(ksiegowySprzedazy(), QStringLiteral("wpłata części"));
    dzien::Okna kroki;
    rozliczenieWybrane(kroki, rzr, 300.0);
    const QString kp = wplata(operacje, knt, 300.0, QStringLiteral("rozliczenia_zakladki_kp"), kroki,
                              [](QWidget *o) { EXPECT_TRUE(finanse::dodajRozliczenie(o)); });
    ASSERT_FALSE(kp.isEmpty());
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_DOUBLE_EQ(finanse::wartosc(sprzedaz, fa, QStringLiteral("RZR_DO_ZAPLATY_PLN")).toDouble(),
                     brutto.toDouble() - 300.0);
    EXPECT_DOUBLE_EQ(finanse::wartosc(rejestry, kasa.id, QStringLiteral("SALDO_BZ")).toDouble(), 500.0);
    jakPoOdswiezeniu("the receipt");

    // The rest from the receivables list's "Rozlicz".
    kto.krok(ksiegowySprzedazy(), QStringLiteral("reszta"));
    TxfmListaBazowa *rozrachunki = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Rozrachunki")});
    ASSERT_NE(rozrachunki, nullptr);
    rozrachunki->Refresh(rzr.toInt());
    ASSERT_EQ(QString::number(rozrachunki->BiezaceId()), rzr);
    kroki.krok(QStringLiteral("TfmRkbWybLst"), finanse::wybierz(kasa.raport))
        .krok(QStringLiteral("TfrFnnEdc"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
    kroki.przebieg(QStringLiteral("rozliczenia_zakladki_rozlicz"),
                   [&] { dzien::nacisnij(rozrachunki, QStringLiteral("sbRozlicz")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    ASSERT_EQ(pozostaje(rzr), QStringLiteral("0.00 | 1"));
    const double razem = 200.0 + brutto.toDouble();
    EXPECT_EQ(saldo(), QStringLiteral("SALDO: %1 PLN").arg(QLocale(QLocale::Polish).toString(razem, 'f', 2)))
        << "the operations tab's balance";
    EXPECT_DOUBLE_EQ(finanse::wartosc(sprzedaz, fa, QStringLiteral("RZR_DO_ZAPLATY_PLN")).toDouble(), 0.0);
    jakPoOdswiezeniu("the settling from the receivables");
    dzien::zdjecie(&dzien::okno(), QStringLiteral("rozliczenia_zakladki"));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, KsiegowaRozliczenia, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
