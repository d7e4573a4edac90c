// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrzegladarkaWWW.h"

#include "ImageList.h"
#include "Shell.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uOkienProduktu.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shows a local page in a text browser inside the frame, or hands a web address to the system
// browser and leaves a link to it in the frame. The constructors build the panels and the toolbar;
// the browser widget itself appears only in Init, which then calls Refresh to pick the page from
// the parameters FILE and ADRES_WWW. Clicked web links come back through the anchor handler, and
// both ways out of the frame pass the test in AdresWww. The toolbar buttons exist before Init, so
// their handlers check WebBrowser first.
void komunikat(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

}   // namespace

TfmPrzegladarkaWWW::TfmPrzegladarkaWWW(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, vyn::okna::parametry(params), owner)
{
    zbuduj();
}

TfmPrzegladarkaWWW::TfmPrzegladarkaWWW(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrzegladarkaWWW::~TfmPrzegladarkaWWW() = default;

void TfmPrzegladarkaWWW::zbuduj()
{
    setObjectName(QStringLiteral("fmPrzegladarkaWWW"));
    resize(626, 477);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    paMain = new QWidget(this);
    paMain->setObjectName(QStringLiteral("paMain"));
    uklad->addWidget(paMain);
    auto *ukladGlowny = new QVBoxLayout(paMain);
    ukladGlowny->setContentsMargins(0, 0, 0, 0);
    ukladGlowny->setSpacing(0);
    paTop = new QWidget(paMain);
    paTop->setObjectName(QStringLiteral("paTop"));
    paTop->setFixedHeight(48);
    auto *pasek = new QHBoxLayout(paTop);
    pasek->setContentsMargins(0, 1, 0, 1);
    const auto przycisk = [this](const char *nazwa, const char *tytul, const char *podpowiedz, int szerokosc) {
        auto *b = new QToolButton(paTop);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(QString::fromUtf8(tytul));
        b->setToolTip(QString::fromUtf8(podpowiedz));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedHeight(46);
        b->setMinimumWidth(szerokosc);   // wider where its caption needs it
        return b;
    };
    sbBack = przycisk("sbBack", "Wstecz", "Przejdź do poprzedniej strony", 60);
    sbForward = przycisk("sbForward", "Dalej", "Przejdź do następnej strony", 54);
    sbRefresh = przycisk("sbRefresh", "Odśwież", "Odśwież", 44);
    if (const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("il1")))
        sbRefresh->setIcon(obrazki->icon(52));
    pasek->addWidget(sbBack);
    pasek->addWidget(sbForward);
    pasek->addStretch(1);
    pasek->addWidget(sbRefresh);
    ukladGlowny->addWidget(paTop);
    paWeb = new QWidget(paMain);
    paWeb->setObjectName(QStringLiteral("paWeb"));
    auto *ukladWeb = new QVBoxLayout(paWeb);
    ukladWeb->setContentsMargins(0, 0, 0, 0);
    ukladGlowny->addWidget(paWeb, 1);
    connect(sbBack, &QToolButton::clicked, this, [this] { sbBackClick(); });
    connect(sbForward, &QToolButton::clicked, this, [this] { sbForwardClick(); });
    connect(sbRefresh, &QToolButton::clicked, this, [this] { sbRefreshClick(); });
}

void TfmPrzegladarkaWWW::Inicjalizuj()
{
    Init();
}

void TfmPrzegladarkaWWW::Init()
{
    CreateWebBrowser();
    if (WebBrowser)
        Refresh(0);
}

void TfmPrzegladarkaWWW::CreateWebBrowser()
{
    // A second Init keeps the existing browser together with its history and its one signal
    // connection.
    if (WebBrowser)
        return;
    WebBrowser = new QTextBrowser(paWeb);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    // Local pages open here, web pages in the system browser.
    WebBrowser->setOpenLinks(false);
    connect(WebBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isLocalFile() || url.isRelative())
            WebBrowser->setSource(WebBrowser->source().resolved(url));
        else
            OtworzAdresWww(url.toString());
    });
    paWeb->layout()->addWidget(WebBrowser);
}

// FILE has priority: when it is set, ADRES_WWW is not looked at, even if the file is missing. The
// method uses WebBrowser unchecked, so CreateWebBrowser has to come first, as Init arranges.
void TfmPrzegladarkaWWW::Refresh(int)
{
    const QString plik = GetParam(QStringLiteral("FILE"));
    if (!plik.isEmpty()) {
        if (QFileInfo(plik).isFile())
            WebBrowser->setSource(QUrl::fromLocalFile(plik));
        else
            komunikat(QStringLiteral("Brak pliku pomocy 'pomoc.html'."));
        return;
    }
    const QString adres = GetParam(QStringLiteral("ADRES_WWW"));
    if (!AdresWww(adres)) {
        komunikat(QStringLiteral("Brak URL."));
        return;
    }
    // Escaping keeps quotes and angle brackets in the address from ending the attribute or adding
    // markup; one arg call fills both %1 places.
    WebBrowser->setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(adres.toHtmlEscaped()));
    // The flag takes the result of the call, so a failed hand-over is tried again at the next
    // refresh.
    if (!m_adresOtwarty)
        m_adresOtwarty = OtworzAdresWww(adres);
}

// Only web addresses go to the system browser: anything else could start a program.
bool TfmPrzegladarkaWWW::AdresWww(const QString &adres)
{
    // Strict mode rejects malformed text instead of repairing it. An address typed without its
    // scheme fails the scheme test, and one without a host fails the last test.
    const QUrl url(adres, QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    return url.isValid() && (schemat == u"http" || schemat == u"https") && !url.host().isEmpty();
}

bool TfmPrzegladarkaWWW::OtworzAdresWww(const QString &adres)
{
    if (!AdresWww(adres))
        return false;
    vyn::rtl::ShellRequest prosba;
    prosba.target = adres;
    return vyn::rtl::shellExecute(prosba);
}

void TfmPrzegladarkaWWW::sbBackClick()
{
    if (WebBrowser)
        WebBrowser->backward();
}

void TfmPrzegladarkaWWW::sbForwardClick()
{
    if (WebBrowser)
        WebBrowser->forward();
}

// Asks the browser widget to reload its current source; unlike Refresh, it does not read the
// parameters again.
void TfmPrzegladarkaWWW::sbRefreshClick()
{
    if (WebBrowser)
        WebBrowser->reload();
}
