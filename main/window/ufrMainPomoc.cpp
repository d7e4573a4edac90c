// SPDX-License-Identifier: GPL-3.0-or-later
// TfrMain: the help page. The template's three placeholder lines get the help site's login, its
// password (stored enciphered under SMTP_PASS_KEY) and the page address, each escaped for a JavaScript string; the filled page holds the
// password, so it is written readable by its owner only into the private temporary folder.
#include "ufrMain.h"

#include "Convert.h"
#include "uAppBrakFunkcji.h"
#include "uAppConst.h"
#include "uAppLog.h"
#include "MessageBox.h"
#include "Shell.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

struct Zastepstwo
{
    const char *linia;
    const char *znacznik;
};

const Zastepstwo kLogin{"var sUserName = 'LOGIN_HELP_TARVO';", "LOGIN_HELP_TARVO"};
const Zastepstwo kHaslo{"var sPassword = 'HASLO_HELP_TARVO';", "HASLO_HELP_TARVO"};
const Zastepstwo kAdres{"var sDomain = 'URL_HELP_TARVO';", "URL_HELP_TARVO"};

// The text as the content of a single- or double-quoted JavaScript string inside an HTML script:
// quotes, backslashes, line ends and the characters of markup are written as escapes.
QString tekstJs(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'\'' || u == u'"' || u == u'<' || u == u'>' || u == u'&' || u < 0x20 || u == 0x2028
            || u == 0x2029)
            wynik += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            wynik += c;
    }
    return wynik;
}

// The configuration row 1 (HOL_WWW, HOL_LOGIN, HOL_HASLO); empty when there is none.
TvynRecord konfiguracja()
{
    TvynRecordSet wiersze;
    if (TvynTable *knf = AppIF ? AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_KNF"))) : nullptr) {
        const TvynRecord warunek{{QStringLiteral("ID"), QStringLiteral("1")}};
        knf->SelectRecordSet(&wiersze, knf->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    }
    return wiersze.empty() ? TvynRecord() : wiersze.front();
}

// The page address: a page name (URL-encoded), the maintenance manual's start page of "ZUNO", else
// the login page.
QString adresStrony(const QString &baza, const QString &strona)
{
    if (!strona.isEmpty() && strona != u"0")
        return baza + QStringLiteral("/doku.php?id=") + QString::fromLatin1(QUrl::toPercentEncoding(strona, ":"));
    if (vyn::rtl::VarToStr(IF->Knf(QStringLiteral("PROGRAM_NAME"))) == u"ZUNO")
        return baza + QStringLiteral("/doku.php?id=podrecznik:utrzymanie_ruchu:start");
    return baza + QStringLiteral("/doku.php?do=login");
}

void zastap(QStringList &linie, const Zastepstwo &z, const QString &wartosc)
{
    const QString linia = QString::fromLatin1(z.linia);
    for (QString &l : linie)
        if (l == linia || l == linia + u'\r')
            l.replace(QString::fromLatin1(z.znacznik), tekstJs(wartosc));
}

bool zapisz(const QString &plik, const QByteArray &tresc)
{
    QFile::remove(plik);
    QFile f(plik);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && f.write(tresc) == tresc.size() && f.flush();
}

}   // namespace

QString &tarvo::SzablonPomocy()
{
    static QString plik = QCoreApplication::applicationDirPath() + QStringLiteral("/pomoc.html");
    return plik;
}

QVariant TfrMain::PokazPomoc(TvynParametry *parametry)
{
    const TvynRecord knf = konfiguracja();
    QFile szablon(tarvo::SzablonPomocy());
    if (!szablon.open(QIODevice::ReadOnly)) {
        IF->Log->Error(QStringLiteral("[TfrMain] Nie można odczytać szablonu pomocy ") + szablon.fileName()
                       + QStringLiteral(": ") + szablon.errorString());
        vyn::rtl::showMessage(QStringLiteral("Nie można otworzyć pliku \"") + szablon.fileName()
                              + QStringLiteral("\". ") + szablon.errorString());
        return QVariant();
    }
    QStringList linie = QString::fromUtf8(szablon.readAll()).split(u'\n');
    const QString strona = parametry ? vyn::rtl::VarToStr(parametry->Val(QStringLiteral("LINK"))) : QString();
    zastap(linie, kLogin, AppLog::vynValue(&knf, QStringLiteral("HOL_LOGIN")));
    // Stored enciphered, as the configuration editor writes it.
    zastap(linie, kHaslo,
           AppLog::DecodePass(AppLog::vynValue(&knf, QStringLiteral("HOL_HASLO")),
                              AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString()));
    zastap(linie, kAdres, adresStrony(AppLog::vynValue(&knf, QStringLiteral("HOL_WWW")), strona));
    const QString folder = tarvo::FolderTymczasowy();
    if (folder.isEmpty())
        return QVariant();
    const QString plik = QDir(folder).filePath(QStringLiteral("pomoc.html"));
    // Without a program to show the page (no desktop launcher) the user is told, not left waiting.
    if (zapisz(plik, linie.join(u'\n').toUtf8()) && !vyn::rtl::openDocument(plik))
        FunkcjaNiedostepna(QStringLiteral("[TfrMain] program wyświetlający stronę pomocy ") + plik);
    return QVariant();
}
