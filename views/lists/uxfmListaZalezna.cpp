// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmListaZalezna.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "GridBandedTableView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "uxfmTreeWspolne.h"
#include "uxfrOknoBazowe.h"
#include "uvynSiatkaDoDruku.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a list bound to one master record and keeps its foreign-key condition in
// rdMain->Conditions. The constructors add the side panel with its buttons hidden, and AfterCreate
// decides which of them appear. BeforeShow reads the key field and value from Params, then SetFk
// turns them into a condition, either a link to MasterSource or a fixed value. ChangeFkValue later
// swaps that condition, and adding or cloning a record fills in the same key field before the base
// class does the work.
const QString kFkValue = QStringLiteral("_@FK_VALUE");

// The panel must already have its layout, since the button is appended to it. The button starts
// hidden until AfterCreate shows it, and its text is the first letter of the hint, so "Pomoc"
// gives "P".
QToolButton *przyciskPanelu(QWidget *panel, const char *nazwa, const char *podpowiedz)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setText(QString::fromUtf8(podpowiedz).left(1));
    b->setFixedSize(28, 28);
    b->hide();
    panel->layout()->addWidget(b);
    return b;
}

}   // namespace

// The panel is built in the constructor body because it rearranges widgets that the base
// constructor has to create first.
TxfmListaZalezna::TxfmListaZalezna(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaBazowa(logIndex, sqlIndex, params, owner)
{
    zbudujPanel();
}

TxfmListaZalezna::TxfmListaZalezna(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaBazowa(std::move(params), std::move(objects), owner)
{
    zbudujPanel();
}

TxfmListaZalezna::~TxfmListaZalezna() = default;

void TxfmListaZalezna::zbudujPanel()
{
    tvMain->setFooterVisible(false);
    btvMain->setFooterVisible(false);
    // The grid area and, on its right, the panel of four buttons.
    auto *obszar = new QWidget(paMain);
    obszar->setObjectName(QStringLiteral("paObszar"));
    auto *uklad = new QHBoxLayout(obszar);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // replaceWidget hands back the old layout item, which the caller owns; deleting it frees the
    // item, not splFilter, which moves into the new area on the next line.
    delete paMain->layout()->replaceWidget(splFilter, obszar);
    uklad->addWidget(splFilter, 1);
    LMDPanelFill1 = new QWidget(obszar);
    LMDPanelFill1->setObjectName(QStringLiteral("LMDPanelFill1"));
    // 32 is the 28 pixel button plus the 2 pixel margin on both sides.
    LMDPanelFill1->setFixedWidth(32);
    auto *przyciski = new QVBoxLayout(LMDPanelFill1);
    przyciski->setContentsMargins(2, 2, 2, 2);
    sbKolumny2 = przyciskPanelu(LMDPanelFill1, "sbKolumny2", "Pokaż/ukryj kolumny");
    sbDrukujGrid2 = przyciskPanelu(LMDPanelFill1, "sbDrukujGrid2", "Drukuj listę");
    sbEksportujGrid2 = przyciskPanelu(LMDPanelFill1, "sbEksportujGrid2", "Eksportuj dane");
    sbPomoc = przyciskPanelu(LMDPanelFill1, "sbPomoc", "Pomoc");
    przyciski->addStretch(1);
    uklad->addWidget(LMDPanelFill1);
    connect(sbKolumny2, &QToolButton::clicked, this, [this] { sbKolumnyClick(); });
    connect(sbDrukujGrid2, &QToolButton::clicked, this, [this] { sbDrukujGridClick(); });
    // The export menu opens at the button's lower left corner, converted to screen coordinates.
    connect(sbEksportujGrid2, &QToolButton::clicked, this,
            [this] { pmEksport->popup(sbEksportujGrid2->mapToGlobal(QPoint(0, sbEksportujGrid2->height()))); });
    connect(sbPomoc, &QToolButton::clicked, this, [this] { sbPomocClick(); });
}

QToolButton *TxfmListaZalezna::DodajPrzyciskPanelu(const char *nazwa, const char *podpowiedz, int obraz, int miejsce)
{
    auto *b = new QToolButton(LMDPanelFill1);
    b->setObjectName(QLatin1String(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setIcon(LMDPanelFill1->style()->standardIcon(static_cast<QStyle::StandardPixmap>(obraz)));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setFixedSize(28, 28);
    // Hidden buttons and the closing stretch count as positions too: 0 is above the column button
    // and 4 is just before the stretch. The cast relies on zbudujPanel having given the panel a
    // box layout. The caller connects the click.
    static_cast<QBoxLayout *>(LMDPanelFill1->layout())->insertWidget(miejsce, b);
    return b;
}

void TxfmListaZalezna::AfterCreate()
{
    TxfmListaBazowa::AfterCreate();
    const bool prawo = vyn::views::PrawoDrukowania();
    // isHidden tells whether the grid itself was hidden, so the answer holds even before the
    // window is on screen. Exporting needs both the print right and the grid, printing only the
    // right.
    const bool siatka = !cxgrMain->isHidden();
    sbDrukujGrid2->setVisible(prawo);
    sbEksportujGrid2->setVisible(prawo && siatka);
    if (parametr(QStringLiteral("_@TOUCH_BUTTONS")) == u"1")
        vyn::views::tree::przyciskiDotykoweBoczne(LMDPanelFill1);
    sbKolumny2->setVisible(siatka);
    sbPomoc->setVisible(TxfrOknoBazowe::JestPomoc(TxfrOknoBazowe::LinkPomocy(TxfrOknoBazowe::NazwaKomponentu(this))));
    // The base list's own buttons are hidden because the side panel takes over their actions.
    sbEksportujGrid->hide();
    sbDrukujGrid->hide();
    sbKolumny->hide();
}

void TxfmListaZalezna::BeforeShow()
{
    FkField = AppLog::vynValue(Params, QStringLiteral("_@FK_FIELD"));
    FkValue = AppLog::vynValue(Params, kFkValue);
    // Without a key field the list could not be limited to a master, so it reports the error and
    // stops before the base step and any loading.
    if (FkField.isEmpty()) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie przekazano wymaganego parametru _@FK_FIELD!"), vynKmn::kmnBlad);
        return;
    }
    TxfmListaBazowa::BeforeShow();
    SetFk();
    const int lokalizuj = AppLog::vynIntValue(Params, QStringLiteral("_@LOCATE"), -1);
    // Only a fixed value loads rows here; with an empty FkValue no refresh is started from this
    // method.
    if (!FkValue.isEmpty())
        Refresh(lokalizuj);
}

void TxfmListaZalezna::OnShow()
{
    TxfmListaBazowa::OnShow();
}

void TxfmListaZalezna::BeforeDestroy()
{
    TxfmListaBazowa::BeforeDestroy();
}

void TxfmListaZalezna::SetFk()
{
    if (FkField.isEmpty())
        return;
    using vynSqlGlobal::woEqual;
    // The master link wins only when Params holds no fixed value. The condition then compares the
    // key field with a query parameter: a MasterField of "ID" gives ":ID". A MasterField set
    // beforehand stays if Params does not name one.
    if (MasterSource && AppLog::vynValue(Params, kFkValue).isEmpty()) {
        MasterField = AppLog::vynValue(Params, QStringLiteral("_@MASTERFIELD"), MasterField);
        iqMain->setMasterSource(MasterSource);
        rdMain->Conditions.insert(
            {FkField,
             TvynDbWhereConditions(woEqual, QLatin1Char(':') + MasterField, vynMasterDetailCondition, false, false)});
    } else if (!FkValue.trimmed().isEmpty()) {
        rdMain->Conditions.insert({FkField, TvynDbWhereConditions(woEqual, FkValue, QString(), false, false)});
    }
}

QString TxfmListaZalezna::MasterValue() const
{
    // MasterField decides the source: empty means the fixed FkValue, otherwise the master's
    // current row. A closed or empty master, or one without a current row, gives an empty string,
    // and DodajRekord then presets nothing.
    if (MasterField.isEmpty())
        return FkValue;
    vyn::rtl::DataSet *master = MasterSource ? MasterSource->dataSet() : nullptr;
    if (!master || !master->isActive() || master->recordCount() == 0 || master->currentRow() < 0)
        return QString();
    return master->text(MasterField);
}

void TxfmListaZalezna::ChangeFkValue(const QString &value)
{
    if (value.isEmpty())
        return;
    // The old condition goes first, so SetFk does not meet an entry for the same field. The erase
    // marker stops right after this: FkValue keeps its former value and the caller must refresh,
    // as the detail print of the master list does.
    rdMain->Conditions.erase(FkField);
    if (value == QLatin1String("_@ERASE_FK_FIELD"))
        return;
    FkValue = value;
    SetFk();
    Refresh(-1);
}

int TxfmListaZalezna::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // The key is written into the caller's map when there is one; the local map only stands in for
    // a null pointer and lives until the base call returns.
    TAppMapa *w = values ? values : &wlasne;
    const QString m = MasterValue();
    if (!m.isEmpty())
        w->emplace(FkField, m);
    return TxfmListaBazowa::DodajRekord(w, params);
}

int TxfmListaZalezna::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *w = values ? values : &wlasne;
    // The key comes from the row being cloned, not from MasterValue, so the copy stays with the
    // same master as its source.
    if (!FkField.isEmpty())
        w->emplace(FkField, wartoscBiezacego(FkField));
    return TxfmListaBazowa::KlonujRekord(w, params);
}

QString TxfmListaZalezna::wartoscBiezacego(const QString &pole) const
{
    const int id = const_cast<TxfmListaZalezna *>(this)->BiezaceId();
    const int kolumna = iqMain->fieldIndex(pole);
    const int klucz = iqMain->fieldIndex(QStringLiteral("ID"));
    // The loaded rows are searched by "ID" first. The view is asked only if either column is
    // absent from the query or no loaded row has the current id; without a view the result is
    // empty.
    if (kolumna >= 0 && klucz >= 0)
        for (int r = 0; r < iqMain->recordCount(); ++r)
            if (iqMain->value(r, klucz).toInt() == id)
                return iqMain->text(r, kolumna);
    QString wartosc;
    if (View)
        View->SelectFieldPk(wartosc, pole, QString::number(id));
    return wartosc;
}

int TxfmListaZalezna::DrukujGrid()
{
    const QString tytul = !paTitle->isHidden() ? stxTytul->text().trimmed() : QString();
    TAppMapa wartosci = {{QStringLiteral("DET"), QStringLiteral("0")},
                         {QStringLiteral("TYT"), tytul},
                         {QStringLiteral("ROZ"), QStringLiteral("1")}};
    TAppMapa parametry = {{QStringLiteral("ROZCHECKBOX"), QStringLiteral("0")}};
    const TDialogOpener dialog =
        AppIF ? AppIF->Dialogs.Val(AppIF->IConst(QStringLiteral("DI_PRN_GRID"))) : TDialogOpener();
    // With no dialog registered the result is -1, which is handled like a cancelled one.
    WynikDruku = dialog ? dialog(&wartosci, &parametry, parentWidget()) : -1;
    if (WynikDruku < 1)
        return WynikDruku;
    WynikDruku = 0;
    // This object must stay alive until the print has finished, so it is a named local and not a
    // temporary. Any "UWAGI" value other than "0", even a missing one, passes true.
    const vyn::views::SiatkaDoDruku siatka(tvMain, miZawijajTekst->isChecked(),
                                           wartosci[QStringLiteral("UWAGI")] != QLatin1String("0"));
    vyn::views::DrukujKomponent(cxgrMain, wartosci[QStringLiteral("TYT")]);
    return WynikDruku;
}

void TxfmListaZalezna::sbPomocClick()
{
    // The link is built the same way as in AfterCreate, which shows the button only if that help
    // exists.
    TxfrOknoBazowe::PokazPomoc(TxfrOknoBazowe::LinkPomocy(TxfrOknoBazowe::NazwaKomponentu(this)));
}
