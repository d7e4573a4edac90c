// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynRefreshAkcje.h"

#include "uRejestracja.h"
#include "ufrMain.h"

#include <QVariant>

namespace {

// Runs one parameterless refresh method of the main window on behalf of both actions, which pass
// it as a member pointer, and does nothing while frMain is null. An exception of any type stops
// here and goes to ZapiszWyjatek with the caller's name, so the result is an empty QVariant either
// way.
QVariant odswiez(void (TfrMain::*odswiezenie)(), const char *gdzie)
{
    try {
        if (frMain)
            (frMain->*odswiezenie)();
    } catch (...) {
        tarvo::ZapiszWyjatek(QString::fromLatin1(gdzie));
    }
    return QVariant();
}

}   // namespace

TvynRefreshPrzypomnienia::TvynRefreshPrzypomnienia() : TvynAction(QStringLiteral("REFRESH_PRZYPOMNIENIA"))
{}

TvynRefreshPrzypomnienia::~TvynRefreshPrzypomnienia() = default;

QVariant TvynRefreshPrzypomnienia::Action(TvynParametry *)
{
    return odswiez(&TfrMain::OdswiezPrzypomnienia, "TvynRefreshPrzypomnienia");
}

TvynRefreshAwarie::TvynRefreshAwarie() : TvynAction(QStringLiteral("REFRESH_AWARIE"))
{}

TvynRefreshAwarie::~TvynRefreshAwarie() = default;

QVariant TvynRefreshAwarie::Action(TvynParametry *)
{
    return odswiez(&TfrMain::OdswiezAwarie, "TvynRefreshAwarie");
}
