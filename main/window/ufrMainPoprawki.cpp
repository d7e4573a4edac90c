// SPDX-License-Identifier: GPL-3.0-or-later
// TfrMain: the one-time data fixes of the first show (SMTP passwords re-encoded, analysis layouts
// copied, the e-shop and help passwords enciphered) and the clearing of the temporary attachments
// folder. Each fix runs in a transaction of its own that first writes its row in
// POPRAWKI_JEDNORAZOWE, so it is done whole or not at all, and once: a second workstation starting
// the same fix at that moment fails on the row the first holds and skips the fix without a word. A database marked by an earlier program in the own company's
// row (HASLO holding the re-encoding marker, 21 document copies) counts as fixed; nothing writes
// those markers any more.
#include "ufrMain.h"

#include "Cp1250.h"
#include "FbAttachment.h"
#include "FbTransaction.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unistd.h>

namespace {

const QString kPoprawkaSmtp = QStringLiteral("PRZEKODOWANIE_HASEL_SMTP");
const QString kPoprawkaAnaliz = QStringLiteral("PLIKI_INI_ANALIZ");
const QString kPoprawkaHasel = QStringLiteral("SZYFROWANIE_HASEL_SKLEPU_I_POMOCY");
// The passwords of the configuration stored in the clear by an earlier program.
const char *const kHaslaJawne[] = {"MYSQL_PASSWORD", "HOL_HASLO"};
// Markers an earlier program left in the own company's row.
const QString kZnacznikSmtp = QStringLiteral("smtpv2");
const QString kZnacznikAnaliz = QStringLiteral("21");

int idx(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

TvynTable *tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(idx(identyfikator)) : nullptr;
}

void log(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[TfrMain] ") + tekst);
}

// A back-end with a transaction of its own, rolled back unless committed.
class Transakcja
{
public:
    Transakcja() : m_dbt(AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr) {}
    ~Transakcja()
    {
        if (!m_dbt)
            return;
        if (!m_zatwierdzona)
            m_dbt->RollbackTrans();
        AppDM->DeleteDbT(m_dbt);
    }
    Transakcja(const Transakcja &) = delete;
    Transakcja &operator=(const Transakcja &) = delete;

    TvynDbTechIBC *dbt() const { return m_dbt; }
    bool zatwierdz() { return m_zatwierdzona = m_dbt->CommitTrans() > 0; }

private:
    TvynDbTechIBC *m_dbt;
    bool m_zatwierdzona = false;
};

// 1 recorded, 0 not, -1 unknown (no table of fixes: the fix cannot be recorded, so it does not run).
int wykonana(const QString &kod, TvynDbTech *dbt)
{
    QString liczba;
    if (dbt->SelField(
            QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'POPRAWKI_JEDNORAZOWE'"),
            liczba, false)
            <= 0
        || liczba != u"1")
        return -1;
    if (dbt->SelField(QStringLiteral("SELECT COUNT(*) FROM POPRAWKI_JEDNORAZOWE WHERE KOD = '") + kod + u'\'', liczba,
                      false)
        <= 0)
        return -1;
    return liczba == u"0" ? 0 : 1;
}

// Takes the fix for the transaction: its row written first, under the row's lock. False (and nothing
// said: the failure goes to the log) when another workstation holds or has written the row.
bool zajmij(const QString &kod, Transakcja &t)
{
    if (!t.dbt() || !AppDM || !AppDM->AppDb)
        return false;
    vyn::fb::FbAttachment &baza = *AppDM->AppDb;
    if (baza.execute(t.dbt()->getTransaction(), QStringLiteral("INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES (?)"),
                     {kod}))
        return true;
    log(QStringLiteral("Poprawka ") + kod + QStringLiteral(" pominięta: wykonuje ją inne stanowisko. ")
        + baza.lastError().toString());
    return false;
}

// The own company's row (FIRMA = 1); empty when it cannot be read.
TvynRecord wlasnaFirma(TvynDbTech *dbt)
{
    TvynRecord firma;
    if (TvynTable *knt = tabela("MI_KNT")) {
        const TvynRecord warunek{{QStringLiteral("FIRMA"), QStringLiteral("1")}};
        knt->SelectRecordWhere(&firma, knt->MakeWhere(&warunek, QString()), true, dbt);
    }
    return firma;
}

// Whether the fix is still to run: not recorded.
bool doWykonania(const QString &kod)
{
    const Transakcja t;
    if (!t.dbt())
        return false;
    const int stan = wykonana(kod, t.dbt());
    if (stan < 0)
        log(QStringLiteral("Brak tabeli poprawek jednorazowych; poprawka ") + kod + QStringLiteral(" pominięta."));
    return stan == 0;
}

// Whether the fix is still to run: not recorded, and not marked by an earlier program (then it is
// recorded now). The marker column and its value name the earlier program's mark.
bool doWykonania(const QString &kod, const char *kolumna, const QString &znacznik)
{
    if (!doWykonania(kod))
        return false;
    const Transakcja t;
    const TvynRecord firma = wlasnaFirma(t.dbt());
    if (AppLog::vynValue(&firma, QLatin1String(kolumna)) != znacznik)
        return true;
    Transakcja zapis;
    if (zajmij(kod, zapis))
        zapis.zatwierdz();
    return false;
}

// Re-encodes SMTP_PASSWORD of the rows; false when a row cannot be encoded or written.
bool przekoduj(TvynTable *t, const QString &where, const QString &klucz, TvynDbTech *dbt)
{
    TvynRecordSet wiersze;
    if (t->SelectRecordSet(&wiersze, where, QString(), true, dbt) < 0)
        return false;
    for (const TvynRecord &wiersz : wiersze) {
        const QString zapisane = AppLog::vynValue(&wiersz, QStringLiteral("SMTP_PASSWORD"));
        if (zapisane.isEmpty())
            continue;
        const QString jawne = AppLog::DecodePass2(zapisane, klucz);
        if (jawne.isEmpty())
            continue;   // not in the older form: left as it is
        TvynRecord nowe{{QStringLiteral("SMTP_PASSWORD"), AppLog::EncodePass(jawne, klucz)}};
        if (nowe.begin()->second.isEmpty())
            return false;
        QString blednePole;
        if (t->UpdatePk(&nowe, blednePole, AppLog::vynValue(&wiersz, QStringLiteral("ID")), false, false, dbt) <= 0)
            return false;
    }
    return true;
}

// The bytes of the attachment's BINARIA row; empty when there is none or it cannot be read.
QByteArray bajtyZalacznika(const TvynRecord &zalacznik)
{
    if (!AppDM || !AppDM->AppDbBin || !AppDM->DbTBin || !AppDM->AppDbBin->isAttached())
        return QByteArray();
    const auto liczba = [&zalacznik](const char *kolumna) {
        return AppLog::vynValue(&zalacznik, QLatin1String(kolumna)).toLongLong();
    };
    return AppDM->AppDbBin
        ->selectValue(AppDM->DbTBin->getTransaction(),
                      QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = ? AND MI = ? AND ID_REKORDU = ?"),
                      {liczba("ID"), liczba("MI"), liczba("ID_REKORDU")})
        .toByteArray();
}

// Clears the folder's content; links are removed, never followed.
void wyczysc(const QString &folder)
{
    const QFileInfoList wpisy =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &wpis : wpisy) {
        const QString sciezka = wpis.absoluteFilePath();
        if (wpis.isDir() && !wpis.isSymLink()) {
            QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            wyczysc(sciezka);
            QDir().rmdir(sciezka);
        } else {
            QFile::remove(sciezka);
        }
    }
}

QString kanoniczna(const QString &sciezka)
{
    return QFileInfo(sciezka).canonicalFilePath();
}

}   // namespace

QString tarvo::StalaProgramu(const char *nazwa)
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QString::fromLatin1(nazwa)) : QString();
}

QString tarvo::FolderTymczasowy()
{
    const QString folder = tarvo::StalaProgramu("KATALOG_TYMCZASOWY_ZALACZNIKOW");
    if (folder.trimmed().isEmpty())
        return QString();
    // Tested without the trailing "/", which would follow a link to its target.
    const QFileInfo info(QDir::cleanPath(folder));
    if (info.isSymLink()) {
        log(QStringLiteral("Folder tymczasowy ") + folder
            + QStringLiteral(" jest dowiązaniem symbolicznym; nie jest czyszczony ani zmieniany."));
        return QString();
    }
    if (!info.exists() && !QDir().mkpath(folder))
        return QString();
    const QFileInfo gotowy(folder);
    if (!gotowy.isDir() || gotowy.ownerId() != ::getuid()
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return kanoniczna(folder);
}

void TfrMain::PrzekodujHaslaSmtp()
{
    if (!doWykonania(kPoprawkaSmtp, "HASLO", kZnacznikSmtp))
        return;
    const QString klucz = tarvo::StalaProgramu("SMTP_PASS_KEY");
    if (AppLog::EncodePass(QStringLiteral("?"), klucz).isEmpty()) {
        log(QStringLiteral("Brak biblioteki szyfrującej; hasła SMTP nie zostały przekodowane."));
        return;
    }
    TvynTable *knf = tabela("MI_KNF");
    TvynTable *uzt = tabela("MI_UZT");
    Transakcja t;
    if (!knf || !uzt || !zajmij(kPoprawkaSmtp, t))
        return;
    const TvynConditions niepuste{{QStringLiteral("SMTP_PASSWORD"),
                                   TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QString(), QString(), false, true)}};
    if (przekoduj(knf, QString(), klucz, t.dbt())
        && przekoduj(uzt, uzt->MakeWhere(&niepuste, QString()), klucz, t.dbt()))
        t.zatwierdz();
}

void TfrMain::SzyfrujHaslaSklepuIPomocy()
{
    if (!doWykonania(kPoprawkaHasel))
        return;
    const QString klucz = tarvo::StalaProgramu("SMTP_PASS_KEY");
    if (AppLog::EncodePass(QStringLiteral("?"), klucz).isEmpty()) {
        log(QStringLiteral("Brak biblioteki szyfrującej; hasła sklepu i pomocy nie zostały zaszyfrowane."));
        return;
    }
    TvynTable *knf = tabela("MI_KNF");
    Transakcja t;
    if (!knf || !zajmij(kPoprawkaHasel, t))
        return;
    TvynRecordSet wiersze;
    if (knf->SelectRecordSet(&wiersze, QString(), QString(), true, t.dbt()) < 0)
        return;
    for (const TvynRecord &wiersz : wiersze) {
        TvynRecord nowe;
        for (const char *kolumna : kHaslaJawne)
            if (const QString jawne = AppLog::vynValue(&wiersz, QLatin1String(kolumna)); !jawne.isEmpty())
                nowe[QLatin1String(kolumna)] = AppLog::EncodePass(jawne, klucz);
        if (std::any_of(nowe.begin(), nowe.end(), [](const auto &w) { return w.second.isEmpty(); }))
            return;
        QString blednePole;
        if (!nowe.empty()
            && knf->UpdatePk(&nowe, blednePole, AppLog::vynValue(&wiersz, QStringLiteral("ID")), false, false, t.dbt())
                <= 0)
            return;
    }
    t.zatwierdz();
}

void TfrMain::PrzeniesPlikiIniAnaliz()
{
    if (!doWykonania(kPoprawkaAnaliz, "ILOSC_KOPII_DOKUMENTOW", kZnacznikAnaliz))
        return;
    TvynTable *zlc = tabela("MI_ZLC");
    Transakcja t;
    if (!zlc || !zajmij(kPoprawkaAnaliz, t))
        return;
    TvynRecordSet wiersze;
    zlc->SelectRecordSet(&wiersze,
                         QStringLiteral(" WHERE ( MI = 7000 OR MI BETWEEN 5000 AND 5999 ) AND PLIK_INI IS NULL "),
                         QStringLiteral("ID"), true, t.dbt());
    for (const TvynRecord &wiersz : wiersze) {
        const QByteArray bajty = bajtyZalacznika(wiersz);
        if (bajty.isEmpty())
            continue;
        AppLog::UpdateBlobString(QStringLiteral("ZALACZNIKI"), QStringLiteral("PLIK_INI"),
                                 AppLog::vynValue(&wiersz, QStringLiteral("ID")), vyn::rtl::decodeText(bajty),
                                 &t.dbt()->getTransaction());
    }
    t.zatwierdz();
}

int TfrMain::UsunZawartoscKatalogu(const QString &sciezka)
{
    const QString folder = tarvo::FolderTymczasowy();
    const QString cel = sciezka.trimmed().isEmpty() ? QString() : kanoniczna(sciezka);
    if (folder.isEmpty() || cel.isEmpty() || cel == QDir::rootPath() || cel == kanoniczna(QDir::homePath()))
        return 1;
    if (cel == folder || cel.startsWith(folder + u'/'))
        wyczysc(cel);
    return 1;
}
