// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRzr2Fnn: the logic of settlements (ROZRACHUNKI_2_FINANSE, MI_RZR2FNN), keys from
// G_RZR2FNN_ID. A settlement says how much of a receivable a financial operation pays: validated
// against what is still free on the operation (the database's P_FNN_WOLNA_KWOTA), added from an
// operation or from a receivable (the missing side chosen in its list, or the payment matched by
// the shipment number), proposed at the smaller of what is open and what is free, and deleted with
// the offer to delete its operation too. The database keeps the sums and refuses what would exceed
// them; a second settlement of one pair is refused with this object's text. It publishes no
// operations. Rights: UPR_FNN_RZR; deleting the operation with it UPR_FNN_EWD.

#include "uLog.h"
#include "uStlKwota.h"

class LogRzr2Fnn : public TLog
{
public:
    static constexpr int iDOKUMENT_BEZ_ROZLICZEN = -901;
    static constexpr int iBRAK_ROZRACHUNKU = -902;
    static constexpr int iBRAK_OPERACJI = -903;
    static constexpr int iKWOTA_ZA_DUZA = -904;
    static constexpr int iROZLICZENIE_ISTNIEJE = -905;
    static constexpr int iBRAK_PRZESYLKI = -1311;
    static constexpr int iBRAK_PLATNOSCI = -1312;

    LogRzr2Fnn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // From an operation (FK_FNN in the values) or a receivable (FK_RZR): the other side chosen, then
    // the settlement's form with both keys and the proposed amount.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;

    // What is still free on the operation for this settlement ("0" for a new one); 0 when the
    // database does not answer 1.
    stl::TKwota DostepnaKwotaFnn(const QString &fnn, const QString &rzr2fnn);
    // Whether the pair is settled already.
    bool CzyBylRozliczany(const QString &fnn, const QString &rzr);
    // The smaller of what the receivable owes and what is free on the operation (of `kwota` when
    // given, else of the operation's amount).
    stl::TKwota ProponujKwote(const QString &fnn, const QString &rzr, const QString &kwota);

private:
    // Whether the chooser of an operation's settlement (its params) has a row to offer; when not, the
    // user is told why (the contractor's rows being in another currency named) and nothing opens.
    static bool SaDoWyboru(const TAppMapa &params);
    // The other side chosen for a receivable: the operation's key, or the result that ends adding.
    int operacjaDlaRozrachunku(const TAppMapa &rozrachunek, const QString &rzr, TAppMapa &params, QWidget *owner,
                               bool &koniec);
};
