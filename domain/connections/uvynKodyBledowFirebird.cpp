// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynKodyBledowFirebird.h"

#include "FbError.h"
#include "uAppDM.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"


namespace {

using vyn::fb::FbErrorKind;

struct KodBledu
{
    FbErrorKind rodzaj;
    const char *komunikat;
};

// Searched by kind, one text for each. A kind without an entry here gets the numbered text of
// domyslnyBlad.
const KodBledu kKodyBledow[] = {
    {FbErrorKind::LockConflict,
     "Nie można dokończyć operacji. Proszę zrestartować serwer Firebird i wykonać operację ponownie."},
    {FbErrorKind::ForeignKeyOnDelete, "Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach."},
    {FbErrorKind::ForeignKeyOnWrite, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
};

// The integer under the key ("0" when absent); false when the text is no integer.
bool kod(TvynParametry *p, const QString &klucz, int &wynik)
{
    // An absent key therefore counts as a valid 0, and only a text that is present but no integer
    // fails.
    const QString tekst = vyn::rtl::VarToStr(p->Val(klucz, QStringLiteral("0")));
    return vyn::rtl::TryStrToInt(tekst, wynik);
}

}   // namespace

QString TvynKodyBledowFirebird::komunikatBledu(int sqlCode, int serverCode)
{
    const FbErrorKind rodzaj = vyn::fb::FbError::classify(sqlCode, {serverCode});
    // Handled before the table, because this text is built by the data module from both codes and
    // is not a fixed sentence.
    if (rodzaj == FbErrorKind::ConnectionLost)
        return TAppDM::TekstUtraconegoPolaczenia(sqlCode, serverCode);
    for (const KodBledu &k : kKodyBledow) {
        if (k.rodzaj == rodzaj)
            return QString::fromUtf8(k.komunikat);
    }
    return domyslnyBlad(sqlCode, serverCode);
}

QString TvynKodyBledowFirebird::domyslnyBlad(int sqlCode, int serverCode)
{
    // For example, the codes -1 and 25 give "Błąd numer -1/25".
    return QStringLiteral("Błąd numer ") + QString::number(sqlCode) + u'/' + QString::number(serverCode);
}

TvynKodyBledowFirebird_Action::TvynKodyBledowFirebird_Action()
    : TvynAction(QStringLiteral("TvynKodyBledowFirebird_Action"))
{}

QVariant TvynKodyBledowFirebird_Action::Action(TvynParametry *p)
{
    int sqlCode = 0;
    int serverCode = 0;
    int trybCichy = 0;
    // The first unreadable code ends the checks. Nothing is shown then, the map gets no
    // "_KOMUNIKAT", and the result is 0.
    if (!kod(p, QStringLiteral("SQL_CODE"), sqlCode) || !kod(p, QStringLiteral("SERVER_CODE"), serverCode)
        || !kod(p, QStringLiteral("TRYB_CICHY"), trybCichy)) {
        if (IF)
            IF->Log->Error(QStringLiteral("Niepoprawny kod błędu. Pochodzenie komunikatu: "
                                          "TvynKodyBledowFirebird_Action::Action"));
        return 0;
    }
    const QString komunikat = TvynKodyBledowFirebird::komunikatBledu(sqlCode, serverCode);
    // The quiet mode leaves out only the message on the screen. Any value other than 0 turns it
    // on, and the map and the log are served in both modes.
    if (trybCichy == 0 && IF) {
        TvynParametry pokaz(QStringLiteral("KOMUNIKAT"), komunikat);
        pokaz.Ins(QStringLiteral("TYP_KOM"), QStringLiteral("INFO"));
        IF->Exe(QStringLiteral("APLIKACJA_KOMUNIKAT"), &pokaz);
    }
    // Hands the text back to the caller, which in quiet mode can present it in its own way.
    p->Ins(QStringLiteral("_KOMUNIKAT"), komunikat);
    if (IF)
        IF->Log->Error(QStringLiteral("Błąd połączenia: ") + komunikat
                       + QStringLiteral(" Pochodzenie komunikatu: TvynKodyBledowFirebird_Action::Action"));
    return 1;
}
