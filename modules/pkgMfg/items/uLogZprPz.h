// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZprPz: the logic of production order items (ZLECENIE_PRODUKCYJNE_POZYCJE, MI_ZPRPZ). Validation
// of a saved quantity (-305 to -308), the edit in a private transaction that ends with the split or
// the quantity change of the database, the delete through the withdrawal (slot 8), the count of items
// with stages lacking workers (slot 6) and the named function
// "Zprpz_Pracownicy_nie_zakonczyli_pracy"; finishing stages and production (slots 0, 5, 10, 11, 13,
// uLogZprPzEtapy.cpp). Slots 3 and 4 answer 0; the other slots come with the document and withdrawal
// operations. Keys from G_ZPRPZ_ID. Rights: UPR_PRD_ZPR (the edit right for the finishing slots).

#include "uLog.h"

class LogZprPz : public TLog
{
public:
    static constexpr int iZEROWA_ILOSC = -305;
    static constexpr int iPONAD_PLAN = -306;
    static constexpr int iPONIZEJ_ZAKONCZONEJ = -307;
    static constexpr int iWYPRODUKOWANA = -308;

    LogZprPz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The history text of an item status ("" for another code).
    static QString ZwrocOpisStatusu(int status);
    // Open work-time registrations on the item's stages that register work time.
    int IloscPracownikowAktualniePracujacychNadZprpz(int id) const;
    // Slot 6: the items of "ZPRPZ_ID_LIST" having stages without workers.
    int IloscNieprzydzielonychPracownikow(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The smallest finished quantity (times the activities) of the item's stages; 0 without one.
    double NajmniejszaIloscZakonczona(int id) const;
    bool CzyIlosciZakonczoneEprowSaRowne(int id, double ilosc) const;
    bool StatusProdukcja(int id) const;
    QString ZwrocJM(int id) const;

    // Slot 5: one stage step (or the chosen stage's) in a transaction of its own; slot 11 over a selection.
    int ZakonczEtap(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZakonczEtapMultiSel(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 0: the item's production finished (every stage, or one step); slot 10 over a selection.
    int ZakonczProdukcje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZakonczProdukcjeMultiSel(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 13: the quantity proposed for a stage's finish, asked through DI_EPR_ILOSC where it is entered.
    int IloscDoZakonczenia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 1: the item's issue documents (and receipt for full production) made through the document
    // form and closed by the database in one private transaction; the last issue's key once committed.
    int DokumentRozchodu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 8: the item withdrawn from production (status 4: its documents too), after the question of its
    // status unless "MULTI_USUWANIE" is "1"; a history row of the withdrawal.
    int WycofajZProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The question before a withdrawal for the item's status; vynKmn::odpTak to go on.
    static int PokazKomunikatWycofaniaZProdukcji(int status);
    // Slot 2: 0 for an item that exists, -105 for a key of none.
    int KorektaZuzycia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 7: the product card of "FK_NSR" / "FK_ZPRPZ"; -1 without either.
    int PokazKarteProduktu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 9: the stages of the selected items at 1..3 moved from one work centre to another (DI_GPRD).
    int ZmienGniazdoProdukcyjne(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 12: the serial number's quantity still to plan withdrawn from planning.
    int WycofajZPlanowania(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // "PO_OPIS" of the stage procedure with its tokens in words.
    static QString MapujIdentyfikatoryOpisu(QString opis);

private:
    int edytujWTransakcji(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
};
