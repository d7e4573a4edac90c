// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWsc: the logic of the print templates (MI_WSC, WYDRUKI_SCHEMATY). New keys from P_WSC_ID; a
// template's code is unique within its report group (-201); a group keeps one default template:
// saving a default through JedenDomyslny clears the flag of the group's other templates in the
// same transaction. Rights: UPR_QVR_WSC for every command. TLog's ZmienDbTech moves the table
// record onto a caller's back-end, so that its transaction covers the template's writes.
//
// Slots: 0 SaveAs (the chosen template's SCHEMAT_XML from the parameter XMLDATA), 1 LoadXmlData
// (the chosen template's SCHEMAT_XML under XMLDATA in the results).

#include "uLog.h"

#include <functional>

class LogWsc : public TLog
{
public:
    static constexpr int iKOD_ZAJETY = -201;
    static constexpr int iSAVE_AS = 0;
    static constexpr int iLOAD_XML_DATA = 1;

    LogWsc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // A system template is not deleted, but can be set inactive.
    QString TekstSystemowego() const override;

    // Runs `zapis` (a save of one template: its key, or the refusal) and, when the saved template is
    // its group's default, clears DOMYSLNY on the group's other templates: both in the caller's
    // transaction when the object works in one, else in one of its own, committed only when both
    // succeed. The save's result, or -1 when the flags could not be cleared.
    int JedenDomyslny(const std::function<int()> &zapis);

private:
    int SaveAs(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int LoadXmlData(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The template chosen in the list of the parameters' group; 0 when none.
    int wybierz(const TAppMapa *params, QWidget *owner) const;
    // Clears the default flag of the other templates of template id's group, when id is a default.
    bool jedynyDomyslny(int id);
};
