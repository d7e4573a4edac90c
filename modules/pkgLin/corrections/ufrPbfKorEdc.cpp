// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbfKorEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinKontrolki.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace {

namespace w = vyn::widgets;
using namespace lin;

const QString kZero = QStringLiteral("0");

}   // namespace

// Only builds the controls; PrzypiszKontrolki links them to columns and AfterCreate gives the
// pickers their tables. The product is read-only and the name and serial number take no focus,
// which leaves the returned quantity as the field to fill in.
TfrPbfKorEdc::TfrPbfKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    using vyn::views::Pozycja;
    resize(420, 260);
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edFk_Prd->setReadOnly(true);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    edPrd_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    edPrd_Nazwa->setFocusPolicy(Qt::NoFocus);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa);

    meIlosc_Wydana = wylaczony(Kalkulator(QStringLiteral("meIlosc_Wydana"), "cxerIlosc"));
    laJm_Bazowa_Kod = Edytor<w::LabelEdit>(QStringLiteral("laJm_Bazowa_Kod"), w::EditKind::Label);
    rzad(lcgMainControls, "Ilosc_Wydana", QStringLiteral("Ilość wydana"), {meIlosc_Wydana, laJm_Bazowa_Kod});
    meIlosc = Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    // This label has no column link of its own; BeforeShow fills it from laJm_Bazowa_Kod, so the
    // unit shows beside both quantities.
    laJm_Bazowa_Kod2 = napis("laJm_Bazowa_Kod2", QString());
    rzad(lcgMainControls, "Ilosc", QStringLiteral("Ilość zwracana"), {meIlosc, laJm_Bazowa_Kod2});
    edNumer_Seryjny = Edytor<w::TextEdit>(QStringLiteral("edNumer_Seryjny"), w::EditKind::Text);
    edNumer_Seryjny->setFocusPolicy(Qt::NoFocus);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Seryjny"), QStringLiteral("Nr seryjny"), edNumer_Seryjny);

    // The hidden panel: the unit's factors, the document and the corrected item.
    meJm_Przelicznik_Licznik = Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc");
    meJm_Przelicznik_Mianownik = Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc");
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edFk_Dpz_ = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dpz_"), w::EditKind::ButtonEdit);
    // Hidden but in use: PrzypiszKontrolki links these four to their columns, and WczytajWartosci
    // reads the factors and the document from them. Without the factors there would be no
    // conversion to ILOSC_JM.
    for (QWidget *u :
         std::initializer_list<QWidget *>{meJm_Przelicznik_Licznik, meJm_Przelicznik_Mianownik, edFk_Dew, edFk_Dpz_}) {
        u->setParent(paMain);
        u->setVisible(false);
    }
    stxTytul->setText(QStringLiteral(" · KOREKTA ILOŚCI · "));
    stxTytul->adjustSize();
    // emplace keeps a fill source the caller has already set; MI_PBFKOR is only the default.
    if (Params)
        Params->emplace(QStringLiteral("_@MI_FOR_FILL"), QString::number(IDX("MI_PBFKOR")));
}

TfrPbfKorEdc::~TfrPbfKorEdc() = default;

// The three id links are kept in members because AfterCreate still has to give them their views
// and WczytajWartosci asks m_dokument for its id. The map keys are column names, and
// WczytajWartosci reads the quantity back under "ILOSC", so the two must match.
void TfrPbfKorEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZero);
    m_produkt = new TvynEditId2(edFk_Prd, kZero);
    m_pozycja = new TvynEditId2(edFk_Dpz_, kZero);
    const auto kalkulator = [](w::CalcEdit *e) { return new TvynDbControl2(e, kZero, 4); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, QStringLiteral("Dokument"), 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Asortyment"), 10, false};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), QStringLiteral("Nazwa"), 100,
                                      false};
    m[QStringLiteral("NUMER_SERYJNY")] = {new TvynDbControl2(edNumer_Seryjny, QString(), 0),
                                          QStringLiteral("Nr seryjny"), 11, false};
    m[QStringLiteral("JM_BAZOWA_KOD")] = {new TvynDbControl2(laJm_Bazowa_Kod, QString()), QStringLiteral("Jm"), 7,
                                          true};
    m[QStringLiteral("ILOSC")] = {kalkulator(meIlosc), QStringLiteral("Ilość zwracana"), 12, true};
    m[QStringLiteral("ILOSC_WYDANA")] = {kalkulator(meIlosc_Wydana), QStringLiteral("Ilość wydana"), 12, false};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {kalkulator(meJm_Przelicznik_Licznik), QString(), 12, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {kalkulator(meJm_Przelicznik_Mianownik), QString(), 12, true};
    m[QStringLiteral("FK_DPZ_")] = {m_pozycja, QString(), 10, true};
    RejestrujKontrolki(&m);
}

void TfrPbfKorEdc::AfterCreate()
{
    const std::pair<TvynEditId2 *, const char *> pickery[] = {
        {m_dokument, "MI_DEW"}, {m_produkt, "MI_PRD"}, {m_pozycja, "MI_DPZ"}};
    // The check skips a link that PrzypiszKontrolki has not made. The views are set before the
    // base's creation runs.
    for (const auto &[picker, rekord] : pickery)
        if (picker)
            picker->SetView(AppIF->Tables.Val(AppIF->IConst(QLatin1String(rekord))), QStringLiteral("KOD"), QString());
    TxfrEdycja::AfterCreate();
}

void TfrPbfKorEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Copied once, after the base's step; a later change of the first label does not reach this
    // one.
    laJm_Bazowa_Kod2->setText(laJm_Bazowa_Kod->value().toString());
}

// Replaces the whole map, so entries it held before, such as FK_PRD, are gone afterwards and only
// ILOSC, FK_DEW and ILOSC_JM remain. A null map ends the method before anything is written, Params
// included.
void TfrPbfKorEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    const QString ilosc = Kontrolki ? Kontrolki->GetValueFromControl(QStringLiteral("ILOSC")) : QString();
    // ILOSC is in the base unit and ILOSC_JM in the line's own: with factors 12 over 1 and ILOSC
    // 24, l = 12 and m = 1 give 24 * (1 / 12) = 2. l is the divisor, so a zero must not reach the
    // division.
    const double l = nieZero(liczba(meJm_Przelicznik_Licznik));
    const double m = nieZero(liczba(meJm_Przelicznik_Mianownik));
    *wartosci = {
        {QStringLiteral("ILOSC"), ilosc},
        {QStringLiteral("FK_DEW"), QString::number(m_dokument ? m_dokument->GetId() : 0)},
        {QStringLiteral("ILOSC_JM"), vyn::rtl::FloatToStr(liczba(ilosc) * (m / l))},
    };
    // The same quantity also goes out through Params, apart from the returned values; an earlier
    // entry is overwritten.
    if (Params)
        (*Params)[QStringLiteral("__ILOSC_CALKOWITA")] = ilosc;
}
