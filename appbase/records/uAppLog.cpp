// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: record maps, typed numbers, map dumps and the environment; the helpers of the AppLog units.
#include "uAppLog.h"
#include "uAppLogPomoc.h"

#include "Convert.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Regional.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "WholeMatch.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cfloat>
#include <cmath>
#include <exception>

namespace {

const QString kIdAppLog = QStringLiteral("ID");

}   // namespace

// ---- Helpers ------------------------------------------------------------------------------------

namespace AppLogPomoc {

bool JestIdentyfikatorem(const QString &nazwa)
{
    static const QRegularExpression wzor = vyn::rtl::wholeTextPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    return wzor.match(nazwa).hasMatch();
}

bool JestKolumna(const QString &nazwa)
{
    static const QRegularExpression wzor =
        vyn::rtl::wholeTextPattern(QStringLiteral("([A-Za-z_][A-Za-z0-9_$]*\\.)?[A-Za-z_][A-Za-z0-9_$]*"));
    return wzor.match(nazwa).hasMatch();
}

QStringList ListaKluczy(const QString &lista)
{
    QStringList klucze;
    QString biezacy;
    bool wCudzyslowie = false;
    const auto zamknij = [&] {
        if (!biezacy.isEmpty())
            klucze << biezacy;
        biezacy.clear();
    };
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar z = lista.at(i);
        if (wCudzyslowie) {
            if (z == u'"' && i + 1 < lista.size() && lista.at(i + 1) == u'"') {
                biezacy += z;
                ++i;
            } else if (z == u'"') {
                wCudzyslowie = false;
            } else {
                biezacy += z;
            }
        } else if (z == u'"') {
            wCudzyslowie = true;
        } else if (z == u',' || z.unicode() <= u' ') {
            zamknij();
        } else {
            biezacy += z;
        }
    }
    zamknij();
    return klucze;
}

std::optional<qint64> Calkowita(const QString &tekst)
{
    static const QRegularExpression wzor = vyn::rtl::wholeTextPattern(QStringLiteral("\\s*[+-]?[0-9]+\\s*"));
    if (!wzor.match(tekst).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 wartosc = tekst.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(wartosc) : std::nullopt;
}

std::optional<QStringList> KluczeCalkowite(const QString &lista)
{
    QStringList klucze;
    for (const QString &klucz : ListaKluczy(lista)) {
        const std::optional<qint64> liczba = Calkowita(klucz);
        if (!liczba)
            return std::nullopt;
        klucze << QString::number(*liczba);
    }
    if (klucze.isEmpty())
        return std::nullopt;
    return klucze;
}

QString IdUzytkownika()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, kIdAppLog) : QString();
}

QString IdLogowania()
{
    return AppData ? AppData->Val(mapy::kWartosci, kIdAppLog) : QString();
}

TvynDbTech *DomyslnyDbT()
{
    return AppDM ? AppDM->DbT : nullptr;
}

QString FolderUzytkownika()
{
    // In the data folder, with everything else the program writes: not shared by installations.
    const QString folder =
        vyn::rtl::basePath(QStringLiteral("VYN/") + IF->Knf(QStringLiteral("PROGRAM_NAME")).toString());
    vyn::rtl::makeOwnerOnlyPath(folder);
    return folder;
}

WlasnyDbT::WlasnyDbT() : m_dbt(AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr)
{}

WlasnyDbT::~WlasnyDbT()
{
    if (!m_dbt)
        return;
    m_dbt->RollbackTrans();   // nothing to do after a commit
    if (AppDM)
        AppDM->DeleteDbT(m_dbt);
}

void TextD(const QString &etykieta, const QString &tekst)
{
    if (AppDebug)
        AppDebug->TextD(etykieta, tekst);
}

void MapD(const QString &etykieta, const TAppMapa *mapa)
{
    if (AppDebug)
        AppDebug->MapD(etykieta, mapa);
}

void SqlD(const QString &etykieta, const QString &tekst)
{
    if (AppDebug)
        AppDebug->SqlD(etykieta, tekst);
}

void SqlD(const QString &etykieta, const TAppMapa *mapa)
{
    if (AppDebug)
        AppDebug->SqlD(etykieta, mapa);
}

void BladLogu(const QString &tekst)
{
    IF->Log->Error(tekst);
}

QString OpisWyjatku()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("nieznany wyjątek");
    }
}

}   // namespace AppLogPomoc

// ---- Record maps ----------------------------------------------------------------------------------

namespace AppLog {

QString vynValue(const TAppMapa *mapa, const QString &klucz)
{
    if (!mapa || klucz.isEmpty())
        return QString();
    const auto it = mapa->find(klucz);
    return it == mapa->end() ? QString() : it->second;
}

QString vynValue(const TAppMapa *mapa, const QString &klucz, const QString &domyslna)
{
    const QString wartosc = vynValue(mapa, klucz);
    return wartosc.isEmpty() ? domyslna : wartosc;
}

int vynIntValue(const TAppMapa *mapa, const QString &klucz, int domyslna)
{
    return vyn::rtl::StrToIntDef(vynValue(mapa, klucz), domyslna);
}

bool AddIf(TAppMapa *mapa, const QString &klucz, const QString &wartosc)
{
    if (!mapa || klucz.isEmpty())
        return false;
    return mapa->emplace(klucz, wartosc).second;
}

namespace {

// Both decimal points become the regional one and blanks go; nullopt when no number remains.
std::optional<double> liczbaWpisana(const QString &tekst)
{
    const QChar separator = vyn::rtl::regionalSettings().decimalSeparator;
    QString t = tekst;
    t.replace(u',', separator);
    t.replace(u'.', separator);
    t.remove(u' ');
    double wartosc = 0;
    if (!vyn::rtl::TryStrToFloat(t, wartosc) || !std::isfinite(wartosc))
        return std::nullopt;
    return wartosc;
}

}   // namespace

float vynStrToFloat(const QString &tekst, float domyslna)
{
    const std::optional<double> wartosc = liczbaWpisana(tekst);
    if (!wartosc || std::fabs(*wartosc) > double(FLT_MAX))
        return domyslna;
    return float(*wartosc);
}

double vynStrToDouble(const QString &tekst, double domyslna)
{
    return liczbaWpisana(tekst).value_or(domyslna);
}

QString MapDebug(const TAppMapa *mapa)
{
    QString tekst;
    if (!mapa)
        return tekst;
    for (const auto &[klucz, wartosc] : *mapa)
        tekst += klucz + QStringLiteral(" = ") + (TAppDebug::KluczTajny(klucz) ? TAppDebug::Maska : wartosc)
            + QStringLiteral(" \n");
    return tekst;
}

QString MapDebug(const QString &tytul, const TAppMapa *mapa)
{
    return tytul + u' ' + MapDebug(mapa);
}

void ShowMapDebug(const TAppMapa *mapa)
{
    vyn::rtl::showMessage(MapDebug(mapa));
}

void ShowMapDebug(const QString &tytul, const TAppMapa *mapa)
{
    vyn::rtl::showMessage(tytul + u'\n' + MapDebug(mapa));
}

// ---- Environment ------------------------------------------------------------------------------------

const TAppStyl *GetStyleFromRepository(const QString &nazwa)
{
    return TAppRepozytoria::Styl(nazwa);
}

QString GetWindowsTempDir()
{
    return QDir::tempPath() + u'/';
}

QString GetUserAppDir()
{
    return AppLogPomoc::FolderUzytkownika();
}

bool ConnectMySql()
{
    return true;
}

bool GetMySqlConnectionParams(QStringList *)
{
    return true;
}

}   // namespace AppLog
