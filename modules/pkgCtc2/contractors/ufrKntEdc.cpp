// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKntEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKntPola.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

namespace w = vyn::widgets;
using vyn::views::Pozycja;

namespace {

using knt_pola::kOpis;
using knt_pola::Rodzaj;
using knt_pola::Wiazanie;

// The bindings in the order they are made.
constexpr Wiazanie kWiazania[] = {
    {"KOD", "edKod", Rodzaj::Tekst, "", 35, true, "Kod kontrahenta"},
    {"NAZWA", "edNazwa", Rodzaj::Tekst, "", 100, true, kOpis},
    {"NAZWA2", "edNazwa2", Rodzaj::Tekst, "", 100, true, kOpis},
    {"KOD_POCZTOWY", "edKod_Pocztowy", Rodzaj::Tekst, "", 10, true, kOpis},
    {"MIASTO", "edMiasto", Rodzaj::Tekst, "", 50, true, kOpis},
    {"ADRES", "edAdres", Rodzaj::Tekst, "", 50, true, kOpis},
    {"KRAJ", "cbKraj", Rodzaj::Lista, "", 50, true, kOpis},
    {"WOJEWODZTWO", "cbWojewodztwo", Rodzaj::Lista, "", 20, true, kOpis},
    {"REGION", "cbRegion", Rodzaj::Lista, "", 20, true, kOpis},
    {"TEL", "edTel", Rodzaj::Tekst, "", 50, true, kOpis},
    {"FAX", "edFax", Rodzaj::Tekst, "", 50, true, kOpis},
    {"EMAIL", "edEmail", Rodzaj::Tekst, "", 100, true, kOpis},
    {"URL", "edUrl", Rodzaj::Tekst, "", 100, true, kOpis},
    {"NIP_KRAJ", "edNip_Kraj", Rodzaj::Tekst, "PL", 3, true, kOpis},
    {"NIP", "edNip", Rodzaj::Tekst, "", 20, true, kOpis},
    {"STATUS", "rgStatus", Rodzaj::Opcje, "0", 10, true, kOpis},
    {"VAT", "ckVat", Rodzaj::Flaga, "0", 10, true, kOpis},
    {"REGON", "edRegon", Rodzaj::Tekst, "", 20, true, kOpis},
    {"PESEL", "edPesel", Rodzaj::Tekst, "", 20, true, kOpis},
    {"PRZEDSTAWICIEL", "edPrzedstawiciel", Rodzaj::Tekst, "", 50, true, kOpis},
    {"PRZEDSTAWICIEL_TEL", "edPrzedstawiciel_Tel", Rodzaj::Tekst, "", 50, true, kOpis},
    {"FK_CNN", "cbFk_Cnn", Rodzaj::Id, "CNN_PODSTAWOWY", 10, true, kOpis},
    {"FK_SZP", "cbFk_Szp", Rodzaj::Id, "SZP_GOTOWKA", 10, true, kOpis},
    // Proposed by the payment method and typed over where the contractor has a term of its own.
    {"TERMIN_ZAPLATY", "meTermin_Zaplaty", Rodzaj::Kalkulator, "0", 10, true, kOpis},
    {"MAX_KREDYT", "meMax_Kredyt", Rodzaj::Kwota, "1000", 18, true, kOpis},
    {"RABAT", "meRabat", Rodzaj::Kwota, "0", 18, true, kOpis},
    {"TERMIN_REALIZACJI_ZAMOWIEN", "meTermin_Realizacji_Zamowien", Rodzaj::Kalkulator, "7", 10, true, kOpis},
    {"FK_MGZ_", "laMgz_Id", Rodzaj::Etykieta, "MGZ_GLOWNY", 10, true, kOpis},
    {"NOWY", "ckNowy", Rodzaj::Nowy, "1", 10, true, kOpis},
    {"UWAGI", "meUwagi", Rodzaj::Notatka, "", 500, true, kOpis},
    {"DOPUSZCZALNA_ZWLOKA", "meDopuszczalna_Zwloka", Rodzaj::Kalkulator, "0", 10, true, kOpis},
    {"KRAJ_STATUS", "rgKraj_Status", Rodzaj::Opcje, "0", 10, true, kOpis},
    {"ODBIORCA", "ckOdbiorca", Rodzaj::Flaga, "1", 10, true, kOpis},
    {"DOSTAWCA", "ckDostawca", Rodzaj::Flaga, "1", 10, true, kOpis},
    {"FK_TRS", "cbFk_Trs", Rodzaj::Id, "TRS_ND", 10, true, kOpis},
    {"INTERNET", "ckInternet", Rodzaj::Flaga, "1", 10, true, "Internet"},
    {"LOGIN", "edLogin", Rodzaj::Tekst, "", 100, true, "Login"},
    // The stored digest is 32 characters: a shorter limit would cut it, and an unchanged save
    // would store the digest of the cut text.
    {"HASLO", "edHaslo", Rodzaj::Haslo, "", 32, true, "Hasło"},
    {"DEALER", "ckDealer", Rodzaj::Flaga, "1", 10, true, "Dealer"},
    {"FK_UZT", "cbFk_Uzt", Rodzaj::Id, "0", 10, true, kOpis},
    {"NIEAKTYWNY", "ckNieaktywny", Rodzaj::Flaga, "0", 10, true, kOpis},
    {"ILOSC_KOPII_DOKUMENTOW", "meIlosc_Kopii_Dokumentow", Rodzaj::Kalkulator, "1", 1, true, kOpis},
    {"KONTO_WN", "edKonto_Wn", Rodzaj::Tekst, "", 6, true, kOpis},
    {"KONTO_MA", "edKonto_Ma", Rodzaj::Tekst, "", 6, true, kOpis},
    {"GRUPA_KAPITALOWA", "ckGrupa_Kapitalowa", Rodzaj::Flaga, "1", 10, true, kOpis},
    {"TYLKO_PRZYDZIELONY_ASORTYMENT", "ckTylkoPrzydzielonyAsortyment", Rodzaj::Flaga, "0", 10, true, kOpis},
};

// The check boxes' own texts (the hidden flags have none).
constexpr std::pair<const char *, const char *> kPodpisyFlag[] = {
    {"ckNieaktywny", "Nieaktywny"},
    {"ckVat", "Płatnik VAT"},
    {"ckGrupa_Kapitalowa", "Grupa kapitałowa"},
    {"ckInternet", "Kontrahent może się logować do serwisu Lumen"},
    {"ckDealer", "Dealer"},
    {"ckTylkoPrzydzielonyAsortyment", "Odbiorca tylko przydzielonego asortymentu"},
};

// A control of a tab: its caption (none for a check box, which carries its own), a unit or a
// control beside it.
struct Miejsce
{
    // Object name of the editor, matched exactly by pole(): either a kontrolka of kWiazania or one
    // of the read-only boxes made in zbudujZakladki. The name minus its two-letter prefix also
    // becomes the name of the layout item, so renaming a control renames its item.
    const char *kontrolka;
    // UTF-8 caption. It is ignored for a check box, whose text comes from kPodpisyFlag.
    const char *podpis;
    const char *jednostka = nullptr;
    // Object name of a second control for the same row. It wins over jednostka: when both are set,
    // the unit is not shown.
    const char *obok = nullptr;
};

// The order of the rows is the order on the tab. A control bound in kWiazania but listed in no
// such table, and not placed by hand in the code below, stays on the hidden panel and is still
// read and saved.
constexpr Miejsce kSzczegoly[] = {
    {"edNazwa", "Nazwa"},
    {"edNazwa2", " "},
    {"edKod_Pocztowy", "Kod pocztowy"},
    {"edMiasto", "Miasto"},
    {"edAdres", "Adres"},
    {"cbKraj", "Kraj"},
    {"cbWojewodztwo", "Województwo"},
    {"edTel", "Telefon"},
    {"edEmail", "E-mail"},
    {"edPrzedstawiciel", "Przedstawiciel"},
    {"cbFk_Trs", "Trasa domyślna"},
    {"cbFk_Uzt", "Opiekun"},
    {"cbRegion", "Region"},
    {"edFax", "Fax"},
    {"edPrzedstawiciel_Tel", "Tel. kontakt"},
    {"edUrl", "WWW"},
};

constexpr Miejsce kStatusy[] = {
    {"rgStatus", " Status prawny "},
    {"rgKraj_Status", " Status "},
    {"ckVat", ""},
    {"ckGrupa_Kapitalowa", ""},
};
constexpr Miejsce kNumery[] = {{"edRegon", "REGON"}, {"edPesel", "PESEL"}};

// edWaluta2 has no row of its own here: it is placed beside meMax_Kredyt, while edWaluta has its
// row in kWaluta. Both show the same currency.
constexpr Miejsce kWarunki[] = {
    {"cbFk_Cnn", "Cennik domyślny"},
    {"meRabat", "Rabat stały (%)"},
    {"cbFk_Szp", "Sposób zapłaty"},
    {"meTermin_Zaplaty", "Termin zapłaty", "Dni"},
    {"meDopuszczalna_Zwloka", "Dopuszczalna zwłoka", "Dni"},
    {"meMax_Kredyt", "Max kredyt *", nullptr, "edWaluta2"},
    {"meTermin_Realizacji_Zamowien", "Termin realizacji zamówień (dni)", "Dni"},
};
// These boxes have no entry in kWiazania and so no column behind them. cbFk_CnnPropertiesChange
// fills them from the chosen price list.
constexpr Miejsce kWaluta[] = {{"edWaluta", "Waluta"}, {"edCeny", "Ceny"}};

constexpr Miejsce kKsiegowosc[] = {{"edKonto_Wn", "Nr odbiorcy"}, {"edKonto_Ma", "Nr dostawcy"}};
constexpr Miejsce kInne[] = {{"meIlosc_Kopii_Dokumentow", "Ilość kopii dokumentów"}, {"meUwagi", "Uwagi"}};
constexpr Miejsce kLumen[] = {{"ckInternet", ""}, {"edLogin", "E-mail"}, {"edHaslo", "Hasło"}, {"ckDealer", ""}};

// The dependent lists: tab item, frame creator, logic and SQL identifier, link column, title.
struct RamkaZakladki
{
    const char *strona;   // the tab page whose visibility counts
    // Name of the layout item that receives the list; it must match an item made by the lista
    // lambda in zbudujZakladki.
    const char *element;
    // Names of application constants, not numbers: numerKnt turns them into identifiers at run
    // time. The frame and the logic may differ, as in MI_OKNZAL over MI_OKN.
    const char *ramka;
    const char *logika;
    // Column of the dependent list that is matched with the key of the contractor being edited.
    const char *poleFk;
    const char *tytul;
};

// For four rows the tab page is itself the list's item. The last row differs because lcgAsortyment
// holds a check box as well, so the page is tested for visibility while the list goes into lciPod
// inside it.
constexpr RamkaZakladki kRamki[] = {
    {"lciRachunkiBankowe", "lciRachunkiBankowe", "MI_RBN", "MI_RBN", "FK_KNT", " · RACHUNKI BANKOWE KONTRAHENTA · "},
    {"lciOsobyKontaktowe", "lciOsobyKontaktowe", "MI_OKNZAL", "MI_OKN", "FK_KNT", " · LISTA OSÓB KONTAKTOWYCH · "},
    {"lciAdr", "lciAdr", "MI_ADR", "MI_ADR", "FK_ADR_KNT", " · ADRESY · "},
    {"lciK2K", "lciK2K", "MI_K2K", "MI_K2K", "FK_K2K_KNT", " · GRUPY DO KTÓRYCH NALEŻY KONTRAHENT · "},
    {"lcgAsortyment", "lciPod", "MI_POD", "MI_POD", "FK_POD_KNT", " · ASORTYMENT OFEROWANY · "},
};

constexpr const char *kWojewodztwa[] = {
    "",
    "dolnośląskie",
    "kujawsko-pomorskie",
    "lubelskie",
    "lubuskie",
    "łódzkie",
    "małopolskie",
    "mazowieckie",
    "opolskie",
    "podkarpackie",
    "podlaskie",
    "pomorskie",
    "śląskie",
    "świętkorzyskie",
    "warmińsko-mazurskie",
    "wielkopolskie",
    "zachodniopomorskie",
};

// Resolves a constant's name to its number through the application interface. Without the
// interface the answer is 0, which RamkiZalezne treats as no frame.
int numerKnt(const char *nazwa)
{
    return AppIF ? AppIF->IConst(QLatin1String(nazwa)) : 0;
}

// Called for every binding, not just the flags. A control missing from kPodpisyFlag, such as edKod
// or ckOdbiorca, gets an empty text.
QString podpisFlagi(const char *kontrolka)
{
    // The string_view makes this a comparison of characters; comparing the two const char pointers
    // would compare addresses.
    for (const auto &[k, tekst] : kPodpisyFlag)
        if (std::string_view(k) == kontrolka)
            return QString::fromUtf8(tekst);
    return QString();
}

using knt_pola::grupa;

QLabel *napis(const QString &tekst)
{
    return new QLabel(tekst);
}


}   // namespace

// The steps depend on each other: all the editors are first created on the hidden panel, then the
// header and the tabs find them by name and move them out. The links to the columns are not made
// here but in PrzypiszKontrolki.
TfrKntEdc::TfrKntEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKntEdc"));
    // The hidden panel: the warehouse label and the two flags behind the radio buttons.
    auto *ukryte = new QWidget(this);
    ukryte->setObjectName(QStringLiteral("paUkryte"));
    // Just the panel is hidden, not the editors one by one, so an editor moved to a tab no longer
    // depends on it.
    ukryte->hide();
    auto *v = new QVBoxLayout(ukryte);
    // One pass over the same table that PrzypiszKontrolki uses, so each editor's name here matches
    // the one looked up there. Edytor may return null, and such a binding puts nothing on the
    // panel.
    for (const Wiazanie &b : kWiazania)
        if (QWidget *e = knt_pola::Edytor(b, podpisFlagi(b.kontrolka), !b.edytowalna))
            v->addWidget(e);   // placed on their tabs below; the rest stay here
    zbudujNaglowek();
    zbudujZakladki();
    vyn::views::TytulFormularza(*this, QStringLiteral(" · EDYCJA KONTRAHENTA · "));
}

// Defined in this file, where uvynZakladki.h makes TvynZakladki a complete type: Zakladki takes
// the result of std::make_unique, and deleting the object needs that type.
TfrKntEdc::~TfrKntEdc() = default;

// Finds a child by object name at any depth. The result is null when the name is unknown, when the
// control is not a T, or when it sits in a group not yet attached to the form. Most callers use
// the result unchecked, so the names must agree with the tables above.
template <class T>
T *TfrKntEdc::pole(const char *nazwa) const
{
    return findChild<T *>(QLatin1String(nazwa));
}

void TfrKntEdc::zbudujNaglowek()
{
    auto *wiersz = grupa("lcgNaglowek", w::LayoutGroup::Horizontal);
    Pozycja(wiersz, QStringLiteral("Kod"), QStringLiteral("Kod"), pole<QWidget>("edKod"));
    Pozycja(wiersz, QStringLiteral("Nieaktywny"), QString(), pole<QWidget>("ckNieaktywny"))->setCaptionVisible(false);
    // Sets the three button members, so it has to come before the loop that connects them.
    QWidget *rodzaje = knt_pola::PrzyciskiRodzaju(rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca);
    // The clicked signal comes from the user and not from setChecked. When ControlsDep(2) sets the
    // buttons from the flags, the handler is therefore not called back to write the flags again.
    for (QRadioButton *przycisk : {rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca})
        connect(przycisk, &QRadioButton::clicked, this, &TfrKntEdc::rbOdbiorcaClick);
    Pozycja(wiersz, QStringLiteral("Rodzaj"), QString(), rodzaje)->setCaptionVisible(false);
    lcgMainHeaderControls->addItem(wiersz);
}

// Each editor is looked up once, while it still lies on the hidden panel: the tab groups join the
// form only at the end.
void TfrKntEdc::zbudujZakladki()
{
    // A control with its caption; a check box shows the caption as its own text.
    const auto poloz = [this](w::LayoutGroup *g, const Miejsce &m) {
        // Must happen before the control is placed: once it lies in a group that is not attached
        // to the form, pole() no longer finds it.
        QWidget *k = pole<QWidget>(m.kontrolka);
        // Drops the two-letter prefix: edNazwa gives Nazwa, ckDealer gives Dealer. The latter is
        // found further down as the item lciDealer.
        const QString nazwa = QLatin1String(m.kontrolka).mid(2);
        const QString podpis = QString::fromUtf8(m.podpis);
        // Tested first, so a check box takes this path whatever unit or neighbour its row names.
        if (qobject_cast<w::CheckBoxEdit *>(k)) {
            Pozycja(g, nazwa, QString(), k)->setCaptionVisible(false);
            return;
        }
        if (!m.jednostka && !m.obok) {
            Pozycja(g, nazwa, podpis, k);
            return;
        }
        // A unit or a neighbour needs a horizontal row of its own. For meTermin_Zaplaty the row is
        // lcgTermin_Zaplaty, holding the item Termin_Zaplaty and, after it, Termin_ZaplatyObok
        // with the label Dni.
        auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
        Pozycja(wiersz, nazwa, podpis, k);
        QWidget *obok = m.obok ? pole<QWidget>(m.obok) : napis(QString::fromUtf8(m.jednostka));
        Pozycja(wiersz, nazwa + QStringLiteral("Obok"), QString(), obok)->setCaptionVisible(false);
        g->addItem(wiersz);
    };
    // Builds a page from a table and returns it unattached, so the caller can add more to it
    // before putting it on a tab.
    const auto strona = [&](const char *nazwa, const char *tytul, std::span<const Miejsce> miejsca) {
        auto *g = grupa(nazwa, w::LayoutGroup::Vertical, QString::fromUtf8(tytul));
        for (const Miejsce &m : miejsca)
            poloz(g, m);
        return g;
    };
    // An empty place for a dependent list. RamkiZalezne later finds it by name and registers the
    // list there; the minimum height of 250 keeps room for the rows.
    const auto lista = [](const char *element, const char *tytul) {
        auto *e = new w::LayoutItem(QLatin1String(element), QString::fromUtf8(tytul));
        e->setCaptionVisible(false);
        e->setFillsVertically(true);
        e->setMinimumHeight(250);
        return e;
    };

    // These three boxes are not made from kWiazania, so they are given to the form here. Without a
    // parent on the form, pole() would not find them when the sales terms are laid out below.
    knt_pola::TylkoDoOdczytu("edWaluta")->setParent(this);
    knt_pola::TylkoDoOdczytu("edWaluta2")->setParent(this);
    knt_pola::TylkoDoOdczytu("edCeny")->setParent(this);
    lcgPc = grupa("lcgPc", w::LayoutGroup::Tabbed);

    auto *szczegoly = strona("lcgSzczegoly", "Szczegóły", kSzczegoly);
    // An empty widget with stretch 1 takes the spare height and keeps the rows together at the
    // top.
    szczegoly->addItem(new QWidget, 1);
    lcgPc->addItem(szczegoly);

    auto *handlowe = strona("lcgDaneHandlowe", "Dane handlowe", kStatusy);
    auto *nip = grupa("lcgNip", w::LayoutGroup::Horizontal);
    // The prefix box holds three letters: the number's box takes the rest of the line.
    auto *przedrostek = pole<QWidget>("edNip_Kraj");
    // Room for four wide letters plus 16 pixels, although the column takes three characters. If
    // WWWW measures 48 pixels, the box may grow to 64.
    przedrostek->setMaximumWidth(przedrostek->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 16);
    Pozycja(nip, QStringLiteral("Nip_Kraj"), QStringLiteral("NIP"), przedrostek)
        ->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Has no caption because the prefix box in front already carries NIP for the whole line.
    auto *numer = Pozycja(nip, QStringLiteral("Nip"), QString(), pole<QWidget>("edNip"));
    numer->setCaptionVisible(false);
    numer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    handlowe->addItem(nip);
    for (const Miejsce &m : kNumery)
        poloz(handlowe, m);
    auto *warunki = strona("lcgWarunki", "Warunki sprzedaży", kWarunki);
    Pozycja(warunki, QStringLiteral("Uwaga"), QString(),
            napis(QStringLiteral("* wartość 0 oznacza brak limitu należności")))
        ->setCaptionVisible(false);
    for (const Miejsce &m : kWaluta)
        poloz(warunki, m);
    handlowe->addItem(warunki);
    handlowe->addItem(strona("lcgKsiegowosc", "Księgowość", kKsiegowosc));
    handlowe->addItem(new QWidget, 1);
    lcgPc->addItem(handlowe);

    lcgPc->addItem(lista("lciOsobyKontaktowe", "Osoby kontaktowe"));
    lcgPc->addItem(lista("lciRachunkiBankowe", "Rachunki"));
    auto *inne = strona("lcgInne", "Inne", kInne);
    lcgPc->addItem(inne);
    auto *www = strona("lcgWww", "Lumen", kLumen);
    // Searched for in www and not in the form, since the page is not attached yet. Hiding the item
    // does not unbind ckDealer: DEALER is still read from it and saved.
    w::LayoutGroup::setItemVisible(www, QStringLiteral("lciDealer"), false);
    www->addItem(new QWidget, 1);
    lcgPc->addItem(www);
    lcgPc->addItem(lista("lciAdr", "Adresy"));
    lcgPc->addItem(lista("lciK2K", "Grupy"));
    auto *asortyment = grupa("lcgAsortyment", w::LayoutGroup::Vertical, QStringLiteral("Asortyment oferowany"));
    pole<QWidget>("ckTylkoPrzydzielonyAsortyment")
        ->setToolTip(QStringLiteral("Zaznaczenie opcji spowoduje, że kontrahent będzie mogł zamawiać tylko "
                                    "przydzielony do niego asortyment"));
    poloz(asortyment, {"ckTylkoPrzydzielonyAsortyment", ""});
    asortyment->addItem(lista("lciPod", "Asortyment oferowany"), 1);
    lcgPc->addItem(asortyment);
    // From here on the controls on the tabs are descendants of the form again. PrzypiszKontrolki
    // and the later methods look them up by name and rely on this.
    lcgMainControls->addItem(lcgPc, 1);
}

// Links each column to its editor, with the description, length limit and editability from
// kWiazania. The pickers are remembered before wypelnijListy runs, because it uses these members
// to give them their sources.
void TfrKntEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const Wiazanie &b : kWiazania) {
        const QString d = knt_pola::Domyslna(b);
        // The flag of a new record takes the ckNowy member directly; the other kinds look their
        // control up by name, so they need the finished layout.
        TvynDbControl2 *c = b.rodzaj == Rodzaj::Nowy ? new TvynDbQCheckBox2(ckNowy, true)
                                                     : knt_pola::Powiazanie(b, pole<QWidget>(b.kontrolka), d);
        m[QLatin1String(b.kolumna)] = {c, QString::fromUtf8(b.opis), b.dlugosc, b.edytowalna};
    }
    // The cast is not checked at run time: it may be used just for columns whose row in kWiazania
    // has Rodzaj::Id.
    const auto id = [&m](const char *kolumna) {
        return static_cast<TvynComboBoxId2 *>(m[QLatin1String(kolumna)].dbControl);
    };
    cbFk_Cnn = id("FK_CNN");
    cbFk_Szp = id("FK_SZP");
    cbFk_Trs = id("FK_TRS");
    cbFk_Uzt = id("FK_UZT");
    // Adds a blank first position, so the user can choose to have no caretaker. WczytajWartosci
    // turns that choice, id 0, into NULL.
    cbFk_Uzt->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    RejestrujKontrolki(&m);
    wypelnijListy();
}

void TfrKntEdc::wypelnijListy()
{
    knt_pola::WypelnijWartosciami(knt_pola::Lista(pole<QWidget>("cbKraj")), "KRAJ", false);
    knt_pola::WypelnijWartosciami(knt_pola::Lista(pole<QWidget>("cbRegion")), "REGION", true);
    if (QComboBox *c = knt_pola::Lista(pole<QWidget>("cbWojewodztwo"))) {
        // Keeps the combo box from reporting changes while it is being filled, as the first item
        // added would otherwise become current and emit a signal. The block ends with this scope.
        const QSignalBlocker cisza(c);
        for (const char *wojewodztwo : kWojewodztwa)
            c->addItem(QString::fromUtf8(wojewodztwo));
        // The list is a help and not a limit: a text outside it can be typed in.
        c->setEditable(true);
    }
    const std::pair<TvynComboBoxId2 *, const char *> wybieraki[] = {
        {cbFk_Cnn, "cbFk_Cnn"}, {cbFk_Szp, "cbFk_Szp"}, {cbFk_Trs, "cbFk_Trs"}, {cbFk_Uzt, "cbFk_Uzt"}};
    for (const auto &[picker, kontrolka] : wybieraki)
        knt_pola::UstawZrodlo(picker, kontrolka);
    // Connected after the sources are set, so filling the pickers above does not run these
    // handlers. A changed price list refreshes the currency and the price kind.
    connect(pole<w::ComboBoxEdit>("cbFk_Cnn"), &w::EditorWidget::valueChanged, this,
            &TfrKntEdc::cbFk_CnnPropertiesChange);
    // A change of the payment method replaces the term in meTermin_Zaplaty, including one typed by
    // hand; a different term has to be entered after the method is chosen.
    connect(pole<w::ComboBoxEdit>("cbFk_Szp"), &w::EditorWidget::valueChanged, this, [this] { ControlsDep(3); });
    connect(pole<w::CheckBoxEdit>("ckInternet"), &w::EditorWidget::valueChanged, this, [this] { ControlsDep(6); });
}

void TfrKntEdc::AfterCreate()
{
    // The tabs' visibility must be settled before RamkiZalezne runs, because it creates no list
    // for a hidden page.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciOsobyKontaktowe"),
                                   LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_OKN"), QString()));
    // With no interface to ask for the program name, the tab stays visible.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciRachunkiBankowe"),
                                   !IF || IF->Knf(QStringLiteral("PROGRAM_NAME")).toString() != u"ZUNO");
    TxfrEdycja::AfterCreate();
}

void TfrKntEdc::RamkiZalezne()
{
    // Created before the interface is checked, so Zakladki is set even when no list can be made.
    Zakladki = std::make_unique<TvynZakladki>(lcgPc);
    if (!AppIF)
        return;
    for (const RamkaZakladki &r : kRamki) {
        const QString element = QLatin1String(r.element);
        // A constant that cannot be resolved gives 0 here, and the condition below then skips the
        // row.
        const int ramka = numerKnt(r.ramka), logika = numerKnt(r.logika);
        // A hidden tab gets no list; a list whose plug-in is not loaded leaves its tab empty.
        if (!w::LayoutGroup::isItemVisible(this, QLatin1String(r.strona)) || ramka <= 0
            || !AppIF->ListFrames.Exs(ramka))
            continue;
        // The contractor's key, PkValue, is passed once, when the frame is created, together with
        // the column it is matched with.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(r.poleFk)},
                        {QStringLiteral("_@TITLE"), QString::fromUtf8(r.tytul)},
                        {QStringLiteral("_@FK_VALUE"), PkValue},
                        {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
        // A frame that is not a TxfmListaZalezna, or a null result, fails the cast and is not
        // registered. The same number serves as both the logic and the SQL index.
        if (auto *l = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(ramka, logika, logika, &params, this)))
            Zakladki->Rejestruj(l, findChild<w::LayoutItem *>(element));
    }
}

// Brings the controls that depend on others into line with the record. The handlers react to
// changes alone, so a value that stays as it was would leave its dependants untouched. Mode 3 is
// left out on purpose of the data: it would replace a contractor's own payment term with the one
// proposed by the method.
void TfrKntEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    ControlsDep(2);
    vyn::views::TytulFormularza(
        *this, Nowy ? QStringLiteral(" · NOWY KONTRAHENT · ") : QStringLiteral(" · EDYCJA KONTRAHENTA · "));
    // The page is hidden for every contractor, yet its controls remain bound and ControlsDep(6)
    // still sets which of them are enabled.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgWww"), false);
    ControlsDep(6);
    cbFk_CnnPropertiesChange();
    // Both rights are needed to change the caretaker. The enabled state set from this is also what
    // WczytajWartosci reads when it decides between NULL and 0.
    const bool opiekun = LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_KNT_UZT"), QString())
        && LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_KNT_NUZ"), QString());
    pole<QWidget>("cbFk_Uzt")->setEnabled(opiekun);
}

// One place for the dependencies between controls, chosen by number: 1 copies the radio buttons to
// the hidden flags, 2 the flags to the buttons, 3 proposes the payment term, 6 enables the login
// fields. Other numbers do nothing.
void TfrKntEdc::ControlsDep(int tryb)
{
    auto *odbiorca = pole<w::CheckBoxEdit>("ckOdbiorca");
    auto *dostawca = pole<w::CheckBoxEdit>("ckDostawca");
    switch (tryb) {
    // Just two of the three buttons are passed, as the third, for a contractor who is both, is the
    // case left when neither is checked.
    case 1: knt_pola::FlagiZPrzyciskow(odbiorca, dostawca, rbOdbiorca, rbDostawca); break;
    case 2: knt_pola::PrzyciskiZFlag(odbiorca, dostawca, rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca); break;
    case 3: pole<w::CalcEdit>("meTermin_Zaplaty")->setValue(knt_pola::TerminZaplaty(cbFk_Szp)); break;
    case 6: {
        // Clearing the box disables the fields but does not empty them, so the login and the
        // password keep their values.
        const bool internet = vyn::views::Zaznaczony(pole<w::CheckBoxEdit>("ckInternet"));
        for (const char *k : {"edLogin", "edHaslo", "ckDealer"})
            pole<QWidget>(k)->setEnabled(internet);
        break;
    }
    default: break;
    }
}

void TfrKntEdc::rbOdbiorcaClick()
{
    ControlsDep(1);
}

void TfrKntEdc::cbFk_CnnPropertiesChange()
{
    // The picker is set in PrzypiszKontrolki; before that there is no price list to read from.
    if (!cbFk_Cnn)
        return;
    pole<w::TextEdit>("edCeny")->setText(cbFk_Cnn->GetValue(QStringLiteral("BRUTTO_")));
    // Read once and shown twice: beside the credit limit and in the currency row.
    const QString waluta = knt_pola::WalutaCennika(cbFk_Cnn);
    pole<w::TextEdit>("edWaluta")->setText(waluta);
    pole<w::TextEdit>("edWaluta2")->setText(waluta);
}

// Copies from the controls into the map, replacing whatever the caller had in it. NOWY is always
// written as 0, so a saved contractor stops being new. With no caretaker chosen, an enabled picker
// gives FK_UZT the NULL marker, while a disabled one leaves the value read from the control.
// isEnabled is also false when a parent widget is disabled.
void TfrKntEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    (*wartosci)[QStringLiteral("NOWY")] = QStringLiteral("0");
    // No caretaker chosen is NULL; a user who may not choose one keeps the default 0, under which
    // the contractors list still shows him the contractor (own and carer-less ones).
    if (cbFk_Uzt && pole<QWidget>("cbFk_Uzt")->isEnabled() && cbFk_Uzt->GetId() == 0)
        (*wartosci)[QStringLiteral("FK_UZT")] = QStringLiteral("_@NULL");   // the table layer's NULL
}
