// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLgw.h"

#include "Convert.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCfgSloty.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <QDate>

namespace {

// Opens and closes the login record of the running program and questions dates that look wrong.
// CzyMoznaLogowac stores the new record's key in the session as LGW_ID, and Wyloguj takes it from
// there, so the login has to come first. SprawdzDaty changes nothing and returns 1 to go on or 0
// when the user declines a question. The three share the signature of an operation slot but use
// none of its parameters.
constexpr int kZalogowany = -833;
constexpr int kBladWylogowania = -902;
// Days between the last login and today from which the date is questioned.
constexpr int kProgDni = 5;

// The first ten characters are tried as an ISO date, which cuts off a time that follows; other
// text is then read by StrToDateDef. Text neither can read becomes the local current date, so the
// result is a valid date in every case.
QDate data(const QString &tekst)
{
    QDate d = QDate::fromString(tekst.left(10), Qt::ISODate);
    if (!d.isValid())
        d = vyn::rtl::StrToDateDef(tekst, QDate());
    return d.isValid() ? d : QDate::currentDate();
}

QString tekstDaty(const QDate &d)
{
    return vyn::rtl::DateToStr(d);
}

// True when the user answers "Tak" to the warning.
bool potwierdz(const QString &pytanie)
{
    // An answer other than "Tak" counts as a refusal.
    return AppIF->Kom(pytanie, vynKmn::kmnOstrzezenie) == vynKmn::odpTak;
}

}   // namespace

// AppIF must be set before the object is made, since the register's number is read through it in
// the initialiser.
LogLgw::LogLgw() : TLog(AppIF->IConst(QStringLiteral("MI_LGW")))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
    UstawOperacje(sloty::lgw::kCzyMoznaLogowac, &LogLgw::CzyMoznaLogowac, BezPrawa);
    UstawOperacje(sloty::lgw::kWyloguj, &LogLgw::Wyloguj, BezPrawa);
    UstawOperacje(sloty::lgw::kSprawdzDaty, &LogLgw::SprawdzDaty, TylkoOdczyt);
}

QString LogLgw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LGW_ID"));
}

// `szczegoly` is used only for kZalogowany, where it carries the user's KOD. A code not listed
// gives an empty text.
QString LogLgw::ListaBledow(int kod, const QString &szczegoly)
{
    switch (kod) {
    case kZalogowany: return QStringLiteral("Użytkownik ") + szczegoly + QStringLiteral(" jest aktualnie zalogowany! ");
    case kBladWylogowania: return QStringLiteral("Błąd przy wylogowaniu!");
    default: return QString();
    }
}

int LogLgw::CzyMoznaLogowac(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TAppMapa we{{QStringLiteral("PI_UZT_ID"), AppData->Val(mapy::kSesja, QStringLiteral("UZT_ID"))},
                {QStringLiteral("PI_KMP_ID"), AppData->Val(mapy::kSesja, QStringLiteral("KMP_ID"))}};
    TAppMapa wy;
    const int wynik = AppLog::SPExecute(AppIF->IConst(QStringLiteral("SPI_P_LGW_LOGUJ")), &we, &wy, AppDM->DbT);
    // A result of 0 or less counts as a refusal, and the session is left without a new LGW_ID.
    if (wynik <= 0)
        return Blad(kZalogowany, AppData->Val(mapy::kUzytkownik, QStringLiteral("KOD")), vynKmn::kmnInformacja);
    bool liczba = false;
    // PO_INFO brings the login record's key as text; text that is not a number is treated as 0,
    // and only a positive key is stored.
    int id = AppLog::vynValue(&wy, QStringLiteral("PO_INFO")).trimmed().toInt(&liczba);
    if (!liczba)
        id = 0;
    if (id > 0) {
        AppData->Sesja()[QStringLiteral("LGW_ID")] = QString::number(id);
        AppData->Wartosci()[QStringLiteral("ID")] = QString::number(id);
    }
    return id;
}

int LogLgw::Wyloguj(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TvynTable *tabela = Tabela();
    // With no LGW_ID in the session the conversion gives 0, and the key is "0".
    const QString klucz = QString::number(AppData->Val(mapy::kSesja, QStringLiteral("LGW_ID")).trimmed().toInt());
    // Starting from -1 makes a missing table end in the same error as an update that changed no
    // row.
    int wynik = -1;
    if (tabela) {
        QString teraz;
        tabela->SelectFieldPk(teraz, QStringLiteral("CURRENT_TIMESTAMP"), klucz, AppDM->DbT);
        TAppMapa zmiany{{QStringLiteral("WYLOGOWANO"), teraz.isEmpty() ? QStringLiteral("_@NULL") : teraz}};
        QString pole;
        wynik = tabela->UpdatePk(&zmiany, pole, klucz, false, false);
    }
    if (wynik < 1)
        return Blad(kBladWylogowania, QString(), vynKmn::kmnInformacja);
    // Reached only when the update has changed a row, so AppDM is not told of a logout that
    // failed.
    AppDM->Wylogowano(klucz);
    return wynik;
}

int LogLgw::SprawdzDaty(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TvynTable *tabela = Tabela();
    if (!tabela)
        return 1;
    TAppMapa rekord;
    // MAX over an empty table is NULL, which COALESCE replaces with the server's current time, so
    // a successful query still yields a usable date. A failed read returns 1: the check does not
    // stop the program because of its own failure.
    if (tabela->SelectRecordWhereFields(&rekord,
                                        QStringLiteral("CAST( COALESCE( MAX( ZALOGOWANO ), CURRENT_TIMESTAMP ) AS "
                                                       "DATE ) AS ZALOGOWANO, CURRENT_DATE"),
                                        QString(), true)
        <= 0)
        return 1;
    const QDate ostatnie = data(AppLog::vynValue(&rekord, QStringLiteral("ZALOGOWANO")));
    const QDate serwer = data(AppLog::vynValue(&rekord, QStringLiteral("CURRENT_DATE")));
    const QDate lokalnie = QDate::currentDate();

    // Compared before the record count, because the two clocks can differ even when nobody has
    // logged in yet.
    if (serwer != lokalnie
        && !potwierdz(QStringLiteral("UWAGA! Data systemowa na serwerze jest różna od daty systemowej na komputerze "
                                     "lokalnym! Czy kontynuować?")))
        return 0;
    // Tells a real last login from the date COALESCE put in its place; with no records there is
    // nothing more to compare.
    if (tabela->RecordCount(QString()) <= 0)
        return 1;
    // daysTo is positive when the clock is past the last login: a login on Monday and a clock on
    // Thursday give 3, a clock one day behind the login gives -1.
    const qint64 dSerwer = ostatnie.daysTo(serwer);
    const qint64 dLokalnie = ostatnie.daysTo(lokalnie);
    // At most one of the two "earlier than the last login" questions is asked, the local clock's
    // first. A "Tak" goes on to the checks below.
    if (dLokalnie < 0) {
        if (!potwierdz(
                QStringLiteral("Data systemowa ") + tekstDaty(lokalnie)
                + QStringLiteral(" jest mniejsza od daty ostatniego logowania. Czy data systemowa jest poprawna?")))
            return 0;
    } else if (dSerwer < 0) {
        if (!potwierdz(QStringLiteral("Data systemowa ") + tekstDaty(serwer)
                       + QStringLiteral(" na serwerze jest mniejsza od daty ostatniego logowania. Czy data systemowa "
                                        "na serwerze jest poprawna?")))
            return 0;
    }
    // A gap of 4 days passes, 5 asks. This answer is final, so the server's gap is not asked about
    // as well.
    if (dLokalnie >= kProgDni)
        return potwierdz(QStringLiteral("Data systemowa ") + tekstDaty(lokalnie)
                         + QStringLiteral(" jest starsza od daty ostatniego logowania o ") + QString::number(dLokalnie)
                         + QStringLiteral(" dni. Czy data jest poprawna?"))
            ? 1
            : 0;
    // Reached only when the local gap is under 5 days, so the clocks differ here: for example a
    // local gap of 2 and a server gap of 9.
    if (dSerwer >= kProgDni)
        return potwierdz(QStringLiteral("Data systemowa na serwerze jest starsza od daty ostatniego logowania o ")
                         + QString::number(dSerwer)
                         + QStringLiteral(" dni. Czy data systemowa na serwerze jest poprawna?"))
            ? 1
            : 0;
    return 1;
}
