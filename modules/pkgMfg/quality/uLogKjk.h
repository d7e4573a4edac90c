// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKjk: quality controls of a batch, a production stage or an order item (KONTROLA_JAKOSCI,
// MI_KJK). A control starts and is edited in a transaction of its own while its form is open: a
// cancelled form leaves nothing. A batch's control is found again by its batch; a batch under a
// stocktaking gets none (-204). Finishing, withdrawing and deleting run the control procedures on
// the main back-end. Keys from G_KJK_ID. Rights: UPR_MGZ_KJK_RLZ.

#include "uLog.h"

#include <QVariant>

class TvynParametry;

class LogKjk : public TLog
{
public:
    static constexpr int iPONAD_POZYCJE = -201;
    static constexpr int iBRAK_ASORTYMENTU = -202;
    static constexpr int iPONAD_PARTIE = -203;
    static constexpr int iINWENTARYZACJA = -204;
    static const QString ZlyStatus;

    LogKjk();
    ~LogKjk() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // Slot 0: finishes the started control of batch id; 0 (after the status text) when it has none.
    int ZakonczKontrole(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 1: ILOSC_WAD = ILOSC_POZOSTALA of params less what control KJK_ID leaves; 1 when above 0.
    int IloscWadKontroli(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // "Kjk_Brudnopis": the finished control of batch ID started again; its procedure's result, 0
    // when the batch has no control.
    QVariant Brudnopis(TvynParametry *parametry);

private:
    // The new control of a subject in the running transaction: the blank record filled by the
    // database, the form, the batch marked; the form's result.
    int Rozpocznij(int prt, int epr, int zprpz, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // UZT_ID of control kjk: the logged-in user.
    void ZapiszZmieniajacego(const QString &kjk);

    bool m_funkcja = false;   // this object registered the named function
};
