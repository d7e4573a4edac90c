// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employee card's fixture: the card the employee logic opens is the real one, shown offscreen
// and played by the test's step (karta()); a card the step leaves open is cancelled. Employees,
// leave, rights and templates a test adds are removed after it.

#include "EmpTestSupport.h"
#include "ufrPrcEdc.h"
#include "ufrPrcEdc_.h"

#include "DialogExec.h"
#include "Screenshots.h"
#include "ucxPageControlFrameController.h"
#include "uvynFrame.h"
#include "uvynFrameController.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "LayoutGroup.h"
#include "TreeList.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace krt_test {

using namespace emp_test;
namespace w = vyn::widgets;


inline QDate dzis()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

inline QString iso(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// What the test does with the card the logic shows; a card left open is cancelled.
inline std::function<void(TfrPrcEdc &)> &karta()
{
    static std::function<void(TfrPrcEdc &)> k;
    return k;
}

// The same for the multi-record edit.
inline std::function<void(TfrPrcEdc_ &)> &wiele()
{
    static std::function<void(TfrPrcEdc_ &)> k;
    return k;
}

template <class T>
inline T *pole(QWidget &f, const char *nazwa)
{
    T *p = f.findChild<T *>(QLatin1String(nazwa));
    EXPECT_NE(p, nullptr) << nazwa;
    return p;
}

inline QLineEdit *linia(QWidget &f, const char *nazwa)
{
    auto *e = pole<w::EditorWidget>(f, nazwa);
    return e ? qobject_cast<QLineEdit *>(e->inputWidget()) : nullptr;
}

inline QComboBox *lista(QWidget &f, const char *nazwa)
{
    auto *e = pole<w::ComboBoxEdit>(f, nazwa);
    return e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr;
}

inline QString wartosc(TfrPrcEdc &f, const char *kolumna)
{
    return f.Kontrolki->GetValueFromControl(QLatin1String(kolumna));
}

inline QString tytul(TfrPrcEdc &f)
{
    return f.stxTytul->text();
}

// Types into the editor as a user does: focus, text, focus gone (to the card's code field).
inline void wpisz(TfrPrcEdc &f, const char *nazwa, const QString &tekst)
{
    QLineEdit *l = linia(f, nazwa);
    ASSERT_NE(l, nullptr);
    f.activateWindow();
    QApplication::processEvents();
    l->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(l->hasFocus()) << nazwa;
    l->selectAll();
    QTest::keyClicks(l, tekst);
    linia(f, "edKod")->setFocus();
    QApplication::processEvents();
}

// Pictures of the card on each of its tabs, for a developer to look at (TARVO_SCREENSHOTS).
inline void zrzutyZakladek(TfrPrcEdc &f, const QString &nazwa)
{
    if (vyn::test::screenshotFolder().isEmpty())
        return;
    f.resize(760, 640);
    QTabWidget *t = f.lcgTabbed->tabs();
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i))
            continue;
        t->setCurrentIndex(i);
        QApplication::processEvents();
        vyn::test::saveScreenshot(&f, QStringLiteral("%1_%2").arg(nazwa).arg(i));
    }
    t->setCurrentIndex(0);
}

// A column of the employee as committed, "NULL" for null.
inline QString kolumna(const QString &id, const char *kol)
{
    return tekst(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(100)), 'NULL') FROM PRACOWNICY WHERE ID = %2")
                     .arg(QLatin1String(kol), id));
}

// The work-schedule calendar of one employee, standing in for the calendars' module: counts refreshes.
class KalendarzZastepczy : public TvynFrame
{
public:
    KalendarzZastepczy(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {
        ostatni() = this;
    }
    ~KalendarzZastepczy() override
    {
        if (ostatni() == this)
            ostatni() = nullptr;
    }
    void Refresh(int) override { ++odswiezenia; }
    static KalendarzZastepczy *&ostatni()
    {
        static KalendarzZastepczy *k = nullptr;
        return k;
    }
    int odswiezenia = 0;
};

class Karta : public Emp
{
protected:
    static void SetUpTestSuite()
    {
        Emp::SetUpTestSuite();
        akcjaHosta<TcxPageControlFrameControllerCreate>(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"));
        akcjaHosta<TvynFCn_FrameRegister>(QStringLiteral("FRAME_REGISTER"));
        akcjaHosta<TvynFrameCreator<KalendarzZastepczy>>(
            QStringLiteral("MI_%1_FRAME_CREATE").arg(AppIF->IConst(QStringLiteral("MI_KALENDARZ"))));
    }
    void SetUp() override
    {
        Emp::SetUp();
        granica = tekst(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM PRACOWNICY"));
        grupa = nastepnyZGeneratora("G_GPRC_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'KRT-G%1')").arg(grupa));
        poprzedni = vyn::rtl::setDialogExecFunction([](QDialog &okno) {
            okno.setResult(QDialog::Rejected);
            okno.show();
            QApplication::processEvents();
            if (auto *f = dynamic_cast<TfrPrcEdc *>(&okno); f && karta())
                karta()(*f);
            if (auto *f = dynamic_cast<TfrPrcEdc_ *>(&okno); f && wiele())
                wiele()(*f);
            if (okno.isVisible())
                okno.reject();
            return okno.result();
        });
    }
    void TearDown() override
    {
        vyn::rtl::setDialogExecFunction(std::move(poprzedni));
        karta() = nullptr;
        wiele() = nullptr;
        wykonaj(QStringLiteral("DELETE FROM PRACOWNICY_UPRAWNIENIA WHERE ID > ") + granica);
        wykonaj(QStringLiteral("DELETE FROM URLOPY WHERE FK_PRC > ") + granica);
        wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID > ") + granica);
        wykonaj(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZABLONY WHERE KOD STARTING WITH 'KRT-'"));
        wykonaj(QStringLiteral("DELETE FROM GRUPY_PRACOWNIKOW WHERE KOD STARTING WITH 'KRT-'"));
    }

    // A committed employee of the test's group; its key.
    // `ustaw` a SET list of further columns ("DZIAL = 'A', UMOWA = NULL").
    QString zatrudniony(const QString &kod, const QString &ustaw = QString())
    {
        const QString id = pracownik(kod, QStringLiteral("N") + nastepnyZGeneratora("G_PRC_ID"));
        wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_GPR = %1 WHERE ID = %2").arg(grupa, id));
        if (!ustaw.isEmpty())
            wykonaj(QStringLiteral("UPDATE PRACOWNICY SET %1 WHERE ID = %2").arg(ustaw, id));
        return id;
    }

    // The card of the employee edited, played by `gra`; the logic's result.
    int edytuj(const QString &id, std::function<void(TfrPrcEdc &)> gra)
    {
        karta() = std::move(gra);
        return logPrc().Edytuj(id.toInt(), nullptr, nullptr, nullptr);
    }

    QString granica, grupa;
    LogikaZastepcza szablony{"MI_KPS", "P_KPS_ID"};
    vyn::rtl::DialogExecFunction poprzedni;
};

}   // namespace krt_test
