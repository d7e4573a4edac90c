// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTarvoFree.h"

#include "MessageBox.h"
#include "QtTranslations.h"
#include "StagedFile.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppSafe.h"
#include "uDaneUzytkownika.h"
#include "uRejestracja.h"
#include "uTarvoIF.h"
#include "ufrMain.h"
#include "uvynInterface.h"

#include <QApplication>
#include <ibase.h>
#include <memory>

namespace tarvo {
// Starts, runs and closes the program. TarvoFree() makes the QApplication, and TarvoFreeStart()
// takes a Przebieg through otworz(), uruchom() and zamknij(). Opening fills the global objects in
// order of dependence, and closing deletes the window, data module and helpers. Exceptions while
// opening or running are shown, logged and turned into the result 1. The data module comes from
// this replaceable function, which must be set before otworz() calls it.
std::function<TAppDM *(QObject *owner)> UtworzAppDM = [](QObject *owner) { return new TAppDM(owner); };
}   // namespace tarvo

namespace {

// The text of the exception being handled, empty for one that is not a standard exception.
QString opisWyjatku()
{
    // The bare throw raises the current exception again to learn its type; outside a catch block
    // it would end the program.
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {}
    return QString();
}

void pokazWyjatek()
{
    const QString opis = opisWyjatku();
    tarvo::ZapiszWyjatek(QStringLiteral("TarvoFree"));
    vyn::rtl::MessageRequest r;
    r.caption = QStringLiteral("TARVO");
    r.text = opis;
    r.kind = vyn::rtl::MessageKind::Plain;
    vyn::rtl::messageBox(r);
}

TAppDebug::TMapa sciezkiDebugowania(const TAppConst &stale)
{
    return {{QStringLiteral("DEBUG_CONFIG_PATH"), stale.Const(QStringLiteral("DEBUG_FILE_PATH"))},
            {QStringLiteral("TEXT_LOG_PATH"), stale.Const(QStringLiteral("DEBUG_TEXT_LOG_PATH"))},
            {QStringLiteral("SQL_LOG_PATH"), stale.Const(QStringLiteral("DEBUG_SQL_LOG_PATH"))}};
}

void zamknijSilnikBazy()
{
    fb_shutdown(0, fb_shutrsn_exit_called);
}

}   // namespace

namespace tarvo {

struct Przebieg::Stan
{
    std::unique_ptr<TvynTarvoIF> konfiguracja;
    // AppDebug is given a plain pointer to this map, so the map must outlive it.
    std::unique_ptr<TAppDebug::TMapa> sciezki;
    int wynik = 0;
    bool otwarty = false;
};

Przebieg::Przebieg() : m_stan(std::make_unique<Stan>())
{}

// Covers a run left without zamknij(); after a normal close otwarty is false and nothing is done
// twice.
Przebieg::~Przebieg()
{
    if (m_stan->otwarty)
        zamknij();
}

bool Przebieg::otworz()
{
    // Set before the first step, so that a start that fails halfway is still closed.
    m_stan->otwarty = true;
    try {
        vyn::rtl::installQtTranslations();   // Qt's own dialogs and menus in Polish
        // Files a killed run was writing (exports) go first.
        vyn::rtl::removeStalePartialFiles();
        AppIF = new TAppInterface();
        tarvo::PrzeniesDaneZFolderuProgramu();
        AppConst = new TAppConst();
        AppIF->AppConst = AppConst;
        // Until this is set, numer() gives 0 for every identifier, so registration must come
        // later.
        AppIF->IConst = [stale = AppConst](const QString &nazwa) { return stale->IConst(nazwa); };
        AppData = new TAppData();
        AppSafe = new TAppSafe();
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TARVO"));
        // Needs the PROGRAM_NAME set just above, from which the folder's name is made.
        tarvo::PrzeniesFolderUzytkownikaDoDanych();
        IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("TARVO Free"));
        IF->SetKnf(QStringLiteral("MAIN_FORM_CAPTION"),
                   QStringLiteral("System zarządzania przedsiębiorstwem TARVO. Wersja darmowa."));
        m_stan->konfiguracja = std::make_unique<TvynTarvoIF>();
        m_stan->sciezki = std::make_unique<TAppDebug::TMapa>(sciezkiDebugowania(*AppConst));
        AppDebug = new TAppDebug(m_stan->sciezki.get());
        QApplication::setApplicationName(QStringLiteral("TARVO"));
        AppDM = tarvo::UtworzAppDM(qApp);

        frMain = new TfrMain();
        // A window that refuses to start is not an error: the result stays 0, the event loop is
        // skipped and closing follows.
        if (!frMain->Inicjalizuj())
            return false;
        frMain->show();
        return !frMain->Zakonczony();
    } catch (...) {
        pokazWyjatek();
        m_stan->wynik = 1;
    }
    return false;
}

void Przebieg::uruchom()
{
    try {
        QApplication::exec();
    } catch (...) {
        pokazWyjatek();
        m_stan->wynik = 1;
    }
}

int Przebieg::zamknij()
{
    m_stan->otwarty = false;
    try {
        m_stan->konfiguracja.reset();
        // Deleting a null pointer does nothing, so this also works after a partial start, provided
        // the globals not yet made are null.
        delete AppSafe;
        AppSafe = nullptr;
        delete AppDebug;
        AppDebug = nullptr;
        m_stan->sciezki.reset();
    } catch (...) {
        pokazWyjatek();
        m_stan->wynik = 1;
    }
    // What the application object owns goes last: the main window, the data module, the engine.
    try {
        // A second try, so that a failure above does not keep the window and the data module from
        // being deleted. The window goes before the data module.
        delete frMain;
        frMain = nullptr;
        delete AppDM;
        AppDM = nullptr;
    } catch (...) {
        // Only logged: no message window is shown this late, and the result is left as it was.
        tarvo::ZapiszWyjatek(QStringLiteral("TarvoFree"));
    }
    // The database engine is shut down after the data module is gone.
    zamknijSilnikBazy();
    return m_stan->wynik;
}

}   // namespace tarvo

int TarvoFreeStart()
{
    tarvo::Przebieg przebieg;
    if (przebieg.otworz())
        przebieg.uruchom();
    // Closing runs whether or not opening succeeded, and gives the exit code.
    return przebieg.zamknij();
}

int TarvoFree(int argc, char **argv)
{
    // Made before the rest and destroyed after TarvoFreeStart() returns, so widgets have an
    // application object for their whole life.
    QApplication aplikacja(argc, argv);
    // The standard look; a skin adds its style sheet.
    QApplication::setStyle(QStringLiteral("Fusion"));
    return TarvoFreeStart();
}
