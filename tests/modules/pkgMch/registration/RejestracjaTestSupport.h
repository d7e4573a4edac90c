// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classes derived from the real bases that record their calls, for the creators, openers and the
// registration table: a list frame, a list window and a logic object; and the cleaning of AppIF's
// entries and IF's actions between tests.

#include "CommonTestSupport.h"
#include "MessageRecorder.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uAppSql.h"
#include "uLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"
#include "uxfmListaBazowa.h"

#include <QDialog>
#include <QLayout>
#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

namespace rejestracja_test {

struct Zapis
{
    QStringList wywolania;
    TAppMapa *mapaRamki = nullptr;
    TAppMapa *mapaOkna = nullptr;
    bool wybor = false;
    bool zatwierdzanie = false;
    bool umieszczonaPrzyAfterCreate = false;
    bool uslugiPrzedLogika = false;
};

inline Zapis &zapis()
{
    static Zapis z;
    return z;
}

inline void rzucGdy(const TAppMapa *params, const char *gdzie)
{
    if (AppLog::vynValue(params, QStringLiteral("WYJATEK")) == QLatin1String(gdzie))
        throw std::runtime_error(gdzie);
}

// A list frame that records its lifecycle; "WYJATEK" names the step that throws.
class RamkaTestowa : public TxfmListaBazowa
{
public:
    RamkaTestowa(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TxfmListaBazowa(logIndeks, sqlIndeks, params, owner)
    {
        rzucGdy(params, "Ramka");
        zapis().mapaRamki = params;
        zapis().wywolania << QStringLiteral("Ramka");
    }
    // The frame-creator action's constructor.
    RamkaTestowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TxfmListaBazowa(std::move(params), std::move(objects), owner)
    {}
    ~RamkaTestowa() override { zapis().wywolania << QStringLiteral("~Ramka"); }

    void ChangeParams() override
    {
        zapis().wywolania << QStringLiteral("ChangeParams");
        TxfmListaBazowa::ChangeParams();
    }
    void AfterCreate() override
    {
        zapis().wywolania << QStringLiteral("AfterCreate");
        zapis().umieszczonaPrzyAfterCreate =
            parentWidget() && parentWidget()->layout() && parentWidget()->layout()->indexOf(this) >= 0;
        rzucGdy(Params, "AfterCreate");
    }
    void BeforeShow() override
    {
        zapis().wywolania << QStringLiteral("BeforeShow");
        rzucGdy(Params, "BeforeShow");
    }
    void OnShow() override { zapis().wywolania << QStringLiteral("OnShow"); }
};

// The list window as the opener drives it: a pick writes the single choice into its map and closes
// with the id 17; the confirm buttons close with 1 or 2; cancel with 0.
class OknoTestowe : public QDialog
{
public:
    OknoTestowe(bool wybierz, bool zatwierdz, TAppMapa *params, QWidget *owner) : QDialog(owner), Params(params)
    {
        zapis().mapaOkna = params;
        zapis().wybor = wybierz;
        zapis().zatwierdzanie = zatwierdz;
        zapis().wywolania << QStringLiteral("Okno");
        if (AppLog::vynValue(params, QStringLiteral("_@STAY_ON_TOP_FORM")) == u"1")
            setAttribute(Qt::WA_DeleteOnClose);
        ostatnie() = this;
    }
    ~OknoTestowe() override
    {
        zapis().wywolania << QStringLiteral("~Okno");
        if (ostatnie() == this)
            ostatnie() = nullptr;
    }
    static OknoTestowe *&ostatnie()
    {
        static OknoTestowe *o = nullptr;
        return o;
    }

    void ChangeParams()
    {
        zapis().wywolania << QStringLiteral("Okno.ChangeParams");
        OwnParams = *Params;
        Params = &OwnParams;
    }
    void Wybierz()
    {
        (*Params)[QStringLiteral("_@MULTISELECT")] = QStringLiteral("0");
        (*Params)[QStringLiteral("_@ITEMS_COUNT")] = QStringLiteral("1");
        (*Params)[QStringLiteral("_@PK_LIST")] = QStringLiteral("17");
        Zamknij(17);
    }
    void Zamknij(int wynik)
    {
        Wynik = wynik;
        wynik > 0 ? accept() : reject();
    }
    int JakiWynik() const { return Wynik; }

    TxfmListaBazowa *RamkaAktywna = nullptr;
    TAppMapa *Params;
    TAppMapa OwnParams;
    int Wynik = 0;
};

// A logic object; it notes whether the services list of M2P was registered before it.
class LogikaTestowa : public TLog
{
public:
    LogikaTestowa() : TLog(-1)
    {
        zapis().wywolania << QStringLiteral("Logika");
        const int uslugi = AppIF->IConst(QStringLiteral("MI_M2P_USLUGI"));
        zapis().uslugiPrzedLogika = AppIF->ListWindows.Exs(uslugi);
    }
};

// Whether IF holds an action of that name.
inline bool akcjaJest(const QString &nazwa)
{
    TvynKontener *akcje = IF->Kontenery.Exs(QStringLiteral("TvynAction")) ? IF->Kontenery.Val() : nullptr;
    return akcje && akcje->Exs(nazwa);
}

// The kinds whose entry n holds an item: O window, R frame, A action, E edit, L logic, D dialog,
// W print, P pivot, F free form, V pivot action.
inline QString rodzaje(const QString &nazwa)
{
    const int n = AppIF->IConst(nazwa);
    QString s;
    const auto dodaj = [&](bool jest, char litera) {
        if (jest)
            s += QLatin1Char(litera);
    };
    dodaj(AppIF->ListWindows.Exs(n), 'O');
    dodaj(AppIF->ListFrames.Exs(n), 'R');
    dodaj(akcjaJest(QStringLiteral("MI_") + QString::number(n) + QStringLiteral("_FRAME_CREATE")), 'A');
    dodaj(AppIF->Edits.Exs(n), 'E');
    dodaj(AppIF->Logs.Exs(n), 'L');
    dodaj(AppIF->Dialogs.Exs(n), 'D');
    dodaj(AppIF->Prints.Exs(n), 'W');
    dodaj(AppIF->Pivots.Exs(n), 'P');
    dodaj(AppIF->FreeForms.Exs(n), 'F');
    dodaj(akcjaJest(QStringLiteral("PV_") + QString::number(n) + QStringLiteral("_FRAME_CREATE")), 'V');
    return s;
}

// Empties every entry of AppIF's tables at the numbers and unregisters (deleting) their actions.
inline void wyczysc(const QStringList &nazwy)
{
    for (const QString &nazwa : nazwy) {
        const int n = AppIF->IConst(nazwa);
        AppIF->ListWindows.Del(n);
        AppIF->ListFrames.Del(n);
        AppIF->Edits.Del(n);
        if (TAppTablica<TLog *, TAppInterface::iIF_SIZE>::WZakresie(n)) {
            delete AppIF->Logs.Val(n);
            AppIF->Logs.Del(n);
        }
        if (n < TAppInterface::iDLG_SIZE)
            AppIF->Dialogs.Del(n);
        if (n < TAppInterface::iPRINTS_SIZE)
            AppIF->Prints.Del(n);
        if (n < TAppInterface::iPIVOT_SIZE)
            AppIF->Pivots.Del(n);
        if (n < TAppInterface::iFREEFORM_SIZE)
            AppIF->FreeForms.Del(n);
    }
}

// What the program builds before it loads plug-ins: the dictionary records, to which the logic
// objects bind, and the SQL texts.
inline void PrzedLadowaniemModulu()
{
    if (!AppDM)
        AppDM = new TAppDM();
    if (!AppSql)
        AppSql = new TAppSql();
}

}   // namespace rejestracja_test
