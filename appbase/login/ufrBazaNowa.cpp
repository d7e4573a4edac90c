// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrBazaNowa.h"

#include "FbAttachment.h"
#include "FbScript.h"
#include "FbService.h"
#include "FbTemplate.h"
#include "FbTransaction.h"
#include "FileDialog.h"
#include "Paths.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "ufrWait.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

constexpr int kDlugoscLoginu = 35;   // UZYTKOWNICY.KOD

// What the person is told of a failed step on the database `lokalizacja`: the cause in Polish, the
// engine's own text in the log.
QString opisBledu(const vyn::fb::FbError &blad, const QString &lokalizacja)
{
    // Logged before the first return, because none of the sentences returned below carries the
    // engine's text.
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[Nowa baza danych] %1: %2").arg(lokalizacja, blad.toString()));
    const QString serwer = vyn::fb::FbService::serverOf(lokalizacja);
    const QString plik = vyn::fb::FbService::pathOf(lokalizacja);
    if (!serwer.isEmpty())
        if (const QString przyczyna = AppLog::PrzyczynaOdmowySerwera(blad, serwer); !przyczyna.isEmpty())
            return przyczyna;
    // The server's DatabaseAccess keeps databases out of that folder.
    constexpr qint64 kDostepZabroniony = 335544831;   // isc_conf_access_denied
    if (!serwer.isEmpty() && blad.hasCode(kDostepZabroniony))
        return QStringLiteral("Serwer bazy danych %1 nie pozwala umieszczać baz danych w '%2' (ustawienie "
                              "DatabaseAccess w pliku firebird.conf serwera).")
            .arg(serwer, plik);
    if (blad.isDiskFull())
        return QStringLiteral("Brak miejsca na dysku dla pliku bazy danych '%1'.").arg(plik);
    // The general I/O test comes after the disk-full one, so a full disk keeps its own message
    // even if the error carries this code as well.
    if (blad.hasCode(vyn::fb::gds::IoError))
        return serwer.isEmpty()
            ? QStringLiteral("Nie można utworzyć pliku bazy danych '%1'.").arg(plik)
            : QStringLiteral("Serwer bazy danych %1 nie może utworzyć pliku '%2': plik już istnieje, katalogu nie ma "
                             "na dysku serwera albo serwer Firebird nie może w nim zapisywać.")
                  .arg(serwer, plik);
    return QStringLiteral("Serwer bazy danych odmówił wykonania polecenia. Szczegóły zapisano w dzienniku programu.");
}

// Clean-up for a creation that failed halfway. It reports nothing: a database that cannot be
// attached is left alone, and the caller's message about the first failure stays as it was.
void usunBaze(const vyn::fb::FbConnectParams &params)
{
    vyn::fb::FbAttachment baza;
    if (baza.attach(params))
        baza.dropDatabase();
}

// The administrator's account with every right of the catalogue.
bool dodajAdministratora(const vyn::fb::FbConnectParams &params, const QString &login, const QString &skrot,
                         QString *blad)
{
    vyn::fb::FbAttachment baza;
    bool gotowe = baza.attach(params);
    if (gotowe) {
        // The transaction lives inside this block so that it is gone before the attachment is
        // detached below.
        vyn::fb::FbTransaction tr(baza);
        // One id ties the account to its rights. The && chain stops at the first failure,
        // including an id of 0 or less, so the account and its rights are committed together or
        // rolled back together.
        const qint64 id = baza.generatorValue(tr, QStringLiteral("G_UZT_ID"));
        gotowe = id > 0
            && baza.execute(tr,
                            QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA, HASLO, ADMINISTRATOR) "
                                           "VALUES (?, ?, ?, ?, 1)"),
                            {id, login, QStringLiteral("Administrator"), skrot})
            && baza.execute(tr,
                            QStringLiteral("INSERT INTO UZYTKOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) "
                                           "SELECT ?, ID, 1 FROM UPRAWNIENIA"),
                            {id})
            && tr.commit();
        if (!gotowe)
            tr.rollback();
    }
    if (!gotowe && blad)
        *blad = opisBledu(baza.lastError(), params.database);
    baza.detach();
    return gotowe;
}

// `dlugosc` characters of `znaki`, drawn from the system's secure source.
QString losowy(const QLatin1String &znaki, int dlugosc)
{
    QString tekst;
    // bounded(n) yields 0 to n-1, so an alphabet of 36 characters gives indexes 0 to 35 and the
    // lookup stays within the text.
    for (int i = 0; i < dlugosc; ++i)
        tekst += QChar(znaki[int(QRandomGenerator::system()->bounded(quint32(znaki.size())))]);
    return tekst;
}

// Runs `praca(baza, bladPracy)` on an attachment of `params`; false with the cause of the
// attachment's failure (or of the one the work leaves in `bladPracy`).
template <class Praca>
bool naPolaczeniu(const vyn::fb::FbConnectParams &params, QString *blad, Praca &&praca)
{
    vyn::fb::FbAttachment baza;
    bool gotowe = baza.attach(params);
    // Starts as the attachment's error, which is what gets reported when attach() fails and
    // `praca` never runs. Work that fails has to overwrite it with its own cause.
    vyn::fb::FbError bladPracy = baza.lastError();
    if (gotowe)
        gotowe = praca(baza, bladPracy);
    if (!gotowe && blad)
        *blad = opisBledu(bladPracy, params.database);
    baza.detach();
    return gotowe;
}

// Runs the statements on an attachment of `params` in one transaction; false with the cause.
bool wykonajBazaNowa(const vyn::fb::FbConnectParams &params, const QStringList &polecenia, QString *blad)
{
    return naPolaczeniu(params, blad, [&polecenia](vyn::fb::FbAttachment &baza, vyn::fb::FbError &bladPracy) {
        vyn::fb::FbTransaction tr(baza);
        bool gotowe = true;
        // After the first failure the remaining statements are skipped, so the error read on the
        // next line belongs to the statement that failed.
        for (const QString &sql : polecenia)
            gotowe = gotowe && baza.execute(tr, sql);
        bladPracy = baza.lastError();
        // A failed commit is reported by the transaction, not by the attachment, so its error
        // replaces the one saved above.
        if (gotowe && !tr.commit()) {
            gotowe = false;
            bladPracy = tr.lastError();
        }
        if (!gotowe)
            tr.rollback();
        return gotowe;
    });
}

}   // namespace

// The same spelling serves the GRANT statement and the search in RDB$ROLES. It has to be upper
// case there, because Firebird stores unquoted identifiers in upper case and the search compares
// the stored text.
QString RolaProgramu()
{
    return QStringLiteral("TARVO_PROGRAM");
}

// Makes up a name and a password, creates that account when the database is on a server, and
// grants it the program's role in both the main and the companion database. The role must exist in
// both beforehand. A null `program` returns false with `blad` untouched; after any other failure
// `program` still holds the generated values, so use them only when the result is true.
bool UtworzUzytkownikaProgramu(const vyn::fb::FbConnectParams &admin, TUzytkownikProgramu *program, QString *blad)
{
    if (!program)
        return false;
    // Only letters and digits: the name is an identifier and the password a literal of CREATE USER,
    // which binds no parameters.
    program->nazwa = QStringLiteral("TARVO_") + losowy(QLatin1String("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), 10);
    program->haslo = losowy(QLatin1String("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), 24);
    const QString nadanie = QStringLiteral("GRANT %1 TO USER %2").arg(RolaProgramu(), program->nazwa);
    // Same user and password as the main database; only the file differs.
    vyn::fb::FbConnectParams companion = admin;
    companion.database = vyn::fb::companionDatabasePath(admin.database);
    const bool naSerwerze = !vyn::fb::FbService::serverOf(admin.database).isEmpty();
    // A database without a server part skips CREATE USER: there the generated name only receives
    // the role.
    if (naSerwerze
        && !wykonajBazaNowa(admin, {QStringLiteral("CREATE USER %1 PASSWORD '%2'").arg(program->nazwa, program->haslo)},
                            blad))
        return false;
    // Roles belong to a single database, so the grant runs once in each, on separate attachments.
    // The companion's turn comes only after the main database has accepted it.
    if (wykonajBazaNowa(admin, {nadanie}, blad) && wykonajBazaNowa(companion, {nadanie}, blad))
        return true;
    // Takes back the account created above. The null error pointer keeps `blad` on the failure
    // that led here, whatever DROP USER returns.
    if (naSerwerze)
        wykonajBazaNowa(admin, {QStringLiteral("DROP USER %1").arg(program->nazwa)}, nullptr);
    return false;
}

namespace {

// The program's role in the database when it has none (one made before the role existed), from the
// role script of its folder of db/ (main/system/ or bin/).
bool rolaWBazie(const vyn::fb::FbConnectParams &admin, const QString &skrypt, QString *blad)
{
    return naPolaczeniu(admin, blad, [&skrypt](vyn::fb::FbAttachment &baza, vyn::fb::FbError &bladPracy) {
        vyn::fb::FbTransaction tr(baza);
        const bool jest = baza.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM RDB$ROLES WHERE RDB$ROLE_NAME = ?"),
                                           {RolaProgramu()})
                              .toInt()
            > 0;
        // Ends the reading transaction before the script runner starts work on the same
        // attachment.
        tr.commit();
        // An existing role makes the step succeed without running anything, so
        // DodajUzytkownikaProgramu can be called again on a database that already has it.
        if (jest)
            return true;
        vyn::fb::FbScriptRunner skrypty(baza);
        const bool gotowe = skrypty.runFile(vyn::rtl::programFolder() + QStringLiteral("/db/") + skrypt);
        bladPracy = skrypty.lastError();
        return gotowe;
    });
}

}   // namespace

// For databases that exist already. The role is ensured in both files first, because the GRANT in
// UtworzUzytkownikaProgramu needs it in each. The first step to fail ends the chain and leaves its
// cause in `blad`.
bool DodajUzytkownikaProgramu(const vyn::fb::FbConnectParams &admin, TUzytkownikProgramu *program, QString *blad)
{
    vyn::fb::FbConnectParams companion = admin;
    companion.database = vyn::fb::companionDatabasePath(admin.database);
    return rolaWBazie(admin, QStringLiteral("main/system/program_role.sql"), blad)
        && rolaWBazie(companion, QStringLiteral("bin/program_role.sql"), blad)
        && UtworzUzytkownikaProgramu(admin, program, blad);
}

namespace {

// The common path of UtworzBazeProgramu and UtworzBazeNaSerwerze: check the scripts and the
// target, create the main and companion files, add the administrator, then the program's account.
// A server part in params.database selects the server branch at each step. If either account
// fails, both files are dropped again, so a false result after creation does not leave a
// half-prepared database for the next attempt to stumble on.
bool utworzBaze(const vyn::fb::FbConnectParams &params, const QString &login, const QString &haslo, QString *blad,
                const QString &skrypty, TUzytkownikProgramu *program)
{
    const auto porazka = [blad](const QString &tekst) {
        if (blad)
            *blad = tekst;
        return false;
    };
    const QString skrot = AppLog::SkrotHasla(haslo);
    // An empty `skrypty` means the db folder beside the program. Its main subfolder is checked
    // before anything is written to disk.
    const QString folderSkryptow = skrypty.isEmpty() ? vyn::rtl::programFolder() + QStringLiteral("/db") : skrypty;
    if (!QFileInfo(folderSkryptow + QStringLiteral("/main")).isDir())
        return porazka(QStringLiteral("Nie odnaleziono skryptów bazy danych w katalogu ") + folderSkryptow + u'.');
    // A file on this computer; a server checks its own disk and refuses an existing file itself.
    const QString plik = params.database;
    if (vyn::fb::FbService::serverOf(plik).isEmpty()) {
        // Also guards the clean-up at the end, which drops whatever lies at this path: past this
        // test, that is the file created by this call.
        if (QFileInfo::exists(plik))
            return porazka(QStringLiteral("Plik bazy danych już istnieje."));
        if (!vyn::rtl::makeOwnerOnlyPath(QFileInfo(plik).absolutePath()))
            return porazka(QStringLiteral("Nie można utworzyć katalogu ") + QFileInfo(plik).absolutePath() + u'.');
    }

    vyn::fb::FbError bladBazy;
    vyn::fb::FbCreateOptions opcje;
    // The wait window (when shown) says how far the scripts are, in words and on its bar: the bar
    // shows the share of the scripts run instead of its busy loop, which cannot turn while they run.
    opcje.beforeScript = [](const QString &, int numer, int ile) {
        if (!AppIF)
            return;
        // `numer` counts from 1 and that script has yet to run, hence the minus one: script 1 of 8
        // shows 0, script 5 of 8 shows 50. The test of `ile` prevents a division by zero; with the
        // window hidden only the text below is updated.
        if (TfrWait *okno = AppIF->frWait; okno && okno->isVisible() && ile > 0) {
            okno->tmrWait->stop();
            okno->acpWait->setValue(100 * (numer - 1) / ile);
        }
        AppIF->CzekajKrok(QStringLiteral("Tworzenie bazy danych (%1 z %2)").arg(numer).arg(ile));
    };
    // A file on this computer is a copy of the template the build made beside the scripts when it
    // matches them; a server's file, or one without a matching template, is made by the scripts.
    const bool utworzona = vyn::fb::FbService::serverOf(plik).isEmpty()
        ? vyn::fb::createProgramDatabasesFromTemplate(
              params, folderSkryptow, QDir(folderSkryptow).filePath(QLatin1String(vyn::fb::kTemplateFolder)), &bladBazy,
              opcje)
            != vyn::fb::FbTemplateResult::Failed
        : vyn::fb::createProgramDatabases(params, folderSkryptow, &bladBazy, opcje);
    // Returns without dropping anything. On a server the refusal may mean that the file was there
    // before, and usunBaze would then delete somebody's existing database.
    if (!utworzona)
        return porazka(opisBledu(bladBazy, plik));
    // The files of a database on this computer are the program user's only.
    if (vyn::fb::FbService::serverOf(plik).isEmpty())
        for (const QString &f : {plik, vyn::fb::companionDatabasePath(plik)})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
    // Filled locally and copied to `program` only after every step has succeeded, so a failed call
    // leaves the caller's record as it was.
    TUzytkownikProgramu uzytkownik;
    if (dodajAdministratora(params, login, skrot, blad) && UtworzUzytkownikaProgramu(params, &uzytkownik, blad)) {
        if (program)
            *program = uzytkownik;
        return true;
    }
    // Both files exist by now and both must go: a leftover main file would make the next local
    // attempt stop at the "already exists" test.
    usunBaze(params);
    vyn::fb::FbConnectParams companion = params;
    companion.database = vyn::fb::companionDatabasePath(plik);
    usunBaze(companion);
    return false;
}

}   // namespace

// Sets only the file and leaves the user and password of the parameters at their defaults. Given a
// plain path, utworzBaze takes its local branch.
bool UtworzBazeProgramu(const QString &plik, const QString &login, const QString &haslo, QString *blad,
                        const QString &skrypty, TUzytkownikProgramu *program)
{
    vyn::fb::FbConnectParams params;
    params.database = plik;
    return utworzBaze(params, login, haslo, blad, skrypty, program);
}

bool UtworzBazeNaSerwerze(const QString &serwer, const QString &plik, const QString &dbUzytkownik,
                          const QString &dbHaslo, const QString &login, const QString &haslo, QString *blad,
                          const QString &skrypty, TUzytkownikProgramu *program)
{
    vyn::fb::FbConnectParams params;
    // Firebird's "server:path" form, which serverOf and pathOf take apart again later: "host/3050"
    // and "/dane/a.fdb" become "host/3050:/dane/a.fdb".
    params.database = serwer + u':' + plik;
    params.user = dbUzytkownik;
    params.password = dbHaslo;
    return utworzBaze(params, login, haslo, blad, skrypty, program);
}

// Builds the form and wires its buttons; nothing is created until btUtworzClick. The window flags
// leave a title bar without a close button, so the visible ways out are the two buttons at the
// bottom.
TfrBazaNowa::TfrBazaNowa(const QString &plik, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frBazaNowa"));
    setWindowTitle(QStringLiteral("Nowa baza danych"));
    setModal(true);

    auto *opis =
        new QLabel(QStringLiteral("Na tym stanowisku nie ma jeszcze bazy danych. Podaj plik nowej bazy danych "
                                  "oraz login i hasło jej pierwszego administratora. Baza na serwerze Firebird: "
                                  "serwer/port:ścieżka na dysku serwera, z użytkownikiem i hasłem serwera."),
                   this);
    opis->setWordWrap(true);

    edPlik = new QLineEdit(plik, this);
    edPlik->setObjectName(QStringLiteral("edPlik"));
    btPlik = new QPushButton(QStringLiteral("..."), this);
    btPlik->setObjectName(QStringLiteral("btPlik"));
    // Buttons in a dialog are auto-default unless told otherwise; switched off so that Enter goes
    // to btUtworz and does not open the file dialog.
    btPlik->setAutoDefault(false);
    btPlik->setFixedWidth(32);
    auto *wierszPliku = new QHBoxLayout;
    wierszPliku->addWidget(edPlik, 1);
    wierszPliku->addWidget(btPlik);

    // The dialog is the parent of each field and deletes it. The object name lets a field be found
    // by name from outside.
    const auto pole = [this](const char *nazwa, const QString &tekst, bool haslo) {
        auto *e = new QLineEdit(tekst, this);
        e->setObjectName(QLatin1String(nazwa));
        if (haslo)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    edLogin = pole("edLogin", QStringLiteral("ADMIN"), false);
    edLogin->setMaxLength(kDlugoscLoginu);
    edHaslo = pole("edHaslo", QString(), true);
    edHaslo2 = pole("edHaslo2", QString(), true);
    // The server's user and password are always shown, but they are used only when the file field
    // names a server.
    edUzytkownikSerwera = pole("edUzytkownikSerwera", QStringLiteral("SYSDBA"), false);
    edHasloSerwera = pole("edHasloSerwera", QString(), true);

    auto *formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Plik bazy danych"), wierszPliku);
    formularz->addRow(QStringLiteral("Login administratora"), edLogin);
    formularz->addRow(QStringLiteral("Hasło"), edHaslo);
    formularz->addRow(QStringLiteral("Powtórz hasło"), edHaslo2);
    formularz->addRow(QStringLiteral("Użytkownik serwera"), edUzytkownikSerwera);
    formularz->addRow(QStringLiteral("Hasło serwera"), edHasloSerwera);

    auto *przyciski = new QDialogButtonBox(this);
    btUtworz = przyciski->addButton(QStringLiteral("Utwórz"), QDialogButtonBox::AcceptRole);
    btUtworz->setObjectName(QStringLiteral("btUtworz"));
    btUtworz->setDefault(true);
    btAnuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    btAnuluj->setObjectName(QStringLiteral("btAnuluj"));
    // Wired to its own slot and not to accept(), because the dialog must stay open when the input
    // is rejected or the creation fails.
    connect(btUtworz, &QPushButton::clicked, this, &TfrBazaNowa::btUtworzClick);
    connect(btAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btPlik, &QPushButton::clicked, this, &TfrBazaNowa::btPlikClick);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(opis);
    uklad->addLayout(formularz);
    uklad->addWidget(przyciski);
    resize(460, sizeHint().height());
    edHaslo->setFocus();
}

TfrBazaNowa::~TfrBazaNowa() = default;

// The path without its server part. A server's path is returned as typed, since it refers to the
// server's disk; a local one is made absolute from the base folder: with base /opt/x,
// "dane/../a.fdb" becomes "/opt/x/a.fdb". An empty field would yield a folder path, not an empty
// string, so sprawdz tests the field itself.
QString TfrBazaNowa::Plik() const
{
    const QString tekst = edPlik->text().trimmed();
    if (!Serwer().isEmpty())
        return vyn::fb::FbService::pathOf(tekst);
    return QDir::cleanPath(QDir(vyn::rtl::baseFolder()).absoluteFilePath(tekst));
}

QString TfrBazaNowa::Serwer() const
{
    return vyn::fb::FbService::serverOf(edPlik->text().trimmed());
}

QString TfrBazaNowa::Login() const
{
    return edLogin->text().trimmed();
}

// Returns the first problem found, or an empty string when the form can be used. It changes
// nothing.
QString TfrBazaNowa::sprawdz() const
{
    if (edPlik->text().trimmed().isEmpty())
        return QStringLiteral("Podaj plik bazy danych.");
    const bool naSerwerze = !Serwer().isEmpty();
    // Only a local file can be looked up from here; for a server the answer comes from the server
    // during creation.
    if (!naSerwerze && QFileInfo::exists(Plik()))
        return QStringLiteral("Plik bazy danych już istnieje. Podaj nazwę nowego pliku.");
    if (naSerwerze && (Plik().isEmpty() || edUzytkownikSerwera->text().trimmed().isEmpty()))
        return QStringLiteral("Podaj ścieżkę bazy danych na serwerze i użytkownika serwera.");
    if (Login().isEmpty())
        return QStringLiteral("Podaj login administratora.");
    if (edHaslo->text().isEmpty())
        return QStringLiteral("Podaj hasło administratora.");
    // Passwords are compared and used exactly as typed, spaces included, whereas the login, file
    // and server user are trimmed.
    if (edHaslo->text() != edHaslo2->text())
        return QStringLiteral("Hasła nie są zgodne.");
    return QString();
}

void TfrBazaNowa::btUtworzClick()
{
    if (const QString problem = sprawdz(); !problem.isEmpty()) {
        AppIF->Kom(problem, vynKmn::kmnBlad);
        return;
    }
    AppIF->Czekaj(true, QStringLiteral("Tworzenie bazy danych"));
    QString blad;
    // The empty string selects the program's own scripts. m_program receives the new account,
    // which Utworz reads after the dialog closes.
    const bool utworzona = Serwer().isEmpty()
        ? UtworzBazeProgramu(Plik(), Login(), edHaslo->text(), &blad, QString(), &m_program)
        : UtworzBazeNaSerwerze(Serwer(), Plik(), edUzytkownikSerwera->text().trimmed(), edHasloSerwera->text(), Login(),
                               edHaslo->text(), &blad, QString(), &m_program);
    // Ends the wait on both outcomes, before the error message is shown or the dialog closes.
    AppIF->Czekaj(false);
    if (!utworzona) {
        AppIF->Kom(QStringLiteral("Nie udało się utworzyć bazy danych.\n") + blad, vynKmn::kmnBlad);
        // The dialog stays open with its fields intact, so the person can correct them and try
        // again.
        return;
    }
    accept();
}

void TfrBazaNowa::btPlikClick()
{
    vyn::rtl::FileDialogRequest zadanie;
    zadanie.mode = vyn::rtl::FileDialogRequest::Mode::Save;
    zadanie.parent = this;
    zadanie.caption = QStringLiteral("Plik bazy danych");
    zadanie.fileName = Plik();
    zadanie.filter = QStringLiteral("Bazy danych Firebird (*.fdb)");
    const QString plik = vyn::rtl::fileDialog(zadanie);
    // An empty name means that the choice was cancelled; the field then keeps its text.
    if (!plik.isEmpty())
        edPlik->setText(plik);
}

// Takes its proposals from `definicja` and writes the result back there. When the dialog is
// cancelled it returns false, with `definicja` and `login` unchanged.
bool TfrBazaNowa::Utworz(TMapa &definicja, QString &login, QWidget *owner)
{
    const auto sciezka = definicja.find(QStringLiteral("SCIEZKA"));
    const QString folder = sciezka == definicja.end() ? QString() : sciezka->second;
    const auto kod = definicja.find(QStringLiteral("KOD"));
    // KOD "FIRMA" with SCIEZKA "/dane" proposes "/dane/firma.fdb"; without a KOD the name is
    // tarvo.fdb.
    const QString nazwa =
        (kod == definicja.end() || kod->second.isEmpty() ? QStringLiteral("tarvo") : kod->second.toLower())
        + QStringLiteral(".fdb");
    // A file the caller chose already is proposed as it is.
    const auto wybrany = definicja.find(QStringLiteral("LOKALIZACJA"));
    const bool jest = wybrany != definicja.end() && !wybrany->second.trimmed().isEmpty();
    TfrBazaNowa okno(jest ? wybrany->second.trimmed() : QDir(folder).filePath(nazwa), owner);
    if (const auto uzytkownik = definicja.find(QStringLiteral("DBUZYTKOWNIK"));
        uzytkownik != definicja.end() && !uzytkownik->second.isEmpty())
        okno.edUzytkownikSerwera->setText(uzytkownik->second);
    if (okno.exec() != QDialog::Accepted)
        return false;
    const bool naSerwerze = !okno.Serwer().isEmpty();
    // The location is stored in two parts: LOKALIZACJA holds the bare path and IP the server,
    // which is empty for a local file.
    definicja[QStringLiteral("LOKALIZACJA")] = okno.Plik();
    definicja[QStringLiteral("IP")] = okno.Serwer();
    if (naSerwerze)
        definicja[QStringLiteral("DBUZYTKOWNIK")] = okno.edUzytkownikSerwera->text().trimmed();
    // Written in both cases, so a local database does not keep a server password left in the
    // definition from before. DBUZYTKOWNIK, by contrast, is left alone for a local file.
    definicja[QStringLiteral("DBHASLO")] = naSerwerze ? okno.edHasloSerwera->text() : QString();
    definicja[QStringLiteral("PROGRAM_DBUZYTKOWNIK")] = okno.m_program.nazwa;
    definicja[QStringLiteral("PROGRAM_DBHASLO")] = okno.m_program.haslo;
    login = okno.Login();
    return true;
}
