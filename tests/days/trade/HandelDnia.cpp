// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandelDnia.h"

#include "DzienPola.h"
#include "DzienWybor.h"
#include "FinanseDnia.h"
#include "OknaOpis.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace handel {

using kartoteki::sprawdzPrzebieg;

bool cena(const QString &produkt, const QString &cennik, double netto, QVariant *marza)
{
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")});
    if (!l)
        return false;
    // The product has to be the current row before the "Ceny" page is used, as that page shows the
    // prices of the row chosen.
    l->Refresh(produkt.toInt());
    EXPECT_EQ(QString::number(l->BiezaceId()), produkt);
    dzien::strona(l, QStringLiteral("Ceny"));
    TxfmListaBazowa *ceny = dzien::lista(l, "TfmCenLst");
    EXPECT_NE(ceny, nullptr) << "no prices tab";
    if (!ceny)
        return false;
    // The price form is opened to edit, so a row for this product and price list must already
    // exist. Without one the text is empty, and the comparison below fails, since a number never
    // prints as empty text.
    const QString wiersz =
        dzien::zBazy(QStringLiteral("SELECT ID FROM CENY WHERE FK_PRD = ? AND FK_CNN = ?"), {produkt, cennik});
    ceny->Refresh(wiersz.toInt());
    EXPECT_EQ(QString::number(ceny->BiezaceId()), wiersz) << "the price list's row is not offered";
    bool zapisany = false;
    dzien::Okna okna;
    // The step writes to this function's variables by reference; that holds because the run below
    // ends before the function returns.
    okna.krok(QStringLiteral("TfrCenEdc"), [&](QWidget *f) {
        // The condition is marza, not the editor found: a caller who asks gets a value even from a
        // form without the field, and "(brak pola)" cannot be mistaken for a margin of zero. It is
        // read before the price is set, so it is the margin the form opened with.
        if (auto *biezaca = f->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meMarza_Biezaca")); marza)
            *marza = biezaca ? biezaca->value() : QVariant(QStringLiteral("(brak pola)"));
        dzien::ustaw(f, {{QStringLiteral("meCena"), netto}});
        dzien::zdjecie(f, QStringLiteral("cena_") + produkt);
        dzien::nacisnij(f, QStringLiteral("btZatwierdz"));
        // A form that refuses the price stays open, and the caller learns it as false.
        zapisany = !f->isVisible();
    });
    okna.przebieg(QStringLiteral("cena"), [&] { dzien::nacisnij(ceny, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    return zapisany;
}

dzien::Okna::Krok zeStanow(const QStringList &towary, Wybor *wybor)
{
    // The count is shared by all copies of the step and kept between its runs. With two products,
    // a list that closes after the first is continued from the second when it opens again.
    auto wybrane = std::make_shared<qsizetype>(0);
    return [towary, wybrane, wybor](QWidget *o) {
        auto *tylko = o->findChild<QCheckBox *>(QStringLiteral("ckTylkoDlaOdbiorcy"));
        // Noted only before the first product is chosen and before the click below changes the
        // box. When the window has no such box, the caller's value stays untouched.
        if (wybor && *wybrane == 0 && tylko)
            *wybor = {tylko->isVisible(), tylko->isChecked()};
        // Unticked, so that goods not assigned to the buyer are offered too; a hidden box is left
        // alone.
        if (tylko && tylko->isVisible() && tylko->isChecked())
            tylko->click();
        // The list stays open for more: each product chosen in turn, then "Zakończ".
        while (*wybrane < towary.size() && o->isVisible())
            finanse::wybierz(towary[(*wybrane)++])(o);
        // The list may have closed with the last choice; then there is no button left to press.
        if (o->isVisible()) {
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
        }
    };
}

QString faktura(const QString &nabywca, const QList<Linia> &linie, const QString &nazwa,
                const dzien::Okna::Krok &zatwierdzenie, const Naglowek &naglowek, Wybor *wybor)
{
    TxfmListaBazowa *sprzedaz = dzien::otworzListe({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    if (!sprzedaz)
        return {};
    // Taken before the first window opens, so that only a document made by this call can be
    // answered at the end.
    const QString przed = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    const QString fa = dzien::zBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = ?"), {naglowek.rodzaj});
    qsizetype linia = 0;
    QStringList towary;
    for (const Linia &l : linie)
        towary << l.towar;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfmDkmLst"), finanse::wybierz(fa))
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  // Opens the contractor list, answered by the TfmKntLst step below. The caller's
                  // own header step runs after it, and the header is saved last.
                  dzien::przyciskPola(o, "edFk_Knt");
                  if (naglowek.krok)
                      naglowek.krok(o);
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(nabywca))
        .krok(QStringLiteral("TfmSmgWdLst"), zeStanow(towary, wybor))
        .krok(QStringLiteral("TfrRbfEdc"),
              [&](QWidget *o) {
                  const Linia &l = linie[std::min(linia++, linie.size() - 1)];
                  auto *cena = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meCena_Sprzedazy"));
                  // Checked before the quantity is filled in, because filling also saves and
                  // closes the form. A missing field reads as 0 and so fails for any other price.
                  EXPECT_DOUBLE_EQ(cena ? cena->value().toDouble() : 0, l.cena);
                  dzien::wypelnij(o, {{QStringLiteral("meIlosc_Jm"), l.ilosc}});
                  EXPECT_FALSE(o->isVisible()) << "the invoice's line was not saved";
              })
        .krok(QStringLiteral("TfmRbfLst"),
              [&](QWidget *o) {
                  dzien::zdjecie(o, nazwa + QStringLiteral("_pozycje"));
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(
            QStringLiteral("TfrDewZatwierdzDlg"),
            zatwierdzenie ? zatwierdzenie
                          : [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfrZtwDokDlg"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj"))); });
    okna.przebieg(nazwa, [&] { dzien::nacisnij(sprzedaz, QStringLiteral("sbDodaj")); });
    sprawdzPrzebieg(okna, linia, linie.size());
    // The kind and the buyer are asked for as well as the key, so another document written during
    // the run is not taken for this one. With none saved there is no key to answer.
    return dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ? AND FK_KNT = ? "
                                       "AND ID > ?"),
                        {fa, nabywca, przed});
}

}   // namespace handel
