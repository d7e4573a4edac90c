// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrdWieleEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatEdytory.h"
#include "uCatPola.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QTabWidget>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

using K_PRDWIELEEDC = cat::Rodzaj;

// A field: tab (group name), caption, column, control kind and name, its change box, default
// ("=NAME" a system value), maximum length; a check box's caption follows its item's.
struct polePrdWieleEdc
{
    const char *grupa;
    const char *etykieta;
    const char *kolumna;
    K_PRDWIELEEDC rodzaj;
    const char *kontrolka;
    const char *zmiana;
    const char *domyslna;
    int dlugosc;
};

// Rows stand in screen order within their tab. Code elsewhere looks fields up by column, so the
// column has to be unique, and the group must be lcgNaglowek or one of the tabs below.
const polePrdWieleEdc kPolaPrdWieleEdc[] = {
    {"lcgNaglowek", "Pełna nazwa", "NAZWA", K_PRDWIELEEDC::Tekst, "edNazwa", "ckNazwa_", "", 100},
    {"lcgNaglowek", "Nazwa fiskalna", "NAZWA_FISKALNA", K_PRDWIELEEDC::Tekst, "edNazwa_Fiskalna", "ckNazwa_Fiskalna_",
     "", 40},
    {"lcgSzczegoly", "Grupa magazynowa", "FK_GPU", K_PRDWIELEEDC::Wybor, "edFk_Gpu", "ckGrupa_",
     "=GPU_PRODUKTY_DOMYSLNIE", 10},
    {"lcgSzczegoly", "Kod kreskowy", "KOD_KRESKOWY", K_PRDWIELEEDC::Tekst, "edKod_Kreskowy", "ckKod_Kreskowy_", "", 20},
    {"lcgSzczegoly", "Nr katalogowy", "NR_KATALOGOWY", K_PRDWIELEEDC::Tekst, "edNr_Katalogowy", "ckNr_Katalogowy_", "",
     20},
    {"lcgSzczegoly", "Nr handlowy", "NR_HANDLOWY", K_PRDWIELEEDC::Tekst, "edNr_Handlowy", "ckNr_Handlowy_", "", 20},
    {"lcgSzczegoly", "PKWiU", "PKWIU", K_PRDWIELEEDC::Tekst, "edPkwiu", "ckPkwiu_", "", 20},
    {"lcgSzczegoly", "Magazyn składowania", "FK_MGZ", K_PRDWIELEEDC::Combo, "cbMgz", "ckMgz", "0", 10},
    {"lcgSzczegoly", "Kod CN", "FK_KCN", K_PRDWIELEEDC::Combo, "cbFk_Kcn", "ckFk_Kcn_", "0", 10},
    {"lcgSzczegoly", "Kraj pochodzenia", "KRAJ_POCHODZENIA", K_PRDWIELEEDC::Tekst, "edKraj_Pochodzenia",
     "ckKraj_Pochodzenia_", "PL", 3},
    {"lcgHandlowe", "Asortyment oferowany do sprzedaży", "DO_SPRZEDAZY", K_PRDWIELEEDC::Ck, "ckDo_Sprzedazy",
     "ckDo_Sprzedazy_", "0", 10},
    {"lcgHandlowe", "Asortyment oferowany w Lumenu", "DO_SPRZEDAZY_INTERNET", K_PRDWIELEEDC::Ck,
     "ckDo_Sprzedazy_Internet", "ckDo_Sprzedazy_Internet_", "0", 10},
    {"lcgHandlowe", "Zakup", "FK_SVT_ZAKUP", K_PRDWIELEEDC::Combo, "cbFk_Svt_Zakup", "ckFk_Svt_Zakup_",
     "=SVT_PODSTAWOWA", 10},
    {"lcgHandlowe", "Sprzedaż", "FK_SVT_SPRZEDAZ", K_PRDWIELEEDC::Combo, "cbFk_Svt_Sprzedaz", "ckFk_Svt_Sprzedaz_",
     "=SVT_PODSTAWOWA", 10},
    {"lcgHandlowe", "Marża minimalna (%)", "MARZA_MINIMALNA", K_PRDWIELEEDC::Liczba, "meMarza_Minimalna",
     "ckMarza_Minimalna_", "0", 18},
    {"lcgHandlowe", "Masa netto jm (kg)", "WAGA_JM_NETTO", K_PRDWIELEEDC::Liczba, "meWaga_Jm_Netto", "ckWaga_Jm_Netto_",
     "0", 18},
    {"lcgHandlowe", "Masa brutto jm (kg)", "WAGA_JM", K_PRDWIELEEDC::Liczba, "meWaga_Jm", "ckWaga_Jm_", "0", 12},
    {"lcgHandlowe", "Stan min (jm)", "STAN_MIN", K_PRDWIELEEDC::Liczba, "meStan_Min", "ckStan_Min_", "0", 12},
    {"lcgHandlowe", "Stan max (jm)", "STAN_MAX", K_PRDWIELEEDC::Liczba, "meStan_Max", "ckStan_Max_", "0", 12},
    {"lcgHandlowe", "Sprzedawać po (jm)", "SPRZEDAWAC_PO", K_PRDWIELEEDC::Liczba, "meSprzedawac_Po", "ckSprzedawac_Po_",
     "1", 12},
    {"lcgHandlowe", "Trudny do zdobycia", "TRUDNE_DO_ZDOBYCIA", K_PRDWIELEEDC::Ck, "ckTrudne_Do_Zdobycia",
     "ckTrudne_Do_Zdobycia_", "0", 10},
    {"lcgPartie", "Rejestruj numery partii", "PARTIE_MAGAZYNOWE", K_PRDWIELEEDC::Ck, "ckPartie", "ckPartie_", "0", 10},
    {"lcgPartie", "Rejestruj termin ważności partii", "TERMIN_WAZNOSCI", K_PRDWIELEEDC::Ck, "ckTermin_Waznosci",
     "ckTerminWaznosci_", "0", 10},
    {"lcgPartie", " Rezerwacje ", "REZERWACJA_PARTII", K_PRDWIELEEDC::Radio, "rgRezerwacja_Partii",
     "ckRezerwacjaPartii_", "0", 10},
    {"lcgPartie", "Rezerwacja wymagana w całości z jednej partii magazynowej", "TYLKO_1_PARTIA", K_PRDWIELEEDC::Ck,
     "ckTylko_1_Partia", "ckTylko1Partia_", "1", 10},
    {"lcgPartie", "Automatyczny wybór partii do rezerwacji w momencie utworzenia dokumentu",
     "REZERWACJA_PARTII_AUTOMAT", K_PRDWIELEEDC::Ck, "ckRezerwacja_Partii_Automat", "ckRezerwacjaPartiiAutomat_", "1",
     10},
    {"lcgPartie", "Kontrola jakości wymagana przy przyjęciu asortymentu", "KONTROLA_JAKOSCI", K_PRDWIELEEDC::Ck,
     "ckKontrola_Jakosci", "ckKontrolaJakosci_", "1", 10},
    {"lcgPartie", "Grupa kontroli jakości", "FK_WKG", K_PRDWIELEEDC::Wybor, "edFk_Wkg", "ckFkWkg", "0", 10},
    {"lcgInne", "Opis", "OPIS", K_PRDWIELEEDC::Memo, "meOpis", "ckOpis_", "", 1000},
    {"lcgInne", "Uwagi", "UWAGI", K_PRDWIELEEDC::Memo, "meUwagi", "ckUwagi_", "", 500},
};

// Tabs in screen order. lcgNaglowek is left out because it is placed above them and stays visible
// on all of them.
const std::pair<const char *, const char *> kZakladkiPrdWieleEdc[] = {
    {"lcgSzczegoly", "Szczegóły"}, {"lcgHandlowe", "Dane handlowe"}, {"lcgPartie", "Partie"}, {"lcgInne", "Inne"}};

// Both FK_SVT lists read the same table with the highest WARTOSC first. Each column here is also a
// look-up in the field table, where its control is made.
const cat::Zrodlo kZrodlaPrdWieleEdc[] = {
    {"FK_SVT_ZAKUP", IDX("MI_SVT"), true, "KOD", "WARTOSC DESC", cat::kWarianty, "", 0},
    {"FK_SVT_SPRZEDAZ", IDX("MI_SVT"), true, "KOD", "WARTOSC DESC", cat::kWarianty, "", 0},
    {"FK_KCN", IDX("MI_KCN"), false, "KOD", "", "SYSTEMOWY", "0", 0},
    {"FK_MGZ", IDX("MI_MGZ"), false, "KOD", "", "", "", 0},
    {"FK_GPU", IDX("MI_GPU"), false, "KOD", "", "", "", 1},
    {"FK_WKG", IDX("MI_WKG"), false, "KOD", "", "", "", 2},
};

// The result is dereferenced at once, so the column must be one from the table. qstrcmp compares
// the text; comparing the pointers would fail for a name that comes from a QString.
const polePrdWieleEdc &pole(const char *kolumna)
{
    return *std::find_if(std::begin(kPolaPrdWieleEdc), std::end(kPolaPrdWieleEdc),
                         [&](const polePrdWieleEdc &p) { return qstrcmp(p.kolumna, kolumna) == 0; });
}

// Replaces the two-letter prefix: edNazwa gives lciNazwa, and its change box ckNazwa_ gives
// lciNazwa_, where the trailing underscore keeps the two items apart.
QString nazwaElementu(const char *kontrolka)
{
    return QStringLiteral("lci") + QLatin1String(kontrolka).mid(2);
}

}   // namespace

struct TfrPrdEdc_::Edytory : cat::Pola
{
    // These boxes are not registered as bound controls. They hold no column value and decide
    // whether the field beside them can be edited.
    std::map<QString, w::CheckBoxEdit *> zmiany;   // change boxes by column
    QLabel *baner = nullptr;
};

TfrPrdEdc_::TfrPrdEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_edytory(std::make_unique<Edytory>())
{
    zbudujUklad();
}

// Defined here because the unique_ptr needs the complete Edytory type to delete it.
TfrPrdEdc_::~TfrPrdEdc_() = default;

// Makes one row per table entry, with the change box in front of the field, and puts the rows into
// the header or a tab. Handlers that need a particular field are connected after the loop.
void TfrPrdEdc_::zbudujUklad()
{
    auto *banery = cat::Grupa("lcgBanery", LayoutGroup::Vertical);
    auto *staly = new QLabel(QStringLiteral("EDYCJA W TRYBIE WIELOZAZNACZENIA"));
    // The number of selected records comes from the caller as text: with "12" the banner ends in
    // 12, and without the parameter no number follows.
    m_edytory->baner = new QLabel(QStringLiteral("ILOŚĆ ZAZNACZONYCH REKORDÓW: ")
                                  + AppLog::vynValue(Params, QStringLiteral("_@ITEMS_COUNT")));
    for (QLabel *l : {staly, m_edytory->baner}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        auto *e = new LayoutItem(
            QStringLiteral("lci") + (l == staly ? QStringLiteral("Baner") : QStringLiteral("Ilosc")), QString(), l);
        e->setCaptionVisible(false);
        banery->addItem(e);
    }
    lcgMainHeaderControls->addItem(banery);
    // The header group is made on its own; the tab groups join the same map below, so the field
    // loop finds either kind by name.
    std::map<QString, LayoutGroup *> grupy{
        {QStringLiteral("lcgNaglowek"), cat::Grupa("lcgNaglowek", LayoutGroup::Vertical)}};
    auto *zakladki = cat::Grupa("lcgZakladki", LayoutGroup::Tabbed);
    for (const auto &[nazwa, etykieta] : kZakladkiPrdWieleEdc)
        grupy[QLatin1String(nazwa)] = cat::Grupa(nazwa, LayoutGroup::Vertical, etykieta);

    for (const polePrdWieleEdc &p : kPolaPrdWieleEdc) {
        const QString kolumna = QLatin1String(p.kolumna);
        // A check box shows the caption itself, so its layout item gets none.
        const bool pudelko = p.rodzaj == K_PRDWIELEEDC::Ck;
        std::vector<std::pair<int, QString>> pozycje;
        // The numbers 0, 1 and 2 are the values that tryb() returns. Sections 5 to 7 compare them
        // by size, so a new mode has to fit into this order.
        if (p.rodzaj == K_PRDWIELEEDC::Radio)
            pozycje = {{0, QStringLiteral("Rezerwacja tylko z ilości całkowitej")},
                       {1,
                        QStringLiteral("Wymagana rezerwacja z partii w momencie zatwierdzenia dokumentu (lub "
                                       "zakończenia produkcji)")},
                       {2,
                        QStringLiteral("Wymagana rezerwacja z partii w momencie tworzenia dokumentu (lub "
                                       "rozpoczęcia produkcji)")}};
        // FK_WKG differs from the other fields because its click handler serves a second button,
        // number 1, which clears the choice.
        QWidget *k = m_edytory->Utworz(kolumna, p.rodzaj, QLatin1String(p.kontrolka), cat::Tekst(p.etykieta), pozycje,
                                       kolumna == u"FK_WKG" ? 2 : 1);
        auto *zmiana = vyn::views::Edytor<w::CheckBoxEdit>(
            QLatin1String(p.zmiana), w::EditKind::CheckBox,
            [](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QStringLiteral("Zmień"); });
        m_edytory->zmiany[kolumna] = zmiana;
        // One ticked box recomputes the whole table through section 3. That section reads the
        // control of each row, so no box may be ticked before the loop has made them all.
        connect(zmiana, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(3); });
        auto *wiersz =
            new LayoutGroup(QStringLiteral("lcgWiersz") + QLatin1String(p.kontrolka).mid(2), LayoutGroup::Horizontal);
        auto *elementZmiany = new LayoutItem(nazwaElementu(p.zmiana), QString(), zmiana);
        elementZmiany->setCaptionVisible(false);
        auto *element = new LayoutItem(nazwaElementu(p.kontrolka), pudelko ? QString() : cat::Tekst(p.etykieta), k);
        element->setCaptionVisible(!pudelko);
        wiersz->addItem(elementZmiany);
        wiersz->addItem(element, 1);
        grupy.at(QLatin1String(p.grupa))->addItem(wiersz);
    }
    lcgMainControls->addItem(grupy.at(QStringLiteral("lcgNaglowek")));
    for (const auto &[nazwa, etykieta] : kZakladkiPrdWieleEdc)
        zakladki->addItem(grupy.at(QLatin1String(nazwa)), 1);
    lcgMainControls->addItem(zakladki, 1);

    if (auto *rg = qobject_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("REZERWACJA_PARTII"))))
        connect(rg, &w::EditorWidget::valueChanged, this, [this] {
            // The reservation mode controls the two dependent boxes (5 and 6) and the quality
            // check (7).
            for (const int s : {5, 6, 7})
                ControlsDep(s);
        });
    if (auto *gpu = qobject_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("FK_GPU"))))
        connect(gpu, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_GpuPropertiesButtonClick(i); });
    if (auto *wkg = qobject_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("FK_WKG"))))
        connect(wkg, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_WkgPropertiesButtonClick(i); });
}

QWidget *TfrPrdEdc_::Kontrolka(const QString &pole) const
{
    return m_edytory->Kontrolka(pole);
}

QWidget *TfrPrdEdc_::Zmiana(const QString &pole) const
{
    return cat::WMapie(m_edytory->zmiany, pole);
}

TvynEditId2 *TfrPrdEdc_::Wybor(const QString &pole) const
{
    return m_edytory->Wybor(pole);
}

// Text of the banner with the number of selected records.
QString TfrPrdEdc_::Baner() const
{
    return m_edytory->baner->text();
}

// Binds the fields with their defaults, registers the links and then attaches the look-up sources.
void TfrPrdEdc_::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const polePrdWieleEdc &p : kPolaPrdWieleEdc) {
        const QString kolumna = QLatin1String(p.kolumna);
        const QString d = cat::Tekst(p.domyslna);
        TvynDbControl2 *wiazanie =
            m_edytory->Wiazanie(kolumna, p.rodzaj, d.startsWith(u'=') ? QString::number(AppLog::System(d.mid(1))) : d);
        // Gives the list a blank first row, so the user can choose no code; WczytajWartosci then
        // turns that choice into a null.
        if (kolumna == u"FK_KCN")
            wiazanie->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
        // The last value is the flag for editing on an existing record. It is false for all
        // fields, since here a field is opened by its change box.
        m[kolumna] = {wiazanie, QStringLiteral("opis..."), p.dlugosc, false};
    }
    RejestrujKontrolki(&m);
    m_edytory->UstawZrodla(kZrodlaPrdWieleEdc, std::size(kZrodlaPrdWieleEdc), this);
}

void TfrPrdEdc_::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    stxTytul->setText(QStringLiteral(" · EDYCJA ASORTYMENTU · "));
    stxTytul->adjustSize();
    // Locks the change box together with the field, so batch numbers cannot be switched for the
    // selected products.
    if (AppLog::vynIntValue(Params, QStringLiteral("NIEREJESTRUJ_NUMERY_PARTII"), 0) != 0)
        wlaczElement(QStringLiteral("PARTIE_MAGAZYNOWE"), false);
    // This parameter locks both the quality check and the reservation mode. Section 7 tests it
    // too, as it would otherwise open the quality check again when the mode changes.
    if (parametrWlaczony(QStringLiteral("BLOKUJ_KJK"))) {
        wlaczElement(QStringLiteral("KONTROLA_JAKOSCI"), false);
        wlaczElement(QStringLiteral("REZERWACJA_PARTII"), false);
    }
    // The form opens on the first tab.
    if (auto *zakladki = findChild<LayoutGroup *>(QStringLiteral("lcgZakladki")))
        zakladki->setItemIndex(0);
}

void TfrPrdEdc_::BeforeShow()
{
    TxfrEdycja::BeforeShow();
}

// The flag chooses between the two boxes of a row: true reads the change box, false the field
// itself, which gives a usable answer just for check box fields.
bool TfrPrdEdc_::zaznaczony(const QString &kolumna, bool zmiana) const
{
    return cat::Zaznaczony(qobject_cast<w::CheckBoxEdit *>(zmiana ? Zmiana(kolumna) : Kontrolka(kolumna)));
}

void TfrPrdEdc_::zaznacz(const QString &kolumna, bool zmiana, bool stan)
{
    cat::Zaznacz(qobject_cast<w::CheckBoxEdit *>(zmiana ? Zmiana(kolumna) : Kontrolka(kolumna)), stan);
}

// The layout items of a field and of its change box.
void TfrPrdEdc_::wlaczElement(const QString &kolumna, bool stan)
{
    const polePrdWieleEdc &p = pole(kolumna.toLatin1().constData());
    // Switches the layout items and not the controls. Section 3 enables the controls alone, so
    // ticking boxes does not undo a lock set here.
    for (const char *nazwa : {p.kontrolka, p.zmiana})
        if (auto *e = findChild<LayoutItem *>(nazwaElementu(nazwa)))
            e->setEnabled(stan);
}

int TfrPrdEdc_::tryb() const
{
    auto *rg = qobject_cast<w::RadioGroupEdit *>(Kontrolka(QStringLiteral("REZERWACJA_PARTII")));
    // Without the radio group the mode counts as 0, the one with no batch reservation, which
    // closes the fields that depend on it.
    return rg ? rg->value().toInt() : 0;
}

// Recomputes which fields are open. Section 3 follows the change boxes, 5 and 6 add the conditions
// on the reservation mode, and 7 ties the quality check to that mode.
void TfrPrdEdc_::ControlsDep(int sekcja)
{
    // Opens a field when the mode is above odTrybu, its own change box is ticked and the change
    // box of REZERWACJA_PARTII is ticked too. If one of these fails, the field and its change box
    // are both cleared, so that a value which no longer fits the mode does not stay chosen.
    const auto zalezny = [this](const char *kolumna, int odTrybu) {
        const QString k = QLatin1String(kolumna);
        const bool stan =
            tryb() > odTrybu && zaznaczony(k, true) && zaznaczony(QStringLiteral("REZERWACJA_PARTII"), true);
        Kontrolka(k)->setEnabled(stan);
        if (!stan) {
            zaznacz(k, false, false);
            zaznacz(k, true, false);
        }
    };
    switch (sekcja) {
    // Acts like a click on the field's own button 0.
    case 2: edFk_GpuPropertiesButtonClick(0); break;
    case 3:
        // First opens or closes each field by its change box alone.
        for (const polePrdWieleEdc &p : kPolaPrdWieleEdc) {
            const QString k = QLatin1String(p.kolumna);
            Kontrolka(k)->setEnabled(zaznaczony(k, true));
        }
        // These must follow the loop, which has just opened the two dependent fields without
        // looking at the reservation mode.
        ControlsDep(5);
        ControlsDep(6);
        break;
    // Open from mode 1 upwards: in modes 1 and 2 a batch is required, so it makes sense to ask for
    // a single one.
    case 5: zalezny("TYLKO_1_PARTIA", 0); break;
    // Open in mode 2 alone, where the batch is reserved when the document is created.
    case 6: zalezny("REZERWACJA_PARTII_AUTOMAT", 1); break;
    case 7:
        // The lock set in AfterCreate stays whatever the mode.
        if (parametrWlaczony(QStringLiteral("BLOKUJ_KJK")))
            break;
        wlaczElement(QStringLiteral("KONTROLA_JAKOSCI"), tryb() != 0);
        // In mode 0 the change box is cleared as well; disabling the item alone would leave it
        // ticked.
        if (tryb() == 0)
            zaznacz(QStringLiteral("KONTROLA_JAKOSCI"), true, false);
        break;
    // Reports a number without a section, such as 4.
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad, 0);
    }
}

void TfrPrdEdc_::edFk_GpuPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *gpu = Wybor(QStringLiteral("FK_GPU"));
    // Button 0 is the one that opens the list; section 2 passes the same number.
    if (przycisk != 0 || !gpu || !AppIF)
        return;
    // The list starts at the row the field holds now, and the chosen id goes back into the field.
    TMapa params{{QStringLiteral("_@LOCATE"), QString::number(gpu->GetId())},
                 {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    gpu->ChangeId(AppIF->fmLista(IDX("MI_GPU"), true, IDX("MI_GPU"), IDX("MI_GPU"), &params, this));
}

void TfrPrdEdc_::edFk_WkgPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *wkg = Wybor(QStringLiteral("FK_WKG"));
    if (!wkg || !AppIF)
        return;
    // Button 1 clears the group and ends here; other buttons go on to the list.
    if (przycisk == 1) {
        wkg->SetNullId(QString());
        return;
    }
    TMapa params{{QStringLiteral("_@LOCATE"), QString::number(wkg->GetId())},
                 {QStringLiteral("_@TITLE"), QStringLiteral("GRUPY KONTROLI JAKOŚCI")}};
    wkg->ChangeId(AppIF->fmLista(IDX("MI_WKG"), true, IDX("MI_WKG"), IDX("MI_WKG"), &params, this));
}

// Lets the base form collect the values into the caller's map and then corrects the look-ups in
// place.
void TfrPrdEdc_::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    // A look-up holding no row: the optional ones are cleared, a required one is empty, so that the
    // record layer refuses it rather than writing key 0 to every product.
    for (auto &[kolumna, wartosc] : *wartosci) {
        // Other fields are left alone, since 0 is a proper value for a quantity or an unticked
        // box. For look-ups, "0" in FK_WKG or FK_KCN becomes "_@NULL", while "0" in FK_MGZ or
        // FK_GPU becomes an empty string. An empty text also counts as no row, because toInt()
        // returns 0 for it.
        const bool wyszukanie = m_edytory->Lista(kolumna) || Wybor(kolumna);
        if (wyszukanie && wartosc.toInt() < 1)
            wartosc = kolumna == u"FK_WKG" || kolumna == u"FK_KCN" ? QStringLiteral("_@NULL") : QString();
    }
}
