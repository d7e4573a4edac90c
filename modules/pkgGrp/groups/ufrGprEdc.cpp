// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGprEdc.h"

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
using vyn::views::Zaznacz;
using vyn::views::Zaznaczony;

namespace {

// Edits one product group and hosts the lists of its dependent records in tabs. The constructor
// builds all controls and pages, Kontrolki shows or hides some of them by the company settings,
// and ControlsDep keeps the rest in step with the check boxes, on each change and once before
// showing. RamkiZalezne puts the lists into the pages. These steps find each other by item names
// put together from strings ("lci", "lcg", "Tab"), so a renamed check box or page must be changed
// wherever its name is spelled out.
w::CheckBoxEdit *pole(const char *nazwa)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox);
}

// A captioned box of the form's group; its item named "lci" + the box's name without "ck".
w::LayoutItem *wGrupie(w::LayoutGroup *grupa, w::CheckBoxEdit *box, const char *podpis)
{
    // Dropping two characters turns "ckKomplety" into "Komplety", which gives the item
    // "lciKomplety" that Kontrolki later shows by name. A box whose name lacks the two-letter
    // prefix would lose real letters.
    return Pozycja(grupa, box->objectName().mid(2), QString::fromUtf8(podpis), box);
}

// The dependent tabs: their page and list item names and the list's identifiers (main, logic, SQL).
struct TZaleznaLista
{
    // The bare name without prefix; the page is "lcg" + it, the list's item "lci" + it + "Tab".
    const char *zakladka;
    const char *lista;
    // Differs from lista only where the rows come from another table than the list's own
    // identifier says.
    const char *sql;
};
// The first column must repeat the names given to zakladka() in the constructor, or the list finds
// no item to go into. GrupyCenowe has to stay last: the forced table it switches on in
// RamkiZalezne remains set for any entry after it.
constexpr TZaleznaLista kListy[] = {
    {"Technologie", "MI_TPR", "MI_TPR"},
    {"Rodziny", "MI_RDZ", "MI_RDZ"},
    {"Elementy", "MI_REL", "MI_REL"},
    {"GrupyCenowe", "MI_GCNGR", "MI_GCNAS"},
};

}   // namespace

TfrGprEdc::TfrGprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGprEdc"));
    resize(569, 604);
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    ckNieaktywny = pole("ckNieaktywny");
    ckGpr_Domyslny = pole("ckGpr_Domyslny");
    ckPelna_Produkcja = pole("ckPelna_Produkcja");
    ckKomplety = pole("ckKomplety");
    ckProdukt_Definiowalny = pole("ckProdukt_Definiowalny");
    ckGrupy_Cenowe = pole("ckGrupy_Cenowe");
    ckRodziny = pole("ckRodziny");

    // Code and the inactive flag share one row of the header.
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcgKod"), w::LayoutGroup::Horizontal);
    Pozycja(rzad, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    wGrupie(rzad, ckNieaktywny, "Grupa nieaktywna");
    lcgMainHeaderControls->addItem(rzad);
    wGrupie(lcgMainHeaderControls, ckGpr_Domyslny, "Grupa domyślna przy tworzeniu zamówień");

    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *szczegoly = new w::LayoutGroup(QStringLiteral("lcgSzczegoly"), w::LayoutGroup::Vertical);
    szczegoly->setCaption(QStringLiteral("Szczegóły"));
    Pozycja(szczegoly, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    auto *cechy = new w::LayoutGroup(QStringLiteral("lcgCechy"), w::LayoutGroup::Vertical);
    cechy->setCaption(QStringLiteral("Cechy produktów"));
    wGrupie(cechy, ckPelna_Produkcja, "Produkty stanowe ( produkcja 'pełna' )");
    // This item and the two hidden below start out of sight; Kontrolki shows each one only when
    // its setting is 1.
    wGrupie(cechy, ckKomplety, "Produkty zamawiane w kompletach")->hide();
    wGrupie(cechy, ckProdukt_Definiowalny, "Produkty definiowalne na etapie zamówienia")->hide();
    szczegoly->addItem(cechy);
    auto *status = new w::LayoutGroup(QStringLiteral("lcgStatus"), w::LayoutGroup::Vertical);
    status->setCaption(QStringLiteral("Status grupy"));
    wGrupie(status, ckGrupy_Cenowe, "Produkty należą do grup cenowych");
    wGrupie(status, ckRodziny, "Grupa złożona z rodzin produktów")->hide();
    szczegoly->addItem(status);
    lcgTabbed->addItem(szczegoly, 1);
    // The pages are appended after "Szczegóły" in the order of these calls.
    zakladka("Technologie", "Technologie produkcji", false);
    zakladka("Rodziny", "Rodziny", true);
    zakladka("Elementy", "Elementy", true);
    zakladka("GrupyCenowe", "Grupy cenowe", true);
    lcgMainControls->addItem(lcgTabbed, 1);

    // Each box calls the section that depends on it; the numbers are those of the switch in
    // ControlsDep, where 3 does not exist.
    connect(ckNieaktywny, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
    connect(ckRodziny, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    connect(ckKomplety, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    connect(ckGrupy_Cenowe, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(4); });
    connect(ckProdukt_Definiowalny, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(5); });
}

TfrGprEdc::~TfrGprEdc() = default;

// Makes a page holding one empty item, which RamkiZalezne later fills with a list. The item has no
// caption of its own, since the page already carries the same text.
void TfrGprEdc::zakladka(const char *nazwa, const char *podpis, bool widoczna)
{
    auto *strona = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Vertical);
    strona->setCaption(QString::fromUtf8(podpis));
    // The "Tab" ending keeps the names apart: "lciRodziny" is the check box's item,
    // "lciRodzinyTab" the place of the list.
    auto *pozycja = new w::LayoutItem(QStringLiteral("lci") + QLatin1String(nazwa) + QStringLiteral("Tab"),
                                      QString::fromUtf8(podpis));
    pozycja->setCaptionVisible(false);
    pozycja->setFillsVertically(true);
    pozycja->setMinimumHeight(410);
    strona->addItem(pozycja, 1);
    lcgTabbed->addItem(strona, 1);
    if (!widoczna)
        pokaz(strona->objectName(), false);
}

// Finds the item or page by its full name, prefix included.
void TfrGprEdc::pokaz(const QString &pozycja, bool widoczna)
{
    w::LayoutGroup::setItemVisible(this, pozycja, widoczna);
}

bool TfrGprEdc::ZakladkaWidoczna(const char *zakladka) const
{
    return w::LayoutGroup::isItemVisible(this, QStringLiteral("lcg") + QLatin1String(zakladka));
}

// Each field gets its control, and the whole map is registered in one call at the end. The lambda
// gives the check boxes one shared value format, and its second argument is the default:
// PELNA_PRODUKCJA and KOMPLETY start ticked, the others made by it do not.
void TfrGprEdc::PrzypiszKontrolki()
{
    const QString &opis = grp::kOpis;
    const auto ck = [](w::CheckBoxEdit *box, bool domyslnie) {
        return new TvynDbControl2(box, TAppInterface::CheckBoxStd, domyslnie);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 1000, true};
    m[QStringLiteral("PELNA_PRODUKCJA")] = {ck(ckPelna_Produkcja, true), opis, 0, false};
    m[QStringLiteral("NIEAKTYWNY")] = {ck(ckNieaktywny, false), opis, 0, true};
    m[QStringLiteral("PRODUKT_DEFINIOWALNY")] = {ck(ckProdukt_Definiowalny, false), opis, 0, false};
    m[QStringLiteral("RODZINY")] = {ck(ckRodziny, false), opis, 0, false};
    m[QStringLiteral("KOMPLETY")] = {ck(ckKomplety, true), opis, 0, true};
    // NOWY uses the base form's ckNowy; AfterCreate reads the same box to choose the title.
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), opis, 0, true};
    m[QStringLiteral("GRUPY_CENOWE")] = {ck(ckGrupy_Cenowe, false), opis, 0, false};
    m[QStringLiteral("GPR_DOMYSLNY")] = {ck(ckGpr_Domyslny, false), opis, 0, true};
    RejestrujKontrolki(&m);
}

void TfrGprEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base call comes first, so that the "0" replaces whatever it put under NOWY; in the other
    // order the box's value could win.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (wartosci)
        (*wartosci)[QStringLiteral("NOWY")] = grp::kZero;
}

void TfrGprEdc::Kontrolki()
{
    const auto ustawienie = [](const char *nazwa) { return AppLog::Ustawienia(QLatin1String(nazwa)); };
    // The technologies' tab only where both technology settings allow it.
    pokaz(QStringLiteral("lcgTechnologie"),
          ustawienie("PDK_PRODUKCJA_WIELOETAPOWA") != 0 && ustawienie("PDK_TWORZENIE_TECHNOLOGII") != 0);
    // 0 hides both family tabs, 1 shows the check box that governs them, and any other value
    // changes nothing here.
    const int rodziny = ustawienie("PRD_RODZINY");
    if (rodziny == 0) {
        pokaz(QStringLiteral("lcgRodziny"), false);
        pokaz(QStringLiteral("lcgElementy"), false);
    }
    if (rodziny == 1)
        pokaz(QStringLiteral("lciRodziny"), true);
    if (ustawienie("PRD_KOMPLETY") == 1)
        pokaz(QStringLiteral("lciKomplety"), true);
    if (ustawienie("PRD_PRODUKTY_DEFINIOWALNE") == 1)
        pokaz(QStringLiteral("lciProdukt_Definiowalny"), true);
}

// The title is chosen after the base step, from the state ckNowy has then, not from the edycja
// argument: a new group is opened as an already inserted record. The size is set again last, so
// changes made to it in between do not stay.
void TfrGprEdc::AfterCreate()
{
    Kontrolki();
    TxfrEdycja::AfterCreate();
    vyn::views::TytulFormularza(*this,
                                ckNowy->isChecked() ? QStringLiteral(" · NOWA GRUPA PRODUKTÓW · ")
                                                    : QStringLiteral(" · EDYCJA GRUPY PRODUKTÓW · "));
    resize(569, 604);
}

// Starts with a fresh, empty set of tabs, so Lista() can be called even when AppIF is missing and
// no list is created.
void TfrGprEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    if (!AppIF)
        return;
    // Common to all the lists: rows whose FK_GPR equals this group's key, handled in the group's
    // transaction.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), grp::kJeden}};
    for (const TZaleznaLista &z : kListy) {
        const int n = AppIF->IConst(QLatin1String(z.lista));
        const int sql = AppIF->IConst(QLatin1String(z.sql));
        // The price groups are read from the assortment's table.
        if (n != sql)
            params[QStringLiteral("_@FORCE_TABLE")] = grp::kJeden;
        // A list whose frame is not registered is skipped, and its page stays without a list.
        if (!AppIF->ListFrames.Exs(n))
            continue;
        // Each list gets its own copy, so whatever it writes into its parameters does not reach
        // the next one.
        TAppMapa p = params;
        auto *pozycja =
            findChild<w::LayoutItem *>(QStringLiteral("lci") + QLatin1String(z.zakladka) + QStringLiteral("Tab"));
        // A frame of another class than TxfmListaZalezna is not registered in the tabs.
        if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, sql, &p, this)))
            Zakladki->Rejestruj(lista, pozycja);
    }
}

TxfmListaZalezna *TfrGprEdc::Lista(const char *zakladka) const
{
    const auto *pozycja =
        findChild<w::LayoutItem *>(QStringLiteral("lci") + QLatin1String(zakladka) + QStringLiteral("Tab"));
    // Null before RamkiZalezne has run or for an unknown name, so the caller must check.
    return Zakladki && pozycja ? Zakladki->Lista(pozycja) : nullptr;
}

// Runs every section once, because the handlers in the constructor react only to a change. Section
// 5 may clear the price group box after section 4 has read it, and then repeats section 4 itself.
void TfrGprEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    for (const int sekcja : {1, 2, 4, 5})
        ControlsDep(sekcja);
}

// Applies one dependency to the current state of the boxes, so it can be repeated without harm.
void TfrGprEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1: {
        const bool aktywna = !Zaznaczony(ckNieaktywny);
        ckGpr_Domyslny->setEnabled(aktywna);
        // Making the group active again enables the box but does not bring the tick back.
        if (!aktywna)
            Zaznacz(ckGpr_Domyslny, false);
        break;
    }
    case 2:
        // One box governs both pages, which appear and disappear together.
        pokaz(QStringLiteral("lcgRodziny"), Zaznaczony(ckRodziny));
        pokaz(QStringLiteral("lcgElementy"), Zaznaczony(ckRodziny));
        break;
    case 4: pokaz(QStringLiteral("lcgGrupyCenowe"), Zaznaczony(ckGrupy_Cenowe)); break;
    case 5: {
        const bool definiowalne = Zaznaczony(ckProdukt_Definiowalny);
        ckGrupy_Cenowe->setEnabled(definiowalne);
        // With both boxes ticked, clearing ckProdukt_Definiowalny disables ckGrupy_Cenowe, unticks
        // it and hides the price groups' page. Ticking it again only enables the box.
        if (!definiowalne && Zaznaczony(ckGrupy_Cenowe)) {
            Zaznacz(ckGrupy_Cenowe, false);
            ControlsDep(4);   // the cleared box takes its tab along
        }
        break;
    }
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}
