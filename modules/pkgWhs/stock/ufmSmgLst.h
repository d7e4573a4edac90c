// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSmgLst: the stock-level list (MI_SMG over V_STANY_MAGAZYNOWE, logic MI_PRD): one row per
// product with its stock in the picked warehouse, the sale price of the picked price list and the
// product's figures; the dependent tabs of the focused product below. Two modes by CZESC: the
// warehouse mode over the warehouses the user may see, and the spare-parts mode ("1") on the system
// spare-parts warehouse, every part listed, record operations marked CZESC "1".
//
// Every change of warehouse refreshes the grid, hands the warehouse to the dependent lists
// ("aktualizuj_warunki" to the tabs Historia, Partie, Stany w innych magazynach, Stany w pomocn. jm,
// Rezerwacje and Lokalizacje in that order), refills the issue-document picker and runs the
// stocktaking check again (add, edit, clone and delete are locked while the warehouse is counted).
// The actions hand the focused or selected products to other modules' entries through AppIF:
//     Wydaj          LogDpz 1 with FK_DEW (0: a new document), FK_MGZ, MAGAZYN_CZESCI_UR
//     Etykieta       the print PI_PRD of the selection
//     Kompletuj      LogPrd 5 / Dekompletuj LogPrd 6 with MGZ_ID
//     Inwentaryzacja LogInw 0 when none is open (mgzId), then the positions MI_IWP (mgzId, inwId)
//     Planuj         LogLpe 7 per product (ID_LPR of the open waybill list, ID_PRD)
//     Import         DI_IMPORT_EXCELL on PRODUKTY
//     F10            the sale prices of the picked price list (MI_CEN Edytuj / EdytujWiele)
//     Przypisz lokalizacje  LogPlk 0 with the selection and FK_LKL_MGZ

#include "uxfmLista.h"

#include <QColor>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QToolButton;
class TvynComboBoxId2;
class TxfmListaZalezna;

namespace vyn::widgets {
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfmSmgLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSmgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSmgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSmgLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh(int id) override;
    void DodajWarunki() override;
    void RejestrujKontrolkiWarunkowe() override;
    void RefreshRecord(int id, TAppMapa *values) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    void RamkiZalezne() override;

    void Ustawienia();
    // LogMgz 2 on the picked warehouse: the open stocktaking (0 none, -1 no such warehouse); while
    // one is open the record buttons are locked and "Inwentaryzacja" is red.
    int xInwentaryzacjaCheck();
    void PrzekazWarunki();
    void cbFk_Dew_Odswiez();
    void UstawCaptionyDlaKolumnZmiennych();
    bool CzesciZamienne() const;

    // ---- handlers ----
    void sbStanyZeroweClick();
    void cbFk_CnnPropertiesChange();
    void cbFk_MgzPropertiesChange();
    void ckAktywnePropertiesChange();
    void sbWydajClick();
    void sbNumerSeryjnyClick();
    void btKompletujClick();
    void btDekompletujClick();
    void sbInwentaryzacjaClick();
    void sbPlanujClick();
    void sbImportClick();
    void miCenClick();
    void miEdytujLokalizacjeClick();

    // ---- the form ----
    QWidget *paWydaj = nullptr;   // the second filter row: toggle groups and the issue picker
    QLabel *laMagazyn = nullptr;
    QLabel *laCennik = nullptr;
    QLabel *laWydaj = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Cnn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Dew = nullptr;
    QToolButton *btAsortymentNaStanie = nullptr;
    QToolButton *sbStanyZerowe = nullptr;
    QToolButton *btAsortymentHandlowy = nullptr;
    QToolButton *btAsortymentNiehandlowy = nullptr;
    QWidget *paFilters2 = nullptr;
    QCheckBox *ckAktywne = nullptr;
    QToolButton *sbWydaj = nullptr;
    QToolButton *sbNumerSeryjny = nullptr;
    QToolButton *btKompletuj = nullptr;
    QToolButton *btDekompletuj = nullptr;
    QToolButton *sbInwentaryzacja = nullptr;
    QToolButton *sbPlanuj = nullptr;
    QToolButton *sbImport = nullptr;
    QAction *miCen = nullptr;
    QAction *miEdytujLokalizacje = nullptr;
    // the detail pages by their index
    QWidget *tsCeny = nullptr, *tsPartie = nullptr, *tsHistoria = nullptr, *tsSprzedaz = nullptr;
    QWidget *tsHistoriaCenZakupu = nullptr, *tsHistoriaCenSprzedazy = nullptr, *tsInneMagazyny = nullptr;
    QWidget *tsLokalizacje = nullptr, *tsJednostki = nullptr, *tsRezerwacje = nullptr, *tsZamienniki = nullptr;
    QWidget *tsWykorzystanie = nullptr;

    // the pickers; the price lists' is owned by the filter-control set once registered
    std::unique_ptr<TvynComboBoxId2> Magazyny;
    TvynComboBoxId2 *Cenniki = nullptr;
    std::unique_ptr<TvynComboBoxId2> Dokumenty;

private:
    void zbuduj();
    void zbudujFiltry();
    void zbudujPrzyciski();
    void zbudujZakladki();
    QWidget *strona(int indeks) const;
    int magazyn() const;
    QString tekstMagazynu() const;
    int operacjaProduktu(int k, bool zWynikiem);
    void warunekStaly(const QString &pole, const QString &wartosc);
    void warunek(const QString &pole, const QString &wartosc);
    // The number of warehouses; the tab of the other warehouses' stock shown by it and the rights.
    int pokazInneMagazyny();
    // A warehouse added or removed since the list last read them (here or on another workstation)
    // joins or leaves the choice, and the tab follows; the chosen warehouse stays.
    void odswiezMagazyny();

    std::unique_ptr<TvynComboBoxId2> m_cenniki;
    QColor m_kolorInwentaryzacji;
    int m_magazynow = -1;
};
