// SPDX-License-Identifier: GPL-3.0-or-later
// Kitting and de-kitting: eligibility, the quantity dialog offscreen, the procedure's inputs, the
// receipt document of a de-kitting and the history rows.

#include "CatTestSupport.h"
#include "DictionaryBuild.h"
#include "uAppDM.h"
#include "uLogPrd.h"
#include "uvynStoredProc.h"
#include "ufrPrdIloscDlg.h"

#include <QApplication>
#include <QLabel>
#include <memory>

using namespace cat_test;
using namespace vyn::dict;

namespace {

const int kKompletacja = IDX("SPI_P_DPZ_KOMPLETACJA");
const int kMaksimum = IDX("SPI_P_DPZ_KOMPLETACJA_ILOSC");
const int kUsunDokument = IDX("SPI_P_DEW_USUN");
const int kDokumenty = IDX("MI_DEW");

constexpr Param kWejscie[] = {{"PI_PRD_ID", pIn, tInt},          {"PI_ILOSC", pIn, tNum},
                              {"PI_RCP_ID", pIn, tInt},          {"PI_MGZ_ID", pIn, tInt},
                              {"PI_RODZAJ_OPERACJI", pIn, tInt}, {"PI_DATA_OPERACJI", pIn, tDate},
                              {"PO_WYNIK", pOut, tInt},          {"PO_DEW_ID_PRZYCHOD", pOut, tInt}};
constexpr Param kMax[] = {{"PI_PRD_ID", pIn, tInt}, {"PI_ILOSC", pIn, tNum},           {"PI_RCP_ID", pIn, tInt},
                          {"PI_MGZ_ID", pIn, tInt}, {"PI_RODZAJ_OPERACJI", pIn, tInt}, {"PO_WYNIK", pOut, tInt},
                          {"PO_ILOSC", pOut, tNum}};
constexpr Param kUsun[] = {{"PI_DEW_ID", pIn, tInt}, {"PO_WYNIK", pOut, tInt}};

// The document logic as kitting uses it: the receipt's edit answers as scripted; slot 15 records.
class LogDewTestowa : public TLog
{
public:
    LogDewTestowa() : TLog(IDX("MI_DEW"))
    {
        UstawOperacje(15, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            poZatwierdzeniu << id;
            return 1;
        });
    }
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        edytowane << id;
        parametry = params ? *params : TAppMapa();
        return wynikEdycji;
    }
    int wynikEdycji = 1;
    QList<int> edytowane, poZatwierdzeniu;
    TAppMapa parametry;
};

class Kompletacja : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        kompletuj = std::make_unique<TvynStoredProc>(QStringLiteral("P_TST_DPZ_KOMPLETACJA"), paramMap(kWejscie),
                                                     AppDM->DbE, AppDM->DbT);
        maksimum = std::make_unique<TvynStoredProc>(QStringLiteral("P_TST_DPZ_KOMPLETACJA_ILOSC"), paramMap(kMax),
                                                    AppDM->DbE, AppDM->DbT);
        usun =
            std::make_unique<TvynStoredProc>(QStringLiteral("P_TST_DEW_USUN"), paramMap(kUsun), AppDM->DbE, AppDM->DbT);
        AppIF->Procs.InsOvr(kKompletacja, kompletuj.get());
        AppIF->Procs.InsOvr(kMaksimum, maksimum.get());
        AppIF->Procs.InsOvr(kUsunDokument, usun.get());
        stara = AppIF->Logs.Val(kDokumenty);
        AppIF->Logs.InsOvr(kDokumenty, &dokumenty);
        odpowiedz(1, 0, -1);
    }
    void TearDown() override
    {
        AppIF->Procs.Del(kKompletacja);
        AppIF->Procs.Del(kMaksimum);
        AppIF->Procs.Del(kUsunDokument);
        AppIF->Logs.InsOvr(kDokumenty, stara);
    }

    static void odpowiedz(int wynik, int dokument, double max)
    {
        wykonaj(QStringLiteral(
                    "UPDATE T_TST_KOMPLETACJA_ODPOWIEDZ SET WYNIK = %1, DEW_ID = %2, MAX_ILOSC = %3 WHERE ID = 1")
                    .arg(wynik)
                    .arg(dokument)
                    .arg(max));
    }

    // A final product of a group that is not definable, with a warehouse MG and recipes R1
    // (default, batch 25) and R2 (no batch of its own: 1).
    struct Wyrob
    {
        int prd, r1, r2, mgz;
    };
    Wyrob wyrob(const QString &kod)
    {
        const int gpr = nowyKlucz("G_GPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'G-%2', 0)")
                    .arg(gpr)
                    .arg(kod));
        const int tpr = nowyKlucz("G_TPR_ID");
        wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, DOMYSLNA_WIELKOSC_PARTII) VALUES "
                               "(%1, 1, 'T-%2', 25)")
                    .arg(tpr)
                    .arg(kod));
        Wyrob w;
        w.prd = produkt(kod, QStringLiteral("PRODUKT_KONCOWY, FK_GPR, RD_JM_SYMBOL"),
                        QStringLiteral("1, %1, 'szt.'").arg(gpr));
        w.r2 = receptura(w.prd, QStringLiteral("R2"));
        w.r1 = nowyKlucz("G_RCP_ID");
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, DOMYSLNA) VALUES (%1, %2, 'R1', %3, 1)")
                    .arg(w.r1)
                    .arg(w.prd)
                    .arg(tpr));
        w.mgz = ile(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE ID = 1"));
        return w;
    }

    // The kitting dialog shown; any other window is closed (and the test fails).
    static TfrPrdIloscDlg *dialog(QWidget *okno)
    {
        auto *d = qobject_cast<TfrPrdIloscDlg *>(okno);
        if (!d) {
            ADD_FAILURE() << "not the kitting dialog: " << (okno ? okno->metaObject()->className() : "none");
            if (okno)
                okno->close();
        }
        return d;
    }

    std::unique_ptr<TvynStoredProc> kompletuj, maksimum, usun;
    LogDewTestowa dokumenty;
    TLog *stara = nullptr;
};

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
    const int zDefiniowalnej = produkt(QStringLiteral("K-DEF"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"),
                                       QStringLiteral("1, %1").arg(definiowalna));
    const int surowiec = produkt(QStringLiteral("K-SUR"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"),
                                 QStringLiteral("0, %1").arg(zwykla));
    const int nieaktywne = produkt(QStringLiteral("K-NIEAKT"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"),
                                   QStringLiteral("1, %1").arg(zwykla));
    receptura(nieaktywne, QStringLiteral("RN"), false);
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
        komunikaty.clear();
        EXPECT_EQ(prd().Operacja(c.slot, nullptr, nullptr, c.product, nullptr), c.result);
        EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM T_TST_KOMPLETACJA")), 0);
}

TEST_F(Kompletacja, OknoIloscMaksimumIHistoria)
{
    const Wyrob w = wyrob(QStringLiteral("A1"));
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET KOD = KOD WHERE ID = 1"));
    const QString mg = wartosc(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    odpowiedz(1, 0, 12.5);
    QStringList widziane;
    driver
        .then([&](QWidget *okno) {
            TfrPrdIloscDlg *d = dialog(okno);
            ASSERT_NE(d, nullptr);
            // The default recipe first, its batch of 25 proposed; the maximum with four decimals.
            const TAppMapa w0 = d->Kontrolki->GetValuesFromControls(false);
            widziane << d->stxTytul->text() << w0.at(QStringLiteral("RECEPTURA")) << d->lclMax->text()
                     << d->lclJm->text();
            widziane << QString::number(AppLog::vynStrToDouble(w0.at(QStringLiteral("ILOSC")), -1));
            d->grab().save(QStringLiteral("kompletacja.png"));
        })
        .then([&](QWidget *okno) {
            // Quantity 0: the message, the dialog stays.
            TfrPrdIloscDlg *d = dialog(okno);
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("0"));
            komunikaty.clear();
            d->Zatwierdz();
            widziane << komunikaty.lastText()
                     << (d->isVisible() ? QStringLiteral("otwarte") : QStringLiteral("zamknięte"));
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("3"));
            d->Zatwierdz();
        });
    const int wynik = prd().Operacja(5, nullptr, nullptr, w.prd, nullptr);
    EXPECT_EQ(wynik, 1);
    ASSERT_GE(widziane.size(), 7);
    EXPECT_EQ(widziane[0], QStringLiteral(" · KOMPLETACJA · "));
    EXPECT_EQ(widziane[1], QString::number(w.r1));
    EXPECT_EQ(widziane[2], QStringLiteral("Max: 12,5000"));
    EXPECT_EQ(widziane[3], QStringLiteral("szt."));
    EXPECT_EQ(widziane[4], QStringLiteral("25"));
    EXPECT_EQ(widziane[5], QStringLiteral("Nie można skompletować zerowej ilości."));
    EXPECT_EQ(widziane[6], QStringLiteral("otwarte"));
    // The procedure's inputs and the history row under the product.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FIRST 1 PRD_ID || '|' || CAST(ILOSC AS NUMERIC(18,2)) || '|' || RCP_ID || "
                                     "'|' || MGZ_ID || '|' || RODZAJ "
                                     "FROM T_TST_KOMPLETACJA ORDER BY ID DESC")),
              QStringLiteral("%1|3.00|%2|%3|0").arg(w.prd).arg(w.r1).arg(w.mgz));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FIRST 1 STATUS_ZMIANY || '|' || MI || '|' || OPIS FROM HISTORIA WHERE "
                                     "ID_REKORDU = %1 ORDER BY ID DESC")
                          .arg(w.prd)),
              QStringLiteral("12|%1|Kompletacja. Asortyment: A1, receptura: R1, ilość: 3, magazyn: %2.")
                  .arg(IDX("MI_PRD"))
                  .arg(mg));
}

TEST_F(Kompletacja, MaksimumBezOgraniczenIInnaReceptura)
{
    const Wyrob w = wyrob(QStringLiteral("A2"));
    odpowiedz(1, 0, -1);
    QStringList widziane;
    driver.then([&](QWidget *okno) {
        TfrPrdIloscDlg *d = dialog(okno);
        ASSERT_NE(d, nullptr);
        widziane << d->lclMax->text();
        // A recipe without a batch of its own leaves the quantity as it was.
        d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("4"));
        d->Kontrolki->SetValueToControl(QStringLiteral("RECEPTURA"), QString::number(w.r2));
        widziane << QString::number(
            AppLog::vynStrToDouble(d->Kontrolki->GetValuesFromControls(false).at(QStringLiteral("ILOSC")), -1));
        d->Zatwierdz();
    });
    EXPECT_EQ(prd().Operacja(5, nullptr, nullptr, w.prd, nullptr), 1);
    EXPECT_EQ(widziane, (QStringList{QStringLiteral("Max: bez ograniczeń"), QStringLiteral("4")}));
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT CAST(ILOSC AS NUMERIC(18,0)) || '|' || RCP_ID FROM T_TST_KOMPLETACJA WHERE PRD_ID = %1")
                    .arg(w.prd)),
        QStringLiteral("4|%1").arg(w.r2));
}

TEST_F(Kompletacja, AnulowaneOknoNicNieRobi)
{
    const Wyrob w = wyrob(QStringLiteral("A4"));
    driver.then([](QWidget *okno) { dialog(okno); }).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(prd().Operacja(5, nullptr, nullptr, w.prd, nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM T_TST_KOMPLETACJA WHERE PRD_ID = %1").arg(w.prd)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1").arg(w.prd)), 0);
}

TEST_F(Kompletacja, DekompletacjaDokumentPrzychodu)
{
    const Wyrob w = wyrob(QStringLiteral("A3"));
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
        int dokument;
        int edycja;
        int result;
        QList<int> usuniete;   // the documents P_DEW_USUN was asked to delete
        QList<int> poZatwierdzeniu;
        int historia;
    };
    const Case cases[] = {
        {"the receipt's edit cancelled", 501, 0, 0, {501}, {}, 0},
        {"no receipt document: the delete answers harmlessly", 0, 1, 0, {0}, {}, 0},
        {"the receipt confirmed", 502, 1, 1, {}, {502}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wykonaj(QStringLiteral("DELETE FROM T_TST_DEW_USUN"));
        dokumenty.edytowane.clear();
        dokumenty.poZatwierdzeniu.clear();
        dokumenty.wynikEdycji = c.edycja;
        odpowiedz(1, c.dokument, -1);
        const int przed = historie();
        zatwierdzIlosc("2");
        EXPECT_EQ(prd().Operacja(6, nullptr, nullptr, w.prd, nullptr), c.result);
        QList<int> usuniete;
        for (const QString &k :
             wartosc(QStringLiteral("SELECT LIST(DEW_ID) FROM T_TST_DEW_USUN")).split(u',', Qt::SkipEmptyParts))
            usuniete << k.toInt();
        EXPECT_EQ(usuniete, c.usuniete);
        EXPECT_EQ(dokumenty.poZatwierdzeniu, c.poZatwierdzeniu);
        EXPECT_EQ(historie() - przed, c.historia);
        if (c.dokument > 0) {
            EXPECT_EQ(dokumenty.edytowane, QList<int>{c.dokument});
            EXPECT_EQ(dokumenty.parametry[QStringLiteral("TYLKO_POZYCJE")], QStringLiteral("1"));
            EXPECT_EQ(dokumenty.parametry[QStringLiteral("BEZ_POTWIERDZENIA")], QStringLiteral("1"));
        }
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT FIRST 1 RODZAJ FROM T_TST_KOMPLETACJA ORDER BY ID DESC")), 1);
}

}   // namespace
