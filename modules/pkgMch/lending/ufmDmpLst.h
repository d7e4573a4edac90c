// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDmpLst: the positions of one lending document (V_DOKUMENTY_MASZYNY_POZYCJE, MI_DMP). Opened with
// DODAWANIE_KODY_KRESKOWE = "1" and an add button, it shows a code field above the grid: Enter adds
// the object whose barcode (first) or code is typed or scanned, through the position logic. While
// the field has the focus, the surrounding edit form has no default button, so the Enter that ends
// a scan never confirms the form.

#include "uMchListaZalezna.h"

class QLabel;
class QLineEdit;

extern const TOpisListy kOpisDmpLst;

class TfmDmpLst : public TfmMchListaOpisana<kOpisDmpLst>
{
    Q_OBJECT
public:
    TfmDmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void BeforeShow() override;

    // Every key pressed in edKod; Enter looks the code up and adds its object.
    void edKodKeyDown(int key);
    // edKod gained or lost the focus.
    void edKodFocusChanged();

    QLineEdit *edKod = nullptr;
    QLabel *laInfo = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void zbuduj();
    // The key of the object whose column holds the code; 0 when none (or the lookup failed).
    static int obiekt(const QString &kolumna, const QString &kod);
};
