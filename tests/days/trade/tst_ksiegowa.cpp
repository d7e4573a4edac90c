// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's day without workarounds: a sales invoice to a buyer who pays within 14 days,
// approved with that term kept and no payment taken at once, the transfer offered beside cash from
// the first start; a payout above the cash on hand asked about before it is saved, refused by
// "Nie" with nothing written and saved below zero only on "Tak"; a rate typed for a purchase in
// euro that the document takes at once; a cash report's history naming the fields an edit changed
// and its closing and reopening; a purchase invoice recording the supplier's number, asked for at
// approval and listed in the purchase register's print. Run as the administrator, and with each step
// its role's.
#include "FinanseDnia.h"
#include "SpacerFinansow.h"

#include "DzienPola.h"
#include "HandelDnia.h"
#include "KsiegowaDnia.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "PaintCount.h"
#include "uxfmListaBazowa.h"

#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class Ksiegowa : public finanse::Spacer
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
    const QString fa = handel::faktura(knt, {{towar, 1, 1000}}, QStringLiteral("ksiegowa_faktura"), [&](QWidget *o) {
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
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

TEST_P(Ksiegowa, WyplataPonadStanKasyOdmowionaPrzezNie)
{
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa"));
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KS-KASA")), QStringLiteral("Kasa podręczna"),
                                                w.role ? QStringLiteral("KSR") : QStringLiteral("KS"), 100.0);
    ASSERT_FALSE(kasa.raport.isEmpty());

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
    finanse::pytanieOSaldzie(komunikaty, kasa.raport, QStringLiteral("-400"));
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
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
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
                  // The supplier's invoice of the same day: the rate follows its date.
                  dzien::ustaw(o,
                               {{QStringLiteral("dtData_Wystawienia"), sroda},
                                {QStringLiteral("dtDokument_Data_Wystawienia"), sroda}});
                  dzien::wybierzPozycje(o, "cbFk_Cnn_", cennik);
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btKurs")));
                  kurs = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwl_Kurs"))->value().toDouble();
                  zDnia = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
                  dzien::zdjecie(o, QStringLiteral("ksiegowa_kurs_wpisany"));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfrKwlEdc"),
              [&](QWidget *o) {
                  proponowany = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtData"))->value().toDate();
                  dzien::wypelnij(o,
                                  {{QStringLiteral("meKurs"), 4.3125},
                                   {QStringLiteral("edNumer_Tabeli"), QStringLiteral("236/A/NBP/2026")}});
                  EXPECT_FALSE(o->isVisible()) << "the rate was not saved";
              })
        .krok(QStringLiteral("TfmKntLst"), anuluj)
        .krok(QStringLiteral("TfmSmgPrLst"), anuluj)
        // The header as saved, read in the document's own transaction, before it is left.
        .krok(QStringLiteral("TfmPbfLst"), finanse::kursZapisany(zapisany, przed));
    // Leaving the new invoice's lines without any drops the invoice, asked first.
    komunikaty.expect(QStringLiteral("Czy na pewno anulować wszystkie zmiany?"), vyn::rtl::MessageAnswer::Yes);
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
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// The accountant who also reads the history of the records.
const dzien::Rola &ksiegowyZHistoria()
{
    static const dzien::Rola rola{QStringLiteral("księgowy z historią"), QStringLiteral("D-KSIEGOWY-HST"),
                                  handel::ksiegowy().prawa + QStringList{QStringLiteral("UPR_QVR_HST")}};
    return rola;
}

// One row of a record's history as its list holds it: the kind shown, the code, the changes and the
// description (the last two kept in columns the user may show).
QString wierszHistorii(TxfmListaBazowa &lista, const dzien::Wiersz &pokazany, int i)
{
    return QStringList{pokazany.value(QStringLiteral("Status")), pokazany.value(QStringLiteral("Kod")),
                       lista.tvMain->value(i, QStringLiteral("ZMIANY")).toString(),
                       lista.tvMain->value(i, QStringLiteral("OPIS")).toString()}
        .join(QStringLiteral(" | "));
}

// A cash report added, its notes edited in its form, closed from the list, then
// reopened in its form (asked first): the report's "Historia rekordu" shows the addition with the report's code,
// the edit with exactly the fields changed, and the closing and the reopening each in a row of its own.
TEST_P(Ksiegowa, HistoriaPokazujeZmianyIZamkniecieRaportu)
{
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa z historią"));
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KS-HST")), QStringLiteral("Kasa z historią"),
                                                w.role ? QStringLiteral("KHR") : QStringLiteral("KH"));
    ASSERT_FALSE(kasa.raport.isEmpty());
    const QString kod = finanse::wiersz(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport});
    ASSERT_FALSE(kod.isEmpty());
    const auto raporty = [&] { return ksiegowa::raporty(kasa, kasa.raport); };
    const auto edycja = [&](const QString &nazwa, const dzien::Pola &pola) {
        ksiegowa::edytujRaport(kasa, kasa.raport, nazwa, pola);
    };

    kto.krok(handel::ksiegowy(), QStringLiteral("raport poprawiony i zamknięty"));
    edycja(QStringLiteral("ksiegowa_hst_edycja"), {{QStringLiteral("meUwagi"), QStringLiteral("Kasa dzienna")}});
    TxfmListaBazowa *lista = raporty();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("btZamknijRaport")));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("1"));
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    edycja(QStringLiteral("ksiegowa_hst_otwarcie"), {{QStringLiteral("ckStatus"), false}});
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy otworzyć ponownie zamknięty raport %1?").arg(kod)});
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("0"));

    kto.krok(ksiegowyZHistoria(), QStringLiteral("historia raportu"));
    lista = raporty();
    ASSERT_NE(lista, nullptr);
    QStringList historia;
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfmHstLst"), [&](QWidget *o) {
        TxfmListaBazowa *h = dzien::ramka(o);
        ASSERT_NE(h, nullptr);
        h->tvMain->last();
        const QList<dzien::Wiersz> pokazane = dzien::wiersze(h);
        for (int i = 0; i < pokazane.size(); ++i)
            historia << wierszHistorii(*h, pokazane[i], i);
        // The accountant reads what changed, not only that something did.
        ASSERT_GT(pokazane.size(), 1);
        EXPECT_EQ(pokazane[1].value(QStringLiteral("Wprowadzone zmiany")).trimmed(),
                  QStringLiteral("Uwagi=Kasa dzienna;"));
        dzien::zdjecie(o, QStringLiteral("ksiegowa_hst_lista"));
        qobject_cast<QDialog *>(o)->reject();
    });
    kroki.przebieg(QStringLiteral("ksiegowa_hst"),
                   [&] { ASSERT_TRUE(dzien::wybierz(lista, QStringLiteral("miHistoria"))); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    ASSERT_EQ(historia.size(), 5) << qPrintable(historia.join(u'\n'));
    EXPECT_TRUE(historia[0].startsWith(QStringLiteral("Dodanie | %1 | ").arg(kod))) << qPrintable(historia[0]);
    EXPECT_TRUE(historia[0].contains(QStringLiteral("; Status=0; "))) << qPrintable(historia[0]);
    EXPECT_EQ(historia[1], QStringLiteral("Edycja | %1 | Uwagi=Kasa dzienna;  | ").arg(kod));
    EXPECT_EQ(historia[2], QStringLiteral("Edycja | %1 | Status=1;  | Zamknięcie raportu").arg(kod));
    // The reopening, its own step, then the form's save of the open report.
    EXPECT_EQ(historia[3], QStringLiteral("Edycja | %1 | Status=0;  | Otwarcie raportu").arg(kod));
    EXPECT_EQ(historia[4], QStringLiteral("Edycja | %1 |  | ").arg(kod));
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// The purchase invoice records the supplier's number from the first start: its header shows the
// number's field under "Faktura dostawcy", the approval of an invoice without it asks first ("Nie"
// leaves it a draft), and the purchase register's print lists the supplier's number, not ours.
TEST_P(Ksiegowa, NumerDostawcyWRejestrzeZakupow)
{
    const QString fzRodzaj = finanse::wiersz(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ'"));
    dzien::Okna kroki;
    kto.krok(handel::sprzedawca(), QStringLiteral("dostawa i faktura zakupu"));
    const QString dostawca =
        finanse::kontrahent(w.kod(QStringLiteral("KS-DOSTAWCA")), QStringLiteral("Dostawca z numerem sp. z o.o."));
    ASSERT_FALSE(dostawca.isEmpty());
    const QString towar = handel::towar(w.kod(QStringLiteral("KS-BIURKO")), QStringLiteral("Biurko sosnowe"), 1);
    const QString pz = handel::przyjecie(dostawca, {{towar, 2, 300}}, QStringLiteral("ksiegowa_fz_pz"));
    ASSERT_FALSE(pz.isEmpty());
    TxfmListaBazowa *dostawy = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Dostawy")});
    ASSERT_NE(dostawy, nullptr);
    dostawy->Refresh(pz.toInt());
    bool poleNumeru = false;
    QString sekcja;
    kroki
        .krok(QStringLiteral("TfmDkmLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz"))); })
        .krok(QStringLiteral("TfrDewEdc"), [&](QWidget *o) {
            QWidget *pole = o->findChild<QWidget *>(QStringLiteral("edDokument_Kod"));
            poleNumeru = pole && pole->isVisibleTo(o);
            if (auto *grupa = o->findChild<vyn::widgets::LayoutGroup *>(QStringLiteral("lcgDokument_Obcy")))
                sekcja = grupa->caption().trimmed();
            dzien::zdjecie(o, QStringLiteral("ksiegowa_fz_naglowek"));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        });
    kroki.przebieg(QStringLiteral("ksiegowa_fz"),
                   [&] { EXPECT_TRUE(dzien::wybierz(dostawy, QStringLiteral("miFaktura_Zakupu"))); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_TRUE(poleNumeru) << "the purchase invoice's header shows no field for the supplier's number";
    EXPECT_EQ(sekcja, QStringLiteral("Faktura dostawcy"));
    const QString fz = finanse::wiersz(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ? AND "
                                                      "FK_KNT = ?"),
                                       {fzRodzaj, dostawca});
    ASSERT_FALSE(fz.isEmpty());

    // Approved without the number: asked first, "Nie" leaves the draft.
    TxfmListaBazowa *zakupy = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Zakupy")});
    ASSERT_NE(zakupy, nullptr);
    zakupy->Refresh(fz.toInt());
    ASSERT_EQ(zakupy->BiezaceId(), fz.toInt());
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    kroki.przebieg(QStringLiteral("ksiegowa_fz_bez_numeru"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(zakupy, QStringLiteral("sbZatwierdzDokument"))); });
    EXPECT_EQ(kroki.okna(), QStringList());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Pole 'Dokument obcy' jest puste. Czy mimo to zatwierdzić dokument?")});
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fz}),
              QStringLiteral("1"));

    // The number typed in the header, then approved without a question.
    const QString numer = w.kod(QStringLiteral("FV/0457/12/2026"));
    kroki.krok(QStringLiteral("TfrDewEdc"), [&](QWidget *o) {
        dzien::wypelnij(o, {{QStringLiteral("edDokument_Kod"), numer}});
    });
    kroki.krok(QStringLiteral("TfmPbfLst"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btAnuluj")); });
    zakupy->Refresh(fz.toInt());
    // The lines are left as they were: their list asks before it drops the edit of the lines, the
    // header saved before stays.
    komunikaty.expect(QStringLiteral("Czy na pewno anulować wszystkie zmiany?"), vyn::rtl::MessageAnswer::Yes);
    kroki.przebieg(QStringLiteral("ksiegowa_fz_numer"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(zakupy, QStringLiteral("sbEdytuj"))); });
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT DOKUMENT_KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fz}), numer)
        << qPrintable(kroki.okna().join(u'\n'));
    kroki
        .krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfmDvtLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("Zamknij"))); });
    komunikaty.clear();
    zakupy->Refresh(fz.toInt());
    kroki.przebieg(QStringLiteral("ksiegowa_fz_zatwierdz"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(zakupy, QStringLiteral("sbZatwierdzDokument"))); });
    EXPECT_EQ(komunikaty.texts(), QStringList());
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fz}),
              QStringLiteral("2"))
        << qPrintable(kroki.okna().join(u'\n'));

    // The purchase register of this month printed from Sprzedaż › Rejestry VAT.
    kto.krok(handel::ksiegowy(), QStringLiteral("rejestr zakupów"));
    const QString tekst = ksiegowa::drukRejestru(QStringLiteral("ksiegowa_rejestr_zakupow"), false);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Rejestr zakupów VAT"))) << qPrintable(tekst);
    EXPECT_TRUE(tekst.contains(numer)) << qPrintable(tekst);
    const QString nasz = finanse::wiersz(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fz});
    EXPECT_FALSE(tekst.contains(nasz)) << "our own number where the supplier's stands\n" << qPrintable(tekst);
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// A payout far above the cash on hand: the question names the balance it would leave in the money
// format of every list and print, thousands grouped ("-3 950,25"), not as the database holds it.
TEST_P(Ksiegowa, SaldoWPytaniuJakKwotaNaLiscie)
{
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa"));
    const finanse::Rejestr kasa = finanse::kasa(w.kod(QStringLiteral("KS-TYS")), QStringLiteral("Kasa drobna"),
                                                w.role ? QStringLiteral("KTR") : QStringLiteral("KT"), 49.75);
    ASSERT_FALSE(kasa.raport.isEmpty());
    TxfmListaBazowa *lista = finanse::operacje(kasa.id, kasa.raport);
    ASSERT_NE(lista, nullptr);
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrFnnEdc"), [&](QWidget *o) {
        dzien::wypelnij(
            o, {{QStringLiteral("meKwota"), 4000.0}, {QStringLiteral("edNumer_Obcy"), QStringLiteral("Maszyna")}});
    });
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    kroki.przebieg(QStringLiteral("ksiegowa_kw_tysiace"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    finanse::pytanieOSaldzie(komunikaty, kasa.raport, QStringLiteral("-3\u00A0950,25 PLN"));
    EXPECT_EQ(log.bledy(), QStringList());
}

// A footer amount as a number: "1 234,56" -> 1234.56.
double liczbaStopki(QString tekst)
{
    tekst.remove(u' ').remove(QChar(0x00A0)).replace(u',', u'.');
    return tekst.toDouble();
}

// The VAT registers list after a period is posted: each register is a group whose footer sums only
// its own postings, the list's footer counts and adds no amounts of sales and purchases together.
// The period posted is offered again by the print when the accountant switches back to the list.
TEST_P(Ksiegowa, RejestryVatSumujaKazdyOsobnoIPamietajaOkres)
{
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura do rejestru"));
    const QString knt = finanse::kontrahent(w.kod(QStringLiteral("KS-REJ")), QStringLiteral("Nabywca rejestru"));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = ksiegowa::towarNaStanie(knt, w.kod(QStringLiteral("KS-KOMODA")), QStringLiteral("Komoda"),
                                                  900, QStringLiteral("ksiegowa_rej_pz"));
    ASSERT_FALSE(towar.isEmpty());
    ASSERT_FALSE(handel::faktura(knt, {{towar, 1, 900}}, QStringLiteral("ksiegowa_rej_fa")).isEmpty());

    kto.krok(handel::ksiegowy(), QStringLiteral("księgowanie okresu"));
    TxfmListaBazowa *rejestry = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    ASSERT_NE(rejestry, nullptr);
    const QDate dzis = finanse::dzis();
    const QDate od = QDate(dzis.year(), dzis.month(), 1).addMonths(-1);
    const QDate doDnia = QDate(dzis.year(), dzis.month(), dzis.daysInMonth());
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrRejestryVatDlg"), [&](QWidget *o) {
        dzien::wypelnij(o, {{QStringLiteral("dtData1"), od}, {QStringLiteral("dtData2"), doDnia}});
    });
    kroki.przebieg(QStringLiteral("ksiegowa_rej_ksiegowanie"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(rejestry, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    dzien::odswiezone(rejestry);
    dzien::zdjecie(rejestry, QStringLiteral("ksiegowa_rej_lista"));

    // Each register's group footer against the database's sums of that register.
    vyn::widgets::GridTableView *tv = rejestry->GetTableView();
    ASSERT_NE(tv, nullptr);
    const int kolumnaRejestru = rejestry->ZnajdzKolumne(QStringLiteral("RVT_KOD"));
    QStringList sprawdzone;
    QString rejestr;
    for (int r = 0; r < tv->rowCount(); ++r) {
        if (tv->rowKind(r) == vyn::widgets::GridRowKind::Data)
            rejestr = tv->value(r, kolumnaRejestru).toString();
        if (tv->rowKind(r) != vyn::widgets::GridRowKind::GroupFooter)
            continue;
        const QStringList sumy = finanse::wiersz(QStringLiteral("SELECT SUM(WARTOSC_NETTO_PLN) || ' | ' || "
                                                                "SUM(KWOTA_VAT) || ' | ' || SUM(WARTOSC_BRUTTO_PLN) "
                                                                "FROM V_KSIEGOWANIE_VAT WHERE RVT_KOD = ?"),
                                                 {rejestr})
                                     .split(QStringLiteral(" | "));
        ASSERT_EQ(sumy.size(), 3) << qPrintable(rejestr);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(liczbaStopki(tv->groupSummaryText(r, i + 1)), sumy[i].toDouble(), 0.005)
                << qPrintable(rejestr) << ' ' << i;
        sprawdzone << rejestr;
    }
    EXPECT_TRUE(sprawdzone.contains(finanse::wiersz(QStringLiteral("SELECT MIN(RVT_KOD) FROM V_KSIEGOWANIE_VAT "
                                                                   "WHERE RVT_KIERUNEK = -1"))))
        << qPrintable(sprawdzone.join(u'|'));
    QStringList stopka;
    for (const vyn::widgets::SummaryItem &s : tv->footerSummaries())
        stopka << s.column;
    EXPECT_EQ(stopka, QStringList{QStringLiteral("tvMainDEW_KOD")});

    // Switched to the cash registers and back: the print offers the period posted.
    kto.krok(handel::ksiegowy(), QStringLiteral("okres rejestru"));
    ASSERT_NE(dzien::otworz({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")}), nullptr);
    rejestry = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    ASSERT_NE(rejestry, nullptr);
    QDate pokazaneOd;
    QDate pokazaneDo;
    kroki.krok(QStringLiteral("TfrRejestryVatDlg"), [&](QWidget *o) {
        pokazaneOd = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtData1"))->value().toDate();
        pokazaneDo = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtData2"))->value().toDate();
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
    });
    kroki.przebieg(QStringLiteral("ksiegowa_rej_okres"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(rejestry, QStringLiteral("sbDrukuj"))); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(pokazaneOd, od);
    EXPECT_EQ(pokazaneDo, doDnia);
    EXPECT_EQ(log.bledy(), QStringList());
}

TEST_P(Ksiegowa, StopkaRejestrowVatIdzieZaPrzewinietymiKolumnami)
{
    kto.krok(handel::ksiegowy(), QStringLiteral("rejestry przewinięte"));
    TxfmListaBazowa *rejestry = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    ASSERT_NE(rejestry, nullptr);
    vyn::widgets::GridTableView *tv = rejestry->GetTableView();
    ASSERT_NE(tv, nullptr);
    // A narrow window, so that the register's columns scroll sideways.
    rejestry->window()->resize(420, 600);
    QCoreApplication::processEvents();
    auto *tabela = static_cast<QTableView *>(tv->tableWidget());
    QScrollBar *pasek = tabela->horizontalScrollBar();
    ASSERT_GT(pasek->maximum(), 0);
    QWidget *stopka = tabela->findChild<QWidget *>(QStringLiteral("gridFooter"));
    ASSERT_NE(stopka, nullptr);
    ASSERT_TRUE(stopka->isVisible());
    for (const int polozenie : {pasek->maximum() / 2, pasek->maximum(), 0}) {
        PaintCount rysowania(stopka);
        pasek->setValue(polozenie);
        QCoreApplication::processEvents();
        EXPECT_GT(rysowania.count, 0) << "the footer stayed where the columns were before " << polozenie;
    }
    dzien::zdjecie(rejestry, QStringLiteral("ksiegowa_rej_przewiniete"));
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, Ksiegowa, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
