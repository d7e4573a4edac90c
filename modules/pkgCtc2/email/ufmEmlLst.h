// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmEmlLst: the messages list (V_EMAILE, MI_EML, " · LISTA WIADOMOŚCI · "): an administrator sees
// every user's messages, anyone else only his own. Three tabs follow the current message, none of
// them editable: its text, its recipients (a list without buttons) and its attachments. "Wyślij"
// sends the current message through the e-mail logic and refreshes the list when it was tried.

#include "uxfmLista.h"

class QPlainTextEdit;

class TfmEmlLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmEmlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEmlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEmlLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void RamkiZalezneStale(TAppMapa *attachments, TAppMapa *pictures) override;
    void RefreshRecord(int id, TAppMapa *values) override;
    void sbWyslijClick();

    QToolButton *sbWyslij = nullptr;
    QWidget *tsTresc = nullptr;
    QWidget *tsOdbiorcy = nullptr;
    QPlainTextEdit *meTresc = nullptr;

private:
    void zbuduj();
    void pokazTresc();
};
