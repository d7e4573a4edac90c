// SPDX-License-Identifier: GPL-3.0-or-later
// Feature groups and their values: the unique name of a group and the code of a value unique within
// its group, with the focus on the refused field; a clone edited in its own transaction, cancelled,
// confirmed and refused; a value added from the group list's tab "Cechy" with the group shown.

#include "EditorTypes.h"
#include "Editors.h"
#include "FtrTestSupport.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppDM.h"
#include "uLogCgr.h"
#include "uLogCwr.h"
#include "ufmCgrLst.h"
#include "ufrCgrEdc.h"
#include "ufrCwrEdc.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uxfmListaZalezna.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QTabWidget>

using namespace ftr_test;

namespace {

// Checks feature groups and their values by calling their logic objects, directly or through their
// forms, and then reading the tables back over the test's own connection. Where a form opens, its
// answers are queued on a ModalDriver before the call, because that call returns only once the
// form is closed. Messages collect in the fixture's recorder. The tests delete none of their rows,
// so each uses group names of its own and compares row totals with a count taken beforehand.
const int kCgr = IDX("MI_CGR");
const int kCwr = IDX("MI_CWR");

// The name is placed between quotes as it is, so it must not contain an apostrophe.
int grupyONazwie(const QString &nazwa)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM CECHY_GRUPY WHERE NAZWA = '%1'").arg(nazwa));
}

// Runs a table of saves through Zapisz. The cases share one database and run in order: the last
// one puts CZERWONY into group B, and the closing count depends on it.
TEST_F(Ftr, NazwaGrupyUnikalnaKodCechyWGrupie)
{
    const QString a = grupa(QStringLiteral("CGR-UNI-A")), b = grupa(QStringLiteral("CGR-UNI-B"));
    wartosc(a, QStringLiteral("CZERWONY"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    const struct
    {
        int n;
        const char *pk;   // "A", "B" or "0" for a new row
        // Under FK_CGR, "A" and "B" stand for the two groups, whose keys are known only at run
        // time; the loop puts the keys in.
        TAppMapa wartosci;
        // A negative value is compared exactly. With 0 the test only asks for a positive result,
        // as a new row's key cannot be foreseen.
        int wynik;   // 0: the row's key
        // The field Zapisz must report back through its output argument; compared only for refused
        // saves.
        const char *pole;
    } przypadki[] = {
        {kCgr, "0", {{"NAZWA", "CGR-UNI-A"}}, LogCgr::iNAZWA_ISTNIEJE, "NAZWA"},
        {kCgr, "B", {{"NAZWA", "CGR-UNI-A"}}, LogCgr::iNAZWA_ISTNIEJE, "NAZWA"},
        {kCgr, "A", {{"NAZWA", "CGR-UNI-A"}}, 0, ""},   // its own name
        {kCwr, "0", {{"FK_CGR", "A"}, {"WARTOSC", "CZERWONY"}}, LogCwr::iKOD_ISTNIEJE, "WARTOSC"},
        {kCwr, "0", {{"FK_CGR", "B"}, {"WARTOSC", "CZERWONY"}}, 0, ""},   // another group
    };
    for (const auto &p : przypadki) {
        // A copy, because the table is const while the group's key is written into the map and
        // Zapisz takes a pointer to a modifiable one.
        TAppMapa wartosci = p.wartosci;
        if (auto g = wartosci.find(QStringLiteral("FK_CGR")); g != wartosci.end())
            g->second = g->second == u"A" ? a : b;
        // "B" with the name CGR-UNI-A becomes the key of group B, so that case renames an existing
        // row. "0" stays as it is and makes the first argument of Zapisz false.
        const QString pk = QLatin1String(p.pk) == u"A" ? a : QLatin1String(p.pk) == u"B" ? b : QStringLiteral("0");
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(p.n).arg(pk, wartosci.begin()->second).toStdString());
        QString pole;
        // The recorder keeps the messages of earlier cases, so each case is judged by the growth
        // of the count: one more for a refusal, none for an accepted save.
        const int przed = komunikaty.count();
        const int wynik = AppIF->Logs.Val(p.n)->Zapisz(pk != u"0", pk, pole, &wartosci, true, true);
        if (p.wynik < 0) {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(pole, QLatin1String(p.pole));
            // Stops the test here if there is no new message, since the next line reads the last
            // one.
            ASSERT_EQ(komunikaty.count(), przed + 1);
            EXPECT_EQ(komunikaty.texts().last(), AppIF->Logs.Val(p.n)->ListaBledow(p.wynik, QString()));
        } else {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(komunikaty.count(), przed);
        }
    }
    // Both logics use -301, each with its own text, so a code has a meaning only together with its
    // logic.
    EXPECT_EQ(logika<LogCgr>(kCgr).ListaBledow(-301, QString()),
              QStringLiteral("Grupa cech o takiej nazwie już istnieje!"));
    EXPECT_EQ(logika<LogCwr>(kCwr).ListaBledow(-301, QString()),
              QStringLiteral("Pole kod cechy musi mieć wartość unikatową"));
    EXPECT_TRUE(logika<LogCgr>(kCgr).ListaBledow(-302, QString()).isEmpty());
    // One row comes from the setup in group A and one from the accepted save in group B; a refused
    // save written after all would make it 3.
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM CECHY_WARTOSCI WHERE WARTOSC = 'CZERWONY' AND FK_CGR IN (%1, %2)")
                   .arg(a, b)),
        2);
}

// The refused confirmation must leave the form open: the next queued step reads the focus from
// that same form, and the last one cancels it, which is why Dodaj returns 0.
TEST_F(Ftr, FormaGrupyOdmowaZFocusemNaNazwie)
{
    grupa(QStringLiteral("CGR-FOKUS"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    ModalDriver kierowca;
    QString tytul, fokus;
    int dlugosc = 0;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrCgrEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text().trimmed();
            dlugosc = f->edNazwa->maxLength();
            zrzutOkna(f, "ftr_forma_grupy");
        })
        .type(QStringLiteral("edNazwa"), QStringLiteral("CGR-FOKUS"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            // The focus may sit on an unnamed inner widget of an editor, so the search climbs to
            // the nearest named parent and stops at the form. Without any focus the name stays
            // empty and the check below fails.
            QWidget *w = QApplication::focusWidget();
            while (w && w != okno && w->objectName().isEmpty())
                w = w->parentWidget();
            fokus = w ? w->objectName() : QString();
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_EQ(logika<LogCgr>(kCgr).Dodaj(&params, &wartosci, nullptr), 0);
    // Steps left over would mean that the checks inside them never ran.
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· NOWA GRUPA CECH ·"));
    EXPECT_EQ(dlugosc, 50);
    EXPECT_EQ(fokus, QStringLiteral("edNazwa"));
    // Only the row inserted at the start; a written refusal would give 2.
    EXPECT_EQ(grupyONazwie(QStringLiteral("CGR-FOKUS")), 1);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Grupa cech o takiej nazwie już istnieje!")));
}

// The clone of the group, its form answered by `nazwa` (null: cancelled); the result.
int klonuj(const QString &cgr, const char *nazwa)
{
    ModalDriver kierowca;
    // The name is emptied before typing, so the saved one is exactly `nazwa`, whatever the form
    // opened with.
    if (nazwa)
        kierowca.then([](QWidget *okno) { qobject_cast<TfrCgrEdc *>(okno)->edNazwa->setValue(QString()); })
            .type(QStringLiteral("edNazwa"), QString::fromUtf8(nazwa))
            .press(QStringLiteral("btZatwierdz"));
    else
        kierowca.press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    const int wynik = logika<LogCgr>(kCgr).Klonuj(cgr.toInt(), &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

// The three outcomes build on one another: the count stays at `przed` after the cancel, is one
// higher after the confirmation and must stay there after the refusal.
TEST_F(Ftr, KlonGrupyAnulowanyZatwierdzonyIOdmowiony)
{
    const QString cgr = grupa(QStringLiteral("CGR-KLON"));
    wartosc(cgr, QStringLiteral("S"));
    wartosc(cgr, QStringLiteral("M"));
    const QString grupy = QStringLiteral("SELECT COUNT(*) FROM CECHY_GRUPY");
    const int przed = liczba(grupy);
    // Cancelled: no copy left.
    EXPECT_EQ(klonuj(cgr, nullptr), 0);
    EXPECT_EQ(liczba(grupy), przed);
    // Confirmed: the copy under the name given, with the values of the group.
    const int kopia = klonuj(cgr, "CGR-KLON-KOPIA");
    EXPECT_GT(kopia, 0);
    EXPECT_EQ(liczba(grupy), przed + 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT ID FROM CECHY_GRUPY WHERE NAZWA = 'CGR-KLON-KOPIA'")), kopia);
    // The inner query sorts before LIST joins, so S and M, inserted in that order, read as M,S.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(WARTOSC, ',') FROM (SELECT WARTOSC FROM CECHY_WARTOSCI WHERE FK_CGR = "
                                   "%1 ORDER BY WARTOSC)")
                        .arg(kopia)),
              QStringLiteral("M,S"));
    // Refused by the procedure (no such group): its result, no open transaction, the next save on
    // the main back-end.
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    // If a form did open, the failure is recorded and the form cancelled, so the test does not
    // hang in it.
    ModalDriver bezFormy;
    bezFormy.then([](QWidget *) { ADD_FAILURE() << "a form opened"; }).press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_LT(logika<LogCgr>(kCgr).Klonuj(999999, &params, &wartosci, nullptr), 0);
    // Drops the steps that were not used, as no form was expected.
    bezFormy.clear();
    EXPECT_EQ(liczba(grupy), przed + 1);
    // The table must be back on the main transaction; otherwise the row inserted next would not be
    // visible to the second connection.
    EXPECT_EQ(logika<LogCgr>(kCgr).Tabela()->getDbT(), AppDM->DbT);
    const int nowa = logika<LogCgr>(kCgr).WstawNowyRekord();
    EXPECT_GT(nowa, 0);
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM CECHY_GRUPY WHERE ID = %1 AND COALESCE(NAZWA, '') = ''").arg(nowa)),
        1);   // committed: seen through the test's own connection
}

// The list frame is made without a window, so the test itself makes the calls that prepare it. The
// group must be the current row and its tab the active one before a value is added.
TEST_F(Ftr, CechaDodanaZZakladkiPokazujeGrupe)
{
    const QString cgr = grupa(QStringLiteral("CGR-ZAKLADKA"));
    ModalDriver kierowca;
    QString pokazana;
    bool wylaczona = false;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrCwrEdc *>(okno);
            ASSERT_NE(f, nullptr);
            pokazana = f->edFk_Cgr->text();
            wylaczona = !f->edFk_Cgr->isEnabled();
            EXPECT_EQ(f->edWartosc->maxLength(), 35);
            EXPECT_EQ(f->edOpis->maxLength(), 100);
            f->edOpis->setValue(QStringLiteral("bardzo duży"));   // typed keys are ASCII only
            zrzutOkna(f, "ftr_forma_cechy");
        })
        .type(QStringLiteral("edWartosc"), QStringLiteral("XL"))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    // Created without a parent, so the pointer here owns the frame.
    auto lista = std::unique_ptr<QWidget>(AppIF->ListFrames.Val(kCgr)(kCgr, kCgr, &params, nullptr));
    auto *grupy = qobject_cast<TfmCgrLst *>(lista.get());
    ASSERT_NE(grupy, nullptr);
    grupy->AfterCreate();
    grupy->BeforeShow();
    grupy->Refresh(cgr.toInt());
    ASSERT_EQ(grupy->BiezaceId(), cgr.toInt());
    EXPECT_EQ(grupy->pcDetails->tabText(grupy->pcDetails->indexOf(grupy->tsCechy)), QStringLiteral("Cechy"));
    // Needed first, because ListaAktywnejZakladki gives the list of the tab that is active.
    grupy->pcDetails->setCurrentWidget(grupy->tsCechy);
    TxfmListaZalezna *cechy = grupy->ListaAktywnejZakladki();
    ASSERT_NE(cechy, nullptr);
    // Returns after the queued steps have filled in and confirmed the form.
    cechy->AddRecord(nullptr, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(pokazana, QStringLiteral("CGR-ZAKLADKA"));
    EXPECT_TRUE(wylaczona);
    // The group started without values, so the row found is the one added through the form.
    EXPECT_EQ(tekst(QStringLiteral("SELECT WARTOSC || '|' || OPIS FROM CECHY_WARTOSCI WHERE FK_CGR = %1").arg(cgr)),
              QStringLiteral("XL|bardzo duży"));
}

}   // namespace
