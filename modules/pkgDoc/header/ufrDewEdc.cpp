// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewEdc.h"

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

namespace {

const QString kZeroDewEdc = QStringLiteral("0");
const QString kOpisDewEdc = QStringLiteral("opis...");

enum class Typ { Etykieta, Data, Tekst, Wybor, Lista, Kalkulator, Ck, PrzyciskTekst, Wartosc };
enum class Domyslna { Tekst, DzisAplikacji, DzisStacji, Za60Dni, Magazyn, KodTransakcji };

// One bound control: its column, component name, kind, default, length, whether it stays enabled
// on an edited record, the binding's caption, the group it stands in, its item name and label.
struct WiazanieDewEdc
{
    const char *kolumna;
    const char *nazwa;
    Typ rodzaj;
    Domyslna domyslna;
    const char *tekst;   // the default text of Domyslna::Tekst
    int dlugosc;
    bool edycja;
    const char *opis;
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

enum class Filtr { Brak, Cenniki, Magazyny };

// One look-up: its control, the default key (a system constant's name or a literal), the list
// source (the view or the table of the identifier), the shown field, the filter and the order.
struct Zrodlo
{
    const char *nazwa;
    const char *stala;   // a system constant giving the default key; the literal `klucz` when empty
    const char *klucz;
    bool widok;
    int identyfikator;
    const char *pole;
    Filtr filtr;
    const char *kolejnosc;
};

// clang-format off
constexpr Zrodlo kZrodla[] = {
    {"edFk_Knt", "KNT_NIEOKRESLONY", "", true, IDX("MI_KNT"), "KOD", Filtr::Brak, ""},
    {"edFk_Knt2", "KNT_NIEOKRESLONY", "", false, IDX("MI_KNT"), "KOD", Filtr::Brak, ""},
    {"edFk_Wlt", "WLT_PODSTAWOWA", "", false, IDX("MI_WLT"), "KOD", Filtr::Brak, ""},
    {"edFk_Dew_Korygowany", "", "0", false, IDX("MI_DEW"), "KOD", Filtr::Brak, ""},
    {"edFk_Dew_Adr", "", "0", false, IDX("MI_ADR"), "NAZWA", Filtr::Brak, ""},
    {"edFk_Dew_Prc", "", "0", false, IDX("MI_PRC"), "KOD", Filtr::Brak, ""},
    {"cbFk_Cnn_", "", "0", true, IDX("MI_CNN"), "KOD", Filtr::Cenniki, ""},
    {"cbFk_Wlt", "", "0", false, IDX("MI_WLT"), "KOD", Filtr::Brak, ""},
    {"cbFk_Tkr", "TKR_SYSTEMOWY", "", false, IDX("MI_TKR"), "KOD", Filtr::Brak, ""},
    {"cbFk_Szp", "", "1", false, IDX("MI_SZP"), "KOD", Filtr::Brak, "KOLEJNOSC"},
    {"cbFk_Mgz", "MGZ_GLOWNY", "", false, IDX("MI_MGZ"), "KOD", Filtr::Magazyny, ""},
    {"cbFk_Trs", "TRS_ND", "", false, IDX("MI_TRS"), "KOD", Filtr::Brak, ""},
};
// clang-format on

// The layout groups: name, caption, the group they stand in, direction.
struct GrupaUkladu
{
    const char *nazwa;
    const char *tytul;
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
constexpr const char *kZwijane[] = {
    "lcgDokument_Obcy", "lcgKontrahent",        "lcgCennik",    "lcgWaluta",
    "lcgKurs",          "lcgPlatnosc",          "lcgMagazyn",   "lcgDokument_Korygowany",
    "lcgOpakowania",    "lcgTermin_Realizacji", "lcgTransport", "lcgKontrahent2"};
constexpr const char *kZwiniete[] = {"lcgDokument_Obcy", "lcgCennik",     "lcgWaluta",
                                     "lcgPlatnosc",      "lcgMagazyn",    "lcgDokument_Korygowany",
                                     "lcgOpakowania",    "lcgKontrahent2"};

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
    return nullptr;
}

QDateTime dzisAplikacjiDewEdc()
{
    return AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
}

QString klucz(const Zrodlo &z)
{
    if (*z.stala == 0)
        return QLatin1String(z.klucz);
    return QString::number(AppLog::System(QLatin1String(z.stala)));
}

QString domyslna(const WiazanieDewEdc &b, const TxfrEdycja::TMapa *params)
{
    switch (b.domyslna) {
    case Domyslna::Magazyn: {
        if (params)
            if (auto i = params->find(QStringLiteral("FK_MGZ")); i != params->end() && !i->second.isEmpty())
                return i->second;
        return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString();
    }
    case Domyslna::KodTransakcji: return AppLog::Konfiguracja(QStringLiteral("IEW_KOD_TRANSAKCJI"));
    default: return QString::fromUtf8(b.tekst);
    }
}

const Zrodlo *zrodlo(const char *nazwa)
{
    for (const Zrodlo &z : kZrodla)
        if (qstrcmp(z.nazwa, nazwa) == 0)
            return &z;
    return nullptr;
}

}   // namespace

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

void TfrDewEdc::zbudujUklad()
{
    lcgTabs = new w::LayoutGroup(QStringLiteral("lcgTabs"), w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(lcgTabs, 3);
    std::map<QString, w::LayoutGroup *> grupy{{QStringLiteral("lcgTabs"), lcgTabs}};
    for (const GrupaUkladu &g : kGrupyDewEdc) {
        auto *grupa = new w::LayoutGroup(QLatin1String(g.nazwa), g.kierunek);
        grupa->setCaption(QString::fromUtf8(g.tytul));
        grupy.at(QLatin1String(g.rodzic))->addItem(grupa);
        grupy[QLatin1String(g.nazwa)] = grupa;
    }
    m_kontrolki[QStringLiteral("laFk_Mgz")] = laFk_Mgz;
    for (const WiazanieDewEdc &b : kWiazaniaDewEdc) {
        const QString nazwa = QLatin1String(b.nazwa);
        if (m_kontrolki.count(nazwa))
            continue;
        QWidget *k = utworz(b.rodzaj, nazwa);
        m_kontrolki[nazwa] = k;
        if (!b.grupa) {
            k->setParent(this);
            k->setVisible(false);
            continue;
        }
        const QString element = *b.element ? QLatin1String(b.element) : nazwa.mid(2);
        Pozycja(grupy.at(QLatin1String(b.grupa)), element, QString::fromUtf8(b.etykieta), k);
    }
    ckKnt2 = Edytor<w::CheckBoxEdit>(QStringLiteral("ckKnt2"), w::EditKind::CheckBox, [](w::EditProperties &) {});
    Pozycja(grupy.at(QStringLiteral("lcgKontrahent")), QStringLiteral("Knt2_Wybor"), QString(), ckKnt2)
        ->setCaptionVisible(false);
    ckWaluta = Edytor<w::CheckBoxEdit>(QStringLiteral("ckWaluta"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Waluta obca");
    });
    Pozycja(grupy.at(QStringLiteral("lcgWaluta")), QStringLiteral("Waluta_Obca"), QString(), ckWaluta)
        ->setCaptionVisible(false);
    auto *waluta = utworz(Typ::Lista, QStringLiteral("cbFk_Wlt"));
    m_kontrolki[QStringLiteral("cbFk_Wlt")] = waluta;
    Pozycja(grupy.at(QStringLiteral("lcgWaluta")), QStringLiteral("Fk_Wlt_Lista"), QStringLiteral("Waluta"), waluta);
    auto *tydzien = qobject_cast<QComboBox *>(
        static_cast<w::ComboBoxEdit *>(m_kontrolki.at(QStringLiteral("cbTydzien_Produkcyjny")))->inputWidget());
    for (int i = 1; i <= 53; ++i)
        tydzien->addItem(QString::number(i));
    btKalendarz = new QPushButton(QStringLiteral("Pokaż kalendarz zleceń produkcyjnych"));
    btKalendarz->setObjectName(QStringLiteral("btKalendarz"));
    Pozycja(grupy.at(QStringLiteral("lcgTermin_Realizacji")), QStringLiteral("Kalendarz"), QString(), btKalendarz)
        ->setCaptionVisible(false);
    edDew_Korygowany_Data_Wystawienia =
        Edytor<w::TextEdit>(QStringLiteral("edDew_Korygowany_Data_Wystawienia"), w::EditKind::Text,
                            [](w::EditProperties &e) { e.readOnly = true; });
    Pozycja(grupy.at(QStringLiteral("lcgDokument_Korygowany")), QStringLiteral("Dew_Korygowany_Data_Wystawienia"),
            QStringLiteral("Data wystawienia"), edDew_Korygowany_Data_Wystawienia);
    zbudujAlert(grupy.at(QStringLiteral("lcgAlert")));
    zbudujRozrachunki(grupy.at(QStringLiteral("lcgRozrachunki")));
    Pozycja(grupy.at(QStringLiteral("lcgRozrachunki")), QStringLiteral("Rozrachunki"), QString(), nullptr)
        ->setCaptionVisible(false);
    meUwagi2 = Edytor<w::MemoEdit>(QStringLiteral("meUwagi2"), w::EditKind::Memo);
    Pozycja(grupy.at(QStringLiteral("lcgUwagi")), QStringLiteral("Uwagi2"), QString(), meUwagi2)
        ->setCaptionVisible(false);
    for (const char *n : kUkryte)
        w::LayoutGroup::setItemVisible(this, QLatin1String(n), false);
    for (const char *n : kZwijane)
        grupy.at(QLatin1String(n))->setCollapsible(true);
    for (const char *n : kZwiniete)
        grupy.at(QLatin1String(n))->setExpanded(false);
}

namespace {

// The contractor's settlement amounts with their currency labels, and the two status texts.
struct Kwota
{
    const char *pole;
    const char *tytul;
    const char *waluta;
};

constexpr Kwota kKwoty[] = {
    {"meKnt_Max_Kredyt", "Maks. kredyt", "lclWaluta"},
    {"meNaleznosci", "Należności", "lclWaluta2"},
    {"meNaleznosci_Po_Terminie", "Należności po terminie", "lclWaluta3"},
    {"meSaldo", "Saldo", "lclWaluta4"},
};

}   // namespace

void TfrDewEdc::zbudujRozrachunki(w::LayoutGroup *zakladka)
{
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
        Pozycja(zakladka, QLatin1String(n + 2), QString(), tekst)->setCaptionVisible(false);
    }
    QLabel *opis = etykieta("lclKurs_Opis");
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

void TfrDewEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    PrzypiszKontrolkiWspolne(m);
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    for (const WiazanieDewEdc &b : kWiazaniaDewEdc) {
        const QString nazwa = QLatin1String(b.nazwa);
        QWidget *k = m_kontrolki.at(nazwa);
        const Zrodlo *z = zrodlo(b.nazwa);
        const QString d = z ? klucz(*z) : domyslna(b, Params);
        TvynDbControl2 *c = nullptr;
        switch (b.rodzaj) {
        case Typ::Etykieta: c = new TvynDbControl2(static_cast<w::LabelEdit *>(k), d); break;
        case Typ::Data: {
            QDateTime kiedy =
                b.domyslna == Domyslna::DzisAplikacji ? dzisAplikacjiDewEdc() : QDateTime::currentDateTime();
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
            c = new TvynDbControl2(static_cast<w::CheckBoxEdit *>(k), TAppInterface::CheckBoxStd, d == AppLog::kJeden);
            break;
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
        m[QLatin1String(b.kolumna)] = {c, QString::fromUtf8(b.opis), b.dlugosc, b.edycja};
    }
    m_waluta = std::make_unique<TvynComboBoxId2>(
        static_cast<w::ComboBoxEdit *>(m_kontrolki.at(QStringLiteral("cbFk_Wlt"))), kZeroDewEdc, false);
    m_listy[QStringLiteral("cbFk_Wlt")] = m_waluta.get();
    ustawZrodla();
    // From here on a value set in code runs the control's change handlers, as a user's edit does.
    for (auto &[kolumna, link] : m)
        link.dbControl->SetNotifyCodeChanges(true);
    m_waluta->SetNotifyCodeChanges(true);
    RejestrujKontrolki(&m);
}

QString TfrDewEdc::magazynZrodlowy() const
{
    if (Wartosci)
        if (auto i = Wartosci->find(QStringLiteral("FK_MGZ")); i != Wartosci->end())
            return i->second;
    if (TrybEdycji) {
        QString mgz;
        if (Naglowki)
            Naglowki->SelectFieldPk(mgz, QStringLiteral("FK_MGZ"), IdRekordu);
        return mgz;
    }
    return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString();
}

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
    TvynView *cenniki = AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr;
    return cenniki ? cenniki->MakeWhere(&warunki, QString()) : QString();
}

namespace {

// The views of the look-ups that the database does not hold yet.
QStringList brakujaceWidoki()
{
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

void TfrDewEdc::ustawZrodla()
{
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
        if (!widok)
            continue;
        QString warunek;
        if (z.filtr == Filtr::Cenniki) {
            warunek = filtrCennikow();
        } else if (z.filtr == Filtr::Magazyny) {
            TvynConditions inne;
            inne.emplace(QStringLiteral("ID"),
                         TvynDbWhereConditions(vynSqlGlobal::woNotEqual, magazynZrodlowy(), QString(), false, false));
            warunek = widok->MakeWhere(&inne, QString());
        }
        const QString nazwa = QLatin1String(z.nazwa);
        if (TvynComboBoxId2 *lista = Lista(nazwa))
            lista->SetView(widok, QLatin1String(z.pole), warunek, QLatin1String(z.kolejnosc));
        else if (TvynEditId2 *wybor = Wybor(nazwa))
            wybor->SetView(widok, QLatin1String(z.pole), QString());
    }
}

void TfrDewEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgTabs);
    if (parametrWlaczony(QStringLiteral("_@PODGLAD")))
        pozycjePodgladu();
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_FNN_RZR"), QString()))
        return;
    const int rozrachunki = IDX("MI_RZR");
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciRozrachunki"));
    if (!element || !AppIF || !AppIF->ListFrames.Exs(rozrachunki))
        return;
    const TvynEditId2 *kontrahent = Wybor(QStringLiteral("edFk_Knt"));
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(kontrahent ? kontrahent->GetId() : 0)},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · SZCZEGÓŁY · ")},
                    {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
                    {QStringLiteral("_@MASTER_MI"), QString::number(IDX("MI_DEW"))}};
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(
            AppIF->ListFrames.Val(rozrachunki)(rozrachunki, rozrachunki, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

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
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden}};
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->ListFrames.Val(pozycje)(-1, pozycje, &params, this));
    if (!lista)
        return;
    Zakladki->Rejestruj(lista, element);
    lista->Refresh(-1);
}

void TfrDewEdc::Pokaz(const QString &nazwa, bool widoczny)
{
    w::LayoutGroup::setItemVisible(this, nazwa, widoczny);
    if (auto *grupa = findChild<w::LayoutGroup *>(nazwa); grupa && widoczny)
        grupa->setExpanded(true);
}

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

QString TfrDewEdc::Naglowek(const QString &kolumna) const
{
    QString v;
    if (Naglowki && !Nowy)
        Naglowki->SelectFieldPk(v, kolumna, IdRekordu);
    return v;
}

void TfrDewEdc::ustawPodmioty(bool blokada)
{
    TMapa grupa;
    if (TvynTable *grupy = AppIF ? AppIF->Tables.Val(IDX("MI_DGR")) : nullptr)
        grupy->SelectRecordPk(&grupa, rodzaj(QStringLiteral("FK_DKM_DGR")), true);
    const auto z = [](const TMapa &m, const char *k) { return AppLog::vynValue(&m, QLatin1String(k)); };
    const auto jest = [](const QString &v) { return !v.isEmpty() && v != kZeroDewEdc; };
    // The delivery follows the group's subjects, the kind's own where its group names none.
    const auto podmiot = [&](const char *wGrupie, const char *wRodzaju) {
        const QString g = z(grupa, wGrupie);
        return jest(g) ? g : rodzaj(QLatin1String(wRodzaju));
    };
    QString d1 = podmiot("FK_DGR_DPD1", "FK_DPD"), d2 = podmiot("FK_DGR_DPD2", "FK_DPD2"), r = z(grupa, "ODWROTNIE");
    QString n1 = z(grupa, "PODMIOT_NAZWA1"), n2 = z(grupa, "PODMIOT_NAZWA2");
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
    if (r == AppLog::kJeden) {
        std::swap(n1, n2);
        std::swap(d1, d2);
    }
    const auto dostawa = [](const QString &d) { return d == u"2" || d == u"3"; };
    // A contractor wherever the kind or its group names the subject, as the header's trigger takes it.
    if (!jest(d1)) {
        Pokaz(QStringLiteral("lcgKontrahent"), false);
        Pokaz(QStringLiteral("lcgKontrahenci"), false);
        return;
    }
    Pokaz(QStringLiteral("lcgKontrahent"), true);
    Tytul(QStringLiteral("lcgKontrahent"), n1);
    Pokaz(QStringLiteral("lcgKontrahent1"), true);
    Tytul(QStringLiteral("lcgKontrahent1"), n1);
    if (blokada) {
        const auto przyciski = Kontrolka(QStringLiteral("edFk_Knt"))->findChildren<QToolButton *>();
        if (!przyciski.isEmpty())
            przyciski.front()->setEnabled(false);
        Wlacz(QStringLiteral("lcgKontrahent1"), false);
    }
    auto *dostawaGrupa = findChild<w::LayoutGroup *>(QStringLiteral("lcgDostawa"));
    if (dostawa(d1) && dostawaGrupa)
        if (auto *rodzic = qobject_cast<w::LayoutGroup *>(dostawaGrupa->parentWidget()))
            rodzic->moveItem(dostawaGrupa, 1);
    Pokaz(QStringLiteral("lcgDostawa"), dostawa(d1));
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
    if (dostawa(d2))
        Pokaz(QStringLiteral("lcgDostawa"), true);
}

QString TfrDewEdc::rodzaj(const QString &kolumna) const
{
    return AppLog::vynValue(&Rodzaj, kolumna);
}

void TfrDewEdc::UstawKontrolki()
{
    const auto k = [this](const char *kolumna) { return rodzaj(QLatin1String(kolumna)); };
    const QString kod = k("KOD");
    const bool blokada = kod == u"FZA" || AppLog::vynValue(Params, QStringLiteral("FAKTURA_FINALNA")) == AppLog::kJeden;
    const auto ck = [this](const char *nazwa, bool on) {
        static_cast<w::CheckBoxEdit *>(Kontrolka(QLatin1String(nazwa)))->setValue(on);
    };
    if (k("REZERWACJA_CZESCIOWA") == AppLog::kJeden && Nowy) {
        Pokaz(QStringLiteral("lciRezerwacja"), true);
        ck("ckDkm_Rezerwacja_Automatyczna", k("REZERWACJA_AUTOMATYCZNA") == AppLog::kJeden);
    }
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
    Pokaz(QStringLiteral("lcgKurs"), cennik || waluta);
    Pokaz(QStringLiteral("lcgPlatnosc"), k("ROZRACHUNKI") == AppLog::kJeden || k("GRUPA") == u"9");
    const int kierunek = vyn::rtl::StrToIntDef(k("KIERUNEK"), 1);
    const bool magazyn = k("MAGAZYN") == AppLog::kJeden && kierunek == -1;
    Pokaz(QStringLiteral("lcgMagazyn"), magazyn);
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
        QString fiskalizacja = AppLog::kJeden;
        if (Naglowki)
            Naglowki->SelectFieldPk(fiskalizacja, QStringLiteral("FISKALIZACJA"), IdRekordu);
        const bool daty = fiskalizacja == kZeroDewEdc;
        Kontrolka(QStringLiteral("dtData_Ewidencji"))->setEnabled(daty);
        dtData_Wystawienia->setEnabled(daty);
    }
    UstawKontrolkiWspolne();
}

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
    if (!tytul.isEmpty())
        Tytul(QStringLiteral("lciData_Ewidencji"), tytul);
}

// ---- dependencies between controls ----

namespace {

// Contractor columns and the text fields they fill, for the first and the second contractor.
constexpr std::pair<const char *, const char *> kDaneKnt[] = {
    {"NAZWA", "edKnt_Nazwa"},       {"NAZWA2", "edKnt_Nazwa2"}, {"ADRES", "edKnt_Ulica"},
    {"KOD_POCZTOWY", "edKnt_Kodp"}, {"MIASTO", "edKnt_Miasto"}, {"NIP_KRAJ", "edKnt_Nip_Kraj"},
    {"NIP", "edKnt_Nip"},
};

constexpr QRgb kNieaktywny = qRgb(255, 136, 136);
constexpr QRgb kAktywny = qRgb(223, 220, 215);
constexpr QRgb kOstrzezenie = qRgb(153, 0, 2);

QString drugi(const char *pole)
{
    return QStringLiteral("edKnt2_") + QLatin1String(pole + 6);
}

}   // namespace

w::TextEditBase *TfrDewEdc::Tekst(const QString &nazwa) const
{
    return qobject_cast<w::TextEditBase *>(Kontrolka(nazwa));
}

QString TfrDewEdc::Kontrahent(const char *kolumna) const
{
    const TvynEditId2 *k = Wybor(QStringLiteral("edFk_Knt"));
    return k ? k->GetValue(QLatin1String(kolumna)) : QString();
}

// The handlers that only run steps: a control's change (or leaving it) runs these steps in order.
struct Przekazanie
{
    const char *kontrolka;
    bool wyjscie;               // on leaving the control rather than on its change
    std::array<int, 3> kroki;   // 0 ends the list
};

const Przekazanie kPrzekazania[] = {
    {"ckWaluta", false, {10, 12}},
    {"ckKnt2", false, {4, 2, 17}},
    {"cbFk_Cnn_", false, {6}},
    {"edFk_Wlt", false, {12}},
    {"cbFk_Wlt", false, {12, 20}},
    {"cbFk_Szp", false, {15}},
    {"ckTransakcja_Trojstronna", false, {19}},
    {"dtTermin_Realizacji", false, {18}},
    {"dtTermin_Realizacji", true, {18}},
    {"edFk_Knt2", false, {7}},
};

void TfrDewEdc::polaczPrzekazania()
{
    for (const Przekazanie &p : kPrzekazania) {
        auto *e = findChild<w::EditorWidget *>(QLatin1String(p.kontrolka));
        if (!e)
            continue;
        const auto uruchom = [this, kroki = p.kroki] {
            for (int k : kroki)
                if (k > 0)
                    ControlsDep(k);
        };
        if (p.wyjscie)
            connect(e, &w::EditorWidget::editingFinished, this, uruchom);
        else
            connect(e, &w::EditorWidget::valueChanged, this, uruchom);
    }
    if (auto *cennik = findChild<w::EditorWidget *>(QStringLiteral("cbFk_Cnn_")))
        connect(cennik, &w::EditorWidget::valueChanged, this, &TfrDewEdc::walutaZaCennikiem);
}

void TfrDewEdc::ControlsDep(int krok)
{
    using Krok = void (TfrDewEdc::*)();
    static const std::map<int, Krok> kKroki = {
        {1, &TfrDewEdc::krokDaneKontrahenta},
        {2, &TfrDewEdc::krokDrugiZaPierwszym},
        {3, &TfrDewEdc::krokPrzelacznikZDanych},
        {4, &TfrDewEdc::krokPrzelacznikDoKontrolek},
        {5, &TfrDewEdc::krokCennik},
        {6, &TfrDewEdc::krokWalutaCennika},
        {7, &TfrDewEdc::krokDaneDrugiego},
        {8, &TfrDewEdc::krokWalutaDokumentu},
        {9, &TfrDewEdc::krokWalutaObca},
        {10, &TfrDewEdc::krokListaWalut},
        {11, &TfrDewEdc::krokSposobZaplaty},
        {12, &TfrDewEdc::krokKursEdytowalny},
        {13, &TfrDewEdc::krokRozrachunki},
        {14, &TfrDewEdc::krokDataSprzedazy},
        {15, &TfrDewEdc::krokTerminZaplaty},
        {17, &TfrDewEdc::krokTrasa},
        {18, &TfrDewEdc::krokTydzien},
        {19, &TfrDewEdc::krokKodTransakcji},
        {20, &TfrDewEdc::krokKursEuro},
        {21, &TfrDewEdc::krokNieaktywny},
    };
    if (krok == 0) {
        for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 10})
            ControlsDep(k);
        return;
    }
    if (auto i = kKroki.find(krok); i != kKroki.end())
        (this->*(i->second))();
}

void TfrDewEdc::krokDaneKontrahenta()
{
    Tekst(QStringLiteral("edKnt_Kod"))->setText(Kontrahent("KOD"));
    for (const auto &[kolumna, pole] : kDaneKnt)
        Tekst(QLatin1String(pole))->setText(Kontrahent(kolumna));
    krokDrugiZaPierwszym();
}

void TfrDewEdc::krokDrugiZaPierwszym()
{
    if (ckKnt2->value().toBool())
        return;
    for (const auto &[kolumna, pole] : kDaneKnt)
        Tekst(drugi(pole))->setText(Tekst(QLatin1String(pole))->text());
}

void TfrDewEdc::krokPrzelacznikZDanych()
{
    const TvynEditId2 *k1 = Wybor(QStringLiteral("edFk_Knt")), *k2 = Wybor(QStringLiteral("edFk_Knt2"));
    ckKnt2->setValue(k1 && k2 && k1->GetId() != k2->GetId());
}

void TfrDewEdc::krokPrzelacznikDoKontrolek()
{
    const bool osobny = ckKnt2->value().toBool();
    if (!osobny)
        if (TvynEditId2 *k2 = Wybor(QStringLiteral("edFk_Knt2")))
            k2->ChangeId(Wybor(QStringLiteral("edFk_Knt"))->GetId());
    Wlacz(QStringLiteral("lcgKontrahent2"), osobny);
}

void TfrDewEdc::krokCennik()
{
    if (!Widoczny(QStringLiteral("lcgCennik")))
        return;
    bool liczba = false;
    const int cnn = Kontrahent("FK_CNN").toInt(&liczba);
    if (liczba && cnn > 0)
        Lista(QStringLiteral("cbFk_Cnn_"))->ChangeId(cnn);
}

void TfrDewEdc::krokWalutaCennika()
{
    if (!Widoczny(QStringLiteral("lcgCennik")))
        return;
    TvynEditId2 *waluta = Wybor(QStringLiteral("edFk_Wlt"));
    const QString wlt = Lista(QStringLiteral("cbFk_Cnn_"))->GetValue(QStringLiteral("FK_WLT"));
    if (vyn::rtl::StrToIntDef(wlt, 0) > 0)
        waluta->ChangeId(wlt.toInt());
    else
        waluta->SetNullId();
}

// A document whose currency may still be chosen takes the chosen price list's: a price list in euro
// makes a document in euro, not one in złoty beside the euro's rate.
void TfrDewEdc::walutaZaCennikiem()
{
    const int wlt = Widoczny(QStringLiteral("lcgCennik")) ? Wybor(QStringLiteral("edFk_Wlt"))->GetId() : 0;
    if (wlt <= 0 || !Widoczny(QStringLiteral("lcgWaluta")) || !m_waluta || !ckWaluta->isEnabled())
        return;
    ckWaluta->setValue(wlt != AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    for (int k : {10, 8, 12, 20})
        ControlsDep(k);
}

void TfrDewEdc::krokDaneDrugiego()
{
    const TvynEditId2 *k2 = Wybor(QStringLiteral("edFk_Knt2"));
    for (const auto &[kolumna, pole] : kDaneKnt)
        Tekst(drugi(pole))->setText(k2->GetValue(QLatin1String(kolumna)));
}

void TfrDewEdc::krokWalutaDokumentu()
{
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        m_waluta->ChangeId(Wybor(QStringLiteral("edFk_Wlt"))->GetId());
}

void TfrDewEdc::krokWalutaObca()
{
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        ckWaluta->setValue(m_waluta->GetId() != AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
}

void TfrDewEdc::krokListaWalut()
{
    TvynTable *waluty = AppIF ? AppIF->Tables.Val(IDX("MI_WLT")) : nullptr;
    if (!waluty || !m_waluta)
        return;
    const TvynRecord warunek{{QStringLiteral("PODSTAWOWA"), ckWaluta->value().toBool() ? kZeroDewEdc : AppLog::kJeden}};
    m_waluta->ChangeWhere(waluty->MakeWhere(&warunek, QString()));
}

void TfrDewEdc::krokSposobZaplaty()
{
    if (!Widoczny(QStringLiteral("lcgPlatnosc")) && !Widoczny(QStringLiteral("lcgCennik")))
        return;
    bool liczba = false;
    const int szp = Kontrahent("FK_SZP").toInt(&liczba);
    if (liczba && szp > 0)
        Lista(QStringLiteral("cbFk_Szp"))->ChangeId(szp);
    krokTerminZaplaty();
}

void TfrDewEdc::krokKursEdytowalny()
{
    const bool zatwierdzony = AppLog::vynValue(Params, QStringLiteral("ZATWIERDZONY"), kZeroDewEdc) == AppLog::kJeden;
    const int podstawowa = AppLog::System(QStringLiteral("WLT_PODSTAWOWA"));
    if (Widoczny(QStringLiteral("lcgCennik"))) {
        const int wlt = Wybor(QStringLiteral("edFk_Wlt"))->GetId();
        Wlacz(QStringLiteral("lcgKurs"), wlt > 0 && wlt != podstawowa && !zatwierdzony);
    } else if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta) {
        Wlacz(QStringLiteral("lcgKurs"), m_waluta->GetId() != podstawowa && !zatwierdzony);
    }
    UstawKurs(Nowy);
}

void TfrDewEdc::krokDataSprzedazy()
{
    if (rodzaj(QStringLiteral("GRUPA")) == kZeroDewEdc)
        static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtData_Ewidencji")))
            ->setValue(dtData_Wystawienia->value());
}

void TfrDewEdc::krokTerminZaplaty()
{
    bool liczba = false;
    const int dni = Lista(QStringLiteral("cbFk_Szp"))->GetValue(QStringLiteral("TERMIN_ZAPLATY")).toInt(&liczba);
    if (!liczba)
        return;
    const bool wydanie = rodzaj(QStringLiteral("KIERUNEK")) == u"-1";
    const auto *od = wydanie ? dtData_Wystawienia
                             : static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtDokument_Data_Wystawienia")));
    const QDateTime baza = od->value().toDateTime();
    if (baza.isValid())
        static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtTermin_Zaplaty")))->setValue(baza.addDays(dni));
}

void TfrDewEdc::krokTrasa()
{
    if (!Utworzony || !Widoczny(QStringLiteral("lcgTransport")))
        return;
    bool liczba = false;
    const int trs = Wybor(QStringLiteral("edFk_Knt2"))->GetValue(QStringLiteral("FK_TRS")).toInt(&liczba);
    if (liczba && trs > 0)
        Lista(QStringLiteral("cbFk_Trs"))->ChangeId(trs);
}

void TfrDewEdc::krokTydzien()
{
    auto *termin = static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtTermin_Realizacji")));
    QDateTime data = termin->value().toDateTime();
    if (!data.isValid()) {
        data = QDateTime::currentDateTime();
        termin->setValue(data);
    }
    auto *tydzien = qobject_cast<QComboBox *>(
        static_cast<w::ComboBoxEdit *>(Kontrolka(QStringLiteral("cbTydzien_Produkcyjny")))->inputWidget());
    tydzien->setCurrentIndex(data.date().weekNumber() - 1);
}

void TfrDewEdc::krokKodTransakcji()
{
    Kontrolka(QStringLiteral("cbKod_Transakcji"))
        ->setEnabled(
            !static_cast<w::CheckBoxEdit *>(Kontrolka(QStringLiteral("ckTransakcja_Trojstronna")))->value().toBool());
}

void TfrDewEdc::krokKursEuro()
{
    const int waluta = Widoczny(QStringLiteral("lcgWaluta")) && m_waluta ? m_waluta->GetId()
                                                                         : Wybor(QStringLiteral("edFk_Wlt"))->GetId();
    Pokaz(QStringLiteral("lciEuro"), waluta != AppLog::System(QStringLiteral("WLT_EURO")));
}

void TfrDewEdc::krokNieaktywny()
{
    const bool nieaktywny = Kontrahent("NIEAKTYWNY") == AppLog::kJeden;
    QWidget *pole = Kontrolka(QStringLiteral("edFk_Knt"));
    QWidget *wejscie = static_cast<w::EditorWidget *>(pole)->inputWidget();
    QPalette paleta = wejscie->palette();
    paleta.setColor(QPalette::Base, QColor(nieaktywny ? kNieaktywny : kAktywny));
    wejscie->setPalette(paleta);
    pole->setToolTip(nieaktywny ? QStringLiteral("Kontrahent nieaktywny") : QString());
}

void TfrDewEdc::BeforeShow()
{
    if (parametrWlaczony(QStringLiteral("_@PODGLAD")))
        for (int i = 0; i < lcgTabs->count(); ++i)
            if (lcgTabs->item(i)->objectName() == QLatin1String("lciPozycje"))
                lcgTabs->setItemIndex(i);   // the lines first, to be read
    meUwagi2->setValue(meUwagi->value());
    ControlsDep(3);
    const auto brak = [this](const char *klucz) { return !Wartosci || !Wartosci->count(QLatin1String(klucz)); };
    const bool nowy = IdRekordu == kZeroDewEdc;
    if (Nowy) {
        ControlsDep(1);
        if (Widoczny(QStringLiteral("lcgIntrastat")) && brak("KRAJ_WYSYLKI"))
            Tekst(QStringLiteral("edKraj_Wysylki"))->setText(Tekst(QStringLiteral("edKnt_Nip_Kraj"))->text());
        if (nowy && brak("FK_CNN_"))
            ControlsDep(5);
        if (nowy && brak("FK_SZP"))
            ControlsDep(11);
        if (Widoczny(QStringLiteral("lcgWaluta"))
            && Wybor(QStringLiteral("edFk_Wlt"))->GetValue(QStringLiteral("PODSTAWOWA")) == kZeroDewEdc)
            ckWaluta->setValue(true);
        ControlsDep(10);
        ControlsDep(18);
    }
    for (int k : {4, 8, 9, 12, 6, 19, 20, 21})
        ControlsDep(k);
    if (Nowy) {
        ControlsDep(15);
        if (nowy)
            ControlsDep(17);
    }
    const bool kalendarz =
        laFk_Dkm->value().toString() == QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZO")))
        && LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_ZPR"), QString());
    Pokaz(QStringLiteral("lciKalendarz"), kalendarz);
    if (!Nowy)
        if (const TvynEditId2 *knt = Wybor(QStringLiteral("edFk_Knt")))
            static_cast<w::ButtonEdit *>(Kontrolka(QStringLiteral("edKnt_Kod")))
                ->setValue(knt->GetValue(QStringLiteral("KOD")));
    SetFormWeightAndHeight();
}

void TfrDewEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    TMapa &m = *wartosci;
    m[QStringLiteral("UWAGI")] = meUwagi2->value().toString();
    m[QStringLiteral("EDYCJA")] = AppLog::kJeden;
    TvynEditId2 *knt2 = Wybor(QStringLiteral("edFk_Knt2"));
    m.emplace(QStringLiteral("KNT2_KOD"), knt2 ? knt2->GetValue(QStringLiteral("KOD")) : QString());
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        m[QStringLiteral("FK_WLT")] = QString::number(m_waluta->GetId());
    if (m[QStringLiteral("FK_WLT")] == kZeroDewEdc || m[QStringLiteral("FK_WLT")].isEmpty())
        m[QStringLiteral("FK_WLT")] = QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    if (!Widoczny(QStringLiteral("lcgMagazyn")))
        m.erase(QStringLiteral("FK_MGZ_DOCELOWY_"));
    const TvynComboBoxId2 *cennik = Lista(QStringLiteral("cbFk_Cnn_"));
    if (cennik && cennik->GetId() != 0) {
        if (laFk_Dkm->value().toString() == QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FZA"))))
            m.emplace(QStringLiteral("DEW_CENY_BRUTTO"), AppLog::kJeden);
    } else {
        m.erase(QStringLiteral("FK_CNN_"));
    }
    const auto krajowy = [this](const char *pole) {
        const TvynEditId2 *k = Wybor(QLatin1String(pole));
        return k && k->GetValue(QStringLiteral("KRAJ_STATUS")) == AppLog::kJeden;
    };
    m[QStringLiteral("NIP_KRAJ")] = krajowy("edFk_Knt") || krajowy("edFk_Knt2") ? QStringLiteral("PL") : QString();
    if (auto i = m.find(QStringLiteral("FK_KSJ")); i != m.end() && (i->second.isEmpty() || i->second == kZeroDewEdc))
        m.erase(i);
    // The value combos of integer columns: nothing chosen leaves the column's default.
    for (const char *k : {"TYDZIEN", "KOD_TRANSAKCJI"})
        if (auto i = m.find(QLatin1String(k)); i != m.end() && i->second.isEmpty())
            m.erase(i);
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
    for (const char *k : {"FK_DEW_ADR", "FK_DEW_PRC"})
        if (auto i = m.find(QLatin1String(k)); i != m.end() && (i->second == kZeroDewEdc || i->second.isEmpty()))
            i->second = pusta;
    if (!Widoczny(QStringLiteral("lcgTermin_Realizacji")))
        m[QStringLiteral("TERMIN_REALIZACJI")] = pusta;
}

int TfrDewEdc::Zatwierdz()
{
    // A document made from an issue document warns when its price list differs from the source's.
    const int zrodlo = vyn::rtl::StrToIntDef(AppLog::vynValue(Params, QStringLiteral("DOKUMENT_WYDANIA_FK_CNN_")), 0);
    const TvynComboBoxId2 *cennik = Lista(QStringLiteral("cbFk_Cnn_"));
    if (zrodlo > 0 && cennik && cennik->GetId() != zrodlo && AppIF
        && AppIF->Kom(
               QStringLiteral("Uwaga! Wybrano inny cennik niż na źródłowym dokumencie wydania. Czy kontynuować?"),
               vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return 0;
    if (!kursUstalony())
        return 0;
    return TfrDokumentyEdc::Zatwierdz();
}

bool TfrDewEdc::dostawaPoDrugim() const
{
    const auto *dostawa = findChild<w::LayoutGroup *>(QStringLiteral("lcgDostawa"));
    const auto *drugi = findChild<w::LayoutGroup *>(QStringLiteral("lcgKontrahent2"));
    const auto *rodzic = dostawa ? qobject_cast<const w::LayoutGroup *>(dostawa->parentWidget()) : nullptr;
    if (!rodzic || !drugi)
        return false;
    int iDostawa = -1, iDrugi = -1;
    for (int i = 0; i < rodzic->count(); ++i) {
        if (rodzic->item(i) == dostawa)
            iDostawa = i;
        if (rodzic->item(i) == drugi)
            iDrugi = i;
    }
    return iDrugi >= 0 && iDostawa > iDrugi;
}

void TfrDewEdc::edFk_Dew_AdrPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *adres = Wybor(QStringLiteral("edFk_Dew_Adr"));
    if (przycisk == 1)
        adres->SetNullId(QString());
    if (przycisk != 0)
        return;
    const bool drugiego = Widoczny(QStringLiteral("lcgKontrahent2")) && dostawaPoDrugim();
    const int wlasciciel = Wybor(drugiego ? QStringLiteral("edFk_Knt2") : QStringLiteral("edFk_Knt"))->GetId();
    if (wlasciciel <= 0 || wlasciciel == AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie wybrano kontrahenta."), vynKmn::kmnInformacja, 0);
        return;
    }
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ADRES DOSTAWY · ")},
                    {QStringLiteral("_@LOCATE"), QString::number(adres->GetId())},
                    {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                    {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ADR_KNT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(wlasciciel)},
                    {QStringLiteral("AKTYWNY"), AppLog::kJeden},
                    {QStringLiteral("DOSTAWA"), AppLog::kJeden}};
    if (const int id = vyn::views::Wybierz(IDX("MI_ADR"), params, this); id > 0)
        adres->ChangeId(id);
}

void TfrDewEdc::edFk_Dew_PrcPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *pracownik = Wybor(QStringLiteral("edFk_Dew_Prc"));
    if (przycisk == 1)
        pracownik->SetNullId(QString());
    if (przycisk != 0)
        return;
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_PRC"), params, this);
    if (id <= 0)
        return;
    QString nieaktywny;
    if (TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr)
        pracownicy->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(id));
    if (nieaktywny != AppLog::kJeden)
        pracownik->ChangeId(id);
    else if (AppIF)
        AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
}

QWidget *TfrDewEdc::Kontrolka(const QString &nazwa) const
{
    auto i = m_kontrolki.find(nazwa);
    return i == m_kontrolki.end() ? nullptr : i->second;
}

TvynEditId2 *TfrDewEdc::Wybor(const QString &nazwa) const
{
    auto i = m_wybory.find(nazwa);
    return i == m_wybory.end() ? nullptr : i->second;
}

TvynComboBoxId2 *TfrDewEdc::Lista(const QString &nazwa) const
{
    auto i = m_listy.find(nazwa);
    return i == m_listy.end() ? nullptr : i->second;
}

QWidget *TfrDewEdc::Element(const QString &nazwa) const
{
    return findChild<QWidget *>(nazwa);
}

bool TfrDewEdc::Widoczny(const QString &nazwa) const
{
    // Visible in the layout: neither it nor a group above it hidden, whichever tab is current.
    for (const QWidget *e = Element(nazwa); e && e != this; e = e->parentWidget()) {
        const QWidget *rodzic = e->parentWidget();
        if (qobject_cast<const QStackedWidget *>(rodzic)) {
            const auto *zakladki = qobject_cast<const QTabWidget *>(rodzic->parentWidget());
            if (zakladki && !zakladki->isTabVisible(zakladki->indexOf(const_cast<QWidget *>(e))))
                return false;
            continue;
        }
        if (!w::LayoutGroup::isShownInLayout(e))   // a collapsed group's items still count
            return false;
    }
    return Element(nazwa) != nullptr;
}

// ---- the exchange rate, the choices and the dates ----

namespace {

QString tekstMapy(const TAppMapa &m, const char *klucz)
{
    return AppLog::vynValue(&m, QLatin1String(klucz));
}

// Rates are stored with four decimals.
bool rowneKursy(double a, double b)
{
    return std::abs(a - b) < 0.00005;
}

// The handlers with logic of their own: on a control's change or on leaving it.
struct Zdarzenie
{
    const char *kontrolka;
    bool wyjscie;
    void (TfrDewEdc::*obsluga)();
};

// The button handlers of the pickers.
struct ObslugaPrzycisku
{
    const char *kontrolka;
    void (TfrDewEdc::*obsluga)(int);
};

}   // namespace

void TfrDewEdc::polaczZdarzenia()
{
    static const Zdarzenie kZdarzenia[] = {
        {"cbFk_Tkr", false, &TfrDewEdc::cbFk_TkrPropertiesChange},
        {"dtKwl_Z_Dnia", false, &TfrDewEdc::sprawdzKurs},
        {"meKwl_Kurs", true, &TfrDewEdc::sprawdzKurs},
        {"edKwl_Numer_Tabeli", true, &TfrDewEdc::sprawdzKurs},
        {"dtData_Wystawienia", false, &TfrDewEdc::dtData_WystawieniaPropertiesEditValueChanged},
        {"dtDokument_Data_Wystawienia", false, &TfrDewEdc::dtDokument_Data_WystawieniaPropertiesEditValueChanged},
        {"dtTermin_Zaplaty", false, &TfrDewEdc::dtTermin_ZaplatyPropertiesChange},
        {"edFk_Knt", false, &TfrDewEdc::edFk_KntPropertiesChange},
        {"edFk_Dew_Korygowany", false, &TfrDewEdc::edFk_Dew_KorygowanyPropertiesChange},
        {"cbTydzien_Produkcyjny", true, &TfrDewEdc::dtData_WystawieniaExit},
    };
    static const ObslugaPrzycisku kPrzyciski[] = {
        {"edFk_Knt", &TfrDewEdc::edFk_KntPropertiesButtonClick},
        {"edKnt_Kod", &TfrDewEdc::edFk_KntPropertiesButtonClick},
        {"edFk_Knt2", &TfrDewEdc::edFk_Knt2PropertiesButtonClick},
        {"edFk_Dew_Adr", &TfrDewEdc::edFk_Dew_AdrPropertiesButtonClick},
        {"edFk_Dew_Prc", &TfrDewEdc::edFk_Dew_PrcPropertiesButtonClick},
    };
    for (const Zdarzenie &z : kZdarzenia)
        if (auto *e = findChild<w::EditorWidget *>(QLatin1String(z.kontrolka)))
            connect(e, z.wyjscie ? &w::EditorWidget::editingFinished : &w::EditorWidget::valueChanged, this, z.obsluga);
    for (const ObslugaPrzycisku &p : kPrzyciski)
        if (auto *e = findChild<w::EditorWidget *>(QLatin1String(p.kontrolka)))
            connect(e, &w::EditorWidget::buttonClicked, this, p.obsluga);
    connect(btKurs, &QPushButton::clicked, this, &TfrDewEdc::btKursClick);
    connect(btPokazKursy, &QPushButton::clicked, this, &TfrDewEdc::btPokazKursyClick);
    connect(btKalendarz, &QPushButton::clicked, this, &TfrDewEdc::btKalendarzClick);
}

w::DateEdit *TfrDewEdc::Data(const QString &nazwa) const
{
    return nazwa == u"dtData_Wystawienia" ? dtData_Wystawienia : qobject_cast<w::DateEdit *>(Kontrolka(nazwa));
}

QString TfrDewEdc::walutaKursu() const
{
    if (Widoczny(QStringLiteral("lcgCennik")))
        return QString::number(Wybor(QStringLiteral("edFk_Wlt"))->GetId());
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        return QString::number(m_waluta->GetId());
    return QString();
}

QDate TfrDewEdc::dataDokumentu() const
{
    const bool obcy =
        rodzaj(QStringLiteral("KIERUNEK")) == AppLog::kJeden && Widoczny(QStringLiteral("lcgDokument_Obcy"));
    return Data(obcy ? QStringLiteral("dtDokument_Data_Wystawienia") : QStringLiteral("dtData_Wystawienia"))
        ->value()
        .toDate();
}

int TfrDewEdc::zapytajOKurs(int typ, const QDate &data, const QString &waluta, TMapa *wynik, bool cicho)
{
    TAppMapa params{{QStringLiteral("PI_TKR_ID"), QString::number(typ)},
                    {QStringLiteral("PI_DATA"), data.isValid() ? vyn::rtl::DateToStr(data) : QString()},
                    {QStringLiteral("PI_WLT_ID"), waluta}};
    if (cicho)
        params[QStringLiteral("_@NO_MESSAGES")] = AppLog::kJeden;
    return TLog::OperacjaObiektu(IDX("MI_KWL"), sloty::kwl::kPobierzKurs, &params, this, 0, wynik);
}

int TfrDewEdc::PobierzKurs(const QDate *data, TMapa *wynik)
{
    const TvynComboBoxId2 *typ = Lista(QStringLiteral("cbFk_Tkr"));
    return zapytajOKurs(typ ? typ->GetId() : 0, data ? *data : QDate(), walutaKursu(), wynik);
}

void TfrDewEdc::AktualizujKurs(const TMapa *kurs)
{
    if (!kurs)
        return;
    static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("meKwl_Kurs")))
        ->changeValue(vyn::rtl::StrToFloatDef(tekstMapy(*kurs, "KURS"), 0));
    QDate dzien;
    if (vyn::rtl::TryStrToDate(tekstMapy(*kurs, "DATA"), dzien))
        Data(QStringLiteral("dtKwl_Z_Dnia"))->changeValue(dzien);
    static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("edKwl_Numer_Tabeli")))
        ->changeValue(tekstMapy(*kurs, "NUMER_TABELI"));
}

void TfrDewEdc::UstawKurs(bool zastosuj)
{
    // A document only read shows the rate it was saved with and asks for none.
    if (!Utworzony || m_wKursie || !Widoczny(QStringLiteral("lcgKurs"))
        || parametrWlaczony(QStringLiteral("_@PODGLAD")))
        return;
    const QScopedValueRollback<bool> wKursie(m_wKursie, true);   // the fields set below check nothing
    // The VAT rule: the rate of the last business day before the document's day, which is the
    // latest rate quoted on or before the day before.
    const QDate data = dataDokumentu();
    const QDate dzienKursu = data.isValid() ? data.addDays(-1) : data;
    TMapa wynik;
    // A day without a rate is told by the form's own alert below, not by a message box.
    const TvynComboBoxId2 *typ = Lista(QStringLiteral("cbFk_Tkr"));
    zapytajOKurs(typ ? typ->GetId() : 0, dzienKursu, walutaKursu(), &wynik, true);
    // An answer without a rate or a date leaves the fields as they are and counts as different.
    double kurs = 0;
    QDate dzien;
    const bool odpowiedz = vyn::rtl::TryStrToFloat(tekstMapy(wynik, "PO_KURS"), kurs)
        && vyn::rtl::TryStrToDate(tekstMapy(wynik, "PO_DATA_KURSU"), dzien);
    m_bezKursu = !odpowiedz || kurs <= 0;
    const QString tabela = tekstMapy(wynik, "PO_NUMER_TABELI");
    if (zastosuj && odpowiedz) {
        const TMapa rekord{{QStringLiteral("KURS"), tekstMapy(wynik, "PO_KURS")},
                           {QStringLiteral("DATA"), tekstMapy(wynik, "PO_DATA_KURSU")},
                           {QStringLiteral("NUMER_TABELI"), tabela}};
        AktualizujKurs(&rekord);
    }
    const QDate zDnia = Data(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
    const double pole = static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("meKwl_Kurs")))->value().toDouble();
    const bool rozne = !odpowiedz || !rowneKursy(pole, kurs) || zDnia != dzien
        || Tekst(QStringLiteral("edKwl_Numer_Tabeli"))->text() != tabela;
    const bool nieaktualny = !zDnia.isValid() || !data.isValid() || zDnia >= data;
    Pokaz(QStringLiteral("lcgAlert"), (rozne || nieaktualny) && Element(QStringLiteral("lcgKurs"))->isEnabled());
    if (rozne || nieaktualny)
        SetFormWeightAndHeight();
}

void TfrDewEdc::sprawdzKurs()
{
    UstawKurs(false);
}

// A document in a foreign currency whose rate the last check found in no table for its day and that
// still holds the rate the form proposed (none typed in) is not saved at a made-up rate: the user is
// told which rate is missing. A rate typed in the field stands.
bool TfrDewEdc::kursUstalony()
{
    if (!m_bezKursu || !Widoczny(QStringLiteral("lcgKurs")) || !Element(QStringLiteral("lcgKurs"))->isEnabled())
        return true;
    const QDate data = dataDokumentu();
    const QDate dzienKursu = data.isValid() ? data.addDays(-1) : data;
    const double pole = static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("meKwl_Kurs")))->value().toDouble();
    if (pole > 0 && !rowneKursy(pole, 1))
        return true;
    QString waluta;
    if (TvynTable *waluty = AppIF ? AppIF->Tables.Val(IDX("MI_WLT")) : nullptr)
        waluty->SelectFieldPk(waluta, QStringLiteral("KOD"), walutaKursu());
    if (AppIF)
        AppIF->Kom(QStringLiteral("Brak kursu waluty %1 na dzień %2: kursu nie ustalono. Proszę wprowadzić kurs w "
                                  "FINANSE -> Waluty obce albo wpisać go w polu Kurs.")
                       .arg(waluta.trimmed(), dzienKursu.toString(QStringLiteral("dd.MM.yyyy"))),
                   vynKmn::kmnInformacja, 0);
    return false;
}

void TfrDewEdc::cbFk_TkrPropertiesChange()
{
    Data(QStringLiteral("dtKwl_Z_Dnia"))->changeValue(QDate::currentDate());
    UstawKurs(false);
}

void TfrDewEdc::btKursClick()
{
    const int kwl = IDX("MI_KWL");
    if (!AppIF || !AppIF->Edits.Exs(kwl))
        return;
    const bool waluta = Widoczny(QStringLiteral("lcgWaluta")) && m_waluta;
    TAppMapa wartosci{{QStringLiteral("FK_WLT"),
                       QString::number(waluta ? m_waluta->GetId() : Wybor(QStringLiteral("edFk_Wlt"))->GetId())},
                      {QStringLiteral("FK_TKR"), QString::number(Lista(QStringLiteral("cbFk_Tkr"))->GetId())}};
    // The rate the VAT rule asks for is the one of the day before the document.
    if (const QDate data = dataDokumentu(); data.isValid())
        wartosci[QStringLiteral("DATA")] = vyn::rtl::DateToStr(data.addDays(-1));
    TAppMapa params;
    przyjmijKurs(AppIF->Edits.Val(kwl)(kwl, false, kZeroDewEdc, &params, &wartosci, this));
}

// The stored rate of that key becomes the document's (the typed or the chosen one).
void TfrDewEdc::przyjmijKurs(int id)
{
    TvynTable *kursy = AppIF ? AppIF->Tables.Val(IDX("MI_KWL")) : nullptr;
    if (id <= 0 || !kursy)
        return;
    const TMapa rekord = vyn::views::RekordKlucza(kursy, QString::number(id));
    if (rekord.empty())
        return;
    AktualizujKurs(&rekord);
    UstawKurs(false);
}

void TfrDewEdc::btPokazKursyClick()
{
    const QString kierunek = rodzaj(QStringLiteral("KIERUNEK"));
    QString waluta = kZeroDewEdc;
    if (kierunek == AppLog::kJeden && Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        waluta = QString::number(m_waluta->GetId());
    else if (kierunek == u"-1" && Widoczny(QStringLiteral("lcgCennik")))
        waluta = QString::number(Wybor(QStringLiteral("edFk_Wlt"))->GetId());
    const QDate zDnia = Data(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
    TMapa wynik;
    const int klucz = PobierzKurs(&zDnia, &wynik);
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WLT")},
                    {QStringLiteral("_@FK_VALUE"), waluta},
                    {QStringLiteral("FK_TKR"), QString::number(Lista(QStringLiteral("cbFk_Tkr"))->GetId())},
                    {QStringLiteral("_@LOCATE"), QString::number(klucz)}};
    przyjmijKurs(vyn::views::Wybierz(IDX("MI_KWL"), params, this));
}

void TfrDewEdc::dtData_WystawieniaPropertiesEditValueChanged()
{
    if (isVisible())
        UstawKurs(false);
    ControlsDep(14);
    ControlsDep(15);
}

void TfrDewEdc::dtDokument_Data_WystawieniaPropertiesEditValueChanged()
{
    if (rodzaj(QStringLiteral("KIERUNEK")) == AppLog::kJeden && Widoczny(QStringLiteral("lcgDokument_Obcy")))
        UstawKurs(false);
    ControlsDep(15);
}

void TfrDewEdc::dtTermin_ZaplatyPropertiesChange()
{
    const bool wydanie = rodzaj(QStringLiteral("KIERUNEK")) == u"-1";
    const QDate baza =
        Data(wydanie ? QStringLiteral("dtData_Wystawienia") : QStringLiteral("dtDokument_Data_Wystawienia"))
            ->value()
            .toDate();
    const QDate termin = Data(QStringLiteral("dtTermin_Zaplaty"))->value().toDate();
    if (baza.isValid() && termin.isValid() && termin < baza)
        ControlsDep(15);
}

void TfrDewEdc::wyczyscAdres()
{
    Wybor(QStringLiteral("edFk_Dew_Adr"))->SetNullId(QString());
}

bool TfrDewEdc::wybierzKontrahenta(int przycisk, const QString &pole)
{
    if (przycisk != 0)
        return false;
    TvynEditId2 *kontrahent = Wybor(pole);
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_KNT"), params, this);
    if (id <= 0 || id == kontrahent->GetId())
        return false;
    kontrahent->ChangeId(id);   // its change handler runs
    return true;
}

void TfrDewEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    if (!wybierzKontrahenta(przycisk, QStringLiteral("edFk_Knt")))
        return;
    for (int k : {4, 1, 5, 11, 17, 21})
        ControlsDep(k);
    if (Widoczny(QStringLiteral("lcgIntrastat")))
        Tekst(QStringLiteral("edKraj_Wysylki"))->setText(Tekst(QStringLiteral("edKnt_Nip_Kraj"))->text());
    if (!(Widoczny(QStringLiteral("lcgKontrahent2")) && dostawaPoDrugim()))
        wyczyscAdres();
}

void TfrDewEdc::edFk_KntPropertiesChange()
{
    ControlsDep(13);
    const int grupa = vyn::rtl::StrToIntDef(rodzaj(QStringLiteral("GRUPA")), 3);
    const bool intrastat =
        Kontrahent("KRAJ_STATUS") == AppLog::kJeden && grupa < 2 && rodzaj(QStringLiteral("KOD")) != u"FZA";
    Pokaz(QStringLiteral("lcgIntrastat"), intrastat);
    if (intrastat)
        Tytul(QStringLiteral("lciIew_DataWywozu"),
              vyn::rtl::StrToIntDef(rodzaj(QStringLiteral("KIERUNEK")), -1) == -1 ? QStringLiteral("Data wywozu")
                                                                                  : QStringLiteral("Data przywozu"));
}

void TfrDewEdc::edFk_Knt2PropertiesButtonClick(int przycisk)
{
    if (!wybierzKontrahenta(przycisk, QStringLiteral("edFk_Knt2")))
        return;
    ControlsDep(17);
    if (dostawaPoDrugim())
        wyczyscAdres();
}

void TfrDewEdc::edFk_Dew_KorygowanyPropertiesChange()
{
    const TvynEditId2 *korygowany = Wybor(QStringLiteral("edFk_Dew_Korygowany"));
    QDate dzien;
    const QString tekst = korygowany ? korygowany->GetValue(QStringLiteral("DATA_WYSTAWIENIA")) : QString();
    edDew_Korygowany_Data_Wystawienia->setText(vyn::rtl::TryStrToDate(tekst, dzien) ? vyn::rtl::DateToStr(dzien)
                                                                                    : tekst);
}

void TfrDewEdc::btKalendarzClick()
{
    TAppMapa params{{QStringLiteral("TYP"), QStringLiteral("ZPR")}};
    if (AppIF)
        AppIF->ShowFormForFrame(QStringLiteral("MI_KALENDARZ"), &params, this);
    if (!AppData)
        return;
    QString &wybor = AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")];
    const QString dzien = wybor;
    wybor.clear();   // an old choice is never taken twice
    QDate data;
    if (!dzien.isEmpty() && vyn::rtl::TryStrToDate(dzien, data))
        Data(QStringLiteral("dtTermin_Realizacji"))->changeValue(data);
}

// ---- the contractor's settlements ----

void TfrDewEdc::kolorTekstu(const char *nazwa, bool ostrzezenie)
{
    QWidget *wejscie = static_cast<w::EditorWidget *>(Kontrolka(QLatin1String(nazwa)))->inputWidget();
    QPalette paleta = wejscie->palette();
    paleta.setColor(QPalette::Text, ostrzezenie ? QColor(kOstrzezenie) : palette().color(QPalette::WindowText));
    wejscie->setPalette(paleta);
}

void TfrDewEdc::krokRozrachunki()
{
    const TvynEditId2 *kontrahent = Wybor(QStringLiteral("edFk_Knt"));
    const int knt = kontrahent ? kontrahent->GetId() : 0;
    auto *lista =
        Utworzony && Zakladki ? Zakladki->Lista(findChild<w::LayoutItem *>(QStringLiteral("lciRozrachunki"))) : nullptr;
    if (lista)
        lista->ChangeFkValue(QString::number(knt));
    auto *opis = static_cast<QLabel *>(Kontrolka(QStringLiteral("lclKurs_Opis")));
    opis->clear();
    QString waluta = QStringLiteral("PLN");
    QString otwarta = kZeroDewEdc;   // the currency of an open receivable
    if (TvynView *rozrachunki = AppIF ? AppIF->Views.Val(IDX("MI_RZR")) : nullptr) {
        const TvynRecord warunek{{QStringLiteral("FK_KNT"), QString::number(knt)},
                                 {QStringLiteral("STATUS"), kZeroDewEdc},
                                 {QStringLiteral("KIERUNEK"), AppLog::kJeden}};
        rozrachunki->SelectFieldWhere(otwarta, QStringLiteral("DISTINCT FK_WLT"),
                                      rozrachunki->MakeWhere(&warunek, QString()));
    }
    const auto liczba = [this](const char *kolumna) { return vyn::rtl::StrToFloatDef(Kontrahent(kolumna), 0); };
    const bool sa = vyn::rtl::StrToIntDef(otwarta, 0) > 0;
    // With no open receivable the limit is the contractor's own (the tab is hidden then anyway).
    double naleznosci = 0, poTerminie = 0, saldo = 0, limit = liczba("MAX_KREDYT");
    if (sa && otwarta == Kontrahent("CENNIK_FK_WLT")) {
        naleznosci = liczba("NALEZNOSCI");
        poTerminie = liczba("NALEZNOSCI_PO_TERMINIE");
        saldo = liczba("SALDO");
        if (TvynView *cenniki = AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr)
            cenniki->SelectFieldPk(waluta, QStringLiteral("WLT_KOD"), Kontrahent("FK_CNN"));
    } else if (sa) {
        naleznosci = liczba("NALEZNOSCI_PLN");
        poTerminie = liczba("NALEZNOSCI_PO_TERMINIE_PLN");
        saldo = liczba("SALDO_PLN");
        double kurs = 1;
        const int wlt = vyn::rtl::StrToIntDef(Kontrahent("CENNIK_FK_WLT"), 0);
        if (wlt != AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))) {
            TMapa wynik;
            zapytajOKurs(AppLog::System(QStringLiteral("TKR_SYSTEMOWY")), QDate::currentDate(), QString::number(wlt),
                         &wynik);
            kurs = vyn::rtl::StrToFloatDef(tekstMapy(wynik, "PO_KURS"), 0);
            QDate dzien;
            if (vyn::rtl::TryStrToDate(tekstMapy(wynik, "PO_DATA_KURSU"), dzien))
                opis->setText(QStringLiteral("Maks. kredyt przeliczony według kursu z dn. ")
                              + vyn::rtl::DateToStr(dzien));
        }
        limit *= kurs;
    }
    const bool przekroczony = naleznosci > limit;
    Tekst(QStringLiteral("meZaleglosci"))
        ->setText(qFuzzyIsNull(limit) ? QStringLiteral("brak ustalonego limitu")
                      : przekroczony  ? QStringLiteral("limit przekroczony!")
                                      : QStringLiteral("limit nie przekroczony"));
    kolorTekstu("meZaleglosci", przekroczony && !qFuzzyIsNull(limit));
    Tekst(QStringLiteral("meNaleznosci_Po_Terminie_Status"))
        ->setText(poTerminie > 0       ? QStringLiteral("przeterminowane należności!")
                      : naleznosci > 0 ? QStringLiteral("brak przeterminowanych należności")
                                       : QStringLiteral("brak należności"));
    kolorTekstu("meNaleznosci_Po_Terminie_Status", poTerminie > 0);
    const bool zakladka = sa && LogCommon::Uprawnienie(QStringLiteral("UPR_FNN_RZR"), QString());
    Pokaz(QStringLiteral("lcgRozrachunki"), zakladka);
    if (!zakladka)
        return;
    const double kwoty[] = {limit, naleznosci, poTerminie, saldo};
    for (std::size_t i = 0; i < std::size(kKwoty); ++i) {
        static_cast<w::EditorWidget *>(Kontrolka(QLatin1String(kKwoty[i].pole)))->setValue(kwoty[i]);
        static_cast<QLabel *>(Kontrolka(QLatin1String(kKwoty[i].waluta)))->setText(waluta);
    }
}
