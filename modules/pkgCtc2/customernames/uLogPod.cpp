// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPod.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

namespace {

// Adds rows that give a recipient its own name of a product, and checks such rows before they are
// saved. Dodaj takes the key already known from the values, opens the list of the opposite side
// and hands the ticked keys to AppLog::MultiInsert. SprawdzPoprawnosc reports a missing code under
// the number whose text ListaBledow holds.
const QString kKod = QStringLiteral("KOD");
const QString kProdukt = QStringLiteral("FK_POD_PRD");
const QString kOdbiorca = QStringLiteral("FK_POD_KNT");
constexpr int iBRAK_KODU = -301;

// The side to choose: the list identifier, the window's title, the known key and the chosen one.
struct TStronaWyboru
{
    const char *lista, *tytul;
    // Held by reference, so the strings must outlive the object; Dodaj binds them to the constants
    // above.
    const QString &znany, &wybrany;
};

}   // namespace

LogPod::LogPod() : TLog(IDX("MI_POD"))
{
    // A recipient's names are part of the contractor: whoever edits contractors keeps them.
    UstawPrawa(
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_USW")});
}

QString LogPod::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_POD_ID"));
}

QString LogPod::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iBRAK_KODU, "Pole kod jest wymagane"}});
}

int LogPod::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // A row being deleted, or one whose flag is not "1", passes without a code.
    if (usuwanie || AppLog::vynValue(wartosci, QStringLiteral("UZYJ_NAZWY_ODBIORCY")) != u"1")
        return 1;
    // Trimmed first, so a code of blanks counts as missing.
    if (!AppLog::vynValue(wartosci, kKod).trimmed().isEmpty())
        return 1;
    pole = kKod;
    return Blad(iBRAK_KODU, QString(), vynKmn::kmnInformacja);
}

int LogPod::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const TStronaWyboru produkty{"MI_PRD", " · WYBIERZ ASORTYMENT · ", kOdbiorca, kProdukt};
    const TStronaWyboru odbiorcy{"MI_KNT", " · WYBIERZ ODBIORCÓW · ", kProdukt, kOdbiorca};
    // The contractor is tested first: with FK_POD_KNT 7 and FK_POD_PRD 3 the products are offered
    // for contractor 7 and product 3 plays no part. A key of 0 or below counts as unknown.
    const TStronaWyboru *strona = AppLog::vynIntValue(wartosci, kOdbiorca, 0) > 0 ? &produkty
        : AppLog::vynIntValue(wartosci, kProdukt, 0) > 0                          ? &odbiorcy
                                                                                  : nullptr;
    if (!strona)
        return 0;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QString::fromUtf8(strona->tytul)},
                   {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                   {QStringLiteral("_@CHECK"), QStringLiteral("1")},
                   {QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1")},
                   {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    const int n = AppIF->IConst(QLatin1String(strona->lista));
    // Only an answer of the window above 1 confirms the ticked rows.
    if (AppIF->fmLista(n, true, n, n, &wybor, owner) <= 1)
        return 0;
    // With contractor 7 known, FK_POD_KNT and 7 go in as the fixed pair and the ticked keys as the
    // values of FK_POD_PRD.
    return AppLog::MultiInsert(QStringLiteral("MI_POD"), strona->znany, AppLog::vynValue(wartosci, strona->znany),
                               strona->wybrany, AppLog::vynValue(&wybor, QStringLiteral("_@PK_LIST")));
}
