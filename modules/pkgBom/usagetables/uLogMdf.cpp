// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMdf.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogWyrazenia.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QRegularExpression>
#include <array>

namespace {

using vyn::views::TKomunikat;
constexpr int iMDF_KOD = -201;
constexpr int iMDF_BEZ_SYMBOLI = -202;
constexpr int iMDF_UZYWANA = -203;
constexpr std::array<TKomunikat, 3> kBledyMdf{{
    {iMDF_KOD, "Pole 'Kod' powinno mieć unikalną wartość"},
    {iMDF_BEZ_SYMBOLI, "Tabela musi posiadać przynajmniej jeden symbol!"},
    {iMDF_UZYWANA, "Tabela nie może zostać usunięta! Jest on wykorzystywana przez wzór."},
}};
const QString kFunkcjaMdf = QStringLiteral("Mdf_Zmienne_z_macierza");

// The rows of the view whose column holds the key.
bool jestWierszMdf(TvynView *widok, const char *kolumna, int klucz)
{
    if (!widok)
        return false;
    const TAppMapa warunek{{QLatin1String(kolumna), QString::number(klucz)}};
    return widok->RecExists(widok->MakeWhere(&warunek, QString()));
}

QStringList tekstyMdf(TvynView *widok, const char *kolumna, const QString &warunek, bool rozne)
{
    vyn::data::StringList lista;
    if (widok)
        widok->SelectListWhere(&lista, QLatin1String(kolumna), warunek, false, rozne, false);
    QStringList wynik;
    for (const vyn::data::StringItem &w : lista)
        wynik << w.text.trimmed();
    return wynik;
}

}   // namespace

LogMdf::LogMdf() : TLog(IDX("MI_MDF"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
    if (IF)
        IF->Funkcje.Ins(kFunkcjaMdf, [this](TvynParametry *p) { return Mdf_Zmienne_z_macierza(p); });
}

QString LogMdf::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MDF_ID"));
}

QString LogMdf::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyMdf);
}

int LogMdf::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    const int id = pk.toInt();
    if (usuwanie)
        return MdfZostalaWykorzystanaWMdn(id) ? Blad(iMDF_UZYWANA, QString(), vynKmn::kmnInformacja) : 1;
    if (!Tabela()->ValueIsUnique(QStringLiteral("KOD"), AppLog::vynValue(wartosci, QStringLiteral("KOD")), pk,
                                 QString())) {
        pole = QStringLiteral("KOD");
        return Blad(iMDF_KOD, QString(), vynKmn::kmnInformacja);
    }
    if (!SaPrzedzialy(id))
        return Blad(iMDF_BEZ_SYMBOLI, QString(), vynKmn::kmnInformacja);
    return 1;
}

bool LogMdf::MdfZostalaWykorzystanaWMdn(int id)
{
    return jestWierszMdf(AppIF->Views.Val(IDX("MI_MDN")), "FK_MPZ_MDF", id);
}

bool LogMdf::SaPrzedzialy(int id)
{
    return jestWierszMdf(vyn::views::Tabela(IDX("MI_MPZ")), "FK_MPZ_MDF", id);
}

QStringList LogMdf::istniejace()
{
    return tekstyMdf(AppIF->Views.Val(IDX("MI_ZMNN")), "ZMIENNA", QString(), false);
}

QStringList LogMdf::ZwrocZmienneKtoreIstnieja(const QString &lista)
{
    static const QRegularExpression separator(QStringLiteral("[,\\r\\n]+"));
    const QStringList znane = istniejace();
    QStringList wynik;
    for (const QString &nazwa : lista.split(separator, Qt::SkipEmptyParts))
        if (znane.contains(nazwa.trimmed()))
            wynik << nazwa.trimmed();
    return wynik;
}

bool LogMdf::MacierzeNieIstnieja()
{
    return !Tabela()->RecExists(QString());
}

bool LogMdf::MacierzeGlobalneIstnieja()
{
    // The database stores a table without a variable with the empty text.
    return Tabela()->RecExists(QStringLiteral(" WHERE ZMIENNA = ''"));
}

QStringList LogMdf::ZmiennePrzypisaneDoMacierzy(const QStringList &zmienne)
{
    QStringList wynik;
    if (zmienne.isEmpty())
        return wynik;
    const QStringList znane = istniejace();
    for (const QString &z : tekstyMdf(Tabela(), "ZMIENNA", QString(), true))
        if (!z.isEmpty() && zmienne.contains(z, Qt::CaseInsensitive) && znane.contains(z) && !wynik.contains(z))
            wynik << z;
    return wynik;
}

QVariant LogMdf::Mdf_Zmienne_z_macierza(TvynParametry *parametry)
{
    const QString wzor = parametry ? parametry->Val(QStringLiteral("WZOR")).toString() : QString();
    if (wzor.isEmpty() || AppLog::vynStrToFloat(wzor, -1) >= 0)
        return false;
    const QStringList zmienne = ZwrocZmienneKtoreIstnieja(AppLog::GetVarNamesFromString(wzor));
    const QString klucz = QStringLiteral("ZMIENNE");
    if (MacierzeNieIstnieja() || MacierzeGlobalneIstnieja()) {
        parametry->Ins(klucz, zmienne.join(u','));   // an entry already there stays
        return true;
    }
    const QStringList zTabelami = ZmiennePrzypisaneDoMacierzy(zmienne);
    if (zTabelami.isEmpty())
        return false;
    parametry->Ins(klucz, zTabelami.join(u','));
    return true;
}
