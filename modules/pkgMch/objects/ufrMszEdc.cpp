// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMszEdc.h"
#include "uvynFormularz.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMchFormularz.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <QLabel>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

// The description given to RejestrujKontrolki for every field except KOD, NAZWA and FK_MSZ_PRT,
// which have texts of their own.
const QString kOpisMszEdc = QStringLiteral("opis...");
constexpr int kSzerokosc = 760;

// The kind decides both which editor zbudujUklad makes and how PrzypiszKontrolki casts and binds
// it, so the two switches have to agree for every value. Data and DataDzis look alike; DataDzis
// also passes today's date to the binding. WyborBezCzyszczenia is a picker without the clearing
// button.
enum class Kontrolka { Tekst, Memo, Kwota, Data, DataDzis, Wybor, WyborBezCzyszczenia, Waluta, Etykieta, Rodzaj };
enum class Miejsce { Naglowek, Kolumna1, Kolumna2, Opis };

// One bound field: its control, where it lies, the name after "lci" (or "lcg" for a dated field:
// check box "ck" + name, date edit "de" + name), its caption, maximum length, and for a picker the
// identifier whose table shows the column, with or without the list's detail panes.
struct OpisPolaMszEdc
{
    // The key of the editor maps and of the bound controls, so a field may appear only once in the
    // table.
    const char *pole;
    Kontrolka kontrolka;
    Miejsce miejsce;
    const char *nazwa;
    const char *etykieta;
    int dlugosc = 0;
    // Serves as the table identifier when the picker is bound and, in wybierz, as the main, logic
    // and SQL identifier of the list that opens.
    int slownik = 0;
    const char *kolumna = "";
    // When false, wybierz opens the list with _@NO_DETAILS set to "1".
    bool szczegoly = false;
};

// In the order of the layout.
const OpisPolaMszEdc kPolaMszEdc[] = {
    {"RODZAJ", Kontrolka::Rodzaj, Miejsce::Naglowek, "Rodzaj", "", 10},
    {"PRIORYTET", Kontrolka::Tekst, Miejsce::Naglowek, "Priorytet", "Priorytet", 10},
    {"KOD", Kontrolka::Tekst, Miejsce::Naglowek, "Kod", "Kod", 35},
    {"KOD_KRESKOWY", Kontrolka::Tekst, Miejsce::Naglowek, "KodKreskowy", "Kod kreskowy", 20},
    {"NAZWA", Kontrolka::Tekst, Miejsce::Naglowek, "Nazwa", "Nazwa", 100},
    {"FK_GMS", Kontrolka::Wybor, Miejsce::Naglowek, "Grupa", "Grupa", 10, IDX("MI_GMS"), "NAZWA", true},
    {"FK_TMS", Kontrolka::Wybor, Miejsce::Naglowek, "Typ", "Typ", 10, IDX("MI_TMS"), "NAZWA"},
    {"FK_MSZ_LNE", Kontrolka::Wybor, Miejsce::Naglowek, "Linia", "Linia produkcyjna", 10, IDX("MI_LNE"), "KOD", true},
    {"FK_GPRD", Kontrolka::Wybor, Miejsce::Naglowek, "Gniazdo", "Gniazdo produkcyjne", 10, IDX("MI_GPRD"), "KOD"},
    {"FK_MSZ_PRT", Kontrolka::Etykieta, Miejsce::Naglowek, "Partia", "id partii", 10},

    {"NUMER_INW", Kontrolka::Tekst, Miejsce::Kolumna1, "NumerInw", "Nr inwentarzowy", 50},
    {"NUMER_FABRYCZNY", Kontrolka::Tekst, Miejsce::Kolumna1, "NumerFabryczny", "Nr fabryczny", 50},
    {"NUMER_DEKLARACJI_ZGODNOSCI", Kontrolka::Tekst, Miejsce::Kolumna1, "Deklaracja", "Deklaracji zgodności", 100},
    {"NUMER_UDT", Kontrolka::Tekst, Miejsce::Kolumna1, "NumerUdt", "Numer UDT", 100},
    {"NR_KSIEGI_WIECZYSTEJ", Kontrolka::Tekst, Miejsce::Kolumna1, "NrKsiegiWieczystej", "Numer księgi wieczystej", 100},
    {"FK_MSZ_LMS", Kontrolka::Wybor, Miejsce::Kolumna1, "Lokalizacja", "Lokalizacja", 10, IDX("MI_LMS"), "KOD"},
    {"FK_KNT_PRODUCENT", Kontrolka::WyborBezCzyszczenia, Miejsce::Kolumna1, "Producent", "Producent", 10, IDX("MI_KNT"),
     "KOD"},
    {"FK_MSZ_KNT_SERWISANT", Kontrolka::Wybor, Miejsce::Kolumna1, "Serwisant", "Serwisant", 10, IDX("MI_KNT"), "KOD"},
    {"FK_MSZ_KNT_SPRZEDAWCA", Kontrolka::Wybor, Miejsce::Kolumna1, "Sprzedawca", "Sprzedawca", 10, IDX("MI_KNT"),
     "KOD"},
    {"FK_MSZ_KNT_WLASCICIEL", Kontrolka::Wybor, Miejsce::Kolumna1, "Wlasciciel", "Właściciel", 10, IDX("MI_KNT"),
     "KOD"},
    {"WARTOSC", Kontrolka::Kwota, Miejsce::Kolumna1, "Wartosc", "Wartość"},
    {"FK_MSZ_WLT_WARTOSC", Kontrolka::Waluta, Miejsce::Kolumna1, "WalutaWartosci", "Waluta wartości", 10, IDX("MI_WLT"),
     "KOD"},
    {"CENA_ZAKUPU", Kontrolka::Kwota, Miejsce::Kolumna1, "CenaZakupu", "Cena zakupu"},
    {"FK_MSZ_WLT_CENA_ZAKUPU", Kontrolka::Waluta, Miejsce::Kolumna1, "WalutaCeny", "Waluta ceny", 10, IDX("MI_WLT"),
     "KOD"},
    {"KLASYFIKACJA_KSIEGOWA", Kontrolka::Tekst, Miejsce::Kolumna1, "Klasyfikacja", "Klasyfikacja księgowa", 100},
    {"POZWOLENIE_NA_UZYTKOWANIE", Kontrolka::Tekst, Miejsce::Kolumna1, "PozwolenieNaUzytkowanie",
     "Pozwolenie na użytkowanie", 100},
    {"POZWOLENIE_NA_BUDOWE", Kontrolka::Tekst, Miejsce::Kolumna1, "PozwolenieNaBudowe", "Pozwolenie na budowę", 100},
    {"POWIERZCHNIA_UZYTKOWA", Kontrolka::Kwota, Miejsce::Kolumna1, "PowierzchniaUzytkowa", "Powierzchnia użytkowa"},
    {"KUBATURA", Kontrolka::Kwota, Miejsce::Kolumna1, "Kubatura", "Kubatura"},

    {"ROK_PRODUKCJI", Kontrolka::Data, Miejsce::Kolumna2, "RokProdukcji", "Rok produkcji"},
    {"DATA_ZAKUPU", Kontrolka::DataDzis, Miejsce::Kolumna2, "DataZakupu", "Data zakupu"},
    {"DATA_GWARANCJI", Kontrolka::DataDzis, Miejsce::Kolumna2, "DataGwarancji", "Gwarancja"},
    {"DATA_ODBIORU", Kontrolka::Data, Miejsce::Kolumna2, "DataOdbioru", "Data odbioru"},
    {"DATA_DOPUSZCZENIA", Kontrolka::Data, Miejsce::Kolumna2, "DataDopuszczenia", "Dopuszczenie UDT"},
    {"DATA_WYCOFANIA", Kontrolka::DataDzis, Miejsce::Kolumna2, "DataWycofania", "Data wycofania"},
    {"ROZPOCZECIE_BUDOWY", Kontrolka::DataDzis, Miejsce::Kolumna2, "RozpoczecieBudowy", "Rozpoczęcie budowy"},
    {"ZAKONCZENIE_BUDOWY", Kontrolka::DataDzis, Miejsce::Kolumna2, "ZakonczenieBudowy", "Data zakończenia budowy"},
    {"DATA_POZWOLENIA_NA_UZYTKOWANIE", Kontrolka::DataDzis, Miejsce::Kolumna2, "DataPozwolenia",
     "Pozwolenie na budowę"},
    {"DOD_MSZ_1", Kontrolka::Tekst, Miejsce::Kolumna2, "DodMsz1", "", 200},
    {"DOD_MSZ_2", Kontrolka::Tekst, Miejsce::Kolumna2, "DodMsz2", "", 200},
    {"DOD_MSZ_3", Kontrolka::Tekst, Miejsce::Kolumna2, "DodMsz3", "", 200},
    {"DOD_MSZ_4", Kontrolka::Tekst, Miejsce::Kolumna2, "DodMsz4", "", 200},
    {"DOD_MSZ_5", Kontrolka::Tekst, Miejsce::Kolumna2, "DodMsz5", "", 200},

    {"OPIS", Kontrolka::Memo, Miejsce::Opis, "Opis", "", 500},
};

// Keys a cleared picker saves as NULL (the producer is never cleared).
const char *const kKluczeOpcjonalne[] = {
    "FK_TMS",
    "FK_GMS",
    "FK_GPRD",
    "FK_MSZ_LMS",
    "FK_MSZ_LNE",
    "FK_MSZ_KNT_SERWISANT",
    "FK_MSZ_KNT_SPRZEDAWCA",
    "FK_MSZ_KNT_WLASCICIEL",
};

// The dependent tabs in the order built: main, logic and SQL identifier, the key field, and the
// parameters beside _@FK_FIELD and _@FK_VALUE.
struct OpisZakladki
{
    // The name has to match an entry of kolejnoscZakladek in zbudujUklad; RamkiZalezne later finds
    // the layout item by it.
    const char *element;
    const char *etykieta;
    // The three identifiers go to fmLista in this order. The first one also tells whether a
    // creator for the list is registered.
    int glowny, logika, sql;
    const char *poleKlucza;
    // Chooses the extra parameters in RamkiZalezne. Tytul hides the list's title, Transakcja does
    // the same and adds _@TRANSACTION, Master adds the master's identifier, and the two attachment
    // kinds differ in which identifier they pass as MI.
    enum Dodatki { Tytul, Transakcja, Master, ZalacznikiFormy, ZalacznikiObiektu } dodatki;
};

const OpisZakladki kZakladkiMszEdc[] = {
    {"lciCzynnosci", "Czynności", IDX("MI_DZLMSZ"), IDX("MI_MDZ"), IDX("MI_MDZ"), "FK_MDZ_MSZ", OpisZakladki::Tytul},
    {"lciSpecyfikacja", "Specyfikacja", IDX("MI_MCW"), IDX("MI_MCW"), IDX("MI_MCW"), "FK_MSZ", OpisZakladki::Tytul},
    {"lciCzesci", "Części", IDX("MI_M2P"), IDX("MI_M2P"), IDX("MI_M2P"), "FK_M2P_MSZ", OpisZakladki::Transakcja},
    {"lciPracownicy", "Pracownicy", IDX("MI_MPR"), IDX("MI_MPR"), IDX("MI_MPR"), "FK_MPR_MSZ", OpisZakladki::Master},
    {"lciZalaczniki", "Załączniki", IDX("MI_ZLC"), IDX("MI_ZLC"), IDX("MI_ZLC"), "ID_REKORDU",
     OpisZakladki::ZalacznikiFormy},
    {"lciZdjecia", "Zdjęcia", IDX("MI_BNR"), IDX("MI_ZLC"), IDX("MI_BNR"), "ID_REKORDU",
     OpisZakladki::ZalacznikiObiektu},
};

// What a building does not show, and the captions it renames.
const char *const kUkryteBudynku[] = {
    "lciRodzaj",     "lciGrupa",        "lciLinia",        "lciGniazdo",     "lciNumerFabryczny",
    "lciSprzedawca", "lcgRokProdukcji", "lcgDataZakupu",   "lcgDataOdbioru", "lcgDataDopuszczenia",
    "lciWlasciciel", "lciPriorytet",    "lciSpecyfikacja",
};
// These three fields stay in use for buildings under another caption; their names, bindings and
// columns do not change.
const std::pair<const char *, const char *> kEtykietyBudynku[] = {
    {"lciNumerInw", "Nr ewidencyjny gruntów"},
    {"lciProducent", "Wykonawca"},
    {"lciSerwisant", "Zarządca obiektu"},
};
// The fields of buildings only.
const char *const kPolaBudynku[] = {
    "lciNrKsiegiWieczystej", "lciPozwolenieNaUzytkowanie", "lciPozwolenieNaBudowe", "lciPowierzchniaUzytkowa",
    "lciKubatura",           "lcgRozpoczecieBudowy",       "lcgZakonczenieBudowy",  "lcgDataPozwolenia",
};

// Captions contain Polish letters and are decoded as UTF-8, while field and control names are
// plain ASCII and go through fromLatin1.
QString tekstMszEdc(const char *t)
{
    return QString::fromUtf8(t);
}


}   // namespace

const QString TfrMszEdc::PytanieOZmianeGrupy = QStringLiteral(
    "Zmiana grupy spowoduje zmianę cech obiektu oraz usunięcie dotychczasowych ich wartości ( zakładka specyfikacja ). "
    "Czy mimo to kontynować?  ");

// The editors of the fields by field name; the pickers once bound.
struct TfrMszEdc::Edytory
{
    // For a dated field this holds the date edit; its check box is in the next map.
    std::map<QString, QWidget *> kontrolki;
    std::map<QString, w::CheckBoxEdit *> pola;   // the check box of a dated field
    // Empty until PrzypiszKontrolki runs. It holds the button pickers only; the currency combo
    // boxes are bound without being kept here.
    std::map<QString, TvynEditId2 *> wybory;
    LayoutGroup *zakladki = nullptr;
};

// The editors have to exist before PrzypiszKontrolki looks them up with at(), so the layout is
// built in the constructor, after m_edytory has been created.
TfrMszEdc::TfrMszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_edytory(std::make_unique<Edytory>())
{
    zbudujUklad();
}

// Defined here because Edytory is complete only in this file, and the unique_ptr needs the
// complete type to delete it.
TfrMszEdc::~TfrMszEdc() = default;

// Turns kPolaMszEdc into editors and layout items, then adds the tabs. Each field also lands in
// m_edytory under its column name, which is how the binding finds it later. What is visible for
// buildings, objects or new records is decided afterwards in AfterCreate.
void TfrMszEdc::zbudujUklad()
{
    auto *kolumny = new LayoutGroup(QStringLiteral("lcgSzczegoly"), LayoutGroup::Horizontal);
    kolumny->setCaption(QStringLiteral("Szczegóły"));
    auto *kolumna1 = new LayoutGroup(QStringLiteral("lcgKolumna1"), LayoutGroup::Vertical);
    auto *kolumna2 = new LayoutGroup(QStringLiteral("lcgKolumna2"), LayoutGroup::Vertical);
    auto *opis = new LayoutGroup(QStringLiteral("lcgOpis"), LayoutGroup::Vertical);
    opis->setCaption(QStringLiteral("Opis"));
    const std::map<Miejsce, LayoutGroup *> grupy = {{Miejsce::Naglowek, lcgMainHeaderControls},
                                                    {Miejsce::Kolumna1, kolumna1},
                                                    {Miejsce::Kolumna2, kolumna2},
                                                    {Miejsce::Opis, opis}};

    // Items are added to their group in table order, so moving a row of kPolaMszEdc moves the
    // field on the form.
    for (const OpisPolaMszEdc &p : kPolaMszEdc) {
        const QString nazwa = QString::fromLatin1(p.nazwa);
        const QString etykieta = tekstMszEdc(p.etykieta);
        LayoutGroup *grupa = grupy.at(p.miejsce);
        QWidget *kontrolka = nullptr;
        switch (p.kontrolka) {
        case Kontrolka::Tekst:
            kontrolka = vyn::views::Edytor<w::TextEdit>(QStringLiteral("ed") + nazwa, w::EditKind::Text);
            break;
        case Kontrolka::Memo:
            kontrolka = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("me") + nazwa, w::EditKind::Memo);
            break;
        case Kontrolka::Kwota:
            kontrolka = vyn::views::Edytor<w::CalcEdit>(QStringLiteral("ce") + nazwa, w::EditKind::Calc,
                                                        [](w::EditProperties &e) { e.decimalPlaces = 2; });
            break;
        case Kontrolka::Wybor:
        case Kontrolka::WyborBezCzyszczenia: {
            // Button 0 opens the list and button 1 clears the choice, as wybierz reads them. With
            // a single button there is no index 1, so the producer cannot be cleared.
            const int przyciski = p.kontrolka == Kontrolka::Wybor ? 2 : 1;
            kontrolka = vyn::views::Edytor<w::ButtonEdit>(
                QStringLiteral("be") + nazwa, w::EditKind::ButtonEdit,
                [przyciski](w::EditProperties &e) { e.buttons.resize(std::size_t(przyciski)); });
            break;
        }
        case Kontrolka::Waluta:
            kontrolka = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cb") + nazwa, w::EditKind::ComboBox);
            break;
        case Kontrolka::Etykieta:
            kontrolka = vyn::views::Edytor<w::LabelEdit>(QStringLiteral("lb") + nazwa, w::EditKind::Label);
            break;
        case Kontrolka::Rodzaj:
            kontrolka = vyn::views::Edytor<w::RadioGroupEdit>(
                QStringLiteral("rg") + nazwa, w::EditKind::RadioGroup, [](w::EditProperties &e) {
                    // The values are the RODZAJ codes that get saved. Code 3, the building, is
                    // missing because WczytajWartosci sets it; "Inne" therefore keeps 4 and the
                    // numbers are not consecutive.
                    for (const auto &[wartosc, opisRodzaju] :
                         {std::pair{0, "Maszyna"}, {1, "Osprzęt"}, {2, "Narzędzie"}, {4, "Inne"}})
                        e.choices.push_back(w::EditChoice{wartosc, tekstMszEdc(opisRodzaju), -1});
                    e.extra[QStringLiteral("Columns")] = QStringLiteral("4");
                });
            break;
        case Kontrolka::Data:
        case Kontrolka::DataDzis: {
            // A dated field is a group of its own, with a check box that carries the caption and
            // the date edit beside it. To hide the whole field, its "lcg" name must be used;
            // hiding "lci" would leave the check box on the form.
            auto *pole = new LayoutGroup(QStringLiteral("lcg") + nazwa, LayoutGroup::Horizontal);
            auto *ck = vyn::views::Edytor<w::CheckBoxEdit>(
                QStringLiteral("ck") + nazwa, w::EditKind::CheckBox,
                [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = etykieta; });
            kontrolka = vyn::views::Edytor<w::DateEdit>(QStringLiteral("de") + nazwa, w::EditKind::Date);
            auto *elementCk = new LayoutItem(QStringLiteral("lciCk") + nazwa, QString(), ck);
            elementCk->setCaptionVisible(false);
            auto *elementDaty = new LayoutItem(QStringLiteral("lci") + nazwa, QString(), kontrolka);
            elementDaty->setCaptionVisible(false);
            pole->addItem(elementCk);
            pole->addItem(elementDaty, 1);
            grupa->addItem(pole);
            m_edytory->pola[QString::fromLatin1(p.pole)] = ck;
            m_edytory->kontrolki[QString::fromLatin1(p.pole)] = kontrolka;
            // Goes on to the next field rather than leaving the switch, since the common code
            // below would put the date edit into a second layout item.
            continue;
        }
        }
        auto *element = new LayoutItem(QStringLiteral("lci") + nazwa, etykieta, kontrolka);
        // An empty caption is switched off, except in the second column: the DOD_MSZ fields there
        // start empty and get their captions from the configuration in AfterCreate.
        if (etykieta.isEmpty() && p.miejsce != Miejsce::Kolumna2)
            element->setCaptionVisible(false);
        // The memo takes the spare height of its tab; the other editors get no stretch.
        grupa->addItem(element, p.kontrolka == Kontrolka::Memo ? 1 : 0);
        m_edytory->kontrolki[QString::fromLatin1(p.pole)] = kontrolka;
    }
    // The batch field is hidden but keeps its editor, so it is still bound like the others and its
    // value can be read.
    LayoutGroup::setItemVisible(this, QStringLiteral("lciPartia"), false);

    kolumny->addItem(kolumna1, 1);
    kolumny->addItem(kolumna2, 1);
    m_edytory->zakladki = new LayoutGroup(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
    m_edytory->zakladki->addItem(kolumny);
    m_edytory->zakladki->addItem(opis);
    // The order of the tabs on screen, which differs from the order in which their lists are
    // built: lciPracownicy is fourth in kZakladkiMszEdc but last here.
    const char *const kolejnoscZakladek[] = {"lciCzynnosci",  "lciSpecyfikacja", "lciCzesci",
                                             "lciZalaczniki", "lciZdjecia",      "lciPracownicy"};
    for (const char *nazwa : kolejnoscZakladek) {
        // The result is used without a test, so every name above must have a row in
        // kZakladkiMszEdc.
        const auto z = std::find_if(std::begin(kZakladkiMszEdc), std::end(kZakladkiMszEdc),
                                    [&](const OpisZakladki &o) { return qstrcmp(o.element, nazwa) == 0; });
        // The item is created without content; RamkiZalezne registers a list for it when one can
        // be made.
        m_edytory->zakladki->addItem(new LayoutItem(QString::fromLatin1(nazwa), tekstMszEdc(z->etykieta)));
    }
    lcgMainControls->addItem(m_edytory->zakladki, 1);
}

// Makes one binding per row of kPolaMszEdc around the editor built earlier and registers them
// together. The casts are unchecked and rely on zbudujUklad having used the same kind for the same
// row.
void TfrMszEdc::PrzypiszKontrolki()
{
    // Both defaults are record ids from the system settings, turned into text: one for the
    // contractor pickers, the other for the currency combo boxes.
    const QString kontrahent = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    const QString waluta = QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    TvynDbControlLinks2 m;
    for (const OpisPolaMszEdc &p : kPolaMszEdc) {
        const QString pole = QString::fromLatin1(p.pole);
        QWidget *k = m_edytory->kontrolki.at(pole);
        TvynDbControl2 *wiazanie = nullptr;
        switch (p.kontrolka) {
        case Kontrolka::Tekst: wiazanie = new TvynDbControl2(static_cast<w::TextEdit *>(k), QString(), 0); break;
        case Kontrolka::Memo: wiazanie = new TvynDbControl2(static_cast<w::MemoEdit *>(k), QString(), 0); break;
        case Kontrolka::Kwota: wiazanie = new TvynDbControl2(static_cast<w::CalcEdit *>(k), QString(), 0); break;
        case Kontrolka::Etykieta: wiazanie = new TvynDbControl2(static_cast<w::LabelEdit *>(k), QString()); break;
        case Kontrolka::Rodzaj: wiazanie = new TvynDbControl2(static_cast<w::RadioGroupEdit *>(k), 0); break;
        case Kontrolka::Data:
            wiazanie = new TvynDbControl2(m_edytory->pola.at(pole), static_cast<w::DateEdit *>(k), AppLog::kNull);
            break;
        case Kontrolka::DataDzis:
            // Differs from Data only in the last argument, today's date without a time of day.
            wiazanie = new TvynDbControl2(m_edytory->pola.at(pole), static_cast<w::DateEdit *>(k), AppLog::kNull,
                                          QDateTime(QDate::currentDate(), QTime()));
            break;
        case Kontrolka::Waluta: {
            auto *combo = new TvynComboBoxId2(static_cast<w::ComboBoxEdit *>(k), waluta, false);
            combo->SetView(AppIF->Tables.Val(p.slownik), QString::fromLatin1(p.kolumna), QString(), QString());
            wiazanie = combo;
            break;
        }
        case Kontrolka::Wybor:
        case Kontrolka::WyborBezCzyszczenia: {
            // All pickers over MI_KNT start from the configured contractor; the remaining ones,
            // such as the group or the location, start from "0".
            const bool kontrahentDomyslny = p.slownik == IDX("MI_KNT");
            auto *wybor =
                new TvynEditId2(static_cast<w::ButtonEdit *>(k), kontrahentDomyslny ? kontrahent : QStringLiteral("0"));
            wybor->SetView(AppIF->Tables.Val(p.slownik), QString::fromLatin1(p.kolumna), QString());
            m_edytory->wybory[pole] = wybor;
            // The picker takes focus by mouse click only, so the Tab key passes over it.
            k->setFocusPolicy(Qt::ClickFocus);
            auto *przyciski = static_cast<w::ButtonEdit *>(k);
            // The group has its own handler because changing it also affects the object's
            // specification. The other pickers share wybierz, and the lambda captures the column
            // name to tell them apart.
            if (pole == QLatin1String("FK_GMS"))
                connect(przyciski, &w::EditorWidget::buttonClicked, this, [this](int i) { ZmienGrupe(i); });
            else
                connect(przyciski, &w::EditorWidget::buttonClicked, this, [this, pole](int i) { wybierz(pole, i); });
            wiazanie = wybor;
            break;
        }
        }
        // KOD and NAZWA are registered with their real captions, the batch with a fixed text and
        // the rest with the common one.
        const bool wlasnaEtykieta = pole == QLatin1String("KOD") || pole == QLatin1String("NAZWA");
        const QString etykieta = wlasnaEtykieta   ? tekstMszEdc(p.etykieta)
            : pole == QLatin1String("FK_MSZ_PRT") ? QStringLiteral("id partii")
                                                  : kOpisMszEdc;
        m[pole] = {wiazanie, etykieta, p.dlugosc, pole != QLatin1String("FK_MSZ_PRT")};
    }
    RejestrujKontrolki(&m);
}

// Adapts the finished layout to the record: NOWY and BUDYNKI choose one of four titles and decide
// which fields and tabs remain visible.
void TfrMszEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    const bool nowy = parametrWlaczony(QStringLiteral("NOWY"));
    const bool budynek = parametrWlaczony(QStringLiteral("BUDYNKI"));
    stxTytul->setText(
        nowy ? (budynek ? QStringLiteral(" · NOWY BUDYNEK · ") : QStringLiteral(" · NOWY OBIEKT · "))
             : (budynek ? QStringLiteral(" · EDYCJA BUDYNKU · ") : QStringLiteral(" · EDYCJA OBIEKTU · ")));
    stxTytul->adjustSize();
    // Dependent lists are tied to the object's key through _@FK_VALUE, so their tabs are hidden
    // while the object is new. Neither of the two layout methods below shows them again.
    if (nowy)
        for (const OpisZakladki &z : kZakladkiMszEdc)
            LayoutGroup::setItemVisible(this, QString::fromLatin1(z.element), false);
    if (budynek)
        ukladBudynku();
    else
        ukladObiektu();
    // Caption i comes from DOD_MSZ_NAZWA_i, so lciDodMsz3 gets DOD_MSZ_NAZWA_3. The items are
    // found by name, and a missing one is passed over.
    for (int i = 1; i <= 5; ++i)
        if (auto *element = findChild<LayoutItem *>(QStringLiteral("lciDodMsz%1").arg(i)))
            element->setCaption(AppLog::Konfiguracja(QStringLiteral("DOD_MSZ_NAZWA_%1").arg(i)));
    // Index 0 is the details tab, which was added first.
    m_edytory->zakladki->setItemIndex(0);
}

// Hides what a building does not use and renames three fields. Names starting with "lcg" are dated
// fields, hidden together with their check boxes.
void TfrMszEdc::ukladBudynku()
{
    for (const char *nazwa : kUkryteBudynku)
        LayoutGroup::setItemVisible(this, QString::fromLatin1(nazwa), false);
    for (const auto &[nazwa, etykieta] : kEtykietyBudynku)
        if (auto *element = findChild<LayoutItem *>(QString::fromLatin1(nazwa)))
            element->setCaption(tekstMszEdc(etykieta));
}

// The counterpart for other objects: the building fields are hidden, while the line and the work
// centre each depend on a separate permission of the user.
void TfrMszEdc::ukladObiektu()
{
    LayoutGroup::setItemVisible(this, QStringLiteral("lciLinia"),
                                LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_URZ_LPR"), QString()));
    LayoutGroup::setItemVisible(this, QStringLiteral("lciGniazdo"),
                                LogCommon::Uprawnienie(QStringLiteral("UPR_PRD"), QString()));
    for (const char *nazwa : kPolaBudynku)
        LayoutGroup::setItemVisible(this, QString::fromLatin1(nazwa), false);
    LayoutGroup::setItemVisible(this, QStringLiteral("lciPriorytet"), true);
}

void TfrMszEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    setMinimumWidth(kSzerokosc);   // the two columns of details side by side, pickers whole
    // Runs after the minimum width is set, so that the form is sized with it in force.
    SetFormWeightAndHeight();
}

// Corrects the values after the base has run: cleared keys become NULL, the batch link is dropped
// where it does not belong, and the kind is forced for buildings. A null map leaves nothing to
// correct.
void TfrMszEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    mch::PusteNaNull(wartosci, kKluczeOpcjonalne);
    // The batch link is never written: a new record (also a clone of a batch's object) saves none.
    const QString partia = AppLog::vynValue(wartosci, QStringLiteral("FK_MSZ_PRT"));
    // The key survives only when an existing record is edited and has a batch: "12" stays in that
    // case, while "" or "0" is removed, as is any value of a new record.
    if (partia.isEmpty() || partia == QLatin1String("0") || parametrWlaczony(QStringLiteral("NOWY")) || !TrybEdycji)
        wartosci->erase(QStringLiteral("FK_MSZ_PRT"));
    // The radio group has no choice for code 3 and is hidden for buildings, so the kind is written
    // here, over whatever the control supplied.
    if (parametrWlaczony(QStringLiteral("BUDYNKI")))
        (*wartosci)[QStringLiteral("RODZAJ")] = QStringLiteral("3");
}

// Creates the dependent lists in table order and registers each with its tab. Every list gets the
// column that points back to the object and the object's key as the value to filter by.
void TfrMszEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(m_edytory->zakladki);
    for (const OpisZakladki &z : kZakladkiMszEdc) {
        const QString nazwa = QString::fromLatin1(z.element);
        auto *element = findChild<LayoutItem *>(nazwa);
        if (!element || !AppIF || !AppIF->ListFrames.Exs(z.glowny))
            continue;   // the tab stays empty while its list has no creator
        // The activities list is not created while its tab is hidden, as it is for a new object.
        // This check covers that list alone.
        if (z.glowny == IDX("MI_DZLMSZ") && !LayoutGroup::isItemVisible(this, nazwa))
            continue;
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QString::fromLatin1(z.poleKlucza)},
                        {QStringLiteral("_@FK_VALUE"), PkValue}};
        switch (z.dodatki) {
        // Falls through on purpose: the parts list needs the transaction parameter and the hidden
        // title as well.
        case OpisZakladki::Transakcja: params[QStringLiteral("_@TRANSACTION")] = QStringLiteral("1"); [[fallthrough]];
        case OpisZakladki::Tytul: params[QStringLiteral("_@HIDE_TITLE")] = QStringLiteral("1"); break;
        case OpisZakladki::Master:
            params[QStringLiteral("_@MASTER_MI")] = QString::number(IDX("MI_MSZ"));
            params[QStringLiteral("_@HIDE_TITLE")] = QStringLiteral("1");
            break;
        // The attachments are looked up under the form's own logic index, the pictures below
        // always under MI_MSZ. Both use ID_REKORDU, so MI is what tells apart records with the
        // same id.
        case OpisZakladki::ZalacznikiFormy: params[QStringLiteral("MI")] = QString::number(LogicIndex); break;
        case OpisZakladki::ZalacznikiObiektu: params[QStringLiteral("MI")] = QString::number(IDX("MI_MSZ")); break;
        }
        auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(z.glowny, z.logika, z.sql, &params, this));
        // A frame that is not a TxfmListaZalezna gives null in the cast and is not registered.
        if (lista)
            Zakladki->Rejestruj(lista, element);
    }
}

// Common handler of the picker buttons. The column must belong to a button picker, since both at()
// and the search below count on finding it.
void TfrMszEdc::wybierz(const QString &pole, int przycisk)
{
    TvynEditId2 *wybor = m_edytory->wybory.at(pole);
    // Button 1 clears the choice without opening a list; WczytajWartosci later turns the empty key
    // into NULL for the columns in kKluczeOpcjonalne.
    if (przycisk == 1) {
        wybor->SetNullId(QString());
        return;
    }
    const auto opis = std::find_if(std::begin(kPolaMszEdc), std::end(kPolaMszEdc),
                                   [&](const OpisPolaMszEdc &p) { return pole == QLatin1String(p.pole); });
    TAppMapa params;
    if (!opis->szczegoly)
        params[QStringLiteral("_@NO_DETAILS")] = QStringLiteral("1");
    const int id = AppIF ? AppIF->fmLista(opis->slownik, true, opis->slownik, opis->slownik, &params, this) : 0;
    // Closing the list without a choice gives no positive id, and the previous value stays.
    if (id > 0)
        wybor->ChangeId(id);
}

// Wraps wybierz for the group: asks first, lets the user choose or clear, then writes a changed
// group straight to the object and reloads the specification tab.
void TfrMszEdc::ZmienGrupe(int przycisk)
{
    TvynEditId2 *grupa = m_edytory->wybory.at(QStringLiteral("FK_GMS"));
    const int stara = grupa->GetId();
    // The question is asked only if an existing object already has a group. A first group or a new
    // object goes straight to the choice; any answer but yes leaves everything as it was.
    if (stara > 0 && !parametrWlaczony(QStringLiteral("NOWY"))
        && (!AppIF || AppIF->Kom(PytanieOZmianeGrupy, vynKmn::kmnZapytanie, 0) != vynKmn::odpTak))
        return;
    wybierz(QStringLiteral("FK_GMS"), przycisk);
    const int nowa = grupa->GetId();
    // Nothing is written when the same group was chosen again, the list was cancelled, or the
    // record has no key yet. In the last case the group is saved with the rest of the form.
    if (nowa == stara || PkValue == QLatin1String("0"))
        return;
    // Only FK_GMS is updated, at once and before the form is saved, because the specification list
    // reloaded below belongs to the stored object. Changing group 5 to 8 writes "8"; clearing it
    // writes NULL.
    if (TvynTable *maszyny = AppIF ? AppIF->Tables.Val(IDX("MI_MSZ")) : nullptr) {
        TvynRecord zmiana{{QStringLiteral("FK_GMS"), nowa > 0 ? QString::number(nowa) : AppLog::kNull}};
        QString pole;
        maszyny->UpdatePk(&zmiana, pole, PkValue, false, false);
    }
    // Zakladki exists only after RamkiZalezne, and the specification may have no list, so each
    // step is tested before the refresh.
    if (Zakladki)
        if (auto *element = findChild<LayoutItem *>(QStringLiteral("lciSpecyfikacja")))
            if (TxfmListaZalezna *lista = Zakladki->Lista(element))
                lista->Refresh(-1);
}

#include "moc_ufrMszEdc.cpp"
