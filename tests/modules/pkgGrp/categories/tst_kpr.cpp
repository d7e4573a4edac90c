// SPDX-License-Identifier: GPL-3.0-or-later
// The production categories of raw materials: a category added or edited with its price groups in
// one transaction of its own, its form (titles, the fixed base unit and price-group choice, the
// price groups' tab), the refusals (a duplicate symbol, a category a recipe names), the category
// list with its inactive rows and its products' tab.

#include "db/SequenceBehindRows.h"
#include "AppIFZastepca.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "GrpTestSupport.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uLogKpr.h"
#include "ufmKprLst.h"
#include "ufrKprEdc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynRejestracjaModulu.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaZalezna.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace grp_test;
using vyn::rtl::MessageAnswer;
using vyn::views::Zaznaczony;
namespace w = vyn::widgets;

namespace {

// A committed category; its key.
QString kategoria(const QString &symbol, int nieaktywny = 0)
{
    // With the default 0 the row shows for every user; with 1 the list shows it only while the
    // user's VYN is "1", which ListaKategoriiINieaktywneDlaSerwisu checks.
    return wiersz("G_KPR_ID", QStringLiteral("KATEGORIE_PRODUKTOW"), QStringLiteral("SYMBOL, NIEAKTYWNY"),
                  QStringLiteral("'%1', %2").arg(symbol).arg(nieaktywny));
}

// The records a category's transaction covers: on which back-end each stands.
std::vector<TvynDbTech *> zaplecza()
{
    // Five back-ends in all: table and view of MI_KPR, table and view of MI_GCNAS, and the table
    // alone of MI_GCNKW.
    std::vector<TvynDbTech *> z;
    for (const char *n : {"MI_KPR", "MI_GCNAS"}) {
        z.push_back(AppIF->Tables.Val(AppIF->IConst(QLatin1String(n)))->getDbT());
        z.push_back(AppIF->Views.Val(AppIF->IConst(QLatin1String(n)))->getDbT());
    }
    z.push_back(AppIF->Tables.Val(IDX("MI_GCNKW"))->getDbT());
    return z;
}

bool naGlownym()
{
    const auto z = zaplecza();
    // True when each of the five records stands on the program's main back-end. False therefore
    // says that at least one has been moved, not that all have.
    return std::all_of(z.begin(), z.end(), [](TvynDbTech *t) { return t == AppDM->DbT; });
}

// A row inserted through the identifier's table record (on the back-end it stands on); its key.
QString wstaw(const char *identyfikator, const char *generator, TvynRecord wartosci)
{
    // The key is drawn before the insert and written as ID, so the caller knows it even while the
    // row is uncommitted and the test's own connection cannot see it.
    const QString id = nastepnyZGeneratora(generator);
    wartosci[QStringLiteral("ID")] = id;
    QString pole;
    // Insert goes through whatever back-end the table record stands on at that moment. Called from
    // a step of formularz, that is the category's transaction, so cancelling the form takes the
    // row away again. A result above 0 is success; otherwise the name of the refused field is
    // printed.
    EXPECT_GT(AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator)))->Insert(&wartosci, pole, false, false), 0)
        << pole.toStdString();
    return id;
}

// The category's form as the logic's add (id 0) or edit opens it, played by `krok`, closed by the
// button; the logic's result.
int formularz(int id, const std::function<void(TfrKprEdc &)> &krok, const char *przycisk)
{
    // The steps are queued before the form is opened, because Dodaj and Edytuj return only after
    // it has closed: first the check and `krok`, then the button.
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrKprEdc *>(okno);
        // A failed ASSERT leaves just this lambda. The press queued after it is a step of its own,
        // and the checks at the end of formularz run as well.
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(naGlownym());   // the records work in the category's transaction
        krok(*f);
    });
    kierowca.press(QLatin1String(przycisk));
    TAppMapa params, wartosci;
    LogKpr &log = logika<LogKpr>(kKpr);
    const int wynik = id > 0 ? log.Edytuj(id, &params, &wartosci, nullptr) : log.Dodaj(&params, &wartosci, nullptr);
    // Nothing may be left in the queue: a pending step would mean that the form never opened or
    // closed too early, and that the checks in `krok` did not run.
    EXPECT_EQ(kierowca.pending(), 0);
    // Both buttons must bring the records back to the main back-end, or whatever runs next would
    // still work on that of the finished transaction.
    EXPECT_TRUE(naGlownym());
    return wynik;
}

QString tytul(const TfrKprEdc &f)
{
    return f.stxTytul->text();
}

TEST_F(Grp, KategoriaZGrupamiCenowymiWJednejTransakcji)
{
    const ZaleznaZastepcza zastepca(IDX("MI_GCNAS"));
    // A second unit: with one only the base unit's list offers no choice and stays disabled.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO JM (ID, KOD, SYMBOL) VALUES (901, 'KG-KPR', 'kg') MATCHING (ID)"));
    struct Przypadek
    {
        const char *nazwa;
        const char *przycisk;
    };
    // Each pass has its own symbol, KPR-TR-anulowana and KPR-TR-potwierdzona, so the second save
    // cannot clash with the first and the counts below concern one pass.
    for (const Przypadek p : {Przypadek{"anulowana", "btAnuluj"}, Przypadek{"potwierdzona", "btZatwierdz"}}) {
        SCOPED_TRACE(p.nazwa);
        const QString symbol = QStringLiteral("KPR-TR-") + QLatin1String(p.nazwa);
        QString kpr, gcnas;
        // -1 can never be a row count, so the comparison with the number of currencies fails if
        // the step did not get as far as reading the list.
        int widoczne = -1;
        const int wynik = formularz(
            0,
            [&](TfrKprEdc &f) {
                // The key exists before any save because Dodaj has already stored the empty row.
                // It is kept for the price group's FK_KPR and for the database checks made after
                // the form has closed.
                kpr = f.PkValue;
                // Dodaj opens the stored empty row in edit mode: the edit title, nothing fixed yet.
                EXPECT_EQ(tytul(f), QStringLiteral(" · EDYCJA GRUPY PRODUKCYJNEJ SUROWCÓW · "));
                EXPECT_TRUE(f.cbFk_Jm->isEnabled());
                EXPECT_TRUE(f.ckGrupy_Cenowe->isEnabled());
                EXPECT_EQ(qobject_cast<QComboBox *>(f.cbFk_Jm->inputWidget())->currentText(), QStringLiteral("szt."));
                EXPECT_FALSE(f.ZakladkaGrupCenowychWidoczna());
                f.edSymbol->changeValue(symbol);
                f.ckGrupy_Cenowe->changeValue(1);
                EXPECT_TRUE(f.ZakladkaGrupCenowychWidoczna());   // at once
                TxfmListaZalezna *grupy = f.ListaGrupCenowych();
                ASSERT_NE(grupy, nullptr);
                // The list is tied to the new category by the field and key in its Params, and "1"
                // under _@TRANSACTION goes with the form's work in a transaction of its own.
                EXPECT_EQ(AppLog::vynValue(grupy->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_KPR"));
                EXPECT_EQ(AppLog::vynValue(grupy->Params, QStringLiteral("_@FK_VALUE")), kpr);
                EXPECT_EQ(AppLog::vynValue(grupy->Params, QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
                // A price group as the tab's own form writes it; the database gives it an amount in
                // every currency.
                gcnas =
                    wstaw("MI_GCNAS", "G_GCNAS_ID", {{QStringLiteral("FK_KPR"), kpr}, {QStringLiteral("KOD"), symbol}});
                // The row was inserted past the list, which shows it only once it is read again.
                grupy->Refresh(0);
                widoczne = grupy->tvMain->rowCount();   // the uncommitted row, read in the transaction
                if (QLatin1String(p.przycisk) == QLatin1String("btZatwierdz")) {
                    f.lcgTabbed->setItemIndex(1);
                    zrzutOkna(&f, "grp_kategoria_grupy_cenowe");
                }
            },
            p.przycisk);
        // One price group gives one amount per currency. With three currencies the tab shows 3
        // rows, and GRUPY_CENOWE_KWOTY keeps 3 after confirming and 0 after cancelling.
        const int waluty = liczba(QStringLiteral("SELECT COUNT(*) FROM WALUTY"));
        EXPECT_EQ(widoczne, waluty);   // a row per amount
        const bool zostaje = QLatin1String(p.przycisk) == QLatin1String("btZatwierdz");
        EXPECT_EQ(wynik > 0, zostaje);
        // These counts come through the test's own connection, so they see committed rows only.
        // NOWY = 0 tells that the empty row has become an ordinary one, and FK_JM must be the base
        // unit although the step never set it.
        EXPECT_EQ(ile(QStringLiteral("KATEGORIE_PRODUKTOW"),
                      QStringLiteral("ID = %1 AND SYMBOL = '%2' AND NOWY = 0 AND GRUPY_CENOWE = 1 AND FK_JM = "
                                     "(SELECT JM_PODSTAWOWA FROM STALE_SYSTEMOWE)")
                          .arg(kpr, symbol)),
                  zostaje ? 1 : 0);
        // Asked by key alone: after a cancel the query above would also give 0 if the empty row
        // had stayed behind without its symbol, and this one would find it.
        EXPECT_EQ(ile(QStringLiteral("KATEGORIE_PRODUKTOW"), QStringLiteral("ID = ") + kpr), zostaje ? 1 : 0);
        // The price group and its amounts share the category's fate, which shows that they were
        // written in the same transaction.
        EXPECT_EQ(ile(QStringLiteral("GRUPY_CENOWE_ASORTYMENTU"), QStringLiteral("FK_KPR = ") + kpr), zostaje ? 1 : 0);
        EXPECT_EQ(ile(QStringLiteral("GRUPY_CENOWE_KWOTY"), QStringLiteral("FK_GCNAS = ") + gcnas),
                  zostaje ? waluty : 0);
        if (!zostaje)
            continue;
        // Reopened: the base unit and the price-group choice are fixed by the first save.
        formularz(
            kpr.toInt(),
            [](TfrKprEdc &f) {
                // Same title as when adding, since Dodaj also opens a row that is already stored.
                EXPECT_EQ(tytul(f), QStringLiteral(" · EDYCJA GRUPY PRODUKCYJNEJ SUROWCÓW · "));
                // Both controls were enabled in the first form; the symbol stays editable, so the
                // lock is on these two and not on the whole form.
                EXPECT_FALSE(f.cbFk_Jm->isEnabled());
                EXPECT_FALSE(f.ckGrupy_Cenowe->isEnabled());
                EXPECT_TRUE(f.edSymbol->isEnabled());
                EXPECT_TRUE(f.ZakladkaGrupCenowychWidoczna());
            },
            "btAnuluj");
    }
}

TEST_F(Grp, KategoriaNieudanyPustyZapisIPowtorzonySymbol)
{
    // Stands in for the category's form and notes each opening in otwarcia, so the test can tell
    // that Dodaj gave up before it got to a form.
    vyn::test::FormularzZastepczy forma("MI_KPR");
    // The count is compared with itself later, so the test does not depend on how many categories
    // the database already holds.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM KATEGORIE_PRODUKTOW"));
    int wynik = 0;
    {
        // The table refuses the empty row: its sequence is behind its rows.
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_KPR_ID"), QStringLiteral("KATEGORIE_PRODUKTOW"));
        TAppMapa params, wartosci;
        // The empty row's key is the value that clashes, so the message names the field
        // „Identyfikator” and not the symbol.
        komunikaty.expect(QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje."));
        wynik = logika<LogKpr>(kKpr).Dodaj(&params, &wartosci, nullptr);
    }
    // A refused empty row gives a result below zero, no form, no additional row, and the records
    // back on the main back-end.
    EXPECT_LT(wynik, 0);
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KATEGORIE_PRODUKTOW")), przed);
    EXPECT_TRUE(naGlownym());

    // A symbol another category holds: refused by the table layer.
    kategoria(QStringLiteral("KPR-DUP"));
    TAppMapa dup{{QStringLiteral("SYMBOL"), QStringLiteral("KPR-DUP")}};
    QString pole;
    // Key "0" with false as the first argument saves a new row. -103 is the result for a value
    // that must be unique and is taken, as for the codes in tst_rodziny.cpp.
    EXPECT_EQ(AppIF->Logs.Val(kKpr)->Zapisz(false, QStringLiteral("0"), pole, &dup, true, true), -103);
}

TEST_F(Grp, PowtorzonySymbolZostawiaFormularz)
{
    kategoria(QStringLiteral("KPR-DUP-F"));
    // The edited category has a symbol of its own, so the last check can tell a refused save from
    // one that went through.
    const QString kpr = kategoria(QStringLiteral("KPR-DUP-INNA"));
    MessageRecorder r{MessageRecorder::Expecting};
    bool otwarty = false;
    formularz(
        kpr.toInt(),
        [&](TfrKprEdc &f) {
            f.edSymbol->changeValue(QStringLiteral("KPR-DUP-F"));
            // The save button is clicked inside the step because the form is expected to survive
            // it; the driver's own press is then btAnuluj, which closes it.
            qobject_cast<QAbstractButton *>(ModalDriver::find(&f, QStringLiteral("btZatwierdz")))->click();
            // Read right after the click. The flag starts as false, so the test also fails if the
            // step never comes this far.
            otwarty = f.isVisible();
        },
        "btAnuluj");
    EXPECT_TRUE(otwarty);
    EXPECT_GE(r.count(), 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT SYMBOL FROM KATEGORIE_PRODUKTOW WHERE ID = ") + kpr),
              QStringLiteral("KPR-DUP-INNA"));
}

TEST_F(Grp, UsuniecieKategoriiZReceptury)
{
    // The ingredient needs a recipe, the recipe a technology and the technology a group, so the
    // rows are made in that order, each with the key of the one before.
    const QString gpr = grupa(QStringLiteral("GPR-KPR-RCP"));
    const QString tpr = wiersz("G_TPR_ID", QStringLiteral("TECHNOLOGIA_PRODUKCJI"), QStringLiteral("FK_GPR, KOD"),
                               QStringLiteral("%1, 'TPR-KPR'").arg(gpr));
    const QString rcp = wiersz("G_RCP_ID", QStringLiteral("RECEPTURY"), QStringLiteral("KOD, FK_TPR, NOWY"),
                               QStringLiteral("'RCP-KPR', %1, 0").arg(tpr));
    struct Przypadek
    {
        const char *nazwa;
        int kategoriaPrd;
        bool usunieta;
    };
    // Both ingredients name the category in FK_KPR_SKLADNIK and differ in KATEGORIA_PRD alone:
    // with 1 the deletion is refused, with 0 it goes through.
    for (const Przypadek p : {Przypadek{"named as a category", 1, false}, Przypadek{"named otherwise", 0, true}}) {
        SCOPED_TRACE(p.nazwa);
        const QString kpr = kategoria(QStringLiteral("KPR-USUN-%1").arg(p.kategoriaPrd));
        wiersz("G_SRC_ID", QStringLiteral("SKLADNIKI_RECEPTURY"),
               QStringLiteral("FK_RCP, ILOSC, KATEGORIA_PRD, FK_KPR_SKLADNIK"),
               QStringLiteral("%1, 1, %2, %3").arg(rcp).arg(p.kategoriaPrd).arg(kpr));
        MessageRecorder r{MessageRecorder::Expecting};
        // The answer serves the second case, where the user is asked before the deletion. In the
        // first the refusal is the single message.
        r.answer(MessageAnswer::Yes);
        TAppMapa params;
        const int wynik = AppIF->Logs.Val(kKpr)->UsunRekord(kpr, &params);
        EXPECT_EQ(wynik > 0, p.usunieta) << r.texts().join(u'\n').toStdString();
        EXPECT_EQ(ile(QStringLiteral("KATEGORIE_PRODUKTOW"), QStringLiteral("ID = ") + kpr), p.usunieta ? 0 : 1);
        ASSERT_FALSE(r.texts().isEmpty());
        const QString odmowa =
            QStringLiteral("Nie można usunąć tego asortymentu, ponieważ jest on składnikiem receptur.");
        EXPECT_EQ(r.texts().contains(odmowa), !p.usunieta) << r.texts().join(u'\n').toStdString();
        EXPECT_EQ(r.count(), 1);   // the refusal, or else the question
    }
}

// The caller owns the list although rodzic is its parent. Declare rodzic first, as the tests do:
// the list is then destroyed before it, and the parent has no child left to delete a second time.
// A list of another class comes back as null.
std::unique_ptr<TfmKprLst> listaKategorii(QWidget &rodzic, TAppMapa params = {})
{
    rodzic.resize(900, 600);
    return std::unique_ptr<TfmKprLst>(qobject_cast<TfmKprLst *>(AppIF->fmLista(kKpr, kKpr, kKpr, &params, &rodzic)));
}

QStringList kolumna(const TxfmListaBazowa &l, const char *pole)
{
    // Takes the values in the order of the grid's rows, so the result serves for checking both
    // content and sorting. The list has to be refreshed beforehand.
    QStringList k;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        k << l.tvMain->value(r, QLatin1String(pole)).toString();
    return k;
}

TEST_F(Grp, ListaKategoriiINieaktywneDlaSerwisu)
{
    const LogikaZastepcza produkty(IDX("MI_PRD"));   // of the products' tab
    kategoria(QStringLiteral("KPR-L-AKTYWNA"));
    kategoria(QStringLiteral("KPR-L-NIEAKTYWNA"), 1);
    for (const char *vyn : {"0", "1"}) {
        SCOPED_TRACE(vyn);
        // Set before the list is created. With "0" the inactive category is missing, with "1" it
        // is there, and the active one shows in both passes.
        AppData->Uzytkownik()[QStringLiteral("VYN")] = QLatin1String(vyn);
        QWidget rodzic;
        auto l = listaKategorii(rodzic);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTitle(), QStringLiteral(" · GRUPY PRODUKCYJNE SUROWCÓW · "));
        l->Refresh(0);
        const QStringList k = kolumna(*l, "SYMBOL");
        EXPECT_TRUE(k.contains(QStringLiteral("KPR-L-AKTYWNA")));
        EXPECT_EQ(k.contains(QStringLiteral("KPR-L-NIEAKTYWNA")), QLatin1String(vyn) == QLatin1String("1"));
        QStringList posortowane = k;
        // QString's own comparison goes by character codes. The list holds all visible categories,
        // not just the two added here, so each symbol in the test database has to sort the same
        // way in both orders.
        std::sort(posortowane.begin(), posortowane.end());
        EXPECT_EQ(k, posortowane);
        // The parent is never shown here, so isVisible would be false for any button; isVisibleTo
        // asks whether it would appear along with the list.
        EXPECT_FALSE(l->sbKlonuj->isVisibleTo(l.get()));
    }
    // The user's data are shared by the whole test program, so the entry is removed for the tests
    // that follow.
    AppData->Uzytkownik().erase(QStringLiteral("VYN"));
}

// A committed product of the category at the feature level (0: a base product); its key.
QString produkt(const QString &kod, const QString &kpr, int poziom = 0, int systemowy = 0)
{
    // The code is used twice: with the code SUR-BAZOWY and category 12 the values are
    // 'SUR-BAZOWY', 'Surowiec SUR-BAZOWY', 12, 0, 0.
    return wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, FK_KPR, POZIOM_CECHY, SYSTEMOWY"),
                  QStringLiteral("'%1', 'Surowiec %1', %2, %3, %4").arg(kod, kpr).arg(poziom).arg(systemowy));
}

TEST_F(Grp, SurowceKategorii)
{
    const QString kpr = kategoria(QStringLiteral("KPR-S-A"));
    const QString inna = kategoria(QStringLiteral("KPR-S-B"));
    // Of the four products the tab shows this one alone. Each of the others breaks one condition:
    // feature level 1, a system product, another category.
    produkt(QStringLiteral("SUR-BAZOWY"), kpr);
    produkt(QStringLiteral("SUR-WARIANT"), kpr, 1);
    produkt(QStringLiteral("SUR-SYSTEMOWY"), kpr, 0, 1);
    produkt(QStringLiteral("SUR-INNEJ"), inna);
    LogikaProduktow log;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_PRD"), &log);
    for (const char *jednymOknem : {"0", "1"}) {
        SCOPED_TRACE(jednymOknem);
        QWidget rodzic;
        auto l = listaKategorii(rodzic, {{QStringLiteral("OPERACJE_JEDNYM_OKNEM"), QLatin1String(jednymOknem)}});
        ASSERT_NE(l, nullptr);
        rodzic.show();
        l->Refresh(kpr.toInt());
        // The tab lists the products of the current category, so the checks below make sense only
        // if the refresh has landed on this one.
        ASSERT_EQ(l->BiezaceId(), kpr.toInt());
        // ListaAktywnejZakladki answers for the tab in front, so the tab is switched first.
        l->pcDetails->setCurrentWidget(l->tsSurowce);
        EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsSurowce)), QStringLiteral("Surowce"));
        auto *surowce = qobject_cast<TfmPrdKprLst *>(l->ListaAktywnejZakladki());
        ASSERT_NE(surowce, nullptr);
        surowce->Refresh(0);
        EXPECT_EQ(kolumna(*surowce, "KOD"), QStringList{"SUR-BAZOWY"});
        EXPECT_EQ(AppLog::vynValue(surowce->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_KPR"));
        EXPECT_EQ(AppLog::vynValue(surowce->Params, QStringLiteral("_@UR_INSERT")), QStringLiteral("UPR_MGZ_ASR_EDC"));
        EXPECT_EQ(AppLog::vynValue(surowce->Params, QStringLiteral("_@UR_DELETE")), QStringLiteral("UPR_MGZ_ASR_USW"));
        EXPECT_EQ(surowce->sbEdytuj->isVisibleTo(surowce), QLatin1String(jednymOknem) == QLatin1String("0"));
        // A product added there belongs to the category, the flag handed on.
        surowce->AddRecord();
        // Calling back() on an empty vector is undefined, hence the ASSERT. The recorder lives
        // through both passes, and the last entry is that of the current one; its Dodaj returns 0
        // and stores nothing, so the second pass finds the same products.
        ASSERT_FALSE(log.dodane.empty());
        EXPECT_EQ(log.dodane.back().second.at(QStringLiteral("FK_KPR")), kpr);
        EXPECT_EQ(log.dodane.back().first.at(QStringLiteral("OPERACJE_JEDNYM_OKNEM")), QLatin1String(jednymOknem));
        if (QLatin1String(jednymOknem) == QLatin1String("0"))
            zrzutOkna(&rodzic, "grp_kategorie_surowce");
    }
}

}   // namespace
