// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLpe2Prc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpPrawa.h"
#include "uvynTable.h"

namespace {

// Links an employee to a waybill, with the rules kept in Dodaj and not in the validation method.
// Dodaj goes from the right to the choice, the employee's activity, the search for the pair and
// the save. The same search runs before the save and again after a failed one, so both cases give
// one message, whose text comes from ListaBledow.
const QString kFkLpe = QStringLiteral("FK_LPE");
const QString kFkPrc = QStringLiteral("FK_PRC");

}   // namespace

LogLpe2Prc::LogLpe2Prc() : TLog(IDX("MI_LPE2PRC"))
{
    UstawPrawa(trp::kPrawoTransportu);
}

QString LogLpe2Prc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LPE2PRC_ID"));
}

QString LogLpe2Prc::ListaBledow(int kod, const QString &)
{
    return kod == iJUZ_NA_LISCIE ? QStringLiteral(" Wybrany pracownik jest już na liście! ") : QString();
}

// Accepts any row; a save that does not come through Dodaj gets no check here.
int LogLpe2Prc::SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool)
{
    return 1;
}

int LogLpe2Prc::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    if (!AppIF || !Tabela())
        return 0;
    const int prc = IDX("MI_PRC");
    TAppMapa lista{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@DISABLE_FILTERS"), QStringLiteral("0")},
                   {QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")}};
    const int wybrany = AppIF->fmLista(prc, true, prc, prc, &lista, owner);
    if (wybrany <= 0)
        return 0;
    // The chosen row is checked again although the list was asked for active employees only.
    QString nieaktywny;
    if (TvynTable *pracownicy = AppIF->Tables.Val(prc))
        pracownicy->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(wybrany));
    if (nieaktywny.trimmed() == QLatin1String("1")) {
        AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
        return 0;
    }
    TAppMapa wiersz{{kFkLpe, AppLog::vynValue(wartosci, QStringLiteral("LPE_ID"))}, {kFkPrc, QString::number(wybrany)}};
    const auto naLiscie = [&] {
        // The row holds just the two foreign keys at this point, so the condition matches the
        // exact pair.
        TvynRecord para(wiersz.begin(), wiersz.end());
        TvynRecord znaleziony;
        return Tabela()->SelectRecordWhere(&znaleziony, Tabela()->MakeWhere(&para, QString()), true) > 0
            && !znaleziony.empty();
    };
    if (naLiscie())
        return Blad(iJUZ_NA_LISCIE, QString(), vynKmn::kmnInformacja);
    QString pole;
    const int wynik = Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true);
    // Another workstation linked the pair meanwhile: the database's unique pair refused the insert.
    if (wynik <= 0 && naLiscie())
        return Blad(iJUZ_NA_LISCIE, QString(), vynKmn::kmnInformacja);
    return wynik;
}
