// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing frames by request. Any code runs the action "FRAME_REGISTER" with a parameter map:
//     TvynParametry p;
//     p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN"));
//     p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QStringLiteral("MI_12_FRAME_CREATE"));
//     p.Ins(QStringLiteral("FCN:MAIN_INDEX"), QStringLiteral("MI_12"));
//     IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);     // 1 shown (or brought to the front), 0 not
// The named controller (IF->FrameControllers) brings the frame held under FCN:MAIN_INDEX to the front,
// or opens a new one: it puts the owner into FCR:FRAME_OWNER, takes the object FRAME or runs the
// creator named by FCN:FRAME_CREATOR_NAME, which returns the frame under FCR:_CREATED_FRAME.
//
// A module registers one creator per frame class:
//     IF->ActReg(QStringLiteral("MI_12_FRAME_CREATE"), vynNew<TvynFrameCreator<TfmMszLst>>());
// The creator passes every non-null value as text and the objects to T's constructor, then runs
// T::Inicjalizuj. Whatever is thrown while building is logged (ERROR) and gives 0.

#include "uvynAction.h"
#include "uvynFrame.h"
#include "uvynMap.h"
#include "vynframes16_export.h"

#include <QString>

class TvynParametry;

// A named place that shows frames, holding them by key. Derived controllers implement at least
// NewFrame and Activate(key); the base answers false everywhere and never deletes frames.
class VYNFRAMES16_EXPORT TvynFrameController : public TvynMap<TvynFrame *>
{
public:
    TvynFrameController();
    virtual ~TvynFrameController();

    // Called only when no frame is held under the text of FCN:MAIN_INDEX. Puts the owner into the
    // objects of params under FCR:FRAME_OWNER, takes the frame (FRAME, or the creator's
    // FCR:_CREATED_FRAME), calls AfterCreate, parents it, calls BeforeShow and OnShow, captions it with
    // getTitle and holds it under the key; false (releasing what it made) when no frame results.
    virtual bool NewFrame(TvynParametry *params);
    // Brings the frame under the key to the front and calls its Refresh(0).
    virtual bool Activate(const QString &key);
    virtual bool Activate();
    virtual bool ActivateAll();
    virtual bool Deactivate(const QString &key);
    virtual bool Deactivate();
    virtual bool DeactivateAll();
};

// "FRAME_REGISTER".
class VYNFRAMES16_EXPORT TvynFCn_FrameRegister : public TvynAction
{
public:
    TvynFCn_FrameRegister();
    // 0 no such controller; 1 brought to the front; otherwise NewFrame's result as 1 or 0.
    QVariant Action(TvynParametry *params) override;
};

// The work of every frame creator; TvynFrameCreator<T> only builds T.
class VYNFRAMES16_EXPORT TvynFrameCreatorBase : public TvynAction
{
public:
    TvynFrameCreatorBase();
    // 1 with the frame under FCR:_CREATED_FRAME; 0 when building failed.
    QVariant Action(TvynParametry *params) final;

protected:
    virtual TvynFrame *utworz(const TvynMap<QString> &params, const TvynMap<QObject *> &objects, QWidget *owner) = 0;
};

template <class T>
class TvynFrameCreator final : public TvynFrameCreatorBase
{
protected:
    TvynFrame *utworz(const TvynMap<QString> &params, const TvynMap<QObject *> &objects, QWidget *owner) override
    {
        return new T(params, objects, owner);
    }
};
