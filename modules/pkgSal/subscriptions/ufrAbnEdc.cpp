// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAbnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <array>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Per frequency: the highest day and what the day means.
struct AbnOkres
{
    // Upper end of the day list, which cbOkresPropertiesChange fills from 1 to this number.
    int dni;
    const char *opis;
};
// The order must match the choices of cbOkres, whose index picks the entry here. The quarter's 92
// is the longest one, July to September: 31 + 31 + 30.
constexpr std::array<AbnOkres, 4> kOkresy{
    {{7, "dzień tygodnia"}, {31, "dzień miesiąca"}, {92, "dzień kwartału"}, {365, "dzień roku"}}};

// Null if the editor's inner widget is not a QComboBox; callers test for it.
QComboBox *abnLista(w::ComboBoxEdit *pole)
{
    return qobject_cast<QComboBox *>(pole->inputWidget());
}

w::TextEdit *abnTekst(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
}

w::ComboBoxEdit *abnStala(const char *nazwa, std::vector<w::EditChoice> pozycje)
{
    // The lambda holds pozycje by reference and moves it out, so it can be used once and only
    // while this call lasts.
    return Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox, [&](w::EditProperties &e) {
        e.fixedList = true;
        e.choices = std::move(pozycje);
    });
}

QLabel *abnEtykieta(const char *nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

}   // namespace

// Creates and arranges the widgets without reading any record. PrzypiszKontrolki later binds them
// to columns, and BeforeShow sets the two frequency lists from the stored values. The inner combo
// box is connected directly, so a change made by code runs the same handler as one made by the
// user.
TfrAbnEdc::TfrAbnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frAbnEdc"));
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ABONAMENTU · ") : QStringLiteral(" · NOWY ABONAMENT · "));
    edKod = abnTekst("edKod");
    edSygnatura = abnTekst("edSygnatura");
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edNazwa = abnTekst("edNazwa");
    ceIlosc = vyn::views::Kalkulator(QStringLiteral("ceIlosc"), "cxerIlosc");
    laJm = abnEtykieta("laJm");
    cbOkres = abnStala("cbOkres",
                       {{0, QStringLiteral("Co tydzień"), -1},
                        {1, QStringLiteral("Co miesiąc"), -1},
                        {2, QStringLiteral("Co kwartał"), -1},
                        {3, QStringLiteral("Co rok"), -1}});
    // Empty at first, because its length depends on the frequency; cbOkresPropertiesChange fills
    // it.
    cbOkresSzczegoly = abnStala("cbOkresSzczegoly", {});
    laOpis = abnEtykieta("laOpis");
    ceOkres = vyn::views::Kalkulator(QStringLiteral("ceOkres"), "cxerIlosc");
    cbFk_Szp = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Szp"), w::EditKind::ComboBox);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    edOkres = abnTekst("edOkres");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Sygnatura"), QStringLiteral("Seria"), edSygnatura);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prd"), QStringLiteral("Usługa"), edFk_Prd);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    Pozycja(ilosc, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), ceIlosc);
    Pozycja(ilosc, QStringLiteral("Jm"), QString(), laJm)->setCaptionVisible(false);
    lcgMainControls->addItem(ilosc);
    auto *okres = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Horizontal);
    Pozycja(okres, QStringLiteral("Okres"), QStringLiteral("Częstotliwość"), cbOkres);
    Pozycja(okres, QStringLiteral("OkresSzczegoly"), QStringLiteral(" W każdy"), cbOkresSzczegoly);
    Pozycja(okres, QStringLiteral("Opis"), QString(), laOpis)->setCaptionVisible(false);
    lcgMainControls->addItem(okres);
    Pozycja(lcgMainControls, QStringLiteral("IloscOkresow"), QStringLiteral("Ilość okresów"), ceOkres);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Szp"), QStringLiteral("Sposób zapłaty"), cbFk_Szp);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    // Hidden and disabled, yet needed: this field, not cbOkres, is bound to OKRES. Without it the
    // chosen frequency would have no way into the record.
    Pozycja(lcgMainControls, QStringLiteral("OkresNumer"), QStringLiteral("Okres numer:"), edOkres)->setVisible(false);
    edOkres->setEnabled(false);

    if (QComboBox *c = abnLista(cbOkres))
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cbOkresPropertiesChange(); });
    connect(edFk_Prd, &w::EditorWidget::buttonClicked, this, [this](int) { edFk_PrdClick(); });
}

TfrAbnEdc::~TfrAbnEdc() = default;

void TfrAbnEdc::PrzypiszKontrolki()
{
    m_usluga = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    m_platnosc = new TvynComboBoxId2(cbFk_Szp, QStringLiteral("1"), false);
    // Without AppIF the two wrappers still exist and are bound below, only without a source table.
    if (AppIF) {
        m_usluga->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
        m_platnosc->SetView(AppIF->Tables.Val(IDX("MI_SZP")), QStringLiteral("KOD"), QString(),
                            QStringLiteral("KOLEJNOSC"));
    }
    // Both number fields, the quantity and the number of periods, share this wrapper with "1" as
    // its default.
    const auto liczba = [](w::CalcEdit *e) { return new TvynDbControl2(e, QStringLiteral("1"), 0); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {m_usluga, QStringLiteral("0"), 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 100, true};
    m[QStringLiteral("SYGNATURA")] = {new TvynDbControl2(edSygnatura, QString(), 0), QStringLiteral("seria"), 6, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("nazwa"), 100, true};
    m[QStringLiteral("OKRES")] = {new TvynDbControl2(edOkres, QStringLiteral("0"), 0), QStringLiteral("częstotliwość"),
                                  10, true};
    // While the record is being loaded the day list may still be empty, so the stored day cannot
    // be relied on to show from this binding alone; BeforeShow reads it again.
    m[QStringLiteral("OKRES_SZCZEGOLY")] = {new TvynDbControl2(cbOkresSzczegoly, QStringLiteral("0"), true),
                                            QStringLiteral("częstotliwość"), 10, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("uwagi"), 500, true};
    m[QStringLiteral("ILOSC_OKRESOW")] = {liczba(ceOkres), QStringLiteral("ilość okresów"), 10, true};
    m[QStringLiteral("FK_SZP")] = {m_platnosc, QStringLiteral("1"), 10, true};
    m[QStringLiteral("ILOSC")] = {liczba(ceIlosc), QStringLiteral("ilość abonamentów"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrAbnEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    QComboBox *okres = abnLista(cbOkres);
    QComboBox *dzien = abnLista(cbOkresSzczegoly);
    if (!okres || !dzien)
        return;
    // Copied now, because every run of cbOkresPropertiesChange overwrites edOkres with the list's
    // index.
    const QString zapisany = edOkres->text().trimmed();
    // Where the check box exists its state decides; otherwise the form's own flag does.
    const bool nowy = ckNowy ? ckNowy->isChecked() : Nowy;
    // A new record, or one without a frequency, starts as monthly on day 1.
    if (zapisany.isEmpty() || nowy) {
        okres->setCurrentIndex(1);
        // setCurrentIndex signals only a real change. The direct call covers the case where index
        // 1 was already set; a second run merely refills the same list.
        cbOkresPropertiesChange();
        return;
    }
    // The stored text is the list index itself: "2" selects "Co kwartał". Text that is not a
    // number gives 0, the weekly entry.
    okres->setCurrentIndex(zapisany.toInt());
    // Has to come before the day is set below, since it rebuilds the day list and goes back to its
    // first entry.
    cbOkresPropertiesChange();
    // The day list exists only once the frequency is chosen: the stored day is read again.
    QString dzienZapisany;
    if (TvynTable *abonamenty = AppIF ? AppIF->Tables.Val(IDX("MI_ABN")) : nullptr)
        abonamenty->SelectFieldPk(dzienZapisany, QStringLiteral("OKRES_SZCZEGOLY"), IdRekordu);
    bool liczba = false;
    const int d = dzienZapisany.trimmed().toInt(&liczba);
    // Stored days count from 1 and list indexes from 0, so day 15 selects index 14. An unreadable
    // day is taken as 1, index 0.
    dzien->setCurrentIndex((liczba ? d : 1) - 1);
}

void TfrAbnEdc::cbOkresPropertiesChange()
{
    QComboBox *okres = abnLista(cbOkres);
    QComboBox *dzien = abnLista(cbOkresSzczegoly);
    if (!okres || !dzien)
        return;
    const int i = okres->currentIndex();
    // Written on each run, so the bound field follows the list and a save takes the current
    // choice.
    edOkres->setText(QString::number(i));
    // Keeps the index inside kOkresy. With nothing chosen the index is -1, and the day list and
    // its label stay as they were.
    if (i < 0 || i >= static_cast<int>(kOkresy.size()))
        return;
    const AbnOkres &o = kOkresy[static_cast<size_t>(i)];
    // Cleared first, or the days would pile up with every change. Index 2 gives 92 entries and the
    // label "dzień kwartału"; going back to index 0 leaves 7.
    dzien->clear();
    for (int d = 1; d <= o.dni; ++d)
        dzien->addItem(QString::number(d));
    // A day chosen for the former frequency is dropped, as it may not exist in the new list: day
    // 31 has no place among 7.
    dzien->setCurrentIndex(0);
    laOpis->setText(QString::fromUtf8(o.opis));
}

void TfrAbnEdc::edFk_PrdClick()
{
    TAppMapa p{{QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("TYLKO_NIESTANOWY"), QStringLiteral("1")},
               {QStringLiteral("TYLKO_USLUGA"), QStringLiteral("1")}};
    const int id = vyn::views::Wybierz(IDX("MI_PRD"), p, this);
    // No product chosen: the form keeps its service, name and quantity. The wrapper is tested too,
    // as it exists only after PrzypiszKontrolki.
    if (id <= 0 || !m_usluga)
        return;
    m_usluga->ChangeId(id);
    TvynRecord produkt;
    if (TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr)
        produkty->SelectRecordPk(&produkt, QString::number(id), true);
    // Choosing a service replaces the name and quantity already in the form, including those typed
    // by hand.
    edNazwa->setText(AppLog::vynValue(&produkt, QStringLiteral("NAZWA")));
    ceIlosc->setValue(AppLog::vynValue(&produkt, QStringLiteral("SPRZEDAWAC_PO")).toDouble());
    laJm->setText(AppLog::vynValue(&produkt, QStringLiteral("RD_JM_SYMBOL")));
}
