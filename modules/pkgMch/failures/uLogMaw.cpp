// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMaw.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {

// Assigns failure types to an object: the user picks several types in a list, and MultiInsert
// links them to the object. Dodaj checks the right, the object's key and the selection in that
// order and leaves at the first that fails.
const QString kObiektMaw = QStringLiteral("FK_MAW_MSZ");

}   // namespace

LogMaw::LogMaw() : TLog(IDX("MI_MAW"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"), QStringLiteral("UPR_MSZ_ZAW_USN")});
}

QString LogMaw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MAW_ID"));
}

int LogMaw::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    // A refusal returns the result of the rights check itself; the later exits return 0.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    // A missing object key reads as 0 and ends the call before the list opens.
    if (AppLog::vynIntValue(wartosci, kObiektMaw, 0) <= 0)
        return 0;
    // The map works both ways: it carries the list's parameters in, and the picked keys are read
    // from its _@PK_LIST afterwards.
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ RODZAJE AWARII · ")},
                   {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                   {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    const int wynik = mch::Wybierz(IDX("MI_AWR"), wybor, owner);
    if (wynik <= 0)
        return 0;
    const int dodane =
        AppLog::MultiInsert(QStringLiteral("MI_MAW"), kObiektMaw, AppLog::vynValue(wartosci, kObiektMaw),
                            QStringLiteral("FK_MAW_AWR"), AppLog::vynValue(&wybor, QStringLiteral("_@PK_LIST")));
    // Success returns the result of the selection, not the number of records added.
    return dodane > 0 ? wynik : 0;
}
