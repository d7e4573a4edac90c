// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGpr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGrpPrawa.h"
#include "uvynTable.h"

namespace {

// What a group's transaction covers: the group, its technologies, families, elements and price
// groups, in the order moved.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_GPR")},   {TPrzeniesienie::Widok, IDX("MI_GPR")},
    {TPrzeniesienie::Tabela, IDX("MI_TPR")},   {TPrzeniesienie::Widok, IDX("MI_TPR")},
    {TPrzeniesienie::Tabela, IDX("MI_RDZ")},   {TPrzeniesienie::Tabela, IDX("MI_REL")},
    {TPrzeniesienie::Tabela, IDX("MI_GCNAS")}, {TPrzeniesienie::Widok, IDX("MI_GCNAS")},
    {TPrzeniesienie::Widok, IDX("MI_GCNPR")},  {TPrzeniesienie::Tabela, IDX("MI_GCNCN")},
};

// Adds to the group transaction the rights, the key generator and two operations that a list
// starts by slot number. Both operations take the group's id, check that the record can be read,
// and only then act: one runs a stored procedure, the other edits a single field. This value is
// what GenerujOpisy returns when there is no such record; being negative, it fails the callers'
// test for a positive result.
constexpr int kBrakRekordu = -105;

// Shows a UTF-8 literal as an information message; without AppIF it does nothing, so callers must
// not rely on the user having seen it.
void Informacja(const char *tekst)
{
    if (AppIF)
        AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnInformacja);
}

}   // namespace

// The slot constants are the numbers the list passes to Operacja, so each must stay paired with
// its method here.
LogGpr::LogGpr() : TGrpLogTransakcji(IDX("MI_GPR"), kRekordy)
{
    UstawPrawa(grp::PrawaAsortymentu());
    UstawOperacje(sGenerujOpisy, &LogGpr::GenerujOpisy, Polecenie::Edytuj);
    UstawOperacje(sWylaczKontroleZgodnosciPartii, &LogGpr::WylaczKontroleZgodnosciPartii, Polecenie::Edytuj);
}

QString LogGpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GPR_ID"));
}

// The procedure's own result is returned unchanged, and the message with the count appears only
// when it is positive.
int LogGpr::GenerujOpisy(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    QString klucz;
    // The field read serves only to prove that the record exists; klucz is not used afterwards. An
    // id of 0 ends here before the table is touched.
    if (id <= 0 || !Tabela() || Tabela()->SelectFieldPk(klucz, QStringLiteral("ID"), QString::number(id)) <= 0)
        return kBrakRekordu;
    TAppMapa we{{QStringLiteral("PI_GPR_ID"), QString::number(id)}};
    TAppMapa wy;
    const int wynik = AppLog::SPExecute(IDX("SPI_P_GPR_GENERUJ_OPISY"), &we, &wy);
    if (wynik > 0 && AppIF) {
        const QString n = AppLog::vynValue(&wy, QStringLiteral("PO_ILOSC_PRODUKTOW"), QStringLiteral("0"));
        // The noun follows the count: "1" gives "1 produktu", "5" gives "5 produktów", and a
        // missing count is taken as "0" and gives "0 produktów".
        const QString koncowka =
            n.trimmed() == QLatin1String("1") ? QStringLiteral(" produktu") : QStringLiteral(" produktów");
        AppIF->Kom(QStringLiteral("Wygenerowano opisy dla ") + n + koncowka + u'.', vynKmn::kmnInformacja);
    }
    return wynik;
}

// Returns 0 whenever nothing was changed, whether through a missing record, a refusing check or
// the user's "no"; otherwise the result of the edit.
int LogGpr::WylaczKontroleZgodnosciPartii(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TAppMapa grupa;
    if (id <= 0 || !Tabela() || Tabela()->SelectRecordPk(&grupa, QString::number(id), true) <= 0)
        return 0;
    if (AppLog::vynIntValue(&grupa, QStringLiteral("PRODUKT"), 0) == 0) {
        Informacja("Funkcja niedostępna dla wskazanej grupy.");
        return 0;
    }
    if (AppLog::vynIntValue(&grupa, QStringLiteral("ZGODNOSC_PARTII"), 0) == 0) {
        Informacja("Kontrola zgodności partii dla wskazanej grupy jest już wyłączona. Przywrócenie kontroli "
                   "zgodności partii nie jest możliwe.");
        return 0;
    }
    // The question comes after both checks, so the user is asked only when there is something to
    // switch off. Without AppIF nobody can confirm, and the group stays as it is.
    if (!AppIF
        || AppIF->Kom(QStringLiteral("Wyłączenie kontroli zgodności partii jest funkcją nieodwracalną. Czy na pewno "
                                     "wyłączyć kontrolę zgodności partii dla wskazanej grupy?"),
                      vynKmn::kmnOstrzezenie)
            == vynKmn::odpNie)
        return 0;
    // Only this one field goes into the change.
    TAppMapa zmiana{{QStringLiteral("ZGODNOSC_PARTII"), QStringLiteral("0")}};
    QString pole;
    return AppLog::Edytuj(Tabela(), QString::number(id), pole, &zmiana, false);
}
