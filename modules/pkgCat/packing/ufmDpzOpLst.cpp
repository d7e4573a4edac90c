// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzOpLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatListy.h"
#include "uvynDbTechIBC.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uvynPrzyciski.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// The contents columns: field, caption, width.
struct Kolumna
{
    // Serves as the key into a contents row, the model's header label and the ending of the grid
    // column's name.
    const char *pole;
    const char *podpis;
    int szerokosc;
    // Also decides whether the column is customizable, so a hidden column is not.
    bool widoczna;
};
// ID has to stay first, because GetDetailId reads the key from column 0 of the model. The column
// count of the model follows the length of this array.
const Kolumna kZawartosc[] = {
    {"ID", "ID", 20, false},
    {"PRD_KOD", "Kod", 100, true},
    {"PRD_NAZWA", "Nazwa", 150, true},
    {"ILOSC_POWIAZANA", "Ilość", 80, true},
};

}   // namespace

TfmDpzOpLst::TfmDpzOpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzOpLst::TfmDpzOpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// The contents grid goes before the model it shows. Unsetting the model instead rebuilt the grid's
// columns inside a window already being destroyed, which crashed closing the list window.
TfmDpzOpLst::~TfmDpzOpLst()
{
    delete grZawartosc;
}

// Rearranges the base list: its grid moves into a new splitter with the contents grid below it and
// an empty pane to the left. BeforeShow fills that pane later, once the linked document is known.
void TfmDpzOpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzOpLst"));
    cat::UstawListe(*this, {" · OPAKOWANIA · ", "PRD_KOD", "PRD_KOD"},
                    {{"ID", 100, false, false},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 100},
                     {"ILOSC", 100, true, true, "cxerIlosc"},
                     {"JM_KOD", 100},
                     {"CENA", 100},
                     {"WARTOSC", 100, true, true, "cxerKwota"},
                     {"PRD_OPIS", 100, false},
                     {"SVT_KOD", 100, false}});
    tvMain->setSortKeys({});
    sbDodaj->hide();

    // The grid's place: the lines on the left, the packages over their contents on the right.
    auto *nadrzedny = qobject_cast<QSplitter *>(cxgrMain->parentWidget());
    // The position is read before cxgrMain moves to the new splitter. Afterwards indexOf would no
    // longer find it and the new splitter's place would be lost.
    const int miejsce = nadrzedny ? nadrzedny->indexOf(cxgrMain) : 0;
    splLinie = new QSplitter(Qt::Horizontal);
    splLinie->setObjectName(QStringLiteral("splLinie"));
    paLinie = new QWidget(splLinie);
    paLinie->setObjectName(QStringLiteral("paLinie"));
    paLinie->setAutoFillBackground(true);
    QPalette tlo = paLinie->palette();
    // The number is the same colour with blue in the high byte: 0xD7 * 65536 + 0xDC * 256 + 0xDF =
    // 14090240 + 56320 + 223 = 14146783.
    tlo.setColor(QPalette::Window, QColor(0xDF, 0xDC, 0xD7));   // 14146783
    paLinie->setPalette(tlo);
    paLinie->resize(249, paLinie->height());
    auto *linie = new QVBoxLayout(paLinie);
    linie->setContentsMargins(0, 0, 0, 0);
    splLinie->addWidget(paLinie);
    auto *pionowy = new QSplitter(Qt::Vertical, splLinie);
    pionowy->addWidget(cxgrMain);
    grZawartosc = new w::GridControl(pionowy);
    grZawartosc->setObjectName(QStringLiteral("grZawartosc"));
    tvZawartosc = grZawartosc->addTableLevel(QStringLiteral("tvZawartosc"));
    tvZawartosc->setObjectName(QStringLiteral("tvZawartosc"));
    std::vector<w::GridColumnSpec> kolumny;
    QStringList naglowki;
    for (const Kolumna &k : kZawartosc) {
        w::GridColumnSpec s;
        s.name = QStringLiteral("tvZawartosc") + QLatin1String(k.pole);
        s.field = QLatin1String(k.pole);
        s.caption = QString::fromUtf8(k.podpis);
        s.width = k.szerokosc;
        s.visible = k.widoczna;
        s.customizable = k.widoczna;
        kolumny.push_back(s);
        naglowki << QLatin1String(k.pole);
    }
    m_model = std::make_unique<QStandardItemModel>(0, int(std::size(kZawartosc)));
    m_model->setHorizontalHeaderLabels(naglowki);
    tvZawartosc->setColumns(kolumny);
    tvZawartosc->setModel(m_model.get());
    tvZawartosc->setGroupByBoxVisible(false);
    pionowy->addWidget(grZawartosc);
    splLinie->addWidget(pionowy);
    // Index 1 is the right side, which takes the extra width when the window grows.
    splLinie->setStretchFactor(1, 1);
    if (nadrzedny)
        nadrzedny->insertWidget(miejsce, splLinie);

    btWypakuj = vyn::views::przycisk(paButtons, qobject_cast<QBoxLayout *>(paButtons->layout()),
                                     {"btWypakuj", "Wypakuj", "Wypakuj", true});
    connect(btWypakuj, &QToolButton::clicked, this, [this] { btWypakujClick(); });
    // Drops all earlier click handlers of the delete button. Left connected, they would run beside
    // sbUsunClick on the same click.
    disconnect(sbUsun, &QToolButton::clicked, nullptr, nullptr);
    connect(sbUsun, &QToolButton::clicked, this, [this] { sbUsunClick(); });
    // Moving between packages only filters the rows already in m_zawartosc again. No query is
    // sent.
    connect(tvMain, &w::GridTableView::focusedRowChanged, this, [this] { pokazZawartosc(); });
}

int TfmDpzOpLst::dokument() const
{
    // 0 means the list was opened without a packing document, which callers test with < 1.
    return AppLog::vynIntValue(Params, QStringLiteral("FK_DEW"), 0);
}

void TfmDpzOpLst::AfterCreate()
{
    stxTytul->setText(QStringLiteral(" · OPAKOWANIA · "));
    // The condition is added before the base AfterCreate, so it is in place while that runs. No
    // condition is added when there is no document.
    if (const int d = dokument(); d > 0)
        rdMain->Conditions.insert(
            {QStringLiteral("FK_DEW"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(d), QString(), false, false)});
    if (Params)
        Params->emplace(QStringLiteral("_@DRAGDROPID"), QString::number(IDX("MI_DPZOP")));
    TxfmLista::AfterCreate();
}

// Finds the document linked to this packing document, loads its packed contents and opens its
// lines in the left pane. It stops early at each missing piece, so m_linie may stay null and the
// other methods test it.
void TfmDpzOpLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    if (dokument() < 1) {
        paLinie->hide();
        return;
    }
    TvynTable *powiazania = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr;
    // Showing the window again must not open a second list, so an existing m_linie ends the
    // method.
    if (!powiazania || m_linie)
        return;
    const TAppMapa warunki{{QStringLiteral("FK_DEW"), QString::number(dokument())},
                           {QStringLiteral("RODZAJ_POWIAZANIA"), QStringLiteral("16")}};
    TAppMapa link;
    if (powiazania->SelectRecordWhere(&link, powiazania->MakeWhere(&warunki, QString()), true) < 1)
        return;
    m_wydanie = AppLog::vynIntValue(&link, QStringLiteral("FK_DEW_POWIAZANY"), 0);
    if (m_wydanie < 1)
        return;
    wczytajZawartosc();
    // Kept as a member because its address is given to the list, which stays open after this
    // method returns. The _@DRAGDROPID set here is the source id DropAccepted looks for.
    m_parametryLinii = {{QStringLiteral("FK_DEW"), QString::number(m_wydanie)},
                        {QStringLiteral("_@DRAGDROPID"), QString::number(IDX("MI_DPZWDOP"))},
                        {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    m_linie = qobject_cast<TxfmListaBazowa *>(
        AppIF->fmLista(IDX("MI_DPZWDOP"), -1, IDX("MI_DPZWD"), &m_parametryLinii, paLinie));
    if (m_linie)
        paLinie->layout()->addWidget(m_linie);
    // Both sides get half the width: 801 gives 400 and 400. The lower bound of 2 keeps each size
    // at 1 or more.
    const int polowa = std::max(width(), 2) / 2;
    splLinie->setSizes({polowa, polowa});
}

int TfmDpzOpLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *w = values ? values : &wlasne;
    // New packages belong to the shown document unless the caller already named one.
    w->emplace(QStringLiteral("FK_DEW"), QString::number(dokument()));
    return LogicObject ? LogicObject->Dodaj(params, w, this) : 0;
}

int TfmDpzOpLst::ExecCmd(const QString &command, TAppMapa *)
{
    if (command == u"refresh")
        Refresh(0);
    return 0;
}

void TfmDpzOpLst::RamkiZalezne()
{
    // Creates the tabs object without registering any pages, and only once, so a repeated call
    // keeps the existing one.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
}

bool TfmDpzOpLst::DropAccepted(const QString &sourceId, const QString &)
{
    // Only rows dragged from the lines list are taken, and only after that list has been opened.
    return m_linie && sourceId == QString::number(IDX("MI_DPZWDOP"));
}

void TfmDpzOpLst::OnDrop(const QString &sourceId, const QString &, const QString &targetRecord)
{
    // Text that is not a number becomes 0, so a drop outside a package row does nothing.
    const int opakowanie = targetRecord.toInt();
    if (!DropAccepted(sourceId, QString()) || opakowanie <= 0)
        return;
    TAppMapa we{{QStringLiteral("PI_DPZ_ID"), QString::number(m_linie->BiezaceId())},
                {QStringLiteral("PI_DPZ_OPAKOWANIE"), QString::number(opakowanie)}};
    TAppMapa wy;
    if (AppLog::SPExecute(IDX("SPI_P_DPZ_ZAPAKUJ"), &we, &wy) > 0) {
        // Both views change after packing, so both are reloaded, and only when the procedure
        // reports a positive result.
        m_linie->Refresh(0);
        wczytajZawartosc();
    }
}

void TfmDpzOpLst::sbUsunClick()
{
    DeleteRecord(nullptr);
    if (!m_linie)
        return;
    m_linie->Refresh(-1);
    wczytajZawartosc();   // a deleted package's contents went with it
}

void TfmDpzOpLst::btWypakujClick()
{
    const int id = GetDetailId();
    TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_DPZPW")) : nullptr;
    // Unpacking deletes the link row in MI_DPZPW whose key is the ID of the focused contents row.
    // The lists are reloaded only after a successful delete.
    if (id < 1 || !linki || AppLog::Usun(linki, QString::number(id)) < 1)
        return;
    wczytajZawartosc();
    if (m_linie)
        m_linie->Refresh(0);
}

int TfmDpzOpLst::GetDetailId() const
{
    const int r = tvZawartosc->focusedRow();
    // The focused row is checked against the model, as there may be none or it may lie past the
    // last row. In both cases 0 is returned.
    return r >= 0 && r < m_model->rowCount() ? m_model->item(r, 0)->text().toInt() : 0;
}

void TfmDpzOpLst::wczytajZawartosc()
{
    // Cleared first, so without a linked document or a database the contents show as empty instead
    // of keeping old rows.
    m_zawartosc.clear();
    if (m_wydanie > 0 && AppDM && AppDM->DbT)
        AppDM->DbT->SelRecordSet(
            QStringLiteral("SELECT * FROM V_DPZ_ZAPAKOWANE WHERE FK_DEW = %1 ORDER BY ID").arg(m_wydanie), &m_zawartosc,
            false);
    pokazZawartosc();
}

void TfmDpzOpLst::pokazZawartosc()
{
    m_model->setRowCount(0);
    // With no packages the filter becomes "0". Keys are compared as text.
    const QString pakunek = QString::number(SaRekordy() ? BiezaceId() : 0);
    for (const TAppMapa &r : m_zawartosc) {
        if (AppLog::vynValue(&r, QStringLiteral("FK_DPZ_OPAKOWANIE")) != pakunek)
            continue;
        QList<QStandardItem *> wiersz;
        for (const Kolumna &k : kZawartosc) {
            auto *item = new QStandardItem(AppLog::vynValue(&r, QLatin1String(k.pole)));
            item->setEditable(false);
            wiersz << item;
        }
        // The model takes ownership of the items, so they are not deleted here.
        m_model->appendRow(wiersz);
    }
    // Focusing the first row gives btWypakuj a row to act on without a click in the grid.
    if (m_model->rowCount() > 0)
        tvZawartosc->setFocusedRow(0);
}
