// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPbfLst: the receipt lines of one document (MI_PBF), " · SPECYFIKACJA DOKUMENTU · ". Above the
// grid the document's code, date and contractor; a code field adds lines by product code or barcode
// (mode 1) or by the supplier's code (mode 2), F6 or the mode button switching between them; two
// side buttons start and clear the spreadsheet import. Zeroed (deleted) lines are hidden unless
// "ILOSC_ZEROWA" is set. Enter in the code field adds a line and keeps the window open.

#include "uxfmListaZalezna.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfmPbfLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    static constexpr int iNAJWYZSZY_TRYB = 2;

    TfmPbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPbfLst() override;

    void AfterCreate() override;
    void OnShow() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    bool Potwierdz() override;
    bool Anuluj() override;
    // "get_dew": FK_DEW, RABAT and RD_DKM_GRUPA of the document into values, 1; any other command
    // is refused with a message, 0.
    int ExecCmd(const QString &command, TAppMapa *values) override;

    void btTrybWyszukiwaniaClick();
    void miZmien_Tryb_WyszukiwaniaClick();
    void sbImportujProduktyClick();
    void sbUsunZaimportowaneClick();
    // The document's code, date and contractor; its group and the contractor's discount kept hidden.
    void WczytajOpisy();
    // Mode 1 or 2 (a higher one wraps to 1) with its caption and colour; without a mode the next one.
    void ZmienTrybWyszukiwania(int tryb);
    void ZmienTrybWyszukiwania();
    int TrybWyszukiwania() const { return m_tryb; }

    QWidget *paNaglowek = nullptr;
    QLabel *laDokument = nullptr;
    QLabel *laData = nullptr;
    QLabel *laKontrahent = nullptr;
    QPushButton *btTrybWyszukiwania = nullptr;
    QLineEdit *edKod = nullptr;
    QToolButton *sbImportujProdukty = nullptr;
    QToolButton *sbUsunZaimportowane = nullptr;
    QAction *miZmien_Tryb_Wyszukiwania = nullptr;
    QLabel *laDkm_Grupa = nullptr;
    QLineEdit *meRabat = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    void fokusKodu();

    int m_tryb = 1;
};
