// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSmgPrdLst: the stock items of a warehouse (MI_SMGPRD), one row per batch unit of a final
// product with stock left, read under the batch-and-document record (MI_PDK) whatever data its opener
// passes, from V_SMG_PARTIE (the same rows led by the batch). The filter bar chooses the warehouse, the open issue document that receives the item
// ("NOWY DOKUMENT" makes one) and the kind of a new document; "Wydaj" hands the current item to
// the document-line logic (operation 1; the reader items operation 2 or the serial-number dialog
// DI_NSR2), "Karta" (F12) opens the card of the item's serial number, the tab "Historia" lists
// the documents of the item's batch family. In choose mode the product is returned and the batch,
// serial number and production-order line are left in the parameters (__FK_PRT, __FK_NSR,
// __FK_ZPRPZ).

#include "uxfmLista.h"

#include <memory>

class QLabel;
class QMenu;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfmSmgPrdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSmgPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSmgPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSmgPrdLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    // The product of the current row (0 without rows); its serial number ("NSR_ND" for none),
    // production-order line and batch into the parameters.
    int BiezaceId() override;
    // A key of 0 or less is the current row.
    void RefreshRecord(int id, TAppMapa *values) override;
    // A key of 0 keeps the current batch row (BiezaceId answers its product).
    void Refresh(int id) override;
    void RamkiZalezne() override;

    // Pressed toggle: "NOWY DOKUMENT" selected and the document selector disabled.
    void UstawCombo();
    // The user's open issue documents of the selected warehouse; the newest one selected.
    void cbFk_Dew_Odswiez();
    void sbWydajClick();
    // The reader items: tag 2 the serial-number dialog, any other operation 2 of the line logic.
    void Wydajzapomoc1Click(int tag);
    void sbAutowydanieClick();
    void pmWydajPopup();
    void dbKartaProduktuClick();
    void miKartaProduktuClick();
    void cbFk_DewPropertiesChange();
    void cbFk_MgzPropertiesChange();

    int Magazyn() const;
    int Dokument() const;
    int RodzajDokumentu() const;

    QLabel *laFk_Mgz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    QLabel *laFk_Dew = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Dew = nullptr;
    QLabel *laTypDokumentu = nullptr;
    vyn::widgets::ComboBoxEdit *cbTypDokumentu = nullptr;
    QToolButton *sbAutowydanie = nullptr;
    QToolButton *sbWydaj = nullptr;
    QMenu *pmWydaj = nullptr;
    QAction *Wydajzapomoc1 = nullptr;
    QAction *Wydajzapomoc2 = nullptr;
    QToolButton *dbKartaProduktu = nullptr;
    QAction *miKartaProduktu = nullptr;
    QWidget *tsHistoria = nullptr;

private:
    void zbuduj();
    void zbudujFiltry();
    void zbudujPrzyciski();
    // A field of the focused row as text; empty without one.
    QString pole(const QString &nazwa) const;
    // The document selector refilled unless the list was opened without the issue ("WYDAJ" "0").
    void odswiezDokumenty();
    void warunekStaly(const QString &pole, const QString &wartosc);
    TAppMapa parametryWydania() const;
    void wybierzDokument(int dew);

    std::unique_ptr<TvynComboBoxId2> m_wlasnyMagazyn;   // until the filter set takes it
    TvynComboBoxId2 *m_magazyn = nullptr;
    std::unique_ptr<TvynComboBoxId2> m_dokument;
    std::unique_ptr<TvynComboBoxId2> m_rodzaj;
};
