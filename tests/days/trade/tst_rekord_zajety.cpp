// SPDX-License-Identifier: GPL-3.0-or-later
// The logic objects' procedure calls on a row another workstation holds: each is refused with one
// message, the lock text (none silent, none told twice, no generic system error), and changes
// nothing the other workstation sees.
#include "Dzien.h"

#include "HandelDnia.h"
#include "KartotekiDnia.h"
#include "RoleHandlu.h"
#include "StanowiskoTrzymajace.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uCfgSloty.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "ufrWait.h"

#include <QDate>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace rekord_zajety {

const QString kZajety = QStringLiteral(
    "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.");

// One call on a held row: the row the other workstation holds (a SELECT ... WITH LOCK and its keys),
// what the other workstation reads of the call's rows, and the call.
struct Wywolanie
{
    QString trzymane;
    QVariantList klucze;
    std::function<QString()> stan;
    std::function<void()> wywolaj;
};

TLog *logika(int identyfikator)
{
    return AppIF ? AppIF->Logs.Val(identyfikator) : nullptr;
}

// A goods receipt of its own goods, approved, or back in draft.
QString przyjecie(const QString &kod, bool zatwierdzone)
{
    const QString knt = kartoteki::kontrahent(kod + QStringLiteral("-D"), QStringLiteral("Dostawca ") + kod);
    const QString towar = handel::towar(kod + QStringLiteral("-T"), QStringLiteral("Półka ") + kod, 2);
    const QString pz = handel::przyjecie(knt, {{towar, 3, 10}}, kod.toLower());
    EXPECT_FALSE(pz.isEmpty());
    if (!zatwierdzone) {
        EXPECT_TRUE(dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_2TO1(?)"), {pz}));
    }
    return pz;
}

std::function<QString()> stanDokumentu(const QString &id)
{
    return [id] {
        return dzien::zBazy(QStringLiteral("SELECT COUNT(*) || ':' || COALESCE(MAX(D.STATUS), '') || ':' || (SELECT "
                                           "COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ?) FROM "
                                           "DOKUMENTY_EWIDENCJA D WHERE D.ID = ?"),
                            {id, id});
    };
}

const QString kNaglowek = QStringLiteral("SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID = ? WITH LOCK");

// A receipt's "Usuń" of the retail sales (its own logic object) on a draft held elsewhere.
Wywolanie usuniecieSprzedazy()
{
    const QString id = przyjecie(QStringLiteral("ZR-USN"), false);
    return {kNaglowek, {id}, stanDokumentu(id), [id] {
                TAppMapa p;
                if (TLog *l = logika(IDX("MI_SEW")))
                    l->Usun(id, &p);
            }};
}

// "Brudnopis" of an approved receipt held elsewhere, its question already answered.
Wywolanie brudnopis()
{
    const QString id = przyjecie(QStringLiteral("ZR-BRD"), true);
    return {kNaglowek, {id}, stanDokumentu(id), [id] {
                TAppMapa p{{QStringLiteral("_NO_QUESTION"), QStringLiteral("1")}};
                TAppMapa w;
                TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kBrudnopis, &p, nullptr, id.toInt(), &w);
            }};
}

// A tick in the users' rights tree on a user's right another workstation holds.
Wywolanie prawoUzytkownika()
{
    const QString uzt = dzien::uzytkownik(handel::sprzedawca());
    const QString upr =
        dzien::zBazy(QStringLiteral("SELECT U.ID FROM UPRAWNIENIA U JOIN UZYTKOWNICY_UPRAWNIENIA P ON P.FK_UPR = U.ID "
                                    "WHERE P.ID = ? AND U.KOD = 'UPR_SPR_LDK'"),
                     {uzt});
    EXPECT_FALSE(upr.isEmpty());
    const auto stan = [uzt] {
        return dzien::zBazy(QStringLiteral("SELECT COUNT(*) || ':' || SUM(AKTYWNE) FROM UZYTKOWNICY_UPRAWNIENIA "
                                           "WHERE ID = ?"),
                            {uzt});
    };
    return {QStringLiteral("SELECT ID FROM UZYTKOWNICY_UPRAWNIENIA WHERE ID = ? AND FK_UPR = ? WITH LOCK"),
            {uzt, upr},
            stan,
            [uzt, upr] {
                TAppMapa p{{QStringLiteral("UZT_ID"), uzt},
                           {QStringLiteral("UPR_ID"), upr},
                           {QStringLiteral("AKTYWNE"), QStringLiteral("0")},
                           {QStringLiteral("STAN"), QStringLiteral("0")}};
                TLog::OperacjaObiektu(IDX("MI_UZT"), sloty::uzt::kChangeRights, &p, nullptr, uzt.toInt(), nullptr);
            }};
}

struct Przypadek
{
    const char *nazwa;
    Wywolanie (*przygotuj)();
};

class RekordZajety : public testing::TestWithParam<Przypadek>
{};

TEST_P(RekordZajety, OdmowaJednymKomunikatemBezZmian)
{
    dzien::okno();
    dzien::Log log;
    const Wywolanie w = GetParam().przygotuj();
    ASSERT_FALSE(HasFailure());
    const QString przed = w.stan();
    dzien::komunikaty().clear();
    {
        const dzien::StanowiskoTrzymajace drugie(w.trzymane, w.klucze);
        ASSERT_FALSE(HasFailure());
        w.wywolaj();
    }
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList{kZajety});
    EXPECT_EQ(w.stan(), przed);
}

INSTANTIATE_TEST_SUITE_P(Wywolania, RekordZajety,
                         testing::Values(Przypadek{"usuniecie_sprzedazy", usuniecieSprzedazy},
                                         Przypadek{"brudnopis", brudnopis},
                                         Przypadek{"prawo_uzytkownika", prawoUzytkownika}),
                         [](const testing::TestParamInfo<Przypadek> &i) { return std::string(i.param.nazwa); });

// A new header of a kind whose numbering another workstation holds: the save waits with the wait
// window (the window painting meanwhile) and is saved once the other commits, or is refused once
// with the lock text and no header when the other holds the kind past the lock wait.
class NumeracjaZajeta : public testing::TestWithParam<bool>
{};

TEST_P(NumeracjaZajeta, ZapisNaglowkaCzekaZOknem)
{
    const bool zwolnij = GetParam();
    dzien::okno();
    dzien::Log log;
    const QString kod = zwolnij ? QStringLiteral("ZR-NUM-Z") : QStringLiteral("ZR-NUM-T");
    const QString knt = kartoteki::kontrahent(kod, QStringLiteral("Dostawca numeracji"));
    const QString rodzaj = dzien::zBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'"));
    ASSERT_FALSE(knt.isEmpty());
    ASSERT_FALSE(rodzaj.isEmpty());
    const auto naglowki = [&] {
        return dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_KNT = ?"), {knt});
    };
    dzien::komunikaty().clear();
    TAppMapa w{{QStringLiteral("FK_DKM"), rodzaj},
               {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
               {QStringLiteral("FK_KNT"), knt},
               {QStringLiteral("FK_WLT"), QStringLiteral("1")},
               {QStringLiteral("DATA_WYSTAWIENIA"), QDate::currentDate().toString(Qt::ISODate)}};
    int id = 0;
    QStringList okno;
    int takty = 0;   // the event loop's turns while the wait window shows: the window paints
    {
        dzien::StanowiskoTrzymajace drugie(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE ID = ? WITH LOCK"), {rodzaj},
                                           2);
        QTimer obserwator;
        obserwator.setInterval(0);
        QObject::connect(&obserwator, &QTimer::timeout, [&] {
            if (!AppIF->frWait->isVisible())
                return;
            ++takty;
            if (!okno.contains(AppIF->frWait->stxTytul->text()))
                okno << AppIF->frWait->stxTytul->text();
            if (zwolnij)
                drugie.zwolnij();
        });
        obserwator.start();
        QString pole;
        if (TLog *l = logika(IDX("MI_DEW")))
            id = l->Zapisz(false, QStringLiteral("0"), pole, &w, false, true);
    }
    EXPECT_EQ(okno, QStringList{QStringLiteral(" · CZEKAM NA INNEGO UŻYTKOWNIKA... · ")});
    if (zwolnij) {
        EXPECT_GT(id, 0);
        EXPECT_EQ(naglowki(), QStringLiteral("1"));
        EXPECT_EQ(dzien::komunikaty().texts(), QStringList());
    } else {
        EXPECT_GT(takty, 1);
        EXPECT_EQ(id, -1);
        EXPECT_EQ(naglowki(), QStringLiteral("0"));
        EXPECT_EQ(dzien::komunikaty().texts(), QStringList{kZajety});
    }
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Stanowiska, NumeracjaZajeta, testing::Bool(), [](const testing::TestParamInfo<bool> &i) {
    return std::string(i.param ? "zwolniona" : "zajeta");
});

}   // namespace rekord_zajety
