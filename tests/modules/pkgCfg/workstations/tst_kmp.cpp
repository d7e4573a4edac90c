// SPDX-License-Identifier: GPL-3.0-or-later
// The workstations list with its login history tab, the workstations' logic keeping this computer's
// container up to date, and the walk from the main window's "Stanowiska komputerowe" through the
// workstation editor to an edited row. The logic's tests stand in for the editor by a recording
// opener that writes the default printer; the walk uses the real editor.

#include "CfgTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "OknoGlowneTestSupport.h"
#include "PluralForms.h"
#include "RepositoryDelegate.h"
#include "uLogCommon.h"
#include "uLogKmp.h"
#include "ufmKmpLst.h"
#include "ufmLgw2KmpLst.h"
#include "ufrKmpEdc.h"
#include "DialogExec.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

constexpr int kKmp = IDX("MI_KMP");
constexpr int kTen = 9101;    // this computer's row
constexpr int kInny = 9102;   // another computer's row

// The edit opener standing in for the workstation editor: records the calls; a positive answer
// writes `drukarka` as the row's default printer first, as a confirmed form saves it.
struct EdycjaTestowa
{
    int wynik = 0;
    QString drukarka;
    QStringList wywolania;   // "edit/id" of each call
};

EdycjaTestowa &edycja()
{
    static EdycjaTestowa e;
    return e;
}

// The registered editor's opener, put back after the stand-in's tests.
TEditFormOpener &prawdziwaEdycja()
{
    static TEditFormOpener e;
    return e;
}

void zarejestrujEdycje()
{
    if (!prawdziwaEdycja())
        prawdziwaEdycja() = AppIF->Edits.Val(kKmp);
    AppIF->Edits.InsOvr(kKmp, [](int, bool edit, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
        edycja().wywolania << (edit ? QStringLiteral("1/") : QStringLiteral("0/")) + id;
        if (edycja().wynik > 0)
            wykonajWBazie(QStringLiteral("UPDATE KOMPUTERY SET DRUKARKA_DOMYSLNA = '%1' WHERE ID = %2")
                              .arg(edycja().drukarka, id));
        return edycja().wynik > 0 ? id.toInt() : edycja().wynik;
    });
}

// Two workstations and three logins: on the first a closed one, one alive and one whose keep-alive
// is 11 minutes old; on the second one alive.
void usunWiersze()
{
    wykonaj(QStringLiteral("DELETE FROM LOGOWANIA WHERE KMP_ID IN (9101, 9102)"));
    wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID IN (9101, 9102)"));
    wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = 9301"));
}

void wierszeStanowisk()
{
    usunWiersze();
    wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, TYP_STANOWISKA, DRUKARKA_FISKALNA, "
                           "DRUKARKA_DOMYSLNA, KOPIE_AUTOMATYCZNE) VALUES (9101, 'TEN', 'biuro-1', 1, 1, 'HP', 2)"));
    wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, TYP_STANOWISKA, DRUKARKA_FISKALNA, "
                           "DRUKARKA_DOMYSLNA, KOPIE_AUTOMATYCZNE) VALUES (9102, 'INNY', 'hala-2', 2, 0, 'Zebra', 1)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (9301, 'JKOWAL', 'Jan Kowalski') "
                           "MATCHING (ID)"));
    const char *const logowania[] = {
        "(9201, 9301, 9101, DATEADD(-2 DAY TO CURRENT_TIMESTAMP), DATEADD(-2 DAY TO CURRENT_TIMESTAMP), "
        "DATEADD(-1 DAY TO CURRENT_TIMESTAMP))",
        "(9202, 9301, 9101, DATEADD(-1 HOUR TO CURRENT_TIMESTAMP), CURRENT_TIMESTAMP, NULL)",
        "(9203, 9301, 9101, DATEADD(-3 HOUR TO CURRENT_TIMESTAMP), DATEADD(-11 MINUTE TO CURRENT_TIMESTAMP), NULL)",
        "(9204, 9301, 9102, DATEADD(-5 MINUTE TO CURRENT_TIMESTAMP), CURRENT_TIMESTAMP, NULL)",
    };
    for (const char *w : logowania)
        wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO, AKTYWNY, WYLOGOWANO) VALUES ")
                + QLatin1String(w));
}

// The column's values of a list's rows in the grid's order.
QStringList wartosci(const TxfmListaBazowa &lista, const char *pole)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, QLatin1String(pole)).toString();
    return w;
}

// The choice a list's cell shows through its column's editor item: "<image>/<description>", "" for none.
QString wybor(const TxfmListaBazowa &lista, int wiersz, const char *pole)
{
    const int k = lista.ZnajdzKolumne(QLatin1String(pole));
    auto *tabela = qobject_cast<QTableView *>(lista.tvMain->tableWidget());
    auto *d = tabela ? qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    const vyn::widgets::EditChoice *c = d ? d->item()->choice(lista.tvMain->value(wiersz, k)) : nullptr;
    return c && c->image >= 0 ? QString::number(c->image) + u'/' + c->description : QString();
}

class Kmp : public ListaCfg<TfmKmpLst>
{
protected:
    Kmp() : ListaCfg(kKmp, {1100, 600}) {}
    static void SetUpTestSuite()
    {
        aplikacja();
        zarejestrujEdycje();
    }
    static void TearDownTestSuite() { AppIF->Edits.InsOvr(kKmp, prawdziwaEdycja()); }
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_ADM_KNF"));
        wierszeStanowisk();
        edycja() = {};
        kontener_ = AppData->Stanowisko();
    }
    void TearDown() override
    {
        AppData->Stanowisko() = kontener_;
        ListaCfg::TearDown();
        usunWiersze();
    }

    // The history tab's list with the workstation `id` focused in the master.
    TfmLgw2KmpLst *historia(TfmKmpLst &l, int id)
    {
        l.Refresh(id);
        EXPECT_EQ(l.BiezaceId(), id);
        const int strona = LogCommon::GetTabIndex(l.pcDetails, l.tsLgw);
        l.pcDetails->setCurrentIndex(strona);
        auto *h = qobject_cast<TfmLgw2KmpLst *>(l.Zakladki->Lista(strona));
        EXPECT_NE(h, nullptr);
        if (h) {
            l.Zakladki->Odswiez(strona);
            QCoreApplication::sendPostedEvents();
        }
        return h;
    }

    TAppMapa kontener_;
};

TEST_F(Kmp, ListaPokazujeStanowiskaBezDodawaniaIKlonowania)
{
    TfmKmpLst &l = otworz({});
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · LISTA STANOWISK KOMPUTEROWYCH · "));
    EXPECT_TRUE(l.sbDodaj->isHidden());
    EXPECT_TRUE(l.sbKlonuj->isHidden());
    EXPECT_FALSE(l.sbEdytuj->isHidden());
    EXPECT_FALSE(l.sbUsun->isHidden());
    EXPECT_EQ(l.pcDetails->tabText(LogCommon::GetTabIndex(l.pcDetails, l.tsLgw)), QStringLiteral("Historia logowań"));
    // Ordered by the key; the hidden columns are those of the list's layout.
    const QStringList klucze = wartosci(l, "ID");
    const int ten = int(klucze.indexOf(QString::number(kTen))), inny = int(klucze.indexOf(QString::number(kInny)));
    ASSERT_GE(ten, 0);
    ASSERT_EQ(inny, ten + 1);
    for (const char *ukryta : {"OPIS", "DATA_REJESTRACJI"})
        EXPECT_FALSE(l.tvMain->isColumnVisible(l.ZnajdzKolumne(QLatin1String(ukryta)))) << ukryta;
    struct Przypadek
    {
        int wiersz;
        const char *pole;
        QString tekst;
    };
    for (const Przypadek &p :
         {Przypadek{ten, "TYP_STANOWISKA", "Handlowe"}, Przypadek{inny, "TYP_STANOWISKA", "Produkcyjne"},
          Przypadek{ten, "KOPIE_AUTOMATYCZNE", "Nigdy"}, Przypadek{inny, "KOPIE_AUTOMATYCZNE", "Zapytaj"},
          Przypadek{ten, "DRUKARKA_FISKALNA", ""}, Przypadek{inny, "DRUKARKA_FISKALNA", ""}}) {
        SCOPED_TRACE(p.pole);
        EXPECT_EQ(pokazany(l, p.wiersz, p.pole), p.tekst);
    }
    // The fiscal printer column shows a picture for "1" only.
    EXPECT_EQ(wybor(l, ten, "DRUKARKA_FISKALNA"), QStringLiteral("9/"));
    EXPECT_EQ(wybor(l, inny, "DRUKARKA_FISKALNA"), QString());
    // The newest login of each workstation.
    EXPECT_EQ(l.tvMain->value(ten, QStringLiteral("DATA_OSTATNIEGO_LOGOWANIA")).toDateTime(),
              QDateTime::fromString(wartosc(QStringLiteral("SELECT ZALOGOWANO FROM LOGOWANIA WHERE ID = 9202")),
                                    Qt::ISODateWithMs));
    QCoreApplication::sendPostedEvents();
    const int wiersze = int(klucze.size());
    EXPECT_EQ(l.tvMain->footerText(0), vyn::rtl::agreeCountNoun(QStringLiteral("%1 pozycji").arg(wiersze), wiersze));
}

TEST_F(Kmp, HistoriaLogowanTylkoWybranegoStanowiskaOdNajnowszego)
{
    TfmKmpLst &l = otworz({});
    TfmLgw2KmpLst *h = historia(l, kTen);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(wartosci(*h, "ID"), QStringList({"9202", "9203", "9201"}));
    // Alive: the picture with its description; the expired keep-alive and the closed one nothing.
    EXPECT_EQ(wartosci(*h, "AKTYWNY_STATUS"), QStringList({"1", "0", "0"}));
    EXPECT_EQ(wartosci(*h, "UZT_NAZWA"), QStringList({"Jan Kowalski", "Jan Kowalski", "Jan Kowalski"}));
    EXPECT_EQ(wybor(*h, 0, "AKTYWNY_STATUS"), QStringLiteral("33/Aktywny"));
    EXPECT_EQ(wybor(*h, 1, "AKTYWNY_STATUS"), QString());
    EXPECT_EQ(wybor(*h, 2, "AKTYWNY_STATUS"), QString());
    // Only the closed login shows its logout moment.
    const QStringList wylogowania = wartosci(*h, "WYLOGOWANO");
    EXPECT_TRUE(wylogowania[0].isEmpty());
    EXPECT_TRUE(wylogowania[1].isEmpty());
    EXPECT_FALSE(wylogowania[2].isEmpty());
    EXPECT_EQ(h->tvMain->footerText(0), vyn::rtl::agreeCountNoun(QStringLiteral("3 pozycji"), 3));
    QApplication::processEvents();
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->cxgrMain->isVisible());
    zrzut(&host, "kmp_lista_historia.png");

    // Another workstation: its one login.
    h = historia(l, kInny);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(wartosci(*h, "ID"), QStringList({"9204"}));
    EXPECT_EQ(h->tvMain->footerText(0), vyn::rtl::agreeCountNoun(QStringLiteral("1 pozycji"), 1));
}

TEST_F(Kmp, EdycjaOdswiezaKontenerTylkoTegoStanowiska)
{
    auto *logika = dynamic_cast<LogKmp *>(AppIF->Logs.Val(kKmp));
    ASSERT_NE(logika, nullptr);
    struct Przypadek
    {
        const char *co;
        int id;             // the row edited
        int wynik;          // the form's answer
        QString drukarka;   // the container's printer afterwards
    };
    for (const Przypadek &p : {Przypadek{"this computer's row confirmed", kTen, 1, "Nowa"},
                               Przypadek{"another computer's row confirmed", kInny, 1, "HP"},
                               Przypadek{"this computer's row cancelled", kTen, 0, "HP"}}) {
        SCOPED_TRACE(p.co);
        wierszeStanowisk();
        AppData->Stanowisko() = {{QStringLiteral("ID"), QString::number(kTen)},
                                 {QStringLiteral("DRUKARKA_DOMYSLNA"), QStringLiteral("HP")}};
        edycja() = {p.wynik, QStringLiteral("Nowa"), {}};
        TAppMapa a, b;
        EXPECT_EQ(logika->Edytuj(p.id, &a, &b, nullptr), p.wynik > 0 ? p.id : p.wynik);
        EXPECT_EQ(edycja().wywolania, QStringList{QStringLiteral("1/") + QString::number(p.id)});
        EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("DRUKARKA_DOMYSLNA")], p.drukarka);
    }
    // The refreshed container holds the whole row.
    EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("KOD")], QString());
    AppData->Stanowisko() = {{QStringLiteral("ID"), QString::number(kTen)}};
    logika->AktualizujKontenerStanowisko(kTen);
    EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("KOD")], QStringLiteral("TEN"));
    EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("TYP_STANOWISKA")], QStringLiteral("1"));
    // Without the right the form does not open.
    prawa(QStringLiteral("UPR_MGZ"));
    edycja() = {1, QStringLiteral("Inna"), {}};
    TAppMapa a, b;
    EXPECT_LE(logika->Edytuj(kTen, &a, &b, nullptr), 0);
    EXPECT_TRUE(edycja().wywolania.isEmpty());
    EXPECT_EQ(komunikaty.count(), 1);
    komunikaty.clear();
}

TEST_F(Kmp, LogikaPrzyjmujeKazdyRekordINieMaKomunikatow)
{
    LogKmp logika;
    const int pierwszy = logika.NewPKValue().toInt();
    EXPECT_GT(pierwszy, 0);
    EXPECT_EQ(logika.NewPKValue().toInt(), pierwszy + 1);
    for (const int kod : {-102, -101, -1, 0, 1}) {
        EXPECT_TRUE(logika.ListaBledow(kod, QStringLiteral("x")).isEmpty()) << kod;
    }
    TAppMapa pusty;
    QString pole;
    for (const bool edycja : {false, true}) {
        for (const bool usuwanie : {false, true}) {
            EXPECT_EQ(logika.SprawdzPoprawnosc(QString(), &pusty, pole, edycja, usuwanie), 1);
        }
    }
}

TEST(SpacerKmp, OdMenuStanowiskaKomputerowePrzezEdycjeDoZapisanegoWiersza)
{
    aplikacja();
    prawa(QStringLiteral("UPR_ADM_KNF"));
    wierszeStanowisk();
    // The editor the list opens: its title and row checked, the default printer typed, confirmed.
    QStringList edytowane;
    auto poprzedni = vyn::rtl::setDialogExecFunction([&](QDialog &okno) {
        okno.show();
        QApplication::processEvents();
        auto *f = dynamic_cast<TfrKmpEdc *>(&okno);
        if (!f)
            return int(QDialog::Rejected);
        edytowane << f->stxTytul->text() + u'/' + f->edKod->text();
        zrzut(f, "kmp_spacer_edycja.png");
        f->Kontrolki->SetValueToControl(QStringLiteral("DRUKARKA_DOMYSLNA"), QStringLiteral("Laser-2"));
        f->btZatwierdzClick();
        return f->result();
    });
    const TAppMapa kontener = AppData->Stanowisko();
    AppData->Stanowisko() = {{QStringLiteral("ID"), QString::number(kTen)}};
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    {
        const okno_test::PolaczenieZaOknem polaczenie;
        TfrMain okno;
        okno.resize(1200, 800);
        okno_test::kontrolerZakladek(okno);
        auto *pozycja = okno.findChild<QAction *>(QStringLiteral("miKmp"));
        ASSERT_NE(pozycja, nullptr);
        EXPECT_EQ(pozycja->text(), QStringLiteral("Stanowiska komputerowe"));
        pozycja->trigger();
        ASSERT_EQ(okno.cxPageControl1->count(), 1);
        auto *lista = okno.cxPageControl1->currentWidget()->findChild<TfmKmpLst *>(QStringLiteral("fmKmpLst"));
        ASSERT_NE(lista, nullptr);
        lista->Refresh(kTen);
        ASSERT_EQ(lista->BiezaceId(), kTen);
        lista->EditRecord();
        EXPECT_EQ(edytowane, QStringList{QStringLiteral(" · EDYCJA STANOWISKA KOMPUTEROWEGO · /TEN")});
        EXPECT_EQ(wartosc(QStringLiteral("SELECT DRUKARKA_DOMYSLNA FROM KOMPUTERY WHERE ID = 9101")),
                  QStringLiteral("Laser-2"));
        EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("DRUKARKA_DOMYSLNA")], QStringLiteral("Laser-2"));
        EXPECT_EQ(lista->BiezaceId(), kTen);
        zrzut(&okno, "kmp_spacer_lista.png");
    }
    vyn::rtl::setDialogExecFunction(std::move(poprzedni));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    AppData->Stanowisko() = kontener;
    usunWiersze();
}

// Without the configuration right the list still opens, but its edit shows no editor and the row
// stays as it was.
TEST(SpacerKmp, BezPrawaEdycjaZListyNicNieZapisuje)
{
    aplikacja();
    prawa(QString());
    wierszeStanowisk();
    int edytorow = 0;
    auto poprzedni = vyn::rtl::setDialogExecFunction([&](QDialog &) {
        ++edytorow;
        return int(QDialog::Rejected);
    });
    const QString przed =
        wartosc(QStringLiteral("SELECT COALESCE(DRUKARKA_DOMYSLNA, '') FROM KOMPUTERY WHERE ID = 9101"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    {
        const okno_test::PolaczenieZaOknem polaczenie;
        TfrMain okno;
        okno_test::kontrolerZakladek(okno);
        auto *pozycja = okno.findChild<QAction *>(QStringLiteral("miKmp"));
        ASSERT_NE(pozycja, nullptr);
        pozycja->trigger();
        auto *lista = okno.findChild<TfmKmpLst *>(QStringLiteral("fmKmpLst"));
        if (lista) {
            lista->Refresh(kTen);
            komunikaty.clear();
            lista->EditRecord();
        }
    }
    vyn::rtl::setDialogExecFunction(std::move(poprzedni));
    EXPECT_EQ(edytorow, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(DRUKARKA_DOMYSLNA, '') FROM KOMPUTERY WHERE ID = 9101")), przed);
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(komunikaty.texts()[0].contains(QStringLiteral("uprawnień"))) << komunikaty.texts()[0].toStdString();
    usunWiersze();
}

}   // namespace
