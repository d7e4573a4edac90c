// SPDX-License-Identifier: GPL-3.0-or-later
// The attachments tree of a stage: its two registers as data, and the opening of a row.
#include "ufmZlcTree.h"

#include "uCatSloty.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uTrmWyglad.h"
#include "uvynView.h"

#include "TreeList.h"

#include <QTreeView>

namespace {

// The registers: id, the stage row's column of the record, the attachments' owner, caption, image.
struct TRejestrZalacznikow
{
    // OnAction compares its ewId with 1 and 2 only, so a register added to kRejestry under another
    // number must be admitted there too.
    int id;
    const char *kolumna;
    // An identifier's name, turned by IConst into the number that the condition on column MI
    // compares.
    const char *wlasciciel;
    const char *tytul;
    const char *obraz;
};

const TRejestrZalacznikow kRejestry[] = {
    {1, "TOP_ID", "MI_TOP", "ZAŁĄCZNIKI DLA ETAPU", "37"},
    {2, "PRD_ID_BAZOWY", "MI_PRD", "ZAŁĄCZNIKI DLA PRODUKTU", "6"},
};

// One equality test in the form the register's conditions take.
TvynDbWhereConditions rowne(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

}   // namespace

TfmZlcTree::TfmZlcTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    setObjectName(QStringLiteral("fmZlcTree"));
    // Rows of a finger's height.
    treeMain->treeView()->setStyleSheet(
        QStringLiteral("QTreeView::item { min-height: %1px; }").arg(trm::kWysokoscWiersza));
    // A double tap opens the attachment in place of the base's edit.
    disconnect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, nullptr);
    connect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this](vyn::widgets::TreeListNode *n) {
        // The double-clicked node is the focused one.
        if (n && treeMain->focusedNode() != n)
            treeMain->setFocusedNode(n);
        // Runs after the focus has been moved, because treeMainDblClick takes its row from
        // focusedNode and not from the signal.
        treeMainDblClick();
    });
    // Text that is no number gives 0, and a stage below 1 leaves the tree without registers, as
    // does a missing view.
    const int etap = AppLog::vynValue(params, QStringLiteral("EPR_ID")).trimmed().toInt();
    TvynView *etapy = AppIF ? AppIF->Views.Val(IDX("MI_TRMEPR")) : nullptr;
    if (etap <= 0 || !etapy)
        return;
    TvynRecord wiersz;
    etapy->SelectRecordPk(&wiersz, QString::number(etap), true);
    for (const TRejestrZalacznikow &r : kRejestry) {
        // A stage with no technological operation or no base product loses just that register; the
        // other one is still added.
        const int rekord = AppLog::vynValue(&wiersz, QLatin1String(r.kolumna)).trimmed().toInt();
        if (rekord <= 0)
            continue;
        TvynConditions warunki;
        // For a stage with TOP_ID 55 the first register asks for NAJNOWSZY = 1, MI = the number of
        // MI_TOP and ID_REKORDU = 55. The record's number needs the MI condition beside it, as an
        // operation and a product may share the same number.
        warunki.emplace(QStringLiteral("NAJNOWSZY"), rowne(QStringLiteral("1")));
        warunki.emplace(QStringLiteral("MI"), rowne(QString::number(AppIF->IConst(QLatin1String(r.wlasciciel)))));
        warunki.emplace(QStringLiteral("ID_REKORDU"), rowne(QString::number(rekord)));
        TTreeEwidencja *e =
            DodajEwidencje(r.id, IDX("MI_ZLC"), IDX("MI_ZLC"), QStringLiteral("KOD"), QString::fromUtf8(r.tytul),
                           warunki, {}, {{QStringLiteral("IMAGE_INDEX"), QLatin1String(r.obraz)}});
        if (!e)
            continue;
        e->DetailFields = QStringLiteral("KOD,OPIS,NAZWA_EWIDENCJI,ROZMIAR_PLIKU");
        // The action's name must stay the one OnAction tests, or the button would do nothing.
        e->AddRecAction(QStringLiteral("EA_OTWORZ"), QStringLiteral("Otwórz załącznik"), 88);
    }
}

TfmZlcTree::TfmZlcTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmZlcTree"));
}

TfmZlcTree::~TfmZlcTree() = default;

int TfmZlcTree::OnAction(const QString &action, int ewId, int recId, const QString &)
{
    if ((ewId == 1 || ewId == 2) && recId > 0 && action == u"EA_OTWORZ")
        otworz(recId);
    // 0 is returned after an opening as well, so the result does not tell whether the row was
    // opened.
    return 0;
}

void TfmZlcTree::treeMainDblClick()
{
    const TreeListNode *n = treeMain ? treeMain->focusedNode() : nullptr;
    if (!n)
        return;
    int ewId = 0;
    int recId = -1;
    GetNodeInfo(n, ewId, recId);
    // recId starts at -1, and a register node gives no number above 0, so a double tap on a
    // heading opens nothing.
    if (recId > 0)
        otworz(recId);
}

void TfmZlcTree::otworz(int rekord)
{
    TAppMapa p;
    TLog::OperacjaObiektu(IDX("MI_ZLC"), sloty::zlc::kZapiszBinIOtworz, &p, this, rekord, nullptr);
}

#include "moc_ufmZlcTree.cpp"
