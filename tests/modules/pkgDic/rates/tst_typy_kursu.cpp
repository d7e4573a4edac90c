// SPDX-License-Identifier: GPL-3.0-or-later
// Rate types: the type a currency is kept in through the logic's published operation, the list
// whose tab "Kursy walut" follows the current type, the form that saves a new default type, and the
// system type that a delete leaves in place.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "MessageRecorder.h"
#include "uDicSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "ufmTkrLst.h"
#include "ufrTkrEdc.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>

namespace {

using namespace dic_test;

class TypyKursu : public OknaDic
{
protected:
    // The database outlives the fixture, and two of the tests make another type the default.
    void TearDown() override
    {
        // The built-in type is the default again for the other tests.
        wykonaj(QStringLiteral("UPDATE TYPY_KURSU SET DOMYSLNY = 1 WHERE ID = %1").arg(kNbp));
        OknaDic::TearDown();
    }
};

// The operation answers with the default type if the currency has rates of it, and otherwise with
// the system type. An unknown currency is an error, told by a message unless the caller asks for
// silence.
TEST_F(TypyKursu, TypKursuDlaWaluty)
{
    const int domyslny = typKursu(QStringLiteral("T-DOM"));
    wykonaj(QStringLiteral("UPDATE TYPY_KURSU SET DOMYSLNY = 1 WHERE ID = %1").arg(domyslny));
    const int zKursem = waluta(QStringLiteral("T-A"));
    // This one rate separates the first two cases: T-A has a rate of the default type, T-B has
    // none at all.
    kurs(zKursem, domyslny, "2025-03-14", "4.1");
    const int bezKursow = waluta(QStringLiteral("T-B"));
    const struct
    {
        const char *opis;
        int waluta;
        bool cicho;
        int wynik;   // positive: the type expected
        int komunikatow;
    } przypadki[] = {
        {"the default type, which has rates of the currency", zKursem, false, domyslny, 0},
        {"the system type for a currency without rates", bezKursow, false, kNbp, 0},
        {"an unknown currency", 999999, false, -1, 1},
        {"an unknown currency, quietly", 999999, true, -1, 0},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa we{{QStringLiteral("PI_WLT_ID"), QString::number(p.waluta)}};
        if (p.cicho)
            we[QStringLiteral("_@NO_MESSAGES")] = QStringLiteral("1");
        TAppMapa wy;
        // The return value only tells success by its sign. The chosen type is in PO_TKR_ID, so the
        // expected type is compared with that entry, and -1 in the table stands for any negative
        // result.
        const int wynik = TLog::OperacjaObiektu(kTkr, sloty::tkr::kDomyslnyTypKursu, &we, nullptr, 0, &wy);
        if (p.wynik > 0) {
            EXPECT_GT(wynik, 0) << p.opis;
            EXPECT_EQ(wy[QStringLiteral("PO_TKR_ID")], QString::number(p.wynik)) << p.opis;
        } else {
            EXPECT_LT(wynik, 0) << p.opis;
        }
        EXPECT_EQ(komunikaty.count(), p.komunikatow) << p.opis << komunikaty.texts().join(u'\n').toStdString();
    }
}

TEST_F(TypyKursu, ListaIZakladkaKursowZaBiezacymTypem)
{
    const int a = typKursu(QStringLiteral("TL-A"));
    const int b = typKursu(QStringLiteral("TL-B"));
    // One rate for the first type and two for the second, so the tab's content tells which type it
    // follows.
    const int kA = kurs(kEur, a, "2025-03-10", "4.1");
    const int kB1 = kurs(kEur, b, "2025-03-10", "4.2");
    const int kB2 = kurs(kEur, b, "2025-03-11", "4.3");
    auto lista = otwartaLista<TfmTkrLst>(kTkr, host.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral("  TYPY KURSU WALUTY "));
    const QStringList kody = kolumna(*lista, "KOD");
    EXPECT_TRUE(kody.contains(QStringLiteral("NBP")));
    // A sorted copy of the same codes must equal the original, which shows that the list opens
    // ordered by KOD.
    QStringList posortowane = kody;
    posortowane.sort();
    EXPECT_EQ(kody, posortowane);
    // The page is found by its widget, so the test does not depend on the order of the tabs.
    const int strona = lista->pcDetails->indexOf(lista->tsKursy);
    ASSERT_GE(strona, 0);
    EXPECT_EQ(lista->pcDetails->tabText(strona), QStringLiteral("Kursy walut"));
    // The details panel opens with the list.
    EXPECT_TRUE(lista->paDetails->isVisible());
    TxfmListaZalezna *kursy = lista->Zakladki->Lista(strona);
    ASSERT_NE(kursy, nullptr);
    // Moving onto a type shows its rates only.
    const struct
    {
        int typ;
        // Keys expected in the tab, in the order shown. The last step expects none, which proves
        // that the rows of the previous type do not linger.
        QStringList klucze;
    } kroki[] = {{b, {QString::number(kB1), QString::number(kB2)}}, {a, {QString::number(kA)}}, {kNbp, {}}};
    for (const auto &k : kroki) {
        // The grid is ordered by code, so the row of a type has to be looked up through its
        // position in the ID column.
        lista->tvMain->setFocusedRow(int(kolumna(*lista, "ID").indexOf(QString::number(k.typ))));
        // Lets the work queued by the row change finish before the tab is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(kolumna(*kursy, "ID"), k.klucze) << k.typ;
    }
    // The loop ended on a type without rates. Going back to the second type gives the picture two
    // rows to show.
    lista->tvMain->setFocusedRow(int(kolumna(*lista, "ID").indexOf(QString::number(b))));
    QCoreApplication::processEvents();
    zrzutOkna(host.get(), "dic_typy_kursu.png");
}

// Opens the form of the rate type (id "0" a new one); `kroki` act on the shown form.
int forma(const QString &id, const std::function<void(TfrTkrEdc &)> &kroki, bool zapisz = false)
{
    // Returns the key of the saved record. Without `zapisz` the form is cancelled after the steps,
    // so nothing is written.
    return OtworzFormularz<TfrTkrEdc>(kTkr, id, kroki, zapisz);
}

TEST_F(TypyKursu, NowyTypDomyslnyZFormularza)
{
    QString tytul;
    const int id = forma(
        QStringLiteral("0"),
        [&](TfrTkrEdc &f) {
            // Copied out here because the form exists only while the steps run.
            tytul = f.stxTytul->text();
            f.edKod->changeValue(QStringLiteral("TF-NOWY"));
            f.edUwagi->changeValue(QStringLiteral("Kurs banku"));
            f.ckDomyslny->changeValue(1);
        },
        true);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY TYP KURSU · "));
    ASSERT_GT(id, 0);
    // The key is the generator's latest value.
    EXPECT_EQ(liczba(QStringLiteral("SELECT GEN_ID(G_TKR_ID, 0) FROM RDB$DATABASE")), id);
    // Joining the columns checks them in one query. The text typed into edUwagi is stored in OPIS.
    EXPECT_EQ(tekstZBazy(
                  QStringLiteral("SELECT KOD || '|' || OPIS || '|' || DOMYSLNY FROM TYPY_KURSU WHERE ID = %1").arg(id)),
              QStringLiteral("TF-NOWY|Kurs banku|1"));
    // Saving a new default must take the mark off the previous one.
    EXPECT_EQ(liczba(QStringLiteral("SELECT DOMYSLNY FROM TYPY_KURSU WHERE ID = %1").arg(kNbp)), 0);
    // The shared look-up must give the new default at once, not a value remembered from before the
    // save.
    EXPECT_EQ(LogCommon::TkrDomyslny(), id);

    // Opened again by its key and cancelled, to see that the saved values are loaded and that the
    // title changes to the one for editing.
    forma(QString::number(id), [&](TfrTkrEdc &f) {
        tytul = f.stxTytul->text();
        EXPECT_EQ(f.edKod->value().toString(), QStringLiteral("TF-NOWY"));
        EXPECT_EQ(f.ckDomyslny->value().toInt(), 1);
    });
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA TYPU KURSU · "));
}

TEST_F(TypyKursu, TypSystemowyNieZnikaPrzyUsuwaniu)
{
    // The key of the protected type comes from the program's system values, the same place for any
    // installation-specific key, so the test does not fix a number.
    const QString systemowy = AppData->Systemowe().at(QStringLiteral("TKR_SYSTEMOWY"));
    TLog *log = AppIF->Logs.Val(kTkr);
    ASSERT_NE(log, nullptr);
    TAppMapa params;
    // A refusal gives 0 here, not a negative code. The row must still exist, and the one message
    // tells the user why.
    EXPECT_EQ(log->UsunRekord(systemowy, &params), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_KURSU WHERE ID = %1").arg(systemowy)), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć rekordu systemowego!")});
}

}   // namespace
