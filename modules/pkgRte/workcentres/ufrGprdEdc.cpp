// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGprdEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRteKontrolki.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one work centre and keeps the default employees on offer in step with the chosen type. The
// constructor lays out the editors, PrzypiszKontrolki ties them to record fields, and AfterCreate
// fills the combo lists. ControlsDep then narrows the employees, once from BeforeShow and again on
// each change of type.
TfrGprdEdc::TfrGprdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGprdEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbFk_Tgn = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Tgn"), w::EditKind::ComboBox);
    ckDomyslne = Edytor<w::CheckBoxEdit>(QStringLiteral("ckDomyslne"), w::EditKind::CheckBox, [](w::EditProperties &p) {
        p.extra[QStringLiteral("Caption")] = QStringLiteral("Domyślne gniazdo produkcyjne tego typu");
    });
    cbFk_Prc_Domyslny = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Prc_Domyslny"), w::EditKind::ComboBox);
    cbFk_Mgz = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Mgz"), w::EditKind::ComboBox);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Tgn"), QStringLiteral("Typ gniazda"), cbFk_Tgn);
    // The check box carries its own text, set above through the Caption property, so the layout
    // caption is hidden.
    Pozycja(lcgMainControls, QStringLiteral("Domyslne"), QString(), ckDomyslne)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prc_Domyslny"), QStringLiteral("Pracownik domyślny"),
            cbFk_Prc_Domyslny);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Mgz"), QStringLiteral("Magazyn"), cbFk_Mgz);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA GNIAZDA PRODUKCYJNEGO · ")
                                       : QStringLiteral(" · NOWE GNIAZDO PRODUKCYJNE · "));
    // The signal can also fire while values are still being loaded. ControlsDep ignores such calls
    // until the form is created, and BeforeShow makes up for them.
    connect(cbFk_Tgn, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
}

TfrGprdEdc::~TfrGprdEdc() = default;

void TfrGprdEdc::PrzypiszKontrolki()
{
    // With kZero an unchosen warehouse or employee answers "0", whereas the type is given an empty
    // text for that case.
    m_magazyn = rte::ListaKodow(cbFk_Mgz, rte::kZero, "MI_MGZ");
    m_typ = rte::ListaKodow(cbFk_Tgn, QString(), "MI_TGN");
    m_pracownik = rte::ListaKodow(cbFk_Prc_Domyslny, rte::kZero, "MI_PRC");
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 500, true};
    m[QStringLiteral("FK_MGZ")] = {m_magazyn, QStringLiteral("Magazyn"), 10, true};
    m[QStringLiteral("FK_TGN")] = {m_typ, QStringLiteral("Typ gniazda"), 10, true};
    m[QStringLiteral("DOMYSLNE")] = {new TvynDbControl2(ckDomyslne, &TAppInterface::CheckBoxStd, false), rte::kOpisPola,
                                     10, true};
    m[QStringLiteral("FK_PRC_DOMYSLNY")] = {m_pracownik, QStringLiteral("Pracownik domyślny"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrGprdEdc::AfterCreate()
{
    // The pointers are used unchecked, so PrzypiszKontrolki must already have created all three
    // controls.
    for (TvynComboBoxId2 *c : {m_magazyn, m_typ, m_pracownik})
        c->Fill();
    TxfrEdycja::AfterCreate();
}

void TfrGprdEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Applies the restriction for the type the record was opened with, since changes made before
    // creation finished were skipped.
    ControlsDep(1);
}

void TfrGprdEdc::ControlsDep(int sekcja)
{
    // Section 1 is the one section handled. Another number, such as 2, shows an error message and
    // leaves the employee list as it was.
    if (sekcja != 1) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
        return;
    }
    // The type editor's signal is connected in the constructor, before these controls exist, so
    // early calls must end here.
    if (!Utworzony || !m_typ || !m_pracownik)
        return;
    // The undefined group, then the chosen type's; both whole numbers read here, never typed.
    QString grupa;
    // With no type chosen grupa stays empty and counts as 0 below.
    if (TvynTable *typy = vyn::views::Tabela(IDX("MI_TGN")); typy && m_typ->GetId() > 0)
        typy->SelectFieldPk(grupa, QStringLiteral("FK_GPC"), QString::number(m_typ->GetId()));
    // If the undefined group is 1 and the type's group is 7, this gives "1,7"; with no type chosen
    // it gives "1,0", leaving the employees of the undefined group on offer.
    const QString grupy =
        QStringLiteral("%1,%2").arg(AppLog::System(QStringLiteral("GPC_NIEOKRESLONA"))).arg(grupa.toInt());
    TvynTable *pracownicy = vyn::views::Tabela(IDX("MI_PRC"));
    if (!pracownicy)
        return;
    // An employee has to meet both conditions: a group from the list and no inactive mark.
    const TvynConditions warunki{{QStringLiteral("FK_GPR"), rte::Warunek(vynSqlGlobal::woIn, grupy)},
                                 {QStringLiteral("NIEAKTYWNY"), rte::Rowne(rte::kZero)}};
    m_pracownik->ChangeWhere(pracownicy->MakeWhere(&warunki, QString()));
}
