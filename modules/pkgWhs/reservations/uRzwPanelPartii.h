// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The left panel of the reservation lists: paSecond beside the list's own panel in the splitter
// splPanels, holding the catalogue's list of batches in stock (MI_PDK) that the list creates once
// and owns (deleted before the list's widgets).

#include <QPointer>
#include <QString>

#include <map>

class QSplitter;
class QWidget;
class TvynFrame;
class TxfmListaBazowa;

using TAppMapa = std::map<QString, QString>;

class TRzwPanelPartii
{
public:
    TRzwPanelPartii() = default;
    ~TRzwPanelPartii();
    TRzwPanelPartii(const TRzwPanelPartii &) = delete;
    TRzwPanelPartii &operator=(const TRzwPanelPartii &) = delete;

    // paSecond (hidden) and splPanels around the list's main panel.
    void zbuduj(TxfmListaBazowa &lista);
    // The batch list with the parameters, made once (logic -1, view MI_PDK) in the shown panel, half
    // the list's width.
    void osadz(const TxfmListaBazowa &lista, TAppMapa parametry);

    QWidget *paSecond = nullptr;
    QSplitter *splPanels = nullptr;
    QPointer<TvynFrame> ListaPartii;
};

// The column of the record of the identifier's table with that key; `domyslna` when there is none
// or it is empty.
QString RzwPoleRekordu(int identyfikator, const QString &klucz, const QString &kolumna,
                       const QString &domyslna = QStringLiteral("0"));
