// SPDX-License-Identifier: GPL-3.0-or-later
// The issue-line edit form: net and gross prices with VAT and discount, the quantity from an amount,
// units of issue, the stored discount, new and linked lines, the stock check, the VAT of a foreign
// contractor, the maintenance pickers and the meter readings. The product logic (sale price and
// stock), the sales logic and the list windows are stand-ins at their numbers.

#include "ZatwierdzonySql.h"
#include "LayoutGroup.h"
#include "RbfTestSupport.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uLinKontrolki.h"
#include "ufrRbfEdc.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace lin_test;

namespace {

QString stawkaFormy(const TfrRbfEdc &f)
{
    const auto *lista = qobject_cast<const QComboBox *>(f.cbFk_Svt->inputWidget());
    return lista ? lista->currentText() : QString();
}

class EdycjaWydania : public Linie
{
protected:
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_SPR_WSZ,") + vyn::test::PrawaLogiki();
    }
    void TearDown() override
    {
        forma.reset();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    }
    // An issue document with the price list (0: none) and a product for sale at VAT 23%.
    static QString wydanie(const QString &cennik)
    {
        const QString dew = dokument(0);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = %1, KNT_KOD = 'K%2' WHERE ID = %2")
                    .arg(cennik, dew));
        return dew;
    }
    // A product at VAT 23% in its base unit "szt", which is also its unit of issue.
    static QString towar(int kontrolujStan = 0)
    {
        const QString prd = produkt();
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_SVT_SPRZEDAZ = 1, KONTROLUJ_STAN = %1, SPRZEDAWAC_PO = 3, "
                               "BAZOWA_CENA_ZAKUPU = 50, RD_JM_SYMBOL = 'szt' WHERE ID = %2")
                    .arg(kontrolujStan)
                    .arg(prd));
        static const QString szt = [] {
            const QString jm = nastepny("G_JM_ID");
            wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'SZT%1', 'szt')").arg(jm));
            return jm;
        }();
        wykonaj(
            QStringLiteral(
                "INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, ROZCHODOWA, DOMYSLNA_ROZCHOD) VALUES (NEXT VALUE FOR "
                "G_PRD2JM_ID, %1, %2, 1, 1, 1)")
                .arg(szt, prd));
        return prd;
    }
    static QString cennikBrutto()
    {
        const QString id = nastepny("G_CNN_ID");
        wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 1, 'B%1', 1)").arg(id));
        return id;
    }
    TfrRbfEdc &otworz(const QString &dew, const QString &prd, const QString &id = QStringLiteral("0"), TAppMapa p = {})
    {
        forma.reset();
        wartosci = {{"FK_DEW", dew}, {"FK_PRD", prd}};
        params = std::move(p);
        forma = std::make_unique<TfrRbfEdc>(IDX("MI_RBF"), id != "0", id, &wartosci, &params, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        QCoreApplication::processEvents();
        return *forma;
    }
    TAppMapa zapis(TfrRbfEdc &f)
    {
        TAppMapa w;
        f.WczytajWartosci(&w);
        return w;
    }
    LogProduktuWydan produkty;
    TAppMapa wartosci;
    TAppMapa params;
    std::unique_ptr<TfrRbfEdc> forma;
};

// P 100, R 10, S 23 on a net list: 90.00 and 123.00 / 110.70 with VAT 20.70; on a gross list the
// entered price is gross, its net P − round(P × S / (S + 100), 2), and the groups swap.
TEST_F(EdycjaWydania, CenyNettoIBrutto)
{
    struct TPrzypadek
    {
        bool brutto;
        double zRabatem, nb, nbZRabatem, vat;
        double marza;   // over the purchase price 50, of the net price after discount
    };
    const TPrzypadek przypadki[] = {
        {false, 90.0, 123.0, 110.70, 20.70, 80.0},
        {true, 90.0, 100.0 - 18.70, 81.30 - 8.13, 90.0 - 73.17, 46.34},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.brutto);
        const QString prd = towar();
        wykonaj(
            QStringLiteral("UPDATE PRODUKTY SET MARZA_MINIMALNA = %1 WHERE ID = %2").arg(p.brutto ? 40 : 90).arg(prd));
        TfrRbfEdc &f = otworz(wydanie(p.brutto ? cennikBrutto() : QStringLiteral("1")), prd);
        EXPECT_EQ(lin::zaznaczony(f.ckCena_Brutto), p.brutto);
        f.meCena_Sprzedazy->setValue(100.0);
        f.meRabat->setValue(10.0);
        f.ControlsDep(1);
        EXPECT_NEAR(liczbaZ(f.meCena_Z_Rabatem), p.zRabatem, 1e-9);
        EXPECT_NEAR(liczbaZ(f.meCena_Sprzedazy_NB), p.nb, 1e-9);
        EXPECT_NEAR(liczbaZ(f.meCena_Z_Rabatem_NB), p.nbZRabatem, 1e-9);
        EXPECT_NEAR(liczbaZ(f.meKwota_Vat), p.vat, 1e-9);
        // The margin marks: below the minimal margin of 90 on the net list, above 40 on the gross one.
        EXPECT_NEAR(f.Marza(), p.marza, 1e-9);
        EXPECT_FALSE(!f.imgMarzaUjemna->isHidden());
        EXPECT_EQ(!f.imgMarzaPonizej->isHidden(), !p.brutto);
        EXPECT_EQ(f.lcgSprzedaz->item(0) == f.lcgCeny_NB, p.brutto);
        EXPECT_EQ(f.lcgCeny_NB->caption(),
                  p.brutto ? QStringLiteral("Cena sprzedaży NETTO") : QStringLiteral("Cena sprzedaży BRUTTO"));
        lin_test::obraz(forma.get(), p.brutto ? "rbfedc_brutto" : "rbfedc_netto");
    }
}

// A new line on a gross list, as the form opens it: the price list's gross 100 gives the net 81.30
// (with and without discount, none given) and VAT 18.70, and a change of the quantity keeps them.
TEST_F(EdycjaWydania, NowaPozycjaNaCennikuBrutto)
{
    produkty.cena = QStringLiteral("100");
    TfrRbfEdc &f = otworz(wydanie(cennikBrutto()), towar());
    ASSERT_TRUE(lin::zaznaczony(f.ckCena_Brutto));
    const auto sprawdz = [&f](const char *kiedy) {
        SCOPED_TRACE(kiedy);
        EXPECT_NEAR(liczbaZ(f.meCena_Sprzedazy), 100.0, 1e-9);
        for (const auto *e : {f.meCena_Sprzedazy_NB, f.meCena_Z_Rabatem_NB, f.meKwota_Vat}) {
            EXPECT_FALSE(e->value().toString().isEmpty()) << e->objectName().toStdString();
            EXPECT_TRUE(e->isVisible()) << e->objectName().toStdString();
        }
        EXPECT_NEAR(liczbaZ(f.meCena_Sprzedazy_NB), 81.30, 1e-9);
        EXPECT_NEAR(liczbaZ(f.meCena_Z_Rabatem_NB), 81.30, 1e-9);
        EXPECT_NEAR(liczbaZ(f.meKwota_Vat), 18.70, 1e-9);
    };
    sprawdz("opened");
    f.meIlosc_Jm->setValue(5.0);
    Q_EMIT f.meIlosc_Jm->valueChanged();
    sprawdz("after the quantity");
}

// The quantity from an amount: 123 at a discounted net 10.00 with S 23 gives 10; a price 0 gives 0.
TEST_F(EdycjaWydania, IloscZKwoty)
{
    TfrRbfEdc &f = otworz(wydanie("1"), towar());
    for (const auto &[cena, ilosc] : {std::pair{10.0, 10.0}, std::pair{0.0, 0.0}}) {
        f.meRabat->setValue(0.0);
        f.meCena_Sprzedazy->setValue(cena);
        f.ControlsDep(1);
        f.meIlosc_Jm->setValue(123.0);
        f.btIloscClick();
        EXPECT_NEAR(liczbaZ(f.meIlosc_Jm), ilosc, 1e-9) << cena;
    }
    // The keypad's plus released in the quantity does the same.
    f.meCena_Sprzedazy->setValue(10.0);
    f.ControlsDep(1);
    f.meIlosc_Jm->setValue(246.0);
    QKeyEvent plus(QEvent::KeyRelease, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QCoreApplication::sendEvent(f.meIlosc_Jm->inputWidget(), &plus);
    EXPECT_NEAR(liczbaZ(f.meIlosc_Jm), 20.0, 1e-9);
}

// A unit of 1/1000 (grams of a kilogram product): 250 is 0.25 base units; the base-unit price is
// 1000 × the unit price at the configured precision; the new line's price comes from the price
// list's base-unit price.
TEST_F(EdycjaWydania, JednostkaWydania)
{
    const QString prd = towar();
    const QString jm = nastepny("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'G%1', 'g%1')").arg(jm));
    wykonaj(
        QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, ROZCHODOWA, DOMYSLNA_ROZCHOD, PRZELICZNIK_LICZNIK, "
                       "PRZELICZNIK_MIANOWNIK) VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, 1, 1, 1, 1000)")
            .arg(jm, prd));
    wykonaj(QStringLiteral("UPDATE PRD_2_JM SET DOMYSLNA_ROZCHOD = 0 WHERE FK_PRD = %1 AND BAZOWA = 1").arg(prd));
    produkty.cena = "2000";
    TfrRbfEdc &f = otworz(wydanie("1"), prd);
    EXPECT_EQ(f.edJm_Kod->value().toString(), QStringLiteral("g") + jm);
    ASSERT_EQ(produkty.ceny.size(), 1u);
    EXPECT_EQ(produkty.ceny[0].at("FK_CNN"), "1");
    EXPECT_NEAR(liczbaZ(f.meCena_Sprzedazy), 2.0, 1e-9);   // round(1 / 1000 × 2000, 2)
    f.meIlosc_Jm->setValue(250.0);
    Q_EMIT f.meIlosc_Jm->valueChanged();
    EXPECT_NEAR(liczbaZ(f.meIlosc), 0.25, 1e-12);
    f.meCena_Sprzedazy->setValue(2.5);
    const TAppMapa w = zapis(f);
    EXPECT_EQ(AppLog::vynStrToDouble(QString(w.at("CENA_WALUTA_JM_BAZOWA")).remove(u' '), -1), 2500.0)
        << w.at("CENA_WALUTA_JM_BAZOWA").toStdString();
    EXPECT_EQ(AppLog::vynStrToDouble(w.at("ILOSC"), -1), 0.25);
    EXPECT_EQ(w.at("NOWY"), "0");
    EXPECT_EQ(AppLog::vynStrToDouble(w.at("CENA_ZAKUPU"), -1), 50.0);
}

// A stored discount of -5 shows 5 and is saved -5; a stored line with NOWY opens titled as an edit
// but as a new line.
TEST_F(EdycjaWydania, RabatINowaZapisana)
{
    const QString dew = wydanie("1");
    const QString prd = towar();
    const QString linia = liniaWydania(dew, prd, "2");
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET RABAT = -5 WHERE ID = %1").arg(linia));
    TfrRbfEdc &f = otworz(dew, prd, linia);
    EXPECT_FALSE(f.Nowy);
    EXPECT_NEAR(liczbaZ(f.meRabat), 5.0, 1e-9);
    EXPECT_EQ(AppLog::vynStrToDouble(zapis(f).at("RABAT"), 0), -5.0);
    EXPECT_EQ(f.edPrd_Nazwa->value().toString(), QStringLiteral("Towar ") + prd);
    EXPECT_TRUE(produkty.ceny.empty());
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET NOWY = 1 WHERE ID = %1").arg(linia));
    TfrRbfEdc &n = otworz(dew, prd, linia);
    EXPECT_TRUE(n.Nowy);
    EXPECT_EQ(n.stxTytul->text(), QStringLiteral(" · EDYCJA POZYCJI · "));
    EXPECT_NEAR(liczbaZ(n.meIlosc_Jm), 3.0, 1e-9);   // SPRZEDAWAC_PO
    EXPECT_EQ(produkty.ceny.size(), 1u);
    EXPECT_EQ(zapis(n).at("NOWY"), "0");
}

// Without a price list: no price and VAT groups, no quantity button, no history tab, no price
// fetched; a document linked by slot 4 of the sales logic keeps quantity and unit.
TEST_F(EdycjaWydania, BezCennikaIPowiazany)
{
    TfrRbfEdc &f = otworz(wydanie("0"), towar());
    EXPECT_FALSE(f.lcgSprzedaz->isVisible());
    EXPECT_FALSE(f.lcgVat->isVisible());
    EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(&f, QStringLiteral("lcibtIlosc")));
    EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgHistoria")));
    EXPECT_TRUE(produkty.ceny.empty());
    EXPECT_EQ(f.meStan->value().toString(), QStringLiteral("niestanowy"));

    struct LogSprzedazy : TLog
    {
        LogSprzedazy() : TLog(IDX("MI_SEW"))
        {
            UstawOperacje(4, [](TAppMapa *, QWidget *, int, TAppMapa *) { return 1; });
        }
    };
    // The sales table is not among this program's objects: the stand-in logic says so when made.
    komunikaty.expect(QStringLiteral("Nie znaleziono obiektu sql [ %1 ]").arg(IDX("MI_SEW")));
    LogSprzedazy sprzedaz;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_SEW"), &sprzedaz);
    const QString dew = dokument(1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = 1 WHERE ID = %1").arg(dew));
    produkty.stan = "0";
    TfrRbfEdc &p = otworz(dew, towar(1));
    EXPECT_TRUE(p.DokumentPowiazany());
    EXPECT_FALSE(p.meIlosc_Jm->isEnabled());
    EXPECT_FALSE(p.cbFk_Jm->isEnabled());
    const TAppMapa w = zapis(p);
    EXPECT_EQ(w.count("ILOSC_JM") + w.count("JM_KOD") + w.count("CENA_ZAKUPU"), 0u);
}

// The stock check of a stock-controlled line: its reserved sum (else ILOSC_ORYGINALNA) counts in.
TEST_F(EdycjaWydania, KontrolaStanu)
{
    const QString dew = wydanie("1");
    const QString prd = towar(1);
    produkty.stan = "6";
    struct TPrzypadek
    {
        bool rezerwacja;
        double ilosc;
        bool przechodzi;
    };
    const TPrzypadek przypadki[] = {
        {true, 10.0, true}, {true, 10.001, false}, {false, 10.0, true}, {false, 10.001, false}};
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(std::to_string(p.rezerwacja) + " " + std::to_string(p.ilosc));
        komunikaty.clear();
        const QString linia = liniaWydania(dew, prd, "4");
        if (p.rezerwacja)
            rezerwacja(linia, "4");
        else
            wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC_ORYGINALNA = 4 WHERE ID = %1").arg(linia));
        TfrRbfEdc &f = otworz(dew, prd, linia);
        f.meIlosc_Jm->setValue(p.ilosc);
        Q_EMIT f.meIlosc_Jm->valueChanged();
        const int wynik = f.Zatwierdz();
        const bool odmowa =
            komunikaty.texts().contains(QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy."));
        EXPECT_EQ(odmowa, !p.przechodzi);
        if (p.przechodzi)
            EXPECT_GT(wynik, 0) << komunikaty.lastText().toStdString();
        else
            EXPECT_EQ(wynik, 0);
    }
}

// A foreign contractor: goods "0%", services "np.", the rate locked until "Zmień".
TEST_F(EdycjaWydania, StawkaKontrahentaZagranicznego)
{
    const QString dew = wydanie("1");
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET KRAJ_STATUS = 1 WHERE ID = 1"));
    for (const auto &[usluga, stawka] : {std::pair{0, "0%"}, std::pair{1, "np."}}) {
        const QString prd = towar();
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET USLUGA = %1 WHERE ID = %2").arg(usluga).arg(prd));
        TfrRbfEdc &f = otworz(dew, prd);
        EXPECT_EQ(stawkaFormy(f), QLatin1String(stawka));
        EXPECT_FALSE(f.cbFk_Svt->isEnabled());
        f.btZmienStawkeVat->click();
        EXPECT_TRUE(f.cbFk_Svt->isEnabled());
        EXPECT_FALSE(f.btZmienStawkeVat->isEnabled());
    }
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET KRAJ_STATUS = 0 WHERE ID = 1"));
}

// An order sets its machine, a machine clears the order, clearing the machine clears both; a 0 is
// saved as NULL. Readings of 37.5 in all set the quantity; none chosen leave it.
TEST_F(EdycjaWydania, UtrzymanieRuchuILiczniki)
{
    const QString msz = nastepny("G_MSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, 'M%1')").arg(msz));
    const QString inna = nastepny("G_MSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, 'M%1')").arg(inna));
    const QString srw = nastepny("G_SRW_ID");
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ) VALUES (%1, %2)").arg(srw, msz));
    int wybor = 0;
    QString pkList;
    const auto lista = [&](bool, int, int, TAppMapa *p, QWidget *) {
        if (p && !pkList.isEmpty())
            (*p)["_@PK_LIST"] = pkList;
        return wybor;
    };
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zlecenia(AppIF->ListWindows, IDX("MI_SRW"), lista);
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> maszyny(AppIF->ListWindows, IDX("MI_MSZ"), lista);
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wpisy(AppIF->ListWindows, IDX("MI_LWP"), lista);
    TfrRbfEdc &f = otworz(wydanie("1"), towar());
    wybor = srw.toInt();
    f.edFkSrwPropertiesButtonClick(0);
    EXPECT_EQ(f.Zlecenie(), srw.toInt());
    EXPECT_EQ(f.Maszyna(), msz.toInt());
    wybor = inna.toInt();
    f.edFkMszPropertiesButtonClick(0);
    EXPECT_EQ(f.Maszyna(), inna.toInt());
    EXPECT_EQ(f.Zlecenie(), 0);
    f.edFkMszPropertiesButtonClick(1);
    EXPECT_EQ(f.Maszyna(), 0);
    const TAppMapa w = zapis(f);
    EXPECT_EQ(w.at("FK_RBF_MSZ"), "_@NULL");
    EXPECT_EQ(w.at("FK_RBF_SRW"), "_@NULL");

    const QString lcz = nastepny("G_LCZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD, RODZAJ) VALUES (%1, %2, 'L%1', 1)").arg(lcz, msz));
    QStringList klucze;
    for (const char *stan : {"12.5", "25"}) {
        klucze << nastepny("G_LWP_ID");
        wykonaj(QStringLiteral("INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, DATA, STAN, ZEROWANIE) VALUES (%1, %2, "
                               "CURRENT_TIMESTAMP, %3, 0)")
                    .arg(klucze.last(), lcz, QLatin1String(stan)));
    }
    f.meIlosc_Jm->setValue(1.0);
    wybor = 0;
    pkList.clear();
    f.sbLicznikiClick();
    EXPECT_NEAR(liczbaZ(f.meIlosc_Jm), 1.0, 1e-9);
    pkList = klucze.join(u',');
    wybor = 1;
    f.sbLicznikiClick();
    EXPECT_NEAR(liczbaZ(f.meIlosc_Jm), 37.5, 1e-9);
}

TEST_F(EdycjaWydania, NieznanaSekcja)
{
    TfrRbfEdc &f = otworz(wydanie("1"), towar());
    komunikaty.clear();
    f.ControlsDep(9);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 9!")});
}

}   // namespace

namespace {

// The presentation generator as a stand-in: the last parameters and owner it was run with.
class Generator : public TvynAction
{
public:
    Generator() : TvynAction(QStringLiteral("PRESENTATION_GENERATOR")) {}
    QVariant Action(TvynParametry *p) override
    {
        ostatnie().clear();
        for (const char *k : kKlucze)
            ostatnie()[QLatin1String(k)] = p->Val(QLatin1String(k)).toString();
        wlasciciel() = p->Obiekty.Exs(QStringLiteral("OWNER")) ? p->Obiekty.Val(QStringLiteral("OWNER")) : nullptr;
        return 1;
    }
    static TAppMapa &ostatnie()
    {
        static TAppMapa m;
        return m;
    }
    static QObject *&wlasciciel()
    {
        static QObject *o = nullptr;
        return o;
    }
    static constexpr const char *kKlucze[] = {
        "VIEW",        "WARIANT",           "PARAM_SET",        "CONNECT_NAME",   "FRAME_NAME",    "STYLE_SHEET", "GUI",
        "GRID_FILTER", "GRID_FILTER_VALUE", "GRID_FILTER_OPIS", "PDEW:GRID_TYPE", "GRID_ORDER_BY", "WARUNEK"};
};

// The sales-history tab: only with a sales right and a price list, the grid made by the
// presentation generator over the product's sale lines, newest first, filtered to the contractor;
// the maintenance group only with its right.
TEST_F(EdycjaWydania, HistoriaSprzedazyIUtrzymanie)
{
    static const bool zarejestrowany = [] {
        if (IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("PRESENTATION_GENERATOR")))
            IF->ObjUnr(QStringLiteral("TvynAction"), QStringLiteral("PRESENTATION_GENERATOR"));
        return IF->ActReg(QStringLiteral("PRESENTATION_GENERATOR"), vynNew<Generator>());
    }();
    ASSERT_TRUE(zarejestrowany);
    const QString dew = wydanie("1");
    const QString prd = towar();
    Generator::ostatnie().clear();
    // Neither the sales right nor the maintenance one (the fixture's logic rights hold both).
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WSZ");
    TfrRbfEdc &bez = otworz(dew, prd);
    EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(&bez, QStringLiteral("lcgHistoria")));
    EXPECT_FALSE(bez.lcgUtrzymanie->isVisible());
    EXPECT_TRUE(Generator::ostatnie().empty());

    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WDK,UPR_MSZ_URZ");
    TfrRbfEdc &f = otworz(dew, prd);
    EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgHistoria")));
    EXPECT_TRUE(f.lcgUtrzymanie->isVisible());
    const TAppMapa oczekiwane = {
        {"VIEW", "V_DOKUMENTY_POZYCJE"},
        {"WARIANT", "DOKUMENTY_SPRZEDAZY"},
        {"PARAM_SET", "HISTORIA_CEN_SPRZEDAZY"},
        {"CONNECT_NAME", "MAIN"},
        {"FRAME_NAME", "FR_SPRZEDAZ_HISTORIA"},
        {"STYLE_SHEET", "vyn_theme"},
        {"GUI", "DEV_EXPRESS_GRID"},
        {"GRID_FILTER", "KNT_KOD"},
        {"GRID_FILTER_VALUE", QStringLiteral("K") + dew},
        {"GRID_FILTER_OPIS", QStringLiteral("K") + dew},
        {"PDEW:GRID_TYPE", "STD"},
        {"GRID_ORDER_BY", "DATA_EWIDENCJI=DESC:"},
        {"WARUNEK", QStringLiteral("WO_EQ:FK_PRD:") + prd + QStringLiteral("::DOKUMENTY_POZYCJE::")},
    };
    EXPECT_EQ(Generator::ostatnie(), oczekiwane);
    EXPECT_EQ(Generator::wlasciciel(), f.paHistoriaSprzedazy);
    f.lcgZakladki->setItemIndex(1);
    QCoreApplication::processEvents();
    lin_test::obraz(forma.get(), "rbfedc_historia");
}

// Confirming with "BFLST_REFRESH" and no open issue list refreshes nothing and fails nothing.
TEST_F(EdycjaWydania, OdswiezenieBezOtwartejListy)
{
    const QString dew = wydanie("1");
    const QString prd = towar();
    const QString linia = liniaWydania(dew, prd, "2");
    ASSERT_EQ(AppIF->OpenLists.Val(IDX("MI_RBF")), nullptr);
    TfrRbfEdc &f = otworz(dew, prd, linia, {{"BFLST_REFRESH", "1"}});
    EXPECT_GT(f.Zatwierdz(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
