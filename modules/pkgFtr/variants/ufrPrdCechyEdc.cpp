// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrdCechyEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uFtrKontrolki.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QLabel>
#include <tuple>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

namespace {

// The group is built with no parent, so it belongs to no layout until the caller passes it to
// addItem. An empty caption is skipped and leaves the group's own default.
w::LayoutGroup *grupa(const char *nazwa, w::LayoutGroup::Direction kierunek, const QString &podpis = QString())
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    if (!podpis.isEmpty())
        g->setCaption(podpis);
    return g;
}

w::TextEdit *tekst(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
}

}   // namespace

TfrPrdCechyEdc::TfrPrdCechyEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                               QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrdCechyEdc"));
    setMinimumSize(612, 329);
    edKod = tekst("edKod");
    edNazwa = tekst("edNazwa");
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);

    auto *jednostki = grupa("lcgJednostka", w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(jednostki);
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    // The layout item is disabled here, not just the combo box. With the choice locked, the unit
    // text that BeforeShow copies beside the stock limits cannot go out of step through the user.
    Pozycja(jednostki, QStringLiteral("Fk_Jm"), QStringLiteral("Bazowa jedn. miary"), cbFk_Jm)->setEnabled(false);
    edFk_Prd_Bazowy =
        Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd_Bazowy"), w::EditKind::ButtonEdit, [](w::EditProperties &p) {
            p.buttons = {w::EditButton{}};
            p.buttons.front().kind = w::EditButtonKind::Ellipsis;
        });
    // Read-only on the editor and disabled on its item below: the ellipsis button is there for the
    // look of a reference field, while the value comes from PrzypiszKontrolki.
    edFk_Prd_Bazowy->setReadOnly(true);
    auto *bazowy =
        Pozycja(jednostki, QStringLiteral("Fk_Prd_Bazowy"), QStringLiteral("Asortyment nadrzędny"), edFk_Prd_Bazowy);
    bazowy->setEnabled(false);
    bazowy->setCaptionAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *strony = grupa("lcgStrony", w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(strony, 1);
    auto *szczegoly = grupa("lcgSzczegoly", w::LayoutGroup::Horizontal, QStringLiteral("Szczegóły"));
    auto *opisy = grupa("lcgOpisy", w::LayoutGroup::Vertical, QStringLiteral("Opis"));
    strony->addItem(szczegoly);
    strony->addItem(opisy);
    auto *lewa = grupa("lcgLewa", w::LayoutGroup::Vertical);
    auto *prawa = grupa("lcgPrawa", w::LayoutGroup::Vertical);
    szczegoly->addItem(lewa, 1);
    szczegoly->addItem(prawa, 1);
    edKod_Kreskowy = tekst("edKod_Kreskowy");
    edNr_Katalogowy = tekst("edNr_Katalogowy");
    edNr_Handlowy = tekst("edNr_Handlowy");
    edKod_U_Dostawcy = tekst("edKod_U_Dostawcy");
    Pozycja(lewa, QStringLiteral("Kod_Kreskowy"), QStringLiteral("Kod kreskowy"), edKod_Kreskowy);
    Pozycja(lewa, QStringLiteral("Nr_Katalogowy"), QStringLiteral("Nr katalogowy"), edNr_Katalogowy);
    Pozycja(lewa, QStringLiteral("Nr_Handlowy"), QStringLiteral("Nr handlowy"), edNr_Handlowy);
    Pozycja(lewa, QStringLiteral("Kod_U_Dostawcy"), QStringLiteral("Kod u dostawcy"), edKod_U_Dostawcy);
    meWaga_Jm_Netto = Kalkulator(QStringLiteral("meWaga_Jm_Netto"), "cxerIlosc");
    meWaga_Jm = Kalkulator(QStringLiteral("meWaga_Jm"), "cxerIlosc");
    meStan_Min = Kalkulator(QStringLiteral("meStan_Min"), "cxerIlosc");
    meStan_Max = Kalkulator(QStringLiteral("meStan_Max"), "cxerIlosc");
    const QString kg = QStringLiteral("kg");
    ftr::ZNapisem(prawa, QStringLiteral("Waga_Jm_Netto"), QStringLiteral("Masa netto / jm"), meWaga_Jm_Netto,
                  QStringLiteral("laWaga_Jm_Netto"), kg);
    ftr::ZNapisem(prawa, QStringLiteral("Waga_Jm"), QStringLiteral("Masa brutto / jm"), meWaga_Jm,
                  QStringLiteral("laWaga_Jm"), kg);
    // The two weights carry a fixed "kg", but the limits are in the product's own unit, which is
    // not known yet. Their labels start empty and their addresses are kept in laStan_Min and
    // laStan_Max for BeforeShow to fill.
    ftr::ZNapisem(prawa, QStringLiteral("Stan_Min"), QStringLiteral("Stan min"), meStan_Min,
                  QStringLiteral("laStan_Min"), QString(), &laStan_Min);
    ftr::ZNapisem(prawa, QStringLiteral("Stan_Max"), QStringLiteral("Stan max"), meStan_Max,
                  QStringLiteral("laStan_Max"), QString(), &laStan_Max);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    // The memos stand on their page but unseen: their columns are carried as stored.
    for (auto [nazwa, podpis, memo] : {std::tuple{"Opis", "Opis", meOpis}, {"Uwagi", "Uwagi", meUwagi}}) {
        w::LayoutItem *p = Pozycja(opisy, QLatin1String(nazwa), QLatin1String(podpis), memo);
        p->setCaptionOnTop(true);
        // Only the layout item is hidden. The memo itself must exist, because PrzypiszKontrolki
        // binds OPIS and UWAGI to it; without it these two columns would drop out of the form's
        // bindings.
        p->hide();
    }
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ASORTYMENTU · ") : QStringLiteral(" · NOWY ASORTYMENT · "));
}

TfrPrdCechyEdc::~TfrPrdCechyEdc() = default;

// Wraps the editors made by the constructor in binding objects and registers them by column name.
// The base product gets a wrapper too, but it stays out of the map, so it takes no part in the
// registered bindings.
void TfrPrdCechyEdc::PrzypiszKontrolki()
{
    m_jm = new TvynComboBoxId2(cbFk_Jm, QString::number(AppLog::System(QStringLiteral("JM_PODSTAWOWA"))), false);
    m_jm->SetView(vyn::views::Tabela(IDX("MI_JM")), QStringLiteral("SYMBOL"), QString(), QString());
    // "0" is the value for no base product, the same one the lookup below falls back to.
    m_bazowy = new TvynEditId2(edFk_Prd_Bazowy, QStringLiteral("0"));
    m_bazowy->SetView(vyn::views::Tabela(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    // The base product of the variant's features row: shown, not bound.
    QString bazowy;
    TvynTable *cechy = vyn::views::Tabela(IDX("MI_PCC"));
    // A missing table, a result below 1 and an empty field all end in "0". The null test has to
    // come first, as the read goes through the pointer. A stored 417 gives ChangeId(417); a record
    // with no features row gives ChangeId(0).
    if (!cechy || cechy->SelectFieldPk(bazowy, QStringLiteral("FK_PRD_BAZOWY"), IdRekordu) < 1 || bazowy.isEmpty())
        bazowy = QStringLiteral("0");
    m_bazowy->ChangeId(bazowy.toInt());

    const QString opis = QStringLiteral("opis...");
    // The parameter is auto because text and memo editors are different types sharing one wrapper.
    // Text columns default to an empty string, numeric ones to "0", so a new record starts with a
    // number in its weights and limits.
    const auto tekstowe = [](auto *k) { return new TvynDbControl2(k, QString(), 0); };
    const auto liczbowe = [](auto *k) { return new TvynDbControl2(k, QStringLiteral("0"), 0); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {tekstowe(edKod), QStringLiteral("kod"), 35, true};
    m[QStringLiteral("NAZWA")] = {tekstowe(edNazwa), opis, 100, true};
    m[QStringLiteral("KOD_KRESKOWY")] = {tekstowe(edKod_Kreskowy), opis, 20, true};
    m[QStringLiteral("NR_KATALOGOWY")] = {tekstowe(edNr_Katalogowy), opis, 20, true};
    m[QStringLiteral("NR_HANDLOWY")] = {tekstowe(edNr_Handlowy), opis, 20, true};
    m[QStringLiteral("KOD_U_DOSTAWCY")] = {tekstowe(edKod_U_Dostawcy), opis, 50, true};
    // The combo wrapper goes in directly, since it already is a binding object; a second wrapper
    // around cbFk_Jm would give one editor two bindings. It is also the one entry here that ends
    // in false.
    m[QStringLiteral("FK_JM")] = {m_jm, opis, 10, false};
    m[QStringLiteral("WAGA_JM")] = {liczbowe(meWaga_Jm), opis, 18, true};
    m[QStringLiteral("STAN_MIN")] = {liczbowe(meStan_Min), opis, 18, true};
    m[QStringLiteral("STAN_MAX")] = {liczbowe(meStan_Max), opis, 18, true};
    m[QStringLiteral("UWAGI")] = {tekstowe(meUwagi), opis, 500, true};
    m[QStringLiteral("OPIS")] = {tekstowe(meOpis), opis, 1000, true};
    m[QStringLiteral("WAGA_JM_NETTO")] = {liczbowe(meWaga_Jm_Netto), opis, 18, true};
    // Entries must be in the map before this call. The map is a local that ends with the method,
    // while the wrappers were made with new and live on.
    RejestrujKontrolki(&m);
}

// Copies the unit shown in the combo box to the labels beside the two stock limits: with "m2"
// selected, both read "m2". The base method runs first, so the text is taken from the combo as
// that call leaves it.
void TfrPrdCechyEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The cast gives null when the editor's inner widget is not a QComboBox, and the labels are
    // then left blank. The labels themselves are used without a test, so both must have been set
    // in the constructor.
    const auto *lista = qobject_cast<const QComboBox *>(cbFk_Jm->inputWidget());
    for (QLabel *l : {laStan_Min, laStan_Max})
        l->setText(lista ? lista->currentText() : QString());
}
