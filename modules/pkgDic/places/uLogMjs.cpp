// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMjs.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicPrawa.h"
#include "uvynTable.h"

// Supplies the keys of new places and checks a place before it is saved. A missing name is refused
// with a message, while a repeated one is put to the user as a question.
LogMjs::LogMjs() : TLog(IDX("MI_MJS"))
{
    UstawPrawa(dic::kPrawoMiejscowosci);
}

QString LogMjs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MJS_ID"));
}

QString LogMjs::ListaBledow(int kod, const QString &)
{
    return kod == iBRAK_NAZWY ? QStringLiteral("Proszę wybrać miejscowość!") : QString();
}

int LogMjs::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const QString kod = QStringLiteral("KOD");
    const QString nazwa = AppLog::vynValue(wartosci, kod);
    if (nazwa.isEmpty())
        return Blad(iBRAK_NAZWY, QString(), vynKmn::kmnInformacja);
    TvynTable *tabela = Tabela();
    // The place's own key goes along, so that saving it under its unchanged name is no duplicate.
    // Without a table the check is skipped.
    if (!tabela || tabela->ValueIsUnique(kod, nazwa, pk, QString()))
        return 1;
    // The field is named before the question is asked, so the caller has it when the user declines
    // and the result is 0.
    pole = kod;
    return AppIF->Kom(QStringLiteral("Wprowadzona miejscowość jest już zarejestrowana w systemie, czy kontynuować?"),
                      vynKmn::kmnZapytanie)
            == vynKmn::odpTak
        ? 1
        : 0;
}
