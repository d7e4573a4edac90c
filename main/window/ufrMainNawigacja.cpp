// SPDX-License-Identifier: GPL-3.0-or-later
// TfrMain: the navigation bar's layout file, favourites and one-group option, and the skins.
#include "ufrMain.h"

#include "IniFile.h"
#include "NavBar.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uRejestracja.h"
#include "ufrMainElementy.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>

namespace {

const QString kUlubione = QStringLiteral("nbgrUlubione");
const QString kConfig = QStringLiteral("config");
const QString kDomyslnyMotyw = QStringLiteral("Office2010Silver");

QString kluczMotywu()
{
    return QStringLiteral("motyw_") + AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"));
}

vyn::rtl::IniFile *ustawienia()
{
    return AppDM ? AppDM->AppIni.get() : nullptr;
}

}   // namespace

namespace tarvo {
QString &FolderMotywow()
{
    static QString folder = vyn::rtl::programFolder() + QStringLiteral("/Skins/");
    return folder;
}
}   // namespace tarvo

QString TfrMain::PlikUkladuNawigacji() const
{
    if (!AppIF || !AppIF->AppConst)
        return QString();
    const QString folder = UserSettingsFolder(*AppIF->AppConst, AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")));
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("nb2") + AppIF->AppConst->Const(QStringLiteral("ROZSZERZENIE_PLIKOW_USTAWIEN"));
}

void TfrMain::WczytajUkladNawigacji(const QString &plik)
{
    const vyn::rtl::IniFile ini(plik);
    const vyn::widgets::NavBar::UpdateBlock blok(*nbMain);
    for (const QString &sekcja : ini.ReadSections()) {
        const int grupa = nbMain->groupIndex(sekcja);
        if (grupa < 0)
            continue;
        nbMain->moveGroup(grupa, ini.ReadInteger(sekcja, QStringLiteral("Index"), 0));
        nbMain->setGroupExpanded(grupa, ini.ReadInteger(sekcja, QStringLiteral("Expanded"), 0) != 0);
        if (sekcja != kUlubione)
            continue;
        for (const QString &klucz : ini.ReadSection(sekcja)) {
            if (!klucz.startsWith(QStringLiteral("Link"), Qt::CaseInsensitive))
                continue;
            bool liczba = false;
            const int pozycja = ini.ReadString(sekcja, klucz, QString()).toInt(&liczba);
            if (liczba && pozycja >= 0 && pozycja < nbMain->itemCount() && !nbMain->links(grupa).contains(pozycja))
                nbMain->addLink(grupa, pozycja);
        }
    }
}

// The whole file is written anew, atomically; nothing when its folder is missing.
void TfrMain::ZapiszUkladNawigacji(const QString &plik)
{
    if (plik.isEmpty() || !QFileInfo(plik).dir().exists())
        return;
    vyn::rtl::IniFile ini;
    ini.setAutoSave(false);
    for (int pozycja = 0; pozycja < nbMain->groupCount(); ++pozycja) {
        const int grupa = nbMain->groupAt(pozycja);
        const QString nazwa = nbMain->groupName(grupa);
        ini.WriteInteger(nazwa, QStringLiteral("Index"), pozycja);
        ini.WriteBool(nazwa, QStringLiteral("Expanded"), nbMain->isGroupExpanded(grupa));
        if (nazwa != kUlubione)
            continue;
        const QList<int> linki = nbMain->links(grupa);
        for (int j = 0; j < linki.size(); ++j)
            ini.WriteInteger(nazwa, QStringLiteral("Link%1ItemIndex").arg(j), linki[j]);
    }
    QSaveFile plikZapisu(plik);
    if (!plikZapisu.open(QIODevice::WriteOnly) || !ini.writeTo(plikZapisu) || !plikZapisu.commit())
        IF->Log->Warning(QStringLiteral("[TfrMain] Nie zapisano układu paska nawigacji: %1").arg(plik));
}

void TfrMain::OpcjePaskaNawigacji(const QString &tryb)
{
    vyn::rtl::IniFile *ini = ustawienia();
    if (!ini)
        return;
    // With the bar's option, whether the window was left maximized; on the first start (nothing
    // saved) it opens maximized where it has a screen, so that a list shows whole.
    const QString maksymalne = QStringLiteral("maksymalizowane");
    if (tryb == u"WCZYTAJ") {
        m_opcjeWczytane = true;
        cbNavBar->setChecked(ini->ReadInteger(kConfig, QStringLiteral("cbNavBar"), 1) != 0);
        const bool zapisane = ini->ValueExists(kConfig, maksymalne);
        if (zapisane ? ini->ReadBool(kConfig, maksymalne, false) : (EkranOkna && EkranOkna()))
            setWindowState(windowState() | Qt::WindowMaximized);
    } else if (tryb == u"ZAPISZ") {
        ini->WriteBool(kConfig, QStringLiteral("cbNavBar"), cbNavBar->isChecked());
        ini->WriteBool(kConfig, maksymalne, isMaximized());
    }
}

void TfrMain::nbMainMouseDown(int grupa, int link, const QPoint &pozycja)
{
    if (grupa < 0)
        return;
    const bool ulubione = grupa == m_grupaUlubionych;
    for (QAction *a : pmNavBar->actions())
        a->setVisible(a->objectName() == (ulubione ? u"pmiUsun" : u"pmiDodaj"));
    if (link < 0)
        return;
    m_zapamietanyLink = {grupa, link};
    pmNavBar->popup(pozycja);
}

void TfrMain::pmiDodajClick()
{
    const auto [grupa, link] = m_zapamietanyLink;
    m_zapamietanyLink = {-1, -1};
    if (grupa < 0 || m_grupaUlubionych < 0)
        return;
    const QList<int> linki = nbMain->links(grupa);
    if (link >= linki.size() || nbMain->links(m_grupaUlubionych).contains(linki[link]))
        return;
    nbMain->addLink(m_grupaUlubionych, linki[link]);
}

void TfrMain::pmiUsunClick()
{
    const int link = m_zapamietanyLink.second;
    const bool zapamietany = m_zapamietanyLink.first >= 0;
    m_zapamietanyLink = {-1, -1};
    if (zapamietany && m_grupaUlubionych >= 0 && link < nbMain->links(m_grupaUlubionych).size())
        nbMain->removeLink(m_grupaUlubionych, link);
}

// One-group mode: the clicked group and the favourites stay open. Otherwise the click's own toggle
// stands.
void TfrMain::nbMainGroupClick(int grupa)
{
    if (!cbNavBar->isChecked())
        return;
    const vyn::widgets::NavBar::UpdateBlock blok(*nbMain);
    for (int g = 0; g < nbMain->groupCount(); ++g)
        nbMain->setGroupExpanded(g, g == grupa || g == m_grupaUlubionych);
}

// The bar's design (or a layout saved before the option was ticked) opens several groups; a first
// start in one-group mode must look as a click would leave it.
void TfrMain::JednaGrupaNaStart()
{
    if (!cbNavBar->isChecked())
        return;
    for (int pozycja = 0; pozycja < nbMain->groupCount(); ++pozycja) {
        const int g = nbMain->groupAt(pozycja);
        if (g != m_grupaUlubionych && nbMain->isGroupVisible(g) && nbMain->isGroupExpanded(g)) {
            nbMainGroupClick(g);
            return;
        }
    }
}

void TfrMain::zbudujMotywy()
{
    QMenu *menu = menuBar()->findChild<QMenu *>(QStringLiteral("miSkinsMenu"));
    if (!menu)
        return;
    auto *grupa = new QActionGroup(menu);
    grupa->setExclusive(true);
    for (const char *nazwa : tarvo::glowne::Motywy()) {
        QAction *a = menu->addAction(QString::fromLatin1(nazwa));
        a->setObjectName(QStringLiteral("miSkins_") + QString::fromLatin1(nazwa));
        a->setCheckable(true);
        grupa->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { UstawMotyw(a); });
    }
}

QAction *TfrMain::PozycjaMotywu(const QString &nazwa) const
{
    const QMenu *menu = menuBar()->findChild<QMenu *>(QStringLiteral("miSkinsMenu"));
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions())
        if (a->isCheckable() && a->text() == nazwa)
            return a;
    return nullptr;
}

void TfrMain::UstawMotyw(QAction *pozycja)
{
    vyn::rtl::IniFile *ini = ustawienia();
    QString nazwa = pozycja ? pozycja->text().remove(u'&') : QString();
    if (nazwa.isEmpty() && ini)
        nazwa = ini->ReadString(kConfig, kluczMotywu(), QString());
    if (nazwa.isEmpty())
        nazwa = kDomyslnyMotyw;
    QAction *motyw = PozycjaMotywu(nazwa);
    QFile plik(tarvo::FolderMotywow() + nazwa + QStringLiteral(".qss"));
    QString arkusz;
    if (motyw && plik.open(QIODevice::ReadOnly))
        arkusz = QString::fromUtf8(plik.readAll());
    if (arkusz.trimmed().isEmpty()) {
        qApp->setStyleSheet(QString());
        return;
    }
    qApp->setStyleSheet(arkusz);
    motyw->setChecked(true);
    if (ini)
        ini->WriteString(kConfig, kluczMotywu(), nazwa);
}
