// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPlkLst.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uStnListy.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Shows a product's locations and supplies the warehouse for adding new ones. AfterCreate decides
// once, from the FK_MGZ parameter, whether the list uses its own picker, and m_wlasnyWybor keeps
// that choice for DodajRekord. The picker object starts in m_magazyny and moves into the filter
// controls in RejestrujKontrolkiWarunkowe, while Magazyny goes on pointing at it. A change in the
// picker reloads the list; a warehouse sent by the master arrives through ExecCmd.
const QString kPoleMagazynu = QStringLiteral("FK_LKL_MGZ");
const QString kZeroPlkLst = QStringLiteral("0");

}   // namespace

TfmPlkLst::TfmPlkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPlkLst::TfmPlkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPlkLst::~TfmPlkLst() = default;

void TfmPlkLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPlkLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"LKL_KOD", 150}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LKL_KOD")), Qt::AscendingOrder}});
    sbEdytuj->hide();
    sbKlonuj->hide();

    laFilter->setText(QStringLiteral("Magazyn "));
    cbFk_Mgz =
        vyn::views::Edytor<vyn::widgets::ComboBoxEdit>(QStringLiteral("cbFk_Mgz"), vyn::widgets::EditKind::ComboBox);
    cbFk_Mgz->setParent(paFilters);
    cbFk_Mgz->setMinimumWidth(200);
    // The cast relies on the base form giving paFilters a horizontal box layout; another layout
    // type would make the insertion undefined.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, cbFk_Mgz);
    paFilters->hide();
    connect(cbFk_Mgz, &vyn::widgets::EditorWidget::valueChanged, this, [this] { cbFk_MgzPropertiesChange(); });
}

void TfmPlkLst::AfterCreate()
{
    m_magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZeroPlkLst, true);
    Magazyny = m_magazyny.get();
    m_wlasnyWybor = parametr(whs::kFkMgz).isEmpty();
    if (m_wlasnyWybor) {
        paFilters->show();
        TvynParametry p;
        const QString warunek = IF ? IF->F(QStringLiteral("Mgz_Lista_Magazynow_Where"), &p).toString() : QString();
        Magazyny->SetView(vyn::views::Tabela(IDX("MI_MGZ")), QStringLiteral("KOD"), warunek, QString());
        // The picker starts empty (every warehouse), not on the first warehouse nor a remembered filter.
        if (auto *lista = qobject_cast<QComboBox *>(cbFk_Mgz->inputWidget())) {
            // Without the blocker, clearing the index could be announced as a change and start a
            // Refresh before the base AfterCreate has run.
            const QSignalBlocker cisza(lista);
            lista->setCurrentIndex(-1);
        }
        // A caller's own setting of this parameter is left alone.
        if (Params && Params->count(QStringLiteral("_@DEFAULT_FILTERS")) == 0)
            SetParam(QStringLiteral("_@DEFAULT_FILTERS"), QStringLiteral("1"));
    }
    TxfmListaZalezna::AfterCreate();
}

void TfmPlkLst::RejestrujKontrolkiWarunkowe()
{
    // The release below empties m_magazyny, so a second call stops here and keeps the controls
    // already made.
    if (!m_magazyny)
        return;
    TvynDbWhereControlMap2 kontrolki{
        {kPoleMagazynu, TvynDbWhereControl2(m_magazyny.release(), vynSqlGlobal::woEqual, kZeroPlkLst)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

int TfmPlkLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The picker counts when the list shows its own; otherwise the FK_MGZ parameter does, which
    // ExecCmd keeps up to date.
    const QString magazyn = m_wlasnyWybor
        ? QString::number(Magazyny ? Magazyny->GetId() : 0)
        : vyn::views::KluczParametru(parametr(whs::kFkMgz), objectName(), whs::kFkMgz);
    TAppMapa wlasne;
    // A caller may pass no map; the local one then carries the warehouse and lives until the base
    // call returns.
    TAppMapa *p = params ? params : &wlasne;
    p->insert({kPoleMagazynu, magazyn});
    return TxfmListaZalezna::DodajRekord(values, p);
}

int TfmPlkLst::ExecCmd(const QString &command, TAppMapa *values)
{
    const int wynik = whs::aktualizujWarunki(*this, command, values, kPoleMagazynu, vynSqlGlobal::woEqual);
    // The new warehouse is stored after a result of 1 and with a readable key, so a command that
    // changed nothing leaves the warehouse for later adds as it was.
    const QString magazyn = whs::klucz(AppLog::vynValue(values, whs::kFkMgz), "TfmPlkLst");
    if (wynik == 1 && !magazyn.isEmpty())
        SetParam(whs::kFkMgz, magazyn);
    return wynik;
}

void TfmPlkLst::cbFk_MgzPropertiesChange()
{
    Refresh(0);
}
