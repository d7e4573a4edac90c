// SPDX-License-Identifier: GPL-3.0-or-later
// Rights as the rights tree shows them, on the first start's database: for each day role and each
// single leaf of the tree held alone, every write a logic object lets through (its add, edit and
// delete, each kind's document commands, and each writing operation whose right its registration
// names) asks a right the users' window shows ticked: that right and every right below it held. A
// node's code asked for a write is held through any one leaf under it, which the window shows as
// no grant of the node.

#include "Dzien.h"
#include "production/RoleProdukcji.h"
#include "trade/RoleHandlu.h"

#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using Polecenie = TLog::Polecenie;

// One write of a logic object: what it is, the code it asks and how it is let through.
struct ZapisObiektu
{
    QString opis;
    QString kod;
    std::function<bool()> dozwolony;
};

// The rights tree as the users' window builds it: each code with the codes right below it.
struct DrzewoPraw
{
    std::map<QString, QStringList> dzieci;
    QStringList korzenie;   // the areas, in the window's order

    DrzewoPraw()
    {
        for (const QString &wiersz :
             dzien::wierszeZBazy(QStringLiteral("SELECT U.KOD, COALESCE(R.KOD, '') FROM UPRAWNIENIA U "
                                                "LEFT JOIN UPRAWNIENIA R ON R.ID = U.FK_RODZIC ORDER BY U.ID"))) {
            const QStringList pola = wiersz.split(QStringLiteral(" | "));
            dzieci[pola.value(0)];
            if (!pola.value(1).isEmpty())
                dzieci[pola.value(1)] << pola.value(0);
            else
                korzenie << pola.value(0);
        }
    }
    QStringList liscie() const
    {
        QStringList wynik;
        for (const auto &[kod, pod] : dzieci)
            if (pod.isEmpty())
                wynik << kod;
        return wynik;
    }
    // The first leaf of the area, in the window's order, whose node's code begins its own: held alone,
    // it holds that node by the node rule.
    std::pair<QString, QString> lisciZWezlem(const QString &wezel) const
    {
        for (const QString &dziecko : dzieci.at(wezel)) {
            if (dzieci.at(dziecko).isEmpty() && dziecko.startsWith(wezel + u'_'))
                return {dziecko, wezel};
            if (const auto para = lisciZWezlem(dziecko); !para.first.isEmpty())
                return para;
        }
        return {};
    }
    // The window ticks a right when it and all its branch are granted.
    bool zaznaczone(const QString &kod, const std::set<QString> &posiadane) const
    {
        const auto w = dzieci.find(kod);
        if (w == dzieci.end() || !posiadane.count(kod))
            return false;
        for (const QString &dziecko : w->second)
            if (!zaznaczone(dziecko, posiadane))
                return false;
        return true;
    }
};

// Every write of every registered logic object whose right is a code.
std::vector<ZapisObiektu> zapisyObiektow()
{
    std::vector<ZapisObiektu> wynik;
    std::set<TLog *> widziane;
    const TAppMapa nowe;
    for (int n = 0; n < TAppInterface::iIF_SIZE; ++n) {
        TLog *log = AppIF->Logs.Val(n);
        if (!log || !widziane.insert(log).second)
            continue;
        const QString nazwa = log->Tabela() ? log->Tabela()->getName() : QString::number(n);
        for (Polecenie p : {Polecenie::Dodaj, Polecenie::Edytuj, Polecenie::Usun})
            wynik.push_back({QStringLiteral("%1 polecenie %2").arg(nazwa).arg(int(p)),
                             log->KodPrawa(p, QStringLiteral("0"), &nowe),
                             [log, p, nowe] { return log->MaPrawo(p, QStringLiteral("0"), &nowe); }});
        for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k) {
            if (!log->MaOperacje(k))
                continue;
            const TLog::TPrawoOperacji prawo = log->PrawoOperacji(k);
            using R = TLog::TPrawoOperacji::Rodzaj;
            if (prawo.rodzaj == R::Polecenie || prawo.rodzaj == R::Kod)
                wynik.push_back({QStringLiteral("%1 operacja %2").arg(nazwa).arg(k), log->KodOperacji(k, 0, &nowe),
                                 [log, k, nowe] { return log->MaPrawoOperacji(k, 0, &nowe); }});
        }
    }
    // The document's commands follow its kind.
    TLog *dokumenty = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_DEW")));
    for (const QString &rodzaj : dzien::wierszeZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY ORDER BY ID")))
        for (Polecenie p :
             {Polecenie::Dodaj, Polecenie::Edytuj, Polecenie::Usun, Polecenie::Zatwierdz, Polecenie::Brudnopis}) {
            const TAppMapa wartosci{{QStringLiteral("FK_DKM"), rodzaj}};
            wynik.push_back({QStringLiteral("dokument rodzaju %1 polecenie %2").arg(rodzaj).arg(int(p)),
                             dokumenty->KodPrawa(p, QStringLiteral("0"), &wartosci), [dokumenty, p, wartosci] {
                                 return dokumenty->MaPrawo(p, QStringLiteral("0"), &wartosci);
                             }});
        }
    std::erase_if(wynik, [](const ZapisObiektu &z) { return z.kod.isEmpty() || z.kod == TLog::BezPrawa; });
    return wynik;
}

// A write guarded by a node's code, as the quality-control dictionaries' writes ask their node.
struct ZapisWezla : TLog
{
    explicit ZapisWezla(const QString &wezel) : TLog(-1) { UstawPrawa(wezel); }
};

}   // namespace

TEST(Administrator, KazdyDozwolonyZapisMaPrawoZaznaczoneWOknie)
{
    dzien::okno();
    ASSERT_TRUE(dzien::uruchomiony());
    const DrzewoPraw drzewo;
    ASSERT_GT(drzewo.liscie().size(), 90);

    std::vector<std::pair<QString, QStringList>> posiadacze;
    for (const dzien::Rola *rola : {&handel::sprzedawca(), &handel::ksiegowy(), &produkcja::planista(),
                                    &produkcja::terminal(), &produkcja::kadrowa(), &produkcja::dyspozytor()})
        posiadacze.emplace_back(rola->nazwa, rola->prawa);
    for (const QString &lisc : drzewo.liscie())
        posiadacze.emplace_back(lisc, QStringList{lisc});

    std::vector<ZapisObiektu> wszystkie = zapisyObiektow();
    ASSERT_GT(wszystkie.size(), 300u);
    // In every area a write its node guards, so that a leaf held alone proves the rule for writes
    // there: only the exact code asked lets it through, not a leaf under it.
    std::vector<std::unique_ptr<ZapisWezla>> wezly;
    const TAppMapa nowe;
    for (const QString &obszar : drzewo.korzenie) {
        if (drzewo.dzieci.at(obszar).isEmpty())
            continue;   // an area of a single right has no branch
        const auto [lisc, wezel] = drzewo.lisciZWezlem(obszar);
        ASSERT_FALSE(lisc.isEmpty()) << qPrintable(obszar) << " has no leaf under a node its code begins";
        const ZapisWezla *zapis = wezly.emplace_back(std::make_unique<ZapisWezla>(wezel)).get();
        wszystkie.push_back({QStringLiteral("zapis węzła %1 obszaru %2").arg(wezel, obszar), wezel,
                             [zapis, nowe] { return zapis->MaPrawo(Polecenie::Dodaj, QStringLiteral("0"), &nowe); }});
    }
    QString &uprawnienia = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString administratora = uprawnienia;   // the walks after this one go on as the administrator
    QStringList niezaznaczone;
    int dozwolonych = 0;
    for (const auto &[kto, prawa] : posiadacze) {
        uprawnienia = prawa.join(u',');
        const std::set<QString> posiadane(prawa.begin(), prawa.end());
        for (const ZapisObiektu &z : wszystkie) {
            if (!z.dozwolony())
                continue;
            ++dozwolonych;
            if (!drzewo.zaznaczone(z.kod, posiadane))
                niezaznaczone << kto + QStringLiteral(": ") + z.opis + QStringLiteral(" asks ") + z.kod;
        }
    }
    uprawnienia = administratora;
    EXPECT_GT(dozwolonych, 300);
    EXPECT_TRUE(niezaznaczone.isEmpty()) << niezaznaczone.size() << " writes:\n"
                                         << qPrintable(niezaznaczone.join(u'\n'));
}
