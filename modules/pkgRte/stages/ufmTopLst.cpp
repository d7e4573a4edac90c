// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTopLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QStyle>
#include <QToolButton>

namespace {

// Provides two stage lists: one that depends on a master technology, where stages are moved and
// created by dropping operations, and a narrower one for choosing a stage. In both classes either
// constructor goes through zbuduj, so the columns exist whichever way the list is made. Moves are
// left to a database procedure, and drops go through the logic objects of stages and links,
// followed by a refresh. The choice list reads its limits in AfterCreate into two members, which
// DodajWarunki turns into filters.
const QString kTytul = QStringLiteral("_@TITLE");
const QString kTytulEtapow = QStringLiteral(" · ETAPY PRODUKCJI · ");
const QString kPrzeciaganie = QStringLiteral("DRAG_PRZYDZIELENIE_TOP");
const QString kOperacje = QStringLiteral("MI_OTC");
// Name of the dynamic property that zbuduj writes and sbPrzesunClick reads; if the two differed,
// the change would be read as 0.
const char *const kZmiana = "tag";

}   // namespace

TfmTopLst::TfmTopLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTopLst::TfmTopLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTopLst::~TfmTopLst() = default;

void TfmTopLst::zbuduj()
{
    setObjectName(QStringLiteral("fmTopLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOLEJNOSC", 50, false},
                  {"KOD", 150},
                  {"OPERACJA_TECHNOLOGICZNA_KOD", 150},
                  {"TYP", 80, true, true, "erTopTyp"},
                  {"OPIS", 200, false},
                  {"WYMAGANA", 70, true, true, "erTopWymagana"},
                  {"TGN_KOD", 120},
                  {"GPC_KOD", 120},
                  {"NUMER_OPERACJI", 100},
                  {"MSZ_KOD", 120, false},
                  {"LICZBA_PRACOWNIKOW", 80, false}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The column is looked up by name, so this must follow DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOLEJNOSC")), Qt::AscendingOrder}});
    // Cloning is offered by a button and by a menu item, so both are hidden.
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
    sbGora = DodajPrzyciskPanelu("sbGora", "Przesuń wyżej", QStyle::SP_ArrowUp, 0);
    sbDol = DodajPrzyciskPanelu("sbDol", "Przesuń niżej", QStyle::SP_ArrowDown, 1);
    // The step a button stands for: -1 moves the stage up, 1 moves it down.
    sbGora->setProperty(kZmiana, -1);
    sbDol->setProperty(kZmiana, 1);
    // One handler serves both buttons. b is captured by value because the loop variable no longer
    // exists when a click arrives.
    for (QToolButton *b : {sbGora, sbDol})
        connect(b, &QToolButton::clicked, this, [this, b] { sbPrzesunClick(b); });
}

void TfmTopLst::AfterCreate()
{
    // A title given by the caller wins. The default is set before the base step so that the base
    // already finds it.
    if (parametr(kTytul).isEmpty())
        SetParam(kTytul, kTytulEtapow);
    TxfmListaZalezna::AfterCreate();
}

void TfmTopLst::sbPrzesunClick(const QToolButton *przycisk)
{
    // Without a current row there is nothing to move.
    const int id = BiezaceId();
    if (id <= 0 || !przycisk)
        return;
    const int zmiana = przycisk->property(kZmiana).toInt();
    // Moving stage 12 up sends PI_TOP_ID = 12 and PI_ZMIANA = -1. The list is reloaded only after
    // a positive result, with the same stage's id.
    if (AppLog::Procedura(IDX("SPI_P_TOP_KOLEJNOSC"),
                          {{QStringLiteral("PI_TOP_ID"), QString::number(id)},
                           {QStringLiteral("PI_ZMIANA"), QString::number(zmiana)}})
        > 0)
        Refresh(id);
}

bool TfmTopLst::DropAccepted(const QString &sourceId, const QString &)
{
    return DragDropId == kPrzeciaganie && sourceId == kOperacje;
}

void TfmTopLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    // A drop on stage 25 gives the predecessor "25"; an empty, negative or non-numeric target
    // gives "0", which means no link.
    const QString poprzednik = targetRecord.toInt() > 0 ? QString::number(targetRecord.toInt()) : QStringLiteral("0");
    const int technologia = MasterValue().toInt();
    // Repeats the conditions of DropAccepted and also requires a master technology, since the new
    // stage has to belong to one.
    if (DragDropId != kPrzeciaganie || technologia <= 0 || sourceId != kOperacje)
        return;
    // These are the keys Dodaj reads from its params; a positive ID_OTC spares the user the
    // operation list.
    TAppMapa wartosci,
        params{{QStringLiteral("ID_TPR"), QString::number(technologia)}, {QStringLiteral("ID_OTC"), ids}};
    const int etap = LogicObject ? LogicObject->Dodaj(&params, &wartosci, this) : 0;
    // A link needs both ends. If stage 40 was added by a drop on 25, the links' logic gets ID_TOP
    // = 40 and ID_TOP_POPRZEDNIK = 25.
    if (poprzednik != QStringLiteral("0") && etap > 0) {
        TAppMapa w,
            p{{QStringLiteral("ID_TOP"), QString::number(etap)}, {QStringLiteral("ID_TOP_POPRZEDNIK"), poprzednik}};
        if (TLog *linki = AppIF->Logs.Val(IDX("MI_OPW")))
            linki->Dodaj(&p, &w, this);
    }
    // Also runs when nothing was added; a negative refusal such as -203 is passed on as 0.
    Refresh(etap > 0 ? etap : 0);
}

TfmTop_Lst::TfmTop_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTop_Lst::TfmTop_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTop_Lst::~TfmTop_Lst() = default;

void TfmTop_Lst::zbuduj()
{
    setObjectName(QStringLiteral("fmTop_Lst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"KOD", 150}, {"OPERACJA_TECHNOLOGICZNA_KOD", 200}});
}

void TfmTop_Lst::AfterCreate()
{
    // try_emplace leaves a value the caller has already given.
    Params->try_emplace(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), kTytulEtapow);
    TxfmLista::AfterCreate();
    // Without TOP_ID both members stay empty, and DodajWarunki then adds no filter of its own.
    const QString etap = parametr(QStringLiteral("TOP_ID"));
    if (etap.isEmpty())
        return;
    if (TvynTable *etapy = vyn::views::Tabela(IDX("MI_TOP")))
        etapy->SelectFieldPk(m_technologia, QStringLiteral("FK_TPR"), QString::number(etap.toInt()));
    // An empty technology would drop the filter and show the stages of all technologies; "0" keeps
    // the filter in place.
    if (m_technologia.isEmpty())
        m_technologia = QStringLiteral("0");
    TAppMapa wy;
    if (AppLog::Procedura(IDX("SPI_P_TOP_NASTEPNIKI"), {{QStringLiteral("PI_TOP_ID"), QString::number(etap.toInt())}},
                          &wy)
        > 0)
        m_oferowane = AppLog::vynValue(&wy, QStringLiteral("PO_TOP_ID_LIST"));
}

void TfmTop_Lst::DodajWarunki()
{
    using namespace vynSqlGlobal;
    if (!m_technologia.isEmpty())
        rdMain->FilterConditions.insert(
            {QStringLiteral("FK_TPR"), TvynDbWhereConditions(woEqual, m_technologia, QString(), false, false)});
    // Narrows the technology's stages further to the ids the procedure returned; with an empty
    // list only the technology condition applies.
    if (!m_oferowane.isEmpty())
        rdMain->FilterConditions.insert(
            {QStringLiteral("ID"), TvynDbWhereConditions(woIn, m_oferowane, QString(), false, false)});
    TxfmLista::DodajWarunki();
}
