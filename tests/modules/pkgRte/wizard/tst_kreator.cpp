// SPDX-License-Identifier: GPL-3.0-or-later
// The technology wizard driven as a user drives it, from the technology list's "Kreator technologii"
// through its pages to the confirmed technology the list then focuses, by a user with the recipes'
// right and by one without it; the header's checks and the questions when coming back to it; the
// roll-back of "Anuluj" and of the close box. What other plug-ins give it stands in: the operation
// picker, the stage form, the recipe logic, the product group and product logic; the recipe tree and
// the recipe list are the real frames. Rows read back through the test's own connection.

#include "RteTestSupport.h"

#include "ModalDriver.h"
#include "TreeList.h"
#include "ufmRcpTree.h"
#include "ufmRcpWszLst.h"
#include "ufmTprLst.h"
#include "ufrTprKrtEdc.h"
#include "uvynOtwieracze.h"
#include "uRtePomoc.h"
#include "uxfrLista.h"

#include <QPushButton>

using namespace rte_test;

namespace {

const QString kPytanieZamkniecia = QStringLiteral("Czy chcesz zamknąć kreator ? ");
const QString kPytanieZmian = QStringLiteral("Wprowadzono zmiany w technologii. Czy zapisać?");

// The recipe logic: its picker (slot 3) offers the pattern recipe, its copy stores a recipe of the
// technology with one component.
struct RecepturyKreatora : TLog
{
    RecepturyKreatora() : TLog(IDX("MI_RCP"))
    {
        UstawPrawa(TLog::BezPrawa);
        UstawOperacje(3, [](TAppMapa *, QWidget *, int, TAppMapa *) { return 1; });
    }
    int Klonuj(int, TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        const QString rcp =
            vyn::test::wiersz("G_RCP_ID", QStringLiteral("RECEPTURY"), QStringLiteral("KOD, FK_TPR, NOWY"),
                              QStringLiteral("'KRT-RCP', %1, 0").arg(AppLog::vynValue(wartosci, rte::kFkTpr)));
        vyn::test::wiersz("G_SRC_ID", QStringLiteral("SKLADNIKI_RECEPTURY"), QStringLiteral("FK_RCP, ILOSC"),
                          rcp + QStringLiteral(", 1"));
        // The database gives the copy a time norm per stage of the technology.
        zrobione << rcp;
        normy += liczba(QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = ") + rcp);
        return rcp.toInt();
    }
    QStringList zrobione;
    int normy = 0;
};

// The product group logic: a new product group.
struct GrupyKreatora : TLog
{
    GrupyKreatora() : TLog(IDX("MI_GPR")) { UstawPrawa(TLog::BezPrawa); }
    int Dodaj(TAppMapa *, TAppMapa *, QWidget *) override
    {
        return ostatnia =
                   vyn::test::wiersz("G_GPR_ID", QStringLiteral("GRUPA_PRODUKTOWA"), QStringLiteral("KOD, PRODUKT"),
                                     QStringLiteral("'KRT-GR-%1', 1").arg(nastepny("G_GPR_ID")))
                       .toInt();
    }
    int ostatnia = 0;
};

// The product logic: a product of the group given, bound to the listed recipes; its calls recorded.
struct ProduktyKreatora : TLog
{
    ProduktyKreatora() : TLog(IDX("MI_PRD")) { UstawPrawa(TLog::BezPrawa); }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        wywolania.push_back({*params, *wartosci});
        const QString prd = nastepny("G_PRD_ID");
        wykonaj(
            QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR, PRODUKT_KONCOWY) VALUES (%1, 'KRT-PRD-%1', "
                           "'Produkt', %2, 1)")
                .arg(prd, AppLog::vynValue(wartosci, QStringLiteral("FK_GPR"))));
        zrobione << prd;
        const QString lista = AppLog::vynValue(params, QStringLiteral("_@PK_LIST_RCP"));
        if (!lista.isEmpty())
            wykonajWBazie(QStringLiteral("UPDATE RECEPTURY SET FK_PRD = %1 WHERE ID IN (%2)").arg(prd, lista));
        return prd.toInt();
    }
    std::vector<std::pair<TAppMapa, TAppMapa>> wywolania;
    QStringList zrobione;
};

class Kreator : public Rte
{
protected:
    void SetUp() override
    {
        Rte::SetUp();
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRD_RCP"));
        // A time unit, so that the database gives each recipe and stage their time norms.
        if (liczba(QStringLiteral("SELECT COUNT(*) FROM CZAS_JM")) == 0)
            wykonaj(
                QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'KRT-S', 's', 1)")
                    .arg(nastepny("G_CJM_ID")));
        // The user attaches a file to each stage before its form closes.
        etapy.praca = [this](const QString &id, TAppMapa *, TAppMapa *) {
            zrobioneEtapy << id;
            wykonaj(QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (%1, %2, %3)")
                        .arg(nastepny("G_ZNG_ID"))
                        .arg(IDX("MI_TOP"))
                        .arg(id));
            return id.toInt();
        };
        static int n = 0;
        const QString kod = QStringLiteral("KRT-%1").arg(++n);
        operacja = rte_test::operacja(kod, typGniazda(kod));
    }

    // The wizard opened as the technology list opens it; `kroki` play the user on it.
    // A wizard its steps leave open is closed with a failure, so that no test waits on it.
    int otworz(ModalDriver &kierowca)
    {
        TAppMapa params, wartosci;
        const int n = IDX("MI_TPR_KRT");
        bool otwarty = false;
        kierowca.then([&](QWidget *w) {
            otwarty = true;
            if (auto *k = kreator(w))
                ADD_FAILURE() << "left open on page " << k->AktualnaStrona() << ": "
                              << komunikaty.texts().join(u'|').toStdString();
            static_cast<QDialog *>(w)->done(0);
        });
        const int wynik = AppIF->Edits.Val(n)(-1, false, rte::kZero, &params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), otwarty ? 0 : 1);
        kierowca.clear();
        return wynik;
    }
    static TfrTprKrtEdc *kreator(QWidget *w) { return qobject_cast<TfrTprKrtEdc *>(w); }
    // The header typed (the code leaves its field when the group is made) and the stage page.
    static ModalDriver &naglowek(ModalDriver &k, const QString &kod)
    {
        return k.type(QStringLiteral("edTprKod"), kod)
            .press(QStringLiteral("btDodajGrupe"))
            .press(QStringLiteral("btDalej"));
    }
    static int ile(const QString &sql) { return liczba(sql); }
    static int technologie(const QString &kod)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE KOD = '%1'").arg(kod));
    }
    static QString pole(const QString &kolumna, int tpr)
    {
        return tekst(QStringLiteral("SELECT %1 FROM TECHNOLOGIA_PRODUKCJI WHERE ID = %2").arg(kolumna).arg(tpr));
    }

    QString operacja;
    QStringList zrobioneEtapy;
    FormularzZastepczy etapy{"MI_TOP"};
    RecepturyKreatora receptury;
    GrupyKreatora grupy;
    ProduktyKreatora produkty;
    QString wybranaOperacja;
    std::vector<TAppMapa> wyboryOperacji;
    Zastepca<decltype(AppIF->Logs), TLog *> naRcp{AppIF->Logs, IDX("MI_RCP"), &receptury};
    Zastepca<decltype(AppIF->Logs), TLog *> naGpr{AppIF->Logs, IDX("MI_GPR"), &grupy};
    Zastepca<decltype(AppIF->Logs), TLog *> naPrd{AppIF->Logs, IDX("MI_PRD"), &produkty};
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> naOtc{AppIF->Dialogs, IDX("DI_OTC_KRT"),
                                                            [this](TAppMapa *, TAppMapa *p, QWidget *) {
                                                                wyboryOperacji.push_back(*p);
                                                                (*p)[QStringLiteral("ID_OTC")] = operacja;
                                                                return 1;
                                                            }};
    Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> naRcpWsz{AppIF->ListFrames, IDX("MI_RCPWSZ"),
                                                                      &UtworzRamke<TfmRcpWszLst>};
};

// From the list's button through the five pages to "Zatwierdź": the technology with its stages,
// recipe and product stored, the list on it. Each page pictured.
TEST_F(Kreator, SpacerZListyDoZatwierdzonejTechnologii)
{
    ModalDriver kierowca;
    QList<int> strony;
    QStringList opisy;
    QString koniec, podpowiedzGrupy;
    bool dalejBezEtapu = true;
    bool kodWolny = false;
    int naLiscie = 0;
    const auto strona = [&](const char *zrzut) {
        return [&, zrzut](QWidget *w) {
            strony << kreator(w)->AktualnaStrona();
            zrzutOkna(w, zrzut);
        };
    };
    kierowca.press(QStringLiteral("sbKreator"))
        .then(strona("rte_kreator_technologia"))
        .then([&](QWidget *w) { podpowiedzGrupy = kreator(w)->btDodajGrupe->toolTip(); })
        .type(QStringLiteral("edTprKod"), QStringLiteral("  KRT-A  "))
        .press(QStringLiteral("btDodajGrupe"))
        .then([&](QWidget *w) {
            const TfrTprKrtEdc *k = kreator(w);
            kodWolny =
                k->imKodOk->isVisible() && !k->imKodBlad->isVisible() && k->laKodKomunikatError->text().isEmpty();
        })
        .press(QStringLiteral("btDalej"))
        .then([&](QWidget *w) { dalejBezEtapu = kreator(w)->btDalej->isVisible(); })
        .press(QStringLiteral("btDodajEtap"))
        .press(QStringLiteral("btDodajEtap"))
        .then(strona("rte_kreator_etapy"))
        .press(QStringLiteral("btDalej"))
        .press(QStringLiteral("btDodajRecepture"))
        .then(strona("rte_kreator_receptury"))
        .press(QStringLiteral("btDalej"))
        .press(QStringLiteral("btProdukt"))
        .then(strona("rte_kreator_produkt"))
        .then([&](QWidget *w) {
            TfrTprKrtEdc *k = kreator(w);
            opisy = {k->laTechnologia->text(), k->laIloscEtapow->text(), k->laReceptura->text(), k->laProdukt->text()};
        })
        .press(QStringLiteral("btDalej"))
        .then(strona("rte_kreator_koniec"))
        .then([&](QWidget *w) { koniec = kreator(w)->laKoniec->text(); })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            if (auto *lista = w->findChild<TfmTpr2Lst *>())
                naLiscie = lista->BiezaceId();
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa parametry;
    AppIF->fmLista(IDX("MI_TPR2"), true, IDX("MI_TPR"), IDX("MI_TPR"), &parametry, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);

    const int tpr = liczba(QStringLiteral("SELECT ID FROM TECHNOLOGIA_PRODUKCJI WHERE KOD = 'KRT-A'"));
    ASSERT_GT(tpr, 0) << "the code stored trimmed";
    EXPECT_EQ(naLiscie, tpr);
    EXPECT_EQ(strony, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(dalejBezEtapu);
    EXPECT_TRUE(kodWolny) << "leaving the code field shows its ok image";
    EXPECT_EQ(pole(QStringLiteral("NAZWA"), tpr), QStringLiteral("KRT-A")) << "the name filled from the code";
    EXPECT_EQ(pole(QStringLiteral("NORMY_CZASOWE"), tpr), QStringLiteral("1"));
    EXPECT_EQ(pole(QStringLiteral("FK_GPR"), tpr).toInt(),
              liczba(QStringLiteral("SELECT MAX(ID) FROM GRUPA_PRODUKTOWA")));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1").arg(tpr)), 2);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE FK_TPR = %1").arg(tpr)), 1);
    // The first stage's form without predecessors, the second's with them.
    ASSERT_EQ(etapy.otwarcia.size(), 2u);
    EXPECT_EQ(etapy.otwarcia[0].params[QStringLiteral("UKRYJ_POPRZEDNIKI")], QStringLiteral("1"));
    EXPECT_FALSE(etapy.otwarcia[1].params.contains(QStringLiteral("UKRYJ_POPRZEDNIKI")));
    EXPECT_EQ(etapy.otwarcia[1].params[QStringLiteral("ID_OTC")], operacja);
    ASSERT_EQ(wyboryOperacji.size(), 2u);
    EXPECT_EQ(wyboryOperacji[0][rte::kFkTpr], QString::number(tpr));
    // The product of the chosen recipe, from the wizard.
    ASSERT_EQ(produkty.wywolania.size(), 1u);
    const auto &[params, wartosci] = produkty.wywolania.front();
    EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("_@PK_LIST_RCP")),
              tekst(QStringLiteral("SELECT ID FROM RECEPTURY WHERE FK_TPR = %1").arg(tpr)));
    EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("PRODUKT_Z_KREATORA_TECHNOLOGII")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("PRODUKT_KONCOWY")), QStringLiteral("1"));
    // The closing page's lines and the group button's hint, spelt right.
    const QString wciecie(10, u' ');
    EXPECT_EQ(koniec,
              QStringLiteral("TWORZENIE TECHNOLOGII ZOSTAŁO ZAKOŃCZONE POMYŚLNIE \n\n") + wciecie
                  + QStringLiteral("- Jeśli chcesz zapisać kliknij ZATWIERDŹ \n\n") + wciecie
                  + QStringLiteral("- Jeśli nie chcesz zapisać kliknij ANULUJ\n\n") + wciecie
                  + QStringLiteral("- Jeśli chcesz edytować technologię kliknij WSTECZ"));
    EXPECT_EQ(podpowiedzGrupy, QStringLiteral("Dodaj grupę produktów"));
    EXPECT_EQ(opisy,
              (QStringList{QStringLiteral("TECHNOLOGIA:   KRT-A  "), QStringLiteral("ILOŚĆ ETAPÓW: 2"),
                           QStringLiteral("ILOŚĆ RECEPTUR: 1"),
                           QStringLiteral("PRODUKT: KRT-PRD-") + produkty.zrobione.value(0)}));
}

// Without the recipes' right, the one technologies and their stages are kept under, the header's
// "Dalej" keeps the header page with the rights message and writes no technology.
TEST_F(Kreator, BezPrawaRecepturNaglowekNicNieZapisuje)
{
    prawa(vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_RCP")}));
    komunikaty.clear();
    ModalDriver kierowca;
    int strona = -1;
    naglowek(kierowca, QStringLiteral("KRT-BEZ"))
        .then([&](QWidget *w) { strona = kreator(w)->AktualnaStrona(); })
        .press(QStringLiteral("btAnuluj"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Anuluj"
    EXPECT_EQ(otworz(kierowca), 0);
    EXPECT_EQ(strona, TfrTprKrtEdc::Technologia);
    EXPECT_TRUE(
        komunikaty.texts().contains(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")))
        << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(technologie(QStringLiteral("KRT-BEZ")), 0);
}

// The header's checks: each refusal shown for 3 seconds, the page kept.
TEST_F(Kreator, NaglowekSprawdzanyPrzedEtapami)
{
    technologia(QStringLiteral("KRT-ZAJETY"));
    const struct
    {
        const char *kod;
        bool grupa;
        const char *komunikat;
    } przypadki[] = {{"   ", true, "Pole 'Kod' nie może być puste!"},
                     {"KRT-BEZ-GRUPY", false, "Pole 'Grupa produktowa' nie może być puste!"},
                     {" KRT-ZAJETY", true, "Wpisany kod już istnieje!"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        komunikaty.clear();
        ModalDriver kierowca;
        int strona = -1;
        QString bladKodu;
        kierowca.type(QStringLiteral("edTprKod"), QLatin1String(p.kod));
        if (p.grupa)
            kierowca.press(QStringLiteral("btDodajGrupe"));
        kierowca.press(QStringLiteral("btDalej"))
            .then([&](QWidget *w) {
                strona = kreator(w)->AktualnaStrona();
                bladKodu = kreator(w)->laKodKomunikatError->text();
            })
            .press(QStringLiteral("btAnuluj"));
        komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Anuluj"
        EXPECT_EQ(otworz(kierowca), 0);
        EXPECT_EQ(strona, 0);
        ASSERT_GE(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.messages().front().text, QString::fromUtf8(p.komunikat));
        EXPECT_EQ(komunikaty.messages().front().autoCloseSeconds, 3);
        if (QLatin1String(p.kod) == QLatin1String(" KRT-ZAJETY")) {
            EXPECT_EQ(bladKodu, QStringLiteral("Wpisany kod już istnieje!")) << "the check beside the code";
        }
    }
    EXPECT_EQ(technologie(QStringLiteral("KRT-BEZ-GRUPY")), 0);
    EXPECT_EQ(technologie(QStringLiteral("KRT-ZAJETY")), 1);
}

// The name proposed from the code is replaced by what the user types into it; a user who first
// moves the cursor within it (End) adds to it instead.
TEST_F(Kreator, NazwaProponowanaZKoduZastepowanaWpisana)
{
    const struct
    {
        const char *kod;
        bool naKoniec;
        const char *wpisane;
        const char *nazwa;
    } przypadki[] = {{"KRT-RM", false, "Montaz regalu RM", "Montaz regalu RM"},
                     {"KRT-RM2", true, " wersja 2", "KRT-RM2 wersja 2"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        QString zaproponowana;
        ModalDriver kierowca;
        kierowca.type(QStringLiteral("edTprKod"), QString::fromUtf8(p.kod)).then([&](QWidget *w) {
            auto *nazwa = kreator(w)->edTprNazwa;
            nazwa->inputWidget()->setFocus();
            zaproponowana = nazwa->text();
        });
        if (p.naKoniec)
            kierowca.key(Qt::Key_End);
        kierowca.type(QStringLiteral("edTprNazwa"), QString::fromUtf8(p.wpisane))
            .press(QStringLiteral("btDodajGrupe"))
            .press(QStringLiteral("btDalej"))
            .press(QStringLiteral("btDodajEtap"))
            .press(QStringLiteral("btZatwierdz"));
        const int tpr = otworz(kierowca);
        ASSERT_GT(tpr, 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(zaproponowana, QString::fromUtf8(p.kod));
        EXPECT_EQ(pole(QStringLiteral("NAZWA"), tpr), QString::fromUtf8(p.nazwa));
    }
}

// Back on the header: unchanged asks nothing; a changed name is asked for once and written alone;
// a code another technology holds goes back to the header, the changed name still offered.
TEST_F(Kreator, PowrotDoNaglowkaZapisujeTylkoZmiany)
{
    technologia(QStringLiteral("KRT-INNA"));
    ModalDriver kierowca;
    QStringList pytania;
    int stronaPoZajetym = -1;
    const auto pytaniaDotad = [&](QWidget *) { pytania << QString::number(komunikaty.count()); };
    naglowek(kierowca, QStringLiteral("KRT-WROC"))
        .press(QStringLiteral("btWstecz"))
        .press(QStringLiteral("btDalej"))
        .then(pytaniaDotad)   // nothing changed: no question
        .press(QStringLiteral("btWstecz"))
        .type(QStringLiteral("edTprNazwa"), QStringLiteral(" NOWA"))
        .press(QStringLiteral("btDalej"))
        .then(pytaniaDotad)   // the question, answered Tak
        .press(QStringLiteral("btWstecz"))
        .then([](QWidget *w) {
            kreator(w)->edTprKod->setText(QStringLiteral("KRT-INNA"));
            kreator(w)->edTprNazwa->setText(QStringLiteral("DRUGA"));
        })
        .press(QStringLiteral("btDalej"))
        .then([&](QWidget *w) { stronaPoZajetym = kreator(w)->AktualnaStrona(); })
        .then([](QWidget *w) { kreator(w)->edTprKod->setText(QStringLiteral("KRT-WROC")); })
        .press(QStringLiteral("btDalej"))
        .press(QStringLiteral("btDodajEtap"))
        .press(QStringLiteral("btZatwierdz"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const int tpr = otworz(kierowca);
    ASSERT_GT(tpr, 0);
    EXPECT_EQ(pytania, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(stronaPoZajetym, 0);
    const QStringList teksty = komunikaty.texts();
    EXPECT_EQ(teksty, (QStringList{kPytanieZmian, QStringLiteral("Wpisany kod już istnieje!"), kPytanieZmian}));
    EXPECT_EQ(pole(QStringLiteral("KOD"), tpr), QStringLiteral("KRT-WROC"));
    EXPECT_EQ(pole(QStringLiteral("NAZWA"), tpr), QStringLiteral("DRUGA"));
    EXPECT_EQ(technologie(QStringLiteral("KRT-INNA")), 1);
}

// "Zatwierdź" before the technology and before its first stage: the message, the form stays.
TEST_F(Kreator, ZatwierdzBezTechnologiiIBezEtapu)
{
    ModalDriver kierowca;
    kierowca.press(QStringLiteral("btZatwierdz"));
    naglowek(kierowca, QStringLiteral("KRT-PUSTA")).press(QStringLiteral("btZatwierdz"));
    kierowca.press(QStringLiteral("btAnuluj"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(otworz(kierowca), 0);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Należy najpierw stworzyć technologię!"),
                           QStringLiteral("Technologia musi posiadać przynajmniej jeden etap!"), kPytanieZamkniecia}));
    EXPECT_EQ(technologie(QStringLiteral("KRT-PUSTA")), 0) << "rolled back";
}

// "Anuluj", Escape and the close box (which ask the same) after two stages with a link, a recipe and a
// product: nothing of the walk stays but the group made on the way.
TEST_F(Kreator, AnulujUsuwaWszystkoCoZrobilKreator)
{
    enum Sposob { Anuluj, Zamkniecie, Escape };
    for (const Sposob sposob : {Anuluj, Zamkniecie, Escape}) {
        const char *nazwy[] = {"Anuluj", "close box", "Escape"};
        SCOPED_TRACE(nazwy[sposob]);
        komunikaty.clear();
        const QString kod = QStringLiteral("KRT-ANULUJ-%1").arg(int(sposob));
        ModalDriver kierowca;
        int tpr = 0;
        bool otwartyPoNie = false;
        naglowek(kierowca, kod)
            .press(QStringLiteral("btDodajEtap"))
            .press(QStringLiteral("btDodajEtap"))
            .then([&](QWidget *w) {
                tpr = kreator(w)->KluczTechnologii();
                const QString e =
                    QStringLiteral("SELECT ID FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 ORDER BY ID ROWS %2");
                powiazanie(tekst(e.arg(tpr).arg(2) + QStringLiteral(" TO 2")), tekst(e.arg(tpr).arg(1)));
            })
            .press(QStringLiteral("btDalej"))
            .press(QStringLiteral("btDodajRecepture"))
            .press(QStringLiteral("btDalej"))
            .press(QStringLiteral("btProdukt"));
        const auto zamknij = [&](ModalDriver &k) -> ModalDriver & {
            switch (sposob) {
            case Zamkniecie: return k.closeBox();
            case Escape: return k.key(Qt::Key_Escape);
            default: return k.press(QStringLiteral("btAnuluj"));
            }
        };
        zamknij(kierowca).then([&](QWidget *w) { otwartyPoNie = w->isVisible(); });
        zamknij(kierowca);
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        EXPECT_EQ(otworz(kierowca), 0);
        EXPECT_TRUE(otwartyPoNie) << "Nie keeps the wizard open";
        EXPECT_EQ(komunikaty.texts(), (QStringList{kPytanieZamkniecia, kPytanieZamkniecia}));
        ASSERT_GT(tpr, 0);
        EXPECT_GT(receptury.normy, 0) << "the recipe had its time norms";
        const QString t = QString::number(tpr);
        const struct
        {
            const char *co;
            QString sql;
        } puste[] = {
            {"technology", QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + t},
            {"stages", QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + t},
            {"links",
             QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA P LEFT JOIN TECHNOLOGIE_OPERACJE E "
                            "ON E.ID = P.FK_OPW_TOP WHERE E.ID IS NULL")},
            {"recipes", QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE FK_TPR = ") + t},
            {"components",
             QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY S LEFT JOIN RECEPTURY R ON R.ID = "
                            "S.FK_RCP WHERE R.ID IS NULL")},
            {"norms",
             QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP IN (%1)")
                 .arg(receptury.zrobione.join(u','))},
            {"stage attachments",
             QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE MI = %1 AND ID_REKORDU IN (%2)")
                 .arg(IDX("MI_TOP"))
                 .arg(zrobioneEtapy.join(u','))},
            {"products",
             QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE ID IN (%1)").arg(produkty.zrobione.join(u','))},
        };
        for (const auto &p : puste)
            EXPECT_EQ(ile(p.sql), 0) << p.co;
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA WHERE ID = %1").arg(grupy.ostatnia)), 1)
            << "the group stays";
    }
}

}   // namespace
