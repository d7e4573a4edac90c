// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppWersja.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uvynDbTech.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uvynVersion.h"

namespace {

// A column that is absent and one that is present but empty both come back as an empty string, so
// SprawdzWersje needs a single isEmpty() test for the two.
QString wartoscAppWersja(const std::map<QString, QString> &wiersz, const QString &kolumna)
{
    const auto it = wiersz.find(kolumna);
    return it == wiersz.end() ? QString() : it->second;
}

}   // namespace

namespace AppWersja {

QString WersjaProgramu()
{
    return IF->Knf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY")).toString();
}

int SprawdzWersje(const QString &wersjaProgramu, const std::map<QString, QString> &wiersz)
{
    const TvynVersion program(wersjaProgramu);
    if (program.IsEmpty())
        return wrsBrakWersjiProgramu;

    const QString aktualizacja = wartoscAppWersja(wiersz, QStringLiteral("AKTUALIZACJA"));
    if (aktualizacja.isEmpty() || aktualizacja == QLatin1String("1"))
        return wrsAktualizacja;

    // At most three parts: a fourth means a numbering the program no longer accepts.
    const QString pelna = wartoscAppWersja(wiersz, QStringLiteral("WERSJA_PELNA"));
    if (pelna.count(u'.') >= 3)
        return wrsKonwersja;

    const TvynVersion baza(pelna);
    if (baza.IsEmpty())
        return wrsBrakWersjiBazy;
    if (baza == program)
        return wrsZgodna;
    // Only equality counts, not a range: for program 5.2.0 and database 5.3.0, a
    // WERSJA_KOMPATYBILNA of 5.2.0 gives wrsZgodna, while 5.1.0 or an empty one gives
    // wrsBazaNowsza.
    if (baza > program) {
        const TvynVersion kompatybilna(wartoscAppWersja(wiersz, QStringLiteral("WERSJA_KOMPATYBILNA")));
        return !kompatybilna.IsEmpty() && kompatybilna == program ? wrsZgodna : wrsBazaNowsza;
    }
    return wrsKonwersja;
}

int SprawdzBaze(TvynDbTech *dbt)
{
    // Stays empty when dbt is null; SprawdzWersje then finds no AKTUALIZACJA and answers -9, or -5
    // if the program has no version either.
    std::map<QString, QString> wiersz;
    if (dbt)
        dbt->SelRecord(QStringLiteral("SELECT * FROM WERSJA"), &wiersz, false);
    return SprawdzWersje(WersjaProgramu(), wiersz);
}

bool BazaTestowa()
{
    TvynTable *wersja = AppIF ? AppIF->Tables.Val(IDX("MI_WRS")) : nullptr;
    if (!wersja)
        return false;
    // Stands as the answer "not a test database" whenever the read leaves alfa untouched.
    QString alfa = QStringLiteral("0");
    wersja->SelectFieldWhere(alfa, QStringLiteral("WERSJA_ALFA"), QString());
    return alfa == QLatin1String("1");
}

QString KomunikatBazyTestowej()
{
    return QStringLiteral("Wybrana baza jest w wersji testowej Alfa (wersja niestabilna). "
                          "Niektóre funkcje mogą działać nieprawidłowo.");
}

}   // namespace AppWersja
