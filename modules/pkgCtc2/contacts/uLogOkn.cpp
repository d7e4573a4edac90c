// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOkn.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

namespace {

const QString kEmail = QStringLiteral("EMAIL_DOMYSLNY");
constexpr int iBRAK_KONTRAHENTA = -201;
constexpr int iEMAIL_ODRZUCONY = -203;

struct TPytanieOEmail
{
    const char *identyfikator, *kolumna, *pytanie;
    bool wlasnyKlucz;   // the own row (the key being saved) does not count
};

constexpr TPytanieOEmail kPytania[] = {
    {"MI_OKN", "EMAIL_DOMYSLNY", "Wprowadzony e-mail już występuje w bazie osób kontaktowych. Czy kontynuować?", true},
    {"MI_UZT", "EMAIL",
     "Wprowadzony e-mail występuje już w ewidencji użytkowników. Zduplikowany adres e-mail uniemożliwi logowanie "
     "do systemu LUMEN. Czy kontynuować?",
     false},
    {"MI_PRC", "EMAIL", "Wprowadzony e-mail występuje już w ewidencji pracowników. Czy kontynuować?", false},
};

}   // namespace

LogOkn::LogOkn() : TLog(IDX("MI_OKN"))
{
    // A contact person is part of its contractor: whoever edits contractors keeps their persons.
    UstawPrawa(
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_USW")});
}

QString LogOkn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OKN_ID"));
}

QString LogOkn::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iBRAK_KONTRAHENTA, "Proszę wybrać kontrahenta."}});
}

int LogOkn::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_KNT")).trimmed().toInt() == 0)
        return Blad(iBRAK_KONTRAHENTA, QString(), vynKmn::kmnInformacja);
    const QString email = AppLog::vynValue(wartosci, kEmail);
    if (email.isEmpty())
        return 1;
    pole = kEmail;
    for (const TPytanieOEmail &p : kPytania) {
        const QString klucz = p.wlasnyKlucz && !pk.isEmpty() ? pk : QStringLiteral("0");
        if (vyn::views::WartoscZajeta(p.identyfikator, QLatin1String(p.kolumna), email, klucz)
            && AppIF->Kom(QString::fromUtf8(p.pytanie), vynKmn::kmnOstrzezenie) != vynKmn::odpTak)
            return iEMAIL_ODRZUCONY;
    }
    return 1;
}
