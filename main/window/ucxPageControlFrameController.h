// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tabbed frame controller of the main window: each frame opened through FRAME_REGISTER gets a
// tab of its own in a QTabWidget, under the key of FCN:MAIN_INDEX (also the tab page's object
// name). At most ten frames are open; a request made while a frame is being opened is dropped.
// Closing a tab (the tab widget's close request) runs the frame's BeforeDestroy and frees it.
//
// The main window creates it once over its tab widget:
//     TvynParametry p;
//     p.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
//     p.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), cxPageControl1);
//     IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &p);   // 1 created, 0 otherwise

#include "uvynAction.h"
#include "uvynFrameController.h"

#include <QMetaObject>
#include <QPointer>

class QTabWidget;
class TvynInterface;
class QWidget;

class TcxPageControlFrameController : public TvynFrameController
{
public:
    static constexpr unsigned iMAX_RAMEK = 10;

    // Takes over the tab widget's close requests, in place of any handler connected before. Creators
    // run through the registry (IF when null).
    explicit TcxPageControlFrameController(QTabWidget *pageControl, TvynInterface *registry = nullptr);
    // Drops the maps only: no frame and no tab is touched.
    ~TcxPageControlFrameController() override;

    bool NewFrame(TvynParametry *params) override;
    bool Activate(const QString &key) override;
    // The close of the tab widget's current tab: the frame under the tab's name gets BeforeDestroy
    // and is freed, both entries go. Never refuses: zamknij stays as given.
    void OnCanClose(QObject *sender, bool &zamknij);

    bool Busy() const { return m_busy; }
    QTabWidget *PageControl() const;
    // The tab page of each open frame, under the frame's key.
    TvynMap<QWidget *> Tabs;

private:
    bool nowaRamka(TvynParametry *params);
    bool umiesc(TvynFrame *ramka, QWidget *arkusz, TvynParametry *params);
    void zamknijOProgramie(TvynFrame *ramka);
    void zamknijZakladke(int indeks);

    TvynInterface *m_rejestr;
    QPointer<QTabWidget> m_pageControl;
    QMetaObject::Connection m_zamykanie;
    bool m_busy = false;
};

// "CREATE_CXPC_FRAME_CONTROLLER": NAME (the controller's name) and the object PAGE_CONTROL (a
// QTabWidget) -> 1 with the new controller registered under the name; 0 without a tab widget or
// when the name is taken.
class TcxPageControlFrameControllerCreate : public TvynAction
{
public:
    TcxPageControlFrameControllerCreate();
    QVariant Action(TvynParametry *params) override;
};
