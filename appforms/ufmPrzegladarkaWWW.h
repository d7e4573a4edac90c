// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrzegladarkaWWW: the help and service pages of MI_PRZEGLADARKA_POMOC and
// MI_PRZEGLADARKA_SERWIS. A local file ("FILE", the help) is shown in the frame; a web address
// ("ADRES_WWW", an http or https one only) is handed to the system browser when the frame opens,
// while the frame shows it as a link. Back, forward and reload act on the frame's own pages.

#include "pkgXTarvo_export.h"
#include "uvynFrame.h"

#include <map>

class QTextBrowser;
class QToolButton;

class PKGXTARVO_EXPORT TfmPrzegladarkaWWW : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    // The list-frame creator's form; the parameters are kept.
    TfmPrzegladarkaWWW(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrzegladarkaWWW(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrzegladarkaWWW() override;

    // The creators' second step: Init.
    void Inicjalizuj() override;
    void Init();
    void CreateWebBrowser();
    // Shows the page of the parameters anew; the argument is not used.
    void Refresh(int) override;

    // Hands an http or https address to the system browser (the shell-open function); false, and
    // nothing started, for any other text.
    static bool OtworzAdresWww(const QString &adres);
    static bool AdresWww(const QString &adres);

    void sbBackClick();
    void sbForwardClick();
    void sbRefreshClick();

    QWidget *paMain = nullptr;
    QWidget *paTop = nullptr;
    QWidget *paWeb = nullptr;
    QToolButton *sbBack = nullptr;
    QToolButton *sbForward = nullptr;
    QToolButton *sbRefresh = nullptr;
    QTextBrowser *WebBrowser = nullptr;

private:
    void zbuduj();
    bool m_adresOtwarty = false;   // the system browser is asked once; later refreshes show the link
};
