// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGpuLst.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uLog.h"
#include "uxfmKolumny.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>

namespace w = vyn::widgets;

namespace {

// Shows the groups in a tree fed by its own query, while the inherited grid stays hidden. The
// query feeds a data source and the data source feeds the tree; BeforeShow gives the query its
// transaction and opens it, and Refresh re-reads it later. The add, edit and clone commands take
// the focused key from BiezaceId and hand it to LogicObject, or fall back to the base list when
// there is none.
const QString kTytulDrzewa = QStringLiteral("_@TITLE");
const QString kRodzicDrzewa = QStringLiteral("FK_GPU");
const std::array<w::TreeListColumn, 3> kKolumnyDrzewa = {{
    {QStringLiteral("tlGpuKOD"), QStringLiteral("KOD"), QStringLiteral("Kod"), 234},
    {QStringLiteral("tlGpuOPIS"), QStringLiteral("OPIS"), QStringLiteral("Opis"), 432, false},
    {QStringLiteral("tlGpuID"), QStringLiteral("ID"), QStringLiteral("ID"), 40, false},
}};

}   // namespace

TfmGpuLst::TfmGpuLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGpuLst::TfmGpuLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// The members m_zrodlo and tblGpu are destroyed right after this body, but the tree is a child
// widget and lives until the base classes delete their children. Without the detach it would keep
// a pointer to a destroyed source in between.
TfmGpuLst::~TfmGpuLst()
{
    // The tree lets its source go before the table does.
    if (tlGpu)
        tlGpu->setDataSource(nullptr);
}

// Both constructors end here, so a change to the layout belongs in this method and not in either
// of them.
void TfmGpuLst::zbuduj()
{
    setObjectName(QStringLiteral("fmGpuLst"));
    // The grid keeps its columns but never shows: the tree takes its place.
    DodajKolumny(*this, {{"KOD", 150}, {"OPIS", 200}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    cxgrMain->hide();

    tblGpu = std::make_unique<vyn::fb::FbQuery>();
    tblGpu->setObjectName(QStringLiteral("tblGpu"));
    tblGpu->setSql(QStringLiteral("SELECT * FROM GRUPY_PRODUKTOW_UZYTKOWNIKA ORDER BY ID"));
    // The source points at the query without owning it. It is declared after tblGpu in the class,
    // so it is also destroyed first.
    m_zrodlo = std::make_unique<vyn::rtl::DataSource>(tblGpu.get());

    // The panel, its layout and the tree belong to their Qt parents, so nothing here deletes them
    // by hand.
    auto *panel = new QWidget(splFilter);
    panel->setObjectName(QStringLiteral("paGpu"));
    auto *uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    tlGpu = new w::TreeList(panel);
    tlGpu->setObjectName(QStringLiteral("tlGpu"));
    tlGpu->setColumns(kKolumnyDrzewa);
    tlGpu->setKeyField(QStringLiteral("ID"));
    tlGpu->setParentField(kRodzicDrzewa);
    tlGpu->setRootValue(255);
    tlGpu->setSortColumn(0);
    tlGpu->setEditing(false);
    tlGpu->setDeleting(false);
    tlGpu->setMultiSelect(true);
    tlGpu->setIncrementalSearchColumn(tlGpu->columnIndex(QStringLiteral("KOD")));
    tlGpu->setDragSourceHook([this](const w::TreeListNode *wezel) {
        auto *dane = new QMimeData;
        // Column 0 is KOD in kKolumnyDrzewa; reordering the columns would change the dragged text,
        // and the sort column set above as well.
        dane->setText(tlGpu->displayText(wezel, 0));
        return dane;
    });
    // The query is still closed at this point; its rows come with open() in BeforeShow.
    tlGpu->setDataSource(m_zrodlo.get());
    uklad->addWidget(tlGpu);
    splFilter->addWidget(panel);
    splFilter->setStretchFactor(splFilter->indexOf(panel), 1);

    connect(tlGpu, &w::TreeList::nodeDoubleClicked, this, [this] { tlGpuDblClick(); });
    // Two objects are watched because Qt delivers key events to the view itself and wheel events
    // to its viewport.
    tlGpu->treeView()->installEventFilter(this);
    tlGpu->treeView()->viewport()->installEventFilter(this);
}

void TfmGpuLst::AfterCreate()
{
    // Only a default: a title already given by the caller stays, and a frame created without
    // parameters gets this one too.
    if (!Params || !Params->count(kTytulDrzewa))
        SetParam(kTytulDrzewa, QStringLiteral(" · GRUPY MAGAZYNOWE · "));
    TxfmLista::AfterCreate();
}

void TfmGpuLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // The transaction has to be in place before open(), so that the tree reads within it.
    if (iqMainTransaction)
        tblGpu->setTransaction(*iqMainTransaction);
    // Opened and positioned: a Refresh here would read the table a second time.
    if (tblGpu->open())
        pokaz(0);
}

void TfmGpuLst::OnShow()
{
    TxfmLista::OnShow();
    tlGpu->setFocus();
}

void TfmGpuLst::Refresh(int id)
{
    // Before BeforeShow has opened the query there is nothing to re-read, and opening it here
    // would bypass the transaction set there.
    if (!tblGpu->isActive())
        return;
    // The focused key is taken before the re-read, which may replace the nodes. With group 12
    // focused, Refresh(0) returns to 12, while Refresh(30) goes to 30.
    const int cel = id > 0 ? id : BiezaceId();
    tblGpu->refresh();
    pokaz(cel);
}

void TfmGpuLst::pokaz(int id)
{
    // The branches open first, so that the group looked up next is not hidden under a collapsed
    // parent. With id 0 the focus is left alone.
    tlGpu->fullExpand();
    if (id > 0)
        tlGpu->locateByKey(QString::number(id));
}

int TfmGpuLst::BiezaceId()
{
    const w::TreeListNode *wezel = tlGpu->focusedNode();
    // The key is read from the tree's ID column and not from the query's current row. Callers take
    // the 0 as "no group focused".
    return wezel && tblGpu->isActive() ? tlGpu->value(wezel, tlGpu->columnIndex(QStringLiteral("tlGpuID"))).toInt() : 0;
}

bool TfmGpuLst::SaRekordy()
{
    // Counts the rows of the tree's own query, as the hidden grid is not what the user sees.
    return tblGpu->isActive() && tblGpu->recordCount() > 0;
}

int TfmGpuLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::DodajRekord(values, params);
    // emplace does not overwrite, so a parent the caller has already put into values wins over the
    // focused group.
    if (const int rodzic = BiezaceId(); rodzic > 0 && values)
        values->emplace(kRodzicDrzewa, QString::number(rodzic));
    return LogicObject->Dodaj(params, values, this);
}

int TfmGpuLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::EdytujRekord(values, params);
    const int id = BiezaceId();
    // Without a focused group the logic is not called and 0 is returned; KlonujRekord does the
    // same.
    return id > 0 ? LogicObject->Edytuj(id, params, values, this) : 0;
}

int TfmGpuLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::KlonujRekord(values, params);
    const int id = BiezaceId();
    return id > 0 ? LogicObject->Klonuj(id, params, values, this) : 0;
}

void TfmGpuLst::tlGpuDblClick()
{
    // A handler set on the frame replaces editing altogether; it does not run in addition to it.
    if (OnRecordDblClick)
        OnRecordDblClick(this);
    else
        EditRecord();
}

void TfmGpuLst::tlGpuKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers.testFlag(Qt::ControlModifier))
        EditRecord();
}

void TfmGpuLst::tlGpuMouseWheel(int delta)
{
    tlGpu->stepFocus(delta <= 0);
}

bool TfmGpuLst::eventFilter(QObject *watched, QEvent *event)
{
    // The key release is only observed and still reaches the base filter, whereas the wheel event
    // ends here.
    if (watched == tlGpu->treeView() && event->type() == QEvent::KeyRelease) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        tlGpuKeyUp(klawisz->key(), klawisz->modifiers());
    } else if (watched == tlGpu->treeView()->viewport() && event->type() == QEvent::Wheel) {
        tlGpuMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;   // handled: the tree does not scroll by itself
    }
    return TxfmLista::eventFilter(watched, event);
}
