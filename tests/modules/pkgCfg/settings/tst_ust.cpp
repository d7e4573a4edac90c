// SPDX-License-Identifier: GPL-3.0-or-later
// The optional feature switches through their editor on row 1 of USTAWIENIA: the tabs and boxes as
// laid out, a confirmed save writes the thirteen switches and leaves the two it does not show,
// a cancel writes nothing.

#include "CfgTestSupport.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uLogUst.h"
#include "ufrUstEdc.h"
#include "uvynDbControls2.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;
namespace w = vyn::widgets;

using UstEdc = Formularz<TfrUstEdc>;
constexpr int kUst = IDX("MI_UST");

// Tab, column, caption, in the order of the layout.
const std::vector<std::array<const char *, 3>> kPrzelaczniki = {
    {"Asortyment", "PRD_ASORTYMENT_WYMIAROWANY", "Obsługa asortymentu wymiarowanego"},
    {"Asortyment", "PRD_CALY_ASORTYMENT_NA_SPRZEDAZ", "Cały asortyment jest przeznaczony do sprzedaży"},
    {"Asortyment", "PRD_POMOCNICZE_JM", "Asortyment posiada pomocnicze jednostki miary"},
    {"Asortyment", "PRD_GRUPY_CENOWE", "Występują grupy cenowe asortymentu"},
    {"Produkcja", "PRD_PRODUKTY", "W programie występuje produkcja"},
    {"Produkcja", "PRD_PRODUKTY_DEFINIOWALNE", "Występują produkty definiowalne"},
    {"Produkcja", "PRD_RODZINY", "Istnieją rodziny produktów"},
    {"Produkcja", "PDK_PRODUKCJA_WIELOETAPOWA", "Występuje produkcja wieloetapowa"},
    {"Produkcja", "PDK_TWORZENIE_TECHNOLOGII", "Możliwość definiowania technologii produkcji"},
    {"Produkcja", "PRD_KOMPLETY", "Istnieją produkty zamawiane w kompletach"},
    {"Produkcja", "PDK_TYDZIEN_PRODUKCYJNY", "Planowanie produkcji w oparciu o tydzień prod."},
    {"Pracownicy", "PRC_PRACOWNICY", "Ewidencja pracowników"},
    {"Logistyka", "TRN_TRANSPORT", "Zarządzanie transportem"},
};

// The switches of row 1 as committed, in the table's order, then PRD_SKROTY and TRN_TRASY.
QString wiersz()
{
    QStringList kolumny;
    for (const auto &p : kPrzelaczniki)
        kolumny << QLatin1String(p[1]);
    kolumny << QStringLiteral("PRD_SKROTY") << QStringLiteral("TRN_TRASY");
    return wartosc(QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(" || "))
                   + QStringLiteral(" FROM USTAWIENIA WHERE ID = 1"));
}

// Sets row 1: the thirteen switches from the pattern's digits, then the two the editor leaves.
void ustawWiersz(const QString &wzor)
{
    QStringList przypisania;
    for (std::size_t i = 0; i < kPrzelaczniki.size(); ++i)
        przypisania << QLatin1String(kPrzelaczniki[i][1]) + QStringLiteral(" = ") + wzor.at(qsizetype(i));
    przypisania << QStringLiteral("PRD_SKROTY = ") + wzor.at(13) << QStringLiteral("TRN_TRASY = ") + wzor.at(14);
    wykonaj(QStringLiteral("UPDATE USTAWIENIA SET ") + przypisania.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE ID = 1"));
}

class Ust : public UstEdc
{
protected:
    void SetUp() override
    {
        UstEdc::SetUp();
        przed = wiersz();
    }
    void TearDown() override
    {
        UstEdc::TearDown();
        ustawWiersz(przed);
    }
    // The box of the column, found by the control name the column gives.
    w::CheckBoxEdit *pole(const char *kolumna) const
    {
        QString nazwa = QStringLiteral("ck");
        for (const QString &czesc : QString::fromLatin1(kolumna).split(u'_'))
            nazwa += czesc.left(1) + czesc.mid(1).toLower() + u'_';
        nazwa.chop(1);
        return forma->findChild<w::CheckBoxEdit *>(nazwa);
    }
    QString przed;
};

TEST_F(Ust, ZakladkiIPrzelacznikiWKolejnosci)
{
    TfrUstEdc &f = otworz(kUst);
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · USTAWIENIA ZAAWANSOWANE · "));
    auto *zakladki = f.findChild<w::LayoutGroup *>(QStringLiteral("lcgZakladki"));
    ASSERT_NE(zakladki, nullptr);
    ASSERT_NE(zakladki->tabs(), nullptr);
    QStringList tytuly;
    for (int i = 0; i < zakladki->tabs()->count(); ++i)
        tytuly << zakladki->tabs()->tabText(i);
    EXPECT_EQ(tytuly, QStringList({"Asortyment", "Produkcja", "Pracownicy", "Logistyka"}));
    // Each box on its tab, in order, bound to its column, enabled.
    std::map<QString, int> naStronie;
    for (const auto &p : kPrzelaczniki) {
        SCOPED_TRACE(p[1]);
        w::CheckBoxEdit *ck = pole(p[1]);
        ASSERT_NE(ck, nullptr);
        auto *strona = f.findChild<w::LayoutGroup *>(QStringLiteral("lcg") + QString::fromUtf8(p[0]));
        ASSERT_NE(strona, nullptr);
        EXPECT_EQ(strona->item(naStronie[QString::fromUtf8(p[0])]++), ck);
        EXPECT_EQ(ck->item()->properties().extra.at(QStringLiteral("Caption")), QString::fromUtf8(p[2]));
        EXPECT_TRUE(ck->isEnabled());
        EXPECT_EQ(forma->Kontrolki->GetValueFromControl(QLatin1String(p[1])).isEmpty(), false);
    }
    // Only the thirteen are read back.
    EXPECT_EQ(forma->Kontrolki->GetValuesFromControls(false).size(), kPrzelaczniki.size());
}

TEST_F(Ust, ZatwierdzenieZapisujeTrzynasciePrzelacznikow)
{
    struct Przypadek
    {
        const char *co;
        QString wzor;        // the row before: 13 switches, PRD_SKROTY, TRN_TRASY
        const char *zmien;   // the column whose box is clicked, none when empty
        QString po;
    };
    const std::vector<Przypadek> przypadki = {
        {"unchanged, mixed", QStringLiteral("101010101010111"), "", QStringLiteral("101010101010111")},
        {"unchanged, all off", QStringLiteral("000000000000011"), "", QStringLiteral("000000000000011")},
        {"one switched on", QStringLiteral("000000000000010"), "TRN_TRANSPORT", QStringLiteral("000000000000110")},
        {"one switched off, the hidden two kept", QStringLiteral("111111111111100"), "PRD_ASORTYMENT_WYMIAROWANY",
         QStringLiteral("011111111111100")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        ustawWiersz(p.wzor);
        TfrUstEdc &f = otworz(kUst);
        for (std::size_t i = 0; i < kPrzelaczniki.size(); ++i)
            EXPECT_EQ(pole(kPrzelaczniki[i][1])->value().toBool(), p.wzor.at(qsizetype(i)) == u'1')
                << kPrzelaczniki[i][1];
        if (*p.zmien)
            pole(p.zmien)->setValue(!pole(p.zmien)->value().toBool());
        EXPECT_GT(zatwierdz(), 0);
        EXPECT_EQ(wiersz(), p.po);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        (void)f;
        forma.reset();
    }
}

TEST_F(Ust, AnulowanieNicNieZapisuje)
{
    ustawWiersz(QStringLiteral("000000000000000"));
    TfrUstEdc &f = otworz(kUst);
    pole("PRC_PRACOWNICY")->setValue(true);
    f.btAnulujClick();
    EXPECT_LE(f.JakiWynik(), 0);
    EXPECT_EQ(wiersz(), QStringLiteral("000000000000000"));
    zrzut(&f, "ust_edc");
}

}   // namespace
