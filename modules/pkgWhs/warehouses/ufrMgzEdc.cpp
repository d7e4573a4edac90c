// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMgzEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>
#include <initializer_list>
#include <utility>

namespace w = vyn::widgets;
using w::LayoutGroup;

namespace {

const QString kOpisMgzEdc = QStringLiteral("opis...");
// Wide enough for the title and the fields.
constexpr int kSzerokoscMgzEdc = 520;
// Columns whose empty value WczytajWartosci turns into NULL. A column not listed here, such as
// OPIS, is left out of that step.
const char *const kBezPrzesuniec[] = {"FK_MGZ_MM"};

// Makes a check box that carries its own text in the "Caption" property, which is why zbudujUklad
// turns off the layout caption beside it. The lambda keeps only the pointer to the text; the
// callers pass string literals, which outlive it.
w::CheckBoxEdit *flaga(const char *nazwa, const char *tytul)
{
    return vyn::views::Edytor<w::CheckBoxEdit>(
        QLatin1String(nazwa), w::EditKind::CheckBox,
        [tytul](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QString::fromUtf8(tytul); });
}

// A radio group of the values with their texts, in the given number of columns.
w::RadioGroupEdit *opcje(const char *nazwa, std::initializer_list<std::pair<int, const char *>> pozycje, int kolumny)
{
    // The lambda captures by reference, so it has to run before this function returns: pozycje and
    // kolumny end with the call.
    return vyn::views::Edytor<w::RadioGroupEdit>(
        QLatin1String(nazwa), w::EditKind::RadioGroup, [&](w::EditProperties &e) {
            // The first member of a pair is the value of the choice, not its position.
            // rgTyp_Widoku starts at 1, so its second choice has the value 2.
            for (const auto &[wartosc, tekst] : pozycje)
                e.choices.push_back(w::EditChoice{wartosc, QString::fromUtf8(tekst), -1});
            e.extra[QStringLiteral("Columns")] = QString::number(kolumny);
        });
}

// Binds a check box through the CheckBoxStd of TAppInterface; domyslnie is its default state.
TvynDbControl2 *zaznaczenie(w::CheckBoxEdit *ck, bool domyslnie)
{
    return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, domyslnie);
}

// A control bound but off the layout.
void ukryj(QWidget *kontrolka, QWidget *forma)
{
    // The form becomes the Qt parent and so deletes the control with itself; without a parent the
    // control would be a window of its own.
    kontrolka->setParent(forma);
    // An explicit hide is needed: Qt shows the children of a shown parent unless they were hidden
    // explicitly.
    kontrolka->hide();
}

}   // namespace

// Keeps its own copy of the id, which PrzypiszKontrolki later uses to leave this warehouse out of
// the transfer picker.
TfrMgzEdc::TfrMgzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_id(id)
{
    setObjectName(QStringLiteral("frMgzEdc"));
    // Comes before the visibility call below, which looks up an item of this layout by name.
    zbudujUklad();
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA MAGAZYNU · ") : QStringLiteral(" · NOWY MAGAZYN · "));
    // A label does not resize itself to a new text outside a layout, so the size is taken after
    // the text is set.
    stxTytul->adjustSize();
    LayoutGroup::setItemVisible(this, QStringLiteral("lciZaladunek"), true);
}

TfrMgzEdc::~TfrMgzEdc() = default;

// Creates the editors and places them. It has to run before PrzypiszKontrolki, AfterCreate and
// FormShow, which use the editor pointers without a null check.
void TfrMgzEdc::zbudujUklad()
{
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edSygnatura = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edSygnatura"), w::EditKind::Text);
    vyn::views::Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    vyn::views::Pozycja(lcgMainHeaderControls, QStringLiteral("Sygnatura"), QStringLiteral("Sygnatura"), edSygnatura);

    ckProdukcja = flaga("ckProdukcja", "Magazyn produkcyjny");
    ckZaladunek = flaga("ckZaladunek", "Magazyn załadunkowy");
    ckMagazynZamowien = flaga("ckMagazynZamowien", "Domyślny magazyn dla zamówień od odbiorców");
    ckMagazynCzesci = flaga("ckMagazynCzesci", "Magazyn części");
    ckHandlowy = flaga("ckHandlowy", "Magazyn handlowy");
    rgRodzaj = opcje("rgRodzaj", {{0, "Magazyn lokalny"}, {1, "Magazyn odległy"}}, 2);
    rgCeny_Sprzedazy = opcje("rgCeny_Sprzedazy",
                             {{0, "Cena zakupu z ostatniej partii"},
                              {1, "Najwyższa cena zakupu spośród partii dostępnych na magazynie"},
                              {2, "Najniższa cena zakupu spośród partii dostępnych na magazynie"}},
                             1);
    rgTyp_Widoku = opcje("rgTyp_Widoku", {{1, "Stany magazynowe asortymentu"}, {2, "Egzemplarze produktów"}}, 1);
    meOpis = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    cbFk_Mgz_Mm = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Mgz_Mm"), w::EditKind::ComboBox);

    auto *cechy = new LayoutGroup(QStringLiteral("lcgCechy"), LayoutGroup::Vertical);
    cechy->setCaption(QStringLiteral("Cechy"));
    auto *wiersz = new LayoutGroup(QStringLiteral("lcgCechyWiersz"), LayoutGroup::Horizontal);
    // The first pair is spelled out so that the element type of the list can be deduced; the one
    // after it can then be bare braces.
    for (const auto &[nazwa, ck] : {std::pair{"Produkcja", ckProdukcja}, {"Zaladunek", ckZaladunek}})
        vyn::views::Pozycja(wiersz, QLatin1String(nazwa), QString(), ck)->setCaptionVisible(false);
    cechy->addItem(wiersz);
    for (const auto &[nazwa, ck] :
         {std::pair{"MagazynZamowien", ckMagazynZamowien}, {"MagazynCzesci", ckMagazynCzesci}})
        vyn::views::Pozycja(cechy, QLatin1String(nazwa), QString(), ck)->setCaptionVisible(false);

    auto *szczegoly = new LayoutGroup(QStringLiteral("lcgSzczegoly"), LayoutGroup::Vertical);
    szczegoly->setCaption(QStringLiteral("Szczegóły"));
    szczegoly->addItem(cechy);
    vyn::views::Pozycja(szczegoly, QStringLiteral("Rodzaj"), QStringLiteral(" Rodzaj "), rgRodzaj);
    vyn::views::Pozycja(szczegoly, QStringLiteral("Fk_Mgz_Mm"), QStringLiteral("Przesunięcia"), cbFk_Mgz_Mm);

    auto *zakladki = new LayoutGroup(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
    zakladki->addItem(szczegoly);
    lcgMainControls->addItem(zakladki, 1);
    // Bound and travelling with the record, never shown: the sale-price base, the default stock
    // view, the description and the trading flag.
    for (QWidget *kontrolka : {static_cast<QWidget *>(rgCeny_Sprzedazy), static_cast<QWidget *>(rgTyp_Widoku),
                               static_cast<QWidget *>(meOpis), static_cast<QWidget *>(ckHandlowy)})
        ukryj(kontrolka, this);
}

// Ties each column to its control, registers the bindings, and only then fills the transfer
// picker.
void TfrMgzEdc::PrzypiszKontrolki()
{
    Przesuniecia = new TvynComboBoxId2(cbFk_Mgz_Mm, QStringLiteral("0"), false);
    Przesuniecia->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("SYGNATURA")] = {new TvynDbControl2(edSygnatura, QString(), 0), QStringLiteral("Sygnatura"), 2,
                                      true};
    m[QStringLiteral("RODZAJ")] = {new TvynDbControl2(rgRodzaj, 0), QStringLiteral("Rodzaj"), 10, false};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 100, true};
    m[QStringLiteral("CENY_SPRZEDAZY_ALGORYTM")] = {new TvynDbControl2(rgCeny_Sprzedazy, 0),
                                                    QStringLiteral("Ceny sprzedaży"), 10, true};
    m[QStringLiteral("PRODUKCJA")] = {zaznaczenie(ckProdukcja, false), QStringLiteral("Produkcja"), 10, false};
    m[QStringLiteral("HANDLOWY")] = {zaznaczenie(ckHandlowy, false), QStringLiteral("Handlowy"), 10, false};
    // The one check box here whose default is checked; the others start cleared.
    m[QStringLiteral("ZALADUNEK")] = {zaznaczenie(ckZaladunek, true), kOpisMgzEdc, 10, true};
    // The default is 1 because the group offers 1 and 2; a default of 0 would match no choice.
    m[QStringLiteral("TYP_WIDOKU")] = {new TvynDbControl2(rgTyp_Widoku, 1), QStringLiteral("Typ widoku"), 10, true};
    m[QStringLiteral("FK_MGZ_MM")] = {Przesuniecia, kOpisMgzEdc, 10, true};
    m[QStringLiteral("MAGAZYN_ZAMOWIEN")] = {zaznaczenie(ckMagazynZamowien, false), kOpisMgzEdc, 10, true};
    m[QStringLiteral("MAGAZYN_CZESCI")] = {zaznaczenie(ckMagazynCzesci, false), kOpisMgzEdc, 10, false};
    // The map is local, so its address is good only until this method ends. Registering before the
    // table lookup keeps the bindings in place even when the lookup fails.
    RejestrujKontrolki(&m);

    // Every other warehouse: a new record ("0") leaves none out.
    TvynTable *magazyny = AppIF ? AppIF->Tables.Val(IDX("MI_MGZ")) : nullptr;
    // Without the application interface or the table the picker gets no view, while the other
    // fields stay bound.
    if (!magazyny)
        return;
    // For warehouse 7 the condition reads ID not equal to 7, so a warehouse cannot be picked as
    // its own transfer target.
    const TvynConditions bezSiebie{
        {QStringLiteral("ID"), TvynDbWhereConditions(vynSqlGlobal::woNotEqual, m_id, QString(), false, false)}};
    Przesuniecia->SetView(magazyny, QStringLiteral("KOD"), magazyny->MakeWhere(&bezSiebie, QString()), QString());
}

void TfrMgzEdc::AfterCreate()
{
    // Disables and hides the control only; its MAGAZYN_CZESCI binding is untouched.
    ckMagazynCzesci->setEnabled(false);
    LayoutGroup::setItemVisible(this, QStringLiteral("lciMagazynCzesci"), false);
    TxfrEdycja::AfterCreate();
}

// Qt can send this event more than once, for example when a minimized window is restored, so
// whatever FormShow does must bear repeating.
void TfrMgzEdc::showEvent(QShowEvent *event)
{
    FormShow();
    TxfrEdycja::showEvent(event);
}

void TfrMgzEdc::FormShow()
{
    // Applied at each show, so enabling the box earlier has no lasting effect. The PRODUKCJA
    // binding remains.
    ckProdukcja->setEnabled(false);
}

// Collects the record from the bound controls, the hidden ones included, overwriting what the map
// held.
void TfrMgzEdc::WczytajWartosci(TMapa *wartosci)
{
    // With no map or no bindings the method returns and the caller's map stays as it was.
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(false);
    // Has to follow the assignment, which would otherwise overwrite the NULL put in for an empty
    // FK_MGZ_MM.
    vyn::views::PusteNaNull(wartosci, kBezPrzesuniec);
}

void TfrMgzEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Set before the sizing call below, so the lower limit is already in force when the form gets
    // its size.
    setMinimumWidth(kSzerokoscMgzEdc);
    SetFormWeightAndHeight();
}
