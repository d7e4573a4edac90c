// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZlcLst: the attachments of one record (MI_ZLC over V_ZALACZNIKI), a dependent list of the
// newest version of each attachment, product photos left out. "Wszystkie załączniki" pressed shows
// every row the user may see (without UPR_QVR_OPR: public ones and the user's own private ones),
// released only the user's own. A list with MI at least MAIN_INDEX_PIVOT_OFFSET lists saved view
// layouts; an e-mail message's list (MI_EML) shows only the files. Save-as and a double click write
// the file through the attachment logic (to a chosen file, or into the temporary folder and open).

#include "uxfmListaZalezna.h"

class TfmZlcLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZlcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZlcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZlcLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    void btZapiszJakoClick();
    void sbWszystkieZlcClick();
    void Dwuklik();

    QWidget *paFiltrZlc = nullptr;
    QToolButton *sbWszystkieZlc = nullptr;
    QToolButton *btZapiszJako = nullptr;

private:
    void zbuduj();
    void warunekStaly(const QString &pole, const QString &wartosc);
    bool uklad() const;
    int m_mi = 0;
};
