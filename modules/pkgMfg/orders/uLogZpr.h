// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZpr: the logic of production orders (ZLECENIE_PRODUKCYJNE, MI_ZPR). The header's checks (-203 to
// -206), the order transaction ZprDbt of slots 0..2 that the items window ends, the attachment of
// ordered serial numbers (slot 3), the approval that starts production (slot 4) and the planning from
// a waybill (slot 5). Keys from G_ZPR_ID. Rights: UPR_PRD_ZPR for every command; slots 3 and 5 need
// the edit right, slot 4 the approval's.

#include "uLog.h"

class TvynDbTech;

class LogZpr : public TLog
{
public:
    static constexpr int iNUMER_WYMAGANY = -203;
    static constexpr int iNUMER_UNIKALNY = -204;
    static constexpr int iZATWIERDZONE = -205;
    static constexpr int iPRIORYTET = -206;
    // The table layer's code for a record that is not found.
    static constexpr int iBRAK_REKORDU = -105;

    LogZpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The slots, in their order.
    int ZprStart(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZprZatwierdz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZprAnuluj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DodajListeZsz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZatwierdzDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PlanujZLogistyki(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The open order transaction, null when none is open.
    TvynDbTech *ZprDbt() const { return m_zprDbt; }

protected:
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;

private:
    int zakonczTransakcje(bool zatwierdz);

    TvynDbTech *m_zprDbt = nullptr;   // owned by the data module (which frees what is left open)
};
