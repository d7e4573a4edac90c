// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDmpEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace w = vyn::widgets;

namespace {

// Edits one position of a lending document. The constructor builds the controls, PrzypiszKontrolki
// ties them to the columns, and AfterCreate adjusts what is visible and enabled once the base has
// finished its own setup. The key of the parent document travels through a hidden label, which
// AfterCreate reads back to find out the document's kind.
const QString kOpisDmpEdc = QStringLiteral("opis...");

}   // namespace

TfrDmpEdc::TfrDmpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDmpEdc"));
    // The object is chosen before the form opens: no buttons, no tab stop.
    edFk_Dmp_Msz =
        mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dmp_Msz"), w::EditKind::ButtonEdit, [](w::EditProperties &e) {
            e.buttons.clear();
            e.readOnly = true;
        });
    edFk_Dmp_Msz->setFocusPolicy(Qt::NoFocus);
    // A focus policy is not inherited by child widgets, so the inner parts of the editor have to
    // be set one by one or a click could still focus them.
    for (QWidget *czesc : edFk_Dmp_Msz->findChildren<QWidget *>())
        czesc->setFocusPolicy(Qt::NoFocus);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Dmp_Msz"), QStringLiteral("Obiekt"), edFk_Dmp_Msz);

    lcgDaty = new w::LayoutGroup(QStringLiteral("lcgDaty"), w::LayoutGroup::Horizontal);
    ckData = mch::Edytor<w::CheckBoxEdit>(QStringLiteral("ckData"), w::EditKind::CheckBox);
    dtData = mch::Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    mch::Pozycja(lcgDaty, QStringLiteral("CkData"), QStringLiteral("Planowana data zwrotu"), ckData);
    // The date shows no caption of its own because the tick box beside it already carries the
    // label for both.
    mch::Pozycja(lcgDaty, QStringLiteral("Data"), QString(), dtData)->setCaptionVisible(false);
    lcgMainControls->addItem(lcgDaty);

    meOpis = mch::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    mch::Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Uwagi"), meOpis)->setFillsVertically(true);
    laFk_Dmp_Dms = mch::Edytor<w::LabelEdit>(QStringLiteral("laFk_Dmp_Dms"), w::EditKind::Label);
    // The row is hidden but the control must exist: FK_DMP_DMS is linked to it, and AfterCreate
    // looks the document up by its value.
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Dmp_Dms"), QString(), laFk_Dmp_Dms)->hide();

    mch::UstawTytul(this,
                    edycja ? QStringLiteral(" · EDYCJA POZYCJI DOKUMENTU · ")
                           : QStringLiteral(" · NOWA POZYCJA DOKUMENTU · "));
    meOpis->setFocus();
    connect(ckData, &w::EditorWidget::valueChanged, this, &TfrDmpEdc::ckDataPropertiesEditValueChanged);
}

TfrDmpEdc::~TfrDmpEdc() = default;

void TfrDmpEdc::PrzypiszKontrolki()
{
    m_obiekt = new TvynEditId2(edFk_Dmp_Msz, QStringLiteral("0"));
    m_obiekt->SetView(mch::Tabela(IDX("MI_MSZ")), QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DMP_MSZ")] = {m_obiekt, kOpisDmpEdc, 10, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meOpis, QString(), 0), kOpisDmpEdc, 500, true};
    // Tick box and date form one link, so the two controls together serve a single column.
    m[QStringLiteral("DATA_ZWROTU_PLAN")] = {new TvynDbControl2(ckData, dtData, QStringLiteral("_@NULL")), kOpisDmpEdc,
                                             0, true};
    m[QStringLiteral("FK_DMP_DMS")] = {new TvynDbControl2(laFk_Dmp_Dms, QString()), kOpisDmpEdc, 10, true};
    RejestrujKontrolki(&m);
}

void TfrDmpEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Called once directly, so that the date field matches the tick box even if no valueChanged
    // signal came before.
    ckDataPropertiesEditValueChanged();
    TvynTable *dokumenty = mch::Tabela(IDX("MI_DMS"));
    TMapa dokument;
    // Without the table, the control links or the document row, the kind cannot be determined and
    // the date group stays visible.
    if (!dokumenty || !Kontrolki
        || dokumenty->SelectRecordPk(&dokument, Kontrolki->GetValueFromControl(QStringLiteral("FK_DMP_DMS")), true) < 1)
        return;
    const int zwrot = LogCommon::DokumentSystemowy(QStringLiteral("ZU"));
    // If "ZU" has key 7, a document with FK_DKM "7" loses the date group and one with "8" keeps
    // it. The test for a positive key stops an unknown kind, 0, from matching a document whose
    // FK_DKM is "0".
    if (zwrot > 0 && AppLog::vynValue(&dokument, QStringLiteral("FK_DKM")) == QString::number(zwrot))
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgDaty"), false);
}

void TfrDmpEdc::ckDataPropertiesEditValueChanged()
{
    // An empty value converts to false, so the date starts disabled when nothing is set.
    dtData->setEnabled(ckData->value().toBool());
}

#include "moc_ufrDmpEdc.cpp"
