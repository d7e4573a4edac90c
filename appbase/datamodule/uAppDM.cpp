// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppDM.h"

#include "uvynFireBirdErrorCodes.h"

#include <QPointer>

#include "FbAttachment.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "HttpClient.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLogPomoc.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QDateTime>
#include <algorithm>
#include <QDebug>
#include <QFile>
#include <utility>

namespace {

const QString kPlikKodowBledow = QStringLiteral("KodyBledow.ini");
const QString kSekcjaKodow = QStringLiteral("ANG");
constexpr int kBrakObiektu = -204;   // an unknown table, view or procedure
const QString kSekcjaConfig = QStringLiteral("config");
const QString kSekcjaStara = QStringLiteral("TARVO");

// The program folder of the constant table (the writable base folder), with a final separator.
QString folderProgramu()
{
    if (AppIF && AppIF->AppConst) {
        const QString folder = AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU"));
        if (!folder.isEmpty())
            return folder.endsWith(u'/') ? folder : folder + u'/';
    }
    return vyn::rtl::baseFolder() + u'/';
}

// The error-code file of the base folder, or the default shipped beside the program.
QString plikKodowBledow()
{
    const QString wlasny = folderProgramu() + kPlikKodowBledow;
    const QString domyslny = vyn::rtl::programFolder() + u'/' + kPlikKodowBledow;
    return QFile::exists(wlasny) || !QFile::exists(domyslny) ? wlasny : domyslny;
}

std::unique_ptr<vyn::rtl::IniFile> plikIni(const QString &sciezka, bool tylkoWlasciciel = false)
{
    auto ini = std::make_unique<vyn::rtl::IniFile>(sciezka);
    if (tylkoWlasciciel) {
        ini->setOwnerOnly(true);
        if (QFile::exists(sciezka))
            QFile::setPermissions(sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return ini;
}

// Keys of the older section "TARVO" move into "config" (overwriting), and the old section goes.
void przeniesStaraSekcje(vyn::rtl::IniFile &ini)
{
    if (!ini.SectionExists(kSekcjaStara))
        return;
    ini.setAutoSave(false);
    for (const QString &klucz : ini.ReadSection(kSekcjaStara))
        ini.WriteString(kSekcjaConfig, klucz, ini.ReadString(kSekcjaStara, klucz, QString()));
    ini.EraseSection(kSekcjaStara);
    ini.UpdateFile();
    ini.setAutoSave(true);
}

}   // namespace

TAppDM::TAppDM(QObject *owner)
    : QObject(owner),
      AppDb(std::make_unique<vyn::fb::FbAttachment>()),
      itr1(std::make_unique<vyn::fb::FbTransaction>(*AppDb)),
      AppDbBin(std::make_unique<vyn::fb::FbAttachment>()),
      ibTranBin(std::make_unique<vyn::fb::FbTransaction>(*AppDbBin))
{
    vyn::net::HttpSettings http;
    http.caFile = PlikCertyfikatow();
    m_http = std::make_unique<vyn::net::HttpClient>(http);
    setObjectName(QStringLiteral("AppDM"));
    DbE = new TvynDbEngine(this);
    DbE->setObjectName(QStringLiteral("DbE"));
    DbE->SetDbEngine(TvynDbEngine::IBX6_0);

    // Through the program's data module, whichever lives when a refusal is worded.
    TvynFireBirdErrorCodes::UstawTabeleWskazywane([](const QString &tabela, const QString &kolumna) {
        return AppDM ? TvynFireBirdErrorCodes::tabelaWskazywana(*AppDM->AppDb, tabela, kolumna) : QString();
    });
    TvynFireBirdErrorCodes::UstawKolumnyODlugosci([](const QString &tabela, int dlugosc) {
        return AppDM ? TvynFireBirdErrorCodes::kolumnyODlugosci(*AppDM->AppDb, tabela, dlugosc) : QStringList();
    });
    DbT = nowyDbT(DbE, AppDb.get(), true);
    DbT->setObjectName(QStringLiteral("DbT"));
    DbT2 = nowyDbT(DbE, AppDb.get(), true);
    DbT2->setObjectName(QStringLiteral("DbT2"));
    dbTTimer = nowyDbT(DbE, AppDb.get(), true);
    dbTTimer->setObjectName(QStringLiteral("dbTTimer"));
    DbTBin = nowyDbT(DbE, AppDbBin.get(), false);
    DbTBin->setObjectName(QStringLiteral("DbTBin"));

    const QString program = folderProgramu();
    iniUstawienia = plikIni(program + QStringLiteral("data/0.ini"), true);
    iniFilters = plikIni(program + QStringLiteral("data/0.ini"), true);
    AppIni = plikIni(program + QStringLiteral("config.ini"), true);
    BazyIni = plikIni(program + QStringLiteral("bazy.ini"), true);
    iniKodyBledow = plikIni(plikKodowBledow());

    m_folderUzytkownika = AppLogPomoc::FolderUzytkownika();
    iniUserConfig = plikIni(m_folderUzytkownika + QStringLiteral("/config.ini"), true);
    iniUserBazy = plikIni(m_folderUzytkownika + QStringLiteral("/bazy.ini"), true);

    przeniesStaraSekcje(*iniUserConfig);
    przeniesStaraSekcje(*AppIni);

    const QStringList przestarzale{m_folderUzytkownika + QStringLiteral("/tarvo.ini"),
                                   program + QStringLiteral("tarvo.ini"), program + QStringLiteral("taradmin.ini")};
    for (const QString &stary : przestarzale)
        QFile::remove(stary);
}

TAppDM::~TAppDM()
{
    // The entries go first, so nothing reads a back-end being freed; then the back-ends, while
    // their connections still exist. Guarded: deleting one back-end may take others with it.
    DbT = DbT2 = dbTTimer = DbTBin = nullptr;
    QList<QPointer<QObject>> dzieci;
    for (QObject *dziecko : children())
        dzieci.append(dziecko);
    for (const QPointer<QObject> &dziecko : dzieci)
        if (dziecko)
            delete dynamic_cast<TvynDbTech *>(dziecko.data());
}

QString TAppDM::PlikCertyfikatow()
{
    const vyn::rtl::IniFile plik(vyn::rtl::basePath(TAppConst::InstallFileName()));
    return plik.ReadString(QStringLiteral("mail"), QStringLiteral("CA_FILE"), QString());
}

TvynDbTechIBC *TAppDM::nowyDbT(TvynDbEngine *silnik, vyn::fb::FbAttachment *polaczenie, bool bledyDoAppDbError)
{
    auto *dbt = new TvynDbTechIBC(this);
    dbt->SetMainConnection(polaczenie);
    dbt->DbEngine = silnik;
    dbt->CharacterSet = QStringLiteral("UTF8");
    dbt->User = QStringLiteral("SYSDBA");
    dbt->Repeat = 1;
    dbt->RepeatTime = 1000;
    dbt->AutoTransactions = true;
    if (bledyDoAppDbError)
        dbt->OnError = [this](const vyn::fb::FbError &blad) { AppDbError(blad); };
    else   // the companion's other errors keep the back-end's own message
        dbt->OnError = [this, dbt](const vyn::fb::FbError &blad) {
            if (blad.isConnectionLost())
                AppDbError(blad);
            else if (!blad.isDiskFull()) {
                if (IF && IF->Log)
                    IF->Log->Error(QStringLiteral("[AppDM] ") + blad.toString());
                vyn::rtl::showMessage(dbt->failureMessage(blad.statement, blad));
            }
        };
    const bool glowne = polaczenie == AppDb.get();
    dbt->OnReattach = [this, glowne](vyn::fb::FbAttachment &c) {
        // The server is back: the next outage is told again.
        PolaczonoPonownie();
        const QString lgwId =
            glowne && AppData ? AppData->Val(mapy::kSesja, QStringLiteral("LGW_ID")).trimmed() : QString();
        if (!lgwId.isEmpty() && lgwId != m_wylogowany)
            znakLogowania(c, lgwId);
    };
    return dbt;
}

void TAppDM::Wylogowano(const QString &lgwId)
{
    m_wylogowany = lgwId;
    if (AppDb->isAttached())
        znakLogowania(*AppDb, QString());
}

// Sets LGW_ID of the attachment's session to the login's key (a number), or clears it.
void TAppDM::znakLogowania(vyn::fb::FbAttachment &polaczenie, const QString &lgwId) const
{
    bool liczba = false;
    const int klucz = lgwId.toInt(&liczba);
    const QString wartosc = liczba ? QString::number(klucz) : QStringLiteral("NULL");
    vyn::fb::FbTransaction t(polaczenie);
    if (!t.start()
        || !polaczenie.execute(t,
                               QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN "
                                              "R = RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', ")
                                   + wartosc + QStringLiteral("); END"))
        || !t.commit())
        qWarning().noquote() << "[AppDM] the login's mark on the connection was not set:"
                             << polaczenie.lastError().toString();
}

void TAppDM::przygotujDbT(TvynDbTechIBC *nowy, bool autoTransakcje)
{
    nowy->SetMainConnection(DbT->MainConnection());
    nowy->Path = DbT->Path;
    nowy->User = DbT->User;
    nowy->Password = DbT->Password;
    nowy->Role = DbT->Role;
    nowy->CharacterSet = DbT->CharacterSet;
    nowy->DbEngine = DbT->DbEngine;
    nowy->Repeat = DbT->Repeat;
    nowy->RepeatTime = DbT->RepeatTime;
    nowy->AutoTransactions = autoTransakcje;
    nowy->OnError = DbT->OnError;
    const QTime teraz = QTime::currentTime();
    nowy->setObjectName(QStringLiteral("dbt_") + teraz.toString(QStringLiteral("hh_mm_ss")) + u'_'
                        + QString::number(teraz.msec()));
}

bool TAppDM::wlasny(const TvynDbTech *dbt) const
{
    return dbt == DbT || dbt == DbT2 || dbt == dbTTimer || dbt == DbTBin;
}

int TAppDM::DeleteDbT(TvynDbTech *dbt)
{
    if (!dbt || wlasny(dbt))
        return -1;
    delete dbt;
    return 1;
}

QString TAppDM::TekstBleduSerwera(const vyn::rtl::IniFile *kodyBledow, int kodSql, qint64 kodSerwera)
{
    const QString kody = QString::number(kodSql) + u'/' + QString::number(kodSerwera);
    const QString tekst = kodyBledow ? kodyBledow->ReadString(kSekcjaKodow, kody, QString()) : QString();
    QString komunikat = QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji. ");
    if (tekst.isEmpty() && kodSql == kBrakObiektu)
        komunikat +=
            QStringLiteral("W bazie danych brakuje obiektu (tabeli, widoku lub procedury), którego ta operacja "
                           "potrzebuje.");
    else if (tekst.isEmpty())
        komunikat += QStringLiteral("Przyczyną może być wadliwa praca sieci komputerowej lub serwera bazy danych.");
    else
        komunikat += QStringLiteral("Komunikat serwera: '") + tekst + QStringLiteral("'.");
    return komunikat + QStringLiteral("\n(Kod komunikatu: ") + kody + u')';
}

namespace {

// Whether the statement only reads (a SELECT, or one beginning with its WITH).
bool odczyt(const QString &polecenie)
{
    const QString p = polecenie.trimmed();
    return p.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
        || p.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

bool wywolanie(const QString &polecenie)
{
    return polecenie.trimmed().startsWith(QLatin1String("EXECUTE PROCEDURE"), Qt::CaseInsensitive);
}

const QString kNieznanyWynikZatwierdzenia = QStringLiteral(
    "Utracono połączenie z serwerem bazy danych Firebird podczas zatwierdzania zmian. Nie wiadomo, czy zmiany "
    "zostały zapisane: sprawdź to po ponownym połączeniu z bazą.");

}   // namespace

QString TAppDM::TekstUtraconegoPolaczenia(int kodSql, qint64 kodSerwera)
{
    return QStringLiteral("Utracono połączenie z serwerem bazy danych Firebird. Operacja nie została wykonana, a "
                          "niezatwierdzone zmiany zostały wycofane. Program połączy się z bazą ponownie przy "
                          "następnej operacji.\n(Kod komunikatu: ")
        + QString::number(kodSql) + u'/' + QString::number(kodSerwera) + u')';
}

void TAppDM::DolaczPolaczenie(const vyn::fb::FbAttachment &polaczenie)
{
    std::erase_if(m_inne, [](const auto &inne) { return inne.expired(); });
    m_inne.push_back(polaczenie.data());
}

bool TAppDM::utrataTrwa()
{
    if (!AppDb->isAttached() || !AppDbBin->isAttached())
        return true;
    return std::ranges::any_of(m_inne, [](const auto &inne) {
        const auto dane = inne.lock();
        return dane && vyn::fb::FbAttachment::fromData(dane).wasLost();
    });
}

// A server that went away took every attachment of the program to it: each is ended without asking
// the server and attaches again at its next use, when the server is back.
void TAppDM::zapomnijPolaczenia()
{
    std::vector<vyn::fb::FbAttachment> polaczenia{*AppDb, *AppDbBin};
    for (const auto &inne : m_inne)
        if (const auto dane = inne.lock())
            polaczenia.push_back(vyn::fb::FbAttachment::fromData(dane));
    for (vyn::fb::FbAttachment &polaczenie : polaczenia)
        if (polaczenie.isAttached())
            polaczenie.forgetLostConnection();
}

void TAppDM::AppDbError(const vyn::fb::FbError &blad)
{
    // Only errors the server reported; the wrapper's own (no connection, bad input) are not shown here.
    if (blad.gdsCode == 0 || !AppIF)
        return;
    // A read of an object a later part of the schema creates (a pending one) finds nothing: a
    // WARNING line, no message.
    if (blad.kind == vyn::fb::FbErrorKind::MissingObject && odczyt(blad.statement)) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[AppDM] brak obiektu w bazie danych, odczyt bez wierszy: ")
                             + blad.toString());
        return;
    }
    // A call of a procedure still pending answers -1 (its caller's failure): a WARNING line, no message.
    if (blad.kind == vyn::fb::FbErrorKind::MissingObject && wywolanie(blad.statement)) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[AppDM] brak procedury w bazie danych, wywołanie odpowiada -1: ")
                             + blad.toString());
        return;
    }
    // The engine's text, the statement and its values go to the log; the person reads Polish words.
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[AppDM] ") + blad.toString());
    if (blad.isConnectionLost()) {
        // Told already while a connection is still down: this is the same outage.
        if (std::exchange(m_utrataZgloszona, true) && utrataTrwa())
            return;
        zapomnijPolaczenia();
        // A commit whose answer was lost may have been made on the server or not.
        AppIF->Kom(blad.statement == QLatin1String("COMMIT") ? kNieznanyWynikZatwierdzenia
                                                             : TekstUtraconegoPolaczenia(blad.sqlCode, blad.gdsCode),
                   vynKmn::kmnBlad, 0);
        return;
    }
    if (blad.isDiskFull())
        return;   // the back-end tells it
    const QString odmowa = TvynFireBirdErrorCodes::odmowa(blad);
    AppIF->Kom(odmowa.isEmpty() ? TekstBleduSerwera(iniKodyBledow.get(), blad.sqlCode, blad.gdsCode) : odmowa,
               vynKmn::kmnInformacja, 0);
}
