// SPDX-License-Identifier: GPL-3.0-or-later
// The projects list and form: the title, no tabs for a picker, the activities tab following the
// current project, the type box from the stored types, a new project's defaults and an emptied
// date stored as none.

#include "AktTestSupport.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogPrj.h"
#include "ufmAktLst.h"
#include "ufmPrjLst.h"
#include "ufrPrjEdc.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

using namespace akt_test;

namespace {

// params is taken by value because fmLista() gets a pointer to a map it may write to. The list is
// owned by the result, so the caller must declare rodzic before it and keep it alive longer.
std::unique_ptr<TfmPrjLst> projekty(TAppMapa params, QWidget &rodzic)
{
    const int n = IDX("MI_PRJ");
    std::unique_ptr<TfmPrjLst> l(qobject_cast<TfmPrjLst *>(AppIF->fmLista(n, n, n, &params, &rodzic)));
    rodzic.resize(900, 600);
    // The parent is shown first: a child widget does not become visible while its parent is
    // hidden.
    rodzic.show();
    if (l)
        l->show();
    return l;
}

QString projekt(const QString &kod, const QString &typ)
{
    const QString id = nastepny("G_PRJ_ID");
    // An empty type is stored as NULL, not as an empty text. The values are placed in the
    // statement as they are, so they must hold no apostrophe.
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD, TYP_PROJEKTU) VALUES (%1, '%2', %3)")
                .arg(id, kod, typ.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + typ + QLatin1Char('\'')));
    return id;
}

class Projekty : public Crm
{
protected:
    ModalDriver driver;
};

TEST_F(Projekty, TytulIZakladki)
{
    QWidget rodzic;
    const struct
    {
        const char *opis;
        TAppMapa params;
        QString tytul;
        bool zakladki;
    } przypadki[] = {
        {"own title", {}, " · PROJEKTY · ", true},
        {"the caller's", {{"_@TITLE", " · WYBIERZ PROJEKT · "}}, " · WYBIERZ PROJEKT · ", true},
        {"a picker without details", {{"_@NO_DETAILS", "1"}}, " · PROJEKTY · ", false},
    };
    for (const auto &p : przypadki) {
        // The list lives for one round only, while rodzic serves all three.
        auto l = projekty(p.params, rodzic);
        ASSERT_NE(l, nullptr) << p.opis;
        EXPECT_EQ(l->stxTytul->text(), p.tytul) << p.opis;
        EXPECT_EQ(l->Zakladki != nullptr, p.zakladki) << p.opis;
        // The page itself must exist even in the picker case, where Zakladki is null.
        ASSERT_NE(l->tsAktywnosc, nullptr);
        // The caption ends with a space, and the position is looked up rather than assumed.
        EXPECT_EQ(l->pcDetails->tabText(LogCommon::GetTabIndex(l->pcDetails, l->tsAktywnosc)),
                  QStringLiteral("Aktywność "));
    }
}

TEST_F(Projekty, ZakladkaAktywnosciIdzieZaProjektem)
{
    const QString knt = kontrahent(QStringLiteral("PRJ-KNT"));
    const QString okn = osoba(knt, QStringLiteral("Projektowa"));
    const QString a = projekt(QStringLiteral("PRJ-A"), {});
    const QString b = projekt(QStringLiteral("PRJ-B"), {});
    // Both activities belong to the same person, so only FK_PRJ can tell them apart in the tab.
    aktywnosc(okn, QStringLiteral("FK_PRJ, OPIS"), a + QStringLiteral(", 'do A'"));
    aktywnosc(okn, QStringLiteral("FK_PRJ, OPIS"), b + QStringLiteral(", 'do B'"));
    QWidget rodzic;
    auto l = projekty({}, rodzic);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->Zakladki, nullptr);
    // In the second round the tab is normally current already, and setCurrentIndex() with the same
    // index signals nothing. The change from 'do A' to 'do B' must then come from Refresh() or
    // from fetching the list.
    for (const auto &[klucz, opis] : {std::pair{a, "do A"}, std::pair{b, "do B"}}) {
        l->Refresh(klucz.toInt());
        const int indeks = LogCommon::GetTabIndex(l->pcDetails, l->tsAktywnosc);
        l->pcDetails->setCurrentIndex(indeks);
        auto *zakladka = qobject_cast<TfmAkt2PrjLst *>(l->Zakladki->Lista(indeks));
        ASSERT_NE(zakladka, nullptr);
        EXPECT_EQ(wartosciKolumny(*zakladka, "OPIS"), QStringList{QLatin1String(opis)}) << klucz.toStdString();
    }
    obraz(l.get(), "projekty_lista");
}

TEST_F(Projekty, TypyINowyProjekt)
{
    // Fixes the clock for the whole test, so the default dates can be compared with 2026-05-04.
    const Zegar zegar(QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
    TfrPrjEdc *widziana = nullptr;
    QStringList typy;
    // Opens the new-project form, runs krok on it, saves and returns the key from Dodaj(). The
    // type box is copied to typy while the form is open, so its entries can be checked after the
    // form has closed.
    const auto otworz = [&](const std::function<void(TfrPrjEdc &)> &krok) {
        driver
            .then([&](QWidget *w) {
                widziana = qobject_cast<TfrPrjEdc *>(w);
                ASSERT_NE(widziana, nullptr);
                auto *lista = qobject_cast<QComboBox *>(widziana->cbTyp_Projektu->inputWidget());
                ASSERT_NE(lista, nullptr);
                // Each opening starts afresh; otherwise the counts would add up over both forms.
                typy.clear();
                for (int i = 0; i < lista->count(); ++i)
                    typy << lista->itemText(i);
                krok(*widziana);
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params, wartosci;
        const int id = logika<LogPrj>("MI_PRJ").Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        return id;
    };
    const int pusty = otworz([](TfrPrjEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY PROJEKT · "));
        EXPECT_EQ(f.dtData_Rozpoczecia_Planowana->value().toDate(), QDate(2026, 5, 4));
        EXPECT_EQ(f.dtData_Zakonczenia_Planowana->value().toDate(), QDate(2026, 5, 4));
        f.edKod->setValue(QStringLiteral("PRJ-NOWY"));
        // An invalid QVariant empties the date. The start date is left alone, so one row shows
        // both a default kept and a date cleared.
        f.dtData_Zakonczenia_Planowana->setValue(QVariant());
        obraz(&f, "projekt_nowy");
    });
    ASSERT_GT(pusty, 0);
    const QString k = QString::number(pusty);
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_ROZPOCZECIA_PLANOWANA FROM PROJEKTY WHERE ID = %1").arg(k)),
              QStringLiteral("2026-05-04"));
    // The emptied date must read back as no text, not as the default day.
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_ZAKONCZENIA_PLANOWANA FROM PROJEKTY WHERE ID = %1").arg(k)), QString());
    EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(BUDZET AS INTEGER) FROM PROJEKTY WHERE ID = %1").arg(k)), 0);
    EXPECT_EQ(typy.count(QString()), 1);
    // Two projects share one type, and the box must offer it once. They are added after the first
    // opening, so the second form has to read the stored types again.
    projekt(QStringLiteral("PRJ-T1"), QStringLiteral("wdrożenie"));
    projekt(QStringLiteral("PRJ-T2"), QStringLiteral("wdrożenie"));
    // This project is saved only to reopen the form and refill typy; its key is not needed.
    otworz([](TfrPrjEdc &f) { f.edKod->setValue(QStringLiteral("PRJ-DRUGI")); });
    EXPECT_EQ(typy.count(QStringLiteral("wdrożenie")), 1);
    EXPECT_EQ(typy.count(QString()), 1);
}

}   // namespace
