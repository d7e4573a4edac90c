// SPDX-License-Identifier: GPL-3.0-or-later
// The order items' small windows offscreen, opened as the item logic opens them through the
// plug-in's openers: the quantity to produce (refused above the ordered quantity, the form then
// staying open, saved when equal) and the move to another order (both orders shown, an empty reason
// accepted). Windows are answered through the dialog-run function; saved rows are read from a
// connection of the test's own.

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "Screenshots.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "ufrZszPrzepnijDlg.h"

#include <QAbstractButton>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

using ord_test::wartosc;
using ord_test::wykonaj;

bool nacisnij(QWidget *okno, const char *nazwa)
{
    auto *b = okno->findChild<QAbstractButton *>(QLatin1String(nazwa));
    if (!b)
        return false;
    b->click();
    return true;
}

QString tekst(QWidget *okno, const char *nazwa)
{
    if (auto *t = okno->findChild<vyn::widgets::TextEditBase *>(QLatin1String(nazwa)))
        return t->text();
    auto *e = okno->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
    return e ? e->value().toString() : QStringLiteral("<brak>");
}

class OknaPozycji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    TLog &zsz() { return *AppIF->Logs.Val(IDX("MI_ZSZ")); }

    // An item of 3 of a new product on a new draft customer order; its detail's key.
    int pozycja(const QString &dew)
    {
        TAppMapa we{{"PI_DEW_ID", dew},      {"PI_PRD_ID", ord_test::produkt()},
                    {"PI_RCP_ID", "0"},      {"PI_KOMPLET", "0"},
                    {"PI_UWAGI", ""},        {"PI_CENA_SPRZEDAZY", "10"},
                    {"PI_RABAT", "0"},       {"PI_ILOSC", "3"},
                    {"PI_FK_SVT", "0"},      {"PI_NUMER_KOMPLETU", "0"},
                    {"PI_KONFIGURACJA", ""}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
        TAppMapa wynik;
        return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
    }

    MessageRecorder komunikaty;
};

TEST_F(OknaPozycji, IloscDoProdukcjiNieWiekszaNizZamowiona)
{
    const QString zo = ord_test::zamowienie("ZO");
    const int id = pozycja(zo);
    ASSERT_GT(id, 0);
    const QString linia = wartosc(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(id));
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    prawa = stare + QStringLiteral(",UPR_PRD_ZPR_PLN");

    DialogAnswers odpowiedzi;
    QString tytul, kod, zamowiona;
    bool zamknieteIlosc = false;
    bool otwartaPoOdmowie = false;
    odpowiedzi.then([&](QWidget *okno) {
        tytul = okno->windowTitle();
        kod = tekst(okno, "edKod");
        zamowiona = tekst(okno, "meIlosc");
        const auto *ilosc = okno->findChild<QWidget *>(QStringLiteral("lciIlosc"));
        const auto *produkt = okno->findChild<QWidget *>(QStringLiteral("lciPrdKod"));
        zamknieteIlosc = ilosc && produkt && !ilosc->isEnabled() && !produkt->isEnabled();
        auto *doProdukcji = okno->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meIloscDoProd"));
        ASSERT_NE(doProdukcji, nullptr);
        vyn::test::saveScreenshot(okno, QStringLiteral("zsz_ilosc_do_produkcji"));
        doProdukcji->changeValue(4.0);
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
        otwartaPoOdmowie = okno->isVisible() && static_cast<QDialog *>(okno)->result() == 0;
        doProdukcji->changeValue(3.0);
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    EXPECT_GT(zsz().Operacja(sloty::zsz::kUstawIloscDoProdukcji, nullptr, nullptr, linia.toInt(), nullptr), 0);
    prawa = stare;
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_TRUE(zamknieteIlosc);
    EXPECT_TRUE(otwartaPoOdmowie);
    EXPECT_EQ(kod, wartosc(QStringLiteral("SELECT PRD_KOD FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Ilość do produkcji nie może być większa niż zamówiona.")});
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ZSZ_ILOSC_DO_PRODUKCJI AS INTEGER) FROM ZAMOWIENIA_SZCZEGOLY WHERE "
                                     "ID = %1")
                          .arg(id)),
              QStringLiteral("3"));
    EXPECT_FALSE(zamowiona.isEmpty());
    EXPECT_FALSE(tytul.isNull());
}

TEST_F(OknaPozycji, PrzeniesienieZPustymPowodem)
{
    const QString zrodlo = ord_test::zamowienie("ZO");
    const QString cel = ord_test::zamowienie("ZO");
    const int id = pozycja(zrodlo);
    ASSERT_GT(id, 0);
    DialogAnswers odpowiedzi;
    QString nrZrodla, nrCelu, typ;
    odpowiedzi.then([&](QWidget *okno) {
        nrZrodla = tekst(okno, "edFk_Dew_Zrodlo");
        nrCelu = tekst(okno, "edFk_Dew");
        typ = tekst(okno, "edTyp");
        vyn::test::saveScreenshot(okno, QStringLiteral("zsz_przepnij"));
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    TAppMapa p{{"DEW_ID_DOCELOWE", cel}};
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, &p, nullptr, id, nullptr), id);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(nrZrodla, wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zrodlo));
    EXPECT_EQ(nrCelu, wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + cel));
    EXPECT_EQ(typ, QStringLiteral("Przeniesienie pozycji zamówienia"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) || ':' || COALESCE(MAX(OPIS), '') FROM HISTORIA WHERE MI = 22 "
                                     "AND ID_REKORDU = ")
                      + cel),
              QStringLiteral("1:"));
    // Cancelled: nothing moves back or further.
    odpowiedzi.then([](QWidget *okno) { EXPECT_TRUE(nacisnij(okno, "btAnuluj")); });
    TAppMapa wstecz{{"DEW_ID_DOCELOWE", zrodlo}};
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, &wstecz, nullptr, id, nullptr), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT P.FK_DEW FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE P ON P.ID = "
                                     "S.FK_DPZ WHERE S.ID = %1")
                          .arg(id)),
              cel);
}

TEST_F(OknaPozycji, ZamowieniaWgNumeruObcegoGdyRodzajGoProwadzi)
{
    const QString rodzaj = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'"));
    const QString stary = wartosc(QStringLiteral("SELECT DOKUMENT_OBCY_STATUS FROM DOKUMENTY WHERE ID = ") + rodzaj);
    EXPECT_EQ(TfrZszPrzepnijDlg::PoleZamowienia(),
              stary.toInt() > 1 ? QStringLiteral("DOKUMENT_KOD") : QStringLiteral("KOD"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 2 WHERE ID = ") + rodzaj);
    EXPECT_EQ(TfrZszPrzepnijDlg::PoleZamowienia(), QStringLiteral("DOKUMENT_KOD"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 1 WHERE ID = ") + rodzaj);
    EXPECT_EQ(TfrZszPrzepnijDlg::PoleZamowienia(), QStringLiteral("KOD"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = %1 WHERE ID = %2").arg(stary, rodzaj));
}

}   // namespace
