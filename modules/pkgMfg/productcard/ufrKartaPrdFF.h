// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKartaPrdFF (FFI_KRTPRD): the product card, one made product by its serial number ("FK_NSR") or
// its batch ("FK_ZPRPZ"): the customer order with its ordering party and receiver, the production
// status with the order, recipe and dates, and three read-only lists (raw materials consumed, the
// batch's stages, the waybills carrying the serial number). "Drukuj" prints the card of the batch
// given or found (PI_KRTPRD). Keys that are not whole numbers, or a batch without a serial number,
// throw from AfterCreate (the opener answers -1, no card); keys that name nothing leave it empty.

#include "uxfrFreeForm.h"

#include <QPointer>
#include <memory>

class TvynEditId2;
class TvynFrame;
namespace vyn::widgets {
class ButtonEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKartaPrdFF : public TxfrFreeForm
{
    Q_OBJECT
public:
    TfrKartaPrdFF(QWidget *owner, TMapa *params);
    ~TfrKartaPrdFF() override;

    void AfterCreate() override;
    // The three lists, the tab "Zamówienie" shown.
    void BeforeShow() override;
    void RamkiZalezne();
    void btDrukujClick();

    // The production status's text: "0" "Niezaplanowana", "1" "Zaplanowana", "2" "Rozpoczęta", any
    // other "Zakończona".
    static QString TekstStatusu(const QString &status);

    // The batch found or given; 0 when none.
    int Partia() const { return m_partia; }
    TvynFrame *ListaSurowcow() const { return m_surowce; }
    TvynFrame *ListaEtapow() const { return m_etapy; }
    TvynFrame *ListaTransportu() const { return m_transport; }

    vyn::widgets::ButtonEdit *edFk_Nsr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Zprpz = nullptr;
    vyn::widgets::TextEdit *edProdukt = nullptr;
    vyn::widgets::TextEdit *edDew_Numer = nullptr;
    vyn::widgets::TextEdit *edDew_Numer_Obcy = nullptr;
    vyn::widgets::TextEdit *edDew_Data = nullptr;
    vyn::widgets::TextEdit *edDew_Termin = nullptr;
    vyn::widgets::MemoEdit *meDew_Uwagi = nullptr;
    vyn::widgets::TextEdit *edZprPz_Status = nullptr;
    vyn::widgets::TextEdit *edZpr_Kod = nullptr;
    vyn::widgets::TextEdit *edZpr_Nr_Wew = nullptr;
    vyn::widgets::TextEdit *edZpr_Data_Rozp = nullptr;
    vyn::widgets::TextEdit *edZpr_Data_Zak = nullptr;
    vyn::widgets::TextEdit *edReceptura = nullptr;
    vyn::widgets::MemoEdit *meSkladniki = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    QLabel *laUwaga = nullptr;
    QWidget *paZuzycieSurowcow = nullptr;
    QWidget *paPrzebiegProdukcji = nullptr;
    QWidget *paTransport = nullptr;
    QPushButton *btDrukuj = nullptr;
    vyn::widgets::LayoutGroup *lcgDetails = nullptr;
    vyn::widgets::LayoutGroup *lcgTransport = nullptr;

    std::unique_ptr<TvynEditId2> IdNsr;
    std::unique_ptr<TvynEditId2> IdZprpz;
    // The batch's row of ZLECENIE_PRODUKCYJNE_POZYCJE; empty without a batch.
    TMapa RekordPartii;

private:
    struct TKontrahent;
    void zbudujKontrahenta(vyn::widgets::LayoutGroup *grupa, TKontrahent &k, const char *prefiks);
    void pokazKontrahenta(TKontrahent &k, const QString &klucz);
    TvynFrame *lista(int n, int logika, TMapa &mapa, QWidget *panel);

    std::unique_ptr<TKontrahent> m_zamawiajacy;
    std::unique_ptr<TKontrahent> m_odbiorca;
    int m_partia = 0;
    TMapa m_mapaSurowcow, m_mapaEtapow, m_mapaTransportu;
    QPointer<TvynFrame> m_surowce, m_etapy, m_transport;
};
