// SPDX-License-Identifier: GPL-3.0-or-later
// A purchaser orders what customers ordered: Zamówienia › Zapotrzebowanie opens the global demand
// in ordering mode, which generates the demand of the approved customer orders for the login; the
// product's row, then the list's own "Zamów" leads through the order dialog, the supplier order's
// header form and its lines to a saved draft supplier order with the line, read back from a second
// connection (a purchaser without production's rights, to whom the bar offers it). Produkcja ›
// Zapotrzebowanie opens the same list in generation mode, generating on
// "Generuj" only. Each modal window is answered by what it is and photographed.
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"

#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace program;

class SpacerZapotrzebowanie : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        const QString numer = QString::number(++m_numer);
        dostawca = wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD, NAZWA, DOSTAWCA"),
                          QStringLiteral("'HURT-ZPT-%1', 'Hurtownia śrub', 1").arg(numer));
        produkt = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"),
                         QStringLiteral("KOD, NAZWA, KONTROLUJ_STAN, FK_JM, FK_KNT_DOSTAWCA"),
                         QStringLiteral("'NAKRĘTKA-M8-%1', 'Nakrętka M8', 1, 1, %2").arg(numer, dostawca));
        // An approved customer order of 12 of them.
        zamowienie = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                            QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS"),
                            QStringLiteral("'ZO/ZPT/%1', (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, 1, 1, "
                                           "CURRENT_DATE, 1")
                                .arg(numer));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "RD_ILOSC_ZREALIZOWANA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'NAKRĘTKA', 12, 12, "
                               "0)")
                    .arg(zamowienie, produkt));
        wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1) "
                               "INTO :R; UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1; END")
                    .arg(zamowienie));
    }

    // The login's stored demand of the product, "needed:customers' part"; "" without a row.
    QString zapotrzebowanie() const
    {
        return zDrugiego(QStringLiteral("SELECT CAST(ILOSC_POTRZEBNA AS INTEGER) || ':' || CAST(ILOSC_POTRZEBNA_ZO AS "
                                        "INTEGER) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = 901 AND FK_ZPT_PRD = %1")
                             .arg(produkt))
            .trimmed();
    }

    QString dostawca, produkt, zamowienie;

private:
    static inline int m_numer = 0;
};

TEST_F(SpacerZapotrzebowanie, ZMenuPrzezZamowDoZapisanegoZamowieniaDostawcy)
{
    // A purchaser: every right but production's, so that the bar offers the orders' demand item.
    QStringList prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")].split(u',');
    prawa.removeIf([](const QString &kod) { return kod.startsWith(QLatin1String("UPR_PRD")); });
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa.join(u',');
    pokazane();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("901");   // the login in progress
    TxfmListaBazowa *lista = listaZNawigacji("nbgrZamowienia", "nbiZamZpt");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->objectName(), QStringLiteral("fmZptLst"));
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ZAPOTRZEBOWANIE GLOBALNE · "));
    // Shown in ordering mode: the demand generated at once, no "Generuj".
    EXPECT_EQ(zapotrzebowanie(), QStringLiteral("12:12"));
    auto *generuj = lista->findChild<QToolButton *>(QStringLiteral("sbGeneruj"));
    ASSERT_NE(generuj, nullptr);
    EXPECT_TRUE(generuj->isHidden());
    lista->Refresh(produkt.toInt());
    ASSERT_EQ(lista->BiezaceId(), produkt.toInt());
    zdjecie(okno.get(), QStringLiteral("zapotrzebowanie_menu"));

    QStringList okna;
    DialogAnswers odpowiedzi;
    const auto zapisz = [&](QWidget *o) { okna << QLatin1String(o->metaObject()->className()); };
    odpowiedzi
        .then([&](QWidget *o) {
            zapisz(o);
            auto *ilosc = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meIlosc_Zamawiana_Jm"));
            ASSERT_NE(ilosc, nullptr);
            ilosc->changeValue(12.0);
            zdjecie(o, QStringLiteral("zapotrzebowanie_zamow_dialog"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        })
        .then([&](QWidget *o) {
            zapisz(o);
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        })
        .then([&](QWidget *o) {
            zapisz(o);
            zdjecie(o, QStringLiteral("zapotrzebowanie_zamow_pozycje"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
    auto *zamow = lista->findChild<QToolButton *>(QStringLiteral("sbZamowienie"));
    ASSERT_NE(zamow, nullptr);
    ASSERT_TRUE(zamow->isVisible());
    zamow->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(okna, (QStringList{"TfrZamDostDlg", "TfrDewEdc", "TxfrLista"}));
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    // The supplier's draft order with the product's line of 12, as another connection reads it.
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT K.KOD || ':' || E.STATUS || ':' || CAST(P.ILOSC AS INTEGER) FROM "
                                       "DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM JOIN "
                                       "DOKUMENTY_POZYCJE P ON P.FK_DEW = E.ID WHERE E.FK_KNT = %1 AND P.FK_PRD = %2")
                            .arg(dostawca, produkt))
                  .trimmed(),
              QStringLiteral("ZD:1:12"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(SpacerZapotrzebowanie, ProdukcjaOtwieraGenerowanieNaPrzycisk)
{
    pokazane();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("901");
    wykonaj(QStringLiteral("DELETE FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = 901"));
    TxfmListaBazowa *lista = listaZNawigacji("nbgrProdukcja", "nbiZpt");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->objectName(), QStringLiteral("fmZptLst"));
    EXPECT_EQ(zapotrzebowanie(), QString());
    auto *generuj = lista->findChild<QToolButton *>(QStringLiteral("sbGeneruj"));
    ASSERT_NE(generuj, nullptr);
    ASSERT_TRUE(generuj->isVisible());
    generuj->click();
    EXPECT_EQ(zapotrzebowanie(), QStringLiteral("12:12"));
    lista->Refresh(produkt.toInt());
    EXPECT_EQ(lista->BiezaceId(), produkt.toInt());
    auto *zakladki = lista->findChild<QTabWidget *>();
    ASSERT_NE(zakladki, nullptr);
    zdjecie(okno.get(), QStringLiteral("zapotrzebowanie_produkcja"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
