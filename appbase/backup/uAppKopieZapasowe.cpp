// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppKopieZapasowe.h"

#include "DialogExec.h"
#include "FbAttachment.h"
#include "FbScript.h"
#include "FbService.h"
#include "Identifiers.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "uAppWersja.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <vector>

namespace {

const QString kKatalogStanowiska = QStringLiteral("SCIEZKA_KOPII_ZAPASOWYCH");
const QString kPrzedrostekZalacznikow = QStringLiteral("bin_");

// The database file's name: the location after its last "\\" or "/", without a server's "host:".
QString plikBazy(const QString &lokalizacja)
{
    const QString sciezka = vyn::fb::FbService::pathOf(lokalizacja);
    return sciezka.mid(std::max(sciezka.lastIndexOf(u'\\'), sciezka.lastIndexOf(u'/')) + 1);
}

void blad(const QString &tekst)
{
    IF->Log->Error(QStringLiteral("[AppKopieZapasowe] ") + tekst);
}

TvynTable *tabela(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

// The record of a backup made: the program's own bookkeeping of work the backup's rules allowed,
// not a change of a user, so it needs no right of his.
class TZapisKopii : public TLog
{
public:
    TZapisKopii() : TLog(IDX("MI_KZP")) { UstawPrawa(BezPrawa); }
};

bool sprawdzajDate(const std::map<QString, QString> *parametry)
{
    const QString bez = AppLog::vynValue(parametry, QStringLiteral("NO_DATE_CHECKING"));
    return bez.isEmpty() || bez == QLatin1String("0");
}

// The workstation's backup folder, with kzpBrakKatalogu or kzpBrakKataloguStanowiska when it cannot
// be made; the default one is stored in the row, a given one is created with every missing level. A
// folder of a server's disk is the server's business: it cannot be made or checked from here.
struct TKatalog
{
    QString sciezka;
    int wynik = 1;
};

TKatalog katalogKopii(TvynTable *stanowiska, const QString &idStanowiska, const QString &zapisany,
                      const QString &lokalizacja)
{
    const bool naSerwerze = !vyn::fb::FbService::serverOf(lokalizacja).isEmpty();
    const bool dany = !zapisany.isEmpty();
    const QString katalog = dany ? zapisany : AppKopieZapasowe::DomyslnyKatalog(lokalizacja);
    if (katalog.isEmpty() || (!naSerwerze && !vyn::rtl::makeOwnerOnlyPath(katalog))) {
        blad(QStringLiteral("Nie można utworzyć katalogu kopii zapasowych '%1'.").arg(katalog));
        return {katalog, dany ? AppKopieZapasowe::kzpBrakKataloguStanowiska : AppKopieZapasowe::kzpBrakKatalogu};
    }
    if (dany)
        return {katalog};
    std::map<QString, QString> zmiana{{kKatalogStanowiska, katalog}};
    QString kolumna;
    if (stanowiska->UpdatePk(&zmiana, kolumna, idStanowiska, false, false) < 0)
        blad(QStringLiteral("Nie zapisano katalogu kopii zapasowych stanowiska %1.").arg(idStanowiska));
    return {katalog};
}

// The attachments database of `baza` ("host:path" or a path): the "bin_" companion beside it.
QString bazaZalacznikow(const QString &baza)
{
    const QString serwer = vyn::fb::FbService::serverOf(baza);
    const QString sciezka = vyn::fb::companionDatabasePath(vyn::fb::FbService::pathOf(baza));
    return serwer.isEmpty() ? sciezka : serwer + u':' + sciezka;
}

// One database backed up into one file.
struct TKopia
{
    QString baza;
    QString plik;
};

constexpr QFileDevice::Permissions kTylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// gbak's "cannot open backup file" and "free disk space exhausted", which name no system error.
constexpr qint64 kGbakBrakPlikuKopii = 336330817;
constexpr qint64 kGbakBrakMiejsca = 336331022;
const QString kRozszerzenieCzesciowej = QStringLiteral(".part");
// Longer than any backup may run: a lock this old was left by a workstation that died.
constexpr int kBlokadaNieaktualnaMs = 7 * 3600 * 1000;

// The administrator's login and password asked of the person; false when cancelled.
bool zapytajAdministratora(vyn::fb::FbConnectParams &konto)
{
    QDialog okno;
    okno.setObjectName(QStringLiteral("fmAdministratorKopii"));
    okno.setWindowTitle(QStringLiteral("Kopia zapasowa bazy danych"));
    auto *uklad = new QFormLayout(&okno);
    auto *opis = new QLabel(QStringLiteral("Kopię zapasową bazy danych może wykonać tylko administrator bazy danych. "
                                           "Podaj jego login i hasło."),
                            &okno);
    opis->setWordWrap(true);
    uklad->addRow(opis);
    auto *login = new QLineEdit(konto.user, &okno);
    login->setObjectName(QStringLiteral("edLogin"));
    auto *haslo = new QLineEdit(&okno);
    haslo->setObjectName(QStringLiteral("edHaslo"));
    haslo->setEchoMode(QLineEdit::Password);
    uklad->addRow(QStringLiteral("Login:"), login);
    uklad->addRow(QStringLiteral("Hasło:"), haslo);
    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addRow(przyciski);
    if (vyn::rtl::execDialog(okno) != QDialog::Accepted || login->text().trimmed().isEmpty())
        return false;
    konto.user = login->text().trimmed();
    konto.password = haslo->text();
    return true;
}

// Who runs the backup: the connection's user, unless it is the program's own user (a role), which
// may not: then the definition's administrator, asked of the person when the definition names none.
std::optional<vyn::fb::FbConnectParams> kontoKopii(const vyn::fb::FbConnectParams &baza)
{
    if (baza.role.isEmpty())
        return baza;
    vyn::fb::FbConnectParams konto = baza;
    konto.role.clear();
    const vyn::fb::FbConnectParams administrator = AppLog::AdministratorBazy();
    konto.user = administrator.user;
    konto.password = administrator.password;
    if (konto.user.isEmpty() && !zapytajAdministratora(konto))
        return std::nullopt;
    return konto;
}

// Why the engine could not write a backup file: its disk full, or (on a server, whose folder this
// program cannot check) the folder missing or not writable for the server's user.
int przyczynaBledu(const vyn::fb::FbError &e, bool naSerwerze)
{
    if (e.isDiskFull() || e.hasCode(kGbakBrakMiejsca))
        return AppKopieZapasowe::kzpBrakMiejsca;
    constexpr int kBrakDostepu[] = {ENOENT, ENOTDIR, EACCES, EPERM, EROFS};
    const bool brakDostepu = !e.osErrorOnWindows
        && std::find(std::begin(kBrakDostepu), std::end(kBrakDostepu), e.osError) != std::end(kBrakDostepu);
    if (naSerwerze && (brakDostepu || e.hasCode(kGbakBrakPlikuKopii)))
        return AppKopieZapasowe::kzpKatalogSerwera;
    return AppKopieZapasowe::kzpBladKopii;
}

// The backups, in order, through one attachment of the engine's service manager: 1 when all are
// complete, the failure's Wynik otherwise.
int wykonajKopie(const vyn::fb::FbConnectParams &polaczenie, const std::vector<TKopia> &kopie)
{
    using namespace AppKopieZapasowe;
    const QString miejsce = MiejsceKopii(polaczenie.database, kopie.front().plik);
    std::optional<vyn::fb::FbConnectParams> konto = kontoKopii(polaczenie);
    if (!konto) {
        blad(QStringLiteral("Kopia zapasowa %1 nie została wykonana: nie podano loginu administratora bazy danych.")
                 .arg(miejsce));
        return kzpBezAdministratora;
    }
    vyn::fb::FbService usluga;
    bool przylaczona = usluga.attach(*konto);
    // The definition's administrator refused by the server: asked once.
    if (!przylaczona && !polaczenie.role.isEmpty() && usluga.lastError().hasCode(vyn::fb::gds::Login)
        && zapytajAdministratora(*konto))
        przylaczona = usluga.attach(*konto);
    if (!przylaczona) {
        const bool odmowa = usluga.lastError().hasCode(vyn::fb::gds::Login);
        blad(QStringLiteral("Kopia zapasowa %1: %2 usługi kopii zapasowych serwera bazy danych: %3")
                 .arg(miejsce, odmowa ? QStringLiteral("odmowa") : QStringLiteral("brak"),
                      usluga.lastError().toString()));
        return odmowa ? kzpOdmowaAdministratora : kzpBrakUslugi;
    }
    if (AppIF)
        AppIF->Czekaj(true, QStringLiteral(" · KOPIA ZAPASOWA BAZY DANYCH... · "));
    int wynik = 1;
    const bool naSerwerze = !vyn::fb::FbService::serverOf(polaczenie.database).isEmpty();
    for (const TKopia &k : kopie) {
        if (usluga.backup(k.baza, k.plik))
            continue;
        blad(QStringLiteral("Kopia zapasowa %1 nie powiodła się: %2")
                 .arg(MiejsceKopii(k.baza, k.plik), usluga.lastError().toString()));
        wynik = przyczynaBledu(usluga.lastError(), naSerwerze);
        break;
    }
    if (AppIF)
        AppIF->Czekaj(false);
    return wynik;
}

// Partial files of the database's backups left in the folder by runs that died.
void usunCzesciowe(const QString &katalog, const QString &przedrostek)
{
    const QDir folder(katalog);
    for (const QString &nazwa : folder.entryList({u'*' + kRozszerzenieCzesciowej}, QDir::Files | QDir::Hidden)) {
        if (!nazwa.startsWith(przedrostek))
            continue;
        if (QFile::remove(folder.filePath(nazwa)))
            IF->Log->Warning(QStringLiteral("[AppKopieZapasowe] Usunięto niedokończoną kopię zapasową '%1'.")
                                 .arg(folder.filePath(nazwa)));
        else
            blad(QStringLiteral("Nie można usunąć niedokończonej kopii zapasowej '%1'.").arg(folder.filePath(nazwa)));
    }
}

// Local backups: each written under a temporary name, owner-only, and all renamed once the engine
// reports every one complete. A file under the temporary name is never a backup; a run that fails
// leaves none of its files. 1 or the failure's Wynik.
int kopiaLokalna(const vyn::fb::FbConnectParams &baza, const std::vector<TKopia> &kopie)
{
    std::vector<TKopia> czesciowe;
    const auto usun = [](const std::vector<TKopia> &pliki) {
        for (const TKopia &k : pliki)
            QFile::remove(k.plik);
    };
    for (const TKopia &k : kopie) {
        const QString czesciowa = k.plik + kRozszerzenieCzesciowej;
        // Created first so that the engine writes into an owner-only file.
        QFile pusty(czesciowa);
        if (!pusty.open(QIODevice::WriteOnly | QIODevice::NewOnly, kTylkoWlasciciel)) {
            blad(QStringLiteral("Nie można utworzyć pliku kopii zapasowej '%1': %2")
                     .arg(czesciowa, pusty.errorString()));
            usun(czesciowe);
            return AppKopieZapasowe::kzpBladKopii;
        }
        czesciowe.push_back({k.baza, czesciowa});
    }
    if (const int wynik = wykonajKopie(baza, czesciowe); wynik != 1) {
        usun(czesciowe);
        return wynik;
    }
    std::vector<TKopia> gotowe;
    for (std::size_t i = 0; i < kopie.size(); ++i) {
        QFile::setPermissions(czesciowe[i].plik, kTylkoWlasciciel);
        if (!QFile::rename(czesciowe[i].plik, kopie[i].plik)) {
            blad(QStringLiteral("Nie można nadać kopii zapasowej nazwy '%1'.").arg(kopie[i].plik));
            usun(czesciowe);
            usun(gotowe);
            return AppKopieZapasowe::kzpBladKopii;
        }
        gotowe.push_back(kopie[i]);
    }
    return 1;
}

}   // namespace

namespace AppKopieZapasowe {

QString NazwaPliku(const QString &lokalizacja, const QString &wersja, const QDateTime &start)
{
    return plikBazy(lokalizacja) + QStringLiteral("_v") + wersja + u'_' + start.toString(QStringLiteral("yyyy-MM-dd"))
        + u'_' + start.toString(QStringLiteral("HH-mm-ss")) + QStringLiteral(".bak");
}

QString MiejsceKopii(const QString &lokalizacja, const QString &plik)
{
    const QString serwer = vyn::fb::FbService::serverOf(lokalizacja);
    return serwer.isEmpty() ? QStringLiteral("'%1'").arg(plik)
                            : QStringLiteral("'%1' na dysku serwera bazy danych %2").arg(plik, serwer);
}

QString KomunikatKopii(const QString &lokalizacja, const QString &plik)
{
    return QStringLiteral("Kopię zapasową bazy danych zapisano w pliku ") + MiejsceKopii(lokalizacja, plik) + u'.';
}

int KopieZDzisiaj()
{
    TvynView *kopie = AppIF ? AppIF->Views.Val(IDX("MI_KZP")) : nullptr;
    if (!kopie)
        return -1;
    // The server's date: a backup made before midnight on another workstation counts for its own day.
    return kopie->RecordCount(QStringLiteral(" WHERE DATA_ = CURRENT_DATE"));
}

namespace {

// The workstation's code, or its id when it has none: who is named as the one running a backup.
QString kodStanowiska(const std::map<QString, QString> &stanowisko, const QString &id)
{
    const auto kod = stanowisko.find(QStringLiteral("KOD"));
    return kod == stanowisko.end() || kod->second.trimmed().isEmpty() ? id : kod->second.trimmed();
}

// Wykonaj without its message: the folder it chose and the workstation running another backup.
int wykonaj(const std::map<QString, QString> *parametry, QString *plik, QString &katalog, QString &kto)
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
    const QString idStanowiska = AppData->Val(mapy::kStanowisko, QStringLiteral("ID"));
    std::map<QString, QString> stanowisko;
    if (idStanowiska.isEmpty() || stanowiska->SelectRecordPk(&stanowisko, idStanowiska, true) < 1)
        return kzpBrakStanowiska;

    const vyn::fb::FbConnectParams baza = AppDM->AppDb->params();
    const bool naSerwerze = !vyn::fb::FbService::serverOf(baza.database).isEmpty();
    const TKatalog wybrany = katalogKopii(stanowiska, idStanowiska, stanowisko[kKatalogStanowiska], baza.database);
    katalog = wybrany.sciezka;
    if (wybrany.wynik != 1)
        return wybrany.wynik;

    const QString nazwa = NazwaPliku(baza.database, AppWersja::WersjaProgramu(), QDateTime::currentDateTime());
    const QString sciezka = QDir(katalog).filePath(nazwa);
    if (plik)
        *plik = sciezka;
    // The attachments database in the same run, beside the main file under "bin_" + its name.
    const std::vector<TKopia> pliki = {
        {baza.database, sciezka},
        {bazaZalacznikow(baza.database), QDir(katalog).filePath(kPrzedrostekZalacznikow + nazwa)}};
    // Never over an earlier backup of the same second (a server refuses an existing file itself).
    for (const TKopia &k : pliki) {
        if (!naSerwerze && QFile::exists(k.plik)) {
            blad(QStringLiteral("Plik kopii zapasowej '%1' już istnieje.").arg(k.plik));
            return kzpBladKopii;
        }
    }

    // A backup counts only once it is complete: its row is written after the file.
    std::optional<TBlokadaKatalogu> blokada;
    if (!naSerwerze) {
        // One backup of the database into the folder at a time (until its row is written); a lock
        // of a process that died is taken over, and what that run left is removed.
        blokada.emplace(katalog, baza.database);
        if (const int zajeta = blokada->Zajmij(kodStanowiska(stanowisko, idStanowiska), kto); zajeta != 1) {
            blad(zajeta == kzpWTrakcie
                     ? QStringLiteral("Kopia zapasowa do katalogu '%1' jest już wykonywana (%2).").arg(katalog, kto)
                     : QStringLiteral("Nie można zablokować katalogu kopii zapasowych '%1'.").arg(katalog));
            return zajeta;
        }
        const QString nazwaBazy = plikBazy(baza.database);
        usunCzesciowe(katalog, nazwaBazy + QStringLiteral("_v"));
        usunCzesciowe(katalog, kPrzedrostekZalacznikow + nazwaBazy + QStringLiteral("_v"));
        if (const int wynik = kopiaLokalna(baza, pliki); wynik != 1)
            return wynik;
    } else if (const int wynik = wykonajKopie(baza, pliki); wynik != 1) {
        // The files lie on the server's machine, out of this program's reach.
        return wynik;
    }

    TZapisKopii zapis;
    const QString id = AppLog::GenId(QStringLiteral("P_KZP_ID"));
    std::map<QString, QString> wiersz{{QStringLiteral("FK_KMP"), idStanowiska},
                                      {QStringLiteral("SCIEZKA"), katalog},
                                      {QStringLiteral("PLIK"), nazwa}};
    QString kolumna;
    const int wynik = id.isEmpty() ? -1 : zapis.Zapisz(false, id, kolumna, &wiersz, false, true);
    if (wynik < 1) {
        blad(QStringLiteral("Nie zapisano kopii zapasowej '%1' w KOPIE_ZAPASOWE (%2 %3).")
                 .arg(sciezka)
                 .arg(wynik)
                 .arg(kolumna));
        return kzpBladZapisu;
    }
    return wynik;
}

// The sentences of the failures: %1 the folder as MiejsceKopii names it, %2 the workstation.
struct TOpis
{
    int wynik;
    const char *tekst;
};
constexpr TOpis kOpisy[] = {
    {kzpBrakStanowiska,
     "Kopia zapasowa bazy danych nie została wykonana: nie można odczytać ustawień tego "
     "stanowiska w bazie danych."},
    {kzpBrakKatalogu, "Domyślny katalog kopii zapasowych nie istnieje i nie może zostać utworzony. Katalog: %1."},
    {kzpBladZapisu,
     "Kopia zapasowa bazy danych została zapisana w katalogu %1, ale nie udało się zapisać jej w "
     "wykazie kopii zapasowych."},
    {kzpBladKopii,
     "Nie udało się wykonać kopii zapasowej bazy danych do katalogu %1: serwer bazy danych przerwał "
     "kopię (przyczyna jest zapisana w dzienniku programu)."},
    {kzpBladOdczytu, "Kopia zapasowa bazy danych nie została wykonana: nie można odczytać wykazu kopii zapasowych."},
    {kzpWTrakcie,
     "Kopia zapasowa jest właśnie wykonywana na stanowisku %2 do katalogu %1. Spróbuj ponownie po jej "
     "zakończeniu."},
    {kzpBrakKataloguStanowiska, "Katalog kopii zapasowych nie istnieje i nie może zostać utworzony. Katalog: %1."},
    {kzpBrakUslugi,
     "Nie udało się połączyć z usługą kopii zapasowych serwera bazy danych: kopia zapasowa do "
     "katalogu %1 nie została wykonana."},
    {kzpBrakMiejsca,
     "Na dysku katalogu kopii zapasowych %1 zabrakło miejsca: kopia zapasowa bazy danych nie została "
     "wykonana."},
    {kzpKatalogTylkoDoOdczytu,
     "Do katalogu kopii zapasowych %1 nie można zapisywać: kopia zapasowa bazy danych nie "
     "została wykonana."},
    {kzpKatalogSerwera,
     "Serwer bazy danych nie może zapisać kopii zapasowej w katalogu %1. Katalog kopii zapasowych "
     "musi istnieć na dysku serwera i być zapisywalny dla jego użytkownika firebird."},
    {kzpOdmowaAdministratora,
     "Serwer bazy danych nie przyjął loginu lub hasła administratora bazy danych: kopia "
     "zapasowa do katalogu %1 nie została wykonana."},
    {kzpBezAdministratora,
     "Nie podano loginu administratora bazy danych: kopia zapasowa do katalogu %1 nie została "
     "wykonana."},
};

}   // namespace

QString OpisWyniku(int wynik, const QString &lokalizacja, const QString &katalog, const QString &stanowisko)
{
    for (const TOpis &o : kOpisy) {
        if (o.wynik != wynik)
            continue;
        QString tekst = QString::fromUtf8(o.tekst);
        if (tekst.contains(QLatin1String("%1")))
            tekst = tekst.arg(MiejsceKopii(lokalizacja, katalog));
        return tekst.contains(QLatin1String("%2")) ? tekst.arg(stanowisko) : tekst;
    }
    return QString();
}

QString DomyslnyKatalog(const QString &lokalizacja)
{
    if (vyn::fb::FbService::serverOf(lokalizacja).isEmpty())
        return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("DEFAULT_BACKUP_PATH")) : QString();
    // The server's own separator: a Windows server's path has "\\".
    const QString sciezka = vyn::fb::FbService::pathOf(lokalizacja);
    const qsizetype koniec = std::max(sciezka.lastIndexOf(u'\\'), sciezka.lastIndexOf(u'/'));
    return koniec < 0 ? QString() : sciezka.left(koniec + 1) + QStringLiteral("backup");
}

struct TBlokadaKatalogu::Dane
{
    explicit Dane(const QString &plik) : sciezka(plik), blokada(plik), kto(plik + QStringLiteral(".stanowisko")) {}
    QString sciezka;
    QLockFile blokada;
    QString kto;   // the holder's workstation code
    bool zajeta = false;
};

TBlokadaKatalogu::TBlokadaKatalogu(const QString &katalog, const QString &lokalizacja)
    : d(std::make_unique<Dane>(QDir(katalog).filePath(plikBazy(lokalizacja) + QStringLiteral(".kopia.lock"))))
{
    d->blokada.setStaleLockTime(kBlokadaNieaktualnaMs);
}

TBlokadaKatalogu::~TBlokadaKatalogu()
{
    if (d->zajeta)
        QFile::remove(d->kto);
}

int TBlokadaKatalogu::Zajmij(const QString &stanowisko, QString &kto)
{
    if (!d->blokada.tryLock(0)) {
        if (d->blokada.error() == QLockFile::PermissionError)
            return kzpKatalogTylkoDoOdczytu;
        if (d->blokada.error() != QLockFile::LockFailedError)
            return kzpBladKopii;
        QFile plik(d->kto);
        kto = plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()).trimmed() : QString();
        qint64 pid = 0;
        QString aplikacja;
        if (kto.isEmpty())
            d->blokada.getLockInfo(&pid, &kto, &aplikacja);
        return kzpWTrakcie;
    }
    d->zajeta = true;
    QFile::setPermissions(d->sciezka, kTylkoWlasciciel);
    QFile plik(d->kto);
    if (plik.open(QIODevice::WriteOnly | QIODevice::Truncate, kTylkoWlasciciel))
        plik.write(stanowisko.toUtf8());
    return 1;
}

int Wykonaj(const std::map<QString, QString> *parametry, QString *plik, QString *powod)
{
    QString katalog, kto;
    const int wynik = wykonaj(parametry, plik, katalog, kto);
    if (powod && wynik < 0)
        *powod = OpisWyniku(wynik, AppDM && AppDM->AppDb ? AppDM->AppDb->params().database : QString(), katalog, kto);
    return wynik;
}

}   // namespace AppKopieZapasowe
