// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOkresDlg: asks for a period, "DI_OKRES" (OtworzDialog<TfrOkresDlg>). The caller's values map
// proposes DATA_OD and DATA_DO (today when absent); after a confirm it holds the two dates and
// DATA_OD-1, the day before the start. A start after the end is refused and the dialog stays.
// Other period dialogs are this one with their own title and defaults (Odmiana).

#include "pkgXTarvo_export.h"
#include "uxfrDialog.h"

namespace vyn::widgets {
class DateEdit;
}

class PKGXTARVO_EXPORT TfrOkresDlg : public TxfrDialog
{
    Q_OBJECT

public:
    TfrOkresDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOkresDlg() override;

    // What a period dialog makes its own: its name, its title, whether today is proposed for an
    // absent date and whether a confirm adds DATA_OD-1.
    struct Odmiana
    {
        const char *nazwa;
        const char *tytul;
        bool dzisDomyslnie;
        bool dzienPrzed;
    };

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;

    vyn::widgets::DateEdit *dtOd = nullptr;
    vyn::widgets::DateEdit *dtDo = nullptr;

protected:
    TfrOkresDlg(TMapa *wartosci, TMapa *params, QWidget *owner, const Odmiana &odmiana);

private:
    Odmiana m_odmiana;
};
