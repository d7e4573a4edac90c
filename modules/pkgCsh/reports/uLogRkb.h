// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRkb: the logic of cash and bank reports (RAPORTY_KB, MI_RKB), keys from G_RKB_ID. The reports of
// a register, in the order of their keys, keep a valid sequence: periods do not overlap, a report is
// closed only after the one before it, a closed report is not reopened while the next one is
// closed, at most two are open. A closed report changes only after its reopening (OtworzRaport), a
// step of its own. Closing the last report in its form offers the next one. The slots are named in
// uCshSloty.h. Rights: UPR_FNN_EWD.

#include "uLog.h"

#include <QDate>
#include <functional>

class LogRkb : public TLog
{
public:
    static constexpr int iDATY_ODWROTNE = -901;
    static constexpr int iDWA_OTWARTE = -902;
    static constexpr int iPO_POPRZEDNIM = -903;
    static constexpr int iPRZED_NASTEPNYM = -904;
    static constexpr int iPOPRZEDNI_OTWARTY = -905;
    static constexpr int iNASTEPNY_ZAMKNIETY = -906;
    static constexpr int iUSUN_ZAMKNIETY = -907;
    static constexpr int iZLA_DATA = -908;
    static constexpr int iOPERACJE_POZA_OKRESEM = -910;

    LogRkb();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // Refused (-902) before any form while the register (FK_RBN of the values) has two open reports;
    // the kind "RKB" set in the values.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // After the user closed the register's last report in its form, offers a new one: the key of the
    // report added then, else the form's result (the key when the form reopened the report).
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // The open reports of the register; negative when the count fails.
    int IleRapOtwartych(const QString &rejestr) const;
    // The latest opening date of the register's reports; invalid when it has none.
    static QDate OstatnieOtwarcie(const QString &rejestr);
    // The save of report pk (its edit form's), with the history row of its closing when the save
    // closed it. The save's result.
    int ZapiszRaport(const QString &pk, const std::function<int()> &zapis);
    // Reopens closed report id under the edit right, after asking, by the database's procedure
    // (P_RKB_OTWORZ) with its history row, committed at once: 1 when reopened, 0 when not asked for
    // (open, or the answer "Nie"), else the refusal shown.
    int OtworzRaport(int id);
    // The history row of the report's closing or reopening: a change of its status, described.
    void HistoriaStatusu(int id, bool zamkniety);

private:
    int OtwartyRaport(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZamknijRaport(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SprawdzUsuniecie(const QString &pk);
    // The dates and statuses of the report against its neighbours (the validation of a save).
    int SprawdzSekwencje(const QString &pk, const TAppMapa &wartosci, QString &fokus, bool edycja);
    // The key of the register's report before (the highest key below) or after (the lowest above)
    // the key; "" when there is none.
    QString Sasiedni(const QString &rejestr, const QString &pk, bool nastepny) const;
};
