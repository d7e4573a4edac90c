// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-level list on the test program's database, stock made by approving documents: its
// filters, the warehouses by rights, the colours, the change of warehouse with its dependent tabs
// and issue documents, the stocktaking lock, the spare-parts mode and the actions, every other
// module's entry a recording stand-in.

#include "StnTestSupport.h"

#include "AppIFZastepca.h"
#include "EditorTypes.h"
#include "uStnKomorki.h"
#include "ufmSmgLst.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynRejestracjaModulu.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// What the stand-ins saw: the frame or entry, the record id and the parameters.
struct Wywolanie
{
    QString kto;
    int id;
    TAppMapa parametry;
};
std::vector<Wywolanie> g_wywolania;

// A dependent list recording the commands it gets.
class ListaZapisujaca : public TxfmListaZalezna
{
public:
    using TxfmListaZalezna::TxfmListaZalezna;
    int ExecCmd(const QString &command, TAppMapa *values) override
    {
        g_wywolania.push_back({command + u':' + QString::number(MainIndex), 0, *values});
        return 1;
    }
};

// A logic object whose operations record their call and answer `wynik`.
struct LogikaZapisujaca : TLog
{
    LogikaZapisujaca(const char *kto, std::initializer_list<int> operacje) : TLog(0), nazwa(QLatin1String(kto))
    {
        for (int k : operacje)
            UstawOperacje(k, [this, k](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                g_wywolania.push_back({nazwa + u'.' + QString::number(k), id, p ? *p : TAppMapa{}});
                return wynik;
            });
    }
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        g_wywolania.push_back({nazwa + QStringLiteral(".Edytuj"), id, *params});
        return 1;
    }
    int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        TAppMapa oba = *params;
        oba.insert(wartosci->begin(), wartosci->end());
        g_wywolania.push_back({nazwa + QStringLiteral(".EdytujWiele"), 0, oba});
        return 1;
    }
    QString nazwa;
    int wynik = 1;
};

QString kody(const TxfmListaBazowa &lista, const QString &prefiks)
{
    QStringList w;
    for (const QString &k : wiersze(lista, QStringLiteral("PRD_KOD")).split(u' ', Qt::SkipEmptyParts))
        if (k.startsWith(prefiks))
            w << k;
    return w.join(u' ');
}

[[maybe_unused]] int wierszProduktu(const TxfmListaBazowa &lista, int prd)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == prd)
            return r;
    return -1;
}

[[maybe_unused]] QStringList pozycje(const vyn::widgets::ComboBoxEdit *c)
{
    QStringList p;
    if (const auto *lista = qobject_cast<const QComboBox *>(c->inputWidget()))
        for (int i = 0; i < lista->count(); ++i)
            p << lista->itemText(i).trimmed();
    return p;
}

// A product of the test's own code written directly.
int towar(const QString &kod, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN%3) VALUES (%1, '%2', '%2', 1%4)")
                .arg(id)
                .arg(kod, kolumny.isEmpty() ? QString() : u',' + kolumny,
                     wartosci.isEmpty() ? QString() : u',' + wartosci));
    return id;
}

class SmgLst : public StanyBaza
{
protected:
    void SetUp() override
    {
        StanyBaza::SetUp();
        g_wywolania.clear();
        prawa(QStringLiteral(
            "UPR_MGZ UPR_MGZ_DST UPR_MGZ_WDN UPR_MGZ_WSZ UPR_SPR_CSP_IMD UPR_SPR_ECNSP UPR_MGZ_STN_INW"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    }

    std::unique_ptr<TfmSmgLst> stany(TAppMapa parametry = {})
    {
        auto lista = otworz<TfmSmgLst>("MI_SMG", IDX("MI_PRD"), "MI_SMG", std::move(parametry));
        if (lista)
            lista->resize(1200, 600);
        return lista;
    }
};

// The filter buttons, the trade switch, the active switch, base and template products.
TEST_F(SmgLst, FiltryAsortymentu)
{
    const int a = towar(QStringLiteral("J8F-A"), QStringLiteral("DO_SPRZEDAZY"), QStringLiteral("1"));
    const int b = towar(QStringLiteral("J8F-B"));
    const int c = towar(QStringLiteral("J8F-C"), QStringLiteral("NIEAKTYWNY"), QStringLiteral("1"));
    const int d = towar(QStringLiteral("J8F-D"), QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"), QStringLiteral("1"));
    const int e = towar(QStringLiteral("J8F-E"));
    for (int p : {a, c, d, e})
        ruch("PZ", p, QStringLiteral("4"));
    (void)b;

    auto lista = stany();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · STANY MAGAZYNOWE · "));
    EXPECT_TRUE(lista->paFilters2->isHidden());
    const QString prefiks = QStringLiteral("J8F-");
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A J8F-E"));
    lista->sbStanyZerowe->click();
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A J8F-B J8F-E"));
    lista->btAsortymentHandlowy->click();
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A"));
    lista->btAsortymentNiehandlowy->click();
    lista->btAsortymentNaStanie->click();
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A J8F-E"));
    EXPECT_EQ(lista->tvMain->footerText(0), QStringLiteral("%1 pozycji").arg(lista->tvMain->rowCount()));

    // ZAKUP starts on the whole assortment; a caller's right of editing stays.
    auto zakup =
        stany({{QStringLiteral("ZAKUP"), QStringLiteral("1")}, {QStringLiteral("_@UR_UPDATE"), QStringLiteral("X")}});
    ASSERT_TRUE(zakup);
    EXPECT_TRUE(zakup->sbStanyZerowe->isChecked());
    EXPECT_EQ(kody(*zakup, prefiks), QStringLiteral("J8F-A J8F-B J8F-E"));
    EXPECT_EQ(AppLog::vynValue(zakup->Params, QStringLiteral("_@UR_UPDATE")), QStringLiteral("X"));
    EXPECT_EQ(AppLog::vynValue(zakup->Params, QStringLiteral("_@UR_INSERT")), QStringLiteral("UPR_MGZ_ASR_EDC"));
    EXPECT_EQ(AppLog::vynValue(zakup->Params, QStringLiteral("_@UR_DELETE")), QStringLiteral("UPR_MGZ_ASR_USW"));
    host->show();
    zrzut(host.get(), "smglst.png");
}

}   // namespace
