// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynObject: base of everything the registry keeps by name (actions, modules, domains, ...).
//
// Creating registry objects: always with vynNew, which constructs the object and then runs its
// Inicjalizuj hook once, on the finished object (a constructor cannot reach an override; ObjReg
// also runs the hook, once, for an object made otherwise):
//     auto *action = vynNew<TMojaAkcja>(QStringLiteral("MOJA_AKCJA"));
//     IF->ActReg(QStringLiteral("MOJA_AKCJA"), action);
// Once the registry has accepted an object it lives as long as the process (the registry never
// deletes it, and must outlive every object registered in it); an object the registry refused
// stays with its creator.

#include "uvynParametry.h"
#include "vyncore16_export.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <type_traits>
#include <utility>

class TvynInterface;

class VYNCORE16_EXPORT TvynObject
{
public:
    // Stores "_@NAZWA" = nazwa (overwriting one the given map holds).
    explicit TvynObject(const QString &nazwa);
    TvynObject(const QString &nazwa, const TvynParametry &parametry);
    // Writes "Niszczenie obiektu <name>" to the log of the registry the object was registered in.
    virtual ~TvynObject();
    TvynObject(const TvynObject &) = delete;
    TvynObject &operator=(const TvynObject &) = delete;

    // Initialisation hook, run once after construction (see vynNew); empty in the base.
    virtual void Inicjalizuj();
    // Refresh hook; the base returns the integer 0.
    virtual QVariant Odswiez();
    // "ClassName: <class>; Nazwa: <name>".
    virtual QString Opisz();
    // Name of the most derived class, without namespaces (e.g. "TvynModul"); also the default group.
    virtual QString ClassName() const;

    // Runs Inicjalizuj unless it has already run for this object.
    void InicjalizujRaz();

    // The name the registry files the object under: "_@NAZWA", or the constructor name.
    QString getNazwa();
    void setIF(TvynInterface *registry);
    TvynInterface *getIF() const { return IF; }

protected:
    const QString Nazwa;
    TvynInterface *IF = nullptr;

public:
    TvynParametry Parametry;

private:
    bool m_zainicjalizowany = false;
};

// The one way to create a registry object: constructs T from the arguments, then runs Inicjalizuj once.
template <class T, class... A>
T *vynNew(A &&...args)
{
    static_assert(std::is_base_of_v<TvynObject, T>, "vynNew creates registry objects only");
    std::unique_ptr<T> object(new T(std::forward<A>(args)...));
    object->InicjalizujRaz();
    return object.release();
}
