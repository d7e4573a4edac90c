// SPDX-License-Identifier: GPL-3.0-or-later
// The order item's workers tab as the item list embeds it: the item's workers only, no record
// buttons, its filter label; the waybills of a serial-numbered product sorted by their date of issue.

#include "MfgTestSupport.h"
#include "LogBezPraw.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "uLog.h"
#include "ufmItemListy.h"

#include <QLabel>
#include <QToolButton>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// The assignments' logic is another plug-in's: an object of the base in its place while the test runs.
class LogikaPrzydzialow
{
public:
    LogikaPrzydzialow()
    {
        if (!AppIF->Logs.Exs(kPpr)) {
            m_wlasna = std::make_unique<vyn::test::LogBezPraw>(kPpr);
            AppIF->Logs.InsOvr(kPpr, m_wlasna.get());
        }
    }
    // The key is removed only if the constructor inserted it. The destructor body runs before
    // m_wlasna is destroyed, so the registry drops the pointer while the object still exists.
    ~LogikaPrzydzialow()
    {
        if (m_wlasna)
            AppIF->Logs.Del(kPpr);
    }
    static constexpr int kPpr = IDX("MI_PPR");

private:
    // Null when the key was already taken. The destructor reads it as the mark of who made the
    // registration.
    std::unique_ptr<TLog> m_wlasna;
};

// A key of the generator.
int kluczPozycji(const char *generator)
{
    // RDB$DATABASE holds exactly one row, so the SELECT yields one value. Each call advances the
    // generator, so a key must be kept in a variable if it is needed twice.
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// An order with two items, two workers on the first and one on the second; the first item's key.
int zlecenieZPracownikami()
{
    const int zpr = kluczPozycji("G_ZPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, 1, 1, "
                           "'ZP-PPR/%1')")
                .arg(zpr));
    // The first number is an index into pozycje below, not a database key. P-01 and P-02 go to
    // item 0, P-03 to item 1.
    const struct
    {
        int pozycja;
        const char *kod, *imie, *nazwisko;
    } pracownicy[] = {{0, "P-01", "Jan", "Kowalski"}, {0, "P-02", "Anna", "Nowak"}, {1, "P-03", "Piotr", "Wiśniewski"}};
    int pozycje[2] = {};
    // Both items must exist before the workers' loop, which writes their keys into the
    // assignments.
    for (int &p : pozycje) {
        p = kluczPozycji("G_ZPRPZ_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII) VALUES (%1, %2, 'PPR')")
                .arg(p)
                .arg(zpr));
    }
    for (const auto &p : pracownicy) {
        const int prc = kluczPozycji("G_PRC_ID");
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, NIEAKTYWNY) VALUES (%1, '%2', '%3', "
                               "'%4', 0)")
                    .arg(prc)
                    .arg(QLatin1String(p.kod), QLatin1String(p.imie), QString::fromUtf8(p.nazwisko)));
        // Each assignment names the order as well as the item. P-03 therefore shares the order
        // with the other two, and a list filtered by order instead of item would show it.
        wykonaj(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ) VALUES "
                               "(%1, %2, %3, %4)")
                    .arg(kluczPozycji("G_PPR_ID"))
                    .arg(prc)
                    .arg(zpr)
                    .arg(pozycje[p.pozycja]));
    }
    return pozycje[0];
}

TEST(ListyPozycji, PracownicyPozycjiBezPrzyciskowRekordu)
{
    aplikacja();
    const int pozycja = zlecenieZPracownikami();
    // Declared before the list so that it is destroyed after it: the logic stays registered for
    // the list's whole life.
    const LogikaPrzydzialow logika;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QWidget host;
    host.resize(900, 500);
    const int ppr = IDX("MI_PPR");
    const int pprZal = IDX("MI_PPRZAL");
    // The list is told which column to filter by and which key to look for, here the first item's.
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PPR_ZPRPZ")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(pozycja)}};
    ASSERT_TRUE(AppIF->ListFrames.Exs(pprZal));
    // The opener returns a general widget, and the cast gives null if another class is registered
    // under this number. The list is a child of host but owned by the pointer. Declared later, it
    // is deleted first and leaves its parent, so host does not delete it again.
    std::unique_ptr<TfmPprZalLst> lista(
        qobject_cast<TfmPprZalLst *>(AppIF->ListFrames.Val(pprZal)(ppr, ppr, &parametry, &host)));
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    QStringList pracownicy;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        pracownicy << lista->tvMain->value(r, QStringLiteral("tvMainPRC_KOD")).toString();
    // Sorted because the test checks which workers are listed, not the order of the rows.
    pracownicy.sort();
    EXPECT_EQ(pracownicy, QStringList({"P-01", "P-02"}));
    // isHidden() is asked rather than isVisible(): host is never shown, so isVisible() would be
    // false for every button and prove nothing.
    for (QToolButton *b : {lista->sbDodaj, lista->sbEdytuj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(lista->laFilter->text(), QStringLiteral("Technologia produkcji"));
    for (const char *pole : {"PRC_KOD", "PRC_NAZWISKO", "PRC_IMIE", "AGR_KOD", "EPR_KOD", "GPRC_KOD"})
        EXPECT_TRUE(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QLatin1String(pole)))) << pole;
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST(ListyPozycji, ListyPrzewozoweWgDatyWystawienia)
{
    aplikacja();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // Only the field name is given, with no value, and the list is never refreshed. The test reads
    // the table's set-up, not its rows.
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_NSR")}};
    const int n = IDX("MI_LPPLPE");
    TfmLppLpeLst lista(n, n, &parametry, nullptr);
    const auto klucze = lista.tvMain->sortKeys();
    // An assertion that ends the test, because front() below must not be called on an empty list.
    ASSERT_EQ(klucze.size(), 1u);
    EXPECT_EQ(klucze.front().column, lista.ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")));
    EXPECT_EQ(klucze.front().order, Qt::AscendingOrder);
    for (const char *pole : {"NUMER_WEWNETRZNY", "UWAGI_WYJAZD", "UWAGI_POWROT"})
        EXPECT_FALSE(lista.tvMain->isColumnVisible(lista.ZnajdzKolumne(QLatin1String(pole)))) << pole;
}

}   // namespace
