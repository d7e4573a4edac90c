// SPDX-License-Identifier: GPL-3.0-or-later
// The production stages panel as a shop-floor terminal, its timers driven through their timeouts:
// the login, the reader's single-code pass with its modes of change, the workstation's presets and
// the panel's states. The worker's card lookup, the code and confirmation dialogs and the label
// print are answered by the test; the stage logic and the order item's stage operation are real.

#include "TerminalTestSupport.h"
#include "ZlecenieTestSupport.h"

#include "EditorTypes.h"
#include "FbQuery.h"
#include "Screenshots.h"
#include "uAppData.h"
#include "ufmEprPrdLst.h"
#include "uvynDbControls2.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace terminal_test;

// The worker logic's card lookup: the worker whose NUMER_SERYJNY is the card the test holds.
class KartaPracownika : public TLog
{
public:
    KartaPracownika() : TLog(IDX("MI_PRC")) { UstawOperacje(1, &KartaPracownika::IdPrcFromNumSer); }
    int IdPrcFromNumSer(TAppMapa *, QWidget *, int, TAppMapa *wynik)
    {
        ++wywolania;
        // No card: the login dialog given up.
        if (karta.isNull()) {
            if (wynik)
                (*wynik)[QStringLiteral("ANULOWANO")] = QStringLiteral("1");
            return 0;
        }
        return liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM PRACOWNICY WHERE NUMER_SERYJNY = '%1' AND "
                                     "NIEAKTYWNY = 0")
                          .arg(karta));
    }
    QString karta;
    int wywolania = 0;
};

class PanelEtapow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aplikacja();
        prawa(vyn::test::PrawaLogiki());
        st.emplace();
        m_prc.emplace(AppIF->Logs, IDX("MI_PRC"), &karty);
        m_nsr.emplace(AppIF->Dialogs, IDX("DI_NSR"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            tytuly << AppLog::vynValue(p, QStringLiteral("_@TITLE")) + u'|'
                    + AppLog::vynValue(p, QStringLiteral("_@BITMAP"));
            (*w)[QStringLiteral("NUMER_SERYJNY")] = kod;
            return kod.isNull() ? 0 : 1;
        });
        m_zmiana.emplace(AppIF->Dialogs, IDX("DI_ZMIEN_ETAP"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            potwierdzenia << QStringLiteral("%1|%2|%3|%4|%5")
                                 .arg(AppLog::vynValue(w, QStringLiteral("NUMER_SERYJNY")),
                                      AppLog::vynValue(w, QStringLiteral("FK_PRC_ZALOGOWANY")),
                                      AppLog::vynValue(w, QStringLiteral("FK_PRC")),
                                      AppLog::vynValue(w, QStringLiteral("OPIS")),
                                      AppLog::vynValue(p, QStringLiteral("PI_SYMULACJA")));
            return potwierdz;
        });
        m_nsr3.emplace(AppIF->Dialogs, IDX("DI_NSR3"), [this](TAppMapa *, TAppMapa *p, QWidget *) {
            seryjne << QStringLiteral("%1|%2|%3|%4")
                           .arg(AppLog::vynValue(p, QStringLiteral("PRC_ID")),
                                AppLog::vynValue(p, QStringLiteral("GPD_ID")),
                                AppLog::vynValue(p, QStringLiteral("KMP_ID")),
                                AppLog::vynValue(p, QStringLiteral("WSC_ID")));
            return 0;
        });
        m_druk.emplace(AppIF->Prints, IDX("PI_NSR"),
                       [this](int id, int, const QString &, QWidget *, TAppMapa *p, TAppMapa *) {
                           druki << QStringLiteral("%1|%2|%3")
                                        .arg(id)
                                        .arg(AppLog::vynValue(p, QStringLiteral("_@WSC_ID")),
                                             AppLog::vynValue(p, QStringLiteral("PODGLAD")));
                           return 1;
                       });
        m_beep = vyn::rtl::setBeepFunction([this] { ++beepy; });
        for (const char *k : {"LOGOWANIE_PRACOWNIKA", "CZYTNIK_AUTOMATYCZNIE", "WYLOGOWANIE_AUTOMATYCZNE"})
            st->ustaw(k, QStringLiteral("1"));
        st->ustaw("TRYB_ZMIANY_ETAPU", QStringLiteral("0"));
        prc = pracownik(QStringLiteral("PAN-%1").arg(st->kmp), QStringLiteral("K-%1").arg(st->kmp), QString(), st->gpr);
        inny =
            pracownik(QStringLiteral("INN-%1").arg(st->kmp), QStringLiteral("I-%1").arg(st->kmp), QString(), st->gpr);
        karty.karta = QStringLiteral("K-%1").arg(st->kmp);
    }
    void TearDown() override
    {
        panel = nullptr;
        okno.reset();
        vyn::rtl::setBeepFunction(m_beep);
        m_druk.reset();
        m_nsr3.reset();
        m_zmiana.reset();
        m_nsr.reset();
        m_prc.reset();
        st.reset();
    }

    // The panel in a shown window, opened as a production workstation opens it.
    void otworz(bool produkcyjne = true)
    {
        okno = std::make_unique<QWidget>();
        okno->resize(1100, 600);
        auto *uklad = new QVBoxLayout(okno.get());
        uklad->setContentsMargins(0, 0, 0, 0);
        okno->show();
        TAppMapa params;
        if (produkcyjne)
            params[QStringLiteral("STANOWISKO_PRODUKCYJNE")] = QStringLiteral("1");
        panel =
            qobject_cast<TfmEprPrdLst *>(AppIF->fmLista(IDX("MI_EPRPRD"), -1, IDX("MI_PRCETP"), &params, okno.get()));
        ASSERT_NE(panel, nullptr);
        if (uklad->indexOf(panel) < 0)
            uklad->addWidget(panel);
        QCoreApplication::processEvents();
    }
    void tick() const { ASSERT_TRUE(QMetaObject::invokeMethod(panel->tmrZaloguj, "timeout", Qt::DirectConnection)); }
    void tickOdswiezania() const
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(panel->tmrRefresh, "timeout", Qt::DirectConnection));
    }
    // The texts a picker offers, its first position included.
    static QStringList pozycjeWyboru(const vyn::widgets::ComboBoxEdit *cb)
    {
        QStringList p;
        if (const auto *lista = qobject_cast<const QComboBox *>(cb->inputWidget()))
            for (int i = 0; i < lista->count(); ++i)
                p << lista->itemText(i);
        return p;
    }
    // The serial numbers of the rows the panel shows; "closed" when its query is not open.
    QStringList wiersze() const
    {
        if (!panel->iqMain->isActive())
            return {QStringLiteral("closed")};
        QStringList w;
        const int k = panel->iqMain->fieldIndex(QStringLiteral("NUMER_SERYJNY"));
        for (int i = 0; i < panel->iqMain->recordCount(); ++i)
            w << panel->iqMain->value(i, k).toString();
        w.sort();
        return w;
    }
    // An order item in production with one stage of the given worker at the workstation's work centre.
    int etap(const QString &numer, int pracownikEtapu, int zakonczony = 0)
    {
        const int zpr = zlecenie(QStringLiteral("ZP-") + numer, 2);
        const int item = pozycja(numerSeryjny(numer), QString::number(zpr), QStringLiteral("1"), 2);
        const int id = nowy("G_EPR_ID");
        wykonaj(
            QStringLiteral(
                "INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY, "
                "FK_GPD, FK_PRC, ROZPOCZETY, ZAKONCZONY, ILOSC_ZAKONCZONA) VALUES (%1, %2, 1, 'E-%3', 1, 0, %4, %5, "
                "%6, %6, %6)")
                .arg(id)
                .arg(item)
                .arg(numer)
                .arg(st->gpd)
                .arg(pracownikEtapu)
                .arg(zakonczony));
        pozycje[numer] = item;
        return id;
    }
    QString stan(int id) const
    {
        return wartosc(
                   QStringLiteral("SELECT ROZPOCZETY || ':' || ZAKONCZONY FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(id))
            .toString();
    }

    std::optional<Stanowisko> st;
    KartaPracownika karty;
    int prc = 0;
    int inny = 0;
    QString kod;
    int potwierdz = 1;
    int beepy = 0;
    QStringList tytuly, potwierdzenia, seryjne, druki;
    std::map<QString, int> pozycje;
    std::unique_ptr<QWidget> okno;
    TfmEprPrdLst *panel = nullptr;

private:
    std::optional<Zastepca<decltype(AppIF->Logs), TLog *>> m_prc;
    std::optional<Zastepca<decltype(AppIF->Dialogs), TDialogOpener>> m_nsr, m_zmiana, m_nsr3;
    std::optional<Zastepca<decltype(AppIF->Prints), TPrintOpener>> m_druk;
    vyn::rtl::BeepFunction m_beep;
};

// Login tick, the worker's own unfinished stages, the reader tick with the trial and the confirmed
// change, the automatic logout and the login offered again.
TEST_F(PanelEtapow, CyklTerminala)
{
    const QString tag = QString::number(st->kmp);
    const int moj = etap(QStringLiteral("PN-A") + tag, prc);
    etap(QStringLiteral("PN-B") + tag, inny);
    etap(QStringLiteral("PN-C") + tag, prc, 1);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    otworz();
    EXPECT_EQ(panel->stxTytul->text(), QStringLiteral(" · PRZEBIEG PROCESU PRODUKCJI · "));
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("closed")});
    EXPECT_FALSE(panel->paFilters->isVisible());
    EXPECT_FALSE(panel->sbCzytnik->isVisible());
    EXPECT_TRUE(panel->tmrZaloguj->isActive());
    EXPECT_EQ(panel->tmrZaloguj->interval(), 1500);
    EXPECT_EQ(panel->laPracownik->text(), QStringLiteral(" Pracownik niezalogowany"));
    vyn::test::saveScreenshot(okno.get(), QStringLiteral("mfg_panel_oczekuje"));
    // "Odśwież" while waiting for a login reads nothing.
    panel->sbOdswiez->click();
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("closed")});

    tick();
    EXPECT_EQ(karty.wywolania, 1);
    EXPECT_EQ(panel->Zalogowany(), prc);
    EXPECT_EQ(panel->laPracownik->text(), QStringLiteral(" Zalogowany: PAN-") + tag);
    EXPECT_EQ(panel->sbZaloguj->text(), QStringLiteral("Wyloguj"));
    EXPECT_FALSE(panel->paFilters->isVisible());
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("PN-A") + tag});
    EXPECT_TRUE(panel->tmrZaloguj->isActive());
    vyn::test::saveScreenshot(okno.get(), QStringLiteral("mfg_panel_zalogowany"));

    kod = QStringLiteral("PN-A") + tag;
    tick();
    EXPECT_EQ(tytuly, QStringList{QStringLiteral(" · WPROWADŹ NUMER SERYJNY · |0")});
    ASSERT_EQ(potwierdzenia.size(), 1);
    EXPECT_TRUE(potwierdzenia[0].startsWith(kod + u'|' + QString::number(prc) + u'|'));
    EXPECT_TRUE(potwierdzenia[0].endsWith(u"|1")) << potwierdzenia[0].toStdString();
    EXPECT_TRUE(potwierdzenia[0].contains(u"E-PN-A")) << "the trial's description";
    EXPECT_EQ(stan(moj), QStringLiteral("1:0")) << "the confirmed change started the stage once";
    EXPECT_EQ(panel->Zalogowany(), 0);
    EXPECT_EQ(panel->laPracownik->text(), QStringLiteral(" Pracownik niezalogowany"));
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("closed")});
    EXPECT_EQ(beepy, 0);

    // The login again; this time the confirmation is cancelled: nothing changes, still logged out.
    tick();
    EXPECT_EQ(karty.wywolania, 2);
    EXPECT_EQ(panel->Zalogowany(), prc);
    potwierdz = 0;
    tick();
    EXPECT_EQ(potwierdzenia.size(), 2);
    EXPECT_EQ(stan(moj), QStringLiteral("1:0"));
    EXPECT_EQ(panel->Zalogowany(), 0);
    EXPECT_TRUE(druki.isEmpty());
}

// The modes of change and the labels: the trial only with mode 0, the description shown with 1,
// nothing with 2; a label without preview with the workstation's template after every change (2)
// or only when production ended (1).
TEST_F(PanelEtapow, TrybyZmianyIEtykiety)
{
    struct Przypadek
    {
        const char *tryb;
        const char *druk;
        int potwierdzen;
        bool opis;
        bool etykieta;
    };
    const Przypadek przypadki[] = {
        {"1", "0", 0, true, false},
        {"2", "2", 0, false, true},
        {"2", "1", 0, false, false},   // the stage starts; production goes on
        {"x", "0", 1, false, false},   // not a number: mode 0
    };
    st->ustaw("FK_KMP_WSC", QStringLiteral("77"));
    otworz();
    int n = 0;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.tryb) + "/" + p.druk);
        st->ustaw("TRYB_ZMIANY_ETAPU", QLatin1String(p.tryb));
        st->ustaw("DRUKUJ_AUTOMATYCZNIE", QLatin1String(p.druk));
        kod = QStringLiteral("PT-%1-%2").arg(st->kmp).arg(n++);
        const int id = etap(kod, prc);
        potwierdzenia.clear();
        druki.clear();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        tick();
        ASSERT_EQ(panel->Zalogowany(), prc);
        tick();
        EXPECT_EQ(potwierdzenia.size(), p.potwierdzen);
        EXPECT_EQ(stan(id), QStringLiteral("1:0"));
        const bool opis = komunikaty.lastText().startsWith(u"Wykonana operacja: \n\r");
        EXPECT_EQ(opis, p.opis) << komunikaty.lastText().toStdString();
        EXPECT_EQ(druki, p.etykieta ? QStringList{QStringLiteral("%1|77|0").arg(pozycje[kod])} : QStringList());
        EXPECT_EQ(panel->Zalogowany(), 0);
    }
}

// Bad input: a wrong card and an unknown code beep with their messages and change nothing; the
// reader opens nothing with nobody logged in or an automatic logout other than "0" and "1"; with "0"
// it opens the batch dialog with the worker, the work centre, the workstation and its template.
TEST_F(PanelEtapow, ZleKodyICzytnik)
{
    otworz();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    karty.karta = QStringLiteral("BRAK");
    tick();
    EXPECT_EQ(panel->Zalogowany(), 0);
    EXPECT_EQ(beepy, 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Niepoprawny identyfikator pracownika."));
    EXPECT_TRUE(panel->tmrZaloguj->isActive());
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("closed")});

    // The login given up: no message, no login asked again until "Zaloguj".
    komunikaty.clear();
    karty.karta = QString();
    const int wywolania = karty.wywolania;
    tick();
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_FALSE(panel->tmrZaloguj->isActive());
    EXPECT_EQ(panel->laPracownik->text(), QStringLiteral(" Pracownik niezalogowany"));
    EXPECT_TRUE(panel->sbZaloguj->isVisible());
    karty.karta = QStringLiteral("K-%1").arg(st->kmp);
    panel->sbZaloguj->click();
    EXPECT_EQ(karty.wywolania, wywolania + 2);
    ASSERT_EQ(panel->Zalogowany(), prc);
    panel->sbZaloguj->click();
    ASSERT_EQ(panel->Zalogowany(), 0);

    // Nobody logged in: the reader opens nothing.
    panel->Czytnik();
    EXPECT_TRUE(tytuly.isEmpty());

    karty.karta = QStringLiteral("K-%1").arg(st->kmp);
    tick();
    ASSERT_EQ(panel->Zalogowany(), prc);
    kod = QStringLiteral("NIEMA-%1").arg(st->kmp);
    tick();
    EXPECT_EQ(beepy, 2);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Kod niepoprawny!"));
    EXPECT_TRUE(potwierdzenia.isEmpty());
    EXPECT_EQ(panel->Zalogowany(), 0);

    // An automatic logout other than "0" and "1": nothing opens.
    tick();
    ASSERT_EQ(panel->Zalogowany(), prc);
    st->ustaw("WYLOGOWANIE_AUTOMATYCZNE", QStringLiteral("2"));
    tytuly.clear();
    tick();
    EXPECT_TRUE(tytuly.isEmpty());
    EXPECT_TRUE(seryjne.isEmpty());
    EXPECT_EQ(panel->Zalogowany(), prc);

    // "0": the batch dialog.
    st->ustaw("WYLOGOWANIE_AUTOMATYCZNE", QStringLiteral("0"));
    st->ustaw("FK_KMP_WSC", QStringLiteral("5"));
    tick();
    EXPECT_TRUE(tytuly.isEmpty());
    EXPECT_EQ(seryjne, QStringList{QStringLiteral("%1|0|%2|5").arg(prc).arg(st->kmp)});
    EXPECT_TRUE(panel->tmrZaloguj->isActive());
}

// Without worker login the pickers carry the workstation's presets (read anew from its row) and
// locks; a locked work centre limits the operations to its type; a logged-in worker sees his
// stages whatever the pickers showed, and after his logout the presets return. A three-digit code
// with a product group chosen is looked up with six leading zeros.
TEST_F(PanelEtapow, PresetyStanowiska)
{
    st->ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const int gpr = nowy("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'GP-PAN-%1')").arg(gpr));
    wykonaj(QStringLiteral("UPDATE KOMPUTERY SET FK_GPD = %1, ZABLOKUJ_ZMIANE_GPD = 1, FK_GPR = %2, "
                           "ZABLOKUJ_ZMIANE_GPR = 0, AUTOODSWIEZANIE = 7 WHERE ID = %3")
                .arg(st->gpd)
                .arg(gpr)
                .arg(st->kmp));
    const QString tag = QString::number(st->kmp);
    etap(QStringLiteral("PP-A") + tag, prc);
    otworz();
    EXPECT_TRUE(panel->paFilters->isVisible());
    EXPECT_EQ(panel->idGpd->GetId(), st->gpd);
    EXPECT_FALSE(panel->cbGpd->isEnabled());
    EXPECT_EQ(panel->idGpr->GetId(), gpr);
    EXPECT_TRUE(panel->cbGpr->isEnabled());
    EXPECT_EQ(panel->tmrRefresh->interval(), 7000);
    EXPECT_FALSE(panel->tmrRefresh->isActive()) << "refreshes only from the first login on";
    EXPECT_FALSE(panel->tmrZaloguj->isActive());
    // The product group preset hides the stage of a product outside it.
    EXPECT_EQ(wiersze(), QStringList());
    vyn::test::saveScreenshot(okno.get(), QStringLiteral("mfg_panel_stanowisko"));

    // A three-digit code with a product group chosen: six zeros in front.
    panel->sbZalogujClick();
    ASSERT_EQ(panel->Zalogowany(), prc);
    EXPECT_TRUE(panel->tmrRefresh->isActive());
    EXPECT_FALSE(panel->paFilters->isVisible());
    EXPECT_EQ(panel->idGpr->GetId(), 0);
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("PP-A") + tag});
    panel->sbZalogujClick();
    EXPECT_EQ(panel->Zalogowany(), 0);
    EXPECT_EQ(panel->idGpd->GetId(), st->gpd);
    EXPECT_EQ(panel->idGpr->GetId(), gpr);
    EXPECT_EQ(wiersze(), QStringList());

    const int zera = etap(QStringLiteral("000000123"), prc);
    kod = QStringLiteral("123");
    st->ustaw("TRYB_ZMIANY_ETAPU", QStringLiteral("2"));
    panel->sbZalogujClick();
    panel->KonfiguracjaFiltrow(false, false);   // the filter panel shown with the product group
    panel->Czytnik();
    EXPECT_EQ(stan(zera), QStringLiteral("1:0"));
    EXPECT_EQ(beepy, 0);
}

// The label menu: with exactly one active template of group 10 it prints the current row's order
// item at once with that template and shows no items; with none it prints with template 0.
TEST_F(PanelEtapow, MenuEtykietJedenSchemat)
{
    const QString numer = QStringLiteral("PM-%1").arg(st->kmp);
    etap(numer, prc);
    otworz();
    tick();
    ASSERT_EQ(panel->Zalogowany(), prc);
    ASSERT_GE(panel->BiezaceId(), 1);
    const QString aktywne = QStringLiteral("SELECT LIST(ID) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10 AND NIEAKTYWNY = 0");
    const QString byly = wartosc(aktywne).toString();
    const int jeden =
        liczba(QStringLiteral("SELECT MIN(ID) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10 AND NIEAKTYWNY = 0"));
    ASSERT_GE(jeden, 1) << "the seeded label template";
    wykonaj(
        QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 1 WHERE GRUPA = 10 AND NIEAKTYWNY = 0 AND ID <> %1")
            .arg(jeden));
    panel->pmNsrPopup();
    EXPECT_EQ(druki, QStringList{QStringLiteral("%1|%2|").arg(pozycje[numer]).arg(jeden)});
    EXPECT_TRUE(panel->pmNsr->actions().isEmpty());
    wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 1 WHERE ID = %1").arg(jeden));
    druki.clear();
    panel->pmNsrPopup();
    EXPECT_EQ(druki, QStringList{QStringLiteral("%1|0|").arg(pozycje[numer])});
    wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 0 WHERE ID IN (%1)").arg(byly));
}

// A locked work centre limits the operation picker to the operations of its type; any lock value
// other than "0" locks it, and an unlocked picker leaves the operations unlimited.
TEST_F(PanelEtapow, OperacjeTypuGniazda)
{
    st->ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const int tgn = liczba(QStringLiteral("SELECT FK_TGN FROM GNIAZDA_PRODUKCYJNE WHERE ID = %1").arg(st->gpd));
    const int innyTyp = nowy("G_TGN_ID");
    wykonaj(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, %2, 'TGN-INNY-%1')")
                .arg(innyTyp)
                .arg(st->gpr));
    const QString swoja = QStringLiteral("OTC-PAN-%1").arg(st->kmp);
    const QString obca = QStringLiteral("OTC-OBCA-%1").arg(st->kmp);
    for (const auto &[kod, typ] : {std::pair{swoja, tgn}, std::pair{obca, innyTyp}})
        wykonaj(QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, %2, '%3')")
                    .arg(nowy("G_OTC_ID"))
                    .arg(typ)
                    .arg(kod));
    const struct
    {
        const char *blokada;
        bool ograniczone;
    } przypadki[] = {{"0", false}, {"1", true}, {"2", true}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.blokada);
        wykonaj(QStringLiteral("UPDATE KOMPUTERY SET FK_GPD = %1, ZABLOKUJ_ZMIANE_GPD = %2 WHERE ID = %3")
                    .arg(st->gpd)
                    .arg(QLatin1String(p.blokada))
                    .arg(st->kmp));
        otworz();
        EXPECT_EQ(panel->cbGpd->isEnabled(), !p.ograniczone);
        const QStringList operacje = pozycjeWyboru(panel->cbOtc);
        ASSERT_FALSE(operacje.isEmpty());
        EXPECT_EQ(operacje.first(), QStringLiteral("WSZYSTKIE"));
        if (p.ograniczone) {
            EXPECT_EQ(operacje, (QStringList{QStringLiteral("WSZYSTKIE"), swoja}));
            EXPECT_TRUE(panel->cbOtc->isEnabled());
            vyn::test::saveScreenshot(okno.get(), QStringLiteral("mfg_panel_operacje_gniazda"));
        } else {
            EXPECT_TRUE(operacje.contains(swoja));
            EXPECT_TRUE(operacje.contains(obca));
        }
    }
}

// The automatic refresh runs from the first login on: each tick reads the list again; waiting for
// the next login it stops, and a tick then reads nothing. Without worker login it keeps running
// after the logout and refreshes the list without the worker's condition.
TEST_F(PanelEtapow, AutoodswiezanieOdPierwszegoLogowania)
{
    wykonaj(QStringLiteral("UPDATE KOMPUTERY SET AUTOODSWIEZANIE = 7 WHERE ID = %1").arg(st->kmp));
    st->ustaw("CZYTNIK_AUTOMATYCZNIE", QStringLiteral("0"));
    const QString tag = QString::number(st->kmp);
    etap(QStringLiteral("PR-A") + tag, prc);
    otworz();
    EXPECT_EQ(panel->tmrRefresh->interval(), 7000);
    EXPECT_FALSE(panel->tmrRefresh->isActive());
    tick();
    ASSERT_EQ(panel->Zalogowany(), prc);
    EXPECT_TRUE(panel->tmrRefresh->isActive());
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("PR-A") + tag});
    etap(QStringLiteral("PR-B") + tag, prc);
    etap(QStringLiteral("PR-C") + tag, inny);
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("PR-A") + tag});
    tickOdswiezania();
    EXPECT_EQ(wiersze(), (QStringList{QStringLiteral("PR-A") + tag, QStringLiteral("PR-B") + tag}));

    // The logout returns to waiting for the login: the refresh stops and reads nothing.
    panel->sbZalogujClick();
    EXPECT_EQ(panel->Zalogowany(), 0);
    EXPECT_FALSE(panel->tmrRefresh->isActive());
    tickOdswiezania();
    EXPECT_EQ(wiersze(), QStringList{QStringLiteral("closed")});

    // Without worker login the refresh goes on after the logout, over every worker's stages.
    st->ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    otworz();
    EXPECT_FALSE(panel->tmrRefresh->isActive());
    panel->sbZalogujClick();
    ASSERT_EQ(panel->Zalogowany(), prc);
    EXPECT_TRUE(panel->tmrRefresh->isActive());
    panel->sbZalogujClick();
    EXPECT_EQ(panel->Zalogowany(), 0);
    EXPECT_TRUE(panel->tmrRefresh->isActive());
    etap(QStringLiteral("PR-D") + tag, inny);
    tickOdswiezania();
    const QStringList wszystkie = wiersze();
    for (const char *numer : {"PR-A", "PR-B", "PR-C", "PR-D"})
        EXPECT_TRUE(wszystkie.contains(QLatin1String(numer) + tag)) << numer;
}

// CZYTNIK_PO_ZALOGOWANIU "1": the reader button hidden while nobody is logged in, shown for a
// logged-in worker, hidden again after his logout, and the reader opens nothing with nobody
// logged in; "0": the button stays and the reader works for nobody too.
TEST_F(PanelEtapow, CzytnikPoZalogowaniu)
{
    st->ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    st->ustaw("WYLOGOWANIE_AUTOMATYCZNE", QStringLiteral("0"));
    const struct
    {
        const char *poZalogowaniu;
        bool bezLogowania;
    } przypadki[] = {{"1", false}, {"0", true}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.poZalogowaniu);
        st->ustaw("CZYTNIK_PO_ZALOGOWANIU", QLatin1String(p.poZalogowaniu));
        seryjne.clear();
        otworz();
        EXPECT_EQ(panel->sbCzytnik->isVisible(), p.bezLogowania);
        panel->Czytnik();
        EXPECT_EQ(seryjne.size(), p.bezLogowania ? 1 : 0);
        panel->sbZalogujClick();
        ASSERT_EQ(panel->Zalogowany(), prc);
        EXPECT_TRUE(panel->sbCzytnik->isVisible());
        panel->sbCzytnik->click();
        EXPECT_EQ(seryjne.size(), p.bezLogowania ? 2 : 1);
        EXPECT_TRUE(seryjne.last().startsWith(QString::number(prc) + u'|'));
        panel->sbZalogujClick();
        EXPECT_EQ(panel->Zalogowany(), 0);
        EXPECT_EQ(panel->sbCzytnik->isVisible(), p.bezLogowania);
    }
}

// The grid's columns in their order with their captions and visibility; the key column is hidden
// and not offered to the user.
TEST_F(PanelEtapow, KolumnyIPodpisy)
{
    otworz();
    const struct
    {
        const char *pole;
        const char *podpis;
        bool widoczna;
    } kolumny[] = {
        {"ID", "ID", false},
        {"PRD_KOD", "Produkt", true},
        {"NUMER_SERYJNY", "Nr seryjny / Nr partii", true},
        {"PRD_NAZWA", "Nazwa produktu", false},
        {"PRD_OPIS", "Opis produktu", true},
        {"JM", "Jm", false},
        {"ILOSC", "Ilość", false},
        {"KOD", "Nr zlecenia", true},
        {"NUMER_WEWNETRZNY", "Nr wewn. zlecenia", false},
        {"DEW_KOD", "Nr zamówienia", true},
        {"DEW_NUMER_ZAMOWIENIA", "Nr obcy zamówienia", false},
        {"ZPR_PLANOWANA_DATA_ROZPOCZECIA", "Plan. data rozpoczęcia", false},
        {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", "Plan. data zakończenia", false},
        {"STATUS", "Status produkcji", true},
        {"NUMER_KOMPLETU", "Nr kompletu", true},
        {"KOMPLET_ZNAK", "Poz. w komplecie", true},
        {"UWAGI_DO_PRODUKCJI", "Uwagi do produkcji", false},
        {"UWAGI", "Uwagi bieżące", false},
        {"TERMIN_REALIZACJI", "Termin realizacji", false},
        {"PRC_KOD", "", false},   // no caption in the record: the assigned worker's code
        {"EPR_KOD", "Etap produkcji", false},
        {"POSTEP_PRODUKCJI", "Postęp produkcji", true},
        {"KPR1_KOD", "Składnik 1", true},
        {"KPR2_KOD", "Składnik 2", true},
        {"KPR3_KOD", "Składnik 3", true},
        {"KPR4_KOD", "Składnik 4", true},
        {"KPR5_KOD", "Składnik 5", true},
        {"KPR6_KOD", "Składnik 6", true},
        {"KPR7_KOD", "Składnik 7", true},
        {"KPR8_KOD", "Składnik 8", true},
        {"KPR9_KOD", "Składnik 9", true},
        {"KPR10_KOD", "Składnik 10", true},
    };
    int poprzednia = -1;
    for (const auto &k : kolumny) {
        SCOPED_TRACE(k.pole);
        const int i = panel->ZnajdzKolumne(QLatin1String(k.pole));
        ASSERT_GT(i, poprzednia);
        poprzednia = i;
        const auto kolumna = panel->tvMain->column(i);
        EXPECT_EQ(kolumna.caption, QString::fromUtf8(k.podpis));
        EXPECT_EQ(panel->tvMain->isColumnVisible(i), k.widoczna);
    }
    EXPECT_FALSE(panel->tvMain->column(panel->ZnajdzKolumne(QStringLiteral("ID"))).customizable);
}

// Opened as an ordinary list: no presets, no refresh interval.
TEST_F(PanelEtapow, ZwyklaLista)
{
    st->ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    wykonaj(QStringLiteral("UPDATE KOMPUTERY SET AUTOODSWIEZANIE = 5 WHERE ID = %1").arg(st->kmp));
    otworz(false);
    EXPECT_EQ(panel->tmrRefresh->interval(), 0);
    EXPECT_EQ(panel->idGpd->GetId(), 0);
    panel->sbZalogujClick();
    EXPECT_FALSE(panel->tmrRefresh->isActive());
}

}   // namespace
