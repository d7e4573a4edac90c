// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDewTrs: the logic of the documents-by-route list, stored at MI_DEWTRS and bound to the
// document register (MI_DEW), so that its inherited add, edit and delete work on document headers.
// Slot 0 assigns a document to a transport route.

#include "uLog.h"

class LogDewTrs : public TLog
{
public:
    LogDewTrs();

    // A key of the document register's generator: the rows are its headers.
    QString NewPKValue() override;
    // The rights of the document, by its kind (a new one by the values' kind); an order's when the
    // kind is not known.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;

private:
    // The route chosen in the routes list written into the document's FK_TRS: the update's result,
    // 0 when no route was chosen, -105 when the document is gone.
    int PrzypiszDokumentDoTrasy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
