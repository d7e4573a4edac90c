// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrNsr2Dlg (DI_NSR2): the issue of serial-numbered pieces read one after another with a barcode
// reader. Each code read (Enter in edKod) becomes a history line of meKody; the queue step
// (tmr1Timer, every 1000 ms) collects the result of the job in flight and hands the next line to a
// new job (TWydanieZadanie), one at a time, through the reader dialogs' queue TxfrKolejkaKodow over
// the ninth map of AppData (result keys of an earlier dialog are cleared when it opens). A code
// that reads as the integer 0 closes the dialog when the queue reaches it. The caller's parameter
// map ("FK_MGZ", "FK_DKM", ...) is used directly; "NUMER_SERYJNY" and "ITEM" are written into it
// for each job.

#include "uxfrDialog.h"

#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class TxfrKolejkaKodow;

class TfrNsr2Dlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrNsr2Dlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrNsr2Dlg() override;

    // The queue step: one result collected, one job started.
    void tmr1Timer();
    // The text the dialog shows for a job's result.
    static QString TekstWyniku(int wynik);

    QLineEdit *edKod = nullptr;
    QPlainTextEdit *meKody = nullptr;
    QLabel *lliRazem = nullptr;
    QLabel *lliBledy = nullptr;
    QTimer *tmr1 = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void hideEvent(QHideEvent *zdarzenie) override;

private:
    void zbudujUklad();

public:
    // Enter in edKod: its text becomes the last history line, even when empty.
    void edKodKeyDown();

private:
    QString liniaHistorii(int numer) const;
    void ustawLinie(int numer, const QString &tekst);

    QStringList m_linie;   // the history, as meKody shows it
    std::unique_ptr<TxfrKolejkaKodow> m_kolejka;
    bool m_zamkniety = false;   // closed: the queue stops
};
