// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMcn.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uFtrPrawa.h"
#include "uFtrSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

// Changes the amount of many price modifiers in one statement. The constructor registers
// AktualizujModyfikator as an operation under the edit command; the method checks the key list
// first, then the right, and only then builds the condition and updates.
LogMcn::LogMcn() : TLog(IDX("MI_MCN"))
{
    UstawPrawa(ftr::PrawaKatalogu());
    UstawOperacje(sloty::mcn::kAktualizujModyfikator, &LogMcn::AktualizujModyfikator, Polecenie::Edytuj);
}

QString LogMcn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MCN_ID"));
}

QString LogMcn::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iAKTUALIZACJA, "Aktualizacja rekordów nie powiodła się!"}});
}

int LogMcn::AktualizujModyfikator(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString lista = AppLog::vynValue(params, QStringLiteral("ID_LIST")).trimmed();
    if (lista.isEmpty() || !Tabela())
        return 0;
    // The list comes from a grid's selection; anything but whole numbers never reaches the statement.
    const QStringList klucze = vyn::views::KluczeCalkowite(lista);
    // A line break is refused separately because it is the separator used below to join the keys
    // for the IN condition.
    if (klucze.isEmpty() || lista.contains(u'\n')) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[LogMcn] ID_LIST nie jest listą liczb całkowitych: ") + lista.left(200));
        return 0;
    }
    // Asked after the list is checked, so an empty or malformed list gives 0 even to a user
    // without the right.
    if (const int prawo = Prawo(Polecenie::Edytuj); prawo < 1)
        return prawo;
    TvynConditions warunki;
    // The keys are joined again from the parsed list, not taken from the raw text: "4,7,9" becomes
    // three lines for one IN condition.
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false));
    const QString where = Tabela()->MakeWhere(&warunki, QString());
    TvynRecord kwota{{QStringLiteral("KWOTA"), AppLog::vynValue(params, QStringLiteral("KWOTA"))}};
    QString pole;
    const int wynik = Tabela()->UpdateWhere(&kwota, pole, where, false, Tabela()->getDbT());
    // Only a negative result counts as a failure; zero is passed on as it is.
    if (wynik < 0)
        return Blad(iAKTUALIZACJA, QString());
    return wynik;
}
