// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrFrmEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// One entry serves two places: the constructor builds the editor from it and PrzypiszKontrolki
// links that editor to the column. A field added to the table thus needs no other code in this
// form.
struct PoleFirmy
{
    const char *kolumna;
    // The editor's object name. PrzypiszKontrolki finds the editor by it, so it has to be unique
    // within the form, and it must begin with two letters that the layout item's name drops.
    const char *kontrolka;
    const char *podpis;
    int dlugosc;
    const char *wiersz;   // the row group it shares with its neighbour, null: a line of its own
};

// The tab "Dane identyfikacyjne" in its order; the short name heads the form.
constexpr PoleFirmy kPolaFirmy[] = {
    {"NAZWA", "edNazwa", "Nazwa", 100, nullptr},
    {"NAZWA2", "edNazwa2", "     ", 100, nullptr},
    {"KOD_POCZTOWY", "edKod_Pocztowy", "Kod poczt.", 10, "lcgMiasto"},
    {"MIASTO", "edMiasto", "Miasto", 50, "lcgMiasto"},
    {"ADRES", "edAdres", "Adres", 50, nullptr},
    {"NIP", "edNip", "NIP", 20, nullptr},
    {"PRZEDSTAWICIEL", "edPrzedstawiciel", "Miejsce wyst. dok.", 100, nullptr},
    {"TEL", "edTel", "Telefon", 50, "lcgTelefon"},
    {"FAX", "edFax", "Fax", 50, "lcgTelefon"},
    {"EMAIL", "edEmail", "E-mail", 100, nullptr},
    {"URL", "edUrl", "Adres www", 100, nullptr},
    {"REGON", "edRegon", "Regon", 20, nullptr},
    {"PESEL", "edPesel", "Pesel", 20, nullptr},
};

// Without the interface the answer is false, and the form then keeps the bank-account tab.
bool zuno()
{
    return IF && IF->Knf(QStringLiteral("PROGRAM_NAME")).toString() == u"ZUNO";
}

}   // namespace

TfrFrmEdc::TfrFrmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frFrmEdc"));
    Pozycja(lcgMainHeaderControls, QStringLiteral("Skrot"), QStringLiteral("Nazwa skrócona"),
            Edytor<w::TextEdit>(QStringLiteral("edSkrot"), w::EditKind::Text));
    lcgFirma = new w::LayoutGroup(QStringLiteral("lcgFirma"), w::LayoutGroup::Tabbed);
    auto *szczegoly = new w::LayoutGroup(QStringLiteral("lcgSzczegoly"), w::LayoutGroup::Vertical);
    szczegoly->setCaption(QStringLiteral("Dane identyfikacyjne"));
    // The row group opened last, kept across turns of the loop so that the next field can join it.
    w::LayoutGroup *wiersz = nullptr;
    for (const PoleFirmy &p : kPolaFirmy) {
        w::LayoutGroup *grupa = szczegoly;
        if (p.wiersz) {
            // KOD_POCZTOWY opens lcgMiasto and MIASTO joins it; TEL finds another name and opens
            // lcgTelefon, which FAX joins. Fields that share a group must stand next to each other
            // in the table, otherwise a second group of the same name would be made.
            if (!wiersz || wiersz->objectName() != QLatin1String(p.wiersz)) {
                wiersz = new w::LayoutGroup(QLatin1String(p.wiersz), w::LayoutGroup::Horizontal);
                szczegoly->addItem(wiersz);
            }
            grupa = wiersz;
        }
        // "edKod_Pocztowy" gives a layout item named "Kod_Pocztowy".
        Pozycja(grupa, QLatin1String(p.kontrolka).mid(2), QString::fromUtf8(p.podpis),
                Edytor<w::TextEdit>(QLatin1String(p.kontrolka), w::EditKind::Text));
    }
    lcgFirma->addItem(szczegoly);
    // Only an empty place for now: RamkiZalezne finds it by this object name and either hides it
    // or registers the account list with it.
    auto *rachunki = new w::LayoutItem(QStringLiteral("lciRachunki"), QStringLiteral("Rachunki bankowe"));
    rachunki->setCaptionVisible(false);
    rachunki->setMinimumHeight(250);
    lcgFirma->addItem(rachunki);
    lcgMainControls->addItem(lcgFirma, 1);
    vyn::views::TytulFormularza(*this, QStringLiteral(" · PIECZĄTKA FIRMY · "));
}

TfrFrmEdc::~TfrFrmEdc() = default;

void TfrFrmEdc::PrzypiszKontrolki()
{
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    // The short name sits in the header, outside kPolaFirmy, so its link to KOD is made by hand.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(findChild<w::TextEdit *>(QStringLiteral("edSkrot")), QString(), 0),
                                opis, 35, true};
    // The editors are looked up by the object names the constructor gave them, so this can run
    // only after it.
    for (const PoleFirmy &p : kPolaFirmy)
        m[QLatin1String(p.kolumna)] = {
            new TvynDbControl2(findChild<w::TextEdit *>(QLatin1String(p.kontrolka)), QString(), 0), opis, p.dlugosc,
            true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrFrmEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    // Within this function the reference hides the namespace alias w.
    TMapa &w = *wartosci;
    // The fixed values are set after the controls have been read, so they win over anything the
    // controls gave for the same columns.
    w[QStringLiteral("FIRMA")] = QStringLiteral("1");
    w[QStringLiteral("SYSTEMOWY")] = QStringLiteral("1");
    w[QStringLiteral("KRAJ_STATUS")] = QStringLiteral("0");
    // Read at each call, so a save carries the main warehouse as it is at that moment.
    w[QStringLiteral("FIRMA_FK_MGZ_")] = QString::number(AppLog::System(QStringLiteral("MGZ_GLOWNY")));
}

void TfrFrmEdc::RamkiZalezne()
{
    // This variant leaves before Zakladki is created, so the method makes no tab manager and no
    // account list for it.
    if (zuno()) {
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lciRachunki"), false);
        return;
    }
    Zakladki = std::make_unique<TvynZakladki>(lcgFirma);
    const int rachunki = IDX("MI_RBN");
    // Without a registered frame for the accounts the tab stays visible but empty.
    if (!AppIF || !AppIF->ListFrames.Exs(rachunki))
        return;
    // The list is tied to this firm: its rows are those whose FK_KNT equals the key of the edited
    // row.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    // The cast gives null both when no list was created and when it is of another type; nothing is
    // registered then.
    if (auto *l = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(rachunki, rachunki, rachunki, &params, this)))
        Zakladki->Rejestruj(l, findChild<w::LayoutItem *>(QStringLiteral("lciRachunki")));
}
