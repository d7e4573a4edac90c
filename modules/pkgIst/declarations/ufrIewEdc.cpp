// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrIewEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uIstWspolne.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLayout>
#include <QSpinBox>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the declaration's edit form and ties its controls to the table's fields. The month and
// year boxes are not tied to a field: BeforeShow sets them from today's date or from the stored
// first day, and WczytajWartosci turns them back into OD_DNIA and DO_DNIA. The hidden date
// controls carry the stored period between the record and those boxes. PrzypiszKontrolki registers
// the other controls, and these hidden ones, under their column names.
const QString kOpis = QStringLiteral("opis...");

// Makes a spin box without a parent, so the caller must place it in a layout. The range also
// limits later setValue calls: 13 given to a box of 1 to 12 becomes 12.
QSpinBox *spin(const char *nazwa, int od, int doWartosci)
{
    auto *s = new QSpinBox;
    s->setObjectName(QLatin1String(nazwa));
    s->setRange(od, doWartosci);
    s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    f.setBold(true);
    s->setFont(f);
    return s;
}

}   // namespace

TfrIewEdc::TfrIewEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frIewEdc"));
    // The year runs to next year: a fixed last year would store a wrong period once it has passed.
    edMiesiac = spin("edMiesiac", 1, 12);
    edRok = spin("edRok", 2005, ist::Dzisiaj().year() + 1);
    // The numbers are the stored TYP values, which the register's column and the CSV export read
    // as well: 1 is an arrival, 0 a dispatch. The order here affects only the display.
    rgTyp = Edytor<w::RadioGroupEdit>(QStringLiteral("rgTyp"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
        p.choices.push_back({1, QStringLiteral("Przywóz"), -1});
        p.choices.push_back({0, QStringLiteral("Wywóz"), -1});
        p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
    });
    meNumer_Wersji = vyn::views::Kalkulator(QStringLiteral("meNumer_Wersji"), "cxerIloscCalkowita");
    meNumer_Deklaracji = vyn::views::Kalkulator(QStringLiteral("meNumer_Deklaracji"), "cxerIloscCalkowita");
    ckDeklaracja_Korygujaca = Edytor<w::CheckBoxEdit>(
        QStringLiteral("ckDeklaracja_Korygujaca"), w::EditKind::CheckBox,
        [](w::EditProperties &p) { p.extra[QStringLiteral("Caption")] = QStringLiteral("Deklaracja korygująca"); });
    dtData_Wystawienia = Edytor<w::DateEdit>(QStringLiteral("dtData_Wystawienia"), w::EditKind::Date);
    dtOd_Dnia = Edytor<w::DateEdit>(QStringLiteral("dtOd_Dnia"), w::EditKind::Date);
    dtDo_Dnia = Edytor<w::DateEdit>(QStringLiteral("dtDo_Dnia"), w::EditKind::Date);

    auto *okres = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Horizontal);
    okres->setCaption(QStringLiteral("Okres sprawozdawczy"));
    Pozycja(okres, QStringLiteral("Miesiac"), QStringLiteral("Miesiąc"), edMiesiac);
    Pozycja(okres, QStringLiteral("Rok"), QStringLiteral("Rok"), edRok);
    lcgMainHeaderControls->addItem(okres);
    auto *typ = new w::LayoutGroup(QStringLiteral("lcgTyp"), w::LayoutGroup::Vertical);
    typ->setCaption(QStringLiteral(" Typ deklaracji "));
    Pozycja(typ, QStringLiteral("Typ"), QString(), rgTyp)->setCaptionVisible(false);
    lcgMainControls->addItem(typ);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Wersji"), QStringLiteral("Nr wersji deklaracji / nr. korekty"),
            meNumer_Wersji);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Deklaracji"), QStringLiteral("Numer deklaracji częściowej"),
            meNumer_Deklaracji);
    Pozycja(lcgMainControls, QStringLiteral("Deklaracja_Korygujaca"), QStringLiteral("Korekta"),
            ckDeklaracja_Korygujaca);
    Pozycja(lcgMainControls, QStringLiteral("Data_Wystawienia"), QStringLiteral("Data wypełnienia"),
            dtData_Wystawienia);
    // The period's days are computed on saving; their controls stay on the hidden panel.
    for (QWidget *d : {static_cast<QWidget *>(dtOd_Dnia), static_cast<QWidget *>(dtDo_Dnia)}) {
        // The hidden controls must exist and be registered all the same: BeforeShow reads the
        // stored period from dtOd_Dnia.
        d->setParent(paMain);
        paMain->layout()->addWidget(d);
    }
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA DEKLARACJI INTRASTAT · ")
                                       : QStringLiteral(" · NOWA DEKLARACJA INTRASTAT · "));
}

TfrIewEdc::~TfrIewEdc() = default;

void TfrIewEdc::PrzypiszKontrolki()
{
    // Midnight keeps a time of day out of the date values. For OD_DNIA and DO_DNIA this is only a
    // starting value, because WczytajWartosci computes both anew.
    const QDateTime dzis(ist::Dzisiaj(), QTime(0, 0));
    TvynDbControlLinks2 m;
    m[QStringLiteral("TYP")] = {new TvynDbControl2(rgTyp, 0), kOpis, 7, false};
    m[QStringLiteral("NUMER_WERSJI")] = {new TvynDbControl2(meNumer_Wersji, QStringLiteral("0"), 0), kOpis, 10, true};
    m[QStringLiteral("NUMER_DEKLARACJI")] = {new TvynDbControl2(meNumer_Deklaracji, QStringLiteral("0"), 0), kOpis, 10,
                                             true};
    m[QStringLiteral("DEKLARACJA_KORYGUJACA")] = {
        new TvynDbControl2(ckDeklaracja_Korygujaca, TAppInterface::CheckBoxStd, false), kOpis, 10, true};
    m[QStringLiteral("DATA_WYSTAWIENIA")] = {new TvynDbControl2(dtData_Wystawienia, QString(), dzis), kOpis, 0, true};
    m[QStringLiteral("OD_DNIA")] = {new TvynDbControl2(dtOd_Dnia, QString(), dzis), kOpis, 0, true};
    m[QStringLiteral("DO_DNIA")] = {new TvynDbControl2(dtDo_Dnia, QString(), dzis), kOpis, 0, true};
    RejestrujKontrolki(&m);
}

void TfrIewEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    const bool nowa = !TrybEdycji;
    // Only the month and year of this date are used: 15 January 2025 gives December 2024, and 31
    // March gives February because addMonths shortens the day to fit. In edit mode dtOd_Dnia must
    // already hold the record's value here.
    const QDate okres = nowa ? ist::Dzisiaj().addMonths(-1) : dtOd_Dnia->value().toDate();
    // An empty stored date is invalid and leaves both boxes as they are.
    if (okres.isValid()) {
        edMiesiac->setValue(okres.month());
        edRok->setValue(okres.year());
    }
    // The period can be chosen only while the declaration is new.
    edMiesiac->setEnabled(nowa);
    edRok->setEnabled(nowa);
}

void TfrIewEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base call goes first, so that the period computed below replaces what it may have put in
    // the map from the hidden date controls.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // emplace adds these two zeros only when the key is absent, whereas the period's days below
    // are assigned and overwrite.
    wartosci->emplace(QStringLiteral("FK_DKM"), QStringLiteral("0"));
    wartosci->emplace(QStringLiteral("KOD"), QStringLiteral("0"));
    // The last day is the first plus the month's length less one: February 2024 has 29 days, so 1
    // February plus 28 gives 29 February. Leap years and short months need no special case.
    const QDate pierwszy(edRok->value(), edMiesiac->value(), 1);
    (*wartosci)[QStringLiteral("OD_DNIA")] = vyn::rtl::DateToStr(pierwszy);
    (*wartosci)[QStringLiteral("DO_DNIA")] = vyn::rtl::DateToStr(pierwszy.addDays(pierwszy.daysInMonth() - 1));
}
