// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrd2Jm.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatUlamek.h"
#include "uvynTable.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kZlyPrzelicznik = -201;
constexpr int kPrzelicznikIstnieje = -202;
constexpr int kBrakUzyciaJednostki = -203;

}   // namespace

using AppLog::vynValue;

LogPrd2Jm::LogPrd2Jm() : TLog(IDX("MI_PRD2JM"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
}

QString LogPrd2Jm::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRD2JM_ID"));
}

// Codes outside these three give an empty string; the details argument is not used.
QString LogPrd2Jm::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kZlyPrzelicznik: return QStringLiteral("Proszę wpisać poprawne wartości przelicznika!");
    case kPrzelicznikIstnieje: return QStringLiteral("Przelicznik z wybraną jednostką już istnieje!");
    case kBrakUzyciaJednostki: return QStringLiteral("Należy zaznaczyć przynajmniej jedną opcję użycia jednostki.");
    default: return QString();
    }
}

// Returns 1 when the row may be saved, otherwise the result of Blad for the first rule broken. The
// conversion is tested first, so a zero is refused without a query.
int LogPrd2Jm::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    if (cat::ZeroWPrzeliczniku(wartosci, "PRZELICZNIK_LICZNIK", "PRZELICZNIK_MIANOWNIK"))
        return Blad(kZlyPrzelicznik, QString());
    // Runs for new and edited rows alike; without the view the duplicate test is skipped. The
    // condition names only product and unit, so a row flagged as base counts too.
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_PRD2JM")) : nullptr) {
        const TAppMapa warunek{{QStringLiteral("FK_PRD"), vynValue(wartosci, QStringLiteral("FK_PRD"))},
                               {QStringLiteral("FK_JM"), vynValue(wartosci, QStringLiteral("FK_JM"))}};
        TAppMapa wiersz;
        widok->SelectRecordWhere(&wiersz, widok->MakeWhere(&warunek, QString()), false);
        const QString id = vynValue(&wiersz, QStringLiteral("ID"));
        // A row found under its own key is the one being edited and passes: with pk 12, finding 12
        // is fine, finding 15 gives -202.
        if (!id.isEmpty() && id != pk)
            return Blad(kPrzelicznikIstnieje, QString());
    }
    // An absent flag counts as "0", so a map with neither column is refused as well.
    if (vynValue(wartosci, QStringLiteral("PRZYCHODOWA"), QStringLiteral("0")) == u"0"
        && vynValue(wartosci, QStringLiteral("ROZCHODOWA"), QStringLiteral("0")) == u"0")
        return Blad(kBrakUzyciaJednostki, QString());
    return 1;
}
