// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRzr2FnnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uStlPomoc.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"

#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Links a financial operation to a receivable, with an amount and a date, where each key narrows
// the choice of the other. The constructor builds the editors and decides which key buttons work;
// PrzypiszKontrolki() then ties the editors to their fields and creates the two id wrappers that
// the button handlers use. A handler takes the currency of the opposite key, opens a chooser with
// it and the form's contractor, and changes its own key when a positive id comes back.
const QString kOpisRozliczenia = QStringLiteral("opis...");

w::ButtonEdit *kluczPogrubiony(const char *nazwa)
{
    // The last argument asks for one button; it answers as index 0 in the handlers connected by
    // the constructor.
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 1);
    // font() returns a copy, so the bold font has to be set back on the editor.
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

void wlaczPrzyciski(w::ButtonEdit *e, bool wlaczone)
{
    // Switches the buttons inside the editor and leaves the editor itself alone, so the key's text
    // looks the same whether or not it may be chosen.
    for (QToolButton *b : e->findChildren<QToolButton *>())
        b->setEnabled(wlaczone);
}

}   // namespace

TfrRzr2FnnEdc::TfrRzr2FnnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRzr2FnnEdc"));
    edFk_Fnn = kluczPogrubiony("edFk_Fnn");
    edFk_Rzr = kluczPogrubiony("edFk_Rzr");
    meKwota = vyn::views::Kalkulator(QStringLiteral("meKwota"), "cxerKwota");
    QFont gruba = meKwota->font();
    gruba.setBold(true);
    meKwota->setFont(gruba);
    dtData_Wplaty = Edytor<w::DateEdit>(QStringLiteral("dtData_Wplaty"), w::EditKind::Date);

    Pozycja(lcgMainControls, QStringLiteral("Fk_Fnn"), QStringLiteral("Operacja finansowa"), edFk_Fnn);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Rzr"), QStringLiteral("Rozliczany dokument"), edFk_Rzr);
    Pozycja(lcgMainControls, QStringLiteral("Kwota"), QStringLiteral("Kwota rozliczenia"), meKwota);
    Pozycja(lcgMainControls, QStringLiteral("Data_Wplaty"), QStringLiteral("Data wpłaty"), dtData_Wplaty);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ROZLICZENIA · ") : QStringLiteral(" · NOWE ROZLICZENIE · "));
    // Adding: only the side the caller gave may be chosen again; editing: both.
    const auto dany = [wartosci](const char *pole) { return !stl::Wartosc(wartosci, pole).trimmed().isEmpty(); };
    // For a new settlement with FK_FNN = 12 and a blank FK_RZR, the operation's button works and
    // the receivable's does not. A value made of blanks counts as not given.
    wlaczPrzyciski(edFk_Rzr, edycja || dany("FK_RZR"));
    wlaczPrzyciski(edFk_Fnn, edycja || dany("FK_FNN"));
    connect(edFk_Fnn, &w::EditorWidget::buttonClicked, this, [this](int i) {
        if (i == 0)
            edFk_FnnPropertiesButtonClick();
    });
    connect(edFk_Rzr, &w::EditorWidget::buttonClicked, this, [this](int i) {
        if (i == 0)
            edFk_RzrPropertiesButtonClick();
    });
    // The keys are not typed, so the user starts at the amount.
    meKwota->setFocus();
}

TfrRzr2FnnEdc::~TfrRzr2FnnEdc() = default;

void TfrRzr2FnnEdc::PrzypiszKontrolki()
{
    // Both wrappers have to exist before a button is used: each handler reads the currency through
    // the opposite one.
    m_rozrachunek = new TvynEditId2(edFk_Rzr, QStringLiteral("0"));
    m_operacja = new TvynEditId2(edFk_Fnn, QStringLiteral("0"));
    // The engine's own null marker stands for an empty date; without a database module it falls
    // back to a null string.
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    TvynDbControlLinks2 m;
    // The id edits stay enabled, so that their buttons can be; their text is never typed.
    m[QStringLiteral("FK_RZR")] = {m_rozrachunek, kOpisRozliczenia, 10, true};
    m[QStringLiteral("FK_FNN")] = {m_operacja, kOpisRozliczenia, 10, true};
    m[QStringLiteral("KWOTA")] = {new TvynDbControl2(meKwota, QStringLiteral("0"), 0), kOpisRozliczenia, 18, true};
    // The payment's date stays editable on a saved settlement (the interest notes count by it); an
    // emptied date is refused by the table's required column.
    m[QStringLiteral("DATA_WPLATY")] = {new TvynDbControl2(dtData_Wplaty, pusta), QStringLiteral("Data wpłaty"), 0,
                                        true};
    // The map is local and ends with this method, while the wrappers stay reachable through the
    // two members.
    RejestrujKontrolki(&m);
    // Names the table and the column from which each key's text is taken: DEW_KOD for the
    // receivable and KOD for the operation.
    m_rozrachunek->SetView(vyn::views::Tabela(IDX("MI_RZR")), QStringLiteral("DEW_KOD"), QString());
    m_operacja->SetView(vyn::views::Tabela(IDX("MI_FNN")), QStringLiteral("KOD"), QString());
}

TxfrEdycja::TMapa TfrRzr2FnnEdc::parametryWyboru(const char *tytul, const QString &waluta) const
{
    // TfmRzrLst reads FK_KNT and FK_WLT from these parameters in its AfterCreate(). The contractor
    // comes from the form's own Params, not from either of the chosen keys.
    return {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
            {QStringLiteral("_@TITLE"), QLatin1String(tytul)},
            {QStringLiteral("FK_KNT"), stl::Wartosc(Params, "FK_KNT")},
            {QStringLiteral("FK_WLT"), waluta.trimmed()}};
}

void TfrRzr2FnnEdc::edFk_FnnPropertiesButtonClick()
{
    if (!AppIF || !m_operacja)
        return;
    // The currency is that of the receivable: if its FK_WLT is 3, the operations are asked for
    // with FK_WLT 3, which keeps both sides of the settlement in one currency.
    TMapa p = parametryWyboru("OPERACJE FINANSOWE", m_rozrachunek->GetValue(QStringLiteral("FK_WLT")));
    const int fnn = IDX("MI_FNN");
    // A result of 0 or less means nothing was chosen, and the present key stays.
    if (const int id = AppIF->fmLista(fnn, true, stl::kBezLogiki, fnn, &p, this); id > 0)
        m_operacja->ChangeId(id);
}

void TfrRzr2FnnEdc::edFk_RzrPropertiesButtonClick()
{
    if (!AppIF || !m_rozrachunek)
        return;
    // The same rule seen from the other side: the currency of the chosen operation limits the
    // receivables.
    TMapa p = parametryWyboru("ROZRACHUNKI", m_operacja->GetValue(QStringLiteral("FK_WLT")));
    if (const int id = vyn::views::Wybierz(IDX("MI_RZR"), p, this); id > 0)
        m_rozrachunek->ChangeId(id);
}
