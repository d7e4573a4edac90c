// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMain.h"

#include "Convert.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLogLogin.h"
#include "uAppSql.h"
#include "uRejestracja.h"
#include "uvynDevExpressPl.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

TfrMain *frMain = nullptr;

namespace {

const QString kWersjaBazy = QStringLiteral("2.2.3125");

QString caption()
{
    const QString glowny = vyn::rtl::VarToStr(IF->Knf(QStringLiteral("MAIN_FORM_CAPTION")));
    return glowny == u"0" ? vyn::rtl::VarToStr(IF->Knf(QStringLiteral("PROGRAM_CAPTION"))) : glowny;
}

} // namespace

TfrMain::TfrMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frMain"));
    if (IF)
        setWindowTitle(caption());
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->setTabsClosable(true);
    cxPageControl1->setDocumentMode(true);
    setCentralWidget(cxPageControl1);
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TfrMain::pokazPrzyciskZamykania);
    resize(1024, 700);
}

TfrMain::~TfrMain()
{
    if (!m_zamkniety)
        zamknijZakladki();
    AppLog::RozlaczBaze();
    if (frMain == this)
        frMain = nullptr;
}

bool TfrMain::Utworz()
{
    if (!IF || !AppIF || !AppDM || !AppData)
        return false;
    if (!AppSql)
        AppSql = new TAppSql();
    RegisterActionsAndModules();

    IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), kWersjaBazy);
    QString baza;
    if (AppLog::Zaloguj(AppDM->BazyIni.get(), baza, this) <= 0)
        return false;
    AppDM->SetDBAliasName(AppData->Val(6, QStringLiteral("BAZA")));
    if (AppLog::WczytajNumerStanowiska(this) <= 0)
        return false;

    TvynDevExpressPl::QuantumGridTranslate();
    TvynParametry linki;
    IF->F(QStringLiteral("Sst_Load_Help_Links"), &linki);
    const QScreen *ekran = QGuiApplication::primaryScreen();
    AppData->Wartosci()[QStringLiteral("WYSOKOSC_EKRANU")] = QString::number(ekran ? ekran->geometry().height() : 700);
    return true;
}

void TfrMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_pokazany || !IF)
        return;
    m_pokazany = true;
    TvynParametry p;
    p.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
    p.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), cxPageControl1);
    IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &p);
}

void TfrMain::closeEvent(QCloseEvent *event)
{
    zamknijZakladki();
    FreeLogicObjects();
    m_zamkniety = true;
    event->accept();
}

void TfrMain::pokazPrzyciskZamykania(int aktywna)
{
    QTabBar *pasek = cxPageControl1->tabBar();
    for (int i = 0; i < pasek->count(); ++i)
        for (auto strona : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget *przycisk = pasek->tabButton(i, strona))
                przycisk->setVisible(i == aktywna);
}

// Every tab as the user would close it, so that each frame gets its BeforeDestroy.
void TfrMain::zamknijZakladki()
{
    for (int i = cxPageControl1->count() - 1; i >= 0; --i)
        Q_EMIT cxPageControl1->tabCloseRequested(i);
    while (cxPageControl1->count() > 0)
        delete cxPageControl1->widget(0);
}
