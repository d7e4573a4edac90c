// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZglosBladDlg: the problem report, "DI_ZGLOS_BLAD" (OtworzDialog<TfrZglosBladDlg>). The
// user's subject and description, with a short technical summary, go by e-mail to the report
// address of the configuration through the mail operation of MI_EML (slot 1), over the SMTP
// account stored with the user. A failed send leaves the dialog open for another try.

#include "pkgXTarvo_export.h"
#include "uxfrDialog.h"

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class PKGXTARVO_EXPORT TfrZglosBladDlg : public TxfrDialog
{
    Q_OBJECT

public:
    static constexpr int opWyslij = 1;   // the mail logic object's send operation

    TfrZglosBladDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZglosBladDlg() override;

    // A description is required.
    int SprawdzPoprawnosc() override;
    // Composes and sends the report; the send's result.
    int ZatwierdzAkcja() override;

    // The message body: subject, description, the summary (lines ending CR LF).
    QString Tresc() const;

    vyn::widgets::TextEdit *edTemat = nullptr;
    vyn::widgets::MemoEdit *meTresc = nullptr;
};
