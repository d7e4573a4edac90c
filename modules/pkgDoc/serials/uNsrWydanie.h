// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWydanieZadanie: the job of one code of the serial-number issue dialog. It copies the dialog's
// parameter map when started and runs on the main thread through a queued call; its body issues
// the piece onto the automatic draft and writes "RESULT"; its hand-over puts "THREAD_RESULT_" +
// "ITEM" and then "THREAD_ACTIVE" "0" into the ninth map of AppData. The dialog is held by a
// guarded pointer: a job whose dialog is gone before it runs issues nothing and reports -207.

#include <QPointer>
#include <QString>
#include <map>

class QWidget;

class TWydanieZadanie
{
public:
    using TMapa = std::map<QString, QString>;

    // Starts the job: queued on the main thread, it frees itself after its hand-over.
    static void Uruchom(const TMapa &params, QWidget *dialog);

    // The job body on the map given: its result (a document key or a negative code).
    static int Wydaj(TMapa &params, QWidget *owner);

private:
    TWydanieZadanie(const TMapa &params, QWidget *dialog);
    void wykonaj();

    TMapa m_params;
    QPointer<QWidget> m_dialog;
};
