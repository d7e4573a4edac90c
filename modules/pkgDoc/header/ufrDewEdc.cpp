// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewEdc.h"
#include "ufrDewEdcDane.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWidoki.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uDicSloty.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynSql.h"
#include "uvynSystemLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "uvynView.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <array>
#include <cmath>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QPalette>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;
using namespace dewedc;

namespace {

const QString kOpisDewEdc = QStringLiteral("opis...");

// The kind picks the widget in utworz and the wrapper in PrzypiszKontrolki, so a new one needs a
// case in both. Lista and Wartosc share a ComboBoxEdit but are bound differently: Lista as a
// TvynComboBoxId2 kept in m_listy, Wartosc as a plain TvynDbControl2 over the combo box.
enum class Typ { Etykieta, Data, Tekst, Wybor, Lista, Kalkulator, Ck, PrzyciskTekst, Wartosc };
// The three date defaults count for Typ::Data rows alone and are resolved in PrzypiszKontrolki;
// the other three are resolved by domyslna(). A row whose control has a look-up source ignores
// this value altogether.
enum class Domyslna { Tekst, DzisAplikacji, DzisStacji, Za60Dni, Magazyn, KodTransakcji };

// One bound control: its column, component name, kind, default, length, whether it stays enabled
// on an edited record, the binding's caption, the group it stands in, its item name and label.
struct WiazanieDewEdc
{
    // Key of the link map in PrzypiszKontrolki, so it has to be unique in the table: a second row
    // with the same column would replace the first one's link.
    const char *kolumna;
    // Must begin with a two-letter prefix, because zbudujUklad cuts two characters off it to name
    // the layout item. It is also the key of m_kontrolki and the name under which a look-up source
    // is searched.
    const char *nazwa;
    Typ rodzaj;
    Domyslna domyslna;
    const char *tekst;   // the default text of Domyslna::Tekst
    int dlugosc;
    bool edycja;
    const char *opis;
    // Null for a control that takes no place in the layout; otherwise it has to name a row of
    // kGrupyDewEdc, since the group is fetched with at(), which throws on an unknown key.
    const char *grupa;
    const char *element;   // the item's name without "lci"; the component name after its prefix when empty
    const char *etykieta;
};

constexpr const char *kOpis3 = "opis...";
constexpr const char *kOpis2 = "opis..";

// clang-format off
constexpr WiazanieDewEdc kWiazaniaDewEdc[] = {
    {"FK_MGZ", "laFk_Mgz", Typ::Etykieta, Domyslna::Magazyn, "", 10, true, kOpis3, nullptr, "", ""},
    {"DATA_EWIDENCJI", "dtData_Ewidencji", Typ::Data, Domyslna::DzisAplikacji, "", 0, true, kOpis3, "lcgSzczegoly", "", "Data sprzedaży"},
    {"DOKUMENT_KOD", "edDokument_Kod", Typ::Tekst, Domyslna::Tekst, "", 35, true, "Numer dokumentu źródłowego", "lcgDokument_Obcy", "", "Numer"},
    {"DOKUMENT_DATA_WYSTAWIENIA", "dtDokument_Data_Wystawienia", Typ::Data, Domyslna::DzisAplikacji, "", 0, true, kOpis3, "lcgDokument_Obcy", "", "Data wystawienia"},
    {"DOKUMENT_DATA_WPLYWU", "dtDokument_Data_Wplywu", Typ::Data, Domyslna::DzisAplikacji, "", 0, true, kOpis3, "lcgDokument_Obcy", "", "Data wpływu"},
    {"FK_KNT", "edFk_Knt", Typ::Wybor, Domyslna::Tekst, "", 10, true, kOpis3, "lcgKontrahent", "", "Kontrahent"},
    {"FK_KNT2_", "edFk_Knt2", Typ::Wybor, Domyslna::Tekst, "", 10, true, kOpis3, "lcgKontrahent", "Knt2", "Odbiorca"},
    {"FK_SZP", "cbFk_Szp", Typ::Lista, Domyslna::Tekst, "", 10, true, kOpis3, "lcgPlatnosc", "", "Sposób zapłaty"},
    {"TERMIN_ZAPLATY", "dtTermin_Zaplaty", Typ::Data, Domyslna::DzisAplikacji, "", 0, true, kOpis3, "lcgPlatnosc", "", "Termin zapłaty"},
    {"FK_WLT", "edFk_Wlt", Typ::Wybor, Domyslna::Tekst, "", 10, true, kOpis3, "lcgWaluta", "", "Waluta"},
    {"FK_TKR", "cbFk_Tkr", Typ::Lista, Domyslna::Tekst, "", 10, true, kOpis3, "lcgKurs", "", "Typ kursu"},
    {"KWL_KURS", "meKwl_Kurs", Typ::Kalkulator, Domyslna::Tekst, "1", 18, true, kOpis3, "lcgKurs", "", "Kurs"},
    {"KWL_Z_DNIA", "dtKwl_Z_Dnia", Typ::Data, Domyslna::DzisAplikacji, "", 0, false, kOpis3, "lcgKurs", "", "Z dnia"},
    {"FK_DEW_KORYGOWANY_", "edFk_Dew_Korygowany", Typ::Wybor, Domyslna::Tekst, "", 10, false, kOpis3, "lcgDokument_Korygowany", "", "Dokument"},
    {"FK_MGZ_DOCELOWY_", "cbFk_Mgz", Typ::Lista, Domyslna::Tekst, "", 10, true, kOpis3, "lcgMagazyn", "", "Magazyn"},
    {"DKM_REZERWACJA_AUTOMATYCZNA", "ckDkm_Rezerwacja_Automatyczna", Typ::Ck, Domyslna::Tekst, "1", 10, true, kOpis3, "lcgSzczegoly", "Rezerwacja", "Rezerwacja automatyczna"},
    {"DKM_AKTUALIZACJA_CEN_ZAKUPU", "ckDkm_Aktualizacja_Cen_Zakupu", Typ::Ck, Domyslna::Tekst, "1", 10, false, kOpis3, "lcgCeny_Zakupu", "", "Aktualizacja cen zakupu"},
    {"FK_CNN_", "cbFk_Cnn_", Typ::Lista, Domyslna::Tekst, "", 10, false, kOpis3, "lcgCennik", "", "Cennik"},
    {"KNT_KOD", "edKnt_Kod", Typ::PrzyciskTekst, Domyslna::Tekst, "", 35, false, kOpis3, "lcgKontrahent1", "", "Kod"},
    {"KNT_NAZWA", "edKnt_Nazwa", Typ::Tekst, Domyslna::Tekst, "", 100, true, kOpis3, "lcgKontrahent1", "", "Nazwa"},
    {"KNT_NAZWA2", "edKnt_Nazwa2", Typ::Tekst, Domyslna::Tekst, "", 100, true, kOpis3, "lcgKontrahent1", "", "Nazwa cd."},
    {"KNT_ULICA", "edKnt_Ulica", Typ::Tekst, Domyslna::Tekst, "", 50, true, kOpis3, "lcgKontrahent1", "", "Ulica"},
    {"KNT_KODP", "edKnt_Kodp", Typ::Tekst, Domyslna::Tekst, "", 10, true, kOpis3, "lcgKontrahent1", "", "Kod pocztowy"},
    {"KNT_MIASTO", "edKnt_Miasto", Typ::Tekst, Domyslna::Tekst, "", 50, true, kOpis3, "lcgKontrahent1", "", "Miasto"},
    {"KNT_NIP_KRAJ", "edKnt_Nip_Kraj", Typ::Tekst, Domyslna::Tekst, "", 3, true, kOpis3, "lcgKontrahent1", "", "Kraj NIP"},
    {"KNT_NIP", "edKnt_Nip", Typ::Tekst, Domyslna::Tekst, "", 20, true, kOpis3, "lcgKontrahent1", "", "NIP"},
    {"KNT2_NAZWA", "edKnt2_Nazwa", Typ::Tekst, Domyslna::Tekst, "", 100, true, kOpis3, "lcgKontrahent2", "", "Nazwa"},
    {"KNT2_NAZWA2", "edKnt2_Nazwa2", Typ::Tekst, Domyslna::Tekst, "", 100, true, kOpis3, "lcgKontrahent2", "", "Nazwa cd."},
    {"KNT2_ULICA", "edKnt2_Ulica", Typ::Tekst, Domyslna::Tekst, "", 50, true, kOpis3, "lcgKontrahent2", "", "Ulica"},
    {"KNT2_KODP", "edKnt2_Kodp", Typ::Tekst, Domyslna::Tekst, "", 10, true, kOpis3, "lcgKontrahent2", "", "Kod pocztowy"},
    {"KNT2_MIASTO", "edKnt2_Miasto", Typ::Tekst, Domyslna::Tekst, "", 50, true, kOpis3, "lcgKontrahent2", "", "Miasto"},
    {"KNT2_NIP_KRAJ", "edKnt2_Nip_Kraj", Typ::Tekst, Domyslna::Tekst, "", 3, true, kOpis3, "lcgKontrahent2", "", "Kraj NIP"},
    {"KNT2_NIP", "edKnt2_Nip", Typ::Tekst, Domyslna::Tekst, "", 20, true, kOpis3, "lcgKontrahent2", "", "NIP"},
    {"TERMIN_REALIZACJI", "dtTermin_Realizacji", Typ::Data, Domyslna::DzisStacji, "", 0, true, kOpis3, "lcgTermin_Realizacji", "", "Termin realizacji"},
    {"FK_TRS", "cbFk_Trs", Typ::Lista, Domyslna::Tekst, "", 10, true, kOpis3, "lcgTransport", "", "Trasa"},
    {"TYDZIEN", "cbTydzien_Produkcyjny", Typ::Wartosc, Domyslna::Tekst, "", 10, true, kOpis3, "lcgTermin_Realizacji", "", "Tydzień produkcyjny"},
    {"TYTUL_KOREKTY", "edTytul_Korekty", Typ::Tekst, Domyslna::Tekst, "", 500, true, kOpis3, "lcgDokument_Korygowany", "", "Tytuł korekty"},
    {"KOD_TRANSAKCJI", "cbKod_Transakcji", Typ::Wartosc, Domyslna::KodTransakcji, "", 10, true, kOpis3, "lcgIntrastat", "", "Kod transakcji"},
    {"TRANSAKCJA_TROJSTRONNA", "ckTransakcja_Trojstronna", Typ::Ck, Domyslna::Tekst, "0", 10, true, kOpis3, "lcgIntrastat", "", "Transakcja trójstronna"},
    {"DATA_WYWOZU", "dtData_Wywozu", Typ::Data, Domyslna::DzisAplikacji, "", 0, true, kOpis3, "lcgIntrastat", "Iew_DataWywozu", "Data wywozu"},
    {"KURS_EURO", "meKurs_Euro", Typ::Kalkulator, Domyslna::Tekst, "1", 18, true, kOpis3, "lcgIntrastat", "Euro", "Kurs euro"},
    {"KRAJ_WYSYLKI", "edKraj_Wysylki", Typ::Tekst, Domyslna::Tekst, "", 3, true, kOpis3, "lcgIntrastat", "", "Kraj wysyłki"},
    {"FK_KSJ", "laKsj_Id", Typ::Etykieta, Domyslna::Tekst, "0", 10, true, kOpis3, nullptr, "", ""},
    {"KWL_NUMER_TABELI", "edKwl_Numer_Tabeli", Typ::Tekst, Domyslna::Tekst, "", 50, true, kOpis3, "lcgKurs", "", "Numer tabeli"},
    {"DATA_ZWROTU", "dtData_Zwrotu", Typ::Data, Domyslna::Za60Dni, "", 0, true, kOpis3, "lcgOpakowania", "", "Data zwrotu"},
    {"FK_DEW_ADR", "edFk_Dew_Adr", Typ::Wybor, Domyslna::Tekst, "", 10, true, kOpis2, "lcgDostawa", "", "Adres dostawy"},
    {"FK_DEW_PRC", "edFk_Dew_Prc", Typ::Wybor, Domyslna::Tekst, "", 10, true, kOpis2, "lcgDostawa", "", "Pracownik"},
};
// clang-format on

// The layout groups: name, caption, the group they stand in, direction.
struct GrupaUkladu
{
    const char *nazwa;
    const char *tytul;
    // Must be lcgTabs or a group from an earlier row. zbudujUklad walks the table once and fetches
    // the parent with at(), so a child listed before its parent would throw std::out_of_range.
    const char *rodzic;
    w::LayoutGroup::Direction kierunek;
};

constexpr auto V = w::LayoutGroup::Vertical;

// clang-format off
constexpr GrupaUkladu kGrupyDewEdc[] = {
    {"lcgSzczegoly", "Szczegóły", "lcgTabs", V},
    {"lcgKontrahenci", "Dane kontrahenta", "lcgTabs", V},
    {"lcgRozrachunki", "Rozrachunki", "lcgTabs", V},
    {"lcgIntrastat", "Intrastat", "lcgTabs", V},
    {"lcgUwagi", "Uwagi", "lcgTabs", V},
    {"lcgDokument_Obcy", "Dokument obcy", "lcgSzczegoly", V},
    {"lcgKontrahent", "Kontrahent", "lcgSzczegoly", V},
    {"lcgCennik", "Cennik", "lcgSzczegoly", V},
    {"lcgCeny_Zakupu", "Ceny zakupu", "lcgCennik", V},
    {"lcgWaluta", "Waluta", "lcgSzczegoly", V},
    {"lcgKurs", "Kurs waluty", "lcgSzczegoly", V},
    {"lcgAlert", "", "lcgKurs", w::LayoutGroup::Horizontal},
    {"lcgPlatnosc", "Płatność", "lcgSzczegoly", V},
    {"lcgMagazyn", "Magazyn docelowy", "lcgSzczegoly", V},
    {"lcgDokument_Korygowany", "Dokument korygowany", "lcgSzczegoly", V},
    {"lcgOpakowania", "Opakowania", "lcgSzczegoly", V},
    {"lcgTermin_Realizacji", "Termin Realizacji", "lcgSzczegoly", V},
    {"lcgTransport", "Transport", "lcgSzczegoly", V},
    {"lcgKontrahent1", "Kontrahent", "lcgKontrahenci", V},
    {"lcgKontrahent2", "Odbiorca", "lcgKontrahenci", V},
    {"lcgDostawa", "Dostawa", "lcgKontrahenci", V},
};
// clang-format on

// Hidden and collapsed when the form opens; the groups that fold to their caption.
constexpr const char *kUkryte[] = {"lciRezerwacja", "lcgCeny_Zakupu", "lciKnt2", "lciKnt2_Wybor", "lciKalendarz"};
// Names here and in kZwiniete are looked up with at() among the built groups, so a layout item's
// name or a misspelt one throws when the form is constructed.
constexpr const char *kZwijane[] = {
    "lcgDokument_Obcy", "lcgKontrahent",        "lcgCennik",    "lcgWaluta",
    "lcgKurs",          "lcgPlatnosc",          "lcgMagazyn",   "lcgDokument_Korygowany",
    "lcgOpakowania",    "lcgTermin_Realizacji", "lcgTransport", "lcgKontrahent2"};
// A subset of kZwijane, so that a group folded at the start can also be unfolded by the user. The
// folding lasts until Pokaz shows the group, which expands it.
constexpr const char *kZwiniete[] = {"lcgDokument_Obcy", "lcgCennik",     "lcgWaluta",
                                     "lcgPlatnosc",      "lcgMagazyn",    "lcgDokument_Korygowany",
                                     "lcgOpakowania",    "lcgKontrahent2"};

// Returns the editor as a bare QWidget. PrzypiszKontrolki later casts it back with static_cast on
// the strength of the same kind, without a run-time check, so the widget class made here must
// match the cast made there.
QWidget *utworz(Typ rodzaj, const QString &nazwa)
{
    switch (rodzaj) {
    case Typ::Etykieta: return Edytor<w::LabelEdit>(nazwa, w::EditKind::Label);
    case Typ::Data: return Edytor<w::DateEdit>(nazwa, w::EditKind::Date);
    case Typ::Tekst: return Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
    case Typ::Wybor: return Edytor<w::ButtonEdit>(nazwa, w::EditKind::ButtonEdit, 2);
    case Typ::PrzyciskTekst: return Edytor<w::ButtonEdit>(nazwa, w::EditKind::ButtonEdit, 1);
    case Typ::Lista:
    case Typ::Wartosc: return Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox);
    case Typ::Kalkulator: return vyn::views::Kalkulator(nazwa, "cxerKursWaluty");
    case Typ::Ck: return Edytor<w::CheckBoxEdit>(nazwa, w::EditKind::CheckBox, [](w::EditProperties &) {});
    }
    // Reached only for a value that has no case above; the callers use the result without testing
    // it.
    return nullptr;
}

// The application's working date when one is set and valid, otherwise the station's clock. The two
// can differ, which is why Domyslna tells DzisAplikacji and DzisStacji apart.
QDateTime dzisAplikacjiDewEdc()
{
    return AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
}

// Default key of a look-up. With an empty stala the literal klucz is taken; otherwise stala names
// a system constant whose number AppLog::System supplies. stala is dereferenced at once, so it
// must be an empty string rather than null.
QString klucz(const Zrodlo &z)
{
    if (*z.stala == 0)
        return QLatin1String(z.klucz);
    return QString::number(AppLog::System(QLatin1String(z.stala)));
}

// Default text for a control without a look-up source. Date rows pass through here too and get
// their tekst back, but PrzypiszKontrolki ignores it for them and works out a date instead.
QString domyslna(const WiazanieDewEdc &b, const TxfrEdycja::TMapa *params)
{
    switch (b.domyslna) {
    case Domyslna::Magazyn: {
        // A warehouse handed over by the caller goes before the application's current one. An
        // empty value in params counts as none and falls through to AppData.
        if (params)
            if (auto i = params->find(QStringLiteral("FK_MGZ")); i != params->end() && !i->second.isEmpty())
                return i->second;
        return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString();
    }
    case Domyslna::KodTransakcji: return AppLog::Konfiguracja(QStringLiteral("IEW_KOD_TRANSAKCJI"));
    default: return QString::fromUtf8(b.tekst);
    }
}

}   // namespace

// Only builds and connects the controls. Binding them to columns, adding the dependent lists and
// fitting the form to the document kind happen in PrzypiszKontrolki, RamkiZalezne and
// UstawKontrolki, which rely on the widgets created here. lcgMainControls and laFk_Mgz must
// already exist when the body starts.
TfrDewEdc::TfrDewEdc(int idx, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(idx, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("PZ")),
                      IDX("MI_DEW"), owner)
{
    setObjectName(QStringLiteral("frDewEdc"));
    zbudujUklad();
    polaczPrzekazania();
    polaczZdarzenia();
}

TfrDewEdc::~TfrDewEdc() = default;

// Works in a fixed order: groups first, then the controls of the table, then the controls that
// have no row in it, and finally the opening visibility and folding, which address groups and
// items by name and so need them in place.
void TfrDewEdc::zbudujUklad()
{
    lcgTabs = new w::LayoutGroup(QStringLiteral("lcgTabs"), w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(lcgTabs, 3);
    // Seeded with the tab group because the top rows of kGrupyDewEdc name it as their parent,
    // although it has no row of its own.
    std::map<QString, w::LayoutGroup *> grupy{{QStringLiteral("lcgTabs"), lcgTabs}};
    for (const GrupaUkladu &g : kGrupyDewEdc) {
        auto *grupa = new w::LayoutGroup(QLatin1String(g.nazwa), g.kierunek);
        grupa->setCaption(QString::fromUtf8(g.tytul));
        grupy.at(QLatin1String(g.rodzic))->addItem(grupa);
        grupy[QLatin1String(g.nazwa)] = grupa;
    }
    // This label exists already. Entering it beforehand makes the loop below skip its row instead
    // of creating a second widget, while PrzypiszKontrolki still finds it by name and binds FK_MGZ
    // to it.
    m_kontrolki[QStringLiteral("laFk_Mgz")] = laFk_Mgz;
    for (const WiazanieDewEdc &b : kWiazaniaDewEdc) {
        const QString nazwa = QLatin1String(b.nazwa);
        if (m_kontrolki.count(nazwa))
            continue;
        QWidget *k = utworz(b.rodzaj, nazwa);
        m_kontrolki[nazwa] = k;
        // A control outside the layout, such as laKsj_Id, becomes a hidden child of the frame: it
        // still carries its column's value, but without a parent it would belong to nobody.
        if (!b.grupa) {
            k->setParent(this);
            k->setVisible(false);
            continue;
        }
        // For example, edFk_Szp has an empty element, so its item is named Fk_Szp, while edFk_Knt2
        // gives Knt2. The explicit names matter to other code: kUkryte and ustawPodmioty address
        // the latter as lciKnt2.
        const QString element = *b.element ? QLatin1String(b.element) : nazwa.mid(2);
        Pozycja(grupy.at(QLatin1String(b.grupa)), element, QString::fromUtf8(b.etykieta), k);
    }
    // Created without a caption; ustawPodmioty writes the second subject's name on it once the
    // document kind is known.
    ckKnt2 = Edytor<w::CheckBoxEdit>(QStringLiteral("ckKnt2"), w::EditKind::CheckBox, [](w::EditProperties &) {});
    Pozycja(grupy.at(QStringLiteral("lcgKontrahent")), QStringLiteral("Knt2_Wybor"), QString(), ckKnt2)
        ->setCaptionVisible(false);
    ckWaluta = Edytor<w::CheckBoxEdit>(QStringLiteral("ckWaluta"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Waluta obca");
    });
    Pozycja(grupy.at(QStringLiteral("lcgWaluta")), QStringLiteral("Waluta_Obca"), QString(), ckWaluta)
        ->setCaptionVisible(false);
    // Not a row of kWiazaniaDewEdc, so no column is tied to this list. The FK_WLT column belongs
    // to edFk_Wlt in the same group, and PrzypiszKontrolki gives this one its own wrapper,
    // m_waluta.
    auto *waluta = utworz(Typ::Lista, QStringLiteral("cbFk_Wlt"));
    m_kontrolki[QStringLiteral("cbFk_Wlt")] = waluta;
    Pozycja(grupy.at(QStringLiteral("lcgWaluta")), QStringLiteral("Fk_Wlt_Lista"), QStringLiteral("Waluta"), waluta);
    auto *tydzien = qobject_cast<QComboBox *>(
        static_cast<w::ComboBoxEdit *>(m_kontrolki.at(QStringLiteral("cbTydzien_Produkcyjny")))->inputWidget());
    // Week numbers run to 53 because some years have 53 weeks in ISO numbering. The entry's text
    // is the value, as the control is bound without a look-up.
    for (int i = 1; i <= 53; ++i)
        tydzien->addItem(QString::number(i));
    btKalendarz = new QPushButton(QStringLiteral("Pokaż kalendarz zleceń produkcyjnych"));
    btKalendarz->setObjectName(QStringLiteral("btKalendarz"));
    Pozycja(grupy.at(QStringLiteral("lcgTermin_Realizacji")), QStringLiteral("Kalendarz"), QString(), btKalendarz)
        ->setCaptionVisible(false);
    // Read-only and outside the binding table: it displays the corrected document's date of issue
    // and is not tied to a column of this record.
    edDew_Korygowany_Data_Wystawienia =
        Edytor<w::TextEdit>(QStringLiteral("edDew_Korygowany_Data_Wystawienia"), w::EditKind::Text,
                            [](w::EditProperties &e) { e.readOnly = true; });
    Pozycja(grupy.at(QStringLiteral("lcgDokument_Korygowany")), QStringLiteral("Dew_Korygowany_Data_Wystawienia"),
            QStringLiteral("Data wystawienia"), edDew_Korygowany_Data_Wystawienia);
    zbudujAlert(grupy.at(QStringLiteral("lcgAlert")));
    zbudujRozrachunki(grupy.at(QStringLiteral("lcgRozrachunki")));
    // An item with no control in it. It keeps a place on the tab under the name lciRozrachunki, by
    // which RamkiZalezne finds it and registers the list of settlements there.
    Pozycja(grupy.at(QStringLiteral("lcgRozrachunki")), QStringLiteral("Rozrachunki"), QString(), nullptr)
        ->setCaptionVisible(false);
    meUwagi2 = Edytor<w::MemoEdit>(QStringLiteral("meUwagi2"), w::EditKind::Memo);
    Pozycja(grupy.at(QStringLiteral("lcgUwagi")), QStringLiteral("Uwagi2"), QString(), meUwagi2)
        ->setCaptionVisible(false);
    // kUkryte mixes groups and single items, hence the look-up by name from the frame instead of
    // through grupy, which holds groups alone.
    for (const char *n : kUkryte)
        w::LayoutGroup::setItemVisible(this, QLatin1String(n), false);
    for (const char *n : kZwijane)
        grupy.at(QLatin1String(n))->setCollapsible(true);
    for (const char *n : kZwiniete)
        grupy.at(QLatin1String(n))->setExpanded(false);
}

// Fills the settlements tab with one horizontal row for each entry of kKwoty, the amount followed
// by its currency label, then two status texts and the rate description. All the editors are
// read-only and are entered in m_kontrolki, where they can be reached by name.
void TfrDewEdc::zbudujRozrachunki(w::LayoutGroup *zakladka)
{
    // Makes a label that starts as PLN and registers it by name. The name must outlive nothing
    // beyond the call, since it is copied into strings.
    const auto etykieta = [this](const char *nazwa) {
        auto *l = new QLabel(QStringLiteral("PLN"));
        l->setObjectName(QLatin1String(nazwa));
        m_kontrolki[QLatin1String(nazwa)] = l;
        return l;
    };
    for (const Kwota &k : kKwoty) {
        auto *wiersz =
            new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(k.pole + 2), w::LayoutGroup::Horizontal);
        zakladka->addItem(wiersz);
        auto *pole = Edytor<w::CalcEdit>(QLatin1String(k.pole), w::EditKind::Calc,
                                         [](w::EditProperties &e) { e.readOnly = true; });
        m_kontrolki[QLatin1String(k.pole)] = pole;
        Pozycja(wiersz, QLatin1String(k.pole + 2), QString::fromUtf8(k.tytul), pole);
        Pozycja(wiersz, QLatin1String(k.waluta + 3), QString(), etykieta(k.waluta))->setCaptionVisible(false);
    }
    for (const char *n : {"meZaleglosci", "meNaleznosci_Po_Terminie_Status"}) {
        auto *tekst =
            Edytor<w::TextEdit>(QLatin1String(n), w::EditKind::Text, [](w::EditProperties &e) { e.readOnly = true; });
        m_kontrolki[QLatin1String(n)] = tekst;
        // meZaleglosci becomes the item Zaleglosci in the same way, by skipping two characters.
        Pozycja(zakladka, QLatin1String(n + 2), QString(), tekst)->setCaptionVisible(false);
    }
    QLabel *opis = etykieta("lclKurs_Opis");
    // The helper starts each label with PLN, which fits the amounts but not a description, so the
    // text is removed until there is something to describe.
    opis->clear();
    Pozycja(zakladka, QStringLiteral("Kurs_Opis"), QString(), opis)->setCaptionVisible(false);
}

// The out-of-date rate warning: an image, the bold text and the two rate buttons.
void TfrDewEdc::zbudujAlert(w::LayoutGroup *alert)
{
    auto *obraz = new QLabel;
    obraz->setObjectName(QStringLiteral("imAlert"));
    obraz->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    Pozycja(alert, QStringLiteral("Alert_Obraz"), QString(), obraz)->setCaptionVisible(false);
    auto *napis = new QLabel(QStringLiteral("Nieaktualny kurs waluty"));
    napis->setObjectName(QStringLiteral("laAlert"));
    // Taken from the label's own font and changed, so the family and size of the current style are
    // kept and only the weight differs.
    QFont pogrubiona = napis->font();
    pogrubiona.setBold(true);
    napis->setFont(pogrubiona);
    Pozycja(alert, QStringLiteral("Alert_Napis"), QString(), napis)->setCaptionVisible(false);
    btKurs = new QPushButton(QStringLiteral("Wprowadź kurs"));
    btKurs->setObjectName(QStringLiteral("btKurs"));
    Pozycja(alert, QStringLiteral("Kurs_Wprowadz"), QString(), btKurs)->setCaptionVisible(false);
    btPokazKursy = new QPushButton(QStringLiteral("Pokaż kursy"));
    btPokazKursy->setObjectName(QStringLiteral("btPokazKursy"));
    Pozycja(alert, QStringLiteral("Kurs_Pokaz"), QString(), btPokazKursy)->setCaptionVisible(false);
    alert->setVisible(false);   // shown by the rate check only
}

// Ties each column to its control and default value, then registers the whole set. The order
// matters: wrappers are created first, the look-ups get their views next, change notification is
// switched on after that, and registration comes last.
void TfrDewEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    PrzypiszKontrolkiWspolne(m);
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    for (const WiazanieDewEdc &b : kWiazaniaDewEdc) {
        const QString nazwa = QLatin1String(b.nazwa);
        QWidget *k = m_kontrolki.at(nazwa);
        // A look-up source takes precedence over the row's own default. For such a control
        // domyslna and tekst in the table have no effect.
        const Zrodlo *z = zrodlo(b.nazwa);
        const QString d = z ? klucz(*z) : domyslna(b, Params);
        TvynDbControl2 *c = nullptr;
        switch (b.rodzaj) {
        case Typ::Etykieta: c = new TvynDbControl2(static_cast<w::LabelEdit *>(k), d); break;
        case Typ::Data: {
            // DzisStacji has no branch of its own and lands on the station's clock together with
            // Za60Dni.
            QDateTime kiedy =
                b.domyslna == Domyslna::DzisAplikacji ? dzisAplikacjiDewEdc() : QDateTime::currentDateTime();
            // Counted from the station's clock, not from the application's date, because the
            // expression above chose the clock for this kind of default.
            if (b.domyslna == Domyslna::Za60Dni)
                kiedy = kiedy.addDays(60);
            c = new TvynDbControl2(static_cast<w::DateEdit *>(k), pusta, kiedy);
            break;
        }
        case Typ::Tekst: c = new TvynDbControl2(static_cast<w::TextEdit *>(k), d, 0); break;
        case Typ::PrzyciskTekst: c = new TvynDbControl2(static_cast<w::ButtonEdit *>(k), d); break;
        case Typ::Kalkulator: c = new TvynDbControl2(static_cast<w::CalcEdit *>(k), d, 0); break;
        case Typ::Wartosc: c = new TvynDbControl2(static_cast<w::ComboBoxEdit *>(k), d, true); break;
        case Typ::Ck:
            // The box starts checked only if the default text equals AppLog::kJeden; an empty or
            // different text leaves it unchecked.
            c = new TvynDbControl2(static_cast<w::CheckBoxEdit *>(k), TAppInterface::CheckBoxStd, d == AppLog::kJeden);
            break;
        // The same object goes both into m_wybory, for access by control name, and into the link
        // map, for its column. The typed pointer is stored before it is reduced to its base class.
        case Typ::Wybor: {
            auto *wybor = new TvynEditId2(static_cast<w::ButtonEdit *>(k), d);
            m_wybory[nazwa] = wybor;
            c = wybor;
            break;
        }
        case Typ::Lista: {
            auto *lista = new TvynComboBoxId2(static_cast<w::ComboBoxEdit *>(k), d, false);
            m_listy[nazwa] = lista;
            c = lista;
            break;
        }
        }
        // Written with operator[], so a row of this table replaces a link that
        // PrzypiszKontrolkiWspolne entered earlier under the same column.
        m[QLatin1String(b.kolumna)] = {c, QString::fromUtf8(b.opis), b.dlugosc, b.edycja};
    }
    // This wrapper is missing from the link map because it has no column, so the frame itself owns
    // it through the unique_ptr. m_listy gets a borrowed pointer and must not outlive or delete
    // it.
    m_waluta = std::make_unique<TvynComboBoxId2>(
        static_cast<w::ComboBoxEdit *>(m_kontrolki.at(QStringLiteral("cbFk_Wlt"))), kZeroDewEdc, false);
    m_listy[QStringLiteral("cbFk_Wlt")] = m_waluta.get();
    // Done while changes made in code are still silent, so giving the look-ups their views does
    // not set off the change handlers before the form is ready.
    ustawZrodla();
    // From here on a value set in code runs the control's change handlers, as a user's edit does.
    for (auto &[kolumna, link] : m)
        link.dbControl->SetNotifyCodeChanges(true);
    // The loop above covers bound columns only, and this list is not among them, so it needs its
    // own call.
    m_waluta->SetNotifyCodeChanges(true);
    // The map is a local variable and is handed over complete; a link added after this call would
    // not be part of what was registered here.
    RejestrujKontrolki(&m);
}

// The warehouse the document stands in, used to leave it out of the list of target warehouses.
// Passed values come first, then the saved header when a record is edited, then the application's
// current warehouse.
QString TfrDewEdc::magazynZrodlowy() const
{
    // Unlike domyslna(), this accepts an empty value: if FK_MGZ is present in the map, its content
    // is returned whatever it is.
    if (Wartosci)
        if (auto i = Wartosci->find(QStringLiteral("FK_MGZ")); i != Wartosci->end())
            return i->second;
    // An edited record does not fall back to the current warehouse, which may differ from the
    // document's own. If the header cannot be read, the result is empty.
    if (TrybEdycji) {
        QString mgz;
        if (Naglowki)
            Naglowki->SelectFieldPk(mgz, QStringLiteral("FK_MGZ"), IdRekordu);
        return mgz;
    }
    return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString();
}

// Condition for the price lists offered. With the UPR_SPR_WDK right, CENY_SPRZEDAZY equal to 2
// asks for BRUTTO one, and another value sets no BRUTTO condition. Without the right BRUTTO must
// be -1, whatever the kind says. NIEAKTYWNY is required to be zero in all these cases.
QString TfrDewEdc::filtrCennikow() const
{
    const QString s = AppLog::vynValue(&Rodzaj, QStringLiteral("CENY_SPRZEDAZY"));
    const bool prawo = LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WDK"), QString());
    TvynRecord warunki;
    if (prawo && s == u"2")
        warunki[QStringLiteral("BRUTTO")] = AppLog::kJeden;
    if (!prawo)
        warunki[QStringLiteral("BRUTTO")] = QStringLiteral("-1");
    warunki[QStringLiteral("NIEAKTYWNY")] = kZeroDewEdc;
    // With no view there is nothing to build the condition from, and the empty string returned
    // means the list is not narrowed.
    TvynView *cenniki = AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr;
    return cenniki ? cenniki->MakeWhere(&warunki, QString()) : QString();
}

namespace {

// The views of the look-ups that the database does not hold yet.
QStringList brakujaceWidoki()
{
    // Gathers the names of all views first so that the database is asked once for the whole set,
    // not once for each look-up. Names are put in upper case because the comparison below is
    // case-sensitive.
    QStringList widoki;
    for (const Zrodlo &z : kZrodla)
        if (const TvynView *w = z.widok && AppIF ? AppIF->Views.Val(z.identyfikator) : nullptr)
            widoki << w->getName().toUpper();
    const QStringList sa = IstniejaceWidoki(widoki);
    QStringList brak;
    for (const QString &w : widoki)
        if (!sa.contains(w))
            brak << w;
    return brak;
}

}   // namespace

// Gives each look-up its view or table, its column, its condition and its order. It finds the
// wrappers by control name, so PrzypiszKontrolki must have created them before calling it.
void TfrDewEdc::ustawZrodla()
{
    // Text of the price list's extra first entry. For example, -1 gives NIE DOTYCZY even without
    // the right, zero gives SPECYFIKACJA ILOŚCIOWA, and 2 gives the same text without the right
    // but an empty one with it.
    const QString s = AppLog::vynValue(&Rodzaj, QStringLiteral("CENY_SPRZEDAZY"));
    QString pierwsza;
    if (s == u"-1")
        pierwsza = QStringLiteral("NIE DOTYCZY");
    else if (s == kZeroDewEdc || !LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WDK"), QString()))
        pierwsza = QStringLiteral("SPECYFIKACJA ILOŚCIOWA");
    if (TvynComboBoxId2 *cennik = Lista(QStringLiteral("cbFk_Cnn_")))
        cennik->SetProperty(QStringLiteral("FIRST_POSITION"), pierwsza);
    const QStringList brakujace = brakujaceWidoki();
    for (const Zrodlo &z : kZrodla) {
        if (!AppIF)
            break;
        // One identifier serves both registries: the view and its underlying table are filed under
        // the same number, which lets the fallback below switch to the table without another key.
        const int n = z.identyfikator;
        TvynView *widok =
            z.widok ? static_cast<TvynView *>(AppIF->Views.Val(n)) : static_cast<TvynView *>(AppIF->Tables.Val(n));
        // A view a later part of the schema creates: the picker shows the rows of its table meanwhile.
        if (widok && z.widok && brakujace.contains(widok->getName(), Qt::CaseInsensitive)) {
            if (IF && IF->Log)
                IF->Log->Warning(QStringLiteral("[TfrDewEdc] brak widoku %1 w bazie - %2 wybiera z tabeli")
                                     .arg(widok->getName(), QLatin1String(z.nazwa)));
            widok = AppIF->Tables.Val(n);
        }
        // Covers an identifier that is not registered as well as a fallback for which there is no
        // table. The control then keeps its wrapper but gets no rows to choose from.
        if (!widok)
            continue;
        QString warunek;
        if (z.filtr == Filtr::Cenniki) {
            warunek = filtrCennikow();
        } else if (z.filtr == Filtr::Magazyny) {
            // Leaves the source warehouse out of the choice, so goods cannot be directed to the
            // warehouse they come from. The condition is built by whichever view or table was
            // settled on above.
            TvynConditions inne;
            inne.emplace(QStringLiteral("ID"),
                         TvynDbWhereConditions(vynSqlGlobal::woNotEqual, magazynZrodlowy(), QString(), false, false));
            warunek = widok->MakeWhere(&inne, QString());
        }
        // The control's wrapper decides the call: a drop-down list receives the condition and the
        // order, whereas a picker with a button is given an empty condition, so a filter set for
        // it in kZrodla would not be applied.
        const QString nazwa = QLatin1String(z.nazwa);
        if (TvynComboBoxId2 *lista = Lista(nazwa))
            lista->SetView(widok, QLatin1String(z.pole), warunek, QLatin1String(z.kolejnosc));
        else if (TvynEditId2 *wybor = Wybor(nazwa))
            wybor->SetView(widok, QLatin1String(z.pole), QString());
    }
}

void TfrDewEdc::RamkiZalezne()
{
    // Must exist before pozycjePodgladu runs, because that method registers its list here.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabs);
    if (parametrWlaczony(QStringLiteral("_@PODGLAD")))
        pozycjePodgladu();
    // The right concerns the settlements alone, so it is checked after the preview's lines have
    // been added.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_FNN_RZR"), QString()))
        return;
    const int rozrachunki = IDX("MI_RZR");
    // The empty item that zbudujUklad left on the settlements tab. ListFrames.Exs is asked first
    // because the entry fetched below is called straight away as a function.
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciRozrachunki"));
    if (!element || !AppIF || !AppIF->ListFrames.Exs(rozrachunki))
        return;
    const TvynEditId2 *kontrahent = Wybor(QStringLiteral("edFk_Knt"));
    // The contractor's identifier is read at this moment, with 0 when there is no picker. The list
    // is marked as not editable, so settlements are only viewed from here.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(kontrahent ? kontrahent->GetId() : 0)},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · SZCZEGÓŁY · ")},
                    {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
                    {QStringLiteral("_@MASTER_MI"), QString::number(IDX("MI_DEW"))}};
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(
            AppIF->ListFrames.Val(rozrachunki)(rozrachunki, rozrachunki, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

// GRUPA decides before KIERUNEK: group 3 gives MI_DPZZO in either direction, otherwise direction 1
// gives MI_DPZDS, and what remains, including an empty direction, gives MI_DPZSP.
void TfrDewEdc::pozycjePodgladu()
{
    // The lines as the orders', the receipts' or the sales documents' lists show them, by the kind's
    // group and direction.
    const int pozycje = rodzaj(QStringLiteral("GRUPA")) == QLatin1String("3") ? IDX("MI_DPZZO")
        : rodzaj(QStringLiteral("KIERUNEK")) == QLatin1String("1")            ? IDX("MI_DPZDS")
                                                                              : IDX("MI_DPZSP");
    if (!AppIF || !AppIF->ListFrames.Exs(pozycje))
        return;
    auto *element = new w::LayoutItem(QStringLiteral("lciPozycje"), QStringLiteral("Pozycje"));
    lcgTabs->addItem(element);
    // The list is narrowed to the lines whose FK_DEW equals this record's key, and editing is
    // switched off in it.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden}};
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->ListFrames.Val(pozycje)(-1, pozycje, &params, this));
    if (!lista)
        return;
    Zakladki->Rejestruj(lista, element);
    lista->Refresh(-1);
}

// Accepts the name of a group or of a single item. Showing a group also unfolds it, so one that
// zbudujUklad folded, such as lcgCennik, opens expanded when the document kind uses it. Hiding
// leaves the folding as it was.
void TfrDewEdc::Pokaz(const QString &nazwa, bool widoczny)
{
    w::LayoutGroup::setItemVisible(this, nazwa, widoczny);
    if (auto *grupa = findChild<w::LayoutGroup *>(nazwa); grupa && widoczny)
        grupa->setExpanded(true);
}

// Tries a group first and an item second, so if both had the same name the group would win. An
// unknown name changes nothing.
void TfrDewEdc::Tytul(const QString &nazwa, const QString &tytul)
{
    if (auto *g = findChild<w::LayoutGroup *>(nazwa))
        g->setCaption(tytul);
    else if (auto *i = findChild<w::LayoutItem *>(nazwa))
        i->setCaption(tytul);
}

void TfrDewEdc::Wlacz(const QString &nazwa, bool wlaczony)
{
    if (QWidget *e = Element(nazwa))
        e->setEnabled(wlaczony);
}

// Reads one column of the saved header. A new record has no header yet, so the answer is empty and
// no query is made.
QString TfrDewEdc::Naglowek(const QString &kolumna) const
{
    QString v;
    if (Naglowki && !Nowy)
        Naglowki->SelectFieldPk(v, kolumna, IdRekordu);
    return v;
}

// Arranges the contractor, recipient and delivery groups by the document's two subjects. d1 and d2
// are subject codes, n1 and n2 their names, and r tells whether the two change places. With
// blokada the contractors' data are shown but cannot be changed.
void TfrDewEdc::ustawPodmioty(bool blokada)
{
    TMapa grupa;
    if (TvynTable *grupy = AppIF ? AppIF->Tables.Val(IDX("MI_DGR")) : nullptr)
        grupy->SelectRecordPk(&grupa, rodzaj(QStringLiteral("FK_DKM_DGR")), true);
    const auto z = [](const TMapa &m, const char *k) { return AppLog::vynValue(&m, QLatin1String(k)); };
    // An empty code and a zero one both mean that the document has no such subject.
    const auto jest = [](const QString &v) { return !v.isEmpty() && v != kZeroDewEdc; };
    // The delivery follows the group's subjects, the kind's own where its group names none.
    const auto podmiot = [&](const char *wGrupie, const char *wRodzaju) {
        const QString g = z(grupa, wGrupie);
        return jest(g) ? g : rodzaj(QLatin1String(wRodzaju));
    };
    QString d1 = podmiot("FK_DGR_DPD1", "FK_DPD"), d2 = podmiot("FK_DGR_DPD2", "FK_DPD2"), r = z(grupa, "ODWROTNIE");
    QString n1 = z(grupa, "PODMIOT_NAZWA1"), n2 = z(grupa, "PODMIOT_NAZWA2");
    // A saved document shows the names and the reversal stored in its own header, so later changes
    // to the group do not relabel it. The codes d1 and d2 still come from the group or the kind.
    if (!Nowy) {
        TMapa naglowek;
        if (Naglowki)
            Naglowki->SelectRecordPk(&naglowek, IdRekordu, true);
        r = z(naglowek, "PODMIOTY_ODWROTNIE");
        n1 = z(naglowek, "DPD_KOD");
        n2 = z(naglowek, "DPD2_KOD");
    }
    n1 = u' ' + n1 + u' ';
    n2 = u' ' + n2 + u' ';
    // Names and codes are swapped together. With codes 1 and 2 and the reversal on, the first
    // subject becomes the one with code 2, which also brings the delivery group to its side.
    if (r == AppLog::kJeden) {
        std::swap(n1, n2);
        std::swap(d1, d2);
    }
    const auto dostawa = [](const QString &d) { return d == u"2" || d == u"3"; };
    // A contractor wherever the kind or its group names the subject, as the header's trigger takes it.
    if (!jest(d1)) {
        // Without a first subject the second one is not considered at all. Hiding lcgKontrahenci
        // takes away the whole tab, including the recipient and the delivery inside it.
        Pokaz(QStringLiteral("lcgKontrahent"), false);
        Pokaz(QStringLiteral("lcgKontrahenci"), false);
        return;
    }
    Pokaz(QStringLiteral("lcgKontrahent"), true);
    Tytul(QStringLiteral("lcgKontrahent"), n1);
    Pokaz(QStringLiteral("lcgKontrahent1"), true);
    Tytul(QStringLiteral("lcgKontrahent1"), n1);
    if (blokada) {
        // Just the first button of the picker is switched off, not the whole control, so its other
        // buttons keep working.
        const auto przyciski = Kontrolka(QStringLiteral("edFk_Knt"))->findChildren<QToolButton *>();
        if (!przyciski.isEmpty())
            przyciski.front()->setEnabled(false);
        Wlacz(QStringLiteral("lcgKontrahent1"), false);
    }
    auto *dostawaGrupa = findChild<w::LayoutGroup *>(QStringLiteral("lcgDostawa"));
    // The tab was built in the order lcgKontrahent1, lcgKontrahent2, lcgDostawa. When the delivery
    // belongs to the first subject, it is moved up to index 1.
    if (dostawa(d1) && dostawaGrupa)
        if (auto *rodzic = qobject_cast<w::LayoutGroup *>(dostawaGrupa->parentWidget()))
            rodzic->moveItem(dostawaGrupa, 1);
    Pokaz(QStringLiteral("lcgDostawa"), dostawa(d1));
    // lciKnt2 and its switch need no hiding here, since kUkryte has hidden them from the start.
    if (!jest(d2)) {
        Pokaz(QStringLiteral("lcgKontrahent2"), false);
        return;
    }
    Pokaz(QStringLiteral("lciKnt2"), true);
    Pokaz(QStringLiteral("lciKnt2_Wybor"), true);   // the switch of a second contractor goes with it
    Pokaz(QStringLiteral("lcgKontrahent2"), true);
    if (auto *ck = qobject_cast<QCheckBox *>(ckKnt2->inputWidget()))
        ck->setText(n2);
    if (blokada) {
        ckKnt2->setEnabled(false);
        Wlacz(QStringLiteral("lcgKontrahent2"), false);
    }
    // Can only turn the delivery on. With codes 2 and 1 it stays visible from the earlier call,
    // while with 1 and 3 it was hidden there and is shown here.
    if (dostawa(d2))
        Pokaz(QStringLiteral("lcgDostawa"), true);
}

QString TfrDewEdc::rodzaj(const QString &kolumna) const
{
    return AppLog::vynValue(&Rodzaj, kolumna);
}

// Fits the form to the document kind held in Rodzaj: its flags decide which groups are visible,
// how they are titled and what may be edited. Initial values are proposed for new documents, so
// those saved in a record are not overwritten.
void TfrDewEdc::UstawKontrolki()
{
    const auto k = [this](const char *kolumna) { return rodzaj(QLatin1String(kolumna)); };
    const QString kod = k("KOD");
    // True for the FZA kind or when the caller asks for a final invoice; it then locks the
    // contractors and the price list.
    const bool blokada = kod == u"FZA" || AppLog::vynValue(Params, QStringLiteral("FAKTURA_FINALNA")) == AppLog::kJeden;
    const auto ck = [this](const char *nazwa, bool on) {
        static_cast<w::CheckBoxEdit *>(Kontrolka(QLatin1String(nazwa)))->setValue(on);
    };
    // Limited to new documents. On a saved one the item remains hidden, as kUkryte left it.
    if (k("REZERWACJA_CZESCIOWA") == AppLog::kJeden && Nowy) {
        Pokaz(QStringLiteral("lciRezerwacja"), true);
        ck("ckDkm_Rezerwacja_Automatyczna", k("REZERWACJA_AUTOMATYCZNA") == AppLog::kJeden);
    }
    // Shown for saved documents too, but the box is checked only on a new one, so a stored choice
    // survives. The group lies inside lcgCennik and is therefore out of sight whenever that one is
    // hidden below.
    if (k("AKTUALIZACJA_CEN_ZAKUPU") == AppLog::kJeden) {
        Pokaz(QStringLiteral("lcgCeny_Zakupu"), true);
        if (Nowy)
            ck("ckDkm_Aktualizacja_Cen_Zakupu", true);
    }
    const QString obcy = k("DOKUMENT_OBCY_STATUS");
    if (!obcy.isEmpty() && obcy != kZeroDewEdc)
        Tytul(QStringLiteral("lcgDokument_Obcy"), u' ' + k("DOKUMENT_OBCY_NAZWA") + u' ');
    Pokaz(QStringLiteral("lcgDokument_Obcy"), !obcy.isEmpty() && obcy != kZeroDewEdc);
    ustawPodmioty(blokada);
    // Only -1 means that the kind has no price list; an empty value or zero still shows the group.
    const bool cennik = k("CENY_SPRZEDAZY") != u"-1";
    Pokaz(QStringLiteral("lcgCennik"), cennik);
    if (cennik && blokada)
        Kontrolka(QStringLiteral("cbFk_Cnn_"))->setEnabled(false);
    const bool waluta = k("DOKUMENT_WALUTOWY") == AppLog::kJeden && k("KIERUNEK") == AppLog::kJeden;
    Pokaz(QStringLiteral("lcgWaluta"), waluta);
    if (waluta) {
        ckWaluta->setEnabled(!TrybEdycji);
        Kontrolka(QStringLiteral("cbFk_Wlt"))->setEnabled(!TrybEdycji);
    }
    // The rate is needed both for pricing and for a foreign currency, so either one is enough.
    // This shows the group itself; the warning lcgAlert inside it has its own visibility.
    Pokaz(QStringLiteral("lcgKurs"), cennik || waluta);
    Pokaz(QStringLiteral("lcgPlatnosc"), k("ROZRACHUNKI") == AppLog::kJeden || k("GRUPA") == u"9");
    // An empty or non-numeric direction is read as 1, so it does not pass for an issue, and the
    // target warehouse appears only for an explicit -1.
    const int kierunek = vyn::rtl::StrToIntDef(k("KIERUNEK"), 1);
    const bool magazyn = k("MAGAZYN") == AppLog::kJeden && kierunek == -1;
    Pokaz(QStringLiteral("lcgMagazyn"), magazyn);
    // Proposes the target that the current warehouse names in FK_MGZ_MM, with 0 when it names
    // none. An edited document is left alone, as its target was already chosen.
    if (magazyn && !TrybEdycji) {
        QString mm;
        if (TvynTable *magazyny = AppIF ? AppIF->Tables.Val(IDX("MI_MGZ")) : nullptr)
            magazyny->SelectFieldPk(mm, QStringLiteral("FK_MGZ_MM"), laFk_Mgz->value().toString());
        if (TvynComboBoxId2 *cel = Lista(QStringLiteral("cbFk_Mgz")))
            cel->ChangeId(vyn::rtl::StrToIntDef(mm, 0));
    }
    Pokaz(QStringLiteral("lcgDokument_Korygowany"), k("KOREKTA") == AppLog::kJeden);
    Pokaz(QStringLiteral("lcgOpakowania"), kod == u"WKA" || kod == u"PKA");
    const bool termin = k("TERMIN_REALIZACJI") == AppLog::kJeden, tydzien = k("TYDZIEN_PRODUKCYJNY") == AppLog::kJeden;
    Pokaz(QStringLiteral("lcgTermin_Realizacji"), termin || tydzien);
    // The group appears if either flag is set, and then each item follows its own flag. With only
    // TYDZIEN_PRODUKCYJNY on, the date is hidden and the week remains.
    if (termin || tydzien) {
        Tytul(QStringLiteral("lcgTermin_Realizacji"), u' ' + k("TERMIN_REALIZACJI_NAZWA") + u' ');
        Pokaz(QStringLiteral("lciTermin_Realizacji"), termin);
        Pokaz(QStringLiteral("lciTydzien_Produkcyjny"), tydzien);
        if (kod == u"ZD")
            Tytul(QStringLiteral("lciTydzien_Produkcyjny"), QStringLiteral("Tydzień dostawy "));
    }
    Pokaz(QStringLiteral("lcgTransport"), k("TRANSPORT") == AppLog::kJeden);
    ustawDrugaDate(kod, k("GRUPA"), k("KIERUNEK"));
    if (!Nowy) {
        // Starts as one, so the dates stay locked if the header table is not available. They open
        // for editing only when the header holds zero in FISKALIZACJA.
        QString fiskalizacja = AppLog::kJeden;
        if (Naglowki)
            Naglowki->SelectFieldPk(fiskalizacja, QStringLiteral("FISKALIZACJA"), IdRekordu);
        const bool daty = fiskalizacja == kZeroDewEdc;
        Kontrolka(QStringLiteral("dtData_Ewidencji"))->setEnabled(daty);
        dtData_Wystawienia->setEnabled(daty);
    }
    UstawKontrolkiWspolne();
}

// Captions and shows the second date. Group 1 with direction 1 gives the purchase date; with
// direction -1 it gives the sale date, or the advance payment's date for FZA. Group 0 gets a
// caption as well, although the item is hidden for it.
void TfrDewEdc::ustawDrugaDate(const QString &kod, const QString &grupa, const QString &kierunek)
{
    const bool przyjecie = kierunek == AppLog::kJeden, wydanie = kierunek == u"-1";
    Pokaz(QStringLiteral("lciData_Ewidencji"), grupa == AppLog::kJeden && (przyjecie || wydanie));
    QString tytul;
    if (grupa == kZeroDewEdc)
        tytul = przyjecie ? QStringLiteral("Data przyjęcia ") : QStringLiteral("Data wydania ");
    else if (grupa == AppLog::kJeden && przyjecie)
        tytul = QStringLiteral("Data zakupu ");
    else if (grupa == AppLog::kJeden && wydanie)
        tytul = kod == u"FZA" ? QStringLiteral("Data zaliczki ") : QStringLiteral("Data sprzed. ");
    // Without a match the caption from the binding table stays in place.
    if (!tytul.isEmpty())
        Tytul(QStringLiteral("lciData_Ewidencji"), tytul);
}
