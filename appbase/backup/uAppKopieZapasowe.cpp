// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppKopieZapasowe.h"

#include "FbAttachment.h"
#include "FbService.h"
#include "Identifiers.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWersja.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QString kKatalogStanowiska = QStringLiteral("SCIEZKA_KOPII_ZAPASOWYCH");

void blad(const QString &tekst)
{
    IF->Log->Error(QStringLiteral("[AppKopieZapasowe] ") + tekst);
}

TvynTable *tabela(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

bool sprawdzajDate(const std::map<QString, QString> *parametry)
{
    const QString bez = AppLog::vynValue(parametry, QStringLiteral("NO_DATE_CHECKING"));
    return bez.isEmpty() || bez == QLatin1String("0");
}

// The workstation's backup folder; the default one is created and stored in the row. Empty when
// the default cannot be created.
QString katalogKopii(TvynTable *stanowiska, const QString &idStanowiska, const QString &zapisany)
{
    if (!zapisany.isEmpty())
        return zapisany;
    const QString domyslny = AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("DEFAULT_BACKUP_PATH"))
                                                     : QString();
    if (domyslny.isEmpty() || !QDir().mkpath(domyslny)) {
        blad(QStringLiteral("Nie można utworzyć katalogu kopii zapasowych '%1'.").arg(domyslny));
        return QString();
    }
    std::map<QString, QString> zmiana{{kKatalogStanowiska, domyslny}};
    QString kolumna;
    if (stanowiska->UpdatePk(&zmiana, kolumna, idStanowiska, false, false) < 0)
        blad(QStringLiteral("Nie zapisano katalogu kopii zapasowych stanowiska %1.").arg(idStanowiska));
    return domyslny;
}

bool wykonajKopie(const vyn::fb::FbConnectParams &baza, const QString &plik)
{
    vyn::fb::FbService usluga;
    if (usluga.attach(baza) && usluga.backup(baza.database, plik))
        return true;
    blad(QStringLiteral("Kopia zapasowa '%1' nie powiodła się: %2").arg(plik, usluga.lastError().toString()));
    return false;
}

} // namespace

namespace AppKopieZapasowe {

QString NazwaPliku(const QString &lokalizacja, const QString &wersja, const QDateTime &start)
{
    const QString sciezka = vyn::fb::FbService::pathOf(lokalizacja);
    const qsizetype separator = std::max(sciezka.lastIndexOf(u'\\'), sciezka.lastIndexOf(u'/'));
    return sciezka.mid(separator + 1) + QStringLiteral("_v") + wersja + u'_'
        + start.toString(QStringLiteral("yyyy-MM-dd")) + u'_' + start.toString(QStringLiteral("HH-mm-ss"))
        + QStringLiteral(".bak");
}

int KopieZDzisiaj()
{
    TvynView *kopie = AppIF ? AppIF->Views.Val(IDX("MI_KZP")) : nullptr;
    if (!kopie)
        return -1;
    // The server's date: a backup made before midnight on another workstation counts for its own day.
    return kopie->RecordCount(QStringLiteral(" WHERE DATA_ = CURRENT_DATE"));
}

int Wykonaj(const std::map<QString, QString> *parametry, QString *plik)
{
    if (sprawdzajDate(parametry)) {
        const int dzisiaj = KopieZDzisiaj();
        if (dzisiaj < 0)
            return kzpBladOdczytu;
        if (dzisiaj > 0)
            return kzpNiepotrzebna;
    }

    TvynTable *stanowiska = tabela(IDX("MI_KMP"));
    TvynTable *kopie = tabela(IDX("MI_KZP"));
    if (!stanowiska || !kopie || !AppDM || !AppDM->AppDb || !AppData)
        return kzpBrakStanowiska;
    const QString idStanowiska = AppData->Val(4, QStringLiteral("ID"));
    std::map<QString, QString> stanowisko;
    if (idStanowiska.isEmpty() || stanowiska->SelectRecordPk(&stanowisko, idStanowiska, true) < 1)
        return kzpBrakStanowiska;

    const QString katalog = katalogKopii(stanowiska, idStanowiska, stanowisko[kKatalogStanowiska]);
    if (katalog.isEmpty())
        return kzpBrakKatalogu;

    const vyn::fb::FbConnectParams baza = AppDM->AppDb->params();
    const QString nazwa = NazwaPliku(baza.database, AppWersja::WersjaProgramu(), QDateTime::currentDateTime());
    const QString sciezka = QDir(katalog).filePath(nazwa);
    if (plik)
        *plik = sciezka;
    // Never over an earlier backup of the same second.
    if (QFile::exists(sciezka)) {
        blad(QStringLiteral("Plik kopii zapasowej '%1' już istnieje.").arg(sciezka));
        return kzpBladKopii;
    }

    // Written (with its history row) and committed before the backup starts.
    TLog zapis(IDX("MI_KZP"));
    const QString id = AppLog::GenId(QStringLiteral("P_KZP_ID"));
    std::map<QString, QString> wiersz{{QStringLiteral("FK_KMP"), idStanowiska},
                                      {QStringLiteral("SCIEZKA"), katalog},
                                      {QStringLiteral("PLIK"), nazwa}};
    QString kolumna;
    const int wynik = id.isEmpty() ? -1 : zapis.Zapisz(false, id, kolumna, &wiersz, false, true);
    if (wynik < 1) {
        blad(QStringLiteral("Nie zapisano kopii zapasowej w KOPIE_ZAPASOWE (%1 %2).").arg(wynik).arg(kolumna));
        return kzpBladZapisu;
    }

    if (!wykonajKopie(baza, sciezka)) {
        QFile::remove(sciezka);
        std::map<QString, QString> bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        if (zapis.UsunRekord(id, &bezPytania) < 1)
            blad(QStringLiteral("Nie usunięto wpisu nieudanej kopii zapasowej %1.").arg(id));
        return kzpBladKopii;
    }
    return wynik;
}

} // namespace AppKopieZapasowe
