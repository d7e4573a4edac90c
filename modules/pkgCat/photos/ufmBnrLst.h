// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmBnrLst: the photos tab (MI_BNR) of a record, a dependent list of the image rows of BINARIA
// (ZDJECIE_ASORTYMENTU = 1) read through the binaries connection and shown as picture cards: the
// thumbnail stretched four lines high, the whole picture in a pop-up, each decoded by its FORMAT.
// Adding and saving go through the attachment logic (MI_ZLC) it is opened with: an image of the
// list's owner ("MI") and master record, saved back byte for byte.

#include "uxfmListaZalezna.h"

class QModelIndex;
class QToolButton;

class TfmBnrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmBnrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmBnrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmBnrLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    // "Zapisz": the current image into a file chosen in the JPEG-filtered save dialog.
    void sbKlonujClick();
    // The reader of a card's picture by its FORMAT: "bmp", "ico", "wmf" (no reader: the
    // placeholder), "png", "jpeg"; any other value the reader that recognises the bytes.
    static QByteArray cvCardDANEPropertiesGetGraphicClass(const QModelIndex &index);

    QToolButton *sbZapisz = nullptr;

private:
    void zbuduj();
    int m_mi = 0;
};
