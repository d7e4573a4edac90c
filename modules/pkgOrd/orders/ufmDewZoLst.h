// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewZoLst (MI_DEWZO over V_DEW_ZO, logic MI_ZEW): the customer orders, " · ZAMÓWIENIA OD
// ODBIORCÓW · ". Never the orders marked "SST"; the archived ones ("ARC") only with "Pokazuj również
// archiwalne"; no warehouse or period condition. Its commands call the order logic (MI_ZEW), the
// document logic (MI_DEW) and the routes' logic (MI_DEWTRS) by slot; its tabs show the order's
// items, reservations, products and units (with active product groups only), linked documents and
// collector lines. NO_FUNCTIONS "1" hides approving, drafts and documents.

#include "ufmDokumentyLst.h"

class QAction;
class QCheckBox;
class QMenu;

class TfmDewZoLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmDewZoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewZoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewZoLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    // Which commands, menu items and tabs the user's rights, the settings and NO_FUNCTIONS show.
    void Ustawienia();
    // An issue (or, with DKM_GRUPA "1", a sales) document from the order's reserved items.
    void Dokument(TAppMapa params);

    void sbSzczegolyClick();
    void sbBrudnopisClick();
    void sbWydanieClick();
    void sbTrasyClick();
    void sbRezerwacjeClick();
    void sbKalendarzZOClick();
    void ckArchiwumClick();
    void miDokument_WydaniaClick();
    void miDokument_SprzedazyClick();
    void miFaktura_ProformaClick();
    void miFaktura_ZaliczkowaClick();
    void miFaktura_FinalnaClick();
    void miZarezerwujClick();
    void miZwolnijClick();
    void mniZmietrybrezerwacjiClick();
    void mnKolektorEksportClick();
    void mnKolektorWycofajClick();
    void mnKolektorImportClick();
    void mnKolektorPrzetwarzajClick();
    void miOznaczWszystkiePozycjeJakoZrealizowaneClick();
    void miPrzeniesDoArchiwumClick();
    void miPrzenieDoArchiwumWszystkiePozycjeZrealizowaneClick();
    void miZwrocZArchiwumClick();

    // Active product groups (PRODUKT 1, NIEAKTYWNY 0) when the list was made: orders are added and
    // edited through MI_ZEW and the production tabs shown, else through MI_DEW without them.
    bool SaGrupyProduktowe = false;

    QToolButton *sbSzczegoly = nullptr;
    QToolButton *sbBrudnopis = nullptr;
    QToolButton *sbWydanie = nullptr;
    QToolButton *sbTrasy = nullptr;
    QToolButton *sbRezerwacje = nullptr;
    QToolButton *sbDoKolektora = nullptr;
    QToolButton *sbRealizacja = nullptr;
    QToolButton *sbKalendarzZO = nullptr;
    QCheckBox *ckArchiwum = nullptr;
    QMenu *pmDokument = nullptr;
    QAction *miDokument_Wydania = nullptr;
    QAction *miDokument_Sprzedazy = nullptr;
    QAction *miFaktura_Proforma = nullptr;
    QAction *miFaktura_Zaliczkowa = nullptr;
    QAction *miFaktura_Finalna = nullptr;
    QMenu *pmRezerwacje = nullptr;
    QAction *miZarezerwuj = nullptr;
    QAction *miZwolnij = nullptr;
    QAction *mniZmietrybrezerwacji = nullptr;
    QMenu *pmKolektor = nullptr;
    QAction *mnKolektorEksport = nullptr;
    QAction *mnKolektorWycofaj = nullptr;
    QAction *mnKolektorImport = nullptr;
    QAction *mnKolektorPrzetwarzaj = nullptr;
    QMenu *pmRealizacja = nullptr;
    QAction *miOznaczWszystkiePozycjeJakoZrealizowane = nullptr;
    QAction *miPrzeniesDoArchiwum = nullptr;
    QAction *miPrzenieDoArchiwumWszystkiePozycjeZrealizowane = nullptr;
    QAction *miZwrocZArchiwum = nullptr;
    QWidget *tsRezerwacje = nullptr;
    QWidget *tsProdukcja = nullptr;
    QWidget *tsEgzemplarze = nullptr;
    QWidget *tsDokumentyPowiazania = nullptr;
    QWidget *tsKolektor = nullptr;

private:
    void zbuduj();
    void zbudujMenu();
    void polacz();
    // The logic object that adds and edits orders (MI_ZEW or MI_DEW); null with a WARN line.
    TLog *logikaZamowien() const;
    bool widoczna(const QWidget *strona) const;
    void pokaz(QWidget *strona, bool widoczna);
};
