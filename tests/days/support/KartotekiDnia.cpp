// SPDX-License-Identifier: GPL-3.0-or-later
#include "KartotekiDnia.h"

#include "DzienPola.h"
#include "OknaOpis.h"

#include "uxfmListaBazowa.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kartoteki {

// Creates a contractor, a product and a goods receipt by pressing the buttons of the program's own
// lists, then reads each new row's key back from the database. Each builder opens a list,
// registers one step per window class in an Okna, and only then presses "Dodaj" inside przebieg,
// which runs the steps as the windows come up. Steps capture the builder's locals by reference, so
// they are good only during that call. Checks use EXPECT, so a builder goes on after a failure and
// returns whatever its query finds; an unopened list ends it early with an empty key.
void sprawdzPrzebieg(const dzien::Okna &okna, qsizetype linie, qsizetype oczekiwane)
{
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(linie, oczekiwane) << qPrintable(dzien::przebiegTekst(okna));
}

dzien::Okna::Krok wybierz(const QString &klucz)
{
    // The key is captured by value, since the step runs later, when the caller's string may be
    // gone.
    return [klucz](QWidget *o) {
        TxfmListaBazowa *r = dzien::ramka(o);
        ASSERT_NE(r, nullptr);
        r->Refresh(klucz.toInt());
        // Proves that the list really stands on the wanted row before it is chosen. An empty or
        // non-numeric key turns into 0 in toInt and fails here, because the comparison is made
        // with the original text.
        EXPECT_EQ(QString::number(r->BiezaceId()), klucz) << qPrintable(r->getTitle());
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz")));
    };
}

dzien::Okna::Krok przycisk(const QString &nazwa)
{
    return [nazwa](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, nazwa)) << qPrintable(nazwa); };
}

QString kontrahent(const QString &kod, const QString &nazwa)
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    if (!l)
        return {};
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrKntEdc"), [&](QWidget *o) {
        dzien::wypelnij(o, {{QStringLiteral("edKod"), kod}, {QStringLiteral("edNazwa"), nazwa}});
        // No save button is pressed in this step, so wypelnij has to leave the form saved and
        // closed; a form still visible counts as not saved.
        EXPECT_FALSE(o->isVisible()) << "the form was not saved: " << qPrintable(o->objectName());
    });
    kroki.przebieg(QStringLiteral("kontrahent"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    // The row is found by its code alone, so the caller gives a code that no other contractor has.
    return dzien::zBazy(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = ?"), {kod});
}

QString towar(const QString &kod, const QString &nazwa, int stawkaVat, const dzien::Okna::Krok &kreator)
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")});
    if (!l)
        return {};
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrPrdNowyEdc"),
              [&](QWidget *f) {
                  dzien::ustaw(f, {{QStringLiteral("edKod"), kod}, {QStringLiteral("edNazwa"), nazwa}});
                  if (kreator)
                      kreator(f);
                  // The picture is taken before the press, because a successful save closes the
                  // wizard.
                  dzien::zdjecie(f, QStringLiteral("towar_kreator_") + kod);
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
                  EXPECT_FALSE(f->isVisible()) << "the wizard was not saved";
              })
        .krok(QStringLiteral("TfrPrdEdc"), [&](QWidget *f) {
            // The page is brought up before its fields are set, so the picture below shows them as
            // filled.
            dzien::strona(f, QStringLiteral("Handlowe"));
            dzien::ustaw(f,
                         {{QStringLiteral("ckDo_Sprzedazy"), true},
                          {QStringLiteral("cbFk_Svt_Sprzedaz"), stawkaVat},
                          {QStringLiteral("cbFk_Svt_Zakup"), stawkaVat}});
            dzien::zdjecie(f, QStringLiteral("towar_karta_") + kod);
            dzien::nacisnij(f, QStringLiteral("btZatwierdz"));
            EXPECT_FALSE(f->isVisible()) << "the card was not saved";
        });
    okna.przebieg(QStringLiteral("towar"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    return dzien::zBazy(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = ?"), {kod});
}

QString przyjecie(const QString &dostawca, const QList<Linia> &linie, const QString &nazwa, bool *dostawcaWidoczny,
                  const dzien::Okna::Krok &naglowek, const KrokiOkien &inne)
{
    TxfmListaBazowa *dostawy = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Dostawy")});
    if (!dostawy)
        return {};
    // Counts the line windows answered. The line step advances it and the final check compares it
    // with the number of lines asked for.
    qsizetype linia = 0;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfmDkmLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz"))); })
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  QWidget *pole = o->findChild<QWidget *>(QStringLiteral("edFk_Knt"));
                  // isVisibleTo asks whether the field would show with its window, whatever the
                  // state of the window itself; a missing field is reported as false.
                  if (dostawcaWidoczny)
                      *dostawcaWidoczny = pole && pole->isVisibleTo(o);
                  if (naglowek)
                      naglowek(o);
                  // The contractor's own choose button: the contractors list, the supplier chosen.
                  dzien::przyciskPola(o, "edFk_Knt");
                  dzien::zdjecie(o, nazwa + QStringLiteral("_naglowek"));
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmKntLst"), wybierz(dostawca))
        .krok(QStringLiteral("TfmSmgPrLst"),
              [&](QWidget *o) {
                  // One stock list window serves all the products: it is moved to each row in turn
                  // and closed by "btAnuluj" only after the last.
                  for (const Linia &l : linie) {
                      dzien::ramka(o)->Refresh(l.towar.toInt());
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz")));
                  }
                  dzien::nacisnij(o, QStringLiteral("btAnuluj"));
              })
        .krok(QStringLiteral("TfrPbfEdc"),
              [&](QWidget *o) {
                  const Linia &l = linie[std::min(linia++, linie.size() - 1)];
                  dzien::Pola pola{{QStringLiteral("meIlosc_Jm"), l.ilosc}};
                  // A price of 0 is typed as 0; only a negative one, such as kCenaProponowana,
                  // leaves the field untouched.
                  if (l.cena >= 0)
                      pola.emplace_back(QStringLiteral("meCena_Zakupu_Jm"), l.cena);
                  dzien::wypelnij(o, pola);
              })
        .krok(QStringLiteral("TfmPbfLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfrDewZatwierdzDlg"), [&](QWidget *o) {
            // The same step already ran on the header window, so it must cope with both forms.
            if (naglowek)
                naglowek(o);
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        });
    for (const auto &[klasa, krok] : inne)
        okna.krok(klasa, krok);
    okna.przebieg(nazwa, [&] { dzien::nacisnij(dostawy, QStringLiteral("sbDodaj")); });
    sprawdzPrzebieg(okna, linia, linie.size());
    // A supplier may have several receipts, so the highest key is taken as the new one: of 40 and
    // 57, 57.
    return dzien::zBazy(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                       "E.FK_DKM WHERE D.KOD = 'PZ' AND E.FK_KNT = ?"),
                        {dostawca});
}

}   // namespace kartoteki
