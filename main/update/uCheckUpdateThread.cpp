// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCheckUpdateThread.h"

#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "uLogCommon.h"
#include "uvynVersion.h"

#include <QDeadlineTimer>

#include <optional>
#include <utility>

namespace {

const QString kSekcja = QStringLiteral("UPDATE");

struct Instalator
{
    QString wersja;
    QString data;
};

// The row of INSTALATOR; none when it cannot be read.
std::optional<Instalator> instalator(const vyn::fb::FbAttachment &baza)
{
    if (!baza.isAttached())
        return std::nullopt;
    vyn::fb::FbTransaction tr(baza, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbStatement st(baza);
    if (!st.prepare(tr, QStringLiteral("SELECT WERSJA, DATA FROM INSTALATOR")) || !st.execute(tr) || !st.fetch())
        return std::nullopt;
    return Instalator{st.text(0), st.text(1)};
}

QDateTime czasSerwera(vyn::fb::FbAttachment &baza)
{
    if (!baza.isAttached())
        return QDateTime();
    vyn::fb::FbTransaction tr(baza, vyn::fb::FbTransactionMode::ReadOnly);
    return baza.selectValue(tr, QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")).toDateTime();
}

QDateTime dataCzas(const QString &tekst)
{
    const QString t = tekst.trimmed();
    for (const char *format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return QDateTime::fromString(t, Qt::ISODate);
}

}   // namespace

TCheckUpdateThread::TCheckUpdateThread(UstawieniaAktualizacji ustawienia) : m_ustawienia(std::move(ustawienia))
{}

TCheckUpdateThread::~TCheckUpdateThread()
{
    requestInterruption();
    wait();
}

bool TCheckUpdateThread::PytacSerwis(const QString &data, const QDateTime &teraz)
{
    const QDateTime zapisano = dataCzas(data);
    if (!zapisano.isValid() || !teraz.isValid() || zapisano > teraz)
        return true;
    return zapisano.secsTo(teraz) / 60 > 5;
}

bool TCheckUpdateThread::NowszaOdObu(const TvynVersion &najnowsza, const TvynVersion &program,
                                     const TvynVersion &zapisana)
{
    return najnowsza > program && najnowsza > zapisana;
}

QString TCheckUpdateThread::WersjaDoPokazania(const QString &w, const QString &f, const QString &potwierdzona)
{
    const TvynVersion zapisana(w);
    if (w.trimmed().isEmpty() || f.trimmed().isEmpty() || zapisana.IsEmpty() || !(zapisana > TvynVersion(f)))
        return QString();
    return TvynVersion(potwierdzona) == zapisana ? QString() : zapisana.AsString();
}

bool TCheckUpdateThread::czekaj(int ms)
{
    const QDeadlineTimer koniec(ms);
    while (!isInterruptionRequested() && !koniec.hasExpired())
        QThread::msleep(static_cast<unsigned long>(qBound(qint64(1), koniec.remainingTime(), qint64(50))));
    return !isInterruptionRequested();
}

bool TCheckUpdateThread::PobierzInformacjeOAktualizacji(TvynVersion &najnowsza)
{
    vyn::fb::FbConnectParams parametry = m_ustawienia.serwis;
    if (parametry.database.isEmpty() || parametry.user.isEmpty() || TvynVersion(m_ustawienia.wersjaProgramu).IsEmpty())
        return false;
    parametry.charset = QStringLiteral("UTF8");
    parametry.connectTimeout = kLimitPolaczenia;
    vyn::fb::FbAttachment serwis;
    if (!serwis.attach(parametry))
        return false;
    vyn::fb::FbTransaction tr(serwis, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbStatement st(serwis);
    if (!st.prepare(tr, QStringLiteral("SELECT * FROM P_GET_INFO(?)")) || !st.bind(0, m_ustawienia.wersjaProgramu)
        || !st.execute(tr))
        return false;
    const int pauza =
        vyn::rtl::IniFile(m_ustawienia.plikAdministracji).ReadInteger(kSekcja, QStringLiteral("AUTOUPDATETIME"), 0);
    if ((pauza > 0 && !czekaj(pauza)) || !st.fetch())
        return false;
    const auto kolumna = [&st](const char *nazwa) {
        return st.text(st.columnIndex(QString::fromLatin1(nazwa))).trimmed();
    };
    if (kolumna("PO_WYNIK") != u"1")
        return false;
    const QString wymagana = kolumna("PO_WERSJA_PATCH_WYMAGANA");
    najnowsza = TvynVersion(wymagana.isEmpty() ? kolumna("PO_WERSJA_PATCH") : wymagana);
    return true;
}

void TCheckUpdateThread::run()
{
    try {
        sprawdz();
    } catch (...) {
        // No failure of the check is the user's concern.
    }
}

void TCheckUpdateThread::sprawdz()
{
    vyn::fb::FbConnectParams parametry = m_ustawienia.baza;
    parametry.connectTimeout = kLimitPolaczenia;
    vyn::fb::FbAttachment baza;
    if (!parametry.database.isEmpty())
        baza.attach(parametry);
    const bool automatyczne =
        vyn::rtl::IniFile(m_ustawienia.plikAdministracji).ReadBool(kSekcja, QStringLiteral("AUTOUPDATE"), false);
    if (automatyczne) {
        const std::optional<Instalator> wiersz = instalator(baza);
        TvynVersion najnowsza;
        if (PytacSerwis(wiersz ? wiersz->data : QString(), czasSerwera(baza)) && !isInterruptionRequested()
            && PobierzInformacjeOAktualizacji(najnowsza) && !isInterruptionRequested()
            && NowszaOdObu(najnowsza, TvynVersion(m_ustawienia.wersjaProgramu),
                           TvynVersion(wiersz ? wiersz->wersja : QString())))
            LogCommon::DownloadInstaller(najnowsza, m_ustawienia.aliasBazy);
    }
    if (isInterruptionRequested())
        return;
    const std::optional<Instalator> wiersz = instalator(baza);
    if (!wiersz)
        return;
    const QString potwierdzona =
        vyn::rtl::IniFile(m_ustawienia.plikUzytkownika)
            .ReadString(QStringLiteral("config"), QStringLiteral("update_info_version"), QString());
    const QString wersja = WersjaDoPokazania(wiersz->wersja, m_ustawienia.wersjaProgramu, potwierdzona);
    if (!wersja.isEmpty())
        Q_EMIT NowaWersja(wersja);
}

#include "moc_uCheckUpdateThread.cpp"
