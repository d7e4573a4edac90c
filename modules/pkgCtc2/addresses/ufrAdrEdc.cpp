// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAdrEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uKntPola.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using knt_pola::Rodzaj;
using knt_pola::Wiazanie;

namespace {

// The bound columns in order: column, control, kind, default, length, editable, description.
constexpr Wiazanie kWiazaniaAdresu[] = {
    {"NAZWA", "edNazwa", Rodzaj::Tekst, "", 100, true, knt_pola::kOpis},
    {"NAZWA2", "edNazwa2", Rodzaj::Tekst, "", 100, true, knt_pola::kOpis},
    {"KOD_POCZTOWY", "edKod_Pocztowy", Rodzaj::Tekst, "", 10, true, knt_pola::kOpis},
    {"MIASTO", "edMiasto", Rodzaj::Tekst, "", 50, true, knt_pola::kOpis},
    {"ADRES", "edAdres", Rodzaj::Tekst, "", 50, true, knt_pola::kOpis},
    {"KRAJ", "cbKraj", Rodzaj::Lista, "", 50, true, knt_pola::kOpis},
    {"TEL", "edTel", Rodzaj::Tekst, "", 50, true, knt_pola::kOpis},
    {"UWAGI", "meUwagi", Rodzaj::Notatka, "", 500, true, knt_pola::kOpis},
    {"DOSTAWA", "ckDostawa", Rodzaj::Flaga, "1", 10, true, knt_pola::kOpis},
    {"DOMYSLNY", "ckDomyslny", Rodzaj::Flaga, "1", 10, true, knt_pola::kOpis},
    {"AKTYWNY", "ckAktywny", Rodzaj::Flaga, "1", 10, true, knt_pola::kOpis},
    {"FK_ADR_KNT", "edFk_Knt", Rodzaj::Liczba, "0", 10, true, knt_pola::kOpis},
};

// The layout in tab order: control, caption (null: the caption hidden), the group it goes to
// (0 header, 1 the postal code's row, 2 controls), a fixed width (0: the layout's).
constexpr struct
{
    const char *kontrolka, *podpis;
    int grupa, szerokosc;
} kUkladAdresu[] = {
    {"edNazwa", "Nazwa", 0, 0},     {"edNazwa2", " ", 0, 0},      {"edKod_Pocztowy", "Kod pocztowy", 1, 55},
    {"edMiasto", "Miasto", 1, 250}, {"edAdres", "Adres", 2, 0},   {"cbKraj", "Kraj", 2, 0},
    {"edTel", "Telefon", 2, 0},     {"ckAktywny", nullptr, 2, 0}, {"ckDomyslny", nullptr, 2, 0},
    {"ckDostawa", nullptr, 2, 0},   {"meUwagi", "Uwagi", 2, 0},
};

// The check boxes' own captions.
const std::map<QString, QString> kPodpisyFlagAdresu = {
    {QStringLiteral("ckAktywny"), QStringLiteral("Aktywny")},
    {QStringLiteral("ckDomyslny"), QStringLiteral("Domyślny")},
    {QStringLiteral("ckDostawa"), QStringLiteral("Dostawa")},
};

}   // namespace

TfrAdrEdc::TfrAdrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frAdrEdc"));
    for (const Wiazanie &b : kWiazaniaAdresu) {
        const QString nazwa = QLatin1String(b.kontrolka);
        const auto podpis = kPodpisyFlagAdresu.find(nazwa);
        m_pola[nazwa] = knt_pola::Edytor(b, podpis == kPodpisyFlagAdresu.end() ? QString() : podpis->second, false);
    }
    // The postal code and the town side by side in a group without a frame, first of the controls.
    auto *wiersz = knt_pola::grupa("lcgKodMiasto", w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(wiersz);
    w::LayoutGroup *grupy[] = {lcgMainHeaderControls, wiersz, lcgMainControls};
    for (const auto &u : kUkladAdresu) {
        QWidget *k = pole(u.kontrolka);
        if (u.szerokosc > 0)
            k->setFixedWidth(u.szerokosc);
        auto *pozycja = vyn::views::Pozycja(grupy[u.grupa], QLatin1String(u.kontrolka).mid(2),
                                            u.podpis ? QString::fromUtf8(u.podpis) : QString(), k);
        pozycja->setCaptionVisible(u.podpis != nullptr);
    }
    // The owner is held, never shown.
    pole("edFk_Knt")->setParent(this);
    pole("edFk_Knt")->hide();
    pole("meUwagi")->setFixedHeight(54);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA ADRESU · ") : QStringLiteral(" · NOWY ADRES · "));
}

TfrAdrEdc::~TfrAdrEdc() = default;

QWidget *TfrAdrEdc::pole(const char *nazwa) const
{
    const auto it = m_pola.find(QLatin1String(nazwa));
    return it == m_pola.end() ? nullptr : it->second;
}

void TfrAdrEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 linki;
    for (const Wiazanie &b : kWiazaniaAdresu)
        linki[QLatin1String(b.kolumna)] = {knt_pola::Powiazanie(b, pole(b.kontrolka), QLatin1String(b.domyslna)),
                                           QString::fromUtf8(b.opis), b.dlugosc, b.edytowalna};
    RejestrujKontrolki(&linki);
}

void TfrAdrEdc::WczytajWartosci(TMapa *wartosci)
{
    // Every binding, also when the caller edits several rows.
    if (wartosci)
        *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
}
