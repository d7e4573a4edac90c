/*
 * Turns a pair of Firebird error codes into a text for the user. The action reads both codes and a
 * quiet flag from the parameter map, looks the pair up in a fixed table and falls back to a text
 * with the bare numbers. The text then goes to three places: a message window run through the
 * registry, unless the quiet flag is set, the caller's map under _KOMUNIKAT, and the log. A value
 * that is no integer ends the action before any of this, with only an error line in the log.
 */
#include "uvynKodyBledowFirebird.h"

#include "uvynInterface.h"
#include "uvynSystemLog.h"


namespace {

struct KodBledu
{
    int sqlCode;
    int serverCode;
    const char *komunikat;
};

// Tested in order; a pair matches only when both codes do.
const KodBledu kKodyBledow[] = {
    {-901, 335544345,
     "Nie można dokończyć operacji. Proszę zrestartować serwer Firebird i wykonać operację ponownie."},
    {-530, 335544466, "Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach."},
    {-530, 335544838, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
    {-530, 335544839, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
};

// The integer under the key ("0" when absent); false when the text is no integer.
bool kod(TvynParametry *p, const QString &klucz, int &wynik)
{
    const QString tekst = vyn::rtl::VarToStr(p->Val(klucz, QStringLiteral("0")));
    return vyn::rtl::TryStrToInt(tekst, wynik);
}

} // namespace

// The pair -530/335544466 gives the second row, while -530/335544345 matches no row, though both
// numbers occur in the table, and becomes "Błąd numer -530/335544345".
QString TvynKodyBledowFirebird::komunikatBledu(int sqlCode, int serverCode)
{
    for (const KodBledu &k : kKodyBledow) {
        if (k.sqlCode == sqlCode && k.serverCode == serverCode)
            return QString::fromUtf8(k.komunikat);
    }
    return domyslnyBlad(sqlCode, serverCode);
}

QString TvynKodyBledowFirebird::domyslnyBlad(int sqlCode, int serverCode)
{
    return QStringLiteral("Błąd numer ") + QString::number(sqlCode) + u'/' + QString::number(serverCode);
}

TvynKodyBledowFirebird_Action::TvynKodyBledowFirebird_Action()
    : TvynAction(QStringLiteral("TvynKodyBledowFirebird_Action"))
{
}

QVariant TvynKodyBledowFirebird_Action::Action(TvynParametry *p)
{
    int sqlCode = 0;
    int serverCode = 0;
    int trybCichy = 0;
    // A missing key reads as 0, so a caller that leaves out TRYB_CICHY gets the window. Reading
    // stops at the first bad value; the result is then 0 and _KOMUNIKAT is not set.
    if (!kod(p, QStringLiteral("SQL_CODE"), sqlCode) || !kod(p, QStringLiteral("SERVER_CODE"), serverCode)
        || !kod(p, QStringLiteral("TRYB_CICHY"), trybCichy)) {
        if (IF)
            IF->Log->Error(QStringLiteral("Niepoprawny kod błędu. Pochodzenie komunikatu: "
                                          "TvynKodyBledowFirebird_Action::Action"));
        return 0;
    }
    const QString komunikat = TvynKodyBledowFirebird::komunikatBledu(sqlCode, serverCode);
    if (trybCichy == 0 && IF) {
        // A map of its own keeps KOMUNIKAT and TYP_KOM out of the caller's parameters. INFO makes
        // TvynAplikacjaKomunikat show an information, not an error.
        TvynParametry pokaz(QStringLiteral("KOMUNIKAT"), komunikat);
        pokaz.Ins(QStringLiteral("TYP_KOM"), QStringLiteral("INFO"));
        IF->Exe(QStringLiteral("APLIKACJA_KOMUNIKAT"), &pokaz);
    }
    p->Ins(QStringLiteral("_KOMUNIKAT"), komunikat);
    if (IF)
        IF->Log->Error(QStringLiteral("Błąd połączenia: ") + komunikat
                       + QStringLiteral(" Pochodzenie komunikatu: TvynKodyBledowFirebird_Action::Action"));
    return 1;
}
