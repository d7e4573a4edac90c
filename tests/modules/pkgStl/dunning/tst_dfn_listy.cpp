// SPDX-License-Identifier: GPL-3.0-or-later
// The dunning documents' list offscreen: its buttons, approving and printing the current document
// (nothing to do on an empty list), the positions' tab following the current document, and the
// statutory interest warning once per login.

#include "Convert.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uAppData.h"
#include "ufmDfnLst.h"
#include "ufmDfpLst.h"
#include "uvynZakladki.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>

using namespace stl_test;

namespace {

const QString kFlagaOdsetek = QStringLiteral("ODSETKI_USTAWOWE_KOMUNIKAT");
const QString kBrakStopy = QStringLiteral("Nie zdefiniowano stopy procentowej odsetek ustawowych dla bieżącego "
                                          "okresu. Proszę uzupełnić słownik Odsetki ustawowe w menu Kartoteki-> "
                                          "Finanse");

// A list of no dunning documents but the test's own; the contractor's receivable A (1000, due 31
// days ago) and the interest note's B (200, due 40 days ago, paid 10 days late).
class DfnListy : public StlKontrahenta
{
protected:
    void SetUp() override
    {
        StlKontrahenta::SetUp();
        for (const char *sql :
             {"UPDATE DOKUMENTY_FINANSE SET STATUS = 0",

              "DELETE FROM DOKUMENTY_FINANSE", "UPDATE KONFIGURACJA SET DFN_NOTA_RZR = 1, DFN_ODSETKI_STAWKA = 10"})
            wykonaj(QLatin1String(sql));
        naleznosc("A", "1000", -31);
        const QString b = naleznosc("B", "200", -40);
        wykonaj(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, KWOTA, DATA_WPLATY) VALUES "
                               "(NEXT VALUE FOR G_RZR2FNN_ID, %1, %2, 200, DATEADD(-30 DAY TO CURRENT_DATE))")
                    .arg(b, operacja(rkb, knt, "200")));
        kontrahenci.wynik = knt.toInt();
        pozycje.wynik = 1;
        AppData->Wartosci()[kFlagaOdsetek] = QStringLiteral("1");
    }
    void TearDown() override
    {
        AppData->Wartosci().erase(kFlagaOdsetek);
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DFN_NOTA_RZR = 0, DFN_ODSETKI_STAWKA = 0"));
        StlKontrahenta::TearDown();
    }

    QString naleznosc(const char *kod, const char *wartosc, int termin)
    {
        return wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
                      QStringLiteral("KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP, "
                                     "FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS"),
                      QStringLiteral("1, '%1-%2', DATEADD(-60 DAY TO CURRENT_DATE), DATEADD(%3 DAY TO CURRENT_DATE), "
                                     "%4, 1, %2, 1, 1, 1")
                          .arg(QLatin1String(kod), knt)
                          .arg(termin)
                          .arg(QLatin1String(wartosc)));
    }

    TfmDfnLst *lista()
    {
        TAppMapa params;
        return qobject_cast<TfmDfnLst *>(AppIF->fmLista(kDfn, kDfn, kDfn, &params, &okno));
    }

    // The document the button makes, its form confirmed as the user would.
    void dodaj(QToolButton *przycisk)
    {
        ModalDriver kierowca;
        kierowca.press(QStringLiteral("btZatwierdz"));
        przycisk->click();
        EXPECT_EQ(kierowca.pending(), 0);
    }

    static QString wartosc(TxfmListaBazowa *l, const char *pole)
    {
        const int r = l->tvMain->focusedRow();
        return r < 0
            ? QString()
            : l->tvMain->value(r, l->tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(pole))).toString();
    }

    ListaZastepcza kontrahenci{"MI_KNT"};
    ListaZastepcza pozycje{"MI_DFPZAL"};
    QWidget okno;
};

TEST_F(DfnListy, PrzyciskiZatwierdzanieDrukIZakladka)
{
    struct Wydruk
    {
        int id;
        QString grupa;
    };
    std::vector<Wydruk> wydruki;
    constexpr int kWydruk = IDX("PI_DFN");
    const TPrintOpener stary = AppIF->Prints.Val(kWydruk);
    AppIF->Prints.InsOvr(kWydruk, [&](int id, int, const QString &, QWidget *, TAppMapa *params, TAppMapa *) {
        wydruki.push_back({id, AppLog::vynValue(params, QStringLiteral("_@WSC_GRUPA"))});
        return 1;
    });
    FormularzZastepczy rozrachunek("MI_RZR");
    rozrachunek.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };

    std::unique_ptr<TfmDfnLst> l(lista());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA DOKUMENTÓW WINDYKACYJNYCH · "));
    // The buttons in their order with their captions and hints; no clone.
    auto *uklad = qobject_cast<QBoxLayout *>(l->paButtons->layout());
    ASSERT_NE(uklad, nullptr);
    QStringList przyciski;
    for (int i = 0; i < uklad->count(); ++i)
        if (auto *b = qobject_cast<QToolButton *>(uklad->itemAt(i)->widget()); b && !b->isHidden())
            przyciski << b->text() + u'|' + b->toolTip();
    const QStringList oczekiwane = {"Wezw.do zapł.|Generuj wezwanie do zapłaty",
                                    "Nota ods.|Generuj notę odsetkową",
                                    "Edytuj|Edytuj dokument",
                                    "Usuń|Usuń dokument",
                                    "Zatwierdź|Zatwierdź dokument",
                                    "Drukuj|Drukuj"};
    EXPECT_EQ(przyciski.mid(0, oczekiwane.size()), oczekiwane);
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsPozycje)), QStringLiteral("Pozycje dokumentu"));

    // An empty list: approving does nothing, printing opens the print without a document or group.
    l->sbZatwierdz->click();
    EXPECT_EQ(komunikaty.count(), 0);
    l->sbDrukuj->click();
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].id, -1);
    EXPECT_EQ(wydruki[0].grupa, QString());

    // A reminder and a note made from the list's buttons.
    dodaj(l->sbDodaj);
    dodaj(l->sbNota);
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE")), 2);
    const QString wezwanie = tekst(QStringLiteral("SELECT D.ID FROM DOKUMENTY_FINANSE D JOIN DOKUMENTY K ON K.ID = "
                                                  "D.FK_DKM WHERE K.KOD = 'PON'"));
    const QString nota = tekst(QStringLiteral("SELECT D.ID FROM DOKUMENTY_FINANSE D JOIN DOKUMENTY K ON K.ID = "
                                              "D.FK_DKM WHERE K.KOD = 'NOT'"));
    l->Refresh(wezwanie.toInt());
    EXPECT_EQ(l->BiezaceId(), wezwanie.toInt());
    // The row's amounts are its positions' sums: A alone, B being paid.
    EXPECT_EQ(wartosc(l.get(), "RD_KWOTA").toDouble(), 1000.0);
    EXPECT_EQ(wartosc(l.get(), "DO_ZAPLATY").toDouble(),
              liczba(QStringLiteral("SELECT CAST(SUM(DO_ZAPLATY) * 100 AS INTEGER) FROM V_DOKUMENTY_FINANSE_POZYCJE "
                                    "WHERE FK_DFN = ")
                     + wezwanie)
                  / 100.0);

    // The tab follows the current document.
    l->pcDetails->setCurrentWidget(l->tsPozycje);
    ASSERT_TRUE(l->Zakladki);
    auto *tab = qobject_cast<TfmDfpLstZal *>(l->Zakladki->Lista(l->pcDetails->indexOf(l->tsPozycje)));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->MasterValue(), wezwanie);
    okno.resize(1000, 600);
    l->resize(1000, 600);
    vyn::test::saveScreenshot(l.get(), QStringLiteral("stl_dfn_lista"));
    l->Refresh(nota.toInt());
    EXPECT_EQ(tab->MasterValue(), nota);

    // Approving the current note: the row shows it settled, its receivable made; again: refused.
    EXPECT_EQ(wartosc(l.get(), "STATUS").toInt(), 0);
    l->sbZatwierdz->click();
    EXPECT_EQ(l->BiezaceId(), nota.toInt());
    EXPECT_EQ(wartosc(l.get(), "STATUS").toInt(), 1);
    EXPECT_EQ(l->tvMain->column(l->tvMain->columnIndex(QStringLiteral("tvMainSTATUS"))).repositoryItem,
              QLatin1String(stl::kStatus));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI WHERE NOTA_ODSETKOWA = ") + nota), 1);
    komunikaty.clear();
    l->sbZatwierdz->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Dokument jest już zatwierdzony!")});
    // Printing the current note passes its group.
    l->sbDrukuj->click();
    ASSERT_EQ(wydruki.size(), 2u);
    EXPECT_EQ(wydruki[1].id, nota.toInt());
    EXPECT_EQ(wydruki[1].grupa, QStringLiteral("21"));
    AppIF->Prints.InsOvr(kWydruk, stary);
}

// The statutory periods: none, the last ending yesterday, a gap of two days, reaching today.
TEST_F(DfnListy, OstrzezenieOdsetekUstawowychRazNaLogowanie)
{
    const auto okres = [](int od, int do_) {
        return QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES (NEXT VALUE FOR "
                              "G_OUS_ID, DATEADD(%1 DAY TO CURRENT_DATE), DATEADD(%2 DAY TO CURRENT_DATE), 11.25)")
            .arg(od)
            .arg(do_);
    };
    const struct
    {
        const char *nazwa;
        std::vector<std::pair<int, int>> okresy;
        int lukaOd, lukaDo;   // 0 0: no gap
        bool ostrzezenie;
    } przypadki[] = {
        {"pusta", {}, 0, 0, true},
        {"do wczoraj", {{-100, -1}}, 0, 0, true},
        {"luka", {{-100, -20}, {-17, 30}}, -19, -18, true},
        {"do dziś", {{-100, -50}, {-49, 0}}, 0, 0, false},
    };
    std::unique_ptr<TfmDfnLst> l(lista());
    ASSERT_NE(l, nullptr);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
        for (const auto &[od, do_] : p.okresy)
            wykonaj(okres(od, do_));
        AppData->Wartosci().erase(kFlagaOdsetek);
        komunikaty.clear();
        l->OnShow();
        l->OnShow();
        // Shown twice: one warning at most; none, and the flag unset, while the periods reach today.
        QStringList oczekiwane;
        if (p.lukaOd != 0) {
            const QDate dzis = QDate::currentDate();
            oczekiwane << QStringLiteral("Brak stopy odsetek ustawowych od %1 do %2; naliczono według ostatniej "
                                         "znanej stopy.")
                              .arg(vyn::rtl::DateToStr(dzis.addDays(p.lukaOd)),
                                   vyn::rtl::DateToStr(dzis.addDays(p.lukaDo)));
        } else if (p.ostrzezenie) {
            oczekiwane << kBrakStopy;
        }
        EXPECT_EQ(komunikaty.texts(), oczekiwane);
        EXPECT_EQ(AppData->Wartosci().count(kFlagaOdsetek), p.ostrzezenie ? 1u : 0u);
    }
    wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
}

}   // namespace
