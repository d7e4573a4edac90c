// SPDX-License-Identifier: GPL-3.0-or-later
// CN codes: the new code's form and its defaults, the blank unit stored as NULL, a system code that
// does not open, a code a product uses that is not deleted, the unique code, the eight-character
// limit, and the list with its columns and title.

#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "GridTableView.h"
#include "IstTestSupport.h"
#include "ModalDriver.h"
#include "uLogKcn.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "ufmKcnLst.h"
#include "ufrKcnEdc.h"

#include <QLabel>
#include <QToolButton>

using namespace ist_test;

namespace {

namespace w = vyn::widgets;

// The codes a case saves, with a product using one, removed first: a repeated run of the case
// (--gtest_repeat) saves them again instead of meeting the earlier run's.
void bezKodow(const QStringList &kody)
{
    // Builds the body of an IN list: CN-ZW and CN-SYS become 'CN-ZW', 'CN-SYS'. The codes go in
    // unescaped, so none may contain an apostrophe.
    const QString lista = u'\'' + kody.join(QStringLiteral("', '")) + u'\'';
    wykonaj(
        QStringLiteral("DELETE FROM PRODUKTY WHERE FK_KCN IN (SELECT ID FROM KODY_CN WHERE KOD IN (%1))").arg(lista));
    // The products have to go first: they are found through the codes' rows, so once those rows
    // are gone the subquery above would match nothing.
    wykonaj(QStringLiteral("DELETE FROM KODY_CN WHERE KOD IN (%1)").arg(lista));
}

QString tytul(const TxfrEdycja &f)
{
    return f.stxTytul->text();
}

// Opens the form under the key "0", which stands for a new record, and runs the steps on it. The
// cases read a result above 0 as the saved row's key and anything else as not saved. Pass zapisz =
// false when the steps must not be followed by a save.
int nowyKod(const std::function<void(TfrKcnEdc &)> &kroki, bool zapisz = true)
{
    return OtworzFormularz<TfrKcnEdc>(kKcn, QStringLiteral("0"), kroki, zapisz);
}

TEST_F(Ist, NowyKodCnZDomyslnymiIPustaJednostka)
{
    bezKodow({QStringLiteral("CN-NULL")});
    const int id = nowyKod([](TfrKcnEdc &f) {
        EXPECT_EQ(tytul(f), QStringLiteral(" · NOWY KOD CN · "));
        EXPECT_EQ(f.edKod->text(), QStringLiteral("0"));
        EXPECT_EQ(f.meOpis->text(), QString());
        // With no unit chosen the box reports 0, not an empty value; the query after the save
        // checks that this 0 does not reach the table.
        EXPECT_EQ(f.Jednostka()->GetId(), 0);
        EXPECT_EQ(f.Jednostka()->GetValue(), QStringLiteral("0"));
        EXPECT_FALSE(vyn::views::Zaznaczony(f.ckMasa));
        zrzutOkna(&f, "ist_kod_cn_nowy");
        f.edKod->setValue(QStringLiteral("CN-NULL"));
    });
    ASSERT_GT(id, 0);
    // COALESCE keeps the joined text readable, since in SQL a NULL part makes the whole
    // concatenation NULL. The -1 also tells a stored NULL from a stored 0.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || COALESCE(FK_JM, -1) || '|' || MASA FROM KODY_CN WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("CN-NULL|-1|0"));
}

TEST_F(Ist, KodCnZJednostkaIMasa)
{
    bezKodow({QStringLiteral("CN-JM")});
    // Takes whichever unit has the lowest key, so the expected text is built from it: key 5 would
    // give "5|1".
    const QString jm = tekst(QStringLiteral("SELECT FIRST 1 ID FROM JM ORDER BY ID"));
    const int id = nowyKod([&](TfrKcnEdc &f) {
        f.edKod->setValue(QStringLiteral("CN-JM"));
        f.Jednostka()->ChangeId(jm.toInt());
        vyn::views::Zaznacz(f.ckMasa, true);
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_JM || '|' || MASA FROM KODY_CN WHERE ID = %1").arg(id)), jm + "|1");
}

TEST_F(Ist, EdycjaTylkoKoduNieSystemowego)
{
    bezKodow({QStringLiteral("CN-ZW"), QStringLiteral("CN-SYS")});
    const QString zwykly = kodCn(QStringLiteral("CN-ZW"));
    const QString systemowy = kodCn(QStringLiteral("CN-SYS"), QString(), 1);
    LogKcn &log = logika<LogKcn>(kKcn);
    // The second key belongs to neither code made above and must get the same -102 and message as
    // the system code.
    for (const QString &id : {systemowy, QStringLiteral("987654")}) {
        SCOPED_TRACE(id.toStdString());
        // The recorder belongs to the fixture and gathers messages across the loop, so it is
        // emptied for texts() to hold this pass's refusal alone.
        komunikaty.clear();
        ModalDriver kierowca;   // no form may open
        EXPECT_EQ(log.Edytuj(id.toInt(), nullptr, nullptr, nullptr), -102);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można edytować tego kodu CN!")});
    }
    komunikaty.clear();
    ModalDriver kierowca;
    kierowca.then([](QWidget *okno) {
        auto *f = qobject_cast<TfrKcnEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(tytul(*f), QStringLiteral(" · EDYCJA KODU CN · "));
        EXPECT_EQ(f->edKod->text(), QStringLiteral("CN-ZW"));
        zrzutOkna(f, "ist_kod_cn_edycja");
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    // A refusal is also below zero (-102), so this result alone does not prove that the form
    // opened. The two checks after it do: the driver's steps were used up and no message appeared.
    EXPECT_LE(log.Edytuj(zwykly.toInt(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    // The code outside its own check: -103 has its text, raised by nothing.
    EXPECT_EQ(log.ListaBledow(-103, QString()), QStringLiteral("Zły format kodu CN"));
}

TEST_F(Ist, UsuniecieKoduUzywanegoOdmowione)
{
    bezKodow({QStringLiteral("CN-UZ"), QStringLiteral("CN-WOLNY")});
    const QString uzywany = kodCn(QStringLiteral("CN-UZ"));
    produkt(QStringLiteral("PRD-CN-UZ"), QStringLiteral("Z kodem"), "1", "PL", uzywany);
    const QString wolny = kodCn(QStringLiteral("CN-WOLNY"));
    LogKcn &log = logika<LogKcn>(kKcn);
    TAppMapa params;
    // No answer has been queued yet, and the single recorded text shows that the refusal comes
    // without the delete question being asked.
    EXPECT_EQ(log.UsunRekord(uzywany, &params), -101);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć kodu przypisanego do produktu!")});
    EXPECT_EQ(ile(QStringLiteral("KODY_CN"), QStringLiteral("ID = ") + uzywany), 1);
    komunikaty.clear();
    // Queued before the call because the question is asked while UsunRekord runs.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_GT(log.UsunRekord(wolny, &params), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(ile(QStringLiteral("KODY_CN"), QStringLiteral("ID = ") + wolny), 0);
}

TEST_F(Ist, KodPowtorzonyIZaDlugi)
{
    bezKodow({QStringLiteral("CN-DUP")});
    kodCn(QStringLiteral("CN-DUP"));
    bool otwarty = false;
    // The steps click the save button themselves, so the form can be examined right after the
    // refusal; the false at the end keeps the helper from saving again.
    const int id = nowyKod(
        [&](TfrKcnEdc &f) {
            f.edKod->setValue(QStringLiteral("CN-DUP"));
            f.btZatwierdz->click();
            otwarty = f.isVisible();
        },
        false);
    EXPECT_LE(id, 0);
    EXPECT_TRUE(otwarty);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("Kod CN"))) << komunikaty.lastText().toStdString();
    EXPECT_EQ(ile(QStringLiteral("KODY_CN"), QStringLiteral("KOD = 'CN-DUP'")), 1);

    // Nine characters typed: the box keeps eight; any eight characters are a code.
    const QString osiemZnakow = QStringLiteral("012345678").left(8);
    // The new form starts with "0" in the box, and the typed digits follow it: "0" and "123456789"
    // cut to eight characters give "01234567". That is the code to clear beforehand.
    bezKodow({osiemZnakow});
    ModalDriver kierowca;
    kierowca.type(QStringLiteral("edKod"), QStringLiteral("123456789"));
    kierowca.then([&](QWidget *okno) {
        EXPECT_EQ(okno->findChild<w::TextEdit *>(QStringLiteral("edKod"))->text(), osiemZnakow);
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    // The opener does not return until the form closes, so the typing, the check and the button
    // press are all queued before it.
    const int osiem = AppIF->Edits.Val(kKcn)(kKcn, false, QStringLiteral("0"), nullptr, nullptr, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    ASSERT_GT(osiem, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT CHAR_LENGTH(KOD) FROM KODY_CN WHERE ID = %1").arg(osiem)), "8");
}

TEST_F(Ist, ListaKodowCn)
{
    bezKodow({QStringLiteral("CN-LST")});
    kodCn(QStringLiteral("CN-LST"), QStringLiteral("Na liście"));
    // An empty title leaves the parameter out, so the list must show its own; the second pass must
    // show the title given.
    for (const char *tytulListy : {"", " · WYBIERZ KOD CN · "}) {
        SCOPED_TRACE(tytulListy);
        QWidget rodzic;
        rodzic.resize(800, 400);
        TAppMapa p;
        if (*tytulListy)
            p[QStringLiteral("_@TITLE")] = QString::fromUtf8(tytulListy);
        auto *lista = qobject_cast<TfmKcnLst *>(AppIF->fmLista(kKcn, kKcn, kKcn, &p, &rodzic));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->stxTytul->text(),
                  *tytulListy ? QString::fromUtf8(tytulListy) : QStringLiteral(" · KODY CN · "));
        QStringList widoczne;
        for (int k = 0; k < lista->tvMain->columnCount(); ++k)
            if (lista->tvMain->isColumnVisible(k))
                widoczne << lista->tvMain->column(k).field;
        // Compares the order of the visible columns as well as their names.
        EXPECT_EQ(widoczne, (QStringList{"KOD", "OPIS", "JEDNOSTKA", "MASA"}));
        // The parent has not been shown yet, so isVisible() would be false for every button;
        // isHidden() is true only for one hidden explicitly.
        EXPECT_TRUE(lista->sbKlonuj->isHidden());
        lista->Refresh(0);
        // Other codes may be in the table, so the row is looked up by its code. If it is missing,
        // the -1 stops the case before it is used as an index.
        int wiersz = -1;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->value(r, QStringLiteral("KOD")).toString() == u"CN-LST")
                wiersz = r;
        ASSERT_GE(wiersz, 0);
        EXPECT_EQ(pokazany(*lista, wiersz, "MASA"), QStringLiteral("Nie"));
        // Compared with the list's own row count, because the number of codes depends on what else
        // the table holds.
        EXPECT_EQ(lista->tvMain->footerText(0), QString::number(lista->tvMain->rowCount()));
        if (!*tytulListy) {
            rodzic.show();
            zrzutOkna(&rodzic, "ist_kody_cn_lista");
        }
    }
}

}   // namespace
