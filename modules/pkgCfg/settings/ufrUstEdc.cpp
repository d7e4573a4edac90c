// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrUstEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// One check box of the form: the tab it sits on, the column it is bound to, its widget name and
// its label. The constructor walks the table of these to create the widgets and PrzypiszKontrolki
// walks it again to bind them, so a further switch takes one new row and no other code here.
struct Przelacznik
{
    // Rows of one tab must stay next to each other: the constructor opens a new page whenever this
    // text differs from the previous row's.
    const char *zakladka;
    const char *kolumna;
    // The object name given to the box by the constructor and used by PrzypiszKontrolki to find it
    // again, so it must be unique within the form.
    const char *kontrolka;
    // Holds Polish letters, hence fromUtf8 where it is read; the column and widget names are plain
    // ASCII and go through QLatin1String.
    const char *podpis;
};

// In the order of the layout, tab by tab.
constexpr Przelacznik kPrzelaczniki[] = {
    {"Asortyment", "PRD_ASORTYMENT_WYMIAROWANY", "ckPrd_Asortyment_Wymiarowany", "Obsługa asortymentu wymiarowanego"},
    {"Asortyment", "PRD_CALY_ASORTYMENT_NA_SPRZEDAZ", "ckPrd_Caly_Asortyment_Na_Sprzedaz",
     "Cały asortyment jest przeznaczony do sprzedaży"},
    {"Asortyment", "PRD_POMOCNICZE_JM", "ckPrd_Pomocnicze_Jm", "Asortyment posiada pomocnicze jednostki miary"},
    {"Asortyment", "PRD_GRUPY_CENOWE", "ckPrd_Grupy_Cenowe", "Występują grupy cenowe asortymentu"},
    {"Produkcja", "PRD_PRODUKTY", "ckPrd_Produkty", "W programie występuje produkcja"},
    {"Produkcja", "PRD_PRODUKTY_DEFINIOWALNE", "ckPrd_Produkty_Definiowalne", "Występują produkty definiowalne"},
    {"Produkcja", "PRD_RODZINY", "ckPrd_Rodziny", "Istnieją rodziny produktów"},
    {"Produkcja", "PDK_PRODUKCJA_WIELOETAPOWA", "ckPdk_Produkcja_Wieloetapowa", "Występuje produkcja wieloetapowa"},
    {"Produkcja", "PDK_TWORZENIE_TECHNOLOGII", "ckPdk_Tworzenie_Technologii",
     "Możliwość definiowania technologii produkcji"},
    {"Produkcja", "PRD_KOMPLETY", "ckPrd_Komplety", "Istnieją produkty zamawiane w kompletach"},
    {"Produkcja", "PDK_TYDZIEN_PRODUKCYJNY", "ckPdk_Tydzien_Produkcyjny",
     "Planowanie produkcji w oparciu o tydzień prod."},
    {"Pracownicy", "PRC_PRACOWNICY", "ckPrc_Pracownicy", "Ewidencja pracowników"},
    {"Logistyka", "TRN_TRANSPORT", "ckTrn_Transport", "Zarządzanie transportem"},
};

}   // namespace

TfrUstEdc::TfrUstEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frUstEdc"));
    auto *zakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    w::LayoutGroup *strona = nullptr;
    for (const Przelacznik &p : kPrzelaczniki) {
        const QString tytul = QString::fromUtf8(p.zakladka);
        // True on the first row and at each change of tab: the four "Asortyment" rows share one
        // page and the fifth row opens "Produkcja".
        if (!strona || strona->caption() != tytul) {
            strona = new w::LayoutGroup(QStringLiteral("lcg") + tytul, w::LayoutGroup::Vertical);
            strona->setCaption(tytul);
            zakladki->addItem(strona);
        }
        const QString podpis = QString::fromUtf8(p.podpis);
        strona->addItem(vyn::views::Edytor<w::CheckBoxEdit>(
            QLatin1String(p.kontrolka), w::EditKind::CheckBox,
            [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = podpis; }));
    }
    lcgMainControls->addItem(zakladki, 1);
    stxTytul->setText(QStringLiteral(" · USTAWIENIA ZAAWANSOWANE · "));
    stxTytul->adjustSize();
}

TfrUstEdc::~TfrUstEdc() = default;

void TfrUstEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // The bindings are a map by column: the order of the table is the layout's.
    for (const Przelacznik &p : kPrzelaczniki) {
        // Looked up by name because the constructor keeps no pointers to the boxes.
        auto *ck = findChild<w::CheckBoxEdit *>(QLatin1String(p.kontrolka));
        m[QLatin1String(p.kolumna)] = {new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, true),
                                       QStringLiteral("opis..."), 10, true};
    }
    RejestrujKontrolki(&m);
}
