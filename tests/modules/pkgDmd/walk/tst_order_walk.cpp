// SPDX-License-Identifier: GPL-3.0-or-later
// A demanded product ordered with the plug-ins loaded as the program loads them: the order dialog,
// the documents' header form of a supplier order and the receipt lines window in confirm mode, each
// answered as a user, and the order read back approved into a draft with its items.

#include "AppDmTestSupport.h"
#include "DialogAnswers.h"
#include "Editors.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "Screenshots.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uModuly.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <gtest/gtest.h>
#include <string_view>

namespace order_walk_test {

QString value(const QString &sql)
{
    return tekstZBazy(sql);
}

void exec(const QString &sql)
{
    QString error;
    ASSERT_TRUE(wykonajWBazie(sql, &error)) << error.toStdString();
}

bool loaded()
{
    static const bool ok = [] {
        aplikacjaPoZalogowaniu();
        // The login's state: its key, warehouse and working day.
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Data = QDateTime(QDate::currentDate(), QTime());
        // The buyer's rights: the demand's order and the supplier orders it writes.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MRP,UPR_ZMW_EWD");
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
            value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));
        bool all = true;
        for (const char *m : {"pkgDoc.so", "pkgLin.so", "pkgDmd.so"})
            all = tarvo::LoadModule(QCoreApplication::applicationDirPath(), QLatin1String(m)) && all;
        return all;
    }();
    return ok;
}

// Presses the first button of the window with that object name; false when there is none.
bool press(QWidget *window, const char *name)
{
    auto *b = window->findChild<QAbstractButton *>(QLatin1String(name));
    if (!b)
        return false;
    b->click();
    return true;
}

// One order of a new product of a new supplier, the lines window answered with that button; the
// product's code, the supplier and the order's key.
struct Walked
{
    QString code, knt;
    int key = 0;
};

void walk(const char *linesButton, Walked &out)
{
    const QString knt = nastepnyZGeneratora("G_KNT_ID");
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, DOSTAWCA) VALUES (%1, 'DMD-WALK-%1', 1)").arg(knt));
    const QString prd = nastepnyZGeneratora("G_PRD_ID");
    exec(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, FK_KNT_DOSTAWCA) VALUES (%1, 'DMD-WALK-%1', %2)").arg(prd, knt));
    exec(
        QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_RAZEM) VALUES (1, %1, 0)").arg(prd));

    QStringList windows;
    QString lines;
    DialogAnswers answers;
    const auto note = [&windows](QWidget *w) { windows << QLatin1String(w->metaObject()->className()); };
    answers
        .then([&](QWidget *w) {
            note(w);
            auto *quantity = w->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meIlosc_Zamawiana_Jm"));
            ASSERT_NE(quantity, nullptr);
            quantity->changeValue(4.0);
            vyn::test::saveScreenshot(w, QStringLiteral("zamowienie_dialog"));
            EXPECT_TRUE(press(w, "btZatwierdz"));
        })
        .then([&](QWidget *w) {
            note(w);
            vyn::test::saveScreenshot(w, QStringLiteral("zamowienie_naglowek"));
            EXPECT_TRUE(press(w, "btZatwierdz"));
        })
        .then([&](QWidget *w) {
            note(w);
            // The order's lines as the window shows them, before the confirmation.
            lines = value(QStringLiteral("SELECT LIST(PRD_KOD || ':' || ILOSC_JM) FROM PRZYCHODY_BUFOR WHERE FK_DEW = "
                                         "(SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_KNT = %1)")
                              .arg(knt));
            w->resize(1000, 500);
            vyn::test::saveScreenshot(w, QStringLiteral("zamowienie_pozycje"));
            EXPECT_TRUE(press(w, linesButton));
        });
    MessageRecorder messages{MessageRecorder::Expecting};
    // Cancelling the lines asks first; the user says yes.
    const bool cancel = std::string_view(linesButton) == "btAnuluj";
    if (cancel)
        messages.answer(vyn::rtl::MessageAnswer::Yes);
    TAppMapa params{{QStringLiteral("FK_ZPT_LGW"), QStringLiteral("1")}};
    const int key = TLog::OperacjaObiektu(IDX("MI_ZPT"), 0, &params, nullptr, prd.toInt(), nullptr);
    EXPECT_EQ(windows, (QStringList{"TfrZamDostDlg", "TfrDewEdc", "TxfrLista"}));
    EXPECT_EQ(answers.pending(), 0);
    EXPECT_EQ(answers.unanswered(), 0);
    EXPECT_EQ(messages.texts(),
              cancel ? QStringList{QStringLiteral("Czy na pewno anulować wszystkie zmiany?")} : QStringList{});
    const QString code = QStringLiteral("DMD-WALK-") + prd;
    EXPECT_EQ(lines, code + QStringLiteral(":4.0000"));
    out = {code, knt, key};
}

TEST(OrderWalk, TheDialogTheHeaderFormAndTheLinesWindowConfirmed)
{
    ASSERT_TRUE(loaded());
    Walked w;
    walk("btZatwierdz", w);
    const int key = w.key;
    const QString &knt = w.knt;
    const QString &code = w.code;
    ASSERT_GT(key, 0);
    // The supplier order of the supplier, in draft, with its item written back from the line.
    EXPECT_EQ(value(QStringLiteral("SELECT K.KOD || ':' || D.FK_KNT || ':' || D.FK_KNT2_ || ':' || D.STATUS FROM "
                                   "DOKUMENTY_EWIDENCJA D JOIN DOKUMENTY K ON K.ID = D.FK_DKM WHERE D.ID = %1")
                        .arg(key)),
              QStringLiteral("ZD:%1:%1:1").arg(knt));
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(PRD_KOD || ':' || CAST(ILOSC_JM AS NUMERIC(18,4))) FROM "
                                   "DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                        .arg(key)),
              code + QStringLiteral(":4.0000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(key)),
              QStringLiteral("0"));
}

// The lines window cancelled: the order goes with its lines.
TEST(OrderWalk, TheLinesWindowCancelledLeavesNoOrder)
{
    ASSERT_TRUE(loaded());
    Walked w;
    walk("btAnuluj", w);
    ASSERT_GT(w.key, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1 OR FK_KNT = %2")
                        .arg(w.key)
                        .arg(w.knt)),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(w.key)),
              QStringLiteral("0"));
}

}   // namespace order_walk_test
