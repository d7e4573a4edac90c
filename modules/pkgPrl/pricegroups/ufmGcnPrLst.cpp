// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGcnPrLst.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGcnWspolne.h"
#include "uPrlListy.h"
#include "uvynDbControls2.h"
#include "uvynView.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// A bold, centred, sunken label of the filter panel.
QLabel *napisFiltru(QWidget *panel, const char *nazwa)
{
    // The caption is only a starting text: pokazCennik replaces or clears it.
    auto *napis = new QLabel(QStringLiteral("Cennik"), panel);
    napis->setObjectName(QLatin1String(nazwa));
    napis->setFixedWidth(50);
    napis->setAlignment(Qt::AlignCenter);
    napis->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont pogrubiona = napis->font();
    pogrubiona.setBold(true);
    napis->setFont(pogrubiona);
    return napis;
}

}   // namespace

TfmGcnPrLst::TfmGcnPrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGcnPrLst::TfmGcnPrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmGcnPrLst::~TfmGcnPrLst() = default;

// Runs from both constructors, so the combo box and the labels exist before AfterCreate uses them.
void TfmGcnPrLst::zbuduj()
{
    prl::ListaGrup(*this, "fmGcnPrLst",
                   {{"ID", 60, false, false}, {"KOD", 150}, {"CENA", 80, true, true, "cxerKwota"}});
    cbFk_Cnn = prl::KombiFiltru(*this, "Cennik", "cbFk_Cnn", 200);
    // The cast is not checked at run time, so it holds only while the filter panel has a box
    // layout.
    auto *filtry = static_cast<QBoxLayout *>(paFilters->layout());
    laWlt_Kod = napisFiltru(paFilters, "laWlt_Kod");
    laBrutto = napisFiltru(paFilters, "laBrutto");
    // Positions count from 0: the currency label takes the third place and the price type label
    // the fourth, and items already there move on.
    filtry->insertWidget(2, laWlt_Kod);
    filtry->insertWidget(3, laBrutto);
}

void TfmGcnPrLst::AfterCreate()
{
    prl::TytulDomyslny(*this, " · GRUPY CENOWE · ");
    m_wlasnyCennik = std::make_unique<TvynComboBoxId2>(cbFk_Cnn, QStringLiteral("0"), true);
    // This pointer does not own the picker; it stays valid after the move in
    // RejestrujKontrolkiWarunkowe only as long as the filter keeps the picker alive.
    m_cennik = m_wlasnyCennik.get();
    if (TvynView *cenniki = AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr) {
        // Narrows the choice to price lists with NIEAKTYWNY 0. Without the view the picker is left
        // with no source of rows.
        const TvynRecord aktywne{{QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")}};
        m_cennik->SetView(cenniki, QStringLiteral("KOD"), cenniki->MakeWhere(&aktywne, QString()), QString());
    }
    m_cennik->ChangeId(AppLog::System(QStringLiteral("CNN_PODSTAWOWY")));
    // Called by hand because the slot is connected only below, so the change of the starting list
    // does not reach it.
    pokazCennik();
    connect(cbFk_Cnn, &vyn::widgets::EditorWidget::valueChanged, this, &TfmGcnPrLst::cbFk_CnnPropertiesChange,
            Qt::UniqueConnection);
    TxfmListaZalezna::AfterCreate();
}

void TfmGcnPrLst::RejestrujKontrolkiWarunkowe()
{
    // The move leaves m_wlasnyCennik empty, so this works once per AfterCreate and other methods
    // must read m_cennik.
    prl::FiltrListy(*this, "FK_CNN", std::move(m_wlasnyCennik));
}

int TfmGcnPrLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa lokalne;
    TAppMapa *w = values ? values : &lokalne;
    // With no price list chosen in the filter, or no picker yet, the value offered is 0.
    AppLog::AddIf(w, QStringLiteral("FK_CNN"), QString::number(m_cennik ? m_cennik->GetId() : 0));
    return TxfmListaZalezna::DodajRekord(w, params);
}

void TfmGcnPrLst::pokazCennik()
{
    // No list chosen (id 0, every list shown): nothing to show, and asking would choose one.
    if (!m_cennik || m_cennik->GetId() == 0) {
        laWlt_Kod->clear();
        laBrutto->clear();
        return;
    }
    laWlt_Kod->setText(m_cennik->GetValue(QStringLiteral("WLT_KOD")));
    laBrutto->setText(m_cennik->GetValue(QStringLiteral("BRUTTO_")));
}

void TfmGcnPrLst::cbFk_CnnPropertiesChange()
{
    // The labels are read from the picker and not from the list's rows, so they need not wait for
    // the reload.
    pokazCennik();
    Refresh(0);
}
