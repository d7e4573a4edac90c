// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording stand-ins for a plug-in's tests: a logic object whose slots note their calls and answer
// what the test sets, and registry actions replaced by recording ones. Each puts back what its
// identifier or name held when it goes.

#include "AppIFZastepca.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace vyn::test {

// One recorded call of a logic object's slot.
struct Wywolanie
{
    int slot;
    int id;
    TAppMapa p;
    bool zWynikiem;
};

// A logic object at the identifier for the test's life: the slots given and Dodaj/Edytuj noted,
// each slot answering its entry of `wyniki` (0 when absent).
struct Logika : TLog
{
    Logika(int identyfikator, std::initializer_list<int> sloty)
        : TLog(identyfikator),
          zastepca(AppIF->Logs, identyfikator, this)
    {
        for (const int slot : sloty)
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int id, TAppMapa *w) {
                wywolania.push_back({slot, id, p ? *p : TAppMapa(), w != nullptr});
                if (przyWywolaniu)
                    przyWywolaniu(slot, id);
                return wyniki.count(slot) ? wyniki.at(slot) : 0;
            });
    }
    int Dodaj(TAppMapa *p, TAppMapa *w, QWidget *) override
    {
        dodane.push_back(p ? *p : TAppMapa());
        wartosciDodane.push_back(w ? *w : TAppMapa());
        return 0;
    }
    int Edytuj(int id, TAppMapa *p, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(p ? *p : TAppMapa());
        edytowaneId.push_back(id);
        return 0;
    }
    std::vector<int> sloty() const
    {
        std::vector<int> s;
        for (const Wywolanie &w : wywolania)
            s.push_back(w.slot);
        return s;
    }
    std::map<int, int> wyniki;
    // What a slot does besides noting its call (a row changed as the real operation would).
    std::function<void(int slot, int id)> przyWywolaniu;
    std::vector<Wywolanie> wywolania;
    std::vector<TAppMapa> dodane, edytowane, wartosciDodane;
    std::vector<int> edytowaneId;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// A registry action replaced by a recording one for the test's life: the string values of each
// run noted; answers `wynik` and, when `id` is set, puts it under "_ID".
class Akcja : public TvynAction
{
public:
    explicit Akcja(const QString &nazwa) : TvynAction(nazwa) {}
    QVariant Action(TvynParametry *p) override
    {
        std::map<QString, QString> w;
        for (p->Pos = p->begin(); p->Pos != p->end(); ++p->Pos)
            w[p->Key()] = p->Val().toString();
        w[QStringLiteral("#OWNER")] =
            p->Obiekty.Exs(QStringLiteral("OWNER")) ? p->Obiekty.Val(QStringLiteral("OWNER"))->objectName() : QString();
        uruchomienia.push_back(w);
        if (!id.isEmpty())
            p->InsOvr(QStringLiteral("_ID"), id);
        return wynik;
    }
    std::vector<std::map<QString, QString>> uruchomienia;
    int wynik = 1;
    QString id;
};

class Akcje
{
public:
    explicit Akcje(std::initializer_list<const char *> nazwy)
    {
        for (const char *n : nazwy) {
            const QString nazwa = QLatin1String(n);
            m_poprzednie[nazwa] = IF->Obj(QStringLiteral("TvynAction"), nazwa);
            IF->ObjUnr(QStringLiteral("TvynAction"), nazwa);
            auto *a = vynNew<Akcja>(nazwa);
            IF->ActReg(nazwa, a);
            m_akcje[nazwa] = a;
        }
    }
    ~Akcje()
    {
        for (const auto &[nazwa, a] : m_akcje) {
            IF->ObjUnr(QStringLiteral("TvynAction"), nazwa);
            if (TvynObject *p = m_poprzednie[nazwa])
                IF->ObjReg(p);
        }
    }
    Akcje(const Akcje &) = delete;
    Akcje &operator=(const Akcje &) = delete;
    Akcja &operator[](const char *nazwa) { return *m_akcje.at(QLatin1String(nazwa)); }

private:
    std::map<QString, Akcja *> m_akcje;
    std::map<QString, TvynObject *> m_poprzednie;
};

}   // namespace vyn::test
