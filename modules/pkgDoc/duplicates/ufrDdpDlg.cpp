// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDdpDlg.h"

#include "EditItem.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Lets the user choose between a new duplicate and one issued earlier, through three editors whose
// values end up in the dialog's values map. The constructor builds the editors and
// PrzypiszKontrolki binds them to TRYB, DATA and DDP_ID. The radio group decides which of the
// other two is enabled, first in AfterCreate and then at each change. A pick from the duplicates
// list goes in through m_duplikat, and SprawdzPoprawnosc refuses the earlier mode while the picker
// is blank.
const QString kOpis = QStringLiteral("opis...");

// Midnight of the application's day; without AppData or a valid date there, the computer's day is
// taken. It serves both the editor's first value and its binding.
QDateTime dzisiaj()
{
    return QDateTime(AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate(), QTime(0, 0));
}

}   // namespace

TfrDdpDlg::TfrDdpDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDdpDlg"));
    stxTytul->setText(QStringLiteral(" · DUPLIKAT DOKUMENTU · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);

    // The choice values 0 and 1 are the ones xRefresh and SprawdzPoprawnosc compare with, so they
    // must change together.
    rg1 = Edytor<w::RadioGroupEdit>(QStringLiteral("rg1"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
        e.choices = {{0, QStringLiteral("nowy"), -1}, {1, QStringLiteral("już wystawiony"), -1}};
        e.extra[QStringLiteral("Columns")] = QStringLiteral("2");
    });
    auto *grupa = new w::LayoutGroup(QStringLiteral("lcgTryb"), w::LayoutGroup::Vertical);
    grupa->setCaption(QStringLiteral(" Drukuj duplikat "));
    Pozycja(grupa, QStringLiteral("Tryb"), QString(), rg1)->setCaptionVisible(false);
    lcMainGroupControls->addItem(grupa);

    dtDataWystawienia = Edytor<w::DateEdit>(QStringLiteral("dtDataWystawienia"), w::EditKind::Date);
    Pozycja(lcMainGroupControls, QStringLiteral("DataWystawienia"), QStringLiteral("Wystaw duplikat z datą"),
            dtDataWystawienia);
    dtDataWystawienia->setValue(dzisiaj());
    edId_Ddp = Edytor<w::ButtonEdit>(QStringLiteral("edId_Ddp"), w::EditKind::ButtonEdit, 1);
    edId_Ddp->setFocusPolicy(Qt::ClickFocus);
    Pozycja(lcMainGroupControls, QStringLiteral("Id_Ddp"), QStringLiteral("Drukuj duplikat z dnia"), edId_Ddp);

    connect(rg1, &w::EditorWidget::valueChanged, this, &TfrDdpDlg::rg1Click);
    connect(edId_Ddp, &w::EditorWidget::buttonClicked, this, &TfrDdpDlg::edId_DdpPropertiesButtonClick);
    resize(414, 204);
}

TfrDdpDlg::~TfrDdpDlg() = default;

void TfrDdpDlg::PrzypiszKontrolki()
{
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
    // Kept as a member because the button handler hands the id picked from the list to this
    // object, not to the editor.
    m_duplikat = new TvynEditId2(edId_Ddp, QStringLiteral("0"));
    m_duplikat->SetView(AppIF ? AppIF->Views.Val(IDX("MI_DDP")) : nullptr, QStringLiteral("DATA_WYSTAWIENIA"),
                        QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtDataWystawienia, pusta, dzisiaj()), kOpis, 10, true};
    m[QStringLiteral("DDP_ID")] = {m_duplikat, kOpis, 10, true};
    m[QStringLiteral("TRYB")] = {new TvynDbControl2(rg1, 0), QStringLiteral("Drukuj duplikat"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrDdpDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    xRefresh();
}

void TfrDdpDlg::rg1Click()
{
    xRefresh();
}

void TfrDdpDlg::xRefresh()
{
    // Mode 0 enables the date and mode 1 the picker; a value outside these two would disable both.
    const int tryb = rg1->value().toInt();
    dtDataWystawienia->setEnabled(tryb == 0);
    edId_Ddp->setEnabled(tryb == 1);
}

void TfrDdpDlg::edId_DdpPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0 || !AppIF)
        return;
    const int n = IDX("MI_DDP");
    // DEW_ID is the parameter TfmDdpLst filters by, so the list offers duplicates of this document
    // alone.
    TAppMapa p{{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
               {QStringLiteral("_@DISABLE_FILTERS"), QStringLiteral("1")},
               {QStringLiteral("DEW_ID"), AppLog::vynValue(Params, QStringLiteral("DEW_ID"))}};
    const int id = AppIF->fmLista(n, true, n, n, &p, this);
    // m_duplikat stays null until PrzypiszKontrolki has run.
    if (m_duplikat)
        m_duplikat->ChangeId(id);
}

int TfrDdpDlg::SprawdzPoprawnosc()
{
    if (rg1->value().toInt() != 1 || !edId_Ddp->text().isEmpty())
        return 1;
    if (AppIF)
        AppIF->Kom(QStringLiteral("Nie wybrano dokumentu do druku!"), vynKmn::kmnBlad, 0);
    return -201;
}
