// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzwLst: the batches reserved for one document line (DPZ_ID) or issue-buffer line (RBF_ID of 1
// or more; only rows above 0 listed), over V_REZERWACJE, beside the catalogue's list of batches in
// stock of the line's product and warehouse (unless UKRYJ_LISTE_PARTII is "1"). Editing opens the
// reservation form, deleting and "Zwolnij" release through the reservation logic; the list
// window's confirmation (Potwierdz) checks the line's reserved quantity against what it allows
// (partial reservation, ZABLOKUJ_ZEROWA_ILOSC) and, in a correction, each row against its maximum.

#include "uRzwPanelPartii.h"
#include "uxfmLista.h"

class TfmRzwLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRzwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzwLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    bool Potwierdz() override;
    void sbZwolnijClick();

    bool TrybBufora() const { return m_bufor; }
    bool CzesciowaRezerwacja() const { return m_czesciowa; }
    bool Korekta() const { return m_korekta; }

    QToolButton *sbZwolnij = nullptr;
    TRzwPanelPartii Partie;

private:
    void zbuduj();
    void odswiezPartie() const;

    bool m_bufor = false;
    QString m_dpz = QStringLiteral("0");
    QString m_rbf = QStringLiteral("0");
    bool m_czesciowa = false;
    bool m_korekta = false;
    bool m_ukryjPartie = false;
};
