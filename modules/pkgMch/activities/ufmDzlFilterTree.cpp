// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzlFilterTree.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

namespace {

// The activity kinds by their code of RODZAJ.
const char *const kRodzaje[] = {"naprawa", "przegląd", "remont", "konserwacja", "awaria"};
// Index of "awaria" in kRodzaje, which is also its RODZAJ code. The activity list excludes the
// same code as a literal 4, so the two must change together.
constexpr int kAwariaDzlFilterTree = 4;

// The description of the activity; empty when there is none.
QString opisDzialania(int id)
{
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(IDX("MI_DZL")) : nullptr;
    TvynRecord wiersz;
    if (tabela)
        tabela->SelectRecordPk(&wiersz, QString::number(id), true);
    return AppLog::vynValue(&wiersz, QStringLiteral("OPIS"));
}

}   // namespace

TfmDzlFilterTree::TfmDzlFilterTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    ulozFormularz();
    DodajEwidencje(ewWszystkie, -1, -1, QString(), QStringLiteral("WSZYSTKIE"), {}, {}, {});
    m_awaria = AppLog::vynIntValue(params, QStringLiteral("ID_DZL_AWARIA"), 0);
    if (m_awaria >= 1)
        DodajEwidencje(ewZalecane, -1, -1, QString(), QStringLiteral("ZALECANE DLA AWARII: ") + opisDzialania(m_awaria),
                       {}, {}, {});
    // Kind 0 ("naprawa") is a real choice, so only a negative value, the default for a missing
    // RODZAJ, shows the kinds.
    if (AppLog::vynIntValue(params, QStringLiteral("RODZAJ"), -1) < 0) {
        TTreeEwidencja *rodzaje =
            DodajEwidencje(ewRodzaje, -1, -1, QString(), QStringLiteral("RODZAJE CZYNNOŚCI"), {}, {}, {});
        const bool bezAwarii = AppLog::vynIntValue(params, QStringLiteral("BEZ_AWARII"), -1) == 1;
        // The array index is stored as the node's value and later compared with RODZAJ by the
        // list, so the order of kRodzaje matters. With BEZ_AWARII = 1 the codes 0 to 3 remain.
        for (int kod = 0; kod < int(std::size(kRodzaje)); ++kod)
            if (kod != kAwariaDzlFilterTree || !bezAwarii)
                rodzaje->AddCustomValue(kod, QString::fromUtf8(kRodzaje[kod]));
    }
    const int grupy = IDX("MI_GDZ");
    DodajEwidencje(ewGrupy, grupy, grupy, QStringLiteral("NAZWA"), QStringLiteral("GRUPY CZYNNOŚCI"), {}, {}, {});
}

TfmDzlFilterTree::TfmDzlFilterTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    ulozFormularz();
}

TfmDzlFilterTree::~TfmDzlFilterTree() = default;

// No buttons; the double click refreshes the list instead of editing the record.
void TfmDzlFilterTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fmDzlFilterTree"));
    paButtons->hide();
    // A null slot drops every connection from this signal to the frame, the base class's included.
    // It must come before the connect below, or it would remove that one too.
    disconnect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, nullptr);
    connect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { treeMainDblClick(); });
}

void TfmDzlFilterTree::treeMainDblClick()
{
    // Lista is a QPointer and turns null when the list is destroyed, so a late double click does
    // nothing.
    if (Lista)
        Lista->Refresh(0);
}

#include "moc_ufmDzlFilterTree.cpp"
