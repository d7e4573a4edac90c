// SPDX-License-Identifier: GPL-3.0-or-later
// Kitting and de-kitting: eligibility, the quantity dialog offscreen, the procedure's inputs, the
// receipt document of a de-kitting and the history rows.

#include "CatTestSupport.h"
#include "DictionaryBuild.h"
#include "uAppDM.h"
#include "uLogPrd.h"
#include "ufrPrdIloscDlg.h"

#include <QApplication>
#include <QLabel>
#include <memory>

using namespace cat_test;
using namespace vyn::dict;

namespace {

// Key of the document logic in AppIF->Logs. LogDewTestowa is built on the same index, so the
// substitute sits exactly where the replaced logic was.
const int kDokumenty = IDX("MI_DEW");

// The document logic as kitting uses it: the receipt's edit answers as scripted; slot 15 records.
class LogDewTestowa : public TLog
{
public:
    LogDewTestowa() : TLog(IDX("MI_DEW"))
    {
        // Keeps the id the slot was called with and reports success. The de-kitting test reads the
        // list to see that the slot ran for a confirmed receipt and not after a cancelled edit.
        UstawOperacje(15, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            poZatwierdzeniu << id;
            return 1;
        });
    }
    // Opens no window: it notes the id and the parameters, then gives the scripted answer, so the
    // code under test goes on as if a user had closed the editor.
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        edytowane << id;
        // Copied by value, because the caller's map may be gone when the test looks. Null
        // parameters store an empty map, so nothing from an earlier call lingers.
        parametry = params ? *params : TAppMapa();
        return wynikEdycji;
    }
    // 1 stands for a confirmed edit, 0 for a cancelled one; the de-kitting cases set it before
    // each run.
    int wynikEdycji = 1;
    // Both lists grow with every call and are never emptied here, so a test that runs several
    // operations has to clear them in between.
    QList<int> edytowane, poZatwierdzeniu;
    TAppMapa parametry;
};

class Kompletacja : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        // Has to be read before the override below, or TearDown would have nothing to put back.
        stara = AppIF->Logs.Val(kDokumenty);
        AppIF->Logs.InsOvr(kDokumenty, &dokumenty);
    }
    // Runs before the fixture's members are destroyed, so the registry doesn't keep a pointer to a
    // dead `dokumenty`.
    void TearDown() override { AppIF->Logs.InsOvr(kDokumenty, stara); }

    static int dokumentow() { return ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")); }

    // An approved receipt of the product into warehouse 1.
    static void przyjmij(int prd, int ilosc)
    {
        // The key also goes into the document's code, so each receipt gets its own, such as T/7
        // for key 7.
        const int dew = nowyKlucz("G_DEW_ID");
        // The document type is looked up by its code PZ, and without such a type the SELECT
        // inserts no row. The status starts at 1 and is raised by the procedure at the end.
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                           "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'T/%1', ID, 1, 1, 1, CURRENT_DATE, "
                           "CURRENT_DATE, 1 FROM DOKUMENTY WHERE KOD = 'PZ'")
                .arg(dew));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA) VALUES (%1, %2, %3, 1, 'P', %4, %4, 1)")
                    .arg(nowyKlucz("G_DPZ_ID"))
                    .arg(dew)
                    .arg(prd)
                    .arg(ilosc));
        // Approval comes last because it needs the document with its line already in place. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(ile(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(dew)), 1);
    }

    static void skladnik(int rcp, int prd, int ilosc)
    {
        // `ilosc` is the quantity per unit of product. The SQL takes the quantity before the
        // component, the reverse of the parameter order, so the arg calls must stay in this
        // sequence.
        wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, FK_PRD_SKLADNIK, KATEGORIA_PRD) "
                               "VALUES (%1, %2, %3, %4, 0)")
                    .arg(nowyKlucz("G_SRC_ID"))
                    .arg(rcp)
                    .arg(ilosc)
                    .arg(prd));
    }

    // The receipt of the last issue and receipt linked by `rodzaj` that hold the product.
    static int przychod(int rodzaj, int prd)
    {
        // The product may be on either side of the link: a kitting receives it, a de-kitting
        // issues it. Both sides are searched, and the highest receipt key is taken as the latest.
        return ile(QStringLiteral("SELECT MAX(FK_DEW_POWIAZANY) FROM DOKUMENTY_POWIAZANIA WHERE RODZAJ_POWIAZANIA = %1 "
                                  "AND (FK_DEW IN (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %2) OR "
                                  "FK_DEW_POWIAZANY IN (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %2))")
                       .arg(rodzaj)
                       .arg(prd));
    }

    // "kind:status:product:quantity:warehouse" of the lines of the last issue and receipt linked by
    // `rodzaj` that `warunek` picks (on DOKUMENTY_POWIAZANIA), the issue first.
    static QString para(int rodzaj, const QString &warunek)
    {
        // The innermost query picks the newest matching link, and the joins then bring in the
        // lines of both its documents. The cast fixes two decimals, so a quantity of 6 reads 6.00.
        // Ordering by document key puts the issue first. `warunek` must arrive with its own
        // placeholders already filled.
        return wartosc(
            QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT K.KOD || ':' || E.STATUS || ':' || D.FK_PRD || ':' || "
                           "CAST(D.ILOSC AS NUMERIC(18,2)) || ':' || E.FK_MGZ AS X FROM "
                           "(SELECT FIRST 1 FK_DEW, FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE "
                           "RODZAJ_POWIAZANIA = %1 AND %2 ORDER BY ID DESC) L "
                           "JOIN DOKUMENTY_EWIDENCJA E ON E.ID IN (L.FK_DEW, L.FK_DEW_POWIAZANY) "
                           "JOIN DOKUMENTY K ON K.ID = E.FK_DKM JOIN DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID "
                           "ORDER BY E.ID, D.FK_PRD)")
                .arg(rodzaj)
                .arg(warunek));
    }

    // A final product of a group that is not definable, not stock-kept, with a warehouse MG and recipes
    // R1 (default, batch 25: 2 x component A per unit) and R2 (no batch of its own: 1 x component B,
    // not stock-kept). A is stock-kept with `zapas` in warehouse 1 unless `zapas` is negative.
    struct Wyrob
    {
        int prd, r1, r2, mgz, a, b;
    };
    // `zapas` has three cases: above zero, A is stock-kept and received; zero, A is stock-kept
    // with nothing received; below zero, A is not stock-kept and nothing is received.
    Wyrob wyrob(const QString &kod, int zapas = 25)
    {
        const int gpr = nowyKlucz("G_GPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'G-%2', 0)")
                    .arg(gpr)
                    .arg(kod));
        // The batch of 25 belongs to the technology, and R1 gets it through FK_TPR.
        const int tpr = nowyKlucz("G_TPR_ID");
        wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, DOMYSLNA_WIELKOSC_PARTII) VALUES "
                               "(%1, 1, 'T-%2', 25)")
                    .arg(tpr)
                    .arg(kod));
        Wyrob w;
        w.prd = produkt(kod, QStringLiteral("PRODUKT_KONCOWY, FK_GPR, RD_JM_SYMBOL"),
                        QStringLiteral("1, %1, 'szt.'").arg(gpr));
        // R2 is inserted before R1, so a dialog listing recipes in order of insertion would open
        // on R2 and fail the check that the default comes first.
        w.r2 = receptura(w.prd, QStringLiteral("R2"));
        w.r1 = nowyKlucz("G_RCP_ID");
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, DOMYSLNA) VALUES (%1, %2, 'R1', %3, 1)")
                    .arg(w.r1)
                    .arg(w.prd)
                    .arg(tpr));
        w.a = produkt(kod + QStringLiteral("-A"), QStringLiteral("KONTROLUJ_STAN"),
                      zapas < 0 ? QStringLiteral("0") : QStringLiteral("1"));
        w.b = produkt(kod + QStringLiteral("-B"));
        skladnik(w.r1, w.a, 2);
        skladnik(w.r2, w.b, 1);
        if (zapas > 0)
            przyjmij(w.a, zapas);
        w.mgz = ile(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE ID = 1"));
        return w;
    }

    // The kitting dialog shown; any other window is closed (and the test fails).
    static TfrPrdIloscDlg *dialog(QWidget *okno)
    {
        auto *d = qobject_cast<TfrPrdIloscDlg *>(okno);
        if (!d) {
            // ADD_FAILURE rather than ASSERT, which can't be used in a function that returns a
            // value. Callers still get null and have to check it before using the dialog.
            ADD_FAILURE() << "not the kitting dialog: " << (okno ? okno->metaObject()->className() : "none");
            if (okno)
                okno->close();
        }
        return d;
    }

    LogDewTestowa dokumenty;
    TLog *stara = nullptr;
};

// The first two products have no recipe either, yet the eligibility message is expected, so
// eligibility has to be checked before recipes.
TEST_F(Kompletacja, NiePodlegajaIBezReceptury)
{
    const int definiowalna = nowyKlucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'G-DEF', 1)")
                .arg(definiowalna));
    const int zwykla = nowyKlucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'G-ZW', 0)")
                .arg(zwykla));
    struct Case
    {
        const char *name;
        int product;
        int slot;
        int result;
        const char *message;
    };
    // Marked as a final product, so only its definable group rules it out.
    const int zDefiniowalnej = produkt(QStringLiteral("K-DEF"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"),
                                       QStringLiteral("1, %1").arg(definiowalna));
    // The opposite case: the group is an ordinary one, and only the missing final product mark
    // rules it out.
    const int surowiec = produkt(QStringLiteral("K-SUR"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"),
                                 QStringLiteral("0, %1").arg(zwykla));
    const int nieaktywne = produkt(QStringLiteral("K-NIEAKT"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"),
                                   QStringLiteral("1, %1").arg(zwykla));
    receptura(nieaktywne, QStringLiteral("RN"), false);
    const int przed = dokumentow();
    const Case cases[] = {
        {"a definable group", zDefiniowalnej, 5, 0, "Asortyment nie podlega kompletacji."},
        {"a raw material", surowiec, 6, 0, "Asortyment nie podlega dekompletacji."},
        {"only inactive recipes", nieaktywne, 5, LogPrd::iBRAK_RECEPTURY,
         "Asortyment musi posiadać przynajmniej jedną aktywną recepturę."},
        {"only inactive recipes, de-kitting", nieaktywne, 6, LogPrd::iBRAK_RECEPTURY,
         "Asortyment musi posiadać przynajmniej jedną aktywną recepturę."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared below, so a message left from the previous case would fail
        // this one.
        komunikaty.clear();
        EXPECT_EQ(prd().Operacja(c.slot, nullptr, nullptr, c.product, nullptr), c.result);
        EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(dokumentow(), przed);
}

TEST_F(Kompletacja, OknoIloscMaksimumIHistoria)
{
    // The default stock of 25 A at 2 per unit covers 12 units and leaves 1 over, hence the
    // expected "Max: 12". The proposed 25 comes from the batch and is not cut down to that
    // maximum.
    const Wyrob w = wyrob(QStringLiteral("A1"));
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET KOD = KOD WHERE ID = 1"));
    const QString mg = wartosc(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    QStringList widziane;
    driver
        .then([&](QWidget *okno) {
            TfrPrdIloscDlg *d = dialog(okno);
            ASSERT_NE(d, nullptr);
            // The default recipe first, its batch of 25 proposed; the maximum (25 A for 2 A a unit) with
            // four decimals.
            const TAppMapa w0 = d->Kontrolki->GetValuesFromControls(false);
            widziane << d->stxTytul->text() << w0.at(QStringLiteral("RECEPTURA")) << d->lclMax->text()
                     << d->lclJm->text();
            // Parsed and formatted again, so the check doesn't depend on how many decimals the
            // control shows.
            widziane << QString::number(AppLog::vynStrToDouble(w0.at(QStringLiteral("ILOSC")), -1));
            d->grab().save(QStringLiteral("kompletacja.png"));
        })
        .then([&](QWidget *okno) {
            // Quantity 0: the message, the dialog stays.
            TfrPrdIloscDlg *d = dialog(okno);
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("0"));
            // Cleared so that the text read next can only come from this confirmation.
            komunikaty.clear();
            d->Zatwierdz();
            widziane << komunikaty.lastText()
                     << (d->isVisible() ? QStringLiteral("otwarte") : QStringLiteral("zamknięte"));
            // 3 units need 6 of A, which is within stock, so this confirmation goes through and
            // the issue line reads 6.00.
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("3"));
            d->Zatwierdz();
        });
    // The answer is the receipt's key.
    const int wynik = prd().Operacja(5, nullptr, nullptr, w.prd, nullptr);
    EXPECT_EQ(wynik, przychod(15, w.prd));
    // A failed ASSERT inside a driver step leaves only that step, so the list may be short;
    // stopping here prevents indexing past its end.
    ASSERT_GE(widziane.size(), 7);
    EXPECT_EQ(widziane[0], QStringLiteral(" · KOMPLETACJA · "));
    EXPECT_EQ(widziane[1], QString::number(w.r1));
    EXPECT_EQ(widziane[2], QStringLiteral("Max: 12"));
    EXPECT_EQ(widziane[3], QStringLiteral("szt."));
    EXPECT_EQ(widziane[4], QStringLiteral("25"));
    EXPECT_EQ(widziane[5], QStringLiteral("Nie można skompletować zerowej ilości."));
    EXPECT_EQ(widziane[6], QStringLiteral("otwarte"));
    // An approved issue of R1's components for 3 units and an approved receipt of the 3, linked as a
    // kitting; then the history row under the product.
    EXPECT_EQ(
        para(15,
             QStringLiteral("FK_DEW_POWIAZANY IN (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %1)").arg(w.prd)),
        QStringLiteral("RW:2:%1:6.00:%3 PW:2:%2:3.00:%3").arg(w.a).arg(w.prd).arg(w.mgz));
    // The newest row of the product must carry change status 12 and the quantity typed, 3, not the
    // proposed batch. The warehouse code was read from the database, so the text holds whatever it
    // is.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FIRST 1 STATUS_ZMIANY || '|' || MI || '|' || OPIS FROM HISTORIA WHERE "
                                     "ID_REKORDU = %1 ORDER BY ID DESC")
                          .arg(w.prd)),
              QStringLiteral("12|%1|Kompletacja. Asortyment: A1, receptura: R1, ilość: 3, magazyn: %2.")
                  .arg(IDX("MI_PRD"))
                  .arg(mg));
}

TEST_F(Kompletacja, MaksimumBezOgraniczenIInnaReceptura)
{
    // With -1 neither A nor B is stock-kept, so no component limits the quantity.
    const Wyrob w = wyrob(QStringLiteral("A2"), -1);
    QStringList widziane;
    driver.then([&](QWidget *okno) {
        TfrPrdIloscDlg *d = dialog(okno);
        ASSERT_NE(d, nullptr);
        widziane << d->lclMax->text();
        // A recipe without a batch of its own leaves the quantity as it was.
        d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("4"));
        // Has to follow the typed 4, because the switch of recipe is what might overwrite it. A
        // batch applied again would show as 25.
        d->Kontrolki->SetValueToControl(QStringLiteral("RECEPTURA"), QString::number(w.r2));
        widziane << QString::number(
            AppLog::vynStrToDouble(d->Kontrolki->GetValuesFromControls(false).at(QStringLiteral("ILOSC")), -1));
        d->Zatwierdz();
    });
    const int wynik = prd().Operacja(5, nullptr, nullptr, w.prd, nullptr);
    EXPECT_EQ(wynik, przychod(15, w.prd));
    EXPECT_EQ(widziane, (QStringList{QStringLiteral("Max: bez ograniczeń"), QStringLiteral("4")}));
    // R2's component B for the 4 units.
    EXPECT_EQ(
        para(15,
             QStringLiteral("FK_DEW_POWIAZANY IN (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %1)").arg(w.prd)),
        QStringLiteral("RW:2:%1:4.00:%3 PW:2:%2:4.00:%3").arg(w.b).arg(w.prd).arg(w.mgz));
}

TEST_F(Kompletacja, AnulowaneOknoNicNieRobi)
{
    const Wyrob w = wyrob(QStringLiteral("A4"));
    // Counted after wyrob, whose receipt of A adds a document of its own.
    const int przed = dokumentow();
    // Other records' history may share the product's key: the product's own rows, counted before.
    const auto historia = [&] {
        return ile(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND MI = %2")
                       .arg(w.prd)
                       .arg(IDX("MI_PRD")));
    };
    const int historiaPrzed = historia();
    driver.then([](QWidget *okno) { dialog(okno); }).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(prd().Operacja(5, nullptr, nullptr, w.prd, nullptr), 0);
    EXPECT_EQ(dokumentow(), przed);
    EXPECT_EQ(historia(), historiaPrzed);
}

// The cases share one product and run in order. The last one makes it stock-kept and nothing sets
// that back, so a case added after it would be refused too. Until then the product can be issued
// although none was ever received.
TEST_F(Kompletacja, DekompletacjaDokumentPrzychodu)
{
    const Wyrob w = wyrob(QStringLiteral("A3"));
    // Only queues the answer, so it has to be called before the operation that opens the dialog.
    const auto zatwierdzIlosc = [&](const char *ilosc) {
        driver.then([ilosc](QWidget *okno) {
            TfrPrdIloscDlg *d = dialog(okno);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · DEKOMPLETACJA · "));
            d->grab().save(QStringLiteral("dekompletacja.png"));
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QLatin1String(ilosc));
            d->Zatwierdz();
        });
    };
    const auto historie = [&] {
        return ile(
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 14").arg(w.prd));
    };
    struct Case
    {
        const char *name;
        const char *przed;   // SQL run first ("" for none)
        int edycja;
        int result;       // kPrzychod: the receipt's key
        bool edytowany;   // the receipt was shown for editing
        bool zostaje;     // the issue and its draft receipt stay
        int historia;
    };
    // A marker for the table, since the receipt's key is unknown until the operation has run. The
    // check swaps it for the key found through link kind 20.
    constexpr int kPrzychod = 1;
    const Case cases[] = {
        {"the receipt's edit cancelled: both documents deleted", "", 0, 0, true, false, 0},
        {"the receipt confirmed", "", 1, kPrzychod, true, true, 1},
        {"too little stock of a stock-kept product: refused, nothing made",
         "UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1", 1, -1156, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.przed)
            wykonaj(QString::fromLatin1(c.przed).arg(w.prd));
        dokumenty.edytowane.clear();
        dokumenty.poZatwierdzeniu.clear();
        dokumenty.wynikEdycji = c.edycja;
        // Counted per case, because the confirmed case leaves its two documents and history row
        // behind for the next.
        const int przed = historie();
        const int dokumentowPrzed = dokumentow();
        zatwierdzIlosc("2");
        const int wynik = prd().Operacja(6, nullptr, nullptr, w.prd, nullptr);
        EXPECT_EQ(wynik, c.result == kPrzychod ? przychod(20, w.prd) : c.result);
        EXPECT_EQ(dokumentow() - dokumentowPrzed, c.zostaje ? 2 : 0);
        EXPECT_EQ(historie() - przed, c.historia);
        // ASSERT, because front() below must not be called on an empty list.
        ASSERT_EQ(dokumenty.edytowane.size(), c.edytowany ? 1 : 0);
        if (!c.edytowany)
            continue;
        // From here to the end of the loop body this name hides the helper przychod(), so calls to
        // the helper must come earlier.
        const int przychod = dokumenty.edytowane.front();
        EXPECT_EQ(dokumenty.parametry[QStringLiteral("TYLKO_POZYCJE")], QStringLiteral("1"));
        EXPECT_EQ(dokumenty.parametry[QStringLiteral("BEZ_POTWIERDZENIA")], QStringLiteral("1"));
        EXPECT_EQ(dokumenty.poZatwierdzeniu, c.zostaje ? QList<int>{przychod} : QList<int>{});
        // The issue of the product approved, the receipt of R1's components a draft for the user.
        if (c.zostaje) {
            // Taking 2 units apart returns 2 x 2 = 4 of A. The issue is at status 2, while the
            // receipt stays at 1.
            EXPECT_EQ(para(20, QStringLiteral("FK_DEW_POWIAZANY = %1").arg(przychod)),
                      QStringLiteral("RW:2:%1:2.00:%3 PW:1:%2:4.00:%3").arg(w.prd).arg(w.a).arg(w.mgz));
        }
    }
}

}   // namespace
