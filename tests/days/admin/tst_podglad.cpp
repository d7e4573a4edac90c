// SPDX-License-Identifier: GPL-3.0-or-later
// A user who may look at the sales and the purchase documents but not change them opens a sales
// invoice from Sprzedaż › Dokumenty and a purchase invoice from Magazyn › Zakupy by "Edytuj": the
// shared document form shows the document read-only, its title saying so, every field disabled, no
// save, and its lines in the "Pozycje" tab with every command of that list disabled; closing it
// writes nothing to the document, its lines or the history.

#include "Dzien.h"
#include "OdczytPodgladu.h"
#include "OknaOpis.h"
#include "RolaDnia.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Sales documents seen in their list, purchases in theirs, and no right to change either.
const dzien::Rola &podgladajacy()
{
    static const dzien::Rola rola{QStringLiteral("podgląd"),
                                  QStringLiteral("D-PODGLAD"),
                                  {QStringLiteral("UPR_SPR_LDK"), QStringLiteral("UPR_MGZ_DST")}};
    return rola;
}

// A draft of the kind with one line of the goods, made as the administrator's tools make one.
QString dokumentZPozycja(const char *rodzaj, const QString &towar)
{
    dzien::zBazy(QStringLiteral("EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = ?), (SELECT "
                                "MIN(ID) FROM MAGAZYNY), NULL, NULL, 1, NULL)"),
                 {QString::fromLatin1(rodzaj)});
    const QString dokument = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
    EXPECT_TRUE(dzien::wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) SELECT NEXT VALUE FOR G_DPZ_ID, ?, ID, FK_SVT_SPRZEDAZ, "
                       "KOD, 3, 3, 12, 'szt.', 'szt.' FROM PRODUKTY WHERE ID = ?"),
        {dokument, towar}));
    return dokument;
}

// Everything a save, an approval or a line command could change, as one text.
QString stan(const QString &dokumenty)
{
    return dzien::wierszeZBazy(QStringLiteral("SELECT D.ID, D.STATUS, D.EDYCJA, COALESCE(D.UWAGI, ''), D.RD_WARTOSC, "
                                              "(SELECT LIST(P.ID || ':' || P.ILOSC || ':' || P.CENA_WALUTA) "
                                              "FROM DOKUMENTY_POZYCJE P WHERE P.FK_DEW = D.ID), "
                                              "(SELECT COUNT(*) FROM HISTORIA H WHERE H.MI = %2 AND "
                                              "H.ID_REKORDU = D.ID) "
                                              "FROM DOKUMENTY_EWIDENCJA D WHERE D.ID IN (%1) ORDER BY D.ID")
                                   .arg(dokumenty)
                                   .arg(IDX("MI_DEW")))
        .join(u'\n');
}

}   // namespace

TEST(Administrator, UzytkownikPodgladuCzytaDokumentIJegoPozycje)
{
    dzien::okno();
    ASSERT_TRUE(dzien::uruchomiony());
    const QString towar = QStringLiteral("PODGLAD-ST");
    const QString idTowaru = dzien::towar(towar, 1);
    const QString faktura = dokumentZPozycja("FA", idTowaru);
    const QString zakup = dokumentZPozycja("FZ", idTowaru);
    ASSERT_FALSE(faktura.isEmpty());
    ASSERT_NE(faktura, zakup);
    const QString przed = stan(faktura + u',' + zakup);

    ASSERT_TRUE(dzien::zaloguj(podgladajacy()));
    struct Przypadek
    {
        const char *opis;
        QStringList menu;
        QString dokument;
        const char *tytul;
    };
    for (const Przypadek &c : {Przypadek{"sales invoice",
                                         {QStringLiteral("SPRZEDAŻ"), QStringLiteral("Dokumenty")},
                                         faktura,
                                         " · PODGLĄD DOKUMENTU FA ( Faktura VAT ) · "},
                               Przypadek{"purchase invoice",
                                         {QStringLiteral("Magazyn"), QStringLiteral("Zakupy")},
                                         zakup,
                                         " · PODGLĄD DOKUMENTU FZ ( Faktura zakupu ) · "}}) {
        SCOPED_TRACE(c.opis);
        dzien::komunikaty().clear();
        TxfmListaBazowa *lista = dzien::otworz(c.menu);
        ASSERT_NE(lista, nullptr);
        dzien::nacisnij(lista, QStringLiteral("sbPrzedzialyCzasowe"));   // every date
        lista->Refresh(c.dokument.toInt());
        ASSERT_EQ(lista->BiezaceId(), c.dokument.toInt());
        podglad::OdczytFormy p;
        dzien::Okna okna;
        okna.krok(QStringLiteral("TfrDewEdc"), [&](QWidget *f) {
            p = podglad::odczytaj(f, towar);
            // Enter on the form saves nothing: the save is not there to press.
            if (auto *forma = qobject_cast<TxfrEdycja *>(f))
                forma->btZatwierdzClick();
            static_cast<QDialog *>(f)->reject();
        });
        okna.przebieg(QStringLiteral("admin_podglad_%1").arg(c.dokument),
                      [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbEdytuj"))); });
        ASSERT_EQ(okna.okna().size(), 1) << qPrintable(dzien::przebiegTekst(okna));
        EXPECT_EQ(p.tytul, QString::fromUtf8(c.tytul));
        EXPECT_FALSE(p.zapis);
        EXPECT_EQ(p.wlaczone, QStringList());
        EXPECT_EQ(p.pozycje, QStringList{towar}) << "the document's line in the Pozycje tab";
        EXPECT_EQ(p.poleceniaPozycji, 0);
        EXPECT_TRUE(dzien::komunikaty().texts().isEmpty()) << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    }
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    EXPECT_EQ(stan(faktura + u',' + zakup), przed) << "reading writes nothing";
}
