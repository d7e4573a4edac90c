// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZprPzLst (MI_ZPRPZ): the production order items (V_ZLECENIE_PRODUKCYJNE_POZYCJE), unfinished ones
// only while "Tylko niezakończona produkcja" is ticked. From it the selected items' production is
// driven through the item logic; the focused item's stages, demand, remarks, work time, workers and
// documents are its tabs. Its modes are decided when it is shown: plain, schedule (HARMONOGRAM: the
// group's ordered products on the left), drag-and-drop target (_@DRAGDROPID "DRAG_PRZYDZIELENIE_ZPRPZ":
// workers and piecework groups dropped on an item) and picker (LWP "1").

#include "uxfmLista.h"

#include <QPointer>

class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class TvynFrame;

class TfmZprPzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZprPzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZprPzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZprPzLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    void RefreshRecord(int id, TAppMapa *values) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    int ExecCmd(const QString &command, TAppMapa *values) override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    void RamkiZalezne() override;

    // Tag 1: the whole production; one key takes the focused item alone.
    void sbProdukcjaClick(int tag = 1);
    void ZakonczPojedynczo(int tag);
    void miZakonczBiezacyEtapClick();
    void miDokumentClick();
    void miZmienGniazdoProdukcyjneClick();
    void miKorektaClick();
    // Tag 0 reserves what is missing, 1 releases the reservations.
    void miZarezerwujClick(int tag);
    void mniZmietrybrezerwacjiClick();
    void miKartaProduktuClick();
    void miWydrukKartyProduktuClick();
    void miEdytuj_Ilosc_WyprodukowanaClick();
    void miEdytujZlecenieClick();
    void sbWydajClick();
    // Fills pmNsr from the active serial-number templates: none or one prints at once.
    void pmNsrPopup();
    void DrukujNsr(int szablon);
    // The menu items' enabling by the focused row's status; a group row changes nothing.
    void RefreshButtons();

    QToolButton *sbProdukcja = nullptr;
    QToolButton *sbNumery_Seryjne = nullptr;
    QToolButton *sbWydaj = nullptr;
    QMenu *pmZakoncz = nullptr;
    QMenu *pmEdytuj = nullptr;
    QMenu *pmNsr = nullptr;
    QAction *miZakonczProdukcje = nullptr;
    QAction *miZakonczBiezacyEtap = nullptr;
    QAction *miDokument = nullptr;
    QAction *miZmienGniazdoProdukcyjne = nullptr;
    QAction *miKorekta = nullptr;
    QAction *miZarezerwuj = nullptr;
    QAction *miZwolnij = nullptr;
    QAction *mniZmietrybrezerwacji = nullptr;
    QAction *miKartaProduktu = nullptr;
    QAction *miWydrukKartyProduktu = nullptr;
    QAction *miEdytujPartie = nullptr;
    QAction *miEdytuj_Ilosc_Wyprodukowana = nullptr;
    QAction *miEdytujZlecenie = nullptr;
    QAction *Pokakartproduktu1 = nullptr;
    QCheckBox *ckTylkoNiezakonczone = nullptr;
    QWidget *paSecond = nullptr;
    QSplitter *splPanels = nullptr;
    QWidget *tsEtapy = nullptr;
    QWidget *ts1 = nullptr;
    QWidget *tsUwagi = nullptr;
    QWidget *tsKjk = nullptr;
    QWidget *tsRcp = nullptr;
    QWidget *tsPrc = nullptr;
    QWidget *tsDew = nullptr;
    QPlainTextEdit *meUwagi = nullptr;
    QPointer<TvynFrame> DrugaLista;   // the schedule's ordered products

    // The most items one correction or change of work centre takes.
    static constexpr int kMaksPozycji = 1500;

private:
    void zbuduj();
    void zbudujMenu();
    // The selection keys (_@PK_LIST, _@MULTISELECT, _@ITEMS_COUNT) with their count.
    int wybrane(TAppMapa &params);
    // The default batch size of the item's recipe's technology, "0" when it cannot be read.
    QString wielkoscPartii(int pozycja) const;
    QString statusPozycji(int pozycja) const;
    void odswiezDrugaListe();
    void pokazUwagi();

    TAppMapa m_parametryDrugiej;   // the second list keeps its opener's map
};
