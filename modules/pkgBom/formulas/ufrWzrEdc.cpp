// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWzrEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uBomListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the form for a formula and its description, with help on variables and operators placed
// above the two boxes. The constructor creates the controls, with the variable labels still empty.
// PrzypiszKontrolki ties the boxes to the columns WZOR and OPIS, and AfterCreate has WypelnijOpis
// fill the labels from the configuration row.
constexpr int kZmiennychPoLewej = 5;
// Counts the numbered columns ZM1 to ZM10; each has a partner such as ZM1_OPIS, which makes the
// twenty columns read below.
constexpr int kZmiennych = 10;

QLabel *etykietaWzr(const char *nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}   // namespace

TfrWzrEdc::TfrWzrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frWzrEdc"));
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA WZORU · ") : QStringLiteral(" · NOWY WZÓR · "));
    auto *zmienne = new w::LayoutGroup(QStringLiteral("lcgZmienne"), w::LayoutGroup::Horizontal);
    zmienne->setCaption(QStringLiteral("Zmienne"));
    laDostepneZmienneL = etykietaWzr("laDostepneZmienneL");
    laDostepneZmienneP = etykietaWzr("laDostepneZmienneP");
    Pozycja(zmienne, QStringLiteral("DostepneZmienneL"), QString(), laDostepneZmienneL)->setCaptionVisible(false);
    // WypelnijOpis looks this item up as lciDostepneZmienneP, so a change to the name here has to
    // be made there too.
    Pozycja(zmienne, QStringLiteral("DostepneZmienneP"), QString(), laDostepneZmienneP)->setCaptionVisible(false);
    lcgMainControls->addItem(zmienne);
    auto *operatory = new w::LayoutGroup(QStringLiteral("lcgOperatory"), w::LayoutGroup::Vertical);
    operatory->setCaption(QStringLiteral("Operatory"));
    Pozycja(operatory, QStringLiteral("Operatory"), QString(),
            etykietaWzr("laOperatory",
                        QStringLiteral("+ dodawanie\n- odejmowanie\n* mnożenie\n/ dzielenie\n"
                                       "% modulo\n( ) nawiasy")))
        ->setCaptionVisible(false);
    lcgMainControls->addItem(operatory);

    edWzor = Edytor<w::TextEdit>(QStringLiteral("edWzor"), w::EditKind::Text);
    QFont gruba(QStringLiteral("Tahoma"));
    gruba.setBold(true);
    gruba.setPixelSize(16);
    edWzor->setFont(gruba);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Wzor"), QStringLiteral("Wzór"), edWzor);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
}

void TfrWzrEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("WZOR")] = {new TvynDbControl2(edWzor, QString(), 0), QStringLiteral("Wzór"), 200, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 1000, true};
    RejestrujKontrolki(&m);
}

void TfrWzrEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // The labels get their text, and the right one its visibility, before the form's size is set,
    // so that the size can take them into account.
    WypelnijOpis();
    SetFormWeightAndHeight();
}

void TfrWzrEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
}

void TfrWzrEdc::WypelnijOpis()
{
    // The configuration's one row, read once for all twenty columns.
    const TMapa knf = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_KNF")), QStringLiteral("1"));
    QString lewa, prawa;
    int ile = 0;
    for (int n = 1; n <= kZmiennych; ++n) {
        const QString kolumna = QStringLiteral("ZM") + QString::number(n);
        const QString nazwa = bom::Parametr(&knf, kolumna, QString());
        // A variable without a name takes up no place, so gaps close: with only ZM1, ZM4 and ZM9
        // named, ile ends at 3 and all three stand on the left.
        if (nazwa.isEmpty())
            continue;
        // ile is raised before it is compared, so the fifth named variable still goes left (5 <=
        // 5) and the sixth is the first on the right.
        const QString linia =
            nazwa + QStringLiteral(" - ") + bom::Parametr(&knf, kolumna + QStringLiteral("_OPIS"), QString()) + u'\n';
        (++ile <= kZmiennychPoLewej ? lewa : prawa) += linia;
    }
    laDostepneZmienneL->setText(lewa.isEmpty() ? QStringLiteral("Brak zmiennych") : lewa);
    laDostepneZmienneP->setText(prawa);
    // The right text stays empty with five or fewer named variables; its item is then hidden.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciDostepneZmienneP"), !prawa.isEmpty());
}
