// SPDX-License-Identifier: GPL-3.0-or-later
// Members of projects and tasks: the multiple add through the chooser (existing links skipped, the
// chooser's parameters, no master no chooser, the users' add on the first user's row), the project
// list's "Kontrahenci" tab walk, deleting a member's link only.

#include "AktTestSupport.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogCzlonkowie.h"
#include "ufmCzlonkowieLst.h"
#include "ufmPrjLst.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QToolButton>

using namespace akt_test;

namespace {

// The key is taken before the insert, so the row can be addressed without reading it back; it is
// returned as text because the callers paste it into SQL and convert it with toInt() only for the
// lists.
QString nowyProjekt(const QString &kod)
{
    const QString id = nastepny("G_PRJ_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD) VALUES (%1, '%2')").arg(id, kod));
    return id;
}

// Each call inserts its row before returning, so two calls in a row get neighbouring keys, and an
// empty table starts at 1.
QString uzytkownik(const QString &kod)
{
    // Above every key the other tests gave users (the logged-in user's row among them).
    const QString id = tekst(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM UZYTKOWNICY"));
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, NOWY, KOD) VALUES (%1, 0, '%2')").arg(id, kod));
    return id;
}

class Czlonkowie : public Crm
{
protected:
    ModalDriver driver;
};

// The cases run in order on one project and build on each other's rows: the first brings the
// contractors' links to 3, and the next three must leave them at 3. Moving or removing a case
// changes the counts expected after it.
TEST_F(Czlonkowie, DodawanieWieluPomijaIstniejace)
{
    const QString prj = nowyProjekt(QStringLiteral("CZL-PRJ"));
    const QString zadanie = nastepny("G_PZD_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY_ZADANIA (ID, FK_PZD_PRJ, NAZWA) VALUES (%1, %2, 'zadanie')")
                .arg(zadanie, prj));
    const QString a = kontrahent(QStringLiteral("CZL-A")), b = kontrahent(QStringLiteral("CZL-B")),
                  c = kontrahent(QStringLiteral("CZL-C"));
    // The link that exists beforehand: choosing a, b and c then adds only two rows, 1 + 2 = 3.
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY_KONTRAHENCI (FK_PKN_PRJ, FK_PKN_KNT) VALUES (%1, %2)").arg(prj, a));
    const QString u1 = uzytkownik(QStringLiteral("CZL_U1")), u2 = uzytkownik(QStringLiteral("CZL_U2"));
    const struct
    {
        const char *opis, *logika, *wybor, *master;
        // klucz is the master key handed to Dodaj, "0" or empty meaning no master; lista is the
        // set of keys the chooser gives back.
        QString klucz, lista;
        // The chooser's own result, 0 when it is closed without a choice. It is separate from
        // lista: in the users' case it is 1 while lista names u1 and u2, and both get linked.
        int wynikWyboru;
        bool pyta;
        // Dodaj's expected result differs by kind: for contractors the chooser's key, even when
        // that one was already linked, or 0 when nothing was added; for users the number of rows
        // added, 2 and then 1.
        int wynik;
        const char *sql;
        // The master's total after the case, not the number of rows the case added.
        int wiersze;
    } przypadki[] = {
        {"contractors, one linked", "MI_PKN", "MI_KNT", "FK_PKN_PRJ", prj, a + u',' + b + u',' + c, a.toInt(), true,
         a.toInt(), "SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1", 3},
        {"contractors again: nothing new", "MI_PKN", "MI_KNT", "FK_PKN_PRJ", prj, a + u',' + b, a.toInt(), true, 0,
         "SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1", 3},
        {"contractors without a project", "MI_PKN", "MI_KNT", "FK_PKN_PRJ", "0", c, c.toInt(), false, 0,
         "SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1", 3},
        {"chooser closed", "MI_PKN", "MI_KNT", "FK_PKN_PRJ", prj, c, 0, true, 0,
         "SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1", 3},
        {"project users on user 1's row", "MI_PUZ", "MI_UZT", "FK_PUZ_PRJ", prj, u1 + u',' + u2, 1, true, 2,
         "SELECT COUNT(*) FROM PROJEKTY_UZYTKOWNICY WHERE FK_PUZ_PRJ = %1", 2},
        {"project users without a project", "MI_PUZ", "MI_UZT", "FK_PUZ_PRJ", "", u1, u1.toInt(), false, 0,
         "SELECT COUNT(*) FROM PROJEKTY_UZYTKOWNICY WHERE FK_PUZ_PRJ = %1", 2},
        {"task users", "MI_ZUZ", "MI_UZT", "FK_ZUZ_PZD", zadanie, u2, u2.toInt(), true, 1,
         "SELECT COUNT(*) FROM ZADANIA_UZYTKOWNICY WHERE FK_ZUZ_PZD = %1", 1},
    };
    for (const auto &p : przypadki) {
        // Made anew in each pass, so the openings counted below belong to this case alone.
        Wybor wybor(p.wybor, p.wynikWyboru);
        wybor.zwrot = {{QStringLiteral("_@PK_LIST"), p.lista}};
        TAppMapa w{{QLatin1String(p.master), p.klucz}}, params;
        EXPECT_EQ(logika<TLog>(p.logika).Dodaj(&params, &w, nullptr), p.wynik) << p.opis;
        // Fatal, because front() below must not be called on an empty list.
        ASSERT_EQ(wybor.wywolania.size(), p.pyta ? 1U : 0U) << p.opis;
        // The rows are counted under the real master, not p.klucz: with "0" or an empty key the
        // query would miss the project's rows or not be valid SQL, and would not show that they
        // stayed unchanged.
        const QString kluczMastera = QLatin1String(p.master) == QLatin1String("FK_ZUZ_PZD") ? zadanie : prj;
        EXPECT_EQ(liczba(QString::fromLatin1(p.sql).arg(kluczMastera)), p.wiersze) << p.opis;
        if (!p.pyta)
            continue;
        const TAppMapa &o = wybor.wywolania.front().params;
        EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@NO_SYS_RECORDS")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@MULTISELECT")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
        const bool uzytkownicy = QLatin1String(p.wybor) == QLatin1String("MI_UZT");
        // Only the presence of the parameter is checked here, not its value.
        EXPECT_EQ(o.count(QStringLiteral("_@DISABLE_EDITING")), uzytkownicy ? 1U : 0U) << p.opis;
        EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@TITLE")),
                  uzytkownicy ? QStringLiteral(" · WYBIERZ UŻYTKOWNIKÓW · ")
                              : QStringLiteral(" · WYBIERZ KONTRAHENTÓW · "));
    }
    // A total of 3 could also come from one contractor linked twice, so repeated contractors are
    // counted separately.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT FK_PKN_KNT FROM PROJEKTY_KONTRAHENCI WHERE "
                                    "FK_PKN_PRJ = %1 GROUP BY FK_PKN_KNT HAVING COUNT(*) > 1)")
                         .arg(prj)),
              0);
}

TEST_F(Czlonkowie, ZakladkaKontrahentowProjektuIUsuniecie)
{
    const QString prj = nowyProjekt(QStringLiteral("CZL-TAB"));
    const QString a = kontrahent(QStringLiteral("CZL-TAB-A")), b = kontrahent(QStringLiteral("CZL-TAB-B"));
    QWidget rodzic;
    const int n = IDX("MI_PRJ");
    TAppMapa params;
    // Declared after rodzic and so destroyed before it; a Qt child deleted first leaves its
    // parent, which then does not delete it again.
    std::unique_ptr<TfmPrjLst> projekty(qobject_cast<TfmPrjLst *>(AppIF->fmLista(n, n, n, &params, &rodzic)));
    ASSERT_NE(projekty, nullptr);
    rodzic.resize(900, 600);
    // isVisible() further down is true only when every ancestor is shown too.
    rodzic.show();
    projekty->show();
    // The project is made current before its tab opens, so that the tab's add works on this
    // project.
    projekty->Refresh(prj.toInt());
    const int indeks = LogCommon::GetTabIndex(projekty->pcDetails, projekty->tsPkn);
    projekty->pcDetails->setCurrentIndex(indeks);
    auto *tab = qobject_cast<TfmPknLst *>(projekty->Zakladki->Lista(indeks));
    ASSERT_NE(tab, nullptr);
    // isHidden() tells that the button itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(tab->sbEdytuj->isHidden());
    EXPECT_TRUE(tab->sbKlonuj->isHidden());
    Wybor wybor("MI_KNT", a.toInt());
    wybor.zwrot = {{QStringLiteral("_@PK_LIST"), a + u',' + b}};
    tab->sbDodaj->click();
    ASSERT_EQ(wybor.wywolania.size(), 1U);
    EXPECT_EQ(posortowane(*tab, "KNT_KOD"), (QStringList{QStringLiteral("CZL-TAB-A"), QStringLiteral("CZL-TAB-B")}));
    // Refreshing the project list must not close or switch the open tab.
    projekty->Refresh(prj.toInt());
    EXPECT_TRUE(tab->isVisible());
    obraz(projekty.get(), "projekty_kontrahenci");
    // Usun takes the key of the link row, not the contractor's, so it is looked up by the pair.
    const QString link = tekst(
        QStringLiteral("SELECT ID FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1 AND FK_PKN_KNT = %2").arg(prj, a));
    ASSERT_FALSE(link.isEmpty());
    TAppMapa p;
    EXPECT_GT(logika<LogPkn>("MI_PKN").Usun(link, &p), 0);
    // Of the links to a and b one remains, and the contractor's own row is still there.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1").arg(prj)), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1").arg(a)), 1);
}

}   // namespace
