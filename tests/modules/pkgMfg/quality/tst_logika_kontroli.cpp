// SPDX-License-Identifier: GPL-3.0-or-later
// The quality-control logic on the database: a batch received through the document approval is
// started (the form cancelled, then confirmed, then reopened), finished, withdrawn and deleted
// through LogKjk; the defect entries' checks of LogW2k, one table; the defect count. The edit
// forms and the defect choice window are the test's openers (their windows come with the forms);
// the batch logic is the common one over the batch table.

#include "MfgTestSupport.h"
#include "LogBezPraw.h"
#include "ZlecenieTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ZatwierdzonySql.h"
#include "uLog.h"
#include "uLogKjk.h"
#include "uKjkIlosci.h"
#include "uLogW2k.h"
#include "GridTableView.h"
#include "ufmKjkLst.h"
#include "ufmPrtKontrolaLst.h"
#include "ufmPrtKjkLst.h"
#include "ufmZprPzKjkLst.h"
#include "Editors.h"
#include "ufrKjkEdc.h"
#include "ufrKjkPrn.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"
#include "uxfrWydrukOtwieracz.h"
#include "ufrW2kEdc.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "uxfrLista.h"
#include "uMfgSloty.h"
#include "uWhsSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

constexpr int kKjk = IDX("MI_KJK");
constexpr int kW2k = IDX("MI_W2K");

const QString kZlyStatusWpisu = QStringLiteral("Nieodpowiedni status do tego typu operacji.");

// The warehouse logic's stocktaking question as the warehouse plug-in answers it for a warehouse
// whose stocktaking runs (that plug-in is not loaded here).
class MagazynWInwentaryzacji : public TLog
{
public:
    explicit MagazynWInwentaryzacji(int mgz) : TLog(IDX("MI_MGZ"))
    {
        UstawOperacje(sloty::mgz::kJestInwentaryzacja,
                      [mgz](TAppMapa *, QWidget *, int id, TAppMapa *) { return id == mgz ? 1 : 0; });
    }
};

// The batch logic's split as the warehouse plug-in offers it, answered by the test.
class PodzialPartii : public TLog
{
public:
    explicit PodzialPartii(TLogOperation podzial) : TLog(IDX("MI_PRT"))
    {
        UstawOperacje(sloty::prt::kRozdzielPartie, std::move(podzial));
    }
};

class LogikaKontroli : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_MGZ_KJK_RLZ"));
        if (!AppIF->Logs.Val(IDX("MI_PRT")))
            AppIF->Logs.InsOvr(IDX("MI_PRT"), new vyn::test::LogBezPraw(IDX("MI_PRT")));
        // The edit forms: what the test's form does, then its answer.
        for (const int n : {kKjk, kW2k})
            AppIF->Edits.InsOvr(n, [this](int n, bool edycja, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) {
                otwarcia << QStringLiteral("%1:%2:%3").arg(n == kKjk ? "KJK" : "W2K").arg(edycja).arg(id);
                wartosciFormularza = w ? *w : TAppMapa{};
                return formularz ? formularz(id) : 0;
            });
        AppIF->ListWindows.InsOvr(IDX("MI_MAIN"), [this](bool, int, int, TAppMapa *p, QWidget *) {
            wybor = p ? *p : TAppMapa{};
            return wybrana;
        });
        const int nr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        m_grupa = grupa(QStringLiteral("GR-KJK-%1").arg(nr));
        m_wada = wada(QStringLiteral("W-KJK-%1").arg(nr), m_grupa);
        m_produkt = produkt(QStringLiteral("P-KJK-%1").arg(nr), m_grupa);
        m_partia = przyjmij(m_produkt, "10");
    }

    TLog &kjk() { return *AppIF->Logs.Val(kKjk); }
    TLog &w2k() { return *AppIF->Logs.Val(kW2k); }

    int produkt(const QString &kod, int grupaWad)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN, KONTROLA_JAKOSCI, FK_WKG) VALUES "
                               "(%1, '%2', 1, 1, %3)")
                    .arg(id)
                    .arg(kod, grupaWad > 0 ? QString::number(grupaWad) : QStringLiteral("NULL")));
        return id;
    }

    // A receipt of the quantity in warehouse 1, approved: its batch.
    int przyjmij(int prd, const char *ilosc)
    {
        const int dew = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'PZ-KJK/%1', ID, 1, 1, 1, "
                               "'2025-03-01', '2025-03-01', 1 FROM DOKUMENTY WHERE KOD = 'PZ'")
                    .arg(dew));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', %3, %3, 1)")
                    .arg(dew)
                    .arg(prd)
                    .arg(QLatin1String(ilosc)));
        EXPECT_EQ(liczba(QStringLiteral("EXECUTE BLOCK RETURNS (W INTEGER) AS DECLARE P INTEGER; BEGIN "
                                        "EXECUTE PROCEDURE P_DEW_1TO2(%1, '2025-03-01') RETURNING_VALUES :W, :P; "
                                        "SUSPEND; END")
                             .arg(dew)),
                  1);
        return liczba(QStringLiteral("SELECT ID FROM PARTIE WHERE RD_FK_PRT_PRD = %1").arg(prd));
    }

    QString partia()
    {
        return wartosc(QStringLiteral("SELECT CAST(PRT_ILOSC AS INTEGER) || '/' || COALESCE(FK_PRT_KJK, 0) || '/' || "
                                      "COALESCE(FK_PRT_SPR, 0) || '/' || PRT_BLOKADA FROM PARTIE WHERE ID = %1")
                           .arg(m_partia))
            .toString();
    }

    int kontrola()
    {
        return liczba(
            QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM KONTROLA_JAKOSCI WHERE FK_PRT = %1").arg(m_partia));
    }

    int rozpocznij()
    {
        TAppMapa w{{QStringLiteral("FK_PRT"), QString::number(m_partia)}};
        return kjk().Dodaj(nullptr, &w, nullptr);
    }

    // A defect entry saved by the entry logic, as its form saves it: the key or the refusal.
    int wpis(int k, const char *ilosc, const QString &pk = QStringLiteral("0"))
    {
        TAppMapa w{{QStringLiteral("FK_KJK"), QString::number(k)},
                   {QStringLiteral("FK_WKN"), QString::number(m_wada)},
                   {QStringLiteral("ILOSC"), QLatin1String(ilosc)}};
        QString pole;
        return w2k().Zapisz(pk != QLatin1String("0"), pk, pole, &w, true, true);
    }

    std::function<int(const QString &id)> formularz;
    QStringList otwarcia;
    TAppMapa wartosciFormularza;
    TAppMapa wybor;
    int wybrana = 0;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    int m_grupa = 0, m_wada = 0, m_produkt = 0, m_partia = 0;
};

TEST_F(LogikaKontroli, ZycieKontroliPartii)
{
    const QString przed = partia();
    EXPECT_EQ(przed, QStringLiteral("10/0/0/1"));

    // No subject: nothing, silently.
    TAppMapa pusty;
    EXPECT_EQ(kjk().Dodaj(nullptr, &pusty, nullptr), 0);
    EXPECT_TRUE(otwarcia.isEmpty());

    // The form cancelled after it saved a defect: nothing is left, the batch is as it was.
    formularz = [this](const QString &id) {
        EXPECT_GT(wpis(id.toInt(), "6"), 0);
        return 0;
    };
    EXPECT_EQ(rozpocznij(), 0);
    ASSERT_EQ(otwarcia.size(), 1);
    EXPECT_TRUE(otwarcia.first().startsWith(QStringLiteral("KJK:1:")));
    EXPECT_EQ(kontrola(), 0);
    EXPECT_EQ(partia(), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK W JOIN KONTROLA_JAKOSCI K ON K.ID = W.FK_KJK "
                                    "WHERE K.FK_PRT = %1")
                         .arg(m_partia)),
              0);

    // Confirmed: one numbered control at 0 by the logged-in user, the batch under control.
    formularz = [this](const QString &id) { return wpis(id.toInt(), "6") > 0 ? 1 : 0; };
    EXPECT_EQ(rozpocznij(), 1);
    const int k = kontrola();
    ASSERT_GT(k, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KJK_STATUS || ':' || FK_UZT || ':' || UZT_ID || ':' || WYNIK || ':' || "
                                     "LEFT(KOD, 4) FROM KONTROLA_JAKOSCI WHERE ID = %1")
                          .arg(k))
                  .toString(),
              QStringLiteral("0:1:1:1:KJK "));
    EXPECT_EQ(partia(), QStringLiteral("10/%1/3/1").arg(k));

    // Started again: the same control reopened, with fresh maps; no second row.
    formularz = [](const QString &) { return 1; };
    otwarcia.clear();
    EXPECT_EQ(rozpocznij(), 1);
    EXPECT_EQ(otwarcia, QStringList{QStringLiteral("KJK:1:%1").arg(k)});
    EXPECT_TRUE(wartosciFormularza.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTROLA_JAKOSCI WHERE FK_PRT = %1").arg(m_partia)), 1);

    // The defect count: 10 covered, 6 declared.
    TAppMapa p{{QStringLiteral("KJK_ID"), QString::number(k)},
               {QStringLiteral("ILOSC_POZOSTALA"), QStringLiteral("10")}};
    TAppMapa wynik;
    EXPECT_EQ(kjk().Operacja(sloty::kjk::kIloscWadKontroli, &p, nullptr, 0, &wynik), 1);
    EXPECT_EQ(wynik[QStringLiteral("ILOSC_WAD")], QStringLiteral("6"));

    // Finished: released; a start shows the status text and opens nothing.
    komunikaty.clear();
    EXPECT_EQ(kjk().Operacja(sloty::kjk::kZakonczKontrole, nullptr, nullptr, m_partia, nullptr), 1);
    EXPECT_EQ(partia(), QStringLiteral("10/%1/0/0").arg(k));
    otwarcia.clear();
    EXPECT_EQ(rozpocznij(), 0);
    EXPECT_TRUE(otwarcia.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{LogKjk::ZlyStatus});
    EXPECT_EQ(kjk().Operacja(sloty::kjk::kZakonczKontrole, nullptr, nullptr, m_partia, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList(2, LogKjk::ZlyStatus));

    // Withdrawn through the named function: started again, under control.
    TvynParametry brudnopis(QStringLiteral("ID"), m_partia);
    EXPECT_EQ(IF->Funkcje.Val(QStringLiteral("Kjk_Brudnopis"))(&brudnopis).toInt(), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KJK_STATUS FROM KONTROLA_JAKOSCI WHERE ID = %1").arg(k)).toInt(), 0);
    EXPECT_EQ(partia(), QStringLiteral("10/%1/3/0").arg(k));
    TvynParametry bez(QStringLiteral("ID"), 0);
    EXPECT_EQ(IF->Funkcje.Val(QStringLiteral("Kjk_Brudnopis"))(&bez).toInt(), 0);

    // Deleted through the common delete: the entries go, the batch is as received.
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(kjk().UsunRekord(QString::number(k), &bezPytania), 1);
    EXPECT_EQ(kontrola(), 0);
    EXPECT_EQ(partia(), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK WHERE FK_KJK = %1").arg(k)), 0);
    // The finish of a batch without a control shows the status text.
    komunikaty.clear();
    EXPECT_EQ(kjk().Operacja(sloty::kjk::kZakonczKontrole, nullptr, nullptr, m_partia, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{LogKjk::ZlyStatus});
}

TEST_F(LogikaKontroli, InwentaryzacjaWstrzymujeKontrole)
{
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), new MagazynWInwentaryzacji(1));
    formularz = [](const QString &) { return 1; };
    const QString przed = partia();
    EXPECT_EQ(rozpocznij(), LogKjk::iINWENTARYZACJA);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można rozpocząć kontroli, ponieważ trwa inwentaryzacja.")});
    EXPECT_TRUE(otwarcia.isEmpty());
    EXPECT_EQ(kontrola(), 0);
    EXPECT_EQ(partia(), przed);
    // Another warehouse's stocktaking does not stop it.
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), new MagazynWInwentaryzacji(2));
    EXPECT_EQ(rozpocznij(), 1);
    EXPECT_GT(kontrola(), 0);
    AppIF->Logs.Del(IDX("MI_MGZ"));
}

TEST_F(LogikaKontroli, IloscWadLiczyCzteryMiejsca)
{
    formularz = [](const QString &) { return 1; };
    ASSERT_EQ(rozpocznij(), 1);
    const int k = kontrola();
    ASSERT_GT(wpis(k, "3,3"), 0);
    const struct
    {
        const char *pozostalo, *wady;
        int wynik;
    } przypadki[] = {{"10", "3,3", 1}, {"6,7", "0", 0}, {"12345,6789", "12338,9789", 1}};
    for (const auto &c : przypadki) {
        // The control leaves 6,7 of its 10.
        TAppMapa p{{QStringLiteral("KJK_ID"), QString::number(k)},
                   {QStringLiteral("ILOSC_POZOSTALA"), QLatin1String(c.pozostalo)}};
        TAppMapa wynik;
        EXPECT_EQ(kjk().Operacja(sloty::kjk::kIloscWadKontroli, &p, nullptr, 0, &wynik), c.wynik) << c.pozostalo;
        EXPECT_EQ(wynik[QStringLiteral("ILOSC_WAD")], QString::fromUtf8(c.wady)) << c.pozostalo;
    }
    komunikaty.clear();
}

TEST_F(LogikaKontroli, WpisyWadSprawdzaStatusGrupeIIlosc)
{
    formularz = [](const QString &) { return 1; };
    ASSERT_EQ(rozpocznij(), 1);
    const int k = kontrola();

    // Adding: no control key, the defect chosen from the group's list, a preset one, none chosen.
    TAppMapa bezKontroli;
    EXPECT_EQ(w2k().Dodaj(nullptr, &bezKontroli, nullptr), 0);
    wybrana = m_wada;
    otwarcia.clear();
    TAppMapa nowy{{QStringLiteral("FK_KJK"), QString::number(k)}};
    EXPECT_EQ(w2k().Dodaj(nullptr, &nowy, nullptr), 1);
    EXPECT_EQ(wybor[QStringLiteral("FK_WKG")], QString::number(m_grupa));
    EXPECT_EQ(wybor[QStringLiteral("MAINLSTID")], QStringLiteral("WKN"));
    EXPECT_EQ(wybor[QStringLiteral("_@TITLE")], QStringLiteral("WYBIERZ WADĘ"));
    EXPECT_EQ(otwarcia, QStringList{QStringLiteral("W2K:0:0")});
    EXPECT_EQ(wartosciFormularza[QStringLiteral("FK_WKN")], QString::number(m_wada));
    wybor.clear();
    TAppMapa zWada{{QStringLiteral("FK_KJK"), QString::number(k)}, {QStringLiteral("FK_WKN"), QString::number(m_wada)}};
    EXPECT_EQ(w2k().Dodaj(nullptr, &zWada, nullptr), 1);
    EXPECT_TRUE(wybor.empty());
    wybrana = 0;
    otwarcia.clear();
    TAppMapa bezWyboru{{QStringLiteral("FK_KJK"), QString::number(k)}};
    EXPECT_EQ(w2k().Dodaj(nullptr, &bezWyboru, nullptr), 0);
    EXPECT_TRUE(otwarcia.isEmpty());

    // Saving: no defect, over the batch; an entry edited counts its new quantity in place of its own.
    QString pole;
    TAppMapa bezWady{{QStringLiteral("FK_KJK"), QString::number(k)}, {QStringLiteral("ILOSC"), QStringLiteral("1")}};
    komunikaty.clear();
    EXPECT_EQ(w2k().Zapisz(false, QStringLiteral("0"), pole, &bezWady, true, true), LogW2k::iBRAK_WADY);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'Wada asortymentu' nie może być puste.")});
    komunikaty.clear();
    const int szesc = wpis(k, "6");
    ASSERT_GT(szesc, 0);
    ASSERT_GT(wpis(k, "3"), 0);
    EXPECT_EQ(wpis(k, "1,0001"), LogW2k::iPONAD_PARTIE);
    EXPECT_EQ(wpis(k, "7", QString::number(szesc)), szesc);
    EXPECT_EQ(wpis(k, "8", QString::number(szesc)), LogW2k::iPONAD_PARTIE);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM WKN_2_KJK WHERE ID = %1").arg(szesc)).toInt(),
              7);
    // An empty quantity counts as 0 and then fails the required check.
    EXPECT_EQ(wpis(k, ""), -102);
    EXPECT_EQ(komunikaty.texts(), QStringList(2, kjk::kPonadPartie));

    // A finished control: no add, no edit, no delete, no history row.
    ASSERT_EQ(kjk().Operacja(sloty::kjk::kZakonczKontrole, nullptr, nullptr, m_partia, nullptr), 1);
    komunikaty.clear();
    EXPECT_EQ(w2k().Dodaj(nullptr, &zWada, nullptr), LogW2k::iZLY_STATUS);
    otwarcia.clear();
    EXPECT_EQ(w2k().Edytuj(szesc, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(otwarcia.isEmpty());
    const int historia = liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(w2k().UsunRekord(QString::number(szesc), &bezPytania), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList(3, kZlyStatusWpisu));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK WHERE ID = %1").arg(szesc)), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), historia);

    // A product without a defect group.
    const int bezGrupy = przyjmij(produkt(QStringLiteral("P-KJK-BG-%1").arg(k), 0), "5");
    TAppMapa w{{QStringLiteral("FK_PRT"), QString::number(bezGrupy)}};
    ASSERT_EQ(kjk().Dodaj(nullptr, &w, nullptr), 1);
    const int k2 = liczba(QStringLiteral("SELECT ID FROM KONTROLA_JAKOSCI WHERE FK_PRT = %1").arg(bezGrupy));
    TAppMapa doBezGrupy{{QStringLiteral("FK_KJK"), QString::number(k2)}};
    komunikaty.clear();
    EXPECT_EQ(w2k().Dodaj(nullptr, &doBezGrupy, nullptr), LogW2k::iBRAK_GRUPY);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Asortyment nie ma przypisanej grupy kontroli jakości.")});
}

// The entry form itself: a new entry shows the preset defect (not changeable), the default quantity
// and the batch product's unit; an excess keeps the form open with its message; editing reads the
// stored row. Without a batch the unit item keeps "JM".
TEST_F(LogikaKontroli, FormularzWpisuWady)
{
    formularz = [](const QString &) { return 1; };
    ASSERT_EQ(rozpocznij(), 1);
    const int k = kontrola();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'kg' WHERE ID = %1").arg(m_produkt));
    const QString jm =
        wartosc(QStringLiteral("SELECT JM_SYMBOL FROM V_PARTIE_KONTROLA_JAKOSCI WHERE ID = %1").arg(m_partia))
            .toString();
    EXPECT_EQ(jm, QStringLiteral("kg"));
    const QString kodWady =
        wartosc(QStringLiteral("SELECT KOD FROM WYNIKI_KONTROLI WHERE ID = %1").arg(m_wada)).toString();
    AppIF->Edits.InsOvr(kW2k, OtworzEdycje<TfrW2kEdc>);
    ModalDriver kierowca;
    kierowca.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrW2kEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWY WYNIK KONTROLI · "));
        EXPECT_EQ(forma->edFk_Wkn->text(), kodWady);
        EXPECT_EQ(forma->edFk_Wkn->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(forma->meIlosc->value().toDouble(), 1.0);
        EXPECT_EQ(forma->laJm->text(), jm);
        EXPECT_FALSE(forma->laFk_Kjk->isVisible());
        zrzut(w, "mfg_nowy_wynik_kontroli.png");
    });
    kierowca.type(QStringLiteral("meIlosc"), QStringLiteral("11"))
        .press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *w) { EXPECT_NE(qobject_cast<TfrW2kEdc *>(w), nullptr) << "the form stays open"; })
        .type(QStringLiteral("meIlosc"), QStringLiteral("4"))
        .then([](QWidget *w) { qobject_cast<TfrW2kEdc *>(w)->meUwagi->setValue(QStringLiteral("rysy")); })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa zWada{{QStringLiteral("FK_KJK"), QString::number(k)}, {QStringLiteral("FK_WKN"), QString::number(m_wada)}};
    komunikaty.clear();
    EXPECT_GT(w2k().Dodaj(nullptr, &zWada, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kjk::kPonadPartie});
    const int wpisId = liczba(QStringLiteral("SELECT MAX(ID) FROM WKN_2_KJK WHERE FK_KJK = %1").arg(k));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) || '|' || FK_WKN || '|' || UWAGI FROM WKN_2_KJK "
                                     "WHERE ID = %1")
                          .arg(wpisId))
                  .toString(),
              QStringLiteral("4|%1|rysy").arg(m_wada));

    // Editing: the stored row, raised to the whole batch (the entry's own 4 is counted once).
    kierowca.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrW2kEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · EDYCJA WYNIKU KONTROLI · "));
        EXPECT_EQ(forma->meIlosc->value().toDouble(), 4.0);
        EXPECT_EQ(forma->edFk_Wkn->text(), kodWady);
    });
    kierowca.type(QStringLiteral("meIlosc"), QStringLiteral("10")).press(QStringLiteral("btZatwierdz"));
    komunikaty.clear();
    EXPECT_GT(w2k().Edytuj(wpisId, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM WKN_2_KJK WHERE ID = %1").arg(wpisId)), 10);

    // A control without a batch: the unit item keeps its caption.
    TAppMapa bezPartii{{QStringLiteral("FK_KJK"), QStringLiteral("0")}};
    TAppMapa params;
    TfrW2kEdc forma(kW2k, false, QStringLiteral("0"), &bezPartii, &params, nullptr);
    forma.Inicjalizuj();
    forma.AfterCreate();
    EXPECT_EQ(forma.laJm->text(), QStringLiteral("JM"));
}

// The control form opened by the start: always in edit mode, the batch shown, the defects tab
// reading what the open transaction wrote; whatever the user ticks, the saved control is not new,
// carries its inspector and NULL for the subjects it does not cover.
TEST_F(LogikaKontroli, FormularzKontroli)
{
    AppIF->Edits.InsOvr(kKjk, OtworzEdycje<TfrKjkEdc>);
    wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'B-KJK-%1' WHERE ID = %1").arg(m_partia));
    const QString numer =
        wartosc(QStringLiteral("SELECT NUMER_PARTII FROM PARTIE WHERE ID = %1").arg(m_partia)).toString();
    ModalDriver kierowca;
    int wierszy = -1;
    kierowca.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrKjkEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · EDYCJA KONTROLI JAKOŚCI · "));
        EXPECT_EQ(forma->edFk_Prt->text(), numer);
        EXPECT_FALSE(numer.isEmpty());
        EXPECT_EQ(forma->rgWynik->value().toInt(), 1);
        ASSERT_GT(wpis(forma->PkValue.toInt(), "6"), 0);
        ASSERT_NE(forma->Zakladki, nullptr);
        TxfmListaZalezna *wyniki =
            forma->Zakladki->Lista(forma->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciWyniki_Kontroli")));
        ASSERT_NE(wyniki, nullptr);
        forma->Zakladki->Odswiez(0);
        wierszy = wyniki->tvMain->rowCount();
        forma->ckNowy->setChecked(true);
        zrzut(w, "mfg_kontrola_jakosci.png");
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    komunikaty.clear();
    EXPECT_GT(rozpocznij(), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(wierszy, 1) << "the tab reads through the open transaction";
    const int k = kontrola();
    ASSERT_GT(k, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NOWY || ':' || (UZT_ID - FK_UZT) || ':' || COALESCE(FK_EPR, -1) || ':' || "
                                     "COALESCE(FK_ZPRPZ, -1) || ':' || FK_PRT || ':' || KJK_STATUS FROM "
                                     "KONTROLA_JAKOSCI WHERE ID = %1")
                          .arg(k))
                  .toString(),
              QStringLiteral("0:0:-1:-1:%1:0").arg(m_partia));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK WHERE FK_KJK = %1").arg(k)), 1);
}

// The controls of one subject as a dependent list: its title, no clone, the subject's control
// listed; adding from it starts a control of that subject through the control logic (here the
// batch's, started already, so the same control is reopened).
TEST_F(LogikaKontroli, ListaKontroliPrzedmiotu)
{
    formularz = [](const QString &) { return 1; };
    ASSERT_EQ(rozpocznij(), 1);
    const int k = kontrola();
    QWidget host;
    host.resize(800, 400);
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(m_partia)}};
    auto *l = qobject_cast<TfmKjkLst *>(AppIF->ListFrames.Val(kKjk)(kKjk, kKjk, &params, &host));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · KONTROLA JAKOŚCI · "));
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    l->Refresh(k);
    ASSERT_EQ(l->tvMain->rowCount(), 1);
    EXPECT_EQ(l->BiezaceId(), k);
    otwarcia.clear();
    l->AddRecord();
    EXPECT_EQ(otwarcia, QStringList{QStringLiteral("KJK:1:%1").arg(k)});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTROLA_JAKOSCI WHERE FK_PRT = %1").arg(m_partia)), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The batches of a control: the controlled batch listed; "Wydziel partię" asks the status and hands
// the split to the batch logic with the chosen status and the control; a finished control refuses
// the split with its message; delete asks first and a "no" leaves the batch.
TEST_F(LogikaKontroli, PartieKontroli)
{
    formularz = [](const QString &) { return 1; };
    ASSERT_EQ(rozpocznij(), 1);
    const int k = kontrola();
    TAppMapa podzial;
    int podzialPartii = 0;
    AppIF->Logs.InsOvr(IDX("MI_PRT"), new PodzialPartii([&](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                           podzial = p ? *p : TAppMapa{};
                           podzialPartii = id;
                           return 0;
                       }));
    TAppMapa wyborStatusu;
    const bool byloOkno = AppIF->ListWindows.Exs(IDX("MI_SPR"));
    const auto okno = byloOkno ? AppIF->ListWindows.Val(IDX("MI_SPR")) : decltype(AppIF->ListWindows.Val(0)){};
    AppIF->ListWindows.InsOvr(IDX("MI_SPR"), [&](bool, int, int, TAppMapa *p, QWidget *) {
        wyborStatusu = p ? *p : TAppMapa{};
        return 3;
    });
    QWidget host;
    host.resize(800, 400);
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRT_KJK")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(k)}};
    const int n = IDX("MI_PRT_KONTROLA");
    auto *l = qobject_cast<TfmPrtKontrolaLst *>(AppIF->ListFrames.Val(n)(IDX("MI_PRT"), n, &params, &host));
    ASSERT_NE(l, nullptr);
    l->Refresh(m_partia);
    ASSERT_EQ(l->tvMain->rowCount(), 1);
    EXPECT_EQ(l->BiezaceId(), m_partia);
    EXPECT_TRUE(l->sbDodaj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_EQ(l->sbDodajPartie->toolTip(), QStringLiteral("Wydziel partię"));

    l->sbDodajPartieClick();
    EXPECT_EQ(wyborStatusu[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ STATUS KONTROLI PARTII · "));
    EXPECT_EQ(podzial[QStringLiteral("SPR_ID")], QStringLiteral("3"));
    EXPECT_EQ(podzial[QStringLiteral("KJK_ID")], QString::number(k));
    EXPECT_EQ(podzialPartii, m_partia);

    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Czy na pewno usunąć wybrany rekord?"), vyn::rtl::MessageAnswer::No);
    l->DeleteRecord();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE ID = %1").arg(m_partia)), 1);

    ASSERT_EQ(kjk().Operacja(sloty::kjk::kZakonczKontrole, nullptr, nullptr, m_partia, nullptr), 1);
    podzial.clear();
    komunikaty.clear();
    l->sbDodajPartieClick();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wydzielanie partii możliwe tylko dla rozpoczętej kontroli.")});
    EXPECT_TRUE(podzial.empty());
    // The batch logic and the status window of the other tests.
    AppIF->Logs.InsOvr(IDX("MI_PRT"), new vyn::test::LogBezPraw(IDX("MI_PRT")));
    if (byloOkno)
        AppIF->ListWindows.InsOvr(IDX("MI_SPR"), okno);
}

// The inspector's batch list, opened as the navigation opens it (the control logic, the batch view):
// the procedure text of the product's group; "Rozpocznij" starts the control and the defects tab
// follows it; "Oznacz jako" and delete do nothing on a batch without a control; "Zakończ" asks
// first, and a finished control leaves the list while the box is ticked; "Wycofaj" asks and reopens
// it. Without the right the list shows the same rows and tabs but no action and read-only tabs.
TEST_F(LogikaKontroli, ListaPartiiKontroli)
{
    formularz = [](const QString &) { return 1; };
    wykonaj(
        QStringLiteral("UPDATE WYNIKI_KONTROLI_GRUPY SET PROCEDURA = 'Zważyć i obejrzeć.' WHERE ID = %1").arg(m_grupa));
    const int bezKontroli = przyjmij(m_produkt, "3");
    QVariantList oznaczenia;
    const auto oznacz = IF->Funkcje.Ins(QStringLiteral("Prt_Oznacz_Jako"), [&](TvynParametry *p) -> QVariant {
        oznaczenia << p->Val(QStringLiteral("PRT_ID")) << p->Val(QStringLiteral("KJK_ID"));
        return 0;
    });
    const int n = IDX("MI_PRTKJK");
    const auto otworz = [&](QWidget &host) {
        host.resize(1000, 600);
        TAppMapa params;
        auto *l = qobject_cast<TfmPrtKjkLst *>(AppIF->ListFrames.Val(n)(kKjk, n, &params, &host));
        EXPECT_NE(l, nullptr);
        return l;
    };
    QWidget host;
    TfmPrtKjkLst *l = otworz(host);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · KONTROLA JAKOŚCI · "));
    for (QToolButton *b : {l->btKontrola, l->btZakoncz, l->btOznacz, l->sbDoBrudnopisu, l->sbUsun, l->sbDrukuj})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbKlonuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(l->ckSkontrolowano->isChecked());
    const int magazyny = liczba(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY"));
    auto *combo = l->cbFk_Mgz->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    // The database holds its two system warehouses: the combo offers both, preset to the default.
    ASSERT_GE(magazyny, 2);
    EXPECT_EQ(combo->count(), magazyny);
    EXPECT_EQ(combo->currentText(), QStringLiteral("GŁÓWNY"));
    EXPECT_TRUE(l->cbFk_Mgz->isEnabled());
    EXPECT_EQ(l->pcDetails->currentWidget(), l->tsProcedura);

    // The batch without a control: listed, waiting; nothing to mark, nothing to delete, no question.
    l->Refresh(bezKontroli);
    ASSERT_EQ(l->BiezaceId(), bezKontroli);
    l->PokazProcedure();
    EXPECT_EQ(l->meProcedura->value().toString(), QStringLiteral("Zważyć i obejrzeć."));
    komunikaty.clear();
    l->btOznaczClick();
    EXPECT_TRUE(oznaczenia.isEmpty());
    EXPECT_EQ(l->UsunRekord(bezKontroli, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();

    // Start, the defects tab, marking.
    l->Refresh(m_partia);
    ASSERT_EQ(l->BiezaceId(), m_partia);
    l->btKontrolaClick();
    const int k = kontrola();
    ASSERT_GT(k, 0);
    EXPECT_EQ(l->BiezaceId(), m_partia);
    ASSERT_GT(wpis(k, "2"), 0);
    l->pcDetails->setCurrentWidget(l->tsWyniki);
    TxfmListaZalezna *wyniki = l->Zakladki->Lista(l->pcDetails->indexOf(l->tsWyniki));
    ASSERT_NE(wyniki, nullptr);
    EXPECT_EQ(wyniki->tvMain->rowCount(), 1);
    EXPECT_FALSE(wyniki->sbDodaj->isHidden());
    l->pcDetails->setCurrentWidget(l->tsPartie);
    TxfmListaZalezna *partie = l->Zakladki->Lista(l->pcDetails->indexOf(l->tsPartie));
    ASSERT_NE(partie, nullptr);
    EXPECT_EQ(partie->tvMain->rowCount(), 1) << "the controlled batch";
    zrzut(&host, "mfg_kontrola_partii_lista.png");
    l->btOznaczClick();
    EXPECT_EQ(oznaczenia, (QVariantList{QString::number(m_partia), QString::number(k)}));

    // Finishing: "no" changes nothing; "yes" finishes, and the ticked box hides the batch.
    komunikaty.clear();
    const QString zakonczyc = QStringLiteral("Czy na pewno zakończyć kontrolę jakości wybranej partii?");
    komunikaty.expect(zakonczyc, vyn::rtl::MessageAnswer::No);
    l->btZakonczClick();
    EXPECT_EQ(liczba(QStringLiteral("SELECT KJK_STATUS FROM KONTROLA_JAKOSCI WHERE ID = %1").arg(k)), 0);
    komunikaty.expect(zakonczyc, vyn::rtl::MessageAnswer::Yes);
    l->btZakonczClick();
    EXPECT_EQ(liczba(QStringLiteral("SELECT KJK_STATUS FROM KONTROLA_JAKOSCI WHERE ID = %1").arg(k)), 1);
    l->Refresh(m_partia);
    EXPECT_NE(l->BiezaceId(), m_partia) << "a finished control is hidden";
    l->ckSkontrolowano->setChecked(false);
    l->Refresh(m_partia);
    ASSERT_EQ(l->BiezaceId(), m_partia) << "cleared: every batch under control";

    // Withdrawing: asked, then the control is started again.
    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Czy na pewno wycofać zakończenie kontroli partii?"),
                      vyn::rtl::MessageAnswer::Yes);
    l->sbDoBrudnopisuClick();
    EXPECT_EQ(liczba(QStringLiteral("SELECT KJK_STATUS FROM KONTROLA_JAKOSCI WHERE ID = %1").arg(k)), 0);

    // Another warehouse: none of these batches.
    combo->setCurrentIndex(combo->findText(QStringLiteral("GŁÓWNY")) == 0 ? 1 : 0);
    l->Refresh(m_partia);
    EXPECT_NE(l->BiezaceId(), m_partia);
    combo->setCurrentIndex(combo->findText(QStringLiteral("GŁÓWNY")));
    l->Refresh(m_partia);
    EXPECT_EQ(l->BiezaceId(), m_partia);

    // Without the right: the rows, the procedure and the tabs, but no action.
    prawa(vyn::test::PrawaLogiki());
    QWidget host2;
    TfmPrtKjkLst *r = otworz(host2);
    ASSERT_NE(r, nullptr);
    for (QToolButton *b : {r->btKontrola, r->btZakoncz, r->btOznacz, r->sbDoBrudnopisu, r->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    r->Refresh(m_partia);
    ASSERT_EQ(r->BiezaceId(), m_partia);
    r->PokazProcedure();
    EXPECT_EQ(r->meProcedura->value().toString(), QStringLiteral("Zważyć i obejrzeć."));
    r->pcDetails->setCurrentWidget(r->tsWyniki);
    TxfmListaZalezna *tylkoDoOdczytu = r->Zakladki->Lista(r->pcDetails->indexOf(r->tsWyniki));
    ASSERT_NE(tylkoDoOdczytu, nullptr);
    EXPECT_EQ(tylkoDoOdczytu->tvMain->rowCount(), 1);
    EXPECT_TRUE(tylkoDoOdczytu->sbDodaj->isHidden());
    EXPECT_TRUE(tylkoDoOdczytu->paButtons->isHidden());
    IF->Funkcje.Del(QStringLiteral("Prt_Oznacz_Jako"));
    static_cast<void>(oznacz);
}

// The order items under control, opened as the navigation opens them (no logic object): no record
// buttons; the box cleared lists only items not yet controlled, ticked all of them; the tab lists
// the current item's controls, and adding there starts a control of that item.
TEST_F(LogikaKontroli, ListaPozycjiKontroli)
{
    formularz = [](const QString &) { return 1; };
    const int nr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE"));
    const int zpr = zlecenie(QStringLiteral("ZPR-KJK-%1").arg(nr), 1);
    const int otwarta = pozycja(numerSeryjny(QStringLiteral("NS-KJK-A-%1").arg(nr)), QString::number(zpr), "5");
    const int skontrolowana = pozycja(numerSeryjny(QStringLiteral("NS-KJK-B-%1").arg(nr)), QString::number(zpr), "5");
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET KONTROLA_JAKOSCI = 1 WHERE ID IN (%1, %2)")
                .arg(otwarta)
                .arg(skontrolowana));
    TAppMapa przedmiot{{QStringLiteral("FK_ZPRPZ"), QString::number(skontrolowana)}};
    ASSERT_EQ(kjk().Dodaj(nullptr, &przedmiot, nullptr), 1);
    const int k = liczba(QStringLiteral("SELECT MAX(ID) FROM KONTROLA_JAKOSCI WHERE FK_ZPRPZ = %1").arg(skontrolowana));
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_KJK_ZAKONCZ(%1)").arg(k));
    ASSERT_EQ(
        liczba(QStringLiteral("SELECT SKONTROLOWANO FROM V_ZPRPZ_KONTROLA_JAKOSCI WHERE ID = %1").arg(skontrolowana)),
        1);

    const int n = IDX("MI_ZPRPZKJK");
    QWidget host;
    host.resize(1000, 600);
    TAppMapa params;
    auto *l = qobject_cast<TfmZprPzKjkLst *>(AppIF->ListFrames.Val(n)(-1, n, &params, &host));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · KONTROLA JAKOŚCI · "));
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbKlonuj, l->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(l->ckSkontrolowano->isChecked());
    EXPECT_EQ(l->ckSkontrolowano->text(), QStringLiteral("Pokazuj tylko nieskontrolowane partie"));
    l->Refresh(skontrolowana);
    EXPECT_NE(l->BiezaceId(), skontrolowana) << "cleared: a controlled item is not listed";
    l->Refresh(otwarta);
    EXPECT_EQ(l->BiezaceId(), otwarta);
    l->ckSkontrolowano->setChecked(true);
    l->Refresh(skontrolowana);
    ASSERT_EQ(l->BiezaceId(), skontrolowana) << "ticked: every item";

    TxfmListaZalezna *kontrole = l->Zakladki->Lista(l->pcDetails->indexOf(l->tsKontrole));
    ASSERT_NE(kontrole, nullptr);
    kontrole->Refresh(0);
    EXPECT_EQ(kontrole->tvMain->rowCount(), 1);
    EXPECT_EQ(kontrole->BiezaceId(), k);
    zrzut(&host, "mfg_kontrola_pozycji_lista.png");

    l->Refresh(otwarta);
    ASSERT_EQ(l->BiezaceId(), otwarta);
    kontrole->Refresh(0);
    EXPECT_EQ(kontrole->tvMain->rowCount(), 0);
    otwarcia.clear();
    kontrole->AddRecord();
    const int nowa =
        liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM KONTROLA_JAKOSCI WHERE FK_ZPRPZ = %1").arg(otwarta));
    EXPECT_GT(nowa, 0) << "a control of the current item";
    EXPECT_EQ(otwarcia.size(), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The control report of a batch printed through its opener as the batch list prints it, into a PDF
// read back with pdftotext: a batch without a control reads "Oczekuje" with empty defect and batch
// lines; a finished control its result, its defects, the batch split off under it and the
// signature places. The group's default template is the form's built-in report.
TEST_F(LogikaKontroli, RaportKontroliDoPdf)
{
    IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    QTemporaryDir katalog;
    int numer = 0;
    const auto drukuj = [&](int prt) {
        const QString pdf = katalog.filePath(QStringLiteral("kjk_%1.pdf").arg(++numer));
        TAppMapa p{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
        EXPECT_GE(Drukuj(QStringLiteral("PI_KJKRAPORT"), prt, QStringLiteral("MI_PRTKJK"),
                         QStringLiteral("Raport kontroli jakości"), nullptr, &p),
                  0);
        EXPECT_TRUE(QFile::exists(pdf));
        vyn::test::keepCopy(pdf, QStringLiteral("mfg_raport_kontroli_%1.pdf").arg(numer));
        QProcess tekst;
        tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(tekst.waitForFinished(30000));
        return QString::fromUtf8(tekst.readAllStandardOutput());
    };
    QFile plik(QStringLiteral(":/pkgMfg/quality_report.xml"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 36 AND DOMYSLNY = 1"))
                  .toString()
                  .trimmed(),
              QString::fromUtf8(plik.readAll()).trimmed());
    TAppMapa parametry, zmienne;
    TfrKjkPrn forma(-1, IDX("MI_PRTKJK"), QStringLiteral("Wydruk"), nullptr, &parametry, &zmienne);
    EXPECT_EQ(forma.Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("36"));

    wykonaj(QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'Deska sosnowa' WHERE ID = %1").arg(m_produkt));
    const QString kodProduktu =
        wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(m_produkt)).toString();
    const QString czeka = drukuj(m_partia);
    for (const QString &fragment :
         {QStringLiteral("KONTROLA JAKOŚCI"), kodProduktu, QStringLiteral("Deska sosnowa"), QStringLiteral("Oczekuje"),
          QStringLiteral("Podpis osoby upoważnionej"), QStringLiteral("Towar skontrolował")})
        EXPECT_TRUE(czeka.contains(fragment)) << fragment.toStdString() << "\n" << czeka.toStdString();
    const QString kodWady =
        wartosc(QStringLiteral("SELECT KOD FROM WYNIKI_KONTROLI WHERE ID = %1").arg(m_wada)).toString();
    EXPECT_FALSE(czeka.contains(kodWady));
    EXPECT_FALSE(czeka.contains(QStringLiteral("Pozytywny")));

    formularz = [](const QString &) { return 1; };
    ASSERT_EQ(rozpocznij(), 1);
    const int k = kontrola();
    TAppMapa w{{QStringLiteral("FK_KJK"), QString::number(k)},
               {QStringLiteral("FK_WKN"), QString::number(m_wada)},
               {QStringLiteral("ILOSC"), QStringLiteral("3")},
               {QStringLiteral("UWAGI"), QStringLiteral("pęknięcia")}};
    QString pole;
    ASSERT_GT(w2k().Zapisz(false, QStringLiteral("0"), pole, &w, true, true), 0);
    const int spr = status(QStringLiteral("WYDZ-RAP-%1").arg(k), 0);
    ASSERT_EQ(liczba(QStringLiteral("EXECUTE BLOCK RETURNS (W INTEGER) AS DECLARE P INTEGER; BEGIN EXECUTE "
                                    "PROCEDURE P_PRT_ROZDZIEL(%1, 3, %2, %3) RETURNING_VALUES :W, :P; SUSPEND; END")
                         .arg(m_partia)
                         .arg(spr)
                         .arg(k)),
              1);
    ASSERT_EQ(kjk().Operacja(sloty::kjk::kZakonczKontrole, nullptr, nullptr, m_partia, nullptr), 1);
    const QString gotowy = drukuj(m_partia);
    for (const QString &fragment : {QStringLiteral("KONTROLA JAKOŚCI"), QStringLiteral("Zakończono"),
                                    QStringLiteral("Pozytywny"), kodWady, QStringLiteral("pęknięcia"),
                                    QStringLiteral("WYDZ-RAP-%1").arg(k), QStringLiteral("Podpis osoby upoważnionej")})
        EXPECT_TRUE(gotowy.contains(fragment)) << fragment.toStdString() << "\n" << gotowy.toStdString();
    EXPECT_FALSE(gotowy.contains(QStringLiteral("Oczekuje")));
}

// A walk from the navigation's "Kontrola jakości partii" (the batch list in its window, the control
// logic, the batch view) through the list's own buttons: "Rozpocznij" opens the control form, whose
// remarks and negative result are saved; "Zakończ" asks and finishes; "Drukuj" shows the current
// batch's report; each saved row read back through the test's own connection; the finished batch
// stays blocked and leaves the list while the box is ticked.
TEST_F(LogikaKontroli, SpacerOdMenuPrzezListePartii)
{
    AppIF->Edits.InsOvr(kKjk, OtworzEdycje<TfrKjkEdc>);
    komunikaty.expect(QStringLiteral("Czy na pewno zakończyć kontrolę jakości wybranej partii?"),
                      vyn::rtl::MessageAnswer::Yes);
    ModalDriver kierowca;
    QStringList okna;
    TfmPrtKjkLst *lista = nullptr;
    QString poZapisie, poZakonczeniu;
    int wierszPoZakonczeniu = -1, drukowana = 0;
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            lista = qobject_cast<TfmPrtKjkLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            lista->Refresh(m_partia);
            EXPECT_EQ(lista->BiezaceId(), m_partia);
        })
        .press(QStringLiteral("btKontrola"))
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *forma = qobject_cast<TfrKjkEdc *>(w);
            ASSERT_NE(forma, nullptr);
            forma->meUwagi->setValue(QStringLiteral("Wilgotność za wysoka"));
            forma->rgWynik->setValue(0);
            zrzut(w, "mfg_spacer_kontrola.png");
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            poZapisie = wartosc(QStringLiteral("SELECT COUNT(*) || '|' || MAX(UWAGI) || '|' || MAX(WYNIK) || '|' || "
                                               "MAX(KJK_STATUS) || '|' || MAX(NOWY) FROM KONTROLA_JAKOSCI WHERE "
                                               "FK_PRT = %1")
                                    .arg(m_partia))
                            .toString();
            zrzut(w, "mfg_spacer_lista_partii.png");
        })
        .press(QStringLiteral("btZakoncz"))
        .then([&](QWidget *) {
            poZakonczeniu =
                wartosc(QStringLiteral("SELECT K.KJK_STATUS || '|' || P.PRT_BLOKADA FROM KONTROLA_JAKOSCI K "
                                       "JOIN PARTIE P ON P.ID = K.FK_PRT WHERE K.FK_PRT = %1")
                            .arg(m_partia))
                    .toString();
            lista->ckSkontrolowano->setChecked(false);
            lista->Refresh(m_partia);
        })
        .press(QStringLiteral("sbDrukuj"))
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *raport = qobject_cast<TfrKjkPrn *>(w);
            ASSERT_NE(raport, nullptr);
            drukowana = raport->IdRekordu;
            zrzut(w, "mfg_spacer_raport.png");
        })
        .closeBox()
        .then([&](QWidget *) {
            lista->ckSkontrolowano->setChecked(true);
            lista->Refresh(m_partia);
            wierszPoZakonczeniu = lista->BiezaceId();
        })
        .closeBox();
    TAppMapa parametry;
    AppIF->fmLista(IDX("MI_PRTKJK"), false, kKjk, IDX("MI_PRTKJK"), &parametry, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna,
              (QStringList{QStringLiteral("TxfrLista"), QStringLiteral("TfrKjkEdc"), QStringLiteral("TfrKjkPrn")}));
    EXPECT_EQ(drukowana, m_partia) << "the report of the current batch";
    EXPECT_EQ(poZapisie, QStringLiteral("1|Wilgotność za wysoka|0|0|0"));
    EXPECT_EQ(poZakonczeniu, QStringLiteral("1|1")) << "a negative result keeps the batch blocked";
    EXPECT_NE(wierszPoZakonczeniu, m_partia) << "the finished control left the list";
}

}   // namespace
