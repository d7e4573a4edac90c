// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynFrame: base of every frame shown in a tab or a window. It carries the frame's settings as a text
// map and an object map, and seven lifecycle operations that controllers and openers call in this order:
//     construction -> Inicjalizuj() (the creator's second step: overrides are reachable here)
//     [ChangeParams()] -> AfterCreate() -> parent and alignment -> BeforeShow() -> OnShow()
//     -> getTitle() (the tab caption) ... Refresh(0) when brought to the front ... BeforeDestroy()
// The base does nothing in them; getTitle gives the parameter "TITLE".
// Every frame opened through TvynFrameCreator<T> offers the constructor
//     T(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
// passing its arguments to the base. The objects of ObiektyRamki are not owned by the frame.

#include "uvynMap.h"
#include "vynframes16_export.h"

#include <QString>
#include <QWidget>
#include <map>

class TvynParametry;

class VYNFRAMES16_EXPORT TvynFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TvynFrame(QWidget *owner = nullptr);
    // Keeps copies of both maps.
    TvynFrame(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    // Every named value as text; the objects of the map.
    TvynFrame(const TvynParametry &params, QWidget *owner);
    // The two integers are not kept; params must not be null.
    TvynFrame(int, int, const std::map<QString, QString> *params, QWidget *owner);
    ~TvynFrame() override;

    // Second step of creation, run by the creator right after the constructor; the base does nothing.
    virtual void Inicjalizuj();

    virtual void AfterCreate();
    virtual void BeforeShow();
    virtual void OnShow();
    virtual void BeforeDestroy();
    virtual void ChangeParams();
    virtual void Refresh(int);
    virtual QString getTitle();

    QString GetParam(const QString &key) { return ParametryRamki.Val(key); }

    TvynMap<QString> ParametryRamki;
    TvynMap<QObject *> ObiektyRamki;

private:
    void ustawWyglad();
};
