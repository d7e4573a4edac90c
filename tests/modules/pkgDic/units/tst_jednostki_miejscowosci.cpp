// SPDX-License-Identifier: GPL-3.0-or-later
// Units of measure and places: a unit's symbol stored as its code too and fixed once saved, a
// second unit of a symbol refused; a new place in the unspecified province, a place without a name
// refused, a name another place has saved only after the user agrees; deleting either runs no check
// of their own.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "uAppLog.h"
#include "ufmJmLst.h"
#include "ufmMjsLst.h"
#include "ufrJmEdc.h"
#include "ufrMjsEdc.h"

#include <QApplication>
#include <QComboBox>

namespace {

using namespace dic_test;
using vyn::rtl::MessageAnswer;

constexpr int kJm = IDX("MI_JM");
constexpr int kMjs = IDX("MI_MJS");

// Both deletes run before each test and not after it, so rows left by an interrupted run cannot
// turn a test's first save into a duplicate.
class JednostkiIMiejscowosci : public OknaDic
{
protected:
    void SetUp() override
    {
        OknaDic::SetUp();
        wykonaj(QStringLiteral("DELETE FROM JM WHERE SYMBOL STARTING WITH 'T-'"));
        wykonaj(QStringLiteral("DELETE FROM MIEJSCOWOSCI WHERE KOD IN ('Kraków', '')"));
    }
};

TEST_F(JednostkiIMiejscowosci, JednostkaSymbolJakoKodIZablokowany)
{
    // Gives the key of the saved unit, or 0 when the save is refused. The steps only fill the
    // form; the final `true` has the helper confirm it afterwards.
    const auto nowa = [&](const char *symbol) {
        return OtworzFormularz<TfrJmEdc>(
            kJm, QStringLiteral("0"),
            [&](TfrJmEdc &f) {
                EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA JEDNOSTKA MIARY · "));
                // isEnabledTo(&f) judges the field and its parents below the form, so a disabled
                // window above the form would not change the answer.
                EXPECT_TRUE(f.edSymbol->isEnabledTo(&f));
                f.edSymbol->changeValue(QLatin1String(symbol));
                f.edOpis->changeValue(QStringLiteral("sztuka testowa"));
            },
            true);
    };
    const int id = nowa("T-szt");
    ASSERT_GT(id, 0);
    // The form was given a symbol and a description but no code, so the second "T-szt" shows that
    // the save fills KOD from SYMBOL.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT SYMBOL || '|' || KOD || '|' || OPIS FROM JM WHERE ID = %1").arg(id)),
              QStringLiteral("T-szt|T-szt|sztuka testowa"));
    komunikaty.clear();
    EXPECT_EQ(nowa("T-szt"), 0);   // refused, the form cancelled afterwards
    EXPECT_EQ(komunikaty.count(), 1);
    TAppMapa wartosci{{QStringLiteral("SYMBOL"), QStringLiteral("T-szt")},
                      {QStringLiteral("KOD"), QStringLiteral("T-szt")}};
    QString pole;
    // Calling the logic without the form shows that the duplicate is refused by the save itself,
    // with -103, and not just by the form.
    EXPECT_EQ(AppIF->Logs.Val(kJm)->Zapisz(false, QStringLiteral("0"), pole, &wartosci, true, true), -103);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM JM WHERE SYMBOL = 'T-szt'")), 1);
    // Starts as true so that the check below fails if the form's steps do not run.
    bool symbol = true;
    OtworzFormularz<TfrJmEdc>(kJm, QString::number(id), [&](TfrJmEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA JEDNOSTKI MIARY · "));
        symbol = f.edSymbol->isEnabledTo(&f);
    });
    EXPECT_FALSE(symbol);
    auto lista = otwartaLista<TfmJmLst>(kJm, host.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · JEDNOSTKI MIARY · "));
    EXPECT_TRUE(kolumna(*lista, "SYMBOL").contains(QStringLiteral("T-szt")));
    lista.reset();
    // The answer is queued first because UsunRekord asks its question while it runs.
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(AppIF->Logs.Val(kJm)->UsunRekord(QString::number(id), nullptr), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM JM WHERE ID = %1").arg(id)), 0);
}

TEST_F(JednostkiIMiejscowosci, MiejscowoscNazwaWymaganaADuplikatZaZgoda)
{
    const int nieokreslone = AppLog::System(QStringLiteral("WJW_NIEOKRESLONE"));
    ASSERT_GT(nieokreslone, 0);
    const QString pierwsza = tekstZBazy(QStringLiteral("SELECT KOD FROM WOJEWODZTWA WHERE ID = %1").arg(nieokreslone));
    // A new place starts in the unspecified province; without a name it is refused.
    QString wojewodztwo;
    bool otwarta = false;
    OtworzFormularz<TfrMjsEdc>(kMjs, QStringLiteral("0"), [&](TfrMjsEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA MIEJSCOWOŚĆ · "));
        wojewodztwo = f.cbFk_Wjw->findChild<QComboBox *>()->currentText();
        komunikaty.clear();
        f.btZatwierdz->click();
        QCoreApplication::processEvents();
        // Visibility is read inside the steps, after the pending events are handled: a form still
        // shown at this point means the click did not save and close it.
        otwarta = f.isVisible();
    });
    EXPECT_EQ(wojewodztwo, pierwsza);
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Proszę wybrać miejscowość!")});

    // Enters the same name each time and returns the new key, or 0 when nothing was saved. The
    // answers are queued before the click, since the question comes up during it. `otwarta` and
    // `fokus` report the form's state right after the click.
    const auto zapisz = [&](std::initializer_list<MessageAnswer> odpowiedzi, bool &otwarta, QString &fokus) {
        return OtworzFormularz<TfrMjsEdc>(kMjs, QStringLiteral("0"), [&](TfrMjsEdc &f) {
            f.edKod->changeValue(QStringLiteral("Kraków"));
            komunikaty.clear();
            for (MessageAnswer a : odpowiedzi)
                komunikaty.answer(a);
            f.btZatwierdz->click();
            QCoreApplication::processEvents();
            otwarta = f.isVisible();
            // The focus may sit on an inner widget of the editor, so a descendant of edKod counts
            // as edKod. No focus at all gives an empty text.
            QWidget *w = QApplication::focusWidget();
            fokus = w && (w == f.edKod || f.edKod->isAncestorOf(w)) ? QStringLiteral("edKod") : QString();
        });
    };
    QString fokus;
    // No answer is queued here: the first place of that name must be saved without a question.
    const int krakow = zapisz({}, otwarta, fokus);
    ASSERT_GT(krakow, 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_WJW FROM MIEJSCOWOSCI WHERE ID = %1").arg(krakow)), nieokreslone);
    const QString pytanie =
        QStringLiteral("Wprowadzona miejscowość jest już zarejestrowana w systemie, czy kontynuować?");
    // "Nie": the form stays, the focus on the name.
    EXPECT_EQ(zapisz({MessageAnswer::No}, otwarta, fokus), 0);
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(fokus, QStringLiteral("edKod"));
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(komunikaty.messages().first().kind, vyn::rtl::MessageKind::Question);
    // "Tak": the duplicate is saved.
    const int drugi = zapisz({MessageAnswer::Yes}, otwarta, fokus);
    // A later save gets a higher key, so this comparison also fails on 0, the result of a refused
    // save.
    EXPECT_GT(drugi, krakow);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MIEJSCOWOSCI WHERE KOD = 'Kraków'")), 2);

    auto lista = otwartaLista<TfmMjsLst>(kMjs, host.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(kolumna(*lista, "KOD").count(QStringLiteral("Kraków")), 2);
    // The row is found by key because two rows now share the name. WJW_KOD must show the code of
    // the province whose key was stored in FK_WJW.
    EXPECT_EQ(
        lista->tvMain->value(int(kolumna(*lista, "ID").indexOf(QString::number(krakow))), QStringLiteral("WJW_KOD"))
            .toString(),
        pierwsza);
    lista.reset();
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(AppIF->Logs.Val(kMjs)->UsunRekord(QString::number(drugi), nullptr), 1);
    EXPECT_EQ(komunikaty.count(), 1);   // the question only
}

}   // namespace
