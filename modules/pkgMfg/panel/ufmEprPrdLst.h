// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmEprPrdLst (MI_EPRPRD): the unfinished production stages (V_PRACOWNICY_ETAPY_PRODUKCJI), never
// edited, working as a shop-floor terminal. A worker logs in by card, scans a product's serial
// number and the order item's stage operation registers the next step of its current stage. The
// workstation's record steers the login, the reader, the mode of the change, the labels printed
// and, with STANOWISKO_PRODUKCYJNE "1", the filter presets and the automatic refresh.

#include "uxfmLista.h"

#include <memory>

class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TvynComboBoxId2;
namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmEprPrdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmEprPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEprPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEprPrdLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    void Refresh(int) override;
    void DodajWarunki() override;

    void SetActive(bool active);
    void Zaloguj();
    void Wyloguj();
    void sbZalogujClick();
    void Czytnik();
    void KonfiguracjaFiltrow(bool zalogowany, bool odswiez);
    void tmrZalogujTimer();
    void tmrRefreshTimer();
    void pmNsrPopup();
    // The label of the current row's order item with the template.
    void DrukujNsr(int schemat);
    // The label of the order item; direct printing without preview.
    void DrukujNsr(int schemat, int pozycja, bool podglad);

    int Zalogowany() const { return m_pracownik; }

    TvynComboBoxId2 *idGpr = nullptr;
    TvynComboBoxId2 *idGpd = nullptr;
    TvynComboBoxId2 *idOtc = nullptr;
    vyn::widgets::ComboBoxEdit *cbGpr = nullptr;
    vyn::widgets::ComboBoxEdit *cbGpd = nullptr;
    vyn::widgets::ComboBoxEdit *cbOtc = nullptr;
    QToolButton *sbCzytnik = nullptr;
    QToolButton *sbZaloguj = nullptr;
    QWidget *paNumer_Seryjny = nullptr;
    QLabel *laPracownik = nullptr;
    QMenu *pmNsr = nullptr;
    QTimer *tmrRefresh = nullptr;
    QTimer *tmrZaloguj = nullptr;

private:
    void zbuduj();
    void jedenKod();
    // The workstation's row read anew from its table.
    TAppMapa stanowiskoTeraz() const;
    QString stanowisko(const char *klucz) const;

    int m_pracownik = 0;
    bool m_konfiguracja = false;
    std::unique_ptr<TvynComboBoxId2> m_gpr;
    std::unique_ptr<TvynComboBoxId2> m_gpd;
    std::unique_ptr<TvynComboBoxId2> m_otc;
};
