// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTop: the stages of a technology (TECHNOLOGIE_OPERACJE, MI_TOP). A stage's name is unique within
// its technology; a stage a recipe component uses is not deleted; an assembly technology takes no
// stage. A new stage is stored empty for its operation at once and completed in the stage form; a
// form not confirmed removes it again with its attachments. Positions are the database's.

#include "uLog.h"

class LogTop : public TLog
{
public:
    LogTop();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Deleting: no recipe component on the stage (-201). Saving: a name no other stage of the
    // technology holds (-1 after the message).
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The stage with an empty name and required unless the values say otherwise, unvalidated: its
    // key, or the insert's refusal.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // The technology's check (-203), the operation (params "ID_OTC" or chosen), the empty stage, then
    // the form on it: the form's result, 0 when nothing was added.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
