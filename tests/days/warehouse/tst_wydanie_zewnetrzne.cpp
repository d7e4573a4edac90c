// SPDX-License-Identifier: GPL-3.0-or-later
// An issue to a customer (WZ) from "Magazyn › Wydania" as the warehouse clerk, printed from the list
// after its approval: the print names the firm as its stamp gives it (name, address, NIP), the
// customer with his address and NIP, its amounts with two decimals, and one mark, "ORYGINAŁ" the
// first time and "KOPIA" when printed again.
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"
#include "RoleMagazynu.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace wydanie_zewnetrzne {

// The firm's stamp at Kartoteki › Konfiguracja › Pieczątka firmy.
void pieczatka()
{
    // The step for TfrFrmEdc is registered before przebieg opens the form, so it is ready when the
    // form appears. The name, address and NIP typed here are the texts the test later looks for on
    // the print, so both places change together.
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrFrmEdc"), [](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("edNazwa"), QStringLiteral("Stolarnia Grab")},
                         {QStringLiteral("edAdres"), QStringLiteral("ul. Tartaczna 3")},
                         {QStringLiteral("edKod_Pocztowy"), QStringLiteral("61-001")},
                         {QStringLiteral("edMiasto"), QStringLiteral("Gniezno")},
                         {QStringLiteral("edNip"), QStringLiteral("7841002233")}});
    });
    okna.przebieg(QStringLiteral("magazyn_wz_pieczatka"), [] {
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Konfiguracja"), QStringLiteral("Pieczątka firmy")});
    });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
}

// A customer with his address and NIP from CRM › Kontrahenci "Dodaj": his key.
QString odbiorca()
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    // This helper returns a value, and gtest's ASSERT_ macros work only in void functions. A list
    // that does not open therefore gives an empty key, which the test's own ASSERT_FALSE catches.
    if (!l)
        return {};
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrKntEdc"), [](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("edKod"), QStringLiteral("WZ-ODBIORCA")},
                         {QStringLiteral("edNazwa"), QStringLiteral("Sklep Buk")},
                         {QStringLiteral("edAdres"), QStringLiteral("ul. Bukowa 12")},
                         {QStringLiteral("edKod_Pocztowy"), QStringLiteral("62-200")},
                         {QStringLiteral("edMiasto"), QStringLiteral("Września")},
                         {QStringLiteral("edNip"), QStringLiteral("7891112233")}});
        // The step presses no button itself, so the form has to be closed by the time wypelnij
        // returns; one still visible counts as a customer not saved.
        EXPECT_FALSE(f->isVisible()) << "the customer was not saved";
    });
    okna.przebieg(QStringLiteral("magazyn_wz_odbiorca"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    // Reads the key back by the code typed above, so the two literals must stay the same.
    return dzien::zBazy(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = 'WZ-ODBIORCA'"));
}

// The WZ of one line at 12,50: the kind chosen, the customer by the header's button, the product in
// the stock picker, the quantity and price typed, the lines saved and approved. Its key.
QString wz(const QString &knt, const QString &prd)
{
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    if (!wydania)
        return {};
    // The highest key before the run marks where new documents begin. COALESCE gives 0 for an
    // empty table, because a comparison with NULL at the end would find nothing.
    const QString przed = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    const QString rodzaj = dzien::zBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ'"));
    // Shared by reference between two steps: the line form raises it, the stock picker reads it to
    // tell its first showing from a later one, and the closing check expects it to be 1.
    qsizetype linie = 0;
    dzien::Okna okna;
    // The steps do not stand in the order the windows open. The header's step brings up TfmKntLst
    // through the button of edFk_Knt, though that list's step is registered after it, and the
    // customer has to be chosen before btZatwierdz is pressed on the header.
    okna.krok(QStringLiteral("TfmDkmLst"), kartoteki::wybierz(rodzaj))
        .krok(QStringLiteral("TfrDewEdc"),
              [](QWidget *o) {
                  dzien::przyciskPola(o, "edFk_Knt");
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmKntLst"), kartoteki::wybierz(knt))
        .krok(QStringLiteral("TfmSmgWdLst"),
              [&](QWidget *o) {
                  // The product is picked only while no line exists. If the picker is still
                  // visible after that, or is shown again once a line was entered, btAnuluj closes
                  // it, which keeps the document at one line.
                  if (linie == 0)
                      kartoteki::wybierz(prd)(o);
                  if (o->isVisible()) {
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
                  }
              })
        .krok(QStringLiteral("TfrRbfEdc"),
              [&](QWidget *o) {
                  // Counted before the form is filled, so a line that fails to save is counted as
                  // well and is reported by the visibility check.
                  ++linie;
                  dzien::wypelnij(o, {{QStringLiteral("meCena_Sprzedazy"), 12.5}, {QStringLiteral("meIlosc_Jm"), 3}});
                  EXPECT_FALSE(o->isVisible()) << "the line was not saved";
              })
        .krok(QStringLiteral("TfmRbfLst"), kartoteki::przycisk(QStringLiteral("btZatwierdz")))
        .krok(QStringLiteral("TfrDewZatwierdzDlg"), kartoteki::przycisk(QStringLiteral("btZatwierdz")));
    okna.przebieg(QStringLiteral("magazyn_wz"), [&] { dzien::nacisnij(wydania, QStringLiteral("sbDodaj")); });
    kartoteki::sprawdzPrzebieg(okna, linie, 1);
    // Both conditions are needed: the kind leaves out other documents, and the lower bound leaves
    // out a WZ that stood before. With 41 as the highest earlier key, a new WZ at 42 is found,
    // while a run that saved nothing does not return an old key.
    return dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ? AND ID > ?"),
                        {rodzaj, przed});
}

// The document printed from Magazyn › Wydania "Drukuj": its preview's "Drukuj", then "Zamknij". The
// print's text.
QString drukuj(const QString &dokument, const QString &nazwa)
{
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    if (!wydania)
        return {};
    // "Drukuj" works from the list's current row, so the list is moved to the document and the row
    // is confirmed before the button is pressed.
    wydania->Refresh(dokument.toInt());
    EXPECT_EQ(QString::number(wydania->BiezaceId()), dokument);
    dzien::Wydruk wydruk;
    dzien::Okna okna;
    // One step presses both buttons: the preview is expected to stay up after printing, until
    // sbZamknij closes it.
    okna.krok(QStringLiteral("TfrDewWzPrn"), [](QWidget *o) {
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDrukuj")));
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbZamknij")));
        EXPECT_FALSE(o->isVisible()) << "the preview stays open";
    });
    okna.przebieg(nazwa, [&] { dzien::nacisnij(wydania, QStringLiteral("sbDrukuj")); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(wydruk.wydrukow(), 1);
    return wydruk.tekst(nazwa);
}

// The administrator sets up the stamp, customer, supplier, product and a receipt of 10 pieces,
// then the clerk issues 3 of them and prints the same document twice. The second print depends on
// the first, since only a document already printed brings the question and the "KOPIA" mark.
TEST(WydanieZewnetrzne, WydrukMaFirmeOdbiorceKwotyIJedenZnak)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    pieczatka();
    const QString klient = odbiorca();
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("WZ-DOSTAWCA"), QStringLiteral("Tartak Jesion"));
    const QString towar = kartoteki::towar(QStringLiteral("WZ-BLAT"), QStringLiteral("Blat bukowy"), 1);
    ASSERT_FALSE(klient.isEmpty() || dostawca.isEmpty() || towar.isEmpty());
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{towar, 10, 4}}, QStringLiteral("magazyn_wz_pz")).isEmpty());

    kto.krok(magazyn::magazynier(), QStringLiteral("wydanie i wydruk"));
    komunikaty.clear();
    const QString dokument = wz(klient, towar);
    ASSERT_FALSE(dokument.isEmpty());
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {dokument}),
              QStringLiteral("2"));

    // Cleared so that the empty list expected below speaks of the first print alone.
    komunikaty.clear();
    const QString pierwszy = drukuj(dokument, QStringLiteral("magazyn_wz_wydruk"));
    EXPECT_EQ(komunikaty.texts(), QStringList());
    for (const char *tekst : {"Stolarnia Grab", "ul. Tartaczna 3, 61-001 Gniezno", "7841002233", "Sklep Buk",
                              "ul. Bukowa 12, 62-200 Września", "NIP: 7891112233"})
        EXPECT_TRUE(pierwszy.contains(QString::fromUtf8(tekst))) << tekst << "\n" << qPrintable(pierwszy);
    // One line of the print: quantity 3, unit with or without its dot, price 12,50 and amount 3 ×
    // 12,50 = 37,50. The \s at both ends keeps a 13 or a 37,505 from matching.
    EXPECT_TRUE(pierwszy.contains(QRegularExpression(QStringLiteral("\\s3\\s+szt\\.?\\s+12,50\\s+37,50\\s"))))
        << qPrintable(pierwszy);
    EXPECT_TRUE(pierwszy.contains(QStringLiteral("ORYGINAŁ"))) << qPrintable(pierwszy);
    EXPECT_FALSE(pierwszy.contains(QStringLiteral("KOPIA"))) << qPrintable(pierwszy);

    // Printed again after the program's question.
    const QString ponownie = QStringLiteral("Dokument był już drukowany, czy chcesz drukować?");
    // The answer is registered before printing, as the question comes up during the run. The
    // recorder is not cleared in between: its list was empty after the first print, so it must now
    // hold just this question.
    komunikaty.expect(ponownie, vyn::rtl::MessageAnswer::Yes);
    const QString drugi = drukuj(dokument, QStringLiteral("magazyn_wz_wydruk_ponowny"));
    EXPECT_EQ(komunikaty.texts(), QStringList{ponownie});
    EXPECT_TRUE(drugi.contains(QStringLiteral("KOPIA"))) << qPrintable(drugi);
    EXPECT_FALSE(drugi.contains(QStringLiteral("ORYGINAŁ"))) << qPrintable(drugi);
}

}   // namespace wydanie_zewnetrzne
