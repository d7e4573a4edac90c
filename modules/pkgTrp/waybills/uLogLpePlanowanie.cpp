// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's planning: whole documents and document items loaded onto a new waybill as units, a
// production order's free items planned as delivery-list lines.
#include "uLogLpe.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uTrpOkna.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QStringList>

namespace {

constexpr int kStatusListu = -201;
constexpr int kStatusDodawania = -208;
constexpr int kBrakZlecenia = -105;

// The keys of a list of lines; a line that is no positive whole number is skipped with a log line.
QStringList klucze(const QString &linie)
{
    QStringList k;
    for (const QString &linia : linie.split(u'\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = linia.trimmed().toInt(&ok);
        if (ok && id > 0)
            k << QString::number(id);
        else if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[LogLpe] pominięto klucz: ") + linia);
    }
    return k;
}

// The outcome of a planning run told to the user: n products planned, or none.
void powiedzPlan(int n)
{
    if (!AppIF)
        return;
    AppIF->Kom(n < 1 ? QStringLiteral("Brak produktów spełniających warunki do zaplanowania transportu.")
                     : QStringLiteral("Zaplanowano transport ") + QString::number(n)
                       + (n == 1 ? QStringLiteral(" produktu.") : QStringLiteral(" produktów.")),
               vynKmn::kmnInformacja, 0);
}

QString uzytkownik()
{
    return AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"), trp::kZero) : trp::kZero;
}

}   // namespace

int LogLpe::DewToLpp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return naListe(params, "DEWID", IDX("SPI_P_DEW_TO_LPP"), "PI_ID_DEW", false);
}

int LogLpe::DpzToLpp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return naListe(params, "DPZID", IDX("SPI_P_DPZ_TO_LPP"), "PI_ID_DPZ", true);
}

int LogLpe::naListe(TAppMapa *params, const char *lista, int procedura, const char *klucz, bool pozycje)
{
    const QString linie = params ? AppLog::vynValue(params, QLatin1String(lista)) : QString();
    if (linie.trimmed().isEmpty() || !Tabela())
        return 0;
    const QString lpe = AppLog::vynValue(params, QStringLiteral("PI_LPE_ID"));
    if (pozycje) {
        QString status;
        Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), lpe);
        if (trp::Liczba(status) >= 1)
            return Blad(kStatusDodawania, QString(), vynKmn::kmnInformacja);
    }
    TAppMapa list;
    if (lpe.trimmed().isEmpty() || Tabela()->SelectRecordPk(&list, lpe, true) != 1)
        return -1;
    if (AppLog::vynValue(&list, QStringLiteral("STATUS")).trimmed() != trp::kZero)
        return Blad(kStatusListu, QString(), vynKmn::kmnInformacja);
    for (const QString &id : klucze(linie)) {
        TAppMapa we{{QStringLiteral("PI_ID_LPE"), AppLog::vynValue(&list, QStringLiteral("ID"))},
                    {QLatin1String(klucz), id}};
        if (pozycje)
            we[QStringLiteral("PI_ILOSC")] = trp::kZero;
        TAppMapa wy;
        if (const int wynik = AppLog::SPExecute(procedura, &we, &wy); wynik < 1)
            return wynik;
    }
    return 0;
}

int LogLpe::PlanujZProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QStringList zpr = vyn::views::KluczeCalkowite(
        params ? AppLog::vynValue(params, QStringLiteral("ZPR_ID"), trp::kZero) : trp::kZero);
    TvynTable *zlecenia = vyn::views::Tabela(IDX("MI_ZPR"));
    if (zpr.size() != 1 || !zlecenia || !zlecenia->PkExists(zpr.front()))
        return kBrakZlecenia;
    if (id > 0)
        if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
            return prawo;
    return vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        if (id == 0) {
            // The new waybill commits on its own (its form's transaction).
            TAppMapa p;
            TAppMapa w;
            id = Dodaj(&p, &w, owner);
        }
        int wynik = 0;
        int n = 0;
        if (id > 0) {
            TAppMapa wy;
            wynik = AppLog::Procedura(IDX("SPI_P_LPR_Z_ZPR"),
                                      {{QStringLiteral("PI_LPREW_ID"), QString::number(id)},
                                       {QStringLiteral("PI_ZPR_ID"), zpr.front()},
                                       {QStringLiteral("PI_UZT_ID"), uzytkownik()}},
                                      &wy, dbt);
            if (wynik > 0)
                n = trp::Liczba(AppLog::vynValue(&wy, QStringLiteral("PO_ILOSC_ZAPLANOWANA")));
        }
        powiedzPlan(n);
        zatwierdz = n >= 1;
        return zatwierdz ? id : wynik;
    });
}

int LogLpe::SprawdzCzySaPartie(const QString &prd, QWidget *owner)
{
    const QStringList klucz = vyn::views::KluczeCalkowite(prd);
    TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD"));
    QString rezerwacja;
    if (klucz.size() != 1 || !produkty
        || produkty->SelectFieldPk(rezerwacja, QStringLiteral("REZERWACJA_PARTII"), klucz.front()) <= 0)
        return -1;
    if (trp::Liczba(rezerwacja) != 2 || !AppIF)
        return -1;
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PARTIĘ · ")},
                    {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                    {QStringLiteral("_@FK_VALUE"), klucz.front()},
                    {QStringLiteral("_@DISABLE_LOGIC"), trp::kJeden},
                    {QStringLiteral("_@DISABLE_EDITING"), trp::kZero},
                    {QStringLiteral("FK_MGZ"),
                     AppData ? AppData->Val(8, QStringLiteral("DRAG_PRZYDZIELANIE_SMG_FK_MGZ")) : QString()},
                    {QStringLiteral("FK_PRD"), klucz.front()},
                    {QStringLiteral("TRANSPORT"), trp::kJeden}};
    return AppIF->fmLista(IDX("MI_PDK"), true, -1, IDX("MI_PDK"), &params, owner);
}
