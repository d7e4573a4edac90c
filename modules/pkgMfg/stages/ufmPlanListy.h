// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planners' lists of machines and workers with the production planned for them: TfmMszPrdLst
// (MI_MSZPRD, V_MASZYNY_PRODUKCJA) and TfmPrcPrdLst (MI_PRCPRD, V_PRACOWNICY_PRODUKCJA), each one
// row per machine or worker summed over the rows its filters keep (an order chosen keeps the rows of
// no order, so nobody drops out), with the planned stages beside it (MI_EPRMSZ, MI_EPRPRC) and the
// current row's assigned stages (MI_PRCETP, TfmPrcEtpLst) on the "Produkty" tab. The worker list also
// takes stages dragged from the planned list and prints a worker's production.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QPointer>
#include <memory>

class QMenu;
class TvynComboBoxId2;
class TvynFrame;
namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmPlanLst : public TxfmLista
{
    Q_OBJECT
public:
    struct TOpis;

    TfmPlanLst(const TOpis &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPlanLst(const TOpis &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPlanLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;
    void RejestrujKontrolkiWarunkowe() override;
    void DodajWarunki() override;
    // "get_conditions": the first picker's id and FK_ZPR (the order) as text, 0 when none chosen.
    int ExecCmd(const QString &command, TAppMapa *values) override;

    void cbFk_ZprPropertiesChange();
    void cbFiltrPropertiesChange();

    // The chosen order, 0 for "WSZYSTKIE".
    int Zlecenie() const;
    TvynComboBoxId2 *Filtr() const { return m_filtr; }
    TvynComboBoxId2 *Zlecenia() const { return m_zlecenia.get(); }
    // The planned-stage list beside this one; null before BeforeShow.
    TxfmListaBazowa *Planowane() const;

    vyn::widgets::ComboBoxEdit *cbFiltr = nullptr;   // cbGprd or cbGrPrc
    vyn::widgets::ComboBoxEdit *cbFk_Zpr = nullptr;
    QWidget *paSecond = nullptr;
    QSplitter *spl1 = nullptr;
    QWidget *tsProdukty = nullptr;

private:
    void zbuduj();
    const TOpis &m_opis;
    std::unique_ptr<TvynComboBoxId2> m_wlasnyFiltr;   // until the where-control set takes it
    TvynComboBoxId2 *m_filtr = nullptr;
    std::unique_ptr<TvynComboBoxId2> m_zlecenia;
    QPointer<TvynFrame> m_planowane;
    TAppMapa m_parametryPlanowanych;
};

class TfmMszPrdLst : public TfmPlanLst
{
    Q_OBJECT
public:
    TfmMszPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszPrdLst() override;
};

class TfmPrcPrdLst : public TfmPlanLst
{
    Q_OBJECT
public:
    TfmPrcPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrcPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcPrdLst() override;

    void DodajWarunki() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    // The drag over the worker row `cel` (0: no row): that row focused, the drop accepted or refused.
    bool PrzeciagnijNad(const QString &zrodlo, int cel);
    // The current stage of the planned list to the current worker (the hidden "Przydziel").
    void sbPrzydzielClick();
    void DrukujListe();      // "Lista produkcyjna dla pracowników"
    void DrukujZlecenie();   // "Zlecenie produkcyjne"
    void DrukujEtykiety();   // "Etykiety surowców"
    void pmNsrPopup();       // "Nr seryjne": the active label templates
    void DrukujNsr(int szablon);

    QToolButton *sbPracownicyNieaktywni = nullptr;
    QToolButton *sbNsr = nullptr;
    QToolButton *sbPrzydziel = nullptr;
    QMenu *pmDrukuj = nullptr;
    QMenu *pmNsr = nullptr;

private:
    void zbudujPracownikow();
    // The parameters both worker prints share: the order, the worker and the unfinished-only switch.
    TAppMapa parametryPracownika() const;
    int m_cel = 0;   // the worker row under the drag
};

// A worker's or a machine's assigned stages (MI_PRCETP, V_PRACOWNICY_ETAPY_PRODUKCJI) by _@FK_FIELD.
class TfmPrcEtpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrcEtpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrcEtpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcEtpLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    // The selected stages (else the current one) back to PRC_NIEOKRESLONY, or their machine emptied.
    void sbOdbierzClick();
    void sbOdbierzMszClick();
    // The standing condition STATUS < 3 while "Tylko produkcja niezakończona " is down; then Refresh(0).
    void ProdukcjaNiezakonczona();
    bool TylkoNiezakonczona() const;

    QToolButton *sbOdbierz = nullptr;
    QToolButton *sbOdbierzMsz = nullptr;
    QToolButton *sbProdukcjaNiezakonczona = nullptr;

private:
    void zbuduj();
    struct TOdbior;
    void odbierz(const TOdbior &odbior);
};
