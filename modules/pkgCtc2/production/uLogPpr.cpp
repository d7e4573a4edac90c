// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPpr.h"

#include "CommaText.h"
#include "Identifiers.h"
#include "SqlLiteral.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QVariant>

namespace {

// Offers the assignment of employees to orders and order items as a function that can be called by
// name. A call passes the right check, has its three text lists reduced to valid keys, and then
// runs one database procedure for each pair. The object that registered the function also removes
// it, so registration lasts as long as that object.
const QString kFunkcja = QStringLiteral("Ppr_Przydziel");
const QString kPracownik = QStringLiteral("PI_PRC_ID");

// A missing parameter set or a missing name gives an empty text.
QString listaKluczy(TvynParametry *params, const char *nazwa)
{
    const QString klucz = QLatin1String(nazwa);
    return params && params->Exs(klucz) ? params->Val(klucz).toString() : QString();
}

// The item as the log shows it: control characters (a forged line break) as "?".
QString doLogu(QString pozycja)
{
    for (QChar &c : pozycja)
        if (c.unicode() < u' ')
            c = u'?';
    return pozycja;
}

}   // namespace

LogPpr::LogPpr() : TLog(IDX("MI_PPR"))
{
    // The board's assignment lists delete through this object under the production right.
    UstawPrawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
    // The registered function holds this object's pointer, so it must not outlive the object.
    if (IF && !IF->Funkcje.Exs(kFunkcja))
        m_funkcja = IF->Funkcje.Ins(kFunkcja, [this](TvynParametry *p) { return Ppr_Przydziel(p); });
}

LogPpr::~LogPpr()
{
    // An object that found the name already taken leaves the other registration alone.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kFunkcja);
}

QString LogPpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PPR_ID"));
}

QStringList LogPpr::Klucze(const QString &tekst, const QString &nazwa)
{
    QStringList klucze;
    for (const QString &pozycja : vyn::rtl::commaTextItems(tekst)) {
        bool ok = false;
        // The text check comes before the conversion, and a number too large for int leaves ok
        // false. From "4,0,abc,4" the result is 4 and 4: zero and the word are left out, while
        // duplicates stay.
        const int klucz = vyn::rtl::isSqlInteger(pozycja) ? pozycja.toInt(&ok) : 0;
        if (ok && klucz > 0) {
            klucze << QString::number(klucz);
        } else if (IF && IF->Log) {
            IF->Log->Warning(kFunkcja + QStringLiteral(": ") + nazwa + QStringLiteral(" item '") + doLogu(pozycja)
                             + QStringLiteral("' is no key, left out"));
        }
    }
    return klucze;
}

QVariant LogPpr::Ppr_Przydziel(TvynParametry *params)
{
    // An assignment is a record of this object: added under its right, as its lists delete under it.
    if (Prawo(Polecenie::Dodaj) <= 0)
        return QVariant(false);
    const QStringList pracownicy = Klucze(listaKluczy(params, "PRC_ID_LIST"), QStringLiteral("PRC_ID_LIST"));
    const QStringList zlecenia = Klucze(listaKluczy(params, "ZPR_ID_LIST"), QStringLiteral("ZPR_ID_LIST"));
    const QStringList pozycje = Klucze(listaKluczy(params, "ZPRPZ_ID_LIST"), QStringLiteral("ZPRPZ_ID_LIST"));
    // Starts at 0, so the answer is false when no employee is left or both other lists are empty.
    int ostatni = 0;
    // For employees 1 and 2, order 5 and item 8 the calls run 1-5, 1-8, 2-5, 2-8. A call that
    // assigns nothing does not stop the ones after it.
    for (const QString &pracownik : pracownicy) {
        for (const QString &zlecenie : zlecenia)
            ostatni = PrzydzielZpr(pracownik, zlecenie);
        for (const QString &pozycja : pozycje)
            ostatni = PrzydzielZprPz(pracownik, pozycja);
    }
    return QVariant(ostatni > 0);
}

int LogPpr::PrzydzielZpr(const QString &pracownik, const QString &zlecenie)
{
    return AppLog::Procedura(IDX("SPI_P_PPR_PRZYDZIEL_ZPR"),
                             {{QStringLiteral("PI_ZPR_ID"), zlecenie}, {kPracownik, pracownik}});
}

int LogPpr::PrzydzielZprPz(const QString &pracownik, const QString &pozycja)
{
    return AppLog::Procedura(IDX("SPI_P_PPR_PRZYDZIEL"),
                             {{QStringLiteral("PI_ZPRPZ_ID"), pozycja},
                              {kPracownik, pracownik},
                              {QStringLiteral("PI_KMP_ID"), QStringLiteral("0")},
                              {QStringLiteral("PI_GPD_ID"), QStringLiteral("0")}});
}
