// SPDX-License-Identifier: GPL-3.0-or-later
// The defect and defect-group forms offscreen, opened by the logic as the lists open them: titles,
// what a save writes (read back through the test's own connection), refusals that keep the form
// open and write nothing, the procedure's length, the defect's group that the form never changes.

#include "MfgTestSupport.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uLog.h"
#include "ufrWkgEdc.h"
#include "ufrWknEdc.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// Opens the defect and defect-group forms through their logic objects' Dodaj and Edytuj and checks
// what reaches the database. In each test the steps for the form are queued on the modal driver
// first, then the logic call runs them and returns a key or a refusal. Values seen inside the form
// are copied to locals, since the form is examined only while its step runs. An empty driver queue
// afterwards proves that the whole scenario was played, and the recorder holds the messages it
// raised.
QPlainTextEdit *tekstMemo(vyn::widgets::MemoEdit *memo)
{
    return qobject_cast<QPlainTextEdit *>(memo->inputWidget());
}

class FormyWad : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { aplikacja(); }
    static TLog &log(int n) { return *AppIF->Logs.Val(n); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
};

TEST_F(FormyWad, GrupaNowaZapisanaIOdmowionaBezKodu)
{
    // Both cases share the opening check and the save; zapisana decides whether the form is
    // expected to close by itself or has to be cancelled.
    const struct
    {
        const char *opis;
        const char *kod;
        bool zapisana;
    } przypadki[] = {
        {"a group with code only", "G-FORMA", true},
        {"a group without a code", "", false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY"));
        bool otwarta = false;
        kierowca.then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrWkgEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWA GRUPA KONTROLI JAKOŚCI · "));
            EXPECT_TRUE(forma->edKod->text().isEmpty());
            zrzut(w, "mfg_nowa_grupa.png");
        });
        // With an empty code nothing is typed, so the field keeps the emptiness the form opened
        // with.
        if (*p.kod)
            kierowca.type(QStringLiteral("edKod"), QLatin1String(p.kod));
        kierowca.press(QStringLiteral("btZatwierdz"));
        // A refused save leaves the form open, so a cancel must be queued as well or the logic
        // call below would not get its form closed. For the accepted case these extra steps would
        // stay in the queue and fail the pending() check.
        if (!p.zapisana)
            kierowca.then([&](QWidget *w) { otwarta = qobject_cast<TfrWkgEdc *>(w) != nullptr; })
                .press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        const int wynik = log(kWkg).Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        const int po = liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY"));
        if (p.zapisana) {
            ASSERT_GT(wynik, 0) << komunikaty.texts().join(u'\n').toStdString();
            EXPECT_EQ(po, przed + 1);
            // COALESCE would turn a NULL into a dash, so "G-FORMA||" proves that the untouched
            // description and procedure are stored as empty strings; NULLs would read
            // "G-FORMA|-|-".
            EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '|' || COALESCE(OPIS, '-') || '|' || "
                                             "COALESCE(PROCEDURA, '-') FROM WYNIKI_KONTROLI_GRUPY WHERE ID = %1")
                                  .arg(wynik))
                          .toString(),
                      QStringLiteral("G-FORMA||"));
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(otwarta) << "the form stays open after the refusal";
            EXPECT_EQ(po, przed);
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
        }
    }
}

TEST_F(FormyWad, ProceduraDo10000ZnakowZapisanaWCalosci)
{
    const int id = grupa(QStringLiteral("G-PROC"));
    QString wpisana;
    // The two different last letters show where the text is cut: the first 10000 characters are
    // 9999 times 'ś' and then K, and X is the one dropped. Since 'ś' takes two bytes in UTF-8, a
    // limit counted in bytes would cut far earlier and fail the test.
    const QString tekst = QString(9999, u'ś') + QStringLiteral("KX");   // 10001 characters
    kierowca.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrWkgEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · EDYCJA GRUPY KONTROLI JAKOŚCI · "));
        EXPECT_EQ(tekstMemo(forma->meProcedura)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        tekstMemo(forma->meProcedura)->setFocus();
        // The text is inserted into the inner editor, as a paste would be, and then read back
        // through the memo control, so the limit is observed before anything is saved.
        tekstMemo(forma->meProcedura)->insertPlainText(tekst);
        wpisana = forma->meProcedura->text();
        zrzut(w, "mfg_edycja_grupy.png");
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_EQ(log(kWkg).Edytuj(id, &params, &wartosci, nullptr), id);
    EXPECT_EQ(kierowca.pending(), 0);
    // Checked apart from the stored value: this shows the form already held the shortened text,
    // while the query below shows that the database kept all of it, with no second cut.
    EXPECT_EQ(wpisana.size(), 10000);
    EXPECT_EQ(wpisana, tekst.left(10000));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT PROCEDURA FROM WYNIKI_KONTROLI_GRUPY WHERE ID = %1").arg(id)).toString(),
              tekst.left(10000));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(FormyWad, WadaBezGrupyLubKoduOdmowionaFormaZostaje)
{
    const QString grupaId = QString::number(grupa(QStringLiteral("G-WADA")));
    // Either the group or the code is missing, never both, so each message can be tied to one
    // cause.
    const struct
    {
        const char *opis;
        TAppMapa wartosci;   // what the caller presets
        const char *kod;
        const char *komunikat;
    } przypadki[] = {
        {"nothing presets the group", {}, "W-BEZ", "Nie wskazano grupy kontroli jakości."},
        {"the group preset, no code", {{"FK_WKG", grupaId}}, "", "Pole 'Kod' nie może być puste!"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI"));
        bool otwarta = false;
        kierowca.then([](QWidget *w) {
            auto *forma = qobject_cast<TfrWknEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWA WADA ASORTYMENTU · "));
            // isVisibleTo() asks whether the control would show whenever the form does, so the
            // answer does not depend on the form's own window being on screen.
            EXPECT_FALSE(forma->edFk_Wkg->isVisibleTo(forma));
            zrzut(w, "mfg_nowa_wada.png");
        });
        if (*p.kod)
            kierowca.type(QStringLiteral("edKod"), QLatin1String(p.kod));
        // Both cases are refused, so the same tail serves them: save, confirm that the form is
        // still there, cancel to let Dodaj return.
        kierowca.press(QStringLiteral("btZatwierdz"))
            .then([&](QWidget *w) { otwarta = qobject_cast<TfrWknEdc *>(w) != nullptr; })
            .press(QStringLiteral("btAnuluj"));
        // Dodaj takes a pointer to a modifiable map, while the table of cases is const, so each
        // case works on a copy.
        TAppMapa params, wartosci = p.wartosci;
        // A cancelled form yields no key; the test accepts any value that is not positive.
        EXPECT_LE(log(kWkn).Dodaj(&params, &wartosci, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_TRUE(otwarta);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI")), przed);
        EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
    }
}

TEST_F(FormyWad, EdycjaWadyNieZmieniaGrupy)
{
    const int pierwsza = grupa(QStringLiteral("G-PIERWSZA"));
    const int druga = grupa(QStringLiteral("G-DRUGA"));
    const int id = wada(QStringLiteral("W-STARA"), pierwsza);
    bool grupaWylaczona = false;
    kierowca.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrWknEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · EDYCJA WADY ASORTYMENTU · "));
        EXPECT_EQ(forma->edKod->text(), QStringLiteral("W-STARA"));
        // Captured here and asserted after the call, so that a step which never ran leaves false
        // and fails the test.
        grupaWylaczona = !forma->edFk_Wkg->isEnabled();
        zrzut(w, "mfg_edycja_wady.png");
    });
    // Typing adds to the text already in the field: "W-STARA" followed by "-NOWA" gives the
    // "W-STARA-NOWA" expected below.
    kierowca.type(QStringLiteral("edKod"), QStringLiteral("-NOWA")).press(QStringLiteral("btZatwierdz"));
    // A caller's values naming another group change nothing of the stored one.
    TAppMapa params, wartosci{{QStringLiteral("FK_WKG"), QString::number(druga)}};
    EXPECT_EQ(log(kWkn).Edytuj(id, &params, &wartosci, nullptr), id);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(grupaWylaczona);
    // Code and group are read together: the new code proves that the save took place, and the
    // first group's key proves that the second group's key passed in wartosci was not written.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT KOD || '|' || FK_WKG FROM WYNIKI_KONTROLI WHERE ID = %1").arg(id)).toString(),
        QStringLiteral("W-STARA-NOWA|%1").arg(pierwsza));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace
