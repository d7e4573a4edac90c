// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKmn: the program's own message window. One instance lives in AppIF and is reused for every
// message: text, one of four kinds (title, buttons and picture), an optional auto-close countdown.
// Answers: 0 "Tak", 1 "Nie", 3 "OK". Esc answers "Nie" where "Nie" is shown and does nothing
// otherwise; a countdown that runs out answers the kind's safe answer ("Nie" or "OK").

#include "pkgAppBase_export.h"
#include "vynKmn.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

class PKGAPPBASE_EXPORT TfrKmn : public QDialog
{
    Q_OBJECT

public:
    explicit TfrKmn(QWidget *owner = nullptr);
    ~TfrKmn() override;

    // Sets caption, text, kind and countdown, shows the window modally and returns the answer.
    int Pokaz(const QString &caption, const QString &text, vynKmn::KmnTyp typ, int sekundy);

    // Which of the three buttons are visible.
    void SetButtons(bool tak, bool nie, bool ok);

    int Odpowiedz() const { return m_odpowiedz; }
    int Sekundy() const { return m_sekundy; }

    // The parts of the window, as its code and tests address them.
    QWidget *paTytul = nullptr;
    QLabel *stxTytul = nullptr;
    QLabel *stCount = nullptr;
    QWidget *paMain = nullptr;
    QLabel *imBlad = nullptr;
    QLabel *imInfo = nullptr;
    QLabel *imZapytanie = nullptr;
    QLabel *imOstrzezenie = nullptr;
    QLabel *laKomunikat = nullptr;
    QWidget *LMDPanelFill1 = nullptr;
    QPushButton *btTak = nullptr;
    QPushButton *btNie = nullptr;
    QPushButton *btOk = nullptr;
    QTimer *tmrClose = nullptr;

public Q_SLOTS:
    void tmrCloseTimer();
    void btTakClick();
    void btNieClick();
    void btOkClick();
    // Esc and the window's close request: "Nie" where it is shown, otherwise nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void zamknij(int odpowiedz);
    void pokazLicznik();
    QLabel *obrazek(vynKmn::KmnTyp typ) const;

    int m_odpowiedz = vynKmn::odpOk;
    int m_sekundy = 0;
};
