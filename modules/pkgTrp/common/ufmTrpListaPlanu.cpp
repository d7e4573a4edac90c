// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTrpListaPlanu.h"

#include "Identifiers.h"
#include "uTrpOkna.h"
#include "uTrpPlanowanieUpuszczen.h"

#include <QToolButton>

// Gives lists of planned rows their "Karta" button, their waybill number and a refresh of the
// reservations list after an edit or delete.
TfmTrpListaPlanu::TfmTrpListaPlanu(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{}

TfmTrpListaPlanu::TfmTrpListaPlanu(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{}

TfmTrpListaPlanu::~TfmTrpListaPlanu() = default;

void TfmTrpListaPlanu::UstawListePlanu()
{
    sbKartaProduktu = trp::ListaPlanowana(*this);
    // The lambda makes the virtual call at click time, so the derived list's handler runs even
    // though the connection may be made during construction.
    connect(sbKartaProduktu, &QToolButton::clicked, this, [this] { sbKartaProduktuClick(); });
}

int TfmTrpListaPlanu::ListPrzewozowy() const
{
    // Empty or non-numeric text reads as 0 and a negative number is raised to 0.
    return qMax(0, trp::Liczba(MasterValue()));
}

void TfmTrpListaPlanu::EditRecord(TAppMapa *values, TAppMapa *params)
{
    TxfmListaZalezna::EditRecord(values, params);
    trp::OdswiezOtwarta(IDX("MI_NSRZAM"));
}

void TfmTrpListaPlanu::DeleteRecord(TAppMapa *params)
{
    TxfmListaZalezna::DeleteRecord(params);
    trp::OdswiezOtwarta(IDX("MI_NSRZAM"));
}
