// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user with its warehouse and the system constants),
// the plug-in's registration table applied, a fixture catalogue written directly, and scripted edit
// forms under the identifiers of the product forms that are not built yet (the wizard, the card,
// the feature form and the multi-record form): each records how it was opened and runs the
// script the test set for it.

#include "AppDmTestSupport.h"
#include "PrawaGrupy.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>
#include "Screenshots.h"

namespace cat_test {

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << " | " << sql.toStdString();
}

// What is committed, through a connection of the test's own.
inline QString wartosc(const QString &sql)
{
    return wartoscZBazy(sql).toString();
}
inline int ile(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}
inline int nowyKlucz(const char *generator)
{
    return ile(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A product written directly; extra columns and their values as "COL1, COL2" and "v1, v2".
inline int produkt(const QString &kod, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    const int id = nowyKlucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD%1) VALUES (%2, '%3'%4)")
                .arg(kolumny.isEmpty() ? QString() : QStringLiteral(", ") + kolumny)
                .arg(id)
                .arg(kod, wartosci.isEmpty() ? QString() : QStringLiteral(", ") + wartosci));
    return id;
}

// A recipe of the product (the built-in technology 1).
inline int receptura(int prd, const QString &kod, bool aktywna = true, bool domyslna = false)
{
    const int id = nowyKlucz("G_RCP_ID");
    wykonaj(
        QStringLiteral(
            "INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NIEAKTYWNY, DOMYSLNA) VALUES (%1, %2, '%3', 1, %4, %5)")
            .arg(id)
            .arg(prd > 0 ? QString::number(prd) : QStringLiteral("NULL"))
            .arg(kod)
            .arg(aktywna ? 0 : 1)
            .arg(domyslna ? 1 : 0));
    return id;
}

// The window saved to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// Whether the layout item of that name shows.
inline bool widoczna(QWidget *okno, const char *pozycja)
{
    return vyn::widgets::LayoutGroup::isItemVisible(okno, QLatin1String(pozycja));
}

// A click on the check box of the editor, or on the radio button of the choice, as a user gives it.
inline void klik(vyn::widgets::EditorWidget *e, int wybor = 0)
{
    if (auto *ck = e->findChild<QCheckBox *>())
        ck->click();
    else if (const auto przyciski = e->findChildren<QRadioButton *>(); wybor < przyciski.size())
        przyciski[wybor]->click();
}

// Every right the product operations ask.
inline const QString kWszystkiePrawa =
    QStringLiteral("UPR_MGZ_ASR_EDC,UPR_MGZ_ASR_USW,UPR_MSZ_MCZ_DDJ,UPR_MSZ_MCZ_EDC,UPR_MSZ_MCZ_USN");

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline TLog &prd()
{
    return *AppIF->Logs.Val(IDX("MI_PRD"));
}

// The list windows of the numbers answered in choose mode while it lives: each opening is recorded
// (number, logic number, parameters) and answered with the next key (0 when none is left).
class Wybory
{
public:
    explicit Wybory(std::initializer_list<int> listy)
    {
        for (const int lista : listy) {
            m_poprzednie[lista] = AppIF->ListWindows.Val(lista);
            AppIF->ListWindows.InsOvr(lista, [this, lista](bool, int logika, int, TAppMapa *params, QWidget *) {
                otwarcia.push_back({lista, logika, params ? *params : TAppMapa()});
                if (odpowiedzi.empty())
                    return 0;
                const int wynik = odpowiedzi.front();
                odpowiedzi.pop_front();
                return wynik;
            });
        }
    }
    ~Wybory()
    {
        for (const auto &[lista, otwieracz] : m_poprzednie)
            AppIF->ListWindows.InsOvr(lista, otwieracz);
    }
    Wybory(const Wybory &) = delete;
    Wybory &operator=(const Wybory &) = delete;

    struct Otwarcie
    {
        int lista;
        int logika;
        TAppMapa params;
    };
    std::deque<int> odpowiedzi;
    std::vector<Otwarcie> otwarcia;

private:
    std::map<int, TListWindowOpener> m_poprzednie;
};

// ---- scripted edit forms ----

struct Otwarcie
{
    int formularz;   // the identifier whose opener was called
    int indeks;      // the identifier number passed
    bool edycja;
    QString id;
    TAppMapa params;
    TAppMapa wartosci;
};

using Skrypt = std::function<int(const QString &id, TAppMapa *params, TAppMapa *wartosci)>;

struct Formularze
{
    std::map<int, Skrypt> skrypty;
    std::vector<Otwarcie> otwarcia;
};

inline Formularze &formularze()
{
    static Formularze f;
    return f;
}

inline int otwarcia(int formularz)
{
    int n = 0;
    for (const Otwarcie &o : formularze().otwarcia)
        n += o.formularz == formularz ? 1 : 0;
    return n;
}

inline void zarejestrujFormularze()
{
    for (const int n : {IDX("MI_PRDNW"), IDX("MI_PRD"), IDX("MI_PRDCECHY"), IDX("MI_PRD_")}) {
        AppIF->Edits.InsOvr(
            n, [n](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                formularze().otwarcia.push_back(
                    {n, indeks, edycja, id, params ? *params : TAppMapa(), wartosci ? *wartosci : TAppMapa()});
                const auto it = formularze().skrypty.find(n);
                return it == formularze().skrypty.end() ? 0 : it->second(id, params, wartosci);
            });
    }
}

// The wizard as it saves: a product of the code through the product logic (validated, checked).
inline Skrypt kreator(const QString &kod, TAppMapa dodatkowe = {})
{
    return [kod, dodatkowe](const QString &, TAppMapa *, TAppMapa *wartosci) {
        TAppMapa w = dodatkowe;
        if (wartosci)
            for (const auto &[k, v] : *wartosci)
                w.try_emplace(k, v);
        w[QStringLiteral("KOD")] = kod;
        w.try_emplace(QStringLiteral("ZAMAWIAC_PO"), QStringLiteral("1"));
        w.try_emplace(QStringLiteral("SPRZEDAWAC_PO"), QStringLiteral("1"));
        QString pole;
        return prd().Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    };
}

// The card: writes a note into the product's row through the moved table record (what a tab would
// write), then confirms with the key or cancels with 0.
inline Skrypt karta(bool zatwierdz, const QString &cechy = QString())
{
    return [zatwierdz, cechy](const QString &id, TAppMapa *params, TAppMapa *) {
        const QString klucz = AppLog::vynValue(params, QStringLiteral("_@PK_VALUE"), id);
        TAppMapa uwagi{{QStringLiteral("UWAGI"), QStringLiteral("z karty")}};
        QString pole;
        prd().Tabela()->UpdatePk(&uwagi, pole, klucz, false, false);
        if (!cechy.isEmpty() && params)
            (*params)[QStringLiteral("__FK_CGR")] = cechy;
        return zatwierdz ? klucz.toInt() : 0;
    };
}

// Once per test program: the application, the system constants the logic reads, the user's
// warehouse, the plug-in's table and the scripted forms.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    for (const char *stala : {"RDZ_ND", "REL_ND", "KNT_NIEOKRESLONY", "NSR_ND", "CNN_PODSTAWOWY"})
        AppData->Systemowe()[QLatin1String(stala)] =
            wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");   // the login, for history rows
    RejestrujModul(IF, AppIF, CatTabelaRejestracji());
}

// The system values the product forms read: groups, categories, warehouses and the base unit.
inline void staleFormularzy()
{
    for (const char *stala :
         {"GPU_PRODUKTY_DOMYSLNIE", "MGZ_GLOWNY", "MGZ_PRODUKCYJNY", "KPR_INNE", "GPR_ND", "JM_PODSTAWOWA"})
        AppData->Systemowe()[QLatin1String(stala)] =
            wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)));
}

class Katalog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        formularze() = Formularze();
        zarejestrujFormularze();
        // The product operations' rights, and those of the logic the catalogue's forms reach.
        prawa(kWszystkiePrawa + u',' + vyn::test::PrawaLogiki());
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
};

}   // namespace cat_test
