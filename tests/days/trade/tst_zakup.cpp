// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase side of the day: a new supplier from CRM › Kontrahenci, a receipt (PZ) of two goods
// from that supplier from Magazyn › Dostawy, the purchase invoice made from the receipt by the list's
// "Faktura zakupu", and the payable it leaves for the supplier. 10 × 12,50 at 23 % and 20 × 4,00 at
// 8 %: net 125,00 + 80,00 = 205,00, VAT 28,75 + 6,40 = 35,15, gross 240,15. Run as the
// administrator and as the salesperson, whose work it is.
#include "Dzien.h"

#include "HandelDnia.h"
#include "RoleHandlu.h"


#include "uxfmListaBazowa.h"
#include "ufrMain.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Carries one purchase through the program's windows, from a new supplier to the payable the
// supplier is owed. Each stage finds its record's key in the database or gets it from a helper,
// and the next stage positions a list on that key before pressing a button. The invoice is first
// checked as a draft and again after its approval, when the VAT amounts shown in the window are
// compared with those stored. The goods come first because the receipt's lines need their keys,
// and the receipt precedes the invoice made from it.
QString id(const QString &sql, const QString &kod)
{
    return dzien::zBazy(sql, {kod});
}

// An empty fixture that gives this walk its own suite name for the instantiation at the end.
class Zakup : public dzien::Wykonania
{};

TEST_P(Zakup, OdDostawcyPrzezPrzyjecieDoZobowiazania)
{
    const dzien::Wykonanie &w = GetParam();
    dzien::okno();
    dzien::Log log;
    // The recorder is reached through a function and not created here, so it is emptied first; the
    // final check expects no message at all from the whole walk.
    dzien::komunikaty().clear();
    dzien::Kroki kto(w.role);
    kto.krok(handel::sprzedawca(), QStringLiteral("towary"));
    // The two goods end up under different VAT rates, this one at 23% and the glue at 8%, so the
    // invoice has two VAT rows to check.
    const QString deska = handel::towar(w.kod(QStringLiteral("DESKA-B")), QStringLiteral("Deska sosnowa"), 1);
    const QString klej = handel::towar(w.kod(QStringLiteral("KLEJ-B")), QStringLiteral("Klej stolarski"), 2);

    // The supplier, from the contractors list's own "Dodaj".
    kto.krok(handel::sprzedawca(), QStringLiteral("dostawca"));
    TxfmListaBazowa *kontrahenci = dzien::otworz({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    ASSERT_NE(kontrahenci, nullptr);
    // One object serves the supplier, invoice and approval walks; the handlers for each are
    // registered just before its przebieg.
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrKntEdc"), [&](QWidget *f) {
        // A missing radio button is passed over here, but the DOSTAWCA flag read back below must
        // be 1, so the supplier kind is still checked.
        if (auto *dostawca = f->findChild<QRadioButton *>(QStringLiteral("rbDostawca")))
            dostawca->click();
        dzien::wypelnij(f,
                        {{QStringLiteral("edKod"), w.kod(QStringLiteral("DOSTAWCA-B"))},
                         {QStringLiteral("edNazwa"), QStringLiteral("Tartak Sosna sp. z o.o.")},
                         {QStringLiteral("edNip"), w.nip(QStringLiteral("7781122334"))}});
    });
    okna.przebieg(QStringLiteral("zakup_dostawca"), [&] { dzien::nacisnij(kontrahenci, QStringLiteral("sbDodaj")); });
    // The whole list is compared, so a second window opening during the save would fail as well.
    EXPECT_EQ(okna.okna(), QStringList{QStringLiteral("TfrKntEdc: TARVO Free")});
    // The form returns no key, so the new contractor is looked up by the code just typed into it.
    const QString dostawca =
        id(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = ?"), w.kod(QStringLiteral("DOSTAWCA-B")));
    ASSERT_FALSE(dostawca.isEmpty());
    EXPECT_EQ(
        dzien::zBazy(QStringLiteral("SELECT NAZWA || '|' || NIP || '|' || DOSTAWCA FROM KONTRAHENCI WHERE ID = ?"),
                     {dostawca}),
        QStringLiteral("Tartak Sosna sp. z o.o.|") + w.nip(QStringLiteral("7781122334")) + QStringLiteral("|1"));

    // The receipt from Magazyn › Dostawy: its kind, its header naming the supplier, two lines.
    kto.krok(handel::sprzedawca(), QStringLiteral("przyjęcie"));
    // Starts as false and is set through the pointer passed to przyjecie, so a header that never
    // reported its supplier field fails the check.
    bool kontrahentWidoczny = false;
    const QString pz = handel::przyjecie(dostawca, {{deska, 10, 12.5}, {klej, 20, 4}}, QStringLiteral("zakup_pz"),
                                         &kontrahentWidoczny);
    EXPECT_TRUE(kontrahentWidoczny) << "the receipt's header offers no supplier";
    ASSERT_FALSE(pz.isEmpty());
    // The subquery folds the lines into one value, each as quantity x price joined by semicolons,
    // so a missing, extra or altered line changes the string: "10.00x12.50;20.00x4.00".
    const QString linieDokumentu = QStringLiteral(
        "SELECT E.STATUS || '|' || E.KNT_NAZWA || '|' || (SELECT LIST(CAST(P.ILOSC AS NUMERIC(18,2)) || "
        "'x' || CAST(P.CENA_ZAKUPU AS NUMERIC(18,2)), ';') FROM DOKUMENTY_POZYCJE P WHERE P.FK_DEW = E.ID) "
        "FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = ?");
    EXPECT_EQ(dzien::zBazy(linieDokumentu, {pz}), QStringLiteral("2|Tartak Sosna sp. z o.o.|10.00x12.50;20.00x4.00"));

    // The purchase invoice from the receipt: the list's "Faktura zakupu" on it.
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura zakupu"));
    TxfmListaBazowa *dostawy = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Dostawy")});
    ASSERT_NE(dostawy, nullptr);
    // The menu command below works on the list's current row, so the receipt is made current and
    // verified before the invoice is requested.
    dostawy->Refresh(pz.toInt());
    ASSERT_EQ(dostawy->BiezaceId(), pz.toInt());
    // The kind chosen, the header saved with the receipt's supplier.
    QString naglowekFaktury;
    okna.krok(QStringLiteral("TfmDkmLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz"))); })
        .krok(QStringLiteral("TfrDewEdc"), [&](QWidget *o) {
            // The line edit is searched for inside the contractor field's widget. If either is
            // absent the text stays empty, and the comparison with the supplier's code after the
            // walk fails.
            QWidget *pole = o->findChild<QWidget *>(QStringLiteral("edFk_Knt"));
            if (auto *e = pole ? pole->findChild<QLineEdit *>() : nullptr)
                naglowekFaktury = e->text();
            // The supplier's own invoice number, which the purchase register lists.
            EXPECT_TRUE(dzien::wypelnij(o, {{QStringLiteral("edDokument_Kod"), w.kod(QStringLiteral("FV/2026/881"))}}));
        });
    okna.przebieg(QStringLiteral("zakup_fz"),
                  [&] { EXPECT_TRUE(dzien::wybierz(dostawy, QStringLiteral("miFaktura_Zakupu"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    // The supplier was created in this test, so an FZ document of this contractor can only come
    // from this walk. MAX over no rows yields NULL, which the next check is there to catch.
    const QString fz = dzien::zBazy(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON "
                                                   "D.ID = E.FK_DKM WHERE D.KOD = 'FZ' AND E.FK_KNT = ?"),
                                    {dostawca});
    ASSERT_FALSE(fz.isEmpty()) << qPrintable(okna.okna().join(u'\n'));
    // Status 1 is the state before approval; the same column is expected to be 2 once the invoice
    // is approved.
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT STATUS || '|' || DOKUMENT_KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"),
                           {fz}),
              QStringLiteral("1|") + w.kod(QStringLiteral("FV/2026/881")));
    // The text was read before the handler filled in anything, so the supplier must have come over
    // from the receipt; the field shows the code, not the name.
    EXPECT_EQ(naglowekFaktury, w.kod(QStringLiteral("DOSTAWCA-B")));

    // Approved from Magazyn › Zakupy: the list's own "Zatwierdź dokument" on the draft.
    kto.krok(handel::sprzedawca(), QStringLiteral("zatwierdzenie faktury zakupu"));
    TxfmListaBazowa *zakupy = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Zakupy")});
    ASSERT_NE(zakupy, nullptr);
    zakupy->Refresh(fz.toInt());
    // The picture is taken before the assertion, so it exists even when the list did not land on
    // the invoice.
    dzien::zdjecie(&dzien::okno(), QStringLiteral("zakup_lista_zakupow"));
    ASSERT_EQ(zakupy->BiezaceId(), fz.toInt()) << qPrintable(okna.okna().join(u'\n'));
    // After the approval the invoice's VAT amounts by rate, offered for correction: as computed.
    QList<dzien::Wiersz> kwotyVat;
    // Two windows are expected in turn: the approval dialog, then the list of VAT amounts.
    okna.krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); });
    okna.krok(QStringLiteral("TfmDvtLst"), [&](QWidget *o) {
        // The rows are copied out while the window is open, because the next line closes it; the
        // comparisons run on the copy after the walk.
        kwotyVat = dzien::wiersze(dzien::ramka(o));
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("Zamknij")));
    });
    okna.przebieg(QStringLiteral("zakup_fz_zatwierdz"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(zakupy, QStringLiteral("sbZatwierdzDokument"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    // Must stop the test on a different count, since the loop indexes rows 0 and 1.
    ASSERT_EQ(kwotyVat.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Net, VAT and gross per rate: 10 x 12,50 = 125,00 with 23% = 28,75 gives 153,75; 20 x
        // 4,00 = 80,00 with 8% = 6,40 gives 86,40. Together they make the 240,15 expected as the
        // payable. The window shows a decimal comma, the queries a point.
        const char *oczekiwane[][4] = {{"23%", "125,00", "28,75", "153,75"}, {"8%", "80,00", "6,40", "86,40"}};
        EXPECT_EQ(kwotyVat[i].value(QStringLiteral("Stawka Vat")), QLatin1String(oczekiwane[i][0]));
        EXPECT_EQ(kwotyVat[i].value(QStringLiteral("Wartość netto PLN")), QLatin1String(oczekiwane[i][1]));
        EXPECT_EQ(kwotyVat[i].value(QStringLiteral("Kwota Vat PLN")), QLatin1String(oczekiwane[i][2]));
        EXPECT_EQ(kwotyVat[i].value(QStringLiteral("Wartość brutto PLN")), QLatin1String(oczekiwane[i][3]));
    }
    // Besides the change of status to 2, the document's own name and tax number columns must hold
    // the supplier's data.
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT E.STATUS || '|' || E.KNT_NAZWA || '|' || E.KNT_NIP FROM "
                                          "DOKUMENTY_EWIDENCJA E WHERE E.ID = ?"),
                           {fz}),
              QStringLiteral("2|Tartak Sosna sp. z o.o.|") + w.nip(QStringLiteral("7781122334")));
    // The codes sort as text, so "23%" comes before "8%", which is the order of the expected list.
    EXPECT_EQ(
        dzien::wierszeZBazy(QStringLiteral("SELECT SVT_KOD, CAST(WARTOSC_NETTO AS NUMERIC(18,2)), "
                                           "CAST(WARTOSC_VAT AS NUMERIC(18,2)) FROM V_DOKUMENTY_VAT WHERE FK_DEW = ? "
                                           "AND DOKUMENT = 1 ORDER BY SVT_KOD"),
                            {fz}),
        (QStringList{QStringLiteral("23% | 125.00 | 28.75"), QStringLiteral("8% | 80.00 | 6.40")}));

    // The payable (direction -1): the supplier is owed the invoice's gross.
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT KIERUNEK, CAST(WARTOSC AS NUMERIC(18,2)) FROM ROZRACHUNKI "
                                                 "WHERE FK_KNT = ?"),
                                  {dostawca}),
              QStringList{QStringLiteral("-1 | 240.15")});
    // No message box may have appeared since the clear at the start, approval included.
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList());
    EXPECT_EQ(log.bledy(), QStringList());
}

// Runs the walk once for each value of dzien::wykonania(); without an instantiation the TEST_P
// body would not run.
INSTANTIATE_TEST_SUITE_P(Jako, Zakup, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
