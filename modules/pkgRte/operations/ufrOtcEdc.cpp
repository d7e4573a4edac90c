// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOtcEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the edit form of an operation in steps. The constructor creates the editors and lays them
// out, PrzypiszKontrolki ties each one to a record field, AfterCreate attaches the table behind
// the type field, and BeforeShow sets the dependent state. AfterCreate relies on m_typ, so the
// controls must be bound before it runs. The check box governs the factor editor through
// ControlsDep, which runs on each change of the box and once before the form is shown.
TfrOtcEdc::TfrOtcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOtcEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    rgTyp = Edytor<w::RadioGroupEdit>(QStringLiteral("rgTyp"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
        p.choices.push_back({0, QStringLiteral("Obróbka"), -1});
        p.choices.push_back({1, QStringLiteral("Montaż"), -1});
        p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
        p.extra[QStringLiteral("Caption")] = QStringLiteral(" Typ operacji ");
    });
    edFk_Tgn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Tgn"), w::EditKind::ButtonEdit, 1);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    ckAktualizacja_Norm =
        Edytor<w::CheckBoxEdit>(QStringLiteral("ckAktualizacja_Norm"), w::EditKind::CheckBox, [](w::EditProperties &p) {
            p.extra[QStringLiteral("Caption")] = QStringLiteral("Aktualizuj normy produkcji wg współczynnika");
        });
    meWsp_Aktualizacji_Norm = vyn::views::Kalkulator(QStringLiteral("meWsp_Aktualizacji_Norm"), "cxerIlosc");
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    Pozycja(lcgMainControls, QStringLiteral("Typ"), QStringLiteral(" Typ operacji "), rgTyp);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Tgn"), QStringLiteral("Typ gniazda produkcyjnego"), edFk_Tgn);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis operacji"), meOpis)->setFillsVertically(true);
    // The check box draws its own text from the Caption property, so the layout item gets an empty
    // caption and hides it.
    Pozycja(lcgMainControls, QStringLiteral("Aktualizacja_Norm"), QString(), ckAktualizacja_Norm)
        ->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Wsp_Aktualizacji_Norm"),
            QStringLiteral("Współczynnik aktualizacji stawki za akord"), meWsp_Aktualizacji_Norm);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA OPERACJI TECHNOLOGICZNEJ · ")
                                       : QStringLiteral(" · NOWA OPERACJA TECHNOLOGICZNA · "));
    connect(edFk_Tgn, &w::EditorWidget::buttonClicked, this, [this] { edFk_TgnButtonClick(); });
    // Covers changes made while the form is open; the state it opens with is handled by
    // BeforeShow.
    connect(ckAktualizacja_Norm, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
}

TfrOtcEdc::~TfrOtcEdc() = default;

void TfrOtcEdc::PrzypiszKontrolki()
{
    // Kept in a member as well as in the map below, because AfterCreate gives it its table and the
    // button handler reads and changes its id.
    m_typ = new TvynEditId2(edFk_Tgn, rte::kZero);
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), rte::kOpisPola, 100, true};
    m[QStringLiteral("TYP")] = {new TvynDbControl2(rgTyp, 0), rte::kOpisPola, 10, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), rte::kOpisPola, 500, true};
    m[QStringLiteral("AKTUALIZACJA_NORM")] = {
        new TvynDbControl2(ckAktualizacja_Norm, &TAppInterface::CheckBoxStd, false), rte::kOpisPola, 10, true};
    m[QStringLiteral("WSP_AKTUALIZACJI_NORM")] = {new TvynDbControl2(meWsp_Aktualizacji_Norm, rte::kZero, 0),
                                                  rte::kOpisPola, 12, true};
    m[QStringLiteral("FK_TGN")] = {m_typ, QStringLiteral("Typ gniazda"), 10, true};
    // The map is local and ends with this method, so its entries may be taken over but its address
    // must not be kept.
    RejestrujKontrolki(&m);
}

void TfrOtcEdc::AfterCreate()
{
    // The view is set ahead of the base step, so whatever the base does with the type field finds
    // the table attached. Without AppIF the lookup is skipped and the field stays without a view.
    if (AppIF)
        m_typ->SetView(vyn::views::Tabela(IDX("MI_TGN")), rte::kKod, QString());
    TxfrEdycja::AfterCreate();
}

void TfrOtcEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Runs after the base step, so a tick the base sets in the box already counts when the factor
    // is enabled or disabled.
    ControlsDep(1);
}

void TfrOtcEdc::ControlsDep(int sekcja)
{
    // Section 1 is the only one there is. Any other number, say 2, changes no control and only
    // reports the missing section, provided AppIF exists.
    if (sekcja == 1)
        meWsp_Aktualizacji_Norm->setEnabled(vyn::views::Zaznaczony(ckAktualizacja_Norm));
    else if (AppIF)
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
}

void TfrOtcEdc::edFk_TgnButtonClick()
{
    // m_typ is null until PrzypiszKontrolki has run; a click before that does nothing.
    if (!m_typ)
        return;
    // The current id goes along as the row to start from: with type 7 set, the list receives
    // "_@LOCATE" = "7".
    TAppMapa p{{QStringLiteral("_@LOCATE"), QString::number(m_typ->GetId())}};
    const int id = vyn::views::Wybierz(IDX("MI_TGN"), p, this);
    if (id > 0)
        m_typ->ChangeId(id);
}
