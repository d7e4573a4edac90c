// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKntEdc_.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uKntPola.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <span>

namespace w = vyn::widgets;
using knt_pola::grupa;
using knt_pola::kOpis;
using knt_pola::Rodzaj;
using knt_pola::Wiazanie;
using vyn::views::Pozycja;

namespace {

// The bindings in the order they are made; none editable, so every editor opens disabled.
constexpr Wiazanie kWiazaniaWielu[] = {
    {"NAZWA", "edNazwa", Rodzaj::Tekst, "", 100, false, kOpis},
    {"NAZWA2", "edNazwa2", Rodzaj::Tekst, "", 100, false, kOpis},
    {"KOD_POCZTOWY", "edKod_Pocztowy", Rodzaj::Tekst, "", 10, false, kOpis},
    {"MIASTO", "edMiasto", Rodzaj::Tekst, "", 50, false, kOpis},
    {"ADRES", "edAdres", Rodzaj::Tekst, "", 50, false, kOpis},
    {"KRAJ", "cbKraj", Rodzaj::Lista, "", 50, false, kOpis},
    {"WOJEWODZTWO", "cbWojewodztwo", Rodzaj::Lista, "", 20, false, kOpis},
    {"REGION", "cbRegion", Rodzaj::Lista, "", 20, false, kOpis},
    {"TEL", "edTel", Rodzaj::Tekst, "", 50, false, kOpis},
    {"FAX", "edFax", Rodzaj::Tekst, "", 50, false, kOpis},
    {"EMAIL", "edEmail", Rodzaj::Tekst, "", 100, false, kOpis},
    {"URL", "edUrl", Rodzaj::Tekst, "", 100, false, kOpis},
    {"GRUPA", "cbGrupa", Rodzaj::Lista, "", 20, false, kOpis},
    {"STATUS", "rgStatus", Rodzaj::Opcje, "0", 10, false, kOpis},
    {"VAT", "ckVat", Rodzaj::Flaga, "0", 10, false, kOpis},
    {"PRZEDSTAWICIEL", "edPrzedstawiciel", Rodzaj::Tekst, "", 50, false, kOpis},
    {"PRZEDSTAWICIEL_TEL", "edPrzedstawiciel_Tel", Rodzaj::Tekst, "", 50, false, kOpis},
    {"FK_SZP", "cbFk_Szp", Rodzaj::Id, "SZP_GOTOWKA", 10, false, kOpis},
    {"TERMIN_ZAPLATY", "meTermin_Zaplaty", Rodzaj::Kalkulator, "0", 10, false, kOpis},
    {"MAX_KREDYT", "meMax_Kredyt", Rodzaj::Kwota, "1000", 18, false, kOpis},
    {"FK_CNN", "cbFk_Cnn", Rodzaj::Id, "CNN_PODSTAWOWY", 10, false, kOpis},
    {"RABAT", "meRabat", Rodzaj::Kwota, "0", 18, false, kOpis},
    {"TERMIN_REALIZACJI_ZAMOWIEN", "meTermin_Realizacji_Zamowien", Rodzaj::Kalkulator, "7", 10, false, kOpis},
    {"FK_MGZ_", "laMgz_Id", Rodzaj::Etykieta, "MGZ_GLOWNY", 10, false, kOpis},
    {"UWAGI", "meUwagi", Rodzaj::Notatka, "", 500, false, kOpis},
    {"DOPUSZCZALNA_ZWLOKA", "meDopuszczalna_Zwloka", Rodzaj::Kalkulator, "0", 10, false, kOpis},
    {"KRAJ_STATUS", "rgKraj_Status", Rodzaj::Opcje, "0", 10, false, kOpis},
    {"ODBIORCA", "ckOdbiorca", Rodzaj::Flaga, "1", 10, false, kOpis},
    {"DOSTAWCA", "ckDostawca", Rodzaj::Flaga, "1", 10, false, kOpis},
    {"FK_TRS", "cbFk_Trs", Rodzaj::Id, "TRS_ND", 10, false, kOpis},
    {"INTERNET", "ckInternet", Rodzaj::Flaga, "0", 10, false, kOpis},
    {"LOGIN", "edLogin", Rodzaj::Tekst, "", 100, false, kOpis},
    {"HASLO", "edHaslo", Rodzaj::Haslo, "", 16, false, kOpis},
    {"DEALER", "ckDealer", Rodzaj::Flaga, "0", 10, false, kOpis},
    {"FK_UZT", "cbFk_Uzt", Rodzaj::Id, "0", 10, false, kOpis},
    {"NIEAKTYWNY", "ckNieaktywny", Rodzaj::Flaga, "0", 10, false, kOpis},
    {"ILOSC_KOPII_DOKUMENTOW", "meIlosc_Kopii_Dokumentow", Rodzaj::Kalkulator, "1", 1, false, kOpis},
    {"GRUPA_KAPITALOWA", "ckGrupa_Kapitalowa", Rodzaj::Flaga, "0", 10, false, kOpis},
};

// Texts of the flag editors, keyed by control name. ckOdbiorca and ckDostawca have none because
// they stay on the hidden panel behind the radio buttons. A flag placed on a visible row needs an
// entry here, since zbudujZakladki shows no row caption for a check box editor.
constexpr std::pair<const char *, const char *> kPodpisyFlagWielu[] = {
    {"ckNieaktywny", "Nieaktywny"},
    {"ckVat", "Kontrahent jest płatnikiem podatku VAT"},
    {"ckGrupa_Kapitalowa", "Kontrahent należy do grupy kapitałowej"},
    {"ckInternet", "Połącz z internetem"},
    {"ckDealer", "Dealer"},
};

// The change boxes and the editors each one enables; the editors' bindings name the columns
// written.
struct ZmianaWielu
{
    // The box's object name, which is also the key of zmiana(). It must start with "ck" and end
    // with "_", because nazwaWiersza cuts two characters off the front and one off the end.
    const char *pole;
    // Object names in the order they stand in the row; the first one gets the row's caption. The
    // list only views its array, which lives as long as kZmiany because the entries are
    // brace-initialised in place.
    std::initializer_list<const char *> edytory;
};

// ckStatus_ lists the two hidden flags beside the radio buttons: the flags are what is bound to
// columns, so without them enabled the choice of a button would not be written. Each name here
// must exist as an object name by the time ControlsDep(7) runs, since that looks every one up and
// uses the result unchecked.
const ZmianaWielu kZmiany[] = {
    {"ckStatus_", {"rbOdbiorca", "rbDostawca", "rbOdbiorcaIDostawca", "ckDostawca", "ckOdbiorca"}},
    {"ckNieaktywny_", {"ckNieaktywny"}},
    {"ckGrupa_", {"cbGrupa"}},
    {"ckNazwa_", {"edNazwa", "edNazwa2"}},
    {"ckKodPocztowy_", {"edKod_Pocztowy"}},
    {"ckMiasto_", {"edMiasto"}},
    {"ckAdres_", {"edAdres"}},
    {"ckKraj_", {"cbKraj"}},
    {"ckWojewodztwo_", {"cbWojewodztwo"}},
    {"ckRegion_", {"cbRegion"}},
    {"ckTelefon_", {"edTel"}},
    {"ckFax_", {"edFax"}},
    {"ckEmail_", {"edEmail"}},
    {"ckWww_", {"edUrl"}},
    {"ckPrzedstawiciel_", {"edPrzedstawiciel"}},
    {"ckTelKon_", {"edPrzedstawiciel_Tel"}},
    {"ckTrasa_", {"cbFk_Trs"}},
    {"ckUzytkownik_", {"cbFk_Uzt"}},
    {"ckStatusPrawny_", {"rgStatus"}},
    {"ckKrajStatus_", {"rgKraj_Status"}},
    {"ckPlatnikVat_", {"ckVat"}},
    {"ckCennikDomyslny_", {"cbFk_Cnn"}},
    {"ckRabat_", {"meRabat"}},
    {"ckSposobZaplaty_", {"cbFk_Szp"}},
    {"ckDopuszczalnaZwloka_", {"meDopuszczalna_Zwloka"}},
    {"ckMaxKredyt_", {"meMax_Kredyt"}},
    {"ckTerminRealizacji_", {"meTermin_Realizacji_Zamowien"}},
    {"ckUwagi_", {"meUwagi"}},
    {"ckPolacz_", {"ckInternet"}},
    {"ckLogin_", {"edLogin"}},
    {"ckHaslo_", {"edHaslo"}},
    {"ckDealer_", {"ckDealer"}},
    {"ckIlosc_Kopii_Dokumentow_", {"meIlosc_Kopii_Dokumentow"}},
    {"ckGrupa_Kapitalowa_", {"ckGrupa_Kapitalowa"}},
};

// Beside a row's editors: a control with its caption, or (no control) a text.
struct DodatekWielu
{
    // Null puts a plain label with tekst beside the editor; otherwise this is the object name of
    // an existing control, here one of the read-only fields made in the constructor.
    const char *kontrolka;
    const char *tekst;
};

// A row of a tab: its change box (none: the editor alone), the caption of its first editor and
// what stands beside; a row may join the one before it.
struct WierszWielu
{
    // When set, it must have an entry in kZmiany: without one zbudujZakladki falls back to edytor,
    // which is null in such rows. When null, edytor must be set, and the row group takes its name
    // from it, so meTermin_Zaplaty gives lcgTermin_Zaplaty.
    const char *pole;
    const char *podpis;
    std::initializer_list<DodatekWielu> dodatki = {};
    bool obokPoprzedniego = false;
    const char *edytor = nullptr;   // the editor of a row without a change box
};

const WierszWielu kWieleDane[] = {
    {"ckGrupa_", "Grupa"},
    {"ckNazwa_", "Nazwa"},
    {"ckKodPocztowy_", "Kod pocztowy"},
    {"ckMiasto_", "Miasto", {}, true},
    {"ckAdres_", "Adres"},
    {"ckKraj_", "Kraj"},
    {"ckWojewodztwo_", "Województwo"},
    {"ckTelefon_", "Telefon"},
    {"ckEmail_", "E-mail"},
    {"ckPrzedstawiciel_", "Przedstawiciel"},
    {"ckTrasa_", "Trasa domyślna"},
    {"ckUzytkownik_", "Opiekun"},
    {"ckRegion_", "Region"},
    {"ckFax_", "Fax"},
    {"ckWww_", "WWW"},
    {"ckTelKon_", "Tel. kontakt."},
};

const WierszWielu kWieleStatusy[] = {
    {"ckStatusPrawny_", " Status prawny "},
    {"ckKrajStatus_", " Status "},
    {"ckPlatnikVat_", ""},
    {"ckGrupa_Kapitalowa_", ""},
};

// edWaluta, edCeny and edWaluta2 have no column; cbFk_CnnPropertiesChange fills them from the
// chosen price list. The payment term has no change box: ControlsDep(3) sets it from the payment
// method.
const WierszWielu kWieleSprzedaz[] = {
    {"ckCennikDomyslny_", "Cennik domyślny", {{"edWaluta", "Waluta"}, {"edCeny", "Ceny"}}},
    {"ckRabat_", "Rabat", {{nullptr, "%"}}},
    {"ckSposobZaplaty_", "Sposób zapłaty"},
    {nullptr, "Termin zapłaty", {{nullptr, "dni"}}, false, "meTermin_Zaplaty"},
    {"ckMaxKredyt_", "Max kredyt*", {{"edWaluta2", ""}}},
    {"ckDopuszczalnaZwloka_", "Dopuszczalna zwłoka", {{nullptr, "dni"}}},
    {"ckTerminRealizacji_", "Termin realizacji", {{nullptr, "dni"}}},
};

const WierszWielu kWieleUwagi[] = {
    {"ckIlosc_Kopii_Dokumentow_", "Ilość kopii dokumentów"},
    {"ckUwagi_", "Uwagi"},
};

const WierszWielu kWieleWww[] = {
    {"ckPolacz_", ""},
    {"ckLogin_", "Login"},
    {"ckHaslo_", "Hasło"},
    {"ckDealer_", ""},
};

QString podpisFlagiWielu(const char *kontrolka)
{
    // string_view makes this compare the characters; two const char pointers would compare
    // addresses.
    for (const auto &[k, tekst] : kPodpisyFlagWielu)
        if (std::string_view(k) == kontrolka)
            return QString::fromUtf8(tekst);
    return QString();
}

const ZmianaWielu *zmiana(const char *pole)
{
    for (const ZmianaWielu &z : kZmiany)
        if (std::string_view(z.pole) == pole)
            return &z;
    return nullptr;
}

// The row group's name: "lcg" and the box's name without "ck" and the trailing "_".
QString nazwaWiersza(const char *pole)
{
    // Only the last character goes, so inner underscores stay: ckIlosc_Kopii_Dokumentow_ gives
    // lcgIlosc_Kopii_Dokumentow. BeforeShow relies on this rule when it addresses lcgUzytkownik,
    // the row made for ckUzytkownik_.
    QString n = QLatin1String(pole).mid(2);
    n.chop(1);
    return QStringLiteral("lcg") + n;
}

}   // namespace

// Makes the controls first and lays them out afterwards: every bound editor, read-only field and
// change box starts on a hidden panel, from which the header and the tabs then fetch theirs by
// object name. What neither of them takes (laMgz_Id, ckOdbiorca, ckDostawca) stays there, out of
// sight but still reachable through pole().
TfrKntEdc_::TfrKntEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKntEdc_"));
    // The hidden panel: the warehouse label and the two flags behind the radio buttons.
    auto *ukryte = new QWidget(this);
    ukryte->setObjectName(QStringLiteral("paUkryte"));
    ukryte->hide();
    auto *v = new QVBoxLayout(ukryte);
    // An editor that Edytor does not make (null) is skipped. The last argument is true for
    // TERMIN_ZAPLATY alone; the other calculator fields pass false.
    for (const Wiazanie &b : kWiazaniaWielu)
        if (QWidget *e =
                knt_pola::Edytor(b, podpisFlagiWielu(b.kontrolka),
                                 b.rodzaj == Rodzaj::Kalkulator && b.kolumna == std::string_view("TERMIN_ZAPLATY")))
            v->addWidget(e);
    // These three are not in kWiazaniaWielu, so PrzypiszKontrolki binds them to no column. They
    // must exist before zbudujZakladki, which looks them up for kWieleSprzedaz.
    for (const char *n : {"edWaluta", "edWaluta2", "edCeny"})
        v->addWidget(knt_pola::TylkoDoOdczytu(n));
    for (const ZmianaWielu &z : kZmiany) {
        auto *k =
            new QCheckBox(z.pole == std::string_view("ckStatus_") ? QStringLiteral("Status") : QStringLiteral("Zmień"));
        k->setObjectName(QLatin1String(z.pole));
        v->addWidget(k);
        // clicked comes from the user's click, not from setChecked, so code that ticks a box must
        // call ControlsDep(7) itself.
        connect(k, &QCheckBox::clicked, this, [this] { ControlsDep(7); });
    }
    zbudujNaglowek();
    zbudujZakladki();
    vyn::views::TytulFormularza(*this, QStringLiteral(" · EDYCJA KONTRAHENTÓW · "));
}

TfrKntEdc_::~TfrKntEdc_() = default;

// Searches the whole object tree below the form for this name and type T, and returns null when
// either does not match. Many callers use the result unchecked, so a renamed control shows up as a
// null pointer at run time, not as a build error. A control inside a group that has not joined the
// form yet is not found.
template <class T>
T *TfrKntEdc_::pole(const char *nazwa) const
{
    return findChild<T *>(QLatin1String(nazwa));
}

void TfrKntEdc_::zbudujNaglowek()
{
    stxTryb = new QLabel(QStringLiteral("EDYCJA W TRYBIE WIELOZAZNACZENIA"));
    stxTryb->setObjectName(QStringLiteral("stxTryb"));
    stxMulti = new QLabel(QStringLiteral("ILOŚĆ ZAZNACZONYCH REKORDÓW: ")
                          + AppLog::vynValue(Params, QStringLiteral("_@ITEMS_COUNT")));
    stxMulti->setObjectName(QStringLiteral("stxMulti"));
    auto *tryb = grupa("lcgTryb", w::LayoutGroup::Horizontal);
    Pozycja(tryb, QStringLiteral("Tryb"), QString(), stxTryb)->setCaptionVisible(false);
    Pozycja(tryb, QStringLiteral("Multi"), QString(), stxMulti)->setCaptionVisible(false);
    lcgMainHeaderControls->addItem(tryb);

    auto *status = grupa("lcgStatus", w::LayoutGroup::Horizontal);
    Pozycja(status, QStringLiteral("Status_"), QString(), pole("ckStatus_"))->setCaptionVisible(false);
    // Sets the three button members, which are null before this call, so it must come before the
    // loop. ControlsDep(7) later looks the same buttons up by object name.
    QWidget *rodzaje = knt_pola::PrzyciskiRodzaju(rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca);
    for (QRadioButton *przycisk : {rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca})
        connect(przycisk, &QRadioButton::clicked, this, [this] { ControlsDep(1); });
    Pozycja(status, QStringLiteral("Rodzaj"), QString(), rodzaje)->setCaptionVisible(false);
    Pozycja(status, QStringLiteral("Nieaktywny_"), QString(), pole("ckNieaktywny_"))->setCaptionVisible(false);
    Pozycja(status, QStringLiteral("Nieaktywny"), QString(), pole("ckNieaktywny"))->setCaptionVisible(false);
    lcgMainHeaderControls->addItem(status);
}

// Each editor is looked up once, while it still lies on the hidden panel: the tab groups join the
// form only at the end.
void TfrKntEdc_::zbudujZakladki()
{
    // Turns one table into rows: a horizontal group holding the change box, the editors it enables
    // and the extras. For ckNazwa_ that is the box, edNazwa captioned "Nazwa" and edNazwa2 without
    // a caption.
    const auto wiersze = [this](w::LayoutGroup *g, std::span<const WierszWielu> lista) {
        w::LayoutGroup *poprzedni = nullptr;
        for (const WierszWielu &r : lista) {
            w::LayoutGroup *wiersz = r.obokPoprzedniego && poprzedni ? poprzedni : nullptr;
            if (!wiersz) {
                wiersz = new w::LayoutGroup(r.pole ? nazwaWiersza(r.pole)
                                                   : QStringLiteral("lcg") + QLatin1String(r.edytor).mid(2),
                                            w::LayoutGroup::Horizontal);
                g->addItem(wiersz);
            }
            poprzedni = wiersz;
            // Named, not written into the loop below, because an initializer_list does not own its
            // array; this one lives to the end of the pass.
            std::initializer_list<const char *> jeden = {r.edytor};
            const ZmianaWielu *z = r.pole ? zmiana(r.pole) : nullptr;
            if (z)
                Pozycja(wiersz, QLatin1String(r.pole).mid(2), QString(), pole(r.pole))->setCaptionVisible(false);
            bool pierwszy = true;
            for (const char *e : z ? z->edytory : jeden) {
                QWidget *k = pole(e);
                const bool flaga = qobject_cast<w::CheckBoxEdit *>(k) != nullptr;
                auto *p =
                    Pozycja(wiersz, QLatin1String(e).mid(2), pierwszy ? QString::fromUtf8(r.podpis) : QString(), k);
                p->setCaptionVisible(pierwszy && !flaga);
                pierwszy = false;
            }
            int n = 0;
            for (const DodatekWielu &d : r.dodatki) {
                // Numbered within the row: ckCennikDomyslny_ gives CennikDomyslny_Obok1 for the
                // currency and CennikDomyslny_Obok2 for the price type.
                const QString nazwa =
                    QLatin1String(r.pole ? r.pole : r.edytor).mid(2) + QStringLiteral("Obok%1").arg(++n);
                QWidget *k = d.kontrolka ? pole(d.kontrolka) : new QLabel(QString::fromUtf8(d.tekst));
                auto *p = Pozycja(wiersz, nazwa, d.kontrolka ? QString::fromUtf8(d.tekst) : QString(), k);
                p->setCaptionVisible(d.kontrolka && *d.tekst);
            }
        }
    };
    lcgPc = grupa("lcgPc", w::LayoutGroup::Tabbed);

    auto *dane = grupa("lcgDane", w::LayoutGroup::Vertical, QStringLiteral("Szczegóły"));
    wiersze(dane, kWieleDane);
    dane->addItem(new QWidget, 1);
    lcgPc->addItem(dane);

    auto *warunki = grupa("lcgWarunki", w::LayoutGroup::Vertical, QStringLiteral("Dane handlowe"));
    wiersze(warunki, kWieleStatusy);
    auto *sprzedaz = grupa("lcgWarunkiSprzedazy", w::LayoutGroup::Vertical, QStringLiteral("Warunki sprzedaży"));
    wiersze(sprzedaz, kWieleSprzedaz);
    Pozycja(sprzedaz, QStringLiteral("Uwaga"), QString(),
            new QLabel(QStringLiteral(" * wartość 0 oznacza brak limitu należności")))
        ->setCaptionVisible(false);
    warunki->addItem(sprzedaz);
    warunki->addItem(new QWidget, 1);
    lcgPc->addItem(warunki);

    auto *uwagi = grupa("lcgUwagi", w::LayoutGroup::Vertical, QStringLiteral("Uwagi"));
    wiersze(uwagi, kWieleUwagi);
    uwagi->addItem(new QWidget, 1);
    lcgPc->addItem(uwagi);

    auto *www = grupa("lcgWww", w::LayoutGroup::Vertical, QStringLiteral("WWW"));
    wiersze(www, kWieleWww);
    www->addItem(new QWidget, 1);
    lcgPc->addItem(www);
    // Only now do the tabs join the form, and pole() finds their editors again; PrzypiszKontrolki
    // needs that.
    lcgMainControls->addItem(lcgPc, 1);
}

void TfrKntEdc_::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const Wiazanie &b : kWiazaniaWielu)
        m[QLatin1String(b.kolumna)] = {knt_pola::Powiazanie(b, pole(b.kontrolka), knt_pola::Domyslna(b)),
                                       QString::fromUtf8(b.opis), b.dlugosc, b.edytowalna};
    // The cast is unchecked, so this may be called only for columns bound as Rodzaj::Id, as the
    // four below are.
    const auto id = [&m](const char *kolumna) {
        return static_cast<TvynComboBoxId2 *>(m[QLatin1String(kolumna)].dbControl);
    };
    cbFk_Cnn = id("FK_CNN");
    cbFk_Szp = id("FK_SZP");
    cbFk_Trs = id("FK_TRS");
    cbFk_Uzt = id("FK_UZT");
    cbFk_Uzt->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    RejestrujKontrolki(&m);
    wypelnijListy();
}

// Fills the lists first and connects the signals last, so that filling cannot set off the
// handlers. BeforeShow makes the same calls once by hand for the opening values.
void TfrKntEdc_::wypelnijListy()
{
    knt_pola::WypelnijWartosciami(knt_pola::Lista(pole("cbKraj")), "KRAJ", false);
    knt_pola::UstawZrodlo(cbFk_Cnn, "cbFk_Cnn");
    knt_pola::UstawZrodlo(cbFk_Szp, "cbFk_Szp");
    knt_pola::WypelnijWartosciami(knt_pola::Lista(pole("cbGrupa")), "GRUPA", true);
    knt_pola::WypelnijWartosciami(knt_pola::Lista(pole("cbRegion")), "REGION", true);
    knt_pola::UstawZrodlo(cbFk_Trs, "cbFk_Trs");
    knt_pola::UstawZrodlo(cbFk_Uzt, "cbFk_Uzt");
    // The voivodeship takes free text only.
    if (QComboBox *c = knt_pola::Lista(pole("cbWojewodztwo")))
        c->setEditable(true);
    connect(pole<w::ComboBoxEdit>("cbFk_Cnn"), &w::EditorWidget::valueChanged, this,
            &TfrKntEdc_::cbFk_CnnPropertiesChange);
    connect(pole<w::ComboBoxEdit>("cbFk_Szp"), &w::EditorWidget::valueChanged, this, [this] { ControlsDep(3); });
    for (const char *k : {"ckInternet", "ckDealer"})
        connect(pole<w::CheckBoxEdit>(k), &w::EditorWidget::valueChanged, this, [this] { ControlsDep(6); });
}

void TfrKntEdc_::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The buttons have no binding of their own, so they are set from the flags, whose defaults are
    // 1 and 1.
    ControlsDep(2);
    if (AppLog::Konfiguracja(QStringLiteral("ZAMOWIENIA_INTERNETOWE")) == u"0")
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgWww"), false);
    ControlsDep(6);
    // The bindings' "not editable" does not reach the buttons, as they are not bound; they are
    // switched off here and wait for ckStatus_.
    for (QRadioButton *przycisk : {rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca})
        przycisk->setEnabled(false);
    const bool opiekun = LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_KNT_UZT"), QString())
        && LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_KNT_NUZ"), QString());
    // The row's box and list go together. With the box out of reach, cbFk_Uzt stays disabled and
    // FK_UZT is left out of the write.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgUzytkownik"), opiekun);
    cbFk_CnnPropertiesChange();
    ControlsDep(3);
}

void TfrKntEdc_::ControlsDep(int tryb)
{
    auto *odbiorca = pole<w::CheckBoxEdit>("ckOdbiorca");
    auto *dostawca = pole<w::CheckBoxEdit>("ckDostawca");
    switch (tryb) {
    case 1: knt_pola::FlagiZPrzyciskow(odbiorca, dostawca, rbOdbiorca, rbDostawca); break;
    case 2: knt_pola::PrzyciskiZFlag(odbiorca, dostawca, rbOdbiorca, rbDostawca, rbOdbiorcaIDostawca); break;
    case 3: pole<w::CalcEdit>("meTermin_Zaplaty")->setValue(knt_pola::TerminZaplaty(cbFk_Szp)); break;
    // ckInternet defaults to 0, so the three start disabled. Mode 7 sets the same editors from
    // their own change boxes, so whichever mode ran last decides.
    case 6: {
        const bool internet = vyn::views::Zaznaczony(pole<w::CheckBoxEdit>("ckInternet"));
        for (const char *k : {"edLogin", "edHaslo", "ckDealer"})
            pole(k)->setEnabled(internet);
        break;
    }
    // Goes through all boxes on every click, not just the clicked one: a box that is off disables
    // its editors again, and their columns drop out of the write.
    case 7:
        for (const ZmianaWielu &z : kZmiany) {
            const bool wlaczone = pole<QCheckBox>(z.pole)->isChecked();
            for (const char *e : z.edytory)
                pole(e)->setEnabled(wlaczone);
        }
        break;
    default: break;
    }
}

void TfrKntEdc_::cbFk_CnnPropertiesChange()
{
    if (!cbFk_Cnn)
        return;
    pole<w::TextEdit>("edCeny")->setText(cbFk_Cnn->GetValue(QStringLiteral("BRUTTO_")));
    const QString waluta = knt_pola::WalutaCennika(cbFk_Cnn);
    // One currency goes to both fields: the credit limit is shown in the currency of the price
    // list.
    pole<w::TextEdit>("edWaluta")->setText(waluta);
    pole<w::TextEdit>("edWaluta2")->setText(waluta);
}

// Replaces the caller's whole map, so entries it held before are gone; without registered controls
// the result starts empty. A null map is ignored.
void TfrKntEdc_::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    *wartosci =
        Kontrolki ? Kontrolki->GetValuesFromControls(parametrWlaczony(QStringLiteral("_@MULTISELECT"))) : TMapa();
    // The enabled test tells "leave as it is" from "set to nobody": FK_UZT defaults to 0, so an id
    // of 0 alone does not prove a choice and must not clear the column. Enabled with id 0, the
    // list writes the marker; any other id stays as the controls gave it.
    if (cbFk_Uzt && pole("cbFk_Uzt")->isEnabled() && cbFk_Uzt->GetId() == 0)
        (*wartosci)[QStringLiteral("FK_UZT")] = QStringLiteral("_@NULL");   // the table layer's NULL
}
