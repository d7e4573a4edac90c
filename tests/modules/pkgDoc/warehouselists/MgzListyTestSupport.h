// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse receipts and issues lists on the test program's database: recording stand-ins of
// the logic objects they call, of the registry actions of the collector's presentation and of the
// batch label print; documents inserted as such.

#include "AppIFZastepca.h"
#include "DocTestSupport.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <map>
#include <vector>

namespace mgz_test {

using namespace doc_test;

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
                return wyniki.count(slot) ? wyniki.at(slot) : 0;
            });
    }
    int Dodaj(TAppMapa *p, TAppMapa *, QWidget *) override
    {
        dodane.push_back(p ? *p : TAppMapa());
        return 0;
    }
    int Edytuj(int, TAppMapa *p, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(p ? *p : TAppMapa());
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
    std::vector<Wywolanie> wywolania;
    std::vector<TAppMapa> dodane, edytowane;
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

// The batch label print: its calls noted.
struct Etykiety
{
    struct Druk
    {
        int id;
        int indeks;
        QString tytul;
        TAppMapa p;
    };
    Etykiety()
        : zastepca(AppIF->Prints, IDX("PI_PRTNSRDS"),
                   [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
                       druki.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
                       return 1;
                   })
    {}
    std::vector<Druk> druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> zastepca;
};

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

// A document of the kind (its KOD) in warehouse 1 inserted with the status; its key.
inline int dokument(const char *rodzaj, int status, const QString &uwagi = QString())
{
    static int numer = 70000;
    const int id = ++numer;
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS, UWAGI) SELECT %1, 'G9/%1', ID, 1, 1, 1, CURRENT_DATE, CURRENT_DATE, "
                       "%2, '%3' FROM DOKUMENTY WHERE KOD = '%4'")
            .arg(id)
            .arg(status)
            .arg(uwagi, QLatin1String(rodzaj)));
    return id;
}

}   // namespace mgz_test
