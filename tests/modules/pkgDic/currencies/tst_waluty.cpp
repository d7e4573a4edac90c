// SPDX-License-Identifier: GPL-3.0-or-later
// Currencies: the list of foreign currencies without the base one, its tab "Tabela kursów"
// following the current currency; the form's titles, the code locked for a system currency and
// limited to three characters, and a saved currency that is neither the base nor a system one.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "MessageRecorder.h"
#include "ufmWltLst.h"
#include "ufrWltEdc.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace dic_test;

using Waluty = OknaDic;

TEST_F(Waluty, ListaBezWalutyPodstawowejIJejKursy)
{
    const int usd = waluta(QStringLiteral("WL-USD"));
    const int typ = typKursu(QStringLiteral("WL-T"));
    const int eur1 = kurs(kEur, kNbp, "2025-03-10", "4.1");
    const int eur2 = kurs(kEur, typ, "2025-03-10", "4.2");
    const int usd1 = kurs(usd, kNbp, "2025-03-10", "3.9");
    auto lista = otwartaLista<TfmWltLst>(kWlt, host.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA WALUT OBCYCH · "));
    const QStringList klucze = kolumna(*lista, "ID");
    EXPECT_FALSE(klucze.contains(QString::number(kPln)));
    EXPECT_TRUE(klucze.contains(QString::number(kEur)));
    EXPECT_TRUE(klucze.contains(QString::number(usd)));
    const int strona = lista->pcDetails->indexOf(lista->tsKursy);
    ASSERT_GE(strona, 0);
    EXPECT_EQ(lista->pcDetails->tabText(strona), QStringLiteral("Tabela kursów"));
    // The details panel opens with the list.
    EXPECT_TRUE(lista->paDetails->isVisible());
    TxfmListaZalezna *kursy = lista->Zakladki->Lista(strona);
    ASSERT_NE(kursy, nullptr);
    // Every rate type of the current currency.
    const struct
    {
        int waluta;
        QStringList klucze;
    } kroki[] = {{kEur, {QString::number(eur1), QString::number(eur2)}}, {usd, {QString::number(usd1)}}};
    for (const auto &k : kroki) {
        lista->tvMain->setFocusedRow(int(klucze.indexOf(QString::number(k.waluta))));
        QCoreApplication::processEvents();
        QStringList pokazane = kolumna(*kursy, "ID");
        pokazane.sort();
        EXPECT_EQ(pokazane, k.klucze) << k.waluta;
    }
    lista->tvMain->setFocusedRow(int(klucze.indexOf(QString::number(kEur))));
    QCoreApplication::processEvents();
    zrzutOkna(host.get(), "dic_waluty.png");
}

// Opens the currency form (id "0" a new one); `kroki` act on the shown form.
int forma(const QString &id, const std::function<void(TfrWltEdc &)> &kroki, bool zapisz = false)
{
    return OtworzFormularz<TfrWltEdc>(kWlt, id, kroki, zapisz);
}

TEST_F(Waluty, KodZablokowanyDlaWalutySystemowej)
{
    const int uzytkownika = waluta(QStringLiteral("WF-U"));
    const struct
    {
        const char *opis;
        QString id;
        const char *tytul;
        bool kodWlaczony;
    } przypadki[] = {
        {"a system currency", QString::number(kEur), " EDYCJA WALUTY ", false},
        {"a user currency", QString::number(uzytkownika), " EDYCJA WALUTY ", true},
        {"a new currency", QStringLiteral("0"), " NOWA WALUTA ", true},
    };
    for (const auto &p : przypadki) {
        QString tytul;
        bool wlaczony = !p.kodWlaczony;
        forma(p.id, [&](TfrWltEdc &f) {
            tytul = f.stxTytul->text();
            wlaczony = f.edKod->isEnabledTo(&f);
            if (p.id != u"0") {
                EXPECT_EQ(f.WalutaNieSystemowa(), p.kodWlaczony) << p.opis;
            }
        });
        EXPECT_EQ(tytul, QLatin1String(p.tytul)) << p.opis;
        EXPECT_EQ(wlaczony, p.kodWlaczony) << p.opis;
    }
}

TEST_F(Waluty, NowaWalutaZapisanaZFormularza)
{
    QString wpisany;
    const int id = forma(
        QStringLiteral("0"),
        [&](TfrWltEdc &f) {
            // Typed as a user types: the fourth character does not go in.
            auto *pole = f.edKod->findChild<QLineEdit *>();
            ASSERT_NE(pole, nullptr);
            f.activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(&f));
            pole->setFocus();
            QTest::keyClicks(pole, QStringLiteral("CHFX"));
            wpisany = pole->text();
            auto *kraj = f.cbKraj->findChild<QComboBox *>();
            ASSERT_NE(kraj, nullptr);
            ASSERT_TRUE(kraj->isEditable());
            kraj->setEditText(QStringLiteral("Szwajcaria"));
            f.edOpis->changeValue(QStringLiteral("Frank szwajcarski"));
        },
        true);
    EXPECT_EQ(wpisany, QStringLiteral("CHF"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT GEN_ID(G_WLT_ID, 0) FROM RDB$DATABASE")), id);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT KOD || '|' || KRAJ || '|' || OPIS || '|' || PODSTAWOWA || '|' || "
                                        "SYSTEMOWY FROM WALUTY WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("CHF|Szwajcaria|Frank szwajcarski|0|0"));
}

}   // namespace
