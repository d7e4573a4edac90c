// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKmpEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "FiscalPrinter.h"
#include "Identifiers.h"
#include "FbAttachment.h"
#include "FbService.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppKopieZapasowe.h"
#include "uKmpDrukarkaFiskalna.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;
using vyn::views::Zaznacz;
using vyn::views::Zaznaczony;

namespace {

const QString kOpisPola = QStringLiteral("opis...");
// These names must equal the ones given to the groups in zbudujHandlowe and zbudujProdukcyjne,
// because the tabs are shown, hidden and tested by name.
const QString kHandlowe = QStringLiteral("lcgHandlowe");
const QString kProdukcyjne = QStringLiteral("lcgProdukcyjne");
// The layout item of ckWylogowanie_Automatyczne: bezPodpisu strips the "ck", and items are looked
// up with "lci" in front of the rest.
const QString kWylogowanie = QStringLiteral("lciWylogowanie_Automatyczne");
const QString kKatalogSerwera =
    QStringLiteral("Baza danych jest na serwerze: katalog kopii zapasowych jest katalogiem na dysku serwera. Musi tam "
                   "istnieć i być zapisywalny dla użytkownika firebird serwera; proponowany jest katalog backup obok "
                   "pliku bazy danych.");

using R = vyn::views::RodzajPola;

// The bindings in their order; an id combo (R::Inny) has its id as the default.
constexpr vyn::views::PoleFormularza kWiazania[] = {
    {"KOD", "edKod", R::Tekst, "", 35, true},
    {"NAZWA_KOMPUTERA", "edNazwa_Komputera", R::Tekst, "", 100, true},
    {"OPIS", "edOpis", R::Tekst, "", 100, true},
    {"FK_GPD", "cbFk_Gpd", R::Inny, "0", 10, true},
    {"ZABLOKUJ_ZMIANE_GPD", "ckZablokuj_Zmiane_Gpd", R::Flaga, "0", 10, true},
    {"FK_GPR", "cbFk_Gpr", R::Inny, "0", 10, true},
    {"ZABLOKUJ_ZMIANE_GPR", "ckZablokuj_Zmiane_Gpr", R::Flaga, "0", 10, true},
    {"AUTOODSWIEZANIE", "meAutoodswiezanie", R::Kalkulator, "0", 10, true},
    {"LOGOWANIE_PRACOWNIKA", "ckLogowanie_Pracownika", R::Flaga, "1", 10, true},
    {"TRYB_ZMIANY_ETAPU", "rgTryb_Zmiany_Etapu", R::Opcje, "0", 10, true},
    {"CZYTNIK_AUTOMATYCZNIE", "ckCzytnik_Automatycznie", R::Flaga, "0", 10, true},
    {"WYLOGOWANIE_AUTOMATYCZNE", "ckWylogowanie_Automatyczne", R::Flaga, "0", 10, true},
    {"TYP_STANOWISKA", "rgTyp_Stanowiska", R::Opcje, "0", 10, true},
    {"DRUKARKA_FISKALNA", "ckDrukarka_Fiskalna", R::Flaga, "0", 10, true},
    {"PORT_NAME", "cbPort_Name", R::ListaTekstu, "COM1", 255, true},
    {"BAUD_RATE", "cbBaud_Rate", R::ListaTekstu, "R_9600", 100, true},
    {"DRUKARKA_DOMYSLNA", "cbDrukarka_Domyslna", R::ListaTekstu, "", 100, true},
    {"SPRZEDAZ", "ckSprzedaz", R::Flaga, "1", 10, true},
    {"FK_RBN", "cbFk_Rbn", R::Inny, "0", 10, true},
    {"SCIEZKA_KOPII_ZAPASOWYCH", "edSciezka_Kopii_Zapasowych", R::Tekst, "", 1000, true},
    {"KOPIE_AUTOMATYCZNE", "rgKopie_Automatyczne", R::Opcje, "0", 10, true},
    {"ZGODNOSC_PRACOWNIKA", "ckZgodnosc_Pracownika", R::Flaga, "0", 10, true},
    {"ZGODNOSC_GNIAZDA", "ckZgodnosc_Gniazda", R::Flaga, "0", 10, true},
    {"CZYTNIK_PO_ZALOGOWANIU", "ckCzytnik_Po_Zalogowaniu", R::Flaga, "0", 10, true},
    {"DRUKUJ_AUTOMATYCZNIE", "laDrukuj_Automatycznie", R::Etykieta, "", 10, false},
    {"FK_KMP_WSC", "cbFk_Kmp_Wsc", R::Inny, "0", 10, true},
    {"ZGODNOSC_GNIAZDA_BEZ_LOGOWANIA", "ckZgodnosc_Gniazda_Bez_Logowania", R::Flaga, "0", 10, true},
    {"JEDEN_WYDRUK", "ckJeden_Wydruk", R::Flaga, "0", 10, true},
    {"NIEZGODNOSC_GRUP_PRACOWNIKOW", "ckNiezgodnosc_Grupy", R::Flaga, "0", 10, true},
};

// Where an id combo's rows come from: the table record, the conditions and order, the first item.
struct ZrodloListy
{
    const char *kontrolka;
    // A pointer to the form's member, so that one loop can fill and read the different combo
    // fields without a branch for each.
    TvynComboBoxId2 *TfrKmpEdc::*pole;
    const char *identyfikator;
    // Pairs of a column and the value it must have; an empty list means that the rows are not
    // filtered.
    std::initializer_list<std::pair<const char *, const char *>> warunki;
    const char *kolejnosc;
    // An empty text adds no extra item before the rows.
    const char *pierwsza;
};

// Example: cbFk_Gpr offers the rows with SYSTEMOWY = 0 and NIEAKTYWNY = 0 and has no extra item,
// while cbFk_Gpd takes its whole table ordered by KOD and starts with "WSZYSTKIE".
const ZrodloListy kZrodla[] = {
    {"cbFk_Gpr", &TfrKmpEdc::cbFk_Gpr, "MI_GPR", {{"SYSTEMOWY", "0"}, {"NIEAKTYWNY", "0"}}, "", ""},
    {"cbFk_Gpd", &TfrKmpEdc::cbFk_Gpd, "MI_GPRD", {}, "KOD", "WSZYSTKIE"},
    {"cbFk_Rbn", &TfrKmpEdc::cbFk_Rbn, "MI_RBN", {{"RODZAJ", "0"}}, "", "DOMYŚLNY UŻYTKOWNIKA"},
    {"cbFk_Kmp_Wsc", &TfrKmpEdc::cbFk_Kmp_Wsc, "MI_WSC", {{"GRUPA", "10"}, {"NIEAKTYWNY", "0"}}, "", ""},
};

// The caption is decoded as UTF-8 because it holds Polish letters; the name is plain ASCII, for
// which Latin-1 is enough.
w::CheckBoxEdit *flaga(const char *nazwa, const char *podpis)
{
    return vyn::views::Flaga(QLatin1String(nazwa), QString::fromUtf8(podpis));
}

// With stala true only the listed items can be chosen; with false the user may also type a text,
// and a stored text that is not in the list can be kept.
w::ComboBoxEdit *lista(const char *nazwa, bool stala, const QStringList &pozycje = {})
{
    auto *c = Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox,
                                      [&](w::EditProperties &e) { e.fixedList = stala; });
    if (auto *q = qobject_cast<QComboBox *>(c->inputWidget()))
        q->addItems(pozycje);
    return c;
}

w::LayoutGroup *grupa(const char *nazwa, const QString &podpis)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Vertical);
    g->setCaption(podpis);
    return g;
}

// A control on its own line without a caption, indented by the given pixels.
w::LayoutItem *bezPodpisu(w::LayoutGroup *g, QWidget *kontrolka, int wciecie = 0)
{
    // The item is named after the control without its two-letter prefix, so the control must have
    // its object name before it comes here. Example: laKatalogSerwera gives "KatalogSerwera",
    // which UstawKatalogKopii later finds as lciKatalogSerwera.
    w::LayoutItem *p = Pozycja(g, kontrolka->objectName().mid(2), QString(), kontrolka);
    p->setCaptionVisible(false);
    if (wciecie > 0)
        p->setContentsMargins(wciecie, 0, 0, 0);
    return p;
}

// Gives null both for a missing editor and for one whose input is not a QComboBox, so callers have
// to test the result.
QComboBox *qcombo(w::ComboBoxEdit *c)
{
    return c ? qobject_cast<QComboBox *>(c->inputWidget()) : nullptr;
}

// One box enables another; when it is off, the other is also cleared.
void zalezy(w::CheckBoxEdit *od, w::CheckBoxEdit *pole)
{
    // Turning the first box on again only enables the second; the tick it lost does not come back.
    const bool wlaczone = Zaznaczony(od);
    pole->setEnabled(wlaczone);
    if (!wlaczone)
        Zaznacz(pole, false);
}

// The database engine's own marker for NULL when it is available and not empty, else the fixed
// text. The tests run from left to right, so a missing AppDM or DbE is never dereferenced.
QString nullMarker()
{
    return AppDM && AppDM->DbE && !AppDM->DbE->NullValue.isEmpty() ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

}   // namespace

// Builds the controls, then connects them. polacz has to come after the three builders because it
// uses the pointers they set. Values, list sources and enabling rules are not handled here but in
// PrzypiszKontrolki, AfterCreate and BeforeShow.
TfrKmpEdc::TfrKmpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKmpEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    lcgZakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    lcgZakladki->addItem(zbudujSzczegoly());
    lcgZakladki->addItem(zbudujHandlowe());
    lcgZakladki->addItem(zbudujProdukcyjne());
    lcgMainControls->addItem(lcgZakladki, 1);
    // The stored label-printing choice, bound and never shown.
    laDrukuj_Automatycznie = Edytor<w::LabelEdit>(QStringLiteral("laDrukuj_Automatycznie"), w::EditKind::Label);
    // The label is in no layout group, so it needs the form as its parent: that gives it an owner
    // and lets the binding of DRUKUJ_AUTOMATYCZNIE find it by name among the form's children.
    laDrukuj_Automatycznie->setParent(this);
    laDrukuj_Automatycznie->hide();
    polacz();
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA STANOWISKA KOMPUTEROWEGO · ")
                                       : QStringLiteral(" · REJESTRACJA STANOWISKA KOMPUTEROWEGO · "));
}

TfrKmpEdc::~TfrKmpEdc() = default;

// Several editors here and in the other builders are kept in no field. They are reached only
// through their object names, which must match the control names in kWiazania; a name changed on
// one side alone breaks the binding.
w::LayoutGroup *TfrKmpEdc::zbudujSzczegoly()
{
    auto *g = grupa("lcgSzczegoly", QStringLiteral("Szczegóły"));
    Pozycja(g, QStringLiteral("Nazwa_Komputera"), QStringLiteral("Nazwa komputera"),
            Edytor<w::TextEdit>(QStringLiteral("edNazwa_Komputera"), w::EditKind::Text));
    Pozycja(g, QStringLiteral("Opis"), QStringLiteral("Opis"),
            Edytor<w::TextEdit>(QStringLiteral("edOpis"), w::EditKind::Text));
    rgTyp_Stanowiska =
        vyn::views::Opcje(QStringLiteral("rgTyp_Stanowiska"), {"Standardowe", "Handlowe", "Produkcyjne"});
    Pozycja(g, QStringLiteral("Typ_Stanowiska"), QStringLiteral(" Typ stanowiska "), rgTyp_Stanowiska);
    // An editable list: a printer this computer does not have stays as stored.
    cbDrukarka_Domyslna = lista("cbDrukarka_Domyslna", false);
    Pozycja(g, QStringLiteral("Drukarka_Domyslna"), QStringLiteral("Drukarka domyślna"), cbDrukarka_Domyslna);
    bezPodpisu(g, flaga("ckJeden_Wydruk", "Kopie drukowane na papierze samokopiującym"));
    auto *kopie = grupa("lcgKopie", QStringLiteral("Kopie zapasowe"));
    edSciezka_Kopii_Zapasowych = Edytor<w::TextEdit>(QStringLiteral("edSciezka_Kopii_Zapasowych"), w::EditKind::Text);
    btFileCfg = new QPushButton(QStringLiteral("..."));
    btFileCfg->setObjectName(QStringLiteral("btFileCfg"));
    btFileCfg->setFixedWidth(32);
    Pozycja(kopie, QStringLiteral("Sciezka_Kopii_Zapasowych"), QStringLiteral("Ścieżka kopii zapas."),
            vyn::views::ZPrzyciskiem(edSciezka_Kopii_Zapasowych, btFileCfg));
    laKatalogSerwera = new QLabel(kKatalogSerwera);
    laKatalogSerwera->setObjectName(QStringLiteral("laKatalogSerwera"));
    laKatalogSerwera->setWordWrap(true);
    // The note gets its own item, so that UstawKatalogKopii can hide it as a whole when the
    // database is not on a server.
    bezPodpisu(kopie, laKatalogSerwera);
    g->addItem(kopie);
    rgKopie_Automatyczne = vyn::views::Opcje(QStringLiteral("rgKopie_Automatyczne"), {"Zawsze", "Zapytaj", "Nigdy"});
    Pozycja(g, QStringLiteral("Kopie_Automatyczne"), QStringLiteral(" Kopie automatyczne "), rgKopie_Automatyczne);
    // An empty widget with stretch 1 takes the height left over, which keeps the controls at the
    // top of the tab.
    g->addItem(new QWidget, 1);
    return g;
}

w::LayoutGroup *TfrKmpEdc::zbudujHandlowe()
{
    auto *g = grupa("lcgHandlowe", QStringLiteral("Stanowisko handlowe"));
    ckDrukarka_Fiskalna = flaga("ckDrukarka_Fiskalna", "Stanowisko obsługuje drukarkę fiskalną");
    Pozycja(g, QStringLiteral("Drukarka_Fiskalna"), QStringLiteral("Drukarka fiskalna"), ckDrukarka_Fiskalna);
    lcgPolaczenie = grupa("lcgPolaczenie", QStringLiteral("Parametry połączenia"));
    // The COM names the stored default uses, then the serial devices this computer has; editable, so a
    // device unplugged now stays as stored.
    cbPort_Name = lista(
        "cbPort_Name", false,
        QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4")}
            + vyn::fiscal::serialDevices());
    // The speed is stored by its code ("R_9600") and shown in bits per second.
    cbBaud_Rate = lista("cbBaud_Rate", true);
    if (auto *q = qobject_cast<QComboBox *>(cbBaud_Rate->inputWidget()))
        for (const char *predkosc : {"2400", "4800", "9600", "19200"})
            q->addItem(QLatin1String(predkosc), QString(QStringLiteral("R_") + QLatin1String(predkosc)));
    sbTestuj_Polaczenie = new QPushButton(QStringLiteral("Test połączenia"));
    sbTestuj_Polaczenie->setObjectName(QStringLiteral("sbTestuj_Polaczenie"));
    Pozycja(lcgPolaczenie, QStringLiteral("Port_Name"), QStringLiteral("Port"), cbPort_Name);
    Pozycja(lcgPolaczenie, QStringLiteral("Baud_Rate"), QStringLiteral("Prędkość transmisji"), cbBaud_Rate);
    bezPodpisu(lcgPolaczenie, sbTestuj_Polaczenie);
    g->addItem(lcgPolaczenie);
    ckSprzedaz = flaga("ckSprzedaz", "Uruchamiaj w trybie 'Szybkiej sprzedaży'");
    Pozycja(g, QStringLiteral("Sprzedaz"), QStringLiteral("Szybka sprzedaż"), ckSprzedaz);
    Pozycja(g, QStringLiteral("Fk_Rbn"), QStringLiteral("Rejestr Kasowy"),
            Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Rbn"), w::EditKind::ComboBox));
    g->addItem(new QWidget, 1);
    return g;
}

w::LayoutGroup *TfrKmpEdc::zbudujProdukcyjne()
{
    auto *g = grupa("lcgProdukcyjne", QStringLiteral("Stanowisko produkcyjne"));
    auto *ustawienia = grupa("lcgUstawienia", QStringLiteral("Ustawienia"));
    Pozycja(ustawienia, QStringLiteral("Fk_Gpd"), QStringLiteral("Domyślne gniazdo produkcyjne"),
            Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpd"), w::EditKind::ComboBox));
    ckZablokuj_Zmiane_Gpd = flaga("ckZablokuj_Zmiane_Gpd", "Nie pozwalaj na zmianę");
    bezPodpisu(ustawienia, ckZablokuj_Zmiane_Gpd);
    ckLogowanie_Pracownika = flaga("ckLogowanie_Pracownika", "Logowanie pracownika zawsze wymagane");
    bezPodpisu(ustawienia, ckLogowanie_Pracownika);
    ckCzytnik_Po_Zalogowaniu =
        flaga("ckCzytnik_Po_Zalogowaniu", "Rejestracja przebiegu produkcji możliwa bez logowania pracownika");
    // The indent shows that the box depends on ckLogowanie_Pracownika above it: section 5 of
    // ControlsDep disables and clears it while login is required.
    bezPodpisu(ustawienia, ckCzytnik_Po_Zalogowaniu, 20);
    ckCzytnik_Automatycznie = flaga("ckCzytnik_Automatycznie", "Przy starcie uruchom funkcję 'Czytnik' automatycznie");
    bezPodpisu(ustawienia, ckCzytnik_Automatycznie);
    ckWylogowanie_Automatyczne =
        flaga("ckWylogowanie_Automatyczne", "Po wczytaniu kodu i wykonaniu operacji wyloguj automatycznie");
    bezPodpisu(ustawienia, ckWylogowanie_Automatyczne);
    auto *etykiety = new w::LayoutGroup(QStringLiteral("lcgDrukujEtykiete"), w::LayoutGroup::Horizontal);
    ckDrukuj_Automatycznie_Biezacy = flaga("ckDrukuj_Automatycznie_Biezacy", "bieżącego etapu");
    ckDrukuj_Automatycznie_Ostatni = flaga("ckDrukuj_Automatycznie_Ostatni", "ostatniego etapu");
    Pozycja(etykiety, QStringLiteral("Drukuj_Automatycznie_Biezacy"),
            QStringLiteral("Drukuj etykietę produktu po zakończeniu"), ckDrukuj_Automatycznie_Biezacy);
    bezPodpisu(etykiety, ckDrukuj_Automatycznie_Ostatni);
    ustawienia->addItem(etykiety);
    Pozycja(ustawienia, QStringLiteral("Fk_Kmp_Wsc"), QStringLiteral("Użyj szablonu"),
            Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Kmp_Wsc"), w::EditKind::ComboBox));
    g->addItem(ustawienia);

    auto *zalogowany =
        grupa("lcgZalogowany", QStringLiteral("Zakres kontroli czynności na stanowisku po zalogowaniu się pracownika"));
    // The empty widget only carries the caption, which serves as a heading for the three boxes
    // below.
    Pozycja(zalogowany, QStringLiteral("Etapy"), QStringLiteral(" Zezwalaj pracownikowi na obsługę etapów:"),
            new QWidget)
        ->setCaptionOnTop(true);
    ckZgodnosc_Pracownika = flaga("ckZgodnosc_Pracownika", "do których jest przypisany");
    ckZgodnosc_Gniazda =
        flaga("ckZgodnosc_Gniazda", "które są realizowane na gniazdach produkcyjnych zgodnych z grupą pracownika");
    ckNiezgodnosc_Grupy =
        flaga("ckNiezgodnosc_Grupy", "które są realizowane na gniazdach produkcyjnych niezgodnych z grupą pracownika");
    // The growing indents 10, 20 and 30 mirror a chain of dependence: the second box needs the
    // first ticked and the third needs the second, as sections 9 and 10 of ControlsDep enforce.
    bezPodpisu(zalogowany, ckZgodnosc_Pracownika, 10);
    bezPodpisu(zalogowany, ckZgodnosc_Gniazda, 20);
    bezPodpisu(zalogowany, ckNiezgodnosc_Grupy, 30);
    rgTryb_Zmiany_Etapu = vyn::views::Opcje(QStringLiteral("rgTryb_Zmiany_Etapu"),
                                            {"Wymaga zatwierdzenia", "Infomacja o rezultacie", "Brak informacji"});
    Pozycja(zalogowany, QStringLiteral("Tryb_Zmiany_Etapu"), QStringLiteral(" Tryb zmiany etapu produkcji "),
            rgTryb_Zmiany_Etapu);
    // Hidden but still built, because TRYB_ZMIANY_ETAPU is bound to this control and section 1 of
    // ControlsDep sets its value.
    w::LayoutGroup::setItemVisible(zalogowany, QStringLiteral("lciTryb_Zmiany_Etapu"), false);
    g->addItem(zalogowany);

    auto *niezalogowany =
        grupa("lcgNiezalogowany", QStringLiteral("Zakres kontroli na stanowisku gdy pracownik nie jest zalogowany"));
    Pozycja(niezalogowany, QStringLiteral("Fk_Gpr"), QStringLiteral("Domyślna grupa produktów"),
            Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpr"), w::EditKind::ComboBox));
    ckZablokuj_Zmiane_Gpr = flaga("ckZablokuj_Zmiane_Gpr", "Nie pozwalaj na zmianę");
    bezPodpisu(niezalogowany, ckZablokuj_Zmiane_Gpr);
    ckAutoodswiezanie = flaga("ckAutoodswiezanie", "Automatycznie odświeżaj listę jeśli aktywna");
    bezPodpisu(niezalogowany, ckAutoodswiezanie);
    meAutoodswiezanie = vyn::views::Kalkulator(QStringLiteral("meAutoodswiezanie"), "cxerIloscCalkowita");
    auto *odswiezanie = new w::LayoutGroup(QStringLiteral("lcgOdswiezanie"), w::LayoutGroup::Horizontal);
    Pozycja(odswiezanie, QStringLiteral("Autoodswiezanie"), QStringLiteral("Odświeżaj co"), meAutoodswiezanie);
    // Only the caption matters here: it puts the unit after the number field.
    Pozycja(odswiezanie, QStringLiteral("Sek"), QStringLiteral("sek."), new QWidget);
    niezalogowany->addItem(odswiezanie);
    ckZgodnosc_Gniazda_Bez_Logowania =
        flaga("ckZgodnosc_Gniazda_Bez_Logowania",
              "Zezwalaj na obsługę tylko etapów zgodnych z wybranym gniazdem produkcyjnym");
    bezPodpisu(niezalogowany, ckZgodnosc_Gniazda_Bez_Logowania);
    g->addItem(niezalogowany);
    // The whole group is out of sight, yet its controls have to exist: FK_GPR, AUTOODSWIEZANIE and
    // other columns are bound to them, and ControlsDep and BeforeShow use their pointers without a
    // test. It is hidden after being added, since it is looked up by name inside g.
    w::LayoutGroup::setItemVisible(g, QStringLiteral("lcgNiezalogowany"), false);
    g->addItem(new QWidget, 1);
    return g;
}

// Pairs each control with the handler for its change. The handlers mostly just run one section of
// ControlsDep, so a new dependence needs a section there, a handler and a row here.
void TfrKmpEdc::polacz()
{
    const std::pair<w::EditorWidget *, void (TfrKmpEdc::*)()> zdarzenia[] = {
        {rgTyp_Stanowiska, &TfrKmpEdc::rgTyp_StanowiskaClick},
        {ckDrukarka_Fiskalna, &TfrKmpEdc::ckDrukarka_FiskalnaClick},
        {ckSprzedaz, &TfrKmpEdc::ckDrukarka_FiskalnaClick},
        {ckAutoodswiezanie, &TfrKmpEdc::ckAutoodswiezanieClick},
        {ckLogowanie_Pracownika, &TfrKmpEdc::ckLogowanie_PracownikaClick},
        {ckDrukuj_Automatycznie_Biezacy, &TfrKmpEdc::ckDrukuj_Automatycznie_BiezacyClick},
        {ckDrukuj_Automatycznie_Ostatni, &TfrKmpEdc::ckDrukuj_Automatycznie_OstatniClick},
        {ckZablokuj_Zmiane_Gpd, &TfrKmpEdc::ckZablokuj_Zmiane_GpdClick},
        {ckCzytnik_Automatycznie, &TfrKmpEdc::ckCzytnik_AutomatycznieClick},
        {ckZgodnosc_Pracownika, &TfrKmpEdc::ckZgodnosc_PracownikaClick},
        {ckZgodnosc_Gniazda, &TfrKmpEdc::ckZgodnosc_GniazdaClick},
    };
    for (const auto &[kontrolka, zdarzenie] : zdarzenia)
        connect(kontrolka, &w::EditorWidget::valueChanged, this, zdarzenie);
    connect(btFileCfg, &QPushButton::clicked, this, &TfrKmpEdc::btFileCfgClick);
    connect(sbTestuj_Polaczenie, &QPushButton::clicked, this, &TfrKmpEdc::sbTestuj_PolaczenieClick);
}

// Turns the rows of kWiazania into the map of column to control and registers it. The id combos
// are wrapped in TvynComboBoxId2 on the way, and the wrappers are kept in the form's fields for
// ustawZrodla and later for WczytajWartosci and ControlsDep.
void TfrKmpEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const vyn::views::PoleFormularza &b : kWiazania) {
        TvynDbControl2 *c = vyn::views::WiazaniePola(*this, b);
        if (b.rodzaj == R::Inny) {
            const QString nazwa = QLatin1String(b.kontrolka);
            auto *id = new TvynComboBoxId2(findChild<w::ComboBoxEdit *>(nazwa), QLatin1String(b.domyslna), false);
            // Finds the field that belongs to this combo. Example: "cbFk_Rbn" matches the third
            // row of kZrodla, so the new wrapper is stored in the member cbFk_Rbn. An id combo
            // without a row there would be bound but would get no field and no source.
            for (const ZrodloListy &z : kZrodla)
                if (nazwa == QLatin1String(z.kontrolka))
                    this->*z.pole = id;
            c = id;
        }
        m[QLatin1String(b.kolumna)] = {c, kOpisPola, b.dlugosc, b.wlaczona};
    }
    RejestrujKontrolki(&m);
    // Must follow the loop, which sets the combo fields that the sources are attached to.
    ustawZrodla();
}

void TfrKmpEdc::ustawZrodla()
{
    for (const ZrodloListy &z : kZrodla) {
        TvynComboBoxId2 *id = this->*z.pole;
        TvynTable *t = AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(z.identyfikator))) : nullptr;
        // A table that is not registered, or a field left unset, skips just this combo; the others
        // still get their rows.
        if (!t || !id)
            continue;
        TvynRecord warunki;
        for (const auto &[kolumna, wartosc] : z.warunki)
            warunki[QLatin1String(kolumna)] = QLatin1String(wartosc);
        // The extra item is set as a property before SetView attaches the rows.
        if (*z.pierwsza)
            id->SetProperty(QStringLiteral("FIRST_POSITION"), QString::fromUtf8(z.pierwsza));
        // The conditions become a filter through the table's own MakeWhere; with none, an empty
        // filter is passed instead of calling it. KOD is the column given for display.
        id->SetView(t, QStringLiteral("KOD"), warunki.empty() ? QString() : t->MakeWhere(&warunki, QString()),
                    QLatin1String(z.kolejnosc));
    }
}

void TfrKmpEdc::AfterCreate()
{
    // The list is replaced by the printers installed on this computer, before the base step runs.
    // The combo is editable, so a stored printer missing from the list can still be shown.
    if (QComboBox *c = qcombo(cbDrukarka_Domyslna)) {
        c->clear();
        c->addItems(QPrinterInfo::availablePrinterNames());
    }
    TxfrEdycja::AfterCreate();
}

// Brings the controls into a consistent state once the base class has done its part. The boxes
// that have no column of their own are worked out from bound values, and then the enabling rules
// run in an order in which each finds its inputs ready.
void TfrKmpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The box is not stored; it is derived from the interval. A stored 30 ticks it, 0 clears it.
    // This has to precede section 2, which sets the interval to 0 while the box is off and would
    // otherwise wipe the stored 30.
    Zaznacz(ckAutoodswiezanie, meAutoodswiezanie->value().toInt() != 0);
    // Only a new record gets the first printer of the list as its proposal; an edited one keeps
    // what it has.
    if (QComboBox *c = qcombo(cbDrukarka_Domyslna); Nowy && c && c->count() > 0)
        c->setCurrentIndex(0);
    // Section 3 goes before 1, because 1 tests the visibility of the tabs that 3 sets. Section 5
    // comes after 1, because 1 may clear the login box that 5 reads.
    for (int sekcja : {3, 2, 1, 5, 6})
        ControlsDep(sekcja);
    // The stored choice is read from the hidden label and spread over two boxes: "1" ticks the
    // last stage, "2" the current one, and any other value ticks neither. WczytajWartosci makes
    // the reverse conversion.
    const QString drukuj =
        Kontrolki ? Kontrolki->GetValueFromControl(QStringLiteral("DRUKUJ_AUTOMATYCZNIE")) : QString();
    if (drukuj == u"1")
        Zaznacz(ckDrukuj_Automatycznie_Ostatni, true);
    else if (drukuj == u"2")
        Zaznacz(ckDrukuj_Automatycznie_Biezacy, true);
    // The template combo follows the stored choice, not the boxes as they were before it was read.
    ControlsDep(6);
    // Section 9 precedes 10: 9 may clear ckZgodnosc_Gniazda, and 10 then decides from it whether
    // ckNiezgodnosc_Grupy is available.
    for (int sekcja : {7, 8, 9, 10})
        ControlsDep(sekcja);
    UstawKatalogKopii();
}

void TfrKmpEdc::UstawKatalogKopii()
{
    // Without a connection the name is empty.
    const QString baza = AppDM && AppDM->AppDb ? AppDM->AppDb->params().database : QString();
    const bool naSerwerze = !vyn::fb::FbService::serverOf(baza).isEmpty();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciKatalogSerwera"), naSerwerze);
    if (!naSerwerze)
        return;
    const QString proponowany = AppKopieZapasowe::DomyslnyKatalog(baza);
    // The proposal appears as grey text in an empty field, so on an edited record it is a hint and
    // not a value that would be saved.
    if (auto *pole = qobject_cast<QLineEdit *>(edSciezka_Kopii_Zapasowych->inputWidget()))
        pole->setPlaceholderText(proponowany);
    // Only a new record has the proposal written in, and only if the field holds nothing but
    // spaces, so a path already entered is not overwritten.
    if (Nowy && edSciezka_Kopii_Zapasowych->text().trimmed().isEmpty())
        edSciezka_Kopii_Zapasowych->changeValue(proponowany);
}

bool TfrKmpEdc::zakladkaWidoczna(const QString &nazwa) const
{
    return w::LayoutGroup::isItemVisible(this, nazwa);
}

// The form's dependence rules, one numbered section for each, shared by BeforeShow and the change
// handlers. A section reads the current state of its controls and may clear others, so a call can
// change values that will be saved and not just what is enabled.
void TfrKmpEdc::ControlsDep(int sekcja)
{
    const auto pozycja = [this](const QString &nazwa) { return findChild<w::LayoutItem *>(nazwa); };
    switch (sekcja) {
    case 1:
        // Settings of a hidden tab are reset so that they are not saved unseen. Changing the type
        // from 2 to 1, for example, drops the tick for required login and sets the stage-change
        // mode back to its first option.
        if (!zakladkaWidoczna(kProdukcyjne)) {
            for (w::CheckBoxEdit *ck : {ckLogowanie_Pracownika, ckCzytnik_Automatycznie, ckWylogowanie_Automatyczne,
                                        ckAutoodswiezanie, ckZablokuj_Zmiane_Gpr, ckZablokuj_Zmiane_Gpd})
                Zaznacz(ck, false);
            rgTryb_Zmiany_Etapu->setValue(0);
        }
        // Only the printer flag is cleared; the port and the speed keep their values.
        if (!zakladkaWidoczna(kHandlowe))
            Zaznacz(ckDrukarka_Fiskalna, false);
        break;
    case 2:
        meAutoodswiezanie->setEnabled(Zaznaczony(ckAutoodswiezanie));
        // Zero is the stored form of "no automatic refresh", and BeforeShow reads it back as an
        // unticked box.
        if (!Zaznaczony(ckAutoodswiezanie))
            meAutoodswiezanie->setValue(0);
        break;
    case 3: {
        // Type 0 hides both tabs, 1 shows the trade tab and 2 the production tab, so at most one
        // of them is visible.
        const int typ = rgTyp_Stanowiska->value().toInt();
        w::LayoutGroup::setItemVisible(this, kHandlowe, typ == 1);
        w::LayoutGroup::setItemVisible(this, kProdukcyjne, typ == 2);
        break;
    }
    case 4: lcgPolaczenie->setEnabled(Zaznaczony(ckDrukarka_Fiskalna)); break;
    case 5: {
        // Required login and work without login exclude each other, and automatic logout makes
        // sense only with login. With login on, the box for work without login is disabled and
        // cleared; with it off, the same happens to automatic logout.
        const bool logowanie = Zaznaczony(ckLogowanie_Pracownika);
        ckCzytnik_Po_Zalogowaniu->setEnabled(!logowanie);
        if (w::LayoutItem *p = pozycja(kWylogowanie))
            p->setEnabled(logowanie);
        Zaznacz(logowanie ? ckCzytnik_Po_Zalogowaniu : ckWylogowanie_Automatyczne, false);
        break;
    }
    case 6:
        // The field is filled in PrzypiszKontrolki, so it is still null if a change arrives before
        // that. The template can be chosen while either label box is ticked.
        if (QWidget *c = cbFk_Kmp_Wsc ? cbFk_Kmp_Wsc->ControlPointer() : nullptr)
            c->setEnabled(Zaznaczony(ckDrukuj_Automatycznie_Biezacy) || Zaznaczony(ckDrukuj_Automatycznie_Ostatni));
        break;
    case 7: zalezy(ckZablokuj_Zmiane_Gpd, ckZgodnosc_Gniazda_Bez_Logowania); break;
    case 8:
        // Section 5 sets the enabled state of this same item, so the section that ran last decides
        // it; in BeforeShow that is this one.
        if (w::LayoutItem *p = pozycja(kWylogowanie))
            p->setEnabled(Zaznaczony(ckCzytnik_Automatycznie));
        if (!Zaznaczony(ckCzytnik_Automatycznie))
            Zaznacz(ckWylogowanie_Automatyczne, false);
        break;
    case 9:
        zalezy(ckZgodnosc_Pracownika, ckZgodnosc_Gniazda);
        // With the first box off the whole chain has to be off, so the third box is handled here
        // as well and does not depend on section 10 being run afterwards.
        if (!Zaznaczony(ckZgodnosc_Pracownika)) {
            ckNiezgodnosc_Grupy->setEnabled(false);
            Zaznacz(ckNiezgodnosc_Grupy, false);
        }
        break;
    case 10: zalezy(ckZgodnosc_Gniazda, ckNiezgodnosc_Grupy); break;
    // A section number without a case changes nothing and is reported as an error to the user.
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad);
        break;
    }
}

// Collects the values to save. The controls' values replace the whole map first, so the entries
// set by hand have to come after that, or they would be lost.
void TfrKmpEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(false);
    TMapa &w = *wartosci;
    w[QStringLiteral("UZT_ID")] = QStringLiteral("0");
    // Turns the two boxes back into one code, overriding the value of the hidden label. Example:
    // only the last stage ticked gives "1", neither gives "0"; the current stage is tested first
    // and gives "2".
    w[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")] = Zaznaczony(ckDrukuj_Automatycznie_Biezacy) ? QStringLiteral("2")
        : Zaznaczony(ckDrukuj_Automatycznie_Ostatni)                                       ? QStringLiteral("1")
                                                                                           : QStringLiteral("0");
    // Id 0 means that no single row is chosen, so the column is given the NULL marker instead of a
    // 0 that would be taken for a key.
    if (cbFk_Gpd && cbFk_Gpd->GetId() == 0)
        w[QStringLiteral("FK_GPD")] = nullMarker();
}

// ---- event handlers ----

void TfrKmpEdc::rgTyp_StanowiskaClick()
{
    // Changes that come while the form is not yet marked as created are ignored; otherwise section
    // 1 could clear boxes too early. BeforeShow runs the same sections itself.
    if (!Utworzony)
        return;
    // The visibility has to be updated first, since section 1 clears the settings of whichever tab
    // is hidden by then.
    ControlsDep(3);
    ControlsDep(1);
}

void TfrKmpEdc::ckDrukarka_FiskalnaClick()
{
    ControlsDep(4);
}

void TfrKmpEdc::ckAutoodswiezanieClick()
{
    ControlsDep(2);
}

void TfrKmpEdc::ckLogowanie_PracownikaClick()
{
    ControlsDep(5);
}

void TfrKmpEdc::ckDrukuj_Automatycznie_BiezacyClick()
{
    // The two label boxes exclude each other, but both may be off. Clearing the other one cannot
    // loop back: its handler finds its own box unticked and goes no further than section 6.
    if (Zaznaczony(ckDrukuj_Automatycznie_Biezacy))
        Zaznacz(ckDrukuj_Automatycznie_Ostatni, false);
    ControlsDep(6);
}

void TfrKmpEdc::ckDrukuj_Automatycznie_OstatniClick()
{
    if (Zaznaczony(ckDrukuj_Automatycznie_Ostatni))
        Zaznacz(ckDrukuj_Automatycznie_Biezacy, false);
    ControlsDep(6);
}

void TfrKmpEdc::ckZablokuj_Zmiane_GpdClick()
{
    ControlsDep(7);
}

void TfrKmpEdc::ckCzytnik_AutomatycznieClick()
{
    ControlsDep(8);
}

void TfrKmpEdc::ckZgodnosc_PracownikaClick()
{
    ControlsDep(9);
}

void TfrKmpEdc::ckZgodnosc_GniazdaClick()
{
    ControlsDep(10);
}

void TfrKmpEdc::btFileCfgClick()
{
    vyn::views::WybierzKatalog(edSciezka_Kopii_Zapasowych, this);
}

void TfrKmpEdc::sbTestuj_PolaczenieClick()
{
    // The test uses what the form shows now, saved or not. The port is taken as text, because it
    // may have been typed in; the speed is taken from the item's data, so the driver gets "R_9600"
    // and not the displayed "9600".
    const QComboBox *port = qcombo(cbPort_Name);
    const QComboBox *predkosc = qcombo(cbBaud_Rate);
    TestujDrukarkeFiskalna(port ? port->currentText() : QString(),
                           predkosc ? predkosc->currentData().toString() : QString());
}
