// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two order-item lists share: the order's panel above the grid (its code, date and
// contractor, the price list shown only when the order has one) and the labels it is made of.

#include <QString>
#include <map>

class QLabel;
class QWidget;

namespace zsz {

// The labels of the order's panel.
struct PanelZamowienia
{
    QWidget *panel = nullptr;
    QLabel *dokument = nullptr;
    QLabel *data = nullptr;
    QLabel *kontrahent = nullptr;
    QLabel *cennik = nullptr;
    QLabel *brutto = nullptr;
};

// A label added to the panel's row; a value label in bold.
QLabel *Etykieta(QWidget *panel, const char *nazwa, const QString &tekst, bool wartosc = false);
// "paInfo" put above `przed` in `rodzic`'s layout with "Dokument ", "z dnia " and the contractor's
// caption, and the price list's labels hidden.
PanelZamowienia ZbudujPanel(QWidget *rodzic, QWidget *przed, const QString &kontrahent);
// The order's row (V_DOKUMENTY_EWIDENCJA by the key's text) written into the panel, the price list
// " KOD ( WLT_KOD BRUTTO_ )" shown when the order has one. The order's row.
std::map<QString, QString> WypelnijPanel(const PanelZamowienia &p, const QString &zamowienie);

}   // namespace zsz
