// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry pieces the frame host works with: FRAME_REGISTER, a tabbed frame controller made by
// CREATE_CXPC_FRAME_CONTROLLER (as the main program registers it), and a recording frame creator.

#include "CommonTestSupport.h"
#include "uvynFrameController.h"
#include "uvynObject.h"

#include <QTabWidget>

// The frames the creator made, with the parameters they received.
struct FrameLog
{
    static inline QList<TvynMap<QString>> received;
};

class RecordingFrame : public TvynFrame
{
public:
    RecordingFrame(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {
        FrameLog::received << ParametryRamki;
    }
};

// Opens each frame in a tab of its page control.
class TabController : public TvynFrameController
{
public:
    explicit TabController(QTabWidget *tabs) : m_tabs(tabs) {}
    bool NewFrame(TvynParametry *p) override
    {
        p->Obiekty.Ins(QStringLiteral("FCR:FRAME_OWNER"), m_tabs);
        IF->Exe(vyn::rtl::VarToStr(p->Val(QStringLiteral("FCN:FRAME_CREATOR_NAME"))), p);
        auto *frame = qobject_cast<TvynFrame *>(p->Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME")));
        if (!frame)
            return false;
        frame->AfterCreate();
        frame->BeforeShow();
        frame->OnShow();
        m_tabs->addTab(frame, frame->getTitle());
        Ins(vyn::rtl::VarToStr(p->Val(QStringLiteral("FCN:MAIN_INDEX"))), frame);
        return true;
    }
    QTabWidget *m_tabs;
};

class CreateTabController : public TvynAction
{
public:
    CreateTabController() : TvynAction(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER")) {}
    QVariant Action(TvynParametry *p) override
    {
        auto *tabs = qobject_cast<QTabWidget *>(p->Obiekty.Val(QStringLiteral("PAGE_CONTROL")));
        const QString name = vyn::rtl::VarToStr(p->Val(QStringLiteral("NAME")));
        if (!tabs || IF->FrameControllers.Exs(name))
            return false;
        IF->FrameControllers.Ins(name, new TabController(tabs));
        return true;
    }
};

inline void registerFramePieces()
{
    static const bool done = [] {
        commonIF();
        IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
        IF->ActReg(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), vynNew<CreateTabController>());
        const QString creator = QStringLiteral("MI_%1_FRAME_CREATE").arg(AppIF->IConst(QStringLiteral("MI_KALENDARZ")));
        IF->ActReg(creator, vynNew<TvynFrameCreator<RecordingFrame>>());
        return true;
    }();
    (void)done;
}
