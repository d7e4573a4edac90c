// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmLista: the list frame of the modules' main lists. Over the base list frame it adds a detail
// panel under the grid (a page control of dependent lists following the focused record, with the
// standing tabs "Załączniki" and "Zdjęcia" asked for by the list's EWIDENCJA row), the F8 strip
// that opens and closes it, a wait window around every refresh, the refresh of one record in
// place after an edit, grid printing, and the refresh and help buttons.
//
// A descendant adds its own tab sheets to pcDetails (in its constructor or AfterCreate) and fills
// them in RamkiZalezne:
//
//     void TfmMszLst::RamkiZalezne()
//     {
//         if (!Zakladki)
//             Zakladki = std::make_unique<TvynZakladki>(pcDetails);
//         auto *lista = AppIF->fmLista(n, n, n, &parametry, tsCzesci);
//         Zakladki->Rejestruj(dsMain.get(), qobject_cast<TxfmListaZalezna *>(lista),
//                             LogCommon::GetTabIndex(pcDetails, tsCzesci), "ID");
//     }
//
// The panel's height, as a share of the main window's, lives as long as the program runs
// (AppData's values under "<main index>:PODZIAL").

#include "uxfmListaBazowa.h"

#include <initializer_list>
#include <memory>

class QPushButton;
class QTabWidget;
class TvynZakladki;
class TxfmListaZalezna;

class PKGXVIEWS_EXPORT TxfmLista : public TxfmListaBazowa
{
    Q_OBJECT

public:
    TxfmLista(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TxfmLista(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TxfmLista() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void BeforeDestroy() override;
    // The base's refresh inside the wait window.
    void Refresh(int id) override;
    // Re-reads the record id (below 1: the current one) by its key and writes the changed cells
    // into its row; the whole list is refreshed when the record is gone, the row is not loaded,
    // the list is grouped or has no grid or rows, or "_@REFRESH_ALL_AFTER_EDIT" is set.
    void RefreshRecord(int id, TAppMapa *conditions) override;
    // The print options dialog "DI_PRN_GRID", then the extended print ("PRINT_GRID", with the
    // active tab's dependent rows as a detail level when asked) or the plain one (TfrPrintGrid in
    // the on-screen order); 1 when printed, else the dialog's result.
    int DrukujGrid() override;

    // The descendant's dependent tabs; nothing here.
    virtual void RamkiZalezne();
    // One page's dependent list: its identifier (frame, logic and data) and its title.
    struct ZakladkaZalezna
    {
        QWidget *strona;
        int identyfikator;
        const char *tytul;   // UTF-8
    };
    // The tab set made once and each page's list registered on the master's ID through the foreign
    // key, made when its page is first shown; a page whose frame is not registered stays empty.
    void RejestrujZakladki(const char *poleObce, std::initializer_list<ZakladkaZalezna> zakladki);
    // The attachments and pictures lists on their tabs; each map may be null.
    virtual void RamkiZalezneStale(TAppMapa *attachments, TAppMapa *pictures);

    void ListaZalacznikow();
    void ShowDetails();
    void RozmiescRamkiStale();
    // Opens or closes the detail panel (nothing while the strip button is disabled).
    void Szczegoly();
    void WymiarujPanele();
    void cxgrMainActiveTabChanged(const QWidget *view);
    void sbPomocClick();
    // The help link of the frame's component name ("SST_HELP_LINKS").
    QString LinkPomocy() const;
    // The detail panel's height; setting it moves the splitter.
    int WysokoscSzczegolow() const;
    void UstawWysokoscSzczegolow(int height);
    // The dependent list registered on the active page; null when none.
    TxfmListaZalezna *ListaAktywnejZakladki() const;

    std::unique_ptr<TvynZakladki> Zakladki;
    int TabelaEwidencji = 0;   // MI_TABELA of the list's EWIDENCJA row, 0 without a row

    // ---- the form ----
    QSplitter *sltDetails = nullptr;   // the grid area over the detail panel
    QToolButton *sbOdswiez = nullptr;
    QToolButton *sbPomoc = nullptr;
    QWidget *paDetails = nullptr;
    QTabWidget *pcDetails = nullptr;
    QWidget *tsZalaczniki = nullptr;
    QWidget *tsZdjecia = nullptr;
    QWidget *paShowDetails = nullptr;
    QPushButton *sbPokaz = nullptr;
    QAction *N2 = nullptr;
    QAction *miPanelSzczegolow = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Shows the wait window and lets it paint (no user input) before the work runs. Waits nest: only
    // the outermost shows and paints, so a page reading several lists paints once, after them all.
    static void czekaj(bool pokaz);
    // The wait for the scope's work, ended however the scope ends.
    struct Czekanie
    {
        Czekanie() { czekaj(true); }
        ~Czekanie() { czekaj(false); }
        Czekanie(const Czekanie &) = delete;
        Czekanie &operator=(const Czekanie &) = delete;
    };

private:
    void zbudujSzczegoly();
    void ulozPrzyciskiPrawe();
    void przywrocWyszukiwarke();
    bool odswiezWMiejscu(int id, const TAppMapa *conditions);
    void drukRozszerzony(TAppMapa &values);
    void drukProsty(TAppMapa &values);
    QString kluczStanu() const;
    double podzial() const;
    int m_wysokoscSzczegolow = 180;
};
