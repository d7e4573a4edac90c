// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKprEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// These names are lookup keys as well as object names. The constructor creates the items under
// them, and RamkiZalezne, pokazGrupyCenowe and the two query methods find them again by name.
const QString kZakladkaGrupCenowych = QStringLiteral("lcgGrupyCenowe");
const QString kListaGrupCenowych = QStringLiteral("lciGrupyCenoweTab");

w::CheckBoxEdit *poleKategorii(const char *nazwa)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox);
}

}   // namespace

TfrKprEdc::TfrKprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKprEdc"));
    edSymbol = Edytor<w::TextEdit>(QStringLiteral("edSymbol"), w::EditKind::Text);
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    ckGrupy_Cenowe = poleKategorii("ckGrupy_Cenowe");
    ckOpis_Egzemplarza_Ilosc = poleKategorii("ckOpis_Egzemplarza_Ilosc");
    rgStatus_Wyswietlania = Edytor<w::RadioGroupEdit>(
        QStringLiteral("rgStatus_Wyswietlania"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // Values follow the order of the texts: "Kod" is 0, "Nazwa" 1, "Kod + Nazwa" 2 and
            // "Nazwa + Kod" 3. The number is what STATUS_WYSWIETLANIA is bound to, so inserting or
            // reordering texts would change the meaning of stored rows.
            int wartosc = 0;
            for (const char *tekst : {"Kod", "Nazwa", "Kod + Nazwa", "Nazwa + Kod"})
                e.choices.push_back(w::EditChoice{wartosc++, QString::fromUtf8(tekst), -1});
            e.extra[QStringLiteral("Columns")] = QStringLiteral("4");
        });

    Pozycja(lcgMainHeaderControls, QStringLiteral("Symbol"), QStringLiteral("Kod"), edSymbol);
    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *szczegoly = new w::LayoutGroup(QStringLiteral("lcgSzczegoly"), w::LayoutGroup::Vertical);
    szczegoly->setCaption(QStringLiteral("Szczegóły"));
    Pozycja(szczegoly, QStringLiteral("Fk_Jm"), QStringLiteral("Bazowa Jm"), cbFk_Jm);
    Pozycja(szczegoly, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    auto *cechy = new w::LayoutGroup(QStringLiteral("lcgCechy"), w::LayoutGroup::Vertical);
    cechy->setCaption(QStringLiteral("Cechy grupy"));
    Pozycja(cechy, QStringLiteral("Grupy_Cenowe"), QStringLiteral("Surowce należą do grup cenowych"), ckGrupy_Cenowe);
    Pozycja(cechy, QStringLiteral("Opis_Egzemplarza_Ilosc"),
            QStringLiteral("Do opisu egzemplarzy produktów dołączaj informację o normie zużycia"),
            ckOpis_Egzemplarza_Ilosc);
    szczegoly->addItem(cechy);
    auto *status = new w::LayoutGroup(QStringLiteral("lcgStatus_Wyswietlania"), w::LayoutGroup::Vertical);
    status->setCaption(QStringLiteral(" Status wyświetlania surowców podczas tworzenia nowego zamówienia "));
    // The frame around the choices already carries the heading, so the item's own empty caption is
    // switched off.
    Pozycja(status, QStringLiteral("Status_Wyswietlania"), QString(), rgStatus_Wyswietlania)->setCaptionVisible(false);
    szczegoly->addItem(status);
    lcgTabbed->addItem(szczegoly, 1);

    auto *grupy = new w::LayoutGroup(kZakladkaGrupCenowych, w::LayoutGroup::Vertical);
    grupy->setCaption(QStringLiteral("Grupy cenowe"));
    // An empty place for the price-group list. The list itself is created in RamkiZalezne, which
    // finds this item by name; until then the page has no content.
    auto *pozycja = new w::LayoutItem(kListaGrupCenowych, QStringLiteral("Grupy cenowe"));
    pozycja->setCaptionVisible(false);
    pozycja->setFillsVertically(true);
    pozycja->setMinimumHeight(300);
    grupy->addItem(pozycja, 1);
    lcgTabbed->addItem(grupy, 1);
    lcgMainControls->addItem(lcgTabbed, 1);

    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA GRUPY PRODUKCYJNEJ SUROWCÓW · ")
                                       : QStringLiteral(" · NOWA GRUPA PRODUKCYJNA SUROWCÓW · "));
    // Both boxes trigger the same refresh, though it reads only ckGrupy_Cenowe; a change of the
    // other box just applies the current state again. With the form as context object, the
    // connections end when it is destroyed.
    for (w::CheckBoxEdit *box : {ckGrupy_Cenowe, ckOpis_Egzemplarza_Ilosc})
        connect(box, &w::EditorWidget::valueChanged, this, [this] { pokazGrupyCenowe(); });
}

TfrKprEdc::~TfrKprEdc() = default;

void TfrKprEdc::PrzypiszKontrolki()
{
    const QString &opis = grp::kOpis;
    const auto ck = [](w::CheckBoxEdit *box) { return new TvynDbControl2(box, TAppInterface::CheckBoxStd, false); };
    // Kept in a member because it is needed twice: as the FK_JM binding and, after registration,
    // for SetView.
    m_jednostka = new TvynComboBoxId2(cbFk_Jm, QString::number(AppLog::System(QStringLiteral("JM_PODSTAWOWA"))), true);
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_JM")] = {m_jednostka, opis, 10, false};
    m[QStringLiteral("SYMBOL")] = {new TvynDbControl2(edSymbol, QString(), 0), QStringLiteral("symbol"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 100, true};
    // GRUPY_CENOWE and FK_JM are the two entries ending in false, the same two values that are
    // fixed by the first save.
    m[QStringLiteral("GRUPY_CENOWE")] = {ck(ckGrupy_Cenowe), opis, 10, false};
    // The box defaults to true for a new category, but its state does not reach the saved values,
    // since WczytajWartosci overwrites NOWY.
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), opis, 10, true};
    // The default 0 selects "Kod", the first of the choices built in the constructor.
    m[QStringLiteral("STATUS_WYSWIETLANIA")] = {new TvynDbControl2(rgStatus_Wyswietlania, 0), opis, 10, true};
    m[QStringLiteral("OPIS_EGZEMPLARZA_ILOSC")] = {ck(ckOpis_Egzemplarza_Ilosc), opis, 10, true};
    RejestrujKontrolki(&m);
    // Without AppIF the unit stays bound but gets no table to list its choices from.
    if (AppIF)
        m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_JM")), QStringLiteral("SYMBOL"), QString(),
                             QStringLiteral("SYMBOL"));
}

// The base call must come first: it collects the controls' values, including NOWY from its check
// box, and would otherwise put the box's state over the zero set here.
void TfrKprEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (wartosci)
        (*wartosci)[QStringLiteral("NOWY")] = grp::kZero;
}

void TfrKprEdc::RamkiZalezne()
{
    // Made before the early return, so Zakladki exists even when no price-group list is available.
    // A repeated call replaces the object.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int n = IDX("MI_GCNAS");
    if (!AppIF || !AppIF->ListFrames.Exs(n))
        return;
    // The list is tied to this record by FK_KPR equal to PkValue, so the category needs its key
    // before the tab can be filled. The transaction flag makes the list work inside the form's
    // open transaction, which is what lets new price groups be committed or dropped together with
    // the category.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KPR")},
               {QStringLiteral("_@FK_VALUE"), PkValue},
               {QStringLiteral("_@TRANSACTION"), grp::kJeden}};
    // If the window created is not a TxfmListaZalezna, the cast gives null and nothing is
    // registered.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &p, this)))
        Zakladki->Rejestruj(lista, findChild<w::LayoutItem *>(kListaGrupCenowych));
}

// The tab is set after the base method, so that it follows the check box as that call leaves it;
// later changes arrive through valueChanged.
void TfrKprEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    pokazGrupyCenowe();
}

// Changes visibility only. Unticking the box hides the tab but does not remove price groups
// already entered in it.
void TfrKprEdc::pokazGrupyCenowe()
{
    w::LayoutGroup::setItemVisible(this, kZakladkaGrupCenowych, vyn::views::Zaznaczony(ckGrupy_Cenowe));
}

// Null before RamkiZalezne has created Zakladki, or when the item is not found by its name.
TxfmListaZalezna *TfrKprEdc::ListaGrupCenowych() const
{
    const auto *pozycja = findChild<w::LayoutItem *>(kListaGrupCenowych);
    return Zakladki && pozycja ? Zakladki->Lista(pozycja) : nullptr;
}

bool TfrKprEdc::ZakladkaGrupCenowychWidoczna() const
{
    return w::LayoutGroup::isItemVisible(this, kZakladkaGrupCenowych);
}
