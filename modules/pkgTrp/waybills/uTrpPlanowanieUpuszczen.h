// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planning requests of rows dropped onto a waybill (its list's row, or its delivery-list tab):
// stock levels (a product each), reservations to plan (a document item each: one request per
// production item of its order detail, or one without) and an order item's production items (the
// document item of its order found for each). Each request goes to the waybill logic's line planning.

#include <QString>

class QWidget;

namespace trp {

inline const QString kZrodloStany = QStringLiteral("DRAG_PRZYDZIELENIE_SMG");
inline const QString kZrodloRezerwacje = QStringLiteral("DRAG_PRZYDZIELENIE_NSRZAM");
inline const QString kZrodloPozycjeZamowienia = QStringLiteral("DRAG_PRZYDZIELENIE_ZSZ");

// Whether rows of that drag identifier are planned.
bool ZrodloPlanowania(const QString &zrodlo);
// The requests of the dragged keys (comma-separated; anything but a positive whole number skipped
// with a log line) onto waybill `lpr`, owned by `owner` with the list's record id; the last result.
int PlanujUpuszczone(const QString &zrodlo, const QString &ids, int lpr, QWidget *owner, int rekord);
// The open list of the identifier refreshed keeping its current record.
void OdswiezOtwarta(int identyfikator);

}   // namespace trp
