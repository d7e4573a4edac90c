// SPDX-License-Identifier: GPL-3.0-or-later
// A user who sees the orders (holding only their return to draft) and the contractors of every
// caretaker and of none, but may change neither, opens an order from Zamówienia › Od odbiorców and a
// contractor from CRM › Kontrahenci by "Edytuj": each opens in its form to be read, its title saying
// so, no save offered, every editor, command and action of its lists (menu items, shortcuts)
// disabled, the order's lines in its "Pozycje" tab; closing the forms writes nothing to the order,
// its lines, the contractor or the history.

#include "Dzien.h"
#include "OdczytPodgladu.h"
#include "OknaOpis.h"
#include "RolaDnia.h"

#include "LayoutGroup.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const dzien::Rola &czytelnikKartotek()
{
    static const dzien::Rola rola{
        QStringLiteral("czytelnik"),
        QStringLiteral("D-CZYTELNIK"),
        {QStringLiteral("UPR_ZMW_BRD"), QStringLiteral("UPR_CRM_KNT_UZT"), QStringLiteral("UPR_CRM_KNT_NUZ")}};
    return rola;
}

// A customer's order in draft with one line of the goods, made as the administrator's tools make one.
QString zamowienieZPozycja(const QString &towar)
{
    EXPECT_TRUE(dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = "
                                              "'ZO'), (SELECT MIN(ID) FROM MAGAZYNY), NULL, NULL, 1, NULL)")));
    const QString dokument = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
    const QString pozycja = dzien::zBazy(QStringLiteral("SELECT NEXT VALUE FOR G_DPZ_ID FROM RDB$DATABASE"));
    EXPECT_TRUE(dzien::wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) SELECT ?, ?, ID, FK_SVT_SPRZEDAZ, KOD, 4, 4, 15, 'szt.', "
                       "'szt.' FROM PRODUKTY WHERE ID = ?"),
        {pozycja, dokument, towar}));
    EXPECT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, FK_RCP) VALUES (NEXT "
                                              "VALUE FOR G_ZSZ_ID, ?, 0)"),
                               {pozycja}));
    return dokument;
}

// Everything a save, a line command or an approval could change, as one text.
QString stanKartotek(const QString &dokument, const QString &kontrahent)
{
    return dzien::wierszeZBazy(
               QStringLiteral("SELECT D.STATUS, D.EDYCJA, COALESCE(D.UWAGI, ''), D.RD_WARTOSC, "
                              "(SELECT LIST(P.ID || ':' || P.ILOSC || ':' || P.CENA_WALUTA) FROM DOKUMENTY_POZYCJE P "
                              "WHERE P.FK_DEW = D.ID), "
                              "(SELECT LIST(Z.ID || ':' || Z.ZMIANA) FROM ZAMOWIENIA_SZCZEGOLY Z JOIN "
                              "DOKUMENTY_POZYCJE P ON P.ID = Z.FK_DPZ WHERE P.FK_DEW = D.ID), "
                              "(SELECT K.KOD || ':' || K.NAZWA || ':' || COALESCE(K.NIP, '') FROM KONTRAHENCI K WHERE "
                              "K.ID = ?), (SELECT COUNT(*) FROM HISTORIA) FROM DOKUMENTY_EWIDENCJA D WHERE D.ID = ?"),
               {kontrahent, dokument})
        .join(u'\n');
}

}   // namespace

TEST(Administrator, UzytkownikPodgladuCzytaZamowienieIKontrahenta)
{
    dzien::okno();
    ASSERT_TRUE(dzien::uruchomiony());
    const QString towar = QStringLiteral("PODGLAD-ZO");
    const QString zo = zamowienieZPozycja(dzien::towar(towar, 1));
    ASSERT_FALSE(zo.isEmpty());
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP) VALUES (NEXT VALUE FOR "
                                              "G_KNT_ID, 'PODGLAD-K', 'Kontrahent do podglądu', '5260250274')")));
    const QString kontrahent = dzien::zBazy(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = 'PODGLAD-K'"));
    ASSERT_FALSE(kontrahent.isEmpty());

    ASSERT_TRUE(dzien::zaloguj(czytelnikKartotek()));   // its first login makes the user
    const QString przed = stanKartotek(zo, kontrahent);
    const QString historia = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM HISTORIA"));
    struct Przypadek
    {
        const char *opis;
        QStringList menu;
        QString rekord;
        const char *formularz;
        const char *tytul;   // the title's start
        bool pozycje;
    };
    for (const Przypadek &c : {Przypadek{"customer's order",
                                         {QStringLiteral("ZAMÓWIENIA"), QStringLiteral("Od odbiorców")},
                                         zo,
                                         "TfrDewEdc",
                                         " · PODGLĄD DOKUMENTU ZO ( Zamówienie od odbiorcy ) · ",
                                         true},
                               Przypadek{"contractor",
                                         {QStringLiteral("CRM"), QStringLiteral("Kontrahenci")},
                                         kontrahent,
                                         "TfrKntEdc",
                                         " · PODGLĄD KONTRAHENTA · ",
                                         false}}) {
        SCOPED_TRACE(c.opis);
        dzien::komunikaty().clear();
        TxfmListaBazowa *lista = dzien::otworz(c.menu);
        ASSERT_NE(lista, nullptr);
        dzien::nacisnij(lista, QStringLiteral("sbPrzedzialyCzasowe"));   // every date, where the list has dates
        lista->Refresh(c.rekord.toInt());
        ASSERT_EQ(lista->BiezaceId(), c.rekord.toInt());
        podglad::OdczytFormy p;
        dzien::Okna okna;
        okna.krok(QString::fromLatin1(c.formularz), [&](QWidget *f) {
            p = podglad::odczytaj(f, towar);
            dzien::zdjecie(f, QStringLiteral("admin_podglad_%1").arg(QString::fromLatin1(c.formularz)));
            // Enter saves nothing: the save is not there to press.
            if (auto *forma = qobject_cast<TxfrEdycja *>(f))
                forma->btZatwierdzClick();
            static_cast<QDialog *>(f)->reject();
        });
        okna.przebieg(QStringLiteral("admin_podglad_kartoteki_%1").arg(c.rekord),
                      [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbEdytuj"))); });
        ASSERT_EQ(okna.okna().size(), 1) << qPrintable(dzien::przebiegTekst(okna));
        EXPECT_TRUE(p.tytul.startsWith(QString::fromUtf8(c.tytul))) << qPrintable(p.tytul);
        EXPECT_FALSE(p.zapis);
        EXPECT_EQ(p.wlaczone, QStringList());
        // Nor a list inside it: no "Dodaj rekord", "Klonuj rekord", "Usuń rekord" by menu, Ins or Ctrl+Del.
        EXPECT_EQ(p.akcje, QStringList());
        EXPECT_GT(p.listy, 0) << "the form's own lists";
        if (c.pozycje) {
            EXPECT_EQ(p.pozycje, QStringList{towar}) << "the order's line in the Pozycje tab";
            EXPECT_EQ(p.poleceniaPozycji, 0);
        }
        EXPECT_TRUE(dzien::komunikaty().texts().isEmpty()) << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    }
    EXPECT_EQ(stanKartotek(zo, kontrahent), przed)
        << "reading writes nothing; the new history rows:\n"
        << qPrintable(dzien::wierszeZBazy(QStringLiteral("SELECT MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, "
                                                         "CAST(SUBSTRING(ZMIANY FROM 1 FOR 200) AS VARCHAR(200)) "
                                                         "FROM HISTORIA WHERE ID > ?"),
                                          {historia})
                          .join(u'\n'));
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
}
